// The Oracle clause-node base and the shared text and walk helpers (see the header).
#include "dialects/oracle/oracleclausenodes.h"

#include "core/kxbasetype_text.h"

namespace zant {

int _TOracleElement::DoParse(TCustomSqlStatement*) { return 0; }

void _TOracleElement::stackedLayout(TKx_List* list) {
    if (list == nullptr) return;
    for (TKxVisitedAbs* item : list->Items)
        if (TKx_Node* node = asNode(item)) node->ppv3(this, true, 0, 0, nullptr, elUnknown);
}

void _TOracleElement::childLayout(TKx_Node* child, TSourceToken* anchor) {
    if (child != nullptr) child->ppv3(this, false, 0, 0, anchor, elUnknown);
}

namespace oracleclause {

namespace {

// The last test takes in the tab (9) and the lower control codes. Line feed and carriage return,
// 10 and 13, need tests of their own, and 11 and 12 do not count as trailing.
bool isTrailing(WideChar c) { return c == u'\r' || c == u'\n' || c == u' ' || c < 10; }

}  // namespace

void addLinebreak(WideString& text) {
    // PPAddLinebreak depends on the trailing run only: apply it to the tail that starts at the
    // last character outside that run.
    std::size_t tail = text.size();
    while (tail > 0 && isTrailing(text[tail - 1])) --tail;
    // Steps back onto the last character that is kept, so that PPAddLinebreak sees what the run
    // follows. For "SELECT a" plus two blanks, tail goes from 10 to 8 and then to 7, and only "a"
    // with its blanks is passed on. If the text is empty or all trailing characters, tail stays 0
    // and the whole of it is passed.
    if (tail > 0) --tail;
    const WideString changed = PPAddLinebreak(text.substr(tail));
    text.replace(tail, WideString::npos, changed);
}

void visitPart(TKxVisitedAbs* part, TKxVisitorAbs* visitor) {
    if (part != nullptr) part->Iterate(visitor);
}

// A separator is stored on the item after it, not on the one before. That is why it is fetched
// from the current item and visited first, and why the first item's separator is not visited at
// all.
void visitItems(TKx_List* list, TKxVisitorAbs* visitor, bool withSeparators) {
    if (list == nullptr) return;
    for (std::size_t i = 0; i < list->Items.size(); ++i) {
        TKxVisitedAbs* item = list->Items[i];
        if (withSeparators && i > 0) {
            TSourceToken* sep = nullptr;
            if (TSourceToken* t = asToken(item)) sep = t->GetSeparatorToken();
            if (TKx_Node* n = asNode(item)) sep = n->SeparatorToken;
            visitPart(sep, visitor);
        }
        visitPart(item, visitor);
    }
}

WideString ClauseText::of(TSourceToken* token) const {
    if (token == nullptr) return {};
    return pretty_ ? token->GetAsPrettyText() : token->AsText;
}

WideString ClauseText::of(TKx_Node* node) const {
    if (node == nullptr) return {};
    return pretty_ ? node->GetAsPrettyText() : node->GetAsText();
}

WideString ClauseText::ofItem(TKxVisitedAbs* item) const {
    if (TSourceToken* t = asToken(item)) return of(t);
    return of(asNode(item));
}

ClauseText& ClauseText::glued(TSourceToken* token) {
    if (token != nullptr) text += of(token);
    return *this;
}

ClauseText& ClauseText::word(TSourceToken* token) {
    if (token != nullptr) {
        text += DmChars;
        text += of(token);
    }
    return *this;
}

ClauseText& ClauseText::spaced(TKx_Node* child) {
    if (child != nullptr) {
        text += DmChars;
        text += of(child);
    }
    return *this;
}

ClauseText& ClauseText::aligned(const WideString& part) {
    // Measured before the blank is added, with 1 to account for it: after "INDEX" (5 characters)
    // the column is 6, where the part's first character will stand. Measuring after the append
    // would make the 1 wrong.
    const int column = GetPPLength(text) + 1;
    text += DmChars;
    text += AdjustPos(part, column);
    return *this;
}

ClauseText& ClauseText::aligned(TKx_Node* child) {
    if (child != nullptr) aligned(of(child));
    return *this;
}

// Same idea as aligned but with no blank, so the column is the bare length; after "INDEX" it is 5.
ClauseText& ClauseText::hanging(const WideString& part) {
    text += AdjustPos(part, GetPPLength(text));
    return *this;
}

ClauseText& ClauseText::hanging(TKx_Node* child) {
    if (child != nullptr) hanging(of(child));
    return *this;
}

// Breaks the line even when the part is empty. The overloads for nodes and tokens test for nullptr
// first, so an absent clause leaves no empty line behind.
ClauseText& ClauseText::nextLine(const WideString& part) {
    addLinebreak(text);
    text += part;
    return *this;
}

ClauseText& ClauseText::nextLine(TKx_Node* child) {
    if (child != nullptr) nextLine(of(child));
    return *this;
}

ClauseText& ClauseText::nextLine(TSourceToken* token) {
    if (token != nullptr) nextLine(of(token));
    return *this;
}

ClauseText& ClauseText::lineBreak() {
    addLinebreak(text);
    return *this;
}

WideString ClauseText::stackedText(TKx_List* list) const {
    WideString block;
    if (list == nullptr) return block;
    for (std::size_t i = 0; i < list->Items.size(); ++i) {
        block += ofItem(list->Items[i]);
        // Comparing i + 1 with the size, rather than i with the size less 1, avoids unsigned
        // wraparound and puts no break after the last item.
        if (i + 1 < list->Items.size()) addLinebreak(block);
    }
    return block;
}

ClauseText& ClauseText::stacked(TKx_List* list) {
    text += stackedText(list);
    return *this;
}

// The opening token goes in first because the indent is measured from the text that includes it.
// The items are gathered in a separate block, so that one AdjustPos call indents both the breaks
// between items and those inside them. A null list gives just the two brackets.
ClauseText& ClauseText::bracketed(TSourceToken* open, TKx_List* list, TSourceToken* close,
                                  int fixedIndent, bool plainLineEnds) {
    glued(open);
    WideString block;
    if (list != nullptr) {
        for (std::size_t i = 0; i < list->Items.size(); ++i) {
            block += ofItem(list->Items[i]);
            if (i + 1 == list->Items.size()) break;
            TKxVisitedAbs* next = list->Items[i + 1];
            TSourceToken* sep = asToken(next) != nullptr  ? asToken(next)->GetSeparatorToken()
                                : asNode(next) != nullptr ? asNode(next)->SeparatorToken
                                                          : nullptr;
            block += of(sep);
            if (plainLineEnds)
                block += return_code;
            else
                addLinebreak(block);
        }
    }
    // After "PARTITION (" the length is 11, so later lines are indented by 11. A fixedIndent of 0
    // is a real request for no indent; only a negative value selects the measured column.
    text += AdjustPos(block, fixedIndent >= 0 ? fixedIndent : GetPPLength(text));
    glued(close);
    return *this;
}

// Adds nothing of its own between items: a and b with a bare comma give a,b. The separator is read
// from the next item, where it is stored, so the first item's separator is left out.
WideString ClauseText::joinedWithSeparators(TKx_List* list) const {
    WideString joined;
    if (list == nullptr) return joined;
    for (std::size_t i = 0; i < list->Items.size(); ++i) {
        joined += ofItem(list->Items[i]);
        if (i + 1 == list->Items.size()) break;
        TKxVisitedAbs* next = list->Items[i + 1];
        if (TSourceToken* t = asToken(next)) joined += of(t->GetSeparatorToken());
        if (TKx_Node* n = asNode(next)) joined += of(n->SeparatorToken);
    }
    return joined;
}

}  // namespace oracleclause

}  // namespace zant
