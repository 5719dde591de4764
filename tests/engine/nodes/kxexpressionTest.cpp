// The expression tree: semantic checks of doParse, the predicate test, texts, XML, layout of
// AND/OR, comma lists and parentheses, CASE and RETURNING texts, the list converters, and chains
// of 100,000 operands.
#include <gtest/gtest.h>

#include <string>

#include "core/kxbasevisitor.h"
#include "core/kxfmtopt.h"
#include "facade/quorinparser.h"
#include "engine/core/nodetree.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_simple.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_query.h"
#include "platform/widestringlist.h"
#include "statements/sqlstatement.h"

using namespace zant;
using namespace zant::testing;

namespace {

/// Builds expression trees over a script's tokens; every node is owned by `owner`.
class ExprTest : public LayoutOptionsTest {
protected:
    // Lives as a fixture member, so nodes made with new need no delete in a test and stay alive
    // until the fixture is destroyed. The Script of a test is a local variable, so the nodes
    // outlast the tokens they point to; read nothing through a node once its Script has gone out
    // of scope.
    TKx_Node owner{nullptr};

    /// A name or constant leaf over one token (the name node stands in as a token stretch).
    TKxCustomExpression* leaf(TSourceToken* t, TKxOpType kind = Expr_Attr) {
        // Start and end are the same token, so the leaf covers exactly one word. The kind only
        // sets ExprType; a constant such as 1 has the same inner node as a column and differs by
        // Expr_Const alone.
        auto* name = new TKxSimpleNode(&owner);
        name->StartToken = t;
        name->EndToken = t;
        auto* e = new TKxExpression(&owner);
        e->ExprType = kind;
        e->lexpr = name;
        return e;
    }
    /// A column name leaf: an Expr_Attr node around a one-word qualified name.
    TKxCustomExpression* name(TSourceToken* t) {
        // Unlike leaf, this wraps a real TKx_Attr, for the tests in which the semantic checks or
        // SetAttrDBObjType must find a name, such as the one that expects the token to become a
        // named parameter.
        auto* attr = new TKx_Attr(&owner);
        attr->FirstNameToken = t;
        attr->SetAttrTypeDirectly();
        auto* e = new TKxExpression(&owner);
        e->ExprType = Expr_Attr;
        e->lexpr = attr;
        return e;
    }
    // Joins two operands and an operator, and takes null for a part the shape lacks: NOT, EXISTS
    // and unary operators have no left operand, and IS NULL has neither operator token nor right
    // operand because its keywords go into the raw tokens. Nothing checks that the kind fits the
    // parts, which lets tests build odd trees on purpose.
    TKxCustomExpression* bin(TKxOpType kind, TKx_Node* l, TSourceToken* op, TKx_Node* r) {
        auto* e = new TKxExpression(&owner);
        e->ExprType = kind;
        e->lexpr = l;
        e->OperatorToken = op;
        e->rexpr = r;
        return e;
    }
    // The content sits in lexpr while rexpr and OperatorToken stay unset. A null inner node stands
    // for empty parentheses, whose text is "()".
    TKxCustomExpression* paren(TSourceToken* l, TKx_Node* inner, TSourceToken* r) {
        auto* e = new TKxExpression(&owner);
        e->ExprType = Expr_Parenthesis;
        e->LeftParenToken = l;
        e->lexpr = inner;
        e->RightParenToken = r;
        return e;
    }
};

// Flattens the statement's errors to "message@offending text" in the order they were recorded, for
// example "invalid relational operator@b". Comparing the whole vector checks the number of errors
// as well as their wording.
std::vector<std::string> errorTexts(TCustomSqlStatement& stmt) {
    std::vector<std::string> out;
    for (int i = 0; i < stmt.GetErrorCount(); ++i)
        out.push_back(ToUtf8(stmt.SyntaxErrors[i].psMessage) + "@" +
                      ToUtf8(stmt.SyntaxErrors[i].errorstr));
    return out;
}

// The right side of AND is a bare column b. SQL Server and Oracle must report it, while MySQL
// accepts a plain value as a condition and so expects no entry.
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
            bin(Expr_Comparison, name(s.find(u"a")), s.find(u"="), leaf(s.find(u"1"), Expr_Const)),
            s.find(u"AND"), name(s.find(u"b")));
        // The vendor is given twice, to the tree and to the statement, and must be set on the tree
        // before doParse runs, since the expected result depends on it.
        cond->SetDBVendor(c.vendor);
        TCustomSqlStatement stmt(c.vendor);
        cond->doParse(&stmt, elWhere, true, nullptr);
        EXPECT_EQ(errorTexts(stmt), c.expected);
        // Slot 0 is read for the MySQL row too, where no error was added; it must then hold
        // spError, whereas a reported operand is recorded as spSyntaxError5.
        EXPECT_EQ(stmt.SyntaxErrors[0].ErrorType, c.expected.empty() ? spError : spSyntaxError5);
    }
}

// A comparison over a comparison is an error where the dialect has no truth values to compare;
// MySQL compares them as numbers: a = (b = c), (a < b) = c and (a BETWEEN 1 AND 2) = 3 are
// valid there.
TEST_F(ExprTest, ChainedComparisonDependsOnTheDialect) {
    // The three trees share the tokens of "a = b = c" and differ only in where the inner
    // expression hangs: right operand, left operand, or a BETWEEN as left operand.
    enum Shape { RightNested, LeftNested, BetweenLeft };
    struct Case {
        const char* id;
        TDbVendor vendor;
        Shape shape;
        bool isError;
    };
    const Case cases[] = {
        {"chain-1.right.mssql", DbVMssql, RightNested, true},
        {"chain-1.right.oracle", DbVOracle, RightNested, true},
        {"chain-1.right.db2", DbVDB2, RightNested, true},
        {"chain-1.right.mysql", DbVMysql, RightNested, false},
        {"chain-2.left.mssql", DbVMssql, LeftNested, true},
        {"chain-2.left.mysql", DbVMysql, LeftNested, false},
        {"chain-3.between.oracle", DbVOracle, BetweenLeft, true},
        {"chain-3.between.mysql", DbVMysql, BetweenLeft, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(u"a = b = c");
        TKxCustomExpression* a = leaf(s.find(u"a"));
        TKxCustomExpression* b = leaf(s.find(u"b"));
        TKxCustomExpression* cc = leaf(s.find(u"c"));
        TSourceToken* first = s.find(u"=");
        // Blanks are tokens too, so the list is a, blank, =, blank, b, blank, =, blank, c, and the
        // second "=" has index 6. A plain find would return the first one, at index 2.
        TSourceToken* second = s[6];
        TKxCustomExpression* outer = nullptr;
        switch (c.shape) {
            case RightNested:
                outer = bin(Expr_Comparison, a, first, bin(Expr_Comparison, b, second, cc));
                break;
            case LeftNested:
                outer = bin(Expr_Comparison, bin(Expr_Comparison, a, first, b), second, cc);
                break;
            case BetweenLeft:
                // The inner node is a BETWEEN by its kind only: it borrows the first "=" as
                // operator and b in place of a range. That suffices because the outer comparison
                // is judged by the kind of its operand.
                outer = bin(Expr_Comparison, bin(Expr_Between, a, first, b), second, cc);
                break;
        }
        outer->SetDBVendor(c.vendor);
        TCustomSqlStatement stmt(c.vendor);
        outer->doParse(&stmt, elWhere, true, nullptr);
        if (c.isError)
            EXPECT_EQ(errorTexts(stmt), std::vector<std::string>{"SQL command not property ended@="});
        else
            EXPECT_EQ(errorTexts(stmt), std::vector<std::string>{});
    }
}

TEST_F(ExprTest, SemanticErrorsAreReportedOnceAtTheirToken) {
    // Used by the first block only. The other two make a statement of their own, so their expected
    // vectors hold one error each and not those of the blocks before.
    TCustomSqlStatement stmt(DbVMssql);
    {
        SCOPED_TRACE("chained comparison a = b = c");
        Script s(u"a = b = c");
        auto* inner = bin(Expr_Comparison, leaf(s.find(u"a")), s.find(u"="), leaf(s.find(u"b")));
        auto* outer = bin(Expr_Comparison, inner, s[6], leaf(s.find(u"c")));
        outer->doParse(&stmt, elWhere, true, nullptr);
        ASSERT_EQ(errorTexts(stmt), std::vector<std::string>{"SQL command not property ended@="});
        // The position is that of the second "=", counted from 1: in "a = b = c" it is the seventh
        // character. The first "=" would give 3, so this shows that the outer operator is blamed,
        // which the text "=" alone could not tell.
        EXPECT_EQ(stmt.SyntaxErrors[0].errorypos, 7);
    }
    {
        SCOPED_TRACE("comparison as a BETWEEN bound");
        TCustomSqlStatement st(DbVMssql);
        Script s(u"x between a > 1 and 2");
        // The range node holds both bounds, with AND as its operator, and becomes the right
        // operand of the BETWEEN. Its lower bound is the comparison a > 1, and the error is
        // reported at that comparison's operator.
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
        // The list is a comma chain inside parentheses, as the right operand of IN. Here the error
        // names a, the first token of the faulty item, and not its operator as in the BETWEEN
        // case.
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

// Neither a nor b is a condition, and the left operand is the one handed back through the
// reference parameter. The pointer is cleared before each round, so a result left over from the
// round before, or state kept in the tree, could not pass for a right answer.
TEST_F(ExprTest, IsPredicateGivesTheSameAnswerEveryTime) {
    Script s(u"a AND b");
    auto* cond = bin(Expr_AND, leaf(s.find(u"a")), s.find(u"AND"), leaf(s.find(u"b")));
    for (int round = 0; round < 3; ++round) {
        TKx_Node* offending = nullptr;
        EXPECT_FALSE(cond->isPredicate(cond, offending)) << "round " << round;
        EXPECT_EQ(offending, cond->lexpr) << "round " << round;
    }
}

// The blanks around an operator come from the expression and not from the script: "%" is joined
// tightly although the input has blanks, "+" gets one on each side, and the word MOD keeps blanks
// that separate it from its operands.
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
    // An operand without text takes its connector with it: the parentheses around an empty
    // Expr_Unknown node yield nothing, so only "x" remains and no dangling "and". Parentheses
    // around a null node, tested just above, do print as "()".
    auto* andEmpty =
        bin(Expr_AND, leaf(t.find(u"x")), t.find(u"AND"),
            paren(t.find(u"("), bin(Expr_Unknown, nullptr, nullptr, nullptr), t.find(u")")));
    EXPECT_EQ(ToUtf8(andEmpty->GetAsText()), "x");
}

TEST_F(ExprTest, GetAsText2LeavesGetAsTextCurrent) {
    Script s(u"a + b c");
    auto* e = bin(Expr_Arithmetic, leaf(s.find(u"a")), s.find(u"+"), leaf(s.find(u"b")));
    EXPECT_EQ(ToUtf8(e->GetAsText2()), "a + b");
    // Swapping the operand after the first text was built shows that GetAsText works from the
    // present tree: it must give "a + c", not the earlier "a + b". The empty AssignedText confirms
    // that GetAsText2 did not store its result as a fixed text.
    e->rexpr = leaf(s.find(u"c"));
    EXPECT_EQ(ToUtf8(e->GetAsText()), "a + c");
    EXPECT_TRUE(e->AssignedText().empty());
}

// listtobinaryexpr is given a list of bare tokens, whereas exprlisttobinaryexpr is given
// expressions. A separator belongs to the item after it: the commas at indexes 1 and 4 of "a, b,
// c" are attached to b and c, and the first item has none.
TEST_F(ExprTest, ListConvertersBuildCommaChains) {
    Script s(u"a, b, c");
    TKx_List names(&owner);
    names.Add(s.find(u"a"));
    s.find(u"b")->SetSeparatorToken(s[1]);
    names.Add(s.find(u"b"));
    s.find(u"c")->SetSeparatorToken(s[4]);
    names.Add(s.find(u"c"));
    TKxCustomExpression* tree = listtobinaryexpr(&owner, &names);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(ToUtf8(tree->GetAsText()), "a,b,c");
    tree->FlattenExpr();
    EXPECT_EQ(tree->getChildNodes()->Count(), 3);

    TKx_List one(&owner);
    auto* only = leaf(s.find(u"a"));
    one.Add(only);
    // A list of one item needs no comma node, so the item itself comes back, compared by address.
    // A caller must not take the result for a new node.
    EXPECT_EQ(exprlisttobinaryexpr(&owner, &one), only);
}

TEST_F(ExprTest, XmlWrapsOperatorsAroundOperands) {
    Script s(u"a < b & c");
    auto* lt = bin(Expr_Comparison, leaf(s.find(u"a")), s.find(u"<"), leaf(s.find(u"b")));
    // The operator is escaped inside the attribute, so "<" appears as "&lt;". A result of 0 from
    // rfind with start 0 means that the XML begins with this element.
    const std::string xml = ToUtf8(lt->GetAsXmlText());
    EXPECT_EQ(xml.rfind("<expression exprtype=\"Expr_Comparison\" exproop=\"&lt;\">", 0), 0u)
        << xml;
    EXPECT_NE(xml.find("</expression>\r\n"), std::string::npos);
    // A single leaf writes its wrapped node alone.
    auto* single = leaf(s.find(u"c"));
    EXPECT_EQ(single->GetAsXmlText(), single->lexpr->GetAsXmlText());

    // a < b & c: one AND element around the comparison and the name.
    auto* both = bin(Expr_AND, lt, s.find(u"&"), single);
    const std::string andXml = ToUtf8(both->GetAsXmlText());
    EXPECT_EQ(andXml.rfind("<expression exprtype=\"Expr_AND\" exproop=\"&amp;\">", 0), 0u)
        << andXml;
    // Counts opening tags; the blank in the searched text excludes closing tags. Two are expected,
    // for AND and for the comparison, because the leaves a, b and c write no expression element of
    // their own.
    std::size_t elements = 0;
    for (std::size_t at = andXml.find("<expression "); at != std::string::npos;
         at = andXml.find("<expression ", at + 1))
        ++elements;
    EXPECT_EQ(elements, 2u);
    // The atom form puts the operands' trimmed XML around the operator token's XML.
    auto trim = [](std::u16string x) {
        while (!x.empty() && x.back() <= u' ') x.pop_back();
        while (!x.empty() && x.front() <= u' ') x.erase(0, 1);
        return x;
    };
    EXPECT_EQ(both->GetAtomExprXml(), trim(lt->GetAsXmlText()) + u" " +
                                          s.find(u"&")->GetAsXmlText() + u" " +
                                          trim(single->GetAsXmlText()));
}

// ---------------------------------------------------------------------------------------------
// Layout

TEST_F(ExprTest, AndOrBeginLinesWithOrOneBlankFurther) {
    gFmtOpt->LinefeedsAndOr_options = lfbeforeAndOr;
    Script s(u"a = 1 AND b = 2 OR c = 3");
    blanksFromInput(s.list);
    // Searching for "=" from the position of the name gives each comparison its own operator
    // token; without the start position all three would share the first "=" of the script.
    auto cmp = [&](const char16_t* name, const char16_t* value) {
        return bin(Expr_Comparison, leaf(s.find(name)), s.find(u"=", s.pos(name)),
                   leaf(s.find(value), Expr_Const));
    };
    auto* andNode = bin(Expr_AND, cmp(u"a", u"1"), s.find(u"AND"), cmp(u"b", u"2"));
    auto* orNode = bin(Expr_OR, andNode, s.find(u"OR"), cmp(u"c", u"3"));
    orNode->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    TSourceToken* andTok = s.find(u"AND");
    TSourceToken* orTok = s.find(u"OR");
    EXPECT_EQ(andTok->pp_linebreakbefore(), 1) << layoutDump(s.list);
    EXPECT_EQ(orTok->pp_linebreakbefore(), 1) << layoutDump(s.list);
    // OR is indented by one blank more than AND, so the two words end in the same column: three
    // letters against one blank and two letters.
    EXPECT_EQ(orTok->pp_spacebefore(), andTok->pp_spacebefore() + 1) << layoutDump(s.list);
    EXPECT_EQ(andTok->pp_spaceafter(), 1);
    EXPECT_EQ(orTok->pp_spaceafter(), 1);
}

// Breaks are due before items 5, 9 and so on, after groups of four. With 9 items the second break
// would leave the last item alone on a line, so only 5 is expected; with 10 items, 9 is no longer
// the last and breaks as well.
TEST_F(ExprTest, CommaListBreaksBeforeEveryFourthItemButNotTheLast) {
    struct Case {
        int items;
        std::vector<int> breaking;
    };
    for (const Case& c : {Case{9, {5}}, Case{10, {5, 9}}}) {
        SCOPED_TRACE(c.items);
        auto itemName = [](int i) {
            std::u16string text(u"x");
            text.append(FromUtf8(std::to_string(i)));
            return text;
        };
        std::u16string sql;
        for (int i = 1; i <= c.items; ++i) {
            if (i > 1) sql.append(u", ");
            sql.append(itemName(i));
        }
        Script s(sql);
        TKx_List list(&owner);
        for (int i = 1; i <= c.items; ++i) {
            TSourceToken* t = s.find(itemName(i));
            auto* item = leaf(t);
            // Walks backwards from the item past the blank to the comma in front of it and records
            // that as the separator. The first item has no comma before it.
            if (i > 1) item->SeparatorToken = s.list.NextSolidToken(t->PosInList, -1, false);
            list.Add(item);
        }
        TKxCustomExpression* tree = exprlisttobinaryexpr(&owner, &list);
        EXPECT_EQ(ToUtf8(tree->GetAsText()).substr(0, 6), "x1,x2,");
        tree->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
        std::vector<int> breaking;
        // The break is looked for on the item's own token, not on its comma, and item numbers
        // count from 1 as in the names x1, x2 and so on.
        for (int i = 1; i <= c.items; ++i)
            if (s.find(itemName(i))->pp_linebreakbefore() > 0) breaking.push_back(i);
        EXPECT_EQ(breaking, c.breaking) << layoutDump(s.list);
    }
}

TEST_F(ExprTest, RedundantInnerParenthesesAreRemovedAndLogged) {
    gFmtOpt->expr_remove_redundant_brackets = true;
    // The log and the flag belong to the shared options object, so they are reset here to make the
    // single log entry and the raised flag come from this run.
    gFmtOpt->logs->Clear();
    gFmtOpt->sqlChanged = false;
    Script s(u"((x))");
    auto* inner = paren(s[1], leaf(s.find(u"x")), s[3]);
    auto* outer = paren(s[0], inner, s[4]);
    outer->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    EXPECT_EQ(ToUtf8(s[0]->AsText), "(");
    EXPECT_EQ(ToUtf8(s[4]->AsText), ")");
    // The inner pair loses its text but its tokens stay in the list, so the indexes of the other
    // tokens do not shift: s[4] is still the outer closing parenthesis.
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

// The script has no RETURNING or INTO at all, so those words can come only from the clause, with
// IntoKind 2 selecting "bulk collect into". The doubled blanks before each list are part of the
// expected text.
TEST_F(ExprTest, ReturningClauseUsesItsOwnKeywords) {
    Script s(u"a, b x, y");
    TKx_List returning(&owner), into(&owner);
    returning.Add(leaf(s.find(u"a")));
    auto* b = leaf(s.find(u"b"));
    b->SeparatorToken = s[1];
    returning.Add(b);
    into.Add(leaf(s.find(u"x")));
    auto* y = leaf(s.find(u"y"));
    // The search starts at index 5, the x, and so finds the comma before y at index 6 rather than
    // the one between a and b at index 1.
    y->SeparatorToken = s.find(u",", 5);
    into.Add(y);
    TKxReturningClause clause(&owner);
    clause.ReturningList = &returning;
    clause.IntoList = &into;
    clause.IntoKind = 2;
    EXPECT_EQ(ToUtf8(clause.GetAsText()), "returning  a,b bulk collect into  x,y");
}

// Whatever the parse gives, the text asked for is the text returned. The constructor leaves the
// expression without kind or operands for "a +", ParseAsText reports the failure through its
// result, and with ParseOnSetAsText off the text is simply stored.
TEST_F(ExprTest, SetAsTextKeepsTextThatDoesNotParse) {
    TKxExpression e(&owner, DbVOracle, u"a +");
    EXPECT_EQ(e.DBVendor, DbVOracle);
    EXPECT_EQ(e.ExprType, Expr_Unknown);
    EXPECT_EQ(e.lexpr, nullptr);
    EXPECT_EQ(ToUtf8(e.GetAsText()), "a +");
    EXPECT_FALSE(e.ParseAsText(u"b -"));
    EXPECT_EQ(ToUtf8(e.GetAsText()), "b -");
    e.ParseOnSetAsText = false;
    e.SetAsText(u"c");
    EXPECT_EQ(ToUtf8(e.GetAsText2()), "c");
}

TEST_F(ExprTest, SetAsTextReparsesTheCondition) {
    // Counts the tokens a walk offers (a walk into freed operands would be caught here).
    struct Count : TKxVisitorAbs {
        int tokens = 0;
        // The base class's Execute runs first, so its own handling is kept; the count then rises
        // for tokens only and not for the nodes that are offered as well.
        void Execute(TKxVisitedAbs* obj) override {
            TKxVisitorAbs::Execute(obj);
            if (dynamic_cast<TSourceToken*>(obj) != nullptr) ++tokens;
        }
    };
    // A fresh counter for each walk keeps the numbers independent, so the same 7 before and after
    // a failed parse means that the same number of tokens was offered.
    auto walked = [](TKx_Node& n) {
        Count c;
        n.Iterate(&c);
        return c.tokens;
    };
    TKxExpression e(&owner, DbVMssql, u"a = 1 and b > 2");
    EXPECT_EQ(e.ExprType, Expr_AND);
    EXPECT_NE(e.PrivateParser(), nullptr);
    EXPECT_EQ(ToUtf8(e.GetAsText()), "a = 1 and b > 2");
    // Seven tokens: a, =, 1, and, b, >, 2. Blanks are not part of the tree and are not counted.
    EXPECT_EQ(walked(e), 7);

    // A text that does not parse is kept; the parts of the earlier parse stay valid.
    e.SetAsText(u"a = (");
    // After the failure there is no private parser to ask for, yet the text is the new "a = ("
    // while the walk still gives the 7 tokens of the first condition. Text and tree therefore
    // disagree until a later text parses.
    EXPECT_EQ(e.PrivateParser(), nullptr);
    EXPECT_EQ(ToUtf8(e.GetAsText()), "a = (");
    EXPECT_EQ(walked(e), 7);
    // A later text that parses stands for itself again.
    e.SetAsText(u"c <> 3");
    EXPECT_EQ(e.ExprType, Expr_Comparison);
    EXPECT_EQ(ToUtf8(e.GetAsText()), "c <> 3");

    // ParseAsText reads a value expression; a lone column is not one.
    TKxExpression v(&owner);
    v.SetDBVendor(DbVMssql);
    EXPECT_TRUE(v.ParseAsText(u"x + 1"));
    EXPECT_EQ(v.ExprType, Expr_Arithmetic);
    EXPECT_EQ(ToUtf8(v.GetAsText()), "x + 1");
    // A false result does not mean that the text was refused: "y" replaces "x + 1" all the same.
    EXPECT_FALSE(v.ParseAsText(u"y"));
    EXPECT_EQ(ToUtf8(v.GetAsText()), "y");
}

// ---------------------------------------------------------------------------------------------
// More texts, traversals and flatteners

TEST_F(ExprTest, TextOfEachShape) {
    Script s(u"NOT x IS NULL a AND b c > ALL d e NOT IN f ( g ) h");
    // Adds keyword tokens in reading order, for shapes such as IS NULL and NOT IN whose two words
    // cannot be held by the single OperatorToken.
    auto raw = [](TKx_Node* n, std::initializer_list<TSourceToken*> tokens) {
        for (TSourceToken* t : tokens) n->GetRawTokens()->Add(t);
        return n;
    };
    auto* isNull = bin(Expr_IsNull, leaf(s.find(u"x")), nullptr, nullptr);
    raw(isNull, {s.find(u"IS"), s.find(u"NULL")});
    auto* quantified = bin(Expr_Comparison, leaf(s.find(u"c")), s.find(u">"), leaf(s.find(u"d")));
    quantified->QuantifierKind = 2;
    quantified->SetQuantifierToken(s.find(u"ALL"));
    auto* notIn = bin(Expr_NotIn, leaf(s.find(u"e")), nullptr, leaf(s.find(u"f")));
    // The script begins with another NOT, so the search starts at index 10 to reach the one that
    // stands before IN.
    raw(notIn, {s.find(u"NOT", 10), s.find(u"IN")});
    auto* assigned = bin(Expr_Arithmetic, leaf(s.find(u"a")), s.find(u"AND"), leaf(s.find(u"b")));
    // An assigned text wins over the operands: the tree alone would read as a condition on a and
    // b, but both GetAsText and GetAsText2 must return "fixed".
    assigned->SetAssignedText(u"fixed");
    struct Case {
        const char* id;
        TKxCustomExpression* expr;
        const char* expected;
    };
    // Some results differ from their tokens on purpose: IS NULL begins with a blank, and AND is
    // written in lower case although its token is in capitals, while NOT, ALL and IN keep the case
    // of the script.
    const Case cases[] = {
        {"text-1.not", bin(Expr_NOT, nullptr, s.find(u"NOT"), leaf(s.find(u"h"))), "NOT h"},
        {"text-1.is-null", isNull, " x IS NULL"},
        {"text-1.and-lower", bin(Expr_AND, leaf(s.find(u"a")), s.find(u"AND"), leaf(s.find(u"b"))),
         "a and b"},
        {"text-1.quantifier", quantified, "c > ALL d"},
        {"text-1.not-in", notIn, "e NOT IN f"},
        {"text-1.parenthesis", paren(s.find(u"("), leaf(s.find(u"g")), s.find(u")")), "(g)"},
        {"text-1.assigned", assigned, "fixed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ToUtf8(c.expr->GetAsText()), c.expected);
    }
    EXPECT_EQ(ToUtf8(assigned->GetAsText2()), "fixed");
}

TEST_F(ExprTest, ExistsOverAFailedSubqueryDropsOutOfItsCondition) {
    // Only a query that failed drops out; a statement of another class keeps its text.
    Script s(u"x AND EXISTS");
    // The two statements fail in the same way and differ only in class. The select drops out
    // together with its EXISTS and the connector, leaving "x"; the other keeps both and gives "x
    // and EXISTS delete t".
    TSelectSqlStatement query(DbVMssql);
    TCustomSqlStatement other(DbVMssql);
    struct Case {
        const char* id;
        TCustomSqlStatement* sub;
        const char* expected;
    };
    const Case cases[] = {
        {"exists-1.failed-query", &query, "x"},
        {"exists-1.failed-other-statement", &other, "x and EXISTS delete t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        c.sub->SetRawSqlText(c.sub == &query ? u"select 1" : u"delete t");
        // Records an error directly, which makes the statement count as failed without running a
        // parser over its text.
        c.sub->ParseErrorMessageHandle(spSyntaxError, u"bad", u"t", 1, 1);
        auto* exists = bin(Expr_Exists, nullptr, s.find(u"EXISTS"), c.sub);
        auto* cond = bin(Expr_AND, leaf(s.find(u"x")), s.find(u"AND"), exists);
        EXPECT_EQ(ToUtf8(cond->GetAsText()), c.expected);
    }
}

TEST_F(ExprTest, WhereExistsBindsTheSubqueryWithoutEntry) {
    Script s(u"EXISTS");
    TCustomSqlStatement stmt(DbVMssql);
    // The handler does nothing; it is set only so that its arrival in the sub-query can be tested
    // further down.
    stmt.SetOnFieldToken([](TKxComponent*, TSourceToken*, TCustomSqlStatement*) {});
    TSelectSqlStatement sub(DbVMssql);
    sub.Root = new TKx_SelectStmt(&owner);
    auto* exists = bin(Expr_Exists, nullptr, s.find(u"EXISTS"), &sub);
    exists->doParse(&stmt, elWhere, true, nullptr);
    EXPECT_EQ(stmt.GetErrorCount(), 0);
    // The condition is parsed with elWhere, but the sub-query is expected to carry elWhere2.
    EXPECT_EQ(sub.Location, elWhere2);
    // Bound with the statement as its owner, whose token handlers it takes.
    EXPECT_TRUE(sub.Parsed);
    EXPECT_EQ(sub.OwnerStmt, &stmt);
    EXPECT_TRUE(static_cast<bool>(sub.OnFieldToken()));

    // A statement of another class is not a sub-query: it is left as it is.
    TCustomSqlStatement other(DbVMssql);
    bin(Expr_Exists, nullptr, s.find(u"EXISTS"), &other)->doParse(&stmt, elWhere, true, nullptr);
    EXPECT_EQ(other.Location, elUnknown);
}

TEST_F(ExprTest, FunctionCallAsWholeWhereCondition) {
    // A call standing alone as the condition is accepted by MySQL, and by Oracle when its name is
    // regexp_like in whatever mix of capitals; otherwise one error is expected. The entries field
    // is that number of errors.
    struct Case {
        const char* id;
        TDbVendor vendor;
        std::u16string name;
        int entries;
    };
    const Case cases[] = {
        {"func-1.mssql", DbVMssql, u"f", 1},
        {"func-1.mysql", DbVMysql, u"f", 0},
        {"func-1.oracle-regexp", DbVOracle, u"regexp_LIKE", 0},
        {"func-1.oracle-other", DbVOracle, u"f", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(c.name + u"(a)");
        auto* fn = new TKx_FuncCall(&owner);
        fn->NameToken = s[0];
        auto* call = new TKxExpression(&owner);
        call->ExprType = Expr_FuncCall;
        call->lexpr = fn;
        call->SetDBVendor(c.vendor);
        TCustomSqlStatement stmt(c.vendor);
        call->doParse(&stmt, elWhere, true, nullptr);
        EXPECT_EQ(stmt.GetErrorCount(), c.entries);
    }
}

TEST_F(ExprTest, NamedArgumentIsNoColumn) {
    Script s(u"p OP 1");
    // A plain word holds the place of the operator and is turned into "=>" afterwards, so the
    // script has exactly one token there. From then on it must be searched for by its new text.
    s.find(u"OP")->AsText = u"=>";
    auto* arg = bin(Expr_OP, name(s.find(u"p")), s.find(u"=>"), leaf(s.find(u"1"), Expr_Const));
    TCustomSqlStatement stmt(DbVOracle);
    arg->doParse(&stmt, elfieldbyexpr, true, nullptr);
    EXPECT_EQ(s.find(u"p")->DBObjType, ttobjNamedParameter);
    EXPECT_EQ(stmt.GetErrorCount(), 0);
}

TEST_F(ExprTest, TraversalOrdersAndStops) {
    Script s(u"a AND b OR c");
    auto* andNode = bin(Expr_AND, leaf(s.find(u"a")), s.find(u"AND"), leaf(s.find(u"b")));
    auto* root = bin(Expr_OR, andNode, s.find(u"OR"), leaf(s.find(u"c")));
    // Runs one traversal and writes down what it visits: the text for a leaf, the name of the kind
    // for an operator node. Returning true keeps the walk going. The parameter is generic so that
    // the three orders can share this helper.
    auto names = [&](auto walk) {
        std::string out;
        walk([&](TKx_Node* node, bool isLeaf) {
            out += isLeaf ? ToUtf8(node->GetAsText()) : EnumName(asExpr(node)->ExprType);
            out += " ";
            return true;
        });
        return out;
    };
    using F = const TKxExprVisitFunc&;
    EXPECT_EQ(names([&](F f) { root->PreOrderTraverse(f); }), "Expr_OR Expr_AND a b c ");
    EXPECT_EQ(names([&](F f) { root->InOrderTraverse(f); }), "a Expr_AND b Expr_OR c ");
    EXPECT_EQ(names([&](F f) { root->PostOrderTraverse(f); }), "a b Expr_AND c Expr_OR ");
    // Once the walks are complete the node's counter must be back at 0, so that a further
    // traversal starts from a clean state.
    EXPECT_EQ(andNode->VisitCount, 0);

    // With the flag off, the pre-order walk still visits the AND node but skips a and b below it.
    // The in-order walk takes no notice of the flag and gives the same sequence as before.
    andNode->VisitSubTree = false;
    EXPECT_EQ(names([&](F f) { root->PreOrderTraverse(f); }), "Expr_OR Expr_AND c ");
    EXPECT_EQ(names([&](F f) { root->InOrderTraverse(f); }), "a Expr_AND b Expr_OR c ");

    for (int order = 0; order < 3; ++order) {
        SCOPED_TRACE(order);
        int calls = 0;
        // Refuses at its first call, so one call in total proves that the walk ended at once in
        // each order. The null top node afterwards shows that nothing of the broken-off walk is
        // left behind.
        const TKxExprVisitFunc stop = [&](TKx_Node*, bool) {
            ++calls;
            return false;
        };
        if (order == 0) root->PreOrderTraverse(stop);
        if (order == 1) root->InOrderTraverse(stop);
        if (order == 2) root->PostOrderTraverse(stop);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(root->GetTopNode(), nullptr);
    }
}

TEST_F(ExprTest, FlattenersCollectChainOperands) {
    Script s(u"a OR b AND c x BETWEEN 1 AND 2");
    auto* a = leaf(s.find(u"a"));
    auto* b = leaf(s.find(u"b"));
    auto* c = leaf(s.find(u"c"));
    auto* orNode = bin(Expr_OR, a, s.find(u"OR"), b);
    auto* andNode = bin(Expr_AND, orNode, s.find(u"AND"), c);

    // Operands are gathered down the left side even where the operator changes from AND to OR.
    // Each operand remembers the connector that follows it, so a holds OR and b holds AND.
    andNode->FlattenExpr();
    TKx_List* children = andNode->getChildNodes();
    ASSERT_EQ(children->Count(), 3);
    EXPECT_EQ(children->GetItems(0), a);
    EXPECT_EQ(a->FlattenConnector, Expr_OR);
    EXPECT_EQ(b->FlattenConnector, Expr_AND);

    // An OR on the right side is not opened up, since its operands would lose their grouping: the
    // result is two children, a and the whole OR node.
    auto* rightNested = bin(Expr_AND, a, s.find(u"AND"), orNode);
    rightNested->FlattenExpr();
    ASSERT_EQ(rightNested->getChildNodes()->Count(), 2);
    EXPECT_EQ(rightNested->getChildNodes()->GetItems(1), orNode);

    c->FlattenExpr();
    EXPECT_EQ(c->getChildNodes()->Count(), 0);

    auto* range = bin(Expr_BetweenTo, leaf(s.find(u"1")), s.find(u"AND", 12), leaf(s.find(u"2")));
    auto* between = bin(Expr_Between, leaf(s.find(u"x")), s.find(u"BETWEEN"), range);
    // BETWEEN flattens to three operands, x, 1 and 2, by going through the range node. The lower
    // bound carries the AND that joins it to the upper one.
    between->FlattenExpr();
    ASSERT_EQ(between->getChildNodes()->Count(), 3);
    EXPECT_EQ(range->lexpr->FlattenConnector, Expr_AND);

    // flatten keeps its results in two parallel vectors, apart from the child list used above.
    // There is one operator fewer than operands, and operator i stands between operands i and i +
    // 1.
    andNode->flatten();
    EXPECT_EQ(andNode->getFlatexprs(), (std::vector<TKx_Node*>{a, b, c}));
    EXPECT_EQ(andNode->getFlatexprOps(), (std::vector<TKxOpType>{Expr_OR, Expr_AND}));
}

// ---------------------------------------------------------------------------------------------
// More layout

TEST_F(ExprTest, AndOrLineBreakOptions) {
    struct Case {
        const char* id;
        TLinefeedsAndOrOption option;
        int before, after;
    };
    const Case cases[] = {
        {"andor-1.before", lfbeforeAndOr, 1, 0},
        {"andor-1.after", lfAfterAndOr, 0, 1},
        {"andor-1.none", lfNolinebreak, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        gFmtOpt->LinefeedsAndOr_options = c.option;
        Script s(u"a AND b");
        auto* e = bin(Expr_AND, leaf(s.find(u"a")), s.find(u"AND"), leaf(s.find(u"b")));
        e->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
        EXPECT_EQ(s.find(u"AND")->pp_linebreakbefore(), c.before);
        EXPECT_EQ(s.find(u"AND")->pp_linebreakafter(), c.after);
    }
}

// The script has no blanks, so any in the result were added by the layout. The type and text of
// one operator token are overwritten per case; "<>" stays tight even with padding switched on.
TEST_F(ExprTest, OperatorPaddingByTokenType) {
    struct Case {
        const char* id;
        TTokenType type;
        bool wsPadding;
        const char* expected;
    };
    const Case cases[] = {
        {"pad-1.equals", ttEquals, true, "a = b"},
        {"pad-1.equals-off", ttEquals, false, "a=b"},
        {"pad-1.not-equal-untouched", ttNotEqual, true, "a<>b"},
        {"pad-1.plus", ttPlus, true, "a + b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        gFmtOpt->WSPadding_OperatorArithmetic = c.wsPadding;
        Script s(u"a<>b");
        s[1]->TokenType = c.type;
        s[1]->AsText = c.type == ttPlus ? u"+" : c.type == ttEquals ? u"=" : u"<>";
        auto* e = bin(Expr_Comparison, leaf(s[0]), s[1], leaf(s[2]));
        e->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
        EXPECT_EQ(layoutText(s.list), c.expected) << layoutDump(s.list);
    }
}

TEST_F(ExprTest, UnaryExpressionBreaksBeforeItsOperator) {
    // "a + ~" takes 5 columns and the name 10 more, 15 against a width of 12. The break must come
    // before "~", not between it and its operand, so that the two stay together.
    gFmtOpt->LineWidth = 12;
    Script s(u"a + ~ bbbbbbbbbb");  // "a + ~bbbbbbbbbb" is too wide from bbbbbbbbbb on
    blanksFromInput(s.list);
    auto* unary = bin(Expr_Unary, nullptr, s[4], leaf(s[6]));
    auto* sum = bin(Expr_Arithmetic, leaf(s[0]), s[2], unary);
    sum->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    EXPECT_EQ(s[4]->pp_linebreakbefore(), 1) << layoutDump(s.list);
    EXPECT_EQ(s[6]->pp_linebreakbefore(), 0) << layoutDump(s.list);
}

TEST_F(ExprTest, ConcatenationBreaksBeforeTheOperandThatOverflows) {
    gFmtOpt->expr_concat_string_max_length = 10;
    Script s(u"'aaaa' + 'bbbb' + 'cccc' + 'dddd' CC e");
    blanksFromInput(s.list);
    std::vector<TSourceToken*> plus;
    // Collects the three "+" tokens in script order and gives them the type ttPlus, so that
    // plus[i] is the operator in front of operands[i] when the chain is built.
    for (int i = 0; i < s.list.Count(); ++i)
        if (s[i]->AsText == u"+") {
            s[i]->TokenType = ttPlus;
            plus.push_back(s[i]);
        }
    TKxCustomExpression* e = leaf(s.find(u"'aaaa'"), Expr_Const);
    const char16_t* operands[] = {u"'bbbb'", u"'cccc'", u"'dddd'"};
    for (int i = 0; i < 3; ++i)
        e = bin(Expr_Arithmetic, e, plus[i], leaf(s.find(operands[i]), Expr_Const));
    e->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    // Each operand is 6 long: 6 + 6 > 10, so every "+" begins a line and the count restarts.
    EXPECT_EQ(plus[0]->pp_linebreakbefore(), 1) << layoutDump(s.list);
    EXPECT_EQ(plus[1]->pp_linebreakbefore(), 1) << layoutDump(s.list);
    EXPECT_EQ(plus[2]->pp_linebreakbefore(), 1) << layoutDump(s.list);

    // "||" always begins a line.
    TSourceToken* cc = s.find(u"CC");
    cc->AsText = u"||";
    cc->TokenCode = 283;
    auto* concat = bin(Expr_Arithmetic, leaf(s.find(u"'dddd'")), cc, leaf(s.find(u"e")));
    // A limit of 40 is far above the 7 characters of these two operands, so the length cannot be
    // the reason for the break that is expected here.
    gFmtOpt->expr_concat_string_max_length = 40;
    concat->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    EXPECT_EQ(cc->pp_linebreakbefore(), 1);
}

TEST_F(ExprTest, AndOrOutdentUnderWhere) {
    gFmtOpt->LinefeedsAndOr_options = lfbeforeAndOr;
    Script s(u"a AND b OR c");
    s.find(u"AND")->TokenCode = 319;
    s.find(u"OR")->TokenCode = 320;
    auto* andNode = bin(Expr_AND, leaf(s.find(u"a")), s.find(u"AND"), leaf(s.find(u"b")));
    auto* root = bin(Expr_OR, andNode, s.find(u"OR"), leaf(s.find(u"c")));
    // Puts both operators at the start of a line with the given indents. It has to run again
    // before each trial, because the method under test changes those indents.
    auto lineStarts = [&](int andSpaces, int orSpaces) {
        s.find(u"AND")->setpp_linebreakbefore(1);
        s.find(u"AND")->setpp_spacebefore(andSpaces);
        s.find(u"OR")->setpp_linebreakbefore(1);
        s.find(u"OR")->setpp_spacebefore(orSpaces);
    };
    lineStarts(6, 7);
    // Both lines move left by the 4 passed in, from 6 to 2 and from 7 to 3, so OR keeps its extra
    // blank relative to AND.
    root->p3_indentAndOrUnderWhere(4);
    EXPECT_EQ(s.find(u"AND")->pp_spacebefore(), 2);
    EXPECT_EQ(s.find(u"OR")->pp_spacebefore(), 3);

    // The least indented line begins with b: nothing moves.
    lineStarts(6, 7);
    s.find(u"b")->setpp_linebreakbefore(1);
    s.find(u"b")->setpp_spacebefore(1);
    root->p3_indentAndOrUnderWhere(4);
    EXPECT_EQ(s.find(u"AND")->pp_spacebefore(), 6);
    // Undoes the changes to b, which would otherwise hold the lines in place in the next trial
    // too.
    s.find(u"b")->setpp_linebreakbefore(0);
    s.find(u"b")->setpp_spacebefore(0);

    // In this mode the operators move left and their operands stay: blanks before and after add up
    // to the former indent, 3 + 3 = 6 for AND and 3 + 4 = 7 for OR.
    gFmtOpt->TrueLeft = true;
    lineStarts(6, 7);
    root->p3_indentAndOrUnderWhere(0);
    EXPECT_EQ(s.find(u"AND")->pp_spacebefore(), 3);
    EXPECT_EQ(s.find(u"AND")->pp_spaceafter(), 3);
    EXPECT_EQ(s.find(u"OR")->pp_spacebefore(), 3);
    EXPECT_EQ(s.find(u"OR")->pp_spaceafter(), 4);
}

TEST_F(ExprTest, AlignAfterAndOrLinesUpTheOperators) {
    gFmtOpt->LinefeedsAndOr_options = lfbeforeAndOr;
    gFmtOpt->WhereClauseInNewline = false;
    gFmtOpt->AndOrUnderWhere = false;
    Script s(u"a = 1 AND bbb = 2");
    auto* first = bin(Expr_Comparison, leaf(s.find(u"a")), s.find(u"="), leaf(s.find(u"1")));
    auto* second = bin(Expr_Comparison, leaf(s.find(u"bbb")), s.find(u"=", 6), leaf(s.find(u"2")));
    auto* root = bin(Expr_AND, first, s.find(u"AND"), second);
    root->p3_alignExprAfterAndOr(elWhere);
    // The shorter name is filled up to the width of the longest one: a gets 3 - 1 = 2 blanks and
    // bbb gets none, which puts the two "=" signs in one column.
    EXPECT_EQ(s.find(u"a")->pp_spaceafter(), 2);
    EXPECT_EQ(s.find(u"bbb")->pp_spaceafter(), 0);
    EXPECT_EQ(s.find(u"a")->pp_spacebefore(), 4);  // the first condition follows WHERE

    Script single(u"x = 1");
    auto* only = bin(Expr_Comparison, leaf(single[0]), single[2], leaf(single[4]));
    only->p3_alignExprAfterAndOr(elWhere);  // no AND/OR: nothing to do
    EXPECT_EQ(single[0]->pp_spacebefore(), 0);
}

// ---------------------------------------------------------------------------------------------
// CASE, lists, access nodes

TEST_F(ExprTest, CaseLayoutAndXml) {
    gFmtOpt->CaseWhenInSamelineAsCase = true;
    gFmtOpt->Indent_CaseFromSwitch = 2;
    Script s(u"CASE WHEN a THEN 1 WHEN b THEN CASE WHEN c THEN 2 END ELSE 3 END");
    // Builds a branch from the first WHEN, THEN and condition found at or after the given index.
    // That start is what separates the three branches, whose keywords are spelled alike.
    auto branch = [&](const char16_t* cond, int from, TKxCustomExpression* result) {
        auto* w = new TKxCaseWhen(&owner);
        w->GetRawTokens()->Add(s.find(u"WHEN", from));
        w->GetRawTokens()->Add(s.find(u"THEN", from));
        w->WhenExpr = leaf(s.find(cond, from));
        w->ThenExpr = result;
        return w;
    };
    auto* inner = new TKxCaseExpression(&owner);
    inner->GetRawTokens()->Add(s.find(u"CASE", 1));
    inner->GetRawTokens()->Add(s.find(u"END"));
    TKx_List innerBranches(&owner);
    innerBranches.Add(branch(u"c", s.pos(u"CASE", 1), leaf(s.find(u"2"), Expr_Const)));
    inner->WhenClauseList = &innerBranches;

    auto* outer = new TKxCaseExpression(&owner);
    outer->GetRawTokens()->Add(s[0]);
    // The first END closes the inner CASE, so the outer one takes the next END after it.
    outer->GetRawTokens()->Add(s.find(u"END", s.pos(u"END") + 1));
    TKx_List branches(&owner);
    branches.Add(branch(u"a", 0, leaf(s.find(u"1"), Expr_Const)));
    branches.Add(branch(u"b", s.pos(u"b") - 2, inner));
    outer->WhenClauseList = &branches;
    auto* elsePart = new TKx_DummyNode(&owner);
    elsePart->Token1 = s.find(u"ELSE");
    elsePart->Node1 = leaf(s.find(u"3"), Expr_Const);
    outer->ElseExpr = elsePart;

    EXPECT_EQ(ToUtf8(outer->GetAsXmlText()).find("<caseexpr_default>"), std::string::npos);
    TCustomSqlStatement stmt(DbVMssql);
    outer->doParse(&stmt, elfieldbyexpr, true, nullptr);
    // The ELSE part was attached before the first XML was made, yet its element appears only once
    // doParse has run. Asking for the XML first therefore gives a different result.
    EXPECT_NE(ToUtf8(outer->GetAsXmlText()).find("<caseexpr_default>"), std::string::npos);

    outer->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    EXPECT_EQ(s.find(u"WHEN")->pp_linebreakbefore(), 0) << layoutDump(s.list);
    TSourceToken* secondWhen = s.find(u"WHEN", s.pos(u"b") - 2);
    EXPECT_EQ(secondWhen->pp_linebreakbefore(), 1) << layoutDump(s.list);
    // The second WHEN is indented by the 2 set in Indent_CaseFromSwitch, while ELSE begins its
    // line without an indent.
    EXPECT_EQ(secondWhen->pp_spacebefore(), 2);
    EXPECT_EQ(s.find(u"ELSE")->pp_linebreakbefore(), 1);
    EXPECT_EQ(s.find(u"ELSE")->pp_spacebefore(), 0);
    EXPECT_EQ(s.find(u"END", s.pos(u"END") + 1)->pp_linebreakbefore(), 1);
    // A CASE as THEN result starts a line of its own, whatever CaseThenExprInNewline says.
    EXPECT_EQ(s.find(u"CASE", 1)->pp_linebreakbefore(), 1) << layoutDump(s.list);

    TKxCaseWhenList declared;
    // Null entries are not counted, so the list stays empty after two of them and the enumerator
    // has nothing to move to.
    declared.Add(nullptr);
    declared.Add(nullptr);
    EXPECT_EQ(declared.Count(), 0);
    TKxCaseWhenEnumerator it(&declared);
    EXPECT_FALSE(it.MoveNext());
}

TEST_F(ExprTest, ListHelpers) {
    Script s(u"a, b UPDATE");
    TKx_List noSeparators(&owner);
    noSeparators.Add(leaf(s.find(u"a")));
    noSeparators.Add(leaf(s.find(u"b")));
    // The items have no separator tokens, so the comma is supplied by the function: ExprlistAstext
    // adds one, whereas NodelistAstext called with false joins the texts directly.
    EXPECT_EQ(ToUtf8(ExprlistAstext(&noSeparators)), "a,b");
    EXPECT_EQ(ToUtf8(NodelistAstext(&noSeparators, false)), "ab");
    EXPECT_EQ(ToUtf8(GetExprListStr(&noSeparators)), "a,b");
    EXPECT_TRUE(ExprlistAstext(nullptr).empty());

    gFmtOpt->Select_Columnlist_Style = asStacked;
    gFmtOpt->LinefeedsComma_options = lfAfterComma;
    EXPECT_EQ(show(PPComma(u"a", u",")), "a,<CR><LF>");
    gFmtOpt->LinefeedsComma_options = lfBeforeComma;
    EXPECT_EQ(show(PPComma(u"a", u",")), "a<CR><LF>,");

    TSourceToken* update = s.find(u"UPDATE");
    update->TokenCode = 304;
    auto* updateName = dynamic_cast<TKx_Attr*>(name(update)->lexpr);
    // For this token code the function type is not taken over and the token stays unknown, while
    // the table type set next is accepted. The order matters, because the first check needs a
    // token that has not been marked yet.
    SetAttrDBObjType(updateName, ttObjFunction);
    EXPECT_EQ(update->DBObjType, ttObjUnknown);
    SetAttrDBObjType(updateName, ttObjTable);
    EXPECT_EQ(update->DBObjType, ttObjTable);

    {
        auto* wrapper = new TKxExpressionList(&noSeparators);
        EXPECT_EQ(wrapper->Count(), 2);
        delete wrapper;
    }
    EXPECT_EQ(noSeparators.Count(), 2);  // the list and its items outlive the wrapper
    EXPECT_EQ(ToUtf8(asExpr(asNode(noSeparators.GetItems(1)))->GetAsText()), "b");
}

TEST_F(ExprTest, ObjectAndArrayAccessTexts) {
    // Indexes count the blank between the two samples: "(x).m" covers 0 to 4 and "a(1)(2)" covers
    // 6 to 12. The dot is no operator node but the separator token of the member after it.
    Script s(u"(x).m a(1)(2)");
    auto* object = new TKxObjectAccess(&owner);
    object->ObjectExpr = paren(s[0], leaf(s[1]), s[2]);
    TKx_List members(&owner);
    auto* m = leaf(s[4]);
    m->SeparatorToken = s[3];
    members.Add(m);
    object->MemberExprs = &members;
    EXPECT_EQ(ToUtf8(object->GetAsText()), "(x).m");

    auto* array = new TKxArrayAccess(&owner);
    array->ArrayExpr = leaf(s.find(u"a"));
    array->FirstIndex = paren(s[7], leaf(s[8], Expr_Const), s[9]);
    array->SecondIndex = paren(s[10], leaf(s[11], Expr_Const), s[12]);
    EXPECT_EQ(ToUtf8(array->GetAsText()), "a(1)(2)");
    RecordingVisitor visitor;
    array->Iterate(&visitor);
    // Seven tokens are a, then three for each index: parenthesis, number, parenthesis.
    EXPECT_EQ(visitor.tokens().size(), 7u);
}

TEST_F(ExprTest, QuantifiersAndTypeListsInXml) {
    Script s(u"a > ALL b ( ONLY t1 , t2 )");
    auto* cmp = bin(Expr_Comparison, leaf(s.find(u"a")), s.find(u">"), leaf(s.find(u"b")));
    cmp->QuantifierKind = 1;
    cmp->SetQuantifierToken(s.find(u"ALL"));
    EXPECT_EQ(ToUtf8(cmp->GetAsXmlText())
                  .rfind("<expression exprtype=\"Expr_Comparison\" exproop=\"&gt; ALL\">", 0),
              0u);

    // IS OF (ONLY t1, t2): Token1 "(", Node1 the items, Token2 ")".
    auto item = [&](TSourceToken* keyword, const char16_t* type, TSourceToken* separator) {
        // Makes one type of the list. The keyword may be null, as for t2, which has no ONLY; the
        // separator is the comma in front of the item, null for the first one.
        auto* d = new TKx_DummyNode(&owner);
        d->Token1 = keyword;
        auto* name = new TKxSimpleNode(&owner);
        name->StartToken = name->EndToken = s.find(type);
        d->Node1 = name;
        d->SeparatorToken = separator;
        return d;
    };
    TKx_List items(&owner);
    items.Add(item(s.find(u"ONLY"), u"t1", nullptr));
    items.Add(item(nullptr, u"t2", s.find(u",")));
    auto* types = new TKx_DummyNode(&owner);
    types->Token1 = s.find(u"(");
    types->Node1 = &items;
    types->Token2 = s.find(u")");
    auto* list = bin(Expr_isoftype_list, types, nullptr, nullptr);
    EXPECT_EQ(ToUtf8(list->GetAsText()), "( ONLY t1, t2 )");
    RecordingVisitor visitor;
    list->Iterate(&visitor);
    // A separator is visited just before the item that holds it, so the walk yields the tokens in
    // the order of the script.
    EXPECT_EQ(visitor.tokens(), (std::vector<std::string>{"(", "ONLY", "t1", ",", "t2", ")"}));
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
        // Operands and operators alternate with blanks between them, so operand i has index 4i and
        // the "or" before it 4i - 2; for i = 1 these are 4 and 2. Each round puts the chain so far
        // on the left, which makes the tree as deep as it has operators.
        TSourceToken* op = s[4 * i - 2];
        root = bin(Expr_OR, root, op, leaf(s[4 * i]));
    }
    const WideString text = root->GetAsText();
    // The first x is one character and each further " or x" adds five: 1 + 5(n - 1) = 5n - 4.
    EXPECT_EQ(text.size(), static_cast<std::size_t>(n) * 5 - 4);
    EXPECT_EQ(root->GetStartToken(), s[0]);
    EXPECT_EQ(root->GetEndToken(), s[4 * (n - 1)]);
    RecordingVisitor visitor;
    root->Iterate(&visitor);
    // n operands and n - 1 operators make 2n - 1 tokens.
    EXPECT_EQ(visitor.tokens().size(), static_cast<std::size_t>(2 * n - 1));
    EXPECT_FALSE(visitor.TooDeep);

    TCustomSqlStatement stmt(DbVMssql);
    root->doParse(&stmt, elWhere, true, nullptr);
    EXPECT_EQ(errorTexts(stmt), std::vector<std::string>{"invalid relational operator@x"});

    EXPECT_FALSE(root->GetAsXmlText().empty());
    EXPECT_FALSE(root->GetAsText2().empty());
    root->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    EXPECT_EQ(s[4 * (n - 1) - 2]->pp_linebreakbefore(), 1);

    // An IN list of as many items as a right-nested comma chain.
    TKx_List items(&owner);
    for (int i = 0; i < n; ++i) {
        auto* item = leaf(s[4 * i]);
        // The "or" tokens of the script are used again, now as the separators of the list.
        if (i > 0) item->SeparatorToken = s[4 * i - 2];
        items.Add(item);
    }
    TKxCustomExpression* comma = exprlisttobinaryexpr(&owner, &items);
    // Each item after the first adds its two-letter separator and the x, without blanks: 1 + 3(n -
    // 1) = 3n - 2.
    EXPECT_EQ(comma->GetAsText().size(), static_cast<std::size_t>(n) * 3 - 2);
    RecordingVisitor commaVisitor;
    comma->Iterate(&commaVisitor);
    EXPECT_EQ(commaVisitor.tokens().size(), static_cast<std::size_t>(2 * n - 1));
    comma->doParse(&stmt, elUnknown, true, nullptr);
    comma->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    EXPECT_FALSE(comma->GetAsXmlText().empty());
}

}  // namespace

namespace {

TEST_F(ExprTest, ConcatenationChainOfAHundredThousandOperands) {
    constexpr int n = 100000;
    std::u16string sql;
    sql.reserve(n * 6);
    for (int i = 0; i < n; ++i) sql += i == 0 ? u"'a'" : u" + 'a'";
    Script s(sql);
    TKxCustomExpression* root = leaf(s[0], Expr_Const);
    for (int i = 1; i < n; ++i)
        root = bin(Expr_Arithmetic, root, s[4 * i - 2], leaf(s[4 * i], Expr_Const));
    // The first 'a' has three characters and each further " + 'a'" six, which gives 3 + 6(n - 1) =
    // 6n - 3.
    EXPECT_EQ(root->GetAsText().size(), static_cast<std::size_t>(n) * 6 - 3);
    TCustomSqlStatement stmt(DbVMssql);
    root->doParse(&stmt, elfieldbyexpr, true, nullptr);
    EXPECT_EQ(stmt.GetErrorCount(), 0);
    root->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    // Operands of 3 characters: 13 fit in 40, so the 14th operand's "+" begins a line.
    EXPECT_EQ(s[4 * 13 - 2]->pp_linebreakbefore(), 1);
    EXPECT_EQ(s[4 * 12 - 2]->pp_linebreakbefore(), 0);
}

}  // namespace

namespace {

/// The events a walk of `node` gives when every link is visited by recursion.
void expectedToken(TSourceToken* t, std::vector<std::string>& out) {
    // A token gives three events: its opening, its text and its closing.
    out.insert(out.end(), {"<TSourceToken", ToUtf8(t->AsText), ">TSourceToken"});
}

// The plain recursive model that the real walk is compared with: open, left operand, operator,
// right operand, close. It knows only the links set by leaf and bin, so trees with raw tokens or
// quantifiers would need more here. A node that is no expression is taken to cover a single token.
void expectedWalk(TKx_Node* node, std::vector<std::string>& out) {
    out.push_back(std::string("<") + node->ClassName());
    if (auto* e = asExpr(node)) {
        if (e->lexpr != nullptr) expectedWalk(e->lexpr, out);
        if (e->OperatorToken != nullptr) expectedToken(e->OperatorToken, out);
        if (e->rexpr != nullptr) expectedWalk(e->rexpr, out);
    } else {
        expectedToken(node->GetStartToken(), out);
    }
    out.push_back(std::string(">") + node->ClassName());
}

TEST_F(ExprTest, LongChainsAreWalkedInTheOrderOfRecursion) {
    // The same checks run on a short, a middling and a long chain, so a way of walking or layout
    // chosen by length must not show in the result. The recursive model also has to cope with
    // these lengths, which are far below those of the other chain tests.
    for (int n : {10, 70, 300}) {
        SCOPED_TRACE(n);
        std::u16string sql;
        // Numbered names make the operands distinct, so two of them visited in the wrong order
        // would show in the comparison.
        for (int i = 0; i < n; ++i) sql += i == 0 ? u"x0" : u" or x" + FromUtf8(std::to_string(i));
        Script s(sql);
        TKxCustomExpression* root = leaf(s[0]);
        for (int i = 1; i < n; ++i) root = bin(Expr_OR, root, s[4 * i - 2], leaf(s[4 * i]));
        std::vector<std::string> expected;
        expectedWalk(root, expected);
        RecordingVisitor visitor;
        root->Iterate(&visitor);
        EXPECT_EQ(visitor.seen, expected);
        // A depth of 0 at the end means that each opened node was closed again.
        EXPECT_EQ(visitor.Depth, 0);

        // Laid out in a loop or by recursion, every OR begins a line the same way.
        gFmtOpt->LinefeedsAndOr_options = lfbeforeAndOr;
        root->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
        std::string lines = "x0";
        for (int i = 1; i < n; ++i) lines += "\n or x" + std::to_string(i);
        EXPECT_EQ(layoutText(s.list), lines);
    }
}

}  // namespace
