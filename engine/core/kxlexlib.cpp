// The lexer run time: line reader, push-back buffer, match text, rule marks and match stack, the
// table-driven driver and the customised word lists. Every failure inside a scan is an
// EKxLexerFatal; nothing here ends the process.
#include "core/kxlexlib.h"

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

// Inline: only the driver in this file takes characters this way.
inline void TKxCustomLexer::takeChar() {
    // yyscan, without the calls for a character inside a line that yytext has room for.
    if (pushBackCount == 0 && linePos < currentLine.size() && yyleng + 1 < yytextCapacity &&
        currentLine[linePos] != kLF) {
        currentChar = currentLine[linePos++];
        ++column;
        ++offset;
        inputExhausted_ = false;
        yytext[++yyleng] = currentChar;
    } else {
        yyscan();
    }
    ToTableChar();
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

/// The next state of each state of one set of tables for each table character (-1: none): the
/// first transition of the state that takes the character, as the driver's search would find
/// it. A state's row is made the first time a lexer enters it, so a short text costs only the
/// states it passes; the rows are shared by every lexer of the tables, on any thread.
///
/// When every state marks exactly the rules it matches (lexgen's tables: no trailing context)
/// and every rule number is one yymark takes, the rule yyfind chooses first is the first rule
/// of the deepest state passed that matches any, its mark that state's length: the driver then
/// notes only that state, and the match stack is filled from the states passed only when an
/// action rejects.
struct TKxNextStates {
    static constexpr std::size_t kChars = 256;
    /// In a state's step: it has no transitions.
    static constexpr int32_t kNoMoves = INT32_MIN;
    std::unique_ptr<int16_t[]> rows;
    /// Per state: its row once made, else null.
    std::unique_ptr<std::atomic<const int16_t*>[]> made;
    std::mutex making;
    bool quick = false;
    /// Per state: the first rule it matches (0: none), with kNoMoves set when it has no
    /// transitions.
    std::unique_ptr<int32_t[]> step;

    explicit TKxNextStates(const TKxLexTables& t)
        // Left unwritten: only the rows of the states entered are ever touched.
        : rows(new int16_t[static_cast<std::size_t>(t.stateCount) * kChars]),
          made(new std::atomic<const int16_t*>[static_cast<std::size_t>(t.stateCount)]) {
        for (int32_t i = 0; i < t.stateCount; ++i)
            made[i].store(nullptr, std::memory_order_relaxed);
        quick = t.yyk == t.yym && t.yykl == t.yyml && t.yykh == t.yymh;
        for (int32_t k = 1; quick && k <= t.markCount; ++k)
            quick = t.yym[k] >= 1 && t.yym[k] <= TKxCustomLexer::kMaxRules;
        for (int32_t k = 1; quick && k <= t.transitionCount; ++k)
            quick = t.yyt[k].s >= 0 && t.yyt[k].s < t.stateCount;
        if (!quick) return;
        step.reset(new int32_t[static_cast<std::size_t>(t.stateCount)]);
        for (int32_t i = 0; i < t.stateCount; ++i) {
            step[i] = t.yyml[i] <= t.yymh[i] ? t.yym[t.yyml[i]] : 0;
            if (t.yytl[i] > t.yyth[i]) step[i] |= kNoMoves;
        }
    }

    const int16_t* row(const TKxLexTables& t, int state) {
        const int16_t* r = made[state].load(std::memory_order_acquire);
        return r != nullptr ? r : make(t, state);
    }

    const int16_t* make(const TKxLexTables& t, int state) {
        const std::lock_guard<std::mutex> lock(making);
        if (const int16_t* r = made[state].load(std::memory_order_relaxed)) return r;
        int16_t* r = rows.get() + static_cast<std::size_t>(state) * kChars;
        std::fill(r, r + kChars, int16_t{-1});
        // From the last transition to the first: the first that takes a character decides.
        for (int k = t.yyth[state]; k >= t.yytl[state]; --k)
            for (std::size_t c = 0; c < kChars; ++c)
                if (t.yyt[k].cc[c / 32] & (uint32_t{1} << (c % 32)))
                    r[c] = static_cast<int16_t>(t.yyt[k].s);
        made[state].store(r, std::memory_order_release);
        return r;
    }
};

namespace {

TKxNextStates& nextStatesOf(const TKxLexTables& t) {
    static std::mutex lock;
    static std::map<const TKxLexTables*, std::unique_ptr<TKxNextStates>> made;
    const std::lock_guard<std::mutex> guard(lock);
    std::unique_ptr<TKxNextStates>& states = made[&t];
    if (!states) states = std::make_unique<TKxNextStates>(t);
    return *states;
}

}  // namespace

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

int TKxCustomLexer::scanWith(const TKxLexTables& t) {
    // The states fit the table of next states (and every target is a state): else the
    // transitions are searched as they stand.
    const bool table = t.stateCount <= INT16_MAX;
    if (table && nextStatesOf_ != &t) {
        nextStates_ = &nextStatesOf(t);
        nextStatesOf_ = &t;
    }
    const bool quick = table && nextStates_->quick;
    for (;;) {
        yynew();
        if (quick) {
            TKxNextStates& states = *nextStates_;
            // Only the deepest state that matches is noted; see TKxNextStates. The walk keeps
            // the line and the match in locals: characters taken straight from the line (not
            // given back, room left in yytext) are written to yytext as they are taken (a token
            // is too short for a copy call to pay), and the members are written back only where
            // a character comes another way and at the end. A token is a few characters, and
            // each store to a member would make the compiler read all the others again. The
            // states passed are not kept: the rare reject walks them again from the start state
            // (fillMatchStack).
            int state = yystate;
            if (state < 0 || state >= t.stateCount) fatal("invalid start state");
            if (statePath_.empty()) statePath_.resize(1);
            statePath_[0] = state;
            WideChar c = currentChar;
            WideChar* text = yytext.data();  // yyscan may grow it
            WideChar* out = text + yyleng;   // the last character of the match so far
            int matchedLength = -1;
            int matchedRule = 0;
            // A line holds a line feed only as its last character: taking one straight from
            // the line is what get_char does with it.
            const WideChar* at = nullptr;      // the next character of the line
            const WideChar* synced = nullptr;  // where the members leave the line
            const WideChar* fastEnd = nullptr;  // characters before it may be taken straight
            const auto load = [&] {
                at = synced = currentLine.data() + linePos;
                // Characters given back come first, through get_char.
                const std::size_t room = pushBackCount != 0 ? 0
                                         : std::min(currentLine.size() - linePos,
                                                    static_cast<std::size_t>(
                                                        yytextCapacity - 1 - (out - text)));
                fastEnd = at + room;
            };
            const auto store = [&] {
                if (const auto taken = static_cast<int>(at - synced); taken > 0) {
                    linePos += static_cast<std::size_t>(taken);
                    column += taken;
                    offset += taken;
                    inputExhausted_ = false;
                }
                yyleng = static_cast<int>(out - text);
            };
            const int32_t* const steps = states.step.get();
            const std::atomic<const int16_t*>* const made = states.made.get();
            load();
            for (;;) {
                const int32_t stepOf = steps[state];
                if (const int rule = stepOf & ~TKxNextStates::kNoMoves; rule != 0) {
                    matchedLength = static_cast<int>(out - text);
                    matchedRule = rule;
                }
                if (stepOf < 0) break;
                const int16_t* next = made[state].load(std::memory_order_acquire);
                if (next == nullptr) next = states.make(t, state);
                if (at != fastEnd) {
                    c = *at++;
                    *++out = c;
                } else {
                    store();
                    yyscan();
                    c = currentChar;
                    text = yytext.data();
                    out = text + yyleng;
                    load();
                }
                const int target = next[c < 256 ? c : 255];
                if (target < 0) break;
                state = target;
            }
            // The characters read past the match, when they were all taken straight from the
            // line, go back by a step of the line's place (else the first answer below gives
            // them back).
            if (matchedLength > 0) {
                const WideChar* matchedEnd = text + matchedLength;
                if (out > matchedEnd && at - synced >= out - matchedEnd) {
                    at -= out - matchedEnd;
                    out = text + matchedLength;
                }
            }
            store();
            yystate = state;
            currentChar = c;
            ToTableChar();
            pendingTables_ = &t;
            pendingLength_ = matchedLength;
            pendingRule_ = matchedRule;
            pendingFirst_ = true;
        } else {
            for (;;) {
                // The state in a local: the marks written below are ints the compiler cannot
                // tell apart from the member, and it would read the member and the ranges again
                // each time.
                const int state = yystate;
                if (state < 0 || state >= t.stateCount) fatal("invalid start state");
                for (int k = t.yykl[state], last = t.yykh[state]; k <= last; ++k) yymark(t.yyk[k]);
                for (int k = t.yymh[state], first = t.yyml[state]; k >= first; --k)
                    yymatch(t.yym[k]);
                const int first = t.yytl[state];
                const int last = t.yyth[state];
                if (first > last) break;
                const int16_t* next = table ? nextStates_->row(t, state) : nullptr;
                takeChar();
                int target = -1;
                if (next != nullptr) {
                    target = next[tableChar];
                } else {
                    const uint32_t word = tableChar / 32;
                    const uint32_t bit = uint32_t{1} << (tableChar % 32);
                    for (int k = first; k <= last; ++k) {
                        if (t.yyt[k].cc[word] & bit) {
                            target = t.yyt[k].s;
                            break;
                        }
                    }
                }
                if (target < 0) break;
                yystate = target;
            }
        }
        for (;;) {
            int rule = 0;
            bool found = false;
            if (pendingTables_ != nullptr && pendingFirst_ && pendingLength_ > 0) {
                // yyfind's first answer after a quick scan, with the characters after the
                // match given back here.
                pendingFirst_ = false;
                yyreject = false;
                rule = pendingRule_;
                for (int i = yyleng; i > pendingLength_; --i) {
                    const WideChar c = yytext[i];
                    if (c != kLF && c != 0 && pushBackCount == 0 && linePos > 0 &&
                        currentLine[linePos - 1] == c) {
                        --linePos;
                        --column;
                        --offset;
                    } else {
                        unget_char(c);
                    }
                }
                yyleng = std::min(yyleng, pendingLength_);
                lastChar = yyleng > 0 ? yytext[yyleng] : 0;
                found = true;
            } else {
                found = yyfind(rule);
            }
            if (found) {
                yyrule = rule;
                yyaction(rule);
                if (yyreject) continue;
            } else if (yydefault()) {
                CheckyyTextBuf(1);
                yytext[1] = currentChar;
                yyleng = 1;
                yyunmatched(currentChar);
            } else {
                yyendofinput();
            }
            break;
        }
        if (yydone) return yyretval;
    }
}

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

bool TKxCustomLexer::scanIntoToken(TSourceToken*& token, int& code, int& kind) {
    // The token begins where the previous one ended; read that before a reset at the end of the
    // input moves it back to the start.
    const int line = nextTokenLine;
    const int col = nextTokenColumn;
    const int off = nextTokenOffset;
    const int result = yylex();
    code = getRealTokenCode(result);
    kind = getRealTokenType(result);
    if (!resetAtEnd_) {
        nextTokenLine = lineNo;
        nextTokenColumn = column;
        nextTokenOffset = offset + 1;
    }
    if (token == nullptr) return false;
    token->TokenCode = code;
    token->LineNo = line;
    token->ColumnNo = col;
    token->Offset = off;
    if (code == 0) return false;
    // The token's text is empty here (NewSourceToken): appending skips the overlap checks of
    // an assignment.
    if (textIsLiteral_) {
        token->AsText = literalbuf;
        // A literal of megabytes does not keep its buffer, up to twice its size, for the rest of
        // the run: the next literal starts one afresh.
        constexpr std::size_t kLongLiteralUnits = std::size_t{1} << 16;
        if (literalbuf.capacity() > kLongLiteralUnits) WideString().swap(literalbuf);
    } else if (token->AsText.empty())
        token->AsText.append(matchText());
    else
        token->AsText.assign(matchText());
    return true;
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
