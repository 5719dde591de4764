// Function calls: text, names, resolution of their arguments, XML, walk and argument layout;
// the analytic part (OVER, WITHIN GROUP, KEEP) and the MySQL CAST argument; calls as conditions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kxfmtopt.h"
#include "engine/core/nodetree.h"
#include "engine/nodes/nametree.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_simple.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_options.h"
#include "statements/sqlstatement.h"

using namespace zant;
using namespace zant::testing;

namespace {

/// Builds calls the way the grammars record them, over a scanned script: the name from the
/// words and dots before "(", then one argument per top-level comma, each later argument
/// carrying the comma before it. Words become name expressions, numbers and strings constants,
/// a leading "*" or DISTINCT the qualifier. Every node is owned by `owner`.
class CallTest : public LayoutOptionsTest {
protected:
    // A fixture member, so the nodes last for the whole test body, while a Script declared inside
    // a loop or block goes earlier. A node must therefore not be read once the Script whose tokens
    // it points to has left scope.
    TKx_Node owner{nullptr};

    /// A name expression around a one-word qualified name.
    TKxCustomExpression* nameExpr(TSourceToken* t) {
        auto* attr = new TKx_Attr(&owner);
        attr->FirstNameToken = t;
        attr->SetAttrTypeDirectly();
        auto* e = new TKxExpression(&owner);
        e->ExprType = Expr_Attr;
        e->lexpr = attr;
        return e;
    }
    // Start and end are the same token, so the node spans exactly `t`. The token type is not
    // checked, which lets the CAST test pass the type name `int` through here as well.
    TKxCustomExpression* constExpr(TSourceToken* t) {
        auto* leaf = new TKxSimpleNode(&owner);
        leaf->StartToken = t;
        leaf->EndToken = t;
        auto* e = new TKxExpression(&owner);
        e->ExprType = Expr_Const;
        e->lexpr = leaf;
        return e;
    }

    /// The call written in `s`; with `bareWords` a word argument is kept as a bare token.
    TKx_FuncCall* build(const Script& s, bool bareWords = false, TDbVendor vendor = DbVMssql) {
        auto* call = new TKx_FuncCall(&owner);
        call->SetDBVendor(vendor);
        // The first "(" of the script ends the name, so the call has to come first in `s`. In
        // "dbo.fn(x)" the "(" is at index 3 and the name is built from tokens 0 to 2.
        const int open = s.pos(u"(");
        int close = open + 1;
        // Depth starts at 1 for the parenthesis at `open`, and only a ")" can lower it. In "sum(a)
        // over ()" the scan stops at the ")" after `a`, so the OVER tail stays out of the argument
        // loop. The source must be balanced: without a match `close` ends at Count() and is no
        // index of a token.
        for (int depth = 1; close < s.list.Count(); ++close) {
            if (s[close]->AsText == u"(") ++depth;
            if (s[close]->AsText == u")" && --depth == 0) break;
        }
        call->Setfuncname(buildName(s, &owner, 0, open - 1));
        call->LeftParen = s[open];
        call->RightParen = s[close];
        // Holds a comma until the next argument takes it. It is cleared after each argument, so in
        // "fn(a b)" the `b` gets a null separator instead of an earlier comma.
        TSourceToken* pendingComma = nullptr;
        bool any = false;
        // This loop does not follow nesting: each solid token that is neither comma nor qualifier
        // becomes an argument of its own. Sources passed here need single-token arguments; tests
        // with `varchar(10)` or USING fill the call by hand.
        for (int i = open + 1; i < close; ++i) {
            TSourceToken* t = s[i];
            if (!t->IsSolidToken()) continue;
            // The comparison is exact, so a lower-case `distinct` would be taken as an argument.
            // The star and DISTINCT share QualifierToken, and the two flags tell them apart.
            if (t->AsText == u"*" || t->AsText == u"DISTINCT") {
                call->QualifierToken = t;
                call->HasStar = t->AsText == u"*";
                call->HasDistinct = !call->HasStar;
                continue;
            }
            if (t->TokenType == ttComma) {
                pendingComma = t;
                continue;
            }
            // The list is created with the first argument, so `getdate()` and `COUNT(*)` keep a
            // null Args. The XML test depends on this when it expects no funcargs element.
            if (call->Args == nullptr) call->Args = new TKx_List(&owner);
            // In this form the token itself goes into Args and its comma is recorded on the token,
            // not on an expression. Numbers and strings still become constants, so "DATEADD(day,
            // 1, d)" gives token, expression, token: a mixed list.
            if (bareWords && t->TokenType == ttIdentifier) {
                t->SetSeparatorToken(pendingComma);
                call->Args->Add(t);
            } else {
                TKxCustomExpression* e = t->TokenType == ttIdentifier ? nameExpr(t) : constExpr(t);
                e->SeparatorToken = pendingComma;
                call->Args->Add(e);
            }
            pendingComma = nullptr;
            any = true;
        }
        (void)any;
        return call;
    }
};

// ---------------------------------------------------------------------------------------------
// Text and names

TEST_F(CallTest, TextRebuildsTheCall) {
    struct Case {
        const char* id;
        std::u16string sql;
        bool bareWords;
        std::string expected;
    };
    // The expected text is put together from the nodes, not copied from the source, so the blanks
    // after commas disappear: "fn(a, 1, 'x')" becomes "fn(a,1,'x')". A qualifier is followed by
    // one blank whatever comes next, hence "COUNT(* )" as well as "COUNT(DISTINCT a)".
    const Case cases[] = {
        {"text-1.star", u"COUNT(*)", false, "COUNT(* )"},
        {"text-1.distinct", u"COUNT(DISTINCT a)", false, "COUNT(DISTINCT a)"},
        {"text-1.plain", u"fn(a, 1, 'x')", false, "fn(a,1,'x')"},
        {"text-1.qualified", u"dbo.fn(x)", false, "dbo.fn(x)"},
        {"text-1.noargs", u"getdate()", false, "getdate()"},
        {"text-1.bare", u"DATEADD(day, 1, d)", true, "DATEADD(day,1,d)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(c.sql);
        TKx_FuncCall* call = build(s, c.bareWords);
        EXPECT_EQ(ToUtf8(call->GetAsText()), c.expected);
    }
}

// The text has to be readable SQL, so it supplies a comma where none was recorded. The walk
// reports only tokens that exist in the source, and "fn(a b)" contains no comma token to visit.
TEST_F(CallTest, ArgumentsWithoutSeparatorJoinWithCommaInTextAndNothingInWalk) {
    Script s(u"fn(a b)");
    TKx_FuncCall* call = build(s, true);
    // A node argument without a recorded separator after a token argument.
    TSourceToken* b = s.find(u"b");
    // Index 1 is the bare token `b`. Putting an expression in its place leaves a token followed by
    // a node, so the join between the two kinds of argument is exercised.
    call->Args->Remove(1);
    call->Args->Add(nameExpr(b));
    EXPECT_EQ(ToUtf8(call->GetAsText()), "fn(a,b)");
    RecordingVisitor v;
    call->Iterate(&v);
    EXPECT_EQ(v.tokens(), (std::vector<std::string>{"fn", "(", "a", "b", ")"}));
}

TEST_F(CallTest, SpecialFormsWriteTheirParts) {
    {
        SCOPED_TRACE("convert");
        Script s(u"CONVERT(varchar(10), d, 112)");
        auto* call = new TKx_FuncCall(&owner);
        // FuncType selects the form whose parts lie in ConvertType, ConvertExpr and ConvertStyle;
        // Args stays null throughout this block.
        call->FuncType = fntConvert;
        call->Setfuncname(buildName(s, &owner, 0, 0));
        call->LeftParen = s.find(u"(");
        auto* type = new TKxSimpleNode(&owner);
        type->StartToken = s.find(u"varchar");
        // find returns the first match, here the ")" that closes `varchar(10)`, so the type node
        // covers four tokens: varchar, "(", 10 and ")".
        type->EndToken = s.find(u")");
        call->ConvertType = type;
        call->ConvertExpr = nameExpr(s.find(u"d"));
        call->ConvertExpr->SeparatorToken = s.find(u",");
        // MainExpr and ConvertExpr are the same node. The walk below still expects `d` once, so a
        // walk that followed both pointers would fail.
        call->MainExpr = call->ConvertExpr;
        call->ConvertStyle = constExpr(s.find(u"112"));
        // The search starts at `d` because the first comma already belongs to the value. Without
        // the start index both parts would record the same comma token.
        call->ConvertStyle->SeparatorToken = s.find(u",", s.pos(u"d"));
        // The last token of the script is used because a search for ")" would return the one
        // inside `varchar(10)`.
        call->RightParen = s[s.list.Count() - 1];
        EXPECT_EQ(ToUtf8(call->GetAsText()), "CONVERT(varchar(10),d,112)");
        RecordingVisitor v;
        call->Iterate(&v);
        EXPECT_EQ(v.tokens(), (std::vector<std::string>{"CONVERT", "(", "varchar", "(", "10", ")",
                                                        ",", "d", ",", "112", ")"}));
        // In another dialect CONVERT is a plain call over Args.
        call->SetDBVendor(DbVOracle);
        // Args was never filled, so the plain form has only the name and the parentheses to write.
        EXPECT_EQ(ToUtf8(call->GetAsText()), "CONVERT()");
    }
    {
        SCOPED_TRACE("translate using, name kept only as a token");
        Script s(u"TRANSLATE(x USING NCHAR_CS)");
        auto* call = new TKx_FuncCall(&owner);
        call->FuncType = fntTranslate;
        // Setfuncname is not called in this block, so funcname is not set and GetName,
        // GetStartToken, the XML and the walk all have to take the name from NameToken.
        call->NameToken = s.find(u"TRANSLATE");
        call->LeftParen = s.find(u"(");
        call->Args = new TKx_List(&owner);
        call->Args->Add(nameExpr(s.find(u"x")));
        // USING and its target are separate from Args and follow the argument list with blanks
        // around them, not a comma.
        call->UsingToken = s.find(u"USING");
        call->UsingTarget = s.find(u"NCHAR_CS");
        call->RightParen = s.find(u")");
        EXPECT_EQ(ToUtf8(call->GetAsText()), "TRANSLATE(x USING NCHAR_CS)");
        EXPECT_EQ(ToUtf8(call->GetName()), "TRANSLATE");
        EXPECT_EQ(call->GetStartToken(), s.find(u"TRANSLATE"));
        EXPECT_NE(call->GetAsXmlText().find(u"TRANSLATE"), std::u16string::npos);
        RecordingVisitor v;
        call->Iterate(&v);
        EXPECT_EQ(v.tokens(),
                  (std::vector<std::string>{"TRANSLATE", "(", "x", "USING", "NCHAR_CS", ")"}));
        // Layout reads the name without a qualified name node.
        call->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
        // Both statement and parent are null here. Nothing is asserted after this: the call only
        // has to return.
        call->doParse(nullptr, nullptr, elUnknown);
    }
    {
        SCOPED_TRACE("parse using culture and a MySQL interval");
        // Both calls share one script, so the plain searches find the tokens of PARSE and the
        // later ones need a start index to reach adddate.
        Script s(u"PARSE(v USING en) adddate(d, INTERVAL 1 DAY)");
        auto* call = new TKx_FuncCall(&owner);
        call->Setfuncname(buildName(s, &owner, 0, 0));
        call->LeftParen = s.find(u"(");
        call->Args = new TKx_List(&owner);
        call->Args->Add(nameExpr(s.find(u"v")));
        auto* lang = new TKx_DummyNode(&owner);
        // NodeTag tells the call how to treat this holder: here it stands for the words USING and
        // `en`, which are kept in Token1 and Token2.
        lang->NodeTag = T_MSSQLLangTerm;
        lang->Token1 = s.find(u"USING");
        lang->Token2 = s.find(u"en");
        call->Args->Add(lang);
        call->RightParen = s.find(u")");
        // The culture follows the value without a comma of its own in the grammar; the text
        // falls back to "," as for any argument without a recorded separator.
        EXPECT_EQ(ToUtf8(call->GetAsText()), "PARSE(v,USING en)");
        EXPECT_EQ(ToUtf8(call->ArgAsTextByIndex(0)), "v");
        // The index is valid, since the culture is the second argument, yet the answer is an empty
        // string because the holder is not an expression with a value. Indexes 2 and -1 lie
        // outside the list of two and give the same answer instead of failing.
        EXPECT_EQ(ToUtf8(call->ArgAsTextByIndex(1)), "");
        EXPECT_EQ(ToUtf8(call->ArgAsTextByIndex(2)), "");
        EXPECT_EQ(ToUtf8(call->ArgAsTextByIndex(-1)), "");

        auto* add = new TKx_FuncCall(&owner);
        // Every search below that could also match in the PARSE call starts here. Without it "("
        // and ")" would be those of PARSE and the call would span the wrong tokens.
        const int start = s.pos(u"adddate");
        add->Setfuncname(buildName(s, &owner, start, start));
        add->LeftParen = s.find(u"(", start);
        add->Args = new TKx_List(&owner);
        add->Args->Add(nameExpr(s.find(u"d", start)));
        auto* interval = new TKx_DummyNode(&owner);
        interval->NodeTag = T_MySQLAddDateInterval;
        interval->Token1 = s.find(u"INTERVAL");
        interval->Node1 = constExpr(s.find(u"1", start));
        interval->Token2 = s.find(u"DAY");
        // The comma is recorded on the holder, so the walk yields it just before INTERVAL. Within
        // the holder the order is Token1, Node1, Token2, which gives INTERVAL, 1, DAY.
        interval->SeparatorToken = s.find(u",", start);
        add->Args->Add(interval);
        add->RightParen = s.find(u")", start);
        EXPECT_EQ(ToUtf8(add->GetAsText()), "adddate(d,INTERVAL 1 DAY)");
        RecordingVisitor v;
        add->Iterate(&v);
        EXPECT_EQ(v.tokens(), (std::vector<std::string>{"adddate", "(", "d", ",", "INTERVAL", "1",
                                                        "DAY", ")"}));
        const std::u16string xml = add->GetAsXmlText();
        EXPECT_NE(xml.find(u">INTERVAL<"), std::u16string::npos) << ToUtf8(xml);
        EXPECT_NE(xml.find(u">DAY<"), std::u16string::npos) << ToUtf8(xml);
    }
}

TEST_F(CallTest, NamesOfTheCall) {
    struct Case {
        const char* id;
        std::u16string sql;
        std::u16string nameOverride;
        std::u16string prefixOverride;
        std::string name;
        std::string functionName;
    };
    // GetName gives the whole path and GetFunctionName its last part: "db.dbo.fn" against "fn". In
    // the last row the prefix `s` and the name `other` replace both parts of "dbo.fn", giving
    // "s.other" and "other".
    const Case cases[] = {
        {"name-1.qualified", u"dbo.fn(x)", u"", u"", "dbo.fn", "fn"},
        {"name-1.plain", u"fn(x)", u"", u"", "fn", "fn"},
        {"name-1.three", u"db.dbo.fn(x)", u"", u"", "db.dbo.fn", "fn"},
        {"name-1.overrides", u"dbo.fn(x)", u"other", u"s", "s.other", "other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(c.sql);
        TKx_FuncCall* call = build(s);
        call->SetFunctionName(c.nameOverride);
        call->SetFunctionPrefix(c.prefixOverride);
        EXPECT_EQ(ToUtf8(call->GetName()), c.name);
        EXPECT_EQ(ToUtf8(call->GetFunctionName()), c.functionName);
        // The mark sits on the source token, so it stays on `fn` in the row with overrides too;
        // they change what the getters return, not the tokens.
        EXPECT_EQ(s.find(u"fn")->DBObjType, ttObjFunction);
    }
    // With neither name nor parentheses the getters must still answer, with empty strings and a
    // null start token.
    TKx_FuncCall empty(nullptr);
    EXPECT_EQ(ToUtf8(empty.GetName()), "");
    EXPECT_EQ(empty.GetStartToken(), nullptr);
    EXPECT_EQ(ToUtf8(empty.GetAsText()), "");
}

TEST_F(CallTest, UpdateInATriggerIsNoFunctionName) {
    Script s(u"UPDATE(a)");
    // The code must be set before build, because the name token is marked while the call is being
    // built. The test reads the mark without calling anything else.
    s.find(u"UPDATE")->TokenCode = 304;
    build(s);
    EXPECT_EQ(s.find(u"UPDATE")->DBObjType, ttObjUnknown);
}

// ---------------------------------------------------------------------------------------------
// Resolution

TEST_F(CallTest, StarIsReportedOnceAsAColumn) {
    NameStatement ns(DbVMssql);
    TKxTable* table = ns.addTable(u"t");
    Script s(u"COUNT(*)");
    TKx_FuncCall* call = build(s);
    call->doParse(&ns.stmt, nullptr, elselectlist);
    // The second pass is deliberate input: resolving the same call again must not report the star
    // twice or link it to the table twice, so both counts below stay at one.
    call->doParse(&ns.stmt, nullptr, elselectlist);
    EXPECT_EQ(ns.fieldEvents, std::vector<std::string>{"*"});
    EXPECT_EQ(ns.fieldsLinkedTo(table), 1);
    EXPECT_EQ(s.find(u"*")->DBObjType, ttObjField);
    EXPECT_EQ(s.find(u"*")->Location, elselectlist);
}

TEST_F(CallTest, DatePartIsAConstantOnlyInSqlServer) {
    struct Case {
        const char* id;
        TDbVendor vendor;
        int32_t nameCode;
        bool bareWords;
        TDBObjType dayType;
        std::vector<std::string> fields;
    };
    // The name text is DATEADD in every row; only the vendor, the token code and the argument form
    // change. With code 529 in SQL Server `day` is a constant and `d` the one column reported.
    // With Oracle, or with code 264, `day` is resolved as a column first, giving the events "day"
    // and "d".
    const Case cases[] = {
        {"datepart-1.mssql", DbVMssql, 529, false, ttobjConstant, {"d"}},
        {"datepart-1.mssql-datepart", DbVMssql, 532, false, ttobjConstant, {"d"}},
        {"datepart-1.mssql-bare", DbVMssql, 529, true, ttobjConstant, {"d"}},
        {"datepart-1.oracle", DbVOracle, 529, false, ttObjField, {"day", "d"}},
        {"datepart-1.other-function", DbVMssql, 264, false, ttObjField, {"day", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        NameStatement ns(c.vendor);
        ns.addTable(u"t");
        Script s(u"DATEADD(day, 1, d)");
        // Replaces the code from the scan, and does so before the call is built and resolved, so
        // that each row decides which function the name token stands for.
        s.find(u"DATEADD")->TokenCode = c.nameCode;
        TKx_FuncCall* call = build(s, c.bareWords, c.vendor);
        call->doParse(&ns.stmt, nullptr, elselectlist);
        EXPECT_EQ(s.find(u"day")->DBObjType, c.dayType);
        EXPECT_EQ(ns.fieldEvents, c.fields);
        // Only the first argument gets the special treatment, so `d` is a column in each row.
        EXPECT_EQ(s.find(u"d")->DBObjType, ttObjField);
    }
}

TEST_F(CallTest, CallInFromClauseReportsArgumentsAsTableFunctionArguments) {
    NameStatement ns(DbVMssql);
    Script s(u"fn(a, b)");
    TKx_FuncCall* call = build(s, true);
    // The call is resolved with location eltable, but its arguments must carry eltableFuncArg;
    // otherwise `a` and `b` could not be told from names standing directly in the FROM clause.
    call->doParse(&ns.stmt, nullptr, eltable);
    EXPECT_EQ(ns.fieldEvents, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(s.find(u"a")->Location, eltableFuncArg);
    EXPECT_EQ(s.find(u"b")->Location, eltableFuncArg);
}

TEST_F(CallTest, ConvertResolvesValueAndStyleOnly) {
    NameStatement ns(DbVMssql);
    Script s(u"CONVERT(int, a, b)");
    auto* call = new TKx_FuncCall(&owner);
    call->FuncType = fntConvert;
    call->Setfuncname(buildName(s, &owner, 0, 0));
    // The type is wrapped as a name expression, just like the two columns. If ConvertType were
    // resolved too, `int` would appear as a third event and the comparison would fail.
    call->ConvertType = nameExpr(s.find(u"int"));
    call->ConvertExpr = nameExpr(s.find(u"a"));
    call->ConvertStyle = nameExpr(s.find(u"b"));
    call->doParse(&ns.stmt, nullptr, elselectlist);
    EXPECT_EQ(ns.fieldEvents, (std::vector<std::string>{"a", "b"}));
}

// ---------------------------------------------------------------------------------------------
// XML and walk

TEST_F(CallTest, XmlHasArgumentsButNeverTheOverPart) {
    {
        Script s(u"getdate()");
        TKx_FuncCall* call = build(s);
        const std::u16string xml = call->GetAsXmlText();
        EXPECT_EQ(xml.find(u"funcargs"), std::u16string::npos) << ToUtf8(xml);
        // rfind with position 0 can match only at the start, so this checks that the XML begins
        // with the funccall element.
        EXPECT_EQ(xml.rfind(u"<funccall>", 0), 0u);
    }
    Script s(u"sum(a, 'x<y') over ()");
    TKx_FuncCall* call = build(s);
    auto* over = new TKx_AnalyticFunction(&owner);
    call->AnalyticFunction = over;
    const std::u16string xml = call->GetAsXmlText();
    // The argument texts do not contain "over", so any hit would come from the analytic part
    // attached above.
    EXPECT_EQ(xml.find(u"over"), std::u16string::npos) << ToUtf8(xml);
    EXPECT_NE(xml.find(u"<funcargs>\r\n<funcarg>\r\n"), std::u16string::npos) << ToUtf8(xml);
    EXPECT_NE(xml.find(u"x<y"), std::u16string::npos) << ToUtf8(xml);
    EXPECT_NE(xml.find(u"</funcargs>\r\n<sourcetoken"), std::u16string::npos) << ToUtf8(xml);
    // Thirteen characters are the CR and LF plus the eleven of the closing tag, so nothing may
    // follow it, not even a line break.
    EXPECT_EQ(xml.substr(xml.size() - 13), u"\r\n</funccall>");
}

TEST_F(CallTest, WalkVisitsTokensInTextOrderAndMarksTheName) {
    Script s(u"dbo.fn(DISTINCT a, b) over ()");
    TKx_FuncCall* call = build(s);
    auto* over = new TKx_AnalyticFunction(&owner);
    over->OverToken = s.find(u"over");
    // The search starts at `over` because the first "(" and ")" of the script belong to the call
    // itself.
    over->LeftParen = s.find(u"(", s.pos(u"over"));
    over->RightParen = s.find(u")", s.pos(u"over"));
    call->AnalyticFunction = over;
    s.find(u"fn")->DBObjType = ttObjUnknown;
    RecordingVisitor v;
    call->Iterate(&v);
    // DISTINCT is held in QualifierToken and not in Args, yet it has to come between "(" and the
    // first argument, as it does in the source. The analytic part follows the call's own ")".
    EXPECT_EQ(v.tokens(), (std::vector<std::string>{"dbo", ".", "fn", "(", "DISTINCT", "a", ",",
                                                    "b", ")", "over", "(", ")"}));
    EXPECT_EQ(v.seen.front(), "<TKx_FuncCall");
    EXPECT_EQ(v.seen.back(), ">TKx_FuncCall");
    EXPECT_TRUE(call->funcname->IsFunctionName);
    EXPECT_EQ(ToUtf8(call->GetAsText()), "dbo.fn(DISTINCT a,b) over()");
}

// ---------------------------------------------------------------------------------------------
// Layout

TEST_F(CallTest, ArgumentLayouts) {
    struct Case {
        const char* id;
        std::u16string sql;
        TAlignStyle style;
        TLinefeedsCommaOption comma;
        bool commaInsideList;
        bool padding;
        std::string expected;
    };
    // The stacked rows follow from the width of "fn(", which puts `a` in column 3. With the comma
    // first, two blanks put it in column 2 and `b` in column 3; with a space after it, one blank
    // is enough. With the comma inside the list it is the comma itself that stands in column 3.
    // For decode the second pair begins in column 10, under the `1`: seven for "decode(" and three
    // for "a, ".
    const Case cases[] = {
        {"layout-1.wrapped", u"fn(a, b, c)", asWrapped, lfBeforeComma, false, false, "fn(a, b, c)"},
        {"layout-1.padding", u"fn(a, b)", asWrapped, lfAfterComma, false, true, "fn( a, b )"},
        {"layout-1.padding-star", u"COUNT(*)", asWrapped, lfAfterComma, false, true, "COUNT( * )"},
        {"layout-2.before-comma", u"fn(a, b, c)", asStacked, lfBeforeComma, false, false,
         "fn(a\n  ,b\n  ,c)"},
        {"layout-2.before-comma-space", u"fn(a, b, c)", asStacked, lfbeforeCommaWithSpace, false,
         false, "fn(a\n , b\n , c)"},
        {"layout-2.after-comma", u"fn(a, b, c)", asStacked, lfAfterComma, false, false,
         "fn(a,\n   b,\n   c)"},
        {"layout-2.comma-inside-list", u"fn(a, b)", asStacked, lfBeforeComma, true, false,
         "fn(a\n   ,b)"},
        {"layout-3.decode", u"decode(a, 1, 'x', 2, 'y')", asStacked, lfBeforeComma, false, false,
         "decode(a, 1, 'x',\n          2, 'y')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The options object is shared by all rows, so each row sets all four fields; one left out
        // would keep its value from the row before.
        TKxFmtOpt& o = options();
        o.FunctionCall_Parameters_Style = c.style;
        o.FunctionCall_Parameters_Comma = c.comma;
        o.commaInsideList = c.commaInsideList;
        o.WSPadding_ParenthesesInFunctionCall = c.padding;
        Script s(c.sql);
        blanksFromInput(s.list);
        TKx_FuncCall* call = build(s);
        // The layout leaves its result in the tokens, which is why the check reads the script's
        // token list and not the text of the call.
        call->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
        EXPECT_EQ(layoutText(s.list), c.expected) << layoutDump(s.list);
    }
}

TEST_F(CallTest, AnalyticPartOnItsOwnLine) {
    TKxFmtOpt& o = options();
    o.FunctionCall_Parameters_Style = asWrapped;
    // The expected columns derive from this value: `over` is one step in, at 4, and `partition`
    // and `order` two steps in, at 8.
    o.IdentLen = 4;
    for (bool inNewline : {true, false}) {
        SCOPED_TRACE(inNewline ? "analyticFunctionInNewline" : "kept on the line");
        o.analyticFunctionInNewline = inNewline;
        Script s(u"sum(a) over (partition by b order by c)");
        blanksFromInput(s.list);
        TKx_FuncCall* call = build(s);
        call->RightParen = s.find(u")");
        auto* over = new TKx_AnalyticFunction(&owner);
        over->OverToken = s.find(u"over");
        over->LeftParen = s.find(u"(", s.pos(u"over"));
        // The OVER part closes with the last token of the script; the first ")" closes `sum(a)`.
        over->RightParen = s[s.list.Count() - 1];
        over->PartitionToken = s.find(u"partition");
        over->ByToken = s.find(u"by");
        over->PartitionList = new TKx_List(&owner);
        over->PartitionList->Add(nameExpr(s.find(u"b")));
        // An ORDER BY holder keeps its keywords as raw tokens and its item list in Node5. Here the
        // keywords are lower case and are collected by hand.
        over->OrderByNode = new TKx_DummyNode(&owner);
        over->OrderByNode->GetRawTokens()->Add(s.find(u"order"));
        over->OrderByNode->GetRawTokens()->Add(s.find(u"by", s.pos(u"order")));
        auto* items = new TKx_List(&owner);
        items->Add(nameExpr(s.find(u"c")));
        over->OrderByNode->Node5 = items;
        call->AnalyticFunction = over;
        call->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
        EXPECT_EQ(layoutText(s.list),
                  inNewline ? "sum(a)\n    over (\n        partition by b\n        order by c)"
                            : "sum(a) over (partition by b order by c)")
            << layoutDump(s.list);
    }
}

TEST_F(CallTest, DeeplyNestedCallsAreRefusedRatherThanOverflowTheStack) {
    // f(f(f(...))): each call's only argument is an expression around the next call.
    auto nest = [&](const Script& s, int depth) {
        TKx_FuncCall* outer = nullptr;
        // The expression still waiting for its content. Each round puts the new call into it and
        // then opens a new one as that call's only argument.
        TKxCustomExpression* slot = nullptr;
        for (int i = 0; i < depth; ++i) {
            auto* call = new TKx_FuncCall(&owner);
            // All calls share the same three tokens, so nesting of any depth needs only the short
            // script "f ( 1 )".
            call->NameToken = s.find(u"f");
            call->LeftParen = s.find(u"(");
            call->RightParen = s.find(u")");
            if (slot != nullptr) slot->lexpr = call;
            if (outer == nullptr) outer = call;
            slot = new TKxExpression(&owner);
            slot->ExprType = Expr_FuncCall;
            call->Args = new TKx_List(&owner);
            call->Args->Add(slot);
        }
        // The innermost slot was prepared for another call and is turned into a constant around
        // `1`. This needs a depth of at least 1, since otherwise no slot exists.
        slot->ExprType = Expr_Const;
        slot->lexpr = constExpr(s.find(u"1"));
        return outer;
    };
    Script s(u"f ( 1 )");
    EXPECT_EQ(ToUtf8(nest(s, 3)->GetAsText()), "f(f(f(1)))");
    // Ordinary nesting must keep working: 200 levels pass and 100000 are refused, so the limit may
    // lie anywhere between the two.
    TKx_FuncCall* nested = nest(s, 200);
    EXPECT_NO_THROW(nested->GetAsText());
    EXPECT_NO_THROW(nested->GetAsXmlText());
    TKx_FuncCall* deep = nest(s, 100000);
    // The refusal has to be this exception, from the text and from the XML alike, because a real
    // stack overflow could not be caught and would end the test program.
    EXPECT_THROW(deep->GetAsText(), EKxLayoutTooDeep);
    EXPECT_THROW(deep->GetAsXmlText(), EKxLayoutTooDeep);
}

// ---------------------------------------------------------------------------------------------
// Analytic part and CAST argument

class AnalyticTest : public CallTest {
protected:
    /// ORDER BY holder over the keywords and items found in `s` from index `from`.
    TKx_DummyNode* orderBy(const Script& s, int from, std::vector<std::u16string> items,
                           bool withCommas) {
        auto* holder = new TKx_DummyNode(&owner);
        // `from` should point at ORDER itself: a start before "PARTITION BY" would make the next
        // line pick up the BY of PARTITION.
        holder->GetRawTokens()->Add(s.find(u"ORDER", from));
        holder->GetRawTokens()->Add(s.find(u"BY", from));
        auto* list = new TKx_List(&owner);
        for (std::size_t i = 0; i < items.size(); ++i) {
            TKxCustomExpression* e = nameExpr(s.find(items[i], from));
            // Searching from the previous item finds the comma between the two. Without
            // `withCommas` the separator stays null, which makes the text fall back on its own
            // comma.
            if (withCommas && i > 0) e->SeparatorToken = s.find(u",", s.pos(items[i - 1], from));
            list->Add(e);
        }
        holder->Node5 = list;
        return holder;
    }
};

TEST_F(AnalyticTest, OverTexts) {
    {
        SCOPED_TRACE("empty window");
        // No token is set here, so the keyword and both parentheses in the expected text are
        // supplied by the object.
        TKx_AnalyticFunction over(nullptr);
        EXPECT_EQ(ToUtf8(over.GetAsText()), "over()");
        EXPECT_EQ(ToUtf8(over.GetAsPrettyText()), "over()");
    }
    for (bool withCommas : {true, false}) {
        SCOPED_TRACE(withCommas ? "recorded commas" : "no recorded commas");
        Script s(u"PARTITION BY p, q ORDER BY a, b ROWS UNBOUNDED PRECEDING");
        TKx_AnalyticFunction over(nullptr);
        over.PartitionList = new TKx_List(&owner);
        over.PartitionList->Add(nameExpr(s.find(u"p")));
        TKxCustomExpression* q = nameExpr(s.find(u"q"));
        // This comma is recorded in both rounds; only the ORDER BY commas depend on `withCommas`.
        q->SeparatorToken = s.find(u",");
        over.PartitionList->Add(q);
        over.OrderByNode = orderBy(s, s.pos(u"ORDER"), {u"a", u"b"}, withCommas);
        over.WindowNode = new TKx_DummyNode(&owner);
        over.WindowNode->Token1 = s.find(u"ROWS");
        auto* frame = new TKx_DummyNode(&owner);
        frame->GetRawTokens()->Add(s.find(u"UNBOUNDED"));
        frame->GetRawTokens()->Add(s.find(u"PRECEDING"));
        over.WindowNode->Node1 = frame;
        // The case of the words shows where they come from. PartitionToken is not set, so
        // "partition by" is a lower-case default although the script says PARTITION BY, while
        // ORDER BY and ROWS are source tokens and keep their capitals.
        EXPECT_EQ(ToUtf8(over.GetAsText()),
                  "over(partition by p,q ORDER BY a, b ROWS UNBOUNDED PRECEDING)");
        EXPECT_EQ(ToUtf8(over.GetAsPrettyText()),
                  "over(partition by p,q ORDER BY a, b ROWS UNBOUNDED PRECEDING)");
        RecordingVisitor v;
        over.Iterate(&v);
        std::vector<std::string> expected{"over", "(", "partition", "by", "p",
                                          ",",    "q", "ORDER",     "BY", "a"};
        // The text reads "a, b" in both rounds, but the walk can visit a comma only when one was
        // recorded. The defaults for `over` and the parentheses, in contrast, are real tokens to
        // the walk.
        if (withCommas) expected.push_back(",");
        for (const char* t : {"b", "ROWS", "UNBOUNDED", "PRECEDING", ")"}) expected.push_back(t);
        EXPECT_EQ(v.tokens(), expected);
    }
}

TEST_F(AnalyticTest, WithinGroupAndKeepWithoutOver) {
    Script s(u"KEEP(x) WITHIN GROUP (ORDER BY a, b)");
    TKx_AnalyticFunction part(nullptr);
    // A new object already has an OVER token, so it must be cleared to describe a part without
    // OVER; otherwise the text would contain "over()" too.
    part.OverToken = nullptr;
    part.WithinToken = s.find(u"WITHIN");
    part.GroupToken = s.find(u"GROUP");
    part.WithinLeftParen = s.find(u"(", s.pos(u"GROUP"));
    // The first ")" of the script closes `KEEP(x)`, so the last token is taken.
    part.WithinRightParen = s[s.list.Count() - 1];
    part.WithinOrderByNode = orderBy(s, s.pos(u"ORDER"), {u"a", u"b"}, true);
    EXPECT_EQ(ToUtf8(part.GetAsText()), "WITHIN GROUP ( ORDER BY a, b )");
    auto* keep = new TKxSimpleNode(&owner);
    keep->StartToken = s.find(u"KEEP");
    keep->EndToken = s.find(u")");
    part.KeepClause = keep;
    // In the text KEEP comes first and is separated from WITHIN GROUP by a line break, the reverse
    // of the order in the walk.
    EXPECT_EQ(show(part.GetAsText()), "KEEP(x)<CR><LF>WITHIN GROUP ( ORDER BY a, b )");
    // The walk takes WITHIN GROUP before KEEP.
    RecordingVisitor v;
    part.Iterate(&v);
    EXPECT_EQ(v.tokens(), (std::vector<std::string>{"WITHIN", "GROUP", "(", "ORDER", "BY", "a", ",",
                                                    "b", ")", "KEEP", "(", "x", ")"}));
    // Without OVER nothing is resolved.
    NameStatement ns(DbVOracle);
    // Gives the part a column that could be resolved, so the empty event list below shows that
    // resolution was skipped and not merely that there was nothing to find.
    part.PartitionList = new TKx_List(&owner);
    part.PartitionList->Add(nameExpr(s.find(u"x")));
    part.doParse(&ns.stmt, nullptr, elselectlist);
    EXPECT_TRUE(ns.fieldEvents.empty());
}

TEST_F(AnalyticTest, CallResolvesPartitionAndSortItems) {
    NameStatement ns(DbVMssql);
    Script s(u"row_number() over (partition by p ORDER BY o DESC)");
    TKx_FuncCall* call = build(s);
    call->RightParen = s.find(u")");
    auto* over = new TKx_AnalyticFunction(&owner);
    over->PartitionList = new TKx_List(&owner);
    over->PartitionList->Add(nameExpr(s.find(u"p")));
    over->OrderByNode = new TKx_DummyNode(&owner);
    over->OrderByNode->GetRawTokens()->Add(s.find(u"ORDER"));
    // Matching respects case: the lower-case `by` after `partition` comes earlier but is passed
    // over, and the text expected below has "ORDER BY" in capitals.
    over->OrderByNode->GetRawTokens()->Add(s.find(u"BY"));
    // A sort item wraps the column and its direction, so the column lies one level deeper than in
    // a plain item list. Resolution must look inside it to report `o`, while DESC raises no event.
    auto* sort = new TKx_SortGroupBy(&owner);
    sort->SortExpr = nameExpr(s.find(u"o"));
    sort->_stSortOrder = s.find(u"DESC");
    auto* items = new TKx_List(&owner);
    items->Add(sort);
    over->OrderByNode->Node5 = items;
    call->AnalyticFunction = over;
    // Only the call is resolved; it has to pass statement and location on to its analytic part.
    // The call has no arguments, so both events come from there, partition before sort.
    call->doParse(&ns.stmt, nullptr, elselectlist);
    EXPECT_EQ(ns.fieldEvents, (std::vector<std::string>{"p", "o"}));
    EXPECT_EQ(ToUtf8(call->GetAsText()), "row_number() over(partition by p ORDER BY o DESC)");
}

TEST_F(AnalyticTest, GroupConcatArgumentIsResolvedAndLaidOutInItsOwnColumn) {
    NameStatement ns(DbVMysql);
    Script s(u"GROUP_CONCAT(a)");
    auto* call = new TKx_FuncCall(&owner);
    call->SetDBVendor(DbVMysql);
    call->Setfuncname(buildName(s, &owner, 0, 0));
    call->LeftParen = s.find(u"(");
    call->RightParen = s.find(u")");
    auto* concat = new TKx_MySQLGroupConcat(&owner);
    concat->Args = new TKx_List(&owner);
    concat->Args->Add(nameExpr(s.find(u"a")));
    call->Args = new TKx_List(&owner);
    // The call has one argument, and the real one sits in that node's own Args. Both resolution
    // and layout must go through this extra level to reach `a`.
    call->Args->Add(concat);
    call->doParse(&ns.stmt, nullptr, elselectlist);
    EXPECT_EQ(ns.fieldEvents, std::vector<std::string>{"a"});
    call->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    EXPECT_EQ(layoutText(s.list), "GROUP_CONCAT(a)") << layoutDump(s.list);
}

TEST_F(AnalyticTest, CastArgumentWalksValueAsAndType) {
    Script s(u"CAST(a AS int)");
    TKx_FuncCall* call = new TKx_FuncCall(&owner);
    call->FuncType = fntCast;
    call->Setfuncname(buildName(s, &owner, 0, 0));
    call->LeftParen = s.find(u"(");
    call->RightParen = s.find(u")");
    auto* arg = new TKx_CastArg(&owner);
    arg->CastExpr = nameExpr(s.find(u"a"));
    arg->CastAsToken = s.find(u"AS");
    // The type is a constant and not a name expression, so it does not pose as a column.
    arg->CastType = constExpr(s.find(u"int"));
    call->Args = new TKx_List(&owner);
    // Value, AS and type form a single argument, so the text puts blanks between them and no
    // comma.
    call->Args->Add(arg);
    EXPECT_EQ(ToUtf8(call->GetAsText()), "CAST(a AS int)");
    RecordingVisitor v;
    call->Iterate(&v);
    EXPECT_EQ(v.tokens(), (std::vector<std::string>{"CAST", "(", "a", "AS", "int", ")"}));
}

// ---------------------------------------------------------------------------------------------
// Calls as conditions

TEST_F(CallTest, CallAsWhereCondition) {
    struct Case {
        const char* id;
        TDbVendor vendor;
        std::u16string sql;
        TKxFuncType type;
        int errors;
    };
    // In SQL Server an ordinary call is no condition and counts as one error, while the types for
    // CONTAINS and FREETEXT are accepted. Both regexp_like rows use fntNormal, so the vendor alone
    // decides between 0 and 1. MySQL accepts the same `fn(a)` that SQL Server reports.
    const Case cases[] = {
        {"cond-1.plain", DbVMssql, u"fn(a)", fntNormal, 1},
        {"cond-1.contains", DbVMssql, u"CONTAINS(a, 'x')", fntContains, 0},
        {"cond-1.freetext", DbVMssql, u"FREETEXT(a, 'x')", fntFreeText, 0},
        {"cond-1.regexp-oracle", DbVOracle, u"regexp_like(a, 'x')", fntNormal, 0},
        {"cond-1.regexp-mssql", DbVMssql, u"regexp_like(a, 'x')", fntNormal, 1},
        {"cond-1.mysql", DbVMysql, u"fn(a)", fntNormal, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new statement for each row starts the error count and the event list from zero.
        NameStatement ns(c.vendor);
        Script s(c.sql);
        TKx_FuncCall* call = build(s, false, c.vendor);
        // build leaves the function type alone, so it is set here, before the expression is
        // checked as a condition.
        call->FuncType = c.type;
        auto* e = new TKxExpression(&owner);
        e->SetDBVendor(c.vendor);
        e->ExprType = Expr_FuncCall;
        e->lexpr = call;
        e->doParse(&ns.stmt, elWhere, true, nullptr);
        EXPECT_EQ(ns.stmt.GetErrorCount(), c.errors);
        // The expression resolves the call: its column argument is reported.
        EXPECT_EQ(ns.fieldEvents, std::vector<std::string>{"a"});
    }
}

}  // namespace
