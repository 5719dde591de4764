// The DB2 MERGE with its WHEN items: the texts of the items, the fields made from the
// assignments and the INSERT lists, the walk over every token, and the golden MERGE scripts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/sourcetokenlist.h"
#include "dialects/db2/db2stmtmerge.h"
#include "engine/statements/goldenfolder.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace db2_merge_stmt {

std::string lf(const WideString& text) {
    std::string out;
    for (char c : ToUtf8(text))
        if (c != '\r') out += c;
    return out;
}

class TokenWalk : public TKxVisitorAbs {
public:
    void PreExecute(TKxVisitedAbs* item) override {
        if (TSourceToken* t = item->AsSourceToken()) texts.push_back(ToUtf8(t->AsText));
    }
    std::vector<std::string> texts;
};

struct ItemCase {
    const char* id;
    const char* when;  // one WHEN clause
    const char* text;  // the item's text
    int setFields, insertColumns, insertValues;
};

// The action two blanks in on the line after THEN; INSERT's lists on two lines; a SIGNAL on the
// next line without indent.
const ItemCase kItems[] = {
    {"merge-1.delete", "WHEN MATCHED THEN DELETE", "WHEN MATCHED THEN\n  DELETE", 0, 0, 0},
    {"merge-1.update", "WHEN MATCHED AND s.q > 0 THEN UPDATE SET q = s.q, d = CURRENT DATE",
     "WHEN MATCHED AND s.q > 0 THEN\n  UPDATE SET q = s.q,d = CURRENT DATE", 2, 0, 0},
    {"merge-1.insert", "WHEN NOT MATCHED AND s.q > 0 THEN INSERT (a, b) VALUES (s.a, s.b + 1)",
     "WHEN NOT MATCHED AND s.q > 0 THEN\n  INSERT ( a,b )\n  VALUES ( s.a,s.b + 1 )", 0, 2, 2},
    {"merge-1.signal",
     "WHEN NOT MATCHED THEN SIGNAL SQLSTATE '75001' SET MESSAGE_TEXT = 'no ' || s.a",
     "WHEN NOT MATCHED THEN\nSIGNAL SQLSTATE '75001' SET MESSAGE_TEXT = 'no ' || s.a", 0, 0, 0},
};

TEST(Db2Merge, WhenItemsTextsFieldsAndWalk) {
    for (const ItemCase& c : kItems) {
        SCOPED_TRACE(c.id);
        const std::string sql = std::string("MERGE INTO t USING s ON t.a = s.a ") + c.when + ";";
        TQuorinParser facade(DbVDB2);
        facade.SqlText.SetText(FromUtf8(sql));
        facade.GetRawSqlStatements();
        ASSERT_EQ(facade.GetSqlStatements().Count(), 1);
        auto* m = dynamic_cast<TDb2MergeSqlStatement*>(facade.GetSqlStatements().GetStatement(0));
        ASSERT_NE(m, nullptr);
        // The class name stays that of the generic statement.
        EXPECT_STREQ(m->ClassName(), "TMergeSqlStatement");
        ASSERT_EQ(m->ParseStatement(nullptr, false), 0);
        ASSERT_EQ(m->WhenItems.size(), 1u);
        TKx_Db2MergeWhenClauseItem* item = m->WhenItems[0].get();
        EXPECT_EQ(lf(item->GetAsText()), c.text);
        EXPECT_EQ(item->SetFields->Count(), c.setFields);
        EXPECT_EQ(item->InsertColumnFields->Count(), c.insertColumns);
        EXPECT_EQ(item->InsertValueFields->Count(), c.insertValues);
        TokenWalk walk;
        m->Iterate(&walk);
        std::vector<std::string> solid;
        for (int i = 0; i < m->SourceTokenList->Count(); ++i) {
            TSourceToken* t = m->SourceTokenList->GetItem(i);
            if (t->IsSolidToken() && !t->IsComment() && !t->AsText.empty() && t->AsText != u";")
                solid.push_back(ToUtf8(t->AsText));
        }
        EXPECT_EQ(walk.texts, solid);
        // A second parse makes the items once.
        ASSERT_EQ(m->ParseStatement(nullptr, false), 0);
        EXPECT_EQ(m->WhenItems.size(), 1u);
    }
}

// MERGE scripts laid out end to end: data/golden/db2/merge.
TEST(Db2Merge, GoldenScripts) {
    const auto golden = std::filesystem::path(ZANT_TEST_DATA) / "golden" / "db2" / "merge";
    EXPECT_GE(zant::testing::runGoldenFolder(golden, DbVDB2), 1);
}

}  // namespace db2_merge_stmt

namespace db2_merge_stmt {

// An INSERT column written with an alias keeps it on its field.
TEST(Db2Merge, InsertItemAliasOnItsField) {
    TQuorinParser facade(DbVDB2);
    facade.SqlText.SetText(
        u"MERGE INTO t USING s ON t.a = s.a "
        u"WHEN NOT MATCHED THEN INSERT (a AS x, b) VALUES (s.a, s.b);");
    facade.GetRawSqlStatements();
    auto* m = dynamic_cast<TDb2MergeSqlStatement*>(facade.GetSqlStatements().GetStatement(0));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->ParseStatement(nullptr, false), 0);
    ASSERT_EQ(m->WhenItems.size(), 1u);
    TKxFieldList* columns = m->WhenItems[0]->InsertColumnFields.get();
    ASSERT_EQ(columns->Count(), 2);
    EXPECT_EQ(ToUtf8(columns->GetField(0)->GetFieldAlias()), "x");
    EXPECT_EQ(ToUtf8(columns->GetField(1)->GetFieldAlias()), "");
}

}  // namespace db2_merge_stmt
