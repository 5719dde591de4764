// The formatting run of the SQL Server facade: statements that do not parse are laid out by the
// fallback formatter, nothing of the script is lost, and an empty script is refused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "fallback/tessel.h"
#include "platform/widestring.h"

using namespace zant;

namespace {

TWideStringList linesOf(const std::string& text) {
    TWideStringList lines;
    lines.SetText(FromUtf8(text));
    return lines;
}

/// The solid tokens and comments of a text read by the SQL Server facade, lower-cased.
std::vector<std::string> wordsOf(const WideString& text) {
    TQuorinParser p(DbVMssql);
    TWideStringList lines;
    lines.SetText(text);
    p.SetSqlText(lines);
    EXPECT_EQ(p.SQLTextToTokenList(), 0);
    std::vector<std::string> out;
    const TSourceTokenList* list = p.GetSourceTokenList();
    for (int i = 0; list != nullptr && i < list->Count(); ++i) {
        const TSourceToken* t = list->GetItem(i);
        if (t->TokenCode == 0 || t->TokenType == ttWhiteSpace || t->TokenType == ttReturn) continue;
        // Compared as the output check compares: letter case and white space do not count
        // (SQL inside a literal may be laid out too).
        std::string w;
        for (char c : ToUtf8(t->AsText))
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out.push_back(w);
    }
    return out;
}

/// Whether every word of `input` occurs in `output`, in the same order.
bool keptInOrder(const std::vector<std::string>& input, const std::vector<std::string>& output) {
    std::size_t j = 0;
    for (const std::string& w : input) {
        while (j < output.size() && output[j] != w) ++j;
        if (j == output.size()) return false;
        ++j;
    }
    return true;
}

}  // namespace

TEST(QuorinparserFormat, TwoStatementsAreLaidOutAndKeepEveryToken) {
    const std::string script =
        "-- the totals\n"
        "select a,b from t where a=1 and b=2\n"
        "\n"
        "update t set a=2 where b=3\n";
    TQuorinParser p(DbVMssql);
    p.SetSqlText(linesOf(script));
    EXPECT_GE(p.ppv4(ofSql), 0);

    const WideString out = p.GetFormattedSqlText().Text();
    const std::string text = ToUtf8(out);
    // Laid out: the clauses of the first statement are no longer on one line.
    EXPECT_EQ(text.find("select a,b from t where a=1 and b=2"), std::string::npos) << text;
    EXPECT_NE(text.find("-- the totals"), std::string::npos) << text;
    EXPECT_TRUE(keptInOrder(wordsOf(FromUtf8(script)), wordsOf(out))) << text;
    // The output ends with the last statement, not with a line break of its own.
    ASSERT_GT(p.GetFormattedSqlText().Count(), 1);
    EXPECT_FALSE(p.GetFormattedSqlText()[p.GetFormattedSqlText().Count() - 1].empty());

    // Every statement was handed over to the records and freed.
    const TKxStatementList& statements = p.GetSqlStatements();
    ASSERT_EQ(statements.Count(), 2);
    EXPECT_EQ(statements.GetStatement(0), nullptr);
    EXPECT_EQ(statements.GetStatement(1), nullptr);
}

TEST(QuorinparserFormat, EmptyScriptIsRefusedAndNoStaleOutputStays) {
    TQuorinParser p(DbVMssql);
    p.SetFormattedSqlText(linesOf("previous\n"));
    p.SetSqlText(TWideStringList());
    EXPECT_LT(p.ppv4(ofSql), 0);
    ASSERT_EQ(p.GetErrorCount(), 1);
    EXPECT_NE(ToUtf8(p.GetErrorMessages()).find("No sql statement!"), std::string::npos);
    // A failed run leaves no output of an earlier run behind.
    EXPECT_EQ(p.GetFormattedSqlText().Count(), 0);
}

TEST(QuorinparserFormat, CommentsBetweenAndAfterStatementsAreKept) {
    const std::string script =
        "select a from t\n"
        "/* between */\n"
        "\n"
        "delete from t where a=1\n"
        "-- after the last\n";
    TQuorinParser p(DbVMssql);
    p.SetSqlText(linesOf(script));
    EXPECT_GE(p.ppv4(ofSql), 0);
    const std::string text = ToUtf8(p.GetFormattedSqlText().Text());
    const std::size_t between = text.find("/* between */");
    const std::size_t after = text.find("-- after the last");
    ASSERT_NE(between, std::string::npos) << text;
    ASSERT_NE(after, std::string::npos) << text;
    EXPECT_LT(between, after);
    EXPECT_TRUE(keptInOrder(wordsOf(FromUtf8(script)), wordsOf(FromUtf8(text)))) << text;
}

// ---------------------------------------------------------------------------------------------
// The driver's passes and writer on statements that lay themselves out (no grammar needed).

namespace {

/// Every case starts from the built-in options and leaves them so.
class FormatDriver : public ::testing::Test {
protected:
    void SetUp() override { gFmtOpt->InitDefaultConfig(); }
    void TearDown() override { gFmtOpt->InitDefaultConfig(); }

    /// The script formatted in `fmt`; the output's lines joined with "\n".
    std::string format(const std::string& script, TOutputFmt fmt = ofSql,
                       TDbVendor vendor = DbVMssql) {
        parser_ = std::make_unique<TQuorinParser>(vendor);
        parser_->SetSqlText(linesOf(script));
        result_ = parser_->ppv4(fmt);
        std::string out;
        const TWideStringList& lines = parser_->GetFormattedSqlText();
        for (int i = 0; i < lines.Count(); ++i) out += (i > 0 ? "\n" : "") + ToUtf8(lines[i]);
        return out;
    }

    std::unique_ptr<TQuorinParser> parser_;
    int result_ = 0;
};

struct LayoutCase {
    const char* id;
    const char* script;
    const char* expected;
};

}  // namespace

TEST_F(FormatDriver, StatementsWithoutGrammarFollowTheOptions) {
    const LayoutCase cases[] = {
        // Keywords in upper case, a blank line between statements, none after the last; the
        // layout of a statement does not follow the source's line breaks.
        {"plain-1.two", "checkpoint;\ncheckpoint\n", "CHECKPOINT;\n\nCHECKPOINT"},
        {"plain-1.one-line", "checkpoint; checkpoint", "CHECKPOINT;\n\nCHECKPOINT"},
        // The empty lines that end the script stay: the output ends with as many line ends.
        {"plain-1.blank-lines", "checkpoint;\n\n\n\ncheckpoint\n\n\n", "CHECKPOINT;\n\nCHECKPOINT\n\n"},
        {"plain-1.inner-break", "checkpoint\n   10;", "CHECKPOINT 10;"},
        // Comments before the first statement and inside a statement stay where they were.
        {"plain-2.leading-comment", "-- start\ncheckpoint", "-- start\nCHECKPOINT"},
        {"plain-2.inline-comment", "checkpoint /* now */;\ncheckpoint",
         "CHECKPOINT /* now */;\n\nCHECKPOINT"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(format(c.script), c.expected);
        EXPECT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());
    }
}

TEST_F(FormatDriver, NoFormatZonesAreWrittenAsTheyStood) {
    const std::string zone =
        "-- begin_no_format\n"
        "checkpoint   /* keep */\n"
        "     10;\n"
        "-- end_no_format";
    const std::string out = format("checkpoint;\n" + zone + "\ncheckpoint\n");
    EXPECT_NE(out.find(zone), std::string::npos) << out;
    // What follows the zone is formatted again, one empty line after the end mark.
    EXPECT_NE(out.find("-- end_no_format\n\nCHECKPOINT"), std::string::npos) << out;
    EXPECT_EQ(out.substr(0, 11), "CHECKPOINT;") << out;
    EXPECT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());
}

TEST_F(FormatDriver, EmptyLinesFollowTheOption) {
    struct Case {
        const char* id;
        TEmptyLinesOption mode;
        const char* expected;
    };
    // A statement, a comment followed by empty lines, a statement.
    const char* script = "checkpoint;\n-- note\n\n\n\ncheckpoint\n";
    const Case cases[] = {
        {"empty-1.remove", eloRemove, "CHECKPOINT;\n\n-- note\nCHECKPOINT"},
        {"empty-1.merge", eloMergeIntoOne, "CHECKPOINT;\n\n-- note\n\nCHECKPOINT"},
        {"empty-1.preserve", eloPreserve, "CHECKPOINT;\n\n-- note\n\n\n\nCHECKPOINT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        gFmtOpt->SetEmptyLines(c.mode);
        EXPECT_EQ(format(script), c.expected);
    }
}

TEST_F(FormatDriver, CommentsEndingStatementsGiveTheSameOutputOnASecondRun) {
    // A "--" comment that ends the script or a statement: the first run's output, which a second
    // run must give back unchanged (queries, which lay themselves out).
    const LayoutCase cases[] = {
        {"end-1.last", "select 1; -- done\n", "SELECT 1; -- done"},
        {"end-1.last-no-semicolon", "select 1 -- done\n", "SELECT 1 -- done"},
        {"end-1.last-then-empty-lines", "select 1 -- done\n\n\n", "SELECT 1 -- done\n\n"},
        {"end-2.between", "select 1; -- a\nselect 1; -- b\n",
         "SELECT 1; -- a\n\nSELECT 1; -- b"},
        {"end-2.between-empty-line", "select 1 -- a\n\nselect 1 -- b\n",
         "SELECT 1 -- a\n\nSELECT 1 -- b"},
        {"end-2.between-empty-lines", "select 1; -- a\n\n\n\nselect 1; -- b\n",
         "SELECT 1; -- a\n\nSELECT 1; -- b"},
        // A comment after the last column, where no comma asks for the blank before it.
        {"end-3.last-column", "create table t (id int, -- key\nname varchar(30) -- name\n)\n",
         "CREATE TABLE t\n  (\n     id   INT, -- key\n     name VARCHAR(30) -- name\n  )"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string once = format(c.script);
        EXPECT_EQ(once, c.expected);
        EXPECT_EQ(format(once + "\n"), once);
    }
}

TEST_F(FormatDriver, CompactModeWrapsAtTheLineWidth) {
    gFmtOpt->SetCompactMode(cpmugly);
    gFmtOpt->SetLineWidth(20);
    const std::string out = format("checkpoint;\n-- why\ncheckpoint 10;\nselect a.b.c, -1\nfrom t;\ncheckpoint\n");
    // One text wrapped before the word that would pass column 20; a "--" comment becomes a
    // slash-star comment so the line can go on.
    EXPECT_NE(out.find("/* -- why */"), std::string::npos) << out;
    std::size_t start = 0;
    int lines = 0;
    while (start <= out.size()) {
        const std::size_t end = std::min(out.find('\n', start), out.size());
        EXPECT_LE(end - start, 20u) << out;
        ++lines;
        start = end + 1;
    }
    EXPECT_GT(lines, 1) << out;
    // A statement laid out by the fallback formatter is joined into the text as well; a wrap
    // never splits a.b.c nor a minus from its number.
    EXPECT_NE(out.find("a.b.c"), std::string::npos) << out;
    EXPECT_EQ(out.find("- \n"), std::string::npos) << out;
    EXPECT_LE(std::count(out.begin(), out.end(), '\n'), 4) << out;
    EXPECT_TRUE(keptInOrder(wordsOf(u"checkpoint; checkpoint 10; select a.b.c, -1 from t; checkpoint"),
                            wordsOf(FromUtf8(out))))
        << out;
}

TEST_F(FormatDriver, CompactModeKeepsGoAndLineCommentsEndingTheirLines) {
    // GO in the middle of a line separates nothing, and a "--" comment would swallow the rest
    // of its line: compact mode runs everything else on, but not across these.
    gFmtOpt->SetCompactMode(cpmugly);
    const std::string script =
        "select a from t\nGO\nselect b from u -- note */ x\nselect c from v\ngo\nselect d from w\n";
    const std::string out = format(script);
    // GO takes keyword case like any keyword.
    EXPECT_EQ(out, "SELECT a FROM t\nGO\nSELECT b FROM u -- note */ x\nSELECT c FROM v\nGO\n"
                   "SELECT d FROM w");
    EXPECT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());

    // RTF keeps "--" comments as they are: each one ends its line.
    const std::string rtf = format("select a from t -- one\nselect b from u -- two\nGO\nselect c", ofrtf);
    EXPECT_NE(rtf.find("-- one\n\\line "), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("-- two\n\\line "), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("GO\n\\line "), std::string::npos) << rtf;
}

TEST_F(FormatDriver, RowsetQueriesAreLaidOutOnlyWhenTheirTokensStay) {
    const LayoutCase cases[] = {
        // Doubled quotes stand for one quote while the query is laid out and are doubled again;
        // the EXEC string inside keeps its own doubled quotes whole.
        {"undoubled",
         "SELECT * FROM OPENROWSET('SQLOLEDB', 'Server=(local);Trusted_Connection=yes;', "
         "'SET FMTONLY OFF;SET NOCOUNT ON;exec(''RESTORE headeronly FROM  DISK = "
         "N''''C:\\x.bak'''''')');\n",
         "SELECT *\n"
         "FROM   OPENROWSET('SQLOLEDB',\n"
         "                  'Server=(local);Trusted_Connection=yes;',\n"
         "                  'SET FMTONLY OFF;\n"
         "                   SET NOCOUNT ON;\n"
         "                   EXEC(''RESTORE headeronly FROM DISK = N''''C:\\x.bak'''''')');"},
        {"quote-in-literal",
         "select * from openrowset('P', 'c', 'select a, b from t where z = ''it''''s''')",
         "SELECT *\n"
         "FROM   OPENROWSET('P',\n"
         "                  'c',\n"
         "                  'SELECT a,\n"
         "                          b\n"
         "                   FROM   t\n"
         "                   WHERE  z = ''it''''s''')"},
        // Laid out, the line break inside the inner literal would gain blanks: the query stays
        // exactly as it stood.
        {"line-break-in-inner-literal",
         "select * from openrowset('P', 'c', 'select ''a\nb'' as x from t')",
         "SELECT *\n"
         "FROM   OPENROWSET('P',\n"
         "                  'c',\n"
         "                  'select ''a\nb'' as x from t')"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(format(c.script), c.expected);
        EXPECT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());
    }

    // Rowset queries nested in rowset queries are laid out down to eight levels; deeper ones
    // stay as written.
    auto nested = [](int levels) {
        std::string query = "select a, b from t";
        for (int k = 0; k < levels; ++k) {
            std::string doubled;
            for (char ch : query) doubled += ch == '\'' ? std::string("''") : std::string(1, ch);
            query = "select * from openrowset('P', 'c', '" + doubled + "')";
        }
        return query;
    };
    const std::string shallow = format(nested(3));
    EXPECT_EQ(shallow.find("select a, b from t"), std::string::npos) << shallow;
    EXPECT_TRUE(keptInOrder(wordsOf(FromUtf8(nested(3))), wordsOf(FromUtf8(shallow))));
    const std::string deep = format(nested(10));
    EXPECT_NE(deep.find("select a, b from t"), std::string::npos) << deep;
    EXPECT_EQ(NestedSqlDepth(), 0);
}

TEST_F(FormatDriver, GoKeepsItsCountOnItsLine) {
    // The count after GO (and a comment after it) is part of the batch separator, never a
    // statement of its own, in every layout.
    const char* script = "select 1\nGO 5\nselect 2\ngo 3 -- three\nselect 3\n";
    EXPECT_EQ(format(script), "SELECT 1\n\nGO 5\n\nSELECT 2\n\nGO 3 -- three\n\nSELECT 3");
    EXPECT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());
    const std::string html = format(script, ofhtml);
    EXPECT_NE(html.find("GO</span>&nbsp;<span style=\"color: black; \">5</span>\n<br/>"),
              std::string::npos)
        << html;
    const std::string rtf = format(script, ofrtf);
    EXPECT_NE(rtf.find("GO\\plain\\f0\\fs20  \\plain \\f0\\fs20\\cf2 5\n\\line"),
              std::string::npos)
        << rtf;
    gFmtOpt->SetCompactMode(cpmugly);
    EXPECT_EQ(format(script), "SELECT 1\nGO 5\nSELECT 2\nGO 3 /* -- three */\nSELECT 3");
    // A number on the line after GO is not GO's count.
    gFmtOpt->InitDefaultConfig();
    EXPECT_EQ(format("select 1\nGO\n5\n"), "SELECT 1\n\nGO\n\n5");
    // The fallback formatter keeps the pair too.
    EXPECT_EQ(ToUtf8(layoutUnparsedStatement(u"GO 5 -- again", DbVMssql)), "GO 5 -- again");
    EXPECT_EQ(ToUtf8(layoutUnparsedStatement(u"select x from t\nGO 5\nselect 2", DbVMssql)),
              "SELECT x\r\nFROM   t\r\nGO 5\r\nSELECT 2");
}

TEST_F(FormatDriver, SemicolonBeforeTheFirstStatementStaysWhereItStood) {
    // ";WITH": the ";" ends no statement (there is none before it), but it is still a ";", not
    // a comment: no line of its own, no comment marks in compact mode.
    for (TCompactMode mode : {cpmNone, cpmugly}) {
        SCOPED_TRACE(static_cast<int>(mode));
        gFmtOpt->SetCompactMode(mode);
        const std::string out = format(";WITH c AS (SELECT 1 AS x) SELECT x FROM c");
        EXPECT_EQ(out.rfind(";WITH c", 0), 0u) << out;
        EXPECT_EQ(out.find("/*"), std::string::npos) << out;
        EXPECT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());
        // A batch after GO begins as a script does.
        const std::string batch = format("SELECT 1\nGO\n;WITH c AS (SELECT 1 AS x) SELECT x FROM c");
        EXPECT_NE(batch.find("\n;WITH c"), std::string::npos) << batch;
        EXPECT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());
    }
    // Another word written against a ";" follows the ";" that ends the statement before it:
    // the ";" is written once.
    const std::string out = format("S;LECT a FROM t;");
    EXPECT_EQ(std::count(out.begin(), out.end(), ';'), 2) << out;
}

TEST_F(FormatDriver, RemovedCommentsKeepOracleHints) {
    gFmtOpt->Setremove_comment(true);
    parser_ = std::make_unique<TQuorinParser>(DbVMssql);
    parser_->SetSqlText(linesOf("checkpoint /*+ hint */ /* gone */;\n-- gone too\ncheckpoint"));
    // A statement class marks a hint; here the event before writing does it.
    parser_->SetBeforeBeforeGenerateFormattedSQL([this](TKxComponent*) {
        TSourceTokenList* list = parser_->GetSourceTokenList();
        for (int i = 0; i < list->Count(); ++i)
            if (list->GetItem(i)->AsText == u"/*+ hint */")
                list->GetItem(i)->DBObjType = ttObjOracleHint;
    });
    EXPECT_EQ(parser_->ppv4(ofSql), 0) << ToUtf8(parser_->GetErrorMessages());
    const std::string out = ToUtf8(parser_->GetFormattedSqlText().Text());
    EXPECT_NE(out.find("/*+ hint */"), std::string::npos) << out;
    EXPECT_EQ(out.find("gone"), std::string::npos) << out;
    EXPECT_EQ(out.find("CHECKPOINT", 1), out.rfind("CHECKPOINT")) << out;
}

TEST_F(FormatDriver, TheOutputCheckFindsDifferences) {
    // An inline comment is compared too: no difference.
    format("checkpoint /* a   comment */ 10");
    EXPECT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());
    EXPECT_FALSE(parser_->GetPPDifferenceTextError());

    // A token the writer adds on the way shows up as a difference, once.
    parser_ = std::make_unique<TQuorinParser>(DbVMssql);
    parser_->SetSqlText(linesOf("checkpoint\n10;"));
    parser_->SetBeforeBeforeGenerateFormattedSQL([this](TKxComponent*) {
        TSourceTokenList* list = parser_->GetSourceTokenList();
        for (int i = 0; i < list->Count(); ++i) {
            TSourceToken* t = list->GetItem(i);
            if (t->TokenType == ttReturn) {
                // A line break written as it stands, holding a word.
                t->NoFormat = true;
                t->AsText = u"\r\nextra\r\n";
                break;
            }
        }
    });
    EXPECT_EQ(parser_->ppv4(ofSql), 1);
    EXPECT_TRUE(parser_->GetPPDifferenceTextError());
    EXPECT_EQ(ToUtf8(parser_->GetErrorMessages()), "pretty print error(pp check error:(2,1)10)");

    // The kinds of the tokens and the statement starts are compared too: a GO pulled into the
    // line before reads back as a name, and the statements no longer start where they did. The
    // texts alone are the same.
    struct Case {
        const char* id;
        const char* written;
        const char* difference;  ///< nullptr: none
    };
    // The case's text checked as the output of the last run.
    const auto checkWritten = [&](const auto& c) {
        parser_->SetFormattedSqlText(linesOf(c.written));
        WideString msg;
        EXPECT_EQ(parser_->ValidatePPText(msg), c.difference == nullptr ? 0 : -1) << ToUtf8(msg);
        if (c.difference != nullptr) {
            EXPECT_EQ(ToUtf8(msg), c.difference);
        }
    };
    const Case outputs[] = {
        {"check-2.same", "SELECT a FROM t\nGO\nSELECT b FROM u", nullptr},
        {"check-2.go-in-a-line", "SELECT a FROM t GO\nSELECT b FROM u", "(2,1)GO"},
        {"check-2.go-starts-its-line", "SELECT a FROM t\nGO SELECT b\nFROM u", nullptr},
    };
    format("select a from t\nGO\nselect b\nfrom u");
    ASSERT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());
    for (const Case& c : outputs) {
        SCOPED_TRACE(c.id);
        checkWritten(c);
    }

    // Where the split reads the lines, the same tokens on other lines are a difference: the
    // count of a GO moved off its line, a ";WITH" after GO taken apart.
    const struct {
        const char* id;
        const char* script;
        const char* written;
        const char* difference;  ///< nullptr: none
    } lines[] = {
        {"lines.go-count", "select a from t\nGO 2\nselect b from u",
         "SELECT a FROM t\nGO 2\nSELECT b FROM u", nullptr},
        {"lines.go-count-moved", "select a from t\nGO 2\nselect b from u",
         "SELECT a FROM t\nGO\n2\nSELECT b FROM u", "(2,4)2"},
        {"lines.with-after-go", "select a from t\nGO\n;WITH c AS (select 1 AS x) select x from c",
         "SELECT a FROM t\nGO\n;WITH c AS (SELECT 1 AS x)\nSELECT x FROM c", nullptr},
        {"lines.with-taken-apart",
         "select a from t\nGO\n;WITH c AS (select 1 AS x) select x from c",
         "SELECT a FROM t\nGO\n;\nWITH c AS (SELECT 1 AS x) SELECT x FROM c", "(3,1);"},
        {"lines.call-begins-line", "select 1;\nsp_who", "SELECT 1;\n  sp_who", nullptr},
        // Inside a statement an sp_ word is a name wherever its line is: no call, no new start.
        {"lines.name-in-a-line", "select 1\nsp_who", "SELECT 1 sp_who", nullptr},
    };
    for (const auto& c : lines) {
        SCOPED_TRACE(c.id);
        format(c.script);
        ASSERT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());
        checkWritten(c);
    }

    // Literals, quoted names and comments are compared byte for byte, the other tokens with their
    // letter case folded. The later lines of a comment over several lines move with it, and the
    // blanks at a line end go: no difference.
    const Case exact[] = {
        {"check-3.same", "SELECT [Name], 'x  y' -- Why\nFROM t /* a\n   b */ /* c  d */", nullptr},
        {"check-3.keyword-case", "select [Name], 'x  y' -- Why\nfrom T /* a\n   b */ /* c  d */",
         nullptr},
        {"check-3.comment-moved",
         "SELECT [Name], 'x  y' -- Why   \nFROM t\n     /* a\n b */ /* c  d */", nullptr},
        {"check-3.literal-case", "SELECT [Name], 'X  y' -- Why\nFROM t /* a\n   b */ /* c  d */",
         "(1,16)'x  y'"},
        {"check-3.literal-blanks", "SELECT [Name], 'x y' -- Why\nFROM t /* a\n   b */ /* c  d */",
         "(1,16)'x  y'"},
        {"check-3.name-case", "SELECT [NAME], 'x  y' -- Why\nFROM t /* a\n   b */ /* c  d */",
         "(1,8)[Name]"},
        {"check-3.comment-case", "SELECT [Name], 'x  y' -- why\nFROM t /* a\n   b */ /* c  d */",
         "(1,23)-- Why"},
        {"check-3.comment-blanks", "SELECT [Name], 'x  y' -- Why\nFROM t /* a\n   b */ /* c d */",
         "(3,9)/* c  d */"},
    };
    format("select [Name], 'x  y' -- Why\nfrom t /* a\n   b */ /* c  d */");
    ASSERT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());
    for (const Case& c : exact) {
        SCOPED_TRACE(c.id);
        checkWritten(c);
    }

    // Compact mode's own writing of a "--" comment as a slash-star comment is no difference.
    gFmtOpt->SetCompactMode(cpmugly);
    EXPECT_EQ(format("select a -- why\nfrom t"), "SELECT a /* -- why */ FROM t");
    EXPECT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());
    gFmtOpt->SetCompactMode(cpmNone);

    // A layout step that changes the SQL itself is checked through its rewrite: a ";" added
    // is a token of its own, a bracketed name is compared as written, a parenthesis taken away
    // is not looked for. A label is never put in brackets.
    gFmtOpt->SetaddMissingSemicolon(true);
    EXPECT_EQ(format("checkpoint\ncheckpoint"), "CHECKPOINT;\n\nCHECKPOINT;");
    EXPECT_TRUE(parser_->sqlMaybeChangedAfterPP());
    EXPECT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());
    gFmtOpt->SetaddMissingSemicolon(false);
    gFmtOpt->Setexpr_remove_redundant_brackets(true);
    EXPECT_EQ(format("select a from t where ((b = 1))"), "SELECT a\nFROM   t\nWHERE  ( b = 1 )");
    EXPECT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());
    gFmtOpt->Setexpr_remove_redundant_brackets(false);
    gFmtOpt->SetencloseIdentifierWithBrackets(true);
    EXPECT_EQ(format("select a from t\nlbl:\nselect b from u"),
              "SELECT [a]\nFROM   [t]\n\nlbl:\n\nSELECT [b]\nFROM   [u]");
    EXPECT_TRUE(parser_->sqlMaybeChangedAfterPP());
    EXPECT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());
    const Case bracketed[] = {
        {"rewrite-1.same", "SELECT [a] FROM [t]\nlbl:\nSELECT [b] FROM [u]", nullptr},
        {"rewrite-1.not-bracketed", "SELECT [a] FROM t\nlbl:\nSELECT [b] FROM [u]", "(1,15)[t]"},
        {"rewrite-1.bracket-case", "SELECT [A] FROM [t]\nlbl:\nSELECT [b] FROM [u]", "(1,8)[a]"},
        {"rewrite-1.label-bracketed", "SELECT [a] FROM [t]\n[lbl]:\nSELECT [b] FROM [u]",
         "(2,1)lbl:"},
    };
    for (const Case& c : bracketed) {
        SCOPED_TRACE(c.id);
        checkWritten(c);
    }
    gFmtOpt->SetencloseIdentifierWithBrackets(false);

    // A change of a token that no option asked for is a difference even when the output holds
    // the token as the run left it: a quoted name or a literal re-cased, a name put in brackets
    // with the option off, a ";" added in a dialect where the option adds none.
    const struct {
        const char* id;
        TDbVendor vendor;
        const char* script;
        const char* from;  ///< the token's text
        const char16_t* to;  ///< what the run makes of it
        const char* difference;  ///< nullptr: none
    } changed[] = {
        {"rewrite-2.keyword-case", DbVMssql, "select [Name] from t", "from", u"FrOm", nullptr},
        {"rewrite-2.quoted-recased", DbVMssql, "select [Name] from t", "[Name]", u"[NAME]",
         "(1,8)[NAME]"},
        {"rewrite-2.oracle-quoted-recased", DbVOracle, "select \"b2\" from t;", "\"b2\"",
         u"\"B2\"", "(1,8)\"B2\""},
        {"rewrite-2.literal-recased", DbVMssql, "select 'x' from t", "'x'", u"'X'", "(1,8)'X'"},
        {"rewrite-2.brackets-unasked", DbVMssql, "select a from t", "a", u"[a]", "(1,8)[a]"},
        {"rewrite-2.oracle-brackets", DbVOracle, "select a from t;", "a", u"[a]", "(1,8)[a]"},
        {"rewrite-2.other-name", DbVMssql, "select a from t", "a", u"b", "(1,8)b"},
        {"rewrite-2.semicolon-unasked", DbVMssql, "select a from t", "t", u"t;", "(1,15)t;"},
    };
    for (const auto& c : changed) {
        SCOPED_TRACE(c.id);
        parser_ = std::make_unique<TQuorinParser>(c.vendor);
        parser_->SetSqlText(linesOf(c.script));
        parser_->SetBeforeBeforeGenerateFormattedSQL([&](TKxComponent*) {
            TSourceTokenList* list = parser_->GetSourceTokenList();
            for (int i = 0; i < list->Count(); ++i)
                if (ToUtf8(list->GetItem(i)->AsText) == c.from) list->GetItem(i)->AsText = c.to;
        });
        parser_->ppv4(ofSql);
        EXPECT_EQ(parser_->GetPPDifferenceTextError(), c.difference != nullptr)
            << ToUtf8(parser_->GetErrorMessages());
        if (c.difference != nullptr) {
            EXPECT_NE(ToUtf8(parser_->GetErrorMessages()).find(c.difference), std::string::npos)
                << ToUtf8(parser_->GetErrorMessages());
        }
    }
}

// A comment on the line where a statement inside a block ends carries the line breaks between
// the statements: an empty line of the source after it changes nothing (else the empty line
// the first run writes there is taken away by the second).
TEST_F(FormatDriver, ACommentAfterANestedStatementKeepsTheStatementsApart) {
    const struct {
        const char* id;
        TDbVendor vendor;
        const char* script;
    } cases[] = {
        {"nested-1.package", DbVOracle,
         "create or replace package body p as\n  cursor c is select 1 from t for update of a; -- c\n"
         "%s  procedure a is begin null; end a;\nend p;\n/\n"},
        {"nested-2.scope", DbVMdx,
         "SCOPE([Measures].[Cost]); // spread\n%s  SCOPE([Date].[Month].Members);\n"
         "    THIS = [Measures].[Cost] / 3;\n  END SCOPE;\nEND SCOPE;\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::string joined = c.script;
        const std::size_t at = joined.find("%s");
        std::string apart = joined;
        joined.erase(at, 2);
        apart.replace(at, 2, "\n");
        const std::string first = format(joined, ofSql, c.vendor);
        EXPECT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());
        EXPECT_EQ(format(apart, ofSql, c.vendor), first);
        EXPECT_EQ(format(first, ofSql, c.vendor), first);
    }
}

// No false alarm: a statement whose split depends on its line breaks (laid out on one line it
// is read as another statement), words the script's lexer takes as keywords or as names, and
// comparisons written against the next operand.
TEST_F(FormatDriver, TheOutputCheckRaisesNoFalseAlarm) {
    const char* scripts[] = {
        "ALTER EVENT SESSION s\nON SERVER\nSTATE = start;\nGO\n",
        "SELECT a FROM t WHERE b>=@x;\nGO\n",
        "SELECT a FROM t WHERE b<>@x AND c<=-1 AND d>=.5 AND e>=$5 AND f!=@y;\n",
        "IF @a>=@b PRINT 1\nGO\n",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        format(script);
        EXPECT_FALSE(parser_->GetPPDifferenceTextError()) << ToUtf8(parser_->GetErrorMessages());
    }

    struct Lists {
        const char* id;
        const char* keywords;
        const char* nonkeywords;
    };
    const Lists lists[] = {
        {"lists-1.keyword", "foo", ""},
        {"lists-1.nonkeyword", "", "select,from"},
    };
    for (const Lists& c : lists) {
        SCOPED_TRACE(c.id);
        parser_ = std::make_unique<TQuorinParser>(DbVMssql);
        parser_->Setcustomized_keywords(FromUtf8(c.keywords));
        parser_->Setcustomized_nonkeywords(FromUtf8(c.nonkeywords));
        parser_->SetSqlText(linesOf("select foo from t"));
        EXPECT_EQ(parser_->ppv4(ofSql), 0) << ToUtf8(parser_->GetErrorMessages());
        EXPECT_FALSE(parser_->GetPPDifferenceTextError());
    }
}

// A caller that wants only the text lets the input's tokens go before the output is read back;
// the check finds the same differences, and the run's output is the same.
TEST_F(FormatDriver, TheOutputCheckWorksWithoutTheInputTokens) {
    const std::string script = "select a from t\nGO\nselect b -- why\nfrom u where c = 'x'";
    const std::string kept = format(script);
    ASSERT_EQ(result_, 0) << ToUtf8(parser_->GetErrorMessages());

    parser_ = std::make_unique<TQuorinParser>(DbVMssql);
    parser_->ReleaseTokensBeforeCheck = true;
    parser_->SetSqlText(linesOf(script));
    EXPECT_EQ(parser_->ppv4(ofSql), 0) << ToUtf8(parser_->GetErrorMessages());
    std::string out;
    const TWideStringList& lines = parser_->GetFormattedSqlText();
    for (int i = 0; i < lines.Count(); ++i) out += (i > 0 ? "\n" : "") + ToUtf8(lines[i]);
    EXPECT_EQ(out, kept);
    EXPECT_EQ(parser_->GetSourceTokenList()->Count(), 0);

    // A word the writer adds is still found, at the input token it stands before.
    parser_ = std::make_unique<TQuorinParser>(DbVMssql);
    parser_->ReleaseTokensBeforeCheck = true;
    parser_->SetSqlText(linesOf("checkpoint\n10;"));
    parser_->SetBeforeBeforeGenerateFormattedSQL([this](TKxComponent*) {
        TSourceTokenList* list = parser_->GetSourceTokenList();
        for (int i = 0; i < list->Count(); ++i) {
            if (list->GetItem(i)->TokenType == ttReturn) {
                list->GetItem(i)->NoFormat = true;
                list->GetItem(i)->AsText = u"\r\nextra\r\n";
                break;
            }
        }
    });
    EXPECT_EQ(parser_->ppv4(ofSql), 1);
    EXPECT_EQ(ToUtf8(parser_->GetErrorMessages()), "pretty print error(pp check error:(2,1)10)");
}

// The user's customized keyword and non-keyword lists change how words read; the output is
// read back with the same lists, so a word they turn into a keyword is no difference, also in a
// statement the fallback formatter lays out.
TEST_F(FormatDriver, TheOutputCheckReadsWithTheCustomizedLists) {
    const struct {
        const char* id;
        const char* keywords;
        const char* nonkeywords;
        const char* script;
        const char* expected;
    } cases[] = {
        {"custom.keyword", "foo", "", "select foo from t", "SELECT FOO\nFROM   t"},
        {"custom.nonkeyword", "", "first", "select first from t", "SELECT first\nFROM   t"},
        {"custom.fallback", "foo", "", "checkpoint foo", "CHECKPOINT FOO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        parser_ = std::make_unique<TQuorinParser>(DbVMssql);
        parser_->Setcustomized_keywords(FromUtf8(c.keywords));
        parser_->Setcustomized_nonkeywords(FromUtf8(c.nonkeywords));
        parser_->SetSqlText(linesOf(c.script));
        EXPECT_EQ(parser_->ppv4(ofSql), 0) << ToUtf8(parser_->GetErrorMessages());
        EXPECT_FALSE(parser_->GetPPDifferenceTextError());
        std::string out;
        const TWideStringList& lines = parser_->GetFormattedSqlText();
        for (int i = 0; i < lines.Count(); ++i) out += (i > 0 ? "\n" : "") + ToUtf8(lines[i]);
        EXPECT_EQ(out, c.expected);
    }
}

// The split may take the tokens just read instead of reading the text again, but only once and
// only for the text they were read from.
TEST_F(FormatDriver, TheSplitReusesTheTokensJustRead) {
    parser_ = std::make_unique<TQuorinParser>(DbVMssql);
    parser_->SetSqlText(linesOf("select a from t"));
    ASSERT_EQ(parser_->SQLTextToTokenList(), 0);
    // A mark on a token read: a second reading would make the token afresh, without it.
    parser_->GetSourceTokenList()->GetItem(0)->SetTag(42);
    parser_->ReuseTokenListOnce();
    ASSERT_EQ(parser_->GetRawSqlStatements(), 0);
    EXPECT_EQ(parser_->GetSourceTokenList()->GetItem(0)->GetTag(), 42);
    EXPECT_EQ(parser_->GetSqlStatements().Count(), 1);

    // New text drops the promise: the split reads it.
    parser_->ReuseTokenListOnce();
    parser_->SetSqlText(linesOf("update t set a = 1"));
    ASSERT_EQ(parser_->GetRawSqlStatements(), 0);
    EXPECT_EQ(ToUtf8(parser_->GetSourceTokenList()->GetItem(0)->AsText), "update");
}

TEST_F(FormatDriver, LineNumbersCountTheOutputLines) {
    std::string script;
    for (int i = 0; i < 6; ++i) script += "checkpoint\n";  // 6 statements: 11 lines and 1 more
    gFmtOpt->Setlinenumber_enabled(true);
    gFmtOpt->Setlinenumber_leftmargin(0);
    gFmtOpt->Setlinenumber_rightmargin(0);
    struct Case {
        const char* id;
        bool zeroBased;
        const char* first;
        const char* last;
    };
    const Case cases[] = {{"lines-1.one-based", false, "01", "12"},
                          {"lines-1.zero-based", true, "00", "11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        gFmtOpt->Setlinenumber_0_based(c.zeroBased);
        format(script + "\n-- end");
        const TWideStringList& lines = parser_->GetFormattedSqlText();
        ASSERT_EQ(lines.Count(), 12);
        EXPECT_EQ(ToUtf8(lines[0]), std::string(c.first) + "CHECKPOINT");
        EXPECT_EQ(ToUtf8(lines[11]).substr(0, 2), c.last);
    }
    // Host-language code is never numbered.
    format("checkpoint", ofCsharp);
    EXPECT_EQ(parser_->GetFormattedSqlText()[0].substr(0, 2), u"St");
}

TEST_F(FormatDriver, WholeScriptsKeepEveryTokenInEveryFormat) {
    // Statements that do not parse go through the fallback formatter; the output check reads
    // the result back and must find every token of the input.
    const char* files[] = {"sample/sample.sql", "fallback/mssql/batch.sql",
                           "fallback/mssql/select_join.sql"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        TWideStringList script;
        script.LoadFromFile(std::string(ZANT_TEST_DATA) + "/" + file);
        for (TOutputFmt fmt : {ofSql, oftxtmodifycase}) {
            SCOPED_TRACE(static_cast<int>(fmt));
            parser_ = std::make_unique<TQuorinParser>(DbVMssql);
            parser_->SetSqlText(script);
            EXPECT_GE(parser_->ppv4(fmt), 0);
            EXPECT_FALSE(parser_->GetPPDifferenceTextError()) << ToUtf8(parser_->GetErrorMessages());
            const WideString out = parser_->GetFormattedSqlText().Text();
            EXPECT_EQ(wordsOf(script.Text()), wordsOf(out)) << ToUtf8(out);
            // Formatted SQL is laid out (no grammar binds these statements yet); the
            // case-only text keeps the layout.
            if (fmt == ofSql)
                EXPECT_NE(out, script.Text());
            else
                EXPECT_EQ(out.size(), script.Text().size()) << ToUtf8(out);
        }
    }
}

TEST_F(FormatDriver, TheOutputFileIsSavedOrLeftUntouched) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zant-format-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path target = folder / "out.sql";

    // A run saves its output when a file is named.
    parser_ = std::make_unique<TQuorinParser>(DbVMssql);
    parser_->SetSqlText(linesOf("checkpoint"));
    parser_->SetFormattedSqlfilename(FromUtf8(target.string()));
    EXPECT_EQ(parser_->ppv4(ofSql), 0);
    TWideStringList saved;
    saved.LoadFromFile(target);
    EXPECT_EQ(ToUtf8(saved.Text()), "CHECKPOINT\r\n");

    // With the flag, a warning line and an empty line go first.
    EXPECT_EQ(parser_->Writepptexttofile(true), 0);
    saved.LoadFromFile(target);
    ASSERT_EQ(saved.Count(), 3);
    EXPECT_EQ(ToUtf8(saved[0]), "/* Formatted sql is not the same as original */");
    EXPECT_EQ(ToUtf8(saved[2]), "CHECKPOINT");

    // A save that cannot be done fails, keeps the text and touches nothing.
    const std::filesystem::path folderTarget = folder / "a-folder";
    std::filesystem::create_directories(folderTarget);
    parser_->SetFormattedSqlfilename(FromUtf8(folderTarget.string()));
    parser_->SetFormattedSqlText(linesOf("kept"));
    EXPECT_EQ(parser_->Writepptexttofile(false), 1);
    EXPECT_EQ(ToUtf8(parser_->GetFormattedSqlText().Text()), "kept\r\n");
    EXPECT_TRUE(std::filesystem::is_directory(folderTarget));
    EXPECT_TRUE(std::filesystem::is_empty(folderTarget));
    // Inside a run the failed save is an error of the run.
    parser_->SetSqlText(linesOf("checkpoint"));
    EXPECT_EQ(parser_->ppv4(ofSql), 1);
    EXPECT_NE(ToUtf8(parser_->GetErrorMessages()).find("not saved"), std::string::npos)
        << ToUtf8(parser_->GetErrorMessages());
    EXPECT_EQ(ToUtf8(parser_->GetFormattedSqlText().Text()), "CHECKPOINT\r\n");

    // Without a name nothing is saved.
    parser_->SetFormattedSqlfilename(u"");
    EXPECT_EQ(parser_->Writepptexttofile(false), 0);
    std::filesystem::remove_all(folder);
}

TEST_F(FormatDriver, SetStatementsFollowEachOtherWithoutEmptyLines) {
    // SET after SET and DECLARE after DECLARE follow on the next line; other pairs keep the
    // blank line between statements. DECLARE is laid out by its class: its types take the
    // data-type case.
    const char* script = "set @a = 1\n\nset @b = 2\n\ndeclare @c int\n\ndeclare @d int\n\ncheckpoint";
    const LayoutCase cases[] = {
        {"set-1.on", script,
         "SET @a = 1\nSET @b = 2\n\nDECLARE @c INT\nDECLARE @d INT\n\nCHECKPOINT"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(format(c.script), c.expected);
    }
    // Empty lines kept as they stood still leave none between the SETs: a token already ended
    // by one line break keeps it.
    gFmtOpt->SetEmptyLines(eloPreserve);
    EXPECT_EQ(format("set @a = 1\n\n\nset @b = 2\n\n\ncheckpoint"),
              "SET @a = 1\nSET @b = 2\n\n\nCHECKPOINT");
    gFmtOpt->SetEmptyLines(eloRemove);
    gFmtOpt->SetNoEmptyLinesBetweenMultiSetStmts(false);
    EXPECT_EQ(format(script),
              "SET @a = 1\n\nSET @b = 2\n\nDECLARE @c INT\n\nDECLARE @d INT\n\nCHECKPOINT");
}

TEST_F(FormatDriver, LongCommentsKeepTheirShape) {
    // A comment on lines of its own loses the indentation of its first line; its other lines
    // keep their place relative to it.
    EXPECT_EQ(format("checkpoint\n        /* one\n          two */\n10;"),
              "CHECKPOINT\n/* one\n  two */\n10;");
    // Formats that keep the layout write it as it stood.
    EXPECT_EQ(format("checkpoint\n        /* one\n          two */\n10;", oftxtmodifycase),
              "CHECKPOINT\n        /* one\n          two */\n10;");
}

TEST_F(FormatDriver, AStatementWhoseLayoutOutgrowsTheScriptComesOutWhole) {
    // Deeper than the grammar's stack: the fallback formatter lays the blocks out, each level
    // two blanks further in up to a hundred levels. The first statement's output is many times
    // the script's size, more than the room kept for the output; the statement after it follows
    // it as usual.
    constexpr int kDepth = 1000;
    std::string script;
    for (int i = 0; i < kDepth; ++i) script += "BEGIN\n";
    for (int i = 0; i < kDepth; ++i) script += "END\n";
    script += "checkpoint";
    std::string expected;
    const auto line = [&](int level, const char* word) {
        expected.append(2 * static_cast<std::size_t>(std::min(level, 100)), ' ');
        expected.append(word).append("\n");
    };
    for (int i = 0; i < kDepth; ++i) line(i, "BEGIN");
    for (int i = kDepth - 1; i >= 0; --i) line(i, "END");
    expected += "\nCHECKPOINT";
    ASSERT_GT(expected.size(), 2 * script.size());
    EXPECT_EQ(format(script), expected);
    const std::string errors = ToUtf8(parser_->GetErrorMessages());
    EXPECT_NE(errors.find("stack overflow"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("pp check error"), std::string::npos) << errors;
}

// ---------------------------------------------------------------------------------------------
// The older road: the same passes and writer frame over the live statements of a parse run.

namespace {

/// Every case starts from the built-in options and leaves them so.
class LiveStatementRoad : public ::testing::Test {
protected:
    void SetUp() override { gFmtOpt->InitDefaultConfig(); }
    void TearDown() override { gFmtOpt->InitDefaultConfig(); }

    /// Parses the script and lays out its live statements in `fmt`.
    void layout(const std::string& script, TOutputFmt fmt = ofSql) {
        parser_ = std::make_unique<TQuorinParser>(DbVMssql);
        parser_->SetSqlText(linesOf(script));
        ASSERT_GE(parser_->Parse(), 0);
        parser_->p3_doppv3(fmt);
    }

    /// The script laid out and written by the older writer; the output's lines joined by "\n".
    std::string write(const std::string& script, TOutputFmt fmt = ofSql) {
        layout(script, fmt);
        parser_->p3_outputformatsql(fmt);
        std::string out;
        const TWideStringList& lines = parser_->GetFormattedSqlText();
        for (int i = 0; i < lines.Count(); ++i) out += (i > 0 ? "\n" : "") + ToUtf8(lines[i]);
        return out;
    }

    /// The first token of the script with this text (case as written).
    TSourceToken* token(const std::string& text, int occurrence = 0) {
        const TSourceTokenList* list = parser_->GetSourceTokenList();
        for (int i = 0; list != nullptr && i < list->Count(); ++i)
            if (ToUtf8(list->GetItem(i)->AsText) == text && occurrence-- == 0) return list->GetItem(i);
        ADD_FAILURE() << "no token " << text;
        return nullptr;
    }

    std::unique_ptr<TQuorinParser> parser_;
};

}  // namespace

TEST_F(LiveStatementRoad, StatementsWithoutGrammarAreWrittenAsTheDriverWritesThem) {
    const LayoutCase cases[] = {
        {"live-1.two", "checkpoint;\ncheckpoint\n", "CHECKPOINT;\n\nCHECKPOINT"},
        {"live-1.one-line", "checkpoint; checkpoint", "CHECKPOINT;\n\nCHECKPOINT"},
        {"live-1.blank-lines", "checkpoint;\n\n\n\ncheckpoint\n\n\n", "CHECKPOINT;\n\nCHECKPOINT"},
        {"live-1.inner-break", "checkpoint\n   10;", "CHECKPOINT 10;"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(write(c.script), c.expected);
        EXPECT_EQ(parser_->GetErrorCount(), 0) << ToUtf8(parser_->GetErrorMessages());
        // The statements stay alive: this road works on them, not on records.
        const TKxStatementList& statements = parser_->GetSqlStatements();
        for (int i = 0; i < statements.Count(); ++i) EXPECT_NE(statements.GetStatement(i), nullptr);
    }
}

TEST_F(LiveStatementRoad, SetAndDeclareRunsAreKnownByTheirClass) {
    // Each statement ends at its semicolon; SET after SET and DECLARE after DECLARE follow on
    // the next line, a SET before a DECLARE keeps its empty line.
    const char* script = "set @a = 1;\n\nset @b = 2;\n\ndeclare @c int;\n\ndeclare @d int;\n\ncheckpoint";
    struct Case {
        const char* id;
        bool option;
        int afterFirstSet, afterSecondSet, afterFirstDeclare;
    };
    const Case cases[] = {
        {"live-2.on", true, 1, 2, 1},
        {"live-2.off", false, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        gFmtOpt->SetNoEmptyLinesBetweenMultiSetStmts(c.option);
        parser_ = std::make_unique<TQuorinParser>(DbVMssql);
        parser_->SetSqlText(linesOf(script));
        ASSERT_GE(parser_->Parse(), 0);
        const TKxStatementList& statements = parser_->GetSqlStatements();
        ASSERT_EQ(statements.Count(), 5);
        // Whatever the layout gave them, the passes decide.
        for (int i = 0; i < 4; ++i)
            if (TSourceToken* end = statements.GetStatement(i)->GetEndToken(); end != nullptr)
                end->setpp_linebreakafter(2);
        parser_->p3_removeEmptyLineBetweenSQL();
        EXPECT_EQ(token(";", 0)->pp_linebreakafter(), c.afterFirstSet);
        EXPECT_EQ(token(";", 1)->pp_linebreakafter(), c.afterSecondSet);
        EXPECT_EQ(token(";", 2)->pp_linebreakafter(), c.afterFirstDeclare);
    }
}

TEST_F(LiveStatementRoad, EveryStatementStartsALineAndTheLastEndsIt) {
    struct Case {
        const char* id;
        TOutputFmt fmt;
        int afterFirst;  // line breaks after the first statement's end
    };
    const Case cases[] = {
        {"live-3.sql", ofSql, 2},
        // Host-language pieces are joined by the writer: no statement ends with a line break.
        {"live-3.csharp", ofCsharp, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        layout("checkpoint; checkpoint  \n", c.fmt);
        TSourceToken* second = token("checkpoint", 1);
        EXPECT_EQ(second->pp_linebreakbefore(), c.afterFirst > 0 ? 0 : 1);
        EXPECT_EQ(token(";")->pp_linebreakafter(), c.afterFirst);
        EXPECT_EQ(second->pp_linebreakafter(), 0);
        EXPECT_EQ(second->pp_spaceafter(), 0);
        EXPECT_EQ(token("checkpoint", 0)->pp_linebreakbefore(), 0);
    }
}

TEST_F(LiveStatementRoad, TheWriterFrameChecksNumbersAndWraps) {
    // Line numbers.
    gFmtOpt->Setlinenumber_enabled(true);
    gFmtOpt->Setlinenumber_leftmargin(0);
    gFmtOpt->Setlinenumber_rightmargin(0);
    EXPECT_EQ(write("checkpoint;checkpoint"), "1CHECKPOINT;\n2\n3CHECKPOINT");
    gFmtOpt->Setlinenumber_enabled(false);

    // The HTML outer element.
    const std::string html = write("checkpoint", ofhtml);
    EXPECT_EQ(html.rfind("<div><span style=", 0), 0u) << html;
    EXPECT_NE(html.find("</span></div>"), std::string::npos) << html;

    // Host-language pieces are code, kept apart by an empty line, in the source's case.
    const std::string code = write("checkpoint;\ncheckpoint", ofCsharp);
    EXPECT_NE(code.find("varname1 +\"checkpoint;\";\n\n"), std::string::npos) << code;
    EXPECT_EQ(code.find("CHECKPOINT"), std::string::npos) << code;

    // A script without statements is written as it stands.
    EXPECT_EQ(write("-- only a note\n"), "-- only a note");
}

TEST_F(LiveStatementRoad, TheOutputCheckComparesWithTheInput) {
    struct Case {
        const char* id;
        bool sqlChanged;
        int errors;
    };
    // A token that reads back as two after the layout makes the output differ from the input,
    // also when a layout step changed the SQL: the check accepts only the rewrites the options
    // ask for.
    const Case cases[] = {
        {"live-4.differs", false, 1},
        {"live-4.changed", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        layout("checkpoint;\ncheckpoint");
        token("checkpoint", 1)->AsText = u"x -- y";
        gFmtOpt->SetsqlChanged(c.sqlChanged);
        parser_->p3_outputformatsql(ofSql);
        ASSERT_EQ(parser_->GetErrorCount(), c.errors);
        if (c.errors > 0) {
            const std::string msg = ToUtf8(parser_->GetErrorMessages());
            EXPECT_NE(msg.find("pp check error:(2,1)"), std::string::npos) << msg;
            EXPECT_TRUE(parser_->GetPPDifferenceTextError());
        }
        // Each run writes afresh: nothing of the last output stays.
        EXPECT_EQ(parser_->GetFormattedSqlText().Count(), 3);
    }
}
