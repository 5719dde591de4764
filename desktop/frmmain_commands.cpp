// The main window's commands: actions, menus and toolbar; clipboard and editing; opening and
// saving files; search and replace; SQL back from host-language code; help, About and the tray.
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "converter/fileutils.h"
#include "desktop/codetemplates.h"
#include "desktop/frmmain.h"
#include "desktop/usermessages.h"

namespace zant {

namespace {

// Shared by the open and save dialogs. Qt splits the string at the double semicolons, and the
// first entry is the filter selected at the start.
const QString kFilter =
    QStringLiteral("Sql file(*.sql);;Text fle(*.txt);;All files(*.*)");

/// The program icon: a navy square with a white "V".
QIcon programIcon() {
    // The icon is painted in memory, so no image file has to be found at run time. Each call
    // builds a new one, and the window icon, the tray and the About box ask for theirs separately.
    QPixmap pixmap(32, 32);
    pixmap.fill(QColor(0, 0, 128));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("Sans"));
    font.setBold(true);
    font.setPixelSize(24);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("V"));
    return QIcon(pixmap);
}

/// The product name drawn three times: a white highlight, a grey shadow, the navy name.
class ProductName : public QWidget {
public:
    // A bare QWidget gives a layout no useful size, so without this minimum the name could be
    // squeezed away. The height of 40 leaves room for the baselines at 29 to 32 used below.
    ProductName() { setMinimumSize(160, 40); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QFont font(QStringLiteral("Times New Roman"));
        font.setBold(true);
        font.setPixelSize(24);
        painter.setFont(font);
        const QString name = QStringLiteral("Vorlan");
        // Later text covers earlier text, so the order matters: white goes one pixel up and left,
        // grey two pixels down and right, and navy comes last at (10, 30) so that only the rims of
        // the other two show. The points are text baselines, not top corners.
        painter.setPen(Qt::white);
        painter.drawText(QPoint(9, 29), name);
        painter.setPen(Qt::gray);
        painter.drawText(QPoint(12, 32), name);
        painter.setPen(QColor(0, 0, 128));
        painter.drawText(QPoint(10, 30), name);
    }
};

}  // namespace

// One set of settings serves the whole process, created on the first call. It is handed out by
// reference, so what the search dialog stores is what RunSearch and UpdateActionStates read next.
SearchSettings& Tfrmmain::Search() {
    static SearchSettings settings;
    return settings;
}

// Registers one command under a name that the menus, the toolbar and action() use to find it. The
// window is the parent and so owns the action. Names have to be unique: a second insert with the
// same name replaces the map entry, while the older action stays attached to the window with its
// shortcut.
QAction* Tfrmmain::addAction(const QString& name, const QString& caption, const QKeySequence& key,
                             std::function<void()> run) {
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    a->setShortcut(key);
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    // Qualified because this class's own addAction hides the inherited one. Attaching the action
    // to the window is what makes its shortcut work even when it sits in no menu or toolbar.
    QMainWindow::addAction(a);
    actions_.insert(name, a);
    return a;
}

// Gives null for a name that was not registered, so callers that use the result directly must run
// after buildActions has added that name.
QAction* Tfrmmain::action(const QString& name) const { return actions_.value(name); }

// Returns what already uses the key, as text for the user, or an empty string when the key is
// free. Shift+F5 gives "next tab", F2 gives "Pretty Print", and Ctrl+X gives "Cut" because the
// mnemonic mark is removed from "Cu&t".
QString Tfrmmain::FixedKeyOwner(int combinedKey) const {
    const QKeySequence key(combinedKey);
    // The tab keys and Esc are handled by the window itself.
    const struct {
        QKeyCombination key;
        const char* what;
    } windowKeys[] = {{Qt::Key_F5, "previous tab"},
                      {Qt::SHIFT | Qt::Key_F5, "next tab"},
                      {Qt::Key_Escape, "Hide Window"}};
    for (const auto& w : windowKeys)
        if (key == QKeySequence(w.key)) return QString::fromLatin1(w.what);
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        // Code template actions live in the same map but are not fixed keys, so a key held by one
        // of them alone counts as free here.
        if (IsCodeTemplateAction(it.key())) continue;
        // The full shortcut list is searched, not just the primary one, so Ctrl+Ins is reported as
        // taken by Copy just like Ctrl+C.
        if (it.value()->shortcuts().contains(key)) return it.value()->text().remove(u'&');
    }
    return {};
}

// Works in two stages: first the actions are registered, then the menus and the toolbar pick them
// up by name. The order cannot be swapped, because a lookup before registration would give a null
// action.
void Tfrmmain::buildActions() {
    // Both helpers return a closure that holds its own copy of the format, so it stays valid after
    // the tables and loop variables below are gone. The first formats SQL into the given output,
    // the second turns host-language code back into SQL.
    auto format = [this](TOutputFmt f) { return [this, f] { FormatEditorText(f); }; };
    auto fromCode = [this](TOutputFmt f) { return [this, f] { ConvertFromLanguage(f); }; };
    const QKeySequence none;

    // The output format is asked for when the key is pressed, not when the action is built, so F2
    // follows whatever format is in force at that moment.
    addAction(QStringLiteral("acsinglecheck"), QStringLiteral("Pretty Print"), Qt::Key_F2,
              [this] { FormatEditorText(Engine::OutputFmt()); });
    // These actions start with no caption; it is set through action() further down, together with
    // the shortcut where there is one.
    addAction(QStringLiteral("acbatchconvert"), QString(), none, [this] { BatchCommand(); });
    addAction(QStringLiteral("acRenameTable"), QString(), none, [this] { RenameCommand(false); });
    addAction(QStringLiteral("acRenameColumn"), QString(), none, [this] { RenameCommand(true); });
    addAction(QStringLiteral("acCreatePortableVersion"), QString(), none,
              [this] { CreatePortableVersionCommand(); });
    action(QStringLiteral("acbatchconvert"))->setText(QStringLiteral("Batch"));
    action(QStringLiteral("acbatchconvert"))->setShortcut(Qt::Key_F9);
    addAction(QStringLiteral("ActFormatterOptions"), QStringLiteral("Options"), none,
              [this] {
                  ShowTemplateManager();
                  ShowStatusInfo();
              });
    action(QStringLiteral("acRenameTable"))->setText(QStringLiteral("Rename table"));
    action(QStringLiteral("acRenameTable"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+T")));
    action(QStringLiteral("acRenameColumn"))->setText(QStringLiteral("Rename column"));
    action(QStringLiteral("acRenameColumn"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+C")));
    action(QStringLiteral("acCreatePortableVersion"))->setText(QStringLiteral("&Create Portable Version"));

    addAction(QStringLiteral("actOpenFile"), QStringLiteral("Open"), QKeySequence(QStringLiteral("Ctrl+O")), [this] {
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Choose a sql file"),
                                                          sqlFileFolder_, kFilter);
        // An empty path means the dialog was cancelled, and the input editor then keeps its text.
        if (!path.isEmpty()) OpenFile(path);
    });
    addAction(QStringLiteral("actSaveFile"), QStringLiteral("Save"), QKeySequence(QStringLiteral("Ctrl+S")), [this] {
        // A dialog object is used instead of the static helper because the default suffix can be
        // set on it: typing "report" saves "report.sql".
        QFileDialog dialog(this, QStringLiteral("Save formatted text to file"), sqlFileFolder_, kFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("sql"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            SaveFile(dialog.selectedFiles().first());
    });
    addAction(QStringLiteral("EditCut1"), QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")), [this] { CutCommand(); });
    // setShortcuts replaces the single key passed to addAction, so Ctrl+C has to be listed again
    // beside Ctrl+Ins.
    addAction(QStringLiteral("EditCopy1"), QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")), [this] { CopyCommand(); })
        ->setShortcuts({QKeySequence(QStringLiteral("Ctrl+C")), QKeySequence(QStringLiteral("Ctrl+Ins"))});
    addAction(QStringLiteral("EditPaste1"), QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")), [this] { PasteCommand(); });
    addAction(QStringLiteral("EditSelectAll1"), QStringLiteral("Select &All"), QKeySequence(QStringLiteral("Ctrl+A")),
              [this] { SelectAllCommand(); });
    addAction(QStringLiteral("EditCopyAll"), QStringLiteral("Copy &All"), none, [this] { CopyAllCommand(); });
    addAction(QStringLiteral("EditClear"), QStringLiteral("Clear All"), none, [this] { ClearAllCommand(); });
    // Undo appears in no menu and not on the toolbar, so its key depends on the action being
    // attached to the window. It acts on the editor that has the focus, which need not be
    // currentEditor_; with the focus on another kind of widget the cast gives null and nothing
    // happens.
    addAction(QStringLiteral("EditUndo1"), QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z")), [this] {
        if (auto* editor = qobject_cast<QsciScintilla*>(QApplication::focusWidget())) editor->undo();
    });
    addAction(QStringLiteral("EditSearch"), QStringLiteral("Search"), QKeySequence(QStringLiteral("Ctrl+F")),
              [this] { ShowSearchDialog(false); });
    // Next and Prev pass a fixed direction, so the dialog's "Search backwards" choice governs just
    // the search started by the dialog itself.
    addAction(QStringLiteral("EditSearchNext"), QStringLiteral("Next"), Qt::Key_F3,
              [this] { RunSearch(false, false); });
    addAction(QStringLiteral("EditSearchPrev"), QStringLiteral("Prev"), QKeySequence(QStringLiteral("Ctrl+F3")),
              [this] { RunSearch(false, true); });
    addAction(QStringLiteral("EditReplace"), QStringLiteral("Replace"), QKeySequence(QStringLiteral("Ctrl+R")),
              [this] { ShowSearchDialog(true); });

    struct FormatAction {
        const char* name;
        const char* caption;
        TOutputFmt fmt;
    };
    // The position of a row matters as well as its content, because the menus below take slices by
    // index: rows 0 to 10 are the code outputs, 11 to 15 are named one by one, and 16 to 21 are
    // the HTML outputs. A row added or moved here means the loop bounds there must be adjusted
    // too.
    const FormatAction toCode[] = {
        {"acToCSharp", "C#", ofCsharp}, {"acToCSharpStringBuilder", "C# StringBuilder", ofCsharpsbd},
        {"AcToVB", "VB", ofvb}, {"AcToVBStringBuilder", "VB StringBuilder", ofvbsbd},
        {"AcToJava", "Java", ofjava}, {"AcToJavaStringBuffer", "Java StringBuffer", ofjavasbf},
        {"AcToPhp", "Php", ofphp}, {"AcToPascal", "Pascal", ofpascal}, {"AcToVC", "VC", ofvc},
        {"AcToProc", "Proc", ofproc}, {"AcToProcobol", "Procobol", ofprocobol},
        {"AcToDBObject", "List DB Objects", ofdbobject}, {"AcToRTF", "RTF", ofrtf},
        {"AcToRTFKeeplayout", "RTF Keep Layout", ofrtfkeeplayout},
        {"AcToRTFKeeplayoutModifyCase", "RTF Keep Layout Modify Case", ofrtfkeeplayoutmodifycase},
        {"AcModifyTextOnly", "Text output modify case only", oftxtmodifycase},
        // The menu order; the (font) forms are the html2 outputs, the (span) forms the html ones.
        {"AcToHtml2", "Html(font)", ofhtml2}, {"acToHtml", "Html(span)", ofhtml},
        {"AcToHtmlKeeplayout2", "Keep Layout(font)", ofhtmlkeeplayout2},
        {"AcToHtmlKeeplayout", "Keep Layout(span)", ofhtmlkeeplayout},
        {"AcToHtmlKeeplayout2Modifycase", "Keep Layout Modify case(font)", ofhtmlkeeplayout2modifycase},
        {"AcToHtmlKeepLayoutModifycase", "Keep Layout Modify case(span)", ofhtmlkeeplayoutmodifycase},
    };
    for (const FormatAction& a : toCode)
        addAction(QString::fromLatin1(a.name), QString::fromLatin1(a.caption), none, format(a.fmt));
    // The captions repeat those of the other direction, such as "C#" and "Java"; the action names
    // are what keep the two sets apart in the map.
    const FormatAction fromCodes[] = {{"acFromVB", "VB", ofFromVB}, {"AcFromCSharp", "C#", ofFromCSharp},
                                      {"AcFromJava", "Java", ofFromJava}, {"AcfromPascal", "Pascal", ofFromPascal},
                                      {"AcFromPhp", "Php", ofFromPhp}};
    for (const FormatAction& a : fromCodes)
        addAction(QString::fromLatin1(a.name), QString::fromLatin1(a.caption), none, fromCode(a.fmt));
    addAction(QStringLiteral("acHelpTopic"), QStringLiteral("Help Topic"), none, [this] { HelpTopic(); });
    addAction(QStringLiteral("acAbout"), QStringLiteral("&About"), none, [this] { AboutBox(); });
    addAction(QStringLiteral("actExitApp"), QStringLiteral("E&xit"), none, [this] { close(); });

    // Builds one menu from action names, where an empty name, written as {} in the lists, becomes
    // a separator. A misspelled name would pass a null action to the menu.
    auto menu = [this](const QString& title, const QStringList& names) {
        QMenu* m = menuBar()->addMenu(title);
        for (const QString& n : names) {
            if (n.isEmpty())
                m->addSeparator();
            else
                m->addAction(action(n));
        }
    };
    menu(QStringLiteral("&File"), {QStringLiteral("actOpenFile"), QStringLiteral("actSaveFile"), {},
                                   QStringLiteral("acsinglecheck"), QStringLiteral("acbatchconvert"),
                                   QStringLiteral("ActFormatterOptions"), {}, QStringLiteral("actExitApp")});
    menu(QStringLiteral("&Edit"),
         {QStringLiteral("EditCut1"), QStringLiteral("EditCopy1"), QStringLiteral("EditPaste1"), {},
          QStringLiteral("EditSelectAll1"), QStringLiteral("EditClear"), {}, QStringLiteral("EditSearch"),
          QStringLiteral("EditSearchNext"), QStringLiteral("EditSearchPrev"), QStringLiteral("EditReplace")});
    QStringList codeMenu;
    // Takes rows 0 to 10 of toCode, from "C#" to "Procobol". The remaining entries are added by
    // name because separators fall between them.
    for (int i = 0; i < 11; ++i) codeMenu << QString::fromLatin1(toCode[i].name);
    codeMenu << QString() << QStringLiteral("AcToDBObject") << QString() << QStringLiteral("AcToRTF")
             << QStringLiteral("AcToRTFKeeplayout") << QStringLiteral("AcToRTFKeeplayoutModifyCase")
             << QString() << QStringLiteral("AcModifyTextOnly");
    menu(QStringLiteral("[SQL To Code]"), codeMenu);
    QStringList htmlMenu;
    // Takes rows 16 to 21 of toCode, the six HTML forms, in table order.
    for (int i = 16; i < 22; ++i) htmlMenu << QString::fromLatin1(toCode[i].name);
    menu(QStringLiteral("[SQL To Html]"), htmlMenu);
    QStringList fromMenu;
    for (const FormatAction& a : fromCodes) fromMenu << QString::fromLatin1(a.name);
    menu(QStringLiteral("[Code To SQL]"), fromMenu);
    menu(QStringLiteral("SQL Refactor"), {QStringLiteral("acRenameTable"), QStringLiteral("acRenameColumn")});
    menu(QStringLiteral("&Help"), {QStringLiteral("acHelpTopic"), QStringLiteral("acCreatePortableVersion"), {},
                                   QStringLiteral("acAbout")});

    QToolBar* bar = addToolBar(QStringLiteral("Commands"));
    bar->setObjectName(QStringLiteral("toolbar"));
    for (const QString& n :
         {QStringLiteral("actOpenFile"), QStringLiteral("actSaveFile"), QString(), QStringLiteral("acsinglecheck"),
          QStringLiteral("ActFormatterOptions"), QStringLiteral("acbatchconvert"), QString(),
          QStringLiteral("EditCut1"), QStringLiteral("EditCopy1"), QStringLiteral("EditCopyAll"),
          QStringLiteral("EditPaste1"), QStringLiteral("EditClear"), QString(), QStringLiteral("EditSearch"),
          QStringLiteral("EditSearchNext"), QStringLiteral("EditSearchPrev"), QStringLiteral("EditReplace")}) {
        if (n.isEmpty())
            bar->addSeparator();
        else
            bar->addAction(action(n));
    }
}

void Tfrmmain::UpdateActionStates() {
    // Before buildActions has run the map is empty, and the lookups below would dereference null.
    if (actions_.isEmpty()) return;
    // Saving depends on the output editor whichever page is shown, since SaveFile writes that
    // editor's text.
    action(QStringLiteral("actSaveFile"))->setEnabled(outputEditor_->length() > 0);
    // RunSearch returns at once without a search text, so Next and Prev are disabled until one has
    // been entered.
    const bool hasSearchText = !Search().searchText.isEmpty();
    action(QStringLiteral("EditSearchNext"))->setEnabled(hasSearchText);
    action(QStringLiteral("EditSearchPrev"))->setEnabled(hasSearchText);
    action(QStringLiteral("EditReplace"))
        ->setEnabled(currentEditor_ != nullptr && !currentEditor_->isReadOnly());
}

// ---------------------------------------------------------------------------------------------
// Clipboard and editing: the page shown decides which control a command acts on.

void Tfrmmain::CopyCommand() {
    switch (tabs_->currentIndex()) {
        case PageSql: inputEditor_->copy(); break;
        case PageRtf: rtf_->copy(); break;
        // The HTML and settings pages have no case of their own, so from there the command works
        // on the output editor's selection.
        default: outputEditor_->copy(); break;
    }
}

void Tfrmmain::CutCommand() {
    switch (tabs_->currentIndex()) {
        case PageSql: inputEditor_->cut(); break;
        case PageRtf: rtf_->cut(); break;
        default: outputEditor_->cut(); break;
    }
}

void Tfrmmain::CopyAllCommand() {
    switch (tabs_->currentIndex()) {
        case PageSql:
            // The select-all is part of the command and stays visible afterwards, replacing the
            // user's earlier selection.
            inputEditor_->selectAll();
            inputEditor_->copy();
            break;
        case PageRtf:
            rtf_->selectAll();
            rtf_->copy();
            break;
        case PageOutput:
            outputEditor_->selectAll();
            outputEditor_->copy();
            break;
        // On the HTML and settings pages nothing is selected first, so just the output editor's
        // existing selection is copied.
        default:
            outputEditor_->copy();
            break;
    }
}

// Paste, select all and clear know two targets: the input editor on the SQL page and the output
// editor on the others. Unlike copy and cut they have no case for the RTF view.
void Tfrmmain::PasteCommand() {
    (tabs_->currentIndex() == PageSql ? inputEditor_ : outputEditor_)->paste();
}

void Tfrmmain::SelectAllCommand() {
    (tabs_->currentIndex() == PageSql ? inputEditor_ : outputEditor_)->selectAll();
}

void Tfrmmain::ClearAllCommand() {
    (tabs_->currentIndex() == PageSql ? inputEditor_ : outputEditor_)->clear();
}

// ---------------------------------------------------------------------------------------------
// Files

void Tfrmmain::OpenFile(const QString& path) {
    // The page is switched before the file is read, and the text is set after the read has
    // succeeded. A failed load therefore leaves the user on the SQL page with the previous text
    // and an error message.
    try {
        ShowPage(PageSql);
        inputEditor_->setText(Engine::LoadTextFile(path));
        sqlFileFolder_ = dataFolder_;
    } catch (const std::exception& e) {
        ShowUserMessage(this, MessageKind::Error, QString::fromUtf8(e.what()));
    }
}

void Tfrmmain::SaveFile(const QString& path) {
    // An exception from the write is shown to the user and goes no further, so callers get no sign
    // of failure. The output editor's text is not changed either way.
    try {
        Engine::SaveTextFile(path, outputEditor_->text());
        sqlFileFolder_ = dataFolder_;
    } catch (const std::exception& e) {
        ShowUserMessage(this, MessageKind::Error, QString::fromUtf8(e.what()));
    }
}

// ---------------------------------------------------------------------------------------------
// Search and replace

void Tfrmmain::ShowSearchDialog(bool replace) {
    if (currentEditor_ == nullptr) return;
    SearchSettings& s = Search();
    QDialog dialog(this);
    dialog.setWindowTitle(replace ? QStringLiteral("Replace text") : QStringLiteral("Search Text"));
    auto* form = new QFormLayout(&dialog);
    auto combo = [](const QString& text, const QStringList& history) {
        auto* c = new QComboBox;
        c->setEditable(true);
        c->addItems(history);
        // Set after the items, because adding items to an empty box makes the first one current
        // and would overwrite the kept text.
        c->setCurrentText(text);
        return c;
    };
    QComboBox* searchBox = combo(s.searchText, s.searchHistory);
    QComboBox* replaceBox = combo(s.replaceText, s.replaceHistory);
    form->addRow(QStringLiteral("&Search for:"), searchBox);
    if (replace)
        form->addRow(QStringLiteral("&Replace with:"), replaceBox);
    else
        replaceBox->hide();
    auto check = [form](const QString& caption, bool on) {
        auto* box = new QCheckBox(caption);
        box->setChecked(on);
        form->addRow(box);
        return box;
    };
    QCheckBox* caseBox = check(QStringLiteral("C&ase sensitivity"), s.caseSensitive);
    QCheckBox* wholeBox = check(QStringLiteral("&Whole words only"), s.wholeWords);
    QCheckBox* regexBox = check(QStringLiteral("Regular e&xpression"), s.regularExpression);
    QCheckBox* backBox = check(QStringLiteral("Search &backwards"), s.backwards);
    QCheckBox* caretBox = check(QStringLiteral("From &cursor"), s.fromCaret);
    QCheckBox* selectedBox = check(QStringLiteral("Selected &text only"), s.selectedOnly);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // The settings are copied from the boxes after this point, so Cancel leaves the kept settings
    // and histories as they were.
    if (dialog.exec() != QDialog::Accepted) return;

    // Keeps the history newest first without duplicates: remembering "b" in the list a, b gives b,
    // a. Empty text is not stored.
    auto remember = [](QStringList& history, const QString& text) {
        if (text.isEmpty()) return;
        history.removeAll(text);
        history.prepend(text);
    };
    s.backwards = backBox->isChecked();
    s.caseSensitive = caseBox->isChecked();
    s.fromCaret = caretBox->isChecked();
    s.selectedOnly = selectedBox->isChecked();
    s.wholeWords = wholeBox->isChecked();
    s.regularExpression = regexBox->isChecked();
    s.searchText = searchBox->currentText();
    remember(s.searchHistory, s.searchText);
    if (replace) {
        s.replaceText = replaceBox->currentText();
        remember(s.replaceHistory, s.replaceText);
    }
    // The first search honours the "From cursor" box. Once it has run the flag is set, so that
    // Next and Prev continue from the current match instead of starting again at the end of the
    // document where the search began. With an empty search text no search runs and the box's
    // value stays.
    searchFromCaret_ = s.fromCaret;
    if (!s.searchText.isEmpty()) {
        RunSearch(replace, s.backwards);
        searchFromCaret_ = true;
    }
    // Next and Prev depend on the search text, which may just have been entered or removed.
    UpdateActionStates();
}

// Finds one match and leaves it selected; with `replace` it goes on through the following matches,
// asking about them. The direction comes from the argument, not from the kept settings, while the
// other search options are read from Search().
void Tfrmmain::RunSearch(bool replace, bool backwards) {
    QsciScintilla* editor = currentEditor_;
    const SearchSettings& s = Search();
    if (editor == nullptr || s.searchText.isEmpty()) return;
    const bool forward = !backwards;
    int line = -1, index = -1;  // -1: from the caret (or the selection's end)
    if (!searchFromCaret_ && !s.selectedOnly) {
        line = forward ? 0 : qMax(0, editor->lines() - 1);
        index = forward ? 0 : static_cast<int>(editor->text(line).toUtf8().size());
    }
    // The `false` argument turns wrapping off, so a search stops at the end of the text rather
    // than coming round again; a replace run relies on this to finish. The search within the
    // selection takes no start position, so line and index do not apply to it.
    auto findFirst = [&] {
        if (s.selectedOnly)
            return editor->findFirstInSelection(s.searchText, s.regularExpression, s.caseSensitive,
                                                s.wholeWords, forward);
        return editor->findFirst(s.searchText, s.regularExpression, s.caseSensitive, s.wholeWords,
                                 false, forward, line, index);
    };
    bool found = findFirst();
    if (!found) {
        QApplication::beep();
        int fromLine = 0, fromIndex = 0, toLine = 0, toIndex = 0;
        editor->getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
        // getSelection reports -1 when nothing is selected, and then the caret stays. Otherwise
        // the selection is dropped and the caret put on the side the search was heading for: the
        // start going backwards, the end going forward.
        if (fromLine >= 0 && (fromLine != toLine || fromIndex != toIndex)) {
            if (backwards)
                editor->setCursorPosition(fromLine, fromIndex);
            else
                editor->setCursorPosition(toLine, toIndex);
        }
        return;
    }
    if (!replace) return;
    bool all = false;
    // Every match is visited once: a replacement that holds the search text is not searched again.
    for (int guard = editor->length() + 1; found && guard > 0; --guard) {
        // The guard is fixed before the first pass at the text length plus one, so a text of
        // length 20 allows 21 passes. It ends the loop even if a regular expression keeps matching
        // without consuming text.
        const QString match = editor->selectedText();
        // A match that already equals the replacement is passed over without a question. Replacing
        // "select" by "SELECT" without case sensitivity thus asks about "select" and "Select" but
        // not about "SELECT".
        if (match != s.replaceText) {
            // An earlier "replace all" wins, then an installed ConfirmReplace. The 0 at the end is
            // a placeholder that the message box below overwrites.
            int answer = all ? 2 : ConfirmReplace ? ConfirmReplace(match) : 0;
            if (!all && !ConfirmReplace) {
                const auto button = QMessageBox::question(
                    this, QStringLiteral("Confirm replace"),
                    QStringLiteral("Replace this occurence of \"%1\"?").arg(match),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll | QMessageBox::Cancel);
                // Maps the buttons to ConfirmReplace's codes. Closing the box with Esc counts as
                // Cancel and gives 3.
                answer = button == QMessageBox::Yes        ? 0
                         : button == QMessageBox::No       ? 1
                         : button == QMessageBox::YesToAll ? 2
                                                           : 3;
            }
            // Cancelling stops the run but keeps the replacements made so far.
            if (answer == 3) break;
            if (answer == 2) all = true;
            // Answer 2 also passes here, so "replace all" covers the match being asked about as
            // well as the later ones.
            if (answer != 1) editor->replace(s.replaceText);
        }
        // Repeats the search with the parameters given to findFirst, continuing past the match
        // just replaced or skipped.
        found = editor->findNext();
    }
}

// ---------------------------------------------------------------------------------------------
// Code back to SQL, help, About, tray

void Tfrmmain::ConvertFromLanguage(TOutputFmt fmt) {
    // The flag is claimed before anything is touched: while a formatting run or the options dialog
    // holds it, the command returns with the messages and both editors unchanged.
    const BusyClaim claim(BusyFlag());
    if (!claim) return;
    messages_->clear();
    inputEditor_->clear();
    ShowPage(PageSql);
    // The usual direction is reversed: the code is read from the output editor and the SQL goes
    // into the input editor, where it is left selected.
    inputEditor_->setText(Engine::FromLanguage(outputEditor_->text(), fmt));
    inputEditor_->selectAll();
}

void Tfrmmain::HelpTopic() {
    // The help page (beside the program or in the data folders), opened by the desktop's default program for it.
    const QString help = QString::fromStdString(DataFileName("vorlan.html").string());
    // Checked first so that a missing page and a desktop that cannot open it give different
    // messages.
    if (!QFileInfo::exists(help)) {
        QMessageBox::critical(this, windowTitle(), help + QStringLiteral(" not found"));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(help)))
        QMessageBox::critical(this, windowTitle(), QStringLiteral("Can not open ") + help);
}

void Tfrmmain::AboutBox() {
    // The dialog lives on the stack for the modal call. The widgets are created without a parent,
    // but the layout hands them to the dialog, which deletes them when the function ends.
    QDialog box(this);
    box.setWindowTitle(QStringLiteral("About"));
    box.setFixedSize(300, 170);
    auto* layout = new QVBoxLayout(&box);
    auto* icon = new QLabel;
    icon->setPixmap(programIcon().pixmap(32, 32));
    layout->addWidget(icon);
    layout->addWidget(new ProductName);
    layout->addWidget(new QLabel(QStringLiteral("Ver3.6.0")));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    box.exec();
}

void Tfrmmain::buildTray() {
    setWindowIcon(programIcon());
    // Without a system tray tray_ stays null, so code that uses it has to check. The window icon
    // is set before this test and is therefore present either way.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    tray_ = new QSystemTrayIcon(programIcon(), this);
    tray_->setToolTip(QStringLiteral("VORLAN"));
    // The window is made the parent because setContextMenu does not take ownership of the menu.
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("&Show Window"), this, [this] { ShowFromTray(); });
    menu->addAction(QStringLiteral("&Hide Window"), this, [this] { HideToTray(); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("E&xit"), this, [this] { ExitFromTray(); });
    tray_->setContextMenu(menu);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        // A single click falls through without effect; the context menu is handled by the tray
        // icon itself.
        if (r == QSystemTrayIcon::DoubleClick) ShowFromTray();
    });
    tray_->show();
}

void Tfrmmain::ExitFromTray() {
    // Asked because the clipboard hot keys stop working with the program. Closing the box with Esc
    // counts as No, and the program runs on.
    if (QMessageBox::question(this, windowTitle(),
                              QStringLiteral("You can not format SQL in clipboard any more, Exit now?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        QApplication::quit();
}

}  // namespace zant
