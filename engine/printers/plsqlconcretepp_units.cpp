// The printer of the script-level PL/SQL statement that wraps a unit.
#include "dialects/oracle/plsqlunitstmt.h"
#include "printers/plsqlconcretepp.h"
#include "statements/sqlstatement.h"

namespace zant {

void TPlsqlStatement::CreatePP() {
    if (CustomPP == nullptr) CustomPP = new TPlsqlStatementPP(this);
}

WideString TPlsqlStatementPP::GetAsPrettyText() {
    auto* s = dynamic_cast<TPlsqlStatement*>(Owner());
    if (s == nullptr) return pp::ownerMessage("TPlsqlStatement", Owner());
    if (!s->Parsed) s->ParseStatement(nullptr, false);
    if (!s->Parsed) return {};
    switch (s->SqlStatementType) {
        case sstplsql_block:
        case sstplsql_createprocedure:
        case sstplsql_createfunction:
        case sstplsql_createpackage:
        case sstplsql_createtrigger:
        case sstplsql_createtype:
        case sstOracleExecuteImmediate:
        case sstPlsql_TableTypeDef:
        case sstPlsql_VarrayTypeDef:
            if (s->GetRoot() != nullptr) return s->GetRoot()->GetAsPrettyText();
            break;
        default:
            break;
    }
    // Any other unit (a type body) keeps its own text rather than printing as nothing.
    return s->GetAsText();
}

}  // namespace zant
