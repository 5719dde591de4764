// The statement-level writer: a laid-out statement in SQL and RTF (head before the first,
// closing brace after the last), host-language code kept as it stands and wrapped with the
// statement's number, a statement that did not parse, comment removal, the comments before a
// statement written once, and a statement without tokens.
#include <gtest/gtest.h>

#include <string>

#include "../../tools/fmtoptscope.h"
#include "core/kxfmtopt.h"
#include "parsedquery.h"

namespace zant {
namespace {

/// A script parsed and laid out; statement i written by its own writer.
struct Written {
    testing::Parsed parsed;
    Written(const std::string& sql, TOutputFmt fmt) : parsed(sql) {
        parsed.parser.p3_doppv3(fmt);
    }
    std::string write(int i, TOutputFmt fmt, bool first, bool last, int number = 0) {
        TCustomSqlStatement* s = parsed.parser.GetSqlStatements().GetStatement(i);
        s->p3_outputsql(fmt, first, last, number);
        return ToUtf8(s->p3_gettext());
    }
};

TEST(StatementWriter, LaidOutAndVerbatim) {
    zant::testing::FmtOptScope scope;
    struct Case {
        const char* id;
        const char* sql;
        TOutputFmt fmt;
        int statement;
        int number;
        bool removeComment;
        const char* written;
    };
    const Case cases[] = {
        {"out-1.sql", "select a,b from t", ofSql, 0, 0, false,
         "SELECT a,\r\n       b\r\nFROM   t"},
        // The comments before the first statement, each on its line.
        {"out-1.comments", "-- one\n/* two */\nselect a from t", ofSql, 0, 0, false,
         "-- one\r\n/* two */\r\nSELECT a\r\nFROM   t"},
        {"out-1.no-comments", "-- one\nselect a from t", ofSql, 0, 0, true, "SELECT a\r\nFROM   t"},
        // Host-language code keeps the layout; each statement's variable carries its number.
        {"out-2.code", "select \"x\"\ngo\nselect 2", ofCsharp, 0, 0, false,
         "String varname1 = \"\";\r\nvarname1 = varname1 +\"select \\\"x\\\"\";\r\n"},
        {"out-2.code-number", "select 1\ngo\nselect  2", ofCsharp, 2, 2, false,
         "String varname12 = \"\";\r\nvarname12 = varname12 +\"select  2\";\r\n"},
        // A statement the grammar refuses is written as it stands (the keywords in their letter
        // case; "from" lost its keyword code in the error recovery); comment removal takes a
        // comment on a line of its own with its line.
        {"out-3.unparsed", "select  from where -- x\n", ofSql, 0, 0, false,
         "SELECT  from WHERE -- x\r\n"},
        {"out-3.unparsed-no-comment", "select  from\n-- gone\nwhere", ofSql, 0, 0, true,
         "SELECT  from\r\nWHERE\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        gFmtOpt->Setremove_comment(c.removeComment);
        Written w(c.sql, c.fmt);
        EXPECT_EQ(w.write(c.statement, c.fmt, c.statement == 0, false, c.number), c.written);
    }
}

TEST(StatementWriter, RtfFrameAroundFirstAndLast) {
    zant::testing::FmtOptScope scope;
    Written w("select 1\ngo\nselect 2", ofrtf);
    const std::string first = w.write(0, ofrtf, true, false);
    EXPECT_EQ(first.rfind("{\\rtf1\\ansi\\ansicpg0\\deff0\\deflang0\\deflangfe0{\\fonttbl", 0), 0u)
        << first;
    EXPECT_NE(first.find("\\pard\\fi0\\li0\\ql\\ri0\\sb0\\sa0\\itap0"), std::string::npos);
    EXPECT_NE(first.back(), '}');
    const std::string last = w.write(2, ofrtf, false, true);
    EXPECT_EQ(last.find("\\rtf1"), std::string::npos) << last;
    EXPECT_EQ(last.back(), '}') << last;
    // Writing again starts afresh.
    EXPECT_EQ(w.write(2, ofrtf, false, true), last);
}

TEST(StatementWriter, CommentsBetweenStatementsAreWrittenOnce) {
    zant::testing::FmtOptScope scope;
    Written w("select 1 -- after one\n-- before two\nselect 2", ofSql);
    const std::string one = w.write(0, ofSql, true, false);
    const std::string two = w.write(1, ofSql, false, true);
    const std::string both = one + "|" + two;
    for (const char* comment : {"-- after one", "-- before two"}) {
        SCOPED_TRACE(comment);
        const std::size_t at = both.find(comment);
        ASSERT_NE(at, std::string::npos) << both;
        EXPECT_EQ(both.find(comment, at + 1), std::string::npos) << both;
    }
}

TEST(StatementWriter, StatementWithoutTokensWritesNothing) {
    TSelectSqlStatement statement(DbVMssql);
    statement.Setp3_text(u"kept");
    statement.p3_outputsql(ofrtf, true, true, 0);
    EXPECT_EQ(ToUtf8(statement.p3_gettext()), "kept");
}

}  // namespace
}  // namespace zant
