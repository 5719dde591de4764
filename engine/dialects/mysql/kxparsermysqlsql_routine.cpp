// Helpers of the MySQL grammar actions for stored functions, procedures and triggers and the
// statements of their bodies. They build the raw nodes of mysqlnodes.h and record tokens only.
#include "core/sourcetokenlist.h"
#include "dialects/mysql/kxparsermysqlsql.h"
#include "dialects/mysql/mysqlnodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"

namespace zant {
namespace mysql {

namespace {

/// Files a routine body: a block in the block field, any other statement in the body field.
template <typename Routine>
void fileBody(Routine* routine, TKx_Node* body) {
    if (body != nullptr && body->NodeTag == T_MySQLBlock)
        routine->Block = body;
    else
        routine->BodyStmt = body;
}

}  // namespace

TKx_DummyNode* TKxParserMySQLSql::keywordsClause(std::initializer_list<TSourceToken*> words) {
    for (TSourceToken* t : words) markKeyword(t);
    return wordsClause(-9999, words);
}

TKx_Node* TKxParserMySQLSql::createFunction(TSourceToken* create, TSourceToken* function,
                                            TKx_Node* name, TSourceToken* open, TKx_List* params,
                                            TSourceToken* close, TSourceToken* returns,
                                            TKx_TypeName* type, TKx_List* characteristics,
                                            TKx_Node* body) {
    auto* f = yaccmakenode<_TMySQLCreateFunction>();
    f->CreateToken = create;
    f->FunctionToken = markKeyword(function);
    f->RoutineName = static_cast<TKx_Attr*>(name);
    f->LeftParenToken = open;
    f->Params = params;
    f->RightParenToken = close;
    f->ReturnsToken = markKeyword(returns);
    f->ReturnType = type;
    f->Characteristics = characteristics;
    fileBody(f, body);
    return f;
}

TKx_Node* TKxParserMySQLSql::createProcedure(TSourceToken* create, TKx_DummyNode* definer,
                                             TSourceToken* procedure, TKx_Node* name,
                                             TSourceToken* open, TKx_List* params,
                                             TSourceToken* close, TKx_List* characteristics,
                                             TKx_Node* body) {
    auto* p = yaccmakenode<_TMySQLCreateProcedure>();
    p->CreateToken = create;
    p->DefinerClause = definer;
    if (definer != nullptr) markKeyword(definer->Token1);
    p->ProcedureToken = procedure;
    p->RoutineName = static_cast<TKx_Attr*>(name);
    p->LeftParenToken = open;
    p->Params = params;
    p->RightParenToken = close;
    p->Characteristics = characteristics;
    fileBody(p, body);
    return p;
}

TKx_Node* TKxParserMySQLSql::createTrigger(TSourceToken* create, TSourceToken* trigger,
                                           TKx_Node* name, TSourceToken* timing,
                                           TSourceToken* event, TSourceToken* on, TKx_Node* table,
                                           TSourceToken* forToken, TSourceToken* each,
                                           TSourceToken* row, TKx_Node* body) {
    auto* t = yaccmakenode<_TMySQLCreateTrigger>();
    t->CreateToken = create;
    t->TriggerToken = trigger;
    t->TriggerName = static_cast<TKx_Attr*>(name);
    t->TimingToken = markKeyword(timing);
    t->EventToken = event;
    t->OnToken = on;
    t->TableName = static_cast<TKx_Attr*>(table);
    t->ForToken = forToken;
    t->EachToken = each;
    t->RowToken = markKeyword(row);
    fileBody(t, body);
    return t;
}

TKx_Node* TKxParserMySQLSql::funcParam(TSourceToken* mode, TSourceToken* name, TKx_TypeName* type) {
    auto* p = yaccmakenode<TKx_MySQLFuncParam>();
    p->ModeToken = mode;
    p->ParamName = name;
    p->DataType = type;
    return p;
}

TKx_Node* TKxParserMySQLSql::block(TSourceToken* label, TSourceToken* begin, TKx_List* statements,
                                   TSourceToken* end, TSourceToken* endLabel) {
    auto* b = yaccmakenode<TKx_MySQLBlock>();
    b->BeginLabel = label;
    b->BeginToken = markKeyword(begin);
    b->StmtNodes = statements;
    b->EndToken = markKeyword(end);
    b->EndLabel = endLabel;
    return b;
}

TKx_Node* TKxParserMySQLSql::returnStmt(TSourceToken* returnToken, TKx_Node* value) {
    auto* r = yaccmakenode<_TMySQLReturn>();
    r->ReturnToken = returnToken;
    r->Expr = value;
    return r;
}

TKx_Node* TKxParserMySQLSql::declareVariables(TSourceToken* declare, TKx_List* names,
                                              TKx_TypeName* type, TKx_DummyNode* defaultClause) {
    auto* d = yaccmakenode<_TMysqlDeclare>();
    d->DeclareKind = 1;
    d->DeclareToken = declare;
    d->VarNames = names;
    d->DataType = type;
    d->DefaultClause = defaultClause;
    return d;
}

TKx_Node* TKxParserMySQLSql::declareCondition(TSourceToken* declare, TSourceToken* name,
                                              TSourceToken* condition, TSourceToken* forToken,
                                              TKx_DummyNode* value) {
    auto* d = yaccmakenode<_TMysqlDeclare>();
    d->DeclareKind = 2;
    d->DeclareToken = declare;
    d->ConditionName = name;
    d->ConditionToken = markKeyword(condition);
    d->ForToken = forToken;
    d->ConditionValue = value;
    return d;
}

TKx_Node* TKxParserMySQLSql::declareCursor(TSourceToken* declare, TSourceToken* name,
                                           TSourceToken* cursor, TSourceToken* forToken,
                                           TKx_Node* query) {
    auto* d = yaccmakenode<_TMysqlDeclare>();
    d->DeclareKind = 3;
    d->DeclareToken = declare;
    d->CursorName = name;
    d->CursorToken = cursor;
    d->ForToken = forToken;
    d->SubStmt = query;
    return d;
}

TKx_Node* TKxParserMySQLSql::declareHandler(TSourceToken* declare, TSourceToken* action,
                                            TSourceToken* handler, TSourceToken* forToken,
                                            TKx_List* conditions, TKx_Node* statement) {
    auto* d = yaccmakenode<_TMysqlDeclare>();
    d->DeclareKind = 4;
    d->DeclareToken = declare;
    d->HandlerAction = action;
    d->HandlerToken = markKeyword(handler);
    d->ForToken = forToken;
    d->ConditionValues = conditions;
    d->SubStmt = statement;
    return d;
}

TKx_Node* TKxParserMySQLSql::ifStmt(TSourceToken* ifToken, TKx_Node* condition, TSourceToken* then,
                                    TKx_List* statements, TKx_List* elseIfs,
                                    TKx_DummyNode* elsePart, TSourceToken* end,
                                    TSourceToken* endIf) {
    auto* s = yaccmakenode<_TMySQLIfStmt>();
    s->IfToken = ifToken;
    s->Condition = condition;
    s->ThenToken = then;
    s->ThenStmtNodes = statements;
    s->ElseIfs = elseIfs;
    s->ElsePart = elsePart;
    s->EndToken = markKeyword(end);
    s->EndIfToken = endIf;
    return s;
}

TKx_Node* TKxParserMySQLSql::elseIf(TSourceToken* elseIfToken, TKx_Node* condition,
                                    TSourceToken* then, TKx_List* statements) {
    auto* e = yaccmakenode<_TMySQLElseIf>();
    e->ElseIfToken = elseIfToken;
    e->Condition = condition;
    e->ThenToken = then;
    e->StmtNodes = statements;
    return e;
}

TKx_Node* TKxParserMySQLSql::caseStmt(TSourceToken* caseToken, TKx_Node* selector, TKx_List* whens,
                                      TKx_DummyNode* elsePart, TSourceToken* end,
                                      TSourceToken* endCase) {
    auto* s = yaccmakenode<_TMysqlCaseStmt>();
    s->CaseToken = caseToken;
    s->Selector = selector;
    s->WhenItems = whens;
    s->ElsePart = elsePart;
    s->EndToken = markKeyword(end);
    s->EndCaseToken = endCase;
    return s;
}

TKx_Node* TKxParserMySQLSql::caseStmtWhen(TSourceToken* when, TKx_Node* condition,
                                          TSourceToken* then, TKx_List* statements) {
    auto* w = yaccmakenode<TKxCaseWhen>();
    w->SetWhenExpr(static_cast<TKxCustomExpression*>(condition));
    w->SetThenExpr(nullptr);
    w->SetSqlStatements(statements);
    w->GetRawTokens()->Add(when);
    w->GetRawTokens()->Add(then);
    return w;
}

TKx_Node* TKxParserMySQLSql::loopStmt(TSourceToken* label, TSourceToken* loop, TKx_List* statements,
                                      TSourceToken* end, TSourceToken* endLoop,
                                      TSourceToken* endLabel) {
    auto* s = yaccmakenode<_TMySQLLoopStmt>();
    s->BeginLabel = label;
    s->LoopToken = loop;
    s->StmtNodes = statements;
    s->EndToken = markKeyword(end);
    s->EndLoopToken = endLoop;
    s->EndLabel = endLabel;
    return s;
}

TKx_Node* TKxParserMySQLSql::repeatStmt(TSourceToken* label, TSourceToken* repeat,
                                        TKx_List* statements, TSourceToken* until,
                                        TKx_Node* condition, TSourceToken* end,
                                        TSourceToken* endRepeat, TSourceToken* endLabel) {
    auto* s = yaccmakenode<_TMySQLRepeatStmt>();
    s->BeginLabel = label;
    s->RepeatToken = repeat;
    s->StmtNodes = statements;
    s->UntilToken = markKeyword(until);
    s->Condition = condition;
    s->EndToken = markKeyword(end);
    s->EndRepeatToken = endRepeat;
    s->EndLabel = endLabel;
    return s;
}

TKx_Node* TKxParserMySQLSql::whileStmt(TSourceToken* label, TSourceToken* whileToken,
                                       TKx_Node* condition, TSourceToken* doToken,
                                       TKx_List* statements, TSourceToken* end,
                                       TSourceToken* endWhile, TSourceToken* endLabel) {
    auto* s = yaccmakenode<_TMySQLWhileStmt>();
    s->BeginLabel = label;
    s->WhileToken = whileToken;
    s->Condition = condition;
    s->DoToken = markKeyword(doToken);
    s->StmtNodes = statements;
    s->EndToken = markKeyword(end);
    s->EndWhileToken = endWhile;
    s->EndLabel = endLabel;
    return s;
}

TKx_Node* TKxParserMySQLSql::openCursor(TSourceToken* keyword, TSourceToken* name) {
    auto* s = yaccmakenode<_TMysqlOpenCursor>();
    s->OpenToken = markKeyword(keyword);
    s->CursorName = name;
    return s;
}

TKx_Node* TKxParserMySQLSql::fetchCursor(TSourceToken* fetch, TSourceToken* next,
                                         TSourceToken* from, TSourceToken* name, TSourceToken* into,
                                         TKx_List* targets) {
    auto* s = yaccmakenode<_TMysqlFetchCursor>();
    s->FetchToken = fetch;
    s->NextToken = markKeyword(next);
    s->FromToken = from;
    s->CursorName = name;
    s->IntoToken = into;
    s->Variables = targets;
    return s;
}

}  // namespace mysql
}  // namespace zant
