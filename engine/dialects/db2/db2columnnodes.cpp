// The DB2 clause nodes of a column; see db2columnnodes.h.
#include "dialects/db2/db2columnnodes.h"

#include "core/sourcetoken.h"
#include "dialects/db2/db2nodepieces.h"
#include "nodes/u_nodes_small.h"

namespace zant {

namespace {

using db2nodes::Pieces;

// START WITH 1, INCREMENT BY 1: an option's words; the comma of the next one follows it.
void identityOption(Pieces& p, TKxVisitedAbs* entry) {
    // An entry that is not a TKx_DummyNode adds no words here, though items() has by then already
    // glued its comma. Options with fewer than three words work because word() skips nullptr.
    if (auto* o = dynamic_cast<TKx_DummyNode*>(asNode(entry)))
        p.word(o->Token1).word(o->Token2).word(o->Token3);
}

// Builds a fresh list on each call, from which text() and Iterate() both work, so a new form or
// field added here reaches the text and the walk together. The list holds plain pointers to the
// node's parts and suits immediate use.
Pieces generatedPieces(TKx_Db2GeneratedColumnSpec& n) {
    Pieces p;
    switch (n.Form) {
        case 1:
            p.word(n.WithKeyword).word(n.DefaultKeyword).word(n.DefaultValue);
            break;
        case 2:
            p.word(n.GeneratedKeyword).word(n.AlwaysKeyword);
            // For GENERATED BY DEFAULT the ALWAYS token is nullptr and was skipped above.
            // DefaultKeyword is written only together with ByKeyword.
            if (n.ByKeyword != nullptr) p.word(n.ByKeyword).word(n.DefaultKeyword);
            p.word(n.AsKeyword).word(n.IdentityKeyword);
            // The parentheses depend on the list, not on their own tokens. They are added as
            // words, so the plain text reads IDENTITY ( START WITH 1, INCREMENT BY 1 ), with
            // blanks inside the parentheses.
            if (n.IdentityOptions != nullptr) {
                p.word(n.LeftParen);
                p.items(n.IdentityOptions, identityOption);
                p.word(n.RightParen);
            }
            break;
        case 3:
            p.word(n.GeneratedKeyword).word(n.AlwaysKeyword).word(n.AsKeyword).word(n.LeftParen);
            p.word(n.ExprLeadToken).word(n.GenerationExpr).word(n.RightParen);
            break;
        default:
            break;
    }
    return p;
}

// NOT is optional and simply skipped when nullptr, whereas QUERY and OPTIMIZATION are written only
// when OptimizationAction is set. With Order 2 and all words present the result is ENABLE QUERY
// OPTIMIZATION NOT ENFORCED.
Pieces attributePieces(TKx_Db2CheckConstraintAttributes& n) {
    Pieces p;
    auto enforcement = [&] { p.word(n.NotKeyword).word(n.EnforcedKeyword); };
    auto optimization = [&] {
        if (n.OptimizationAction != nullptr)
            p.word(n.OptimizationAction).word(n.QueryKeyword).word(n.OptimizationKeyword);
    };
    if (n.Order == 1) {
        enforcement();
        optimization();
    } else if (n.Order == 2) {
        optimization();
        enforcement();
    }
    return p;
}

Pieces alterationPieces(TKx_Db2ColumnAlteration& n) {
    Pieces p;
    // Added before the switch, so the name is written and walked whatever the Form.
    p.word(n.ColumnName);
    switch (n.Form) {
        case 1:
            p.word(n.SetKeyword).word(n.DataKeyword).word(n.TypeKeyword).word(n.NewDataType);
            break;
        case 2:
            // The clause is a node of its own: it supplies its own text and gets its own visit, so
            // its words must not be listed here as well.
            p.word(n.SetKeyword).word(n.ClauseAfterSet);
            break;
        case 3:
            p.word(n.SetKeyword).word(n.ExpressionKeyword).word(n.AsKeyword).word(n.LeftParen);
            p.word(n.GenerationExpr).word(n.RightParen);
            break;
        case 4:
            p.word(n.SetKeyword)
                .word(n.SetTripleWord1)
                .word(n.SetTripleWord2)
                .word(n.SetTripleWord3);
            break;
        case 5:
            p.word(n.CompressKeyword);
            // SystemKeyword decides between the two spellings: with it, COMPRESS SYSTEM DEFAULT;
            // without it, DefaultKeyword is ignored and COMPRESS OFF comes from OffKeyword.
            if (n.SystemKeyword != nullptr) p.word(n.SystemKeyword).word(n.DefaultKeyword);
            p.word(n.OffKeyword);
            break;
        case 6:
            p.word(n.ActionWord1).word(n.ActionWord2);
            break;
        case 7:
            p.word(n.SetKeyword).word(n.SetPairWord1).word(n.SetPairWord2);
            break;
        default:
            break;
    }
    return p;
}

}  // namespace

TKx_Db2GeneratedColumnSpec::TKx_Db2GeneratedColumnSpec(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_Db2GeneratedColumnSpec;
}

WideString TKx_Db2GeneratedColumnSpec::text(bool pretty) {
    return generatedPieces(*this).text(pretty);
}

WideString TKx_Db2GeneratedColumnSpec::GetAsText() {
    // Empty assigned text counts as none, so assigning an empty string brings back the text built
    // from the fields.
    return AssignedText().empty() ? text(false) : AssignedText();
}

WideString TKx_Db2GeneratedColumnSpec::GetAsPrettyText() {
    return AssignedText().empty() ? text(true) : AssignedText();
}

void TKx_Db2GeneratedColumnSpec::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        // The pieces are gathered only after PreExecute and Execute, so fields the visitor changes
        // in those calls are already reflected in the parts walked here.
        generatedPieces(*this).visit(visitor);
        visitor->PostExecute(this);
    });
}

TKx_Db2CheckConstraintAttributes::TKx_Db2CheckConstraintAttributes(TKxComponent* AOwner)
    : TKx_Node(AOwner) {
    NodeTag = T_Db2CheckConstraintAttributes;
}

WideString TKx_Db2CheckConstraintAttributes::text(bool pretty) {
    return attributePieces(*this).text(pretty);
}

WideString TKx_Db2CheckConstraintAttributes::GetAsText() {
    return AssignedText().empty() ? text(false) : AssignedText();
}

WideString TKx_Db2CheckConstraintAttributes::GetAsPrettyText() {
    return AssignedText().empty() ? text(true) : AssignedText();
}

void TKx_Db2CheckConstraintAttributes::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        attributePieces(*this).visit(visitor);
        visitor->PostExecute(this);
    });
}

// Sets no NodeTag, unlike the other two constructors here, so code must recognise this node by its
// class and not by a tag.
TKx_Db2ColumnAlteration::TKx_Db2ColumnAlteration(TKxComponent* AOwner) : TKx_Node(AOwner) {}

WideString TKx_Db2ColumnAlteration::text(bool pretty) {
    return alterationPieces(*this).text(pretty);
}

WideString TKx_Db2ColumnAlteration::GetAsText() {
    return AssignedText().empty() ? text(false) : AssignedText();
}

WideString TKx_Db2ColumnAlteration::GetAsPrettyText() {
    return AssignedText().empty() ? text(true) : AssignedText();
}

void TKx_Db2ColumnAlteration::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        alterationPieces(*this).visit(visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
