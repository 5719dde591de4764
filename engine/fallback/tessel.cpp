// TTessel's construction, options and pass driver, the string comparisons of the unit, the two
// text tokenizers and the "@"-list. The passes themselves live in the tessel_*.cpp files.
#include "fallback/tessel.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>

#include "core/kxfmtopt.h"

namespace zant {

// ---------------------------------------------------------------------------------------------
// String operations

namespace {

// Changes A to Z and nothing else, whatever the locale. Bytes of 0x80 and above pass through, so a
// UTF-8 text keeps its multi-byte characters and its length.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The order of asciiLowerCase(a) < asciiLowerCase(b), without building the two strings.
bool lessLowered(std::string_view a, std::string_view b) {
    // Bytes are compared as unsigned, so that those of non-ASCII characters sort after the ASCII
    // ones, as std::string orders them, also where char is signed.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t k = 0; k < n; ++k) {
        const auto x = static_cast<unsigned char>(lowerAscii(a[k]));
        const auto y = static_cast<unsigned char>(lowerAscii(b[k]));
        if (x != y) return x < y;
    }
    // With the common part equal the shorter text comes first: "abs" is less than "ABSX", and
    // "ABS" and "abs" are equal, neither being less.
    return a.size() < b.size();
}

// Agrees with lessLowered: true exactly where neither text is less than the other. isFunction
// depends on that, as it searches with the one and confirms with the other.
bool equalLowered(std::string_view a, std::string_view b) {
    // Lowering keeps the byte count, so texts of different sizes cannot match.
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (lowerAscii(a[k]) != lowerAscii(b[k])) return false;
    return true;
}

// Results computed from a word-list text, kept for the life of the process: every statement the
// fallback formatter lays out builds the same lists from the same texts. Bounded, as user words
// come from options and may change between runs.
template <typename Value>
class TextCache {
public:
    // Returns the value stored for the text, or makes and stores it. The lock is held while make
    // runs: a second thread asking for the same text waits and then finds the entry, and make must
    // not call get on the same cache, as the mutex is not recursive.
    template <typename Make>
    std::shared_ptr<const Value> get(const std::string& text, Make make) {
        const std::lock_guard<std::mutex> lock(mutex_);
        auto it = entries_.find(text);
        if (it != entries_.end()) return it->second;
        // A full cache is emptied as a whole before the 65th entry goes in. Values still in use
        // survive this, because their users hold a shared_ptr of their own.
        if (entries_.size() >= 64) entries_.clear();
        // The value is complete before the map is touched: if make throws, no half-built entry
        // stays behind.
        auto value = std::make_shared<const Value>(make(text));
        entries_.emplace(text, value);
        return value;
    }

private:
    std::mutex mutex_;
    // Keyed by the full text, so a changed word list gets an entry of its own and an existing
    // value is not altered.
    std::map<std::string, std::shared_ptr<const Value>, std::less<>> entries_;
};

// Equal under simple case folding, code point by code point; bytes that are not valid UTF-8
// must match exactly.
bool foldedEqual(std::string_view a, std::string_view b) {
    // ICU's U8_NEXT works with int32_t offsets, so the texts have to be shorter than 2^31 bytes.
    int32_t i = 0, j = 0;
    const auto na = static_cast<int32_t>(a.size()), nb = static_cast<int32_t>(b.size());
    while (i < na && j < nb) {
        const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[j]);
        // The short way is for two ASCII bytes. If just one side is ASCII the pair still has to be
        // decoded, since a non-ASCII character can fold to an ASCII letter: the Kelvin sign U+212A
        // folds to "k" and so equals "K".
        if (ca < 0x80 && cb < 0x80) {
            if (lowerAscii(static_cast<char>(ca)) != lowerAscii(static_cast<char>(cb)))
                return false;
            ++i;
            ++j;
            continue;
        }
        // U8_NEXT moves i and j past what it reads. The starts are kept so that the raw bytes can
        // be compared if either side turns out to be invalid.
        const int32_t si = i, sj = j;
        UChar32 x, y;
        U8_NEXT(a.data(), i, na, x);
        U8_NEXT(b.data(), j, nb, y);
        // U8_NEXT gives a negative value for an ill-formed sequence. Folding has no meaning there,
        // so the bytes just passed on both sides must be identical.
        if (x < 0 || y < 0) {
            if (a.substr(si, i - si) != b.substr(sj, j - sj)) return false;
            continue;
        }
        if (u_foldCase(x, U_FOLD_CASE_DEFAULT) != u_foldCase(y, U_FOLD_CASE_DEFAULT)) return false;
    }
    // Both texts must be used up. The byte sizes cannot be compared up front, because equal texts
    // may differ in them: "K" takes one byte and U+212A three.
    return i == na && j == nb;
}

}  // namespace

// foldedEqual, with the ASCII start of the two texts compared in one tight loop first: most
// calls compare a token with a keyword and end there.
bool sameFolded(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t k = 0;
    for (; k < n; ++k) {
        const char x = a[k], y = b[k];
        // Stops at the first position where either byte is non-ASCII. All bytes before it were
        // ASCII in both texts, so k is a character boundary in both and the rest can be decoded
        // from there.
        if (((static_cast<unsigned char>(x) | static_cast<unsigned char>(y)) & 0x80) != 0) break;
        if (x != y && lowerAscii(x) != lowerAscii(y)) return false;
    }
    // Folding maps one character to one: a text that ran out first cannot equal the other.
    if (k == n) return a.size() == b.size();
    // The rest, from the first non-ASCII byte on, goes through full folding. The part before k has
    // already been found equal.
    return foldedEqual(a.substr(k), b.substr(k));
}

// The result has the same size as the text, so a position found in the lowered copy is also valid
// in the original.
std::string asciiLowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lowerAscii(c);
    return out;
}

// An empty needle is found in any haystack, so the result is then true. ASCII letters match in
// either case, other characters byte by byte.
bool containsText(std::string_view needle, std::string_view haystack) {
    return asciiLowerCase(haystack).find(asciiLowerCase(needle)) != std::string::npos;
}

// An empty prefix matches every text, while endsWithText answers false for an empty suffix.
bool startsWithText(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (std::size_t k = 0; k < prefix.size(); ++k)
        if (lowerAscii(text[k]) != lowerAscii(prefix[k])) return false;
    return true;
}

bool endsWithText(std::string_view text, std::string_view suffix) {
    // An empty suffix counts as no match. The size test also keeps the subtraction below from
    // wrapping around.
    if (suffix.empty() || suffix.size() > text.size()) return false;
    const std::size_t offset = text.size() - suffix.size();
    for (std::size_t k = 0; k < suffix.size(); ++k)
        if (lowerAscii(text[offset + k]) != lowerAscii(suffix[k])) return false;
    return true;
}

bool isSingleChar(std::string_view text, char c) { return text.size() == 1 && text[0] == c; }

// Leaves the replaced text in both text and result. With an empty oldPart nothing is replaced, and
// result is a plain copy of text.
void replaceAllText(std::string& text, std::string_view oldPart, std::string_view newPart,
                    std::string& result) {
    if (!oldPart.empty()) {
        std::string out;
        std::size_t from = 0;
        // The search goes on behind the part just replaced and reads the old text, so newPart is
        // not searched again: replacing "a" by "aa" in "aba" gives "aabaa" and ends.
        for (std::size_t at; (at = text.find(oldPart, from)) != std::string::npos;
             from = at + oldPart.size()) {
            out.append(text, from, at - from);
            out.append(newPart);
        }
        out.append(text, from, std::string::npos);
        text = std::move(out);
    }
    result = text;
}

// Accepts a decimal whole number that fills the text: "12" and "+12" give 12, "-3" gives -3, while
// "", "12a" and a number beyond int32_t are refused. Use count only after true: for "12a" it has
// already been set to 12 when false is returned.
bool tryParseCount(std::string_view text, int32_t& count) {
    if (text.empty() || text[0] == 'x') return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (*first == '+') ++first;  // a leading plus sign is accepted, as by the usual conversions
    auto [ptr, ec] = std::from_chars(first, last, count);
    return ec == std::errc() && ptr == last && first != last;
}

// ---------------------------------------------------------------------------------------------
// Tokenizers

const std::vector<std::string>& tokenSeparatorArray() {
    // Each entry is one byte long, the only length Tokenize makes use of. "#" is not among them;
    // formatsqltext adds it to a copy for MySQL.
    static const std::vector<std::string> kSeparators = {
        " ", "[", "]", "|", "+", "-",  "`",  "/",  "*",  ":",  ";",  ",", "(",
        ")", "!", "<", ">", "=", "\\", "\n", "\t", "\f", "\r", "\b", "'", "\""};
    return kSeparators;
}

// Replaces the current delimiters, it does not extend them. An empty list leaves them as they are.
void TTextTokenizer::AddDelimiters(const std::vector<std::string>& delims) {
    if (delims.empty()) return;
    delimiters = delims;
}

namespace {

/// Where the Access lexer finds a "#" outside literals, quoted and bracketed names and comments,
/// left to right as it reads: for each such "#" its position and the position of the "#" that
/// closes its date on the same line (npos when none does).
std::vector<std::pair<std::size_t, std::size_t>> accessHashes(std::string_view text) {
    // The pairs come out in ascending order and do not overlap, since the scan resumes behind a
    // closing "#". Tokenize walks them side by side with the text and needs that order.
    std::vector<std::pair<std::size_t, std::size_t>> hashes;
    const std::size_t n = text.size();
    std::size_t k = 0;
    // Moves k behind the next closer. If there is none, k goes to the end of the text: an unclosed
    // literal or bracketed name takes in the rest, and no "#" in it is reported.
    const auto skipTo = [&](std::string_view closer) {
        const std::size_t at = text.find(closer, k);
        k = at == std::string_view::npos ? n : at + closer.size();
    };
    while (k < n) {
        const char c = text[k];
        if (c == '\'' || c == '"') {
            ++k;
            skipTo(std::string_view(&c, 1));  // a doubled quote closes and opens again
        } else if (c == '[') {
            ++k;
            skipTo("]");
        } else if (c == '-' && k + 1 < n && text[k + 1] == '-') {
            // Stops on the line break itself, so a "#" on the next line is seen again.
            k = text.find_first_of("\r\n", k);
            if (k == std::string_view::npos) k = n;
        } else if (c == '/' && k + 1 < n && text[k + 1] == '*') {
            // Comments nest.
            int depth = 1;
            for (k += 2; k < n && depth > 0;) {
                if (text.compare(k, 2, "/*") == 0) {
                    ++depth;
                    k += 2;
                } else if (text.compare(k, 2, "*/") == 0) {
                    --depth;
                    k += 2;
                } else {
                    ++k;
                }
            }
        } else if (c == '#') {
            // The closing "#" has to come before any line break. "#1/2/2020#" at position 0 gives
            // the pair 0 and 9 and the scan resumes at 10; "#tmp" and a line break gives 0 and
            // npos, and the scan resumes at 1.
            const std::size_t end = text.find_first_of("#\r\n", k + 1);
            const bool closed = end != std::string_view::npos && text[end] == '#';
            hashes.emplace_back(k, closed ? end : std::string_view::npos);
            k = closed ? end + 1 : k + 1;
        } else {
            ++k;
        }
    }
    return hashes;
}

}  // namespace

// Cuts the text into words, delimiters and dates. Each byte goes into exactly one token, so the
// tokens joined in order give the text back: "a, b" becomes "a", ",", " " and "b". Tokens of an
// earlier call are dropped.
void TTextTokenizer::Tokenize(std::string_view text) {
    bool isDelimiter[256] = {};
    // Delimiters longer than one byte have no effect here. The index is cast to unsigned char, as
    // a negative char would fall outside the table.
    for (const std::string& d : delimiters)
        if (d.size() == 1) isDelimiter[static_cast<unsigned char>(d[0])] = true;
    tokens.clear();
    tokens.reserve(100);
    std::vector<std::pair<std::size_t, std::size_t>> hashes;
    // Without hashDates the list stays empty, and a "#" is an ordinary character unless it is one
    // of the delimiters.
    if (hashDates) hashes = accessHashes(text);
    std::size_t nextHash = 0;
    std::size_t wordStart = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        // The next hash is never behind k: the positions ascend, and after a date k moves to its
        // closing "#", before which no further pair begins.
        if (nextHash < hashes.size() && hashes[nextHash].first == k) {
            // A date is a token of its own; a "#" that closes none begins the next word.
            if (k > wordStart) tokens.emplace_back(text.substr(wordStart, k - wordStart));
            // Takes the pair and moves on to the next one, whether or not it closes a date.
            const std::size_t close = hashes[nextHash++].second;
            wordStart = k;
            if (close == std::string_view::npos) continue;
            // In "a#1/2#b" k is 1 and close is 5, so five bytes make the token "#1/2#", between
            // "a" and "b". Without this the "/" would cut the date in pieces.
            tokens.emplace_back(text.substr(k, close + 1 - k));
            // The loop's own increment then steps to the character after the date, which is where
            // wordStart points.
            k = close;
            wordStart = k + 1;
            continue;
        }
        if (!isDelimiter[static_cast<unsigned char>(text[k])]) continue;
        // The word before the delimiter is stored as it stands: trimming control characters
        // from its ends would lose them from the output.
        if (k > wordStart) tokens.emplace_back(text.substr(wordStart, k - wordStart));
        tokens.emplace_back(text.substr(k, 1));
        wordStart = k + 1;
    }
    // A word that reaches the end of the text has no delimiter behind it to store it in the loop.
    if (wordStart < text.size()) tokens.emplace_back(text.substr(wordStart));
}

TStringTokenizer::TStringTokenizer(std::string t, const std::vector<std::string>& delims,
                                   bool dates)
    : text(std::move(t)) {
    // The flag and the delimiters have to be set before Tokenize, which reads both. The tokens are
    // ready when the constructor ends, so changing either afterwards has no effect until Tokenize
    // runs again.
    hashDates = dates;
    AddDelimiters(delims);
    Tokenize(text);
    cursor = 0;
}

// ---------------------------------------------------------------------------------------------
// "@"-lists

void TAtList::assign(std::string text) {
    text_ = std::move(text);
    rebuild();
}

// The text is added as it stands, without an "@" between. The list has to end with "@" already and
// the new text has to bring its own closing one; otherwise the words at the seam run together or
// the last word is not found.
void TAtList::append(std::string_view text) {
    text_.append(text);
    rebuild();
}

// Has to follow every change of text_, as contains looks at index_ alone. The cache is shared by
// all lists, so lists with the same text share one index.
void TAtList::rebuild() {
    static TextCache<Index> cache;
    // An empty list has no index at all, and contains answers false for any word.
    if (text_.empty()) {
        index_.reset();
        return;
    }
    // Puts a new pointer in place and leaves the old index untouched, since other lists may still
    // be using it.
    index_ = cache.get(text_, [](const std::string& text) {
        Index index;
        index.lowered = asciiLowerCase(text);
        const std::string& lowered = index.lowered;
        // Only the parts with an "@" on both sides are words of the list.
        std::size_t at = lowered.find('@');
        while (at != std::string::npos) {
            // The "@" that closes one word opens the next: "@A@B@" lowers to "@a@b@" and gives "a"
            // and "b". In "A@B@" only "b" is a word, as "a" has no "@" before it.
            const std::size_t next = lowered.find('@', at + 1);
            if (next == std::string::npos) break;
            index.words.insert(lowered.substr(at + 1, next - at - 1));
            at = next;
        }
        return index;
    });
}

// Compares in lower case, ASCII letters only. A word without "@" is looked up in the word set.
bool TAtList::contains(std::string_view word) const {
    if (!index_) return false;
    const std::string lowered = asciiLowerCase(word);
    if (lowered.find('@') == std::string::npos) return index_->words.count(lowered) != 0;
    // A word that contains "@" spans several entries and cannot be in the set, so it is searched
    // for in the whole text: "a@b" is found in "@a@b@" as "@a@b@".
    return index_->lowered.find("@" + lowered + "@") != std::string::npos;
}

// ---------------------------------------------------------------------------------------------
// Construction

TTesselKeywordTexts::TTesselKeywordTexts() {
    // The two function-name texts joined from their pieces.
    for (const std::string* piece :
         {&kw001, &kw002, &kw003, &kw004, &kw005, &kw006, &kw007, &kw008, &kw009, &kw010,
          &kw011, &kw012, &kw013, &kw014, &kw015, &kw016, &kw017, &kw018, &kw019, &kw020,
          &kw021, &kw022, &kw023, &kw024, &kw025, &kw026, &kw027, &kw028, &kw029, &kw030})
        generalFunctionText += *piece;
    // The pieces are joined with nothing between them, so two names are kept apart at a seam only
    // if a piece itself carries the "@" at which formatsqltext splits.
    for (const std::string* piece :
         {&kw031, &kw032, &kw033, &kw034, &kw035, &kw036, &kw037, &kw038, &kw039, &kw040,
          &kw041, &kw042, &kw043, &kw044, &kw045, &kw046, &kw047, &kw048, &kw049, &kw050,
          &kw051, &kw052, &kw053, &kw054, &kw055, &kw056, &kw057, &kw058, &kw059, &kw060,
          &kw061, &kw062, &kw063, &kw064, &kw065, &kw066, &kw067, &kw068, &kw069, &kw070,
          &kw071, &kw072, &kw073, &kw074, &kw075, &kw076})
        teradataFunctionText += *piece;
}

// Built at the first call, which C++ makes safe against several threads, and then shared
// unchanged. Long texts are thus joined once per process and not once per formatter.
const TTesselKeywordTexts& tesselKeywordTexts() {
    static const TTesselKeywordTexts texts;
    return texts;
}

namespace {
const std::vector<std::string>& sharedBlankStrings() {
    static const std::vector<std::string> blanks = [] {
        // Entry k holds k blanks, from the empty string at 0 up to 200 blanks, hence 201 entries.
        // The index is the width wanted and must not exceed 200.
        std::vector<std::string> made(201);
        for (std::size_t k = 1; k < made.size(); ++k) made[k] = std::string(k, ' ');
        return made;
    }();
    return blanks;
}
}  // namespace

TTessel::TTessel() : blankStrings(sharedBlankStrings()) {
    // 1-2. The keyword texts and the function-name texts are the shared constant set.

    // 4, 8. Alignment groups, the output line table and their fixed sizes.
    alignCount.assign(alignTypeCount + 1, 0);
    // One entry more than there are types, so that alignTypeCount itself is a valid index.
    alignTokenPos.resize(alignTypeCount + 1);
    alignLine.resize(alignTypeCount + 1);
    alignColumn.resize(alignTypeCount + 1);
    alignGroupSize.resize(alignTypeCount + 1);
    alignLevel.resize(alignTypeCount + 1);
    lineBaseIndent.assign(200, 0);
    lineIndent.assign(200, 0);
    lineLengthAt.assign(200, 0);

    // 6. The lists built from the keyword texts.
    subqueryLeadWords.assign(kw078 + kw079 + kw080);
    // These lists hold the words common to all vendors; formatsqltext appends those of the vendor,
    // as the vendor is not used here.
    lineStartSpWords.assign(kw081 + kw082);
    userKeywordList.assign(kw083);
    joinKeywords.assign(kw084);
    clauseKeywords.assign(kw085);
    statementStartWords.assign(kw086 + kw087);

    // 7. The line break.
    lineBreakText = "\r\n";

    // 9. Options.
    initFormatOptions();
}

TTessel::~TTessel() = default;

// Splits text into list, whose old content is lost. Because text is a copy, it may come from an
// element of list itself; separator is a view and must not.
void TTessel::myStrToStrings(std::string text, std::string_view separator, bool keepEmpty,
                             std::vector<std::string>& list) {
    list.clear();
    // An empty separator would be found at the same position again and again and the loop below
    // would not end, so the text is stored whole.
    if (separator.empty()) {
        if (keepEmpty || !text.empty()) list.push_back(text);
        return;
    }
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
         from = at + separator.size()) {
        if (keepEmpty || at > from) list.push_back(text.substr(from, at - from));
    }
    // What follows the last separator is stored only if there is something, even with keepEmpty:
    // "a@@b@" split at "@" gives "a", "" and "b" with keepEmpty, and "a" and "b" without.
    if (from < text.size()) list.push_back(text.substr(from));
}

// ---------------------------------------------------------------------------------------------
// Options

void TTessel::initFormatOptions() {
    // These are the base values; synchronizeFormatOptions calls this first and then overrides a
    // part of them. An option added to the class needs its default here, or a value from an
    // earlier run would stay.
    keywordUpperCase = true;
    identifierLowerCase = false;
    keywordLowerCase = false;
    allUpperCase = false;
    allLowerCase = false;
    markIndentLevels = false;
    compressBlanks = true;
    blankLinesAroundSeparatorWords = true;
    commaBeforeItem = false;
    commaAfterItem = true;
    linebreakAfterAndOr = false;
    linebreakBeforeAndOr = true;
    andOrUnaligned = false;
    linebreakBeforeConcat = true;
    linebreakAfterConcat = false;
    showLineNumbers = false;
    itemInNewLine = true;
    useTab = false;
    compactSQL = false;
    literalQuote = "'";
    indentSize = 4;
    hostStringMode = false;
    hostQuoteChar = "\"";
    outputLanguage = "SQL";
    lineWidth = 9999;
    listItemsPerLine = 1;
    valueItemsPerLine = 1;
    // The user words are emptied here and again in synchronizeFormatOptions, so words set before
    // those calls are lost. They have to be in place when formatsqltext starts, which builds its
    // lists from them.
    userWordsA.clear();
    userWordsB.clear();
    indentSubquery = true;
    subqueryLeftParenInNewline = true;
    subqueryFirstKeywordInNewline = true;
    subqueryRightParenInNewline = false;
    linebreakAfterSubqueryRightParen = false;
    sqlConditionLeftParenInNewline = false;
    sqlLinebreakAfterConditionLeftParen = true;
    sqlConditionRightParenInNewline = false;
    sqlLinebreakAfterConditionRightParen = false;
    sqlIndentConditionBracket = true;
    conditionLeftParenInNewline = true;
    linebreakAfterConditionLeftParen = true;
    conditionRightParenInNewline = true;
    linebreakAfterConditionRightParen = true;
    indentConditionBracket = true;
    doubleIndentStatementBody = false;
    rightAlignMainKeyword = false;
    caseThenKeepsIndent = false;
    caseKw144KeepsIndent = false;
    breakCaseExpression = false;
    caseThenInNewline = true;
    caseKw259InNewline = true;
    caseAndOrInNewline = true;
    caseKw144InNewline = true;
    caseLeftParenInNewline = false;
    linebreakAfterCaseLeftParen = true;
    caseRightParenInNewline = false;
    linebreakAfterCaseRightParen = false;
    indentCaseBracket = false;
    joinOnInNewline = true;
    indentJoin = false;
    indentJoinOn = false;
    alignSimilarOperators = true;
    alignArithmeticOperators = true;
    alignColumnAlias = true;
    alignListColumns = true;
    alignTrailingComments = true;
    alignConcatOperator = true;
    alignListedWords = true;
    removeComments = false;
    removeRedundantBrackets = false;
    bracketSpacing = kw098;
    commaSpacing = kw099;
    operatorSpacing = kw100;
    shortStatementLength = 10;
    initialIndent = 0;
    lineCommentOnNewLine = false;
    blockCommentOnNewLine = true;
    keepEmptyLines = false;
    alignAliasToColumn = false;
    aliasColumn = 65;
    replaceHostVariables = false;
    keepHostVariableAsComment = false;
    omitTokenText = false;
    indentByLongestKeyword = false;
    keepInitialIndent = false;
    linebreakBeforeProceduralAndOr = true;
    linebreakAfterProceduralAndOr = true;
    parameterLeftParenInNewline = false;
    linebreakAfterParameterLeftParen = false;
    indentParameterList = false;
    parameterRightParenInNewline = false;
    noFormatZones = false;
    noFormatBeginMarker = "begin_no_format";
    noFormatEndMarker = "end_no_format";
    backslashEscapes = true;
    columnListLeftParenInNewline = true;
    columnListFirstItemInNewline = false;
    columnListRightParenInNewline = false;
    linebreakAfterColumnListRightParen = true;
    indentColumnList = true;
    resetBlanksInBlockComment = true;
    blockCommentsFormatted = true;
    blankAfterLeadingComma = false;
    // Derived from the two comma options, so it has to be computed again whenever they change, as
    // synchronizeFormatOptions does. With the defaults above it is false.
    outdentLeadingComma = commaBeforeItem && !commaAfterItem;
}

TTesselSettings TTessel::settingsFromOptions() {
    // Takes a copy of the values in gFmtOpt, which must point to an options object. A later change
    // there reaches the formatter only through another synchronizeFormatOptions.
    TTesselSettings s;
    s.IdentLen = gFmtOpt->IdentLen;
    s.UseTab = gFmtOpt->UseTab;
    s.SelectItemInNewLine = gFmtOpt->SelectItemInNewLine;
    s.Select_Columnlist_Comma = gFmtOpt->Select_Columnlist_Comma;
    s.LinefeedsAndOr_options = gFmtOpt->LinefeedsAndOr_options;
    s.Select_FromclauseJoinOnInNewline = gFmtOpt->Select_FromclauseJoinOnInNewline;
    s.WSPadding_OperatorArithmetic = gFmtOpt->WSPadding_OperatorArithmetic;
    s.case_keywords = gFmtOpt->case_keywords;
    return s;
}

void TTessel::synchronizeFormatOptions() { synchronizeFormatOptions(settingsFromOptions()); }

// Has to run after vendor is set, because backslashEscapes is taken from it, and before
// formatsqltext, which works with the resulting options.
void TTessel::synchronizeFormatOptions(const TTesselSettings& settings) {
    settings_ = settings;
    // 2. Every option the run does not set gets its default again; the steps below then set
    // the fixed values and the copied ones.
    initFormatOptions();
    // 1.
    indentSize = static_cast<int16_t>(settings.IdentLen);
    useTab = settings.UseTab;
    lineWidth = 9999;
    breakCaseExpression = true;
    alignListColumns = false;
    aliasColumn = 60;
    shortStatementLength = 10;
    indentByLongestKeyword = true;
    alignSimilarOperators = false;
    caseThenInNewline = false;
    blankLinesAroundSeparatorWords = false;
    // The user's keyword case: upper case (the default) as the design has it, lower case, or
    // neither, so the writer's case rule sees the words as they were written.
    keywordUpperCase = settings.case_keywords == coUppercase;
    keywordLowerCase = settings.case_keywords == coLowercase;
    // 3.
    itemInNewLine = settings.SelectItemInNewLine;
    // 4. Every comma style but the trailing one stacks the list with a leading comma.
    commaBeforeItem = true;
    // outdentLeadingComma is computed from this pair further down, so both have to be final before
    // that step: true for the leading style, false for the trailing one.
    commaAfterItem = false;
    if (settings.Select_Columnlist_Comma == lfAfterComma) {
        commaBeforeItem = false;
        commaAfterItem = true;
    }
    // 5.
    switch (settings.LinefeedsAndOr_options) {
        // There is no default branch: for any other value the settings of initFormatOptions stay,
        // which break before the word with andOrUnaligned off.
        case lfbeforeAndOr:
            linebreakBeforeAndOr = true;
            linebreakAfterAndOr = false;
            andOrUnaligned = true;
            break;
        case lfAfterAndOr:
            linebreakBeforeAndOr = false;
            linebreakAfterAndOr = true;
            andOrUnaligned = false;
            break;
        case lfNolinebreak:
            linebreakBeforeAndOr = false;
            linebreakAfterAndOr = false;
            andOrUnaligned = false;
            break;
    }
    // The connectives of procedural conditions (IF, WHILE) break like those of statements:
    // before or after, not on both sides of the word.
    linebreakBeforeProceduralAndOr = linebreakBeforeAndOr;
    // Copied only after the switch has settled the pair. The defaults of both procedural options
    // are true, which would put a break on either side of the word.
    linebreakAfterProceduralAndOr = linebreakAfterAndOr;
    // 6.
    sqlLinebreakAfterConditionLeftParen = false;
    joinOnInNewline = settings.Select_FromclauseJoinOnInNewline;
    subqueryFirstKeywordInNewline = false;
    // 7.
    outdentLeadingComma = commaBeforeItem && !commaAfterItem;
    // 8.
    bracketSpacing = kw098;
    commaSpacing = kw099;
    operatorSpacing = settings.WSPadding_OperatorArithmetic ? kw097 : kw096;
    // 9.
    noFormatBeginMarker = "begin_no_format";
    noFormatEndMarker = "end_no_format";
    outputLanguage = "SQL";
    literalQuote = "'";
    hostQuoteChar = "\"";
    userWordsA.clear();
    userWordsB.clear();
    // Backslash escapes exist in MySQL strings only; elsewhere a backslash is an ordinary
    // character ('C:\temp\' ends at its last quote).
    backslashEscapes = vendor == DbVMysql;
}

// ---------------------------------------------------------------------------------------------
// Pass driver

void TTessel::formatsqltext(std::string&& text) {
    // 1.
    sourceText = std::move(text);
    // 2. Per-vendor words; an object serves one call, so they are added once.
    if (!vendorListsAdded_) {
        // Set so that a repeated call would not append the vendor words to the lists a second
        // time.
        vendorListsAdded_ = true;
        switch (vendor) {
            case DbVMssql:
                // Each word brings its closing "@"; the one that ends the list so far serves as
                // its opening one.
                subqueryLeadWords.append(kw157 + "@");
                joinKeywords.append(kw132 + "@");
                joinKeywords.append(kw210 + "@");
                // The OUTPUT clause of a data change and the query hints at a statement's end.
                clauseKeywords.append("OUTPUT@OPTION@");
                break;
            case DbVOracle:
                clauseKeywords.append(kw231 + "@");
                break;
            case dbvTeradata:
                clauseKeywords.append(kw223 + "@");
                break;
            case DbVDB2:
                joinKeywords.append(kw156 + "@");
                joinKeywords.append(kw195 + "@");
                joinKeywords.append(kw233 + "@");
                clauseKeywords.append(kw224 + "@");
                break;
            case DbVMysql:
            case DbVPostgresql:
                clauseKeywords.append(kw198 + "@");
                clauseKeywords.append(kw205 + "@");
                break;
            // The other vendors work with the lists as the constructor built them.
            default:
                break;
        }
    }
    // 3. Output frame texts.
    outputStartText.clear();
    linePrefixText.clear();
    lineSeparatorText = lineBreakText;
    outputEndText.clear();
    // 4. Function names of the vendor, sorted for case-insensitive lookup.
    // The same text gives the same list each time: it is split and sorted once per process.
    static TextCache<std::vector<std::string>> sortedNames;
    // The cache hands out a shared, constant list, so several formatters can use it at once. The
    // key is the whole text, which keeps the Teradata names apart from the general ones.
    functionNames = sortedNames.get(
        vendor == dbvTeradata ? teradataFunctionText : generalFunctionText,
        [](const std::string& text) {
            std::vector<std::string> names;
            // Empty parts are left out, so a leading or doubled "@" in the text does not add an
            // empty function name.
            myStrToStrings(text, "@", false, names);
            // The order must be that of lessLowered, with which isFunction does its binary search;
            // under another order names that are in the list would be missed.
            std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
                return lessLowered(a, b);
            });
            return names;
        });
    // 5.
    userKeywordList.append(userWordsB);
    userWordsAList_.assign(userWordsA);
    userWordsBList_.assign(userWordsB);
    // 7.
    outputBuilder.clear();
    // 8-9.
    // In MySQL "#" begins a comment wherever it stands (a#b is a and a comment): it is cut off
    // as a token of its own.
    if (vendor == DbVMysql) {
        // The separator list is shared by the whole process, so the "#" goes into a copy. "a#b" is
        // then cut into "a", "#" and "b".
        std::vector<std::string> separators = tokenSeparatorArray();
        separators.emplace_back("#");
        tokenizer = std::make_unique<TStringTokenizer>(std::move(sourceText), separators);
    } else {
        // The last argument makes "#...#" dates tokens of their own, for Access alone. The
        // constructor does the cutting, so the tokens exist as soon as the object does.
        tokenizer = std::make_unique<TStringTokenizer>(std::move(sourceText),
                                                       tokenSeparatorArray(), vendor == DbVAccess);
    }
    // The tokenizer keeps the text from here on.
    sourceText.clear();
    // Has to run while the tokenizer still exists, since its tokens are released right after.
    initTokenArray();
    // The arrays hold every token now: the tokenizer's copies and the text go before the passes
    // that follow make their own arrays.
    tokenizer.reset();
    // 10.
    mergeSignOfComment();
    // 11-12. The flags and per-token values start as allocateTokenArrays left them: the merge
    // of comment signs above sets none.
    setNonFormatZone();
    // 13.
    changePrecedingBlankFrom0to1();
    concateSpecialChar();
    combineSomeKeywordIntoOne();
    // 14-15.
    findMasterSQL();
    // This fixes the size of all block arrays, so both counts must be known by now: 3 open
    // brackets and a statement capacity of 2 give 3 + 2 + 10 = 15 entries.
    blockCapacity = openBracketCount + statementCapacity + 10;
    allocateBlockArrays();
    // 16.
    mergeLiteralIntoOneToken();
    mergeQualifiedIdentifier();
    // 17.
    setSQLBlock();
    if (removeRedundantBrackets) removeUnnecessaryBracket();
    setPrecedingTokenOfLeftBracket_masterkey();
    setBlockRelatedArray();
    // 18-19.
    initStatementRelatedArray();
    SQLLevelAndScope();
    // 20.
    doFormat_space();
    // 21.
    synchronizeTokenBlockID();
    resetSomeBracketArrayIfNotInASQL();
    setJoinScope();
    selectStatementClauseScope();
    detectAlias();
    detectColumn();
    calculateSQLLen();
    processCaseRelated2();
    // 22.
    doFormat_linebreak();
    formatNestedStatements();
}

// allocateTokenArrays sizes and clears exactly the arrays named here. A new per-token flag has to
// be added to this list, or it stays without entries and indexing it by token is out of range.
std::vector<std::vector<bool>*> TTessel::tokenFlagArrays() {
    return {&protectedToken,
            &inComment,
            &commentStart,
            &commentEnd,
            &inLineComment,
            &lineCommentStart,
            &lineCommentEnd,
            &inBlockComment,
            &blockCommentStart,
            &blockCommentEnd,
            &inLiteral,
            &literalStart,
            &literalEnd,
            &inBracketName,
            &bracketNameStart,
            &bracketNameEnd,
            &inQuotedName,
            &quotedNameStart,
            &quotedNameEnd,
            &inNoFormatZone,
            &noFormatZoneStart,
            &noFormatZoneEnd,
            &masterKeyword,
            &inStatement,
            &statementStart,
            &statementEnd,
            &outerStatementEnd,
            &shortStatement,
            &shortStatementStart,
            &shortStatementEnd,
            &inSelectList,
            &selectListStart,
            &selectListEnd,
            &inAnySelectList,
            &inFromScope,
            &fromScopeStart,
            &fromScopeEnd,
            &inClauseScopeA,
            &clauseScopeAStart,
            &clauseScopeAEnd,
            &inClauseScopeB,
            &clauseScopeBStart,
            &clauseScopeBEnd,
            &inClauseScopeC,
            &clauseScopeCStart,
            &clauseScopeCEnd,
            &inJoinScope,
            &joinScopeStart,
            &joinScopeEnd,
            &inJoinCondition,
            &joinConditionStart,
            &joinConditionEnd,
            &inCaseSegment,
            &caseSegmentStart,
            &caseSegmentEnd,
            &isAlias,
            &isColumn,
            &keyword1Mark,
            &canGetLineBreakAfter,
            &spKeywordMark,
            &writeToken,
            &caseSegmentKeyword,
            &keywordCased};
}

// Gives n rows that all hold the empty text. Number 0 stands for it: its entry in texts_ is kept
// and no other text is given that number.
void TTextColumn::assign(std::size_t n) {
    ids_.assign(n, 0);
    // The keys are views of the strings in texts_, so they go before those strings do.
    numbers_.clear();
    texts_.resize(1);
}

// Stores each distinct text once and gives the row its number. After assign(3), setting rows 0 and
// 2 to "IF" leaves the ids 1, 0, 1 and a single stored "IF". The row must be below the n given to
// assign.
void TTextColumn::set(std::size_t i, std::string_view text) {
    if (text.empty()) {
        ids_[i] = 0;
        return;
    }
    const auto found = numbers_.find(text);
    if (found != numbers_.end()) {
        ids_[i] = found->second;
        return;
    }
    // The number is the index the new text is about to get, so it is read before the text is
    // added.
    const auto number = static_cast<uint32_t>(texts_.size());
    // The deque keeps each text where it is, so that the map's views of them stay valid.
    numbers_.emplace(texts_.emplace_back(text), number);
    ids_[i] = number;
}

void TTessel::allocateTokenArrays(int32_t size) {
    // A negative size would turn into a huge count here, so callers have to pass zero or more.
    const auto n = static_cast<std::size_t>(size);
    tokenText.assign(n, std::string());
    precedingBlanks.assign(n, 0);
    originalPrecedingBlanks.assign(n, 0);
    precedingLineBreaks.assign(n, 0);
    precedingWhitespace.assign(n);
    blockId.assign(n, 0);
    statementId.assign(n, 0);
    spKeyword.assign(n);
    outputLineBreaks.assign(n, 0);
    tokenColor.assign(n, 4);
    // Clears all flags in one go, so the passes need to set only those that apply.
    for (std::vector<bool>* flags : tokenFlagArrays()) flags->assign(n, false);
}

void TTessel::allocateBlockArrays() {
    // At least one entry, so that index 0 is valid even when the capacity is zero.
    const auto n = static_cast<std::size_t>(std::max(blockCapacity, 1));
    blockBracketLevel.assign(n, 0);
    blockStartPos.assign(n, 0);
    // initBlockRelatedArray repeats this list and has to name the same arrays: a flag missing here
    // has no entry to index, one missing there keeps its old value when a block is reset.
    for (std::vector<bool>* flags :
         {&blockOpenedByKeyword, &blockHasStatement, &blockIndentAtBracket, &blockCommaBreaks,
          &blockAfterKeyword, &blockStartsWithCase, &blockBreaksAround, &blockInInsert,
          &blockStartsStatement, &blockIsParameterList})
        flags->assign(n, false);
    blockLeadWord.assign(n, std::string());
    blockMasterKeyword.assign(n, std::string());
    blockCommaCount.assign(n, 0);
    blockIndent.assign(n, 0);
    indentBeforeBlock.assign(n, 0);
}

// Puts a single block back to the values allocateBlockArrays gives, leaving the other blocks
// alone.
void TTessel::initBlockRelatedArray(int32_t b) {
    // A number outside the arrays is ignored, which includes any call made before
    // allocateBlockArrays.
    if (b < 0 || b >= static_cast<int32_t>(blockBracketLevel.size())) return;
    blockBracketLevel[b] = 0;
    blockStartPos[b] = 0;
    for (std::vector<bool>* flags :
         {&blockOpenedByKeyword, &blockHasStatement, &blockIndentAtBracket, &blockCommaBreaks,
          &blockAfterKeyword, &blockStartsWithCase, &blockBreaksAround, &blockInInsert,
          &blockStartsStatement, &blockIsParameterList})
        (*flags)[b] = false;
    blockLeadWord[b].clear();
    blockMasterKeyword[b].clear();
    blockCommaCount[b] = 0;
    blockIndent[b] = 0;
    indentBeforeBlock[b] = 0;
}

void TTessel::initStatementRelatedArray() {
    // At least one entry here as well, so that statement 0 can be indexed in a text without
    // statements.
    const auto n = static_cast<std::size_t>(std::max(statementCapacity, 1));
    statementLength.assign(n, 0);
    statementLevel.assign(n, 0);
    statementKeywordWidth.assign(n, 0);
    statementWidthAtBracket.assign(n, 0);
    statementStartPos.assign(n, 0);
    // Starts at the token count and not at 0, so a statement whose end has not been set reads as
    // running to the end of the text.
    statementEndPos.assign(n, tokenCount);
    for (std::vector<bool>* flags :
         {&statementInBrackets, &statementAfterComment, &statementByKeyword, &statementNested})
        flags->assign(n, false);
    statementIndent.assign(n, 0);
}

// ---------------------------------------------------------------------------------------------
// Keyword tests

bool TTessel::isSelectToken(std::string_view text) const {
    // The second word counts for Teradata alone; with any other vendor it is not taken for this
    // keyword. The insert and update tests below follow the same pattern.
    return sameWord(text, kw241) || (vendor == dbvTeradata && sameWord(text, kw242));
}

bool TTessel::isInsertToken(std::string_view text) const {
    return sameWord(text, kw172) || (vendor == dbvTeradata && sameWord(text, kw171));
}

bool TTessel::isUpdateToken(std::string_view text) const {
    return sameWord(text, kw256) || (vendor == dbvTeradata && sameWord(text, kw255));
}

// The list must be sorted by lessLowered, as formatsqltext leaves it. ASCII letters match in
// either case; other characters must match byte for byte, unlike in sameFolded.
bool TTessel::isFunction(std::string_view text, const std::vector<std::string>& list) const {
    auto it = std::lower_bound(list.begin(), list.end(), text,
                               [](const std::string& a, std::string_view k) {
                                   return lessLowered(a, k);
                               });
    // The search stops at the first name that is not less than the text, which need not be equal:
    // in "ABS", "Max" the text "max" stops at "Max" and matches, "lower" also stops there and does
    // not, and "min" runs to the end.
    return it != list.end() && equalLowered(*it, text);
}

}  // namespace zant
