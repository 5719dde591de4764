// The SQL Server printers on parsed statements: routine heads with their parameter lists under
// the list options, bodies and their terminators, DECLARE, IF ... ELSE and WHILE, EXECUTE with
// its arguments and the SQL of its string, the small statements, input text of a skipped
// statement, the owner check, and the owner classes that make printers. Every printed text must
// read as the input's tokens (words in any letter case, white space aside).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "dialects/mssql/mssqlroutinenodes.h"
#include "dialects/mssql/mssqlstmt.h"
#include "engine/printers/printedsql.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_funccall.h"
#include "printers/concretepp.h"
#include "printers/mssqlconcretepp.h"
#include "statements/altertablestatement.h"
#include "statements/createtablestatement.h"
#include "statements/ddlstatement.h"
#include "statements/deletestatement.h"
#include "statements/insertstatement.h"
#include "statements/mergestatement.h"
#include "statements/updatestatement.h"

namespace zant::testing {
namespace {

/// The solid tokens of a T-SQL text: words upper-cased, literals without their white space
/// (the SQL inside an EXEC string may be laid out), everything else as written.
std::vector<std::string> tokensOf(const std::string& sql) {
    TQuorinParser reader(DbVMssql);
    reader.SqlText.SetText(FromUtf8(sql));
    std::vector<std::string> out;
    if (reader.SQLTextToTokenList() != 0) return out;
    TSourceTokenList* list = reader.GetSourceTokenList();
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (t->TokenType == ttReturn || t->TokenType == ttWhiteSpace) continue;
        std::string text;
        for (char c : ToUtf8(t->AsText))
            if (t->TokenType != ttSQString || (c != ' ' && c != '\r' && c != '\n'))
                text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        out.push_back(text);
    }
    return out;
}

struct MssqlPrintCase {
    const char* id;
    const char* sql;
    void (*options)();
    const char* expected;
};

/// Runs every row with default options plus its own; the printed text must be the expected
/// one and keep the input's tokens in their order.
void runMssqlCases(const std::initializer_list<MssqlPrintCase>& cases) {
    for (const MssqlPrintCase& c : cases) {
        SCOPED_TRACE(c.id);
        FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        if (c.options != nullptr) c.options();
        Printed p(c.sql);
        const std::string printed = p.pretty();
        EXPECT_EQ(printed, c.expected) << c.sql;
        EXPECT_EQ(tokensOf(printed), tokensOf(c.sql)) << printed;
    }
}

TEST(MssqlRoutinePrinters, ProcedureParametersFollowTheListOptions) {
    runMssqlCases({
        // One parameter a line under the name, indented by the width of CREATE PROCEDURE;
        // the data types in one column.
        {"proc-1.defaults", "create procedure p @id int, @amount money = 0 output as select 1",
         nullptr,
         "CREATE PROCEDURE P\n"
         "                @id     INT,\n"
         "                @amount MONEY = 0 OUTPUT\n"
         "AS\n"
         "  SELECT 1"},
        {"proc-1.no-parameters", "create procedure p as select 1", nullptr,
         "CREATE PROCEDURE P\nAS\n  SELECT 1"},
        {"proc-1.empty-parentheses", "create proc q() as return 1", nullptr,
         "CREATE PROC Q( )\nAS\n  RETURN 1"},
        {"proc-1.wrapped", "create procedure p @id int, @amount money as select 1",
         [] { gFmtOpt->Parameters_Style = asWrapped; },
         "CREATE PROCEDURE P\n"
         "                @id INT,@amount MONEY\n"
         "AS\n"
         "  SELECT 1"},
        // The later names are padded to two less, so the types still line up.
        {"proc-1.before-comma-with-space", "create procedure p @id int, @amount money as select 1",
         [] { gFmtOpt->Parameters_LinefeedsComma_option = lfbeforeCommaWithSpace; },
         "CREATE PROCEDURE P\n"
         "                @id       INT\n"
         "                , @amount MONEY\n"
         "AS\n"
         "  SELECT 1"},
        {"proc-1.names-right", "create procedure p @id int, @amount money as select 1",
         [] { gFmtOpt->Parameters_align_option = aloRight; },
         "CREATE PROCEDURE P\n"
         "                    @id INT,\n"
         "                @amount MONEY\n"
         "AS\n"
         "  SELECT 1"},
        // OR ALTER, the number, the parentheses, WITH and FOR REPLICATION all stay.
        {"proc-1.head-parts",
         "create or alter procedure p;2 (@a int, @b varchar(10) = null) with recompile for "
         "replication as select 1",
         nullptr,
         "CREATE OR ALTER PROCEDURE P;2(\n"
         "                         @a INT,\n"
         "                         @b VARCHAR(10) = NULL)\n"
         "WITH RECOMPILE\n"
         "FOR REPLICATION\n"
         "AS\n"
         "  SELECT 1"},
    });
}

TEST(MssqlRoutinePrinters, BodiesKeepEveryTerminatorOnce) {
    runMssqlCases({
        {"body-1.blank-line", "create procedure p as select 1; update t set a = 1;", nullptr,
         "CREATE PROCEDURE P\nAS\n  SELECT 1;\n\n  UPDATE t\n  SET    a = 1;"},
        {"body-1.no-blank-line", "create procedure p as select 1; update t set a = 1;",
         [] { gFmtOpt->InsertBlankLineInBatchSqls = false; },
         "CREATE PROCEDURE P\nAS\n  SELECT 1;\n  UPDATE t\n  SET    a = 1;"},
        // A comment after the terminator comes with it; the terminator is written once.
        {"body-1.comment-after-terminator",
         "create procedure p as declare @i int = 0; /* so far */ print @i", nullptr,
         "CREATE PROCEDURE P\nAS\n  DECLARE  @i INT = 0; /* so far */\n\n  PRINT @i"},
        // The block writes its own terminator; the procedure adds none after END.
        {"body-1.block", "create procedure p as begin print 'a'; end;", nullptr,
         "CREATE PROCEDURE P\nAS\n  BEGIN\n    PRINT 'a';\n  END;"},
        // Terminators inside a block stay even where the option would drop them.
        {"body-1.ignore-semicolon", "begin print 'a'; print 'b'; end;",
         [] {
             gFmtOpt->MssqlIgnoreSemiColon = true;
             gFmtOpt->InsertBlankLineInBatchSqls = false;
         },
         "BEGIN\n  PRINT 'a';\n  PRINT 'b';\nEND;"},
        {"body-1.trigger",
         "create trigger tr on dbo.t with encryption instead of delete, update not for "
         "replication as begin rollback; end",
         nullptr,
         "CREATE TRIGGER tr\n"
         "ON dbo.t\n"
         "WITH ENCRYPTION\n"
         "INSTEAD OF DELETE,UPDATE\n"
         "NOT FOR REPLICATION\n"
         "AS\n"
         "  BEGIN\n"
         "    ROLLBACK;\n"
         "  END"},
        {"body-1.database-trigger", "create trigger d on database for create_table as print 'x'",
         nullptr, "CREATE TRIGGER d\nON DATABASE\nFOR CREATE_TABLE\nAS\n  PRINT 'x'"},
        // Under UseTab the body's first line is indented with a tab as the lines under it are.
        {"body-1.tabs", "create procedure p as begin if @a = 1 print 'a'; end",
         [] { gFmtOpt->UseTab = true; },
         "CREATE PROCEDURE P\nAS\n\tBEGIN\n\t\tIF @a = 1\n\t\t\tPRINT 'a';\n\tEND"},
    });
}

TEST(MssqlRoutinePrinters, FunctionsOfTheThreeReturnKinds) {
    runMssqlCases({
        {"func-1.scalar", "create function f (@a int) returns int as begin return @a; end", nullptr,
         "CREATE FUNCTION F\n"
         "               (@a INT)\n"
         "RETURNS INT\n"
         "AS\n"
         "  BEGIN\n"
         "    RETURN @a;\n"
         "  END"},
        // A returned query stands on its own line.
        {"func-1.inline-table", "create function g () returns table as return (select a from t)",
         nullptr,
         "CREATE FUNCTION G( )\n"
         "RETURNS TABLE\n"
         "AS\n"
         "  RETURN\n"
         "    (SELECT a\n"
         "     FROM   t)"},
        {"func-1.table-variable",
         "create function h (@a int) returns @t table (x int, yy decimal(10,2)) with "
         "schemabinding as begin return; end",
         nullptr,
         "CREATE FUNCTION H\n"
         "               (@a INT)\n"
         "RETURNS @t TABLE(x  INT,\n"
         "                 yy DECIMAL(10,2))\n"
         "WITH SCHEMABINDING\n"
         "AS\n"
         "  BEGIN\n"
         "    RETURN;\n"
         "  END"},
    });
}

TEST(MssqlRoutinePrinters, DeclareAlignsItsVariables) {
    runMssqlCases({
        {"decl-1.defaults", "declare @a int = 1, @bbb varchar(10)", nullptr,
         "DECLARE  @a   INT = 1,\n"
         "         @bbb VARCHAR(10)"},
        {"decl-1.line-break-after-declare", "declare @a int = 1, @bbb varchar(10)",
         [] { gFmtOpt->LinebreakAfterDeclare = true; },
         "DECLARE\n"
         "  @a   INT = 1,\n"
         "  @bbb VARCHAR(10)"},
        // The column names padded as CREATE TABLE pads them; the constraint is not.
        {"decl-1.table-variable", "declare @t table (k int primary key, qty int, check (qty > 0))",
         nullptr,
         "DECLARE  @t  TABLE(\n"
         "                   k   INT PRIMARY KEY,\n"
         "                   qty INT,\n"
         "                   CHECK (qty > 0))"},
        {"decl-1.cursor", "declare c insensitive scroll cursor for select a from t", nullptr,
         "DECLARE c INSENSITIVE SCROLL CURSOR FOR\n"
         "SELECT a\n"
         "FROM   t"},
        {"decl-1.cursor-words", "declare c cursor local fast_forward for select a from t", nullptr,
         "DECLARE c CURSOR LOCAL FAST_FORWARD FOR\n"
         "SELECT a\n"
         "FROM   t"},
    });
}

// Sorting orders the printed list only; each variable keeps its whole declaration, and the
// statement's own list (which its walk and layout follow) keeps the source order.
TEST(MssqlRoutinePrinters, SortedDeclareLeavesTheStatementAlone) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    gFmtOpt->SortDeclareVars = true;
    Printed p("declare @b int = 1, @a int = 2");
    EXPECT_EQ(p.pretty(), "DECLARE  @a INT = 2,\n         @b INT = 1");
    auto* declare = dynamic_cast<TMssqlDeclare*>(p.statement());
    ASSERT_NE(declare, nullptr);
    auto* first = dynamic_cast<_TMssql_declare_var*>(asNode(declare->Variables->GetItems(0)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ToUtf8(first->VarName->AsText), "@b");
    EXPECT_EQ(p.pretty(), "DECLARE  @a INT = 2,\n         @b INT = 1");
}

TEST(MssqlStatementPrinters, IfAndWhileBranches) {
    runMssqlCases({
        // The IF branch by IdentLen, the ELSE branch by a fixed 2.
        {"if-1.indents", "if @a > 0 print 'a' else print 'b'", [] { gFmtOpt->IdentLen = 4; },
         "IF @a > 0\n    PRINT 'a'\nELSE\n  PRINT 'b'"},
        {"if-1.aligned", "if @a > 0 print 'a' else print 'b'",
         [] { gFmtOpt->AlignIFStatement = true; }, "IF @a > 0\nPRINT 'a'\nELSE\nPRINT 'b'"},
        // A block branch is not followed by a terminator; another statement gets its own.
        {"if-1.block-branch", "if @a = 1 begin print 'a'; end else print 'b';", nullptr,
         "IF @a = 1\n  BEGIN\n    PRINT 'a';\n  END\nELSE\n  PRINT 'b';"},
        {"if-1.while", "while @a < 10 break", nullptr, "WHILE @a < 10\n  BREAK"},
    });
}

TEST(MssqlStatementPrinters, ExecuteArgumentsAndStrings) {
    runMssqlCases({
        // Each argument but the last ends its line in a blank and the separator.
        {"exec-1.arguments", "exec dbo.p @id = 1, @amount = 2, @name = 'x'", nullptr,
         "EXEC dbo.P\n  @id = 1 ,\n  @amount = 2 ,\n  @name = 'x'"},
        {"exec-1.arguments-on-the-line", "exec @rc = p 1, 'a' output with recompile;",
         [] { gFmtOpt->LinebreakBeforeParamInExec = false; },
         "EXEC @rc = P 1 ,\n             'a' OUTPUT WITH RECOMPILE;"},
        // The SQL in the string is laid out, its lines continuing after the quote.
        {"exec-1.string", "exec ('select a from t where b = ''x''')", nullptr,
         "EXEC( 'SELECT a\n"
         "       FROM   t\n"
         "       WHERE  b = ''x''')"},
        {"exec-1.national-string", "exec (N'select a from t')", nullptr,
         "EXEC( N'SELECT a\n        FROM   t')"},
        {"exec-1.short-string", "exec ('x')", nullptr, "EXEC( 'x')"},
        {"exec-1.variable", "exec (@sql)", nullptr, "EXEC( @sql)"},
        {"exec-1.concatenation", "exec ('select 1 ' + @sql)", nullptr, "EXEC( 'select 1 ' + @sql)"},
        // SQL the nested run cannot read stays as written.
        {"exec-1.broken-string", "exec ('select from where (((')", nullptr,
         "EXEC( 'select from where (((')"},
        {"exec-1.linked-server", "exec ('select 1') at srv", nullptr, "EXEC( 'SELECT 1') AT srv"},
        // A call without EXEC (first in the script, so a call) is written as it stands.
        {"exec-1.bare-call", "p1 1,  2 -- note", nullptr, "p1 1,  2 -- note"},
    });
}

TEST(MssqlStatementPrinters, SmallStatements) {
    runMssqlCases({
        {"set-1.variable", "set @a += 2", nullptr, "SET @a += 2"},
        {"set-1.option", "set identity_insert dbo.t on;", nullptr, "SET IDENTITY_INSERT dbo.t ON;"},
        {"set-1.cursor", "set @c = cursor forward_only static for select a from t", nullptr,
         "SET @c = CURSOR FORWARD_ONLY STATIC FOR SELECT a\n"
         "                                        FROM   t"},
        {"fetch-1.into", "fetch next from c into @a, @b", nullptr,
         "FETCH NEXT FROM c\nINTO @a,\n     @b"},
        {"fetch-1.global", "fetch absolute 5 from global c into @a", nullptr,
         "FETCH ABSOLUTE 5 FROM GLOBAL c\nINTO @a"},
        // Without orientation FETCH keeps the blank of the absent part.
        {"fetch-1.bare", "fetch c", nullptr, "FETCH  c"},
        {"raiserror-1.arguments", "raiserror ('msg %d', 16, 1, @a) with nowait, log", nullptr,
         "RAISERROR ('msg %d',16,1,@a) WITH NOWAIT,LOG"},
        {"raiserror-1.old-form", "raiserror 50001 'old style'", nullptr,
         "RAISERROR 50001 'old style'"},
        {"drop-1.tables", "drop table t1, dbo.t2", nullptr, "DROP TABLE t1,dbo.t2"},
        {"use-1", "use master", nullptr, "USE master"},
        {"print-1", "print 'done'", nullptr, "PRINT 'done'"},
        {"return-1.value", "return @a", nullptr, "RETURN @a"},
        {"go-1", "go", nullptr, "GO"},
        // Dotted names stay whole; every other word one blank apart.
        {"dummy-1.dbcc", "dbcc checkdb (db1.dbo)", nullptr, "DBCC CHECKDB ( db1.dbo )"},
        // The terminator of a statement kept as tokens is held by no field, and still written.
        {"dummy-1.terminator", "revoke select on t from u;", nullptr, "REVOKE SELECT ON t FROM u;"},
    });
}

// The transaction statements print their words one blank apart, so a routine holding them is
// printed, not answered as written.
TEST(MssqlStatementPrinters, TransactionStatements) {
    runPrintCases({
        {"tran-1.begin-mark", "begin distributed tran t1 with mark 'nightly load';", nullptr,
         "BEGIN DISTRIBUTED TRAN t1 WITH MARK 'nightly load';"},
        {"tran-1.commit-work", "commit work", nullptr, "COMMIT WORK"},
        {"tran-1.rollback-variable", "rollback   tran @name;", nullptr, "ROLLBACK TRAN @name;"},
        {"tran-1.save-comment", "-- savepoint\nsave transaction sp2", nullptr,
         "-- savepoint\nSAVE TRANSACTION sp2"},
        {"tran-1.procedure",
         "create procedure p as\nif @@trancount > 0 save transaction x; else begin tran;\n"
         "update t set a = 1;\nif @@trancount > 0 rollback transaction x; else commit;",
         nullptr,
         "CREATE PROCEDURE P\nAS\n  IF @@TRANCOUNT > 0\n    SAVE TRANSACTION x;\n  ELSE\n"
         "    BEGIN TRAN;\n\n  UPDATE t\n  SET    a = 1;\n\n  IF @@TRANCOUNT > 0\n"
         "    ROLLBACK TRANSACTION x;\n  ELSE\n    COMMIT;"},
    });
}

// A statement the error recovery skipped is written as it stands in the input: the comment
// above it, and either the comment that ends its last line (more follows) or the rest of the
// script (it is the last).
TEST(MssqlStatementPrinters, SkippedStatementKeepsItsInputText) {
    const struct {
        const char* id;
        const char* sql;
        const char* expected;
    } cases[] = {
        {"error-1.followed", "begin\n  -- broken\n  select from where -- here\n  print 'x'\nend",
         "-- broken\nselect from where -- here"},
        {"error-1.last", "-- broken\nselect  from where -- here\n\n-- tail\n",
         "-- broken\nselect  from where -- here\n\n-- tail\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TQuorinParser p(DbVMssql);
        p.SqlText.SetText(FromUtf8(c.sql));
        ASSERT_EQ(p.SQLTextToTokenList(), 0);
        TSourceTokenList* list = p.GetSourceTokenList();
        TSourceToken* first = nullptr;
        for (int i = 0; i < list->Count(); ++i) {
            TSourceToken* t = list->GetItem(i);
            if (t->AsText == u"select" || t->AsText == u"from" || t->AsText == u"where") {
                t->TokenStatus = tsSynataxError;
                if (first == nullptr) first = t;
            }
        }
        _TMssqlErrorStmt raw;
        raw.ErrorToken = first;
        TMssqlErrorStmt s(DbVMssql);
        s.Root = &raw;
        ASSERT_EQ(s.DoParseStatement(nullptr), 0);
        s.Parsed = true;
        s.CreatePP();
        EXPECT_EQ(lf(s.GetAsPrettyText()), c.expected);
    }
}

TEST(MssqlStatementPrinters, AnswerTheOwnerCheckForAStatementOfAnotherKind) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    Printed p("if @a = 1 print 'a'");
    auto* block = new TMssqlBlockPP(p.statement());
    EXPECT_EQ(ToUtf8(block->GetAsPrettyText()),
              "Owner class should be TMssqlBlock, error classtype:TMssqlIfElse");
}

// Every owner class makes the printer of its kind, once.
TEST(PrinterOwners, EachOwnerClassMakesItsPrinter) {
    const struct {
        std::function<TKx_Node*()> make;
        const char* printer;
    } owners[] = {
        {[] { return new TSelectSqlStatement(DbVMssql); }, "TSelectSqlStatementPP"},
        {[] { return new TCreateTableSqlStatement(DbVMssql); }, "TCreateTableSqlStatementPP"},
        {[] { return new TCreateViewSqlStatement(DbVMssql); }, "TCreateViewSqlStatementPP"},
        {[] { return new TCreateIndexSqlStatement(DbVMssql); }, "TCreateIndexSqlStatementPP"},
        {[] { return new TDeleteSqlStatement(DbVMssql); }, "TDeleteSqlStatementPP"},
        {[] { return new TMergeSqlStatement(DbVMssql); }, "TMergeSqlStatementPP"},
        {[] { return new TKxCustomExpression(); }, "TKxCustomExpressionPP"},
        {[] { return new TAlterSessionStatement(DbVOracle); }, "TAlterSessionStatementPP"},
        {[] { return new TAlterTableStatement(DbVMssql); }, "TAlterTableStatementPP"},
        {[] { return new TInsertSqlStatement(DbVMssql); }, "TInsertSqlStatementPP"},
        {[] { return new TUpdateSqlStatement(DbVMssql); }, "TUpdateSqlStatementPP"},
        {[] { return new TKxJoin(); }, "TkxJoinPP"},
        {[] { return new TKxJoinItem(); }, "TKxJoinItemPP"},
        {[] { return new TKxConstraintRefClause(); }, "TKxConstraintRefClausePP"},
        {[] { return new TKx_FuncCall(); }, "TKx_FuncCallPP"},
        {[] { return new TMssqlBlock(); }, "TMssqlBlockPP"},
        {[] { return new _TMssql_opt_declaration_expr(); }, "_TMssql_opt_declaration_exprPP"},
        {[] { return new _TMssql_ParameterDecl(); }, "_TMssql_ParameterDeclPP"},
        {[] { return new _TMssql_declare_var(); }, "_TMssql_declare_varPP"},
        {[] { return new TMssqlCreateTrigger(); }, "TMssqlCreateTriggerPP"},
        {[] { return new TMssqlCreateProcedure(); }, "TMssqlCreateProcedurePP"},
        {[] { return new TMssqlCreateFunction(); }, "TMssqlCreateFunctionPP"},
        {[] { return new TMssqlReturn(); }, "TMssqlReturnPP"},
        {[] { return new TMssqlDropTable(); }, "TMssqlDropTablePP"},
        {[] { return new TMssqlExecute(); }, "TMssqlExecutePP"},
        {[] { return new TMssqlSet(); }, "TMssqlSetPP"},
        {[] { return new TMssqlFetch(); }, "TMssqlFetchPP"},
        {[] { return new TMssqlDeclare(); }, "TMssqlDeclarePP"},
        {[] { return new TMssqlWithas(); }, "TMssqlWithasPP"},
        {[] { return new TMssqlUse(); }, "TMssqlUsePP"},
        {[] { return new TMssqlErrorStmt(); }, "TMssqlErrprStmtPP"},
        {[] { return new TMssqlGo(); }, "TMssqlGoPP"},
        {[] { return new TMssqlRaiserror(); }, "TMssqlRaiserrorPP"},
        {[] { return new TMssqlPrint(); }, "TMssqlPrintPP"},
        {[] { return new TMssqlDummyStmt(); }, "TMssqlDummyStmtPP"},
        {[] { return new TMssqlIfElse(); }, "TMssqlIfElsePP"},
        {[] { return new _TMssqlStmt(); }, "_TMssqlStmtPP"},
        {[] { return new TMssqlBeginTran(); }, "TMssqlBeginTranPP"},
        {[] { return new TMssqlSaveTran(); }, "TMssqlSaveTranPP"},
        {[] { return new TMssqlCommit(); }, "TMssqlCommitPP"},
        {[] { return new TMssqlRollback(); }, "TMssqlCommitPP"},
    };
    for (const auto& o : owners) {
        SCOPED_TRACE(o.printer);
        std::unique_ptr<TKx_Node> node(o.make());
        node->CreatePP();
        ASSERT_NE(node->CustomPP(), nullptr);
        EXPECT_STREQ(node->CustomPP()->ClassName(), o.printer);
        TCustomPP* first = node->CustomPP();
        node->CreatePP();
        EXPECT_EQ(node->CustomPP(), first);
    }
}

// Statements nest as deep as the binding allows (a few hundred levels): an ELSE IF chain and
// nested blocks print whole, without running out of stack under the sanitizers.
TEST(MssqlStatementPrinters, DeeplyNestedStatementsPrintWhole) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    std::string chain = "if @a = 0 print 0";
    for (int i = 1; i < 260; ++i)
        chain += " else if @a = " + std::to_string(i) + " print " + std::to_string(i);
    std::string blocks;
    for (int i = 0; i < 500; ++i) blocks += "begin ";
    blocks += "print 1;";
    for (int i = 0; i < 500; ++i) blocks += " end";
    for (const std::string& sql : {chain, blocks}) {
        Printed p(sql);
        ASSERT_TRUE(p.statement()->Parsed);
        EXPECT_EQ(tokensOf(p.pretty()), tokensOf(sql));
    }
}

// Every statement of the SQL Server corpus that parses and has a printer prints with its own
// tokens in their order (comments, which travel with the token they precede, aside).
TEST(MssqlStatementPrinters, CorpusStatementsKeepTheirTokens) {
    auto solid = [](const std::string& sql) {
        std::vector<std::string> out;
        for (const std::string& t : tokensOf(sql))
            if (t.rfind("--", 0) != 0 && t.rfind("/*", 0) != 0) out.push_back(t);
        return out;
    };
    int printed = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(ZANT_TEST_DATA) + "/corpus/mssql")) {
        if (entry.path().extension() != ".sql") continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string script((std::istreambuf_iterator<char>(in)), {});
        FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        Printed p(script);
        for (int i = 0; i < p.parser.SqlStatements.Count(); ++i) {
            TCustomSqlStatement* s = p.statement(i);
            std::string input;
            for (int k = 0; k < s->SourceTokenList->Count(); ++k)
                input += ToUtf8(s->SourceTokenList->GetItem(k)->AsText);
            const std::string text = p.pretty(i);
            if (!s->Parsed || s->CustomPP() == nullptr) continue;
            ++printed;
            EXPECT_EQ(solid(text), solid(input)) << text;
        }
    }
    EXPECT_GT(printed, 0);
}

}  // namespace
}  // namespace zant::testing
