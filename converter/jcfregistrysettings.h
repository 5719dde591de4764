// TJCFRegistrySettings, the run settings of the batch converter that do not belong to one
// converter: where the log goes, run timing, the backup and output extensions, and the console
// program's save mode, recursion and path. Nothing is read from or written to any settings file;
// every value starts at its default and is set by the caller of a run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace zant {

/// TJCFRegistrySettings – the one settings object of the batch converter (GetRegSettings).
/// Used by one thread at a time.
class TJCFRegistrySettings {
public:
    /// 0 the user's state folder ($XDG_STATE_HOME/vorlan/), 1 the program's folder (the state
    /// folder when the program's folder is not writable), 2 LogFolder.
    uint8_t LogFolderMode = 0;
    /// The log folder in mode 2.
    std::string LogFolder;
    /// Convert ends with ViewLog.
    bool ShowLogAfterRun = false;
    /// Convert measures the run and logs its duration.
    bool LogRunTime = false;
    /// 0 in place without backup, 1 in place with backup, 2 separate output file, 3 standard
    /// output (set by the console program only).
    uint8_t BackupMode = 0;
    /// 0 one file or a list of files, 1 one folder, 2 a folder tree (console program only).
    uint8_t RecurseType = 0;
    /// Extension of backup files, without the dot; empty means "bak".
    std::string BackupExtension;
    /// Extension of separate output files, without the dot; empty means "out".
    std::string OutputExtension;
    /// The console program's path argument.
    std::string InputPath;
    /// Shows a log file to the user; installed by a program that can show one. ViewLog without
    /// it reports the log's name on standard error.
    std::function<void(const std::filesystem::path&)> OnViewLog;

    /// The folder of the log, by LogFolderMode, with a trailing separator. A mode above 2 is
    /// taken as 0.
    std::filesystem::path GetLogFolder() const;
    /// GetLogFolder followed by "vorlan.log".
    std::filesystem::path LogFileName() const;
    /// Shows the log through OnViewLog when the file exists; otherwise writes "No log file found
    /// at " and the name to standard error. Raises nothing.
    void ViewLog() const;
    /// BackupExtension, or "bak" when it is empty.
    std::string GetBackupExtension() const;
    /// OutputExtension, or "out" when it is empty.
    std::string GetOutputExtension() const;
    /// The backup (mode 1) or separate output (mode 2) name of a source file: the source with its
    /// extension (from the last dot of the name) replaced by "." and the mode's extension; the
    /// folder stays. Empty when the name without folder and extension is empty or the mode is 0.
    /// Raises EKxError "TCodeFormatSettings.Output: bad backup mode " for a mode above 2, and
    /// "TCodeFormatSettings.Output: bad extension " for an extension holding "/" or "..".
    std::string GetOutputFileName(const std::string& file, int backupMode) const;
};

/// The one TJCFRegistrySettings, created on first use; lives until the process ends.
TJCFRegistrySettings& GetRegSettings();

}  // namespace zant
