// The DB2 statements of a routine body that hold no other statement:
//   CALL p(1, x);
//   SIGNAL SQLSTATE '75002' SET MESSAGE_TEXT = 'Order not found';
//   SET qty = 1, total = total + 1;
//   OPEN c1 USING a;  FETCH c1 INTO a, b;  CLOSE c1 WITH RELEASE;
//   REFRESH TABLE t1;   (kept as its words)
#pragma once

#include "dialects/db2/db2stmt.h"

namespace zant {

/// TDb2CallStmt – CALL name [(arguments)]; the arguments are bound for this statement.
class TDb2CallStmt : public TCustomDb2Stmt {
public:
    explicit TDb2CallStmt(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2CallStmt"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TDb2SignalStatement – SIGNAL or RESIGNAL SQLSTATE [VALUE] state, or a condition name, with an
/// optional SET MESSAGE_TEXT = value.
class TDb2SignalStatement : public TCustomDb2Stmt {
public:
    explicit TDb2SignalStatement(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2SignalStatement"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TDb2SetVariableStatement – SET assignments, bound for this statement; or SET INTEGRITY ... and
/// SET CURRENT REFRESH ..., kept as the words after SET.
class TDb2SetVariableStatement : public TCustomDb2Stmt {
public:
    explicit TDb2SetVariableStatement(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2SetVariableStatement"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TDb2OpenCursorStmt – OPEN cursor [USING names | USING DESCRIPTOR name].
class TDb2OpenCursorStmt : public TCustomDb2Stmt {
public:
    explicit TDb2OpenCursorStmt(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2OpenCursorStmt"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TDb2CloseCursorStmt – CLOSE cursor [WITH RELEASE].
class TDb2CloseCursorStmt : public TCustomDb2Stmt {
public:
    explicit TDb2CloseCursorStmt(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2CloseCursorStmt"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TDb2FetchCursorStmt – FETCH [FROM] cursor INTO names | USING DESCRIPTOR name; INTO starts a
/// line of its own.
class TDb2FetchCursorStmt : public TCustomDb2Stmt {
public:
    explicit TDb2FetchCursorStmt(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2FetchCursorStmt"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
};

/// TDb2DummyStmt – REFRESH TABLE, CONNECT, TERMINATE, EXECUTE or PREPARE, kept as its words.
class TDb2DummyStmt : public TCustomDb2Stmt {
public:
    explicit TDb2DummyStmt(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2DummyStmt"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// A new statement for a CALL, SET, RETURN or raw-token statement of the script (`found` as the
/// splitter classed it); nullptr for any other type. It keeps its binding only when the grammar
/// reads it whole and its walk offers every word; otherwise it stays unparsed and the fallback
/// formatter lays it out, with the grammar's error entry (CheckDb2ScriptSyntax).
TCustomSqlStatement* MakeDb2ScriptStatement(TSqlStatementType found, TDbVendor vendor);

}  // namespace zant
