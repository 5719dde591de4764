// Constraint-state and ENABLE / DISABLE clause nodes (see the header).
#include "dialects/oracle/oracleconstraintnodes.h"

#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "statements/sqlstatement.h"

namespace zant {

using oracleclause::ClauseText;
using oracleclause::visitItems;
using oracleclause::visitPart;

_TOracleConstraintState::_TOracleConstraintState(TKxComponent* AOwner) : _TOracleElement(AOwner) {
    NodeTag = T_OracleConstraintState;
}

// Puts each state on a line of its own, in list order; a missing list gives an empty text.
WideString _TOracleConstraintState::GetAsPrettyText() {
    return ClauseText(true).stacked(Items).text;
}

void _TOracleConstraintState::Iterate(TKxVisitorAbs* visitor) {
    // Separators are left out of the walk just as stacked leaves them out of the text, so both
    // show the same tokens.
    walk(visitor, [&] { visitItems(Items, visitor, false); });
}

_TOracleConstraintStateItem::_TOracleConstraintStateItem(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleConstraintStateItem;
}

// An item stands for one state, and the first filled alternative wins: the two-word form, selected
// by Second, then INITIALLY with its word, then a single keyword, then the index clause, then the
// exceptions clause. INITIALLY with DEFERRED gives "INITIALLY DEFERRED", and later fields are not
// looked at. With nothing filled the text is empty.
WideString _TOracleConstraintStateItem::GetAsPrettyText() {
    ClauseText t(true);
    if (Second != nullptr) return t.glued(First).word(Second).text;
    if (Initially != nullptr) return t.glued(Initially).word(InitiallyWhen).text;
    for (TSourceToken* oneWord : {Rely, Norely, Enable, Disable, Validate})
        if (oneWord != nullptr) return t.of(oneWord);
    if (UsingIndex != nullptr) return t.of(UsingIndex);
    return t.of(Exceptions);
}

// Tests the alternatives in the same order as GetAsPrettyText; change both together, or the walk
// would visit tokens that the text does not show.
void _TOracleConstraintStateItem::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        if (Second != nullptr) {
            visitPart(First, visitor);
            visitPart(Second, visitor);
            // Leaves only the lambda, so walk still calls PostExecute for this node.
            return;
        }
        if (Initially != nullptr) {
            visitPart(Initially, visitor);
            visitPart(InitiallyWhen, visitor);
            return;
        }
        for (TSourceToken* oneWord : {Rely, Norely, Enable, Disable, Validate}) {
            if (oneWord != nullptr) {
                visitPart(oneWord, visitor);
                return;
            }
        }
        if (UsingIndex != nullptr)
            visitPart(UsingIndex, visitor);
        else
            visitPart(Exceptions, visitor);
    });
}

_TOracleExceptionsClause::_TOracleExceptionsClause(TKxComponent* AOwner) : _TOracleElement(AOwner) {
    NodeTag = T_OracleExceptionsClause;
}

int _TOracleExceptionsClause::DoParse(TCustomSqlStatement* statement) {
    const int result = _TOracleElement::DoParse(statement);
    // The table name is analysed with this clause as its parent and in the role of a table.
    // Without a name there is nothing to analyse, and the base result is returned either way.
    if (TableName != nullptr) TableName->doParse(statement, this, eltable);
    return result;
}

// Gives, for example, "EXCEPTIONS INTO t" on one line. Each blank belongs to the part after it, so
// a missing part takes its blank with it.
WideString _TOracleExceptionsClause::GetAsPrettyText() {
    return ClauseText(true).glued(Exceptions).word(Into).spaced(TableName).text;
}

void _TOracleExceptionsClause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Exceptions, visitor);
        visitPart(Into, visitor);
        visitPart(TableName, visitor);
    });
}

_TOracleEnable_disable_clause::_TOracleEnable_disable_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleEnable_disable_clause;
}

WideString _TOracleEnable_disable_clause::GetAsPrettyText() {
    return ClauseText(true).stacked(Items).text;
}

void _TOracleEnable_disable_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] { visitItems(Items, visitor, false); });
}

_TOracleEnable_disable_clause_item::_TOracleEnable_disable_clause_item(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleEnable_disable_clause_item;
}

WideString _TOracleEnable_disable_clause_item::GetAsPrettyText() {
    // ENABLE VALIDATE UNIQUE (a, b)
    // USING INDEX ...
    // EXCEPTIONS INTO ...
    ClauseText t(true);
    // One chain covers the different forms, because absent words write nothing. With
    // EnableDisable, All and Triggers filled it gives "DISABLE ALL TRIGGERS"; with Validate,
    // Primary and Key instead, "ENABLE VALIDATE PRIMARY KEY". The sequence of calls is therefore
    // the word order of the output.
    t.glued(EnableDisable).word(Table).word(Lock).word(All).word(Triggers).word(Validate);
    t.word(Unique).word(Constraint).word(ConstraintName).word(Primary).word(Key);
    // The parentheses depend on the column list: without one they are not written even if their
    // tokens are set. Iterate applies the same test.
    if (Columns != nullptr)
        t.word(LeftParen).glued(NamelistAsPrettyText(Columns, false)).glued(RightParen);
    return t.nextLine(UsingIndex).nextLine(Exceptions).nextLine(Cascade).text;
}

// Follows the order of GetAsPrettyText, so a field added to one has to go in the same place in the
// other. Absent tokens are skipped by visitPart.
void _TOracleEnable_disable_clause_item::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        for (TSourceToken* t : {EnableDisable, Table, Lock, All, Triggers, Validate, Unique,
                                Constraint, ConstraintName, Primary, Key})
            visitPart(t, visitor);
        if (Columns != nullptr) {
            visitPart(LeftParen, visitor);
            IterateNamelist(Columns, visitor, true);
            visitPart(RightParen, visitor);
        }
        visitPart(UsingIndex, visitor);
        visitPart(Exceptions, visitor);
        visitPart(Cascade, visitor);
    });
}

_TOracleCascade_keepdropIndex::_TOracleCascade_keepdropIndex(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleCascade_keepdropIndex;
}

WideString _TOracleCascade_keepdropIndex::GetAsPrettyText() {
    ClauseText t(true);
    for (TSourceToken* word : {Cascade, Keep, Drop})
        if (word != nullptr) t.glued(word).glued(WideString(1, DmChars));
    return t.glued(Index).text;
}

void _TOracleCascade_keepdropIndex::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        for (TSourceToken* t : {Cascade, Keep, Drop, Index}) visitPart(t, visitor);
    });
}

}  // namespace zant
