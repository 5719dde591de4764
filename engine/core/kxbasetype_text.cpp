// Text and string helpers of the shared vocabulary (see the header).
#include "core/kxbasetype_text.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "core/kxcaserule.h"
#include "core/kxfmtopt.h"
#include "core/kxhighlighterattributes.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "platform/encoding.h"
#include "platform/widecase.h"
#include "platform/widestringlist.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

// Supplies the formatter with operations on UTF-16 text: shifting and measuring lines, comparing
// texts and token lists, replacing, splitting, bracketing names, and writing hexadecimal, RTF and
// XML forms. Most functions work on their arguments alone and return a new string. Those that
// depend on settings read them through gFmtOpt, which must therefore be set before they run.
// AdjustPos and ShiftPos share their last steps, trimming the end and then turning leading blanks
// into tabs. Comparing two scripts needs the tokenizer stored by setScriptTokenizer; until it is
// installed the comparison reports failure.
bool isLineBreakChar(WideChar c) { return c == u'\r' || c == u'\n'; }

/// Splits at CR LF, lone CR and lone LF; a final line break gives no empty last line.
std::vector<std::u16string_view> splitLines(std::u16string_view text) {
    // The pieces are views into the given text, so that text must outlive the returned list.
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isLineBreakChar(text[i])) continue;
        lines.push_back(text.substr(start, i - start));
        // Skips the LF of a CR LF pair, which would otherwise count as a second break and add an
        // empty line.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Puts CR LF between lines but not after the last. Text that goes through splitLines and back
// therefore has uniform breaks and no final one.
WideString joinLines(const std::vector<WideString>& lines) {
    WideString out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += kxCRLF;
        out += lines[i];
    }
    return out;
}

/// Sort class of a folded code point: ASCII non-alphanumerics ("_" among them) before digits,
/// digits before letters and every other character.
int sortClass(UChar32 c) {
    // Digits are tested first because they are ASCII too, and the next test would put them in
    // class 0.
    if (c >= u'0' && c <= u'9') return 1;
    if (c < 0x80 && !(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z')) return 0;
    return 2;
}

// Maps a to z only. Accented and other non-ASCII letters stay unchanged, so startWith and endWith
// tell their cases apart.
WideChar asciiUpper(WideChar c) {
    return c >= u'a' && c <= u'z' ? static_cast<WideChar>(c - 32) : c;
}

// Removes these characters everywhere, not just at the ends: "a b" becomes "ab", inside quoted
// text as well.
WideString removeBlanksAndBreaks(std::u16string_view text) {
    WideString out;
    for (WideChar c : text)
        if (c != u'\t' && c != u'\n' && c != u'\r' && c != u' ') out += c;
    return out;
}

// Looks at one UTF-16 unit, so half of a surrogate pair is no word character. Signs such as "#",
// "$" and "@" also count as word boundaries.
bool isWordChar(WideChar c) { return u_isalnum(c) || c == u'_'; }

// Installed once, by the first facade made (under the guard of its function-local static), and
// only read after: the runs of all threads share it.
TKxScriptTokenizer& scriptTokenizer() {
    static TKxScriptTokenizer tokenizer;
    return tokenizer;
}

}  // namespace

// ---- layout text ----

WideString AdjustPos(const WideString& text, int n) {
    // A negative n is treated as 0. Blanks are inserted after each CR LF; a lone CR or LF is
    // copied without indentation.
    const WideString blanks(static_cast<std::size_t>(std::max(n, 0)), u' ');
    WideString out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t hit; (hit = text.find(kxCRLF, start)) != WideString::npos;
         start = hit + kxCRLF.size()) {
        out.append(text, start, hit - start);
        out += kxCRLF;
        out += blanks;
    }
    out.append(text, start);
    // Removes the blanks just added after a final break: "a" CR LF with n = 2 first ends in two
    // blanks, then in CR LF again. The break itself stays, as TrimRightSpace keeps CR and LF.
    out = TrimRightSpace(out);
    // Tabs come last, so that the inserted blanks and those already on the line are counted
    // together.
    if (gFmtOpt->UseTab) out = ConvertSpaceToTab(out);
    return out;
}

// Moves the lines after the first by n columns, to the right when positive and to the left when
// negative. With n = -5 and later lines indented by 9 and 3, the shift is cut to 3 and they end at
// 6 and 0. Breaks of any kind come out as CR LF, even when n is 0.
WideString ShiftPos(const WideString& text, int n) {
    if (n < 0) {
        // One shift for every later line, so their blanks stay as they stood relative to each
        // other; the least indented line stops at column 0 (a line of blanks only counts not).
        //   /* c1                        /* c1
        //         second         ->      second
        //            third */               third */
        int least = -n;
        for (std::size_t i = 0; i < text.size() && least > 0; ++i) {
            if (text[i] != u'\r' && text[i] != u'\n') continue;
            // Steps onto the LF of a pair, so that the blank count below starts at the first
            // character of the next line.
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            std::size_t k = i + 1;
            while (k < text.size() && text[k] == u' ') ++k;
            if (k < text.size() && text[k] != u'\r' && text[k] != u'\n')
                least = std::min(least, static_cast<int>(k - i - 1));
        }
        // May become 0 when a later line already starts at column 0; the loop below then adds no
        // blanks and removes none.
        n = -least;
    }
    WideString out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const WideChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            out += c;
            ++i;
            continue;
        }
        i += c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
        out += kxCRLF;
        if (n >= 0) {
            out.append(static_cast<std::size_t>(n), u' ');
        } else {
            // Stops at the first character that is not a blank, so a line of fewer blanks loses
            // just those. A tab is not removed.
            for (int k = 0; k < -n && i < text.size() && text[i] == u' '; ++k) ++i;
        }
    }
    out = TrimRightSpace(out);
    if (gFmtOpt->UseTab) out = ConvertSpaceToTab(out);
    return out;
}

// Makes non-empty text end in a line break without adding a second one: "a" gains CR LF, while "a"
// CR LF followed by blanks only loses those blanks. Empty text stays empty, so no blank line
// appears at the start of the output.
WideString PPAddLinebreak(const WideString& text) {
    if (text.empty() || LinesAtTheEndofStr(text) > 0) return TrimRightSpace(text);
    return text + WideString(return_code);
}

// Gives the same result as the overload above but works in the caller's buffer, which avoids
// copying a long text on each append. A change to the rule has to be made in both.
WideString PPAddLinebreak(WideString&& text) {
    if (text.empty() || LinesAtTheEndofStr(text) > 0) {
        // TrimRightSpace in place.
        auto end = text.size();
        while (end > 0 && (text[end - 1] == u' ' || text[end - 1] < 10)) --end;
        text.resize(end);
    } else {
        text += return_code;
    }
    return std::move(text);
}

// When the buffer is too small it grows by the needed size plus 256 units, so several short pieces
// can follow without another allocation. The part must not be a view into text itself, because
// growing may move the buffer it points to.
void AppendWithRoom(WideString& text, std::u16string_view part) {
    constexpr std::size_t kTagRoom = 256;
    if (text.capacity() < text.size() + part.size())
        text.reserve(text.size() + part.size() + kTagRoom);
    text += part;
}

// Moving the text out and assigning the result back reuses its buffer. On an empty text the part
// starts at once, with no break before it.
void AppendOnNewLine(WideString& text, std::u16string_view part) {
    text = PPAddLinebreak(std::move(text));
    AppendWithRoom(text, part);
}

// Empty text gets no separator, so an absent element leaves no stray space behind.
WideString ppaddspaceafter(const WideString& text, const WideString& space) {
    return text.empty() ? WideString() : text + space;
}

// Only an empty first text suppresses the blank: "" and "x" give "x", but "x" and "" give "x" with
// a blank after it.
WideString MyConcatStr(const WideString& a, const WideString& b) {
    return a.empty() ? b : a + DmChars + b;
}

int GetPPLength(std::u16string_view text) { return lenoflastline(text); }

// Gives the column reached by the text: "ab" CR LF "cde" gives 7 - 3 - 1 = 3, and text ending in a
// break gives 0. A tab counts as one unit.
int lenoflastline(std::u16string_view text) {
    const auto at = text.find_last_of(u"\r\n");
    return static_cast<int>(at == std::u16string_view::npos ? text.size() : text.size() - at - 1);
}

int lenoffirstline(std::u16string_view text) {
    const auto at = text.find_first_of(u"\r\n");
    return static_cast<int>(at == std::u16string_view::npos ? text.size() : at);
}

// Differs from lenoffirstline in accepting only CR LF as the end of the line: for "ab" LF "cd"
// that function gives 2 and this one 5.
int LengthOfFirstLine(std::u16string_view text) {
    const auto at = text.find(return_code);
    return static_cast<int>(at == std::u16string_view::npos ? text.size() : at);
}

// Walks back over blanks, CR and LF and counts the LFs, so "a" CR LF blank CR LF gives 2. A lone
// CR is passed over without being counted, and a tab ends the walk.
int LinesAtTheEndofStr(std::u16string_view text) {
    int lines = 0;
    for (auto i = text.size(); i > 0; --i) {
        const WideChar c = text[i - 1];
        if (c == u'\n')
            ++lines;
        else if (c != u'\r' && c != u' ')
            break;
    }
    return lines;
}

int SpacesAtTheEndofStr(std::u16string_view text) {
    int blanks = 0;
    for (auto i = text.size(); i > 0 && text[i - 1] == u' '; --i) ++blanks;
    return blanks;
}

// Counts LF characters, so a single line without a break gives 0 and a lone CR adds nothing.
int LinesInStr(std::u16string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), u'\n'));
}

// Counts CR LF, lone CR and lone LF as one end each. For "a" CR "b" CR LF "c" LF it gives 3, where
// LinesInStr gives 2.
int LineEndsInStr(std::u16string_view text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            ++n;
        } else if (text[i] == u'\r') {
            ++n;
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        }
    }
    return n;
}

// Tests the last character that is not a blank, CR or LF. As these are skipped before the
// comparison, asking for one of them gives false, as does a text made up of nothing else.
bool CharAtTheEndofStr(std::u16string_view text, WideChar c) {
    for (auto i = text.size(); i > 0; --i) {
        const WideChar d = text[i - 1];
        if (d == u'\n' || d == u'\r' || d == u' ') continue;
        return d == c;
    }
    return false;
}

// Codes below 10 include the tab, but LF (10) and CR (13) stop the trimming. Line breaks at the
// end therefore survive, and so do blanks standing before them.
WideString TrimRightSpace(std::u16string_view text) {
    auto end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] < 10)) --end;
    return WideString(text.substr(0, end));
}

// The limit of 10 takes in LF, and CR is named separately because its code is 13. Codes 11 and 12
// are not trimmed.
WideString TrimRightSpaceAndLinebreak(std::u16string_view text) {
    auto end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\r' || text[end - 1] <= 10))
        --end;
    return WideString(text.substr(0, end));
}

// The limit counts UTF-16 units of the input, not bytes of the result: one accented letter is one
// unit but can take two bytes in UTF-8. Values of n outside the text are brought to 0 or its
// length.
std::string StrLeft(std::u16string_view text, int n) {
    return ToUtf8(text.substr(0, static_cast<std::size_t>(std::clamp<int>(n, 0, text.size()))));
}

// Text that already uses CR LF comes out unchanged, because the LF after a CR is skipped instead
// of being written as a second break.
WideString ToWinLinebreak(std::u16string_view text) {
    WideString out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const WideChar c = text[i];
        if (c == u'\r') {
            out += kxCRLF;
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (c == u'\n') {
            out += kxCRLF;
        } else {
            out += c;
        }
    }
    return out;
}

WideString ConvertSpaceToTab(std::u16string_view text) {
    // Each line keeps the break that ended it (a final one included): the text may hold string
    // literals, whose line ends must come out as they went in.
    const int tabSize = gFmtOpt->TabSize;
    WideString out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // Counts the leading blanks and tabs of one line. With a tab size of 4, ten blanks become
        // two tabs and two blanks. Blanks on both sides of a tab are added together.
        int tabs = 0;
        int blanks = 0;
        for (; i < text.size(); ++i) {
            if (text[i] == u'\t') {
                ++tabs;
            } else if (text[i] == u' ') {
                // A tab size of 0 turns no blanks into tabs.
                if (++blanks == tabSize) {
                    ++tabs;
                    blanks = 0;
                }
            } else {
                break;
            }
        }
        // The tabs go first and the remaining blanks after them. Blanks further along the line are
        // copied untouched, which keeps the spacing inside literals.
        out.append(static_cast<std::size_t>(tabs), u'\t');
        out.append(static_cast<std::size_t>(blanks), u' ');
        std::size_t end = i;
        while (end < text.size() && !isLineBreakChar(text[end])) ++end;
        if (end < text.size())
            end += text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1;
        out.append(text.substr(i, end - i));
        i = end;
    }
    return out;
}

WideString removeSpaceAtBeginOfEachLine(std::u16string_view text, int n) {
    // At most n leading characters go from each later line: with n = 4 and lines indented by 6 and
    // 2, both lose 2 and stand at 6 - 2 = 4 and 0. Tabs and control characters count as one each.
    const auto lines = splitLines(text);
    // A single line is returned with its final break intact; longer text is rejoined with CR LF
    // between the lines and none at the end.
    if (lines.size() <= 1) return WideString(text);
    // One cut for every later line, so their blanks stay as they stood relative to each other:
    // no more than the least indented of them has (a line of blanks only counts not).
    std::size_t least = static_cast<std::size_t>(std::max(n, 0));
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::u16string_view line = lines[k];
        std::size_t blanks = 0;
        while (blanks < line.size() && line[blanks] <= 32) ++blanks;
        if (blanks < line.size()) least = std::min(least, blanks);
    }
    std::vector<WideString> out;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::u16string_view line = lines[k];
        if (k > 0) {
            std::size_t cut = 0;
            while (cut < line.size() && cut < least && line[cut] <= 32) ++cut;
            line.remove_prefix(cut);
        }
        out.emplace_back(line);
    }
    return joinLines(out);
}

// Uses the blanks in front of the token as the cut, so the later lines of a multi-line comment
// lose the indentation its first line had. Without a list or a preceding token n stays 0 and no
// blanks are cut.
WideString removeSpaceAtBeginOfEachLineInToken(const TSourceToken* token) {
    if (token == nullptr) return {};
    int n = 0;
    const TSourceTokenList* list = token->Container;
    const int pos = token->PosInList;
    if (list != nullptr && pos > 0 && pos < list->Count()) {
        const TSourceToken* before = list->GetItem(pos - 1);
        if (before->TokenType == ttWhiteSpace) {
            n = before->GetTokenLen();
        } else if (before->TokenType == ttReturn) {
            const auto& t = before->AsText;
            // A line-break token may carry the indentation after its break: CR LF and four blanks
            // give n = 4.
            for (auto i = t.size(); i > 0 && (t[i - 1] == u' ' || t[i - 1] == u'\t'); --i) ++n;
        }
    }
    return removeSpaceAtBeginOfEachLine(token->AsText, n);
}

void AdvanceTextPos(std::u16string_view text, int& column, int& line) {
    if (text.empty()) return;
    // A text that is just one break starts a new line at column 1; columns are counted from 1.
    if ((text.size() == 1 && isLineBreakChar(text[0])) || text == kxCRLF) {
        ++line;
        column = 1;
        return;
    }
    if (text.size() <= 2) {
        column += static_cast<int>(text.size());
        return;
    }
    const auto last = text.rfind(kxCRLF);
    if (last == std::u16string_view::npos) {
        column += static_cast<int>(text.size());
        return;
    }
    for (std::size_t at = 0; (at = text.find(kxCRLF, at)) != std::u16string_view::npos; at += 2)
        ++line;
    // Counts the characters after the last CR LF: "ab" CR LF "cde" gives 1 + 7 - 2 - 2 = 4, the
    // column just behind the "e".
    column = 1 + static_cast<int>(text.size() - last - 2);
}

WideString KxFormat(int width, const WideString& text, bool after) {
    return KxFormat2(width, text, after ? aloLeft : aloRight);
}

WideString KxFormat2(int width, const WideString& text, TAlignOption align) {
    const int length = static_cast<int>(text.size());
    // Text is never shortened: when it already fills the width it is returned whole. The test also
    // keeps the pad length below positive.
    if (align == aloNone || length >= width) return text;
    const WideString pad(static_cast<std::size_t>(width - length), u' ');
    // For "abc" and width 5, aloLeft gives two blanks behind the text; the remaining alignments
    // put them in front.
    return align == aloLeft ? text + pad : pad + text;
}

WideString getspaces(int n, TOutputFmt format) {
    if (n < 1) return {};
    // HTML output uses non-breaking spaces because a browser draws a run of ordinary blanks as
    // one.
    if (OutputHtmlSet.contains(format) || OutputHtml2Set.contains(format)) {
        WideString out;
        for (int i = 0; i < n; ++i) out += u"&nbsp;";
        return out;
    }
    WideString out(static_cast<std::size_t>(n), u' ');
    if (format == ofrtf) {
        char header[40];
        // RTF gives font sizes in half points, hence the doubling: size 10 is written as fs20. The
        // blank at the end of the header closes the control word and is not displayed.
        std::snprintf(header, sizeof header, "\\plain\\f0\\fs%d ",
                      2 * gFmtOpt->HighlighterAttributes[sfkComment_dh]->Size);
        out = FromUtf8(header) + out;
    }
    return out;
}

// ---- comparison and search ----

int MyCompareTextLocaleIndependant(std::u16string_view a, std::u16string_view b) {
    const auto la = static_cast<int32_t>(a.size());
    const auto lb = static_cast<int32_t>(b.size());
    int32_t i = 0;
    int32_t j = 0;
    // The first differing character decides. Its class is compared before its code, so "a_1" sorts
    // before "a1" although "_" (0x5F) has a higher code than "1" (0x31).
    while (i < la && j < lb) {
        UChar32 ca;
        UChar32 cb;
        if (a[i] < 0x80 && b[j] < 0x80) {
            // ASCII, the common case of keyword lookups: simple case folding only maps A-Z.
            ca = a[i++];
            cb = b[j++];
            if (ca >= u'A' && ca <= u'Z') ca += u'a' - u'A';
            if (cb >= u'A' && cb <= u'Z') cb += u'a' - u'A';
        } else {
            // As soon as either side is not ASCII, both are read as whole characters. Surrogate
            // pairs are joined, and a sign such as U+212A can fold to the plain letter "k".
            U16_NEXT(a.data(), i, la, ca);
            U16_NEXT(b.data(), j, lb, cb);
            ca = u_foldCase(ca, U_FOLD_CASE_DEFAULT);
            cb = u_foldCase(cb, U_FOLD_CASE_DEFAULT);
        }
        if (ca == cb) continue;
        const int ka = sortClass(ca);
        const int kb = sortClass(cb);
        if (ka != kb) return ka < kb ? -1 : 1;
        return ca < cb ? -1 : 1;
    }
    // One text is the beginning of the other here, and the longer one sorts later.
    if (i < la) return 1;
    if (j < lb) return -1;
    return 0;
}

int MyCompareText(std::u16string_view a, std::u16string_view b) {
    return MyCompareTextLocaleIndependant(a, b);
}

// Returns a reference to the calling thread's own counter, so parallel runs do not disturb each
// other. Whoever raises it must lower it again on the same thread.
int& NestedSqlDepth() {
    thread_local int depth = 0;
    return depth;
}

bool MySameText(std::u16string_view a, std::u16string_view b) {
    // Nearly always ASCII on both sides: compared here while it is. Up to a unit of 128 or more
    // every unit is a whole character, so the rest is compared from there as the whole would be.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        WideChar ca = a[i];
        WideChar cb = b[i];
        // Combining the two units with "or" tests both for a non-ASCII value at once. Lengths must
        // not be compared before this point, since characters that fold alike may take different
        // numbers of units.
        if ((ca | cb) >= 0x80) return MyCompareText(a.substr(i), b.substr(i)) == 0;
        if (ca == cb) continue;
        if (ca >= u'A' && ca <= u'Z') ca += u'a' - u'A';
        if (cb >= u'A' && cb <= u'Z') cb += u'a' - u'A';
        if (ca != cb) return false;
    }
    return a.size() == b.size();
}

// Texts are equal when they differ only in letter case and in blanks, tabs and breaks, wherever
// those stand: "a b" equals "AB".
bool comparewithouttoken(std::u16string_view a, std::u16string_view b, bool invariant) {
    const WideString x = removeBlanksAndBreaks(a);
    const WideString y = removeBlanksAndBreaks(b);
    return (invariant ? MyCompareTextLocaleIndependant(x, y) : MyCompareText(x, y)) == 0;
}

// An empty prefix gives false, unlike the standard string test. The pattern comes first and the
// text second.
bool startWith(std::u16string_view prefix, std::u16string_view text) {
    if (prefix.empty() || prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (asciiUpper(prefix[i]) != asciiUpper(text[i])) return false;
    return true;
}

bool endWith(std::u16string_view suffix, std::u16string_view text) {
    if (suffix.empty() || suffix.size() > text.size()) return false;
    // Cuts the text to a tail as long as the suffix, so the prefix test compares the two in full.
    return startWith(suffix, text.substr(text.size() - suffix.size()));
}

bool IsSqlStatementTypeInArray(TSqlStatementType type, const TSqlStatementTypeArray& types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool IsSqlStatementTypeInArray2(TSqlStatementType type, std::span<const TSqlStatementType> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

void setScriptTokenizer(TKxScriptTokenizer tokenizer) { scriptTokenizer() = std::move(tokenizer); }

// Returns (-1, 0) when the first script cannot be tokenized and (-2, 0) when the second cannot;
// difference is not written in either case. Otherwise the result comes from the token comparison
// below.
TPoint CompareStrIgnoreSpaceAndLinebreak(const WideString& a, const WideString& b,
                                         WideString& difference) {
    // The first parser facade created installs the tokenizer; before that no script tokenizes
    // and the answer is (-1, 0).
    const auto& tokenize = scriptTokenizer();
    if (!tokenize) return {-1, 0};
    TSourceTokenList first(true);
    if (tokenize(a, first) != 0) return {-1, 0};
    TSourceTokenList second(true);
    if (tokenize(b, second) != 0) return {-2, 0};
    return compareTokenListsIgnoreSpaceAndLinebreak(first, second, difference);
}

// Pairs the tokens of both lists in order, leaving out spaces and line breaks. At the first
// unequal pair it returns the position in a and puts both texts into difference; when nothing
// differs it returns a default TPoint.
TPoint compareTokenListsIgnoreSpaceAndLinebreak(const TSourceTokenList& a,
                                                const TSourceTokenList& b, WideString& difference) {
    auto isSpace = [](const TSourceToken* t) {
        return t->TokenType == ttReturn || t->TokenType == ttWhiteSpace;
    };
    TPoint point;
    int j = 0;
    for (int i = 0; i < a.Count(); ++i) {
        const TSourceToken* ta = a.GetItem(i);
        if (isSpace(ta)) continue;
        while (j < b.Count() && isSpace(b.GetItem(j))) ++j;
        // Once b has run out, the token of a is compared with empty text, so a surplus token in a
        // is reported as a difference.
        const WideString textB = j < b.Count() ? b.GetItem(j)->AsText : WideString();
        if (j < b.Count()) ++j;
        if (!comparewithouttoken(ta->AsText, textB, false)) {
            difference = ta->AsText + u"  " + textB;
            return {ta->LineNo, ta->ColumnNo};
        }
    }
    // Handles tokens left over in b after a has ended. The point is then a position in b, and
    // difference keeps its previous content.
    for (; j < b.Count(); ++j) {
        const TSourceToken* tb = b.GetItem(j);
        if (!isSpace(tb)) point = {tb->LineNo, tb->ColumnNo};
    }
    return point;
}

// ---- case and replacement ----

WideString kxWideLowerCase(std::u16string_view text) { return WideLowerCase(text); }

WideString kxWideUpperCase(std::u16string_view text) { return WideUpperCase(text); }

WideString KxWideStringReplace(const WideString& text, const WideString& oldText,
                               const WideString& newText,
                               std::initializer_list<TKxReplaceFlag> flags, bool wholeWord) {
    // An empty search text would be found at the same place again and again, and the loop would
    // not end.
    if (oldText.empty()) return text;
    const bool all = std::find(flags.begin(), flags.end(), rfReplaceAll) != flags.end();
    const bool ignoreCase = std::find(flags.begin(), flags.end(), rfIgnoreCase) != flags.end();
    // Case mapping keeps lengths, so positions found in the mapped text hold in the original.
    const WideString haystack = ignoreCase ? kxWideUpperCase(text) : text;
    const WideString needle = ignoreCase ? kxWideUpperCase(oldText) : oldText;
    WideString out;
    std::size_t start = 0;
    std::size_t from = 0;
    for (std::size_t hit; (hit = haystack.find(needle, from)) != WideString::npos;) {
        const std::size_t end = hit + needle.size();
        // Both neighbours must be non-word characters or the edge of the text: "id" is refused in
        // "id_1" but accepted in "id+1".
        const bool whole = !wholeWord || ((hit == 0 || !isWordChar(text[hit - 1])) &&
                                          (end >= text.size() || !isWordChar(text[end])));
        if (!whole) {
            // Moves only the search position. Start stays where it was, so the refused match is
            // copied later with the text around it.
            from = hit + 1;
            continue;
        }
        out.append(text, start, hit - start);
        out += newText;
        // The search continues behind the match in the old text, and inserted text is not
        // searched: replacing "a" by "aa" ends normally.
        start = from = end;
        // Without rfReplaceAll the loop ends after the first replacement; matches refused as parts
        // of words do not count.
        if (!all) break;
    }
    out.append(text, start);
    return out;
}

// Changes the buffer in place and needs no terminating zero, as count gives the length. It relies
// on upper-casing keeping the number of units; a longer result would write past the buffer.
void KxCharUpperBuffW(WideChar* chars, int count) {
    if (chars == nullptr || count <= 0) return;
    const WideString upper =
        kxWideUpperCase(std::u16string_view(chars, static_cast<std::size_t>(count)));
    std::copy(upper.begin(), upper.end(), chars);
}

// 65001 is the code page number of UTF-8.
uint32_t KxDefaultSystemCodePage() { return 65001; }

// ---- splitting ----

void StrToStrings(const WideString& text, const WideString& sep, TKxStringArray& list,
                  bool keepEmpty) {
    // The list is emptied before text is read, so text must not be one of its elements.
    list.clear();
    // An empty separator cannot split anything, so the whole text becomes the single entry; empty
    // text gives no entry.
    if (sep.empty()) {
        if (!text.empty()) list.push_back(text);
        return;
    }
    std::size_t start = 0;
    for (std::size_t hit; (hit = text.find(sep, start)) != WideString::npos;
         start = hit + sep.size()) {
        // "a,,b" gives "a" and "b", or "a", "" and "b" with keepEmpty.
        if (hit > start || keepEmpty) list.push_back(text.substr(start, hit - start));
    }
    // A separator at the very end adds no empty last entry, even with keepEmpty: "a," gives just
    // "a".
    if (start < text.size()) list.push_back(text.substr(start));
}

void StrToStrings(const WideString& text, const WideString& sep, TWideStringList& list,
                  bool keepEmpty) {
    TKxStringArray pieces;
    StrToStrings(text, sep, pieces, keepEmpty);
    list.Clear();
    for (auto& piece : pieces) list.Add(std::move(piece));
}

int StrToStringArray(const WideString&, const WideString&, TKxStringArray&, bool) { return 0; }

int StrToStringArrayByCR(const WideString&, TKxStringArray&, bool) { return 0; }

// ---- quotes and identifiers ----

namespace {
std::u16string_view trimView(std::u16string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && s[b] <= 32) ++b;
    while (e > b && s[e - 1] <= 32) --e;
    return s.substr(b, e - b);
}
}  // namespace

// Peels off matching double quotes or brackets layer by layer and trims after each one, so a
// bracketed name inside double quotes loses both. The size test keeps a lone quote character as it
// is.
WideString removequotefromstring(std::u16string_view text) {
    std::u16string_view s = trimView(text);
    while (s.size() > 1 &&
           ((s.front() == u'"' && s.back() == u'"') || (s.front() == u'[' && s.back() == u']')))
        s = trimView(s.substr(1, s.size() - 2));
    return WideString(s);
}

// Strips quotes and characters below 33 from each end in any number and mixture; the quotes need
// not be paired.
WideString MyTrimQuotedChar(std::u16string_view text, WideChar quote) {
    auto strip = [quote](WideChar c) { return c < 33 || c == quote; };
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && strip(text[b])) ++b;
    while (e > b && strip(text[e - 1])) --e;
    return WideString(text.substr(b, e - b));
}

void doEncloseIdentifierWithBrackets(TSourceToken* token) {
    if (token == nullptr || token->AsText.empty() || token->AsText.front() == u'[') return;
    // Works on a copy, so the token keeps its text when one of the checks below returns early.
    WideString text = token->AsText;
    WideString after;
    // Holds back a final ";" so that it ends up outside: "abc;" becomes "[abc];". A token that was
    // only ";" is left empty and is dropped by the next check.
    if (gFmtOpt->addMissingSemicolon && text.back() == u';') {
        text.pop_back();
        after = u";";
    }
    // A label ("lbl:" is one token) would be another thing between brackets; so would an
    // Access word with "#", which opens a date there (#a is "#" and a, not a name).
    if (text.empty() || text.back() == u':') return;
    if (token->DBVendor == DbVAccess && text.find(u'#') != WideString::npos) return;
    // A "]" inside the name is doubled, or the bracketed name would end early:
    //   a]b   becomes   [a]]b]   (not [a]b], which reads as [a] followed by b])
    token->AsText = u"[" + KxWideStringReplace(text, u"]", u"]]", {rfReplaceAll}) + u"]" + after;
    // Runs only after the text was really changed; the early returns above record nothing.
    gFmtOpt->recordRewrite("encloseIdentifierWithBrackets", token->LineNo, token->ColumnNo);
}

// ---- hexadecimal forms ----

namespace {
constexpr char16_t kUpperHex[] = u"0123456789ABCDEF";
constexpr char16_t kLowerHex[] = u"0123456789abcdef";

// Takes four bits at a time from the top, so small codes keep their leading zeros: 0x41 is written
// as 0041.
void appendHex4(WideString& out, WideChar c) {
    for (int shift = 12; shift >= 0; shift -= 4) out += kUpperHex[(c >> shift) & 0xF];
}
}  // namespace

// The second argument is the index of the last byte, not a count: bytes 0x0A and 0xFF with index 1
// give "0AFF", and index -1 gives empty text.
void bintostr(const uint8_t* bytes, int lastIndex, WideString& text) {
    text.clear();
    if (bytes == nullptr) return;
    for (int i = 0; i <= lastIndex; ++i) {
        text += kUpperHex[bytes[i] >> 4];
        text += kUpperHex[bytes[i] & 0xF];
    }
}

WideString getAnsiCharHexStr(unsigned char c) {
    WideString out = u" 0x";
    out += kUpperHex[c >> 4];
    out += kUpperHex[c & 0xF];
    return out;
}

WideString getWideCharHexStr(WideChar c) {
    WideString out = u" 0x";
    appendHex4(out, c);
    return out;
}

WideString getWideStringHexStr(std::u16string_view text) {
    WideString out;
    for (WideChar c : text) {
        out += u" 0x";
        appendHex4(out, c);
    }
    return out;
}

// Writes each unit with its low byte first, as it lies in little-endian memory: "A" gives "4100",
// where getWideStringHexStr gives " 0x0041".
WideString WideStringToHex(std::u16string_view text) {
    WideString out;
    for (WideChar c : text) {
        const auto lo = static_cast<uint8_t>(c & 0xFF);
        const auto hi = static_cast<uint8_t>(c >> 8);
        for (uint8_t b : {lo, hi}) {
            out += kUpperHex[b >> 4];
            out += kUpperHex[b & 0xF];
        }
    }
    return out;
}

// Fills positions 1 and 2 with lower-case digits and leaves the rest alone: "#" with 0x5A becomes
// "#5a". Shorter text is first padded to three characters.
void ToHex_(uint8_t b, WideString& text) {
    if (text.size() < 3) text.resize(3, u' ');
    text[1] = kLowerHex[b >> 4];
    text[2] = kLowerHex[b & 0xF];
}

// ---- RTF ----

std::string KxMakeRTFStr(const std::string& text, bool raw, bool keywords) {
    std::string out = text;
    // Escaping comes before RTFReplaceHex, because that step writes backslashes of its own which
    // must not be doubled. With raw set, the control words already in the text keep their effect.
    if (!raw) PrecedeCharacters(out, '\\', SetOfChar{'\\', '{', '}'});
    RTFReplaceHex(out, keywords);
    return out;
}

void PrecedeCharacters(std::string& text, char c, const SetOfChar& set) {
    std::string out;
    out.reserve(text.size());
    for (char d : text) {
        if (set.contains(static_cast<unsigned char>(d))) out += c;
        out += d;
    }
    text = std::move(out);
}

namespace {
/// Decodes one character of UTF-8 at i; a byte that starts no valid sequence is the character of
/// the same code (so 8-bit text of the old code page comes through too).
char32_t nextChar(const std::string& s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    char32_t c = b0;
    // The ranges leave out lead bytes that can start no valid sequence: 0xC0 and 0xC1 would be
    // overlong, and those above 0xF4 would exceed U+10FFFF.
    if (b0 >= 0xC2 && b0 <= 0xDF)
        extra = 1, c = b0 & 0x1F;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        extra = 2, c = b0 & 0x0F;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        extra = 3, c = b0 & 0x07;
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return b0;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        // A bad continuation byte uses up only the first byte, so the bytes after it are decoded
        // afresh.
        if ((b & 0xC0) != 0x80) {
            ++i;
            return b0;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        c = (c << 6) | (b & 0x3F);
    }
    const bool overlong = (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000);
    // Overlong forms, surrogate codes and values past U+10FFFF also fall back to the single byte.
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return b0;
    }
    i += extra + 1;
    return c;
}

void appendRtfUnicode(std::string& out, char16_t unit) {
    // RTF expects a signed 16-bit number here, so U+FF01 is written as 65281 - 65536 = -255. The
    // "?" is what readers without Unicode support show instead.
    out += "\\u" + std::to_string(static_cast<int16_t>(unit)) + "?";
}
}  // namespace

void RTFReplaceHex(std::string& text, bool keywords) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t c = nextChar(text, i);
        // A character read from UTF-8 is written by its code, whatever the reader's code page; a
        // stray byte that starts no sequence keeps its byte escape.
        const bool decoded = i - at > 1;
        if (c == '\n' || c == '\r' || (c >= 32 && c <= 127)) {
            out += static_cast<char>(c);
        } else if (c < 32 && c != '\t') {
            appendRtfUnicode(out, static_cast<char16_t>(c));
        } else if (keywords && (c == 149 || c == 0x2022)) {
            // The blank ends the control word and is not displayed.
            out += "\\bullet ";
        } else if (keywords && c == 160) {
            out += "\\~";
        } else if (c <= 255 && !decoded) {
            // Takes stray bytes, and also the tab, which the branches above let through: it
            // becomes a byte escape with 09. The letter U+00E9 read from UTF-8 goes to the next
            // branch and is written as u233, while a lone byte 0xE9 is written as e9.
            out += "\\'";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else if (c <= 0xFFFF) {
            appendRtfUnicode(out, static_cast<char16_t>(c));
        } else {
            // Characters above U+FFFF are written as two units: U+1F600 becomes -10179 followed by
            // -8704.
            appendRtfUnicode(out, static_cast<char16_t>(U16_LEAD(c)));
            appendRtfUnicode(out, static_cast<char16_t>(U16_TRAIL(c)));
        }
    }
    text = std::move(out);
}

uint32_t myColorToRGB(int64_t colour) {
    // System colours are 0x80000000 + an index; the usual light-theme values stand in for them.
    static constexpr uint32_t kSystem[] = {
        0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
        0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x3399FF, 0xFFFFFF, 0xF0F0F0,
        0xA0A0A0, 0x6D6D6D, 0x000000, 0x434E54, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
        0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0};
    // Keeps the lowest 32 bits, so a system colour that arrives as a negative number is recognised
    // as well.
    const auto value = static_cast<uint32_t>(colour);
    if ((value & 0xFF000000u) == 0x80000000u) {
        const uint32_t index = value & 0xFFu;
        // Stored as $RRGGBB above; colour values hold red in the lowest byte.
        const uint32_t rgb = index < std::size(kSystem) ? kSystem[index] : 0;
        // Swaps red and blue: index 13 holds 0x3399FF and gives 0xFF9933. An index past the table
        // gives 0, black.
        return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    }
    return value;  // 0x1FFFFFFF, "no colour", stays as it is
}

// ---- XML ----

WideChar ControlPicture(WideChar c) {
    // Replaces control characters that XML 1.0 text may not hold by their visible symbols: 0x1B
    // becomes U+241B. Tab, LF and CR are permitted and stay. Delete has its symbol outside the
    // regular offset, so it is handled on its own.
    if (c == 0x7F) return 0x2421;
    if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') return static_cast<WideChar>(0x2400 + c);
    return c;
}

WideString ControlPictures(std::u16string_view text) {
    WideString out(text);
    for (WideChar& c : out) c = ControlPicture(c);
    return out;
}

WideString escapeXmlText(std::u16string_view text, bool escapeApostrophe) {
    WideString out;
    out.reserve(text.size());
    for (WideChar c : text) {
        // Each input character is handled once, so an ampersand that already begins an entity is
        // escaped again and the reader gets the original text back.
        c = ControlPicture(c);
        switch (c) {
            case u'&':
                out += u"&amp;";
                break;
            case u'<':
                out += u"&lt;";
                break;
            case u'>':
                out += u"&gt;";
                break;
            case u'"':
                out += u"&quot;";
                break;
            case u'\'':
                if (escapeApostrophe) {
                    out += u"&apos;";
                    break;
                }
                [[fallthrough]];
            default:
                out += c;
        }
    }
    return out;
}

// ---- names ----

const char16_t* GetOutputName(TOutputFmt format) {
    static constexpr const char16_t* kNames[] = {u"csharp",      u"csharp string builder",
                                                 u"vb",          u"vb string builder",
                                                 u"java",        u"java string buffer",
                                                 u"vc",          u"pascal",
                                                 u"php",         u"proc",
                                                 u"procobol",    u"html",
                                                 u"html2",       u"html kp",
                                                 u"html2 kp",    u"html kp md",
                                                 u"html2 kp md", u"txt md",
                                                 u"xml",         u"dbobject",
                                                 u"rtf",         u"rtf kp",
                                                 u"rtf kp md"};
    // The names are stored from ofCsharp onwards in the order of the enumeration, so a format
    // added there needs its name at the same place here. Formats outside the list are called
    // "text".
    const int i = static_cast<int>(format) - static_cast<int>(ofCsharp);
    if (i < 0 || i >= static_cast<int>(std::size(kNames))) return u"text";
    return kNames[i];
}

const char16_t* GetTKxHighlightingElementName(TKxHighlightingElement element) {
    static constexpr const char16_t* kNames[] = {u"Identifer",
                                                 u"Number",
                                                 u"Symbol",
                                                 u"Function",
                                                 u"BuiltInFunction",
                                                 u"Datatype",
                                                 u"Parameter",
                                                 u"sqlvar",
                                                 u"Standardkeyword",
                                                 u"SQString",
                                                 u"DQString",
                                                 u"Comment_dh",
                                                 u"Comment_ss",
                                                 u"openbracket",
                                                 u"closebracket",
                                                 u"Mssqlsystemvar",
                                                 u"Oraclerem",
                                                 u"Oraclesqlplus",
                                                 u"Oracleexception",
                                                 u"Oraclepackage",
                                                 u"Oraclecommand",
                                                 u"bindvar",
                                                 u"Vendordbkeyword",
                                                 u"Oracleplsqlkeyword",
                                                 u"Oracleplsqlmethod",
                                                 u"DelimitedIdentifier",
                                                 u"Comment_sign",
                                                 u"Mssqlst1",
                                                 u"Mssqlst2",
                                                 u"Mssqlst3",
                                                 u"Sybasesystemobj",
                                                 u"Sybasest",
                                                 u"Sybaseglobalvar",
                                                 u"UserCustomized"};
    // Checks the number of names, not their order, which has to follow the enumeration by hand.
    static_assert(std::size(kNames) == EnumTraits<TKxHighlightingElement>::count);
    const auto i = static_cast<std::size_t>(element);
    return i < std::size(kNames) ? kNames[i] : u"unknown";
}

// ---- other ----

WideString CompactStrings(TCustomSqlStatement* statement, bool changeCase) {
    WideString out;
    if (statement == nullptr || !statement->SourceTokenList) return out;
    const TSourceTokenList& tokens = *statement->SourceTokenList;
    const int maxLength = gFmtOpt->MaxLengthPerLine;
    int lineLength = 0;
    for (int i = 0; i < tokens.Count(); ++i) {
        TSourceToken* t = tokens.GetItem(i);
        // Applies the case rule to the statement's own token, so the change remains after this
        // call.
        if (changeCase) casemodify(t);
        WideString piece;
        int length = 0;
        bool endsLine = false;
        if (t->TokenType == ttDoublehyphenComment) {
            // -- note   becomes   /*-- note*/ ; a comment holding "/*" or "*/" would not read
            // back as one comment, so it stays as it is and ends its line.
            length = t->GetTokenLen();
            if (t->AsText.find(u"/*") == WideString::npos &&
                t->AsText.find(u"*/") == WideString::npos) {
                piece = u"/*" + t->AsText + u"*/";
            } else {
                piece = t->AsText;
                endsLine = true;
            }
        } else if (t->TokenType == ttWhiteSpace || t->TokenType == ttReturn) {
            // Each space or line-break token shrinks to one blank, whatever its length.
            piece = u" ";
            length = 1;
        } else {
            piece = t->AsText;
            length = t->GetTokenLen();
        }
        // A new line only when the current one already holds something.
        if (lineLength > 0 && lineLength + length >= maxLength) {
            // The limit is exclusive: with a limit of 10, a line of 6 and a token of 4 give 10,
            // and the token moves down. A token longer than the limit gets a line of its own and
            // is not cut.
            out += return_code;
            lineLength = 0;
        }
        out += piece;
        lineLength += length;
        if (endsLine) {
            out += return_code;
            lineLength = 0;
        }
    }
    return out;
}

TKxStreamCharSet AutoDetectCharacterSet(const std::string& fileName) {
    // Only the mark is read; the platform's detection is the one the loaders use too.
    std::ifstream in(fileName, std::ios::binary);
    // A file that cannot be opened is reported as kxcsAnsi, without an error.
    if (!in) return kxcsAnsi;
    // Three bytes are enough for the longest mark concerned, that of UTF-8; the UTF-16 marks take
    // two.
    char head[3] = {};
    in.read(head, sizeof head);
    std::size_t markLength = 0;
    // Passes on just the bytes really read, so a file shorter than three bytes does not bring in
    // the zero padding.
    return DetectByteOrderMark(std::string_view(head, static_cast<std::size_t>(in.gcount())),
                               markLength);
}

bool p3_isNoFormatMark(std::u16string_view text, bool enabled, bool begin) {
    if (!enabled) return false;
    std::u16string_view s = trimView(text);
    // Skips dashes and blanks, then takes the word up to the next blank or break: "--
    // Begin_No_Format x" yields begin_no_format. A comment opening with a slash does not match, as
    // the slash becomes part of the word.
    std::size_t i = 0;
    while (i < s.size() && (s[i] == u'-' || s[i] == u' ')) ++i;
    std::size_t end = i;
    while (end < s.size() && s[end] != u' ' && !isLineBreakChar(s[end])) ++end;
    // Nothing but dashes and blanks was there, so this is no mark.
    if (end == i) return false;
    const WideString word = kxWideLowerCase(s.substr(i, end - i));
    return MySameText(word, begin ? u"begin_no_format" : u"end_no_format");
}

}  // namespace zant
