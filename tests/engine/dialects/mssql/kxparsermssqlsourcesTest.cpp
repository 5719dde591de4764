// The SQL Server table sources beside table names and derived tables (TABLESAMPLE, VALUES,
// table-valued functions, bare hints, PIVOT and UNPIVOT, CONTAINSTABLE and FREETEXTTABLE,
// OPENXML, OPENROWSET, CHANGETABLE), the GROUP BY items with their grouping forms, and COMPUTE.
// Each case is an input and the dump of its query, or the text of one node.
#include <gtest/gtest.h>

#include <string>

#include "core/kxbasevisitor.h"
#include "core/kxerror.h"
#include "core/kxfmtopt.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "dialects/mssql/mssqlsourcenodes.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_groupby.h"
#include "nodes/u_parsenodes_pivot.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesample.h"
#include "statements/sqlstatement.h"
#include "engine/dialects/mssql/mssqlparsecheck.h"
#include "tools/treedump/treedump.h"

using namespace zant;
using namespace zant::treedump;

namespace {

// Dumps from the query node down, so the expected texts in this file lack the _TMssqlStmt wrapper.
// If the parse yields no query the result is a plain text, which turns a refused input into a
// readable mismatch instead of a null access.
std::string queryDump(const char16_t* sql) {
    MssqlParse p(sql);
    TKx_SelectStmt* q = rootQuery(p);
    return q ? dump(q) : "no query";
}

/// The first FROM item of a parse of `sql`.
TKx_TableRef* firstTable(MssqlParse& p) {
    // Expects a parse that has not run yet; the callers construct it and pass it straight on. The
    // result is null without a query, without a FROM list, and also when the first item is
    // something other than a table reference, such as a join, so callers check it before use.
    TKx_SelectStmt* q = rootQuery(p);
    if (q == nullptr || q->FromList == nullptr) return nullptr;
    return dynamic_cast<TKx_TableRef*>(q->FromList->GetItems(0));
}

/// Collects the texts of the tokens a walk offers.
class TokenCollector : public TKxVisitorAbs {
public:
    const char* ClassName() const override { return "TokenCollector"; }
    void Execute(TKxVisitedAbs* item) override {
        // Items that are not tokens are skipped and not descended into. Tokens of nested nodes
        // therefore appear in the result only if the walked node's own Iterate offers them, and
        // that is what the walk tests check.
        if (auto* t = dynamic_cast<TSourceToken*>(item)) texts += (texts.empty() ? "" : " ") + text(t);
    }
    std::string texts;
};

/// Whether the parser refuses `sql`: a message, or an error raised by a grammar action.
bool rejected(const char16_t* sql) {
    // A refusal can take two forms, and both count: a grammar action throws EKxError, or the run
    // ends with entries in messages. An exception of another type is not caught here and fails the
    // test, so it can't pass for a refusal.
    MssqlParse p(sql);
    try {
        p.run();
    } catch (const EKxError&) {
        return true;
    }
    return !p.messages.empty();
}

// Joins the tokens with single blanks whatever the source spacing was. A token that is missing,
// doubled or out of order changes the string, which makes it a stricter check on Iterate than a
// count would be.
std::string walk(TKx_Node* node) {
    TokenCollector c;
    node->Iterate(&c);
    return c.texts;
}

// Several forms look alike and differ only in a word or a position. "t (nolock)" is a table with a
// hint while "f(x)" is a call, so the word in the parentheses decides. The alias behind a PIVOT
// belongs to the pivot clause and not to the table: "s pivot (...) p" has alias=s on the table and
// alias=p inside the pivot. The IN items of PIVOT are bare names, those of UNPIVOT are column
// nodes. The OPENXML dumps contain laid-out text with line breaks and upper-case types, so a
// change to that layout shows up here too.
TEST(MssqlTableSources, Dumps) {
    const DumpCase cases[] = {
        {u"select * from t tablesample (10 percent)",
         "Query{[Target{Attr{*}}] from=[Table{Attr{t} sample=tablesample(10 percent)}]}"},
        {u"select * from t as x tablesample system (10 percent) repeatable (5) with (nolock)",
         "Query{[Target{Attr{*}}] from=[Table{Attr{t} alias=as [x] sample=tablesample system(10 percent) "
         "repeatable(5) hints(with)=[nolock] raw=(,),with}]}"},
        {u"select * from t tablesample (100 rows)",
         "Query{[Target{Attr{*}}] from=[Table{Attr{t} sample=tablesample(100 rows)}]}"},
        {u"select * from (values (1, 2), (3, 4)) as v (a, b)",
         "Query{[Target{Attr{*}}] from=[Table{Values{[Target{Const{T_Integer 1}} ,|Target{Const{T_Integer 2}}] "
         "[Target{Const{T_Integer 3}} ,|Target{Const{T_Integer 4}}]} alias=as [v] columns=[a ,|b]}]}"},
        {u"select * from (select a from t) s (x)",
         "Query{[Target{Attr{*}}] from=[Table{Query{[Target{Attr{a}}] from=[Table{Attr{t}}] parens=1/0 raw=(,),select} "
         "alias=s columns=[x]}]}"},
        {u"select * from dbo.f(1, @p) as r",
         "Query{[Target{Attr{*}}] from=[Table{Call{Attr{dbo dot=. parts=[f]} () args=[Const{T_Integer 1} ,|Attr{@p}]} alias=as [r]}]}"},
        {u"select * from @doc.nodes('/r') as n(x)",
         "Query{[Target{Attr{*}}] from=[Table{Call{Attr{@doc dot=. parts=[nodes]} () "
         "args=[Const{T_String '/r'}]} alias=as [n] columns=[x]}]}"},
        {u"select * from f(x)", "Query{[Target{Attr{*}}] from=[Table{Call{Attr{f} () args=[Attr{x}]}}]}"},
        {u"select * from f()", "Query{[Target{Attr{*}}] from=[Table{Call{Attr{f} ()}}]}"},
        {u"select * from t (nolock)", "Query{[Target{Attr{*}}] from=[Table{Attr{t} hints=[nolock] raw=(,)}]}"},
        {u"select * from t (nolock, index(ix1))",
         "Query{[Target{Attr{*}}] from=[Table{Attr{t} hints=[nolock ,|index[Attr{ix1}]] raw=(,)}]}"},
        {u"select * from t with (holdlock)",
         "Query{[Target{Attr{*}}] from=[Table{Attr{t} hints(with)=[holdlock] raw=(,),with}]}"},
        {u"select * from @tv v", "Query{[Target{Attr{*}}] from=[Table{Attr{@tv} alias=v}]}"},
        {u"select * from (select a, c, x from t) s pivot (sum(x) for c in ([1], [2])) p",
         "Query{[Target{Attr{*}}] from=[Table{Query{[Target{Attr{a}} ,|Target{Attr{c}} ,|Target{Attr{x}}] "
         "from=[Table{Attr{t}}] parens=1/0 raw=(,),select} alias=s pivot=Call{Attr{sum} () "
         "args=[Attr{x}]} for Attr{c} in [[1] ,|[2]] alias=p}]}"},
        {u"select * from t pivot (max(v) for k in (a, b)) as p",
         "Query{[Target{Attr{*}}] from=[Table{Attr{t} pivot=Call{Attr{max} () args=[Attr{v}]} for Attr{k} in "
         "[a ,|b] alias=as [p]}]}"},
        {u"select * from t unpivot (v for k in (a, b)) u",
         "Query{[Target{Attr{*}}] from=[Table{Attr{t} unpivot=Attr{v} for Attr{k} in [Attr{a} ,|Attr{b}] alias=u}]}"},
        {u"select * from containstable(t, *, 'x', language 'English', 10) c",
         "Query{[Target{Attr{*}}] from=[Table{TKx_MsSQLContainFreeTableRef{containstable ( t , * , 'x' , "
         "language 'English' , 10 )} alias=c}]}"},
        {u"select * from freetexttable(t, (a, b), @s, 5)",
         "Query{[Target{Attr{*}}] from=[Table{TKx_MsSQLContainFreeTableRef{freetexttable ( t , (a,b) , @s "
         ", 5 )}}]}"},
        {u"select * from changetable(changes dbo.t,  @v) as c",
         "Query{[Target{Attr{*}}] from=[Table{TMssqlChangeTable{changetable(changes dbo.t,@v)} alias=as [c]}]}"},
        {u"select * from openrowset('P', 'D'; 'u'; 'p', db.dbo.t)",
         "Query{[Target{Attr{*}}] from=[Table{TMssqlOpenRowSet{openrowset('P','D';'u';'p',db.dbo.t)}}]}"},
        {u"select * from openrowset('P', 'cs', 'select 1') r",
         "Query{[Target{Attr{*}}] from=[Table{TMssqlOpenRowSet{openrowset('P','cs','select 1')} alias=r}]}"},
        {u"select * from openrowset(bulk 'f.dat', formatfile = 'f.fmt', firstrow = 2) b",
         "Query{[Target{Attr{*}}] from=[Table{TMssqlOpenRowSet{openrowset(bulk 'f.dat',formatfile='f.fmt' "
         ",firstrow=2)} alias=b}]}"},
        {u"select * from openrowset(bulk 'f.dat', single_blob) b",
         "Query{[Target{Attr{*}}] from=[Table{TMssqlOpenRowSet{openrowset(bulk 'f.dat',single_blob)} alias=b}]}"},
        {u"select * from openxml(@h, '/root', 2) with (id int '@id', name varchar(10))",
         "Query{[Target{Attr{*}}] from=[Table{TMssqlOpenXml{OPENXML (@h, '/root', 2)\r\n   WITH (id   "
         "INT         '@id',\r\n         name VARCHAR(10))}}]}"},
        {u"select * from openxml(@h, @p) with (dbo.t) x",
         "Query{[Target{Attr{*}}] from=[Table{TMssqlOpenXml{OPENXML (@h, @p)\r\n   WITH (dbo.t)} alias=x}]}"},
    };
    for (const DumpCase& c : cases) EXPECT_EQ(queryDump(c.sql), c.dump) << ToUtf8(c.sql);
}

// USING and NATURAL joins carry no ON; the USING names form a list with its own raw tokens.
// Numbers and the word UNION work as aliases and stay single tokens, even after AS, where an
// ordinary name would become a bracketed list. An alias behind a parenthesised join is held by the
// JOIN_NESTED node, not by a table inside it.
TEST(MssqlTableSources, JoinsAndAliasForms) {
    const DumpCase cases[] = {
        {u"select * from a join b using (c1, c2)",
         "Query{[Target{Attr{*}}] from=[Join{JOIN_INNER Table{Attr{a}} Table{Attr{b}} using=[c1 "
         ",|c2] raw=using,(,) raw=join}]}"},
        {u"select * from a natural join b left join c using (k)",
         "Query{[Target{Attr{*}}] from=[Join{JOIN_LEFT Join{JOIN_NATURAL Table{Attr{a}} "
         "Table{Attr{b}} raw=natural,join} Table{Attr{c}} using=[k] raw=using,(,) raw=join}]}"},
        {u"select * from t 1, u as 2, v as union",
         "Query{[Target{Attr{*}}] from=[Table{Attr{t} alias=1} ,|Table{Attr{u} alias=as 2} "
         ",|Table{Attr{v} alias=as union}]}"},
        {u"select * from (a join b on a.x = b.x) as j",
         "Query{[Target{Attr{*}}] from=[Join{JOIN_NESTED Join{JOIN_INNER Table{Attr{a}} "
         "Table{Attr{b}} on=Expr_Comparison(= Attr{a dot=. parts=[x]} Attr{b dot=. parts=[x]}) "
         "raw=join} nil alias=as [j] raw=(,)}]}"},
        // The word ERROR is an alias; @@ERROR stays a system variable.
        {u"select * from t error, u as error",
         "Query{[Target{Attr{*}}] from=[Table{Attr{t} alias=error} ,|Table{Attr{u} alias=as error}]}"},
        {u"select error, @@error",
         "Query{[Target{Const{T_Mssql_SystemVariable error}} ,|Target{Const{T_Mssql_SystemVariable @@error}}]}"},
    };
    for (const DumpCase& c : cases) EXPECT_EQ(queryDump(c.sql), c.dump) << ToUtf8(c.sql);
}

// A table source in parentheses keeps them: the first pair on the table reference, every
// further pair (or a pair around a join) as a parenthesised join.
TEST(MssqlTableSources, ParenthesisedTables) {
    // Which node holds a pair depends on what it encloses. In "((select 1) s)" the inner pair is
    // counted on the query (1/0) and the outer one, which also encloses the alias, is put on the
    // table reference. In "((select 1))" nothing stands between the pairs, so both go to the query
    // (2/0). For "((t))" the table reference takes the inner pair and a JOIN_NESTED with a nil
    // right side takes the outer one. A MERGE is the case here where an alias may follow the pair.
    const DumpCase cases[] = {
        {u"select * from (t)", "Query{[Target{Attr{*}}] from=[Table{Attr{t} parens=()}]}"},
        {u"select * from (t with (nolock)) join u on t.a = u.a",
         "Query{[Target{Attr{*}}] from=[Join{JOIN_INNER Table{Attr{t} parens=() hints(with)=[nolock] raw=(,),with} "
         "Table{Attr{u}} on=Expr_Comparison(= Attr{t dot=. parts=[a]} Attr{u dot=. parts=[a]}) raw=join}]}"},
        {u"select * from a cross join (b x)",
         "Query{[Target{Attr{*}}] from=[Join{JOIN_CROSS Table{Attr{a}} Table{Attr{b} parens=() alias=x} raw=cross,join}]}"},
        {u"select * from ((t))",
         "Query{[Target{Attr{*}}] from=[Join{JOIN_NESTED Table{Attr{t} parens=()} nil raw=(,)}]}"},
        {u"select * from ((a join b on a.x = b.x))",
         "Query{[Target{Attr{*}}] from=[Join{JOIN_NESTED Join{JOIN_NESTED Join{JOIN_INNER Table{Attr{a}} "
         "Table{Attr{b}} on=Expr_Comparison(= Attr{a dot=. parts=[x]} Attr{b dot=. parts=[x]}) raw=join} nil "
         "raw=(,)} nil raw=(,)}]}"},
        {u"select * from ((select 1) s)",
         "Query{[Target{Attr{*}}] from=[Table{Query{[Target{Const{T_Integer 1}}] parens=1/0 raw=(,),select} "
         "parens=() alias=s}]}"},
        // a MERGE with its OUTPUT rows, with and without an alias with column names
        {u"select * from (merge t using s on t.a = s.a when matched then delete output deleted.a) "
         u"as x (a)",
         "Query{[Target{Attr{*}}] from=[Table{Merge{merge Table{Attr{t}} using Table{Attr{s}} on "
         "Expr_Comparison(= Attr{t dot=. parts=[a]} Attr{s dot=. parts=[a]}) [When{when matched "
         "then matched=delete kind=3}] output=Output{output [Attr{deleted dot=. parts=[a]}]}} "
         "parens=() alias=as [x] columns=[a]}]}"},
        {u"select * from (merge into t using s on 1 = 1 when not matched then insert values (1) "
         u"output inserted.a)",
         "Query{[Target{Attr{*}}] from=[Table{Merge{merge into=into Table{Attr{t}} using "
         "Table{Attr{s}} on Expr_Comparison(= Const{T_Integer 1} Const{T_Integer 1}) [When{when "
         "not matched then notmatched=insert values ( ) [Target{Const{T_Integer 1}}]}] "
         "output=Output{output [Attr{inserted dot=. parts=[a]}]}} parens=()}]}"},
        // two pairs around a query stay on the query
        {u"select * from ((select 1))",
         "Query{[Target{Attr{*}}] from=[Table{Query{[Target{Const{T_Integer 1}}] parens=2/0 raw=(,(,),),select}}]}"},
    };
    for (const DumpCase& c : cases) EXPECT_EQ(queryDump(c.sql), c.dump) << ToUtf8(c.sql);
}

TEST(MssqlTableSources, Rejected) {
    // Most of these inputs are close neighbours of accepted ones in the tests above, which pins
    // down where the grammar stops. For instance "changetable(t, 1)" lacks the word CHANGES,
    // "openxml(@h)" lacks the second argument, and "(t) x" is refused although "(b x)" with the
    // alias inside is accepted.
    for (const char16_t* sql : {
             u"select * from t tablesample (x percent)",  // the size is a number
             u"select * from t tablesample (10 pct)",
             u"select * from f(x, index(ix))",            // INDEX among function arguments
             u"select * from openxml(@h)",
             u"select * from t pivot",  // PIVOT is no alias
             u"select * from changetable(t, 1)",
             u"select * from t @@error",  // a system variable is no alias
             u"select * from (t) x",      // the parenthesised table has no alias of its own
             u"select * from (t) pivot (max(v) for k in (a)) p",
         })
        EXPECT_TRUE(rejected(sql)) << ToUtf8(sql);
}

// A table alias has two storage forms, and a reader of TKx_AliasClause must handle both. With AS
// the name is in AliasNameParts and AliasNameToken is null; without AS the name is in
// AliasNameToken.
TEST(MssqlTableSources, AliasWithAsIsADottedName) {
    MssqlParse p(u"select * from t as x");
    TKx_TableRef* t = firstTable(p);
    ASSERT_NE(t, nullptr);
    TKx_AliasClause* a = t->AliasClause;
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->WithAs);
    EXPECT_EQ(text(a->AsToken), "as");
    // The token list counts blanks as well: select, blank, *, blank, from, blank, t, blank take
    // the indexes 0 to 7, so AS has index 8.
    EXPECT_EQ(a->AsToken, p.tokens.GetItem(8));  // the written AS, not the clause's own
    EXPECT_EQ(a->AliasNameToken, nullptr);
    ASSERT_NE(a->AliasNameParts, nullptr);
    ASSERT_EQ(a->AliasNameParts->Count(), 1);
    // Even a list of one part is left unmarked; the ttObjAlias type is set on the single-token
    // form, as the second parse below shows.
    EXPECT_NE(asToken(a->AliasNameParts->GetItems(0))->DBObjType, ttObjAlias);

    MssqlParse q(u"select * from t x");
    TKx_TableRef* u = firstTable(q);
    ASSERT_NE(u, nullptr);
    EXPECT_FALSE(u->AliasClause->WithAs);
    EXPECT_EQ(u->AliasClause->AliasNameToken->DBObjType, ttObjAlias);
}

/// A statement with one named table over `name`, reporting column tokens to `reported`.
struct OneTableStatement {
    // Stands in for a fully parsed statement, so that a node's DoParse can be tested by itself.
    // The name node comes from a parse and is only pointed to, so that parse has to outlive this
    // object; the tests ensure it by declaring the parse first.
    explicit OneTableStatement(TKx_Attr* name) {
        table = new TKxTable(&stmt);
        table->TableAttr = name;
        stmt.getTables()->Add(table);
        // The callback captures this and appends to the member reported. Keep the object where it
        // was built: a copy would carry a callback that still writes into the original.
        stmt.SetOnFieldToken([this](TKxComponent*, TSourceToken* t, TCustomSqlStatement*) {
            reported += (reported.empty() ? "" : " ") + text(t);
        });
    }
    TCustomSqlStatement stmt{DbVMssql};
    TKxTable* table = nullptr;
    std::string reported;
};

// The columns of a full-text table belong to the table named as its first argument, not to the
// result of the function. Every named column is reported once and linked once, so "(a, b)" gives
// "a b" and 2, and "*" names no column and gives nothing.
TEST(MssqlTableSources, FullTextTableReportsItsColumns) {
    struct Case {
        const char16_t* sql;
        const char* reported;
        int linked;
    };
    const Case cases[] = {
        {u"select * from containstable(t, (a, b), 'x')", "a b", 2},
        {u"select * from freetexttable(t, a, 'x')", "a", 1},
        {u"select * from containstable(t, *, 'x')", "", 0},
    };
    for (const Case& c : cases) {
        MssqlParse p(c.sql);
        TKx_TableRef* ref = firstTable(p);
        ASSERT_NE(ref, nullptr);
        auto* f = dynamic_cast<TKx_MsSQLContainFreeTableRef*>(ref->TableSource);
        ASSERT_NE(f, nullptr);
        // The helper's table stands for the very name node inside the function call, so the
        // columns found by DoParse have a table to be linked to.
        OneTableStatement s(f->TableName);
        f->DoParse(&s.stmt, s.table);
        EXPECT_EQ(s.reported, c.reported) << ToUtf8(c.sql);
        EXPECT_EQ(s.table->Fields->Count(), c.linked) << ToUtf8(c.sql);
        for (int i = 0; i < s.table->Fields->Count(); ++i) {
            // The checks go to the last token of the field's name, the part that names the column
            // when a name is dotted.
            TSourceToken* t = s.table->Fields->GetField(i)->FieldAttr->getlasttoken();
            EXPECT_EQ(t->DBObjType, ttObjField);
            EXPECT_EQ(t->Location, elContainsTableColumn);
        }
    }
}

// The expected numbers count events, not distinct columns, and the difference between the first
// two cases shows the rule. With sum(x) the argument is a bare column and takes part in the column
// steps. With sum(x * 2) it is an expression, so one report of x and one link fall away: "x x c c"
// with 3 links becomes "x c c" with 2. UNPIVOT reports and links nothing at all.
TEST(MssqlTableSources, PivotReportsItsColumns) {
    struct Case {
        const char16_t* sql;
        const char* reported;
        int linked;
    };
    const Case cases[] = {
        // Binding the call reports x and links it once; the column steps link x and c again
        // and report each once more through the outermost statement.
        {u"select * from t pivot (sum(x) for c in ([1], [2])) p", "x x c c", 3},
        // Only the pivot column is reported besides the binding of the call.
        {u"select * from t pivot (sum(x * 2) for c in ([1])) p", "x c c", 2},
        {u"select * from t unpivot (v for c in (a, b)) u", "", 0},
    };
    for (const Case& c : cases) {
        MssqlParse p(c.sql);
        TKx_TableRef* ref = firstTable(p);
        ASSERT_NE(ref, nullptr);
        ASSERT_NE(ref->PivotClause, nullptr);
        // The cast is unchecked and holds because the cases here pivot a plain table name. A case
        // with a derived table would have another node type as its source and needs a different
        // set-up.
        OneTableStatement s(static_cast<TKx_Attr*>(ref->TableSource));
        // Calls the clause directly, so the counts contain nothing that a complete statement parse
        // would add from the select list or other clauses.
        ref->PivotClause->DoParse(&s.stmt, s.table);
        EXPECT_EQ(s.reported, c.reported) << ToUtf8(c.sql);
        EXPECT_EQ(s.table->Fields->Count(), c.linked) << ToUtf8(c.sql);
    }
}

// The statement binds the pivot clause of its tables: the aggregated column and the pivot
// column become columns, whether or not a derived table's select list names them.
TEST(MssqlTableSources, StatementBindsThePivotClause) {
    // Runs the whole facade, whereas the test before calls the clause by itself. The second query
    // is the telling one: its derived table selects y and k, yet x and c in the pivot must still
    // end up as columns.
    for (const char16_t* sql : {
             u"select * from (select x, c from t) s pivot (sum(x) for c in ([1])) p",
             u"select * from (select y, k from t) s pivot (sum(x) for c in ([1])) p",
             u"select * from t pivot (sum(x) for c in ([1])) p",
         }) {
        TQuorinParser parser(DbVMssql);
        parser.SqlText.SetText(sql);
        ASSERT_EQ(parser.Parse(), 0) << ToUtf8(sql);
        // The last x and the last c stand in the pivot clause.
        TSourceTokenList* tokens = parser.GetSourceTokenList();
        TSourceToken* aggregated = nullptr;
        TSourceToken* pivot = nullptr;
        // Each match overwrites the pointer, so the last occurrence wins. In the first query x and
        // c also stand in the inner select list, and stopping at the first match would examine
        // those tokens instead.
        for (int i = 0; i < tokens->Count(); ++i) {
            TSourceToken* t = tokens->GetItem(i);
            if (t->AsText == u"x") aggregated = t;
            if (t->AsText == u"c") pivot = t;
        }
        // Guards the two reads below; a token that was never found would otherwise be a null
        // access.
        ASSERT_TRUE(aggregated && pivot);
        EXPECT_EQ(aggregated->DBObjType, ttObjField) << ToUtf8(sql);
        EXPECT_EQ(pivot->DBObjType, ttObjField) << ToUtf8(sql);
    }
}

TEST(MssqlTableSources, PivotNeedsATable) {
    // The parenthesised join is a valid FROM item by itself; it is the PIVOT behind it that has no
    // table to attach to. The refusal is an exception, not a message, so the test needs the catch.
    MssqlParse p(u"select * from (a join b on a.x = b.x) pivot (sum(v) for k in (p)) q");
    try {
        p.run();
        ADD_FAILURE() << "no error";
    } catch (const EKxError& e) {
        EXPECT_STREQ(e.what(), "PIVOT and UNPIVOT need a table, not a join");
    }
}

TEST(MssqlTableSources, OpenRowSetSemicolonsDoNotEndTheStatement) {
    MssqlParse p(u"select * from openrowset('P', 'D'; 'u'; 'p', t)");
    TKx_TableRef* t = firstTable(p);
    ASSERT_NE(t, nullptr);
    auto* r = dynamic_cast<TMssqlOpenRowSet*>(t->TableSource);
    ASSERT_NE(r, nullptr);
    // The two semicolons inside the call carry the token type ttSemicolon2. Code that looks for
    // statement ends by token type has to keep that type apart, or the SELECT would be cut in the
    // middle of its argument list.
    EXPECT_EQ(r->FirstSemicolon->TokenType, ttSemicolon2);
    EXPECT_EQ(r->SecondSemicolon->TokenType, ttSemicolon2);
    // The walk offers the semicolons in their source places, so nothing between the provider name
    // and the closing parenthesis is lost.
    EXPECT_EQ(walk(r), "openrowset ( 'P' , 'D' ; 'u' ; 'p' , t )");
}

/// The OPENROWSET node of the first FROM item of `sql`, kept alive with its parse.
struct RowSet {
    // The member p is declared before node and is therefore initialised first and destroyed last,
    // which keeps the tree that node points into alive. The pointer stays null when the first FROM
    // item is not an OPENROWSET, so the tests assert it before use.
    explicit RowSet(const char16_t* sql) : p(sql) {
        TKx_TableRef* t = firstTable(p);
        node = t ? dynamic_cast<TMssqlOpenRowSet*>(t->TableSource) : nullptr;
    }
    MssqlParse p;
    TMssqlOpenRowSet* node = nullptr;
};

TEST(MssqlTableSources, OpenRowSetParsesItsQuery) {
    // The nested statement is kept exactly when the query parses without errors (a query
    // whose statement class cannot bind yet counts as an error).
    RowSet good(u"select * from openrowset('P', 'cs', N'select a from t')");
    ASSERT_NE(good.node, nullptr);
    // A null statement is passed because the text in the query argument is parsed as a statement
    // of its own and needs no surrounding one here.
    good.node->doParse(nullptr);
    TQuorinParser check(DbVMssql);
    check.SqlText.SetText(u"select a from t");
    // The expected outcome comes from parsing the same text separately, not from a fixed value.
    // The test thus holds whether or not the parser can handle this query, as long as the node
    // keeps the statement in exactly the successful case.
    EXPECT_EQ(good.node->NestedStatement != nullptr, check.Parse() == 0);
    const std::string xml = ToUtf8(good.node->GetAsXmlText());
    // Calling rfind with position 0 is a prefix test: it can match only at the start. The rest of
    // the XML is left open because the nested statement's part follows when there is one.
    EXPECT_EQ(xml.rfind("<openrowset>\r\n\r\n<text>openrowset('P','cs',N'select a from t')</text>\r\n", 0), 0u)
        << xml;
    if (good.node->NestedStatement != nullptr) {
        EXPECT_NE(xml.find(ToUtf8(good.node->NestedStatement->GetAsXmlText())), std::string::npos);
    }

    RowSet bad(u"select * from openrowset('P', 'cs', 'select from where')");
    ASSERT_NE(bad.node, nullptr);
    // A query that does not parse is no error for the caller. NestedStatement stays null and the
    // XML is just the written text, with no nested part before the closing tag.
    bad.node->doParse(nullptr);
    EXPECT_EQ(bad.node->NestedStatement, nullptr);
    EXPECT_EQ(ToUtf8(bad.node->GetAsXmlText()),
              "<openrowset>\r\n\r\n<text>openrowset('P','cs','select from where')</text>\r\n"
              "</openrowset>");

    RowSet bulk(u"select * from openrowset(bulk 'f', single_blob) b");
    ASSERT_NE(bulk.node, nullptr);
    // The BULK form has a file name and options but no query text, so doParse finds nothing to
    // parse and must leave the pointer null.
    bulk.node->doParse(nullptr);
    EXPECT_EQ(bulk.node->NestedStatement, nullptr);
    EXPECT_EQ(ToUtf8(bulk.node->GetAsPrettyText()), "openrowset(bulk 'f',single_blob)");
}

// The layout step may rewrite the query token itself, and the value 2 in TokenFlags records that
// it did. The test compares both the text and the flag, since later code could not otherwise tell
// a rewritten literal from a written one.
TEST(MssqlTableSources, OpenRowSetFormatsItsQueryInPlace) {
    struct Case {
        const char16_t* sql;
        const char* query;  // the query token's text after the layout step
        bool flagged;
    };
    // Both inputs leave p3_subnode with nothing to format: 'x' is just three characters long with
    // its quotes, and the BULK form has no query token. The token must then stay unflagged.
    const Case cases[] = {
        {u"select * from openrowset('P', 'cs', 'x')", "'x'", false},        // too short
        {u"select * from openrowset(bulk 'f', single_blob) b", "", false},  // no query
    };
    for (const Case& c : cases) {
        RowSet r(c.sql);
        ASSERT_NE(r.node, nullptr) << ToUtf8(c.sql);
        r.node->p3_subnode();
        // The text helper prints a null token as "nil", which is mapped to an empty string here so
        // that the table can describe a missing query as "".
        EXPECT_EQ(text(r.node->Query) == "nil" ? "" : text(r.node->Query), c.query) << ToUtf8(c.sql);
        if (r.node->Query) {
            EXPECT_EQ((r.node->Query->TokenFlags & 2) != 0, c.flagged);
        }
    }

    // A query the nested facade formats without errors is replaced, quotes and N prefix kept;
    // otherwise it stays as written.
    TQuorinParser check(DbVMssql);
    check.SqlText.SetText(u"  select a, b from t  ");
    // Records whether the facade can format this text by itself. The loop below then demands a
    // replacement or an untouched token accordingly, so the test follows the formatter's
    // abilities.
    const bool formats = check.PrettyPrint() == 0;
    for (const char16_t* sql : {u"select * from openrowset('P', 'cs', '  select a, b from t  ')",
                                u"select * from openrowset('P', 'cs', N'  select a, b from t  ')"}) {
        RowSet r(sql);
        ASSERT_NE(r.node, nullptr);
        // Has to be copied before p3_subnode runs, because that call changes the text of the token
        // in place.
        const std::string before = text(r.node->Query);
        const bool national = before[0] == 'N';
        r.node->p3_subnode();
        const std::string q = text(r.node->Query);
        // The flag has to agree with the outcome in both directions: set when the query was
        // formatted, clear when it was left alone.
        EXPECT_EQ((r.node->Query->TokenFlags & 2) != 0, formats) << q;
        if (!formats) {
            EXPECT_EQ(q, before);
            continue;
        }
        // Formatting works on the text between the quotes, so the literal must get its delimiters
        // back: N' stays N' and ' stays ', and the last character is again a quote. Losing the N
        // would change the type of the literal.
        EXPECT_EQ(q.rfind(national ? "N'" : "'", 0), 0u) << q;
        EXPECT_EQ(q.back(), '\'') << q;
        // The input begins with two blanks before SELECT, so their disappearance shows that the
        // token holds formatted text and not the original.
        EXPECT_EQ(q.find("  select"), std::string::npos) << q;
    }
    // The options behind gFmtOpt are shared, and the nested formatting above ran with them. This
    // makes sure that line numbering is off once it has finished.
    EXPECT_FALSE(gFmtOpt->linenumber_enabled);
}

TEST(MssqlTableSources, OpenXmlLinesUpItsSchema) {
    TKxFmtOpt& options = *gFmtOpt.operator->();
    // The alignment option belongs to the shared formatter options and not to the parse, so its
    // former value is kept here for the last line to put back.
    const TAlignOption savedAlign = options.Createtable_Fieldlist_Style_option;
    for (TAlignOption align : {aloLeft, aloRight}) {
        options.Createtable_Fieldlist_Style_option = align;
        MssqlParse p(u"select * from openxml(@h, '/r', 2) with (id int '@id', longname varchar(10))");
        TKx_TableRef* t = firstTable(p);
        ASSERT_NE(t, nullptr);
        auto* x = dynamic_cast<TMssqlOpenXml*>(t->TableSource);
        ASSERT_NE(x, nullptr);
        // Lays the node out without producing text: the results are the line breaks and blanks
        // stored on the tokens, and those are read below.
        x->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
        EXPECT_EQ(x->WithToken->pp_linebreakbefore(), 1);
        // WITH starts a new line, three blanks in, the same layout that the OPENXML dumps above
        // show as "\r\n   WITH".
        EXPECT_EQ(x->WithToken->pp_spacebefore(), 3);
        auto* first = dynamic_cast<_TMssqlSchemaDeclarationItem*>(x->SchemaDeclaration->GetItems(0));
        auto* second = dynamic_cast<_TMssqlSchemaDeclarationItem*>(x->SchemaDeclaration->GetItems(1));
        ASSERT_TRUE(first && second);
        // Offsets are asked of the OPENXML node, so both items are measured from the same starting
        // point and their columns can be compared.
        auto column = [x](TSourceToken* token) { return x->p3_TokenOffset(token, true); };
        auto nameEnd = [&](_TMssqlSchemaDeclarationItem* item) {
            // The column just behind the name, that is its start plus its length. The names differ
            // in length on purpose, id with 2 characters and longname with 8, so left and right
            // alignment cannot give the same picture.
            return column(item->ColumnName) + static_cast<int>(item->ColumnName->AsText.size());
        };
        if (align == aloLeft) {
            // Aligned left, the names start in one column and the types in another, so the shorter
            // id is followed by 6 more blanks than longname.
            EXPECT_EQ(column(first->DataType->GetStartToken()),
                      column(second->DataType->GetStartToken()));
            EXPECT_EQ(column(first->ColumnName), column(second->ColumnName));
        } else {
            // Aligned right, the names end in one column, so id starts 6 columns further right
            // than longname, and every type follows its name after exactly one blank.
            EXPECT_EQ(nameEnd(first), nameEnd(second));
            for (auto* item : {first, second})
                EXPECT_EQ(column(item->DataType->GetStartToken()), nameEnd(item) + 1);
        }
    }
    options.Createtable_Fieldlist_Style_option = savedAlign;
}

// The clause is bound to the vendor set on its node. Once that is changed to MySQL, both the text
// and the walk come back empty, without an error. Code that switches the vendor of a tree has to
// expect the sample to vanish from the output.
TEST(MssqlTableSources, TableSampleFollowsItsVendor) {
    MssqlParse p(u"select * from t tablesample system (10 percent) repeatable (3)");
    TKx_TableRef* t = firstTable(p);
    ASSERT_NE(t, nullptr);
    TKx_TableSample* s = t->TableSample;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(walk(s), "tablesample system ( 10 percent ) repeatable ( 3 )");
    s->SetDBVendor(DbVMysql);
    EXPECT_EQ(ToUtf8(s->GetAsText()), "");
    EXPECT_EQ(walk(s), "");
}

// The text is composed by the clause and does not repeat the source: it puts line breaks before
// the parenthesis and before FOR, and no blank after the comma in the IN list. The alias p belongs
// to the clause and so appears in both its text and its walk.
TEST(MssqlTableSources, PivotTextAndWalk) {
    MssqlParse p(u"select * from t pivot (sum(x) for c in ([1], [2])) p");
    TKx_TableRef* t = firstTable(p);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->PivotClause, nullptr);
    EXPECT_EQ(ToUtf8(t->PivotClause->GetAsText()),
              "pivot\r\n( sum(x)\r\nfor c in ( [1],[2] ) ) p");
    EXPECT_EQ(walk(t->PivotClause), "pivot ( sum ( x ) for c in ( [1] , [2] ) ) p");
    // There are two levels with different tags: the outer node, reached through the table
    // reference, and the inner one in Clause. Code that switches on NodeTag has to know which of
    // them it holds.
    EXPECT_EQ(t->PivotClause->NodeTag, T_MssqlPivotTable);
    EXPECT_EQ(t->PivotClause->Clause->NodeTag, T_MssqlPivotClause);
}

// The parse alone fills Rows, but the text is built from the field lists, which exist only after
// DoParse. Until then GetAsText gives a bare "(values)" even though two rows are present. The next
// test shows the same kind of node after DoParse.
TEST(MssqlTableSources, ValueConstructorBeforeItsFieldLists) {
    MssqlParse p(u"select * from (values (1), (2)) v (a)");
    TKx_TableRef* t = firstTable(p);
    ASSERT_NE(t, nullptr);
    auto* v = dynamic_cast<TKx_TableValueConstructor*>(t->TableSource);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->NodeTag, T_TableValueConstructor);
    EXPECT_EQ(ToUtf8(v->GetAsText()), "(values)");
    EXPECT_EQ(v->Rows->Count(), 2);
}

TEST(MssqlTableSources, ValueConstructorFieldListsTextAndLayout) {
    MssqlParse p(u"select * from (values (1, a), (3, 4)) v (x, y)");
    TKx_TableRef* t = firstTable(p);
    ASSERT_NE(t, nullptr);
    auto* v = dynamic_cast<TKx_TableValueConstructor*>(t->TableSource);
    ASSERT_NE(v, nullptr);
    TCustomSqlStatement stmt{DbVMssql};
    // The field lists are made for this table. It is handed to DoParse directly and, unlike in
    // OneTableStatement, is not added to the statement's table list.
    TKxTable* table = new TKxTable(&stmt);
    v->DoParse(&stmt, table);
    ASSERT_EQ(v->FieldLists->Count(), 2);
    auto* first = dynamic_cast<TKxFieldList*>(v->FieldLists->GetItems(0));
    auto* second = dynamic_cast<TKxFieldList*>(v->FieldLists->GetItems(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Count(), 2);
    // Field types are decided value by value: the second value of the first row is a name and
    // becomes lftAttr, as a column in a select list would.
    EXPECT_EQ(first->GetField(1)->FieldType, lftAttr);  // the column a
    EXPECT_EQ(first->GetField(0)->Location, elTableValueConstructor);
    // The comma between the rows is stored with the row behind it, the same convention the dumps
    // show for list items.
    EXPECT_EQ(text(second->SeparatorToken), ",");
    EXPECT_EQ(ToUtf8(v->GetAsText()), "(values(1,a),(3,4))");
    EXPECT_EQ(walk(v), "( values ( 1 , a ) , ( 3 , 4 ) )");

    // The second row starts a line, its "(" under the first row's.
    v->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    EXPECT_EQ(first->OpenParen->pp_linebreakbefore(), 0);
    EXPECT_EQ(second->OpenParen->pp_linebreakbefore(), 1);
    // The blanks before the second "(" equal the offset of the first one, which places the two
    // parentheses in one column. The check below, that the number is above 0, keeps the comparison
    // from passing merely because both are zero.
    EXPECT_EQ(second->OpenParen->pp_spacebefore(), v->p3_TokenOffset(first->OpenParen, true));
    EXPECT_GT(second->OpenParen->pp_spacebefore(), 0);

    // A second call adds a second set of rows.
    v->DoParse(&stmt, table);
    // DoParse appends to FieldLists and does not clear it: two rows and two calls make four lists.
    // A caller that binds a node twice gets doubled rows.
    EXPECT_EQ(v->FieldLists->Count(), 4);
}

// At the top level a comma separates list items, but inside ROLLUP, CUBE or GROUPING SETS it
// builds a comma expression that nests to the right. "((a, b), (), c, rollup (d))" is thus one
// item holding (a, b), then (), then c and the ROLLUP, each level inside the one before. An empty
// pair is a parenthesis node with a nil operand. CUBE with no parenthesis behind it is an ordinary
// column name.
TEST(MssqlGroupBy, Items) {
    const DumpCase cases[] = {
        {u"select a from t group by a, b",
         "Query{[Target{Attr{a}}] from=[Table{Attr{t}}] group=[Attr{a} ,|Attr{b}]}"},
        {u"select a from t group by all a with rollup",
         "Query{[Target{Attr{a}}] from=[Table{Attr{t}}] group=[Attr{a}] all with rollup}"},
        {u"select a from t group by rollup (a, b)",
         "Query{[Target{Attr{a}}] from=[Table{Attr{t}}] group=[Expr_Rollup(rollup "
         "Expr_Parenthesis(nil Expr_Comma(, Attr{a} Attr{b}) nil ()) nil)]}"},
        {u"select a from t group by cube (a), c",
         "Query{[Target{Attr{a}}] from=[Table{Attr{t}}] group=[Expr_Cube(cube "
         "Expr_Parenthesis(nil Attr{a} nil ()) nil) ,|Attr{c}]}"},
        {u"select a from t group by grouping sets ((a, b), (), c, rollup (d))",
         "Query{[Target{Attr{a}}] from=[Table{Attr{t}}] group=[Expr_GroupingSets(grouping "
         "Expr_Parenthesis(nil Expr_Comma(, Expr_Parenthesis(nil Expr_Comma(, Attr{a} Attr{b}) nil "
         "()) Expr_Comma(, Expr_Parenthesis(nil nil nil ()) Expr_Comma(, Attr{c} "
         "Expr_Rollup(rollup Expr_Parenthesis(nil Attr{d} nil ()) nil)))) nil ()) nil sets nil)]}"},
        {u"select cube from t group by cube",
         "Query{[Target{Attr{cube}}] from=[Table{Attr{t}}] group=[Attr{cube}]}"},
    };
    for (const DumpCase& c : cases) EXPECT_EQ(queryDump(c.sql), c.dump) << ToUtf8(c.sql);
}

// A plain column and a ROLLUP are both wrapped in a TKxGroupByItem, so code that goes through
// GroupByList can treat them alike.
TEST(MssqlGroupBy, ItemNodes) {
    MssqlParse p(u"select a from t group by a, rollup (b)");
    TKx_SelectStmt* q = rootQuery(p);
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->GroupByList->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* item = dynamic_cast<TKxGroupByItem*>(q->GroupByList->GetItems(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->NodeTag, T_GroupByItem);
        EXPECT_EQ(item->TrailingToken, nullptr);
    }
    // The comma before the second item is not part of its walk, so whoever prints the list has to
    // take the separator from elsewhere.
    EXPECT_EQ(walk(asNode(q->GroupByList->GetItems(1))), "rollup ( b )");
}

// Several COMPUTE clauses collect under one node, and its text puts a line break between them. BY
// may stand without an aggregate before it. FOR BROWSE is accepted between COMPUTE and OPTION but
// leaves no trace in the dump. A COMPUTE behind a parenthesised query is attached to that query
// and turns the pair into an inner one (0/1), as ORDER BY does.
TEST(MssqlCompute, Clauses) {
    const DumpCase cases[] = {
        {u"select a from t compute sum(a), count(b) by c compute max(a)",
         "Query{[Target{Attr{a}}] from=[Table{Attr{t}}] compute=compute sum(a),count(b) by "
         "c\r\ncompute max(a)}"},
        {u"select a from t order by c compute by c",
         "Query{[Target{Attr{a}}] from=[Table{Attr{t}}] order=[Sort{Attr{c}}] compute=compute by c}"},
        {u"select a from t compute (a)", "Query{[Target{Attr{a}}] from=[Table{Attr{t}}] compute=compute (a)}"},
        {u"select a from t compute avg(a) for browse option (maxdop 1)",
         "Query{[Target{Attr{a}}] from=[Table{Attr{t}}] compute=compute avg(a) option=option (maxdop 1)}"},
        {u"(select a from t) compute stdev(a)",
         "Query{[Target{Attr{a}}] from=[Table{Attr{t}}] compute=compute stdev(a) parens=0/1 raw=(,),select}"},
    };
    for (const DumpCase& c : cases) EXPECT_EQ(queryDump(c.sql), c.dump) << ToUtf8(c.sql);
}

TEST(MssqlCompute, NodesTextAndWalk) {
    MssqlParse p(u"select a from t compute sum(a) by c, d");
    TKx_SelectStmt* q = rootQuery(p);
    ASSERT_NE(q, nullptr);
    // The query refers to the clause through a more general type, so it is cast before its
    // Computes list can be reached. The list holds one entry for each written COMPUTE.
    auto* clause = dynamic_cast<TKx_MssqlComputeClause*>(q->ComputeClause);
    ASSERT_NE(clause, nullptr);
    EXPECT_EQ(clause->NodeTag, T_MssqlElement);
    auto* c = dynamic_cast<TKx_MssqlCompute*>(clause->Computes->GetItems(0));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->NodeTag, T_MssqlCompute);
    // The three outputs differ on purpose: the walk gives single tokens, the plain text keeps the
    // written case, and the pretty text turns the keywords and the function name into upper case
    // but leaves the column names alone.
    EXPECT_EQ(walk(clause), "compute sum ( a ) by c , d");
    EXPECT_EQ(ToUtf8(c->GetAsText()), "compute sum(a) by c,d");
    EXPECT_EQ(ToUtf8(c->GetAsPrettyText()), "COMPUTE SUM(a) BY c,d");
}

TEST(MssqlCompute, Rejected) {
    for (const char16_t* sql : {u"select a from t compute", u"select a from t compute foo(a)",
                                u"select a from t compute sum(a) by"}) {
        MssqlParse p(sql);
        // There is no try block because these inputs are refused through messages; a thrown error
        // would fail the test. "foo(a)" looks like a call, but it is not accepted where sum,
        // count, max, avg and stdev are.
        p.run();
        EXPECT_FALSE(p.messages.empty()) << ToUtf8(sql);
    }
}

}  // namespace
