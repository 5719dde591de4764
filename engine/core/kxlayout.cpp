// The layout engine: the layout driver ppv3 of every node and the shared operations its steps
// use. Everything here only sets line breaks and blanks as attributes on tokens; columns are
// always measured from those attributes, never from written text. No output here.
#include <algorithm>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxlinewalk.h"
#include "core/kxnode.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"

namespace zant {

namespace {

/// Whether a comment follows the token on its line (blanks between them only).
bool commentFollowsOnLine(const TSourceToken* t) {
    const TSourceTokenList* list = t->Container;
    if (list == nullptr || t->PosInList < 0) return false;
    for (int i = t->PosInList + 1; i < list->Count(); ++i) {
        const TSourceToken* u = list->GetItem(i);
        if (u->TokenType == ttWhiteSpace) continue;
        return u->IsComment();
    }
    return false;
}

/// Moves a token's line start by n: added, or taken away without going below 0.
void moveToken(TSourceToken* t, int32_t n, bool add) {
    const int32_t value = add ? t->pp_spacebefore() + n : t->pp_spacebefore() - n;
    t->setpp_spacebefore(std::max(0, value));
}

/// Whether `t` lies in the same list as `start` and between start and end (both included).
bool inRange(const TSourceToken* t, const TSourceToken* start, const TSourceToken* end) {
    return t != nullptr && t->Container == start->Container && t->PosInList >= start->PosInList &&
           t->PosInList <= end->PosInList;
}

/// Nesting of ppv3 calls on this thread; a tree deeper than the limit is not laid out.
thread_local int32_t layoutNesting = 0;

struct NestingGuard {
    NestingGuard() {
        if (layoutNesting >= kMaxNodeNestingDepth)
            throw EKxLayoutTooDeep("TKx_Node ppv3: tree too deep to lay out");
        ++layoutNesting;
    }
    ~NestingGuard() { --layoutNesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

}  // namespace

TKxLayoutLevels::~TKxLayoutLevels() { layoutNesting -= entered_; }

void TKxLayoutLevels::enter() {
    if (layoutNesting >= kMaxNodeNestingDepth)
        throw EKxLayoutTooDeep("TKx_Node ppv3: tree too deep to lay out");
    ++layoutNesting;
    ++entered_;
}

namespace {

/// Adds the widths of the tokens before `pos` in `list` to `column`, walking back over the
/// current line: blanks are passed over, a token with a line break after it stops the walk
/// before it, a token with a line break before it or spanning several lines stops it after it.
/// `stopAt` (index, inclusive) bounds the walk; -1 walks to the start of the list.
/// The walk of addLineWidthsBefore down to index `lowest` (inclusive); true when the end of the
/// line stopped it.
bool walkLineBack(const TSourceTokenList* list, int pos, int lowest, int32_t& column) {
    for (int i = pos - 1; i >= 0 && i >= lowest; --i) {
        const TSourceToken* t = list->GetItem(i);
        if (isBlankOrReturn(t)) continue;
        if (t->pp_linebreakafter() > 0) return true;
        column += t->GetP3_tokenlength();
        if (t->pp_linebreakbefore() > 0 || t->GetAsTextIsMultiLine() > 0) return true;
    }
    return false;
}

int32_t addLineWidthsBefore(const TSourceTokenList* list, int pos, int stopAt, int32_t column) {
    walkLineBack(list, pos, stopAt, column);
    return column;
}

/// The last shift walk made while a TKxNestedShifts lives, for the walk of an enclosing node.
struct TShiftMemo {
    bool valid = false;
    const TSourceTokenList* list = nullptr;
    int first = -1;  ///< the walk's start token, no blank
    int last = -1;   ///< the last index walked
    int tail = -1;   ///< the last token of first..last that is no blank
    std::vector<int> moved;    ///< the tokens after `first` the walk moved
    std::vector<int> scratch;  ///< the tokens the walk under way moves
};
thread_local TShiftMemo shiftMemo;
thread_local int32_t nestedShiftScopes = 0;

// The list item p3_layoutListItem lays out and the walk it carries on.
thread_local const TKx_Node* gWalkItem = nullptr;
thread_local TKxLineWalk* gWalk = nullptr;

}  // namespace

TKxNestedShifts::TKxNestedShifts() {
    ++nestedShiftScopes;
    shiftMemo.valid = false;
}

TKxNestedShifts::~TKxNestedShifts() {
    --nestedShiftScopes;
    shiftMemo.valid = false;
}

// ---------------------------------------------------------------------------------------------
// The driver

void TKx_Node::ppv3(TKx_Node* parent, bool forceBreak, int32_t indent, int32_t shift,
                    TSourceToken* anchorToken, TKxOwnerLocation location) {
    NestingGuard guard;
    p3_parent = parent;
    if (parent != nullptr) {
        p3_depth = parent->p3_depth + 1;
        p3_ownerlocations = parent->p3_ownerlocations;
        p3_ownerlocations.include(location);
    } else {
        // A root keeps the locations it was given; its location argument is not added.
        p3_depth = 1;
    }
    p3_preprocess();
    p3_linebreak();
    p3_space();
    p3_align();
    p3_subnode();
    p3_alignsubnode();
    // The subtree was laid out as if the node started a line at column 0; now move it to where
    // the node really stands.
    if (anchorToken != nullptr)
        p3_adjustOffsetbytoken(forceBreak, indent, anchorToken, true, this);
    else
        p3_adjustOffsetbypos(forceBreak, indent, shift, true, this);
    p3_collectaligntoken();
    p3_maxline();
}

// ---------------------------------------------------------------------------------------------
// Measures

int32_t TKx_Node::p3_TokenOffset(TSourceToken* token, bool fromNodeStart) {
    if (token == nullptr) return 0;
    const int32_t offset = token->pp_spacebefore();
    if (token->pp_linebreakbefore() > 0) return offset;
    const TSourceTokenList* list = token->Container;
    if (list == nullptr || token->PosInList < 0 || token->PosInList > list->Count()) return offset;
    int stopAt = -1;
    if (fromNodeStart) {
        const TSourceToken* start = GetStartToken();
        if (start != nullptr && start->Container == list) stopAt = start->PosInList;
    }
    return addLineWidthsBefore(list, token->PosInList, stopAt, offset);
}

int32_t TKx_Node::p3_h_len(TSourceToken* token1, TSourceToken* token2) {
    if (token1 == token2) return 0;
    if (token1 != nullptr && token2 != nullptr && token1->Container == token2->Container &&
        token1->PosInList == token2->PosInList)
        return 0;
    return p3_TokenOffset(token2, false) - p3_TokenOffset(token1, false);
}

TSourceToken* TKx_Node::p3_starttokenofnode(TSourceToken* token) {
    if (token == nullptr) return nullptr;
    TSourceToken* answer = nullptr;
    for (TKx_Node* node = token->OwnerNode; node != nullptr; node = node->p3_parent) {
        TSourceToken* start = node->GetStartToken();
        if (start == nullptr || start == token) continue;
        answer = start;
        if (p3_h_len(answer, token) > 9) break;
    }
    return answer;
}

int32_t TKx_Node::columnFromAnchor(TSourceToken* anchorToken) {
    TSourceToken* start = GetStartToken();
    if (start == nullptr) return 0;
    const int32_t column = start->pp_spacebefore();
    if (start->pp_linebreakbefore() > 0) return column;
    const TSourceTokenList* list = start->Container;
    if (list == nullptr) return column;
    int stopAt = -1;
    if (anchorToken != nullptr && anchorToken->Container == list) stopAt = anchorToken->PosInList;
    if (this != gWalkItem || gWalk == nullptr)
        return addLineWidthsBefore(list, start->PosInList, stopAt, column);
    // An item of a list: walk back only to where the item before it began; the tokens before
    // that are laid out and kept their widths.
    TKxLineWalk& walk = *gWalk;
    const int pos = start->PosInList;
    const bool continues =
        walk.list == list && walk.stopAt == stopAt && walk.pos >= 0 && walk.pos <= pos;
    int32_t width = 0;
    const int lowest = continues ? std::max(walk.pos, stopAt) : stopAt;
    if (!walkLineBack(list, pos, lowest, width) && continues && walk.pos > std::max(stopAt, 0))
        width += walk.width;
    walk = {list, stopAt, pos, width};
    return column + width;
}

void layoutListItem(TKx_Node* parent, TKx_Node* item, TSourceToken* anchorToken,
                    TKxLineWalk& walk) {
    if (item == nullptr) return;
    struct Restore {
        const TKx_Node* item;
        TKxLineWalk* walk;
        ~Restore() {
            gWalkItem = item;
            gWalk = walk;
        }
    } restore{gWalkItem, gWalk};
    gWalkItem = item;
    gWalk = &walk;
    item->ppv3(parent, false, 0, 0, anchorToken, elUnknown);
}

// ---------------------------------------------------------------------------------------------
// Shifting

void TKx_Node::p3_adjustOffset(TSourceToken* start, TSourceToken* end, bool forceBreak,
                               int32_t indent, int32_t shift, bool add, TSourceToken* anchor,
                               TKx_Node* node) {
    if (start == nullptr || end == nullptr) return;
    TShiftMemo* memo = nestedShiftScopes > 0 ? &shiftMemo : nullptr;
    // The walks leave every line break as it was, but the start token's; the walk kept stays
    // good unless that token lies inside its range.
    if (memo != nullptr && memo->valid && start->Container == memo->list &&
        start->PosInList > memo->first && start->PosInList <= memo->last)
        memo->valid = false;
    if (start->OwnerNode == nullptr) start->OwnerNode = node;
    int32_t amount = shift;
    if (forceBreak || start->pp_linebreakbefore() > 0) {
        start->setpp_linebreakbefore(1);
        moveToken(start, indent, add);
        amount = indent;
    }
    if (amount == 0) return;
    TSourceTokenList* list = start->Container;
    if (list == nullptr || end->Container != list) return;
    const int last = std::min(end->PosInList, list->Count() - 1);

    // The tokens this walk moves, kept for the walk of an enclosing node.
    std::vector<int>* moved = memo != nullptr ? &memo->scratch : nullptr;
    if (moved != nullptr) moved->clear();
    auto move = [&](TSourceToken* t) {
        moveToken(t, amount, add);
        if (moved != nullptr) moved->push_back(t->PosInList);
    };

    // A line that starts right after a line break requested by the previous token moves too:
    //   a,          (break after ",")
    //   b           b is moved with the block
    auto moveNextLine = [&](const TSourceToken* t) {
        if (t->pp_linebreakafter() <= 0) return;
        TSourceToken* next = list->NextSolidToken(t->PosInList, 1, true);
        if (inRange(next, start, end) && next->pp_linebreakbefore() == 0) move(next);
    };

    int from = start->PosInList + 1;
    bool fromStart = false;
    if (inRange(anchor, start, end) && anchor != start) {
        from = anchor->PosInList;
    } else {
        // The start token's own break after it opens a line inside the range as well.
        moveNextLine(start);
        fromStart = true;
    }
    // The walk kept is of a node inside this one: its tokens move as they moved then.
    const bool reuse = memo != nullptr && memo->valid && fromStart && memo->list == list &&
                       memo->first > start->PosInList && memo->last <= last;
    int tail = start->PosInList;  // the last token walked that is no blank
    for (int i = from; i <= last; ++i) {
        TSourceToken* t = list->GetItem(i);
        if (reuse && i == memo->first) {
            // Its start token is no blank and has its owner; its break after is in `moved`.
            if (t->pp_linebreakbefore() > 0) move(t);
            for (int k : memo->moved) move(list->GetItem(k));
            tail = memo->tail;
            moveNextLine(list->GetItem(tail));
            i = memo->last;
            continue;
        }
        if (t->OwnerNode == nullptr) t->OwnerNode = node;
        if (isBlankOrReturn(t)) continue;
        tail = i;
        if (t->pp_linebreakbefore() > 0) move(t);
        moveNextLine(t);
    }
    if (memo == nullptr) return;
    memo->valid = fromStart && !isBlankOrReturn(start);
    if (!memo->valid) return;
    memo->list = list;
    memo->first = start->PosInList;
    memo->last = last;
    memo->tail = tail;
    memo->moved.swap(memo->scratch);
}

void TKx_Node::p3_adjustOffsetbypos(bool forceBreak, int32_t indent, int32_t shift, bool add,
                                    TKx_Node* node) {
    TSourceToken* start = GetStartToken();
    // A node that neither moves nor starts a line, whose start token has its owner, leaves every
    // token as it is: its end token (a walk of the node) is not needed. The shift walk kept is
    // given up as p3_adjustOffset would.
    if (start != nullptr && shift == 0 && !forceBreak && start->pp_linebreakbefore() <= 0 &&
        start->OwnerNode != nullptr) {
        if (nestedShiftScopes > 0 && shiftMemo.valid && start->Container == shiftMemo.list &&
            start->PosInList > shiftMemo.first && start->PosInList <= shiftMemo.last)
            shiftMemo.valid = false;
        return;
    }
    p3_adjustOffset(start, GetEndToken(), forceBreak, indent, shift, add, nullptr, node);
}

void TKx_Node::p3_adjustOffsetbytoken(bool forceBreak, int32_t indent, TSourceToken* anchorToken,
                                      bool add, TKx_Node* node) {
    p3_adjustOffset(GetStartToken(), GetEndToken(), forceBreak, indent,
                    columnFromAnchor(anchorToken), add, nullptr, node);
}

void TKx_Node::p3_adjustOffsetbyposaftertoken(bool forceBreak, int32_t indent, int32_t shift,
                                              bool add, TSourceToken* anchor) {
    p3_adjustOffset(GetStartToken(), GetEndToken(), forceBreak, indent, shift, add, anchor,
                    nullptr);
}

void TKx_Node::p3_adjustOffsetWithStartEndToken(TSourceToken* start, TSourceToken* end,
                                                bool forceBreak, int32_t indent, int32_t shift,
                                                bool add) {
    p3_adjustOffset(start, end, forceBreak, indent, shift, add, nullptr, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Commas, padding and columns

void TKx_Node::p3_formatlfcomma(TSourceToken* comma, TAlignStyle style,
                                TLinefeedsCommaOption commaOption, int32_t indent, int32_t index) {
    if (comma == nullptr) return;
    comma->setpp_linebreakbefore(0);
    comma->setpp_linebreakafter(0);
    // A comment on the comma's line keeps a blank before it:  c.CustomerID, -- the key
    comma->setpp_spaceafter(commentFollowsOnLine(comma) ? 1 : 0);
    const TKxFmtOpt& opt = *gFmtOpt;
    const bool inInsert =
        p3_ownerlocations.contains(elinsertcolumns) || p3_ownerlocations.contains(elinsertvalues) ||
        (p3_ownerlocations.contains(elselectlist) && p3_ownerlocations.contains(elinsertSubquery));
    if (opt.Insert_Columns_Per_line > 0 && inInsert) {
        // A fixed number of items a line: insert into t (a, b, c,
        //                                                 d, e, f)
        if ((index + 1) % opt.Insert_Columns_Per_line == 0) comma->setpp_linebreakafter(1);
        return;
    }
    if (style == asWrapped) return;  // the line-width step breaks the lines
    switch (commaOption) {
        case lfAfterComma:
            comma->setpp_linebreakafter(1);
            break;
        case lfBeforeComma:
            comma->setpp_linebreakbefore(1);
            comma->setpp_spacebefore(std::max(0, indent));
            break;
        case lfbeforeCommaWithSpace:
            comma->setpp_linebreakbefore(1);
            comma->setpp_spacebefore(std::max(0, indent));
            comma->setpp_spaceafter(1);
            break;
        case lfNolinebreakComma:
            break;
    }
}

int32_t TKx_Node::offsetduetolfcomma(TAlignStyle style, TLinefeedsCommaOption commaOption) {
    if (style != asStacked) return 0;
    if (commaOption == lfBeforeComma) return 1;
    if (commaOption == lfbeforeCommaWithSpace) return 2;
    return 0;
}

WideString TKx_Node::formatlfcomma(const WideString& text, const WideString& commaText,
                                   TAlignStyle style, TLinefeedsCommaOption commaOption) {
    if (style == asWrapped) return text + commaText;
    switch (commaOption) {
        case lfAfterComma:
            return PPAddLinebreak(text + commaText);
        case lfBeforeComma:
            return PPAddLinebreak(text) + commaText;
        case lfbeforeCommaWithSpace:
            return PPAddLinebreak(text) + commaText + WideString(1, DmChars);
        case lfNolinebreakComma:
            break;
    }
    return text + commaText;
}

void TKx_Node::p3_KxFormat(TSourceToken* token, int32_t width, bool padAfter) {
    if (token == nullptr) return;
    const int32_t missing = std::max(0, width - token->GetTokenLen());
    if (padAfter) {
        // One blank after the word whether or not the source had one (FROM(SELECT ...) and
        // FROM (SELECT ...) take the same column), then the padding up to the width.
        token->setpp_spaceafter(std::max(token->pp_spaceafter(), 1) + missing);
        return;
    }
    if (missing > 0) token->setpp_spacebefore(token->pp_spacebefore() + missing);
}

TSourceTokenList* TKx_Node::getp3_aligntokens() {
    Side& s = side();
    if (!s.p3_aligntokens) s.p3_aligntokens = std::make_unique<TSourceTokenList>(false);
    return s.p3_aligntokens.get();
}

void TKx_Node::p3_alignsubnode() {
    TSourceTokenList* tokens = p3_aligntokens();
    if (tokens == nullptr) return;
    if (tokens->Count() > 1) {
        int32_t largest = 0;
        for (int i = 0; i < tokens->Count(); ++i) {
            TSourceToken* t = tokens->GetItem(i);
            t->Setp3_offset(p3_TokenOffset(t, true));
            largest = std::max(largest, t->Getp3_offset());
        }
        // The value replaces pp_spacebefore: a token in the middle of a line has its blanks in
        // the previous token's pp_spaceafter, so its own pp_spacebefore was 0.
        for (int i = 0; i < tokens->Count(); ++i) {
            TSourceToken* t = tokens->GetItem(i);
            if (t->Getp3_offset() < largest) t->setpp_spacebefore(largest - t->Getp3_offset());
        }
    }
    tokens->Clear();
}

// ---------------------------------------------------------------------------------------------
// Line width

void TKx_Node::p3_maxline() {
    // Lines are measured and broken once, by the root of the layout: a node laid out inside
    // another does not know its column yet (its parent moves it afterwards), and measuring it
    // from its own start gave breaks in the wrong places (a "," alone on a line, items in column
    // 0). Every column below is counted from the start of the line.
    if (p3_parent != nullptr) return;
    TSourceToken* start = GetStartToken();
    TSourceToken* end = GetEndToken();
    if (start == nullptr || end == nullptr) return;
    TSourceTokenList* list = start->Container;
    if (list == nullptr || end->Container != list) return;
    const int32_t width = gFmtOpt->LineWidth;
    const int first = std::max(0, start->PosInList);
    const int last = std::min(end->PosInList, list->Count() - 1);

    // The tokens after the start that begin a line: a break before them, or after the solid
    // token before them. Kept up to date as breaks are added, so the block searches below visit
    // line starts only. Found when a token first does not fit (no break changes before): most
    // statements fit their lines and never ask.
    std::set<int> lineStartsFound;
    bool lineStartsKnown = false;
    auto lineStarts = [&]() -> std::set<int>& {
        if (lineStartsKnown) return lineStartsFound;
        lineStartsKnown = true;
        const TSourceToken* previous = nullptr;
        for (int i = first; i <= last; ++i) {
            TSourceToken* t = list->GetItem(i);
            if (isBlankOrReturn(t)) continue;
            if (i > first && (t->pp_linebreakbefore() > 0 ||
                              (previous != nullptr && previous->pp_linebreakafter() > 0)))
                lineStartsFound.insert(i);
            previous = t;
        }
        return lineStartsFound;
    };

    // Columns remembered while the pass changes no break or blank: on a line that cannot be
    // broken every later token asks for its column again, and walking back over the whole line
    // each time was quadratic in the line's length. What is kept for a solid token is the width
    // of the tokens before it on its line (what p3_TokenOffset adds to its blanks): for a token
    // of first..last in a slot of its own, marked with the stretch of the pass that found it
    // (forgetColumns starts a new stretch), for a token before `first` in a map.
    struct KnownWidth {
        uint32_t stretch = 0;
        int32_t width = 0;
    };
    // Made at the first width remembered, as few statements ask for one.
    std::vector<KnownWidth> widthInRange;
    uint32_t stretch = 1;
    std::unordered_map<int, int32_t> widthOutside;
    auto knownWidth = [&](int pos, int32_t& width) {
        if (pos >= first && pos <= last) {
            if (widthInRange.empty()) return false;
            const KnownWidth& known = widthInRange[static_cast<std::size_t>(pos - first)];
            if (known.stretch != stretch) return false;
            width = known.width;
            return true;
        }
        const auto known = widthOutside.find(pos);
        if (known == widthOutside.end()) return false;
        width = known->second;
        return true;
    };
    auto rememberWidth = [&](int pos, int32_t width) {
        if (pos < first || pos > last) {
            widthOutside.emplace(pos, width);
            return;
        }
        if (widthInRange.empty()) widthInRange.resize(static_cast<std::size_t>(last - first + 1));
        KnownWidth& known = widthInRange[static_cast<std::size_t>(pos - first)];
        if (known.stretch != stretch) known = {stretch, width};
    };
    auto offsetOf = [&](TSourceToken* token) -> int32_t {
        if (token->Container != list || token->PosInList < 0 ||
            token->PosInList >= list->Count())
            return p3_TokenOffset(token, false);
        if (token->pp_linebreakbefore() > 0) return token->pp_spacebefore();
        const int pos = token->PosInList;
        if (int32_t known = 0; knownWidth(pos, known)) return token->pp_spacebefore() + known;
        // As addLineWidthsBefore, ending early at a token whose own width before is known.
        int32_t width = 0;
        for (int i = pos - 1; i >= 0; --i) {
            const TSourceToken* u = list->GetItem(i);
            if (isBlankOrReturn(u)) continue;
            if (u->pp_linebreakafter() > 0) break;
            width += u->GetP3_tokenlength();
            if (u->pp_linebreakbefore() > 0 || u->GetAsTextIsMultiLine() > 0) break;
            if (int32_t known = 0; knownWidth(i, known)) {
                width += known;
                break;
            }
        }
        rememberWidth(pos, width);
        return token->pp_spacebefore() + width;
    };
    // The walk back from a ",", ")" or ";" that does not fit to the token the break moves to;
    // the last walk is remembered, as the next token of a run of closers ends where it did.
    int closerFrom = -1;
    int closerTo = -1;
    auto forgetColumns = [&] {
        ++stretch;
        widthOutside.clear();
        closerFrom = closerTo = -1;
    };

    // Start tokens of the nodes met while climbing from a token, each found once.
    std::unordered_map<TKx_Node*, TSourceToken*> startTokens;
    auto startOf = [&](TKx_Node* node) {
        auto [it, added] = startTokens.try_emplace(node, nullptr);
        if (added) it->second = node->GetStartToken();
        return it->second;
    };
    // Index of the first token of the line that holds the token.
    auto lineStartOf = [&](const TSourceToken* token) {
        auto it = lineStarts().upper_bound(token->PosInList);
        return it == lineStarts().begin() ? first : *std::prev(it);
    };
    // The column of that token.
    auto lineColumn = [&](const TSourceToken* token) {
        return p3_TokenOffset(list->GetItem(lineStartOf(token)), false);
    };
    // As p3_starttokenofnode, with the start tokens remembered, and only on the token's own line
    // (a line already laid out is not moved again); the climb also ends at a part in parentheses,
    // so a line inside a sub-query or a list never restarts left of its "(":
    //   CROSS APPLY (SELECT Max(rate) AS      not   CROSS APPLY (SELECT
    //                       discount_rate            Max(rate) AS discount_rate
    // The nearest token on a line, at or before a place, that a layout moved: the last search is
    // remembered, so the tokens of a long line no layout moved are each walked over once.
    int ownerFrom = -1;
    int ownerLine = -1;
    TKx_Node* ownerFound = nullptr;
    auto nearestOwner = [&](int pos, int lineStart) {
        TKx_Node* owner = nullptr;
        for (int j = pos; owner == nullptr && j >= lineStart; --j) {
            if (j == ownerFrom && lineStart == ownerLine) {
                owner = ownerFound;
                break;
            }
            owner = list->GetItem(j)->OwnerNode;
        }
        ownerFrom = pos;
        ownerLine = lineStart;
        ownerFound = owner;
        return owner;
    };
    auto restartOf = [&](TSourceToken* token) -> TSourceToken* {
        if (token == nullptr) return nullptr;
        const int lineStart = lineStartOf(token);
        TSourceToken* answer = nullptr;
        // A token no layout moved (a parameter's default value) climbs from the nearest token
        // before it on its line that one did.
        TKx_Node* owner = token->OwnerNode != nullptr
                              ? token->OwnerNode
                              : nearestOwner(token->PosInList, lineStart);
        for (TKx_Node* node = owner; node != nullptr; node = node->p3_parent) {
            TSourceToken* s = startOf(node);
            if (s == nullptr || s == token) continue;
            if (s->Container != list || s->PosInList < lineStart) break;
            answer = s;
            if (offsetOf(token) - offsetOf(answer) > 9 || s->TokenType == ttOpenBracket) break;
        }
        return answer;
    };
    // The start of the nearest node around the token that breaks as a whole (a qualified name, a
    // unary expression), when it lies before the token.
    // The nearest such node of each node met is remembered (the tree does not change here): in a
    // deep tree without one, every token that does not fit climbed to the root again.
    std::unordered_map<TKx_Node*, TKx_Node*> wholeNodeOf;
    std::vector<TKx_Node*> climbed;
    auto wholeNodeStart = [&](TSourceToken* token) -> TSourceToken* {
        TKx_Node* whole = nullptr;
        climbed.clear();
        for (TKx_Node* node = token->OwnerNode; node != nullptr; node = node->p3_parent) {
            if (auto known = wholeNodeOf.find(node); known != wholeNodeOf.end()) {
                whole = known->second;
                break;
            }
            climbed.push_back(node);
            if (node->breaksAtNodeStart()) {
                whole = node;
                break;
            }
        }
        for (TKx_Node* node : climbed) wholeNodeOf.emplace(node, whole);
        if (whole == nullptr) return nullptr;
        TSourceToken* s = startOf(whole);
        if (s != nullptr && s->Container == list && s->PosInList < token->PosInList) return s;
        return nullptr;
    };

    // The walk back from a break token over its run of tokens without blanks: a dot in the run
    // moves the break to the run's first token (a.b.c breaks before a, f(a.b before f). The
    // blanks are those the layout writes, not those of the source: f(a.b)AS x and f(a.b) AS x
    // are written alike, so they must break alike, or a second run breaks elsewhere.
    // The result of the last walk is remembered: a later walk that reaches that token in the
    // same state ends as it did, so all the walks of one pass take linear time.
    int cachedFrom = -1;
    int cachedCandidate = -1;
    int cachedFloor = -1;
    bool cachedDot = false;
    auto writtenApart = [](const TSourceToken* u, const TSourceToken* next) {
        return u->pp_spaceafter() > 0 || u->pp_linebreakafter() > 0 || next->pp_spacebefore() > 0 ||
               next->pp_linebreakbefore() > 0;
    };
    // The run never reaches back over the start of the token's line: a name whose first part
    // starts a line is not broken before the "(" or the word that ends the line above.
    auto dottedRunStart = [&](int from) {
        int candidate = from;
        bool dotSeen = false;
        const TSourceToken* next = list->GetItem(from);
        const int floor = lineStartOf(next);
        for (int j = from - 1; j >= floor; --j) {
            if (j == cachedFrom - 1 && candidate == cachedFrom && floor == cachedFloor) {
                dotSeen = dotSeen || cachedDot;
                candidate = cachedCandidate;
                break;
            }
            const TSourceToken* u = list->GetItem(j);
            if (isBlankOrReturn(u)) continue;
            if (writtenApart(u, next) && candidate >= 0) break;
            if (u->TokenType == ttDot) {
                candidate = -1;
                dotSeen = true;
            } else {
                candidate = j;
            }
            next = u;
        }
        cachedFrom = from;
        cachedFloor = floor;
        cachedCandidate = candidate;
        cachedDot = dotSeen;
        return dotSeen && candidate >= 0 ? candidate : from;
    };

    int32_t column = start->pp_linebreakbefore() > 0
                         ? 0
                         : std::max(0, p3_TokenOffset(start, false) - start->pp_spacebefore());
    for (int i = first; i <= last; ++i) {
        TSourceToken* t = list->GetItem(i);
        if (isBlankOrReturn(t)) continue;
        if (t->TokenType == ttDot) {
            ++column;
            continue;
        }
        if (t->pp_linebreakbefore() > 0) column = 0;
        const int32_t len = t->GetLengOfLastLine();
        if (len + column + t->pp_spacebefore() <= width) {
            column =
                t->pp_linebreakafter() > 0 ? 0 : column + len + t->pp_spacebefore() + t->pp_spaceafter();
            continue;
        }

        TSourceToken* restart = restartOf(t);
        if (t->IsComment()) {
            // A comment that does not fit goes to a line of its own, in the restart column when
            // it fits there. One that ended the line of a statement and carried the empty line
            // after it takes that empty line before it: it goes with what follows, as it does
            // on a second run.
            //   DECLARE @i INT = 0;               DECLARE @i INT = 0;
            //   /* attempts so far */      ->
            //                                     /* attempts so far */
            //   WHILE ...                         WHILE ...
            if (t->pp_linebreakbefore() == 0 && t->pp_linebreakafter() >= 2) {
                t->setpp_linebreakbefore(t->pp_linebreakafter());
                t->storepp_linebreakafter(1);
            }
            // What stood after it on its line follows it there when it fits, else starts the
            // next line in the comment's column; either way the lines lined up under it move
            // with it (a second run reads the comment where this one puts it). A ",", ")" or ";"
            // never starts a line; a comment after it is measured from the line start.
            //   SELECT /*+ INDEX(i ix) */ i.id,        SELECT
            //                             i.amount  -> /*+ INDEX(i ix) */
            //                                          i.id,
            //                                          i.amount
            TSourceToken* after = nullptr;
            int32_t afterColumn = 0;
            if (t->pp_linebreakafter() == 0) {
                after = list->NextSolidToken(i, 1, true);
                if (after != nullptr && after->PosInList <= last &&
                    after->pp_linebreakbefore() == 0 && !after->IsComment())
                    afterColumn = offsetOf(after);
                else
                    after = nullptr;
            }
            // Without a restart it fits under, it keeps the column of the line it leaves, as a
            // comment on a line of its own takes the column of the code around it.
            const int32_t ownLineColumn = lineColumn(t);
            forgetColumns();
            t->setpp_linebreakbefore(std::max(1, t->pp_linebreakbefore()));
            if (i > first) lineStarts().insert(i);
            const int32_t restartColumn = restart != nullptr ? p3_TokenOffset(restart, false) : -1;
            if (restartColumn >= 0 && restartColumn + len < width)
                t->setpp_spacebefore(restartColumn);
            else if (ownLineColumn + len <= width)
                t->setpp_spacebefore(ownLineColumn);
            column = 0;
            if (after != nullptr) {
                const int32_t onLine = t->pp_spacebefore() + len + t->pp_spaceafter();
                const bool closer = after->TokenType == ttComma ||
                                    after->TokenType == ttCloseBracket ||
                                    after->TokenType == ttSemicolon;
                const bool staysOnLine = closer || onLine + after->GetLengOfFirstLine() <= width;
                const int32_t target = staysOnLine ? onLine : t->pp_spacebefore();
                for (auto it = lineStarts().upper_bound(after->PosInList);
                     it != lineStarts().end() && *it <= last &&
                     p3_TokenOffset(list->GetItem(*it), false) >= afterColumn;
                     ++it) {
                    TSourceToken* u = list->GetItem(*it);
                    if (afterColumn > target)
                        moveToken(u, afterColumn - target, false);
                    else
                        moveToken(u, target - afterColumn, true);
                }
                if (staysOnLine) {
                    column = onLine;
                } else {
                    after->setpp_linebreakbefore(1);
                    after->setpp_spacebefore(target);
                    lineStarts().insert(after->PosInList);
                }
            }
            continue;
        }

        // The break token: never inside a dotted name or after a sign.
        //   ... a.b.c   breaks before a;   ... -x   breaks before the minus sign
        TSourceToken* b = t;
        // A comma, a closing parenthesis or a semicolon never starts a line: the break moves to
        // the token before it.
        //   ... c10,    not   ... c10
        //   c11               ,c11
        const int closerStart = b->PosInList;
        while (b->pp_linebreakbefore() == 0 && (b->TokenType == ttComma ||
                                              b->TokenType == ttCloseBracket ||
                                              b->TokenType == ttSemicolon)) {
            if (b->PosInList <= closerFrom && b->PosInList > closerTo) {
                b = list->GetItem(closerTo);
                break;
            }
            TSourceToken* before = list->NextSolidToken(b->PosInList, -1, false);
            if (before == nullptr || before->PosInList < first || before->pp_linebreakafter() > 0)
                break;
            b = before;
        }
        closerFrom = closerStart;
        closerTo = b->PosInList;
        // A "(" written against the name before it goes with that name: a call breaks before
        // its name, never between the name and its bracket (Error_line / ()).
        if (b->TokenType == ttOpenBracket && b->pp_linebreakbefore() == 0) {
            TSourceToken* name = list->NextSolidToken(b->PosInList, -1, false);
            if (name != nullptr && name->PosInList >= first && !writtenApart(name, b) &&
                (name->TokenType == ttIdentifier || name->TokenType == ttKeyWord))
                b = name;
        }
        // The line then breaks as if the item before the closers had not fitted: its restart is
        // the one to take, or the same text written with a blank less breaks elsewhere
        // (DATE=Dateadd(day, where the "," does not fit, and DATE= Dateadd(day, where "day"
        // does not). An opening bracket the walk stops at (Date()) keeps the closer's restart.
        if (b != t && b->TokenType != ttOpenBracket) restart = restartOf(b);
        if (TSourceToken* whole = wholeNodeStart(b)) b = whole;
        TSourceToken* prevSolid = list->NextSolidToken(b->PosInList, -1, false);
        if (prevSolid != nullptr && prevSolid->TokenType == ttMinus)
            b = prevSolid;
        else
            b = list->GetItem(dottedRunStart(b->PosInList));

        // A break before the first token of a line gains nothing: the line is too long as it is.
        if (b->PosInList == lineStartOf(b)) {
            column = t->pp_linebreakafter() > 0
                         ? 0
                         : offsetOf(t) + t->GetLengOfLastLine() + t->pp_spaceafter();
            continue;
        }
        forgetColumns();

        // The token that starts the new line and how far its block moves left.
        TSourceToken* restart2 = restart != nullptr ? restartOf(restart) : nullptr;
        TSourceToken* lineFirst = b;
        int32_t leftShift = 0;
        // A restart that is the break token itself, with none before it, would break the line
        // without moving it: the new line takes the column of the line it breaks instead.
        bool toLineColumn = restart == nullptr || (restart == b && restart2 == nullptr);
        if (!toLineColumn) {
            // Without a second restart the break token goes to the restart's column.
            const int32_t d1 = restart2 != nullptr ? p3_TokenOffset(restart, false) -
                                                         p3_TokenOffset(restart2, false)
                                                   : 0;
            const int32_t d2 = p3_TokenOffset(b, false) - p3_TokenOffset(restart, false);
            if (d1 > d2) {
                lineFirst = restart;
                leftShift = d1;
            } else {
                leftShift = d2;
            }
            if (b->GetLengOfLastLine() + column + b->pp_spacebefore() - leftShift > width)
                toLineColumn = true;
        }
        if (toLineColumn) {
            // No usable restart: the new line keeps the column of the line it breaks, rather than
            // column 0.
            lineFirst = b;
            b->setpp_spacebefore(0);
            leftShift = std::max(0, p3_TokenOffset(b, false) - lineColumn(b));
        }

        // The block moving with lineFirst ends before the first later line that starts left of
        // it; only line starts need looking at.
        const int32_t firstColumn = p3_TokenOffset(lineFirst, false);
        int blockEnd = last;
        for (auto it = lineStarts().upper_bound(lineFirst->PosInList);
             it != lineStarts().end() && *it <= last; ++it) {
            if (p3_TokenOffset(list->GetItem(*it), false) < firstColumn) {
                blockEnd = *it - 1;
                break;
            }
        }

        // lineFirst starts a line and its block moves left by leftShift: every line that
        // starts inside the block, none below column 0 (as p3_adjustOffsetWithStartEndToken).
        lineFirst->setpp_linebreakbefore(1);
        if (lineFirst->pp_spacebefore() < firstColumn) lineFirst->setpp_spacebefore(firstColumn);
        moveToken(lineFirst, leftShift, false);
        if (leftShift != 0)
            for (auto it = lineStarts().upper_bound(lineFirst->PosInList);
                 it != lineStarts().end() && *it <= blockEnd; ++it)
                moveToken(list->GetItem(*it), leftShift, false);
        if (lineFirst->PosInList > first) lineStarts().insert(lineFirst->PosInList);
        // The column after the token that did not fit (which may lie after the break token).
        column = t->pp_linebreakafter() > 0
                     ? 0
                     : p3_TokenOffset(t, false) + t->GetLengOfLastLine() + t->pp_spaceafter();
    }
}

}  // namespace zant
