// TDeleteSqlStatement, the statement object of DELETE: the grammar's raw DELETE node bound into
// the deleted table (MySQL: the deleted tables), the tables of the second FROM or of USING,
// WHERE (also WHERE CURRENT OF), ORDER BY and LIMIT, the Access target list, the DB2 INCLUDE
// columns, assignments and isolation clause, and the SQL Server TOP, OUTPUT and OPTION clauses;
// table tokens that name aliases are repaired. Model, texts and walk in deletestatement.cpp,
// layout in deletestatement_layout.cpp.
#pragma once

#include <memory>

#include "statements/sqlstatement.h"

namespace zant {

class TKx_DeleteStmt;
class TKx_DummyNode;
class TKxReturningClause;

/// TDeleteSqlStatement – DELETE; statement type sstDelete. Binds the raw TKx_DeleteStmt root.
class TDeleteSqlStatement : public TCustomSqlStatement {
public:
    explicit TDeleteSqlStatement(TDbVendor vendor = DbVMssql);
    ~TDeleteSqlStatement() override;
    const char* ClassName() const override { return "TDeleteSqlStatement"; }
    /// Makes the printer TDeleteSqlStatementPP (engine/printers) once.
    void CreatePP() override;

    /// FROM is written before the table; true at creation.
    bool IsHasFrom = true;
    TKxReturningClause* ReturningClause = nullptr;
    /// The tables of the second FROM (MySQL: of the FROM or USING after the deleted tables); the
    /// joins belong to the statement.
    std::unique_ptr<TKxJoinList> JoinTables;
    /// MySQL: the tables deleted from, one join each (the first is also TargetTable); the joins
    /// belong to the statement. Empty for the other dialects.
    std::unique_ptr<TKxJoinList> DeletedTables;
    /// Override texts of GetDeletedTableText and GetRefTableText; empty: built from the model.
    WideString DeletedTableText;
    WideString RefTableText;
    /// ORDER BY items (kept in yaccobj) and the raw LIMIT node (MySQL); nullptr when absent.
    TKxOrderByList* SortClause = nullptr;
    TKx_Node* LimitClause = nullptr;
    /// DB2: WITH RR|RS|CS|UR [USE AND KEEP … LOCKS], its words as raw tokens; and the INCLUDE
    /// columns. Not owned; nullptr when absent.
    TKx_DummyNode* IsolationClause = nullptr;
    TKx_Node* IncludeColumns = nullptr;
    /// OUTPUT (a dialect node binding itself), TOP and OPTION; not owned; nullptr when none.
    TKx_Node* OutputClause = nullptr;
    TKxTopClause* TopClause = nullptr;
    TKx_Node* MssqlOptionClause = nullptr;
    /// MySQL DELETE FROM tables USING tables: the raw node has a USING token.
    bool HasUsing = false;

    void SetIsHasFrom(bool value) { IsHasFrom = value; }
    void SetReturningClause(TKxReturningClause* node) { ReturningClause = node; }
    void SetDeletedTableText(const WideString& text) { DeletedTableText = text; }
    void SetRefTableText(const WideString& text) { RefTableText = text; }
    void SetSortClause(TKxOrderByList* list) { SortClause = list; }
    void SetIsolationClause(TKx_DummyNode* node) { IsolationClause = node; }
    void SetIncludeColumns(TKx_Node* node) { IncludeColumns = node; }
    void SetOutputClause(TKx_Node* node) { OutputClause = node; }
    void SetTopClause(TKxTopClause* node) { TopClause = node; }
    void SetMssqlOptionClause(TKx_Node* node) { MssqlOptionClause = node; }

    /// The raw DELETE node; nullptr when the root is missing or of another kind.
    TKx_DeleteStmt* rawDelete() const;
    /// Binds the root: 0, or -1 without a DELETE root or when binding raised.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void Iterate(TKxVisitorAbs* visitor) override;

    void BuildSql() override;
    WideString GetAsXmlText() override;
    WideString GetTableText();
    /// A join list's texts (plain or pretty), each re-indented to the end of the text so far,
    /// separators placed by Select_fromclause_Style.
    WideString GetAsTextFromJoinList(TKxJoinList* list);
    WideString GetAsPrettyTextFromJoinList(TKxJoinList* list);
    /// MySQL: the deleted tables (DeletedTableText when set).
    WideString GetDeletedTableText();
    /// The second FROM's tables, separators placed by Select_fromclause_Style.
    WideString GetFromClauseAsText();
    WideString GetFromClauseAsPrettyText();
    /// MySQL: the tables after FROM or USING (RefTableText when set).
    WideString GetRefTableText();
    WideString GetReturningClauseText();
    WideString GetIncludeColumnsText();
    /// The isolation clause's words joined by one blank.
    WideString GetIsolationClauseText();
    WideString Getlimitclausetext();
    /// ORDER BY items, separators placed by Select_Orderby_Style.
    WideString GetSortClauseText();
    WideString GetSortClauseAsPrettyText();
    /// The field list (DB2 assignments, Access target list), separators placed by
    /// Update_Columnlist_Style.
    WideString GetAssignmentClauseText();
    WideString GetAssignmentClauseAsPrettyText();
    /// Access: the target list (DELETE t.* FROM t); empty for the other dialects.
    WideString getTargetListText();
    WideString GetMssqlOptionClauseText();

    void p3_linebreak() override;
    void p3_align() override;
    void p3_subnode() override;

    /// The second FROM (MySQL: the FROM or USING before the reference tables) and the WHERE
    /// keyword; nullptr when absent.
    TSourceToken* secondFromKeyword() const;
    TSourceToken* whereKeyword() const;

private:
    /// Access target list and DB2 assignments: one field per item.
    void bindFieldItems(TKx_List* items, bool accessTargets);
};

}  // namespace zant
