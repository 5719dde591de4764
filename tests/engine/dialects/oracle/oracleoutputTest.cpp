// Oracle scripts written out: SQL*Plus lines as they stand (letter case, "-" continuations, "@"
// scripts), in compact mode too; a "-" that ends a line of a statement keeps its line end; the
// "/" and "." lines right under their statements; and pairs that Oracle reads as two tokens but
// that must stay together (1f, 0xFF, t@dblink, nq'[...]').
#include <gtest/gtest.h>

#include <string>

#include "core/kxfmtopt.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

std::string format(const char* sql, TOutputFmt fmt = ofSql, int errors = 0) {
    TQuorinParser parser(DbVOracle);
    parser.SqlText.SetText(FromUtf8(sql));
    EXPECT_EQ(parser.ppv4(fmt), errors) << ToUtf8(parser.GetErrorMessages());
    std::string out;
    for (char c : ToUtf8(parser.GetFormattedSqlText().Text()))
        if (c != '\r') out += c;
    return out;
}

TEST(OracleOutput, SqlplusLinesAreWrittenAsTheyStand) {
    zant::testing::FmtOptScope scope;
    const char* script =
        "prompt Loading the tables, it's slow\n"
        "@@create_tables.sql\n"
        "whenever sqlerror exit -\n"
        "   failure\n"
        "rem the end;\n"
        "select a from t;\n";
    EXPECT_EQ(format(script),
              "prompt Loading the tables, it's slow\n"
              "@@create_tables.sql\n"
              "whenever sqlerror exit -\n"
              "   failure\n"
              "rem the end;\n"
              "SELECT a\n"
              "FROM   t;\n");
    // Compact mode runs statements on, but a SQL*Plus line keeps its lines, and the line after
    // a "--" comment is never joined to it.
    gFmtOpt->SetCompactMode(cpmugly);
    const char* commented = "-- install\nset define off\nselect a\nfrom t;\n";
    const std::string sql = format(commented);
    EXPECT_NE(sql.find("set define off\n"), std::string::npos) << sql;
    const std::string rtf = format(commented, ofrtf);
    EXPECT_NE(rtf.find("-- install\n\\line"), std::string::npos) << rtf;
}

// A REM or PROMPT line holds text, not SQL: compact mode neither wraps it nor writes its "--"
// as a slash-star comment, and the indentation of a line that goes on a command is its text.
TEST(OracleOutput, CommandLinesStandAsTheyAreInCompactMode) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->SetCompactMode(cpmugly);
    gFmtOpt->SetLineWidth(20);
    const char* script =
        "REM ----------------------------------------\n"
        "PROMPT it's -- all one line of text, however long it is\n"
        "PROMPT goes on -\n"
        "\t    here\n"
        "select 1 from dual;\n";
    const char* expected =
        "REM ----------------------------------------\n"
        "PROMPT it's -- all one line of text, however long it is\n"
        "PROMPT goes on -\n"
        "\t    here\n"
        "SELECT 1 FROM dual;\n";
    EXPECT_EQ(format(script), expected);
    for (TOutputFmt fmt : {ofhtml, ofrtf}) {
        SCOPED_TRACE(EnumName(fmt));
        const std::string out = format(script, fmt);
        EXPECT_EQ(out.find("/*"), std::string::npos) << out;
        EXPECT_NE(
            out.find(fmt == ofhtml ? "however&nbsp;long&nbsp;it&nbsp;is" : "however long it is\n"),
            std::string::npos)
            << out;
    }
    gFmtOpt->SetCompactMode(cpmNone);
    gFmtOpt->SetUseTab(true);
    EXPECT_EQ(format(script),
              std::string(expected).replace(std::string(expected).rfind("SELECT"),
                                            std::string::npos, "SELECT 1\nFROM   dual;\n"));
}

// A PROMPT or REM line that an unparsed unit took in (the unit began at a routine heading that
// nothing closed) is still written as it stands: not re-cased, not joined to the next line.
TEST(OracleOutput, CommandLineInsideAnUnparsedUnitStandsAsItIs) {
    zant::testing::FmtOptScope scope;
    const char* script =
        "PROCEDURE close_monts (customer_id) ON DELETE CASCADE\n"
        "  DEFERRABLE;\n"
        "COMMENT ON TABLE c IS 'x';\n"
        "PROMPT Creating the views ...\n"
        "rem views, it's done\n"
        "SELECT 1 FROM dual;\n";
    for (TCompactMode mode : {cpmNone, cpmugly}) {
        gFmtOpt->SetCompactMode(mode);
        const std::string out = format(script, ofSql, 1);
        EXPECT_NE(out.find("PROMPT Creating the views ...\n"), std::string::npos) << out;
        EXPECT_NE(out.find("rem views, it's done\n"), std::string::npos) << out;
    }
}

// A "-" that ends a line goes on on the next one for the script runner: the line ends after it
// in every layout, a parsed statement's and the fallback formatter's.
TEST(OracleOutput, LineEndingHyphenKeepsItsLineEnd) {
    zant::testing::FmtOptScope scope;
    const char* parsed = "select a -\n  b from t;\n";
    const char* unparsed = "insert into locations values (1726-\n, 'US'-\n);\n";
    EXPECT_EQ(format(parsed), "SELECT a -\nb\nFROM   t;\n");
    EXPECT_EQ(format(unparsed, ofSql, 1),
              "INSERT INTO locations\nVALUES      (1726 -\n             ,\n             'US' -\n"
              "             );\n");
    // Every "-" ends its line, whatever the options.
    const auto hyphensEndLines = [](const std::string& out) {
        int count = 0;
        for (std::size_t at = out.find('-'); at != std::string::npos; at = out.find('-', at + 1)) {
            ++count;
            if (at + 1 < out.size() && out[at + 1] != '\n') return -1;
        }
        return count;
    };
    gFmtOpt->SetCompactMode(cpmugly);
    EXPECT_EQ(hyphensEndLines(format(parsed)), 1) << format(parsed);
    EXPECT_EQ(hyphensEndLines(format(unparsed, ofSql, 1)), 2) << format(unparsed, ofSql, 1);
    const std::string rtf = format(parsed, ofrtf);
    EXPECT_NE(rtf.find("-\n\\line "), std::string::npos) << rtf;
}

// The "." line ends the statement before it, and a line that begins with a word no statement
// begins with (LOAD) is read alone: the command lines after them stay as they are.
TEST(OracleOutput, LinesReadAloneLeaveTheCommandsAfterThem) {
    zant::testing::FmtOptScope scope;
    EXPECT_EQ(format("select * from regions\n.\nload data.dat\nrem after load\n"
                     "prompt after load\nexecute p(1)\nselect 1 from dual;\n",
                     ofSql, 1),
              "SELECT *\nFROM   regions\n.\nload data.dat\n\nrem after load\nprompt after load\n"
              "execute p(1)\nSELECT 1\nFROM   dual;\n");
}

// The script runner ignores the rest of a line that begins with an unknown word, so a quote
// in it opens no literal beyond the line end: the lines after it keep their own literals.
TEST(OracleOutput, AQuoteInALineReadAloneEndsAtTheLineEnd) {
    zant::testing::FmtOptScope scope;
    const std::string out =
        format("load it's\nselect 'x', a from dual;\nload o'brien\nrem after 'load\n", ofSql, 2);
    EXPECT_NE(out.find("'x', a"), std::string::npos) << out;
    EXPECT_NE(out.find("\nrem after 'load\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("select"), std::string::npos) << out;  // a keyword outside any literal
}

TEST(OracleOutput, SlashLineStandsUnderItsUnit) {
    zant::testing::FmtOptScope scope;
    EXPECT_EQ(format("BEGIN\n  NULL;\nEND;\n/\nselect 1 from dual\n/\n"),
              "BEGIN\n    NULL;\nEND;\n/\nSELECT 1\nFROM   dual\n/\n");
}

TEST(OracleOutput, PairsThatMustStayTogether) {
    zant::testing::FmtOptScope scope;
    EXPECT_EQ(format("select 1f, 2.5d, 0xFF, nq'[it's]' from t@remote_db;\n"),
              "SELECT 1f,\n       2.5d,\n       0xFF,\n       nq'[it's]'\nFROM   t@remote_db;\n");
}

}  // namespace

namespace {

// Statements of install scripts that went wrong before: each is read by its own rules, keeps every
// word and gives no error entry. SET followed by TRANSACTION, ROLE or CONSTRAINT(S) is a SQL
// statement that may run over several lines; any other SET stays a SQL*Plus line.
TEST(OracleOutput, InstallScriptStatements) {
    zant::testing::FmtOptScope scope;
    const std::pair<const char*, const char*> cases[] = {
        {"CREATE TABLE ot OF person_t;\n", "CREATE TABLE ot OF person_t;\n"},
        {"create table t (log_id number generated always as identity,\n"
         "b number generated by default on null as identity (start with 100 cache 50),\n"
         "generated number);\n",
         "CREATE TABLE t\n"
         "  (\n"
         "     log_id    NUMBER GENERATED ALWAYS AS IDENTITY,\n"
         "     b         NUMBER GENERATED BY DEFAULT ON NULL AS IDENTITY (START WITH 100 CACHE "
         "50),\n"
         "     generated NUMBER\n"
         "  );\n"},
        {"alter session set current_schema=&&owner;\n",
         "ALTER SESSION SET current_schema=&&owner;\n"},
        // CREATE DATABASE: each clause on a line of its own, the groups of a LOGFILE clause
        // one step further; a password keeps its letter case.
        {"create database orcl character set al32utf8;\n",
         "CREATE DATABASE orcl\n  CHARACTER SET al32utf8;\n"},
        {"create database orcl\n  user sys identified by Secret_1 user system identified by size\n"
         "  logfile group 1 ('/u01/redo01a.log', '/u02/redo01b.log') size 100m blocksize 512,\n"
         "          group 2 ('/u01/redo02a.log') size 100m\n"
         "  maxlogfiles 16 character set al32utf8 extent management local\n"
         "  datafile '/u01/system01.dbf' size 700m reuse\n"
         "  default temporary tablespace temp tempfile '/u01/temp01.dbf' size 20m reuse\n"
         "  undo tablespace undotbs1 datafile '/u01/undo01.dbf' size 200m autoextend on\n"
         "  set time_zone = '+00:00';\n",
         "CREATE DATABASE orcl\n"
         "  USER sys IDENTIFIED BY Secret_1\n"
         "  USER SYSTEM IDENTIFIED BY size\n"
         "  LOGFILE GROUP 1 ('/u01/redo01a.log', '/u02/redo01b.log') SIZE 100m BLOCKSIZE 512,\n"
         "    GROUP 2 ('/u01/redo02a.log') SIZE 100m\n"
         "  MAXLOGFILES 16\n"
         "  CHARACTER SET al32utf8\n"
         "  EXTENT MANAGEMENT LOCAL\n"
         "  DATAFILE '/u01/system01.dbf' SIZE 700m REUSE\n"
         "  DEFAULT TEMPORARY TABLESPACE temp TEMPFILE '/u01/temp01.dbf' SIZE 20m REUSE\n"
         "  UNDO TABLESPACE undotbs1 DATAFILE '/u01/undo01.dbf' SIZE 200m AUTOEXTEND ON\n"
         "  SET TIME_ZONE = '+00:00';\n"},
        {"select * from t unpivot include nulls (v for k in (a, b));\n",
         "SELECT *\nFROM   t UNPIVOT INCLUDE NULLS (v FOR k IN (a, b));\n"},
        {"select * from t where tags is not a set and a = 1;\n",
         "SELECT *\nFROM   t\nWHERE  tags IS NOT A SET\n       AND a = 1;\n"},
        {"set transaction read only;\n", "SET TRANSACTION READ ONLY;\n"},
        {"set transaction\n  isolation level serializable;\nset role all;\n"
         "set constraints all deferred;\nset linesize 100\nselect 1 from dual;\n",
         "SET TRANSACTION isolation LEVEL serializable;\n\nSET ROLE ALL;\n\n"
         "SET CONSTRAINTS ALL deferred;\n\nset linesize 100\nSELECT 1\nFROM   dual;\n"},
        {"begin\n  if l_tags is a set then\n    null;\n  end if;\nend;\n/\n",
         "BEGIN\n    IF l_tags IS A SET THEN\n      NULL;\n    END IF;\nEND;\n/\n"},
    };
    for (const auto& [sql, expected] : cases) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(format(sql), expected);
    }
}

// A password is part of the user's data: no case option changes it; the user names around it
// take the name case.
TEST(OracleOutput, CreateDatabasePasswordKeepsItsCase) {
    const char* sql =
        "create database d user sys identified by Secret_1 user system identified by none;\n";
    for (TCaseOption option : {coUppercase, coLowercase}) {
        zant::testing::FmtOptScope scope;
        gFmtOpt->Setcase_identifier(option);
        gFmtOpt->Setcase_keywords(option);
        const std::string out = format(sql);
        SCOPED_TRACE(out);
        EXPECT_NE(out.find(" Secret_1\n"), std::string::npos);
        EXPECT_NE(out.find(" none;"), std::string::npos);
        EXPECT_NE(out.find(option == coUppercase ? "USER SYS " : "user sys "), std::string::npos);
    }
}

}  // namespace
