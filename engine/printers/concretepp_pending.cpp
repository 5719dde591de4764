// Printers whose text is not built yet: they answer the empty string until their own files land.
#include "printers/concretepp.h"
namespace zant {
WideString TCreateTableSqlStatementPP::GetAsPrettyText() { return {}; }
WideString TCreateViewSqlStatementPP::GetAsPrettyText() { return {}; }
WideString TCreateIndexSqlStatementPP::GetAsPrettyText() { return {}; }
WideString TAlterTableStatementPP::GetAsPrettyText() { return {}; }
WideString TAlterSessionStatementPP::GetAsPrettyText() { return {}; }
WideString TKxConstraintRefClausePP::GetAsPrettyText() { return {}; }
}
