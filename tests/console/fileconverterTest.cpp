// The batch converter in this process: output names, the log, folder and tree runs, and that a
// user's file is never lost or replaced by anything but its formatted SQL.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "consoletestutil.h"
#include "converter/fileconverter.h"
#include "converter/jcflog.h"
#include "converter/jcfregistrysettings.h"
#include "converter/sqlformat.h"
#include "core/kxerror.h"
#include "platform/streams.h"

namespace zant {
namespace {

using testing::TempFolder;
using testing::readFile;
using testing::writeFile;

// Letter case and spacing both differ from kLaidOut, so comparing a file with the two texts shows
// whether it was converted or left alone.
const std::string kScript = "select a\nfrom t;\n";
/// kScript as the formatter lays it out.
const std::string kLaidOut = "SELECT a\nFROM   t;\n";

/// Whether the line is "Logging started at " and a stamp "dd Mmm yyyy hh:mm:ss".
bool isLogStartLine(const std::string& line) {
    const std::string head = "Logging started at ";
    // In the pattern 0 stands for a digit, A for a capital and a for a small letter; blanks and
    // colons stand for themselves.
    const std::string shape = "00 Aaa 0000 00:00:00";
    // The length is compared first, 19 characters of head and 20 of stamp, so the index in the
    // loop stays inside the line.
    if (line.size() != head.size() + shape.size() || line.rfind(head, 0) != 0) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char above 127
        // can have; hence the cast.
        const unsigned char c = static_cast<unsigned char>(line[head.size() + i]);
        const bool matches = shape[i] == '0'   ? std::isdigit(c) != 0
                             : shape[i] == 'A' ? std::isupper(c) != 0
                             : shape[i] == 'a' ? std::islower(c) != 0
                                               : c == static_cast<unsigned char>(shape[i]);
        if (!matches) return false;
    }
    return true;
}

/// The log of this test process lies in one folder for the whole run (the log keeps its name).
const std::filesystem::path& logFolder() {
    // Static, so the folder outlives each single test and is removed when the process ends.
    static TempFolder folder;
    // The lambda runs once, at the first call. That call has to come before the log is first used,
    // because the log keeps the name it got then.
    static const bool set = [] {
        // Mode 2 takes LogFolder as the folder of the log file, as LogFolderTest below checks.
        GetRegSettings().LogFolderMode = 2;
        GetRegSettings().LogFolder = folder.path().string();
        return true;
    }();
    (void)set;
    return folder.path();
}

// A test gets its own folder and converter, but the settings and the log are shared by the whole
// process. SetUp therefore puts back the extensions that a test may have changed.
class FileConverterTest : public ::testing::Test {
protected:
    TempFolder dir;
    TFileConverter converter;
    void SetUp() override {
        // Called before anything can write to the log, so that it is created in the temporary
        // folder.
        logFolder();
        TJCFRegistrySettings& s = GetRegSettings();
        s.BackupExtension = "bak";
        // An empty output extension makes the converter use `.out`, the name that the tests below
        // look for.
        s.OutputExtension = "";
        s.LogRunTime = true;
        converter.SetDialect(DbVGeneric);
        converter.SetFileTypeFilter("all");
    }
    // Read from disk at every call, so the text is that of the latest run.
    std::string log() const { return readFile(GetLog().FileName); }
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        std::istringstream in(log());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Converts exactly one file, as Files is replaced and not extended. The loops below call it
    // repeatedly and expect the counts of files and failures to be those of the latest run alone.
    void convertFile(const std::string& file, uint8_t mode, TOutputFmt format = ofSql) {
        converter.Files = {file};
        converter.BackupMode = mode;
        converter.SetOutputFormat(format);
        converter.Convert();
    }
};

// Mode 1 names the backup, mode 2 the output, and mode 0 gives an empty name. The extension runs
// from the last dot of the file name: `/x/a.b.sql` gives `/x/a.b.txt`, while the dot in `/x.d/a`
// belongs to the folder and `.bak` is added. The dot is put in without regard to the setting, so
// `.vrl` gives `a..vrl`.
TEST(GetOutputFileNameTest, NamesByModeAndExtension) {
    struct Case {
        const char* id;
        std::string file;
        int mode;
        std::string backupExtension;
        std::string outputExtension;
        std::string expected;
    };
    const Case cases[] = {
        {"name-1.backup-default", "/x/a.sql", 1, "", "", "/x/a.bak"},
        {"name-1.output-vrl", "/x/a.sql", 2, "", "vrl", "/x/a.vrl"},
        {"name-1.output-default", "/x/a.sql", 2, "", "", "/x/a.out"},
        {"name-1.mode-0", "/x/a.sql", 0, "", "", ""},
        {"name-2.no-extension", "/x/a", 2, "", "vrl", "/x/a.vrl"},
        {"name-2.only-extension", "/x/.sql", 1, "", "", ""},
        {"name-2.only-extension-out", ".sql", 2, "", "", ""},
        {"name-2.dot-in-folder", "/x.d/a", 1, "", "", "/x.d/a.bak"},
        {"name-2.two-dots", "/x/a.b.sql", 2, "", "txt", "/x/a.b.txt"},
        {"name-2.relative", "a.sql", 1, "old", "", "a.old"},
        {"name-3.dot-given", "/x/a.sql", 2, "", ".vrl", "/x/a..vrl"},
        {"name-3.same-as-source", "/x/a.sql", 2, "", "sql", "/x/a.sql"},
    };
    TJCFRegistrySettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // One settings object serves all cases, so both extensions are assigned each time, the
        // empty ones included; otherwise a case would inherit them from the one before.
        settings.BackupExtension = c.backupExtension;
        settings.OutputExtension = c.outputExtension;
        EXPECT_EQ(settings.GetOutputFileName(c.file, c.mode), c.expected);
    }
}

TEST(GetOutputFileNameTest, BadModesAndExtensionsAreRefused) {
    TJCFRegistrySettings settings;
    // Written as try and catch because the message is compared too, which EXPECT_THROW does not
    // do. ADD_FAILURE reports the case in which nothing is raised.
    try {
        settings.GetOutputFileName("/x/a.sql", 3);
        ADD_FAILURE() << "mode 3 accepted";
    } catch (const EKxError& e) {
        EXPECT_STREQ(e.what(), "TCodeFormatSettings.Output: bad backup mode 3");
    }
    // Each of these holds a slash or two dots. They have to be raised as errors, not trimmed to
    // something usable.
    for (const char* extension : {"../b", "x/y", "..", "/etc"}) {
        SCOPED_TRACE(extension);
        settings.OutputExtension = extension;
        EXPECT_THROW(settings.GetOutputFileName("/x/a.sql", 2), EKxError);
    }
}

TEST(LogFolderTest, FolderByMode) {
    TJCFRegistrySettings settings;
    settings.LogFolder = "/some/where";
    settings.LogFolderMode = 2;
    EXPECT_EQ(settings.LogFileName(), "/some/where/vorlan.log");
    settings.LogFolderMode = 0;
    EXPECT_EQ(settings.LogFileName().filename(), "vorlan.log");
    // With mode 0 only the end of the path is checked: the file lies in a folder named vorlan.
    EXPECT_NE(settings.LogFileName().string().find("vorlan/vorlan.log"), std::string::npos);
}

TEST(LogFileTest, IsOwnerOnlyAndNeverFollowsALink) {
    TempFolder folder;
    {
        // The inner block ends the log's life, so the file is complete when it is read below.
        TJCFLog log(folder.path() / "vorlan.log");
        log.LogMessage("first", 0);
        log.Log("second");
    }
    struct stat st{};
    ASSERT_EQ(::stat((folder.path() / "vorlan.log").c_str(), &st), 0);
    // The mask keeps the nine permission bits; st_mode also holds the file type.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string text = readFile(folder.path() / "vorlan.log");
    const std::size_t firstBreak = text.find('\n');
    // Ends the test when there is no line break, as the two substr calls below need a real
    // position.
    ASSERT_NE(firstBreak, std::string::npos) << text;
    EXPECT_TRUE(isLogStartLine(text.substr(0, firstBreak))) << text;
    // The first line holds a time and can only be checked by its shape; the rest is compared as a
    // whole, which also shows that each message ends its line.
    EXPECT_EQ(text.substr(firstBreak + 1), "first\nsecond\n");

    writeFile(folder.path() / "victim.txt", "keep");
    std::filesystem::create_symlink(folder.path() / "victim.txt", folder.path() / "link.log");
    TJCFLog linked(folder.path() / "link.log");
    // Opening through the link has to fail. By default this is raised; with IgnoreIOErrors set it
    // passes in silence, and in both cases the link's target must still read "keep".
    EXPECT_THROW(linked.LogMessage("x", 0), EKxError);
    linked.IgnoreIOErrors = true;
    EXPECT_NO_THROW(linked.LogMessage("x", 0));
    EXPECT_EQ(readFile(folder.path() / "victim.txt"), "keep");
}

TEST_F(FileConverterTest, FolderRunLogsEveryStep) {
    // Of the three files only the first is to be converted: `A.SQL` matches the filter `.sql` in
    // spite of its capitals, `b.txt` does not match, and the name that begins with a dot is passed
    // over.
    writeFile(dir / "A.SQL", kScript);
    writeFile(dir / "b.txt", kScript);
    writeFile(dir / ".hidden.sql", kScript);
    // Recurse type 1 takes the files of one folder, 2 the whole tree, and 0 the names in Files.
    converter.RecurseType = 1;
    converter.BackupMode = 2;
    converter.SetSourceDirectory(dir.path().string());
    converter.SetFileTypeFilter(".sql");
    converter.Convert();
    EXPECT_EQ(converter.FileCount, 1);
    EXPECT_EQ(converter.FailedFileCount, 0);
    EXPECT_EQ(readFile(dir / "A.out"), kLaidOut);
    EXPECT_FALSE(std::filesystem::exists(dir / "b.out"));
    EXPECT_FALSE(std::filesystem::exists(dir / ".hidden.out"));

    const std::vector<std::string> lines = logLines();
    // The exact count means that the log may hold this run alone. As an ASSERT it also guards the
    // indexes 0 to 4 used below.
    ASSERT_EQ(lines.size(), 5u) << log();
    EXPECT_TRUE(isLogStartLine(lines[0])) << lines[0];
    EXPECT_EQ(lines[1], "SQL Dialect: generic");
    EXPECT_EQ(lines[2], "Processing directory " + dir.path().string() + "/");
    EXPECT_EQ(lines[3], "Processing file " + (dir / "A.SQL"));
    const std::string took = lines[4];
    ASSERT_EQ(took.rfind("Run took ", 0), 0u) << took;
    // "Run took " has 9 characters and " seconds" has 8, so a line longer than 17 has a number
    // between them. In "Run took 0.25 seconds", 21 long, substr(9, 4) gives "0.25".
    ASSERT_GT(took.size(), 17u);
    EXPECT_EQ(took.substr(took.size() - 8), " seconds");
    const std::string seconds = took.substr(9, took.size() - 17);
    EXPECT_EQ(seconds.find_first_not_of("0123456789."), std::string::npos) << took;
}

TEST_F(FileConverterTest, TreeRunTakesFilesBeforeSubFolders) {
    // The file in the sub-folder is created first, so the order of creation cannot by itself bring
    // about the order that is expected.
    writeFile(dir / "sub/b.sql", kScript);
    writeFile(dir / "a.sql", kScript);
    converter.RecurseType = 2;
    converter.BackupMode = 2;
    converter.SetSourceDirectory(dir.path().string());
    converter.Convert();
    const std::string text = log();
    const std::size_t a = text.find("Processing file " + (dir / "a.sql"));
    const std::size_t sub = text.find("Processing directory " + (dir / "sub") + "/");
    // Both positions must be real ones: npos is the largest value, and a missing folder line would
    // otherwise satisfy the comparison.
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(sub, std::string::npos);
    EXPECT_LT(a, sub);
    EXPECT_EQ(converter.FileCount, 2);
}

TEST_F(FileConverterTest, MissingFileIsLoggedAndTheOthersConverted) {
    writeFile(dir / "a.sql", kScript);
    // The good file stands between two bad entries, so the run has to go on after a failure. The
    // missing file and the empty name each count as failed.
    converter.Files = {dir / "missing.sql", dir / "a.sql", ""};
    converter.BackupMode = 2;
    converter.Convert();
    EXPECT_NE(log().find("The file \"" + (dir / "missing.sql") + "\" does not exist"),
              std::string::npos);
    // The line breaks around the text make sure that the message fills a line of its own.
    EXPECT_NE(log().find("\nEmpty file name\n"), std::string::npos);
    EXPECT_EQ(readFile(dir / "a.out"), kLaidOut);
    EXPECT_EQ(converter.FileCount, 1);
    EXPECT_EQ(converter.FailedFileCount, 2);
}

TEST_F(FileConverterTest, BackupAndOutputNamesThatHoldAFileAreRefusedNeverDeleted) {
    // Whatever holds the name is the user's: an older backup, a link, a folder.
    writeFile(dir / "victim.txt", "victim");
    // Each holder puts something different under the name that the converter wants to use. The
    // dangling link is the hard case: a check that follows links would find nothing there and take
    // the name for free.
    const struct {
        const char* id;
        std::function<void(const std::filesystem::path&)> occupy;
    } holders[] = {
        {"held-1.file", [](const auto& name) { writeFile(name, "older"); }},
        {"held-1.link",
         [&](const auto& name) { std::filesystem::create_symlink(dir / "victim.txt", name); }},
        {"held-1.dangling-link",
         [&](const auto& name) { std::filesystem::create_symlink(dir / "nothing", name); }},
        {"held-1.folder", [](const auto& name) { std::filesystem::create_directory(name); }},
    };
    for (const auto& holder : holders) {
        // Four holders with two modes make eight runs, each with a fresh source.
        for (const auto& [mode, name] : {std::pair<uint8_t, const char*>{1, "a.bak"}, {2, "a.out"}}) {
            SCOPED_TRACE(std::string(holder.id) + " " + name);
            writeFile(dir / "a.sql", kScript);
            const std::filesystem::path held = dir.path() / name;
            holder.occupy(held);
            // symlink_status looks at the link and not at its target, so a link that was replaced
            // by a file would show in the comparison below.
            const auto before = std::filesystem::symlink_status(held).type();
            convertFile(dir / "a.sql", mode);
            EXPECT_EQ(converter.FailedFileCount, 1);
            EXPECT_EQ(converter.FileCount, 0);
            EXPECT_EQ(readFile(dir / "a.sql"), kScript);
            EXPECT_EQ(std::filesystem::symlink_status(held).type(), before);
            // Only the plain file has a content of its own to compare; for the link, victim.txt is
            // checked instead.
            if (before == std::filesystem::file_type::regular) {
                EXPECT_EQ(readFile(held), "older");
            }
            // Stays "victim" only if nothing was written through the link.
            EXPECT_EQ(readFile(dir / "victim.txt"), "victim");
            EXPECT_NE(log().find((dir / "a.sql") + ": Output/backup file " + held.string() +
                                 " exists already and is left as it is; not processed"),
                      std::string::npos)
                << log();
            // Frees the name for the next round, where creating a link or writing the file needs
            // it unoccupied. For a link this removes the link and not its target.
            std::filesystem::remove_all(held);
        }
    }
}

TEST_F(FileConverterTest, NameThatTwoSourcesShareIsRefusedToBoth) {
    // Sources that differ in their extension alone share their backup or output name; no
    // file of the run may take it, in whichever order the folder lists them.
    for (uint8_t mode : {1, 2}) {
        SCOPED_TRACE(int{mode});
        // A new folder for each mode, because the run with mode 1 rewrites `b.sql` and leaves its
        // backup behind.
        TempFolder run;
        writeFile(run / "a.sql", kScript);
        writeFile(run / "a.txt", kScript);
        // The bystander: its name is shared with no other source, so it has to be converted
        // although the other two are refused.
        writeFile(run / "b.sql", kScript);
        converter.RecurseType = 1;
        converter.BackupMode = mode;
        converter.SetSourceDirectory(run.path().string());
        converter.Convert();
        const std::string shared = run / (mode == 1 ? "a.bak" : "a.out");
        EXPECT_EQ(converter.FailedFileCount, 2) << log();
        EXPECT_EQ(converter.FileCount, 1);
        EXPECT_FALSE(std::filesystem::exists(shared));
        EXPECT_EQ(readFile(run / "a.sql"), kScript);
        EXPECT_EQ(readFile(run / "a.txt"), kScript);
        // Mode 1 replaces the source after backing it up; mode 2 writes `b.out` and leaves the
        // source alone.
        EXPECT_EQ(readFile(run / "b.sql"), mode == 1 ? kLaidOut : kScript);
        // Both sources get a line of their own, each naming the other, so the pair is checked in
        // both directions.
        for (const auto& [source, other] : {std::pair{"a.sql", "a.txt"}, {"a.txt", "a.sql"}}) {
            EXPECT_NE(log().find((run / source) + ": Output/backup file " + shared +
                                 " is also the name for " + (run / other) + "; not processed"),
                      std::string::npos)
                << log();
        }
    }
    // The same in a list of files.
    writeFile(dir / "a.sql", kScript);
    writeFile(dir / "a.txt", kScript);
    // Set back to 0 after the folder runs, so that the converter takes the names in Files.
    converter.RecurseType = 0;
    converter.Files = {dir / "a.sql", dir / "a.txt"};
    converter.BackupMode = 2;
    converter.Convert();
    EXPECT_EQ(converter.FailedFileCount, 2) << log();
    EXPECT_FALSE(std::filesystem::exists(dir / "a.out"));
}

TEST_F(FileConverterTest, FailedRunsLeaveTheSourceByteIdentical) {
    struct Case {
        std::string script;
        const char* logged;
    };
    const Case cases[] = {
        // CR LF, a byte that is not UTF-8, and an unterminated literal that fails the format road.
        {"select 'caf\xe9\r\nfrom t", "not termincated"},
        // A syntax error: the script's own error, though the fallback formatter lays it out.
        {"select a from t where;\nupdate t set a = 1;\n", "expected token:"},
    };
    for (const Case& c : cases) {
        // The two modes that write to the source itself; the next test covers mode 2, where the
        // same scripts do produce a file.
        for (uint8_t mode : {0, 1}) {
            SCOPED_TRACE(c.script + " mode " + std::to_string(mode));
            writeFile(dir / "a.sql", c.script);
            convertFile(dir / "a.sql", mode);
            EXPECT_TRUE(converter.LastFileFailed);
            EXPECT_EQ(converter.FailedFileCount, 1);
            // Read in binary, so a changed line end or a recoded `\xe9` would show.
            EXPECT_EQ(readFile(dir / "a.sql"), c.script);
            EXPECT_FALSE(std::filesystem::exists(dir / "a.out"));
            EXPECT_NE(log().find(c.logged), std::string::npos) << log();
            // Nothing but the source may be in the folder, neither a backup nor a working file
            // left over from the attempt.
            for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
                EXPECT_EQ(entry.path().filename(), "a.sql");
            }
        }
    }
}

TEST_F(FileConverterTest, SeparateOutputIsWrittenWhateverTheErrors) {
    // The broken statement is laid out by the fallback formatter: the output file is written,
    // the errors are logged and the file counts as one with errors, not as one left out.
    struct Case {
        std::string script;
        const char* logged;
        const char* written;
    };
    const Case cases[] = {
        {"select a from t where;\nupdate t set a = 1;\n", "expected token:", "UPDATE t\nSET    a = 1;"},
        {"select 'caf\xe9\r\nfrom t", "not termincated", "'caf\xc3\xa9\r\nfrom t"},
    };
    // In the first case the sound second statement must come out formatted although the one before
    // it is broken. In the second the single byte `\xe9` comes out as the two UTF-8 bytes
    // `\xc3\xa9`, and the CR LF inside the literal stays.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // An output name that exists already is refused, so the file of the previous case has to
        // go first.
        std::filesystem::remove(dir / "a.out");
        writeFile(dir / "a.sql", c.script);
        convertFile(dir / "a.sql", 2);
        // LastFileFailed is set by the errors although the output exists; the two counts are what
        // tells such a file from one that was left out.
        EXPECT_TRUE(converter.LastFileFailed);
        EXPECT_EQ(converter.FailedFileCount, 0);
        EXPECT_EQ(converter.WrittenWithErrorsCount, 1);
        EXPECT_EQ(readFile(dir / "a.sql"), c.script);
        EXPECT_NE(readFile(dir / "a.out").find(c.written), std::string::npos)
            << readFile(dir / "a.out");
        EXPECT_NE(log().find(c.logged), std::string::npos) << log();
    }
}

TEST_F(FileConverterTest, FormsWithoutARuleAreNamedInTheLog) {
    // A form the grammar has no rule for is laid out by the fallback formatter with a warning
    // that names it; like any entry it leaves the source as it was in place.
    const std::string sql = "create procedure p as begin deny select on t to u end\n";
    writeFile(dir / "a.sql", sql);
    convertFile(dir / "a.sql", 0);
    EXPECT_TRUE(converter.LastFileFailed);
    EXPECT_NE(log().find("no rule for this form (DENY)"), std::string::npos) << log();
    EXPECT_EQ(readFile(dir / "a.sql"), sql);
}

TEST_F(FileConverterTest, InPlaceKeepsLineEndsAndPermissions) {
    const std::string crlf = "select a\r\nfrom t;\r\n";
    writeFile(dir / "a.sql", crlf);
    // With the common umask of 022 a newly made file would get 0644, so 0640 shows whether the
    // permissions were carried over.
    std::filesystem::permissions(dir / "a.sql", std::filesystem::perms(0640));
    convertFile(dir / "a.sql", 0);
    EXPECT_FALSE(converter.LastFileFailed) << log();
    EXPECT_EQ(readFile(dir / "a.sql"), "SELECT a\r\nFROM   t;\r\n");
    EXPECT_EQ(std::filesystem::status(dir / "a.sql").permissions(), std::filesystem::perms(0640));
}

TEST_F(FileConverterTest, ScriptWithoutAFinalLineBreakIsWrittenWithoutOne) {
    // One script without a final line break and one with CR LF; the result has to end in the same
    // way as the script did.
    for (const std::string& ending : {std::string(), std::string("\r\n")}) {
        // Traces the length, 0 or 2, since a line break would not be readable in the message.
        SCOPED_TRACE(ending.size());
        writeFile(dir / "a.sql", "select a\r\nfrom t;" + ending);
        convertFile(dir / "a.sql", 0);
        EXPECT_FALSE(converter.LastFileFailed) << log();
        EXPECT_EQ(readFile(dir / "a.sql"), "SELECT a\r\nFROM   t;" + ending);
    }
}

TEST_F(FileConverterTest, ReplacedSourceAndItsBackupKeepOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file another owner needs the super-user";
    // The ids differ from each other and from the super-user's 0, so a file left with the
    // process's own ids, or with the two exchanged, is noticed.
    constexpr uid_t kOwner = 4321;
    constexpr gid_t kGroup = 4322;
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(int{mode});
        writeFile(dir / "a.sql", kScript);
        std::filesystem::remove(dir / "a.bak");
        ASSERT_EQ(::chown((dir / "a.sql").c_str(), kOwner, kGroup), 0);
        ASSERT_EQ(::chmod((dir / "a.sql").c_str(), 0640), 0);
        convertFile(dir / "a.sql", mode);
        // An ASSERT, because a source that was never replaced would still have its owner and would
        // pass the checks below for the wrong reason.
        ASSERT_FALSE(converter.LastFileFailed) << log();
        EXPECT_EQ(readFile(dir / "a.sql"), kLaidOut);
        std::vector<std::string> kept{dir / "a.sql"};
        // Only mode 1 leaves a backup, and it must have the owner, group and permissions of the
        // original.
        if (mode == 1) kept.push_back(dir / "a.bak");
        for (const std::string& file : kept) {
            struct stat st {};
            ASSERT_EQ(::stat(file.c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, kOwner) << file;
            EXPECT_EQ(st.st_gid, kGroup) << file;
            // This mask takes in the set-id and sticky bits besides the permissions.
            EXPECT_EQ(st.st_mode & 07777, 0640u) << file;
        }
    }
}

TEST_F(FileConverterTest, OutputThatIsNotSqlNeverReplacesTheSource) {
    struct Case {
        const char* id;
        TOutputFmt format;
        const char* suffix;
    };
    const Case cases[] = {
        {"fmt-1.html", ofhtml, ".htm"},       {"fmt-1.html2", ofhtml2, ".htm"},
        {"fmt-1.rtf", ofrtf, ".rtf"},         {"fmt-1.xml", ofxml, ".htm"},
        {"fmt-1.dbobject", ofdbobject, ".dbobject.txt"},
        {"fmt-1.lang", ofCsharp, ".txt"},
    };
    for (const Case& c : cases) {
        // In the modes that would normally overwrite the source, such a result goes to a new file
        // beside it, named by adding the suffix to the full name: `a.sql` gives `a.sql.htm`.
        for (uint8_t mode : {0, 1}) {
            SCOPED_TRACE(std::string(c.id) + " mode " + std::to_string(mode));
            writeFile(dir / "a.sql", kScript);
            convertFile(dir / "a.sql", mode, c.format);
            EXPECT_EQ(readFile(dir / "a.sql"), kScript);
            EXPECT_TRUE(std::filesystem::exists(dir / ("a.sql" + std::string(c.suffix))));
            // Mode 1 makes no backup here, as the source is not replaced.
            EXPECT_FALSE(std::filesystem::exists(dir / "a.bak"));
            // Several formats share the suffix `.htm`. A file left over from one of them would
            // occupy the next one's name or make its check for existence pass.
            std::filesystem::remove(dir / ("a.sql" + std::string(c.suffix)));
        }
    }
}

TEST_F(FileConverterTest, ObjectReportFileAndItsFailure) {
    // The report in the script's line ends; a script with a syntax error gets no report file
    // and its errors are logged.
    writeFile(dir / "a.sql", kScript);
    convertFile(dir / "a.sql", 2, ofdbobject);
    EXPECT_EQ(readFile(dir / "a.sql.dbobject.txt"), "Tables:\nt\nFields:\nt.a\n");
    // The first batch is sound and the one after `go` is broken; a single error is enough to hold
    // back the whole report.
    writeFile(dir / "b.sql", "select a from t\ngo\nselect from where\n");
    convertFile(dir / "b.sql", 2, ofdbobject);
    EXPECT_FALSE(std::filesystem::exists(dir / "b.sql.dbobject.txt"));
    EXPECT_EQ(converter.FailedFileCount, 1);
    EXPECT_NE(log().find("expected token:"), std::string::npos) << log();
}

TEST_F(FileConverterTest, XmlFileHoldsTheXmlInTheScriptsLineEnds) {
    // What the console writes: the XML's lines in the script's line ends, the last one ended as
    // the script's was; the errors of a script that cannot be read are logged.
    const std::string scripts[] = {"select a from t\r\ngo\r\nselect b from u",
                                   "select a from t;\nselect 'abc from t\n"};
    for (const std::string& text : scripts) {
        SCOPED_TRACE(text);
        writeFile(dir / "a.sql", text);
        convertFile(dir / "a.sql", 2, ofxml);
        // The expected text is not written out but made from the same bytes with a direct call of
        // the formatter. The test thus checks how the converter writes the XML to the file, not
        // the XML itself.
        TWideStringList script;
        TKxMemoryStream stream(text);
        script.LoadFromStream(stream);
        const TFormatResult whole = FormatSqlText(script, DbVGeneric, ofxml);
        std::string expected;
        for (int i = 0; i < whole.Lines.Count(); ++i) {
            expected += ToUtf8(whole.Lines[i]);
            // A break goes between two lines, and after the last one only if the script ended with
            // one. Three lines give two breaks for the first script and three for the second.
            if (i + 1 < whole.Lines.Count() || script.EndsWithLineBreak())
                expected += ToUtf8(script.LineBreak());
        }
        EXPECT_EQ(readFile(dir / "a.sql.htm"), expected);
        // The two sides must agree: the message is in the log exactly when the formatter counted
        // errors.
        EXPECT_EQ(log().find("expected token:") != std::string::npos, whole.ErrorCount > 0)
            << log();
        std::filesystem::remove(dir / "a.sql.htm");
    }
}

TEST_F(FileConverterTest, OutputNamesEqualToTheSourceAreRefused) {
    writeFile(dir / "a.sql", kScript);
    // The extension `sql` turns `a.sql` into `a.sql` again. GetOutputFileName returns that name
    // without objection, so the refusal has to come from the converter.
    GetRegSettings().OutputExtension = "sql";
    // This one is refused as an extension, because of its slash, before any name is compared. Both
    // settings are shared, and SetUp puts them back for the next test.
    GetRegSettings().BackupExtension = "SQL/../sql";
    const std::pair<uint8_t, const char*> cases[] = {{1, "bad extension SQL/../sql"},
                                                     {2, "is the source file itself"}};
    for (const auto& [mode, message] : cases) {
        SCOPED_TRACE(int{mode});
        convertFile(dir / "a.sql", mode);
        EXPECT_EQ(converter.FailedFileCount, 1);
        EXPECT_EQ(converter.FileCount, 0);
        EXPECT_EQ(readFile(dir / "a.sql"), kScript);
        EXPECT_NE(log().find(message), std::string::npos) << log();
    }
}

TEST_F(FileConverterTest, ReadOnlyFilesAreSkippedInPlaceOnly) {
    writeFile(dir / "a.sql", kScript);
    std::filesystem::permissions(dir / "a.sql", std::filesystem::perms(0444));
    // Modes 0 and 1 would have to write to the read-only source and skip it; mode 2 below only
    // reads it and converts as usual.
    for (uint8_t mode : {0, 1}) {
        convertFile(dir / "a.sql", mode);
        EXPECT_NE(log().find("File: " + (dir / "a.sql") + " cannot be processed as it is read only"),
                  std::string::npos);
        EXPECT_EQ(converter.FileCount, 0);
    }
    convertFile(dir / "a.sql", 2);
    EXPECT_EQ(converter.FileCount, 1);
    EXPECT_EQ(readFile(dir / "a.out"), kLaidOut);
}

TEST_F(FileConverterTest, NameThatIsOnlyAnExtensionIsLeftAlone) {
    writeFile(dir / ".sql", kScript);
    convertFile(dir / ".sql", 2);
    // GetOutputFileName gives an empty name for such a file, and the converter must report that
    // instead of writing anywhere.
    EXPECT_NE(log().find((dir / ".sql") + ": No output/backup file specifed"), std::string::npos);
    EXPECT_EQ(readFile(dir / ".sql"), kScript);
}

TEST_F(FileConverterTest, DialectWithoutFrontEndTouchesNothing) {
    writeFile(dir / "a.sql", kScript);
    // A value for which there is no front end. The log shows the bare number in the place of a
    // dialect name, and the run ends with the file counted as failed.
    converter.SetDialect(static_cast<TDbVendor>(99));
    convertFile(dir / "a.sql", 0);
    EXPECT_EQ(converter.FailedFileCount, 1);
    EXPECT_EQ(converter.FileCount, 0);
    EXPECT_NE(log().find("SQL Dialect: 99\nNo front end"), std::string::npos) << log();
    EXPECT_EQ(readFile(dir / "a.sql"), kScript);
}

TEST_F(FileConverterTest, BadRecurseTypeIsRaised) {
    // The runs above use 0, 1 and 2; a value beyond them has to be raised to the caller and not
    // merely logged.
    converter.RecurseType = 3;
    EXPECT_THROW(converter.Convert(), EKxError);
    // The exception cuts Convert short, so the test itself closes the log that the whole process
    // shares.
    GetLog().Close();
}

}  // namespace
}  // namespace zant
