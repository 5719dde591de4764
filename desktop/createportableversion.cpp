// The portable copy.
#include "desktop/createportableversion.h"

#include <dlfcn.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStorageInfo>
#include <QVBoxLayout>

#include "converter/fileutils.h"
#include "core/sourcetoken.h"
#include "desktop/usermessages.h"

namespace zant {

namespace {

// Copies the program and its companion files into a "vorlan" folder under a target the user picks.
// PortableSourceFiles pairs each target name with its source, looked up beside the program, in the
// data locations or from the library loaded in this process. The dialog lists possible targets,
// and targetChanged turns the selected one into targetFolder_, which btnCreateClick reads. The
// marker file is written last, after the copy loop, and success is reported only once it has been
// written.
QString programFile(const char* name) {
    return QString::fromStdString((ProgramFolder() / name).string());
}

/// The engine library this process loaded.
QString engineLibrary() {
    Dl_info info{};
    // dladdr finds the shared object that contains the given function, so the result is the
    // library really in use, wherever the loader found it. A return of 0 means the address matched
    // no object.
    if (dladdr(reinterpret_cast<void*>(&NewSourceToken), &info) == 0 || info.dli_fname == nullptr)
        return QString();
    // The canonical path follows symbolic links to the real file, and is empty if the file does
    // not exist.
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
}

/// The console program: beside this one, else in the build tree's console folder.
QString consoleProgram() {
    const QString beside = programFile("vorlan_cmd");
    if (QFileInfo::exists(beside)) return beside;
    // canonicalFilePath() returns an empty string for a missing file, which btnCreateClick takes
    // as "nothing to copy".
    return QFileInfo(programFile("../console/vorlan_cmd")).canonicalFilePath();
}

}  // namespace

QList<QPair<QString, QString>> PortableSourceFiles() {
    const QString library = engineLibrary();
    // The library is stored under its resolved file name. When it cannot be located, the fallback
    // name is paired with an empty source, so the entry is skipped during the copy.
    return {
        {QStringLiteral("english.dic"), QString::fromStdString(DictionaryFileName().string())},
        {library.isEmpty() ? QStringLiteral("libzant.so") : QFileInfo(library).fileName(), library},
        {QStringLiteral("license.txt"), programFile("license.txt")},
        {QStringLiteral("readme.txt"), programFile("readme.txt")},
        {QStringLiteral("vorlan.html"), QString::fromStdString(DataFileName("vorlan.html").string())},
        {QStringLiteral("vorlan"), QApplication::applicationFilePath()},
        {QStringLiteral("vorlan_cmd"), consoleProgram()},
        {QStringLiteral("sqlserver_demo.sql"), programFile("sqlserver_demo.sql")},
    };
}

TfrmCreatePortableVersion::TfrmCreatePortableVersion(QWidget* parent) : QDialog(parent) {
    setModal(true);
    setWindowTitle(QStringLiteral("Create Vorlan Portable Version"));
    auto* layout = new QVBoxLayout(this);
    lbdir = new QLabel;
    lbdir->setWordWrap(true);
    lbdir->hide();
    layout->addWidget(lbdir);
    auto* targets = new QHBoxLayout;
    driveList = new QComboBox;
    driveList->setMinimumWidth(240);
    targets->addWidget(driveList, 1);
    auto* folder = new QPushButton(QStringLiteral("Folder..."));
    targets->addWidget(folder);
    layout->addLayout(targets);
    layout->addWidget(new QLabel(QStringLiteral(
        "The target must allow running programs (a volume mounted without noexec).")));
    lbmsg = new QLabel;
    lbmsg->setStyleSheet(QStringLiteral("color: red"));
    lbmsg->hide();
    layout->addWidget(lbmsg);
    auto* buttons = new QHBoxLayout;
    btnCreate = new QPushButton(QStringLiteral("Create Now"));
    auto* refresh = new QPushButton(QStringLiteral("Refresh drive"));
    auto* close = new QPushButton(QStringLiteral("&Close"));
    buttons->addWidget(btnCreate);
    buttons->addWidget(refresh);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(driveList, &QComboBox::currentIndexChanged, this, [this] { targetChanged(); });
    connect(folder, &QPushButton::clicked, this, [this] { btnfolderClick(); });
    connect(refresh, &QPushButton::clicked, this, [this] { btnrefreshClick(); });
    connect(btnCreate, &QPushButton::clicked, this, [this] { btnCreateClick(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

std::function<QString(QWidget*)>& TfrmCreatePortableVersion::FolderDialog() {
    static std::function<QString(QWidget*)> dialog = [](QWidget* parent) {
        return QFileDialog::getExistingDirectory(parent, QString(), QDir::homePath());
    };
    return dialog;
}

void TfrmCreatePortableVersion::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Drives may have come or gone since the last time, so each show made by the program rebuilds
    // the list; restoring a minimized window does not, and keeps the selection.
    if (!event->spontaneous()) FormActivate();
}

void TfrmCreatePortableVersion::FormActivate() {
    lbmsg->hide();
    btnrefreshClick();
}

void TfrmCreatePortableVersion::btnrefreshClick() {
    // Clearing and filling the box would emit currentIndexChanged and run targetChanged on a
    // half-built list. The signals stay blocked until the method returns, which is why
    // targetChanged is called explicitly at the end.
    const QSignalBlocker block(driveList);
    driveList->clear();
    // Removable drives are mounted under /media, /run/media or /mnt; system volumes are no target.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // The trailing slash limits the match to mounts below these folders: "/mnt/usb" is
        // accepted, while a volume mounted at "/mnt" itself is not.
        const bool removable = root.startsWith(QStringLiteral("/media/")) ||
                               root.startsWith(QStringLiteral("/run/media/")) ||
                               root.startsWith(QStringLiteral("/mnt/"));
        // isReadOnly() looks at how the volume is mounted and isWritable() at this user's
        // permissions; a target has to pass both.
        if (removable && volume.isValid() && volume.isReady() && !volume.isReadOnly() &&
            QFileInfo(root).isWritable())
            driveList->addItem(root);
    }
    // The home folder guarantees at least one entry, so index 0 below is valid. Being added last,
    // it is preselected only when no removable drive was found.
    if (driveList->findText(QDir::homePath()) < 0) driveList->addItem(QDir::homePath());
    driveList->setCurrentIndex(0);
    targetChanged();
}

void TfrmCreatePortableVersion::btnfolderClick() {
    const QString folder = FolderDialog()(this);
    if (!folder.isEmpty()) SetTargetBase(folder);
}

void TfrmCreatePortableVersion::SetTargetBase(const QString& folder) {
    int index = driveList->findText(folder);
    // A folder already listed is selected again, not added twice. A new one is appended, so its
    // index is the last one.
    if (index < 0) {
        driveList->addItem(folder);
        index = driveList->count() - 1;
    }
    driveList->setCurrentIndex(index);
    // setCurrentIndex emits nothing when the index is already current, so the update is also made
    // directly. A second run through the signal gives the same result.
    targetChanged();
}

void TfrmCreatePortableVersion::targetChanged() {
    const QString base = driveList->currentText();
    // cleanPath removes doubled separators: the base "/" gives "//vorlan", which becomes
    // "/vorlan".
    targetFolder_ = QDir::cleanPath(base + QStringLiteral("/vorlan"));
    lbdir->setText(QStringLiteral("Poartable version will be created under ") + targetFolder_ +
                   QStringLiteral(", choose a usb drive below:"));
    lbdir->show();
}

void TfrmCreatePortableVersion::btnCreateClick() {
    lbmsg->setText(QStringLiteral("Working..."));
    lbmsg->show();
    // The copy blocks the event loop, so pending events are handled now to let the "Working..."
    // text be painted.
    QApplication::processEvents();
    // The destructor clears and hides the label on every way out of the method, including a
    // declined question and the error returns.
    struct Hide {
        QLabel* label;
        ~Hide() {
            label->clear();
            label->hide();
        }
    } hide{lbmsg};

    // The loop below handles events, and a change of selection would alter targetFolder_. The
    // local copy keeps all files and the marker going to one folder.
    const QString target = targetFolder_;
    if (QFileInfo::exists(target)) {
        if (!ShowUserMessage(this, MessageKind::Question,
                             target + QStringLiteral(" already exists, override all files in this directory?")))
            return;
    } else {
        // mkpath also creates missing parents, so the second path alone would be enough; making
        // them one by one lets the error message name the folder that failed.
        for (const QString& folder : {target, target + QStringLiteral("/brenmorsoft/vorlan")}) {
            if (!QDir().mkpath(folder)) {
                ShowUserMessage(this, MessageKind::Error, QStringLiteral("Create directory failed: ") + folder);
                return;
            }
        }
    }
    // Missing companion files are passed over; each copy replaces a file of the same name.
    for (const auto& [name, source] : PortableSourceFiles()) {
        if (source.isEmpty() || !QFileInfo::exists(source)) continue;
        const QString destination = target + u'/' + name;
        // When the program runs from the target folder itself, source and destination are the same
        // file, and the remove below would delete the source. A destination that does not exist
        // yet has an empty canonical path, so it never matches.
        if (QFileInfo(source).canonicalFilePath() == QFileInfo(destination).canonicalFilePath()) continue;
        // QFile::copy does not overwrite an existing file, so the old one has to go first.
        QFile::remove(destination);
        QFile::copy(source, destination);
        QApplication::processEvents();
    }
    QFile marker(target + QStringLiteral("/portableversion.txt"));
    // Truncate replaces the marker of an earlier copy. The write is attempted only if the file
    // opened, and a short write counts as a failure too.
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        marker.write(QByteArray(4, '\0')) != 4) {
        ShowUserMessage(this, MessageKind::Error,
                        QStringLiteral("Copy files failed, make sure destination directory was writable "
                                       "and have enough disk space(about 20M) \n") +
                            marker.errorString());
        return;
    }
    marker.close();
    ShowUserMessage(this, MessageKind::Information,
                    QStringLiteral("Portable version create successfully under ") + target);
}

}  // namespace zant
