// The trees the DB2 grammar builds for data-change and definition statements: INSERT, UPDATE
// and DELETE with their targets, rows and INCLUDE columns.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/sourcetokenlist.h"
#include "dialects/db2/db2tablenodes.h"
#include "dialects/db2/kxlexdb2.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesample.h"
#include "platform/encoding.h"
#include "platform/streams.h"

using namespace zant;

namespace {

/// One parse of a statement with the DB2 lexer and grammar (WITH before an isolation level
/// re-coded as the facade does).
struct Db2StmtParse {
    TSourceTokenList tokens{true};
    TKxParserdb2Sql parser;
    int errors = 0;
    int result = -1;

    explicit Db2StmtParse(const std::u16string& sql) {
        TKxLexerdb2 lexer;
        TKxMemoryStream stream;
        stream.WriteBytes(EncodeUtf16(u"\xFEFF" + sql, true));
        stream.SetPosition(0);
        lexer.setYyinput(&stream);
        lexer.yyclear();
        TSourceToken* lastSolid = nullptr;
        for (;;) {
            auto token = std::make_unique<TSourceToken>();
            TSourceToken* raw = token.get();
            if (lexer.yylexwrap(raw) == 0) break;
            const int code = token->TokenCode;
            if (code >= 292 && code <= 295 && lastSolid != nullptr && lastSolid->TokenCode == 311)
                lastSolid->TokenCode = 291;
            if (code != 257 && code != 258 && code != 259 && code != 260) lastSolid = token.get();
            token->Container = &tokens;
            token->PosInList = tokens.Add(token.get());
            token.release();
        }
        lexer.setYyinput(nullptr);
        parser.vendor = DbVDB2;
        parser.sourceTokens = &tokens;
        parser.OnParseErrorMessage = [this](TSyntaxParseError, const WideString&, const WideString&,
                                            int, int) {
            ++errors;
            return aopContinue;
        };
        try {
            result = parser.yyparse();
        } catch (const std::exception&) {
            result = -1;
        }
    }
    bool ok() const { return result == 0 && errors == 0; }
    template <typename T>
    T* root() const {
        return dynamic_cast<T*>(parser.rootNode);
    }
};

std::string str(const WideString& w) { return ToUtf8(w); }
std::string text(TKx_Node* n) { return n != nullptr ? ToUtf8(n->GetAsText()) : "-"; }

TKxCustomExpression* exprAt(TKx_List* list, int i) {
    return list != nullptr ? dynamic_cast<TKxCustomExpression*>(asNode(list->GetItems(i))) : nullptr;
}

TEST(Db2StmtTree, Insert) {
    {
        Db2StmtParse p(u"INSERT INTO s.t (a, b) VALUES (1, 2), (3, 4)");
        ASSERT_TRUE(p.ok());
        auto* s = p.root<TKx_InsertStmt>();
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->TargetTable, nullptr);
        EXPECT_EQ(text(s->TargetTable->TableSource), "s.t");
        ASSERT_NE(s->TargetTable->TargetColumns, nullptr);
        EXPECT_EQ(s->TargetTable->TargetColumns->Count(), 2);
        EXPECT_NE(s->TargetTable->ColumnListLeftParen, nullptr);
        ASSERT_NE(s->MultiValueList, nullptr);
        ASSERT_EQ(s->MultiValueList->Count(), 2);
        auto* row = dynamic_cast<TKx_RowValueExpressionListNode*>(asNode(s->MultiValueList->GetItems(1)));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Items->Count(), 2);
        EXPECT_NE(row->SeparatorToken, nullptr);
        EXPECT_EQ(s->Query, nullptr);
    }
    // One value without parentheses is a row of its own; a parenthesised query after the name
    // is the data, not a column list.
    {
        Db2StmtParse p(u"INSERT INTO t VALUES 1, 2");
        ASSERT_TRUE(p.ok());
        auto* s = p.root<TKx_InsertStmt>();
        ASSERT_EQ(s->MultiValueList->Count(), 2);
        auto* row = dynamic_cast<TKx_RowValueExpressionListNode*>(asNode(s->MultiValueList->GetItems(0)));
        EXPECT_EQ(row->LeftParen, nullptr);
    }
    for (const char16_t* sql : {u"INSERT INTO t (SELECT a FROM u)", u"INSERT INTO t SELECT a FROM u",
                                u"INSERT INTO t WITH c AS (SELECT 1 FROM u) SELECT * FROM c"}) {
        Db2StmtParse p(sql);
        ASSERT_TRUE(p.ok()) << str(sql);
        auto* s = p.root<TKx_InsertStmt>();
        EXPECT_NE(s->Query, nullptr) << str(sql);
        EXPECT_EQ(s->TargetTable->TargetColumns, nullptr) << str(sql);
    }
    {
        Db2StmtParse p(u"INSERT INTO t (a) INCLUDE (c INTEGER, d CHAR(5)) VALUES (1) WITH UR");
        ASSERT_TRUE(p.ok());
        auto* s = p.root<TKx_InsertStmt>();
        ASSERT_NE(s->IncludeColumns, nullptr);
        EXPECT_EQ(text(s->IncludeColumns), "INCLUDE(c INTEGER,d CHAR(5))");
        ASSERT_NE(s->IsolationClause, nullptr);
    }
    EXPECT_FALSE(Db2StmtParse(u"INSERT t VALUES 1").ok());
}

TEST(Db2StmtTree, UpdateAndDelete) {
    {
        Db2StmtParse p(u"UPDATE t x SET a = 1, (b, c) = (SELECT 1, 2 FROM u) WHERE x.k = 2");
        ASSERT_TRUE(p.ok());
        auto* s = p.root<TKx_UpdateStmt>();
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->TargetTable->AliasClause, nullptr);
        ASSERT_EQ(s->SetList->Count(), 2);
        EXPECT_EQ(exprAt(s->SetList, 0)->ExprType, Expr_Assign);
        EXPECT_EQ(exprAt(s->SetList, 1)->ExprType, Expr_Comparison);
        EXPECT_NE(s->WhereCondition, nullptr);
    }
    {
        // INCLUDE after the target starts the clause, it is no correlation name.
        Db2StmtParse p(u"UPDATE t INCLUDE (c INT) SET a = 1");
        ASSERT_TRUE(p.ok());
        auto* s = p.root<TKx_UpdateStmt>();
        EXPECT_NE(s->IncludeColumns, nullptr);
        EXPECT_EQ(s->TargetTable->AliasClause, nullptr);
    }
    {
        Db2StmtParse p(u"DELETE FROM t INCLUDE (c INT) c = 1 WHERE a = 2 WITH RR");
        ASSERT_TRUE(p.ok());
        auto* s = p.root<TKx_DeleteStmt>();
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->AssignmentList, nullptr);
        EXPECT_EQ(s->AssignmentList->Count(), 1);
        EXPECT_NE(s->IsolationClause, nullptr);
        EXPECT_EQ(text(s->_stFrom == nullptr ? nullptr : s->TargetTable->TableSource), "t");
    }
    {
        Db2StmtParse p(u"DELETE FROM ONLY (v) WHERE a = 1");
        ASSERT_TRUE(p.ok());
        EXPECT_NE(p.root<TKx_DeleteStmt>()->TargetTable, nullptr);
    }
    EXPECT_FALSE(Db2StmtParse(u"UPDATE t SET WHERE a = 1").ok());
    EXPECT_FALSE(Db2StmtParse(u"DELETE t WHERE a = 1").ok());
}

}  // namespace
