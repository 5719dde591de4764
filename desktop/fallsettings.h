// TFormAllSettings: the options dialog. It edits one options file with a live preview: each
// change on a page goes into the options at once and the sample script of the selected node is
// laid out again. Save, OK, Cancel and the closing question decide what reaches the file. The
// page table (name to page class) and the preview samples live here too.
#pragma once

#include <QDialog>
#include <QHash>
#include <functional>
#include <memory>
#include <span>

#include "desktop/cfgpages.h"

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class QsciScintilla;

namespace zant {

class PreviewFormatter;
class SqlLexer;
class Tfrmmain;

/// One row of the page table: a page name and the page class that serves it.
struct TFrameMapRecord {
    const char* PageName;
    const char* PageClass;  ///< the class name the made page carries
    PageFactory create;     ///< nullptr: the page is made by another window
};

/// The 29 rows of the page table, in their order.
std::span<const TFrameMapRecord> PageTable();

/// The sample the preview lays out for a lower-cased node caption (the general sample for any
/// other caption).
QString SampleFor(const QString& lowerCaption);

/// TFormAllSettings – the options dialog. One instance lives as long as the main window; it is
/// hidden until ShowForFile and hidden again (not destroyed) when it closes.
class TFormAllSettings : public QDialog {
public:
    explicit TFormAllSettings(Tfrmmain* mainWindow);
    ~TFormAllSettings() override;

    /// Loads the options file into the options and shows the dialog for it (not modal).
    void ShowForFile(const QString& fileName);
    /// The page factory of a page name (letter case ignored); nullptr when no row has it.
    virtual PageFactory FindPageClass(const QString& name) const;

    /// The node of a caption, letter case ignored; nullptr for an empty or unknown caption.
    QTreeWidgetItem* FindNode(const QString& caption) const;
    /// The page of the selected node; nullptr when it has none.
    TfrSettingsFrame* CurrentPage() const;
    /// The page made for a node; nullptr until its first selection.
    TfrSettingsFrame* PageOf(QTreeWidgetItem* node) const { return pages_.value(node); }
    TfrSettingsFrame* ShownPage() const { return shownPage_; }

    void btnsaveClick();
    void bbOKClick();
    void bbCancelClick();
    void bbHelpClick();

    /// Asks "Format option was changed, do you want to save it?"; true for Yes. Replaced by
    /// tests; the default asks with a warning box.
    std::function<bool()> AskSave;

    // Reached by tests.
    QTreeWidget* tree() const { return tvFrames_; }
    QsciScintilla* preview() const { return PreviewEditor_; }
    QString sampleSql() const { return SampleSql_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void buildTree();
    void FormShow();
    void tvFramesChange(QTreeWidgetItem* node);
    void CreatePageForNode(QTreeWidgetItem* node);
    void SelectSample(QTreeWidgetItem* node);
    void RefreshPreview();
    void ApplyEditorSettings();
    void PageChanged(TfrSettingsFrame* page);
    void ReleasePages(bool writeFirst);
    /// The nodes in depth-first order.
    QList<QTreeWidgetItem*> allNodes() const;
    /// Ends a showing: the closing question when the options changed, then hides the window.
    /// Runs while the busy flag is held.
    void FormClose();
    /// Closes the window from OK or Cancel, whose claim of the busy flag covers FormClose.
    void closeWithClaim();
    /// Reads the options file again (Cancel, No at the closing question) and shows its values in
    /// the main window's editors.
    void ReadOptionsBack();

    Tfrmmain* main_;
    QTreeWidget* tvFrames_ = nullptr;
    QWidget* pnlSet_ = nullptr;
    QsciScintilla* PreviewEditor_ = nullptr;
    SqlLexer* PreviewHighlighter_ = nullptr;
    std::unique_ptr<PreviewFormatter> PreviewFacade_;
    QString SampleSql_;
    TfrSettingsFrame* shownPage_ = nullptr;
    QHash<QTreeWidgetItem*, TfrSettingsFrame*> pages_;
    /// OK or Cancel holds the busy flag while it closes the window.
    bool holdingClaim_ = false;
};

}  // namespace zant
