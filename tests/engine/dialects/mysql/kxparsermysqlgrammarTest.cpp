// The trees the MySQL grammar builds: one table per area, each row a statement and the facts of
// its tree that a fault would change (node kinds, stored tokens, counts); and the forms the
// grammar refuses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mysql/kxparsermysqlsql.h"
#include "dialects/mysql/mysqlnodes.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_options.h"
#include "nodes/u_parsenodes_query.h"
#include "platform/widestring.h"

using namespace zant;

namespace {

// Parses one SQL text per table row and checks facts of the resulting tree, or the first error.
// Parsed does the work in its constructor: the facade turns the text into a token list, the parser
// reads that list, and the result, root node and messages stay as members. The function runCases
// demands a parse without errors and hands the root to the row's check, which finds its way with
// small casting helpers that give null on a mismatch. The refused forms use Parsed directly and
// compare the first message. Nodes and tokens are reached through plain pointers, so the checks
// run while their Parsed object still exists.
struct Parsed {
    // Declared before the parser and so destroyed after it, because the parser works on the token
    // list it gets from the facade.
    TQuorinParser facade{DbVMysql};
    TKxParserMySQLSql parser;
    std::vector<std::string> messages;
    // Starts at -1 so that a parse that did not run cannot pass for success, which is 0.
    int result = -1;

    // The order of the steps counts: the text must be set before it is split into tokens, and the
    // list, the start index and the message callback must be in place before yyparse runs.
    explicit Parsed(const std::string& sql) {
        facade.SqlText.SetText(FromUtf8(sql));
        // EXPECT is used since the ASSERT macros return from the function and do not compile in a
        // constructor. After a failure here the parse still goes on.
        EXPECT_EQ(facade.SQLTextToTokenList(), 0);
        parser.sourceTokens = facade.GetSourceTokenList();
        parser.nextIndex = 0;
        // The callback captures this, so a Parsed object must stay where it was built for as long
        // as the parser may report errors.
        parser.OnParseErrorMessage = [this](TSyntaxParseError, const WideString&,
                                            const WideString& text, int line, int column) {
            // Keeps the token and its place but drops the message wording, so these rows do not
            // depend on it. A refused REPLACE at the start of the text becomes "REPLACE(1,1)".
            messages.push_back(ToUtf8(text) + "(" + std::to_string(line) + "," +
                               std::to_string(column) + ")");
            // A default-constructed action is handed back; the tests only record the error and ask
            // for no special handling.
            return TActionOnParseError{};
        };
        result = parser.yyparse();
    }
    // May be null after a successful parse: a lone ";" gives result 0 and no root.
    TKx_Node* root() const { return parser.rootNode; }
};

// A missing token becomes "<null>", so a row can expect absence as plain text, as the types
// without a prefix or a length do, and a failure prints instead of reading through a null pointer.
std::string text(const TSourceToken* t) { return t != nullptr ? ToUtf8(t->AsText) : "<null>"; }

// Joins the node's own raw tokens with single blanks, in the order they are stored, which need not
// be the order written: "((SELECT 1))" gives "( ( ) ) SELECT". A null node or one without a token
// list gives an empty string.
std::string rawText(TKx_Node* node) {
    std::string out;
    if (node == nullptr || node->RawTokens == nullptr) return out;
    for (int i = 0; i < node->RawTokens->Count(); ++i) {
        if (!out.empty()) out += " ";
        out += text(node->RawTokens->GetItem(i));
    }
    return out;
}

// A null list or an index past the end gives null rather than an invalid access. The casting
// helpers pass null through, so the calls can be nested and the end result tested once.
TKx_Node* item(TKx_List* list, int i) {
    return list != nullptr && i < list->Count() ? asNode(list->GetItems(i)) : nullptr;
}

// Gives null for a null node and for a node that is not an expression, such as a select item or a
// join.
TKxCustomExpression* expr(TKx_Node* node) { return dynamic_cast<TKxCustomExpression*>(node); }

// Gives null unless the node is a T or derived from it, so an ASSERT_NE against nullptr on the
// result is a check of the node's class.
template <typename T>
T* as(TKx_Node* node) {
    return dynamic_cast<T*>(node);
}

/// The WHERE condition of a query block.
TKxCustomExpression* whereOf(TKx_Node* root) {
    // A root that is no query block gives null, the same answer as a query without a WHERE clause.
    auto* q = as<TKx_SelectStmt>(root);
    return q != nullptr ? q->WhereCondition : nullptr;
}

/// The first select item's expression.
TKxCustomExpression* firstItem(TKx_Node* root) {
    auto* q = as<TKx_SelectStmt>(root);
    // Goes from the query to entry 0 of its select list, then to the expression inside that entry;
    // a break at either step ends in null.
    auto* t = q != nullptr ? as<TKx_ResTarget>(item(q->SelectList, 0)) : nullptr;
    return t != nullptr ? t->Expression : nullptr;
}

/// The call inside a first select item.
TKx_FuncCall* firstCall(TKx_Node* root) {
    TKxCustomExpression* e = firstItem(root);
    // A function call is wrapped in an expression node and hangs on its left operand, so the cast
    // goes to lexpr and not to the expression itself.
    return e != nullptr ? as<TKx_FuncCall>(e->lexpr) : nullptr;
}

// One row: a text that must parse without errors and the check to run on its tree. Rows for text
// that must fail do not fit here, since runCases asserts success.
struct Case {
    const char* id;
    const char* sql;
    std::function<void(TKx_Node* root)> check;
};

// A failed ASSERT in this function returns from it, so the rows after a statement that does not
// parse are not run. A failed ASSERT inside a row's check leaves just that lambda, and the loop
// goes on with the next row.
void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Adds the row's id to failures reported until the end of the loop body, including those
        // from inside the check.
        SCOPED_TRACE(c.id);
        Parsed p(c.sql);
        ASSERT_EQ(p.result, 0) << (p.messages.empty() ? "" : p.messages.front());
        ASSERT_TRUE(p.messages.empty());
        // The root is null for a row such as the lone ";", so each check has to know what its own
        // text yields.
        c.check(p.root());
    }
}

// Statements the grammar does not break down are held as a _TMysqlSet node with raw tokens, tagged
// T_MySQLSet: COMMIT, ROLLBACK, DROP PROCEDURE and CALL as well as SET.
TEST(MySQLGrammar, StatementLevel) {
    runCases({
        {"stmt-1.lone-semicolon", ";", [](TKx_Node* root) { EXPECT_EQ(root, nullptr); }},
        {"stmt-1.first-is-result", "SELECT a FROM t; SELECT b FROM u;",
         [](TKx_Node* root) {
             ASSERT_NE(as<TKx_SelectStmt>(root), nullptr);
             EXPECT_EQ(text(root->SemicolonToken), ";");
             auto* column = as<TKx_Attr>(firstItem(root)->lexpr);
             // The column "a" proves that the root belongs to the first statement; the second one
             // selects "b".
             EXPECT_EQ(text(column->FirstNameToken), "a");
         }},
        // A transaction statement keeps its tokens, blanks between them too.
        {"stmt-1.commit-work", "COMMIT WORK",
         [](TKx_Node* root) {
             ASSERT_NE(as<_TMysqlSet>(root), nullptr);
             // COMMIT, the blank and WORK make three tokens.
             EXPECT_EQ(root->RawTokens->Count(), 3);
         }},
        {"stmt-1.rollback-savepoint", "ROLLBACK TO SAVEPOINT sp1",
         [](TKx_Node* root) {
             ASSERT_NE(as<_TMysqlSet>(root), nullptr);
             EXPECT_EQ(text(root->RawTokens->GetItem(0)), "ROLLBACK");
             EXPECT_EQ(text(root->RawTokens->GetItem(root->RawTokens->Count() - 1)), "sp1");
         }},
        {"stmt-1.drop-procedure-raw", "DROP PROCEDURE IF EXISTS p1;",
         [](TKx_Node* root) {
             ASSERT_NE(as<_TMysqlSet>(root), nullptr);
             // The raw tokens hold DROP first, then the rest as written, blanks too.
             EXPECT_EQ(text(root->RawTokens->GetItem(0)), "DROP");
             // No blank is stored between DROP and the next word: PROCEDURE directly follows at
             // index 1, whereas COMMIT WORK has its blank there.
             EXPECT_EQ(text(root->RawTokens->GetItem(1)), "PROCEDURE");
             EXPECT_EQ(text(root->SemicolonToken), ";");
         }},
        {"stmt-1.call-raw", "CALL p(1, @x)",
         [](TKx_Node* root) { EXPECT_EQ(root->NodeTag, T_MySQLSet); }},
    });
}

// Several clause nodes exist even when the clause was not written, and then hold no condition,
// list or keyword. The checks therefore look inside the node and do not take its presence as a
// sign that the clause is there.
TEST(MySQLGrammar, Queries) {
    runCases({
        {"query-1.separator-on-second-column", "SELECT a, b FROM t",
         [](TKx_Node* root) {
             auto* q = as<TKx_SelectStmt>(root);
             // A comma is stored on the item that follows it, so the second column carries it. The
             // same holds for value rows, type lists and table options further down.
             EXPECT_EQ(text(item(q->SelectList, 1)->SeparatorToken), ",");
             EXPECT_EQ(q->DistinctClause->DistinctType, dtNone);
             // Without DISTINCT the clause node is still there; its type is dtNone and its keyword
             // token is null.
             EXPECT_EQ(q->DistinctClause->_stDistinct, nullptr);
         }},
        {"query-1.distinctrow", "SELECT DISTINCTROW a FROM t",
         [](TKx_Node* root) {
             auto* d = as<TKx_SelectStmt>(root)->DistinctClause;
             // DISTINCTROW gets the same type as DISTINCT, and only the stored token tells which
             // word was written.
             EXPECT_EQ(d->DistinctType, dtDistinct);
             EXPECT_EQ(text(d->_stDistinct), "DISTINCTROW");
         }},
        {"query-1.hints", "SELECT HIGH_PRIORITY STRAIGHT_JOIN a FROM t",
         [](TKx_Node* root) {
             auto* h = as<_TMySQLSelectHints>(as<TKx_SelectStmt>(root)->MySQLSelectHints);
             ASSERT_NE(h, nullptr);
             EXPECT_EQ(h->Hints->Count(), 2);
         }},
        {"query-1.limit-comma", "SELECT a FROM t LIMIT 10, 20",
         [](TKx_Node* root) {
             auto* l = as<TKx_SelectStmt>(root)->LimitClause;
             // With a comma the offset comes first: "10, 20" skips 10 rows and returns 20.
             EXPECT_EQ(text(l->_stOffset), "10");
             EXPECT_EQ(text(l->_stRowCount), "20");
             EXPECT_EQ(text(l->_stComma), ",");
         }},
        {"query-1.limit-offset", "SELECT a FROM t LIMIT 10 OFFSET 20",
         [](TKx_Node* root) {
             auto* l = as<TKx_SelectStmt>(root)->LimitClause;
             // With the OFFSET keyword the order is turned round: "10 OFFSET 20" returns 10 rows
             // after skipping 20. The roles must follow the form used and not the position.
             EXPECT_EQ(text(l->_stOffset), "20");
             EXPECT_EQ(text(l->_stRowCount), "10");
             EXPECT_EQ(text(l->_stOffsetKeyword), "OFFSET");
         }},
        {"query-1.for-update", "SELECT a FROM t WHERE b = 1 ORDER BY a LIMIT 1 FOR UPDATE",
         [](TKx_Node* root) {
             auto* q = as<TKx_SelectStmt>(root);
             // UpdateKind is 3 for FOR UPDATE and 4 for LOCK IN SHARE MODE in the next row.
             EXPECT_EQ(q->ForUpdateClause->UpdateKind, 3);
             EXPECT_EQ(q->OrderByList->Count(), 1);
             EXPECT_NE(q->LimitClause, nullptr);
         }},
        {"query-1.share-mode", "SELECT a FROM t LOCK IN SHARE MODE",
         [](TKx_Node* root) {
             auto* f = as<TKx_SelectStmt>(root)->ForUpdateClause;
             EXPECT_EQ(f->UpdateKind, 4);
             EXPECT_EQ(rawText(f), "LOCK IN SHARE MODE");
         }},
        {"query-1.two-pairs-of-parentheses", "((SELECT 1))",
         [](TKx_Node* root) {
             auto* q = as<TKx_SelectStmt>(root);
             // Counts pairs, not tokens. The raw tokens hold all the parentheses before the
             // keyword, so with two pairs SELECT stands at index 2 * 2 = 4.
             EXPECT_EQ(q->KeywordOffset1, 2);
             EXPECT_EQ(rawText(q), "( ( ) ) SELECT");
         }},
        {"query-1.group-without-having", "SELECT a FROM t GROUP BY a",
         [](TKx_Node* root) {
             auto* q = as<TKx_SelectStmt>(root);
             EXPECT_EQ(q->GroupByList->Count(), 1);
             // GROUP BY alone still produces a HAVING node; the null condition shows that no
             // HAVING was written.
             ASSERT_NE(q->HavingNode, nullptr);
             EXPECT_EQ(q->HavingCondition, nullptr);
         }},
        {"query-1.neither-group-nor-having", "SELECT a FROM t",
         [](TKx_Node* root) {
             auto* q = as<TKx_SelectStmt>(root);
             ASSERT_NE(q->GroupByNode, nullptr);
             EXPECT_EQ(q->GroupByList, nullptr);
             ASSERT_NE(q->HavingNode, nullptr);
         }},
        {"query-1.union-all", "SELECT 1 UNION ALL SELECT 2",
         [](TKx_Node* root) { EXPECT_EQ(as<TKx_SelectStmt>(root)->SetType, sltUnionAll); }},
        {"query-1.intersect-all", "SELECT 1 INTERSECT ALL SELECT 2",
         [](TKx_Node* root) {
             auto* q = as<TKx_SelectStmt>(root);
             EXPECT_EQ(q->SetType, sltIntersect);
             // INTERSECT ALL has the same SetType as plain INTERSECT, so ALL is found only in the
             // qualifier token. UNION ALL differs: it has a SetType of its own.
             EXPECT_EQ(text(q->_stSetQualifier), "ALL");
         }},
        {"query-1.set-groups-left", "SELECT 1 UNION SELECT 2 INTERSECT SELECT 3",
         [](TKx_Node* root) {
             auto* q = as<TKx_SelectStmt>(root);
             EXPECT_EQ(q->SetType, sltIntersect);
             // UNION and INTERSECT rank equally and group from the left, so the tree is (1 UNION
             // 2) INTERSECT 3, with the last operator at the root.
             EXPECT_EQ(q->LeftQuery->SetType, sltUnion);
         }},
        {"query-1.into-at-end", "SELECT a FROM t INTO @x",
         [](TKx_Node* root) {
             auto* q = as<TKx_SelectStmt>(root);
             EXPECT_TRUE(q->IntoOption2);
             EXPECT_EQ(q->IntoList->Count(), 1);
         }},
        {"query-1.index-hint", "SELECT a FROM t AS x USE INDEX FOR ORDER BY (i1, i2) WHERE a = 1",
         [](TKx_Node* root) {
             auto* ref = as<TKx_TableRef>(item(as<TKx_SelectStmt>(root)->FromList, 0));
             ASSERT_NE(ref, nullptr);
             // Index hints hang on the table reference as a list in ListSlot1, after the alias.
             auto* hint = as<_TMySQLIndexHint>(item(ref->ListSlot1, 0));
             ASSERT_NE(hint, nullptr);
             EXPECT_EQ(text(hint->HintToken), "USE");
             // The words of FOR ORDER BY fill the tokens one by one, so BY is the third.
             EXPECT_EQ(text(hint->ForClause->Token3), "BY");
             EXPECT_EQ(hint->IndexNames->Count(), 2);
         }},
        {"query-1.cross-then-left-join", "SELECT * FROM a CROSS JOIN b LEFT JOIN c ON x = y",
         [](TKx_Node* root) {
             auto* j = as<TKx_JoinExpr>(item(as<TKx_SelectStmt>(root)->FromList, 0));
             ASSERT_NE(j, nullptr);
             EXPECT_EQ(j->JoinType, JOIN_LEFT);
             // Joins group from the left: a CROSS JOIN b is the left argument of the LEFT JOIN
             // with c, which is the outermost node.
             EXPECT_EQ(as<TKx_JoinExpr>(j->LeftArg)->JoinType, JOIN_CROSS);
         }},
        {"query-1.join-using", "SELECT * FROM a LEFT OUTER JOIN b USING (id, k)",
         [](TKx_Node* root) {
             auto* j = as<TKx_JoinExpr>(item(as<TKx_SelectStmt>(root)->FromList, 0));
             // Writing OUTER gives JOIN_LEFTOUTER, a different value from the JOIN_LEFT of the row
             // above, so code asking for left joins must test both.
             EXPECT_EQ(j->JoinType, JOIN_LEFTOUTER);
             auto* qual = as<TKx_JoinQual>(j->JoinQual);
             EXPECT_EQ(qual->UsingColumns->Count(), 2);
             // The node's own tokens are the keyword and the parentheses; the two column names are
             // in UsingColumns.
             EXPECT_EQ(rawText(qual), "USING ( )");
         }},
        {"query-1.derived-table", "SELECT d.a FROM (SELECT a FROM t) AS d",
         [](TKx_Node* root) {
             auto* ref = as<TKx_TableRef>(item(as<TKx_SelectStmt>(root)->FromList, 0));
             // The subquery itself is the table source of the reference, and the alias sits beside
             // it with a note that AS was written.
             EXPECT_EQ(ref->TableSource->NodeTag, T_SelectStmt);
             EXPECT_TRUE(ref->AliasClause->WithAs);
         }},
    });
}

// Most rows here fix precedence or grouping: the operator at the root is the one that binds
// loosest, and lexpr and rexpr show what it took on each side.
TEST(MySQLGrammar, Expressions) {
    runCases({
        {"expr-1.not-like-escape", "SELECT 1 FROM t WHERE a NOT LIKE b ESCAPE c",
         [](TKx_Node* root) {
             TKxCustomExpression* e = whereOf(root);
             EXPECT_EQ(e->ExprType, Expr_NotLike);
             EXPECT_EQ(rawText(e), "NOT LIKE");
             // ESCAPE is part of the right operand, so the shape is a NOT LIKE (b ESCAPE c). NOT
             // is expressed by the expression type as well as by the raw tokens.
             EXPECT_EQ(expr(e->rexpr)->ExprType, Expr_Escape);
         }},
        {"expr-1.is-true", "SELECT 1 FROM t WHERE a IS TRUE",
         [](TKx_Node* root) {
             TKxCustomExpression* e = whereOf(root);
             // IS TRUE shares its type with IS NULL, so the raw words are needed to tell which
             // test was written.
             EXPECT_EQ(e->ExprType, Expr_IsNull);
             EXPECT_EQ(rawText(e), "IS TRUE");
         }},
        // x IS [NOT] OF [TYPE] (types): the operand, the words and the type list are kept.
        {"expr-2.is-of", "SELECT 1 FROM t WHERE a IS OF (s.t1, t2) AND b",
         [](TKx_Node* root) {
             TKxCustomExpression* e = whereOf(root);
             // IS OF binds tighter than AND: the type test is the left operand and b the right
             // one.
             ASSERT_EQ(e->ExprType, Expr_AND);
             TKxCustomExpression* of = expr(e->lexpr);
             EXPECT_EQ(of->ExprType, Expr_isoftype);
             EXPECT_EQ(rawText(of), "IS OF");
             EXPECT_EQ(expr(of->lexpr)->ExprType, Expr_Attr);
             TKxCustomExpression* list = expr(of->rexpr);
             ASSERT_EQ(list->ExprType, Expr_isoftype_list);
             // The type list is wrapped twice: an expression of its own type holds a dummy node,
             // which keeps the parentheses in Token1 and Token2 and the list itself in Node1.
             auto* holder = as<TKx_DummyNode>(list->lexpr);
             EXPECT_EQ(text(holder->Token1), "(");
             EXPECT_EQ(text(holder->Token2), ")");
             auto* types = as<TKx_List>(holder->Node1);
             ASSERT_EQ(types->Count(), 2);
             EXPECT_EQ(text(item(types, 1)->SeparatorToken), ",");
             // The text is put together from the nodes, with a blank inside each parenthesis, so
             // it differs from the input "(s.t1, t2)".
             EXPECT_EQ(ToUtf8(of->GetAsText()), "a IS OF ( s.t1, t2 )");
         }},
        {"expr-2.is-not-of-type", "SELECT 1 FROM t WHERE a + 1 IS NOT OF TYPE (t1)",
         [](TKx_Node* root) {
             TKxCustomExpression* e = whereOf(root);
             EXPECT_EQ(e->ExprType, Expr_isoftype);
             EXPECT_EQ(rawText(e), "IS NOT OF TYPE");
             // The type is the same with and without NOT and TYPE; only the raw tokens differ. The
             // left operand is the whole sum a + 1.
             EXPECT_EQ(expr(e->lexpr)->ExprType, Expr_Arithmetic);
         }},
        {"expr-1.between-and", "SELECT 1 FROM t WHERE a BETWEEN 1 AND 2 AND b",
         [](TKx_Node* root) {
             TKxCustomExpression* e = whereOf(root);
             EXPECT_EQ(e->ExprType, Expr_AND);
             // The first AND belongs to BETWEEN and the second joins the conditions: (a BETWEEN 1
             // AND 2) AND b.
             EXPECT_EQ(expr(e->lexpr)->ExprType, Expr_Between);
         }},
        {"expr-1.div-loosest", "SELECT 1 FROM t WHERE a + b DIV c",
         [](TKx_Node* root) {
             TKxCustomExpression* e = whereOf(root);
             EXPECT_EQ(text(e->OperatorToken), "DIV");
             // In this grammar DIV binds looser than "+", so the tree is (a + b) DIV c, with the
             // sum as left operand.
             EXPECT_EQ(expr(e->lexpr)->ExprType, Expr_Arithmetic);
         }},
        {"expr-1.not-takes-comparison", "SELECT 1 FROM t WHERE NOT a = b",
         [](TKx_Node* root) {
             TKxCustomExpression* e = whereOf(root);
             EXPECT_EQ(e->ExprType, Expr_NOT);
             // NOT binds looser than "=", so it takes the whole comparison: NOT (a = b).
             EXPECT_EQ(expr(e->rexpr)->ExprType, Expr_Comparison);
         }},
        {"expr-1.assignment-right", "SELECT 1 FROM t WHERE a = b = c",
         [](TKx_Node* root) {
             TKxCustomExpression* e = whereOf(root);
             EXPECT_EQ(expr(e->lexpr)->ExprType, Expr_Attr);
             // "=" groups from the right, giving a = (b = c). "<" does not chain at all; see the
             // refused forms.
             EXPECT_EQ(expr(e->rexpr)->ExprType, Expr_Comparison);
         }},
        {"expr-1.quantified", "SELECT 1 FROM t WHERE a > ALL (SELECT b FROM u)",
         [](TKx_Node* root) {
             TKxCustomExpression* e = whereOf(root);
             // ALL is recorded as QuantifierKind 3 on the comparison itself, and the subquery is
             // its right operand.
             EXPECT_EQ(e->QuantifierKind, 3);
             EXPECT_EQ(expr(e->rexpr)->ExprType, Expr_subquery);
         }},
        {"expr-1.row-in", "SELECT 1 FROM t WHERE (a, b) IN (SELECT x, y FROM u)",
         [](TKx_Node* root) {
             TKxCustomExpression* e = whereOf(root);
             EXPECT_EQ(e->ExprType, Expr_In);
             // The row (a, b) on the left of IN is an expression in parentheses, not a node kind
             // of its own.
             EXPECT_EQ(expr(e->lexpr)->ExprType, Expr_Parenthesis);
         }},
        {"expr-1.count-star", "SELECT COUNT(*) FROM t",
         [](TKx_Node* root) {
             TKx_FuncCall* f = firstCall(root);
             EXPECT_TRUE(f->HasStar);
             // The star is no argument: it is stored in QualifierToken, HasStar is set, and the
             // argument list is null rather than empty.
             EXPECT_EQ(f->Args, nullptr);
             EXPECT_EQ(text(f->QualifierToken), "*");
         }},
        {"expr-1.trim-leading", "SELECT TRIM(LEADING 'x' FROM s)",
         [](TKx_Node* root) {
             TKx_FuncCall* f = firstCall(root);
             EXPECT_EQ(f->FuncType, fntTrim);
             EXPECT_EQ(text(f->QualifierToken), "LEADING");
             // LEADING goes into the field that COUNT(*) uses for its star. What follows, 'x' FROM
             // s, is a single argument of type Expr_Other.
             EXPECT_EQ(expr(item(f->Args, 0))->ExprType, Expr_Other);
         }},
        {"expr-1.cast-char-charset", "SELECT CAST(x AS CHAR(10) CHARSET utf8)",
         [](TKx_Node* root) {
             TKx_FuncCall* f = firstCall(root);
             EXPECT_EQ(f->FuncType, fntCast);
             auto* type = as<_TMySQLCastTypename>(f->MainType);
             EXPECT_EQ(text(type->TypeToken), "CHAR");
             EXPECT_EQ(text(type->LengthToken), "10");
             // CHARSET and its name are kept, so that the tree holds every word of the cast.
             EXPECT_EQ(text(type->CharsetToken), "CHARSET");
             EXPECT_EQ(text(type->CharsetNameToken), "utf8");
             // The text is built from the stored tokens, so a word the type node failed to keep
             // would be missing here.
             EXPECT_EQ(ToUtf8(type->GetAsText()), "CHAR(10) CHARSET utf8");
         }},
        {"expr-1.convert-using", "SELECT CONVERT(x USING latin1)",
         [](TKx_Node* root) {
             TKx_FuncCall* f = firstCall(root);
             EXPECT_EQ(f->FuncType, fntConvert);
             // With USING the call has one argument, an operator expression of x and the character
             // set. With a comma, as in the next row, the target type is kept in MainType.
             EXPECT_EQ(text(expr(item(f->Args, 0))->OperatorToken), "USING");
         }},
        {"expr-1.convert-type", "SELECT CONVERT(x, UNSIGNED INTEGER)",
         [](TKx_Node* root) {
             auto* type = as<_TMySQLCastTypename>(firstCall(root)->MainType);
             EXPECT_EQ(text(type->SignToken), "UNSIGNED");
             EXPECT_EQ(text(type->TypeToken), "INTEGER");
         }},
        {"expr-1.group-concat", "SELECT GROUP_CONCAT(DISTINCT a, b ORDER BY a DESC SEPARATOR ';')",
         [](TKx_Node* root) {
             // Everything between the parentheses is one node, the call's single argument; the
             // real arguments, here two, are in that node's own Args.
             auto* g = as<TKx_MySQLGroupConcat>(item(firstCall(root)->Args, 0));
             ASSERT_NE(g, nullptr);
             EXPECT_EQ(text(g->_stDistinct), "DISTINCT");
             EXPECT_EQ(g->Args->Count(), 2);
             EXPECT_EQ(text(g->_stOrderTrailer), "DESC");
             // The separator keeps its quotes, as string tokens hold their text as written.
             EXPECT_EQ(text(g->_stSeparatorValue), "';'");
         }},
        {"expr-1.date-add-interval", "SELECT DATE_ADD(d, INTERVAL 1 DAY)",
         [](TKx_Node* root) {
             TKx_FuncCall* f = firstCall(root);
             // INTERVAL 1 DAY is a constant of kind T_MySQLInterval inside the second argument,
             // and its unit is fetched through an accessor.
             auto* c = as<TKx_Const>(expr(item(f->Args, 1))->lexpr);
             EXPECT_EQ(c->ConstKind, T_MySQLInterval);
             EXPECT_EQ(text(c->_stIntervalUnit()), "DAY");
         }},
        {"expr-1.substring-from-for", "SELECT SUBSTRING(s FROM 2 FOR 3)",
         [](TKx_Node* root) {
             auto* e = expr(item(firstCall(root)->Args, 0));
             EXPECT_EQ(text(e->OperatorToken), "FROM");
             // Again one argument in place of three: FROM is the outer operator and FOR stands in
             // its right operand, so the shape is s FROM (2 FOR 3).
             EXPECT_EQ(text(expr(e->rexpr)->OperatorToken), "FOR");
         }},
        {"expr-1.timestampdiff", "SELECT TIMESTAMPDIFF(MONTH, a, b)",
         [](TKx_Node* root) { EXPECT_EQ(firstCall(root)->Args->Count(), 3); }},
        {"expr-1.star-after-dot", "SELECT t.* FROM t",
         [](TKx_Node* root) {
             auto* a = as<TKx_Attr>(firstItem(root)->lexpr);
             EXPECT_EQ(text(a->FirstNameToken), "t");
             // The star after the dot is not counted as a name part, so t.* has the single part t.
             EXPECT_EQ(a->NameParts->Count(), 1);
         }},
        {"expr-1.keyword-column", "SELECT comment FROM t",
         [](TKx_Node* root) { EXPECT_EQ(firstItem(root)->ExprType, Expr_Attr); }},
        {"expr-1.if-function", "SELECT IF(a > 1, 'x', 'y') FROM t",
         [](TKx_Node* root) { EXPECT_EQ(firstCall(root)->Args->Count(), 3); }},
        {"expr-1.case", "SELECT CASE a WHEN 1 THEN 'x' ELSE 'y' END FROM t",
         [](TKx_Node* root) {
             auto* c = as<TKxCaseExpression>(firstItem(root));
             ASSERT_NE(c, nullptr);
             // The node's own tokens are just CASE and END; the operand, the WHEN part and the
             // ELSE part are not among them.
             EXPECT_EQ(rawText(c), "CASE END");
         }},
    });
}

// The tables named as targets and those named after FROM or USING are kept in separate lists, and
// an INSERT keeps what follows its table partly in Slot6.
TEST(MySQLGrammar, DataChanges) {
    runCases({
        {"dml-1.insert-without-into", "INSERT t VALUES (1)",
         [](TKx_Node* root) { EXPECT_FALSE(as<TKx_InsertStmt>(root)->HasInto); }},
        {"dml-1.insert-into", "INSERT INTO t VALUES (1), (2)",
         [](TKx_Node* root) {
             auto* s = as<TKx_InsertStmt>(root);
             EXPECT_TRUE(s->HasInto);
             EXPECT_EQ(s->MultiValueList->Count(), 2);
             // Each VALUES row is an entry of the list, and the comma between them belongs to the
             // second.
             EXPECT_EQ(text(item(s->MultiValueList, 1)->SeparatorToken), ",");
         }},
        {"dml-1.insert-empty-rows", "INSERT INTO t () VALUES ()",
         [](TKx_Node* root) {
             auto* s = as<TKx_InsertStmt>(root);
             EXPECT_NE(s->TargetTable->ColumnListLeftParen, nullptr);
             // Empty parentheses leave their token but no column list, so "t ()" can be told from
             // "t". The empty VALUES ( ) likewise stays as raw tokens in Slot6, with no value
             // list.
             EXPECT_EQ(s->TargetTable->TargetColumns, nullptr);
             EXPECT_EQ(rawText(dynamic_cast<TKx_Node*>(s->Slot6)), "VALUES ( )");
             EXPECT_EQ(s->MultiValueList, nullptr);
         }},
        {"dml-1.insert-set", "INSERT INTO t SET a = 1, b = 2",
         [](TKx_Node* root) {
             auto* s = as<TKx_InsertStmt>(root);
             ASSERT_EQ(s->SetColumns->Count(), 2);
             auto* first = expr(item(s->SetColumns, 0));
             // A plain assignment is of type Expr_Assign, with the column as its left operand;
             // compare the parenthesised forms below.
             EXPECT_EQ(first->ExprType, Expr_Assign);
             EXPECT_EQ(expr(first->lexpr)->ExprType, Expr_Attr);
         }},
        {"dml-1.insert-query", "INSERT INTO t SELECT a FROM u",
         [](TKx_Node* root) {
             auto* s = as<TKx_InsertStmt>(root);
             ASSERT_NE(s->Query, nullptr);
             // The query is one node reached by two pointers, from the statement and from the part
             // in Slot6. Code that replaces one must replace the other too.
             EXPECT_EQ(dynamic_cast<TKxinsert_rest*>(s->Slot6)->Query, s->Query);
         }},
        {"dml-1.update-join", "UPDATE t1 JOIN t2 ON t1.id = t2.id SET t1.a = t2.b WHERE t2.c > 0",
         [](TKx_Node* root) {
             auto* u = as<TKx_UpdateStmt>(root);
             // The joined tables form one entry of the target list, a join node, and not two
             // entries.
             EXPECT_EQ(item(u->TargetTableList, 0)->NodeTag, T_JoinExpr);
             EXPECT_EQ(rawText(u), "UPDATE SET");
             EXPECT_NE(u->WhereCondition, nullptr);
         }},
        {"dml-1.update-order-limit", "UPDATE t SET a = 1 ORDER BY b LIMIT 5",
         [](TKx_Node* root) {
             auto* u = as<TKx_UpdateStmt>(root);
             EXPECT_NE(u->OrderByNode, nullptr);
             EXPECT_NE(u->LimitClause, nullptr);
             EXPECT_EQ(u->WhereCondition, nullptr);
             // Without WHERE the node still exists, but the condition is null. Test WhereCondition
             // to learn whether the update is restricted.
             EXPECT_NE(u->WhereNode, nullptr);
         }},
        {"dml-1.delete-order-limit", "DELETE FROM t ORDER BY a LIMIT 5",
         [](TKx_Node* root) {
             auto* d = as<TKx_DeleteStmt>(root);
             EXPECT_NE(d->OrderByNode, nullptr);
             EXPECT_NE(d->LimitClause, nullptr);
         }},
        {"dml-1.delete-multi", "DELETE t1, t2 FROM t1, t2 WHERE t1.id = t2.id",
         [](TKx_Node* root) {
             auto* d = as<TKx_DeleteStmt>(root);
             EXPECT_EQ(d->TargetTableList->Count(), 2);
             EXPECT_EQ(d->UsingTableList->Count(), 2);
             // The tables after FROM land in UsingTableList even though USING was not written; the
             // null token tells this form from the next one.
             EXPECT_EQ(d->_stUsing, nullptr);
         }},
        {"dml-1.delete-using", "DELETE FROM t1 USING t1, t2 AS x WHERE t1.id = x.id",
         [](TKx_Node* root) {
             auto* d = as<TKx_DeleteStmt>(root);
             EXPECT_EQ(text(d->_stUsing), "USING");
             EXPECT_EQ(text(d->_stFrom), "FROM");
             EXPECT_EQ(d->UsingTableList->Count(), 2);
         }},
        // The tables after FROM or USING are table references: joins too.
        {"dml-2.delete-from-join", "DELETE t1 FROM t1 JOIN t2 ON t1.a = t2.a WHERE t2.b = 1",
         [](TKx_Node* root) {
             auto* d = as<TKx_DeleteStmt>(root);
             EXPECT_EQ(d->TargetTableList->Count(), 1);
             ASSERT_EQ(d->UsingTableList->Count(), 1);
             EXPECT_EQ(item(d->UsingTableList, 0)->NodeTag, T_JoinExpr);
             // Both names refer to the same list object, so a change made through one is seen
             // through the other.
             EXPECT_EQ(d->FromList, d->UsingTableList);
             EXPECT_EQ(d->_stUsing, nullptr);
             EXPECT_NE(d->WhereCondition, nullptr);
         }},
        {"dml-2.delete-using-joins",
         "DELETE FROM t1, t2 USING t1 INNER JOIN t2 ON t1.a = t2.a LEFT JOIN t3 ON t3.a = t1.a, t4",
         [](TKx_Node* root) {
             auto* d = as<TKx_DeleteStmt>(root);
             EXPECT_EQ(d->TargetTableList->Count(), 2);
             // Two entries: the chain of joins over t1, t2 and t3 is the first, and t4 after the
             // comma is the second.
             ASSERT_EQ(d->UsingTableList->Count(), 2);
             EXPECT_EQ(item(d->UsingTableList, 0)->NodeTag, T_JoinExpr);
             EXPECT_EQ(text(item(d->UsingTableList, 1)->SeparatorToken), ",");
             EXPECT_EQ(text(d->_stUsing), "USING");
             EXPECT_EQ(d->WhereCondition, nullptr);
         }},
        // (x) cmp (query) and (x, y) cmp (query) as assignments of SET.
        {"dml-3.update-set-paren", "UPDATE t SET (a) = (SELECT 1 FROM u), b = 2",
         [](TKx_Node* root) {
             auto* u = as<TKx_UpdateStmt>(root);
             ASSERT_EQ(u->SetList->Count(), 2);
             TKxCustomExpression* e = expr(item(u->SetList, 0));
             // A column in parentheses makes this a comparison with a subquery, not an
             // Expr_Assign. Code that collects the assignments of a SET list has to handle both
             // types, which can stand side by side as in this row.
             EXPECT_EQ(e->ExprType, Expr_Comparison);
             EXPECT_EQ(text(e->OperatorToken), "=");
             EXPECT_EQ(expr(e->lexpr)->ExprType, Expr_Parenthesis);
             EXPECT_EQ(text(expr(e->lexpr)->LeftParenToken), "(");
             EXPECT_EQ(expr(e->rexpr)->ExprType, Expr_subquery);
             EXPECT_EQ(expr(item(u->SetList, 1))->ExprType, Expr_Assign);
         }},
        {"dml-3.update-set-row", "UPDATE t SET (a, b) = (SELECT x, y FROM u) WHERE c = 1",
         [](TKx_Node* root) {
             auto* u = as<TKx_UpdateStmt>(root);
             ASSERT_EQ(u->SetList->Count(), 1);
             TKxCustomExpression* e = expr(item(u->SetList, 0));
             EXPECT_EQ(e->ExprType, Expr_Comparison);
             // The row (a, b) counts as one entry of the SET list and has the same shape as the
             // single column in parentheses.
             EXPECT_EQ(expr(e->lexpr)->ExprType, Expr_Parenthesis);
             EXPECT_EQ(expr(e->rexpr)->ExprType, Expr_subquery);
             EXPECT_NE(u->WhereCondition, nullptr);
         }},
        {"dml-3.insert-set-row", "INSERT INTO t SET (a, b) <> (SELECT x, y FROM u)",
         [](TKx_Node* root) {
             auto* s = as<TKx_InsertStmt>(root);
             ASSERT_EQ(s->SetColumns->Count(), 1);
             TKxCustomExpression* e = expr(item(s->SetColumns, 0));
             EXPECT_EQ(e->ExprType, Expr_Comparison);
             // This form takes "<>" where a plain assignment has "=", so the operator has to be
             // read from its token.
             EXPECT_EQ(text(e->OperatorToken), "<>");
         }},
    });
}

// The first group checks statements and their parts; the second looks at the type of a column
// through typeOf.
TEST(MySQLGrammar, TablesAndTypes) {
    runCases({
        {"ddl-1.options", "CREATE TABLE t (a INT) ENGINE=MyISAM, DEFAULT CHARSET=latin1",
         [](TKx_Node* root) {
             auto* s = as<TKx_CreateTableStmt>(root);
             EXPECT_EQ(s->IntSlot1, 2);
             EXPECT_EQ(s->ElementList->Count(), 1);
             ASSERT_EQ(s->ClauseList->Count(), 2);
             auto* second = as<TKx_MySQLCreateTableOption>(item(s->ClauseList, 1));
             EXPECT_EQ(text(second->NameGroup->Token1), "DEFAULT");
             // The option name is a group of tokens, with the optional DEFAULT first. CHARSET is
             // therefore in Token2 here, and code reading the name has to look past DEFAULT.
             EXPECT_EQ(text(second->NameGroup->Token2), "CHARSET");
             EXPECT_EQ(text(second->SeparatorToken), ",");
         }},
        {"ddl-1.as-select", "CREATE TABLE t AS SELECT 1",
         [](TKx_Node* root) {
             auto* s = as<TKx_CreateTableStmt>(root);
             EXPECT_EQ(s->QueryWords->Int1, -9999);
             EXPECT_EQ(s->QueryWords->Int2, 1);
             EXPECT_EQ(text(s->QueryWords->Token1), "AS");
             EXPECT_NE(s->Query, nullptr);
         }},
        {"ddl-1.like", "CREATE TABLE t LIKE s",
         [](TKx_Node* root) {
             auto* s = as<TKx_CreateTableStmt>(root);
             EXPECT_NE(s->LikeName, nullptr);
             // LikeName is set in both forms of LIKE, and LikeParenthesised only when the
             // parentheses were written, as in the next row.
             EXPECT_EQ(s->LikeParenthesised, nullptr);
         }},
        {"ddl-1.like-parenthesised", "CREATE TEMPORARY TABLE t (LIKE s)",
         [](TKx_Node* root) {
             auto* s = as<TKx_CreateTableStmt>(root);
             EXPECT_NE(s->LikeName, nullptr);
             EXPECT_NE(s->LikeParenthesised, nullptr);
             EXPECT_EQ(s->TempTableType, tttTemporary);
         }},
        {"ddl-1.column-constraints-in-order",
         "CREATE TABLE t (a INT NOT NULL DEFAULT 0 AUTO_INCREMENT)",
         [](TKx_Node* root) {
             auto* c = as<TKxColumnDef>(item(as<TKx_CreateTableStmt>(root)->ElementList, 0));
             // NOT NULL, DEFAULT 0 and AUTO_INCREMENT are three constraints kept in the order
             // written.
             ASSERT_EQ(c->Constraints->Count(), 3);
             EXPECT_EQ(as<TKxConstraint>(item(c->Constraints, 0))->ConstraintType, ctNotnull);
             EXPECT_EQ(as<TKxConstraint>(item(c->Constraints, 1))->ConstraintType, ctDefault);
             EXPECT_EQ(as<TKxConstraint>(item(c->Constraints, 2))->ConstraintType,
                       ctMySQLAutoIncrement);
         }},
        {"ddl-1.on-update-after-constraints",
         "CREATE TABLE t (a TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE "
         "CURRENT_TIMESTAMP, b DATETIME NULL ON UPDATE NOW())",
         [](TKx_Node* root) {
             // The words go with the constraint before them, in the order written (an unnamed
             // constraint's text begins with two blanks).
             auto* a = as<TKxColumnDef>(item(as<TKx_CreateTableStmt>(root)->ElementList, 0));
             // Two, for NOT NULL and DEFAULT: ON UPDATE is not counted as a constraint.
             ASSERT_EQ(a->Constraints->Count(), 2);
             auto* d = as<TKxConstraint>(item(a->Constraints, 1));
             EXPECT_EQ(d->ConstraintType, ctDefault);
             EXPECT_EQ(ToUtf8(d->GetAsText()), "  DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP");
             auto* b = as<TKxColumnDef>(item(as<TKx_CreateTableStmt>(root)->ElementList, 1));
             EXPECT_EQ(ToUtf8(as<TKxConstraint>(item(b->Constraints, 0))->GetAsText()),
                       "  NULL ON UPDATE NOW ( )");
         }},
        {"ddl-1.foreign-key-actions",
         "CREATE TABLE t (a INT, FOREIGN KEY (a) REFERENCES p (b) ON UPDATE CASCADE ON DELETE SET "
         "NULL)",
         [](TKx_Node* root) {
             // Columns and table constraints share ElementList. Entry 0 is column a, so the
             // foreign key is entry 1.
             auto* c = as<TKxConstraint>(item(as<TKx_CreateTableStmt>(root)->ElementList, 1));
             ASSERT_NE(c, nullptr);
             EXPECT_EQ(c->ConstraintType, ctForeignkey);
             TKxConstraintRefClause* r = c->RefClause;
             // One value says that both actions are present, and the action of each is in its own
             // field, whichever was written first.
             EXPECT_EQ(r->KeyAction, catDeleteUpdate);
             EXPECT_EQ(r->KeyDeleteReference, ckrSetNull);
             EXPECT_EQ(r->KeyUpdateReference, ckrCascade);
             EXPECT_EQ(text(r->ActionGroup->Token2), "UPDATE");
             // The tokens do keep the order written, with UPDATE second and DELETE sixth, although
             // ON UPDATE CASCADE has just three words.
             EXPECT_EQ(text(r->ActionGroup->Token6), "DELETE");
         }},
        {"ddl-1.keys",
         "CREATE TABLE t (a INT, UNIQUE KEY uk (a), FULLTEXT INDEX ft (b), KEY k USING = BTREE "
         "(c))",
         [](TKx_Node* root) {
             TKx_List* e = as<TKx_CreateTableStmt>(root)->ElementList;
             EXPECT_EQ(as<TKxConstraint>(item(e, 1))->ConstraintType, ctUnique);
             EXPECT_EQ(as<TKxConstraint>(item(e, 2))->ConstraintType, ctMySQLFullText);
             auto* key = as<TKxConstraint>(item(e, 3));
             EXPECT_EQ(key->ConstraintType, ctMySQLKey);
             // USING, "=" and BTREE fill the group in turn, so with the equals sign the index type
             // is the third token.
             EXPECT_EQ(text(key->IndexTypeGroup->Token3), "BTREE");
         }},
        {"ddl-1.alter-table-options", "ALTER TABLE t ENGINE=InnoDB",
         [](TKx_Node* root) {
             auto* s = as<TKx_alterTableStmt>(root);
             EXPECT_EQ(s->AlterOptions, nullptr);
             // When only table options are changed, they are kept in Slot7 and AlterOptions stays
             // null, so a walk over AlterOptions has to allow for that.
             EXPECT_NE(s->Slot7, nullptr);
         }},
        {"ddl-1.alter-change", "ALTER TABLE t CHANGE COLUMN a b INT FIRST",
         [](TKx_Node* root) {
             auto* o = as<TKxAlterTableOption>(item(as<TKx_alterTableStmt>(root)->AlterOptions, 0));
             EXPECT_EQ(o->AlterTableOptionType, atoChangeColumn);
             EXPECT_EQ(text(o->AlterColumnName), "a");
             // CHANGE keeps the old name on the option and the new one in the column definition,
             // here a and b.
             EXPECT_EQ(text(as<TKxColumnDef>(item(o->ElementList, 0))->_stColumnName), "b");
             // The statement walks no part of it: its range is the whole option.
             EXPECT_EQ(text(o->GetStartToken()), "CHANGE");
             EXPECT_EQ(text(o->GetEndToken()), "FIRST");
         }},
        {"ddl-1.alter-change-range", "ALTER TABLE t CHANGE a b INT NOT NULL",
         [](TKx_Node* root) {
             auto* o = as<TKxAlterTableOption>(item(as<TKx_alterTableStmt>(root)->AlterOptions, 0));
             // Without FIRST or AFTER the option ends with its column definition, so the range
             // must reach the last word of the constraint NOT NULL.
             EXPECT_EQ(text(o->GetEndToken()), "NULL");
         }},
        {"ddl-1.alter-list",
         "ALTER IGNORE TABLE t ADD c INT AFTER b, DROP PRIMARY KEY, DROP FOREIGN KEY fk",
         [](TKx_Node* root) {
             TKx_List* o = as<TKx_alterTableStmt>(root)->AlterOptions;
             ASSERT_EQ(o->Count(), 3);
             EXPECT_EQ(as<TKxAlterTableOption>(item(o, 1))->AlterTableOptionType,
                       atoDropConstraintPK);
             EXPECT_EQ(as<TKxAlterTableOption>(item(o, 2))->AlterTableOptionType,
                       atoDropConstraintFK);
         }},
    });
    // Gives the type of the first column, so a row must put the column under test first; a second
    // column merely shows that parsing goes on properly after the type.
    auto typeOf = [](TKx_Node* root) {
        auto* c = as<TKxColumnDef>(item(as<TKx_CreateTableStmt>(root)->ElementList, 0));
        return c->ColumnType;
    };
    // These checks capture typeOf by reference, which holds because runCases calls them before it
    // returns.
    runCases({
        {"type-1.decimal-suffixes", "CREATE TABLE t (a DECIMAL(10,2) UNSIGNED ZEROFILL)",
         [&](TKx_Node* root) {
             TKx_TypeName* t = typeOf(root);
             EXPECT_EQ(t->DataType, lfddecimal);
             EXPECT_EQ(text(t->_stPrecision), "10");
             EXPECT_EQ(text(t->_stScale), "2");
             EXPECT_EQ(text(t->_stSuffix), "UNSIGNED");
             // The words after the type are stored in the order written, the first in _stSuffix
             // and the second in _stSuffix2.
             EXPECT_EQ(text(t->_stSuffix2), "ZEROFILL");
         }},
        {"type-1.int4", "CREATE TABLE t (a INT4)",
         [&](TKx_Node* root) {
             EXPECT_EQ(typeOf(root)->DataType, lfdInt);
             // Spellings of one type share its DataType, and the word actually written stays in
             // the name token.
             EXPECT_EQ(text(typeOf(root)->_stTypename), "INT4");
         }},
        {"type-1.middleint", "CREATE TABLE t (a MIDDLEINT)",
         [&](TKx_Node* root) { EXPECT_EQ(typeOf(root)->DataType, lfdMediumInt); }},
        {"type-1.varchar-charset-collate",
         "CREATE TABLE t (a VARCHAR(20) CHARACTER SET utf8 COLLATE utf8_bin)",
         [&](TKx_Node* root) {
             TKx_TypeName* t = typeOf(root);
             EXPECT_EQ(t->DataType, lfdVarchar);
             // CHARACTER, SET, utf8, COLLATE and utf8_bin are tokens 1 to 5 of the group.
             EXPECT_EQ(text(t->TrailerGroup->Token5), "utf8_bin");
         }},
        {"type-1.timestamp-attributes",
         "CREATE TABLE t (a TIMESTAMP ON UPDATE CURRENT_TIMESTAMP() DEFAULT NOW())",
         [&](TKx_Node* root) {
             TKx_TypeName* t = typeOf(root);
             EXPECT_EQ(t->DataType, lfdTimeStamp);
             // Directly after TIMESTAMP, ON UPDATE and DEFAULT are kept as two groups on the type.
             // After a constraint such as NOT NULL they go to the constraints instead, as
             // "ddl-1.on-update-after-constraints" shows.
             EXPECT_EQ(t->SuffixGroups->Count(), 2);
         }},
        {"type-1.user-type", "CREATE TABLE t (a BOOLEAN)",
         [&](TKx_Node* root) {
             TKx_TypeName* t = typeOf(root);
             // A type word with no kind of its own is not refused: it becomes lfdGeneric and is
             // known by its name token.
             EXPECT_EQ(t->DataType, lfdGeneric);
             EXPECT_EQ(text(t->_stTypename), "BOOLEAN");
         }},
        {"type-1.national-varying", "CREATE TABLE t (a NATIONAL CHAR VARYING(5))",
         [&](TKx_Node* root) {
             TKx_TypeName* t = typeOf(root);
             EXPECT_EQ(text(t->_stPrefix), "NATIONAL");
             EXPECT_EQ(text(t->_stMiddleWord), "VARYING");
         }},
        {"type-1.national-varchar", "CREATE TABLE t (a NATIONAL VARCHAR(10) CHARACTER SET utf8, b INT)",
         [&](TKx_Node* root) {
             TKx_TypeName* t = typeOf(root);
             EXPECT_EQ(t->DataType, lfdVarchar);
             EXPECT_EQ(text(t->_stPrefix), "NATIONAL");
             EXPECT_EQ(text(t->_stTypename), "VARCHAR");
             EXPECT_EQ(text(t->_stPrecision), "10");
         }},
        {"type-1.national-character", "CREATE TABLE t (a NATIONAL CHARACTER(2), b INT)",
         [&](TKx_Node* root) {
             TKx_TypeName* t = typeOf(root);
             EXPECT_EQ(t->DataType, lfdChar);
             EXPECT_EQ(text(t->_stPrefix), "NATIONAL");
             EXPECT_EQ(text(t->_stTypename), "CHARACTER");
             EXPECT_EQ(text(t->_stPrecision), "2");
         }},
        {"type-1.national-character-varying", "CREATE TABLE t (a NATIONAL CHARACTER VARYING(4), b INT)",
         [&](TKx_Node* root) {
             TKx_TypeName* t = typeOf(root);
             // The type stays lfdChar although VARYING was written, whereas NATIONAL VARCHAR gives
             // lfdVarchar. DataType alone does not tell whether the length varies.
             EXPECT_EQ(t->DataType, lfdChar);
             EXPECT_EQ(text(t->_stPrefix), "NATIONAL");
             EXPECT_EQ(text(t->_stTypename), "CHARACTER");
             EXPECT_EQ(text(t->_stPrecision), "4");
         }},
        {"type-1.character", "CREATE TABLE t (a CHARACTER(3) BINARY, b INT)",
         [&](TKx_Node* root) {
             TKx_TypeName* t = typeOf(root);
             EXPECT_EQ(t->DataType, lfdChar);
             EXPECT_EQ(text(t->_stPrefix), "<null>");
             EXPECT_EQ(text(t->_stTypename), "CHARACTER");
             EXPECT_EQ(text(t->_stPrecision), "3");
         }},
        {"type-1.national-char-no-length", "CREATE TABLE t (a NATIONAL CHAR, b INT)",
         [&](TKx_Node* root) {
             TKx_TypeName* t = typeOf(root);
             EXPECT_EQ(t->DataType, lfdChar);
             EXPECT_EQ(text(t->_stPrefix), "NATIONAL");
             EXPECT_EQ(text(t->_stTypename), "CHAR");
             // With no length in parentheses there is no precision token, and none is made up.
             EXPECT_EQ(text(t->_stPrecision), "<null>");
         }},
        {"type-1.nchar", "CREATE TABLE t (a NCHAR(8), b INT)",
         [&](TKx_Node* root) {
             TKx_TypeName* t = typeOf(root);
             EXPECT_EQ(t->DataType, lfdChar);
             EXPECT_EQ(text(t->_stPrefix), "<null>");
             // NCHAR is itself the type name, so it has no prefix, while NATIONAL CHAR is split
             // into a prefix and a name.
             EXPECT_EQ(text(t->_stTypename), "NCHAR");
             EXPECT_EQ(text(t->_stPrecision), "8");
         }},
        {"type-1.enum", "CREATE TABLE t (a ENUM('x', 'y') CHARACTER SET latin1)",
         [&](TKx_Node* root) {
             TKx_TypeName* t = typeOf(root);
             EXPECT_EQ(t->DataType, lfdEnum);
             EXPECT_EQ(t->ValueList->Count(), 2);
         }},
    });
}

// The node's raw tokens hold the fixed keywords; names, lists and queries have fields of their
// own.
TEST(MySQLGrammar, IndexesViewsDatabasesDrops) {
    runCases({
        {"def-1.create-index", "CREATE UNIQUE INDEX i USING = BTREE ON t (a DESC, b)",
         [](TKx_Node* root) {
             auto* s = as<TKx_CreateIndexSqlStatement>(root);
             EXPECT_EQ(s->IndexKind, ctoUnique);
             EXPECT_EQ(text(s->_stIndexKind), "UNIQUE");
             ASSERT_EQ(s->ElementList->Count(), 2);
             // The sort direction is in Int1: 2 for DESC and 0 when none was written, as the
             // second column shows.
             EXPECT_EQ(as<TKx_DummyNode>(item(s->ElementList, 0))->Int1, 2);
             EXPECT_EQ(as<TKx_DummyNode>(item(s->ElementList, 1))->Int1, 0);
         }},
        {"def-1.view-check-option", "CREATE OR REPLACE VIEW v AS SELECT 1 WITH LOCAL CHECK OPTION",
         [](TKx_Node* root) {
             auto* s = as<TKx_CreateViewSqlStatement>(root);
             EXPECT_EQ(s->ViewRestriction, vrtWithLocalCheckOption);
             // The view name, the query and the check option are not among the raw tokens; the
             // check option is known from ViewRestriction.
             EXPECT_EQ(rawText(s), "CREATE OR REPLACE VIEW AS");
         }},
        {"def-1.view-definer",
         "CREATE ALGORITHM = MERGE DEFINER = 'u'@'h' SQL SECURITY INVOKER VIEW v (a) AS SELECT 1",
         [](TKx_Node* root) {
             auto* s = as<TKx_CreateViewSqlStatement>(root);
             EXPECT_EQ(s->ColumnList->Count(), 1);
             auto* definer = dynamic_cast<TKx_DummyNode*>(s->Slot2);
             // DEFINER, "=", 'u', "@" and 'h' are the five tokens, so the host is the last and
             // keeps its quotes.
             EXPECT_EQ(text(definer->Token5), "'h'");
         }},
        {"def-1.database-collate", "CREATE DATABASE IF NOT EXISTS d COLLATE latin1_bin",
         [](TKx_Node* root) {
             auto* s = as<TKx_CreateDatabaseStmt>(root);
             EXPECT_EQ(s->Slot1, nullptr);
             EXPECT_NE(s->Slot2, nullptr);
             // The raw tokens end with IF NOT EXISTS. The COLLATE option is in Slot2, while Slot1
             // is null for this text.
             EXPECT_EQ(rawText(s), "CREATE DATABASE IF NOT EXISTS");
         }},
        {"def-1.drop-table", "DROP TEMPORARY TABLE IF EXISTS a, b CASCADE",
         [](TKx_Node* root) {
             auto* s = as<TKx_DropTableStmt>(root);
             EXPECT_EQ(s->TempTableType, tttTemporary);
             EXPECT_EQ(s->TableNameList->Count(), 2);
             EXPECT_NE(s->Slot2, nullptr);
             EXPECT_NE(s->Slot3, nullptr);
         }},
        {"def-1.drop-index-force", "DROP INDEX i FORCE",
         [](TKx_Node* root) { EXPECT_TRUE(as<TKx_DropIndexSqlStatement>(root)->WithForce); }},
        {"def-1.drop-view", "DROP VIEW v",
         [](TKx_Node* root) { EXPECT_EQ(rawText(root), "DROP VIEW"); }},
    });
}

// A routine body is either a BEGIN ... END block, kept in Block, or a single statement, kept in
// BodyStmt. Code that looks for the body has to try both.
TEST(MySQLGrammar, Routines) {
    runCases({
        {"routine-1.function-return",
         "CREATE FUNCTION f (a INT) RETURNS INT DETERMINISTIC RETURN a + 1",
         [](TKx_Node* root) {
             auto* f = as<_TMySQLCreateFunction>(root);
             ASSERT_NE(f, nullptr);
             EXPECT_EQ(f->BodyStmt->NodeTag, T_MySQLReturn);
             EXPECT_EQ(f->Block, nullptr);
             EXPECT_EQ(f->Params->Count(), 1);
             EXPECT_EQ(f->Characteristics->Count(), 1);
         }},
        {"routine-1.block-keeps-select",
         "CREATE PROCEDURE p () BEGIN DECLARE x INT DEFAULT 0; SELECT x; END",
         [](TKx_Node* root) {
             auto* p = as<_TMySQLCreateProcedure>(root);
             auto* b = as<TKx_MySQLBlock>(p->Block);
             ASSERT_NE(b, nullptr);
             ASSERT_EQ(b->StmtNodes->Count(), 2);
             auto* d = as<_TMysqlDeclare>(item(b->StmtNodes, 0));
             // DeclareKind is 1 for a variable; the handler further down has 4.
             EXPECT_EQ(d->DeclareKind, 1);
             EXPECT_EQ(text(d->SemicolonToken), ";");
             EXPECT_EQ(item(b->StmtNodes, 1)->NodeTag, T_SelectStmt);
             // Each statement inside the block owns the ";" that ends it, so the block's list
             // holds two statements and no separators.
             EXPECT_EQ(text(item(b->StmtNodes, 1)->SemicolonToken), ";");
         }},
        {"routine-1.procedure-single-query", "CREATE PROCEDURE p () SELECT 1",
         [](TKx_Node* root) {
             auto* p = as<_TMySQLCreateProcedure>(root);
             EXPECT_EQ(p->BodyStmt->NodeTag, T_SelectStmt);
             EXPECT_EQ(p->DefinerClause, nullptr);
         }},
        {"routine-1.labels", "CREATE PROCEDURE p () lbl: LOOP LEAVE lbl; END LOOP lbl",
         [](TKx_Node* root) {
             auto* l = as<_TMySQLLoopStmt>(as<_TMySQLCreateProcedure>(root)->BodyStmt);
             ASSERT_NE(l, nullptr);
             EXPECT_NE(l->BeginLabel, nullptr);
             EXPECT_EQ(text(l->EndLabel), "lbl");
             // LEAVE shares the node class and tag of _TMysqlOpenCursor, so neither of them proves
             // that a cursor is being opened.
             EXPECT_EQ(as<_TMysqlOpenCursor>(item(l->StmtNodes, 0))->NodeTag, T_MySQLOpenCursor);
         }},
        {"routine-1.handler",
         "CREATE PROCEDURE p () BEGIN DECLARE CONTINUE HANDLER FOR SQLSTATE '23000', NOT FOUND SET "
         "done = 1; END",
         [](TKx_Node* root) {
             auto* b = as<TKx_MySQLBlock>(as<_TMySQLCreateProcedure>(root)->Block);
             auto* d = as<_TMysqlDeclare>(item(b->StmtNodes, 0));
             EXPECT_EQ(d->DeclareKind, 4);
             // SQLSTATE '23000' is one condition and NOT FOUND another, so several words can make
             // one entry. The statement to run is kept apart in SubStmt.
             EXPECT_EQ(d->ConditionValues->Count(), 2);
             EXPECT_EQ(d->SubStmt->NodeTag, T_MySQLSet);
         }},
        {"routine-1.case-statement",
         "CREATE PROCEDURE p () CASE x WHEN 1 THEN SET a = 1; ELSE SET a = 2; END CASE",
         [](TKx_Node* root) {
             auto* c = as<_TMysqlCaseStmt>(as<_TMySQLCreateProcedure>(root)->BodyStmt);
             ASSERT_NE(c, nullptr);
             ASSERT_EQ(c->WhenItems->Count(), 1);
             auto* w = as<TKxCaseWhen>(item(c->WhenItems, 0));
             EXPECT_EQ(item(w->SqlStatements, 0)->NodeTag, T_MySQLSet);
             // The ELSE branch is not among the WHEN items; it has a part of its own, whose first
             // token is the keyword.
             EXPECT_EQ(text(c->ElsePart->Token1), "ELSE");
         }},
        {"routine-1.if-elseif",
         "CREATE PROCEDURE p () IF a THEN SET b = 1; ELSEIF c THEN SET b = 2; ELSE COMMIT; END IF",
         [](TKx_Node* root) {
             auto* s = as<_TMySQLIfStmt>(as<_TMySQLCreateProcedure>(root)->BodyStmt);
             ASSERT_NE(s, nullptr);
             // Only the ELSEIF branch is in this list; the first IF and the ELSE are kept
             // elsewhere in the node.
             EXPECT_EQ(s->ElseIfs->Count(), 1);
             // COMMIT is an entry of its own.
             auto* elseList = static_cast<TKx_List*>(s->ElsePart->Node5);
             ASSERT_EQ(elseList->Count(), 1);
             // static_cast above does not check the kind, so this relies on ElsePart keeping its
             // statements as a list in Node5. COMMIT appears there with the tag of raw-token
             // statements.
             EXPECT_EQ(item(elseList, 0)->NodeTag, T_MySQLSet);
         }},
        {"routine-1.trigger",
         "CREATE TRIGGER tr AFTER UPDATE ON t FOR EACH ROW BEGIN FETCH NEXT FROM c INTO a, b; END",
         [](TKx_Node* root) {
             auto* t = as<_TMySQLCreateTrigger>(root);
             EXPECT_EQ(text(t->TimingToken), "AFTER");
             EXPECT_EQ(text(t->EventToken), "UPDATE");
             auto* f = as<_TMysqlFetchCursor>(item(as<TKx_MySQLBlock>(t->Block)->StmtNodes, 0));
             EXPECT_EQ(f->Variables->Count(), 2);
             // NEXT is optional wording kept in its own token; the variables after INTO form a
             // list.
             EXPECT_EQ(text(f->NextToken), "NEXT");
         }},
    });
}

// Forms the grammar refuses: each is a syntax error at the token named.
TEST(MySQLGrammar, RefusedForms) {
    // The third field is the first message as Parsed writes it, token text with line and column,
    // both counted from 1. In "INSERT INTO t VALUES (1) ON DUPLICATE" the text before ON has 25
    // characters with its blank, so ON is at column 26.
    const struct {
        const char* id;
        const char* sql;
        const char* at;
    } cases[] = {
        {"refused-1.replace", "REPLACE INTO t VALUES (1)", "REPLACE(1,1)"},
        {"refused-1.on-duplicate", "INSERT INTO t VALUES (1) ON DUPLICATE KEY UPDATE a = 1",
         "ON(1,26)"},
        {"refused-1.delete-first-list-join", "DELETE t1 JOIN t2 ON t1.a = t2.a FROM t1",
         "JOIN(1,11)"},
        {"refused-1.set-paren-value", "UPDATE t SET (a) = 1", "1(1,20)"},
        {"refused-1.drop-qualified", "DROP TABLE db.t", ".(1,14)"},
        {"refused-1.block-in-if", "CREATE PROCEDURE p () IF a THEN BEGIN SELECT 1; END; END IF",
         "BEGIN(1,33)"},
        {"refused-1.empty-block", "CREATE PROCEDURE p () BEGIN END", "END(1,29)"},
        {"refused-1.end-label-without-label", "CREATE PROCEDURE p () LOOP SET a = 1; END LOOP lbl",
         "lbl(1,48)"},
        {"refused-1.declare-at-top", "DECLARE x INT", "DECLARE(1,1)"},
        {"refused-1.chained-less", "SELECT 1 FROM t WHERE a < b < c", "<(1,29)"},
        {"refused-1.select-as-column", "SELECT select FROM t", "select(1,8)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Parsed p(c.sql);
        EXPECT_NE(p.result, 0);
        // Must be an ASSERT, since front() on an empty vector is undefined. A failure here ends
        // the test, and the rows after it do not run.
        ASSERT_FALSE(p.messages.empty());
        // Only the first message is compared. Later messages, if the parser goes on after the
        // error, are not looked at.
        EXPECT_EQ(p.messages.front(), c.at);
    }
}

}  // namespace
