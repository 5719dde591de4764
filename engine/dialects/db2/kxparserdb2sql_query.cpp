// Helpers of the grammar actions of queries: common table expressions, parentheses, set
// operations, VALUES, ORDER BY, FETCH FIRST and the trailing clauses, the query block's clauses,
// table references, joins and aliases. They only build nodes from the tokens, nodes and lists
// the rules recognised.
#include <charconv>
#include <string>

#include "core/kxerror.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_cte.h"
#include "nodes/u_parsenodes_datachange.h"
#include "nodes/u_parsenodes_groupby.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesample.h"
#include "platform/widestring.h"

namespace zant::db2 {

TKx_Node* TKxParserdb2Sql::ctePrefix(TKx_Node* query, TSourceToken* with, TKx_List* ctes) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    q->_stCteToken1 = with;
    q->CteList = ctes;
    return q;
}

TKx_Node* TKxParserdb2Sql::cteDefinition(TKx_Attr* name, TSourceToken* open, TKx_List* columns,
                                         TSourceToken* close, TSourceToken* as, TKx_Node* query) {
    auto* c = yaccmakenode<TKx_Common_table_expression>();
    c->CteName = name;
    c->ColumnsLeftParen = open;
    c->ColumnNames = columns;
    c->ColumnsRightParen = close;
    c->AsKeyword = as;
    c->Query = query;
    return c;
}

TKx_Node* TKxParserdb2Sql::wrapQuery(TSourceToken* open, TKx_Node* query, TSourceToken* close) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    q->GetRawTokens()->Insert(2 * (q->KeywordOffset1 + q->KeywordOffset2), close);
    q->GetRawTokens()->Insert(0, open);
    ++q->KeywordOffset1;
    return q;
}

TKx_Node* TKxParserdb2Sql::orderQuery(TKx_Node* query, TKx_DummyNode* orderByNode) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    if (q->OrderByNode != nullptr) throw EKxError("Multiple ORDER BY clauses not allowed");
    q->OrderByNode = orderByNode;
    q->OrderByList = static_cast<TKx_List*>(orderByNode->Node5);
    q->KeywordOffset2 = q->KeywordOffset1;
    q->KeywordOffset1 = 0;
    return q;
}

TKx_Node* TKxParserdb2Sql::fetchFirstQuery(TKx_Node* query, TKx_Node* fetchFirst) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    if (fetchFirst != nullptr) q->FetchFirstClause = static_cast<TKx_DummyNode*>(fetchFirst);
    return q;
}

TKx_Node* TKxParserdb2Sql::trailerQuery(TKx_Node* query, TKx_List* clauses) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    q->setRead_update_optimize_isolation(clauses);
    return q;
}

TKx_Node* TKxParserdb2Sql::queryBlock(TSourceToken* select, TKx_Node* distinctNode, TKx_List* items,
                                      TKx_DummyNode* into, TKx_DummyNode* from,
                                      TKx_DummyNode* where, TKx_DummyNode* groupHaving) {
    auto* q = yaccmakenode<TKx_SelectStmt>();
    q->_stSelect = select;
    q->DistinctClause = static_cast<TKx_SelectDistinct*>(distinctNode);
    q->SelectList = items;
    q->IntoNode = into;
    q->IntoList = static_cast<TKx_List*>(into->Node5);
    q->FromNode = from;
    q->FromList = static_cast<TKx_List*>(from->Node5);
    q->WhereNode = where;
    q->WhereCondition = static_cast<TKxCustomExpression*>(where->Node1);
    if (auto* g = static_cast<TKx_DummyNode*>(groupHaving->Node1)) {
        q->GroupByNode = g;
        q->GroupByList = static_cast<TKx_List*>(g->Node5);
    }
    if (auto* h = static_cast<TKx_DummyNode*>(groupHaving->Node2)) {
        q->HavingNode = h;
        q->HavingCondition = static_cast<TKxCustomExpression*>(h->Node1);
    }
    q->GetRawTokens()->Add(select);
    return q;
}

TKx_Node* TKxParserdb2Sql::setOperation(TSelectSetType type, TSourceToken* op, TSourceToken* all,
                                        TKx_Node* left, TKx_Node* right) {
    if (all != nullptr) {
        if (type == sltUnion) type = sltUnionAll;
        if (type == sltIntersect) type = sltIntersectAll;
        if (type == sltExcept) type = sltExceptAll;
    }
    TKx_SelectStmt* q = yaccmakeSetOp(type, op, static_cast<TKx_SelectStmt*>(left),
                                      static_cast<TKx_SelectStmt*>(right));
    q->_stSetQualifier = all;
    return q;
}

TKx_Node* TKxParserdb2Sql::valuesClause(TSourceToken* values, TKx_List* rows, TSourceToken* into,
                                        TKx_List* names) {
    auto* v = yaccmakenode<TKx_ValueClause>();
    v->ValuesKeyword = values;
    v->Rows = rows;
    v->IntoKeyword = into;
    v->TargetNames = names;
    return v;
}

TKx_Node* TKxParserdb2Sql::valuesQuery(TKx_Node* valuesClauseNode) {
    auto* q = yaccmakenode<TKx_SelectStmt>();
    q->ValueClause = static_cast<TKx_ValueClause*>(valuesClauseNode);
    return q;
}

TKx_Node* TKxParserdb2Sql::distinct(TDistinctType type, TSourceToken* keyword) {
    auto* d = yaccmakenode<TKx_SelectDistinct>();
    d->DistinctType = type;
    d->_stDistinct = keyword;
    return d;
}

TKx_DummyNode* TKxParserdb2Sql::orderBy(TSourceToken* order, TSourceToken* by, TKx_List* items) {
    TKx_DummyNode* c = clause();
    c->Token1 = order;
    c->Token2 = by;
    c->GetRawTokens()->Add(order);
    c->GetRawTokens()->Add(by);
    c->Node5 = items;
    return c;
}

TKx_Node* TKxParserdb2Sql::sortItem(TKx_Node* expression, TSourceToken* direction,
                                    TKx_DummyNode* nulls) {
    auto* s = yaccmakenode<TKx_SortGroupBy>();
    s->SortExpr = expression;
    s->_stSortOrder = direction;
    s->NullsNode = nulls;
    s->NullsKind = nulls != nullptr ? nulls->Int1 : 0;
    return s;
}

TKx_Node* TKxParserdb2Sql::sortOrderOf(TSourceToken* order, TSourceToken* of, TKx_Attr* table) {
    auto* s = yaccmakenode<TKx_SortGroupBy>();
    s->ItemKind = 2;
    s->_stOrder = order;
    s->_stOf = of;
    s->Designator = table;
    return s;
}

TKx_Node* TKxParserdb2Sql::sortInputSequence(TSourceToken* input, TSourceToken* sequence) {
    auto* s = yaccmakenode<TKx_SortGroupBy>();
    s->ItemKind = 3;
    s->_stInput = input;
    s->_stSequence = sequence;
    return s;
}

TKx_DummyNode* TKxParserdb2Sql::nullsOrder(int kind, TSourceToken* nulls, TSourceToken* word) {
    TKx_DummyNode* c = clause();
    c->Int1 = kind;
    c->GetRawTokens()->Add(nulls);
    c->GetRawTokens()->Add(word);
    return c;
}

TKx_Node* TKxParserdb2Sql::forUpdate(int kind, TKx_List* columns, TKx_DummyNode* wait,
                                     std::initializer_list<TSourceToken*> keywords) {
    auto* f = yaccmakenode<TKx_for_update_clause>();
    f->UpdateKind = kind;
    f->ColumnList = columns;
    f->WaitOption = wait;
    for (TSourceToken* t : keywords) f->GetRawTokens()->Add(t);
    return f;
}

TKx_DummyNode* TKxParserdb2Sql::lockWait(TSourceToken* keyword, TSourceToken* number) {
    TKx_DummyNode* w = clause();
    w->Str1 = keyword->GetAsText();
    w->GetRawTokens()->Add(keyword);
    w->GetRawTokens()->Add(number);
    const std::string digits = ToUtf8(number->GetAsText());
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    w->Int1 = (ec == std::errc() && end == digits.data() + digits.size()) ? value : 0;
    return w;
}

TKx_DummyNode* TKxParserdb2Sql::groupHaving(TKx_DummyNode* groupBy, TSourceToken* having,
                                            TKx_Node* condition) {
    TKx_DummyNode* havingNode = clause();
    if (having != nullptr) havingNode->GetRawTokens()->Add(having);
    havingNode->Node1 = condition;
    TKx_DummyNode* pair = clause();
    pair->Node1 = groupBy;
    pair->Node2 = havingNode;
    return pair;
}

TKx_DummyNode* TKxParserdb2Sql::groupBy(TSourceToken* group, TSourceToken* by, TKx_List* items) {
    TKx_DummyNode* c = clause();
    c->GetRawTokens()->Add(group);
    c->GetRawTokens()->Add(by);
    c->Node5 = items;
    return c;
}

TKx_Node* TKxParserdb2Sql::groupByItem(TKx_Node* expression) {
    auto* item = yaccmakenode<TKxGroupByItem>();
    item->Expression = expression;
    return item;
}

TKx_Node* TKxParserdb2Sql::groupingExpr(TKxOpType kind, TSourceToken* op, TSourceToken* second,
                                        TSourceToken* open, TKx_List* elements,
                                        TSourceToken* close) {
    TKxCustomExpression* e = yaccmakeA_Expr(kind, op, parenthesis(open, elements, close), nullptr);
    e->SetOperatorToken2(second);
    return e;
}

TKx_Node* TKxParserdb2Sql::tableRef(TKx_Node* source, TKx_Node* aliasClause, TKx_Node* sample) {
    auto* t = yaccmakenode<TKx_TableRef>();
    t->TableSource = source;
    t->HasHints = false;
    t->AliasClause = static_cast<TKx_AliasClause*>(aliasClause);
    t->TableSample = static_cast<TKx_TableSample*>(sample);
    return t;
}

TKx_Node* TKxParserdb2Sql::dataChangeRef(int kind, TSourceToken* tableKind, TSourceToken* table,
                                         TSourceToken* open, TKx_Node* statement,
                                         TSourceToken* close) {
    auto* r = yaccmakenode<TKx_DataChangeTableRef>();
    r->ChangeKind = static_cast<TDCTRDmlType>(kind);
    r->TableKindToken = tableKind;
    r->TableToken = table;
    r->LeftParenToken = open;
    r->ChangeStatement = statement;
    r->RightParenToken = close;
    return r;
}

// FROM TABLE (f(x)) AS t, FROM TABLE (SELECT ...) AS t, FROM ONLY (t), FROM OUTER (t): the
// keyword stands before a parenthesised operand, as CURSOR does before its query, so the table
// is that keyword expression and its keyword is laid out with what it encloses:
//     FROM   t,
//            TABLE (SELECT a
//                   FROM   u) AS x
TKx_Node* TKxParserdb2Sql::tableFunction(TSourceToken* table, TSourceToken* open, TKx_Node* inner,
                                         TSourceToken* close, TKx_Node* aliasClause) {
    TKx_Node* operand =
        inner->NodeTag == T_SelectStmt
            ? yaccmakeA_Expr(Expr_subquery, nullptr, wrapQuery(open, inner, close), nullptr)
            : parenthesis(open, inner, close);
    return tableRef(yaccmakeA_Expr(Expr_Cursor, table, nullptr, operand), aliasClause, nullptr);
}

TKx_Node* TKxParserdb2Sql::tableSample(TSourceToken* keyword, TSourceToken* bernoulli,
                                       TSourceToken* system, TSourceToken* open, TKx_Node* percent,
                                       TSourceToken* close, TKx_DummyNode* repeatable) {
    auto* s = yaccmakenode<TKx_TableSample>();
    s->SetDBVendor(DbVDB2);
    s->SampleKeyword = keyword;
    s->BernoulliKeyword = bernoulli;
    s->SystemKeyword = system;
    s->LeftParen = open;
    s->SampleExpr = percent;
    s->RightParen = close;
    if (repeatable != nullptr) {
        s->RepeatableKeyword = repeatable->Token1;
        s->RepeatLeftParen = repeatable->Token2;
        s->RepeatExpr = repeatable->Node1;
        s->RepeatRightParen = repeatable->Token3;
    }
    return s;
}

TKx_Node* TKxParserdb2Sql::nestedJoin(TSourceToken* open, TKx_Node* join, TSourceToken* close,
                                      TKx_Node* aliasClause) {
    auto* j = yaccmakenode<TKx_JoinExpr>();
    j->JoinType = JOIN_NESTED;
    j->LeftArg = join;
    j->JoinAlias = aliasClause;
    j->GetRawTokens()->Add(open);
    j->GetRawTokens()->Add(close);
    return j;
}

TKx_Node* TKxParserdb2Sql::wordJoin(TJoinType type, TSourceToken* first, TSourceToken* second,
                                    TKx_Node* left, TKx_Node* right) {
    auto* j = yaccmakenode<TKx_JoinExpr>();
    j->JoinType = type;
    j->LeftArg = left;
    j->RightArg = right;
    j->GetRawTokens()->Add(first);
    j->GetRawTokens()->Add(second);
    return j;
}

TKx_Node* TKxParserdb2Sql::joinExpr(TKx_DummyNode* kind, TSourceToken* join, TKx_Node* left,
                                    TKx_Node* right, TKx_Node* condition) {
    auto* j = yaccmakenode<TKx_JoinExpr>();
    j->JoinType = kind != nullptr ? static_cast<TJoinType>(kind->Int1) : JOIN_INNER;
    j->LeftArg = left;
    j->RightArg = right;
    j->JoinQual = condition;
    j->JoinKeywords = kind;
    j->GetRawTokens()->Add(join);
    return j;
}

TKx_DummyNode* TKxParserdb2Sql::joinKind(TJoinType type, TSourceToken* word, TSourceToken* outer) {
    TKx_DummyNode* c = clause();
    c->Int1 = static_cast<int32_t>(type);
    c->Token1 = word;
    c->Token2 = outer;
    return c;
}

TKx_Node* TKxParserdb2Sql::joinOn(TSourceToken* on, TKx_Node* condition) {
    auto* qual = yaccmakenode<TKx_JoinQual>();
    qual->QualKind = 2;
    qual->OnCondition = static_cast<TKxCustomExpression*>(condition);
    qual->GetRawTokens()->Add(on);
    return qual;
}

TKx_Node* TKxParserdb2Sql::joinUsing(TSourceToken* usingToken, TSourceToken* open, TKx_List* names,
                                     TSourceToken* close) {
    auto* qual = yaccmakenode<TKx_JoinQual>();
    qual->QualKind = 1;
    qual->UsingColumns = names;
    qual->GetRawTokens()->Add(usingToken);
    qual->GetRawTokens()->Add(open);
    qual->GetRawTokens()->Add(close);
    return qual;
}

TKx_Node* TKxParserdb2Sql::alias(TSourceToken* as, TSourceToken* name) {
    auto* a = yaccmakenode<TKx_AliasClause>();
    a->AliasNameToken = name;
    name->DBObjType = ttObjAlias;
    if (as != nullptr) {
        a->AsToken = as;
        a->WithAs = true;
    }
    return a;
}

TKx_Node* TKxParserdb2Sql::dottedAlias(TSourceToken* as, TKx_List* parts) {
    auto* a = yaccmakenode<TKx_AliasClause>();
    a->AliasNameParts = parts;
    if (as != nullptr) {
        a->AsToken = as;
        a->WithAs = true;
    }
    return a;
}

TKx_Node* TKxParserdb2Sql::columnAlias(TKx_Node* aliasClause, TSourceToken* open, TKx_List* names,
                                       TSourceToken* close) {
    auto* a = static_cast<TKx_AliasClause*>(aliasClause);
    a->AliasLeftParen = open;
    a->ColumnAliases = names;
    a->AliasRightParen = close;
    return a;
}

TKx_Node* TKxParserdb2Sql::resTarget(TKx_Node* value, TKx_Node* aliasClause) {
    auto* r = yaccmakenode<TKx_ResTarget>();
    r->Expression = static_cast<TKxCustomExpression*>(value);
    r->AliasClause = static_cast<TKx_AliasClause*>(aliasClause);
    r->HasAlias = aliasClause != nullptr;
    return r;
}

}  // namespace zant::db2
