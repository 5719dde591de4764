// The MDX grammar on lexed input: each form parses into the nodes it should (checked as a
// compact dump of the tree), keywords used as names get through by the facade's retry, the
// forms the grammar rejects fail with one error entry, and the statements bind their trees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mdx/kxyaccmdx.h"
#include "dialects/mdx/mdxsqlstatement.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"

using namespace zant;

namespace {

/// The solid token texts from the node's start to its end token, joined by one blank.
std::string text(TKx_Node* node) {
    TSourceToken* start = node->StartToken;
    TSourceToken* end = node->EndToken;
    if (start == nullptr || end == nullptr) return "";
    std::string out;
    const TSourceTokenList* list = start->Container;
    for (int i = start->PosInList; i <= end->PosInList; ++i) {
        const TSourceToken* t = list->GetItem(i);
        if (!t->IsSolidToken()) continue;
        if (!out.empty()) out += ' ';
        out += ToUtf8(t->AsText);
    }
    return out;
}

std::string dump(TKx_Node* node);

std::string dumpList(TKx_List* list) {
    if (list == nullptr) return "nil";
    std::string out = "[";
    for (int i = 0; i < list->Count(); ++i) {
        if (i > 0) out += ", ";
        out += dump(dynamic_cast<TKx_Node*>(list->GetItems(i)));
    }
    return out + "]";
}

/// "Kind<text>" for a node whose parts are not modelled, "Kind(parts)" for the others; the kind
/// is the class name without "_TMdx" and "Node".
std::string dump(TKx_Node* node) {
    if (node == nullptr) return "nil";
    std::string kind = node->ClassName();
    if (kind.rfind("_TMdx", 0) == 0) kind = kind.substr(5);
    if (kind.size() > 4 && kind.substr(kind.size() - 4) == "Node") kind.resize(kind.size() - 4);
    if (auto* n = dynamic_cast<_TMdxSelectNode*>(node)) {
        std::string out = kind + "(";
        if (n->WithKeyword != nullptr) out += "with=" + dumpList(n->WithItems) + " ";
        out += "axes=" + dumpList(n->Axes);
        if (n->SubSelect != nullptr) out += " sub=" + dump(n->SubSelect);
        if (n->Where != nullptr) out += " where=" + dump(n->Where->Condition);
        return out + ")<" + text(node) + ">";
    }
    if (auto* n = dynamic_cast<_TMdxAxisNode*>(node))
        return kind + "(" + dump(n->Expression) + ")<" + text(node) + ">";
    if (auto* n = dynamic_cast<_TMdxSetNode*>(node)) return "{" + dumpList(n->Elements) + "}";
    if (auto* n = dynamic_cast<_TMdxTupleNode*>(node)) return "(" + dumpList(n->Elements) + ")";
    if (auto* n = dynamic_cast<_TMdxFunctionNode*>(node)) {
        static const char* const syntax[] = {"fn", "prop", "method", "", "", "", "", "cast"};
        return kind + "." + syntax[n->Syntax] + dumpList(n->Arguments) + "<" + text(node) + ">";
    }
    if (auto* n = dynamic_cast<_TMdxCaseNode*>(node)) {
        std::string out = kind + "(op=" + dump(n->Operand) + " when=" + dumpList(n->WhenList);
        if (n->ElseKeyword != nullptr) out += " else=" + dump(n->ElseResult);
        return out + ")";
    }
    if (auto* n = dynamic_cast<_TMdxWhenNode*>(node))
        return kind + "(" + dump(n->Condition) + " -> " + dump(n->Result) + ")";
    if (auto* n = dynamic_cast<_TMdxWithNode*>(node))
        return kind + "(" + dump(n->Expression) + ")<" + text(node) + ">";
    if (auto* n = dynamic_cast<_TMdxIdentifierNode*>(node))
        return kind + "/" + std::to_string(n->Segments->Count()) + "<" + text(node) + ">";
    if (auto* n = dynamic_cast<_TMdxScopeNode*>(node))
        return kind + "(" + dumpList(n->Subcube) + " " + dumpList(n->Statements) + ")";
    if (auto* n = dynamic_cast<_TMdxDrillthroughNode*>(node))
        return kind + "(" + dump(n->Select) + " return=" + dumpList(n->ReturnItems) + ")";
    if (auto* n = dynamic_cast<_TMdxCreateSubCubeNode*>(node)) return kind + "(" + dump(n->Select) + ")";
    if (auto* n = dynamic_cast<_TMdxCreateMemberNode*>(node)) return kind + "(" + dump(n->Member) + ")";
    if (auto* n = dynamic_cast<_TMdxCreateSessionCubeNode*>(node))
        return kind + dumpList(n->Items);
    if (auto* n = dynamic_cast<_TMdxDimensionNode*>(node))
        return kind + "(" + dump(n->Content) + ")<" + text(node) + ">";
    if (auto* n = dynamic_cast<_TMdxDimContentNode*>(node)) return kind + dumpList(n->Items);
    if (auto* n = dynamic_cast<_TMdxGroupNode*>(node)) return kind + dumpList(n->Items);
    if (dynamic_cast<_TMdxEmptyNode*>(node) != nullptr || dynamic_cast<_TMdxNull*>(node) != nullptr)
        return kind;
    return kind + "<" + text(node) + ">";
}

/// A script split and parsed by the facade of the MDX dialect.
struct Parsed {
    TQuorinParser facade{DbVMdx};
    std::vector<int> results;
    explicit Parsed(const std::string& sql) {
        facade.SqlText.SetText(FromUtf8(sql));
        EXPECT_EQ(facade.GetRawSqlStatements(), 0);
        for (int i = 0; i < facade.GetSqlStatements().Count(); ++i)
            results.push_back(facade.GetSqlStatements().GetStatement(i)->ParseStatement(nullptr, false));
    }
    TCustomSqlStatement* statement(int i = 0) { return facade.GetSqlStatements().GetStatement(i); }
};

struct TreeCase {
    const char* id;
    const char* sql;
    const char* tree;
};

class MdxTree : public ::testing::TestWithParam<TreeCase> {};

TEST_P(MdxTree, ParsesInto) {
    const TreeCase& c = GetParam();
    Parsed p(c.sql);
    ASSERT_EQ(p.results.size(), 1u) << c.id;
    EXPECT_EQ(p.results[0], 0) << c.id << ": " << ToUtf8(p.statement()->GetErrorMessages());
    EXPECT_EQ(p.statement()->GetErrorCount(), 0) << c.id;
    EXPECT_EQ(dump(p.statement()->Root), c.tree) << c.id;
}

const TreeCase kQueries[] = {
    {"select-1.one-axis", "SELECT {[Measures].[Sales]} ON COLUMNS FROM [Sales]",
     "Select(axes=[Axis({[Identifier/1<[Measures] . [Sales]>]})<{ [Measures] . [Sales] } ON "
     "COLUMNS>])<SELECT { [Measures] . [Sales] } ON COLUMNS FROM [Sales]>"},
    {"select-1.no-axes", "SELECT FROM [Sales]", "Select(axes=nil)<SELECT FROM [Sales]>"},
    {"select-2.axis-forms", "SELECT NON EMPTY a ON ROWS, b DIMENSION PROPERTIES p ON AXIS(2) FROM c",
     "Select(axes=[Axis(Identifier/0<a>)<NON EMPTY a ON ROWS>, Axis(Identifier/0<b>)<b DIMENSION "
     "PROPERTIES p ON AXIS ( 2>])<SELECT NON EMPTY a ON ROWS , b DIMENSION PROPERTIES p ON AXIS ( "
     "2 ) FROM c>"},
    {"select-3.children-retry", "SELECT [Date].Children ON 0 FROM c",
     "Select(axes=[Axis(Identifier/1<[Date] . Children>)<[Date] . Children ON 0>])<SELECT [Date] "
     ". Children ON 0 FROM c>"},
    {"select-4.with", "WITH MEMBER [Measures].[m] AS 1, FORMAT_STRING = '0' SET s AS {a:b} "
     "SELECT m ON 0 FROM c WHERE ([x], [y]) CELL PROPERTIES VALUE",
     "Select(with=[WithMember(IntegerConst<1>)<MEMBER [Measures] . [m] AS 1 , FORMAT_STRING = "
     "'0'>, WithSet({[BinOp<a : b>]})<SET s AS { a : b }>] axes=[Axis(Identifier/0<m>)<m ON 0>] "
     "where=([Identifier/0<[x]>, Identifier/0<[y]>]))<WITH MEMBER [Measures] . [m] AS 1 , "
     "FORMAT_STRING = '0' SET s AS { a : b } SELECT m ON 0 FROM c WHERE ( [x] , [y] ) CELL "
     "PROPERTIES VALUE>"},
    {"select-5.sub-cube", "SELECT a ON 0 FROM (SELECT b ON 0 FROM c)",
     "Select(axes=[Axis(Identifier/0<a>)<a ON 0>] sub=Select(axes=[Axis(Identifier/0<b>)<b ON "
     "0>])<( SELECT b ON 0 FROM c )>)<SELECT a ON 0 FROM ( SELECT b ON 0 FROM c )>"},
    {"select-6.key", "SELECT [Date].[Year].&[2020]&[1] ON 0 FROM c",
     "Select(axes=[Axis(Identifier/2<[Date] . [Year] . &[2020] &[1]>)<[Date] . [Year] . &[2020] "
     "&[1] ON 0>])<SELECT [Date] . [Year] . &[2020] &[1] ON 0 FROM c>"},
};
INSTANTIATE_TEST_SUITE_P(Queries, MdxTree, ::testing::ValuesIn(kQueries));

const TreeCase kExpressionStatements[] = {
    {"expr-1.crossjoin", "CrossJoin({a}, {b})",
     "Function.fn[{[Identifier/0<a>]}, {[Identifier/0<b>]}]<CrossJoin ( { a } , { b } )>"},
    {"expr-1.filter-topcount", "TopCount(Filter(s, m > 0), 10, m)",
     "Function.fn[Function.fn[Identifier/0<s>, BinOp<m > 0>]<Filter ( s , m > 0 )>, "
     "IntegerConst<10>, Identifier/0<m>]<TopCount ( Filter ( s , m > 0 ) , 10 , m )>"},
    {"expr-1.iif", "IIF(IsEmpty(m), NULL, m)",
     "Function.fn[Function.fn[Identifier/0<m>]<IsEmpty ( m )>, Identifier/0<NULL>, "
     "Identifier/0<m>]<IIF ( IsEmpty ( m ) , NULL , m )>"},
    {"expr-1.method", "[a].Lag(1)",
     "Function.method[IntegerConst<1>]<[a] . Lag ( 1 )>"},
    {"expr-1.property-of-call", "Ancestor(x, 1).Name",
     "Property<Ancestor ( x , 1 ) . Name>"},
    // A statement that begins with CASE is a CASE statement, which the grammar does not model.
    {"expr-2.case-searched", "x = CASE WHEN a THEN 1 WHEN b THEN 2 ELSE 3 END",
     "BinOp<x = CASE WHEN a THEN 1 WHEN b THEN 2 ELSE 3 END>"},
    {"expr-2.case-in-set", "{CASE WHEN a THEN 1 WHEN b THEN 2 ELSE 3 END}",
     "{[Case(op=nil when=[Null, When(Identifier/0<a> -> IntegerConst<1>), When(Identifier/0<b> -> "
     "IntegerConst<2>)] else=IntegerConst<3>)]}"},
    {"expr-2.case-simple", "(CASE x WHEN 1 THEN 'a' END)",
     "([Case(op=Identifier/0<x> when=[Null, When(IntegerConst<1> -> StringConst<'a'>)])])"},
    {"expr-2.case-empty", "(CASE END)", "([Case(op=nil when=[Null])])"},
    {"expr-3.cast", "CAST(m AS String)", "Function.castnil<CAST ( m AS String )>"},
    {"expr-4.is-null", "x IS NULL", "UnaryOp<x IS NULL>"},
    {"expr-4.is-empty", "x IS EMPTY", "UnaryOp<x IS EMPTY>"},
    {"expr-4.is", "x IS y", "BinOp<x IS y>"},
    {"expr-4.not-in", "NOT a AND b NOT IN c", "BinOp<NOT a AND b NOT IN c>"},
    {"expr-5.empty-elements", "f(a,,b)",
     "Function.fn[Identifier/0<a>, Empty, Identifier/0<b>]<f ( a , , b )>"},
    {"expr-5.empty-tuple-tail", "(a,)", "([Identifier/0<a>, Empty])"},
    {"expr-5.empty-set", "{}", "{nil}"},
    {"expr-6.keywords-as-names", "a.Value.Name", "Identifier/2<a . Value . Name>"},
    {"expr-7.assignment", "[Measures].[x] = 5", "BinOp<[Measures] . [x] = 5>"},
};
INSTANTIATE_TEST_SUITE_P(Expressions, MdxTree, ::testing::ValuesIn(kExpressionStatements));

const TreeCase kStatements[] = {
    {"stmt-1.create-member",
     "CREATE MEMBER CURRENTCUBE.[Measures].[Profit] AS [a] - [b], VISIBLE = 1;",
     "CreateMember(WithMember(BinOp<[a] - [b]>)<MEMBER CURRENTCUBE . [Measures] . [Profit] AS "
     "[a] - [b] , VISIBLE = 1>)"},
    {"stmt-2.drillthrough",
     "DRILLTHROUGH 100 SELECT ([a]) ON 0 FROM c RETURN [m].[x], Name([d].[y])",
     "Drillthrough(Select(axes=[Axis(([Identifier/0<[a]>]))<( [a] ) ON 0>])<SELECT ( [a] ) ON 0 "
     "FROM c> return=[Identifier/1<[m] . [x]>, Function.fn[Identifier/1<[d] . [y]>]<Name ( [d] "
     ". [y] )>])"},
    {"stmt-3.subcube", "CREATE SUBCUBE [c] AS SELECT {a} ON 0 FROM [c]",
     "CreateSubCube(Select(axes=[Axis({[Identifier/0<a>]})<{ a } ON 0>])<SELECT { a } ON 0 FROM "
     "[c]>)"},
    {"stmt-4.session-cube",
     "CREATE SESSION CUBE [s] FROM [c] (MEASURE [c].[m] HIDDEN, DIMENSION [c].[d] "
     "(LEVEL [all] GROUPING, LEVEL [l] , GROUP [g] (MEMBER [c].[d].[l].[x])))",
     "CreateSessionCube[Measure<MEASURE [c] . [m] HIDDEN>, Dimension(DimContent[Level<LEVEL [all] "
     "GROUPING>, Level<LEVEL [l]>, Group[Member<MEMBER [c] . [d] . [l] . [x]>]])<DIMENSION [c] . "
     "[d] ( LEVEL [all] GROUPING , LEVEL [l] , GROUP [g] ( MEMBER [c] . [d] . [l] . [x] ) )>]"},
    {"stmt-5.scope",
     "SCOPE([x]); [a] = 1; SCOPE([y], [z]); THIS = 2; END SCOPE; SELECT b ON 0 FROM c; "
     "END SCOPE;",
     "Scope([Identifier/0<[x]>] [BinOp<[a] = 1 ;>, Scope([Identifier/0<[y]>, Identifier/0<[z]>] "
     "[BinOp<THIS = 2 ;>]), Select(axes=[Axis(Identifier/0<b>)<b ON 0>])<SELECT b ON 0 FROM c "
     ";>])"},
};
INSTANTIATE_TEST_SUITE_P(Statements, MdxTree, ::testing::ValuesIn(kStatements));

// Forms the grammar rejects get one error entry with their position and no tree.
TEST(MdxParser, RejectedFormsGetOneErrorEntry) {
    struct Case {
        const char* id;
        const char* sql;
        const char* message;  // GetErrorMessages
    };
    const Case cases[] = {
        {"err-1.range-statement", "a:b", ":(1,2) expected token:; "},
        // END is taken as a name by the retry; the SCOPE after it then ends the parse.
        {"err-2.scope-without-items", "SCOPE(x); END SCOPE;", "SCOPE(1,15) expected token:; "},
        {"err-3.open-set", "SELECT {a ON 0 FROM c", "ON(1,11) expected token:Unknown"},
        // An error at the end of the input names the place of the last word.
        {"err-4.end-of-input", "SELECT a ON", "end of input(1,10) expected token:Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Parsed p(c.sql);
        ASSERT_EQ(p.results.size(), 1u);
        EXPECT_NE(p.results[0], 0);
        EXPECT_EQ(ToUtf8(p.statement()->GetErrorMessages()), c.message);
        EXPECT_EQ(p.statement()->Root, nullptr);
    }
}

// The statements that the grammar does not model stay unparsed without an error entry, so the
// fallback formatter writes them; CALL parses in the grammar all the same.
TEST(MdxParser, UnmodelledStatementsStayUnparsedWithoutError) {
    const char* const scripts[] = {"UPDATE CUBE [c] SET ([a]) = 5", "CREATE SET s AS {a}",
                                   "CALL x.y(1)", "CALCULATE", "FREEZE([a])",
                                   "DROP MEMBER [m]", "CLEAR CALCULATIONS"};
    for (const char* sql : scripts) {
        SCOPED_TRACE(sql);
        Parsed p(sql);
        ASSERT_EQ(p.results.size(), 1u);
        EXPECT_TRUE(p.statement()->isnotParsedOrParseError());
        EXPECT_EQ(p.statement()->GetErrorCount(), 0);
    }
}

/// A parse of `sql` by the grammar alone, with the facade's token-error handler; the messages
/// are collected.
struct GrammarParse {
    TQuorinParser facade{DbVMdx};
    TKxParserMdx parser;
    std::vector<std::string> messages;
    int result = -1;
    explicit GrammarParse(const char* sql) {
        facade.SqlText.SetText(FromUtf8(sql));
        EXPECT_EQ(facade.SQLTextToTokenList(), 0);
        parser.vendor = DbVMdx;
        parser.sourceTokens = facade.GetSourceTokenList();
        parser.SetOnParserTokenError(facade.OnParserTokenError);
        parser.OnParseErrorMessage = [this](TSyntaxParseError, const WideString& message,
                                            const WideString& text, int, int) {
            messages.push_back(ToUtf8(text) + ":" + ToUtf8(message));
            return aopContinue;
        };
        result = parser.yyparse();
    }
};

// CALL parses in the grammar, though its statement class leaves it to the fallback formatter;
// UPDATE CUBE does not: UPDATE is taken as a name by the retry, and the parse ends at CUBE.
TEST(MdxParser, GrammarOnItsOwn) {
    for (const char* sql : {"CALL x.y(1)", "CALL p ON [a]:[b];"}) {
        SCOPED_TRACE(sql);
        GrammarParse p(sql);
        EXPECT_EQ(p.result, 0);
        EXPECT_TRUE(p.messages.empty());
        EXPECT_EQ(dump(p.parser.rootNode).rfind("Call<CALL ", 0), 0u) << dump(p.parser.rootNode);
    }
    GrammarParse update("UPDATE CUBE [c] SET ([a]) = 5");
    EXPECT_EQ(update.result, 1);
    EXPECT_EQ(update.messages, std::vector<std::string>{"CUBE:; "});
}

// The statement classes bind their trees: nested queries and the statements of a SCOPE become
// statements of their own.
TEST(MdxStatements, BindNestedStatements) {
    Parsed select("SELECT a ON 0 FROM (SELECT b ON 0 FROM (SELECT c ON 0 FROM d))");
    auto* outer = dynamic_cast<TMdxSelect*>(select.statement());
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(outer->SubSelectStatement, nullptr);
    ASSERT_NE(outer->SubSelectStatement->SubSelectStatement, nullptr);
    EXPECT_EQ(outer->SubSelectStatement->SubSelectStatement->SubSelectStatement, nullptr);
    EXPECT_EQ(ToUtf8(outer->SubSelectStatement->GetStartToken()->AsText), "(");

    Parsed scope("SCOPE([x]); [a] = 1; SELECT b ON 0 FROM c; SCOPE([y]); THIS = 1; END SCOPE; END SCOPE;");
    auto* s = dynamic_cast<TMdxScope*>(scope.statement());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Statements->Count(), 3);
    EXPECT_STREQ(s->Statements->GetStatement(0)->ClassName(), "TMdxExpression");
    EXPECT_STREQ(s->Statements->GetStatement(1)->ClassName(), "TMdxSelect");
    EXPECT_STREQ(s->Statements->GetStatement(2)->ClassName(), "TMdxScope");
    EXPECT_EQ(ToUtf8(s->Statements->GetStatement(0)->GetEndToken()->AsText), ";");

    Parsed drill("DRILLTHROUGH SELECT a ON 0 FROM c RETURN x");
    auto* d = dynamic_cast<TMdxDrillthrough*>(drill.statement());
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->SelectStatement, nullptr);
    EXPECT_EQ(d->SelectStatement->SelectNode, d->DrillthroughNode->Select);

    Parsed sub("CREATE SUBCUBE [c] AS SELECT a ON 0 FROM c");
    auto* c = dynamic_cast<TMdxCreateSubCube*>(sub.statement());
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->SelectStatement, nullptr);

    // CREATE SESSION MEMBER starts a CREATE MEMBER statement, which parses.
    Parsed member("CREATE SESSION MEMBER m AS 1");
    EXPECT_STREQ(member.statement()->ClassName(), "TMdxCreateMember");
    EXPECT_FALSE(member.statement()->isnotParsedOrParseError());
}

}  // namespace
