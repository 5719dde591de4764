// What the DB2 printers share: the frame of every DB2 printer inside TPrinter's (the owner's
// root and its terminator) and the pieces their texts are made of (indented block, statement
// list, labels).
#pragma once

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/db2/db2rawnodes.h"
#include "printers/basepp.h"
#include "statements/sqlstatement.h"

namespace zant::db2pp {

using pp::makePrinter;

/// The frame of every DB2 printer: `body` builds the text from the owner's root R; the terminator
/// follows it with nothing between.
template <typename S, typename R, typename Body>
WideString printed(S& s, Body&& body) {
    WideString text;
    if (auto* r = dynamic_cast<R*>(s.GetRoot())) body(s, *r, text);
    text += pp::tok(s.TerminatorToken);
    return text;
}

/// A blank, then `part` with its later lines moved under its first character.
inline void appendAligned(WideString& text, const WideString& part) {
    if (part.empty()) return;
    text += DmChars;
    text += pp::indentBlock(part, pp::column(text));
}

/// A new line, IdentLen blanks, and `block` with every later line IdentLen further in.
inline void appendBlock(WideString& text, const WideString& block) {
    const int indent = gFmtOpt->IdentLen;
    pp::addLinebreak(text);
    text += WideString(static_cast<std::size_t>(indent < 0 ? 0 : indent), DmChars);
    text += pp::indentBlock(block, indent);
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
        text += pp::node(s);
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
