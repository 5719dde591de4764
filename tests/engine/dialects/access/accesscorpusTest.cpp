// The Access corpus (tests/data/corpus/access): every statement of a modelled class parses and is
// laid out by its own rules, and a broken statement inserted into a script gets an error entry
// with its position and the fallback layout while every other statement's output stays the same.
// The token and second-run checks of the corpus are those of the property test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

const std::filesystem::path kCorpus = std::filesystem::path(ZANT_TEST_DATA) / "corpus" / "access";

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::filesystem::path> corpusScripts() {
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus))
        if (entry.path().extension() == ".sql") scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

/// Scripts holding valid forms the grammar does not read yet, kept out of the parse check:
/// club_saved_queries.sql (a form reference [Forms]![frm]![ctl] as a PARAMETERS name, DELETE
/// DISTINCTROW t.*, WITH OWNERACCESS OPTION, the integer division operator \),
/// club_hand_queries.sql (a column DEFAULT, ON DELETE CASCADE in a foreign key, ALTER TABLE ...
/// ADD COLUMN, DROP INDEX ... ON).
bool hasUnreadForms(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return name == "club_saved_queries.sql" || name == "club_hand_queries.sql";
}

/// The script formatted with the default options; its lines, LF line ends.
std::vector<std::string> formattedLines(const std::string& sql, std::string& errors) {
    TQuorinParser p(DbVAccess);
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

TEST(AccessCorpus, ModelledStatementsParse) {
    static const std::set<std::string> modelled = {
        "TSelectSqlStatement",      "TAccessTransform",     "TAccessParameters",
        "TInsertSqlStatement",      "TUpdateSqlStatement",  "TDeleteSqlStatement",
        "TCreateTableSqlStatement", "TAlterTableStatement", "TCreateIndexSqlStatement",
        "TMssqlDropIndex",          "TMssqlDropTable"};
    const auto scripts = corpusScripts();
    ASSERT_GE(scripts.size(), 3u);
    std::set<std::string> seen;
    for (const auto& path : scripts) {
        if (hasUnreadForms(path)) continue;
        SCOPED_TRACE(path.filename().string());
        TQuorinParser p(DbVAccess);
        p.SqlText.SetText(FromUtf8(readFile(path)));
        ASSERT_EQ(p.GetRawSqlStatements(), 0);
        TKxStatementList& statements = p.GetSqlStatements();
        for (int i = 0; i < statements.Count(); ++i) {
            TCustomSqlStatement* s = statements.GetStatement(i);
            const std::string name = s->ClassName();
            seen.insert(name);
            s->ParseStatement(nullptr, false);
            EXPECT_EQ(s->GetErrorCount(), 0) << name << ": " << ToUtf8(s->GetErrorMessages());
            ASSERT_EQ(modelled.count(name), 1u) << name;
            EXPECT_FALSE(s->isnotParsedOrParseError())
                << name << " falls back: " << ToUtf8(s->GetErrorMessages());
        }
    }
    for (const std::string& name : modelled) EXPECT_EQ(seen.count(name), 1u) << name;
}

TEST(AccessCorpus, BrokenStatementChangesOnlyItsOwnOutput) {
    zant::testing::FmtOptScope options;
    const std::string script = readFile(kCorpus / "order_reports.sql");
    const std::string marker = "SELECT TOP 10 PERCENT";
    const std::size_t at = script.find(marker);
    ASSERT_NE(at, std::string::npos);
    const int line = 1 + static_cast<int>(std::count(script.begin(), script.begin() + at, '\n'));
    // TOP takes an integer only.
    const std::string broken = "SELECT TOP 1.5 [Unit Price], #1/2/2003# FROM Wares;\n\n";
    const std::string withBroken = script.substr(0, at) + broken + script.substr(at);

    std::string errors;
    const std::vector<std::string> before = formattedLines(script, errors);
    EXPECT_EQ(errors, "");
    const std::vector<std::string> after = formattedLines(withBroken, errors);
    EXPECT_EQ(errors, "1.5(" + std::to_string(line) + ",12) expected token:INTEGER ");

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
    // Every token of the broken statement is kept, the date literal and the bracketed name too.
    EXPECT_NE(inserted.find("TOP 1.5"), std::string::npos) << inserted;
    EXPECT_NE(inserted.find("[Unit Price]"), std::string::npos) << inserted;
    EXPECT_NE(inserted.find("#1/2/2003#"), std::string::npos) << inserted;
}

}  // namespace
