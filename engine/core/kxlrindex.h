// TKxLrIndex: the driver's look-ups in a grammar's rows by halves. A state's rows are read one by
// one otherwise, and a state that shifts many terminals or reduces on many look-aheads has
// hundreds of them; every token of a statement is looked up a few times.
#pragma once

#include <cstdint>
#include <vector>

namespace zant {

struct TYYARec;
struct TKxLrTables;

/// The rows of each state cut into runs of ascending symbols: a look-up searches the runs in
/// order, each by halves, and so finds the same first row as TKxLrTables::yyact and yygoto.
class TKxLrIndex {
public:
    explicit TKxLrIndex(const TKxLrTables& tables);
    TKxLrIndex(const TKxLrIndex&) = delete;
    TKxLrIndex& operator=(const TKxLrIndex&) = delete;

    /// The index of `tables`, made the first time a driver asks for it; kept for the process.
    static const TKxLrIndex& of(const TKxLrTables& tables);

    /// As TKxLrTables::yyact.
    bool yyact(int state, int sym, int& action) const {
        return find(actRows_, act_, state, sym, action);
    }
    /// As TKxLrTables::yygoto.
    bool yygoto(int state, int nonterminal, int& next) const {
        return find(gotoRows_, goto_, state, nonterminal, next);
    }

private:
    /// Per state, the rows where its runs start and the row after its last run: the bounds of
    /// state s are bounds[first[s]] … bounds[first[s + 1] - 1].
    struct Runs {
        std::vector<int32_t> first;
        std::vector<int32_t> bounds;
    };
    static Runs cut(const TYYARec* rows, const int32_t* low, const int32_t* high, int states);
    bool find(const TYYARec* rows, const Runs& runs, int state, int sym, int& value) const;

    const TKxLrTables& tables_;
    const TYYARec* actRows_;
    const TYYARec* gotoRows_;
    int stateCount_;
    Runs act_;
    Runs goto_;
};

}  // namespace zant
