// The editors' SQL highlighter: the engine's own tokens of the text, coloured by the options'
// highlighting attributes, so the editors read SQL exactly as the formatter does.
#pragma once

#include <Qsci/qscilexercustom.h>

#include "desktop/enginebridge.h"

namespace zant {

/// SqlLexer – a QScintilla lexer whose styles are the nine editor token classes.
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
    /// classes that take the window colour.
    void ApplyOptions(const QFont& font, const QColor& windowColour);

private:
    Engine& engine_;
    TDbVendor dialect_ = DbVGeneric;
};

}  // namespace zant
