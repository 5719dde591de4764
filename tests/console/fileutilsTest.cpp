// The program's folders: the portable marker and the data folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "consoletestutil.h"
#include "converter/fileutils.h"

namespace zant {
namespace {

using testing::TempFolder;
using testing::writeFile;

TEST(FileUtilsTest, DataFolderFollowsThePortableMarker) {
    ASSERT_FALSE(ProgramFolder().empty());
    EXPECT_EQ(ProgramFolder().string().back(), '/');
    // The build puts the dictionary in its data folder, not beside every program.
    EXPECT_TRUE(std::filesystem::is_regular_file(DictionaryFileName())) << DictionaryFileName();

    const std::filesystem::path marker = ProgramFolder() / "portableversion.txt";
    ASSERT_FALSE(std::filesystem::exists(marker));
    EXPECT_FALSE(IsPortable());
    writeFile(marker, "");
    EXPECT_TRUE(IsPortable());
    const std::filesystem::path portable = GetAppDataFolder(true);
    std::filesystem::remove(marker);
    EXPECT_EQ(portable, ProgramFolder() / "brenmorsoft/vorlan/");
    EXPECT_TRUE(std::filesystem::is_directory(portable));
    std::filesystem::remove_all(ProgramFolder() / "brenmorsoft");

    // Not portable: the user's settings folder, created for the owner only.
    TempFolder home;
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string savedValue = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    const std::filesystem::path data = GetAppDataFolder(false);
    if (saved) {
        ::setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
    EXPECT_EQ(data, home.path() / "vorlan/");
    EXPECT_EQ(std::filesystem::status(data).permissions(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace zant
