// TfrmRenameTable: the small modal dialog that asks for the old and the new name of a table or
// a column rename.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace zant {

/// TfrmRenameTable – "Rename table" / "Rename column". The main window sets the mode and the
/// starting texts before showing it.
class TfrmRenameTable : public QDialog {
public:
    explicit TfrmRenameTable(QWidget* parent);
    void PrepareForTable();
    void PrepareForColumn();
    /// FormActivate: the two edits receive the kept pair; the old-name edit takes the focus.
    void SetNames(const QString& source, const QString& target);

    QLineEdit* edSource() const { return edSource_; }
    QLineEdit* edTarget() const { return edTarget_; }
    QLabel* labelObjectToFind() const { return labelObjectToFind_; }
    QLabel* sourceHint() const { return sourceHint_; }
    QLabel* targetHint() const { return targetHint_; }

private:
    QLabel* labelObjectToFind_ = nullptr;
    QLabel* sourceHint_ = nullptr;
    QLabel* targetHint_ = nullptr;
    QLineEdit* edSource_ = nullptr;
    QLineEdit* edTarget_ = nullptr;
};

}  // namespace zant
