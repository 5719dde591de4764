// TUpdateSqlStatement, the statement object of UPDATE: the grammar's raw UPDATE node bound into
// the updated tables, the SET assignments, the FROM tables, WHERE (also WHERE CURRENT OF),
// ORDER BY and LIMIT, the DB2 INCLUDE columns and isolation clause, and the SQL Server TOP,
// OUTPUT and OPTION clauses; table tokens that name aliases are repaired and a
// table named by another's alias becomes its link table. Model, texts and walk in
// updatestatement.cpp, layout in updatestatement_layout.cpp.
#pragma once

#include <memory>

#include "statements/sqlstatement.h"

namespace zant {

class TKx_DummyNode;
class TKx_UpdateStmt;
class TKxReturningClause;

/// TUpdateSqlStatement – UPDATE; statement type sstUpdate. Binds the raw TKx_UpdateStmt root.
class TUpdateSqlStatement : public TCustomSqlStatement {
public:
    explicit TUpdateSqlStatement(TDbVendor vendor = DbVMssql);
    ~TUpdateSqlStatement() override;
    const char* ClassName() const override { return "TUpdateSqlStatement"; }
    /// Makes the printer TUpdateSqlStatementPP (engine/printers) once.
    void CreatePP() override;

    TKxReturningClause* ReturningClause = nullptr;
    /// The FROM clause of UPDATE … FROM; the joins belong to the statement.
    std::unique_ptr<TKxJoinList> JoinTables;
    /// The updated tables as written after UPDATE (a table, or joins); the first table is the
    /// target table.
    std::unique_ptr<TKxJoinList> UpdateTables;
    /// ORDER BY items (kept in yaccobj) and the raw LIMIT node (MySQL); nullptr when absent.
    TKxOrderByList* SortClause = nullptr;
    TKx_Node* LimitClause = nullptr;
    /// DB2: the INCLUDE columns, and WITH RR|RS|CS|UR [USE AND KEEP … LOCKS] with its words in
    /// its token slots. Not owned; nullptr when absent.
    TKx_Node* IncludeColumns = nullptr;
    TKx_DummyNode* IsolationClause = nullptr;
    /// OUTPUT (a dialect node binding itself), TOP and OPTION; not owned; nullptr when none.
    TKx_Node* OutputClause = nullptr;
    TKxTopClause* TopClause = nullptr;
    TKx_Node* MssqlOptionClause = nullptr;

    void SetReturningClause(TKxReturningClause* node) { ReturningClause = node; }
    void SetSortClause(TKxOrderByList* list) { SortClause = list; }
    void SetIncludeColumns(TKx_Node* node) { IncludeColumns = node; }
    void SetIsolationClause(TKx_DummyNode* node) { IsolationClause = node; }
    void SetOutputClause(TKx_Node* node) { OutputClause = node; }
    void SetTopClause(TKxTopClause* node) { TopClause = node; }
    void SetMssqlOptionClause(TKx_Node* node) { MssqlOptionClause = node; }

    /// The raw UPDATE node; nullptr when the root is missing or of another kind.
    TKx_UpdateStmt* rawUpdate() const;
    /// Binds the root: 0, or -1 without an UPDATE root or when binding raised.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void Iterate(TKxVisitorAbs* visitor) override;

    void BuildSql() override;
    WideString GetAsXmlText() override;
    /// UpdateTables' text when there are any, else the target table's text.
    WideString GetTableText();
    /// The updated tables joined by their separators.
    WideString GetUpdateClauseText();
    /// The assignments, separators placed by Update_Columnlist_Style.
    WideString GetSetClauseText();
    /// The FROM tables, separators placed by Select_fromclause_Style.
    WideString GetFromClausetext();
    WideString GetMssqlOptionClauseText();
    /// ORDER BY items, separators placed by Select_Orderby_Style.
    WideString GetSortClauseText();
    WideString Getlimitclausetext();
    WideString GetReturningClauseText();
    WideString GetIncludeColumnsText();
    /// The isolation clause's words joined by one blank.
    WideString GetIsolationClauseText();
    /// Pretty texts for the printer: the same lists from their items' pretty texts, separators
    /// from their tokens' pretty texts.
    WideString GetSetClauseAsPrettyText();
    WideString GetUpdateClauseAsPrettyText();
    WideString GetFromClausetextAsPrettyText();
    WideString GetSortClauseAsPrettyText();

    void p3_linebreak() override;
    void p3_align() override;
    void p3_subnode() override;

    /// UPDATE, SET, FROM and WHERE keywords; nullptr when absent.
    TSourceToken* updateKeyword() const;
    TSourceToken* setKeyword() const;
    TSourceToken* fromKeyword() const;
    TSourceToken* whereKeyword() const;

private:
    /// One SET item bound into a field.
    void bindAssignment(TKx_Node* item);
    /// Tables named by the alias of another table become its link tables.
    void linkTables();
};

}  // namespace zant
