// Text and string helpers: layout text, comparisons, splitting, quotes, hexadecimal, RTF and XML
// forms, names, byte-order marks and the no-format marks.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/kxbasetype_text.h"
#include "platform/widestringlist.h"
#include "statements/sqlstatement.h"
#include "tokenscript.h"

using namespace zant;
using namespace zant::testing;

namespace {

// Calls the text helpers with small inputs and compares the results with fixed expected values,
// often through tables of cases whose id or text names the case that failed. Tests on this fixture
// can change the shared formatting options through options(); a value such as TabSize has to be
// set before the helper that reads it is called. The one test that installs a script tokenizer, a
// global setting, takes it out again at its end.
class KxText : public TextOptionsTest {};

// ---- layout text ----

struct TextCase {
    const char* id;
    std::u16string input;
    std::u16string expected;
};

// The second argument is the indentation that a line after a CR LF gets. Blanks at the end of the
// text are dropped, and a negative amount counts as none.
TEST_F(KxText, AdjustPos) {
    EXPECT_EQ(show(AdjustPos(u"a\r\nb", 2)), show(u"a\r\n  b"));
    EXPECT_EQ(show(AdjustPos(u"a\r\nb   ", 2)), show(u"a\r\n  b"));
    EXPECT_EQ(show(AdjustPos(u"a\r\nb", -3)), show(u"a\r\nb"));
    EXPECT_EQ(show(AdjustPos(u"a\nb", 2)), show(u"a\nb"));  // only CR LF is re-indented
    options().UseTab = true;
    options().TabSize = 2;
    // Five columns at a tab size of 2 give 5 / 2 = 2 tabs and one blank for the rest.
    EXPECT_EQ(show(AdjustPos(u"a\r\nb", 5)), show(u"a\r\n\t\t b"));
}

TEST_F(KxText, LineBreakAndConcatenation) {
    // A CR LF already at the end is kept and the blanks behind it go; a break further inside does
    // not count. Empty text stays empty, so no blank line appears.
    const TextCase cases[] = {
        {"ppadd-1.plain", u"x", u"x\r\n"},
        {"ppadd-2.has-break", u"x\r\n  ", u"x\r\n"},
        {"ppadd-3.empty", u"", u""},
        {"ppadd-4.break-inside-only", u"x\r\ny", u"x\r\ny\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(show(PPAddLinebreak(c.input)), show(c.expected)) << c.id;
        // In place, then the part; a long part leaves room for the tags that follow.
        std::u16string text = c.input;
        // A thousand characters do not fit into a short string, so the append has to grow the
        // buffer. For the empty text the part comes first, without a break before it.
        const std::u16string part(1000, u'p');
        AppendOnNewLine(text, part);
        EXPECT_EQ(show(text), show(c.expected + part)) << c.id;
        EXPECT_GT(text.capacity(), text.size()) << c.id;
    }
    EXPECT_EQ(ppaddspaceafter(u"a", u" "), u"a ");
    EXPECT_EQ(ppaddspaceafter(u"", u" "), u"");
    EXPECT_EQ(MyConcatStr(u"a", u"b"), u"a b");
    EXPECT_EQ(MyConcatStr(u"", u"b"), u"b");
}

TEST(KxTextLines, LengthsAndCounts) {
    struct Case {
        std::u16string text;
        // firstCrlf looks for CR LF only, so "ab\ncd\r" gives its whole length, 6, while first
        // stops at the LF, 2. lines counts LF characters, so the lone CR at the end of that text
        // adds none.
        int pp, first, firstCrlf, linesAtEnd, spacesAtEnd, lines;
    } cases[] = {
        {u"ab\r\ncde", 3, 2, 2, 0, 0, 1}, {u"abc", 3, 3, 3, 0, 0, 0},
        {u"ab\ncd\r", 0, 2, 6, 0, 0, 1},  {u"x \r\n \n  ", 2, 2, 2, 2, 2, 2},
        {u"", 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.text));
        EXPECT_EQ(GetPPLength(c.text), c.pp);
        EXPECT_EQ(lenoflastline(c.text), c.pp);
        EXPECT_EQ(lenoffirstline(c.text), c.first);
        EXPECT_EQ(LengthOfFirstLine(c.text), c.firstCrlf);
        EXPECT_EQ(LinesAtTheEndofStr(c.text), c.linesAtEnd);
        EXPECT_EQ(SpacesAtTheEndofStr(c.text), c.spacesAtEnd);
        EXPECT_EQ(LinesInStr(c.text), c.lines);
    }
    // Blanks and breaks at the end are skipped before the character is compared. For that reason a
    // blank itself is not found, as the third check shows.
    EXPECT_TRUE(CharAtTheEndofStr(u"a,\r\n  ", u','));
    EXPECT_FALSE(CharAtTheEndofStr(u"a,b", u','));
    EXPECT_FALSE(CharAtTheEndofStr(u" \r\n", u' '));
}

TEST(KxTextLines, Trimming) {
    EXPECT_EQ(show(TrimRightSpace(u"a \t\x01 ")), "a");
    EXPECT_EQ(show(TrimRightSpace(u"a\r\n ")), show(u"a\r\n"));
    EXPECT_EQ(show(TrimRightSpaceAndLinebreak(u"a \r\n\t \r\n")), "a");
    EXPECT_EQ(show(TrimRightSpaceAndLinebreak(u"a.")), "a.");
    // The count is in UTF-16 units while the result is UTF-8: two units come back as three bytes.
    // A negative count gives an empty string.
    EXPECT_EQ(StrLeft(u"h\u00e9llo", 2), "h\xc3\xa9");
    EXPECT_EQ(StrLeft(u"ab", 5), "ab");
    EXPECT_EQ(StrLeft(u"ab", -1), "");
}

TEST(KxTextLines, ToWinLinebreak) {
    EXPECT_EQ(show(ToWinLinebreak(u"a\nb\rc\r\nd")), show(u"a\r\nb\r\nc\r\nd"));
    EXPECT_EQ(show(ToWinLinebreak(u"\n")), show(u"\r\n"));
    EXPECT_EQ(show(ToWinLinebreak(u"\r\r\n\n")), show(u"\r\n\r\n\r\n"));
}

TEST_F(KxText, ConvertSpaceToTab) {
    options().TabSize = 2;
    // Only blanks at the start of a line are converted; the one between x and y stays, and breaks
    // are kept as written.
    const TextCase cases[] = {
        {"tab-1.five-blanks", u"     x y", u"\t\t x y"},
        {"tab-2.tab-and-blanks", u"\t  x", u"\t\tx"},
        {"tab-3.lines-keep-their-breaks", u"  a\n   b\r\n  c\r", u"\ta\n\t b\r\n\tc\r"},
        {"tab-3.blank-only-line", u"a\r\n   ", u"a\r\n\t "},
        {"tab-4.blank-line", u"a\r\n\r\n  b", u"a\r\n\r\n\tb"},
        {"tab-5.no-indent", u"abc", u"abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(ConvertSpaceToTab(c.input)), show(c.expected)) << c.id;
    options().TabSize = 0;  // no blank becomes a tab
    EXPECT_EQ(show(ConvertSpaceToTab(u"   x")), show(u"   x"));
}

// The amount is an upper limit. With 3 asked for and later lines indented by five and two
// characters, a tab counting as one, the cut is 2: three blanks stay before b and none before c.
// The break at the end is dropped.
TEST(KxTextLines, RemoveSpaceAtBeginOfEachLine) {
    EXPECT_EQ(show(removeSpaceAtBeginOfEachLine(u"  one", 2)), show(u"  one"));
    // One cut for all later lines, no deeper than the least indented: their shape stays.
    EXPECT_EQ(show(removeSpaceAtBeginOfEachLine(u"/* a\r\n     b\n\t c */\r\n", 3)),
              show(u"/* a\r\n   b\r\nc */"));
    EXPECT_EQ(show(removeSpaceAtBeginOfEachLine(u"/* BEGIN\n  IF x\n    SET y\nEND */", 1)),
              show(u"/* BEGIN\r\n  IF x\r\n    SET y\r\nEND */"));
    // Here the amount comes from the blanks before the comment. Four stand before the first one,
    // so its second line goes from five blanks to one; two stand before the other, so its second
    // line goes from four to two.
    Script s(u"x    /* a\r\n     b */\r\n  /* c\r\n    d */");
    EXPECT_EQ(show(removeSpaceAtBeginOfEachLineInToken(s.find(u"/* a\r\n     b */"))),
              show(u"/* a\r\n b */"));
    // After a line break token, its trailing blanks count; the scanner puts none there.
    EXPECT_EQ(show(removeSpaceAtBeginOfEachLineInToken(s.find(u"/* c\r\n    d */"))),
              show(u"/* c\r\n  d */"));
    s.find(u"\r\n")->AsText = u"\r\n \t ";
    EXPECT_EQ(show(removeSpaceAtBeginOfEachLineInToken(s.find(u"/* c\r\n    d */"))),
              show(u"/* c\r\n  d */"));
    EXPECT_EQ(removeSpaceAtBeginOfEachLineInToken(nullptr), u"");
}

TEST(KxTextLines, AdvanceTextPos) {
    struct Case {
        std::u16string text;
        int column, line;
    } cases[] = {
        {u"", 5, 2},     {u"\n", 1, 3},    {u"\r", 1, 3},
        {u"\r\n", 1, 3}, {u"ab", 7, 2},    {u"abc\r\nd\r\nef", 3, 4},
        {u"abcd", 9, 2}, {u"a\nbc", 9, 2},
    };
    for (const auto& c : cases) {
        int column = 5;
        int line = 2;
        AdvanceTextPos(c.text, column, line);
        EXPECT_EQ(column, c.column) << show(c.text);
        EXPECT_EQ(line, c.line) << show(c.text);
    }
}

TEST_F(KxText, PaddingAndSpaces) {
    EXPECT_EQ(KxFormat(5, u"ab", true), u"ab   ");
    EXPECT_EQ(KxFormat(5, u"ab", false), u"   ab");
    EXPECT_EQ(KxFormat(5, u"abcdef", true), u"abcdef");
    EXPECT_EQ(KxFormat2(4, u"ab", aloLeft), u"ab  ");
    EXPECT_EQ(KxFormat2(4, u"ab", aloRight), u"  ab");
    EXPECT_EQ(KxFormat2(4, u"ab", aloNone), u"ab");
    EXPECT_EQ(getspaces(3, ofhtml), u"&nbsp;&nbsp;&nbsp;");
    EXPECT_EQ(getspaces(2, ofhtmlkeeplayout2), u"&nbsp;&nbsp;");
    EXPECT_EQ(getspaces(3, ofSql), u"   ");
    // Three blanks for a count of two: the first only ends the control word \fs20 and is not
    // displayed by an RTF reader.
    EXPECT_EQ(getspaces(2, ofrtf), u"\\plain\\f0\\fs20   ");
    // RTF gives font sizes in half points, so 12 becomes \fs24.
    options().SetHighlightingFontsize(12);  // the size of the comment attribute follows
    EXPECT_EQ(getspaces(1, ofrtf), u"\\plain\\f0\\fs24  ");
    EXPECT_EQ(getspaces(0, ofrtf), u"");
    EXPECT_EQ(getspaces(-1, ofhtml), u"");
}

// ---- comparison ----

TEST(KxTextCompare, KeywordOrder) {
    // Strictly ascending under the keyword comparison: "_" before digits before letters, and a
    // word before its extensions.
    const std::u16string_view ordered[] = {
        u"",
        u"_",
        u"0",
        u"9",
        u"A",
        u"IDENTITY",
        u"IDENTITY_INSERT",
        u"IDENTITYCOL",
        u"PACK_RECEIVED",
        u"PACK_SENT",
        u"PACKET_ERRORS",
        u"READ_ONLY",
        u"READONLY",
        u"VARCHAR",
        u"VARCHAR2",
        u"\u00e9t\u00e9",
        u"\u00c9T\u00c9Z",
    };
    // Neighbours are compared in both directions. PACK_SENT before PACKET_ERRORS is the telling
    // pair: "_" is 0x5F and "E" is 0x45, so a comparison by code value would put them the other
    // way round.
    for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
        EXPECT_EQ(MyCompareTextLocaleIndependant(ordered[i], ordered[i + 1]), -1)
            << ToUtf8(ordered[i]) << " < " << ToUtf8(ordered[i + 1]);
        EXPECT_EQ(MyCompareTextLocaleIndependant(ordered[i + 1], ordered[i]), 1);
    }
    EXPECT_EQ(MyCompareTextLocaleIndependant(u"Select", u"SELECT"), 0);
    EXPECT_EQ(MyCompareTextLocaleIndependant(u"\u00e9t\u00e9", u"\u00c9T\u00c9"), 0);
    // ASCII against a letter outside it: the Kelvin sign folds to "k", "\u00e9" sorts after "z".
    EXPECT_EQ(MyCompareTextLocaleIndependant(u"KEY", u"\u212aey"), 0);
    EXPECT_EQ(MyCompareTextLocaleIndependant(u"\u212aEY", u"key"), 0);
    EXPECT_EQ(MyCompareTextLocaleIndependant(u"zz", u"\u00e9"), -1);
    EXPECT_LT(MyCompareText(u"abc", u"ABD"), 0);
    EXPECT_TRUE(MySameText(u"StrasSe", u"STRASSE"));
    EXPECT_FALSE(MySameText(u"a", u"a "));
}

TEST(KxTextCompare, SameText) {
    // ASCII words are compared as they stand; from the first character outside ASCII on, by
    // the full comparison.
    struct Case {
        const char* id;
        std::u16string_view a, b;
        bool same;
    };
    // U+10400 and U+10428 are the two cases of one letter, stored as two units each, so they match
    // only if the pair is folded as one character.
    const Case cases[] = {
        {"ascii.case", u"Select", u"sELECT", true},
        {"ascii.prefix", u"select", u"selects", false},
        {"ascii.empty", u"", u"", true},
        {"ascii.empty-one", u"", u"a", false},
        // Only letters have a case: characters 32 apart that are no letters differ.
        {"ascii.brackets", u"[a]", u"{a}", false},
        {"ascii.at-backquote", u"@", u"`", false},
        {"mixed.letter-after-ascii", u"ab\u00c9", u"AB\u00e9", true},
        {"mixed.ascii-differs-first", u"ab\u00c9", u"AC\u00e9", false},
        {"mixed.kelvin-sign-one-side", u"wee\u212a", u"WEEk", true},
        {"mixed.kelvin-sign-then-longer", u"a\u212a", u"ak ", false},
        {"mixed.surrogate-pair", u"x\U00010400", u"X\U00010428", true},
        {"mixed.surrogate-pair-differs", u"x\U00010400", u"X\U00010429", false},
    };
    // Both orders are tried, because the first character outside ASCII may stand in either text
    // and the result must not depend on which.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(MySameText(c.a, c.b), c.same);
        EXPECT_EQ(MySameText(c.b, c.a), c.same);
    }
}

TEST(KxTextCompare, WithoutBlanksAndAffixes) {
    EXPECT_TRUE(comparewithouttoken(u"select\r\n  A ,b", u"SELECT a,\tB", true));
    EXPECT_TRUE(comparewithouttoken(u"a b", u"ab", false));
    EXPECT_FALSE(comparewithouttoken(u"a.b", u"ab", false));
    EXPECT_TRUE(startWith(u"sp_", u"SP_WHO"));
    EXPECT_FALSE(startWith(u"", u"abc"));
    EXPECT_FALSE(startWith(u"abcd", u"abc"));
    EXPECT_TRUE(endWith(u"_ID", u"order_id"));
    EXPECT_FALSE(endWith(u"", u"abc"));
    EXPECT_FALSE(endWith(u"xabc", u"abc"));
    const TSqlStatementTypeArray types{sstSelect, sstInsert};
    EXPECT_TRUE(IsSqlStatementTypeInArray(sstInsert, types));
    EXPECT_FALSE(IsSqlStatementTypeInArray(sstUnknown, types));
    const TSqlStatementType fixed[] = {sstSelect};
    EXPECT_TRUE(IsSqlStatementTypeInArray2(sstSelect, fixed));
}

TEST(KxTextCompare, TokenListsIgnoringBlanksAndBreaks) {
    struct Case {
        const char* id;
        std::u16string a, b;
        // Line and column, counted from 1, of the token where the lists part; {0, 0} means they
        // are equal. difference joins the two token texts with two blanks, so "from  " means that
        // the second list had ended.
        TPoint point;
        std::u16string difference;
    } cases[] = {
        {"cmp-1.same", u"select a,\r\n  b from t", u"SELECT a , b\r\nFROM t", {0, 0}, u""},
        {"cmp-2.differ", u"select a\r\nfrom t", u"select a from u", {2, 6}, u"t  u"},
        {"cmp-3.second-longer", u"select a", u"select a\r\n from t", {2, 7}, u""},
        {"cmp-4.first-longer", u"select a from", u"select a", {1, 10}, u"from  "},
    };
    // In the second case the point is that of t in the first script. When only the second script
    // has tokens left, it is that of its last token, here t in column 7.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Script a(c.a);
        Script b(c.b);
        WideString difference;
        EXPECT_EQ(compareTokenListsIgnoreSpaceAndLinebreak(a.list, b.list, difference), c.point);
        EXPECT_EQ(difference, c.difference);
    }
}

TEST(KxTextCompare, ScriptsNeedTheInstalledTokenizer) {
    WideString difference;
    setScriptTokenizer(nullptr);
    EXPECT_EQ(CompareStrIgnoreSpaceAndLinebreak(u"a", u"a", difference), (TPoint{-1, 0}));
    // This tokenizer reports failure by a result other than 0. The comparison then tells which
    // script failed, -1 for the first and -2 for the second; -1 also stands for a tokenizer that
    // is not installed.
    setScriptTokenizer([](const WideString& sql, TSourceTokenList& list) {
        if (sql.find(u'!') != WideString::npos) return 1;
        scan(sql, list);
        return 0;
    });
    EXPECT_EQ(CompareStrIgnoreSpaceAndLinebreak(u"a  b", u"a\r\nb", difference), (TPoint{0, 0}));
    EXPECT_EQ(CompareStrIgnoreSpaceAndLinebreak(u"a !", u"a", difference), (TPoint{-1, 0}));
    EXPECT_EQ(CompareStrIgnoreSpaceAndLinebreak(u"a", u"a !", difference), (TPoint{-2, 0}));
    setScriptTokenizer(nullptr);
}

// ---- case and replacement ----

TEST(KxTextCase, SimpleCaseMappingKeepsLengths) {
    EXPECT_EQ(kxWideUpperCase(u"stra\u00dfe \u00e9"), u"STRA\u00dfE \u00c9");  // no SS
    EXPECT_EQ(kxWideLowerCase(u"\u0130X"), u"ix");             // one code point each, not "i" + dot
    EXPECT_EQ(kxWideUpperCase(u"\U00010428"), u"\U00010400");  // outside the BMP
    WideString buffer = u"abcd";
    KxCharUpperBuffW(buffer.data(), 2);
    EXPECT_EQ(buffer, u"ABcd");
    EXPECT_EQ(KxDefaultSystemCodePage(), 65001u);
}

TEST(KxTextCase, Replace) {
    EXPECT_EQ(KxWideStringReplace(u"a-a-a", u"a", u"bb", {}), u"bb-a-a");
    EXPECT_EQ(KxWideStringReplace(u"a-a-a", u"a", u"bb", {rfReplaceAll}), u"bb-bb-bb");
    EXPECT_EQ(KxWideStringReplace(u"Tab tab", u"TAB", u"x", {rfReplaceAll, rfIgnoreCase}), u"x x");
    EXPECT_EQ(KxWideStringReplace(u"id idx xid id", u"id", u"k", {rfReplaceAll}, true),
              u"k idx xid k");
    // The search goes on behind the inserted text and does not read it again, which gives "aa" and
    // not "a".
    EXPECT_EQ(KxWideStringReplace(u"aaa", u"aa", u"a", {rfReplaceAll}), u"aa");
    EXPECT_EQ(KxWideStringReplace(u"abc", u"", u"x", {rfReplaceAll}), u"abc");
}

// ---- splitting and quotes ----

TEST(KxTextSplit, StrToStrings) {
    // The old entry proves that the list is replaced, not extended. With true the empty piece
    // between two separators is kept, but the separator at the end opens no further piece.
    TKxStringArray list{u"old"};
    StrToStrings(u"a,,b,", u",", list, false);
    EXPECT_EQ(list, (TKxStringArray{u"a", u"b"}));
    StrToStrings(u"a,,b,", u",", list, true);
    EXPECT_EQ(list, (TKxStringArray{u"a", u"", u"b"}));
    StrToStrings(u" a, b", u",", list, false);
    EXPECT_EQ(list, (TKxStringArray{u" a", u" b"}));  // pieces are not trimmed
    StrToStrings(u"a::b", u"::", list, false);
    EXPECT_EQ(list, (TKxStringArray{u"a", u"b"}));
    StrToStrings(u"", u",", list, true);
    EXPECT_TRUE(list.empty());
    TWideStringList lines;
    lines.Add(u"old");
    StrToStrings(u"a,,b", u",", lines, true);
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines[1], u"");
    EXPECT_EQ(lines[2], u"b");
    TKxStringArray untouched{u"x"};
    EXPECT_EQ(StrToStringArray(u"a,b", u",", untouched, true), 0);
    EXPECT_EQ(StrToStringArrayByCR(u"a\rb", untouched, true), 0);
    EXPECT_EQ(untouched, (TKxStringArray{u"x"}));
}

TEST(KxTextSplit, Quotes) {
    // Trimming and unquoting repeat from the outside in: blanks, double quotes, brackets, then the
    // blanks inside them.
    EXPECT_EQ(removequotefromstring(u"  \"[ name ]\"  "), u"name");
    // Only the first and last characters are looked at, so the inner marks stay. A single mark is
    // both first and last and forms no pair.
    EXPECT_EQ(removequotefromstring(u"\"a\" \"b\""), u"a\" \"b");
    EXPECT_EQ(removequotefromstring(u"\""), u"\"");
    EXPECT_EQ(removequotefromstring(u"[x"), u"[x");
    EXPECT_EQ(MyTrimQuotedChar(u" \"ab\"\r\n", u'"'), u"ab");
    EXPECT_EQ(MyTrimQuotedChar(u" \"\" ", u'"'), u"");
}

TEST_F(KxText, EncloseIdentifierWithBrackets) {
    TSourceToken t;
    t.LineNo = 3;
    t.ColumnNo = 9;
    t.AsText = u"order;";
    options().SetsqlChanged(false);
    options().logs->Clear();
    // With this option on, a semicolon at the end stays outside the brackets; with it off, further
    // down, it becomes part of the name.
    options().addMissingSemicolon = true;
    doEncloseIdentifierWithBrackets(&t);
    EXPECT_EQ(t.AsText, u"[order];");
    EXPECT_TRUE(options().sqlChanged);
    ASSERT_EQ(options().logs->Count(), 1);
    EXPECT_EQ(options().logs->Strings(0), u"encloseIdentifierWithBrackets|[3,9]");
    doEncloseIdentifierWithBrackets(&t);  // already bracketed
    EXPECT_EQ(t.AsText, u"[order];");
    EXPECT_EQ(options().logs->Count(), 1);
    options().addMissingSemicolon = false;
    t.AsText = u"x;";
    doEncloseIdentifierWithBrackets(&t);
    EXPECT_EQ(t.AsText, u"[x;]");
    t.AsText = u"a]b";  // reads back as one name
    doEncloseIdentifierWithBrackets(&t);
    EXPECT_EQ(t.AsText, u"[a]]b]");
    t.AsText = u"";
    doEncloseIdentifierWithBrackets(&t);
    EXPECT_EQ(t.AsText, u"");
    // Three entries, for order, x and a]b: the bracketed and the empty name logged nothing.
    EXPECT_EQ(options().logs->Count(), 3);
}

TEST(KxTextCodes, RealTokenCodeAndType) {
    // A combined code is the token code times 1000 plus the type. 10000 is still a plain code, and
    // its type is -1 for none.
    EXPECT_EQ(getRealTokenCode(301013), 301);
    EXPECT_EQ(getRealTokenType(301013), 13);
    EXPECT_EQ(getRealTokenCode(10000), 10000);
    EXPECT_EQ(getRealTokenType(10000), -1);
    EXPECT_EQ(getRealTokenCode(264), 264);
}

// ---- hexadecimal and RTF ----

TEST(KxTextHex, Forms) {
    const uint8_t bytes[] = {0x0A, 0xFF, 0x3C};
    WideString text;
    // The second argument is the index of the last byte, not a count, so 2 covers three bytes and
    // -1 none.
    bintostr(bytes, 2, text);
    EXPECT_EQ(text, u"0AFF3C");
    bintostr(bytes, -1, text);
    EXPECT_EQ(text, u"");
    EXPECT_EQ(getAnsiCharHexStr(0xE9), u" 0xE9");
    EXPECT_EQ(getWideCharHexStr(u'\u20ac'), u" 0x20AC");
    // Here 0x20AC is written as a number, high byte first, while WideStringToHex writes the low
    // byte first, AC20.
    EXPECT_EQ(getWideStringHexStr(u"a\u20ac"), u" 0x0061 0x20AC");
    EXPECT_EQ(WideStringToHex(u"a\u20ac"), u"6100AC20");
    // The digits go into the second and third characters and the rest stays. A text that is too
    // short is brought to three characters, with a blank in front.
    WideString slot = u"%xx%";
    ToHex_(0xAB, slot);
    EXPECT_EQ(slot, u"%ab%");
    WideString shortText;
    ToHex_(0x0F, shortText);
    EXPECT_EQ(shortText, u" 0f");
}

TEST(KxTextRtf, Escaping) {
    struct Case {
        const char* id;
        std::string input;
        // raw leaves braces as they stand; keywords writes characters such as the bullet as a
        // control word instead of a code.
        bool raw, keywords;
        std::string expected;
    } cases[] = {
        {"rtf-1.code-233-latin1-byte", "\xE9", true, false, "\\'e9"},
        {"rtf-1.code-233-utf8", "\xC3\xA9", true, false, "\\u233?"},
        {"rtf-2.braces", "{a\\b}", false, false, "\\{a\\\\b\\}"},
        {"rtf-2.raw-keeps-braces", "{a}", true, false, "{a}"},
        {"rtf-3.keywords", "\x95\xA0", true, true, "\\bullet \\~"},
        {"rtf-3.no-keywords", "\x95\xA0", true, false, "\\'95\\'a0"},
        {"rtf-4.tab-and-breaks", "a\tb\r\n", true, false, "a\\'09b\r\n"},
        {"control-characters", std::string("\b\0\x1b", 3), false, false, "\\u8?\\u0?\\u27?"},
        {"rtf-5.euro", "\xE2\x82\xAC", true, false, "\\u8364?"},
        {"rtf-5.bullet-keyword", "\xE2\x80\xA2", true, true, "\\bullet "},
        {"rtf-5.high-bmp", "\xEF\xBC\xA1", true, false, "\\u-223?"},
        {"rtf-5.astral", "\xF0\x9F\x98\x80", true, false, "\\u-10179?\\u-8704?"},
        {"rtf-6.truncated-sequence", "\xE2\x82", true, false, "\\'e2\\'82"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(KxMakeRTFStr(c.input, c.raw, c.keywords), c.expected);
    }
    std::string text = "a,b";
    PrecedeCharacters(text, '#', SetOfChar{','});
    EXPECT_EQ(text, "a#,b");
}

TEST(KxTextRtf, Colours) {
    // A value without the high bit passes through unchanged. In the selection colour below,
    // 0xFF9933, blue is 0xFF, green 0x99 and red 0x33.
    EXPECT_EQ(myColorToRGB(0x123456), 0x123456u);
    EXPECT_EQ(myColorToRGB(0x80000005), 0xFFFFFFu);    // window background
    EXPECT_EQ(myColorToRGB(0x80000008), 0x000000u);    // window text
    EXPECT_EQ(myColorToRGB(0x8000000D), 0xFF9933u);    // selection, red in the lowest byte
    EXPECT_EQ(myColorToRGB(0x1FFFFFFF), 0x1FFFFFFFu);  // no colour
}

// ---- XML ----

TEST(KxTextXml, Escaping) {
    // An entity already in the text is escaped again, once: "&amp;" stands for itself.
    EXPECT_EQ(escapeXmlText(u"a<b & c>\"d\" &amp;"),
              u"a&lt;b &amp; c&gt;&quot;d&quot; &amp;amp;");
    EXPECT_EQ(escapeXmlText(u"'x'"), u"'x'");
    EXPECT_EQ(escapeXmlText(u"'x'", true), u"&apos;x&apos;");
    EXPECT_EQ(escapeXmlText(u""), u"");
    // XML allows no control character but tab, LF and CR, not even as a reference: the others
    // are shown by their pictures, one for one.
    EXPECT_EQ(escapeXmlText(std::u16string(u"a\b\0\t\r\n\x7f\x1f<", 9)),
              u"a\u2408\u2400\t\r\n\u2421\u241f&lt;");
}

// ---- names ----

TEST(KxTextNames, OutputAndHighlightingNames) {
    EXPECT_EQ(std::u16string(GetOutputName(ofCsharp)), u"csharp");
    EXPECT_EQ(std::u16string(GetOutputName(ofjavasbf)), u"java string buffer");
    EXPECT_EQ(std::u16string(GetOutputName(ofhtmlkeeplayout2modifycase)), u"html2 kp md");
    EXPECT_EQ(std::u16string(GetOutputName(ofrtfkeeplayoutmodifycase)), u"rtf kp md");
    EXPECT_EQ(std::u16string(GetOutputName(ofSql)), u"text");
    EXPECT_EQ(std::u16string(GetOutputName(ofUnknown)), u"text");
    // The name repeats the spelling of the enumerator without its prefix, so the two belong
    // together.
    EXPECT_EQ(std::u16string(GetTKxHighlightingElementName(sfkIdentifer)), u"Identifer");
    EXPECT_EQ(std::u16string(GetTKxHighlightingElementName(sfkComment_dh)), u"Comment_dh");
    EXPECT_EQ(std::u16string(GetTKxHighlightingElementName(sfkUserCustomized)), u"UserCustomized");
    EXPECT_EQ(
        std::u16string(GetTKxHighlightingElementName(static_cast<TKxHighlightingElement>(34))),
        u"unknown");
}

// ---- other ----

TEST_F(KxText, CompactStrings) {
    Script s(u"select a, -- c\r\n  b from t -- x */ y\r\nz");
    TCustomSqlStatement stmt;
    for (int i = 0; i < s.list.Count(); ++i) stmt.AddTokenToList(s[i]);
    options().MaxLengthPerLine = 100;
    EXPECT_EQ(show(CompactStrings(&stmt, false)),
              show(u"select a, /*-- c*/  b from t -- x */ y\r\n z"));
    // Breaks now also fall between tokens, but a token is not split and a line may still pass the
    // limit.
    options().MaxLengthPerLine = 10;
    EXPECT_EQ(show(CompactStrings(&stmt, false)),
              show(u"select a,\r\n /*-- c*/  b \r\nfrom t \r\n-- x */ y\r\n z"));
    options().case_keywords = coUppercase;
    options().case_identifier = coUppercase;
    Script u(u"select a");
    TCustomSqlStatement upper;
    for (int i = 0; i < u.list.Count(); ++i) upper.AddTokenToList(u[i]);
    options().MaxLengthPerLine = 100;
    EXPECT_EQ(CompactStrings(&upper, true), u"SELECT A");
    EXPECT_EQ(CompactStrings(nullptr, true), u"");
}

TEST(KxTextFiles, AutoDetectCharacterSet) {
    struct Case {
        const char* id;
        std::string bytes;
        TKxStreamCharSet expected;
    } cases[] = {
        {"bom-1.utf8", "\xEF\xBB\xBFselect", kxcsUtf8},
        {"bom-2.ff-fe", std::string("\xFF\xFEs\0", 4), kxcsUtf16BE},
        {"bom-2.fe-ff", std::string("\xFE\xFF\0s", 4), kxcsUtf16LE},
        {"bom-3.one-byte", "s", kxcsAnsi},
        {"bom-3.two-bytes-of-utf8-mark", "\xEF\xBB", kxcsAnsi},
        {"bom-3.none", "select", kxcsAnsi},
        {"bom-3.empty", "", kxcsAnsi},
    };
    const auto folder = std::filesystem::path(::testing::TempDir()) / "zant_bom";
    std::filesystem::create_directories(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The id serves as the file name, so ids must be valid in a path.
        const auto file = folder / c.id;
        // The stream is a temporary that closes at the end of this statement, so the bytes are
        // written before the detection opens the file.
        std::ofstream(file, std::ios::binary) << c.bytes;
        EXPECT_EQ(AutoDetectCharacterSet(file.string()), c.expected);
    }
    EXPECT_EQ(AutoDetectCharacterSet((folder / "missing").string()), kxcsAnsi);
    std::filesystem::remove_all(folder);
}

TEST(KxTextMarks, NoFormatMarks) {
    struct Case {
        const char* id;
        std::u16string text;
        bool enabled, begin, expected;
    } cases[] = {
        {"mark-1.begin", u"-- BEGIN_NO_FORMAT", true, true, true},
        {"mark-1.end-with-words", u"--end_no_format here on", true, false, true},
        {"mark-1.begin-is-not-end", u"-- begin_no_format", true, false, false},
        {"mark-2.disabled", u"-- begin_no_format", false, true, false},
        {"mark-2.slash-star", u"/* begin_no_format */", true, true, false},
        {"mark-2.dashes-only", u"-- - --", true, true, false},
        {"mark-2.word-with-break", u"  --- begin_no_format\r\nx", true, true, true},
        {"mark-2.longer-word", u"-- begin_no_formats", true, true, false},
    };
    // Blanks and dashes are skipped, then one whole word is compared without regard to case. Other
    // words may follow it, but one more letter, as in begin_no_formats, makes it a different word.
    for (const auto& c : cases)
        EXPECT_EQ(p3_isNoFormatMark(c.text, c.enabled, c.begin), c.expected) << c.id;
}

}  // namespace
