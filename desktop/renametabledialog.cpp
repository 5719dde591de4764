// The rename dialog's two modes.
#include "desktop/renametabledialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zant {

// Builds the one form both renames share; the two Prepare methods only swap its title, labels and
// hints, and the names are reached through the edit accessors. Ok and Cancel just close the dialog
// as accepted or rejected, so the names are not checked here.
TfrmRenameTable::TfrmRenameTable(QWidget* parent) : QDialog(parent) {
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox;
    auto* inner = new QVBoxLayout(frame);
    labelObjectToFind_ = new QLabel;
    edSource_ = new QLineEdit;
    sourceHint_ = new QLabel;
    edTarget_ = new QLineEdit;
    targetHint_ = new QLabel;
    inner->addWidget(labelObjectToFind_);
    inner->addWidget(edSource_);
    inner->addWidget(sourceHint_);
    inner->addWidget(new QLabel(QStringLiteral("Replace with:")));
    inner->addWidget(edTarget_);
    inner->addWidget(targetHint_);
    layout->addWidget(frame);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Ties the window to its size hint, so it refits when a mode change brings longer or shorter
    // texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Table mode is the starting state. The call has to follow the creation of the labels, as it
    // writes through their pointers.
    PrepareForTable();
}

void TfrmRenameTable::PrepareForTable() {
    setWindowTitle(QStringLiteral("Rename table"));
    labelObjectToFind_->setText(QStringLiteral("Table to find:"));
    sourceHint_->setText(QStringLiteral("Enter source table like this: tablename or schema.table"));
    targetHint_->setText(QStringLiteral("Enter target table like this: tablename or schema.table"));
}

// The old name needs its table in front, the new one is the bare column name. Text already in the
// edits stays until SetNames replaces it.
void TfrmRenameTable::PrepareForColumn() {
    setWindowTitle(QStringLiteral("Rename column"));
    labelObjectToFind_->setText(QStringLiteral("Column to find:"));
    sourceHint_->setText(QStringLiteral("schema.tablename.column or tablename.column"));
    targetHint_->setText(QStringLiteral("Enter target column like this: column"));
}

void TfrmRenameTable::SetNames(const QString& source, const QString& target) {
    edSource_->setText(source);
    edTarget_->setText(target);
    edSource_->setFocus();
}

}  // namespace zant
