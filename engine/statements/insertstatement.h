// TInsertSqlStatement, the statement object of INSERT: the grammar's raw INSERT node bound into
// the target table, its column list, the kind of the inserted data (VALUES rows, a query, an
// EXECUTE, DEFAULT VALUES) and the SQL Server TOP and OUTPUT clauses; its rebuilt text, XML,
// walk and layout. The model and walk live in insertstatement.cpp, texts in
// insertstatement_text.cpp, layout in insertstatement_layout.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "statements/sqlstatement.h"

namespace zant {

class TKx_DummyNode;
class TKx_InsertStmt;
class TKx_TableRef;
class TKxReturningClause;

/// The kind of the inserted values, in this order.
enum TInsertValueType : uint8_t {
    ivtNone,                ///< not analysed yet
    ivtValue,               ///< VALUES rows
    ivtSubquery,            ///< INSERT … query
    ivtMssqlDefaultValues,  ///< DEFAULT VALUES
    ivtMssqlExec,           ///< INSERT … EXECUTE
    ivtMySQLSetColumns,     ///< INSERT … SET column = value, …
    ivtOracleFuncTable,     ///< VALUES followed by a function or table expression
    ivtOracleRecord,        ///< VALUES followed by a record
    ivtMultiTable           ///< multi-table INSERT
};

/// Declared with the kinds of values; no operation uses it.
enum TInsertColumnType : int { ictNone, ictValue };

/// One parenthesised VALUES row of an INSERT.
struct TInsertValueRow {
    /// The row's values; not owning them (the statement does).
    std::unique_ptr<TKxFieldList> Values;
    /// "(" and ")" of the row; nullptr when not written.
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    /// The comma before the row; nullptr for the first.
    TSourceToken* SeparatorToken = nullptr;
};

/// One INTO target of a multi-table INSERT, bound from the grammar's holder (Token1 INTO, Node1
/// the target reference, Node2 the VALUES part or nullptr).
struct TInsertIntoTarget {
    TKx_DummyNode* Holder = nullptr;
    /// The analysed target (tetInsert); its raw tokens hold "(" and ")" of the column list.
    TKxTable* Table = nullptr;
    /// The column names and the values; not owning their fields (the statement does).
    std::unique_ptr<TKxFieldList> Columns;
    std::unique_ptr<TKxFieldList> Values;

    /// VALUES, "(" and ")" of the VALUES part; nullptr without one.
    TSourceToken* valuesToken(int i) const;
};

/// One WHEN … THEN part of a conditional multi-table INSERT (holder: Token1 WHEN, Token2 THEN,
/// Node1 the condition, Node5 the INTO targets).
struct TInsertCondition {
    TKx_DummyNode* Holder = nullptr;
    TKxCustomExpression* Condition = nullptr;
    std::vector<TInsertIntoTarget> Targets;
};

/// TInsertSqlStatement – INSERT; statement type sstInsert. Binds the raw TKx_InsertStmt root.
class TInsertSqlStatement : public TCustomSqlStatement {
public:
    explicit TInsertSqlStatement(TDbVendor vendor = DbVMssql);
    ~TInsertSqlStatement() override;
    const char* ClassName() const override { return "TInsertSqlStatement"; }
    /// Makes the printer TInsertSqlStatementPP (engine/printers) once.
    void CreatePP() override;

    /// RETURNING clause of the raw node; not owned; nullptr when none.
    TKxReturningClause* ReturningClause = nullptr;
    /// The SQL Server OUTPUT clause (a dialect node binding itself); not owned.
    TKx_Node* OutputClause = nullptr;
    /// TOP (n) [PERCENT]; not owned; nullptr when none.
    TKxTopClause* TopClause = nullptr;
    /// The values of a single VALUES row (dialects without row lists); not owning its fields.
    std::unique_ptr<TKxFieldList> ValueList;
    /// The query of INSERT … query; owned by the statement's yaccobj list.
    TSelectSqlStatement* SubQuery = nullptr;
    /// The kind of the inserted values; ivtNone until bound.
    TInsertValueType ValueType = ivtNone;
    /// INTO follows INSERT; true at creation.
    bool IsWithInto = true;
    /// One entry per parenthesised VALUES row, with its parentheses and the comma before it.
    std::vector<TInsertValueRow> MultiValueList;
    /// INSERT … EXECUTE: the EXECUTE part as a token stretch that the walk and the layout treat as
    /// one sub-node; owned by the statement; nullptr otherwise.
    TKx_Node* ExecPart = nullptr;
    /// Oracle multi-table INSERT: the unconditional INTO targets (also those after ELSE) and the
    /// WHEN parts, in written order.
    std::vector<TInsertIntoTarget> InsertIntoValues;
    std::vector<TInsertCondition> InsertConditions;

    void SetOutputClause(TKx_Node* node) { OutputClause = node; }
    void SetTopClause(TKxTopClause* node) { TopClause = node; }
    void SetReturningClause(TKxReturningClause* node) { ReturningClause = node; }

    /// The raw INSERT node; nullptr when the root is missing or of another kind.
    TKx_InsertStmt* rawInsert() const;
    /// Binds the root: 0, or -1 without an INSERT root or when binding raised (what was bound
    /// stays; the statement is not parsed).
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void Iterate(TKxVisitorAbs* visitor) override;

    // Texts (insertstatement_text.cpp).
    void BuildSql() override;
    WideString GetAsXmlText() override;
    /// GetAsXmlText's text, handed on a few rows at a time.
    void WriteXmlText(const std::function<void(std::u16string_view)>& sink) override;
    /// The target table's text; empty without a table.
    WideString GetTableText();
    /// The column names joined by their separators (each re-indented by the length so far).
    WideString GetColumnListText();
    /// The single-row values joined by their separators; the query's text for INSERT … query.
    WideString GetValueListText();
    /// Each row in its parentheses, the values joined by ","; rows joined by ",".
    WideString GetMultiValuelistText();
    WideString GetReturningClauseText();

    // Layout (insertstatement_layout.cpp).
    void p3_linebreak() override;
    void p3_align() override;
    void p3_subnode() override;

    /// Whether the dialect writes one VALUES row, held by ValueList (every dialect but SQL
    /// Server, MySQL and DB2, whose rows are MultiValueList).
    bool holdsSingleRow() const;

    /// The VALUES keyword (or DEFAULT of DEFAULT VALUES), the first raw token of the raw node's
    /// VALUES part; nullptr when none.
    TSourceToken* valuesToken(int i = 0) const;

private:
    /// The XML text into `text`; with `out`, what is made so far is handed to it now and
    /// then, and `text` keeps the rest.
    void xmlText(WideString& text, const std::function<void(std::u16string_view)>* out);
    /// One field per column name of the target, at elinsertcolumns, in `into` (the statement's
    /// field list when nullptr).
    void AnalyzeColumns(TKx_List* list, TKxFieldList* into = nullptr);
    /// One field per value (result target) of `list`, appended to `into`.
    void AnalyzeValues(TKx_List* list, TKxFieldList* into);
    /// The target reference analysed as the inserted table, its column list into `columns`.
    TKxTable* AnalyzeTarget(TKx_TableRef* ref, TKxFieldList* columns);
    /// Binds one INTO target of a multi-table INSERT.
    TInsertIntoTarget BindIntoTarget(TKx_DummyNode* holder);
    /// Walks one INTO target: INTO, the table, its column list, VALUES ( values ).
    void IterateIntoTarget(const TInsertIntoTarget& target, TKxVisitorAbs* visitor);
    /// The text of one INTO target (and of one WHEN part).
    WideString IntoTargetText(const TInsertIntoTarget& target);
    WideString ConditionText(const TInsertCondition& part);
    /// Lays out one INTO target on a line of its own, its VALUES on the next.
    void LayoutIntoTarget(const TInsertIntoTarget& target);
    /// The width VALUES and OUTPUT are padded to: 11 after INSERT INTO, else 6.
    int keywordWidth() const;
};

}  // namespace zant
