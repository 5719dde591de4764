// Byte encodings of text files and streams: byte-order-mark detection, decoding of bytes into
// UTF-16 text and encoding back. Conversions never lose a byte of 8-bit input:
// text without a mark is UTF-8 when it is valid UTF-8 and Windows-1252 otherwise, and every one
// of the 256 byte values has a character in that table. No file access here.
//
// How `TKxStreamCharSet` pairs with bytes (the engine's own pairing, which the detection of
// `AutoDetectCharacterSet` and every writer follow, so that detecting and writing agree):
//   kxcsAnsi     no mark; written as UTF-8 (the system code page); read as UTF-8 or Windows-1252
//   kxcsUtf8     mark EF BB BF, UTF-8
//   kxcsUtf16BE  mark FF FE, then 16-bit code units low byte first
//   kxcsUtf16LE  mark FE FF, then 16-bit code units high byte first
// The two UTF-16 value names say the opposite of their byte order; use the constants
// kCharSetUtf16LowByteFirst and kCharSetUtf16HighByteFirst where the byte order matters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/charset.h"
#include "platform/widestring.h"

namespace zant {

/// UTF-16 with the mark FF FE and every code unit low byte first (the lexer's input form).
inline constexpr TKxStreamCharSet kCharSetUtf16LowByteFirst = kxcsUtf16BE;
/// UTF-16 with the mark FE FF and every code unit high byte first.
inline constexpr TKxStreamCharSet kCharSetUtf16HighByteFirst = kxcsUtf16LE;

/// The character set announced by a byte-order mark at the start of `bytes`, and the mark's
/// length in `markLength` (0 without a mark, which gives kxcsAnsi). UTF-8 needs all three mark
/// bytes; UTF-16 needs two.
TKxStreamCharSet DetectByteOrderMark(std::string_view bytes, std::size_t& markLength);

/// The mark written before text of `charSet`: empty for kxcsAnsi.
std::string_view ByteOrderMark(TKxStreamCharSet charSet);

/// Whether `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above
/// U+10FFFF, no truncated sequence).
bool IsValidUtf8(std::string_view bytes);

/// Windows-1252 bytes to UTF-16, one character per byte. The five bytes the code page leaves
/// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081 … U+009D, so no byte is lost and
/// EncodeWindows1252 gives the bytes back.
WideString DecodeWindows1252(std::string_view bytes);

/// UTF-16 to Windows-1252; a character the code page cannot hold becomes "?".
std::string EncodeWindows1252(std::u16string_view text);

/// UTF-16 code units as bytes, without a mark: low byte first or high byte first.
std::string EncodeUtf16(std::u16string_view text, bool lowByteFirst);
/// Bytes without a mark as UTF-16 code units; an odd last byte becomes U+FFFD.
WideString DecodeUtf16(std::string_view bytes, bool lowByteFirst);

/// The result of DecodeText.
struct DecodedText {
    /// The text, without its byte-order mark.
    WideString text;
    /// The character set found: from the mark, or kxcsAnsi without one.
    TKxStreamCharSet charSet = kxcsAnsi;
    /// True when the bytes (after a UTF-8 mark, or without a mark) were not valid UTF-8, so
    /// Windows-1252 was used.
    bool isWindows1252 = false;
};

/// Most code units a decoded text may hold: positions in the engine are 32-bit.
inline constexpr std::size_t kMaxTextUnits = 0x7FFFFFFF;

/// Decodes a whole file's or stream's bytes: a byte-order mark decides the encoding; without
/// one, valid UTF-8 is UTF-8 and anything else Windows-1252 (so is a body after a UTF-8 mark
/// that is not UTF-8 after all). UTF-16 code units are taken as they stand (an unpaired
/// surrogate stays); an odd last byte of UTF-16 becomes U+FFFD. A body that could give more
/// than kMaxTextUnits code units (more bytes than that, or twice that in UTF-16) raises
/// EKxError before any byte is read.
DecodedText DecodeText(std::string_view bytes);

/// Encodes `text` in `charSet`, mark first (no mark for kxcsAnsi, which is UTF-8). An unpaired
/// surrogate becomes U+FFFD in UTF-8 and stays as it is in UTF-16.
std::string EncodeText(std::u16string_view text, TKxStreamCharSet charSet);
/// Appends `text` encoded in `charSet` to `out`, without a mark: EncodeText of a text in pieces
/// is the mark followed by each piece appended in turn.
void AppendEncodedText(std::string& out, std::u16string_view text, TKxStreamCharSet charSet);

}  // namespace zant
