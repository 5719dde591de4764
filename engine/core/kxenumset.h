// EnumSet: a set over one of the engine's enumerations, with the value's ordinal as bit index.
// Literal type, so set constants are compile-time data with no static constructors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace zant {

/// Number of values of an enumeration; specialised for every engine enumeration in kxbasetype.h.
template <typename E>
struct EnumTraits;

/// EnumSet – a subset of the values of enumeration `E`.
template <typename E>
class EnumSet {
public:
    static constexpr int kSize = EnumTraits<E>::count;

    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<E> values) {
        for (E v : values) include(v);
    }

    constexpr bool contains(E v) const {
        const auto i = static_cast<std::size_t>(v);
        return i < kSize && ((words_[i / 64] >> (i % 64)) & 1u) != 0;
    }
    constexpr EnumSet& include(E v) {
        const auto i = static_cast<std::size_t>(v);
        if (i < kSize) words_[i / 64] |= std::uint64_t{1} << (i % 64);
        return *this;
    }
    constexpr EnumSet& exclude(E v) {
        const auto i = static_cast<std::size_t>(v);
        if (i < kSize) words_[i / 64] &= ~(std::uint64_t{1} << (i % 64));
        return *this;
    }
    constexpr bool empty() const {
        for (auto w : words_)
            if (w != 0) return false;
        return true;
    }
    constexpr int count() const {
        int n = 0;
        for (auto w : words_) n += __builtin_popcountll(w);
        return n;
    }
    constexpr EnumSet operator+(const EnumSet& o) const {
        EnumSet r = *this;
        for (std::size_t i = 0; i < kWords; ++i) r.words_[i] |= o.words_[i];
        return r;
    }
    constexpr EnumSet operator*(const EnumSet& o) const {
        EnumSet r = *this;
        for (std::size_t i = 0; i < kWords; ++i) r.words_[i] &= o.words_[i];
        return r;
    }
    constexpr EnumSet operator-(const EnumSet& o) const {
        EnumSet r = *this;
        for (std::size_t i = 0; i < kWords; ++i) r.words_[i] &= ~o.words_[i];
        return r;
    }
    constexpr bool operator==(const EnumSet&) const = default;

private:
    static constexpr std::size_t kWords = (kSize + 63) / 64;
    std::uint64_t words_[kWords] = {};
};

}  // namespace zant
