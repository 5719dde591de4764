// The main window's commands that open windows of their own: the batch conversion, the table
// and column renames, and the portable copy.
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>

#include "converter/jcfregistrysettings.h"
#include "desktop/convertwizard.h"
#include "desktop/createportableversion.h"
#include "desktop/frmmain.h"
#include "desktop/renametabledialog.h"
#include "desktop/sqlrefactor.h"
#include "desktop/usermessages.h"

namespace zant {

// Creates the dialogs behind the batch, rename and portable commands and sets the callback that
// opens a batch log. It has to run before those commands, because they use the dialog pointers
// without a null check. A rename passes from its dialog through RenameCommand to RunRename, which
// rewrites the editor's whole text and reports on the message line. RunRename and the batch dialog
// work with the same busy flag.
void Tfrmmain::buildCommandWindows() {
    batchDialog_ = new Tfrmbatchconvert(this, BusyFlag());
    renameDialog_ = new TfrmRenameTable(this);
    portableDialog_ = new TfrmCreatePortableVersion(this);
    // The batch log opens in the user's program for text files; the name is one argument of
    // the opener, never a command line.
    GetRegSettings().OnViewLog = [](const std::filesystem::path& log) {
        const QString name = QString::fromStdString(log.string());
        QString reason;
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
            reason = QStringLiteral("the program xdg-open was not found.");
        else if (!QProcess::startDetached(QStringLiteral("xdg-open"), {name}))
            reason = QStringLiteral("xdg-open could not be started.");
        // The log is shown after a batch run: its dialog is the one in front.
        if (!reason.isEmpty())
            ShowUserMessage(QApplication::activeModalWidget(), MessageKind::Error,
                            QStringLiteral("Can not show the log ") + name + QStringLiteral(": ") +
                                reason);
    };
}

void Tfrmmain::BatchCommand() { batchDialog_->exec(); }

void Tfrmmain::RenameCommand(bool column) {
    ShowPage(PageSql);
    if (column)
        renameDialog_->PrepareForColumn();
    else
        renameDialog_->PrepareForTable();
    renameDialog_->SetNames(KeptRenameName(column, false), KeptRenameName(column, true));
    // Cancelling returns before the names are stored, so the pair kept from an earlier rename
    // stays as it was.
    if (renameDialog_->exec() != QDialog::Accepted) return;
    const QString oldName = renameDialog_->edSource()->text().trimmed();
    const QString newName = renameDialog_->edTarget()->text().trimmed();
    // The first index is 1 for columns and 0 for tables, the second 0 for the old name and 1 for
    // the new one. Storing comes before the checks in RunRename, so a rejected entry is kept too.
    renameNames_[column ? 1 : 0][0] = oldName;
    renameNames_[column ? 1 : 0][1] = newName;
    RunRename(column, oldName, newName);
}

void Tfrmmain::RunRename(bool column, const QString& oldName, const QString& newName) {
    const QString what = column ? QStringLiteral("column") : QStringLiteral("table");
    if (oldName.isEmpty()) {
        ShowUserMessage(this, MessageKind::Information,
                        QStringLiteral("Source %1 name can not be empty.").arg(what));
        return;
    }
    if (newName.isEmpty()) {
        ShowUserMessage(this, MessageKind::Information,
                        QStringLiteral("Target %1 name can not be empty.").arg(what));
        return;
    }
    // The claim is held until the method returns. When it can't be had, the rename ends here
    // without a message.
    const BusyClaim claim(BusyFlag());
    if (!claim) return;
    QString message;
    try {
        // Constructed inside the try block, so an exception from the parser setup or the
        // refactoring ends up as the message and the editor text stays untouched.
        TSQLRefactor refactor(Engine::ParserForVendor(Engine::DbVendor()), inputEditor_->text());
        const int count = column ? refactor.RenameColumn(oldName, newName)
                                 : refactor.RenameTable(oldName, newName);
        // With nothing renamed the text is not replaced, so no empty undo step appears; the
        // refactoring's message is still shown.
        if (count > 0) {
            // One undo step brings the old text back.
            inputEditor_->beginUndoAction();
            inputEditor_->SendScintilla(QsciScintilla::SCI_SETTARGETRANGE, 0L,
                                        inputEditor_->SendScintilla(QsciScintilla::SCI_GETLENGTH));
            // SCI_REPLACETARGET takes a length in bytes, so the size comes from the UTF-8 array,
            // where "é" counts as two.
            const QByteArray text = refactor.GetText().toUtf8();
            inputEditor_->SendScintilla(QsciScintilla::SCI_REPLACETARGET, text.size(), text.constData());
            inputEditor_->endUndoAction();
        }
        message = refactor.GetMessage();
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    }
    ShowMessageLine(message);
}

void Tfrmmain::CreatePortableVersionCommand() { portableDialog_->exec(); }

}  // namespace zant
