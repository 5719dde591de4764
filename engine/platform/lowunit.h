// The search for line ends that cutting a text into lines and placing marks in an output share.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zant {

/// The first position from `i` on whose unit is at most CR (the line ends and a few control
/// characters), or the end. Sixteen bytes are passed at a time where the processor has the
/// vector instructions (a lane at most CR is 0 once CR is taken from it, stopping at 0), then
/// eight: a lane below 0x0E sets its top bit in (x - 0x0E...) & ~x, and a lane that did not can
/// be set only by a borrow from a lower one, which the unit-by-unit look then passes over.
template <typename Unit>
[[gnu::always_inline]] inline std::size_t lowUnitFrom(const Unit* p, std::size_t n, std::size_t i) {
    static_assert(sizeof(Unit) == 1 || sizeof(Unit) == 2);
#if defined(__SSE2__)
    constexpr std::size_t perVector = 16 / sizeof(Unit);
    const __m128i zero = _mm_setzero_si128();
    for (; i + perVector <= n; i += perVector) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i low;
        if constexpr (sizeof(Unit) == 1)
            low = _mm_cmpeq_epi8(_mm_subs_epu8(v, _mm_set1_epi8(0x0D)), zero);
        else
            low = _mm_cmpeq_epi16(_mm_subs_epu16(v, _mm_set1_epi16(0x0D)), zero);
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(low));
        if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(mask)) / sizeof(Unit);
    }
#endif
    constexpr std::size_t perWord = 8 / sizeof(Unit);
    constexpr uint64_t ones = sizeof(Unit) == 1 ? 0x0101010101010101ULL : 0x0001000100010001ULL;
    constexpr uint64_t tops = ones << (8 * sizeof(Unit) - 1);
    while (true) {
        while (i + perWord <= n) {
            uint64_t x;
            std::memcpy(&x, p + i, sizeof x);
            if (((x - ones * 0x0E) & ~x & tops) != 0) break;
            i += perWord;
        }
        const std::size_t stop = std::min(n, i + perWord);
        for (; i < stop; ++i)
            if (static_cast<std::make_unsigned_t<Unit>>(p[i]) <= u'\r') return i;
        if (i >= n) return n;
    }
}

}  // namespace zant
