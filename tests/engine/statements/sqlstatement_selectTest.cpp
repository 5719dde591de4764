// The SELECT statement of SQL Server scripts: binding of the grammar's query nodes into fields,
// tables, joins and clauses; the rebuilt text; the XML; the visitor walk; column resolution;
// set-operation chains of any length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/kxbasevisitor.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "engine/core/tokenscript.h"
#include "engine/statements/parsedquery.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesample.h"
#include "platform/widestring.h"
#include "statements/mergestatement.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing;

namespace {

std::string u8(const WideString& s) { return ToUtf8(s); }

// Expected texts in the tables below are written with a bare "\n", while the library breaks its
// lines with "\r\n", so "a,\nb" becomes "a,\r\nb" before it is compared. Pass only text with bare
// line feeds: one that already holds "\r\n" would come out with "\r\r\n".
std::string crlf(std::string s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

/// Whether every start tag of the text has its end tag, properly nested.
bool wellFormed(const std::string& xml) {
    // Names of the start tags that have no end tag yet, the innermost last.
    std::vector<std::string> open;
    // The header has no step: i moves to the next '<' in the condition and past the matching '>'
    // in the body. Each '<' counts as the start of a tag, so a raw '<' left in a value also makes
    // the check fail, and the tests below rely on that.
    for (std::size_t i = 0; (i = xml.find('<', i)) != std::string::npos;) {
        const std::size_t end = xml.find('>', i);
        if (end == std::string::npos) return false;
        std::string tag = xml.substr(i + 1, end - i - 1);
        i = end + 1;
        // Declarations and comments open nothing, so they never reach the stack.
        if (tag.empty() || tag[0] == '?' || tag[0] == '!') continue;
        // A tag such as <x/> closes itself. This has to be tested before the push at the end of
        // the loop, or the name would wait for an end tag that does not come.
        if (tag.back() == '/') continue;
        if (tag[0] == '/') {
            // An end tag must match the innermost open one. For <a><b></a> the stack holds a, b
            // when /a arrives; b is not a, so the result is false. An end tag with nothing open
            // fails as well, and testing for empty first keeps back() off an empty vector.
            if (open.empty() || open.back() != tag.substr(1)) return false;
            open.pop_back();
        } else {
            // The attributes are cut off at the first blank, so <x n="1"> is stored as x and
            // matches </x>. Without a blank, find gives npos and substr takes the whole tag.
            open.push_back(tag.substr(0, tag.find(' ')));
        }
    }
    // Names still on the stack are start tags without an end. Text with no tags at all passes, so
    // callers that need content must test for it themselves.
    return open.empty();
}

}  // namespace

TEST(SelectStatement, ReplacesTheShellAndBinds) {
    Parsed p("select a, b from t where a = 1 group by a, b having sum(b) > 1 order by a desc");
    TSelectSqlStatement* q = p.query();
    ASSERT_NE(q, nullptr);
    EXPECT_STREQ(q->ClassName(), "TSelectSqlStatement");
    EXPECT_FALSE(q->isnotParsedOrParseError()) << u8(q->GetErrorMessages());
    EXPECT_EQ(q->getFields()->Count(), 2);
    EXPECT_EQ(q->JoinTables->Count(), 1);
    EXPECT_EQ(q->getTables()->Count(), 1);
    ASSERT_NE(q->WhereClause, nullptr);
    ASSERT_NE(q->GroupbyClause, nullptr);
    ASSERT_NE(q->HavingClause, nullptr);
    // Records which of the two clauses was written first. The grammar here takes both orders, and
    // the rebuilt text has to repeat the one in the source; RebuiltText below checks both.
    EXPECT_TRUE(q->GroupByBeforeHaving);
    ASSERT_NE(q->SortClause, nullptr);
    ASSERT_EQ(q->SortClause->Count(), 1);
    EXPECT_EQ(q->SortClause->GetValue(0)->SortType, srtDesc);
}

// The facade's column and table events reach each statement and fire once per select-list
// item and once per table.
TEST(SelectStatement, ColumnAndTableEventsFire) {
    TQuorinParser parser{DbVMssql};
    std::vector<std::string> fields, tables;
    // The handlers are set before Parse, since the events fire while it runs.
    parser.SetOnStatementField([&](TKxComponent*, TCustomSqlStatement*, TKxField* f) {
        fields.push_back(u8(f->GetAsText()));
    });
    parser.SetOnStatementTable([&](TKxComponent*, TCustomSqlStatement* s, TKxTable* t) {
        // Inside the lambda a failed ASSERT leaves only the lambda: the test goes on, and the
        // table goes unrecorded, so the comparison of tables fails as well.
        ASSERT_NE(s, nullptr);
        tables.push_back(u8(t->GetAsText()));
    });
    TWideStringList lines;
    lines.SetText(u"select a, b x from t join u on t.k = u.k");
    parser.SetSqlText(lines);
    parser.Parse();
    // Comparing whole vectors checks the number and the order of the events along with the texts.
    // The k columns of the join condition are absent because only select-list items raise the
    // field event.
    EXPECT_EQ(fields, (std::vector<std::string>{"a", "b x"}));
    EXPECT_EQ(tables, (std::vector<std::string>{"t", "u"}));
}

TEST(SelectStatement, SelectListItemKinds) {
    struct Case {
        const char* sql;
        TKxFieldType kind;
        const char* alias;       // GetFieldAlias, or the assigned alias token's text
        bool assignedAlias;
    };
    // The left side of "=" decides the kind. With a plain name it is an alias and the field keeps
    // the kind of the right side: "x = a" is lftAttr and "x = a + 1" is lftExpression. With a
    // variable, "@v = a" is one lftExpression without an alias.
    const Case cases[] = {
        {"select a from t", lftAttr, "", false},
        {"select t.a as x from t", lftAttr, "x", false},
        {"select a + 1 y from t", lftExpression, "y", false},
        {"select x = a + 1 from t", lftExpression, "x", true},
        {"select x = a from t", lftAttr, "x", true},
        {"select (select max(b) from u) m from t", lftSubquery, "m", false},
        {"select @v = a from t", lftExpression, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        TSelectSqlStatement* q = p.query();
        // A failed ASSERT ends the whole test, not just this pass, so the later rows are not run.
        // The trace set above names the SQL of the row that failed.
        ASSERT_NE(q, nullptr);
        ASSERT_EQ(q->getFields()->Count(), 1);
        TKxField* f = q->getFields()->GetField(0);
        EXPECT_EQ(f->FieldType, c.kind);
        // The two ways to write an alias are kept apart: "x = a" fills AssignAliasToken, while "a
        // x" and "a as x" leave it null and answer through GetFieldAlias.
        if (c.assignedAlias) {
            ASSERT_NE(f->AssignAliasToken(), nullptr);
            EXPECT_EQ(u8(f->AssignAliasToken()->AsText), c.alias);
            EXPECT_EQ(f->AssignAliasToken()->DBObjType, ttObjFieldAlias);
        } else {
            EXPECT_EQ(f->AssignAliasToken(), nullptr);
            EXPECT_EQ(u8(f->GetFieldAlias()), c.alias);
        }
    }
}

TEST(SelectStatement, FieldAliasOfOneBlankMeansNone) {
    Parsed p("select a as x from t");
    TKxField* f = p.query()->getFields()->GetField(0);
    EXPECT_EQ(u8(f->GetFieldAlias()), "x");
    // A single blank is the way to remove an alias. Afterwards the alias getters give an empty
    // text, with no stray AS left behind, and the display name falls back from x to the column
    // name a.
    f->SetFieldAlias(u" ");
    EXPECT_EQ(u8(f->GetFieldAlias()), "");
    EXPECT_EQ(u8(f->GetFieldAliasWithAs()), "");
    EXPECT_EQ(u8(f->GetDisplayName()), "a");
}

TEST(SelectStatement, FieldListLookupIgnoresCase) {
    Parsed p("select COL, b as Alias from t");
    TKxFieldList* fields = p.query()->getFields();
    EXPECT_EQ(fields->GetFieldIndexByName(u"col"), 0);
    // An alias does not hide the column name: the second item is found as b by name and as Alias
    // by alias, both at index 1.
    EXPECT_EQ(fields->GetFieldIndexByName(u"b"), 1);
    EXPECT_EQ(fields->GetFieldIndexByAlias(u"ALIAS"), 1);
    EXPECT_EQ(fields->GetFieldIndexByName(u"none"), -1);
    // Lookup in a list without items gives -1, the same answer as for an unknown name.
    TKxFieldList empty;
    EXPECT_EQ(empty.GetFieldIndexByName(u"col"), -1);
}

TEST(SelectStatement, ClearAndFreeLeavesTheListNotOwning) {
    // The list starts out owning the two fields added below. ClearAndFree empties it and also
    // turns the ownership off, so fields added afterwards need another owner.
    TKxFieldList list(true);
    list.Add(new TKxField());
    list.Add(new TKxField());
    list.ClearAndFree();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.OwnsItems());
}

TEST(SelectStatement, TableTexts) {
    struct Case {
        const char* sql;
        const char* table;  // GetAsText of the first table
        TKxTableType kind;
    };
    // The text is rebuilt from the bound parts, not copied from the source. The blank between WITH
    // and its parenthesis goes, as does the one after a comma, so "with (nolock, readpast)"
    // becomes "with(nolock,readpast)". Hints without WITH keep the blank before the parenthesis,
    // and an alias keeps or lacks AS as it was written.
    const Case cases[] = {
        {"select a from t", "t", lttAttr},
        {"select a from dbo.t as x", "dbo.t as x", lttAttr},
        {"select a from t with (nolock)", "t with(nolock)", lttAttr},
        {"select a from t (nolock)", "t (nolock)", lttAttr},
        {"select a from t x with (nolock, readpast)", "t x with(nolock,readpast)", lttAttr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        TSelectSqlStatement* q = p.query();
        ASSERT_NE(q, nullptr);
        ASSERT_GE(q->getTables()->Count(), 1);
        TKxTable* t = q->getTables()->GetTable(0);
        EXPECT_EQ(t->TableType, c.kind);
        EXPECT_EQ(u8(t->GetAsText()), c.table);
    }
}

TEST(SelectStatement, TableAliasAndSubqueryNames) {
    Parsed p("select x.a from (select a from u) x");
    TSelectSqlStatement* q = p.query();
    ASSERT_NE(q, nullptr);
    TKxTable* t = q->getTables()->GetTable(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TableType, lttSubquery);
    ASSERT_NE(t->Subquery, nullptr);
    // A derived table has no name of its own, so its full name is a description that carries the
    // alias.
    EXPECT_EQ(u8(t->getFullAttrName()), "(subquery, alias:x)");
    // As with fields, one blank stands for no alias.
    t->SetTableAlias(u" ");
    EXPECT_EQ(u8(t->GetTableAlias()), "");
}

TEST(SelectStatement, DialectPlaceOfTheSampleClause) {
    // The sample clause stands before the alias in Oracle, after it in SQL Server, at the end
    // in DB2.
    struct Case {
        TDbVendor vendor;
        const char* text;
    };
    const Case cases[] = {
        {DbVOracle, "t sample x with(nolock)"},
        {DbVMssql, "t x sample with(nolock)"},
        {DbVDB2, "t x with(nolock) sample"},
    };
    // The query is parsed once as SQL Server text. Only the vendor of the bound table changes in
    // the loop, so the three texts differ through the order in which GetAsText writes the parts.
    Parsed p("select a from t x with (nolock)");
    TKxTable* t = p.query()->getTables()->GetTable(0);
    // The clause is built by hand and given its text directly, which lets one parsed table serve
    // for all three dialects.
    TKxCustomExpression sample(nullptr);
    sample.SetAssignedText(u"sample");
    t->SetSampleClause(&sample);
    for (const Case& c : cases) {
        t->SetDBVendor(c.vendor);
        EXPECT_EQ(u8(t->GetAsText()), c.text);
    }
    // The clause is a local declared after the parsed script, so it is destroyed first. Detaching
    // it keeps the table from holding a pointer to a dead object while the script is torn down.
    t->SetSampleClause(nullptr);
}

TEST(SelectStatement, JoinTextsAndKeywordLengths) {
    struct Case {
        const char* sql;
        const char* join;  // GetAsText of the first FROM entry
        int keywordLength;
    };
    // The length counts the characters of all the join words with one blank between them: "left
    // outer join" is 4 + 1 + 5 + 1 + 4 = 15, "inner loop join" is 5 + 1 + 4 + 1 + 4 = 15, and
    // "left join" is 4 + 1 + 4 = 9.
    const Case cases[] = {
        {"select * from a left outer join b on a.x = b.x", "a left outer join b on a.x = b.x", 15},
        {"select * from a inner loop join b on a.x = b.x", "a inner loop join b on a.x = b.x", 15},
        {"select * from a join b on a.x = b.x", "a join b on a.x = b.x", 4},
        {"select * from a left join b on a.x = b.x", "a left join b on a.x = b.x", 9},
        {"select * from a cross join b", "a cross join b", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        TSelectSqlStatement* q = p.query();
        ASSERT_NE(q, nullptr);
        // Joined tables make up one FROM entry: the left table belongs to the join itself and each
        // further table is one of its JoinItems. Tables separated by commas would be separate
        // entries.
        ASSERT_EQ(q->JoinTables->Count(), 1);
        TKxJoin* join = q->JoinTables->GetItem(0);
        EXPECT_EQ(u8(join->GetAsText()), c.join);
        ASSERT_EQ(join->JoinItems->Count(), 1);
        EXPECT_EQ(join->JoinItems->GetItem(0)->lengthOfJoinKeyword(), c.keywordLength);
    }
}

TEST(SelectStatement, NestedJoinsAndTableRemoval) {
    Parsed p("select * from (a join b on a.x = b.x) join c on c.y = a.y");
    TSelectSqlStatement* q = p.query();
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->JoinTables->Count(), 1);
    TKxJoin* join = q->JoinTables->GetItem(0);
    // The left side of the outer join is itself a join in parentheses, so it is held in JoinJoin
    // and the kind is jttJoin.
    ASSERT_EQ(join->JoinTableType, jttJoin);
    ASSERT_NE(join->JoinJoin, nullptr);
    // One pair of parentheses gives level 1, and the XML must carry the same number.
    EXPECT_EQ(join->JoinJoin->NestLevel, 1);
    EXPECT_EQ(u8(join->GetAsText()), "(a join b on a.x = b.x) join c on c.y = a.y");
    EXPECT_NE(u8(join->JoinJoin->GetAsXmlText()).find("nestlevel=\"1\""), std::string::npos);
    // The search for the left-most table goes down through the nested join and ends at a.
    EXPECT_EQ(u8(join->GetLeftMostTable()->GetTablename()), "a");

    TKxTable stranger;
    // A table that takes part in no join of the list changes nothing, and the result false says
    // so.
    EXPECT_FALSE(q->JoinTables->TableToNilInJoinList(&stranger));
    // The outer join does not answer for a by name, although a is its left-most table: a stands in
    // the nested join.
    EXPECT_EQ(join->TableofName(u"a"), nullptr);
    // Removing the left-most table from the table list detaches it from its join.
    TKxTableList* tables = q->getTables();
    const int i = tables->IndexOf(join->GetLeftMostTable());
    ASSERT_GE(i, 0);
    // The owning join is read before the removal, because afterwards index i no longer leads to
    // this table.
    TKxJoin* owner = tables->GetTable(i)->OwnerJoin;
    ASSERT_NE(owner, nullptr);
    tables->Remove(i);
    EXPECT_EQ(owner->JoinTable, nullptr);
}

TEST(SelectStatement, TopClauseTexts) {
    struct Case {
        const char* sql;
        const char* top;
    };
    // The words of the clause are written in capitals whatever their case in the source.
    // Parentheses get a blank on each side, so "(10)" becomes "( 10 )".
    const Case cases[] = {
        {"select top 5 a from t", "TOP 5"},
        {"select TOP (10) PERCENT WITH TIES a from t order by a", "TOP ( 10 ) PERCENT WITH TIES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        TSelectSqlStatement* q = p.query();
        ASSERT_NE(q, nullptr);
        ASSERT_NE(q->topclause, nullptr);
        EXPECT_EQ(u8(q->topclause->GetAsText()), c.top);
    }
}

TEST(SelectStatement, RebuiltText) {
    struct Case {
        const char* sql;
        const char* text;
    };
    // Each clause starts on its own line, and GROUP BY and HAVING keep their source order. In
    // "(select a from t) order by a" the parenthesis closes before the ORDER BY, which must stay
    // outside it. In the WITH case the lines inside the parentheses are indented, while the main
    // query starts again at the left margin.
    const Case cases[] = {
        {"select a, b from t where a = 1", "Select a,\nb\nFrom t\nWhere a = 1"},
        {"select a from t group by a having sum(b) > 1",
         "Select a\nFrom t\ngroup by a\nHaving sum(b) > 1"},
        {"select a from t having sum(b) > 1 group by a",
         "Select a\nFrom t\nHaving sum(b) > 1\ngroup by a"},
        {"(select a from t) order by a", "(Select a\nFrom t)\nOrder by a"},
        {"select a from t union all select b from u",
         "Select a\nFrom t\nunion all\nSelect b\nFrom u"},
        {"select distinct top 3 a from t", "Select DISTINCT TOP 3 a\nFrom t"},
        {"with c as (select a from t) select a from c",
         "with c as (Select a\n     From t)\nSelect a\nFrom c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        TSelectSqlStatement* q = p.query();
        ASSERT_NE(q, nullptr);
        // BuildSql fills SqlText, so it has to run before the text is read.
        q->BuildSql();
        EXPECT_EQ(u8(q->SqlText), crlf(c.text));
    }
}

TEST(SelectStatement, ClauseGetters) {
    struct Case {
        const char* id;
        const char* sql;
        TDbVendor vendor;
        // The clause getters share one signature, so each row can name the one it tests and the
        // loop needs no branches.
        WideString (TSelectSqlStatement::*getter)();
        const char* text;
    };
    using S = TSelectSqlStatement;
    // The getters for the select list, FROM, ORDER BY and INTO return the content without the
    // keyword, while those for COMPUTE, OPTIMIZE FOR and isolation include it. The COMPUTE text
    // also ends with a line break. A clause that the query does not have gives an empty text.
    const Case cases[] = {
        {"select-list", "select a, b x from t", DbVMssql, &S::SelectClausePPText, "a,\nb x"},
        // Aliases line up one blank after the longest item that has one.
        {"select-list-aliases", "select a x, total + 1 tot, c from t", DbVMssql,
         &S::SelectClausePPText, "a         x,\ntotal + 1 tot,\nc"},
        {"from", "select a from t1, t2 u", DbVMssql, &S::GetFromClauseAsPrettyText, "t1,\nt2 u"},
        {"order-by", "select a from t order by a desc, b", DbVMssql, &S::GetSortClauseAsPrettyText, "a DESC,\nb"},
        {"into", "select a into #x from t", DbVMssql, &S::GetIntoClauseAsPrettyText, "#x"},
        {"compute", "select a from t compute sum(a)", DbVMssql, &S::GetComputeClauseAsPrettyText, "COMPUTE SUM(a)\n"},
        {"no-order-by", "select a from t", DbVMssql, &S::GetSortClauseAsPrettyText, ""},
        {"optimize-for", "select a from t optimize for 5 rows", DbVDB2, &S::GetOptimizeForClauseText, "optimize for 5 rows"},
        {"isolation", "select a from t with ur", DbVDB2, &S::GetIsolationClauseText, "with ur"},
        {"isolation-keep-locks", "select a from t with rs use and keep exclusive locks", DbVDB2, &S::GetIsolationClauseText, "with rs use and keep exclusive locks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The vendor comes from the row because the OPTIMIZE FOR and isolation cases are parsed as
        // DB2.
        Parsed p(c.sql, c.vendor);
        TSelectSqlStatement* q = p.query();
        ASSERT_NE(q, nullptr);
        // The inner parentheses are needed: a call binds tighter than ->*, so without them the
        // member pointer itself would be called.
        EXPECT_EQ(u8((q->*c.getter)()), crlf(c.text));
    }
}

// With the comma before the later items the first item's alias moves as far right as the
// comma moves the others.
TEST(SelectStatement, AliasesAlignAfterLeadingCommas) {
    struct Case {
        const char* id;
        TLinefeedsCommaOption comma;
        const char* text;
    };
    // The later item takes 1 comma + 9 characters of "total + 1" + 1 blank, so its alias starts
    // after 11 characters, and "a" gets 10 blanks to match. With a blank after the comma the width
    // is 12, and "a" gets 11.
    const Case cases[] = {
        {"lead-1.before", lfBeforeComma, "a          x\n,total + 1 tot"},
        {"lead-1.before-with-space", lfbeforeCommaWithSpace, "a           x\n, total + 1 tot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        FmtOptScope scope;
        // The options are shared through gFmtOpt. Starting each row from the defaults matters,
        // because the end of the loop body turns the alignment of aliases off.
        gFmtOpt->InitDefaultConfig();
        gFmtOpt->LinefeedsComma_options = c.comma;
        Parsed p("select a x, total + 1 tot from t");
        TSelectSqlStatement* q = p.query();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(u8(q->SelectClausePPText()), crlf(c.text));
        // The options are read when the text is made, so the change shows in the next call without
        // parsing again. With alignment off, the first item has a single blank before its alias.
        gFmtOpt->AlignAliasInSelectList = false;
        EXPECT_EQ(u8(q->SelectClausePPText()).find("a x"), 0u);
    }
}

TEST(SelectStatement, WithClauseAfterASemicolon) {
    Parsed p("with c as (select a from t) select a from c");
    TSelectSqlStatement* q = p.query();
    ASSERT_NE(q, nullptr);
    ASSERT_NE(q->CTE, nullptr);
    EXPECT_EQ(u8(q->CTE->GetAsText()), crlf("with c as (Select a\n     From t)"));
    // The semicolon is attached by hand so that the same clause can be written both ways. It comes
    // directly before WITH and moves the text one place to the right, so the inner line is
    // indented by 6 blanks and not 5.
    TSourceToken semicolon;
    semicolon.AsText = u";";
    q->CTE->SemicolonToken = &semicolon;
    EXPECT_EQ(u8(q->CTE->GetAsText()), crlf(";with c as (Select a\n      From t)"));
    // The token is a local that is destroyed before the parsed script, so the clause must let go
    // of it first.
    q->CTE->SemicolonToken = nullptr;
}

/// Queries whose rebuilt SQL, walk and XML once lost or changed words: each keeps every token
/// in its text (CheckAsTextAfterRebuild), its walk, its rebuilt SQL and its XML.
TEST(SelectStatement, RebuiltTextWalkAndXmlKeepEveryWord) {
    struct Case {
        const char* id;
        const char* sql;
        const char* sqlKept;  // in the rebuilt SQL, ignoring case
        const char* xmlKept;  // in the XML, ignoring case; nullptr: the XML leaves the part out
    };
    // The expected parts are searched for in lowered text, so they have to be written in lower
    // case here: 'UTC' in the source is looked for as 'utc'. They follow the spacing of the
    // rebuilt text, as in "@x,@y" for "@x, @y". Hints written without a comma must not gain one.
    const Case cases[] = {
        {"into-temp", "select a, b into #t from t where a = 1", "\ninto #t\r\n", "into #t"},
        {"into-two", "select a into @x, @y from t", "into @x,@y", "@x,@y"},
        {"type-scale", "select cast(x as decimal(18,2)) d from t", "decimal(18,2)",
         "decimal(18,2)"},
        {"index-hint-bare", "select a from t with (index ix1) where a = 1", "index ix1",
         "index ix1"},
        {"hints-without-comma", "select a from t with (nolock readpast)", "(nolock readpast)",
         "nolock readpast"},
        {"hints-with-comma", "select a from t with (nolock, readpast)", "(nolock,readpast)",
         "nolock,readpast"},
        // The XML of a call leaves out its OVER and WITHIN GROUP parts.
        {"frame-current-row",
         "select sum(x) over (order by d rows between unbounded preceding and current row) from t",
         "rows between unbounded preceding and current row)", nullptr},
        {"frame-following",
         "select sum(x) over (partition by a order by d range between 1 preceding and unbounded "
         "following) s from t",
         "range between 1 preceding and unbounded following)", nullptr},
        {"frame-start", "select sum(x) over (order by d rows 3 preceding) from t",
         "rows 3 preceding)", nullptr},
        {"within-group", "select string_agg(n, ',') within group (order by n) from t",
         "within group ( order by n )", nullptr},
        {"at-time-zone", "select d at time zone 'UTC' u from t", "at time zone 'utc'",
         "expr_attimezone"},
        {"alias-words", "select a as top, b as left, c as some, d at from t", "some", ">some<"},
        {"percentile", "select percentile_cont(0.5) within group (order by x) over (partition by y) from t",
         "within group", nullptr},
        {"alias-word-of-table", "select a from t as inner", "from t as inner", ">inner<"},
        {"for-json", "select a from t for json path, root('r'), without_array_wrapper",
         "for json path, root('r'), without_array_wrapper", "for json path"},
        {"for-json-auto", "select a from t for json auto, include_null_values",
         "for json auto, include_null_values", "include_null_values"},
    };
    const auto lower = [](std::string s) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold for bytes outside ASCII.
        for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Parsed p(c.sql);
        TSelectSqlStatement* q = p.query();
        ASSERT_NE(q, nullptr);
        // A row that does not parse is reported and skipped, so that the remaining rows still run
        // and the checks below only see a bound query.
        if (q->isnotParsedOrParseError()) {
            ADD_FAILURE() << u8(q->GetErrorMessages());
            continue;
        }
        WideString message;
        // The message is filled in by the check and is printed only on failure.
        EXPECT_TRUE(q->CheckAsTextAfterRebuild(message)) << u8(message);
        TokenCollector walk;
        q->Iterate(&walk);
        // The walk must give the same words in the same order as the statement's source. A token
        // that is lost, doubled or moved changes the joined text.
        EXPECT_EQ(joined(walk.tokens), sourceWords(q));
        q->BuildSql();
        EXPECT_NE(lower(u8(q->SqlText)).find(c.sqlKept), std::string::npos) << u8(q->SqlText);
        const std::string xml = u8(q->GetAsXmlText());
        EXPECT_TRUE(wellFormed(xml)) << xml;
        // The other checks of the row still hold when the XML is expected to leave the part out.
        if (c.xmlKept != nullptr) {
            EXPECT_NE(lower(xml).find(c.xmlKept), std::string::npos) << xml;
        }
    }
}

/// A query that did not parse has no query tree: its XML holds its tokens.
TEST(SelectStatement, XmlOfAQueryThatDidNotParse) {
    // WHERE without a condition is a syntax error, which the assertion on the parse state below
    // makes sure of before the XML is looked at.
    Parsed p("select a from t where");
    TSelectSqlStatement* q = p.query();
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(q->isnotParsedOrParseError());
    const std::string xml = u8(q->GetAsXmlText());
    EXPECT_TRUE(wellFormed(xml)) << xml;
    // The "> " before the word shows that it stands as text after a tag and is not itself a tag
    // name.
    EXPECT_NE(xml.find("> where"), std::string::npos) << xml;
}

TEST(SelectStatement, XmlIsWellFormedWithAndWithoutWrapper) {
    struct Case {
        const char* sql;
        bool wrapped;
    };
    // A plain query is written without the outer selectstmt element, while the rows with FOR
    // BROWSE, a set operation or a WITH clause have it. The comparison "a < 1" and the literal
    // 'x<y' put a '<' into the content: unless it is escaped, wellFormed takes it for the start of
    // a tag and fails.
    const Case cases[] = {
        {"select a from t where a < 1", false},
        {"select a from t for browse", true},
        {"select a from t union select b from u order by 1", true},
        {"with c as (select a from t) select a from c where a > 'x<y'", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        TSelectSqlStatement* q = p.query();
        ASSERT_NE(q, nullptr);
        const std::string xml = u8(q->GetAsXmlText());
        EXPECT_TRUE(wellFormed(xml)) << xml;
        // Searching backwards from position 0 can only match at the very start, so this tests the
        // prefix and not an occurrence further in.
        EXPECT_EQ(xml.rfind("<selectstmt>", 0) == 0, c.wrapped) << xml;
    }
}

TEST(SelectStatement, WalkOffersEveryTokenInSourceOrder) {
    // The list mixes forms where the order of the bound fields differs from the order of the text:
    // HAVING before GROUP BY, ORDER BY outside one or two pairs of parentheses, an assigned alias
    // before its expression, and sub-queries in the middle of a clause.
    const char* cases[] = {
        "select a, b from t where a = 1",
        "select distinct top (5) a x, b = c + 1 from t with (nolock) where a in (select b from u)",
        "select a from t join u on t.x = u.x left outer join v on v.y = u.y group by a having sum(b) > 1",
        "select a from t having sum(b) > 1 group by a order by a desc, b",
        "select a from t union all select b from u except select c from v order by 1",
        "(select a from t) order by a",
        "((select a from t) order by a)",
        "with c (x) as (select a from t) select x from c",
        "select a from t for xml auto",
        "select a from t option (recompile)",
        "select * from (a join b on a.x = b.x) join c on c.y = a.y",
        "select (select max(b) from u where u.a = t.a) m from t",
        "select a from t where exists (select 1 from u)",
        // PIVOT follows the table's hints and alias.
        "select * from t x with (nolock) pivot (sum(a) for b in ([1], [2])) p",
        "select * from t (nolock) pivot (sum(a) for b in ([1])) p",
    };
    for (const char* sql : cases) {
        SCOPED_TRACE(sql);
        Parsed p(sql);
        TSelectSqlStatement* q = p.query();
        ASSERT_NE(q, nullptr);
        EXPECT_FALSE(q->isnotParsedOrParseError()) << u8(q->GetErrorMessages());
        TokenCollector walk;
        q->Iterate(&walk);
        // A depth of 0 at the end shows that the walk left as many levels as it entered.
        EXPECT_EQ(walk.Depth, 0);
        EXPECT_EQ(joined(walk.tokens), sourceWords(q));
    }
}

TEST(SelectStatement, SetOperationIsALeftDeepTree) {
    Parsed p("select a from t union select b from u union select c from v");
    TSelectSqlStatement* q = p.query();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->SetOperator, sltUnion);
    ASSERT_NE(q->LeftStmt, nullptr);
    ASSERT_NE(q->RightStmt, nullptr);
    // Operators group from the left, so the tree is (t union u) union v: the left operand is again
    // a union and the right one is the plain query on v.
    EXPECT_EQ(q->LeftStmt->SetOperator, sltUnion);
    EXPECT_EQ(q->RightStmt->SetOperator, sltNone);
    // Each level holds its own operands in its object list: that of q has the inner union, and
    // that of the inner union has the query on t.
    EXPECT_TRUE(q->getyaccobj()->Contains(q->LeftStmt));
    EXPECT_TRUE(q->LeftStmt->getyaccobj()->Contains(q->LeftStmt->LeftStmt));
    EXPECT_EQ(q->RightStmt->getTables()->Count(), 1);
}

TEST(SelectStatement, SetOperationAnswersFromItsLeftOperandFirst) {
    Parsed p("select a from t union select a from u");
    TSelectSqlStatement* q = p.query();
    ASSERT_NE(q, nullptr);
    // A column reference made by hand. The search needs its kind and its name token; the name is
    // in capitals to show that case does not matter.
    TKxField outer;
    TSourceToken name;
    name.AsText = u"A";
    outer.FieldType = lftColumn;
    outer.ColumnNameToken = &name;
    EXPECT_TRUE(q->searchColumnInResultSet(&outer, false));
    // Both operands have a column a, but the reference is tied to the left one, since the left
    // operand gives a set operation its column names.
    EXPECT_EQ(outer.SourceColumn(), q->LeftStmt->getFields()->GetField(0));
    TSourceToken other;
    other.AsText = u"zz";
    // A name that neither operand has gives nullptr, even with aliases allowed.
    EXPECT_EQ(q->isFieldInFields(&other, true), nullptr);
    EXPECT_EQ(q->isFieldInFields(&name, false), q->LeftStmt->getFields()->GetField(0)->getColumnToken());
}

TEST(SelectStatement, IsFieldInFieldsMatchesExpressionsOnlyByAlias) {
    Parsed p("select a + 1 x from t");
    TSelectSqlStatement* q = p.query();
    TSourceToken x;
    x.AsText = u"X";
    // The second argument allows a match by alias. The item "a + 1" is an expression and has no
    // column name to compare, so x is found only when aliases count.
    EXPECT_EQ(q->isFieldInFields(&x, false), nullptr);
    EXPECT_NE(q->isFieldInFields(&x, true), nullptr);
}

TEST(SelectStatement, TenThousandUnionOperands) {
    std::string sql = "select 0";
    // The loop adds 9,999 operands to the first one. The tree leans to the left, about as deep as
    // the chain is long, so walking, building, searching and writing XML must not use one call
    // frame per level, or the stack could run out.
    for (int i = 1; i < 10000; ++i) sql += " union select " + std::to_string(i);
    Parsed p(sql);
    TSelectSqlStatement* q = p.query();
    ASSERT_NE(q, nullptr);
    EXPECT_FALSE(q->isnotParsedOrParseError());
    TokenCollector walk;
    q->Iterate(&walk);
    // Each operand gives two tokens, "select" and its number, and there is a UNION between
    // neighbours: 2 * 10000 + 9999 = 29999.
    EXPECT_EQ(walk.tokens.size(), 2u * 10000u + 9999u);
    q->BuildSql();
    EXPECT_EQ(u8(q->SqlText).substr(0, 8), "Select 0");
    TKxField outer;
    TSourceToken name;
    // A name that no operand has keeps the search from ending early, so it has to go through the
    // whole chain before it answers false.
    name.AsText = u"nothing";
    outer.FieldType = lftColumn;
    outer.ColumnNameToken = &name;
    EXPECT_FALSE(q->searchColumnInResultSet(&outer, false));
    EXPECT_FALSE(q->GetAsXmlText().empty());
}

TEST(SelectStatement, CommonTableExpressionsLinkDeclaredColumns) {
    Parsed p("with c (x, y) as (select a, b from t) select x from c");
    TSelectSqlStatement* q = p.query();
    ASSERT_NE(q, nullptr);
    ASSERT_NE(q->CTE, nullptr);
    ASSERT_EQ(q->CTE->CteItems->Count(), 1);
    // The items are held under a general type, so the entry is cast before its own members can be
    // used.
    auto* cte = dynamic_cast<TCommonTableExpression*>(q->CTE->CteItems->Items[0]);
    ASSERT_NE(cte, nullptr);
    EXPECT_EQ(cte->CteColumns->Count(), 2);
    TKxField outer;
    TSourceToken name;
    name.AsText = u"Y";
    outer.FieldType = lftColumn;
    outer.ColumnNameToken = &name;
    EXPECT_TRUE(q->CTE->searchColumnInResultSet(q, nullptr, &outer, false));
    // Y matches the second declared name, and the reference is tied to that declared column, not
    // to b in the query's select list.
    EXPECT_EQ(outer.SourceColumn(), cte->CteColumns->GetField(1));
    // Without declared columns the query's result set answers; a column it lacks is not found.
    name.AsText = u"a";
    // A new field is used because the first one already has its source column from the search
    // above. The entry declares x and y, so the name a of its inner query cannot be seen from
    // outside.
    TKxField other;
    other.FieldType = lftColumn;
    other.ColumnNameToken = &name;
    EXPECT_FALSE(q->CTE->searchColumnInResultSet(q, nullptr, &other, false));
}

/// The solid token at a position of the statement's token list whose text is `text`, counting
/// from the `nth` occurrence (0 = first).
TSourceToken* nthToken(TCustomSqlStatement* s, const char* text, int nth) {
    for (int i = 0; i < s->SourceTokenList->Count(); ++i) {
        TSourceToken* t = s->SourceTokenList->GetItem(i);
        // The order of the tests matters: nth is lowered only when the token is solid and its text
        // is equal, so it counts matches and not positions. For nth = 1 the first match lowers it
        // to 0 and the second is returned. The comparison minds case, and too few matches give
        // nullptr.
        if (t->IsSolidToken() && u8(t->AsText) == text && nth-- == 0) return t;
    }
    return nullptr;
}

// A PIVOT over a derived table reaches the derived table's own table through the select list:
// its columns are linked to t. A column that the select list does not name is linked to nothing,
// but the column handler still hears it.
TEST(SelectStatement, PivotOverADerivedTableLinksThroughItsSelectList) {
    TQuorinParser parser{DbVMssql};
    std::vector<std::string> heard;
    // Collects each token that the parser hands to the column handler, over both statements of the
    // script.
    parser.SetOnFieldToken([&](TKxComponent*, TSourceToken* t, TCustomSqlStatement*) {
        heard.push_back(u8(t->AsText));
    });
    TWideStringList lines;
    lines.SetText(u"select * from (select a, b from t) d pivot (sum(a) for b in ([1], [2])) p;\n"
                  u"select * from (select a, b from t) d pivot (sum(c) for b in ([1])) p");
    parser.SetSqlText(lines);
    parser.Parse();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* q = dynamic_cast<TSelectSqlStatement*>(parser.SqlStatements.GetStatement(i));
        ASSERT_NE(q, nullptr);
        EXPECT_FALSE(q->isnotParsedOrParseError()) << u8(q->GetErrorMessages());
        TSourceToken* t = nthToken(q, "t", 0);
        ASSERT_NE(t, nullptr);
        // The derived table's select list itself is linked to t.
        for (const char* name : {"a", "b"}) EXPECT_EQ(nthToken(q, name, 0)->GetParentObjectToken(), t);
        // Occurrence 0 of b stands in the derived table's select list and occurrence 1 after FOR
        // in the PIVOT. It is this second one that has to be traced through the list to t.
        TSourceToken* pivotColumn = nthToken(q, "b", 1);
        EXPECT_EQ(pivotColumn->GetParentObjectToken(), t);
        // The link runs both ways: the column points to t, and t has the column among its related
        // tokens.
        EXPECT_GE(t->GetRelatedTokens()->IndexOf(pivotColumn), 0);
    }
    auto* first = dynamic_cast<TSelectSqlStatement*>(parser.SqlStatements.GetStatement(0));
    // The a inside sum(a) is the second one in the statement, and it is linked through the select
    // list in the same way as b.
    TSourceToken* aggregated = nthToken(first, "a", 1);
    EXPECT_EQ(aggregated->GetParentObjectToken(), nthToken(first, "t", 0));
    auto* second = dynamic_cast<TSelectSqlStatement*>(parser.SqlStatements.GetStatement(1));
    // The derived table selects only a and b, so c has no table it could come from and its parent
    // stays null.
    EXPECT_EQ(nthToken(second, "c", 0)->GetParentObjectToken(), nullptr);
    // At least one event is asked for, not exactly one, so this does not check how often the
    // handler hears the same token.
    EXPECT_GE(std::count(heard.begin(), heard.end(), "c"), 1);
}

// PIVOT applies to the table with its hints and alias and is written after them.
TEST(SelectStatement, PivotIsWrittenAfterTheHints) {
    Parsed p("select * from t x with (nolock) pivot (sum(a) for b in ([1])) p");
    TKxTable* t = p.query()->getTables()->GetTable(0);
    ASSERT_NE(t->PivotTable(), nullptr);
    // Only the start of the text is compared. The PIVOT body is written over two lines, with FOR
    // on a line of its own.
    EXPECT_EQ(u8(t->GetAsText()).rfind("t x with(nolock) pivot\r\n( sum(a)\r\nfor b in ( [1] ) ) p", 0), 0u)
        << u8(t->GetAsText());
}

namespace {

/// The query statements that the statement's own object list holds for its sub-queries.
std::vector<TSelectSqlStatement*> ownSubqueries(TSelectSqlStatement* q) {
    std::vector<TSelectSqlStatement*> out;
    // The object list holds other objects too, which the cast filters out. It also holds the two
    // operands of a set operation, and these are not sub-queries, so they are left out by
    // comparing pointers.
    for (int i = 0; i < q->getyaccobj()->Count(); ++i)
        if (auto* s = dynamic_cast<TSelectSqlStatement*>(q->getyaccobj()->GetItem(i)))
            if (s != q->LeftStmt && s != q->RightStmt) out.push_back(s);
    return out;
}

}  // namespace

// A query inside an expression is a query statement of the parser, bound once with the
// statement it stands in, wherever the expression stands.
TEST(SelectStatement, SubqueriesInExpressionsAreBoundQueries) {
    struct Case {
        const char* sql;
        std::size_t subqueries;
    };
    // The rows put a query in different places: after IN, EXISTS and ALL, in a comparison, in the
    // select list, as a function argument, in a join condition and in HAVING. Each place is
    // reached by a different path of the binding.
    const Case cases[] = {
        {"select a from t where a in (select b from u)", 1},
        {"select a from t where exists (select 1 from u where u.a = t.a) and b not in (select c from v)", 2},
        {"select a from t where a = (select max(b) from u)", 1},
        {"select (select max(b) from u) m from t", 1},
        {"select coalesce((select max(b) from u), 0) from t", 1},
        {"select a from t join u on u.k in (select k from w)", 1},
        {"select a from t group by a having count(*) > (select count(*) from u)", 1},
        {"select a from t where a > all (select b from u)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        TSelectSqlStatement* q = p.query();
        ASSERT_NE(q, nullptr);
        EXPECT_FALSE(q->isnotParsedOrParseError()) << u8(q->GetErrorMessages());
        std::vector<TSelectSqlStatement*> subs = ownSubqueries(q);
        // The exact count also catches a query that is bound twice, since it would then stand in
        // the list twice.
        ASSERT_EQ(subs.size(), c.subqueries);
        for (TSelectSqlStatement* s : subs) {
            EXPECT_TRUE(s->Parsed);
            // The owner is the statement around the expression, which is how a name such as t.a in
            // the EXISTS case can lead back to the outer table.
            EXPECT_EQ(s->OwnerStmt, q);
            EXPECT_EQ(s->getTables()->Count(), 1);
        }
        // The lambda makes the walk within the comparison. The words of a sub-query must appear
        // once and at their place in the outer text, although it is a statement of its own.
        EXPECT_EQ(sourceWords(q), [&] {
            TokenCollector walk;
            q->Iterate(&walk);
            return joined(walk.tokens);
        }());
    }
}

// Columns read from a derived table or a WITH entry are tied to the result column that gives
// them, and the table is their source.
TEST(SelectStatement, ColumnsOfDerivedTablesAndCommonTableExpressions) {
    struct Case {
        const char* sql;
        const char* table;   // the source table's name or alias
        const char* column;  // the text of the result column it is tied to
    };
    // A name without a qualifier is the harder case: in "select x from (...) d, u" both tables
    // could supply x, and it goes to d because the select list of d is known to have it. Where the
    // WITH entry declares (x), the result column is the declared x and not the a of its query.
    const Case cases[] = {
        {"select d.x from (select a as x from t) d", "d", "a as x"},
        {"select x from (select a as x from t) d, u", "d", "a as x"},
        {"with c as (select a as x from t) select c.x from c", "c", "a as x"},
        {"with c as (select a as x from t) select x from c, u", "c", "a as x"},
        {"with c (x) as (select a from t) select x from c, u", "c", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        TSelectSqlStatement* q = p.query();
        ASSERT_NE(q, nullptr);
        EXPECT_FALSE(q->isnotParsedOrParseError()) << u8(q->GetErrorMessages());
        // The outer column is the one the table received.
        TKxTable* table = nullptr;
        for (int i = 0; i < q->getTables()->Count(); ++i) {
            TKxTable* t = q->getTables()->GetTable(i);
            // A table goes by its alias when it has one, such as d, and otherwise by its name,
            // such as c.
            TSourceToken* name = t->AliasToken() ? t->AliasToken() : t->TableNameToken();
            if (name != nullptr && u8(name->AsText) == c.table) table = t;
        }
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->Fields->Count(), 1);
        TKxField* f = table->Fields->GetField(0);
        EXPECT_EQ(f->SourceTable, table);
        ASSERT_NE(f->SourceColumn(), nullptr);
        EXPECT_EQ(u8(f->SourceColumn()->GetAsText()), c.column);
        // The link runs both ways here too: the result column lists the outer columns that read
        // from it.
        EXPECT_TRUE(f->SourceColumn()->LinkedFields()->Contains(f));
        // No column may be left without a table, not even an unqualified one beside u.
        EXPECT_EQ(q->getUnlinkedFields()->Count(), 0);
    }
}

// VALUES rows in place of a query block (the form one dialect writes for a query): the clause is
// bound, resolving its names, and stands for the whole block in the text, the walk and the XML.
TEST(SelectStatement, ValuesFormBindsItsRows) {
    // The query nodes are put together by hand from the tokens of this text, without going through
    // the grammar. INTO and its names stay unused until the second part of the test.
    zant::testing::Script s(u"( VALUES a , 1 ) INTO x , y");
    TKx_Node owner{nullptr};
    auto* raw = new TKx_SelectStmt(&owner);
    raw->KeywordOffset1 = 1;
    for (const char16_t* t : {u"(", u")", u"VALUES"}) raw->GetRawTokens()->Add(s.find(t));
    auto* name = new TKx_Attr(&owner);
    name->FirstNameToken = s.find(u"a");
    auto* column = new TKxExpression(&owner);
    column->ExprType = Expr_Attr;
    column->lexpr = name;
    auto* one = new TKx_Const(&owner);
    one->ConstKind = T_Integer;
    one->_stConst = s.find(u"1");
    one->GetRawTokens()->Add(one->_stConst);
    auto* constant = new TKxExpression(&owner);
    constant->ExprType = Expr_Const;
    constant->lexpr = one;
    // A separator belongs to the item after it: the comma in "a , 1" is kept by the constant and
    // not by a. The walk can then give it between the two.
    constant->SeparatorToken = s.find(u",");
    auto* clause = new TKx_ValueClause(&owner);
    clause->ValuesKeyword = s.find(u"VALUES");
    clause->Rows = new TKx_List(&owner);
    clause->Rows->Add(column);
    clause->Rows->Add(constant);
    raw->ValueClause = clause;

    TSelectSqlStatement q(DbVMssql);
    std::vector<std::string> heard;
    q.SetOnFieldToken([&](TKxComponent*, TSourceToken* t, TCustomSqlStatement*) {
        heard.push_back(u8(t->AsText));
    });
    // With the node set as the root, DoParseStatement binds it directly; the result 0 means no
    // errors.
    q.Root = raw;
    EXPECT_EQ(q.DoParseStatement(nullptr), 0);
    EXPECT_TRUE(q.Parsed);
    EXPECT_EQ(q.ValueClause, clause);
    EXPECT_EQ(q.getFields()->Count(), 0);
    // Only a is a name to resolve. The constant 1 raises no event.
    EXPECT_EQ(heard, std::vector<std::string>{"a"});
    q.BuildSql();
    EXPECT_EQ(u8(q.SqlText), "(VALUES a,1)");
    TokenCollector walk;
    q.Iterate(&walk);
    // Both parentheses come out at their places, although the raw tokens were added with ")"
    // before VALUES.
    EXPECT_EQ(joined(walk.tokens), "( VALUES a , 1 )");
    EXPECT_NE(u8(q.GetAsXmlText()).find("<valueclause>VALUES a,1</valueclause>"), std::string::npos);

    // With target names; the pretty text puts each row under the first.
    clause->IntoKeyword = s.find(u"INTO");
    // The names are added after the checks of the whole query, so from here on only the clause
    // itself is written and walked.
    clause->TargetNames = new TKx_List(&owner);
    clause->TargetNames->Add(s.find(u"x"));
    // The search starts at INTO because the first comma of the text is the one between a and 1.
    // Without the start position, y would get that comma and the walk would give the wrong token.
    s.find(u"y")->SetSeparatorToken(s.find(u",", s.pos(u"INTO")));
    clause->TargetNames->Add(s.find(u"y"));
    EXPECT_EQ(u8(clause->GetAsText()), "VALUES a,1 INTO x,y");
    // "VALUES " is 7 characters wide, so the second row is indented by 7 blanks to stand under the
    // first. INTO goes on a line of its own.
    EXPECT_EQ(u8(clause->GetAsPrettyText()), "VALUES a,\r\n       1\r\nINTO x,y");
    TokenCollector all;
    clause->Iterate(&all);
    EXPECT_EQ(joined(all.tokens), "VALUES a , 1 INTO x , y");
}

/// A parenthesised MERGE with its OUTPUT rows as a table source: the table holds a nested MERGE
/// statement bound with its own tables, and its text, walk and XML keep every word, the
/// parentheses around the MERGE included. (Given as one statement's text: it does not depend on
/// how a script is cut into statements.)
TEST(SelectStatement, MergeAsTableSource) {
    TSelectSqlStatement q(DbVMssql);
    // The names in "x (a, id)" rename the two OUTPUT columns: $action is read as x.a and
    // inserted.id as x.id, and these are the columns the outer query uses.
    q.RawSqlText =
        u"select x.id from (merge into tgt as d using src as s on d.id = s.id "
        u"when matched then update set d.v = s.v when not matched then insert (id, v) "
        u"values (s.id, s.v) output $action, inserted.id) as x (a, id) where x.a = 'INSERT'";
    // ParseStatement works on RawSqlText, so the text has to be set first. It returns 0 when there
    // are no errors.
    ASSERT_EQ(q.ParseStatement(nullptr, false), 0) << u8(q.GetErrorMessages());
    ASSERT_EQ(q.getTables()->Count(), 1);
    TKxTable* t = q.getTables()->GetTable(0);
    EXPECT_EQ(t->TableType, lttMssqlMerge);
    // The table holds its MERGE through a general node pointer, so the cast is what proves that it
    // is a full statement with a target and a source table.
    auto* merge = dynamic_cast<TMergeSqlStatement*>(t->OtherSourceNode());
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->Location, eltable);
    ASSERT_NE(merge->MergeTargetTable, nullptr);
    EXPECT_EQ(u8(merge->MergeTargetTable->GetTablename()), "tgt");
    ASSERT_NE(merge->MergeSourceTable, nullptr);
    EXPECT_EQ(u8(merge->MergeSourceTable->GetTablename()), "src");
    // The alias belongs to the table that holds the MERGE, and the column names after it are not
    // part of the alias.
    EXPECT_EQ(u8(t->getAliasName()), "x");
    ASSERT_NE(t->LeftParen, nullptr);
    // The name of the table is the MERGE in its parentheses.
    const std::string name = u8(t->GetTablename());
    // The name is rebuilt text, which is why MERGE is in capitals here although the source has it
    // in lower case.
    EXPECT_EQ(name.rfind("(MERGE into tgt", 0), 0u) << name;
    EXPECT_EQ(name.back(), ')') << name;

    TokenCollector walk;
    q.Iterate(&walk);
    std::vector<TSourceToken*> source;
    for (int i = 0; i < q.getmysourcetokenlist()->Count(); ++i) {
        TSourceToken* tok = q.getmysourcetokenlist()->GetItem(i);
        // The expected words are gathered from the statement's own token list. Tokens that are not
        // solid, such as blanks, and those with code 0 are left out, and the walk must match what
        // remains in order and number.
        if (tok->IsSolidToken() && tok->TokenCode != 0) source.push_back(tok);
    }
    EXPECT_EQ(joined(walk.tokens), joined(source));
    WideString message;
    EXPECT_TRUE(q.CheckAsTextAfterRebuild(message)) << u8(message);
    const std::string xml = u8(q.GetAsXmlText());
    EXPECT_TRUE(wellFormed(xml)) << xml;
    EXPECT_NE(xml.find("tgt"), std::string::npos) << xml;
}
