// One highlighting attribute: its setters, the HTML and RTF texts around a token, the colour
// conversions and its two keys in section "highlighter" of the options file.
#include "core/kxhighlighterattributes.h"

#include <cstdio>

#include "core/kxbasetype_text.h"
#include "platform/inifile.h"

namespace zant {

namespace {

/// "#RRGGBB" of a colour value (red in the lowest byte).
std::string hexColour(uint32_t colour) {
    // Exactly enough for "#", six digits and the terminating zero; the masks keep each channel to
    // one byte, so two digits always hold it and the top byte of the colour is ignored.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF,
                  (colour >> 16) & 0xFF);
    return text;
}

// A character that is no hex digit gives -1, and HTML2Color relies on that sign to tell hex text
// from a colour name.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::u16string keyOf(const std::string& name, std::u16string_view suffix) {
    return FromUtf8(name) + std::u16string(suffix);
}

}  // namespace

TKxHighlighterAttributes::TKxHighlighterAttributes(TKxHighlightingElement element)
    : Name(ToUtf8(GetTKxHighlightingElementName(element))), sqltype(element) {
    // Both fields start at 0, which differs from clNoColor, so the setters do store it. They also
    // call Changed, which does nothing yet because OnChange is still empty.
    SetBackground(clNoColor);
    SetForeground(clNoColor);
}

void TKxHighlighterAttributes::Assign(const TKxHighlighterAttributes& source) {
    // Name is copied without a comparison, so a different name alone notifies nobody. From here on
    // this attribute loads and saves under the source's keys, while sqltype, and with it the RTF
    // colour index, stays its own.
    Name = source.Name;
    AssignColorAndStyle(source);
}

void TKxHighlighterAttributes::AssignColorAndStyle(const TKxHighlighterAttributes& source) {
    bool changed = false;
    // Writes the fields directly instead of through the setters: two changed colours then give one
    // notification, not two.
    const auto copy = [&changed](auto& field, const auto& value) {
        if (field == value) return;
        field = value;
        changed = true;
    };
    copy(Background, source.Background);
    copy(Foreground, source.Foreground);
    copy(StyleBold, source.StyleBold);
    copy(StyleItalic, source.StyleItalic);
    copy(StyleUnderline, source.StyleUnderline);
    copy(StyleStrikeout, source.StyleStrikeout);
    if (changed) Changed();
}

void TKxHighlighterAttributes::Changed() {
    // The test is needed because calling an empty std::function throws.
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

void TKxHighlighterAttributes::SetBackgroundInRGB(const std::string& value) {
    SetBackground(HTML2Color(value));
}

void TKxHighlighterAttributes::SetForegroundInRGB(const std::string& value) {
    SetForeground(HTML2Color(value));
}

void TKxHighlighterAttributes::setAttributes(int32_t foreground, bool bold, bool italic,
                                             bool underline, bool strikeout) {
    // The one step here that can notify; it runs before the flags are stored, and the style
    // setters only store.
    SetForeground(foreground);
    SetStyleBold(bold);
    SetStyleItalic(italic);
    SetStyleUnderline(underline);
    SetStyleStrikeout(strikeout);
}

void TKxHighlighterAttributes::setAttributes(const std::string& foreground, bool bold, bool italic,
                                             bool underline, bool strikeout) {
    setAttributes(HTML2Color(foreground), bold, italic, underline, strikeout);
}

int32_t TKxHighlighterAttributes::GetStyleFromInt() const {
    // Bold with underline gives 1 | 4 = 5, which SetStyleFromInt turns back into the same two
    // flags.
    return (StyleBold ? kStyleBold : 0) | (StyleItalic ? kStyleItalic : 0) |
           (StyleUnderline ? kStyleUnderline : 0) | (StyleStrikeout ? kStyleStrikeout : 0);
}

void TKxHighlighterAttributes::SetStyleFromInt(int32_t style) {
    SetStyleBold((style & kStyleBold) != 0);
    SetStyleItalic((style & kStyleItalic) != 0);
    SetStyleUnderline((style & kStyleUnderline) != 0);
    SetStyleStrikeout((style & kStyleStrikeout) != 0);
}

TFontStyles TKxHighlighterAttributes::getfontstyles() const {
    TFontStyles styles;
    if (StyleBold) styles.include(fsBold);
    if (StyleItalic) styles.include(fsItalic);
    if (StyleUnderline) styles.include(fsUnderline);
    if (StyleStrikeout) styles.include(fsStrikeOut);
    return styles;
}

// ---------------------------------------------------------------------------------------------
// Texts around a token.

std::string TKxHighlighterAttributes::GetHtmlStart(TOutputFmt format) const {
    // GetHtmlEnd must choose by the same test, or a token would open in one form and close in the
    // other.
    return format == ofhtml ? GetHtmlSpanStart() : GetHtmlFontstart();
}

std::string TKxHighlighterAttributes::GetHtmlEnd(TOutputFmt format) const {
    return format == ofhtml ? GetHtmlSpanEnd() : GetHtmlFontEnd();
}

std::string TKxHighlighterAttributes::GetHtmlSpanStart() const {
    // The span is opened even when no colour or style applies, which is why GetHtmlSpanEnd can be
    // a constant.
    std::string text = "<span style=\"";
    if (Foreground != clNoColor) text += "color: " + ColorToHTML(Foreground) + "; ";
    if (StyleBold) text += "font-weight: bold; ";
    if (StyleItalic) text += "font-style: italic; ";
    if (StyleUnderline) text += "text-decoration: underline; ";
    if (StyleStrikeout) text += "text-decoration: line-through; ";
    return text + "\">";
}

// Gives an empty text when nothing applies. Each condition must stay the same as in
// GetHtmlFontEnd, otherwise a tag is closed that was never opened, or left open.
std::string TKxHighlighterAttributes::GetHtmlFontstart() const {
    std::string text;
    if (Foreground != clNoColor) text += "<font color = \"" + ColorToHTML(Foreground) + "\">";
    if (StyleBold) text += "<b>";
    if (StyleItalic) text += "<i>";
    if (StyleUnderline) text += "<u>";
    if (StyleStrikeout) text += "<strike>";
    return text;
}

std::string TKxHighlighterAttributes::GetHtmlFontEnd() const {
    // Closed innermost first: <b><i>x</i></b>, never <b><i>x</b></i>.
    std::string text;
    if (StyleStrikeout) text += "</strike>";
    if (StyleUnderline) text += "</u>";
    if (StyleItalic) text += "</i>";
    if (StyleBold) text += "</b>";
    if (Foreground != clNoColor) text += "</font>";
    return text;
}

// The leading \plain resets the character formatting of the run before, so no style has to be
// switched off and GetRTFEnd can stay empty.
std::string TKxHighlighterAttributes::GetRTFStart(TOutputFmt) const {
    std::string styles;
    if (StyleBold) styles += "\\b";
    if (StyleItalic) styles += "\\i";
    if (StyleUnderline) styles += "\\ul";
    if (StyleStrikeout) styles += "\\strike";
    // RTF counts font sizes in half points: size 10 is written as \fs20. Widening before the
    // doubling keeps a large Size from overflowing. Ordinal 0 becomes \cf1, so the colour table
    // must follow the order of the enum. The final blank ends the control word; without it a token
    // starting with a digit would be read as part of the index.
    return "\\plain \\f0" + styles + "\\fs" + std::to_string(2 * static_cast<int64_t>(Size)) +
           "\\cf" + std::to_string(static_cast<int>(sqltype) + 1) + " ";
}

std::string TKxHighlighterAttributes::GetRTFEnd(TOutputFmt) const { return {}; }

// ---------------------------------------------------------------------------------------------
// Colours.

std::string TKxHighlighterAttributes::ColorToHTML(int32_t colour) {
    const auto value = static_cast<uint32_t>(colour);
    // Swaps red and blue for the table lookup: colour value 0x000080, a red of 128, becomes
    // 0x800000. Callers test for clNoColor first, since its low three bytes are all FF and would
    // come out as white.
    const uint32_t rgb = ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
    if (const char* name = ColorTableName(rgb)) return name;
    // Takes the unswapped value, because hexColour itself expects red in the lowest byte.
    return hexColour(value);
}

std::string TKxHighlighterAttributes::ColorToHTML1(int32_t colour) {
    return hexColour(myColorToRGB(colour));
}

int32_t TKxHighlighterAttributes::HTML2Color(const std::string& text) {
    const std::size_t start = !text.empty() && text[0] == '#' ? 1 : 0;
    int32_t colour = 0;
    // Guards the indexing below, which reaches start + 5. "#FFF" has 4 characters where 7 are
    // needed, so it is handled as a name.
    bool isHex = text.size() >= start + 6;
    for (std::size_t pair = 0; isHex && pair < 3; ++pair) {
        const int high = hexDigit(text[start + 2 * pair]);
        const int low = hexDigit(text[start + 2 * pair + 1]);
        isHex = high >= 0 && low >= 0;
        // The first pair is red and lands in the lowest byte: "#800000" gives 128, "#000080" gives
        // 0x800000. After a bad pair the loop ends and this value is not used.
        colour |= (high * 16 + low) << (8 * pair);
    }
    if (isHex) return colour;
    // Lower-cased in a copy because the name lookup compares exactly; only A to Z are changed,
    // independent of the locale.
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return TranslateColorName(lower);
}

int32_t TKxHighlighterAttributes::TranslateColorName(const std::string& name) {
    // The 64-bit type leaves room for a negative "not found" beside every 32-bit colour.
    const int64_t rgb = ColorTableValue(name);
    return rgb < 0 ? 0 : ColorFromRRGGBB(static_cast<uint32_t>(rgb));
}

// ---------------------------------------------------------------------------------------------
// The options file.

void TKxHighlighterAttributes::LoadFromFile(const TKxIniFile& file) {
    // A missing key keeps the current colour, and a colour that differs notifies through
    // SetForeground; the style is stored silently.
    SetForeground(file.ReadInteger(kHighlighterSection, keyOf(Name, u"_Foreground"), Foreground));
    SetStyleFromInt(
        file.ReadInteger(kHighlighterSection, keyOf(Name, u"_Style"), GetStyleFromInt()));
}

bool TKxHighlighterAttributes::SaveToFile(TKxIniFile& file) const {
    // When the colour is refused, the style key is not attempted. No colour is saved as the plain
    // integer 536870911 and so survives a reload.
    return file.WriteInteger(kHighlighterSection, keyOf(Name, u"_Foreground"), Foreground) &&
           file.WriteInteger(kHighlighterSection, keyOf(Name, u"_Style"), GetStyleFromInt());
}

}  // namespace zant
