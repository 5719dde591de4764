// Layout templates: the list of up to 30 named options files, its sections in the desktop
// settings file, the choice of the options file at start, and the template manager (its page
// and its window) with the commands that activate, add, remove and reset templates.
#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "desktop/frmbasesettingsframe.h"

class QLineEdit;
class QTreeWidget;

namespace zant {

class IniSettings;
class Tfrmmain;

/// TemplateSlot – one place of the template list.
struct TemplateSlot {
    int Number = -1;        ///< 1..30; -1 = free
    bool IsActive = false;  ///< this template's file is the loaded options file
    QString Title;          ///< the name shown to the user
    QString FileName;       ///< full path of the options file
    bool IsUsed() const { return Number != -1; }
};

/// LayoutTemplates – the 30 slots, owned by the main window. Slot 1 is always "Default"
/// (default.ini in the template folder), never stored and never removed.
class LayoutTemplates {
public:
    static constexpr int kSlotCount = 30;

    /// LoadTemplatesAndOptions without the dictionary and keyword steps (the main window runs
    /// those): reads the list, picks the active options file (creating default.ini from the
    /// built-in defaults when it is missing) and reads it into the options.
    void Load(const IniSettings& settings, const QString& templateFolder);
    /// Used slots first, in number order, renumbered 1, 2, 3 ...; free slots after them.
    void Sort();
    /// Sorts, then writes "template_2" to "template_30" (erasing the sections of free slots).
    void WriteSections(IniSettings& settings);
    /// WriteSections into the settings file on disk at once; false when it cannot be written.
    bool SaveTemplateList(const QString& settingsFile);
    /// The title of the first active slot, or "N/A".
    QString ActiveTemplateTitle() const;
    /// After sorting, the number of the first free slot, or 31 when all are used.
    int FirstFreeTemplateSlot();
    /// The options file loaded at start.
    QString ActiveOptionsFile;
    std::array<TemplateSlot, kSlotCount> Slots;
};

/// Tfrtemplatemanager – the template manager's page: the list ("Active", "Title", "File") and
/// its commands. Read is FillTemplateList, Write is SaveTemplateList. Rows follow the slot
/// order: row i shows slot i.
class Tfrtemplatemanager : public TfrSettingsFrame {
public:
    Tfrtemplatemanager(Tfrmmain* host, QWidget* parent);
    void Read() override { FillTemplateList(); }
    void Write() override;

    void FillTemplateList();
    // The commands; each acts on the selected row.
    void ActivateClick();
    void SetOptionsClick();
    void RemoveClick();
    void RestoreDefaultClick();
    void ChooseClick();
    void CloneClick();
    void AddExistingClick();

    QTreeWidget* List() const { return list_; }
    QLineEdit* TitleEdit() const { return title_; }
    QLineEdit* FileEdit() const { return file_; }
    /// The save-file dialog of "Choose"; replaced by tests. Empty when cancelled.
    static std::function<QString(QWidget* parent, const QString& folder)>& ChooseFileDialog();

private:
    LayoutTemplates& templates() const;
    int selectedSlot() const;
    void captionManager(const QString& file);
    /// Loads the selected slot's file as the active options (the shared part of "&Activate" and
    /// "Set Options"); false when its file is missing (reported).
    bool activateSelected();
    void AddTemplate(bool clone);

    QTreeWidget* list_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLineEdit* file_ = nullptr;
};

/// TfrmTemplateManager – the window of the template manager: the page and a "Close" button.
class TfrmTemplateManager : public QDialog {
public:
    explicit TfrmTemplateManager(Tfrmmain* host);
    Tfrtemplatemanager* Page() const { return page_; }

private:
    Tfrtemplatemanager* page_ = nullptr;
};

}  // namespace zant
