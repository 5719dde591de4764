// Layout templates, code templates with their hot keys and shortcuts, and the global hot-key
// run under a virtual X server: keys are grabbed and synthesized on the real (virtual) display.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <stdexcept>

#include <Qsci/qsciscintilla.h>

#include "desktop/codetemplates.h"
#include "desktop/fallsettings.h"
#include "desktop/frmmain.h"
#include "desktop/hotkeymanager.h"
#include "desktop/startpp.h"
#include "desktop/templatemanager.h"
#include "desktop/usermessages.h"
#include "xkeys.h"

using namespace zant;

namespace {

// Truncates an existing file but does not create the directory. A failed open records the failure
// and returns from this helper, not from the test that called it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Reads without newline translation, so a CR LF stays in the result and callers that look for a
// line end accept both forms. A file that cannot be opened gives an empty string.
QString readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace

// Each test that needs a main window builds it over a temporary settings directory, drives it
// through its actions and click handlers, and often destroys it to read what it saved. Message
// boxes are replaced by a hook, so refusals and questions show up in messages_ and get answer_ as
// their reply.
class TemplatesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;
    // Declared after home_, so it is destroyed first: the window saves its settings on closing and
    // still needs the directory then.
    std::unique_ptr<Tfrmmain> window_;
    QStringList messages_;
    // The reply given to a question of the window; true lets the asked action go on.
    bool answer_ = true;

    // The old window goes first, because it saves into the old directory on closing and assigning
    // home_ deletes that directory. The environment variable and the settings file must be in
    // place before the new window is built, since it reads them in its constructor.
    Tfrmmain& open(const QByteArray& ini = {}) {
        window_.reset();
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", home_->path().toUtf8());
        if (!ini.isEmpty()) {
            // writeFile does not create directories, so the settings folder is made here.
            QDir().mkpath(home_->path() + QStringLiteral("/vorlan"));
            writeFile(iniPath(), ini);
        }
        window_ = std::make_unique<Tfrmmain>(false);
        return *window_;
    }
    // Keeps home_, unlike open(), so the new window starts from what the old one saved on closing.
    // This is how a test checks a full round trip through the settings file.
    Tfrmmain& reopen() {
        window_.reset();
        window_ = std::make_unique<Tfrmmain>(false);
        return *window_;
    }
    QString iniPath() const { return home_->path() + QStringLiteral("/vorlan/vorlan.ini"); }
    // Ends in a slash, so callers append a file name directly.
    QString folder() const { return home_->path() + QStringLiteral("/vorlan/layoutTemplates/"); }

    // Needs a window from open(); the tests bring the manager up before they use its page.
    Tfrtemplatemanager& manager() { return *window_->TemplateManager()->Page(); }
    // Makes the row both current and selected, whichever of the two a command goes by. The row
    // must exist, because topLevelItem gives null past the end and it is dereferenced here.
    void selectRow(int row) {
        QTreeWidget* list = manager().List();
        list->setCurrentItem(list->topLevelItem(row));
        list->topLevelItem(row)->setSelected(true);
    }
    QString rowText(int row, int column) { return manager().List()->topLevelItem(row)->text(column); }
    // Takes the way of a user: fill both fields, then press the button. A refusal is not returned
    // but ends up as the last entry of messages_.
    void addClone(const QString& title, const QString& file) {
        manager().TitleEdit()->setText(title);
        manager().FileEdit()->setText(file);
        manager().CloneClick();
    }

private slots:
    void initTestCase() {
        // Static, so the directory behind the variable stays until the program ends and is there
        // for every test.
        static QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        // Set once for all tests. Without the hook a message box would wait for a user and the run
        // would hang.
        UserMessageHook() = [this](QWidget*, MessageKind, const QString& text) {
            messages_ << text;
            return answer_;
        };
    }
    // Runs before each test and each data row, so messages_.last() and messages_.isEmpty() speak
    // of the current one, and a "no" from an earlier test does not linger.
    void init() {
        messages_.clear();
        answer_ = true;
    }
    // Runs after a failed test too. The vendor is set on the engine itself and would outlive the
    // window, so it is put back for the next test.
    void cleanup() {
        window_.reset();
        Engine::SetDbVendor(DbVMssql);
    }

    // ---- layout templates

    // A missing active file falls back to "Default"; the list is renumbered and stored as
    // template_2, template_3, template_4.
    void listIsReadSortedAndRenumbered() {
        home_ = std::make_unique<QTemporaryDir>();
        const QString kept = home_->path() + QStringLiteral("/kept.ini");
        writeFile(kept, "[main]\n");
        // The sections have gaps on purpose, 2, 5 and 9, and the active one names a file that does
        // not exist.
        const QByteArray ini = "[template_2]\nisactive=0\ntitle=Two\nfilename=" + kept.toUtf8() +
                               "\n[template_5]\nisactive=1\ntitle=Gone\nfilename=/nonexistent/x.ini\n"
                               "[template_9]\ntitle=Nine\nfilename=" + kept.toUtf8() + "\n";
        Tfrmmain& w = open(ini);
        QCOMPARE(w.Templates().ActiveTemplateTitle(), QStringLiteral("Default"));
        QCOMPARE(Engine::ConfigFile(), folder() + QStringLiteral("default.ini"));
        QVERIFY(QFile::exists(folder() + QStringLiteral("default.ini")));
        QVERIFY(w.statusText(0).endsWith(QStringLiteral(", Format option:Default")));
        // Three entries occupy slots 2, 3 and 4 after the renumbering, which leaves 5 as the first
        // free one.
        QCOMPARE(w.Templates().FirstFreeTemplateSlot(), 5);
        // Closing the window writes the settings file, so it must go before the file is read.
        window_.reset();
        const QString saved = readFile(iniPath());
        // The entry "Gone" is kept although its file is missing; losing the file costs a template
        // its active state, not its place in the list.
        QVERIFY2(saved.contains(QStringLiteral("[template_3]")) && saved.contains(QStringLiteral("title=Gone")), qPrintable(saved));
        QVERIFY(saved.contains(QStringLiteral("[template_4]")));
        // Sections 5 and 9 have moved to 3 and 4. Had the old sections stayed in the file, the
        // next start would read those templates twice.
        QVERIFY(!saved.contains(QStringLiteral("[template_5]")) && !saved.contains(QStringLiteral("[template_9]")));
    }

    // Clone, activate (the options follow the file), switch back (edits saved first), remove the
    // active one (Default loaded, file kept), restore an inactive one to the defaults.
    void managerCommands() {
        Tfrmmain& w = open();
        w.action(QStringLiteral("ActFormatterOptions"))->trigger();
        QVERIFY(w.TemplateManager()->isVisible());
        QCOMPARE(w.TemplateManager()->windowTitle(),
                 QStringLiteral("Formatter Options: ") + folder() + QStringLiteral("default.ini"));
        QCOMPARE(manager().List()->topLevelItemCount(), 1);
        // Column 0 marks the active template with Y.
        QCOMPARE(rowText(0, 0), QStringLiteral("Y"));

        const QString narrow = home_->path() + QStringLiteral("/narrow.ini");
        addClone(QStringLiteral("Narrow"), narrow);
        QVERIFY(QFile::exists(narrow));
        QCOMPARE(manager().List()->topLevelItemCount(), 2);
        // The title is new and the file is taken, so it is the file name that causes the refusal.
        addClone(QStringLiteral("Again"), narrow);
        QCOMPARE(messages_.last(), QStringLiteral("File already exists: ") + narrow +
                                       QStringLiteral(", please pickup a new file name!"));
        // A title of blanks counts as empty. The file name is free here, so nothing else can be
        // the reason.
        addClone(QStringLiteral("   "), home_->path() + QStringLiteral("/x.ini"));
        QCOMPARE(messages_.last(), QStringLiteral("Title can not be empty!"));

        // A layout template applied changes the options: the file's line width arrives.
        const int defaultWidth = Engine::LineWidth();
        {
            // The key is accepted in either spelling, as contains() minds the case.
            QString text = readFile(narrow);
            QVERIFY(text.contains(QStringLiteral("linewidth=")) || text.contains(QStringLiteral("LineWidth=")));
        }
        // Row 0 is Default and row 1 is the clone just made.
        selectRow(1);
        manager().ActivateClick();
        QCOMPARE(Engine::ConfigFile(), narrow);
        QCOMPARE(w.Templates().ActiveTemplateTitle(), QStringLiteral("Narrow"));
        QVERIFY(w.statusText(0).endsWith(QStringLiteral(", Format option:Narrow")));
        Engine::SetLineWidth(40);
        selectRow(0);
        manager().ActivateClick();
        QCOMPARE(Engine::LineWidth(), defaultWidth);
        selectRow(1);
        manager().ActivateClick();
        QCOMPARE(Engine::LineWidth(), 40);  // the edit went into narrow.ini on switching away

        // "Restore to default" on the inactive Default rewrites it and keeps Narrow loaded.
        selectRow(0);
        // Row 0 is selected but not active, so its file is rewritten while the engine must keep
        // the options of Narrow, width 40 among them.
        manager().RestoreDefaultClick();
        QVERIFY(messages_.last().endsWith(QStringLiteral(" successfully")));
        QCOMPARE(Engine::LineWidth(), 40);
        QCOMPARE(Engine::ConfigFile(), narrow);

        selectRow(0);
        manager().RemoveClick();
        QCOMPARE(messages_.last(), QStringLiteral("Can not remove system default option file!"));
        selectRow(1);
        // With the answer "no" the question is asked and the list stays at two rows.
        answer_ = false;
        manager().RemoveClick();
        QCOMPARE(messages_.last(), QStringLiteral("Do you want to remove this template: Narrow ?"));
        QCOMPARE(manager().List()->topLevelItemCount(), 2);
        answer_ = true;
        // No new selectRow is needed: the declined removal left row 1 selected.
        manager().RemoveClick();
        QCOMPARE(manager().List()->topLevelItemCount(), 1);
        QCOMPARE(Engine::ConfigFile(), folder() + QStringLiteral("default.ini"));
        QCOMPARE(Engine::LineWidth(), defaultWidth);
        QVERIFY(QFile::exists(narrow));
        // After the removal the title reads N/A, not Default, although default.ini is the file in
        // use.
        QCOMPARE(w.Templates().ActiveTemplateTitle(), QStringLiteral("N/A"));
        QVERIFY(!readFile(iniPath()).contains(QStringLiteral("[template_2]")));
    }

    // "Set Options" closes the manager and opens the options dialog on the template's file.
    void setOptionsOpensTheDialog() {
        Tfrmmain& w = open();
        w.ShowTemplateManager();
        const QString file = home_->path() + QStringLiteral("/t.ini");
        addClone(QStringLiteral("T"), file);
        selectRow(1);
        // The command also activates the selected template: the checks below find its file loaded
        // and its title active.
        manager().SetOptionsClick();
        QVERIFY(!w.TemplateManager()->isVisible());
        // The action that opens the manager is disabled once the options dialog is up.
        QVERIFY(!w.action(QStringLiteral("ActFormatterOptions"))->isEnabled());
        QCOMPARE(Engine::ConfigFile(), file);
        QCOMPARE(w.Templates().ActiveTemplateTitle(), QStringLiteral("T"));
        // A template whose file vanished is reported and changes nothing.
        QFile::remove(file);
        // The handler is called directly, so it works although the manager is hidden by now. T is
        // already the active template, and its missing file is reported all the same.
        selectRow(1);
        manager().ActivateClick();
        QCOMPARE(messages_.last(), QStringLiteral("File not exists: ") + file);
    }

    // Thirty templates fit (Default included); the 31st is refused.
    void thirtyTemplatesAtMost() {
        Tfrmmain& w = open();
        w.ShowTemplateManager();
        // Starts at 2 because Default is the first: 29 clones and Default make 30.
        for (int i = 2; i <= 30; ++i)
            addClone(QStringLiteral("T%1").arg(i), home_->path() + QStringLiteral("/t%1.ini").arg(i));
        // A clone that succeeds says nothing, so an empty list means that none of the 29 was
        // refused.
        QVERIFY(messages_.isEmpty());
        QCOMPARE(manager().List()->topLevelItemCount(), 30);
        addClone(QStringLiteral("T31"), home_->path() + QStringLiteral("/t31.ini"));
        QCOMPARE(messages_.last(), QStringLiteral("Max tempaltes is 30, please remove some unused "
                                                  "template files before add new one."));
        // The limit is checked before the file is made, so a refused clone leaves nothing on disk.
        QVERIFY(!QFile::exists(home_->path() + QStringLiteral("/t31.ini")));
        // Adding an existing file needs that file.
        manager().TitleEdit()->setText(QStringLiteral("X"));
        // The list is still full with 30 entries, yet the message below is about the missing file
        // and not about the limit.
        manager().FileEdit()->setText(QStringLiteral("/nonexistent/y.ini"));
        manager().AddExistingClick();
        QCOMPARE(messages_.last(), QStringLiteral("File not exists: /nonexistent/y.ini"));
    }

    // ---- code templates

    void hotKeyTexts_data() {
        // Each row gives a text as typed, the number it must convert to, and the text that number
        // is written as.
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("hotKey");
        QTest::addColumn<QString>("written");
        QTest::newRow("ctrl-q caps") << "CTRL+Q" << uint(MakeHotKey(HkCtrl, 'Q')) << "Ctrl+Q";
        // Case and order are free on input. On output they are fixed: Ctrl, Shift, Alt, Win, then
        // the key.
        QTest::newRow("order") << "alt+ctrl+s" << uint(MakeHotKey(HkCtrl | HkAlt, 'S')) << "Ctrl+Alt+S";
        // 15 sets all four modifiers at once, and 116 is the key code of F5.
        QTest::newRow("all") << "Win+Shift+Alt+Ctrl+F5" << uint(MakeHotKey(15, 116)) << "Ctrl+Shift+Alt+Win+F5";
        // The plus sign both separates the parts and belongs to this key's name, so the reader
        // must not split the name at it.
        QTest::newRow("plus key") << "Ctrl+Num +" << uint(MakeHotKey(HkCtrl, 107)) << "Ctrl+Num +";
        // Without modifiers the hot key is the bare key code.
        QTest::newRow("media") << "Play/Pause Media" << uint(179) << "Play/Pause Media";
        // Modifiers without a key, or with an unknown key, give 0, and 0 is written as an empty
        // text.
        QTest::newRow("no key") << "Ctrl+" << 0u << "";
        QTest::newRow("unknown") << "Ctrl+Banana" << 0u << "";
    }
    void hotKeyTexts() {
        QFETCH(QString, text);
        QFETCH(uint, hotKey);
        QFETCH(QString, written);
        // Converts in both directions, so a text once written out reads back as the same hot key.
        QCOMPARE(uint(TextToHotKey(text)), hotKey);
        QCOMPARE(HotKeyToText(hotKey), written);
    }

    // Without an X11 display (Wayland alone) the manager says so and grabs nothing.
    void noDisplayNoHotKeys() {
        // The variable is missing just while the manager is built, which is when it looks for a
        // display.
        const QByteArray display = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
        HotKeyManager manager;
        // Put back before the checks: a failed check returns from the test at once and would leave
        // the tests after it without a display.
        qputenv("DISPLAY", display);
        QVERIFY(!manager.Available());
        // 0 means that no key was grabbed; a successful Register gives another value.
        QCOMPARE(manager.Register(MakeHotKey(HkCtrl, 'Q')), 0);
        QVERIFY(!manager.Unregister(MakeHotKey(HkCtrl, 'Q')));
    }

    // A fresh settings file: Pretty Print has Ctrl+Q and F2, the others nothing; both keys of
    // every template are written back.
    void freshCodeTemplates() {
        Tfrmmain& w = open();
        TCodeTemplatePanel* panel = w.CodeTemplates();
        // Rows follow the order of the templates, from Pretty Print at 0 to Php to Sql at 28, and
        // Entry() takes the same index. Column 1 shows the shortcut, column 2 the hot key.
        QCOMPARE(panel->List()->topLevelItemCount(), 29);
        QCOMPARE(panel->List()->topLevelItem(0)->text(0), QStringLiteral("Pretty Print"));
        QCOMPARE(panel->List()->topLevelItem(0)->text(1), QStringLiteral("F2"));
        // The built-in default is shown as it is spelled, in capitals, and not in the form that
        // HotKeyToText gives, which would be Ctrl+Q.
        QCOMPARE(panel->List()->topLevelItem(0)->text(2), QStringLiteral("CTRL+Q"));
        for (int i = 1; i < 29; ++i) {
            QCOMPARE(panel->List()->topLevelItem(i)->text(1), QStringLiteral("N/A"));
            QCOMPARE(panel->List()->topLevelItem(i)->text(2), QStringLiteral("N/A"));
        }
        // Shows that the key was really registered, not just listed as text.
        QCOMPARE(panel->Entry(0).HotKey, MakeHotKey(HkCtrl, 'Q'));
        QCOMPARE(panel->List()->topLevelItem(28)->text(0), QStringLiteral("Php to Sql"));
        window_.reset();
        const QString saved = readFile(iniPath());
        QVERIFY(saved.contains(QStringLiteral("ofSqlhotkey=CTRL+Q")));
        QVERIFY(saved.contains(QStringLiteral("ofSqlshortcut=F2")));
        // A template without a hot key still gets its line in the file.
        QVERIFY(saved.contains(QStringLiteral("ofFromPhphotkey=")));
    }

    // A hot key that another program holds is dropped at start and written back empty; a
    // shortcut text that does not convert stays as text with no shortcut in effect.
    void heldHotKeyAndBadShortcut() {
        // Must hold the key before the window opens, because the window grabs its hot keys while
        // it starts.
        auto other = std::make_unique<ForeignGrab>(QStringLiteral("s"));
        Tfrmmain& w = open("[codetemplate]\nofCsharphotkey=Ctrl+Alt+S\nofvbhotkey=Ctrl+Alt+B\n"
                           "ofjavashortcut=Hyper+Banana\n");
        // The rows used here are 1 for C#, 3 for VB and 5 for Java.
        TCodeTemplatePanel* panel = w.CodeTemplates();
        QCOMPARE(panel->List()->topLevelItem(1)->text(2), QStringLiteral("N/A"));
        // Losing one key does not stop the others: VB still gets its own.
        QCOMPARE(panel->List()->topLevelItem(3)->text(2), QStringLiteral("Ctrl+Alt+B"));
        QCOMPARE(panel->Entry(3).HotKey, MakeHotKey(HkCtrl | HkAlt, 'B'));
        // The text is kept for the user to see, while the entry's ShortCut is 0, which means none
        // is in effect.
        QCOMPARE(panel->List()->topLevelItem(5)->text(1), QStringLiteral("Hyper+Banana"));
        QCOMPARE(panel->Entry(5).ShortCut, 0);
        // At start the held key is dropped without a word; the message comes when the user asks
        // for it, as below.
        QVERIFY(messages_.isEmpty());
        // Setting up the held key on the Settings tab is refused with a message.
        panel->List()->setCurrentItem(panel->List()->topLevelItem(1));
        // Just the key is chosen here. The message names Ctrl+Alt, so these modifiers are already
        // on in the panel.
        panel->HotKeyList()->setCurrentIndex(panel->HotKeyList()->findText(QStringLiteral("S")));
        panel->btnHotkeyOkClick();
        QCOMPARE(messages_.last(), QStringLiteral("Ctrl+Alt+S was used already, choose other keys."));
        QCOMPARE(panel->List()->topLevelItem(1)->text(2), QStringLiteral("N/A"));
        // The window closes while the other grab is still held, so what it saves is the state with
        // the key refused.
        window_.reset();
        other.reset();
        const QString saved = readFile(iniPath());
        // The line end is part of the search, since without it any value after the equals sign
        // would match as well.
        QVERIFY2(saved.contains(QStringLiteral("ofCsharphotkey=\n")) || saved.contains(QStringLiteral("ofCsharphotkey=\r\n")), qPrintable(saved));
        QVERIFY(saved.contains(QStringLiteral("ofjavashortcut=Hyper+Banana")));
    }

    // The Settings tab's buttons: a hot key set up and removed, a shortcut refused as a
    // duplicate, given and removed (also the F2 of Pretty Print, which then does nothing).
    void editKeysOnSettingsTab() {
        Tfrmmain& w = open();
        TCodeTemplatePanel* panel = w.CodeTemplates();
        // Clears the current row, so that the button has nothing to work on and must say so.
        panel->List()->setCurrentItem(nullptr);
        panel->btnHotkeyOkClick();
        QCOMPARE(messages_.last(), QStringLiteral("Please select an item from left list frist!"));
        // Showing the Settings page makes the first row current when there is none.
        w.ShowPage(Tfrmmain::PageSettings);
        QCOMPARE(panel->List()->currentItem(), panel->List()->topLevelItem(0));

        panel->List()->setCurrentItem(panel->List()->topLevelItem(3));  // To VB
        // The modifiers are left as the panel sets them, Ctrl and Alt, which gives Ctrl+Alt+F7.
        panel->HotKeyList()->setCurrentIndex(panel->HotKeyList()->findText(QStringLiteral("F7")));
        panel->btnHotkeyOkClick();
        QCOMPARE(panel->List()->topLevelItem(3)->text(2), QStringLiteral("Ctrl+Alt+F7"));
        panel->HotKeyList()->setCurrentIndex(panel->HotKeyList()->findText(QStringLiteral("F8")));
        panel->btnHotkeyOkClick();  // the old key is released first
        QCOMPARE(panel->List()->topLevelItem(3)->text(2), QStringLiteral("Ctrl+Alt+F8"));
        // 118 is the key code of F7. Register would give 0 if the first key were still grabbed.
        QVERIFY(w.HotKeys()->Register(MakeHotKey(HkCtrl | HkAlt, 118)) != 0);  // F7 is free again
        panel->btnremovehotkeyClick();
        QCOMPARE(panel->List()->topLevelItem(3)->text(2), QStringLiteral("N/A"));
        QCOMPARE(panel->Entry(3).HotKey, 0u);

        // Ctrl is switched off so that the shortcut is plain F2, which Pretty Print already has.
        panel->ShortCutCtrl()->setChecked(false);
        panel->ShortCutList()->setCurrentIndex(0);  // F2
        panel->btnshortcutOkClick();
        QCOMPARE(messages_.last(), QStringLiteral("Shortcut F2 already exists, please choose other shortcut!"));
        // A refused shortcut leaves the row as it was.
        QCOMPARE(panel->List()->topLevelItem(3)->text(1), QStringLiteral("N/A"));
        panel->ShortCutCtrl()->setChecked(true);
        panel->ShortCutList()->setCurrentIndex(panel->ShortCutList()->findText(QStringLiteral("F11")));
        panel->btnshortcutOkClick();
        QCOMPARE(panel->List()->topLevelItem(3)->text(1), QStringLiteral("Ctrl+F11"));
        // The new shortcut takes effect at once on the menu action, without a restart.
        QCOMPARE(w.action(QStringLiteral("AcToVB"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+F11")));

        // Row 0 is Pretty Print, whose F2 sits on the action acsinglecheck.
        panel->List()->setCurrentItem(panel->List()->topLevelItem(0));
        panel->btnshortcutremoveClick();
        QCOMPARE(panel->List()->topLevelItem(0)->text(1), QStringLiteral("N/A"));
        QVERIFY(w.action(QStringLiteral("acsinglecheck"))->shortcut().isEmpty());
        window_.reset();
        const QString saved = readFile(iniPath());
        QVERIFY(saved.contains(QStringLiteral("ofvbshortcut=Ctrl+F11")));
        QVERIFY(saved.contains(QStringLiteral("ofvbhotkey=\n")) || saved.contains(QStringLiteral("ofvbhotkey=\r\n")));
        // An empty value in the file must not be taken for a missing one: a fresh file gives
        // Pretty Print its F2, but here the user removed it and it has to stay away.
        Tfrmmain& again = reopen();
        QVERIFY(again.action(QStringLiteral("acsinglecheck"))->shortcut().isEmpty());
        QCOMPARE(again.action(QStringLiteral("AcToVB"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+F11")));
    }

    // ---- the hot-key run

    void indentation_data() {
        // The kind column is 0 for no indentation, 1 for one taken from the first line and 2 for
        // one taken from the second.
        QTest::addColumn<QString>("selection");
        QTest::addColumn<bool>("secondLine");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("indent");
        QTest::newRow("first line") << "    select a\nfrom t" << false << 1 << "    ";
        // The indentation is kept character by character, so the tab is not turned into blanks.
        // The first line's own indentation wins even with the second-line option on.
        QTest::newRow("tab and blank") << "\t select a" << true << 1 << "\t ";
        QTest::newRow("second line") << "select a\n       from t" << true << 2 << "       ";
        QTest::newRow("second line off") << "select a\n       from t" << false << 0 << "";
        // A line of blanks has no indentation to offer. The search goes on to "  from t" and finds
        // two blanks.
        QTest::newRow("blank lines skipped") << "select a\n   \n\n  from t" << true << 2 << "  ";
        QTest::newRow("one line") << "select a" << true << 0 << "";
        // The empty lines are dropped before the search, which makes "  select a" the first line.
        QTest::newRow("leading empty lines") << "\r\n\r\n  select a" << false << 1 << "  ";
    }
    void indentation() {
        QFETCH(QString, selection);
        QFETCH(bool, secondLine);
        QFETCH(int, kind);
        QFETCH(QString, indent);
        const ForeignIndent found = FindIndentation(DropLeadingBlankLines(selection), secondLine);
        QCOMPARE(int(found.kind), kind);
        QCOMPARE(found.text, indent);
    }

    // The run's failure paths with a host of our own: the clipboard text always comes back.
    void runFailurePaths() {
        // The run works through the functions of the host, so a fake one can record what is
        // written to the clipboard and which keys are sent, without a display.
        std::atomic<bool> busy{false};
        QStringList written;
        QStringList keys;
        QStringList clipboard;
        ForeignSelectionHost host;
        host.busy = &busy;
        // Each read takes the next entry of the list: first the user's own text, then the
        // selection that Ctrl+C has copied. An exhausted list reads as an empty clipboard.
        host.readClipboard = [&] { return clipboard.isEmpty() ? QString() : clipboard.takeFirst(); };
        host.writeClipboard = [&](const QString& t) { written << t; };
        host.sendCtrlKey = [&](char c) { keys << QString(QChar(c)); };
        // The engine's part: it throws on "boom" and otherwise gives the same two lines whatever
        // the input.
        host.format = [](const QString& sql, TOutputFmt) -> QString {
            if (sql.contains(QStringLiteral("boom"))) throw std::runtime_error("engine");
            return QStringLiteral("SELECT a\r\nFROM t\r\n");
        };
        host.trayAnimation = [](bool) {};
        // No real waiting, so the 100 ms passed to the run cost nothing here.
        host.wait = [](int) {};

        // An empty clipboard before the run leaves an empty text; nothing is pasted.
        clipboard = {QString(), QString()};
        // The result is true although nothing was pasted: it tells that the run took place, not
        // that it changed something.
        QVERIFY(FormatForeignSelection(host, ofSql, 100, false));
        QCOMPARE(written, QStringList{QString()});
        // Ctrl+C was sent, but no Ctrl+V, since there was no selection to format.
        QCOMPARE(keys, QStringList{QStringLiteral("c")});

        // An engine failure pastes the selection unchanged.
        written.clear();
        keys.clear();
        clipboard = {QStringLiteral("mine"), QStringLiteral("select boom")};
        // Also shows that the run before released the flag, because a held flag makes the call
        // return false.
        QVERIFY(FormatForeignSelection(host, ofSql, 100, false));
        // The order matters: the text to paste goes to the clipboard first, and the user's own
        // text comes back after Ctrl+V.
        QCOMPARE(written, (QStringList{QStringLiteral("select boom"), QStringLiteral("mine")}));
        QCOMPARE(keys, (QStringList{QStringLiteral("c"), QStringLiteral("v")}));

        // Lines keep the selection's own line end; each line ends with it.
        written.clear();
        clipboard = {QStringLiteral("mine"), QStringLiteral("  select a\r\nfrom t")};
        FormatForeignSelection(host, ofSql, 100, false);
        // The first line of the selection starts with two blanks, so both lines of the result get
        // them.
        QCOMPARE(written.first(), QStringLiteral("  SELECT a\r\n  FROM t\r\n"));

        // While the flag is held nothing happens at all.
        written.clear();
        keys.clear();
        busy = true;
        QVERIFY(!FormatForeignSelection(host, ofSql, 100, false));
        QVERIFY(written.isEmpty() && keys.isEmpty());
        // The refused run must not clear the flag, which belongs to whoever set it.
        QVERIFY(busy);
    }

    // The hot key pressed on the display: the focused text field's selection is replaced by the
    // formatted SQL with its indentation, and the user's clipboard text comes back. A second
    // press while the flag is held does nothing; a hot key of "To CSharp" gives C# code.
    void hotKeyFormatsForeignSelection() {
        // The short delay keeps the test quick, and the second-line option is needed for the
        // second run below.
        Tfrmmain& w = open("[main]\ndelayedtimeinmillis=100\nsecondlineindent=1\n"
                           "[codetemplate]\nofCsharphotkey=Ctrl+Alt+K\n");
        QVERIFY(w.HotKeys()->Available());
        QPlainTextEdit editor;
        editor.setWindowTitle(QStringLiteral("another program"));
        editor.show();
        editor.activateWindow();
        // The keys go to the window that has the focus, so pressing them earlier could send them
        // elsewhere.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        auto runWith = [&](const QString& text, const QString& key, const QStringList& modifiers) {
            editor.setPlainText(text);
            editor.selectAll();
            // A known text, put in after the selection is made, so that the last check can tell
            // whether the run gave it back.
            QApplication::clipboard()->setText(QStringLiteral("user's text"));
            QVERIFY(PressKeys(modifiers, key));
            // Waits first for a sign that the run has begun. Without this the next wait could pass
            // at once, before the hot key has even arrived.
            QTRY_VERIFY_WITH_TIMEOUT(w.IsTrayAnimating() || editor.toPlainText() != text, 5000);
            QTRY_VERIFY_WITH_TIMEOUT(!w.IsBusy() && !w.IsTrayAnimating(), 10000);
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("user's text"));
        };

        // The four blanks before "select" go in front of each line of the result.
        runWith(QStringLiteral("    select a,b from t where x=1"), QStringLiteral("q"), {QStringLiteral("Control_L")});
        QCOMPARE(editor.toPlainText(),
                 QStringLiteral("    SELECT a,\n           b\n    FROM   t\n    WHERE  x = 1\n"));

        // The first line has no indentation, so the second line's seven blanks go to the lines
        // after the first. That puts b in column 14: seven blanks from the selection and seven
        // from the layout.
        runWith(QStringLiteral("select a,b\n       from t where x=1"), QStringLiteral("q"), {QStringLiteral("Control_L")});
        QCOMPARE(editor.toPlainText(),
                 QStringLiteral("SELECT a,\n              b\n       FROM   t\n       WHERE  x = 1\n"));

        // Ctrl+Alt+K comes from the settings file above and belongs to the C# template, so the
        // paste is code and not SQL.
        runWith(QStringLiteral("select a from t"), QStringLiteral("k"), {QStringLiteral("Control_L"), QStringLiteral("Alt_L")});
        QVERIFY2(editor.toPlainText().startsWith(QStringLiteral("String varname1 = \"\";\n")),
                 qPrintable(editor.toPlainText()));

        // Busy: the press is ignored, the text stays.
        QVERIFY(w.ClaimBusy());
        // Set by hand, since runWith would wait for a run that must not start.
        editor.setPlainText(QStringLiteral("select x from y"));
        editor.selectAll();
        QVERIFY(PressKeys({QStringLiteral("Control_L")}, QStringLiteral("q")));
        // There is no event to wait for when nothing happens, so the test allows well over the 100
        // ms delay before it looks.
        QTest::qWait(1200);
        QCOMPARE(editor.toPlainText(), QStringLiteral("select x from y"));
        w.ReleaseBusy();
    }

    // A shortcut may not take a key of the window's own commands: both would stay silent.
    void fixedKeysRefused_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("taken");  // the shortcut's text and what has it
        // The last member serves twice, as the name of the data row and as the middle part of the
        // expected message.
        const struct {
            const char* key;
            bool ctrl, shift;
            const char* taken;
        } rows[] = {
            {"F3", false, false, "F3 is taken by \"Next\""},
            {"F3", true, false, "Ctrl+F3 is taken by \"Prev\""},
            {"F9", false, false, "F9 is taken by \"Batch\""},
            {"F5", false, false, "F5 is taken by \"previous tab\""},
            {"F5", false, true, "Shift+F5 is taken by \"next tab\""},
        };
        for (const auto& r : rows)
            QTest::newRow(r.taken) << QString::fromLatin1(r.key) << r.ctrl << r.shift
                                   << QString::fromLatin1(r.taken);
    }
    void fixedKeysRefused() {
        QFETCH(QString, key);
        QFETCH(bool, ctrl);
        QFETCH(bool, shift);
        QFETCH(QString, taken);
        Tfrmmain& w = open();
        TCodeTemplatePanel* panel = w.CodeTemplates();
        w.ShowPage(Tfrmmain::PageSettings);
        panel->List()->setCurrentItem(panel->List()->topLevelItem(3));  // To VB
        // Set from the row in both directions, so the result does not depend on how the panel
        // starts.
        panel->ShortCutCtrl()->setChecked(ctrl);
        panel->ShortCutShift()->setChecked(shift);
        panel->ShortCutList()->setCurrentIndex(panel->ShortCutList()->findText(key));
        panel->btnshortcutOkClick();
        // Compares the whole list, so a second message would fail the test too.
        QCOMPARE(messages_, QStringList{QStringLiteral("Shortcut ") + taken +
                                        QStringLiteral(", please choose other shortcut!")});
        QCOMPARE(panel->List()->topLevelItem(3)->text(1), QStringLiteral("N/A"));
        // The refusal must hold for the action as well as for the text in the list.
        QVERIFY(w.action(QStringLiteral("AcToVB"))->shortcut().isEmpty());
    }

    // A fixed key given to a template in the settings file stays with the window: F3 still
    // searches on, and the key is written back as it was.
    void fixedKeyFromTheFile() {
        Tfrmmain& w = open("[codetemplate]\nofvbshortcut=F3\n");
        // The list shows the text from the file, while the action gets no shortcut. Two owners of
        // F3 would be ambiguous to Qt, and neither would run.
        QCOMPARE(w.CodeTemplates()->List()->topLevelItem(3)->text(1), QStringLiteral("F3"));
        QVERIFY(w.action(QStringLiteral("AcToVB"))->shortcut().isEmpty());
        // Shortcuts reach an active window, so it has to be shown and active before keys are sent.
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.inputEditor()->setText(QStringLiteral("a x a x"));
        // The search settings are static and shared by the windows of the program. They are
        // cleared here and again at the end, so that this test neither inherits nor leaves a
        // search text.
        Tfrmmain::Search() = {};
        // Ctrl+F, "x", OK selects the first x; F3 goes on to the second.
        QTimer::singleShot(0, &w, [] {
            // The dialog is modal and holds up the key click that opens it until it closes. The
            // timer is therefore set beforehand and fires inside the dialog's own event loop.
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog != nullptr);
            dialog->findChild<QComboBox*>()->setCurrentText(QStringLiteral("x"));
            static_cast<QDialog*>(dialog)->accept();
        });
        w.inputEditor()->setFocus();
        QTest::keyClick(w.inputEditor(), Qt::Key_F, Qt::ControlModifier);
        auto selectionStart = [&w] {
            // The text is a single line, so the column alone tells which x is selected.
            int line = 0, index = 0, toLine = 0, toIndex = 0;
            w.inputEditor()->getSelection(&line, &index, &toLine, &toIndex);
            return index;
        };
        // In "a x a x" the two x stand in columns 2 and 6.
        QCOMPARE(selectionStart(), 2);
        QTest::keyClick(w.inputEditor(), Qt::Key_F3);
        QCOMPARE(selectionStart(), 6);
        QCOMPARE(w.inputEditor()->selectedText(), QStringLiteral("x"));
        Tfrmmain::Search() = {};
        // Closing saves the shortcut text again, though it was not in effect.
        window_.reset();
        QVERIFY(readFile(iniPath()).contains(QStringLiteral("ofvbshortcut=F3")));
    }

    // The user's own keywords reach the hot key's run as they reach the window's: both give the
    // same text.
    void customizedKeywordsReachTheHotKey() {
        Tfrmmain& w = open("[main]\ndelayedtimeinmillis=100\n");
        QVERIFY(w.HotKeys()->Available());
        w.ShowOptionsDialog();
        TFormAllSettings* d = w.OptionsDialog();
        // The node must be current before the edit field is looked up, because the lookup goes
        // through the page shown for it.
        d->tree()->setCurrentItem(d->FindNode(QStringLiteral("Capitalisation")));
        QTest::keyClicks(d->ShownPage()->findChild<QLineEdit*>(QStringLiteral("edkeywords")),
                         QStringLiteral("foo,bar"));
        // Accepting the dialog puts the new keywords into effect and closes it.
        d->findChild<QPushButton*>(QStringLiteral("bbOK"))->click();
        QVERIFY(!d->isVisible());

        w.inputEditor()->setText(QStringLiteral("select foo, bar from t"));
        w.FormatEditorText(ofSql);
        // Keywords come out in capitals, so FOO and BAR show that the two words were taken as
        // keywords.
        const QString inWindow = w.outputEditor()->text();
        QVERIFY2(inWindow.contains(QStringLiteral("FOO")) &&
                     inWindow.contains(QStringLiteral("BAR")),
                 qPrintable(inWindow));
        // The output check reads the output with the same lists: no difference is reported.
        QCOMPARE(w.messageList()->count(), 0);

        // Stands for the other program: a separate window that holds the focus when the hot key is
        // pressed.
        QPlainTextEdit editor;
        editor.show();
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        editor.setPlainText(QStringLiteral("select foo, bar from t"));
        editor.selectAll();
        QVERIFY(PressKeys({QStringLiteral("Control_L")}, QStringLiteral("q")));
        // Waits for the paste first and for the flag afterwards, as the run is still at work after
        // the text has changed.
        QTRY_VERIFY_WITH_TIMEOUT(editor.toPlainText() != QStringLiteral("select foo, bar from t"),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.IsBusy(), 10000);
        // The hot key's run ends each line with a line end, the last one included, so its text is
        // one \n longer than the window's.
        QCOMPARE(editor.toPlainText(), inWindow + u'\n');
    }
};

// Gives the tests a QApplication, which the widgets, the clipboard and the key events need.
QTEST_MAIN(TemplatesTest)
#include "templates_qtest.moc"
