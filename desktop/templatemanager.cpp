// The layout-template list and the template manager.
#include "desktop/templatemanager.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "desktop/enginebridge.h"
#include "desktop/frmmain.h"
#include "desktop/usermessages.h"

namespace zant {

namespace {

// The number is the slot's Number, counted from 1: the second slot is kept in section template_2.
QString sectionName(int n) { return QStringLiteral("template_") + QString::number(n); }

/// The main window's busy flag; a command does nothing while a hot-key run has it.
std::atomic<bool>* busyFlagOf(Tfrmmain* main) {
    return main != nullptr ? main->BusyFlag() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The list

void LayoutTemplates::Load(const IniSettings& settings, const QString& templateFolder) {
    // Rebuilds the list from the settings, picks the active template and loads its options into
    // the engine. It starts from empty slots, so nothing of an earlier load remains.
    ActiveOptionsFile.clear();
    Slots.fill(TemplateSlot{});
    // Slot 1 is made here on each load and not read from the settings; WriteSections likewise
    // starts at 2.
    Slots[0] = {1, false, QStringLiteral("Default"), templateFolder + QStringLiteral("default.ini")};
    for (int n = 2; n <= kSlotCount; ++n) {
        const QString section = sectionName(n);
        // A missing section leaves its slot unused. Such gaps are allowed until Sort closes them.
        if (!settings.SectionExists(section)) continue;
        TemplateSlot& slot = Slots[n - 1];
        slot.Number = n;
        slot.IsActive = settings.ReadBool(section, QStringLiteral("isactive"), false);
        slot.Title = settings.ReadString(section, QStringLiteral("title"), QStringLiteral("unknow"));
        slot.FileName = settings.ReadString(section, QStringLiteral("filename"), QString());
        // A template whose file is gone cannot stay active, so that the default can take over
        // below.
        if (slot.IsActive && !QFileInfo::exists(slot.FileName)) slot.IsActive = false;
    }
    // Sorting packs the used slots to the front, which lets the next loop stop at the first unused
    // one.
    Sort();
    for (int i = 1; i < kSlotCount && Slots[i].IsUsed(); ++i) {
        if (Slots[i].IsActive) {
            ActiveOptionsFile = Slots[i].FileName;
            break;
        }
    }
    // No usable template was marked active, so the default becomes the active one.
    if (ActiveOptionsFile.isEmpty() || !QFileInfo::exists(ActiveOptionsFile)) {
        Slots[0].IsActive = true;
        ActiveOptionsFile = Slots[0].FileName;
    }
    // Only the default file can still be missing here, as another template's file was checked
    // above. It is written now so that ReadConfig finds it.
    if (!QFileInfo::exists(ActiveOptionsFile)) {
        // A default file that cannot be written leaves the built-in defaults in the options.
        Engine::SetConfigFile(ActiveOptionsFile);
        Engine::SaveConfig();
    }
    Engine::SetConfigFile(ActiveOptionsFile);
    Engine::ReadConfig();
}

// Puts used slots before unused ones, by ascending Number, then renumbers them without gaps.
// Numbers 1, 3 and 5 become 1, 2 and 3. Afterwards the used slot at index i has Number i + 1, a
// rule that the section names and the page's row numbers depend on.
void LayoutTemplates::Sort() {
    for (int i = 0; i < kSlotCount; ++i) {
        for (int k = i + 1; k < kSlotCount; ++k) {
            if (Slots[k].IsUsed() && (!Slots[i].IsUsed() || Slots[i].Number > Slots[k].Number))
                std::swap(Slots[i], Slots[k]);
        }
    }
    for (int i = 0; i < kSlotCount && Slots[i].IsUsed(); ++i) Slots[i].Number = i + 1;
}

// Sorts first, so that index n - 1 and section n belong together.
void LayoutTemplates::WriteSections(IniSettings& settings) {
    Sort();
    for (int n = 2; n <= kSlotCount; ++n) {
        const TemplateSlot& slot = Slots[n - 1];
        const QString section = sectionName(n);
        if (!slot.IsUsed()) {
            // Clears what a shrunken list leaves behind: when three templates become two,
            // template_3 must go, or the next Load would bring the removed entry back.
            settings.EraseSection(section);
            continue;
        }
        settings.WriteBool(section, QStringLiteral("isactive"), slot.IsActive);
        settings.WriteString(section, QStringLiteral("title"), slot.Title);
        settings.WriteString(section, QStringLiteral("filename"), slot.FileName);
    }
}

bool LayoutTemplates::SaveTemplateList(const QString& settingsFile) {
    IniSettings file;
    // The file is opened before the sections are changed, so the edits are made to its existing
    // content and Update writes the result.
    file.Open(settingsFile);
    WriteSections(file);
    return file.Update();
}

QString LayoutTemplates::ActiveTemplateTitle() const {
    for (const TemplateSlot& slot : Slots) {
        if (slot.IsUsed() && slot.IsActive) return slot.Title;
    }
    // Reached when no slot is marked active, as after the active template has been removed.
    return QStringLiteral("N/A");
}

// Returns a slot number, not an index. After sorting, the first unused slot follows the used ones:
// with three templates the result is 4. A full list gives kSlotCount + 1, which the caller must
// test before indexing.
int LayoutTemplates::FirstFreeTemplateSlot() {
    Sort();
    for (int i = 0; i < kSlotCount; ++i) {
        if (!Slots[i].IsUsed()) return i + 1;
    }
    return kSlotCount + 1;
}

// ---------------------------------------------------------------------------------------------
// The page

Tfrtemplatemanager::Tfrtemplatemanager(Tfrmmain* host, QWidget* parent)
    : TfrSettingsFrame(host, parent) {
    auto* layout = new QVBoxLayout(this);
    list_ = new QTreeWidget;
    list_->setHeaderLabels({QStringLiteral("Active"), QStringLiteral("Title"), QStringLiteral("File")});
    list_->setRootIsDecorated(false);
    list_->header()->setStretchLastSection(true);
    layout->addWidget(list_);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { SetOptionsClick(); });

    auto* commands = new QHBoxLayout;
    // The button gets its parent only when its row is added to the page's layout. The member
    // pointer is captured by value because the connection outlives this constructor's locals.
    auto button = [this](QBoxLayout* row, const char* caption, void (Tfrtemplatemanager::*run)()) {
        auto* b = new QPushButton(QString::fromLatin1(caption));
        connect(b, &QPushButton::clicked, this, [this, run] { (this->*run)(); });
        row->addWidget(b);
    };
    button(commands, "&Activate", &Tfrtemplatemanager::ActivateClick);
    button(commands, "Set Options", &Tfrtemplatemanager::SetOptionsClick);
    button(commands, "&Remove", &Tfrtemplatemanager::RemoveClick);
    button(commands, "Restore to default", &Tfrtemplatemanager::RestoreDefaultClick);
    layout->addLayout(commands);

    auto* add = new QGridLayout;
    title_ = new QLineEdit;
    file_ = new QLineEdit;
    add->addWidget(new QLabel(QStringLiteral("Title")), 0, 0);
    add->addWidget(title_, 0, 1);
    add->addWidget(new QLabel(QStringLiteral("Template File")), 1, 0);
    add->addWidget(file_, 1, 1);
    auto* choose = new QPushButton(QStringLiteral("Choose"));
    connect(choose, &QPushButton::clicked, this, [this] { ChooseClick(); });
    add->addWidget(choose, 1, 2);
    layout->addLayout(add);
    auto* adding = new QHBoxLayout;
    button(adding, "Clone a template  from active formatter  options", &Tfrtemplatemanager::CloneClick);
    button(adding, "Add an existing template file", &Tfrtemplatemanager::AddExistingClick);
    layout->addLayout(adding);
}

// Returns a reference to the one stored function, so assigning to it replaces the dialog for every
// page. The standard one is a save dialog, which also accepts the name of a file that does not
// exist yet, as cloning needs.
std::function<QString(QWidget*, const QString&)>& Tfrtemplatemanager::ChooseFileDialog() {
    static std::function<QString(QWidget*, const QString&)> dialog = [](QWidget* parent,
                                                                       const QString& folder) {
        return QFileDialog::getSaveFileName(parent, QString(), folder);
    };
    return dialog;
}

LayoutTemplates& Tfrtemplatemanager::templates() const { return host()->Templates(); }

// The row number serves directly as the index into Slots. This holds because FillTemplateList adds
// the sorted slots in order, so the list must be refilled after any change to the slots. Without a
// selection the result is -1.
int Tfrtemplatemanager::selectedSlot() const {
    const QTreeWidgetItem* item = list_->currentItem();
    if (item == nullptr || !item->isSelected()) return -1;
    return list_->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
}

void Tfrtemplatemanager::Write() {
    templates().SaveTemplateList(host()->SettingsFileName());
}

void Tfrtemplatemanager::FillTemplateList() {
    list_->clear();
    LayoutTemplates& list = templates();
    list.Sort();
    for (const TemplateSlot& slot : list.Slots) {
        // The used slots are packed to the front, so the first unused one ends the list.
        if (!slot.IsUsed()) break;
        auto* item = new QTreeWidgetItem(
            list_, {slot.IsActive ? QStringLiteral("Y") : QString(), slot.Title, slot.FileName});
        // The active template's row is selected again, since clearing the list dropped the
        // selection.
        if (slot.IsActive) {
            list_->setCurrentItem(item);
            item->setSelected(true);
        }
    }
}

void Tfrtemplatemanager::captionManager(const QString& file) {
    if (TfrmTemplateManager* manager = host()->TemplateManager())
        manager->setWindowTitle(QStringLiteral("Formatter Options: ") + file);
}

// Switches the engine to the selected template. A row must be selected, because the index is used
// unchecked; both callers test that and take the busy flag first. A missing file returns false
// before any state is changed.
bool Tfrtemplatemanager::activateSelected() {
    const int index = selectedSlot();
    TemplateSlot& slot = templates().Slots[index];
    if (!QFileInfo::exists(slot.FileName)) {
        ShowUserMessage(this, MessageKind::Warning, QStringLiteral("File not exists: ") + slot.FileName);
        return false;
    }
    // The options of the template being left go back into their own file first.
    Engine::SaveConfig();
    // All marks are cleared before one is set, so a single template ends up active.
    for (TemplateSlot& s : templates().Slots) s.IsActive = false;
    slot.IsActive = true;
    // The file name changes after the save and before the read. Setting it earlier would write the
    // old template's options into the new file.
    Engine::SetConfigFile(slot.FileName);
    Engine::ReadConfig();
    captionManager(slot.FileName);
    return true;
}

void Tfrtemplatemanager::ActivateClick() {
    if (selectedSlot() < 0) return;
    // The claim lasts to the end of the method, so a hot-key run cannot format while the options
    // are being swapped.
    const BusyClaim busy(busyFlagOf(host()));
    if (!busy || !activateSelected()) return;
    // Saved after the switch, so that the next Load finds the new active mark.
    templates().SaveTemplateList(host()->SettingsFileName());
    FillTemplateList();
    host()->RefreshHighlighters();
    host()->ShowStatusInfo();
}

void Tfrtemplatemanager::SetOptionsClick() {
    if (selectedSlot() < 0) return;
    QString file;
    {
        // The claim ends with this block and is not held while the options dialog is open.
        const BusyClaim busy(busyFlagOf(host()));
        if (!busy || !activateSelected()) return;
        file = Engine::ConfigFile();
        FillTemplateList();
    }
    if (TfrmTemplateManager* manager = host()->TemplateManager()) manager->close();
    host()->ShowOptionsDialog(file);
}

void Tfrtemplatemanager::RemoveClick() {
    const int index = selectedSlot();
    if (index < 0) return;
    TemplateSlot& slot = templates().Slots[index];
    // The default template must stay, as Load and the removal of an active template fall back on
    // it.
    if (slot.Number == 1) {
        ShowUserMessage(this, MessageKind::Warning,
                        QStringLiteral("Can not remove system default option file!"));
        list_->setFocus();
        return;
    }
    if (ShowUserMessage(this, MessageKind::Question,
                        QStringLiteral("Do you want to remove this template: ") + slot.Title +
                            QStringLiteral(" ?"))) {
        // Claimed only after the answer, so the flag is not held while the question waits for the
        // user.
        const BusyClaim busy(busyFlagOf(host()));
        if (busy) {
            // Pending options are written to their current file before anything is switched.
            // Removing a template empties its slot only; its file stays on disk.
            Engine::SaveConfig();
            if (slot.IsActive) {
                // "Default" is loaded but not marked active: the status shows "N/A".
                const QString defaults = templates().Slots[0].FileName;
                Engine::SetConfigFile(defaults);
                Engine::ReadConfig();
                captionManager(defaults);
            }
            // Saving sorts the slots and moves later ones into this gap. The reference may then
            // stand for another template, so it must not be used after this line.
            slot = TemplateSlot{};
            templates().SaveTemplateList(host()->SettingsFileName());
            FillTemplateList();
            host()->RefreshHighlighters();
            host()->ShowStatusInfo();
        }
    }
    list_->setFocus();
}

// Writes the built-in defaults into the selected template's file. The engine has one set of
// options in memory, so for an inactive template the current set is saved first and read back at
// the end. For the active template the defaults simply stay loaded.
void Tfrtemplatemanager::RestoreDefaultClick() {
    const int index = selectedSlot();
    if (index < 0) return;
    const BusyClaim busy(busyFlagOf(host()));
    if (!busy) return;
    // A copy, so the later steps work with fixed values.
    const TemplateSlot slot = templates().Slots[index];
    QString remembered;
    if (!slot.IsActive) {
        Engine::SaveConfig();
        // The file name must be noted before SetConfigFile below replaces it.
        remembered = Engine::ConfigFile();
    }
    Engine::InitDefaultConfig();
    Engine::SetConfigFile(slot.FileName);
    const QString text = QStringLiteral("Default formatter options saved to file:") + slot.FileName;
    // SaveConfig reports success with 0.
    if (Engine::SaveConfig() == 0)
        ShowUserMessage(this, MessageKind::Information, text + QStringLiteral(" successfully"));
    else
        ShowUserMessage(this, MessageKind::Error, text + QStringLiteral(" failed"));
    if (!slot.IsActive) {
        Engine::SetConfigFile(remembered);
        Engine::ReadConfig();
    }
    host()->RefreshHighlighters();
}

void Tfrtemplatemanager::ChooseClick() {
    const QString file = ChooseFileDialog()(this, host()->DataFolder());
    // An empty result means that the dialog was cancelled, and the name already typed is kept.
    if (!file.isEmpty()) file_->setText(file);
}

void Tfrtemplatemanager::CloneClick() { AddTemplate(true); }

void Tfrtemplatemanager::AddExistingClick() {
    const QString file = file_->text().trimmed();
    if (!QFileInfo::exists(file)) {
        ShowUserMessage(this, MessageKind::Warning, QStringLiteral("File not exists: ") + file);
        return;
    }
    AddTemplate(false);
}

// Adds the title and file in the entry fields as a new template. With clone, the engine's current
// options are first written to the file; without it, the file is taken as it is. Each check
// returns before the list is touched.
void Tfrtemplatemanager::AddTemplate(bool clone) {
    const int n = templates().FirstFreeTemplateSlot();
    if (n > LayoutTemplates::kSlotCount) {
        ShowUserMessage(this, MessageKind::Warning,
                        QStringLiteral("Max tempaltes is %1, please remove some unused template "
                                       "files before add new one.")
                            .arg(LayoutTemplates::kSlotCount));
        return;
    }
    const QString title = title_->text().trimmed();
    const QString file = file_->text().trimmed();
    if (title.isEmpty()) {
        ShowUserMessage(this, MessageKind::Warning, QStringLiteral("Title can not be empty!"));
        return;
    }
    if (file.isEmpty()) {
        ShowUserMessage(this, MessageKind::Warning, QStringLiteral("File can not be empty!"));
        return;
    }
    if (clone) {
        // Cloning refuses an existing file, which would otherwise be overwritten with the current
        // options.
        if (QFileInfo::exists(file)) {
            ShowUserMessage(this, MessageKind::Warning,
                            QStringLiteral("File already exists: ") + file +
                                QStringLiteral(", please pickup a new file name!"));
            return;
        }
        // The file is written before the slot is filled, so a failed write leaves no entry without
        // a file.
        if (Engine::SaveConfigToFile(file) != 0) {
            ShowUserMessage(this, MessageKind::Error, QStringLiteral("File can not be written: ") + file);
            return;
        }
    }
    // Slot numbers start at 1 and indexes at 0: number 4 goes to Slots[3]. The new template is not
    // active until the user activates it.
    templates().Slots[n - 1] = {n, false, title, file};
    templates().SaveTemplateList(host()->SettingsFileName());
    FillTemplateList();
}

// ---------------------------------------------------------------------------------------------
// The window

TfrmTemplateManager::TfrmTemplateManager(Tfrmmain* host) : QDialog(host) {
    setWindowTitle(QStringLiteral("Template Manager"));
    // Not modal, so the main window stays usable while the manager is open.
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    page_ = new Tfrtemplatemanager(host, this);
    layout->addWidget(page_);
    auto* close = new QPushButton(QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(640, 420);
}

}  // namespace zant
