// Small text and walk helpers shared by the node files of engine/nodes and the statement files of
// engine/statements; internal to the engine (not part of the exported interface).
#pragma once

#include "core/kxbasetype.h"
#include "core/kxnode.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"

namespace zant::parsenodes {

/// The token's plain or pretty text; empty for nullptr.
inline WideString tokenText(TSourceToken* token, bool pretty) {
    if (token == nullptr) return {};
    return pretty ? token->GetAsPrettyText() : token->AsText;
}

/// The node's plain or pretty text; empty for nullptr.
inline WideString nodeText(TKx_Node* node, bool pretty) {
    if (node == nullptr) return {};
    return pretty ? node->GetAsPrettyText() : node->GetAsText();
}

/// Appends a blank and `part` to `text`.
inline void appendWord(WideString& text, const WideString& part) {
    text += DmChars;
    text += part;
}

/// Visits a token or node; nothing for nullptr.
inline void visit(TKxVisitedAbs* item, TKxVisitorAbs* visitor) {
    if (item != nullptr) item->Iterate(visitor);
}

/// The separator written before a list item (a token or a node); nullptr when none.
inline TSourceToken* separatorOf(TKxVisitedAbs* item) {
    if (TSourceToken* t = asToken(item)) return t->GetSeparatorToken();
    if (TKx_Node* n = asNode(item)) return n->SeparatorToken;
    return nullptr;
}

/// The item of a list at i, nullptr for a missing list or a bad index.
inline TKxVisitedAbs* itemAt(TKx_List* list, int i) {
    return list != nullptr ? list->GetItems(i) : nullptr;
}

/// The raw token at i, nullptr when there is none (also for nullptr).
inline TSourceToken* rawToken(TKx_Node* node, int i) {
    if (node == nullptr) return nullptr;
    TSourceTokenList* raw = node->RawTokens.get();
    return raw != nullptr && i >= 0 && i < raw->Count() ? raw->GetItem(i) : nullptr;
}

/// Number of raw tokens; 0 for nullptr.
inline int rawCount(TKx_Node* node) {
    return node != nullptr && node->RawTokens ? node->RawTokens->Count() : 0;
}

/// The raw tokens of a node that keeps words read into no tree, as written: one blank where the
/// script had anything between two of them, none where they touched; empty for nullptr.
inline WideString rawWordsText(TKx_Node* node) {
    WideString text;
    const TSourceToken* previous = nullptr;
    for (int i = 0; i < rawCount(node); ++i) {
        TSourceToken* t = rawToken(node, i);
        if (previous != nullptr && (previous->Container != t->Container ||
                                    t->PosInList != previous->PosInList + 1))
            text += DmChars;
        text += t->AsText;
        previous = t;
    }
    return text;
}

}  // namespace zant::parsenodes
