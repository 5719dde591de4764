// Helpers of the grammar actions of the data-change statements: INSERT, UPDATE, DELETE and MERGE
// with their targets, rows, INCLUDE columns and isolation clauses. They only build nodes from what
// the rules recognised; the generic statement classes read the nodes.
#include "dialects/db2/db2tablenodes.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesample.h"

namespace zant::db2 {

TKx_Node* TKxParserdb2Sql::insertStmt(TSourceToken* insert, TSourceToken* into, TKx_Node* target,
                                      TKx_Node* include, TKx_Node* source, TKx_Node* isolation) {
    auto* s = yaccmakenode<TKx_InsertStmt>();
    // The source must be the TKxinsert_rest made by insertRows or insertQuery and must not be
    // null, since it is read at once. Its query and row list are copied up to the statement, and
    // the node itself stays reachable in Slot6; insertRows fills the list, insertQuery the query.
    auto* rest = static_cast<TKxinsert_rest*>(source);
    s->TargetTable = static_cast<TKx_TableRef*>(target);
    s->IncludeColumns = static_cast<TKx_IncludeColumns*>(include);
    s->Slot6 = rest;
    s->Query = rest->Query;
    s->MultiValueList = rest->MultiValueList;
    s->IsolationClause = static_cast<TKx_DummyNode*>(isolation);
    s->GetRawTokens()->Add(insert);
    s->GetRawTokens()->Add(into);
    return s;
}

// VALUES 1, (2, 3), (4): each row is a row node of result targets (insertRow); a row written
// without parentheses keeps none.
TKx_Node* TKxParserdb2Sql::insertRows(TSourceToken* values, TKx_List* rows) {
    auto* r = yaccmakenode<TKxinsert_rest>();
    r->MultiValueList = rows;
    r->GetRawTokens()->Add(values);
    return r;
}

TKx_Node* TKxParserdb2Sql::insertRow(TKx_Node* value) {
    TKxCustomExpression* e = expression(value);
    // A value without parentheses, or one that is no expression, becomes a row of one target with
    // both parentheses unset. insertRowAfter relies on this to recognise such a row.
    if (e == nullptr || e->ExprType != Expr_Parenthesis) {
        auto* row = yaccmakenode<TKx_RowValueExpressionListNode>();
        row->Items = yaccmakeList1(resTarget(value, nullptr), false);
        return row;
    }
    // (1) as a parenthesised expression; a list in it arrives as one right-leaning comma chain,
    // each value with its comma as separator.
    TKx_List* values = nullptr;
    TKx_Node* rest = e->lexpr;
    // Walks the chain from left to right. For (2, 3, 4) it is comma(2, comma(3, 4)): the first two
    // passes take lexpr, 2 and 3, and move to rexpr; the third finds 4, which is no comma, appends
    // it and stops. For (1) the first pass already ends. A nested parenthesis is not a comma
    // either, so ((1, 2)) stays one value.
    for (;;) {
        TKxCustomExpression* link = expression(rest);
        const bool isComma = link != nullptr && link->ExprType == Expr_Comma;
        TKx_Node* target = rowValue(isComma ? link->lexpr : rest);
        values = values == nullptr ? yaccmakeList1(target, false)
                                   : yacclappend(values, target, false);
        if (!isComma) break;
        rest = link->rexpr;
    }
    return insertRow(e->LeftParenToken, values, e->RightParenToken);
}

TKx_Node* TKxParserdb2Sql::insertRow(TSourceToken* open, TKx_List* values, TSourceToken* close) {
    auto* row = yaccmakenode<TKx_RowValueExpressionListNode>();
    row->LeftParen = open;
    row->RightParen = close;
    row->Items = values;
    return row;
}

// The comma found on the value is copied to the new target, because the target and not the value
// is the item of the row's list. The value must not be null.
TKx_Node* TKxParserdb2Sql::rowValue(TKx_Node* value) {
    TKx_Node* target = resTarget(value, nullptr);
    target->SeparatorToken = value->SeparatorToken;
    return target;
}

TKx_Node* TKxParserdb2Sql::insertRowAfter(TSourceToken* comma, TKx_Node* row) {
    auto* r = static_cast<TKx_RowValueExpressionListNode*>(row);
    r->SeparatorToken = comma;
    // A row without parentheses holds exactly one target, so the comma is also put on that
    // target's expression. For VALUES 1, 4 the second row and the expression 4 then both carry it.
    // A parenthesised row gets it on the row alone.
    if (r->LeftParen == nullptr)
        static_cast<TKx_ResTarget*>(asNode(r->Items->GetItems(0)))->Expression->SeparatorToken =
            comma;
    return row;
}

TKx_Node* TKxParserdb2Sql::insertQuery(TKx_Node* query) {
    auto* r = yaccmakenode<TKxinsert_rest>();
    r->Query = static_cast<TKx_SelectStmt*>(query);
    return r;
}

// The column list of INSERT INTO t (a, b) is stored on the table reference, not on the statement,
// so target and columns travel as one node into insertStmt, updateStmt or deleteStmt.
TKx_Node* TKxParserdb2Sql::dmlTarget(TKx_Attr* name, TKx_Node* correlation, TSourceToken* open,
                                     TKx_List* columns, TSourceToken* close) {
    auto* ref = static_cast<TKx_TableRef*>(tableRef(name, correlation, nullptr));
    ref->ColumnListLeftParen = open;
    ref->TargetColumns = columns;
    ref->ColumnListRightParen = close;
    return ref;
}

TKx_Node* TKxParserdb2Sql::includeColumns(TSourceToken* include, TSourceToken* open,
                                          TKx_List* columns, TSourceToken* close) {
    auto* c = yaccmakenode<TKx_IncludeColumns>();
    c->IncludeKeyword = include;
    c->LeftParen = open;
    c->Columns = columns;
    c->RightParen = close;
    return c;
}

TKx_Node* TKxParserdb2Sql::updateStmt(TSourceToken* update, TKx_Node* target, TKx_Node* include,
                                      TSourceToken* set, TKx_List* assignments,
                                      TKx_DummyNode* where, TKx_Node* isolation) {
    auto* u = yaccmakenode<TKx_UpdateStmt>();
    u->TargetTable = static_cast<TKx_TableRef*>(target);
    u->IncludeColumns = static_cast<TKx_IncludeColumns*>(include);
    u->SetList = assignments;
    // The where node must exist even for an UPDATE without a condition, since its Node1 is read
    // without a test. The condition is stored as an expression, and the node is kept beside it
    // with whatever else it carries.
    u->WhereCondition = expression(where->Node1);
    u->WhereNode = where;
    u->IsolationClause = static_cast<TKx_DummyNode*>(isolation);
    u->GetRawTokens()->Add(update);
    u->GetRawTokens()->Add(set);
    return u;
}

TKx_Node* TKxParserdb2Sql::deleteStmt(TSourceToken* deleteToken, TSourceToken* from,
                                      TKx_Node* target, TKx_Node* include, TKx_List* assignments,
                                      TKx_DummyNode* where, TKx_Node* isolation,
                                      TSourceToken* set) {
    // Unlike updateStmt, which hands its keywords over as raw tokens, DELETE, FROM and SET have
    // fields of their own here. The where node is read without a null test, as in updateStmt.
    auto* d = yaccmakenode<TKx_DeleteStmt>();
    d->_stSet = set;
    d->TargetTable = static_cast<TKx_TableRef*>(target);
    d->IncludeColumns = static_cast<TKx_IncludeColumns*>(include);
    d->AssignmentList = assignments;
    d->WhereCondition = expression(where->Node1);
    d->WhereNode = where;
    d->IsolationClause = static_cast<TKx_DummyNode*>(isolation);
    d->_stDelete = deleteToken;
    d->_stFrom = from;
    return d;
}

TKx_Node* TKxParserdb2Sql::mergeStmt(std::initializer_list<TSourceToken*> words, TKx_Node* target,
                                     TKx_Node* source, TKx_Node* condition, TKx_List* whens,
                                     TKx_DummyNode* elseIgnore) {
    auto* m = yaccmakenode<TKx_MergeStmt>();
    // The four keywords are read directly from the list's storage with no length check, so the
    // caller must pass at least MERGE, INTO, USING and ON, in this order.
    m->_stMerge = words.begin()[0];
    m->_stInto = words.begin()[1];
    m->_stUsing = words.begin()[2];
    m->_stOn = words.begin()[3];
    m->TargetTable = static_cast<TKx_TableRef*>(target);
    // The source is cast with a run-time check, unlike the target: a source node of another class
    // leaves SourceTable null, so readers must test it before use.
    m->SourceTable = dynamic_cast<TKx_TableRef*>(source);
    m->OnCondition = expression(condition);
    m->Db2WhenClauses = whens;
    m->ElseGroup = elseIgnore;
    return m;
}

}  // namespace zant::db2
