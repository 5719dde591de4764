// PL/SQL statement classes in the least form that name resolution reads: the statement base
// TKxPlsql_Stmt with its label, the subprogram TKxPlsql_SubProgram with its name, the block
// TKxPlsql_Block and the trigger TKxPlsql_Trigger with its triggered table. They bind, print and
// lay out nothing yet.
#pragma once

#include "statements/sqlstatement.h"

namespace zant {

class TKx_Attr;

/// TKxPlsql_Stmt – base of the PL/SQL statement classes (Oracle dialect).
class TKxPlsql_Stmt : public TCustomSqlStatement {
public:
    explicit TKxPlsql_Stmt(TKxComponent* AOwner = nullptr)
        : TCustomSqlStatement(DbVOracle, AOwner) {}
    const char* ClassName() const override { return "TKxPlsql_Stmt"; }

    /// The name of a label written before the statement (<<name>>); nullptr when none.
    TSourceToken* LabelToken = nullptr;
};

/// TKxPlsql_SubProgram – a procedure or function with a body; tag T_Plsql_ProcedureDecl.
class TKxPlsql_SubProgram : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_SubProgram(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxPlsql_SubProgram"; }

    /// The subprogram's name; not owned; nullptr until set.
    TKx_Attr* ProcedureName = nullptr;
    /// A function rather than a procedure; false at creation.
    bool IsFunction = false;

    /// Stores the name and marks its last token ttObjFunction or ttObjProcedure.
    void setProcedureName(TKx_Attr* name);

    TSourceToken* GetUnitQualifierToken() const override;
};

/// TKxPlsql_Block – an anonymous or labelled block; tag T_Plsql_Block.
class TKxPlsql_Block : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_Block(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxPlsql_Block"; }

    TSourceToken* GetUnitQualifierToken() const override { return LabelToken; }
};

/// TKxPlsql_Trigger – CREATE TRIGGER; tag T_Plsql_Trigger. Its first table is the triggered one.
class TKxPlsql_Trigger : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_Trigger(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxPlsql_Trigger"; }

    /// The triggered table's name token; nullptr until set.
    TSourceToken* TableToken = nullptr;
    void SetTableToken(TSourceToken* token) { TableToken = token; }

    bool GetTriggeredTableToken(TSourceToken*& token) const override {
        token = TableToken;
        return true;
    }
};

}  // namespace zant
