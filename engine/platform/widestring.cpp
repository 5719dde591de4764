// UTF-8 <-> UTF-16 conversion through ICU, with substitution for ill-formed input. ICU counts in
// 32 bits, so a text is converted in pieces cut between whole characters; a failure is raised,
// never returned as an empty text.
#include "platform/widestring.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>
#include <unicode/ustring.h>

#include <algorithm>

#include "platform/error.h"

namespace zant {

namespace {

/// Code units of one piece: its UTF-8 form (at most 3 bytes a unit) stays below 2^31 bytes.
constexpr std::size_t kPieceUnits = std::size_t{1} << 28;

[[noreturn]] void conversionFailed(const char* what, UErrorCode status) {
    throw EKxError(std::string(what) + " failed: " + u_errorName(status));
}

/// Where to cut `s` at most `limit` units from `start`: never between the two halves of a
/// surrogate pair.
std::size_t pieceEnd(std::u16string_view s, std::size_t start, std::size_t limit) {
    std::size_t end = start + std::min(limit, s.size() - start);
    if (end < s.size() && end > start + 1 && U16_IS_LEAD(s[end - 1]) && U16_IS_TRAIL(s[end]))
        --end;
    return end;
}

/// Where to cut `s` at most `limit` bytes from `start`: before the lead byte of a sequence whose
/// trail bytes would be cut off.
std::size_t pieceEnd(std::string_view s, std::size_t start, std::size_t limit) {
    std::size_t end = start + std::min(limit, s.size() - start);
    if (end >= s.size()) return end;
    std::size_t cut = end;
    // At most three trail bytes follow a lead byte.
    for (int back = 0; back < 3 && cut > start + 1 && U8_IS_TRAIL(s[cut]); ++back) --cut;
    return U8_IS_TRAIL(s[cut]) ? end : cut;
}

}  // namespace

namespace detail {

void AppendUtf8InPieces(std::string& out, std::u16string_view s, std::size_t pieceUnits) {
    std::size_t start = 0;
    while (start < s.size()) {
        const std::size_t end = pieceEnd(s, start, pieceUnits);
        const std::size_t units = end - start;
        const std::size_t at = out.size();
        out.resize(at + units * 3);
        int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strToUTF8WithSub(out.data() + at, static_cast<int32_t>(units * 3), &length,
                           reinterpret_cast<const UChar*>(s.data() + start),
                           static_cast<int32_t>(units), 0xFFFD, nullptr, &status);
        if (U_FAILURE(status)) conversionFailed("UTF-16 to UTF-8 conversion", status);
        out.resize(at + static_cast<std::size_t>(length));
        start = end;
    }
}

std::string ToUtf8InPieces(std::u16string_view s, std::size_t pieceUnits) {
    std::string out;
    AppendUtf8InPieces(out, s, pieceUnits);
    return out;
}

WideString FromUtf8InPieces(std::string_view s, std::size_t pieceBytes) {
    WideString out;
    std::size_t start = 0;
    while (start < s.size()) {
        const std::size_t end = pieceEnd(s, start, pieceBytes);
        const std::size_t bytes = end - start;
        const std::size_t at = out.size();
        out.resize(at + bytes);
        int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data() + at),
                             static_cast<int32_t>(bytes), &length, s.data() + start,
                             static_cast<int32_t>(bytes), 0xFFFD, nullptr, &status);
        if (U_FAILURE(status)) conversionFailed("UTF-8 to UTF-16 conversion", status);
        out.resize(at + static_cast<std::size_t>(length));
        start = end;
    }
    return out;
}

}  // namespace detail

namespace {
bool isAscii(std::u16string_view s) {
    return std::all_of(s.begin(), s.end(), [](char16_t c) { return c < 0x80; });
}
}  // namespace

std::string ToUtf8(std::u16string_view s) {
    // Most text is ASCII: copied as it is, without a pass through ICU.
    if (isAscii(s)) return std::string(s.begin(), s.end());
    return detail::ToUtf8InPieces(s, kPieceUnits);
}

void AppendUtf8(std::string& out, std::u16string_view s) {
    if (isAscii(s)) {
        out.append(s.begin(), s.end());
        return;
    }
    // Small pieces: each is first given room for three bytes a unit.
    constexpr std::size_t kAppendPieceUnits = std::size_t{1} << 16;
    detail::AppendUtf8InPieces(out, s, kAppendPieceUnits);
}

WideString FromUtf8(std::string_view s) {
    // A UTF-8 piece never gives more code units than it has bytes.
    return detail::FromUtf8InPieces(s, kPieceUnits);
}

}  // namespace zant
