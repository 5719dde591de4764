// What the DB2 printers share: the frame every printer runs in (owner check, parsing on demand,
// terminator) and the pieces their texts are made of (indented block, statement list, labels).
#pragma once

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/db2/db2rawnodes.h"
#include "printers/basepp.h"
#include "statements/sqlstatement.h"

namespace zant::db2pp {

template <typename Printer>
void makePrinter(TKx_Node* node) {
    if (node->CustomPP == nullptr) node->CustomPP = new Printer(node);
}

/// The statement's tokens as written: the text of a statement the grammar could not read.
inline WideString asWritten(TCustomSqlStatement& s) {
    if (s.SourceTokenList == nullptr || s.SourceTokenList->Count() == 0) return s.GetAsText();
    WideString text;
    for (int i = 0; i < s.SourceTokenList->Count(); ++i)
        text += s.SourceTokenList->GetItem(i)->GetAsText();
    return text;
}

/// The owner as its class, parsed, with its root as raw node R: the frame every printer runs in.
/// `body` builds the text from the root; the terminator follows it with nothing between. The
/// owner-check message for an owner of another class; an owner that does not parse answers its
/// plain text, so that none of its words is lost.
template <typename S, typename R, typename Body>
WideString printed(TKxComponent* owner, const char* ownerClass, Body&& body) {
    auto* s = dynamic_cast<S*>(owner);
    if (s == nullptr) return pp::ownerMessage(ownerClass, owner);
    if (!s->Parsed) s->ParseStatement(nullptr, false);
    if (!s->Parsed) return asWritten(*s);
    WideString text;
    if (auto* r = dynamic_cast<R*>(s->GetRoot())) body(*s, *r, text);
    text += pp::tok(s->TerminatorToken);
    return text;
}

/// A blank, then `part` with its later lines moved under its first character.
inline void appendAligned(WideString& text, const WideString& part) {
    if (part.empty()) return;
    text += DmChars;
    text += AdjustPos(part, GetPPLength(text));
}

/// A new line, IdentLen blanks, and `block` with every later line IdentLen further in.
inline void appendBlock(WideString& text, const WideString& block) {
    const int indent = gFmtOpt->IdentLen;
    pp::addLinebreak(text);
    text += WideString(static_cast<std::size_t>(indent < 0 ? 0 : indent), DmChars);
    text += AdjustPos(block, indent);
}

/// A new line, then `part`.
inline void appendLine(WideString& text, const WideString& part) {
    pp::addLinebreak(text);
    text += part;
}

/// The statements' pretty texts, each on a line of its own; each brings its own terminator.
inline WideString statementList(const TKxStatementList* list) {
    WideString text;
    for (int i = 0; list != nullptr && i < list->Count(); ++i) {
        TCustomSqlStatement* s = list->GetStatement(i);
        if (s == nullptr) continue;
        if (i > 0) pp::addLinebreak(text);
        text += s->GetAsPrettyText();
    }
    return text;
}

/// The label with its colon and a blank, or nothing.
inline WideString label(const _TDb2CustomStmt& node) {
    return node.LabelToken != nullptr ? pp::tok(node.LabelToken) + DmChars : WideString();
}

/// On a new line END, the closing keyword and the end label when there is one.
inline void appendEnd(WideString& text, TSourceToken* end, TSourceToken* closing,
                      TSourceToken* endLabel) {
    pp::addLinebreak(text);
    text += pp::tok(end);
    pp::appendWord(text, pp::tok(closing));
    pp::appendWord(text, pp::tok(endLabel));
}

}  // namespace zant::db2pp
