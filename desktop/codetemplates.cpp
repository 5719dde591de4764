// The code-template table, its settings keys and the editing buttons of the "Settings" tab.
#include "desktop/codetemplates.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "desktop/enginebridge.h"
#include "desktop/hotkeymanager.h"
#include "desktop/usermessages.h"

namespace zant {

namespace {

// Loading and saving both take the section from here. Changing the text would leave the keys users
// have already saved unread under the old name.
const QString kSection = QStringLiteral("codetemplate");
// Shown in the list for an empty text only. The entries themselves keep the empty string, so this
// text never reaches the settings.
const QString kNA = QStringLiteral("N/A");

// Plain pointers and an enum value keep the row usable in a constexpr table; the panel's
// constructor turns the texts into QStrings.
struct TemplateRow {
    const char* title;
    // Also the prefix of the settings keys: "ofSql" gives "ofSqlhotkey" and "ofSqlshortcut".
    // Renaming it loses the saved keys of that template.
    const char* fmtName;
    TOutputFmt fmt;
    const char* action;
};

// A row's index is the template's identity: entries_ is filled by the same index, and the list
// shows its items in the same order. A new row needs kCount raised with it; more rows than kCount
// do not compile, and fewer would leave blank ones at the end.
constexpr TemplateRow kTemplates[TCodeTemplatePanel::kCount] = {
    {"Pretty Print", "ofSql", ofSql, "acsinglecheck"},
    {"To CSharp", "ofCsharp", ofCsharp, "acToCSharp"},
    {"To CSharp StringBuilder", "ofCsharpsbd", ofCsharpsbd, "acToCSharpStringBuilder"},
    {"To VB", "ofvb", ofvb, "AcToVB"},
    {"To VB StringBuilder", "ofvbsbd", ofvbsbd, "AcToVBStringBuilder"},
    {"To Java", "ofjava", ofjava, "AcToJava"},
    {"To Java StringBuffer", "ofjavasbf", ofjavasbf, "AcToJavaStringBuffer"},
    {"To Vc", "ofvc", ofvc, "AcToVC"},
    {"To Pascal", "ofpascal", ofpascal, "AcToPascal"},
    {"To Php", "ofphp", ofphp, "AcToPhp"},
    {"To Proc", "ofproc", ofproc, "AcToProc"},
    {"To ProCobol", "ofprocobol", ofprocobol, "AcToProcobol"},
    {"Html(font)", "ofhtml", ofhtml, "acToHtml"},
    {"Html(span)", "ofhtml2", ofhtml2, "AcToHtml2"},
    {"Html keep layout(font)", "ofhtmlkeeplayout", ofhtmlkeeplayout, "AcToHtmlKeeplayout"},
    {"Html keep layout(span)", "ofhtmlkeeplayout2", ofhtmlkeeplayout2, "AcToHtmlKeeplayout2"},
    {"Html keep layout modify case(font)", "ofhtmlkeeplayoutmodifycase", ofhtmlkeeplayoutmodifycase,
     "AcToHtmlKeepLayoutModifycase"},
    {"Html keep layout modify case(span)", "ofhtmlkeeplayout2modifycase",
     ofhtmlkeeplayout2modifycase, "AcToHtmlKeeplayout2Modifycase"},
    {"Modify case only", "oftxtmodifycase", oftxtmodifycase, "AcModifyTextOnly"},
    {"To RTF", "ofrtf", ofrtf, "AcToRTF"},
    {"RTF keep layout", "ofrtfkeeplayout", ofrtfkeeplayout, "AcToRTFKeeplayout"},
    {"RTF keep layout modify case", "ofrtfkeeplayoutmodifycase", ofrtfkeeplayoutmodifycase,
     "AcToRTFKeeplayoutModifyCase"},
    {"List DB Object", "ofdbobject", ofdbobject, "AcToDBObject"},
    {"VB to Sql", "ofFromVB", ofFromVB, "acFromVB"},
    {"VC to Sql", "ofFromVC", ofFromVC, "acfromvc"},
    {"CSharp to Sql", "ofFromCSharp", ofFromCSharp, "AcFromCSharp"},
    {"Java to Sql", "ofFromJava", ofFromJava, "AcFromJava"},
    {"Pascal to Sql", "ofFromPascal", ofFromPascal, "AcfromPascal"},
    {"Php to Sql", "ofFromPhp", ofFromPhp, "AcFromPhp"},
};

/// The shortcut of a text in the menu-shortcut form ("Ctrl+Alt+F5"); 0 when it names no key.
int textToShortCut(const QString& text) {
    // Only a single key combination is accepted. An empty text gives a count of 0 and "Ctrl+K,
    // Ctrl+C" a count of 2, and both return 0. The count is tested first, so that sequence[0] is
    // read only when it exists.
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) return 0;
    return sequence[0].toCombined();
}

// The counterpart of textToShortCut. PortableText does not depend on the user's language, so a
// saved text can be read back under another locale.
QString shortCutToText(int shortCut) {
    return QKeySequence(shortCut).toString(QKeySequence::PortableText);
}

QString orNA(const QString& text) { return text.isEmpty() ? kNA : text; }

}  // namespace

// The comparison is case-sensitive, and the names in the table mix "ac" and "Ac", so the caller
// must pass the action's name exactly as it is listed.
bool IsCodeTemplateAction(const QString& actionName) {
    for (const TemplateRow& row : kTemplates)
        if (actionName == QLatin1String(row.action)) return true;
    return false;
}

// Builds the widgets and the fixed part of the entries; keys and list rows come only with
// CreateCodeTemplates. findAction is used during construction and not kept, while fixedKeyOwner is
// stored for later checks. hotKeys may be null: each use tests for it, and hot keys then cannot be
// set.
TCodeTemplatePanel::TCodeTemplatePanel(HotKeyManager* hotKeys,
                                       std::function<QAction*(const QString&)> findAction,
                                       std::function<QString(int)> fixedKeyOwner, QWidget* parent)
    : QGroupBox(QStringLiteral("Code templates"), parent),
      hotKeys_(hotKeys),
      fixedKeyOwner_(std::move(fixedKeyOwner)) {
    for (int i = 0; i < kCount; ++i) {
        TCodeTemplateEntry& e = entries_[i];
        e.Title = QString::fromLatin1(kTemplates[i].title);
        e.FmtName = QString::fromLatin1(kTemplates[i].fmtName);
        e.OutputFmt = kTemplates[i].fmt;
        e.Action = findAction(QString::fromLatin1(kTemplates[i].action));
    }

    auto* layout = new QHBoxLayout(this);
    list_ = new QTreeWidget;
    list_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("ShortCut"), QStringLiteral("Hotkey")});
    list_->setRootIsDecorated(false);
    list_->header()->setStretchLastSection(true);
    layout->addWidget(list_, 1);

    auto* editors = new QVBoxLayout;
    // Builds one editor box and stores its widgets through the pointer references, so the same
    // code fills the hk and the sc members. Capturing by reference is fine because the lambda is
    // called only inside this constructor.
    auto group = [&](const QString& title, QCheckBox*& ctrl, QCheckBox*& shift, QCheckBox*& alt,
                     QComboBox*& keys, const QString& ok, void (TCodeTemplatePanel::*okRun)(),
                     void (TCodeTemplatePanel::*removeRun)()) {
        auto* box = new QGroupBox(title);
        auto* grid = new QGridLayout(box);
        ctrl = new QCheckBox(QStringLiteral("Ctrl"));
        shift = new QCheckBox(QStringLiteral("Shift"));
        alt = new QCheckBox(QStringLiteral("Alt"));
        keys = new QComboBox;
        grid->addWidget(ctrl, 0, 0);
        grid->addWidget(shift, 0, 1);
        grid->addWidget(alt, 0, 2);
        grid->addWidget(keys, 1, 0, 1, 3);
        auto* okButton = new QPushButton(ok);
        auto* removeButton = new QPushButton(QStringLiteral("Remove"));
        // okRun is captured by value, since the connection lives on after the parameters of this
        // call are gone.
        connect(okButton, &QPushButton::clicked, this, [this, okRun] { (this->*okRun)(); });
        connect(removeButton, &QPushButton::clicked, this, [this, removeRun] { (this->*removeRun)(); });
        grid->addWidget(okButton, 2, 0, 1, 2);
        grid->addWidget(removeButton, 2, 2);
        editors->addWidget(box);
    };
    group(QStringLiteral("Hotkey"), hkCtrl_, hkShift_, hkAlt_, hotKeyList_,
          QStringLiteral("Setup New Hotkey"), &TCodeTemplatePanel::btnHotkeyOkClick,
          &TCodeTemplatePanel::btnremovehotkeyClick);
    group(QStringLiteral("ShortCut"), scCtrl_, scShift_, scAlt_, shortCutList_,
          QStringLiteral("Setup New ShortCut"), &TCodeTemplatePanel::btnshortcutOkClick,
          &TCodeTemplatePanel::btnshortcutremoveClick);
    // Must follow the two group calls, which create these boxes. The editors start with Ctrl+Alt
    // for a hot key and Ctrl alone for a shortcut.
    hkCtrl_->setChecked(true);
    hkAlt_->setChecked(true);
    scCtrl_->setChecked(true);
    editors->addStretch();
    layout->addLayout(editors);
    FillKeyLists();
}

// Each item stores its key code as data, and the button handlers use that and not the visible
// name. The order of the add calls is the order in the list, which is why 166 to 183 come after
// 186 to 255. Codes without a name are skipped.
void TCodeTemplatePanel::FillKeyLists() {
    auto add = [this](int first, int last) {
        for (int code = first; code <= last; ++code) {
            const QString name = VirtualKeyName(code);
            if (!name.isEmpty()) hotKeyList_->addItem(name, code);
        }
    };
    add(8, 9);
    add(13, 13);
    add(20, 145);
    add(186, 255);
    add(166, 183);
    hotKeyList_->setCurrentIndex(0);
    // The label is the code less 111: 113 becomes F2 and 123 becomes F12. F1 is not offered.
    for (int code = 113; code <= 123; ++code)
        shortCutList_->addItem(QStringLiteral("F%1").arg(code - 111), code);
    shortCutList_->setCurrentIndex(0);
}

// Loads the saved keys and puts them into effect. Only the ofSql entry has defaults, CTRL+Q and
// F2; the others start empty. It releases no hot key held from an earlier call, so it expects
// entries that have none registered.
void TCodeTemplatePanel::CreateCodeTemplates(const IniSettings& settings) {
    for (TCodeTemplateEntry& e : entries_) {
        const bool isSql = e.OutputFmt == ofSql;
        e.HotKeyText = settings.ReadString(kSection, e.FmtName + QStringLiteral("hotkey"),
                                           isSql ? QStringLiteral("CTRL+Q") : QString());
        if (!e.HotKeyText.isEmpty()) {
            // The tests run from left to right, so Register is reached only with a real key and an
            // existing manager. Clearing the text on failure keeps text and HotKey in step, and
            // the next save then stores the empty text.
            const uint32_t key = TextToHotKey(e.HotKeyText);
            // A text that names no key, or a key the system refuses, is dropped without a word.
            if (key == 0 || hotKeys_ == nullptr || hotKeys_->Register(key) == 0)
                e.HotKeyText.clear();
            else
                e.HotKey = key;
        }
        e.ShortCutText = settings.ReadString(kSection, e.FmtName + QStringLiteral("shortcut"),
                                             isSql ? QStringLiteral("F2") : QString());
        if (!e.ShortCutText.isEmpty()) {
            // Unlike a hot key, a shortcut that cannot be used keeps its text, so ShortCut may be
            // 0 while ShortCutText is not empty. The action is then not touched and keeps the key
            // it had.
            e.ShortCut = textToShortCut(e.ShortCutText);
            // A fixed key of the window stays with it, like a text that names no key: shown
            // and written back, not in effect.
            if (!fixedKeyOwner(e.ShortCut).isEmpty()) e.ShortCut = 0;
            if (e.ShortCut != 0 && e.Action != nullptr) e.Action->setShortcut(QKeySequence(e.ShortCut));
        } else if (e.Action != nullptr) {
            // A shortcut the user removed stays removed: the action's own key does not come back.
            e.Action->setShortcut(QKeySequence());
        }
    }
    FillCodeTemplateList();
}

// Empty texts are written too. If a removed key were left out of the settings, the next load would
// take the defaults of ofSql and bring CTRL+Q or F2 back.
void TCodeTemplatePanel::SaveCodeTemplates(IniSettings& settings) const {
    for (const TCodeTemplateEntry& e : entries_) {
        settings.WriteString(kSection, e.FmtName + QStringLiteral("hotkey"), e.HotKeyText);
        settings.WriteString(kSection, e.FmtName + QStringLiteral("shortcut"), e.ShortCutText);
    }
}

// Adds the items in the order of entries_, which lets a row number serve as an entry index.
// Sorting the list would break that link. Clearing also drops the selection, so single changes go
// through showRow.
void TCodeTemplatePanel::FillCodeTemplateList() {
    list_->clear();
    for (const TCodeTemplateEntry& e : entries_)
        new QTreeWidgetItem(list_, {e.Title, orNA(e.ShortCutText), orNA(e.HotKeyText)});
}

void TCodeTemplatePanel::showRow(int i) {
    QTreeWidgetItem* item = list_->topLevelItem(i);
    item->setText(1, orNA(entries_[i].ShortCutText));
    item->setText(2, orNA(entries_[i].HotKeyText));
}

// Entries without a hot key hold 0, so 0 must not count as a match. A key that no entry holds
// falls back to ofSql.
TOutputFmt TCodeTemplatePanel::FormatForHotKey(uint32_t hotKey) const {
    for (const TCodeTemplateEntry& e : entries_) {
        if (e.HotKey != 0 && e.HotKey == hotKey) return e.OutputFmt;
    }
    return ofSql;
}

// Guards the callback: calling an empty std::function would throw, and 0 means no shortcut. In
// both cases the empty result reads as "not taken".
QString TCodeTemplatePanel::fixedKeyOwner(int combinedKey) const {
    return combinedKey != 0 && fixedKeyOwner_ ? fixedKeyOwner_(combinedKey) : QString();
}

int TCodeTemplatePanel::selectedRow() const {
    QTreeWidgetItem* item = list_->currentItem();
    return item == nullptr ? -1 : list_->indexOfTopLevelItem(item);
}

// Returns true when the caller has to stop, after telling the user why. The handlers call it
// before indexing entries_, because selectedRow gives -1 when nothing is current.
bool TCodeTemplatePanel::needsSelection() {
    if (selectedRow() >= 0) return false;
    ShowUserMessage(this, MessageKind::Warning,
                    QStringLiteral("Please select an item from left list frist!"));
    return true;
}

void TCodeTemplatePanel::SelectFirst() {
    if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
    list_->setFocus();
}

// Replaces the hot key of the selected template. The old key is released before the new one is
// tried, so if the new one is refused the template ends up with none and its row shows N/A.
void TCodeTemplatePanel::btnHotkeyOkClick() {
    if (needsSelection()) return;
    TCodeTemplateEntry& e = entries_[selectedRow()];
    uint32_t modifiers = 0;
    if (hkCtrl_->isChecked()) modifiers |= HkCtrl;
    if (hkShift_->isChecked()) modifiers |= HkShift;
    if (hkAlt_->isChecked()) modifiers |= HkAlt;
    // Checked before the old key is released, so a missing choice costs the user nothing.
    if (hotKeyList_->currentIndex() < 0) {
        ShowUserMessage(this, MessageKind::Warning, QStringLiteral("No key selected from the list."));
        return;
    }
    // If the old key cannot be released, the entry stays as it is and still matches what is
    // registered.
    if (e.HotKey != 0) {
        if (hotKeys_ == nullptr || !hotKeys_->Unregister(e.HotKey)) {
            ShowUserMessage(this, MessageKind::Warning, e.HotKeyText + QStringLiteral(" couldn't be removed."));
            return;
        }
        e.HotKey = 0;
        e.HotKeyText.clear();
    }
    const uint32_t key = MakeHotKey(modifiers, hotKeyList_->currentData().toUInt());
    if (hotKeys_ != nullptr && hotKeys_->Register(key) != 0) {
        e.HotKey = key;
        // The text is made from the key itself, and it is this text that is saved and parsed again
        // by TextToHotKey at the next load.
        e.HotKeyText = HotKeyToText(key);
    } else {
        ShowUserMessage(this, MessageKind::Warning,
                        HotKeyToText(key) + QStringLiteral(" was used already, choose other keys."));
    }
    showRow(selectedRow());
}

void TCodeTemplatePanel::btnremovehotkeyClick() {
    if (needsSelection()) return;
    TCodeTemplateEntry& e = entries_[selectedRow()];
    // No text can be left over here, since a hot key's text is cleared whenever its key is
    // dropped.
    if (e.HotKey == 0) return;
    if (hotKeys_ == nullptr || !hotKeys_->Unregister(e.HotKey)) {
        ShowUserMessage(this, MessageKind::Warning, e.HotKeyText + QStringLiteral(" couldn't be removed."));
        return;
    }
    e.HotKey = 0;
    e.HotKeyText.clear();
    showRow(selectedRow());
}

void TCodeTemplatePanel::btnshortcutOkClick() {
    if (needsSelection()) return;
    if (shortCutList_->currentIndex() < 0) {
        ShowUserMessage(this, MessageKind::Warning,
                        QStringLiteral("No key selected from the shortcut list."));
        return;
    }
    // The item data counts F1 as 112, so F5 is 116 and gives Qt::Key_F1 + 4, which is Qt::Key_F5.
    // The modifiers are then or-ed in, giving the same combined form that textToShortCut returns,
    // so the two can be compared directly.
    int combined = Qt::Key_F1 + (shortCutList_->currentData().toInt() - 112);
    if (scCtrl_->isChecked()) combined |= Qt::ControlModifier;
    if (scShift_->isChecked()) combined |= Qt::ShiftModifier;
    if (scAlt_->isChecked()) combined |= Qt::AltModifier;
    const QString owner = fixedKeyOwner(combined);
    if (!owner.isEmpty()) {
        ShowUserMessage(this, MessageKind::Warning,
                        QStringLiteral("Shortcut ") + shortCutToText(combined) +
                            QStringLiteral(" is taken by \"") + owner +
                            QStringLiteral("\", please choose other shortcut!"));
        return;
    }
    // The selected entry is compared as well, so choosing the shortcut it already has is also
    // reported as existing. Entries whose text is not in effect hold 0 and block nothing.
    for (const TCodeTemplateEntry& other : entries_) {
        if (other.ShortCut == combined) {
            ShowUserMessage(this, MessageKind::Warning,
                            QStringLiteral("Shortcut ") + shortCutToText(combined) +
                                QStringLiteral(" already exists, please choose other shortcut!"));
            return;
        }
    }
    // Nothing is changed until all checks have passed, so a refused choice leaves the old shortcut
    // working.
    TCodeTemplateEntry& e = entries_[selectedRow()];
    e.ShortCut = combined;
    e.ShortCutText = shortCutToText(combined);
    if (e.Action != nullptr) e.Action->setShortcut(QKeySequence(combined));
    showRow(selectedRow());
}

void TCodeTemplatePanel::btnshortcutremoveClick() {
    if (needsSelection()) return;
    TCodeTemplateEntry& e = entries_[selectedRow()];
    // Both are tested because a text can be kept without being in effect; such a text can be
    // removed here too.
    if (e.ShortCut == 0 && e.ShortCutText.isEmpty()) return;
    e.ShortCut = 0;
    e.ShortCutText.clear();
    if (e.Action != nullptr) e.Action->setShortcut(QKeySequence());
    showRow(selectedRow());
}

}  // namespace zant
