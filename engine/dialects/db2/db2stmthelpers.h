// Small helpers shared by the DB2 statement classes: part texts and lists.
#pragma once

#include <cstddef>

#include "core/kxbasetype.h"
#include "core/kxnode.h"

namespace zant::db2stmt {

/// The node as a list; nullptr for any other node (also for nullptr).
inline TKx_List* listOf(TKx_Node* node) { return dynamic_cast<TKx_List*>(node); }

/// `part` after one blank, or nothing when it is empty; a part's text may start with blanks of
/// its own, which are left out.
inline void appendPart(WideString& text, const WideString& part) {
    std::size_t start = 0;
    while (start < part.size() && part[start] == u' ') ++start;
    if (start == part.size()) return;
    if (!text.empty()) text += DmChars;
    text += part.substr(start);
}

/// Appends a blank and `word` (the word alone when `text` is empty); nothing for an empty word.
inline void appendWord(WideString& text, const WideString& word) {
    if (word.empty()) return;
    if (!text.empty()) text += DmChars;
    text += word;
}

/// A node's text without the blanks it may start with; empty for nullptr.
inline WideString plainText(TKx_Node* node) {
    if (node == nullptr) return {};
    WideString text = node->GetAsText();
    std::size_t start = 0;
    while (start < text.size() && text[start] == u' ') ++start;
    return text.substr(start);
}

}  // namespace zant::db2stmt
