// Raw T-SQL nodes of the control-of-flow, batch, transaction, error and Service Broker
// statements that the SQL Server grammar builds: IF and WHILE, TRY ... CATCH, WAITFOR, RECEIVE,
// GO, USE, PRINT, REVERT, BEGIN TRANSACTION, RAISERROR, BEGIN DIALOG, SEND and END CONVERSATION.
// Plain data holders filled by the grammar actions; the statement classes bind, write and lay
// them out. Keywords without a field of their own are the node's raw tokens.
#pragma once

#include "core/kxnode.h"
#include "dialects/mssql/mssqlrawnodes.h"

namespace zant {

class TKx_Attr;
class TKx_DummyNode;

/// _TMssqlIfElse – IF ... [ELSE ...] and WHILE; tag T_MssqlIfelse. Exactly one of Condition and
/// FuncCondition is set. The ';' after the last branch is moved onto this node's semicolon slot
/// by the grammar. Raw tokens: 0 IF or WHILE, 1 ELSE when written.
class _TMssqlIfElse : public _TMssqlElement {
public:
    explicit _TMssqlIfElse(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlIfElse"; }
    /// The condition when it is a general expression; nullptr for a column-update test.
    TKx_Node* Condition = nullptr;
    /// The statement after the condition (the loop body of WHILE): a _TMssqlStmt.
    TKx_Node* ThenStmt = nullptr;
    /// The statement after ELSE, or nullptr.
    TKx_Node* ElseStmt = nullptr;
    bool IsWhile = false;
    bool HasElse = false;
    /// The condition when it is a chain of UPDATE(column) tests of a trigger body.
    TKx_Node* FuncCondition = nullptr;
};

/// _TMssqlTryCatch – BEGIN TRY ... END TRY BEGIN CATCH ... END CATCH; tag T_MssqlTryCatch. No raw
/// tokens.
class _TMssqlTryCatch : public _TMssqlElement {
public:
    explicit _TMssqlTryCatch(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlTryCatch"; }
    /// A mark written right after BEGIN TRY and BEGIN CATCH; nullptr (no input produces one).
    TSourceToken* TrySemicolon = nullptr;
    TSourceToken* CatchSemicolon = nullptr;
    /// The _TMssqlStmt wrappers of each part; nullptr when the part holds no statement.
    TKx_List* TryItems = nullptr;
    TKx_List* CatchItems = nullptr;
    TSourceToken* TryBeginToken = nullptr;
    TSourceToken* TryKeyword = nullptr;
    TSourceToken* TryEndToken = nullptr;
    TSourceToken* TryEndKeyword = nullptr;
    TSourceToken* CatchBeginToken = nullptr;
    TSourceToken* CatchKeyword = nullptr;
    TSourceToken* CatchEndToken = nullptr;
    TSourceToken* CatchEndKeyword = nullptr;
};

/// _TMssqlReceive – RECEIVE [TOP (n)] columns FROM queue [INTO variables] [WHERE condition];
/// tag T_MssqlReceive.
class _TMssqlReceive : public _TMssqlElement {
public:
    explicit _TMssqlReceive(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlReceive"; }
    TSourceToken* ReceiveToken = nullptr;
    TSourceToken* FromToken = nullptr;
    /// The queue name (TKx_Attr).
    TKx_Node* QueueName = nullptr;
    /// The TOP clause (TKxTopClause), or nullptr.
    TKx_Node* TopClause = nullptr;
    /// The result targets (TKx_ResTarget), each after the first with its comma as separator.
    TKx_List* ColumnItems = nullptr;
    /// The expressions after INTO, or nullptr.
    TKx_List* IntoVariables = nullptr;
    /// The INTO holder (raw token 0 INTO when written; present also without INTO).
    TKx_Node* IntoNode = nullptr;
    /// The WHERE condition, or nullptr.
    TKx_Node* WhereCondition = nullptr;
    /// The WHERE holder (raw tokens WHERE ...; present also without WHERE).
    TKx_Node* WhereNode = nullptr;
};

/// _TMssqlWaitfor – WAITFOR DELAY v, WAITFOR TIME v, WAITFOR (RECEIVE ...) [, TIMEOUT v]; tag
/// T_MssqlWaitfor. Each value is a string, a number or a variable token.
class _TMssqlWaitfor : public _TMssqlElement {
public:
    explicit _TMssqlWaitfor(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlWaitfor"; }
    TSourceToken* WaitforToken = nullptr;
    TSourceToken* DelayToken = nullptr;
    TSourceToken* TimeToken = nullptr;
    TSourceToken* TimeoutToken = nullptr;
    TSourceToken* OpenParenToken = nullptr;
    TSourceToken* CloseParenToken = nullptr;
    TSourceToken* CommaToken = nullptr;
    TSourceToken* DelayValue = nullptr;
    TSourceToken* TimeValue = nullptr;
    TSourceToken* TimeoutValue = nullptr;
    /// The wrapped RECEIVE (_TMssqlReceive), or nullptr.
    TKx_Node* ReceiveNode = nullptr;
};

/// _TMssqlGo – the batch separator GO; tag T_MssqlGo. Raw token 0: GO.
class _TMssqlGo : public _TMssqlElement {
public:
    explicit _TMssqlGo(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlGo"; }
    /// The repeat count token of GO n; nullptr without one.
    TSourceToken* CountToken = nullptr;
    int32_t RepeatCount = 1;
};

/// _TMssqlUse – USE [database]; tag T_MssqlUse. Raw token 0: USE.
class _TMssqlUse : public _TMssqlElement {
public:
    explicit _TMssqlUse(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlUse"; }
    /// The database name; nullptr for USE alone.
    TSourceToken* DatabaseToken = nullptr;
};

/// _TMssqlPrint – PRINT expressions; tag T_MssqlPrint. Raw token 0: PRINT.
class _TMssqlPrint : public _TMssqlElement {
public:
    explicit _TMssqlPrint(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlPrint"; }
    /// Unused by the grammar; nullptr.
    TKx_Node* PrintExpr = nullptr;
    /// The printed expressions, each after the first with its comma as separator.
    TKx_List* PrintItems = nullptr;
};

/// _TMssqlRevert – REVERT [WITH COOKIE = @variable]; tag T_MssqlRevert.
class _TMssqlRevert : public _TMssqlElement {
public:
    explicit _TMssqlRevert(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlRevert"; }
    TSourceToken* RevertToken = nullptr;
    TSourceToken* WithToken = nullptr;
    /// The word after WITH (COOKIE; any name is taken).
    TSourceToken* CookieWord = nullptr;
    TSourceToken* EqualsToken = nullptr;
    TSourceToken* CookieVariable = nullptr;
};

/// _TMssqlBeginTran – BEGIN [DISTRIBUTED] TRAN[SACTION] [name] [WITH MARK ['description']]; tag
/// T_MssqlBeginTran.
class _TMssqlBeginTran : public _TMssqlElement {
public:
    explicit _TMssqlBeginTran(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlBeginTran"; }
    TSourceToken* BeginToken = nullptr;
    /// TRAN or TRANSACTION.
    TSourceToken* TranToken = nullptr;
    TSourceToken* WithToken = nullptr;
    TSourceToken* MarkToken = nullptr;
    TSourceToken* MarkDescription = nullptr;
    TSourceToken* DistributedToken = nullptr;
    /// The transaction name or variable; nullptr when none.
    TSourceToken* TranName = nullptr;
};

/// _TMssqlRaiserror – RAISERROR in its three forms; tag T_MssqlRaiserror. Form 1: ( arguments )
/// [WITH options]; form 2: @msgid @msg; form 3: number [,] [messages].
class _TMssqlRaiserror : public _TMssqlElement {
public:
    explicit _TMssqlRaiserror(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlRaiserror"; }
    TSourceToken* RaiserrorToken = nullptr;
    TSourceToken* OpenParenToken = nullptr;
    TSourceToken* CloseParenToken = nullptr;
    TSourceToken* WithToken = nullptr;
    /// Form 1: the arguments (expressions).
    TKx_List* Arguments = nullptr;
    /// Form 1: the option names after WITH (tokens).
    TKx_List* Options = nullptr;
    /// Form 3: the "," after the number, or nullptr.
    TSourceToken* CommaToken = nullptr;
    /// Form 3: the message expressions, or nullptr.
    TKx_List* MessageItems = nullptr;
    int32_t Form = 0;
    /// Forms 2 and 3: the token after RAISERROR (a variable or the message number).
    TSourceToken* FirstOperand = nullptr;
    /// Form 2: the second variable.
    TSourceToken* SecondVariable = nullptr;
};

/// _TMssqlBeginDialogWithOption – the WITH options of BEGIN DIALOG; tag
/// T_MssqlBeginDialogWithOption. Each of the three options is present or absent as a whole.
class _TMssqlBeginDialogWithOption : public _TMssqlElement {
public:
    explicit _TMssqlBeginDialogWithOption(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlBeginDialogWithOption"; }
    /// The options on one line, each comma right after the text before it.
    WideString GetAsText() override { return text(false); }
    /// As the text, but after RELATED_CONVERSATION the later options each start a new line.
    WideString GetAsPrettyText() override { return text(true); }
    void Iterate(TKxVisitorAbs* visitor) override;
    /// After RELATED_CONVERSATION, LIFETIME and ENCRYPTION each start a new line.
    void p3_linebreak() override;
    TSourceToken* WithToken = nullptr;
    /// RELATED_CONVERSATION or RELATED_CONVERSATION_GROUP.
    TSourceToken* RelatedToken = nullptr;
    TSourceToken* RelatedEqualsToken = nullptr;
    TSourceToken* RelatedHandleToken = nullptr;
    /// The "," before LIFETIME; nullptr when not written.
    TSourceToken* LifetimeCommaToken = nullptr;
    TSourceToken* LifetimeToken = nullptr;
    TSourceToken* LifetimeEqualsToken = nullptr;
    TSourceToken* LifetimeValueToken = nullptr;
    TSourceToken* EncryptionCommaToken = nullptr;
    TSourceToken* EncryptionToken = nullptr;
    TSourceToken* EncryptionEqualsToken = nullptr;
    /// ON or OFF.
    TSourceToken* EncryptionValueToken = nullptr;

private:
    WideString text(bool pretty);
};

/// _TMssqlBeginDialog – BEGIN DIALOG [CONVERSATION] @handle FROM SERVICE s TO SERVICE 's'
/// [, instance] [ON CONTRACT c] [WITH options]; tag T_MssqlBeginDialog.
class _TMssqlBeginDialog : public _TMssqlElement {
public:
    explicit _TMssqlBeginDialog(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlBeginDialog"; }
    TSourceToken* BeginToken = nullptr;
    TSourceToken* DialogToken = nullptr;
    /// nullptr when CONVERSATION is not written.
    TSourceToken* ConversationToken = nullptr;
    TSourceToken* HandleToken = nullptr;
    TSourceToken* FromToken = nullptr;
    TSourceToken* FromServiceToken = nullptr;
    TSourceToken* InitiatorServiceToken = nullptr;
    TSourceToken* ToToken = nullptr;
    TSourceToken* ToServiceToken = nullptr;
    TSourceToken* TargetServiceToken = nullptr;
    /// The "," and the broker instance after the target service, together or not at all.
    TSourceToken* BrokerCommaToken = nullptr;
    TSourceToken* BrokerInstanceToken = nullptr;
    /// ON CONTRACT name, together or not at all.
    TSourceToken* OnToken = nullptr;
    TSourceToken* ContractToken = nullptr;
    TSourceToken* ContractNameToken = nullptr;
    /// The WITH options (_TMssqlBeginDialogWithOption), or nullptr.
    TKx_Node* DialogOptions = nullptr;
};

/// _TMssqlSendOnConversation – SEND ON CONVERSATION @h [MESSAGE TYPE name [( body )]]; tag
/// T_MssqlSendOnConversation.
class _TMssqlSendOnConversation : public _TMssqlElement {
public:
    explicit _TMssqlSendOnConversation(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlSendOnConversation"; }
    TSourceToken* SendToken = nullptr;
    TSourceToken* OnToken = nullptr;
    TSourceToken* ConversationToken = nullptr;
    TSourceToken* HandleToken = nullptr;
    TSourceToken* MessageToken = nullptr;
    TSourceToken* TypeToken = nullptr;
    TSourceToken* MessageTypeToken = nullptr;
    TSourceToken* OpenParenToken = nullptr;
    TSourceToken* CloseParenToken = nullptr;
    /// The message body (an expression), or nullptr.
    TKx_Node* MessageBody = nullptr;
};

/// _TMssqlEndConversation – END CONVERSATION @h [WITH CLEANUP | WITH ERROR = code DESCRIPTION =
/// 'text']; tag T_MssqlEndConversation.
class _TMssqlEndConversation : public _TMssqlElement {
public:
    explicit _TMssqlEndConversation(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlEndConversation"; }
    TSourceToken* EndToken = nullptr;
    TSourceToken* ConversationToken = nullptr;
    TSourceToken* HandleToken = nullptr;
    TSourceToken* WithToken = nullptr;
    TSourceToken* ErrorToken = nullptr;
    TSourceToken* ErrorEqualsToken = nullptr;
    TSourceToken* FailureCodeToken = nullptr;
    TSourceToken* DescriptionToken = nullptr;
    TSourceToken* DescriptionEqualsToken = nullptr;
    TSourceToken* FailureTextToken = nullptr;
    TSourceToken* CleanupToken = nullptr;
};

}  // namespace zant
