// Keyword lookup by folded text.
#include "core/kxlexlib_words.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace zant {

void TFoldedWordIndex::makeSlots() {
    std::size_t size = 16;
    while (size < 2 * folded_.size()) size *= 2;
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
    const std::size_t limit = std::min(longest_, kRoom);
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
        c = u_foldCase(c, U_FOLD_CASE_DEFAULT);
        if (used + U16_LENGTH(c) > limit) return longest_ > kRoom ? findLong(text) : -1;
        if (U_IS_BMP(c)) {
            folded[used++] = static_cast<WideChar>(c);
            hash = hashStep(hash, static_cast<WideChar>(c));
        } else {
            folded[used++] = U16_LEAD(c);
            folded[used++] = U16_TRAIL(c);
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

}  // namespace zant
