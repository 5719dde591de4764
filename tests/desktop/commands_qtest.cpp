// The main window's commands with windows of their own, under a virtual X server: the batch
// conversion dialog (against the console program on the same tree), renaming tables and
// columns, and the portable copy.
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "converter/jcfregistrysettings.h"
#include "desktop/convertwizard.h"
#include "desktop/createportableversion.h"
#include "desktop/fallsettings.h"
#include "desktop/frmmain.h"
#include "desktop/renametabledialog.h"
#include "desktop/sqlrefactor.h"
#include "desktop/usermessages.h"

using namespace zant;

namespace {

// A failed open returns from this helper alone, because QVERIFY expands to a plain return; the
// test fails but its body runs on. Parent folders are made first, so callers can name a file in a
// folder that does not exist yet. The bytes go out unchanged, without line end translation, and
// are flushed when `f` leaves scope.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened reads as empty, just like an empty file. A comparison with
// non-empty bytes therefore also proves that the file exists; absence has to be tested with
// QFile::exists.
QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

/// Every file under `root` with its content, by its path relative to `root`.
QMap<QString, QByteArray> treeOf(const QString& root) {
    // QMap orders its keys, so two trees compare equal whatever order the folder iterator returns
    // their files in.
    QMap<QString, QByteArray> files;
    // Without QDir::Hidden the iterator would skip ".hidden.sql", and a difference in how the two
    // programs treat hidden files would go unseen.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), readFile(path));
    }
    return files;
}

/// A small tree: SQL in two levels, a text file that does not parse, a hidden file.
void makeTree(const QString& root) {
    writeFile(root + QStringLiteral("/a.sql"), "select a,b from t where x=1\n");
    writeFile(root + QStringLiteral("/c.txt"), "select oops from\n");
    writeFile(root + QStringLiteral("/.hidden.sql"), "select h from h\n");
    writeFile(root + QStringLiteral("/sub/b.sql"), "select c from u\n");
}

/// The log without its time stamps and with the tree's folder as ROOT.
QStringList logLines(const QString& path, const QString& root) {
    // Empty lines are kept by the split, so blank lines of the log take part in the comparison
    // too. A missing log gives a list with one empty string, not an empty list.
    QStringList lines = QString::fromUtf8(readFile(path)).split(u'\n');
    QStringList kept;
    for (QString line : lines) {
        if (line.startsWith(QStringLiteral("Logging started at ")) || line.startsWith(QStringLiteral("Run took ")))
            continue;
        // `line` is a copy, so the replacement leaves `lines` alone. For a tree at /tmp/x/dialog,
        // "Processing directory /tmp/x/dialog/sub/" becomes "Processing directory ROOT/sub/".
        kept << line.replace(root, QStringLiteral("ROOT"));
    }
    return kept;
}

}  // namespace

// Drives the main window and its dialogs in one process. Qt Test calls initTestCase once, then
// init and cleanup around each test function and each data row. Tests get their window from
// open(), which gives it a fresh configuration folder, while the state folder with the batch log
// is shared by all of them. User messages go to a hook that records them in messages_ and replies
// with answer_, so no box waits for a click.
class CommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;
    // Declared after home_, so it is destroyed first and the window is gone before its
    // configuration folder is deleted. open() keeps the same order by hand.
    std::unique_ptr<Tfrmmain> window_;
    // Texts passed to the message hook since the last init(), oldest first; this is separate from
    // the main window's own message list.
    QStringList messages_;
    // The hook's reply to every message, questions included. init() sets it back to true, so a
    // test that answers No does not affect the next one.
    bool answer_ = true;
    // Root of the state folder for the whole test run. The log at vorlan/vorlan.log below it
    // outlives a single test, so a test that checks for its absence must delete it first.
    QString stateHome_;

    /// A new main window; the batch log is read by the tests and not shown, unless `showLog`.
    Tfrmmain& open(bool showLog = false) {
        // The old window goes before its folder is replaced in the next line, and XDG_CONFIG_HOME
        // is set before the new window is built, so the constructor already sees the fresh folder.
        window_.reset();
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", home_->path().toUtf8());
        window_ = std::make_unique<Tfrmmain>(false);
        // Set after the window is constructed, on the settings object that GetRegSettings()
        // returns. The empty function keeps a batch run from starting a viewer for its log.
        if (!showLog) GetRegSettings().OnViewLog = [](const std::filesystem::path&) {};
        return *window_;
    }

private slots:
    void initTestCase() {
        // Static, because the environment variables name these folders for the rest of the
        // process; as locals they would be deleted when this function returns.
        static QTemporaryDir runtime;
        static QTemporaryDir state;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        qputenv("XDG_STATE_HOME", state.path().toUtf8());
        stateHome_ = state.path();
        // Stands in for the message boxes. Without it a modal box would stop the test at the first
        // message, as nobody is there to close it.
        UserMessageHook() = [this](QWidget*, MessageKind, const QString& text) {
            messages_ << text;
            return answer_;
        };
    }
    void init() {
        messages_.clear();
        answer_ = true;
    }
    void cleanup() {
        window_.reset();
        // The dialect belongs to the engine, not to the window, so a test that ends with another
        // one, such as MDX, would pass it on to the next test.
        Engine::SetDbVendor(DbVMssql);
    }

    // ---- batch conversion

    // A tree run from the dialog gives the same files and the same log as the console program.
    void batchTreeMatchesConsole() {
        Tfrmmain& w = open();
        Engine::SetDbVendor(DbVMssql);
        QTemporaryDir work;
        const QString mine = work.path() + QStringLiteral("/dialog");
        const QString theirs = work.path() + QStringLiteral("/console");
        makeTree(mine);
        makeTree(theirs);

        Tfrmbatchconvert* d = w.BatchDialog();
        d->FormActivate();
        QCOMPARE(d->windowTitle(), QStringLiteral("Vorlan"));
        QCOMPARE(d->labeldb->text(), QStringLiteral("MSSQL"));
        // The dialog starts in file mode: the folder field is off and the file button is on. The
        // click below swaps the two.
        QVERIFY(!d->Eddir->isEnabled() && d->btnSelectfiles->isEnabled());
        d->rbconvertdir->click();
        QVERIFY(d->Eddir->isEnabled() && !d->btnSelectfiles->isEnabled());
        // All file types and subfolders are chosen to match the console call below, which uses -R
        // and names no file type.
        d->rbfiletypeall->setChecked(true);
        d->cbincludesubdir->setChecked(true);
        d->Eddir->setText(mine);
        QCOMPARE(d->edfext->text(), QStringLiteral("vrl"));  // "Inplace with backup" is checked
        // The slot is called directly and returns after the run has ended, so the checks that
        // follow see the finished state: buttons enabled again and Label3 hidden.
        d->btnConvertClick();
        QVERIFY(d->btnConvert->isEnabled() && d->btnClose->isEnabled());
        QVERIFY(d->Label3->isHidden());
        const QString log = stateHome_ + QStringLiteral("/vorlan/vorlan.log");
        const QStringList dialogLog = logLines(log, mine);

        QProcess console;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The console program gets a state folder of its own, so its log cannot mix with the one
        // the dialog has just written.
        QTemporaryDir consoleState;
        env.insert(QStringLiteral("XDG_STATE_HOME"), consoleState.path());
        console.setProcessEnvironment(env);
        // -backup is the console's form of the dialog's "Inplace with backup", which was left
        // checked. With a different save mode the two trees would differ.
        console.start(QStringLiteral(VORLAN_CMD), {QStringLiteral("-R"), QStringLiteral("-backup"),
                                                  QStringLiteral("-mssql"), theirs});
        QVERIFY(console.waitForFinished(60000));
        // Compares names and contents together, so an extra or a missing .vrl file fails here as
        // well as a different layout.
        QCOMPARE(treeOf(mine), treeOf(theirs));
        QCOMPARE(dialogLog, logLines(consoleState.path() + QStringLiteral("/vorlan/vorlan.log"), theirs));
        // Read as a user would: the SQL was formatted, its backup kept, the broken file untouched.
        QCOMPARE(readFile(mine + QStringLiteral("/a.sql")), QByteArray("SELECT a,\n       b\nFROM   t\nWHERE  x = 1\n"));
        QCOMPARE(readFile(mine + QStringLiteral("/a.vrl")), QByteArray("select a,b from t where x=1\n"));
        QCOMPARE(readFile(mine + QStringLiteral("/c.txt")), QByteArray("select oops from\n"));
        // Also proves that the compared logs were not both empty and that the folder was replaced
        // by ROOT.
        QVERIFY(dialogLog.contains(QStringLiteral("Processing directory ROOT/sub/")));
    }

    // "&Start" without files does nothing; an HTML output leaves the sources and writes
    // "<source>.htm" beside them whatever the save mode.
    void batchFilesAndOutputTypes() {
        Tfrmmain& w = open();
        Tfrmbatchconvert* d = w.BatchDialog();
        d->FormActivate();
        d->rbconvertfile->click();
        const QString log = stateHome_ + QStringLiteral("/vorlan/vorlan.log");
        // Earlier tests write to the same log. With it deleted, its absence after the click shows
        // that no run was started.
        QFile::remove(log);
        d->btnConvertClick();
        QVERIFY(!QFile::exists(log));

        QTemporaryDir work;
        const QString a = work.path() + QStringLiteral("/a.sql");
        writeFile(a, "select 1 from t where a<b\n");
        // Replaces the file picker. The second name does not exist on purpose, so the run has to
        // report it and still convert the first. The lambda holds references to locals of this
        // test, hence the reset to nullptr at the end.
        Tfrmbatchconvert::OpenFilesDialog() = [&](QWidget*) {
            return QStringList{a, work.path() + QStringLiteral("/missing.sql")};
        };
        d->btnSelectfilesClick();
        QCOMPARE(d->edfiles->toPlainText(), a + QStringLiteral("\n") + work.path() + QStringLiteral("/missing.sql"));
        d->rgoutputtype->button(1)->setChecked(true);  // Html (span)
        d->btnConvertClick();
        QCOMPARE(readFile(a), QByteArray("select 1 from t where a<b\n"));
        // The extension is added to the whole name, giving a.sql.htm and not a.htm.
        const QByteArray html = readFile(a + QStringLiteral(".htm"));
        // "&lt;" comes from the a<b in the script, which shows that script text is escaped in the
        // HTML.
        QVERIFY2(html.contains("</html>") && html.contains("&lt;"), html.constData());
        // The save mode was left at its default with backup, yet no backup appears because the
        // source is not changed.
        QVERIFY(!QFile::exists(work.path() + QStringLiteral("/a.vrl")));
        const QByteArray text = readFile(log);
        QVERIFY(text.contains("The file \"" + work.path().toUtf8() + "/missing.sql\" does not exist"));
        Tfrmbatchconvert::OpenFilesDialog() = nullptr;
    }

    // A dialect the label has no name for leaves the label as it was; the run uses that dialect.
    void batchLabelKeepsTextForOtherDialects() {
        Tfrmmain& w = open();
        Tfrmbatchconvert* d = w.BatchDialog();
        // Oracle first gives the label a known text. MDX then has no name for the label, so
        // "Oracle" staying there shows that UpdateControls left it alone.
        Engine::SetDbVendor(DbVOracle);
        d->UpdateControls();
        Engine::SetDbVendor(DbVMdx);
        d->UpdateControls();
        QCOMPARE(d->labeldb->text(), QStringLiteral("Oracle"));
        // Plain in-place saving makes no second file, so the field for the extension is switched
        // off.
        d->rbInplace->click();
        QVERIFY(!d->edfext->isEnabled());
    }

    // ---- rename table and column

    void renames_data() {
        // Each row streams its values in the order of these columns. `column` is false for a table
        // rename and true for a column rename; in rows that are refused or find nothing,
        // `expected` repeats `script`.
        QTest::addColumn<bool>("column");
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("message");
        // Names match without regard to case: emp, EMP and Emp are all replaced, and the count is
        // 3.
        QTest::newRow("every spelling") << false << "emp" << "staff"
            << "select * from emp;\nselect * from EMP;\nselect * from Emp"
            << "select * from staff;\nselect * from staff;\nselect * from staff"
            << "[rename table]: 3 emp was renamed to staff";
        // An old name with a schema matches only where the script writes that schema, so the bare
        // emp and hr.emp stay. The new name has no schema, so the one in the script is kept:
        // dbo.emp becomes dbo.emp2.
        QTest::newRow("by schema") << false << "dbo.emp" << "emp2"
            << "select * from dbo.emp;\nselect * from emp;\nselect * from hr.emp"
            << "select * from dbo.emp2;\nselect * from emp;\nselect * from hr.emp"
            << "[rename table]: 1 dbo.emp was renamed to emp2";
        // An old name without a schema also matches dbo.emp. As the new name brings a schema, it
        // replaces the qualifier too, so both statements end as hr.emp.
        QTest::newRow("into a schema") << false << "emp" << "hr.emp"
            << "select * from emp;\nselect * from dbo.emp"
            << "select * from hr.emp;\nselect * from hr.emp"
            << "[rename table]: 2 emp was renamed to hr.emp";
        // The carriage returns must survive both inside the string literal and at the end of the
        // line, although the text passes through the editor.
        QTest::newRow("line ends kept") << false << "emp" << "staff"
            << "select 'a\r\nb' from emp\r\n" << "select 'a\r\nb' from staff\r\n"
            << "[rename table]: 1 emp was renamed to staff";
        QTest::newRow("not found") << false << "zzz" << "y" << "select * from emp"
            << "select * from emp" << "[rename table]: zzz not found.";
        QTest::newRow("bad old table") << false << "a.b.c" << "y" << "select * from emp"
            << "select * from emp" << "source table name must in syntax like this: schema.tablename, or tablename";
        // The alias e is resolved to emp, so e.sal is found. The alias itself stays in front of
        // the new name.
        QTest::newRow("column by alias") << true << "emp.sal" << "salary"
            << "select e.sal, e.name from emp e" << "select e.salary, e.name from emp e"
            << "[rename column]: 1 emp.sal was renamed to salary";
        QTest::newRow("column qualified") << true << "emp.sal" << "salary"
            << "select emp.sal from emp" << "select emp.salary from emp"
            << "[rename column]: 1 emp.sal was renamed to salary";
        // Both Sal and SAL are unqualified but belong to emp, the one table in the query, so the
        // count is 2. Comments, double blanks and keyword case stay as they are: a rename does not
        // format the script.
        QTest::newRow("column layout kept") << true << "emp.sal" << "salary"
            << "-- keep\nSELECT  Sal /*c*/\n  FROM   emp  where SAL>1"
            << "-- keep\nSELECT  salary /*c*/\n  FROM   emp  where salary>1"
            << "[rename column]: 2 emp.sal was renamed to salary";
        QTest::newRow("new column with dot") << true << "emp.sal" << "a.b" << "select sal from emp"
            << "select sal from emp" << "target column name must in syntax like this: column";
        QTest::newRow("old column alone") << true << "sal" << "x" << "select sal from emp"
            << "select sal from emp"
            << "source column name must in syntax like this: schema.tablename.column or tablename.column";
    }
    void renames() {
        QFETCH(bool, column);
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        QFETCH(QString, script);
        QFETCH(QString, expected);
        QFETCH(QString, message);
        Tfrmmain& w = window_ ? *window_ : open();
        w.inputEditor()->setText(script);
        // RunRename takes the names as arguments and shows no dialog, so a row tests the rename
        // alone. Its result text is the first entry of the message list.
        w.RunRename(column, oldName, newName);
        QCOMPARE(w.inputEditor()->text(), expected);
        QCOMPARE(w.messageList()->item(0)->text(), message);
    }

    // A script that does not parse is refused with the facade's errors; empty names are refused
    // before anything runs; the dialog keeps each mode's names for the next time.
    void renameRefusals() {
        Tfrmmain& w = open();
        w.inputEditor()->setText(QStringLiteral("select * from emp where"));
        w.RunRename(false, QStringLiteral("emp"), QStringLiteral("x"));
        // Only the start is compared, since the rest of the text comes from the parser.
        QVERIFY(w.messageList()->item(0)->text().startsWith(QStringLiteral("syntax error: ")));
        QCOMPARE(w.inputEditor()->text(), QStringLiteral("select * from emp where"));
        // Empty names are reported through the message hook and not in the message list, so the
        // check reads messages_. The wording follows the mode: "Source column" here, "Target
        // table" below.
        w.RunRename(true, QString(), QStringLiteral("x"));
        QCOMPARE(messages_.last(), QStringLiteral("Source column name can not be empty."));
        w.RunRename(false, QStringLiteral("emp"), QString());
        QCOMPARE(messages_.last(), QStringLiteral("Target table name can not be empty."));

        TfrmRenameTable* d = w.RenameDialog();
        // RenameCommand does not return until its dialog is closed, so the dialog has to be
        // operated from inside. The zero timer is queued beforehand and fires in the dialog's own
        // event loop.
        QTimer::singleShot(0, d, [d] {
            QCOMPARE(d->windowTitle(), QStringLiteral("Rename column"));
            QCOMPARE(d->labelObjectToFind()->text(), QStringLiteral("Column to find:"));
            // The blanks around the name are there on purpose: the kept name checked below is
            // "emp.sal", without them.
            d->edSource()->setText(QStringLiteral("  emp.sal "));
            d->edTarget()->setText(QStringLiteral("pay"));
            d->accept();
        });
        w.inputEditor()->setText(QStringLiteral("select sal from emp"));
        w.RenameCommand(true);
        QCOMPARE(w.inputEditor()->text(), QStringLiteral("select pay from emp"));
        QCOMPARE(w.KeptRenameName(true, false), QStringLiteral("emp.sal"));
        QTimer::singleShot(0, d, [d] {
            QCOMPARE(d->windowTitle(), QStringLiteral("Rename table"));
            // Empty although RunRename was called above with "emp" as the table: names are kept
            // when they come through the dialog, not when they are passed directly.
            QCOMPARE(d->edSource()->text(), QString());  // table renames keep their own pair
            d->reject();
        });
        w.RenameCommand(false);
        QCOMPARE(w.inputEditor()->text(), QStringLiteral("select pay from emp"));
        // One undo brings the text before the rename back.
        w.inputEditor()->undo();
        QCOMPARE(w.inputEditor()->text(), QStringLiteral("select sal from emp"));
    }

    void splitNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("plain") << "a" << QStringList{"a"};
        QTest::newRow("two") << "dbo.emp" << QStringList{"dbo", "emp"};
        // A dot inside double quotes does not split the name, and the quotes are removed from the
        // part.
        QTest::newRow("quoted dot") << "\"my.schema\".emp" << QStringList{"my.schema", "emp"};
        QTest::newRow("quoted blank") << "\"a b\"" << QStringList{"a b"};
        // A dot at the end still opens a part, which stays empty, so "emp." has two parts and
        // differs from "emp".
        QTest::newRow("trailing dot") << "emp." << QStringList{"emp", ""};
        // Text between a blank and the next dot is dropped: of "a b.c" the b is lost and a and c
        // remain.
        QTest::newRow("blank ends part") << "a b.c" << QStringList{"a", "c"};
    }
    void splitNames() {
        QFETCH(QString, name);
        QFETCH(QStringList, parts);
        QCOMPARE(SplitName(name), parts);
    }

    // ---- portable copy

    // The copy lands in <folder>/vorlan with the marker of four zero bytes and the copy's data
    // folder; a second copy asks first, and No copies nothing. The copied program keeps its
    // settings inside the copy.
    void portableCopy() {
        Tfrmmain& w = open();
        TfrmCreatePortableVersion* d = w.PortableDialog();
        d->FormActivate();
        QTemporaryDir usb;
        // Sets the folder the copy goes under; the dialog adds "/vorlan" to it, as the next check
        // shows.
        d->SetTargetBase(usb.path());
        const QString target = usb.path() + QStringLiteral("/vorlan");
        QCOMPARE(d->TargetFolder(), target);
        QCOMPARE(d->lbdir->text(), QStringLiteral("Poartable version will be created under ") + target +
                                       QStringLiteral(", choose a usb drive below:"));
        d->btnCreateClick();
        QCOMPARE(messages_.last(), QStringLiteral("Portable version create successfully under ") + target);
        QVERIFY(d->lbmsg->isHidden());
        // The length is given explicitly because the content is zero bytes. A missing marker reads
        // as empty and would fail here.
        QCOMPARE(readFile(target + QStringLiteral("/portableversion.txt")), QByteArray(4, '\0'));
        QVERIFY(QFileInfo(target + QStringLiteral("/brenmorsoft/vorlan")).isDir());
        QVERIFY(QFileInfo(target + QStringLiteral("/vorlan_cmd")).isExecutable());
        QVERIFY(QFileInfo(target + QStringLiteral("/english.dic")).exists());
        QVERIFY(QFileInfo(target + QStringLiteral("/libzant.so")).exists());

        // Removed so that the refused second copy can be recognised: had any copying been done,
        // vorlan_cmd would be back.
        QFile::remove(target + QStringLiteral("/vorlan_cmd"));
        answer_ = false;
        d->btnCreateClick();
        QCOMPARE(messages_.last(), target + QStringLiteral(" already exists, override all files in this directory?"));
        QVERIFY(!QFile::exists(target + QStringLiteral("/vorlan_cmd")));

        // The copied desktop program (a test program stands in for it here, so the copy of
        // vorlan itself is started) writes its settings into the copy's own data folder.
        const QString copied = target + QStringLiteral("/vorlan");
        // QFile::copy does not overwrite, so the file already at this path has to go first.
        QFile::remove(copied);
        QVERIFY(QFile::copy(QStringLiteral(VORLAN_PROGRAM), copied));
        QFile(copied).setPermissions(QFile(copied).permissions() | QFileDevice::ExeOwner);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        QTemporaryDir config;
        // An empty configuration folder serves as a detector: if the copy ignored its marker and
        // used the normal place, a "vorlan" entry would show up here and fail the last check.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config.path());  // no hand-off to this process
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(copied, {});
        QVERIFY(program.waitForStarted());
        const QString defaults = target + QStringLiteral("/brenmorsoft/vorlan/layoutTemplates/default.ini");
        // The program keeps running after it starts, so the test polls for a settings file, up to
        // 20 seconds, and then ends the process itself.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(defaults), 20000);
        program.terminate();
        program.waitForFinished(10000);
        QVERIFY(!QFileInfo::exists(config.path() + QStringLiteral("/vorlan")));
    }

    // While another run holds the busy flag (a hot-key run), the commands that run the engine
    // or read the options do nothing; once it is free they act.
    void commandsWaitForTheBusyFlag() {
        Tfrmmain& w = open();
        QTemporaryDir work;
        const QString file = work.path() + QStringLiteral("/a.sql");
        Tfrmbatchconvert* batch = w.BatchDialog();
        TFormAllSettings* options = w.OptionsDialog();
        int asked = 0;
        // In each entry `prepare` sets up a state in which `done` is false, `run` triggers the
        // command as a user would, and `done` tells whether it took effect. The same `run` is used
        // with the flag held and with it free, so the flag is the one difference between the two
        // attempts.
        const struct {
            const char* name;
            std::function<void()> prepare, run;
            std::function<bool()> done;
        } commands[] = {
            {"Rename table",
             [&] { w.inputEditor()->setText(QStringLiteral("select a from t")); },
             [&] {
                 TfrmRenameTable* d = w.RenameDialog();
                 QTimer::singleShot(0, d, [d] {
                     d->edSource()->setText(QStringLiteral("t"));
                     d->edTarget()->setText(QStringLiteral("u"));
                     d->accept();
                 });
                 w.action(QStringLiteral("acRenameTable"))->trigger();
             },
             [&] { return w.inputEditor()->text() == QStringLiteral("select a from u"); }},
            {"C# to SQL",
             [&] {
                 w.inputEditor()->setText(QStringLiteral("select b from t"));
                 // Fills the C# text that the command later turns back into SQL. This needs the
                 // engine, so it happens in `prepare`, before the flag is claimed. The word "kept"
                 // then replaces the input, so a return of the old statement proves the command
                 // ran.
                 w.FormatEditorText(ofCsharp);
                 w.inputEditor()->setText(QStringLiteral("kept"));
             },
             [&] { w.action(QStringLiteral("AcFromCSharp"))->trigger(); },
             [&] { return w.inputEditor()->text() == QStringLiteral("select b from t"); }},
            {"Batch",
             [&] {
                 // The source is written unformatted; the check looks for the capital SELECT that
                 // a conversion puts at its start.
                 writeFile(file, "select a,b from t\n");
                 Tfrmbatchconvert::OpenFilesDialog() = [&](QWidget*) { return QStringList{file}; };
                 batch->FormActivate();
                 batch->rbconvertfile->click();
                 batch->btnSelectfiles->click();
             },
             [&] { batch->btnConvert->click(); },
             [&] { return readFile(file).startsWith("SELECT a,"); }},
            {"closing question of the options",
             [&] {
                 w.ShowOptionsDialog();
                 // Choosing another dialect leaves a change that is not saved, which gives closing
                 // the dialog a reason to ask.
                 options->ShownPage()->findChild<QButtonGroup*>()->button(1)->click();  // Oracle
                 options->AskSave = [&asked] {
                     ++asked;
                     return false;
                 };
             },
             [&] { options->close(); },
             [&] { return asked == 1 && !options->isVisible(); }},
        };
        for (const auto& c : commands) {
            c.prepare();
            // The claim must succeed, which also shows that neither `prepare` nor the previous
            // command left the flag taken.
            QVERIFY(w.ClaimBusy());
            c.run();
            QVERIFY2(!c.done(), c.name);
            w.ReleaseBusy();
            c.run();
            QVERIFY2(c.done(), c.name);
            // The command claims the flag for itself when it runs and has to give it back, or the
            // next claim would be refused.
            QVERIFY2(!w.IsBusy(), c.name);
        }
        Tfrmbatchconvert::OpenFilesDialog() = nullptr;
    }

    // During a run the dialog can be closed neither by Esc nor by its close box; afterwards
    // both close it again.
    void batchDialogStaysDuringRun() {
        Tfrmmain& w = open();
        QTemporaryDir work;
        for (const char* name : {"/a.sql", "/b.sql", "/c.sql"})
            writeFile(work.path() + QString::fromLatin1(name), "select a,b from t\n");
        Tfrmbatchconvert* d = w.BatchDialog();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        d->rbconvertdir->click();
        d->Eddir->setText(work.path());
        bool tried = false;
        bool busy = false;
        // The timer fires when the conversion handles events between its steps. `tried` and `busy`
        // record the state at that moment, so the test fails if the attempt to close came before
        // or after the run.
        QTimer::singleShot(0, d, [&] {
            tried = d->IsRunning();
            busy = w.IsBusy();
            QTest::keyClick(d, Qt::Key_Escape);
            d->close();
        });
        d->btnConvert->click();
        QVERIFY(tried);
        QVERIFY(busy);
        QVERIFY(d->isVisible());
        // A converted c.sql shows that the attempts to close did not cut the run short.
        QCOMPARE(readFile(work.path() + QStringLiteral("/c.sql")),
                 QByteArray("SELECT a,\n       b\nFROM   t\n"));
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
    }

    // Where no program shows the log, the user is told so, with the log's name.
    void logWithoutViewer() {
        // Passing true leaves the normal log viewer in place, which this test needs in order to
        // reach the message.
        Tfrmmain& w = open(true);
        QTemporaryDir work;
        QTemporaryDir noPrograms;
        const QString file = work.path() + QStringLiteral("/a.sql");
        writeFile(file, "select 1\n");
        Tfrmbatchconvert* d = w.BatchDialog();
        d->FormActivate();
        d->rbconvertfile->click();
        Tfrmbatchconvert::OpenFilesDialog() = [&](QWidget*) { return QStringList{file}; };
        d->btnSelectfiles->click();
        const QByteArray path = qgetenv("PATH");
        // PATH points to an empty folder, so xdg-open cannot be found even on a machine that has
        // it. It is restored before the comparison, because a failing QCOMPARE leaves the function
        // at once.
        qputenv("PATH", noPrograms.path().toUtf8());
        d->btnConvert->click();
        qputenv("PATH", path);
        Tfrmbatchconvert::OpenFilesDialog() = nullptr;
        const QString log = stateHome_ + QStringLiteral("/vorlan/vorlan.log");
        // The whole list is compared, so any second message would fail the test as well.
        QCOMPARE(messages_, QStringList{QStringLiteral("Can not show the log ") + log +
                                        QStringLiteral(": the program xdg-open was not found.")});
    }
};

// Supplies main() with an application object and runs the private slots above. The .moc include
// that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(CommandsTest)
#include "commands_qtest.moc"
