// Wide strings: the engine's text type (UTF-16, as every position and length counts code units),
// and the conversions to and from UTF-8 used at the edges (files, console, test messages).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zant {

using WideString = std::u16string;
using WideChar = char16_t;

/// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD. Any length; a failure of the
/// conversion raises EKxError (never an empty text).
std::string ToUtf8(std::u16string_view s);
/// ToUtf8(s) appended to `out` in place: a long text is converted a piece at a time, never held
/// a second time whole.
void AppendUtf8(std::string& out, std::u16string_view s);
/// UTF-8 to UTF-16; an invalid byte sequence becomes U+FFFD. Any length; a failure of the
/// conversion raises EKxError (never an empty text).
WideString FromUtf8(std::string_view s);

namespace detail {
/// ToUtf8 and FromUtf8 with the size of the pieces they hand to ICU (which counts in 32 bits);
/// pieces are cut between whole characters (so a piece holds at least 2 units or 4 bytes).
/// Exposed so tests can cut small pieces.
std::string ToUtf8InPieces(std::u16string_view s, std::size_t pieceUnits);
void AppendUtf8InPieces(std::string& out, std::u16string_view s, std::size_t pieceUnits);
WideString FromUtf8InPieces(std::string_view s, std::size_t pieceBytes);
}  // namespace detail

}  // namespace zant
