// The printer bases: TDummyPP and TFmtOptPP (TCustomPP itself is declared with the node base),
// the text helpers every printer shares (owner check, words, new lines, keyword column), and
// createTreePrinters, the exported call that gives every node of a tree its printer. Printers
// build text only; they never change a token's layout attributes.
#pragma once

#include <cstdint>

#include "core/kxbasetype.h"
#include "core/kxnode.h"

namespace zant {

class TSourceToken;

/// TDummyPP – a printer that answers its owner's plain text. Nothing in the engine creates it.
class TDummyPP : public TCustomPP {
public:
    explicit TDummyPP(TKxComponent* AOwner = nullptr) : TCustomPP(AOwner) {}
    const char* ClassName() const override { return "TDummyPP"; }
    /// The owner's GetAsText; for an owner that is not a node, "Pretty printer owner class is
    /// wrong: " and the owner's class name.
    WideString GetAsPrettyText() override;
};

/// TFmtOptPP – base of the printers that hand their list and condition options down to the
/// printers of their operands (expressions, function calls). The working values stand for the
/// options of gFmtOpt while this printer works; they are copied from gFmtOpt at creation, and an
/// enclosing printer may overwrite them for one call between BackupFmtOpt and RestoreFmtOpt.
class TFmtOptPP : public TCustomPP {
public:
    /// Registers with the owner, then copies the three options into the working and the backup
    /// values.
    explicit TFmtOptPP(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TFmtOptPP"; }

    /// Backup values, written by BackupFmtOpt.
    TLinefeedsCommaOption BackupLinefeedsComma = lfAfterComma;
    TLinefeedsAndOrOption BackupLinefeedsAndOr = lfbeforeAndOr;
    TAlignStyle BackupExpressionAlign = asWrapped;
    /// Working values: LinefeedsComma_options, LinefeedsAndOr_options, Expression_Align_Style.
    TLinefeedsCommaOption LinefeedsComma = lfAfterComma;
    TLinefeedsAndOrOption LinefeedsAndOr = lfbeforeAndOr;
    TAlignStyle ExpressionAlign = asWrapped;

    /// Copies the working values into the backup values.
    void BackupFmtOpt();
    /// Copies the backup values into the working values.
    void RestoreFmtOpt();
    /// Writes this printer's working values into `operand`'s working values.
    void handDownTo(TFmtOptPP* operand) const;
};

/// Creates the printer of every node reachable from `root` (the grammar's nodes a statement
/// keeps, nested queries, and the joins, tables, columns and clauses of the statement model), so
/// that a printer's operands have printers too. A statement that has not been parsed is parsed
/// first. Nodes that already have a printer keep it. Walks without recursion on the depth of
/// the tree. Returns how many of the reached nodes hold a printer afterwards.
int createTreePrinters(TKx_Node* root);

/// Shared pieces of the printers' text building.
namespace pp {

/// The token's pretty text (its case rule applied, its comments kept); empty for nullptr.
WideString tok(TSourceToken* token);
/// The node's pretty text; empty for nullptr.
WideString node(TKx_Node* node);
/// Raw token i of the node; nullptr when absent.
TSourceToken* raw(TKx_Node* node, int i);
int rawCount(TKx_Node* node);
/// Pretty texts of raw tokens first..last (inclusive), joined by `separator`; absent ones skipped.
WideString rawWords(TKx_Node* node, int first, int last, const WideString& separator = u" ");
/// Neither empty nor a single blank.
bool nonBlank(const WideString& text);
/// `text` without its trailing blanks, ended by PPAddLinebreak: no line of a printed text
/// ends in blanks.
WideString breakLine(const WideString& text);
/// PPAddLinebreak in place, so that a long text grows without being copied.
void addLinebreak(WideString& text);
/// `text` ended by breakLine, then `column` blanks.
void newLine(WideString& text, int column);
/// The indentation unit: IdentLen blanks, or under UseTab IdentLen div TabSize tabs and the
/// remainder as blanks.
WideString indentUnit();
/// A clause keyword padded to `width`: blanks after it for aloLeft, before it otherwise.
WideString keyword(const WideString& word, int width, TAlignOption align);
/// Appends a blank and `word` (the word alone when `text` is empty); nothing for an empty word.
void appendWord(WideString& text, const WideString& word);
/// `part` re-indented to the length of the last line of `text`, appended to it.
void appendAtColumn(WideString& text, const WideString& part);
/// "Owner class should be " + expected + ", error classtype:" + the owner's class name.
WideString ownerMessage(const char* expected, const TKxComponent* owner);
/// Appends a list separator to `text` by the list's style and comma option: on the same line
/// (asWrapped, lfNolinebreakComma), ending the line (lfAfterComma) or beginning the next line
/// (lfBeforeComma; lfbeforeCommaWithSpace adds a blank after it).
void placeSeparator(WideString& text, const WideString& separator, TAlignStyle style,
                    TLinefeedsCommaOption commaOption);
/// A clause holder's words and nodes in the order they stand in the script, one blank apart:
/// its tokens, its raw tokens and its nodes (FOR u PROPAGATE IMMEDIATE has a name between its
/// words). A node that is no holder is written by its pretty text; empty for nullptr.
WideString holderText(TKx_Node* clause);
/// n blanks (none for n < 0).
WideString blanks(int n);

}  // namespace pp

}  // namespace zant
