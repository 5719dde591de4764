// Oracle clause nodes of CREATE VIEW: the view alias clause (column aliases with their inline
// constraints, and out-of-line constraints) with its items, and the OF type and XMLType view
// clauses, which no grammar rule fills and which write nothing.
#pragma once

#include "dialects/oracle/oracleclausenodes.h"

namespace zant {

class TKxConstraint;

/// _TOracleViewAliasClause – ( alias [constraints], ..., out-of-line constraint ) after a view
/// name; tag T_OracleViewAliasClause.
class _TOracleViewAliasClause : public _TOracleElement {
public:
    explicit _TOracleViewAliasClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleViewAliasClause"; }

    TSourceToken* LeftParen = nullptr;   ///< "("
    TSourceToken* RightParen = nullptr;  ///< ")"
    /// The items (_TOracleViewAliasItem), each later one with its comma.
    TKx_List* Items = nullptr;

    /// The base, then DoParse of every item with the same statement; 0.
    int DoParse(TCustomSqlStatement* statement) override;
    /// "(" and the items one per line, each later line indented by one column, each line but
    /// the last ending in the separator; ")" glued.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleViewAliasItem – an alias with its inline constraints, or an out-of-line constraint;
/// tag T_OracleViewAliasItem.
class _TOracleViewAliasItem : public _TOracleElement {
public:
    explicit _TOracleViewAliasItem(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleViewAliasItem"; }

    TSourceToken* AliasName = nullptr;  ///< the column alias; nullptr for an out-of-line item
    /// The alias's inline constraints (TKxConstraint); nullptr when none.
    TKx_List* InlineConstraints = nullptr;
    TKxConstraint* OutOfLineConstraint = nullptr;  ///< the out-of-line constraint

    /// The base, then the constraints bound to `statement` with this item as their parent; 0.
    int DoParse(TCustomSqlStatement* statement) override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleObject_view_clause – the OF type view clause; no grammar rule builds it; tag
/// T_OracleObject_view_clause. Writes nothing; the walk visits the node alone.
class _TOracleObject_view_clause : public _TOracleElement {
public:
    explicit _TOracleObject_view_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleObject_view_clause"; }

    WideString GetAsPrettyText() override { return {}; }
    void Iterate(TKxVisitorAbs* visitor) override { TKx_Node::Iterate(visitor); }
};

/// _TOracleXMLType_view_clause – the XMLType view clause; no grammar rule builds it; tag
/// T_OracleXMLType_view_clause. Writes nothing; the walk visits the node alone.
class _TOracleXMLType_view_clause : public _TOracleElement {
public:
    explicit _TOracleXMLType_view_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleXMLType_view_clause"; }

    WideString GetAsPrettyText() override { return {}; }
    void Iterate(TKxVisitorAbs* visitor) override { TKx_Node::Iterate(visitor); }
};

}  // namespace zant
