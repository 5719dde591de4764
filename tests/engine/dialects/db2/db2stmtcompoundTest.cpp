// The DB2 compound statements bound from the grammar's trees: the nested statements of a body,
// the rebuilt text with its labels, atomicity and indented body, and the walk over every token.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/kxfmtopt.h"
#include "core/sourcetokenlist.h"
#include "dialects/db2/db2routinenodes.h"
#include "dialects/db2/db2stmt.h"
#include "engine/dialects/db2/db2stmtfixture.h"
#include "dialects/db2/kxlexdb2.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "facade/quorinparser.h"
#include "platform/encoding.h"
#include "platform/streams.h"

using namespace zant;

namespace db2_compound_stmt {

using db2test::bind;
using db2test::Db2Parse;
using db2test::Db2Script;
using db2test::solidTokens;
using db2test::TokenWalk;

class Db2CompoundStmt : public ::testing::Test {
protected:
    void SetUp() override {
        savedIndent_ = gFmtOpt->IdentLen;
        gFmtOpt->IdentLen = 2;
    }
    void TearDown() override { gFmtOpt->IdentLen = savedIndent_; }

private:
    int32_t savedIndent_ = 0;
};

TEST_F(Db2CompoundStmt, RebuiltTextHasLabelsAtomicityAndAnIndentedBody) {
    struct Case {
        const char16_t* sql;
        const char* text;
    };
    // The DELETE inside is written by the generic DELETE statement.
    const Case cases[] = {
        {u"BEGIN DELETE FROM t; END", "BEGIN\r\n  Delete from t;\r\nEND"},
        {u"L1: BEGIN NOT ATOMIC DELETE FROM t; DELETE FROM u; END L1",
         "L1: BEGIN NOT ATOMIC\r\n  Delete from t;\r\n  Delete from u;\r\nEND L1"},
        {u"BEGIN ATOMIC L2: DELETE FROM t; END", "BEGIN ATOMIC\r\n  L2: Delete from t;\r\nEND"},
        // A nested block adds its own indentation.
        {u"BEGIN BEGIN DELETE FROM t; END; END",
         "BEGIN\r\n  BEGIN\r\n    Delete from t;\r\n  END;\r\nEND"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.sql));
        Db2Parse p(c.sql);
        ASSERT_TRUE(p.ok());
        auto s = bind(p);
        EXPECT_EQ(ToUtf8(s->GetAsText()), c.text);
    }
}

TEST_F(Db2CompoundStmt, DeclarationsComeFirstAndBindingTwiceKeepsOneSet) {
    Db2Parse p(u"BEGIN DECLARE a INT; DELETE FROM t; L1: DELETE FROM u; END");
    ASSERT_TRUE(p.ok());
    auto s = bind(p);
    s->DoParseStatement(nullptr);
    ASSERT_EQ(s->Statements->Count(), 3);
    EXPECT_EQ(dynamic_cast<TDb2SqlProcedureStatement*>(s->Statements->GetStatement(0)), nullptr);
    EXPECT_EQ(s->Statements->GetStatement(1)->SqlStatementType, sstDb2SqlProcedureStatement);
    auto* labelled = dynamic_cast<TDb2SqlProcedureStatement*>(s->Statements->GetStatement(2));
    ASSERT_NE(labelled, nullptr);
    ASSERT_NE(labelled->InnerStatement, nullptr);
    // The wrapper carries the ';', the statement inside it has none.
    EXPECT_NE(labelled->TerminatorToken, nullptr);
    EXPECT_EQ(labelled->InnerStatement->TerminatorToken, nullptr);
    EXPECT_EQ(labelled->InnerStatement->SqlStatementType, sstDelete);
}

TEST_F(Db2CompoundStmt, WalkOffersEveryTokenInSourceOrder) {
    for (const char16_t* sql :
         {u"L1: BEGIN NOT ATOMIC DELETE FROM t; L2: UPDATE t SET c = 1; END L1",
          u"BEGIN BEGIN ATOMIC INSERT INTO t VALUES (1); END; END"}) {
        SCOPED_TRACE(ToUtf8(sql));
        Db2Parse p(sql);
        ASSERT_TRUE(p.ok());
        auto s = bind(p);
        TokenWalk walk;
        s->Iterate(&walk);
        EXPECT_EQ(walk.texts, solidTokens(p.tokens, true));
    }
}

// A BEGIN block of a script is bound only when classes cover all of it; the others stay with the
// fallback formatter, and a block the grammar refuses is no error yet.
TEST(Db2ScriptBlock, BoundOnlyWhenItsClassesCoverEveryStatement) {
    struct Case {
        const char* sql;
        bool bound;
    };
    const Case cases[] = {
        {"BEGIN DELETE FROM t; UPDATE t SET c = 1; END@", true},
        {"L1: BEGIN NOT ATOMIC L2: INSERT INTO t VALUES (1); BEGIN ATOMIC DELETE FROM t; END; END "
         "L1@",
         true},
        {"BEGIN DECLARE a INT; DECLARE nf CONDITION FOR 100; DELETE FROM t; END@", true},
        {"BEGIN DECLARE c1 CURSOR FOR SELECT a FROM t; DELETE FROM t; END@", true},
        {"BEGIN DECLARE CONTINUE HANDLER FOR NOT FOUND SET a = 1; DELETE FROM t; END@", true},
        {"BEGIN IF a = 1 THEN DELETE FROM t; END IF; END@", true},
        // MERGE is bound with its WHEN items, at any depth.
        {"BEGIN MERGE INTO t USING u ON t.id = u.id WHEN MATCHED THEN DELETE; END@", true},
        {"BEGIN WHILE a < 3 DO IF a = 1 THEN MERGE INTO t USING u ON t.id = u.id WHEN MATCHED "
         "THEN DELETE; END IF; END WHILE; END@",
         true},
        {"BEGIN DECLARE EXIT HANDLER FOR SQLEXCEPTION MERGE INTO t USING u ON t.id = u.id WHEN "
         "MATCHED THEN DELETE; DELETE FROM t; END@",
         true},
        // The grammar does not read GET DIAGNOSTICS.
        {"BEGIN GET DIAGNOSTICS v = ROW_COUNT; END@", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Db2Script script(c.sql);
        TCustomSqlStatement* s = script.only();
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->SqlStatementType, sstDb2ProcedureCompoundStatement);
        s->ParseStatement(nullptr, false);
        EXPECT_EQ(!s->isnotParsedOrParseError(), c.bound);
        // A block left to the fallback formatter gets one warning that says why.
        EXPECT_EQ(s->GetErrorCount(), c.bound ? 0 : 1) << ToUtf8(s->GetErrorMessages());
    }
}

// A routine or block the grammar reads but whose classes do not take all of it goes to the
// fallback formatter with one warning that says why, at the word it concerns; so does one the
// parse stopped in at a form the grammar has no rule for, naming the form.
TEST(Db2ScriptBlock, FallbackSaysWhy) {
    struct Case {
        const char* sql;
        const char* entry;
    };
    const Case cases[] = {
        // DROP SEQUENCE builds no node of its own: no class binds it. The entry names its own
        // place, not the routine's.
        {"CREATE PROCEDURE p (IN a INT) LANGUAGE SQL BEGIN\n  DECLARE EXIT HANDLER FOR "
         "SQLEXCEPTION\n    BEGIN\n      DROP SEQUENCE s;\n    END;\n  SET a = 1;\nEND@",
         "DROP(4,7) laid out by the fallback formatter: a part of the statement has no class "
         "that binds it"},
        // The same in a trigger's and a function's body, and under IF in a procedure.
        {"CREATE TRIGGER t1 AFTER INSERT ON t FOR EACH ROW MODE DB2SQL\nBEGIN ATOMIC\n  "
         "DROP TYPE ty;\nEND@",
         "DROP(3,3) laid out by the fallback formatter: a part of the statement has no class "
         "that binds it"},
        {"CREATE FUNCTION f1 () RETURNS INTEGER LANGUAGE SQL\nBEGIN ATOMIC\n  SET x = 1;\n  "
         "DROP SEQUENCE s2;\n  RETURN 1;\nEND@",
         "DROP(4,3) laid out by the fallback formatter: a part of the statement has no class "
         "that binds it"},
        {"CREATE PROCEDURE p () LANGUAGE SQL\nBEGIN\n  IF 1 = 1 THEN\n    WHILE 1 = 1 DO\n"
         "      DROP SEQUENCE s3;\n    END WHILE;\n  END IF;\nEND@",
         "DROP(5,7) laid out by the fallback formatter: a part of the statement has no class "
         "that binds it"},
        // The sub-query of a DEFAULT is not offered by the declaration's walk.
        {"BEGIN\n  DECLARE v INT DEFAULT (SELECT MAX(a) FROM t);\n  SET v = 1;\nEND@",
         "SELECT(2,26) laid out by the fallback formatter: no part of the statement's tree holds "
         "this token"},
        {"BEGIN\n  GET DIAGNOSTICS v = ROW_COUNT;\nEND@",
         "GET(2,3) laid out by the fallback formatter: the grammar has no rule for this form (GET "
         "DIAGNOSTICS)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Db2Script script(c.sql);
        TCustomSqlStatement* s = script.only();
        ASSERT_NE(s, nullptr);
        s->ParseStatement(nullptr, false);
        EXPECT_TRUE(s->isnotParsedOrParseError());
        ASSERT_EQ(s->GetErrorCount(), 1);
        EXPECT_EQ(s->SyntaxErrors[0].ErrorType, spWarning);
        EXPECT_NE(ToUtf8(s->GetErrorMessages()).find(c.entry), std::string::npos)
            << ToUtf8(s->GetErrorMessages());
    }
}

}  // namespace db2_compound_stmt
