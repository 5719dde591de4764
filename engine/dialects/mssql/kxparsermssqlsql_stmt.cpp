// Helpers of the grammar actions of SET, FETCH, OPEN and CLOSE, GRANT, the DROP statements,
// CREATE TYPE, ALTER INDEX, the statements held as raw tokens, ENABLE and DISABLE TRIGGER and
// COMMIT, ROLLBACK and SAVE. They only build nodes from the tokens, nodes and lists the rules
// recognised.
#include "dialects/mssql/kxparsermssqlsql.h"
#include "dialects/mssql/mssqlstmtnodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_ddlclause.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant::mssql {

namespace {

using parsenodes::nth;

}  // namespace

_TMssqlSet* TKxParserMssqlSql::setVariable(TSourceToken* set, TSourceToken* variable,
                                           TSourceToken* dot, TSourceToken* part, TSourceToken* op,
                                           TKx_Node* value) {
    auto* node = yaccmakenode<_TMssqlSet>();
    node->SetKind = mstLocalVar;
    node->SetToken = set;
    node->OperatorToken = op;
    node->Value = value;
    node->Variable = dot ? attr(variable, dot, yaccmakeList1(part, false)) : attr(variable);
    return node;
}

_TMssqlSet* TKxParserMssqlSql::setCursor(std::initializer_list<TSourceToken*> tokens,
                                         TKx_Node* query) {
    auto* node = yaccmakenode<_TMssqlSet>();
    node->SetKind = mstLocalVarCursor;
    node->SetToken = nth(tokens, 0);
    node->Variable = attr(nth(tokens, 1));
    node->OperatorToken = nth(tokens, 2);
    node->CursorToken = nth(tokens, 3);
    node->CursorScope = nth(tokens, 4);
    node->ScrollOption = nth(tokens, 5);
    node->TypeOption = nth(tokens, 6);
    node->ConcurrencyOption = nth(tokens, 7);
    node->WarningOption = nth(tokens, 8);
    node->ForToken = nth(tokens, 9);
    node->CursorQuery = query;
    return node;
}

_TMssqlSet* TKxParserMssqlSql::setCommand(TSourceToken* set, TSourceToken* option) {
    auto* node = rawNode<_TMssqlSet>({set, option});
    node->SetKind = mstSetCmd;
    return node;
}

_TMssqlSet* TKxParserMssqlSql::setXmlMethod(TSourceToken* set, TSourceToken* variable,
                                            TSourceToken* dot, TSourceToken* method,
                                            TSourceToken* open, TSourceToken* argument,
                                            TSourceToken* close) {
    auto* node = yaccmakenode<_TMssqlSet>();
    node->SetKind = mstXmlMethod;
    node->SetToken = set;
    node->MethodCall =
        call(attr(variable, dot, yaccmakeList1(method, false)), open, nullptr,
             yaccmakeList1(yaccmakeExprFromConst(argument, T_String), false), close, nullptr);
    return node;
}

_TMssqlFetch* TKxParserMssqlSql::fetch(TSourceToken* fetchToken, TKx_DummyNode* orientation,
                                       TSourceToken* global, TSourceToken* name, bool isVariable,
                                       TKx_Node* into) {
    auto* node = rawNode<_TMssqlFetch>({fetchToken});
    if (global) node->GetRawTokens()->Add(global);
    if (isVariable) node->GetRawTokens()->Add(name);
    node->Orientation = orientation;
    node->CursorName = name;
    node->IsGlobal = global != nullptr;
    node->IntoClause = static_cast<_TMssqlFetchInto*>(into);
    return node;
}

TKx_DummyNode* TKxParserMssqlSql::fetchOrientation(int kind, TSourceToken* row,
                                                   std::initializer_list<TSourceToken*> words) {
    TKx_DummyNode* node = wordsClause(words);
    node->Int1 = kind;
    node->Token1 = row;
    return node;
}

_TMssqlDummyStmt* TKxParserMssqlSql::cursorStatement(TNodeTag tag, TSourceToken* keyword,
                                                     TSourceToken* global, TSourceToken* name) {
    auto* node = yaccmakenode<_TMssqlDummyStmt>();
    node->NodeTag = tag;
    node->GetRawTokens()->Add(keyword);
    if (global) node->GetRawTokens()->Add(global);
    node->NameToken = name;
    node->IsGlobal = global != nullptr;
    return node;
}

_TMssqlPermission* TKxParserMssqlSql::permission(TSQLServerPermT kind,
                                                 std::initializer_list<TSourceToken*> words) {
    auto* node = yaccmakenode<_TMssqlPermission>();
    node->SetpermType(kind);
    std::size_t i = 0;
    for (TSourceToken* word : words)
        if (i < std::size(node->Words)) node->Words[i++] = word;
    return node;
}

_TMssqlGrant* TKxParserMssqlSql::grant(TSourceToken* grantToken, TKx_DummyNode* all,
                                       TKx_List* permissions, TKx_List* objectPermissions,
                                       TKx_DummyNode* on, TSourceToken* to, TKx_List* grantees,
                                       TKx_DummyNode* options) {
    auto* node = yaccmakenode<_TMssqlGrant>();
    node->GrantToken = grantToken;
    if (all) {
        node->AllToken = all->Token1;
        node->PrivilegesToken = all->Token2;
    }
    node->Permissions = permissions;
    node->ObjectPermissions = objectPermissions;
    node->OnClause = on;
    node->ToToken = to;
    node->Grantees = grantees;
    if (options) {
        node->GrantOptionClause = static_cast<TKx_DummyNode*>(options->Node1);
        node->AsClause = static_cast<TKx_DummyNode*>(options->Node2);
    }
    return node;
}

TKx_DummyNode* TKxParserMssqlSql::grantOptions(std::initializer_list<TSourceToken*> with,
                                               TSourceToken* as, TSourceToken* principal) {
    TKx_DummyNode* node = clause();
    if (with.size() != 0) {
        TKx_DummyNode* grantOption = clause();
        grantOption->setAllTokens(nth(with, 0), nth(with, 1), nth(with, 2), nullptr, nullptr,
                                  nullptr, nullptr, nullptr);
        node->Node1 = grantOption;
    }
    if (as) {
        TKx_DummyNode* asClause = clause();
        asClause->Token1 = as;
        asClause->Token2 = principal;
        node->Node2 = asClause;
    }
    return node;
}

TKx_DummyNode* TKxParserMssqlSql::grantOn(int form, TSourceToken* on, TKx_Node* securable,
                                          TSourceToken* open, TKx_List* columns,
                                          TSourceToken* close) {
    TKx_DummyNode* node = clause();
    node->Int1 = form;
    node->Token1 = on;
    node->Node1 = securable;
    node->Node3 = columns;
    if (open) {
        node->GetRawTokens()->Add(open);
        node->GetRawTokens()->Add(close);
    }
    return node;
}

void TKxParserMssqlSql::securableClass(TKx_DummyNode* on,
                                       std::initializer_list<TSourceToken*> words,
                                       TSourceToken* doubleColon) {
    on->Token2 = nth(words, 0);
    on->Token3 = nth(words, 1);
    on->Token4 = nth(words, 2);
    on->Token5 = doubleColon;
}

_TMssqlDropTrigger* TKxParserMssqlSql::dropTrigger(TSourceToken* drop, TSourceToken* trigger,
                                                   TKx_List* names,
                                                   std::initializer_list<TSourceToken*> target) {
    auto* node = yaccmakenode<_TMssqlDropTrigger>();
    node->DropToken = drop;
    node->TriggerToken = trigger;
    node->Names = names;
    node->OnToken = nth(target, 0);
    if (target.size() == 2) node->DatabaseToken = nth(target, 1);
    if (target.size() == 3) {
        node->AllToken = nth(target, 1);
        node->ServerToken = nth(target, 2);
    }
    return node;
}

_TMssqlDropIndex* TKxParserMssqlSql::dropIndex(TSourceToken* drop, TSourceToken* join,
                                               TSourceToken* index, TKx_List* items,
                                               std::initializer_list<TSourceToken*> with,
                                               TKx_List* options) {
    auto* node = yaccmakenode<_TMssqlDropIndex>();
    node->DropToken = drop;
    node->JoinToken = join;
    node->IndexToken = index;
    node->Items = items;
    node->WithToken = nth(with, 0);
    node->OpenToken = nth(with, 1);
    node->CloseToken = nth(with, 2);
    node->Options = options;
    return node;
}

TKx_DummyNode* TKxParserMssqlSql::wordsClause(std::initializer_list<TSourceToken*> words) {
    TKx_DummyNode* node = clause();
    for (TSourceToken* word : words) node->GetRawTokens()->Add(word);
    return node;
}

_TMssqlCreateType* TKxParserMssqlSql::createType(TSourceToken* create, TSourceToken* type,
                                                 TKx_Node* name) {
    auto* node = yaccmakenode<_TMssqlCreateType>();
    node->CreateToken = create;
    node->TypeToken = type;
    node->TypeName = name;
    return node;
}

_TMssqlDropDbObject* TKxParserMssqlSql::dropDbObject(TSourceToken* drop, TSourceToken* kind) {
    auto* node = yaccmakenode<_TMssqlDropDbObject>();
    node->DropToken = drop;
    node->ObjectKindToken = kind;
    return node;
}

TKx_Node* TKxParserMssqlSql::rawStatement(TKx_Node* node,
                                          std::initializer_list<TSourceToken*> words) {
    for (TSourceToken* word : words) node->GetRawTokens()->Add(word);
    return node;
}

// ALTER INDEX ix ON dbo.t REBUILD; -- REBUILD was read to end the name dbo.t. Reading goes back
// to the token right after the name, so REBUILD and the blank before it become raw tokens like
// the rest; a ';' right after the name ends the statement there.
TKx_Node* TKxParserMssqlSql::alterIndex(TSourceToken* alter, TKx_Node* index, TSourceToken* on,
                                        TKx_Node* table) {
    (void)on;
    auto* node = yaccmakenode<TKx_AlterIndex>();
    node->IndexName = index;
    node->TableName = table;
    node->setStartToken(alter);
    node->setEndToken(alter);
    TSourceToken* last = table->GetEndToken();
    if (yychar() >= 0 && last != nullptr && sourceTokens != nullptr &&
        last->PosInList + 1 <= nextIndex) {
        nextIndex = last->PosInList + 1;
        yychar() = -1;
    }
    return node;
}

_TMssqlDisableTrigger* TKxParserMssqlSql::triggerSwitch(TSourceToken* keyword,
                                                        TSourceToken* trigger, TSourceToken* all,
                                                        TKx_List* names, TSourceToken* on,
                                                        TKx_DummyNode* target) {
    auto* node = yaccmakenode<_TMssqlDisableTrigger>();
    node->SwitchToken = keyword;
    node->TriggerToken = trigger;
    node->AllToken = all;
    node->Names = names;
    node->OnToken = on;
    node->Target = target;
    return node;
}

_TMssqlDummyStmt* TKxParserMssqlSql::transaction(TNodeTag tag, int form,
                                                 std::initializer_list<TSourceToken*> words,
                                                 TSourceToken* name) {
    auto* node = yaccmakenode<_TMssqlDummyStmt>();
    node->NodeTag = tag;
    node->KindNumber = form;
    node->NameToken = name;
    for (TSourceToken* word : words) node->GetRawTokens()->Add(word);
    return node;
}

_TMssqlCreatestatistics* TKxParserMssqlSql::createStatistics(
    std::initializer_list<TSourceToken*> words, TKx_Node* name, TKx_Node* table, TKx_List* columns,
    TKx_DummyNode* where, TKx_DummyNode* options) {
    auto* node = yaccmakenode<_TMssqlCreatestatistics>();
    node->CreateToken = nth(words, 0);
    node->StatisticsToken = nth(words, 1);
    node->OnToken = nth(words, 2);
    node->OpenParenToken = nth(words, 3);
    node->CloseParenToken = nth(words, 4);
    node->statistics_name = name;
    node->table_name = table;
    node->lstColumnlist = columns;
    node->WhereClause = where;
    node->filter_predicate = where != nullptr ? where->Node1 : nullptr;
    node->WithClause = options;
    return node;
}

TKx_DummyNode* TKxParserMssqlSql::statisticsOption(std::initializer_list<TSourceToken*> words) {
    TKx_DummyNode* option = clause();
    for (TSourceToken* t : words) option->GetRawTokens()->Add(t);
    // FULLSCAN, SAMPLE 10 ROWS: the option's name and ROWS are keywords here.
    markKeywords({nth(words, 0), words.size() == 3 ? nth(words, 2) : nullptr});
    return option;
}

}  // namespace zant::mssql
