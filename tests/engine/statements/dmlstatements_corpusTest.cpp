// The data-changing statements over whole scripts: every INSERT, UPDATE, DELETE and MERGE of the
// SQL Server corpora bound by its class, walked and rebuilt without losing a token; the golden
// layouts of data/golden/mssql/dml; a broken statement in a script leaves the layout of every
// other statement as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/statements/goldenfolder.h"
#include "engine/statements/parsedquery.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing;

namespace {

bool isDataChange(const TCustomSqlStatement* s) {
    return s->SqlStatementType == sstInsert || s->SqlStatementType == sstUpdate ||
           s->SqlStatementType == sstDelete || s->SqlStatementType == sstMerge;
}

/// The output's batches: the text between lines "GO".
std::vector<std::string> batches(const std::string& text) {
    std::vector<std::string> out(1);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (line == "GO")
            out.emplace_back();
        else
            out.back() += line + "\n";
        start = end + 1;
    }
    return out;
}

}  // namespace

TEST(DmlCorpus, EveryStatementIsBoundWalkedAndRebuiltWhole) {
    int statements = 0;
    for (const char* script : {"mssql/dml_corpus.sql", "corpus/mssql/dml_nightly_load.sql"}) {
        Parsed p(readWholeFile(std::filesystem::path(ZANT_TEST_DATA) / script));
        for (int i = 0; i < p.parser.SqlStatements.Count(); ++i) {
            TCustomSqlStatement* s = p.parser.SqlStatements.GetStatement(i);
            if (!isDataChange(s) || std::string(s->ClassName()) == "TMssqlBulkInsert") continue;
            SCOPED_TRACE(std::string(script) + ": " + sourceWords(s));
            // BULK INSERT, WRITETEXT and UPDATETEXT have no class of their own yet.
            if (s->Root != nullptr && (s->Root->NodeTag == T_MssqlBulkInsert ||
                                       s->Root->NodeTag == T_MssqlUpdateText ||
                                       s->Root->NodeTag == T_MssqlWriteText))
                continue;
            EXPECT_FALSE(s->isnotParsedOrParseError()) << ToUtf8(s->GetErrorMessages());
            TokenCollector walk;
            s->Iterate(&walk);
            EXPECT_EQ(joined(walk.tokens), sourceWords(s));
            WideString message;
            EXPECT_TRUE(s->CheckAsTextAfterRebuild(message)) << ToUtf8(message);
            EXPECT_FALSE(s->GetAsXmlText().empty());
            ++statements;
        }
    }
    EXPECT_GE(statements, 40);
}

TEST(DmlLayout, GoldenScripts) {
    EXPECT_GE(runGoldenFolder(std::filesystem::path(ZANT_TEST_DATA) / "golden" / "mssql" / "dml"), 5);
}

// A statement the grammar refuses gets its error entry with line and column and is laid out by
// the fallback formatter; every other batch comes out byte for byte as without it.
TEST(DmlLayout, BrokenStatementLeavesTheOthersAsTheyWere) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    const std::string script =
        readWholeFile(std::filesystem::path(ZANT_TEST_DATA) / "corpus/mssql/dml_nightly_load.sql");
    const std::string marker = "-- Step 3";
    const std::size_t at = script.find(marker);
    ASSERT_NE(at, std::string::npos);
    const std::string broken = "UPDATE dbo.Broken SET Status = WHERE OrderId = 1\nGO\n";
    const std::string withBroken = script.substr(0, at) + broken + script.substr(at);
    std::string errorsBefore;
    std::string errorsAfter;
    const std::vector<std::string> before = batches(formattedScript(script, &errorsBefore));
    const std::vector<std::string> after = batches(formattedScript(withBroken, &errorsAfter));
    EXPECT_EQ(errorsBefore, "");
    // The entry names the offending token with its line and column.
    const int line = 1 + static_cast<int>(std::count(script.begin(), script.begin() + at, '\n'));
    EXPECT_EQ(errorsAfter.rfind("OrderId(" + std::to_string(line) + ",38) expected token:", 0), 0u)
        << errorsAfter;
    ASSERT_EQ(after.size(), before.size() + 1);
    std::size_t j = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i].find("dbo.Broken") != std::string::npos) continue;
        ASSERT_LT(j, before.size());
        EXPECT_EQ(after[i], before[j]) << "batch " << i;
        ++j;
    }
    EXPECT_EQ(j, before.size());
}
