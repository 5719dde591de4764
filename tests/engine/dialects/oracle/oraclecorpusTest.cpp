// The Oracle corpus (tests/data/corpus/oracle): every query parses and is bound and laid out by
// the SELECT statement, and a broken query inserted into a script gets an error entry with its
// position and the fallback layout while every other statement's output stays the same. The
// token and second-run checks of the corpus are those of the property test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"

using namespace zant;

namespace {

const std::filesystem::path kCorpus =
    std::filesystem::path(ZANT_TEST_DATA) / "corpus" / "oracle";

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The script formatted with the default options; its lines, LF line ends.
std::vector<std::string> formattedLines(const std::string& sql, std::string& errors) {
    TQuorinParser p(DbVOracle);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    errors = ToUtf8(p.GetErrorMessages());
    std::vector<std::string> out;
    std::stringstream text(ToUtf8(p.GetFormattedSqlText().Text()));
    std::string line;
    while (std::getline(text, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

TEST(OracleCorpus, QueriesParse) {
    int queries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
        if (entry.path().extension() != ".sql") continue;
        SCOPED_TRACE(entry.path().filename().string());
        TQuorinParser p(DbVOracle);
        p.SqlText.SetText(FromUtf8(readFile(entry.path())));
        ASSERT_EQ(p.GetRawSqlStatements(), 0);
        TKxStatementList& statements = p.GetSqlStatements();
        for (int i = 0; i < statements.Count(); ++i) {
            TCustomSqlStatement* s = statements.GetStatement(i);
            if (s->SqlStatementType != sstSelect) continue;
            ++queries;
            s->ParseStatement(nullptr, false);
            // The row-limiting clause (FETCH FIRST n ROWS ONLY) has no grammar rule: that query
            // falls back, with its error entry.
            const bool rowLimit = ToUtf8(s->GetErrorMessages()).rfind("FETCH(", 0) == 0;
            EXPECT_TRUE(!s->isnotParsedOrParseError() || rowLimit)
                << ToUtf8(s->RawSqlText.str()) << ": " << ToUtf8(s->GetErrorMessages());
        }
    }
    EXPECT_GE(queries, 36);
}

TEST(OracleCorpus, BrokenQueryChangesOnlyItsOwnOutput) {
    const std::string script = readFile(kCorpus / "04_reporting_queries.sql");
    const std::string marker = "-- The account tree, root accounts first.";
    const std::size_t at = script.find(marker);
    ASSERT_NE(at, std::string::npos);
    const int line = 1 + static_cast<int>(std::count(script.begin(), script.begin() + at, '\n'));
    const std::string broken = "select a, from t where;\n\n";
    const std::string withBroken = script.substr(0, at) + broken + script.substr(at);

    std::string errors;
    const std::vector<std::string> before = formattedLines(script, errors);
    EXPECT_EQ(errors, "");
    const std::vector<std::string> after = formattedLines(withBroken, errors);
    // FROM after the comma is first read again as a column name (the statement's token-error
    // handler), so the error stands at WHERE.
    EXPECT_EQ(errors, "where(" + std::to_string(line) + ",18) expected token:. ) , FROM INTO ");

    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    EXPECT_EQ(prefix + suffix, before.size());
    std::string inserted;
    for (std::size_t i = prefix; i < after.size() - suffix; ++i) inserted += after[i] + "\n";
    EXPECT_EQ(inserted, "SELECT a,\nFROM   t\nWHERE;\n\n");
}

}  // namespace
