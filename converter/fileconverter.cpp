// The batch converter's run: folders, files, output names, the format road and the writes.
//
// A source is never left half-written or missing: the formatted text is made in memory first,
// and only then written to a temporary file in the source's own folder that is renamed over the
// source, and only while the source is still the file that was read. A failed format writes
// nothing, so there is nothing to restore. A backup or output file is only ever created: a name
// that holds a file already, or that two sources of the run would share, is refused.
#include "converter/fileconverter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <map>
#include <system_error>

#include "converter/jcflog.h"
#include "converter/jcfregistrysettings.h"
#include "converter/sqlformat.h"
#include "converter/userfile.h"
#include "core/kxerror.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/widestringlist.h"

namespace zant {

namespace fs = std::filesystem;

namespace {

void logLine(const std::string& text) { GetLog().LogMessage(text, 0); }

std::string lowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

bool isHtmlFormat(TOutputFmt format) {
    return OutputHtmlSet.contains(format) || OutputHtml2Set.contains(format);
}

/// The output name of a format other than SQL: the whole source name and a suffix.
std::string outputNameOfFormat(const std::string& file, TOutputFmt format) {
    if (format == ofdbobject) return file + ".dbobject.txt";
    if (OutputRTFSet.contains(format)) return file + ".rtf";
    if (isHtmlFormat(format)) return file + ".htm";
    if (format == oftxtmodifycase || OutputLangSet.contains(format)) return file + ".txt";
    return file + ".htm";
}

/// Whether two names lead to one file: the same text once normalised, or the same file on disk.
bool isSameFile(const std::string& a, const std::string& b) {
    if (fs::path(a).lexically_normal() == fs::path(b).lexically_normal()) return true;
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

/// Whether the file may not be written: no write right of its owner, or none for this process
/// (a process of the super-user passes the second test, not the first).
bool isReadOnly(const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return true;
    return (st.st_mode & S_IWUSR) == 0 || ::access(file.c_str(), W_OK) != 0;
}

/// The seconds in their shortest decimal form ("2.54").
std::string secondsText(double seconds) {
    char buffer[64];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    return std::string(buffer, r.ptr);
}

/// The lines of an HTML output file before the formatted text, up to the opening body tag. The
/// text is written as UTF-8, so the head says so.
const char* const kHtmlHead[] = {
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">",
    "<html xmlns=\"http://www.w3.org/1999/xhtml\">",
    "<head>",
    "<title>SQL to Html created by Vorlan at https://www.brenmorsoft.example/vorlan</title>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />",
    "</head>",
    "<body>",
};

/// The bytes of a formatted result: its lines with the script's line end, framed as a page for
/// the HTML formats.
std::string encodedOutput(const TFormatResult& result, TOutputFmt format) {
    TWideStringList output;
    output.SetLineBreak(result.Lines.LineBreak());
    // The last line ends as the script's did, but for the page frame of HTML, which always ends
    // with a line break.
    output.SetEndsWithLineBreak(isHtmlFormat(format) || result.Lines.EndsWithLineBreak());
    if (isHtmlFormat(format)) {
        for (const char* line : kHtmlHead) output.Add(FromUtf8(line));
    }
    for (int i = 0; i < result.Lines.Count(); ++i) output.Add(result.Lines[i]);
    if (isHtmlFormat(format)) {
        output.Add(u"</body>");
        output.Add(u"</html>");
    }
    return output.EncodedText();
}

}  // namespace

void TFileConverter::Convert() {
    const TJCFRegistrySettings& settings = GetRegSettings();
    {
        std::error_code ec;
        fs::remove(GetLog().FileName, ec);  // every run starts a new log
    }
    const auto start = std::chrono::steady_clock::now();
    FileCount = 0;
    FailedFileCount = 0;
    WrittenWithErrorsCount = 0;
    const int dialect = static_cast<int>(Dialect);
    logLine("SQL Dialect: " + (dialect >= 0 && dialect < EnumTraits<TDbVendor>::count
                                   ? ToUtf8(DbVendorStr[dialect])
                                   : std::to_string(dialect)));
    if (RecurseType > 2) throw EKxError("Convert: Bad file recurse type");

    // The dialect is refused before any file is touched.
    std::string reason;
    if (!HasFrontEnd(Dialect, reason)) {
        logLine(reason);
        FailedFileCount = 1;
    } else if (RecurseType == 0) {
        findSharedOutputNames(Files);
        for (const std::string& file : Files) ProcessFile(file);
    } else {
        ProcessDirectory(SourceDirectory);
    }

    if (settings.LogRunTime) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        logLine("Run took " + secondsText(static_cast<double>(elapsed.count()) / 1000.0) +
                " seconds");
    }
    GetLog().Close();
    if (settings.ShowLogAfterRun) settings.ViewLog();
}

void TFileConverter::ProcessDirectory(const std::string& folder) {
    if (!DirectoryExists(folder)) {
        logLine("The directory " + folder + " does not exist");
        ++FailedFileCount;
        return;
    }
    const std::string withSeparator =
        !folder.empty() && folder.back() == '/' ? folder : folder + "/";
    logLine("Processing directory " + withSeparator);
    std::vector<std::string> files;
    for (const std::string& name : ListFiles(withSeparator)) files.push_back(withSeparator + name);
    // Outputs lie beside their sources, so only sources of one folder can share a name.
    findSharedOutputNames(files);
    for (const std::string& file : files) {
        ProcessFile(file);
        if (OnBetweenFiles) OnBetweenFiles();
    }
    if (RecurseType == 2) {
        for (const std::string& name : ListSubDirectories(withSeparator)) {
            ProcessDirectory(withSeparator + name);
        }
    }
}

std::vector<std::string> TFileConverter::ListFiles(const std::string& folder) const {
    // The list is taken whole before any file is written, so outputs of this run are not met
    // again. Hidden files and symbolic links are left out.
    std::vector<std::string> names;
    const std::string filter = lowerAscii(FileTypeFilter);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        std::error_code statusError;
        if (!entry.is_regular_file(statusError) || entry.is_symlink(statusError)) continue;
        const std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        if (filter != "all") {
            const std::size_t dot = name.rfind('.');
            const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
            if (lowerAscii(extension) != filter) continue;
        }
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> TFileConverter::ListSubDirectories(const std::string& folder) const {
    // Linked folders are not followed: a link back up the tree would never end.
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        std::error_code statusError;
        if (!entry.is_directory(statusError) || entry.is_symlink(statusError)) continue;
        const std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        names.push_back(name);
    }
    return names;
}

uint8_t TFileConverter::modeFor() const {
    // Output that is not SQL never replaces its source: it goes to a separate output file.
    return OutputFormat == ofSql ? BackupMode : uint8_t{2};
}

std::string TFileConverter::outputNameFor(const std::string& file) const {
    const uint8_t mode = modeFor();
    if (mode == 0) return {};
    return OutputFormat == ofSql ? GetRegSettings().GetOutputFileName(file, mode)
                                 : outputNameOfFormat(file, OutputFormat);
}

void TFileConverter::findSharedOutputNames(const std::vector<std::string>& files) {
    // a.sql and a.txt both give a.vrl: neither may have it, whichever comes first.
    std::map<std::string, std::vector<std::string>> sources;
    for (const std::string& file : files) {
        try {
            const std::string name = outputNameFor(file);
            if (name.empty()) continue;
            std::vector<std::string>& list = sources[fs::path(name).lexically_normal().string()];
            const std::string source = fs::path(file).lexically_normal().string();
            if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
        } catch (const std::exception&) {
            // ProcessFile reports the bad name.
        }
    }
    sharedOutputNames_.clear();
    for (auto& [name, list] : sources) {
        if (list.size() > 1) sharedOutputNames_.emplace(name, std::move(list));
    }
}

void TFileConverter::ProcessFile(const std::string& file) {
    if (file.empty()) {
        logLine("Empty file name");
        ++FailedFileCount;
        return;
    }
    if (!FileExists(file)) {
        logLine("The file \"" + file + "\" does not exist");
        ++FailedFileCount;
        return;
    }
    const uint8_t mode = modeFor();
    if (mode != 2 && isReadOnly(file)) {
        GetLog().Log("File: " + file + " cannot be processed as it is read only");
        ++FailedFileCount;
        return;
    }
    logLine("Processing file " + file);
    CurrentFile = file;

    std::string outputName;
    try {
        outputName = outputNameFor(file);
    } catch (const std::exception& e) {
        logLine(file + ": " + e.what());
        ++FailedFileCount;
        return;
    }
    if (mode != 0) {
        if (outputName.empty()) {
            logLine(file + ": No output/backup file specifed");
            ++FailedFileCount;
            return;
        }
        if (isSameFile(outputName, file)) {
            logLine(file + ": Output/backup file " + outputName +
                    " is the source file itself; not processed");
            ++FailedFileCount;
            return;
        }
        // Names are refused, never freed by deleting what holds them: the file there may be
        // the user's own, or another source's output.
        const auto shared = sharedOutputNames_.find(fs::path(outputName).lexically_normal().string());
        if (shared != sharedOutputNames_.end()) {
            std::string others;
            for (const std::string& other : shared->second) {
                if (other == fs::path(file).lexically_normal().string()) continue;
                others += (others.empty() ? "" : ", ") + other;
            }
            logLine(file + ": Output/backup file " + outputName + " is also the name for " +
                    others + "; not processed");
            ++FailedFileCount;
            return;
        }
        std::error_code ec;
        if (fs::exists(fs::symlink_status(outputName, ec))) {
            logLine(file + ": Output/backup file " + outputName +
                    " exists already and is left as it is; not processed");
            ++FailedFileCount;
            return;
        }
    }
    InputFile = file;
    OutputFile = mode == 2 ? outputName : file;

    const int writtenBefore = WrittenWithErrorsCount;
    try {
        LastFileFailed = !formatFile(file, mode, outputName);
    } catch (const std::exception& e) {
        // Every write is atomic, so the source is as it was.
        logLine("ProcessFile: " + std::string(e.what()) + " for " + file);
        LastFileFailed = true;
    }
    ++FileCount;
    if (LastFileFailed && WrittenWithErrorsCount == writtenBefore) ++FailedFileCount;
}

bool TFileConverter::formatFile(const std::string& file, uint8_t mode,
                                const std::string& outputName) {
    // One read gives the text and the identity that the replacement checks.
    const TUserFile source = ReadUserFile(file);
    TWideStringList script;
    TKxMemoryStream stream(source.bytes);
    script.LoadFromStream(stream);
    // The XML is made as the console writes it, without the trees of all statements and a
    // second copy of the text in lines.
    std::string xml;
    TFormatResult result =
        OutputFormat == ofxml
            ? WriteXmlOfSqlText(script, Dialect, [&xml](std::string_view piece) { xml += piece; })
            : FormatSqlText(script, Dialect, OutputFormat);

    // A script with errors is still laid out (the fallback formatter takes the broken
    // statements): a separate SQL output file is written, the errors logged, and the file counts
    // as one with errors. In place, the source stays as it was; an object report is not written.
    bool writtenWithErrors = false;
    if (OutputFormat == ofSql || OutputFormat == ofdbobject) {
        if (result.ErrorCount != 0) {
            logLine(ToUtf8(result.ErrorMessages));
            if (OutputFormat != ofSql || mode != 2)
                return false;  // nothing was written, so the source is untouched
            writtenWithErrors = true;
        }
    } else if (result.ErrorCount != 0) {
        logLine(ToUtf8(result.ErrorMessages));
    }

    const std::string bytes =
        OutputFormat == ofxml ? std::move(xml) : encodedOutput(result, OutputFormat);

    switch (mode) {
        case 0:
            ReplaceUserFile(source, bytes);
            break;
        case 1: {
            // The backup is written (and checked by the write) before the source is replaced;
            // when the source cannot be replaced, the backup goes again and all is as it was.
            const TFileIdentity backup = CreateUserFile(outputName, source.bytes, &source);
            try {
                ReplaceUserFile(source, bytes);
            } catch (const std::exception&) {
                RemoveOwnFile(outputName, backup);
                throw;
            }
            break;
        }
        default:
            CreateUserFile(outputName, bytes, nullptr);
            break;
    }
    if (writtenWithErrors) {
        ++WrittenWithErrorsCount;
        return false;
    }
    return true;
}

}  // namespace zant
