// REFERENCING, PX_GRANULE, flashback and KEEP clause nodes (see the header).
#include "dialects/oracle/oraclequerynodes.h"

#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

using oracleclause::ClauseText;
using oracleclause::visitPart;
using parsenodes::rawToken;

namespace {

// Turns Oracle trigger, FROM and aggregate clause nodes back into text and walks their parts for a
// visitor. In each class text builds the string through ClauseText, with pretty choosing between
// the two forms, and Iterate hands the same tokens and child nodes to the visitor in the same
// order inside walk. A part added to one of the two therefore has to be added to the other.
// dummyAt returns nullptr for a missing list, an index past the end or an element of another type,
// and its callers skip such an item.
TKx_DummyNode* dummyAt(TKx_List* list, std::size_t i) {
    return list != nullptr && i < list->Items.size()
               ? dynamic_cast<TKx_DummyNode*>(asNode(list->Items[i]))
               : nullptr;
}

}  // namespace

// REFERENCING ---------------------------------------------------------------------------------

TKx_OracleReferencingClause::TKx_OracleReferencingClause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleReferencingClause;
}

// Items follow one another without a comma, as in REFERENCING OLD AS o NEW AS n; each contributes
// its Token1, its Token2 and then the correlation name.
WideString TKx_OracleReferencingClause::text(bool pretty) {
    ClauseText t(pretty);
    t.glued(Referencing);
    // A missing list counts as zero items, so the loop is skipped and only the keyword is written.
    const std::size_t count = Items != nullptr ? Items->Items.size() : 0;
    for (std::size_t i = 0; i < count; ++i)
        if (TKx_DummyNode* item = dummyAt(Items, i))
            t.word(item->Token1).word(item->Token2).spaced(item->Node1);
    return t.text;
}

void TKx_OracleReferencingClause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Referencing, visitor);
        const std::size_t count = Items != nullptr ? Items->Items.size() : 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (TKx_DummyNode* item = dummyAt(Items, i)) {
                visitPart(item->Token1, visitor);
                visitPart(item->Token2, visitor);
                visitPart(item->Node1, visitor);
            }
        }
    });
}

// Only the correlation names are nodes that need layout; the keywords are plain tokens. No anchor
// token is passed here, unlike the layout of the PX_GRANULE argument.
void TKx_OracleReferencingClause::p3_subnode() {
    const std::size_t count = Items != nullptr ? Items->Items.size() : 0;
    for (std::size_t i = 0; i < count; ++i)
        if (TKx_DummyNode* item = dummyAt(Items, i)) childLayout(item->Node1);
}

// PX_GRANULE ----------------------------------------------------------------------------------

TKx_PxGranuleClause::TKx_PxGranuleClause(TKxComponent* AOwner) : _TOracleElement(AOwner) {
    NodeTag = T_PxGranuleClause;
}

WideString TKx_PxGranuleClause::text(bool pretty) {
    ClauseText t(pretty);
    // The first argument is a node, so t.of renders it to text first; gluing that text keeps it
    // tight against the parenthesis.
    t.glued(PxGranule).glued(LeftParen).glued(t.of(FirstArg)).glued(FirstComma);
    // glued adds no space of its own, so the one after each comma is written explicitly: n, a and
    // b come out as (n, a, b).
    t.glued(WideString(1, DmChars)).glued(SecondArg).glued(SecondComma);
    return t.glued(WideString(1, DmChars)).glued(ThirdArg).glued(RightParen).text;
}

void TKx_PxGranuleClause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(PxGranule, visitor);
        visitPart(LeftParen, visitor);
        visitPart(FirstArg, visitor);
        // These five are all tokens and can share a loop; FirstArg is a node and is visited before
        // them to keep source order.
        for (TSourceToken* t : {FirstComma, SecondArg, SecondComma, ThirdArg, RightParen})
            visitPart(t, visitor);
    });
}

void TKx_PxGranuleClause::p3_subnode() { childLayout(FirstArg, PxGranule); }

// Flashback -------------------------------------------------------------------------------------

TKx_FlashbackClause::TKx_FlashbackClause(TKxComponent* AOwner) : _TOracleElement(AOwner) {
    NodeTag = T_FlashbackClause;
}

// Versions alone decides the form. When it is set the result is VERSIONS BETWEEN SCN x AND y and
// As and Of are ignored; when it is null the result is AS OF SCN x and Between, And and SecondExpr
// are ignored.
WideString TKx_FlashbackClause::text(bool pretty) {
    ClauseText t(pretty);
    // Scn takes precedence should both tokens be set; Timestamp is used only when Scn is null.
    TSourceToken* kind = Scn != nullptr ? Scn : Timestamp;
    if (Versions != nullptr)
        return t.glued(Versions)
            .word(Between)
            .word(kind)
            .spaced(FirstExpr)
            .word(And)
            .spaced(SecondExpr)
            .text;
    return t.glued(As).word(Of).word(kind).spaced(FirstExpr).text;
}

void TKx_FlashbackClause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        // The same choice of kind and form as in text, repeated so that the visitor meets exactly
        // the parts that are written.
        TSourceToken* kind = Scn != nullptr ? Scn : Timestamp;
        if (Versions != nullptr) {
            for (TSourceToken* t : {Versions, Between, kind}) visitPart(t, visitor);
            visitPart(FirstExpr, visitor);
            visitPart(And, visitor);
            visitPart(SecondExpr, visitor);
        } else {
            for (TSourceToken* t : {As, Of, kind}) visitPart(t, visitor);
            visitPart(FirstExpr, visitor);
        }
    });
}

// KEEP (DENSE_RANK ...)
// ----------------------------------------------------------------------------

TKx_KeepDenseRankClause::TKx_KeepDenseRankClause(TKxComponent* AOwner) : _TOracleElement(AOwner) {
    NodeTag = T_KeepDenseRankClause;
}

// Besides a missing ORDER BY part, a Node1 that is null or not a list also gives nullptr, so
// callers need just one check.
TKx_List* TKx_KeepDenseRankClause::sortItems() const {
    return OrderBy != nullptr ? dynamic_cast<TKx_List*>(OrderBy->Node1) : nullptr;
}

WideString TKx_KeepDenseRankClause::text(bool pretty) {
    // KEEP ( DENSE_RANK FIRST ORDER BY a, b )
    ClauseText t(pretty);
    t.glued(Keep).word(LeftParen).word(DenseRank).word(FirstLast);
    if (OrderBy != nullptr) {
        // Raw tokens 0 and 1 are ORDER and BY. They are written even when sortItems finds no list.
        t.word(rawToken(OrderBy, 0)).word(rawToken(OrderBy, 1));
        if (TKx_List* items = sortItems()) {
            for (std::size_t i = 0; i < items->Items.size(); ++i) {
                // The leading space is part of the glued text, so items a and b after BY are
                // appended as " a", "," and " b", giving BY a, b.
                t.glued(WideString(1, DmChars) + t.ofItem(items->Items[i]));
                // Stops after the last item, before the lookup of i + 1 would read past the end of
                // the list.
                if (i + 1 == items->Items.size()) break;
                TKx_Node* next = asNode(items->Items[i + 1]);
                // A separator is stored on the item that follows it, so the comma after item i
                // comes from item i + 1.
                TSourceToken* sep = next != nullptr ? next->SeparatorToken : nullptr;
                // An item without a separator token still gets a literal comma, which keeps the
                // list readable. That comma has no token behind it, so Iterate has nothing to
                // visit for it.
                if (sep != nullptr)
                    t.glued(sep);
                else
                    t.glued(u",");
            }
        }
    }
    return t.word(RightParen).text;
}

void TKx_KeepDenseRankClause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        for (TSourceToken* t : {Keep, LeftParen, DenseRank, FirstLast}) visitPart(t, visitor);
        if (OrderBy != nullptr) {
            visitPart(rawToken(OrderBy, 0), visitor);
            visitPart(rawToken(OrderBy, 1), visitor);
            oracleclause::visitItems(sortItems(), visitor, true);
        }
        visitPart(RightParen, visitor);
    });
}

void TKx_KeepDenseRankClause::p3_subnode() {
    // Each sort item is laid out against the same KEEP token, not against the item before it.
    // Without a sort list nothing is laid out.
    if (TKx_List* items = sortItems())
        for (TKxVisitedAbs* item : items->Items) childLayout(asNode(item), Keep);
}

}  // namespace zant
