// The test grammar's parser: a small host of the shared LR driver with its own tokens, nodes
// and messages, so the driver and the generated tables are tested without a dialect. The
// generated action files include this header; lrtest.y holds the actions.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/kxlrdriver.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"

namespace zant::lrtest {

/// The token's text in UTF-8; "" for no token.
inline std::string Text(const TSourceToken* t) { return t ? ToUtf8(t->AsText) : std::string(); }

/// The parts joined (appending avoids a false string-overflow warning of g++ 12 at -O2).
inline std::string Cat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) out.append(part);
    return out;
}

/// A test node: the text the actions build (a+b*c gives "(a+(b*c))").
struct TLrTestNode {
    std::string text;
};

/// The value record of the test grammar.
struct TLrTestValue {
    TLrTestNode* node = nullptr;
    TLrTestNode* list = nullptr;
    TSourceToken* token = nullptr;
};

/// One message sent to the error-message handler.
struct TLrTestMessage {
    TSyntaxParseError kind;
    std::string message;
    std::string errorText;
    int line;
    int column;
};

/// Token-error handler of the tests: token by reference, then the three answers.
using TSourceTokenErrorHandler =
    std::function<void(TSourceToken*& token, const std::string& expected,
                       TActionOnParseError& action, int& rollbackTokens, bool& rollbackState)>;

class TLrTestParser : public TKxLrHost<TLrTestValue> {
public:
    /// The tokens to parse, in order; blanks (259) and comments (257, 258) may stand between.
    /// The list does not own them: `owned_` does, the end-of-input token included.
    std::unique_ptr<TSourceTokenList> Tokens = std::make_unique<TSourceTokenList>();
    /// Statements recorded by the grammar, in the order they were reduced.
    std::vector<std::string> Statements;
    std::vector<TLrTestMessage> Messages;
    bool HasMessageHandler = true;
    TSourceTokenErrorHandler TokenErrorHandler;
    std::string LastError;
    int ErrorRegionToken = -2;
    int LastConsumedIndex = -2;
    TSourceToken* PushedBack = nullptr;
    /// What EndOfInputNotes answers.
    WideString Notes;

    void AddToken(const std::string& text, int code, TTokenType type) {
        auto t = std::make_unique<TSourceToken>();
        NewSourceToken(t.get(), FromUtf8(text), type, wtNotAWord, eNotAComment, 1,
                       Tokens->Count() + 1);
        t->TokenCode = code;
        t->Container = Tokens.get();
        t->PosInList = Tokens->Add(t.get());
        owned_.push_back(std::move(t));
    }
    /// The token at `index`.
    TSourceToken* At(int index) const { return Tokens->GetItem(index); }

    int Parse(const TKxLrPolicy& policy, const TKxLrTables& tables) {
        readPosition_ = 0;
        TKxLrDriver<TLrTestValue> driver(tables, policy, *this);
        return driver.yyparse();
    }

    // Grammar actions (generated from lrtest.y).
    void yyaction(int yyrule, TLrTestValue& yyval, TLrTestValue* yyvs);
    template <int Part>
    void yyactionPart(int yyrule, TLrTestValue& yyval, TLrTestValue* yyvs);

    // TKxLrHost.
    int yyparseBase() override {
        Statements.clear();
        for (int i = 0; i < Tokens->Count(); ++i)
            if (!isBlank(At(i)->TokenCode)) return 0;
        return -1;
    }
    int yylexwrap(bool skipBlanks) override {
        TSourceToken* t = PushedBack;
        PushedBack = nullptr;
        if (!t) {
            int i = readPosition_;
            while (i < TokenCount() && skipBlanks && isBlank(At(i)->TokenCode)) ++i;
            if (i >= TokenCount()) return 0;
            t = At(i);
            readPosition_ = i + 1;
        }
        if (t->TokenCode == 0) return 0;
        lookahead_.token = t;
        current_ = t;
        return t->TokenCode;
    }
    TLrTestValue& LookaheadValue() override { return lookahead_; }
    int& yychar() override { return yychar_; }
    int TokenCount() const override { return Tokens->Count(); }
    int TokenCodeAt(int index) const override { return At(index)->TokenCode; }
    void AppendEndToken() override {
        owned_.emplace_back(LrAppendEndToken(*Tokens, nullptr));
        readPosition_ = TokenCount();
        lookahead_.token = owned_.back().get();
    }
    void SetLookaheadToken(int index) override { lookahead_.token = At(index); }
    void SetCurrentTokenFromLookahead() override { current_ = lookahead_.token; }
    WideString CurrentTokenText() const override {
        return current_ ? current_->AsText : WideString();
    }
    int TokenIndexOf(const TLrTestValue& value) const override {
        return value.token && value.token->Container == Tokens.get() ? value.token->PosInList : -1;
    }
    int NextSolidCodeAfterCurrent() const override { return LrNextSolidCode(current_); }
    int ReadPosition() const override { return readPosition_; }
    void SetReadPosition(int index) override { readPosition_ = index; }
    bool HasPushedBackToken() const override { return PushedBack != nullptr; }
    void ClearPushedBackToken() override { PushedBack = nullptr; }
    bool TokenHasSyntaxError(int index) const override {
        return At(index)->TokenStatus == tsSynataxError;
    }
    void MarkTokenSyntaxError(int index) override { At(index)->TokenStatus = tsSynataxError; }
    void SetLastConsumedIndex(int index) override { LastConsumedIndex = index; }
    void SetErrorRegionToken(int index) override { ErrorRegionToken = index; }
    bool HasTokenErrorHandler() const override { return static_cast<bool>(TokenErrorHandler); }
    void CallTokenErrorHandler(const WideString& expected, TActionOnParseError& action,
                               int& rollbackTokens, bool& rollbackState) override {
        TokenErrorHandler(lookahead_.token, ToUtf8(expected), action, rollbackTokens,
                          rollbackState);
    }
    bool HasErrorMessageHandler() const override { return HasMessageHandler; }
    void ErrorMessage(TSyntaxParseError kind, const WideString& message,
                      const WideString& errorText) override {
        Messages.push_back({kind, ToUtf8(message), ToUtf8(errorText),
                            current_ ? current_->LineNo : 0, current_ ? current_->ColumnNo : 0});
    }
    void yyerror(const WideString& message) override { LastError = ToUtf8(message); }
    WideString EndOfInputNotes() const override { return Notes; }
    void ResetBeforeAction(TLrTestValue& yyval) override {
        yyval.node = nullptr;
        yyval.token = nullptr;
    }
    LrActionOutcome RunAction(int rule, TLrTestValue& yyval, TLrTestValue* yyvs) override {
        yyaction(rule, yyval, yyvs);
        return LrActionOutcome::Continue;
    }

    // Helpers of the actions.
    TLrTestNode* Node(std::string text) {
        nodes_.push_back(std::make_unique<TLrTestNode>(TLrTestNode{std::move(text)}));
        return nodes_.back().get();
    }
    TLrTestNode* Record(std::string text) {
        Statements.push_back(text);
        return Node(std::move(text));
    }
    TLrTestNode* Binary(const TLrTestValue& left, const TLrTestValue& op,
                        const TLrTestValue& right) {
        return Node(Cat({"(", left.node->text, Text(op.token), right.node->text, ")"}));
    }
    /// The parentheses come from the tokens of $1 and $3, so a stack entry that a rollback
    /// failed to restore shows as "?".
    TLrTestNode* Paren(const TLrTestValue& open, const TLrTestValue& inner,
                       const TLrTestValue& close) {
        return Node(Cat({open.token ? Text(open.token) : "?", inner.node->text,
                         close.token ? Text(close.token) : "?"}));
    }
    /// Reads the rest of a SET statement as raw text: up to ';' (which stays the look-ahead),
    /// the end of input, or a SELECT or CREATE, which starts the next statement.
    void make_stmt(TLrTestNode* node, TSourceToken* start) {
        node->text = Text(start);
        TKxLrRawStatementRules rules;
        rules.endsBefore = [](const TSourceToken& t) {
            return t.TokenCode == 301 || t.TokenCode == 307;
        };
        rules.take = [node](TSourceToken& t) {
            if (!t.IsSolidToken() || t.TokenType == ttSemicolon) return;
            node->text += ' ';
            node->text += Text(&t);
        };
        LrReadRawStatement(*this, rules);
    }

private:
    static bool isBlank(int code) { return code >= 257 && code <= 260; }

    int readPosition_ = 0;
    int yychar_ = -1;
    TLrTestValue lookahead_;
    TSourceToken* current_ = nullptr;
    std::vector<std::unique_ptr<TLrTestNode>> nodes_;
    std::vector<std::unique_ptr<TSourceToken>> owned_;
};

}  // namespace zant::lrtest
