// The hot-key run and its indentation rules.
#include "desktop/startpp.h"

#include <QStringList>
#include <exception>

#include "desktop/enginebridge.h"

namespace zant {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// These formats turn program code back into SQL. They go through Engine::FromLanguage and skip the
// indentation handling.
bool isFromLanguage(TOutputFmt fmt) {
    return fmt == ofFromCSharp || fmt == ofFromVB || fmt == ofFromJava || fmt == ofFromPhp ||
           fmt == ofFromPascal;
}

}  // namespace

QString DropLeadingBlankLines(const QString& data) {
    qsizetype first = 0;
    while (first < data.size() && (isBlank(data[first]) || isBreak(data[first]))) ++first;
    qsizetype lastBreak = -1;
    // Cutting after the last break keeps the indentation of the first real line: a line break, two
    // blanks, a line break and "  select" leave "  select". Without a break, lastBreak stays -1
    // and the whole text is kept.
    for (qsizetype i = 0; i < first; ++i) {
        if (isBreak(data[i])) lastBreak = i;
    }
    if (first == data.size()) return QString();
    return data.mid(lastBreak + 1);
}

ForeignIndent FindIndentation(const QString& data, bool secondLine) {
    ForeignIndent indent;
    qsizetype i = 0;
    while (i < data.size() && isBlank(data[i])) indent.text += data[i++];
    if (!indent.text.isEmpty()) {
        indent.kind = IndentKind::FirstLine;
        return indent;
    }
    if (!secondLine) return indent;
    // The first line ends at the first line break among the 2nd to the 4098th character.
    qsizetype lineBreak = -1;
    for (qsizetype k = 1; k < data.size() && k < 4098; ++k) {
        if (isBreak(data[k])) {
            lineBreak = k;
            break;
        }
    }
    if (lineBreak < 0) return indent;
    // For "select a,", an empty line and then "    b", the second break clears the text, four
    // blanks are gathered and b ends the loop, giving SecondLine with four blanks.
    for (qsizetype k = lineBreak + 1; k < data.size(); ++k) {
        if (isBlank(data[k]))
            indent.text += data[k];
        else if (isBreak(data[k]))
            indent.text.clear();  // a blank line: the indentation of the next one counts
        else
            break;
    }
    if (!indent.text.isEmpty()) indent.kind = IndentKind::SecondLine;
    return indent;
}

QString IndentOutput(const QString& output, const ForeignIndent& indent, const QString& lineEnd) {
    QString text = output;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // The output's own last line end makes no extra empty line.
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    QString result;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (indent.kind == IndentKind::FirstLine || (indent.kind == IndentKind::SecondLine && i > 0))
            result += indent.text;
        result += lines[i] + lineEnd;
    }
    return result;
}

bool FormatForeignSelection(const ForeignSelectionHost& host, TOutputFmt fmt, int delayMs,
                            bool secondLineIndent) {
    // The exchange tests and takes the flag in one step. If it was already set, it belongs to
    // someone else, so this return must not clear it.
    if (host.busy->exchange(true)) return false;
    host.trayAnimation(true);
    QString saved;
    try {
        host.wait(delayMs);
        // Saved before Ctrl+C replaces the text. As the read also empties the clipboard, a copy
        // that delivers nothing gives empty data below, and nothing is pasted.
        saved = host.readClipboard();
        host.wait(delayMs);
        host.sendCtrlKey('c');
        host.wait(delayMs);
        QString data = DropLeadingBlankLines(host.readClipboard());
        if (!data.isEmpty()) {
            bool paste = true;
            QString result;
            if (isFromLanguage(fmt)) {
                try {
                    result = Engine::FromLanguage(data, fmt);
                } catch (const std::exception&) {
                    // After a failed conversion nothing is pasted, so the selection stays as it
                    // was.
                    paste = false;
                }
            } else {
                // Measured on the selection itself, before the engine lays the text out anew.
                const ForeignIndent indent = FindIndentation(data, secondLineIndent);
                // The pasted lines end as the selection's lines did.
                const qsizetype firstBreak = data.indexOf(u'\n');
                const QString lineEnd = firstBreak > 0 && data[firstBreak - 1] == u'\r'
                                            ? QStringLiteral("\r\n")
                                            : QStringLiteral("\n");
                try {
                    result = IndentOutput(host.format(data, fmt), indent, lineEnd);
                } catch (const std::exception&) {
                    // A failed format run pastes the copied text back, less its leading blank
                    // lines.
                    result = data;
                }
            }
            if (paste) {
                host.writeClipboard(result);
                host.wait(delayMs);
                host.sendCtrlKey('v');
                // Gives the foreground program time to take the result; otherwise the saved text
                // written below could be pasted in its place.
                host.wait(delayMs);
            }
        }
    } catch (...) {
        // The clipboard, the tray and the flag are put back below on every path.
    }
    host.writeClipboard(saved);
    host.trayAnimation(false);
    // Released last, so another run cannot start while the clipboard is still being restored.
    host.busy->store(false);
    return true;
}

}  // namespace zant
