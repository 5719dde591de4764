// Constructors of the declaration and routine raw nodes: each sets its tag; fields start
// empty.
#include "dialects/mssql/mssqlroutinenodes.h"

#include "dialects/mssql/mssqlstmthelpers.h"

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

namespace {

// Both text methods come through here and differ only in the flag given to the token helpers.
// Options RECOMPILE and ENCRYPTION give "WITH ", then "RECOMPILE" at i = 0, then "," and
// "ENCRYPTION" at i = 1.
WideString withOptionText(_TMssqlWithFunctionOption* node, bool pretty) {
    using namespace mssqlstmt;
    WideString text = textOf(node->WithToken, pretty) + DmChars;
    // A null list ends the loop before its first pass, which leaves WITH and the blank.
    for (int i = 0; node->Options != nullptr && i < node->Options->Count(); ++i) {
        auto* option = dynamic_cast<TKx_Node*>(node->Options->GetItems(i));
        if (option == nullptr) continue;
        // The comma is stored on the option it precedes, so the test is on the list position and
        // the first option's separator is not written.
        if (i > 0) text += textOf(option->SeparatorToken, pretty);
        text += wordsJoined(solidRawTokens(option), pretty);
    }
    return text;
}

}  // namespace

WideString _TMssqlWithFunctionOption::GetAsText() { return withOptionText(this, false); }

WideString _TMssqlWithFunctionOption::GetAsPrettyText() { return withOptionText(this, true); }

// Follows the order of withOptionText and takes the words from the same solidRawTokens, so a
// change to one has to be made in the other.
void _TMssqlWithFunctionOption::Iterate(TKxVisitorAbs* visitor) {
    using namespace mssqlstmt;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(WithToken, visitor);
        for (int i = 0; Options != nullptr && i < Options->Count(); ++i) {
            auto* option = dynamic_cast<TKx_Node*>(Options->GetItems(i));
            // An item that is not a node is passed over together with its comma, as in the text.
            if (option == nullptr) continue;
            if (i > 0) visitToken(option->SeparatorToken, visitor);
            for (TSourceToken* t : solidRawTokens(option)) t->Iterate(visitor);
        }
        visitor->PostExecute(this);
    });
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
