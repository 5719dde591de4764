// Simple, locale-independent case mapping and the case-insensitive comparison.
#include <gtest/gtest.h>

#include "platform/widecase.h"

using namespace zant;

namespace {

// One row of the mapping table. Both results are computed from `text`, not from one another,
// because the mappings need not round-trip: U+0130 lowers to "i", which uppers to "I".
struct MapCase {
    const char* id;
    WideString text;
    WideString upper;
    WideString lower;
};

// Length has no assertion of its own; the exact string comparisons cover it. A sharp s turned into
// "SS" would make six units seven, and a surrogate pair has to map as one code point while staying
// two units.
TEST(WideCase, MapsEachCodePointKeepingLength) {
    // clang-format off
    const MapCase cases[] = {
        {"ascii", u"Select x_1", u"SELECT X_1", u"select x_1"},
        {"latin", u"\xE9t\xC9", u"\xC9T\xC9", u"\xE9t\xE9"},
        {"sharp-s-stays", u"stra\u00DFe", u"STRA\u00DFE", u"stra\u00DFe"},  // no simple upper
        {"dotless-i", u"\x131", u"I", u"\x131"},
        {"dotted-capital-i", u"\x130", u"\x130", u"i"},
        {"plain-i-not-turkish", u"i", u"I", u"i"},
        {"greek-final-sigma", u"\x3C2\x3A3", u"\x3A3\x3A3", u"\x3C2\x3C3"},
        {"cyrillic", u"\x436\x416", u"\x416\x416", u"\x436\x436"},
        {"deseret-supplementary", u"\xD801\xDC00\xD801\xDC28", u"\xD801\xDC00\xD801\xDC00",
         u"\xD801\xDC28\xD801\xDC28"},
        {"unpaired-surrogates-stay", u"a\xD800" u"b\xDC00", u"A\xD800" u"B\xDC00", u"a\xD800" u"b\xDC00"},
        {"empty", u"", u"", u""},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(WideUpperCase(c.text), c.upper);
        EXPECT_EQ(WideLowerCase(c.text), c.lower);
    }
}

TEST(WideCase, ComparesIgnoringCaseByFoldedCodeUnits) {
    const struct {
        const char* id;
        WideString a;
        WideString b;
        // Expected sign of comparing `a` with `b`; the size of the result is left open.
        int sign;
    } cases[] = {
        {"ascii-equal", u"SELECT", u"select", 0},
        {"latin-equal", u"\xC9t\xE9", u"\xE9T\xC9", 0},
        {"sigma-forms-equal", u"\x3A3", u"\x3C2", 0},
        {"cyrillic-equal", u"\x416", u"\x436", 0},
        {"supplementary-equal", u"\xD801\xDC00", u"\xD801\xDC28", 0},
        {"case-does-not-order", u"a", u"B", -1},
        {"underscore-after-letters", u"_", u"a", -1},  // "_" (5F) < "a" (61) once folded
        {"prefix-first", u"abc", u"ABCD", -1},
        {"longer-after", u"abcd", u"ABC", 1},
        {"sharp-s-is-not-ss", u"stra\u00DFe", u"STRASSE", 1},
        {"empty-first", u"", u"a", -1},
        {"both-empty", u"", u"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const int r = WideCompareText(c.a, c.b);
        // Reduces any int to -1, 0 or 1, so r = -5 gives 0 - 1 = -1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
        const int back = WideCompareText(c.b, c.a);
        // Swapping the arguments must flip the sign, and equal texts must stay at 0.
        EXPECT_EQ((back > 0) - (back < 0), -c.sign);
        EXPECT_EQ(WideSameText(c.a, c.b), c.sign == 0);
    }
    // Without folding, "a" (61) follows "B" (42), the reverse of the "case-does-not-order" row.
    EXPECT_EQ(WideCompareStr(u"a", u"B"), 1);
    EXPECT_EQ(WideCompareStr(u"B", u"B"), 0);
}

}  // namespace
