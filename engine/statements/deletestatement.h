// TDeleteSqlStatement, the statement object of DELETE: the grammar's raw DELETE node bound into
// the deleted table, the tables of the second FROM, WHERE (also WHERE CURRENT OF) and the SQL
// Server TOP, OUTPUT and OPTION clauses; table tokens that name aliases are repaired. Model, texts
// and walk in deletestatement.cpp, layout in deletestatement_layout.cpp.
#pragma once

#include <memory>

#include "statements/sqlstatement.h"

namespace zant {

class TKx_DeleteStmt;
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
    /// The tables of the second FROM; the joins belong to the statement.
    std::unique_ptr<TKxJoinList> JoinTables;
    /// OUTPUT (a dialect node binding itself), TOP and OPTION; not owned; nullptr when none.
    TKx_Node* OutputClause = nullptr;
    TKxTopClause* TopClause = nullptr;
    TKx_Node* MssqlOptionClause = nullptr;

    void SetIsHasFrom(bool value) { IsHasFrom = value; }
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
    /// The second FROM's tables, separators placed by Select_fromclause_Style.
    WideString GetFromClauseAsText();
    WideString GetMssqlOptionClauseText();

    void p3_linebreak() override;
    void p3_align() override;
    void p3_subnode() override;

    /// The second FROM and the WHERE keyword; nullptr when absent.
    TSourceToken* secondFromKeyword() const;
    TSourceToken* whereKeyword() const;
};

}  // namespace zant
