// What a printer answers: its formatted text, or text as written in its place, and that this is
// visible to the caller (the printer's LastAnswer and the swap handler). The statements whose
// printed text once did not read back, and which were answered as written, print their
// formatted text (runPrintCases fails on any answer other than the formatted text).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/printers/printedsql.h"
#include "printers/concretepp.h"
#include "statements/sqlstatement.h"

namespace zant::testing {
namespace {

void lowerKeywords() { gFmtOpt->Setcase_keywords(coLowercase); }
void compact() { gFmtOpt->SetCompactMode(cpmugly); }

TEST(PrintersOnceAnsweringAsWritten, PrintTheirFormattedText) {
    runPrintCases({
        {"legacy hint and alias", "SELECT * FROM t (nolock) ta", nullptr,
         "SELECT *\n"
         "FROM   t (nolock) ta"},
        {"hints with WITH and alias", "SELECT a FROM t x WITH (NOLOCK) JOIN u (nolock) y ON x.a = y.a",
         nullptr,
         "SELECT a\n"
         "FROM   t x WITH (NOLOCK)\n"
         "       JOIN u (nolock) y\n"
         "         ON x.a = y.a"},
        {"RETURN of a query with WITH",
         "CREATE FUNCTION dbo.total (@id INT) RETURNS INT AS BEGIN RETURN (WITH c AS (SELECT "
         "amount FROM orders WHERE id = @id) SELECT SUM(amount) FROM c); END",
         nullptr,
         "CREATE FUNCTION dbo.Total\n"
         "               (@id INT)\n"
         "RETURNS INT\n"
         "AS\n"
         "  BEGIN\n"
         "    RETURN\n"
         "      (WITH c\n"
         "            AS (SELECT amount\n"
         "                FROM   orders\n"
         "                WHERE  id = @id)\n"
         "       SELECT Sum(amount)\n"
         "       FROM   c);\n"
         "  END"},
    });
    runPrintCases(
        {
            {"IS OF TYPE with ONLY",
             "SELECT e.name FROM emps e WHERE VALUE(e) IS OF TYPE (ONLY employee_t, manager_t);",
             nullptr,
             "SELECT e.name\n"
             "FROM   emps e\n"
             "WHERE  Value(e) IS OF TYPE (ONLY employee_t, manager_t);"},
            {"IS OF in PL/SQL",
             "BEGIN\n  IF v IS OF (ONLY employee_t) THEN\n"
             "    b := v IS NOT OF TYPE (manager_t, employee_t);\n  END IF;\nEND;",
             nullptr,
             "BEGIN\n"
             "  IF v IS OF (ONLY EMPLOYEE_T) THEN\n"
             "    b := v IS NOT OF TYPE (MANAGER_T, EMPLOYEE_T);\n"
             "  END IF;\n"
             "END;"},
            {"comment above ALTER SESSION",
             "-- session settings for the load\n"
             "ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY-MM-DD';",
             nullptr,
             "-- session settings for the load\n"
             "ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY-MM-DD';"},
            {"NULL statements, labelled and in a branch",
             "BEGIN\n  <<nothing>> NULL;\n  IF x THEN NULL; END IF;\nEND;", nullptr,
             "BEGIN\n"
             "  <<nothing>>\n"
             "  NULL;\n"
             "\n"
             "  IF x THEN\n"
             "    NULL;\n"
             "  END IF;\n"
             "END;"},
            // Compact mode writes the line comment as a block comment.
            {"CREATE TABLE ... PARTITION BY in compact mode",
             "CREATE TABLE sales (\n  id NUMBER, -- the key\n  sold_on DATE\n)\n"
             "PARTITION BY RANGE (sold_on)\n(PARTITION p1 VALUES LESS THAN (MAXVALUE));",
             compact,
             "CREATE TABLE sales (\n"
             "  id      NUMBER, /* -- the key */\n"
             "  sold_on DATE )\n"
             "PARTITION BY RANGE (sold_on)\n"
             "(PARTITION p1 VALUES LESS THAN (MAXVALUE));"},
            {"SQL*Plus start with a comment", "@install_more.sql -- the rest", nullptr,
             "@install_more.sql -- the rest"},
            {"SQL*Plus CONNECT with substitution variables", "CONNECT u/&&p@&&c AS SYSDBA;",
             lowerKeywords, "CONNECT u/&&p@&&c AS SYSDBA;"},
            {"SQL*Plus REM under lower-case keywords", "REM SELECT FROM WHERE stays", lowerKeywords,
             "REM SELECT FROM WHERE stays"},
        },
        DbVOracle);
}

/// A printer that leaves words out: its text never reads back.
class LosesWords : public TPrinter<TSelectSqlStatement, "TSelectSqlStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "LosesWords"; }
    WideString print(TSelectSqlStatement*) override { return u"SELECT"; }
};

/// A SQL*Plus command printer that leaves words out.
class LosesCommandWords : public TPrinter<TSqlplusCmdStatement, "TSqlplusCmdStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "LosesCommandWords"; }
    WideString print(TSqlplusCmdStatement*) override { return u"REM"; }
};

template <typename Printer>
void replacePrinter(TKx_Node* node) {
    delete node->CustomPP();
    node->SetCustomPP(new Printer(node));
}

struct SwapsSeen {
    std::vector<pp::Swap> swaps;
    SwapsSeen() {
        pp::setSwapHandler([this](const pp::Swap& s) { swaps.push_back(s); });
    }
    ~SwapsSeen() { pp::setSwapHandler(nullptr); }
};

TEST(PrinterAnswers, ASwapIsVisibleToTheCaller) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    {
        // The statement's own printer loses words: the statement is answered as written.
        Printed p("SELECT a, b FROM t");
        TCustomSqlStatement* s = p.statement();
        createTreePrinters(s);
        replacePrinter<LosesWords>(s);
        SwapsSeen seen;
        // The script's last token brings the script's final line break.
        EXPECT_EQ(lf(s->GetAsPrettyText()), "SELECT a, b FROM t\n");
        EXPECT_EQ(s->CustomPP()->LastAnswer, paOwnText);
        EXPECT_TRUE(s->CustomPP()->AnsweredAsWritten());
        ASSERT_EQ(seen.swaps.size(), 1u);
        EXPECT_EQ(seen.swaps[0].owner, s);
        EXPECT_EQ(seen.swaps[0].answer, paOwnText);
        EXPECT_EQ(ToUtf8(seen.swaps[0].printed), "SELECT");
    }
    {
        // A nested query's printer loses words: only that query is written as it stands, once
        // in the handler however often the tree was printed.
        Printed p("SELECT x.a FROM (SELECT a FROM t WHERE b = 1) x");
        auto* s = static_cast<TSelectSqlStatement*>(p.statement());
        createTreePrinters(s);
        TSelectSqlStatement* inner = s->JoinTables->GetItem(0)->JoinTable->Subquery;
        ASSERT_NE(inner, nullptr);
        replacePrinter<LosesWords>(inner);
        SwapsSeen seen;
        EXPECT_EQ(lf(s->GetAsPrettyText()),
                  "SELECT x.a\n"
                  "FROM   (SELECT a FROM t WHERE b = 1) x\n");
        EXPECT_EQ(s->CustomPP()->LastAnswer, paPartsAsWritten);
        ASSERT_EQ(seen.swaps.size(), 1u);
        EXPECT_EQ(seen.swaps[0].owner, inner);
    }
    {
        // A statement the grammar refuses.
        Printed p("SELECT a FROM t WHERE");
        TCustomSqlStatement* s = p.statement();
        createTreePrinters(s);
        SwapsSeen seen;
        p.pretty();
        EXPECT_EQ(p.answer, paNotParsed);
        ASSERT_EQ(seen.swaps.size(), 1u);
        EXPECT_EQ(seen.swaps[0].answer, paNotParsed);
    }
    {
        // A formatted text.
        Printed p("SELECT a FROM t");
        p.pretty();
        EXPECT_EQ(p.answer, paPrinted);
    }
}

TEST(PrinterAnswers, ACommandLineAnsweredAsWrittenKeepsItsWords) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    lowerKeywords();
    Printed p("REM SELECT FROM WHERE stays\n", DbVOracle);
    TCustomSqlStatement* s = p.statement();
    ASSERT_NE(s, nullptr);
    createTreePrinters(s);
    replacePrinter<LosesCommandWords>(s);
    EXPECT_EQ(lf(s->GetAsPrettyText()), "REM SELECT FROM WHERE stays\n");
    EXPECT_EQ(s->CustomPP()->LastAnswer, paOwnText);
}

}  // namespace
}  // namespace zant::testing
