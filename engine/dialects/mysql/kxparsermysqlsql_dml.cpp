// Helpers of the MySQL grammar actions for INSERT, UPDATE and DELETE. They build nodes and record
// tokens only.
#include "core/sourcetokenlist.h"
#include "dialects/mysql/kxparsermysqlsql.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesample.h"

namespace zant {
namespace mysql {

namespace {

/// The first table of a list, the one the statement classes take as the target.
TKx_TableRef* firstTable(TKx_List* list) {
    return list != nullptr && list->Count() > 0
               ? dynamic_cast<TKx_TableRef*>(asNode(list->GetItems(0)))
               : nullptr;
}

}  // namespace

TKx_Node* TKxParserMySQLSql::insertStmt(TSourceToken* insert, TSourceToken* into, TKx_Node* target,
                                        TKx_Node* restNode) {
    auto* s = yaccmakenode<TKx_InsertStmt>();
    auto* rest = static_cast<TKxinsert_rest*>(restNode);
    s->TargetTable = static_cast<TKx_TableRef*>(target);
    s->Slot6 = rest;
    s->Query = rest->Query;
    s->MultiValueList = rest->MultiValueList;
    s->ValueList = rest->ValueList;
    // INSERT ... SET: the SET token in Slot7, the assignments as the SET columns.
    s->Slot7 = rest->Slot1;
    s->SetColumns = rest->ValueList;
    s->HasInto = into != nullptr;
    s->GetRawTokens()->Add(insert);
    if (into != nullptr) s->GetRawTokens()->Add(into);
    return s;
}

TKx_Node* TKxParserMySQLSql::insertTarget(TKx_Node* name, TKx_Node* aliasClause,
                                          TKx_DummyNode* columns) {
    auto* ref = static_cast<TKx_TableRef*>(tableRef(name, aliasClause));
    if (columns != nullptr) {
        ref->ColumnListLeftParen = columns->Token1;
        ref->ColumnListRightParen = columns->Token2;
        ref->TargetColumns = static_cast<TKx_List*>(columns->Node5);
    }
    return ref;
}

TKx_Node* TKxParserMySQLSql::insertRows(TSourceToken* values, TKx_List* rows, TSourceToken* open,
                                        TSourceToken* close) {
    auto* r = yaccmakenode<TKxinsert_rest>();
    r->MultiValueList = rows;
    r->GetRawTokens()->Add(values);
    if (open != nullptr) r->GetRawTokens()->Add(open);
    if (close != nullptr) r->GetRawTokens()->Add(close);
    return r;
}

TKx_Node* TKxParserMySQLSql::insertQuery(TKx_Node* query) {
    auto* r = yaccmakenode<TKxinsert_rest>();
    r->Query = static_cast<TKx_SelectStmt*>(query);
    return r;
}

TKx_Node* TKxParserMySQLSql::insertSet(TSourceToken* set, TKx_List* assignments) {
    auto* r = yaccmakenode<TKxinsert_rest>();
    r->Slot1 = set;
    r->ValueList = assignments;
    return r;
}

TKx_Node* TKxParserMySQLSql::valuesRow(TSourceToken* open, TKx_List* items, TSourceToken* close) {
    auto* row = yaccmakenode<TKx_RowValueExpressionListNode>();
    row->LeftParen = open;
    row->Items = items;
    row->RightParen = close;
    return row;
}

TKx_Node* TKxParserMySQLSql::updateStmt(TSourceToken* update, TKx_List* tables, TSourceToken* set,
                                        TKx_List* assignments, TKx_DummyNode* where,
                                        TKx_DummyNode* orderByNode, TKx_Node* limit) {
    auto* u = yaccmakenode<TKx_UpdateStmt>();
    u->TargetTableList = tables;
    u->SetList = assignments;
    u->WhereCondition = expression(where->Node1);
    u->WhereNode = where;
    u->OrderByNode = orderByNode;
    u->LimitClause = limit;
    u->GetRawTokens()->Add(update);
    u->GetRawTokens()->Add(set);
    return u;
}

TKx_Node* TKxParserMySQLSql::deleteStmt(TSourceToken* deleteToken, TSourceToken* fromToken,
                                        TKx_List* first, TSourceToken* usingToken, TKx_List* second,
                                        TKx_DummyNode* where, TKx_DummyNode* orderByNode,
                                        TKx_Node* limit) {
    auto* d = yaccmakenode<TKx_DeleteStmt>();
    d->_stDelete = deleteToken;
    d->_stFrom = fromToken;
    d->_stUsing = usingToken;
    d->TargetTableList = first;
    d->UsingTableList = second;
    d->TargetTable = firstTable(first);
    // The list after FROM or USING is the statement's source list, led by that keyword.
    if (second != nullptr) {
        d->FromList = second;
        d->FromNode = rawClause({usingToken != nullptr ? usingToken : fromToken});
        d->FromNode->Node5 = second;
        if (usingToken == nullptr) d->_stFrom = nullptr;
    }
    d->WithoutFrom = d->_stFrom == nullptr;
    d->WhereCondition = expression(where->Node1);
    d->WhereNode = where;
    d->OrderByNode = orderByNode;
    d->LimitClause = limit;
    return d;
}

}  // namespace mysql
}  // namespace zant
