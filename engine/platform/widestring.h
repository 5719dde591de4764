// Wide strings: the engine's text type (UTF-16, as every position and length counts code units),
// and the conversions to and from UTF-8 used at the edges (files, console, test messages).
#pragma once

#include <string>
#include <string_view>

namespace zant {

using WideString = std::u16string;
using WideChar = char16_t;

/// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view s);
/// UTF-8 to UTF-16; an invalid byte sequence becomes U+FFFD.
WideString FromUtf8(std::string_view s);

}  // namespace zant
