// TAlterTableStatement, the statement object of ALTER TABLE: the grammar's raw node bound into
// the altered table and its actions (TKxAlterTableOption, whose binding, text, walk and layout
// are in altertablestatement.cpp too); the action list TKxAlterTableOptionList. Its XML is the
// tree XML of its walk.
#pragma once

#include <vector>

#include "statements/sqlstatement.h"

namespace zant {

class TKx_alterTableStmt;
class TKxAlterTableOption;

/// TKxAlterTableOptionList – the actions of one ALTER TABLE in source order; does not own them
/// (the parser's object tree does).
class TKxAlterTableOptionList {
public:
    int Add(TKxAlterTableOption* option);
    int Count() const { return static_cast<int>(Items_.size()); }
    /// The action at a zero-based index; nullptr for a bad index.
    TKxAlterTableOption* GetItem(int index) const;
    void Clear() { Items_.clear(); }

private:
    std::vector<TKxAlterTableOption*> Items_;
};

/// TAlterTableStatement – ALTER TABLE; statement type sstAlterTable, node tag T_AlterTableStmt.
/// TargetTable (owned by the statement) is the altered table; it is not among the statement's
/// tables.
class TAlterTableStatement : public TCustomSqlStatement {
public:
    explicit TAlterTableStatement(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TAlterTableStatement"; }
    /// Makes the printer TAlterTableStatementPP (engine/printers) once.
    void CreatePP() override;

    /// The actions in source order.
    TKxAlterTableOptionList AlterTableOptionList;

    /// The text of the altered table's name.
    WideString GetTablename() { return TargetTable->GetAsText(); }
    TKx_alterTableStmt* rawAlterTable() const;

    /// Binds the root: 0, or -1 without an ALTER TABLE root or when binding raised.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void BuildSql() override;
    /// Every action starts a line, indented by IdentLen.
    void p3_subnode() override;

private:
    /// The tokens of SET ( ... ) from "(" to ")", blanks and line breaks included.
    std::vector<TSourceToken*> setClauseTokens() const;
};

}  // namespace zant
