// The DELETE statement of SQL Server scripts: the deleted table, the second FROM, WHERE and
// WHERE CURRENT OF, the alias repair, the rebuilt text, the XML and the layout.
#include <gtest/gtest.h>

#include <string>

#include "core/kxfmtopt.h"
#include "engine/statements/parsedquery.h"
#include "statements/deletestatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing;

namespace {

TDeleteSqlStatement* deleteOf(Parsed& p, int i = 0) {
    return dynamic_cast<TDeleteSqlStatement*>(p.parser.SqlStatements.GetStatement(i));
}

}  // namespace

TEST(DeleteStatement, FormsTextsAndXml) {
    struct Case {
        const char* id;
        const char* sql;
        bool hasFrom;
        const char* text;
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
        ASSERT_NE(s, nullptr);
        ASSERT_FALSE(s->isnotParsedOrParseError()) << ToUtf8(s->GetErrorMessages());
        EXPECT_EQ(s->IsHasFrom, c.hasFrom);
        ASSERT_NE(s->TargetTable, nullptr);
        EXPECT_EQ(s->TargetTable->effectType, tetDelete);
        s->BuildSql();
        EXPECT_EQ(ToUtf8(s->SqlText), c.text);
        const std::string xml = ToUtf8(s->GetAsXmlText());
        EXPECT_NE(xml.find(c.xmlPart), std::string::npos) << xml;
        TokenCollector walk;
        s->Iterate(&walk);
        EXPECT_EQ(joined(walk.tokens), sourceWords(s));
    }
}

TEST(DeleteStatement, TargetNamingAnAliasIsRepaired) {
    Parsed p("delete o from dbo.Orders o where o.a = 1");
    TDeleteSqlStatement* s = deleteOf(p);
    ASSERT_NE(s, nullptr);
    TSourceToken* target = wordToken(s, u"o");
    EXPECT_EQ(target->DBObjType, ttObjTableAlias);
    TSourceTokenList* tokens = s->getTableTokens();
    for (int i = 0; i < tokens->Count(); ++i) EXPECT_NE(tokens->GetItem(i), target);
    // DELETE makes no link tables.
    EXPECT_FALSE(s->TargetTable->isLinkTable);
}

TEST(DeleteLayout, FormsAndOptions) {
    struct Case {
        const char* id;
        const char* sql;
        void (*options)();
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
        gFmtOpt->InitDefaultConfig();
        c.options();
        std::string errors;
        EXPECT_EQ(formattedScript(c.sql, &errors), c.expected);
        EXPECT_EQ(errors, "");
    }
}
