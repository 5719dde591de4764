// TFileConverter, the batch converter: formats a list of files, one folder or a folder tree
// with one dialect into one output format and replaces the source (with or without a backup)
// or writes a separate output file beside it. Every step and failure goes to the batch log.
// A source file is only ever replaced atomically, and only by SQL.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/kxbasetype.h"

namespace zant {

/// TFileConverter – one batch run. Create, configure, Convert once. Used by one thread.
class TFileConverter {
public:
    /// 0 in place without backup, 1 in place with backup, 2 separate output file. Output that is
    /// not SQL always goes to a separate output file, whatever the mode.
    uint8_t BackupMode = 0;
    /// 0 the files of Files, 1 the files of SourceDirectory, 2 the folder tree under it.
    uint8_t RecurseType = 0;
    /// The file being processed.
    std::string CurrentFile;
    /// Whether the format road of the last file reported failure.
    bool LastFileFailed = false;
    /// The file the format road reads.
    std::string InputFile;
    /// The file the format road writes.
    std::string OutputFile;
    /// Dialect of every facade of the run.
    TDbVendor Dialect = DbVMssql;
    /// Extension typed in the batch dialog (read by the dialog only).
    std::string Extension;
    /// Full file names for RecurseType 0.
    std::vector<std::string> Files;
    /// Folder of a folder or tree run.
    std::string SourceDirectory;
    /// "all" or one extension with its dot (".txt", ".sql"), compared ignoring letter case.
    std::string FileTypeFilter;
    /// Format of every output of the run.
    TOutputFmt OutputFormat = ofSql;
    /// Files that reached the format road in this run.
    int FileCount = 0;
    /// Files of this run that were not converted: missing, read-only, refused names, format or
    /// write failures; also 1 when the dialect has no front end. 0 after a clean run.
    int FailedFileCount = 0;
    /// Files of this run whose separate output file was written although the script holds
    /// errors (a syntax error, laid out by the fallback formatter): the errors are in the log.
    int WrittenWithErrorsCount = 0;

    /// Runs after each file of a folder run (not of a file list): the desktop program lets its
    /// window handle pending events there. Empty in the console program.
    std::function<void()> OnBetweenFiles;

    void SetDialect(TDbVendor value) { Dialect = value; }
    void SetExtension(const std::string& value) { Extension = value; }
    void SetSourceDirectory(const std::string& value) { SourceDirectory = value; }
    void SetFileTypeFilter(const std::string& value) { FileTypeFilter = value; }
    void SetOutputFormat(TOutputFmt value) { OutputFormat = value; }

    /// Runs the batch: a new log, "SQL Dialect: ", the files, "Run took … seconds" when the
    /// settings ask for it, the log closed. Raises EKxError "Convert: Bad file recurse type" for
    /// a RecurseType above 2.
    void Convert();

private:
    /// BackupMode, or 2 for output that is not SQL.
    uint8_t modeFor() const;
    /// The backup or output name of a source by modeFor and OutputFormat; empty in mode 0.
    /// Raises EKxError for a bad extension.
    std::string outputNameFor(const std::string& file) const;
    /// Fills sharedOutputNames_ from the sources about to be processed.
    void findSharedOutputNames(const std::vector<std::string>& files);
    void ProcessDirectory(const std::string& folder);
    void ProcessFile(const std::string& file);
    /// The format road of one file after every check passed; false on failure.
    bool formatFile(const std::string& file, uint8_t mode, const std::string& outputName);
    std::vector<std::string> ListFiles(const std::string& folder) const;
    std::vector<std::string> ListSubDirectories(const std::string& folder) const;

    /// Backup or output names (normalised) that two or more sources of the current list would
    /// use, each with those sources; such a name is refused to all of them.
    std::map<std::string, std::vector<std::string>> sharedOutputNames_;
};

}  // namespace zant
