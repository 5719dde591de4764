// The Oracle SQL grammar over the Oracle corpus: every data-changing and definition statement of
// the scripts is accepted, apart from the forms the grammar leaves out (GRANT, table
// partitioning). Queries, SQL*Plus lines and PL/SQL units are checked elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/sourcetoken.h"
#include "kxparseroraclesqlTestHelpers.h"

namespace oratest {
namespace {

std::string readFile(const std::filesystem::path& path) {
    // Binary mode keeps CR LF as it stands in the script. A file that can't be opened yields an
    // empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes of UTF-8 text can be where char is signed.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

TEST(OracleSqlGrammarCorpus, DefinitionsAndDataChangesParse) {
    const std::filesystem::path corpus =
        std::filesystem::path(ZANT_TEST_DATA) / "corpus" / "oracle";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.path().extension() != ".sql") continue;
        SCOPED_TRACE(entry.path().filename().string());
        TQuorinParser script(DbVOracle);
        script.SqlText.SetText(FromUtf8(readFile(entry.path())));
        ASSERT_EQ(script.GetRawSqlStatements(), 0);
        TKxStatementList& statements = script.GetSqlStatements();
        for (int i = 0; i < statements.Count(); ++i) {
            TCustomSqlStatement* s = statements.GetStatement(i);
            const std::string className = s->ClassName();
            if (s->SqlStatementType == sstSelect || className == "TSqlplusCmdStatement" ||
                className == "TPlsqlStatement")
                continue;
            std::string text;
            // The statement text is put together again from its tokens, so the grammar is run on
            // this one statement and not on the whole script.
            for (int k = 0; k < s->SourceTokenList->Count(); ++k)
                text += ToUtf8(s->SourceTokenList->GetItem(k)->AsText);
            const std::string words = upper(text);
            // rfind with position 0 can match at the start alone, so it works as a prefix test.
            if (words.rfind("GRANT", 0) == 0 ||
                words.find("PARTITION BY RANGE (ISSUED_ON)") != std::string::npos)
                continue;
            ++checked;
            GrammarRun run(text);
            EXPECT_TRUE(run.accepted()) << text;
        }
    }
    // The lower bound keeps the test from passing when the directory holds no scripts or the
    // filters above skip nearly everything.
    EXPECT_GE(checked, 60);
}

}  // namespace
}  // namespace oratest
