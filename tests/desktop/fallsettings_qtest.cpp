// The options dialog and its pages under a virtual X server: every page binds options the
// catalogue has; a control changed on each page reaches the options, lays the preview out again
// and, after OK, the options file; Save, OK, Cancel and the closing question; the pages' own
// rules (number rule, fallbacks, display-only and unselected combos, output pieces, customized
// keyword lists, highlighting attributes, the line-breaking tabs).
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "desktop/fallsettings.h"
#include "desktop/frmmain.h"
#include "desktop/sqllexer.h"

using namespace zant;

namespace {

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

/// Sets a control as a user would: a check box or radio button is clicked, a combo gets the
/// item, an edit the text (and is then left).
void setControl(QWidget* control, const QVariant& value) {
    QVERIFY2(control != nullptr, "no such control");
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        box->click();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setCurrentIndex(value.toInt());
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        auto* buttons = group->findChild<QButtonGroup*>();
        QVERIFY(buttons != nullptr && buttons->button(value.toInt()) != nullptr);
        buttons->button(value.toInt())->click();
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(value.toString());
        emit edit->editingFinished();
    } else {
        QFAIL("unknown control kind");
    }
}

}  // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<Tfrmmain> window_;
    int files_ = 0;

    Tfrmmain& main() {
        if (!window_) {
            home_ = std::make_unique<QTemporaryDir>();
            qputenv("XDG_CONFIG_HOME", home_->path().toUtf8());
            window_ = std::make_unique<Tfrmmain>(false);
        }
        return *window_;
    }

    TFormAllSettings& dialog() { return *main().OptionsDialog(); }

    /// A name for a fresh options file (it does not exist yet).
    QString newOptionsFile() {
        main();
        return home_->path() + QStringLiteral("/options%1.ini").arg(++files_);
    }

    /// Shows the dialog for `file` and selects the node of `caption`; its page.
    TfrSettingsFrame* showPage(const QString& file, const QString& caption) {
        TFormAllSettings& d = dialog();
        d.ShowForFile(file);
        QTreeWidgetItem* node = d.FindNode(caption);
        if (node == nullptr) return nullptr;
        d.tree()->setCurrentItem(node);
        return d.PageOf(node);
    }

    /// Selects the node of `caption` in the dialog as it is shown; its page.
    TfrSettingsFrame* select(const QString& caption) {
        QTreeWidgetItem* node = dialog().FindNode(caption);
        dialog().tree()->setCurrentItem(node);
        return dialog().PageOf(node);
    }

    template <typename W>
    W* find(const char* name) {
        TfrSettingsFrame* page = dialog().ShownPage();
        return page != nullptr ? page->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    }

    /// Puts the options back to their defaults: reading a file that does not exist.
    void resetOptions() {
        Engine::SetConfigFile(home_->path() + QStringLiteral("/none.ini"));
        Engine::ReadConfig();
    }

private slots:
    void initTestCase() {
        static QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        // The closing question fails a test that does not expect it.
        main();
    }

    void init() {
        dialog().AskSave = [] {
            qWarning("unexpected closing question");
            return false;
        };
    }

    void cleanup() {
        dialog().AskSave = [] { return false; };
        if (dialog().isVisible()) dialog().close();
        resetOptions();
    }

    void cleanupTestCase() { window_.reset(); }

    // Every page of the page table binds only options the catalogue has, and every combo of a
    // table page holds as many items as its enumeration offers.
    void everyPageBindsExistingOptions() {
        QWidget host;
        int made = 0;
        for (const TFrameMapRecord& row : PageTable()) {
            if (row.create == nullptr) continue;
            std::unique_ptr<TfrSettingsFrame> page(row.create(&main(), &host));
            ++made;
            QCOMPARE(page->objectName(), QString::fromLatin1(row.PageClass));
            page->Read();
            if (auto* table = dynamic_cast<TfrOptionPage*>(page.get())) {
                for (const OptionControl& c : table->controls()) {
                    if (c.option == nullptr) continue;
                    QVERIFY2(Engine::HasOption(c.option), c.option);
                    QVERIFY2(table->control(c.name) != nullptr, c.name);
                }
            }
        }
        QCOMPARE(made, 28);
        QCOMPARE(int(PageTable().size()), 29);
    }

    // One control per page: the option takes the value at once, the preview is laid out again
    // (and reads differently where the option acts on the sample), and OK saves the file.
    void pageChangesOptionAndPreview_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<bool>("layoutChanges");

        auto row = [](const char* caption, const char* cls, const char* control, QVariant value,
                      const char* option, QVariant expected, bool changes) {
            QTest::newRow(caption)
                << QString::fromLatin1(caption) << QString::fromLatin1(cls)
                << QString::fromLatin1(control) << value << QString::fromLatin1(option) << expected
                << changes;
        };
        // Teradata has no front end of its own; the options file still reads it back as saved.
        row("Databases", "Tfrdatabase", "rgdatabase", 11, "DbVendor", 11, false);
        row("Alignments", "Tfralignments", "cmbSelect_keywords_alignOption", 1,
            "Select_keywords_align", 1, true);
        row("BlankLines", "Tfrblanklines", "cmbemptylines", 2, "EmptyLines", 2, true);
        row("Capitalisation", "TfrCapitalisation", "cmbcasekeyword", 1, "case_keywords", 1, true);
        row("Case", "Tfrcase", "ckbCaseWhenThenInSameLine", {}, "CaseWhenThenInSameLine", 0, true);
        row("Comments", "TfrComments", "ckbremove_comment", {}, "remove_comment", 1, true);
        row("Createtable", "TfrCreateTable", "ckbBEStyle_createtable_leftBEOnNewline", {},
            "BEStyle_createtable_leftBEOnNewline", 0, true);
        row("CTE", "Tfrcte", "ckbCTE_NewlineBeforeAs", {}, "CTE_NewlineBeforeAs", 0, true);
        row("Declare", "Tfrdeclare", "ckbLinebreakAfterDeclare", {}, "LinebreakAfterDeclare", 1,
            true);
        row("DefaultOptions", "TfrDefaultOptions", "cmbDefaultCommaOption", 1, "DefaultCommaOption",
            1, false);
        row("Execute", "Tfrexecute", "cbexec_first_paramater_in_newline", {},
            "exec_first_paramater_in_newline", 0, true);
        row("Expression", "TfrExpression", "ckbexpr_remove_redundant_brackets", {},
            "expr_remove_redundant_brackets", 1, true);
        row("Indentation", "Tfrindentation", "lbedblockbodyindentsize", "6",
            "BEStyle_BlockIndentSize", 6, true);
        row("Insert", "Tfrinsert", "ckbParenthesis_in_separate_line", {},
            "Insert_Parenthesis_in_separate_line", 1, true);
        row("Line Number", "TfrLineNumber", "ckblinenumber_enabled", {}, "linenumber_enabled", 1,
            true);
        row("Linewidth", "Tfrlinewidth", "cmbCompactMode", 1, "CompactMode", 1, true);
        row("Parameters", "Tfrparameters", "ckbBEStyle_Function_leftBEOnNewline", {},
            "BEStyle_Function_leftBEOnNewline", 1, true);
        row("Refactor", "TfrRefactor", "chkAddMissingSemicolon", {}, "addMissingSemicolon", 1,
            true);
        row("Select", "TfrSelect", "cmbSelect_Columnlist_Style", 1, "Select_Columnlist_Style", 1,
            true);
        row("SubQuery", "TfrSubquery", "cb_newline_after_in", {}, "Subquery_Newline_After_IN", 1,
            true);
        row("Update", "TfrUpdate", "ckbupdate_set_clause_inNewLine", {},
            "update_set_clause_inNewLine", 1, true);
        row("WhiteSpaces", "Tfrwhitespace", "ckbOperatorArithmetic", {},
            "WSPadding_OperatorArithmetic", 0, true);
        row("OutputType", "Tfroutputtype", "cmbOutputFmt", 5, "OutputFmt", 5, false);  // JAVA
        row("PreProcessor", "Tfrpreprocess", "cbpreprocessremovelinebreak", {},
            "RemoveLinebreakBeforeParse", 1, false);
    }
    void pageChangesOptionAndPreview() {
        QFETCH(QString, caption);
        QFETCH(QString, pageClass);
        QFETCH(QString, control);
        QFETCH(QVariant, value);
        QFETCH(QString, option);
        QFETCH(QVariant, expected);
        QFETCH(bool, layoutChanges);
        const QByteArray name = option.toLatin1();
        QVERIFY(Engine::HasOption(name.constData()));

        const QString file = newOptionsFile();
        TfrSettingsFrame* page = showPage(file, caption);
        QVERIFY(page != nullptr);
        QCOMPARE(page->objectName(), pageClass);
        QVERIFY(page->isVisible());
        QVERIFY(Engine::OptionValue(name.constData()) != expected.toLongLong());
        const QString before = dialog().preview()->text();
        QVERIFY(!before.isEmpty());
        dialog().preview()->setText(QStringLiteral("stale"));

        setControl(page->findChild<QWidget*>(control), value);
        QCOMPARE(Engine::OptionValue(name.constData()), expected.toLongLong());
        const QString after = dialog().preview()->text();
        QVERIFY2(after != QStringLiteral("stale"), "the preview was not laid out again");
        if (layoutChanges) QVERIFY2(after != before, qPrintable(after));

        QVERIFY(!QFileInfo::exists(file));
        dialog().bbOKClick();
        QVERIFY(!dialog().isVisible());
        QVERIFY(QFileInfo::exists(file));
        resetOptions();
        QVERIFY(Engine::OptionValue(name.constData()) != expected.toLongLong());
        QVERIFY(Engine::ReadOptionsFile(file));
        QCOMPARE(Engine::OptionValue(name.constData()), expected.toLongLong());
    }

    // Showing: the caption names the file, "Databases" is selected and shown, the general sample
    // is laid out; the group node hides the page and keeps the preview; two nodes share the
    // CREATE TABLE sample; the Options action is off while the dialog is open.
    void showingAndSelecting() {
        const QString file = newOptionsFile();
        main().ShowOptionsDialog();
        TFormAllSettings& d = dialog();
        QVERIFY(d.isVisible());
        QVERIFY(!main().action(QStringLiteral("ActFormatterOptions"))->isEnabled());
        QCOMPARE(d.windowTitle(),
                 QStringLiteral("Formatter Options: ") + main().ActiveOptionsFile());
        QCOMPARE(d.tree()->currentItem()->text(0), QStringLiteral("Databases"));
        QCOMPARE(d.ShownPage()->objectName(), QStringLiteral("Tfrdatabase"));
        QCOMPARE(d.sampleSql(), SampleFor(QString()));
        QVERIFY(d.preview()->text().contains(QStringLiteral("SELECT DISTINCT")));

        const QString preview = d.preview()->text();
        d.tree()->setCurrentItem(d.FindNode(QStringLiteral("formatter options")));
        QVERIFY(d.ShownPage() == nullptr);
        QCOMPARE(d.preview()->text(), preview);

        d.tree()->setCurrentItem(d.FindNode(QStringLiteral("DefaultOptions")));
        const QString defaults = d.sampleSql();
        QVERIFY(defaults.contains(QStringLiteral("CREATE TABLE")));
        d.tree()->setCurrentItem(d.FindNode(QStringLiteral("Createtable")));
        QCOMPARE(d.sampleSql(), defaults);
        QVERIFY(d.FindNode(QString()) == nullptr);
        QVERIFY(d.FindNode(QStringLiteral("Linebreaking")) == nullptr);

        d.bbCancelClick();
        QVERIFY(!d.isVisible());
        QVERIFY(main().action(QStringLiteral("ActFormatterOptions"))->isEnabled());
    }

    // What reaches the options file: OK without a change writes nothing; Cancel puts the file's
    // values back and leaves it untouched; Save then Cancel keeps the saved state; the closing
    // question saves on Yes and reads the file again on No.
    void saveCancelAndClosingQuestion() {
        const QString file = newOptionsFile();
        const QByteArray original = "[main]\r\nindentlen=3\r\n";
        writeBytes(file, original);

        showPage(file, QStringLiteral("Indentation"));
        QCOMPARE(Engine::OptionValue("IdentLen"), 3);
        dialog().bbOKClick();
        QCOMPARE(readBytes(file), original);

        showPage(file, QStringLiteral("Indentation"));
        setControl(find<QLineEdit>("lbedindentsize"), QStringLiteral("7"));
        QCOMPARE(Engine::OptionValue("IdentLen"), 7);
        dialog().bbCancelClick();
        QCOMPARE(Engine::OptionValue("IdentLen"), 3);
        QVERIFY(!Engine::IsDirty());
        QCOMPARE(readBytes(file), original);

        showPage(file, QStringLiteral("Indentation"));
        setControl(find<QLineEdit>("lbedindentsize"), QStringLiteral("5"));
        dialog().btnsaveClick();
        QVERIFY(dialog().isVisible());
        QVERIFY(readBytes(file).contains("indentlen=5"));
        const QByteArray saved = readBytes(file);
        dialog().bbCancelClick();
        QCOMPARE(readBytes(file), saved);
        QCOMPARE(Engine::OptionValue("IdentLen"), 5);

        // The close box with a change: No reads the file again, Yes saves.
        for (const bool yes : {false, true}) {
            int asked = 0;
            dialog().AskSave = [&asked, yes] {
                ++asked;
                return yes;
            };
            showPage(file, QStringLiteral("Indentation"));
            setControl(find<QLineEdit>("lbedindentsize"), QStringLiteral("9"));
            dialog().close();
            QCOMPARE(asked, 1);
            QVERIFY(!dialog().isVisible());
            QCOMPARE(Engine::OptionValue("IdentLen"), yes ? 9 : 5);
            QCOMPARE(readBytes(file).contains("indentlen=9"), yes);
            QVERIFY(!Engine::IsDirty());
        }
        dialog().AskSave = [] { return false; };
    }

    // A page made earlier in a showing keeps what it read; a new showing makes it afresh.
    void pagesLiveForOneShowing() {
        const QString file = newOptionsFile();
        showPage(file, QStringLiteral("DefaultOptions"));
        auto* comma = find<QComboBox>("cmbDefaultCommaOption");
        setControl(comma, 2);
        QCOMPARE(Engine::OptionValue("DefaultCommaOption"), 2);

        // The insert page shows the default comma as it stood at its creation and never writes it.
        TfrSettingsFrame* insert = select(QStringLiteral("Insert"));
        auto* shown = find<QComboBox>("cmbDefaultCommaOption");
        QCOMPARE(shown->currentIndex(), 2);
        QVERIFY(!shown->isEnabled());
        select(QStringLiteral("DefaultOptions"));
        setControl(find<QComboBox>("cmbDefaultCommaOption"), 1);
        select(QStringLiteral("Insert"));
        QCOMPARE(dialog().ShownPage(), insert);
        setControl(find<QCheckBox>("ckbIndentSelect"), {});
        QCOMPARE(Engine::OptionValue("DefaultCommaOption"), 1);
        QCOMPARE(find<QComboBox>("cmbDefaultCommaOption")->currentIndex(), 2);
        dialog().bbOKClick();
    }

    // Values without an item leave the combo unselected, and Write then keeps the option.
    void unselectedCombosKeepTheirOption() {
        const QString file = newOptionsFile();
        writeBytes(file, "[main]\r\ncompactmode=cpmpp\r\n");
        showPage(file, QStringLiteral("Linewidth"));
        QCOMPARE(Engine::OptionValue("CompactMode"), 2);
        QCOMPARE(find<QComboBox>("cmbCompactMode")->currentIndex(), -1);
        // LineWidth does not notify; the typed width arrives with the compact mode's change.
        auto* width = find<QLineEdit>("edLineWidth");
        width->setText(QStringLiteral("120"));
        QCOMPARE(Engine::OptionValue("LineWidth"), 999);
        dialog().ShownPage()->Write();
        QCOMPARE(Engine::OptionValue("CompactMode"), 2);
        QCOMPARE(Engine::OptionValue("LineWidth"), 120);
        width->setText(QStringLiteral("wide"));
        setControl(find<QComboBox>("cmbCompactMode"), 0);
        QCOMPARE(Engine::OptionValue("LineWidth"), 999);
        dialog().bbCancelClick();
    }

    // The preview's right margin is the line width; the main window's editors use 80 from
    // 9999 on.
    void rightMargins() {
        showPage(newOptionsFile(), QStringLiteral("Linewidth"));
        for (const int width : {999, 9999}) {
            find<QLineEdit>("edLineWidth")->setText(QString::number(width));
            setControl(find<QComboBox>("cmbCompactMode"), width == 999 ? 1 : 0);
            QCOMPARE(Engine::OptionValue("LineWidth"), width);
            QCOMPARE(dialog().preview()->edgeColumn(), width);
            QCOMPARE(main().inputEditor()->edgeColumn(), width == 999 ? 999 : 80);
            QCOMPARE(main().outputEditor()->edgeColumn(), width == 999 ? 999 : 80);
        }
        dialog().bbCancelClick();
    }

    // The number rule of the edits.
    void numberRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("trimmed");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << "12" << false << 12;
        QTest::newRow("signed") << "-3" << false << -3;
        QTest::newRow("plus") << "+4" << false << 4;
        QTest::newRow("leading blank") << " 3" << false << 3;
        QTest::newRow("trailing blank") << "3 " << false << 7;
        QTest::newRow("trailing blank trimmed") << "3 " << true << 3;
        QTest::newRow("empty") << "" << false << 7;
        QTest::newRow("blanks trimmed") << "   " << true << 7;
        QTest::newRow("word") << "abc" << true << 7;
        QTest::newRow("sign only") << "-" << false << 7;
        QTest::newRow("too big") << "99999999999" << false << 7;
        QTest::newRow("hex") << "0x10" << false << 7;
    }
    void numberRule() {
        QFETCH(QString, text);
        QFETCH(bool, trimmed);
        QFETCH(int, expected);
        QCOMPARE(TfrSettingsFrame::ReadNumber(text, 7, trimmed), expected);
    }

    // Each kind of edit falls back to its own value.
    void editFallbacks_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("expected");
        QTest::newRow("indent empty") << "Indentation"
                                      << "lbedblockbodyindentsize"
                                      << ""
                                      << "BEStyle_BlockIndentSize" << 2;
        QTest::newRow("insert columns leading blank") << "Insert"
                                                      << "edInsert_Columns_Per_line"
                                                      << " 3"
                                                      << "Insert_Columns_Per_line" << 3;
        QTest::newRow("insert columns trailing blank") << "Insert"
                                                       << "edInsert_Columns_Per_line"
                                                       << "3 "
                                                       << "Insert_Columns_Per_line" << 0;
        QTest::newRow("concat empty") << "Expression"
                                      << "edexpr_concat_string_max_length"
                                      << ""
                                      << "expr_concat_string_max_length" << 40;
        QTest::newRow("create table indent empty") << "Createtable"
                                                   << "edBEStyle_createtable_leftBEIndentSize"
                                                   << ""
                                                   << "BEStyle_createtable_leftBEIndentSize" << 0;
        QTest::newRow("parameter indent empty") << "Parameters"
                                                << "edBEStyle_Function_rightBEIndentSize"
                                                << ""
                                                << "BEStyle_Function_rightBEIndentSize" << 2;
        QTest::newRow("case switch empty") << "Case"
                                           << "edIndent_CaseFromSwitch"
                                           << ""
                                           << "Indent_CaseFromSwitch" << 2;
        QTest::newRow("case then empty") << "Case"
                                         << "edIndentThenFromWhen"
                                         << ""
                                         << "Indent_Case_Then" << 0;
        QTest::newRow("left margin word") << "Line Number"
                                          << "edlinenumber_leftmargin"
                                          << "x"
                                          << "linenumber_leftmargin" << 0;
        QTest::newRow("right margin word") << "Line Number"
                                           << "edlinenumber_rightmargin"
                                           << "x"
                                           << "linenumber_rightmargin" << 2;
    }
    void editFallbacks() {
        QFETCH(QString, caption);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, option);
        QFETCH(int, expected);
        const QByteArray name = option.toLatin1();
        showPage(newOptionsFile(), caption);
        Engine::SetOptionValue(name.constData(), 17);
        setControl(find<QLineEdit>(control.toLatin1().constData()), text);
        QCOMPARE(Engine::OptionValue(name.constData()), expected);
        dialog().bbCancelClick();
    }

    // Typing in "Tab Size of original sql" waits for a click in the edit.
    void inputTabSizeNotifiesOnClick() {
        showPage(newOptionsFile(), QStringLiteral("Indentation"));
        auto* edit = find<QLineEdit>("edInputTabsize");
        edit->setText(QStringLiteral("6"));
        QCOMPARE(Engine::OptionValue("InputTabSize"), 2);
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(Engine::OptionValue("InputTabSize"), 6);
        QCOMPARE(edit->maxLength(), 2);
        dialog().bbCancelClick();
    }

    // Output pieces belong to the selected language and are stored when their edit is left.
    void outputTypePieces() {
        showPage(newOptionsFile(), QStringLiteral("OutputType"));
        auto* format = find<QComboBox>("cmbOutputFmt");
        QCOMPARE(format->count(), 24);
        auto* last = find<QLineEdit>("edlastcharoflastline");
        const QString java = Engine::OptionText("javaLastCharOfLastLine");
        setControl(format, 6);  // JAVA String Buffer
        QCOMPARE(last->text(), Engine::OptionText("javasbLastCharOfLastLine"));
        last->setText(QStringLiteral("); // end"));
        emit last->editingFinished();
        QCOMPARE(Engine::OptionText("javasbLastCharOfLastLine"), QStringLiteral("); // end"));
        QCOMPARE(Engine::OptionText("javaLastCharOfLastLine"), java);

        setControl(format, 12);  // HTML(span): no pieces
        QVERIFY(last->text().isEmpty());
        last->setText(QStringLiteral("x"));
        emit last->editingFinished();
        QCOMPARE(Engine::OptionText("javasbLastCharOfLastLine"), QStringLiteral("); // end"));

        auto* var = find<QLineEdit>("lbedoutputvarname");
        setControl(var, QStringLiteral("  sql1  "));
        QCOMPARE(Engine::OptionText("OutputVarname"), QStringLiteral("sql1"));
        // Cancel reads the file again, so the stored piece is undone.
        dialog().bbCancelClick();
        QVERIFY(Engine::OptionText("javasbLastCharOfLastLine") != QStringLiteral("); // end"));
    }

    // The customized lists follow the dialect: labels and lists refresh on each showing of the
    // page without a change report; what is typed is kept for that dialect.
    void capitalisationLists() {
        showPage(newOptionsFile(), QStringLiteral("Databases"));
        setControl(find<QGroupBox>("rgdatabase"), 1);  // Oracle
        select(QStringLiteral("Capitalisation"));
        QCOMPARE(find<QLabel>("lbkeywords")->text(),
                 QStringLiteral("Customized keywords for oracle, delimited by comma."));
        QCOMPARE(find<QLabel>("lbnonkeywords")->text(),
                 QStringLiteral("Customized non-keywords for oracle, delimited by comma."));
        Engine::SetDirty(false);
        setControl(find<QLineEdit>("edkeywords"), QStringLiteral(" pivot,unpivot "));
        QCOMPARE(Engine::GetCustomizedKeywords(DbVOracle, true), QStringLiteral(" pivot,unpivot "));
        QCOMPARE(Engine::GetCustomizedKeywords(DbVMssql, true), QString());
        setControl(find<QLineEdit>("edidentifier_prefix_list"), QStringLiteral(" sp_,fn_ "));
        QCOMPARE(Engine::OptionText("identifier_prefix_list"), QStringLiteral("sp_,fn_"));

        // Back to SQL Server: showing the page again refreshes labels and lists and stays quiet.
        select(QStringLiteral("Databases"));
        setControl(find<QGroupBox>("rgdatabase"), 0);
        Engine::SetDirty(false);
        dialog().preview()->setText(QStringLiteral("stale"));
        select(QStringLiteral("Capitalisation"));
        QVERIFY(find<QLabel>("lbkeywords")->text().contains(QStringLiteral(" mssql,")));
        QVERIFY(find<QLineEdit>("edkeywords")->text().isEmpty());
        QVERIFY(!Engine::IsDirty());
        main().engine().SetCustomizedKeywords(QString(), DbVOracle, true);

        // A chosen file is stored trimmed at once, without a change report.
        int changes = 0;
        const auto report = dialog().ShownPage()->OnChange;
        dialog().ShownPage()->OnChange = [&changes](TfrSettingsFrame*) { ++changes; };
        CapitalisationChooseFile() = [](QWidget*) {
            return QStringLiteral(" /nowhere/names.dic ");
        };
        dialog()
            .ShownPage()
            ->findChild<QPushButton*>(QStringLiteral("btnTableAndColumnMappingFile"))
            ->click();
        QCOMPARE(find<QLineEdit>("edTableAndColumnMappingFile")->text(),
                 QStringLiteral(" /nowhere/names.dic "));
        QCOMPARE(Engine::OptionText("tableOrColumnCaseMappingFile"),
                 QStringLiteral("/nowhere/names.dic"));
        dialog().ShownPage()->findChild<QPushButton*>(QStringLiteral("btndictionaryfile"))->click();
        QCOMPARE(Engine::OptionText("DictionaryFile"), QStringLiteral("/nowhere/names.dic"));
        QCOMPARE(changes, 0);
        CapitalisationChooseFile() = [](QWidget*) { return QString(); };
        dialog().ShownPage()->OnChange = report;
        dialog().bbCancelClick();
    }

    // Colours and styles go into the attributes at once and mark the options changed; the
    // font comes from the font dialog; Write stores the size edit's number or 10.
    void syntaxHighlighting() {
        showPage(newOptionsFile(), QStringLiteral("Syntax Highlighting"));
        auto* elements = find<QComboBox>("cmbHighlightingElements");
        QCOMPARE(elements->count(), 22);
        QCOMPARE(elements->itemText(21), QStringLiteral("bindvar"));
        setControl(elements, 1);  // Number
        const bool bold = Engine::Element(1).bold;
        Engine::SetDirty(false);
        setControl(find<QCheckBox>("ckbStyleBold"), {});
        QCOMPARE(Engine::Element(1).bold, !bold);
        QVERIFY(Engine::IsDirty());

        auto* colours = find<QComboBox>("colorbForegroundInRGB");
        const int red = colours->findText(QStringLiteral("Red"));
        setControl(colours, red);
        QCOMPARE(Engine::Element(1).foreground, QColor(Qt::red));
        // An element whose colour is not listed shows it as the custom colour.
        Engine::SetElementForeground(2, QColor(1, 2, 3));
        setControl(elements, 2);
        QCOMPARE(colours->currentIndex(), 0);
        QCOMPARE(colours->itemData(0).value<QColor>(), QColor(1, 2, 3));

        int asked = 0;
        SyntaxHighlightingFontDialog() = [&asked](QFont& font, QWidget*) {
            ++asked;
            font = QFont(QStringLiteral("Monospace"), 13);
            return asked > 1;  // the first time the user cancels
        };
        auto* font = dialog().ShownPage()->findChild<QPushButton*>(QStringLiteral("btnfont"));
        Engine::SetDirty(false);
        font->click();
        QCOMPARE(Engine::FontSize(), 10);
        QVERIFY(!Engine::IsDirty());
        font->click();
        QCOMPARE(Engine::FontSize(), 13);
        QCOMPARE(find<QLineEdit>("edHighlightingFontsize")->text(), QStringLiteral("13"));
        find<QLineEdit>("edHighlightingFontsize")->setText(QString());
        dialog().ShownPage()->Write();
        QCOMPARE(Engine::FontSize(), 10);
        SyntaxHighlightingFontDialog() = [](QFont&, QWidget*) { return false; };
        dialog().bbCancelClick();
        QCOMPARE(Engine::Element(1).foreground, QColor(Qt::black));  // the file's values again
    }

    // Pages without a tree node: the line-breaking page's tabs, its fallbacks and its demo files.
    void lineBreakingPage() {
        QWidget host;
        std::unique_ptr<TfrSettingsFrame> page(NewTfrlinebreaking(&main(), &host));
        page->Read();
        int changes = 0;
        page->OnChange = [&changes](TfrSettingsFrame*) { ++changes; };
        auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("pglinebreaking"));
        QCOMPARE(tabs->count(), 13);
        QCOMPARE(tabs->currentIndex(), 0);
        tabs->setCurrentIndex(9);
        QCOMPARE(changes, 1);
        QVERIFY(Engine::OptionText("DemoSqlFile")
                    .endsWith(
                        QStringLiteral("configui/demosql/sqlserver/linebreaking_expression.sql")));
        Engine::SetOptionText("DemoSqlFile", QString());
        tabs->setCurrentIndex(8);  // Block: no demo file, still a change
        QCOMPARE(changes, 2);
        QVERIFY(Engine::OptionText("DemoSqlFile").isEmpty());

        // The default list item choice does not notify.
        page->findChild<QGroupBox*>(QStringLiteral("rglinebreakingdefaultlistitem"))
            ->findChildren<QRadioButton*>()[1]
            ->click();
        QCOMPARE(changes, 2);
        page->findChild<QLineEdit*>(QStringLiteral("lbedlinewidth"))->setText(QString());
        page->findChild<QLineEdit*>(QStringLiteral("lbedfunctioncallleftparenthesisindentsize"))
            ->setText(QString());
        page->Write();
        QCOMPARE(Engine::OptionValue("LineWidth"), 80);
        QCOMPARE(Engine::OptionValue("DefaultListFitIntoOne"), 1);
        QCOMPARE(Engine::OptionValue("LW_WrapBeforeLeftParenthesesOfFuncCallIndentSize"), 4);
        QVERIFY(dialog().FindPageClass(QStringLiteral("LINEBREAKING")) == NewTfrlinebreaking);
        QVERIFY(dialog().FindPageClass(QStringLiteral("template manager")) == nullptr);
    }

    // The quoted character, the hidden refactor controls and help.
    void smallPages() {
        showPage(newOptionsFile(), QStringLiteral("PreProcessor"));
        auto* quoted = find<QLineEdit>("lbedpreprocessquotedchar");
        QCOMPARE(quoted->text(), QStringLiteral("\""));
        setControl(quoted, QStringLiteral("ab"));
        QCOMPARE(Engine::OptionValue("QuotedCharOfEachLine"), qint64(u'a'));
        setControl(quoted, QString());
        QCOMPARE(Engine::OptionValue("QuotedCharOfEachLine"), qint64(u'a'));

        // The hidden refactor controls are written back as the page read them.
        Engine::SetOptionValue("MDF_KeepStmtTerminator", 2);
        Engine::SetOptionValue("MDF_WrapBeginEndIf", 1);
        select(QStringLiteral("Refactor"));
        QVERIFY(!find<QGroupBox>("rgrefactorstmtterminator")->isVisible());
        setControl(find<QCheckBox>("chkAddMissingSemicolon"), {});
        QCOMPARE(Engine::OptionValue("addMissingSemicolon"), 1);
        QCOMPARE(Engine::OptionValue("MDF_KeepStmtTerminator"), 2);
        QCOMPARE(Engine::OptionValue("MDF_WrapBeginEndIf"), 1);
        dialog().bbCancelClick();

        int topic = -1;
        TfrSettingsFrame::HelpSystem() = [&topic](int t) {
            topic = t;
            return true;
        };
        showPage(newOptionsFile(), QStringLiteral("Select"));
        QTest::keyClick(&dialog(), Qt::Key_F1);
        QCOMPARE(topic, 10);
        TfrSettingsFrame::HelpSystem() = [](int) { return false; };
        dialog().bbCancelClick();
    }

    // The customized lists go back to the dialect they were shown for: choosing another dialect
    // after the page was shown, then OK, leaves that dialect's lists alone.
    void capitalisationListsKeepTheirDialect() {
        const QString file = newOptionsFile();
        showPage(file, QStringLiteral("Databases"));
        main().engine().SetCustomizedKeywords(QStringLiteral("foo,bar"), DbVMssql, true);
        main().engine().SetCustomizedKeywords(QStringLiteral("go2"), DbVMssql, false);
        select(QStringLiteral("Capitalisation"));
        QCOMPARE(find<QLineEdit>("edkeywords")->text(), QStringLiteral("foo,bar"));
        select(QStringLiteral("Databases"));
        setControl(find<QGroupBox>("rgdatabase"), 1);  // Oracle
        dialog().findChild<QPushButton*>(QStringLiteral("bbOK"))->click();
        QVERIFY(!dialog().isVisible());
        QCOMPARE(Engine::GetCustomizedKeywords(DbVOracle, true), QString());
        QCOMPARE(Engine::GetCustomizedKeywords(DbVOracle, false), QString());
        QCOMPARE(Engine::GetCustomizedKeywords(DbVMssql, true), QStringLiteral("foo,bar"));
        QCOMPARE(Engine::GetCustomizedKeywords(DbVMssql, false), QStringLiteral("go2"));
        const QByteArray saved = readBytes(file);
        QVERIFY(saved.contains("\nmssql_customized_keywords=foo,bar"));
        QVERIFY(saved.contains("\noracle_customized_keywords=\r\n") ||
                saved.contains("\noracle_customized_keywords=\n"));
    }

    // Cancel, and No at the closing question, take the changed line width, font and colours
    // back out of the main window's editors too.
    void discardedOptionsLeaveTheEditors_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("No at the closing question") << true;
    }
    void discardedOptionsLeaveTheEditors() {
        QFETCH(bool, closeBox);
        main().RefreshHighlighters();  // the editors show the options as they stand
        QsciScintilla* editor = main().inputEditor();
        const auto number = int(EditorTokenClass::Number);
        const int edge = editor->edgeColumn();
        const QColor colour = editor->lexer()->color(number);
        const int size = editor->lexer()->font(number).pointSize();

        showPage(newOptionsFile(), QStringLiteral("Linewidth"));
        find<QLineEdit>("edLineWidth")->setText(QStringLiteral("120"));
        setControl(find<QComboBox>("cmbCompactMode"), 1);
        select(QStringLiteral("Syntax Highlighting"));
        setControl(find<QComboBox>("cmbHighlightingElements"), 1);  // Number
        auto* colours = find<QComboBox>("colorbForegroundInRGB");
        setControl(colours, colours->findText(QStringLiteral("Red")));
        SyntaxHighlightingFontDialog() = [](QFont& font, QWidget*) {
            font = QFont(QStringLiteral("Monospace"), 17);
            return true;
        };
        dialog().ShownPage()->findChild<QPushButton*>(QStringLiteral("btnfont"))->click();
        SyntaxHighlightingFontDialog() = [](QFont&, QWidget*) { return false; };
        QCOMPARE(editor->edgeColumn(), 120);
        QCOMPARE(editor->lexer()->color(number), QColor(Qt::red));
        QCOMPARE(editor->lexer()->font(number).pointSize(), 17);

        int asked = 0;
        dialog().AskSave = [&asked] {
            ++asked;
            return false;
        };
        if (closeBox)
            dialog().close();
        else
            dialog().findChild<QPushButton*>(QStringLiteral("bbCancel"))->click();
        QVERIFY(!dialog().isVisible());
        QCOMPARE(asked, closeBox ? 1 : 0);
        QCOMPARE(editor->edgeColumn(), edge);
        QCOMPARE(editor->lexer()->color(number), colour);
        QCOMPARE(editor->lexer()->font(number).pointSize(), size);
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "fallsettings_qtest.moc"
