// Splitting SQL Server scripts into raw statements (read by the real SQL Server lexer), the
// registry's context rules seen through the splitter, start errors, and the parse run while the
// dialect has no grammar yet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/kxerror.h"
#include "core/kxlexlib.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/parserfactory.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/statementshells.h"

using namespace zant;

namespace {

/// "Class:text" of each statement, the text being its own tokens joined and trimmed.
std::vector<std::string> describe(TCustomQuorinParser& p) {
    // The result keeps script order, and a test compares the whole vector, so a lost, extra or
    // wrongly cut statement fails it as surely as a wrong class does.
    std::vector<std::string> out;
    TKxStatementList& list = p.GetSqlStatements();
    for (int i = 0; i < list.Count(); ++i) {
        TCustomSqlStatement* s = list.GetStatement(i);
        WideString text;
        // The text comes from the statement's own token list, not from the script, so a token
        // handed to the wrong statement shows up. A line break written \n in a case comes back as
        // \r\n here, which is why expected texts with an inner break contain \r\n.
        for (int j = 0; j < s->SourceTokenList->Count(); ++j)
            text += s->SourceTokenList->GetItem(j)->AsText;
        std::string t = ToUtf8(text);
        // Only the end is trimmed, and only of blanks and line breaks: the tokens between two
        // statements may hang on the first one, while anything stray in front of a statement stays
        // visible and breaks the comparison. A closing semicolon is kept as part of the text.
        while (!t.empty() && (t.back() == ' ' || t.back() == '\n' || t.back() == '\r'))
            t.pop_back();
        out.push_back(std::string(s->ClassName()) + ":" + t);
    }
    return out;
}

// Splits a script on construction and keeps the parser with it. The statements and tokens the
// tests look at are reached through that parser, so a Split has to stay in scope for as long as
// they are used.
struct Split {
    TQuorinParser parser{DbVMssql};
    int result = 0;
    explicit Split(const char* sql) {
        parser.SqlText.SetText(FromUtf8(sql));
        // This splits without parsing. The result is 0 for a clean split and 1 for a script with
        // one word that starts nothing, as WordThatStartsNothing shows.
        result = parser.GetRawSqlStatements();
    }
};

// Each case goes through lexer, registry and splitter together and is compared as a full list of
// "Class:text" entries. Many cases end with an extra statement such as SELECT 3, which proves that
// the construct before it stops where it should and does not swallow what follows.
TEST(MssqlSplitter, StatementBoundaries) {
    struct Case {
        // The id is printed with a failure and is the quickest way from a failed run back to its
        // row, so it should stay unique.
        const char* id;
        const char* sql;
        std::vector<std::string> expected;
    };
    // Some class names are wider than they sound: WHILE gives TMssqlIfElse just as IF does, REVOKE
    // gives TMssqlDummyStmt, and ALTER DATABASE gives TUnknownSqlStatement without counting as an
    // error. Two rows with nearly the same words can differ on purpose: SELECT 1 SELECT 2 is two
    // statements on its own but one procedure body up to the GO.
    const Case cases[] = {
        {"split-1.no-semicolons", "select 1\nselect 2",
         {"TSelectSqlStatement:select 1", "TSelectSqlStatement:select 2"}},
        {"split-1.procedure-go",
         "CREATE PROCEDURE p AS SELECT 1 SELECT 2\nGO\nSELECT 3",
         {"TMssqlCreateProcedure:CREATE PROCEDURE p AS SELECT 1 SELECT 2", "TMssqlGo:GO",
          "TSelectSqlStatement:SELECT 3"}},
        {"split-1.if-else", "IF 1 = 1 SELECT 1\nELSE SELECT 2",
         {"TMssqlIfElse:IF 1 = 1 SELECT 1\r\nELSE SELECT 2"}},
        {"split-1.if-semicolon-else", "IF 1 = 1 SELECT 1; ELSE SELECT 2; SELECT 3",
         {"TMssqlIfElse:IF 1 = 1 SELECT 1; ELSE SELECT 2;", "TSelectSqlStatement:SELECT 3"}},
        // The WHEN ... THEN UPDATE / INSERT / DELETE of a MERGE body belong to the MERGE.
        {"split-1.if-merge-else",
         "IF 1 = 1 MERGE t USING s ON t.a = s.a WHEN MATCHED THEN UPDATE SET b = 1 "
         "WHEN NOT MATCHED THEN INSERT (a) VALUES (s.a); ELSE DELETE FROM t; SELECT 3",
         {"TMssqlIfElse:IF 1 = 1 MERGE t USING s ON t.a = s.a WHEN MATCHED THEN UPDATE SET b = 1 "
          "WHEN NOT MATCHED THEN INSERT (a) VALUES (s.a); ELSE DELETE FROM t;",
          "TSelectSqlStatement:SELECT 3"}},
        {"split-1.while-merge-delete",
         "WHILE 1 = 1 MERGE t USING s ON t.a = s.a WHEN NOT MATCHED BY SOURCE THEN DELETE;\nSELECT 3",
         {"TMssqlIfElse:WHILE 1 = 1 MERGE t USING s ON t.a = s.a WHEN NOT MATCHED BY SOURCE THEN "
          "DELETE;",
          "TSelectSqlStatement:SELECT 3"}},
        // SET and WITH ROLLBACK of ALTER DATABASE belong to it.
        {"split-1.alter-database-set",
         "ALTER DATABASE d SET RECOVERY SIMPLE\nSET NOCOUNT ON\nALTER DATABASE d SET SINGLE_USER "
         "WITH ROLLBACK IMMEDIATE\nROLLBACK",
         {"TUnknownSqlStatement:ALTER DATABASE d SET RECOVERY SIMPLE", "TMssqlSet:SET NOCOUNT ON",
          "TUnknownSqlStatement:ALTER DATABASE d SET SINGLE_USER WITH ROLLBACK IMMEDIATE",
          "TMssqlRollback:ROLLBACK"}},
        {"split-1.alter-index-set",
         "ALTER INDEX i ON t SET (ALLOW_PAGE_LOCKS = ON)\nSET NOCOUNT ON",
         {"TAlterIndexSqlStatement:ALTER INDEX i ON t SET (ALLOW_PAGE_LOCKS = ON)",
          "TMssqlSet:SET NOCOUNT ON"}},
        {"split-1.if-exists-subquery", "IF EXISTS (SELECT 1 FROM t) SELECT 1",
         {"TMssqlIfElse:IF EXISTS (SELECT 1 FROM t) SELECT 1"}},
        // CREATE OR ALTER is the CREATE form; its ALTER starts nothing.
        {"split-1.create-or-alter", "CREATE OR ALTER PROCEDURE p AS SELECT 1\nGO\nCREATE OR ALTER VIEW v AS SELECT 1 a",
         {"TMssqlCreateProcedure:CREATE OR ALTER PROCEDURE p AS SELECT 1", "TMssqlGo:GO",
          "TCreateViewSqlStatement:CREATE OR ALTER VIEW v AS SELECT 1 a"}},
        // DROP <kind> IF EXISTS: the IF belongs to the DROP.
        {"split-1.drop-if-exists", "DROP TABLE IF EXISTS dbo.t\nIF 1 = 1 SELECT 1",
         {"TMssqlDropDbObject:DROP TABLE IF EXISTS dbo.t", "TMssqlIfElse:IF 1 = 1 SELECT 1"}},
        {"split-1.if-block-else",
         "IF @a = 1 BEGIN SELECT 1 END ELSE BEGIN SELECT 2 END SELECT 3",
         {"TMssqlIfElse:IF @a = 1 BEGIN SELECT 1 END ELSE BEGIN SELECT 2 END",
          "TSelectSqlStatement:SELECT 3"}},
        {"split-2.block-begin-tran",
         "BEGIN BEGIN TRAN SELECT 1 END SELECT 2",
         {"TMssqlBlock:BEGIN BEGIN TRAN SELECT 1 END", "TSelectSqlStatement:SELECT 2"}},
        {"split-2.try-catch-nested",
         "BEGIN TRY BEGIN TRY SELECT 1 END TRY BEGIN CATCH SELECT 2 END CATCH END TRY "
         "BEGIN CATCH SELECT 3 END CATCH SELECT 4",
         {"TMssqlTryCatch:BEGIN TRY BEGIN TRY SELECT 1 END TRY BEGIN CATCH SELECT 2 END CATCH "
          "END TRY BEGIN CATCH SELECT 3 END CATCH",
          "TSelectSqlStatement:SELECT 4"}},
        {"split-2.if-try-body",
         "IF 1 = 1 BEGIN TRY SELECT 1 END TRY BEGIN CATCH SELECT 2 END CATCH\nSELECT 3\nPRINT 4",
         {"TMssqlIfElse:IF 1 = 1 BEGIN TRY SELECT 1 END TRY BEGIN CATCH SELECT 2 END CATCH",
          "TSelectSqlStatement:SELECT 3", "TMssqlPrint:PRINT 4"}},
        {"split-2.while-try-body",
         "WHILE 1 = 1 BEGIN TRY BEGIN TRY SELECT 1 END TRY BEGIN CATCH SELECT 2 END CATCH END TRY "
         "BEGIN CATCH SELECT 3 END CATCH SELECT 4",
         {"TMssqlIfElse:WHILE 1 = 1 BEGIN TRY BEGIN TRY SELECT 1 END TRY BEGIN CATCH SELECT 2 END "
          "CATCH END TRY BEGIN CATCH SELECT 3 END CATCH",
          "TSelectSqlStatement:SELECT 4"}},
        {"split-2.if-try-else",
         "IF 1 = 1 BEGIN TRY SELECT 1 END TRY BEGIN CATCH SELECT 2 END CATCH ELSE SELECT 3 SELECT 4",
         {"TMssqlIfElse:IF 1 = 1 BEGIN TRY SELECT 1 END TRY BEGIN CATCH SELECT 2 END CATCH ELSE "
          "SELECT 3",
          "TSelectSqlStatement:SELECT 4"}},
        {"split-2.try-after-if-body",
         "IF 1 = 1 SELECT 1\nBEGIN TRY SELECT 2 END TRY BEGIN CATCH SELECT 3 END CATCH",
         {"TMssqlIfElse:IF 1 = 1 SELECT 1",
          "TMssqlTryCatch:BEGIN TRY SELECT 2 END TRY BEGIN CATCH SELECT 3 END CATCH"}},
        // A statement written without ";" ends at a block after it.
        {"split-2.block-after-statement",
         "UPDATE t SET a = 1\nBEGIN PRINT 2 END\nSELECT (1) BEGIN SELECT 3 END",
         {"TUpdateSqlStatement:UPDATE t SET a = 1", "TMssqlBlock:BEGIN PRINT 2 END",
          "TSelectSqlStatement:SELECT (1)", "TMssqlBlock:BEGIN SELECT 3 END"}},
        // A BEGIN or CASE left open in one batch does not decide where the next batch's
        // statements end.
        {"split-2.open-begin-then-go",
         "BEGIN BEGIN BEGIN SELECT 1 END\nGO\nBEGIN SELECT 2 END\nSELECT 3",
         {"TMssqlBlock:BEGIN BEGIN BEGIN SELECT 1 END", "TMssqlGo:GO", "TMssqlBlock:BEGIN SELECT 2 END",
          "TSelectSqlStatement:SELECT 3"}},
        {"split-2.open-case-then-go",
         "SELECT CASE WHEN a = 1 THEN 2\nGO\nIF 1 = 1 SELECT 1\nELSE SELECT 2",
         {"TSelectSqlStatement:SELECT CASE WHEN a = 1 THEN 2", "TMssqlGo:GO",
          "TMssqlIfElse:IF 1 = 1 SELECT 1\r\nELSE SELECT 2"}},
        {"split-2.open-case-then-statement",
         "SELECT CASE WHEN a = 1 THEN 2\nIF 1 = 1 SELECT 1\nELSE SELECT 2",
         {"TSelectSqlStatement:SELECT CASE WHEN a = 1 THEN 2",
          "TMssqlIfElse:IF 1 = 1 SELECT 1\r\nELSE SELECT 2"}},
        {"split-3.update-set", "UPDATE t SET a = 1\nSET @x = 1",
         {"TUpdateSqlStatement:UPDATE t SET a = 1", "TMssqlSet:SET @x = 1"}},
        {"split-3.insert-exec", "INSERT INTO t EXEC p",
         {"TInsertSqlStatement:INSERT INTO t EXEC p"}},
        {"split-3.insert-select", "INSERT INTO t (a, b) SELECT a, b FROM s",
         {"TInsertSqlStatement:INSERT INTO t (a, b) SELECT a, b FROM s"}},
        {"split-3.grant-with-grant", "GRANT EXECUTE ON p TO u WITH GRANT OPTION",
         {"TMssqlGrant:GRANT EXECUTE ON p TO u WITH GRANT OPTION"}},
        {"split-3.revoke-permissions", "REVOKE SELECT, UPDATE ON t FROM u\nDELETE FROM t",
         {"TMssqlDummyStmt:REVOKE SELECT, UPDATE ON t FROM u", "TDeleteSqlStatement:DELETE FROM t"}},
        {"split-3.offset-fetch", "SELECT a FROM t ORDER BY a OFFSET 10 ROWS FETCH NEXT 5 ROWS ONLY",
         {"TSelectSqlStatement:SELECT a FROM t ORDER BY a OFFSET 10 ROWS FETCH NEXT 5 ROWS ONLY"}},
        {"split-3.create-view", "CREATE VIEW v AS SELECT 1",
         {"TCreateViewSqlStatement:CREATE VIEW v AS SELECT 1"}},
        {"split-3.union", "SELECT 1 UNION SELECT 2 UNION ALL SELECT 3",
         {"TSelectSqlStatement:SELECT 1 UNION SELECT 2 UNION ALL SELECT 3"}},
        {"split-3.for-update", "SELECT a FROM t FOR UPDATE",
         {"TSelectSqlStatement:SELECT a FROM t FOR UPDATE"}},
        {"split-3.cte", "WITH c AS (SELECT 1 AS x) SELECT x FROM c",
         {"TSelectSqlStatement:WITH c AS (SELECT 1 AS x) SELECT x FROM c"}},
        {"split-3.disable-trigger", "DISABLE TRIGGER ALL ON t\nSELECT 1",
         {"TMssqlDisableTrigger:DISABLE TRIGGER ALL ON t", "TSelectSqlStatement:SELECT 1"}},
        {"split-3.alter-table-enable-trigger", "ALTER TABLE t ENABLE TRIGGER tr",
         {"TAlterTableStatement:ALTER TABLE t ENABLE TRIGGER tr"}},
        {"split-3.waitfor-receive", "WAITFOR (RECEIVE a FROM q), TIMEOUT 10",
         {"TMssqlWaitFor:WAITFOR (RECEIVE a FROM q), TIMEOUT 10"}},
        {"split-3.on-delete-set-null",
         "CREATE TABLE t (a int REFERENCES s ON DELETE SET NULL ON UPDATE CASCADE)",
         {"TCreateTableSqlStatement:CREATE TABLE t (a int REFERENCES s ON DELETE SET NULL ON "
          "UPDATE CASCADE)"}},
        {"split-3.set-then-update", "SET ANSI_NULLS ON\nUPDATE t SET a = 1",
         {"TMssqlSet:SET ANSI_NULLS ON", "TUpdateSqlStatement:UPDATE t SET a = 1"}},
        {"split-4.bare-call-first-line", "sp_who\nGO\n",
         {"TMssqlExecute:sp_who", "TMssqlGo:GO"}},
        {"split-4.name-alone-after-go", "SELECT 1\nGO\nmyproc\nGO",
         {"TSelectSqlStatement:SELECT 1", "TMssqlGo:GO", "TMssqlExecute:myproc", "TMssqlGo:GO"}},
        // A data-changing statement in brackets is a table source, its WHEN branches with it.
        {"split-5.merge-table-source",
         "INSERT INTO a (id) SELECT x.id FROM (MERGE t USING s ON t.id = s.id "
         "WHEN MATCHED THEN UPDATE SET v = 1 WHEN NOT MATCHED THEN INSERT (id) VALUES (s.id) "
         "OUTPUT inserted.id) AS x (id); SELECT 2",
         {"TInsertSqlStatement:INSERT INTO a (id) SELECT x.id FROM (MERGE t USING s ON t.id = s.id "
          "WHEN MATCHED THEN UPDATE SET v = 1 WHEN NOT MATCHED THEN INSERT (id) VALUES (s.id) "
          "OUTPUT inserted.id) AS x (id);",
          "TSelectSqlStatement:SELECT 2"}},
        {"split-5.after-the-bracket", "SELECT * FROM (DELETE FROM t OUTPUT deleted.a) d (a)\nUPDATE t SET a = 1",
         {"TSelectSqlStatement:SELECT * FROM (DELETE FROM t OUTPUT deleted.a) d (a)",
          "TUpdateSqlStatement:UPDATE t SET a = 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Split s(c.sql);
        // An unclosed BEGIN or CASE must give 0 as well, since the open-begin and open-case rows
        // pass through here: the splitter finds boundaries and leaves balance alone. As an EXPECT
        // it lets the list comparison below run too, so a failure shows both the messages and the
        // wrong cut.
        EXPECT_EQ(s.result, 0) << ToUtf8(s.parser.GetErrorMessages());
        EXPECT_EQ(describe(s.parser), c.expected);
    }
}

// Asks the registry about one token directly, without the splitter, so a failure here points at
// the start rules themselves. The rows probe the edges of the sp_ rule: sp_who starts a call,
// while xsp_a, spa_b and the bare prefix sp_ do not.
TEST(MssqlRegistry, BareProcedureCallsAndBrackets) {
    struct Case {
        const char* id;
        const char* sql;
        // Counts every token, blanks and line breaks included. In "select 1\nsp_who" the tokens
        // are select 0, blank 1, 1 at 2, return 3, sp_who 4, hence index 4.
        int tokenIndex;
        // Tells the registry whether a statement is already open. The rows use stNormal for a
        // token that may begin a statement and stSql for one inside a statement, and the same kind
        // of word gets a different answer.
        TKxFindSqlstateType state;
        const char* expected;  // class name, or "" for none
    };
    // The two bracket rows belong together: the question is put at the outer bracket, and the
    // answer depends on what the nested brackets lead to, a SELECT in one row and a plain value in
    // the other.
    const Case cases[] = {
        {"reg-1.sp-at-line-start", "sp_who", 0, stNormal, "TMssqlExecute"},
        // Inside a statement an sp_ word is a name, even at a line start:  SELECT 1 / sp_who
        {"reg-1.sp-inside-statement-line-start", "select 1\nsp_who", 4, stSql, ""},
        {"reg-1.sp-after-tokens", "x sp_who", 2, stSql, ""},
        {"reg-1.xsp", "xsp_a", 0, stNormal, ""},
        {"reg-1.too-short", "sp_", 0, stNormal, ""},
        {"reg-1.spa", "spa_b", 0, stNormal, ""},
        {"reg-2.brackets-select", "( ( SELECT 1 ) )", 0, stNormal, "TSelectSqlStatement"},
        {"reg-2.bracket-value", "( 1 )", 0, stNormal, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TQuorinParser p(DbVMssql);
        p.SqlText.SetText(FromUtf8(c.sql));
        // Only tokenizes, so no statement exists yet when the registry is asked. It is an ASSERT
        // because the token index below means nothing if the list was not built.
        ASSERT_EQ(p.SQLTextToTokenList(), 0);
        TKxSqlCmds cmds;
        // The registry returns a new statement object or null, and the unique_ptr takes it over,
        // so each round frees its own. The last argument is null because no statement is current
        // in these cases.
        std::unique_ptr<TCustomSqlStatement> s(
            cmds.isSql(p.GetSourceTokenList()->GetItem(c.tokenIndex), DbVMssql, c.state, nullptr));
        // A null answer is mapped to an empty string, so "starts nothing" is compared in the same
        // way as a class name, and s is not dereferenced when it is null.
        EXPECT_EQ(s ? std::string(s->ClassName()) : std::string(), c.expected);
    }
}

// The same token can start a statement or not, depending on the dialect and on the statement it
// stands in. The rows are mostly set against each other with one input changed: FETCH after ROWS
// in a SELECT is part of it for SQL Server but starts a TMssqlFetch for Access.
TEST(MssqlRegistry, ContextOfTheCurrentStatement) {
    struct Case {
        const char* id;
        TDbVendor vendor;
        const char* sql;
        // Blanks count here as well: in "ON DELETE SET NULL" the tokens are ON 0, blank 1, DELETE
        // 2, blank 3, SET 4, so index 4 asks about SET.
        int tokenIndex;
        // The kind of statement the token stands in. It matters after ON: in CREATE TABLE, ON
        // DELETE is a referential action, but a SQL Server SET may end in ON, as in SET ANSI_NULLS
        // ON, so a DELETE after it begins a new statement.
        TSqlStatementType current;
        const char* expected;  // class name, or "" for none
    };
    // Tokens come from the SQL Server lexer; Access shares its keyword codes.
    const Case cases[] = {
        {"ctx-1.select-in-transform", DbVAccess, "x SELECT a", 2, sstAccessTransform, ""},
        {"ctx-1.select-after-name", DbVAccess, "x SELECT a", 2, sstSelect, "TSelectSqlStatement"},
        {"ctx-1.mssql-select-in-alter-view", DbVMssql, "x SELECT a", 2, sstMssqlAlterView, ""},
        {"ctx-1.access-select-in-alter-view", DbVAccess, "x SELECT a", 2, sstMssqlAlterView,
         "TSelectSqlStatement"},
        {"ctx-2.fetch-after-rows", DbVMssql, "ROWS FETCH NEXT", 2, sstSelect, ""},
        {"ctx-2.access-fetch-after-rows", DbVAccess, "ROWS FETCH NEXT", 2, sstSelect,
         "TMssqlFetch"},
        {"ctx-3.set-null", DbVMssql, "ON DELETE SET NULL", 4, sstCreateTable, ""},
        {"ctx-3.update-on", DbVMssql, "ON UPDATE CASCADE", 2, sstCreateTable, ""},
        {"ctx-3.delete-on-in-set", DbVMssql, "ON DELETE", 2, sstMssqlSet, "TDeleteSqlStatement"},
        {"ctx-3.access-delete-on-in-set", DbVAccess, "ON DELETE", 2, sstMssqlSet, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TQuorinParser p(DbVMssql);
        p.SqlText.SetText(FromUtf8(c.sql));
        ASSERT_EQ(p.SQLTextToTokenList(), 0);
        // A plain statement object with only its type overwritten. Its class is the same in every
        // row, so the differing answers come from SqlStatementType and the dialect, not from the
        // class of the current statement.
        TUnknownSqlStatement current(DbVMssql);
        current.SqlStatementType = c.current;
        TKxSqlCmds cmds;
        // The dialect asked about is the row's, while the tokens come from a SQL Server parser.
        // The state is stSql throughout, since a current statement is passed in.
        std::unique_ptr<TCustomSqlStatement> s(cmds.isSql(
            p.GetSourceTokenList()->GetItem(c.tokenIndex), c.vendor, stSql, &current));
        EXPECT_EQ(s ? std::string(s->ClassName()) : std::string(), c.expected);
    }
}

TEST(MssqlSplitter, StatementFieldsSetBySplitting) {
    // A bare procedure call is an EXECUTE statement; its class tells the bare form from the tree.
    Split bare("sp_who\nGO\n");
    TCustomSqlStatement* exec = bare.parser.GetSqlStatements().GetStatement(0);
    // Has to stop the test when it fails, because the next lines dereference the pointer.
    ASSERT_NE(exec, nullptr);
    EXPECT_STREQ(exec->ClassName(), "TMssqlExecute");
    EXPECT_EQ(exec->SqlStatementType, sstMssqlExec);

    Split cte("WITH c AS (SELECT 1 AS x) SELECT x FROM c");
    // The statement made for WITH ... SELECT has the ordinary SELECT class, so this flag is what
    // records the leading WITH.
    EXPECT_TRUE(cte.parser.GetSqlStatements().GetStatement(0)->StartsWithCTE);

    Split term("select 1; select 2");
    TCustomSqlStatement* first = term.parser.GetSqlStatements().GetStatement(0);
    // The terminator is a pointer to the semicolon token itself. Only the first statement is
    // checked, as the second one in this script ends without a semicolon.
    ASSERT_NE(first->TerminatorToken, nullptr);
    EXPECT_EQ(ToUtf8(first->TerminatorToken->AsText), ";");
    EXPECT_EQ(first->OwnerZANT, &term.parser);

    // The statement events reach every statement the splitter makes.
    TQuorinParser events(DbVMssql);
    // Both counters are captured by reference, so they add up over all statements that share the
    // handlers.
    int fields = 0, tables = 0;
    events.SetOnStatementField([&](TKxComponent*, TCustomSqlStatement*, TKxField*) { ++fields; });
    events.SetOnStatementTable([&](TKxComponent*, TCustomSqlStatement*, TKxTable*) { ++tables; });
    events.SqlText.SetText(u"select 1\nselect 2");
    ASSERT_EQ(events.GetRawSqlStatements(), 0);
    ASSERT_EQ(events.GetSqlStatements().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        TCustomSqlStatement* s = events.GetSqlStatements().GetStatement(i);
        // The handlers are checked before they are called by hand below; an ASSERT keeps an unset
        // one from being called.
        ASSERT_TRUE(s->OnStatementField() && s->OnStatementTable());
        // Called directly because the test is about the hand-over, not about when the event is
        // raised. The null field is harmless here, as the handler only counts.
        s->OnStatementField()(s, s, nullptr);
        s->OnStatementTable()(s, s, nullptr);
    }
    // Two statements with one call each give 2; a handler that reached only the first statement
    // would already have stopped the loop above.
    EXPECT_EQ(fields, 2);
    EXPECT_EQ(tables, 2);
}

// The statements of a split share the facade's handlers; what one statement or a later run
// changes reaches only the statements it should.
TEST(MssqlSplitter, HandlersHandedToTheStatementsOfASplit) {
    TQuorinParser facade(DbVMssql);
    std::vector<std::string> heard;
    // Builds a handler that writes its name into heard, so the order and source of the calls can
    // be read afterwards. The name is captured by value because the parameter is gone once this
    // lambda returns; heard is captured by reference and must outlive the handlers' use.
    auto tableHandler = [&heard](const char* name) {
        return [&heard, name](TKxComponent*, TSourceToken*, TCustomSqlStatement*) {
            heard.push_back(name);
        };
    };
    // A statement without a handler adds nothing to heard, so an unset handler shows as a shorter
    // list rather than as an entry.
    auto fire = [](TCustomSqlStatement* s) {
        if (s->OnTableToken()) s->OnTableToken()(s, nullptr, s);
    };
    // Set before the split, since the statements receive the facade's handlers during the run.
    facade.SetOnTableToken(tableHandler("facade"));
    facade.SqlText.SetText(u"select 1\nselect 2\nselect 3");
    ASSERT_EQ(facade.GetRawSqlStatements(), 0);
    // A reference to the facade's own list, so after each later run it shows the new statements.
    // Pointers to single statements are therefore fetched again from it and not kept across runs.
    TKxStatementList& list = facade.GetSqlStatements();
    ASSERT_EQ(list.Count(), 3);

    // A statement's own handler is its own: the others keep the facade's, and a handler it
    // unsets is unset for it alone.
    list.GetStatement(1)->SetOnTableToken(tableHandler("own"));
    list.GetStatement(2)->SetOnTableToken(nullptr);
    // Statement 0 answers "facade", statement 1 answers "own", and statement 2 stays silent, which
    // gives two entries for three statements.
    for (int i = 0; i < 3; ++i) fire(list.GetStatement(i));
    EXPECT_EQ(heard, (std::vector<std::string>{"facade", "own"}));

    // A second run hands out the facade's handlers as they are then.
    heard.clear();
    facade.SetOnTableToken(tableHandler("second run"));
    // The script text stays in the facade, so it is split again without being set again. Three
    // equal entries below also show that the list was refilled rather than extended, and that the
    // "own" and unset handlers of the first run are gone.
    ASSERT_EQ(facade.GetRawSqlStatements(), 0);
    for (int i = 0; i < list.Count(); ++i) fire(list.GetStatement(i));
    EXPECT_EQ(heard, std::vector<std::string>(3, "second run"));

    // A report handler that changes the facade's handlers reaches the statements reported
    // after the change.
    heard.clear();
    int reported = 0;
    facade.SetOnGetRawSqlStatement([&](TKxComponent*, TSqlStatementType, int, int) {
        // Changes the facade while the split is still running, at the report of the second
        // statement. The expected list is "second run", "changed", "changed": the first statement
        // keeps what it had, and the statement being reported already gets the new handler.
        // Handing out handlers before the report would break this.
        if (++reported == 2) facade.SetOnTableToken(tableHandler("changed"));
    });
    ASSERT_EQ(facade.GetRawSqlStatements(), 0);
    for (int i = 0; i < list.Count(); ++i) fire(list.GetStatement(i));
    EXPECT_EQ(heard, (std::vector<std::string>{"second run", "changed", "changed"}));
}

TEST(MssqlSplitter, ExtraSemicolonsBecomeComments) {
    Split s(";select 1;;select 2");
    const TSourceTokenList* tokens = s.parser.GetSourceTokenList();
    std::vector<int> commentSemicolons;
    for (int i = 0; i < tokens->Count(); ++i) {
        const TSourceToken* t = tokens->GetItem(i);
        // An extra semicolon keeps its text and place in the token list and only changes its type,
        // so both are tested. Of the three semicolons, the leading one and one of the pair count
        // as extra; the one that ends "select 1" does not, which leaves 2.
        if (t->AsText == u";" && t->TokenType == ttDoublehyphenComment) commentSemicolons.push_back(i);
    }
    EXPECT_EQ(commentSemicolons.size(), 2u);
    // The extra semicolons must not produce empty statements of their own.
    EXPECT_EQ(s.parser.GetSqlStatements().Count(), 2);
}

TEST(MssqlSplitter, WordThatStartsNothing) {
    Split s("select 1;\nselec 2; select 3");
    EXPECT_EQ(s.result, 1);
    // Stops the test before the entry is read, because GetSyntaxError(0) needs at least one entry.
    ASSERT_EQ(s.parser.GetErrorCount(), 1);
    const TSyntaxError& e = s.parser.GetSyntaxError(0);
    EXPECT_EQ(ToUtf8(e.psMessage), "Error when tokenlize");
    EXPECT_EQ(e.ErrorType, spTokenlize);
    EXPECT_EQ(ToUtf8(e.errorstr), "selec");
    EXPECT_EQ(e.errorxpos, 2);
    EXPECT_EQ(describe(s.parser),
              (std::vector<std::string>{"TSelectSqlStatement:select 1;",
                                        "TUnknownSqlStatement:selec 2;",
                                        "TSelectSqlStatement:select 3"}));
    // The class alone does not mark a bad start, because ALTER DATABASE is also a
    // TUnknownSqlStatement; the type sstInvalid does.
    EXPECT_EQ(s.parser.GetSqlStatements().GetStatement(1)->SqlStatementType, sstInvalid);
}

TEST(MssqlSplitter, StartErrorEndsAtTheNextStatementStart) {
    // (A name first in a batch is a procedure call; after a finished statement it starts none.)
    Split s("select 1;\nselec 2 select 3");
    // There is no semicolon after "selec 2", so the bad run has to be closed by the next word that
    // starts a statement, here a select on the same line.
    EXPECT_EQ(describe(s.parser), (std::vector<std::string>{"TSelectSqlStatement:select 1;",
                                                            "TUnknownSqlStatement:selec 2",
                                                            "TSelectSqlStatement:select 3"}));
    // A procedure after a start error keeps its body together.
    Split proc("select 1;\nselec 2\nCREATE PROCEDURE p AS SELECT 1 SELECT 2\nGO");
    // After the error the splitter must be back in its normal state: the two SELECTs stay in the
    // procedure body, and only GO ends it.
    EXPECT_EQ(describe(proc.parser),
              (std::vector<std::string>{"TSelectSqlStatement:select 1;",
                                        "TUnknownSqlStatement:selec 2",
                                        "TMssqlCreateProcedure:CREATE PROCEDURE p AS SELECT 1 SELECT 2",
                                        "TMssqlGo:GO"}));
    // GO closes the bad run too and remains a statement of its own instead of becoming part of the
    // error.
    Split go("select 1;\nselec 2\nGO\nselect 3");
    EXPECT_EQ(describe(go.parser),
              (std::vector<std::string>{"TSelectSqlStatement:select 1;",
                                        "TUnknownSqlStatement:selec 2", "TMssqlGo:GO",
                                        "TSelectSqlStatement:select 3"}));
}

TEST(MssqlSplitter, EventGetsTheTokenRangeOfEachStatement) {
    TQuorinParser p(DbVMssql);
    std::vector<std::pair<int, int>> ranges;
    // Start and end are indexes into the parser's token list, both inclusive. The end is the
    // semicolon's index, and the line break at index 4 lies in neither range.
    p.SetOnGetRawSqlStatement([&](TKxComponent*, TSqlStatementType, int start, int end) {
        ranges.emplace_back(start, end);
    });
    p.SqlText.SetText(u"select 1;\nselect 2;");
    ASSERT_EQ(p.GetRawSqlStatements(), 0);
    // select,blank,1,; | return | select,blank,2,;
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 3}, {5, 8}}));
}

TEST(MssqlSplitter, ManySmallStatementsSplitInOnePass) {
    std::string sql;
    // Gives 100,000 statements of five tokens each, half a million tokens. A splitter that went
    // back to the start for each statement would pass over about 5 billion statements in total, so
    // work per statement has to stay independent of its position.
    for (int i = 0; i < 100000; ++i) sql += "select 1;\n";
    Split s(sql.c_str());
    EXPECT_EQ(s.result, 0);
    EXPECT_EQ(s.parser.GetSqlStatements().Count(), 100000);
}

TEST(ParseRun, FailuresBecomeEntries) {
    {
        SCOPED_TRACE("missing file");
        TQuorinParser p(DbVMssql);
        p.SetSqlfilename(u"/nonexistent/zant/x.sql");
        // A run that cannot get its text returns -1, unlike a run whose statements fail, which
        // returns the number of errors. The message starts with (0,0) because there is no token to
        // point at.
        EXPECT_EQ(p.Parse(), -1);
        EXPECT_EQ(ToUtf8(p.GetErrorMessages()),
                  "(0,0) expected token:/nonexistent/zant/x.sql does not exists!");
    }
    {
        // A statement class that fails to be made ends the split with one entry.
        SCOPED_TRACE("split fails");
        const TKxFrontEnd saved = TKxParserFactory::FrontEnd(DbVAccess);
        TKxFrontEnd standIn = saved;
        // Only the statement factory is replaced. The lexer stays as it was, so the text is
        // tokenized normally and the exception comes up in the split.
        standIn.CreateStatement = [](TSqlStatementType, TDbVendor) -> TCustomSqlStatement* {
            throw EKxError("no statement class");
        };
        TKxParserFactory::RegisterFrontEnd(DbVAccess, standIn);
        TQuorinParser p(DbVAccess);
        p.SqlText.SetText(u"select 1 from dual;");
        const int r = p.Parse();
        TKxParserFactory::RegisterFrontEnd(DbVAccess, saved);
        EXPECT_EQ(r, -1);
        // Searching backwards from position 0 can only match at the very start, so this is a
        // "starts with" test. What follows the prefix is left open.
        EXPECT_EQ(ToUtf8(p.GetErrorMessages()).rfind("(0,0) expected token:Fatal error(123):", 0),
                  0u)
            << ToUtf8(p.GetErrorMessages());
    }
}

TEST(ParseRun, ExceptionWhileTokenizingBecomesAnEntry) {
    // Throws on the first request for a token, so the run fails before any statement can be split
    // off.
    struct ThrowingLexer : TKxCustomLexer {
        int yylexwrap(TSourceToken*&) override { throw EKxError("boom"); }
    };
    const TKxFrontEnd saved = TKxParserFactory::FrontEnd(DbVMssql);
    TKxFrontEnd standIn = saved;
    standIn.CreateLexer = [] { return new ThrowingLexer(); };
    // Registered before the parser is built, so the parser picks up the throwing lexer. The inner
    // block then ends the parser's life before the original front end is put back.
    TKxParserFactory::RegisterFrontEnd(DbVMssql, standIn);
    {
        TQuorinParser p(DbVMssql);
        p.SqlText.SetText(u"select 1");
        // The exception must not leave Parse: it becomes the -1 and an entry that carries the
        // exception's own text, "boom".
        EXPECT_EQ(p.Parse(), -1);
        EXPECT_EQ(ToUtf8(p.GetErrorMessages()), "(0,0) expected token:Tokenlizer error: boom");
        EXPECT_EQ(p.GetSqlStatements().Count(), 0);
    }
    TKxParserFactory::RegisterFrontEnd(DbVMssql, saved);
}

TEST(ParseRun, StatementWithoutGrammarIsNotParsedAndSaysWhy) {
    // A dialect whose grammar is missing: its lexer alone.
    const TKxFrontEnd saved = TKxParserFactory::FrontEnd(DbVMssql);
    TKxFrontEnd lexerOnly = saved;
    // With no parser factory the dialect can still tokenize and split, so the run reaches the
    // parsing of the single statements and fails there.
    lexerOnly.CreateParser = nullptr;
    TKxParserFactory::RegisterFrontEnd(DbVMssql, lexerOnly);
    TQuorinParser p(DbVMssql);
    EXPECT_EQ(p.GetGrammarParser(), nullptr);
    p.SqlText.SetText(u"select 1\nselect 2");
    const int parsed = p.Parse();
    // Put back as soon as the run is over; the checks below read only results that the parser and
    // its statements already hold.
    TKxParserFactory::RegisterFrontEnd(DbVMssql, saved);
    // The result counts errors, one for each statement: the first failure does not stop the run,
    // and the second statement gets its own entry.
    EXPECT_EQ(parsed, 2);
    for (int i = 0; i < 2; ++i) {
        TCustomSqlStatement* s = p.GetSqlStatements().GetStatement(i);
        EXPECT_FALSE(s->Parsed);
        EXPECT_TRUE(s->isnotParsedOrParseError());
        // Entry i belongs to statement i, since each statement adds exactly one entry and they are
        // parsed in script order.
        EXPECT_EQ(ToUtf8(p.GetSyntaxError(i).errorstr), "fatal error 100090");
    }
    EXPECT_NE(ToUtf8(p.GetErrorMessages()).find("No grammar parser"), std::string::npos);
}

}  // namespace
