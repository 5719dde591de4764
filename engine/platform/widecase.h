// Letter case of wide strings, independent of the machine's locale: ICU simple (one code point
// to one code point) upper-casing, lower-casing and case folding, and the case-insensitive
// comparison built on folding. A mapping never changes a text's length in code units; a code
// point whose mapping would need a different number of units, and an unpaired surrogate, stay
// as they are.
#pragma once

#include <string_view>

#include "platform/widestring.h"

namespace zant {

/// `text` with every code point upper-cased (simple mapping: "ß" stays "ß").
WideString WideUpperCase(std::u16string_view text);
/// `text` with every code point lower-cased (simple mapping).
WideString WideLowerCase(std::u16string_view text);
/// `text` with every code point case-folded (simple default folding: "Σ", "σ" and "ς" all
/// fold to "σ").
WideString WideFoldCase(std::u16string_view text);

/// Case-insensitive comparison: both texts folded as WideFoldCase, then compared code unit by
/// code unit. Negative, 0 or positive. Never consults the locale.
int WideCompareText(std::u16string_view a, std::u16string_view b);
/// WideCompareText(a, b) == 0.
bool WideSameText(std::u16string_view a, std::u16string_view b);

/// Case-sensitive comparison, code unit by code unit. Negative, 0 or positive.
int WideCompareStr(std::u16string_view a, std::u16string_view b);

}  // namespace zant
