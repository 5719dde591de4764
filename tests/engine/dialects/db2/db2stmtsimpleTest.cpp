// The DB2 statements of a routine body that hold no other statement, the return-code and handler
// declarations, and the control statements: the class each one is bound by, its rebuilt text,
// and the walk over every token of the block that holds it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/kxfmtopt.h"
#include "core/sourcetokenlist.h"
#include "dialects/db2/db2routinenodes.h"
#include "dialects/db2/db2stmt.h"
#include "engine/dialects/db2/db2stmtfixture.h"
#include "dialects/db2/db2stmtcontrol.h"
#include "dialects/db2/db2stmtdecl.h"
#include "dialects/db2/db2stmtsimple.h"
#include "dialects/db2/kxlexdb2.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "facade/quorinparser.h"
#include "platform/encoding.h"
#include "platform/streams.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace db2_simple_stmt {

using db2test::bind;
using db2test::Db2Parse;
using db2test::Db2Script;
using db2test::solidTokens;
using db2test::TokenWalk;

/// The statement a body item is bound by: the declaration itself, or the statement inside the
/// procedure-statement wrapper.
TCustomSqlStatement* boundBy(TCustomSqlStatement* item) {
    if (auto* w = dynamic_cast<TDb2SqlProcedureStatement*>(item)) return w->InnerStatement.get();
    return item;
}

struct TextCase {
    const char* id;
    const char16_t* item;  // one declaration or statement of a body, with its ';'
    const char* className;
    const char* text;  // the rebuilt text of the body item (a wrapper adds the ';')
};

const TextCase kTexts[] = {
    // The parentheses are parts of their own; the arguments keep their commas, no blank after.
    {"call-1", u"CALL p;", "TDb2CallStmt", "CALL p;"},
    {"call-2", u"CALL s.p(1, x);", "TDb2CallStmt", "CALL s.p ( 1,x );"},
    {"signal-1", u"SIGNAL SQLSTATE '75002' SET MESSAGE_TEXT = 'Order not found';",
     "TDb2SignalStatement", "SIGNAL SQLSTATE '75002' SET MESSAGE_TEXT = 'Order not found';"},
    {"signal-2", u"RESIGNAL SQLSTATE VALUE SQLSTATE;", "TDb2SignalStatement",
     "RESIGNAL SQLSTATE VALUE SQLSTATE;"},
    {"signal-3", u"SIGNAL overflow SET MESSAGE_TEXT = 'x' || v;", "TDb2SignalStatement",
     "SIGNAL overflow SET MESSAGE_TEXT = 'x' || v;"},
    // The older form: the message in parentheses right after the state.
    {"signal-4", u"SIGNAL SQLSTATE '75002' ('mark out of range');", "TDb2SignalStatement",
     "SIGNAL SQLSTATE '75002' ('mark out of range');"},
    {"set-1", u"SET qty = 1, total = total + 1;", "TDb2SetVariableStatement",
     "SET qty = 1,total = total + 1;"},
    // A scalar fullselect keeps its trailing clauses: every one of their words is walked.
    {"set-3", u"SET g = (SELECT grade FROM scale WHERE m BETWEEN lo AND hi FETCH FIRST 1 ROW ONLY);",
     "TDb2SetVariableStatement",
     "SET g = (Select grade\r\nFrom scale\r\nWhere m BETWEEN lo AND hi\r\nFETCH FIRST 1 ROW "
     "ONLY);"},
    // The words after SET are kept as they come; a comment between them is not part of the text.
    {"set-2", u"SET INTEGRITY FOR t1 /* now */ OFF;", "TDb2SetVariableStatement",
     "SET INTEGRITY FOR t1 OFF;"},
    {"raw-1", u"REFRESH TABLE t1;", "TDb2DummyStmt", "REFRESH TABLE t1;"},
    {"raw-2", u"EXECUTE s1 USING v;", "TDb2DummyStmt", "EXECUTE s1 USING v;"},
    {"open-1", u"OPEN c1 USING qty, total;", "TDb2OpenCursorStmt", "OPEN c1 USING qty,total;"},
    {"open-2", u"OPEN c1 USING DESCRIPTOR d1;", "TDb2OpenCursorStmt",
     "OPEN c1 USING DESCRIPTOR d1;"},
    {"close-1", u"CLOSE c1 WITH RELEASE;", "TDb2CloseCursorStmt", "CLOSE c1 WITH RELEASE;"},
    {"fetch-1", u"FETCH c1 INTO qty, total;", "TDb2FetchCursorStmt", "FETCH c1\r\nINTO qty,total;"},
    {"fetch-2", u"FETCH FROM c1 USING DESCRIPTOR d1;", "TDb2FetchCursorStmt",
     "FETCH FROM c1\r\nUSING DESCRIPTOR d1;"},
    // Blanks stand inside the parentheses of the SQLSTATE type.
    {"rc-1", u"DECLARE SQLSTATE CHAR(5) DEFAULT '00000';", "TDb2ReturnCodesDeclaration",
     "DECLARE SQLSTATE CHAR ( 5 ) DEFAULT '00000';"},
    {"rc-2", u"DECLARE SQLCODE INT;", "TDb2ReturnCodesDeclaration", "DECLARE SQLCODE INT;"},
    // The conditions on a line of their own, the statement on the next one, indented; a comma
    // after a blank, the next condition right after it.
    {"handler-1", u"DECLARE EXIT HANDLER FOR SQLSTATE '22012', SQLSTATE VALUE '22003' SET rc = -1;",
     "TDb2HandlerDeclaration",
     "DECLARE EXIT HANDLER FOR\r\nSQLSTATE '22012' ,SQLSTATE VALUE '22003'\r\n  SET rc = -1;"},
    {"handler-2", u"DECLARE CONTINUE HANDLER FOR NOT FOUND h1: SET done = 1;",
     "TDb2HandlerDeclaration", "DECLARE CONTINUE HANDLER FOR\r\nNOT FOUND\r\n  h1: SET done = 1;"},
    {"handler-3", u"DECLARE UNDO HANDLER FOR SQLEXCEPTION BEGIN SET rc = 1; SET x = 2; END;",
     "TDb2HandlerDeclaration",
     "DECLARE UNDO HANDLER FOR\r\nSQLEXCEPTION\r\n  BEGIN\r\n    SET rc = 1;\r\n    SET x = "
     "2;\r\n  END;"},
    {"if-1", u"IF a > 0 THEN SET b = 1; END IF;", "TDb2IfStmt", "IF a > 0 THEN\r\n  SET b = 1;\r\nEND IF;"},
    {"if-2",
     u"IF a > 0 THEN SET b = 1; ELSEIF a < 0 THEN SET b = -1; SET c = 1; ELSEIF a IS NULL THEN "
     u"SET b = NULL; ELSE SET b = 0; END IF;",
     "TDb2IfStmt",
     "IF a > 0 THEN\r\n  SET b = 1;\r\nELSEIF a < 0 THEN\r\n  SET b = -1;\r\n  SET c = "
     "1;\r\nELSEIF a IS NULL THEN\r\n  SET b = NULL;\r\nELSE\r\n  SET b = 0;\r\nEND IF;"},
    // THEN and the ELSE statements a fixed two columns in; the item's statements under the first.
    {"case-1", u"CASE v WHEN 1 THEN SET a = 1; SET b = 2; ELSE SET a = 0; END CASE;",
     "TDb2CaseStmt",
     "CASE v\r\n  WHEN 1\r\n    THEN SET a = 1;\r\n         SET b = 2;\r\n  ELSE\r\n    SET a = "
     "0;\r\nEND CASE;"},
    {"case-2", u"CASE WHEN a > 1 THEN CALL p; WHEN a > 0 THEN CALL q; END CASE;", "TDb2CaseStmt",
     "CASE\r\n  WHEN a > 1\r\n    THEN CALL p;\r\n  WHEN a > 0\r\n    THEN CALL q;\r\nEND CASE;"},
    {"while-1", u"L1: WHILE i < 10 DO SET i = i + 1; ITERATE L1; END WHILE L1;", "TDb2WhileStmt",
     "L1: WHILE i < 10 DO\r\n  SET i = i + 1;\r\n  ITERATE L1;\r\nEND WHILE L1;"},
    // END REPEAT on a line of its own in the text (the layout keeps it on the UNTIL line).
    {"repeat-1", u"REPEAT SET i = i + 1; UNTIL i > 5 END REPEAT;", "TDb2RepeatStmt",
     "REPEAT\r\n  SET i = i + 1;\r\nUNTIL i > 5\r\nEND REPEAT;"},
    {"loop-1", u"L2: LOOP LEAVE L2; END LOOP L2;", "TDb2LoopStmt",
     "L2: LOOP\r\n  LEAVE L2;\r\nEND LOOP L2;"},
    // The query IdentLen in, DO and the body IdentLen further in.
    {"for-1", u"FOR r AS SELECT a FROM t DO SET x = r.a; END FOR;", "TDb2ForStmt",
     "FOR r AS\r\n  Select a\r\n  From t\r\n    DO\r\n    SET x = r.a;\r\nEND FOR;"},
    {"for-2", u"F1: FOR r AS c2 CURSOR WITH HOLD FOR SELECT a FROM t DO GOTO x; END FOR F1;",
     "TDb2ForStmt",
     "F1: FOR r AS\r\n  c2 CURSOR WITH HOLD FOR\r\n  Select a\r\n  From t\r\n    DO\r\n    GOTO "
     "x;\r\nEND FOR F1;"},
    {"return-1", u"RETURN v + 1;", "TDb2ReturnStmt", "RETURN v + 1;"},
    // The query's later lines under its first word.
    {"return-2", u"RETURN SELECT a FROM t;", "TDb2ReturnStmt", "RETURN Select a\r\n       From t;"},
};

TEST(Db2BodyStatements, BoundRebuiltAndWalked) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->IdentLen = 2;
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.id);
        // A handler, like every declaration, wants a statement after it.
        Db2Parse p(std::u16string(u"BEGIN ") + c.item + u" DELETE FROM t; END");
        ASSERT_TRUE(p.ok());
        auto s = bind(p);
        ASSERT_EQ(s->Statements->Count(), 2);
        TCustomSqlStatement* item = s->Statements->GetStatement(0);
        TCustomSqlStatement* bound = boundBy(item);
        ASSERT_NE(bound, nullptr);
        EXPECT_STREQ(bound->ClassName(), c.className);
        EXPECT_FALSE(bound->isnotParsedOrParseError());
        EXPECT_EQ(ToUtf8(item->GetAsText()), c.text);
        // A second call builds the same text anew.
        EXPECT_EQ(ToUtf8(item->GetAsText()), c.text);
        TokenWalk walk;
        s->Iterate(&walk);
        EXPECT_EQ(walk.texts, solidTokens(p.tokens));
    }
}

// A second binding of the same tree starts from empty branch lists: one set of nested
// statements, however often the statement is bound.
TEST(Db2BodyStatements, BindingTwiceKeepsOneSetOfBranchStatements) {
    Db2Parse p(
        u"BEGIN IF a = 1 THEN SET b = 1; ELSEIF a = 2 THEN SET b = 2; SET c = 2; ELSE SET b = 3; "
        u"END IF; CASE a WHEN 1 THEN SET b = 1; ELSE SET b = 0; SET c = 0; END CASE; END");
    ASSERT_TRUE(p.ok());
    auto s = bind(p);
    s->DoParseStatement(nullptr);
    ASSERT_EQ(s->Statements->Count(), 2);
    auto* ifStmt = dynamic_cast<TDb2IfStmt*>(boundBy(s->Statements->GetStatement(0)));
    ASSERT_NE(ifStmt, nullptr);
    ifStmt->DoParseStatement(nullptr);
    EXPECT_EQ(ifStmt->ThenStatements->Count(), 1);
    ASSERT_EQ(ifStmt->ElseIfStatements.size(), 1u);
    EXPECT_EQ(ifStmt->ElseIfStatements[0]->Count(), 2);
    EXPECT_EQ(ifStmt->ElseStatements->Count(), 1);
    auto* caseStmt = dynamic_cast<TDb2CaseStmt*>(boundBy(s->Statements->GetStatement(1)));
    ASSERT_NE(caseStmt, nullptr);
    caseStmt->DoParseStatement(nullptr);
    ASSERT_EQ(caseStmt->WhenStatements.size(), 1u);
    EXPECT_EQ(caseStmt->ElseStatements->Count(), 2);
}

// The nested statements the coverage check of a script block looks at, a query included; a
// handler whose statement was not bound reports the gap.
TEST(Db2BodyStatements, NestedStatementsOfControlStatementsAndHandlers) {
    Db2Parse p(
        u"BEGIN DECLARE CONTINUE HANDLER FOR NOT FOUND SET d = 1; FOR r AS SELECT a FROM t DO "
        u"SET x = r.a; END FOR; LEAVE l; END");
    ASSERT_TRUE(p.ok());
    auto s = bind(p);
    ASSERT_EQ(s->Statements->Count(), 3);
    std::vector<TCustomSqlStatement*> nested;
    auto* handler = dynamic_cast<TDb2HandlerDeclaration*>(s->Statements->GetStatement(0));
    ASSERT_NE(handler, nullptr);
    ASSERT_TRUE(Db2NestedStatements(handler, nested));
    ASSERT_EQ(nested.size(), 1u);
    EXPECT_NE(nested[0], nullptr);
    handler->HandlerStatement.reset();
    nested.clear();
    ASSERT_TRUE(Db2NestedStatements(handler, nested));
    EXPECT_EQ(nested, std::vector<TCustomSqlStatement*>{nullptr});

    nested.clear();
    auto* forStmt = dynamic_cast<TDb2ForStmt*>(boundBy(s->Statements->GetStatement(1)));
    ASSERT_NE(forStmt, nullptr);
    ASSERT_TRUE(Db2NestedStatements(forStmt, nested));
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested[0]->SqlStatementType, sstSelect);
    nested.clear();
    EXPECT_FALSE(Db2NestedStatements(boundBy(s->Statements->GetStatement(2)), nested));
}

// CALL, SET, RETURN and the raw-token statements of the script are bound by their classes when
// the grammar reads them whole; a refused one stays unparsed with its error entry, and one the
// parse stopped at a form no rule reads (CALL p ()) with one warning that names the form.
TEST(Db2ScriptStatements, BoundWhenTheGrammarReadsThemWhole) {
    struct Case {
        const char* sql;
        TSqlStatementType type;
        const char* className;
        bool bound;
        int errors = 0;
        /// The form a warning entry names; nullptr when the entry is a syntax error or none.
        const char* form = nullptr;
    };
    const Case cases[] = {
        {"CALL s.p(1, 'a')@", sstDb2CallStmt, "TDb2CallStmt", true},
        {"CALL p@", sstDb2CallStmt, "TDb2CallStmt", true},
        {"CONNECT TO sample USER u USING pw@", sstDb2DummyStmt, "TDb2DummyStmt", true},
        {"TERMINATE@", sstDb2DummyStmt, "TDb2DummyStmt", true},
        {"REFRESH TABLE t1@", sstDb2DummyStmt, "TDb2DummyStmt", true},
        {"CALL p(1,@", sstDb2CallStmt, "TDb2CallStmt", false, 1},
        {"CALL P(1,,2)@", sstDb2CallStmt, "TDb2CallStmt", false, 1},
        {"SET A = = 1@", sstDb2Set, "TDb2SetVariableStatement", false, 1},
        {"CALL p ()@", sstDb2CallStmt, "TDb2CallStmt", false, 1, "(CALL with empty parentheses)"},
        // CREATE OR REPLACE of a routine: no rule reads it, whichever word the parse stops at.
        {"CREATE OR REPLACE PROCEDURE s.p (IN a INT) LANGUAGE SQL BEGIN SET a = 1; END@",
         sstDb2CreateProcedure, "TDb2CreateProcedure", false, 1,
         "PROCEDURE(1,19) laid out by the fallback formatter: the grammar has no rule for this "
         "form (CREATE OR REPLACE of a routine)"},
        {"CREATE OR REPLACE FUNCTION f (p INT) RETURNS INT LANGUAGE SQL RETURN p + 1@",
         sstDb2Createfunction, "TDb2CreateFunction", false, 1, "(CREATE OR REPLACE of a routine)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Db2Script script(c.sql);
        TCustomSqlStatement* s = script.only();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->SqlStatementType, c.type);
        EXPECT_STREQ(s->ClassName(), c.className);
        s->ParseStatement(nullptr, false);
        EXPECT_EQ(!s->isnotParsedOrParseError(), c.bound);
        EXPECT_EQ(s->GetErrorCount(), c.errors) << ToUtf8(s->GetErrorMessages());
        if (c.form != nullptr) {
            EXPECT_EQ(s->SyntaxErrors[0].ErrorType, spWarning);
            EXPECT_NE(ToUtf8(s->GetErrorMessages()).find(c.form), std::string::npos)
                << ToUtf8(s->GetErrorMessages());
        }
    }
}

}  // namespace db2_simple_stmt
