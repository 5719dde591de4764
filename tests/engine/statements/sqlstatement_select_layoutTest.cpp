// The SELECT statement laid out by its own rules: token attributes set by its layout steps, the
// golden scripts under data/golden/mssql/select formatted end to end, and every query of the
// SQL Server corpus bound and walked without losing a token.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxbasevisitor.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "engine/statements/goldenfolder.h"
#include "engine/statements/parsedquery.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing;

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string withLf(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

/// The first token of the statement whose text is `word` (ignoring case); nullptr when none.
TSourceToken* tokenOf(TCustomSqlStatement* s, const char16_t* word, int nth = 0) {
    for (int i = 0; i < s->SourceTokenList->Count(); ++i) {
        TSourceToken* t = s->SourceTokenList->GetItem(i);
        if (MySameText(t->AsText, word) && nth-- == 0) return t;
    }
    return nullptr;
}

/// The script formatted by a facade with the current options; LF line ends, no final line end.
std::string formatted(const std::string& sql) {
    TQuorinParser p(DbVMssql);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    EXPECT_EQ(p.ppv4(ofSql), 0) << ToUtf8(p.GetErrorMessages());
    std::string out = withLf(ToUtf8(p.GetFormattedSqlText().Text()));
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

}  // namespace

// Clauses that once got no line break or the wrong column.
TEST(SelectLayout, TrailingClausesPrefixAndRows) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    struct Case {
        const char* id;
        const char* sql;
        const char* expected;
    };
    const Case cases[] = {
        {"into", "select a, b into #t from t where a = 1",
         "SELECT a,\n       b\nINTO   #t\nFROM   t\nWHERE  a = 1"},
        {"for-xml", "select a from t for xml path('r'), root('x')",
         "SELECT a\nFROM   t\nFOR XML PATH('r'), ROOT('x')"},
        {"for-json", "select a from t for json auto", "SELECT a\nFROM   t\nFOR JSON AUTO"},
        {"for-browse", "select a from t for browse", "SELECT a\nFROM   t\nFOR BROWSE"},
        {"for-update", "select a from t for update of a", "SELECT a\nFROM   t\nFOR UPDATE OF a"},
        {"for-after-set", "select a from t union select b from u for xml auto",
         "SELECT a\nFROM   t\nUNION\nSELECT b\nFROM   u\nFOR    XML AUTO"},
        {"with-before-set", "with c as (select a from t) select * from c union select * from d",
         "WITH c\n     AS (SELECT a\n         FROM   t)\nSELECT *\nFROM   c\nUNION\nSELECT *\n"
         "FROM   d"},
        {"comment-after-comma", "select c.CustomerID, -- the key\n c.City, /* c */ c.Zip from c",
         "SELECT c.CustomerID, -- the key\n       c.City, /* c */\n       c.Zip\nFROM   c"},
        {"values-rows", "select * from (values (1, 2), (3, 4)) v(a, b)",
         "SELECT *\nFROM   (VALUES (1,\n                2),\n               (3,\n                4)) "
         "v(a, b)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(formatted(c.sql), c.expected);
    }
}

// Under a small LineWidth an AND chain lays out each link the same way whatever the length of
// the chain (chains of 64 links and more once took another road), and no line starts with a comma
// or goes back to column 0.
TEST(SelectLayout, LongLinesBreakAlikeInShortAndLongChains) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    gFmtOpt->LineWidth = 40;
    const auto chain = [](int links) {
        std::string sql = "select a from t where ";
        for (int i = 0; i < links; ++i)
            sql += (i ? " and " : "") + std::string("tab.long_column_name_") + std::to_string(i) +
                   " = other.long_column_" + std::to_string(i);
        return formatted(sql);
    };
    const std::string shortChain = chain(3);
    const std::string longChain = chain(70);
    EXPECT_EQ(shortChain,
              "SELECT a\nFROM   t\nWHERE  tab.long_column_name_0 =\n       other.long_column_0\n"
              "       AND tab.long_column_name_1 =\n           other.long_column_1\n"
              "       AND tab.long_column_name_2 =\n           other.long_column_2");
    // The long chain begins with the short one's first two links, and its last link looks like
    // the short chain's last.
    const std::size_t cut = shortChain.find("       AND tab.long_column_name_2");
    EXPECT_EQ(longChain.substr(0, cut), shortChain.substr(0, cut));
    EXPECT_NE(longChain.find("\n       AND tab.long_column_name_69 =\n           other.long_column_69"),
              std::string::npos)
        << longChain;
    for (const std::string& out : {shortChain, longChain, formatted(
             "select a from t where x in (100001, 100002, 100003, 100004, 100005, 100006, 100007)")}) {
        std::size_t from = 0;
        while (from < out.size()) {
            std::size_t end = out.find('\n', from);
            if (end == std::string::npos) end = out.size();
            const std::string line = out.substr(from, end - from);
            EXPECT_LE(line.size(), 40u) << line;
            const std::size_t solid = line.find_first_not_of(' ');
            EXPECT_NE(line[solid], ',') << out;
            from = end + 1;
        }
    }
}

TEST(SelectLayout, ClauseKeywordsStartLinesAndArePadded) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    struct Case {
        const char16_t* word;
        int spaceAfter;  // one blank and the padding to six columns, whatever the source had
    };
    const Case cases[] = {{u"from", 3}, {u"where", 2}, {u"group", 2}, {u"having", 1}, {u"order", 2}};
    Parsed p("select a from t where a = 1 group by a having sum(b) > 1 order by a");
    TSelectSqlStatement* q = p.query();
    ASSERT_NE(q, nullptr);
    TSourceToken* select = tokenOf(q, u"select");
    const int selectAfter = select->pp_spaceafter();
    q->ppv3(nullptr, true, 0, 0, nullptr, elUnknown);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(ToUtf8(cases[i].word));
        TSourceToken* t = tokenOf(q, cases[i].word);
        EXPECT_EQ(t->pp_linebreakbefore(), 1);
        EXPECT_EQ(t->pp_spacebefore(), 0);
        EXPECT_EQ(t->pp_spaceafter(), cases[i].spaceAfter);
    }
    EXPECT_EQ(select->pp_spaceafter(), std::max(selectAfter, 1));
    // The select list stays on the SELECT line.
    EXPECT_EQ(tokenOf(q, u"a")->pp_linebreakbefore(), 0);
}

// keepCommentAfterColumn: with the comma before the next column, a comment written after a
// column's comma stays with that column. The rewrite is logged at the comma.
TEST(SelectLayout, KeepCommentAfterColumn) {
    struct Case {
        const char* id;
        const char* sql;
        void (*options)();
        const char* expected;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"kc-1.line-and-block",
         "select a, -- the key\n b, /* amount */ c\nfrom t",
         [] {},
         "SELECT a -- the key\n       ,b /* amount */\n       ,c\nFROM   t",
         {"keepCommentAfterColumn|[1,9]", "keepCommentAfterColumn|[2,3]"}},
        {"kc-1.with-space",
         "select a, -- the key\n b from t",
         [] { gFmtOpt->Select_Columnlist_Comma = lfbeforeCommaWithSpace; },
         "SELECT a -- the key\n       , b\nFROM   t",
         {"keepCommentAfterColumn|[1,9]"}},
        // The comment keeps its letters; the column takes its case option.
        {"kc-1.case", "select Amount, -- The Key\n Total from t",
         [] { gFmtOpt->case_column_name = coUppercase; gFmtOpt->case_identifier = coUppercase; },
         "SELECT AMOUNT -- The Key\n       ,TOTAL\nFROM   t",
         {"keepCommentAfterColumn|[1,14]"}},
        // A comment between the column and its comma stays: the moved one would swallow it.
        {"kc-2.comment-before-comma", "select a /* x */, -- y\n b from t", [] {},
         "SELECT a /* x */\n       , -- y\n       b\nFROM   t", {}},
        // Without a line break before the comma a "--" comment would swallow it: it stays.
        {"kc-2.wrapped", "select a, -- the key\n b from t",
         [] { gFmtOpt->Select_Columnlist_Style = asWrapped; },
         "SELECT a, -- the key\n       b\nFROM   t", {}},
        // Off: the comment follows the comma.
        {"kc-2.off", "select a, -- the key\n b from t",
         [] { gFmtOpt->keepCommentAfterColumn = false; },
         "SELECT a\n       , -- the key\n       b\nFROM   t", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        gFmtOpt->keepCommentAfterColumn = true;
        gFmtOpt->commaInsideList = false;
        gFmtOpt->Select_Columnlist_Comma = lfBeforeComma;
        c.options();
        std::string errors;
        EXPECT_EQ(formattedScript(c.sql, &errors), c.expected);
        EXPECT_EQ(errors, "");
        std::vector<std::string> log;
        for (int i = 0; i < gFmtOpt->logs->Count(); ++i) log.push_back(ToUtf8(gFmtOpt->logs->Strings(i)));
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(gFmtOpt->sqlChanged, !c.log.empty());
    }
}

TEST(SelectLayout, RightAlignedKeywordsArePaddedBefore) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    gFmtOpt->Select_keywords_align = aloRight;
    Parsed p("select a from t where a = 1");
    TSelectSqlStatement* q = p.query();
    ASSERT_NE(q, nullptr);
    q->ppv3(nullptr, true, 0, 0, nullptr, elUnknown);
    EXPECT_EQ(tokenOf(q, u"from")->pp_spacebefore(), 2);
    EXPECT_EQ(tokenOf(q, u"where")->pp_spacebefore(), 1);
}

TEST(SelectLayout, SetOperatorStandsOnItsOwnLine) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    struct Case {
        const char* sql;
        const char16_t* breakAfter;  // the token that carries the break after the operator
    };
    const Case cases[] = {{"select a from t union select b from u", u"union"},
                          {"select a from t union all select b from u", u"all"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        TSelectSqlStatement* q = p.query();
        ASSERT_NE(q, nullptr);
        q->ppv3(nullptr, true, 0, 0, nullptr, elUnknown);
        TSourceToken* op = tokenOf(q, u"union");
        EXPECT_EQ(op->pp_linebreakbefore(), 1);
        EXPECT_EQ(op->pp_spacebefore(), 0);
        EXPECT_EQ(tokenOf(q, c.breakAfter)->pp_linebreakafter(), 1);
        if (c.breakAfter != std::u16string(u"union")) {
            EXPECT_EQ(op->pp_linebreakafter(), 0);
        }
    }
}

// Each <case>.sql is formatted with the default options into <case>.expected, and with the
// options of <name>.ini (beside it) into <case>.<name>.expected.
TEST(SelectLayout, GoldenScripts) {
    EXPECT_GE(runGoldenFolder(std::filesystem::path(ZANT_TEST_DATA) / "golden" / "mssql" / "select"), 3);
}

TEST(SelectLayout, EveryCorpusQueryBindsAndIsWalkedWhole) {
    const std::string corpus =
        readFile(std::filesystem::path(ZANT_TEST_DATA) / "mssql" / "select_corpus.sql");
    ASSERT_FALSE(corpus.empty());
    Parsed p(corpus);
    int queries = 0;
    for (int i = 0; i < p.parser.SqlStatements.Count(); ++i) {
        auto* q = dynamic_cast<TSelectSqlStatement*>(p.parser.SqlStatements.GetStatement(i));
        if (q == nullptr) continue;
        SCOPED_TRACE(sourceWords(q));
        EXPECT_FALSE(q->isnotParsedOrParseError()) << ToUtf8(q->GetErrorMessages());
        TokenCollector walk;
        q->Iterate(&walk);
        EXPECT_EQ(joined(walk.tokens), sourceWords(q));
        WideString message;
        EXPECT_TRUE(q->CheckAsTextAfterRebuild(message)) << ToUtf8(message);
        EXPECT_FALSE(q->GetAsXmlText().empty());
        ++queries;
    }
    EXPECT_GE(queries, 100);
}

TEST(SelectLayout, LongUnionChainIsLaidOutByItsOwnRules) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    // Deeper than the layout's nesting limit if each operator took a layout level of its own.
    const int operands = 3000;
    std::string sql = "select 0";
    for (int i = 1; i < operands; ++i) sql += " union select " + std::to_string(i);
    TQuorinParser p(DbVMssql);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    EXPECT_EQ(p.ppv4(ofSql), 0) << ToUtf8(p.GetErrorMessages());
    const std::string out = withLf(ToUtf8(p.GetFormattedSqlText().Text()));
    EXPECT_EQ(out.rfind("SELECT 0\nUNION\nSELECT 1\nUNION\n", 0), 0u) << out.substr(0, 80);
    EXPECT_NE(out.find("\nUNION\nSELECT 2999"), std::string::npos);
}
