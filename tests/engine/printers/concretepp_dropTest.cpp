// The DROP TABLE, VIEW and INDEX printers and the CREATE DATABASE printer on parsed Oracle, MySQL
// and DB2 statements: words on one line with their case rule, the tables after their commas,
// the two option clauses of CREATE DATABASE on a second line, and the owner check.
#include <gtest/gtest.h>

#include "engine/printers/printedsql.h"
#include "printers/concretepp.h"
#include "printers/mysqlconcretepp.h"

namespace zant::testing {
namespace {

TEST(DropPrinters, WriteTheWordsOnOneLine) {
    runPrintCases(
        {
            {"dp-1.oracle-table-cascade-purge", "drop table s.t cascade constraints purge;",
             nullptr, "DROP TABLE s.t CASCADE CONSTRAINTS PURGE;"},
            {"dp-1.oracle-table-purge", "drop table t purge", nullptr, "DROP TABLE t PURGE"},
            {"dp-1.oracle-view-cascade", "drop view v cascade constraints;", nullptr,
             "DROP VIEW v CASCADE CONSTRAINTS;"},
            {"dp-1.oracle-index-force", "drop index s.i force;", nullptr,
             "DROP INDEX s.i FORCE;"},
            // The case rule of the options applies to every word.
            {"dp-1.oracle-lower-keywords", "DROP TABLE T PURGE;",
             [] { gFmtOpt->case_keywords = coLowercase; }, "drop table T purge;"},
        },
        DbVOracle);
    runPrintCases(
        {
            // The comma follows each table but the last, a blank the comma.
            {"dp-1.mysql-two-tables", "drop table a,b;", nullptr, "DROP TABLE a, b;"},
            {"dp-1.mysql-temporary", "drop temporary table if exists a, b restrict;", nullptr,
             "DROP TEMPORARY TABLE IF EXISTS a, b RESTRICT;"},
            {"dp-1.mysql-view", "drop view d.v;", nullptr, "DROP VIEW d.v;"},
            {"dp-1.mysql-index", "drop index i;", nullptr, "DROP INDEX i;"},
        },
        DbVMysql);
    runPrintCases({{"dp-1.db2-table-cascade", "drop table s.t cascade constraints", nullptr,
                    "DROP TABLE s.t CASCADE CONSTRAINTS"}},
                  DbVDB2);
}

TEST(CreateDatabasePrinter, PutsTheOptionClausesOnTheSecondLine) {
    runPrintCases(
        {
            {"cd-1.both-clauses",
             "create database if not exists d character set utf8 collate utf8_bin;", nullptr,
             "CREATE DATABASE IF NOT EXISTS d\n  CHARACTER SET utf8 COLLATE utf8_bin;"},
            {"cd-1.collation-only", "create database d collate utf8_bin", nullptr,
             "CREATE DATABASE d\n  COLLATE utf8_bin"},
            {"cd-1.name-only", "create database d;", nullptr, "CREATE DATABASE d;"},
        },
        DbVMysql);
    // An Oracle statement prints every clause, one a line.
    runPrintCases(
        {
            {"cd-1.oracle-clauses",
             "create database d user sys identified by pw maxlogfiles 16 character set al32utf8;",
             nullptr,
             "CREATE DATABASE d\n  USER sys IDENTIFIED BY pw\n  MAXLOGFILES 16\n"
             "  CHARACTER SET al32utf8;"},
            {"cd-1.oracle-name-only", "create database d;", nullptr, "CREATE DATABASE d;"},
        },
        DbVOracle);
}

TEST(DropPrinters, AnswerTheOwnerCheckForAStatementOfAnotherKind) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    Printed p("drop view v;", DbVMysql);
    auto* table = new TDropTableSqlStatementPP(p.statement());
    EXPECT_EQ(ToUtf8(table->GetAsPrettyText()),
              "Owner class should be TDropTableSqlStatement, error "
              "classtype:TDropViewSqlStatement");
    auto* database = new TMySQLCreateDatbaseSqlStatementPP(p.statement());
    EXPECT_EQ(ToUtf8(database->GetAsPrettyText()),
              "Owner class should be TCreateDatabaseSqlStatement, error "
              "classtype:TDropViewSqlStatement");
}

}  // namespace
}  // namespace zant::testing
