// The console program's job: the command line, the options file, the path check, and one run of
// either the standard-output road (one file formatted to standard output) or the converter road
// (a file, a folder or a tree converted into files, with a log). The process's entry point is in
// main.cpp.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zant {

/// Exit codes of vorlan_cmd. On the standard-output road a script with errors exits with the
/// facade's error count, 1 to 100.
enum TConsoleExitCode : int {
    ceOk = 0,
    ceMaxErrorCount = 100,
    ceUsageError = 101,      ///< unknown option, no path, -config without a file name
    ceNotFound = 102,        ///< the path, the options file or the dictionary it needs is missing
    ceFileError = 103,       ///< a file could not be read or written, the converter failed on a
                             ///< file, or a value of the options file could not be read
    ceNoFrontEnd = 104,      ///< the dialect has no front end
};

/// The usage text, lines ended by LF, followed by one more LF.
const std::string& UsageText();

/// Runs the program on its arguments (without the program name); formatted output goes to
/// `out`, messages and errors to `err`. The exit code.
int RunConsole(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zant
