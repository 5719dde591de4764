// The test grammar's parser: a small host of the shared LR driver with its own tokens, nodes
// and messages, so the driver and the generated tables are tested without a dialect. The
// generated action files include this header; lrtest.y holds the actions.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/kxlrdriver.h"

namespace zant::lrtest {

/// A token of the test feed; `index` is its position in the parser's list.
struct TLrTestToken {
    std::string text;
    int code = 0;
    int index = -1;
    int line = 1;
    int column = 1;
    bool hasSyntaxError = false;
};

/// A test node: the text the actions build (a+b*c gives "(a+(b*c))").
struct TLrTestNode {
    std::string text;
};

/// The value record of the test grammar.
struct TLrTestValue {
    TLrTestNode* node = nullptr;
    TLrTestNode* list = nullptr;
    TLrTestToken* token = nullptr;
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
using TLrTestTokenErrorHandler = std::function<void(
    TLrTestToken*& token, const std::string& expected, TActionOnParseError& action,
    int& rollbackTokens, bool& rollbackState)>;

class TLrTestParser : public TKxLrHost<TLrTestValue> {
public:
    /// The tokens to parse, in order; blanks (259) and comments (257, 258) may stand between.
    std::vector<std::unique_ptr<TLrTestToken>> Tokens;
    /// Statements recorded by the grammar, in the order they were reduced.
    std::vector<std::string> Statements;
    std::vector<TLrTestMessage> Messages;
    bool HasMessageHandler = true;
    TLrTestTokenErrorHandler TokenErrorHandler;
    std::string LastError;
    int ErrorRegionToken = -2;
    int LastConsumedIndex = -2;
    TLrTestToken* PushedBack = nullptr;

    void AddToken(std::string text, int code) {
        auto t = std::make_unique<TLrTestToken>();
        t->text = std::move(text);
        t->code = code;
        t->index = static_cast<int>(Tokens.size());
        t->column = t->index + 1;
        Tokens.push_back(std::move(t));
    }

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
        for (const auto& t : Tokens)
            if (t->code < 257 || t->code > 260) return 0;
        return -1;
    }
    int yylexwrap(bool skipBlanks) override {
        TLrTestToken* t = PushedBack;
        PushedBack = nullptr;
        if (!t) {
            int i = readPosition_;
            while (i < TokenCount() && skipBlanks && isBlank(Tokens[i]->code)) ++i;
            if (i >= TokenCount()) return 0;
            t = Tokens[i].get();
            readPosition_ = i + 1;
        }
        if (t->code == 0) return 0;
        lookahead_.token = t;
        current_ = t;
        return t->code;
    }
    TLrTestValue& LookaheadValue() override { return lookahead_; }
    int& yychar() override { return yychar_; }
    int TokenCount() const override { return static_cast<int>(Tokens.size()); }
    int TokenCodeAt(int index) const override { return Tokens[index]->code; }
    void AppendEndToken() override {
        AddToken("", 0);
        Tokens.back()->line = -1;
        Tokens.back()->column = -1;
        readPosition_ = TokenCount();
        lookahead_.token = Tokens.back().get();
    }
    void SetLookaheadToken(int index) override { lookahead_.token = Tokens[index].get(); }
    void SetCurrentTokenFromLookahead() override { current_ = lookahead_.token; }
    WideString CurrentTokenText() const override {
        return current_ ? FromUtf8(current_->text) : WideString();
    }
    int TokenIndexOf(const TLrTestValue& value) const override {
        return value.token ? value.token->index : -1;
    }
    int NextSolidCodeAfterCurrent() const override {
        for (int i = current_ ? current_->index + 1 : 0; i < TokenCount(); ++i)
            if (!isBlank(Tokens[i]->code)) return Tokens[i]->code;
        return 0;
    }
    int ReadPosition() const override { return readPosition_; }
    void SetReadPosition(int index) override { readPosition_ = index; }
    bool HasPushedBackToken() const override { return PushedBack != nullptr; }
    void ClearPushedBackToken() override { PushedBack = nullptr; }
    bool TokenHasSyntaxError(int index) const override { return Tokens[index]->hasSyntaxError; }
    void MarkTokenSyntaxError(int index) override { Tokens[index]->hasSyntaxError = true; }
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
                            current_ ? current_->line : 0, current_ ? current_->column : 0});
    }
    void yyerror(const WideString& message) override { LastError = ToUtf8(message); }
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
        return Node("(" + left.node->text + op.token->text + right.node->text + ")");
    }
    /// The parentheses come from the tokens of $1 and $3, so a stack entry that a rollback
    /// failed to restore shows as "?".
    TLrTestNode* Paren(const TLrTestValue& open, const TLrTestValue& inner,
                       const TLrTestValue& close) {
        return Node((open.token ? open.token->text : "?") + inner.node->text +
                    (close.token ? close.token->text : "?"));
    }
    /// Reads the rest of a statement as raw text, up to ';' (which stays the look-ahead) or
    /// the end of input.
    void make_stmt(TLrTestNode* node, TLrTestToken* start) {
        node->text = start->text;
        for (;;) {
            const int code = yylexwrap(false);
            if (code <= 0) {
                yychar_ = 0;
                return;
            }
            if (code == ';') {
                yychar_ = code;
                return;
            }
            if (!isBlank(code)) node->text += " " + lookahead_.token->text;
        }
    }

private:
    static bool isBlank(int code) { return code >= 257 && code <= 260; }

    int readPosition_ = 0;
    int yychar_ = -1;
    TLrTestValue lookahead_;
    TLrTestToken* current_ = nullptr;
    std::vector<std::unique_ptr<TLrTestNode>> nodes_;
};

}  // namespace zant::lrtest
