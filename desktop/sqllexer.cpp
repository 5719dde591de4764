// The editors' SQL highlighter.
#include "desktop/sqllexer.h"

#include <Qsci/qsciscintilla.h>

namespace zant {

namespace {
constexpr int kStyleCount = static_cast<int>(EditorTokenClass::Symbol) + 1;
}

SqlLexer::SqlLexer(Engine& engine, QObject* parent) : QsciLexerCustom(parent), engine_(engine) {}

QString SqlLexer::description(int style) const {
    static const char* const names[kStyleCount] = {"Default",  "Comment",    "Data type",
                                                   "Function", "Variable",   "Identifier",
                                                   "Keyword",  "Number",     "String",
                                                   "Symbol"};
    return style >= 0 && style < kStyleCount ? QString::fromLatin1(names[style]) : QString();
}

void SqlLexer::SetDialect(TDbVendor dialect) {
    dialect_ = dialect;
    if (editor() != nullptr) editor()->recolor();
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
    if (editor() != nullptr) editor()->recolor();
}

// The whole text is read again on every call: a comment or string opened far above the changed
// range decides the tokens inside it.
void SqlLexer::styleText(int start, int end) {
    (void)start;
    (void)end;
    QsciScintilla* ed = editor();
    if (ed == nullptr) return;
    const QString text = ed->text();
    startStyling(0);
    int done = 0;  // UTF-16 units styled so far
    auto styleUpTo = [&](int unit, int style) {
        if (unit <= done) return;
        const int n = static_cast<int>(text.mid(done, unit - done).toUtf8().size());
        setStyling(n, style);
        done = unit;
    };
    for (const EditorSpan& span : engine_.EditorSpans(text, dialect_)) {
        if (span.offset < done) continue;
        styleUpTo(span.offset, 0);
        styleUpTo(span.offset + span.length, static_cast<int>(span.kind));
    }
    styleUpTo(static_cast<int>(text.size()), 0);
}

}  // namespace zant
