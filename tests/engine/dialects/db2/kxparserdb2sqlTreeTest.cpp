// The trees the DB2 grammar builds: operator grouping and rejections, predicates, names and
// aliases, constants and special registers, calls with their windows, data types, and the query
// nodes (parentheses, set operations, VALUES, the trailing clauses, GROUP BY, FROM).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/sourcetokenlist.h"
#include "dialects/db2/kxlexdb2.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_datachange.h"
#include "nodes/u_parsenodes_ddlclause.h"
#include "nodes/u_parsenodes_groupby.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesample.h"
#include "platform/encoding.h"
#include "platform/streams.h"

using namespace zant;

namespace {

/// One parse of `sql` with the DB2 lexer and grammar; the facade's re-coding of WITH before an
/// isolation level is done here as the facade does it.
struct Db2Tree {
    // Declared before the parser, so it is destroyed after it. The parser is only given the
    // address of this list, and the token pointers taken from the tree are read while this object
    // still exists.
    TSourceTokenList tokens{true};
    TKxParserdb2Sql parser;
    // Raised once for each message the parser reports. It is kept apart from the result code so
    // that ok() can also refuse a parse that returned 0 after a message.
    int errors = 0;
    // Starts at -1, the same value a caught exception leaves, so only a yyparse call that returned
    // 0 can look like success.
    int result = -1;

    // Lexing, token fix-up and parsing all run here, so a finished object already holds its
    // outcome and a test can write Db2Tree(...).ok() on a temporary. The message handler captures
    // this, so the object has to stay where it was built while the parser can still call it.
    explicit Db2Tree(const std::u16string& sql) {
        TKxLexerdb2 lexer;
        TKxMemoryStream stream;
        // The byte order mark is put in front of the text and encoded with it. Position 0 is then
        // set again so that the lexer starts reading at the mark and not behind the bytes just
        // written.
        stream.WriteBytes(EncodeUtf16(u"\xFEFF" + sql, true));
        stream.SetPosition(0);
        lexer.setYyinput(&stream);
        lexer.yyclear();
        TSourceToken* lastSolid = nullptr;
        for (;;) {
            auto token = std::make_unique<TSourceToken>();
            TSourceToken* raw = token.get();
            // A return of 0 ends the input. The token made for that last call never reaches the
            // list and is freed by its unique_ptr when the loop is left.
            if (lexer.yylexwrap(raw) == 0) break;
            const int code = token->TokenCode;
            // The re-coding looks backwards, because the role of a 311 token is known only when
            // the next word arrives. In "WITH UR" the UR token has a code from 292 to 295, so the
            // WITH before it changes from 311 to 291. In "WITH c (x, y) AS" the next word is a
            // plain name and the code stays 311. This must happen before yyparse, which reads the
            // codes from the list.
            if (code >= 292 && code <= 295 && lastSolid != nullptr && lastSolid->TokenCode == 311)
                lastSolid->TokenCode = 291;
            // Tokens with codes 257 to 260 are passed over, so one of them standing between WITH
            // and the isolation word does not hide the WITH from the test above.
            if (code != 257 && code != 258 && code != 259 && code != 260) lastSolid = token.get();
            // The unique_ptr gives up the token only after Add has taken the pointer, so an
            // exception in Add would not leak it. The index Add returns becomes the token's own
            // position. The release does not free anything, which is why lastSolid can still point
            // at a token from an earlier round.
            token->Container = &tokens;
            token->PosInList = tokens.Add(token.get());
            token.release();
        }
        // The stream is declared after the lexer and is therefore destroyed first. Taking it out
        // here keeps the lexer from holding a pointer to a dead stream.
        lexer.setYyinput(nullptr);
        parser.vendor = DbVDB2;
        parser.sourceTokens = &tokens;
        // The text and position of a message are dropped, since these tests only ask whether a
        // statement was taken. The parser is told to continue, so one parse may count more than
        // one error.
        parser.OnParseErrorMessage = [this](TSyntaxParseError, const WideString&, const WideString&,
                                            int, int) {
            ++errors;
            return aopContinue;
        };
        // An exception leaving the constructor would leave no object to question and would end the
        // whole test. Caught here, it is one more refused statement for ok(), and the other rows
        // of a table still run.
        try {
            result = parser.yyparse();
        } catch (const std::exception&) {
            result = -1;  // the statement turns this into an error entry
        }
    }
    // All three parts are needed before a tree is read: a zero result, no reported message and a
    // root node. The tests follow query() and the node pointers without further checks once this
    // is true.
    bool ok() const { return result == 0 && errors == 0 && parser.rootNode != nullptr; }
    // Gives null when the root is some other statement, as with TRUNCATE TABLE, whose test reads
    // parser.rootNode itself.
    TKx_SelectStmt* query() const { return dynamic_cast<TKx_SelectStmt*>(parser.rootNode); }
};

// A missing token becomes "-", so the tables can expect an absent token with the same string
// comparison as a present one.
std::string text(TSourceToken* t) { return t != nullptr ? ToUtf8(t->AsText) : "-"; }

// Joins the node's own raw tokens with single blanks, whatever spacing the source had. Unlike
// text(), a null node gives an empty string here, not "-".
std::string rawText(TKx_Node* n) {
    std::string out;
    if (n == nullptr) return out;
    for (int i = 0; i < n->GetRawTokens()->Count(); ++i)
        out += (i > 0 ? " " : "") + text(n->GetRawTokens()->GetItem(i));
    return out;
}

/// A compact picture of an expression tree: Kind(op)[left, right]; names, constants and calls
/// by their text; a query as "query".
std::string shape(TKx_Node* n) {
    // An absent operand is shown as "-", which makes its side visible: a prefix operator has it on
    // the left, as in NOT(NOT)[-, x], and a postfix test on the right, as in IsNull[b, -].
    if (n == nullptr) return "-";
    // Nested queries are cut down to one word, so an expected shape does not depend on what the
    // subquery selects. Their contents are checked in the query tests.
    if (n->NodeTag == T_SelectStmt || n->NodeTag == T_TranslatedSelectStmt) return "query";
    if (n->NodeTag == T_List) {
        auto* list = static_cast<TKx_List*>(n);
        std::string out = "{";
        for (int i = 0; i < list->Count(); ++i)
            out += (i > 0 ? ", " : "") + shape(asNode(list->GetItems(i)));
        return out + "}";
    }
    // A node that is neither a query, a list nor an expression has no operands to walk here, so
    // its rebuilt text stands for it.
    auto* e = dynamic_cast<TKxCustomExpression*>(n);
    if (e == nullptr) return ToUtf8(n->GetAsText());
    // Leaves are printed from the node held in lexpr. The rebuilt text has its own spacing:
    // RIGHT(b, 2) in the source is expected as RIGHT(b,2).
    switch (e->ExprType) {
        case Expr_Attr:
        case Expr_Const:
        case Expr_FuncCall:
            return ToUtf8(e->lexpr != nullptr ? e->lexpr->GetAsText() : WideString());
        // Parentheses are kept as a level of their own, so (1, 2, 3) reads (Comma(,)[1,
        // Comma(,)[2, 3]]) and an empty pair reads (-).
        case Expr_Parenthesis:
            return "(" + shape(e->lexpr) + ")";
        case Expr_Case:
            return "CASE";
        case Expr_isoftype_list:
            return ToUtf8(e->GetAsText());
        default:
            break;
    }
    // The label is the enumerator without its "Expr_" prefix, then the operator token as spelled
    // in the source, then the quantifier. So a > ALL (SELECT b FROM u) becomes
    // Comparison(>)<ALL>[a, subquery[query, -]]. A node without an operator token, such as IsNull,
    // shows no round brackets after its name.
    std::string name = EnumName(e->ExprType);
    if (name.rfind("Expr_", 0) == 0) name = name.substr(5);
    if (e->OperatorToken != nullptr) name += "(" + text(e->OperatorToken) + ")";
    if (e->QuantifierToken() != nullptr) name += "<" + text(e->QuantifierToken()) + ">";
    return name + "[" + shape(e->lexpr) + ", " + shape(e->rexpr) + "]";
}

/// The WHERE condition of SELECT 1 FROM t WHERE `condition`, as a shape; "rejected" when the
/// grammar refuses it.
std::string whereShape(const std::u16string& condition) {
    // The condition is pasted behind a fixed query, so a refusal comes from the condition or from
    // how it ends the statement. The parse must be checked before WhereCondition is read, because
    // query() may be null after a failure.
    Db2Tree t(u"SELECT 1 FROM t WHERE " + condition);
    if (!t.ok()) return "rejected";
    return shape(t.query()->WhereCondition);
}

/// The expression of the first select item of SELECT `item` FROM t.
TKxCustomExpression* firstItem(const Db2Tree& t) {
    // Call this only after ok() has held, since query() is used unchecked. A first item that is
    // not a TKx_ResTarget gives null, which the caller tests.
    auto* target = dynamic_cast<TKx_ResTarget*>(asNode(t.query()->SelectList->GetItems(0)));
    return target != nullptr ? target->Expression : nullptr;
}

// In an expected shape the operator that binds loosest stands outermost. For a + b * c - d = 0 the
// root is the =, its left side is the minus, below that the plus, and b * c is innermost, so a
// changed precedence moves a bracket in the string and fails the row.
TEST(KxParserDb2Tree, OperatorGroupingAndRejections) {
    struct Case {
        const char* id;
        const char16_t* condition;
        // Either the full picture from shape() or the word "rejected" that whereShape() returns,
        // so accepted and refused conditions share one comparison.
        const char* shape;
    };
    // Some groupings are easy to break. The = sign groups to the right (a = b = c), while a chain
    // of < or LIKE is refused. The word CONCAT binds looser than OR and so becomes the root of x =
    // 1 OR y = 2 CONCAT z, but || binds tighter than =. LIKE takes b alone in a = b LIKE c,
    // whereas NOT LIKE takes the whole a = b. The upper bound of BETWEEN takes in b + 1 but leaves
    // < c outside.
    const Case cases[] = {
        {"expr-1.arith", u"a + b * c - d = 0",
         "Comparison(=)[Arithmetic(-)[Arithmetic(+)[a, Arithmetic(*)[b, c]], d], 0]"},
        {"expr-1.and-or", u"a = 1 AND b = 2 OR c = 3",
         "OR(OR)[AND(AND)[Comparison(=)[a, 1], Comparison(=)[b, 2]], Comparison(=)[c, 3]]"},
        {"expr-1.eq-right", u"a = b = c", "Comparison(=)[a, Comparison(=)[b, c]]"},
        {"expr-1.eq-lt", u"a = b < c", "Comparison(=)[a, Comparison(<)[b, c]]"},
        {"expr-1.lt-lt", u"a < b < c", "rejected"},
        {"expr-1.like-like", u"a LIKE b LIKE c", "rejected"},
        {"expr-1.not", u"NOT a = b AND c = d",
         "AND(AND)[NOT(NOT)[-, Comparison(=)[a, b]], Comparison(=)[c, d]]"},
        {"expr-1.not-like", u"a = b NOT LIKE c", "NotLike(NOT)[Comparison(=)[a, b], c]"},
        {"expr-1.eq-like", u"a = b LIKE c", "Comparison(=)[a, Like(LIKE)[b, c]]"},
        {"expr-1.concat", u"x = 1 OR y = 2 CONCAT z",
         "Other(CONCAT)[OR(OR)[Comparison(=)[x, 1], Comparison(=)[y, 2]], z]"},
        {"expr-1.selectivity", u"p = 1 AND q = 2 SELECTIVITY 0.5",
         "Other(SELECTIVITY)[AND(AND)[Comparison(=)[p, 1], Comparison(=)[q, 2]], 0.5]"},
        {"expr-1.unary", u"- a * b > 0", "Comparison(>)[Arithmetic(*)[Unary(-)[-, a], b], 0]"},
        {"expr-1.is-null", u"a = b IS NULL", "Comparison(=)[a, IsNull[b, -]]"},
        {"expr-1.plus-is-null", u"a + b IS NULL", "IsNull[Arithmetic(+)[a, b], -]"},
        {"expr-1.in-select-expr", u"x IN a + b", "In(IN)[x, Arithmetic(+)[a, b]]"},
        {"expr-1.in-eq", u"x IN a = b", "Comparison(=)[In(IN)[x, a], b]"},
        {"expr-1.between-and", u"x BETWEEN 1 AND 10 AND y = 2",
         "AND(AND)[Between(BETWEEN)[x, BetweenTo(AND)[1, 10]], Comparison(=)[y, 2]]"},
        {"expr-1.between-plus", u"x BETWEEN a AND b + 1",
         "Between(BETWEEN)[x, BetweenTo(AND)[a, Arithmetic(+)[b, 1]]]"},
        {"expr-1.between-lt", u"x BETWEEN a AND b < c",
         "Comparison(<)[Between(BETWEEN)[x, BetweenTo(AND)[a, b]], c]"},
        {"expr-1.ge-is-null", u"a >= b IS NULL", "Comparison(>=)[a, IsNull[b, -]]"},
        {"expr-1.prefix-percent", u"% a ^ b = 1", "Comparison(=)[Unary(%)[-, Arithmetic(^)[a, b]], 1]"},
        {"expr-1.at-time-zone", u"a + b AT TIME ZONE c > d",
         "Comparison(>)[Arithmetic(+)[a, AtTimeZone(AT)[b, c]], d]"},
        {"expr-1.concat-op", u"a || b CONCAT c = d",
         "Other(CONCAT)[OP(||)[a, b], Comparison(=)[c, d]]"},
        // A word that is also a function name or a name starts the right operand after an
        // operator, a postfix % or ^, and in a BETWEEN bound.
        {"expr-1.op-right-call", u"a || RIGHT(b, 2) = c",
         "Comparison(=)[OP(||)[a, RIGHT(b,2)], c]"},
        {"expr-1.percent-left-call", u"a % LEFT(b, 1) = 0",
         "Comparison(=)[Arithmetic(%)[a, LEFT(b,1)], 0]"},
        {"expr-1.caret-full", u"a ^ FULL = 1", "Comparison(=)[Arithmetic(^)[a, FULL], 1]"},
        {"expr-1.op-char-date", u"a || CHAR(b) || DATE(c) = d",
         "Comparison(=)[OP(||)[OP(||)[a, CHAR(b)], DATE(c)], d]"},
        {"expr-1.between-right", u"x BETWEEN a || RIGHT(b, 1) AND c",
         "Between(BETWEEN)[x, BetweenTo(AND)[OP(||)[a, RIGHT(b,1)], c]]"},
        // Predicates.
        {"pred-1.not-like-escape", u"x NOT LIKE 'a!%' ESCAPE '!'",
         "NotLike(NOT)[x, Escape(ESCAPE)['a!%', '!']]"},
        {"pred-1.is-not-null", u"x IS NOT NULL", "IsNotNull[x, -]"},
        {"pred-1.in-list", u"x IN (1, 2, 3)", "In(IN)[x, (Comma(,)[1, Comma(,)[2, 3]])]"},
        {"pred-1.row-in", u"(a, b) IN (SELECT c, d FROM u)",
         "In(IN)[(Comma(,)[a, b]), subquery[query, -]]"},
        {"pred-1.all", u"a > ALL (SELECT b FROM u)", "Comparison(>)<ALL>[a, subquery[query, -]]"},
        {"pred-1.some-list", u"a = SOME (1, 2)", "Comparison(=)<SOME>[a, (Comma(,)[1, 2])]"},
        {"pred-1.exists", u"EXISTS (SELECT 1 FROM u)", "Exists(EXISTS)[-, query]"},
        {"pred-1.outer-join", u"col(+) = 1", "Comparison(=)[OuterJoin((+))[col, -], 1]"},
        {"pred-1.is-of", u"e IS OF (INTEGER, ONLY t)", "isoftype[e, ( INTEGER, ONLY t )]"},
        {"pred-1.keyword-column", u"year = 2000 AND type = 'a'",
         "AND(AND)[Comparison(=)[year, 2000], Comparison(=)[type, 'a']]"},
        // Labelled durations, methods, special registers, sequence values and host variables.
        {"oper-1.duration", u"CURRENT DATE + 1 DAY > d",
         "Comparison(>)[Arithmetic(+)[CURRENT DATE, LabelDuration[1, DAY]], d]"},
        {"oper-1.method", u"f(x).name = 1", "Comparison(=)[Other(.)[f(x), name], 1]"},
        {"oper-1.double-dot", u"f(x)..g(y) = 1", "Comparison(=)[Other(..)[f(x), g(y)], 1]"},
        {"oper-1.double-dot-name", u"f(x)..name = 1", "rejected"},
        {"oper-1.qualified-double-dot", u"e..name = 1", "Comparison(=)[e..name, 1]"},
        {"oper-1.sequence", u"NEXT VALUE FOR s1 = 1", "Comparison(=)[NEXT VALUE FOR s1, 1]"},
        {"oper-1.indicator", u":hv INDICATOR :ind = 1", "Comparison(=)[:hv INDICATOR :ind, 1]"},
        {"oper-1.date-literal", u"d = DATE '2001-01-01'", "Comparison(=)[d, DATE '2001-01-01']"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // EXPECT and not ASSERT, so one wrong grouping does not hide the rows after it; the trace
        // above names the row by its id.
        EXPECT_EQ(whereShape(c.condition), c.shape);
    }
}

// Each item must come out as an Expr_Const expression whose lexpr is a TKx_Const. The kind, the
// value token and the raw tokens are checked apart, because a constant of several words keeps only
// one of them as its value: CURRENT TIMESTAMP has the value CURRENT and both words as raw tokens.
TEST(KxParserDb2Tree, ConstantsAndRegisters) {
    struct Case {
        const char* id;
        const char16_t* item;
        TNodeTag kind;
        const char* value;  // the value token, "-" for none
        // The tokens the constant node itself holds, joined by single blanks as rawText() does.
        const char* raw;
    };
    const Case cases[] = {
        {"const-1.register", u"CURRENT TIMESTAMP", T_Db2SpecialRegister, "CURRENT",
         "CURRENT TIMESTAMP"},
        {"const-1.register-one-word", u"SESSION_USER", T_Db2SpecialRegister, "SESSION_USER",
         "SESSION_USER"},
        {"const-1.register-client", u"CLIENT ACCTNG", T_Db2SpecialRegister, "CLIENT",
         "CLIENT ACCTNG"},
        {"const-1.indicator", u":hv INDICATOR :ind", T_BindV, "-", ":hv INDICATOR :ind"},
        {"const-1.two-hosts", u":a :b", T_BindV, "-", ":a :b"},
        {"const-1.next-value", u"NEXT VALUE FOR s1", T_Db2SequenceValue, "-", "NEXT VALUE FOR"},
        {"const-1.date", u"DATE '2001-01-01'", T_OracleDate, "'2001-01-01'", "DATE '2001-01-01'"},
        {"const-1.null", u"NULL", T_Null, "NULL", "NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The first piece is made a std::u16string because two bare character pointers cannot be
        // added; the remaining pieces then append to it.
        Db2Tree t(std::u16string(u"SELECT ") + c.item + u" FROM t");
        ASSERT_TRUE(t.ok());
        TKxCustomExpression* e = firstItem(t);
        ASSERT_NE(e, nullptr);
        // Checked before lexpr is read as a constant, since a word the grammar takes as a name
        // gives Expr_Attr with another node type below it.
        ASSERT_EQ(e->ExprType, Expr_Const);
        auto* k = dynamic_cast<TKx_Const*>(e->lexpr);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->ConstKind, c.kind);
        EXPECT_EQ(text(k->_stConst), c.value);
        EXPECT_EQ(rawText(k), c.raw);
    }
    // The sequence's name is the constant's, not one of its raw tokens.
    Db2Tree seq(u"SELECT NEXT VALUE FOR s1 FROM t");
    ASSERT_TRUE(seq.ok());
    // The plain cast relies on the loop above: a failed ASSERT there leaves the test, so the row
    // with this same item has already shown that lexpr is a TKx_Const.
    auto* k = static_cast<TKx_Const*>(firstItem(seq)->lexpr);
    ASSERT_NE(k->SequenceName(), nullptr);
    EXPECT_EQ(ToUtf8(k->SequenceName()->GetAsText()), "s1");
    // CURRENT_DATE is no register: the lexer hands it over as a name.
    Db2Tree name(u"SELECT CURRENT_DATE FROM t");
    ASSERT_TRUE(name.ok());
    EXPECT_EQ(firstItem(name)->ExprType, Expr_Attr);
}

// One select list carries eight forms, and the checks below address them by position, so an item
// added in the middle shifts every later index.
TEST(KxParserDb2Tree, NamesAndAliases) {
    Db2Tree t(u"SELECT s.t.c, s..m, p->q, a AS x, b c, d AS 'label', e = f, * FROM t");
    ASSERT_TRUE(t.ok());
    TKx_List* items = t.query()->SelectList;
    // Stops the test before an index past the end could be used.
    ASSERT_EQ(items->Count(), 8);
    auto item = [&](int i) { return static_cast<TKx_ResTarget*>(asNode(items->GetItems(i))); };
    auto* qualified = static_cast<TKx_Attr*>(item(0)->Expression->lexpr);
    // The first name and its separator have fields of their own, and NameParts holds only what
    // follows. For s.t.c that is s and ".", then the two parts t and c, where c carries the "." in
    // front of it.
    EXPECT_EQ(text(qualified->FirstNameToken), "s");
    EXPECT_EQ(text(qualified->FirstSeparator), ".");
    ASSERT_EQ(qualified->NameParts->Count(), 2);
    EXPECT_EQ(text(static_cast<TSourceToken*>(qualified->NameParts->GetItems(1))->GetSeparatorToken()),
              ".");
    EXPECT_EQ(text(static_cast<TKx_Attr*>(item(1)->Expression->lexpr)->FirstSeparator), "..");
    EXPECT_EQ(text(static_cast<TKx_Attr*>(item(2)->Expression->lexpr)->FirstSeparator), "->");
    // AS x: one alias part with AS; b c: without AS; d AS 'label': a string alias.
    ASSERT_NE(item(3)->AliasClause, nullptr);
    EXPECT_TRUE(item(3)->AliasClause->WithAs);
    EXPECT_EQ(item(3)->AliasClause->AliasNameParts->Count(), 1);
    EXPECT_FALSE(item(4)->AliasClause->WithAs);
    EXPECT_EQ(text(item(5)->AliasClause->AliasNameToken), "'label'");
    // e = f in a select list is an assignment, not a comparison.
    EXPECT_EQ(item(6)->Expression->ExprType, Expr_Assign);
    EXPECT_FALSE(item(7)->HasAlias);
    EXPECT_EQ(shape(item(7)->Expression), "*");

    // t.* is a name that ends in "*".
    Db2Tree star(u"SELECT x.*, s.t.* FROM t x");
    ASSERT_TRUE(star.ok());
    auto* xStar = static_cast<TKx_ResTarget*>(asNode(star.query()->SelectList->GetItems(0)));
    auto* xName = static_cast<TKx_Attr*>(xStar->Expression->lexpr);
    EXPECT_EQ(text(xName->FirstNameToken), "x");
    // The star counts as a name part: x.* has x as its first name and "*" as its only entry in
    // NameParts.
    ASSERT_EQ(xName->NameParts->Count(), 1);
    EXPECT_EQ(text(static_cast<TSourceToken*>(xName->NameParts->GetItems(0))), "*");

    // END is a word usable only as an alias; LEFT needs AS as a correlation name.
    EXPECT_TRUE(Db2Tree(u"SELECT a.b AS end FROM t").ok());
    EXPECT_FALSE(Db2Tree(u"SELECT end FROM t").ok());
    EXPECT_TRUE(Db2Tree(u"SELECT 1 FROM t AS left").ok());
    EXPECT_FALSE(Db2Tree(u"SELECT 1 FROM t left").ok());
}

// The calls are again found by their place in the select list, from 0 for COUNT(*) to 11 for
// LEFT(s, 2).
TEST(KxParserDb2Tree, CallsAndWindows) {
    Db2Tree t(
        u"SELECT COUNT(*), COUNT(DISTINCT a, b), f(), "
        u"ROW_NUMBER() OVER (ORDER BY a), "
        u"SUM(x) OVER (PARTITION BY a, b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT "
        u"ROW), "
        u"AVG(y) OVER (RANGE UNBOUNDED FOLLOWING), "
        u"TRIM(LEADING '0' FROM x), TRIM(x), EXTRACT(YEAR FROM d), EXTRACT(), "
        u"CAST(a AS DECIMAL(5, 2)), LEFT(s, 2) FROM t");
    ASSERT_TRUE(t.ok());
    TKx_List* items = t.query()->SelectList;
    // The casts are unchecked, so this may be used only for items that are calls.
    auto call = [&](int i) {
        auto* target = static_cast<TKx_ResTarget*>(asNode(items->GetItems(i)));
        return static_cast<TKx_FuncCall*>(target->Expression->lexpr);
    };
    // A star is a flag and not an argument, so COUNT(*) has a null Args just like f(). Code that
    // tells the two apart has to look at HasStar.
    EXPECT_TRUE(call(0)->HasStar);
    EXPECT_EQ(call(0)->Args, nullptr);
    EXPECT_TRUE(call(1)->HasDistinct);
    // DISTINCT is a flag too and leaves the argument count at 2, for a and b.
    EXPECT_EQ(call(1)->Args->Count(), 2);
    EXPECT_EQ(call(2)->Args, nullptr);
    EXPECT_EQ(call(2)->AnalyticFunction, nullptr);
    TKx_AnalyticFunction* rowNumber = call(3)->AnalyticFunction;
    // OVER is what creates this node; f() without it is expected to have null here. Inside it an
    // unwritten PARTITION BY is a null list, not an empty one.
    ASSERT_NE(rowNumber, nullptr);
    EXPECT_EQ(rowNumber->PartitionList, nullptr);
    ASSERT_NE(rowNumber->OrderByNode, nullptr);
    TKx_AnalyticFunction* sum = call(4)->AnalyticFunction;
    EXPECT_EQ(sum->PartitionList->Count(), 2);
    ASSERT_NE(sum->WindowNode, nullptr);
    // The frame is split in two: Token1 is the unit word ROWS and Node1 holds the tokens of the
    // extent. Node1 is filled both for the BETWEEN form and for a single bound such as UNBOUNDED
    // FOLLOWING.
    EXPECT_EQ(text(sum->WindowNode->Token1), "ROWS");
    EXPECT_EQ(rawText(static_cast<TKx_Node*>(sum->WindowNode->Node1)),
              "BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW");
    EXPECT_EQ(rawText(static_cast<TKx_Node*>(call(5)->AnalyticFunction->WindowNode->Node1)),
              "UNBOUNDED FOLLOWING");
    EXPECT_EQ(call(6)->FuncType, fntTrim);
    // LEADING is lifted out of the argument, while '0' FROM x stays a single argument, a binary
    // node with FROM as its operator. EXTRACT(YEAR FROM d) is built the same way, and TRIM(x)
    // leaves the qualifier null.
    EXPECT_EQ(text(call(6)->QualifierToken), "LEADING");
    EXPECT_EQ(shape(asNode(call(6)->Args->GetItems(0))), "Other(FROM)['0', x]");
    EXPECT_EQ(call(7)->QualifierToken, nullptr);
    EXPECT_EQ(shape(asNode(call(8)->Args->GetItems(0))), "Other(FROM)[YEAR, d]");
    EXPECT_EQ(call(9)->Args, nullptr);
    TKx_FuncCall* cast = call(10);
    EXPECT_EQ(cast->FuncType, fntCast);
    // A cast is read through MainExpr and MainType, the operand and the target type.
    EXPECT_EQ(shape(cast->MainExpr), "a");
    EXPECT_EQ(ToUtf8(cast->MainType->GetAsText()), "DECIMAL(5,2)");
    EXPECT_EQ(ToUtf8(call(11)->GetFunctionName()), "LEFT");

    // A frame cannot start at UNBOUNDED FOLLOWING.
    EXPECT_FALSE(
        Db2Tree(u"SELECT SUM(x) OVER (ROWS BETWEEN UNBOUNDED FOLLOWING AND CURRENT ROW) FROM t")
            .ok());
}

// Every type is parsed as the target of a CAST, and its numbers are compared as tokens, so "10" is
// the source text and "-" means that none was written.
TEST(KxParserDb2Tree, DataTypes) {
    struct Case {
        const char* id;
        const char16_t* type;
        TKxFieldDataType kind;
        const char* length;
        const char* scale;
        const char* extra;  // VARYING, the LOB unit or FOR of FOR BIT DATA
    };
    // The kind follows the word and not its meaning: DEC and DECIMAL share lfddecimal, but NUM
    // gives lfdNumeric. A lone number goes to the precision token whatever the type, so
    // TIMESTAMP(6) and VARCHAR(20) both fill the length column. An unknown word such as money
    // becomes lfdGeneric.
    const Case cases[] = {
        {"type-1.decimal", u"DECIMAL(10, 2)", lfddecimal, "10", "2", "-"},
        {"type-1.decimal-length", u"DECIMAL(10)", lfddecimal, "10", "-", "-"},
        {"type-1.decimal-bare", u"DECIMAL", lfddecimal, "-", "-", "-"},
        {"type-1.dec", u"DEC(5)", lfddecimal, "5", "-", "-"},
        {"type-1.num", u"NUM(5, 1)", lfdNumeric, "5", "1", "-"},
        {"type-1.varchar-bit", u"VARCHAR(20) FOR BIT DATA", lfdVarchar, "20", "-", "FOR"},
        {"type-1.char-varying", u"CHARACTER VARYING(10)", lfdCharacter, "10", "-", "VARYING"},
        {"type-1.clob-unit", u"CLOB(2 M)", lfdClob, "2", "-", "M"},
        {"type-1.clob", u"CLOB(2)", lfdClob, "2", "-", "-"},
        {"type-1.timestamp", u"TIMESTAMP(6)", lfdTimeStamp, "6", "-", "-"},
        {"type-1.float", u"FLOAT(53)", lfdFloat, "53", "-", "-"},
        {"type-1.real", u"REAL(7, 2)", lfdReal, "7", "2", "-"},
        {"type-1.user", u"money", lfdGeneric, "-", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Db2Tree t(std::u16string(u"SELECT CAST(a AS ") + c.type + u") FROM t");
        ASSERT_TRUE(t.ok());
        auto* call = static_cast<TKx_FuncCall*>(firstItem(t)->lexpr);
        auto* type = static_cast<TKx_TypeName*>(call->MainType);
        EXPECT_EQ(type->DataType, c.kind);
        EXPECT_EQ(text(type->_stPrecision), c.length);
        EXPECT_EQ(text(type->_stScale), c.scale);
        // Three optional tokens share one column, and the first that is set wins. That works
        // because no row writes two of them; a type such as CHARACTER VARYING(10) FOR BIT DATA
        // would need a column more.
        TSourceToken* extra = type->_stMiddleWord ? type->_stMiddleWord
                              : type->_stTrailer  ? type->_stTrailer
                                                  : type->_stPrecisionSuffix;
        EXPECT_EQ(text(extra), c.extra);
    }
    // Each refusal has an accepted neighbour in the table: DECIMAL may stand bare but VARCHAR
    // needs its length, REAL takes a scale but FLOAT does not, and a user type may be money but
    // not a qualified name.
    EXPECT_FALSE(Db2Tree(u"SELECT CAST(a AS VARCHAR) FROM t").ok());
    EXPECT_FALSE(Db2Tree(u"SELECT CAST(a AS FLOAT(7, 2)) FROM t").ok());
    EXPECT_FALSE(Db2Tree(u"SELECT CAST(a AS myschema.money) FROM t").ok());
}

// The array suffix of a type: one dimension a bracket pair, its bound or none, in source order;
// the rebuilt text keeps every bracket.
TEST(KxParserDb2Tree, ArraySuffixOfDataTypes) {
    struct Case {
        const char* id;
        const char16_t* type;
        const char* bounds;  // each dimension's bound, "-" when unbounded
        const char* text;
    };
    const Case cases[] = {
        {"array-1.none", u"INTEGER", "", "INTEGER"},
        {"array-1.bounded", u"INTEGER[10]", "10", "INTEGER[10]"},
        {"array-1.unbounded-then-bounded", u"INTEGER[] [10]", "-,10", "INTEGER[][10]"},
        {"array-1.after-length", u"VARCHAR(20)[5]", "5", "VARCHAR(20)[5]"},
        {"array-1.user-type", u"money[3]", "3", "money[3]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Db2Tree t(std::u16string(u"SELECT CAST(a AS ") + c.type + u") FROM t");
        ASSERT_TRUE(t.ok());
        auto* call = static_cast<TKx_FuncCall*>(firstItem(t)->lexpr);
        auto* type = static_cast<TKx_TypeName*>(call->MainType);
        std::string bounds;
        // A type without brackets leaves the string empty, whether the list is null or has no
        // entries.
        if (type->ArrayBounds != nullptr) {
            for (int i = 0; i < type->ArrayBounds->Count(); ++i) {
                auto* d = dynamic_cast<TKx_DummyNode*>(asNode(type->ArrayBounds->GetItems(i)));
                ASSERT_NE(d, nullptr);
                // Each dimension is one node with three tokens: the opening bracket, the bound and
                // the closing bracket. An unbounded dimension has a null Token2, which text()
                // turns into "-", so INTEGER[] [10] gives "-,10".
                EXPECT_EQ(text(d->Token1), "[");
                EXPECT_EQ(text(d->Token3), "]");
                bounds += (i > 0 ? "," : "") + text(d->Token2);
            }
        }
        EXPECT_EQ(bounds, c.bounds);
        EXPECT_EQ(ToUtf8(type->GetAsText()), c.text);
    }
    // The bound has to be a number, not a name, and every bracket has to be closed by its own
    // kind.
    EXPECT_FALSE(Db2Tree(u"SELECT CAST(a AS INTEGER[x]) FROM t").ok());
    EXPECT_FALSE(Db2Tree(u"SELECT CAST(a AS INTEGER[10) FROM t").ok());
}

TEST(KxParserDb2Tree, Queries) {
    // A plain block: empty INTO, WHERE and GROUP BY holders, SELECT as its one raw token.
    Db2Tree plain(u"SELECT a FROM t");
    ASSERT_TRUE(plain.ok());
    TKx_SelectStmt* q = plain.query();
    EXPECT_EQ(q->SetType, sltNone);
    EXPECT_EQ(q->IntoList, nullptr);
    EXPECT_EQ(q->WhereCondition, nullptr);
    // The holder exists although no GROUP BY was written, so code that wants to know whether a
    // query groups must look at GroupByList and not at this pointer.
    EXPECT_NE(q->GroupByNode, nullptr);
    EXPECT_EQ(q->GroupByList, nullptr);
    EXPECT_EQ(rawText(q), "SELECT");
    // HAVING alone: no GROUP BY holder at all.
    Db2Tree having(u"SELECT a FROM t HAVING x > 1");
    ASSERT_TRUE(having.ok());
    EXPECT_EQ(having.query()->GroupByNode, nullptr);
    EXPECT_NE(having.query()->HavingCondition, nullptr);

    // Parentheses: ((SELECT ...)) keeps both pairs; ORDER BY after them makes them inner.
    Db2Tree twice(u"((SELECT a FROM t))");
    ASSERT_TRUE(twice.ok());
    // Counts the pairs around the whole query, 2 here. The raw tokens list all the parentheses
    // first and SELECT last.
    EXPECT_EQ(twice.query()->KeywordOffset1, 2);
    EXPECT_EQ(rawText(twice.query()), "( ( ) ) SELECT");
    Db2Tree ordered(u"(SELECT a FROM t) ORDER BY a");
    ASSERT_TRUE(ordered.ok());
    // A clause behind the closing parenthesis moves the pair from the first count to the second.
    // The query can take ORDER BY only once, so an order inside and another outside is refused.
    EXPECT_EQ(ordered.query()->KeywordOffset1, 0);
    EXPECT_EQ(ordered.query()->KeywordOffset2, 1);
    EXPECT_FALSE(Db2Tree(u"(SELECT a FROM t ORDER BY a) ORDER BY b").ok());

    // Set operations group to the left; ALL picks the ALL form.
    Db2Tree set(u"SELECT a FROM t UNION SELECT b FROM u INTERSECT ALL SELECT c FROM v");
    ASSERT_TRUE(set.ok());
    // The last operator written is the root and the UNION is its left query, so INTERSECT gets no
    // higher precedence than UNION here.
    EXPECT_EQ(set.query()->SetType, sltIntersectAll);
    EXPECT_EQ(text(set.query()->_stSetQualifier), "ALL");
    EXPECT_EQ(set.query()->LeftQuery->SetType, sltUnion);
    Db2Tree except(u"SELECT a FROM t EXCEPT SELECT b FROM u");
    ASSERT_TRUE(except.ok());
    EXPECT_EQ(except.query()->SetType, sltExcept);

    // VALUES rows are a query.
    Db2Tree values(u"VALUES 1, 2");
    ASSERT_TRUE(values.ok());
    ASSERT_NE(values.query()->ValueClause, nullptr);
    // Without parentheses each value is a row of its own, so VALUES 1, 2 has two rows of one
    // value.
    EXPECT_EQ(values.query()->ValueClause->Rows->Count(), 2);

    // The trailing clauses, in any order, each in its own field and numbered in the list.
    Db2Tree trailing(u"SELECT a FROM t FOR READ ONLY WITH UR OPTIMIZE FOR 5 ROWS");
    ASSERT_TRUE(trailing.ok());
    TKx_SelectStmt* tq = trailing.query();
    ASSERT_NE(tq->TrailingClauses, nullptr);
    // WITH UR is recognised here only because the constructor re-coded its WITH; the three clauses
    // are counted together and then found again in their own fields.
    EXPECT_EQ(tq->TrailingClauses->Count(), 3);
    ASSERT_NE(tq->ForUpdateClause, nullptr);
    // 2 stands for FOR READ ONLY; the FOR UPDATE OF case below expects 1.
    EXPECT_EQ(tq->ForUpdateClause->UpdateKind, 2);
    ASSERT_NE(tq->IsolationClause, nullptr);
    EXPECT_EQ(text(tq->IsolationClause->Token2), "UR");
    ASSERT_NE(tq->OptimizeForClause, nullptr);
    EXPECT_EQ(text(tq->OptimizeForClause->Token3), "5");
    Db2Tree update(u"SELECT a FROM t FETCH FIRST 10 ROWS ONLY FOR UPDATE OF a, b WAIT 30");
    ASSERT_TRUE(update.ok());
    EXPECT_EQ(text(update.query()->FetchFirstClause->Token3), "10");
    EXPECT_EQ(update.query()->ForUpdateClause->UpdateKind, 1);
    EXPECT_EQ(update.query()->ForUpdateClause->ColumnList->Count(), 2);
    // The wait time is stored as a number, while the row counts of FETCH FIRST and OPTIMIZE FOR
    // are kept as tokens.
    EXPECT_EQ(update.query()->ForUpdateClause->WaitOption->Int1, 30);

    // Sort items: NULLS LAST, ORDER OF, INPUT SEQUENCE.
    Db2Tree sort(u"SELECT a FROM t ORDER BY a DESC NULLS LAST, ORDER OF t, INPUT SEQUENCE");
    ASSERT_TRUE(sort.ok());
    TKx_List* items = sort.query()->OrderByList;
    ASSERT_EQ(items->Count(), 3);
    auto* first = static_cast<TKx_SortGroupBy*>(asNode(items->GetItems(0)));
    EXPECT_EQ(text(first->_stSortOrder), "DESC");
    // NULLS LAST is 2. The item kinds below tell the special forms from a plain sort expression: 2
    // for ORDER OF and 3 for INPUT SEQUENCE.
    EXPECT_EQ(first->NullsKind, 2);
    EXPECT_EQ(static_cast<TKx_SortGroupBy*>(asNode(items->GetItems(1)))->ItemKind, 2);
    EXPECT_EQ(static_cast<TKx_SortGroupBy*>(asNode(items->GetItems(2)))->ItemKind, 3);

    // WITH: the common table expressions sit on the query.
    Db2Tree cte(u"WITH c (x, y) AS (SELECT a, b FROM t), d AS (SELECT 1 FROM u) SELECT x FROM c");
    ASSERT_TRUE(cte.ok());
    EXPECT_EQ(cte.query()->CteList->Count(), 2);
    EXPECT_EQ(text(cte.query()->_stCteToken1), "WITH");

    // TRUNCATE keeps IMMEDIATE when it is written.
    Db2Tree truncate(u"TRUNCATE TABLE s.t");
    ASSERT_TRUE(truncate.ok());
    // The root is no select statement, so query() would give null; the node is taken from the
    // parser directly.
    auto* tt = dynamic_cast<TKx_TruncateTable*>(truncate.parser.rootNode);
    ASSERT_NE(tt, nullptr);
    EXPECT_EQ(tt->TrailingKeyword, nullptr);
    EXPECT_EQ(ToUtf8(tt->TableName->GetAsText()), "s.t");
}

TEST(KxParserDb2Tree, GroupByAndFrom) {
    Db2Tree g(u"SELECT a FROM t GROUP BY ROLLUP (a, b), CUBE (c), GROUPING SETS ((a, b), (), a)");
    ASSERT_TRUE(g.ok());
    TKx_List* items = g.query()->GroupByList;
    ASSERT_EQ(items->Count(), 3);
    auto item = [&](int i) {
        return shape(static_cast<TKxGroupByItem*>(asNode(items->GetItems(i)))->Expression);
    };
    // The operand of ROLLUP or CUBE is the parenthesised list on the left side, with the right
    // side empty.
    EXPECT_EQ(item(0), "Rollup(ROLLUP)[(Comma(,)[a, b]), -]");
    EXPECT_EQ(item(1), "Cube(CUBE)[(c), -]");
    // The sets form a comma chain that nests to the right: (a, b) first, then a second Comma
    // holding the empty group, shown as (-), and the plain a.
    EXPECT_EQ(item(2), "GroupingSets(GROUPING)[(Comma(,)[(Comma(,)[a, b]), Comma(,)[(-), a]]), -]");

    // A table named CASE, TABLESAMPLE, TABLE ( ... ) and joins grouping to the left.
    Db2Tree from(
        u"SELECT 1 FROM case c, t TABLESAMPLE BERNOULLI (10) REPEATABLE (3), "
        u"TABLE (f(1)) AS x (p, q), a CROSS JOIN b LEFT OUTER JOIN d ON b.k = d.k");
    // TABLE ( query ) and ONLY ( name ): the keyword before its parenthesised operand.
    Db2Tree lateral(u"SELECT 1 FROM TABLE (SELECT a FROM u) x, ONLY (s.t)");
    ASSERT_TRUE(lateral.ok());
    EXPECT_EQ(shape(static_cast<TKx_TableRef*>(asNode(lateral.query()->FromList->GetItems(0)))
                        ->TableSource),
              "Cursor(TABLE)[-, subquery[query, -]]");
    EXPECT_EQ(shape(static_cast<TKx_TableRef*>(asNode(lateral.query()->FromList->GetItems(1)))
                        ->TableSource),
              "Cursor(ONLY)[-, (s.t)]");
    // This statement was parsed before the lateral one above, but its outcome is checked only
    // here, ahead of the first use of its tree.
    ASSERT_TRUE(from.ok());
    TKx_List* refs = from.query()->FromList;
    // A chain of joins is one entry, so the three tables a, b and d add a single reference to the
    // three before them.
    ASSERT_EQ(refs->Count(), 4);
    auto* caseRef = static_cast<TKx_TableRef*>(asNode(refs->GetItems(0)));
    EXPECT_EQ(ToUtf8(caseRef->TableSource->GetAsText()), "case");
    auto* sampled = static_cast<TKx_TableRef*>(asNode(refs->GetItems(1)));
    ASSERT_NE(sampled->TableSample, nullptr);
    EXPECT_EQ(text(sampled->TableSample->BernoulliKeyword), "BERNOULLI");
    EXPECT_NE(sampled->TableSample->RepeatExpr, nullptr);
    auto* function = static_cast<TKx_TableRef*>(asNode(refs->GetItems(2)));
    // TABLE over a call keeps the parentheses as a node, while TABLE over a query is expected to
    // hold a subquery node instead.
    EXPECT_EQ(shape(function->TableSource), "Cursor(TABLE)[-, (f(1))]");
    EXPECT_EQ(function->AliasClause->ColumnAliases->Count(), 2);
    auto* join = dynamic_cast<TKx_JoinExpr*>(asNode(refs->GetItems(3)));
    ASSERT_NE(join, nullptr);
    // The join written last is the root: LEFT OUTER JOIN d has the whole a CROSS JOIN b as its
    // left argument.
    EXPECT_EQ(join->JoinType, JOIN_LEFTOUTER);
    auto* left = dynamic_cast<TKx_JoinExpr*>(join->LeftArg);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->JoinType, JOIN_CROSS);
}

// FINAL / NEW / OLD TABLE ( statement ): the statement kinds each table kind takes, the tokens
// and the inner statement's node, with or without a correlation name.
TEST(KxParserDb2Tree, DataChangeTableReferences) {
    struct Case {
        const char* id;
        const char16_t* from;
        TDCTRDmlType kind;  // dctrUnknown: refused
        // Rows that must be refused carry T_Invalid only to fill the column; the loop leaves them
        // before this field is compared.
        TNodeTag innerTag;
        bool alias;
    };
    const Case cases[] = {
        {"change-1.final-insert", u"FINAL TABLE (INSERT INTO t (a) VALUES (1)) AS f", dctrInsert,
         T_InsertStmt, true},
        {"change-1.new-insert", u"NEW TABLE (INSERT INTO t SELECT * FROM u)", dctrInsert,
         T_InsertStmt, false},
        {"change-1.final-update", u"FINAL TABLE (UPDATE t SET a = 1) x", dctrUpdate, T_UpdateStmt,
         true},
        {"change-1.new-update", u"NEW TABLE (UPDATE t SET a = a + 1 WHERE b = 2)", dctrUpdate,
         T_UpdateStmt, false},
        {"change-1.old-update", u"OLD TABLE (UPDATE t SET a = 1)", dctrUpdate, T_UpdateStmt, false},
        {"change-1.old-delete", u"OLD TABLE (DELETE FROM t WHERE a = 1) AS d", dctrDelete,
         T_DeleteStmt, true},
        // The rows an INSERT changed have no old values, a DELETE leaves no new ones.
        {"change-2.old-insert", u"OLD TABLE (INSERT INTO t VALUES (1))", dctrUnknown,
         T_Invalid, false},
        {"change-2.final-delete", u"FINAL TABLE (DELETE FROM t)", dctrUnknown, T_Invalid, false},
        {"change-2.new-delete", u"NEW TABLE (DELETE FROM t)", dctrUnknown, T_Invalid, false},
        {"change-2.no-parentheses", u"FINAL TABLE INSERT INTO t VALUES (1)", dctrUnknown,
         T_Invalid, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Db2Tree t(std::u16string(u"SELECT * FROM ") + c.from);
        // A refused row has no tree worth reading, so it ends here and the loop goes on with the
        // next one.
        if (c.kind == dctrUnknown) {
            EXPECT_FALSE(t.ok());
            continue;
        }
        ASSERT_TRUE(t.ok());
        auto* ref = dynamic_cast<TKx_TableRef*>(asNode(t.query()->FromList->GetItems(0)));
        ASSERT_NE(ref, nullptr);
        // The table reference wraps the change node as its source, and the correlation name stays
        // on the reference, which is why the alias is looked up on ref and not on change.
        auto* change = dynamic_cast<TKx_DataChangeTableRef*>(ref->TableSource);
        ASSERT_NE(change, nullptr);
        EXPECT_EQ(change->ChangeKind, c.kind);
        EXPECT_EQ(text(change->TableToken), "TABLE");
        EXPECT_EQ(text(change->LeftParenToken), "(");
        EXPECT_EQ(text(change->RightParenToken), ")");
        ASSERT_NE(change->ChangeStatement, nullptr);
        // ChangeKind and the tag of the inner node are two separate records of the same statement
        // kind, and both have to agree with the row.
        EXPECT_EQ(change->ChangeStatement->NodeTag, c.innerTag);
        EXPECT_EQ(ref->AliasClause != nullptr, c.alias);
    }
}

}  // namespace
