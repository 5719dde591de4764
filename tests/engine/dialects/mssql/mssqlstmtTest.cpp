// The T-SQL statement classes of control of flow, declarations and routines: nested statements
// made from their wrappers, the script-level road (own layout, or the fallback formatter with or
// without an error entry), rebuilt texts and walks that keep every token, the trigger's table,
// very deep nesting, and the golden scripts under data/golden/mssql/routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "dialects/mssql/mssqlstmt.h"
#include "engine/statements/parsedquery.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing;

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string withLf(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

/// The script formatted with the current options: LF line ends, no final line end; `errors`
/// receives the facade's messages.
std::string formatted(const std::string& sql, std::string* errors = nullptr) {
    TQuorinParser p(DbVMssql);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    if (errors != nullptr) *errors = ToUtf8(p.GetErrorMessages());
    std::string out = withLf(ToUtf8(p.GetFormattedSqlText().Text()));
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

/// The words of a text: runs of non-blank characters.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

std::string classesOf(const std::vector<TCustomSqlStatement*>& body) {
    std::string out;
    for (TCustomSqlStatement* s : body) out += (out.empty() ? "" : " ") + std::string(s->ClassName());
    return out;
}

class MssqlStatements : public ::testing::Test {
protected:
    FmtOptScope scope_;
    void SetUp() override { gFmtOpt->InitDefaultConfig(); }
};

}  // namespace

TEST_F(MssqlStatements, NestedStatementsGetTheClassOfTheirTag) {
    Parsed p(
        "begin\n"
        "  select 1;\n"
        "  print 'x';\n"
        "  while 1 = 1 break;\n"
        "  begin try return end try begin catch print 'y' end catch\n"
        "  declare @a int;\n"
        "  if @a > 0 select 2 else raiserror('x', 16, 1);\n"
        "end");
    auto* block = dynamic_cast<TMssqlBlock*>(p.parser.SqlStatements.GetStatement(0));
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->Statements.size(), 6u);
    EXPECT_EQ(classesOf(block->Statements),
              "TSelectSqlStatement TMssqlPrint TMssqlIfElse TMssqlTryCatch TMssqlDeclare "
              "TMssqlIfElse");
    auto* loop = dynamic_cast<TMssqlIfElse*>(block->Statements[2]);
    EXPECT_TRUE(loop->IsWhile);
    EXPECT_EQ(loop->SqlStatementType, sstMssqlIf);  // a nested WHILE keeps the IF type
    auto* tryCatch = dynamic_cast<TMssqlTryCatch*>(block->Statements[3]);
    EXPECT_EQ(classesOf(tryCatch->TryStatements), "TMssqlReturn");
    EXPECT_EQ(classesOf(tryCatch->CatchStatements), "TMssqlPrint");
    auto* branch = dynamic_cast<TMssqlIfElse*>(block->Statements[5]);
    ASSERT_NE(branch, nullptr);
    EXPECT_STREQ(NestedStatementOf(branch->ElseStmt)->ClassName(), "TMssqlRaiserror");
    EXPECT_FALSE(block->HoldsForeignStatement);
    EXPECT_TRUE(block->Parsed);
    EXPECT_EQ(p.parser.GetErrorCount(), 0);
    // A statement without a class of its own leaves the block to the fallback formatter,
    // without an error entry. Every statement the grammar builds has a class, so the block's
    // one statement is given a tag without one and the block is bound again.
    Parsed foreign("begin print 'x'; end");
    auto* outer = dynamic_cast<TMssqlBlock*>(foreign.parser.SqlStatements.GetStatement(0));
    ASSERT_NE(outer, nullptr);
    auto* rawBlock = dynamic_cast<_TMssqlBlock*>(outer->GetRoot());
    ASSERT_NE(rawBlock, nullptr);
    auto* wrapper = dynamic_cast<_TMssqlStmt*>(rawBlock->Items->GetItems(0));
    ASSERT_NE(wrapper, nullptr);
    wrapper->StmtNode->NodeTag = T_MssqlPermission;
    outer->ParseStatement(nullptr, true);
    EXPECT_TRUE(outer->HoldsForeignStatement);
    EXPECT_FALSE(outer->Parsed);
    EXPECT_EQ(foreign.parser.GetErrorCount(), 0);

    const struct {
        TNodeTag tag;
        TSqlStatementType type;
    } tags[] = {{T_MssqlBlock, sstMssqlBlock},   {T_MssqlIfelse, sstMssqlIf},
                {T_MssqlTryCatch, sstMssqlTryCatch}, {T_MssqlDrop, sstMssqlDrop},
                {T_ErrorStmt, sstErrorStmt},     {T_SelectStmt, sstSelect},
                {T_MssqlWithas, sstMssqlWithas}, {T_Expr, sstUnknown}};
    for (const auto& row : tags) EXPECT_EQ(MssqlStatementTypeOfTag(row.tag), row.type) << row.tag;
}

// Which road a script-level statement takes: its own layout, or the fallback formatter with an
// error entry (a broken statement) or without one (a statement the grammar or the classes do
// not cover yet, which is no fault of the script).
TEST_F(MssqlStatements, ScriptLevelRoad) {
    const struct {
        const char* id;
        const char* sql;
        bool ownLayout;
        int errors;
    } cases[] = {
        {"road-1.print", "create proc p as begin print 'x' end", true, 0},
        {"road-1.function", "create function f () returns int as begin return 1 end", true, 0},
        {"road-1.trigger", "create trigger tr on t after insert as select 1 from inserted", true,
         0},
        {"road-1.if", "if 1 = 1 print 'a' else print 'b'", true, 0},
        {"road-1.use", "use master", true, 0},
        {"road-1.set", "create proc p as begin set nocount on; select 1 end", true, 0},
        {"road-1.rollback", "create proc p as begin if @@trancount > 0 rollback end", true, 0},
        {"road-1.exec", "create proc p as exec dbo.q @a = 1 output", true, 0},
        {"road-1.insert", "create proc p as insert into t values (1)", true, 0},
        {"road-1.constraint", "declare @t table (a int primary key)", true, 0},
        {"road-1.raiserror", "create proc p as raiserror('x', 16, 1)", true, 0},
        {"road-1.begin-tran", "create proc p as begin begin tran; select 1 end", true, 0},
        {"road-1.go-count", "go 5", true, 0},
        {"road-1.throw", "create proc p as begin throw 50001, 'x', 1 end", true, 0},
        {"road-1.grant", "create proc p as begin grant select on t to u end", true, 0},
        // A refused statement in a body is laid out in place; the routine keeps its layout.
        {"road-4.deny", "create proc p as begin deny select on t to u end", true, 1},
        {"road-1.waitfor-receive",
         "create proc p as waitfor (receive top (1) * from q), timeout 500", true, 0},
        {"road-1.statistics", "create proc p as begin update statistics dbo.T end", true, 0},
        {"road-3.broken", "create proc p as begin select 1 from end", false, 1},
        {"road-3.broken-if", "if (1 = 1 print 'a'", false, 1},
        // Forms and parts no rule reads keep the fallback road with a warning that names them,
        // and an error in a statement that has rules is reported.
        {"road-3.grant-permission", "grant impersonate on user::u to v", false, 1},
        {"road-1.statistics-options", "create statistics s on t (a) with fullscan", true, 0},
        {"road-2.inline-index", "declare @t table (a int, index ix nonclustered (a))", false, 1},
        {"road-3.grant-typo", "grant select on t too u;", false, 1},
        {"road-3.statistics-filter", "create statistics s on t (a) where a > > 1", false, 1},
        {"road-3.drop-index-option", "drop index ix on t with (online = maybe)", false, 1},
        // The XML index forms and CREATE OR ALTER VIEW start statements of their own classes;
        // CREATE TEMPORARY TABLE and CREATE BITMAP INDEX, which SQL Server does not know, start
        // none: they are reported and left to the fallback formatter.
        {"road-1.primary-xml-index", "create primary xml index x on t (c)", true, 0},
        {"road-1.xml-index", "create xml index x on t (c) using xml index px for path", true, 0},
        {"road-1.create-or-alter-view", "create or alter view v as select a from t", true, 0},
        {"road-3.temporary-table", "create temporary table t (a int)", false, 1},
        {"road-3.global-temporary-table", "create global temporary table t (a int)", false, 1},
        {"road-3.bitmap-index", "create bitmap index i on t (a)", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Parsed p(c.sql);
        TCustomSqlStatement* s = p.parser.SqlStatements.GetStatement(0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(!s->isnotParsedOrParseError(), c.ownLayout) << s->ClassName();
        EXPECT_EQ(p.parser.GetErrorCount() > 0 ? 1 : 0, c.errors)
            << ToUtf8(p.parser.GetErrorMessages());
    }
}

// Every error entry names a line and column of the script, also at the end of the input and
// at the END of a body; one refusal is one entry.
TEST_F(MssqlStatements, ErrorEntriesNameTheirPlace) {
    const struct {
        const char* sql;
        const char* place;
    } cases[] = {
        {"GRANT SELECT ON t TOO u;", "TOO(1,19)"},
        {"DROP INDEX ix ON t WITH (ONLINE = MAYBE)", "MAYBE(1,35)"},
        {"select from where", "end of input(1,13)"},
        {"CREATE PROCEDURE p AS BEGIN UPDATE t SET a = 1 WHERE b = END", "(1,58)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        EXPECT_EQ(p.parser.GetErrorCount(), 1);
        const std::string errors = ToUtf8(p.parser.GetErrorMessages());
        EXPECT_NE(errors.find(c.place), std::string::npos) << errors;
        EXPECT_EQ(errors.find("(-1,"), std::string::npos) << errors;
    }
}

// Every statement of the routine corpus is bound by its class: its walk offers its tokens in
// source order, its rebuilt text tokenizes to the same tokens, its tree has XML.
TEST_F(MssqlStatements, CorpusStatementsAreWalkedAndRebuiltWhole) {
    const std::string corpus =
        readFile(std::filesystem::path(ZANT_TEST_DATA) / "corpus" / "mssql" / "routines.sql");
    ASSERT_FALSE(corpus.empty());
    Parsed p(corpus);
    EXPECT_EQ(p.parser.GetErrorCount(), 0) << ToUtf8(p.parser.GetErrorMessages());
    int routines = 0;
    for (int i = 0; i < p.parser.SqlStatements.Count(); ++i) {
        TCustomSqlStatement* s = p.parser.SqlStatements.GetStatement(i);
        SCOPED_TRACE(sourceWords(s));
        EXPECT_NE(dynamic_cast<TMssqlStatement*>(s), nullptr) << s->ClassName();
        EXPECT_FALSE(s->isnotParsedOrParseError()) << s->ClassName();
        TokenCollector walk;
        s->Iterate(&walk);
        std::string walked = joined(walk.tokens);
        // A statement that walks its own terminator offers it last.
        if (s->TerminatorToken != nullptr && !walk.tokens.empty() &&
            walk.tokens.back() == s->TerminatorToken)
            walked = joined(std::vector<TSourceToken*>(walk.tokens.begin(), walk.tokens.end() - 1));
        EXPECT_EQ(walked, sourceWords(s));
        WideString message;
        EXPECT_TRUE(s->CheckAsTextAfterRebuild(message)) << ToUtf8(message);
        EXPECT_FALSE(s->GetAsXmlText().empty());
        const std::string name = s->ClassName();
        if (name == "TMssqlCreateProcedure" || name == "TMssqlCreateFunction" ||
            name == "TMssqlCreateTrigger")
            ++routines;
    }
    EXPECT_EQ(routines, 5);
}

TEST_F(MssqlStatements, RebuiltTextsOfBlocks) {
    const struct {
        const char* id;
        const char* sql;
        const char* text;
    } cases[] = {
        {"text-1.block", "begin select 1; print 'a' end;",
         "begin\r\nSelect 1;\r\nprint 'a'\r\n\r\nend;"},
        {"text-1.empty-block", "begin end", "begin\r\n\r\nend"},
        {"text-1.nested-block", "begin begin print 'a' end; end",
         "begin\r\nbegin\r\nprint 'a'\r\n\r\nend;\r\n\r\nend"},
        {"text-1.try", "begin try select 1; end try begin catch print 'x'; end catch;",
         "begin try\r\nSelect 1;\r\n\r\nend try\r\n\r\nbegin catch\r\nprint 'x';\r\n\r\nend "
         "catch\r\n;"},
        {"text-1.try-semicolons", "begin try; select 1; end try begin catch; print 'x'; end catch;",
         "begin try;\r\nSelect 1;\r\n\r\nend try\r\n\r\nbegin catch;\r\nprint 'x';\r\n\r\nend "
         "catch\r\n;"},
        {"text-1.empty-try", "begin try end try begin catch end catch",
         "begin try\r\n\r\nend try\r\n\r\nbegin catch\r\n\r\nend catch\r\n"},
        {"text-1.if-else", "if @a > 1 print 'a' else print 'b'",
         "if @a > 1\r\n  print 'a'\r\nelse\r\n  print 'b'"},
        {"text-1.return", "return", "return"},
        {"text-1.return-value", "return @a +\n 1", "return @a + 1"},
        {"text-1.proc", "create proc p @a int, @b int = 1 output as print @a; return",
         "create proc p\r\n  @a int,@b int = 1 output\r\nas\r\n  print @a;\r\n  \r\n  return\r\n"},
        {"text-1.declare", "declare @a int = 1, @b varchar(10)",
         "declare\r\n  @a int = 1,@b varchar(10)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Parsed p(c.sql);
        TCustomSqlStatement* s = p.parser.SqlStatements.GetStatement(0);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->Parsed) << ToUtf8(p.parser.GetErrorMessages());
        EXPECT_EQ(ToUtf8(s->GetAsText()), c.text);
    }
}

// A column of INSERTED or DELETED inside a trigger belongs to the trigger's table.
TEST_F(MssqlStatements, TriggerPseudoTablesLinkToTheTarget) {
    Parsed p(
        "create trigger dbo.tr on dbo.Orders after update as\n"
        "if exists (select 1 from inserted where Total < 0) print 'x'");
    auto* trigger = dynamic_cast<TMssqlCreateTrigger*>(p.parser.SqlStatements.GetStatement(0));
    ASSERT_NE(trigger, nullptr);
    ASSERT_TRUE(trigger->Parsed) << ToUtf8(p.parser.GetErrorMessages());
    ASSERT_NE(trigger->TableToken, nullptr);
    EXPECT_EQ(ToUtf8(trigger->TableToken->AsText), "Orders");
    EXPECT_EQ(trigger->FiringMode, 1);
    ASSERT_EQ(trigger->EventTokens.size(), 1u);
    TSourceToken* total = nullptr;
    for (int i = 0; i < trigger->SourceTokenList->Count(); ++i)
        if (trigger->SourceTokenList->GetItem(i)->AsText == u"Total")
            total = trigger->SourceTokenList->GetItem(i);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->GetParentObjectToken(), trigger->TableToken);
}

// A procedure of 2,000 nested IF ... BEGIN levels: no crash; the refused depth is reported (the
// grammar's stack ends first) and the script keeps every word. 250 levels, within that stack,
// are laid out by the classes.
TEST_F(MssqlStatements, DeepNestingIsRefusedSafely) {
    const int levels = 2000;
    std::string sql = "create procedure p as\n";
    for (int i = 0; i < levels; ++i) sql += "if @a > " + std::to_string(i) + " begin\n";
    sql += "print 'deep'\n";
    for (int i = 0; i < levels; ++i) sql += "end\n";
    std::string errors;
    const std::string out = formatted(sql, &errors);
    EXPECT_EQ(wordsOf(out).size(), wordsOf(sql).size());
    EXPECT_NE(errors, "");
    std::string deepest = "create procedure p as\n";
    for (int i = 0; i < 250; ++i) deepest += "if @a > " + std::to_string(i) + " begin\n";
    deepest += "print 'deep'\n";
    for (int i = 0; i < 250; ++i) deepest += "end\n";
    const std::string nested = formatted(deepest, &errors);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(wordsOf(nested).size(), wordsOf(deepest).size());
    EXPECT_NE(nested.find("\n    IF @a > 0\n      BEGIN\n"), std::string::npos);
    // A shallow one of the same shape is laid out by its classes.
    std::string shallow = "create procedure p as\n";
    for (int i = 0; i < 20; ++i) shallow += "if @a > " + std::to_string(i) + " begin\n";
    shallow += "print 'deep'\n";
    for (int i = 0; i < 20; ++i) shallow += "end\n";
    const std::string laid = formatted(shallow, &errors);
    EXPECT_EQ(errors, "");
    EXPECT_NE(laid.find("\n    IF @a > 0\n      BEGIN\n          IF @a > 1\n"), std::string::npos)
        << laid.substr(0, 200);
}

// A statement the grammar refuses gets exactly one entry, at its place; a form no rule reads
// gets a warning that names it. Valid forms that were cut apart (or refused) stay one statement
// and get no entry.
TEST_F(MssqlStatements, RefusalsAreReportedOnceAndValidFormsStayWhole) {
    const struct {
        const char* id;
        const char* sql;
        const char* entry;  // "" for none
        int statements;
    } cases[] = {
        {"refuse-1.grant-unknown", "GRANT frob TO u", "(1,7)", 1},
        {"refuse-1.grant-mixed", "GRANT SELECT, CREATE TABLE TO u", "(1,15)", 1},
        {"refuse-1.grant-mixed-in-block", "BEGIN\n  GRANT SELECT, CREATE TABLE TO u\n  SELECT 1\nEND",
         "(2,17)", 1},
        {"refuse-1.drop-in-block", "BEGIN DROP frob x SELECT 1 END", "frob(1,12)", 1},
        {"refuse-1.broken-in-proc",
         "create proc p as\nbegin\n  select 1 from t\n  selct 2\n  select 3\nend",
         "2(4,9)", 1},
        {"refuse-2.deny-after-select", "begin select 1 deny select on t to u end",
         "deny(1,16) laid out by the fallback formatter: the grammar has no rule for this form "
         "(DENY)",
         1},
        {"refuse-2.deny-in-proc",
         "create proc p as\nbegin\n  deny select, insert on t to u\n  select 2\nend",
         "deny(3,3) laid out by the fallback formatter: the grammar has no rule for this form (DENY)",
         1},
        {"refuse-2.deny-script", "DENY SELECT ON t TO u",
         "DENY(1,1) laid out by the fallback formatter: the grammar has no rule for this form (DENY)",
         1},
        {"refuse-2.inline-index", "declare @t table (a int, index ix nonclustered (a))",
         "(INDEX among the elements of a table)", 1},
        {"refuse-3.bare-call-typo", "selct 1 from t", "from(1,9)", 1},
        {"refuse-3.go-go", "select 1\nGO GO\nselect 2", "GO(2,4)", 3},
        {"valid-1.print-subquery", "PRINT (SELECT COUNT(*) FROM t)", "", 1},
        {"valid-1.with-values", "ALTER TABLE t ADD CONSTRAINT df DEFAULT 0 FOR c WITH VALUES", "",
         1},
        {"valid-1.alter-database-under-if",
         "IF 1 = 1\n  ALTER DATABASE CURRENT SET COMPATIBILITY_LEVEL = 150\nELSE\n  PRINT 1", "",
         1},
        {"valid-1.alter-database-in-block",
         "BEGIN\n  ALTER DATABASE x SET SINGLE_USER WITH ROLLBACK IMMEDIATE;\nEND", "", 1},
        {"valid-1.queue-execute-as",
         "CREATE QUEUE q WITH STATUS = ON, ACTIVATION (PROCEDURE_NAME = p, EXECUTE AS OWNER)", "",
         1},
        {"valid-1.xmlnamespaces", "WITH XMLNAMESPACES ('uri' AS ns) SELECT a FROM t\nSELECT 2", "",
         2},
        {"valid-1.bare-call-first", "myproc 1, @a = 'x'\nSELECT 2", "", 2},
        {"valid-1.bare-name-first", "myproc", "", 1},
        {"valid-1.sp-word-inside", "SELECT a,\n  sp_flag FROM t", "", 1},
        {"valid-1.go-count", "select 1\ngo 5\nselect 2", "", 3},
        {"valid-1.restore-move", "begin\n  RESTORE DATABASE d FROM DISK = 'f' WITH REPLACE, MOVE 'a' TO 'b'\nend",
         "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Parsed p(c.sql);
        const std::string errors = ToUtf8(p.parser.GetErrorMessages());
        EXPECT_EQ(p.parser.SqlStatements.Count(), c.statements);
        if (*c.entry == 0) {
            EXPECT_EQ(p.parser.GetErrorCount(), 0) << errors;
            for (int i = 0; i < p.parser.SqlStatements.Count(); ++i)
                EXPECT_FALSE(p.parser.SqlStatements.GetStatement(i)->isnotParsedOrParseError())
                    << i << " " << p.parser.SqlStatements.GetStatement(i)->ClassName();
        } else {
            EXPECT_EQ(p.parser.GetErrorCount(), 1) << errors;
            EXPECT_NE(errors.find(c.entry), std::string::npos) << errors;
        }
    }
}

// A statement refused inside a body is laid out in place by the fallback formatter; the rest of
// the routine keeps its own layout, and every word stays.
TEST_F(MssqlStatements, RefusedBodyStatementIsLaidOutInPlace) {
    const std::string sql =
        "create proc p as\n"
        "begin\n"
        "  deny select, insert on t to u\n"
        "  select 2 from t where a = 1\n"
        "  if @a = 1\n"
        "     selct x, y frm t whre b = 2 and c = 3\n"
        "  else print 1\n"
        "end";
    Parsed p(sql);
    auto* proc = dynamic_cast<TMssqlStatement*>(p.parser.SqlStatements.GetStatement(0));
    ASSERT_NE(proc, nullptr);
    EXPECT_TRUE(proc->ErrorsHeldInPlace);
    EXPECT_FALSE(proc->isnotParsedOrParseError());
    EXPECT_EQ(p.parser.GetErrorCount(), 2) << ToUtf8(p.parser.GetErrorMessages());
    std::string errors;
    const std::string laid = formatted(sql, &errors);
    EXPECT_EQ(laid,
              "CREATE PROC p\n"
              "AS\n"
              "  BEGIN\n"
              "      DENY SELECT, INSERT ON t TO u\n"
              "\n"
              "      SELECT 2\n"
              "      FROM   t\n"
              "      WHERE  a = 1\n"
              "\n"
              "      IF @a = 1\n"
              "        selct x, y frm t whre b = 2\n"
              "        AND c = 3\n"
              "      ELSE\n"
              "        PRINT 1\n"
              "  END");
    EXPECT_EQ(wordsOf(laid).size(), wordsOf(sql).size());
}

// The ";" that ends a refused statement in a body stays right after its last word, at any depth,
// and the statement after it follows as after any other; the entry is the same with or without
// the ";".
TEST_F(MssqlStatements, RefusedBodyStatementKeepsItsTerminator) {
    const struct {
        const char* id;
        const char* sql;
        const char* laid;
        const char* entry;
    } cases[] = {
        {"deny", "create proc p as\nbegin\n  deny select on t0 to u0;\n  update t set a = 1;\nend",
         "CREATE PROC p\nAS\n  BEGIN\n      DENY SELECT ON t0 TO u0;\n\n      UPDATE t\n"
         "      SET    a = 1;\n  END",
         "deny(3,3) laid out by the fallback formatter: the grammar has no rule for this form (DENY)"},
        {"deny-no-semicolon",
         "create proc p as\nbegin\n  deny select on t0 to u0\n  update t set a = 1;\nend",
         "CREATE PROC p\nAS\n  BEGIN\n      DENY SELECT ON t0 TO u0\n\n      UPDATE t\n"
         "      SET    a = 1;\n  END",
         "deny(3,3) laid out by the fallback formatter: the grammar has no rule for this form (DENY)"},
        {"sequence-then-typo",
         "create proc p as\nbegin\n  create sequence s START with 1;\n  selct a from t;\n"
         "  return;\nend",
         "CREATE PROC p\nAS\n  BEGIN\n      CREATE SEQUENCE s START WITH 1;\n\n"
         "      selct a FROM t;\n\n      RETURN;\n  END",
         "create(3,3) laid out by the fallback formatter: the grammar has no rule for this form "
         "(CREATE SEQUENCE)"},
        {"nested-blocks",
         "create proc p as\nbegin\n  if @a = 1\n  begin\n    deny select on t0 to u0;\n"
         "    while @a < 3\n    begin\n      create sequence s START with 1;\n"
         "      set @a = @a + 1;\n    end\n  end\nend",
         "CREATE PROC p\nAS\n  BEGIN\n      IF @a = 1\n        BEGIN\n"
         "            DENY SELECT ON t0 TO u0;\n\n            WHILE @a < 3\n"
         "              BEGIN\n                  CREATE SEQUENCE s START WITH 1;\n\n"
         "                  SET @a = @a + 1;\n              END\n        END\n  END",
         "deny(5,5) laid out by the fallback formatter: the grammar has no rule for this form (DENY)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::string errors;
        const std::string laid = formatted(c.sql, &errors);
        EXPECT_EQ(laid, c.laid);
        EXPECT_NE(errors.find(c.entry), std::string::npos) << errors;
        EXPECT_EQ(wordsOf(laid).size(), wordsOf(c.sql).size());
    }
}

// Valid statements whose layout used to cut them apart: a query printed by PRINT is bound and
// laid out inside the statement; DEFAULT ... FOR c WITH VALUES keeps its order.
TEST_F(MssqlStatements, PrintedQueryAndDefaultWithValuesStayWhole) {
    const struct {
        const char* id;
        const char* sql;
        const char* laid;
    } cases[] = {
        {"whole-1.print-subquery", "PRINT (SELECT COUNT(*) FROM t)",
         "PRINT (SELECT Count(*)\n       FROM   t)"},
        {"whole-1.with-values", "ALTER TABLE t ADD CONSTRAINT df DEFAULT 0 FOR c WITH VALUES",
         "ALTER TABLE t\n  ADD CONSTRAINT df DEFAULT 0 FOR c WITH VALUES"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::string errors;
        EXPECT_EQ(formatted(c.sql, &errors), c.laid);
        EXPECT_EQ(errors, "");
        Parsed p(c.sql);
        ASSERT_EQ(p.parser.SqlStatements.Count(), 1);
        EXPECT_FALSE(p.parser.SqlStatements.GetStatement(0)->isnotParsedOrParseError());
    }
}

// The end of every statement of a nesting is the same whichever is asked first: an enclosing
// statement's walk keeps the ends of the statements it passes, and a later walk takes them.
TEST_F(MssqlStatements, NestedEndTokensDoNotDependOnTheOrderAsked) {
    const std::string sql =
        "create procedure p as\n"
        "begin\n"
        "  if @a > 0\n"
        "  begin\n"
        "    select a from t where b = (select max(b) from u);\n"
        "    while @a < 3 set @a = @a + 1\n"
        "    begin try update t set a = 1 end try begin catch print 'y' end catch\n"
        "  end\n"
        "  else insert into t (a) values (1), (2) -- last\n"
        "  declare @b int /* after */\n"
        "end";
    // Each statement of the nesting, outermost first.
    auto collect = [](TCustomSqlStatement* top) {
        std::vector<TCustomSqlStatement*> all{top};
        for (std::size_t i = 0; i < all.size(); ++i) {
            const TKx_List* children = all[i]->getChildNodes();
            for (int k = 0; k < children->Count(); ++k)
                if (auto* child = dynamic_cast<TCustomSqlStatement*>(children->GetItems(k)))
                    all.push_back(child);
        }
        return all;
    };
    auto ends = [](const std::vector<TCustomSqlStatement*>& stmts, bool outerFirst) {
        std::vector<std::pair<int, int>> found(stmts.size());
        for (std::size_t n = 0; n < stmts.size(); ++n) {
            const std::size_t i = outerFirst ? n : stmts.size() - 1 - n;
            TSourceToken* end = stmts[i]->GetEndToken();
            found[i] = end != nullptr ? std::make_pair(end->LineNo, end->ColumnNo)
                                      : std::make_pair(-1, -1);
        }
        return found;
    };
    Parsed outer(sql);
    Parsed inner(sql);
    const auto outerStmts = collect(outer.parser.SqlStatements.GetStatement(0));
    const auto innerStmts = collect(inner.parser.SqlStatements.GetStatement(0));
    ASSERT_GE(outerStmts.size(), 8u);
    ASSERT_EQ(outerStmts.size(), innerStmts.size());
    EXPECT_EQ(ends(outerStmts, true), ends(innerStmts, false));
    // The procedure ends at its END, the ELSE branch at its last value, not at the comment.
    const auto found = ends(outerStmts, true);
    EXPECT_EQ(found[0], std::make_pair(11, 1));
    EXPECT_EQ(ToUtf8(outerStmts[0]->GetEndToken()->AsText), "end");
}

// A broken statement in a routine of the corpus gets its error entry with line and column and
// the fallback layout; every other batch is written as without it.
TEST_F(MssqlStatements, BrokenStatementChangesOnlyItsBatch) {
    const std::string corpus =
        readFile(std::filesystem::path(ZANT_TEST_DATA) / "corpus" / "mssql" / "routines.sql");
    const std::string anchor = "    RETURN 0\nEND\n";
    const std::size_t at = corpus.find(anchor);
    ASSERT_NE(at, std::string::npos);
    std::string broken = corpus;
    broken.insert(at, "    SELECT (1 + FROM t\n");
    std::string errors;
    const std::string good = formatted(corpus, &errors);
    EXPECT_EQ(errors, "");
    const std::string bad = formatted(broken, &errors);
    const int line = 1 + static_cast<int>(std::count(corpus.begin(), corpus.begin() + at, '\n'));
    EXPECT_NE(errors.find("(" + std::to_string(line) + ",22)"), std::string::npos) << errors;
    auto batches = [](const std::string& text) {
        std::vector<std::string> out;
        std::size_t from = 0;
        for (std::size_t go = text.find("\nGO\n"); go != std::string::npos;
             from = go + 4, go = text.find("\nGO\n", from))
            out.push_back(text.substr(from, go - from));
        out.push_back(text.substr(from));
        return out;
    };
    const std::vector<std::string> a = batches(good), b = batches(bad);
    ASSERT_EQ(a.size(), b.size());
    int changed = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        ++changed;
        EXPECT_NE(b[i].find("usp_Retry"), std::string::npos) << b[i];
    }
    EXPECT_EQ(changed, 1);
}

// Each <case>.sql is formatted with the default options into <case>.expected, and with the
// options of <name>.ini (beside it) into <case>.<name>.expected.
TEST_F(MssqlStatements, GoldenScripts) {
    const std::filesystem::path root =
        std::filesystem::path(ZANT_TEST_DATA) / "golden" / "mssql" / "routines";
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        if (entry.path().extension() != ".sql") continue;
        const std::string stem = entry.path().stem().string();
        for (const auto& other : std::filesystem::directory_iterator(root)) {
            const std::string name = other.path().filename().string();
            if (other.path().extension() != ".expected" || name.rfind(stem + ".", 0) != 0) continue;
            const std::size_t tail = stem.size() + 1 + std::string("expected").size();
            const std::string options =
                name.size() == tail ? std::string()
                                    : name.substr(stem.size() + 1, name.size() - tail - 1);
            if (options.find('.') != std::string::npos) continue;
            SCOPED_TRACE(name);
            FmtOptScope scope;
            gFmtOpt->InitDefaultConfig();
            if (!options.empty()) {
                ASSERT_EQ(gFmtOpt->ReadConfigFromFile(FromUtf8((root / (options + ".ini")).string())),
                          0);
            }
            std::string errors;
            const std::string out = formatted(readFile(entry.path()), &errors);
            EXPECT_EQ(errors, "");
            std::string expected = readFile(other.path());
            while (!expected.empty() && expected.back() == '\n') expected.pop_back();
            EXPECT_EQ(out, expected);
            ++cases;
        }
    }
    EXPECT_GE(cases, 4);
}

// Generated code writes long ELSE IF chains: a few hundred branches parse and keep their own
// layout; far beyond the parser's stack the statement gets the stack-overflow entry and is
// laid out by the fallback formatter, every word kept.
TEST_F(MssqlStatements, LongElseIfChains) {
    const auto chain = [](int branches) {
        std::string sql = "CREATE PROCEDURE p @m int AS\nIF @m = 0 PRINT 0\n";
        for (int i = 1; i < branches; ++i)
            sql += "ELSE IF @m = " + std::to_string(i) + " PRINT " + std::to_string(i) + "\n";
        return sql + "ELSE PRINT -1";
    };
    for (int branches : {260, 300}) {
        SCOPED_TRACE(branches);
        const std::string sql = chain(branches);
        Parsed p(sql);
        ASSERT_EQ(p.parser.SqlStatements.Count(), 1);
        EXPECT_EQ(p.parser.GetErrorCount(), 0) << ToUtf8(p.parser.GetErrorMessages());
        EXPECT_FALSE(p.parser.SqlStatements.GetStatement(0)->isnotParsedOrParseError());
        std::string errors;
        const std::string laid = formatted(sql, &errors);
        EXPECT_EQ(errors, "");
        // The last branch on its own line, its PRINT on the next.
        const std::string last = "ELSE IF @m = " + std::to_string(branches - 1) + "\n";
        const std::size_t at = laid.find(last);
        ASSERT_NE(at, std::string::npos) << laid.substr(laid.size() - 200);
        const std::size_t next = laid.find_first_not_of(' ', at + last.size());
        EXPECT_EQ(laid.substr(next, 6), "PRINT ") << laid.substr(laid.size() - 200);
        EXPECT_EQ(wordsOf(laid).size(), wordsOf(sql).size());
    }
    const std::string deep = chain(1000);
    std::string errors;
    const std::string laid = formatted(deep, &errors);
    EXPECT_NE(errors.find("yyparse stack overflow"), std::string::npos) << errors;
    EXPECT_EQ(wordsOf(laid).size(), wordsOf(deep).size());
}
