// The option pages of the options dialog: one factory per page class. Each made page carries
// its class name as object name (Tfrindentation, TfrSelect, ...). The pages described by a table
// of controls live in the cfgpages_*.cpp files, the pages with behaviour of their own in the
// cfg_*.cpp files.
#pragma once

#include <functional>

#include "desktop/frmbasesettingsframe.h"

class QFont;

namespace zant {

/// Makes one option page; `host` is the main window.
using PageFactory = TfrSettingsFrame* (*)(Tfrmmain* host, QWidget* parent);

// Layout pages.
TfrSettingsFrame* NewTfrindentation(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfralignments(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrblanklines(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrComments(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrwhitespace(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrlinewidth(Tfrmmain* host, QWidget* parent);

// Query statement pages.
TfrSettingsFrame* NewTfrSelect(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrDefaultOptions(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrinsert(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrUpdate(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrSubquery(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrExpression(Tfrmmain* host, QWidget* parent);

// Routine and definition pages.
TfrSettingsFrame* NewTfrCreateTable(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrcte(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrdeclare(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrexecute(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrparameters(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrcase(Tfrmmain* host, QWidget* parent);

/// The line-breaking page (thirteen tabs; a change of tab records the tab's demo file).
TfrSettingsFrame* NewTfrlinebreaking(Tfrmmain* host, QWidget* parent);

// Dialect, preprocessor, refactor, line numbers; the general and shortcut pages.
TfrSettingsFrame* NewTfrdatabase(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrpreprocess(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrRefactor(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrLineNumber(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrcfggeneral(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrshortcut(Tfrmmain* host, QWidget* parent);

TfrSettingsFrame* NewTfrCapitalisation(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfroutputtype(Tfrmmain* host, QWidget* parent);
TfrSettingsFrame* NewTfrsyntaxhighlighting(Tfrmmain* host, QWidget* parent);

/// The file chooser of the capitalisation page's "Choose" buttons (an empty answer: nothing
/// chosen); tests replace it.
std::function<QString(QWidget* parent)>& CapitalisationChooseFile();
/// The font dialog of the syntax highlighting page (true when confirmed); tests replace it.
std::function<bool(QFont& font, QWidget* parent)>& SyntaxHighlightingFontDialog();

/// A table-described page named `className`.
template <std::size_t N>
TfrSettingsFrame* newTablePage(const char* className, const OptionControl (&table)[N],
                               Tfrmmain* host, QWidget* parent) {
    auto* page = new TfrOptionPage(host, table, parent);
    page->setObjectName(QString::fromLatin1(className));
    return page;
}

}  // namespace zant
