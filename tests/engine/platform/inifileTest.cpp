// INI files: lines kept in place, case-insensitive names, the value after the first "=",
// integer and Boolean reading, and saving that never damages the old file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/tempfolder.h"
#include "platform/files.h"
#include "platform/inifile.h"

using namespace zant;

namespace {

// Edits INI text held in memory and checks it as a whole, then does the same through files on
// disk. The sample mixes comments, a blank line, an indented key and a line without "=", and two
// tests share it: one looks names up, the other compares the complete text after edits, so a
// change to the sample must be repeated there. Writes change only the object until UpdateFile or
// SaveToFile is called. Refused writes must leave the text as it was, and failed saves must leave
// the file as it was.
const char16_t* const kOptions =
    u"; written by hand\r\n"
    u"[main]\r\n"
    u"database=oracle\r\n"
    u"unknownkey=kept\r\n"
    u"  removeLinebreakbeforeparse = true\r\n"
    u"\r\n"
    u"# another comment\r\n"
    u"[Extra]\r\n"
    u"formula=a=b=c\r\n"
    u"empty=\r\n"
    u"not a key line\r\n"
    u"[codetemplate]\r\n"
    u"php_FirstLineStr=[ $x = \"\"; ]\r\n";

TEST(IniFile, FindsSectionsAndKeysWhateverTheirCase) {
    TKxIniFile ini;
    ini.SetText(kOptions);
    const struct {
        const char* id;
        WideString section;
        WideString key;
        WideString expected;
    } cases[] = {
        {"exact", u"main", u"database", u"oracle"},
        {"upper-section", u"MAIN", u"Database", u"oracle"},
        {"key-with-blanks-around", u"main", u"removelinebreakbeforeparse", u" true"},
        {"value-after-first-equals", u"extra", u"FORMULA", u"a=b=c"},
        {"present-but-empty", u"extra", u"empty", u""},
        {"brackets-kept", u"codetemplate", u"php_firstlinestr", u"[ $x = \"\"; ]"},
        {"missing-key", u"main", u"outputfmt", u"<default>"},
        {"missing-section", u"shortcut", u"sql_shortcut", u"<default>"},
        {"comment-is-no-key", u"main", u"# another comment", u"<default>"},
        {"line-before-sections", u"", u"; written by hand", u"<default>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The default is a text no value has, so a missing key can be told from "empty=", which
        // gives an empty string. Blanks around a name are dropped but those after "=" belong to
        // the value: "  removeLinebreakbeforeparse = true" yields " true".
        EXPECT_EQ(ini.ReadString(c.section, c.key, u"<default>"), c.expected);
    }
    EXPECT_TRUE(ini.SectionExists(u"EXTRA"));
    EXPECT_FALSE(ini.SectionExists(u"shortcut"));
    EXPECT_TRUE(ini.ValueExists(u"Main", u"UNKNOWNKEY"));
    EXPECT_EQ(ini.ReadSections(), (std::vector<WideString>{u"main", u"Extra", u"codetemplate"}));
    // Names come back in the case and order of the file, without the blanks around them, whatever
    // case the caller used for the section.
    EXPECT_EQ(ini.ReadSection(u"MAIN"),
              (std::vector<WideString>{u"database", u"unknownkey", u"removeLinebreakbeforeparse"}));
    EXPECT_TRUE(ini.ReadSection(u"none").empty());
}

TEST(IniFile, KeepsEveryUntouchedLineInPlace) {
    TKxIniFile ini;
    ini.SetText(kOptions);
    // Nothing has been written yet, so the text must come back unit for unit, line breaks
    // included.
    EXPECT_EQ(ini.GetText(), kOptions);
    // Rewriting values changes only their lines; new keys go after the last key of their
    // section, new sections at the end.
    EXPECT_TRUE(ini.WriteString(u"MAIN", u"DATABASE", u"mssql"));
    // All that stands before "=" is kept, with its indentation, its case and the blank, while all
    // after it is replaced: "= true" becomes "=false".
    EXPECT_TRUE(ini.WriteString(u"main", u"RemoveLinebreakBeforeParse", u"false"));
    // The new key goes directly below the last key of [main], before the blank line that sets off
    // the next section.
    EXPECT_TRUE(ini.WriteInteger(u"main", u"tabsize", -4));
    // The section does not exist yet and is created by the write. True is stored as 1.
    EXPECT_TRUE(ini.WriteBool(u"shortcut", u"sql_shortcut", true));
    EXPECT_EQ(ini.GetText(),
              u"; written by hand\r\n"
              u"[main]\r\n"
              u"database=mssql\r\n"
              u"unknownkey=kept\r\n"
              u"  removeLinebreakbeforeparse =false\r\n"
              u"tabsize=-4\r\n"
              u"\r\n"
              u"# another comment\r\n"
              u"[Extra]\r\n"
              u"formula=a=b=c\r\n"
              u"empty=\r\n"
              u"not a key line\r\n"
              u"[codetemplate]\r\n"
              u"php_FirstLineStr=[ $x = \"\"; ]\r\n"
              u"[shortcut]\r\n"
              u"sql_shortcut=1\r\n");

    ini.DeleteKey(u"main", u"UNKNOWNKEY");
    // The remaining list still contains shortcut, which the writes above added, so these steps
    // depend on their order.
    ini.EraseSection(u"extra");
    EXPECT_FALSE(ini.ValueExists(u"main", u"unknownkey"));
    EXPECT_EQ(ini.ReadSections(), (std::vector<WideString>{u"main", u"codetemplate", u"shortcut"}));
}

TEST(IniFile, ReadsIntegersAndBooleans) {
    const struct {
        const char* id;
        WideString value;
        int32_t integer;  // with default 7
        bool boolean;     // with default true
    } cases[] = {
        {"zero", u"0", 0, false},
        {"one", u"1", 1, true},
        {"other-non-zero-is-true", u"2", 2, true},
        {"negative", u"-15", -15, true},
        {"plus-sign", u"+3", 3, true},
        {"blanks-around", u" 12\t", 12, true},
        {"largest", u"2147483647", 2147483647, true},
        {"smallest", u"-2147483648", -2147483647 - 1, true},
        {"overflow", u"2147483648", 7, true},
        {"word", u"true", 7, true},
        {"hex", u"$1F", 7, true},
        {"trailing-text", u"12px", 7, true},
        {"sign-only", u"-", 7, true},
        {"empty", u"", 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TKxIniFile ini;
        // The value ends the text without a line break, so this also covers a last line that is
        // not terminated.
        ini.SetText(u"[main]\nv=" + c.value);
        // A value counts only if all of it, apart from blanks around it, is a decimal number
        // within 32 bits. 2147483648 is one too large and gives the default 7, not a wrapped
        // number; "12px" gives 7, not 12.
        EXPECT_EQ(ini.ReadInteger(u"main", u"v", 7), c.integer);
        // Booleans are read as numbers, any but zero being true. The word "true" is not understood
        // and gives true here only because that is the default.
        EXPECT_EQ(ini.ReadBool(u"main", u"v", true), c.boolean);
    }
    TKxIniFile ini;
    ini.SetText(u"[main]\nv=abc");
    // With the default turned to false, unreadable text gives false, which shows that the default
    // decides and not the text.
    EXPECT_FALSE(ini.ReadBool(u"main", u"v", false));
    EXPECT_FALSE(ini.ReadBool(u"main", u"missing", false));
    EXPECT_EQ(ini.ReadInteger(u"main", u"missing", 999), 999);
}

TEST(IniFile, RefusesTextThatWouldNotReadBackTheSame) {
    const struct {
        const char* id;
        WideString section;
        WideString key;
        WideString value;
    } cases[] = {
        {"value-with-line-break", u"main", u"k", u"a\r\nb=c"},
        {"value-with-lf", u"main", u"k", u"a\nb"},
        {"key-with-equals", u"main", u"a=b", u"v"},
        {"empty-key", u"main", u"", u"v"},
        {"key-with-blank-around", u"main", u" k", u"v"},
        {"key-as-section", u"main", u"[k]", u"v"},
        {"key-as-comment", u"main", u";k", u"v"},
        {"section-with-bracket", u"ma]in", u"k", u"v"},
        {"section-with-line-break", u"ma\nin", u"k", u"v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TKxIniFile ini;
        ini.SetText(u"[main]\nk=old\n");
        // Written as they are, these would read back as something else: the key "a=b" with value
        // "v" gives the line "a=b=v", which is key "a" with value "b=v", and the value "a\r\nb=c"
        // would add a second key "b".
        EXPECT_FALSE(ini.WriteString(c.section, c.key, c.value));
        EXPECT_EQ(ini.GetText(), u"[main]\nk=old\n");
    }
}

TEST(IniFile, LoadsAndSavesWholeFiles) {
    TempFolder folder;
    // Windows-1252 text with CR LF: read without loss, saved as UTF-8 with CR LF kept.
    const auto file = folder.write("vorlan.ini", "[main]\r\nname=caf\xE9\r\n");
    TKxIniFile ini(file);
    // A lone E9 byte is not valid UTF-8, so the file is taken as Windows-1252, where it is an e
    // with acute.
    EXPECT_EQ(ini.ReadString(u"main", u"name", u""), u"caf\xE9");
    ini.WriteString(u"main", u"tabsize", u"2");
    ASSERT_TRUE(ini.UpdateFile());
    // The single byte E9 is now the pair C3 A9, and the added line ends in CR LF like the lines
    // already there.
    EXPECT_EQ(TempFolder::read(file), "[main]\r\nname=caf\xC3\xA9\r\ntabsize=2\r\n");

    // A UTF-16 file is read by its mark.
    const auto wide =
        folder.write("wide.ini", std::string("\xFF\xFE[\0m\0]\0\n\0k\0=\0\xE9\0", 16));
    // The length 16 is the two mark bytes plus seven units of two bytes; it must be given because
    // the text is full of zero bytes.
    EXPECT_EQ(TKxIniFile(wide).ReadString(u"M", u"K", u""), u"\xE9");

    // A missing file is an empty one, created by the first save.
    TKxIniFile fresh(folder / "new.ini");
    EXPECT_TRUE(fresh.ReadSections().empty());
    fresh.WriteBool(u"main", u"usetab", false);
    ASSERT_TRUE(fresh.UpdateFile());
    // With no earlier lines to follow, new lines end in a plain LF. False is stored as 0.
    EXPECT_EQ(TempFolder::read(folder / "new.ini"), "[main]\nusetab=0\n");

    // A folder in place of the file cannot be loaded.
    std::filesystem::create_directory(folder / "dir.ini");
    // Unlike a missing file, something that exists but cannot be read is an error and not an empty
    // file.
    EXPECT_THROW(TKxIniFile(folder / "dir.ini"), EKxFileError);
}

TEST(IniFile, FailedSaveLeavesTheOldFileAndReportsIt) {
    TempFolder folder;
    const auto file = folder.write("old.ini", "[main]\nk=old\n");
    std::filesystem::create_directory(folder / "dir.ini");

    TKxIniFile ini(file);
    // Changed in memory only, so the old content found on disk at the end shows that no failed
    // save reached the file.
    ini.WriteString(u"main", u"k", u"new");
    const struct {
        const char* id;
        std::filesystem::path target;
    } cases[] = {
        {"target-is-folder", folder / "dir.ini"},
        {"folder-missing", folder / "missing" / "x.ini"},
        {"parent-is-file", file / "x.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::string error;
        // Failures to save are reported by the return value and the error text, whereas loading
        // throws.
        EXPECT_FALSE(ini.SaveToFile(c.target, &error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "dir.ini"));
    EXPECT_EQ(TempFolder::read(file), "[main]\nk=old\n");
    // old.ini and dir.ini; a third entry would be a temporary file left by a failed save.
    EXPECT_EQ(folder.entryCount(), 2);

    TKxIniFile unnamed;
    // Built without a file name, so there is nothing to update.
    EXPECT_FALSE(unnamed.UpdateFile());

    if (::geteuid() != 0) {  // permissions do not bind the superuser
        ::chmod(folder.path().c_str(), 0555);
        // With mode 0555 no entry can be created in the folder, though old.ini itself is still
        // writable.
        EXPECT_FALSE(ini.UpdateFile());
        ::chmod(folder.path().c_str(), 0755);
        EXPECT_EQ(TempFolder::read(file), "[main]\nk=old\n");
    }
}

}  // namespace
