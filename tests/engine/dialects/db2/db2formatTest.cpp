// DB2 scripts through the formatting run: queries are laid out by the SELECT statement, a
// statement without its grammar rules by the fallback formatter; the "@" delimiter is written
// against the statement it ends (as ";" is, apart from an operator), a name joined by a hyphen
// stays one name, a backslash keeps its line end and the blank before it, the command
// processor's comment lines stay in compact mode, and a second run over the output changes
// nothing. The golden queries of data/golden/db2/select.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/kxfmtopt.h"
#include "engine/statements/goldenfolder.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

/// The formatted text of `sql` with the options as they are (lines joined by LF); `errors` gets
/// the run's result (the error count).
std::string formatWithOptions(const char* sql, int& errors) {
    TQuorinParser p(DbVDB2);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    errors = p.ppv4(ofSql);
    std::string out;
    const TWideStringList& text = p.GetFormattedSqlText();
    for (int i = 0; i < text.Count(); ++i) out += (i > 0 ? "\n" : "") + ToUtf8(text[i]);
    return out;
}

/// The formatted text of `sql` with the default options (lines joined by LF); `errors` gets the
/// run's result (the error count).
std::string format(const char* sql, int& errors) {
    zant::testing::FmtOptScope scope;
    return formatWithOptions(sql, errors);
}

TEST(Db2Format, DelimiterAndHyphenatedNames) {
    struct Case {
        const char* id;
        const char* sql;
        const char* expected;
        /// Entries of the run: a routine the grammar has no rule for is laid out by the fallback
        /// formatter with one warning.
        int entries = 0;
    };
    const Case cases[] = {
        {"fmt-1.query-at", "select a from t@", "SELECT a\nFROM   t@"},
        {"fmt-1.unparsed-at", "set schema s@\ncommit@", "SET SCHEMA s@\n\nCOMMIT@"},
        // CREATE PROCEDURE without parentheses.
        {"fmt-1.routine-at", "create procedure p begin set x = 1; end@",
         "CREATE PROCEDURE p\nBEGIN\n  SET x = 1;\nEND@", 1},
        {"fmt-2.hyphen-name", "select amount-discount, amount-1 from t@",
         "SELECT amount-discount,\n       amount - 1\nFROM   t@"},
        {"fmt-2.spaced-minus", "select a - b from t@", "SELECT a - b\nFROM   t@"},
        // A backslash that ends a line continues it: the line break after it stays, and so
        // does a blank before it (the next line is joined to it as it stands: "FROMt").
        {"fmt-2.backslash", "select c from \\\nt@", "SELECT c\nFROM   \\\n       t@"},
        {"fmt-2.backslash-unindented", "select c\nfrom t \\\nwhere c = 1@",
         "SELECT c\nFROM   t \\\nWHERE  c = 1@"},
        // A backslash alone on its line is kept (it was taken into the line break before it);
        // it goes on the line before, which it continues.
        {"fmt-2.backslash-line", "select c\n\\\nfrom t@", "SELECT c \\\nFROM   t@"},
        // The "@" is an operator character after one: "?@" would be read as one operator.
        {"fmt-2.at-after-operator", "select * from t where a = ? @",
         "SELECT *\nFROM   t\nWHERE  a = ? @"},
        // An echo line prints its text: no letter case changes in it.
        {"fmt-3.echo", "echo Creating the order tables\ncommit@",
         "echo Creating the order tables\nCOMMIT@"},
        // The options comment is a statement of its own line; a second run keeps the empty line
        // the first one put after it.
        {"fmt-3.options-comment",
         "-- <ScriptOptions statementTerminator=\"@\"/>\n-- note\nset schema s@",
         "-- <ScriptOptions statementTerminator=\"@\"/>\n\n-- note\nSET SCHEMA s@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        int errors = -1;
        EXPECT_EQ(format(c.sql, errors), c.expected);
        EXPECT_EQ(errors, c.entries);
        EXPECT_EQ(format(c.expected, errors), c.expected) << "second run";
    }
}

/// The option sets the letter-case and spacing cases run under.
enum class Options { Defaults, Lower, Upper, Compact };

void apply(Options o) {
    switch (o) {
        case Options::Defaults:
            break;
        case Options::Lower:
            gFmtOpt->Setcase_keywords(coLowercase);
            gFmtOpt->Setcase_identifier(coLowercase);
            break;
        case Options::Upper:
            gFmtOpt->Setcase_keywords(coUppercase);
            gFmtOpt->Setcase_identifier(coUppercase);
            break;
        case Options::Compact:
            gFmtOpt->SetCompactMode(cpmugly);
            break;
    }
}

// A command of the command-line processor is no SQL: its paths and words are written as they
// stand, whatever the letter-case and spacing options say.
//   EXPORT TO /exports/x.del OF DEL ...   not   EXPORT TO / exports / x.del OF DEL
TEST(Db2Format, CommandLinesAreWrittenAsTheyStand) {
    const char* const commands[] = {
        "EXPORT TO /exports/x.del OF DEL SELECT * FROM t;",
        "load from /data/in/emp.del of del   insert into emp;",
        "BACKUP DATABASE s TO /backups/db2;",
        "Restore Database s From /backups/db2 Taken At 20240101;",
        "RUNSTATS ON TABLE db2inst1.emp WITH DISTRIBUTION AND DETAILED INDEXES ALL;",
        "reorg table db2inst1.emp inplace allow write access;",
        "UPDATE COMMAND OPTIONS USING C OFF;",
        "import from /tmp/a.ixf of ixf commitcount 100 insert into t;",
    };
    std::string script;
    for (const char* c : commands) script += std::string(c) + "\nselect a from t;\n";
    for (Options o : {Options::Defaults, Options::Lower, Options::Upper, Options::Compact}) {
        SCOPED_TRACE(static_cast<int>(o));
        zant::testing::FmtOptScope scope;
        apply(o);
        int errors = -1;
        const std::string out = formatWithOptions(script.c_str(), errors);
        EXPECT_EQ(errors, 0);
        for (const char* c : commands)
            EXPECT_NE(out.find(std::string(c) + "\n"), std::string::npos) << c << "\n" << out;
        EXPECT_EQ(formatWithOptions(out.c_str(), errors), out) << "second run";
    }
}

// A word DB2 does not reserve names a table, an index or a column where the grammar reads a
// name: it takes no keyword case (FROM log, not FROM LOG), written in any case.
TEST(Db2Format, NonReservedWordsAsNamesKeepTheirCase) {
    struct Case {
        const char* id;
        const char* sql;
        const char* expected;
    };
    const Case cases[] = {
        {"names-1.lower", "select x from log;", "SELECT x\nFROM   log;"},
        {"names-1.upper", "SELECT X FROM LOG;", "SELECT X\nFROM   LOG;"},
        {"names-1.mixed", "Select x From Log;", "SELECT x\nFROM   Log;"},
        {"names-2.index", "create index name on log (level);",
         "CREATE INDEX name\n  ON log (level);"},
        {"names-2.index-mixed", "CREATE INDEX Name ON Level (Zone);",
         "CREATE INDEX Name\n  ON Level (Zone);"},
        {"names-3.words",
         "select action, length, token from options join work on options.zone = work.zone "
         "join server on server.level = work.level;",
         "SELECT action,\n       length,\n       token\nFROM   options\n       JOIN work\n"
         "         ON options.zone = work.zone\n       JOIN server\n"
         "         ON server.level = work.level;"},
        {"names-4.update", "update log set level = 3 where action = 'x';",
         "UPDATE log\nSET    level = 3\nWHERE  action = 'x';"},
        // The words stay keywords where the grammar reads them as such.
        {"names-5.keywords", "create table t (a int) not logged initially;",
         "CREATE TABLE t\n  (\n     a INT\n  ) NOT LOGGED INITIALLY;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        int errors = -1;
        EXPECT_EQ(format(c.sql, errors), c.expected);
        EXPECT_EQ(errors, 0);
    }
    // Under the lower-case keyword option the keywords move and the names stay.
    zant::testing::FmtOptScope scope;
    gFmtOpt->Setcase_keywords(coLowercase);
    int errors = -1;
    EXPECT_EQ(formatWithOptions("SELECT X FROM LOG WHERE LEVEL = 1;", errors),
              "select X\nfrom   LOG\nwhere  LEVEL = 1;");
}

// Compact mode writes a "--" comment as a slash-star one, but not the lines the command
// processor and the script tools read: the terminator would stay "@" unset, the options lost.
TEST(Db2Format, ToolCommentLinesStayInCompactMode) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->SetCompactMode(cpmugly);
    TQuorinParser p(DbVDB2);
    TWideStringList lines;
    lines.SetText(
        FromUtf8("-- <ScriptOptions statementTerminator=\"@\"/>\n--#SET TERMINATOR @\n"
                 "-- a note\nselect a from t@\n"));
    p.SetSqlText(lines);
    EXPECT_EQ(p.ppv4(ofSql), 0) << ToUtf8(p.GetErrorMessages());
    EXPECT_EQ(ToUtf8(p.GetFormattedSqlText().Text()),
              "-- <ScriptOptions statementTerminator=\"@\"/>\r\n--#SET TERMINATOR @\r\n"
              "/* -- a note */ SELECT a FROM t@\r\n");
}

// Each predicate form passes the statement's check of the operands of AND (no error entry).
TEST(Db2Format, PredicatesPassTheConditionCheck) {
    const char* const conditions[] = {
        "b IS NOT OF (INTEGER, ONLY t)", "b IS OF DYNAMIC TYPE (money)", "c(+) = 1",
        "(a, b) = (SELECT c, d FROM u)", "a = SOME (SELECT c FROM u)", "p = 1 SELECTIVITY 0.5",
        "d AT TIME ZONE 'UTC' > e"};
    for (const char* condition : conditions) {
        SCOPED_TRACE(condition);
        int errors = -1;
        format((std::string("select a from t where a = 1 and ") + condition + "@").c_str(), errors);
        EXPECT_EQ(errors, 0);
    }
}

// TRUNCATE TABLE has its grammar rules before its statement class: a broken one gets an error
// entry at its position, a sound one none; both are laid out by the fallback formatter.
TEST(Db2Format, TruncateIsCheckedByTheGrammar) {
    zant::testing::FmtOptScope scope;
    TQuorinParser p(DbVDB2);
    TWideStringList lines;
    lines.SetText(FromUtf8("truncate table s.t immediate@\ntruncate table@\n"));
    p.SetSqlText(lines);
    EXPECT_EQ(p.ppv4(ofSql), 1);
    const std::string errors = ToUtf8(p.GetErrorMessages());
    EXPECT_EQ(errors.rfind("@(2,15) expected token:", 0), 0u) << errors;
    EXPECT_EQ(ToUtf8(p.GetFormattedSqlText().Text()),
              "TRUNCATE TABLE s.t IMMEDIATE@\r\n\r\nTRUNCATE TABLE@\r\n");
}

// The generic classes bind the DB2 clauses of UPDATE and DELETE (INCLUDE on a line of its own,
// the isolation clause after the condition); a broken statement gets its entry at its position;
// the statements around them are bound as before.
TEST(Db2Format, DataChangeAndDefinitionStatementsAreChecked) {
    struct Case {
        const char* id;
        const char* sql;
        const char* expected;
        int errors;
    };
    const Case cases[] = {
        {"chk-1.bound", "delete from t where a = 1@", "DELETE FROM t\nWHERE  a = 1@", 0},
        {"chk-1.include", "update t include (c int) set a = 1@",
         "UPDATE t\nINCLUDE (c INT)\nSET    a = 1@", 0},
        {"chk-1.isolation", "delete from t where a = 1 with ur@",
         "DELETE FROM t\nWHERE  a = 1 WITH UR@", 0},
        {"chk-2.broken-insert", "insert into t values@", "INSERT INTO t\nVALUES@", 1},
        {"chk-2.broken-alter", "alter table t drop@", "ALTER TABLE t DROP@", 1},
        // The "@" after an operator does not join it ("=@" would be one operator).
        {"chk-2.broken-comparison", "select * from t where a = @",
         "SELECT *\nFROM   t\nWHERE  a = @", 1},
        // Written against the operator, the "@" still ends the statement.
        {"chk-2.broken-comparison-joined", "select * from t where a =@",
         "SELECT *\nFROM   t\nWHERE  a = @", 1},
        {"chk-2.comparison-joined", "select * from t where a <>1@",
         "SELECT *\nFROM   t\nWHERE  a <> 1@", 0},
        {"chk-2.bad-default", "create table t (a int default a and b)@",
         "CREATE TABLE t\n  (\n    a int DEFAULT a\n    AND b\n  )@",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        int errors = -1;
        EXPECT_EQ(format(c.sql, errors), c.expected);
        EXPECT_EQ(errors, c.errors);
    }
}

TEST(Db2Format, GoldenQueries) {
    EXPECT_GE(zant::testing::runGoldenFolder(
                  std::filesystem::path(ZANT_TEST_DATA) / "golden" / "db2" / "select", DbVDB2),
              3);
}

TEST(Db2Format, GoldenDataChangeAndDefinitionStatements) {
    const auto golden = std::filesystem::path(ZANT_TEST_DATA) / "golden" / "db2";
    EXPECT_GE(zant::testing::runGoldenFolder(golden / "dml", DbVDB2), 2);
    EXPECT_GE(zant::testing::runGoldenFolder(golden / "ddl", DbVDB2), 2);
}

}  // namespace
