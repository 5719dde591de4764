// The DELETE statement: the deleted table, the second FROM, WHERE and WHERE CURRENT OF, the alias
// repair, the rebuilt text, the XML and the layout; the MySQL deleted tables, USING, ORDER BY and
// LIMIT, the DB2 INCLUDE columns, assignments and isolation clause, and the Access target list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kxfmtopt.h"
#include "engine/statements/parsedquery.h"
#include "statements/deletestatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing;

namespace {

// The cast gives null when statement i is of another class, so callers assert on the result before
// using it. The statement is reached through p's parser, so the pointer must not be used after p
// is gone.
TDeleteSqlStatement* deleteOf(Parsed& p, int i = 0) {
    return dynamic_cast<TDeleteSqlStatement*>(p.parser.SqlStatements.GetStatement(i));
}

}  // namespace

// The rows name no vendor, so they run under the default dialect of Parsed.
TEST(DeleteStatement, FormsTextsAndXml) {
    struct Case {
        const char* id;
        const char* sql;
        // True when FROM stands before the deleted table, also after TOP ( 3 ). In "delete t from
        // t join u" the only FROM opens the second table list, so the flag is false.
        bool hasFrom;
        // Compared with its \r\n line ends in place; nothing strips them here.
        const char* text;
        // A fragment looked up anywhere in the XML; the rest of the output is not checked.
        const char* xmlPart;
    };
    const Case cases[] = {
        {"del-1.where", "delete from t where a = 1", true, "Delete from t\r\nWhere a = 1",
         "<deletestmt hasfrom=\"true\">"},
        {"del-1.second-from", "delete t from t join u on u.k = t.k", false,
         "Delete t\r\n  From t join u on u.k = t.k", "<deletefromtables>"},
        {"del-1.current-of", "delete from t where current of c", true,
         "Delete from t\r\nWhere current of c", "<whereclause><sourcetoken"},
        {"del-1.top-output", "delete top (3) from t output deleted.a", true,
         "Delete TOP ( 3 ) from t\r\nOUTPUT deleted.a", "<deletestmt hasfrom=\"true\">"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Parsed p(c.sql);
        TDeleteSqlStatement* s = deleteOf(p);
        // A failed ASSERT leaves the whole test, so the rows after it do not run; a failed EXPECT
        // lets the row go on.
        ASSERT_NE(s, nullptr);
        ASSERT_FALSE(s->isnotParsedOrParseError()) << ToUtf8(s->GetErrorMessages());
        EXPECT_EQ(s->IsHasFrom, c.hasFrom);
        ASSERT_NE(s->TargetTable, nullptr);
        EXPECT_EQ(s->TargetTable->effectType, tetDelete);
        // SqlText is read only after BuildSql, so the comparison is with the text put together
        // from the bound parts.
        s->BuildSql();
        EXPECT_EQ(ToUtf8(s->SqlText), c.text);
        const std::string xml = ToUtf8(s->GetAsXmlText());
        EXPECT_NE(xml.find(c.xmlPart), std::string::npos) << xml;
        TokenCollector walk;
        s->Iterate(&walk);
        // Comparing the joined words catches a token that the walk skips, offers twice or offers
        // out of order.
        EXPECT_EQ(joined(walk.tokens), sourceWords(s));
    }
}

// Each dialect's own clauses are bound: rebuilt, in the XML, and offered by the walk.
TEST(DeleteStatement, DialectClausesAreBound) {
    struct Case {
        const char* id;
        TDbVendor vendor;
        const char* sql;
        // MySQL fills this even for a single table, while the DB2 and Access rows expect 0.
        int deleted;  // DeletedTables
        // A join chain counts as one entry: "sessions s join logins l" gives 1, not 2.
        int joined;   // JoinTables
        // INCLUDE columns are not counted: "include (oldsal decimal(9,2))" alone gives 0, and two
        // columns followed by two assignments give 2.
        int fields;   // DB2 assignments, Access targets
        bool hasUsing;
        const char* text;
        std::vector<const char*> xmlParts;
    };
    const Case cases[] = {
        {"deld-1.mysql-order-limit", DbVMysql,
         "delete from t where a = 1 order by b desc, c limit 5;", 1, 0, 0, false,
         "Delete from t\r\nWhere a = 1\r\nOrder by b desc,\r\nc\r\nlimit 5;",
         {"<orderbyclause>", "sortorder=\"desc\"", "<limitclause>5</limitclause>"}},
        {"deld-1.mysql-from", DbVMysql,
         "delete s, l from sessions s join logins l on l.sid = s.id where l.x = 1", 2, 1, 0, false,
         "Delete s,\r\nl\r\nfrom sessions s join logins l on l.sid = s.id\r\nWhere l.x = 1",
         {"<deletestmt hasfrom=\"false\"><joinlist>", "<deletefromtables>"}},
        {"deld-1.mysql-using", DbVMysql,
         "delete from t1, t2 using t1 join t2 on t1.id = t2.id where t2.y = 3", 2, 1, 0, true,
         "Delete from t1,\r\nt2\r\nusing t1 join t2 on t1.id = t2.id\r\nWhere t2.y = 3",
         {"<deleteusingtables>"}},
        {"deld-2.db2-include-isolation", DbVDB2,
         "delete from emp include (oldsal decimal(9,2)) where empno = '10' with rs use and keep "
         "update locks",
         0, 0, 0, false,
         "Delete from emp\r\ninclude(oldsal decimal(9,2))\r\nWhere empno = '10'\r\n"
         "with rs use and keep update locks",
         {"<isolationclause><sourcetoken", ">locks</sourcetoken></isolationclause>"}},
        {"deld-2.db2-assignments", DbVDB2,
         "delete from emp include (oldsal int, tag char(1)) oldsal = salary, tag = 'x' "
         "where empno = '10'",
         0, 0, 2, false,
         "Delete from emp\r\ninclude(oldsal int,tag char(1))\r\noldsal = salary,\r\ntag = 'x'"
         "\r\nWhere empno = '10'",
         {"<assignmentclause><fieldlist>"}},
        {"deld-2.db2-set-assignments", DbVDB2,
         "delete from emp include (oldsal int) set oldsal = salary where empno = '10' with ur",
         0, 0, 1, false,
         "Delete from emp\r\ninclude(oldsal int)\r\nset oldsal = salary\r\nWhere empno = '10'"
         "\r\nwith ur",
         {"<assignmentclause><fieldlist>", "<isolationclause>"}},
        {"deld-3.access-targets", DbVAccess, "delete o.*, o.a from orders o where o.d < 1", 0, 0,
         2, false, "Delete\r\no.*,\r\no.a from orders o\r\nWhere o.d < 1",
         {"<assignmentclause><fieldlist>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Parsed p(c.sql, c.vendor);
        TDeleteSqlStatement* s = deleteOf(p);
        ASSERT_NE(s, nullptr);
        ASSERT_FALSE(s->isnotParsedOrParseError()) << ToUtf8(s->GetErrorMessages());
        EXPECT_EQ(s->DeletedTables->Count(), c.deleted);
        EXPECT_EQ(s->JoinTables->Count(), c.joined);
        EXPECT_EQ(s->getFields()->Count(), c.fields);
        EXPECT_EQ(s->HasUsing, c.hasUsing);
        // Runs only for the MySQL rows, since the list is empty in the others. In "delete s, l
        // from ..." both s and l must carry the delete mark, not just the first.
        for (int i = 0; i < s->DeletedTables->Count(); ++i)
            EXPECT_EQ(s->DeletedTables->GetItem(i)->JoinTable->effectType, tetDelete);
        expectRebuiltXmlAndWalk(s, c.text, c.xmlParts);
    }
}

// The getters the printer assembles, and the override texts.
TEST(DeleteStatement, ClauseGetters) {
    // gFmtOpt is global and three of its styles are changed below without being set back by hand,
    // so the scope is opened before the first change.
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    {
        Parsed p("delete a, b from a join b on a.k = b.k;\n"
                 "delete from a where k = 1 order by a.x desc, y limit 3;",
                 DbVMysql);
        TDeleteSqlStatement* s = deleteOf(p);
        ASSERT_NE(s, nullptr);
        // Set after parsing but before the getters run. The lists are then expected on one line as
        // "a,b", where the rebuilt MySQL text above breaks after the comma.
        gFmtOpt->Select_fromclause_Style = asWrapped;
        EXPECT_EQ(ToUtf8(s->GetDeletedTableText()), "a,b");
        EXPECT_EQ(ToUtf8(s->GetRefTableText()), "a join b on a.k = b.k");
        // The MySQL tables after DELETE belong to the deleted-table text, so the target list stays
        // empty.
        EXPECT_EQ(ToUtf8(s->getTargetListText()), "");
        // From here the getters return the override instead of the assembled text, so the
        // assembled texts have to be checked first.
        s->SetDeletedTableText(u"x");
        s->SetRefTableText(u"y");
        EXPECT_EQ(ToUtf8(s->GetDeletedTableText()), "x");
        EXPECT_EQ(ToUtf8(s->GetRefTableText()), "y");
        TDeleteSqlStatement* sorted = deleteOf(p, 1);
        ASSERT_NE(sorted, nullptr);
        gFmtOpt->Select_Orderby_Style = asWrapped;
        // The direction stays with its own key: a.x keeps desc, and y, written without one, gets
        // none.
        EXPECT_EQ(ToUtf8(sorted->GetSortClauseText()), "a.x desc,y");
        // Only the count comes back, without the word LIMIT; the isolation text below does include
        // its WITH.
        EXPECT_EQ(ToUtf8(sorted->Getlimitclausetext()), "3");
    }
    {
        Parsed p("delete from emp where a = 1 with ur", DbVDB2);
        TDeleteSqlStatement* s = deleteOf(p);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(ToUtf8(s->GetIsolationClauseText()), "with ur");
        // A clause that the statement does not have gives an empty text.
        EXPECT_EQ(ToUtf8(s->GetIncludeColumnsText()), "");
    }
    {
        Parsed p("delete t.*, t.b from t", DbVAccess);
        TDeleteSqlStatement* s = deleteOf(p);
        ASSERT_NE(s, nullptr);
        gFmtOpt->Update_Columnlist_Style = asWrapped;
        EXPECT_EQ(ToUtf8(s->getTargetListText()), "t.*,t.b");
        // The targets are columns of the deleted table.
        ASSERT_NE(s->TargetTable, nullptr);
        // Field 1 is t.b, as t.* is field 0. The comparison is by pointer: the field must refer to
        // the very table object held in TargetTable.
        EXPECT_EQ(s->getFields()->GetField(1)->SourceTable, s->TargetTable);
    }
}

// The o after DELETE stands where a table name could, but the FROM list declares it as the alias
// of dbo.Orders. Its token must therefore be marked as an alias and stay out of the table tokens,
// or o would be listed as a table.
TEST(DeleteStatement, TargetNamingAnAliasIsRepaired) {
    Parsed p("delete o from dbo.Orders o where o.a = 1");
    TDeleteSqlStatement* s = deleteOf(p);
    ASSERT_NE(s, nullptr);
    TSourceToken* target = wordToken(s, u"o");
    EXPECT_EQ(target->DBObjType, ttObjTableAlias);
    TSourceTokenList* tokens = s->getTableTokens();
    // Compares token objects, not their text.
    for (int i = 0; i < tokens->Count(); ++i) EXPECT_NE(tokens->GetItem(i), target);
    // DELETE makes no link tables.
    EXPECT_FALSE(s->TargetTable->isLinkTable());
}

TEST(DeleteLayout, FormsAndOptions) {
    struct Case {
        const char* id;
        const char* sql;
        // A plain function pointer, which lambdas without captures convert to; an empty body keeps
        // the defaults.
        void (*options)();
        // By default WHERE is padded to the six letters of DELETE, so the condition starts after
        // seven characters and AND is indented by seven. With aloRight the blank goes before WHERE
        // instead, and the condition starts at the same place.
        const char* expected;
    };
    const Case cases[] = {
        {"dell-1.default", "delete from t where a = 1 and b = 2", [] {},
         "DELETE FROM t\nWHERE  a = 1\n       AND b = 2"},
        {"dell-1.second-from", "delete t from t join u on u.k = t.k where u.x = 1", [] {},
         "DELETE t\nFROM   t\n       JOIN u\n         ON u.k = t.k\nWHERE  u.x = 1"},
        // WhereClauseInNewline does not move a DELETE condition.
        {"dell-1.where-in-new-line", "delete from t where a = 1 and b = 2",
         [] { gFmtOpt->WhereClauseInNewline = true; },
         "DELETE FROM t\nWHERE  a = 1\n       AND b = 2"},
        {"dell-1.right-aligned", "delete from t where a = 1",
         [] { gFmtOpt->Select_keywords_align = aloRight; }, "DELETE FROM t\n WHERE a = 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        FmtOptScope scope;
        // Resetting for each row keeps WhereClauseInNewline from reaching the right-aligned row.
        // It must come before c.options(), whose changes it would otherwise overwrite.
        gFmtOpt->InitDefaultConfig();
        c.options();
        std::string errors;
        EXPECT_EQ(formattedScript(c.sql, &errors), c.expected);
        // Checked apart from the layout, because a script with errors still produces formatted
        // output.
        EXPECT_EQ(errors, "");
    }
}
