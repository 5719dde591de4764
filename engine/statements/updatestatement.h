// TUpdateSqlStatement, the statement object of UPDATE: the grammar's raw UPDATE node bound into
// the updated tables, the SET assignments, the FROM tables, WHERE (also WHERE CURRENT OF) and the
// SQL Server TOP, OUTPUT and OPTION clauses; table tokens that name aliases are repaired and a
// table named by another's alias becomes its link table. Model, texts and walk in
// updatestatement.cpp, layout in updatestatement_layout.cpp.
#pragma once

#include <memory>

#include "statements/sqlstatement.h"

namespace zant {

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
    /// OUTPUT (a dialect node binding itself), TOP and OPTION; not owned; nullptr when none.
    TKx_Node* OutputClause = nullptr;
    TKxTopClause* TopClause = nullptr;
    TKx_Node* MssqlOptionClause = nullptr;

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
