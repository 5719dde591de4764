// Byte-order marks, UTF-8 validation, the Windows-1252 table and whole-text decoding/encoding.
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <random>
#include <string>

#include "core/kxerror.h"
#include "core/kxbasetype.h"  // EnumName, for readable traces
#include "platform/encoding.h"
#include "platform/widestring.h"

using namespace zant;

namespace {

struct MarkCase {
    const char* id;
    std::string bytes;
    TKxStreamCharSet charSet;
    std::size_t markLength;
};

TEST(Encoding, DetectsByteOrderMarks) {
    const MarkCase cases[] = {
        {"utf8", "\xEF\xBB\xBFx", kxcsUtf8, 3},
        {"utf8-mark-only", "\xEF\xBB\xBF", kxcsUtf8, 3},
        {"utf8-cut", "\xEF\xBB", kxcsAnsi, 0},
        {"ff-fe", "\xFF\xFEx\0", kCharSetUtf16LowByteFirst, 2},
        {"fe-ff", "\xFE\xFF\0x", kCharSetUtf16HighByteFirst, 2},
        {"one-byte", "\xFF", kxcsAnsi, 0},
        {"none", "select", kxcsAnsi, 0},
        {"empty", "", kxcsAnsi, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::size_t markLength = 99;
        EXPECT_EQ(DetectByteOrderMark(c.bytes, markLength), c.charSet);
        EXPECT_EQ(markLength, c.markLength);
    }
    // The engine's pairing: FF FE is the value named kxcsUtf16BE.
    EXPECT_EQ(kCharSetUtf16LowByteFirst, kxcsUtf16BE);
    EXPECT_EQ(ByteOrderMark(kxcsUtf16BE), "\xFF\xFE");
    EXPECT_EQ(ByteOrderMark(kxcsUtf16LE), "\xFE\xFF");
    EXPECT_EQ(ByteOrderMark(kxcsUtf8), "\xEF\xBB\xBF");
    EXPECT_EQ(ByteOrderMark(kxcsAnsi), "");
}

TEST(Encoding, ValidatesUtf8Strictly) {
    const struct {
        const char* id;
        std::string bytes;
        bool valid;
    } cases[] = {
        {"ascii", "select 1", true},
        {"two-byte", "caf\xC3\xA9", true},
        {"three-byte", "\xE2\x82\xAC", true},
        {"four-byte", "\xF0\x9F\x98\x80", true},
        {"empty", "", true},
        {"lone-continuation", "\x80", false},
        {"latin1-e-acute", "caf\xE9", false},
        {"truncated-at-end", "\xE2\x82", false},
        {"overlong-slash", "\xC0\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above-10ffff", "\xF4\x90\x80\x80", false},
        {"nul-is-valid", std::string("a\0b", 3), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
    }
}

TEST(Encoding, Windows1252KeepsEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const WideString text = DecodeWindows1252(all);
    ASSERT_EQ(text.size(), 256u);
    for (char16_t c : text) EXPECT_NE(c, u'\xFFFD');
    EXPECT_EQ(EncodeWindows1252(text), all);

    // The five bytes the code page leaves undefined keep their own value.
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(text[b], static_cast<char16_t>(b)) << b;
    EXPECT_EQ(text[0x80], u'\x20AC');  // euro sign
    EXPECT_EQ(text[0x9F], u'\x0178');  // Y with diaeresis
    EXPECT_EQ(text[0xE9], u'\x00E9');
    EXPECT_EQ(EncodeWindows1252(u"a\x4E2D"), "a?");
}

struct DecodeCase {
    const char* id;
    std::string bytes;
    WideString text;
    TKxStreamCharSet charSet;
    bool isWindows1252;
};

TEST(Encoding, DecodesByMarkThenUtf8ThenWindows1252) {
    // clang-format off
    const DecodeCase cases[] = {
        {"utf8-no-mark", "caf\xC3\xA9", u"caf\xE9", kxcsAnsi, false},
        {"utf8-mark", "\xEF\xBB\xBF" "caf\xC3\xA9", u"caf\xE9", kxcsUtf8, false},
        {"utf16-ff-fe", std::string("\xFF\xFE" "a\0\xE9\0", 6), u"a\xE9", kxcsUtf16BE, false},
        {"utf16-fe-ff", std::string("\xFE\xFF\0a\0\xE9", 6), u"a\xE9", kxcsUtf16LE, false},
        {"utf16-odd-byte", std::string("\xFF\xFE" "a\0b", 5), u"a\xFFFD", kxcsUtf16BE, false},
        {"utf16-lone-surrogate", std::string("\xFF\xFE\x00\xD8", 4), u"\xD800", kxcsUtf16BE, false},
        {"windows-1252", "caf\xE9 \x80", u"caf\xE9 \x20AC", kxcsAnsi, true},
        {"utf8-mark-bad-body", "\xEF\xBB\xBF\xE9", u"\xE9", kxcsUtf8, true},
        {"empty", "", u"", kxcsAnsi, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const DecodedText d = DecodeText(c.bytes);
        EXPECT_EQ(ToUtf8(d.text), ToUtf8(c.text));
        EXPECT_EQ(d.text.size(), c.text.size());
        EXPECT_EQ(d.charSet, c.charSet);
        EXPECT_EQ(d.isWindows1252, c.isWindows1252);
    }
}

TEST(Encoding, EncodesWithMarkAndRoundTrips) {
    const WideString text = u"a\xE9\x20AC\xD83D\xDE00";  // a, e acute, euro, an emoji
    // clang-format off
    const struct {
        TKxStreamCharSet charSet;
        std::string bytes;
    } cases[] = {
        {kxcsAnsi, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {kxcsUtf8, "\xEF\xBB\xBF" "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {kxcsUtf16BE, std::string("\xFF\xFE" "a\0\xE9\0\xAC\x20\x3D\xD8\x00\xDE", 12)},
        {kxcsUtf16LE, std::string("\xFE\xFF\0a\0\xE9\x20\xAC\xD8\x3D\xDE\x00", 12)},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.charSet));
        const std::string bytes = EncodeText(text, c.charSet);
        EXPECT_EQ(bytes, c.bytes);
        const DecodedText back = DecodeText(bytes);
        EXPECT_EQ(back.text, text);
        EXPECT_EQ(back.charSet, c.charSet);
    }
    // Without a mark, as the lexer's echo and error streams are written and its input is read.
    EXPECT_EQ(EncodeUtf16(u"a\r\n", true), std::string("a\0\r\0\n\0", 6));
    EXPECT_EQ(EncodeUtf16(u"a", false), std::string("\0a", 2));
    EXPECT_EQ(DecodeUtf16(std::string("a\0\x3D\xD8", 4), true), u"a\xD83D");
    EXPECT_EQ(DecodeUtf16(std::string("\0a\0", 3), false), u"a\xFFFD");
}

// Texts too long for the engine's 32-bit positions are refused loudly instead of coming back
// empty. The bytes lie in an unreserved mapping that is never read: the check comes first.
TEST(Encoding, RefusesTextsBeyondThirtyTwoBitPositions) {
    const std::size_t size = (std::size_t{1} << 32) + 4096;
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    char* bytes = static_cast<char*>(pages);
    const struct {
        const char* id;
        std::string_view mark;
        std::size_t length;  // mark included
    } cases[] = {
        {"plain", "", kMaxTextUnits + 1},
        {"utf8-mark", "\xEF\xBB\xBF", 3 + kMaxTextUnits + 1},
        {"utf16-low-first", "\xFF\xFE", 2 + 2 * (kMaxTextUnits + 1)},
        {"utf16-high-first", "\xFE\xFF", 2 + 2 * (kMaxTextUnits + 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::copy(c.mark.begin(), c.mark.end(), bytes);
        EXPECT_THROW(DecodeText(std::string_view(bytes, c.length)), EKxError);
    }
    munmap(pages, size);
}

// Conversions go to ICU in pieces; a cut never falls inside a character, whatever the piece size.
TEST(Encoding, ConversionsInPiecesMatchWholeConversions) {
    const std::u16string alphabet = u"a\u00e9\u20ac\U0001F600\xD800z\xDC00";
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::u16string text;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        const std::string utf8 = detail::ToUtf8InPieces(text, text.size() + 1);
        // Broken UTF-8 too: stray trail bytes, a cut sequence, an overlong form.
        const std::string bytes = utf8 + "\x80\xE2\x82" + utf8 + "\xC0\xAF";
        const std::u16string decoded = detail::FromUtf8InPieces(bytes, bytes.size() + 1);
        // The smallest pieces that hold a whole character: 2 units, 4 bytes.
        for (std::size_t piece = 2; piece <= 6; ++piece) {
            SCOPED_TRACE(piece);
            EXPECT_EQ(detail::ToUtf8InPieces(text, piece), utf8);
            EXPECT_EQ(detail::FromUtf8InPieces(bytes, piece + 2), decoded);
        }
    }
    EXPECT_EQ(ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(FromUtf8("\xF0\x9F\x98\x80"), u"\U0001F600");
}

}  // namespace
