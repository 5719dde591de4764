// The character sets of text files and streams, as the options and the writers name them.
#pragma once

#include <cstdint>

namespace zant {

/// TKxStreamCharSet – the character set of a text file or stream (ordinals are observable:
/// options files store them). The two UTF-16 names say the opposite of their byte order; see
/// platform/encoding.h.
enum TKxStreamCharSet : uint8_t { kxcsAnsi, kxcsUtf16BE, kxcsUtf16LE, kxcsUtf8 };

}  // namespace zant
