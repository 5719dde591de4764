// The MERGE statement of SQL Server scripts: target and source tables, the ON condition, the WHEN
// arms bound into fields, TOP and OUTPUT, the rebuilt text and the layout.
#include <gtest/gtest.h>

#include <string>

#include "core/kxfmtopt.h"
#include "engine/statements/parsedquery.h"
#include "statements/mergestatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing;

namespace {

// Gives a null pointer for a statement that is not a MERGE, so callers assert before reading its
// members.
TMergeSqlStatement* mergeOf(Parsed& p, int i = 0) {
    return dynamic_cast<TMergeSqlStatement*>(p.parser.SqlStatements.GetStatement(i));
}

}  // namespace

TEST(MergeStatement, TablesConditionTextAndWalk) {
    Parsed p("merge top (10) into dbo.t as tg using dbo.s as sr on tg.id = sr.id "
             "when matched then update set tg.a = sr.a "
             "when not matched by target then insert (id, a) values (sr.id, sr.a) "
             "output $action, inserted.id;");
    TMergeSqlStatement* s = mergeOf(p);
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(s->isnotParsedOrParseError()) << ToUtf8(s->GetErrorMessages());
    ASSERT_NE(s->MergeTargetTable, nullptr);
    EXPECT_EQ(s->MergeTargetTable->effectType, tetMerge);
    // Compares addresses: both fields must hold the same table object, not two tables built from
    // one name.
    EXPECT_EQ(s->TargetTable, s->MergeTargetTable);
    ASSERT_NE(s->MergeSourceTable, nullptr);
    EXPECT_EQ(s->MergeSourceTable->effectType, tetSelect);
    ASSERT_NE(s->SearchCondition, nullptr);
    // SqlText is read after BuildSql. MERGE, TOP, USING, ON and OUTPUT come out in upper case
    // although the script writes them small, while into, as and the words of the WHEN arms keep
    // their case.
    s->BuildSql();
    // TOP keeps its written place before INTO.
    EXPECT_EQ(ToUtf8(s->SqlText),
              "MERGE TOP ( 10 ) into dbo.t as tg\r\nUSING dbo.s as sr ON tg.id = sr.id\r\n"
              "when matched then\r\nupdate set tg.a = sr.a\r\n"
              "when not matched by target then\r\ninsert ( id,a )\r\nvalues ( sr.id,sr.a )\r\n"
              "OUTPUT $action, inserted.id;");
    // A token that the walk skips, repeats or offers out of order breaks the match. sourceWords
    // leaves out the closing semicolon, so the walk must not offer it either.
    TokenCollector walk;
    s->Iterate(&walk);
    EXPECT_EQ(joined(walk.tokens), sourceWords(s));
}

TEST(MergeLayout, ArmsAndClauses) {
    zant::testing::FmtOptScope scope;
    // gFmtOpt is global and the expected layout holds for the default options, so they are set
    // before the script is formatted.
    gFmtOpt->InitDefaultConfig();
    std::string errors;
    EXPECT_EQ(formattedScript("merge t using s on t.id = s.id when matched and s.d = 1 then delete "
                              "when not matched then insert values (s.id) "
                              "when not matched by source then update set t.x = 0 "
                              "output deleted.id option (loop join);",
                              &errors),
              "MERGE t\nUSING s\nON t.id = s.id\nWHEN MATCHED AND s.d = 1 THEN\n  DELETE\n"
              "WHEN NOT MATCHED THEN\n  INSERT\n  VALUES (s.id)\n"
              "WHEN NOT MATCHED BY SOURCE THEN\n  UPDATE SET t.x = 0\nOUTPUT deleted.id\n"
              "OPTION (loop JOIN);");
    EXPECT_EQ(errors, "");
}
