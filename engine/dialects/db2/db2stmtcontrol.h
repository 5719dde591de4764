// The DB2 SQL PL control statements of a routine body: IF and CASE, the loops WHILE, REPEAT,
// LOOP and FOR, and the jumps ITERATE, LEAVE, GOTO and RETURN.
//   L1: WHILE i < 10 DO
//     IF i = 5 THEN
//       ITERATE L1;
//     END IF;
//   END WHILE L1;
#pragma once

#include <memory>
#include <vector>

#include "dialects/db2/db2stmt.h"

namespace zant {

/// TDb2IfStmt – IF condition THEN statements [ELSEIF condition THEN statements]... [ELSE
/// statements] END IF. The IF condition is bound for this statement, the ELSEIF conditions are not.
class TDb2IfStmt : public TCustomDb2Stmt {
public:
    explicit TDb2IfStmt(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2IfStmt"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    std::unique_ptr<TKxStatementList> ThenStatements;
    /// One owning list per ELSEIF item, in source order; emptied by clear, so a second binding
    /// starts from none.
    std::vector<std::unique_ptr<TKxStatementList>> ElseIfStatements;
    std::unique_ptr<TKxStatementList> ElseStatements;
};

/// TDb2CaseStmt – CASE [operand] WHEN ... THEN statements ... [ELSE statements] END CASE. A
/// simple CASE's operand is bound for this statement; the WHEN values and conditions are not.
class TDb2CaseStmt : public TCustomDb2Stmt {
public:
    explicit TDb2CaseStmt(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2CaseStmt"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    /// One owning list per WHEN item, in source order; emptied by clear.
    std::vector<std::unique_ptr<TKxStatementList>> WhenStatements;
    std::unique_ptr<TKxStatementList> ElseStatements;
};

/// TDb2WhileStmt – [label:] WHILE condition DO statements END WHILE [label].
class TDb2WhileStmt : public TCustomDb2Stmt {
public:
    explicit TDb2WhileStmt(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2WhileStmt"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    std::unique_ptr<TKxStatementList> Statements;
};

/// TDb2RepeatStmt – [label:] REPEAT statements UNTIL condition END REPEAT [label].
class TDb2RepeatStmt : public TCustomDb2Stmt {
public:
    explicit TDb2RepeatStmt(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2RepeatStmt"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    std::unique_ptr<TKxStatementList> Statements;
};

/// TDb2LoopStmt – [label:] LOOP statements END LOOP [label].
class TDb2LoopStmt : public TCustomDb2Stmt {
public:
    explicit TDb2LoopStmt(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2LoopStmt"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    std::unique_ptr<TKxStatementList> Statements;
};

/// TDb2ForStmt – [label:] FOR name AS [cursor CURSOR [WITH HOLD] FOR] query DO statements END FOR
/// [label]; the query is bound by its own select statement.
class TDb2ForStmt : public TCustomDb2Stmt {
public:
    explicit TDb2ForStmt(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2ForStmt"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    std::unique_ptr<TKxStatementList> Statements;
    /// The query; nullptr until DoParseStatement binds it.
    std::unique_ptr<TCustomSqlStatement> SelectStatement;
};

/// TDb2IterateStmt – ITERATE label.
class TDb2IterateStmt : public TCustomDb2Stmt {
public:
    explicit TDb2IterateStmt(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2IterateStmt"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TDb2LeaveStmt – LEAVE label.
class TDb2LeaveStmt : public TCustomDb2Stmt {
public:
    explicit TDb2LeaveStmt(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2LeaveStmt"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TDb2GotoStmt – GOTO label.
class TDb2GotoStmt : public TCustomDb2Stmt {
public:
    explicit TDb2GotoStmt(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2GotoStmt"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TDb2ReturnStmt – RETURN [value], or RETURN query; the value is bound for this statement, the
/// query by its own select statement.
class TDb2ReturnStmt : public TCustomDb2Stmt {
public:
    explicit TDb2ReturnStmt(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2ReturnStmt"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;

    /// The returned query; nullptr until DoParseStatement binds it and for RETURN value.
    std::unique_ptr<TCustomSqlStatement> SelectStatement;
};

/// The statements nested in a control statement of this header or in a handler declaration, in
/// source order; a part that should have been bound but was not is a nullptr entry. False, with
/// `nested` untouched, for any other statement.
bool Db2NestedStatements(TCustomSqlStatement* s, std::vector<TCustomSqlStatement*>& nested);

}  // namespace zant
