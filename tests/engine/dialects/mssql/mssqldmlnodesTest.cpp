// The OUTPUT clause and the MERGE WHEN arm bound into their statements: which OUTPUT columns are
// reported and resolved, the INTO target as a table of the statement, the arms' fields and
// texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialects/mssql/mssqldmlnodes.h"
#include "engine/statements/parsedquery.h"
#include "nodes/u_parsenodes_dml.h"
#include "statements/mergestatement.h"

using namespace zant;
using namespace zant::testing;

namespace {

/// The statement of a one-statement script, bound again with a column-token handler that
/// collects the reported words.
struct Reported {
    Parsed parsed;
    TCustomSqlStatement* s = nullptr;
    std::vector<std::string> columns;
    std::vector<std::string> tables;
    explicit Reported(const std::string& sql) : parsed(sql) {
        s = parsed.parser.SqlStatements.GetStatement(0);
        s->SetOnFieldToken([this](TKxComponent*, TSourceToken* t, TCustomSqlStatement*) {
            columns.push_back(ToUtf8(t->AsText));
        });
        s->SetOnTableToken([this](TKxComponent*, TSourceToken* t, TCustomSqlStatement*) {
            tables.push_back(ToUtf8(t->AsText));
        });
        EXPECT_EQ(s->ParseStatement(nullptr, false), 0) << ToUtf8(s->GetErrorMessages());
    }
    bool reported(const std::string& word) const {
        return std::find(columns.begin(), columns.end(), word) != columns.end();
    }
    TKxTable* outputTable() const {
        for (int i = 0; i < s->getTables()->Count(); ++i)
            if (s->getTables()->GetTable(i)->effectType == tetOutput) return s->getTables()->GetTable(i);
        return nullptr;
    }
};

}  // namespace

TEST(OutputClause, WhichColumnsAreReportedAndResolved) {
    Reported r("delete from dbo.t output deleted.a, deleted.*, b, t.c, inserted.d + 1 into @log "
               "where k = 1");
    // INSERTED and DELETED columns are reported, with the changed table as their table.
    EXPECT_TRUE(r.reported("a"));
    EXPECT_TRUE(r.reported("d"));
    EXPECT_EQ(wordToken(r.s, u"a")->DBObjType, ttObjField);
    EXPECT_EQ(wordToken(r.s, u"a")->Location, elMssqlOutputClause);
    // A column without a qualifier is neither reported nor resolved.
    EXPECT_FALSE(r.reported("b"));
    EXPECT_EQ(wordToken(r.s, u"b")->DBObjType, ttObjUnknown);
    // The star of a pseudo-table is not reported.
    EXPECT_FALSE(r.reported("*"));
    // Another qualifier goes through name resolution: t.c is a column of the table t.
    EXPECT_TRUE(r.reported("c"));
    EXPECT_EQ(wordToken(r.s, u"c")->DBObjType, ttObjField);
}

TEST(OutputClause, OnlyTheSecondListIsBoundWhenThereAreTwo) {
    Reported r("update t set a = 1 output inserted.x into @log output deleted.y");
    EXPECT_FALSE(r.reported("x"));
    EXPECT_TRUE(r.reported("y"));
    // Both lists are still written and walked.
    r.s->BuildSql();
    const std::string text = ToUtf8(r.s->SqlText);
    EXPECT_NE(text.find("OUTPUT inserted.x INTO @log\r\nOUTPUT deleted.y"), std::string::npos)
        << text;
    TokenCollector walk;
    r.s->Iterate(&walk);
    EXPECT_EQ(joined(walk.tokens), sourceWords(r.s));
}

TEST(OutputClause, IntoTargetKindsAndColumns) {
    struct Case {
        const char* id;
        const char* target;
        TDBObjType kind;
    };
    const Case cases[] = {
        {"out-3.variable", "@log", ttobjTableVar},
        {"out-3.temporary", "#log", ttobjTableTemp},
        {"out-3.table", "dbo.log", ttObjTable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Reported r(std::string("insert into t (a) output inserted.a into ") + c.target +
                   " (id) values (1)");
        TKxTable* table = r.outputTable();
        ASSERT_NE(table, nullptr);
        TSourceToken* name = table->TableNameToken();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->DBObjType, c.kind);
        EXPECT_NE(std::find(r.tables.begin(), r.tables.end(), ToUtf8(name->AsText)), r.tables.end());
        // The INTO column name is reported as a column of the target.
        EXPECT_TRUE(r.reported("id"));
        EXPECT_EQ(wordToken(r.s, u"id")->Location, elMssqlOutputClauseIntoColumn);
    }
}

TEST(MergeArm, FieldsKindsAndTexts) {
    Parsed p("merge t using s on t.k = s.k "
             "when matched and s.x > 1 then update set y = 2 "
             "when matched then delete "
             "when not matched by target then insert (a, b) values (1, 2) "
             "when not matched by source then update set z = 0 "
             "when not matched then insert default values;");
    auto* m = dynamic_cast<TMergeSqlStatement*>(p.parser.SqlStatements.GetStatement(0));
    ASSERT_NE(m, nullptr);
    TKx_List* arms = m->getMerge_clause_list();
    ASSERT_EQ(arms->Count(), 5);
    auto arm = [&](int i) { return dynamic_cast<_TMssqlMergeMatchClause*>(arms->GetItems(i)); };
    // WHEN MATCHED AND … THEN UPDATE: one SET field; the condition stays on the first line.
    EXPECT_EQ(arm(0)->MergeStatement, m);
    ASSERT_EQ(arm(0)->UpdateSetFields->Count(), 1);
    EXPECT_EQ(arm(0)->UpdateSetFields->GetField(0)->Location, elUpdateSetList);
    EXPECT_FALSE(arm(0)->getisDelete());
    EXPECT_EQ(ToUtf8(arm(0)->GetAsText()), "when matched and s.x > 1 then\r\nupdate set y = 2");
    // DELETE: no fields.
    EXPECT_TRUE(arm(1)->getisDelete());
    EXPECT_EQ(ToUtf8(arm(1)->GetAsText()), "when matched then\r\ndelete");
    // INSERT (columns) VALUES (values): VALUES on a line of its own.
    EXPECT_EQ(arm(2)->InsertColumnFields->Count(), 2);
    EXPECT_EQ(arm(2)->InsertColumnFields->GetField(1)->Location, elinsertcolumns);
    EXPECT_EQ(arm(2)->InsertValueFields->Count(), 2);
    EXPECT_EQ(arm(2)->InsertValueFields->GetField(0)->Location, elinsertvalues);
    EXPECT_EQ(ToUtf8(arm(2)->GetAsText()),
              "when not matched by target then\r\ninsert ( a,b )\r\nvalues ( 1,2 )");
    // BY SOURCE … UPDATE: its SET items are bound as columns, with no closing token.
    ASSERT_EQ(arm(3)->InsertColumnFields->Count(), 1);
    EXPECT_EQ(arm(3)->InsertColumnFields->GetField(0)->Location, elinsertcolumns);
    EXPECT_EQ(ToUtf8(arm(3)->GetAsText()), "when not matched by source then\r\nupdate set z = 0");
    // An action without lists counts as deleting; DEFAULT VALUES keeps its words.
    EXPECT_TRUE(arm(4)->getisDelete());
    EXPECT_EQ(ToUtf8(arm(4)->GetAsText()), "when not matched then\r\ninsert default values");
    TokenCollector walk;
    m->Iterate(&walk);
    EXPECT_EQ(joined(walk.tokens), sourceWords(m));
}
