// Data and plain setters of one highlighting attribute.
#include "core/kxhighlighterattributes.h"

#include "core/kxbasetype_text.h"

namespace zant {

TKxHighlighterAttributes::TKxHighlighterAttributes(TKxHighlightingElement element)
    : Name(ToUtf8(GetTKxHighlightingElementName(element))), sqltype(element) {
    SetBackground(clNoColor);
    SetForeground(clNoColor);
}

void TKxHighlighterAttributes::Changed() {
    if (OnChange) OnChange(this);
}

void TKxHighlighterAttributes::SetBackground(int32_t value) {
    if (Background == value) return;
    Background = value;
    Changed();
}

void TKxHighlighterAttributes::SetForeground(int32_t value) {
    if (Foreground == value) return;
    Foreground = value;
    Changed();
}

void TKxHighlighterAttributes::setAttributes(int32_t foreground, bool bold, bool italic,
                                             bool underline, bool strikeout) {
    SetForeground(foreground);
    SetStyleBold(bold);
    SetStyleItalic(italic);
    SetStyleUnderline(underline);
    SetStyleStrikeout(strikeout);
}

int32_t TKxHighlighterAttributes::GetStyleFromInt() const {
    return (StyleBold ? kStyleBold : 0) | (StyleItalic ? kStyleItalic : 0) |
           (StyleUnderline ? kStyleUnderline : 0) | (StyleStrikeout ? kStyleStrikeout : 0);
}

void TKxHighlighterAttributes::SetStyleFromInt(int32_t style) {
    SetStyleBold((style & kStyleBold) != 0);
    SetStyleItalic((style & kStyleItalic) != 0);
    SetStyleUnderline((style & kStyleUnderline) != 0);
    SetStyleStrikeout((style & kStyleStrikeout) != 0);
}

}  // namespace zant
