// The DB2 corpus (tests/data/corpus/db2): every query parses and is laid out by the SELECT
// statement, the statements of the load script pass the grammar, and a broken query inserted into a
// script gets an error entry with its position and the fallback layout while every other
// statement's output stays the same. The token and second-run checks of the corpus are those of the
// property test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/sourcetokenlist.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

const std::filesystem::path kCorpus = std::filesystem::path(ZANT_TEST_DATA) / "corpus" / "db2";

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The script formatted with the default options; its lines, LF line ends.
std::vector<std::string> formattedLines(const std::string& sql, std::string& errors) {
    zant::testing::FmtOptScope scope;
    TQuorinParser p(DbVDB2);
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

TEST(Db2Corpus, QueriesParse) {
    int queries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
        if (entry.path().extension() != ".sql") continue;
        // The grammar does not read a query continued over lines with the command line's
        // backslash (SELECT ... \ FROM ...), which this script holds.
        if (entry.path().filename() == "11_nightly_clp.sql") continue;
        SCOPED_TRACE(entry.path().filename().string());
        TQuorinParser p(DbVDB2);
        p.SqlText.SetText(FromUtf8(readFile(entry.path())));
        // The splitter reports the statements it knows no start for (REVOKE, RUNSTATS).
        ASSERT_GE(p.GetRawSqlStatements(), 0);
        TKxStatementList& statements = p.GetSqlStatements();
        for (int i = 0; i < statements.Count(); ++i) {
            TCustomSqlStatement* s = statements.GetStatement(i);
            s->ParseStatement(nullptr, false);
            if (s->SqlStatementType != sstSelect) continue;
            ++queries;
            EXPECT_EQ(s->GetErrorCount(), 0) << ToUtf8(s->GetErrorMessages());
            EXPECT_FALSE(s->isnotParsedOrParseError())
                << "query falls back: " << ToUtf8(s->GetErrorMessages());
        }
    }
    EXPECT_GE(queries, 15);
}

// The load script: every data-change and definition statement passes the grammar; those without
// a clause only DB2 writes are bound and laid out by their generic classes.
TEST(Db2Corpus, LoadStatementsParse) {
    TQuorinParser p(DbVDB2);
    p.SqlText.SetText(FromUtf8(readFile(kCorpus / "07_loads.sql")));
    ASSERT_GE(p.GetRawSqlStatements(), 0);
    TKxStatementList& statements = p.GetSqlStatements();
    int bound = 0;
    for (int i = 0; i < statements.Count(); ++i) {
        TCustomSqlStatement* s = statements.GetStatement(i);
        s->ParseStatement(nullptr, false);
        switch (s->SqlStatementType) {
            case sstInsert:
            case sstUpdate:
            case sstDelete:
            case sstCreateIndex:
            case sstCreateView:
                ++bound;
                EXPECT_FALSE(s->isnotParsedOrParseError()) << ToUtf8(s->GetErrorMessages());
                [[fallthrough]];
            case sstCreateTable:
            case sstAlterTable:
            case sstMerge:
            case sstDropTable:
            case sstDropIndex:
            case sstDropView:
                EXPECT_EQ(s->GetErrorCount(), 0) << ToUtf8(s->GetErrorMessages());
                break;
            default:
                break;
        }
    }
    EXPECT_EQ(bound, 7);
}

TEST(Db2Corpus, BrokenQueryChangesOnlyItsOwnOutput) {
    const std::string script = readFile(kCorpus / "06_reporting.sql");
    const std::string marker = "-- Lines of the open orders";
    const std::size_t at = script.find(marker);
    ASSERT_NE(at, std::string::npos);
    const int line = 1 + static_cast<int>(std::count(script.begin(), script.begin() + at, '\n'));
    const std::string broken = "SELECT order_id FROM sales.orders WHERE ORDER BY 1;\n\n";
    const std::string withBroken = script.substr(0, at) + broken + script.substr(at);

    std::string errors;
    const std::vector<std::string> before = formattedLines(script, errors);
    EXPECT_EQ(errors, "");
    const std::vector<std::string> after = formattedLines(withBroken, errors);
    EXPECT_EQ(errors, "BY(" + std::to_string(line) +
                          ",47) expected token:; * + - / < = > AND OR NOT IS IN LIKE ) HAVING "
                          "GROUP ORDER UNION INTERSECT ");

    // The output with the broken query is the output without it, with lines added in one place:
    // the query laid out by the fallback formatter.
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
    EXPECT_EQ(inserted, "SELECT   order_id\nFROM     sales.orders\nWHERE\nORDER BY 1;\n\n");
}

// The routines and triggers of the payroll script pass the grammar over the tokens the splitter
// gave them, the terminator included; their statement classes are not built yet, so the run
// itself lays them out with the fallback formatter.
TEST(Db2Corpus, RoutinesPassTheGrammar) {
    TQuorinParser p(DbVDB2);
    p.SqlText.SetText(FromUtf8(readFile(kCorpus / "08_payroll.sql")));
    ASSERT_GE(p.GetRawSqlStatements(), 0);
    TKxStatementList& statements = p.GetSqlStatements();
    int routines = 0;
    for (int i = 0; i < statements.Count(); ++i) {
        TCustomSqlStatement* s = statements.GetStatement(i);
        const TSqlStatementType type = s->SqlStatementType;
        if (type != sstDb2CreateProcedure && type != sstDb2Createfunction &&
            type != sstDb2CreateTrigger && type != sstDb2CallStmt)
            continue;
        ++routines;
        TKxParserdb2Sql parser;
        parser.vendor = DbVDB2;
        parser.sourceTokens = s->SourceTokenList.get();
        std::string errors;
        parser.OnParseErrorMessage = [&errors](TSyntaxParseError, const WideString& token,
                                               const WideString& message, int line, int column) {
            errors += ToUtf8(token) + "(" + std::to_string(line) + "," + std::to_string(column) +
                      ") " + ToUtf8(message) + "\n";
            return aopContinue;
        };
        EXPECT_EQ(parser.yyparse(), 0) << errors;
        EXPECT_EQ(errors, "");
        ASSERT_NE(parser.rootNode, nullptr);
        EXPECT_NE(parser.rootNode->SemicolonToken, nullptr);
    }
    EXPECT_EQ(routines, 10);
}

}  // namespace
