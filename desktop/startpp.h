// The hot-key run: copy the selection of the foreground program through the clipboard, format
// it, paste the result over the selection and put the user's clipboard text back. It runs on a
// short-lived worker thread (TStartPP) so the user-interface thread stays free; the worker
// reaches the clipboard and the tray only through the calls its host gives it.
#pragma once

#include <QString>
#include <atomic>
#include <functional>

#include "core/kxbasetype.h"

namespace zant {

/// How the selection was indented: none, its first line, or its second line.
enum class IndentKind { None = 0, FirstLine = 1, SecondLine = 2 };

/// The indentation found in a selection.
struct ForeignIndent {
    IndentKind kind = IndentKind::None;
    QString text;  ///< blanks and tabs
};

/// The selection without its leading blank lines: everything up to and including the last
/// line break before the first character that is neither blank, tab, CR nor LF.
QString DropLeadingBlankLines(const QString& data);
/// The indentation of a selection (after DropLeadingBlankLines): the blanks and tabs it starts
/// with; else, with `secondLine`, those of its first non-blank line after the first.
ForeignIndent FindIndentation(const QString& data, bool secondLine);
/// The engine's output with the indentation put before every line (FirstLine) or every line but
/// the first (SecondLine); each line ends with `lineEnd`.
QString IndentOutput(const QString& output, const ForeignIndent& indent, const QString& lineEnd);

/// What the worker needs from the program. Clipboard calls run on the user-interface thread.
struct ForeignSelectionHost {
    std::atomic<bool>* busy = nullptr;                  ///< the program's busy flag
    std::function<QString()> readClipboard;             ///< ReadClipboardText (also empties it)
    std::function<void(const QString&)> writeClipboard; ///< WriteClipboardText
    std::function<void(char)> sendCtrlKey;              ///< 'c' copy, 'v' paste
    /// The engine run of a format that is not a conversion back from code; may throw.
    std::function<QString(const QString& sql, TOutputFmt fmt)> format;
    std::function<void(bool running)> trayAnimation;    ///< posted to the tray window
    std::function<void(int milliseconds)> wait;
};

/// FormatForeignSelection: the whole hot-key run on the calling thread. Does nothing when the
/// busy flag is held; otherwise holds it to the end, and always puts the clipboard text back.
/// Returns whether it ran.
bool FormatForeignSelection(const ForeignSelectionHost& host, TOutputFmt fmt, int delayMs,
                            bool secondLineIndent);

}  // namespace zant
