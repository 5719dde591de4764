// Highlighting attributes: the HTML span and font forms, the RTF run header, the colour
// conversions, the style integer, change notification and the attribute's two file keys.
#include <gtest/gtest.h>

#include <string>

#include "core/kxfmtopt.h"
#include "core/kxhighlighterattributes.h"
#include "platform/inifile.h"

using namespace zant;

namespace {

// Each test builds attributes on the stack, sets fields directly or through setters, and compares
// the resulting strings, integers or flags with literals. The helper below supplies attributes
// with a chosen element, colour, style and size, while tests of default values read them from a
// fresh options object. Colours are integers with red in the low byte, so this constant equals 128
// and not 0x800000. No state is shared between tests, but within a test the steps often build on
// each other, above all where notifications are counted or files are reloaded.
constexpr int32_t kMaroon = ColorFromRRGGBB(0x800000);

// Colour and style go through the setters, while Size is assigned directly. The default of 10 is
// what gives \fs20 in the RTF expectations that pass no size.
TKxHighlighterAttributes attribute(TKxHighlightingElement element, int32_t foreground,
                                   int32_t style, int32_t size = 10) {
    TKxHighlighterAttributes a(element);
    a.SetForeground(foreground);
    a.SetStyleFromInt(style);
    a.Size = size;
    return a;
}

TEST(HighlighterHtml, SpanAndFontForms) {
    // A foreground of 0 is a real colour and yields black, whereas clNoColor leaves the colour out
    // altogether. The closing font tags must mirror the opening ones in reverse, so <b><i> ends
    // with </i></b>.
    const struct {
        const char* id;
        int32_t foreground;
        int32_t style;
        const char* span;
        const char* font;
        const char* fontEnd;
    } cases[] = {
        {"html-1.plain", kMaroon, 0, "<span style=\"color: maroon; \">",
         "<font color = \"maroon\">", "</font>"},
        {"html-1.nocolour", clNoColor, 0, "<span style=\"\">", "", ""},
        {"html-2.bold-italic", clNoColor, kStyleBold | kStyleItalic,
         "<span style=\"font-weight: bold; font-style: italic; \">", "<b><i>", "</i></b>"},
        {"html-2.all", ColorFromRRGGBB(0x8000FF), 15,
         "<span style=\"color: #8000FF; font-weight: bold; font-style: italic; text-decoration: "
         "underline; text-decoration: line-through; \">",
         "<font color = \"#8000FF\"><b><i><u><strike>", "</strike></u></i></b></font>"},
        {"html-2.underline", 0, kStyleUnderline,
         "<span style=\"color: black; text-decoration: underline; \">",
         "<font color = \"black\"><u>", "</u></font>"},
    };
    for (const auto& c : cases) {
        // Adds the row's id to any failure message, since all rows share the same assertions.
        SCOPED_TRACE(c.id);
        const TKxHighlighterAttributes a = attribute(sfkIdentifer, c.foreground, c.style);
        EXPECT_EQ(a.GetHtmlStart(ofhtml), c.span);
        // The span is closed even when its style is empty, because the opening form emits a span
        // in that case too.
        EXPECT_EQ(a.GetHtmlEnd(ofhtml), "</span>");
        // Every other format takes the font form.
        for (TOutputFmt format : {ofhtml2, ofhtmlkeeplayout, ofhtmlkeeplayout2modifycase, ofSql}) {
            EXPECT_EQ(a.GetHtmlStart(format), c.font);
            EXPECT_EQ(a.GetHtmlEnd(format), c.fontEnd);
        }
    }
}

TEST(HighlighterRtf, RunHeader) {
    // \fs counts half points, so size 12 becomes \fs24. The \cf number follows the element and not
    // the colour: these first three elements are all maroon, yet get 12, 2 and 34.
    EXPECT_EQ(attribute(sfkComment_dh, kMaroon, kStyleItalic, 12).GetRTFStart(ofrtf),
              "\\plain \\f0\\i\\fs24\\cf12 ");
    EXPECT_EQ(attribute(sfkNumber, kMaroon, 15).GetRTFStart(ofrtfkeeplayout),
              "\\plain \\f0\\b\\i\\ul\\strike\\fs20\\cf2 ");
    EXPECT_EQ(attribute(sfkUserCustomized, kMaroon, 0).GetRTFStart(ofrtf),
              "\\plain \\f0\\fs20\\cf34 ");
    // No closing code is needed because the next run header starts with \plain, which resets the
    // character formatting.
    EXPECT_EQ(attribute(sfkNumber, kMaroon, 15).GetRTFEnd(ofrtf), "");

    // An untouched options object already gives functions a bold style and size 10, hence \b and
    // \fs20.
    const TKxFmtOpt defaults;
    EXPECT_EQ(defaults.HighlighterAttributes[sfkFunction]->GetRTFStart(ofrtf),
              "\\plain \\f0\\b\\fs20\\cf4 ");
}

TEST(HighlighterColours, ToHtml) {
    const struct {
        uint32_t rrggbb;
        const char* html;
    } cases[] = {
        {0x800000, "maroon"},  {0x8000FF, "#8000FF"}, {0x00FFFF, "aqua"},  // not "cyan"
        {0xFF00FF, "fuchsia"},                                             // not "magenta"
        {0x000000, "black"},   {0x0A0B0C, "#0A0B0C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(TKxHighlighterAttributes::ColorToHTML(ColorFromRRGGBB(c.rrggbb)), c.html);
    }
    // The default colours of the options object, by their HTML names.
    const TKxFmtOpt defaults;
    EXPECT_EQ(TKxHighlighterAttributes::ColorToHTML(
                  defaults.HighlighterAttributes[sfkIdentifer]->Foreground),
              "maroon");
    EXPECT_EQ(TKxHighlighterAttributes::ColorToHTML(
                  defaults.HighlighterAttributes[sfkFunction]->Foreground),
              "#FF0080");

    // ColorToHTML1 never uses a name, and resolves system colours (window text is black).
    EXPECT_EQ(TKxHighlighterAttributes::ColorToHTML1(kMaroon), "#800000");
    // The high bit marks a system colour and the low part is its index, here 8. The cast is needed
    // because the literal does not fit a signed 32-bit integer.
    EXPECT_EQ(TKxHighlighterAttributes::ColorToHTML1(static_cast<int32_t>(0x80000008)), "#000000");
}

TEST(HighlighterColours, FromHtml) {
    // The first byte pair of the text is red and lands in the low byte: "#800000" gives 0x80, or
    // 128. Text that cannot be converted gives 0, which is also black, so a caller cannot tell the
    // two apart by the result.
    const struct {
        const char* text;
        int32_t colour;
    } cases[] = {
        {"#800000", 128},
        {"800000", 128},
        {"123456", 0x12 + 0x34 * 256 + 0x56 * 65536},
        {"#8000ff", ColorFromRRGGBB(0x8000FF)},
        {"#FFF", 0},  // a pair is missing, and "#fff" is no colour name
        {"Red", ColorFromRRGGBB(0xFF0000)},
        {"AQUA", ColorFromRRGGBB(0x00FFFF)},
        {"#GG0000", 0},
        {"", 0},
        {"nosuchcolour", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TKxHighlighterAttributes::HTML2Color(c.text), c.colour);
    }
    EXPECT_EQ(TKxHighlighterAttributes::TranslateColorName("red"), ColorFromRRGGBB(0xFF0000));
    // HTML2Color accepts "Red" in the table above, so ignoring case is its work and not that of
    // this lookup.
    EXPECT_EQ(TKxHighlighterAttributes::TranslateColorName("Red"), 0);  // exact names only

    TKxHighlighterAttributes a(sfkNumber);
    // The first flag is bold and the last is strikeout, as the style integer read back below
    // shows.
    a.setAttributes("#008000", true, false, false, true);
    EXPECT_EQ(a.Foreground, ColorFromRRGGBB(0x008000));
    EXPECT_EQ(a.GetStyleFromInt(), kStyleBold | kStyleStrikeout);
    // The background setter takes a colour name as well as hex digits, despite the RGB in its
    // name.
    a.SetBackgroundInRGB("silver");
    EXPECT_EQ(a.Background, ColorFromRRGGBB(0xC0C0C0));
}

TEST(HighlighterStyles, StyleIntegerAndFontStyles) {
    TKxHighlighterAttributes a(sfkNumber);
    // 17 is 16 + 1: only the bold bit is kept, so reading the style back gives 1 and not 17.
    a.SetStyleFromInt(17);  // bit 4 carries nothing
    EXPECT_TRUE(a.StyleBold);
    EXPECT_FALSE(a.StyleItalic || a.StyleUnderline || a.StyleStrikeout);
    EXPECT_EQ(a.GetStyleFromInt(), 1);
    EXPECT_EQ(a.getfontstyles(), TFontStyles{fsBold});
    // Setting the integer replaces the whole style, so the bold left from the previous step must
    // be gone from the set below.
    a.SetStyleFromInt(kStyleItalic | kStyleStrikeout);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(a.getfontstyles(), (TFontStyles{fsItalic, fsStrikeOut}));
    a.SetStyleFromInt(0);
    EXPECT_FALSE(a.StyleBold || a.StyleItalic || a.StyleUnderline || a.StyleStrikeout);
    EXPECT_TRUE(a.getfontstyles().empty());
}

TEST(HighlighterChanges, NotifiedOnlyOnChange) {
    TKxHighlighterAttributes a(sfkNumber);
    int calls = 0;
    a.OnChange = [&calls](TKxHighlighterAttributes*) { ++calls; };
    // Setting the value already held must not notify.
    a.SetForeground(a.Foreground);
    EXPECT_EQ(calls, 0);
    a.SetForeground(5);
    EXPECT_EQ(calls, 1);

    // The element differs but colour and style match those of a, so the assignment below must stay
    // silent.
    TKxHighlighterAttributes same(sfkSymbol);
    same.SetForeground(5);
    a.AssignColorAndStyle(same);
    EXPECT_EQ(calls, 1);

    TKxHighlighterAttributes other = attribute(sfkSymbol, 7, kStyleBold | kStyleItalic, 14);
    // A font and size unlike those of a make it visible below that AssignColorAndStyle leaves both
    // alone.
    other.fontname = "Mono";
    a.AssignColorAndStyle(other);  // three fields differ, one notification
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(a.Foreground, 7);
    EXPECT_EQ(a.GetStyleFromInt(), kStyleBold | kStyleItalic);
    // Font, size, element and name stay.
    EXPECT_EQ(a.fontname, "Courier New");
    EXPECT_EQ(a.Size, 10);
    EXPECT_EQ(a.sqltype, sfkNumber);
    EXPECT_EQ(a.Name, "Number");

    // Colour and style are already equal at this point, so only the name changes. That alone does
    // not raise the count, which stays at 2, and the element is still not copied.
    a.Assign(other);  // the name as well
    EXPECT_EQ(a.Name, "Symbol");
    EXPECT_EQ(a.sqltype, sfkNumber);
    EXPECT_EQ(calls, 2);
}

TEST(HighlighterStored, ColoursDifferFromTheirReference) {
    TKxHighlighterAttributes a(sfkNumber);
    EXPECT_TRUE(a.GetForegroundColorStored());  // no colour is not 0
    // The reference value is 0, so black counts as not stored. The background was never set and
    // still holds no colour, which differs from 0.
    a.SetForeground(0);
    EXPECT_FALSE(a.GetForegroundColorStored());
    EXPECT_TRUE(a.GetBackgroundColorStored());
}

TEST(HighlighterFile, TwoKeysPerAttribute) {
    TKxIniFile file;
    TKxHighlighterAttributes a = attribute(sfkComment_dh, 0x123456, kStyleItalic | kStyleBold);
    ASSERT_TRUE(a.SaveToFile(file));
    // The key is the element's name plus a suffix, and the value is decimal: 0x123456 is written
    // as 1193046.
    EXPECT_EQ(file.ReadString(u"highlighter", u"Comment_dh_Foreground", u""), u"1193046");
    EXPECT_EQ(file.ReadString(u"highlighter", u"Comment_dh_Style", u""), u"3");

    TKxHighlighterAttributes b(sfkComment_dh);
    b.LoadFromFile(file);
    EXPECT_EQ(b.Foreground, 0x123456);
    EXPECT_EQ(b.GetStyleFromInt(), 3);

    // Missing or unreadable keys keep the current values.
    file.WriteString(u"highlighter", u"Comment_dh_Style", u"bold");
    // Starting values that differ from those in the file show which keys were really read.
    TKxHighlighterAttributes c = attribute(sfkComment_dh, 9, kStyleUnderline);
    TKxIniFile empty;
    // The empty file must be loaded first, since loading the other one replaces the 9 that this
    // step checks.
    c.LoadFromFile(empty);
    EXPECT_EQ(c.Foreground, 9);
    // The two keys are read independently: the valid foreground is taken although the style text
    // "bold" is no number, and the style stays underline.
    c.LoadFromFile(file);
    EXPECT_EQ(c.Foreground, 0x123456);
    EXPECT_EQ(c.GetStyleFromInt(), kStyleUnderline);
}

}  // namespace
