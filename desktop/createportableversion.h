// TfrmCreatePortableVersion: copies the programs, the engine and their companion files into the
// folder "vorlan" under a chosen folder or mount point and writes the portable marker there, so
// that the copied programs keep their settings inside that folder.
#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace zant {

/// The files of a portable copy, in copy order: the name in the target and the file it is
/// copied from (empty when this installation has none).
QList<QPair<QString, QString>> PortableSourceFiles();

/// TfrmCreatePortableVersion – the modal dialog of "&Create Portable Version".
class TfrmCreatePortableVersion : public QDialog {
public:
    explicit TfrmCreatePortableVersion(QWidget* parent);

    /// FormActivate: the target list rebuilt, the target folder following its selection.
    void FormActivate();
    /// Rebuilds the list of targets: the writable removable drives, then the home folder.
    void btnrefreshClick();
    /// Adds a folder chosen with the folder dialog to the targets and selects it.
    void btnfolderClick();
    /// "Create Now": makes the copy.
    void btnCreateClick();
    /// Selects `folder` as the target (adding it to the list).
    void SetTargetBase(const QString& folder);
    /// The target: the chosen folder followed by "/vorlan".
    QString TargetFolder() const { return targetFolder_; }

    /// The folder chooser; replaced by tests. Empty when cancelled.
    static std::function<QString(QWidget* parent)>& FolderDialog();

    QComboBox* driveList = nullptr;
    QLabel* lbdir = nullptr;
    QLabel* lbmsg = nullptr;
    QPushButton* btnCreate = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void targetChanged();
    QString targetFolder_;
};

}  // namespace zant
