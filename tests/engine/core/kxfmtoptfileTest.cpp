// The options file: every stored option survives a save and a read, missing keys give their
// fallbacks, the value words, the order and spelling of written keys, other content of the file
// kept, failures that leave file and options alone, and the sections "highlighter",
// "codetemplate" and "shortcut".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/kxcaserule.h"
#include "core/kxfmtopt.h"
#include "core/kxhighlighterattributes.h"
#include "engine/platform/tempfolder.h"
#include "platform/inifile.h"

using namespace zant;

namespace {

// Checks the main options file by saving TKxFmtOpt objects, reading them back and comparing them
// option by option through the catalogue. The catalogue gives each option's key, kind, fallback
// and accessors, so the broad tests need no list of their own, while smaller tables pin single
// words, numbers and messages. Results are looked at in three ways: as options, as keys seen by
// TKxIniFile, and as raw bytes where spelling and line ends matter. Most tests first move options
// away from the expected value, since an unchanged option would pass unnoticed. The last tests
// call the word routines and tab texts directly.
std::string u8(const WideString& s) { return ToUtf8(s); }

// ZANT_TEST_DATA must be a string set by the build. The files below it are shared by several
// tests, so a test that saves works on a copy in its own folder.
WideString dataFile(const char* name) {
    return FromUtf8(std::string(ZANT_TEST_DATA) + "/options/" + name);
}

/// Whether the options file stores the option: a key in "main", the highlighting font, a code
/// template or a shortcut.
bool isStoredInFile(const TKxFmtOptInfo& info) {
    const std::string name = info.name;
    // The two font options have no key in the catalogue although the file stores them, so they are
    // recognised by name.
    if (info.key != nullptr || name == "HighlightingFontname" || name == "HighlightingFontsize")
        return true;
    // Templates and shortcuts have no catalogue key either. The four template endings cover the 36
    // texts of section "codetemplate"; an option with a new ending would count as not stored until
    // it is added here.
    for (const char* suffix : {"_shortcut", "FirstLineStr", "FirstCharOfEachLine",
                               "LastCharOfEachLine", "LastCharOfLastLine"})
        if (name.ends_with(suffix)) return true;
    return false;
}

// An option without an integer getter must have a text getter; that is the only other way its
// value is reached.
bool sameValue(const TKxFmtOptInfo& info, const TKxFmtOpt& a, const TKxFmtOpt& b) {
    return info.getInt != nullptr ? info.getInt(a) == info.getInt(b)
                                  : info.getText(a) == info.getText(b);
}

std::string valueText(const TKxFmtOptInfo& info, const TKxFmtOpt& o) {
    return info.getInt != nullptr ? std::to_string(info.getInt(o)) : u8(info.getText(o));
}

/// A value the file can hold that differs from `base`: texts gain blanks at both ends and
/// characters outside ASCII, so the test also sees that nothing is trimmed or re-encoded.
void setStorableOtherValue(const TKxFmtOptInfo& info, TKxFmtOpt& o, int64_t base) {
    // There is no default branch, so a new kind of option would keep its old value here, and the
    // tests that require a changed value would fail on it.
    switch (info.kind) {
        case TKxOptionKind::Boolean:
            info.setInt(o, base == 0 ? 1 : 0);
            break;
        case TKxOptionKind::Integer:
            // The remainder keeps clamped options within 0 to 30 and still moves them: a base of
            // 30 gives 37 % 31 = 6, whereas 37 clamped to 30 would equal the base again.
            info.setInt(o, info.clamped ? (base + 7) % 31 : base + 7);
            break;
        case TKxOptionKind::Enumeration:
            // Steps to the next value and wraps from the last to the first, which differs from the
            // base as long as there are at least two values.
            info.setInt(o, (base + 1) % info.enumCount);
            break;
        case TKxOptionKind::WideCharacter:
            info.setInt(o, base == u'ß' ? u'x' : u'ß');
            break;
        case TKxOptionKind::WideText:
        case TKxOptionKind::AnsiText:
            // Builds on the option's current text, so `base` has no effect for texts. The last
            // character takes two UTF-16 units and would show a conversion that handles units one
            // by one.
            info.setText(o, u" " + info.getText(o) + u"é€😀 ");
            break;
    }
}

class OptionsFile : public ::testing::Test {
protected:
    WideString pathOf(const char* name) const { return FromUtf8((folder / name).string()); }
    WideString write(const char* name, std::string_view bytes) const {
        return FromUtf8(folder.write(name, bytes).string());
    }
    // Gives the bytes as they are, for checks on line ends, comments and key spelling that the
    // parsed view does not show.
    static std::string read(const WideString& path) {
        return TempFolder::read(std::filesystem::path(u8(path)));
    }
    /// The keys of a section of a saved file, in file order.
    static std::vector<std::string> keysOf(const WideString& path, std::u16string_view section) {
        const TKxIniFile file(std::filesystem::path(u8(path)));
        std::vector<std::string> keys;
        for (const WideString& key : file.ReadSection(section)) keys.push_back(u8(key));
        return keys;
    }

    // Each test has its own fixture object and so its own folder; equal file names in different
    // tests do not meet.
    TempFolder folder;
};

// --- The whole file ----------------------------------------------------------------------------

TEST(OptionsFileCatalogue, ReaderAndWriterOrdersNumberEveryKeyOnce) {
    // Collect the numbers already seen; insert reports a duplicate through `second`, so the
    // failure names the option that repeats one.
    std::set<int> readOrders;
    std::set<int> writeOrders;
    int keys = 0;
    for (const TKxFmtOptInfo& info : FmtOptCatalogue()) {
        if (info.key == nullptr) continue;
        ++keys;
        EXPECT_TRUE(readOrders.insert(info.readOrder).second) << info.name;
        EXPECT_TRUE(writeOrders.insert(info.writeOrder).second) << info.name;
        EXPECT_NE(info.form, TKxValueForm::None) << info.name;
        EXPECT_NE(info.writtenKey, nullptr) << info.name;
    }
    // 150 different numbers with 1 as the smallest and 150 as the largest leave no gap, so these
    // checks together prove that both orders are complete.
    EXPECT_EQ(keys, 150);
    EXPECT_EQ(*readOrders.begin(), 1);
    EXPECT_EQ(*readOrders.rbegin(), 150);
    EXPECT_EQ(*writeOrders.begin(), 1);
    EXPECT_EQ(*writeOrders.rbegin(), 150);
}

TEST_F(OptionsFile, EveryStoredOptionSurvivesSaveAndRead) {
    const TKxFmtOpt defaults;
    TKxFmtOpt saved;
    for (const TKxFmtOptInfo& info : FmtOptCatalogue()) {
        // Without a setter the option cannot be moved through the catalogue and stays at its
        // default.
        if (info.setInt == nullptr && info.setText == nullptr) continue;
        setStorableOtherValue(info, saved, info.getInt != nullptr ? info.getInt(defaults) : 0);
    }
    ASSERT_EQ(saved.SaveConfigToFile(pathOf("all.ini")), 0);

    TKxFmtOpt loaded;
    ASSERT_EQ(loaded.ReadConfigFromFile(pathOf("all.ini")), 0);
    int stored = 0;
    for (const TKxFmtOptInfo& info : FmtOptCatalogue()) {
        SCOPED_TRACE(info.name);
        // NoSetter options join the stored ones because they too must come back with the saved
        // value, although isStoredInFile may not know them.
        if (isStoredInFile(info) || info.dirty == TKxDirtyRule::NoSetter) {
            ++stored;
            // The reader started from the defaults: a value equal to them proves nothing.
            ASSERT_FALSE(sameValue(info, defaults, saved)) << valueText(info, saved);
            EXPECT_TRUE(sameValue(info, saved, loaded))
                << valueText(info, saved) << " came back as " << valueText(info, loaded);
        } else {
            // Options without a place in the file are never touched by reading.
            EXPECT_TRUE(sameValue(info, defaults, loaded)) << valueText(info, loaded);
        }
    }
    // 212 in all: 150 keys of "main", 2 font options, 1 counted through the NoSetter rule, 36
    // template texts and 23 shortcuts. A new stored option changes this sum.
    EXPECT_EQ(stored, 150 + 2 + 1 + 36 + 23);
    // This reader clears the flag, unlike ReadConfigFromFile2, which leaves it raised.
    EXPECT_FALSE(loaded.Dirty);
}

TEST_F(OptionsFile, EveryAttributeSurvivesSaveAndRead) {
    TKxFmtOpt saved;
    for (int i = 0; i < EnumTraits<TKxHighlightingElement>::count; ++i) {
        // Each element gets its own colour, 0x010203 for the first and 0x020406 for the second, so
        // attributes swapped in the file would be noticed.
        saved.HighlighterAttributes[i]->SetForeground(0x010203 * (i + 1));
        // Runs from 15 down to 0 and starts again at 15 for element 16, so that every number of
        // the four style bits is used.
        saved.HighlighterAttributes[i]->SetStyleFromInt(15 - i % 16);
    }
    ASSERT_EQ(saved.SaveConfigToFile(pathOf("colours.ini")), 0);
    TKxFmtOpt loaded;
    ASSERT_EQ(loaded.ReadConfigFromFile(pathOf("colours.ini")), 0);
    for (int i = 0; i < EnumTraits<TKxHighlightingElement>::count; ++i) {
        SCOPED_TRACE(i);
        const TKxHighlighterAttributes& a = *saved.HighlighterAttributes[i];
        const TKxHighlighterAttributes& b = *loaded.HighlighterAttributes[i];
        EXPECT_EQ(a.Foreground, b.Foreground);
        EXPECT_EQ(a.GetStyleFromInt(), b.GetStyleFromInt());
    }
}

// A missing key does not mean the default: the file has its own fallbacks. Compare MissingFile,
// where case_identifier ends as coNoChange, with this test, where it ends as coLowercase.
TEST_F(OptionsFile, MissingKeysGiveTheirFallbacksNotTheDefaults) {
    TKxFmtOpt o;
    // Start every keyed option away from its fallback, or the check below proves nothing.
    for (const TKxFmtOptInfo& info : FmtOptCatalogue()) {
        if (info.key == nullptr) continue;
        if (info.getInt != nullptr)
            setStorableOtherValue(info, o, info.missingInt);
        else
            info.setText(o, WideString(info.missingText) + u"x");
    }
    // Checks the starting point after the setters have run, since a setter may change what it is
    // given, for example by clamping.
    for (const TKxFmtOptInfo& info : FmtOptCatalogue()) {
        if (info.key == nullptr) continue;
        if (info.getInt != nullptr)
            ASSERT_NE(info.getInt(o), info.missingInt) << info.name;
        else
            ASSERT_NE(info.getText(o), WideString(info.missingText)) << info.name;
    }

    // None of the keys of "main" is present, so each keyed option has to take missingInt or
    // missingText.
    ASSERT_EQ(o.ReadConfigFromFile(dataFile("empty-main.ini")), 0);
    for (const TKxFmtOptInfo& info : FmtOptCatalogue()) {
        if (info.key == nullptr) continue;
        if (info.getInt != nullptr)
            EXPECT_EQ(info.getInt(o), info.missingInt) << info.name;
        else
            EXPECT_EQ(info.getText(o), WideString(info.missingText)) << info.name;
    }
    // These values are spelled out because the loop above takes its expectation from the catalogue
    // and would not notice a wrong entry there.
    EXPECT_EQ(o.case_identifier, coLowercase);
    EXPECT_EQ(o.case_table_name, coLowercase);
    EXPECT_FALSE(o.commaInsideList);
    EXPECT_TRUE(o.WSPadding_ParenthesesInFunctionCall);
    EXPECT_EQ(o.tableOrColumnCaseMappingFile, u" ");
    EXPECT_EQ(o.FunctionCall_Parameters_Style, asStacked);
    EXPECT_EQ(o.BEStyle_createtable_leftBEIndentSize, 0);
}

TEST_F(OptionsFile, MissingFile) {
    // ReadConfig falls back to the defaults...
    TKxFmtOpt o;
    o.SetTabSize(7);
    o.Setcase_identifier(coUppercase);
    o.SetConfigFile(pathOf("none.ini"));
    // -1 reports the missing file, but the options have been reset all the same; a caller must not
    // take the result to mean that nothing changed.
    EXPECT_EQ(o.ReadConfig(), -1);
    // 7 was set above; 2 is the default.
    EXPECT_EQ(o.TabSize, 2);
    EXPECT_EQ(o.case_identifier, coNoChange);
    EXPECT_TRUE(o.commaInsideList);
    EXPECT_FALSE(o.WSPadding_ParenthesesInFunctionCall);
    EXPECT_FALSE(o.Dirty);

    // ...while ReadConfigFromFile changes nothing.
    o.SetTabSize(7);
    EXPECT_EQ(o.ReadConfigFromFile(pathOf("none.ini")), -1);
    EXPECT_EQ(o.TabSize, 7);
    // Raised by the second SetTabSize and kept, because the failed read touched nothing.
    EXPECT_TRUE(o.Dirty);
    EXPECT_EQ(o.ConfigFile, pathOf("none.ini"));
}

// Both calls work on the path they are given, and ConfigFile must have its old name afterwards,
// whether they succeed or fail.
TEST_F(OptionsFile, FromFileAndToFileRestoreConfigFile) {
    TKxFmtOpt o;
    o.SetConfigFile(u"remembered.ini");
    EXPECT_EQ(o.SaveConfigToFile(pathOf("a.ini")), 0);
    EXPECT_EQ(o.ConfigFile, u"remembered.ini");
    EXPECT_EQ(o.ReadConfigFromFile(pathOf("a.ini")), 0);
    EXPECT_EQ(o.ConfigFile, u"remembered.ini");
    // A failed save restores it as well.
    o.SetOutputVarname(u"a\nb");
    EXPECT_EQ(o.SaveConfigToFile(pathOf("b.ini")), -1);
    EXPECT_EQ(o.ConfigFile, u"remembered.ini");
}

TEST_F(OptionsFile, ReadingClearsDirtyAndNotifiesChangedAttributesOnly) {
    TKxFmtOpt o;
    // Raised on purpose, so that the cleared flag below is the work of the read.
    o.SetDirty(true);
    int identifierCalls = 0;
    int numberCalls = 0;
    // Counts notifications for one attribute the file changes; the same counter on Number shows
    // that the others stay quiet.
    o.HighlighterAttributes[sfkIdentifer]->OnChange = [&](TKxHighlighterAttributes*) {
        ++identifierCalls;
    };
    o.HighlighterAttributes[sfkNumber]->OnChange = [&](TKxHighlighterAttributes*) {
        ++numberCalls;
    };
    ASSERT_EQ(o.ReadConfigFromFile(dataFile("by-hand.ini")), 0);
    EXPECT_FALSE(o.Dirty);
    EXPECT_EQ(identifierCalls, 1);  // Identifer_Foreground=255
    // The file also changes the font size from 10 to 12, which the attributes follow, yet that
    // alone sends no notification.
    EXPECT_EQ(numberCalls, 0);      // no keys for Number
    // The word builder is told the dictionary that was read.
    EXPECT_EQ(o.WordBuilder->DictionaryFile, o.DictionaryFile);
}

TEST_F(OptionsFile, HandWrittenFile) {
    TKxFmtOpt o;
    ASSERT_EQ(o.ReadConfigFromFile(dataFile("by-hand.ini")), 0);
    // Section and keys in other letter cases.
    EXPECT_EQ(o.DbVendor, DbVOracle);
    EXPECT_EQ(o.OutputFmt, ofhtmlkeeplayout);
    EXPECT_EQ(o.case_identifier, coLowercase);
    EXPECT_EQ(o.Select_Columnlist_Style, asStacked);
    EXPECT_EQ(o.LinefeedsAndOr_options, lfAfterAndOr);
    EXPECT_TRUE(o.RemoveLinebreakBeforeParse);
    EXPECT_FALSE(o.exec_parameters_align_value);
    EXPECT_EQ(o.HighlightingFontsize, 12);
    // The HTML size follows from the font size that was read: 12 gives 3 here, and 15 gives 4 in
    // the highlighter test below.
    EXPECT_EQ(o.HighlightingHtmlFontsize, 3);
    // The new font size is passed on to the attributes, which hold a size of their own.
    EXPECT_EQ(o.HighlighterAttributes[sfkDatatype]->Size, 12);
    EXPECT_EQ(o.HighlighterAttributes[sfkIdentifer]->Foreground, 255);
    EXPECT_TRUE(o.HighlighterAttributes[sfkIdentifer]->StyleBold);
    EXPECT_FALSE(o.HighlighterAttributes[sfkIdentifer]->StyleItalic);
    EXPECT_EQ(o.HighlightingFontname, "Courier New");
    // What is left of the stored value once its first and last character are removed.
    EXPECT_EQ(o.phpFirstLineStr, u"b");
    EXPECT_EQ(o.phpFirstCharOfEachLine, u"$%varname% .= \"");  // missing: built-in text
    EXPECT_EQ(o.sql_shortcut, u"Ctrl+F9");
    // A missing shortcut is empty, while a missing template returns to its built-in text.
    EXPECT_EQ(o.vb_shortcut, u"");
}

// --- Value words -------------------------------------------------------------------------------

TEST_F(OptionsFile, ValueWordsAndNumbers) {
    // Lies outside the values used in the table, so it can stand for "leave the default".
    constexpr int64_t kNone = -1000;
    // Each row is one line of a file, the option it sets and whether the value is reported.
    // Reported values do not share one fallback: keywordcs=shout gives coUppercase,
    // identifiercs=shout gives coLowercase, and compactmode=x keeps what was set. An accepted
    // value may still be changed without a report, as tabsize=45 becomes 30 and database=teradata
    // becomes DbVGeneric.
    const struct {
        const char* id;
        const char* line;  ///< one line of section "main"
        const char* option;
        int64_t before;  ///< value set before reading; kNone: the default
        int64_t expected;
        bool reported;  ///< the value is no word or number of its key
    } cases[] = {
        {"dialect-1.case", "database=ORACLE", "DbVendor", kNone, DbVOracle, false},
        {"dialect-1.postgres", "database=Postgres", "DbVendor", kNone, DbVPostgresql, false},
        {"dialect-1.mdx", "database=mdx", "DbVendor", kNone, DbVMdx, false},
        {"dialect-2.generic", "database=generic", "DbVendor", kNone, DbVGeneric, false},
        {"dialect-2.teradata", "database=teradata", "DbVendor", kNone, DbVGeneric, false},
        {"dialect-2.hive", "database=Hive", "DbVendor", kNone, DbVGeneric, false},
        {"dialect-2.unknown", "database=dbase", "DbVendor", kNone, DbVGeneric, true},
        {"output-1.case", "outputfmt=HTML2", "OutputFmt", kNone, ofhtml2, false},
        {"output-1.last", "outputfmt=rtfkeeplayoutmodifycase", "OutputFmt", kNone,
         ofrtfkeeplayoutmodifycase, false},
        {"output-2.unknown", "outputfmt=pdf", "OutputFmt", ofxml, ofSql, true},
        {"case-1.lower", "keywordcs=LOWERCASE", "case_keywords", kNone, coLowercase, false},
        {"case-1.initcap", "keywordcs=initcap", "case_keywords", kNone, coInitCap, false},
        {"case-1.nochange", "keywordcs=NOCHANGE", "case_keywords", kNone, coNoChange, false},
        {"case-1.eachword", "identifiercs=InitCapEachWord", "case_identifier", kNone,
         coInitCapEachWord, false},
        {"case-2.unknown", "keywordcs=shout", "case_keywords", coLowercase, coUppercase, true},
        {"case-2.unknown-identifier", "identifiercs=shout", "case_identifier", kNone, coLowercase,
         true},
        {"style-1.stacked", "Select_Columnlist_Style=Stacked", "Select_Columnlist_Style", asWrapped,
         asStacked, false},
        {"style-1.other", "Select_Columnlist_Style=x", "Select_Columnlist_Style", kNone, asWrapped,
         true},
        {"comma-1.spelling", "DefaultCommaOption=BEFORECOMMAWITHSPACE", "DefaultCommaOption", kNone,
         lfbeforeCommaWithSpace, false},
        {"comma-1.nolinebreak", "Parameters_Comma=nolinebreakcomma",
         "Parameters_LinefeedsComma_option", kNone, lfNolinebreakComma, false},
        {"comma-2.unknown", "DefaultCommaOption=x", "DefaultCommaOption", lfBeforeComma,
         lfAfterComma, true},
        {"blank-1.word", "emptylines=elopreserve", "EmptyLines", kNone, eloPreserve, false},
        {"blank-2.unknown", "emptylines=x", "EmptyLines", eloMergeIntoOne, eloMergeIntoOne, true},
        {"compact-1.word", "compactmode=CPMUGLY", "CompactMode", kNone, cpmugly, false},
        {"compact-2.unknown", "compactmode=x", "CompactMode", cpmpp, cpmpp, true},
        {"truefalse-1.upper", "andorunderwhere=TRUE", "AndOrUnderWhere", kNone, 1, false},
        {"truefalse-1.false", "trimquotedcharofeachLine=False", "TrimQuotedCharOfEachLine", 1, 0,
         false},
        {"truefalse-2.number", "andorunderwhere=1", "AndOrUnderWhere", kNone, 0, true},
        {"truefalse-2.keeps", "andorunderwhere=yes", "AndOrUnderWhere", 1, 1, true},
        {"leftright-1.left", "Select_keywords_alignOption=left", "Select_keywords_align", aloRight,
         aloLeft, false},
        {"leftright-1.none", "Select_keywords_alignOption=none", "Select_keywords_align", kNone,
         aloRight, true},
        {"bool-1.number", "usetab=5", "UseTab", kNone, 1, false},
        {"bool-1.zero", "Select_FromclauseJoinOnInNewline=0", "Select_FromclauseJoinOnInNewline",
         kNone, 0, false},
        {"bool-2.word", "Select_FromclauseJoinOnInNewline=yes", "Select_FromclauseJoinOnInNewline",
         0, 1, true},
        {"int-1.blanks", "tabsize= 4 ", "TabSize", kNone, 4, false},
        {"int-1.clamped", "tabsize=45", "TabSize", kNone, 30, false},
        {"int-2.word", "LineWidth=wide", "LineWidth", 80, 999, true},
        {"ordinal-1.after", "LinefeedsAndOr_option=1", "LinefeedsAndOr_options", kNone,
         lfAfterAndOr, false},
        {"ordinal-1.none", "LinefeedsAndOr_option=2", "LinefeedsAndOr_options", kNone,
         lfNolinebreak, false},
        {"ordinal-2.outside", "LinefeedsAndOr_option=3", "LinefeedsAndOr_options", lfNolinebreak,
         lfbeforeAndOr, true},
        {"ordinal-2.negative", "LinefeedsAndOr_option=-1", "LinefeedsAndOr_options", lfNolinebreak,
         lfbeforeAndOr, true},
        {"char-1.empty", "quotedcharofeachLine=", "QuotedCharOfEachLine", u'x', u'"', false},
        {"char-1.two", "quotedcharofeachLine=ab", "QuotedCharOfEachLine", kNone, u'a', false},
        // Words and numbers are read without the blanks around them, whatever their form.
        {"blanks-1.dialect", "database = oracle", "DbVendor", kNone, DbVOracle, false},
        {"blanks-1.case", "keywordcs = lowercase", "case_keywords", kNone, coLowercase, false},
        {"blanks-1.output", "outputfmt =\thtml ", "OutputFmt", kNone, ofhtml, false},
        {"blanks-1.style", "Select_Columnlist_Style = wrapped", "Select_Columnlist_Style",
         kNone, asWrapped, false},
        {"blanks-1.comma", "DefaultCommaOption = beforecomma ", "DefaultCommaOption", kNone,
         lfBeforeComma, false},
        {"blanks-1.blank-lines", "emptylines = elopreserve", "EmptyLines", kNone, eloPreserve,
         false},
        {"blanks-1.compaction", "compactmode = cpmugly", "CompactMode", kNone, cpmugly, false},
        {"blanks-1.truefalse", "andorunderwhere = true", "AndOrUnderWhere", kNone, 1, false},
        {"blanks-1.leftright", "Select_keywords_alignOption = left", "Select_keywords_align",
         aloRight, aloLeft, false},
        {"blanks-1.bool", "usetab = 1", "UseTab", kNone, 1, false},
        {"blanks-1.ordinal", "LinefeedsAndOr_option = 1", "LinefeedsAndOr_options", kNone,
         lfAfterAndOr, false},
        {"blanks-1.char", "quotedcharofeachLine = '", "QuotedCharOfEachLine", kNone, u'\'',
         false},
        {"blanks-2.char-only-blanks", "quotedcharofeachLine= ", "QuotedCharOfEachLine", kNone,
         u' ', false},
        {"blanks-2.inside-a-word", "keywordcs = lower case", "case_keywords", kNone,
         coUppercase, true},
        {"blanks-2.empty-word", "keywordcs =", "case_keywords", kNone, coUppercase, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const TKxFmtOptInfo* info = FindFmtOpt(c.option);
        // Stops at a misspelled option name before the pointer is used.
        ASSERT_NE(info, nullptr);
        TKxFmtOpt o;
        // Set before reading to tell a reset from a kept value: andorunderwhere=1 gives 0 from the
        // default, while andorunderwhere=yes leaves a 1 in place.
        if (c.before != kNone) info->setInt(o, c.before);
        const WideString path = write("words.ini", std::string("[main]\n") + c.line + "\n");
        // An unreadable value does not make the read fail; it is reported only through
        // ConfigProblems.
        ASSERT_EQ(o.ReadConfigFromFile(path), 0);
        EXPECT_EQ(info->getInt(o), c.expected);
        if (c.reported) {
            // Only this one value is named; the many keys missing from the file are no problem.
            ASSERT_EQ(o.ConfigProblems.size(), 1u);
            // Takes the text after the equals sign with its blanks, as the message quotes it. In
            // "keywordcs = lower case" the sign is at index 10, so the value starts at 11 and
            // keeps its leading blank.
            const std::string value = c.line + std::string(c.line).find('=') + 1;
            EXPECT_EQ(u8(o.ConfigProblems[0]), "the value \"" + value + "\" of key \"" +
                                                    info->key + "\" cannot be read");
        } else {
            // The message part is evaluated only when the check fails, so an empty list is never
            // indexed.
            EXPECT_TRUE(o.ConfigProblems.empty()) << u8(o.ConfigProblems[0]);
        }
    }
}

TEST_F(OptionsFile, UnreadableHighlighterNumbersAreNamed) {
    TKxFmtOpt o;
    // Remembered before the read, because the unreadable colour must leave exactly this value.
    const int32_t colour = o.HighlighterAttributes[sfkIdentifer]->Foreground;
    const WideString path = write("highlighter.ini",
                                  "[highlighter]\nfontname=Mono\nfontsize=big\n"
                                  "Identifer_Foreground=red\nFunction_Style=1\nOther=x\n");
    ASSERT_EQ(o.ReadConfigFromFile(path), 0);
    std::vector<std::string> problems;
    for (const WideString& p : o.ConfigProblems) problems.push_back(u8(p));
    // The problems come in the order of the font keys and then the attributes. The unknown key
    // Other is not mentioned, whatever its value.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "the value \"big\" of key \"fontsize\" cannot be read",
                            "the value \"red\" of key \"Identifer_Foreground\" cannot be read"}));
    // The unreadable values leave their options as they were; the readable ones are read.
    EXPECT_EQ(o.HighlighterAttributes[sfkIdentifer]->Foreground, colour);
    EXPECT_EQ(o.HighlighterAttributes[sfkFunction]->GetStyleFromInt(), 1);
}

// Texts keep their outer blanks, unlike words and numbers, because a blank may be part of the
// text.
TEST_F(OptionsFile, TextsAreReadUnchanged) {
    TKxFmtOpt o;
    const WideString path =
        write("texts.ini",
              "[main]\noutputvarname= wert äö \nidentifier_prefix_list=tmp_,x_\nDictionaryFile=\n");
    ASSERT_EQ(o.ReadConfigFromFile(path), 0);
    EXPECT_EQ(o.OutputVarname, u" wert äö ");
    EXPECT_EQ(o.identifier_prefix_list, u"tmp_,x_");
    EXPECT_EQ(o.DictionaryFile, u"");  // present but empty: not the fallback
}

TEST_F(OptionsFile, WordsAsWritten) {
    TKxFmtOpt o;
    o.SetDbVendor(dbvTeradata);
    // This format has its own word here, so it comes back below, whereas the dialect and the
    // alignment set beside it do not.
    o.SetOutputFmt(ofhtmlkeeplayout);
    o.Setcase_keywords(coInitCap);
    // There is no word for aloNone: it is written as "right" and so read back as aloRight.
    o.SetSelect_keywords_align(aloNone);
    o.SetDefaultCommaOption(lfbeforeCommaWithSpace);
    o.SetAndOrUnderWhere(true);
    o.SetLinefeedsAndOr_options(lfNolinebreak);
    o.SetCompactMode(cpmpp);
    ASSERT_EQ(o.SaveConfigToFile(pathOf("words.ini")), 0);
    const std::string text = read(pathOf("words.ini"));
    // The line breaks on both sides make each entry match a whole line, so neither a longer key
    // nor a longer value can pass. The entries not set above show how defaults are written.
    for (const char* line :
         {"\ndatabase=teradata\n", "\noutputfmt=htmlkeeplayout\n", "\nkeywordcs=initcap\n",
          "\nSelect_keywords_alignOption=right\n", "\nDefaultCommaOption=beforeCommaWithSpace\n",
          "\nandorunderwhere=true\n", "\nLinefeedsAndOr_option=2\n", "\ncompactmode=cpmpp\n",
          "\nidentifiercs=NoChange\n", "\nSelect_Columnlist_Style=stacked\n", "\nusetab=0\n",
          "\nquotedcharofeachLine=\"\n", "\nremoveLinebreakbeforeparse=false\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    TKxFmtOpt loaded;
    ASSERT_EQ(loaded.ReadConfigFromFile(pathOf("words.ini")), 0);
    // The word teradata was written, but the reader takes it for the generic dialect. The file
    // therefore holds more than a read gives back.
    EXPECT_EQ(loaded.DbVendor, DbVGeneric);
    EXPECT_EQ(loaded.OutputFmt, ofhtmlkeeplayout);
    EXPECT_EQ(loaded.Select_keywords_align, aloRight);

    // The reverse conversions have no word of their own.
    o.SetOutputFmt(ofFromJava);
    ASSERT_EQ(o.SaveConfigToFile(pathOf("words.ini")), 0);
    // ofFromJava is stored as sql, so the file cannot tell it from ofSql.
    EXPECT_NE(read(pathOf("words.ini")).find("\noutputfmt=sql\n"), std::string::npos);
}

TEST_F(OptionsFile, EveryWordReadsBackAsItsValue) {
    const struct {
        const char* option;
        // Also the first value not tested. The loop counts up from 0, so the values with a word
        // must come first in their enumeration; for OutputFmt it stops just before ofFromCSharp.
        int count;  ///< values that have a word of their own
    } cases[] = {
        {"OutputFmt", ofFromCSharp},
        {"DbVendor", DbVMdx + 1},
        {"case_keywords", coInitCapEachWord + 1},
        {"DefaultCommaOption", lfNolinebreakComma + 1},
        {"EmptyLines", eloPreserve + 1},
        {"CompactMode", cpmpp + 1},
        {"Select_Columnlist_Style", asWrapped + 1},
        {"Select_keywords_align", aloRight + 1},
    };
    for (const auto& c : cases) {
        const TKxFmtOptInfo* info = FindFmtOpt(c.option);
        ASSERT_NE(info, nullptr) << c.option;
        for (int value = 0; value < c.count; ++value) {
            SCOPED_TRACE(std::string(c.option) + " " + info->enumNames[value]);
            TKxFmtOpt saved;
            info->setInt(saved, value);
            ASSERT_EQ(saved.SaveConfigToFile(pathOf("word.ini")), 0);
            TKxFmtOpt loaded;
            // Starts at the neighbouring value, wrapping at the end, so a reader that ignored the
            // word would leave a wrong value. For the last of four values this is 0.
            info->setInt(loaded, (value + 1) % c.count);
            ASSERT_EQ(loaded.ReadConfigFromFile(pathOf("word.ini")), 0);
            EXPECT_EQ(info->getInt(loaded), value);
        }
    }
}

// --- Writing -----------------------------------------------------------------------------------

TEST_F(OptionsFile, NewFileHoldsTheSectionsInOrder) {
    TKxFmtOpt o;
    ASSERT_EQ(o.SaveConfigToFile(pathOf("new.ini")), 0);
    const TKxIniFile file(std::filesystem::path(u8(pathOf("new.ini"))));
    // A section appears only when something is written to it, so the list also shows that empty
    // shortcuts leave no heading behind.
    const std::vector<WideString> sections = file.ReadSections();
    ASSERT_EQ(sections.size(), 3u);  // no shortcut is set, so no section "shortcut"
    EXPECT_EQ(sections[0], u"main");
    EXPECT_EQ(sections[1], u"highlighter");
    EXPECT_EQ(sections[2], u"codetemplate");

    const auto main = keysOf(pathOf("new.ini"), u"main");
    // One key for each entry that has a key in the catalogue, as counted in
    // ReaderAndWriterOrdersNumberEveryKeyOnce.
    ASSERT_EQ(main.size(), 150u);
    EXPECT_EQ(main[0], "database");
    EXPECT_EQ(main[1], "outputfmt");
    EXPECT_EQ(main[2], "outputvarname");
    EXPECT_EQ(main.back(), "analyticFunctionInNewline");
    // Gives the position of a key, or the size of the list if it is absent. That is why a position
    // below 150 proves below that the key was written.
    const auto at = [&main](const char* key) {
        return std::find(main.begin(), main.end(), key) - main.begin();
    };
    // Checked by distance rather than by fixed position, so only the order among neighbours is
    // pinned here.
    EXPECT_EQ(at("exec_parameters_align_value"), at("exec_first_paramater_in_newline") + 1);
    EXPECT_EQ(at("Insert_Parenthesis_in_separate_line"), at("expr_concat_string_max_length") - 1);
    EXPECT_EQ(at("exec_parameters_style"), at("LinebreakBeforeParamInExec") + 3);
    EXPECT_LT(at("removeLinebreakbeforeparse"), 150);

    const auto highlighter = keysOf(pathOf("new.ini"), u"highlighter");
    // Two font keys and then a colour and a style for each of 34 elements make 70 keys.
    ASSERT_EQ(highlighter.size(), 2u + 2 * 34);
    EXPECT_EQ(highlighter[0], "fontname");
    EXPECT_EQ(highlighter[1], "fontsize");
    EXPECT_EQ(highlighter[2], "Identifer_Foreground");
    EXPECT_EQ(highlighter[3], "Identifer_Style");
    EXPECT_EQ(highlighter.back(), "UserCustomized_Style");

    const auto templates = keysOf(pathOf("new.ini"), u"codetemplate");
    // Each language has four texts, which is why the Java ones begin at index 4.
    ASSERT_EQ(templates.size(), 36u);
    EXPECT_EQ(templates[0], "phpFirstLineStr");
    EXPECT_EQ(templates[4], "javaFirstLineStr");
    EXPECT_EQ(templates.back(), "PascalLastCharOfLastLine");

    const std::string text = read(pathOf("new.ini"));
    // Template texts are written between brackets, so blanks and quotes at their ends stay visible
    // and survive the reader, which removes one character at each end.
    for (const char* line :
         {"\nIdentifer_Foreground=128\n", "\nFunction_Style=1\n", "\nfontname=Courier New\n",
          "\nfontsize=10\n", "\nCSharpLastCharOfEachLine=[ \"+\"\\n\";]\n",
          "\nphpLastCharOfEachLine=[ \";]\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(OptionsFile, SavingKeepsWhatItDoesNotWrite) {
    // The shared data file is copied first, because the save below changes it.
    const WideString path = write("kept.ini", TempFolder::read(u8(dataFile("by-hand.ini"))));
    TKxFmtOpt o;
    ASSERT_EQ(o.ReadConfigFromFile(path), 0);
    // Only this option differs from what was read, yet the save writes the whole set of keys; the
    // checks below show what it leaves alone.
    o.SetTabSize(4);
    ASSERT_EQ(o.SaveConfigToFile(path), 0);
    const std::string text = read(path);
    // Searching backwards from position 0 can match only at the start, so the comment must still
    // be the first text of the file.
    EXPECT_EQ(text.rfind("; Options written by hand", 0), 0u);
    EXPECT_NE(text.find("\r\n[Other]\r\nkeep=me\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nunknownKey=kept\r\n"), std::string::npos);
    // Keys the file spells otherwise keep their spelling and place.
    EXPECT_NE(text.find("\r\n[MAIN]\r\nDATABASE=oracle\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nRemoveLinebreakBeforeParse=true\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\ntabsize=4\r\n"), std::string::npos);
    // The first line feed belongs to the first CR LF pair, so no bare line feed comes before it.
    EXPECT_EQ(text.find('\n', 0), text.find("\r\n", 0) + 1);  // still CR LF
    // The 150 option keys and unknownKey. A key spelled in other letters was reused; had it been
    // added a second time, the number would be higher.
    EXPECT_EQ(keysOf(path, u"main").size(), 151u);
}

TEST_F(OptionsFile, FailedSaveLeavesFileAndDirtyAlone) {
    const WideString path = write("old.ini", "[main]\ntabsize=5\n");
    TKxFmtOpt o;
    // The failure is found before the old file is replaced, so its one key must still be there,
    // byte for byte.
    o.SetOutputVarname(u"two\r\nlines");  // a value no INI line can hold
    ASSERT_TRUE(o.Dirty);
    EXPECT_EQ(o.SaveConfigToFile(path), -1);
    EXPECT_EQ(read(path), "[main]\ntabsize=5\n");
    EXPECT_TRUE(o.Dirty);

    // Makes the options storable again, so the next two failures come from the path alone.
    o.SetOutputVarname(u"one line");
    EXPECT_EQ(o.SaveConfigToFile(pathOf("no-such-folder/x.ini")), -1);
    EXPECT_TRUE(o.Dirty);
    o.SetConfigFile(u"");
    // An empty ConfigFile names no file, and SaveConfig answers with -1 as for other failed saves.
    EXPECT_EQ(o.SaveConfig(), -1);
    EXPECT_TRUE(o.Dirty);

    // The same options now reach a writable path, and only this success clears the flag.
    EXPECT_EQ(o.SaveConfigToFile(path), 0);
    EXPECT_FALSE(o.Dirty);
}

TEST_F(OptionsFile, UnreadableFileIsReportedToTheCaller) {
    // A folder where the file should be cannot be loaded; the error reaches the caller.
    std::filesystem::create_directory(folder / "folder.ini");
    TKxFmtOpt o;
    // Unlike a missing folder, which gives -1, this error leaves the call as an exception, so
    // callers need to be ready for both.
    EXPECT_ANY_THROW(o.SaveConfigToFile(pathOf("folder.ini")));
}

// --- Code templates and shortcuts --------------------------------------------------------------

TEST_F(OptionsFile, TemplateValuesLoseTheirFirstAndLastCharacter) {
    // One character is cut from each end without a look at what it is, so "abc" gives "b" and
    // "[[x]]" loses only its outer brackets. Values of fewer than two characters give an empty
    // text.
    const struct {
        const char* value;
        const char16_t* expected;
    } cases[] = {
        {"abc", u"b"}, {"[x]", u"x"}, {"[]", u""},         {"ab", u""},
        {"a", u""},    {"", u""},     {"[ \";]", u" \";"}, {"[[x]]", u"[x]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TKxFmtOpt o;
        const WideString path =
            write("tpl.ini", std::string("[codetemplate]\nphpFirstLineStr=") + c.value + "\n");
        ASSERT_EQ(o.ReadConfigFromFile(path), 0);
        EXPECT_EQ(o.phpFirstLineStr, c.expected);
    }
}

TEST_F(OptionsFile, MissingTemplatesComeBackAsBuiltIn) {
    TKxFmtOpt o;
    o.SetphpFirstLineStr(u"changed");
    // An empty text is a change as well: the missing key must bring the built-in text back.
    o.SetPascalLastCharOfLastLine(u"");
    // The file has no section "codetemplate", which counts the same as a section without its keys.
    ASSERT_EQ(o.ReadConfigFromFile(dataFile("empty-main.ini")), 0);
    EXPECT_EQ(o.phpFirstLineStr, u"$%varname% = \"\";%linebreak%");
    EXPECT_EQ(o.PascalLastCharOfLastLine, u"';");
}

TEST_F(OptionsFile, Shortcuts) {
    // Starts with three shortcuts so that one can be blanked, one emptied and one left as it is.
    const WideString path = write("keys.ini",
                                  "[shortcut]\nsql_shortcut=[Ctrl+F9]\nvb_shortcut=[x]\n"
                                  "xml_shortcut=[Alt+X]\n");
    TKxFmtOpt o;
    ASSERT_EQ(o.ReadConfigFromFile(path), 0);
    EXPECT_EQ(o.sql_shortcut, u"Ctrl+F9");
    EXPECT_EQ(o.xml_shortcut, u"Alt+X");

    // Empty and blank shortcuts are not stored, and their keys leave the file; a shortcut with
    // blanks around it keeps them.
    o.Setsql_shortcut(u"   ");
    o.Setvb_shortcut(u"");
    o.Setphp_shortcut(u" Ctrl+P ");
    ASSERT_EQ(o.SaveConfigToFile(path), 0);
    const auto keys = keysOf(path, u"shortcut");
    // xml_shortcut keeps its old place and php_shortcut is added after it. The keys of the two
    // cleared shortcuts are gone, not stored as empty values.
    EXPECT_EQ(keys, (std::vector<std::string>{"xml_shortcut", "php_shortcut"}));
    EXPECT_NE(read(path).find("\nphp_shortcut=[ Ctrl+P ]\n"), std::string::npos);

    TKxFmtOpt loaded;
    // Set before reading to show that a missing key clears a shortcut; a cleared shortcut could
    // not come back as empty otherwise.
    loaded.Setsql_shortcut(u"Ctrl+Q");
    ASSERT_EQ(loaded.ReadConfigFromFile(path), 0);
    EXPECT_EQ(loaded.sql_shortcut, u"");
    EXPECT_EQ(loaded.php_shortcut, u" Ctrl+P ");
}

// Saving also removes: the stored shortcut must go because the defaults have none, while the
// unknown key and with it the section remain.
TEST_F(OptionsFile, DefaultsWriteNoShortcutAndRemoveStoredOnes) {
    const WideString path = write("keys.ini", "[shortcut]\nsql_shortcut=[Ctrl+F9]\nother=1\n");
    TKxFmtOpt defaults;
    ASSERT_EQ(defaults.SaveConfigToFile(path), 0);
    EXPECT_EQ(keysOf(path, u"shortcut"), (std::vector<std::string>{"other"}));
}

// --- Section "highlighter" ---------------------------------------------------------------------

TEST_F(OptionsFile, HighlighterKeysMissingOrUnreadableKeepCurrentValues) {
    TKxFmtOpt o;
    o.HighlighterAttributes[sfkNumber]->SetForeground(0x123456);
    o.HighlighterAttributes[sfkNumber]->SetStyleFromInt(kStyleUnderline);
    o.HighlighterAttributes[sfkSymbol]->SetForeground(0x654321);
    // Changed so that its return to the default name is visible; the file has no fontname.
    o.SetHighlightingFontname("Mono");
    const WideString path =
        write("hl.ini", "[highlighter]\nSymbol_Foreground=blue\nSymbol_Style=x\nfontsize=15\n");
    ASSERT_EQ(o.ReadConfigFromFile(path), 0);
    EXPECT_EQ(o.HighlighterAttributes[sfkNumber]->Foreground, 0x123456);
    EXPECT_EQ(o.HighlighterAttributes[sfkNumber]->GetStyleFromInt(), kStyleUnderline);
    EXPECT_EQ(o.HighlighterAttributes[sfkSymbol]->Foreground, 0x654321);
    // No style was set above, so the unreadable one leaves the 0 that was there.
    EXPECT_EQ(o.HighlighterAttributes[sfkSymbol]->GetStyleFromInt(), 0);
    // The font falls back to the defaults, and every attribute follows the font.
    EXPECT_EQ(o.HighlightingFontname, "Courier New");
    EXPECT_EQ(o.HighlighterAttributes[sfkNumber]->fontname, "Courier New");
    EXPECT_EQ(o.HighlightingFontsize, 15);
    EXPECT_EQ(o.HighlightingHtmlFontsize, 4);
    EXPECT_EQ(o.HighlighterAttributes[sfkUserCustomized]->Size, 15);
}

// --- Value-word routines -----------------------------------------------------------------------

TEST(OptionsFileWords, ReadWithDefaultWord) {
    // Filled from text in memory, so these routines are tested without a file on disk.
    TKxIniFile file;
    file.SetText(u"[s]\ncase=InitCap\nbad=xyz\nstyle=WRAPPED\ncomma=BeforeComma\n");
    EXPECT_EQ(TKxFmtOpt::ReadCaseOption(file, u"s", u"case", u"uppercase"), coInitCap);
    EXPECT_EQ(TKxFmtOpt::ReadCaseOption(file, u"s", u"missing", u"lowercase"), coLowercase);
    // An unknown word is treated like a missing key: both end in the default word given by the
    // caller.
    EXPECT_EQ(TKxFmtOpt::ReadCaseOption(file, u"s", u"bad", u"lowercase"), coLowercase);
    // Here the default word is itself unknown, which leaves coNoChange as the last resort.
    EXPECT_EQ(TKxFmtOpt::ReadCaseOption(file, u"s", u"bad", u"bad"), coNoChange);
    EXPECT_EQ(TKxFmtOpt::ReadAlignStyle(file, u"s", u"style", u"stacked"), asWrapped);
    EXPECT_EQ(TKxFmtOpt::ReadAlignStyle(file, u"s", u"missing", u"stacked"), asStacked);
    EXPECT_EQ(TKxFmtOpt::ReadCommaOption(file, u"s", u"comma", u"aftercomma"), lfBeforeComma);
    EXPECT_EQ(TKxFmtOpt::ReadCommaOption(file, u"s", u"bad", u"NolinebreakComma"),
              lfNolinebreakComma);

    // The key w is written again by each call below, so every check also shows that the previous
    // word was replaced.
    EXPECT_TRUE(TKxFmtOpt::WriteCaseOption(file, u"s", u"w", coInitCapEachWord));
    EXPECT_EQ(file.ReadString(u"s", u"w", u""), u"initcapeachword");
    // 9 has no word of its own and is written as NoChange.
    EXPECT_TRUE(TKxFmtOpt::WriteCaseOption(file, u"s", u"w", static_cast<TCaseOption>(9)));
    EXPECT_EQ(file.ReadString(u"s", u"w", u""), u"NoChange");
    EXPECT_TRUE(TKxFmtOpt::WriteCommaOption(file, u"s", u"w", lfNolinebreakComma));
    EXPECT_EQ(file.ReadString(u"s", u"w", u""), u"NolinebreakComma");
    EXPECT_TRUE(TKxFmtOpt::WriteAlignStyle(file, u"s", u"w", asWrapped));
    EXPECT_EQ(file.ReadString(u"s", u"w", u""), u"wrapped");
}

TEST(OptionsFileTabs, TabTextsFollowTheTabSizes) {
    TKxFmtOpt o;
    o.SetTabSize(3);
    o.SetInputTabSize(0);
    // One entity for each column, three for a tab size of 3, since HTML would join plain blanks
    // into one. The RTF text uses plain blanks.
    EXPECT_EQ(o.GetTabHtmlStr(), u"&nbsp;&nbsp;&nbsp;");
    EXPECT_EQ(o.GetTabRTFStr(), u"   ");
    EXPECT_EQ(o.GetInputTabHtmlStr(), u"");
    EXPECT_EQ(o.GetInputTabRTFStr(), u"");
    o.InputTabSize = -2;  // written directly, past the setter's limits
    // A negative size gives an empty text; taken as an unsigned length, -2 would be a huge number.
    EXPECT_EQ(o.GetInputTabRTFStr(), u"");
}

}  // namespace
