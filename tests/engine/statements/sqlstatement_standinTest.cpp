// The parse road with a stand-in SQL Server grammar parser: success, syntax errors kept on the
// outermost statement, the CREATE TABLE retry over trailing options, exceptions turned into
// entries, and a parse that yields no statement.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/kxerror.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "facade/parserfactory.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"

using namespace zant;

namespace {

/// Fails on a token "bad" or ";" that the grammar would see, raises on "boom", accepts without
/// a tree on "noroot", and otherwise accepts with a tree.
class StandInParser : public TKxCustomParser {
public:
    static int parses;
    int yyparse() override {
        if (TKxCustomParser::yyparse() != 0) return -1;
        ++parses;
        for (int i = 0; i < sourceTokens->Count(); ++i) {
            TSourceToken* t = sourceTokens->GetItem(i);
            if (t->TokenCode == 273) continue;
            if (t->AsText == u"boom") throw EKxError("stand-in failure");
            if (t->AsText == u"noroot") return 0;
            if (t->AsText == u"bad" || t->AsText == u";") {
                OnParseErrorMessage(spSyntaxError, u"unexpected", t->AsText, t->LineNo,
                                    t->ColumnNo);
                return 1;
            }
        }
        wrapper_.StmtNode = &statementNode_;
        rootNode = &wrapper_;
        return 0;
    }
    /// As the SQL Server parser: unwraps the statement, raises when the parse left no tree.
    TKx_Node* StatementRoot() override {
        if (rootNode == nullptr) throw EKxError("No sql found in mssql parser");
        return wrapper_.StmtNode;
    }

private:
    _TMssqlStmt wrapper_{nullptr};
    TKx_Node statementNode_{nullptr};
};
int StandInParser::parses = 0;

class StandInGrammar : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = TKxParserFactory::FrontEnd(DbVMssql);
        TKxFrontEnd standIn = saved_;
        standIn.CreateParser = [](TDbVendor) { return new StandInParser(); };
        TKxParserFactory::RegisterFrontEnd(DbVMssql, standIn);
        StandInParser::parses = 0;
    }
    void TearDown() override { TKxParserFactory::RegisterFrontEnd(DbVMssql, saved_); }

    /// A statement of the given type over the whole script (its final line break left out).
    std::unique_ptr<TCustomSqlStatement> statement(const char* sql, TSqlStatementType type) {
        facade_ = std::make_unique<TQuorinParser>(DbVMssql);
        facade_->SqlText.SetText(FromUtf8(sql));
        EXPECT_EQ(facade_->SQLTextToTokenList(), 0);
        auto s = std::make_unique<TCustomSqlStatement>(DbVMssql);
        s->SqlStatementType = type;
        TSourceTokenList* list = facade_->GetSourceTokenList();
        for (int i = 0; i < list->Count(); ++i)
            if (list->GetItem(i)->TokenType != ttReturn) s->AddTokenToList(list->GetItem(i));
        return s;
    }

    TKxFrontEnd saved_;
    std::unique_ptr<TQuorinParser> facade_;
};

TEST_F(StandInGrammar, Outcomes) {
    struct Case {
        const char* id;
        const char* sql;
        TSqlStatementType type;
        int result;
        bool parsed;
        int parses;
        const char* messages;
    };
    const Case cases[] = {
        {"road-1.accepted", "select a from t", sstSelect, 0, true, 1, ""},
        {"road-1.syntax-error", "select bad", sstSelect, 1, false, 1,
         "bad(1,8) expected token:unexpected"},
        {"road-2.create-table-retry", "create table t (a int) bad options", sstCreateTable, 0,
         true, 2, ""},
        {"road-2.create-table-as-select-kept", "create table t (a int) as (select 1) bad",
         sstCreateTable, 1, false, 1, "bad(1,38) expected token:unexpected"},
        {"road-2.only-semicolon-not-retried", "create table t (a int);", sstCreateTable, 1, false,
         1, ";(1,23) expected token:unexpected"},
        {"road-2.select-not-retried", "select (a) bad", sstSelect, 1, false, 1,
         "bad(1,12) expected token:unexpected"},
        // The result keeps its value from before the failing step: -1 inside the grammar run,
        // 0 after it; the statement stays unparsed either way.
        {"road-3.exception", "select boom", sstSelect, -1, false, 1,
         "fatal error 100090(1,8) expected token:stand-in failure"},
        {"road-3.no-statement", "select noroot", sstSelect, 0, false, 1,
         "fatal error 100090(1,8) expected token:No sql found in mssql parser"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        StandInParser::parses = 0;
        auto s = statement(c.sql, c.type);
        s->makeParsers();
        ASSERT_NE(s->Parser, nullptr);
        EXPECT_EQ(s->ParseStatement(nullptr, false), c.result);
        EXPECT_EQ(s->Parsed, c.parsed);
        EXPECT_EQ(s->isnotParsedOrParseError(), !c.parsed);
        EXPECT_EQ(StandInParser::parses, c.parses);
        EXPECT_EQ(ToUtf8(s->GetErrorMessages()), c.messages);
    }
}

TEST_F(StandInGrammar, BindingThatRaisesLeavesTheStatementUnparsed) {
    struct Raising : TCustomSqlStatement {
        Raising() : TCustomSqlStatement(DbVMssql) {}
        int DoParseStatement(TCustomSqlStatement*) override { throw EKxError("bind failed"); }
    };
    facade_ = std::make_unique<TQuorinParser>(DbVMssql);
    facade_->SqlText.SetText(u"select a");
    ASSERT_EQ(facade_->SQLTextToTokenList(), 0);
    Raising s;
    TSourceTokenList* list = facade_->GetSourceTokenList();
    for (int i = 0; i < list->Count(); ++i) s.AddTokenToList(list->GetItem(i));
    EXPECT_EQ(s.ParseStatement(nullptr, false), 1);
    EXPECT_FALSE(s.Parsed);
    EXPECT_TRUE(s.isnotParsedOrParseError());
    EXPECT_EQ(ToUtf8(s.GetErrorMessages()), "fatal error 100090(1,8) expected token:bind failed");
}

TEST_F(StandInGrammar, OwnerReceivesTheErrors) {
    auto s = statement("select bad", sstSelect);
    TCustomSqlStatement owner(DbVMssql);
    TCustomSqlStatement top(DbVMssql);
    owner.OwnerStmt = &top;
    EXPECT_EQ(s->ParseStatement(&owner, false), 1);
    EXPECT_EQ(top.GetErrorCount(), 1);
    EXPECT_EQ(owner.GetErrorCount(), 0);
}

TEST_F(StandInGrammar, FacadeRunCopiesStatementErrors) {
    TQuorinParser p(DbVMssql);
    p.SqlText.SetText(u"select 1\nselect bad\nselect 2");
    EXPECT_EQ(p.Parse(), 1);  // the bad one; the two good queries bind
    EXPECT_NE(ToUtf8(p.GetErrorMessages()).find("bad(2,8) expected token:unexpected"),
              std::string::npos);
}

}  // namespace
