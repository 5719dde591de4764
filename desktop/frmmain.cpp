// The main window: creation and shutdown, the layout, the formatting request, the error list,
// the previews, the status bar and the desktop settings file.
#include "desktop/frmmain.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QSplitter>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "converter/fileutils.h"
#include "desktop/codetemplates.h"
#include "desktop/fallsettings.h"
#include "desktop/hotkeymanager.h"
#include "desktop/rtfreader.h"
#include "desktop/singleinstance.h"
#include "desktop/sqllexer.h"

namespace zant {

namespace {

// Puts the main window together, runs the formatting request and keeps the desktop settings. The
// constructor works in a fixed order: folders, settings file, templates, editors, window, actions,
// and then what needs them. A request claims the busy state, sends the input editor's text through
// the engine and spreads the result over output editor, message list, previews and status bar.
// Settings are read into fields and check boxes at startup and written back by SaveSettings at
// session end, quit and destruction.
const QString kMain = QStringLiteral("main");
constexpr int kMessageListHeight = 65;

// Adds the closing slash so that callers can append a name directly: "/data" becomes "/data/". An
// empty folder stays empty, which InitDataFolders relies on to notice that there is no data
// folder.
QString folderText(const std::filesystem::path& folder) {
    QString text = QString::fromStdString(folder.string());
    if (!text.isEmpty() && !text.endsWith(u'/')) text += u'/';
    return text;
}

}  // namespace

Tfrmmain::Tfrmmain(bool previousInstance) {
    // The early return leaves the engine, the settings and the widgets below uncreated. The flag
    // is set first because the destructor and SaveSettings test it before they touch any of them.
    if (previousInstance) {
        // This instance owns nothing: it hands over, writes no settings and is never shown.
        secondInstance_ = true;
        QString error;
        if (!SendToPreviousInstance(HandOffMessage(kHandOffCode), &error))
            QMessageBox::critical(nullptr, QStringLiteral("Vorlan"),
                                  QStringLiteral("Error on ActivatePreviousInstance: ") + error);
        return;
    }
    setWindowTitle(QStringLiteral("Vorlan"));
    engine_ = std::make_unique<Engine>();
    settings_ = std::make_unique<IniSettings>();
    server_ = new HandOffServer([this] { ShowFromTray(); }, this);
    server_->Start();

    // The folders come first: the settings file name is built from dataFolder_, and the templates
    // are loaded from templateFolder_ with the opened settings.
    InitDataFolders();
    settings_->Open(SettingsFileName());
    templates_.Load(*settings_, templateFolder_);
    Engine::SetDictionaryFile(QString::fromStdString(DictionaryFileName().string()));
    engine_->PushCustomizedKeywords();

    // The editors are made before the window, which places them in its splitter and tabs. They in
    // turn need the engine, since their lexers hold on to it.
    buildEditors();
    buildWindow();
    buildActions();
    hotKeys_ = std::make_unique<HotKeyManager>();
    hotKeys_->OnHotKeyPressed = [this](uint32_t hotKey, int index) { HotKeyPressed(hotKey, index); };
    codeTemplates_ = new TCodeTemplatePanel(
        hotKeys_.get(), [this](const QString& n) { return action(n); },
        [this](int key) { return FixedKeyOwner(key); });
    // The cast relies on buildSettingsPage giving its page a QVBoxLayout. Index 0 puts the panel
    // above the other settings.
    static_cast<QVBoxLayout*>(tabs_->widget(PageSettings)->layout())->insertWidget(0, codeTemplates_);
    codeTemplates_->CreateCodeTemplates(*settings_);
    // Has to follow buildWindow, whose check boxes it sets, and to precede the demo file below,
    // which depends on the openDemoSql_ value read here.
    ReadMainSettings();
    ShowStatusInfo();
    buildTray();
    optionsDialog_ = new TFormAllSettings(this);
    templateManager_ = new TfrmTemplateManager(this);
    buildCommandWindows();

    const QString demo = folderText(ProgramFolder()) + QStringLiteral("sqlserver_demo.sql");
    if (openDemoSql_ && QFileInfo::exists(demo)) {
        try {
            inputEditor_->setText(Engine::LoadTextFile(demo));
        } catch (const std::exception&) {
            // A demo file that cannot be read is skipped like a missing one.
        }
    }
    UpdateActionStates();
    // The settings reach the disk also when the desktop session ends, not only at shutdown.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { SaveSettings(); });
    // Saving may thus run several times in one session; each run writes the current values again.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { SaveSettings(); });
    // Under Wayland without X11 no key can be grabbed: say so instead of failing silently.
    if (!hotKeys_->Available())
        ShowMessageLine(QStringLiteral("Global hot keys are not available: no X11 display."));
}

Tfrmmain::~Tfrmmain() {
    if (secondInstance_) return;
    // The wait comes before the engine is released. SaveSettings still works afterwards because it
    // uses the settings, the templates and the template panel, and the panel, a child widget,
    // lives until the base class destructor runs.
    WaitForWorkers();
    engine_.reset();
    SaveSettings();
    hotKeys_->UnregisterAll();
}

// The main settings, the code templates and the template sections are put into settings_ first;
// Update comes last so that it covers all three.
void Tfrmmain::SaveSettings() {
    if (secondInstance_) return;
    WriteMainSettings();
    codeTemplates_->SaveCodeTemplates(*settings_);
    templates_.WriteSections(*settings_);
    settings_->Update();
}

bool Tfrmmain::IsListening() const { return server_ != nullptr && server_->isListening(); }

// ---------------------------------------------------------------------------------------------
// Layout

void Tfrmmain::buildEditors() {
    // Builds one editor and hands its lexer back through the reference parameter, so that both
    // editors get the same setup and differ in scroll width.
    auto make = [this](SqlLexer*& lexer, int columns) {
        auto* editor = new QsciScintilla;
        lexer = new SqlLexer(*engine_, editor);
        editor->setLexer(lexer);
        editor->setUtf8(true);
        editor->setMarginType(0, QsciScintilla::NumberMargin);
        editor->setMarginLineNumbers(0, true);
        // The margin is sized by a sample text, which leaves room for five-digit line numbers.
        editor->setMarginWidth(0, QStringLiteral("00000"));
        editor->setEdgeMode(QsciScintilla::EdgeLine);
        // Scintilla takes the scroll width in pixels; eight are allowed per column, so 32768
        // columns give 262144.
        editor->SendScintilla(QsciScintilla::SCI_SETSCROLLWIDTH, columns * 8);
        // 256 is Scintilla's value for no transparency, so the selection is drawn opaque.
        editor->SendScintilla(QsciScintilla::SCI_SETSELALPHA, 256);
        // Lets the window see Escape before the editor handles it.
        editor->installEventFilter(this);
        // Both editors send caret signals, but the status bar has one caret panel, so the editor
        // that is not current is ignored.
        connect(editor, &QsciScintilla::cursorPositionChanged, this, [this, editor] {
            if (editor == currentEditor_) showCaret();
        });
        connect(editor, &QsciScintilla::selectionChanged, this, [this, editor] {
            if (editor == currentEditor_) showCaret();
        });
        return editor;
    };
    inputEditor_ = make(inputLexer_, 32768);
    outputEditor_ = make(outputLexer_, 16384);
    connect(outputEditor_, &QsciScintilla::textChanged, this, [this] { UpdateActionStates(); });
    currentEditor_ = inputEditor_;
    // Comes last because it sets dialect, font and edge column on both lexers and both editors.
    RefreshHighlighters();
}

void Tfrmmain::buildWindow() {
    resize(860, 634);
    // Centring follows resize because it uses the window's final size; without a screen the
    // position is left to the system.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    tabs_ = new QTabWidget(this);
    setCentralWidget(tabs_);

    auto* sqlPage = new QWidget;
    auto* sqlLayout = new QVBoxLayout(sqlPage);
    sqlLayout->setContentsMargins(0, 0, 0, 0);
    splitter_ = new QSplitter(Qt::Vertical);
    messages_ = new QListWidget;
    messages_->setSelectionBehavior(QAbstractItemView::SelectRows);
    messages_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* close = new QAction(QStringLiteral("Close"), messages_);
    // Splitter sizes act as proportions, so {1, 0} gives the whole height to the input editor and
    // folds the message list away.
    connect(close, &QAction::triggered, this, [this] { splitter_->setSizes({1, 0}); });
    messages_->addAction(close);
    connect(messages_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { GoToMessage(messages_->row(item)); });
    splitter_->addWidget(inputEditor_);
    splitter_->addWidget(messages_);
    splitter_->setSizes({1, 0});
    sqlLayout->addWidget(splitter_);
    // Page values are used as tab indexes throughout, so the order of the addTab calls must match
    // the Page enumeration.
    tabs_->addTab(sqlPage, QStringLiteral("SQL"));
    tabs_->addTab(outputEditor_, QStringLiteral("Output SQL/Code"));
    html_ = new QTextBrowser;
    tabs_->addTab(html_, QStringLiteral("HTML"));
    rtf_ = new QTextEdit;
    rtf_->setReadOnly(true);
    rtf_->setLineWrapMode(QTextEdit::NoWrap);
    tabs_->addTab(rtf_, QStringLiteral("RTF"));
    auto* settingsPage = new QWidget;
    buildSettingsPage(settingsPage);
    tabs_->addTab(settingsPage, QStringLiteral("Settings"));
    tabs_->setTabVisible(PageHtml, false);
    tabs_->setTabVisible(PageRtf, false);
    // Connected after the tabs are added, since adding the first one already changes the current
    // index.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == PageSql) setCurrentEditor(inputEditor_);
        if (index == PageOutput) setCurrentEditor(outputEditor_);
        // The null test covers page changes before the constructor has created the template panel.
        if (index == PageSettings && codeTemplates_ != nullptr) codeTemplates_->SelectFirst();
        UpdateActionStates();
    });

    // These are minimum widths; the middle panel alone has a stretch factor and takes the spare
    // room.
    const int widths[3] = {400, 300, 100};
    for (int i = 0; i < 3; ++i) {
        status_[i] = new QLabel;
        status_[i]->setMinimumWidth(widths[i]);
        statusBar()->addWidget(status_[i], i == 1 ? 1 : 0);
    }
    status_[0]->setText(QStringLiteral("Database: Generic"));
}

void Tfrmmain::buildSettingsPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* other = new QGroupBox(QStringLiteral("Options to format sql in other editors"));
    auto* otherLayout = new QVBoxLayout(other);
    auto* delayLabel = new QLabel(QStringLiteral("Sleep time in milliseconds"));
    delayEdit_ = new QLineEdit(QStringLiteral("200"));
    // The delay is shown but cannot be edited here; its value comes from the settings file.
    delayEdit_->setEnabled(false);
    secondLineBox_ = new QCheckBox(QStringLiteral("Use second line offset to indent"));
    otherLayout->addWidget(delayLabel);
    otherLayout->addWidget(delayEdit_);
    otherLayout->addWidget(secondLineBox_);
    layout->addWidget(other);
    demoBox_ = new QCheckBox(QStringLiteral("Open demo SQL after startup Vorlan"));
    browserBox_ = new QCheckBox(QStringLiteral("Open browser after generate html code"));
    rtfBox_ = new QCheckBox(QStringLiteral("Open rtf after generate rtf code"));
    // The hidden boxes still carry their settings, so the stored values survive a round trip.
    browserBox_->hide();
    rtfBox_->hide();
    layout->addWidget(demoBox_);
    layout->addWidget(browserBox_);
    layout->addWidget(rtfBox_);
    auto* refresh = new QPushButton(QStringLiteral("Refresh dict"));
    connect(refresh, &QPushButton::clicked, this, [this] { RefreshDictCommand(); });
    layout->addWidget(refresh, 0, Qt::AlignLeft);
    layout->addWidget(new QLabel(QStringLiteral("Application configuration file")));
    // The name is taken when the page is built, so InitDataFolders must have run by then.
    settingsFileLabel_ = new QLabel(SettingsFileName());
    settingsFileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(settingsFileLabel_);
    auto* hints = new QGroupBox(QStringLiteral("Hints:"));
    auto* hintsLayout = new QVBoxLayout(hints);
    hintsLayout->addWidget(new QLabel(QStringLiteral(
        "1. Code in editor under \"Output SQL/Code\" tab can be convert back to sql")));
    hintsLayout->addWidget(
        new QLabel(QStringLiteral("2. Navigate between tabs: F5 previous, Shift+F5 next tab")));
    layout->addWidget(hints);
    layout->addStretch();
    // The handlers keep the fields in step with the boxes, and WriteMainSettings saves the fields.
    connect(secondLineBox_, &QCheckBox::toggled, this, [this](bool on) { secondLineIndent_ = on; });
    connect(demoBox_, &QCheckBox::toggled, this, [this](bool on) { openDemoSql_ = on; });
    connect(browserBox_, &QCheckBox::toggled, this, [this](bool on) { openBrowserAfterHtml_ = on; });
    connect(rtfBox_, &QCheckBox::toggled, this, [this](bool on) { openRtf_ = on; });
}

// ---------------------------------------------------------------------------------------------
// The formatting request

void Tfrmmain::FormatEditorText(TOutputFmt fmt) {
    // A request that cannot claim the busy state is dropped before it clears any earlier result.
    if (!ClaimBusy()) return;
    // Releasing in a destructor frees the claim on every way out of the function, also when an
    // exception passes through.
    struct Release {
        Tfrmmain* main;
        ~Release() { main->ReleaseBusy(); }
    } release{this};

    messages_->clear();
    outputEditor_->clear();
    status_[1]->setText(QStringLiteral("processing ... "));
    QElapsedTimer timer;
    timer.start();
    // Gives the cleared widgets and the "processing" text a chance to paint before the engine
    // blocks the thread. User input is excluded so that no click or key acts on the window in the
    // middle of a request.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    outputEditor_->setTabWidth(Engine::UseTab() ? Engine::TabSize() : 2);
    try {
        const EngineRun run = engine_->Format(inputEditor_->text(), fmt);
        outputEditor_->setText(run.output);
        // A result other than 0 adds the error list, but the engine's output is shown either way.
        if (run.result != 0)
            ShowErrorList(run.errors);
        else
            splitter_->setSizes({1, 0});
        RunPreviews(fmt, run.output);
        // The output page is made current first, so hiding a preview tab below does not hide the
        // page on display. For HTML or RTF the matching preview then takes over, and a preview
        // left from an earlier format disappears.
        ShowPage(PageOutput);
        tabs_->setTabVisible(PageHtml, Engine::IsHtmlFormat(fmt));
        if (Engine::IsHtmlFormat(fmt)) ShowPage(PageHtml);
        tabs_->setTabVisible(PageRtf, Engine::IsRtfFormat(fmt));
        if (Engine::IsRtfFormat(fmt)) ShowPage(PageRtf);
    } catch (const std::exception& e) {
        // If the failure comes before the page changes, the current page stays and the message
        // appears under the input editor. The elapsed time below is still set.
        ShowMessageLine(QString::fromUtf8(e.what()));
    }
    // The time includes filling the editor and the previews. 1234000000 ns is shown as 1.23.
    status_[1]->setText(QStringLiteral("Escaped time : %1 %2")
                            .arg(static_cast<double>(timer.nsecsElapsed()) / 1e9, 0, 'f', 2)
                            .arg(QStringLiteral("sec")));
    UpdateActionStates();
}

void Tfrmmain::ShowErrorList(const QList<EngineError>& errors) {
    // Gives the list a fixed height and the editor the rest: a splitter 600 high is divided into
    // 535 and 65. qMax keeps the editor's share positive when the splitter is lower than the list.
    splitter_->setSizes({qMax(1, splitter_->height() - kMessageListHeight), kMessageListHeight});
    // Repainting is held back while the items are added, so a long list is drawn once.
    messages_->setUpdatesEnabled(false);
    messages_->clear();
    for (const EngineError& e : errors) {
        auto* item = new QListWidgetItem(
            QStringLiteral("Error token:%1(%2,%3)  Expected token: %4")
                .arg(e.token)
                .arg(e.line)
                .arg(e.column)
                .arg(e.message),
            messages_);
        // The position travels with the item, column as x and line as y; GoToMessage unpacks it in
        // the same way.
        item->setData(Qt::UserRole, QPoint(e.column, e.line));
    }
    messages_->setUpdatesEnabled(true);
}

// Replaces the list with one plain line. It carries no position, so a double click on it does
// nothing.
void Tfrmmain::ShowMessageLine(const QString& text) {
    splitter_->setSizes({qMax(1, splitter_->height() - kMessageListHeight), kMessageListHeight});
    messages_->clear();
    messages_->addItem(text);
}

void Tfrmmain::GoToMessage(int row) {
    const QListWidgetItem* item = messages_->item(row);
    // Leaves for a row that does not exist and for plain message lines, which have no stored
    // position.
    if (item == nullptr || !item->data(Qt::UserRole).isValid()) return;
    const QPoint at = item->data(Qt::UserRole).toPoint();
    // Going through the tab change also makes the input editor the current one, so the caret panel
    // follows the jump.
    ShowPage(PageSql);
    // The engine counts lines and columns from 1 in UTF-16 units; the editor from 0 in bytes.
    const int line = qMax(at.y(), 1) - 1;
    const QString text = inputEditor_->text(line);
    const int column = static_cast<int>(text.left(qMax(at.x(), 1) - 1).toUtf8().size());
    inputEditor_->setCursorPosition(line, column);
    inputEditor_->setFocus();
}

// The engine's HTML is a fragment; the preview wraps it in a page and hands that to the
// browser from memory (no file is written). The text is UTF-8, so the page says so.
void Tfrmmain::RunPreviews(TOutputFmt fmt, const QString& output) {
    // Fills the preview that fits the format. For other formats both previews keep their old
    // content, and FormatEditorText hides their tabs.
    if (Engine::IsHtmlFormat(fmt)) {
        const QStringList page{
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"),
            QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                           "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">"),
            QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">"),
            QStringLiteral("<head>"),
            QStringLiteral("<title>SQL to Html created by Vorlan at "
                           "https://www.brenmorsoft.example/vorlan</title>"),
            QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                           "charset=utf-8\" />"),
            QStringLiteral("<body >"),
            output,
            QStringLiteral("</body>"),
            QStringLiteral("</html>")};
        html_->setHtml(page.join(QStringLiteral("\r\n")));
    } else if (Engine::IsRtfFormat(fmt)) {
        QTextDocument* doc = rtf_->document();
        ReadRtfInto(output, *doc, Engine::FontName(), Engine::FontSize());
    }
}

void Tfrmmain::EnableOptionsAction(bool enabled) {
    action(QStringLiteral("ActFormatterOptions"))->setEnabled(enabled);
}

QString Tfrmmain::ActiveOptionsFile() const { return Engine::ConfigFile(); }

void Tfrmmain::ShowOptionsDialog(const QString& fileName) {
    // The action is disabled before the dialog opens, and this method does not enable it again;
    // that takes another call of EnableOptionsAction.
    EnableOptionsAction(false);
    optionsDialog_->ShowForFile(fileName.isEmpty() ? ActiveOptionsFile() : fileName);
    ShowStatusInfo();
}

void Tfrmmain::ShowTemplateManager() {
    // The list is refilled on each call, so a window that is already open shows the current
    // templates too; raise then brings it to the front.
    templateManager_->Page()->FillTemplateList();
    templateManager_->setWindowTitle(QStringLiteral("Formatter Options: ") + Engine::ConfigFile());
    templateManager_->show();
    templateManager_->raise();
}

void Tfrmmain::ShowStatusInfo() {
    status_[0]->setText(Engine::StatusInfo(templates_.ActiveTemplateTitle()));
}

QString Tfrmmain::statusText(int panel) const {
    // A panel number outside 0 to 2 gives an empty text instead of reading past the array.
    return panel >= 0 && panel < 3 ? status_[panel]->text() : QString();
}

void Tfrmmain::RefreshHighlighters() {
    const TDbVendor dialect = Engine::HighlighterDialect(Engine::DbVendor());
    inputLexer_->SetDialect(dialect);
    outputLexer_->SetDialect(dialect);
    ApplyEditorFont();
    // A line width of 9999 or more would put the edge line out of sight, so it is drawn at column
    // 80; a width of 120 is used as it is.
    const int width = Engine::LineWidth() >= 9999 ? 80 : Engine::LineWidth();
    inputEditor_->setEdgeColumn(width);
    outputEditor_->setEdgeColumn(width);
}

void Tfrmmain::ApplyEditorFont() {
    QFont font(Engine::FontName());
    font.setStyleHint(QFont::Monospace);
    // Qt accepts only point sizes above 0, so an option of 0 or less becomes 1.
    font.setPointSize(qMax(1, Engine::FontSize()));
    const QColor window = palette().color(QPalette::Base);
    inputLexer_->ApplyOptions(font, window);
    outputLexer_->ApplyOptions(font, window);
    inputEditor_->setMarginsFont(font);
    outputEditor_->setMarginsFont(font);
}

void Tfrmmain::setCurrentEditor(QsciScintilla* editor) {
    currentEditor_ = editor;
    showCaret();
}

void Tfrmmain::showCaret() {
    // buildEditors selects an editor and connects its signals before buildWindow creates the
    // status labels, so the caret may be reported with nowhere to show it.
    if (status_[2] == nullptr || currentEditor_ == nullptr) return;
    int line = 0, index = 0;
    currentEditor_->getCursorPosition(&line, &index);
    const int column = static_cast<int>(
        QString::fromUtf8(currentEditor_->text(line).toUtf8().left(index)).size());
    status_[2]->setText(QString::asprintf("%6d:%3d", line + 1, column + 1));
}

// ---------------------------------------------------------------------------------------------
// Pages, keys and the tray

void Tfrmmain::ShowPage(Page page) {
    // The tab is made visible first, so a preview that is still hidden can be selected.
    tabs_->setTabVisible(page, true);
    tabs_->setCurrentIndex(page);
}

// Walks round the tabs and skips hidden ones. The loop runs at most once per tab, so it ends back
// on the starting page when no other is visible.
void Tfrmmain::StepPage(bool forward) {
    const int count = tabs_->count();
    int index = tabs_->currentIndex();
    for (int i = 0; i < count; ++i) {
        // Adding count - 1 steps back without a negative remainder: with five tabs, index 0 goes
        // to (0 + 4) % 5 = 4.
        index = (index + (forward ? 1 : count - 1)) % count;
        if (tabs_->isTabVisible(index)) break;
    }
    tabs_->setCurrentIndex(index);
}

void Tfrmmain::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5) {
        // Shift+F5 steps forward and plain F5 back, as the hint on the settings page says.
        StepPage((event->modifiers() & Qt::ShiftModifier) != 0);
        return;
    }
    // Serves Escape when the focused widget leaves the key unhandled; for the two editors
    // eventFilter acts earlier.
    if (event->key() == Qt::Key_Escape) {
        HideToTray();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool Tfrmmain::eventFilter(QObject* watched, QEvent* event) {
    const bool editor = watched == inputEditor_ || watched == outputEditor_;
    // Only Escape without modifiers is taken, so combinations such as Shift+Escape still reach the
    // editor. Returning true keeps the key from being handled a second time.
    if (editor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        HideToTray();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tfrmmain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and leave the page and caret alone. A show() by the program, as after hiding to
    // the tray, resets the view.
    if (!event->spontaneous()) FormActivate();
}

void Tfrmmain::FormActivate() {
    ShowPage(PageSql);
    inputEditor_->setFocus();
    inputEditor_->setCursorPosition(0, 0);
    splitter_->setSizes({1, 0});
    // The previews are hidden after the SQL page became current, so neither of them is on display
    // at that moment. Their content is kept.
    tabs_->setTabVisible(PageHtml, false);
    tabs_->setTabVisible(PageRtf, false);
    // A portable copy makes no further copies of itself.
    action(QStringLiteral("acCreatePortableVersion"))->setEnabled(!IsPortable());
}

void Tfrmmain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Minimising becomes hiding while the tray icon is visible; without one the window could not
    // be brought back. The hide is queued so that it runs after the state change has been dealt
    // with.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && tray_ != nullptr &&
        tray_->isVisible())
        QMetaObject::invokeMethod(this, [this] { hide(); }, Qt::QueuedConnection);
}

void Tfrmmain::ShowFromTray() {
    // Clears the minimised flag that HideToTray leaves set and keeps the others, so a maximised
    // window comes back maximised.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void Tfrmmain::HideToTray() {
    // Minimising may also make changeEvent queue a hide; hiding an already hidden window has no
    // effect.
    showMinimized();
    // Without a tray the minimised window stays reachable from the task list.
    if (tray_ != nullptr && tray_->isVisible()) hide();
}

// ---------------------------------------------------------------------------------------------
// Desktop settings

QString Tfrmmain::SettingsFileName() const { return dataFolder_ + QStringLiteral("vorlan.ini"); }

void Tfrmmain::InitDataFolders() {
    const QString program = folderText(ProgramFolder());
    dataFolder_ = folderText(GetAppDataFolder(IsPortable()));
    // Without a data folder both settings and templates use the program folder.
    if (dataFolder_.isEmpty()) {
        dataFolder_ = templateFolder_ = program;
        return;
    }
    const QString templates = dataFolder_ + QStringLiteral("layoutTemplates");
    // mkpath also succeeds when the folder already exists. If it cannot be created, only the
    // templates fall back to the program folder: with data folder "/d/" they live in
    // "/d/layoutTemplates/", while the settings stay in "/d/" in both cases.
    templateFolder_ = QDir().mkpath(templates) ? templates + u'/' : program;
}

void Tfrmmain::ReadMainSettings() {
    ApplyEditorFont();
    sqlFileFolder_ = settings_->ReadString(kMain, QStringLiteral("sqlfiledir"), QString());
    // A stored folder that has since vanished is replaced by the data folder, so later code starts
    // from one that was found to be a directory.
    if (sqlFileFolder_.isEmpty() || !QFileInfo(sqlFileFolder_).isDir()) sqlFileFolder_ = dataFolder_;
    // Keeps a hand-edited value within 100 to 1000: 50 becomes 100, 5000 becomes 1000, and a
    // missing entry gives 200.
    hotKeyDelay_ =
        qBound(100, settings_->ReadInteger(kMain, QStringLiteral("delayedtimeinmillis"), 200), 1000);
    delayEdit_->setText(QString::number(hotKeyDelay_));
    secondLineIndent_ = settings_->ReadBool(kMain, QStringLiteral("secondlineindent"), false);
    openBrowserAfterHtml_ =
        settings_->ReadBool(kMain, QStringLiteral("OpenBrowserAfterGenerateHtmlCode"), true);
    openRtf_ = settings_->ReadBool(kMain, QStringLiteral("openrtf"), true);
    openDemoSql_ = settings_->ReadBool(kMain, QStringLiteral("opendemosql"), true);
    // The fields are set before the boxes, so the toggled handlers fired here write back the value
    // just read.
    secondLineBox_->setChecked(secondLineIndent_);
    browserBox_->setChecked(openBrowserAfterHtml_);
    rtfBox_->setChecked(openRtf_);
    demoBox_->setChecked(openDemoSql_);
}

// Writes the fields, not the boxes. The hot key delay is left out, so limiting it on reading does
// not change the entry through this method.
void Tfrmmain::WriteMainSettings() {
    // The folder is tested again because it may have been removed since it was read.
    settings_->WriteString(kMain, QStringLiteral("sqlfiledir"),
                           QFileInfo(sqlFileFolder_).isDir() ? sqlFileFolder_ : dataFolder_);
    settings_->WriteBool(kMain, QStringLiteral("secondlineindent"), secondLineIndent_);
    settings_->WriteBool(kMain, QStringLiteral("OpenBrowserAfterGenerateHtmlCode"),
                         openBrowserAfterHtml_);
    settings_->WriteBool(kMain, QStringLiteral("openrtf"), openRtf_);
    settings_->WriteBool(kMain, QStringLiteral("opendemosql"), openDemoSql_);
}

void Tfrmmain::RefreshDictCommand() {
    status_[1]->setText(Engine::RefreshDict() ? QStringLiteral("Refresh successfully")
                                              : QStringLiteral("Dictionary file does not exists"));
}

}  // namespace zant
