// Byte-order marks, UTF-8 validation and the Windows-1252 table, built once through ICU.
#include "platform/encoding.h"

#include <unicode/ucnv.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "platform/error.h"

namespace zant {

namespace {

// Turns file bytes into UTF-16 text and back. Decoding looks for a mark first, cuts it off, checks
// the size of the rest and then picks one decoder; UTF-8 is validated before it is decoded, with
// Windows-1252 as the way out. Encoding goes the other way: the mark, if the character set has
// one, and then the text in the matching byte form. The two Windows-1252 tables are the only
// shared state; each is built on first use, the reverse one from the forward one, and is only read
// afterwards.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kLowByteFirstMark = "\xFF\xFE";
constexpr std::string_view kHighByteFirstMark = "\xFE\xFF";

/// The 256 characters of Windows-1252 by byte value. Bytes that ICU cannot map to exactly one
/// character (the code page's undefined bytes, in some ICU versions) keep their own value, so
/// the table is a bijection between bytes and characters.
const std::array<char16_t, 256>& windows1252Table() {
    // A function-local static is initialised once, even when several threads make the first call
    // together, so the converter is opened a single time.
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        UErrorCode status = U_ZERO_ERROR;
        UConverter* converter = ucnv_open("windows-1252", &status);
        for (int byte = 0; byte < 256; ++byte) {
            // The byte's own value goes in first and is replaced only by a good conversion. If the
            // converter cannot be opened, all 256 entries stay that way and the table is still one
            // to one.
            t[byte] = static_cast<char16_t>(byte);
            if (converter == nullptr || U_FAILURE(status)) continue;
            const char in = static_cast<char>(byte);
            UChar out[4];
            UErrorCode convStatus = U_ZERO_ERROR;
            ucnv_reset(converter);
            const int32_t n = ucnv_toUChars(converter, out, 4, &in, 1, &convStatus);
            // U+FFFD and U+001A are ICU's substitutes for an unmapped byte.
            const bool isSubstitute = out[0] == 0xFFFD || (out[0] == 0x1A && byte != 0x1A);
            if (U_SUCCESS(convStatus) && n == 1 && !isSubstitute) {
                t[byte] = out[0];
            }
        }
        if (converter != nullptr) ucnv_close(converter);
        return t;
    }();
    return table;
}

// Inverts the forward table. emplace would keep the first of two equal characters, so it relies on
// that table being one to one for each byte to get its own entry; for example 0x93 becomes U+201C,
// and U+201C leads back to 0x93.
const std::unordered_map<char16_t, char>& windows1252Reverse() {
    static const std::unordered_map<char16_t, char> reverse = [] {
        std::unordered_map<char16_t, char> r;
        const auto& table = windows1252Table();
        for (int byte = 0; byte < 256; ++byte) r.emplace(table[byte], static_cast<char>(byte));
        return r;
    }();
    return reverse;
}

WideString decodeUtf16Units(std::string_view bytes, bool lowByteFirst) {
    WideString out;
    // The extra unit leaves room for the U+FFFD that an odd last byte adds.
    out.reserve(bytes.size() / 2 + 1);
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        // The bytes AC 20 give 0x20AC when the low byte comes first, (0x20 << 8) | 0xAC, and
        // 0xAC20 otherwise.
        out.push_back(static_cast<char16_t>(lowByteFirst ? (b1 << 8) | b0 : (b0 << 8) | b1));
    }
    // The loop takes whole pairs only. With 3 bytes it stops at i = 2, which is still below the
    // size, so one byte is left over.
    if (i < bytes.size()) out.push_back(u'\xFFFD');
    return out;
}

// Grows the string once and then fills the new part in place, after whatever it already holds.
// U+20AC is written as AC 20 with the low byte first and as 20 AC with the high byte first.
void appendUtf16(std::string& out, std::u16string_view text, bool lowByteFirst) {
    const std::size_t at = out.size();
    out.resize(at + text.size() * 2);
    char* next = out.data() + at;
    for (char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        next[0] = lowByteFirst ? low : high;
        next[1] = lowByteFirst ? high : low;
        next += 2;
    }
}

}  // namespace

// The three marks start with different bytes or differ in the second one, so at most one can
// match. An incomplete mark such as EF BB counts as no mark and stays in the text.
TKxStreamCharSet DetectByteOrderMark(std::string_view bytes, std::size_t& markLength) {
    if (bytes.starts_with(kUtf8Mark)) {
        markLength = kUtf8Mark.size();
        return kxcsUtf8;
    }
    if (bytes.starts_with(kLowByteFirstMark)) {
        markLength = kLowByteFirstMark.size();
        return kCharSetUtf16LowByteFirst;
    }
    if (bytes.starts_with(kHighByteFirstMark)) {
        markLength = kHighByteFirstMark.size();
        return kCharSetUtf16HighByteFirst;
    }
    markLength = 0;
    return kxcsAnsi;
}

// The returned view points at constants that live as long as the program, so callers may keep it.
std::string_view ByteOrderMark(TKxStreamCharSet charSet) {
    switch (charSet) {
        case kxcsUtf8:
            return kUtf8Mark;
        case kCharSetUtf16LowByteFirst:
            return kLowByteFirstMark;
        case kCharSetUtf16HighByteFirst:
            return kHighByteFirstMark;
        default:
            return {};
    }
}

bool IsValidUtf8(std::string_view bytes) {
    const auto* s = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int64_t>(bytes.size());
    int64_t i = 0;
    while (i < length) {
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        // ICU's strict decoder rejects overlong forms, surrogates and values above U+10FFFF.
        // Its index is 32-bit, so decode from a window that starts at the current byte.
        const int32_t window = static_cast<int32_t>(std::min<int64_t>(length - i, 4));
        int32_t offset = 0;
        UChar32 c;
        // U8_NEXT moves offset past the sequence it read and sets c negative when the sequence is
        // malformed or cut off by the window. E2 82 AC gives c = 0x20AC and offset 3; a lone E2 at
        // the end gives a negative c.
        U8_NEXT(s + i, offset, window, c);
        if (c < 0) return false;
        i += offset;
    }
    return true;
}

WideString DecodeWindows1252(std::string_view bytes) {
    const auto& table = windows1252Table();
    WideString out;
    out.reserve(bytes.size());
    // The cast matters where char is signed: byte 0x93 would otherwise index the table at -109.
    for (char byte : bytes) out.push_back(table[static_cast<unsigned char>(byte)]);
    return out;
}

std::string EncodeWindows1252(std::u16string_view text) {
    const auto& reverse = windows1252Reverse();
    std::string out;
    out.reserve(text.size());
    for (char16_t unit : text) {
        const auto found = reverse.find(unit);
        // The lookup works on single code units, so a character outside the BMP, stored as two
        // surrogates, becomes two question marks. The result has exactly as many bytes as the text
        // has units.
        out.push_back(found != reverse.end() ? found->second : '?');
    }
    return out;
}

DecodedText DecodeText(std::string_view bytes) {
    DecodedText result;
    std::size_t markLength = 0;
    result.charSet = DetectByteOrderMark(bytes, markLength);
    const std::string_view body = bytes.substr(markLength);
    // The engine counts positions in 32 bits: a text that may hold more code units is refused
    // before it is read (rather than loaded wrong or empty).
    const bool isUtf16 = result.charSet == kCharSetUtf16LowByteFirst ||
                         result.charSet == kCharSetUtf16HighByteFirst;
    // One byte of UTF-8 or Windows-1252 gives at most one code unit (a four-byte UTF-8 sequence
    // gives two), so the byte count is an upper limit there. UTF-16 spends two bytes on each unit,
    // hence the halving.
    if ((isUtf16 ? body.size() / 2 : body.size()) > kMaxTextUnits)
        throw EKxError("text too large: " + std::to_string(bytes.size()) +
                       " bytes (at most " + std::to_string(kMaxTextUnits) +
                       " characters can be read)");
    switch (result.charSet) {
        case kxcsUtf8:
            // A marked file whose body is not UTF-8 after all keeps its bytes as Windows-1252.
            if (IsValidUtf8(body)) {
                result.text = FromUtf8(body);
            } else {
                result.text = DecodeWindows1252(body);
                // charSet stays kxcsUtf8 because the mark was there; only this flag tells that the
                // body was read differently.
                result.isWindows1252 = true;
            }
            break;
        case kCharSetUtf16LowByteFirst:
            result.text = decodeUtf16Units(body, true);
            break;
        case kCharSetUtf16HighByteFirst:
            result.text = decodeUtf16Units(body, false);
            break;
        default:
            // Plain ASCII passes this test and takes the UTF-8 path. The bytes 63 61 66 E9 fail
            // it, since E9 opens a three-byte sequence that never comes, and are read as "café"
            // through the table.
            if (IsValidUtf8(body)) {
                result.text = FromUtf8(body);
            } else {
                result.text = DecodeWindows1252(body);
                result.isWindows1252 = true;
            }
            break;
    }
    return result;
}

std::string EncodeUtf16(std::u16string_view text, bool lowByteFirst) {
    std::string out;
    appendUtf16(out, text, lowByteFirst);
    return out;
}

WideString DecodeUtf16(std::string_view bytes, bool lowByteFirst) {
    return decodeUtf16Units(bytes, lowByteFirst);
}

std::string EncodeText(std::u16string_view text, TKxStreamCharSet charSet) {
    std::string out(ByteOrderMark(charSet));
    AppendEncodedText(out, text, charSet);
    return out;
}

void AppendEncodedText(std::string& out, std::u16string_view text, TKxStreamCharSet charSet) {
    switch (charSet) {
        case kCharSetUtf16LowByteFirst:
            appendUtf16(out, text, true);
            break;
        case kCharSetUtf16HighByteFirst:
            appendUtf16(out, text, false);
            break;
        // kxcsAnsi and kxcsUtf8 both end up here and give the same bytes; they differ only in the
        // mark that EncodeText puts in front.
        default:
            out += ToUtf8(text);
            break;
    }
}

}  // namespace zant
