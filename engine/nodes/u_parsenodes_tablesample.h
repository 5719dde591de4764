// Table-source nodes of a FROM item: the sampling clause of a table reference (three dialect
// forms), and the parenthesised VALUES list used as a table with its row node; the VALUES clause
// that stands in place of a query block.
#pragma once

#include <memory>

#include "core/kxnode.h"

namespace zant {

/// TKx_TableSample – TABLESAMPLE of a table reference; tag T_TableSample. DBVendor chooses the
/// form the text and the walk follow (SQL Server, Oracle or DB2); any other vendor gives an
/// empty text and offers no child.
class TKx_TableSample : public TKx_Node {
public:
    explicit TKx_TableSample(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_TableSample"; }

    TSourceToken* SampleKeyword = nullptr;
    TSourceToken* BernoulliKeyword = nullptr;
    TSourceToken* SystemKeyword = nullptr;
    TSourceToken* RepeatableKeyword = nullptr;
    /// SQL Server: the sample size, PERCENT or ROWS, and the seed after REPEATABLE.
    TSourceToken* SampleNumber = nullptr;
    TSourceToken* SampleUnit = nullptr;
    TSourceToken* RepeatSeed = nullptr;
    /// "(" and ")" of the sample (Oracle: of the lead group) and after REPEATABLE (Oracle: of
    /// the sample group).
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RepeatLeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    TSourceToken* RepeatRightParen = nullptr;
    /// DB2: the sample and REPEATABLE expressions; Oracle: the lead and sample group expressions.
    TKx_Node* SampleExpr = nullptr;
    TKx_Node* RepeatExpr = nullptr;
    /// Oracle: the seed expression.
    TKx_Node* SeedExpr = nullptr;
    TSourceToken* OracleSampleKeyword = nullptr;
    TSourceToken* OracleSampleKeyword2 = nullptr;
    TSourceToken* OracleLeadKeyword = nullptr;
    TSourceToken* OracleLeadKeyword2 = nullptr;
    TSourceToken* SeedKeyword = nullptr;
    TSourceToken* SeedLeftParen = nullptr;
    TSourceToken* SeedRightParen = nullptr;

    WideString GetAsText() override { return text(false); }
    WideString GetAsPrettyText() override { return text(true); }
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    WideString text(bool pretty);
};

/// TKx_ValueClause – VALUES row, row ... standing in place of a query block (optionally with INTO
/// and target names), or, without the keyword, a plain expression list; tag T_ValueClause.
class TKx_ValueClause : public TKx_Node {
public:
    explicit TKx_ValueClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_ValueClause"; }

    /// VALUES; nullptr when the node only wraps an expression list.
    TSourceToken* ValuesKeyword = nullptr;
    /// The keyword before the target names; nullptr when there are none.
    TSourceToken* IntoKeyword = nullptr;
    /// The row or value expressions (TKxCustomExpression), each after the first with its comma
    /// as separator.
    TKx_List* Rows = nullptr;
    /// The target names (tokens or nodes); read only when IntoKeyword is set.
    TKx_List* TargetNames = nullptr;

    /// Resolves the names of every row against `statement` (a TCustomSqlStatement).
    void DoParse(TKxComponent* statement);
    /// [VALUES ]row,row[ INTO names].
    WideString GetAsText() override;
    /// VALUES and the rows one per line under the first, then INTO and the names on a line.
    WideString GetAsPrettyText() override;
    /// "<valueclause>" + the text + "</valueclause>".
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    WideString names();
};

/// TKx_RowValueExpressionListNode – one row of a table value constructor; tag
/// T_RowValueExpressionListNode.
class TKx_RowValueExpressionListNode : public TKx_Node {
public:
    explicit TKx_RowValueExpressionListNode(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_RowValueExpressionListNode"; }

    /// "(" and ")" of the row; nullptr for a row written without them.
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    /// The row's values (TKx_ResTarget), each after the first with its comma as separator.
    TKx_List* Items = nullptr;
};

/// TKx_TableValueConstructor – (VALUES (1, 2), (3, 4)) used as a table; tag
/// T_TableValueConstructor. Its text and walk come from FieldLists, which the statement's table
/// analysis fills; before that the text is "(" VALUES ")".
class TKx_TableValueConstructor : public TKx_Node {
public:
    explicit TKx_TableValueConstructor(TKxComponent* AOwner = nullptr);
    ~TKx_TableValueConstructor() override;
    const char* ClassName() const override { return "TKx_TableValueConstructor"; }

    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    TSourceToken* ValuesKeyword = nullptr;
    /// The rows (TKx_RowValueExpressionListNode) as the grammar built them.
    TKx_List* Rows = nullptr;
    /// One TKxFieldList per row; the list and the field lists in it are owned.
    TKx_List* FieldLists = nullptr;

    /// Appends one field list per row to FieldLists: a field per value, owned by this node,
    /// classified against `statement` (a TCustomSqlStatement); `table` is the statement's table
    /// of this constructor.
    void DoParse(TKxComponent* statement, TKxComponent* table);
    WideString GetAsText() override;
    /// Offers LeftParen, VALUES, each field list with its parentheses and separator, RightParen,
    /// without a frame of its own.
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Lays out each row, its later lines under its first value; then the rows after the first
    /// start a line of their own, their "(" under the first row's.
    void p3_subnode() override;

private:
    std::unique_ptr<TKx_List> ownFieldLists_;
};

}  // namespace zant
