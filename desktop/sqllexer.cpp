// The editors' SQL highlighter.
#include "desktop/sqllexer.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace zant {

namespace {

constexpr int kStyleCount = static_cast<int>(EditorTokenClass::Symbol) + 1;

// A line state: the generation above the known bit and the EditorLineFlag bits.
constexpr int kKnown = 4;
constexpr int kFlagBits = 3;
constexpr int kGenerationMask = 0xFFFFF;
/// How far past what the editor asked for a comment or string is followed to its end.
constexpr long kReadBeyond = 65536;
/// The size of the pieces a long stretch is read in.
constexpr long kPieceBytes = 65536;

/// UTF-8 byte offsets of UTF-16 offsets taken in increasing order.
class ByteOffsets {
public:
    explicit ByteOffsets(const QString& text) : text_(text) {}
    qsizetype at(qsizetype unit) {
        while (unit_ < unit && unit_ < text_.size()) {
            const char16_t c = text_[unit_].unicode();
            if (QChar::isHighSurrogate(c) && unit_ + 1 < text_.size() &&
                QChar::isLowSurrogate(text_[unit_ + 1].unicode())) {
                byte_ += 4;
                unit_ += 2;
            } else {
                byte_ += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
                ++unit_;
            }
        }
        return byte_;
    }

private:
    const QString& text_;
    qsizetype unit_ = 0;
    qsizetype byte_ = 0;
};

}  // namespace

SqlLexer::SqlLexer(Engine& engine, QObject* parent) : QsciLexerCustom(parent), engine_(engine) {}

QString SqlLexer::description(int style) const {
    static const char* const names[kStyleCount] = {
        "Default",    "Comment", "Data type", "Function", "Variable",
        "Identifier", "Keyword", "Number",    "String",   "Symbol"};
    return style >= 0 && style < kStyleCount ? QString::fromLatin1(names[style]) : QString();
}

void SqlLexer::SetDialect(TDbVendor dialect) {
    const QString words = Engine::EditorWords(dialect);
    if (dialect == dialect_ && words == words_) return;
    dialect_ = dialect;
    words_ = words;
    restyle();
}

void SqlLexer::ApplyOptions(const QFont& font, const QColor& windowColour) {
    setDefaultFont(font);
    setDefaultPaper(windowColour);
    for (int style = 0; style < kStyleCount; ++style) {
        QFont f = font;
        setPaper(windowColour, style);
        if (style > 0) {
            const EditorStyle s = Engine::StyleOf(static_cast<EditorTokenClass>(style));
            setColor(s.foreground, style);
            f.setBold(s.bold);
            f.setItalic(s.italic);
            f.setUnderline(s.underline);
        }
        setFont(f, style);
    }
    // Colours and fonts need no new reading; other customized words do.
    SetDialect(dialect_);
}

void SqlLexer::restyle() {
    generation_ = (generation_ + 1) & kGenerationMask;
    QsciScintilla* ed = editor();
    if (ed == nullptr) return;
    // Nothing counts as styled any more: what the editor shows is styled before it is drawn.
    ed->SendScintilla(QsciScintilla::SCI_STARTSTYLING, 0L, 0L);
    ed->viewport()->update();
}

int SqlLexer::lineFlags(int line) const {
    if (line == 0) return LineAtTokenBoundary | LineRestartable;
    const int state =
        static_cast<int>(editor()->SendScintilla(QsciScintilla::SCI_GETLINESTATE, line));
    if ((state & kKnown) == 0 || (state >> kFlagBits) != generation_) return -1;
    return state & (kKnown - 1);
}

void SqlLexer::setLineFlags(int line, int flags) {
    editor()->SendScintilla(QsciScintilla::SCI_SETLINESTATE, line,
                            (generation_ << kFlagBits) | kKnown | flags);
}

void SqlLexer::styleText(int start, int end) {
    QsciScintilla* ed = editor();
    if (ed == nullptr) return;
    const long length = ed->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    end = static_cast<int>(std::min<long>(end, length));
    if (end <= start) return;
    const int lineCount = static_cast<int>(ed->SendScintilla(QsciScintilla::SCI_GETLINECOUNT));
    auto lineOf = [ed](long position) {
        return static_cast<int>(ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, position));
    };
    auto lineStart = [ed, length, lineCount](int line) -> long {
        return line >= lineCount ? length
                                 : ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line);
    };

    // Reading starts again at the nearest line, from the one of `start` back, where it may
    // start afresh. The line states before `start` hold: the text before it is unchanged.
    const int startLine = lineOf(start);
    int restart = startLine;
    while (restart > 0) {
        const int flags = lineFlags(restart);
        if (flags >= 0 && (flags & LineRestartable) != 0) break;
        --restart;
    }
    const long from = lineStart(restart);

    // Read up to the end of the line of `end`, and on while the last token reaches the end of
    // what was read: a comment or string may go on. The text is read in pieces of about
    // kPieceBytes (reading a megabyte at once costs far more than in pieces), each from the
    // last line of the one before where reading may start afresh. A token running on beyond
    // kReadBeyond bytes past `end` is coloured as far as read, as one that runs to the end of
    // the text would be; its line states stay unknown, so later reading begins before it.
    const int wantedLine = lineOf(end - 1) + 1;
    auto pieceEnd = [&](long pieceFrom) {
        return std::min(wantedLine, lineOf(std::min(pieceFrom + kPieceBytes, length)) + 1);
    };
    int segmentLine = restart;
    long segmentFrom = from;
    int endLine = pieceEnd(segmentFrom);
    for (int more = 16;;) {
        const long to = lineStart(endLine);
        QByteArray read = ed->bytes(static_cast<int>(segmentFrom), static_cast<int>(to));
        read.truncate(static_cast<qsizetype>(to - segmentFrom));
        const QString text = QString::fromUtf8(read);
        const EditorLexing lexed = engine_.LexForEditor(text, dialect_);
        const bool cut = lexed.lastTokenAtEnd && to < length;
        const bool last =
            to >= length || (endLine >= wantedLine && (!cut || to >= end + kReadBeyond));

        // The lines of this piece whose tokens are read as they will stay: all of them, or
        // those before its last line where reading may start afresh.
        int kept = static_cast<int>(lexed.lineFlags.size());
        if (!last) {
            kept = 0;
            for (int k = static_cast<int>(lexed.lineFlags.size()) - 2; k > 0; --k)
                if ((lexed.lineFlags[k] & LineRestartable) != 0) {
                    kept = k;
                    break;
                }
        }
        // The UTF-16 end of the kept lines, and their styles.
        qsizetype keptEnd = text.size();
        if (kept < lexed.lineFlags.size()) {
            keptEnd = 0;
            for (int line = 0, i = 0; line < kept && i < text.size(); ++i) {
                if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
                if (text[i] == u'\n' || text[i] == u'\r') {
                    ++line;
                    keptEnd = i + 1;
                }
            }
        }
        ByteOffsets bytes(text);
        const qsizetype keptBytes = bytes.at(keptEnd);
        QByteArray styles(keptBytes, '\0');
        ByteOffsets spanBytes(text);
        for (const EditorSpan& span : lexed.spans) {
            if (span.offset >= keptEnd) break;
            const qsizetype b0 = spanBytes.at(span.offset);
            const qsizetype b1 = std::min(spanBytes.at(span.offset + span.length), keptBytes);
            if (b1 > b0)
                std::fill(styles.begin() + b0, styles.begin() + b1, static_cast<char>(span.kind));
        }
        if (!styles.isEmpty()) {
            startStyling(static_cast<int>(segmentFrom));
            ed->SendScintilla(QsciScintilla::SCI_SETSTYLINGEX, styles.size(), styles.constData());
        }
        // What the reading found at the kept line starts; the line after the end only when no
        // token may run on into it.
        for (int k = 0; k < kept; ++k) {
            const int line = segmentLine + k;
            if (line >= lineCount || (k == lexed.lineFlags.size() - 1 && cut)) break;
            setLineFlags(line, lexed.lineFlags[k]);
        }
        if (last) return;
        if (kept == 0) {
            // No line of the piece may start a reading: a longer piece.
            endLine = std::min(endLine + more, lineCount);
            more *= 2;
            continue;
        }
        segmentFrom += keptBytes;
        segmentLine += kept;
        more = 16;
        endLine = endLine >= wantedLine ? std::max(endLine, segmentLine + 1) + more
                                        : pieceEnd(segmentFrom);
        endLine = std::min(std::max(endLine, segmentLine + 1), lineCount);
    }
}

}  // namespace zant
