// The Service Broker statements END CONVERSATION, BEGIN DIALOG, SEND ON CONVERSATION and RECEIVE:
// binding, text, pretty text, walk and layout. Only RECEIVE reports anything: its columns, as a
// select list does.
//
//   BEGIN DIALOG CONVERSATION @h
//     FROM SERVICE [//a/init]
//     TO SERVICE '//a/target', 'current database'
//     ON CONTRACT [//a/contract]
//     WITH ENCRYPTION = OFF
#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "dialects/mssql/mssqlflownodes.h"
#include "dialects/mssql/mssqlstmt.h"
#include "dialects/mssql/mssqlstmthelpers.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_query.h"

namespace zant {

using namespace mssqlstmt;

namespace {

// Gives four Service Broker statements their binding, text, walk and layout, each working on the
// parse node held in Root. Bind casts Root unchecked, while the other methods fetch it through
// rawOf, which checks tag and class and gives null on a mismatch. Three of the statements build
// both plain and pretty text in one text(pretty), straight from the node's tokens. RECEIVE instead
// fills its own members in Bind (top clause, fields, INTO, WHERE), and its text and walk read
// those, so Bind has to run first. The layout methods return no text: they set breaks and blanks
// on tokens or hand the options node its indent.
template <typename Raw>
Raw* rawOf(TKx_Node* root, TNodeTag tag) {
    return root != nullptr && root->NodeTag == tag ? dynamic_cast<Raw*>(root) : nullptr;
}

/// A new line of a statement's text: a line break and `IdentLen` blanks.
WideString newLine(const WideString& text) {
    // The result is the whole text passed in plus the break and the blanks, not just the break, so
    // callers assign it back to the text they are building.
    return PPAddLinebreak(text) + WideString(static_cast<std::size_t>(gFmtOpt->IdentLen), u' ');
}

// Asks the layout for a line break before the token and an indent of IdentLen blanks. Null is
// accepted, so a caller can pass the token of an optional clause without a test of its own.
void breakBefore(TSourceToken* t) {
    if (t == nullptr) return;
    t->setpp_linebreakbefore(1);
    t->setpp_spacebefore(gFmtOpt->IdentLen);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// END CONVERSATION

TMssqlEndConversation::TMssqlEndConversation(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlEndConversation;
}

int TMssqlEndConversation::Bind() {
    // The cast is unchecked, so Root must already hold a node of this class; the text and walk
    // methods below tolerate a wrong or null Root, binding does not.
    auto* raw = static_cast<_TMssqlEndConversation*>(Root);
    // The handle, the failure code and the failure text are left out of the list because they are
    // values, not words of the statement.
    MarkMssqlKeywords({raw->EndToken, raw->ConversationToken, raw->WithToken, raw->ErrorToken,
                       raw->DescriptionToken, raw->CleanupToken});
    return 0;
}

// END CONVERSATION @h WITH ERROR = 5 DESCRIPTION = 'x': every word on one line.
WideString TMssqlEndConversation::text(bool pretty) {
    auto* raw = rawOf<_TMssqlEndConversation>(Root, T_MssqlEndConversation);
    if (raw == nullptr) return {};
    std::vector<TSourceToken*> words = {raw->EndToken, raw->ConversationToken, raw->HandleToken};
    // Each of the two WITH forms adds WithToken itself, so the node is expected to carry
    // CleanupToken or ErrorToken but not both; with both, WITH would come out twice.
    if (raw->CleanupToken != nullptr) {
        words.push_back(raw->WithToken);
        words.push_back(raw->CleanupToken);
    }
    if (raw->ErrorToken != nullptr)
        for (TSourceToken* t :
             {raw->WithToken, raw->ErrorToken, raw->ErrorEqualsToken, raw->FailureCodeToken,
              raw->DescriptionToken, raw->DescriptionEqualsToken, raw->FailureTextToken})
            words.push_back(t);
    return wordsJoined(words, pretty);
}

// Stores the plain form in SqlText, while GetAsPrettyText returns its form and leaves SqlText as
// it is.
void TMssqlEndConversation::BuildSql() { SqlText = text(false); }

WideString TMssqlEndConversation::GetAsPrettyText() { return text(true); }

void TMssqlEndConversation::Iterate(TKxVisitorAbs* visitor) {
    auto* raw = rawOf<_TMssqlEndConversation>(Root, T_MssqlEndConversation);
    // The tokens are visited in the order in which text() writes them; a change to the clause
    // order has to be made in both places.
    VisitFrame(visitor, [&] {
        // PreExecute and PostExecute run even when Root is not the expected node, so a visitor
        // still gets its matching pair of calls, with no tokens between them.
        visitor->PreExecute(this);
        if (raw != nullptr) {
            for (TSourceToken* t : {raw->EndToken, raw->ConversationToken, raw->HandleToken})
                visitToken(t, visitor);
            if (raw->CleanupToken != nullptr) {
                visitToken(raw->WithToken, visitor);
                visitToken(raw->CleanupToken, visitor);
            }
            if (raw->ErrorToken != nullptr)
                for (TSourceToken* t :
                     {raw->WithToken, raw->ErrorToken, raw->ErrorEqualsToken, raw->FailureCodeToken,
                      raw->DescriptionToken, raw->DescriptionEqualsToken, raw->FailureTextToken})
                    visitToken(t, visitor);
        }
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// BEGIN DIALOG

TMssqlBeginDialog::TMssqlBeginDialog(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlBeginDialog;
}

int TMssqlBeginDialog::Bind() {
    auto* raw = static_cast<_TMssqlBeginDialog*>(Root);
    MarkMssqlKeywords({raw->BeginToken, raw->DialogToken, raw->ConversationToken, raw->FromToken,
                       raw->FromServiceToken, raw->ToToken, raw->ToServiceToken, raw->OnToken,
                       raw->ContractToken});
    // The option words live in a node of their own. If DialogOptions is null or of another class,
    // the cast gives null and nothing more is marked.
    if (auto* options = dynamic_cast<_TMssqlBeginDialogWithOption*>(raw->DialogOptions))
        MarkMssqlKeywords({options->WithToken, options->RelatedToken, options->LifetimeToken,
                           options->EncryptionToken, options->EncryptionValueToken});
    return 0;
}

// Builds the statement one clause per line: the opening words with the handle, then FROM, TO, and
// ON and WITH when they are present. Each later clause is passed through AdjustPos with the same
// indent that newLine puts in front of it.
WideString TMssqlBeginDialog::text(bool pretty) {
    auto* raw = rawOf<_TMssqlBeginDialog>(Root, T_MssqlBeginDialog);
    if (raw == nullptr) return {};
    const int32_t indent = gFmtOpt->IdentLen;
    WideString out = wordsJoined(
        {raw->BeginToken, raw->DialogToken, raw->ConversationToken, raw->HandleToken}, pretty);
    out = newLine(out) +
          AdjustPos(wordsJoined({raw->FromToken, raw->FromServiceToken, raw->InitiatorServiceToken},
                                pretty),
                    indent);
    // The TO clause is collected in its own string first, so that an optional broker instance
    // joins the same line before the whole clause is placed. With an instance the line reads: TO
    // SERVICE '//a/target' , 'current database'.
    WideString to =
        wordsJoined({raw->ToToken, raw->ToServiceToken, raw->TargetServiceToken}, pretty);
    // The comma before the broker instance stands between two blanks.
    if (raw->BrokerInstanceToken != nullptr)
        to += DmChars + wordsJoined({raw->BrokerCommaToken, raw->BrokerInstanceToken}, pretty);
    out = newLine(out) + AdjustPos(to, indent);
    // The contract name decides whether ON CONTRACT is written at all; the walk and the line
    // breaks test the same token, so the three agree on when the clause exists.
    if (raw->ContractNameToken != nullptr)
        out = newLine(out) +
              AdjustPos(
                  wordsJoined({raw->OnToken, raw->ContractToken, raw->ContractNameToken}, pretty),
                  indent);
    // The options node writes its own text, WITH included, since this method adds no WITH token
    // itself.
    if (raw->DialogOptions != nullptr)
        out = newLine(out) + AdjustPos(pretty ? raw->DialogOptions->GetAsPrettyText()
                                              : raw->DialogOptions->GetAsText(),
                                       indent);
    return out;
}

void TMssqlBeginDialog::BuildSql() { SqlText = text(false); }

WideString TMssqlBeginDialog::GetAsPrettyText() { return text(true); }

void TMssqlBeginDialog::Iterate(TKxVisitorAbs* visitor) {
    auto* raw = rawOf<_TMssqlBeginDialog>(Root, T_MssqlBeginDialog);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (raw != nullptr) {
            for (TSourceToken* t :
                 {raw->BeginToken, raw->DialogToken, raw->ConversationToken, raw->HandleToken,
                  raw->FromToken, raw->FromServiceToken, raw->InitiatorServiceToken, raw->ToToken,
                  raw->ToServiceToken, raw->TargetServiceToken})
                visitToken(t, visitor);
            // The comma belongs to the broker instance and is visited only together with it, just
            // as text() writes it.
            if (raw->BrokerInstanceToken != nullptr) {
                visitToken(raw->BrokerCommaToken, visitor);
                visitToken(raw->BrokerInstanceToken, visitor);
            }
            if (raw->ContractNameToken != nullptr)
                for (TSourceToken* t : {raw->OnToken, raw->ContractToken, raw->ContractNameToken})
                    visitToken(t, visitor);
            // The options node walks its own tokens, so the statement visits none of them here;
            // doing so as well would report them twice.
            if (raw->DialogOptions != nullptr) raw->DialogOptions->Iterate(visitor);
        }
        visitor->PostExecute(this);
    });
}

// Sets the breaks for FROM, TO and ON only. WITH belongs to the options node, which p3_subnode
// lays out.
void TMssqlBeginDialog::p3_linebreak() {
    auto* raw = rawOf<_TMssqlBeginDialog>(Root, T_MssqlBeginDialog);
    if (raw == nullptr) return;
    breakBefore(raw->FromToken);
    breakBefore(raw->ToToken);
    if (raw->ContractNameToken != nullptr) breakBefore(raw->OnToken);
}

void TMssqlBeginDialog::p3_subnode() {
    auto* raw = rawOf<_TMssqlBeginDialog>(Root, T_MssqlBeginDialog);
    // The options get IdentLen as their indent, the same depth that breakBefore gives the clauses
    // above them.
    if (raw != nullptr && raw->DialogOptions != nullptr)
        raw->DialogOptions->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

// ---------------------------------------------------------------------------------------------
// SEND ON CONVERSATION

TMssqlSendOnConversation::TMssqlSendOnConversation(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlSendOnConversation;
}

int TMssqlSendOnConversation::Bind() {
    auto* raw = static_cast<_TMssqlSendOnConversation*>(Root);
    // The handle and the message type name are not in the list, because they are names chosen by
    // the script and not words of the statement.
    MarkMssqlKeywords(
        {raw->SendToken, raw->OnToken, raw->ConversationToken, raw->MessageToken, raw->TypeToken});
    return 0;
}

// SEND ON CONVERSATION @h MESSAGE TYPE m (@body)   ->
//   SEND ON CONVERSATION @h
//     MESSAGE TYPE m
//     (@body)
WideString TMssqlSendOnConversation::text(bool pretty) {
    auto* raw = rawOf<_TMssqlSendOnConversation>(Root, T_MssqlSendOnConversation);
    if (raw == nullptr) return {};
    WideString out = wordsJoined(
        {raw->SendToken, raw->OnToken, raw->ConversationToken, raw->HandleToken}, pretty);
    // MESSAGE TYPE and the body are tested separately, so either can be missing: SEND ON
    // CONVERSATION @h (@body) gives two lines, the second holding only the body.
    if (raw->MessageToken != nullptr)
        out = newLine(out) +
              wordsJoined({raw->MessageToken, raw->TypeToken, raw->MessageTypeToken}, pretty);
    if (raw->MessageBody != nullptr) {
        const WideString body =
            pretty ? raw->MessageBody->GetAsPrettyText() : raw->MessageBody->GetAsText();
        // The parentheses are written only along with a body, and they hug it without blanks, as
        // in (@body).
        out = newLine(out) + textOf(raw->OpenParenToken, pretty) + body +
              textOf(raw->CloseParenToken, pretty);
    }
    return out;
}

void TMssqlSendOnConversation::BuildSql() { SqlText = text(false); }

WideString TMssqlSendOnConversation::GetAsPrettyText() { return text(true); }

void TMssqlSendOnConversation::Iterate(TKxVisitorAbs* visitor) {
    auto* raw = rawOf<_TMssqlSendOnConversation>(Root, T_MssqlSendOnConversation);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (raw != nullptr) {
            for (TSourceToken* t :
                 {raw->SendToken, raw->OnToken, raw->ConversationToken, raw->HandleToken})
                visitToken(t, visitor);
            if (raw->MessageToken != nullptr)
                for (TSourceToken* t : {raw->MessageToken, raw->TypeToken, raw->MessageTypeToken})
                    visitToken(t, visitor);
            // The body is an expression with a walk of its own, so it is iterated between its two
            // parentheses to keep the visitor in source order.
            if (raw->MessageBody != nullptr) {
                visitToken(raw->OpenParenToken, visitor);
                raw->MessageBody->Iterate(visitor);
                visitToken(raw->CloseParenToken, visitor);
            }
        }
        visitor->PostExecute(this);
    });
}

void TMssqlSendOnConversation::p3_linebreak() {
    auto* raw = rawOf<_TMssqlSendOnConversation>(Root, T_MssqlSendOnConversation);
    // MESSAGE is the one token that gets a break here; the opening parenthesis of the body gets
    // none, although text() starts a line there. Without MESSAGE TYPE the token is null and
    // breakBefore does nothing.
    if (raw != nullptr) breakBefore(raw->MessageToken);
}

// ---------------------------------------------------------------------------------------------
// RECEIVE

TMssqlReceive::TMssqlReceive(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlReceive;
}

// Turns the node into the members that BuildSql and Iterate read later. INTO and WHERE are reset
// to null before they are filled, so binding a second time leaves no clause behind from the first.
int TMssqlReceive::Bind() {
    auto* raw = static_cast<_TMssqlReceive*>(Root);
    MarkMssqlKeywords({raw->ReceiveToken, raw->FromToken});
    Parsed = true;
    topclause = dynamic_cast<TKxTopClause*>(raw->TopClause);
    if (topclause != nullptr) topclause->DoParse(this);
    // The columns are fields of the statement, bound as a select list binds its items.
    getFields()->Clear();
    if (raw->ColumnItems != nullptr)
        for (TKxVisitedAbs* entry : raw->ColumnItems->Items) {
            auto* target = dynamic_cast<TKx_ResTarget*>(entry);
            // An entry that is not a result target makes no field and so is missing from the text
            // and the walk as well.
            if (target == nullptr) continue;
            auto* field = new TKxField(this);
            field->SeparatorToken = target->SeparatorToken;
            field->SourceNode = target;
            field->AliasClause = target->AliasClause;
            ExpressionToField(this, target->Expression, field);
            // The handler is called after the expression has been put into the field but before
            // the field is in the list, has its Location or is linked to a table, so it can't rely
            // on these three.
            if (OnStatementField()) OnStatementField()(this, this, field);
            getFields()->Add(field);
            field->Location = receiveList;
            // Linking comes after Location is set to receiveList, which tells this field apart
            // from an item of an ordinary select list.
            linkColumnToTable(this, field);
            markFieldAlias(field);
        }
    queueName = dynamic_cast<TKx_Attr*>(raw->QueueName);
    IntoClause = nullptr;
    if (raw->IntoVariables != nullptr) {
        // The variables arrive as a list and are folded into one expression, so INTO can be
        // parsed, written and walked as a single clause.
        IntoClause = exprlisttobinaryexpr(this, raw->IntoVariables);
        if (IntoClause != nullptr) IntoClause->doParse(this, elintoclause, true, nullptr);
    }
    WhereClause = nullptr;
    if (raw->WhereCondition != nullptr) {
        // If the condition is not a TKxCustomExpression, WhereClause stays null; BuildSql then
        // writes WHERE with nothing after it, and the walk visits only the word.
        WhereClause = dynamic_cast<TKxCustomExpression*>(raw->WhereCondition);
        if (WhereClause != nullptr) {
            WhereClause->Location = elWhere;
            WhereClause->doParse(this, elWhere, true, nullptr);
        }
    }
    return 0;
}

// RECEIVE TOP (1) a, b AS c FROM q INTO @t WHERE x = 1   ->
//   RECEIVE TOP (1) a,b AS c
//   FROM q
//   INTO @t
//   WHERE x = 1
void TMssqlReceive::BuildSql() {
    auto* raw = rawOf<_TMssqlReceive>(Root, T_MssqlReceive);
    if (raw == nullptr) {
        SqlText.clear();
        return;
    }
    const WideString crlf(return_code);
    WideString text = textOf(raw->ReceiveToken);
    // The test is on the member set by Bind, though the text comes from the node, so before
    // binding TOP is left out.
    if (topclause != nullptr) text += DmChars + raw->TopClause->GetAsText();
    text += DmChars + getFields()->GetAsText();
    if (raw->FromToken != nullptr)
        text += crlf + raw->FromToken->AsText + DmChars +
                (raw->QueueName != nullptr ? raw->QueueName->GetAsText() : WideString());
    // The word INTO is token 0 of IntoNode, and the variables come from the bound expression.
    // WHERE below is put together the same way from WhereNode and WhereClause.
    if (raw->IntoVariables != nullptr)
        text += crlf + textOf(rawTokenOf(raw->IntoNode, 0)) + DmChars +
                (IntoClause != nullptr ? IntoClause->GetAsText() : WideString());
    if (raw->WhereCondition != nullptr)
        text += crlf + textOf(rawTokenOf(raw->WhereNode, 0)) + DmChars +
                (WhereClause != nullptr ? WhereClause->GetAsText() : WideString());
    SqlText = text;
}

// Each clause starts a line under RECEIVE, as in the text:
//   RECEIVE TOP (1) a, b AS c
//   FROM    q
//   WHERE   x = 1
void TMssqlReceive::p3_linebreak() {
    auto* raw = rawOf<_TMssqlReceive>(Root, T_MssqlReceive);
    if (raw == nullptr) return;
    // INTO and WHERE are looked up only when the clause has content, and an absent clause becomes
    // null in the list. Only the break is set; unlike breakBefore, this leaves the blanks before
    // the word alone.
    for (TSourceToken* t :
         {raw->FromToken, raw->IntoVariables != nullptr ? rawTokenOf(raw->IntoNode, 0) : nullptr,
          raw->WhereCondition != nullptr ? rawTokenOf(raw->WhereNode, 0) : nullptr})
        if (t != nullptr) t->setpp_linebreakbefore(1);
}

void TMssqlReceive::Iterate(TKxVisitorAbs* visitor) {
    auto* raw = rawOf<_TMssqlReceive>(Root, T_MssqlReceive);
    // Returns before the frame is opened, so for a wrong Root the visitor gets no PreExecute or
    // PostExecute, unlike in the three statements above.
    if (raw == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(raw->ReceiveToken, visitor);
        if (topclause != nullptr) topclause->Iterate(visitor);
        // The columns are walked as the bound fields, not as the node's raw items, so before Bind
        // there are none to visit.
        getFields()->Iterate(visitor);
        if (raw->FromToken != nullptr) {
            visitToken(raw->FromToken, visitor);
            if (raw->QueueName != nullptr) raw->QueueName->Iterate(visitor);
        }
        if (raw->IntoVariables != nullptr) {
            visitToken(rawTokenOf(raw->IntoNode, 0), visitor);
            if (IntoClause != nullptr) IntoClause->Iterate(visitor);
        }
        if (raw->WhereCondition != nullptr) {
            visitToken(rawTokenOf(raw->WhereNode, 0), visitor);
            if (WhereClause != nullptr) WhereClause->Iterate(visitor);
        }
        visitor->PostExecute(this);
    });
}

}  // namespace zant
