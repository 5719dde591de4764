// TSourceTokenList: upkeep, cursor, navigation, comment queries and the text of a token range.
#include "core/sourcetokenlist.h"

#include <algorithm>

#include "core/kxbasetype_text.h"
#include "core/kxcaserule.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenmaker.h"

namespace zant {

namespace {

// Type and code are tested apart, so a token counts when just one of them says comment. The
// splitter's ";" typed as a "--" comment passes here too, unlike in TSourceToken::endsItsLine.
bool isDashComment(const TSourceToken* t) {
    return t->TokenType == ttDoublehyphenComment || t->TokenCode == kTokenCodeDoubleHyphenComment;
}
bool isSlashComment(const TSourceToken* t) {
    return t->TokenType == ttSlashStarComment || t->TokenCode == kTokenCodeSlashStarComment;
}
// Wider than TSourceToken::IsComment, which looks at the type alone; the walks below use this one.
bool isComment(const TSourceToken* t) { return isDashComment(t) || isSlashComment(t); }
bool isEmptyLines(const TSourceToken* t) { return t->GetIsEmptyLines(); }

/// What an empty-lines token gives in a comment block: nothing, one blank line, or itself.
WideString emptyLinesText(const TSourceToken* t) {
    // Both callers check isEmptyLines first. Under eloRemove the whole token vanishes, line end
    // included, so they add a CRLF of their own where a comment must stay on its line.
    switch (gFmtOpt->EmptyLines) {
        case eloRemove:
            return {};
        case eloMergeIntoOne:
            return WideString(kxCRLF) + WideString(kxCRLF);
        default:
            return TrimRightSpace(t->AsText);
    }
}

/// A "--" comment in the compact modes, where the output has no line breaks of its own:
///   -- note        becomes        /* -- note */
/// A comment holding "/*" or "*/" would not read back as one comment; it stays a "--" comment
/// and keeps the line break that ends it.
WideString dashCommentText(const TSourceToken* t, bool& needsBreak) {
    const auto mode = gFmtOpt->CompactMode;
    if ((mode == cpmugly || mode == cpmpp) && t->AsText.find(u"/*") == WideString::npos &&
        t->AsText.find(u"*/") == WideString::npos) {
        needsBreak = false;
        return u"/* " + t->AsText + u" */";
    }
    // The flag just tells the caller that the text runs to the end of its line. Whether a CRLF
    // must be added depends on what follows: a line break token that is written anyway already
    // does the job.
    needsBreak = true;
    return t->AsText;
}

}  // namespace

// ---- enumerator ----

bool TKxSourceTokenEnumerator::MoveNext() {
    // At the end the index stays on the last token, so GetCurrent still gives that token after a
    // failed MoveNext.
    if (Index_ >= List_->Count() - 1) return false;
    ++Index_;
    return true;
}

TSourceToken* TKxSourceTokenEnumerator::GetCurrent() const {
    return Index_ >= 0 && Index_ < List_->Count() ? List_->GetItem(Index_) : nullptr;
}

// ---- upkeep ----

TSourceTokenList::TSourceTokenList(bool OwnsTokens) : OwnsTokens(OwnsTokens) {}

// A list that only points at its tokens has nothing to do before its storage goes.
TSourceTokenList::~TSourceTokenList() {
    // Add puts the tokens of an owning list straight into the vector, so there is no inline token
    // to free here.
    if (OwnsTokens && Items_) FreeOwnedTokens(*Items_);
}

// Puts `token` at an index that must exist; the vector is not range-checked. The replaced token is
// not freed, even in an owning list, and Container and PosInList of the new one are left to the
// caller. The index map goes because it would still lead to the old token.
void TSourceTokenList::SetItem(int i, TSourceToken* token) {
    Index_.reset();
    if (Items_)
        (*Items_)[static_cast<std::size_t>(i)] = token;
    else if (Inline_ >= 0)
        One_ = token;
}

// Switches the list to vector storage, for operations that need a real vector. A token held inline
// moves to position 0, so its index does not change. Inline_ = -1 then marks that One_ is out of
// use.
std::vector<TSourceToken*>& TSourceTokenList::items() {
    if (!Items_) {
        Items_ = std::make_unique<std::vector<TSourceToken*>>();
        if (Inline_ > 0) Items_->push_back(One_);
        One_ = nullptr;
        Inline_ = -1;
    }
    return *Items_;
}

namespace {

/// Add when the list has no room left, no storage yet, or an index to keep up: apart, so the
/// call for nearly every token (room left, no index) saves and restores no registers. The first
/// token of a list that does not own its tokens stays in the list itself (one, held = 1); a
/// second one moves it into the vector.
[[gnu::noinline]] int addSlowly(std::unique_ptr<std::vector<TSourceToken*>>& items,
                                std::unique_ptr<std::unordered_map<const TSourceToken*, int>>& index,
                                TSourceToken*& one, int8_t& held, bool owns, TSourceToken* token) {
    if (!items) {
        // `held` below 1 covers both a list not used yet (-1) and one emptied by Extract or Clear
        // (0), so an emptied list takes its next token inline again. Adding a and then b to a
        // non-owning list returns 0 with a inline, then 1 with both in the vector.
        if (held < 1 && !owns) {
            one = token;
            held = 1;
            return 0;
        }
        items = std::make_unique<std::vector<TSourceToken*>>();
        if (held > 0) items->push_back(one);
        one = nullptr;
        held = -1;
    }
    items->push_back(token);
    const int at = static_cast<int>(items->size()) - 1;
    // The map must name the first position of a token that was added twice, as the linear search
    // in IndexOf would.
    if (index) index->emplace(token, at);  // keeps an earlier index of the same token
    return at;
}

}  // namespace

// Appends and returns the token's index. The short road needs spare capacity and no index map;
// every other case goes to addSlowly, since a map left without the new token would make IndexOf
// miss it. The token's Container and PosInList are not set here.
int TSourceTokenList::Add(TSourceToken* token) {
    if (std::vector<TSourceToken*>* items = Items_.get();
        items != nullptr && items->size() != items->capacity() && !Index_) [[likely]] {
        // Room is left: the compiler is told so, and leaves the growth out of this road.
        if (items->size() == items->capacity()) __builtin_unreachable();
        items->push_back(token);
        return static_cast<int>(items->size()) - 1;
    }
    return addSlowly(Items_, Index_, One_, Inline_, OwnsTokens, token);
}

// Brings the capacity to `n`, up or down, without dropping a token. With 10 tokens and room for
// 16, n = 12 asks for room for 12 and n = 3 for 10; a negative n counts as 0. Positions stay the
// same, so the index map may stay too.
void TSourceTokenList::ReserveExactly(int n) {
    items();
    const std::size_t room = std::max(static_cast<std::size_t>(std::max(n, 0)), Items_->size());
    if (Items_->capacity() == room) return;
    std::vector<TSourceToken*> exact;
    exact.reserve(room);
    exact.assign(Items_->begin(), Items_->end());
    Items_->swap(exact);
}

// `i` may run from 0 to Count(), the latter appending. Tokens from `i` on move up by one, which
// outdates the index map; their PosInList is not renumbered here.
void TSourceTokenList::Insert(int i, TSourceToken* token) {
    std::vector<TSourceToken*>& list = items();
    Index_.reset();
    list.insert(list.begin() + i, token);
}

// An index out of range makes Extract return null, and deleting null does nothing. In a non-owning
// list the token itself lives on.
void TSourceTokenList::Delete(int i) {
    TSourceToken* t = Extract(i);
    if (OwnsTokens) delete t;
}

// Takes the token out without freeing it: from here on it is the caller's, also when the list owns
// its tokens. Later tokens move down by one and keep their old PosInList until someone renumbers
// them.
TSourceToken* TSourceTokenList::Extract(int i) {
    if (!inRange(i)) return nullptr;
    TSourceToken* t = at(i);
    Index_.reset();
    if (!Items_) {
        // The one token held in the list itself.
        One_ = nullptr;
        // 0 and not -1: the list is empty but has been in use.
        Inline_ = 0;
        return t;
    }
    Items_->erase(Items_->begin() + i);
    return t;
}

// Empties the list and leaves the cursor where it was. An owning list frees its tokens, so
// pointers to them held elsewhere become invalid. The vector keeps its capacity for the next fill.
void TSourceTokenList::Clear() {
    Index_.reset();
    if (!Items_) {
        if (Inline_ > 0) Inline_ = 0;
        One_ = nullptr;
        return;
    }
    if (!OwnsTokens) {
        Items_->clear();
        return;
    }
    FreeOwnedTokens(*Items_);
}

int TSourceTokenList::IndexOf(const TSourceToken* token) const {
    if (!hasStorage()) return -1;
    // The quick answer for a token whose home is this list. PosInList can be out of date after
    // Insert or Extract, so the slot is compared with the token before it is believed; a mismatch
    // falls through to the search.
    if (token != nullptr && token->Container == this && inRange(token->PosInList) &&
        at(token->PosInList) == token)
        return token->PosInList;
    // Short lists are searched; a long one builds its index once.
    constexpr int kIndexFrom = 64;
    // With 63 tokens the list is walked on each call; from 64 on the map is built once and then
    // reused.
    if (Count() < kIndexFrom) {
        for (int i = 0; i < Count(); ++i)
            if (at(i) == token) return i;
        return -1;
    }
    if (!Index_) {
        // Built on demand and dropped by SetItem, Insert, Extract and Clear, while Add extends it.
        // Any new method that moves tokens must drop it as well. emplace keeps the first position
        // of a repeated token, the same answer the walk above gives.
        Index_ = std::make_unique<std::unordered_map<const TSourceToken*, int>>();
        Index_->reserve(static_cast<std::size_t>(Count()));
        for (int i = 0; i < Count(); ++i) Index_->emplace(at(i), i);
    }
    const auto found = Index_->find(token);
    return found == Index_->end() ? -1 : found->second;
}

// ---- cursor ----

bool TSourceTokenList::Eof() const { return hasStorage() && Curpos > Count() - 1; }

// Null before the first token, past the last one and in a list without storage, so a loop can test
// the result instead of calling Eof.
TSourceToken* TSourceTokenList::CurrentToken() const {
    if (!hasStorage() || Eof() || Curpos < 0) return nullptr;
    return at(Curpos);
}

// The cursor may run past the end; Eof reports that and CurrentToken then gives null.
void TSourceTokenList::Next() {
    if (hasStorage()) ++Curpos;
}

void TSourceTokenList::ungettoken() {
    if (hasStorage() && Curpos > 0) --Curpos;
}

void TSourceTokenList::Reset() {
    if (hasStorage()) Curpos = 0;
}

// Returns token 0 and leaves the cursor on 1, the token after it, so CurrentToken gives the second
// token next. Reset is the call that puts the cursor on the first.
TSourceToken* TSourceTokenList::First() {
    if (!hasStorage()) return nullptr;
    Curpos = 1;
    return Count() > 0 ? at(0) : nullptr;
}

std::unique_ptr<TKxSourceTokenEnumerator> TSourceTokenList::GetEnumerator() const {
    return std::make_unique<TKxSourceTokenEnumerator>(this);
}

// ---- navigation ----

int TSourceTokenList::nextSolidIndex(int pos, int n, bool includeComments) const {
    // Finds the n-th token after `pos` (before it for a negative n) that is neither blank nor line
    // break; `pos` itself is not counted. With a, a blank, a comment and b at 0 to 3, n = 1 from 0
    // gives 3, or 2 when comments count.
    if (!hasStorage() || n == 0 || pos < 0) return -1;
    const int count = Count();
    if (n > 0 && pos >= count - 1) return -1;
    // Going back, `pos` may equal the count: the walk then starts at the last token.
    if (n < 0 && pos > count) return -1;
    const int step = n > 0 ? 1 : -1;
    int wanted = n > 0 ? n : -n;
    // One pointer serves both kinds of storage. An inline list has at most one token, so an index
    // below `count` stays within One_.
    TSourceToken* const* tokens = Items_ ? Items_->data() : &One_;
    for (int i = pos + step; i >= 0 && i < count; i += step) {
        const TSourceToken* t = tokens[i];
        if (isBlankOrReturn(t) || (!includeComments && isComment(t))) continue;
        if (--wanted == 0) return i;
    }
    return -1;
}

TSourceToken* TSourceTokenList::NextSolidToken(int pos, int n, bool includeComments) const {
    const int i = nextSolidIndex(pos, n, includeComments);
    return i < 0 ? nullptr : at(i);
}

// PosInList is used as an index into this list without a look at the token's Container, so the
// token has to belong here.
TSourceToken* TSourceTokenList::NextSolidToken(const TSourceToken* token, int n,
                                               bool includeComments) const {
    if (token == nullptr || token->PosInList < 0) return nullptr;
    return NextSolidToken(token->PosInList, n, includeComments);
}

// Index of the last token the grammar can see; tokens with code 0 are passed over along with
// blanks. An empty list gives -1, but a list with nothing solid in it gives 0, so LastSolidToken
// then returns the first token, whatever it is.
int TSourceTokenList::lastSolidIndex(bool includeComments) const {
    if (Count() == 0) return -1;
    for (int i = Count() - 1; i >= 0; --i) {
        const TSourceToken* t = at(i);
        if (t->TokenCode == 0 || isBlankOrReturn(t)) continue;
        if (!includeComments && isComment(t)) continue;
        return i;
    }
    return 0;
}

TSourceToken* TSourceTokenList::LastSolidToken(bool includeComments) const {
    const int i = lastSolidIndex(includeComments);
    return i < 0 ? nullptr : at(i);
}

namespace {

// Looks at up to `n` solid tokens after `pos` and returns the index of the first match. Since the
// search starts at pos + 1, a hit is at least 1 and 0 can mean "not found". Tokens equal to
// `skipText` do not use up the count: for a.b.c from a, with "." skipped and n = 2, b and c are
// looked at.
template <typename Match>
int solidTokenAfter(const TSourceTokenList& list, int pos, int n, const WideString& skipText,
                    Match&& match) {
    if (pos < 0 || pos > list.Count() - 2) return 0;
    int looked = 0;
    for (int i = pos + 1; i < list.Count() && looked < n; ++i) {
        const TSourceToken* t = list.GetItem(i);
        if (isBlankOrReturn(t) || isComment(t)) continue;
        if (!skipText.empty() && t->AsText == skipText) continue;
        ++looked;
        if (match(t)) return i;
    }
    return 0;
}

}  // namespace

int TSourceTokenList::SolidTokenAfterPos(int pos, int code, int n,
                                         const WideString& skipText) const {
    return solidTokenAfter(*this, pos, n, skipText,
                           [code](const TSourceToken* t) { return t->TokenCode == code; });
}

int TSourceTokenList::SolidTokenAfterPos(int pos, const WideString& text, int n,
                                         const WideString& skipText) const {
    // The wanted text is lowered once, outside the walk. `skipText` is still compared with its
    // case.
    const WideString lowered = kxWideLowerCase(text);
    return solidTokenAfter(*this, pos, n, skipText, [&lowered](const TSourceToken* t) {
        return kxWideLowerCase(t->AsText) == lowered;
    });
}

// Looks at up to |n| tokens after `start`, or before it for a negative n, and returns the first
// match. A positive `code` decides alone and `text` is ignored; otherwise the text is compared.
// `start` must belong to this list, as its PosInList is the starting index.
TSourceToken* TSourceTokenList::searchToken(int code, const WideString& text,
                                            const TSourceToken* start, int n,
                                            bool skipComments) const {
    if (Count() == 0 || start == nullptr || start->PosInList < 0) return nullptr;
    const int pos = start->PosInList;
    if (pos >= Count()) return nullptr;
    if ((n > 0 && pos == Count() - 1) || (n < 0 && pos == 0)) return nullptr;
    auto matches = [&](const TSourceToken* t) {
        return code > 0 ? t->TokenCode == code : MySameText(t->AsText, text);
    };
    // With n = 0 just the start token is tested. It is fetched again through the list because
    // `start` is const and the result is not.
    if (n == 0) return matches(start) ? at(pos) : nullptr;
    const int step = n > 0 ? 1 : -1;
    int left = n > 0 ? n : -n;
    for (int i = pos + step; i >= 0 && i < Count() && left > 0; i += step) {
        const TSourceToken* t = at(i);
        if (isBlankOrReturn(t) || (skipComments && isComment(t))) continue;
        // Counted before the test, so n = 1 tests just the nearest token. With skipComments false
        // a comment uses up one of the n.
        --left;
        if (matches(t)) return at(i);
    }
    return nullptr;
}

// Walks back from the cursor over blanks and slash-star comments; the first other token must be a
// line break. A "--" comment is not passed over, and a cursor on 0 counts as the start of a line
// without a walk.
bool TSourceTokenList::tokenAtStartOfLine() const {
    if (Curpos == 0) return true;
    if (Curpos < 0 || Curpos > Count() - 1) return false;
    for (int i = Curpos - 1; i >= 0; --i) {
        const TSourceToken* t = at(i);
        if (t->TokenType == ttWhiteSpace || isSlashComment(t)) continue;
        return t->TokenType == ttReturn;
    }
    return false;
}

// ---- line breaks, blanks, SQL*Plus ----

int TSourceTokenList::ReturnAfterToken(int pos, bool skipComments) const {
    // -1 is allowed and means "before the first token".
    if (pos < -1) return 0;
    for (int i = pos + 1; i < Count(); ++i) {
        const TSourceToken* t = at(i);
        if (t->TokenType == ttWhiteSpace || (skipComments && isComment(t))) continue;
        // The result is a distance and not an index: for a, a blank and a line break at 0 to 2,
        // position 0 gives 2. A found break is at least 1 away, which leaves 0 for "none".
        return t->TokenType == ttReturn ? i - pos : 0;
    }
    return 0;
}

// Stricter than tokenAtStartOfLine: any comment between the break and the cursor gives false, and
// so does a cursor on the first token.
bool TSourceTokenList::ReturnBeforeCurToken() const {
    if (Curpos <= 0 || Curpos > Count() - 1) return false;
    for (int i = Curpos - 1; i >= 0; --i) {
        const TSourceToken* t = at(i);
        if (t->TokenType == ttWhiteSpace) continue;
        return t->TokenType == ttReturn;
    }
    return false;
}

// Tells whether the next solid token is a SQL*Plus command word. Unlike ReturnAfterToken, it
// returns the token's index in the list.
int TSourceTokenList::SqlplusAfterToken(int pos) const {
    if (pos < -1) return 0;
    for (int i = pos + 1; i < Count(); ++i) {
        const TSourceToken* t = at(i);
        if (isBlankOrReturn(t) || isComment(t)) continue;
        return t->TokenCode == kTokenCodeSqlplusCmd ? i : 0;
    }
    return 0;
}

// Index of the farthest comment in the run before `pos`, where blanks and line breaks may lie
// between the comments; -1 when there is none. No line rule applies, so a comment that ends the
// previous statement's line counts too, which commentBlockStart would leave out.
int TSourceTokenList::IsCmtBefore(int pos) const {
    if (!hasStorage() || pos <= 0 || pos > Count() - 1) return -1;
    int farthest = -1;
    for (int i = pos - 1; i >= 0; --i) {
        const TSourceToken* t = at(i);
        if (isComment(t))
            farthest = i;
        else if (!isBlankOrReturn(t))
            break;
    }
    return farthest;
}

int TSourceTokenList::IsCmtBefore(const TSourceToken* token) const {
    if (!hasStorage() || token == nullptr || token->PosInList < 0) return 0;
    return IsCmtBefore(token->PosInList);
}

int TSourceTokenList::IsCmtAfter(int pos) const {
    WideString ignored;
    // The result has GetCmtAfter's meaning (0 to 3) and is not an index.
    return GetCmtAfter(pos, ignored, {});
}

int TSourceTokenList::IsCmtAfter(const TSourceToken* token) const {
    if (token == nullptr || token->PosInList < 0) return 0;
    return IsCmtAfter(token->PosInList);
}

int TSourceTokenList::GetCmtBefore(int pos, WideString& text) const {
    text.clear();
    if (!hasStorage() || pos <= 0 || pos > Count() - 1) return 0;
    int runStart = pos;
    const TSourceToken* nearest = nullptr;
    for (int i = pos - 1; i >= 0; --i) {
        const TSourceToken* t = at(i);
        if (isComment(t)) {
            if (nearest == nullptr) nearest = t;
        } else if (!isBlankOrReturn(t)) {
            break;
        }
        runStart = i;
    }
    if (nearest == nullptr) return 0;
    // The walk above went backwards; the text is put together forwards to keep the order of the
    // script.
    for (int i = runStart; i < pos; ++i) text += at(i)->AsText;
    if (isDashComment(nearest)) return 1;
    const bool endsWithBreak = !text.empty() && (text.back() == u'\n' || text.back() == u'\r');
    return endsWithBreak ? 3 : 2;
}

int TSourceTokenList::GetCmtBefore(const TSourceToken* token, WideString& text) const {
    if (token == nullptr || token->PosInList < 0) {
        text.clear();
        return 0;
    }
    return GetCmtBefore(token->PosInList, text);
}

// The counterpart of GetCmtBefore with the same result codes, going forward. Tokens of `passTypes`
// do not end the run, and their text is copied along. On 0 `text` may hold such tokens, so it
// should be read just when a comment was found.
int TSourceTokenList::GetCmtAfter(int pos, WideString& text, TTokenTypeSet passTypes) const {
    text.clear();
    if (pos < 0 || pos >= Count()) return 0;
    WideString pending;  // blanks not yet known to lie between comments
    const TSourceToken* last = nullptr;
    bool breakAfterLast = false;
    for (int i = pos + 1; i < Count(); ++i) {
        const TSourceToken* t = at(i);
        if (isComment(t)) {
            text += pending;
            pending.clear();
            text += t->AsText;
            last = t;
            breakAfterLast = false;
        } else if (isBlankOrReturn(t)) {
            // Blanks wait here until something follows that belongs to the run, so a run without
            // any comment does not put its trailing blanks into the text.
            pending += t->AsText;
            if (t->TokenType == ttReturn) breakAfterLast = true;
        } else if (passTypes.contains(t->TokenType)) {
            text += pending;
            pending.clear();
            text += t->AsText;
        } else {
            break;
        }
    }
    if (last == nullptr) return 0;
    // Once a comment was found, the blanks and breaks after the last one belong to the text too.
    text += pending;
    if (isDashComment(last)) return 1;
    return breakAfterLast ? 3 : 2;
}

int TSourceTokenList::GetCmtAfter(const TSourceToken* token, WideString& text,
                                  TTokenTypeSet passTypes) const {
    if (token == nullptr || token->PosInList < 0) {
        text.clear();
        return 0;
    }
    return GetCmtAfter(token->PosInList, text, passTypes);
}

// Adds up the line breaks in the blanks directly after `pos`; a comment or any other token ends
// the count.
int TSourceTokenList::LinebreakAfterThisToken(int pos) const {
    if (pos < 0) return 0;
    int lines = 0;
    for (int i = pos + 1; i < Count() && isBlankOrReturn(at(i)); ++i)
        if (at(i)->TokenType == ttReturn) lines += LinesAtTheEndofStr(at(i)->AsText);
    return lines;
}

// `pos` may equal Count(), which measures the breaks at the end of the list.
int TSourceTokenList::LinebreakBeforeThisToken(int pos) const {
    if (pos > Count()) return 0;
    int lines = 0;
    for (int i = pos - 1; i >= 0 && isBlankOrReturn(at(i)); --i)
        if (at(i)->TokenType == ttReturn) lines += LinesAtTheEndofStr(at(i)->AsText);
    return lines;
}

// Counts characters, so a tab adds 1. A line break ends the walk, which makes this the indent of a
// token that starts its line.
int TSourceTokenList::SpaceBeforeThisToken(int pos) const {
    if (pos > Count()) return 0;
    int blanks = 0;
    for (int i = pos - 1; i >= 0 && at(i)->TokenType == ttWhiteSpace; --i)
        blanks += at(i)->GetTokenLen();
    return blanks;
}

// ---- comments attached to a token ----

int TSourceTokenList::commentBlockStart(int from) const {
    // Comments on lines of their own directly above `from` belong to it; a comment on the line
    // of the previous statement stays there:
    //   select 1; -- stays with select 1
    //   -- belongs to select 2
    //   select 2
    int blockStart = -1;
    // `run` counts the comments on the line being walked and `runFirst` is the leftmost of them.
    // They become part of the block once the line turns out to hold nothing else.
    int run = 0;
    int runFirst = -1;
    int i = from - 1;
    for (; i >= 0; --i) {
        const TSourceToken* t = at(i);
        if (t->TokenType == ttWhiteSpace) continue;
        if (isComment(t)) {
            ++run;
            runFirst = i;
        } else if (t->TokenType == ttReturn) {
            // A line break ends the walked line: if it held comments, the block now starts there.
            // A blank line has run = 0 and neither moves nor ends the block.
            if (run > 0) blockStart = runFirst;
            run = 0;
        } else {
            // The line holds other text as well, so its comments stay with that text. For `;`,
            // blank, `--c1`, break, `--c2`, break, `select` at 0 to 6, the break at 3 sets the
            // block to 4, the `;` discards c1, and 4 is returned.
            run = 0;
            break;
        }
    }
    // The first line of the script has no break before it; reaching the start of the list confirms
    // it instead.
    if (i < 0 && run > 0) blockStart = runFirst;
    return blockStart;
}

int TSourceTokenList::AcceptableCommentBeforeThisToken(const TSourceToken* token) const {
    if (!hasStorage() || token == nullptr || token->PosInList < 0 || token->PosInList > Count())
        return -1;
    return commentBlockStart(token->PosInList);
}

// Text of the tokens from `start` to the last comment before `token`, as UTF-8, with each line
// indented by `indent` blanks. A negative `start`, such as the -1 of
// AcceptableCommentBeforeThisToken, gives an empty string. The blanks and breaks between that last
// comment and the token are left out.
std::string TSourceTokenList::GetAcceptableCommentBeforeThisToken(const TSourceToken* token,
                                                                  int start, int indent) const {
    if (token == nullptr || start < 0) return {};
    const int pos = token->PosInList;
    if (pos < 0 || pos > Count()) return {};
    int end = pos - 1;
    for (int i = pos - 1; i >= start; --i) {
        if (isComment(at(i))) {
            end = i;
            break;
        }
    }
    const WideString blanks(static_cast<std::size_t>(indent > 0 ? indent : 0), u' ');
    WideString text;
    for (int i = start; i <= end; ++i) {
        const TSourceToken* t = at(i);
        const bool afterBreak = i > 0 && at(i - 1)->TokenType == ttReturn;
        if (t->TokenType == ttWhiteSpace) {
            // Blanks after a break are the old indent, which `blanks` replaces; blanks within a
            // line stay.
            if (!afterBreak) text += t->AsText;
        } else if (t->TokenType == ttReturn) {
            // Never more breaks than the token holds: merging keeps at most one blank line.
            const int held = std::max(1, LinesInStr(t->AsText));
            // For a token of 4 line breaks this gives 1 under eloRemove, 2 under eloMergeIntoOne
            // and 4 otherwise. The minimum of 1 in `held` keeps a break whose text has no LF from
            // joining two lines.
            int breaks = held;
            if (gFmtOpt->EmptyLines == eloRemove)
                breaks = 1;
            else if (gFmtOpt->EmptyLines == eloMergeIntoOne)
                breaks = std::min(held, 2);
            for (int k = 0; k < breaks; ++k) text += kxCRLF;
            text += blanks;
        } else if (isComment(t)) {
            // The first comment has no break in front of it here, so it gets its indent
            // separately.
            if (i == start) text += blanks;
            text += t->AsText;
        } else {
            text += t->AsText;
        }
    }
    return ToUtf8(text);
}

int TSourceTokenList::AcceptableCommentAfterThisToken(const TSourceToken* token) const {
    if (!hasStorage() || token == nullptr || token->PosInList < 0) return -1;
    // After the script's last solid token every trailing comment belongs to it.
    const bool ownsTrailing = lastSolidIndex(false) == token->PosInList;
    int last = -1;
    for (int i = token->PosInList + 1; i < Count(); ++i) {
        const TSourceToken* t = at(i);
        if (t->TokenType == ttWhiteSpace) continue;
        if (isSlashComment(t)) {
            last = i;
        } else if (isDashComment(t)) {
            last = i;
            // A "--" comment runs to the end of its line, so no later comment can share it.
            if (!ownsTrailing) break;
        } else if (t->TokenType == ttReturn) {
            if (!ownsTrailing) break;
        } else {
            break;
        }
    }
    return last;
}

// ---- text of a range ----

int TSourceTokenList::TokensToString(int from, int to, TPPGetTokenOptionSet options,
                                     WideString& text) {
    // Writes the tokens `from` to `to`, both included, with the comments that belong to them. The
    // return value is 0 in every case, so the result is in `text` alone; a bad range leaves that
    // as the caller passed it.
    if (!hasStorage() || from < 0 || to >= Count() || from > to) return 0;
    const TKxFmtOpt& opt = *gFmtOpt;
    const WideString crlf(kxCRLF);

    // 1. The comment block in front of the range.
    WideString head;
    const int blockStart = commentBlockStart(from);
    if (blockStart >= 0) {
        for (int i = blockStart; i < from; ++i) {
            const TSourceToken* t = at(i);
            const TSourceToken* next = i + 1 < Count() ? at(i + 1) : nullptr;
            // Under eloRemove the next token will give no text at all. The comment before it then
            // has to bring its own CRLF, or what follows would end up on its line, and after a
            // "--" become part of it.
            const bool nextIsEmptyLinesToRemove =
                next != nullptr && isEmptyLines(next) && opt.EmptyLines == eloRemove;
            if (t->TokenType == ttWhiteSpace) {
                // Blanks are kept just as the indent of a comment; those at line ends are dropped.
                if (next != nullptr && isComment(next)) head += t->AsText;
            } else if (t->TokenType == ttReturn) {
                head += isEmptyLines(t) ? emptyLinesText(t) : TrimRightSpace(t->AsText);
            } else if (isDashComment(t)) {
                bool needsBreak = false;
                head += dashCommentText(t, needsBreak);
                // A "--" comment that is the last token before the range has no break token after
                // it either.
                if (needsBreak && (i == from - 1 || nextIsEmptyLinesToRemove)) head += crlf;
            } else if (isSlashComment(t)) {
                head += removeSpaceAtBeginOfEachLineInToken(t);
                if (nextIsEmptyLinesToRemove) head += crlf;
            } else {
                head += t->AsText;
            }
        }
        if (!head.empty()) {
            // Whatever breaks the block ended with are cut to a single CRLF, so the blank lines
            // between comment and statement come from the option below and not from the input.
            head = TrimRightSpaceAndLinebreak(head) + crlf;
            if (at(from)->IsFirstTokenInStmt())
                for (int k = 0; k < opt.EmptyLinesBetweenCmtAndSql; ++k) head += crlf;
        }
    }

    // 2. The range itself.
    WideString body;
    for (int i = from; i <= to; ++i) {
        TSourceToken* t = at(i);
        // casemodify changes the token itself, so the new case stays in the list after this call.
        // It must run before the text is appended below.
        if (t->TokenType == ttDBString || t->TokenType == ttIdentifier ||
            t->TokenType == ttKeyWord || t->DBObjType == ttObjDataType ||
            t->DBObjType == ttObjFunction)
            casemodify(t);
        if (t->TokenType == ttWhiteSpace) {
            // pgtNoSpace wins over pgtPPSpace when both are given; the latter turns each white
            // space token into one blank, whatever its length.
            if (options.contains(pgtNoSpace)) continue;
            body += options.contains(pgtPPSpace) ? WideString(u" ") : t->AsText;
        } else if (isEmptyLines(t)) {
            // Unlike emptyLinesText, this keeps one CRLF under eloRemove: the blank lines go, but
            // the line itself must still end.
            if (opt.EmptyLines == eloRemove)
                body += crlf;
            else if (opt.EmptyLines == eloMergeIntoOne)
                body += crlf + crlf;
            else
                body += t->AsText;
        } else if (isComment(t)) {
            // pgtNoCmt covers the comments inside the range; those in `head` and `tail` are
            // written regardless.
            if (!options.contains(pgtNoCmt)) body += t->AsText;
        } else {
            body += t->AsText;
        }
    }

    // 4. The comments after the range: those on its last line, or every trailing comment of the
    // script when the range ends at the script's last solid token.
    WideString tail;
    const bool endsScript = to == lastSolidIndex(false);
    for (int i = to + 1; i < Count(); ++i) {
        const TSourceToken* t = at(i);
        const TSourceToken* next = i + 1 < Count() ? at(i + 1) : nullptr;
        if (t->TokenType == ttWhiteSpace) {
            if (next != nullptr && isComment(next)) tail += t->AsText;
        } else if (t->TokenType == ttReturn) {
            if (isEmptyLines(t)) tail += emptyLinesText(t);
            if (!endsScript) {
                // In mid-script the first line break ends the tail. It is kept when it directly
                // follows a "--" comment of the tail, which would otherwise swallow the text put
                // after it.
                if (!isEmptyLines(t) && i - 1 > to && isDashComment(at(i - 1)))
                    tail += TrimRightSpace(t->AsText);
                break;
            }
            // emptyLinesText gave nothing under eloRemove, so a CRLF is added to keep the next
            // comment on a line of its own.
            if (isEmptyLines(t)) {
                if (next != nullptr && isComment(next) && opt.EmptyLines == eloRemove) tail += crlf;
            } else {
                tail += TrimRightSpace(t->AsText);
            }
        } else if (isDashComment(t)) {
            bool needsBreak = false;
            tail += dashCommentText(t, needsBreak);
            const bool nextIsEmptyLinesToRemove =
                next != nullptr && isEmptyLines(next) && opt.EmptyLines == eloRemove;
            // With no next token there is no break to end the comment, so it is added here.
            if (needsBreak && (next == nullptr || nextIsEmptyLinesToRemove)) tail += crlf;
        } else if (isSlashComment(t)) {
            tail += AdjustPos(removeSpaceAtBeginOfEachLineInToken(t), lenoflastline(tail));
        } else {
            break;
        }
    }

    // Replaces what `text` held; nothing is appended to it.
    text = head + body + tail;
    return 0;
}

int TSourceTokenList::TokensToString(const TSourceToken* token1, const TSourceToken* token2,
                                     TPPGetTokenOptionSet options, WideString& text) {
    // An unplaced token has PosInList -1, which the range check of the called overload turns away.
    if (token1 == nullptr || token2 == nullptr) return 0;
    return TokensToString(token1->PosInList, token2->PosInList, options, text);
}

// The range covers |n| solid tokens with `token` as the first, or as the last when n is negative;
// comments are not counted. For a.b.c from a, n = 3 covers a.b.
int TSourceTokenList::TokensToString(const TSourceToken* token, int n, TPPGetTokenOptionSet options,
                                     WideString& text) {
    if (token == nullptr || token->PosInList < 0 || n == 0) return 0;
    const int pos = token->PosInList;
    // Handled apart because the step to the other end would be 0, for which nextSolidIndex gives
    // -1.
    if (n == 1 || n == -1) return TokensToString(pos, pos, options, text);
    const int otherPos = nextSolidIndex(pos, n > 0 ? n - 1 : n + 1, false);
    // Fewer than |n| solid tokens: `text` is left as it was, not filled with a shorter range.
    if (otherPos < 0) return 0;
    return n > 0 ? TokensToString(pos, otherPos, options, text)
                 : TokensToString(otherPos, pos, options, text);
}

}  // namespace zant
