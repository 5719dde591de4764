// Helpers of the MySQL grammar actions for queries, expressions, function calls and names. They
// build nodes and record tokens only.
#include "core/kxerror.h"
#include "core/sourcetokenlist.h"
#include "dialects/mysql/kxparsermysqlsql.h"
#include "dialects/mysql/mysqlnodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_groupby.h"
#include "nodes/u_parsenodes_options.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesource.h"

namespace zant {
namespace mysql {

// ---- Queries ---------------------------------------------------------------------------------

TKx_Node* TKxParserMySQLSql::queryBlock(TSourceToken* select, TKx_Node* distinctNode,
                                        TKx_Node* hints, TKx_List* targets, TKx_DummyNode* into,
                                        TKx_DummyNode* from, TKx_DummyNode* where,
                                        TKx_DummyNode* groupHavingNode, bool intoAtEnd) {
    auto* q = yaccmakenode<TKx_SelectStmt>();
    q->_stSelect = select;
    q->GetRawTokens()->Add(select);
    q->DistinctClause = static_cast<TKx_SelectDistinct*>(distinctNode);
    q->MySQLSelectHints = hints;
    q->SelectList = targets;
    if (into != nullptr) {
        q->IntoNode = into;
        q->IntoList = static_cast<TKx_List*>(into->Node5);
        q->IntoOption2 = intoAtEnd;
    }
    if (from != nullptr) {
        q->FromNode = from;
        q->FromList = static_cast<TKx_List*>(from->Node5);
    }
    if (where != nullptr) {
        q->WhereNode = where;
        q->WhereCondition = static_cast<TKxCustomExpression*>(where->Node1);
    }
    if (groupHavingNode != nullptr) {
        if (auto* g = static_cast<TKx_DummyNode*>(groupHavingNode->Node1)) {
            q->GroupByNode = g;
            q->GroupByList = static_cast<TKx_List*>(g->Node5);
        }
        if (auto* h = static_cast<TKx_DummyNode*>(groupHavingNode->Node2)) {
            q->HavingNode = h;
            q->HavingCondition = static_cast<TKxCustomExpression*>(h->Node1);
        }
    }
    return q;
}

TKx_Node* TKxParserMySQLSql::wrapQuery(TSourceToken* open, TKx_Node* query, TSourceToken* close) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    q->GetRawTokens()->Insert(2 * (q->KeywordOffset1 + q->KeywordOffset2), close);
    q->GetRawTokens()->Insert(0, open);
    ++q->KeywordOffset1;
    return q;
}

TKx_Node* TKxParserMySQLSql::trailingClauses(TKx_Node* query, TKx_DummyNode* orderByNode,
                                             TKx_Node* limit, TKx_Node* lock) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    insertSelectOptions(
        q, orderByNode != nullptr ? static_cast<TKx_List*>(orderByNode->Node5) : nullptr, lock,
        static_cast<TKx_SelectLimitClause*>(limit), nullptr);
    if (orderByNode != nullptr) {
        q->OrderByNode = orderByNode;
        q->KeywordOffset2 = q->KeywordOffset1;
        q->KeywordOffset1 = 0;
    } else if (limit != nullptr) {
        q->KeywordOffset1 = 0;
    }
    return q;
}

TKx_Node* TKxParserMySQLSql::setOperation(TSelectSetType type, TSourceToken* op,
                                          TSourceToken* qualifier, TKx_Node* left,
                                          TKx_Node* right) {
    if (type == sltUnion && qualifier != nullptr) type = sltUnionAll;
    TKx_SelectStmt* q = yaccmakeSetOp(type, op, static_cast<TKx_SelectStmt*>(left),
                                      static_cast<TKx_SelectStmt*>(right));
    q->_stSetQualifier = qualifier;
    return q;
}

TKx_Node* TKxParserMySQLSql::distinct(TDistinctType type, TSourceToken* keyword) {
    auto* d = yaccmakenode<TKx_SelectDistinct>();
    d->DistinctType = type;
    d->_stDistinct = keyword;
    if (keyword != nullptr) d->GetRawTokens()->Add(keyword);
    return d;
}

TKx_Node* TKxParserMySQLSql::selectHints(TKx_List* hints) {
    auto* h = yaccmakenode<_TMySQLSelectHints>();
    h->Hints = hints;
    return h;
}

TKx_Node* TKxParserMySQLSql::resTarget(TKx_Node* value, TKx_Node* aliasClause) {
    auto* r = yaccmakenode<TKx_ResTarget>();
    r->Expression = static_cast<TKxCustomExpression*>(value);
    r->AliasClause = static_cast<TKx_AliasClause*>(aliasClause);
    r->HasAlias = aliasClause != nullptr;
    return r;
}

TKx_Node* TKxParserMySQLSql::alias(TSourceToken* as, TSourceToken* name) {
    auto* a = yaccmakenode<TKx_AliasClause>();
    a->AliasNameToken = name;
    name->DBObjType = ttObjAlias;
    if (as != nullptr) {
        a->AsToken = as;
        a->WithAs = true;
    }
    return a;
}

TKx_Node* TKxParserMySQLSql::dottedAlias(TSourceToken* as, TKx_List* parts) {
    auto* a = yaccmakenode<TKx_AliasClause>();
    a->AliasNameParts = parts;
    if (as != nullptr) {
        a->AsToken = as;
        a->WithAs = true;
    }
    return a;
}

TKx_DummyNode* TKxParserMySQLSql::groupHaving(TKx_DummyNode* groupByNode, TSourceToken* having,
                                              TKx_Node* condition) {
    TKx_DummyNode* havingNode = clause();
    if (having != nullptr) havingNode->GetRawTokens()->Add(having);
    havingNode->Node1 = condition;
    TKx_DummyNode* pair = clause();
    pair->Node1 = groupByNode;
    pair->Node2 = havingNode;
    return pair;
}

TKx_DummyNode* TKxParserMySQLSql::groupBy(TSourceToken* group, TSourceToken* by, TKx_List* items) {
    TKx_DummyNode* c = rawClause({group, by});
    c->Node5 = items;
    return c;
}

TKx_Node* TKxParserMySQLSql::groupByItem(TKx_Node* expression, TKx_Node* aliasClause,
                                         TSourceToken* direction) {
    auto* item = yaccmakenode<TKxGroupByItem>();
    item->Expression = expression;
    item->FurtherNode = aliasClause;
    item->TrailingToken = direction;
    return item;
}

TKx_DummyNode* TKxParserMySQLSql::orderBy(TSourceToken* order, TSourceToken* by, TKx_List* items) {
    TKx_DummyNode* c = rawClause({order, by});
    c->Token1 = order;
    c->Token2 = by;
    c->Node5 = items;
    return c;
}

TKx_Node* TKxParserMySQLSql::sortItem(TKx_Node* expression, TSourceToken* direction) {
    auto* s = yaccmakenode<TKx_SortGroupBy>();
    s->SortExpr = expression;
    s->_stSortOrder = direction;
    s->NullsKind = 0;
    return s;
}

TKx_Node* TKxParserMySQLSql::limitClause(TSourceToken* limit, TSourceToken* offset,
                                         TSourceToken* comma, TSourceToken* offsetKeyword,
                                         TSourceToken* rowCount) {
    auto* l = yaccmakenode<TKx_SelectLimitClause>();
    l->_stLimit = limit;
    l->_stOffset = offset;
    l->_stComma = comma;
    l->_stOffsetKeyword = markKeyword(offsetKeyword);
    l->_stRowCount = rowCount;
    // The clause's walk leaves LIMIT to the query; the layout breaks and aligns at it.
    l->setStartToken(limit);
    return l;
}

TKx_Node* TKxParserMySQLSql::lockClause(int kind, std::initializer_list<TSourceToken*> words) {
    auto* f = yaccmakenode<TKx_for_update_clause>();
    f->UpdateKind = kind;
    for (TSourceToken* t : words) f->GetRawTokens()->Add(markKeyword(t));
    return f;
}

// ---- Tables and joins ------------------------------------------------------------------------

TKx_Node* TKxParserMySQLSql::tableRef(TKx_Node* source, TKx_Node* aliasClause) {
    auto* t = yaccmakenode<TKx_TableRef>();
    t->TableSource = source;
    t->HasHints = false;
    t->AliasClause = static_cast<TKx_AliasClause*>(aliasClause);
    return t;
}

TKx_Node* TKxParserMySQLSql::hintedTable(TKx_Node* tableRefNode, TKx_List* hints) {
    auto* t = static_cast<TKx_TableRef*>(tableRefNode);
    t->ListSlot1 = hints;
    return t;
}

TKx_Node* TKxParserMySQLSql::indexHint(TSourceToken* hint, TSourceToken* index,
                                       TKx_DummyNode* forClause, TSourceToken* open,
                                       TKx_List* names, TSourceToken* close) {
    auto* h = yaccmakenode<_TMySQLIndexHint>();
    h->HintToken = hint;
    h->IndexToken = index;
    h->ForClause = forClause;
    h->LeftParenToken = open;
    h->IndexNames = names;
    h->RightParenToken = close;
    return h;
}

TKx_DummyNode* TKxParserMySQLSql::joinKind(TJoinType type, TSourceToken* word,
                                           TSourceToken* outer) {
    TKx_DummyNode* c = clause();
    c->Int1 = static_cast<int32_t>(type);
    c->Token1 = markKeyword(word);  // FULL is read as a name elsewhere
    c->Token2 = markKeyword(outer);
    return c;
}

TKx_Node* TKxParserMySQLSql::joinExpr(TKx_DummyNode* kind, TSourceToken* join, TKx_Node* left,
                                      TKx_Node* right, TKx_Node* qualifier) {
    auto* j = yaccmakenode<TKx_JoinExpr>();
    j->JoinType = kind != nullptr ? static_cast<TJoinType>(kind->Int1) : JOIN_INNER;
    j->LeftArg = left;
    j->RightArg = right;
    j->JoinQual = qualifier;
    j->JoinKeywords = kind;
    j->GetRawTokens()->Add(join);
    return j;
}

TKx_Node* TKxParserMySQLSql::wordJoin(TJoinType type, TSourceToken* first, TSourceToken* second,
                                      TKx_Node* left, TKx_Node* right) {
    auto* j = yaccmakenode<TKx_JoinExpr>();
    j->JoinType = type;
    j->LeftArg = left;
    j->RightArg = right;
    j->GetRawTokens()->Add(first);
    j->GetRawTokens()->Add(second);
    return j;
}

TKx_Node* TKxParserMySQLSql::nestedJoin(TSourceToken* open, TKx_Node* join, TSourceToken* close,
                                        TKx_Node* aliasClause) {
    auto* j = yaccmakenode<TKx_JoinExpr>();
    j->JoinType = JOIN_NESTED;
    j->LeftArg = join;
    j->JoinAlias = aliasClause;
    j->GetRawTokens()->Add(open);
    j->GetRawTokens()->Add(close);
    return j;
}

TKx_Node* TKxParserMySQLSql::joinOn(TSourceToken* on, TKx_Node* condition) {
    auto* qual = yaccmakenode<TKx_JoinQual>();
    qual->QualKind = 2;
    qual->OnCondition = static_cast<TKxCustomExpression*>(condition);
    qual->GetRawTokens()->Add(on);
    return qual;
}

TKx_Node* TKxParserMySQLSql::joinUsing(TSourceToken* usingToken, TSourceToken* open,
                                       TKx_List* names, TSourceToken* close) {
    auto* qual = yaccmakenode<TKx_JoinQual>();
    qual->QualKind = 1;
    qual->UsingColumns = names;
    qual->GetRawTokens()->Add(usingToken);
    qual->GetRawTokens()->Add(open);
    qual->GetRawTokens()->Add(close);
    return qual;
}

// ---- Expressions -----------------------------------------------------------------------------

TKx_Node* TKxParserMySQLSql::exprWithRaw(TKxOpType kind, TSourceToken* op, TKx_Node* left,
                                         TKx_Node* right,
                                         std::initializer_list<TSourceToken*> raw) {
    TKxCustomExpression* e = yaccmakeA_Expr(kind, op, left, right);
    for (TSourceToken* t : raw) e->GetRawTokens()->Add(t);
    return e;
}

TKx_Node* TKxParserMySQLSql::parenthesis(TSourceToken* open, TKx_Node* inner, TSourceToken* close) {
    TKxCustomExpression* e = yaccmakeA_Expr(Expr_Parenthesis, nullptr, inner, nullptr);
    e->LeftParenToken = open;
    e->RightParenToken = close;
    return e;
}

TKx_Node* TKxParserMySQLSql::quantified(TKx_Node* left, TSourceToken* op,
                                        TKx_DummyNode* quantifierNode, TKx_Node* right) {
    TKxCustomExpression* e = yaccmakeA_Expr(Expr_Comparison, op, left, right);
    e->QuantifierKind = static_cast<uint8_t>(quantifierNode->Int1);
    e->SetQuantifierToken(quantifierNode->Token1);
    return e;
}

TKx_DummyNode* TKxParserMySQLSql::quantifier(int kind, TSourceToken* token) {
    return wordsClause(kind, {markKeyword(token)});  // ANY and SOME are read as names elsewhere
}

TKx_Node* TKxParserMySQLSql::isOfType(TKx_Node* left, std::initializer_list<TSourceToken*> words,
                                      TSourceToken* open, TKx_List* types, TSourceToken* close) {
    TKx_DummyNode* holder = clause();
    holder->Token1 = open;
    holder->Node1 = types;
    holder->Token2 = close;
    TKx_Node* list = yaccmakeA_Expr(Expr_isoftype_list, nullptr, holder, nullptr);
    for (TSourceToken* word : words) markKeyword(word);
    return exprWithRaw(Expr_isoftype, nullptr, left, list, words);
}

TKx_Node* TKxParserMySQLSql::collation(TSourceToken* name) {
    return yaccmakeA_Expr(Expr_Const, nullptr, constant(name, T_String), nullptr);
}

TKx_Attr* TKxParserMySQLSql::attr(TSourceToken* first, TSourceToken* dot, TKx_List* parts) {
    auto* a = yaccmakenode<TKx_Attr>();
    a->FirstNameToken = first;
    a->FirstSeparator = dot;
    a->NameParts = parts;
    return a;
}

TKx_Attr* TKxParserMySQLSql::keywordName(TSourceToken* word) {
    TKx_Attr* a = attr(word);
    a->GetRawTokens()->Add(word);
    return a;
}

TKx_Const* TKxParserMySQLSql::constant(TSourceToken* token, TNodeTag kind) {
    auto* c = yaccmakenode<TKx_Const>();
    c->ConstKind = kind;
    c->_stConst = token;
    c->GetRawTokens()->Add(token);
    return c;
}

TKx_Node* TKxParserMySQLSql::interval(TSourceToken* intervalToken, TKx_Node* value,
                                      TSourceToken* unit) {
    auto* c = yaccmakenode<TKx_Const>();
    c->ConstKind = T_MySQLInterval;
    c->Set_stInterval(intervalToken);
    c->SetIntervalExpr(value);
    c->Set_stIntervalUnit(markKeyword(unit));
    return yaccmakeA_Expr(Expr_Const, nullptr, c, nullptr);
}

TKx_FuncCall* TKxParserMySQLSql::call(TKx_Node* nameNode, TSourceToken* open,
                                      TSourceToken* qualifier, TKx_List* args,
                                      TSourceToken* close) {
    auto* f = yaccmakenode<TKx_FuncCall>();
    f->Setfuncname(static_cast<TKx_Attr*>(nameNode));
    f->LeftParen = open;
    f->QualifierToken = qualifier;
    f->Args = args;
    f->RightParen = close;
    return f;
}

TKx_FuncCall* TKxParserMySQLSql::special(TSourceToken* keyword, TSourceToken* open,
                                         TKxFuncType kind, TKx_List* args, TSourceToken* close) {
    TKx_FuncCall* f = call(attr(keyword), open, nullptr, args, close);
    f->NameToken = keyword;
    f->FuncType = kind;
    return f;
}

TKx_FuncCall* TKxParserMySQLSql::trimCall(TSourceToken* keyword, TSourceToken* open,
                                          TSourceToken* kind, TKx_Node* argument,
                                          TSourceToken* close) {
    TKx_FuncCall* f = special(keyword, open, fntTrim, yaccmakeList1(argument, true), close);
    f->QualifierToken = kind;
    return f;
}

TKx_FuncCall* TKxParserMySQLSql::castCall(TSourceToken* keyword, TSourceToken* open,
                                          TKx_Node* value, TSourceToken* as, TKx_Node* type,
                                          TSourceToken* close) {
    auto* arg = yaccmakenode<TKx_CastArg>();
    arg->CastExpr = value;
    arg->CastAsToken = as;
    arg->CastType = type;
    TKx_FuncCall* f = special(keyword, open, fntCast, yaccmakeList1(arg, true), close);
    f->MainExpr = value;
    f->MainType = type;
    return f;
}

TKx_FuncCall* TKxParserMySQLSql::convertCall(TSourceToken* keyword, TSourceToken* open,
                                             TKx_Node* value, TKx_Node* type, TSourceToken* close) {
    TKx_FuncCall* f = special(keyword, open, fntConvert,
                              yacclappend(yaccmakeList1(value, true), type, true), close);
    f->MainType = type;
    return f;
}

TKx_Node* TKxParserMySQLSql::castType(TSourceToken* sign, TSourceToken* type) {
    auto* t = yaccmakenode<_TMySQLCastTypename>();
    t->SignToken = markKeyword(sign);  // SIGNED is read as a name elsewhere
    t->TypeToken = markKeyword(type);
    return t;
}

TKx_Node* TKxParserMySQLSql::castLength(TKx_Node* castTypeNode, TSourceToken* open,
                                        TSourceToken* length, TSourceToken* comma,
                                        TSourceToken* scale, TSourceToken* close) {
    auto* t = static_cast<_TMySQLCastTypename*>(castTypeNode);
    t->LeftParenToken = open;
    t->LengthToken = length;
    t->CommaToken = comma;
    t->ScaleToken = scale;
    t->RightParenToken = close;
    return t;
}

TKx_Node* TKxParserMySQLSql::castCharset(TKx_Node* castTypeNode, TSourceToken* charset,
                                         TSourceToken* name) {
    auto* t = static_cast<_TMySQLCastTypename*>(castTypeNode);
    t->CharsetToken = markKeyword(charset);  // CHARSET is read as a name elsewhere
    t->CharsetNameToken = name;
    return t;
}

TKx_List* TKxParserMySQLSql::pairList(TKx_Node* first, TSourceToken* comma, TKx_Node* second) {
    second->SeparatorToken = comma;
    return yacclappend(yaccmakeList1(first, true), second, true);
}

TKx_Node* TKxParserMySQLSql::groupConcat(TSourceToken* distinctToken, TKx_List* args,
                                         TKx_DummyNode* order, TKx_DummyNode* separator) {
    auto* g = yaccmakenode<TKx_MySQLGroupConcat>();
    g->_stDistinct = distinctToken;
    g->Args = args;
    if (order != nullptr) {
        g->_stOrder = order->Token1;
        g->_stBy = order->Token2;
        g->_stOrderTrailer = order->Token3;
        g->OrderByList = static_cast<TKx_List*>(order->Node5);
    }
    if (separator != nullptr) {
        g->_stSeparator = separator->Token1;
        g->_stSeparatorValue = separator->Token2;
    }
    return g;
}

TKx_Node* TKxParserMySQLSql::caseExpr(TSourceToken* caseToken, TKx_Node* operand, TKx_List* whens,
                                      TKx_DummyNode* elsePart, TSourceToken* endToken) {
    auto* c = yaccmakenode<TKxCaseExpression>();
    if (operand != nullptr) c->SetConditionExpr(static_cast<TKxCustomExpression*>(operand));
    c->WhenClauseList = whens;
    c->SetElseExpr(elsePart);
    c->GetRawTokens()->Add(caseToken);
    c->GetRawTokens()->Add(markKeyword(endToken));  // END is read as a name elsewhere
    return c;
}

TKx_Node* TKxParserMySQLSql::caseWhen(TSourceToken* when, TKx_Node* condition, TSourceToken* then,
                                      TKx_Node* result) {
    auto* w = yaccmakenode<TKxCaseWhen>();
    w->SetWhenExpr(static_cast<TKxCustomExpression*>(condition));
    w->SetThenExpr(static_cast<TKxCustomExpression*>(result));
    w->GetRawTokens()->Add(when);
    w->GetRawTokens()->Add(then);
    return w;
}

}  // namespace mysql
}  // namespace zant
