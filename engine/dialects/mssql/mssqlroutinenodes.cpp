// Constructors of the declaration and routine raw nodes: each sets its tag; fields start
// empty.
#include "dialects/mssql/mssqlroutinenodes.h"

namespace zant {

_TMssqlDeclare::_TMssqlDeclare(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlDeclare;
}

_TMssql_declare_var::_TMssql_declare_var(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_Mssql_declare_var;
}

_TMssql_opt_declaration_expr::_TMssql_opt_declaration_expr(TKxComponent* AOwner)
    : _TMssqlElement(AOwner) {
    NodeTag = T_Mssql_opt_declaration_expr;
}

_TMssql_ParameterDecl::_TMssql_ParameterDecl(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_Mssql_ParameterDecl;
}

_TMssqlWithFunctionOption::_TMssqlWithFunctionOption(TKxComponent* AOwner)
    : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlWithFunctionOption;
}

_TMssqlCreateProcedure::_TMssqlCreateProcedure(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlCreateprocedure;
}

_TMssqlCreateFunction::_TMssqlCreateFunction(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlCreatefunction;
}

_TMssqlCreatetrigger::_TMssqlCreatetrigger(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlCreatetrigger;
}

}  // namespace zant
