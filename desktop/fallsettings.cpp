// The options dialog: its window, the tree of pages, page creation on first selection, the
// preview, the buttons and the closing question.
#include "desktop/fallsettings.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "desktop/enginebridge.h"
#include "desktop/frmmain.h"
#include "desktop/sqllexer.h"

namespace zant {

namespace {

// Rows without a factory are pages made elsewhere (the template manager makes its own).
const TFrameMapRecord kPageTable[] = {
    {"general", "Tfrcfggeneral", NewTfrcfggeneral},
    {"Shortcut", "Tfrshortcut", NewTfrshortcut},
    {"Indentation", "Tfrindentation", NewTfrindentation},
    {"Alignments", "Tfralignments", NewTfralignments},
    {"BlankLines", "Tfrblanklines", NewTfrblanklines},
    {"Comments", "TfrComments", NewTfrComments},
    {"PreProcessor", "Tfrpreprocess", NewTfrpreprocess},
    {"Linebreaking", "Tfrlinebreaking", NewTfrlinebreaking},
    {"WhiteSpaces", "Tfrwhitespace", NewTfrwhitespace},
    {"Refactor", "TfrRefactor", NewTfrRefactor},
    {"Capitalisation", "TfrCapitalisation", NewTfrCapitalisation},
    {"OutputType", "Tfroutputtype", NewTfroutputtype},
    {"databases", "Tfrdatabase", NewTfrdatabase},
    {"select", "TfrSelect", NewTfrSelect},
    {"defaultoptions", "TfrDefaultOptions", NewTfrDefaultOptions},
    {"insert", "Tfrinsert", NewTfrinsert},
    {"createtable", "TfrCreateTable", NewTfrCreateTable},
    {"cte", "Tfrcte", NewTfrcte},
    {"declare", "Tfrdeclare", NewTfrdeclare},
    {"execute", "Tfrexecute", NewTfrexecute},
    {"expression", "TfrExpression", NewTfrExpression},
    {"parameters", "Tfrparameters", NewTfrparameters},
    {"case", "Tfrcase", NewTfrcase},
    {"linewidth", "Tfrlinewidth", NewTfrlinewidth},
    {"syntax highlighting", "Tfrsyntaxhighlighting", NewTfrsyntaxhighlighting},
    // The template manager's page lives in the template manager window; the tree has no node.
    {"template manager", "Tfrtemplatemanager", nullptr},
    {"line number", "TfrLineNumber", NewTfrLineNumber},
    {"update", "TfrUpdate", NewTfrUpdate},
    {"subquery", "TfrSubquery", NewTfrSubquery},
};

/// The tree: top-level captions, and the children of "Formatter Options", in display order.
constexpr const char* kFormatterOptions = "Formatter Options";
// Each caption must match a PageName in kPageTable, letter case aside, since FindPageClass looks
// pages up by the node's text: "SubQuery" finds the "subquery" row. A caption without a row would
// give a node that shows no page.
constexpr const char* kFormatterPages[] = {
    "Alignments",  "BlankLines",  "Capitalisation", "Case",           "Comments",
    "Createtable", "CTE",         "Declare",        "DefaultOptions", "Execute",
    "Expression",  "Indentation", "Insert",         "Line Number",    "Linewidth",
    "Parameters",  "Refactor",    "Select",         "SubQuery",       "Syntax Highlighting",
    "Update",      "WhiteSpaces"};

/// The busy flag of the main window; none without a main window.
std::atomic<bool>* busyFlagOf(Tfrmmain* main) {
    return main != nullptr ? main->BusyFlag() : nullptr;
}

}  // namespace

std::span<const TFrameMapRecord> PageTable() { return kPageTable; }

// The main window must exist, because the constructor already asks it for the engine. The window
// is built hidden and empty of pages; ShowForFile loads a file and pages are made as nodes are
// selected.
TFormAllSettings::TFormAllSettings(Tfrmmain* mainWindow) : QDialog(mainWindow), main_(mainWindow) {
    setObjectName(QStringLiteral("TFormAllSettings"));
    setWindowTitle(QStringLiteral("Vorlan Options"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint);
    setModal(false);
    resize(1008, 640);
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* save = new QPushButton(QStringLiteral("&Save"));
    save->setObjectName(QStringLiteral("btnsave"));
    // Buttons in a dialog become the default when focused unless this is off. Turning it off for
    // Save and Cancel keeps the Enter key on OK.
    save->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("bbOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("bbCancel"));
    cancel->setAutoDefault(false);
    top->addWidget(save);
    top->addWidget(ok);
    top->addWidget(cancel);
    top->addStretch();
    layout->addLayout(top);
    connect(save, &QPushButton::clicked, this, [this] { btnsaveClick(); });
    connect(ok, &QPushButton::clicked, this, [this] { bbOKClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { bbCancelClick(); });

    auto* columns = new QSplitter(Qt::Horizontal);
    auto* left = new QSplitter(Qt::Vertical);
    tvFrames_ = new QTreeWidget;
    tvFrames_->setObjectName(QStringLiteral("tvFrames"));
    tvFrames_->setHeaderHidden(true);
    tvFrames_->setIndentation(19);
    tvFrames_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tree is filled before currentItemChanged is connected further down, so building it
    // cannot start page creation while the panel and the preview do not exist yet.
    buildTree();
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("pnlSet"));
    panel->setFrameShape(QFrame::Box);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    pnlSet_ = panel;
    // A page taller than the panel scrolls instead of growing the window.
    auto* scroll = new QScrollArea;
    scroll->setWidget(panel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    left->addWidget(tvFrames_);
    left->addWidget(scroll);
    left->setSizes({137, 460});
    auto* preview = new QWidget;
    preview->setObjectName(QStringLiteral("Panel1"));
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(left);
    columns->addWidget(preview);
    columns->setSizes({424, 584});
    layout->addWidget(columns, 1);

    // FormCreate
    PreviewEditor_ = new QsciScintilla(preview);
    PreviewEditor_->setObjectName(QStringLiteral("PreviewEditor"));
    // The lexer is a child of the editor and is destroyed with it, so the dialog keeps a plain
    // pointer. The formatter on the next line has no such parent and is held by unique_ptr.
    PreviewHighlighter_ = new SqlLexer(main_->engine(), PreviewEditor_);
    PreviewFacade_ = std::make_unique<PreviewFormatter>();
    // An empty caption matches no sample row, so the dialog starts with the general script.
    SampleSql_ = SampleFor(QString());

    connect(tvFrames_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { tvFramesChange(current); });
    // Set as a replaceable function rather than called directly, so FormClose can be run without a
    // message box. Closing the box by other means than Yes counts as No, which discards the
    // changes.
    AskSave = [this] {
        return QMessageBox::warning(
                   this, windowTitle(),
                   QStringLiteral("Format option was changed, do you want to save it?"),
                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
}

TFormAllSettings::~TFormAllSettings() {
    // Pages are children of the panel and go with it; only the map is cleared first.
    pages_.clear();
}

// Only captions are stored in the nodes. The page, the sample and FindNode all work from that
// text, so renaming a node also means changing the page table and, where it has its own script,
// the sample table.
void TFormAllSettings::buildTree() {
    auto add = [](QTreeWidgetItem* parent, const char* caption) {
        auto* item = new QTreeWidgetItem(parent, {QString::fromLatin1(caption)});
        return item;
    };
    tvFrames_->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Databases")}));
    auto* group = new QTreeWidgetItem({QString::fromLatin1(kFormatterOptions)});
    tvFrames_->addTopLevelItem(group);
    for (const char* caption : kFormatterPages) add(group, caption);
    tvFrames_->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("OutputType")}));
    tvFrames_->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("PreProcessor")}));
}

// The iterator visits a parent before its children, from top to bottom. ReleasePages relies on
// this list for a fixed order of writing, which walking the hash would not give.
QList<QTreeWidgetItem*> TFormAllSettings::allNodes() const {
    QList<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(tvFrames_); *it; ++it) nodes.append(*it);
    return nodes;
}

// The result is nullptr both for a name without a row and for a row whose page is made elsewhere;
// CreatePageForNode treats the two alike and leaves the node without a page.
PageFactory TFormAllSettings::FindPageClass(const QString& name) const {
    for (const TFrameMapRecord& row : kPageTable)
        if (name.compare(QString::fromLatin1(row.PageName), Qt::CaseInsensitive) == 0)
            return row.create;
    return nullptr;
}

QTreeWidgetItem* TFormAllSettings::FindNode(const QString& caption) const {
    if (caption.isEmpty()) return nullptr;
    for (QTreeWidgetItem* node : allNodes())
        if (node->text(0).compare(caption, Qt::CaseInsensitive) == 0) return node;
    return nullptr;
}

// This follows the tree's selection, not shownPage_. A node that has no page, such as the
// "Formatter Options" group, gives nullptr.
TfrSettingsFrame* TFormAllSettings::CurrentPage() const {
    QTreeWidgetItem* node = tvFrames_->currentItem();
    return node != nullptr ? pages_.value(node) : nullptr;
}

void TFormAllSettings::ShowForFile(const QString& fileName) {
    // The file name must be set before ReadConfig, which takes no path of its own. The options
    // then have to be in place before the editor settings and the first page read them.
    Engine::SetConfigFile(fileName);
    Engine::ReadConfig();  // a missing or unreadable file leaves the defaults
    // indexOf returns -1 until the editor has been added, so later showings of the same dialog do
    // not add it again.
    if (PreviewEditor_->parentWidget()->layout()->indexOf(PreviewEditor_) < 0)
        PreviewEditor_->parentWidget()->layout()->addWidget(PreviewEditor_);
    PreviewEditor_->setReadOnly(true);
    ApplyEditorSettings();
    setWindowTitle(QStringLiteral("Formatter Options: ") + fileName);
    show();
    FormShow();
}

void TFormAllSettings::FormShow() {
    tvFrames_->expandAll();
    QTreeWidgetItem* node = FindNode(QStringLiteral("databases"));
    {
        // Selecting the node would otherwise call tvFramesChange through the signal, and the
        // direct call below would run it a second time. With signals blocked it runs once, whether
        // or not the selection changed.
        const QSignalBlocker block(tvFrames_);
        tvFrames_->setCurrentItem(node);
    }
    // Run even when the node was selected already, so the page shows and the preview is laid out.
    tvFramesChange(node);
}

// Order matters: the page is created first because SelectSample only acts on nodes that have one.
// The old page is then hidden before the new one is activated and shown, so the panel holds one
// visible page at a time.
void TFormAllSettings::tvFramesChange(QTreeWidgetItem* node) {
    if (node == nullptr) return;
    CreatePageForNode(node);
    SelectSample(node);
    if (shownPage_ != nullptr) shownPage_->hide();
    // Cleared before the lookup, so a node without a page leaves the panel empty and no stale
    // pointer behind.
    shownPage_ = nullptr;
    if (TfrSettingsFrame* page = pages_.value(node)) {
        page->Activate();
        page->show();
        shownPage_ = page;
    }
}

void TFormAllSettings::CreatePageForNode(QTreeWidgetItem* node) {
    // A page is made once per showing and kept in the map, so going back to a node keeps its
    // controls as the user left them. ReleasePages empties the map when the dialog closes.
    if (pages_.contains(node)) return;
    const PageFactory create = FindPageClass(node->text(0));
    if (create == nullptr) return;
    TfrSettingsFrame* page = create(main_, pnlSet_);
    page->hide();
    pnlSet_->layout()->addWidget(page);
    page->Read();
    // Connected only after Read, so filling the controls from the options cannot be taken for a
    // user's change and written back.
    page->OnChange = [this](TfrSettingsFrame* changed) { PageChanged(changed); };
    pages_.insert(node, page);
}

void TFormAllSettings::SelectSample(QTreeWidgetItem* node) {
    // A node without a page keeps the previous sample in the preview. Selecting the "Formatter
    // Options" group, for example, changes nothing there.
    if (!pages_.contains(node)) return;
    SampleSql_ = SampleFor(node->text(0).toLower());
    RefreshPreview();
}

void TFormAllSettings::RefreshPreview() {
    PreviewEditor_->clear();
    PreviewEditor_->setText(PreviewFacade_->Format(SampleSql_));
}

void TFormAllSettings::ApplyEditorSettings() {
    PreviewHighlighter_->SetDialect(Engine::HighlighterDialect(Engine::DbVendor()));
    QFont font(Engine::FontName());
    font.setStyleHint(QFont::Monospace);
    // Qt accepts only point sizes above zero, so a stored size of 0 or less is raised to 1.
    font.setPointSize(qMax(1, Engine::FontSize()));
    PreviewHighlighter_->ApplyOptions(font, palette().color(QPalette::Base));
    main_->RefreshHighlighters();  // also the right margin of the main window's editors
    PreviewEditor_->setLexer(PreviewHighlighter_);
    PreviewEditor_->setMarginsFont(font);
    PreviewEditor_->setEdgeMode(QsciScintilla::EdgeLine);
    // Without tabs the editor's tab width is fixed at 2; the stored tab size counts only while
    // tabs are in use.
    PreviewEditor_->setTabWidth(Engine::UseTab() ? Engine::TabSize() : 2);
    PreviewEditor_->setEdgeColumn(Engine::LineWidth());
}

void TFormAllSettings::PageChanged(TfrSettingsFrame* page) {
    // While another run holds the busy flag the change waits for the page's next change or
    // the release of the pages.
    const BusyClaim claim(busyFlagOf(main_));
    if (!claim) return;
    // The page must be written first: the editor settings and the preview are both taken from the
    // options, not from the page's controls.
    page->Write();
    ApplyEditorSettings();
    RefreshPreview();
}

void TFormAllSettings::ReleasePages(bool writeFirst) {
    // Dropped before the pages are deleted, since tvFramesChange hides whatever this points to on
    // the next showing and would otherwise touch a deleted page.
    shownPage_ = nullptr;
    for (QTreeWidgetItem* node : allNodes()) {
        // take removes the entry as it returns it, and gives nullptr for nodes never selected.
        // With the map empty, the next showing builds new pages that read the options of the file
        // then loaded.
        TfrSettingsFrame* page = pages_.take(node);
        if (page == nullptr) continue;
        if (writeFirst) page->Write();
        delete page;
    }
}

// Pages are not written here because PageChanged has already put each accepted change into the
// options. The dialog and its pages stay open.
void TFormAllSettings::btnsaveClick() {
    const BusyClaim claim(busyFlagOf(main_));
    if (!claim) return;
    Engine::SaveConfig();
    main_->ShowStatusInfo();
}

void TFormAllSettings::bbOKClick() {
    const BusyClaim claim(busyFlagOf(main_));
    if (!claim) return;
    // Writing the pages comes before the dirty check, so a change that PageChanged had to skip
    // while the busy flag was taken still reaches the options and the file.
    ReleasePages(true);
    if (Engine::IsDirty()) Engine::SaveConfig();
    main_->ShowStatusInfo();
    closeWithClaim();
}

void TFormAllSettings::bbCancelClick() {
    const BusyClaim claim(busyFlagOf(main_));
    if (!claim) return;
    // The pages go without being written, but earlier changes are already in the options through
    // PageChanged. Reading the file again is what undoes them, and it is needed only when the flag
    // is set.
    ReleasePages(false);
    if (Engine::IsDirty()) ReadOptionsBack();
    main_->ShowStatusInfo();
    closeWithClaim();
}

void TFormAllSettings::closeWithClaim() {
    // close() runs closeEvent before it returns. The mark tells closeEvent that the claim is
    // already held; without it the handler would try to claim the flag again, be refused, and keep
    // the window open.
    holdingClaim_ = true;
    close();
    holdingClaim_ = false;
}

void TFormAllSettings::ReadOptionsBack() {
    Engine::ReadConfig();
    // Cleared whatever ReadConfig returned, so FormClose, which runs after this on Cancel, finds
    // no change and does not ask.
    Engine::SetDirty(false);
    // The main window's editors showed the discarded colours, font and margin.
    main_->RefreshHighlighters();
}

// Qt calls this for the Escape key. It takes the Cancel path, so the changes are dropped without a
// question, and the dialog stays open if the busy flag is taken.
void TFormAllSettings::reject() { bbCancelClick(); }

void TFormAllSettings::bbHelpClick() {
    if (TfrSettingsFrame* page = CurrentPage())
        page->ShowHelp();
    else
        TfrSettingsFrame::HelpSystem()(10);
}

void TFormAllSettings::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        bbHelpClick();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

void TFormAllSettings::closeEvent(QCloseEvent* event) {
    // close() on a hidden window still delivers this event, so the test keeps FormClose to one run
    // per showing. The event is accepted here without calling QDialog's handler, which would call
    // reject() and so run Cancel.
    if (isVisible()) {
        if (holdingClaim_) {
            FormClose();
        } else {
            // The close box asks the closing question, which may save or read the options:
            // while a hot-key run holds the flag the window stays open.
            const BusyClaim claim(busyFlagOf(main_));
            if (!claim) {
                event->ignore();
                return;
            }
            FormClose();
        }
    }
    event->accept();
}

// The flag is checked again even after OK or Cancel. By then their pages are already released, so
// the ReleasePages call finds an empty map and does nothing.
void TFormAllSettings::FormClose() {
    if (Engine::IsDirty()) {
        if (AskSave()) {
            // The pages are written before the save, so values still only in the controls are part
            // of the file.
            ReleasePages(true);
            Engine::SaveConfig();
        } else {
            ReleasePages(false);
            ReadOptionsBack();
        }
    } else {
        ReleasePages(false);
    }
    main_->ShowStatusInfo();
    main_->EnableOptionsAction(true);
}

}  // namespace zant
