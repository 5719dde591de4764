// The second options file: what survives a save and a read, the keys written but not read back,
// the value words and their fallbacks, missing keys, and malformed or hostile files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/kxfmtopt.h"
#include "engine/platform/tempfolder.h"
#include "platform/inifile.h"

namespace zant {
namespace {

// Checks the second options format by driving TKxFmtOpt through real files in a temporary folder.
// Options are set, saved with SaveConfigToFile2 and read into a fresh object with
// ReadConfigFromFile2, while the fixture's helpers look at the same file through TKxIniFile, so
// writer and reader are judged separately. Many tests go through the catalogue from
// FmtOptCatalogue or FindFmtOpt, whose getters and setters reach an option by name. Options start
// away from the expected result, because a value that was right beforehand proves nothing. The
// fixture is built anew for each test, so no file carries over.
class SecondOptionsFile : public ::testing::Test {
protected:
    TempFolder folder;
    // Only builds the path; nothing is created, so tests also use it to name files that must not
    // exist.
    WideString pathOf(const char* name) const { return FromUtf8((folder / name).string()); }
    WideString write(const char* name, std::string_view bytes) const {
        return FromUtf8(folder.write(name, bytes).string());
    }
    std::vector<std::string> keysOf(const WideString& path) const {
        const TKxIniFile file(std::filesystem::path(ToUtf8(path)));
        std::vector<std::string> keys;
        for (const WideString& key : file.ReadSection(u"main")) keys.push_back(ToUtf8(key));
        return keys;
    }
    // The fallback "(missing)" tells an absent key from one that is present with an empty value.
    std::string valueOf(const WideString& path, const char16_t* key) const {
        const TKxIniFile file(std::filesystem::path(ToUtf8(path)));
        return ToUtf8(file.ReadString(u"main", key, u"(missing)"));
    }
    /// Options read from a file of that text.
    void readText(TKxFmtOpt& options, const std::string& text) {
        // A fatal assertion leaves only this helper, so after a failed read the calling test still
        // runs its own checks.
        ASSERT_EQ(options.ReadConfigFromFile2(write("t.ini", text)), 0);
    }
};

// The name must be in the catalogue and belong to an option with an integer getter, since neither
// pointer is tested here.
int64_t valueOfOption(const TKxFmtOpt& o, const char* name) {
    return FindFmtOpt(name)->getInt(o);
}

TEST_F(SecondOptionsFile, WrittenKeysInOrderAndWhatComesBack) {
    // Every option gets a value other than its default that the format can hold.
    const TKxFmtOpt defaults;
    TKxFmtOpt saved;
    for (const TKxFmtOptInfo& info : FmtOptCatalogue()) {
        // An option with neither setter passes through both branches untouched and keeps its
        // default in `saved`.
        if (info.setInt != nullptr) {
            const int64_t base = info.getInt(defaults);
            switch (info.kind) {
                case TKxOptionKind::Boolean:
                    info.setInt(saved, base == 0 ? 1 : 0);
                    break;
                case TKxOptionKind::Integer:
                    // Clamped integers must stay within 0 to 30 to be held unchanged, hence the
                    // remainder: a base of 2 gives 9, and a base of 30 gives 6 rather than 37.
                    info.setInt(saved, info.clamped ? (base + 7) % 31 : base + 7);
                    break;
                case TKxOptionKind::Enumeration:
                    // Stays within the first three values, because some enumerations have values
                    // without a word in this format. Such a value would be written as another
                    // one's word and not come back, as ofrtf does in the next test.
                    info.setInt(saved, (base + 1) % std::min(info.enumCount, 3));
                    break;
                case TKxOptionKind::WideCharacter:
                    // A character outside ASCII shows that the encoding survives the file as well.
                    info.setInt(saved, u'ß');
                    break;
                default:
                    break;
            }
        } else if (info.setText != nullptr) {
            // The blanks at both ends would be lost if writer or reader trimmed texts.
            info.setText(saved, u" " + info.getText(defaults) + u"é€ ");
        }
    }
    ASSERT_EQ(saved.SaveConfigToFile2(pathOf("all.ini")), 0);
    // The setters raised the flag; a successful save clears it.
    EXPECT_FALSE(saved.Dirty);
    const std::vector<std::string> keys = keysOf(pathOf("all.ini"));
    // 117 keys are the 115 that are read back plus the two blank-line counts that are only
    // written. The positions checked below count from 0 and pin the order of writing.
    ASSERT_EQ(keys.size(), 117u);
    EXPECT_EQ(keys.front(), "fmttype");
    EXPECT_EQ(keys[11], "removeLinebreakbeforeparse");
    EXPECT_EQ(keys[109], "WSAS_AfterCommaGeneral");
    EXPECT_EQ(keys.back(), "CMT_AlignContinuouslyEndOfLineComment");
    EXPECT_EQ(valueOf(pathOf("all.ini"), u"fmttype"), "tftCaseOnly");
    EXPECT_EQ(valueOf(pathOf("all.ini"), u"database"), "oracle");
    EXPECT_EQ(valueOf(pathOf("all.ini"), u"outputfmt"), "csharp");
    EXPECT_EQ(valueOf(pathOf("all.ini"), u"keywordcs"), "lowercase");
    EXPECT_EQ(valueOf(pathOf("all.ini"), u"functionnamecs"), "uppercase");
    EXPECT_EQ(valueOf(pathOf("all.ini"), u"Select_keywords_alignOption"), "right");
    EXPECT_EQ(valueOf(pathOf("all.ini"), u"quotedcharofeachLine"), "ß");
    EXPECT_EQ(valueOf(pathOf("all.ini"), u"usetab"), "1");

    // Read into options that start from the defaults: exactly the 115 options read back take
    // the saved values; the two blank-line counts are written but not read back, and every
    // option the format does not cover keeps its default.
    TKxFmtOpt loaded;
    ASSERT_EQ(loaded.ReadConfigFromFile2(pathOf("all.ini")), 0);
    int readBack = 0;
    for (const TKxFmtOptInfo& info : FmtOptCatalogue()) {
        SCOPED_TRACE(info.name);
        const bool same = info.getInt != nullptr ? info.getInt(saved) == info.getInt(loaded)
                                                 : info.getText(saved) == info.getText(loaded);
        const bool isDefault = info.getInt != nullptr
                                   ? info.getInt(defaults) == info.getInt(loaded)
                                   : info.getText(defaults) == info.getText(loaded);
        // An option counts as read back only if it has the saved value and that value is not the
        // default, which `loaded` had from the start.
        if (same && !isDefault) ++readBack;
        if (!same) {
            // An option that did not take the saved value must still have its default. This
            // catches a reader that resets an option outside the format to some third value.
            EXPECT_TRUE(isDefault);
        }
    }
    EXPECT_EQ(readBack, 115);
    EXPECT_EQ(loaded.BL_BlanklinesBetweenSeparateSql, defaults.BL_BlanklinesBetweenSeparateSql);
    EXPECT_EQ(loaded.BL_BlanklinesBetweenSqlInBlock, defaults.BL_BlanklinesBetweenSqlInBlock);
    // Proves that the count was really changed before saving; otherwise the equality above would
    // hold even if the key were read.
    EXPECT_NE(saved.BL_BlanklinesBetweenSqlInBlock, defaults.BL_BlanklinesBetweenSqlInBlock);
}

// Saving replaces a format or dialect without a word by "sql" or "generic", so the loss happens in
// the file. With ofrtf and DbVSybase the file says sql and generic, and reading gives ofSql and
// DbVGeneric.
TEST_F(SecondOptionsFile, FormatsAndDialectsWithoutAWord) {
    struct Case {
        const char* id;
        TOutputFmt format;
        TDbVendor dialect;
        const char* formatWord;
        const char* dialectWord;
        TOutputFmt formatRead;
        TDbVendor dialectRead;
    };
    const Case cases[] = {
        {"cfg2-1.html", ofhtmlkeeplayout, DbVDB2, "htmlkeeplayout", "db2", ofhtmlkeeplayout,
         DbVDB2},
        {"cfg2-1.report", ofdbobject, DbVAccess, "dbobject", "msaccess", ofdbobject, DbVAccess},
        {"cfg2-1.rtf", ofrtf, DbVSybase, "sql", "generic", ofSql, DbVGeneric},
        {"cfg2-1.back", ofFromCSharp, DbVHive, "sql", "generic", ofSql, DbVGeneric},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TKxFmtOpt saved;
        saved.SetOutputFmt(c.format);
        saved.SetDbVendor(c.dialect);
        // Each case saves over the same file, so the words checked next also show that earlier
        // values are replaced.
        ASSERT_EQ(saved.SaveConfigToFile2(pathOf("f.ini")), 0);
        EXPECT_EQ(valueOf(pathOf("f.ini"), u"outputfmt"), c.formatWord);
        EXPECT_EQ(valueOf(pathOf("f.ini"), u"database"), c.dialectWord);
        TKxFmtOpt loaded;
        ASSERT_EQ(loaded.ReadConfigFromFile2(pathOf("f.ini")), 0);
        EXPECT_EQ(loaded.OutputFmt, c.formatRead);
        EXPECT_EQ(loaded.DbVendor, c.dialectRead);
    }
}

// Each case puts one line into section "main" and looks at one option. Unknown words act
// differently by key: keywordcs=lower leaves coInitCap alone, while fmttype=case turns tftCaseOnly
// into tftGeneral.
TEST_F(SecondOptionsFile, ValueWordsAndTheirFallbacks) {
    struct Case {
        const char* id;
        const char* line;
        // The catalogue name of the option, which can differ from the key in the line: keywordcs
        // sets case_keywords.
        const char* option;
        // Set before reading. Where it differs from `after`, the read must have changed the
        // option; where both are equal, the case expects the value to be kept.
        int64_t before;
        int64_t after;
    };
    // Numbers that cannot be read, or have too many digits for 64 bits, give the missing value
    // 999. A readable one out of range is clamped, so tabsize=500 gives 30.
    const Case cases[] = {
        {"cfg2-2.case", "keywordcs=LOWERCASE", "case_keywords", coNoChange, coLowercase},
        {"cfg2-2.case-unknown", "keywordcs=lower", "case_keywords", coInitCap, coInitCap},
        {"cfg2-2.case-blanks", "datatypecs = initcapeachword ", "case_datatype", coUppercase,
         coInitCapEachWord},
        {"cfg2-2.fmttype", "fmttype=TFTCASEONLY", "FmtType", tftGeneral, tftCaseOnly},
        {"cfg2-2.fmttype-other", "fmttype=case", "FmtType", tftCaseOnly, tftGeneral},
        {"cfg2-2.dialect", "database=MySQL", "DbVendor", DbVMssql, DbVMysql},
        {"cfg2-2.dialect-other", "database=sybase", "DbVendor", DbVMssql, DbVGeneric},
        {"cfg2-2.output-other", "outputfmt=rtf", "OutputFmt", ofhtml, ofSql},
        {"cfg2-2.align-right", "Select_keywords_alignOption=Right", "Select_keywords_align",
         aloLeft, aloRight},
        {"cfg2-2.align-other", "Select_keywords_alignOption=centre", "Select_keywords_align",
         aloLeft, aloNone},
        {"cfg2-2.lines", "emptylines=ELOPRESERVE", "EmptyLines", eloRemove, eloPreserve},
        {"cfg2-2.lines-other", "emptylines=keep", "EmptyLines", eloMergeIntoOne, eloMergeIntoOne},
        {"cfg2-2.truefalse", "removelinebreakbeforeparse=TRUE", "RemoveLinebreakBeforeParse", 0,
         1},
        {"cfg2-2.truefalse-other", "trimquotedcharofeachLine=1", "TrimQuotedCharOfEachLine", 1,
         1},
        {"cfg2-2.char-empty", "quotedcharofeachLine=", "QuotedCharOfEachLine", u'x', u'"'},
        {"cfg2-2.char", "quotedcharofeachLine='x", "QuotedCharOfEachLine", u'x', u'\''},
        {"cfg2-2.int-bad", "LineWidth=wide", "LineWidth", 40, 999},
        {"cfg2-2.int-huge", "LineWidth=99999999999999999999", "LineWidth", 40, 999},
        {"cfg2-2.int-clamped", "tabsize=500", "TabSize", 4, 30},
        {"cfg2-2.bool-nonzero", "usetab=7", "UseTab", 0, 1},
        // Fallbacks that differ from the main options file's.
        {"cfg2-3.missing", "", "BEStyle_Function_leftBEIndentSize", 5, 1},
        {"cfg2-3.missing-case", "", "case_quoted_identifier", coUppercase, coLowercase},
        {"cfg2-3.missing-alias", "", "AlignAliasInSelectList", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TKxFmtOpt options;
        FindFmtOpt(c.option)->setInt(options, c.before);
        // The cfg2-3 cases have an empty line, which leaves a section without keys, so the option
        // takes its missing value.
        readText(options, std::string("[main]\n") + c.line + "\n");
        EXPECT_EQ(valueOfOption(options, c.option), c.after);
    }
}

TEST_F(SecondOptionsFile, AFileOfOneKeyGivesEveryOtherKeyItsMissingValue) {
    TKxFmtOpt options;
    options.SetLineWidth(40);              // covered: back to its missing value
    options.SetDictionaryFile(u"my.dic");  // covered: empty when missing
    options.SetCompactMode(cpmugly);       // not covered: stays
    // Lowered here so that the raised flag at the end can only come from the read.
    options.SetDirty(false);
    // Section and key are spelled in other letter cases than the writer uses, and are still found.
    readText(options, "[MAIN]\nFmtType=tftCaseOnly\n");
    EXPECT_EQ(options.FmtType, tftCaseOnly);
    EXPECT_EQ(options.LineWidth, 999);
    EXPECT_EQ(options.DictionaryFile, u"");
    EXPECT_EQ(options.OutputVarname, u"varname1");
    EXPECT_EQ(options.CompactMode, cpmugly);
    // Reading does not clear the dirty flag: the setters raised it.
    EXPECT_TRUE(options.Dirty);
}

TEST_F(SecondOptionsFile, MissingFiles) {
    TKxFmtOpt options;
    options.SetConfigFile(u"kept.ini");
    options.SetLineWidth(40);
    // The missing file is noticed before any option is touched, and ConfigFile keeps its old name.
    EXPECT_EQ(options.ReadConfigFromFile2(pathOf("nothere.ini")), -1);
    EXPECT_EQ(options.ConfigFile, u"kept.ini");
    EXPECT_EQ(options.LineWidth, 40);
    // ReadConfig2 itself takes a missing file as one without keys.
    options.SetConfigFile(pathOf("nothere.ini"));
    EXPECT_EQ(options.ReadConfig2(), 0);
    // With no keys to be found, the width goes from 40 to its missing value.
    EXPECT_EQ(options.LineWidth, 999);
}

TEST_F(SecondOptionsFile, SaveKeepsOtherContentAndFailsWithoutHarm) {
    // Holds a foreign section, a key to be overwritten and a key the format does not know.
    const WideString path = write("o.ini", "[mine]\nx=1\n[main]\nLineWidth=3\nextra=yes\n");
    TKxFmtOpt options;
    ASSERT_EQ(options.SaveConfigToFile2(path), 0);
    EXPECT_EQ(valueOf(path, u"LineWidth"), "999");
    EXPECT_EQ(valueOf(path, u"extra"), "yes");
    const TKxIniFile file(std::filesystem::path(ToUtf8(path)));
    EXPECT_EQ(ToUtf8(file.ReadString(u"mine", u"x", u"")), "1");

    // A text the file cannot hold, and a folder that does not exist: -1, nothing changed.
    const std::string before = TempFolder::read(std::filesystem::path(ToUtf8(path)));
    // The line break would split the value over two lines of the file.
    options.SetOutputVarname(u"a\r\nb");
    EXPECT_TRUE(options.Dirty);
    EXPECT_EQ(options.SaveConfigToFile2(path), -1);
    EXPECT_TRUE(options.Dirty);
    EXPECT_EQ(TempFolder::read(std::filesystem::path(ToUtf8(path))), before);
    // A storable text again, so that the next failure can only come from the folder.
    options.SetOutputVarname(u"v");
    EXPECT_EQ(options.SaveConfigToFile2(pathOf("no/such/folder.ini")), -1);
    EXPECT_TRUE(options.Dirty);
}

TEST_F(SecondOptionsFile, HostileFilesNeitherCrashNorHang) {
    std::string junk;
    // 131 is odd, so 256 steps pass through each byte value once, and 4096 steps do so 16 times.
    // The first bytes are 7, 138 and 13.
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 131 + 7) % 256);
    const std::string huge(2 * 1024 * 1024, '9');
    // The utf16 entry gives its length, 2 bytes of mark plus 6 characters of 2 bytes, because a
    // plain C string would end at its first zero byte.
    const std::pair<const char*, std::string> files[] = {
        {"binary", junk},
        {"no-section", "LineWidth=10\nkeywordcs=lowercase\n"},
        {"no-equals", "[main]\nLineWidth\n=\n==\n[\n]\n"},
        {"huge-number", "[main]\nLineWidth=" + huge + "\n"},
        {"huge-text", "[main]\noutputvarname=" + std::string(1024 * 1024, 'v') + "\n"},
        {"nul-bytes", std::string("[main]\nLineWidth=1\0" "2\n", 16)},
        {"utf16", std::string("\xff\xfe[\0m\0a\0i\0n\0]\0", 14)},
    };
    for (const auto& [id, bytes] : files) {
        SCOPED_TRACE(id);
        TKxFmtOpt options;
        const int result = options.ReadConfigFromFile2(write("h.ini", bytes));
        // Either result will do; what matters is that the call returns and leaves a usable width.
        EXPECT_TRUE(result == 0 || result == -1);
        EXPECT_GE(options.LineWidth, 0);
    }
    TKxFmtOpt options;
    readText(options, "[main]\nLineWidth=" + huge + "\n");
    // Two million digits overflow like a shorter number that is too large: the read succeeds and
    // the width takes its missing value.
    EXPECT_EQ(options.LineWidth, 999);
}

}  // namespace
}  // namespace zant
