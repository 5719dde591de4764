// The expression tree: semantic checks of doParse, the predicate test, texts, XML, layout of
// AND/OR, comma lists and parentheses, CASE and RETURNING texts, the list converters, and chains
// of 100,000 operands.
#include <gtest/gtest.h>

#include <string>

#include "core/kxfmtopt.h"
#include "engine/core/nodetree.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_simple.h"
#include "nodes/u_nodes_small.h"
#include "platform/widestringlist.h"
#include "statements/sqlstatement.h"

using namespace zant;
using namespace zant::testing;

namespace {

/// Builds expression trees over a script's tokens; every node is owned by `owner`.
class ExprTest : public LayoutOptionsTest {
protected:
    TKx_Node owner{nullptr};

    /// A name or constant leaf over one token (the name node stands in as a token stretch).
    TKxCustomExpression* leaf(TSourceToken* t, TKxOpType kind = Expr_Attr) {
        auto* name = new TKxSimpleNode(&owner);
        name->StartToken = t;
        name->EndToken = t;
        auto* e = new TKxExpression(&owner);
        e->ExprType = kind;
        e->lexpr = name;
        return e;
    }
    TKxCustomExpression* bin(TKxOpType kind, TKx_Node* l, TSourceToken* op, TKx_Node* r) {
        auto* e = new TKxExpression(&owner);
        e->ExprType = kind;
        e->lexpr = l;
        e->OperatorToken = op;
        e->rexpr = r;
        return e;
    }
    TKxCustomExpression* paren(TSourceToken* l, TKx_Node* inner, TSourceToken* r) {
        auto* e = new TKxExpression(&owner);
        e->ExprType = Expr_Parenthesis;
        e->LeftParenToken = l;
        e->lexpr = inner;
        e->RightParenToken = r;
        return e;
    }
};

std::vector<std::string> errorTexts(TCustomSqlStatement& stmt) {
    std::vector<std::string> out;
    for (int i = 0; i < stmt.GetErrorCount(); ++i)
        out.push_back(ToUtf8(stmt.SyntaxErrors[i].psMessage) + "@" +
                      ToUtf8(stmt.SyntaxErrors[i].errorstr));
    return out;
}

TEST_F(ExprTest, WhereOperandThatIsNoConditionDependsOnTheDialect) {
    struct Case {
        const char* id;
        TDbVendor vendor;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"where-1.mssql", DbVMssql, {"invalid relational operator@b"}},
        {"where-1.oracle", DbVOracle, {"invalid relational operator@b"}},
        {"where-1.mysql", DbVMysql, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(u"a = 1 AND b");
        auto* cond = bin(
            Expr_AND,
            bin(Expr_Comparison, leaf(s.find(u"a")), s.find(u"="), leaf(s.find(u"1"), Expr_Const)),
            s.find(u"AND"), leaf(s.find(u"b")));
        cond->SetDBVendor(c.vendor);
        TCustomSqlStatement stmt(c.vendor);
        cond->doParse(&stmt, elWhere, true, nullptr);
        EXPECT_EQ(errorTexts(stmt), c.expected);
        EXPECT_EQ(stmt.SyntaxErrors[0].ErrorType, c.expected.empty() ? spError : spSyntaxError5);
    }
}

TEST_F(ExprTest, SemanticErrorsAreReportedOnceAtTheirToken) {
    TCustomSqlStatement stmt(DbVMssql);
    {
        SCOPED_TRACE("chained comparison a = b = c");
        Script s(u"a = b = c");
        auto* inner = bin(Expr_Comparison, leaf(s.find(u"a")), s.find(u"="), leaf(s.find(u"b")));
        auto* outer = bin(Expr_Comparison, inner, s[6], leaf(s.find(u"c")));
        outer->doParse(&stmt, elWhere, true, nullptr);
        ASSERT_EQ(errorTexts(stmt), std::vector<std::string>{"SQL command not property ended@="});
        EXPECT_EQ(stmt.SyntaxErrors[0].errorypos, 7);
    }
    {
        SCOPED_TRACE("comparison as a BETWEEN bound");
        TCustomSqlStatement st(DbVMssql);
        Script s(u"x between a > 1 and 2");
        auto* range = bin(
            Expr_BetweenTo,
            bin(Expr_Comparison, leaf(s.find(u"a")), s.find(u">"), leaf(s.find(u"1"), Expr_Const)),
            s.find(u"and"), leaf(s.find(u"2"), Expr_Const));
        auto* between = bin(Expr_Between, leaf(s.find(u"x")), s.find(u"between"), range);
        between->doParse(&st, elWhere2, true, nullptr);
        EXPECT_EQ(errorTexts(st), std::vector<std::string>{"Missing keyword@>"});
    }
    {
        SCOPED_TRACE("comparison inside an IN list");
        TCustomSqlStatement st(DbVMssql);
        Script s(u"x in (a = 1, 2)");
        auto* list = bin(
            Expr_Comma,
            bin(Expr_Comparison, leaf(s.find(u"a")), s.find(u"="), leaf(s.find(u"1"), Expr_Const)),
            s.find(u","), leaf(s.find(u"2"), Expr_Const));
        auto* in = bin(Expr_In, leaf(s.find(u"x")), s.find(u"in"),
                       paren(s.find(u"("), list, s.find(u")")));
        in->doParse(&st, elWhere, true, nullptr);
        EXPECT_EQ(errorTexts(st), std::vector<std::string>{"invalid relational operator@a"});
    }
}

TEST_F(ExprTest, IsPredicateGivesTheSameAnswerEveryTime) {
    Script s(u"a AND b");
    auto* cond = bin(Expr_AND, leaf(s.find(u"a")), s.find(u"AND"), leaf(s.find(u"b")));
    for (int round = 0; round < 3; ++round) {
        TKx_Node* offending = nullptr;
        EXPECT_FALSE(cond->isPredicate(cond, offending)) << "round " << round;
        EXPECT_EQ(offending, cond->lexpr) << "round " << round;
    }
}

TEST_F(ExprTest, TextsJoinOperandsByKind) {
    Script s(u"a % b + c MOD d");
    auto* mod = bin(Expr_Arithmetic, leaf(s.find(u"a")), s.find(u"%"), leaf(s.find(u"b")));
    EXPECT_EQ(ToUtf8(mod->GetAsText()), "a%b");
    auto* plus = bin(Expr_Arithmetic, mod, s.find(u"+"), leaf(s.find(u"c")));
    EXPECT_EQ(ToUtf8(plus->GetAsText()), "a%b + c");
    auto* word = bin(Expr_Arithmetic, leaf(s.find(u"c")), s.find(u"MOD"), leaf(s.find(u"d")));
    EXPECT_EQ(ToUtf8(word->GetAsText()), "c MOD d");

    Script t(u"x AND y ( )");
    auto* empty = paren(t.find(u"("), nullptr, t.find(u")"));
    EXPECT_EQ(ToUtf8(empty->GetAsText()), "()");
    auto* andEmpty =
        bin(Expr_AND, leaf(t.find(u"x")), t.find(u"AND"),
            paren(t.find(u"("), bin(Expr_Unknown, nullptr, nullptr, nullptr), t.find(u")")));
    EXPECT_EQ(ToUtf8(andEmpty->GetAsText()), "x");
}

TEST_F(ExprTest, GetAsText2LeavesGetAsTextCurrent) {
    Script s(u"a + b c");
    auto* e = bin(Expr_Arithmetic, leaf(s.find(u"a")), s.find(u"+"), leaf(s.find(u"b")));
    EXPECT_EQ(ToUtf8(e->GetAsText2()), "a + b");
    e->rexpr = leaf(s.find(u"c"));
    EXPECT_EQ(ToUtf8(e->GetAsText()), "a + c");
    EXPECT_TRUE(e->AssignedText.empty());
}

TEST_F(ExprTest, ListConvertersBuildCommaChains) {
    Script s(u"a, b, c");
    TKx_List names(&owner);
    names.Add(s.find(u"a"));
    s.find(u"b")->SeparatorToken = s[1];
    names.Add(s.find(u"b"));
    s.find(u"c")->SeparatorToken = s[4];
    names.Add(s.find(u"c"));
    TKxCustomExpression* tree = listtobinaryexpr(&owner, &names);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(ToUtf8(tree->GetAsText()), "a,b,c");
    tree->FlattenExpr();
    EXPECT_EQ(tree->getChildNodes()->Count(), 3);

    TKx_List one(&owner);
    auto* only = leaf(s.find(u"a"));
    one.Add(only);
    EXPECT_EQ(exprlisttobinaryexpr(&owner, &one), only);
}

TEST_F(ExprTest, XmlWrapsOperatorsAroundOperands) {
    Script s(u"a < b & c");
    auto* lt = bin(Expr_Comparison, leaf(s.find(u"a")), s.find(u"<"), leaf(s.find(u"b")));
    const std::string xml = ToUtf8(lt->GetAsXmlText());
    EXPECT_EQ(xml.rfind("<expression exprtype=\"Expr_Comparison\" exproop=\"&lt;\">", 0), 0u)
        << xml;
    EXPECT_NE(xml.find("</expression>\r\n"), std::string::npos);
    // A single leaf writes its wrapped node alone.
    auto* single = leaf(s.find(u"c"));
    EXPECT_EQ(single->GetAsXmlText(), single->lexpr->GetAsXmlText());
}

// ---------------------------------------------------------------------------------------------
// Layout

TEST_F(ExprTest, AndOrBeginLinesWithOrOneBlankFurther) {
    gFmtOpt->LinefeedsAndOr_options = lfbeforeAndOr;
    Script s(u"a = 1 AND b = 2 OR c = 3");
    blanksFromInput(s.list);
    auto cmp = [&](const char16_t* name, const char16_t* value) {
        return bin(Expr_Comparison, leaf(s.find(name)), s.find(u"=", s.pos(name)),
                   leaf(s.find(value), Expr_Const));
    };
    auto* andNode = bin(Expr_AND, cmp(u"a", u"1"), s.find(u"AND"), cmp(u"b", u"2"));
    auto* orNode = bin(Expr_OR, andNode, s.find(u"OR"), cmp(u"c", u"3"));
    orNode->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    TSourceToken* andTok = s.find(u"AND");
    TSourceToken* orTok = s.find(u"OR");
    EXPECT_EQ(andTok->pp_linebreakbefore, 1) << layoutDump(s.list);
    EXPECT_EQ(orTok->pp_linebreakbefore, 1) << layoutDump(s.list);
    EXPECT_EQ(orTok->pp_spacebefore, andTok->pp_spacebefore + 1) << layoutDump(s.list);
    EXPECT_EQ(andTok->pp_spaceafter, 1);
    EXPECT_EQ(orTok->pp_spaceafter, 1);
}

TEST_F(ExprTest, CommaListBreaksBeforeEveryFourthItemButNotTheLast) {
    struct Case {
        int items;
        std::vector<int> breaking;
    };
    for (const Case& c : {Case{9, {5}}, Case{10, {5, 9}}}) {
        SCOPED_TRACE(c.items);
        std::u16string sql;
        for (int i = 1; i <= c.items; ++i)
            sql += (i > 1 ? u", x" : u"x") + FromUtf8(std::to_string(i));
        Script s(sql);
        TKx_List list(&owner);
        for (int i = 1; i <= c.items; ++i) {
            TSourceToken* t = s.find(u"x" + FromUtf8(std::to_string(i)));
            auto* item = leaf(t);
            if (i > 1) item->SeparatorToken = s.list.NextSolidToken(t->PosInList, -1, false);
            list.Add(item);
        }
        TKxCustomExpression* tree = exprlisttobinaryexpr(&owner, &list);
        EXPECT_EQ(ToUtf8(tree->GetAsText()).substr(0, 6), "x1,x2,");
        tree->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
        std::vector<int> breaking;
        for (int i = 1; i <= c.items; ++i)
            if (s.find(u"x" + FromUtf8(std::to_string(i)))->pp_linebreakbefore > 0)
                breaking.push_back(i);
        EXPECT_EQ(breaking, c.breaking) << layoutDump(s.list);
    }
}

TEST_F(ExprTest, RedundantInnerParenthesesAreRemovedAndLogged) {
    gFmtOpt->expr_remove_redundant_brackets = true;
    gFmtOpt->logs->Clear();
    gFmtOpt->sqlChanged = false;
    Script s(u"((x))");
    auto* inner = paren(s[1], leaf(s.find(u"x")), s[3]);
    auto* outer = paren(s[0], inner, s[4]);
    outer->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    EXPECT_EQ(ToUtf8(s[0]->AsText), "(");
    EXPECT_EQ(ToUtf8(s[4]->AsText), ")");
    EXPECT_TRUE(s[1]->AsText.empty());
    EXPECT_TRUE(s[3]->AsText.empty());
    ASSERT_EQ(gFmtOpt->logs->Count(), 1);
    EXPECT_EQ(ToUtf8(gFmtOpt->logs->Strings(0)), "expr_remove_redundant_brackets|[1,2]");
    EXPECT_TRUE(gFmtOpt->sqlChanged);
}

// ---------------------------------------------------------------------------------------------
// CASE and RETURNING

TEST_F(ExprTest, SimpleCaseTextPutsBranchesOnTheirOwnLines) {
    Script s(u"CASE x WHEN 1 THEN 'a' END");
    auto* when = new TKxCaseWhen(&owner);
    when->GetRawTokens()->Add(s.find(u"WHEN"));
    when->GetRawTokens()->Add(s.find(u"THEN"));
    when->WhenExpr = leaf(s.find(u"1"), Expr_Const);
    when->ThenExpr = leaf(s.find(u"'a'"), Expr_Const);
    auto* c = new TKxCaseExpression(&owner);
    c->GetRawTokens()->Add(s.find(u"CASE"));
    c->GetRawTokens()->Add(s.find(u"END"));
    c->ConditionExpr = leaf(s.find(u"x"));
    EXPECT_TRUE(c->GetAsText().empty());  // no branch list yet
    TKx_List branches(&owner);
    branches.Add(when);
    c->WhenClauseList = &branches;
    EXPECT_EQ(show(c->GetAsText()), "CASE x <CR><LF>  WHEN 1 THEN 'a'<CR><LF>END");
    const std::string xml = ToUtf8(c->GetAsXmlText());
    EXPECT_EQ(xml.find("<caseexpr_default>"), std::string::npos);
}

TEST_F(ExprTest, ReturningClauseUsesItsOwnKeywords) {
    Script s(u"a, b x, y");
    TKx_List returning(&owner), into(&owner);
    returning.Add(leaf(s.find(u"a")));
    auto* b = leaf(s.find(u"b"));
    b->SeparatorToken = s[1];
    returning.Add(b);
    into.Add(leaf(s.find(u"x")));
    auto* y = leaf(s.find(u"y"));
    y->SeparatorToken = s.find(u",", 5);
    into.Add(y);
    TKxReturningClause clause(&owner);
    clause.ReturningList = &returning;
    clause.IntoList = &into;
    clause.IntoKind = 2;
    EXPECT_EQ(ToUtf8(clause.GetAsText()), "returning  a,b bulk collect into  x,y");
}

TEST_F(ExprTest, SetAsTextReparsesTheCondition) {
    GTEST_SKIP() << "follows with the first dialect grammar: the probe needs a parser facade";
}

// ---------------------------------------------------------------------------------------------
// Long chains

TEST_F(ExprTest, ChainsOfAHundredThousandOperandsNeedNoDeepStack) {
    constexpr int n = 100000;
    gFmtOpt->LinefeedsAndOr_options = lfbeforeAndOr;
    std::u16string sql;
    sql.reserve(n * 7);
    for (int i = 0; i < n; ++i) sql += i == 0 ? u"x" : u" or x";
    Script s(sql);
    TKxCustomExpression* root = leaf(s[0]);
    for (int i = 1; i < n; ++i) {
        TSourceToken* op = s[4 * i - 2];
        root = bin(Expr_OR, root, op, leaf(s[4 * i]));
    }
    const WideString text = root->GetAsText();
    EXPECT_EQ(text.size(), static_cast<std::size_t>(n) * 5 - 4);
    EXPECT_EQ(root->GetStartToken(), s[0]);
    EXPECT_EQ(root->GetEndToken(), s[4 * (n - 1)]);
    RecordingVisitor visitor;
    root->Iterate(&visitor);
    EXPECT_EQ(visitor.tokens().size(), static_cast<std::size_t>(2 * n - 1));
    EXPECT_FALSE(visitor.TooDeep);

    TCustomSqlStatement stmt(DbVMssql);
    root->doParse(&stmt, elWhere, true, nullptr);
    EXPECT_EQ(errorTexts(stmt), std::vector<std::string>{"invalid relational operator@x"});

    EXPECT_FALSE(root->GetAsXmlText().empty());
    EXPECT_FALSE(root->GetAsText2().empty());
    root->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    EXPECT_EQ(s[4 * (n - 1) - 2]->pp_linebreakbefore, 1);

    // An IN list of as many items as a right-nested comma chain.
    TKx_List items(&owner);
    for (int i = 0; i < n; ++i) {
        auto* item = leaf(s[4 * i]);
        if (i > 0) item->SeparatorToken = s[4 * i - 2];
        items.Add(item);
    }
    TKxCustomExpression* comma = exprlisttobinaryexpr(&owner, &items);
    EXPECT_EQ(comma->GetAsText().size(), static_cast<std::size_t>(n) * 3 - 2);
    RecordingVisitor commaVisitor;
    comma->Iterate(&commaVisitor);
    EXPECT_EQ(commaVisitor.tokens().size(), static_cast<std::size_t>(2 * n - 1));
    comma->doParse(&stmt, elUnknown, true, nullptr);
    comma->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    EXPECT_FALSE(comma->GetAsXmlText().empty());
}

}  // namespace
