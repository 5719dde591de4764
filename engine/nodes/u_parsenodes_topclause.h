// The TOP clause of a query block or a data-changing statement, as the grammar builds it.
#pragma once

#include "core/kxnode.h"

namespace zant {

class TKxCustomExpression;
class TKx_DummyNode;
class TCustomSqlStatement;
class TSelectSqlStatement;

/// TKxTopClause – TOP n, TOP (expr) or TOP (query), with PERCENT and WITH TIES. Exactly one of
/// TopExpr and TopSubqueryNode is set once the count has been taken over with settopexpr.
class TKxTopClause : public TKx_Node {
public:
    explicit TKxTopClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxTopClause"; }

    TKxCustomExpression* TopExpr = nullptr;
    /// The parse node of a parenthesised query count.
    TKx_Node* TopSubqueryNode = nullptr;
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    TSourceToken* PercentToken = nullptr;
    TSourceToken* WithToken = nullptr;
    TSourceToken* TiesToken = nullptr;
    TSourceToken* TopToken = nullptr;

    bool percent() const { return PercentToken != nullptr; }
    bool withties() const { return TiesToken != nullptr; }

    /// Takes the count from the grammar's holder by its kind (Int1): 1 a bare number, 2 a
    /// parenthesised expression, 3 a parenthesised query; any other kind changes nothing.
    void settopexpr(const TKx_DummyNode* holder);

    // Set by DoParse:
    /// The query made from TopSubqueryNode; owned by the statement's yaccobj list.
    TSelectSqlStatement* TopSubquery = nullptr;

    /// Resolves the count expression, or makes and binds the count query (statement model).
    void DoParse(TCustomSqlStatement* statement);
    /// TOP, the count with its parentheses, PERCENT and WITH TIES, single blanks (statement
    /// model).
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

}  // namespace zant
