// Simple case mapping per code point through ICU's character properties; the comparison folds
// both texts lazily, so comparing long texts that differ early costs little and allocates nothing.
#include "platform/widecase.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>

namespace zant {

namespace {

/// Walks a text code point by code point and hands out the code units of each mapped code point.
template <typename Map>
class MappedUnits {
public:
    MappedUnits(std::u16string_view text, Map map) : text_(text), map_(map) {}

    /// The next mapped code unit; false at the end of the text.
    bool next(char16_t& unit) {
        if (pendingCount_ == 0) {
            if (index_ >= text_.size()) return false;
            fill();
        }
        unit = pending_[pendingPos_++];
        if (pendingPos_ == pendingCount_) pendingCount_ = pendingPos_ = 0;
        return true;
    }

private:
    void fill() {
        const auto length = static_cast<int32_t>(std::min<std::size_t>(text_.size() - index_, 2));
        int32_t offset = 0;
        UChar32 c;
        U16_NEXT(text_.data() + index_, offset, length, c);
        const UChar32 mapped = U_IS_SURROGATE(c) ? c : map_(c);
        // Keep the length: a mapping that needs another number of units is not applied.
        const UChar32 kept = U16_LENGTH(mapped) == offset ? mapped : c;
        if (offset == 1) {
            pending_[0] = static_cast<char16_t>(kept);
            pendingCount_ = 1;
        } else {
            pending_[0] = U16_LEAD(kept);
            pending_[1] = U16_TRAIL(kept);
            pendingCount_ = 2;
        }
        pendingPos_ = 0;
        index_ += static_cast<std::size_t>(offset);
    }

    std::u16string_view text_;
    Map map_;
    std::size_t index_ = 0;
    char16_t pending_[2] = {};
    int pendingCount_ = 0;
    int pendingPos_ = 0;
};

template <typename Map>
WideString mapText(std::u16string_view text, Map map) {
    WideString out;
    out.reserve(text.size());
    MappedUnits<Map> units(text, map);
    char16_t unit;
    while (units.next(unit)) out.push_back(unit);
    return out;
}

UChar32 toUpper(UChar32 c) { return u_toupper(c); }
UChar32 toLower(UChar32 c) { return u_tolower(c); }
UChar32 fold(UChar32 c) { return u_foldCase(c, U_FOLD_CASE_DEFAULT); }

}  // namespace

WideString WideUpperCase(std::u16string_view text) { return mapText(text, toUpper); }

WideString WideLowerCase(std::u16string_view text) { return mapText(text, toLower); }

WideString WideFoldCase(std::u16string_view text) { return mapText(text, fold); }

int WideCompareText(std::u16string_view a, std::u16string_view b) {
    MappedUnits<decltype(&fold)> ua(a, fold);
    MappedUnits<decltype(&fold)> ub(b, fold);
    for (;;) {
        char16_t ca;
        char16_t cb;
        const bool hasA = ua.next(ca);
        const bool hasB = ub.next(cb);
        if (!hasA || !hasB) return hasA ? 1 : (hasB ? -1 : 0);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
}

bool WideSameText(std::u16string_view a, std::u16string_view b) {
    // Folding keeps lengths, so texts of different lengths never match.
    return a.size() == b.size() && WideCompareText(a, b) == 0;
}

int WideCompareStr(std::u16string_view a, std::u16string_view b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace zant
