// TKxHighlighterAttributes: colour, style flags and font of one highlighting element of the HTML
// and RTF outputs. This file holds the attribute's data and its plain setters; the options object
// owns one attribute per element and gives them their defaults.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/kxbasetype.h"

namespace zant {

/// Colour value that stands for "no colour" (colour values hold red in the lowest byte).
inline constexpr int32_t clNoColor = 0x1FFFFFFF;

/// The colour value of an HTML colour written 0xRRGGBB (red + 256 * green + 65536 * blue).
constexpr int32_t ColorFromRRGGBB(uint32_t rrggbb) {
    return static_cast<int32_t>(((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) |
                                ((rrggbb & 0xFF) << 16));
}

/// Style integer bits: 1 bold, 2 italic, 4 underline, 8 strike-out.
enum : int32_t { kStyleBold = 1, kStyleItalic = 2, kStyleUnderline = 4, kStyleStrikeout = 8 };

/// TKxHighlighterAttributes – how the writers colour the tokens of one highlighting element.
/// Created by the options object, one per element; font name and size always follow the options'
/// highlighting font, because only the two font setters of the options object write them.
class TKxHighlighterAttributes {
public:
    /// Background and foreground start as no colour (through their setters), size 10,
    /// font "Courier New", no style flag.
    explicit TKxHighlighterAttributes(TKxHighlightingElement element);
    virtual ~TKxHighlighterAttributes() = default;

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
    /// SetForeground, then the four style setters in the order bold, italic, underline, strike-out.
    void setAttributes(int32_t foreground, bool bold, bool italic, bool underline, bool strikeout);

    /// The style integer of the four flags (kStyleBold | kStyleItalic ...).
    int32_t GetStyleFromInt() const;
    /// Clears the four flags, then sets each whose bit is on; higher bits carry nothing.
    void SetStyleFromInt(int32_t style);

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
