// The expected-token text and the token-list helpers of the shared LR driver; the driver itself
// is a template over the dialect's value record (kxlrdriver.h).
#include "core/kxlrdriver.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"

namespace zant {

// The first row with the code wins; text is left untouched when none has it.
bool is_keywordtoken1(std::span<const TRWord> table, int code, WideString& text) {
    for (const TRWord& row : table) {
        if (row.code == code) {
            text = row.text;
            return true;
        }
    }
    return false;
}

namespace {

// The names are constant ASCII texts, so ASCII upper-casing is exact.
WideString upperAscii(WideString s) {
    for (auto& c : s)
        if (c >= u'a' && c <= u'z') c = static_cast<WideChar>(c - u'a' + u'A');
    return s;
}

/// The names of a state's terminals: per action row of the state, the first row of `table` with
/// its code, or nullptr. One pass over the table, rather than a search of it for every row.
std::vector<const TRWord*> namesOfRows(const TKxLrTables& tables, int state,
                                       std::span<const TRWord> table) {
    // Both bounds are inclusive. A state without action rows has first above last, which leaves
    // maxCode at -1 and the result empty.
    const int first = tables.yyal[state];
    const int last = tables.yyah[state];
    int maxCode = -1;
    for (int row = first; row <= last; ++row) maxCode = std::max(maxCode, tables.yya[row].sym);
    constexpr int kUnwanted = -1, kWanted = -2;
    // Indexed by symbol: -1 is not asked for, -2 is asked for but not yet named, and 0 or more is
    // a row of the table. Symbols 59 and 300 make 301 entries, two of them set to -2.
    std::vector<int> found(static_cast<std::size_t>(maxCode + 1), kUnwanted);
    for (int row = first; row <= last; ++row)
        if (tables.yya[row].sym >= 0)
            found[static_cast<std::size_t>(tables.yya[row].sym)] = kWanted;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int code = table[i].code;
        // Only an entry still at -2 is filled, so a later row with the same code does not replace
        // the first.
        if (code >= 0 && code <= maxCode && found[static_cast<std::size_t>(code)] == kWanted)
            found[static_cast<std::size_t>(code)] = static_cast<int>(i);
    }
    std::vector<const TRWord*> names;
    names.reserve(static_cast<std::size_t>(std::max(0, last - first + 1)));
    for (int row = first; row <= last; ++row) {
        const int sym = tables.yya[row].sym;
        const int at = sym >= 0 ? found[static_cast<std::size_t>(sym)] : kUnwanted;
        // One entry per action row, in row order, so that a caller can index by row minus
        // yyal[state]. The pointers lead into the caller's table and last only as long as its
        // storage.
        names.push_back(at >= 0 ? &table[static_cast<std::size_t>(at)] : nullptr);
    }
    return names;
}

}  // namespace

// Tries three sources in order: a reduction on a semicolon, the terminals named in tokenNames,
// and, only when both gave nothing, otherNames with the plain characters. The cap on names counts
// the semicolon too.
WideString GetExpectedTokensText(const TKxLrTables& tables, const TKxLrPolicy& policy, int state) {
    std::vector<WideString> names;
    int action = 0;
    if (tables.yyact(state, ';', action) && action < 0) names.emplace_back(u";");
    if (policy.expectedTokens == LrExpectedTokens::Named && state >= 0 &&
        state < tables.stateCount) {
        const std::vector<const TRWord*> named = namesOfRows(tables, state, policy.tokenNames);
        for (std::size_t i = 0; i < named.size() && names.size() < kLrMaxExpectedNames; ++i)
            if (named[i] != nullptr) names.push_back(named[i]->text);
    }
    if (names.empty() && policy.expectedTokens == LrExpectedTokens::Named && state >= 0 &&
        state < tables.stateCount) {
        bool unnamed = false;
        const std::vector<const TRWord*> other = namesOfRows(tables, state, policy.otherNames);
        for (int row = tables.yyal[state];
             row <= tables.yyah[state] && names.size() < kLrMaxExpectedNames; ++row) {
            const int sym = tables.yya[row].sym;
            // The error symbol is skipped without setting unnamed, so a state with no other rows
            // still answers "none".
            if (sym == kLrErrorToken) continue;
            WideString text;
            if (sym == 0) {
                text = u"end of input";
            } else if (sym > 0 && sym < kLrErrorToken) {
                // Codes below the error symbol are the characters themselves: 40 becomes "(".
                text = WideString(1, static_cast<WideChar>(sym));
            } else if (const TRWord* name = other[std::size_t(row - tables.yyal[state])]) {
                text = name->text;
            } else {
                // Something could have followed but has no name, so the answer becomes "Unknown"
                // rather than "none" if nothing else is listed.
                unnamed = true;
                continue;
            }
            bool listed = false;
            for (const WideString& n : names) listed |= n == text;
            if (!listed) names.push_back(std::move(text));
        }
        // No token at all could have followed.
        if (names.empty() && !unnamed) return u"none";
    }
    if (names.empty()) return u"Unknown";
    WideString out;
    // Each name is followed by a space, the last one too: ";" and "from" give "; FROM ".
    for (const WideString& name : names) out += upperAscii(name) + u' ';
    return out;
}

TSourceToken* LrAppendEndToken(TSourceTokenList& list, TKxComponent* owner) {
    auto* token = new TSourceToken(owner);
    NewSourceToken(token, WideString(), ttUnknown, wtNotAWord, eNotAComment, -1, -1);
    // Code 0 is the end of input to the parse tables, as GetExpectedTokensText also reads it.
    token->TokenCode = 0;
    token->Container = &list;
    token->PosInList = list.Add(token);
    return token;
}

// A dry run of the parser over state numbers alone: no values are built and the caller's stack
// stays as it was. A positive action shifts to that state, a negative one reduces by the rule of
// that number, and 0 accepts. An empty list of codes is taken by any non-empty stack.
bool LrTakesCodes(const TKxLrTables& tables, std::span<const int> states,
                  std::span<const int> codes, bool reduceOnSemicolon) {
    if (states.empty()) return false;
    std::vector<int> stack(states.begin(), states.end());
    // A bound on the reductions between two shifts: the tables never loop, damaged ones might.
    constexpr int kMostReductions = 4096;
    for (const int code : codes) {
        for (int steps = 0;; ++steps) {
            if (steps > kMostReductions) return false;
            const int state = stack.back();
            // A non-zero default action is taken without looking at the code.
            int action = tables.yyd[state];
            if (action == 0 && !tables.yyact(state, code, action)) {
                // When the code has no action, a reduction that a semicolon would cause may stand
                // in. The semicolon is never shifted; the same code is tried again in the state
                // the reduction leads to.
                if (!reduceOnSemicolon || !tables.yyact(state, ';', action) || action >= 0)
                    return false;
            }
            // Acceptance ends the whole check, even with codes left over.
            if (action == 0) return true;  // accepted
            if (action > 0) {
                stack.push_back(action);
                break;
            }
            const TYYRRec& rule = tables.yyr[-action];
            // At least one state must stay under the popped ones, since the goto starts from it: a
            // rule of length 2 needs a stack of 3. An empty rule pops nothing.
            if (static_cast<std::size_t>(rule.len) >= stack.size()) return false;
            stack.resize(stack.size() - static_cast<std::size_t>(rule.len));
            int next = 0;
            if (!tables.yygoto(stack.back(), rule.sym, next)) return false;
            stack.push_back(next);
        }
    }
    return true;
}

int LrNextSolidCode(const TSourceToken* token) {
    // 0 stands for a missing token, a token outside a list and the end of the list alike, the same
    // code as the end token.
    if (token == nullptr || token->Container == nullptr) return 0;
    const TSourceToken* next = token->Container->NextSolidToken(token, 1, false);
    return next ? next->TokenCode : 0;
}

namespace {

// ShiftLrBalanceNotes finds the line number again by this layout, as in "BEGIN(12,3)", so the
// bracket and the comma must stay in step with it.
WideString balanceNote(std::u16string_view text, const TSourceToken* t) {
    WideString note(kxCRLF);
    note += text;
    note += t->AsText;
    note += u'(';
    note += FromUtf8(std::to_string(t->LineNo));
    note += u',';
    note += FromUtf8(std::to_string(t->ColumnNo));
    note += u')';
    note += kxCRLF;
    return note;
}

}  // namespace

WideString LrBalanceNotes(const TSourceTokenList& list, const TKxLrBalanceCodes& codes) {
    std::vector<const TSourceToken*> open;
    WideString notes;
    for (int i = 0; i < list.Count(); ++i) {
        const TSourceToken* t = list.GetItem(i);
        if (t->TokenCode == codes.beginCode) {
            // Looks exactly two places on, past the one token in between, so that a begin which
            // starts a transaction opens no block.
            const TSourceToken* after = i + 2 < list.Count() ? list.GetItem(i + 2) : nullptr;
            bool isTran = false;
            for (int code : codes.tranCodes) isTran |= after && after->TokenCode == code;
            if (!isTran) open.push_back(t);
        } else if (t->TokenCode == codes.caseCode) {
            open.push_back(t);
        } else if (t->TokenCode == codes.endCode) {
            if (open.empty()) {
                notes += balanceNote(u"Corresponding begin keyword not found of: ", t);
                // The stack is empty here, so stopping at the first unmatched end leaves this as
                // the only note.
                break;
            }
            // One end code closes whichever was opened last, a begin or a case.
            open.pop_back();
        }
    }
    // What is left was never closed; the notes come in source order, the outermost first.
    for (const TSourceToken* t : open)
        notes += balanceNote(u"Corresponding end keyword not found of: ", t);
    return notes;
}

WideString ShiftLrBalanceNotes(std::u16string_view text, int lines) {
    // These must equal the texts LrBalanceNotes writes, character for character, or its notes are
    // not found.
    static constexpr std::u16string_view kNotes[] = {u"Corresponding begin keyword not found of: ",
                                                     u"Corresponding end keyword not found of: "};
    WideString result(text);
    for (const std::u16string_view note : kNotes) {
        for (std::size_t at = result.find(note); at != WideString::npos;
             at = result.find(note, at + 1)) {
            // The token's text, then "(line,column)": its text is a keyword, without brackets.
            const std::size_t open = result.find(u'(', at + note.size());
            if (open == WideString::npos) break;
            std::size_t end = open + 1;
            long line = 0;
            while (end < result.size() && result[end] >= u'0' && result[end] <= u'9')
                line = line * 10 + (result[end++] - u'0');
            // Without digits straight after the bracket and a comma after them, the note is left
            // as it is; a line of -1 is such a case.
            if (end == open + 1 || end >= result.size() || result[end] != u',') continue;
            // Only the digits are replaced, so the column stays: "(9,3)" moved by 5 lines becomes
            // "(14,3)". The search then goes on from just after the note's start, which the
            // changed length does not move.
            result.replace(open + 1, end - open - 1, FromUtf8(std::to_string(line + lines)));
        }
    }
    return result;
}

}  // namespace zant
