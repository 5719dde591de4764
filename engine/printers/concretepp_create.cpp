// CreatePP of the owner classes of the generic printers: each makes its printer once, with the
// node as owner, so the printer is freed with the node. A second call keeps the first printer.
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_funccall.h"
#include "printers/concretepp.h"
#include "statements/altertablestatement.h"
#include "statements/createtablestatement.h"
#include "statements/ddlstatement.h"
#include "statements/deletestatement.h"
#include "statements/insertstatement.h"
#include "statements/mergestatement.h"
#include "statements/sqlstatement.h"
#include "statements/updatestatement.h"

namespace zant {

using pp::makePrinter;

void TKxCustomExpression::CreatePP() { makePrinter<TKxCustomExpressionPP>(this); }
void TKx_FuncCall::CreatePP() { makePrinter<TKx_FuncCallPP>(this); }
void TSelectSqlStatement::CreatePP() { makePrinter<TSelectSqlStatementPP>(this); }
void TInsertSqlStatement::CreatePP() { makePrinter<TInsertSqlStatementPP>(this); }
void TUpdateSqlStatement::CreatePP() { makePrinter<TUpdateSqlStatementPP>(this); }
void TDeleteSqlStatement::CreatePP() { makePrinter<TDeleteSqlStatementPP>(this); }
void TMergeSqlStatement::CreatePP() { makePrinter<TMergeSqlStatementPP>(this); }
void TKxJoin::CreatePP() { makePrinter<TkxJoinPP>(this); }
void TKxJoinItem::CreatePP() { makePrinter<TKxJoinItemPP>(this); }
void TCreateTableSqlStatement::CreatePP() { makePrinter<TCreateTableSqlStatementPP>(this); }
void TCreateViewSqlStatement::CreatePP() { makePrinter<TCreateViewSqlStatementPP>(this); }
void TCreateIndexSqlStatement::CreatePP() { makePrinter<TCreateIndexSqlStatementPP>(this); }
void TAlterTableStatement::CreatePP() { makePrinter<TAlterTableStatementPP>(this); }
void TAlterSessionStatement::CreatePP() { makePrinter<TAlterSessionStatementPP>(this); }
void TKxConstraintRefClause::CreatePP() { makePrinter<TKxConstraintRefClausePP>(this); }

}  // namespace zant
