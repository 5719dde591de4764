// The T-SQL statement classes of SET, EXECUTE and the execution context, transactions, cursors,
// jumps, RAISERROR, FETCH, WAITFOR, the DROP statements, TRUNCATE, UPDATETEXT, the statements
// kept as tokens and WITH ... AS: classes and types, bound fields, rebuilt texts and walks, the
// object report, layout, the SQL of EXEC strings, the maintenance corpus and the golden scripts
// of data/golden/mssql/commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mssql/mssqlnestedsql.h"
#include "dialects/mssql/mssqlroutinenodes.h"
#include "dialects/mssql/mssqlstmt.h"
#include "dialects/mssql/mssqlstmtnodes.h"
#include "engine/statements/parsedquery.h"
#include "facade/quorinparser.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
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

/// The statement a script's first statement is, or the one its block or routine body holds
/// first when `nested`.
TCustomSqlStatement* firstOf(Parsed& p, bool nested) {
    TCustomSqlStatement* s = p.parser.SqlStatements.GetStatement(0);
    if (!nested || s == nullptr) return s;
    auto* block = dynamic_cast<TMssqlBlock*>(s);
    return block != nullptr && !block->Statements.empty() ? block->Statements[0] : nullptr;
}

class MssqlCommands : public ::testing::Test {
protected:
    FmtOptScope scope_;
    void SetUp() override { gFmtOpt->InitDefaultConfig(); }
};

}  // namespace

// Each statement gets its class and type at script level and nested in a block; its walk offers
// its tokens in source order and its rebuilt text reads back as the same tokens.
TEST_F(MssqlCommands, ClassesTypesWalksAndTexts) {
    const struct {
        const char* sql;
        const char* cls;
        TSqlStatementType type;
        const char* text;
    } cases[] = {
        {"SET NOCOUNT ON", "TMssqlSet", sstMssqlSet, "SET NOCOUNT ON"},
        {"set @a = 1 +\n      2", "TMssqlSet", sstMssqlSet, "set @a = 1 + 2"},
        {"set @c = cursor for select a from t", "TMssqlSet", sstMssqlSet,
         "set @c = cursor for Select a\r\n                    From t"},
        {"set @doc.modify('delete /a')", "TMssqlSet", sstMssqlSet, "set @doc.modify('delete /a')"},
        {"exec dbo.p 1, @b = 2, @c out", "TMssqlExecute", sstMssqlExec,
         "exec dbo.p\r\n  1 ,\r\n  @b = 2 ,\r\n  @c out"},
        // Without EXEC a call is one only at the start of a batch: not nested.
        {"sp_help 'dbo.t',  1", "TMssqlExecute", sstMssqlExec, "sp_help 'dbo.t',  1\r\n"},
        {"exec @rc = p with recompile", "TMssqlExecute", sstMssqlExec,
         "exec @rc = p with recompile"},
        {"EXEC ('select ' + @c) AT srv", "TMssqlExecute", sstMssqlExec,
         "EXEC( 'select ' + @c) at srv"},
        {"exec as user = 'u' with no revert", "TMssqlExecuteAs", sstMssqlExecuteAs,
         "exec as user = 'u' with no revert"},
        {"revert with cookie = @c", "TMssqlRevert", sstMssqlRevert, "revert with cookie = @c"},
        {"raiserror('x %d', 16, 1)", "TMssqlRaiserror", sstRaiserror, "raiserror ('x %d',16,1)"},
        {"raiserror('x', 16, 1) with nowait, log", "TMssqlRaiserror", sstRaiserror,
         "raiserror ('x',16,1) with nowait,log"},
        {"raiserror 50001 'old style'", "TMssqlRaiserror", sstRaiserror,
         "raiserror 50001 'old style'"},
        {"fetch c", "TMssqlFetch", sstMssqlFetch, "fetch c"},
        {"fetch next from global c into @a, @b", "TMssqlFetch", sstMssqlFetch,
         "fetch next from global c\r\ninto @a,\r\n     @b"},
        {"begin distributed transaction", "TMssqlBeginTran", sstMssqlBeginTran,
         "begin distributed transaction"},
        {"begin tran t1   with  mark 'why'", "TMssqlBeginTran", sstMssqlBeginTran,
         "begin tran t1 with mark 'why'"},
        {"save transaction sp1", "TMssqlSaveTran", sstMssqlSaveTran, "save transaction sp1"},
        {"save sp1", "TMssqlSaveTran", sstMssqlSaveTran, "save sp1"},
        {"commit   transaction\n t1", "TMssqlCommit", sstMssqlCommit, "commit transaction t1"},
        {"commit work", "TMssqlCommit", sstMssqlCommit, "commit work"},
        {"rollback", "TMssqlRollback", sstMssqlRollback, "rollback"},
        {"open global c", "TMssqlOpen", sstMssqlOpen, "open global c"},
        {"close c", "TMssqlClose", sstMssqlClose, "close c"},
        {"deallocate @c", "TMssqlDeallocate", sstMssqlDeallocate, "deallocate @c"},
        {"waitfor delay '00:00:05'", "TMssqlWaitFor", sstMssqlWaitfor, "waitfor delay '00:00:05'"},
        {"truncate table db.dbo.t", "TMssqlTruncateTable", sstMssqlTruncateTable,
         "truncate table db.dbo.t"},
        {"drop table a, dbo.b", "TMssqlDropTable", sstMssqlDropTable, "drop table a,dbo.b"},
        {"drop view v1, v2 ,v3", "TMssqlDropView", sstMssqlDropView, "drop view v1,v2,v3"},
        {"drop index ix on t, ix2 on dbo.t2", "TMssqlDropIndex", sstMssqlDropindex,
         "drop index ix on t ,\r\nix2 on dbo.t2\r\n"},
        {"drop index t.ix with (online = on, maxdop = 4)", "TMssqlDropIndex", sstMssqlDropindex,
         "drop index t.ix\r\nwith( online = on,\r\n maxdop = 4\r\n)"},
        {"updatetext t.c @p 0 null 'abc'", "TMssqlUpdateText", sstMssqlUpdatetext,
         "updatetext t.c @p\r\n          0 null\r\n          'abc'"},
        {"drop procedure a , dbo.b", "TMssqlDropProcedure", sstMssqlDropProcedure,
         "drop procedure a,dbo.b"},
        {"DROP PROC p", "TMssqlDropProcedure", sstMssqlDropProcedure, "DROP PROC p"},
        {"drop function dbo.f1, f2", "TMssqlDropFunction", sstMssqlDropFunction,
         "drop function dbo.f1,f2"},
        {"drop type dbo.money2", "TMssqlDropType", sstMssqlDropType, "drop type dbo.money2"},
        {"drop trigger t", "TMssqlDropTrigger", sstMssqlDropTrigger, "drop trigger t"},
        {"drop trigger t1, t2 on database", "TMssqlDropTrigger", sstMssqlDropTrigger,
         "drop trigger t1,t2 on database"},
        {"drop trigger t on  all\n server", "TMssqlDropTrigger", sstMssqlDropTrigger,
         "drop trigger t on all server"},
        {"disable trigger t1 , t2 on dbo.t", "TMssqlDisableTrigger", sstMssqlDisableTrigger,
         "disable trigger t1,t2 on dbo.t"},
        {"disable trigger all on all server", "TMssqlDisableTrigger", sstMssqlDisableTrigger,
         "disable trigger all on all server"},
        {"THROW", "TMssqlThrow", sstMssqlThrow, "throw"},
        {"WRITETEXT  t.c @p   WITH LOG 'x'", "TMssqlWriteText", sstMssqlWritetext,
         "WRITETEXT t.c @p WITH LOG 'x'"},
        {"writetext bulk dbo.t.c @p @data", "TMssqlWriteText", sstMssqlWritetext,
         "writetext bulk dbo.t.c @p @data"},
        {"THROW 50001 , N'no row' ,  1", "TMssqlThrow", sstMssqlThrow, "throw 50001,N'no row',1"},
        {"throw @n, @m, @s", "TMssqlThrow", sstMssqlThrow, "throw @n,@m,@s"},
        {"dbcc checkdb (mydb) with no_infomsgs", "TMssqlDummyStmt", sstMssqlDBCC,
         "dbcc checkdb ( mydb ) with no_infomsgs"},
        {"update statistics dbo.t with fullscan", "TMssqlUpdateStatistics",
         sstMssqlUpdateStatistics, "update statistics dbo.t with fullscan"},
    };
    for (const auto& c : cases) {
        for (bool nested : {false, true}) {
            if (nested && std::string(c.sql).rfind("sp_", 0) == 0) continue;
            SCOPED_TRACE(std::string(c.sql) + (nested ? " (nested)" : ""));
            Parsed p(nested ? "begin\n" + std::string(c.sql) + "\nend" : std::string(c.sql));
            EXPECT_EQ(p.parser.GetErrorCount(), 0) << ToUtf8(p.parser.GetErrorMessages());
            TCustomSqlStatement* s = firstOf(p, nested);
            ASSERT_NE(s, nullptr);
            EXPECT_STREQ(s->ClassName(), c.cls);
            EXPECT_EQ(s->SqlStatementType, c.type);
            EXPECT_TRUE(nested ? p.parser.SqlStatements.GetStatement(0)->Parsed : s->Parsed);
            EXPECT_EQ(ToUtf8(s->GetAsText()), c.text);
            WideString message;
            EXPECT_TRUE(s->CheckAsTextAfterRebuild(message)) << ToUtf8(message);
            TokenCollector walk;
            s->Iterate(&walk);
            if (!nested) {
                EXPECT_EQ(joined(walk.tokens), sourceWords(s));
            }
        }
    }
}

// DROP of the other object kinds keeps the kind's type at script level and is kept as its
// tokens: blanks and comments are walked but not written, dotted names stay whole, and a ';'
// ends the text and becomes the terminator. ENABLE TRIGGER has a type of its own only at script
// level. The dropped procedures, functions, types and triggers are kept in order.
TEST_F(MssqlCommands, DropKindsAndTriggerSwitches) {
    const struct {
        const char* sql;
        const char* cls;
        TSqlStatementType scriptType;
        TSqlStatementType nestedType;
        const char* text;
    } cases[] = {
        {"drop schema /* old */ s", "TMssqlDropDbObject", sstMssqlDropSchema,
         sstMssqlDropDbObject, "drop schema s"},
        {"drop synonym dbo . x", "TMssqlDropDbObject", sstMssqlDropSynonym, sstMssqlDropDbObject,
         "drop synonym dbo.x"},
        {"drop application role r", "TMssqlDropDbObject", sstMssqlDropApplicationRole,
         sstMssqlDropDbObject, "drop application role r"},
        {"drop xml schema collection dbo.c", "TMssqlDropDbObject",
         sstMssqlDropXmlSchemaCollection, sstMssqlDropDbObject,
         "drop xml schema collection dbo.c"},
        {"enable trigger all on database", "TMssqlDisableTrigger", sstMssqlEnableTrigger,
         sstMssqlDisableTrigger, "enable trigger all on database"},
    };
    for (const auto& c : cases) {
        for (bool nested : {false, true}) {
            SCOPED_TRACE(std::string(c.sql) + (nested ? " (nested)" : ""));
            Parsed p(nested ? "begin\n" + std::string(c.sql) + "\nend" : std::string(c.sql));
            EXPECT_EQ(p.parser.GetErrorCount(), 0) << ToUtf8(p.parser.GetErrorMessages());
            TCustomSqlStatement* s = firstOf(p, nested);
            ASSERT_NE(s, nullptr);
            EXPECT_STREQ(s->ClassName(), c.cls);
            EXPECT_EQ(s->SqlStatementType, nested ? c.nestedType : c.scriptType);
            EXPECT_TRUE(nested ? p.parser.SqlStatements.GetStatement(0)->Parsed : s->Parsed);
            EXPECT_EQ(ToUtf8(s->GetAsText()), c.text);
            TokenCollector walk;
            s->Iterate(&walk);
            if (!nested) {
                EXPECT_EQ(joined(walk.tokens), sourceWords(s));
            }
        }
    }

    struct AllTokens : TKxVisitorAbs {
        std::string texts;
        void Execute(TKxVisitedAbs* obj) override {
            TKxVisitorAbs::Execute(obj);
            if (auto* t = dynamic_cast<TSourceToken*>(obj)) texts += ToUtf8(t->AsText) + "|";
        }
    };
    {
        Parsed p("drop schema /* old */ s;\ndrop procedure a, b");
        auto* drop = dynamic_cast<TMssqlDropDbObject*>(p.parser.SqlStatements.GetStatement(0));
        ASSERT_NE(drop, nullptr);
        ASSERT_NE(drop->TerminatorToken, nullptr);
        EXPECT_EQ(ToUtf8(drop->TerminatorToken->AsText), ";");
        AllTokens walk;
        drop->Iterate(&walk);
        EXPECT_EQ(walk.texts, "drop|schema| |/* old */| |s|");
        auto* procs = dynamic_cast<TMssqlDropProcedure*>(p.parser.SqlStatements.GetStatement(1));
        ASSERT_NE(procs, nullptr);
        ASSERT_EQ(procs->Names->Count(), 2);
        EXPECT_EQ(ToUtf8(procs->Names->GetAttr(1)->GetAsText()), "b");
        // Binding again starts from an empty list.
        ASSERT_EQ(procs->DoParseStatement(nullptr), 0);
        EXPECT_EQ(procs->Names->Count(), 2);
    }
    {
        // Only a ';' that is the last solid token is the terminator.
        Parsed p("drop schema s -- gone");
        auto* drop = p.parser.SqlStatements.GetStatement(0);
        EXPECT_EQ(drop->TerminatorToken, nullptr);
        EXPECT_EQ(ToUtf8(drop->GetAsText()), "drop schema s");
    }
}

// THROW offers its arguments as written; a bare THROW or one without a tree has none.
TEST_F(MssqlCommands, ThrowArguments) {
    Parsed p("throw 50001, 'msg', 1;\nthrow");
    auto* full = dynamic_cast<TMssqlThrow*>(p.parser.SqlStatements.GetStatement(0));
    auto* bare = dynamic_cast<TMssqlThrow*>(p.parser.SqlStatements.GetStatement(1));
    ASSERT_NE(full, nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(ToUtf8(full->Geterror_number() + u"|" + full->Geterror_message() + u"|" +
                     full->Geterror_state()),
              "50001|'msg'|1");
    EXPECT_EQ(ToUtf8(bare->Geterror_number() + bare->Geterror_message() + bare->Geterror_state()),
              "");
    TMssqlThrow unparsed;
    EXPECT_EQ(ToUtf8(unparsed.Geterror_number()), "");
    TokenCollector walk;
    unparsed.Iterate(&walk);
    EXPECT_TRUE(walk.tokens.empty());
}

// What binding keeps of each statement besides its text.
TEST_F(MssqlCommands, BoundFields) {
    {
        Parsed p("waitfor delay '00:00:05'");
        auto* w = dynamic_cast<TMssqlWaitFor*>(p.parser.SqlStatements.GetStatement(0));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(ToUtf8(w->Time_to_pass), "'00:00:05'");
        EXPECT_EQ(w->Time_to_execute, u"");
        EXPECT_EQ(w->Timeout, u"");
    }
    {
        Parsed p("begin distributed tran t1 with mark 'why'");
        auto* b = dynamic_cast<TMssqlBeginTran*>(p.parser.SqlStatements.GetStatement(0));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->Distributed);
        EXPECT_TRUE(b->WithMark);
        EXPECT_EQ(ToUtf8(b->TransactionName->AsText), "t1");
        EXPECT_EQ(ToUtf8(b->MarkDescription->AsText), "'why'");
    }
    {
        Parsed p("commit tran t1");
        auto* c = dynamic_cast<TMssqlCommit*>(p.parser.SqlStatements.GetStatement(0));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->WorkWord, nullptr);
        EXPECT_EQ(ToUtf8(c->TransactionWord->AsText), "tran");
        EXPECT_EQ(ToUtf8(c->TransactionName->AsText), "t1");
    }
    {
        // The label's raw text is the label without trailing blanks; GOTO's its two words.
        Parsed p("begin\nagain:  \ngoto again\nend");
        auto* block = dynamic_cast<TMssqlBlock*>(p.parser.SqlStatements.GetStatement(0));
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(block->Statements.size(), 2u);
        EXPECT_STREQ(block->Statements[0]->ClassName(), "TMssqlLabel");
        EXPECT_EQ(ToUtf8(block->Statements[0]->GetRawSqlText()), "again:");
        EXPECT_EQ(ToUtf8(block->Statements[1]->GetRawSqlText()), "goto again");
    }
    {
        // A FETCH after other statements still starts at its FETCH keyword.
        Parsed p("begin\nopen c\nfetch next from c into @a\nend");
        auto* block = dynamic_cast<TMssqlBlock*>(p.parser.SqlStatements.GetStatement(0));
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(block->Statements.size(), 2u);
        EXPECT_EQ(ToUtf8(block->Statements[1]->GetStartToken()->AsText), "fetch");
    }
    {
        // Dropped tables are tables of the statement with the drop effect.
        Parsed p("drop table a, dbo.b");
        auto* d = dynamic_cast<TMssqlDropTable*>(p.parser.SqlStatements.GetStatement(0));
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->getTables()->Count(), 2);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(d->getTables()->GetTable(i)->effectType, tetDrop);
        EXPECT_EQ(ToUtf8(d->FirstTableName->GetAsText()), "a");
    }
    {
        // A kept statement ends at its last solid token, a comment after it not counted; a
        // REVOKE nested or not says sstRevoke.
        Parsed p("revoke select on t from u /* done */\ngo\nbegin revoke select on t from u end");
        TCustomSqlStatement* top = p.parser.SqlStatements.GetStatement(0);
        EXPECT_EQ(top->SqlStatementType, sstRevoke);
        EXPECT_EQ(ToUtf8(top->GetEndToken()->AsText), "u");
        EXPECT_EQ(ToUtf8(top->GetStartToken()->AsText), "revoke");
        auto* block = dynamic_cast<TMssqlBlock*>(p.parser.SqlStatements.GetStatement(2));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->Statements[0]->SqlStatementType, sstRevoke);
    }
}

// The WITH options of a function render their own text and walk.
TEST_F(MssqlCommands, FunctionWithOptionsText) {
    Parsed p("create function f () returns int with schemabinding, encryption as begin return 1 end");
    auto* f = dynamic_cast<TMssqlCreateFunction*>(p.parser.SqlStatements.GetStatement(0));
    ASSERT_NE(f, nullptr);
    auto* raw = dynamic_cast<_TMssqlCreateFunction*>(f->GetRoot());
    ASSERT_NE(raw, nullptr);
    auto* options = dynamic_cast<_TMssqlWithFunctionOption*>(raw->Options);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(ToUtf8(options->GetAsText()), "with schemabinding,encryption");
    TokenCollector walk;
    options->Iterate(&walk);
    EXPECT_EQ(joined(walk.tokens), "with schemabinding , encryption");
}

// A statement the error recovery skipped claims the skipped tokens (once) and is written as it
// stands, with the comment above it and the one that ends its line.
TEST_F(MssqlCommands, ErrorStatementClaimsTheSkippedTokens) {
    TQuorinParser p(DbVMssql);
    p.SqlText.SetText(u"begin\n  -- broken\n  select from where -- here\n  print 'x'\nend");
    ASSERT_EQ(p.SQLTextToTokenList(), 0);
    TSourceTokenList* list = p.GetSourceTokenList();
    TSourceToken* select = nullptr;
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (t->AsText == u"select") select = t;
        if (t->AsText == u"select" || t->AsText == u"from" || t->AsText == u"where")
            t->TokenStatus = tsSynataxError;
    }
    ASSERT_NE(select, nullptr);
    _TMssqlErrorStmt raw;
    raw.ErrorToken = list->GetItem(0);  // the recovery's token may stand before the skipped run
    TMssqlErrorStmt s(DbVMssql);
    s.Root = &raw;
    ASSERT_EQ(s.DoParseStatement(nullptr), 0);
    EXPECT_EQ(raw.ErrorToken, select);
    ASSERT_EQ(s.SourceTokenList->Count(), 5);
    EXPECT_EQ(select->TokenStatus, tsSynataxErrorProcessed);
    EXPECT_EQ(ToUtf8(s.GetAsText()), "-- broken\r\nselect from where -- here");
    EXPECT_TRUE(s.GetIsCmtBeforeStmt());
    TokenCollector walk;
    s.Iterate(&walk);
    EXPECT_EQ(joined(walk.tokens), "select from where");
    // The claimed tokens are not claimed again.
    TMssqlErrorStmt again(DbVMssql);
    _TMssqlErrorStmt raw2;
    raw2.ErrorToken = select;
    again.Root = &raw2;
    ASSERT_EQ(again.DoParseStatement(nullptr), 0);
    EXPECT_EQ(again.SourceTokenList->Count(), 0);
    EXPECT_EQ(ToUtf8(again.GetAsText()), "");
}

// The objects of the SQL an EXEC string holds are the EXEC statement's, through copies of the
// inner tokens; a short string or a variable gives no nested parse.
TEST_F(MssqlCommands, ExecReportsTheObjectsOfItsString) {
    const struct {
        const char* sql;
        int clones;
        const char* table;
    } cases[] = {
        {"exec sp_executesql N'select a from dbo.orders'", 10, "orders"},
        {"exec ('select a from t2')", 8, "t2"},
        {"exec ('x')", 0, nullptr},
        {"exec sp_executesql @sql", 0, nullptr},
        {"exec p 'select a from t', 1", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        auto* e = dynamic_cast<TMssqlExecute*>(p.parser.SqlStatements.GetStatement(0));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->CloneTokens()->Count(), c.clones);
        TSourceTokenList* tables = e->getTableTokens();
        if (c.table == nullptr) {
            EXPECT_EQ(tables->Count(), 0);
            continue;
        }
        ASSERT_EQ(tables->Count(), 1);
        EXPECT_EQ(ToUtf8(tables->GetItem(0)->AsText), c.table);
        EXPECT_EQ(tables->GetItem(0)->Container, nullptr);  // a copy, not a token of the script
        EXPECT_EQ(tables->GetItem(0)->Owner(), e);
    }
}

// The SQL of an EXEC string command is laid out in place: its quotes doubled again, every
// inner literal keeping its value, in the script's line ends; anything that is not SQL, too
// short, or past the nesting limit stays as written.
TEST_F(MssqlCommands, ExecStringsAreLaidOutInPlace) {
    const struct {
        const char* sql;
        const char* expected;
    } cases[] = {
        {"EXEC('SELECT ''a'' AS x FROM t')", "EXEC('SELECT ''a'' AS x\n      FROM   t')"},
        {"EXEC (N'UPDATE t SET c = ''it''''s''')",
         "EXEC (N'UPDATE t\n        SET    c = ''it''''s''')"},
        {"EXEC('EXEC(''EXEC(''''SELECT a, b FROM t WHERE c = ''''''''x'''''''''''')'')')",
         "EXEC('EXEC(''EXEC(''''SELECT a,\n                         b\n"
         "                  FROM   t\n"
         "                  WHERE  c = ''''''''x'''''''''''')'')')"},
        {"EXEC('   select 1   ')", "EXEC('SELECT 1')"},
        {"EXEC('not sql at all')", "EXEC('not sql at all')"},
        {"EXEC('x ')", "EXEC('x ')"},
        {"EXEC(@sql)", "EXEC(@sql)"},
        {"EXEC('select ' + @c)", "EXEC('select ' + @c)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        std::string errors;
        EXPECT_EQ(formattedScript(c.sql, &errors), c.expected);
        EXPECT_EQ(errors, "");
    }
    // The laid-out string is written in the script's line ends: its lines are lines of the
    // output, so a file with LF line ends gets no CR inside the string.
    {
        TQuorinParser p(DbVMssql);
        p.SqlText.SetText(u"EXEC('SELECT a FROM t')\nGO\n");
        ASSERT_EQ(p.ppv4(ofSql), 0);
        TWideStringList& out = p.GetFormattedSqlText();
        for (int i = 0; i < out.Count(); ++i)
            EXPECT_EQ(out[i].find_first_of(u"\r\n"), WideString::npos) << ToUtf8(out[i]);
        out.SetLineBreak(u"\n");
        const std::string bytes = out.EncodedText();
        EXPECT_EQ(bytes.find('\r'), std::string::npos);
        EXPECT_NE(bytes.find("SELECT a\n      FROM   t"), std::string::npos) << bytes;
    }
    // Line numbering stays as configured after a laid-out string.
    gFmtOpt->linenumber_enabled = true;
    formattedScript("EXEC('SELECT a FROM t')");
    EXPECT_TRUE(gFmtOpt->linenumber_enabled);
    // A format that keeps the layout keeps the string as written.
    TQuorinParser keep(DbVMssql);
    keep.SqlText.SetText(u"EXEC('select a from t')");
    keep.ppv4(oftxtmodifycase);
    EXPECT_NE(ToUtf8(keep.GetFormattedSqlText().Text()).find("'select a from t'"), std::string::npos);
}

// The statements' own layout, checked on small scripts: the rest is in the golden scripts.
TEST_F(MssqlCommands, Layout) {
    const struct {
        const char* id;
        const char* sql;
        const char* expected;
    } cases[] = {
        {"set-cursor", "set @c = cursor for select a from t",
         "SET @c = CURSOR\nFOR SELECT a\n    FROM   t"},
        {"exec-arguments", "exec dbo.p @a = 1, @bb = 2",
         "EXEC dbo.P\n  @a = 1,\n  @bb = 2"},
        {"raiserror-wrapped", "raiserror('x', 16, 1) with nowait, log",
         "RAISERROR('x', 16, 1) WITH NOWAIT, LOG"},
        {"fetch-short-list", "fetch next from c into @a,\n@b",
         "FETCH NEXT FROM c INTO @a, @b"},
        {"fetch-long-list", "fetch next from c into @a, @b, @c, @d, @e",
         "FETCH NEXT FROM c INTO @a,\n                       @b,\n                       @c,\n"
         "                       @d,\n                       @e"},
        {"updatetext", "updatetext t.c @p 0 null 'abc'",
         "UPDATETEXT t.c @p\n  0 NULL\n  'abc'"},
        {"drop-procedures", "drop proc a ,dbo.b", "DROP PROC a, dbo.b"},
        {"drop-trigger-server", "drop trigger t on all\nserver", "DROP TRIGGER t ON ALL SERVER"},
        {"drop-synonym", "drop synonym dbo.x;", "DROP SYNONYM dbo.x;"},
        {"throw", "throw 50001,'msg',1", "THROW 50001, 'msg', 1"},
        {"disable-trigger", "disable trigger t1,t2 on dbo.t", "DISABLE TRIGGER t1, t2 ON dbo.t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::string errors;
        EXPECT_EQ(formattedScript(c.sql, &errors), c.expected);
        EXPECT_EQ(errors, "");
    }
    // Leading commas of the arguments stand in the column before them.
    gFmtOpt->exec_first_paramater_in_newline = false;
    gFmtOpt->exec_parameters_comma_option = lfBeforeComma;
    gFmtOpt->commaInsideList = false;
    EXPECT_EQ(formattedScript("exec dbo.p @a = 1, @bb = 2"), "EXEC dbo.P @a = 1\n          ,@bb = 2");
    gFmtOpt->exec_first_paramater_in_newline = true;
    gFmtOpt->exec_parameters_comma_option = lfbeforeCommaWithSpace;
    EXPECT_EQ(formattedScript("exec dbo.p @a = 1, @bb = 2"), "EXEC dbo.P\n  @a = 1\n, @bb = 2");
    gFmtOpt->InitDefaultConfig();
    // RAISERROR wraps its arguments whatever the field-list style, and leaves the style as it
    // was.
    gFmtOpt->SetCreatetable_Fieldlist_Style(asStacked);
    formattedScript("raiserror('x', 16, 1)");
    EXPECT_EQ(gFmtOpt->Createtable_Fieldlist_Style, asStacked);
}

// WITH ... AS has no grammar rule that builds it: a statement over built nodes binds its query
// with the outer handlers, rebuilds and walks it, and frees it once.
TEST_F(MssqlCommands, WithAsOverBuiltNodes) {
    Parsed query("with c as (select a from t) select a from c");
    TSelectSqlStatement* select = query.query();
    ASSERT_NE(select, nullptr);
    ASSERT_NE(select->GetRoot(), nullptr);
    _TMssqlWithas raw;
    TSourceToken with;
    with.AsText = u"with";
    with.TokenType = ttKeyWord;
    raw.GetRawTokens()->Add(&with);
    raw.GetRawTokens()->Add(&with);
    raw.Query = select->GetRoot();
    int tables = 0;
    {
        TMssqlWithas s(DbVMssql);
        s.Root = &raw;
        s.SetOnTableToken([&](TKxComponent*, TSourceToken*, TCustomSqlStatement*) { ++tables; });
        EXPECT_EQ(s.DoParseStatement(nullptr), 0);
        ASSERT_NE(s.QueryStmt, nullptr);
        EXPECT_TRUE(s.QueryStmt->Parsed);
        EXPECT_GT(tables, 0);
        EXPECT_EQ(ToUtf8(s.GetAsText()).rfind("with \r\n  ", 0), 0u) << ToUtf8(s.GetAsText());
        TokenCollector walk;
        s.Iterate(&walk);
        ASSERT_FALSE(walk.tokens.empty());
        EXPECT_EQ(walk.tokens.front(), &with);
        s.clear();
        EXPECT_EQ(s.QueryStmt, nullptr);
    }
    raw.RawTokens->Clear();
}

// Every statement of the maintenance corpus that these classes cover is bound and laid out by
// its class; the script keeps its tokens and a second run changes nothing.
TEST_F(MssqlCommands, MaintenanceCorpus) {
    const std::string corpus = readFile(std::filesystem::path(ZANT_TEST_DATA) / "corpus" /
                                        "mssql" / "maintenance.sql");
    ASSERT_FALSE(corpus.empty());
    Parsed p(corpus);
    EXPECT_EQ(p.parser.GetErrorCount(), 0) << ToUtf8(p.parser.GetErrorMessages());
    for (int i = 0; i < p.parser.SqlStatements.Count(); ++i) {
        TCustomSqlStatement* s = p.parser.SqlStatements.GetStatement(i);
        SCOPED_TRACE(sourceWords(s));
        EXPECT_FALSE(s->isnotParsedOrParseError()) << s->ClassName();
        WideString message;
        EXPECT_TRUE(s->CheckAsTextAfterRebuild(message)) << ToUtf8(message);
    }
    std::string errors;
    const std::string once = formattedScript(corpus, &errors);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(formattedScript(once, &errors), once);
}

// A broken statement in a procedure of the corpus gets its error entry with line and column
// and the fallback layout; every other batch is written as without it.
TEST_F(MssqlCommands, BrokenStatementChangesOnlyItsBatch) {
    const std::string corpus = readFile(std::filesystem::path(ZANT_TEST_DATA) / "corpus" /
                                        "mssql" / "maintenance.sql");
    const std::string anchor = "        SET @rows = @@ROWCOUNT;\n";
    const std::size_t at = corpus.find(anchor);
    ASSERT_NE(at, std::string::npos);
    std::string broken = corpus;
    broken.insert(at, "        FETCH NEXT FROM INTO @rows;\n");
    std::string errors;
    const std::string good = formattedScript(corpus, &errors);
    EXPECT_EQ(errors, "");
    const std::string bad = formattedScript(broken, &errors);
    const int line = 1 + static_cast<int>(std::count(corpus.begin(), corpus.begin() + at, '\n'));
    EXPECT_NE(errors.find("(" + std::to_string(line) + ",30)"), std::string::npos) << errors;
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
        EXPECT_NE(b[i].find("usp_ArchiveOrders"), std::string::npos) << b[i];
    }
    EXPECT_EQ(changed, 1);
}

// Each <case>.sql is formatted with the default options into <case>.expected.
TEST_F(MssqlCommands, GoldenScripts) {
    const std::filesystem::path root =
        std::filesystem::path(ZANT_TEST_DATA) / "golden" / "mssql" / "commands";
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        if (entry.path().extension() != ".sql") continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::filesystem::path expectedPath = entry.path();
        expectedPath.replace_extension(".expected");
        std::string expected = readFile(expectedPath);
        while (!expected.empty() && expected.back() == '\n') expected.pop_back();
        std::string errors;
        EXPECT_EQ(formattedScript(readFile(entry.path()), &errors), expected);
        EXPECT_EQ(errors, "");
        ++cases;
    }
    EXPECT_GE(cases, 2);
}
