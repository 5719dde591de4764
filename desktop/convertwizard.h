// Tfrmbatchconvert: the batch conversion dialog. It configures one TFileConverter (the same
// converter the console program runs) with the dialect of the current options and runs it on
// the user-interface thread; the result is the batch log, shown afterwards.
#pragma once

#include <QDialog>
#include <QStringList>
#include <atomic>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zant {

/// Tfrmbatchconvert – created once by the main window, shown modally by "Batch".
class Tfrmbatchconvert : public QDialog {
public:
    /// `busy` is the program's busy flag, held for the length of a run (none: never held).
    explicit Tfrmbatchconvert(QWidget* parent, std::atomic<bool>* busy = nullptr);

    /// FormActivate: caption "Vorlan" and UpdateControls.
    void FormActivate();
    void UpdateControls();
    void btnSelectfilesClick();
    void btndirClick();
    /// "&Start": runs the batch, holding the busy flag (nothing happens while another run has
    /// it). An error that ends the run is shown, and the buttons are enabled again.
    void btnConvertClick();
    /// Whether a run goes on (the dialog handles events between the files of a folder).
    bool IsRunning() const { return running_; }

    /// The files chosen with "&Browse", in the dialog's order.
    QStringList ChosenFiles;
    /// The multi-file open dialog; replaced by tests. Empty when cancelled.
    static std::function<QStringList(QWidget* parent)>& OpenFilesDialog();
    /// The folder chooser, starting at `folder`; replaced by tests. Empty when cancelled.
    static std::function<QString(QWidget* parent, const QString& folder)>& FolderDialog();

    QRadioButton *rbconvertfile = nullptr, *rbconvertdir = nullptr;
    QPlainTextEdit* edfiles = nullptr;
    QPushButton* btnSelectfiles = nullptr;
    QLineEdit* Eddir = nullptr;
    QPushButton* btndir = nullptr;
    QCheckBox* cbincludesubdir = nullptr;
    QRadioButton *rbfiletypetxt = nullptr, *rbfiletypesql = nullptr, *rbfiletypeall = nullptr;
    QRadioButton *rbInplace = nullptr, *rbInplacewithbackup = nullptr, *rbseperatefile = nullptr;
    QLineEdit* edfext = nullptr;
    QButtonGroup* rgoutputtype = nullptr;
    QLabel* labeldb = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* btnConvert = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    /// The close box does nothing while a run goes on.
    void closeEvent(QCloseEvent* event) override;
    /// Esc does nothing while a run goes on.
    void reject() override;

private:
    std::atomic<bool>* busy_;
    bool running_ = false;
};

}  // namespace zant
