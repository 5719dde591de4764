// The statements only the Access dialect has: the crosstab query TRANSFORM ... PIVOT and the
// parameter declaration PARAMETERS, with the raw nodes the Access grammar builds for them. Every
// other Access statement uses the generic and SQL Server statement classes.
#pragma once

#include <memory>

#include "statements/sqlstatement.h"

namespace zant {

class TKx_ResTarget;
class TKx_SelectStmt;
class TKxCustomExpression;

/// _TAccessTransform – raw TRANSFORM aggregate query PIVOT expression; tag T_AccessTransform.
/// Built by the Access grammar; every field is set by the rule.
class _TAccessTransform : public TKx_Node {
public:
    explicit _TAccessTransform(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TAccessTransform"; }
    TSourceToken* TransformToken = nullptr;
    TSourceToken* PivotToken = nullptr;
    /// The aggregate with its optional alias clause.
    TKx_ResTarget* AggregateItem = nullptr;
    /// The query (a block, a UNION, with or without ORDER BY or parentheses).
    TKx_SelectStmt* Query = nullptr;
    /// The expression after PIVOT (PIVOT f IN (...) is an Expr_In).
    TKxCustomExpression* PivotExpression = nullptr;
};

/// _TAccessParameters – raw PARAMETERS name type, ...; tag T_AccessParameters.
class _TAccessParameters : public TKx_Node {
public:
    explicit _TAccessParameters(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TAccessParameters"; }
    TSourceToken* ParametersToken = nullptr;
    /// The declarations (_TMssql_declare_var), each after the first with its comma as separator.
    TKx_List* Declarations = nullptr;
};

/// TAccessTransform – the crosstab statement. DoParseStatement binds the aggregate into a field,
/// the query into a nested TSelectSqlStatement and analyses the pivot expression; the layout
/// puts PIVOT on a line of its own and lays the query out as a sub-node.
class TAccessTransform : public TCustomSqlStatement {
public:
    explicit TAccessTransform(TDbVendor vendor);
    ~TAccessTransform() override;
    const char* ClassName() const override { return "TAccessTransform"; }

    int DoParseStatement(TCustomSqlStatement* owner) override;
    /// SqlText := TRANSFORM aggregate, CR LF, the query's text, CR LF, PIVOT expression.
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    /// The aggregate field; nullptr before a successful DoParseStatement.
    TKxField* getAggFunction() const { return AggFunction_.get(); }
    /// The nested query statement; nullptr before a successful DoParseStatement.
    TSelectSqlStatement* getSelectStatement() const { return SelectStatement_.get(); }
    /// The root node's pivot expression; nullptr without a tree of this statement.
    TKxCustomExpression* getPivotField() const;

private:
    _TAccessTransform* raw() const;
    std::unique_ptr<TSelectSqlStatement> SelectStatement_;
    std::unique_ptr<TKxField> AggFunction_;
};

/// TAccessParameters – the parameter declaration; its declarations are not analysed further.
class TAccessParameters : public TCustomSqlStatement {
public:
    explicit TAccessParameters(TDbVendor vendor);
    const char* ClassName() const override { return "TAccessParameters"; }

    int DoParseStatement(TCustomSqlStatement* owner) override;
    /// SqlText := PARAMETERS, then each declaration after a blank, "," after all but the last.
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;

    /// The root node's declaration list; nullptr without a tree of this statement.
    TKx_List* getVariables() const;

private:
    _TAccessParameters* raw() const;
};

}  // namespace zant
