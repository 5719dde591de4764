// Whole scripts per dialect: every data/fallback/<dialect>/<case>.sql gives exactly the dump in
// <case>.dump beside it (tokens with their marks, blocks, statements), with the default options.
// The dumps are rewritten only by the update_fallback_dumps target and reviewed line by line.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/kxfmtopt.h"
#include "tessel_fixture.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing_fallback;

namespace {

// Compares the analysis of sample scripts with stored dumps and, on a difference, points at the
// first line that is not the same. The test walks one folder per dialect, takes the vendor from
// the folder's name and runs a new TTessel on each script. Files are read in binary mode so that
// line ends reach the formatter and the comparison unchanged.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(TesselGolden, ScriptsGiveTheirExpectedDumps) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    const std::filesystem::path root = std::filesystem::path(ZANT_TEST_DATA) / "fallback";
    int cases = 0;
    for (const auto& folder : std::filesystem::directory_iterator(root)) {
        if (!folder.is_directory()) continue;
        TDbVendor vendor = DbVMssql;
        ASSERT_TRUE(testtools::ParseDialect(folder.path().filename().string(), vendor))
            << folder.path();
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().extension() != ".sql") continue;
            std::filesystem::path expectedPath = entry.path();
            expectedPath.replace_extension(".dump");
            SCOPED_TRACE(entry.path().string());
            ASSERT_TRUE(std::filesystem::exists(expectedPath));
            TTessel t;
            t.vendor = vendor;
            t.synchronizeFormatOptions();
            // Has to stand between the two calls: synchronizing first sets the options, and
            // formatting then reads them.
            t.keywordUpperCase = false;  // the dump shows the tokens as written, as tessel_dump
            t.formatsqltext(ReadFile(entry.path()));
            const std::string actual = testtools::DumpTessel(t);
            const std::string expected = ReadFile(expectedPath);
            if (actual != expected) {
                std::istringstream a(actual), e(expected);
                std::string lineA, lineE;
                int line = 0;
                while (true) {
                    ++line;
                    // Both streams are read before either result is tested, so they advance in
                    // step. If one text is longer, the round in which the shorter one ends reports
                    // "<end>" for it.
                    const bool moreA = static_cast<bool>(std::getline(a, lineA));
                    const bool moreE = static_cast<bool>(std::getline(e, lineE));
                    if (!moreA && !moreE) break;
                    if (!moreA || !moreE || lineA != lineE) {
                        ADD_FAILURE() << "first difference at line " << line
                                      << "\nexpected: " << (moreE ? lineE : "<end>")
                                      << "\nactual:   " << (moreA ? lineA : "<end>");
                        break;
                    }
                }
            }
            ++cases;
        }
    }
    // A lower bound, so that an empty or misplaced data folder fails instead of passing with
    // nothing compared; new scripts need no change here.
    EXPECT_GE(cases, 7);
}

}  // namespace
