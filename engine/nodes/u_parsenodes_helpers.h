// Small text and walk helpers shared by the node files of engine/nodes, the statement files of
// engine/statements, the printers and the dialects; internal to the engine (not part of the
// exported interface).
#pragma once

#include <cstddef>
#include <initializer_list>

#include "core/kxbasetype.h"
#include "core/kxbasetype_text.h"
#include "core/kxnode.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "platform/widecase.h"

namespace zant::parsenodes {

/// The token's plain or pretty text; empty for nullptr.
inline WideString tokenText(TSourceToken* token, bool pretty) {
    if (token == nullptr) return {};
    return pretty ? token->GetAsPrettyText() : token->AsText;
}

/// The token's plain text; empty for nullptr.
inline WideString tokenText(const TSourceToken* token) {
    return token != nullptr ? token->AsText : WideString();
}

/// The node's plain or pretty text; empty for nullptr.
inline WideString nodeText(TKx_Node* node, bool pretty) {
    if (node == nullptr) return {};
    return pretty ? node->GetAsPrettyText() : node->GetAsText();
}

/// The node's plain text; empty for nullptr.
inline WideString nodeText(TKx_Node* node) {
    return node != nullptr ? node->GetAsText() : WideString();
}

/// Whether a part's text is empty or the one blank an absent part gives.
inline bool isBlankText(const WideString& text) { return text.empty() || text == u" "; }
/// Neither empty nor a single blank.
inline bool nonBlank(const WideString& text) { return !isBlankText(text); }

/// The text without the blanks it starts with.
inline WideString trimmedLeft(const WideString& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    return text.substr(i);
}

/// The key a declared name is looked up by: without its quotes, its letter case folded.
inline WideString declaredKey(const TSourceToken* name) {
    return WideFoldCase(removequotefromstring(name->AsText));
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

/// The node of a list at i; nullptr for a missing list or when the item is a token.
inline TKx_Node* nodeAt(TKx_List* list, int i) {
    return list != nullptr ? dynamic_cast<TKx_Node*>(list->GetItems(i)) : nullptr;
}

/// Number of items; 0 for nullptr.
inline int countOf(TKx_List* list) { return list != nullptr ? list->Count() : 0; }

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

/// Adds a token to the node's raw tokens; nothing for nullptr.
inline void addRaw(TKx_Node* node, TSourceToken* token) {
    if (token != nullptr) node->GetRawTokens()->Add(token);
}

/// The node as a node of class R when it carries `tag`; nullptr otherwise (also for nullptr).
template <typename R>
R* rootAs(TKx_Node* node, TNodeTag tag) {
    return node != nullptr && node->NodeTag == tag ? dynamic_cast<R*>(node) : nullptr;
}

/// A line break before the token; nothing for nullptr.
inline void breakBefore(TSourceToken* token) {
    if (token != nullptr) token->setpp_linebreakbefore(1);
}

/// A line break before the token, then `spaces` blanks; nothing for nullptr.
inline void breakBefore(TSourceToken* token, int spaces) {
    if (token == nullptr) return;
    token->setpp_linebreakbefore(1);
    token->setpp_spacebefore(spaces);
}

/// A new token owned by `owner`, with the given text.
inline TSourceToken* ownToken(TKxComponent* owner, const char16_t* text) {
    auto* t = new TSourceToken(owner);
    t->AsText = text;
    return t;
}

/// Whether `child` is still among the objects `owner` owns (compared by address only).
inline bool ownsObject(const TKxComponent* owner, const TKxComponent* child) {
    const auto* children = owner->Children();
    if (children == nullptr) return false;
    for (const TKxComponent* c : *children)
        if (c == child) return true;
    return false;
}

/// A column's name is a name even when the word is a keyword elsewhere (RowCount, LineNo): it
/// takes the column-name case, not the keyword case. Nothing for nullptr.
inline void markColumnName(TSourceToken* token) {
    if (token == nullptr) return;
    token->DBObjType = ttObjField;
    if (token->TokenType == ttKeyWord) token->TokenType = ttIdentifier;
}

/// The n-th of `tokens` (0-based), nullptr past the end.
inline TSourceToken* nth(std::initializer_list<TSourceToken*> tokens, std::size_t n) {
    return n < tokens.size() ? tokens.begin()[n] : nullptr;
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
