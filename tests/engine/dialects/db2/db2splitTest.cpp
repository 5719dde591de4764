// Splitting DB2 scripts into raw statements (read by the real DB2 lexer and its tokenizing pass):
// routines whose bodies hold ";" end at the "@" delimiter, BEGIN ATOMIC bodies, top-level
// compound statements, echo lines and the options comment; the statement class and type each
// statement gets from the registry; and the statement end the lexer read together with a word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"

using namespace zant;

namespace {

/// "Class/type:text" of each statement, the text being its own tokens joined and trimmed, with
/// "[;x]" after it for a SemicolonToken x and "[Tx]" for a TerminatorToken x.
std::vector<std::string> split(const char* sql, int* errors = nullptr, WideChar delimiter = 0) {
    TQuorinParser parser(DbVDB2);
    if (delimiter != 0) parser.SetDelimiterChar(delimiter);
    parser.SqlText.SetText(FromUtf8(sql));
    const int result = parser.GetRawSqlStatements();
    if (errors != nullptr) *errors = result;
    std::vector<std::string> out;
    TKxStatementList& list = parser.GetSqlStatements();
    for (int i = 0; i < list.Count(); ++i) {
        TCustomSqlStatement* s = list.GetStatement(i);
        WideString text;
        for (int j = 0; j < s->SourceTokenList->Count(); ++j)
            text += s->SourceTokenList->GetItem(j)->AsText;
        std::string t = ToUtf8(text);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\n' || t.back() == '\r'))
            t.pop_back();
        std::string item = std::string(s->ClassName()) + "/" + EnumName(s->SqlStatementType) + ":" + t;
        if (s->SemicolonToken != nullptr) item += "[;" + ToUtf8(s->SemicolonToken->AsText) + "]";
        if (s->TerminatorToken != nullptr) item += "[T" + ToUtf8(s->TerminatorToken->AsText) + "]";
        out.push_back(item);
    }
    return out;
}

struct Case {
    const char* id;
    const char* sql;
    std::vector<std::string> expected;
};

TEST(Db2Splitter, StatementBoundariesAndTypes) {
    const Case cases[] = {
        {"split-1.procedure-at",
         "CREATE PROCEDURE p () LANGUAGE SQL BEGIN DECLARE x INT; SET x = 1; END@\nSELECT 1 FROM t@",
         {"TDb2CreateProcedure/sstDb2CreateProcedure:CREATE PROCEDURE p () LANGUAGE SQL BEGIN "
          "DECLARE x INT; SET x = 1; END@[;@]",
          "TSelectSqlStatement/sstSelect:SELECT 1 FROM t@[T@]"}},
        {"split-1.procedure-without-begin",
         "CREATE PROCEDURE p() LANGUAGE SQL SELECT 1 FROM t; SELECT 2 FROM t;",
         {"TDb2CreateProcedure/sstDb2CreateProcedure:CREATE PROCEDURE p() LANGUAGE SQL SELECT 1 "
          "FROM t;[;;]",
          "TSelectSqlStatement/sstSelect:SELECT 2 FROM t;[T;]"}},
        {"split-1.or-replace",
         "CREATE OR REPLACE PROCEDURE p BEGIN SET x = 1; END@\n"
         "CREATE OR REPLACE FUNCTION f() RETURNS INT BEGIN ATOMIC RETURN 1; END@\n"
         "CREATE OR REPLACE VIEW v AS SELECT 1 FROM t@",
         {"TDb2CreateProcedure/sstDb2CreateProcedure:CREATE OR REPLACE PROCEDURE p BEGIN SET x "
          "= 1; END@[;@]",
          "TDb2CreateFunction/sstDb2Createfunction:CREATE OR REPLACE FUNCTION f() RETURNS INT "
          "BEGIN ATOMIC RETURN 1; END@[;@]",
          "TCreateViewSqlStatement/sstCreateView:CREATE OR REPLACE VIEW v AS SELECT 1 FROM t@[T@]"}},
        {"split-1.trigger-atomic",
         "CREATE TRIGGER tr AFTER INSERT ON t REFERENCING NEW AS n FOR EACH ROW\n"
         "BEGIN ATOMIC\n  IF n.a > 1 THEN\n    UPDATE u SET b = 1;\n  END IF;\nEND@\nCOMMIT@",
         {"TDb2CreateTrigger/sstDb2CreateTrigger:CREATE TRIGGER tr AFTER INSERT ON t REFERENCING "
          "NEW AS n FOR EACH ROW\r\nBEGIN ATOMIC\r\n  IF n.a > 1 THEN\r\n    UPDATE u SET b = "
          "1;\r\n  END IF;\r\nEND@[;@]",
          "TDb2DummyStmt/sstDb2DummyStmt:COMMIT@[T@]"}},
        {"split-1.trigger-one-statement",
         "CREATE TRIGGER tr AFTER DELETE ON t FOR EACH STATEMENT UPDATE s SET r = 'N'@",
         {"TDb2CreateTrigger/sstDb2CreateTrigger:CREATE TRIGGER tr AFTER DELETE ON t FOR EACH "
          "STATEMENT UPDATE s SET r = 'N'@[;@]"}},
        // A top-level compound statement ends at its own END; the "@" after it is its end.
        {"split-2.compound",
         "BEGIN\n  DECLARE n INT DEFAULT 0;\n  IF n = 0 THEN SET n = 1; END IF;\n"
         "  WHILE n < 5 DO SET n = n + 1; END WHILE;\n  CASE n WHEN 1 THEN SET n = 2; END CASE;\n"
         "END@\nVALUES 1@",
         {"TDb2ProcedureCompoundStatement/sstDb2ProcedureCompoundStatement:BEGIN\r\n  DECLARE n "
          "INT DEFAULT 0;\r\n  IF n = 0 THEN SET n = 1; END IF;\r\n  WHILE n < 5 DO SET n = n + 1; "
          "END WHILE;\r\n  CASE n WHEN 1 THEN SET n = 2; END CASE;\r\nEND@[;@]",
          "TSelectSqlStatement/sstSelect:VALUES 1@[T@]"}},
        {"split-2.compound-semicolon", "BEGIN SET a = 1; END;\nSELECT 1 FROM t;",
         {"TDb2ProcedureCompoundStatement/sstDb2ProcedureCompoundStatement:BEGIN SET a = 1; "
          "END;[;;]",
          "TSelectSqlStatement/sstSelect:SELECT 1 FROM t;[T;]"}},
        // The FOR of a cursor, FOR UPDATE and the function REPEAT open no block.
        {"split-2.compound-cursor-for",
         "BEGIN\n  FOR v AS c CURSOR FOR SELECT a FROM t FOR UPDATE DO\n"
         "    SET x = REPEAT('-', 3);\n  END FOR;\nEND;\nSELECT 1 FROM t;",
         {"TDb2ProcedureCompoundStatement/sstDb2ProcedureCompoundStatement:BEGIN\r\n  FOR v AS c "
          "CURSOR FOR SELECT a FROM t FOR UPDATE DO\r\n    SET x = REPEAT('-', 3);\r\n  END "
          "FOR;\r\nEND;[;;]",
          "TSelectSqlStatement/sstSelect:SELECT 1 FROM t;[T;]"}},
        {"split-2.compound-loops",
         "BEGIN\n  L1: LOOP LEAVE L1; END LOOP L1;\n  REPEAT SET i = i + 1; UNTIL i > 3 END REPEAT;\n"
         "END@\nSELECT 1 FROM t@",
         {"TDb2ProcedureCompoundStatement/sstDb2ProcedureCompoundStatement:BEGIN\r\n  L1: LOOP "
          "LEAVE L1; END LOOP L1;\r\n  REPEAT SET i = i + 1; UNTIL i > 3 END REPEAT;\r\nEND@[;@]",
          "TSelectSqlStatement/sstSelect:SELECT 1 FROM t@[T@]"}},
        {"split-2.labelled-compound",
         "L1: BEGIN DECLARE x INT; SET x = 1; END L1;\nSELECT 1 FROM t;",
         {"TDb2ProcedureCompoundStatement/sstDb2ProcedureCompoundStatement:L1: BEGIN DECLARE x "
          "INT; SET x = 1; END L1;[;;]",
          "TSelectSqlStatement/sstSelect:SELECT 1 FROM t;[T;]"}},
        // The delimiter ends a compound statement even where an opener is not closed.
        {"split-2.compound-unbalanced", "BEGIN IF a = 1 THEN SET b = 1; END@\nSELECT 1 FROM t@",
         {"TDb2ProcedureCompoundStatement/sstDb2ProcedureCompoundStatement:BEGIN IF a = 1 THEN "
          "SET b = 1; END@[;@]",
          "TSelectSqlStatement/sstSelect:SELECT 1 FROM t@[T@]"}},
        // Echo lines and the options comment are statements of their own line.
        {"split-3.echo", "echo Loading the tables\nSELECT 1 FROM t@",
         {"TSqlplusCmdStatement/sstSqlplusCmd:echo Loading the tables",
          "TSelectSqlStatement/sstSelect:SELECT 1 FROM t@[T@]"}},
        {"split-3.script-options",
         "-- <ScriptOptions statementTerminator=\"@\"/>\n-- the tables\nCREATE TABLE t (a INT)@",
         {"TDb2DummyStmt/sstDb2DummyStmt:-- <ScriptOptions statementTerminator=\"@\"/>",
          "TCreateTableSqlStatement/sstCreateTable:-- the tables\r\nCREATE TABLE t (a "
          "INT)@[T@]"}},
        {"split-3.script-options-alone", "-- ScriptOptions\n\n",
         {"TDb2DummyStmt/sstDb2DummyStmt:-- ScriptOptions"}},
        // A cursor declaration ends at its own ";" even after a routine that ended at "@": the
        // statements after it stay statements of their own.
        {"split-3.cursor-after-routine",
         "CREATE PROCEDURE p () LANGUAGE SQL BEGIN SET x = 1; END@\n"
         "DECLARE c CURSOR FOR SELECT a FROM t;\nSELECT 1 FROM t@\nSELECT 2 FROM t@",
         {"TDb2CreateProcedure/sstDb2CreateProcedure:CREATE PROCEDURE p () LANGUAGE SQL BEGIN "
          "SET x = 1; END@[;@]",
          "TDb2DeclareCursorStatement/sstDb2DeclareCursorStatement:DECLARE c CURSOR FOR SELECT a "
          "FROM t;[;;]",
          "TSelectSqlStatement/sstSelect:SELECT 1 FROM t@[T@]",
          "TSelectSqlStatement/sstSelect:SELECT 2 FROM t@[T@]"}},
        // The registry's types.
        {"split-4.types",
         "CALL p(1)@ SET SCHEMA s@ SET v = 1@ SET CURRENT SCHEMA s@ DECLARE c CURSOR FOR SELECT 1 "
         "FROM t@ DECLARE x INT@ RETURN 1@ CONNECT TO db@ TERMINATE@ DROP TABLE t@ INSERT INTO t "
         "SELECT 1 FROM u@ UPDATE t SET a = 1@ DELETE FROM t@ TRUNCATE TABLE t IMMEDIATE@",
         {"TDb2CallStmt/sstDb2CallStmt:CALL p(1)@[T@]",
          "TUnknownSqlStatement/sstDb2Setschema:SET SCHEMA s@[T@]",
          "TDb2SetVariableStatement/sstDb2Set:SET v = 1@[T@]",
          "TDb2SetVariableStatement/sstDb2Set:SET CURRENT SCHEMA s@[T@]",
          "TDb2DeclareCursorStatement/sstDb2DeclareCursorStatement:DECLARE c CURSOR FOR SELECT 1 "
          "FROM t@[;@]",
          "TDb2StatementDeclaration/sstDb2StatementDeclaration:DECLARE x INT@[T@]",
          "TDb2ReturnStmt/sstDb2ReturnStmt:RETURN 1@[T@]",
          "TDb2DummyStmt/sstDb2DummyStmt:CONNECT TO db@[T@]",
          "TDb2DummyStmt/sstDb2DummyStmt:TERMINATE@[T@]",
          "TDropTableSqlStatement/sstDropTable:DROP TABLE t@[T@]",
          "TInsertSqlStatement/sstInsert:INSERT INTO t SELECT 1 FROM u@[T@]",
          "TUpdateSqlStatement/sstUpdate:UPDATE t SET a = 1@[T@]",
          "TDeleteSqlStatement/sstDelete:DELETE FROM t@[T@]",
          "TTruncateTable/sstTruncateTable:TRUNCATE TABLE t IMMEDIATE@[T@]"}},
        {"split-4.with-and-bracket",
         "WITH c (a) AS (SELECT 1 FROM t) SELECT a FROM c WITH UR@ (SELECT 1 FROM t)@",
         {"TSelectSqlStatement/sstSelect:WITH c (a) AS (SELECT 1 FROM t) SELECT a FROM c WITH "
          "UR@[T@]",
          "TSelectSqlStatement/sstSelect:(SELECT 1 FROM t)@[T@]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        int errors = -1;
        EXPECT_EQ(split(c.sql, &errors), c.expected);
        EXPECT_EQ(errors, 0);
    }
}

TEST(Db2Splitter, WordThatEndsWithTheDelimiterEndsTheRoutineWithItsKeywordCode) {
    // With "$" as the delimiter, END$ is read as one name (a "$" is a letter of DB2 names): it
    // ends the routine and gets END's code.
    TQuorinParser parser(DbVDB2);
    parser.SetDelimiterChar(u'$');
    parser.SqlText.SetText(u"CREATE PROCEDURE p BEGIN SET x = 1; END$\nSELECT 1 FROM t;");
    ASSERT_EQ(parser.GetRawSqlStatements(), 0);
    TKxStatementList& list = parser.GetSqlStatements();
    ASSERT_EQ(list.Count(), 2);
    TSourceTokenList* tokens = list.GetStatement(0)->SourceTokenList.get();
    TSourceToken* last = tokens->NextSolidToken(tokens->Count(), -1, false);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->AsText, u"END$");
    EXPECT_EQ(last->TokenCode, 313);
    EXPECT_EQ(list.GetStatement(1)->SqlStatementType, sstSelect);
}

TEST(Db2Splitter, UnknownStartIsOneErrorUntilTheDelimiter) {
    int errors = 0;
    const std::vector<std::string> got =
        split("FROBNICATE ON TABLE t WITH DISTRIBUTION@\nSELECT 1 FROM t@", &errors);
    EXPECT_EQ(errors, 1);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], "TUnknownSqlStatement/sstInvalid:FROBNICATE ON TABLE t WITH DISTRIBUTION@");
    EXPECT_EQ(got[1], "TSelectSqlStatement/sstSelect:SELECT 1 FROM t@[T@]");
}

// A command of the command-line processor is one statement up to its ";" or delimiter, kept as
// a command line; UPDATE and GET are commands only before their command words.
TEST(Db2Splitter, CommandLinesRunToTheirTerminator) {
    struct Case {
        const char* sql;
        std::vector<std::string> statements;
    };
    const Case cases[] = {
        {"EXPORT TO /exports/x.del OF DEL SELECT * FROM t;\nSELECT 1 FROM t;",
         {"TSqlplusCmdStatement/sstSqlplusCmd:EXPORT TO /exports/x.del OF DEL SELECT * FROM t;[T;]",
          "TSelectSqlStatement/sstSelect:SELECT 1 FROM t;[T;]"}},
        {"load from /data/in/emp.del of del insert into emp@",
         {"TSqlplusCmdStatement/sstSqlplusCmd:load from /data/in/emp.del of del insert into emp@[T@]"}},
        {"BACKUP DATABASE s TO /backups/db2@RUNSTATS ON TABLE t WITH DISTRIBUTION@",
         {"TSqlplusCmdStatement/sstSqlplusCmd:BACKUP DATABASE s TO /backups/db2@[T@]",
          "TSqlplusCmdStatement/sstSqlplusCmd:RUNSTATS ON TABLE t WITH DISTRIBUTION@[T@]"}},
        {"UPDATE COMMAND OPTIONS USING C OFF@UPDATE database SET a = 1@",
         {"TSqlplusCmdStatement/sstSqlplusCmd:UPDATE COMMAND OPTIONS USING C OFF@[T@]",
          "TUpdateSqlStatement/sstUpdate:UPDATE database SET a = 1@[T@]"}},
        {"GET DB CFG FOR sample@",
         {"TSqlplusCmdStatement/sstSqlplusCmd:GET DB CFG FOR sample@[T@]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        int errors = 0;
        EXPECT_EQ(split(c.sql, &errors), c.statements);
        EXPECT_EQ(errors, 0);
    }
}

TEST(Db2Splitter, TokenCorrectionsOfTheRealLexer) {
    // WITH UR gives WITH the isolation code and UR its own; UR elsewhere is a name; a line that
    // begins with echo is a command line; a comment with ScriptOptions gets its own code.
    TQuorinParser parser(DbVDB2);
    parser.SqlText.SetText(u"echo hi there\r\nSELECT ur FROM t WITH UR -- ScriptOptions x\r\n");
    ASSERT_EQ(parser.SQLTextToTokenList(), 0);
    std::string out;
    TSourceTokenList* list = parser.GetSourceTokenList();
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (!t->IsSolidToken() && t->TokenCode != 278) continue;
        out += ToUtf8(t->AsText) + ":" + std::to_string(t->TokenCode) + (t->InSqlplusCmd ? "* " : " ");
    }
    EXPECT_EQ(out, "echo:273* hi:264* there:264* SELECT:301 ur:264 FROM:329 t:264 WITH:291 UR:295 "
                   "-- ScriptOptions x:278 ");
}

}  // namespace
