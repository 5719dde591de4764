// The DB2 printers on parsed scripts: the statements of a routine body that hold no other
// statement (CALL, SET, SIGNAL, OPEN, FETCH, CLOSE, the jumps, RETURN), the statements kept as
// their words, the wrapper of a body statement, and the owner check. Every statement of the
// script gets its printer first.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "dialects/db2/db2stmt.h"
#include "dialects/db2/db2stmtcontrol.h"
#include "dialects/db2/db2stmtdecl.h"
#include "dialects/db2/db2stmtroutines.h"
#include "dialects/db2/db2stmtsimple.h"
#include "engine/printers/printedsql.h"
#include "printers/db2concretepp.h"

namespace zant::testing {
namespace {

void givePrinters(TCustomSqlStatement* s);

void givePrinters(const TKxStatementList* list) {
    for (int i = 0; list != nullptr && i < list->Count(); ++i) givePrinters(list->GetStatement(i));
}

// The statement and every statement nested in it get their printers.
void givePrinters(TCustomSqlStatement* s) {
    if (s == nullptr) return;
    s->CreatePP();
    if (auto* b = dynamic_cast<TDb2ProcedureCompoundStatement*>(s)) givePrinters(b->Statements.get());
    if (auto* b = dynamic_cast<TDb2DynamicCompoundStatement*>(s)) givePrinters(b->Statements.get());
    if (auto* p = dynamic_cast<TDb2CreateProcedure*>(s)) givePrinters(p->Statements.get());
    if (auto* f = dynamic_cast<TDb2CreateFunction*>(s)) givePrinters(f->BodyStatement.get());
    if (auto* t = dynamic_cast<TDb2CreateTrigger*>(s)) givePrinters(t->BodyStatement.get());
    if (auto* w = dynamic_cast<TDb2SqlProcedureStatement*>(s)) givePrinters(w->InnerStatement.get());
    if (auto* r = dynamic_cast<TDb2ReturnStmt*>(s)) givePrinters(r->SelectStatement.get());
    if (auto* c = dynamic_cast<TDb2IfStmt*>(s)) {
        givePrinters(c->ThenStatements.get());
        for (auto& b : c->ElseIfStatements) givePrinters(b.get());
        givePrinters(c->ElseStatements.get());
    }
    if (auto* c = dynamic_cast<TDb2CaseStmt*>(s)) {
        for (auto& b : c->WhenStatements) givePrinters(b.get());
        givePrinters(c->ElseStatements.get());
    }
    if (auto* f = dynamic_cast<TDb2ForStmt*>(s)) {
        givePrinters(f->SelectStatement.get());
        givePrinters(f->Statements.get());
    }
    if (auto* d = dynamic_cast<TDb2DeclareCursorStatement*>(s)) givePrinters(d->SelectStatement.get());
    if (auto* h = dynamic_cast<TDb2HandlerDeclaration*>(s)) givePrinters(h->HandlerStatement.get());
    if (auto* w = dynamic_cast<TDb2WhileStmt*>(s)) givePrinters(w->Statements.get());
    if (auto* r = dynamic_cast<TDb2RepeatStmt*>(s)) givePrinters(r->Statements.get());
    if (auto* l = dynamic_cast<TDb2LoopStmt*>(s)) givePrinters(l->Statements.get());
}

// The script's statements printed, one text each, joined by "|"; `indent` blanks per level.
std::string printedScript(const std::string& sql, int indent = 2) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    gFmtOpt->IdentLen = indent;
    Printed p(sql, DbVDB2);
    std::string out;
    for (int i = 0; i < p.parser.SqlStatements.Count(); ++i) {
        TCustomSqlStatement* s = p.statement(i);
        givePrinters(s);
        std::string text = lf(s->GetAsPrettyText());
        while (!text.empty() && text.back() == '\n') text.pop_back();
        out += (out.empty() ? "" : "|") + text;
    }
    return out;
}

// The statements of the one block of the script, each printed through its wrapper.
// With `nodePrinters` the nodes of the trees (conditions, expressions) get their printers too.
std::string printedBody(const std::string& statements, bool nodePrinters = false) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    Printed p("BEGIN\n" + statements + "\nEND\n", DbVDB2);
    auto* block = dynamic_cast<TDb2ProcedureCompoundStatement*>(p.statement(0));
    if (block == nullptr || !block->Parsed) return "<not bound>";
    givePrinters(block);
    if (nodePrinters) createTreePrinters(block);
    std::string out;
    for (int i = 0; i < block->Statements->Count(); ++i)
        out += (out.empty() ? "" : "|") + lf(block->Statements->GetStatement(i)->GetAsPrettyText());
    return out;
}

TEST(Db2Printers, StatementsOfTheScript) {
    struct Case {
        const char* id;
        const char* sql;
        const char* expected;
    } const cases[] = {
        // One blank inside each parenthesis, none after the comma.
        {"call-args", "call p(a, b);", "CALL p ( a,b );"},
        {"call-no-args", "call p;", "CALL p;"},
        // The parentheses of an empty argument list are kept.
        // A statement the grammar cannot read keeps its words as written.
        {"call-empty-parens", "call p();", "call p();"},
        {"set-assignments", "set a = b + 1, c = 2;", "SET a = b + 1,c = 2;"},
        // The words a SET keeps are re-spaced, one blank between two of them.
        {"kept-words", "refresh table  t1;", "REFRESH TABLE t1;"},
        {"kept-one-word", "terminate;", "TERMINATE;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(printedScript(c.sql), c.expected) << c.sql;
    }
}

TEST(Db2Printers, StatementsOfABody) {
    struct Case {
        const char* id;
        const char* sql;
        const char* expected;
    } const cases[] = {
        {"open", "open c1;", "OPEN c1;"},
        {"open-using", "open c1 using a, b;", "OPEN c1 USING a,b;"},
        {"open-descriptor", "open c1 using descriptor d;", "OPEN c1 USING DESCRIPTOR d;"},
        // INTO and USING start a line of their own in the column of FETCH.
        {"fetch-into", "fetch from c1 into x, y;", "FETCH FROM c1\nINTO x,y;"},
        {"fetch-descriptor", "fetch c1 using descriptor d;", "FETCH c1\nUSING DESCRIPTOR d;"},
        {"close", "close c1 with release;", "CLOSE c1 WITH RELEASE;"},
        {"signal-state", "signal sqlstate value '75002' set message_text = 'no order';",
         "SIGNAL SQLSTATE VALUE '75002' SET MESSAGE_TEXT = 'no order';"},
        {"signal-condition", "signal overflow set message_text = msg;",
         "SIGNAL overflow SET MESSAGE_TEXT = msg;"},
        {"jumps", "leave l1; iterate l1; goto l1;", "LEAVE l1;|ITERATE l1;|GOTO l1;"},
        // The label is upper-cased as every identifier is by default.
        {"label", "l2: call p(1);", "l2: CALL p ( 1 );"},
        // The words a SET keeps are re-spaced, one blank between two of them.
        {"set-kept-words", "set integrity for t   immediate checked;",
         "SET INTEGRITY FOR t IMMEDIATE checked;"},
        {"return", "return 1;", "RETURN 1;"},
        {"return-query", "return select a\n from t;", "RETURN SELECT a\n       FROM   t;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(printedBody(c.sql), c.expected) << c.sql;
    }
}

TEST(Db2Printers, ControlStatementsIndentTheirBodies) {
    struct Case {
        const char* id;
        const char* sql;
        const char* expected;
    } const cases[] = {
        {"if-all-branches", "if c1 = 1 then set a = 1; elseif c2 = 2 then set a = 2; else set a = 3; end if;",
         "IF c1 = 1 THEN\n  SET a = 1;\nELSEIF c2 = 2 THEN\n  SET a = 2;\nELSE\n  SET a = 3;\nEND IF;"},
        {"if-nested", "if a = 1 then if b = 1 then call p; call q; end if; end if;",
         "IF a = 1 THEN\n  IF b = 1 THEN\n    CALL p;\n    CALL q;\n  END IF;\nEND IF;"},
        {"case-simple", "case v when 1 then set a = 1; set b = 2; else set a = 0; end case;",
         "CASE v\n  WHEN 1\n    THEN SET a = 1;\n         SET b = 2;\n  ELSE\n    SET a = 0;\nEND CASE;"},
        {"case-searched", "case when a > 1 then leave l1; end case;",
         "CASE\n  WHEN a > 1\n    THEN LEAVE l1;\nEND CASE;"},
        {"for-cursor", "for v as c1 cursor with hold for select a from t do call p(v.a); end for;",
         "FOR v AS\n  c1 CURSOR WITH HOLD FOR\n  SELECT a\n  FROM   t\n    DO\n    CALL p ( v.a );\nEND FOR;"},
        {"for-plain", "l1: for v as select a from t do leave l1; end for l1;",
         "l1: FOR v AS\n  SELECT a\n  FROM   t\n    DO\n    LEAVE l1;\nEND FOR l1;"},
        {"while", "while a < 10 do set a = a + 1; end while;",
         "WHILE a < 10 DO\n  SET a = a + 1;\nEND WHILE;"},
        {"repeat", "l2: repeat fetch c1 into a; until done = 1 end repeat l2;",
         "l2: REPEAT\n  FETCH c1\n  INTO a;\nUNTIL done = 1\nEND REPEAT l2;"},
        {"loop-labelled", "l3: loop iterate l3; end loop l3;", "l3: LOOP\n  ITERATE l3;\nEND LOOP l3;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(printedBody(c.sql), c.expected) << c.sql;
    }
}

TEST(Db2Printers, Declarations) {
    struct Case {
        const char* id;
        const char* sql;
        const char* expected;
    } const cases[] = {
        {"variables", "declare a, b integer default 0;", "DECLARE a,b INTEGER DEFAULT 0;"},
        {"variable", "declare v varchar(10);", "DECLARE v VARCHAR(10);"},
        {"condition", "declare overflow condition for sqlstate value '22003';",
         "DECLARE overflow CONDITION FOR SQLSTATE VALUE '22003';"},
        // The length stands between two blanks inside its parentheses.
        {"sqlstate", "declare sqlstate char(5) default '00000';",
         "DECLARE SQLSTATE CHAR ( 5 ) DEFAULT '00000';"},
        {"sqlcode", "declare sqlcode integer default 0;", "DECLARE SQLCODE INTEGER DEFAULT 0;"},
        {"statement", "declare s1, s2 statement;", "DECLARE s1,s2 STATEMENT;"},
        {"cursor", "declare c1 cursor for select a, b from t where a > 1;",
         "DECLARE c1 CURSOR\nFOR SELECT a,\n           b\n    FROM   t\n    WHERE  a > 1;"},
        {"cursor-return", "declare c1 cursor with hold with return to caller for select a from t;",
         "DECLARE c1 CURSOR WITH HOLD\nWITH RETURN TO CALLER\nFOR SELECT a\n    FROM   t;"},
        // One blank before the comma of two conditions, none after it; the statement IdentLen in.
        {"handler-list", "declare continue handler for sqlstate '01000', sqlstate '01001' set a = 1;",
         "DECLARE CONTINUE HANDLER FOR\nSQLSTATE '01000' ,SQLSTATE '01001'\n  SET a = 1;"},
        {"handler-general", "declare exit handler for not found set a = 1, b = 2;",
         "DECLARE EXIT HANDLER FOR\nNOT FOUND\n  SET a = 1,b = 2;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A block holds at least one statement after its declarations.
        EXPECT_EQ(printedBody(std::string(c.sql) + "\nset z = 0;"),
                  std::string(c.expected) + "|SET z = 0;")
            << c.sql;
    }
}

// A condition of several lines continues under the condition's first character.
TEST(Db2Printers, ConditionsOfSeveralLines) {
    struct Case {
        const char* id;
        const char* sql;
        const char* expected;
    } const cases[] = {
        {"if", "if a = 1 and b = 2 then leave l1; elseif a = 2 or b = 3 then leave l2; end if;",
         "IF a = 1\n   AND b = 2 THEN\n  LEAVE l1;\nELSEIF a = 2\n        OR b = 3 THEN\n  LEAVE l2;\nEND IF;"},
        {"while", "while a < 10 and b > 0 do leave l1; end while;",
         "WHILE a < 10\n      AND b > 0 DO\n  LEAVE l1;\nEND WHILE;"},
        {"repeat", "repeat leave l1; until a < 10 and b > 0 end repeat;",
         "REPEAT\n  LEAVE l1;\nUNTIL a < 10\n      AND b > 0\nEND REPEAT;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(printedBody(c.sql, true), c.expected) << c.sql;
    }
}

// Routines and blocks of a script whose statements end with "@".
TEST(Db2Printers, RoutinesAndBlocks) {
    struct Case {
        const char* id;
        const char* sql;
        const char* expected;
    } const cases[] = {
        {"procedure",
         "create procedure p1(in a integer, out b integer) language sql begin set b = a; end@",
         "CREATE PROCEDURE p1 (\n  IN a INTEGER,\n  OUT b INTEGER )\n  LANGUAGE SQL\n  BEGIN\n"
         "    SET b = a;\n  END@"},
        {"procedure-no-params", "create procedure p2() l1: begin not atomic set a = 1; end l1@",
         "CREATE PROCEDURE p2 ( )\n  l1: BEGIN NOT ATOMIC\n    SET a = 1;\n  END l1@"},
        // The function's body prints through its own statement.
        {"function",
         "create function f(x integer) returns integer language sql begin atomic return x + 1; end@",
         "CREATE FUNCTION f (\n  x INTEGER )\n  RETURNS INTEGER\n  LANGUAGE SQL\n  BEGIN ATOMIC\n"
         "    RETURN x + 1;\n  END@"},
        // The REFERENCING items one under the other.
        {"trigger",
         "create trigger t1 after update of a, b on t referencing old as o new as n "
         "for each row mode db2sql when (o.a <> n.a) update t2 set c = c + 1@",
         "CREATE TRIGGER t1\n  AFTER\n  UPDATE OF a,b ON t\n  REFERENCING OLD AS o\n"
         "              NEW AS n\n  FOR EACH ROW MODE DB2SQL\n  when (o.a <> n.a)\n  UPDATE t2\n"
         "  SET    c = c + 1@"},
        {"block", "l2: begin declare v integer; set v = 1; if v = 1 then leave l2; end if; end l2@",
         "l2: BEGIN\n  DECLARE v INTEGER;\n  SET v = 1;\n  IF v = 1 THEN\n    LEAVE l2;\n  END IF;\nEND l2@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The options comment stands as a statement of its own, and comes again with the first
        // word of the next one; the last statement is the one under test.
        const std::string all =
            printedScript(std::string("-- <ScriptOptions statementTerminator=\"@\"/>\n") + c.sql);
        std::string last = all.substr(all.rfind('|') + 1);
        if (last.rfind("--", 0) == 0) last = last.substr(last.find('\n') + 1);
        EXPECT_EQ(last, c.expected) << c.sql;
    }
}

// The indentation follows IdentLen at every level, none at all for 0.
TEST(Db2Printers, IndentationFollowsIdentLen) {
    const std::string sql =
        "-- <ScriptOptions statementTerminator=\"@\"/>\n"
        "create procedure p() begin if a = 1 then set b = 1; end if; end@";
    auto last = [&](int indent) {
        const std::string all = printedScript(sql, indent);
        std::string text = all.substr(all.rfind('|') + 1);
        return text.rfind("--", 0) == 0 ? text.substr(text.find('\n') + 1) : text;
    };
    EXPECT_EQ(last(4),
              "CREATE PROCEDURE p ( )\n    BEGIN\n        IF a = 1 THEN\n            SET b = 1;\n"
              "        END IF;\n    END@");
    EXPECT_EQ(last(0), "CREATE PROCEDURE p ( )\nBEGIN\nIF a = 1 THEN\nSET b = 1;\nEND IF;\nEND@");
}

// Each DB2 statement class makes the printer named after it, once.
TEST(Db2Printers, EveryStatementClassMakesItsPrinter) {
    const std::vector<std::function<TCustomSqlStatement*()>> makers = {
        [] { return new TDb2CreateProcedure(); }, [] { return new TDb2CreateFunction(); },
        [] { return new TDb2CreateTrigger(); },
        [] { return new TDb2ProcedureCompoundStatement(); },
        [] { return new TDb2DynamicCompoundStatement(); },
        [] { return new TDb2SqlVariableDeclaration(); },
        [] { return new TDb2ConditionDeclaration(); },
        [] { return new TDb2ReturnCodesDeclaration(); },
        [] { return new TDb2StatementDeclaration(); },
        [] { return new TDb2DeclareCursorStatement(); },
        [] { return new TDb2HandlerDeclaration(); }, [] { return new TDb2IfStmt(); },
        [] { return new TDb2CaseStmt(); }, [] { return new TDb2ForStmt(); },
        [] { return new TDb2WhileStmt(); }, [] { return new TDb2RepeatStmt(); },
        [] { return new TDb2LoopStmt(); }, [] { return new TDb2SqlProcedureStatement(); },
        [] { return new TDb2LeaveStmt(); }, [] { return new TDb2IterateStmt(); },
        [] { return new TDb2GotoStmt(); }, [] { return new TDb2ReturnStmt(); },
        [] { return new TDb2CallStmt(); }, [] { return new TDb2OpenCursorStmt(); },
        [] { return new TDb2FetchCursorStmt(); }, [] { return new TDb2CloseCursorStmt(); },
        [] { return new TDb2SetVariableStatement(); }, [] { return new TDb2SignalStatement(); },
        [] { return new TDb2DummyStmt(); },
    };
    for (const auto& make : makers) {
        std::unique_ptr<TCustomSqlStatement> s(make());
        SCOPED_TRACE(s->ClassName());
        s->CreatePP();
        ASSERT_NE(s->CustomPP(), nullptr);
        EXPECT_EQ(std::string(s->CustomPP()->ClassName()), std::string(s->ClassName()) + "PP");
        TCustomPP* first = s->CustomPP();
        s->CreatePP();
        EXPECT_EQ(s->CustomPP(), first);
    }
}

TEST(Db2Printers, AnswerTheOwnerCheck) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    Printed p("call p;", DbVDB2);
    auto* printer = new TDb2FetchCursorStmtPP(p.statement());
    EXPECT_EQ(ToUtf8(printer->GetAsPrettyText()),
              "Owner class should be TDb2FetchCursorStmt, error classtype:TDb2CallStmt");
}

}  // namespace
}  // namespace zant::testing
