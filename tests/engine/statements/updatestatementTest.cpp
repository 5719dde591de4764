// The UPDATE statement: updated and FROM tables, SET assignments (also .WRITE and other column
// methods), WHERE CURRENT OF, the alias repair and link tables, the rebuilt text, the XML and the
// layout under the UPDATE options; the MySQL ORDER BY and LIMIT, the DB2 INCLUDE columns and
// isolation clause.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/kxfmtopt.h"
#include "engine/statements/parsedquery.h"
#include "statements/updatestatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing;

namespace {

// Gives null when statement i is of another class, because the cast is checked at run time. Each
// test therefore asserts on the result before using it.
TUpdateSqlStatement* updateOf(Parsed& p, int i = 0) {
    return dynamic_cast<TUpdateSqlStatement*>(p.parser.SqlStatements.GetStatement(i));
}

/// Collects the column tokens the outermost statement reports.
struct FieldReports {
    // Held as UTF-8 so that tests can look for plain literals. Words are only appended, so a
    // second binding with the handler attached adds to those of the first.
    std::vector<std::string> words;
    void attach(TCustomSqlStatement* s) {
        // The handler captures this object's address, so the collector must stay alive and in
        // place for as long as the statement may report tokens.
        s->SetOnFieldToken([this](TKxComponent*, TSourceToken* t, TCustomSqlStatement*) {
            words.push_back(ToUtf8(t->AsText));
        });
    }
};

}  // namespace

TEST(UpdateStatement, TablesAssignmentsAndText) {
    Parsed p("update o set a = 1, b = x.c from dbo.Orders o join dbo.X x on x.id = o.id "
             "where o.k = 2");
    TUpdateSqlStatement* s = updateOf(p);
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(s->isnotParsedOrParseError()) << ToUtf8(s->GetErrorMessages());
    ASSERT_NE(s->TargetTable, nullptr);
    EXPECT_EQ(s->TargetTable->effectType, tetUpdate);
    // The whole FROM part is one join expression, so it counts as one item although it names two
    // tables. Its leftmost table is dbo.Orders, which is marked as read, while the table after
    // UPDATE carries the update mark.
    ASSERT_EQ(s->JoinTables->Count(), 1);
    EXPECT_EQ(s->JoinTables->GetItem(0)->GetLeftMostTable()->effectType, tetSelect);
    ASSERT_EQ(s->getFields()->Count(), 2);
    EXPECT_EQ(s->getFields()->GetField(0)->Location, elUpdateSetList);
    s->BuildSql();
    // The rebuilt text is not a copy of the source: BuildSql starts a new line after the comma
    // between assignments and before FROM and WHERE, and writes its own "From".
    EXPECT_EQ(ToUtf8(s->SqlText),
              "update o set a = 1,\r\nb = x.c\r\nFrom dbo.Orders o join dbo.X x on x.id = o.id\r\n"
              "where o.k = 2");
    TokenCollector walk;
    s->Iterate(&walk);
    // Comparing the complete word sequence catches a token that the walk leaves out, visits twice
    // or visits in the wrong place.
    EXPECT_EQ(joined(walk.tokens), sourceWords(s));
    EXPECT_NE(ToUtf8(s->GetAsXmlText()).find("<updatefromtables>"), std::string::npos);
}

// Each dialect's own clauses are bound: rebuilt, in the XML, and offered by the walk.
TEST(UpdateStatement, DialectClausesAreBound) {
    // The XML parts are fragments, not whole elements: "<TKx_IncludeColumns" stops inside its tag,
    // so what follows in the tag does not matter.
    struct Case {
        const char* id;
        TDbVendor vendor;
        const char* sql;
        const char* text;
        std::vector<const char*> xmlParts;
    };
    const Case cases[] = {
        {"updd-1.mysql-order-limit", DbVMysql,
         "update t set a = a + 1 where b = 2 order by c desc limit 10;",
         "update t set a = a + 1\r\nwhere b = 2\r\nOrder by c desc\r\nlimit 10;",
         {"<orderbyclause>", "sortorder=\"desc\"", "<limitclause>10</limitclause>"}},
        // MySQL writes its joined tables after UPDATE, never in a FROM part.
        {"updd-1.mysql-joined", DbVMysql,
         "update t1 join t2 on t1.id = t2.id set t1.x = t2.y;",
         "update t1 join t2 on t1.id = t2.id set t1.x = t2.y;", {"<joinlist>"}},
        {"updd-2.db2-include-isolation", DbVDB2,
         "update emp include (oldsal int) set salary = salary * 2 where k = 1 with rs",
         "update emp\r\ninclude(oldsal int) set salary = salary * 2\r\nwhere k = 1\r\nwith rs",
         {"<isolationclause><sourcetoken", "<TKx_IncludeColumns"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Parsed p(c.sql, c.vendor);
        TUpdateSqlStatement* s = updateOf(p);
        ASSERT_NE(s, nullptr);
        // A failed ASSERT leaves the whole test function, so the cases after it do not run. The
        // trace above names the case that stopped it.
        ASSERT_FALSE(s->isnotParsedOrParseError()) << ToUtf8(s->GetErrorMessages());
        expectRebuiltXmlAndWalk(s, c.text, c.xmlParts);
    }
}

// The getters the printer assembles.
TEST(UpdateStatement, ClauseGetters) {
    // gFmtOpt is shared by the whole program, so the scope object stands before the first change
    // and lives until the test ends.
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    // With the wrapped styles the lists below come back on one line. The default layout puts each
    // assignment on its own line, as the first case of UpdateLayout shows.
    gFmtOpt->Select_Orderby_Style = asWrapped;
    gFmtOpt->Update_Columnlist_Style = asWrapped;
    gFmtOpt->Select_fromclause_Style = asWrapped;
    {
        Parsed p("update t set a = 1, b = 2 where c = 3 order by d, e desc limit 4;", DbVMysql);
        TUpdateSqlStatement* s = updateOf(p);
        ASSERT_NE(s, nullptr);
        // The source has "d, e desc". Both getters drop the blank after the comma, but the plain
        // one keeps the keyword's case, while the pretty one applies the case option and gives
        // DESC.
        EXPECT_EQ(ToUtf8(s->GetSortClauseText()), "d,e desc");
        EXPECT_EQ(ToUtf8(s->GetSortClauseAsPrettyText()), "d,e DESC");
        EXPECT_EQ(ToUtf8(s->GetSetClauseAsPrettyText()), "a = 1,b = 2");
        // The keyword is left out here, unlike the isolation text below, which comes back as "with
        // ur". A clause the statement lacks gives an empty string.
        EXPECT_EQ(ToUtf8(s->Getlimitclausetext()), "4");
        EXPECT_EQ(ToUtf8(s->GetIsolationClauseText()), "");
    }
    {
        Parsed p("update o set a = 1 from dbo.Orders o, dbo.X x where x.id = o.id");
        TUpdateSqlStatement* s = updateOf(p);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(ToUtf8(s->GetFromClausetextAsPrettyText()), "dbo.Orders o,dbo.X x");
    }
    {
        Parsed p("update emp set a = 1 with ur", DbVDB2);
        TUpdateSqlStatement* s = updateOf(p);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(ToUtf8(s->GetIsolationClauseText()), "with ur");
    }
}

// UPDATE x … FROM t x: the x after UPDATE names t's alias. It is marked an alias, leaves the
// table tokens, and its table becomes a link table of t.
TEST(UpdateStatement, AliasRepairAndLinkTable) {
    Parsed p("update x set a = 1 from dbo.t x where x.b = 2");
    TUpdateSqlStatement* s = updateOf(p);
    ASSERT_NE(s, nullptr);
    TSourceToken* target = wordToken(s, u"x");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->DBObjType, ttObjTableAlias);
    TSourceTokenList* tokens = s->getTableTokens();
    // Compares token objects, not their text, since the word x occurs three times in this
    // statement.
    for (int i = 0; i < tokens->Count(); ++i) EXPECT_NE(tokens->GetItem(i), target);
    ASSERT_NE(s->TargetTable, nullptr);
    EXPECT_TRUE(s->TargetTable->isLinkTable());
    ASSERT_NE(s->TargetTable->linkedTable(), nullptr);
    // The target stays a table object of its own and points to the FROM table. The linked name is
    // the bare "t", without the schema dbo.
    EXPECT_EQ(ToUtf8(s->TargetTable->linkedTable()->GetTablename()), "t");
    // A table that names no alias stays a table of its own, also when FROM names it again.
    Parsed again("update t set a = 1 from t join u on u.k = t.k");
    TUpdateSqlStatement* a = updateOf(again);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(wordToken(a, u"t")->DBObjType, ttObjTable);
    EXPECT_FALSE(a->TargetTable->isLinkTable());
    // Here FROM does not name the target at all, so there is nothing to link to, although WHERE
    // refers to t.
    Parsed plain("update dbo.t set a = 1 from dbo.u where u.b = t.b");
    TUpdateSqlStatement* u = updateOf(plain);
    ASSERT_NE(u, nullptr);
    EXPECT_FALSE(u->TargetTable->isLinkTable());
    EXPECT_EQ(wordToken(u, u"t")->DBObjType, ttObjTable);
}

TEST(UpdateStatement, WhereCurrentOfIsNotResolved) {
    Parsed p("update t set a = 1 where current of c1");
    TUpdateSqlStatement* s = updateOf(p);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->CurrentToken, nullptr);
    EXPECT_EQ(ToUtf8(s->CurrentToken->AsText), "current");
    EXPECT_EQ(ToUtf8(s->OfToken->AsText), "of");
    // c1 names a cursor, so it must not be marked as a column as a name in an ordinary condition
    // would be.
    EXPECT_EQ(wordToken(s, u"c1")->DBObjType, ttObjUnknown);
    const std::string xml = ToUtf8(s->GetAsXmlText());
    // The searches below start at this position, so a match in an earlier part of the XML cannot
    // count.
    const std::size_t where = xml.find("<whereclause>");
    ASSERT_NE(where, std::string::npos) << xml;
    EXPECT_LT(xml.find(">current<", where), xml.find(">c1<", where)) << xml;
    s->BuildSql();
    EXPECT_EQ(ToUtf8(s->SqlText), "update t set a = 1\r\nwhere current of c1");
}

TEST(UpdateStatement, WriteMethodMarksItsColumn) {
    Parsed p("update dbo.Docs set Body.WRITE(N'x', 0, NULL), Note.Trim() where Id = 1");
    FieldReports reports;
    TUpdateSqlStatement* s = updateOf(p);
    ASSERT_NE(s, nullptr);
    // Binding again with a handler shows what is reported.
    reports.attach(s);
    // The Parsed constructor has already bound the statement once, before any handler was
    // attached. A result of 0 means this second binding found no error.
    ASSERT_EQ(s->ParseStatement(nullptr, false), 0);
    TSourceToken* body = wordToken(s, u"Body");
    EXPECT_EQ(body->DBObjType, ttObjField);
    EXPECT_NE(std::find(reports.words.begin(), reports.words.end(), "Body"), reports.words.end());
    // Another method is resolved as a column method: its column is not taken for .WRITE's.
    EXPECT_NE(wordToken(s, u"Note")->DBObjType, ttObjTable);
    // Still two after binding twice: the second run must replace the field list, not add to it.
    ASSERT_EQ(s->getFields()->Count(), 2);
}

TEST(UpdateLayout, FormsAndOptions) {
    // The options member is a plain function pointer, so the lambdas in the table cannot capture
    // anything; they work on the global gFmtOpt.
    struct Case {
        const char* id;
        const char* sql;
        void (*options)();
        const char* expected;
    };
    // In the default layout, clause contents start after seven characters: "UPDATE " fills them,
    // SET gets four blanks, FROM three and WHERE two. Further list items are indented by seven
    // blanks, and ON by two more than its JOIN.
    const Case cases[] = {
        {"updl-1.default", "update t set a = 1, b = 2 from t join u on u.k = t.k where c = 3",
         [] {},
         "UPDATE t\nSET    a = 1,\n       b = 2\nFROM   t\n       JOIN u\n         ON u.k = t.k\n"
         "WHERE  c = 3"},
        {"updl-1.leading-comma", "update t set a = 1, b = 2 from t, u where c = 3",
         [] {
             // A leading comma takes the column where the name would stand, so ",b" and ",u" begin
             // after seven blanks and the names move one to the right.
             gFmtOpt->SetDefaultCommaOption(lfBeforeComma);
             gFmtOpt->SetSelect_fromclause_Comma(lfBeforeComma);
         },
         "UPDATE t\nSET    a = 1\n       ,b = 2\nFROM   t\n       ,u\nWHERE  c = 3"},
        {"updl-1.no-from-no-where", "update t set a = 1", [] {}, "UPDATE t\nSET    a = 1"},
        {"updl-1.set-in-new-line", "update t set a = 1, b = 2",
         [] { gFmtOpt->update_set_clause_inNewLine = true; },
         "UPDATE t\nSET\n  a = 1,\n  b = 2"},
        {"updl-1.comment-after-where", "update t set a = 1 where /* only */ b = 2", [] {},
         "UPDATE t\nSET    a = 1\nWHERE  /* only */\n  b = 2"},
        {"updl-1.where-in-new-line", "update t set a = 1 where b = 2 and c = 3",
         [] { gFmtOpt->WhereClauseInNewline = true; },
         "UPDATE t\nSET    a = 1\nWHERE\n  b = 2\n  AND c = 3"},
        {"updl-1.top-output-option",
         "update top (5) t set a = 1 output inserted.a where b = 2 option (maxdop 1)", [] {},
         "UPDATE TOP (5) t\nSET    a = 1\nOUTPUT inserted.a\nWHERE  b = 2\nOPTION (maxdop 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Made anew for each case, so that one case's options do not reach the next.
        FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        // Runs after the defaults are loaded, so that a case states only what differs from them.
        c.options();
        std::string errors;
        EXPECT_EQ(formattedScript(c.sql, &errors), c.expected);
        // Checked apart from the text, so a case with the right layout still fails if formatting
        // it reported an error.
        EXPECT_EQ(errors, "");
    }
}
