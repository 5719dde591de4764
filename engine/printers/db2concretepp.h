// The printers of the DB2 SQL PL statements. Each is created by its owner class's CreatePP and
// builds the owner's formatted text from the tokens, sub-nodes and nested statements its parse
// tree keeps: it spells no keyword of its own, it only places blanks, line breaks and indents.
//   FETCH FROM c1
//   INTO a,b;
#pragma once

#include "printers/basepp.h"

namespace zant {

/// TDb2CallStmtPP – printer of CALL, the name and the arguments in parentheses on one line.
class TDb2CallStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2CallStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2OpenCursorStmtPP – printer of OPEN, the cursor and its USING part on one line.
class TDb2OpenCursorStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2OpenCursorStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2FetchCursorStmtPP – printer of FETCH [FROM] cursor, then INTO or USING DESCRIPTOR on a line of its own.
class TDb2FetchCursorStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2FetchCursorStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2CloseCursorStmtPP – printer of CLOSE, the cursor and WITH RELEASE on one line.
class TDb2CloseCursorStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2CloseCursorStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2SetVariableStatementPP – printer of SET and its assignments, or SET and the words it keeps, one blank apart.
class TDb2SetVariableStatementPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2SetVariableStatementPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2SignalStatementPP – printer of SIGNAL (RESIGNAL), the state or condition and the message on one line.
class TDb2SignalStatementPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2SignalStatementPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2DummyStmtPP – printer of a statement kept as its words: the words one blank apart.
class TDb2DummyStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2DummyStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2LeaveStmtPP – printer of LEAVE and the label.
class TDb2LeaveStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2LeaveStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2IterateStmtPP – printer of ITERATE and the label.
class TDb2IterateStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2IterateStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2GotoStmtPP – printer of GOTO and the label.
class TDb2GotoStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2GotoStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2ReturnStmtPP – printer of RETURN and the value or the query, its later lines under its first character.
class TDb2ReturnStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2ReturnStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2SqlProcedureStatementPP – printer of a statement of a routine body: its label, the statement's own text and the ';'.
class TDb2SqlProcedureStatementPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2SqlProcedureStatementPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2IfStmtPP – printer of IF: the condition and THEN, the branches' statements IdentLen further in, ELSEIF, ELSE and END IF in the column of IF.
class TDb2IfStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2IfStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2CaseStmtPP – printer of CASE: the operand after CASE, the WHEN items IdentLen further in, END CASE.
class TDb2CaseStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2CaseStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2ForStmtPP – printer of FOR: the cursor and the query IdentLen further in, DO and the body twice IdentLen in, END FOR.
class TDb2ForStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2ForStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2WhileStmtPP – printer of WHILE: the condition and DO, the body IdentLen further in, END WHILE.
class TDb2WhileStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2WhileStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2RepeatStmtPP – printer of REPEAT: the body IdentLen further in, UNTIL and the condition, END REPEAT.
class TDb2RepeatStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2RepeatStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2LoopStmtPP – printer of LOOP: the body IdentLen further in, END LOOP.
class TDb2LoopStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2LoopStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2SqlVariableDeclarationPP – printer of DECLARE of variables: the names, the type and the default on one line.
class TDb2SqlVariableDeclarationPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2SqlVariableDeclarationPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2ConditionDeclarationPP – printer of DECLARE of a condition: the name, CONDITION FOR and the state on one line.
class TDb2ConditionDeclarationPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2ConditionDeclarationPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2ReturnCodesDeclarationPP – printer of DECLARE SQLSTATE or SQLCODE with its type and default on one line.
class TDb2ReturnCodesDeclarationPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2ReturnCodesDeclarationPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2StatementDeclarationPP – printer of DECLARE of statement names on one line.
class TDb2StatementDeclarationPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2StatementDeclarationPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2DeclareCursorStatementPP – printer of DECLARE of a cursor: the head, the returnability and FOR with the query on lines of their own, the query's later lines under its first character.
class TDb2DeclareCursorStatementPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2DeclareCursorStatementPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2HandlerDeclarationPP – printer of DECLARE of a handler: the head, the conditions on a line of their own, the statement IdentLen further in.
class TDb2HandlerDeclarationPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2HandlerDeclarationPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2CreateProcedurePP – printer of CREATE PROCEDURE: the parameters, the options and the body each IdentLen further in, the body's statements twice IdentLen in.
class TDb2CreateProcedurePP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2CreateProcedurePP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2CreateFunctionPP – printer of CREATE FUNCTION: as CREATE PROCEDURE, with RETURNS on a line of its own; the body prints through its own statement.
class TDb2CreateFunctionPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2CreateFunctionPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2CreateTriggerPP – printer of CREATE TRIGGER: every clause after the first line on a line of its own, IdentLen in.
class TDb2CreateTriggerPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2CreateTriggerPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2ProcedureCompoundStatementPP – printer of a BEGIN ... END block: the declarations and statements IdentLen further in.
class TDb2ProcedureCompoundStatementPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2ProcedureCompoundStatementPP"; }
    WideString GetAsPrettyText() override;
};

/// TDb2DynamicCompoundStatementPP – printer of BEGIN ATOMIC ... END: the declarations and statements IdentLen further in.
class TDb2DynamicCompoundStatementPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TDb2DynamicCompoundStatementPP"; }
    WideString GetAsPrettyText() override;
};

}  // namespace zant
