// Keyword lookup by folded text, and the word tables of the dialect lexers.
#include "core/kxlexlib_words.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <span>

#include "core/kxbasetype_text.h"

namespace zant {

// Builds an open-addressing table with linear probing. The size is a power of two, so masking the
// hash gives a row's home slot, and it is at least twice the row count: 8 rows take 16 slots, 9
// rows take 32. The free slots are what end the probe loops here and in lookUp.
void TFoldedWordIndex::makeSlots() {
    std::size_t size = 16;
    while (size < 2 * folded_.size()) size *= 2;
    // All slots are emptied first, because lookUp already runs on the half-built table below.
    slots_.assign(size, Slot{});
    for (std::size_t row = 0; row < folded_.size(); ++row) {
        const std::u16string& text = folded_[row];
        uint32_t hash = kHashStart;
        for (WideChar c : text) hash = hashStep(hash, c);
        // The first row of a folded text keeps it.
        if (lookUp(text, hash) >= 0) continue;
        std::size_t at = hash & (size - 1);
        while (slots_[at].row >= 0) at = (at + 1) & (size - 1);
        slots_[at] = Slot{hash, static_cast<int32_t>(row)};
    }
}

// The hash must be the hashStep chain over exactly these folded units, begun at kHashStart.
// Probing goes from the home slot to the first empty one; the stored hash is compared first, so
// texts are rarely compared.
int TFoldedWordIndex::lookUp(std::u16string_view folded, uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.row < 0) return -1;
        if (slot.hash == hash && folded_[static_cast<std::size_t>(slot.row)] == folded)
            return slot.row;
    }
}

int TFoldedWordIndex::find(std::u16string_view text) const {
    // Folded on the stack: a word longer than the longest row is no row's, and is not folded
    // further.
    constexpr std::size_t kRoom = 64;
    WideChar folded[kRoom];
    // With a longest row of 12 units the limit is 12 and a longer word ends as -1. With a longest
    // row of 80 it is 64, and a word that outgrows the buffer goes to findLong instead.
    const std::size_t limit = std::min(longest_, kRoom);
    // Nearly every word is ASCII, one folded unit for each unit: no room to check per unit.
    if (const std::size_t n = text.size(); n <= limit) {
        const WideChar* const from = text.data();
        uint32_t hash = kHashStart;
        std::size_t i = 0;
        for (; i != n; ++i) {
            WideChar c = from[i];
            if (c >= 0x80) break;
            // One unsigned comparison tests both ends of A to Z: a character below 'A' wraps
            // round, as '0' gives 0xFFEF, and is not under 26.
            if (static_cast<WideChar>(c - u'A') < 26) c += u'a' - u'A';
            folded[i] = c;
            hash = hashStep(hash, c);
        }
        if (i == n) return lookUp(std::u16string_view(folded, n), hash);
    }
    // Reached for a word with a non-ASCII unit or one over the limit; folding and hash start again
    // from the first unit.
    std::size_t used = 0;
    uint32_t hash = kHashStart;
    const auto n = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < n;) {
        if (text[i] < 0x80) {
            if (used == limit) return longest_ > kRoom ? findLong(text) : -1;
            const WideChar c = text[i++];
            const WideChar f = c >= u'A' && c <= u'Z' ? static_cast<WideChar>(c + (u'a' - u'A')) : c;
            folded[used++] = f;
            hash = hashStep(hash, f);
            continue;
        }
        UChar32 c;
        U16_NEXT(text.data(), i, n, c);
        // This folding must give the same units as foldInto gave the rows, or a word would miss
        // its own row.
        c = u_foldCase(c, U_FOLD_CASE_DEFAULT);
        if (used + U16_LENGTH(c) > limit) return longest_ > kRoom ? findLong(text) : -1;
        if (U_IS_BMP(c)) {
            folded[used++] = static_cast<WideChar>(c);
            hash = hashStep(hash, static_cast<WideChar>(c));
        } else {
            folded[used++] = U16_LEAD(c);
            folded[used++] = U16_TRAIL(c);
            // A supplementary character is hashed as two units, lead first, as makeSlots hashes
            // the stored text.
            hash = hashStep(hashStep(hash, U16_LEAD(c)), U16_TRAIL(c));
        }
    }
    return lookUp(std::u16string_view(folded, used), hash);
}

int TFoldedWordIndex::findLong(std::u16string_view text) const {
    std::u16string folded;
    foldInto(text, folded);
    uint32_t hash = kHashStart;
    for (WideChar c : folded) hash = hashStep(hash, c);
    return lookUp(folded, hash);
}

// ---- Word tables ---------------------------------------------------------------------------

struct TRWordTable::Shared {
    Shared(std::vector<TRWord> table, int leading)
        : rows(std::move(table)),
          index(std::span<const TRWord>(rows).subspan(static_cast<std::size_t>(leading))),
          leading(leading) {}
    std::vector<TRWord> rows;
    // Declared after rows, since members are initialised in declaration order and the index is
    // built from the rows already moved in.
    TFoldedWordIndex index;  ///< of the rows after the leading ones
    int leading;
};

std::shared_ptr<const TRWordTable::Shared> TRWordTable::makeShared(std::vector<TRWord> rows,
                                                                   int leading) {
    return std::make_shared<const Shared>(std::move(rows), leading);
}

// Drops rows added earlier through add. A null argument leaves an empty table without an index.
void TRWordTable::share(std::shared_ptr<const Shared> shared) {
    shared_ = std::move(shared);
    own_.reset();
    rows_ = shared_ ? &shared_->rows : &noRows();
    index_ = shared_ ? &shared_->index : nullptr;
    leading_ = shared_ ? shared_->leading : 0;
}

void TRWordTable::add(TRWord row) {
    // Shared rows are never changed: the first added row makes the table this lexer's own, and
    // the index no longer tells all its rows.
    if (!own_) {
        own_ = std::make_unique<std::vector<TRWord>>(*rows_);
        rows_ = own_.get();
        // From here findIndexed must not be called, as it dereferences index_.
        index_ = nullptr;
    }
    own_->push_back(std::move(row));
}

const std::vector<TRWord>& TRWordTable::noRows() {
    static const std::vector<TRWord> none;
    return none;
}

int TRWordTable::findIndexed(std::u16string_view text) const {
    const int row = index_->find(text);
    // The index numbers its rows after the leading ones: with 3 leading rows, its row 0 is table
    // row 3.
    return row < 0 ? -1 : row + leading_;
}

// Searches all of rows_, leading and added rows included, so it needs no index.
int TRWordTable::findSorted(std::u16string_view text) const {
    const std::vector<TRWord>& rows = *rows_;
    return searchSortedWords(text, 0, static_cast<int>(rows.size()) - 1,
                             static_cast<int>(rows.size()),
                             [&](int i) -> const WideString& { return rows[i].text; });
}

}  // namespace zant
