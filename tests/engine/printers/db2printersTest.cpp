// The DB2 printers on parsed scripts: the statements of a routine body that hold no other
// statement (CALL, SET, SIGNAL, OPEN, FETCH, CLOSE, the jumps, RETURN), the statements kept as
// their words, the wrapper of a body statement, and the owner check. Every statement of the
// script gets its printer first.
#include <gtest/gtest.h>

#include <string>

#include "dialects/db2/db2stmt.h"
#include "dialects/db2/db2stmtcontrol.h"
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
    if (auto* w = dynamic_cast<TDb2SqlProcedureStatement*>(s)) givePrinters(w->InnerStatement.get());
    if (auto* r = dynamic_cast<TDb2ReturnStmt*>(s)) givePrinters(r->SelectStatement.get());
}

// The script's statements printed, one text each, joined by "|".
std::string printedScript(const std::string& sql) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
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
std::string printedBody(const std::string& statements) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    Printed p("BEGIN\n" + statements + "\nEND\n", DbVDB2);
    auto* block = dynamic_cast<TDb2ProcedureCompoundStatement*>(p.statement(0));
    if (block == nullptr || !block->Parsed) return "<not bound>";
    givePrinters(block);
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
        {"label", "l2: call p(1);", "L2: CALL p ( 1 );"},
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
