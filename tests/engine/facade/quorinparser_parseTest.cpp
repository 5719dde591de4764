// The parse run's text queries: the script's text rebuilt from the parsed statements, the check
// that every token was visited once and in order, and tidysql.
#include <gtest/gtest.h>

#include <string>

#include "core/kxnode.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"

using namespace zant;

namespace {

std::string show(const WideString& text) {
    std::string out;
    for (char c : ToUtf8(text)) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

/// A split SQL Server script whose first `parsed` statements are parsed (a statement that
/// cannot bind yet counts as parsed with a stand-in tree).
struct Script {
    TQuorinParser parser{DbVMssql};
    TKx_Node tree{nullptr};
    Script(const char16_t* sql, int parsed) {
        parser.SqlText.SetText(sql);
        EXPECT_EQ(parser.GetRawSqlStatements(), 0);
        TKxStatementList& list = parser.GetSqlStatements();
        for (int i = 0; i < list.Count() && i < parsed; ++i) {
            if (list.GetStatement(i)->Parse() == 0) continue;
            list.GetStatement(i)->Parsed = true;
            list.GetStatement(i)->Root = &tree;
        }
    }
};

constexpr const char16_t* kTwoStatements = u"select 1;\r\n-- c1\r\nselect 2 -- c2\r\n";

TEST(ParseRunText, TextFromParseTreeAndTheVisitCheck) {
    {
        // Every statement rebuilt: one text, every token numbered once and in order.
        Script s(kTwoStatements, 2);
        EXPECT_EQ(show(s.parser.GetTextFromParseTree()),
                  show(u"select 1;\r\n\r\n-- c1\r\nselect 2 -- c2\r\n"));
        WideString report;
        EXPECT_EQ(s.parser.CheckIterate(report), 0);
        EXPECT_EQ(report, u"");
        EXPECT_EQ(s.parser.GetErrorCount(), 0);
    }
    {
        // A statement without a tree is left out, and the check reports its tokens as one run.
        Script s(kTwoStatements, 1);
        EXPECT_EQ(show(s.parser.GetTextFromParseTree()), show(u"select 1;\r\n"));
        WideString report;
        EXPECT_EQ(s.parser.CheckIterate(report), 1);
        EXPECT_EQ(show(report), show(u"\r\npp error: -- c1(2,1)"));
        ASSERT_EQ(s.parser.GetErrorCount(), 1);
        EXPECT_EQ(s.parser.GetSyntaxError(0).ErrorType, spPpError);
        EXPECT_EQ(ToUtf8(s.parser.GetErrorMessages()),
                  "pretty print error(pp error. current:3 actually:-1)");
    }
    {
        // A statement with errors gives its messages instead of its text.
        Script s(kTwoStatements, 2);
        s.parser.GetSqlStatements().GetStatement(1)->SetErrorMessage(spSyntaxError, u"oops",
                                                                     u"2", 3, 8);
        EXPECT_EQ(show(s.parser.GetTextFromParseTree()),
                  show(u"select 1;\r\n\r\n2(3,8) expected token:oops"));
    }
}

TEST(ParseRunText, Tidysql) {
    // A clean run gives the formatted lines (keywords in upper case by default); errors come
    // first, then the text as given.
    EXPECT_EQ(show(tidysql(u"kill stats job 3", DbVMssql)), show(u"KILL stats job 3\r\n"));
    EXPECT_EQ(show(tidysql(u"", DbVMssql)),
              show(u"Errors in generated sql:\r\n(0,0) expected token:No sql statement!\r\n"));
    EXPECT_EQ(show(tidysql(u"select 1;\nselec 1", DbVMssql)),
              show(u"Errors in generated sql:\r\nselec(2,1) expected token:Error when "
                   u"tokenlize\r\nselect 1;\nselec 1"));
}

}  // namespace
