// The console program's command line and its two roads.
#include "console/vorlancmd.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <ostream>

#include "converter/fileconverter.h"
#include "converter/fileutils.h"
#include "converter/jcflog.h"
#include "converter/jcfregistrysettings.h"
#include "converter/sqlformat.h"
#include "core/kxcaserule.h"
#include "core/kxfmtopt.h"
#include "platform/files.h"
#include "platform/inifile.h"
#include "platform/widestringlist.h"

namespace zant {

namespace {

const char* const kUsageLines[] = {
    " Vorlan Ver3.6.0",
    " 2016-02-19",
    " A SQL formatter",
    " A GUI version of this program is also available",
    " Latest version at https://www.brenmorsoft.example/vorlan",
    "",
    " Syntax: vorlan_cmd [options] path/filename ",
    " Parameters to the command-line program: ",
    "",
    " Mode of source: ",
    " -F Format a file. The file name must be specified.",
    " -D Format a directory. The directory name must be specified.",
    " -R Format a directory tree. The root directory name must be specified.",
    "",
    " Output type: ",
    " -sql create formatted sql output",
    " -html create html output use span attribute",
    " -html2 create html output use font attribute ",
    " -xml create xml output ",
    " -dbobject create output for db objects in sql script ",
    " -rtf create rtf output",
    "  If no output type is specified, sql output mode will be used.",
    "",
    " How to save output: ",
    " -inplace change the source file without backup",
    " -out output to a file with name: [inputfilename].vrl",
    " -stdout stand output, useful when used as plugin for editors",
    " -backup change the file and leave the original file as a backup",
    "  If no output mode is specified, stdout mode will be used.",
    "",
    " file type to process: ",
    " -all process all files",
    " -txt process all txt files",
    " -sql process all sql files",
    "  If no file type is specified, all file will be processed.",
    "",
    " Database options : ",
    " -generic for most sql99 syntax",
    " -access ",
    " -mssql ",
    " -mysql ",
    " -oracle ",
    " -db2 ",
    " -mdx ",
    " -informix ",
    " -sybase ",
    " -postgresql ",
    " -teradata ",
    "  If no database is specified, generic type  will be used.",
    "",
    " Other options: ",
    " -config=filename  To specify a format option file",
    "  Its database and outputfmt keys, when it has them, replace the database and output type given here.",
    " -? Display this help",
};

/// The values the command line fills before any job starts.
struct TCommandLine {
    bool showUsage = false;
    bool isUsageError = false;
    bool stop = false;
    std::string path;
    uint8_t saveMode = 3;
    uint8_t recursion = 0;
    bool recursionGiven = false;
    std::string fileTypeFilter = "all";
    TDbVendor dialect = DbVGeneric;
    TOutputFmt outputFormat = ofSql;
    bool configGiven = false;
    std::string configFile;
};

bool sameTextAscii(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return i == a.size() && b[i] == '\0';
}

bool startsWithAscii(const std::string& text, const char* prefix) {
    const std::string head = text.substr(0, std::char_traits<char>::length(prefix));
    return sameTextAscii(head, prefix);
}

/// Applies one option word; false when the word is unknown.
bool applyOption(const std::string& word, TCommandLine& line) {
    struct Dialect {
        const char* word;
        TDbVendor value;
    };
    struct Format {
        const char* word;
        TOutputFmt value;
    };
    static const Dialect dialects[] = {
        {"mssql", DbVMssql},       {"access", DbVAccess},  {"mysql", DbVMysql},
        {"oracle", DbVOracle},     {"db2", DbVDB2},        {"mdx", DbVMdx},
        {"informix", DbVInformix}, {"sybase", DbVSybase},  {"postgresql", DbVPostgresql},
        {"teradata", dbvTeradata},
        // Listed by the usage text: the generic dialect is served by the SQL Server front end.
        {"generic", DbVGeneric},
    };
    static const Format formats[] = {
        {"html", ofhtml}, {"html2", ofhtml2}, {"dbobject", ofdbobject},
        {"xml", ofxml},   {"rtf", ofrtf},
    };
    static const char* const saveModes[] = {"inplace", "backup", "out", "stdout"};
    static const char* const recursions[] = {"f", "d", "r"};

    for (uint8_t mode = 0; mode < 4; ++mode) {
        if (sameTextAscii(word, saveModes[mode])) {
            line.saveMode = mode;
            return true;
        }
    }
    // Listed by the usage text; the default filter, named.
    if (sameTextAscii(word, "all")) {
        line.fileTypeFilter = "all";
        return true;
    }
    if (sameTextAscii(word, "txt")) {
        line.fileTypeFilter = ".txt";
        return true;
    }
    if (sameTextAscii(word, "sql")) {
        line.fileTypeFilter = ".sql";  // a filter only; the output format stays
        return true;
    }
    for (const Dialect& d : dialects) {
        if (sameTextAscii(word, d.word)) {
            line.dialect = d.value;
            return true;
        }
    }
    for (const Format& f : formats) {
        if (sameTextAscii(word, f.word)) {
            line.outputFormat = f.value;
            return true;
        }
    }
    for (uint8_t r = 0; r < 3; ++r) {
        if (sameTextAscii(word, recursions[r])) {
            line.recursion = r;
            line.recursionGiven = true;
            return true;
        }
    }
    if (startsWithAscii(word, "config")) {
        line.configGiven = true;
        const std::size_t eq = word.find('=');
        line.configFile = eq == std::string::npos ? std::string() : word.substr(eq + 1);
        return true;
    }
    return false;
}

/// Whether a letter-case option capitalises the words of a name by the dictionary: some case
/// option is initcapeachword and no word separator is set.
bool needsDictionary(const TKxFmtOpt& options) {
    if (!options.wordSeparator.empty()) return false;
    for (const TKxFmtOptInfo& info : FmtOptCatalogue()) {
        if (info.form == TKxValueForm::CaseWord && info.getInt != nullptr &&
            info.getInt(options) == coInitCapEachWord) {
            return true;
        }
    }
    return false;
}

/// The folders a relative dictionary name was looked for in, for the message that it is missing.
std::string dictionarySearchText(const WideString& name) {
    if (std::filesystem::path(ToUtf8(name)).is_absolute()) return "";
    std::string text = " (looked in the current folder";
    for (const std::filesystem::path& folder : DictionaryFolders()) text += ", " + folder.string();
    return text + ")";
}

/// A path given between two equal quote characters loses them.
std::string unquoted(const std::string& arg) {
    if (arg.size() > 1 && (arg.front() == '"' || arg.front() == '\'') && arg.back() == arg.front()) {
        return arg.substr(1, arg.size() - 2);
    }
    return arg;
}

/// A path that names something to read as a file: a regular file, or a pipe or device
/// (/dev/stdin, a named pipe), followed through links; not a folder.
bool isReadableAsFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

TCommandLine readCommandLine(const std::vector<std::string>& args, std::ostream& err) {
    TCommandLine line;
    line.showUsage = args.empty();
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || arg.empty() || (arg[0] != '-' && arg != "?")) {
            line.path = unquoted(arg);
            continue;
        }
        const std::string word = arg == "?" ? arg : arg.substr(1);
        if (word == "?") {
            line.showUsage = true;
            break;
        }
        if (!applyOption(word, line)) {
            err << "Unknown option \"" << word << "\"\n\n";
            line.showUsage = true;
            line.isUsageError = true;
            break;
        }
        if (line.configGiven && line.configFile.empty()) {
            err << "Option \"" << word << "\" needs a file name: -config=filename\n\n";
            line.showUsage = true;
            line.isUsageError = true;
            break;
        }
    }
    if (line.path.empty() && !line.showUsage) {
        err << "No path found\n\n";
        line.showUsage = true;
        line.isUsageError = true;
    }
    return line;
}

/// The converter road: every message goes to the log; ceFileError when any file failed.
int runConverter(const TCommandLine& line, std::ostream& err) {
    TJCFRegistrySettings& settings = GetRegSettings();
    settings.BackupExtension = "vrl";
    settings.OutputExtension = "vrl";
    settings.LogFolderMode = 0;  // the user's state folder, never beside the program
    settings.LogRunTime = true;
    settings.ShowLogAfterRun = false;
    GetLog().IgnoreIOErrors = true;  // the log's name is fixed here, after the settings

    TFileConverter converter;
    converter.SetDialect(line.dialect);
    converter.SetOutputFormat(line.outputFormat);
    converter.RecurseType = settings.RecurseType;
    // Standard output with a folder or tree run writes separate output files.
    converter.BackupMode = settings.BackupMode == 3 ? 2 : settings.BackupMode;
    if (settings.RecurseType == 0) {
        converter.Files.push_back(settings.InputPath);
    } else {
        converter.SetSourceDirectory(settings.InputPath);
    }
    converter.SetFileTypeFilter(line.fileTypeFilter);
    try {
        converter.Convert();
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return ceFileError;
    }
    if (converter.FailedFileCount == 0 && converter.WrittenWithErrorsCount == 0) return ceOk;
    // The reasons are in the log; the run's caller learns that there are some and where.
    if (converter.FailedFileCount > 0)
        err << converter.FailedFileCount
            << (converter.FailedFileCount == 1 ? " file was" : " files were")
            << " not converted; see " << GetLog().FileName.string() << '\n';
    if (converter.WrittenWithErrorsCount > 0)
        err << converter.WrittenWithErrorsCount
            << (converter.WrittenWithErrorsCount == 1 ? " file was" : " files were")
            << " written from a script with errors; see " << GetLog().FileName.string() << '\n';
    return ceFileError;
}

/// The standard-output road: the formatted script to `out`, the engine's errors to `err`.
int runStandardOutput(const TCommandLine& line, std::ostream& out, std::ostream& err) {
    TWideStringList script;
    try {
        script.LoadFromFile(line.path);
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return ceFileError;
    }
    TFormatResult result;
    // The XML goes out as it is made: held whole, it would be many times the script's size.
    try {
        const TTextSink write = [&out](std::string_view piece) {
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        };
        // SQL, HTML and RTF go out as they are made too: a long script's output is held in
        // UTF-8, not as a string for every line.
        if (line.outputFormat == ofxml)
            result = WriteXmlOfSqlText(script, line.dialect, write);
        else if (line.outputFormat == ofSql || line.outputFormat == ofhtml ||
                 line.outputFormat == ofhtml2 || line.outputFormat == ofrtf)
            result = WriteSqlOfSqlText(std::move(script), line.dialect, write, line.outputFormat);
        else
            result = FormatSqlText(script, line.dialect, line.outputFormat);
        WriteLines(result.Lines, write);
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return ceFileError;
    }
    out.flush();
    if (result.ErrorCount == 0) return ceOk;
    err << ToUtf8(result.ErrorMessages) << '\n';
    // The object report's exit code does not count the script's errors.
    if (line.outputFormat == ofdbobject) return ceOk;
    // A count is never allowed to wrap to 0 or reach the codes above 100.
    return std::clamp(result.ErrorCount, 1, static_cast<int>(ceMaxErrorCount));
}

}  // namespace

const std::string& UsageText() {
    static const std::string text = [] {
        std::string t;
        for (const char* line : kUsageLines) t += std::string(line) + "\n";
        return t + "\n";
    }();
    return text;
}

int RunConsole(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    TCommandLine line = readCommandLine(args, err);

    // ceNotFound or ceFileError when the options file, a value of it or the dictionary it needs
    // could not be used; the job still runs.
    int configCode = ceOk;
    if (line.configGiven && !line.configFile.empty()) {
        // A relative name is taken from the current folder.
        if (FileExists(line.configFile)) {
            try {
                gFmtOpt->SetConfigFile(FromUtf8(line.configFile));
                if (gFmtOpt->ReadConfig() != 0) {
                    err << "Format config file " << line.configFile
                        << " could not be read, default format options used!\n\n";
                    configCode = ceFileError;
                }
            } catch (const std::exception& e) {
                err << e.what() << '\n';
                return ceFileError;
            }
            for (const WideString& problem : gFmtOpt->ConfigProblems) {
                err << "Format config file " << line.configFile << ": " << ToUtf8(problem)
                    << ", ignored\n";
                configCode = ceFileError;
            }
            // The dictionary is the options file's (english.dic unless it names another),
            // looked for where the build and an install put it.
            const WideString& dictionary = gFmtOpt->DictionaryFile;
            if (needsDictionary(*gFmtOpt) && !FileExists(ResolveDictionaryFile(dictionary))) {
                err << "Dictionary file " << ToUtf8(dictionary) << " was not found"
                    << dictionarySearchText(dictionary)
                    << "; initcapeachword leaves names in lower case\n";
                if (configCode == ceOk) configCode = ceNotFound;
            }
            // The file's dialect and output format replace the command line's only when the
            // file names them: a file of layout options alone never switches -mysql to the
            // default dialect, nor -html to SQL.
            bool namesDialect = false;
            bool namesOutput = false;
            try {
                const TKxIniFile file{std::filesystem::path(line.configFile)};
                namesDialect = file.ValueExists(u"main", u"database");
                namesOutput = file.ValueExists(u"main", u"outputfmt");
            } catch (const std::exception&) {
            }
            if (namesDialect) line.dialect = gFmtOpt->DbVendor;
            if (namesOutput) line.outputFormat = gFmtOpt->OutputFmt;
        } else {
            err << "Format config file " << line.configFile
                << " was not found, default format options used!\n\n";
            configCode = ceNotFound;
        }
    }

    TJCFRegistrySettings& settings = GetRegSettings();
    if (line.recursionGiven) settings.RecurseType = line.recursion;
    settings.BackupMode = line.saveMode;

    if (!line.showUsage) {
        if (settings.RecurseType != 0) {
            if (!DirectoryExists(line.path)) {
                err << "Directory \"" << line.path << "\" not found\n";
                line.stop = true;
            }
        } else if (!isReadableAsFile(line.path)) {
            err << "File \"" << line.path << "\" not found\n";
            line.stop = true;
        }
    }
    settings.InputPath = line.path;

    if (line.stop) return ceNotFound;
    if (line.showUsage) {
        (line.isUsageError ? err : out) << UsageText();
        return line.isUsageError ? ceUsageError : ceOk;
    }
    std::string reason;
    if (!HasFrontEnd(line.dialect, reason)) {
        err << reason << '\n';
        return ceNoFrontEnd;
    }
    const int code = settings.BackupMode != 3 || settings.RecurseType != 0
                         ? runConverter(line, err)
                         : runStandardOutput(line, out, err);
    return code == ceOk ? configCode : code;
}

}  // namespace zant
