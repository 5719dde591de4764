// Whole scripts per dialect laid out by the fallback formatter with the default options: every
// data/fallback_layout/<dialect>/<case>.sql gives exactly <case>.expected (written with LF line
// ends and one final line end; the formatter writes CR LF and none after the last line), and
// the output reads as the same tokens as the script. An empty line is empty. The expected files
// are written from the layout rules and reviewed line by line; update_fallback_layouts rewrites
// them on purpose only.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/kxfmtopt.h"
#include "tessel_layout_fixture.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing_fallback;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(TesselLayoutGolden, ScriptsGiveTheirExpectedLayouts) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    const std::filesystem::path root = std::filesystem::path(ZANT_TEST_DATA) / "fallback_layout";
    int cases = 0;
    for (const auto& folder : std::filesystem::directory_iterator(root)) {
        if (!folder.is_directory()) continue;
        TDbVendor vendor = DbVMssql;
        ASSERT_TRUE(testtools::ParseDialect(folder.path().filename().string(), vendor))
            << folder.path();
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().extension() != ".sql") continue;
            std::filesystem::path expectedPath = entry.path();
            expectedPath.replace_extension(".expected");
            SCOPED_TRACE(entry.path().string());
            ASSERT_TRUE(std::filesystem::exists(expectedPath));
            const std::string input = ReadFile(entry.path());
            TTessel t;
            t.vendor = vendor;
            t.synchronizeFormatOptions();
            t.formatsqltext(input);
            const std::string output = t.getFormattedSQL();
            std::string expected = ReadFile(expectedPath);
            if (!expected.empty() && expected.back() == '\n') expected.pop_back();
            EXPECT_EQ(WithLf(output), expected);
            EXPECT_EQ(output, WithCrLf(expected)) << "line ends";
            EXPECT_TRUE(KeepsEveryToken(input, output, vendor));
            ++cases;
        }
    }
    EXPECT_GE(cases, 12);
}

}  // namespace
