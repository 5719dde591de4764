// The generated tables of the test grammar keep the row format the driver and the
// expected-token messages rely on: row order per state, default actions only without rows, one
// accept row, goto order, rule table.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "lrtest_tables.h"

using namespace zant;

namespace {

const TKxLrTables& t = lrtest::lrtestTables;

TEST(LrTables, RowsOfAStateAreOrdered) {
    for (int s = 0; s < t.stateCount; ++s) {
        SCOPED_TRACE("state " + std::to_string(s));
        // Shifts by code, then the accept row, then reductions by rule and code.
        std::tuple<int, int, int> previous{-1, 0, 0};
        std::set<int> symbols;
        for (int row = t.yyal[s]; row <= t.yyah[s]; ++row) {
            const TYYARec& r = t.yya[row];
            const auto key = r.act > 0    ? std::tuple{0, r.sym, 0}
                             : r.act == 0 ? std::tuple{1, 0, 0}
                                          : std::tuple{2, -r.act, r.sym};
            EXPECT_LT(previous, key) << "row " << row;
            previous = key;
            EXPECT_TRUE(symbols.insert(r.sym).second) << "symbol " << r.sym << " twice";
        }
        for (int row = t.yygl[s] + 1; row <= t.yygh[s]; ++row)
            EXPECT_LT(t.yyg[row - 1].sym, t.yyg[row].sym);
    }
}

TEST(LrTables, DefaultActionsAreReductionsWithoutRows) {
    int defaults = 0;
    for (int s = 0; s < t.stateCount; ++s) {
        SCOPED_TRACE("state " + std::to_string(s));
        EXPECT_LE(t.yyd[s], 0);
        if (t.yyd[s] == 0) continue;
        ++defaults;
        EXPECT_EQ(t.yyal[s], t.yyah[s] + 1);
    }
    EXPECT_GT(defaults, 0);
}

TEST(LrTables, OneAcceptRowOnEndOfInputAfterTheStartSymbol) {
    int afterStart = -1;
    ASSERT_TRUE(t.yygoto(0, -2, afterStart));
    int accepts = 0;
    for (int s = 0; s < t.stateCount; ++s) {
        for (int row = t.yyal[s]; row <= t.yyah[s]; ++row) {
            if (t.yya[row].act != 0) continue;
            ++accepts;
            EXPECT_EQ(s, afterStart);
            EXPECT_EQ(t.yya[row].sym, 0);
        }
    }
    EXPECT_EQ(accepts, 1);
}

TEST(LrTables, RulesAndTheErrorToken) {
    ASSERT_GT(t.ruleCount, 0);
    EXPECT_EQ(t.yyr[1].sym, -2) << "rule 1 is the start rule";
    EXPECT_EQ(t.yyr[1].len, 1);
    bool shiftsError = false, reducesOnError = false;
    for (int row = 1; row <= t.yyaCount; ++row) {
        if (t.yya[row].sym != kLrErrorToken) continue;
        shiftsError |= t.yya[row].act > 0;
        reducesOnError |= t.yya[row].act < 0;
    }
    EXPECT_TRUE(shiftsError);
    EXPECT_TRUE(reducesOnError);
}

}  // namespace
