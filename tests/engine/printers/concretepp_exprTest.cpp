// The expression and function-call printers: AND/OR and arithmetic placement by their options,
// signs, concatenation, argument wrapping, DECODE pairs, the hand-down of the list options to a
// call, and chains of thousands of operators printed without deep recursion.
#include <gtest/gtest.h>

#include <string>

#include "core/sourcetoken.h"
#include "engine/printers/printedsql.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_funccall.h"
#include "printers/concretepp.h"

namespace zant::testing {
namespace {

// Wrapped lines are placed from the first character of the left operand. With b in column 7, AND
// starts in column 7 and OR in column 8, so that both words end in the same column; the nested
// case repeats this from b in column 8 and c in column 13. Arithmetic goes two columns further in:
// a is in column 7, and the + or the operand after the break in column 9. On one line OR still
// takes the width of AND, which gives the two blanks before it.
TEST(ExpressionPrinter, PlacesOperatorsByTheirOptions) {
    runPrintCases({
        {"expr-1.and-before", "select a from t where b = 1 and c = 2", nullptr,
         "SELECT a\nFROM   t\nWHERE  b = 1\n       AND c = 2"},
        {"expr-1.or-before", "select a from t where b = 1 or c = 2", nullptr,
         "SELECT a\nFROM   t\nWHERE  b = 1\n        OR c = 2"},
        {"expr-1.and-after", "select a from t where b = 1 and c = 2",
         [] { gFmtOpt->LinefeedsAndOr_options = lfAfterAndOr; },
         "SELECT a\nFROM   t\nWHERE  b = 1 AND\n       c = 2"},
        {"expr-1.and-one-line", "select a from t where b = 1 and c = 2 or d = 3",
         [] { gFmtOpt->LinefeedsAndOr_options = lfNolinebreak; },
         "SELECT a\nFROM   t\nWHERE  b = 1 AND c = 2  OR d = 3"},
        {"expr-1.arith-one-line", "select a + b * 2 from t",
         [] { gFmtOpt->MatheMaticalOption = lfNolinebreak; }, "SELECT a + b * 2\nFROM   t"},
        {"expr-1.arith-before", "select a + b from t",
         [] { gFmtOpt->MatheMaticalOption = lfbeforeAndOr; }, "SELECT a\n         + b\nFROM   t"},
        {"expr-1.arith-after", "select a + b from t",
         [] { gFmtOpt->MatheMaticalOption = lfAfterAndOr; }, "SELECT a +\n         b\nFROM   t"},
        {"expr-1.sign", "select -a from t", nullptr, "SELECT -a\nFROM   t"},
        {"expr-1.modulo", "select a % 2 from t", nullptr, "SELECT a%2\nFROM   t"},
        {"expr-1.is-not-null", "select a from t where b is not null", nullptr,
         "SELECT a\nFROM   t\nWHERE  b IS NOT NULL"},
        {"expr-1.not-in", "select a from t where b not in (1, 2)", nullptr,
         "SELECT a\nFROM   t\nWHERE  b NOT IN (1,2)"},
        {"expr-1.in-list-breaks-after-four", "select a from t where b in (1, 2, 3, 4, 5, 6)",
         nullptr, "SELECT a\nFROM   t\nWHERE  b IN (1,2,3,4,\n             5,6)"},
        {"expr-1.nested-parentheses", "select a from t where (b = 1 and (c = 2 or d = 3))", nullptr,
         "SELECT a\nFROM   t\nWHERE  (b = 1\n        AND (c = 2\n              OR d = 3))"},
        {"expr-1.subquery", "select a from t where b in (select c from u)", nullptr,
         "SELECT a\nFROM   t\nWHERE  b IN (SELECT c\n             FROM   u)"},
    });
}

// Every continuation line is measured from the opening parenthesis. "SELECT Coalesce(" is 16
// characters, so a wrapped or stacked argument starts in column 16. DECODE lines up its pairs
// under the first search value instead: "SELECT Decode(" is 14 and "x," two more, which again
// gives 16, and the closing default gets a line of its own. In the wrapped case three arguments
// with their commas take 33 characters and the fourth makes 44, yet it stays on the line; only the
// fifth moves down.
TEST(FunctionCallPrinter, WrapsLongArgumentListsAndPairsDecode) {
    runPrintCases({
        {"call-1.wrap-at-40",
         "select coalesce(aaaaaaaaaa, bbbbbbbbbb, cccccccccc, dddddddddd, eeeeeeeeee) from t",
         [] { gFmtOpt->functionparamsalignstyle = asWrapped; },
         "SELECT Coalesce(aaaaaaaaaa,bbbbbbbbbb,cccccccccc,dddddddddd,\n"
         "                eeeeeeeeee)\nFROM   t"},
        {"call-1.stacked-before-comma", "select coalesce(a, b) from t",
         [] {
             gFmtOpt->functionparamsalignstyle = asStacked;
             // With the break before the comma, the comma itself takes the argument column and b
             // follows it directly, so a and b are not aligned.
             gFmtOpt->LinefeedsComma_options = lfBeforeComma;
         },
         "SELECT Coalesce(a\n                ,b)\nFROM   t"},
        {"call-1.decode", "select decode(x, 1, 'a', 2, 'b', 'c') from t",
         [] { gFmtOpt->LinefeedsComma_options = lfAfterComma; },
         "SELECT Decode(x,1,'a',\n                2,'b',\n                'c')\nFROM   t"},
        {"call-1.star", "select count(*) from t", nullptr, "SELECT Count(*)\nFROM   t"},
        {"call-1.distinct", "select count(distinct a) from t", nullptr,
         "SELECT Count(DISTINCT a)\nFROM   t"},
        {"call-1.convert", "select convert(varchar(10), d, 112) from t",
         [] { gFmtOpt->functionparamsalignstyle = asWrapped; },
         "SELECT Convert(VARCHAR(10),d,112)\nFROM   t"},
    });
}

/// A token outside any list: its pretty text is its text.
TSourceToken* word(TKxComponent* owner, const char16_t* text) {
    auto* t = new TSourceToken(owner);
    t->AsText = text;
    return t;
}

// A leaf operand: it has no lexpr or rexpr, and its text sits in OperatorToken under Expr_Unknown.
// The printer is made here, so a test sets its options in gFmtOpt before calling this.
TKxCustomExpression* constant(TKxComponent* owner, const char16_t* text) {
    auto* e = new TKxCustomExpression(owner);
    e->ExprType = Expr_Unknown;
    e->OperatorToken = word(owner, text);
    e->CreatePP();
    return e;
}

// Operators of several words keep every word: MEMBER OF, NOT MEMBER OF, SUBMULTISET OF (each
// word in the letter case its token takes).
TEST(ExpressionPrinter, WritesEveryWordOfAMultiWordOperator) {
    const struct {
        const char* id;
        const char* sql;
        const char* expected;
    } cases[] = {
        {"expr-3.member-of", "select a from t where x member of y",
         "SELECT a\nFROM   t\nWHERE  x MEMBER OF y"},
        {"expr-3.not-member-of", "select a from t where x not member of y",
         "SELECT a\nFROM   t\nWHERE  x NOT MEMBER OF y"},
        {"expr-3.submultiset-of", "select a from t where x submultiset of y",
         "SELECT a\nFROM   t\nWHERE  x SUBMULTISET OF y"},
    };
    // The defaults are set again for each case, and SCOPED_TRACE names the case in a failure
    // message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        Printed p(c.sql, DbVOracle);
        EXPECT_EQ(p.pretty(), c.expected);
    }
}

// An operand written after another without an operator keeps its blank: 90 DAYS.
TEST(ExpressionPrinter, KeepsTheBlankOfALabelledDuration) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    // The duration is also the right operand of a minus, which breaks before the operator under
    // the defaults. The left operand starts in column 11, after "WHERE  b > ", so the minus lands
    // in column 13.
    Printed p("select a from t where b > current timestamp - 90 days", DbVDB2);
    EXPECT_EQ(p.pretty(),
              "SELECT a\nFROM   t\nWHERE  b > CURRENT TIMESTAMP\n             - 90 DAYS");
}

// Unlike a plus or minus, || is not moved two columns in: it starts directly under the first
// operand and takes no blank after it. The tree is built by hand, each operand with its own
// printer before the parent gets one.
TEST(ExpressionPrinter, ConcatenationStartsTheNextLine) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    TKxComponent owner;
    auto* e = new TKxCustomExpression(&owner);
    e->ExprType = Expr_ConcatenationOP;
    e->OperatorToken = word(&owner, u"||");
    e->lexpr = constant(&owner, u"'a'");
    e->rexpr = constant(&owner, u"'b'");
    e->CreatePP();
    EXPECT_EQ(lf(e->GetAsPrettyText()), "'a'\n||'b'");
}

TEST(ExpressionPrinter, HandsItsListOptionsDownToACallOperand) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    // Both options have to be set before call->CreatePP() below, since the first expectation
    // depends on the values the printer starts with.
    gFmtOpt->functionparamsalignstyle = asStacked;
    gFmtOpt->LinefeedsComma_options = lfAfterComma;
    // f(a, b) = 1, built: the call's printer is made under lfAfterComma.
    TKxComponent owner;
    auto* call = new TKx_FuncCall(&owner);
    call->NameToken = word(&owner, u"f");
    call->LeftParen = word(&owner, u"(");
    call->RightParen = word(&owner, u")");
    call->Args = new TKx_List(&owner);
    call->Args->Add(word(&owner, u"a"));
    TSourceToken* b = word(&owner, u"b");
    // The comma belongs to the argument it precedes, b, and not to a. Both layouts are printed
    // from this one token: "a," then "b" on the next line, or "a" and then ",b".
    b->SetSeparatorToken(word(&owner, u","));
    call->Args->Add(b);
    call->CreatePP();
    auto* e = new TKxCustomExpression(&owner);
    e->ExprType = Expr_Comparison;
    e->OperatorToken = word(&owner, u"=");
    // The call is the operand itself, with no expression node around it, so the condition's
    // printer deals directly with the call's printer.
    e->lexpr = call;
    e->rexpr = constant(&owner, u"1");
    e->CreatePP();
    // Printed by itself first, to show the call's own layout before any condition has passed its
    // options down. "f(" is two characters, hence the two blanks before b.
    EXPECT_EQ(lf(call->GetAsPrettyText()), "f(a,\n  b)");
    // The condition's printer works with lfBeforeComma and hands it down for the call, whose
    // own value comes back afterwards.
    static_cast<TKxCustomExpressionPP*>(e->CustomPP())->LinefeedsComma = lfBeforeComma;
    EXPECT_EQ(lf(e->GetAsPrettyText()), "f(a\n  ,b) = 1");
    // The restored value is checked in the field and then in the printed text. If the handed-down
    // option stayed behind, a later print of the same call would depend on what had been printed
    // before it.
    EXPECT_EQ(static_cast<TKx_FuncCallPP*>(call->CustomPP())->LinefeedsComma, lfAfterComma);
    EXPECT_EQ(lf(call->GetAsPrettyText()), "f(a,\n  b)");
}

TEST(ExpressionPrinter, PrintsThousandsOfOperatorsWithoutDeepRecursion) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    // Both options break before the operator, so each operator adds exactly one line and the line
    // count below can be worked out.
    gFmtOpt->MatheMaticalOption = lfbeforeAndOr;
    gFmtOpt->LinefeedsAndOr_options = lfbeforeAndOr;
    constexpr int kTerms = 5000;
    // A parsed left-nested chain: a + a + ... and b = 1 AND b = 1 AND ..., one operator a line.
    std::string sum = "select a";
    std::string cond = " from t where b = 1";
    for (int i = 1; i < kTerms; ++i) {
        sum += " + a";
        cond += " and b = 1";
    }
    Printed p(sum + cond);
    const std::string text = p.pretty();
    ASSERT_EQ(text.rfind("SELECT a\n         + a\n         + a\n", 0), 0u) << text.substr(0, 80);
    const std::string end = "\n       AND b = 1\n       AND b = 1";
    // This has to stop the test when it fails: with a shorter text the subtraction below would
    // wrap around and substr would throw.
    ASSERT_GE(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    // Counting starts at one because the last line has no line break after it.
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n';
    // The sum takes 5000 lines, FROM one and the conditions 5000, which makes 10001.
    EXPECT_EQ(lines, 2u * kTerms + 1);

    // A built right-nested chain of parentheses, ((((...( )...)))): every level is an operand
    // the loop prints before its parent.
    TKxComponent owner;
    TKxCustomExpression* inner = nullptr;
    for (int i = 0; i < kTerms; ++i) {
        auto* e = new TKxCustomExpression(&owner);
        e->ExprType = Expr_Parenthesis;
        // On the first pass inner is still null, so the innermost pair is empty. It prints as a
        // single blank between its parentheses, the one blank in the expected text.
        e->lexpr = inner;
        e->CreatePP();
        inner = e;
    }
    // Only the outermost node is asked for its text; the 4999 pairs inside are reached through
    // lexpr.
    const WideString nested = inner->GetAsPrettyText();
    EXPECT_EQ(nested, WideString(kTerms, u'(') + u" " + WideString(kTerms, u')'));
}

}  // namespace
}  // namespace zant::testing
