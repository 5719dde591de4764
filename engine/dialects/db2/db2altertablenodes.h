// One action of a DB2 ALTER TABLE statement: the generic action node with the DB2 parts (table
// attributes, column alterations, partitioning keys, constraint alterations and the DROP
// forms of keys and constraints). It writes and walks its words in written order.
#pragma once

#include <vector>

#include "nodes/u_parsenodes_dml.h"

namespace zant {

/// TKx_Db2AlterTableOption – one ALTER TABLE action of DB2; tag T_AlterTableOption. The type
/// (AlterTableOptionType) names the action; Pieces holds its tokens and sub-nodes in written
/// order, from which its text and walk come. Built by the alter_table_option rules.
class TKx_Db2AlterTableOption : public TKxAlterTableOption {
public:
    explicit TKx_Db2AlterTableOption(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_Db2AlterTableOption"; }
    /// The pieces joined by single blanks.
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

    /// The action's tokens and nodes in written order; nullptr entries are never stored.
    std::vector<TKxVisitedAbs*> Pieces;
    /// ADD [COLUMN]: the column definition (TKxColumnDef); nullptr otherwise.
    TKx_Node* ColumnDefinition = nullptr;
    /// ADD constraint: the table constraint (TKxConstraint); nullptr otherwise.
    TKx_Node* TableConstraint = nullptr;
    /// ALTER [COLUMN]: the alteration (TKx_Db2ColumnAlteration); nullptr otherwise.
    TKx_Node* ColumnAlteration = nullptr;
    /// ALTER FOREIGN KEY / ALTER CHECK: the attributes (TKx_Db2CheckConstraintAttributes).
    TKx_Node* ConstraintAttributes = nullptr;
    /// The DROP forms of keys and constraints: 1 PRIMARY KEY, 2 FOREIGN KEY, 3 UNIQUE, 4 CHECK,
    /// 5 CONSTRAINT, 6 PARTITIONING KEY, 7 RESTRICT ON DROP; 0 for every other action.
    int32_t DropConstraintKind = 0;
};

}  // namespace zant
