// The parser run time as host of the shared LR driver, on a small query grammar whose actions
// build the raw query nodes: token feed and bind variables during a real parse, the end token,
// error messages, the token-error handler, actions that abort or raise, and what the nodes built
// this way write.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/tokenscript.h"
#include "engine/parser/querytestparser.h"
#include "nodes/kxexpression.h"
#include "querytest_tables.h"
#include "querytest_tokens.h"
#include "statements/sqlstatement.h"

namespace zant::querytest {

// Runs the shared LR driver over the generated tables with this parser as host, then checks what
// the parse leaves behind. Each test builds a Parse, whose QueryScript first recodes the lexed
// tokens to the grammar's codes; the parser then reads that same list, so recoding is finished
// before run() starts. Results come back as the return code, as rootNode with the raw nodes below
// it, and as the messages the error callback records. Handlers and the owner statement have to be
// set before run(), because the parse uses them while it reduces.
int TQueryTestParser::yyparse() {
    static const TKxLrPolicy policy;
    TKxLrDriver<TQueryTestValue> driver(querytestTables, policy, *this);
    return driver.yyparse();
}

}  // namespace zant::querytest

using namespace zant;
using namespace zant::querytest;
using namespace zant::testing;

namespace {

/// A script with the codes the query grammar reads: keywords from its keyword data, blanks 259,
/// line breaks 260, and ":name" as one bind variable token.
struct QueryScript {
    explicit QueryScript(const std::u16string& sql) : script(sql) {
        static const std::map<std::u16string, int> keywords = {
            {u"select", SELECT}, {u"from", FROM},     {u"order", ORDER}, {u"by", BY},
            {u"limit", LIMIT},   {u"offset", OFFSET}, {u"union", UNION}, {u"asc", ASC},
            {u"desc", DESC},     {u"quit", QUIT},     {u"where", WHERE}};
        TSourceTokenList& list = script.list;
        for (int i = 0; i < list.Count(); ++i) {
            TSourceToken* t = list.GetItem(i);
            if (t->TokenType == ttWhiteSpace) t->TokenCode = 259;
            if (t->TokenType == ttReturn) t->TokenCode = 260;
            if (t->TokenType == ttNumber) t->TokenCode = NUMBER;
            // The lexer's own split into keywords and identifiers is overruled here: a word is a
            // keyword only if the map holds it, so "quit" becomes one and any other word is IDENT.
            if (t->TokenType == ttKeyWord || t->TokenType == ttIdentifier) {
                // The search is by exact text and the map holds lower case only, so scripts must
                // write their keywords in lower case.
                const auto k = keywords.find(t->AsText);
                t->TokenType = k != keywords.end() ? ttKeyWord : ttIdentifier;
                t->TokenCode = k != keywords.end() ? k->second : IDENT;
            }
            // The last token has no successor, hence the null. The next token still has the
            // lexer's type here, since the loop has not reached it.
            TSourceToken* next = i + 1 < list.Count() ? list.GetItem(i + 1) : nullptr;
            if (t->AsText == u":" && next != nullptr && next->TokenType == ttIdentifier) {
                t->AsText += next->AsText;
                t->TokenType = ttBindVar;
                t->TokenCode = BINDVAR;
                // For ":p" the colon token becomes ":p" with code BINDVAR, and "p" stays in the
                // list marked deleted. The count and the indexes of the list do not change while
                // it is being walked.
                next->TokenStatus = tsDeleted;
            }
        }
    }
    Script script;
};

struct Message {
    TSyntaxParseError kind;
    std::u16string message, text;
    int line, column;
};

/// A parser over a script, recording the error messages it sends.
struct Parse {
    // The parser keeps a pointer into source and the callback captures this, so a Parse must stay
    // where it was built. source is declared before parser and therefore outlives it.
    explicit Parse(const std::u16string& sql) : source(sql) {
        parser.vendor = DbVMysql;
        parser.sourceTokens = &source.script.list;
        parser.OnParseErrorMessage = [this](TSyntaxParseError kind, const WideString& message,
                                            const WideString& text, int line, int column) {
            messages.push_back({kind, message, text, line, column});
            // Continuing does not rescue the parse: after a syntax error the tests still expect
            // run() to return 1.
            return aopContinue;
        };
    }
    int run() { return parser.yyparse(); }
    // Null both when no root was set and when the root is some other kind of node.
    TKx_SelectStmt* root() const { return dynamic_cast<TKx_SelectStmt*>(parser.rootNode); }

    QueryScript source;
    TQueryTestParser parser;
    std::vector<Message> messages;
};

TEST(KxYaccLibDriver, BuildsTheRawQueryAndReportsBindVariables) {
    Parse p(u"select a, 1, :p from t, u order by a desc, b limit 5, 10;");
    TCustomSqlStatement stmt(DbVMysql);
    // The owner must be set before the run; the query node is later looked up in this statement's
    // yacc object.
    p.parser.ownerStmt = &stmt;
    std::vector<std::u16string> bindNames;
    // The handler gets the name without its colon, "p" for ":p". What it puts into value becomes
    // the text of the node, so the third select item reads "?".
    p.parser.SetOnBindVar([&](TKxComponent*, const WideString& name, WideString& value) {
        bindNames.push_back(name);
        value = u"?";
    });
    ASSERT_EQ(p.run(), 0);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(bindNames, std::vector<std::u16string>{u"p"});

    TKx_SelectStmt* q = p.root();
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(stmt.getyaccobj()->Contains(q));
    EXPECT_EQ(q->_stSelect->AsText, u"select");
    EXPECT_EQ(q->SetType, sltNone);
    ASSERT_EQ(q->SelectList->Count(), 3);
    EXPECT_EQ(asNode(q->SelectList->GetItems(0))->GetAsText(), u"a");
    EXPECT_EQ(asNode(q->SelectList->GetItems(1))->GetAsText(), u"1");
    EXPECT_EQ(asNode(q->SelectList->GetItems(2))->GetAsText(), u"?");
    // No comma follows the last item, so this is the one before it: an item carries the separator
    // that precedes it.
    EXPECT_EQ(asNode(q->SelectList->GetItems(2))->SeparatorToken->AsText, u",");
    ASSERT_EQ(q->FromList->Count(), 2);
    // The FROM list of this grammar holds bare tokens, unlike the select list, which holds nodes.
    EXPECT_EQ(asToken(q->FromList->GetItems(1))->AsText, u"u");

    ASSERT_NE(q->OrderByList, nullptr);
    ASSERT_EQ(q->OrderByList->Count(), 2);
    EXPECT_EQ(asNode(q->OrderByList->GetItems(0))->GetAsText(), u"a desc");
    EXPECT_EQ(asNode(q->OrderByList->GetItems(1))->GetAsText(), u"b");
    ASSERT_NE(q->LimitClause, nullptr);
    // The text leaves out the keyword, which is reached through _stLimit, and the blank after the
    // comma: "limit 5, 10" gives "5,10".
    EXPECT_EQ(q->LimitClause->GetAsText(), u"5,10");
    EXPECT_EQ(q->LimitClause->_stLimit->AsText, u"limit");
}

TEST(KxYaccLibDriver, LimitWithOffsetKeyword) {
    Parse p(u"select a from t limit 10 offset 5");
    ASSERT_EQ(p.run(), 0);
    ASSERT_NE(p.root(), nullptr);
    ASSERT_NE(p.root()->LimitClause, nullptr);
    EXPECT_EQ(p.root()->LimitClause->GetAsText(), u"10 offset 5");
}

TEST(KxYaccLibDriver, WhereConditionIsAnExpressionOverWrappedOperands) {
    Parse p(u"select a from t where b = 1");
    ASSERT_EQ(p.run(), 0);
    TKxCustomExpression* where = p.root()->WhereCondition;
    ASSERT_NE(where, nullptr);
    EXPECT_EQ(where->ExprType, Expr_Comparison);
    EXPECT_EQ(where->OperatorToken->AsText, u"=");
    // Each operand is itself an expression, and the name or constant sits one level deeper, in its
    // lexpr: where->lexpr->lexpr is "b".
    auto* left = dynamic_cast<TKxCustomExpression*>(where->lexpr);
    auto* right = dynamic_cast<TKxCustomExpression*>(where->rexpr);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->ExprType, Expr_Attr);
    EXPECT_EQ(right->ExprType, Expr_Const);
    EXPECT_EQ(left->lexpr->GetAsText(), u"b");
    EXPECT_EQ(right->lexpr->GetAsText(), u"1");
}

TEST(KxYaccLibDriver, SetOperation) {
    Parse p(u"select a from t union select b from u");
    ASSERT_EQ(p.run(), 0);
    TKx_SelectStmt* q = p.root();
    ASSERT_NE(q, nullptr);
    // The outer node stands for the union only; the two selects hang below it as LeftQuery and
    // RightQuery.
    EXPECT_EQ(q->SetType, sltUnion);
    EXPECT_EQ(q->_stSetOperator->AsText, u"union");
    ASSERT_NE(q->LeftQuery, nullptr);
    ASSERT_NE(q->RightQuery, nullptr);
    EXPECT_EQ(asToken(q->RightQuery->FromList->GetItems(0))->AsText, u"u");
}

TEST(KxYaccLibDriver, SecondOrderByOfOneQueryLeavesTheParse) {
    // The parentheses add no query of their own, so the outer ORDER BY meets a query that already
    // has one.
    Parse p(u"(select a from t order by a) order by b");
    try {
        p.run();
        FAIL() << "no error";
    } catch (const EKxError& e) {
        EXPECT_STREQ(e.what(), "Multiple ORDER BY clauses not allowed");
    }
}

TEST(KxYaccLibDriver, NothingToParseFails) {
    Parse p(u"  -- only a note\n  ");
    // Blanks and a comment give the grammar nothing to read. The parse fails, yet it sends no
    // message, unlike a syntax error.
    EXPECT_EQ(p.run(), 1);
    EXPECT_EQ(p.parser.rootNode, nullptr);
    EXPECT_TRUE(p.messages.empty());
}

TEST(KxYaccLibDriver, AnActionThatAbortsFailsTheParse) {
    Parse p(u"quit");
    EXPECT_EQ(p.run(), 1);
}

TEST(KxYaccLibDriver, SyntaxErrorsAreSentAtTheCurrentToken) {
    struct Case {
        const char* id;
        std::u16string sql;
        std::u16string text;
        int line, column;
    };
    const Case cases[] = {
        {"error-1.token", u"select a\n  from from", u"from", 2, 8},
        // At the end an end token (code 0, line and column -1) is appended to the list.
        {"error-1.end-of-input", u"select a from", u"end of input", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Parse p(c.sql);
        // Taken before the run because the parse may append to the list; it is then also the index
        // of the appended end token.
        const int before = p.source.script.list.Count();
        EXPECT_EQ(p.run(), 1);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].kind, spSyntaxError);
        EXPECT_EQ(p.messages[0].text, c.text);
        EXPECT_EQ(p.messages[0].line, c.line);
        // Columns count from 1: in "  from from" the first word fills columns 3 to 6, so the
        // rejected second one starts at 8.
        EXPECT_EQ(p.messages[0].column, c.column);
        if (c.line == -1) {
            ASSERT_EQ(p.source.script.list.Count(), before + 1);
            EXPECT_EQ(p.source.script.list.GetItem(before)->TokenCode, 0);
        }
    }
}

TEST(KxYaccLibDriver, RejectedTokenIsOfferedToTheTokenErrorHandler) {
    Parse p(u"select a b from t");
    std::vector<std::u16string> offered;
    p.parser.SetOnParserTokenError([&](TKxComponent* sender, TSourceToken*& token, int vendor,
                                       const WideString& expected, TActionOnParseError& action,
                                       int&, bool&) {
        EXPECT_EQ(sender, &p.parser);
        EXPECT_EQ(vendor, static_cast<int>(DbVMysql));
        EXPECT_FALSE(expected.empty());
        offered.push_back(token->AsText);
        // Aborting ends the offers after "b", but the ordinary error message for that token is
        // still sent once.
        action = aopAbort;
    });
    EXPECT_EQ(p.run(), 1);
    EXPECT_EQ(offered, std::vector<std::u16string>{u"b"});
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text, u"b");
}

}  // namespace
