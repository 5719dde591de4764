// MySQL layout end to end: the golden scripts under data/golden/mysql, formatted with the default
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

/// The script formatted by a MySQL facade; LF line ends, one final line end.
std::string formattedScript(const std::string& sql) {
    TQuorinParser p(DbVMysql);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    std::string out;
    for (char c : ToUtf8(p.GetFormattedSqlText().Text()))
        if (c != '\r') out += c;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out + "\n";
}

TEST(MySQLLayout, GoldenScripts) {
    zant::testing::FmtOptScope options;
    const std::filesystem::path folder = std::filesystem::path(ZANT_TEST_DATA) / "golden" / "mysql";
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
    EXPECT_GE(cases, 4);
}

}  // namespace
