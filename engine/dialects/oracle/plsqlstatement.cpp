// PL/SQL statement classes in their least form (see the header).
#include "dialects/oracle/plsqlstatement.h"

#include "core/sourcetoken.h"
#include "nodes/u_nodes_attr.h"

namespace zant {

TKxPlsql_SubProgram::TKxPlsql_SubProgram(TKxComponent* AOwner) : TKxPlsql_Stmt(AOwner) {
    NodeTag = T_Plsql_ProcedureDecl;
    SqlStatementType = sstPlsql_ProcedureDecl;
}

void TKxPlsql_SubProgram::setProcedureName(TKx_Attr* name) {
    ProcedureName = name;
    if (name == nullptr) return;
    if (TSourceToken* last = name->getlasttoken())
        last->DBObjType = IsFunction ? ttObjFunction : ttObjProcedure;
}

TSourceToken* TKxPlsql_SubProgram::GetUnitQualifierToken() const {
    return ProcedureName != nullptr ? ProcedureName->getlasttoken() : nullptr;
}

TKxPlsql_Block::TKxPlsql_Block(TKxComponent* AOwner) : TKxPlsql_Stmt(AOwner) {
    NodeTag = T_Plsql_Block;
    SqlStatementType = sstplsql_block;
}

TKxPlsql_Trigger::TKxPlsql_Trigger(TKxComponent* AOwner) : TKxPlsql_Stmt(AOwner) {
    NodeTag = T_Plsql_Trigger;
    SqlStatementType = sstplsql_createtrigger;
}

}  // namespace zant
