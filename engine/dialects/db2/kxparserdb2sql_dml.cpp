// Helpers of the grammar actions of the data-change statements: INSERT, UPDATE, DELETE and MERGE
// with their targets, rows, INCLUDE columns and isolation clauses. They only build nodes from what
// the rules recognised; the generic statement classes read the nodes.
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/kxobjectlist.h"
#include "dialects/db2/db2tablenodes.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesample.h"
#include "statements/sqlstatement.h"

namespace zant::db2 {

TKx_Node* TKxParserdb2Sql::insertStmt(TSourceToken* insert, TSourceToken* into, TKx_Node* target,
                                      TKx_Node* include, TKx_Node* source, TKx_Node* isolation) {
    auto* s = yaccmakenode<TKx_InsertStmt>();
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

// VALUES 1, (2, 3), (4): each row becomes a row node of result targets; a row written without
// parentheses keeps none. The parenthesis a row was read as, its comma tree and the list of
// values it was made from are of no use once the rows are known, and go before the row nodes
// are made: on many rows they outweighed the row nodes themselves.
TKx_Node* TKxParserdb2Sql::insertRows(TSourceToken* values, TKx_List* rows) {
    auto* r = yaccmakenode<TKxinsert_rest>();
    // What each row's node is made of, read while the parentheses are still there.
    struct RowParts {
        TKx_Node* value;  // the row as read, when it has no parentheses
        TSourceToken* separator;
        TSourceToken* open;
        TSourceToken* close;
        std::size_t first;  // its values in `items`, when it has parentheses
        std::size_t count;
    };
    std::vector<RowParts> parts;
    parts.reserve(rows->Items.size());
    std::vector<TKx_Node*> items;
    std::unordered_set<const TKxComponent*> spent;
    TKx_List* lastRowList = nullptr;
    for (TKxVisitedAbs* entry : rows->Items) {
        lastRowList = nullptr;
        TKx_Node* value = asNode(entry);
        RowParts row{value, value->SeparatorToken, nullptr, nullptr, items.size(), 0};
        TKxCustomExpression* e = expression(value);
        if (e != nullptr && e->ExprType == Expr_Parenthesis) {
            row.value = nullptr;
            row.open = e->LeftParenToken;
            row.close = e->RightParenToken;
            // The row's values arrive as one right-leaning comma chain; each value keeps its
            // comma as separator.
            TKx_Node* rest = e->lexpr;
            for (;;) {
                TKxCustomExpression* link = expression(rest);
                const bool isComma = link != nullptr && link->ExprType == Expr_Comma;
                items.push_back(isComma ? link->lexpr : rest);
                if (!isComma) break;
                rest = link->rexpr;
            }
            row.count = items.size() - row.first;
            // The comma tree belongs to the parenthesis; the values were made apart and stay.
            if (auto found = parenthesizedLists_.find(e); found != parenthesizedLists_.end()) {
                spent.insert(e);
                spent.insert(found->second);
                lastRowList = found->second;
            }
        }
        parts.push_back(row);
    }
    // The last row's list stays: a parse taken back to before the last token it read would
    // read the list again (the parenthesis was made after that token).
    spent.erase(lastRowList);
    if (!spent.empty()) {
        rows->Clear();
        TKxObjectList* made = ownerStmt != nullptr ? ownerStmt->getyaccobj() : getparsetreeobjs();
        if (made->OwnsObjects)
            for (TKxComponent* gone : made->ExtractRecent(spent)) delete gone;
        std::unordered_set<const TKxComponent*>().swap(spent);
    }
    // The parentheses recorded so far are behind this list: no later list has them as rows.
    std::unordered_map<const TKx_Node*, TKx_List*>().swap(parenthesizedLists_);

    TKx_List* list = nullptr;
    for (const RowParts& part : parts) {
        auto* row = yaccmakenode<TKx_RowValueExpressionListNode>();
        row->SeparatorToken = part.separator;
        TKx_List* targets = nullptr;
        if (part.value == nullptr) {
            row->LeftParen = part.open;
            row->RightParen = part.close;
            for (std::size_t i = part.first; i < part.first + part.count; ++i) {
                TKx_Node* item = items[i];
                TKx_Node* target = resTarget(item, nullptr);
                target->SeparatorToken = item->SeparatorToken;
                targets = targets == nullptr ? yaccmakeList1(target, false)
                                             : yacclappend(targets, target, false);
            }
        } else {
            targets = yaccmakeList1(resTarget(part.value, nullptr), false);
        }
        row->Items = targets;
        list = list == nullptr ? yaccmakeList1(row, false) : yacclappend(list, row, false);
    }
    r->MultiValueList = list;
    r->GetRawTokens()->Add(values);
    return r;
}

TKx_Node* TKxParserdb2Sql::insertQuery(TKx_Node* query) {
    auto* r = yaccmakenode<TKxinsert_rest>();
    r->Query = static_cast<TKx_SelectStmt*>(query);
    return r;
}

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
    m->_stMerge = words.begin()[0];
    m->_stInto = words.begin()[1];
    m->_stUsing = words.begin()[2];
    m->_stOn = words.begin()[3];
    m->TargetTable = static_cast<TKx_TableRef*>(target);
    m->SourceTable = dynamic_cast<TKx_TableRef*>(source);
    m->OnCondition = expression(condition);
    m->Db2WhenClauses = whens;
    m->ElseGroup = elseIgnore;
    return m;
}

}  // namespace zant::db2
