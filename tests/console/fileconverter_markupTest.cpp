// The converter's markup files: every HTML and XML file it writes is well-formed (read by
// xmllint), in each of those formats.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "consoletestutil.h"
#include "converter/fileconverter.h"
#include "converter/jcfregistrysettings.h"
#include "core/kxbasetype.h"

extern char** environ;

namespace zant {
namespace {

using testing::TempFolder;
using testing::readFile;
using testing::writeFile;

/// Whether xmllint reads the file as well-formed XML (run directly, without a shell). Its
/// notes go nowhere: the XHTML entities are declared by the document type, which it does not
/// load, and it names each one.
bool isWellFormed(const std::string& file) {
    char arg0[] = "xmllint";
    char arg1[] = "--noout";
    char* argv[] = {arg0, arg1, const_cast<char*>(file.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    const bool started = posix_spawnp(&pid, "xmllint", &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) return false;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The converter's log goes to a folder of this test process, kept until the process ends (the
/// log keeps the name it was first given).
void logToTestFolder() {
    static TempFolder folder;
    static const bool set = [] {
        GetRegSettings().LogFolderMode = 2;
        GetRegSettings().LogFolder = folder.path().string();
        return true;
    }();
    (void)set;
}

TEST(FileConverterMarkup, HtmlAndXmlFilesAreWellFormed) {
    logToTestFolder();
    TempFolder dir;
    // Markup characters in literals, names and comments; a blank line and indentation, which
    // the HTML formats write as entities and line-break tags.
    const std::string script =
        "-- a < b & c > \"d\"\n"
        "select a, '<b>&amp;</b>' as [x&y], \"q<\"\n"
        "from t\n\n"
        "    where a < 1 /* <!-- ]]> */;\n";
    const TOutputFmt formats[] = {ofhtml,           ofhtml2,         ofhtmlkeeplayout,
                                  ofhtmlkeeplayout2, ofhtmlkeeplayoutmodifycase,
                                  ofhtmlkeeplayout2modifycase, ofxml};
    for (TOutputFmt format : formats) {
        SCOPED_TRACE(static_cast<int>(format));
        writeFile(dir / "a.sql", script);
        TFileConverter converter;
        converter.SetDialect(DbVMssql);
        converter.SetFileTypeFilter("all");
        converter.Files = {dir / "a.sql"};
        converter.BackupMode = 2;
        converter.SetOutputFormat(format);
        converter.Convert();
        const std::string html = dir / "a.sql.htm";
        ASSERT_TRUE(std::filesystem::exists(html));
        EXPECT_TRUE(isWellFormed(html)) << readFile(html);
        std::filesystem::remove(html);
    }
}

}  // namespace
}  // namespace zant
