// TMergeSqlStatement, the statement object of MERGE: the grammar's raw MERGE node bound into the
// target and source tables, the ON condition, the WHEN arms (which bind themselves) and the SQL
// Server TOP and OUTPUT clauses; its rebuilt text, walk and layout (mergestatement.cpp). Its XML
// is the generic tree XML.
#pragma once

#include <memory>

#include "statements/sqlstatement.h"

namespace zant {

class TKx_DummyNode;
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

    // The Oracle form (every vendor but SQL Server and DB2):
    /// The USING query; owned through yaccobj; nullptr for a named source.
    TSelectSqlStatement* SourceQuery = nullptr;
    /// The grammar's holders of WHEN MATCHED (Token1 WHEN, Token3 MATCHED, Token4 THEN, Node1 the
    /// update action) and WHEN NOT MATCHED (Token2 NOT, Node1 the insert action); nullptr when
    /// the clause is not written. The update action holds UPDATE, SET, DELETE, WHERE, WHERE of
    /// DELETE in Token1, Token2, Token3, Token4, Token5, the SET items in Node5 and the two
    /// conditions in Node1 and Node2; the insert action INSERT ( ) VALUES ( ) and WHERE in
    /// Token1 to Token7, the columns, values and condition in Node1, Node2 and Node3.
    TKx_DummyNode* MatchedClause = nullptr;
    TKx_DummyNode* NotMatchedClause = nullptr;
    /// The update action's SET items, the insert action's columns and values; the fields are
    /// owned by the statement.
    std::unique_ptr<TKxFieldList> UpdateSetItems;
    std::unique_ptr<TKxFieldList> InsertColumns;
    std::unique_ptr<TKxFieldList> InsertValues;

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

private:
    /// Whether the statement has the Oracle form (WHEN clauses held by MatchedClause and
    /// NotMatchedClause).
    bool isOracleForm() const;
    void bindOracleForm(TKx_MergeStmt* r);
    void iterateOracleForm(TKx_MergeStmt* r, TKxVisitorAbs* visitor);
    WideString oracleClauseText(TKx_DummyNode* clause);
    void buildOracleSql(TKx_MergeStmt* r);
    void linebreakOracleForm(TKx_MergeStmt* r);
    void subnodeOracleForm(TKx_MergeStmt* r);
};

}  // namespace zant
