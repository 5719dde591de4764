// The printers of the DB2 SQL PL statements. Each is created by its owner class's CreatePP and
// builds the owner's formatted text from the tokens, sub-nodes and nested statements its parse
// tree keeps: it spells no keyword of its own, it only places blanks, line breaks and indents.
//   FETCH FROM c1
//   INTO a,b;
#pragma once

#include "printers/basepp.h"

namespace zant {

class TDb2CallStmt;
class TDb2CaseStmt;
class TDb2CloseCursorStmt;
class TDb2ConditionDeclaration;
class TDb2CreateFunction;
class TDb2CreateProcedure;
class TDb2CreateTrigger;
class TDb2DeclareCursorStatement;
class TDb2DummyStmt;
class TDb2DynamicCompoundStatement;
class TDb2FetchCursorStmt;
class TDb2ForStmt;
class TDb2GotoStmt;
class TDb2HandlerDeclaration;
class TDb2IfStmt;
class TDb2IterateStmt;
class TDb2LeaveStmt;
class TDb2LoopStmt;
class TDb2OpenCursorStmt;
class TDb2ProcedureCompoundStatement;
class TDb2RepeatStmt;
class TDb2ReturnCodesDeclaration;
class TDb2ReturnStmt;
class TDb2SetVariableStatement;
class TDb2SignalStatement;
class TDb2SqlProcedureStatement;
class TDb2SqlVariableDeclaration;
class TDb2StatementDeclaration;
class TDb2WhileStmt;

/// TDb2CallStmtPP – printer of CALL, the name and the arguments in parentheses on one line.
class TDb2CallStmtPP : public TPrinter<TDb2CallStmt, "TDb2CallStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2CallStmtPP"; }
    WideString print(TDb2CallStmt* owner) override;
};

/// TDb2OpenCursorStmtPP – printer of OPEN, the cursor and its USING part on one line.
class TDb2OpenCursorStmtPP : public TPrinter<TDb2OpenCursorStmt, "TDb2OpenCursorStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2OpenCursorStmtPP"; }
    WideString print(TDb2OpenCursorStmt* owner) override;
};

/// TDb2FetchCursorStmtPP – printer of FETCH [FROM] cursor, then INTO or USING DESCRIPTOR on a line
/// of its own.
class TDb2FetchCursorStmtPP : public TPrinter<TDb2FetchCursorStmt, "TDb2FetchCursorStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2FetchCursorStmtPP"; }
    WideString print(TDb2FetchCursorStmt* owner) override;
};

/// TDb2CloseCursorStmtPP – printer of CLOSE, the cursor and WITH RELEASE on one line.
class TDb2CloseCursorStmtPP : public TPrinter<TDb2CloseCursorStmt, "TDb2CloseCursorStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2CloseCursorStmtPP"; }
    WideString print(TDb2CloseCursorStmt* owner) override;
};

/// TDb2SetVariableStatementPP – printer of SET and its assignments, or SET and the words it keeps,
/// one blank apart.
class TDb2SetVariableStatementPP
    : public TPrinter<TDb2SetVariableStatement, "TDb2SetVariableStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2SetVariableStatementPP"; }
    WideString print(TDb2SetVariableStatement* owner) override;
};

/// TDb2SignalStatementPP – printer of SIGNAL (RESIGNAL), the state or condition and the message on
/// one line.
class TDb2SignalStatementPP : public TPrinter<TDb2SignalStatement, "TDb2SignalStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2SignalStatementPP"; }
    WideString print(TDb2SignalStatement* owner) override;
};

/// TDb2DummyStmtPP – printer of a statement kept as its words: the words one blank apart.
class TDb2DummyStmtPP : public TPrinter<TDb2DummyStmt, "TDb2DummyStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2DummyStmtPP"; }
    WideString print(TDb2DummyStmt* owner) override;
};

/// TDb2LeaveStmtPP – printer of LEAVE and the label.
class TDb2LeaveStmtPP : public TPrinter<TDb2LeaveStmt, "TDb2LeaveStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2LeaveStmtPP"; }
    WideString print(TDb2LeaveStmt* owner) override;
};

/// TDb2IterateStmtPP – printer of ITERATE and the label.
class TDb2IterateStmtPP : public TPrinter<TDb2IterateStmt, "TDb2IterateStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2IterateStmtPP"; }
    WideString print(TDb2IterateStmt* owner) override;
};

/// TDb2GotoStmtPP – printer of GOTO and the label.
class TDb2GotoStmtPP : public TPrinter<TDb2GotoStmt, "TDb2GotoStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2GotoStmtPP"; }
    WideString print(TDb2GotoStmt* owner) override;
};

/// TDb2ReturnStmtPP – printer of RETURN and the value or the query, its later lines under its first
/// character.
class TDb2ReturnStmtPP : public TPrinter<TDb2ReturnStmt, "TDb2ReturnStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2ReturnStmtPP"; }
    WideString print(TDb2ReturnStmt* owner) override;
};

/// TDb2SqlProcedureStatementPP – printer of a statement of a routine body: its label, the
/// statement's own text and the ';'.
class TDb2SqlProcedureStatementPP
    : public TPrinter<TDb2SqlProcedureStatement, "TDb2SqlProcedureStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2SqlProcedureStatementPP"; }
    WideString print(TDb2SqlProcedureStatement* owner) override;
};

/// TDb2IfStmtPP – printer of IF: the condition and THEN, the branches' statements IdentLen further
/// in, ELSEIF, ELSE and END IF in the column of IF.
class TDb2IfStmtPP : public TPrinter<TDb2IfStmt, "TDb2IfStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2IfStmtPP"; }
    WideString print(TDb2IfStmt* owner) override;
};

/// TDb2CaseStmtPP – printer of CASE: the operand after CASE, the WHEN items IdentLen further in,
/// END CASE.
class TDb2CaseStmtPP : public TPrinter<TDb2CaseStmt, "TDb2CaseStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2CaseStmtPP"; }
    WideString print(TDb2CaseStmt* owner) override;
};

/// TDb2ForStmtPP – printer of FOR: the cursor and the query IdentLen further in, DO and the body
/// twice IdentLen in, END FOR.
class TDb2ForStmtPP : public TPrinter<TDb2ForStmt, "TDb2ForStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2ForStmtPP"; }
    WideString print(TDb2ForStmt* owner) override;
};

/// TDb2WhileStmtPP – printer of WHILE: the condition and DO, the body IdentLen further in, END
/// WHILE.
class TDb2WhileStmtPP : public TPrinter<TDb2WhileStmt, "TDb2WhileStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2WhileStmtPP"; }
    WideString print(TDb2WhileStmt* owner) override;
};

/// TDb2RepeatStmtPP – printer of REPEAT: the body IdentLen further in, UNTIL and the condition, END
/// REPEAT.
class TDb2RepeatStmtPP : public TPrinter<TDb2RepeatStmt, "TDb2RepeatStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2RepeatStmtPP"; }
    WideString print(TDb2RepeatStmt* owner) override;
};

/// TDb2LoopStmtPP – printer of LOOP: the body IdentLen further in, END LOOP.
class TDb2LoopStmtPP : public TPrinter<TDb2LoopStmt, "TDb2LoopStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2LoopStmtPP"; }
    WideString print(TDb2LoopStmt* owner) override;
};

/// TDb2SqlVariableDeclarationPP – printer of DECLARE of variables: the names, the type and the
/// default on one line.
class TDb2SqlVariableDeclarationPP
    : public TPrinter<TDb2SqlVariableDeclaration, "TDb2SqlVariableDeclaration"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2SqlVariableDeclarationPP"; }
    WideString print(TDb2SqlVariableDeclaration* owner) override;
};

/// TDb2ConditionDeclarationPP – printer of DECLARE of a condition: the name, CONDITION FOR and the
/// state on one line.
class TDb2ConditionDeclarationPP
    : public TPrinter<TDb2ConditionDeclaration, "TDb2ConditionDeclaration"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2ConditionDeclarationPP"; }
    WideString print(TDb2ConditionDeclaration* owner) override;
};

/// TDb2ReturnCodesDeclarationPP – printer of DECLARE SQLSTATE or SQLCODE with its type and default
/// on one line.
class TDb2ReturnCodesDeclarationPP
    : public TPrinter<TDb2ReturnCodesDeclaration, "TDb2ReturnCodesDeclaration"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2ReturnCodesDeclarationPP"; }
    WideString print(TDb2ReturnCodesDeclaration* owner) override;
};

/// TDb2StatementDeclarationPP – printer of DECLARE of statement names on one line.
class TDb2StatementDeclarationPP
    : public TPrinter<TDb2StatementDeclaration, "TDb2StatementDeclaration"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2StatementDeclarationPP"; }
    WideString print(TDb2StatementDeclaration* owner) override;
};

/// TDb2DeclareCursorStatementPP – printer of DECLARE of a cursor: the head, the returnability and
/// FOR with the query on lines of their own, the query's later lines under its first character.
class TDb2DeclareCursorStatementPP
    : public TPrinter<TDb2DeclareCursorStatement, "TDb2DeclareCursorStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2DeclareCursorStatementPP"; }
    WideString print(TDb2DeclareCursorStatement* owner) override;
};

/// TDb2HandlerDeclarationPP – printer of DECLARE of a handler: the head, the conditions on a line
/// of their own, the statement IdentLen further in.
class TDb2HandlerDeclarationPP : public TPrinter<TDb2HandlerDeclaration, "TDb2HandlerDeclaration"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2HandlerDeclarationPP"; }
    WideString print(TDb2HandlerDeclaration* owner) override;
};

/// TDb2CreateProcedurePP – printer of CREATE PROCEDURE: the parameters, the options and the body
/// each IdentLen further in, the body's statements twice IdentLen in.
class TDb2CreateProcedurePP : public TPrinter<TDb2CreateProcedure, "TDb2CreateProcedure"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2CreateProcedurePP"; }
    WideString print(TDb2CreateProcedure* owner) override;
};

/// TDb2CreateFunctionPP – printer of CREATE FUNCTION: as CREATE PROCEDURE, with RETURNS on a line
/// of its own; the body prints through its own statement.
class TDb2CreateFunctionPP : public TPrinter<TDb2CreateFunction, "TDb2CreateFunction"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2CreateFunctionPP"; }
    WideString print(TDb2CreateFunction* owner) override;
};

/// TDb2CreateTriggerPP – printer of CREATE TRIGGER: every clause after the first line on a line of
/// its own, IdentLen in.
class TDb2CreateTriggerPP : public TPrinter<TDb2CreateTrigger, "TDb2CreateTrigger"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2CreateTriggerPP"; }
    WideString print(TDb2CreateTrigger* owner) override;
};

/// TDb2ProcedureCompoundStatementPP – printer of a BEGIN ... END block: the declarations and
/// statements IdentLen further in.
class TDb2ProcedureCompoundStatementPP
    : public TPrinter<TDb2ProcedureCompoundStatement, "TDb2ProcedureCompoundStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2ProcedureCompoundStatementPP"; }
    WideString print(TDb2ProcedureCompoundStatement* owner) override;
};

/// TDb2DynamicCompoundStatementPP – printer of BEGIN ATOMIC ... END: the declarations and
/// statements IdentLen further in.
class TDb2DynamicCompoundStatementPP
    : public TPrinter<TDb2DynamicCompoundStatement, "TDb2DynamicCompoundStatement"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TDb2DynamicCompoundStatementPP"; }
    WideString print(TDb2DynamicCompoundStatement* owner) override;
};

}  // namespace zant
