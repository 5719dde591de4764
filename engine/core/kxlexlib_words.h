// The keyword index of the dialect lexers whose keyword data is sorted under the
// locale-independent comparison: a word's row by one hash lookup of its folded text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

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
        rows_.reserve(std::size(rows));
        std::u16string folded;
        int row = 0;
        for (const auto& word : rows) {
            foldInto(word.text, folded);
            longest_ = std::max(longest_, folded.size());
            rows_.emplace(folded, row++);
        }
    }
    /// The row whose folded text equals that of `text`; -1 when none.
    int find(std::u16string_view text) const;

private:
    /// find for data with rows longer than the room on the stack.
    int findLong(std::u16string_view text) const;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view text) const noexcept {
            return std::hash<std::u16string_view>{}(text);
        }
    };
    std::unordered_map<std::u16string, int, Hash, std::equal_to<>> rows_;
    std::size_t longest_ = 0;  ///< a text whose folding is longer is no row's
};

}  // namespace zant
