// SQL Server table sources with nodes of their own: the full-text tables CONTAINSTABLE and
// FREETEXTTABLE, and PIVOT or UNPIVOT applied to a table source.
#pragma once

#include "core/kxnode.h"

namespace zant {

class TKx_Attr;
class TKx_AliasClause;
class TKx_DummyNode;
class TKx_FuncCall;
class TKxCustomExpression;
class TCustomSqlStatement;
class TKxTable;

/// TKx_MsSQLContainFreeTableRef – CONTAINSTABLE or FREETEXTTABLE used as a table; tag
/// T_MsSQLContainFreeTableRef.
class TKx_MsSQLContainFreeTableRef : public TKx_Node {
public:
    explicit TKx_MsSQLContainFreeTableRef(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_MsSQLContainFreeTableRef"; }

    TSourceToken* FunctionKeyword = nullptr;
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    /// The searched table.
    TKx_Attr* TableName = nullptr;
    /// One column, a parenthesised column list, or "*".
    TKxCustomExpression* ColumnArg = nullptr;
    TKx_Node* SearchCondition = nullptr;
    /// Token1 LANGUAGE, Token2 the language term; nullptr when not written.
    TKx_DummyNode* LanguagePart = nullptr;
    /// The top-n-by-rank number; nullptr when not written.
    TSourceToken* TopN = nullptr;
    TSourceToken* TableComma = nullptr;
    TSourceToken* ColumnComma = nullptr;
    TSourceToken* LanguageComma = nullptr;
    TSourceToken* TopNComma = nullptr;

    /// Resolves the table name in `statement` (a TCustomSqlStatement) with `table` (the TKxTable
    /// being built) as parent, then reports every column named in the column argument to the
    /// statement: marked as a column, linked to the table's name token and to `table`.
    void DoParse(TKxComponent* statement, TKxComponent* table);
    /// Every piece joined by one blank.
    WideString GetAsText() override { return text(false); }
    WideString GetAsPrettyText() override { return text(true); }
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    WideString text(bool pretty);
    void reportColumn(TCustomSqlStatement* stmt, TKx_Attr* column);
};

/// TKx_MssqlPivotClause – the parenthesised part after PIVOT or UNPIVOT; tag
/// T_MssqlPivotClause.
class TKx_MssqlPivotClause : public TKx_Node {
public:
    explicit TKx_MssqlPivotClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_MssqlPivotClause"; }

    /// PIVOT: the aggregate call; nullptr for UNPIVOT.
    TKx_FuncCall* AggregateCall = nullptr;
    TSourceToken* ForKeyword = nullptr;
    TSourceToken* InKeyword = nullptr;
    TSourceToken* LeftParen = nullptr;
    TSourceToken* ValuesLeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    TSourceToken* ValuesRightParen = nullptr;
    /// The values after IN: name tokens (PIVOT) or name nodes (UNPIVOT).
    TKx_List* PivotValues = nullptr;
    /// The column after FOR.
    TKx_Attr* PivotColumn = nullptr;
    /// UNPIVOT: the value column before FOR; nullptr for PIVOT.
    TKx_Node* ValueColumn = nullptr;

    /// The head on one line, FOR ... on the next.
    WideString GetAsText() override { return text(false); }
    WideString GetAsPrettyText() override { return text(true); }
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    WideString text(bool pretty);
};

/// TKx_MssqlPivotTable – PIVOT or UNPIVOT with its clause and the alias after it; tag
/// T_MssqlPivotTable. The table reference of the source keeps it.
class TKx_MssqlPivotTable : public TKx_Node {
public:
    explicit TKx_MssqlPivotTable(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_MssqlPivotTable"; }

    TKx_AliasClause* Alias = nullptr;
    TSourceToken* PivotKeyword = nullptr;
    TKx_MssqlPivotClause* Clause = nullptr;

    /// PIVOT only: binds the aggregate call in `statement`, then reports its column argument
    /// (when it is a column name) and the pivot column against `table` (the TKxTable of the
    /// source); nothing for UNPIVOT.
    void DoParse(TKxComponent* statement, TKxComponent* table);
    WideString GetAsText() override { return text(false); }
    WideString GetAsPrettyText() override { return text(true); }
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// PIVOT on a line of its own; FOR under the clause's opening parenthesis.
    void p3_linebreak() override;
    /// The pivot values laid out after their opening parenthesis.
    void p3_subnode() override;

private:
    WideString text(bool pretty);
    void reportColumn(TCustomSqlStatement* stmt, TKxTable* table, TKx_Attr* column);
};

/// TKx_PivotClause – the parenthesised part of an Oracle PIVOT or UNPIVOT; tag T_PivotClause.
/// The grammar keeps none of its parts: its words, from after the keyword to the closing ")",
/// are its raw tokens, laid out as they stand.
class TKx_PivotClause : public TKx_Node {
public:
    explicit TKx_PivotClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_PivotClause"; }

    /// Its words as written.
    WideString GetAsText() override;
    /// Offers its words in order, so that the statement holding it knows every token is kept.
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKx_PivotTable – Oracle PIVOT or UNPIVOT after a table reference: the keyword, its clause and
/// the alias after it; tag T_PivotTable. The table reference of the source keeps it.
class TKx_PivotTable : public TKx_Node {
public:
    explicit TKx_PivotTable(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_PivotTable"; }

    /// The alias after the clause; nullptr when none.
    TKx_AliasClause* Alias = nullptr;
    /// PIVOT or UNPIVOT.
    TSourceToken* PivotKeyword = nullptr;
    TKx_PivotClause* Clause = nullptr;

    /// The keyword, the clause and the alias, blank-separated.
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

}  // namespace zant
