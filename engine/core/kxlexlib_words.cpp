// Keyword lookup by folded text.
#include "core/kxlexlib_words.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace zant {

int TFoldedWordIndex::find(std::u16string_view text) const {
    // Folded on the stack: a word longer than the longest row is no row's, and is not folded
    // further.
    constexpr std::size_t kRoom = 64;
    WideChar folded[kRoom];
    const std::size_t limit = std::min(longest_, kRoom);
    std::size_t used = 0;
    const auto n = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < n;) {
        if (text[i] < 0x80) {
            if (used == limit) return longest_ > kRoom ? findLong(text) : -1;
            const WideChar c = text[i++];
            folded[used++] = c >= u'A' && c <= u'Z' ? static_cast<WideChar>(c + (u'a' - u'A')) : c;
            continue;
        }
        UChar32 c;
        U16_NEXT(text.data(), i, n, c);
        c = u_foldCase(c, U_FOLD_CASE_DEFAULT);
        if (used + U16_LENGTH(c) > limit) return longest_ > kRoom ? findLong(text) : -1;
        if (U_IS_BMP(c)) {
            folded[used++] = static_cast<WideChar>(c);
        } else {
            folded[used++] = U16_LEAD(c);
            folded[used++] = U16_TRAIL(c);
        }
    }
    const auto it = rows_.find(std::u16string_view(folded, used));
    return it != rows_.end() ? it->second : -1;
}

int TFoldedWordIndex::findLong(std::u16string_view text) const {
    std::u16string folded;
    foldInto(text, folded);
    const auto it = rows_.find(folded);
    return it != rows_.end() ? it->second : -1;
}

}  // namespace zant
