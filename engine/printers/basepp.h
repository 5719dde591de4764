// The printer bases: TDummyPP, TFmtOptPP and TPrinter, the frame every printer runs in (TCustomPP
// itself is declared with the node base); the text helpers every printer shares (owner check,
// words, new lines, keyword column, lists, re-indenting); and createTreePrinters, the exported
// call that gives every node of a tree its printer. Printers build text only; they never change a
// token's layout attributes.
//
// The clause getters of the statements are asked for their pretty texts directly
// (GetWhereClauseAsPrettyText, a node's GetAsPrettyText) rather than through a pretty-text flag
// on the statement: the text is the same, and printing leaves no state behind that would change
// what the statement's plain-text getters answer afterwards.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/kxbasetype.h"
#include "core/kxfmtopt.h"
#include "core/kxnode.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

class TSourceToken;
class TCustomSqlStatement;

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

/// The name of a printer's owner class, given as a template argument of TPrinter.
template <std::size_t N>
struct OwnerClassName {
    char text[N];
    constexpr OwnerClassName(const char (&name)[N]) { std::copy_n(name, N, text); }
};

namespace pp {
/// The frame of TPrinter (see there) around `print`, for an owner of the printer's class;
/// `answer` gets what the frame answered.
WideString framed(TKx_Node* owner, const std::function<WideString()>& print,
                  TPrintAnswer& answer);
inline WideString framed(TKx_Node* owner, const std::function<WideString()>& print) {
    TPrintAnswer answer = paPrinted;
    return framed(owner, print, answer);
}
/// "Owner class should be " + expected + ", error classtype:" + the owner's class name.
WideString ownerMessage(const char* expected, const TKxComponent* owner);
}  // namespace pp

/// TPrinter – the frame every printer runs in; a printer class derives from it (through `Base`,
/// TCustomPP or TFmtOptPP) and writes `print`. GetAsPrettyText checks the owner's class and
/// answers the owner-check message for an owner of another class. A statement that is not
/// parsed yet is parsed; one that does not parse answers its text as written. Otherwise the
/// printed text is answered only when it reads back as the owner's own tokens (its words by
/// code and letters, its literals, quoted names and comments byte for byte); else the owner's
/// own text stands (pp::ownText), so that no printer can lose, change, double or reorder a word.
/// The outermost printer's text is read back once; when that fails the tree is printed again
/// with every printer inside checked, so that only the statements and nodes at fault keep their
/// own text. While the outermost printer works, the line breaks inside the literals, quoted
/// names and comments around its owner are hidden, so that no re-indenting, trimming or tab
/// rule can reach inside them; the answer has them back. Every text answered as written in
/// place of a printed one is visible: the printer's LastAnswer says so, and the swap handler
/// (pp::setSwapHandler) gets each place.
template <class S, OwnerClassName Name, class Base = TCustomPP>
class TPrinter : public Base {
public:
    using Base::Base;
    WideString GetAsPrettyText() final {
        auto* owner = dynamic_cast<S*>(this->Owner());
        if (owner == nullptr) return pp::ownerMessage(Name.text, this->Owner());
        return pp::framed(owner, [&] { return print(owner); }, this->LastAnswer);
    }

protected:
    /// The owner's formatted text; `owner` is of the printer's class and, for a statement,
    /// parsed.
    virtual WideString print(S* owner) = 0;
};

/// Creates the printer of every node reachable from `root` (the grammar's nodes a statement
/// keeps, nested queries, and the joins, tables, columns and clauses of the statement model), so
/// that a printer's operands have printers too. A statement that has not been parsed is parsed
/// first. Nodes that already have a printer keep it. Walks without recursion on the depth of
/// the tree. Returns how many of the reached nodes hold a printer afterwards.
int createTreePrinters(TKx_Node* root);

/// Shared pieces of the printers' text building.
namespace pp {

/// Makes the node's printer of class `Printer` once; a second call keeps the first printer.
template <typename Printer>
void makePrinter(TKx_Node* node) {
    if (node->CustomPP() == nullptr) node->SetCustomPP(new Printer(node));
}

/// The own text of a statement or node: its tokens from the first to the last solid one as written,
/// each word in the letter case of the options, with the comments that belong to them (the block
/// above the first token, the comment ending the last line) as a token's pretty text brings
/// them; its later lines moved left by the column of its first token, so that the text does not
/// depend on where the statement stood.
WideString ownText(TKx_Node* node);
/// The text of the tokens `first` to `last` of a script's token list as written: the comments
/// above `first`, then the text up to `last` and the blanks and comment that end its line; up
/// to the end of the script when nothing solid follows `last`. Empty when they are not in one
/// list.
WideString writtenText(TSourceToken* first, TSourceToken* last);
/// Whether `printed` reads, in the statement's dialect, as the same tokens as `own`: words and
/// operators by their codes and case-folded texts, literals, quoted names and comments byte for
/// byte (a literal laid out as the SQL it holds by notedLaidOutLiteral counts when it holds
/// the same tokens, and a line comment the compact modes wrap as "/* -- note */" counts as
/// itself), blanks and line breaks aside; with `terminatorAside`, a terminator that
/// ends either text aside.
bool readsBackAs(const WideString& printed, const WideString& own, TDbVendor vendor,
                 bool terminatorAside = false);
/// A place where a print answered text as written instead of its formatted text.
struct Swap {
    /// The statement or node whose text stands as written; nullptr for a stretch of a
    /// statement that is no node of its own.
    TKx_Node* owner = nullptr;
    /// Why: paOwnText (the printed text did not read back as its tokens), paNotParsed,
    /// paTooDeep or paNoPrinter.
    TPrintAnswer answer = paOwnText;
    /// The text the printer made; empty when it made none.
    WideString printed;
    /// The text answered in its place.
    WideString written;
};
/// Called, when set, for each swap of a print, once the outermost printer's text is finished
/// (each place once, however often the tree was printed to find it), and for a statement
/// without printer asked for through pp::node outside a print. Empty by default. Per thread.
using SwapHandler = std::function<void(const Swap&)>;
void setSwapHandler(SwapHandler handler);
/// Records that the print in progress writes `owner` as `written` because no printer writes
/// its kind (paNoPrinter).
void noteNoPrinter(TKx_Node* owner, const WideString& written);
/// Records that the printer of the statement being printed put its list items in another order
/// on purpose (an option sorts them): its read-back check then compares the tokens whatever
/// their order. Only meaningful while a printer works.
void noteReorderedItems();
/// Records that the printers wrote the string literal `literal` (as it stands in the script)
/// laid out as the statement it holds, so that the read-back check compares its content by
/// tokens. Only meaningful while a printer works.
void noteLaidOutLiteral(const WideString& literal);
/// The tokens `first` to `last` of a script's token list as written, as a token's pretty text
/// builds them (words in the letter case of the options, the comments that belong to them), the
/// later lines moved left by the column of `first`; empty when they are not in one list.
WideString writtenRange(TSourceToken* first, TSourceToken* last);
/// The solid tokens strictly between `after` and `before` (of one token list) as written
/// (writtenRange); empty when there are none.
WideString writtenBetween(TSourceToken* after, TSourceToken* before);
/// `printed`, the text a printer made of `node`; the node's own text as written instead when
/// `printed` leaves out some of the node's words (its tokens are the node's with some missing).
/// For the parts of a statement whose text may leave out words the tree does not keep.
WideString checkedText(TKx_Node* node, const WideString& printed);
/// The same for a part of a statement from token `first` to `last`.
WideString checkedText(TSourceToken* first, TSourceToken* last, const WideString& printed);
/// The last solid token of a node or statement in its script (with its terminator, and for a
/// FROM entry the parenthesis that closes TABLE ( ... )); nullptr when unknown.
TSourceToken* lastTokenOf(TKx_Node* node);
/// Whether the last token of `text` that is not a comment, read in the dialect of the print in
/// progress, is a statement terminator (";", or the "@", "/" or delimiter a script uses).
bool endsWithTerminator(const WideString& text);
/// The statement's last solid token before its terminator (its last one when it has none).
TSourceToken* lastWordOf(TCustomSqlStatement* s);
/// A part of a statement a printer writes by its own text: its first and last token in the
/// script (nullptr when unknown) and the text.
struct KnownPart {
    TSourceToken* first = nullptr;
    TSourceToken* last = nullptr;
    WideString text;
};
/// The part that `node` covers, written as `text`.
KnownPart partOf(TKx_Node* node, WideString text);
/// The lines of the stretch of a statement after the token `after` up to `last` (of one token
/// list), in script order: each known part that lies in it by its text, and each run of tokens
/// that no known part covers as written, so that no word of a clause the printer does not know
/// is lost. A run of commas only ends the line before it. Empty when the stretch is empty.
std::vector<WideString> stretchLines(TSourceToken* after, TSourceToken* last,
                                     std::vector<KnownPart> parts);
/// The clauses of a stretch as written, one a line: clause i from `starts[i]` up to the solid
/// token before the next start, the last one up to `last`. The starts are sorted and taken once;
/// those not before `last` in its token list are left out.
std::vector<WideString> writtenClauses(std::vector<TSourceToken*> starts, TSourceToken* last);
/// Whether a literal, quoted name or comment of `text`, read in the dialect, spans lines.
bool holdsMultiLineToken(const WideString& text, TDbVendor vendor);
/// `text` with the line breaks hidden inside literals, quoted names and comments shown again.
WideString unhidden(const WideString& text);
/// Whether `text` holds a line break hidden inside a literal, quoted name or comment.
bool holdsHiddenBreak(const WideString& text);

/// The token's pretty text (its case rule applied, its comments kept); empty for nullptr.
WideString tok(TSourceToken* token);
/// The node's pretty text; empty for nullptr. A statement without a printer gives its own text
/// (ownText), a swap with the answer paNoPrinter: its plain text would drop its comments. The text may hold lines kept aside by
/// indentBlock, for a printer to place; asked for in any other way, a nested printer's text has
/// them written out.
WideString node(TKx_Node* node);
/// The node's pretty text asked for as pp::node asks (without its rule for statements): the
/// text may hold lines kept aside.
WideString asked(TKx_Node* node);
/// The pretty text of a node that writes its own (`build`), whose text holds lines kept aside
/// only when a printer asked for it through pp::node or pp::asked.
WideString ownPretty(TKx_Node* node, const std::function<WideString()>& build);
/// Raw token i of the node; nullptr when absent.
TSourceToken* raw(TKx_Node* node, int i);
using parsenodes::rawCount;
/// Pretty texts of raw tokens first..last (inclusive), joined by `separator`; absent ones skipped.
WideString rawWords(TKx_Node* node, int first, int last, const WideString& separator = u" ");
using parsenodes::nonBlank;
/// `text` without its trailing blanks, ended by PPAddLinebreak: no line of a printed text
/// ends in blanks.
WideString breakLine(const WideString& text);
/// PPAddLinebreak in place, so that a long text grows without being copied.
void addLinebreak(WideString& text);
/// `text` ended by breakLine, then `column` blanks.
void newLine(WideString& text, int column = 0);
/// Every later line of `text` moved `column` columns right (an empty line stays empty), any line
/// break (CR LF, CR or LF) kept as it stands, trailing blanks dropped and, under UseTab, the
/// leading blanks of each line turned into tabs. The inside of a literal, quoted name or comment
/// is never touched: while a printer works, the line breaks there are hidden. Linear in the text.
WideString indent(const WideString& text, int column);
/// indent for a block of statements that an enclosing printer may move again (a body under its
/// heading): while a printer works, the lines between the first line and the last one holding a
/// word are kept aside and written out once, moved by every enclosing printer at a time, when the
/// outermost printer's text is finished. A nesting N deep then costs each line once, not N
/// times. Until then the text holds one line in their place, which the helpers here (indent,
/// indentBlock, trimLineEnds, expanded and the read-back checks) understand; the first line and
/// the last ones stay as they are.
WideString indentBlock(const WideString& text, int column);
/// AdjustPos (every CR LF followed by `n` blanks, the end trimmed, tabs under UseTab) for a text
/// that may hold lines kept aside, which it moves as blocks where AdjustPos would move each of
/// their lines alike, writing them out otherwise; like indentBlock it keeps the lines between
/// the first one and the last one holding a word aside when they are many or stand for lines
/// kept aside already, so that a nesting of parts that move their inner parts this way (CASE
/// inside CASE) costs each line once.
WideString adjustBlock(const WideString& text, int n);
/// `text` without the blanks and tabs that end each of its lines.
WideString trimLineEnds(const WideString& text);
/// `text` with the lines kept aside by indentBlock written out; `text` itself when it holds
/// none.
WideString expanded(const WideString& text);
/// The length of the last line of `text` (a hidden line break ends a line too).
int column(const WideString& text);
/// The indentation unit: IdentLen blanks, or under UseTab IdentLen div TabSize tabs and the
/// remainder as blanks.
WideString indentUnit();
/// A clause keyword padded to `width`: blanks after it for aloLeft, before it otherwise.
WideString keyword(const WideString& word, int width, TAlignOption align);
/// Appends a blank and `word` (the word alone when `text` is empty); nothing for an empty word.
void appendWord(WideString& text, const WideString& word);
/// `part` re-indented to the length of the last line of `text`, appended to it.
void appendAtColumn(WideString& text, const WideString& part);

/// Text under construction that knows where its last line starts, so that appending a part at
/// the current column costs the part only, not the line or the text built so far: a list of
/// 100,000 items is built in linear time.
class LineText {
public:
    WideString text;
    /// The length of the last line.
    int column() const;
    /// Appends `part` as it stands.
    void append(const WideString& part);
    /// Appends `part` re-indented to the current column.
    void appendAtColumn(const WideString& part);
    /// PPAddLinebreak in place.
    void addLinebreak();
    /// Appends a list separator as placeSeparator does.
    void placeSeparator(const WideString& separator, TAlignStyle style,
                        TLinefeedsCommaOption commaOption);

private:
    /// Index of the first character of the last line; text before it never changes again.
    std::size_t lineStart_ = 0;
    void advance(std::size_t from);
};

/// The items' pretty texts, each continuing at the current column, each after its separator
/// token (`fallback` when it has none) placed by `style` and `commaOption`. Linear in the text.
template <typename Item>
WideString joinItems(const std::vector<Item*>& items, TAlignStyle style,
                     TLinefeedsCommaOption commaOption, const WideString& fallback = u",") {
    LineText list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            list.placeSeparator(
                items[i]->SeparatorToken != nullptr ? tok(items[i]->SeparatorToken) : fallback,
                style, commaOption);
        list.appendAtColumn(asked(items[i]));
    }
    return std::move(list.text);
}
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
