// The printers of the MySQL unit: the routine statements and the statements of a routine body,
// and CREATE DATABASE, whose statement class serves every dialect.
// Each is created by its owner class's CreatePP and builds the owner's formatted text in one
// string from the owner's tokens' pretty texts.
#pragma once

#include "printers/basepp.h"

namespace zant {

class TCreateDatabaseSqlStatement;
class TMySQLCaseStmt;
class TMySQLCreateFunction;
class TMySQLCreateProcedure;
class TMySQLCreateTrigger;
class TMySQLDeclare;
class TMySQLFetchCursor;
class TMySQLIfStmt;
class TMySQLLoopStmt;
class TMySQLOpenCursor;
class TMySQLRepeatStmt;
class TMySQLReturn;
class TMySQLSet;
class TMySQLWhileStmt;

/// TMySQLCreateFunctionPP – printer of CREATE FUNCTION: the head with its parameters on one line,
/// RETURNS and the characteristics on lines of their own, the body indented by two blanks between
/// BEGIN and END.
class TMySQLCreateFunctionPP : public TPrinter<TMySQLCreateFunction, "TMySQLCreateFunction"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMySQLCreateFunctionPP"; }
    WideString print(TMySQLCreateFunction* owner) override;
};

/// TMySQLCreateProcedurePP – printer of CREATE PROCEDURE: as the function printer, the closing
/// parenthesis right after the last parameter, no RETURNS part.
class TMySQLCreateProcedurePP : public TPrinter<TMySQLCreateProcedure, "TMySQLCreateProcedure"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMySQLCreateProcedurePP"; }
    WideString print(TMySQLCreateProcedure* owner) override;
};

/// TMySQLCreateTriggerPP – printer of CREATE TRIGGER: the head, ON table and FOR EACH ROW on lines
/// of their own, then the body.
class TMySQLCreateTriggerPP : public TPrinter<TMySQLCreateTrigger, "TMySQLCreateTrigger"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMySQLCreateTriggerPP"; }
    WideString print(TMySQLCreateTrigger* owner) override;
};

/// TMySQLCaseStmtPP – printer of CASE: each WHEN branch on a line of its own, its statements
/// aligned after THEN.
class TMySQLCaseStmtPP : public TPrinter<TMySQLCaseStmt, "TMySQLCaseStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMySQLCaseStmtPP"; }
    WideString print(TMySQLCaseStmt* owner) override;
};

/// TMySQLDeclarePP – printer of DECLARE of variables, a condition, a cursor or a handler.
class TMySQLDeclarePP : public TPrinter<TMySQLDeclare, "TMySQLDeclare"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMySQLDeclarePP"; }
    WideString print(TMySQLDeclare* owner) override;
};

/// TMySQLFetchCursorPP – printer of FETCH: the words and the variables on one line.
class TMySQLFetchCursorPP : public TPrinter<TMySQLFetchCursor, "TMySQLFetchCursor"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMySQLFetchCursorPP"; }
    WideString print(TMySQLFetchCursor* owner) override;
};

/// TMySQLIfStmtPP – printer of IF: the THEN statements after THEN, the ELSEIF and ELSE branches
/// indented by two blanks.
class TMySQLIfStmtPP : public TPrinter<TMySQLIfStmt, "TMySQLIfStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMySQLIfStmtPP"; }
    WideString print(TMySQLIfStmt* owner) override;
};

/// TMySQLLoopStmtPP – printer of LOOP: the body indented by two blanks, the END line starting with
/// one blank.
class TMySQLLoopStmtPP : public TPrinter<TMySQLLoopStmt, "TMySQLLoopStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMySQLLoopStmtPP"; }
    WideString print(TMySQLLoopStmt* owner) override;
};

/// TMySQLOpenCursorPP – printer of OPEN (CLOSE, ITERATE, LEAVE) and the name.
class TMySQLOpenCursorPP : public TPrinter<TMySQLOpenCursor, "TMySQLOpenCursor"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMySQLOpenCursorPP"; }
    WideString print(TMySQLOpenCursor* owner) override;
};

/// TMySQLRepeatStmtPP – printer of REPEAT: the body indented by two blanks, UNTIL and END REPEAT on
/// lines of their own.
class TMySQLRepeatStmtPP : public TPrinter<TMySQLRepeatStmt, "TMySQLRepeatStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMySQLRepeatStmtPP"; }
    WideString print(TMySQLRepeatStmt* owner) override;
};

/// TMySQLReturnPP – printer of RETURN and the expression.
class TMySQLReturnPP : public TPrinter<TMySQLReturn, "TMySQLReturn"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMySQLReturnPP"; }
    WideString print(TMySQLReturn* owner) override;
};

/// TMySQLSetPP – printer of SET: its tokens as written.
class TMySQLSetPP : public TPrinter<TMySQLSet, "TMySQLSet"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMySQLSetPP"; }
    WideString print(TMySQLSet* owner) override;
};

/// TMySQLWhileStmtPP – printer of WHILE: the condition and DO, the body indented by two blanks, END
/// WHILE.
class TMySQLWhileStmtPP : public TPrinter<TMySQLWhileStmt, "TMySQLWhileStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMySQLWhileStmtPP"; }
    WideString print(TMySQLWhileStmt* owner) override;
};

/// TMySQLCreateDatbaseSqlStatementPP – printer of CREATE DATABASE: the words on one line, the
/// character-set and collation clauses together on a second line after two blanks.
class TMySQLCreateDatbaseSqlStatementPP
    : public TPrinter<TCreateDatabaseSqlStatement, "TCreateDatabaseSqlStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMySQLCreateDatbaseSqlStatementPP"; }
    WideString print(TCreateDatabaseSqlStatement* owner) override;
};

}  // namespace zant
