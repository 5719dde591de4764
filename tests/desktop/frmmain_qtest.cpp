// The main window under a virtual X server: the formatting request from typed SQL, tab keys,
// the facade of each dialect, previews, the error list, the settings file, the single-instance
// hand-off and the everyday commands.
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>
#include <csignal>
#include <memory>

#include "desktop/codetemplates.h"
#include "desktop/fallsettings.h"
#include "desktop/frmmain.h"
#include "desktop/singleinstance.h"
#include "desktop/sqllexer.h"
#include "desktop/usermessages.h"

using namespace zant;

Q_DECLARE_METATYPE(zant::TDbVendor)

namespace {

// Reviewed by hand: keywords in upper case, the column list stacked under its first item, the
// clause words padded to one width.
#define EXPECTED_SIMPLE "SELECT a,\n       b\nFROM   t\nWHERE  x = 1"
// Three batches, each with one syntax error at a token of its own.
#define ERROR_SCRIPT \
    "select a from t where x = = 1\ngo\nselect b\n  from t order where y\ngo\nselect c from ) t\n"
#define ERROR_ROWS 3
#define ERROR_ROW_2 "Error token:where(4,16)  Expected token: BY "
#define ERROR_ROW_2_LINE 4
#define ERROR_ROW_2_COLUMN 16
#define EMPTY_SCRIPT_ROW "Error token:(0,0)  Expected token: No sql statement!"

QString readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

/// The foreground colour of the first fragment holding `text`; invalid when none does.
QColor colourOf(const QTextDocument& doc, const QString& text) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat().foreground().color();
    return {};
}

/// Whether the program listening on `server` answers a hand-off message that changes nothing:
/// it does once its event loop runs.
bool answers(const QString& server) {
    QLocalSocket socket;
    socket.connectToServer(server);
    if (!socket.waitForConnected(500)) return false;
    socket.write(zant::HandOffMessage(51));
    while (socket.bytesAvailable() < 4)
        if (!socket.waitForReadyRead(500)) return false;
    return true;
}

}  // namespace

/// Receives the addresses the desktop would open, instead of a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class FrmmainTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<Tfrmmain> window_;
    QStringList messages_;

    /// A new first instance whose settings live in a folder of its own; `ini` is written into
    /// it first when given.
    Tfrmmain& open(const QByteArray& ini = {}) {
        window_.reset();
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", home_->path().toUtf8());
        if (!ini.isEmpty()) {
            QDir().mkpath(home_->path() + QStringLiteral("/vorlan"));
            writeFile(home_->path() + QStringLiteral("/vorlan/vorlan.ini"), ini);
        }
        window_ = std::make_unique<Tfrmmain>(false);
        window_->show();
        return *window_;
    }

    /// Shuts the window down (its settings are written) and opens the next one in the same
    /// settings folder.
    Tfrmmain& reopen() {
        window_.reset();
        window_ = std::make_unique<Tfrmmain>(false);
        return *window_;
    }

    QString iniPath() const { return home_->path() + QStringLiteral("/vorlan/vorlan.ini"); }

private slots:
    void initTestCase() {
        static QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        Engine::SetDbVendor(DbVMssql);
        UserMessageHook() = [this](QWidget*, MessageKind, const QString& text) {
            messages_ << text;
            return true;
        };
    }
    void init() { messages_.clear(); }
    void cleanup() {
        window_.reset();
        Engine::SetDbVendor(DbVMssql);
    }

    // Typed SQL, F2, the output editor; then F5 and Shift+F5 walk the visible tabs with wrap.
    void typeFormatAndStepTabs() {
        Tfrmmain& w = open();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.tabs()->currentIndex(), int(Tfrmmain::PageSql));
        QTest::keyClicks(w.inputEditor(), QStringLiteral("select a,b from t where x=1"));
        QCOMPARE(w.inputEditor()->text(), QStringLiteral("select a,b from t where x=1"));
        QTest::keyClick(w.inputEditor(), Qt::Key_F2);
        QCOMPARE(w.outputEditor()->text(), QStringLiteral(EXPECTED_SIMPLE));
        QCOMPARE(w.tabs()->currentIndex(), int(Tfrmmain::PageOutput));
        QVERIFY(w.statusText(1).startsWith(QStringLiteral("Escaped time : ")));
        QVERIFY(w.statusText(1).endsWith(QStringLiteral(" sec")));
        // A first start loads "default.ini" as the active template "Default".
        QCOMPARE(w.statusText(0), QStringLiteral("mssql/text, Format option:Default"));

        const struct {
            Qt::KeyboardModifiers modifiers;
            Tfrmmain::Page page;
        } steps[] = {{Qt::NoModifier, Tfrmmain::PageSql},
                     {Qt::NoModifier, Tfrmmain::PageSettings},  // wraps, skipping HTML and RTF
                     {Qt::ShiftModifier, Tfrmmain::PageSql},
                     {Qt::ShiftModifier, Tfrmmain::PageOutput}};
        for (const auto& step : steps) {
            QTest::keyClick(&w, Qt::Key_F5, step.modifiers);
            QCOMPARE(w.tabs()->currentIndex(), int(step.page));
        }
        QCOMPARE(w.currentEditor(), w.outputEditor());
    }

    void facadeOfDialect_data() {
        QTest::addColumn<TDbVendor>("dialect");
        QTest::addColumn<TDbVendor>("facade");
        QTest::addColumn<TDbVendor>("highlighter");
        const struct {
            const char* name;
            TDbVendor dialect, facade, highlighter;
        } rows[] = {
            {"mssql", DbVMssql, DbVMssql, DbVMssql},
            {"sybase", DbVSybase, DbVMssql, DbVGeneric},
            {"oracle", DbVOracle, DbVOracle, DbVOracle},
            {"postgresql", DbVPostgresql, DbVOracle, DbVGeneric},
            {"informix", DbVInformix, DbVOracle, DbVGeneric},
            {"firebird", DbVfirebird, DbVOracle, DbVGeneric},
            {"teradata", dbvTeradata, DbVOracle, DbVGeneric},
            {"mysql", DbVMysql, DbVMysql, DbVMysql},
            {"access", DbVAccess, DbVAccess, DbVGeneric},
            {"generic", DbVGeneric, DbVGeneric, DbVGeneric},
            {"netezza", DbvNetezza, DbVGeneric, DbVGeneric},
            {"greenplum", DbvGreenPlum, DbVGeneric, DbVGeneric},
            {"hive", DbVHive, DbVGeneric, DbVGeneric},
            {"db2", DbVDB2, DbVDB2, DbVDB2},
            {"mdx", DbVMdx, DbVMdx, DbVGeneric},
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << r.dialect << r.facade << r.highlighter;
    }
    void facadeOfDialect() {
        QFETCH(TDbVendor, dialect);
        QFETCH(TDbVendor, facade);
        QFETCH(TDbVendor, highlighter);
        Tfrmmain& w = open();
        Engine::SetDbVendor(dialect);
        w.inputEditor()->setText(QStringLiteral("select a from t"));
        w.FormatEditorText(ofSql);
        QCOMPARE(w.engine().LastFacadeVendor(), facade);
        QCOMPARE(Engine::HighlighterDialect(dialect), highlighter);
        QVERIFY(w.outputEditor()->text().contains(QStringLiteral("from"), Qt::CaseInsensitive));
    }

    // The editors colour the engine's tokens and draw their right edge at the line width.
    void editorColoursAndEdge() {
        Tfrmmain& w = open();
        QsciScintilla* editor = w.inputEditor();
        editor->setText(QStringLiteral("select a -- note\nfrom t where x = 'v'"));
        editor->recolor();
        auto styleAt = [editor](int line, int index) {
            const long pos = editor->positionFromLineIndex(line, index);
            return int(editor->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, pos));
        };
        QCOMPARE(styleAt(0, 0), int(EditorTokenClass::Keyword));
        QCOMPARE(styleAt(0, 7), int(EditorTokenClass::Identifier));
        QCOMPARE(styleAt(0, 12), int(EditorTokenClass::Comment));
        QCOMPARE(styleAt(1, 0), int(EditorTokenClass::Keyword));
        QCOMPARE(styleAt(1, 17), int(EditorTokenClass::String));

        for (const int width : {120, 9999, 20000}) {
            Engine::SetLineWidth(width);
            w.RefreshHighlighters();
            QCOMPARE(w.inputEditor()->edgeColumn(), width >= 9999 ? 80 : width);
            QCOMPARE(w.outputEditor()->edgeColumn(), width >= 9999 ? 80 : width);
        }
        Engine::SetLineWidth(999);
    }

    // The HTML preview shows the keyword in the keyword colour; RTF likewise; SQL hides both.
    void previews() {
        Tfrmmain& w = open();
        w.inputEditor()->setText(QStringLiteral("select a from t"));
        const QColor keyword = Engine::StyleOf(zant::EditorTokenClass::Keyword).foreground;
        QVERIFY(keyword != QColor(Qt::black));

        w.FormatEditorText(ofhtml2);
        QCOMPARE(w.tabs()->currentIndex(), int(Tfrmmain::PageHtml));
        QVERIFY(w.tabs()->isTabVisible(Tfrmmain::PageHtml));
        QVERIFY(!w.tabs()->isTabVisible(Tfrmmain::PageRtf));
        QCOMPARE(colourOf(*w.htmlView()->document(), QStringLiteral("SELECT")), keyword);
        QVERIFY(w.htmlView()->toPlainText().contains(QStringLiteral("FROM")));

        w.FormatEditorText(ofrtf);
        QCOMPARE(w.tabs()->currentIndex(), int(Tfrmmain::PageRtf));
        QVERIFY(!w.tabs()->isTabVisible(Tfrmmain::PageHtml));
        QCOMPARE(colourOf(*w.rtfView()->document(), QStringLiteral("SELECT")), keyword);

        w.FormatEditorText(ofSql);
        QVERIFY(!w.tabs()->isTabVisible(Tfrmmain::PageHtml));
        QVERIFY(!w.tabs()->isTabVisible(Tfrmmain::PageRtf));
        QCOMPARE(w.tabs()->currentIndex(), int(Tfrmmain::PageOutput));
    }

    // One row per error, "Error token:<token>(<line>,<column>)  Expected token: <message>"; a
    // double-click puts the input caret on the error.
    void errorList() {
        Tfrmmain& w = open();
        w.inputEditor()->setText(QStringLiteral(ERROR_SCRIPT));
        w.FormatEditorText(ofSql);
        QListWidget* list = w.messageList();
        QCOMPARE(list->count(), ERROR_ROWS);
        QCOMPARE(list->item(1)->text(), QStringLiteral(ERROR_ROW_2));
        emit list->itemDoubleClicked(list->item(1));
        QCOMPARE(w.tabs()->currentIndex(), int(Tfrmmain::PageSql));
        int line = -1, index = -1;
        w.inputEditor()->getCursorPosition(&line, &index);
        QCOMPARE(line + 1, ERROR_ROW_2_LINE);
        QCOMPARE(index + 1, ERROR_ROW_2_COLUMN);
    }

    // An empty editor: "List DB Objects" leaves the output empty and reports the result.
    void emptyObjectList() {
        Tfrmmain& w = open();
        w.FormatEditorText(ofdbobject);
        QVERIFY(w.outputEditor()->text().trimmed().isEmpty());
        QCOMPARE(w.messageList()->count(), 1);
        QCOMPARE(w.messageList()->item(0)->text(), QStringLiteral(EMPTY_SCRIPT_ROW));
    }

    // What the window wrote at shutdown is read at the next start; unknown keys and the delay
    // (never written) stay as they were in the file.
    void settingsRoundTrip() {
        Tfrmmain& first = open("[main]\ndelayedtimeinmillis=5000\nmine=kept\n[other]\nx=1\n");
        QCOMPARE(first.HotKeyDelay(), 1000);
        QCOMPARE(first.SettingsFileName(), iniPath());
        QVERIFY(first.OpenDemoSql());
        for (QCheckBox* box : first.findChildren<QCheckBox*>())
            if (box->text() == QStringLiteral("Use second line offset to indent")) box->click();
        QVERIFY(first.SecondLineIndent());
        Tfrmmain& second = reopen();
        QVERIFY(second.SecondLineIndent());
        const QString ini = readFile(iniPath());
        for (const char* line : {"delayedtimeinmillis=5000", "mine=kept", "[other]", "x=1",
                                 "secondlineindent=1", "opendemosql=1", "openrtf=1",
                                 "OpenBrowserAfterGenerateHtmlCode=1"})
            QVERIFY2(ini.contains(QLatin1String(line)), line);
        QVERIFY(ini.contains(QStringLiteral("sqlfiledir=") + second.DataFolder()));
    }

    void badSettings_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("secondLine");
        QTest::addColumn<bool>("demo");
        QTest::newRow("low delay") << QByteArray("[main]\ndelayedtimeinmillis=50\n") << 100 << false << true;
        QTest::newRow("words") << QByteArray("[main]\ndelayedtimeinmillis=soon\nsecondlineindent=yes\n"
                                             "opendemosql=no\n")
                               << 200 << false << true;
        QTest::newRow("numbers") << QByteArray("[main]\nsecondlineindent=7\nopendemosql=0\n") << 200 << true
                                 << false;
        QTest::newRow("not an ini") << QByteArray("\x01\x02garbage\n=\n[\n") << 200 << false << true;
    }
    void badSettings() {
        QFETCH(QByteArray, ini);
        QFETCH(int, delay);
        QFETCH(bool, secondLine);
        QFETCH(bool, demo);
        Tfrmmain& w = open(ini);
        QCOMPARE(w.HotKeyDelay(), delay);
        QCOMPARE(w.SecondLineIndent(), secondLine);
        QCOMPARE(w.OpenDemoSql(), demo);
        QCOMPARE(w.SqlFileFolder(), w.DataFolder());
    }

    // A folder that vanished: the data folder is used and written back.
    void deletedSqlFolder() {
        QTemporaryDir gone;
        const QString folder = gone.path();
        gone.remove();
        Tfrmmain& w = open("[main]\nsqlfiledir=" + folder.toUtf8() + "\n");
        QCOMPARE(w.SqlFileFolder(), w.DataFolder());
        reopen();
        QVERIFY(readFile(iniPath()).contains(QStringLiteral("sqlfiledir=") + window_->DataFolder()));
    }

    // The receiving side: code 50 brings the hidden window back, any other code changes nothing.
    void handOffMessage_data() {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<bool>("shown");
        QTest::newRow("50") << quint32(50) << true;
        QTest::newRow("51") << quint32(51) << false;
        QTest::newRow("0") << quint32(0) << false;
    }
    void handOffMessage() {
        QFETCH(quint32, code);
        QFETCH(bool, shown);
        Tfrmmain& w = open();
        QVERIFY(w.IsListening());
        w.HideToTray();
        w.hide();
        QString error;
        QVERIFY2(zant::SendToPreviousInstance(zant::HandOffMessage(code), &error), qPrintable(error));
        if (shown)
            QTRY_VERIFY(w.isVisible());
        else
            QTest::qWait(200);
        QCOMPARE(w.isVisible(), shown);
        if (shown) QVERIFY(!w.isMinimized());
    }

    // A second start of the program hands over to this one and quits without writing settings.
    void secondStart() {
        Tfrmmain& w = open();
        w.hide();
        QProcess second;
        second.start(QStringLiteral(VORLAN_PROGRAM), {});
        QVERIFY(second.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 30000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY(w.isVisible());
        QVERIFY(!QFile::exists(iniPath()));
    }

    void saveAndSearchStates() {
        Tfrmmain& w = open();
        QVERIFY(!w.action(QStringLiteral("actSaveFile"))->isEnabled());
        zant::Tfrmmain::Search() = {};
        QVERIFY(!w.action(QStringLiteral("EditSearchNext"))->isEnabled());
        w.inputEditor()->setText(QStringLiteral("select a from t"));
        w.FormatEditorText(ofSql);
        QVERIFY(w.action(QStringLiteral("actSaveFile"))->isEnabled());
        const QString out = home_->path() + QStringLiteral("/out.sql");
        w.SaveFile(out);
        QCOMPARE(readFile(out), w.outputEditor()->text());
    }

    void openUtf8WithMark() {
        Tfrmmain& w = open();
        const QString path = home_->path() + QStringLiteral("/in.sql");
        writeFile(path, "\xEF\xBB\xBFselect 'gr\xC3\xBC\xC3\x9F' from t\n");
        w.ShowPage(Tfrmmain::PageOutput);
        w.OpenFile(path);
        QCOMPARE(w.tabs()->currentIndex(), int(Tfrmmain::PageSql));
        QCOMPARE(w.inputEditor()->text(), QString::fromUtf8("select 'grüß' from t\n"));
        QCOMPARE(w.SqlFileFolder(), w.DataFolder());
    }

    // The page shown decides what the clipboard commands act on.
    void clipboardByPage() {
        Tfrmmain& w = open();
        w.inputEditor()->setText(QStringLiteral("select a from t"));
        w.FormatEditorText(ofhtml);
        w.outputEditor()->setSelection(0, 0, 0, 3);
        const QString selected = w.outputEditor()->selectedText();
        QCOMPARE(w.tabs()->currentIndex(), int(Tfrmmain::PageHtml));
        w.CopyAllCommand();
        QCOMPARE(QApplication::clipboard()->text(), selected);

        w.FormatEditorText(ofrtf);
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        w.outputEditor()->clear();
        w.PasteCommand();
        QCOMPARE(w.outputEditor()->text(), QStringLiteral("pasted"));
        QCOMPARE(w.inputEditor()->text(), QStringLiteral("select a from t"));

        w.ShowPage(Tfrmmain::PageSql);
        w.CopyAllCommand();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("select a from t"));
    }

    // C# code of a request, converted back, gives the request's SQL.
    void codeBackToSql() {
        Tfrmmain& w = open();
        w.inputEditor()->setText(QStringLiteral("SELECT a\nFROM   t"));
        w.FormatEditorText(ofSql);
        const QString sql = w.outputEditor()->text();
        w.FormatEditorText(ofCsharp);
        QVERIFY(w.outputEditor()->text() != sql);
        w.action(QStringLiteral("AcFromCSharp"))->trigger();
        QCOMPARE(w.tabs()->currentIndex(), int(Tfrmmain::PageSql));
        // The code keeps the line ends and the blank before each of them that it was built with.
        QCOMPARE(w.inputEditor()->text().simplified(), sql.simplified());
        QCOMPARE(w.inputEditor()->selectedText(), w.inputEditor()->text());
    }

    // Search with the kept settings; replace asks per match; a miss collapses the selection.
    void searchAndReplace() {
        Tfrmmain& w = open();
        w.inputEditor()->setText(QStringLiteral("a x a y a"));
        zant::SearchSettings& s = Tfrmmain::Search();
        s = {};
        s.searchText = QStringLiteral("a");
        s.replaceText = QStringLiteral("b");
        QStringList asked;
        int answer = 0;
        const int answers[] = {0, 1, 0};  // replace, skip, replace
        w.ConfirmReplace = [&](const QString& found) {
            asked << found;
            return answers[answer++];
        };
        w.RunSearch(true, false);
        QCOMPARE(asked.size(), 3);
        QCOMPARE(w.inputEditor()->text(), QStringLiteral("b x a y b"));

        s.searchText = QStringLiteral("y");
        w.RunSearch(false, false);
        QCOMPARE(w.inputEditor()->selectedText(), QStringLiteral("y"));
        s.searchText = QStringLiteral("zzz");
        w.RunSearch(false, false);
        QVERIFY(!w.inputEditor()->hasSelectedText());
        int line = 0, index = 0;
        w.inputEditor()->getCursorPosition(&line, &index);
        QCOMPARE(index, 7);  // the end of the "y" that was selected
    }

    void refreshDictWithoutFile() {
        Tfrmmain& w = open();
        Engine::SetDictionaryFile(home_->path() + QStringLiteral("/none/english.dic"));
        w.RefreshDictCommand();
        QCOMPARE(w.statusText(1), QStringLiteral("Dictionary file does not exists"));
    }

    // Esc hides the window also while an editor has the focus; the editors would take the key.
    void escapeFromEditors_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("SQL") << int(Tfrmmain::PageSql);
        QTest::newRow("Output") << int(Tfrmmain::PageOutput);
    }
    void escapeFromEditors() {
        QFETCH(int, page);
        Tfrmmain& w = open();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.ShowPage(Tfrmmain::Page(page));
        QsciScintilla* editor = page == Tfrmmain::PageSql ? w.inputEditor() : w.outputEditor();
        editor->setFocus();
        QTRY_VERIFY(editor->hasFocus());
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(w.isMinimized() || !w.isVisible());
    }

    // A file that holds a NUL character is refused with a message naming where; the editor
    // keeps its text. A NUL byte of UTF-16 is no such character.
    void openFileWithNul_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("opened");  // empty: refused
        QTest::addColumn<QString>("where");
        QTest::newRow("utf-8") << QByteArray("select 1\0, 2 from t\n", 20) << QString()
                               << QStringLiteral("line 1, column 9");
        QTest::newRow("later line") << QByteArray("select 1\nfrom t\0x\n", 18) << QString()
                                    << QStringLiteral("line 2, column 7");
        QTest::newRow("utf-16 character") << QByteArray("\xFF\xFE" "a\0\0\0b\0", 8) << QString()
                                          << QStringLiteral("line 1, column 2");
        QTest::newRow("utf-16 text") << QByteArray("\xFF\xFE" "s\0e\0l\0\n\0", 10)
                                     << QStringLiteral("sel\n") << QString();
    }
    void openFileWithNul() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, opened);
        QFETCH(QString, where);
        Tfrmmain& w = open();
        w.inputEditor()->setText(QStringLiteral("kept"));
        const QString path = home_->path() + QStringLiteral("/in.sql");
        writeFile(path, bytes);
        w.OpenFile(path);
        if (opened.isEmpty()) {
            QCOMPARE(w.inputEditor()->text(), QStringLiteral("kept"));
            QCOMPARE(messages_.size(), 1);
            QVERIFY2(messages_[0].contains(path) && messages_[0].contains(QStringLiteral("NUL")) &&
                         messages_[0].contains(where),
                     qPrintable(messages_[0]));
        } else {
            QCOMPARE(w.inputEditor()->text(), opened);
            QVERIFY(messages_.isEmpty());
        }
    }

    // The program ended by a signal (shutdown, the end of the session) writes its settings
    // first; here the folder it corrects at run time.
    void settingsOnTerminationSignal_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void settingsOnTerminationSignal() {
        QFETCH(int, signal);
        QTemporaryDir config;
        QTemporaryDir runtime;  // a runtime folder of its own: it starts as the first instance
        QDir().mkpath(config.path() + QStringLiteral("/vorlan"));
        const QString ini = config.path() + QStringLiteral("/vorlan/vorlan.ini");
        writeFile(ini, "[main]\nsqlfiledir=" + config.path().toUtf8() + "/gone\n");
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(VORLAN_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        const QString server = runtime.path() + QStringLiteral("/brenmorvorlan-") +
                               qEnvironmentVariable("DISPLAY").replace(u'/', u'_');
        QTRY_VERIFY_WITH_TIMEOUT(answers(server), 30000);
        QVERIFY(!readFile(ini).contains(QStringLiteral("[codetemplate]")));
        ::kill(program.processId(), signal);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString saved = readFile(ini);
        const QString dataFolder = config.path() + QStringLiteral("/vorlan/");
        for (const QString& line :
             {QStringLiteral("sqlfiledir=") + dataFolder, QStringLiteral("[codetemplate]"),
              QStringLiteral("ofSqlhotkey="), QStringLiteral("opendemosql=1")})
            QVERIFY2(saved.contains(line), qPrintable(saved));
    }

    // The dialects the database page offers come back as they were saved, at the next start.
    void dialectReadBack_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<TDbVendor>("dialect");
        QTest::addColumn<QString>("word");
        QTest::newRow("Sybase") << 6 << DbVSybase << QStringLiteral("sybase");
        QTest::newRow("Informix") << 7 << DbVInformix << QStringLiteral("informix");
        QTest::newRow("Postgresql") << 8 << DbVPostgresql << QStringLiteral("postgres");
        QTest::newRow("Firebird") << 9 << DbVfirebird << QStringLiteral("firebird");
        QTest::newRow("MDX") << 10 << DbVMdx << QStringLiteral("mdx");
        QTest::newRow("Teradata") << 11 << dbvTeradata << QStringLiteral("teradata");
    }
    void dialectReadBack() {
        QFETCH(int, item);
        QFETCH(TDbVendor, dialect);
        QFETCH(QString, word);
        Tfrmmain& w = open();
        w.ShowOptionsDialog();
        TFormAllSettings* d = w.OptionsDialog();
        QCOMPARE(d->tree()->currentItem()->text(0), QStringLiteral("Databases"));
        auto* group = d->ShownPage()->findChild<QGroupBox*>(QStringLiteral("rgdatabase"));
        group->findChild<QButtonGroup*>()->button(item)->click();
        d->findChild<QPushButton*>(QStringLiteral("bbOK"))->click();
        Engine::SetDbVendor(DbVMssql);
        Tfrmmain& again = reopen();
        QCOMPARE(Engine::DbVendor(), dialect);
        QVERIFY2(again.statusText(0).startsWith(word + u'/'), qPrintable(again.statusText(0)));
        QVERIFY(!Engine::IsDirty());
    }

    // The help page lies beside the program and tells of every command of the menus, every
    // code template and every page of the options dialog; "Help Topic" opens it.
    void helpPage() {
        const QString page =
            QFileInfo(QStringLiteral(VORLAN_PROGRAM)).dir().filePath(QStringLiteral("vorlan.html"));
        const QString text = readFile(page).simplified();
        QVERIFY2(text.contains(QStringLiteral("</html>")), qPrintable(page));
        Tfrmmain& w = open();
        QStringList missing;
        for (QAction* menu : w.menuBar()->actions())
            for (QAction* a : menu->menu()->actions())
                if (!a->isSeparator() && !text.contains(a->text().remove(u'&')))
                    missing << a->text();
        for (int i = 0; i < TCodeTemplatePanel::kCount; ++i) {
            const QString title = w.CodeTemplates()->Entry(i).Title;
            if (!text.contains(title)) missing << title;
        }
        for (QTreeWidgetItemIterator it(w.OptionsDialog()->tree()); *it; ++it)
            if (!text.contains((*it)->text(0))) missing << (*it)->text(0);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));

        // Here the test program stands for the program: the page goes beside it, as it lies
        // beside the program.
        const QString beside =
            QCoreApplication::applicationDirPath() + QStringLiteral("/vorlan.html");
        QFile::remove(beside);
        QVERIFY(QFile::copy(page, beside));
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        w.action(QStringLiteral("acHelpTopic"))->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QFile::remove(beside);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(beside)});
        QVERIFY(messages_.isEmpty());
    }

    // Typing colours the text as reading the whole of it would: an edit is read again from a
    // line where reading may start afresh, and a comment or string opened or closed by it
    // recolours the lines after it, also those not shown yet.
    void highlighterFollowsEdits_data() {
        QTest::addColumn<TDbVendor>("dialect");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("removed");  // characters deleted at the place first
        QTest::addColumn<QString>("typed");
        const QString tsql = QStringLiteral(
            "-- totals\ncreate procedure p @a int as\nbegin\n  select a, 'x''y' as b -- c\n"
            "  from t where n = 1.5e3 and s like N'%z%'\n  /* note\n  more */\n"
            "  update t set a = @a\nend\ngo\n");
        const QString oracle = QStringLiteral(
            "set serveroutput on\nselect a from dual;\nprompt done\nupdate t\n"
            "set a = 1\nwhere b = 'q';\n/\nbegin\n  null; -- n\nend;\n/\n");
        const QString tsqlPlain = QString(tsql).remove(QStringLiteral("/* note\n  more */\n"));
        const QString mysql = QStringLiteral(
            "select 1;\ncreate procedure p()\nbegin\n  select \"a\" from t;\nend$$\n"
            "select `c` from d$$\n");
        const QString db2 = QStringLiteral("select a from t with\nur;\nvalues 'x';\n");
        QTest::newRow("comment opened at the top")
            << DbVMssql << tsql.repeated(20) << 0 << 0 << 0 << "/*";
        QTest::newRow("comment closed below")
            << DbVMssql << "/*\n" + tsqlPlain.repeated(20) << 60 << 0 << 0 << "*/";
        QTest::newRow("quote typed in the middle")
            << DbVMssql << tsql.repeated(20) << 93 << 9 << 0 << "'";
        QTest::newRow("quote deleted") << DbVMssql << tsql.repeated(20) << 3 << 12 << 1 << "";
        QTest::newRow("lines joined") << DbVMssql << tsql.repeated(20) << 6 << 9 << 1 << "";
        QTest::newRow("oracle: SET under UPDATE")
            << DbVOracle << oracle.repeated(10) << 26 << 0 << 0 << "set c = 2\n";
        QTest::newRow("oracle: command after a removed semicolon")
            << DbVOracle << oracle.repeated(10) << 12 << 18 << 1 << "";
        QTest::newRow("oracle: command line typed")
            << DbVOracle << oracle.repeated(10) << 33 << 0 << 0 << "spool out.txt\n";
        QTest::newRow("mysql: delimiter set")
            << DbVMysql << mysql.repeated(10) << 6 << 0 << 0 << "delimiter $$\n";
        QTest::newRow("mysql: string opened")
            << DbVMysql << mysql.repeated(10) << 9 << 2 << 0 << "\"";
        QTest::newRow("db2: isolation clause on its own line")
            << DbVDB2 << db2.repeated(10) << 10 << 3 << 0 << " ";
    }
    void highlighterFollowsEdits() {
        QFETCH(TDbVendor, dialect);
        QFETCH(QString, script);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(int, removed);
        QFETCH(QString, typed);
        Tfrmmain& w = open();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Engine::SetDbVendor(dialect);
        w.RefreshHighlighters();
        QsciScintilla* editor = w.inputEditor();
        editor->setText(script);
        editor->setFocus();
        editor->setCursorPosition(line, column);
        editor->ensureCursorVisible();
        editor->viewport()->repaint();
        for (int i = 0; i < removed; ++i) {
            QTest::keyClick(editor, Qt::Key_Delete);
            editor->viewport()->repaint();
        }
        for (const QChar c : typed) {
            if (c == u'\n')
                QTest::keyClick(editor, Qt::Key_Return);
            else
                QTest::keyClicks(editor, QString(c));
            editor->viewport()->repaint();
        }
        QVERIFY(editor->text() != script || removed > 0);
        // What is not shown yet is styled too, going on from where styling stopped (as
        // scrolling down does), not from the start.
        editor->recolor(int(editor->SendScintilla(QsciScintilla::SCI_GETENDSTYLED)), -1);

        QsciScintilla whole;
        auto* lexer = new SqlLexer(w.engine(), &whole);
        whole.setUtf8(true);
        whole.setLexer(lexer);
        lexer->SetDialect(Engine::HighlighterDialect(dialect));
        whole.setText(editor->text());
        whole.recolor();
        const int length = editor->length();
        QCOMPARE(whole.length(), length);
        for (int pos = 0; pos < length; ++pos) {
            const auto styled = editor->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, pos);
            const auto expected = whole.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, pos);
            if (styled != expected) {
                int l = 0, i = 0;
                editor->lineIndexFromPosition(pos, &l, &i);
                QFAIL(qPrintable(QStringLiteral("style %1 instead of %2 at line %3, column %4: %5")
                                     .arg(styled)
                                     .arg(expected)
                                     .arg(l)
                                     .arg(i)
                                     .arg(editor->text(l))));
            }
        }
    }
};

QTEST_MAIN(FrmmainTest)
#include "frmmain_qtest.moc"
