// Splitting MySQL scripts into statements: DELIMITER lines, routines whose bodies hold ";",
// delimiters inside strings and comments, and the statement class each start gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mysql/mysqlstatements.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"

using namespace zant;

namespace {

/// "Class:type:text" of each statement, the text being its own tokens joined and trimmed.
std::vector<std::string> describe(TCustomQuorinParser& p) {
    std::vector<std::string> out;
    TKxStatementList& list = p.GetSqlStatements();
    for (int i = 0; i < list.Count(); ++i) {
        TCustomSqlStatement* s = list.GetStatement(i);
        // Joined from the raw tokens and not taken from GetAsText, so blanks and comments inside a
        // statement appear as written and the result shows exactly where the script was cut.
        WideString text;
        for (int j = 0; j < s->SourceTokenList->Count(); ++j)
            text += s->SourceTokenList->GetItem(j)->AsText;
        std::string t;
        for (char c : ToUtf8(text))
            if (c != '\r') t += c;  // the script's lines are joined with CR LF
        // Only the end is trimmed. A blank or line break that landed at the front of a statement
        // would still show and fail the comparison.
        while (!t.empty() && (t.back() == ' ' || t.back() == '\n' || t.back() == '\r'))
            t.pop_back();
        // A plain query reads "TSelectSqlStatement:sstSelect:SELECT 3;", so class, type and
        // boundaries are checked by one string.
        out.push_back(std::string(s->ClassName()) + ":" +
                      std::string(EnumName(s->SqlStatementType)) + ":" + t);
    }
    return out;
}

// Divides a script with a MySQL parser of its own and builds no trees; a test that wants them
// calls Parse on the parser afterwards.
struct Split {
    TQuorinParser parser{DbVMysql};
    int result = 0;
    explicit Split(const char* sql) {
        parser.SqlText.SetText(FromUtf8(sql));
        // Kept so that a test can check it; 0 is what a good split gives.
        result = parser.GetRawSqlStatements();
    }
};

TEST(MySQLSplitter, StatementBoundaries) {
    // The expected list is complete and in script order, so a statement too many fails as well as
    // one missing.
    struct Case {
        const char* id;
        const char* sql;
        std::vector<std::string> expected;
    };
    // A DELIMITER line is a statement of its own, and a delimiter that ends a statement stays in
    // its text, as in "END$$" or "SELECT f() //". Without a DELIMITER line the END words decide.
    // In "BEGIN BEGIN SELECT 1; END; SELECT CASE WHEN a THEN 1 END; END; SELECT 2;" the first END
    // closes the inner block, the second the CASE and the third the body, so only SELECT 2 stands
    // apart.
    const Case cases[] = {
        {"split-1.dollar-delimiter",
         "DELIMITER $$\nCREATE PROCEDURE p()\nBEGIN\n  SELECT 1;\n  SELECT 2;\nEND$$\n"
         "DELIMITER ;\nSELECT 3;",
         {"TUnknownSqlStatement:sstMySQLDelimiter:DELIMITER $$",
          "TMySQLCreateProcedure:sstMySQLCreateProcedure:CREATE PROCEDURE p()\nBEGIN\n  SELECT "
          "1;\n  SELECT 2;\nEND$$",
          "TUnknownSqlStatement:sstMySQLDelimiter:DELIMITER ;",
          "TSelectSqlStatement:sstSelect:SELECT 3;"}},
        {"split-1.slash-delimiter",
         "DELIMITER //\nCREATE FUNCTION f() RETURNS INT\nBEGIN\n  RETURN 1;\nEND //\n"
         "SELECT f() //\nDELIMITER ;",
         {"TUnknownSqlStatement:sstMySQLDelimiter:DELIMITER //",
          "TMySQLCreateFunction:sstMySQLCreateFunction:CREATE FUNCTION f() RETURNS "
          "INT\nBEGIN\n  RETURN 1;\nEND //",
          "TSelectSqlStatement:sstSelect:SELECT f() //",
          "TUnknownSqlStatement:sstMySQLDelimiter:DELIMITER ;"}},
        {"split-1.delimiter-in-string-and-comment",
         "DELIMITER $$\nCREATE TRIGGER t BEFORE INSERT ON x FOR EACH ROW\nBEGIN\n"
         "  SET NEW.a = '$$'; /* $$ */ -- $$\nEND$$\nDELIMITER ;",
         {"TUnknownSqlStatement:sstMySQLDelimiter:DELIMITER $$",
          "TMySQLCreateTrigger:sstMySQLCreateTrigger:CREATE TRIGGER t BEFORE INSERT ON x FOR "
          "EACH ROW\nBEGIN\n  SET NEW.a = '$$'; /* $$ */ -- $$\nEND$$",
          "TUnknownSqlStatement:sstMySQLDelimiter:DELIMITER ;"}},
        {"split-1.body-without-delimiter",
         "CREATE PROCEDURE p() BEGIN SELECT 1; IF a THEN SELECT 2; END IF; END; SELECT 3;",
         {"TMySQLCreateProcedure:sstMySQLCreateProcedure:CREATE PROCEDURE p() BEGIN SELECT 1; "
          "IF a THEN SELECT 2; END IF; END;",
          "TSelectSqlStatement:sstSelect:SELECT 3;"}},
        {"split-1.nested-block-without-delimiter",
         "CREATE PROCEDURE p() BEGIN BEGIN SELECT 1; END; SELECT CASE WHEN a THEN 1 END; "
         "END; SELECT 2;",
         {"TMySQLCreateProcedure:sstMySQLCreateProcedure:CREATE PROCEDURE p() BEGIN BEGIN "
          "SELECT 1; END; SELECT CASE WHEN a THEN 1 END; END;",
          "TSelectSqlStatement:sstSelect:SELECT 2;"}},
        {"split-1.routine-without-body", "CREATE FUNCTION f() RETURNS INT RETURN 1; SELECT 1;",
         {"TMySQLCreateFunction:sstMySQLCreateFunction:CREATE FUNCTION f() RETURNS INT RETURN "
          "1;",
          "TSelectSqlStatement:sstSelect:SELECT 1;"}},
        {"split-1.double-semicolon-delimiter",
         "DELIMITER ;;\nCREATE DEFINER=`root`@`localhost` PROCEDURE p()\nBEGIN\n  SELECT 1;\n"
         "END ;;\nDELIMITER ;",
         {"TUnknownSqlStatement:sstMySQLDelimiter:DELIMITER ;;",
          "TMySQLCreateProcedure:sstMySQLCreateProcedure:CREATE DEFINER=`root`@`localhost` "
          "PROCEDURE p()\nBEGIN\n  SELECT 1;\nEND ;;",
          "TUnknownSqlStatement:sstMySQLDelimiter:DELIMITER ;"}},
        {"split-1.unknown-starts",
         "LOCK TABLES t WRITE;\nUNLOCK TABLES;\nSTART TRANSACTION;",
         {"TUnknownSqlStatement:sstUnknown:LOCK TABLES t WRITE;",
          "TUnknownSqlStatement:sstUnknown:UNLOCK TABLES;",
          "TUnknownSqlStatement:sstUnknown:START TRANSACTION;"}},
        {"split-1.insert-select-and-upsert",
         "INSERT INTO t SELECT * FROM u; INSERT INTO t VALUES (1) ON DUPLICATE KEY UPDATE a = 1;",
         {"TInsertSqlStatement:sstInsert:INSERT INTO t SELECT * FROM u;",
          "TInsertSqlStatement:sstInsert:INSERT INTO t VALUES (1) ON DUPLICATE KEY UPDATE a = "
          "1;"}},
        {"split-1.set-and-ddl",
         "SET @a := 1; DROP TABLE IF EXISTS t; CREATE TABLE t (a INT) ENGINE=InnoDB;",
         {"TMySQLSet:sstMySQLSet:SET @a := 1;",
          "TDropTableSqlStatement:sstDropTable:DROP TABLE IF EXISTS t;",
          "TCreateTableSqlStatement:sstCreateTable:CREATE TABLE t (a INT) ENGINE=InnoDB;"}},
        // A DELIMITER line after a ";" is the client's command even inside a BEGIN without its
        // END; one that is no line of its own, or has no argument, stays in the body.
        {"split-1.delimiter-line-ends-open-body",
         "CREATE PROCEDURE p()\nBEGIN\n  SELECT 1;\nDELIMITER $$\nSELECT 2$$\nDELIMITER ;",
         {"TMySQLCreateProcedure:sstMySQLCreateProcedure:CREATE PROCEDURE p()\nBEGIN\n  SELECT "
          "1;",
          "TUnknownSqlStatement:sstMySQLDelimiter:DELIMITER $$",
          "TSelectSqlStatement:sstSelect:SELECT 2$$",
          "TUnknownSqlStatement:sstMySQLDelimiter:DELIMITER ;"}},
        {"split-1.delimiter-word-in-body",
         "CREATE PROCEDURE p()\nBEGIN\n  SELECT 1; SELECT delimiter\nFROM t;\ndelimiter\nEND;",
         {"TMySQLCreateProcedure:sstMySQLCreateProcedure:CREATE PROCEDURE p()\nBEGIN\n  SELECT "
          "1; SELECT delimiter\nFROM t;\ndelimiter\nEND;"}},
        {"split-1.routine-runs-to-the-end", "DELIMITER $$\nCREATE PROCEDURE p() BEGIN SELECT 1; END",
         {"TUnknownSqlStatement:sstMySQLDelimiter:DELIMITER $$",
          "TMySQLCreateProcedure:sstMySQLCreateProcedure:CREATE PROCEDURE p() BEGIN SELECT 1; "
          "END"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new parser for each script, so a delimiter left in force by one case cannot reach the
        // next.
        Split s(c.sql);
        EXPECT_EQ(s.result, 0);
        EXPECT_EQ(describe(s.parser), c.expected);
    }
}

TEST(MySQLSplitter, DelimiterTokensGetTheDelimiterCode) {
    // Gives three statements: the DELIMITER line, the procedure and the second DELIMITER line. The
    // indexes below rely on that order.
    Split s("DELIMITER $$\nCREATE PROCEDURE p() BEGIN SELECT 1; END$$\nDELIMITER ;\n");
    TKxStatementList& list = s.parser.GetSqlStatements();
    // Must hold before statements 1 and 2 are fetched, so a wrong count ends the test here.
    ASSERT_EQ(list.Count(), 3);
    // The procedure also holds the semicolon behind SELECT 1, which must not be taken for its
    // terminator.
    const TSourceToken* terminator = list.GetStatement(1)->TerminatorToken;
    ASSERT_NE(terminator, nullptr);
    EXPECT_EQ(ToUtf8(terminator->AsText), "$$");
    // The number is the token code that marks a delimiter; the tests below look for the same one.
    EXPECT_EQ(terminator->TokenCode, 532);
    // The ";" of DELIMITER ; is the line's argument, not a statement's end.
    const TSourceTokenList* last = list.GetStatement(2)->SourceTokenList.get();
    // The checks in the loop run only when a ";" turns up. Without this flag the test would also
    // pass if the token were missing from the statement.
    bool sawArgument = false;
    for (int i = 0; i < last->Count(); ++i)
        if (last->GetItem(i)->AsText == u";") {
            sawArgument = true;
            EXPECT_EQ(last->GetItem(i)->TokenCode, 532);
            // The text alone does not tell the two uses apart. The argument carries the delimiter
            // code and must not have the type of an ordinary semicolon.
            EXPECT_NE(last->GetItem(i)->TokenType, ttSemicolon);
        }
    EXPECT_TRUE(sawArgument);
}

TEST(MySQLSplitter, AColumnNamedDelimiterSetsNoDelimiter) {
    // The word starts a line here, just as a DELIMITER command does, but it stands inside the
    // column list and not after the end of a statement.
    Split s("CREATE TABLE t (\n  delimiter CHAR(1),\n  a INT\n);\nSELECT 1;");
    EXPECT_EQ(describe(s.parser),
              (std::vector<std::string>{
                  "TCreateTableSqlStatement:sstCreateTable:CREATE TABLE t (\n  delimiter CHAR(1),\n  a "
                  "INT\n);",
                  "TSelectSqlStatement:sstSelect:SELECT 1;"}));
    const TSourceTokenList* list = s.parser.GetSourceTokenList();
    // Looks through the tokens of the whole script. The two semicolons that end statements under
    // the default delimiter must not carry the code either. The index is printed on failure.
    for (int i = 0; i < list->Count(); ++i) EXPECT_NE(list->GetItem(i)->TokenCode, 532) << i;
}

// Only the delimiter in force ends a statement: under DELIMITER // a ";" does not, so a
// DELIMITER word after it is no DELIMITER line, and a name ending in $$ stays one name. Under
// DELIMITER $$ the same name is the word and the statement's end.
TEST(MySQLSplitter, OnlyTheDelimiterInForceCutsANameEndingInIt) {
    // The cases compare tokens and not statements, because the question is whether end$$ comes out
    // as one token or two.
    struct Case {
        const char* id;
        const char* sql;
        std::vector<std::string> names;  // the solid tokens of the script, apart from blanks
    };
    // In the first script // is in force, so the ";" ends nothing, the second DELIMITER is an
    // ordinary word and $$ never takes effect: end$$ stays whole. The second script closes the
    // DROP with //, so the next DELIMITER line counts and end$$ is cut into end and $$. The third
    // starts with the default ";", which ends the DROP and has the same effect.
    const Case cases[] = {
        {"not-in-force", "DELIMITER //\nDROP TABLE a;\nDELIMITER $$\nSELECT end$$\n",
         {"DELIMITER", "//", "DROP", "TABLE", "a", ";", "DELIMITER", "$$", "SELECT", "end$$"}},
        {"in-force", "DELIMITER //\nDROP TABLE a //\nDELIMITER $$\nSELECT end$$\n",
         {"DELIMITER", "//", "DROP", "TABLE", "a", "//", "DELIMITER", "$$", "SELECT", "end", "$$"}},
        {"semicolon", "DROP TABLE a;\nDELIMITER $$\nSELECT end$$\n",
         {"DROP", "TABLE", "a", ";", "DELIMITER", "$$", "SELECT", "end", "$$"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Split s(c.sql);
        // The list of the whole script, so tokens can be compared without regard to the statement
        // they went to.
        const TSourceTokenList* list = s.parser.GetSourceTokenList();
        std::vector<std::string> names;
        for (int i = 0; i < list->Count(); ++i)
            if (list->GetItem(i)->IsSolidToken()) names.push_back(ToUtf8(list->GetItem(i)->AsText));
        EXPECT_EQ(names, c.names);
    }
    // The first script again, now seen as statements. After its DELIMITER line no further //
    // follows, so the DROP runs to the end of the script and takes in the second DELIMITER and the
    // SELECT.
    Split s("DELIMITER //\nDROP TABLE a;\nDELIMITER $$\nSELECT end$$\n");
    const std::vector<std::string> statements = describe(s.parser);
    // Guards the access to the second entry below.
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[1], "TDropTableSqlStatement:sstDropTable:DROP TABLE a;\nDELIMITER $$\nSELECT end$$");
}

TEST(MySQLSplitter, DefaultBeforeADotIsAName) {
    // The same word in two roles: in front of a dot as a qualifier, and in front of a parenthesis
    // as the keyword.
    Split s("SELECT default.x, DEFAULT (a) FROM t;");
    const TSourceTokenList* list = s.parser.GetSourceTokenList();
    // Collects the codes in script order. The comparison ignores case, so it finds both default
    // and DEFAULT.
    std::vector<int> codes;
    for (int i = 0; i < list->Count(); ++i)
        if (MySameText(list->GetItem(i)->AsText, u"default")) codes.push_back(list->GetItem(i)->TokenCode);
    // 264 is the code the word gets as a name before the dot, and 530 the one it keeps in DEFAULT
    // (a).
    EXPECT_EQ(codes, (std::vector<int>{264, 530}));
}

TEST(MySQLSplitter, StatementsParseWithoutErrors) {
    // The routine and the query get their trees; UNLOCK TABLES, which has no class, gets none,
    // and no statement reports an error.
    Split s("DELIMITER $$\nCREATE PROCEDURE p() BEGIN SELECT 1; END$$\nDELIMITER ;\n"
            "SELECT 1; UNLOCK TABLES;");
    // The constructor of Split has already divided the script. Parse works on the same parser and
    // gives the statements their trees.
    EXPECT_EQ(s.parser.Parse(), 0);
    TKxStatementList& list = s.parser.GetSqlStatements();
    for (int i = 0; i < list.Count(); ++i) {
        TCustomSqlStatement* st = list.GetStatement(i);
        // Of the five statements only the procedure at index 1 and the query at index 3 are
        // expected to have a tree. The two DELIMITER lines and UNLOCK TABLES are not.
        const bool bound = st->SqlStatementType == sstSelect ||
                           st->SqlStatementType == sstMySQLCreateProcedure;
        // Checked in both directions: a missing tree fails, and so does a tree on a statement that
        // should have none.
        EXPECT_EQ(st->GetRoot() != nullptr, bound) << i;
        EXPECT_EQ(st->GetErrorCount(), 0) << i;
    }
}

}  // namespace
