// TTessel's token navigation, editing, joining and pattern tests, and the marks the line-break
// pass sets. Navigation jumps over runs of skipped positions through pointers kept per kind, so
// that a long comment or a long merged literal is crossed once, not once per token.
#include <algorithm>

#include "fallback/tessel.h"
#include "platform/regexpr.h"

namespace zant {

namespace {
// The three kinds index `jumpForward_` and `jumpBackward_`, so they must run from 0 without gaps
// and agree with the loop in `resetNavigation`. Their order matters too: `skipsFor` tests `kind >=
// kNoComment`, which makes each higher kind skip everything the lower ones skip.
constexpr int kEmpty = 0;           // skips empty positions
constexpr int kNoComment = 1;       // skips empty positions and comment tokens
constexpr int kNoCommentParen = 2;  // skips empty positions, comment tokens and "("
}  // namespace

// --- Jump pointers ---------------------------------------------------------------------------

void TTessel::resetNavigation() {
    // Zero means that no jump is known, and a scan then steps by one position. Emptying further
    // tokens needs no reset, because a scan tests the position it lands on again. A reset is
    // needed when a skipped position may count again, for instance when it gets text or loses its
    // comment flag; an old jump would pass over it.
    for (int k = 0; k < 3; ++k) {
        jumpForward_[k].assign(tokenText.size(), 0);
        jumpBackward_[k].assign(tokenText.size(), 0);
    }
}

bool TTessel::skipsFor(int32_t q, int kind) const {
    if (tokenText[q].empty()) return true;
    if (kind >= kNoComment && inComment[q]) return true;
    return kind == kNoCommentParen && tokenText[q] == "(";
}

// Returns the first position after p that the kind does not skip, or tokenCount + 1. With 5, 6 and
// 7 empty and text at 8, a scan from 4 walks to r = 8 and sets the jumps of 5, 6 and 7 to 8, so
// the next scan from 4 gets there in one step.
int32_t TTessel::scanForward(int32_t p, int kind) {
    if (p < 0) p = 0;
    int32_t q = p + 1;
    if (q > tokenCount) return tokenCount + 1;
    // Only a changed size is noticed here; other changes that make jumps stale need an explicit
    // `resetNavigation`.
    if (jumpForward_[kind].size() != tokenText.size()) resetNavigation();
    std::vector<int32_t>& jump = jumpForward_[kind];
    int32_t r = q;
    while (r <= tokenCount && skipsFor(r, kind)) r = jump[r] > r ? jump[r] : r + 1;
    // Every position from q to r - 1 is skipped: let each of them lead straight to r.
    while (q < r && q <= tokenCount) {
        // The old link is read before it is overwritten. Otherwise the loop would leap to r at
        // once and leave the rest of the chain with its old links.
        const int32_t next = jump[q] > q ? jump[q] : q + 1;
        jump[q] = r;
        q = next;
    }
    return r <= tokenCount ? r : tokenCount + 1;
}

// Mirror of `scanForward`: it looks below p and returns 0 when nothing is left. As 0 also marks an
// unset jump, links are followed only when they are above 0.
int32_t TTessel::scanBackward(int32_t p, int kind) {
    if (p > tokenCount + 1) p = tokenCount + 1;
    int32_t q = p - 1;
    if (q < 1) return 0;
    if (jumpBackward_[kind].size() != tokenText.size()) resetNavigation();
    std::vector<int32_t>& jump = jumpBackward_[kind];
    int32_t r = q;
    while (r >= 1 && skipsFor(r, kind)) r = (jump[r] > 0 && jump[r] < r) ? jump[r] : r - 1;
    while (q > r && q >= 1) {
        const int32_t next = (jump[q] > 0 && jump[q] < q) ? jump[q] : q - 1;
        jump[q] = r;
        q = next;
    }
    return r >= 1 ? r : 0;
}

// --- Forward navigation ----------------------------------------------------------------------

int32_t TTessel::skipToNonEmptyToken(int32_t p) {
    // Position p itself may be the answer here, unlike in `skipToNextNonEmptyToken`. Both leave
    // scanPos one past the position found, while the other forward methods leave it on that
    // position.
    const int32_t found = (p >= 1 && p <= tokenCount && !isEmpty(p)) ? p : scanForward(p, kEmpty);
    scanPos = found + 1;
    return found;
}

int32_t TTessel::skipToNextNonEmptyToken(int32_t p) {
    // Most often the very next position holds a token: no jump to follow or to set.
    const int32_t next = std::max(p, 0) + 1;
    const int32_t found =
        next <= tokenCount && !isEmpty(next) ? next : scanForward(p, kEmpty);
    scanPos = found + 1;
    return found;
}

std::string TTessel::nextSolidToken(int32_t p) {
    // At the end of the text this is tokenCount + 1, so `tokenText` must have a slot there for the
    // read that follows.
    scanPos = scanForward(p, kEmpty);
    return tokenText[scanPos];
}

int32_t TTessel::next2SolidToken(int32_t p) {
    // When fewer than two tokens follow, the result is tokenCount + 1, since scanning from beyond
    // the end stays there.
    scanPos = scanForward(scanForward(p, kEmpty), kEmpty);
    return scanPos;
}

std::string TTessel::strOfNextToken_nonComment_nonEmtpy(int32_t p) {
    scanPos = scanForward(p, kNoComment);
    return tokenText[scanPos];
}

int32_t TTessel::posOfNextToken_nonComment_nonEmpty(int32_t p) {
    scanPos = scanForward(p, kNoComment);
    return scanPos;
}

std::string TTessel::nextToken_nocomment_noempty_noleftbracket(int32_t p) {
    // A whole run of "(" tokens is crossed, but only tokens that are exactly "("; a merged "()" or
    // "(+)" stops the scan.
    scanPos = scanForward(p, kNoCommentParen);
    return tokenText[scanPos];
}

int32_t TTessel::posOfNextToken_nocomment_noempty_noleftbracket(int32_t p) {
    scanPos = scanForward(p, kNoCommentParen);
    return scanPos;
}

std::string TTessel::unknownMethod1(int32_t p) {
    scanPos = scanForward(p, kEmpty);
    // An empty result means either that no token follows or that blanks stand before it. Only the
    // blank count is tested, so a line break alone does not separate the two tokens.
    if (scanPos > tokenCount || precedingBlanks[scanPos] > 0) return std::string();
    return tokenText[scanPos];
}

// --- Backward navigation ---------------------------------------------------------------------
// When nothing is found, the text is empty, scanPos is 1 and a returned position is 0 (the empty
// sentinel), so that no caller reads a comment or an empty position as a token.

std::string TTessel::prevToken_nonEmpty(int32_t p) {
    const int32_t found = scanBackward(p, kEmpty);
    scanPos = std::max(found, 1);
    return tokenText[found];
}

int32_t TTessel::posOfPrevToken_nonEmpty(int32_t p) {
    if (p - 1 <= 0) {
        scanPos = 1;
        return 0;
    }
    const int32_t found = scanBackward(p, kEmpty);
    scanPos = std::max(found, 1);
    return found;
}

std::string TTessel::prevToken_nonComment_noEmpty(int32_t p) {
    const int32_t found = scanBackward(p, kNoComment);
    scanPos = std::max(found, 1);
    return tokenText[found];
}

int32_t TTessel::prevToken_nonComment_noEmpty_returnPos(int32_t p) {
    const int32_t found = scanBackward(p, kNoComment);
    scanPos = std::max(found, 1);
    return found;
}

std::string TTessel::prevToken_nonComment_nonEmpty_nonLeftBracket(int32_t p) {
    const int32_t found = scanBackward(p, kNoCommentParen);
    scanPos = std::max(found, 1);
    return tokenText[found];
}

int32_t TTessel::getLastNoBracketnoCommentPos(int32_t p) {
    const int32_t found = scanBackward(p, kNoCommentParen);
    scanPos = std::max(found, 1);
    return found;
}

std::string TTessel::unknownMethod2(int32_t p) {
    // The blanks tested are those before p itself, so the previous token is reported only when p
    // follows it without blanks. The range test guards the index, and this early return leaves
    // scanPos as it was.
    if (p >= 0 && p <= tokenCount + 1 && precedingBlanks[p] > 0) return std::string();
    return prevToken_nonEmpty(p);
}

// --- Editing and joining ---------------------------------------------------------------------

void TTessel::emptyToken(int32_t p) {
    // The position stays in the arrays, so other positions keep their numbers. Zone flags such as
    // `literalEnd` are left alone; a caller that empties the end of a zone has to move or clear
    // them itself.
    tokenText[p].clear();
    precedingBlanks[p] = 0;
    precedingLineBreaks[p] = 0;
    precedingWhitespace.clear(p);
}

void TTessel::setToEmptyTokenInThisRange(int32_t start, int32_t count) {
    // `count` is a number of positions, empty ones included, and not of tokens: start 3 with count
    // 2 clears 3 and 4. A start of 0 with count 2 clears only 1, as the sentinel at 0 is left out.
    for (int32_t p = std::max(start, 1); p < start + count && p <= tokenCount; ++p) emptyToken(p);
}

// Counts non-empty tokens after p and leaves p alone. It walks just as `concatTokens` does, so the
// same count removes exactly the tokens whose text was joined.
void TTessel::emptyNextTokens(int32_t p, int32_t count) {
    for (int32_t k = 0; k < count; ++k) {
        p = scanForward(p, kEmpty);
        if (p > tokenCount) return;
        emptyToken(p);
    }
}

void TTessel::absorbToken(int32_t p, int32_t q, bool keepWhitespace) {
    // The whitespace has to be taken before `emptyToken` clears it. p and q must differ, or the
    // joined text would be erased.
    if (keepWhitespace) tokenText[p] += precedingWhitespace[q];
    tokenText[p] += tokenText[q];
    emptyToken(q);
}

// The text of `start` is not part of the result; callers put it in front themselves. If fewer than
// `count` tokens follow, those present are joined, and scanPos ends on the last one used.
std::string TTessel::concatTokens(int32_t start, int32_t count, std::string_view mode) {
    std::string out;
    int32_t p = start;
    scanPos = start;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t q = scanForward(p, kEmpty);
        if (q > tokenCount) break;
        // The three modes are tested one after the other, as their texts are distinct.
        if (isSingleChar(mode, '1')) out += ' ';
        // The cap keeps the index within `blankStrings` however wide the gap is.
        if (isSingleChar(mode, 'n')) out += blankStrings[std::min(precedingBlanks[q], maxBlanks)];
        if (sameWord(mode, kw077) && precedingBlanks[q] > 0) out += ' ';
        out += tokenText[q];
        p = q;
        scanPos = q;
    }
    return out;
}

// --- Patterns --------------------------------------------------------------------------------

std::string TTessel::patternSubject(int32_t start, int32_t count, std::string_view mode,
                                    std::vector<std::size_t>* tokenEnds) {
    std::string subject = tokenText[start];
    // Each entry is the subject's length after one more token. "with", "(" and "nolock" joined by
    // single blanks give 4, 6 and 13.
    if (tokenEnds) tokenEnds->assign(1, subject.size());
    int32_t p = start;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t q = scanForward(p, kEmpty);
        if (q > tokenCount) break;
        subject += concatTokens(p, 1, mode);
        if (tokenEnds) tokenEnds->push_back(subject.size());
        p = q;
    }
    // `concatTokens` moves scanPos on each round, so it is set here to the last token of the
    // subject.
    scanPos = p;
    return subject;
}

bool TTessel::runPattern(std::string_view pattern, bool caseInsensitive, std::string_view mode,
                         int32_t count, int32_t start, int32_t* wholeTokens) {
    std::vector<std::size_t> ends;
    const std::string subject = patternSubject(start, count, mode, &ends);
    const RegExpr::Match m = RegExpr::Search(pattern, subject, caseInsensitive);
    // Stays -1 unless the match begins at the subject's start and ends exactly at a token's end.
    // On failure `matchedText` is left unchanged, and the callers decide what becomes of it.
    lastMatchWholeTokens_ = -1;
    if (!m.found || m.start > m.end) return false;
    matchedText = subject.substr(m.start, m.end - m.start);
    if (m.start == 0) {
        // With ends 4, 6 and 13, a match of 0 to 6 finds index 1 and gives 2 whole tokens; one
        // that stops at 9 keeps -1 though the method returns true. `combineSomeKeywordIntoOne`
        // relies on this count before it empties tokens.
        auto it = std::find(ends.begin(), ends.end(), m.end);
        if (it != ends.end() && m.end > 0)
            lastMatchWholeTokens_ = static_cast<int32_t>(it - ends.begin()) + 1;
    }
    if (wholeTokens) *wholeTokens = lastMatchWholeTokens_;
    return true;
}

namespace {
int16_t countBlankSeparatedParts(const std::string& text) {
    std::vector<std::string> parts;
    TTessel::myStrToStrings(text, " ", false, parts);
    return static_cast<int16_t>(std::min<std::size_t>(parts.size(), INT16_MAX));
}
}  // namespace

bool TTessel::matchByPattern(std::string_view pattern, bool caseInsensitive, std::string_view mode,
                             int32_t count, int32_t start) {
    // Only `matchedText` is restored; scanPos and `lastMatchWholeTokens_` still change.
    const std::string keep = matchedText;
    const bool found = runPattern(pattern, caseInsensitive, mode, count, start, nullptr);
    matchedText = keep;  // this test reports no text
    return found;
}

bool TTessel::matchByPatternYieldString(std::string_view pattern, bool caseInsensitive,
                                        std::string_view mode, int32_t count, int32_t start) {
    matchedText.clear();
    if (runPattern(pattern, caseInsensitive, mode, count, start, nullptr)) return true;
    matchedText.clear();
    return false;
}

bool TTessel::matchByPatternYieldStringAndTokenNum(std::string_view pattern, bool caseInsensitive,
                                                   std::string_view mode, int32_t count,
                                                   int32_t start) {
    matchedText.clear();
    matchedTokenCount = 0;
    if (!runPattern(pattern, caseInsensitive, mode, count, start, nullptr)) {
        matchedText.clear();
        return false;
    }
    // This counts parts of the matched text split at blanks, not token positions, so it depends on
    // the join mode. `lastMatchWholeTokens_` is the count that follows token ends.
    matchedTokenCount = countBlankSeparatedParts(matchedText);
    return true;
}

bool TTessel::matchByPattern2(std::string_view pattern, bool caseInsensitive, std::string_view mode,
                              int32_t count, int32_t start) {
    std::string keep = matchedText;
    const bool found = runPattern(pattern, caseInsensitive, mode, count, start, nullptr);
    // Without a match, the deferred break values of an earlier call remain in force.
    if (found) {
        deferredBreakCount = countBlankSeparatedParts(matchedText);
        deferredBreakHold = true;
    }
    matchedText = std::move(keep);
    return found;
}

bool TTessel::isValidIdentifier(std::string_view text, bool caseInsensitive) {
    return RegExpr::Search(kw299, text, caseInsensitive).found;
}

void TTessel::addFunctions(std::vector<std::string>& list, const std::vector<std::string>& names) {
    list.insert(list.end(), names.begin(), names.end());
}

// --- Marks of the line-break pass ------------------------------------------------------------

void TTessel::setKeyword1() {
    keyword1Mark[curPos] = true;
    // The older keyword must be moved on before `lastKeyword1` is overwritten, or both would hold
    // the current text.
    previousKeyword1 = lastKeyword1;
    lastKeyword1 = tokenText[curPos];
}

void TTessel::setTrueCanGetLineBreakAfter() { canGetLineBreakAfter[curPos] = true; }

void TTessel::setFalseCanGetLineBreakAfter() { canGetLineBreakAfter[curPos] = false; }

void TTessel::setSPKeyword(std::string_view text) {
    // The flag must be read before it is cleared below. A second call in a row therefore does not
    // request the decrease again.
    if (declareListIndented) indentDecreaseBefore = 1;
    declareListIndented = false;
    declareListOpen = false;
    declareItemColumn_ = 0;
    spKeywordMark[curPos] = true;
    spKeyword.set(curPos, text);
}

}  // namespace zant
