// Wide-string lists: loading every encoding, saving in the one asked for, line splitting, the
// remembered line end, sorted mode and case-insensitive lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/tempfolder.h"
#include "core/kxbasetype.h"  // EnumName, for readable traces
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/widecase.h"
#include "platform/widestringlist.h"

using namespace zant;

namespace {

std::vector<WideString> linesOf(const TWideStringList& list) {
    std::vector<WideString> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
    return lines;
}

struct LoadCase {
    const char* id;
    std::string bytes;
    std::vector<WideString> lines;
    TKxStreamCharSet charSet;
    WideString lineBreak;
};

TEST(WideStringList, LoadsEveryEncodingAndRemembersTheLineEnd) {
    // clang-format off
    const LoadCase cases[] = {
        {"utf8-no-mark-lf", "select\n\xC3\xA9t\xC3\xA9\n", {u"select", u"\xE9t\xE9"}, kxcsAnsi, u"\n"},
        {"utf8-mark-crlf", "\xEF\xBB\xBF" "a\r\nb", {u"a", u"b"}, kxcsUtf8, u"\r\n"},
        {"utf16-ff-fe-crlf", std::string("\xFF\xFE" "a\0\r\0\n\0\xE9\0", 10), {u"a", u"\xE9"},
         kxcsUtf16BE, u"\r\n"},
        {"utf16-fe-ff-lf", std::string("\xFE\xFF\0a\0\n\0\xE9", 8), {u"a", u"\xE9"}, kxcsUtf16LE,
         u"\n"},
        {"windows-1252", "caf\xE9\r\n\x80", {u"caf\xE9", u"\x20AC"}, kxcsAnsi, u"\r\n"},
        {"first-break-decides", "a\nb\r\nc", {u"a", u"b", u"c"}, kxcsAnsi, u"\n"},
        {"lone-cr-gives-lf", "a\rb\r\n", {u"a", u"b"}, kxcsAnsi, u"\n"},
        {"no-break", "a", {u"a"}, kxcsAnsi, u"\n"},
        {"empty-file", "", {}, kxcsAnsi, u"\n"},
    };
    // clang-format on
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TWideStringList list;
        list.LoadFromFile(folder.write("in.sql", c.bytes));
        EXPECT_EQ(linesOf(list), c.lines);
        EXPECT_EQ(list.LoadedCharSet(), c.charSet);
        EXPECT_EQ(list.LineBreak(), c.lineBreak);

        TKxMemoryStream stream(c.bytes);
        TWideStringList fromStream;
        fromStream.LoadFromStream(stream);
        EXPECT_EQ(linesOf(fromStream), c.lines);
        EXPECT_EQ(fromStream.LoadedCharSet(), c.charSet);
    }
    TWideStringList list;
    EXPECT_THROW(list.LoadFromFile(folder / "missing.sql"), EKxFileError);
}

// A load records whether the text ended with a line break, and a save ends the last line as the
// text did; SetText and a new list keep the line end after the last line.
TEST(WideStringList, LastLineEndsAsTheLoadedTextDid) {
    const struct {
        std::string bytes;
        bool endsWithLineBreak;
    } cases[] = {
        {"a\nb", false}, {"a\nb\n", true}, {"a\r\n\r\n", true},
        {"a\r", true},   {"", true},         {"\xEF\xBB\xBF" "a", false},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        TWideStringList list;
        list.LoadFromFile(folder.write("in.sql", c.bytes));
        EXPECT_EQ(list.EndsWithLineBreak(), c.endsWithLineBreak);
        TKxMemoryStream stream(c.bytes);
        TWideStringList fromStream;
        fromStream.LoadFromStream(stream);
        EXPECT_EQ(fromStream.EndsWithLineBreak(), c.endsWithLineBreak);
        // Saved back as loaded (a lone CR comes back as the line end LF).
        const std::string again = list.EncodedText(list.LoadedCharSet());
        EXPECT_EQ(again, c.bytes == "a\r" ? "a\n" : c.bytes);
        list.SetText(u"x\n");
        EXPECT_EQ(list.EndsWithLineBreak(), c.endsWithLineBreak);
    }
    TWideStringList fresh;
    fresh.Add(u"x");
    EXPECT_TRUE(fresh.EndsWithLineBreak());
    EXPECT_EQ(fresh.EncodedText(), "x\n");
    fresh.SetEndsWithLineBreak(false);
    EXPECT_EQ(fresh.EncodedText(), "x");
}

TEST(WideStringList, NonUtf8BytesRoundTripThroughWindows1252) {
    // Every byte value except the line breaks, which become line ends.
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n') bytes.push_back(static_cast<char>(b));
    }
    bytes += "\n";
    TempFolder folder;
    TWideStringList list;
    list.LoadFromFile(folder.write("all.sql", bytes));
    EXPECT_TRUE(list.LoadedAsWindows1252());
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].size(), 254u);
    EXPECT_EQ(EncodeWindows1252(list[0]) + "\n", bytes);

    // Saved as UTF-8, every character survives a reload.
    list.SaveToFile(folder / "out.sql");
    TWideStringList back;
    back.LoadFromFile(folder / "out.sql");
    EXPECT_FALSE(back.LoadedAsWindows1252());
    EXPECT_EQ(linesOf(back), linesOf(list));
}

TEST(WideStringList, SavesInTheEncodingAskedFor) {
    TWideStringList list;
    list.Add(u"a");
    list.Add(u"\xE9");
    // clang-format off
    const struct {
        TKxStreamCharSet charSet;
        WideString lineBreak;
        std::string bytes;
    } cases[] = {
        {kxcsAnsi, u"\n", "a\n\xC3\xA9\n"},
        {kxcsUtf8, u"\r\n", "\xEF\xBB\xBF" "a\r\n\xC3\xA9\r\n"},
        {kxcsUtf16BE, u"\n", std::string("\xFF\xFE" "a\0\n\0\xE9\0\n\0", 10)},
        {kxcsUtf16LE, u"\r\n", std::string("\xFE\xFF\0a\0\r\0\n\0\xE9\0\r\0\n", 14)},
    };
    // clang-format on
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.charSet));
        list.SetLineBreak(c.lineBreak);
        list.SaveToFile(folder / "out.sql", c.charSet);
        EXPECT_EQ(TempFolder::read(folder / "out.sql"), c.bytes);

        TKxMemoryStream stream;
        stream.WriteBytes("xy");
        list.SaveToStream(stream, c.charSet);
        EXPECT_EQ(stream.Bytes(), "xy" + c.bytes);

        TWideStringList back;
        back.LoadFromFile(folder / "out.sql");
        EXPECT_EQ(linesOf(back), linesOf(list));
        EXPECT_EQ(back.LoadedCharSet(), c.charSet);
        EXPECT_EQ(back.LineBreak(), c.lineBreak);
    }
    // A failed save reports and leaves nothing behind.
    EXPECT_THROW(list.SaveToFile(folder.path()), EKxFileError);
    EXPECT_EQ(folder.entryCount(), 1);
    EXPECT_EQ(TWideStringList().EncodedText(), "");
}

TEST(WideStringList, EncodesLineByLineAsTheJoinedText) {
    // The lines are encoded one by one: the bytes are those of the whole text encoded at once,
    // also for characters longer in UTF-8 than in UTF-16 and for a surrogate cut off at a line
    // end (its pair cannot reach over the line break).
    const std::vector<std::vector<WideString>> scripts = {
        {},
        {u""},
        {u"select a", u"", u"from t"},
        {u"\xE9t\xE9 \x4E2D\x6587", u"\xD83D\xDE00 ok"},
        {u"lone \xD83D", u"\xDE00 lone"},
    };
    const TKxStreamCharSet charSets[] = {kxcsAnsi, kxcsUtf8, kxcsUtf16BE, kxcsUtf16LE};
    for (const auto& lines : scripts) {
        for (const TKxStreamCharSet charSet : charSets) {
            for (const bool endsWithLineBreak : {true, false}) {
                SCOPED_TRACE(testing::Message() << lines.size() << " lines, " << EnumName(charSet)
                                                << (endsWithLineBreak ? ", ends" : ""));
                TWideStringList list;
                for (const WideString& line : lines) list.Add(line);
                list.SetLineBreak(u"\r\n");
                list.SetEndsWithLineBreak(endsWithLineBreak);
                WideString joined;
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    joined += lines[i];
                    if (endsWithLineBreak || i + 1 < lines.size()) joined += u"\r\n";
                }
                EXPECT_EQ(list.EncodedText(charSet), EncodeText(joined, charSet));
            }
        }
    }
}

TEST(WideStringList, TextSplitsAtEveryLineBreakAndJoinsWithCrLf) {
    const struct {
        const char* id;
        WideString text;
        std::vector<WideString> lines;
    } cases[] = {
        {"crlf", u"a\r\nb", {u"a", u"b"}},
        {"cr", u"a\rb", {u"a", u"b"}},
        {"lf", u"a\nb", {u"a", u"b"}},
        {"mixed", u"a\r\n\rb\n\nc", {u"a", u"", u"b", u"", u"c"}},
        {"lf-cr-is-two-breaks", u"a\n\rb", {u"a", u"", u"b"}},
        {"trailing-break-no-empty-line", u"a\r\n", {u"a"}},
        {"only-a-break", u"\n", {u""}},
        {"empty", u"", {}},
        {"nul-kept", WideString(u"a\0b", 3), {WideString(u"a\0b", 3)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TWideStringList list;
        list.SetText(c.text);
        EXPECT_EQ(linesOf(list), c.lines);
        WideString joined;
        for (const auto& line : c.lines) joined += line + u"\r\n";
        EXPECT_EQ(list.Text(), joined);
    }
    // Lines of every length across several of the blocks the scan passes at once, with tabs and
    // characters far above CR among them and each kind of break, CR LF across a block's end too.
    const WideString breaks[] = {u"\r\n", u"\r", u"\n"};
    for (std::size_t offset = 0; offset < 3; ++offset) {
        WideString text;
        std::vector<WideString> lines;
        for (std::size_t length = 0; length <= 40; ++length) {
            WideString line;
            for (std::size_t k = 0; k < length; ++k)
                line += k % 7 == 3 ? u'\t' : k % 5 == 1 ? u'\u8BED' : char16_t(u'a' + k % 26);
            lines.push_back(line);
            text += line + breaks[(length + offset) % 3];
        }
        SCOPED_TRACE(offset);
        TWideStringList list;
        list.SetText(text);
        EXPECT_EQ(linesOf(list), lines);
        // Without the last break the last line is the same.
        list.SetText(text.substr(0, text.size() - breaks[(40 + offset) % 3].size()));
        EXPECT_EQ(linesOf(list), lines);
    }
    EXPECT_EQ(TWideStringList::DetectLineBreak(u"a\r\nb\nc"), u"\r\n");
    EXPECT_EQ(TWideStringList::DetectLineBreak(u"a\rb\r\n"), u"\n");
    EXPECT_EQ(TWideStringList::DetectLineBreak(u"abc\r"), u"\n");
}

// Line ends are found several characters at a time: a break at any place among characters
// near it in value (tab, form feed, 0x0E) or far above it (0x800D, 0xFFFF, a UTF-8 sequence)
// still cuts there, and only there.
TEST(WideStringList, BreakAnywhereAmongOtherCharactersCutsThere) {
    const WideString fills[] = {u"x", u"\t", u"\v", u"\f", u"\x0E", u"\x7F", u"\x80",
                                u"\x100D", u"\x800D", u"\xFFFF", u"\xE9"};
    const WideString breaks[] = {u"\n", u"\r", u"\r\n"};
    for (const WideString& fill : fills) {
        for (const WideString& lineBreak : breaks) {
            for (int before = 0; before < 18; ++before) {
                WideString first, second;
                for (int k = 0; k < before; ++k) first += fill;
                for (int k = before; k < 18; ++k) second += fill;
                second += u"y";
                SCOPED_TRACE("fill " + ToUtf8(fill) + ", " + std::to_string(before) + " before");
                TWideStringList list;
                list.SetText(first + lineBreak + second + lineBreak);
                EXPECT_EQ(linesOf(list), (std::vector<WideString>{first, second}));
                // As UTF-8 bytes the lines are cut before they are decoded.
                const std::string bytes = ToUtf8(first + lineBreak + second);
                TKxMemoryStream stream(bytes);
                TWideStringList loaded;
                loaded.LoadFromStream(stream);
                EXPECT_EQ(linesOf(loaded), (std::vector<WideString>{first, second}));
            }
        }
    }
}

TEST(WideStringList, UpkeepAndObjects) {
    int x = 0;
    int y = 0;
    TWideStringList list;
    EXPECT_EQ(list.Add(u"one"), 0);
    EXPECT_EQ(list.AddObject(u"three", &x), 1);
    list.InsertObject(1, u"two", &y);
    list.Insert(3, u"four");
    EXPECT_EQ(linesOf(list), (std::vector<WideString>{u"one", u"two", u"three", u"four"}));
    EXPECT_EQ(list.Objects(1), &y);
    EXPECT_EQ(list.Objects(2), &x);
    EXPECT_EQ(list.Objects(0), nullptr);
    EXPECT_EQ(list.IndexOfObject(&x), 2);

    list.Delete(1);
    list.SetStrings(0, u"ONE");
    EXPECT_EQ(linesOf(list), (std::vector<WideString>{u"ONE", u"three", u"four"}));
    EXPECT_EQ(list.IndexOfObject(&y), -1);

    EXPECT_THROW(list.Strings(3), std::out_of_range);
    EXPECT_THROW(list.Delete(-1), std::out_of_range);
    EXPECT_THROW(list.Insert(4, u"x"), std::out_of_range);
    EXPECT_EQ(list.Count(), 3);

    const TWideStringList copy = list;
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.Objects(1), &x);
}

TEST(WideStringList, CaseInsensitiveIndexOfWithNonAsciiLetters) {
    TWideStringList list;
    for (const char16_t* s :
         {u"Stra\u00DFe", u"\xC9t\xC9", u"\x3A3\x3C5\x3BD", u"\x416\x443\x43A", u"tmp_"}) {
        list.Add(s);
    }
    const struct {
        const char* id;
        WideString probe;
        int index;
        int caseSensitiveIndex;
    } cases[] = {
        {"latin-lower", u"\xE9t\xE9", 1, -1},
        {"latin-exact", u"\xC9t\xC9", 1, 1},
        {"greek-final-sigma", u"\x3C2\x3A5\x39D", 2, -1},
        {"cyrillic-upper", u"\x416\x423\x41A", 3, -1},
        {"sharp-s-not-ss", u"STRASSE", -1, -1},
        {"ascii-upper", u"TMP_", 4, -1},
        {"absent", u"x", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        list.SetCaseSensitive(false);
        EXPECT_EQ(list.IndexOf(c.probe), c.index);
        list.SetCaseSensitive(true);
        EXPECT_EQ(list.IndexOf(c.probe), c.caseSensitiveIndex);
    }
}

TEST(WideStringList, SortedModeKeepsOrderAndFinds) {
    TWideStringList list;
    for (const char16_t* s : {u"delta", u"Bravo", u"alpha", u"\u00C9cho", u"charlie"}) list.Add(s);
    EXPECT_THROW(
        {
            int i;
            list.Find(u"x", i);
        },
        std::logic_error);

    list.SetSorted(true);
    EXPECT_EQ(linesOf(list),
              (std::vector<WideString>{u"alpha", u"Bravo", u"charlie", u"delta", u"\u00C9cho"}));

    // Duplicates are accepted and land after their equals; Find gives the first of them.
    EXPECT_EQ(list.Add(u"BRAVO"), 2);
    EXPECT_EQ(list.Add(u"bravo"), 3);
    EXPECT_EQ(list.Add(u"zulu"), 6);  // "z" sorts before the folded "\xE9"
    EXPECT_EQ(list.Add(u"\u00E9CHO"), 8);

    const struct {
        const char* id;
        WideString probe;
        bool found;
        int index;
    } cases[] = {
        {"first-of-duplicates", u"bRaVo", true, 1},
        {"non-ascii", u"\u00E9cho", true, 7},
        {"before-all", u"a", false, 0},
        {"between", u"c", false, 4},
        {"after-all", u"\xFF", false, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        int index = -1;
        EXPECT_EQ(list.Find(c.probe, index), c.found);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(list.IndexOf(c.probe), c.found ? c.index : -1);
    }
    EXPECT_THROW(list.Insert(0, u"x"), std::logic_error);
    EXPECT_THROW(list.SetStrings(0, u"x"), std::logic_error);

    // Loaded text is sorted too.
    list.SetText(u"b\na\nC");
    EXPECT_EQ(linesOf(list), (std::vector<WideString>{u"a", u"b", u"C"}));
    list.SetCaseSensitive(true);
    EXPECT_EQ(linesOf(list), (std::vector<WideString>{u"C", u"a", u"b"}));
}

TEST(WideStringList, CompareFunctionDecidesOrderAndLookups) {
    // Order by length only, as a caller with its own comparison would.
    TWideStringList list;
    list.SetCompareFunction([](std::u16string_view a, std::u16string_view b) {
        return static_cast<int>(a.size()) - static_cast<int>(b.size());
    });
    list.SetSorted(true);
    for (const char16_t* s : {u"ccc", u"a", u"bb"}) list.Add(s);
    EXPECT_EQ(linesOf(list), (std::vector<WideString>{u"a", u"bb", u"ccc"}));
    EXPECT_EQ(list.IndexOf(u"zz"), 1);

    list.SetCompareFunction(nullptr);
    list.Add(u"B");
    EXPECT_EQ(linesOf(list), (std::vector<WideString>{u"a", u"B", u"bb", u"ccc"}));

    TWideStringList unsorted;
    unsorted.SetText(u"b\nA\nc");
    unsorted.Sort();
    EXPECT_FALSE(unsorted.Sorted());
    EXPECT_EQ(linesOf(unsorted), (std::vector<WideString>{u"A", u"b", u"c"}));
}

}  // namespace
