// Small helpers shared by the binding, text, walk and layout of the PL/SQL statement classes:
// raw tokens, token and part texts, walks that skip absent parts, and expression binding.
#pragma once

#include "core/kxbasetype_text.h"
#include "core/kxbasevisitor.h"
#include "core/kxnode.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_parsenodes_helpers.h"

#include <initializer_list>

namespace zant {

class TCustomSqlStatement;
class TKx_DummyNode;
class TKx_List;

namespace plsqlstmt {

// ---- Subprogram headings, wherever they stand (plsqlstmtroutines.cpp) ----

/// The words of a heading that the lexer reads as names take the keyword case: AUTHID and its
/// word, the function options (DETERMINISTIC, RESULT_CACHE, RELIES_ON), NOCOPY, `words`.
void markHeadingKeywords(TKx_List* params, TKx_List* options, TKx_DummyNode* authid,
                         std::initializer_list<TSourceToken*> words);
/// The parentheses and commas of the parameters by the function options; a line break before
/// `returnToken` and before AUTHID (either may be nullptr).
void layoutHeadingBreaks(TKx_Node* stmt, TKx_DummyNode* parens, TKx_List* params,
                         TSourceToken* returnToken, TKx_DummyNode* authid);
/// Lays out the parameters stacked under the first (or from a new line), their modes or data
/// types aligned.
void layoutHeadingParams(TKx_Node* stmt, TKx_List* params);

/// Raw token i of a node; nullptr past the end or without raw tokens.
inline TSourceToken* rawAt(TKx_Node* node, int i) {
    if (node == nullptr || !node->RawTokens || i < 0 || i >= node->RawTokens->Count())
        return nullptr;
    return node->RawTokens->GetItem(i);
}

using parsenodes::countOf;
using parsenodes::nodeAt;
using parsenodes::rawCount;

/// Offers a token or walks a part; nothing for nullptr.
inline void visit(TSourceToken* token, TKxVisitorAbs* visitor) {
    if (token != nullptr) token->Iterate(visitor);
}
inline void visit(TKx_Node* node, TKxVisitorAbs* visitor) {
    if (node != nullptr) node->Iterate(visitor);
}

inline WideString textOf(TSourceToken* token) {
    return token != nullptr ? token->AsText : WideString();
}
/// A part's text without the blanks an expression's text may start or end with (a unary
/// minus comes with one before it).
inline WideString textOf(TKx_Node* node) {
    if (node == nullptr) return {};
    const WideString text = node->GetAsText();
    const std::size_t b = text.find_first_not_of(u' ');
    if (b == WideString::npos) return {};
    return text.substr(b, text.find_last_not_of(u' ') - b + 1);
}

/// One blank, then a part that may span lines, its later lines moved under its first:
///   x := a +
///        b
inline void appendSpaced(WideString& text, TKx_Node* part) {
    text += DmChars;
    text += AdjustPos(textOf(part), GetPPLength(text));
}

/// A nested body on lines of its own, indented by IdentLen:
///   BEGIN
///     body
/// The blank line between two statements of the body stays empty.
inline void appendIndented(WideString& text, const WideString& body, int32_t indent) {
    const WideString blanks(static_cast<std::size_t>(indent < 0 ? 0 : indent), u' ');
    text = PPAddLinebreak(std::move(text));
    text += blanks;
    const WideString moved = AdjustPos(body, indent);
    const WideString emptyLine = WideString(return_code) + blanks + WideString(return_code);
    WideString out;
    std::size_t start = 0;
    for (std::size_t hit; (hit = moved.find(emptyLine, start)) != WideString::npos;) {
        out.append(moved, start, hit - start);
        out += return_code;
        start = hit + return_code.size() + blanks.size();
    }
    out.append(moved, start);
    text += out;
}

/// CREATE [OR REPLACE] of a unit; empty without the prefix.
WideString createText(TKx_Node* node);
/// Offers the words of CREATE [OR REPLACE]; nothing without the prefix.
void visitCreate(TKx_Node* node, TKxVisitorAbs* visitor);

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
