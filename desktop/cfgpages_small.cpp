// The small pages: dialect, text clean-up before parsing, statement rewrites, line numbers; and
// the general and shortcut pages, which the options dialog lists without a tree node.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/cfgpages.h"
#include "desktop/enginebridge.h"

namespace zant {

// One control per line keeps the tables readable.
// clang-format off
namespace {

using K = ControlKind;
using N = Notify;

// Every dialect can be chosen, also those without a front end of their own.
const OptionControl kDatabase[] = {
    {.kind = K::Radio, .name = "rgdatabase", .caption = "Database:", .option = "DbVendor",
     .items = "SQL Server|Oracle|MySQL|Access|Generic|DB2|Sybase|Informix|Postgresql|Firebird|MDX|Teradata",
     .notify = N::Click},
};

// The quoted character reports on Leave and not on Click, because it is typed: the change counts
// when the user has finished with the field. It is a CharEdit and has no numeric fallback, unlike
// the Edit rows.
const OptionControl kPreprocess[] = {
    {.kind = K::Check, .name = "cbpreprocessremovelinebreak", .caption = "Remove linebreak before parse", .option = "RemoveLinebreakBeforeParse", .notify = N::Click},
    {.kind = K::Check, .name = "cbpreprocesstrimquotedchar", .caption = "Trim quoted char of each line", .option = "TrimQuotedCharOfEachLine", .notify = N::Click},
    {.kind = K::CharEdit, .name = "lbedpreprocessquotedchar", .caption = "Quoted char", .option = "QuotedCharOfEachLine", .notify = N::Leave},
};

// Only the first box shows; the hidden ones are still read and written so their options keep
// their values.
const OptionControl kRefactor[] = {
    {.kind = K::Radio, .name = "rgrefactorstmtterminator", .caption = "Stmt terminator", .option = "MDF_KeepStmtTerminator", .items = "No change|Add if possible|Remove if possible", .notify = N::Click, .place = 1, .visible = false},
    {.kind = K::Check, .name = "cbrefactorinsertparenthesisofcondition", .caption = "Insert parenthesis of condition in if/while", .option = "MDF_WrapParenthesisIfCondition", .notify = N::Click, .place = 1, .visible = false},
    {.kind = K::Check, .name = "cbrefactorinsertbeginendinif", .caption = "Insert begin/end in if/while", .option = "MDF_WrapBeginEndIf", .notify = N::Click, .place = 1, .visible = false},
    {.kind = K::Check, .name = "chkAddMissingSemicolon", .caption = "Add missing semi colon (SQL Server Only)", .option = "addMissingSemicolon", .notify = N::Click},
};

// The margins are numbers with separate fallbacks, 0 on the left and 2 on the right. One check is
// named with a capital, Ckblinenumber_0_based, so a lookup by name must use that spelling.
const OptionControl kLineNumber[] = {
    {.kind = K::Check, .name = "ckblinenumber_enabled", .caption = "Enable Line number", .option = "linenumber_enabled", .notify = N::Click},
    {.kind = K::Check, .name = "Ckblinenumber_0_based", .caption = "Line number start from 0", .option = "linenumber_0_based", .notify = N::Click},
    {.kind = K::Edit, .name = "edlinenumber_leftmargin", .caption = "Left margin", .option = "linenumber_leftmargin", .fallback = 0},
    {.kind = K::Edit, .name = "edlinenumber_rightmargin", .caption = "Right margin", .option = "linenumber_rightmargin", .fallback = 2},
};

// The two labels have no option, so there is no setting behind them. The second has no caption
// either, because its text is known only at run time and is set in Tfrcfggeneral::Read. The format
// type asks for no notification.
const OptionControl kGeneral[] = {
    {.kind = K::Label, .name = "lbconfiginformation", .caption = "Configuration information"},
    {.kind = K::Label, .name = "lbconfigfilename"},
    {.kind = K::Radio, .name = "rgfmttype", .caption = "Format type", .option = "FmtType", .items = "General|Modify case only", .notify = N::None},
};
// clang-format on

/// Tfrcfggeneral – the table page plus the name of the options file.
class Tfrcfggeneral : public TfrOptionPage {
public:
    // The rows go to the base class, which builds the controls. The object name is set here
    // because this page is created directly and does not pass through newTablePage.
    Tfrcfggeneral(Tfrmmain* host, QWidget* parent) : TfrOptionPage(host, kGeneral, parent) {
        setObjectName(QStringLiteral("Tfrcfggeneral"));
    }
    // Runs each time the page is read, so the label follows the engine if the options file has
    // changed since. The base class goes first to load the format type, and the file name is set
    // after it.
    void Read() override {
        TfrOptionPage::Read();
        // The lookup goes by the name in kGeneral and the cast is not checked at run time. The row
        // must therefore stay a Label with exactly this name; rename or retype it only together
        // with this line.
        static_cast<QLabel*>(control("lbconfigfilename"))->setText(Engine::ConfigFile());
    }
};

/// Tfrshortcut – the hot key is set elsewhere; this form reads, writes and adds nothing.
class Tfrshortcut : public TfrSettingsFrame {
public:
    // Builds the form by hand, as it has no table of options. Widgets created without a parent get
    // one when their layout adds them, and Qt then deletes them with the page.
    Tfrshortcut(Tfrmmain* host, QWidget* parent) : TfrSettingsFrame(host, parent) {
        setObjectName(QStringLiteral("Tfrshortcut"));
        auto* layout = new QVBoxLayout(this);
        auto* box = new QGroupBox(QStringLiteral("Hotkey to Format SQL in Clipboard"));
        auto* inner = new QVBoxLayout(box);
        inner->addWidget(new QLabel(QStringLiteral("Current Hotkey:")));
        auto* current = new QLineEdit;
        current->setObjectName(QStringLiteral("edcurrenthotkey"));
        current->setReadOnly(true);
        inner->addWidget(current);
        inner->addWidget(
            new QLabel(QStringLiteral("Beautify selected SQL in any editors by\n"
                                      "hot key defined here (default : CTRL+Q)")));
        inner->addWidget(new QLabel(QStringLiteral("Change current hotkey")));
        auto* ctrl = new QCheckBox(QStringLiteral("Ctrl"));
        ctrl->setChecked(true);
        inner->addWidget(ctrl);
        inner->addWidget(new QCheckBox(QStringLiteral("Alt")));
        inner->addWidget(new QCheckBox(QStringLiteral("Shift")));
        inner->addWidget(new QLabel(QStringLiteral("Key")));
        auto* keys = new QComboBox;
        keys->setObjectName(QStringLiteral("cmhotkeys"));
        inner->addWidget(keys);
        inner->addWidget(new QPushButton(QStringLiteral("&Add")));
        inner->addWidget(new QPushButton(QStringLiteral("&Remove")));
        layout->addWidget(box);
        layout->addWidget(new QLabel(QStringLiteral("Sleep time in milliseconds")));
        auto* sleep = new QLineEdit(QStringLiteral("200"));
        sleep->setObjectName(QStringLiteral("edsleeptime"));
        // The edit shows a fixed 200 and is disabled, so the user cannot change it.
        sleep->setEnabled(false);
        layout->addWidget(sleep);
        layout->addWidget(new QCheckBox(QStringLiteral("Use second line offset to indent")));
        layout->addStretch();
    }
    // Both overrides are empty on purpose: the dialog can treat this page like the others, and no
    // option is touched by reading or saving it.
    void Read() override {}
    void Write() override {}
};

}  // namespace

// The dialect row lists its twelve captions in one text, split by bars. The table gives the
// buttons no values besides their position, so check any reordering or insertion against the
// values of DbVendor.
TfrSettingsFrame* NewTfrdatabase(Tfrmmain* host, QWidget* parent) {
    return newTablePage("Tfrdatabase", kDatabase, host, parent);
}
TfrSettingsFrame* NewTfrpreprocess(Tfrmmain* host, QWidget* parent) {
    return newTablePage("Tfrpreprocess", kPreprocess, host, parent);
}
// The three hidden rows all have place 1, which keeps them behind the semicolon check, the only
// row without a place.
TfrSettingsFrame* NewTfrRefactor(Tfrmmain* host, QWidget* parent) {
    return newTablePage("TfrRefactor", kRefactor, host, parent);
}
TfrSettingsFrame* NewTfrLineNumber(Tfrmmain* host, QWidget* parent) {
    return newTablePage("TfrLineNumber", kLineNumber, host, parent);
}
// Needs its own class and not newTablePage, because the generic page would leave the label for the
// options file blank.
TfrSettingsFrame* NewTfrcfggeneral(Tfrmmain* host, QWidget* parent) {
    return new Tfrcfggeneral(host, parent);
}
TfrSettingsFrame* NewTfrshortcut(Tfrmmain* host, QWidget* parent) {
    return new Tfrshortcut(host, parent);
}

}  // namespace zant
