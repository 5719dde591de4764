// Access layout end to end: the golden scripts under data/golden/access, formatted with the
// default options, give their expected files, and each expected file is its own output; the
// index and DROP statements, laid out by their own classes, under the default and the keyword
// case options.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/kxfmtopt.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

std::string readGolden(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The script formatted by an Access facade; LF line ends, one final line end.
std::string formattedScript(const std::string& sql) {
    TQuorinParser p(DbVAccess);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    EXPECT_EQ(p.ppv4(ofSql), 0) << ToUtf8(p.GetErrorMessages());
    std::string out;
    for (char c : ToUtf8(p.GetFormattedSqlText().Text()))
        if (c != '\r') out += c;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out + "\n";
}

TEST(AccessLayout, GoldenScripts) {
    zant::testing::FmtOptScope options;
    const std::filesystem::path folder =
        std::filesystem::path(ZANT_TEST_DATA) / "golden" / "access";
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".sql") continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::filesystem::path expectedPath = entry.path();
        expectedPath.replace_extension(".expected");
        const std::string expected = readGolden(expectedPath);
        EXPECT_EQ(formattedScript(readGolden(entry.path())), expected);
        EXPECT_EQ(formattedScript(expected), expected);
        ++cases;
    }
    EXPECT_GE(cases, 2);
}

TEST(AccessLayout, IndexAndDropStatements) {
    struct Case {
        const char* id;
        TCaseOption keywordCase;
        const char* sql;
        const char* expected;
    };
    const Case cases[] = {
        // ON starts an indented line; the key columns stay on it after their "(".
        {"create-index", coUppercase,
         "create unique index pk_od on [Docket Lines] (OrderID asc, WareID desc);",
         "CREATE UNIQUE INDEX pk_od\n"
         "  ON [Docket Lines] (OrderID ASC, WareID DESC);\n"},
        {"create-index-qualified", coUppercase,
         "CREATE INDEX [ix Name]\nON db.Patrons (TradingName,\n   City /* then */)",
         "CREATE INDEX [ix Name]\n"
         "  ON db.Patrons (TradingName, City /* then */)\n"},
        {"drop-index", coUppercase, "drop   index\n  db.ix_old ;", "DROP INDEX db.ix_old;\n"},
        // The names stay on one line after TABLE; a comment before ";" keeps its own line.
        {"drop-table", coUppercase,
         "drop table Orders,\n[Docket Lines] ,  db.Archive;\nDROP TABLE Notes -- gone\n;",
         "DROP TABLE Orders, [Docket Lines], db.Archive;\n"
         "\n"
         "DROP TABLE Notes -- gone\n"
         ";\n"},
        // Every word of the three statements is a keyword of the case option.
        {"keyword-case", coLowercase,
         "CREATE UNIQUE INDEX ix ON t (a ASC, b DESC); DROP INDEX ix; DROP TABLE t;",
         "create unique index ix\n"
         "  on t (a asc, b desc);\n"
         "\n"
         "drop index ix;\n"
         "\n"
         "drop table t;\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        zant::testing::FmtOptScope options;
        gFmtOpt->Setcase_keywords(c.keywordCase);
        const std::string out = formattedScript(c.sql);
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(formattedScript(out), out);
    }
}

}  // namespace
