// Helpers of the grammar actions of control of flow (IF, WHILE, TRY ... CATCH, WAITFOR,
// RECEIVE), the batch, transaction and error statements, the Service Broker conversations,
// DECLARE and DEALLOCATE, and CREATE or ALTER PROCEDURE, FUNCTION and TRIGGER. They only build
// nodes from the tokens, nodes and lists the rules recognised.
#include "dialects/mssql/kxparsermssqlsql.h"
#include "dialects/mssql/mssqlflownodes.h"
#include "dialects/mssql/mssqlroutinenodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "platform/widecase.h"

namespace zant::mssql {

namespace {

using parsenodes::nth;

}  // namespace

_TMssqlIfElse* TKxParserMssqlSql::ifElse(TSourceToken* ifToken, TKx_Node* condition,
                                         TKx_Node* updateCondition, TKx_Node* thenStmt,
                                         TSourceToken* elseToken, TKx_Node* elseStmt) {
    auto* node = rawNode<_TMssqlIfElse>({ifToken});
    node->Condition = condition;
    node->FuncCondition = updateCondition;
    node->ThenStmt = thenStmt;
    node->ElseStmt = elseStmt;
    node->HasElse = elseToken != nullptr;
    if (elseToken != nullptr) node->GetRawTokens()->Add(elseToken);
    // IF @a = 1 PRINT 'x';  -- the ';' ends the IF, not the PRINT inside it.
    auto* last = static_cast<_TMssqlStmt*>(elseStmt != nullptr ? elseStmt : thenStmt);
    if (last != nullptr && last->StmtNode != nullptr) {
        node->SemicolonToken = last->StmtNode->SemicolonToken;
        last->StmtNode->SemicolonToken = nullptr;
    }
    return node;
}

TKx_Node* TKxParserMssqlSql::updateTest(TSourceToken* update, TSourceToken* open,
                                        TSourceToken* column, TSourceToken* close) {
    TKx_Attr* name = attr(update);
    name->SetDBObjType(ttobjTriggerUpdate);
    auto* call = yaccmakenode<TKx_FuncCall>();
    call->Setfuncname(name);
    call->Args = yaccmakeList1(yaccmakeAttrExprFromColId(column), false);
    call->HasStar = false;
    call->HasDistinct = false;
    call->HasAll = false;
    call->LeftParen = open;
    call->RightParen = close;
    return yaccmakeA_Expr(Expr_FuncCall, nullptr, call, nullptr);
}

_TMssqlTryCatch* TKxParserMssqlSql::tryCatch(std::initializer_list<TSourceToken*> keywords,
                                             TSourceToken* tryMark, TKx_List* tryItems,
                                             TSourceToken* catchMark, TKx_List* catchItems) {
    auto* node = rawNode<_TMssqlTryCatch>();
    node->TrySemicolon = tryMark;
    node->CatchSemicolon = catchMark;
    node->TryItems = tryItems;
    node->CatchItems = catchItems;
    node->TryBeginToken = nth(keywords, 0);
    node->TryKeyword = nth(keywords, 1);
    node->TryEndToken = nth(keywords, 2);
    node->TryEndKeyword = nth(keywords, 3);
    node->CatchBeginToken = nth(keywords, 4);
    node->CatchKeyword = nth(keywords, 5);
    node->CatchEndToken = nth(keywords, 6);
    node->CatchEndKeyword = nth(keywords, 7);
    return node;
}

_TMssqlWaitfor* TKxParserMssqlSql::waitforReceive(TSourceToken* waitfor, TSourceToken* open,
                                                  TKx_Node* receive, TSourceToken* close,
                                                  TSourceToken* comma, TSourceToken* timeout,
                                                  TSourceToken* value) {
    auto* node = rawNode<_TMssqlWaitfor>();
    node->WaitforToken = waitfor;
    node->OpenParenToken = open;
    node->ReceiveNode = receive;
    node->CloseParenToken = close;
    node->CommaToken = comma;
    node->TimeoutToken = timeout;
    node->TimeoutValue = value;
    return node;
}

_TMssqlReceive* TKxParserMssqlSql::receive(TSourceToken* receiveToken, TKx_Node* top,
                                           TKx_List* columns, TSourceToken* from, TKx_Node* queue,
                                           TKx_DummyNode* into, TKx_DummyNode* where) {
    auto* node = rawNode<_TMssqlReceive>();
    node->ReceiveToken = receiveToken;
    node->TopClause = top;
    node->ColumnItems = columns;
    node->FromToken = from;
    node->QueueName = queue;
    node->IntoVariables = static_cast<TKx_List*>(into->Node5);
    node->IntoNode = into;
    node->WhereCondition = where->Node1;
    node->WhereNode = where;
    return node;
}

_TMssqlRevert* TKxParserMssqlSql::revert(TSourceToken* revertToken, TSourceToken* with,
                                         TSourceToken* cookie, TSourceToken* equals,
                                         TSourceToken* variable) {
    auto* node = rawNode<_TMssqlRevert>();
    node->RevertToken = revertToken;
    node->WithToken = with;
    node->CookieWord = cookie;
    node->EqualsToken = equals;
    node->CookieVariable = variable;
    return node;
}

_TMssqlBeginTran* TKxParserMssqlSql::beginTran(TSourceToken* begin, TSourceToken* distributed,
                                               TSourceToken* tran, TSourceToken* name,
                                               TSourceToken* with, TSourceToken* mark,
                                               TSourceToken* description) {
    auto* node = rawNode<_TMssqlBeginTran>();
    node->BeginToken = begin;
    node->DistributedToken = distributed;
    node->TranToken = tran;
    node->TranName = name;
    node->WithToken = with;
    node->MarkToken = mark;
    node->MarkDescription = description;
    return node;
}

_TMssqlRaiserror* TKxParserMssqlSql::raiserror(int form, TSourceToken* raiserrorToken,
                                               TSourceToken* open, TKx_List* args,
                                               TSourceToken* close) {
    auto* node = rawNode<_TMssqlRaiserror>();
    node->Form = form;
    node->RaiserrorToken = raiserrorToken;
    node->OpenParenToken = open;
    node->Arguments = args;
    node->CloseParenToken = close;
    return node;
}

TKx_Node* TKxParserMssqlSql::passthroughHead(TNodeTag tag) {
    auto* node = rawNode<_TMssqlDummyStmt>();
    node->NodeTag = tag;
    return node;
}

_TMssqlBeginDialog* TKxParserMssqlSql::beginDialog(std::initializer_list<TSourceToken*> head,
                                                   TSourceToken* comma, TSourceToken* instance,
                                                   TKx_DummyNode* contract, TKx_Node* options) {
    auto* node = rawNode<_TMssqlBeginDialog>();
    TSourceToken** slots[] = {&node->BeginToken,
                              &node->DialogToken,
                              &node->ConversationToken,
                              &node->HandleToken,
                              &node->FromToken,
                              &node->FromServiceToken,
                              &node->InitiatorServiceToken,
                              &node->ToToken,
                              &node->ToServiceToken,
                              &node->TargetServiceToken};
    for (std::size_t i = 0; i < std::size(slots); ++i) *slots[i] = nth(head, i);
    node->BrokerCommaToken = comma;
    node->BrokerInstanceToken = instance;
    if (contract != nullptr) {
        node->OnToken = contract->Token1;
        node->ContractToken = contract->Token2;
        node->ContractNameToken = contract->Token3;
    }
    node->DialogOptions = options;
    return node;
}

_TMssqlBeginDialogWithOption* TKxParserMssqlSql::dialogOptions(TSourceToken* with) {
    auto* node = rawNode<_TMssqlBeginDialogWithOption>();
    node->WithToken = with;
    return node;
}

void TKxParserMssqlSql::dialogOption(_TMssqlBeginDialogWithOption* options, int group,
                                     TSourceToken* comma, TSourceToken* keyword,
                                     TSourceToken* equals, TSourceToken* value) {
    switch (group) {
        case 1:
            options->RelatedToken = keyword;
            options->RelatedEqualsToken = equals;
            options->RelatedHandleToken = value;
            break;
        case 2:
            options->LifetimeCommaToken = comma;
            options->LifetimeToken = keyword;
            options->LifetimeEqualsToken = equals;
            options->LifetimeValueToken = value;
            break;
        default:
            options->EncryptionCommaToken = comma;
            options->EncryptionToken = keyword;
            options->EncryptionEqualsToken = equals;
            options->EncryptionValueToken = value;
            break;
    }
}

_TMssqlSendOnConversation* TKxParserMssqlSql::sendOnConversation(
    std::initializer_list<TSourceToken*> tokens, TKx_Node* body) {
    auto* node = rawNode<_TMssqlSendOnConversation>();
    TSourceToken** slots[] = {
        &node->SendToken,        &node->OnToken,        &node->ConversationToken,
        &node->HandleToken,      &node->MessageToken,   &node->TypeToken,
        &node->MessageTypeToken, &node->OpenParenToken, &node->CloseParenToken};
    for (std::size_t i = 0; i < std::size(slots); ++i) *slots[i] = nth(tokens, i);
    node->MessageBody = body;
    return node;
}

_TMssqlEndConversation* TKxParserMssqlSql::endConversation(
    std::initializer_list<TSourceToken*> tokens) {
    auto* node = rawNode<_TMssqlEndConversation>();
    TSourceToken** slots[] = {
        &node->EndToken,         &node->ConversationToken, &node->HandleToken,
        &node->WithToken,        &node->ErrorToken,        &node->ErrorEqualsToken,
        &node->FailureCodeToken, &node->DescriptionToken,  &node->DescriptionEqualsToken,
        &node->FailureTextToken};
    for (std::size_t i = 0; i < std::size(slots); ++i) *slots[i] = nth(tokens, i);
    return node;
}

_TMssqlDeclare* TKxParserMssqlSql::declareCursor(TSourceToken* declare, TSourceToken* name,
                                                 TKx_DummyNode* options, TSourceToken* cursor,
                                                 TKx_List* words, TSourceToken* forToken,
                                                 TKx_Node* query) {
    auto* node = rawNode<_TMssqlDeclare>({declare, cursor, forToken});
    node->CursorName = name;
    node->CursorOptions = options;
    node->DeclareKind = 2;
    node->CursorWords = words;
    node->CursorQuery = query;
    return node;
}

_TMssql_declare_var* TKxParserMssqlSql::declareVar(TSourceToken* name, TSourceToken* as,
                                                   TKx_TypeName* type, TSourceToken* equals,
                                                   TKx_Node* value) {
    auto* node = rawNode<_TMssql_declare_var>();
    node->VarName = name;
    node->AsToken = as;
    node->DataType = type;
    const TSourceToken* typeWord = type != nullptr ? type->_stTypename : nullptr;
    node->VarKind = typeWord != nullptr && WideLowerCase(typeWord->AsText) == u"cursor"
                        ? dvtCursor
                        : dvtGeneric;
    node->EqualsToken = equals;
    node->InitValue = value;
    return node;
}

_TMssql_declare_var* TKxParserMssqlSql::declareTable(TSourceToken* name, TSourceToken* as,
                                                     TSourceToken* table, TSourceToken* open,
                                                     TKx_List* elements, TSourceToken* close) {
    auto* node = rawNode<_TMssql_declare_var>();
    node->VarName = name;
    node->AsToken = as;
    node->TableToken = table;
    node->OpenParen = open;
    node->CloseParen = close;
    node->VarKind = dvtTable;
    node->Elements = elements;
    return node;
}

TKx_Node* TKxParserMssqlSql::deallocate(TSourceToken* deallocateToken, TSourceToken* cursorWord,
                                        TSourceToken* global, TSourceToken* name, bool isVariable) {
    auto* node = rawNode<_TMssqlDummyStmt>({deallocateToken});
    node->NodeTag = T_MssqlDeallocate;
    node->CursorToken = cursorWord;
    node->NameToken = name;
    node->IsGlobal = global != nullptr;
    if (global != nullptr) node->GetRawTokens()->Add(global);
    if (isVariable) node->GetRawTokens()->Add(name);
    return node;
}

void TKxParserMssqlSql::routineHead(TKx_Node* node, const mssqlYYSType& head) {
    // CREATE OR ALTER: CREATE fills the CREATE slot, OR and ALTER stay as raw tokens.
    if (head.clause != nullptr) {
        node->GetRawTokens()->Add(head.clause->Token1);
        node->GetRawTokens()->Add(head.clause->Token2);
    }
}

_TMssqlCreateProcedure* TKxParserMssqlSql::procedureHead(const mssqlYYSType& head,
                                                         TSourceToken* proc, TKx_Node* name) {
    auto* node = rawNode<_TMssqlCreateProcedure>();
    routineHead(node, head);
    node->CreateToken = head.token;
    node->ProcToken = proc;
    node->ProcName = name;
    return node;
}

void TKxParserMssqlSql::procedureParens(_TMssqlCreateProcedure* procedure, TSourceToken* open,
                                        TKx_List* params, TSourceToken* close) {
    procedure->HasParens = true;
    procedure->Parameters = params;
    procedure->GetRawTokens()->Add(open);
    procedure->GetRawTokens()->Add(close);
}

void TKxParserMssqlSql::procedureNumber(_TMssqlCreateProcedure* procedure, TSourceToken* semicolon,
                                        TSourceToken* number) {
    // CREATE PROC p;2 -- the ';' numbers the procedure, it ends no statement.
    semicolon->TokenType = ttSemicolon2;
    procedure->GetRawTokens()->Add(semicolon);
    procedure->NumberToken = number;
}

TKx_Node* TKxParserMssqlSql::procedureTail(_TMssqlCreateProcedure* procedure, TKx_Node* options,
                                           TKx_DummyNode* replication, TSourceToken* as,
                                           TKx_List* body) {
    procedure->Options = options;
    procedure->ForReplication = replication->Int1;
    procedure->ReplicationPart = replication;
    procedure->GetRawTokens()->Add(as);
    procedure->BodyItems = body;
    return procedure;
}

void TKxParserMssqlSql::procedureExternal(_TMssqlCreateProcedure* procedure, TSourceToken* external,
                                          TSourceToken* name, TKx_Node* method) {
    procedure->ExternalToken = external;
    procedure->NameToken = name;
    procedure->ExternalName = method;
}

TKx_Node* TKxParserMssqlSql::createFunction(const mssqlYYSType& head,
                                            std::initializer_list<TSourceToken*> raw,
                                            TKx_Node* name, TKx_List* params,
                                            TKx_TypeName* returnType, TKx_DummyNode* table,
                                            TKx_Node* options, TSourceToken* as, TKx_Node* body,
                                            int bodyKind) {
    auto* node = rawNode<_TMssqlCreateFunction>();
    routineHead(node, head);
    for (TSourceToken* t : raw) node->GetRawTokens()->Add(t);
    node->CreateToken = head.token;
    node->FunctionName = name;
    node->Parameters = params;
    node->ReturnType = returnType;
    node->ReturnsTable = table;
    // RETURNS TABLE is inline, RETURNS @t TABLE (...) multi-statement, whatever the body.
    node->UdfType = table != nullptr ? static_cast<TKxUDFType>(table->Int1 & 0xFF) : uftScalar;
    node->Options = options;
    node->AsToken = as;
    node->BodyNode = body;
    node->BodyKind = bodyKind;
    return node;
}

TKx_Node* TKxParserMssqlSql::parameter(TSourceToken* name, TSourceToken* as, TKx_TypeName* type,
                                       TKx_Node* suffix) {
    auto* node = rawNode<_TMssql_ParameterDecl>();
    node->ParamName = name;
    node->AsToken = as;
    node->DataType = type;
    node->OptDecl = suffix;
    return node;
}

TKx_Node* TKxParserMssqlSql::paramSuffix(TSourceToken* varying, TKx_DummyNode* length,
                                         TSourceToken* equals, TKx_Node* defaultValue,
                                         TSourceToken* direction) {
    auto* node = rawNode<_TMssql_opt_declaration_expr>();
    node->PrefixToken = varying;
    node->PrefixWords = length;
    node->EqualsToken = equals;
    node->DefaultValue = defaultValue;
    node->ModeToken = direction;
    return node;
}

TKx_DummyNode* TKxParserMssqlSql::routineOption(int kind,
                                                std::initializer_list<TSourceToken*> words) {
    TKx_DummyNode* node = clause();
    node->Int1 = kind;
    for (TSourceToken* t : words) node->GetRawTokens()->Add(t);
    return node;
}

_TMssqlCreatetrigger* TKxParserMssqlSql::triggerHead(const mssqlYYSType& head,
                                                     TSourceToken* trigger, TKx_Node* name,
                                                     TSourceToken* on) {
    auto* node = rawNode<_TMssqlCreatetrigger>();
    routineHead(node, head);
    node->CreateToken = head.token;
    node->TriggerToken = trigger;
    node->TriggerName = name;
    node->OnToken = on;
    return node;
}

void TKxParserMssqlSql::dmlTrigger(_TMssqlCreatetrigger* trigger, TKx_Node* table,
                                   TKx_DummyNode* with, TKx_DummyNode* timing, TKx_List* events,
                                   TKx_DummyNode* append, TKx_DummyNode* replication) {
    trigger->TriggerType = mttDMLTrigger;
    trigger->TableName = table;
    trigger->WithClause = with;
    trigger->TimingClause = timing;
    trigger->DmlEvents = events;
    trigger->AppendClause = append;
    trigger->ReplicationClause = replication;
}

void TKxParserMssqlSql::ddlTrigger(_TMssqlCreatetrigger* trigger, TSourceToken* database,
                                   TKx_DummyNode* with, TKx_DummyNode* timing, TKx_List* events) {
    trigger->TriggerType = mttDDLTrigger;
    trigger->DatabaseToken = database;
    trigger->DatabaseWithClause = with;
    trigger->TimingClause = timing;
    trigger->DdlEvents = events;
}

}  // namespace zant::mssql
