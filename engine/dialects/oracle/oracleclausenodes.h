// _TOracleElement, the base of the Oracle clause nodes (storage, partitioning, index, constraint
// state, external table, view and query clauses), and the text and walk helpers they share.
// A clause node points at the statement's tokens and at nodes that the parser's node factory
// owns; it owns only what it creates itself (a nested statement, a token list of its own).
// Nothing here lays out or writes output; the holders do.
#pragma once

#include "core/kxnode.h"
#include "core/sourcetoken.h"

namespace zant {

class TCustomSqlStatement;

/// _TOracleElement – base of every Oracle clause node. Adds no field. Every concrete class sets
/// its own node tag in its constructor, overrides GetAsPrettyText (or GetAsText) and Iterate,
/// and leaves its fields nullptr unless the grammar fills them.
class _TOracleElement : public TKx_Node {
public:
    explicit _TOracleElement(TKxComponent* AOwner = nullptr) : TKx_Node(AOwner) {}
    const char* ClassName() const override { return "_TOracleElement"; }

    /// Nothing to reset; 0. No class overrides it and no holder calls it.
    virtual int DoClear() { return 0; }
    /// Analysis of the clause for `statement`; the base does nothing and answers 0. Overrides
    /// run the base first and return its result unless their class says otherwise.
    virtual int DoParse(TCustomSqlStatement* statement);
    /// The pretty text: clause nodes write the same text both ways unless a class says so.
    WideString GetAsText() override { return GetAsPrettyText(); }
    /// Every concrete class builds its text; pure here so that neither text form can fall back
    /// on the other forever.
    WideString GetAsPrettyText() override = 0;

protected:
    /// The walk of a clause node: PreExecute on the node, `parts` (its tokens and children in
    /// source order), PostExecute; nothing when the visitor is disabled. An error ends this
    /// node's walk only: the visitor's depth is restored and the holder's walk goes on.
    template <class Parts>
    void walk(TKxVisitorAbs* visitor, Parts&& parts) {
        VisitFrame(visitor, [&] {
            visitor->PreExecute(this);
            parts();
            visitor->PostExecute(this);
        });
    }
    /// The layout of each node item of `list`, in order, under this node (flag true, no anchor):
    /// the items stack one per line.
    void stackedLayout(TKx_List* list);
    /// The layout of one child under this node (flag false), placed relative to `anchor` when
    /// given; nothing for nullptr.
    void childLayout(TKx_Node* child, TSourceToken* anchor = nullptr);
};

namespace oracleclause {

/// The text of a clause node under construction, by the shared text rules. `pretty` chooses the
/// tokens' and children's pretty texts (GetAsPrettyText) or plain texts (GetAsText). Absent
/// tokens and children write nothing (not even their blank).
class ClauseText {
public:
    explicit ClauseText(bool pretty) : pretty_(pretty) {}

    WideString text;

    WideString of(TSourceToken* token) const;
    WideString of(TKx_Node* node) const;
    /// A list item's text (a token or a node); empty for nullptr.
    WideString ofItem(TKxVisitedAbs* item) const;

    /// The token appended with no blank before it.
    ClauseText& glued(TSourceToken* token);
    ClauseText& glued(const WideString& part) {
        text += part;
        return *this;
    }
    /// One blank and the token.
    ClauseText& word(TSourceToken* token);
    /// One blank and the child's text unchanged.
    ClauseText& spaced(TKx_Node* child);
    /// One blank and `part` re-indented so that its later lines start under its first
    /// character.
    ClauseText& aligned(const WideString& part);
    ClauseText& aligned(TKx_Node* child);
    /// `part` re-indented by the length of the last line so far and appended with no blank.
    ClauseText& hanging(const WideString& part);
    ClauseText& hanging(TKx_Node* child);
    /// A line break (unless the text is empty or already ends in one), then the part as it is.
    ClauseText& nextLine(const WideString& part);
    ClauseText& nextLine(TKx_Node* child);
    ClauseText& nextLine(TSourceToken* token);
    /// A line break as PPAddLinebreak adds it, in place.
    ClauseText& lineBreak();
    /// The items' texts, each but the last followed by a line break; no separators.
    ClauseText& stacked(TKx_List* list);
    /// `open`, then the items each but the last followed by the next item's separator and a
    /// line break (CR LF alone with `plainLineEnds`), the block re-indented by the column after
    /// `open` (or by `fixedIndent` when it is 0 or more) and glued, then `close` glued.
    ClauseText& bracketed(TSourceToken* open, TKx_List* list, TSourceToken* close,
                          int fixedIndent = -1, bool plainLineEnds = false);

    /// The items' texts, each but the last followed by the next item's separator, on one line.
    WideString joinedWithSeparators(TKx_List* list) const;
    /// The items' texts each but the last followed by a line break (the stacked list alone).
    WideString stackedText(TKx_List* list) const;

private:
    bool pretty_;
};

/// PPAddLinebreak applied to `text` in place; only the trailing run is looked at, so a long
/// text built line by line costs no copy per line.
void addLinebreak(WideString& text);
/// Visits a token or node; nothing for nullptr.
void visitPart(TKxVisitedAbs* part, TKxVisitorAbs* visitor);
/// Visits the items of a list in order; with `withSeparators` each item after the first is
/// preceded by its separator token (when it has one). Nothing for nullptr.
void visitItems(TKx_List* list, TKxVisitorAbs* visitor, bool withSeparators);

}  // namespace oracleclause

}  // namespace zant
