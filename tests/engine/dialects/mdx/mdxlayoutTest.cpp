// MDX layout end to end: the golden scripts under data/golden/mdx, formatted with the default
// options, give their expected files, and each expected file is its own output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

std::string readGolden(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The script formatted by an MDX facade; LF line ends, one final line end.
std::string formattedScript(const std::string& sql) {
    TQuorinParser p(DbVMdx);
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

TEST(MdxLayout, GoldenScripts) {
    zant::testing::FmtOptScope options;
    const std::filesystem::path folder = std::filesystem::path(ZANT_TEST_DATA) / "golden" / "mdx";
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

// A statement that does not parse is laid out by the fallback formatter and read back; "@" and
// the name after it are two tokens, and no blank may come between them that the script did not
// have: a reader that takes "@VISIBLE" as one name would read another statement.
TEST(MdxLayout, AtSignStaysAgainstTheNameAfterIt) {
    zant::testing::FmtOptScope options;
    struct Case {
        const char* id;
        const char* script;
        const char* kept;  // must stand in the output as it stands here
    };
    const Case cases[] = {
        {"property", "CREATE MEMBER CURRENTCUBE.[Measures].[a] AS 1,\n@VISIBLE = 1;", "@VISIBLE"},
        {"expression", "x @VISIBLE = 1;", "@VISIBLE"},
        {"where", "SELECT a FROM [c] WHERE @x;", "@x"},
        {"inside-name", "SELECT a@b FROM [c] WHERE @;", "a@b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TQuorinParser p(DbVMdx);
        TWideStringList lines;
        lines.SetText(FromUtf8(c.script));
        p.SetSqlText(lines);
        p.ppv4(ofSql);
        const std::string out = ToUtf8(p.GetFormattedSqlText().Text());
        EXPECT_NE(out.find(c.kept), std::string::npos) << out;
    }
}

}  // namespace
