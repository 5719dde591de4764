// Helpers of the DB2 grammar actions for routines, triggers, compound statements and SQL PL
// statements; the nodes are those of db2routinenodes.h.
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/db2/db2routinenodes.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant::db2 {

namespace {

using parsenodes::nth;

}  // namespace

TKx_Node* TKxParserdb2Sql::routineOption(int kind, std::initializer_list<TSourceToken*> words) {
    TKx_DummyNode* option = tokenClause(words);
    option->Int1 = kind;
    auto* item = yaccmakenode<_TDb2CreateProcedureOptionItem>();
    item->OptionNode = option;
    return item;
}

TKx_Node* TKxParserdb2Sql::sourceOption(TSourceToken* source, TSourceToken* specific,
                                        TSourceToken* specificName, TKx_Attr* name,
                                        TSourceToken* open, TKx_List* types, TSourceToken* close) {
    TKx_DummyNode* option = tokenClause({source, specific, specificName, open, close});
    option->Int1 = 23;
    option->Node1 = name;
    option->Node2 = types;
    auto* item = yaccmakenode<_TDb2CreateProcedureOptionItem>();
    item->OptionNode = option;
    return item;
}

TKx_Node* TKxParserdb2Sql::predicateSpec(std::initializer_list<TSourceToken*> words,
                                         TKx_Node* constant, TSourceToken* expression,
                                         TSourceToken* as, TSourceToken* name, TKx_Node* filter,
                                         TKx_Node* exploitation, int order) {
    auto* spec = yaccmakenode<_TDb2PredicateSpecification>();
    spec->ClauseOrder = order;
    spec->PredicatesToken = nth(words, 0);
    spec->LeftParenToken = nth(words, 1);
    spec->WhenToken = nth(words, 2);
    spec->OperatorToken = nth(words, 3);
    spec->RightParenToken = nth(words, 4);
    spec->ConstantNode = constant;
    spec->ExpressionToken = expression;
    spec->AsToken = as;
    spec->ExpressionName = name;
    spec->DataFilterNode = filter;
    spec->IndexExploitationNode = exploitation;
    return spec;
}

TKx_Node* TKxParserdb2Sql::routineParameter(TSourceToken* mode, TSourceToken* name,
                                            TKx_TypeName* type, TSourceToken* as,
                                            TSourceToken* locator) {
    auto* param = yaccmakenode<TKx_Db2FuncParam>();
    param->ModeToken = mode;
    param->ParameterNameToken = name;
    param->DataType = type;
    param->AsToken = as;
    param->LocatorToken = locator;
    return param;
}

TKx_List* TKxParserdb2Sql::itemList(TKx_Node* first, TKx_Node* second) {
    TKx_List* list = yaccmakeList1(first, false);
    if (second != nullptr) list = yacclappend(list, second, false);
    return list;
}

TKx_List* TKxParserdb2Sql::appendItems(TKx_List* list, TKx_List* more) {
    for (int i = 0; i < more->Count(); ++i) list = yacclappend(list, more->GetItems(i), false);
    return list;
}

TKx_List* TKxParserdb2Sql::appendTerminated(TKx_List* list, TKx_Node* item,
                                            TSourceToken* terminator) {
    item->SemicolonToken = terminator;
    return list == nullptr ? yaccmakeList1(item, false) : yacclappend(list, item, false);
}

TKx_Node* TKxParserdb2Sql::procedureStatement(TSourceToken* label, TKx_Node* statement) {
    auto* wrapper = yaccmakenode<_TDb2SqlProcedureStatement>();
    wrapper->LabelToken = label;
    wrapper->StatementNode = statement;
    return wrapper;
}

TKx_Node* TKxParserdb2Sql::rawSet(TSourceToken* set, TSourceToken* word) {
    auto* node = yaccmakenode<_TDb2SetVariableStatement>();
    node->SetForm = 2;
    node->SetToken = set;
    node->GetRawTokens()->Add(word);
    return node;
}

TKx_Node* TKxParserdb2Sql::signalStmt(TSourceToken* signal, TSourceToken* sqlstate,
                                      TSourceToken* value, TSourceToken* stateValue,
                                      TSourceToken* condition, TKx_Node* message) {
    auto* node = yaccmakenode<_TDb2SignalStatement>();
    node->SignalToken = signal;
    node->SqlstateToken = sqlstate;
    node->ValueKeywordToken = value;
    node->SqlstateValueToken = stateValue;
    node->ConditionNameToken = condition;
    node->MessageClause = message;
    return node;
}

TKx_Node* TKxParserdb2Sql::forStmt(TSourceToken* label, std::initializer_list<TSourceToken*> words,
                                   TKx_Node* query, TKx_List* statements, TSourceToken* endLabel) {
    auto* node = yaccmakenode<_TDb2ForStmt>();
    node->LabelToken = label;
    node->ForToken = nth(words, 0);
    node->LoopNameToken = nth(words, 1);
    node->AsToken = nth(words, 2);
    node->CursorNameToken = nth(words, 3);
    node->CursorToken = nth(words, 4);
    node->WithToken = nth(words, 5);
    node->HoldToken = nth(words, 6);
    node->CursorForToken = nth(words, 7);
    node->DoToken = nth(words, 8);
    node->EndKeywordToken = nth(words, 9);
    node->EndForToken = nth(words, 10);
    node->SelectNode = query;
    node->StatementNodes = statements;
    node->EndLabelToken = endLabel;
    return node;
}

}  // namespace zant::db2
