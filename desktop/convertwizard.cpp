// The batch conversion dialog.
#include "desktop/convertwizard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

#include "converter/fileconverter.h"
#include "converter/fileutils.h"
#include "converter/jcfregistrysettings.h"
#include "desktop/busyclaim.h"
#include "desktop/enginebridge.h"
#include "desktop/usermessages.h"

namespace zant {

// Builds a modal dialog whose widgets hold the choices for a batch run, and turns them into the
// settings of one converter when the run starts. Showing the dialog or clicking a source or
// output-mode button leads to UpdateControls, which derives the enabled states from the radio
// buttons. The browse handlers store what the user picks; btnConvertClick reads it, claims the
// shared busy flag and converts synchronously. During the run events are still handled between
// files, so running_ makes closeEvent and reject refuse to close the dialog until btnConvertClick
// has finished.
Tfrmbatchconvert::Tfrmbatchconvert(QWidget* parent, std::atomic<bool>* busy)
    : QDialog(parent), busy_(busy) {
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    auto* source = new QGroupBox(QStringLiteral("Convert source:"));
    auto* sourceRow = new QHBoxLayout(source);
    rbconvertfile = new QRadioButton(QStringLiteral("Files"));
    rbconvertdir = new QRadioButton(QStringLiteral("Directory"));
    rbconvertfile->setChecked(true);
    sourceRow->addWidget(rbconvertfile);
    sourceRow->addWidget(rbconvertdir);
    layout->addWidget(source);

    auto* files = new QGroupBox(QStringLiteral("Convert files:"));
    auto* filesRow = new QHBoxLayout(files);
    edfiles = new QPlainTextEdit;
    edfiles->setReadOnly(true);
    // The box is only a display. The run takes its files from ChosenFiles, so text typed here
    // would have no effect.
    edfiles->setEnabled(false);
    btnSelectfiles = new QPushButton(QStringLiteral("&Browse"));
    filesRow->addWidget(edfiles);
    filesRow->addWidget(btnSelectfiles);
    layout->addWidget(files);

    auto* folder = new QGroupBox(QStringLiteral("Convert directory:"));
    auto* folderGrid = new QGridLayout(folder);
    Eddir = new QLineEdit;
    btndir = new QPushButton(QStringLiteral("OK"));
    cbincludesubdir = new QCheckBox(QStringLiteral("Include sub directory"));
    rbfiletypetxt = new QRadioButton(QStringLiteral(".txt"));
    rbfiletypesql = new QRadioButton(QStringLiteral(".sql"));
    rbfiletypeall = new QRadioButton(QStringLiteral("All files"));
    rbfiletypesql->setChecked(true);
    auto* types = new QButtonGroup(this);
    for (QRadioButton* b : {rbfiletypetxt, rbfiletypesql, rbfiletypeall}) types->addButton(b);
    folderGrid->addWidget(Eddir, 0, 0, 1, 3);
    folderGrid->addWidget(btndir, 0, 3);
    folderGrid->addWidget(cbincludesubdir, 1, 0, 1, 4);
    folderGrid->addWidget(new QLabel(QStringLiteral("Supported file type:")), 2, 0);
    folderGrid->addWidget(rbfiletypetxt, 2, 1);
    folderGrid->addWidget(rbfiletypesql, 2, 2);
    folderGrid->addWidget(rbfiletypeall, 2, 3);
    layout->addWidget(folder);

    auto* options = new QGroupBox(QStringLiteral("Fiile options:"));
    auto* optionsRow = new QHBoxLayout(options);
    rbInplace = new QRadioButton(QStringLiteral("Overwrite"));
    rbInplacewithbackup = new QRadioButton(QStringLiteral("Inplace with backup"));
    rbseperatefile = new QRadioButton(QStringLiteral("Seperate Output"));
    // Keeping a backup is the initial mode, so overwriting without one has to be chosen
    // deliberately.
    rbInplacewithbackup->setChecked(true);
    auto* modes = new QButtonGroup(this);
    for (QRadioButton* b : {rbInplace, rbInplacewithbackup, rbseperatefile}) {
        modes->addButton(b);
        optionsRow->addWidget(b);
    }
    optionsRow->addWidget(new QLabel(QStringLiteral("File extension:")));
    edfext = new QLineEdit(QStringLiteral("vrl"));
    optionsRow->addWidget(edfext);
    layout->addWidget(options);

    auto* output = new QGroupBox(QStringLiteral("Output type"));
    auto* outputRow = new QHBoxLayout(output);
    rgoutputtype = new QButtonGroup(this);
    const char* items[] = {"SQL", "Html (span)", "Html (font)", "DBObject", "RTF"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(items[i]));
        // The button id is the position in items, and btnConvertClick uses it as an index into its
        // formats array. Both arrays must keep the same order and length: "RTF" has id 4 and so
        // selects ofrtf.
        rgoutputtype->addButton(b, i);
        outputRow->addWidget(b);
    }
    rgoutputtype->button(0)->setChecked(true);
    layout->addWidget(output);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Database engine")));
    labeldb = new QLabel;
    QFont bold = labeldb->font();
    bold.setBold(true);
    labeldb->setFont(bold);
    bottom->addWidget(labeldb);
    Label3 = new QLabel(QStringLiteral("Converting,please wait"));
    Label3->setStyleSheet(QStringLiteral("color: red"));
    Label3->hide();
    bottom->addWidget(Label3);
    bottom->addStretch();
    btnConvert = new QPushButton(QStringLiteral("&Start"));
    btnConvert->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("Close"));
    bottom->addWidget(btnConvert);
    bottom->addWidget(btnClose);
    layout->addLayout(bottom);
    // The window always takes the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // clicked is emitted for user actions but not for setChecked, so code that checks one of these
    // buttons itself must call UpdateControls afterwards. The file type buttons are left out
    // because no other control depends on them.
    for (QRadioButton* b : {rbconvertfile, rbconvertdir, rbInplace, rbInplacewithbackup, rbseperatefile})
        connect(b, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    connect(btnSelectfiles, &QPushButton::clicked, this, [this] { btnSelectfilesClick(); });
    connect(btndir, &QPushButton::clicked, this, [this] { btndirClick(); });
    connect(btnConvert, &QPushButton::clicked, this, [this] { btnConvertClick(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

std::function<QStringList(QWidget*)>& Tfrmbatchconvert::OpenFilesDialog() {
    // The function object is a local static returned by reference, so assigning to the result
    // replaces the dialog for every later call in the process.
    static std::function<QStringList(QWidget*)> dialog = [](QWidget* parent) {
        return QFileDialog::getOpenFileNames(
            parent, QString(), QString(),
            QStringLiteral("Text fle(*.txt);;Sql file(*.sql);;All files(*.*)"), nullptr);
    };
    return dialog;
}

std::function<QString(QWidget*, const QString&)>& Tfrmbatchconvert::FolderDialog() {
    static std::function<QString(QWidget*, const QString&)> dialog = [](QWidget* parent,
                                                                      const QString& start) {
        return QFileDialog::getExistingDirectory(parent, QString(), start);
    };
    return dialog;
}

void Tfrmbatchconvert::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Only a show requested by the program sets up the form, which also refreshes the
    // engine name each time the dialog is opened again.
    if (!event->spontaneous()) FormActivate();
}

void Tfrmbatchconvert::closeEvent(QCloseEvent* event) {
    if (running_) {
        // Close events arrive already accepted, so returning without ignore() would still let the
        // window close.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Tfrmbatchconvert::reject() {
    // Esc calls reject() directly and does not pass through closeEvent, so the running check is
    // needed here as well.
    if (!running_) QDialog::reject();
}

void Tfrmbatchconvert::FormActivate() {
    setWindowTitle(QStringLiteral("Vorlan"));
    UpdateControls();
}

void Tfrmbatchconvert::UpdateControls() {
    const bool byFolder = rbconvertdir->isChecked();
    edfiles->setEnabled(false);
    btnSelectfiles->setEnabled(!byFolder);
    for (QWidget* w : std::initializer_list<QWidget*>{Eddir, btndir, cbincludesubdir, rbfiletypetxt,
                                                      rbfiletypesql, rbfiletypeall})
        w->setEnabled(byFolder);
    // The extension is used both for a backup and for separate output; plain overwriting is the
    // one mode that does not read the field.
    edfext->setEnabled(!rbInplace->isChecked());
    Label3->hide();
    switch (Engine::DbVendor()) {
        case DbVMssql: labeldb->setText(QStringLiteral("MSSQL")); break;
        case DbVOracle: labeldb->setText(QStringLiteral("Oracle")); break;
        case DbVMysql: labeldb->setText(QStringLiteral("MySQL")); break;
        case DbVAccess: labeldb->setText(QStringLiteral("access")); break;
        case DbVGeneric: labeldb->setText(QStringLiteral("Generic")); break;
        case DbVDB2: labeldb->setText(QStringLiteral("DB2")); break;
        default: break;  // the label keeps its text
    }
}

void Tfrmbatchconvert::btnSelectfilesClick() {
    const QStringList chosen = OpenFilesDialog()(this);
    if (chosen.isEmpty()) return;
    // The list and the text must change together: btnConvertClick tests the text to see whether
    // anything was chosen, but converts the files in the list. A cancelled dialog has returned
    // above and leaves the earlier choice in place.
    ChosenFiles = chosen;
    edfiles->setPlainText(chosen.join(u'\n'));
}

void Tfrmbatchconvert::btndirClick() {
    // The chooser starts in the application data folder, whose place depends on whether this is a
    // portable installation.
    const QString start = QString::fromStdString(GetAppDataFolder(IsPortable()).string());
    const QString folder = FolderDialog()(this, start);
    if (!folder.isEmpty()) Eddir->setText(folder);
}

void Tfrmbatchconvert::btnConvertClick() {
    const bool byFolder = rbconvertdir->isChecked();
    // Without a source the click is ignored before the busy flag is claimed or any control is
    // disabled.
    if ((!byFolder && edfiles->toPlainText().isEmpty()) || (byFolder && Eddir->text().isEmpty()))
        return;
    // The claim has to be a named local, so that it lives until the function ends; a temporary
    // would be gone before the conversion starts.
    const BusyClaim claim(busy_);
    if (!claim) return;
    running_ = true;
    // Events are handled during the run, so an enabled Start button could enter this method again.
    btnConvert->setEnabled(false);
    btnClose->setEnabled(false);
    TFileConverter converter;
    converter.SetDialect(Engine::DbVendor());
    if (rbInplace->isChecked()) {
        converter.BackupMode = 0;
    } else {
        // BackupMode is 0 for overwriting, 1 for overwriting with a backup and 2 for separate
        // output.
        converter.BackupMode = rbInplacewithbackup->isChecked() ? 1 : 2;
        converter.SetExtension(edfext->text().toStdString());
    }
    if (!byFolder) {
        converter.RecurseType = 0;
        for (const QString& file : ChosenFiles) converter.Files.push_back(file.toStdString());
    } else {
        // RecurseType 0 means the explicit file list, 1 the chosen folder alone and 2 the folder
        // with its subfolders.
        converter.RecurseType = cbincludesubdir->isChecked() ? 2 : 1;
        converter.SetFileTypeFilter(rbfiletypeall->isChecked()   ? "all"
                                    : rbfiletypetxt->isChecked() ? ".txt"
                                                                 : ".sql");
        converter.SetSourceDirectory(Eddir->text().toStdString());
    }
    TJCFRegistrySettings& settings = GetRegSettings();
    // Both extensions are read back from the converter, not from the text field, so in overwrite
    // mode they get the value the converter holds without a SetExtension call.
    settings.BackupExtension = converter.Extension;
    settings.OutputExtension = converter.Extension;
    settings.LogFolderMode = IsPortable() ? 1 : 0;
    settings.LogRunTime = true;
    settings.ShowLogAfterRun = true;
    const TOutputFmt formats[] = {ofSql, ofhtml, ofhtml2, ofdbobject, ofrtf};
    // checkedId() gives -1 when no button is checked; the bounds turn that into 0, which is SQL.
    // "Html (font)" has id 2 and gives ofhtml2.
    const int index = qBound(0, rgoutputtype->checkedId(), 4);
    converter.SetOutputFormat(formats[index]);
    // Any output other than SQL goes to a separate file whatever mode was chosen. This must follow
    // the mode selection above to override it: "Overwrite" with "RTF" ends with BackupMode 2, not
    // 0.
    if (index > 0) converter.BackupMode = 2;
    // The dialog repaints between the files of a folder run.
    converter.OnBetweenFiles = [] { QApplication::processEvents(); };

    Label3->show();
    // Qt does not support exceptions leaving an event handler. Catching them here also lets the
    // lines below enable the buttons and clear running_ after a failed conversion, without which
    // the dialog would refuse to close.
    try {
        converter.Convert();
        Label3->hide();
    } catch (const std::exception& e) {
        ShowUserMessage(this, MessageKind::Error, QString::fromUtf8(e.what()));
    }
    btnConvert->setEnabled(true);
    btnClose->setEnabled(true);
    running_ = false;
}

}  // namespace zant
