// The MDX corpus (tests/data/corpus/mdx): every statement of a modelled class parses and is laid
// out by its own rules, and a broken statement inserted into a script gets an error entry with
// its position and the fallback layout while every other statement's output stays the same.
// The token and second-run checks of the corpus are those of the property test.
#include <gtest/gtest.h>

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

using namespace zant;

namespace {

const std::filesystem::path kCorpus = std::filesystem::path(ZANT_TEST_DATA) / "corpus" / "mdx";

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
/// energy_calc_script.sql (CREATE DYNAMIC SET, an IF ... THEN ... END IF assignment inside
/// SCOPE), fleet_cost_calcs.sql (the Existing set operator in a member's expression).
bool hasUnreadForms(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return name == "energy_calc_script.sql" || name == "fleet_cost_calcs.sql";
}

/// The script formatted with the default options; its lines, LF line ends.
std::vector<std::string> formattedLines(const std::string& sql, std::string& errors) {
    TQuorinParser p(DbVMdx);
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

TEST(MdxCorpus, ModelledStatementsParse) {
    static const std::set<std::string> modelled = {
        "TMdxSelect",       "TMdxCreateMember", "TMdxCreateSessionCube", "TMdxCreateSubCube",
        "TMdxDrillthrough", "TMdxExpression",   "TMdxScope"};
    const auto scripts = corpusScripts();
    ASSERT_GE(scripts.size(), 3u);
    std::set<std::string> seen;
    for (const auto& path : scripts) {
        if (hasUnreadForms(path)) continue;
        SCOPED_TRACE(path.filename().string());
        TQuorinParser p(DbVMdx);
        p.SqlText.SetText(FromUtf8(readFile(path)));
        ASSERT_EQ(p.GetRawSqlStatements(), 0);
        TKxStatementList& statements = p.GetSqlStatements();
        for (int i = 0; i < statements.Count(); ++i) {
            TCustomSqlStatement* s = statements.GetStatement(i);
            const std::string name = s->ClassName();
            seen.insert(name);
            s->ParseStatement(nullptr, false);
            EXPECT_EQ(s->GetErrorCount(), 0) << name << ": " << ToUtf8(s->GetErrorMessages());
            if (modelled.count(name) > 0) {
                EXPECT_FALSE(s->isnotParsedOrParseError())
                    << name << " falls back: " << ToUtf8(s->GetErrorMessages());
            }
        }
    }
    // The corpus holds every modelled class.
    for (const std::string& name : modelled) EXPECT_EQ(seen.count(name), 1u) << name;
}

TEST(MdxCorpus, BrokenStatementChangesOnlyItsOwnOutput) {
    const std::string script = readFile(kCorpus / "sales_queries.sql");
    const std::string marker = "/* Regions by channel on three axes */";
    const std::size_t at = script.find(marker);
    ASSERT_NE(at, std::string::npos);
    const int line = 1 + static_cast<int>(std::count(script.begin(), script.begin() + at, '\n'));
    const std::string broken = "SELECT {[Measures].[Sales Amount] ON 0 FROM [Retail Sales];\n\n";
    const std::string withBroken = script.substr(0, at) + broken + script.substr(at);

    std::string errors;
    const std::vector<std::string> before = formattedLines(script, errors);
    EXPECT_EQ(errors, "");
    const std::vector<std::string> after = formattedLines(withBroken, errors);
    EXPECT_EQ(errors, "ON(" + std::to_string(line) + ",35) expected token:Unknown");

    // The output with the broken statement is the output without it, with lines added in one
    // place: the statement laid out by the fallback formatter.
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
    EXPECT_EQ(inserted, "SELECT {[Measures].[Sales Amount]\nON 0\nFROM   [Retail Sales];\n\n");
}

}  // namespace
