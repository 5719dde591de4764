// Code templates: the program's 29 fixed outputs, each with an optional global hot key (which
// formats the selection of another program) and an optional shortcut (which runs the output's
// action in the main window); the [codetemplate] keys of the settings file and the editing of
// both keys on the "Settings" tab.
#pragma once

#include <QGroupBox>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "core/kxbasetype.h"

class QAction;
class QCheckBox;
class QComboBox;
class QTreeWidget;

namespace zant {

class HotKeyManager;
class IniSettings;

/// TCodeTemplateEntry – one code template.
struct TCodeTemplateEntry {
    QString Title;              ///< the name shown in the list
    QString FmtName;            ///< the name of OutputFmt ("ofCsharp")
    uint32_t HotKey = 0;        ///< the registered global hot key; 0 = none
    QString HotKeyText;         ///< the hot key as text; empty = none
    int ShortCut = 0;           ///< the shortcut (a combined key); 0 = none
    QString ShortCutText;       ///< the shortcut as text; empty = none
    QAction* Action = nullptr;  ///< the main window's action of this output; null when it has none
    TOutputFmt OutputFmt = ofSql;
};

/// Whether the main window's action of this name belongs to a code template (its shortcut is the
/// template's to set).
bool IsCodeTemplateAction(const QString& actionName);

/// TCodeTemplatePanel – the code templates and their group on the "Settings" tab: the list
/// ("Name", "ShortCut", "Hotkey"), the hot-key and shortcut editors and their buttons.
class TCodeTemplatePanel : public QGroupBox {
public:
    static constexpr int kCount = 29;

    /// `findAction` gives the main window's action by name (null when there is none);
    /// `fixedKeyOwner` names what a fixed key of the window does (empty for a free key).
    TCodeTemplatePanel(HotKeyManager* hotKeys, std::function<QAction*(const QString&)> findAction,
                       std::function<QString(int combinedKey)> fixedKeyOwner = {},
                       QWidget* parent = nullptr);

    /// CreateCodeTemplates: reads both keys of every template and registers them.
    void CreateCodeTemplates(const IniSettings& settings);
    /// SaveCodeTemplates: writes both keys of every template as they stand.
    void SaveCodeTemplates(IniSettings& settings) const;
    void FillCodeTemplateList();
    /// The output format of the first template whose hot key is `hotKey`; ofSql when none.
    TOutputFmt FormatForHotKey(uint32_t hotKey) const;

    void btnHotkeyOkClick();
    void btnremovehotkeyClick();
    void btnshortcutOkClick();
    void btnshortcutremoveClick();
    /// Selects the first row and focuses the list (the tab being shown).
    void SelectFirst();

    const TCodeTemplateEntry& Entry(int i) const { return entries_[i]; }
    QTreeWidget* List() const { return list_; }
    QComboBox* HotKeyList() const { return hotKeyList_; }
    QComboBox* ShortCutList() const { return shortCutList_; }
    QCheckBox* HotKeyCtrl() const { return hkCtrl_; }
    QCheckBox* HotKeyShift() const { return hkShift_; }
    QCheckBox* HotKeyAlt() const { return hkAlt_; }
    QCheckBox* ShortCutCtrl() const { return scCtrl_; }
    QCheckBox* ShortCutShift() const { return scShift_; }
    QCheckBox* ShortCutAlt() const { return scAlt_; }

private:
    void FillKeyLists();
    int selectedRow() const;
    void showRow(int i);
    bool needsSelection();

    /// What a fixed key does; a shortcut may not take such a key, or neither would fire.
    QString fixedKeyOwner(int combinedKey) const;

    HotKeyManager* hotKeys_;
    std::function<QString(int)> fixedKeyOwner_;
    std::array<TCodeTemplateEntry, kCount> entries_;
    QTreeWidget* list_ = nullptr;
    QComboBox* hotKeyList_ = nullptr;
    QComboBox* shortCutList_ = nullptr;
    QCheckBox* hkCtrl_ = nullptr;
    QCheckBox* hkShift_ = nullptr;
    QCheckBox* hkAlt_ = nullptr;
    QCheckBox* scCtrl_ = nullptr;
    QCheckBox* scShift_ = nullptr;
    QCheckBox* scAlt_ = nullptr;
};

}  // namespace zant
