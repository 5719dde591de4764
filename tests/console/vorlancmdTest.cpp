// vorlan_cmd run as a process: the usage text, option errors and their exit codes, the
// standard-output road, the options file and the converter road's files.
#include <gtest/gtest.h>

#include <sstream>

#include "console/vorlancmd.h"
#include "consoletestutil.h"
#include "facade/parserfactory.h"

namespace zant {
namespace {

using testing::RunResult;
using testing::TempFolder;
using testing::readFile;
using testing::runVorlanCmd;
using testing::writeFile;

// Written out here, not taken from the program, so a changed byte is caught.
const char* const kUsage = R"( Vorlan Ver3.6.0
 2016-02-19
 A SQL formatter
 A GUI version of this program is also available
 Latest version at https://www.brenmorsoft.example/vorlan

 Syntax: vorlan_cmd [options] path/filename 
 Parameters to the command-line program: 

 Mode of source: 
 -F Format a file. The file name must be specified.
 -D Format a directory. The directory name must be specified.
 -R Format a directory tree. The root directory name must be specified.

 Output type: 
 -sql create formatted sql output
 -html create html output use span attribute
 -html2 create html output use font attribute 
 -xml create xml output 
 -dbobject create output for db objects in sql script 
 -rtf create rtf output
  If no output type is specified, sql output mode will be used.

 How to save output: 
 -inplace change the source file without backup
 -out output to a file with name: [inputfilename].vrl
 -stdout stand output, useful when used as plugin for editors
 -backup change the file and leave the original file as a backup
  If no output mode is specified, stdout mode will be used.

 file type to process: 
 -all process all files
 -txt process all txt files
 -sql process all sql files
  If no file type is specified, all file will be processed.

 Database options : 
 -generic for most sql99 syntax
 -access 
 -mssql 
 -mysql 
 -oracle 
 -db2 
 -mdx 
 -informix 
 -sybase 
 -postgresql 
 -teradata 
  If no database is specified, generic type  will be used.

 Other options: 
 -config=filename  To specify a format option file
  Its database and outputfmt keys, when it has them, replace the database and output type given here.
 -? Display this help

)";

const std::string kScript = "select a, b\nfrom t\nwhere a = 1;\n";
/// kScript as the formatter lays it out.
const std::string kLaidOut = "SELECT a,\n       b\nFROM   t\nWHERE  a = 1;\n";

class VorlanCmdTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::string sqlFile;
    void SetUp() override {
        sqlFile = dir / "a.sql";
        writeFile(sqlFile, kScript);
    }
    /// The user's state folder of every run.
    TempFolder state;
    std::filesystem::path stateHome() const { return state.path(); }
    RunResult run(const std::vector<std::string>& args) {
        return runVorlanCmd(args, dir.path(), {"XDG_STATE_HOME=" + stateHome().string()});
    }
    std::string log() const { return readFile(stateHome() / "vorlan" / "vorlan.log"); }
};

TEST_F(VorlanCmdTest, UsageTextWithoutArgumentsAndOnRequest) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"-?"}, {"?"}, {"a.sql", "-?", "-nonsense"}}) {
        SCOPED_TRACE(args.empty() ? "no arguments" : args[0]);
        const RunResult r = run(args);
        EXPECT_EQ(r.out, kUsage);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.exitCode, 0);
    }
    EXPECT_EQ(UsageText(), kUsage);
}

TEST_F(VorlanCmdTest, UsageErrorsGoToStandardErrorWithExitCode101) {
    struct Case {
        const char* id;
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {"unknown-1.double-dash", {"--inplace", "a.sql"}, "Unknown option \"-inplace\"\n\n"},
        {"unknown-1.slash-prefix-is-a-path", {"-/inplace"}, "Unknown option \"/inplace\"\n\n"},
        {"unknown-1.stops-reading", {"-x", "-?"}, "Unknown option \"x\"\n\n"},
        {"nopath-1.option-only", {"-oracle"}, "No path found\n\n"},
        {"nopath-1.empty-quotes", {"-mssql", "''"}, "No path found\n\n"},
        // An options file must be named.
        {"config-1.no-equals", {"-config", "a.sql"},
         "Option \"config\" needs a file name: -config=filename\n\n"},
        {"config-1.empty-name", {"-Config=", "a.sql"},
         "Option \"Config=\" needs a file name: -config=filename\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const RunResult r = run(c.args);
        EXPECT_EQ(r.err, c.message + kUsage);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.exitCode, 101);
    }
}

TEST_F(VorlanCmdTest, MissingPathsExitWith102AndRunNothing) {
    struct Case {
        const char* id;
        std::vector<std::string> args;
        std::string message;
    };
    const std::string missing = dir / "missing.sql";
    const Case cases[] = {
        {"file-1.missing", {missing}, "File \"" + missing + "\" not found\n"},
        {"dir-1.file-given", {"-d", sqlFile}, "Directory \"" + sqlFile + "\" not found\n"},
        {"dir-1.tree", {"-r", missing}, "Directory \"" + missing + "\" not found\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const RunResult r = run(c.args);
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.exitCode, 102);
    }
}

TEST_F(VorlanCmdTest, StandardOutputRoadPrintsTheScript) {
    // Absolute and relative paths, quotes, "--" before a name that starts with "-", and a later
    // path replacing an earlier one.
    writeFile(dir / "-b.sql", kScript);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{sqlFile}, {"a.sql"}, {"'a.sql'"}, {"\"a.sql\""},
          {"-MSSQL", "-stdout", "a.sql"}, {"--", "-b.sql"}, {"missing.sql", "a.sql"}}) {
        SCOPED_TRACE(args.back());
        const RunResult r = run(args);
        EXPECT_EQ(r.out, kLaidOut);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.exitCode, 0);
    }
}

TEST_F(VorlanCmdTest, ScriptErrorsGiveTheirCountAndMessages) {
    writeFile(dir / "bad.sql", "select 'abc");
    const RunResult r = run({"bad.sql"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "select 'abc");  // the script comes back as it was
    EXPECT_NE(r.err.find("not termincated"), std::string::npos) << r.err;
}

TEST_F(VorlanCmdTest, OutputEndsWithTheScriptsLineEnds) {
    // No line end is added at the end, none when the script ends without one: a second run
    // changes nothing.
    for (const std::string ending : {"", "\n", "\n\n", "\n\n\n"}) {
        SCOPED_TRACE(ending.size());
        writeFile(dir / "e.sql", "select 1" + ending);
        const RunResult r = run({"e.sql"});
        EXPECT_EQ(r.out, "SELECT 1" + ending);
        writeFile(dir / "e.sql", r.out);
        EXPECT_EQ(run({"e.sql"}).out, r.out);
    }
}

TEST_F(VorlanCmdTest, UnreadableScriptsAreEscapedForTheirFormat) {
    // The tokenizer cannot read the script, so it is not laid out; it still comes out escaped.
    writeFile(dir / "bad.sql", "select '<b>x</b>\n");
    const RunResult html = run({"-html", "bad.sql"});
    EXPECT_EQ(html.out.find("<b>"), std::string::npos) << html.out;
    EXPECT_NE(html.out.find("&lt;b&gt;x&lt;/b&gt;"), std::string::npos) << html.out;
    EXPECT_NE(html.exitCode, 0);
    const RunResult rtf = run({"-rtf", "bad.sql"});
    EXPECT_EQ(rtf.out.rfind("{\\rtf1", 0), 0u) << rtf.out;
    const RunResult xml = run({"-xml", "bad.sql"});
    EXPECT_EQ(xml.out.find("<b>"), std::string::npos) << xml.out;
    EXPECT_NE(xml.out.find("<SyntaxError>"), std::string::npos) << xml.out;
    EXPECT_NE(xml.exitCode, 0);
}

TEST_F(VorlanCmdTest, ExitCodeIsTheScriptsErrorCount) {
    std::string many;
    for (int i = 0; i < 120; ++i) many += "select b from;\n";
    struct Case {
        const char* name;
        std::string script;
        std::vector<std::string> options;
        int exitCode;
        const char* printed;  // a piece of the laid-out script: nothing is lost
        bool messages;        // the errors are printed to standard error
    };
    const Case cases[] = {
        // Statements without their own layout yet are laid out by the fallback formatter; they
        // are no error of the script.
        {"fallback", "create procedure p as begin update t set a = 1 end\ngo\nselect 1\n", {}, 0,
         "UPDATE t\n", false},
        {"two", "select a from t where\ngo\nselect b from;\nupdate t set a = 1\n", {}, 2,
         "UPDATE t\n", true},
        {"capped", many, {}, 100, "SELECT b\nFROM;\n", true},
        // The object report's exit code does not count the errors; the statement that did not
        // parse names nothing.
        {"report", "select b from;\n", {"-dbobject"}, 0, "Tables:\n\nFields:\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir / "s.sql", c.script);
        std::vector<std::string> args = c.options;
        args.push_back("s.sql");
        const RunResult r = run(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_NE(r.out.find(c.printed), std::string::npos) << r.out;
        EXPECT_EQ(r.err.find("expected token:") != std::string::npos, c.messages) << r.err;
    }
}

TEST_F(VorlanCmdTest, OtherFormatsOnStandardOutput) {
    struct Case {
        const char* option;
        const char* begins;
        const char* holds;
    };
    const Case cases[] = {
        {"-xml", "<?xml version=\"1.0\" ?>\n<sqlscript dbvendor=\"mssql\">\n", "</sqlscript>\n"},
        {"-html", "<div><span style=\"font-family: ", "\n<br/>"},
        {"-html2", "<font face=\"", "</font>\n"},
        {"-rtf", "{\\rtf1\\ansi", "\n\\line "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const RunResult r = run({c.option, "a.sql"});
        EXPECT_EQ(r.out.rfind(c.begins, 0), 0u) << r.out;
        EXPECT_NE(r.out.find(c.holds), std::string::npos) << r.out;
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
}

TEST_F(VorlanCmdTest, ObjectReportOnStandardOutput) {
    // Tables with their columns and the qualifiers they were named with, from queries, from
    // statements that change tables and from CREATE TABLE; a WITH entry's name is no table; a
    // statement the grammar refuses adds nothing, and the run still ends with 0.
    writeFile(dir / "r.sql",
              "create table staff (id int, name varchar(20));\n"
              "select s.name, d.title from hr.staff s join Sales.dbo.dept d on s.id = d.id;\n"
              "select from where;\n"
              "with recent (id) as (select id from hr.staff) select id from recent;\n"
              "insert into archive (id, note) select id, name from hr.staff;\n"
              "update Sales.dbo.dept set budget = 0 where title = 'x';\n"
              "delete from staff where id = 1;\n"
              "select getdate() from staff\n");
    const RunResult r = run({"-dbobject", "r.sql"});
    EXPECT_EQ(r.out,
              "Tables:\narchive\nstaff\nhr.staff\nSales.dbo.dept\n"
              "Fields:\narchive.id\narchive.note\nstaff.id\nstaff.name\nhr.staff.id\n"
              "hr.staff.name\nSales.dbo.dept.budget\nSales.dbo.dept.id\nSales.dbo.dept.title\n"
              "database:\nSales\nschema:\nhr\nSales.dbo\nFunctions:\ngetdate\n");
    EXPECT_NE(r.err.find("expected token:"), std::string::npos) << r.err;
    EXPECT_EQ(r.exitCode, 0);
}

TEST_F(VorlanCmdTest, DialectWithoutFrontEndExitsWith104) {
    // Every dialect of the command line has a front end in this build: the Access entry taken
    // out of the registry stands for a build without one.
    const TKxFrontEnd saved = TKxParserFactory::FrontEnd(DbVAccess);
    TKxParserFactory::RegisterFrontEnd(DbVAccess, TKxFrontEnd{});
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunConsole({"-access", sqlFile}, out, err);
    TKxParserFactory::RegisterFrontEnd(DbVAccess, saved);
    EXPECT_EQ(code, 104);
    EXPECT_NE(err.str().find("access"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
}

TEST_F(VorlanCmdTest, AccessScriptIsFormatted) {
    writeFile(dir / "q.sql",
              "PARAMETERS [Start] DateTime;\n"
              "select [Order ID], d from [Docket Lines] where d >= #1/2/2003#;\n");
    const RunResult r = run({"-access", "q.sql"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "PARAMETERS [Start] DATETIME;\n\n"
              "SELECT [Order ID],\n       d\nFROM   [Docket Lines]\nWHERE  d >= #1/2/2003#;\n");
}

TEST_F(VorlanCmdTest, MySQLScriptIsFormatted) {
    writeFile(dir / "m.sql", "DELIMITER $$\nCREATE PROCEDURE p() BEGIN SELECT 1; END$$\nDELIMITER ;\n");
    const RunResult r = run({"-mysql", "m.sql"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("DELIMITER $$\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("END$$\n"), std::string::npos) << r.out;
}

TEST_F(VorlanCmdTest, OracleScriptIsLaidOut) {
    writeFile(dir / "o.sql", "prompt Done it's\nselect a,b from t;\n/\n");
    const RunResult r = run({"-oracle", "o.sql"});
    EXPECT_EQ(r.out, "prompt Done it's\nSELECT a,\n       b\nFROM   t;\n/\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.exitCode, 0);
}

TEST_F(VorlanCmdTest, OptionsFileDecidesTheDialect) {
    // The options file's dialect replaces the command line's: the command line says Oracle, the
    // file names SQL Server. A relative name is taken from the current folder.
    writeFile(dir / "opts.ini", "[main]\ndatabase=mssql\n");
    for (const char* config : {"-config=opts.ini", "-CONFIG=./opts.ini"}) {
        SCOPED_TRACE(config);
        const RunResult r = run({"-oracle", config, "a.sql"});
        EXPECT_EQ(r.out, kLaidOut);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.exitCode, 0);
    }
}

TEST_F(VorlanCmdTest, OptionsFileWithoutDialectOrOutputKeepsTheCommandLines) {
    // A file of layout options alone leaves the command line's dialect and output type; a key
    // of the file replaces the command line's choice.
    writeFile(dir / "m.sql", "#begin\nanalyze table t1;\n");
    struct Case {
        const char* id;
        const char* options;
        std::vector<std::string> args;
        const char* printedStart;
    };
    const Case cases[] = {
        // MySQL reads "#" as a comment to the line end: the statement stays on its own line.
        {"ini-1.no-database", "[main]\nLineWidth=80\n", {"-mysql", "-config=x.ini", "m.sql"},
         "#begin\nANALYZE TABLE t1;\n"},
        {"ini-2.no-output", "[main]\nLineWidth=80\n", {"-html", "-config=x.ini", "a.sql"}, "<"},
        {"ini-3.output-named", "[main]\noutputfmt=sql\n", {"-html", "-config=x.ini", "a.sql"},
         "SELECT a,"},
        {"ini-4.empty-main", "[main]\n", {"-mysql", "-config=x.ini", "m.sql"},
         "#begin\nANALYZE TABLE t1;\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        writeFile(dir / "x.ini", c.options);
        const RunResult r = run(c.args);
        EXPECT_EQ(r.out.rfind(c.printedStart, 0), 0u) << r.out;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.exitCode, 0);
    }
}

TEST_F(VorlanCmdTest, PipeOrDevicePathIsReadLikeAFile) {
    // A readable path that is no regular file is read like one; a folder or a missing path is
    // still not found.
    struct Case {
        const char* id;
        std::string path;
        bool throughPipe;
        const char* out;
        int exitCode;
    };
    const Case cases[] = {
        {"stdin-1.dev-stdin", "/dev/stdin", true, kLaidOut.c_str(), 0},
        {"stdin-2.proc-fd", "/proc/self/fd/0", true, kLaidOut.c_str(), 0},
        {"stdin-3.folder", dir.path().string(), false, "", 102},
        {"stdin-4.missing", "missing.sql", false, "", 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const RunResult r = runVorlanCmd({"-mssql", c.path}, dir.path(),
                                         {"XDG_STATE_HOME=" + stateHome().string()},
                                         c.throughPipe ? &kScript : nullptr);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    }
}

TEST_F(VorlanCmdTest, SeparateOutputIsWrittenFromAScriptWithErrors) {
    // One syntax error: the output file holds the whole script laid out (the broken statement by
    // the fallback formatter), the errors are logged and the exit code says there were some.
    writeFile(dir / "e.sql", "select a from t where;\nupdate t set a = 1;\n");
    const RunResult r = run({"-out", "e.sql"});
    EXPECT_EQ(r.exitCode, 103);
    EXPECT_EQ(r.err, "1 file was written from a script with errors; see " +
                         (stateHome() / "vorlan/vorlan.log").string() + "\n");
    EXPECT_NE(readFile(dir / "e.vrl").find("UPDATE t\nSET    a = 1;"), std::string::npos)
        << readFile(dir / "e.vrl");
    EXPECT_NE(log().find("expected token:"), std::string::npos) << log();
    // In place the source stays as it was.
    const RunResult inPlace = run({"-inplace", "e.sql"});
    EXPECT_EQ(inPlace.exitCode, 103);
    EXPECT_EQ(readFile(dir / "e.sql"), "select a from t where;\nupdate t set a = 1;\n");
}

TEST_F(VorlanCmdTest, MissingOptionsFileRunsWithDefaultsAndExitsWith102) {
    const RunResult r = run({"-config=nothere.ini", "a.sql"});
    EXPECT_EQ(r.err,
              "Format config file nothere.ini was not found, default format options used!\n\n");
    EXPECT_EQ(r.out, kLaidOut);
    EXPECT_EQ(r.exitCode, 102);
}

TEST_F(VorlanCmdTest, OptionsFileWordsWithBlanksAndUnreadableValues) {
    // Words are read like numbers, without the blanks around them; a value that cannot be read
    // is named on standard error, and the job runs with what the key gives such a value.
    writeFile(dir / "opts.ini",
              "[main]\ndatabase = mssql\nkeywordcs = lowercase\ntabsize = 4\nidentifiercs= shout\n");
    const RunResult r = run({"-oracle", "-config=opts.ini", "a.sql"});
    EXPECT_EQ(r.out, "select a,\n       b\nfrom   t\nwhere  a = 1;\n");
    EXPECT_EQ(r.err,
              "Format config file opts.ini: the value \" shout\" of key \"identifiercs\" cannot be "
              "read, ignored\n");
    EXPECT_EQ(r.exitCode, 103);
}

TEST_F(VorlanCmdTest, InitialCapitalsOfEachWordUseTheBuiltDictionary) {
    const std::string eachWord =
        "[main]\nidentifiercs=initcapeachword\ncase_column_name=initcapeachword\n"
        "case_table_name=initcapeachword\n";
    struct Case {
        const char* id;
        std::string options;
        const char* printed;
        std::string message;
        int exitCode;
    };
    const Case cases[] = {
        {"dict-1.found", eachWord, "SELECT CustomerName\nFROM   OrderTable;\n", "", 0},
        {"dict-2.missing", eachWord + "DictionaryFile=/nonexistent/words.dic\n",
         "SELECT customername\nFROM   ordertable;\n",
         "Dictionary file /nonexistent/words.dic was not found; initcapeachword leaves names in "
         "lower case\n",
         102},
        {"dict-2.missing-relative", eachWord + "DictionaryFile=nowhere.dic\n",
         "SELECT customername\nFROM   ordertable;\n", "Dictionary file nowhere.dic was not found",
         102},
        // With a word separator no dictionary is needed.
        {"dict-3.separator", eachWord + "wordSeparator=e\nDictionaryFile=/nonexistent/words.dic\n",
         "SELECT CustomeRname\nFROM   OrdeRtable;\n", "", 0},
    };
    writeFile(dir / "names.sql", "select customername from ordertable;\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        writeFile(dir / "opts.ini", c.options);
        const RunResult r = run({"-config=opts.ini", "names.sql"});
        EXPECT_NE(r.out.find(c.printed), std::string::npos) << r.out;
        EXPECT_EQ(r.err.substr(0, c.message.size()), c.message);
        EXPECT_EQ(r.err.empty(), c.message.empty()) << r.err;
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    }
}

TEST_F(VorlanCmdTest, BackupKeepsTheOriginalAsVrl) {
    const RunResult r = run({"-backup", "a.sql"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readFile(dir / "a.vrl"), kScript);
    EXPECT_EQ(readFile(sqlFile), kLaidOut);
}

TEST_F(VorlanCmdTest, BackupOrOutputNameThatHoldsAFileIsRefused) {
    for (const char* mode : {"-backup", "-out"}) {
        SCOPED_TRACE(mode);
        writeFile(dir / "a.vrl", "older file");
        const RunResult r = run({mode, "a.sql"});
        EXPECT_EQ(r.exitCode, 103);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err,
                  "1 file was not converted; see " + (stateHome() / "vorlan/vorlan.log").string() +
                      "\n");
        EXPECT_EQ(readFile(dir / "a.vrl"), "older file");
        EXPECT_EQ(readFile(sqlFile), kScript);
        EXPECT_NE(log().find("\na.sql: Output/backup file a.vrl exists already and is left as "
                             "it is; not processed\n"),
                  std::string::npos)
            << log();
    }
}

TEST_F(VorlanCmdTest, FolderRunRefusesAnOutputNameTwoSourcesShare) {
    writeFile(dir / "a.txt", kScript);
    writeFile(dir / "b.sql", kScript);
    const RunResult r = run({"-d", "-out", dir.path().string()});
    EXPECT_EQ(r.exitCode, 103);
    EXPECT_NE(r.err.find("2 files were not converted"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "a.vrl"));
    EXPECT_EQ(readFile(dir / "b.vrl"), kLaidOut);
    EXPECT_NE(log().find(sqlFile + ": Output/backup file " + (dir / "a.vrl") +
                         " is also the name for " + (dir / "a.txt") + "; not processed"),
              std::string::npos)
        << log();
}

TEST_F(VorlanCmdTest, HtmlOutputGoesToItsOwnFileAndNeverReplacesTheSource) {
    for (const char* mode : {"-out", "-inplace", "-backup"}) {
        SCOPED_TRACE(mode);
        std::filesystem::remove(dir / "a.sql.htm");
        const RunResult r = run({"-html", mode, "a.sql"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(readFile(sqlFile), kScript);
        const std::string html = readFile(dir / "a.sql.htm");
        EXPECT_EQ(html.rfind("<?xml version=\"1.0\"", 0), 0u) << html;
        EXPECT_NE(html.find("<head>\n"), std::string::npos);
        // The head lines, then the laid-out script in its outer element.
        EXPECT_NE(html.find("charset=utf-8\" />\n</head>\n<body>\n"
                            "<div><span style=\"font-family: "),
                  std::string::npos)
            << html;
        EXPECT_NE(html.find(">SELECT</span>"), std::string::npos) << html;
        EXPECT_NE(html.find("\n<br/>"), std::string::npos) << html;
        EXPECT_NE(html.find("</span></div>\n</body>\n</html>\n"), std::string::npos) << html;
        EXPECT_FALSE(std::filesystem::exists(dir / "a.vrl"));
    }
}

TEST_F(VorlanCmdTest, TreeRunWritesVrlOutputsAndFilters) {
    writeFile(dir / "sub/b.SQL", kScript);
    writeFile(dir / "sub/c.txt", kScript);
    const std::filesystem::path programLog =
        std::filesystem::path(VORLAN_CMD).parent_path() / "vorlan.log";
    std::filesystem::remove(programLog);
    const RunResult r = run({"-r", "-sql", dir.path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readFile(dir / "a.vrl"), kLaidOut);
    EXPECT_EQ(readFile(dir / "sub/b.vrl"), kLaidOut);
    EXPECT_FALSE(std::filesystem::exists(dir / "sub/c.vrl"));
    EXPECT_EQ(readFile(sqlFile), kScript);
    // The log lies in the user's state folder, not beside the program.
    EXPECT_FALSE(std::filesystem::exists(programLog));
    const std::string text = log();
    EXPECT_EQ(text.rfind("Logging started at ", 0), 0u) << text;
    EXPECT_NE(text.find("\nProcessing directory " + (dir / "sub") + "/\n"), std::string::npos);
    EXPECT_NE(text.find("\nRun took "), std::string::npos);
}

// The usage text lists -all and -generic: both are taken, not refused as unknown.
TEST_F(VorlanCmdTest, ListedOptionsAllAndGenericAreTaken) {
    writeFile(dir / "sub/c.txt", kScript);
    RunResult r = run({"-r", "-sql", "-all", dir.path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(dir / "sub/c.vrl"), kLaidOut);
    r = run({"-generic", "a.sql"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, kLaidOut);
}

TEST_F(VorlanCmdTest, FailedInPlaceRunLeavesTheSourceAndExitsWith103) {
    const std::string bad = "select 'abc\r\nfrom t";
    writeFile(sqlFile, bad);
    const RunResult r = run({"-inplace", "a.sql"});
    EXPECT_EQ(r.exitCode, 103);
    EXPECT_EQ(readFile(sqlFile), bad);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename(), "a.sql");
    }
}

}  // namespace
}  // namespace zant
