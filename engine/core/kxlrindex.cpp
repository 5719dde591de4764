// The run cuts of TKxLrIndex and the registry that makes one index per grammar.
#include "core/kxlrindex.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "core/kxlrdriver.h"

namespace zant {

// Cuts a grammar's action and goto rows into runs whose symbols never descend, so that a look-up
// can search each run by halves. The constructor cuts both tables once, and find only reads the
// result. Rows are pointed at, not copied, so the tables must outlive the index.
TKxLrIndex::TKxLrIndex(const TKxLrTables& tables)
    : tables_(tables),
      actRows_(tables.yya),
      gotoRows_(tables.yyg),
      stateCount_(tables.stateCount),
      act_(cut(tables.yya, tables.yyal, tables.yyah, tables.stateCount)),
      goto_(cut(tables.yyg, tables.yygl, tables.yygh, tables.stateCount)) {}

// Matches tables by address, not content. Holding each index by unique_ptr keeps returned
// references valid when the vector grows.
const TKxLrIndex& TKxLrIndex::of(const TKxLrTables& tables) {
    static std::mutex guard;
    static std::vector<std::unique_ptr<TKxLrIndex>> made;
    const std::lock_guard<std::mutex> lock(guard);
    for (const auto& index : made)
        if (&index->tables_ == &tables) return *index;
    return *made.emplace_back(std::make_unique<TKxLrIndex>(tables));
}

TKxLrIndex::Runs TKxLrIndex::cut(const TYYARec* rows, const int32_t* low, const int32_t* high,
                                 int states) {
    Runs runs;
    runs.first.reserve(static_cast<std::size_t>(states) + 1);
    for (int s = 0; s < states; ++s) {
        runs.first.push_back(static_cast<int32_t>(runs.bounds.size()));
        const int32_t from = low[s];
        // A state with high below low still gets one empty run: 5 and 4 give bounds 5, 5.
        const int32_t to = std::max(high[s] + 1, from);
        runs.bounds.push_back(from);
        // Symbols 3 7 5 9 from row 10 give bounds 10, 12, 14; equal neighbours share a run.
        for (int32_t row = from + 1; row < to; ++row)
            if (rows[row].sym < rows[row - 1].sym) runs.bounds.push_back(row);
        runs.bounds.push_back(to);
    }
    runs.first.push_back(static_cast<int32_t>(runs.bounds.size()));
    return runs;
}

bool TKxLrIndex::find(const TYYARec* rows, const Runs& runs, int state, int sym,
                      int& value) const {
    if (state < 0 || state >= stateCount_) return false;
    const int32_t* bound = runs.bounds.data() + runs.first[static_cast<std::size_t>(state)];
    // The state's final bound only ends its last run, so the loop stops before it.
    const int32_t* last = runs.bounds.data() + runs.first[static_cast<std::size_t>(state) + 1] - 1;
    for (; bound < last; ++bound) {
        const TYYARec* end = rows + bound[1];
        const TYYARec* row = std::lower_bound(
            rows + bound[0], end, sym, [](const TYYARec& r, int s) { return r.sym < s; });
        if (row != end && row->sym == sym) {
            value = row->act;
            return true;
        }
    }
    // On a miss, value keeps what the caller had in it.
    return false;
}

}  // namespace zant
