// The driver's look-ups by halves give what the row-by-row searches of the tables give: the first
// row of the state with the symbol, or none.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/kxlrindex.h"
#include "lrtest_tables.h"

using namespace zant;

namespace {

/// Every state and every symbol of the table (with one above and one below them) and two states
/// out of range, looked up both ways.
void expectSameAnswers(const TKxLrTables& t) {
    const TKxLrIndex index(t);
    int lowest = 0, highest = 0;
    for (int row = 1; row <= t.yyaCount; ++row) highest = std::max(highest, t.yya[row].sym);
    for (int row = 1; row <= t.yygCount; ++row) lowest = std::min(lowest, t.yyg[row].sym);
    for (int s = -1; s <= t.stateCount; ++s) {
        for (int sym = -1; sym <= highest + 1; ++sym) {
            int byRows = -12345, byIndex = -12345;
            const bool found = t.yyact(s, sym, byRows);
            ASSERT_EQ(index.yyact(s, sym, byIndex), found) << "state " << s << " symbol " << sym;
            EXPECT_EQ(byIndex, byRows) << "state " << s << " symbol " << sym;
        }
        for (int sym = lowest - 1; sym <= 0; ++sym) {
            int byRows = -12345, byIndex = -12345;
            const bool found = t.yygoto(s, sym, byRows);
            ASSERT_EQ(index.yygoto(s, sym, byIndex), found) << "state " << s << " goto " << sym;
            EXPECT_EQ(byIndex, byRows) << "state " << s << " goto " << sym;
        }
    }
}

TEST(LrIndex, AnswersAsTheRowsOfTheTestGrammar) { expectSameAnswers(lrtest::lrtestTables); }

// Rows the generator does not write, but which the rows' searches answer all the same: symbols
// that go down within a state, one symbol twice (the first row wins), states without rows.
constexpr TYYARec kActs[] = {{0, 0},   {5, 3},  {9, 4},  {2, -1}, {7, -1},
                             {9, -2},  {1, -3}, {1, 6},  {3, 2},  {40, 1}};
constexpr TYYARec kGotos[] = {{0, 0}, {-2, 1}, {-5, 2}, {-5, 3}, {-3, 1}};
constexpr int32_t kDefaults[] = {0, 0, -1, 0};
constexpr int32_t kActLow[] = {1, 8, 10, 10};
constexpr int32_t kActHigh[] = {7, 9, 9, 9};
constexpr int32_t kGotoLow[] = {1, 4, 5, 5};
constexpr int32_t kGotoHigh[] = {3, 4, 4, 4};
constexpr TYYRRec kRules[] = {{0, 0}, {1, -2}, {1, -3}, {1, -5}};
const TKxLrTables kUnordered = {kActs,    9,       kGotos,     4, kDefaults, kActLow,
                                kActHigh, kGotoLow, kGotoHigh, 4, kRules,    3};

TEST(LrIndex, AnswersAsTheRowsInAnyOrder) {
    expectSameAnswers(kUnordered);
    const TKxLrIndex index(kUnordered);
    int value = 0;
    struct Case {
        int state, sym, action;
    };
    for (const Case c : {Case{0, 9, 4}, Case{0, 1, -3}, Case{0, 2, -1}, Case{1, 3, 2}}) {
        EXPECT_TRUE(index.yyact(c.state, c.sym, value)) << c.state << " " << c.sym;
        EXPECT_EQ(value, c.action) << c.state << " " << c.sym;
    }
    EXPECT_FALSE(index.yyact(2, 9, value));
    ASSERT_TRUE(index.yygoto(0, -5, value));
    EXPECT_EQ(value, 2);
}

TEST(LrIndex, OneIndexForEachTable) {
    EXPECT_EQ(&TKxLrIndex::of(lrtest::lrtestTables), &TKxLrIndex::of(lrtest::lrtestTables));
    EXPECT_NE(&TKxLrIndex::of(lrtest::lrtestTables), &TKxLrIndex::of(kUnordered));
}

}  // namespace
