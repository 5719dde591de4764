// The fallback formatter's per-token layout: statement, procedural, bracket and CASE rules, the
// phrases kept on one line and the output line table. Expected layouts are written with LF; the
// formatter writes CR LF. Every output must read as the same tokens as its input.
#include "tessel_layout_fixture.h"

using namespace zant;
using namespace zant::testing_fallback;

namespace {

struct LayoutCase {
    const char* id;
    TDbVendor vendor;
    std::string input;
    std::string expected;
    std::function<void(TTessel&)> adjust = {};
    TTesselSettings settings = TTesselSettings();
};

TTesselSettings LeadingCommas(TLinefeedsCommaOption style) {
    TTesselSettings s;
    s.Select_Columnlist_Comma = style;
    return s;
}

TTesselSettings ItemsInNewLine() {
    TTesselSettings s;
    s.SelectItemInNewLine = true;
    return s;
}

TTesselSettings Indent(int columns) {
    TTesselSettings s;
    s.IdentLen = columns;
    return s;
}

TTesselSettings JoinOnSameLine() {
    TTesselSettings s;
    s.Select_FromclauseJoinOnInNewline = false;
    return s;
}

void RunCases(const std::vector<LayoutCase>& cases) {
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string output = Layout(c.input, c.vendor, c.adjust, c.settings);
        EXPECT_EQ(WithLf(output), c.expected)
            << Dump(*Analyse(c.input, c.vendor, c.adjust, c.settings));
        EXPECT_EQ(output, WithCrLf(c.expected)) << "line ends";
        const bool removesComments = Analyse("", c.vendor, c.adjust, c.settings)->removeComments;
        EXPECT_TRUE(KeepsEveryToken(c.input, output, c.vendor, removesComments));
        EXPECT_EQ(WithLf(Layout(output, c.vendor, c.adjust, c.settings)), WithLf(output))
            << "a second run changed the layout";
    }
}

// Clause keywords start lines; items continue on the keyword's line (SelectItemInNewLine off),
// and list items after a comma stand one indentation unit (the widest keyword plus one) in:
// 9 columns with ORDER BY, 7 with SELECT alone. A subquery counts "(SELECT" as 7 wide, so its
// clauses stand 8 columns in from its bracket's indentation.
TEST(TesselLayout, StatementRules) {
    RunCases({
        {"stmt-1.first-token", DbVMssql, "\n\n   SELECT a FROM t", "SELECT a\nFROM   t"},
        {"stmt-1.clauses", DbVMssql, "select a, b from t where x = 1 order by a",
         "SELECT   a,\n         b\nFROM     t\nWHERE    x = 1\nORDER BY a"},
        {"stmt-2.items-in-new-line",
         DbVMssql,
         "SELECT abc FROM t",
         "SELECT\n       abc\nFROM\n       t",
         {},
         ItemsInNewLine()},
        {"stmt-2.short-statement", DbVMssql, "SELECT 1", "SELECT 1", {}, ItemsInNewLine()},
        {"stmt-3.semicolon-leaves-empty-line", DbVOracle, "SELECT 1;\nSELECT 2;",
         "SELECT 1;\n\nSELECT 2;"},
        {"stmt-4.between-and", DbVMssql, "SELECT a FROM t WHERE a BETWEEN 1 AND 2 AND b = 1",
         "SELECT a\nFROM   t\nWHERE  a BETWEEN 1 AND 2\n       AND b = 1"},
        {"stmt-5.decimal-comma", DbVMssql, "SELECT 1,5 FROM t", "SELECT 1,5\nFROM   t"},
        {"stmt-5.integer-list", DbVMssql, "SELECT 1, 5 FROM t", "SELECT 1,\n       5\nFROM   t"},
        {"stmt-6.three-items-a-line", DbVMssql, "SELECT a, b, c, d, e FROM t",
         "SELECT a, b, c,\n       d, e\nFROM   t", [](TTessel& t) { t.listItemsPerLine = 3; }},
        {"stmt-7.no-line-break-comma-stacks-with-leading-comma",
         DbVMssql,
         "SELECT a, b FROM t",
         "SELECT a\n     , b\nFROM   t",
         {},
         LeadingCommas(lfNolinebreakComma)},
        {"stmt-7.leading-comma",
         DbVMssql,
         "SELECT a, b FROM t",
         "SELECT a\n     , b\nFROM   t",
         {},
         LeadingCommas(lfBeforeComma)},
        {"stmt-8.join-on-new-line", DbVMssql, "SELECT a FROM t JOIN u ON u.id = t.id WHERE x = 1",
         "SELECT a\nFROM   t\nJOIN   u\nON     u.id = t.id\nWHERE  x = 1"},
        {"stmt-8.join-on-same-line",
         DbVMssql,
         "SELECT a FROM t JOIN u ON u.id = t.id WHERE x = 1",
         "SELECT a\nFROM   t\nJOIN   u ON u.id = t.id\nWHERE  x = 1",
         {},
         JoinOnSameLine()},
        {"stmt-9.select-top-kept-together", DbVMssql, "SELECT TOP 10 a, b FROM t",
         "SELECT TOP 10\n       a,\n       b\nFROM   t"},
        {"stmt-10.delete-from", DbVMssql, "DELETE FROM t WHERE a = 1",
         "DELETE FROM t\nWHERE  a = 1"},
        // OUTPUT and OPTION begin clause lines; the words in a hint bracket are no join and
        // no statement.
        {"stmt-10.output-option", DbVMssql,
         "DELETE FROM t OUTPUT deleted.Id INTO @log (Id) WHERE a = 1 OPTION (LOOP JOIN);",
         "DELETE FROM t\nOUTPUT deleted.Id\nINTO   @log (Id)\nWHERE  a = 1\nOPTION (LOOP JOIN);"},
        {"stmt-10.hint-words", DbVMssql,
         "UPDATE t SET a = 1 WHERE b = 2 OPTION (MERGE JOIN, HASH UNION)",
         "UPDATE t\nSET    a = 1\nWHERE  b = 2\nOPTION (MERGE JOIN, HASH UNION)"},
        {"stmt-10.table-hint", DbVMssql, "DELETE FROM t WITH (ROWLOCK) WHERE a = 1",
         "DELETE FROM t WITH (ROWLOCK)\nWHERE  a = 1"},
        {"stmt-10.output-parameter", DbVMssql, "EXEC p @a, @b OUTPUT",
         "EXEC p @a,\n     @b OUTPUT"},
        // A column list keeps its items on its bracket's lines unless the options ask for
        // breaks inside the brackets.
        {"stmt-12.column-list", DbVMssql, "INSERT INTO t (a, b) VALUES (1, 2)",
         "INSERT INTO t\n            (a,\n             b)\nVALUES      (1,\n             2)"},
        {"stmt-12.column-list-options", DbVMssql, "INSERT INTO t (a, b) VALUES (1, 2)",
         "INSERT INTO t\n            (\n             a,\n             b\n             )\n"
         "VALUES      (\n             1,\n             2\n             )",
         [](TTessel& t) {
             t.columnListFirstItemInNewline = true;
             t.columnListRightParenInNewline = true;
         }},
        // A ";" stands against the word before it, also after a clause keyword left empty.
        {"stmt-11.empty-clause", DbVMssql, "SELECT CustomerID, FROM dbo.Customers WHERE;",
         "SELECT CustomerID,\nFROM   dbo.Customers\nWHERE;"},
        {"stmt-11.blank-before-semicolon", DbVMssql, "SELECT a FROM t WHERE ;",
         "SELECT a\nFROM   t\nWHERE;"},
    });
}

TEST(TesselLayout, CommentsStayWhereTheyEndLines) {
    RunCases({
        {"cmt-1.after-code", DbVMssql, "SELECT a -- note\nFROM t", "SELECT a -- note\nFROM   t"},
        {"cmt-1.after-comma", DbVMssql, "SELECT a, -- note\nb FROM t",
         "SELECT a, -- note\n       b\nFROM   t"},
        {"cmt-2.block-comment-on-new-line", DbVMssql, "SELECT a /* x */ FROM t",
         "SELECT a\n       /* x */\nFROM   t"},
        {"cmt-3.removed", DbVMssql, "SELECT a -- note\nFROM t", "SELECT a\nFROM   t",
         [](TTessel& t) { t.removeComments = true; }},
        {"cmt-4.tab-before-line-end", DbVMssql, "SELECT a -- x\t\nFROM t",
         "SELECT a -- x\nFROM   t"},
        {"cmt-4.unterminated-name-ending-in-tab", DbVOracle, "SELECT a FROM t \"b c\t",
         "SELECT a\nFROM   t \"b c"},
        {"cmt-3.removed-at-start", DbVMssql, "-- note\nSELECT a FROM t", "SELECT a\nFROM   t",
         [](TTessel& t) { t.removeComments = true; }},
    });
}

TEST(TesselLayout, BracketsAndCase) {
    RunCases({
        {"brk-1.subquery-clauses-under-its-first-word", DbVMssql,
         "SELECT a, (SELECT b FROM u) c FROM t",
         "SELECT a,\n       (SELECT b\n        FROM   u) c\nFROM   t"},
        {"brk-2.subquery-after-leading-comma",
         DbVMssql,
         "SELECT a, (SELECT b FROM u) c FROM t",
         "SELECT a\n     , (SELECT b\n        FROM   u) c\nFROM   t",
         {},
         LeadingCommas(lfBeforeComma)},
        {"brk-3.subquery-after-clause-keyword-stays-on-its-line", DbVMssql,
         "SELECT a FROM (SELECT b FROM u) x", "SELECT a\nFROM   (SELECT b\n        FROM   u) x"},
        {"brk-4.subquery-bracket-not-on-new-line", DbVMssql, "SELECT a, (SELECT b FROM u) c FROM t",
         "SELECT a, (SELECT b\n           FROM   u) c\nFROM   t",
         [](TTessel& t) { t.subqueryLeftParenInNewline = false; }},
        {"case-1.segments", DbVMssql, "SELECT CASE WHEN a = 1 THEN 'x' ELSE 'y' END FROM t",
         "SELECT\n       CASE\n              WHEN a = 1 THEN 'x'\n              ELSE 'y'\n       "
         "END\n"
         "FROM   t"},
    });
}

// A bracket that breaks the lines around itself (a table's columns, a CTE's query, an ALTER
// TABLE list) stands one indentation step in from its statement's keyword and its list one step
// further, whatever the width of the keyword; the lines after it stand at the bracket's column.
TEST(TesselLayout, BracketsThatBreakAround) {
    RunCases({
        {"around-1.create-table", DbVMssql,
         "CREATE TABLE t (\n  id int NOT NULL,\n  x int FOOBAR baz,\n  PRIMARY KEY (id)\n);",
         "CREATE TABLE t\n  (\n    id int NOT NULL,\n    x  int FOOBAR baz,\n"
         "    PRIMARY KEY (id)\n  );"},
        {"around-2.leading-commas", DbVMysql, "CREATE TABLE t (id int, x int) ENGINE=InnoDB;",
         "CREATE TABLE t\n  (\n    id int\n  , x  int\n  )\n  ENGINE = InnoDB;",
         {},
         LeadingCommas(lfBeforeComma)},
        {"around-3.indent-4", DbVOracle, "ALTER TABLE t ADD (a NUMBER, b DATE);",
         "ALTER TABLE t ADD\n    (\n        a NUMBER,\n        b DATE\n    );",
         {},
         Indent(4)},
        {"around-4.in-a-block", DbVMssql,
         "BEGIN\nCREATE TABLE #t (id int, name varchar(10))\nPRINT 1\nEND",
         "BEGIN\n  CREATE TABLE #t\n    (\n      id   int,\n      name varchar(10)\n    )\n"
         "  PRINT 1\nEND"},
        // Options after the bracket, a second bracket: the statement after it is back at the
        // first one's column.
        {"around-5.options-then-next-statement", DbVOracle,
         "BEGIN\nCREATE TABLE t (a NUMBER) PARTITION BY HASH (a) TABLESPACE users;\n"
         "DELETE FROM t;\nEND;",
         "BEGIN\n  CREATE TABLE t\n    (\n      a NUMBER\n    )\n    PARTITION BY HASH\n"
         "    (\n      a\n    )\n    TABLESPACE users;\n  DELETE FROM t;\nEND;"},
        // The query of a CTE begins its own line, so its items and clauses share one column.
        {"around-6.cte-query", DbVMssql,
         "WITH c AS (SELECT a, b FROM t WHERE a > 0) SELECT * FROM c",
         "WITH c AS\n  (\n    SELECT a,\n           b\n    FROM   t\n    WHERE  a > 0\n  )\n"
         "SELECT *\nFROM   c"},
        {"around-7.index-stays-on-its-line", DbVMssql,
         "CREATE UNIQUE INDEX ix ON t (a, b DESC) WITH (FILLFACTOR = 80)",
         "CREATE UNIQUE INDEX ix\nON t (a, b DESC) WITH (FILLFACTOR = 80)"},
    });
}

TEST(TesselLayout, ProceduralRules) {
    RunCases({
        {"proc-1.block", DbVOracle, "BEGIN\n  NULL;\nEND;\n/\n", "BEGIN\n  NULL;\nEND;\n/"},
        {"proc-2.negative-indent-is-zero", DbVOracle, "END; BEGIN NULL; END;",
         "END;\nBEGIN\n  NULL;\nEND;"},
        {"proc-4.branches", DbVOracle,
         "IF x = 1 THEN y := 1; ELSIF x = 2 THEN y := 2; ELSE y := 3; END IF;",
         "IF x = 1 THEN\n  y := 1;\nELSIF x = 2 THEN\n  y := 2;\nELSE\n  y := 3;\nEND IF;"},
        {"proc-5.function-heading", DbVOracle,
         "CREATE FUNCTION f RETURN NUMBER IS BEGIN RETURN 1; END;",
         "CREATE FUNCTION\n  f\n  RETURN NUMBER\nIS\nBEGIN\n  RETURN 1;\nEND;"},
        // PACKAGE BODY is one heading word; the name follows like a function's.
        {"proc-5.package-body-heading", DbVOracle,
         "CREATE OR REPLACE PACKAGE BODY p AS x NUMBER; END p;",
         "CREATE OR REPLACE PACKAGE BODY\n  p\nAS\n  x NUMBER;\nEND p;"},
        {"proc-3.at-line-start", DbVOracle, "@one.sql\n@two.sql", "@one.sql\n@two.sql"},
        {"proc-3.at-line-start-generic", DbVGeneric, "@one.sql\n@two.sql", "@one.sql\n@two.sql"},
        // The query of a cursor loop ends at DO, and the loop's body is indented.
        {"proc-6.db2-for-loop", DbVDB2,
         "BEGIN FOR r AS SELECT a FROM t DO SET v = v + r.a; END FOR; END",
         "BEGIN\n  FOR r AS\n    SELECT a\n    FROM   t DO\n    SET v = v + r.a;\n  END FOR;\nEND"},
        // BEGIN ATOMIC and BEGIN NOT ATOMIC stay together; the block's lines follow them.
        {"proc-6.db2-begin-atomic", DbVDB2, "BEGIN ATOMIC DECLARE v INT; SET v = 1; END",
         "BEGIN ATOMIC\n  DECLARE v INT;\n  SET v = 1;\nEND"},
        {"proc-6.db2-begin-not-atomic", DbVDB2, "BEGIN NOT ATOMIC SET v = 1; END",
         "BEGIN NOT ATOMIC\n  SET v = 1;\nEND"},
        // Declared types stand in one column; CURSOR starting a declaration is no type and
        // keeps the declarations' indent.
        {"proc-7.cursor-after-aligned-types", DbVOracle,
         "DECLARE\n  n NUMBER;\n  long_name VARCHAR2(9);\n  CURSOR c IS SELECT a FROM t;\n"
         "BEGIN\n  NULL;\nEND;",
         "DECLARE\n  n         NUMBER;\n  long_name VARCHAR2(9);\n  CURSOR c\nIS\n  SELECT a\n"
         "  FROM   t;\nBEGIN\n  NULL;\nEND;"},
    });
}

// SQL Server procedural code: every word that starts a statement starts a line, also without
// semicolons; the one-statement body of IF, ELSE and WHILE stands one step in and the next
// statement back at the column of its IF; procedural words take keyword case.
TEST(TesselLayout, SqlServerStatementsAndBodies) {
    RunCases({
        {"tsql-1.commit", DbVMssql, "UPDATE t SET a = 1 WHERE b = 2 COMMIT TRANSACTION",
         "UPDATE t\nSET    a = 1\nWHERE  b = 2\nCOMMIT TRANSACTION"},
        {"tsql-1.rollback-raiserror", DbVMssql,
         "IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION RAISERROR('x', 16, 1)",
         "IF @@TRANCOUNT > 0\n  ROLLBACK TRANSACTION\nRAISERROR('x', 16, 1)"},
        {"tsql-1.words", DbVMssql,
         "WAITFOR DELAY '00:00:01' DEALLOCATE c SAVE TRANSACTION s THROW 50000, 'x', 1 GOTO z",
         "WAITFOR DELAY '00:00:01'\nDEALLOCATE c\nSAVE TRANSACTION s\nTHROW 50000, 'x', 1\n"
         "GOTO z"},
        {"tsql-1.create-or-alter", DbVMssql, "create or alter procedure p @a int as select 1",
         "CREATE OR ALTER PROCEDURE p\n  @a int\nAS\n  SELECT 1"},
        {"tsql-1.case", DbVMssql, "begin try select 1 end try begin catch throw; end catch",
         "BEGIN TRY\n  SELECT 1\nEND TRY\nBEGIN CATCH\n  THROW;\nEND CATCH"},
        {"tsql-2.not-between", DbVMssql, "IF @a NOT BETWEEN 1 AND 12 PRINT 'no'",
         "IF @a NOT BETWEEN 1 AND 12\n  PRINT 'no'"},
        {"tsql-2.fetch-into", DbVMssql,
         "OPEN c FETCH NEXT FROM c INTO @a, @b WHILE @@FETCH_STATUS = 0 BEGIN PRINT @a "
         "FETCH NEXT FROM c INTO @a, @b END CLOSE c",
         "OPEN c\nFETCH NEXT FROM c INTO @a, @b\nWHILE @@FETCH_STATUS = 0\nBEGIN\n  PRINT @a\n"
         "  FETCH NEXT FROM c INTO @a, @b\nEND\nCLOSE c"},
        {"tsql-3.if-else", DbVMssql, "IF @a = 1 PRINT 1 ELSE IF @a = 2 PRINT 2 ELSE PRINT 3\nPRINT 4",
         "IF @a = 1\n  PRINT 1\nELSE IF @a = 2\n  PRINT 2\nELSE\n  PRINT 3\nPRINT 4"},
        {"tsql-3.body-in-block", DbVMssql, "BEGIN\nIF @a = 1 PRINT 1\nEND\nPRINT 2",
         "BEGIN\n  IF @a = 1\n    PRINT 1\nEND\nPRINT 2"},
        {"tsql-3.while-if", DbVMssql, "WHILE @n < 3 IF @n = 1 PRINT 1 ELSE PRINT 2\nPRINT 3",
         "WHILE @n < 3\n  IF @n = 1\n    PRINT 1\n  ELSE\n    PRINT 2\nPRINT 3"},
        {"tsql-3.while-print", DbVMssql, "WHILE @n < 3 PRINT 1\nPRINT 2",
         "WHILE @n < 3\n  PRINT 1\nPRINT 2"},
        // What a statement left open (a CASE without END) ends with the next statement.
        {"tsql-3.unclosed-case", DbVMssql, "SELECT CASE WHEN a = 1 THEN 2\nSELECT 4\nPRINT 5",
         "SELECT\n       CASE\n              WHEN a = 1 THEN 2\nSELECT 4\nPRINT 5"},
        // A TRY ... CATCH body swallows nothing after it.
        {"tsql-3.try-catch-body", DbVMssql,
         "BEGIN\nIF @x = 1\nBEGIN TRY\nSELECT 1\nEND TRY\nBEGIN CATCH\nSELECT 2\nEND CATCH\n"
         "SELECT 3\nEND",
         "BEGIN\n  IF @x = 1\n  BEGIN TRY\n    SELECT 1\n  END TRY\n  BEGIN CATCH\n"
         "    SELECT 2\n  END CATCH\n  SELECT 3\nEND"},
        {"tsql-3.block-bodies", DbVMssql,
         "IF @a = 1 BEGIN PRINT 1 END ELSE BEGIN PRINT 2 END\nPRINT 3",
         "IF @a = 1\nBEGIN\n  PRINT 1\nEND\nELSE\nBEGIN\n  PRINT 2\nEND\nPRINT 3"},
        // A semicolon ends its statement's line, and inside a body the next statement follows
        // without an empty line; a column list keeps its items on the bracket's line; a line
        // inside a block comment keeps its blanks
        // and the empty lines in it; an empty line holds no blanks.
        {"tsql-4.semicolon", DbVMssql, "BEGIN\nINSERT INTO t (a) VALUES (1);\nEND",
         "BEGIN\n  INSERT INTO t\n              (a)\n  VALUES      (1);\nEND"},
        {"tsql-4.block-comment", DbVMssql, "BEGIN\n/* a\n     b\n\n   c */\nSELECT 1\nEND",
         "BEGIN\n  /* a\n     b\n\n   c */\n  SELECT 1\nEND"},
        // A statement after a WITH stands at the WITH's column; T-SQL's MERGE needs no INTO
        // and each of its branches begins a line.
        {"tsql-5.cte-in-block", DbVMssql, "BEGIN\nWITH c AS (SELECT 1 a) SELECT * FROM c\nPRINT 1\nEND",
         "BEGIN\n  WITH c AS\n    (\n      SELECT 1 a\n    )\n  SELECT *\n"
         "  FROM   c\n  PRINT 1\nEND"},
        {"tsql-5.merge-after-cte", DbVMssql,
         "BEGIN\nWITH c AS (SELECT 1 a) MERGE t USING c ON t.a = c.a WHEN MATCHED THEN DELETE "
         "WHEN NOT MATCHED THEN INSERT (a) VALUES (c.a);\nPRINT 1\nEND",
         "BEGIN\n  WITH c AS\n    (\n      SELECT 1 a\n    )\n  MERGE t USING c\n"
         "  ON t.a = c.a\n  WHEN MATCHED THEN\n  DELETE\n  WHEN NOT MATCHED THEN\n  INSERT\n"
         "         (a)\n  VALUES (c.a);\n  PRINT 1\nEND"},
        // A name or literal ends its statement like a word does.
        {"tsql-5.after-bracketed-name", DbVMssql, "SELECT a FROM dbo.[W]]T] PRINT 'x'",
         "SELECT a\nFROM   dbo.[W]]T]\nPRINT 'x'"},
        // The ELSE and END of a CASE in procedural code belong to the CASE; its WHEN and ELSE
        // stand one step in.
        {"tsql-5.case", DbVMssql,
         "BEGIN\nRETURN CASE WHEN @t < 1 THEN 'a' ELSE 'b' END\nEND",
         "BEGIN\n  RETURN\n  CASE\n    WHEN @t < 1 THEN\n      'a'\n    ELSE 'b'\n  END\nEND"},
        // CONCAT( is a function call, not DB2's concatenation word continuing a line.
        {"tsql-6.concat-function", DbVMssql, "SELECT a, CONCAT(b, c) FROM t",
         "SELECT a,\n       CONCAT(b, c)\nFROM   t"},
        // A label begins its line; a connective of a condition breaks before itself only.
        {"tsql-6.label", DbVMssql, "DECLARE @n int = 0\nagain:\nSET @n = @n + 1\nGOTO again",
         "DECLARE @n int = 0\nagain:\nSET @n = @n + 1\nGOTO again"},
        // DECLARE name TABLE / CURSOR is one keyword, but the name keeps its own case.
        {"tsql-6.declare-name-case", DbVMssql,
         "declare @Ids table (id int)\ndeclare cur_A cursor for select 1",
         "DECLARE @Ids TABLE\n  (\n    id int\n  )\nDECLARE cur_A cursor for\nSELECT 1"},
        {"tsql-6.connective", DbVMssql, "IF @a > 0 AND @b < 2 OR @c = 1 PRINT 1",
         "IF @a > 0\n  AND @b < 2\n  OR @c = 1\n  PRINT 1"},
        // A query in brackets after a procedural word stays on that word's line, closed up to
        // its brackets, its clauses under its SELECT and their items in one column.
        {"tsql-7.if-exists", DbVMssql, "IF EXISTS (SELECT 1 FROM t WHERE a = 1) PRINT 1",
         "IF EXISTS (SELECT 1\n           FROM   t\n           WHERE  a = 1)\n  PRINT 1"},
        {"tsql-7.return", DbVMssql,
         "BEGIN\nINSERT INTO t (a) VALUES (1)\nRETURN ( SELECT COUNT(*) FROM t )\nEND",
         "BEGIN\n  INSERT INTO t\n              (a)\n  VALUES      (1)\n"
         "  RETURN (SELECT COUNT(*)\n          FROM   t)\nEND"},
        {"tsql-7.items", DbVMssql, "RETURN (SELECT a, b FROM t ORDER BY a)",
         "RETURN (SELECT   a,\n                 b\n        FROM     t\n        ORDER BY a)"},
        {"tsql-7.set", DbVMssql, "SET @n = (SELECT MAX(a) FROM t)",
         "SET @n = (SELECT MAX(a)\n          FROM   t)"},
        {"tsql-7.body-statements", DbVMssql,
         "BEGIN\nDELETE FROM t WHERE a = 1;\nINSERT INTO t (a, b) VALUES (1, 2);\n\nPRINT 1;\nEND",
         "BEGIN\n  DELETE FROM t\n  WHERE  a = 1;\n  INSERT INTO t\n              (a,\n"
         "               b)\n  VALUES      (1,\n               2);\n  PRINT 1;\nEND"},
        // A word where a name stands takes name case unless the dialect reserves it; SET
        // options are keywords.
        {"tsql-8.name-column", DbVMssql,
         "begin\nset nocount on;\nselect Name, Region from dbo.Customers where CustomerId = @Id;\nend",
         "BEGIN\n  SET NOCOUNT ON;\n  SELECT Name,\n         Region\n  FROM   dbo.Customers\n"
         "  WHERE  CustomerId = @Id;\nEND"},
        {"tsql-8.name-places", DbVMssql,
         "select c.Name, x AS Name from t c where Name = 1 group by Name order by Name",
         "SELECT   c.Name,\n         x AS Name\nFROM     t c\nWHERE    Name = 1\nGROUP BY Name\n"
         "ORDER BY Name"},
        {"tsql-8.set-options", DbVMssql,
         "set xact_abort on set ansi_nulls off set quoted_identifier on set identity_insert t on "
         "set rowcount 10 set transaction isolation level read committed",
         "SET XACT_ABORT ON\nSET ANSI_NULLS OFF\nSET QUOTED_IDENTIFIER ON\nSET IDENTITY_INSERT t ON\n"
         "SET ROWCOUNT 10\nSET TRANSACTION ISOLATION LEVEL READ COMMITTED"},
        // The later items of a DECLARE stand under its first one, their types in one column.
        {"tsql-8.declare-list", DbVMssql, "DECLARE @rows int = 1, @msg nvarchar(200);",
         "DECLARE @rows int = 1,\n        @msg  nvarchar(200);"},
        {"tsql-4.empty-line", DbVOracle, "BEGIN\nUPDATE t SET a = 1;\nEND;",
         "BEGIN\n  UPDATE t\n  SET    a = 1;\nEND;"},
    });
}

// GO stands alone on its line with its count and a comment of its line, at column 0, in every
// mode; whatever the batch before it left open (a CASE without END, a BEGIN) ends there.
TEST(TesselLayout, BatchSeparatorStandsAloneOnItsLine) {
    const auto compact = [](TTessel& t) { t.compactSQL = true; };
    RunCases({
        {"go-1.count", DbVMssql, "SELECT 1\nGO 5\nSELECT 2\n", "SELECT 1\nGO 5\nSELECT 2"},
        {"go-1.comment", DbVMssql, "SELECT 1\nGO -- end\nSELECT 2\n",
         "SELECT 1\nGO -- end\nSELECT 2"},
        {"go-1.count-comment", DbVMssql, "SELECT 1\ngo 2 -- twice\nSELECT 2",
         "SELECT 1\nGO 2 -- twice\nSELECT 2"},
        {"go-2.unclosed-case", DbVMssql,
         "SELECT CASE WHEN a = 1 THEN 2\nGO\nSELECT 4\nPRINT 5",
         "SELECT\n       CASE\n              WHEN a = 1 THEN 2\nGO\nSELECT 4\nPRINT 5"},
        {"go-2.unclosed-begin", DbVMssql, "BEGIN\nSELECT 5\nGO\nSELECT 6",
         "BEGIN\n  SELECT 5\nGO\nSELECT 6"},
        {"go-3.compact", DbVMssql, "SELECT a FROM t\nGO\nSELECT b FROM u\nGO 2\n",
         "SELECT a FROM  t\nGO\nSELECT b FROM  u\nGO 2", compact},
    });
}

TEST(TesselLayout, LongStatementsGrowTheLineTable) {
    std::string input = "SELECT a0";
    std::string expected = "SELECT a0";
    for (int k = 1; k < 300; ++k) {
        input += ", a" + std::to_string(k);
        expected += ",\n       a" + std::to_string(k);
    }
    input += " FROM t";
    expected += "\nFROM   t";
    auto t = Analyse(input);
    const std::string output = t->getFormattedSQL();
    EXPECT_EQ(WithLf(output), expected);
    EXPECT_EQ(t->outputLineCount, 301);
    EXPECT_GE(t->lineIndent.size(), 1200u);
    EXPECT_TRUE(KeepsEveryToken(input, output, DbVMssql));
}

}  // namespace
