// The query printer and the join printers on parsed SQL Server queries: keyword column, list
// and clause placement by the options, parentheses, set operations, joins.
#include <gtest/gtest.h>

#include "engine/printers/printedsql.h"
#include "printers/concretepp.h"

namespace zant::testing {
namespace {

// The keyword column is as wide as the longest clause keyword plus one blank: 7 for SELECT, 13
// when GROUP BY ALL is the longest. Once ORDER BY is present the width is 9, and GROUP BY ALL runs
// past the column, with its item one blank behind it.
TEST(SelectPrinter, LaysOutTheClausesInAKeywordColumn) {
    runPrintCases({
        {"sel-1.left", "select a from t", nullptr, "SELECT a\nFROM   t"},
        {"sel-1.right", "select a from t", [] { gFmtOpt->Select_keywords_align = aloRight; },
         "SELECT a\n  FROM t"},
        {"sel-1.columns-stacked", "select a, b from t where c = 1", nullptr,
         "SELECT a,\n       b\nFROM   t\nWHERE  c = 1"},
        {"sel-1.group-by-all", "select a from t group by all a", nullptr,
         "SELECT       a\nFROM         t\nGROUP BY ALL a"},
        {"sel-1.group-by-all-order-by", "select a from t group by all a order by a", nullptr,
         "SELECT   a\nFROM     t\nGROUP BY ALL a\nORDER BY a"},
        {"sel-1.group-by-right", "select a, count(*) from t group by a having count(*) > 1",
         [] {
             // Right alignment looks at the first word alone: FROM, GROUP and HAVING all end where
             // SELECT ends, in the sixth character, and BY hangs over into the item column.
             gFmtOpt->Select_keywords_align = aloRight;
             gFmtOpt->functionparamsalignstyle = asWrapped;
         },
         "SELECT a,\n       Count(*)\n  FROM t\n GROUP BY a\nHAVING Count(*) > 1"},
        {"sel-1.distinct-top", "select distinct top 5 a from t", nullptr,
         "SELECT DISTINCT TOP 5 a\nFROM   t"},
        {"sel-1.item-in-new-line", "select distinct a, b from t",
         [] {
             gFmtOpt->SelectItemInNewLine = true;
             gFmtOpt->FromClauseInNewLine = true;
         },
         "SELECT\n  DISTINCT\n  a,\n  b\nFROM\n  t"},
        // Under UseTab the indentation unit and the re-indented lines are tabs.
        {"sel-1.item-in-new-line-tabs", "select a, b from t",
         [] {
             gFmtOpt->SelectItemInNewLine = true;
             gFmtOpt->UseTab = true;
             // An indentation of 4 with tabs 2 wide gives the two tabs before each column. FROM
             // keeps its blanks, because only the select items were asked to start a new line.
             gFmtOpt->IdentLen = 4;
             gFmtOpt->TabSize = 2;
         },
         "SELECT\n\t\ta,\n\t\tb\nFROM   t"},
        {"sel-1.terminator", "select a from t;", nullptr, "SELECT a\nFROM   t;"},
    });
}

// With AndOrUnderWhere the operator leaves the condition column and moves into the keyword column.
// Left aligned, OR is padded to the width of AND and so has one blank before it.
TEST(SelectPrinter, PutsAndOrConditionsUnderWhereWhenAsked) {
    runPrintCases({
        {"selw-1.and-default", "select a from t where b = 1 and c = 2", nullptr,
         "SELECT a\nFROM   t\nWHERE  b = 1\n       AND c = 2"},
        {"selw-1.or-under-where-left", "select a from t where b = 1 or c = 2",
         [] { gFmtOpt->AndOrUnderWhere = true; }, "SELECT a\nFROM   t\nWHERE  b = 1\n OR c = 2"},
        {"selw-1.or-under-where-right", "select a from t where b = 1 or c = 2",
         [] {
             // Right aligned, OR ends under the last letter of WHERE, which takes four blanks
             // before it.
             gFmtOpt->AndOrUnderWhere = true;
             gFmtOpt->Select_keywords_align = aloRight;
         },
         "SELECT a\n  FROM t\n WHERE b = 1\n    OR c = 2"},
    });
}

// Each opening parenthesis moves the following lines one column in, so two pairs put FROM in
// column 2. A set operator stands alone on its line at the left margin, and each query works out
// its keyword column for itself.
TEST(SelectPrinter, WritesParenthesesAndSetOperations) {
    runPrintCases({
        {"sels-1.two-pairs", "((select a from t))", nullptr, "((SELECT a\n  FROM   t))"},
        // The ORDER BY after the last query is that query's own clause, so its block takes
        // the keyword column of 8.
        {"sels-1.union-order-by", "select a from t union select b from u order by 1", nullptr,
         "SELECT a\nFROM   t\nUNION\nSELECT   b\nFROM     u\nORDER BY 1"},
        {"sels-1.union-all", "select a from t union all select b from u", nullptr,
         "SELECT a\nFROM   t\nUNION ALL\nSELECT b\nFROM   u"},
        {"sels-1.chain", "select a from t union select b from u except select c from v", nullptr,
         "SELECT a\nFROM   t\nUNION\nSELECT b\nFROM   u\nEXCEPT\nSELECT c\nFROM   v"},
    });
}

TEST(SelectPrinter, PrintsALongChainOfSetOperationsInALoop) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    constexpr int kQueries = 1000;
    std::string sql = "select a from t";
    // The first query is already in the string, so the loop adds 999 more, each with one UNION
    // before it.
    for (int i = 1; i < kQueries; ++i) sql += " union select a from t";
    Printed p(sql);
    const std::string text = p.pretty();
    std::size_t unions = 0;
    // The line breaks are part of the search text, so only a UNION alone on its line is counted.
    for (std::size_t at = text.find("\nUNION\n"); at != std::string::npos;
         at = text.find("\nUNION\n", at + 1))
        ++unions;
    EXPECT_EQ(unions, static_cast<std::size_t>(kQueries - 1));
    // The expected ending is 17 characters long: 8 for each line and one line break.
    EXPECT_EQ(text.substr(text.size() - 17), "SELECT a\nFROM   t");
}

TEST(SelectPrinter, MovesTheColumnsUnderAHint) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    // The hint comment follows SELECT and is written with it; the columns start a new line at
    // column 7.
    Printed p("select /*+ full(t) */ a, b from t");
    auto* s = dynamic_cast<TSelectSqlStatement*>(p.statement());
    ASSERT_NE(s, nullptr);
    // The same text is in the script as a comment and is set here as the hint, and the expected
    // text holds it only once. It must be set before pretty() is called.
    s->SetOracleHint(u"/*+ full(t) */");
    EXPECT_EQ(p.pretty(), "SELECT /*+ full(t) */\n       a,\n       b\nFROM   t");
}

// A query the grammar does not read keeps every word: its text as written, letter case, blanks
// and comments included.
TEST(SelectPrinter, AnswersTheTextAsWrittenForAStatementThatDoesNotParse) {
    for (const char* sql :
         {"select a from t where", "-- unfinished\nSELECT  a ,b FROM t WHERE -- here"}) {
        SCOPED_TRACE(sql);
        FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        Printed p(sql);
        auto* s = dynamic_cast<TSelectSqlStatement*>(p.statement());
        // Even a query that cannot be read comes back as a select statement, so it is still the
        // query printer that answers.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(p.pretty(), sql);
    }
}

// Joins start in the table column, 7, and ON two columns further in. A second condition goes under
// the first one, in column 12 after "ON ". A parenthesis around the join moves all of these one
// column to the right.
TEST(JoinPrinter, WritesTheKeywordsAsWrittenAndTheQualificationBelow) {
    runPrintCases({
        {"join-1.left-on", "select a from t left outer join u on t.id = u.id and t.k = u.k",
         nullptr,
         "SELECT a\nFROM   t\n       LEFT OUTER JOIN u\n         ON t.id = u.id\n"
         "            AND t.k = u.k"},
        {"join-1.nested", "select a from (t join u on t.id = u.id)", nullptr,
         "SELECT a\nFROM   (t\n        JOIN u\n          ON t.id = u.id)"},
        {"join-1.two-entries", "select a from t, u cross join v", nullptr,
         "SELECT a\nFROM   t,\n       u\n       CROSS JOIN v"},
    });
}

TEST(JoinPrinter, QualPrettyStrUsesFixedKeywords) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    Printed p("select a from t cross join u; select a from t left join u on t.id = u.id");
    // The two joins are two statements of one script, so i serves both as the statement number and
    // as the choice of join. The printers are made here because pretty() is not called in this
    // test, and CustomPP() is asked for them below.
    for (int i = 0; i < 2; ++i) createTreePrinters(p.statement(i));
    auto item = [&](int i) {
        auto* s = dynamic_cast<TSelectSqlStatement*>(p.statement(i));
        return s->JoinTables->GetItem(0)->JoinItems->GetItem(0);
    };
    auto* cross = dynamic_cast<TKxJoinItemPP*>(item(0)->CustomPP());
    ASSERT_NE(cross, nullptr);
    // The caller supplies the text of the joined table. The second call shows that it is used as
    // given: it passes "u x", though the script names only u. A cross join has no condition, so no
    // ON line follows.
    EXPECT_EQ(lf(cross->GetQualPrettyStr(u"u")), "cross join u");
    auto* left = dynamic_cast<TKxJoinItemPP*>(item(1)->CustomPP());
    ASSERT_NE(left, nullptr);
    // The last token of the script keeps the script's final line break.
    EXPECT_EQ(lf(left->GetQualPrettyStr(u"u x")), "left join u x\n  on t.id = u.id\n");
}

// OPTIMIZE FOR and the isolation clause are holders of their words; each takes a line.
TEST(SelectPrinter, WritesTheTrailingWordClauses) {
    // These clauses do not widen the keyword column. It stays at 7 although OPTIMIZE FOR is 12
    // characters long, and in the second case it is 9 because of ORDER BY.
    runPrintCases(
        {
            {"sel-9.isolation", "select a from t with ur", nullptr, "SELECT a\nFROM   t\nWITH UR"},
            {"sel-9.optimize-for", "select a from t order by a optimize for 10 rows", nullptr,
             "SELECT   a\nFROM     t\nORDER BY a\nOPTIMIZE FOR 10 ROWS"},
            // In the order written, which DB2 leaves free.
            {"sel-9.optimize-before-read-only", "select a from t optimize for 5 rows for read only",
             nullptr, "SELECT a\nFROM   t\nOPTIMIZE FOR 5 ROWS\nFOR READ ONLY"},
        },
        DbVDB2);
}

}  // namespace
}  // namespace zant::testing
