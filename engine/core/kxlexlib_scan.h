// The driver of the table-driven lexers: the scan over a dialect's tables, and the first steps
// of its yylexwrap. Templates over the dialect's lexer class, so that a dialect that is a final
// class has its scan, actions and token making in one piece, without a virtual call per match;
// TKxCustomLexer itself (a lexer of any other class) calls them through the virtual functions.
// Included by kxlexlib.cpp and the dialect lexers.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "core/kxbasetype_text.h"
#include "core/kxlexlib.h"
#include "core/sourcetoken.h"

namespace zant {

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

/// The next states of `t`, made on first use and shared by every lexer of the tables.
TKxNextStates& nextStatesOf(const TKxLexTables& t);

// Inline: only the driver takes characters this way.
inline void TKxCustomLexer::takeChar() {
    // yyscan, without the calls for a character inside a line that yytext has room for.
    if (pushBackCount == 0 && linePos < currentLine.size() && yyleng + 1 < yytextCapacity &&
        currentLine[linePos] != u'\n') {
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


template <class Lexer>
int TKxCustomLexer::scanWith(const TKxLexTables& t) {
    // The dialect's actions, called directly when it is the final class.
    Lexer& self = static_cast<Lexer&>(*this);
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
                    if (c != u'\n' && c != 0 && pushBackCount == 0 && linePos > 0 &&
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
                self.yyaction(rule);
                if (yyreject) continue;
            } else if (yydefault()) {
                CheckyyTextBuf(1);
                yytext[1] = currentChar;
                yyleng = 1;
                self.yyunmatched(currentChar);
            } else {
                self.yyendofinput();
            }
            break;
        }
        if (yydone) return yyretval;
    }
}

template <class Lexer>
bool TKxCustomLexer::scanIntoToken(TSourceToken*& token, int& code, int& kind) {
    // The token begins where the previous one ended; read that before a reset at the end of the
    // input moves it back to the start.
    const int line = nextTokenLine;
    const int col = nextTokenColumn;
    const int off = nextTokenOffset;
    const int result = static_cast<Lexer&>(*this).yylex();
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

}  // namespace zant
