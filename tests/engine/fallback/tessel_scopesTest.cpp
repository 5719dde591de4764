// Clause scopes, aliases, column names and CASE segments.
#include "tessel_fixture.h"

using namespace zant;
using namespace zant::testing_fallback;

namespace {

TEST(TesselScopes, JoinScopeAndCondition) {
    auto t = Analyse("select a from t join u on t.id = u.id where x = 1");
    const int32_t join = Find(*t, "join"), on = Find(*t, "on"), last = Find(*t, "u.id");
    EXPECT_TRUE(t->joinScopeStart[join]) << Dump(*t);
    EXPECT_TRUE(t->joinConditionStart[on]);
    EXPECT_TRUE(t->inJoinCondition[Find(*t, "=")]);
    EXPECT_TRUE(t->joinScopeEnd[last]);
    EXPECT_TRUE(t->joinConditionEnd[last]);
    EXPECT_FALSE(t->inJoinScope[Find(*t, "where")]);
}

TEST(TesselScopes, TwoJoinsInARow) {
    auto t = Analyse("select a from t join u on a = b left join v on c = d");
    EXPECT_TRUE(t->joinScopeEnd[Find(*t, "b")]) << Dump(*t);
    EXPECT_TRUE(t->joinScopeStart[Find(*t, "left join")]);
    EXPECT_TRUE(t->joinScopeEnd[Find(*t, "d")]);
    auto cross = Analyse("select a from t cross join u inner join v on c = d");
    const int32_t u = Find(*cross, "u");
    EXPECT_TRUE(cross->joinScopeEnd[u]) << Dump(*cross);
    EXPECT_FALSE(cross->joinConditionEnd[u]) << "no condition was open";
}

TEST(TesselScopes, SelectListWithSubquery) {
    auto t = Analyse("select a, (select b from u) c, d from t");
    const int32_t inner = Find(*t, "select", 2);
    EXPECT_TRUE(t->selectListStart[inner]) << Dump(*t);
    EXPECT_NE(t->blockId[inner], t->blockId[Find(*t, "select")]);
    EXPECT_TRUE(t->selectListEnd[Find(*t, "b")]);
    EXPECT_TRUE(t->inSelectList[Find(*t, "d")]) << "the outer list goes on after the subquery";
    EXPECT_TRUE(t->selectListEnd[Find(*t, "d")]);
    EXPECT_TRUE(t->inFromScope[Find(*t, "t")]);
    EXPECT_TRUE(t->inFromScope[Find(*t, "u")]);
}

TEST(TesselScopes, ClauseScopes) {
    auto t = Analyse("select a from t where (b = 1 or c = 2) and d = 3 group by a order by a");
    EXPECT_TRUE(t->clauseScopeAStart[Find(*t, "where")]) << Dump(*t);
    EXPECT_TRUE(t->inClauseScopeA[Find(*t, "(")]);
    EXPECT_TRUE(t->inClauseScopeA[Find(*t, "c")]);
    EXPECT_TRUE(t->inClauseScopeA[Find(*t, "d")]);
    EXPECT_TRUE(t->clauseScopeAEnd[Find(*t, "3")]);
    EXPECT_TRUE(t->clauseScopeBStart[Find(*t, "group by")]);
    EXPECT_TRUE(t->clauseScopeBEnd[Find(*t, "a", 2)]);
    EXPECT_TRUE(t->clauseScopeCStart[Find(*t, "order by")]);
    EXPECT_TRUE(t->inClauseScopeC[Positions(*t).back()]);
    EXPECT_FALSE(t->inClauseScopeA[Find(*t, "group by")]);
}

TEST(TesselScopes, Aliases) {
    struct Case {
        const char* id;
        const char* text;
        const char* word;
        bool alias;
    };
    const Case cases[] = {
        {"alias-1.after-expression", "select a + b total, c from t", "total", true},
        {"alias-1.first-item", "select a, b from t", "a", false},
        {"alias-1.after-comma", "select a, b from t", "b", false},
        {"alias-1.after-as", "select a as x from t", "x", true},
        {"alias-1.last-item", "select count(*) n from t", "n", true},
    };
    for (const Case& c : cases) {
        auto t = Analyse(c.text);
        EXPECT_EQ(t->isAlias[Find(*t, c.word)], c.alias) << c.id << "\n" << Dump(*t);
    }
}

TEST(TesselScopes, ColumnNames) {
    auto t =
        Analyse("select count(a), b, c from t", DbVMssql, [](TTessel& x) { x.userWordsA = "@c@"; });
    EXPECT_FALSE(t->isColumn[Find(*t, "count")]) << Dump(*t);
    EXPECT_TRUE(t->isColumn[Find(*t, "a")]);
    EXPECT_TRUE(t->isColumn[Find(*t, "b")]);
    EXPECT_FALSE(t->isColumn[Find(*t, "c")]);
    EXPECT_FALSE(t->isColumn[Find(*t, "t")]);
}

TEST(TesselScopes, CaseSegments) {
    auto t = Analyse("select case when a = 1 then case when b = 2 then 3 end else 4 end x from t");
    const int32_t start = Find(*t, "case");
    const int32_t end = Find(*t, "end", 2);
    EXPECT_TRUE(t->caseSegmentStart[start]) << Dump(*t);
    EXPECT_FALSE(t->caseSegmentStart[Find(*t, "case", 2)]) << "a nested CASE opens no segment";
    EXPECT_FALSE(t->caseSegmentEnd[Find(*t, "end")]);
    EXPECT_TRUE(t->caseSegmentEnd[end]);
    EXPECT_TRUE(t->inCaseSegment[Find(*t, "else")]);
    EXPECT_FALSE(t->inCaseSegment[Find(*t, "x")]);

    // "END CASE;" closes a compound statement: the CASE before ";" opens nothing.
    auto u = Analyse("case v when 1 then x := 1; end case; y := 2;", DbVOracle);
    EXPECT_TRUE(u->caseSegmentEnd[Find(*u, "end")]) << Dump(*u);
    EXPECT_FALSE(u->inCaseSegment[Find(*u, "case", 2)]);
    EXPECT_FALSE(u->inCaseSegment[Find(*u, "y")]);
}

}  // namespace

namespace {

// The simpler CASE variant counts only CASE: a nested BEGIN ... END inside the segment ends it.
TEST(TesselScopes, SimplerCaseSegmentVariant) {
    auto t = Analyse("case when a then begin x; end; else b end y", DbVMysql);
    t->setCaseSegment();
    EXPECT_TRUE(t->caseSegmentEnd[Find(*t, "end")]) << Dump(*t);
    auto u = Analyse("case when a then begin x; end; else b end y", DbVMysql);
    EXPECT_FALSE(u->caseSegmentEnd[Find(*u, "end")]) << Dump(*u);
    EXPECT_TRUE(u->caseSegmentEnd[Find(*u, "end", 2)]);
}

}  // namespace
