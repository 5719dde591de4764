// The DB2 parser driver on token lists from the DB2 lexer: one statement with an optional ";",
// the end-of-input token and message, the expected-token text, the token-error handler's one
// retry, and a token list of only blanks and comments.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sourcetokenlist.h"
#include "dialects/db2/kxlexdb2.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "nodes/u_nodes_small.h"
#include "platform/encoding.h"
#include "platform/streams.h"

using namespace zant;

namespace {

struct Message {
    std::string message, errorText;
    int line, column;
};

/// A token list made by the DB2 lexer and one parse of it.
struct Db2Parse {
    TSourceTokenList tokens{true};
    TKxParserdb2Sql parser;
    std::vector<Message> messages;

    explicit Db2Parse(const WideString& sql) {
        TKxLexerdb2 lexer;
        TKxMemoryStream stream;
        stream.WriteBytes(EncodeUtf16(u"\xFEFF" + sql, true));
        stream.SetPosition(0);
        lexer.setYyinput(&stream);
        lexer.yyclear();
        for (;;) {
            auto token = std::make_unique<TSourceToken>();
            TSourceToken* raw = token.get();
            if (lexer.yylexwrap(raw) == 0) break;
            token->Container = &tokens;
            token->PosInList = tokens.Add(token.get());
            token.release();
        }
        lexer.setYyinput(nullptr);
        parser.vendor = DbVDB2;
        parser.sourceTokens = &tokens;
        parser.OnParseErrorMessage = [this](TSyntaxParseError, const WideString& message,
                                            const WideString& errorText, int line, int column) {
            messages.push_back({ToUtf8(message), ToUtf8(errorText), line, column});
            return aopContinue;
        };
    }
    int run() { return parser.yyparse(); }
};

TEST(KxParserDb2, OneStatementWithItsSemicolon) {
    struct Case {
        const char16_t* sql;
        const char* raw;  // the raw tokens of the statement node
        bool semicolon;
    };
    const Case cases[] = {
        {u"COMMIT", "COMMIT", false},
        {u"commit work;", "commit work", true},
        {u"ROLLBACK -- undo\r\n WORK ;", "ROLLBACK WORK", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.sql));
        Db2Parse p(c.sql);
        ASSERT_EQ(p.run(), 0);
        EXPECT_TRUE(p.messages.empty());
        TKx_Node* root = p.parser.StatementRoot();
        ASSERT_NE(root, nullptr);
        std::string raw;
        for (int i = 0; i < root->GetRawTokens()->Count(); ++i)
            raw += (i > 0 ? " " : "") + ToUtf8(root->GetRawTokens()->GetItem(i)->AsText);
        EXPECT_EQ(raw, c.raw);
        EXPECT_EQ(root->SemicolonToken != nullptr, c.semicolon);
    }
}

TEST(KxParserDb2, ErrorsAndExpectedTokens) {
    // A second statement: its first token is the error; the state reduces on ";" and ends.
    Db2Parse two(u"COMMIT COMMIT");
    EXPECT_EQ(two.run(), 1);
    ASSERT_EQ(two.messages.size(), 1u);
    EXPECT_EQ(two.messages[0].errorText, "COMMIT");
    EXPECT_EQ(two.messages[0].message, "; ");
    EXPECT_EQ(two.messages[0].column, 8);

    Db2Parse repeated(u"COMMIT WORK WORK");
    EXPECT_EQ(repeated.run(), 1);
    ASSERT_EQ(repeated.messages.size(), 1u);
    EXPECT_EQ(repeated.messages[0].errorText, "WORK");

    // Nothing but blanks and comments: not accepted, nothing reported, no end token added.
    Db2Parse end(u" -- x\r\n");
    const int before = end.tokens.Count();
    EXPECT_EQ(end.run(), 1);  // nothing to parse
    EXPECT_EQ(end.tokens.Count(), before);
    EXPECT_TRUE(end.messages.empty());

    // A statement the grammar does not know: the expected words of the start state.
    Db2Parse unknown(u"GRANT SELECT ON t TO u");
    EXPECT_EQ(unknown.run(), 1);
    ASSERT_EQ(unknown.messages.size(), 1u);
    EXPECT_EQ(unknown.messages[0].errorText, "GRANT");
    EXPECT_EQ(unknown.messages[0].message, "( SELECT INSERT DELETE UPDATE CREATE DROP VALUES COMMIT TRUNCATE ");
}

TEST(KxParserDb2, SecondSemicolonIsTheError) {
    Db2Parse p(u"COMMIT;;");
    EXPECT_EQ(p.run(), 1);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].errorText, ";");
    EXPECT_EQ(p.messages[0].message, "END OF INPUT ");
}

TEST(KxParserDb2, TokenErrorHandlerIsAskedOnceBeforeTheNextShift) {
    Db2Parse p(u"COMMIT x");
    int calls = 0;
    p.parser.SetOnParserTokenError([&](TKxComponent*, TSourceToken*& token, int, const WideString&,
                                       TActionOnParseError& action, int& rollback, bool&) {
        ++calls;
        token->TokenCode = 264;
        action = aopContinue;
        rollback = 1;
    });
    EXPECT_EQ(p.run(), 1);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].errorText, "x");
}

TEST(KxParserDb2, TokenNamesOfMessages) {
    const auto names = db2::Db2TokenNames();
    ASSERT_EQ(names.size(), 71u);
    EXPECT_EQ(names.front().text, u"Identifier");
    EXPECT_EQ(names.back().text, u"@");
    bool lessThan = false;
    for (const TRWord& row : names) lessThan = lessThan || (row.text == u"<" && row.code == 60);
    EXPECT_TRUE(lessThan);
}

}  // namespace
