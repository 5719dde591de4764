// The keyword index of the dialect lexers whose keyword data is sorted under the
// locale-independent comparison: a word's row by one hash lookup of its folded text, hashed
// while it is folded.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/kxlexlib.h"

namespace zant {

/// The rows of a dialect's built-in keyword data by folded text: one hash lookup for every name
/// the scanner sees instead of some ten comparisons. The data must be strictly ascending under
/// MyCompareTextLocaleIndependant, so that a text has at most one row. Made once per process.
class TFoldedWordIndex {
public:
    /// Rows with a `text` member each, numbered from 0.
    template <class Rows>
    explicit TFoldedWordIndex(const Rows& rows) {
        folded_.reserve(std::size(rows));
        for (const auto& word : rows) {
            folded_.emplace_back();
            foldInto(word.text, folded_.back());
            longest_ = std::max(longest_, folded_.back().size());
        }
        makeSlots();
    }
    /// The row whose folded text equals that of `text`; -1 when none.
    int find(std::u16string_view text) const;

private:
    /// find for data with rows longer than the room on the stack.
    int findLong(std::u16string_view text) const;
    /// The row of a folded text with the hash `hash`; -1 when none.
    int lookUp(std::u16string_view folded, uint32_t hash) const;
    void makeSlots();
    /// The hash of a folded text, one unit at a time from kHashStart.
    static constexpr uint32_t kHashStart = 2166136261u;
    static uint32_t hashStep(uint32_t hash, WideChar c) { return (hash ^ c) * 16777619u; }

    /// One place of the open table: a row and the hash of its folded text; row -1: empty.
    struct Slot {
        uint32_t hash = 0;
        int32_t row = -1;
    };
    std::vector<std::u16string> folded_;  ///< by row
    std::vector<Slot> slots_;             ///< a power of two, at most half full
    std::size_t longest_ = 0;  ///< a text whose folding is longer is no row's
};

}  // namespace zant
