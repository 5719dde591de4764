// TMergeSqlStatement, the statement object of MERGE: the grammar's raw MERGE node bound into the
// target and source tables, the ON condition, the WHEN arms (which bind themselves) and the SQL
// Server TOP and OUTPUT clauses; its rebuilt text, walk and layout (mergestatement.cpp). Its XML
// is the generic tree XML.
#pragma once

#include <memory>

#include "statements/sqlstatement.h"

namespace zant {

class TKx_MergeStmt;

/// TMergeSqlStatement – MERGE; statement type sstMerge. Binds the raw TKx_MergeStmt root.
class TMergeSqlStatement : public TCustomSqlStatement {
public:
    explicit TMergeSqlStatement(TDbVendor vendor = DbVMssql);
    ~TMergeSqlStatement() override;
    const char* ClassName() const override { return "TMergeSqlStatement"; }
    /// Makes the printer TMergeSqlStatementPP (engine/printers) once.
    void CreatePP() override;

    /// The ON condition; not owned.
    TKxCustomExpression* SearchCondition = nullptr;
    /// Taken from the raw node.
    bool IsMatchedFirst = true;
    /// The merged table (tetMerge; also the base's TargetTable) and the source (tetSelect).
    TKxTable* MergeTargetTable = nullptr;
    TKxTable* MergeSourceTable = nullptr;
    /// A source written as joined tables (USING s JOIN u ON …): the join, owned by the statement;
    /// MergeSourceTable is then its left-most table. nullptr otherwise.
    TKxJoin* MergeSourceJoin = nullptr;

    /// The raw MERGE node; nullptr when the root is missing or of another kind.
    TKx_MergeStmt* rawMerge() const;
    /// The WHEN arms, the ON condition and the OUTPUT node of the raw node.
    TKx_List* getMerge_clause_list() const;
    TKxCustomExpression* getMerge_search_condition() const;
    TKx_Node* getOutput_clause() const;

    /// Binds the root: 0, or -1 without a MERGE root or when binding raised.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void BuildSql() override;

    void p3_linebreak() override;
    void p3_subnode() override;
};

}  // namespace zant
