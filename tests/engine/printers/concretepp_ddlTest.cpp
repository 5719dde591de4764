// The definition printers on parsed SQL Server statements: CREATE TABLE column alignment and
// comma placement, table constraints, CREATE INDEX columns, CREATE VIEW, ALTER TABLE, and the
// owner check of a printer handed a statement of another kind.
#include <gtest/gtest.h>

#include "engine/printers/printedsql.h"
#include "nodes/u_nodes_constraint.h"
#include "printers/concretepp.h"

namespace zant::testing {
namespace {

TEST(CreateTablePrinter, AlignsTheColumnsByTheListOptions) {
    runPrintCases({
        {"ct-1.stacked-before-comma", "create table t (a int, bbb int, cc varchar(5))",
         [] {
             gFmtOpt->Createtable_Fieldlist_Style = asStacked;
             gFmtOpt->Createtable_Fieldlist_Comma_option = lfBeforeComma;
         },
         "CREATE TABLE t (\n  a    INT\n  ,bbb INT\n  ,cc  VARCHAR(5) )"},
        {"ct-1.stacked-after-comma", "create table t (a int, bbb int)",
         [] {
             gFmtOpt->Createtable_Fieldlist_Style = asStacked;
             gFmtOpt->Createtable_Fieldlist_Comma_option = lfAfterComma;
         },
         "CREATE TABLE t (\n  a   INT,\n  bbb INT )"},
        {"ct-1.wrapped", "create table t (a int, bbb int)",
         [] { gFmtOpt->Createtable_Fieldlist_Style = asWrapped; },
         "CREATE TABLE t (\n  a INT,bbb INT )"},
        {"ct-1.constraint", "create table t (a int, b int, primary key (a))",
         [] {
             gFmtOpt->Createtable_Fieldlist_Style = asStacked;
             gFmtOpt->Createtable_Fieldlist_Comma_option = lfAfterComma;
         },
         "CREATE TABLE t (\n  a INT,\n  b INT,\n  PRIMARY KEY ( a ) )"},
        // The storage clauses each take a line of their own; none is lost.
        {"ct-1.storage", "create table t (a int) on [primary] textimage_on [primary]", nullptr,
         "CREATE TABLE t (\n  a INT )\nON [primary]\ntextimage_on [primary]"},
        {"ct-1.as-query", "create table t as select a from u", nullptr,
         "CREATE TABLE t\nAS\n  SELECT a\n  FROM   u"},
    });
}

// The dialects' parts of CREATE TABLE are all written: IF NOT EXISTS, LIKE, the MySQL table
// options before the query, the DB2 table spaces and the clauses after a query.
TEST(CreateTablePrinter, WritesTheDialectsTableClauses) {
    runPrintCases(
        {
            {"ct-2.mysql-options",
             "create table if not exists t (a int) engine=innodb, default charset=utf8;", nullptr,
             "CREATE TABLE IF NOT EXISTS t (\n  a INT )\nENGINE = innodb,\nDEFAULT CHARSET = "
             "utf8;"},
            {"ct-2.mysql-like", "create table t2 like t;", nullptr, "CREATE TABLE t2 LIKE t;"},
            {"ct-2.mysql-like-parenthesised", "create table t4 (like t);", nullptr,
             "CREATE TABLE t4 (LIKE t);"},
            {"ct-2.mysql-options-before-query",
             "create table t3 (a int) engine=myisam as select 1 as a;", nullptr,
             "CREATE TABLE t3 (\n  a INT )\nENGINE = myisam\nAS\n  SELECT 1 AS a;"},
        },
        DbVMysql);
    runPrintCases(
        {
            {"ct-2.db2-table-spaces", "create table s.c (a int, b int) in ts1 index in ts2",
             nullptr, "CREATE TABLE s.c (\n  a INT,\n  b INT )\nIN ts1 INDEX IN ts2"},
            {"ct-2.db2-clauses-after-query",
             "create table s.t2 as (select a from s.c) data initially deferred refresh deferred",
             nullptr,
             "CREATE TABLE s.t2\nAS\n  (SELECT a\n   FROM   s.c)\nDATA INITIALLY DEFERRED REFRESH "
             "DEFERRED"},
        },
        DbVDB2);
}

TEST(CreateIndexPrinter, PutsOneColumnALineAtColumnSix) {
    runPrintCases({
        {"ci-1.two-columns", "create index i on t (a asc, b)", nullptr,
         "CREATE INDEX i ON t (\n      a ASC,\n      b)"},
        {"ci-1.unique-clustered", "create unique clustered index i on t (a desc);", nullptr,
         "CREATE UNIQUE CLUSTERED INDEX i ON t (\n      a DESC);"},
    });
}

TEST(CreateViewPrinter, WritesTheQueryIndentedUnderAs) {
    runPrintCases({
        {"cv-1.columns", "create view v (x, y) as select a, b from t", nullptr,
         "CREATE VIEW v(x,y)\nAS\n  SELECT a,\n         b\n  FROM   t"},
        {"cv-1.check-option", "create view v as select a from t with check option", nullptr,
         "CREATE VIEW v\nAS\n  SELECT a\n  FROM   t\nWITH CHECK OPTION"},
    });
}

TEST(AlterTablePrinter, WritesTheActionsAfterTheTableName) {
    runPrintCases({
        // The action is written by its own pretty text, which is its plain text.
        {"at-1.add-columns", "alter table t add a int, b int", nullptr,
         "ALTER TABLE t\nadd a int,b int"},
    });
    runPrintCases(
        {
            // Each DB2 action on a line of its own.
            {"at-2.db2-actions",
             "alter table emp alter column salary set default 0 alter column name set not null;",
             nullptr,
             "ALTER TABLE emp\nALTER COLUMN salary SET DEFAULT 0\nALTER COLUMN name SET NOT NULL;"},
        },
        DbVDB2);
}

TEST(DdlPrinters, AlterSessionAndReferencesKeepTheirText) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    // ALTER SESSION (an Oracle statement) answers its prepared text and the ";" that ends it,
    // parsed or not.
    TAlterSessionStatement session(DbVOracle);
    session.SetRawSqlText(u"alter session set nls_date_format = 'YYYY';");
    session.CreatePP();
    EXPECT_EQ(lf(session.GetAsPrettyText()), "alter session set nls_date_format = 'YYYY';");
    Printed script("ALTER SESSION SET nls_date_format = 'YYYY-MM-DD';\nselect 1 from dual;",
                   DbVOracle);
    EXPECT_EQ(script.pretty(0), "ALTER SESSION SET nls_date_format = 'YYYY-MM-DD';");
    // A REFERENCES clause answers its plain text.
    TKxConstraintRefClause clause;
    clause.SetAsText(u"references u (b)");
    clause.CreatePP();
    ASSERT_NE(clause.CustomPP(), nullptr);
    EXPECT_EQ(lf(clause.GetAsPrettyText()), "references u (b)");
}

TEST(DdlPrinters, AnswerTheOwnerCheckForAStatementOfAnotherKind) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    Printed p("create view v as select a from t");
    auto* index = new TCreateIndexSqlStatementPP(p.statement());
    EXPECT_EQ(ToUtf8(index->GetAsPrettyText()),
              "Owner class should be TCreateIndexSqlStatement, error "
              "classtype:TCreateViewSqlStatement");
}

}  // namespace
}  // namespace zant::testing
