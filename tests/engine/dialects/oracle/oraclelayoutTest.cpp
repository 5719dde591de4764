// Oracle queries laid out end to end: the golden scripts under data/golden/oracle, formatted with
// the default options by the SELECT statement's own rules.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/statements/goldenfolder.h"

using namespace zant;

namespace {

TEST(OracleLayout, GoldenQueries) {
    const std::filesystem::path folder =
        std::filesystem::path(ZANT_TEST_DATA) / "golden" / "oracle" / "select";
    EXPECT_GE(zant::testing::runGoldenFolder(folder, DbVOracle), 3);
}

}  // namespace
