// TKxHighlighterAttributes: colour, style flags and font of one highlighting element of the HTML
// and RTF outputs, the opening and closing texts the writers put around a token, the conversions
// between colour values and HTML colour texts, and the attribute's two keys in section
// "highlighter" of the options file. The options object owns one attribute per element and gives
// them their defaults; nothing here writes output itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/kxbasetype.h"
#include "core/kxenumset.h"

namespace zant {

class TKxIniFile;

/// Colour value that stands for "no colour" (colour values hold red in the lowest byte).
inline constexpr int32_t clNoColor = 0x1FFFFFFF;

/// The colour value of an HTML colour written 0xRRGGBB (red + 256 * green + 65536 * blue).
constexpr int32_t ColorFromRRGGBB(uint32_t rrggbb) {
    return static_cast<int32_t>(((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) |
                                ((rrggbb & 0xFF) << 16));
}

/// Style integer bits: 1 bold, 2 italic, 4 underline, 8 strike-out.
enum : int32_t { kStyleBold = 1, kStyleItalic = 2, kStyleUnderline = 4, kStyleStrikeout = 8 };

/// A font style of the desktop's text controls.
enum TFontStyle : int { fsBold, fsItalic, fsUnderline, fsStrikeOut };
template <>
struct EnumTraits<TFontStyle> {
    static constexpr int count = 4;
};
using TFontStyles = EnumSet<TFontStyle>;

/// The section of the options file that holds the highlighting attributes.
inline constexpr std::u16string_view kHighlighterSection = u"highlighter";

/// TKxHighlighterAttributes – how the writers colour the tokens of one highlighting element.
/// Created by the options object, one per element; font name and size always follow the options'
/// highlighting font, because only the two font setters of the options object write them.
class TKxHighlighterAttributes {
public:
    /// Background and foreground start as no colour (through their setters), size 10,
    /// font "Courier New", no style flag.
    explicit TKxHighlighterAttributes(TKxHighlightingElement element);
    virtual ~TKxHighlighterAttributes() = default;

    /// Copies Name, then does what AssignColorAndStyle does.
    virtual void Assign(const TKxHighlighterAttributes& source);
    /// Copies Background, Foreground and the four style flags, each only when it differs; calls
    /// Changed once at the end when at least one differed. Font, size, element and name stay.
    void AssignColorAndStyle(const TKxHighlighterAttributes& source);
    /// Calls OnChange, when one is set, with this attribute.
    virtual void Changed();

    /// Store the colour when it differs and then call Changed; an equal value does nothing.
    void SetBackground(int32_t value);
    void SetForeground(int32_t value);
    /// Plain stores, no notification.
    void Setsqltype(TKxHighlightingElement value) { sqltype = value; }
    void Setfontname(const std::string& value) { fontname = value; }
    void SetStyleBold(bool value) { StyleBold = value; }
    void SetStyleItalic(bool value) { StyleItalic = value; }
    void SetStyleUnderline(bool value) { StyleUnderline = value; }
    void SetStyleStrikeout(bool value) { StyleStrikeout = value; }
    /// SetBackground / SetForeground with the colour HTML2Color gives for the text.
    void SetBackgroundInRGB(const std::string& value);
    void SetForegroundInRGB(const std::string& value);
    /// SetForeground, then the four style setters in the order bold, italic, underline, strike-out.
    void setAttributes(int32_t foreground, bool bold, bool italic, bool underline, bool strikeout);
    /// The same with the colour given as HTML text (HTML2Color).
    void setAttributes(const std::string& foreground, bool bold, bool italic, bool underline,
                       bool strikeout);

    /// The style integer of the four flags (kStyleBold | kStyleItalic ...).
    int32_t GetStyleFromInt() const;
    /// Clears the four flags, then sets each whose bit is on; higher bits carry nothing.
    void SetStyleFromInt(int32_t style);
    /// The font styles whose flags are on.
    TFontStyles getfontstyles() const;
    /// Whether the colour differs from its default reference value (0).
    bool GetBackgroundColorStored() const { return Background != defaultBackground; }
    bool GetForegroundColorStored() const { return Foreground != defaultForeground; }

    /// The text written before a token of this element: the span form for ofhtml, the font
    /// form for every other format. 8-bit text (ASCII).
    std::string GetHtmlStart(TOutputFmt format) const;
    /// The text written after it, in the same form.
    std::string GetHtmlEnd(TOutputFmt format) const;
    /// <span style="color: maroon; font-weight: bold; ..."> (no color part without a colour).
    std::string GetHtmlSpanStart() const;
    std::string GetHtmlSpanEnd() const { return "</span>"; }
    /// <font color = "maroon"><b><i><u><strike>, each part only when it applies.
    std::string GetHtmlFontstart() const;
    /// The closing tags of GetHtmlFontstart in reverse order, so the tags nest:
    /// </strike></u></i></b></font>.
    std::string GetHtmlFontEnd() const;
    /// The RTF run header "\plain \f0<styles>\fs<2 * Size>\cf<ordinal + 1> "; the colour index
    /// points into the colour table the RTF writer puts in the document header.
    std::string GetRTFStart(TOutputFmt format) const;
    /// Empty: the next run header ends the run.
    std::string GetRTFEnd(TOutputFmt format) const;

    /// The HTML text of a colour value: the first name of ColorTable with that colour, otherwise
    /// "#RRGGBB" (upper-case digits).
    static std::string ColorToHTML(int32_t colour);
    /// Always "#RRGGBB", after resolving a system colour (a negative value) to its RGB value.
    static std::string ColorToHTML1(int32_t colour);
    /// "#RRGGBB" or "RRGGBB" as a colour value; any other text is lower-cased and looked up as a
    /// colour name (TranslateColorName).
    static int32_t HTML2Color(const std::string& text);
    /// The colour value of a name of ColorTable (compared exactly); 0 (black) for another name.
    static int32_t TranslateColorName(const std::string& name);

    /// Reads the keys Name + "_Foreground" and Name + "_Style" of section "highlighter", each
    /// with the current value as default, and applies them through SetForeground and
    /// SetStyleFromInt.
    void LoadFromFile(const TKxIniFile& file);
    /// Writes the two keys; false when the file refuses one.
    bool SaveToFile(TKxIniFile& file) const;

    /// Background colour, no colour after construction; neither persisted nor read by any writer.
    int32_t Background = 0;
    /// Reference value of the stored-test of Background; stays 0.
    int32_t defaultBackground = 0;
    /// Text colour, no colour after construction.
    int32_t Foreground = 0;
    /// Reference value of the stored-test of Foreground; stays 0.
    int32_t defaultForeground = 0;
    /// The element's name, also the prefix of its options-file keys; set at creation.
    std::string Name;
    /// Called by Changed; nothing in the engine installs one.
    std::function<void(TKxHighlighterAttributes*)> OnChange;
    /// Font size in points.
    int32_t Size = 10;
    /// The element this attribute belongs to.
    TKxHighlightingElement sqltype;
    /// Font name (8-bit text).
    std::string fontname = "Courier New";
    bool StyleBold = false;
    bool StyleStrikeout = false;
    bool StyleItalic = false;
    bool StyleUnderline = false;
};

}  // namespace zant
