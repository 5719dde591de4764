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

}  // namespace

TEST(SelectLayout, ClauseKeywordsStartLinesAndArePadded) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    struct Case {
        const char16_t* word;
        int spaceAfterRaise;  // added by the keyword padding to six columns
    };
    const Case cases[] = {{u"from", 2}, {u"where", 1}, {u"group", 1}, {u"having", 0}, {u"order", 1}};
    Parsed p("select a from t where a = 1 group by a having sum(b) > 1 order by a");
    TSelectSqlStatement* q = p.query();
    ASSERT_NE(q, nullptr);
    std::vector<int> before;
    for (const Case& c : cases) before.push_back(tokenOf(q, c.word)->pp_spaceafter);
    TSourceToken* select = tokenOf(q, u"select");
    const int selectAfter = select->pp_spaceafter;
    q->ppv3(nullptr, true, 0, 0, nullptr, elUnknown);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(ToUtf8(cases[i].word));
        TSourceToken* t = tokenOf(q, cases[i].word);
        EXPECT_EQ(t->pp_linebreakbefore, 1);
        EXPECT_EQ(t->pp_spacebefore, 0);
        EXPECT_EQ(t->pp_spaceafter - before[i], cases[i].spaceAfterRaise);
    }
    EXPECT_EQ(select->pp_spaceafter, selectAfter);
    // The select list stays on the SELECT line.
    EXPECT_EQ(tokenOf(q, u"a")->pp_linebreakbefore, 0);
}

TEST(SelectLayout, RightAlignedKeywordsArePaddedBefore) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    gFmtOpt->Select_keywords_align = aloRight;
    Parsed p("select a from t where a = 1");
    TSelectSqlStatement* q = p.query();
    ASSERT_NE(q, nullptr);
    q->ppv3(nullptr, true, 0, 0, nullptr, elUnknown);
    EXPECT_EQ(tokenOf(q, u"from")->pp_spacebefore, 2);
    EXPECT_EQ(tokenOf(q, u"where")->pp_spacebefore, 1);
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
        EXPECT_EQ(op->pp_linebreakbefore, 1);
        EXPECT_EQ(op->pp_spacebefore, 0);
        EXPECT_EQ(tokenOf(q, c.breakAfter)->pp_linebreakafter, 1);
        if (c.breakAfter != std::u16string(u"union")) {
            EXPECT_EQ(op->pp_linebreakafter, 0);
        }
    }
}

TEST(SelectLayout, GoldenScripts) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    const std::filesystem::path root =
        std::filesystem::path(ZANT_TEST_DATA) / "golden" / "mssql" / "select";
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        if (entry.path().extension() != ".sql") continue;
        SCOPED_TRACE(entry.path().string());
        std::filesystem::path expectedPath = entry.path();
        expectedPath.replace_extension(".expected");
        ASSERT_TRUE(std::filesystem::exists(expectedPath));
        TQuorinParser p(DbVMssql);
        TWideStringList lines;
        lines.SetText(FromUtf8(readFile(entry.path())));
        p.SetSqlText(lines);
        // A statement that cannot bind yet reports so; the layout itself reports nothing.
        EXPECT_GE(p.ppv4(ofSql), 0);
        EXPECT_EQ(ToUtf8(p.GetErrorMessages()).find("pretty print error"), std::string::npos)
            << ToUtf8(p.GetErrorMessages());
        std::string out = withLf(ToUtf8(p.GetFormattedSqlText().Text()));
        while (!out.empty() && out.back() == '\n') out.pop_back();
        std::string expected = readFile(expectedPath);
        while (!expected.empty() && expected.back() == '\n') expected.pop_back();
        EXPECT_EQ(out, expected);
        ++cases;
    }
    EXPECT_GE(cases, 3);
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
