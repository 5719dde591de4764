// Existence tests, whole-file reads, atomic replacement and the XDG folders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "engine/platform/tempfolder.h"
#include "platform/files.h"

using namespace zant;
namespace fs = std::filesystem;

namespace {

// Runs the file helpers against real folders and the real process environment. The tests that
// touch files make their own TempFolder, act on paths inside it, and then look at both the
// reported result and what is left on disk; counting the entries exposes a forgotten temporary
// file. The XDG tests set their variables through ScopedEnv, which puts the old values back at the
// end of each case, so the cases do not depend on their order.
TEST(Files, ExistenceAndReading) {
    TempFolder folder;
    // The length is given because the text holds a NUL; without it the string would end after "x"
    // and the later read would not test binary content.
    const auto file = folder.write("a.sql", std::string("x\0y", 3));
    fs::create_directory(folder / "sub");

    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(folder / "sub"));
    EXPECT_FALSE(FileExists(folder / "none"));
    EXPECT_TRUE(DirectoryExists(folder / "sub"));
    EXPECT_FALSE(DirectoryExists(file));

    EXPECT_EQ(ReadFileBytes(file), std::string("x\0y", 3));
    EXPECT_THROW(ReadFileBytes(folder / "none"), EKxFileError);
    // POSIX lets a folder be opened for reading, so the error may appear only at the read itself;
    // it must still be reported.
    EXPECT_THROW(ReadFileBytes(folder / "sub"), EKxFileError);
    try {
        ReadFileBytes(folder / "none");
    } catch (const EKxFileError& e) {
        // The message has to name the path. The earlier EXPECT_THROW already makes sure that this
        // call throws.
        EXPECT_NE(std::string(e.what()).find("none"), std::string::npos) << e.what();
    }

    EXPECT_TRUE(ForceDirectories(folder / "p" / "q" / "r"));
    EXPECT_TRUE(DirectoryExists(folder / "p" / "q" / "r"));
    // A regular file in the path cannot become a folder; this is reported by the return value, not
    // by an exception.
    EXPECT_FALSE(ForceDirectories(file / "below-a-file"));
}

TEST(Files, ReplaceCreatesOrReplacesAndLeavesNoTemporaryFile) {
    TempFolder folder;
    ReplaceFileAtomically(folder / "new.ini", "first");
    EXPECT_EQ(TempFolder::read(folder / "new.ini"), "first");

    const auto file = folder.write("kept.sql", "old");
    ::chmod(file.c_str(), 0640);
    ReplaceFileAtomically(file, "new");
    EXPECT_EQ(TempFolder::read(file), "new");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // A freshly created file would get its mode from the umask, so the replacement has to carry
    // 0640 over. The mask drops the file type bits.
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    // A link keeps pointing at the replaced file.
    fs::create_symlink(file, folder / "link.sql");
    // A plain rename onto the link would replace the link itself, so the write has to go to the
    // file it points at.
    ReplaceFileAtomically(folder / "link.sql", "through link");
    EXPECT_TRUE(fs::is_symlink(folder / "link.sql"));
    EXPECT_EQ(TempFolder::read(file), "through link");

    // A name near the length limit still leaves room for the temporary name.
    const std::string longName(250, 'n');
    // File names on Linux are usually limited to 255 bytes, so 250 leaves only five for anything
    // appended to the name.
    ReplaceFileAtomically(folder / longName, "long");
    EXPECT_EQ(TempFolder::read(folder / longName), "long");

    // new.ini, kept.sql, link.sql and the long name; a fifth entry would be a leftover temporary
    // file.
    EXPECT_EQ(folder.entryCount(), 4);
}

TEST(Files, FailedReplaceLeavesTargetAndReports) {
    TempFolder folder;
    const auto file = folder.write("old.sql", "old");
    fs::create_directory(folder / "dir");

    const struct {
        const char* id;
        fs::path target;
    } cases[] = {
        {"target-is-folder", folder / "dir"},
        {"folder-missing", folder / "missing" / "x.sql"},
        {"parent-is-file", file / "x.sql"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_THROW(ReplaceFileAtomically(c.target, "new"), EKxFileError);
    }
    EXPECT_TRUE(DirectoryExists(folder / "dir"));
    EXPECT_EQ(TempFolder::read(file), "old");
    EXPECT_EQ(folder.entryCount(), 2);
}

TEST(Files, ReplaceInReadOnlyFolderFails) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    TempFolder folder;
    const auto file = folder.write("old.sql", "old");
    ::chmod(folder.path().c_str(), 0555);
    // The file itself stays writable, so writing in place would succeed. The failure shows that a
    // replacement needs a new entry in the folder.
    EXPECT_THROW(ReplaceFileAtomically(file, "new"), EKxFileError);
    ::chmod(folder.path().c_str(), 0755);
    EXPECT_EQ(TempFolder::read(file), "old");
    EXPECT_EQ(folder.entryCount(), 1);
}

/// Sets or unsets an environment variable for the scope of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied at once, because the pointer from getenv may no longer hold the old value after
        // setenv.
        if (const char* old = std::getenv(name)) saved_ = old;
        // Null removes the variable, while "" sets it to empty; the XDG cases need both states.
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { saved_ ? ::setenv(name_, saved_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    // Without a value the variable was unset before, which the destructor restores as unset, not
    // as empty.
    std::optional<std::string> saved_;
};

TEST(Files, XdgFolders) {
    const struct {
        const char* id;
        const char* home;
        const char* config;
        const char* state;
        const char* expectedConfig;
        const char* expectedState;
    } cases[] = {
        {"from-variables", "/home/u", "/cfg", "/st", "/cfg/vorlan/", "/st/vorlan/"},
        {"defaults", "/home/u", nullptr, nullptr, "/home/u/.config/vorlan/",
         "/home/u/.local/state/vorlan/"},
        {"empty-variables", "/home/u", "", "", "/home/u/.config/vorlan/",
         "/home/u/.local/state/vorlan/"},
        {"relative-ignored", "/home/u", "cfg", "st", "/home/u/.config/vorlan/",
         "/home/u/.local/state/vorlan/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ScopedEnv home("HOME", c.home);
        ScopedEnv config("XDG_CONFIG_HOME", c.config);
        ScopedEnv state("XDG_STATE_HOME", c.state);
        // Unset, empty and relative values all fall back to the folder below HOME. The trailing
        // slash is part of the expected text.
        EXPECT_EQ(ConfigFolder().string(), c.expectedConfig);
        EXPECT_EQ(StateFolder().string(), c.expectedState);
    }
}

TEST(Files, XdgDataFolders) {
    const struct {
        const char* id;
        const char* dataHome;
        const char* dataDirs;
        std::vector<std::string> expected;
    } cases[] = {
        {"defaults", nullptr, nullptr,
         {"/home/u/.local/share/vorlan/", "/usr/local/share/vorlan/", "/usr/share/vorlan/"}},
        {"from-variables", "/d", "/a:/b/", {"/d/vorlan/", "/a/vorlan/", "/b/vorlan/"}},
        {"relative-and-empty-skipped", "rel", "x::/a", {"/home/u/.local/share/vorlan/", "/a/vorlan/"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ScopedEnv home("HOME", "/home/u");
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnv dataDirs("XDG_DATA_DIRS", c.dataDirs);
        std::vector<std::string> folders;
        // Normalizing removes doubled slashes, so "/b/" and "/b" compare alike. The order is
        // checked too: the data home first, then the listed folders, where "x::/a" leaves only
        // "/a".
        for (const auto& f : DataFolders()) folders.push_back(f.lexically_normal().string());
        EXPECT_EQ(folders, c.expected);
    }
}

}  // namespace
