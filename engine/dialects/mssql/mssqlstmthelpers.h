// Small helpers shared by the T-SQL statement classes of SET, EXECUTE, the transaction, cursor
// and jump statements and the DROP statements: raw tokens, token texts and walks, word runs.
#pragma once

#include <vector>

#include "core/kxbasetype.h"
#include "core/kxbasevisitor.h"
#include "core/kxnode.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant::mssqlstmt {

/// Raw token i of a node; nullptr past the end or without raw tokens.
inline TSourceToken* rawTokenOf(TKx_Node* node, int i) {
    if (node == nullptr || !node->RawTokens || i < 0 || i >= node->RawTokens->Count())
        return nullptr;
    return node->RawTokens->GetItem(i);
}

using parsenodes::rawCount;

inline void visitToken(TSourceToken* t, TKxVisitorAbs* visitor) {
    if (t != nullptr) t->Iterate(visitor);
}

inline WideString textOf(TSourceToken* t, bool pretty = false) {
    if (t == nullptr) return {};
    return pretty ? t->GetAsPrettyText() : t->AsText;
}

inline bool isCommentToken(const TSourceToken* t) {
    return t->TokenType == ttSlashStarComment || t->TokenType == ttDoublehyphenComment;
}

/// The words joined by one blank.
inline WideString wordsJoined(const std::vector<TSourceToken*>& words, bool pretty) {
    WideString text;
    for (TSourceToken* t : words) {
        if (t == nullptr) continue;
        if (!text.empty()) text += DmChars;
        text += textOf(t, pretty);
    }
    return text;
}

/// The solid raw tokens of a node, up to the first token the grammar never saw; a semicolon
/// ends them too.
inline std::vector<TSourceToken*> solidRawTokens(TKx_Node* node) {
    std::vector<TSourceToken*> out;
    for (int i = 0; i < rawCount(node); ++i) {
        TSourceToken* t = node->RawTokens->GetItem(i);
        if (t->TokenCode == 0 || t->TokenType == ttSemicolon) break;
        if (t->IsSolidToken()) out.push_back(t);
    }
    return out;
}

/// Solid tokens joined by one blank, except around a dot, so that dotted names stay whole.
inline WideString tokensJoinedAtDots(const std::vector<TSourceToken*>& tokens, bool pretty) {
    WideString text;
    const TSourceToken* previous = nullptr;
    for (TSourceToken* t : tokens) {
        if (previous != nullptr && previous->TokenType != ttDot && t->TokenType != ttDot)
            text += DmChars;
        text += textOf(t, pretty);
        previous = t;
    }
    return text;
}

/// Whether raw token i stands next to a dot: a part of a dotted name.
inline bool besideDot(TKx_Node* node, int i) {
    const TSourceToken* before = i > 0 ? rawTokenOf(node, i - 1) : nullptr;
    const TSourceToken* after = rawTokenOf(node, i + 1);
    return (before != nullptr && before->TokenType == ttDot) ||
           (after != nullptr && after->TokenType == ttDot);
}

}  // namespace zant::mssqlstmt
