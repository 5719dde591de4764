// The INSERT, UPDATE, DELETE and MERGE printers on parsed SQL Server statements: keyword column
// widths and alignment, the column list under INSERT INTO, VALUES rows, AND/OR under WHERE.
#include <gtest/gtest.h>

#include "engine/printers/printedsql.h"

namespace zant::testing {
namespace {

TEST(InsertPrinter, WritesTheColumnListAndTheValuesInTheKeywordColumn) {
    runPrintCases({
        {"ins-1.into-columns", "insert into t (a, b) values (1, 2)", nullptr,
         "INSERT INTO t\n           (a,\n            b)\nVALUES     (1,2)"},
        {"ins-1.no-into", "insert t values (1, 2)", nullptr, "INSERT t\nVALUES(1,2)"},
        {"ins-1.two-rows", "insert into t values (1, 2), (3, 4)", nullptr,
         "INSERT INTO t\nVALUES     (1,2),(3,4)"},
        {"ins-1.right", "insert into t (a) select a from u",
         [] { gFmtOpt->Insert_keywords_align = aloRight; },
         "INSERT INTO t\n           (a)\nSELECT a\nFROM   u"},
        {"ins-1.wrapped-columns", "insert into t (a, b) default values",
         [] { gFmtOpt->Insert_Columnlist_Style = asWrapped; },
         "INSERT INTO t\n           (a,b)\nDEFAULT VALUES"},
        // A value that is a call, not a name.
        {"ins-1.call-values", "insert into t values (f(1), 2)", nullptr,
         "INSERT INTO t\nVALUES     (F(1),2)"},
        // The TOP clause is written by its own pretty text.
        {"ins-1.top-terminator", "insert top (5) into t select a from u;", nullptr,
         "INSERT TOP ( 5 ) INTO t\nSELECT a\nFROM   u;"},
    });
}

TEST(InsertPrinter, WritesOracleValuesThatAreCalls) {
    runPrintCases({{"ins-2.oracle-call-values", "insert into t values (f(i), 2)", nullptr,
                    "INSERT INTO t\nVALUES     (F(i),2)"}},
                  DbVOracle);
}

TEST(UpdatePrinter, AlignsItsKeywordsByTheirOwnOptions) {
    runPrintCases({
        {"upd-1.left", "update t set a = 1, b = 2 where c = 3", nullptr,
         "UPDATE t\nSET    a = 1,\n       b = 2\nWHERE  c = 3"},
        {"upd-1.right-from", "update t set a = u.a from t join u on t.id = u.id where c = 3",
         [] { gFmtOpt->Update_keywords_align = aloRight; },
         "UPDATE t\n   SET a = u.a\n  FROM t\n       JOIN u\n         ON t.id = u.id\n WHERE c = "
         "3"},
        {"upd-1.and-under-where", "update t set a = 1 where b = 2 and c = 3",
         [] { gFmtOpt->AndOrUnderWhere = true; },
         "UPDATE t\nSET    a = 1\nWHERE  b = 2\nAND c = 3"},
    });
}

TEST(DeletePrinter, WidensTheColumnAfterDeleteFrom) {
    runPrintCases({
        {"del-1.from-and-under-where", "delete from t where b = 2 and c = 3",
         [] { gFmtOpt->AndOrUnderWhere = true; }, "DELETE FROM t\nWHERE       b = 2\nAND c = 3"},
        {"del-1.no-from", "delete t where b = 2", nullptr, "DELETE t\nWHERE  b = 2"},
        // CURRENT OF is written once, each word a token of its own.
        {"del-1.current-of", "delete from t where current of c", nullptr,
         "DELETE FROM t\nWHERE CURRENT OF c"},
        {"del-1.second-from", "delete from t from t join u on t.id = u.id",
         [] { gFmtOpt->Delete_keywords_align = aloRight; },
         "DELETE FROM t\n       FROM t\n            JOIN u\n              ON t.id = u.id"},
    });
}

// MySQL's ORDER BY of UPDATE and DELETE and INSERT ... SET are written in the keyword column.
TEST(DmlPrinters, WriteTheMysqlClauses) {
    runPrintCases(
        {
            {"dml-2.update-order-by",
             "update p set s = 'r' where s = 'd' order by changed_at limit 100;", nullptr,
             "UPDATE p\nSET    s = 'r'\nWHERE  s = 'd'\nORDER BY changed_at\nLIMIT  100;"},
            {"dml-2.delete-order-by", "delete from m where a < 1 order by a limit 50;", nullptr,
             "DELETE FROM m\nWHERE       a < 1\nORDER BY    a\nLIMIT       50;"},
            {"dml-2.insert-set", "insert into p set sku = 'A', title = 'B';", nullptr,
             "INSERT INTO p\nSET         sku = 'A',\n            title = 'B';"},
            // The query assigned is printed as a query, its lines under its first.
            {"dml-2.insert-set-query",
             "insert into t set (a) = (select max(id) from u where u.k = 1), b = 2;", nullptr,
             "INSERT INTO t\nSET         (a) = (SELECT Max(id)\n                   FROM   u\n"
             "                   WHERE  u.k = 1),\n            b = 2;"},
        },
        DbVMysql);
}

TEST(MergePrinter, PutsUsingOnAndEachWhenClauseOnItsOwnLine) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    Printed p(
        "merge into t using s on t.id = s.id "
        "when matched then update set a = s.a "
        "when not matched then insert (id, a) values (s.id, s.a);");
    const std::string text = p.pretty();
    // Each WHEN clause follows on a line of its own, written by its own pretty text.
    const std::string head = "MERGE INTO t\nUSING s\nON t.id = s.id\nwhen matched then\n";
    EXPECT_EQ(text.substr(0, head.size()), head) << text;
    EXPECT_NE(text.find("\nwhen not matched then\n"), std::string::npos) << text;
    EXPECT_EQ(text.back(), ';') << text;
}

}  // namespace
}  // namespace zant::testing
