// Small helpers shared by the binding, text, walk and layout of the PL/SQL statement classes:
// raw tokens, token and part texts, walks that skip absent parts, and expression binding.
#pragma once

#include "core/kxbasetype_text.h"
#include "core/kxbasevisitor.h"
#include "core/kxnode.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"

namespace zant {

class TCustomSqlStatement;

namespace plsqlstmt {

/// Raw token i of a node; nullptr past the end or without raw tokens.
inline TSourceToken* rawAt(TKx_Node* node, int i) {
    if (node == nullptr || !node->RawTokens || i < 0 || i >= node->RawTokens->Count())
        return nullptr;
    return node->RawTokens->GetItem(i);
}

inline int rawCount(TKx_Node* node) {
    return node != nullptr && node->RawTokens ? node->RawTokens->Count() : 0;
}

/// Offers a token or walks a part; nothing for nullptr.
inline void visit(TSourceToken* token, TKxVisitorAbs* visitor) {
    if (token != nullptr) token->Iterate(visitor);
}
inline void visit(TKx_Node* node, TKxVisitorAbs* visitor) {
    if (node != nullptr) node->Iterate(visitor);
}

inline WideString textOf(TSourceToken* token) { return token != nullptr ? token->AsText : WideString(); }
inline WideString textOf(TKx_Node* node) { return node != nullptr ? node->GetAsText() : WideString(); }

/// One blank, then a part that may span lines, its later lines moved under its first:
///   x := a +
///        b
inline void appendSpaced(WideString& text, const WideString& part) {
    text += DmChars;
    text += AdjustPos(part, GetPPLength(text));
}

/// A nested body on lines of its own, indented by IdentLen:
///   BEGIN
///     body
inline void appendIndented(WideString& text, const WideString& body, int32_t indent) {
    text = PPAddLinebreak(text);
    text += WideString(static_cast<std::size_t>(indent < 0 ? 0 : indent), u' ');
    text += AdjustPos(body, indent);
}

/// Whether the node is a PL/SQL CASE expression, which binds at location elUnknown.
bool isCaseExpr(const TKx_Node* node);

/// Binds an expression part for `owner` at `location` (elUnknown for a CASE expression); other
/// node kinds are left alone.
void bindExpression(TKx_Node* node, TCustomSqlStatement* owner, TKxOwnerLocation location);

/// The line-break option of the statement end tokens of a section: every statement but the last
/// whose end token has no line break after it gets a blank line after it, when
/// InsertBlankLineInBatchSqls is on.
void blankLinesBetween(TKxStatementList* statements);

}  // namespace plsqlstmt
}  // namespace zant
