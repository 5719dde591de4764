// Helpers of the grammar actions of the data-changing statements: INSERT, BULK INSERT, UPDATE,
// DELETE, MERGE, their OUTPUT and RETURNING clauses and WITH prefixes, WRITETEXT and UPDATETEXT.
// They only build nodes from the tokens, nodes and lists the rules recognised.
#include "dialects/mssql/kxparsermssqlsql.h"

#include "dialects/mssql/mssqldmlnodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_options.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_topclause.h"

namespace zant::mssql {

TKx_Node* TKxParserMssqlSql::insertStmt(TSourceToken* insert, TKx_Node* top, TSourceToken* into,
                                        TKx_Node* target, TKx_Node* output, TKx_Node* source,
                                        TKx_Node* returning) {
    auto* s = yaccmakenode<TKx_InsertStmt>();
    auto* rest = static_cast<TKxinsert_rest*>(source);
    s->TopClause = static_cast<TKxTopClause*>(top);
    s->HasInto = into != nullptr;
    s->TargetTable = static_cast<TKx_TableRef*>(target);
    s->OutputClause = static_cast<TMssqlOutputClause*>(output);
    s->Slot6 = rest;
    s->ValueList = rest->ValueList;
    s->Query = rest->Query;
    s->ExecNode = rest->ExecNode;
    s->DefaultValues = rest->DefaultValues;
    s->MultiValueList = rest->MultiValueList;
    s->ReturningClause = static_cast<TKxReturningClause*>(returning);
    s->GetRawTokens()->Add(insert);
    if (into) s->GetRawTokens()->Add(into);
    return s;
}

TKx_Node* TKxParserMssqlSql::insertTarget(TKx_DummyNode* name, TKx_DummyNode* hints,
                                          TSourceToken* open, TKx_List* columns,
                                          TSourceToken* close) {
    TKx_Node* t = tableRef(name->Node1, name->Node2);
    if (hints) hintedTable(t, hints);
    auto* ref = static_cast<TKx_TableRef*>(t);
    ref->ColumnListLeftParen = open;
    ref->TargetColumns = columns;
    ref->ColumnListRightParen = close;
    return ref;
}

TKx_Node* TKxParserMssqlSql::insertRows(TSourceToken* values, TKx_List* rows) {
    auto* r = yaccmakenode<TKxinsert_rest>();
    r->MultiValueList = rows;
    r->GetRawTokens()->Add(values);
    return r;
}

TKx_Node* TKxParserMssqlSql::insertQuery(TKx_Node* query) {
    auto* r = yaccmakenode<TKxinsert_rest>();
    r->Query = static_cast<TKx_SelectStmt*>(query);
    return r;
}

TKx_Node* TKxParserMssqlSql::insertDefault(TSourceToken* defaultToken, TSourceToken* values) {
    auto* r = yaccmakenode<TKxinsert_rest>();
    r->DefaultValues = true;
    r->GetRawTokens()->Add(defaultToken);
    r->GetRawTokens()->Add(values);
    return r;
}

TKx_Node* TKxParserMssqlSql::insertExec(TKx_Node* exec) {
    auto* r = yaccmakenode<TKxinsert_rest>();
    auto* wrapper = yaccmakenode<_TMssqlStmt>();
    wrapper->StmtNode = exec;
    r->ExecNode = wrapper;
    return r;
}

TKx_Node* TKxParserMssqlSql::bulkInsert(TSourceToken* bulk, TSourceToken* insert, TKx_Node* table,
                                        TSourceToken* from, TSourceToken* dataFile,
                                        TSourceToken* with, TSourceToken* open,
                                        TKx_List* options, TSourceToken* close) {
    auto* b = yaccmakenode<_TMssqlBulkInsert>();
    b->BulkToken = bulk;
    b->InsertToken = insert;
    b->TableName = static_cast<TKx_Attr*>(table);
    b->FromToken = from;
    b->DataFileToken = dataFile;
    b->WithToken = with;
    b->OpenParenToken = open;
    b->Options = options;
    b->CloseParenToken = close;
    return b;
}

TKx_Node* TKxParserMssqlSql::bulkOption(TSourceToken* name, TSourceToken* equals,
                                        TSourceToken* value, TSourceToken* open,
                                        TKx_List* orderItems, TSourceToken* close) {
    auto* o = yaccmakenode<_TMssqlBulkInsertOption>();
    o->OptionToken = name;
    o->EqualsToken = equals;
    o->ValueToken = value;
    o->OpenParenToken = open;
    o->OrderItems = orderItems;
    o->CloseParenToken = close;
    return o;
}

TKx_Node* TKxParserMssqlSql::updateStmt(TSourceToken* update, TKx_Node* top, TKx_List* targets,
                                        TSourceToken* set, TKx_List* assignments,
                                        TKx_Node* output, TKx_DummyNode* from,
                                        TKx_DummyNode* where, TKx_Node* returning,
                                        TKx_Node* option) {
    auto* u = yaccmakenode<TKx_UpdateStmt>();
    u->TopClause = static_cast<TKxTopClause*>(top);
    u->TargetTableList = targets;
    u->SetList = assignments;
    u->OutputClause = static_cast<TMssqlOutputClause*>(output);
    u->FromList = static_cast<TKx_List*>(from->Node5);
    u->Slot3 = from;
    u->WhereCondition = expression(where->Node1);
    u->WhereNode = where;
    u->ReturningClause = static_cast<TKxReturningClause*>(returning);
    u->OptionClause = static_cast<TKx_MssqlOptionClause*>(option);
    u->GetRawTokens()->Add(update);
    u->GetRawTokens()->Add(set);
    return u;
}

TKx_Node* TKxParserMssqlSql::deleteStmt(TSourceToken* deleteToken, TKx_Node* top,
                                        TSourceToken* fromToken, TKx_Node* target,
                                        TKx_Node* output, TKx_DummyNode* from,
                                        TKx_DummyNode* where, TKx_Node* returning,
                                        TKx_Node* option) {
    auto* d = yaccmakenode<TKx_DeleteStmt>();
    d->TopClause = static_cast<TKxTopClause*>(top);
    d->TargetTable = static_cast<TKx_TableRef*>(target);
    d->OutputClause = static_cast<TMssqlOutputClause*>(output);
    d->FromList = static_cast<TKx_List*>(from->Node5);
    d->FromNode = from;
    d->WhereCondition = expression(where->Node1);
    d->WhereNode = where;
    d->ReturningClause = static_cast<TKxReturningClause*>(returning);
    d->WithoutFrom = fromToken == nullptr;
    d->_stDelete = deleteToken;
    d->_stFrom = fromToken;
    d->OptionClause = static_cast<TKx_MssqlOptionClause*>(option);
    return d;
}

TKx_Node* TKxParserMssqlSql::outputClause(TSourceToken* output, TKx_List* items,
                                          TSourceToken* into, TKx_Node* target,
                                          TSourceToken* open, TKx_List* columns,
                                          TSourceToken* close, TSourceToken* secondOutput,
                                          TKx_List* secondItems) {
    auto* o = yaccmakenode<TMssqlOutputClause>();
    if (into == nullptr) {
        o->OutputToken = output;
        o->OutputList = items;
        return o;
    }
    o->IntoOutputToken = output;
    o->IntoOutputList = items;
    o->IntoToken = into;
    o->IntoTarget = target;
    o->LeftParen = open;
    o->IntoColumns = columns;
    o->RightParen = close;
    o->OutputToken = secondOutput;
    o->OutputList = secondItems;
    return o;
}

TKx_Node* TKxParserMssqlSql::outputItem(TKx_Node* expressionNode, TKx_Node* aliasClause) {
    auto* item = yaccmakenode<_TMssqlOutputClauseSelectItem>();
    item->Expression = expression(expressionNode);
    item->AliasClause = aliasClause;
    return item;
}

TKx_Node* TKxParserMssqlSql::returningClause(TSourceToken* returning, TKx_List* values,
                                             TSourceToken* bulk, TSourceToken* collect,
                                             TSourceToken* into, TKx_List* targets) {
    auto* r = yaccmakenode<TKxReturningClause>();
    r->ReturningList = values;
    r->IntoList = targets;
    r->IntoKind = bulk ? 2 : 1;
    r->ReturningToken = returning;
    r->IntoToken = into;
    r->BulkToken = bulk;
    r->CollectToken = collect;
    return r;
}

TKx_Node* TKxParserMssqlSql::writeText(TSourceToken* writeTextToken, TSourceToken* bulk,
                                       TKx_Node* column, TSourceToken* pointer,
                                       TKx_DummyNode* withLog, TSourceToken* data) {
    auto* w = yaccmakenode<_TMssqlWriteText>();
    w->WriteTextToken = writeTextToken;
    w->BulkToken = bulk;
    w->TableColumn = static_cast<TKx_Attr*>(column);
    w->TextPointerToken = pointer;
    if (withLog) {
        w->WithToken = withLog->Token1;
        w->LogToken = withLog->Token2;
    }
    w->DataToken = data;
    return w;
}

TKx_Node* TKxParserMssqlSql::updateText(TSourceToken* updateTextToken, TKx_Node* column,
                                        TSourceToken* pointer, TSourceToken* offset,
                                        TSourceToken* length, TSourceToken* data,
                                        TKx_Node* sourceColumn, TSourceToken* sourcePointer) {
    auto* u = yaccmakenode<_TMssqlUpdateText>();
    u->UpdateTextToken = updateTextToken;
    u->DestColumn = column;
    u->DestTextPointer = pointer;
    u->InsertOffset = offset;
    u->DeleteLength = length;
    u->DataToken = data;
    u->SourceColumn = sourceColumn;
    u->SourceTextPointer = sourcePointer;
    return u;
}

TKx_Node* TKxParserMssqlSql::mergeStmt(TSourceToken* merge, TKx_Node* top, TSourceToken* into,
                                       TKx_Node* target, TSourceToken* usingToken,
                                       TKx_Node* source, TSourceToken* on, TKx_Node* condition,
                                       TKx_List* whens, TKx_Node* output, TKx_Node* option) {
    auto* m = yaccmakenode<TKx_MergeStmt>();
    m->_stMerge = merge;
    m->TopClause = static_cast<TKxTopClause*>(top);
    m->_stInto = into;
    m->TargetTable = static_cast<TKx_TableRef*>(target);
    m->_stUsing = usingToken;
    // A joined source keeps its join inside a table reference of its own.
    auto* sourceRef = dynamic_cast<TKx_TableRef*>(source);
    m->SourceTable = sourceRef ? sourceRef : static_cast<TKx_TableRef*>(tableRef(source, nullptr));
    m->_stOn = on;
    m->OnCondition = expression(condition);
    m->WhenClauses = whens;
    m->OutputClause = static_cast<TMssqlOutputClause*>(output);
    m->TrailingClause = option;
    return m;
}

TKx_Node* TKxParserMssqlSql::mergeHintedTarget(TKx_Node* name, TKx_DummyNode* hints,
                                               TKx_Node* aliasClause) {
    auto* t = static_cast<TKx_TableRef*>(hintedTable(tableRef(name, aliasClause), hints));
    t->AliasAfterHints = true;
    return t;
}

TKx_Node* TKxParserMssqlSql::mergeWhen(std::initializer_list<TSourceToken*> words,
                                       TKx_Node* condition, TKx_DummyNode* action,
                                       bool notMatched) {
    auto* c = yaccmakenode<_TMssqlMergeMatchClause>();
    TSourceToken* const* w = words.begin();
    c->WhenToken = w[0];
    c->NotToken = w[1];
    c->MatchedToken = w[2];
    c->ByToken = w[3];
    c->TargetToken = w[4];
    c->SourceToken = w[5];
    c->AndToken = w[6];
    c->ThenToken = w[7];
    c->SearchCondition = expression(condition);
    (notMatched ? c->NotMatchedAction : c->MatchedAction) = action;
    return c;
}

TKx_Node* TKxParserMssqlSql::dmlCtePrefix(TKx_Node* statement, TSourceToken* semicolon,
                                          TSourceToken* with, TKx_List* ctes) {
    auto prefix = [&](auto* s) {
        s->_stCteToken1 = with;
        s->_stCteToken2 = semicolon;
        s->CteList = ctes;
    };
    if (auto* s = dynamic_cast<TKx_InsertStmt*>(statement)) prefix(s);
    else if (auto* s = dynamic_cast<TKx_UpdateStmt*>(statement)) prefix(s);
    else if (auto* s = dynamic_cast<TKx_DeleteStmt*>(statement)) prefix(s);
    else if (auto* s = dynamic_cast<TKx_MergeStmt*>(statement)) prefix(s);
    return statement;
}

}  // namespace zant::mssql
