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

}  // namespace zant
