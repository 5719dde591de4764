// The user's files: a source is replaced only while it is still the file that was read, and a
// backup or output file never takes a name that holds something.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fcntl.h>

#include <algorithm>
#include <functional>

#include "consoletestutil.h"
#include "converter/userfile.h"
#include "platform/files.h"

namespace zant {
namespace {

using testing::TempFolder;
using testing::readFile;
using testing::writeFile;

/// The names in the folder, so a temporary file left behind shows.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// Sets the file's modification time to `seconds` after the epoch.
void setModified(const std::filesystem::path& file, time_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

TEST(UserFileTest, SourceChangedAfterReadingIsNotReplaced) {
    const struct {
        const char* id;
        std::function<void(const std::filesystem::path&)> change;
        const char* expected;  ///< the file afterwards: the other program's version
    } cases[] = {
        // The same size and inode: only the time tells.
        {"changed-1.rewritten",
         [](const auto& file) {
             writeFile(file, "select 2\n");
             setModified(file, 2000000000);
         },
         "select 2\n"},
        {"changed-1.grown", [](const auto& file) { writeFile(file, "select 1, 2\n"); },
         "select 1, 2\n"},
        // An editor's save: a new file renamed over the old one.
        {"changed-2.replaced",
         [](const auto& file) {
             writeFile(file.string() + ".new", "select 1\n");
             std::filesystem::rename(file.string() + ".new", file);
             setModified(file, 1000000000);
         },
         "select 1\n"},
        {"changed-2.removed", [](const auto& file) { std::filesystem::remove(file); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TempFolder dir;
        const std::filesystem::path file = dir.path() / "a.sql";
        writeFile(file, "select 1\n");
        setModified(file, 1000000000);
        const TUserFile source = ReadUserFile(file);
        EXPECT_EQ(source.bytes, "select 1\n");
        c.change(file);
        try {
            ReplaceUserFile(source, "SELECT 1\n");
            ADD_FAILURE() << "replaced";
        } catch (const EKxFileError& e) {
            EXPECT_NE(std::string(e.what()).find("was changed by another program since it was "
                                                 "read; not replaced"),
                      std::string::npos)
                << e.what();
        }
        if (c.expected != nullptr) {
            EXPECT_EQ(readFile(file), c.expected);
            EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"a.sql"});
        } else {
            EXPECT_TRUE(namesIn(dir.path()).empty());
        }
    }
}

TEST(UserFileTest, UnchangedSourceIsReplacedKeepingModeAndLink) {
    TempFolder dir;
    const std::filesystem::path file = dir.path() / "a.sql";
    writeFile(file, "select 1\n");
    ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
    std::filesystem::create_symlink(file, dir.path() / "link.sql");
    ReplaceUserFile(ReadUserFile(dir.path() / "link.sql"), "SELECT 1\n");
    EXPECT_EQ(readFile(file), "SELECT 1\n");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "link.sql"));
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0604));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.sql", "link.sql"}));
}

TEST(UserFileTest, NewFileNeverTakesANameThatHoldsSomething) {
    TempFolder dir;
    writeFile(dir / "victim.txt", "victim");
    const struct {
        const char* id;
        std::function<void(const std::filesystem::path&)> occupy;
    } holders[] = {
        {"held-1.file", [](const auto& name) { writeFile(name, "older"); }},
        {"held-1.link",
         [&](const auto& name) { std::filesystem::create_symlink(dir / "victim.txt", name); }},
        {"held-1.dangling-link",
         [&](const auto& name) { std::filesystem::create_symlink(dir / "nothing", name); }},
    };
    for (const auto& holder : holders) {
        SCOPED_TRACE(holder.id);
        const std::filesystem::path name = dir.path() / "a.vrl";
        holder.occupy(name);
        EXPECT_THROW(CreateUserFile(name, "new", nullptr), EKxFileError);
        EXPECT_EQ(readFile(dir / "victim.txt"), "victim");
        if (!std::filesystem::is_symlink(name)) {
            EXPECT_EQ(readFile(name), "older");
        }
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.vrl", "victim.txt"}));
        std::filesystem::remove(name);
    }
    // A free name is taken; the file can be removed again only while it is the one created.
    const TFileIdentity created = CreateUserFile(dir / "a.vrl", "new", nullptr);
    EXPECT_EQ(readFile(dir / "a.vrl"), "new");
    writeFile(dir / "b.vrl", "other");
    EXPECT_FALSE(RemoveOwnFile(dir / "b.vrl", created));
    EXPECT_TRUE(RemoveOwnFile(dir / "a.vrl", created));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"b.vrl", "victim.txt"}));
}

}  // namespace
}  // namespace zant
