// The MySQL printers on parsed routines: the head and its parameters, the body between BEGIN and
// END, the statements of a body (IF, CASE, LOOP, REPEAT, WHILE, DECLARE, FETCH, OPEN, RETURN,
// SET), and the owner check. Every statement of the routine gets its printer first.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialects/mysql/mysqlstatements.h"
#include "engine/printers/printedsql.h"
#include "printers/mysqlconcretepp.h"
#include "statements/createdatabasestatement.h"
#include "statements/dropstatements.h"

namespace zant::testing {
namespace {

void giveMysqlPrinters(TCustomSqlStatement* s);

void giveMysqlPrinters(const TKxStatementList* list) {
    for (int i = 0; list != nullptr && i < list->Count(); ++i) giveMysqlPrinters(list->GetStatement(i));
}

// The routine and every statement of its body, however deep, get their printers.
void giveMysqlPrinters(TCustomSqlStatement* s) {
    if (s == nullptr) return;
    s->CreatePP();
    if (auto* b = dynamic_cast<TMySQLBodyStmt*>(s)) giveMysqlPrinters(b->Statements.get());
    if (auto* i = dynamic_cast<TMySQLIfStmt*>(s)) {
        giveMysqlPrinters(i->ThenStatements.get());
        for (auto& branch : i->ElseIfStatements) giveMysqlPrinters(branch.get());
        giveMysqlPrinters(i->ElseStatements.get());
    }
    if (auto* c = dynamic_cast<TMySQLCaseStmt*>(s)) {
        for (auto& branch : c->WhenStatements) giveMysqlPrinters(branch.get());
        giveMysqlPrinters(c->elseStatements.get());
    }
    if (auto* d = dynamic_cast<TMySQLDeclare*>(s)) {
        giveMysqlPrinters(d->CursorSelect.get());
        giveMysqlPrinters(d->HandlerStatement.get());
    }
}

// The first routine of the script, printed.
std::string printedRoutine(const std::string& sql) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    Printed p("DELIMITER $$\n" + sql + "$$\nDELIMITER ;\n", DbVMysql);
    for (int i = 0; i < p.parser.SqlStatements.Count(); ++i) {
        TCustomSqlStatement* s = p.statement(i);
        if (dynamic_cast<TMySQLRoutineStmt*>(s) == nullptr) continue;
        giveMysqlPrinters(s);
        return lf(s->GetAsPrettyText());
    }
    return "<no routine>";
}

TEST(MySQLPrinters, RoutineHeadsAndBodies) {
    struct Case {
        const char* id;
        const char* sql;
        const char* expected;
    } const cases[] = {
        // Parameters on one line with no blank around their comma; a blank before the closing
        // parenthesis of a function, none for a procedure; the delimiter ends the routine.
        {"my-1.function", "create function f(a int, b int) returns int deterministic return a + b",
         "CREATE FUNCTION f(a INT,b INT )\nRETURNS INT\nDETERMINISTIC\n  RETURN a + b$$"},
        {"my-1.procedure-block",
         "create definer=`u`@`h` procedure p(in a int, out b int) begin set b = a; end",
         "CREATE DEFINER=`u`@`h` PROCEDURE p(IN a INT,OUT b INT)\nBEGIN\n  SET b = a;\nEND$$"},
        {"my-1.trigger",
         "create trigger tr before insert on t for each row lbl: begin set new.a = 1; end lbl",
         "CREATE TRIGGER tr BEFORE INSERT\nON t\nFOR EACH ROW\nlbl: BEGIN\n  SET new.a = 1;\nEND "
         "lbl$$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(printedRoutine(c.sql), c.expected) << c.sql;
    }
}

TEST(MySQLPrinters, BodyStatements) {
    struct Case {
        const char* id;
        const char* body;
        const char* expected;  ///< the body lines, as they stand between BEGIN and END
    } const cases[] = {
        // IF without ELSEIF and ELSE: END IF on the next line.
        {"my-2.if", "if a > 0 then set b = 1; set c = 2; end if;",
         "  IF a > 0 THEN SET b = 1;\n                SET c = 2;\n  END IF;"},
        {"my-2.if-elseif-else",
         "if a = 1 then set b = 1; elseif a = 2 then set b = 2; else set b = 3; end if;",
         "  IF a = 1 THEN SET b = 1;\n    ELSEIF a = 2 THEN SET b = 2;\n    ELSE SET b = 3;\n  "
         "END IF;"},
        {"my-2.case", "case x when 1 then set a = 1; else set a = 2; end case;",
         "  CASE x\n  WHEN 1 THEN SET a = 1;\n  ELSE SET a = 2;\n  END CASE;"},
        // The END line of a LOOP begins with one blank.
        {"my-2.loop", "l1: loop leave l1; end loop l1;",
         "  l1: LOOP\n    LEAVE l1;\n   END LOOP l1;"},
        {"my-2.repeat", "repeat set a = a + 1; until a > 3 end repeat;",
         "  REPEAT\n    SET a = a + 1;\n  UNTIL a > 3\n  END REPEAT;"},
        // Without a label the WHILE text begins with a blank.
        {"my-2.while", "while a < 3 do set a = a + 1; end while;",
         "   WHILE a < 3 DO\n    SET a = a + 1;\n  END WHILE;"},
        {"my-2.declare-variables", "declare a, b int default 0;", "  DECLARE a,b INT DEFAULT 0;"},
        {"my-2.declare-condition", "declare c condition for sqlstate value '45000';",
         "  DECLARE c CONDITION FOR SQLSTATE VALUE '45000';"},
        // A handler: FOR on its own line, the statement indented by two under it.
        {"my-2.declare-handler", "declare continue handler for sqlstate '23000', not found set d = 1;",
         "  DECLARE CONTINUE HANDLER\n  FOR SQLSTATE '23000',NOT FOUND\n    SET d = 1;"},
        {"my-2.open-fetch", "open cur; fetch next from cur into a, b;",
         "  OPEN cur;\n  FETCH NEXT FROM cur INTO a,b;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string printed = printedRoutine(std::string("create procedure p() begin ") +
                                                   c.body + " end");
        EXPECT_EQ(printed, std::string("CREATE PROCEDURE p()\nBEGIN\n") + c.expected + "\nEND$$")
            << c.body;
    }
    // RETURN in a function body.
    EXPECT_EQ(printedRoutine("create function f() returns int begin return 1; end"),
              "CREATE FUNCTION f( )\nRETURNS INT\nBEGIN\n  RETURN 1;\nEND$$");
}

// Each owner class makes its own printer once; a second CreatePP keeps it.
TEST(MySQLPrinters, OwnerClassesMakeTheirPrinters) {
    const struct {
        TCustomSqlStatement* (*make)();
        const char* printer;
    } owners[] = {
        {[]() -> TCustomSqlStatement* { return new TMySQLCreateFunction(DbVMysql); }, "TMySQLCreateFunctionPP"},
        {[]() -> TCustomSqlStatement* { return new TMySQLCreateProcedure(DbVMysql); }, "TMySQLCreateProcedurePP"},
        {[]() -> TCustomSqlStatement* { return new TMySQLCreateTrigger(DbVMysql); }, "TMySQLCreateTriggerPP"},
        {[]() -> TCustomSqlStatement* { return new TMySQLCaseStmt(DbVMysql); }, "TMySQLCaseStmtPP"},
        {[]() -> TCustomSqlStatement* { return new TMySQLDeclare(DbVMysql); }, "TMySQLDeclarePP"},
        {[]() -> TCustomSqlStatement* { return new TMySQLFetchCursor(DbVMysql); }, "TMySQLFetchCursorPP"},
        {[]() -> TCustomSqlStatement* { return new TMySQLIfStmt(DbVMysql); }, "TMySQLIfStmtPP"},
        {[]() -> TCustomSqlStatement* { return new TMySQLLoopStmt(DbVMysql); }, "TMySQLLoopStmtPP"},
        {[]() -> TCustomSqlStatement* { return new TMySQLOpenCursor(DbVMysql); }, "TMySQLOpenCursorPP"},
        {[]() -> TCustomSqlStatement* { return new TMySQLRepeatStmt(DbVMysql); }, "TMySQLRepeatStmtPP"},
        {[]() -> TCustomSqlStatement* { return new TMySQLReturn(DbVMysql); }, "TMySQLReturnPP"},
        {[]() -> TCustomSqlStatement* { return new TMySQLSet(DbVMysql); }, "TMySQLSetPP"},
        {[]() -> TCustomSqlStatement* { return new TMySQLWhileStmt(DbVMysql); }, "TMySQLWhileStmtPP"},
        {[]() -> TCustomSqlStatement* { return new TCreateDatabaseSqlStatement(DbVMysql); },
         "TMySQLCreateDatbaseSqlStatementPP"},
        {[]() -> TCustomSqlStatement* { return new TDropTableSqlStatement(DbVOracle); }, "TDropTableSqlStatementPP"},
        {[]() -> TCustomSqlStatement* { return new TDropViewSqlStatement(DbVOracle); }, "TDropViewSqlStatementPP"},
        {[]() -> TCustomSqlStatement* { return new TDropIndexSqlStatement(DbVOracle); }, "TDropIndexSqlStatementPP"},
    };
    for (const auto& o : owners) {
        SCOPED_TRACE(o.printer);
        std::unique_ptr<TCustomSqlStatement> s(o.make());
        s->CreatePP();
        ASSERT_NE(s->CustomPP(), nullptr);
        EXPECT_STREQ(s->CustomPP()->ClassName(), o.printer);
        TCustomPP* first = s->CustomPP();
        s->CreatePP();
        EXPECT_EQ(s->CustomPP(), first);
        // Without a tree the printer answers the empty text.
        EXPECT_EQ(ToUtf8(s->GetAsPrettyText()), "");
    }
}

TEST(MySQLPrinters, AnswerTheOwnerCheck) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    Printed p("drop view v;", DbVMysql);
    auto* printer = new TMySQLCaseStmtPP(p.statement());
    EXPECT_EQ(ToUtf8(printer->GetAsPrettyText()),
              "Owner class should be TMySQLCaseStmt, error classtype:TDropViewSqlStatement");
}

}  // namespace
}  // namespace zant::testing
