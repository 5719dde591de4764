// The MySQL parse driver over its grammar (so far the SET statement, held as raw tokens): the
// raw-token collector, the results and messages of the driver, and the token feed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mysql/kxparsermysqlsql.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"

using namespace zant;

namespace {

struct Parse {
    TQuorinParser facade{DbVMysql};
    TKxParserMySQLSql parser;
    std::vector<std::string> messages;
    int result = -1;

    explicit Parse(const char* sql) {
        facade.SqlText.SetText(FromUtf8(sql));
        EXPECT_EQ(facade.SQLTextToTokenList(), 0);
        parser.sourceTokens = facade.GetSourceTokenList();
        parser.nextIndex = 0;
        parser.OnParseErrorMessage = [this](TSyntaxParseError, const WideString& message,
                                            const WideString& text, int line, int column) {
            messages.push_back(ToUtf8(text) + "(" + std::to_string(line) + "," +
                               std::to_string(column) + ") " + ToUtf8(message));
            return TActionOnParseError{};
        };
        result = parser.yyparse();
    }
};

TEST(KxParserMySQL, SetBodyIsHeldAsRawTokens) {
    Parse p("SET @a := 1, # one\n  @b = :x;");
    ASSERT_EQ(p.result, 0);
    EXPECT_TRUE(p.messages.empty());
    TKx_Node* root = p.parser.rootNode;
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->NodeTag, T_MySQLSet);
    std::string body;
    for (int i = 0; i < root->RawTokens->Count(); ++i) body += ToUtf8(root->RawTokens->GetItem(i)->AsText);
    EXPECT_EQ(body, "SET @a := 1, # one\r\n  @b = :x");
    // The ";" is left to the grammar, which makes it the statement's semicolon.
    ASSERT_NE(root->SemicolonToken, nullptr);
    EXPECT_EQ(ToUtf8(root->SemicolonToken->AsText), ";");
    // The bind variable went to the grammar as a name and keeps that code.
    const TSourceToken* bind = root->RawTokens->GetItem(root->RawTokens->Count() - 1);
    EXPECT_EQ(ToUtf8(bind->AsText), ":x");
    EXPECT_EQ(bind->TokenCode, 264);
}

TEST(KxParserMySQL, ResultsAndMessages) {
    struct Case {
        const char* id;
        const char* sql;
        int result;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"parse-1.set-without-semicolon", "SET a = 1", 0, {}},
        {"parse-1.nothing-to-parse", "  /* c */ -- d\n", 1, {}},
        // A name cannot start a statement; the message names the tokens that could.
        {"parse-1.trailing-word", "SET a = 1; x", 1, {"x(1,12) ; ( SELECT INSERT DELETE UPDATE CREATE DROP COMMIT "}},
        {"parse-1.lone-semicolon", ";", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Parse p(c.sql);
        EXPECT_EQ(p.result, c.result);
        EXPECT_EQ(p.messages, c.messages);
    }
}

TEST(KxParserMySQL, TokenNamesOfMessages) {
    WideString name;
    EXPECT_TRUE(TKxParserMySQLSql::is_keywordtoken1(264, name));
    EXPECT_EQ(ToUtf8(name), "Identifier");
    EXPECT_TRUE(TKxParserMySQLSql::is_keywordtoken1(44, name));
    EXPECT_EQ(ToUtf8(name), ",");
    EXPECT_FALSE(TKxParserMySQLSql::is_keywordtoken1(325, name));  // SET has no name
}

}  // namespace
