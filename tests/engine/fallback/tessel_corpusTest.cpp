// Realistic scripts of every dialect through the fallback formatter with the default options:
// data/corpus/fallback/<dialect>/<case>.sql gives <case>.expected (LF line ends, one final line
// end; reviewed line by line, rewritten only by update_fallback_corpus), the output holds the
// input's tokens by the tests' own comparison, which does not use the engine's tokenizer (and,
// for SQL Server, by the dialect's own lexer), and a second run over the output changes nothing.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "tessel_layout_fixture.h"
#include "tools/fmtoptscope.h"
#include "tools/tokcompare.h"

using namespace zant;
using namespace zant::testing_fallback;

namespace {

namespace fs = std::filesystem;

std::string ReadCorpusFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string LayOutCorpusScript(const std::string& text, TDbVendor vendor) {
    TTessel t;
    t.vendor = vendor;
    t.synchronizeFormatOptions();
    t.formatsqltext(text);
    return t.getFormattedSQL();
}

/// The tests' own token comparison (which does not use the engine's tokenizer) of the two texts.
::testing::AssertionResult SameTokenStream(const std::string& dialect, const std::string& input,
                                           const std::string& output) {
    const auto d = tokcompare::dialectFromName(dialect);
    if (!d) return ::testing::AssertionFailure() << "no token rules for " << dialect;
    const tokcompare::Result r = tokcompare::compare(input, output, *d);
    if (r.equal) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << r.report;
}

/// The solid tokens of a text as the SQL Server lexer reads them: upper case, and without white
/// space (the statement of an EXEC literal may change its layout; the token comparison checks
/// its tokens).
std::vector<std::string> LexerTokens(const std::string& text) {
    TQuorinParser parser(DbVMssql);
    TWideStringList lines;
    lines.SetText(FromUtf8(text));
    parser.SetSqlText(lines);
    parser.SQLTextToTokenList();
    std::vector<std::string> out;
    const TSourceTokenList* list = parser.GetSourceTokenList();
    for (int i = 0; list != nullptr && i < list->Count(); ++i) {
        const TSourceToken* t = list->GetItem(i);
        if (t->TokenType == ttWhiteSpace || t->TokenType == ttReturn) continue;
        std::string word;
        for (char c : ToUtf8(t->AsText))
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!word.empty()) out.push_back(word);
    }
    return out;
}

TEST(TesselCorpus, ScriptsKeepTheirTokensAndSettle) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    const fs::path root = fs::path(ZANT_TEST_DATA) / "corpus" / "fallback";
    int cases = 0;
    for (const auto& folder : fs::directory_iterator(root)) {
        if (!folder.is_directory()) continue;
        const std::string dialect = folder.path().filename().string();
        TDbVendor vendor = DbVMssql;
        ASSERT_TRUE(testtools::ParseDialect(dialect, vendor)) << folder.path();
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().extension() != ".sql") continue;
            SCOPED_TRACE(entry.path().string());
            fs::path expectedPath = entry.path();
            expectedPath.replace_extension(".expected");
            ASSERT_TRUE(fs::exists(expectedPath));
            const std::string input = ReadCorpusFile(entry.path());
            const std::string output = LayOutCorpusScript(input, vendor);
            std::string expected = ReadCorpusFile(expectedPath);
            if (!expected.empty() && expected.back() == '\n') expected.pop_back();
            EXPECT_EQ(WithLf(output), expected);
            EXPECT_TRUE(SameTokenStream(dialect, input, WithLf(output) + "\n"));
            if (vendor == DbVMssql) {
                EXPECT_EQ(LexerTokens(WithLf(output)), LexerTokens(input));
            }
            EXPECT_EQ(LayOutCorpusScript(output, vendor), output)
                << "a second run changed the layout";
            ++cases;
        }
    }
    EXPECT_GE(cases, 20);
}

}  // namespace
