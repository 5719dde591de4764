// The editors' SQL highlighter: the engine's own tokens of the text, coloured by the options'
// highlighting attributes, so the editors read SQL exactly as the formatter does. Only what an
// edit can have changed is read again, so typing stays immediate in a script of megabytes.
#pragma once

#include <Qsci/qscilexercustom.h>

#include "desktop/enginebridge.h"

namespace zant {

/// SqlLexer – a QScintilla lexer whose styles are the nine editor token classes.
///
/// The editor asks for styles from the first line it has not styled since the last edit up to
/// what it shows. Each line keeps, as its line state, what the last reading found at its start
/// (EditorLineFlag). Reading starts again at the nearest line before the edit where it may
/// start afresh, and goes on until no token is cut at its end; the styles before the line the
/// editor asked for stay.
class SqlLexer : public QsciLexerCustom {
public:
    SqlLexer(Engine& engine, QObject* parent);

    const char* language() const override { return "SQL"; }
    QString description(int style) const override;
    void styleText(int start, int end) override;

    /// The facade whose tokens colour the text (Engine::HighlighterDialect).
    void SetDialect(TDbVendor dialect);
    TDbVendor Dialect() const { return dialect_; }
    /// Takes colours, styles and font from the options; `windowColour` is the background of the
    /// classes that take the window colour. Reads the text again when the dialect's customized
    /// keyword lists changed.
    void ApplyOptions(const QFont& font, const QColor& windowColour);

private:
    /// Forgets every line state and has the editor style again what it shows.
    void restyle();
    /// The flags of a line's start as the current reading left them; -1 when unknown.
    int lineFlags(int line) const;
    void setLineFlags(int line, int flags);

    Engine& engine_;
    TDbVendor dialect_ = DbVGeneric;
    /// The customized lists the text was read with.
    QString words_;
    /// Line states of an earlier reading (another dialect or other lists) carry another number.
    int generation_ = 1;
};

}  // namespace zant
