// View alias and view clause nodes (see the header).
#include "dialects/oracle/oracleviewnodes.h"

#include "nodes/u_nodes_constraint.h"
#include "statements/sqlstatement.h"

namespace zant {

using oracleclause::ClauseText;
using oracleclause::visitItems;
using oracleclause::visitPart;

_TOracleViewAliasClause::_TOracleViewAliasClause(TKxComponent* AOwner) : _TOracleElement(AOwner) {
    NodeTag = T_OracleViewAliasClause;
}

// Binds the clause before its items. The caller gets the base's result only, because the results
// of the items are dropped.
int _TOracleViewAliasClause::DoParse(TCustomSqlStatement* statement) {
    const int result = _TOracleElement::DoParse(statement);
    // A missing list leaves nothing more to bind, and an entry of another class is skipped by the
    // cast.
    if (Items != nullptr)
        for (TKxVisitedAbs* item : Items->Items)
            if (auto* alias = dynamic_cast<_TOracleViewAliasItem*>(asNode(item)))
                alias->DoParse(statement);
    return result;
}

WideString _TOracleViewAliasClause::GetAsPrettyText() {
    // (a,
    //  b CONSTRAINT c NOT NULL,
    //  c)
    return ClauseText(true).bracketed(LeftParen, Items, RightParen, 1, true).text;
}

void _TOracleViewAliasClause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(LeftParen, visitor);
        // The flag is true here, where each later item has a comma, and false for an item's inline
        // constraints, which stand one blank apart.
        visitItems(Items, visitor, true);
        visitPart(RightParen, visitor);
    });
}

_TOracleViewAliasItem::_TOracleViewAliasItem(TKxComponent* AOwner) : _TOracleElement(AOwner) {
    NodeTag = T_OracleViewAliasItem;
}

// Both kinds of constraint get this item as parent and the location elOracleViewAliasItem. The two
// checks are independent, so an item holding both would have both bound, the inline ones first.
int _TOracleViewAliasItem::DoParse(TCustomSqlStatement* statement) {
    const int result = _TOracleElement::DoParse(statement);
    if (InlineConstraints != nullptr)
        for (TKxVisitedAbs* item : InlineConstraints->Items)
            if (auto* constraint = dynamic_cast<TKxConstraint*>(asNode(item)))
                constraint->doParse(this, statement, elOracleViewAliasItem);
    if (OutOfLineConstraint != nullptr)
        OutOfLineConstraint->doParse(this, statement, elOracleViewAliasItem);
    return result;
}

WideString _TOracleViewAliasItem::GetAsPrettyText() {
    ClauseText t(true);
    // An out-of-line constraint is the item's whole text; an alias or inline constraints set
    // beside it would not be written.
    if (OutOfLineConstraint != nullptr) return t.of(OutOfLineConstraint);
    t.glued(AliasName);
    // Each constraint follows after a blank, so alias b with one constraint gives "b CONSTRAINT c
    // NOT NULL".
    if (InlineConstraints != nullptr)
        for (TKxVisitedAbs* item : InlineConstraints->Items) t.spaced(asNode(item));
    return t.text;
}

void _TOracleViewAliasItem::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(AliasName, visitor);
        visitItems(InlineConstraints, visitor, false);
        visitPart(OutOfLineConstraint, visitor);
    });
}

_TOracleObject_view_clause::_TOracleObject_view_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleObject_view_clause;
}

_TOracleXMLType_view_clause::_TOracleXMLType_view_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleXMLType_view_clause;
}

}  // namespace zant
