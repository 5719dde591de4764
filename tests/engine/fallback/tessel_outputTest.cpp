// The fallback formatter's text output: line separators, indentation forms, line numbers, blank
// runs, no-format zones and removed comments. The line table is set by hand where the case is
// about the output step alone.
#include "core/kxfmtopt.h"
#include "tessel_layout_fixture.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing_fallback;

namespace {

// "SELECT a FROM t" gives two lines: SELECT a / FROM   t (the item at the item column).
std::unique_ptr<TTessel> TwoLines(const std::function<void(TTessel&)>& adjust = {}) {
    auto t = Analyse("SELECT a FROM t", DbVMssql, adjust);
    EXPECT_EQ(t->outputLineCount, 2);
    return t;
}

TEST(TesselOutput, IndentationForms) {
    struct Case {
        const char* id;
        bool useTab, markLevels;
        int16_t size, base, indent;
        const char* expected;
    } cases[] = {
        {"ind-1.blanks", false, false, 4, 10, 10, "SELECT a\r\n          FROM   t"},
        {"ind-2.tabs", true, false, 4, 10, 10, "SELECT a\r\n\t\t  FROM   t"},
        {"ind-2.tabs-of-one", true, false, 1, 3, 3, "SELECT a\r\n\t\t\tFROM   t"},
        {"ind-3.bars", false, true, 4, 8, 8, "SELECT a\r\n|   |   FROM   t"},
        {"ind-3.bars-within-base", false, true, 4, 4, 9, "SELECT a\r\n|        FROM   t"},
        {"ind-4.zero-width", true, true, 0, 3, 3, "SELECT a\r\n   FROM   t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto t = TwoLines();
        t->useTab = c.useTab;
        t->markIndentLevels = c.markLevels;
        t->indentSize = c.size;
        t->lineBaseIndent[2] = c.base;
        t->lineIndent[2] = c.indent;
        EXPECT_EQ(t->getFormattedSQL(), c.expected);
    }
}

TEST(TesselOutput, LinesBlanksAndNumbers) {
    // A statement of one token is that token alone.
    EXPECT_EQ(Layout("x"), "x");
    EXPECT_EQ(Layout(""), "");
    // Line numbers begin every line, empty ones included, before the indentation.
    EXPECT_EQ(
        Layout("SELECT 1;\nSELECT 2;", DbVOracle, [](TTessel& t) { t.showLineNumbers = true; }),
        "1 SELECT 1;\r\n2 \r\n3 SELECT 2;");
    // A run of blanks is written as at most 200.
    auto t = TwoLines();
    t->precedingBlanks[Find(*t, "a")] = 250;
    EXPECT_EQ(t->getFormattedSQL(), "SELECT" + std::string(200, ' ') + "a\r\nFROM   t");
    // The builder is emptied only by formatsqltext: a second call repeats the text.
    EXPECT_EQ(t->getFormattedSQL().size(), 2 * (6 + 200 + 1 + 2 + 8));
    // Without token texts only line breaks and indentation remain.
    t = TwoLines();
    t->omitTokenText = true;
    t->lineIndent[2] = 2;
    EXPECT_EQ(t->getFormattedSQL(), "\r\n  ");
    // The base prefix of keepInitialIndent stands before every line.
    EXPECT_EQ(
        Layout("   SELECT a FROM t", DbVMssql, [](TTessel& x) { x.keepInitialIndent = true; }),
        "   SELECT a\r\n   FROM   t");
}

TEST(TesselOutput, ALineBreakIsNeverLost) {
    // Text was written before line 1 began (its first token had no break): the separator
    // still stands between the two lines.
    auto t = TwoLines();
    t->outputLineBreaks[Find(*t, "SELECT")] = 0;
    EXPECT_EQ(t->getFormattedSQL(), "SELECT a\r\nFROM   t");
}

TEST(TesselOutput, NoFormatZonesAreWrittenAsRead) {
    const std::string input =
        "SELECT a, b FROM t\n-- begin_no_format\nSELECT  x ,y\n\tFROM   u\n-- end_no_format\n"
        "SELECT c FROM v";
    const std::string output = Layout(input, DbVOracle, [](TTessel& t) { t.noFormatZones = true; });
    EXPECT_NE(output.find("\r\n-- begin_no_format\r\nSELECT  x ,y\r\n\tFROM   u\r\n-- "
                          "end_no_format\r\nSELECT c"),
              std::string::npos)
        << WithLf(output);
    EXPECT_TRUE(KeepsEveryToken(input, output, DbVOracle));
}

TEST(TesselOutput, CommentsKeepTheirTabsAndFormFeeds) {
    // Between the words of a comment the input's own whitespace is written, not blanks; the
    // blanks that end a block comment's lines or fill its blank lines stay too.
    const struct {
        const char* id;
        std::string input;
        std::string comment;
    } cases[] = {
        {"line-tab", "select a -- x\ty\nfrom t", "-- x\ty"},
        {"line-form-feed", "select a -- the end\forders  cursor\nfrom t", "-- the end\forders  cursor"},
        {"block-tab", "select a /* p\t\fq */ from t", "/* p\t\fq */"},
        {"block-line-ends", "select a /* \nx  \r\n \t\n  y */ from t", "/* \nx  \n \t\n  y */"},
    };
    for (const auto& c : cases) {
        const std::string output = WithLf(Layout(c.input, DbVMssql));
        EXPECT_NE(output.find(c.comment), std::string::npos) << c.id << "\n" << output;
    }
}

TEST(TesselOutput, FallbackRoadLaysOutOneStatement) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    EXPECT_EQ(layoutUnparsedStatement(u"select a, b from t where x = 1", DbVMssql),
              u"SELECT a,\r\n       b\r\nFROM   t\r\nWHERE  x = 1");
    EXPECT_EQ(layoutUnparsedStatement(u"select 'été' from t", DbVOracle),
              u"SELECT 'été'\r\nFROM   t");
    // The options come from gFmtOpt: leading commas, and tabs of IdentLen columns (the comma
    // hangs two columns left of the items, so its line of 5 columns has no full tab).
    gFmtOpt->Select_Columnlist_Comma = lfBeforeComma;
    gFmtOpt->UseTab = true;
    gFmtOpt->IdentLen = 7;
    EXPECT_EQ(layoutUnparsedStatement(u"select a, b from t", DbVMssql),
              u"SELECT a\r\n     , b\r\nFROM   t");
    // The keyword case follows the user's option: lower case, or as written for the writer.
    gFmtOpt->case_keywords = coLowercase;
    EXPECT_EQ(layoutUnparsedStatement(u"Select a FROM t", DbVMssql), u"select a\r\nfrom   t");
    gFmtOpt->case_keywords = coNoChange;
    EXPECT_EQ(layoutUnparsedStatement(u"Select a FROM t", DbVMssql), u"Select a\r\nFROM   t");
}

}  // namespace

namespace {

// SQL inside a T-SQL string is laid out inside the literal by a formatter of its own: quotes
// un-doubled before and doubled again after, the lines of the statement starting at the
// literal's own column 0, the code around it laid out as if the literal were one word.
TEST(TesselOutput, StatementsInsideLiteralsAreLaidOutInPlace) {
    const struct {
        const char* id;
        std::string input;
        std::string expected;
    } cases[] = {
        {"exec-1.statement", "exec('select a from t where b = ''x''')",
         "EXEC('SELECT a\nFROM   t\nWHERE  b = ''x''')"},
        {"exec-1.execute", "execute ('select 1')", "EXECUTE ('SELECT 1')"},
        // No statement inside: the literal stays as it stood.
        {"exec-2.no-statement", "EXEC('not sql; here')", "EXEC('not sql; here')"},
        {"exec-2.piece", "EXEC('select * from ' + @t)", "EXEC('select * from ' + @t)"},
        // Each call leaves the indentation of the code after it alone.
        {"exec-3.indent", "BEGIN\nEXEC('select 1')\nEXEC('select 2')\nSELECT 3\nEND",
         "BEGIN\n  EXEC('SELECT 1')\n  EXEC('SELECT 2')\n  SELECT 3\nEND"},
        // The query of a rowset, with an EXEC inside it: every quote stays doubled as deep as
        // it was; RESTORE is no statement the formatter lays out, so its string stays whole.
        {"exec-4.rowset",
         "SELECT * FROM OPENROWSET('SQLOLEDB', 'Server=(local);', 'SET FMTONLY OFF;SET NOCOUNT "
         "ON;exec(''RESTORE headeronly FROM  DISK = N''''C:\\x.bak'''''')')",
         "SELECT *\nFROM   OPENROWSET('SQLOLEDB', 'Server=(local);', 'SET FMTONLY OFF;\nSET "
         "NOCOUNT ON;\nEXEC(''RESTORE headeronly FROM  DISK = N''''C:\\x.bak'''''')')"},
        {"exec-5.nested", "exec('exec(''select 1'')')", "EXEC('EXEC(''SELECT 1'')')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string output = Layout(c.input);
        EXPECT_EQ(WithLf(output), c.expected);
        EXPECT_EQ(Layout(output), output) << "a second run changes nothing";
    }
}

// Deeper than 8 literals nothing is laid out; the text is kept and a second run changes nothing.
TEST(TesselOutput, NestedStatementsStopAtDepthEight) {
    std::string text = "select 1";
    for (int depth = 0; depth < 10; ++depth) {
        std::string doubled;
        for (char c : text) {
            doubled += c;
            if (c == '\'') doubled += c;
        }
        text = "exec('" + doubled + "')";
    }
    const std::string output = Layout(text);
    EXPECT_NE(output.find("select 1"), std::string::npos) << "the deepest statement is kept";
    EXPECT_EQ(output.rfind("EXEC('EXEC(''EXEC(", 0), 0u) << "the outer calls are laid out";
    EXPECT_EQ(Layout(output), output);
}

}  // namespace
