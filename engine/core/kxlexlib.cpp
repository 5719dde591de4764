// The lexer run time: line reader, push-back buffer, match text, rule marks and match stack, the
// next-state tables of the driver (which is in kxlexlib_scan.h) and the customised word lists.
// Every failure inside a scan is an EKxLexerFatal; nothing here ends the process.
#include "core/kxlexlib.h"
#include "core/kxlexlib_scan.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "platform/linesstream.h"
#include "platform/streams.h"
#include "platform/widestringlist.h"

namespace zant {

namespace {

constexpr int kInitialBufferCapacity = 1023;
constexpr int kInitialBufferIndex = 1024;
constexpr int kInitialMatchCapacity = 256;
constexpr WideChar kByteOrderMark = 0xFEFF;
constexpr WideChar kCR = u'\r';
constexpr WideChar kLF = u'\n';

/// Reads one little-endian UTF-16 code unit; false when no byte is left. A single odd byte at
/// the end is taken as a unit of its own, so no byte of the input is lost.
bool readUnit(TKxStream& stream, WideChar& unit) {
    unsigned char bytes[2] = {0, 0};
    const std::size_t got = stream.Read(bytes, 2);
    if (got == 0) return false;
    unit = static_cast<WideChar>(bytes[0] | (bytes[1] << 8));
    return true;
}

/// Grows `array` as the run time's buffers grow: the capacity doubles (at least to 1024) until
/// `index` lies below it.
void growTo(TCharArray& array, int& capacity, int index) {
    if (index < capacity) return;
    while (index >= capacity) capacity = std::max(capacity * 2, 1024);
    array.resize(static_cast<std::size_t>(capacity));
}

}  // namespace

TKxCustomLexer::TKxCustomLexer(TKxComponent* AOwner) : TKxComponent(AOwner) {
    matchStack.resize(kInitialMatchCapacity + 1);
    ruleMarks.assign(kMaxRules + 1, 0);
    yytextCapacity = kInitialBufferCapacity;
    pushBackCapacity = kInitialBufferCapacity;
    CheckyyTextBuf(kInitialBufferIndex);
    CheckBuffer1(kInitialBufferIndex);
}

TKxCustomLexer::~TKxCustomLexer() = default;

bool TKxCustomLexer::IsCustomizedKeyword(const WideString& word) {
    if (!customizedKeywords_ || customizedKeywords_->Count() == 0) return false;
    int index = 0;
    return erfenSearch_Customizedkeyword(0, customizedKeywords_->Count() - 1, true, index, word);
}

bool TKxCustomLexer::IsCustomizedNonKeyword(const WideString& word) {
    if (!customizedNonKeywords_ || customizedNonKeywords_->Count() == 0) return false;
    int index = 0;
    return erfenSearch_Customizedkeyword(0, customizedNonKeywords_->Count() - 1, false, index,
                                         word);
}

int TKxCustomLexer::yylex() { return 0; }

int TKxCustomLexer::yylexwrap(TSourceToken*& /*token*/) { return 0; }

// ---- Input and output ----------------------------------------------------------------------

void TKxCustomLexer::setYyinput(TKxStream* stream) {
    yyinput = stream;
    inputSize = stream != nullptr ? stream->Size() : 0;
    inputMemory_ = dynamic_cast<TKxMemoryStream*>(stream);
    inputLines_ = dynamic_cast<TKxLinesStream*>(stream);
}

namespace {

/// Reads one line through `source` (readUnit, position, stepBack), as readln describes it.
template <typename Source>
void readLineFrom(Source& source, int64_t inputSize, WideString& line) {
    bool afterCR = false;
    WideChar unit = 0;
    for (;;) {
        if (!source.readUnit(unit)) return;
        // Only a real mark is dropped: an input without one keeps its first character.
        if (source.position() == 2 && unit == kByteOrderMark) {
            if (!source.readUnit(unit)) return;
        }
        if (afterCR) {
            if (unit == kLF) {
                line.push_back(unit);
            } else {
                source.stepBack();
            }
            return;
        }
        if (source.position() >= inputSize) {
            line.push_back(unit);
            return;
        }
        line.push_back(unit);
        if (unit == kLF) return;
        if (unit == kCR) afterCR = true;
    }
}

/// Any stream, two bytes at a time.
struct StreamSource {
    TKxStream& stream;
    bool readUnit(WideChar& unit) { return zant::readUnit(stream, unit); }
    int64_t position() const { return stream.Position(); }
    void stepBack() { stream.SetPosition(stream.Position() - 2); }
};

/// A memory stream read in place (the facade's case): no call per character. The stream's
/// position is set once the line is read.
struct MemorySource {
    std::string_view bytes;
    int64_t pos;
    bool readUnit(WideChar& unit) {
        const auto size = static_cast<int64_t>(bytes.size());
        if (pos >= size) return false;
        const auto low = static_cast<unsigned char>(bytes[static_cast<std::size_t>(pos)]);
        const auto high =
            pos + 1 < size ? static_cast<unsigned char>(bytes[static_cast<std::size_t>(pos) + 1])
                           : 0;
        unit = static_cast<WideChar>(low | (high << 8));
        pos += pos + 1 < size ? 2 : 1;
        return true;
    }
    int64_t position() const { return pos; }
    void stepBack() { pos -= 2; }
};

/// The lines of a list read where they stand (the facade's script): no call through the stream
/// per character either, only one for each piece of a line.
struct LinesSource {
    const TKxLinesStream& lines;
    int64_t pos;
    const WideChar* at = nullptr;  // the unit at pos, in a piece that ends at `end`
    const WideChar* end = nullptr;
    bool readUnit(WideChar& unit) {
        if (at == end) {
            if (pos >= lines.Size()) return false;
            const std::u16string_view piece = lines.UnitsAt(pos);
            at = piece.data();
            end = at + piece.size();
        }
        unit = *at++;
        pos += 2;
        return true;
    }
    int64_t position() const { return pos; }
    void stepBack() {
        pos -= 2;
        at = end = nullptr;
    }
};

/// The first LF or CR of [at, end), or end. Units above CR are none of the line ends: four
/// units at a time are checked for one at or below CR, and only those four are then looked at
/// one by one (a tab is below CR too).
const WideChar* firstLineEnd(const WideChar* at, const WideChar* end) {
    constexpr uint64_t kLanes = 0x0001000100010001u;
    constexpr uint64_t kHighBits = 0x8000800080008000u;
    for (;;) {
        while (end - at >= 4) {
            uint64_t units;
            std::memcpy(&units, at, sizeof units);
            // Some lane is below CR + 1 exactly when this has a bit set.
            if (((units - kLanes * (kCR + 1)) & ~units & kHighBits) != 0) break;
            at += 4;
        }
        const WideChar* const stop = end - at >= 4 ? at + 4 : end;
        for (; at != stop; ++at)
            if (*at == kLF || *at == kCR) return at;
        if (at == end) return end;
    }
}

/// readLineFrom over the lines of a list, a piece at a time: the text up to a line end is
/// appended at once. For a stream whose size is the recorded input size.
void readLinePieces(const TKxLinesStream& lines, int64_t& pos, WideString& line) {
    bool afterCR = false;
    while (pos < lines.Size()) {
        const std::u16string_view piece = lines.UnitsAt(pos);
        if (pos == 0) {
            // Unit 0 is the mark the stream begins with.
            pos = 2;
            continue;
        }
        if (afterCR) {
            if (piece.front() == kLF) {
                line.push_back(kLF);
                pos += 2;
            }
            return;
        }
        const WideChar* const from = piece.data();
        const auto n = static_cast<std::size_t>(firstLineEnd(from, from + piece.size()) - from);
        if (n == piece.size()) {
            line.append(piece);
            pos += 2 * static_cast<int64_t>(n);
            continue;
        }
        line.append(piece.substr(0, n + 1));
        pos += 2 * static_cast<int64_t>(n + 1);
        if (piece[n] == kLF) return;
        afterCR = true;
    }
}

}  // namespace

void TKxCustomLexer::readln(TKxStream* stream, WideString& line) {
    line.clear();
    if (stream == nullptr) return;
    // The input's kind was asked once, by setYyinput, not for every line (a cast across the
    // library compares type names).
    const bool input = stream == yyinput;
    if (auto* memory = input ? inputMemory_ : dynamic_cast<TKxMemoryStream*>(stream)) {
        MemorySource source{memory->Bytes(), memory->Position()};
        readLineFrom(source, inputSize, line);
        memory->SetPosition(source.pos);
        return;
    }
    if (auto* lines = input ? inputLines_ : dynamic_cast<TKxLinesStream*>(stream)) {
        if (lines->Size() == inputSize && lines->Position() % 2 == 0) {
            int64_t pos = lines->Position();
            readLinePieces(*lines, pos, line);
            lines->SetPosition(pos);
            return;
        }
        LinesSource source{*lines, lines->Position()};
        readLineFrom(source, inputSize, line);
        lines->SetPosition(source.pos);
        return;
    }
    StreamSource source{*stream};
    readLineFrom(source, inputSize, line);
}

bool TKxCustomLexer::eof(TKxStream* stream) const {
    return stream == nullptr || stream->Position() >= inputSize;
}

WideChar TKxCustomLexer::get_char() {
    if (pushBackCount == 0 && linePos >= currentLine.size() && !eof(yyinput)) {
        readln(yyinput, currentLine);
        linePos = 0;
        lineEndColumns_.push_back(column);
        ++lineNo;
        column = 1;
    }
    WideChar c = 0;
    if (pushBackCount > 0) {
        c = pushBackBuffer[pushBackCount];
        --pushBackCount;
    } else if (linePos < currentLine.size()) {
        c = currentLine[linePos++];
    } else {
        inputExhausted_ = true;
        return 0;
    }
    ++column;
    ++offset;
    inputExhausted_ = false;
    if (c == kLF && (pushBackCount > 0 || linePos < currentLine.size())) {
        // The characters given back after this line end are those of the next line.
        lineEndColumns_.push_back(column);
        ++lineNo;
        column = 1;
    }
    return c;
}

void TKxCustomLexer::unget_char(WideChar c) {
    // The 0 that stands for the end of the input is not a character: giving it back (after a
    // peek, or when a match is cut back) leaves the input as it was, before the end was read, so
    // that a NUL character given back after it is kept.
    if (c == 0 && inputExhausted_) {
        inputExhausted_ = false;
        return;
    }
    if (c == kLF && (pushBackCount > 0 || linePos < currentLine.size()) &&
        !lineEndColumns_.empty()) {
        // Back over a line end whose next line was read: its line and column again.
        --lineNo;
        column = lineEndColumns_.back();
        lineEndColumns_.pop_back();
    }
    --column;
    --offset;
    // The character the line holds just before what is left of it goes back by a step of the
    // line's place; any other is kept in the push-back buffer.
    if (pushBackCount == 0 && linePos > 0 && currentLine[linePos - 1] == c) {
        --linePos;
        return;
    }
    ++pushBackCount;
    CheckBuffer1(pushBackCount);
    pushBackBuffer[pushBackCount] = c;
}

void TKxCustomLexer::put_char(WideChar c) {
    if (c == 0) return;
    if (c == kLF)
        write(yyoutput, WideString(kxCRLF));
    else
        write(yyoutput, WideString(1, c));
}

void TKxCustomLexer::echo() {
    for (int i = 1; i <= yyleng; ++i) put_char(yytext[i]);
}

void TKxCustomLexer::write(TKxStream* stream, const WideString& text) {
    if (stream == nullptr || text.empty()) return;
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (WideChar c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    stream->Write(bytes.data(), bytes.size());
}

void TKxCustomLexer::writeln(TKxStream* stream, const WideString& text) {
    write(stream, text + WideString(kxCRLF));
}

void TKxCustomLexer::fatal(const char* message) { throw EKxLexerFatal(message); }

// ---- Matching primitives -------------------------------------------------------------------

void TKxCustomLexer::yynew() {
    if (lastChar != 0) lineStartState = lastChar == kLF ? 1 : 0;
    yystate = yysstate + lineStartState;
    yyleng = 0;
    matchCount = 0;
    pendingTables_ = nullptr;
    yydone = false;
}

void TKxCustomLexer::yyscan() {
    currentChar = get_char();
    CheckyyTextBuf(yyleng + 1);
    yytext[++yyleng] = currentChar;
}

bool TKxCustomLexer::yyfind(int& n) {
    if (pendingTables_ != nullptr) {
        if (pendingFirst_ && pendingLength_ > 0) {
            pendingFirst_ = false;
            yyreject = false;
            n = pendingRule_;
            yyless(pendingLength_);
            lastChar = yyleng > 0 ? yytext[yyleng] : 0;
            return true;
        }
        fillMatchStack();
    }
    yyreject = false;
    while (matchCount > 0 && ruleMarks[matchStack[matchCount]] == 0) --matchCount;
    if (matchCount > 0) {
        n = matchStack[matchCount];
        yyless(ruleMarks[n]);
        ruleMarks[n] = 0;
        lastChar = yyleng > 0 ? yytext[yyleng] : 0;
        return true;
    }
    yyless(0);
    lastChar = 0;
    return false;
}

bool TKxCustomLexer::yydefault() {
    yyreject = false;
    currentChar = get_char();
    lastChar = currentChar;
    // Only the end of the input ends the scan; a NUL character is a character like any other.
    if (currentChar == 0 && inputExhausted_) {
        lineStartState = 1;
        return false;
    }
    return true;
}

void TKxCustomLexer::yyless(int n) {
    n = std::max(n, 0);
    for (int i = yyleng; i > n; --i) unget_char(yytext[i]);
    yyleng = std::min(yyleng, n);
}

void TKxCustomLexer::returni(int n) {
    yyretval = n;
    yydone = true;
}

void TKxCustomLexer::returnc(WideChar c) {
    yyretval = static_cast<int>(c);
    yydone = true;
}

void TKxCustomLexer::yyclear() {
    pushBackCount = 0;
    linePos = currentLine.size();
    yysstate = 0;
    lineStartState = 1;
    lastChar = 0;
    yyleng = 0;
    lineNo = 0;
    column = 0;
    offset = -1;
    lineEndColumns_.clear();
    nextTokenLine = 1;
    nextTokenColumn = 1;
    nextTokenOffset = 0;
    inputExhausted_ = false;
}

void TKxCustomLexer::GetyyText(WideString& text) const {
    text.assign(yytext.begin() + 1, yytext.begin() + 1 + yyleng);
}

WideString TKxCustomLexer::GetyyText() const {
    WideString text;
    GetyyText(text);
    return text;
}

void TKxCustomLexer::CheckyyTextBuf(int n) { growTo(yytext, yytextCapacity, n); }

void TKxCustomLexer::CheckBuffer1(int n) { growTo(pushBackBuffer, pushBackCapacity, n); }

WideChar TKxCustomLexer::GetBuf(int i) {
    CheckBuffer1(i);
    return i >= 0 ? pushBackBuffer[i] : 0;
}

void TKxCustomLexer::SetBuf(int i, WideChar c) {
    if (i < 0) return;
    CheckBuffer1(i);
    pushBackBuffer[i] = c;
}

// ---- The driver ----------------------------------------------------------------------------
// The driver itself is in kxlexlib_scan.h, so that a dialect's actions are called directly.

TKxNextStates& nextStatesOf(const TKxLexTables& t) {
    static std::mutex lock;
    static std::map<const TKxLexTables*, std::unique_ptr<TKxNextStates>> made;
    const std::lock_guard<std::mutex> guard(lock);
    std::unique_ptr<TKxNextStates>& states = made[&t];
    if (!states) states = std::make_unique<TKxNextStates>(t);
    return *states;
}

void TKxCustomLexer::fillMatchStack() {
    // As the marks and matches of every state passed would have left them: the states are
    // walked again from the start state over the match text.
    const TKxLexTables& t = *pendingTables_;
    pendingTables_ = nullptr;
    matchCount = 0;
    int state = statePath_[0];
    for (int len = 0; len <= pendingLength_; ++len) {
        if (len > 0) {
            const WideChar c = yytext[static_cast<std::size_t>(len)];
            state = nextStates_->row(t, state)[c < 256 ? c : 255];
        }
        for (int k = t.yykl[state], last = t.yykh[state]; k <= last; ++k)
            ruleMarks[static_cast<std::size_t>(t.yyk[k])] = len;
        for (int k = t.yymh[state], first = t.yyml[state]; k >= first; --k) yymatch(t.yym[k]);
    }
    // The first answer was taken already: its mark is cleared, as yyfind clears it.
    if (!pendingFirst_) ruleMarks[static_cast<std::size_t>(pendingRule_)] = 0;
}

template int TKxCustomLexer::scanWith<TKxCustomLexer>(const TKxLexTables& tables);

void TKxCustomLexer::yyaction(int /*n*/) {}

void TKxCustomLexer::yyunmatched(WideChar /*c*/) { returni(kUnmatchedCharCode); }

void TKxCustomLexer::finishInput(int openCode) {
    if (openCode > 0 && OnParseErrorMessage)
        OnParseErrorMessage(spTokenlize, u"token not termincated correctly", u"unknown",
                            nextTokenLine, nextTokenColumn);
    yyclear();
    resetAtEnd_ = true;
    if (openCode > 0)
        returnLiteral(openCode);
    else
        returni(0);
}

void TKxCustomLexer::yyendofinput() {
    yyclear();
    returni(0);
}

// ---- Customised words ----------------------------------------------------------------------

void TKxCustomLexer::customizeKeyword(const WideString& text, bool keywords) {
    TWideStringList* list = keywords ? getCustomizedKeywords() : getcustomizedNonKeywords();
    list->Clear();
    // Sorted by the comparison the lookup searches with, so every stored word can be found.
    list->SetCompareFunction(MyCompareTextLocaleIndependant);
    list->SetSorted(true);
    TKxStringArray pieces;
    StrToStrings(text, u",", pieces, false);
    for (auto& piece : pieces) list->Add(std::move(piece));
}

bool TKxCustomLexer::erfenSearch_Customizedkeyword(int low, int high, bool keywords, int& index,
                                                   const WideString& word) {
    const TWideStringList* list =
        keywords ? customizedKeywords_.get() : customizedNonKeywords_.get();
    if (list == nullptr) return false;
    const int found =
        searchSortedWords(word, low, high, list->Count(),
                          [&](int i) -> const WideString& { return list->Strings(i); });
    if (found < 0) return false;
    index = found;
    return true;
}

TWideStringList* TKxCustomLexer::getCustomizedKeywords() {
    if (!customizedKeywords_) customizedKeywords_ = std::make_unique<TWideStringList>();
    return customizedKeywords_.get();
}

TWideStringList* TKxCustomLexer::getcustomizedNonKeywords() {
    if (!customizedNonKeywords_) customizedNonKeywords_ = std::make_unique<TWideStringList>();
    return customizedNonKeywords_.get();
}

void foldInto(std::u16string_view text, std::u16string& out) {
    out.clear();
    const auto n = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < n;) {
        if (text[i] < 0x80) {
            const WideChar c = text[i++];
            out.push_back(c >= u'A' && c <= u'Z' ? static_cast<WideChar>(c + (u'a' - u'A')) : c);
            continue;
        }
        UChar32 c;
        U16_NEXT(text.data(), i, n, c);
        c = u_foldCase(c, U_FOLD_CASE_DEFAULT);
        if (U_IS_BMP(c)) {
            out.push_back(static_cast<WideChar>(c));
        } else {
            out.push_back(U16_LEAD(c));
            out.push_back(U16_TRAIL(c));
        }
    }
}

bool TKxCustomLexer::spacedComparisonSplits(std::u16string_view text) {
    if (text.size() < 3 || text.find(u' ') == std::u16string_view::npos) return false;
    const WideChar next = get_char();
    unget_char(next);
    switch (text.back()) {
        case u'<':
            return next == u'<' || next == u'=' || next == u'>';
        case u'>':
            return next == u'=' || next == u'>';
        case u'=':
            return next == u'>';
        default:
            return false;
    }
}

TTokenType defaultSingleCharTokenType(WideChar c) {
    switch (c) {
        case u'$':
            return ttDolorSign;
        case u'&':
        case u'|':
        case u'~':
            return ttBitWise;
        case u'(':
            return ttOpenBracket;
        case u')':
            return ttCloseBracket;
        case u'*':
            return ttMulti;
        case u'+':
            return ttPlus;
        case u',':
            return ttComma;
        case u'-':
            return ttMinus;
        case u'.':
            return ttDot;
        case u'/':
            return ttDiv;
        case u':':
            return ttColon;
        case u';':
            return ttSemicolon;
        case u'<':
            return ttLessThan;
        case u'=':
            return ttEquals;
        case u'>':
            return ttGreaterThan;
        case u'@':
            return ttAtSign;
        case u'[':
            return ttOpenSquareBracket;
        case u']':
            return ttCloseSquareBracket;
        case u'^':
            return ttHat;
        default:
            return ttSingleCharOperator;
    }
}

}  // namespace zant
