// TKxParserOracleSql: the helpers of the grammar actions for INSERT, UPDATE, DELETE and MERGE.
// They fill the raw statement nodes that the statement classes read; nothing is checked or
// reported here.
#include "core/sourcetokenlist.h"
#include "dialects/oracle/kxparseroraclesql.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_query.h"

namespace zant::oracle {

namespace {

// Gives null both for a null node and for a node of another class, so a caller can pass an absent
// condition straight through. A condition that is not a TKxCustomExpression is dropped in the same
// quiet way.
TKxCustomExpression* exprOf(TKx_Node* n) { return dynamic_cast<TKxCustomExpression*>(n); }
// Doubles as a type test: mergeStmt branches on the result to tell a subquery from other sources,
// while the INSERT helpers store it as it is, null included.
TKx_SelectStmt* asQuery(TKx_Node* n) { return dynamic_cast<TKx_SelectStmt*>(n); }

}  // namespace

// Flattens the node built by insertRest or insertRow into the statement, so readers of the
// statement need not know which form was written. The source must be a non-null TKxinsert_rest,
// because it is cast without a check and read at once.
TKx_Node* TKxParserOracleSql::insertStmt(TSourceToken* insert, TSourceToken* into, TKx_Node* target,
                                         TKx_Node* source, TKx_Node* returningClause,
                                         TKx_DummyNode* errorLogging) {
    auto* s = yaccmakenode<TKx_InsertStmt>();
    s->GetRawTokens()->Add(insert);
    s->GetRawTokens()->Add(into);
    s->TargetTable = static_cast<TKx_TableRef*>(target);
    auto* rest = static_cast<TKxinsert_rest*>(source);
    // The whole node is kept besides the copied fields, since insertRow stores its VALUES keyword
    // and parentheses only in that node's raw tokens.
    s->Slot6 = rest;
    s->ValueList = rest->ValueList;
    s->Query = rest->Query;
    s->ValuesToken = rest->ValuesToken;
    s->FunctionTable = rest->FunctionCall;
    s->RecordValue = rest->RecordName;
    s->ReturningClause = static_cast<TKxReturningClause*>(returningClause);
    s->ErrorLoggingClause = errorLogging;
    return s;
}

// Here the query hangs directly on the statement, with no TKxinsert_rest between them, so Slot6 is
// not set as it is in insertStmt.
TKx_Node* TKxParserOracleSql::multiInsert(TSourceToken* insert, TSourceToken* allOrFirst,
                                          TKx_List* branches, TSourceToken* elseToken,
                                          TKx_List* intoList, TKx_Node* query) {
    auto* s = yaccmakenode<TKx_InsertStmt>();
    s->GetRawTokens()->Add(insert);
    s->AllOrFirstToken = allOrFirst;
    s->InsertConditions = branches;
    s->ElseToken = elseToken;
    s->IntoValues = intoList;
    s->Query = asQuery(query);
    return s;
}

TKx_Node* TKxParserOracleSql::insertRest(TSourceToken* values, TKx_Node* query, TKx_Node* call,
                                         TKx_Node* record) {
    auto* r = yaccmakenode<TKxinsert_rest>();
    r->ValuesToken = values;
    r->Query = asQuery(query);
    r->FunctionCall = call;
    r->RecordName = record;
    return r;
}

// Covers a parenthesised row: for VALUES (1, 2) the items go to ValueList and the three tokens to
// the raw list in written order. ValuesToken is not set here, unlike in insertRest.
TKx_Node* TKxParserOracleSql::insertRow(TSourceToken* values, TSourceToken* open, TKx_List* items,
                                        TSourceToken* close) {
    auto* r = yaccmakenode<TKxinsert_rest>();
    r->ValueList = items;
    for (TSourceToken* t : {values, open, close}) r->GetRawTokens()->Add(t);
    return r;
}

TKx_Node* TKxParserOracleSql::insertBranch(TSourceToken* when, TKx_Node* condition,
                                           TSourceToken* then, TKx_List* intoList) {
    TKx_DummyNode* b = tokenHolder({when, then});
    b->Node1 = condition;
    // The list sits in Node5, apart from the condition in Node1; code that walks a branch has to
    // look in both slots.
    b->Node5 = intoList;
    return b;
}

TKx_Node* TKxParserOracleSql::insertInto(TSourceToken* into, TKx_Node* target, TKx_Node* values) {
    TKx_DummyNode* c = tokenHolder({into});
    c->Node1 = target;
    c->Node2 = values;
    return c;
}

// Wraps the source and its alias with tableRef, then attaches an optional parenthesised list. The
// flag chooses where the list lands: INSERT INTO t (a, b) with argumentList false puts a and b in
// TargetColumns.
TKx_Node* TKxParserOracleSql::dmlTable(TKx_Node* source, TKx_Node* aliasClause, TSourceToken* open,
                                       TKx_List* items, TSourceToken* close, bool argumentList) {
    auto* t = static_cast<TKx_TableRef*>(tableRef(source, aliasClause));
    // The opening parenthesis alone decides whether a list was written; without it, items, close
    // and argumentList are ignored.
    if (open == nullptr) return t;
    if (argumentList) {
        // UPDATE t (a, b) SET ...: the list is an argument list written with the name.
        t->ListSlot1 = items;
        t->BoolSlot3 = true;
        t->GetRawTokens()->Add(open);
        t->GetRawTokens()->Add(close);
    } else {
        t->ColumnListLeftParen = open;
        t->TargetColumns = items;
        t->ColumnListRightParen = close;
    }
    return t;
}

// The where holder must be non-null, as its Node1 is read unconditionally. A null Node1 is fine
// and leaves WhereCondition null.
TKx_Node* TKxParserOracleSql::updateStmt(TSourceToken* update, TKx_Node* target, TSourceToken* set,
                                         TKx_List* items, TKx_DummyNode* where,
                                         TKx_Node* returningClause) {
    auto* s = yaccmakenode<TKx_UpdateStmt>();
    s->GetRawTokens()->Add(update);
    s->GetRawTokens()->Add(set);
    s->TargetTable = static_cast<TKx_TableRef*>(target);
    s->SetList = items;
    s->WhereNode = where;
    s->WhereCondition = exprOf(where->Node1);
    s->ReturningClause = static_cast<TKxReturningClause*>(returningClause);
    return s;
}

TKx_Node* TKxParserOracleSql::deleteStmt(TSourceToken* deleteToken, TSourceToken* from,
                                         TKx_Node* target, TKx_DummyNode* where,
                                         TKx_Node* returningClause) {
    auto* s = yaccmakenode<TKx_DeleteStmt>();
    s->_stDelete = deleteToken;
    s->_stFrom = from;
    // For DELETE t the from token is null and this becomes true; for DELETE FROM t it is false.
    s->WithoutFrom = from == nullptr;
    s->TargetTable = static_cast<TKx_TableRef*>(target);
    s->WhereNode = where;
    // As in updateStmt, the holder itself must exist even when its Node1 is null.
    s->WhereCondition = exprOf(where->Node1);
    s->ReturningClause = static_cast<TKxReturningClause*>(returningClause);
    return s;
}

TKx_Node* TKxParserOracleSql::returning(TSourceToken* returningToken, TKx_List* values,
                                        TSourceToken* bulk, TSourceToken* collect,
                                        TSourceToken* into, TKx_List* targets) {
    // The clause made its own stand-in tokens; the written ones replace them.
    auto* r = yaccmakenode<TKxReturningClause>();
    r->ReturningList = values;
    r->IntoList = targets;
    r->ReturningToken = returningToken;
    r->IntoToken = into;
    // Only BULK COLLECT INTO changes IntoKind; a plain INTO keeps the value the node was
    // constructed with. The collect token is read only when bulk is present, so the two must be
    // passed together.
    if (bulk != nullptr) {
        r->IntoKind = 2;
        r->BulkToken = bulk;
        r->CollectToken = collect;
    }
    return r;
}

// Both the target and the source go through tableRef, while the WHEN clauses arrive gathered in
// one holder, which must be non-null.
TKx_Node* TKxParserOracleSql::mergeStmt(TSourceToken* merge, TSourceToken* into, TKx_Attr* target,
                                        TKx_Node* targetAlias, TSourceToken* usingToken,
                                        TKx_Node* source, TKx_Node* sourceAlias, TSourceToken* on,
                                        TKx_Node* condition, TKx_DummyNode* clauses) {
    auto* m = yaccmakenode<TKx_MergeStmt>();
    m->_stMerge = merge;
    m->_stInto = into;
    m->_stUsing = usingToken;
    m->_stOn = on;
    m->TargetTable = static_cast<TKx_TableRef*>(tableRef(target, targetAlias));
    // Exactly one of SourceQuery and SourceObject is assigned: USING (SELECT ...) fills the first,
    // USING t the second. SourceTable below is built from the same source node in either case, so
    // that node is reachable by two paths.
    if (TKx_SelectStmt* query = asQuery(source))
        m->SourceQuery = query;
    else
        m->SourceObject = source;
    m->SourceAlias = sourceAlias;
    // The source is a table read from, as the target is: bound as one, it is reported and its
    // alias qualifies the columns of the ON condition and the clauses.
    m->SourceTable = static_cast<TKx_TableRef*>(tableRef(source, sourceAlias));
    m->OnCondition = exprOf(condition);
    // The two clause slots are moved into holders the merge node already owns, so readers find
    // each one under a DummyNode's Node1. Any nonzero Int1 sets MatchOrder.
    m->DummyNode1->Node1 = clauses->Node1;
    m->DummyNode2->Node1 = clauses->Node2;
    m->MatchOrder = clauses->Int1 != 0;
    return m;
}

TKx_Node* TKxParserOracleSql::mergeMatch(TSourceToken* when, TSourceToken* notToken,
                                         TSourceToken* matched, TSourceToken* then,
                                         TKx_Node* action) {
    TKx_DummyNode* c = tokenHolder({when, notToken, matched, then});
    // Int1 lets readers tell the two kinds apart without looking at tokens: WHEN MATCHED gives 0
    // and WHEN NOT MATCHED gives 1.
    c->Int1 = notToken != nullptr ? 1 : 0;
    c->Node1 = action;
    return c;
}

// Folds two optional conditions into one holder. For UPDATE SET a = 1 WHERE b > 0 DELETE WHERE c =
// 2, Node5 holds the assignments, Node1 the test on b and Node2 the test on c.
TKx_Node* TKxParserOracleSql::mergeUpdate(TSourceToken* update, TSourceToken* set, TKx_List* items,
                                          TKx_DummyNode* where, TKx_DummyNode* deleteWhere) {
    TKx_DummyNode* u = tokenHolder({update, set});
    u->Node5 = items;
    if (where != nullptr) {
        u->Token4 = where->Token1;
        u->Node1 = where->Node1;
    }
    if (deleteWhere != nullptr) {
        // Token3 and Token5 belong to the delete part, with Token4 between them taken by the
        // update's own WHERE, so slot numbers do not follow the written order.
        u->Token3 = deleteWhere->Token1;
        u->Token5 = deleteWhere->Token2;
        u->Node2 = deleteWhere->Node1;
    }
    return u;
}

// The columns and values are lists but go into Node1 and Node2, which leaves Node3 for the
// condition; mergeUpdate keeps its condition in Node1 instead.
TKx_Node* TKxParserOracleSql::mergeInsert(std::initializer_list<TSourceToken*> tokens,
                                          TKx_List* columns, TKx_List* values,
                                          TKx_DummyNode* where) {
    TKx_DummyNode* i = tokenHolder(tokens);
    i->Node1 = columns;
    i->Node2 = values;
    if (where != nullptr) {
        // The slot is fixed whatever the length of tokens, so the WHERE keyword is found in the
        // same place with or without a column list. A longer token list must not rely on Token7,
        // which is overwritten here.
        i->Token7 = where->Token1;
        i->Node3 = where->Node1;
    }
    return i;
}

}  // namespace zant::oracle
