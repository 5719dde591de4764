// Statements whose words printers used to drop, move or change, per dialect: each printed
// statement holds every token of its part of the script (the tests' own token comparison, literals
// and comments byte for byte), no printer falls back to the statement's own text, and printing
// the printed script again gives the same text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/printers/printedsql.h"
#include "tools/tokcompare.h"

namespace zant::testing {
namespace {

// Tables of SQL snippets, one row per script, are printed and checked by a shared loop that stops
// at no failure, so one run reports each bad row. A row's script goes through printedScript, which
// hands each statement with its printed text to a callback for the token comparison and returns
// the whole printed script, which is then printed a second time. The formatter options live in the
// global gFmtOpt, so a row resets them to the defaults before applying its own change, and both
// prints run under the same settings. Two tests bypass the shared loop: one whose literals are
// themselves laid out, and one whose nesting is so deep that a fallback is acceptable.
struct KeepCase {
    const char* id;
    TDbVendor vendor;
    const char* sql;
    void (*options)() = nullptr;
};

// Picks the tokenizer rules that match the parser's vendor; quoting and comment syntax differ
// between dialects, so a wrong pairing could split the same text differently. Any vendor without a
// case is read as SQL Server, so a row for a new vendor needs its own case here first.
tokcompare::Dialect dialectOf(TDbVendor vendor) {
    switch (vendor) {
        case DbVOracle: return tokcompare::Dialect::Oracle;
        case DbVMysql: return tokcompare::Dialect::Mysql;
        case DbVDB2: return tokcompare::Dialect::Db2;
        case DbVAccess: return tokcompare::Dialect::Access;
        default: return tokcompare::Dialect::Mssql;
    }
}

// Has the plain function signature that KeepCase::options expects, so rows can name it directly.
// It writes to the global options and therefore has to run after InitDefaultConfig, which would
// otherwise overwrite it.
void useTabs() {
    gFmtOpt->UseTab = true;
    gFmtOpt->TabSize = 4;
}

// Prints each script twice under one set of options. The first pass is compared statement by
// statement against the input; the second is compared only as a whole, byte for byte, with the
// first. EXPECT is used rather than ASSERT so that a failing row does not hide the rows after it.
void expectEveryWordKept(const std::initializer_list<KeepCase>& cases) {
    for (const KeepCase& c : cases) {
        SCOPED_TRACE(c.id);
        FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        // Applied on top of the defaults: a row states only what it changes, and nothing set by an
        // earlier row leaks into it.
        if (c.options != nullptr) c.options();
        std::vector<SwapSeen> fallbacks;
        // Counted in the callback because the comparisons happen only there. A script that yielded
        // no statement would otherwise pass without a single token having been checked.
        int statements = 0;
        const std::string once = printedScript(
            c.sql, c.vendor, fallbacks, [&](TCustomSqlStatement* s, const std::string& text) {
                ++statements;
                EXPECT_TRUE(s->Parsed) << s->ClassName() << " does not parse";
                // The statement's own share of the script is the reference, so in a row with
                // several statements a word printed by the wrong neighbour fails too: it is extra
                // in one text and missing from the other.
                const std::string input = inputPart(s);
                const tokcompare::Result same =
                    tokcompare::compare(input, text, dialectOf(c.vendor));
                EXPECT_TRUE(same.equal) << s->ClassName() << ": " << same.report << "\n"
                                        << input << "\n--- printed ---\n"
                                        << text;
            });
        EXPECT_GT(statements, 0);
        // A fallback returns the statement's own text, which holds every token and so passes the
        // comparison above. It has to be looked for separately; only swaps that listedSwap knows
        // are tolerated.
        for (const SwapSeen& f : fallbacks)
            if (listedSwap(f) == nullptr) ADD_FAILURE() << "answered as written: " << f;
        // Filled by the second pass but not examined; that pass is judged by its text alone.
        std::vector<SwapSeen> again;
        EXPECT_EQ(printedScript(once, c.vendor, again), once);
    }
}

// The rows vary what a branch may carry besides its action: a WHERE on the update followed by
// DELETE WHERE, an AND condition, BY SOURCE, and a closing ELSE IGNORE. The ON condition is
// parenthesized only in the Oracle row, so parentheses may be neither added nor removed.
TEST(PrintersKeepEveryWord, MergeBranches) {
    expectEveryWordKept({
        {"oracle", DbVOracle,
         "MERGE INTO t USING s ON (t.id = s.id)\n"
         "WHEN MATCHED THEN UPDATE SET a = 1 WHERE s.b > 0 DELETE WHERE s.c = 0\n"
         "WHEN NOT MATCHED THEN INSERT (id) VALUES (s.id);"},
        {"db2", DbVDB2,
         "MERGE INTO t USING s ON t.id=s.id WHEN MATCHED THEN UPDATE SET a=1 "
         "WHEN NOT MATCHED THEN INSERT (id) VALUES (s.id);"},
        {"db2 delete, else ignore", DbVDB2,
         "MERGE INTO t USING s ON t.id = s.id\n"
         " WHEN MATCHED AND s.a > 1 THEN DELETE\n"
         " WHEN NOT MATCHED THEN INSERT (id) VALUES (s.id)\n"
         " ELSE IGNORE;"},
        {"mssql", DbVMssql,
         "MERGE INTO t USING s ON t.id = s.id WHEN MATCHED THEN UPDATE SET a = 1 "
         "WHEN NOT MATCHED BY SOURCE THEN DELETE;"},
    });
}

// These calls carry words that are not comma-separated arguments, such as AS, USING or a trailing
// OVER. A printer that rebuilt a call from its name and argument list alone would lose them.
TEST(PrintersKeepEveryWord, FunctionForms) {
    expectEveryWordKept({
        {"next value over", DbVMssql, "SELECT @v = NEXT VALUE FOR dbo.s OVER (ORDER BY c)"},
        {"parse using", DbVMssql, "SELECT PARSE('x' AS datetime2 USING 'en-US')"},
        {"try_parse using", DbVMssql,
         "SELECT TRY_PARSE('1' AS int USING 'de-DE') AS n FROM t"},
    });
}

// Some rows hold several statements and others several actions in one statement, such as two ALTER
// COLUMN parts with no comma between them. Both shapes matter: the first checks where one
// statement ends, the second that the printer goes on after the first action.
TEST(PrintersKeepEveryWord, AlterTableActions) {
    expectEveryWordKept({
        {"oracle disable constraint", DbVOracle, "ALTER TABLE d DISABLE CONSTRAINT c;"},
        {"oracle add and modify", DbVOracle,
         "ALTER TABLE d ADD (x NUMBER DEFAULT 0 NOT NULL);\n"
         "ALTER TABLE d MODIFY (x NUMBER(10));"},
        {"mysql change column first", DbVMysql, "alter table t change column a b int first;"},
        {"mysql add after", DbVMysql, "alter table t add column c int not null after b;"},
        {"mssql computed column", DbVMssql, "ALTER TABLE t ADD c AS CHECKSUM(n)"},
        {"mssql default for with values", DbVMssql,
         "ALTER TABLE t ADD CONSTRAINT df DEFAULT(0) FOR v WITH VALUES"},
        {"db2 column changes", DbVDB2,
         "ALTER TABLE emp ADD COLUMN bonus DECIMAL(9,2) DEFAULT 0;\n"
         "ALTER TABLE emp ALTER COLUMN name SET DATA TYPE VARCHAR(100);\n"
         "ALTER TABLE emp ALTER COLUMN salary SET DEFAULT 0 ALTER COLUMN name SET NOT NULL;\n"
         "ALTER TABLE emp ALTER COLUMN id SET GENERATED ALWAYS AS IDENTITY (START WITH 1);\n"
         "ALTER TABLE emp RENAME COLUMN a TO b;\nALTER TABLE emp DROP COLUMN bonus;"},
        {"db2 constraints", DbVDB2,
         "ALTER TABLE emp ADD CONSTRAINT fk_dept FOREIGN KEY (dept) REFERENCES dept (id) "
         "ON DELETE CASCADE;\n"
         "ALTER TABLE emp ADD CHECK (salary > 0) ADD UNIQUE (name);\n"
         "ALTER TABLE emp ALTER FOREIGN KEY fk_dept NOT ENFORCED;\n"
         "ALTER TABLE emp DROP CONSTRAINT fk_dept;"},
        {"db2 table attributes", DbVDB2,
         "ALTER TABLE emp VOLATILE CARDINALITY;\nALTER TABLE emp APPEND ON;\n"
         "ALTER TABLE emp ACTIVATE NOT LOGGED INITIALLY;\n"
         "ALTER TABLE emp DATA CAPTURE CHANGES;\nALTER TABLE emp PCTFREE 10 LOCKSIZE ROW;"},
        {"mssql several", DbVMssql,
         "ALTER TABLE t ADD a int NULL, b AS (a * 2), CONSTRAINT ck CHECK (a > 0)"},
        {"access add columns", DbVAccess,
         "ALTER TABLE Carriers ADD Fax TEXT(24) NOT NULL, [Lapsed On] DATETIME;"},
    });
}

// Mostly clauses that follow the main body of a statement, where a printer that stops after the
// column list or the key columns would drop them. The two CREATE statements of the compression row
// have no semicolon between them, so the split rests on the parser.
TEST(PrintersKeepEveryWord, DdlAndInsertClauses) {
    expectEveryWordKept({
        {"primary xml index", DbVMssql, "CREATE PRIMARY XML INDEX ix ON t (x)"},
        {"data compression", DbVMssql,
         "CREATE TABLE t (a int NOT NULL) WITH (DATA_COMPRESSION = PAGE)\n"
         "CREATE INDEX i ON t (a) WITH (DATA_COMPRESSION = ROW)"},
        {"organization index", DbVOracle,
         "CREATE TABLE t (id NUMBER PRIMARY KEY, v VARCHAR2(10)) ORGANIZATION INDEX;"},
        {"tablespace pctfree", DbVOracle,
         "CREATE TABLE t (a NUMBER) TABLESPACE users PCTFREE 10;"},
        {"local nologging", DbVOracle, "CREATE INDEX i ON t (a) LOCAL NOLOGGING;"},
        {"insert all", DbVOracle,
         "INSERT ALL INTO t (a) VALUES (1) INTO u (b) VALUES (2) SELECT * FROM dual;"},
        {"db2 include reverse scans", DbVDB2,
         "CREATE UNIQUE INDEX i ON t (a) INCLUDE (b) ALLOW REVERSE SCANS;"},
        {"mysql partitions", DbVMysql,
         "CREATE TABLE t (a INT) PARTITION BY RANGE (a) (PARTITION p0 VALUES LESS THAN (10), "
         "PARTITION p1 VALUES LESS THAN MAXVALUE);"},
        {"db2 values without parentheses", DbVDB2,
         "INSERT INTO ops.run_marks VALUES CURRENT TIMESTAMP;\n"
         "INSERT INTO t VALUES 1, 2;"},
        {"db2 partitioning key and data capture", DbVDB2,
         "CREATE TABLE s.f (id BIGINT, region CHAR(2), period CHAR(6))\n"
         "  PARTITIONING KEY (id) USING HASHING\n  ORGANIZE BY DIMENSIONS (region, period)\n"
         "  DATA CAPTURE CHANGES;"},
        {"index without a column list", DbVMssql,
         "CREATE JOIN INDEX ji FOR dbo.o o INNER JOIN dbo.c c ON o.cid = c.cid"},
        {"mysql primary key after the last column", DbVMysql,
         "CREATE TABLE staff (staff_num INT NOT NULL, name VARCHAR(20),\n"
         "  PRIMARY KEY (staff_num)) ENGINE=InnoDB;"},
    });
}

// The literals contain line breaks with blanks before or after them, which is what layout code
// likes to trim or re-indent. With useTabs, eight blanks at the start of a literal's second line
// are the width of two tabs, so a conversion applied to the finished text would alter the value.
// The CRLF rows do the same for line endings inside literals and a comment.
TEST(PrintersKeepEveryWord, LiteralsStayAsWritten) {
    expectEveryWordKept({
        {"if, trailing blanks", DbVMssql, "IF @a = 1\n  SELECT 'abc   \ndef'\nELSE\n  PRINT 'x'"},
        {"procedure, trailing blanks", DbVMssql,
         "CREATE PROCEDURE p AS\nBEGIN\n  SELECT 'abc   \ndef  '\nEND"},
        {"procedure, crlf", DbVMssql,
         "CREATE PROCEDURE p AS\r\nBEGIN\r\n  SELECT 'abc   \r\n    def'\r\nEND"},
        {"select, tabs", DbVMssql, "SELECT 'a\n        b' AS c\nFROM t", useTabs},
        {"procedure, tabs", DbVMssql,
         "CREATE PROCEDURE p AS\nBEGIN\n  IF @a = 1\n    SELECT 'a\n        b'\nEND", useTabs},
        {"plsql, tabs", DbVOracle,
         "BEGIN\n  x := 'a\n        b';\n  IF x IS NULL THEN\n    y := 'c\n    d';\n  END IF;\n"
         "END;",
         useTabs},
        {"select, crlf and tabs", DbVMssql,
         "SELECT 'a  \r\n        b' AS c, /* x\r\n      y */ d\r\nFROM t\r\nWHERE e = 'f\r\n  g'",
         useTabs},
        {"plsql, crlf and tabs", DbVOracle,
         "BEGIN\r\n  x := 'a\r\n        b';\r\n  IF x IS NULL THEN\r\n    y := 'c  \r\n    d';\r\n"
         "  END IF;\r\nEND;",
         useTabs},
        {"mysql routine, crlf and tabs", DbVMysql,
         "CREATE PROCEDURE p()\r\nBEGIN\r\n  IF a = 1 THEN\r\n    SELECT 'a  \r\n        b';\r\n"
         "  END IF;\r\nEND",
         useTabs},
        {"db2 procedure, crlf and tabs", DbVDB2,
         "CREATE PROCEDURE p()\r\nBEGIN\r\n  IF a = 1 THEN\r\n    SET x = 'a  \r\n        b';\r\n"
         "  END IF;\r\nEND",
         useTabs},
        {"exec of a string", DbVMssql,
         "EXEC('select a from t where b = ''x''')\nEXECUTE ('update t set a = 1')\n"
         "EXEC ('exec (''select 1 as one'')')"},
    });
}

/// The text of a literal's content: the quotes taken off, doubled quotes single.
std::string unquoted(const std::string& literal) {
    // The loop starts after the opening quote and stops before the closing one, so '' gives an
    // empty result. For 'p(''y'')' it copies p( and then one quote for each pair, giving p('y').
    // The literal must begin with the quote itself, since just one leading character is dropped.
    std::string out;
    for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
        out += literal[i];
        if (literal[i] == '\'' && literal[i + 1] == '\'') ++i;
    }
    return out;
}

// EXECUTE IMMEDIATE lays out the statement its literal holds: the literal holds the same tokens,
// and a second print lays it out alike (it used to add a line before the closing quote each time).
TEST(PrintersKeepEveryWord, ExecuteImmediateLaysOutItsStatementOnce) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    // One literal holds a single statement, the other a block with a line break and doubled
    // quotes, so the layout has to undo and redo the quoting.
    const std::string script =
        "BEGIN\n  EXECUTE IMMEDIATE 'create table x (a int)';\n"
        "  EXECUTE IMMEDIATE 'begin\n  p(''y'');\nend;';\nEND;";
    std::vector<SwapSeen> fallbacks;
    const std::string once = printedScript(script, DbVOracle, fallbacks);
    for (const SwapSeen& f : fallbacks)
            if (listedSwap(f) == nullptr) ADD_FAILURE() << "answered as written: " << f;
    const auto in = tokcompare::tokenize(script, tokcompare::Dialect::Oracle);
    const auto out = tokcompare::tokenize(once, tokcompare::Dialect::Oracle);
    // ASSERT, because the loop below reads out at the indexes of in; with fewer printed tokens it
    // would run past the end.
    ASSERT_EQ(in.size(), out.size()) << once;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i].kind != tokcompare::Kind::String) continue;
        // The layout changes white space inside the literal, so the two literals cannot be
        // compared as they stand. Unquoted, their contents are tokenized as SQL of their own and
        // white space between words no longer counts.
        const tokcompare::Result same = tokcompare::compare(
            unquoted(in[i].text), unquoted(out[i].text), tokcompare::Dialect::Oracle);
        EXPECT_TRUE(same.equal) << same.report << "\n" << once;
    }
    std::vector<SwapSeen> again;
    EXPECT_EQ(printedScript(once, DbVOracle, again), once);
}

// A comment between two statements can be claimed by both or by neither. Comparing each text with
// its own part of the script shows either mistake, as an extra or a missing token. In the first
// row the leading comment also sets @ as the terminator, so losing it would change how the printed
// script is read.
TEST(PrintersKeepEveryWord, CommentsAtStatementBoundariesOnce) {
    expectEveryWordKept({
        {"db2 script options", DbVDB2,
         "--#SET TERMINATOR @\n-- the load\nSELECT 1 FROM sysibm.sysdummy1@\n"
         "VALUES 1@ -- after\n"},
        {"mssql trailing comment", DbVMssql,
         "SELECT a FROM t -- first\nGRANT SELECT ON t TO u -- second\n"
         "/* before */\nUPDATE t SET a = 1 -- third\n"},
        {"oracle", DbVOracle,
         "-- head\nSELECT a FROM t; -- one\n/* two */\nDELETE FROM t; -- three\n"},
        {"plsql forward type declaration", DbVOracle,
         "-- the types of the schema\n-- and their bodies\nCREATE OR REPLACE TYPE address_t;\n/\n"},
        {"plsql statement ending a handler", DbVOracle,
         "CREATE PROCEDURE p IS\nBEGIN\n  COMMIT;\nEXCEPTION\n  WHEN OTHERS THEN\n"
         "    ROLLBACK;   -- keep going\nEND p;\n/\n"},
        {"mysql version comment after the terminator", DbVMysql,
         "CREATE TABLE t (\n  a INT NOT NULL,\n  PRIMARY KEY (a)\n) ENGINE=InnoDB;\n"
         "/*!40101 SET character_set_client = @saved_cs_client */;\n"},
    });
}

// A printer that writes its clauses in a fixed order would keep all of these words and still fail,
// because they would come out in another sequence than the script has.
TEST(PrintersKeepEveryWord, ClausesInTheirWrittenOrder) {
    expectEveryWordKept({
        {"access having before group by", DbVAccess,
         "SELECT Country, Count(*) AS N FROM Patrons HAVING Count(*) > 1 GROUP BY Country;"},
        {"mysql tables deleted from", DbVMysql,
         "DELETE s, l FROM sessions s, logins l WHERE s.id = l.session_id;\n"
         "DELETE a.s, b.l FROM sessions s, logins l;"},
        {"plsql function options", DbVOracle,
         "CREATE OR REPLACE FUNCTION f(p VARCHAR2) RETURN t_tab\n"
         "  RESULT_CACHE RELIES_ON (customers) AUTHID CURRENT_USER PIPELINED IS\n"
         "BEGIN\n  RETURN;\nEND;\n/\n"},
    });
}

// A FROM entry whose closing words a walk of its node does not reach: TABLE ( ... ).
TEST(PrintersKeepEveryWord, TableCollectionInFrom) {
    // What follows the closing parenthesis differs from row to row: WHERE, an alias, JOIN, then
    // ORDER BY. The first row ends in three parentheses, those of g, f and TABLE, so dropping just
    // the outermost one shows.
    expectEveryWordKept({
        {"last entry", DbVOracle, "SELECT * FROM TABLE(p.f(1, g(2))) WHERE x > 0;"},
        {"with alias", DbVOracle, "SELECT * FROM TABLE(f(1)) t, u WHERE x > 0;"},
        {"before a join", DbVOracle,
         "SELECT * FROM TABLE(f(1)) JOIN u ON u.a = 1 ORDER BY 1;"},
        {"in a join", DbVOracle, "SELECT * FROM u CROSS JOIN TABLE(f(1)) ORDER BY 1;"},
    });
}

}  // namespace
}  // namespace zant::testing

namespace zant::testing {
namespace {

// Returns an empty string for a count of zero or less.
std::string repeated(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

// Nesting as deep as the grammars read: each statement prints every token, or, where the stack
// cannot hold its printers (the sanitizers' frames are large), answers its own text; it never
// runs out of stack.
TEST(PrintersKeepEveryWord, NestingAtTheGrammarsLimit) {
    // Owns its SQL as a std::string because the text is assembled at run time; the bare pointer of
    // KeepCase would be left pointing into a destroyed temporary.
    struct Deep {
        const char* id;
        TDbVendor vendor;
        std::string sql;
    };
    // Opening and closing parts must be repeated equally often. With a count of 2 the FROM row
    // would read (SELECT a FROM (SELECT a FROM t) x) x. Raising a count beyond what the grammar
    // accepts makes the Parsed expectation fail, not the printing.
    const Deep cases[] = {
        {"function calls", DbVMssql,
         "SELECT " + repeated("f(", 519) + "1" + repeated(")", 519) + " AS x FROM t"},
        {"queries in FROM", DbVMssql,
         "SELECT a FROM " + repeated("(SELECT a FROM ", 148) + "t" + repeated(") x", 148)},
        {"case expressions", DbVMssql,
         "SELECT " + repeated("CASE WHEN a = 1 THEN ", 208) + "1" + repeated(" END", 208) +
             " FROM t"},
        {"case expressions else", DbVOracle,
         "SELECT " + repeated("CASE b WHEN 1 THEN 'x' ELSE ", 208) + "2" + repeated(" END", 208) +
             " k FROM t;"},
        {"queries in IN", DbVMssql,
         "SELECT a FROM t WHERE " + repeated("a IN (SELECT a FROM t WHERE ", 99) + "1 = 1" +
             repeated(")", 99)},
        {"queries in a select list", DbVMssql,
         "SELECT " + repeated("(SELECT COUNT(*) + ", 173) + "1" + repeated(" FROM t)", 173) +
             " AS x FROM t"},
        {"plsql loops", DbVOracle,
         "BEGIN\n" + repeated("LOOP\n", 1042) + "NULL;\n" + repeated("END LOOP;\n", 1042) +
             "END;\n"},
    };
    for (const Deep& c : cases) {
        SCOPED_TRACE(c.id);
        FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        // Collected because printedScript asks for it, but not checked: at this depth answering
        // with the statement's own text is allowed.
        std::vector<SwapSeen> fallbacks;
        const std::string once = printedScript(
            c.sql, c.vendor, fallbacks, [&](TCustomSqlStatement* s, const std::string& text) {
                EXPECT_TRUE(s->Parsed) << s->ClassName() << " does not parse";
                // Holds for both outcomes, since a statement answered with its own text has all
                // its tokens as well.
                const tokcompare::Result same =
                    tokcompare::compare(inputPart(s), text, dialectOf(c.vendor));
                EXPECT_TRUE(same.equal) << same.report;
            });
        std::vector<SwapSeen> again;
        // The printed text is just as deeply nested, so the second pass also tests that layout
        // added in the first does not keep the script from being read and printed again.
        EXPECT_EQ(printedScript(once, c.vendor, again), once);
    }
}

}  // namespace
}  // namespace zant::testing
