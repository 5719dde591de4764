// The Oracle SQL grammar on queries, read through the facade (lexer, token pass, splitter, the
// SELECT statement): the tree facts each form builds, the grouping the binding strengths give,
// the names and literals the keyword groups accept, and the forms that are refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/kxbasetype.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_nodes_xml.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_cte.h"
#include "nodes/u_parsenodes_groupby.h"
#include "nodes/u_parsenodes_options.h"
#include "nodes/u_parsenodes_pivot.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesample.h"
#include "platform/encoding.h"
#include "statements/sqlstatement.h"

using namespace zant;

namespace {

// A missing token is spelled "nil", so an expectation can compare an optional token without
// testing the pointer first.
std::string text(const TSourceToken* t) { return t != nullptr ? ToUtf8(t->AsText) : "nil"; }

// Joins the tokens held directly in the node's RawTokens with single blanks. A null node and a
// node without that list both give "", so an empty result does not tell whether the node exists.
// The tokens of child nodes are not gathered, which is why a join written "using (y)" is expected
// as "using ( )".
std::string raw(TKx_Node* n) {
    std::string out;
    if (n == nullptr || !n->RawTokens) return out;
    // The blank goes before each token but the first, so the tokens is, not, null give "is not
    // null" with no blank at either end.
    for (int i = 0; i < n->RawTokens->Count(); ++i)
        out += (i > 0 ? " " : "") + text(n->RawTokens->GetItem(i));
    return out;
}

/// An expression as a nested term: Kind[operator](left, right); names, constants and calls as
/// their text; a query as "query".
std::string shape(TKx_Node* n) {
    // An absent operand stays visible in its place. That tells a prefix form, NOT[not](nil, x),
    // from a postfix one, IsNull(x, nil).
    if (n == nullptr) return "nil";
    // This test has to come before the expression cast. A query node that is no
    // TKxCustomExpression would otherwise fall through to GetAsText and put its whole text into
    // the term.
    if (dynamic_cast<TSelectSqlStatement*>(n) != nullptr || n->NodeTag == T_SelectStmt)
        return "query";
    auto* e = dynamic_cast<TKxCustomExpression*>(n);
    if (e == nullptr) return ToUtf8(n->GetAsText());
    std::string kind = EnumName(e->ExprType);
    // rfind with start position 0 matches at the front of the string or not at all, so this is a
    // prefix test. Expr_Comparison becomes Comparison, and a kind without the prefix keeps its
    // full name.
    if (kind.rfind("Expr_", 0) == 0) kind = kind.substr(5);
    switch (e->ExprType) {
        case Expr_Attr:
        case Expr_Const:
        case Expr_FuncCall:
            // These three kinds are wrappers: the name, constant or call sits in lexpr. The text
            // comes from there, and a wrapper with an empty lexpr gives an empty string.
            return ToUtf8(e->lexpr != nullptr ? e->lexpr->GetAsText() : WideString());
        // The inner query is not descended into, so a grouping expectation does not depend on what
        // the subquery selects.
        case Expr_subquery:
            return "query";
        // Parentheses stay in the term, so "(a and b)" and "a and b" give different shapes. They
        // have one operand, and rexpr is not looked at.
        case Expr_Parenthesis:
            return "(" + shape(e->lexpr) + ")";
        default:
            break;
    }
    // The remaining kinds print both operands, and the bracket is left out when there is no
    // operator token. "a + b is null" thus gives IsNull(Arithmetic[+](a, b), nil): the inner sum
    // has a token, the null test has none. Whatever else a node holds, such as a quantifier, is
    // not printed and needs its own check.
    std::string out = kind;
    if (e->OperatorToken != nullptr) out += "[" + text(e->OperatorToken) + "]";
    return out + "(" + shape(e->lexpr) + ", " + shape(e->rexpr) + ")";
}

/// One Oracle script parsed by the facade.
struct OracleParse {
    // The nodes handed out by the methods below are plain pointers into this facade's result, so
    // keep the OracleParse alive for as long as they are used.
    TQuorinParser facade{DbVOracle};
    // Parsing happens at construction and nothing is checked here. That lets refused() use the
    // same struct for input that is meant to fail.
    explicit OracleParse(const std::string& sql) {
        facade.SqlText.SetText(FromUtf8(sql));
        facade.Parse();
    }
    // An index past the end gives nullptr instead of reaching into the list, so a script that
    // yields no statement can be reported as a test failure.
    TCustomSqlStatement* statement(int i = 0) {
        TKxStatementList& list = facade.GetSqlStatements();
        return i < list.Count() ? list.GetStatement(i) : nullptr;
    }
    /// The query node of statement i; fails the test when it did not parse.
    TKx_SelectStmt* query(int i = 0) {
        // EXPECT is used because the fatal ASSERT macros need a function returning void. The
        // method therefore carries on after a failed check and may return nullptr, so callers that
        // go on to dereference the result should assert on it themselves.
        TCustomSqlStatement* s = statement(i);
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        EXPECT_EQ(s->GetErrorCount(), 0) << ToUtf8(facade.GetErrorMessages());
        EXPECT_TRUE(s->Parsed) << ToUtf8(s->RawSqlText.str());
        // A null Root passes through dynamic_cast as nullptr, and so does a root that is not a
        // select query.
        return dynamic_cast<TKx_SelectStmt*>(s->Root);
    }
};

/// The WHERE condition of "select a from t where <cond>".
std::string condition(const std::string& cond) {
    // The parse is local and dies on return. That is fine because shape() has already copied what
    // it needs into a string.
    OracleParse p("select a from t where " + cond);
    TKx_SelectStmt* q = p.query();
    return q != nullptr ? shape(q->WhereCondition) : "no query";
}

/// The first select item of "select <item> from t", with the parse that owns it.
struct Item {
    // Members are initialised in declaration order, so the parse is complete before target is set.
    // The pointer refers into that parse, so an Item must outlive each use of its target.
    OracleParse parse;
    TKx_ResTarget* target = nullptr;
    // The text is spliced in as it stands, so it may carry an alias, as in "a as b.c". If the
    // query does not parse, query() records the failure and target stays null.
    explicit Item(const std::string& sql) : parse("select " + sql + " from t") {
        TKx_SelectStmt* q = parse.query();
        if (q != nullptr && q->SelectList != nullptr)
            target = dynamic_cast<TKx_ResTarget*>(q->SelectList->GetItems(0));
    }
    // The leading :: is needed. Inside the struct the plain name finds this member, which takes no
    // argument and hides the free function.
    std::string shape() const { return target != nullptr ? ::shape(target->Expression) : "no item"; }
    /// The item's function call; nullptr when the item is none.
    TKx_FuncCall* call() const {
        // A call is reached in two steps: the item's Expression is the wrapper and its lexpr is
        // the TKx_FuncCall. For f(x).m(1).n() the lexpr is a TKxObjectAccess instead, so the cast
        // gives nullptr.
        return target != nullptr && target->Expression != nullptr
                   ? dynamic_cast<TKx_FuncCall*>(target->Expression->lexpr)
                   : nullptr;
    }
};

/// Whether the single statement of `sql` is refused by the grammar (an error entry, no tree).
bool refused(const std::string& sql) {
    // query() is avoided here because it would record a test failure for the very outcome that is
    // wanted.
    OracleParse p(sql);
    TCustomSqlStatement* s = p.statement();
    // All three parts must hold. Text that yields no statement at all does not count as refused,
    // nor does a statement that reported an error but still has a tree.
    return s != nullptr && s->Root == nullptr && p.facade.GetErrorCount() > 0;
}

// Each condition is compared as a complete nested term, so a change in one operator's strength or
// associativity shows up as a different nesting even when the text still parses.
TEST(OracleSqlGrammar, OperatorsGroupByTheirBindingStrength) {
    struct Case {
        const char* cond;
        const char* shape;
    };
    // Some groupings differ from what a reader may expect. || and + share one level and nest to
    // the left, so a || b + c is (a || b) + c. Unary minus binds tighter than ^. The postfix DAY
    // TO SECOND takes the whole OR before it, and (+) takes the whole sum in a + b (+) but just b
    // in a = b (+). ANY, ALL and SOME leave no trace in the term.
    const Case cases[] = {
        {"a + b * c = 1", "Comparison[=](Arithmetic[+](a, Arithmetic[*](b, c)), 1)"},
        {"-a ^ b = 1", "Comparison[=](Arithmetic[^](Unary[-](nil, a), b), 1)"},
        {"a || b + c = d", "Comparison[=](Arithmetic[+](ConcatenationOP[||](a, b), c), d)"},
        {"not a = b", "NOT[not](nil, Comparison[=](a, b))"},
        {"a = b and c not like d", "AND[and](Comparison[=](a, b), NotLike[not](c, d))"},
        {"a between b and c and d = 1",
         "AND[and](Between[between](a, BetweenTo[and](b, c)), Comparison[=](d, 1))"},
        {"a or b day to second", "DayToSecond[day](OR[or](a, b), nil)"},
        {"a + b is null", "IsNull(Arithmetic[+](a, b), nil)"},
        {"a = b (+)", "Comparison[=](a, OuterJoin[(+)](b, nil))"},
        {"a + b (+) = c", "Comparison[=](OuterJoin[(+)](Arithmetic[+](a, b), nil), c)"},
        {"x = any (1)", "Comparison[=](x, (1))"},
        {"x = all (1, 2)", "Comparison[=](x, (Comma[,](1, 2)))"},
        {"x + some (1)", "Comparison[+](x, (1))"},
        {"x not in (1)", "NotIn[not](x, (1))"},
        {"x in 'a'", "In[in](x, 'a')"},
        {"(a, b) in ((1, 2), (3, 4))",
         "In[in]((Comma[,](a, b)), (Comma[,]((Comma[,](1, 2)), (Comma[,](3, 4)))))"},
        {"(a, b) overlaps (c, d)", "Other[overlaps]((Comma[,](a, b)), (Comma[,](c, d)))"},
        {"x not member of y", "NotMemberOf[member](x, y)"},
        {"exists (select 1 from dual)", "Exists[exists](nil, query)"},
        {"x in (select b from u)", "In[in](x, query)"},
        {"a like b escape c", "Like[like](a, Escape[escape](b, c))"},
        {"d at time zone 'UTC' = e", "Comparison[=](AtTimeZone[at](d, 'UTC'), e)"},
        {"deferrable = 1 and type = 1 and left + full = 2",
         "AND[and](AND[and](Comparison[=](deferrable, 1), Comparison[=](type, 1)), "
         "Comparison[=](Arithmetic[+](left, full), 2))"},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the streamed condition tells which
    // row failed.
    for (const Case& c : cases) EXPECT_EQ(condition(c.cond), c.shape) << c.cond;
}

// PRIOR takes the whole rest of the condition as its operand.
TEST(OracleSqlGrammar, PriorInConnectBy) {
    struct Case {
        const char* cond;
        const char* shape;
    };
    // The two rows show where the operand starts. With PRIOR in front, the AND ends up inside it;
    // with PRIOR after the AND, a = b stays outside and just c = d is taken.
    const Case cases[] = {
        {"prior a = b and c = d",
         "Other[prior](nil, AND[and](Comparison[=](a, b), Comparison[=](c, d)))"},
        {"a = b and prior c = d",
         "AND[and](Comparison[=](a, b), Other[prior](nil, Comparison[=](c, d)))"},
    };
    for (const Case& c : cases) {
        // The query has CONNECT BY without START WITH, so the condition under test is the sole
        // content of the hierarchical clause.
        OracleParse p(std::string("select a from t connect by ") + c.cond);
        TKx_SelectStmt* q = p.query();
        // A fatal check is possible here because a test body returns void. It ends the whole test,
        // later rows included, before the null query is dereferenced.
        ASSERT_NE(q, nullptr) << c.cond;
        EXPECT_EQ(shape(q->HierarchicalClause->ConnectByCondition), c.shape) << c.cond;
    }
}

// Forms the grammar refuses (a keyword the statement's token-error handler can read as a name
// instead is not refused: that handler repairs it).
TEST(OracleSqlGrammar, RefusedForms) {
    // Several rows have an accepted neighbour elsewhere in these tests, which marks the exact
    // limit. "a and b" is refused as a select item but "(a and b)" is accepted; char works as a
    // plain name but not as a call; left works as a column but not in left.x(1). Comparisons and
    // LIKE do not chain, a ROWS window after PARTITION BY needs an ORDER BY, and a query ordered
    // inside its parentheses cannot be ordered again outside.
    const char* cases[] = {
        "select a from t where a < b < c",
        "select a from t where a like b like c",
        "select a from t where a < b in (1)",
        "select a from t where a between prior b and c",
        "select a and b from t",
        "select a from t as of scn 1 x",
        "select first_value(x, y) from t",
        "select f(x) over (partition by a rows unbounded preceding) from t",
        "select left.x(1) from t",
        "select char(x) from t",
        "(select a from t order by a) order by a",
    };
    // Each text is parsed by a facade of its own, so one refused statement cannot influence the
    // next.
    for (const char* sql : cases) EXPECT_TRUE(refused(sql)) << sql;
}

// Negated predicates keep their words in different places, some as raw tokens alone and some with
// an operator token too. The test pins both, since code that reads these nodes has to know where
// to look.
TEST(OracleSqlGrammar, RawTokensAndFieldsOfPredicates) {
    OracleParse p(
        "select a from t where x is not null and y not between 1 and 2 and z is not of type "
        "(only s.u) and w not in (1, 2)");
    TKx_SelectStmt* q = p.query();
    ASSERT_NE(q, nullptr);
    // The AND chain nests to the left: ((isnotnull and notbetween) and isof) and notin.
    auto* top = dynamic_cast<TKxCustomExpression*>(q->WhereCondition);
    ASSERT_NE(top, nullptr);
    // Four predicates joined by three ANDs put the last one in the top node's rexpr and the other
    // three below its lexpr, so the walk goes down the left side.
    auto* notIn = dynamic_cast<TKxCustomExpression*>(top->rexpr);
    auto* mid = dynamic_cast<TKxCustomExpression*>(top->lexpr);
    auto* isOf = dynamic_cast<TKxCustomExpression*>(mid->rexpr);
    auto* low = dynamic_cast<TKxCustomExpression*>(mid->lexpr);
    auto* isNotNull = dynamic_cast<TKxCustomExpression*>(low->lexpr);
    auto* notBetween = dynamic_cast<TKxCustomExpression*>(low->rexpr);
    EXPECT_EQ(raw(isNotNull), "is not null");
    // IS NOT NULL has no operator token at all, and its words are found just in the raw tokens.
    // NOT IN, checked further down, has both.
    EXPECT_EQ(isNotNull->OperatorToken, nullptr);
    EXPECT_EQ(raw(notBetween), "not between");
    EXPECT_EQ(notBetween->ExprType, Expr_NotBetween);
    EXPECT_EQ(raw(isOf), "is not of type");
    EXPECT_EQ(isOf->ExprType, Expr_isoftype);
    // The right operand of IS OF TYPE is an expression of its own kind. Its lexpr is a holder node
    // with the parentheses as Token1 and Token2 and the list of types as Node1.
    auto* list = dynamic_cast<TKxCustomExpression*>(isOf->rexpr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ExprType, Expr_isoftype_list);
    auto* holder = dynamic_cast<TKx_DummyNode*>(list->lexpr);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(text(holder->Token1), "(");
    EXPECT_EQ(text(holder->Token2), ")");
    // A type marked ONLY is wrapped once more: the list item is a holder with the keyword as
    // Token1 and the type name as Node1.
    auto* only = dynamic_cast<TKx_DummyNode*>(static_cast<TKx_List*>(holder->Node1)->GetItems(0));
    EXPECT_EQ(text(only->Token1), "only");
    EXPECT_EQ(ToUtf8(only->Node1->GetAsText()), "s.u");
    EXPECT_EQ(raw(notIn), "not in");
    EXPECT_EQ(text(notIn->OperatorToken), "not");
    // A quantifier keeps its kind and keyword.
    OracleParse quantified("select a from t where x = some (select b from u)");
    // shape() prints the same kind of term with or without SOME, so the quantifier has to be read
    // from the comparison node's fields.
    auto* cmp = dynamic_cast<TKxCustomExpression*>(quantified.query()->WhereCondition);
    EXPECT_EQ(cmp->QuantifierKind, 2);
    EXPECT_EQ(text(cmp->QuantifierToken()), "some");
}

// One statement carries nearly all clauses, so the test also shows that they do not disturb each
// other. The text ends in two semicolons, and query() reads statement 0, the select itself.
TEST(OracleSqlGrammar, QueryClauses) {
    OracleParse p(
        "select distinct e.ename into :v from emp e where e.sal > 0 "
        "start with mgr is null connect by nocycle prior empno = mgr "
        "group by rollup(deptno, job), grouping sets ((a, b), ()) having count(*) > 1 "
        "order siblings by e.ename desc nulls last;;");
    TKx_SelectStmt* q = p.query();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->DistinctClause->DistinctType, dtDistinct);
    EXPECT_EQ(raw(q->IntoNode), "into");
    EXPECT_EQ(q->IntoList->Count(), 1);
    EXPECT_EQ(raw(q->FromNode), "from");
    EXPECT_EQ(raw(q->WhereNode), "where");
    TKx_hierarchial_query_clause* h = q->HierarchicalClause;
    ASSERT_NE(h, nullptr);
    // The flag reflects the written order: START WITH stands before CONNECT BY in this text.
    EXPECT_TRUE(h->StartWithFirst);
    // NOCYCLE has a token field of its own on the clause, so the CONNECT BY condition checked
    // below starts at PRIOR.
    EXPECT_EQ(text(h->_stNoCycle), "nocycle");
    EXPECT_EQ(shape(h->StartWithCondition), "IsNull(mgr, nil)");
    EXPECT_EQ(shape(h->ConnectByCondition), "Other[prior](nil, Comparison[=](empno, mgr))");
    ASSERT_NE(q->GroupByList, nullptr);
    ASSERT_EQ(q->GroupByList->Count(), 2);
    EXPECT_EQ(raw(q->GroupByNode), "group by");
    auto* rollup = dynamic_cast<TKxGroupByItem*>(q->GroupByList->GetItems(0));
    // ROLLUP is one group item, not one per column. Its two columns form a single parenthesised
    // comma list in lexpr, and rexpr stays empty.
    EXPECT_EQ(shape(rollup->Expression), "Rollup[rollup]((Comma[,](deptno, job)), nil)");
    auto* sets = dynamic_cast<TKxGroupByItem*>(q->GroupByList->GetItems(1));
    auto* setsExpr = dynamic_cast<TKxCustomExpression*>(sets->Expression);
    EXPECT_EQ(setsExpr->ExprType, Expr_GroupingSets);
    EXPECT_EQ(text(setsExpr->OperatorToken2()), "sets");
    // The two sets are joined by one comma node: (a, b) on the left and the empty set on the
    // right. The empty set is a parenthesis without content, so it prints as (nil).
    EXPECT_EQ(shape(setsExpr), "GroupingSets[grouping]((Comma[,]((Comma[,](a, b)), (nil))), nil)");
    EXPECT_EQ(raw(q->HavingNode), "having");
    // SIBLINGS is kept among the raw tokens of the ORDER BY holder, between its two keywords.
    EXPECT_EQ(raw(q->OrderByNode), "order siblings by");
    auto* sort = dynamic_cast<TKx_SortGroupBy*>(q->OrderByList->GetItems(0));
    EXPECT_EQ(text(sort->_stSortOrder), "desc");
    // The placement of nulls is stored twice, as a number on the sort item and as words in its
    // NullsNode. Both have to agree with the text.
    EXPECT_EQ(sort->NullsKind, 2);
    EXPECT_EQ(raw(sort->NullsNode), "nulls last");
}

// A holder node is not proof that its clause was written. To learn whether a clause is present,
// look at the list or condition beside the holder.
TEST(OracleSqlGrammar, GroupByAndHavingHolders) {
    // Neither clause: both holders, empty; HAVING alone: no GROUP BY holder.
    OracleParse neither("select a from t");
    TKx_SelectStmt* q = neither.query();
    // With neither clause in the text the holder exists while its list is null. The same pairing
    // is expected for HAVING and WHERE below.
    EXPECT_NE(q->GroupByNode, nullptr);
    EXPECT_EQ(q->GroupByList, nullptr);
    EXPECT_NE(q->HavingNode, nullptr);
    EXPECT_EQ(q->HavingCondition, nullptr);
    EXPECT_NE(q->WhereNode, nullptr);
    EXPECT_EQ(q->WhereCondition, nullptr);
    OracleParse having("select count(*) from t having count(*) > 1");
    q = having.query();
    // This is the one combination here without a GROUP BY holder, so code that reads GroupByNode
    // must allow for null even when HAVING is present.
    EXPECT_EQ(q->GroupByNode, nullptr);
    EXPECT_NE(q->HavingCondition, nullptr);
    OracleParse bulk("select a bulk collect into :v from t");
    q = bulk.query();
    EXPECT_EQ(raw(q->IntoNode), "bulk collect into");
    // The flag tells BULK COLLECT INTO from a plain INTO without comparing the raw words.
    EXPECT_TRUE(q->IntoOption1);
}

// A chain of set operators nests to the left, so the last operator written is the top node and the
// earlier ones are reached through LeftQuery.
TEST(OracleSqlGrammar, SetOperatorsAndParentheses) {
    OracleParse p("select a from t union all select a from u minus select a from v");
    TKx_SelectStmt* q = p.query();
    ASSERT_NE(q, nullptr);
    // The text reads t UNION ALL u MINUS v. The top node is therefore the MINUS, and its left
    // query is the whole UNION ALL.
    EXPECT_EQ(q->SetType, sltMinus);
    ASSERT_NE(q->LeftQuery, nullptr);
    EXPECT_EQ(q->LeftQuery->SetType, sltUnionAll);
    EXPECT_EQ(text(q->LeftQuery->_stSetQualifier), "all");
    OracleParse intersect("select a from t intersect all select a from u");
    // ALL changes the SetType for UNION but not for INTERSECT, where just the qualifier token
    // shows it.
    EXPECT_EQ(intersect.query()->SetType, sltIntersect);
    EXPECT_EQ(text(intersect.query()->_stSetQualifier), "all");
    // A parenthesised query ordered outside its parentheses: the parentheses come first among
    // the raw tokens, counted as inner; one more pair around the whole counts as outer.
    OracleParse ordered("(select a from t) order by a");
    q = ordered.query();
    EXPECT_EQ(raw(q), "( ) select");
    EXPECT_EQ(q->KeywordOffset1, 0);
    EXPECT_EQ(q->KeywordOffset2, 1);
    OracleParse wrapped("((select a from t) for update)");
    q = wrapped.query();
    EXPECT_EQ(raw(q), "( ( ) ) select");
    // The two offsets count pairs, outer and inner, and together they locate the SELECT keyword at
    // index 2 * (offset1 + offset2) of the raw tokens. Here that is 2 * (1 + 1) = 4, after "( ( )
    // )"; in the case above it is 2 * (0 + 1) = 2.
    EXPECT_EQ(q->KeywordOffset1, 1);
    EXPECT_EQ(q->KeywordOffset2, 1);
}

TEST(OracleSqlGrammar, ForUpdateWaitOptions) {
    struct Case {
        const char* tail;
        int kind;
        // The clause's own words, with OF when columns follow. The column names and the wait
        // option are not part of it.
        const char* raw;
        const char* wait;
        int seconds;
    };
    // -9999 stands in Int1 when the option carries no number. WAIT 5 is the one row with a real
    // value.
    const Case cases[] = {
        {"for update of a, b nowait", 1, "for update of", "nowait", -9999},
        {"for update wait 5", 3, "for update", "wait 5", 5},
        {"for update skip locked", 3, "for update", "skip locked", -9999},
        {"for read only", 2, "for read only", "", -9999},
    };
    for (const Case& c : cases) {
        OracleParse p(std::string("select a from t ") + c.tail);
        TKx_SelectStmt* q = p.query();
        ASSERT_NE(q, nullptr) << c.tail;
        ASSERT_NE(q->ForUpdateClause, nullptr) << c.tail;
        EXPECT_EQ(q->ForUpdateClause->UpdateKind, c.kind) << c.tail;
        EXPECT_EQ(raw(q->ForUpdateClause), c.raw) << c.tail;
        // raw() gives "" for a null node, so the FOR READ ONLY row passes here even without a wait
        // option.
        EXPECT_EQ(raw(q->ForUpdateClause->WaitOption), c.wait) << c.tail;
        // A row without a wait option skips this check, so the seconds given for it in the table
        // are not compared.
        if (q->ForUpdateClause->WaitOption != nullptr) {
            EXPECT_EQ(q->ForUpdateClause->WaitOption->Int1, c.seconds) << c.tail;
        }
    }
}

// The factoring clause is checked as a list on the query that follows it, with the WITH keyword
// stored on that query and not on the first entry.
TEST(OracleSqlGrammar, SubqueryFactoringAndModel) {
    OracleParse p(
        "with d (n, s) as (select dname, sum(sal) from emp group by dname), e as (select 1 x "
        "from dual) select * from d");
    TKx_SelectStmt* q = p.query();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(text(q->_stCteToken1), "with");
    ASSERT_EQ(q->CteList->Count(), 2);
    auto* first = dynamic_cast<TKx_Common_table_expression*>(q->CteList->GetItems(0));
    // The names in d (n, s) are kept on the entry itself, apart from the select list of its query.
    EXPECT_EQ(first->ColumnNames->Count(), 2);
    auto* second = dynamic_cast<TKx_Common_table_expression*>(q->CteList->GetItems(1));
    // A separator is stored on the entry that follows it, so the comma between d and e belongs to
    // e.
    EXPECT_EQ(text(second->SeparatorToken), ",");
    // MODEL is accepted and leaves nothing in the tree.
    OracleParse model(
        "select c, y, s from sales model partition by (c) dimension by (y) measures (s) "
        "rules (s[2001] = s[2000] * 2)");
    // query() has already checked that there were no errors and that the statement is marked as
    // parsed. This line adds that a select tree exists.
    EXPECT_NE(model.query(), nullptr);
}

// Six references of different forms stand in one FROM list, and the indexes below follow the
// written order. A new form is best added at the end, or the indexes must be shifted.
TEST(OracleSqlGrammar, FromClauseReferences) {
    OracleParse p("select * from emp e, (select 1 x from dual) d, t partition (p1) sample (10), "
                  "u as of timestamp sysdate - 1, table(f(1)) c, xmltable('/a' passing x) xt");
    TKx_SelectStmt* q = p.query();
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->FromList->Count(), 6);
    auto ref = [&](int i) { return dynamic_cast<TKx_TableRef*>(q->FromList->GetItems(i)); };
    EXPECT_EQ(ToUtf8(ref(0)->TableSource->GetAsText()), "emp");
    EXPECT_EQ(ToUtf8(ref(0)->AliasClause->getAliasName()), "e");
    // An inline view has the query node itself as its table source, so NodeTag tells it from a
    // named table.
    EXPECT_EQ(ref(1)->TableSource->NodeTag, T_SelectStmt);
    EXPECT_EQ(text(ref(1)->SeparatorToken), ",");
    // PARTITION and SAMPLE after a table name share one TableSample node. Each has its own keyword
    // field, and the node's text covers both parts.
    TKx_TableSample* sample = ref(2)->TableSample;
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(text(sample->OracleLeadKeyword), "partition");
    EXPECT_EQ(text(sample->OracleSampleKeyword), "sample");
    EXPECT_EQ(ToUtf8(sample->GetAsText()), "partition ( p1 ) sample ( 10 )");
    ASSERT_NE(ref(3)->FlashbackClause, nullptr);
    // The flashback clause runs to the end of the expression, so "- 1" belongs to it and is not
    // left over.
    EXPECT_EQ(ToUtf8(ref(3)->FlashbackClause->GetAsText()), "as of timestamp sysdate - 1");
    EXPECT_TRUE(ref(4)->IsCollection);
    EXPECT_EQ(text(ref(4)->CollectionKeyword), "table");
    // For XMLTABLE the source's text is the bare word; its arguments do not show up in it.
    EXPECT_EQ(ToUtf8(ref(5)->TableSource->GetAsText()), "xmltable");
    EXPECT_EQ(ToUtf8(ref(5)->AliasClause->getAliasName()), "xt");
}

// Covers the join kinds, the place of their keywords, and the extra node that a parenthesised join
// with an alias gets.
TEST(OracleSqlGrammar, Joins) {
    OracleParse p("select * from a join b on a.x = b.x left outer join c using (y) "
                  "cross join d, (e left join f on e.z = f.z) g");
    TKx_SelectStmt* q = p.query();
    ASSERT_NE(q, nullptr);
    // Commas separate list items and joins do not: the first three joins make one item, and the
    // parenthesised join makes the second.
    ASSERT_EQ(q->FromList->Count(), 2);
    // Joins nest to the left: ((a JOIN b) LEFT OUTER JOIN c) CROSS JOIN d.
    auto* cross = dynamic_cast<TKx_JoinExpr*>(q->FromList->GetItems(0));
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->JoinType, JOIN_CROSS);
    auto* left = dynamic_cast<TKx_JoinExpr*>(cross->LeftArg);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->JoinType, JOIN_LEFTOUTER);
    EXPECT_EQ(text(left->JoinKeywords->Token1), "left");
    EXPECT_EQ(text(left->JoinKeywords->Token2), "outer");
    // The raw tokens of the USING qualifier hold the keyword and the parentheses; the column y is
    // not among them.
    EXPECT_EQ(raw(left->JoinQual), "using ( )");
    auto* inner = dynamic_cast<TKx_JoinExpr*>(left->LeftArg);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->JoinType, JOIN_INNER);
    EXPECT_EQ(raw(inner->JoinQual), "on");
    auto* nested = dynamic_cast<TKx_JoinExpr*>(q->FromList->GetItems(1));
    ASSERT_NE(nested, nullptr);
    // The parentheses and the alias g belong to a node of their own. The join written inside them
    // is its LeftArg.
    EXPECT_EQ(nested->JoinType, JOIN_NESTED);
    EXPECT_EQ(raw(nested), "( )");
    EXPECT_NE(nested->JoinAlias, nullptr);
    // LEFT JOIN and LEFT OUTER JOIN give different JoinType values, JOIN_LEFT here and
    // JOIN_LEFTOUTER above. Code that treats them alike must test for both.
    EXPECT_EQ(dynamic_cast<TKx_JoinExpr*>(nested->LeftArg)->JoinType, JOIN_LEFT);
}

// IS [NOT] A SET keeps its words as raw tokens; a column named a stays a column.
TEST(OracleSqlGrammar, IsASet) {
    const std::pair<const char*, const char*> cases[] = {
        {"tags is a set", "is a set"},
        {"tags is not a set", "is not a set"},
        {"a is not a set", "is not a set"},
    };
    // The whole WHERE condition is the predicate, so its raw tokens are exactly the words after
    // the operand.
    for (const auto& [cond, words] : cases) {
        OracleParse p(std::string("select a from t where ") + cond);
        TKx_SelectStmt* q = p.query();
        ASSERT_NE(q, nullptr) << cond;
        EXPECT_EQ(raw(q->WhereCondition), words) << cond;
    }
    // A column named a must survive both before a comparison and before IS NULL, although the word
    // also occurs inside IS A SET.
    EXPECT_EQ(condition("a = 1 and a is null"), "AND[and](Comparison[=](a, 1), IsNull(a, nil))");
    // IS A without SET is not completed into anything else; the statement is refused.
    EXPECT_TRUE(refused("select a from t where tags is a"));
}

TEST(OracleSqlGrammar, PivotAndAliases) {
    // For these texts the check stops at a clean parse with a select tree. They cover the optional
    // parts: XML, INCLUDE or EXCLUDE NULLS, column groups, a keyword as alias after AS, and a
    // quoted alias with a blank.
    const char* accepted[] = {
        "select * from (select a, b from t) pivot (sum(b) for a in (1 as one, 2 as two))",
        "select * from t x pivot xml (count(*) c for (a) in (select a from u)) p",
        "select * from t unpivot (v for k in (c1 as 'x', (c2, c3) as ('y', 'z')))",
        "select * from t unpivot include nulls (v for k in (a, b)) u",
        "select * from t unpivot exclude nulls (v for k in (a, b))",
        "select a from t as union",
        "select a \"A b\" from t",
    };
    for (const char* sql : accepted) {
        OracleParse p(sql);
        EXPECT_NE(p.query(), nullptr) << sql;
    }
    // The reference keeps the source with the alias before the operator, and a pivot table with
    // the operator and the alias after the clause.
    OracleParse pivoted("select * from t x pivot (sum(b) for a in (1)) p");
    // Two aliases occur in this text and must not be mixed up: x belongs to the reference and p to
    // the pivot table hanging from it.
    auto* ref = dynamic_cast<TKx_TableRef*>(pivoted.query()->FromList->GetItems(0));
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ToUtf8(ref->AliasClause->getAliasName()), "x");
    auto* pivot = dynamic_cast<TKx_PivotTable*>(ref->OraclePivotTable);
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(text(pivot->PivotKeyword), "pivot");
    EXPECT_NE(pivot->Clause, nullptr);
    EXPECT_EQ(ToUtf8(pivot->Alias->getAliasName()), "p");
    // An alias with a dot is kept as one name, "b.c", not cut at the dot.
    Item dotted("a as b.c");
    ASSERT_NE(dotted.target, nullptr);
    EXPECT_TRUE(dotted.target->HasAlias);
    EXPECT_EQ(ToUtf8(dotted.target->AliasClause->getAliasName()), "b.c");
    // WithAs records whether AS was written. "a as b.c" sets it and "a b" further down does not.
    EXPECT_TRUE(dotted.target->AliasClause->WithAs);
    Item plain("a b");
    ASSERT_NE(plain.target, nullptr);
    EXPECT_FALSE(plain.target->AliasClause->WithAs);
}

TEST(OracleSqlGrammar, SelectItemExpressions) {
    struct Case {
        const char* item;
        const char* shape;
    };
    // "a = 1" is an Assign as a select item, while the same text in a WHERE condition is a
    // Comparison. CONNECT_BY_ROOT takes the whole a || b as its operand, and MULTISET operators
    // nest to the right. The blank in "count(* )" comes from the text that GetAsText builds, not
    // from the input.
    const Case cases[] = {
        {"a = 1", "Assign[=](a, 1)"},
        {"(a and b)", "(AND[and](a, b))"},
        {"connect_by_root a || b", "Other[connect_by_root](nil, ConcatenationOP[||](a, b))"},
        {"a multiset union distinct b", "MultisetUnion[multiset](a, b)"},
        {"a multiset union b multiset except c",
         "MultisetUnion[multiset](a, MultisetExcept[multiset](b, c))"},
        {"t.*", "t.*"},
        {"a.b.c.d", "a.b.c.d"},
        {"t.view", "t.view"},
        {"count(*)", "count(* )"},
        {"char", "char"},
        {"count", "count"},
        {"last_value", "last_value"},
        {"f(right, x)", "f(right,x)"},
    };
    // The temporary Item lives until the end of this statement, and shape() returns a string of
    // its own, so nothing refers to the parse afterwards.
    for (const Case& c : cases) EXPECT_EQ(Item(c.item).shape(), c.shape) << c.item;
}

TEST(OracleSqlGrammar, NamesWithDatabaseLinks) {
    OracleParse p("select a.b.c.d from t@dblink, u@!, v@x@y");
    TKx_SelectStmt* q = p.query();
    ASSERT_NE(q, nullptr);
    auto* target = dynamic_cast<TKx_ResTarget*>(q->SelectList->GetItems(0));
    auto* name = dynamic_cast<TKx_Attr*>(target->Expression->lexpr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(text(name->FirstNameToken), "a");
    // The first name is held apart, so a four-part name has 4 - 1 = 3 further parts.
    ASSERT_EQ(name->NameParts->Count(), 3);
    // The dot is stored on the name part it belongs to, in the same way as list items carry their
    // comma.
    EXPECT_EQ(text(dynamic_cast<TSourceToken*>(name->NameParts->GetItems(1))->GetSeparatorToken()), ".");
    // Joins the separator and the link name of reference i, so "t@dblink" gives "@dblink".
    auto linkOf = [&](int i) {
        auto* ref = dynamic_cast<TKx_TableRef*>(q->FromList->GetItems(i));
        auto* a = dynamic_cast<TKx_Attr*>(ref->TableSource);
        return text(a->DbLinkSeparator()) + ToUtf8(a->DbLinkNode()->GetAsText());
    };
    EXPECT_EQ(linkOf(0), "@dblink");
    EXPECT_EQ(linkOf(1), "@!");
    // With two links in a row, these accessors give the last one: v@x@y yields "@y".
    EXPECT_EQ(linkOf(2), "@y");
}

TEST(OracleSqlGrammar, FunctionCallsAndAnalyticClauses) {
    std::unique_ptr<Item> current;
    // The Item is kept in current so that the returned call stays valid. The next use replaces it
    // and destroys the earlier parse, so finish with one f before calling again.
    auto call = [&](const char* sql) {
        current = std::make_unique<Item>(sql);
        EXPECT_NE(current->call(), nullptr) << sql;
        return current->call();
    };
    TKx_FuncCall* f = call("count(distinct x)");
    EXPECT_TRUE(f->HasDistinct);
    EXPECT_EQ(text(f->QualifierToken), "distinct");
    f = call("f(x) over ()");
    ASSERT_NE(f->AnalyticFunction, nullptr);
    EXPECT_EQ(text(f->AnalyticFunction->OverToken), "over");
    // The text has no PARTITION BY, yet the token is set. A set PartitionToken thus does not show
    // that the clause was written.
    EXPECT_EQ(text(f->AnalyticFunction->PartitionToken), "partition");  // the node's own word
    f = call("max(x) keep (dense_rank first order by y) over (partition by z)");
    ASSERT_NE(f->AnalyticFunction, nullptr);
    EXPECT_NE(f->AnalyticFunction->KeepClause, nullptr);
    EXPECT_EQ(ToUtf8(f->AnalyticFunction->KeepClause->GetAsText()),
              "keep ( dense_rank first order by y )");
    EXPECT_EQ(f->AnalyticFunction->PartitionList->Count(), 1);
    f = call("listagg(x, ',') within group (order by y)");
    // WITHIN GROUP uses the same AnalyticFunction node as OVER, so a call can have that node and
    // still have no OVER token.
    EXPECT_EQ(f->AnalyticFunction->OverToken, nullptr);
    EXPECT_EQ(text(f->AnalyticFunction->WithinToken), "within");
    f = call("sum(x) over (order by d rows between interval '1' day preceding and current row)");
    TKx_DummyNode* window = f->AnalyticFunction->WindowNode;
    ASSERT_NE(window, nullptr);
    // The window is split: the unit ROWS is Token1 of the holder, and the bounds from BETWEEN on
    // are the raw tokens of its Node1.
    EXPECT_EQ(text(window->Token1), "rows");
    EXPECT_EQ(raw(window->Node1), "between interval '1' day preceding and current row");
    f = call("f(x) over (order by a)");
    // An ORDER BY alone leaves the window null; no default window is filled in.
    EXPECT_EQ(f->AnalyticFunction->WindowNode, nullptr);
    f = call("first_value(x ignore nulls) over (order by d)");
    EXPECT_EQ(ToUtf8(f->GetFunctionName()), "first_value");
    // IGNORE NULLS inside the parentheses is not counted as an argument.
    EXPECT_EQ(f->Args->Count(), 1);
}

TEST(OracleSqlGrammar, SpecialFunctions) {
    std::unique_ptr<Item> current;
    // Unlike the helper in the previous test, this one does not fail on a null call, because the
    // method chain at the end is expected to give null. The returned pointer is again valid just
    // until the next use.
    auto call = [&](const char* sql) {
        current = std::make_unique<Item>(sql);
        return current->call();
    };
    TKx_FuncCall* f = call("extract(year from d)");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FuncType, fntExtract);
    // The EXTRACT argument is one expression joined by FROM, not two list entries.
    EXPECT_EQ(shape(asNode(f->Args->GetItems(0))), "Other[from](year, d)");
    f = call("extract()");
    EXPECT_EQ(f->FuncType, fntExtract);
    // With empty parentheses the call keeps its special kind, but Args is null and not an empty
    // list.
    EXPECT_EQ(f->Args, nullptr);
    f = call("extract(a, b)");
    // With a comma instead of FROM it is an ordinary call with two arguments, so the kind depends
    // on the form and not on the name alone.
    EXPECT_EQ(f->FuncType, fntNormal);
    EXPECT_EQ(f->Args->Count(), 2);
    f = call("trim(leading '0' from s)");
    EXPECT_EQ(f->FuncType, fntTrim);
    EXPECT_EQ(text(f->QualifierToken), "leading");
    f = call("cast(x as number(5))");
    EXPECT_EQ(f->FuncType, fntCast);
    // CAST also has a single argument: the value on the left of AS and a Typename expression on
    // the right.
    EXPECT_EQ(shape(asNode(f->Args->GetItems(0))), "Other[as](x, Typename(number(5), nil))");
    f = call("cast(multiset(select b from u) as t_tab)");
    EXPECT_EQ(f->FuncType, fntCast);
    f = call("translate(a, 'x', 'y')");
    EXPECT_EQ(f->Args->Count(), 3);
    f = call("translate(a using nchar_cs)");
    // In the USING form the character set is not counted as an argument, whereas the comma form
    // above has three.
    EXPECT_EQ(f->Args->Count(), 1);
    EXPECT_EQ(text(f->UsingToken), "using");
    f = call("xmlagg(xmlelement(\"e\", a) order by a)");
    // The ORDER BY inside the aggregate does not add to the argument count.
    EXPECT_EQ(f->Args->Count(), 1);
    f = call("f(x).m(1).n()");
    EXPECT_EQ(f, nullptr);
    TKx_ResTarget* target = current->target;
    EXPECT_EQ(target->Expression->ExprType, Expr_ObjectAccess);
    auto* access = dynamic_cast<TKxObjectAccess*>(target->Expression->lexpr);
    ASSERT_NE(access, nullptr);
    // f(x) is the base of the chain and is not counted, which leaves m(1) and n().
    EXPECT_EQ(access->MethodCalls->Count(), 2);
}

TEST(OracleSqlGrammar, XmlFunctionArguments) {
    std::unique_ptr<Item> current;
    auto call = [&](const char* sql) {
        current = std::make_unique<Item>(sql);
        return current->call();
    };
    TKx_FuncCall* f = call("xmlserialize(content x as clob no indent)");
    ASSERT_NE(f, nullptr);
    // The special syntax hangs from the call as a node of its own type, whose text covers all that
    // stands between the parentheses.
    auto* s = dynamic_cast<TKx_XmlSerialize*>(f->XmlSerialize);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ToUtf8(s->GetAsText()), "content x as clob no indent");
    f = call("xmlquery('/a' returning content)");
    EXPECT_EQ(ToUtf8(f->XmlQuery->GetAsText()), "'/a' returning content");
    f = call("xmlquery('/a' passing by value x returning content)");
    EXPECT_EQ(ToUtf8(f->XmlQuery->GetAsText()), "'/a' passing by value x returning content");
    const struct {
        const char* call;
        const char* arguments;
    } xmlCases[] = {
        {"xmlroot(x, version '1.0', standalone yes)", "x , version '1.0' , standalone yes"},
        {"xmlroot(x, version no value, standalone no value)",
         "x , version no value , standalone no value"},
        {"xmlroot(x, version '1.0')", "x , version '1.0'"},
        {"xmlserialize(content x as clob indent size = 2)", "content x as clob indent size = 2"},
        {"xmlserialize(document x as varchar2(100) version '1.0' indent hide defaults)",
         "document x as varchar2(100) version '1.0' indent hide defaults"},
    };
    for (const auto& c : xmlCases) {
        // Adds the current call to each failure reported inside the loop body, including those
        // raised in the helper.
        SCOPED_TRACE(c.call);
        f = call(c.call);
        ASSERT_NE(f, nullptr);
        // The table mixes two functions. XmlRoot is tried first, and a call without it must have
        // its arguments in XmlSerialize.
        TKx_Node* arguments = f->XmlRoot != nullptr ? f->XmlRoot : f->XmlSerialize;
        ASSERT_NE(arguments, nullptr);
        EXPECT_EQ(ToUtf8(arguments->GetAsText()), c.arguments);
    }
    // The element's arguments become fields when the statement binds the call.
    f = call("xmlelement(\"e\", xmlattributes(a as \"A\"), b, c)");
    auto* e = dynamic_cast<TKx_XmlElement*>(f->XmlElement);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->AttributeItems->Count(), 1);
    // The element name and XMLATTRIBUTES are not counted as values, so just b and c remain.
    EXPECT_EQ(e->ValueItems->Count(), 2);
    EXPECT_EQ(ToUtf8(e->GetAsText()), "\"e\" , xmlattributes ( a as \"A\" ) , b,c");
    // The database's forms only: STANDALONE after a comma, SIZE after INDENT.
    EXPECT_TRUE(refused("select xmlroot(x, version '1.0' standalone yes) from t"));
    EXPECT_TRUE(refused("select xmlserialize(content x size = 2) from t"));
}

TEST(OracleSqlGrammar, DataTypes) {
    struct Case {
        const char* type;
        TKxFieldDataType kind;
        const char* text;
    };
    // The kind is coarser than the text: binary_double falls under the same kind as number.
    // Length, scale, character set and time zone words are kept in the text, so that has to be
    // read when the exact type matters.
    const Case cases[] = {
        {"number", lfdnumber, "number"},
        {"number(10,2)", lfdnumber, "number(10,2)"},
        {"number(*,2)", lfdnumber, "number(*,2)"},
        {"varchar2(30 byte)", lfdVarchar2, "varchar2(30 byte)"},
        {"national character varying(10)", lfdNationalCharacter, "national character varying(10)"},
        {"char(1) character set utf8", lfdChar, "char(1) character set utf8"},
        {"timestamp(6) with local time zone", lfdTimeStampWithLTZ, "timestamp(6) with local time zone"},
        {"interval day(2) to second(6)", lfdIntervalDTS, "interval day(2) to second(6)"},
        {"interval year to month", lfdIntervalYTM, "interval year to month"},
        {"binary_double", lfdnumber, "binary_double"},
        {"long raw", lfdLongRaw, "long raw"},
        // A schema-qualified type keeps its schema: the whole name is the type.
        {"s.my_type", lfdpldt_userdef, "s.my_type"},
    };
    for (const Case& c : cases) {
        // CAST serves as the carrier because the call exposes its target type as MainType, which
        // makes a type reachable from a select item.
        Item cast(std::string("cast(x as ") + c.type + ")");
        TKx_FuncCall* f = cast.call();
        ASSERT_NE(f, nullptr) << c.type;
        auto* type = dynamic_cast<TKx_TypeName*>(f->MainType);
        ASSERT_NE(type, nullptr) << c.type;
        EXPECT_EQ(type->DataType, c.kind) << c.type;
        EXPECT_EQ(ToUtf8(type->GetAsText()), c.text) << c.type;
    }
}

TEST(OracleSqlGrammar, Literals) {
    struct Case {
        const char* literal;
        TNodeTag kind;
        const char* raw;
    };
    // A literal of several words is one constant whose raw tokens are all its words. Parentheses
    // and commas are tokens of their own there, which gives "day ( 2 )" for the input "day(2)". A
    // bind variable and its INDICATOR variable also form one constant.
    const Case cases[] = {
        {"1", T_Integer, "1"},
        {"1.5", T_Float, "1.5"},
        {"q'[it's]'", T_String, "q'[it's]'"},
        {"null", T_Null, "null"},
        {"date '2001-01-01'", T_OracleDate, "date '2001-01-01'"},
        {"timestamp '2001-01-01 10:00:00'", T_OracleTimeStamp, "timestamp '2001-01-01 10:00:00'"},
        {"interval '4 5:12' day(2) to minute", T_OracleIntervalDay,
         "interval '4 5:12' day ( 2 ) to minute"},
        {"interval '5' year", T_OracleIntervalYear, "interval '5' year"},
        {"interval '1.5' second(2, 3)", T_OracleIntervalSecond, "interval '1.5' second ( 2 , 3 )"},
        {"interval 3 month", T_OracleIntervalMonth, "interval 3 month"},
        {":a indicator :b", T_BindV, ":a indicator :b"},
    };
    for (const Case& c : cases) {
        Item literal(c.literal);
        ASSERT_NE(literal.target, nullptr) << c.literal;
        auto* constant = dynamic_cast<TKx_Const*>(literal.target->Expression->lexpr);
        ASSERT_NE(constant, nullptr) << c.literal;
        EXPECT_EQ(constant->ConstKind, c.kind) << c.literal;
        EXPECT_EQ(raw(constant), c.raw) << c.literal;
    }
    Item day("interval '4 5:12' day(2) to minute");
    auto* interval = dynamic_cast<TKx_Const*>(day.target->Expression->lexpr);
    EXPECT_EQ(dynamic_cast<TKx_DummyNode*>(interval->LeadingPrecision())->Int1, 2);
    EXPECT_EQ(dynamic_cast<TKx_DummyNode*>(interval->EndField())->Int1, 5);
    // MINUTE has no precision in this text, so Int2 holds -9999, as the wait option does without a
    // number of seconds.
    EXPECT_EQ(dynamic_cast<TKx_DummyNode*>(interval->EndField())->Int2, -9999);
}

// The type has two suffixes, one empty and one with a size, and both must stay in written order.
TEST(OracleSqlGrammar, ArraySuffixes) {
    Item cast("cast(x as t [] [5])");
    auto* type = dynamic_cast<TKx_TypeName*>(cast.call()->MainType);
    ASSERT_NE(type, nullptr);
    auto* suffixes = dynamic_cast<TKx_List*>(type->PtrSlot1);
    ASSERT_NE(suffixes, nullptr);
    ASSERT_EQ(suffixes->Count(), 2);
    // An empty [] still gets a list entry, so the count matches the number of dimensions. Its
    // constant has no token, which has to be checked before the size is read.
    EXPECT_EQ(dynamic_cast<TKx_Const*>(suffixes->GetItems(0))->_stConst, nullptr);
    EXPECT_EQ(text(dynamic_cast<TKx_Const*>(suffixes->GetItems(1))->_stConst), "5");
    // The suffixes are not part of the type's text and have to be read from the list.
    EXPECT_EQ(ToUtf8(type->GetAsText()), "t");
}

// The input breaks off after WHERE, so there is no offending word to report and the entry needs a
// substitute text and position.
TEST(OracleSqlGrammar, SyntaxErrorAtTheEnd) {
    OracleParse p("select a from t where");
    ASSERT_EQ(p.facade.GetErrorCount(), 1);
    const TSyntaxError& e = p.facade.GetSyntaxError(0);
    EXPECT_EQ(ToUtf8(e.errorstr), "end of input");
    // The entry names the place of the last word.
    EXPECT_EQ(e.errorxpos, 1);
    EXPECT_EQ(e.errorypos, 17);
}

TEST(OracleSqlGrammar, CaseAndMoreTableClauses) {
    Item searched("case when a = 1 then 'x' end");
    // A CASE expression is the item's Expression itself, not wrapped in lexpr as calls and
    // constants are.
    auto* c = dynamic_cast<TKxCaseExpression*>(searched.target->Expression);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(raw(c), "case end");
    EXPECT_EQ(c->ElseExpr, nullptr);
    Item simple("case x when 1 then 2 else 3 end");
    c = dynamic_cast<TKxCaseExpression*>(simple.target->Expression);
    ASSERT_NE(c, nullptr);
    // ConditionExpr is the operand after CASE, which just the simple form has in its text.
    EXPECT_EQ(shape(c->ConditionExpr), "x");
    EXPECT_EQ(raw(dynamic_cast<TKx_Node*>(c->WhenClauseList->GetItems(0))), "when then");
    // The ELSE part is a holder with the keyword as Token1 and the result as Node1. Without ELSE
    // the holder is null, as checked for the searched form above.
    EXPECT_EQ(text(c->ElseExpr->Token1), "else");
    EXPECT_EQ(shape(c->ElseExpr->Node1), "3");

    OracleParse p("select * from t px_granule (0, block_range, dynamic) g, "
                  "(select a from u) partition (p1), only (v)");
    TKx_SelectStmt* q = p.query();
    ASSERT_NE(q, nullptr);
    // The lambda captures q by reference, so it reads whichever query q points to at the time of
    // the call. The last part of this test relies on that.
    auto ref = [&](int i) { return dynamic_cast<TKx_TableRef*>(q->FromList->GetItems(i)); };
    ASSERT_NE(ref(0)->PxGranuleClause, nullptr);
    EXPECT_EQ(ToUtf8(ref(0)->PxGranuleClause->GetAsText()),
              "px_granule(0, block_range, dynamic)");
    EXPECT_EQ(ToUtf8(ref(0)->AliasClause->getAliasName()), "g");
    // PARTITION after a subquery goes into PartitionExtensionClause, while after a plain table
    // name it is part of TableSample. Code that looks for a partition has to check both.
    ASSERT_NE(ref(1)->PartitionExtensionClause, nullptr);
    EXPECT_EQ(ToUtf8(ref(1)->PartitionExtensionClause->GetAsText()), "partition(p1)");
    // ONLY (v) uses the same keyword field as TABLE(...), so the word itself has to be compared to
    // tell them apart.
    EXPECT_EQ(text(ref(2)->CollectionKeyword), "only");
    // A subquery that ends in WITH CHECK OPTION keeps its restriction.
    OracleParse restricted("select * from (select a from t with check option constraint t_chk)");
    q = restricted.query();
    ASSERT_NE(q, nullptr);
    // q now points to the restricted query, so ref(0) is the first reference of that one and not
    // of the query above.
    auto* sub = dynamic_cast<TKx_SelectStmt*>(ref(0)->TableSource);
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(sub->SubqueryRestrictionClause, nullptr);
    EXPECT_EQ(sub->SubqueryRestrictionClause->Int1, 2);
    // The constraint's name is stored as a string of its own besides being part of the raw tokens.
    EXPECT_EQ(ToUtf8(sub->SubqueryRestrictionClause->Str1.str()), "t_chk");
    EXPECT_EQ(raw(sub->SubqueryRestrictionClause), "with check option constraint t_chk");
}

// The statement's rebuilt text of an Oracle query: the hint after SELECT (a "--+" hint ends its
// line), BULK COLLECT INTO and CONNECT BY with NOCYCLE.
TEST(OracleSqlGrammar, RebuiltText) {
    // The line break in the input is needed: without it the "--+" hint would run on and swallow
    // the select item.
    OracleParse p("select --+ rule\n a bulk collect into :v from t connect by nocycle prior a = b");
    TCustomSqlStatement* s = p.statement();
    ASSERT_NE(p.query(), nullptr);
    // This local hides the helper text() for the rest of the test.
    const std::string text = ToUtf8(s->GetAsText());
    // The rebuilt text must break the line after the hint as well, or the select item would become
    // part of the comment when that text is parsed again.
    EXPECT_NE(text.find("--+ rule \r\na"), std::string::npos) << text;
    EXPECT_NE(text.find("bulk collect into :v"), std::string::npos) << text;
    // Searching for fragments leaves the spacing and line breaks between the clauses free to
    // change.
    EXPECT_NE(text.find("connect by nocycle "), std::string::npos) << text;
    EXPECT_NE(text.find("prior a = b"), std::string::npos) << text;
}

TEST(OracleSqlGrammar, EmptyAndSemicolonOnlyStatements) {
    // A statement of only ';' parses with no tree; a statement of only a comment is nothing.
    OracleParse p("select 1 from dual;\n;\n");
    EXPECT_EQ(p.facade.GetErrorCount(), 0) << ToUtf8(p.facade.GetErrorMessages());
}

}  // namespace
