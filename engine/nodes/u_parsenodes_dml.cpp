// Raw DML and DDL statement nodes (see the header).
#include "nodes/u_parsenodes_dml.h"

#include "nodes/u_nodes_small.h"
#include "nodes/u_nodes_constraint.h"
#include "statements/sqlstatement.h"

namespace zant {

// Prepares raw statement nodes for a grammar action to fill. Apart from TKxinsert_rest, the
// constructors store the tag that tells the node kinds apart, and the plain fields start from the
// initialisers in the header. The MERGE node also creates two child nodes, and the ALTER TABLE
// action creates its result lists. The CREATE VIEW node has a setter that files a clause by its
// tag.
TKx_DeleteStmt::TKx_DeleteStmt(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_DeleteStmt; }

TKx_UpdateStmt::TKx_UpdateStmt(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_UpdateStmt; }

TKx_InsertStmt::TKx_InsertStmt(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_InsertStmt; }

// No tag is set, so the node keeps the one TKx_Node starts with.
TKxinsert_rest::TKxinsert_rest(TKxComponent* AOwner) : TKx_Node(AOwner) {}

TKx_MergeStmt::TKx_MergeStmt(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MergeStmt;
    // Passing this as owner ties both children to the MERGE node, and they exist before a grammar
    // action uses their slots.
    DummyNode1 = new TKx_DummyNode(this);
    DummyNode2 = new TKx_DummyNode(this);
}

TKx_CreateTableStmt::TKx_CreateTableStmt(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_CreateTableStmt;
}

TKx_DropTableStmt::TKx_DropTableStmt(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_DropTableStmt;
}

TKx_alterTableStmt::TKx_alterTableStmt(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_AlterTableStmt;
}

// Both lists are made here, so DoParse finds them ready. The false goes with Constraints not
// owning its entries.
TKxAlterTableOption::TKxAlterTableOption(TKxComponent* AOwner)
    : TKx_Node(AOwner),
      ColumnDefs(std::make_unique<TKxFieldList>()),
      Constraints(std::make_unique<TKxConstraintList>(false)) {
    NodeTag = T_AlterTableOption;
}

// Defaulted here because the header only forward-declares TKxFieldList and TKxConstraintList, and
// unique_ptr needs the complete types to delete them.
TKxAlterTableOption::~TKxAlterTableOption() = default;

TKx_CreateViewSqlStatement::TKx_CreateViewSqlStatement(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_CreateViewStmt;
}

void TKx_CreateViewSqlStatement::SetViewClause(TKx_Node* node) {
    // Clearing first keeps at most one clause set: filing an alias clause after an object clause
    // leaves ObjectViewClause empty.
    ViewAliasClause = nullptr;
    ObjectViewClause = nullptr;
    XmlTypeViewClause = nullptr;
    switch (nodeTag(node)) {
        case T_OracleXMLType_view_clause:
            XmlTypeViewClause = node;
            break;
        case T_OracleObject_view_clause:
            ObjectViewClause = node;
            break;
        case T_OracleViewAliasClause:
            ViewAliasClause = node;
            break;
        default:
            break;
    }
}

TKx_DropViewSqlStatement::TKx_DropViewSqlStatement(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_DropViewStmt;
}

TKx_CreateIndexSqlStatement::TKx_CreateIndexSqlStatement(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_CreateIndexStmt;
}

TKx_DropIndexSqlStatement::TKx_DropIndexSqlStatement(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_DropIndexStmt;
}

TKx_CreateDatabaseStmt::TKx_CreateDatabaseStmt(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_CreateDatabaseStmt;
}

}  // namespace zant
