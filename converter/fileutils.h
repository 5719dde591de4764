// The program's folder, the portable marker, the data folder with its template folder, and the
// dictionary file's place. Shared by the console program, the batch converter and the desktop.
#pragma once

#include <filesystem>

namespace zant {

/// The folder of the running program file, with a trailing separator; the current folder when
/// the system cannot tell.
std::filesystem::path ProgramFolder();

/// Whether the file "portableversion.txt" lies in the program's folder (its content does not
/// matter).
bool IsPortable();

/// The data folder for a portable state, with a trailing separator, created when missing:
/// portable, the program's folder followed by "brenmorsoft/vorlan/"; otherwise the user's
/// settings folder ($XDG_CONFIG_HOME/vorlan/, created with owner-only rights). Empty when it
/// cannot be made.
std::filesystem::path GetAppDataFolder(bool portable);

/// GetAppDataFolder(IsPortable()), or the program's folder when that is empty; fixed on the
/// first call.
std::filesystem::path DataFolder();

/// DataFolder followed by "layoutTemplates/" (created when missing), or the program's folder
/// when that folder cannot be made; fixed on the first call.
std::filesystem::path TemplateFolder();

/// The dictionary of the initial-capital case rule: "english.dic" in the first folder of
/// DictionaryFolders that holds it (beside the program, the program's "../share/vorlan", the
/// installed and the build tree's data folders); the program's folder followed by "english.dic"
/// when none does.
std::filesystem::path DictionaryFileName();

/// A data file of the programs (the help page "vorlan.html"): the file of that name in the
/// first folder of DictionaryFolders that holds it; the program's folder followed by the name
/// when none does.
std::filesystem::path DataFileName(const char* name);

}  // namespace zant
