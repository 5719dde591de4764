// The printer bases, the shared text helpers and the walk that creates the printers of a tree.
#include "printers/basepp.h"

#include <pthread.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxerror.h"
#include "core/kxfmtopt.h"
#include "core/kxobjectlist.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_query.h"
#include "platform/widecase.h"
#include "statements/sqlstatement.h"

namespace zant {

// ---------------------------------------------------------------------------------------------
// TDummyPP, TFmtOptPP

WideString TDummyPP::GetAsPrettyText() {
    if (auto* node = dynamic_cast<TKx_Node*>(Owner())) return node->GetAsText();
    return u"Pretty printer owner class is wrong: " +
           FromUtf8(Owner() != nullptr ? Owner()->ClassName() : "nil");
}

TFmtOptPP::TFmtOptPP(TKxComponent* AOwner) : TCustomPP(AOwner) {
    LinefeedsComma = BackupLinefeedsComma = gFmtOpt->LinefeedsComma_options;
    LinefeedsAndOr = BackupLinefeedsAndOr = gFmtOpt->LinefeedsAndOr_options;
    ExpressionAlign = BackupExpressionAlign = gFmtOpt->Expression_Align_Style;
}

void TFmtOptPP::BackupFmtOpt() {
    BackupLinefeedsComma = LinefeedsComma;
    BackupLinefeedsAndOr = LinefeedsAndOr;
    BackupExpressionAlign = ExpressionAlign;
}

void TFmtOptPP::RestoreFmtOpt() {
    LinefeedsComma = BackupLinefeedsComma;
    LinefeedsAndOr = BackupLinefeedsAndOr;
    ExpressionAlign = BackupExpressionAlign;
}

void TFmtOptPP::handDownTo(TFmtOptPP* operand) const {
    operand->LinefeedsComma = LinefeedsComma;
    operand->LinefeedsAndOr = LinefeedsAndOr;
    operand->ExpressionAlign = ExpressionAlign;
}

// ---------------------------------------------------------------------------------------------
// The frame of every printer

namespace {

// While the outermost printer works, a line break inside a token (a literal, a quoted name, a
// comment) is written as one of these noncharacters, which no text of a script needs: the
// re-indenting, trimming and tab rules of the printers and of the nodes' texts see no line
// there and leave the token as it stands.
constexpr WideChar kHiddenCR = u'\xFDD0';
constexpr WideChar kHiddenLF = u'\xFDD1';

bool isHiddenBreak(WideChar c) { return c == kHiddenCR || c == kHiddenLF; }

// A block of finished lines that an enclosing printer moves right (pp::indentBlock) stands in
// its text as one line of its own: this noncharacter and the block's number in kBlockDigits
// hexadecimal digits (noncharacters too). The lines are written out once, when the outermost
// printer's text is finished, so that a nesting N deep moves each line once, not N times.
constexpr WideChar kBlockMark = u'\xFDD2';
constexpr WideChar kBlockDigit0 = u'\xFDE0';
constexpr std::size_t kBlockDigits = 6;
constexpr std::size_t kBlockLineSize = 1 + kBlockDigits;
/// A text whose middle lines are shorter than this is moved as it stands.
constexpr std::size_t kMinBlockChars = 128;

/// The lines a block line stands for and how the printers moved them since: `lead` blanks
/// before each line that is not empty, the blanks and tabs that end each line dropped
/// (`trimmed`), leading blanks turned into tabs (`tabbed`, UseTab). The three commute, so the
/// moves of any number of enclosing printers add up to one state. A `plain` block (and every
/// block it holds) has only CR LF line breaks and no line of blanks and tabs alone: AdjustPos,
/// which moves empty lines too and breaks lines at CR LF only, moves it as indent does.
struct DeferredBlock {
    std::shared_ptr<const WideString> lines;
    int lead = 0;
    bool trimmed = false;
    bool tabbed = false;
    bool plain = false;
};

/// The print in progress on this thread: the tokens whose line breaks are hidden (with their
/// texts as written) and the literals written laid out as the SQL they hold.
struct PrintFrame {
    /// The dialect the texts are read in: the outermost owner's statement's.
    TDbVendor vendor = DbVMssql;
    std::vector<std::pair<TSourceToken*, WideString>> hidden;
    std::unordered_set<WideString> laidOut;
    /// The blocks whose lines are written out when the text is finished (pp::indentBlock).
    std::vector<DeferredBlock> blocks;
    /// Whether a token around the owner holds the character of a block line, so that no block
    /// is kept aside (pp::indentBlock).
    bool noBlocks = false;
    /// Whether every line break inside the owner's tokens is hidden: only then is each line of
    /// the text a line of layout, whose leading blanks may become tabs.
    bool breaksHidden = false;
    /// Whether the statements inside the outermost one are checked each (the second print).
    bool checkNested = false;
    /// Whether a check failed during the print.
    bool failed = false;
    /// The swaps of the print, handed to the swap handler when the text is finished.
    std::vector<pp::Swap> swaps;
};
thread_local PrintFrame* currentFrame = nullptr;

/// The statement being checked innermost on this thread: whether its printer put list items
/// in another order on purpose (the option that sorts declared variables).
struct StatementCheck {
    bool reordered = false;
};
thread_local StatementCheck* currentCheck = nullptr;
thread_local pp::SwapHandler swapHandler;

/// Records a swap: in the print in progress, or straight to the handler outside one.
void reportSwap(pp::Swap swap) {
    if (currentFrame != nullptr) {
        currentFrame->swaps.push_back(std::move(swap));
        return;
    }
    if (swapHandler) swapHandler(swap);
}

/// How many swaps the print in progress has recorded.
std::size_t swapCount() { return currentFrame != nullptr ? currentFrame->swaps.size() : 0; }
/// The node whose pretty text a printer asks for through pp::node, until its printer starts:
/// that printer may answer lines kept aside (pp::indentBlock), which only the printers' helpers
/// read. A text asked for in any other way (a statement's clause getter, a table's text) has
/// its lines written out.
thread_local TKx_Node* askedByPrinter = nullptr;

/// Where an owner stands in its script's token list: its first and last solid token.
struct OwnRange {
    TSourceTokenList* list = nullptr;
    int first = 0;
    int last = 0;
    /// A statement that keeps no token list of its own (a node of a PL/SQL unit, a body
    /// statement of a routine) knows its start and end tokens only; its printer may rightly
    /// write the script's tokens that follow (a trigger's CALL body, the ";" after a cursor's
    /// query).
    bool extensible = false;
};

/// The tokens around a FROM entry's table that a walk of the entry does not reach: the keyword
/// and the parentheses of TABLE ( ... ) and the parentheses around the whole reference.
template <typename Take>
void takeTableFrame(TKxTable* table, Take take) {
    if (table == nullptr) return;
    take(table->LeftParen);
    take(table->RightParen);
    if (auto* ref = dynamic_cast<TKx_TableRef*>(table->SourceNode)) {
        take(ref->CollectionKeyword);
        take(ref->CollectionLeftParen);
        take(ref->CollectionRightParen);
    }
}

/// The range of an owner: the tokens of a statement's own token list, its start and end
/// tokens, the ";" that ends it, and for a FROM entry the frame of its table.
bool ownRange(TKx_Node* owner, OwnRange& range) {
    TSourceToken* a = nullptr;
    TSourceToken* b = nullptr;
    auto take = [&](TSourceToken* t) {
        if (t == nullptr || t->Container == nullptr || t->PosInList < 0) return;
        if (a != nullptr && t->Container != a->Container) return;
        if (a == nullptr || t->PosInList < a->PosInList) a = t;
        if (b == nullptr || t->PosInList > b->PosInList) b = t;
    };
    auto* stmt = dynamic_cast<TCustomSqlStatement*>(owner);
    bool ownList = false;
    if (stmt != nullptr && stmt->SourceTokenList) {
        TSourceTokenList* own = stmt->SourceTokenList.get();
        for (int i = 0; i < own->Count(); ++i) {
            TSourceToken* t = own->GetItem(i);
            if (!t->IsSolidToken() || t->AsText.empty()) continue;
            take(t);
            ownList = true;
        }
    }
    // Only solid tokens: the start or end token of a statement not parsed yet may be a comment
    // that belongs to the next statement.
    auto takeSolid = [&](TSourceToken* t) {
        if (t != nullptr && t->IsSolidToken() && !t->AsText.empty()) take(t);
    };
    try {
        takeSolid(owner->GetStartToken());
        takeSolid(owner->GetEndToken());
    } catch (const std::exception&) {
        if (a == nullptr) return false;
    }
    take(owner->SemicolonToken);
    if (stmt != nullptr) take(stmt->TerminatorToken);
    if (auto* join = dynamic_cast<TKxJoin*>(owner)) {
        takeTableFrame(join->JoinTable, take);
        for (int i = 0; join->JoinItems && i < join->JoinItems->Count(); ++i)
            takeTableFrame(join->JoinItems->GetItem(i)->JoinItemTable, take);
    }
    if (auto* item = dynamic_cast<TKxJoinItem*>(owner)) takeTableFrame(item->JoinItemTable, take);
    if (auto* table = dynamic_cast<TKxTable*>(owner)) takeTableFrame(table, take);
    // A clause holder keeps its words in its slots, where a walk may not reach them all.
    if (auto* holder = dynamic_cast<TKx_DummyNode*>(owner)) {
        for (int n = 1; n <= 8; ++n) take(holder->tokenAt(n));
        for (int i = 0; i < pp::rawCount(holder); ++i) take(pp::raw(holder, i));
    }
    if (a == nullptr || b == nullptr) return false;
    range.list = a->Container;
    range.first = a->PosInList;
    range.last = b->PosInList;
    range.extensible = !ownList;
    return range.first <= range.last && range.last < range.list->Count() &&
           range.list->GetItem(range.first) == a && range.list->GetItem(range.last) == b;
}

/// The width of a tab in a text written as it stands: the width the writers give one under
/// UseTab, so that a printed text read again stands where it stood.
int tabWidth() { return std::max(1, static_cast<int>(gFmtOpt->TabSize)); }

/// The column at which the range's first token stands: the width of the text between the line
/// break before it and the token, a tab reaching the next multiple of tabWidth.
int firstColumn(const OwnRange& range) {
    int i = range.first - 1;
    for (; i >= 0; --i)
        if (range.list->GetItem(i)->AsText.find_last_of(u"\r\n") != WideString::npos) break;
    int column = 0;
    for (int k = std::max(i, 0); k < range.first; ++k) {
        const WideString& text = range.list->GetItem(k)->AsText;
        std::size_t from = 0;
        if (k == i) from = text.find_last_of(u"\r\n") + 1;
        for (std::size_t j = from; j < text.size(); ++j)
            column = text[j] == u'\t' ? (column / tabWidth() + 1) * tabWidth() : column + 1;
    }
    return column;
}

/// `text` with up to `column` columns of blanks or tabs taken from the start of every line but
/// the first (a line indented with tabs has what is left written as blanks):
/// a statement's text as written, from wherever it stood, with its lines kept where they stand
/// against its first one, so that an enclosing printer can place it.
WideString shiftedLeft(const WideString& text, int column) {
    if (column <= 0) return text;
    WideString out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const WideChar c = text[i++];
        out += c;
        if (c != u'\r' && c != u'\n') continue;
        if (c == u'\r' && i < text.size() && text[i] == u'\n') out += text[i++];
        std::size_t end = i;
        int width = 0;
        bool tabs = false;
        while (end < text.size() && (text[end] == DmChars || text[end] == u'\t')) {
            tabs = tabs || text[end] == u'\t';
            width = text[end] == u'\t' ? (width / tabWidth() + 1) * tabWidth() : width + 1;
            ++end;
        }
        if (!tabs) {
            i += static_cast<std::size_t>(std::min(column, width));
            continue;
        }
        // Tabs measured by their width: the line keeps its place against the first one.
        out.append(static_cast<std::size_t>(std::max(0, width - column)), DmChars);
        i = end;
    }
    return out;
}

/// The range's text as a token's pretty text builds it (see pp::ownText). Building it applies
/// the letter-case rule to the words in place; their texts are put back, so that reading a
/// statement's own text changes nothing a printer reads afterwards.
WideString rangeText(const OwnRange& range) {
    std::vector<std::pair<TSourceToken*, WideString>> written;
    for (int i = range.first; i <= range.last; ++i) {
        TSourceToken* t = range.list->GetItem(i);
        if (t->IsSolidToken()) written.emplace_back(t, t->AsText);
    }
    WideString text;
    range.list->TokensToString(range.first, range.last, {}, text);
    for (auto& [token, before] : written) token->AsText = std::move(before);
    return shiftedLeft(text, firstColumn(range));
}

/// Hides the line breaks inside the tokens of the owner and of the blanks and comments around
/// it; nothing when one of them already holds a hiding character.
void hideBreaks(PrintFrame& frame, TKx_Node* owner) {
    OwnRange range;
    if (!ownRange(owner, range)) return;
    TSourceTokenList* list = range.list;
    int first = range.first;
    // A node's printer may write the rest of its unit (see OwnRange::extensible).
    int last = range.extensible ? list->Count() - 1 : range.last;
    while (first > 0 && !list->GetItem(first - 1)->IsSolidToken()) --first;
    while (last + 1 < list->Count() && !list->GetItem(last + 1)->IsSolidToken()) ++last;
    std::vector<TSourceToken*> multiLine;
    for (int i = first; i <= last; ++i) {
        TSourceToken* t = list->GetItem(i);
        if (t->TokenType == ttReturn || t->TokenType == ttWhiteSpace) continue;
        const WideString& text = t->AsText;
        if (text.find(kBlockMark) != WideString::npos) frame.noBlocks = true;
        if (std::any_of(text.begin(), text.end(), isHiddenBreak)) return;
        if (text.find_first_of(u"\r\n") != WideString::npos) multiLine.push_back(t);
    }
    frame.breaksHidden = true;
    for (TSourceToken* t : multiLine) {
        frame.hidden.emplace_back(t, t->AsText);
        for (WideChar& c : t->AsText) {
            if (c == u'\r') c = kHiddenCR;
            if (c == u'\n') c = kHiddenLF;
        }
    }
}

/// Sets up the frame of the outermost printer and takes it down again, the tokens' texts
/// restored also when the print raises.
class FrameScope {
public:
    explicit FrameScope(TKx_Node* owner) {
        if (currentFrame != nullptr) return;
        currentFrame = &frame_;
        outermost_ = true;
        auto* stmt = dynamic_cast<TCustomSqlStatement*>(owner);
        if (stmt == nullptr) stmt = owner->OwnerStmt;
        frame_.vendor = stmt != nullptr ? stmt->DBVendor : owner->DBVendor;
        hideBreaks(frame_, owner);
    }
    ~FrameScope() {
        if (!outermost_) return;
        for (auto& [token, text] : frame_.hidden) token->AsText = std::move(text);
        currentFrame = nullptr;
    }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
    bool isOutermost() const { return outermost_; }
    /// Whether the outermost check passed.
    bool passed() const { return !frame_.failed; }
    /// Sets up the second print, with every statement inside checked; false when that was
    /// done already.
    bool printsAgain() {
        if (frame_.checkNested) return false;
        frame_.failed = false;
        frame_.swaps.clear();
        return true;
    }
    /// Forgets the swaps recorded so far (a print that stopped).
    void dropSwaps() { frame_.swaps.clear(); }
    /// Hands the swaps of the print to the handler; the outermost frame only.
    void deliverSwaps() {
        if (!outermost_) return;
        std::vector<pp::Swap> swaps = std::move(frame_.swaps);
        frame_.swaps.clear();
        if (!swapHandler) return;
        for (pp::Swap& swap : swaps) {
            swap.printed = pp::unhidden(swap.printed);
            swap.written = pp::unhidden(swap.written);
            swapHandler(swap);
        }
    }
    /// The finished text: the hidden line breaks shown again by the outermost frame. Under
    /// UseTab a `printed` text is indented with tabs on every line, as an enclosing printer
    /// indents the lines it moves: the lines the outermost printer begins itself too (a text
    /// answered as written stays as it was written).
    WideString finish(WideString text, bool printed = false) const {
        if (!outermost_) return text;
        text = pp::expanded(text);
        // A literal's or comment's own lines are left as written.
        if (printed && gFmtOpt->UseTab && frame_.breaksHidden) text = ConvertSpaceToTab(text);
        if (!frame_.hidden.empty()) return pp::unhidden(text);
        return text;
    }

private:
    PrintFrame frame_;
    bool outermost_ = false;
};

/// The stack a printer leaves free for the work of one more level (a node's own text, a walk,
/// the tokenizer of a check), generous for the sanitizers' larger frames.
constexpr std::size_t kStackReserve = 1536 * 1024;

/// The lowest address the stack of this thread may reach before printing stops; nullptr when
/// the bounds are not known.
const char* stackFloor() {
    thread_local const char* floor = [] {
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) != 0) return static_cast<const char*>(nullptr);
        void* low = nullptr;
        std::size_t size = 0;
        const bool known = pthread_attr_getstack(&attr, &low, &size) == 0 && size > kStackReserve;
        pthread_attr_destroy(&attr);
        return known ? static_cast<const char*>(low) + kStackReserve : nullptr;
    }();
    return floor;
}

/// Raised when the printers of a tree nest deeper than the stack allows; the outermost frame
/// answers its owner's own text.
class EPrintTooDeep : public EKxError {
public:
    EPrintTooDeep() : EKxError("the printers nest too deep for the stack") {}
};

/// Makes `check` the innermost statement check while it lives.
class CheckScope {
public:
    explicit CheckScope(StatementCheck& check) : outer_(currentCheck) { currentCheck = &check; }
    ~CheckScope() { currentCheck = outer_; }
    CheckScope(const CheckScope&) = delete;
    CheckScope& operator=(const CheckScope&) = delete;

private:
    StatementCheck* outer_;
};

bool isWord(const TSourceToken* t) {
    switch (t->TokenType) {
        case ttIdentifier:
        case ttKeyWord:
        case ttKeyWord_NotUsed:
        case ttReservedWord:
        case ttPlsqlKeyword:
            return true;
        default:
            return false;
    }
}

/// The tokens of a text read in a dialect: solid tokens and comments, blanks and line breaks
/// left out. `ok` is false when the text does not tokenize.
class ReadTokens {
public:
    ReadTokens(const WideString& text, TDbVendor vendor) : reader_(vendor) {
        reader_.SqlText.SetText(pp::expanded(text));
        ok = reader_.SQLTextToTokenList() == 0;
        if (!ok) return;
        TSourceTokenList* list = reader_.GetSourceTokenList();
        for (int i = 0; i < list->Count(); ++i) {
            TSourceToken* t = list->GetItem(i);
            if (t->TokenType == ttReturn || t->TokenType == ttWhiteSpace || t->AsText.empty())
                continue;
            tokens.push_back(t);
        }
    }
    bool ok = false;
    std::vector<TSourceToken*> tokens;

private:
    TQuorinParser reader_;
};

/// A statement terminator: ";", or the "@", "/" or delimiter that a script uses instead.
bool isTerminator(const TSourceToken* t) {
    if (t->TokenType == ttSemicolon || t->TokenType == ttSemicolon2 || t->TokenType == ttSemicolon3)
        return true;
    const WideString& text = t->AsText;
    return text == u"@" || text == u"/" || text == u"//" || text == u"$$";
}

/// The text a string literal holds: between its quotes, doubled quotes made single.
WideString literalContent(const WideString& literal) {
    const std::size_t open = literal.find(u'\'');
    if (open == WideString::npos || literal.size() < open + 2 || literal.back() != u'\'') return {};
    WideString content;
    const WideString body = literal.substr(open + 1, literal.size() - open - 2);
    for (std::size_t i = 0; i < body.size(); ++i) {
        content += body[i];
        if (body[i] == u'\'' && i + 1 < body.size() && body[i + 1] == u'\'') ++i;
    }
    return content;
}

/// How deep the comparison is inside literals laid out as the SQL they hold.
thread_local int laidOutDepth = 0;

bool sameToken(const TSourceToken* x, const TSourceToken* y, TDbVendor vendor) {
    if (x->TokenCode == y->TokenCode &&
        (isWord(x) && isWord(y) ? WideSameText(x->AsText, y->AsText) : x->AsText == y->AsText))
        return true;
    // The compact modes write a "--" comment as "/* -- note */", having no line break to end it.
    if (x->TokenType == ttSlashStarComment && y->TokenType == ttDoublehyphenComment &&
        (gFmtOpt->CompactMode == cpmugly || gFmtOpt->CompactMode == cpmpp))
        return x->AsText == u"/* " + y->AsText + u" */";
    // Dynamic SQL that a printer laid out: the same statement inside. Laying it out lays out
    // the dynamic SQL it runs in turn (EXEC ('exec (''select 1'')')), as deep as nested SQL is
    // formatted.
    if (currentFrame == nullptr || x->TokenType != ttSQString || y->TokenType != ttSQString)
        return false;
    const bool laidOut = currentFrame->laidOut.count(y->AsText) != 0 ||
                         (laidOutDepth > 0 && laidOutDepth < kMaxNestedSqlDepth);
    if (!laidOut) return false;
    ++laidOutDepth;
    const bool same = pp::readsBackAs(pp::unhidden(literalContent(x->AsText)),
                                      pp::unhidden(literalContent(y->AsText)), vendor);
    --laidOutDepth;
    return same;
}

/// Key of a token for comparing token sets: its code and its case-folded or exact text.
std::pair<int, WideString> tokenKey(const TSourceToken* t) {
    return {t->TokenCode, isWord(t) ? WideFoldCase(t->AsText) : t->AsText};
}

/// Whether the printed tokens are the own tokens: in the same order, or, when the printer
/// reordered list items on purpose, the same tokens in any order.
bool sameTokens(std::vector<TSourceToken*> printed, std::vector<TSourceToken*> own,
                TDbVendor vendor, bool terminatorAside, bool reordered) {
    if (terminatorAside) {
        if (!printed.empty() && isTerminator(printed.back())) printed.pop_back();
        if (!own.empty() && isTerminator(own.back())) own.pop_back();
    }
    if (printed.size() != own.size()) return false;
    bool inOrder = true;
    for (std::size_t i = 0; i < printed.size() && inOrder; ++i)
        inOrder = sameToken(printed[i], own[i], vendor);
    if (inOrder || !reordered) return inOrder;
    std::vector<std::pair<int, WideString>> a;
    std::vector<std::pair<int, WideString>> b;
    for (const TSourceToken* t : printed) a.push_back(tokenKey(t));
    for (const TSourceToken* t : own) b.push_back(tokenKey(t));
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

/// Where the final terminator of a text stands (its offset and length), when the text's last
/// solid token is one; false otherwise.
bool finalTerminator(const WideString& text, const ReadTokens& read, std::size_t& at,
                     std::size_t& length) {
    if (!read.ok || read.tokens.empty() || !isTerminator(read.tokens.back())) return false;
    // The tokens stand in the text in their order with only blanks and line breaks between
    // them; each is found from where the one before it ended.
    std::size_t cursor = 0;
    for (const TSourceToken* t : read.tokens) {
        const std::size_t found = text.find(t->AsText, cursor);
        if (found == WideString::npos) return false;
        at = found;
        cursor = found + t->AsText.size();
    }
    length = read.tokens.back()->AsText.size();
    return true;
}

/// `own` ended by the terminator that ends `printed` (none when `printed` has none).
WideString withTerminatorOf(const WideString& own, const WideString& printed,
                            const ReadTokens& printedTokens, TDbVendor vendor) {
    WideString text = own;
    std::size_t at = 0;
    std::size_t length = 0;
    if (finalTerminator(own, ReadTokens(own, vendor), at, length)) text.erase(at, length);
    if (finalTerminator(printed, printedTokens, at, length)) {
        while (!text.empty() && (text.back() == DmChars || text.back() <= 13)) text.pop_back();
        text += printed.substr(at, length);
    }
    return text;
}

/// Moves the end of an extensible range over as many of the script's solid tokens as the
/// printed text holds, so that the script's next tokens that the printer wrote count as the
/// statement's own.
void extendToPrinted(OwnRange& range, const ReadTokens& printed) {
    std::size_t words = 0;
    for (const TSourceToken* t : printed.tokens)
        if (!t->IsComment()) ++words;
    std::size_t seen = 0;
    for (int i = range.first; i < range.list->Count() && seen < words; ++i) {
        const TSourceToken* t = range.list->GetItem(i);
        if (!t->IsSolidToken() || t->AsText.empty()) continue;
        if (t->TokenCode == 0) break;
        ++seen;
        if (seen == words && i > range.last) range.last = i;
    }
}

/// Whether the statement is made of comments only while the script has words: a word's pretty
/// text carries the comments around it (those above it, the one that ends its line), so the
/// statement next to them writes them.
bool onlyCommentsOfOthers(TCustomSqlStatement* stmt) {
    TSourceTokenList* own = stmt->SourceTokenList.get();
    if (own == nullptr || own->Count() == 0) return false;
    TSourceTokenList* script = nullptr;
    for (int i = 0; i < own->Count(); ++i) {
        const TSourceToken* t = own->GetItem(i);
        if (t->IsSolidToken() && !t->AsText.empty() && t->TokenCode != 0) return false;
        if (script == nullptr) script = t->Container;
    }
    if (script == nullptr) return false;
    for (int i = 0; i < script->Count(); ++i) {
        const TSourceToken* t = script->GetItem(i);
        if (t->IsSolidToken() && !t->AsText.empty() && t->TokenCode != 0) return true;
    }
    return false;
}

/// The statement's own text as written (its grammar did not read it).
WideString writtenTextOf(TCustomSqlStatement* stmt) {
    if (onlyCommentsOfOthers(stmt)) return {};
    OwnRange range;
    if (!ownRange(stmt, range)) return stmt->GetRawSqlText();
    return shiftedLeft(
        pp::writtenText(range.list->GetItem(range.first), range.list->GetItem(range.last)),
        firstColumn(range));
}

/// The printed text of a parsed statement when it reads back as the statement's own tokens,
/// else the statement's own text. A printer that leaves out, changes, doubles or reorders a
/// word would lose the user's SQL. Inside another printer (`nested`) the terminator after the
/// statement is the enclosing printer's business (a wrapper may write it, or the query the
/// statement ends with): there the own text takes the printed text's terminator, and the
/// enclosing printer's check sees the whole. Kept out of `framed`, whose stack frame every
/// level of a deep tree repeats.
[[gnu::noinline]] WideString checkedPrint(TKx_Node& owner, const std::function<WideString()>& print,
                                          bool nested, bool report, bool& swapped) {
    swapped = false;
    auto* stmt = dynamic_cast<TCustomSqlStatement*>(&owner);
    const TDbVendor vendor = currentFrame != nullptr ? currentFrame->vendor : owner.DBVendor;
    StatementCheck check;
    WideString text;
    {
        CheckScope scope(check);
        text = pp::expanded(print());
    }
    OwnRange range;
    const bool hasRange = ownRange(&owner, range);
    // A node that keeps no tokens of its own (made by a statement, not by the grammar) has
    // nothing to compare with.
    if (!hasRange && stmt == nullptr) return text;
    const auto printed = std::make_unique<ReadTokens>(text, vendor);
    if (stmt != nullptr && hasRange && range.extensible && printed->ok)
        extendToPrinted(range, *printed);
    // A command-processor line (SQL*Plus) is written as it stands, its words and comments not
    // in SQL's letter case or comment style: it is compared with, and answered as, that text.
    const bool commandLine = stmt != nullptr && stmt->SqlStatementType == sstSqlplusCmd;
    const WideString own = commandLine ? writtenTextOf(stmt)
                           : hasRange  ? rangeText(range)
                                       : stmt->GetRawSqlText();
    const auto ownTokens = std::make_unique<ReadTokens>(own, vendor);
    const bool terminatorAside = nested && stmt != nullptr;
    if (printed->ok && ownTokens->ok &&
        sameTokens(printed->tokens, ownTokens->tokens, vendor, terminatorAside, check.reordered))
        return text;
    // The words that follow the statement's terminator in its token list (the splitter gave it
    // a conditional comment and the ";" after it) come after the printed statement as written.
    if (stmt != nullptr && hasRange && ownTokens->ok) {
        TSourceToken* end = stmt->TerminatorToken;
        if (end != nullptr && end->Container == range.list && end->PosInList >= range.first &&
            end->PosInList < range.last) {
            TSourceToken* next = range.list->NextSolidToken(end->PosInList, 1, true);
            if (next != nullptr && next->PosInList <= range.last) {
                WideString whole = text;
                while (!whole.empty() && (whole.back() == DmChars || whole.back() < 14))
                    whole.pop_back();
                whole += return_code;
                whole += pp::writtenRange(next, range.list->GetItem(range.last));
                const auto wholeTokens = std::make_unique<ReadTokens>(whole, vendor);
                if (wholeTokens->ok && sameTokens(wholeTokens->tokens, ownTokens->tokens, vendor,
                                                  terminatorAside, check.reordered))
                    return whole;
            }
        }
    }
    if (currentFrame != nullptr) currentFrame->failed = true;
    WideString written = terminatorAside ? withTerminatorOf(own, text, *printed, vendor) : own;
    if (report) reportSwap({&owner, paOwnText, text, written});
    swapped = true;
    return written;
}

/// The frame of a printer past the stack check (see pp::framed).
WideString framedBody(TKx_Node* owner, const std::function<WideString()>& print,
                      FrameScope& frame, TPrintAnswer& answer) {
    auto* stmt = dynamic_cast<TCustomSqlStatement*>(owner);
    // A statement the grammar did not read keeps its text as written.
    if (stmt != nullptr && !stmt->Parsed) {
        WideString written = writtenTextOf(stmt);
        reportSwap({owner, paNotParsed, {}, written});
        answer = paNotParsed;
        frame.deliverSwaps();
        return frame.finish(std::move(written));
    }
    const std::size_t swapsBefore = swapCount();
    // Inside another printer a node is checked only when the outermost check failed, and then
    // to find the nodes that lose words: a tree is read back once when it prints well, and
    // the text of everything around the faulty nodes stays formatted.
    if (!frame.isOutermost() && !currentFrame->checkNested) {
        WideString text = print();
        answer = swapCount() > swapsBefore ? paPartsAsWritten : paPrinted;
        return text;
    }
    const bool nested = !frame.isOutermost();
    bool swapped = false;
    WideString text = checkedPrint(*owner, print, nested, nested, swapped);
    if (!nested && !frame.passed() && frame.printsAgain()) {
        currentFrame->checkNested = true;
        text = checkedPrint(*owner, print, false, true, swapped);
    }
    answer = swapped                          ? paOwnText
             : swapCount() > swapsBefore ? paPartsAsWritten
                                              : paPrinted;
    frame.deliverSwaps();
    return frame.finish(std::move(text), answer != paOwnText);
}

}  // namespace

namespace pp {

WideString framed(TKx_Node* owner, const std::function<WideString()>& print,
                  TPrintAnswer& answer) {
    // Every level of a deep tree passes here: a nesting the stack cannot hold stops printing,
    // and the outermost printer answers its owner's own text.
    if (currentFrame != nullptr) {
        const char* floor = stackFloor();
        if (floor != nullptr && static_cast<const char*>(__builtin_frame_address(0)) < floor)
            throw EPrintTooDeep();
    }
    const bool forPrinter = std::exchange(askedByPrinter, nullptr) == owner;
    auto* stmt = dynamic_cast<TCustomSqlStatement*>(owner);
    if (stmt != nullptr && !stmt->Parsed) stmt->ParseStatement(nullptr, false);
    FrameScope frame(owner);
    if (frame.isOutermost()) {
        try {
            return framedBody(owner, print, frame, answer);
        } catch (const EPrintTooDeep&) {
            const WideString own = stmt != nullptr ? writtenTextOf(stmt) : ownText(owner);
            frame.dropSwaps();
            reportSwap({owner, paTooDeep, {}, own});
            answer = paTooDeep;
            frame.deliverSwaps();
            return frame.finish(own);
        }
    }
    WideString text = framedBody(owner, print, frame, answer);
    return forPrinter ? text : expanded(text);
}

WideString ownText(TKx_Node* node) {
    OwnRange range;
    if (ownRange(node, range)) return rangeText(range);
    if (auto* s = dynamic_cast<TCustomSqlStatement*>(node)) return s->GetRawSqlText();
    return node->GetAsText();
}

WideString writtenText(TSourceToken* first, TSourceToken* last) {
    if (first == nullptr || last == nullptr || first->Container == nullptr ||
        first->Container != last->Container)
        return {};
    TSourceTokenList* list = first->Container;
    WideString text;
    const int comments = list->AcceptableCommentBeforeThisToken(first);
    if (comments != -1) {
        text = FromUtf8(list->GetAcceptableCommentBeforeThisToken(first, comments, 0));
        if (LinesAtTheEndofStr(text) == 0) text += return_code;
    }
    TSourceToken* nextSolid = nullptr;
    for (int i = last->PosInList + 1; i < list->Count() && nextSolid == nullptr; ++i)
        if (list->GetItem(i)->IsSolidToken()) nextSolid = list->GetItem(i);
    if (nextSolid == nullptr || nextSolid->TokenCode == 0) {
        // Nothing follows in the script: the rest of it comes along.
        for (int i = first->PosInList; i < list->Count(); ++i) {
            if (list->GetItem(i)->TokenCode == 0 && list->GetItem(i)->IsSolidToken()) break;
            text += list->GetItem(i)->AsText;
        }
        return text;
    }
    for (int i = first->PosInList; i <= last->PosInList; ++i) text += list->GetItem(i)->AsText;
    // The blanks and the comment that end the last token's line stay with the statement.
    for (int i = last->PosInList + 1; i < list->Count(); ++i) {
        const TSourceToken* t = list->GetItem(i);
        if ((t->IsSolidToken() && !t->IsComment()) || t->TokenType == ttReturn ||
            t->LineNo > last->LineNo || t->TokenCode == 0)
            break;
        text += t->AsText;
    }
    return text;
}

bool readsBackAs(const WideString& printed, const WideString& own, TDbVendor vendor,
                 bool terminatorAside) {
    if (printed == own) return true;
    const ReadTokens a(printed, vendor);
    const ReadTokens b(own, vendor);
    return a.ok && b.ok && sameTokens(a.tokens, b.tokens, vendor, terminatorAside, false);
}

WideString writtenRange(TSourceToken* first, TSourceToken* last) {
    if (first == nullptr || last == nullptr || first->Container == nullptr ||
        first->Container != last->Container || first->PosInList > last->PosInList)
        return {};
    OwnRange range;
    range.list = first->Container;
    range.first = first->PosInList;
    range.last = last->PosInList;
    return rangeText(range);
}

WideString writtenBetween(TSourceToken* after, TSourceToken* before) {
    if (after == nullptr || before == nullptr || after->Container == nullptr ||
        after->Container != before->Container)
        return {};
    TSourceTokenList* list = after->Container;
    TSourceToken* a = list->NextSolidToken(after->PosInList, 1, false);
    TSourceToken* b = list->NextSolidToken(before->PosInList, -1, false);
    if (a == nullptr || b == nullptr || a->PosInList >= before->PosInList ||
        b->PosInList <= after->PosInList || a->PosInList > b->PosInList)
        return {};
    return writtenRange(a, b);
}

namespace {

/// checkedText over the range's own text; `node` the node it covers (nullptr for a stretch).
WideString checkedAgainst(const OwnRange& range, const WideString& printed, TDbVendor vendor,
                          TKx_Node* node) {
    const WideString own = rangeText(range);
    if (printed == own) return printed;
    auto asWritten = [&](TPrintAnswer why) {
        reportSwap({node, why, printed, own});
        return own;
    };
    // A part that prints as nothing has no printed form: it is written as it stands.
    if (printed.find_first_not_of(u" \t\r\n") == WideString::npos) return asWritten(paNoPrinter);
    const auto a = std::make_unique<ReadTokens>(printed, vendor);
    const auto b = std::make_unique<ReadTokens>(own, vendor);
    if (!a->ok || !b->ok || a->tokens.size() > b->tokens.size()) return printed;
    if (sameTokens(a->tokens, b->tokens, vendor, false, false)) return printed;
    // A text that leaves words out or puts them elsewhere gives way; one that writes words the
    // node's tokens do not hold (the words around a node whose range is narrower than its text)
    // stays.
    std::vector<std::pair<int, WideString>> mine;
    std::vector<std::pair<int, WideString>> theirs;
    for (const TSourceToken* t : a->tokens) mine.push_back(tokenKey(t));
    for (const TSourceToken* t : b->tokens) theirs.push_back(tokenKey(t));
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    return std::includes(theirs.begin(), theirs.end(), mine.begin(), mine.end()) ? asWritten(paOwnText)
                                                                                  : printed;
}

}  // namespace

WideString checkedText(TKx_Node* node, const WideString& printed) {
    OwnRange range;
    if (node == nullptr || !ownRange(node, range)) return printed;
    return checkedAgainst(range, printed,
                          currentFrame != nullptr ? currentFrame->vendor : node->DBVendor, node);
}

WideString checkedText(TSourceToken* first, TSourceToken* last, const WideString& printed) {
    if (first == nullptr || last == nullptr || first->Container == nullptr ||
        first->Container != last->Container || first->PosInList > last->PosInList)
        return printed;
    OwnRange range;
    range.list = first->Container;
    range.first = first->PosInList;
    range.last = last->PosInList;
    return checkedAgainst(range, printed,
                          currentFrame != nullptr ? currentFrame->vendor : DbVMssql, nullptr);
}

TSourceToken* lastTokenOf(TKx_Node* node) {
    OwnRange range;
    if (node == nullptr || !ownRange(node, range)) return nullptr;
    return range.list->GetItem(range.last);
}

bool endsWithTerminator(const WideString& text) {
    const ReadTokens read(text, currentFrame != nullptr ? currentFrame->vendor : DbVMssql);
    for (auto t = read.tokens.rbegin(); t != read.tokens.rend(); ++t)
        if (!(*t)->IsComment()) return isTerminator(*t);
    return false;
}

TSourceToken* lastWordOf(TCustomSqlStatement* s) {
    OwnRange range;
    if (!ownRange(s, range)) return nullptr;
    TSourceToken* last = range.list->GetItem(range.last);
    // Words after the terminator (a conditional comment and its ";" that the splitter gave the
    // statement) are not the statement's: its last word stands before its terminator.
    TSourceToken* end = s->TerminatorToken;
    if (end != nullptr && end->Container == range.list && end->PosInList > range.first &&
        end->PosInList < range.last)
        last = end;
    if (isTerminator(last) && (last == s->TerminatorToken || last == s->SemicolonToken ||
                               last->TokenType == ttSemicolon)) {
        for (int i = last->PosInList - 1; i >= range.first; --i) {
            TSourceToken* t = range.list->GetItem(i);
            if (t->IsSolidToken() && !t->AsText.empty()) return t;
        }
        return nullptr;
    }
    return last;
}

KnownPart partOf(TKx_Node* node, WideString text) {
    KnownPart part;
    part.text = std::move(text);
    OwnRange range;
    if (node != nullptr && ownRange(node, range)) {
        part.first = range.list->GetItem(range.first);
        part.last = range.list->GetItem(range.last);
    }
    return part;
}

std::vector<WideString> stretchLines(TSourceToken* after, TSourceToken* last,
                                     std::vector<KnownPart> parts) {
    std::vector<WideString> lines;
    if (after == nullptr || last == nullptr || after->Container == nullptr ||
        after->Container != last->Container || last->PosInList <= after->PosInList)
        return lines;
    TSourceTokenList* list = after->Container;
    const int from = after->PosInList + 1;
    const int to = last->PosInList;
    // The known parts inside the stretch, in script order.
    std::vector<KnownPart> inside;
    for (KnownPart& part : parts)
        if (part.first != nullptr && part.last != nullptr && part.first->Container == list &&
            part.first->PosInList >= from && part.last->PosInList <= to)
            inside.push_back(std::move(part));
    std::stable_sort(inside.begin(), inside.end(), [](const KnownPart& a, const KnownPart& b) {
        return a.first->PosInList < b.first->PosInList;
    });
    auto solidAt = [&](int i) {
        const TSourceToken* t = list->GetItem(i);
        return t->IsSolidToken() && !t->AsText.empty();
    };
    // A run of tokens no known part covers, as written; a run of separators only ends the line
    // before it.
    auto addRun = [&](int a, int b) {
        TSourceToken* first = nullptr;
        TSourceToken* end = nullptr;
        bool onlySeparators = true;
        for (int i = a; i <= b; ++i) {
            if (!solidAt(i)) continue;
            TSourceToken* t = list->GetItem(i);
            if (first == nullptr) first = t;
            end = t;
            onlySeparators = onlySeparators && t->TokenType == ttComma;
        }
        if (first == nullptr) return;
        const WideString run = writtenRange(first, end);
        if (onlySeparators && !lines.empty())
            lines.back() += run;
        else
            lines.push_back(run);
    };
    // Words right before a known part begin its line (WHEN before the clause that follows it);
    // words right after one go on with its line (ADD c AS expression).
    int at = from;
    for (const KnownPart& part : inside) {
        if (part.first->PosInList < at) continue;
        const std::size_t before = lines.size();
        addRun(at, part.first->PosInList - 1);
        if (lines.size() > before) {
            lines.back() += DmChars;
            lines.back() += indent(part.text, column(lines.back()));
        } else {
            lines.push_back(part.text);
        }
        at = part.last->PosInList + 1;
        // The next part's start, or the end: the run up to it follows this part on its line,
        // unless a comma comes first.
        int next = to + 1;
        for (const KnownPart& other : inside)
            if (other.first->PosInList >= at) {
                next = other.first->PosInList;
                break;
            }
        int runEnd = at - 1;
        for (int i = at; i < next; ++i) {
            if (!solidAt(i)) continue;
            if (list->GetItem(i)->TokenType == ttComma) break;
            runEnd = i;
        }
        if (runEnd >= at) {
            TSourceToken* first = list->NextSolidToken(at - 1, 1, false);
            if (first != nullptr && first->PosInList <= runEnd) {
                lines.back() += DmChars;
                lines.back() += writtenRange(first, list->GetItem(runEnd));
            }
            at = runEnd + 1;
        }
    }
    addRun(at, to);
    return lines;
}

std::vector<WideString> writtenClauses(std::vector<TSourceToken*> starts, TSourceToken* last) {
    std::vector<WideString> lines;
    if (last == nullptr || last->Container == nullptr) return lines;
    TSourceTokenList* list = last->Container;
    starts.erase(std::remove_if(starts.begin(), starts.end(),
                                [&](const TSourceToken* t) {
                                    return t == nullptr || t->Container != list ||
                                           t->PosInList > last->PosInList;
                                }),
                 starts.end());
    std::sort(starts.begin(), starts.end(), [](const TSourceToken* a, const TSourceToken* b) {
        return a->PosInList < b->PosInList;
    });
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        TSourceToken* end = i + 1 < starts.size()
                                ? list->NextSolidToken(starts[i + 1]->PosInList, -1, false)
                                : last;
        if (end != nullptr && end->PosInList >= starts[i]->PosInList)
            lines.push_back(writtenRange(starts[i], end));
    }
    return lines;
}

bool holdsMultiLineToken(const WideString& text, TDbVendor vendor) {
    const ReadTokens read(text, vendor);
    if (!read.ok) return true;
    return std::any_of(read.tokens.begin(), read.tokens.end(), [](const TSourceToken* t) {
        return t->AsText.find_first_of(u"\r\n") != WideString::npos;
    });
}

void setSwapHandler(SwapHandler handler) { swapHandler = std::move(handler); }

void noteNoPrinter(TKx_Node* owner, const WideString& written) {
    reportSwap({owner, paNoPrinter, {}, written});
}

void noteLaidOutLiteral(const WideString& literal) {
    if (currentFrame != nullptr) currentFrame->laidOut.insert(literal);
}

void noteReorderedItems() {
    if (currentCheck != nullptr) currentCheck->reordered = true;
}

WideString unhidden(const WideString& text) {
    WideString out = expanded(text);
    for (WideChar& c : out) {
        if (c == kHiddenCR) c = u'\r';
        if (c == kHiddenLF) c = u'\n';
    }
    return out;
}

bool holdsHiddenBreak(const WideString& text) {
    return std::any_of(text.begin(), text.end(), isHiddenBreak);
}

}  // namespace pp

// ---------------------------------------------------------------------------------------------
// createTreePrinters

namespace {

/// Collects every node a statement-model walk offers.
class NodeCollector : public TKxVisitorAbs {
public:
    std::vector<TKx_Node*>* found = nullptr;
    const char* ClassName() const override { return "NodeCollector"; }
    void PreExecute(TKxVisitedAbs* obj) override { take(obj); }
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        take(obj);
    }

private:
    void take(TKxVisitedAbs* obj) {
        if (auto* n = dynamic_cast<TKx_Node*>(obj)) found->push_back(n);
    }
};

}  // namespace

int createTreePrinters(TKx_Node* root) {
    if (root == nullptr) return 0;
    if (auto* stmt = dynamic_cast<TCustomSqlStatement*>(root); stmt != nullptr && !stmt->Parsed)
        stmt->ParseStatement(nullptr, false);
    // Three roads reach the nodes: the owner tree, the objects a statement's parse made (its
    // yaccobj list, which holds the grammar's nodes however deep the tree), and the model walk
    // (joins, tables, columns and clause objects held in the statement's own lists). All are
    // followed with an explicit work list; a node met twice is handled once.
    std::vector<TKxComponent*> work{root};
    std::unordered_set<TKxComponent*> seen{root};
    std::vector<TKx_Node*> nodes;
    std::vector<TKx_Node*> walked;
    // Statements inside a complete model walk: their own walk would only repeat a part of it
    // (a chain of 1,000 UNIONs would be walked 500,000 times over).
    std::unordered_set<TKx_Node*> covered;
    auto push = [&](TKxComponent* c) {
        if (c != nullptr && seen.insert(c).second) work.push_back(c);
    };
    while (!work.empty()) {
        TKxComponent* c = work.back();
        work.pop_back();
        if (const auto* children = c->Children())
            for (TKxComponent* child : *children) push(child);
        auto* n = dynamic_cast<TKx_Node*>(c);
        if (n == nullptr) continue;
        nodes.push_back(n);
        if (auto* stmt = dynamic_cast<TCustomSqlStatement*>(n)) {
            TKxObjectList* objs = stmt->getyaccobj();
            for (int i = 0; i < objs->Count(); ++i) push(objs->GetItem(i));
            // The model walk of the statement; a walk stopped by its depth guard still hands
            // over what it reached, and the deep parts come through the yaccobj list.
            if (covered.count(n) != 0) continue;
            NodeCollector collector;
            collector.found = &walked;
            stmt->Iterate(&collector);
            for (TKx_Node* w : walked) {
                push(w);
                if (!collector.TooDeep) covered.insert(w);
            }
            walked.clear();
        }
    }
    // Printers are made after the walk: each one joins its node's child list.
    int count = 0;
    for (TKx_Node* n : nodes) {
        n->CreatePP();
        if (n->CustomPP() != nullptr) ++count;
    }
    return count;
}

// ---------------------------------------------------------------------------------------------
// Shared text helpers

namespace pp {

WideString tok(TSourceToken* token) {
    return token != nullptr ? token->GetAsPrettyText() : WideString();
}

WideString node(TKx_Node* n) {
    if (n == nullptr) return {};
    if (n->CustomPP() == nullptr)
        if (auto* s = dynamic_cast<TCustomSqlStatement*>(n)) {
            WideString written = ownText(s);
            noteNoPrinter(s, written);
            return written;
        }
    return asked(n);
}

WideString asked(TKx_Node* n) {
    if (n == nullptr) return {};
    TKx_Node* const outer = std::exchange(askedByPrinter, n);
    struct Restore {
        TKx_Node* outer;
        ~Restore() { askedByPrinter = outer; }
    } restore{outer};
    return n->GetAsPrettyText();
}

WideString ownPretty(TKx_Node* n, const std::function<WideString()>& build) {
    const bool forPrinter = std::exchange(askedByPrinter, nullptr) == n;
    WideString text = build();
    return forPrinter ? text : expanded(text);
}

TSourceToken* raw(TKx_Node* n, int i) {
    if (n == nullptr || !n->RawTokens || i < 0 || i >= n->RawTokens->Count()) return nullptr;
    return n->RawTokens->GetItem(i);
}

WideString rawWords(TKx_Node* n, int first, int last, const WideString& separator) {
    WideString text;
    for (int i = first; i <= last; ++i) {
        TSourceToken* t = raw(n, i);
        if (t == nullptr) continue;
        if (!text.empty()) text += separator;
        text += t->GetAsPrettyText();
    }
    return text;
}

WideString blanks(int n) { return WideString(static_cast<std::size_t>(n > 0 ? n : 0), u' '); }

void addLinebreak(WideString& text) {
    if (text.empty() || LinesAtTheEndofStr(text) > 0) {
        while (!text.empty() && (text.back() == DmChars || text.back() < 10)) text.pop_back();
        return;
    }
    text += return_code;
}

WideString breakLine(const WideString& text) {
    WideString out = text;
    while (!out.empty() && (out.back() == DmChars || out.back() < 10)) out.pop_back();
    addLinebreak(out);
    return out;
}

void newLine(WideString& text, int column) {
    while (!text.empty() && (text.back() == DmChars || text.back() < 10)) text.pop_back();
    addLinebreak(text);
    text.append(static_cast<std::size_t>(std::max(column, 0)), DmChars);
}

namespace {
bool endsLine(WideChar c) { return c == u'\r' || c == u'\n' || isHiddenBreak(c); }
}  // namespace

int column(const WideString& text) {
    std::size_t n = 0;
    for (std::size_t i = text.size(); i > 0 && !endsLine(text[i - 1]); --i) ++n;
    return static_cast<int>(n);
}

namespace {

/// The end of the line that starts at `i` (its first line-break character, or the text's end)
/// and the end of its line break: CR LF is one break, CR or LF alone one each.
std::pair<std::size_t, std::size_t> lineAt(const WideString& text, std::size_t i) {
    const std::size_t n = text.size();
    std::size_t end = i;
    while (end < n && text[end] != u'\r' && text[end] != u'\n') ++end;
    std::size_t next = end;
    if (next < n) ++next;
    if (next < n && text[next - 1] == u'\r' && text[next] == u'\n') ++next;
    return {end, next};
}

/// Whether `text` holds a CR or LF, searched for as bytes (a byte of another character that
/// looks like one is passed over).
bool holdsLineBreak(const WideString& text) {
    const char* bytes = reinterpret_cast<const char*>(text.data());
    const std::size_t size = text.size() * sizeof(WideChar);
    for (const char b : {'\n', '\r'}) {
        std::size_t from = 0;
        while (from < size) {
            const void* hit = std::memchr(bytes + from, b, size - from);
            if (hit == nullptr) break;
            const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes);
            if (text[at / sizeof(WideChar)] == static_cast<WideChar>(b)) return true;
            from = at + 1;
        }
    }
    return false;
}

/// The block a line of `text` from `begin` to `end` stands for; -1 when it is no block line.
int blockAt(const WideString& text, std::size_t begin, std::size_t end) {
    if (currentFrame == nullptr || end - begin != kBlockLineSize || text[begin] != kBlockMark)
        return -1;
    std::size_t id = 0;
    for (std::size_t k = begin + 1; k < end; ++k) {
        const WideChar d = text[k];
        if (d < kBlockDigit0 || d > kBlockDigit0 + 15) return -1;
        id = id * 16 + static_cast<std::size_t>(d - kBlockDigit0);
    }
    return id < currentFrame->blocks.size() ? static_cast<int>(id) : -1;
}

/// Appends the line that stands for a new block: block `id` moved `lead` further, its lines'
/// ends trimmed and their leading blanks turned into tabs when asked.
void appendBlockLine(WideString& out, int id, int lead, bool trimmed, bool tabbed) {
    DeferredBlock moved = currentFrame->blocks[static_cast<std::size_t>(id)];
    if (lead == 0 && (!trimmed || moved.trimmed) && (!tabbed || moved.tabbed)) {
        // Nothing changes: the same block.
    } else {
        moved.lead += lead;
        moved.trimmed = moved.trimmed || trimmed;
        moved.tabbed = moved.tabbed || tabbed;
        id = static_cast<int>(currentFrame->blocks.size());
        currentFrame->blocks.push_back(std::move(moved));
    }
    out += kBlockMark;
    for (std::size_t k = kBlockDigits; k-- > 0;)
        out +=
            static_cast<WideChar>(kBlockDigit0 + ((static_cast<std::size_t>(id) >> (4 * k)) & 15));
}

/// Whether another block still has a number.
bool roomForBlock() {
    return currentFrame != nullptr && !currentFrame->noBlocks &&
           currentFrame->blocks.size() < (std::size_t{1} << (4 * kBlockDigits));
}

/// Whether the lines of `text` from `from` to `to` (a line's start and a line's end) are those
/// of a plain block (see DeferredBlock): CR LF breaks only, no line of blanks and tabs alone,
/// every block line standing for a plain block.
bool plainLines(const WideString& text, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to;) {
        const auto [end, next] = lineAt(text, i);
        const std::size_t lineEnd = std::min(end, to);
        if (const int id = blockAt(text, i, lineEnd); id >= 0) {
            if (!currentFrame->blocks[static_cast<std::size_t>(id)].plain) return false;
        } else {
            bool word = false;
            for (std::size_t k = i; k < lineEnd && !word; ++k)
                word = text[k] != DmChars && text[k] != u'\t';
            if (!word) return false;
        }
        if (end >= to) break;
        if (next - end != 2) return false;
        i = next;
    }
    return true;
}

/// Keeps the lines of `text` between `middle` and `tail` aside as a new block (whose lines are
/// plain when `plain` says so) and answers the text with one block line in their place.
WideString keptAside(const WideString& text, std::size_t middle, std::size_t tail, bool plain) {
    const int id = static_cast<int>(currentFrame->blocks.size());
    DeferredBlock block{std::make_shared<const WideString>(text, middle, tail - middle)};
    block.plain = plain;
    currentFrame->blocks.push_back(std::move(block));
    WideString compact(text, 0, middle);
    appendBlockLine(compact, id, 0, false, false);
    compact.append(text, tail, WideString::npos);
    return compact;
}

}  // namespace

WideString indent(const WideString& text, int column) {
    const std::size_t lead = static_cast<std::size_t>(std::max(column, 0));
    // Room for the lead of each line break: a part written at a far column costs its own
    // length, not the column's.
    WideString out;
    if (!holdsLineBreak(text)) {
        // One line moves nowhere: only its trailing blanks go. A part nested deep (parentheses
        // in parentheses) is indented at every level, so this is the common case, and the
        // search for a line break runs at memory speed.
        out = text;
        while (!out.empty() && (out.back() == DmChars || out.back() < 10)) out.pop_back();
        if (gFmtOpt->UseTab) out = ConvertSpaceToTab(out);
        return out;
    }
    std::size_t breaks = 0;
    for (const WideChar c : text)
        if (c == u'\n' || c == u'\r') ++breaks;
    out.reserve(text.size() + breaks * lead);
    // Each line is copied as one span.
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const auto [end, next] = lineAt(text, i);
        // A block line (after a line break) is moved by its block.
        if (const int id = i > 0 ? blockAt(text, i, end) : -1; id >= 0) {
            appendBlockLine(out, id, static_cast<int>(lead), false, gFmtOpt->UseTab);
            out.append(text, end, next - end);
        } else {
            out.append(text, i, next - i);
        }
        i = next;
        // The span ended with a line break; an empty line after it stays empty.
        if (i < n && text[i] != u'\r' && text[i] != u'\n' &&
            (text[i] != kBlockMark || blockAt(text, i, lineAt(text, i).first) < 0))
            out.append(lead, DmChars);
    }
    while (!out.empty() && (out.back() == DmChars || out.back() < 10)) out.pop_back();
    if (gFmtOpt->UseTab) out = ConvertSpaceToTab(out);
    return out;
}

WideString indentBlock(const WideString& text, int column) {
    if (!roomForBlock()) return indent(text, column);
    // The first line and the lines from the last one holding a word stay in the text: what the
    // printers look at (a text's start, its last line, the blanks and line breaks that end it)
    // is written out; the lines between go into a block.
    const std::size_t firstBreak = text.find_first_of(u"\r\n");
    if (firstBreak == WideString::npos) return indent(text, column);
    const std::size_t middle = lineAt(text, firstBreak).second;
    const std::size_t lastWord = text.find_last_not_of(u" \t\r\n");
    if (lastWord == WideString::npos || lastWord < middle) return indent(text, column);
    const std::size_t lastBreak = text.find_last_of(u"\r\n", lastWord);
    // The break before the last line: CR LF counts as one.
    std::size_t tail = lastBreak;
    if (tail > 0 && text[tail] == u'\n' && text[tail - 1] == u'\r') --tail;
    if (tail <= middle || tail - middle < kMinBlockChars) return indent(text, column);
    return indent(keptAside(text, middle, tail, plainLines(text, middle, tail)), column);
}

WideString adjustBlock(const WideString& text, int n) {
    if (currentFrame == nullptr) return AdjustPos(text, n);
    if (!roomForBlock()) return AdjustPos(expanded(text), n);
    // AdjustPos breaks lines at CR LF only and moves empty lines too: the lines kept aside are
    // moved as blocks only when that moves them as it moves written lines, and the last line,
    // which AdjustPos trims, is written out.
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const auto [end, next] = lineAt(text, i);
        const bool last = next >= size;
        if (end < size && next - end != 2) return AdjustPos(expanded(text), n);
        if (const int id = i > 0 ? blockAt(text, i, end) : -1;
            id >= 0 && (last || !currentFrame->blocks[static_cast<std::size_t>(id)].plain))
            return AdjustPos(expanded(text), n);
        i = next;
    }
    // The lines between the first line and the last one holding a word go aside (see
    // indentBlock) when they are long or stand for lines kept aside already, so that a nesting
    // keeps a few lines of its own at each level.
    WideString compact;
    const std::size_t firstBreak = text.find(kxCRLF);
    const std::size_t lastWord = text.find_last_not_of(u" \t\r\n");
    if (roomForBlock() && firstBreak != WideString::npos && lastWord != WideString::npos &&
        lastWord > firstBreak) {
        const std::size_t middle = firstBreak + 2;
        const std::size_t lastBreak = text.rfind(kxCRLF, lastWord);
        if (lastBreak != WideString::npos && lastBreak > middle &&
            (lastBreak - middle >= kMinBlockChars || text.find(kBlockMark, middle) < lastBreak) &&
            plainLines(text, middle, lastBreak))
            compact = keptAside(text, middle, lastBreak, true);
    }
    const WideString& from = compact.empty() ? text : compact;
    // AdjustPos over the text, a block line moved by its block.
    WideString out;
    out.reserve(from.size() + 16);
    const std::size_t count = from.size();
    for (std::size_t i = 0;;) {
        const std::size_t end = std::min(from.find(kxCRLF, i), count);
        if (const int id = i > 0 ? blockAt(from, i, end) : -1; id >= 0) {
            appendBlockLine(out, id, std::max(n, 0), false, gFmtOpt->UseTab);
        } else {
            if (i > 0) out.append(static_cast<std::size_t>(std::max(n, 0)), DmChars);
            out.append(from, i, end - i);
        }
        if (end >= count) break;
        out += kxCRLF;
        i = end + 2;
    }
    out = TrimRightSpace(out);
    if (gFmtOpt->UseTab) out = ConvertSpaceToTab(out);
    return out;
}

WideString trimLineEnds(const WideString& text) {
    WideString out;
    out.reserve(text.size());
    // Line by line, each copied as one span without the blanks and tabs that end it.
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const auto [end, next] = lineAt(text, i);
        if (const int id = i > 0 && end < n ? blockAt(text, i, end) : -1; id >= 0)
            appendBlockLine(out, id, 0, true, false);
        else
            out.append(text, i, end - i);
        if (end == n) break;
        while (!out.empty() && (out.back() == DmChars || out.back() == u'\t')) out.pop_back();
        out.append(text, end, next - end);
        i = next;
    }
    return out;
}

WideString expanded(const WideString& text) {
    if (currentFrame == nullptr || text.find(kBlockMark) == WideString::npos) return text;
    // Iterative: blocks hold blocks as deep as the printers nested. Each item is a stretch of
    // a text: the text itself (its lines as they stand), the lines of a block (written with the
    // block's moves and those of the blocks around it), or the line break after a block line.
    enum class Kind { Text, Block, Break };
    struct Item {
        const WideString* lines;
        std::size_t at;
        std::size_t end;
        Kind kind;
        DeferredBlock moves;
    };
    WideString out;
    out.reserve(text.size());
    std::vector<Item> work{{&text, 0, text.size(), Kind::Text, {}}};
    while (!work.empty()) {
        Item& item = work.back();
        if (item.at >= item.end) {
            work.pop_back();
            continue;
        }
        const WideString& lines = *item.lines;
        if (item.kind == Kind::Break) {
            out.append(lines, item.at, item.end - item.at);
            work.pop_back();
            continue;
        }
        const auto [end, next] = lineAt(lines, item.at);
        const std::size_t begin = item.at;
        item.at = next;
        // A block line stands after a line break of the text, or anywhere in a block's lines.
        const int id = begin == 0 && item.kind == Kind::Text ? -1 : blockAt(lines, begin, end);
        if (id >= 0) {
            const DeferredBlock& block = currentFrame->blocks[static_cast<std::size_t>(id)];
            DeferredBlock moves = item.moves;
            moves.lead += block.lead;
            moves.trimmed = moves.trimmed || block.trimmed;
            moves.tabbed = moves.tabbed || block.tabbed;
            const Item lineBreak{item.lines, end, next, Kind::Break, {}};
            const Item inner{block.lines.get(), 0, block.lines->size(), Kind::Block, moves};
            // The break after the block line comes after the block's lines.
            work.push_back(lineBreak);
            work.push_back(inner);
            continue;
        }
        if (item.kind == Kind::Text) {
            out.append(lines, begin, next - begin);
            continue;
        }
        // A line of a block: the lead when it is not empty, then its end trimmed and its
        // leading blanks turned into tabs as its moves ask.
        if (end > begin) {
            WideString line(static_cast<std::size_t>(std::max(item.moves.lead, 0)), DmChars);
            line.append(lines, begin, end - begin);
            if (item.moves.trimmed)
                while (!line.empty() && (line.back() == DmChars || line.back() == u'\t'))
                    line.pop_back();
            out += item.moves.tabbed ? ConvertSpaceToTab(line) : line;
        }
        out.append(lines, end, next - end);
    }
    return out;
}

WideString indentUnit() {
    const int width = gFmtOpt->IdentLen;
    if (!gFmtOpt->UseTab || gFmtOpt->TabSize <= 0) return blanks(width);
    return WideString(static_cast<std::size_t>(width / gFmtOpt->TabSize), u'\t') +
           blanks(width % gFmtOpt->TabSize);
}

WideString keyword(const WideString& word, int width, TAlignOption align) {
    return KxFormat(width, word, align == aloLeft);
}

void appendWord(WideString& text, const WideString& word) {
    if (word.empty()) return;
    if (!text.empty()) text += DmChars;
    text += word;
}

void appendAtColumn(WideString& text, const WideString& part) {
    text += indent(part, column(text));
}

void placeSeparator(WideString& text, const WideString& separator, TAlignStyle style,
                    TLinefeedsCommaOption commaOption) {
    if (style != asStacked) {
        text += separator;
        return;
    }
    switch (commaOption) {
        case lfAfterComma:
            text += separator;
            addLinebreak(text);
            break;
        case lfBeforeComma:
            addLinebreak(text);
            text += separator;
            break;
        case lfbeforeCommaWithSpace:
            addLinebreak(text);
            text += separator;
            text += DmChars;
            break;
        default:
            text += separator;
            break;
    }
}

// LineText: every change keeps lineStart_ at the start of the last line, looking only at the
// characters it appended. Trimming (PPAddLinebreak) removes blanks only, never a line break, so
// a known start stays right.

int LineText::column() const {
    return static_cast<int>(text.size() - std::min(lineStart_, text.size()));
}

void LineText::advance(std::size_t from) {
    lineStart_ = std::min(lineStart_, text.size());
    for (std::size_t i = text.size(); i > from; --i)
        if (endsLine(text[i - 1])) {
            lineStart_ = i;
            return;
        }
}

void LineText::append(const WideString& part) {
    const std::size_t from = text.size();
    text += part;
    advance(from);
}

void LineText::appendAtColumn(const WideString& part) {
    const std::size_t from = text.size();
    text += indent(part, column());
    advance(from);
}

void LineText::addLinebreak() {
    const std::size_t from = text.size();
    pp::addLinebreak(text);
    advance(std::min(from, text.size()));
}

void LineText::placeSeparator(const WideString& separator, TAlignStyle style,
                              TLinefeedsCommaOption commaOption) {
    // A line break first trims the blanks that end the text; what follows them is new.
    std::size_t start = text.size();
    while (start > 0 && (text[start - 1] == DmChars || text[start - 1] < 10)) --start;
    pp::placeSeparator(text, separator, style, commaOption);
    advance(std::min(start, text.size()));
}

WideString holderText(TKx_Node* clause) {
    auto* holder = dynamic_cast<TKx_DummyNode*>(clause);
    if (holder == nullptr) return node(clause);
    auto positionOf = [](const TSourceToken* t) { return t != nullptr ? t->PosInList : -1; };
    std::vector<std::pair<int, WideString>> parts;
    std::vector<const TSourceToken*> seen;
    auto addToken = [&](TSourceToken* t) {
        if (t == nullptr || std::find(seen.begin(), seen.end(), t) != seen.end()) return;
        seen.push_back(t);
        parts.emplace_back(positionOf(t), tok(t));
    };
    for (int n = 1; n <= 8; ++n) addToken(holder->tokenAt(n));
    for (int i = 0; i < rawCount(holder); ++i) addToken(raw(holder, i));
    for (TKx_Node* n :
         {holder->Node1, holder->Node2, holder->Node3, holder->Node4, holder->Node5, holder->Node6})
        if (n != nullptr) parts.emplace_back(positionOf(n->GetStartToken()), n->GetAsPrettyText());
    std::stable_sort(parts.begin(), parts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    WideString text;
    for (const auto& part : parts) appendWord(text, part.second);
    return text;
}

WideString ownerMessage(const char* expected, const TKxComponent* owner) {
    return u"Owner class should be " + FromUtf8(expected) + u", error classtype:" +
           FromUtf8(owner != nullptr ? owner->ClassName() : "nil");
}

}  // namespace pp

}  // namespace zant
