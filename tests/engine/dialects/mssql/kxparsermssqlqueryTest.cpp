// The SQL Server query rules: query blocks, set operations, parenthesised queries, ORDER BY,
// FROM with table names, aliases and joins. Each case is an input and the dump of its root node
// (tests/tools/treedump) or the messages it yields.
#include <gtest/gtest.h>

#include <string>

#include "core/kxerror.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_query.h"
#include "engine/dialects/mssql/mssqlparsecheck.h"
#include "tools/treedump/treedump.h"

using namespace zant;
using namespace zant::treedump;

namespace {

// Takes a half-open range, so a test hands over its whole local array through std::begin and
// std::end. The check is an EXPECT, so one mismatch does not hide the cases after it, and the SQL
// text is printed because nothing else in the failure message names the case.
void expectDumps(const DumpCase* begin, const DumpCase* end) {
    for (const DumpCase* c = begin; c != end; ++c) EXPECT_EQ(parsed(c->sql), c->dump) << ToUtf8(c->sql);
}

// INTERSECT gets no higher precedence than UNION here: "a union b intersect c except d" comes out
// as except(intersect(union(a, b), c), d), strictly in written order. A right operand becomes a
// set operation itself only through parentheses, and those are then counted on the inner SetOp and
// not on its two queries. UNION ALL has a kind of its own, while INTERSECT ALL keeps sltIntersect
// and shows ALL only as a further word.
TEST(MssqlQuery, SetOperationsNestToTheLeft) {
    const DumpCase cases[] = {
        {u"select a union all select b",
         "_TMssqlStmt{SetOp{sltUnionAll union all Query{[Target{Attr{a}}]} "
         "Query{[Target{Attr{b}}]}}}"},
        {u"select a intersect all select b",
         "_TMssqlStmt{SetOp{sltIntersect intersect all Query{[Target{Attr{a}}]} "
         "Query{[Target{Attr{b}}]}}}"},
        {u"select a minus select b",
         "_TMssqlStmt{SetOp{sltMinus minus Query{[Target{Attr{a}}]} Query{[Target{Attr{b}}]}}}"},
        {u"select a union select b intersect select c except select d",
         "_TMssqlStmt{SetOp{sltExcept except SetOp{sltIntersect intersect SetOp{sltUnion union "
         "Query{[Target{Attr{a}}]} Query{[Target{Attr{b}}]}} Query{[Target{Attr{c}}]}} "
         "Query{[Target{Attr{d}}]}}}"},
        {u"select a union (select b union select c)",
         "_TMssqlStmt{SetOp{sltUnion union Query{[Target{Attr{a}}]} SetOp{sltUnion union "
         "Query{[Target{Attr{b}}]} Query{[Target{Attr{c}}]} parens=1/0 raw=(,)}}}"},
    };
    expectDumps(std::begin(cases), std::end(cases));
}

// In the dump "parens=outer/inner" the second number counts the pairs that were closed before a
// trailing clause was attached. "(select a from t) order by a" therefore gives 0/1, whereas the
// same pair with nothing attached behind it would count as 1/0.
TEST(MssqlQuery, OrderByPlacement) {
    const DumpCase cases[] = {
        {u"select a from t order by a desc, b",
         "_TMssqlStmt{Query{[Target{Attr{a}}] from=[Table{Attr{t}}] order=[Sort{Attr{a} desc} "
         ",|Sort{Attr{b}}]}}"},
        // The ORDER BY of a set operation belongs to its last query block.
        {u"select a from t union select b from u order by 1",
         "_TMssqlStmt{SetOp{sltUnion union Query{[Target{Attr{a}}] from=[Table{Attr{t}}]} "
         "Query{[Target{Attr{b}}] from=[Table{Attr{u}}] order=[Sort{Const{T_Integer 1}}]}}}"},
        // After a parenthesised query it belongs to that query; its parentheses become inner.
        {u"(select a from t) order by a",
         "_TMssqlStmt{Query{[Target{Attr{a}}] from=[Table{Attr{t}}] order=[Sort{Attr{a}}] "
         "parens=0/1 raw=(,),select}}"},
        {u"(select a) order by a union select b",
         "_TMssqlStmt{SetOp{sltUnion union Query{[Target{Attr{a}}] order=[Sort{Attr{a}}] "
         "parens=0/1 raw=(,),select} Query{[Target{Attr{b}}]}}}"},
    };
    expectDumps(std::begin(cases), std::end(cases));
}

// Pairs are counted on the query node and do not become wrapper nodes, so "((select 1))" is one
// Query with 2/0. In "((select a) order by a)" the inner pair closes before the ORDER BY and the
// outer one after it, which gives 1/1. The raw tokens list the parentheses in source order with
// SELECT last.
TEST(MssqlQuery, ParenthesesLiveInTheQueryNode) {
    const DumpCase cases[] = {
        {u"((select 1))", "_TMssqlStmt{Query{[Target{Const{T_Integer 1}}] parens=2/0 raw=(,(,),),select}}"},
        {u"(select a) union all select b",
         "_TMssqlStmt{SetOp{sltUnionAll union all Query{[Target{Attr{a}}] parens=1/0 "
         "raw=(,),select} Query{[Target{Attr{b}}]}}}"},
        {u"((select a) order by a)",
         "_TMssqlStmt{Query{[Target{Attr{a}}] order=[Sort{Attr{a}}] parens=1/1 "
         "raw=(,(,),),select}}"},
    };
    expectDumps(std::begin(cases), std::end(cases));
}

// A query block without a clause may still have that clause's node. DISTINCT, INTO, FROM and WHERE
// have nodes here although "select 1" writes none of them, while ORDER BY has none. To learn
// whether a clause was written, look at its content (DistinctType, FromList, WhereCondition),
// because a node that is not null proves nothing.
TEST(MssqlQuery, QueryBlockAlwaysHasItsClauseNodes) {
    MssqlParse p(u"select 1");
    TKx_SelectStmt* q = rootQuery(p);
    ASSERT_NE(q, nullptr);
    EXPECT_NE(q->DistinctClause, nullptr);
    EXPECT_EQ(q->DistinctClause->DistinctType, dtNone);
    EXPECT_NE(q->IntoNode, nullptr);
    EXPECT_NE(q->FromNode, nullptr);
    EXPECT_NE(q->WhereNode, nullptr);
    EXPECT_EQ(q->FromList, nullptr);
    EXPECT_EQ(q->WhereCondition, nullptr);
    EXPECT_EQ(q->OrderByNode, nullptr);
    // Without parentheses SELECT is the one raw token of the query, and _stSelect points to that
    // same token object, not to a copy.
    EXPECT_EQ(q->GetRawTokens()->Count(), 1);
    EXPECT_EQ(q->_stSelect, q->GetRawTokens()->GetItem(0));
}

// A dotted name keeps its first part apart from the rest: "dbo.t" is dbo with parts=[t]. The comma
// between two tables is stored with the item that follows it, hence ",|" before the second. The
// parentheses of a derived table are counted on its query (1/0), not on the table reference.
TEST(MssqlQuery, ClausesOfAQueryBlock) {
    const DumpCase cases[] = {
        {u"select distinct a into t2 from t where a > 1",
         "_TMssqlStmt{Query{distinct [Target{Attr{a}}] into=[Attr{t2}] from=[Table{Attr{t}}] "
         "where=Expr_Comparison(> Attr{a} Const{T_Integer 1})}}"},
        {u"select a from dbo.t x, u as y",
         "_TMssqlStmt{Query{[Target{Attr{a}}] from=[Table{Attr{dbo dot=. parts=[t]} alias=x} "
         ",|Table{Attr{u} alias=as [y]}]}}"},
        {u"select a from (select b from u) d",
         "_TMssqlStmt{Query{[Target{Attr{a}}] from=[Table{Query{[Target{Attr{b}}] "
         "from=[Table{Attr{u}}] parens=1/0 raw=(,),select} alias=d}]}}"},
    };
    expectDumps(std::begin(cases), std::end(cases));
}

// An ON belongs to the nearest join still waiting for one. In "a join b join c on y on x" the
// first ON closes the join of b and c, so that join becomes the right operand of the outer one,
// which takes x. The written words also decide the type: LEFT gives JOIN_LEFT and LEFT OUTER gives
// JOIN_LEFTOUTER, so code that looks for left joins has to accept both. A join in parentheses is
// wrapped in a JOIN_NESTED whose right side is nil.
TEST(MssqlQuery, Joins) {
    const DumpCase cases[] = {
        {u"select * from a join b on x left join c on y",
         "_TMssqlStmt{Query{[Target{Attr{*}}] from=[Join{JOIN_LEFT Join{JOIN_INNER "
         "Table{Attr{a}} Table{Attr{b}} on=Attr{x} raw=join} Table{Attr{c}} on=Attr{y} "
         "raw=join}]}}"},
        {u"select * from a join b join c on y on x",
         "_TMssqlStmt{Query{[Target{Attr{*}}] from=[Join{JOIN_INNER Table{Attr{a}} "
         "Join{JOIN_INNER Table{Attr{b}} Table{Attr{c}} on=Attr{y} raw=join} on=Attr{x} "
         "raw=join}]}}"},
        {u"select * from a inner join b on x right outer join c on y full join d on z",
         "_TMssqlStmt{Query{[Target{Attr{*}}] from=[Join{JOIN_FULL Join{JOIN_RIGHTOUTER "
         "Join{JOIN_INNER Table{Attr{a}} Table{Attr{b}} on=Attr{x} raw=join} Table{Attr{c}} "
         "on=Attr{y} raw=join} Table{Attr{d}} on=Attr{z} raw=join}]}}"},
        {u"select * from a cross join b cross apply f outer apply g",
         "_TMssqlStmt{Query{[Target{Attr{*}}] from=[Join{JOIN_OUTERAPPLY Join{JOIN_CROSSAPPLY "
         "Join{JOIN_CROSS Table{Attr{a}} Table{Attr{b}} raw=cross,join} "
         "Table{Attr{f}} raw=cross,apply} Table{Attr{g}} raw=outer,apply}]}}"},
        {u"select * from a left outer hash join b on x",
         "_TMssqlStmt{Query{[Target{Attr{*}}] from=[Join{JOIN_LEFTOUTER Table{Attr{a}} "
         "Table{Attr{b}} hint=hash on=Attr{x} raw=join}]}}"},
        {u"select * from (a join b on x) left join c on y",
         "_TMssqlStmt{Query{[Target{Attr{*}}] from=[Join{JOIN_LEFT Join{JOIN_NESTED "
         "Join{JOIN_INNER Table{Attr{a}} Table{Attr{b}} on=Attr{x} raw=join} nil raw=(,)} "
         "Table{Attr{c}} on=Attr{y} raw=join}]}}"},
    };
    expectDumps(std::begin(cases), std::end(cases));
}

// HAVING may stand before GROUP BY; the second case fills the same two clauses as the usual order,
// and the dump prints the group first either way.
TEST(MssqlQuery, GroupByHavingAndPaging) {
    const DumpCase cases[] = {
        {u"select a from t group by all a, b with rollup having count(*) > 1",
         "_TMssqlStmt{Query{[Target{Attr{a}}] from=[Table{Attr{t}}] group=[Attr{a} ,|Attr{b}] "
         "all with rollup having=Expr_Comparison(> Expr_FuncCall(nil Call{Attr{count} star q=* ()} nil) "
         "Const{T_Integer 1})}}"},
        {u"select a from t having a > 1 group by a",
         "_TMssqlStmt{Query{[Target{Attr{a}}] from=[Table{Attr{t}}] group=[Attr{a}] "
         "having=Expr_Comparison(> Attr{a} Const{T_Integer 1})}}"},
        {u"select a from t order by a offset 10 rows fetch next 5 rows only",
         "_TMssqlStmt{Query{[Target{Attr{a}}] from=[Table{Attr{t}}] order=[Sort{Attr{a}}] "
         "paging=offset 10 rows fetch next 5 rows only}}"},
    };
    expectDumps(std::begin(cases), std::end(cases));

    // HAVING alone gives a HAVING clause node and no GROUP BY clause node; neither gives an
    // empty GROUP BY clause node.
    MssqlParse having(u"select 1 having 1 = 1");
    TKx_SelectStmt* q = rootQuery(having);
    ASSERT_NE(q, nullptr);
    // GroupByNode is null here although the query has a HAVING, and below it is not null although
    // the query groups by nothing. The node thus can't serve as a test for grouping; GroupByList
    // can.
    EXPECT_EQ(q->GroupByNode, nullptr);
    ASSERT_NE(q->HavingNode, nullptr);
    EXPECT_EQ(q->HavingNode->GetRawTokens()->Count(), 1);
    MssqlParse neither(u"select 1");
    q = rootQuery(neither);
    ASSERT_NE(q, nullptr);
    ASSERT_NE(q->GroupByNode, nullptr);
    EXPECT_EQ(q->GroupByList, nullptr);
    // HavingNode exists with and without a written HAVING, so the null HavingCondition is what
    // marks the clause as absent.
    ASSERT_NE(q->HavingNode, nullptr);
    EXPECT_EQ(q->HavingCondition, nullptr);
}

// Hints may be separated by a comma or by a blank alone: in "nolock readpast, index = 2" only the
// third hint carries a separator. The two ways to name an index also stay apart, INDEX(ix1) as a
// hint with a list and INDEX = 2 as an assignment. Hints without WITH are accepted too, and the
// dump then lacks both the "(with)" mark and the WITH token.
TEST(MssqlQuery, TableHints) {
    const DumpCase cases[] = {
        {u"select * from t with (nolock, index(ix1))",
         "_TMssqlStmt{Query{[Target{Attr{*}}] from=[Table{Attr{t} hints(with)=[nolock "
         ",|index[Attr{ix1}]] raw=(,),with}]}}"},
        {u"select * from t (nolock)",
         "_TMssqlStmt{Query{[Target{Attr{*}}] from=[Table{Attr{t} hints=[nolock] raw=(,)}]}}"},
        {u"select * from t x with (nolock readpast, index = 2) join u on a",
         "_TMssqlStmt{Query{[Target{Attr{*}}] from=[Join{JOIN_INNER Table{Attr{t} alias=x "
         "hints(with)=[nolock readpast ,|index = 2] raw=(,),with} Table{Attr{u}} on=Attr{a} "
         "raw=join}]}}"},
    };
    expectDumps(std::begin(cases), std::end(cases));
}

// Unlike ORDER BY, which goes to the last query block, an OPTION clause after a set operation is
// attached to the SetOp itself. After a parenthesised query it goes to that query, and the pair
// then counts as inner (0/1).
TEST(MssqlQuery, OptionClause) {
    const DumpCase cases[] = {
        {u"select a from t union select b from u option (hash union, maxdop 2)",
         "_TMssqlStmt{SetOp{sltUnion union Query{[Target{Attr{a}}] from=[Table{Attr{t}}]} "
         "Query{[Target{Attr{b}}] from=[Table{Attr{u}}]} option=option (hash union,maxdop 2)}}"},
        {u"(select a) option (recompile, optimize for (@p = 1, @q unknown))",
         "_TMssqlStmt{Query{[Target{Attr{a}}] option=option (recompile,optimize for ( @p = 1 , "
         "@q unknown )) parens=0/1 raw=(,),select}}"},
    };
    expectDumps(std::begin(cases), std::end(cases));

    // Both clauses reach the same query node, the first inside the outer parentheses and the
    // second behind them. The refusal arrives as a thrown EKxError and not as an entry in the
    // parser's messages.
    MssqlParse p(u"((select a) option (recompile)) option (maxdop 1)");
    try {
        p.run();
        // Reached only when run() returns normally; without this line a parser that accepted the
        // input would let the test pass.
        ADD_FAILURE() << "no error";
    } catch (const EKxError& e) {
        EXPECT_STREQ(e.what(), "Multiple OPTION clauses not allowed");
    }
}

// Brackets in the dump mark an alias stored as a list of name parts, and their absence marks a
// single token. A select-list alias is a list even without AS ("b y" gives [y]), whereas a table
// alias is a list only after AS. String aliases are single tokens in both places.
TEST(MssqlQuery, Aliases) {
    const DumpCase cases[] = {
        {u"select a as x, b y, c as 'z', d 'w', e as s.t from t as u",
         "_TMssqlStmt{Query{[Target{Attr{a} alias=as [x]} ,|Target{Attr{b} alias=[y]} "
         ",|Target{Attr{c} alias=as 'z'} ,|Target{Attr{d} alias='w'} ,|Target{Attr{e} alias=as "
         "[s .|t]}] from=[Table{Attr{t} alias=as [u]}]}}"},
        {u"select * from t 'q'", "_TMssqlStmt{Query{[Target{Attr{*}}] from=[Table{Attr{t} alias='q'}]}}"},
    };
    expectDumps(std::begin(cases), std::end(cases));

    // A one-token alias is marked as an alias; a dotted one is left as it is.
    MssqlParse p(u"select a x from t y");
    // The token marks are read only after a run that returned 0, so a failed parse can't be
    // mistaken for an unmarked alias.
    ASSERT_EQ(p.run(), 0);
    for (int i = 0; i < p.tokens.Count(); ++i) {
        TSourceToken* t = p.tokens.GetItem(i);
        if (t->AsText == u"y") {
            EXPECT_EQ(t->DBObjType, ttObjAlias);
        } else if (t->AsText == u"x") {
            // The select-list alias x counts as a dotted name although it is one word without AS,
            // so it keeps its former object type. Only the table alias y is stored as a single
            // token and marked.
            EXPECT_NE(t->DBObjType, ttObjAlias);
        }
    }
}

// Follows one ordinary query down to single nodes and tokens, which the dumps show only as text.
// The keywords are compared in upper case because tokens keep the spelling of the input.
TEST(MssqlQuery, TheFirstExampleQuery) {
    MssqlParse p(u"SELECT a AS x FROM t JOIN u ON t.id = u.id WHERE a > 1 ORDER BY a DESC");
    TKx_SelectStmt* q = rootQuery(p);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->SetType, sltNone);
    ASSERT_NE(q->FromNode, nullptr);
    ASSERT_EQ(q->FromNode->GetRawTokens()->Count(), 1);
    EXPECT_EQ(text(q->FromNode->GetRawTokens()->GetItem(0)), "FROM");
    ASSERT_NE(q->FromList, nullptr);
    // Two tables but one FROM item: the join is the item, and its tables hang below it. Counting
    // FromList does not count tables.
    ASSERT_EQ(q->FromList->Count(), 1);
    auto* join = dynamic_cast<TKx_JoinExpr*>(q->FromList->GetItems(0));
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->JoinType, JOIN_INNER);
    auto* qual = dynamic_cast<TKx_JoinQual*>(join->JoinQual);
    ASSERT_NE(qual, nullptr);
    EXPECT_EQ(qual->QualKind, 2);
    ASSERT_NE(q->OrderByNode, nullptr);
    // ORDER and BY are two tokens of the clause node, while the sort items live in OrderByList.
    ASSERT_EQ(q->OrderByNode->GetRawTokens()->Count(), 2);
    EXPECT_EQ(text(q->OrderByNode->GetRawTokens()->GetItem(1)), "BY");
    auto* sort = dynamic_cast<TKx_SortGroupBy*>(q->OrderByList->GetItems(0));
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(text(sort->_stSortOrder), "DESC");
    EXPECT_EQ(sort->NullsKind, 0);
}

// A second ORDER BY on one parenthesised query raises an error instead of dropping the first.
TEST(MssqlQuery, SecondOrderByIsAnError) {
    // The first ORDER BY stands inside the outer pair and the second behind it, yet both belong to
    // the one query "select a", since parentheses add no node of their own.
    MssqlParse p(u"((select a) order by a) order by b");
    try {
        p.run();
        ADD_FAILURE() << "no error";
    } catch (const EKxError& e) {
        EXPECT_STREQ(e.what(), "Multiple ORDER BY clauses not allowed");
    }
}

}  // namespace
