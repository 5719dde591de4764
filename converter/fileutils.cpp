// Folders of the programs: where the program lies, where its data and templates go.
#include "converter/fileutils.h"

#include <system_error>

#include "core/kxcaserule.h"
#include "platform/files.h"

namespace zant {

namespace {
// An empty path stays empty rather than becoming "/", so a failed lookup never turns into the root
// folder. "/opt/app" becomes "/opt/app/"; a path already ending in "/" is unchanged.
std::filesystem::path withSeparator(const std::filesystem::path& folder) {
    std::string text = folder.string();
    if (!text.empty() && text.back() != '/') text += '/';
    return text;
}
}  // namespace

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    // The link names the running executable itself, so the result depends neither on the working
    // directory nor on how the program was started.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return withSeparator(std::filesystem::current_path(ec));
    return withSeparator(exe.parent_path());
}

bool IsPortable() { return FileExists(ProgramFolder() / "portableversion.txt"); }

std::filesystem::path GetAppDataFolder(bool portable) {
    try {
        std::filesystem::path folder;
        if (portable) {
            folder = ProgramFolder() / "brenmorsoft" / "vorlan";
        } else {
            folder = ConfigFolder();
            if (folder.empty()) return {};
        }
        // Rights are set only on a folder made here; one that already exists keeps its own. A
        // failure to set them is ignored, since ec is not looked at.
        if (!DirectoryExists(folder)) {
            if (!ForceDirectories(folder)) return {};
            if (!portable) {
                std::error_code ec;
                std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
            }
        }
        return withSeparator(folder);
    } catch (const std::exception&) {
        return {};
    }
}

std::filesystem::path DataFolder() {
    // The initialiser runs once per process, so adding or removing the portable marker later has
    // no effect until a restart.
    static const std::filesystem::path folder = [] {
        std::filesystem::path data = GetAppDataFolder(IsPortable());
        return data.empty() ? ProgramFolder() : data;
    }();
    return folder;
}

std::filesystem::path TemplateFolder() {
    static const std::filesystem::path folder = [] {
        try {
            const std::filesystem::path templates = DataFolder() / "layoutTemplates";
            if (DirectoryExists(templates) || ForceDirectories(templates)) {
                return withSeparator(templates);
            }
        } catch (const std::exception&) {
        }
        // Reached both when the folder cannot be made and when the attempt threw.
        return ProgramFolder();
    }();
    return folder;
}

std::filesystem::path DataFileName(const char* name) {
    for (const std::filesystem::path& folder : DictionaryFolders()) {
        if (FileExists(folder / name)) return folder / name;
    }
    // Returned without checking that the file exists.
    return ProgramFolder() / name;
}

std::filesystem::path DictionaryFileName() { return DataFileName("english.dic"); }

}  // namespace zant
