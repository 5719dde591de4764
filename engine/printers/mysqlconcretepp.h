// The printers of the MySQL unit: the routine statements and the statements of a routine body,
// and CREATE DATABASE, whose statement class serves every dialect.
// Each is created by its owner class's CreatePP and builds the owner's formatted text in one
// string from the owner's tokens' pretty texts.
#pragma once

#include "printers/basepp.h"

namespace zant {

/// TMySQLCreateFunctionPP – printer of CREATE FUNCTION: the head with its parameters on one line, RETURNS and the characteristics on lines of their own, the body indented by two blanks between BEGIN and END.
class TMySQLCreateFunctionPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMySQLCreateFunctionPP"; }
    WideString GetAsPrettyText() override;
};

/// TMySQLCreateProcedurePP – printer of CREATE PROCEDURE: as the function printer, the closing parenthesis right after the last parameter, no RETURNS part.
class TMySQLCreateProcedurePP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMySQLCreateProcedurePP"; }
    WideString GetAsPrettyText() override;
};

/// TMySQLCreateTriggerPP – printer of CREATE TRIGGER: the head, ON table and FOR EACH ROW on lines of their own, then the body.
class TMySQLCreateTriggerPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMySQLCreateTriggerPP"; }
    WideString GetAsPrettyText() override;
};

/// TMySQLCaseStmtPP – printer of CASE: each WHEN branch on a line of its own, its statements aligned after THEN.
class TMySQLCaseStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMySQLCaseStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TMySQLDeclarePP – printer of DECLARE of variables, a condition, a cursor or a handler.
class TMySQLDeclarePP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMySQLDeclarePP"; }
    WideString GetAsPrettyText() override;
};

/// TMySQLFetchCursorPP – printer of FETCH: the words and the variables on one line.
class TMySQLFetchCursorPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMySQLFetchCursorPP"; }
    WideString GetAsPrettyText() override;
};

/// TMySQLIfStmtPP – printer of IF: the THEN statements after THEN, the ELSEIF and ELSE branches indented by two blanks.
class TMySQLIfStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMySQLIfStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TMySQLLoopStmtPP – printer of LOOP: the body indented by two blanks, the END line starting with one blank.
class TMySQLLoopStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMySQLLoopStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TMySQLOpenCursorPP – printer of OPEN (CLOSE, ITERATE, LEAVE) and the name.
class TMySQLOpenCursorPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMySQLOpenCursorPP"; }
    WideString GetAsPrettyText() override;
};

/// TMySQLRepeatStmtPP – printer of REPEAT: the body indented by two blanks, UNTIL and END REPEAT on lines of their own.
class TMySQLRepeatStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMySQLRepeatStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TMySQLReturnPP – printer of RETURN and the expression.
class TMySQLReturnPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMySQLReturnPP"; }
    WideString GetAsPrettyText() override;
};

/// TMySQLSetPP – printer of SET: its tokens as written.
class TMySQLSetPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMySQLSetPP"; }
    WideString GetAsPrettyText() override;
};

/// TMySQLWhileStmtPP – printer of WHILE: the condition and DO, the body indented by two blanks, END WHILE.
class TMySQLWhileStmtPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMySQLWhileStmtPP"; }
    WideString GetAsPrettyText() override;
};

/// TMySQLCreateDatbaseSqlStatementPP – printer of CREATE DATABASE: the words on one line, the
/// character-set and collation clauses together on a second line after two blanks.
class TMySQLCreateDatbaseSqlStatementPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMySQLCreateDatbaseSqlStatementPP"; }
    WideString GetAsPrettyText() override;
};

}  // namespace zant
