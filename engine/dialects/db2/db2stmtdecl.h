// The DB2 declarations of a compound statement that hold no other statement:
//   DECLARE v1, v2 INTEGER DEFAULT 0;
//   DECLARE not_found CONDITION FOR SQLSTATE '02000';
//   DECLARE s1, s2 STATEMENT;
//   DECLARE c1 CURSOR WITH HOLD FOR SELECT a FROM t;
//   DECLARE SQLSTATE CHAR(5) DEFAULT '00000';
//   DECLARE EXIT HANDLER FOR SQLEXCEPTION SET rc = -1;
#pragma once

#include <memory>

#include "dialects/db2/db2stmt.h"

namespace zant {

/// TDb2SqlVariableDeclaration – DECLARE names data-type [DEFAULT value].
class TDb2SqlVariableDeclaration : public TCustomDb2Stmt {
public:
    explicit TDb2SqlVariableDeclaration(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2SqlVariableDeclaration"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The data type takes its own spacing (CLOB(1M), INTEGER[10]).
    void p3_space() override;
};

/// TDb2ConditionDeclaration – DECLARE name CONDITION FOR SQLSTATE [VALUE] 'xxxxx' (or a number).
class TDb2ConditionDeclaration : public TCustomDb2Stmt {
public:
    explicit TDb2ConditionDeclaration(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2ConditionDeclaration"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TDb2StatementDeclaration – DECLARE names STATEMENT.
class TDb2StatementDeclaration : public TCustomDb2Stmt {
public:
    explicit TDb2StatementDeclaration(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2StatementDeclaration"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TDb2DeclareCursorStatement – DECLARE name CURSOR [WITH HOLD] [WITH RETURN [TO CALLER|CLIENT]]
/// FOR query; the query is bound by its own select statement.
class TDb2DeclareCursorStatement : public TCustomDb2Stmt {
public:
    explicit TDb2DeclareCursorStatement(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2DeclareCursorStatement"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    std::unique_ptr<TCustomSqlStatement> SelectStatement;
};

/// TDb2ReturnCodesDeclaration – DECLARE SQLSTATE CHAR[ACTER](n) or DECLARE SQLCODE INT[EGER],
/// [DEFAULT value]; the default value's later lines stand under its first word.
class TDb2ReturnCodesDeclaration : public TCustomDb2Stmt {
public:
    explicit TDb2ReturnCodesDeclaration(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2ReturnCodesDeclaration"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
};

/// TDb2HandlerDeclaration – DECLARE CONTINUE|EXIT|UNDO HANDLER FOR conditions statement; the
/// conditions start a line of their own, the statement the next one, indented.
class TDb2HandlerDeclaration : public TCustomDb2Stmt {
public:
    explicit TDb2HandlerDeclaration(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2HandlerDeclaration"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    /// The handler's statement in its wrapper (which carries its label); nullptr until
    /// DoParseStatement binds it or when binding it failed. It has no ';' of its own: the one
    /// after the handler is the declaration's.
    std::unique_ptr<TCustomSqlStatement> HandlerStatement;
};

}  // namespace zant
