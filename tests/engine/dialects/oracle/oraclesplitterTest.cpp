// Splitting Oracle scripts into raw statements (read by the real Oracle lexer): SQL*Plus command
// lines, statements ended by ";", PL/SQL units ended by "/" or "." lines or by the next package,
// the "/" of a line of its own against a division, lines the script runner reads alone, and the
// registry's statement classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"

using namespace zant;

namespace {

/// "Class type:text" of each statement, the text being its own tokens joined and trimmed.
std::vector<std::string> describe(TCustomQuorinParser& p) {
    std::vector<std::string> out;
    TKxStatementList& list = p.GetSqlStatements();
    for (int i = 0; i < list.Count(); ++i) {
        TCustomSqlStatement* s = list.GetStatement(i);
        WideString text;
        for (int j = 0; j < s->SourceTokenList->Count(); ++j)
            text += s->SourceTokenList->GetItem(j)->AsText;
        std::string t;
        for (char c : ToUtf8(text))
            if (c != '\r') t += c;  // line-break tokens hold CR LF
        while (!t.empty() && (t.back() == ' ' || t.back() == '\n' || t.back() == '\r'))
            t.pop_back();
        out.push_back(std::string(s->ClassName()) + " " + EnumName(s->SqlStatementType) + ":" + t);
    }
    return out;
}

std::vector<std::string> split(const char* sql, int* errors = nullptr) {
    TQuorinParser parser(DbVOracle);
    parser.SqlText.SetText(FromUtf8(sql));
    const int r = parser.GetRawSqlStatements();
    if (errors != nullptr)
        *errors = r;
    else
        EXPECT_EQ(r, 0) << ToUtf8(parser.GetErrorMessages());
    return describe(parser);
}

const char* const kPlsql = "TPlsqlStatement ";
const char* const kSqlplus = "TSqlplusCmdStatement sstSqlplusCmd:";

std::string unit(const char* type, const char* text) {
    return std::string(kPlsql) + type + ":" + text;
}
std::string sqlplus(const char* text) { return std::string(kSqlplus) + text; }

TEST(OracleSplitter, InstallScript) {
    const char* script =
        "SET SERVEROUTPUT ON\n"
        "PROMPT Installing it's schema\n"
        "SPOOL install.log\n"
        "REM the tables; first\n"
        "@script.sql\n"
        "WHENEVER SQLERROR EXIT -\n"
        "  FAILURE\n"
        "CREATE TABLE t (a NUMBER, b VARCHAR2(10) DEFAULT 'a/b');\n"
        "CREATE OR REPLACE PACKAGE p AS\n"
        "  PROCEDURE a;\n"
        "  FUNCTION f RETURN NUMBER;\n"
        "END p;\n"
        "/\n"
        "CREATE OR REPLACE PACKAGE BODY p AS\n"
        "  PROCEDURE a IS BEGIN IF 1 = 1 THEN NULL; END IF; END a;\n"
        "  FUNCTION f RETURN NUMBER IS BEGIN RETURN CASE WHEN 1 = 1 THEN 1 END; END f;\n"
        "END p;\n"
        "CREATE OR REPLACE PACKAGE q AS\n"
        "  c CONSTANT NUMBER := 1;\n"
        "END q;\n"
        "/\n"
        "DECLARE\n"
        "  v NUMBER;\n"
        "BEGIN\n"
        "  FOR i IN 1..3 LOOP v := i; END LOOP;\n"
        "END;\n"
        ".\n"
        "BEGIN NULL; END;\n"
        "/\n"
        "SELECT 1 FROM dual;;\n"
        "SELECT 2 FROM dual\n"
        "/\n"
        "CREATE OR REPLACE TRIGGER trg BEFORE INSERT ON t FOR EACH ROW\n"
        "BEGIN\n"
        "  :new.a := 1; -- a / here\n"
        "END;\n"
        "/\n"
        "SELECT 'x / y' /* / */ FROM dual;\n"
        "SPOOL OFF\n";
    const std::vector<std::string> expected = {
        sqlplus("SET SERVEROUTPUT ON"),
        sqlplus("PROMPT Installing it's schema"),
        sqlplus("SPOOL install.log"),
        sqlplus("REM the tables; first"),
        sqlplus("@script.sql"),
        sqlplus("WHENEVER SQLERROR EXIT -\n  FAILURE"),
        "TCreateTableSqlStatement sstCreateTable:CREATE TABLE t (a NUMBER, b VARCHAR2(10) "
        "DEFAULT 'a/b');",
        unit("sstplsql_createpackage",
             "CREATE OR REPLACE PACKAGE p AS\n  PROCEDURE a;\n  FUNCTION f RETURN NUMBER;\n"
             "END p;"),
        sqlplus("/"),
        unit("sstplsql_createpackage",
             "CREATE OR REPLACE PACKAGE BODY p AS\n"
             "  PROCEDURE a IS BEGIN IF 1 = 1 THEN NULL; END IF; END a;\n"
             "  FUNCTION f RETURN NUMBER IS BEGIN RETURN CASE WHEN 1 = 1 THEN 1 END; END f;\n"
             "END p;"),
        unit("sstplsql_createpackage",
             "CREATE OR REPLACE PACKAGE q AS\n  c CONSTANT NUMBER := 1;\nEND q;"),
        sqlplus("/"),
        unit("sstplsql_block",
             "DECLARE\n  v NUMBER;\nBEGIN\n  FOR i IN 1..3 LOOP v := i; END LOOP;\nEND;"),
        sqlplus("."),
        unit("sstplsql_block", "BEGIN NULL; END;"),
        sqlplus("/"),
        "TSelectSqlStatement sstSelect:SELECT 1 FROM dual;;",
        "TSelectSqlStatement sstSelect:SELECT 2 FROM dual",
        sqlplus("/"),
        unit("sstplsql_createtrigger",
             "CREATE OR REPLACE TRIGGER trg BEFORE INSERT ON t FOR EACH ROW\nBEGIN\n"
             "  :new.a := 1; -- a / here\nEND;"),
        sqlplus("/"),
        "TSelectSqlStatement sstSelect:SELECT 'x / y' /* / */ FROM dual;",
        sqlplus("SPOOL OFF"),
    };
    EXPECT_EQ(split(script), expected);
}

TEST(OracleSplitter, UnitBoundaries) {
    struct Case {
        const char* id;
        const char* sql;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Without "/" the block goes on over the SELECT that follows it.
        {"unit-1.block-then-select", "BEGIN NULL; END;\nSELECT 1 FROM dual;",
         {unit("sstplsql_block", "BEGIN NULL; END;\nSELECT 1 FROM dual;")}},
        // A trigger ends only at its "/" line, whatever follows.
        {"unit-2.trigger-slash-only",
         "CREATE TRIGGER t AFTER DELETE ON x BEGIN NULL; END;\nCREATE PACKAGE q AS END;\n/",
         {unit("sstplsql_createtrigger",
               "CREATE TRIGGER t AFTER DELETE ON x BEGIN NULL; END;\nCREATE PACKAGE q AS END;"),
          sqlplus("/")}},
        // A procedure with nested blocks, loops and CASE statements.
        {"unit-3.procedure",
         "CREATE PROCEDURE p IS\n  PROCEDURE inner_p IS BEGIN NULL; END;\nBEGIN\n"
         "  LOOP EXIT; END LOOP;\n  CASE x WHEN 1 THEN NULL; END CASE;\n"
         "  BEGIN NULL; EXCEPTION WHEN OTHERS THEN NULL; END;\nEND p;\n/",
         {unit("sstplsql_createprocedure",
               "CREATE PROCEDURE p IS\n  PROCEDURE inner_p IS BEGIN NULL; END;\nBEGIN\n"
               "  LOOP EXIT; END LOOP;\n  CASE x WHEN 1 THEN NULL; END CASE;\n"
               "  BEGIN NULL; EXCEPTION WHEN OTHERS THEN NULL; END;\nEND p;"),
          sqlplus("/")}},
        // A type and its body; a script that ends with "/" and no line break.
        {"unit-4.type",
         "CREATE OR REPLACE TYPE pt AS OBJECT (x NUMBER);\n/\n"
         "CREATE OR REPLACE TYPE BODY pt AS MEMBER FUNCTION f RETURN NUMBER IS BEGIN RETURN 1; "
         "END; END;\n/",
         {unit("sstplsql_createtype", "CREATE OR REPLACE TYPE pt AS OBJECT (x NUMBER);"),
          sqlplus("/"),
          unit("sstplsql_createtype",
               "CREATE OR REPLACE TYPE BODY pt AS MEMBER FUNCTION f RETURN NUMBER IS BEGIN "
               "RETURN 1; END; END;"),
          sqlplus("/")}},
        // A "/" that continues an expression on its line is a division; one after an
        // indentation too.
        {"unit-5.division",
         "SELECT 4\n  / 2 FROM dual;\nSELECT 1 FROM dual;",
         {"TSelectSqlStatement sstSelect:SELECT 4\n  / 2 FROM dual;",
          "TSelectSqlStatement sstSelect:SELECT 1 FROM dual;"}},
        // An edition word after CREATE OR REPLACE: still a package body, which keeps its ";".
        {"unit-7.editionable",
         "CREATE OR REPLACE EDITIONABLE PACKAGE BODY p AS\n  PROCEDURE a IS BEGIN NULL; END;\n"
         "END;\n/\nCREATE NONEDITIONABLE PROCEDURE q IS BEGIN NULL; END;\n/",
         {unit("sstplsql_createpackage",
               "CREATE OR REPLACE EDITIONABLE PACKAGE BODY p AS\n  PROCEDURE a IS BEGIN NULL; "
               "END;\nEND;"),
          sqlplus("/"),
          unit("sstplsql_createprocedure", "CREATE NONEDITIONABLE PROCEDURE q IS BEGIN NULL; END;"),
          sqlplus("/")}},
        // A SQL*Plus line ends at its line end, a "/*" in it too.
        {"unit-8.rem-with-slash-star", "REM logs go to /tmp/*.log\nSELECT 1 FROM dual;",
         {sqlplus("REM logs go to /tmp/*.log"), "TSelectSqlStatement sstSelect:SELECT 1 FROM dual;"}},
        // A labelled block, and unbalanced END words: the "/" line still ends the unit.
        {"unit-6.label-and-unbalanced",
         "<<outer>> BEGIN NULL; END outer;\n/\nBEGIN IF x THEN NULL; END;\n/\nSELECT 1 FROM dual;",
         {unit("sstplsql_block", "<<outer>> BEGIN NULL; END outer;"), sqlplus("/"),
          unit("sstplsql_block", "BEGIN IF x THEN NULL; END;"), sqlplus("/"),
          "TSelectSqlStatement sstSelect:SELECT 1 FROM dual;"}},
        // EXECUTE IMMEDIATE ends at its ";": the query after it is a statement of its own,
        // and a "/" line after it is one of its own too.
        {"unit-9.execute-immediate",
         "EXECUTE IMMEDIATE 'drop table t';\nselect 2 from dual;\n"
         "EXECUTE IMMEDIATE 'drop table u';\n/",
         {unit("sstOracleExecuteImmediate", "EXECUTE IMMEDIATE 'drop table t';"),
          "TSelectSqlStatement sstSelect:select 2 from dual;",
          unit("sstOracleExecuteImmediate", "EXECUTE IMMEDIATE 'drop table u';"),
          sqlplus("/")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(split(c.sql), c.expected);
    }
}

// Lines the script runner reads alone: a "." line ends the statement before it, a line that
// begins with a word no statement begins with is a command of its own, EXECUTE is the command
// EXEC; the command lines after them stay command lines.
TEST(OracleSplitter, LinesReadAlone) {
    struct Case {
        const char* id;
        const char* sql;
        std::vector<std::string> expected;
        int errors;
    };
    const char* const kUnknown = "TUnknownSqlStatement sstInvalid:";
    const Case cases[] = {
        {"alone-1.dot-line",
         "SELECT * FROM regions\n.\nREM next\nSELECT 1 FROM dual;",
         {"TSelectSqlStatement sstSelect:SELECT * FROM regions", sqlplus("."), sqlplus("REM next"),
          "TSelectSqlStatement sstSelect:SELECT 1 FROM dual;"},
         0},
        {"alone-1.dot-after-statement",
         "SELECT 1 FROM dual;\n.\nSELECT 2 FROM dual;",
         {"TSelectSqlStatement sstSelect:SELECT 1 FROM dual;", sqlplus("."),
          "TSelectSqlStatement sstSelect:SELECT 2 FROM dual;"},
         0},
        {"alone-2.unknown-word",
         "LOAD data.dat\nREM after load\nPROMPT after load\nSELECT 1 FROM dual;",
         {std::string(kUnknown) + "LOAD data.dat", sqlplus("REM after load"),
          sqlplus("PROMPT after load"), "TSelectSqlStatement sstSelect:SELECT 1 FROM dual;"},
         1},
        {"alone-3.execute",
         "EXECUTE dbms_stats.gather_schema_stats('HR')\nREM after\nSELECT 1 FROM dual;",
         {sqlplus("EXECUTE dbms_stats.gather_schema_stats('HR')"), sqlplus("REM after"),
          "TSelectSqlStatement sstSelect:SELECT 1 FROM dual;"},
         0},
        // A statement of a keyword the splitter does not know runs on over its lines.
        {"alone-4.keyword-statement",
         "EXPLAIN PLAN\nSET STATEMENT_ID = 'x'\nFOR SELECT * FROM dual;",
         {std::string(kUnknown) + "EXPLAIN PLAN\nSET STATEMENT_ID = 'x'\nFOR SELECT * FROM dual;"},
         1},
        // Inside a block a call over two lines stays the block's.
        {"alone-5.call-in-block",
         "BEGIN\n  p(a => 1,\n    c => 'x');\nEND;\n/",
         {unit("sstplsql_block", "BEGIN\n  p(a => 1,\n    c => 'x');\nEND;"), sqlplus("/")},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        int errors = -1;
        EXPECT_EQ(split(c.sql, &errors), c.expected);
        EXPECT_EQ(errors, c.errors);
    }
}

TEST(OracleSplitter, DelimiterTokensAndRestoredWords) {
    TQuorinParser parser(DbVOracle);
    parser.SqlText.SetText(
        u"BEGIN\n  x := 1;\nc := 2;\nLOOP\n  NULL;\nexit when x > 1;\nEND LOOP;\nEND;\n/\n"
        u"SELECT 1 FROM dual;\n");
    ASSERT_EQ(parser.GetRawSqlStatements(), 0);
    TSourceTokenList* list = parser.GetSourceTokenList();
    int slashes = 0;
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        // "c" began a line after a ";" line and was read as the SQL*Plus command C (CHANGE):
        // inside the block it is a name again.
        if (t->AsText == u"c") {
            EXPECT_EQ(t->TokenCode, kTokenCodeIdentifier);
        }
        // EXIT of a loop at the start of a line is a keyword of the block again, and the rest
        // of its line is no command line (its words take keyword case, its blanks are laid out).
        if (t->AsText == u"exit") {
            EXPECT_EQ(t->TokenType, ttKeyWord);
        }
        EXPECT_FALSE(t->InSqlplusCmd) << ToUtf8(t->AsText);
        if (t->AsText == u"/") {
            ++slashes;
            EXPECT_EQ(t->TokenType, ttSTMT_DELIMITER);
            EXPECT_EQ(t->TokenStatus, tsIgnoreByYacc);
        }
    }
    EXPECT_EQ(slashes, 1);
}

TEST(OracleSplitter, RegistryClasses) {
    struct Case {
        const char* id;
        const char* sql;
        const char* expected;  // the first statement's class and type
    };
    const Case cases[] = {
        {"reg-1.sequence", "CREATE SEQUENCE s START WITH 1;",
         "TOracleCreateSequenceStmt sstOracleCreateSequence"},
        {"reg-2.synonym", "CREATE OR REPLACE PUBLIC SYNONYM s FOR t;",
         "TOracleCreateSynonymStmt sstOracleCreateSynonym"},
        {"reg-3.comment", "COMMENT ON TABLE t IS 'x';", "TOracleCommentOnSqlStmt sstOracleComment"},
        {"reg-4.mview", "CREATE MATERIALIZED VIEW mv AS SELECT 1 FROM dual;",
         "TOracleCreateMaterializedViewStmt sstOracleCreateMaterializedView"},
        {"reg-5.mview-log", "CREATE MATERIALIZED VIEW LOG ON t;",
         "TOracleCreateMaterializedViewLogStmt sstOracleCreateMaterializedViewLog"},
        {"reg-6.grant", "GRANT SELECT ON t TO u;", "TUnknownSqlStatement sstOracleGrant"},
        {"reg-7.view", "CREATE OR REPLACE VIEW v AS SELECT 1 a FROM dual;",
         "TCreateViewSqlStatement sstOracleCreateView"},
        {"reg-8.session", "ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY';",
         "TAlterSessionStatement sstAlterSession"},
        {"reg-9.procedure", "PROCEDURE p IS BEGIN NULL; END;",
         "TPlsqlStatement sstplsql_createprocedure"},
        {"reg-10.insert-select", "INSERT INTO t SELECT 1 FROM dual;",
         "TInsertSqlStatement sstInsert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::vector<std::string> got = split(c.sql);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].substr(0, got[0].find(':')), c.expected);
    }
}

}  // namespace
