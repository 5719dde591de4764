// The batch converter's settings: the log folder rule, the extensions and output names.
#include "converter/jcfregistrysettings.h"

#include <unistd.h>

#include <iostream>

#include "converter/fileutils.h"
#include "core/kxerror.h"
#include "platform/files.h"

namespace zant {

namespace {
/// Whether a folder exists and this process may create files in it.
bool isWritableFolder(const std::filesystem::path& folder) {
    return DirectoryExists(folder) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::filesystem::path withSeparator(std::filesystem::path folder) {
    std::string text = folder.string();
    if (!text.empty() && text.back() != '/') text += '/';
    return text;
}
}  // namespace

std::filesystem::path TJCFRegistrySettings::GetLogFolder() const {
    switch (LogFolderMode) {
        case 1: {
            const std::filesystem::path program = ProgramFolder();
            if (isWritableFolder(program)) return withSeparator(program);
            // A program installed in a system folder cannot hold its log there: the state
            // folder, as in mode 0, never the settings folder.
            return withSeparator(StateFolder());
        }
        case 2:
            return withSeparator(LogFolder);
        default:
            return withSeparator(StateFolder());
    }
}

std::filesystem::path TJCFRegistrySettings::LogFileName() const {
    return GetLogFolder() / "vorlan.log";
}

void TJCFRegistrySettings::ViewLog() const {
    const std::filesystem::path name = LogFileName();
    if (!FileExists(name)) {
        std::cerr << "No log file found at " << name.string() << '\n';
        return;
    }
    if (OnViewLog) {
        OnViewLog(name);
    } else {
        std::cerr << name.string() << '\n';
    }
}

std::string TJCFRegistrySettings::GetBackupExtension() const {
    return BackupExtension.empty() ? "bak" : BackupExtension;
}

std::string TJCFRegistrySettings::GetOutputExtension() const {
    return OutputExtension.empty() ? "out" : OutputExtension;
}

std::string TJCFRegistrySettings::GetOutputFileName(const std::string& file,
                                                    int backupMode) const {
    const std::size_t slash = file.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = file.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot >= nameStart;
    const std::size_t baseEnd = hasExtension ? dot : file.size();
    if (baseEnd == nameStart || backupMode == 0) return {};
    if (backupMode != 1 && backupMode != 2) {
        throw EKxError("TCodeFormatSettings.Output: bad backup mode " +
                       std::to_string(backupMode));
    }
    const std::string extension = backupMode == 1 ? GetBackupExtension() : GetOutputExtension();
    // An extension must not lead the output into another folder.
    if (extension.find('/') != std::string::npos || extension.find("..") != std::string::npos) {
        throw EKxError("TCodeFormatSettings.Output: bad extension " + extension);
    }
    return file.substr(0, baseEnd) + "." + extension;
}

TJCFRegistrySettings& GetRegSettings() {
    static TJCFRegistrySettings settings;
    return settings;
}

}  // namespace zant
