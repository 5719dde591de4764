// The option page base, the shared fillers, the number rule and the table-described page.
#include "desktop/frmbasesettingsframe.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "converter/fileutils.h"
#include "desktop/enginebridge.h"

namespace zant {

namespace {

// Builds option pages from a table of control descriptions and moves values between those controls
// and the engine's options. The constructor runs build(), which makes the widgets and records them
// in bound_ at their table index. Read and Write then walk bound_ in table order, so neither
// depends on where a control stands on the page. Control signals end in DoChange, which calls
// OnChange; loading_ holds them back while Read sets the controls. The fillers and ReadNumber are
// static and need no page object.
constexpr int kIndent = 18;

// Clearing first makes a refill harmless, since Read fills the same combo again on later calls.
// Adding the first item to an empty combo makes it current and emits currentIndexChanged, so a
// caller with a connected combo must hold back notifications.
void fill(QComboBox* combo, std::initializer_list<const char*> items) {
    combo->clear();
    for (const char* item : items) combo->addItem(QString::fromLatin1(item));
}

// Refills the combo with the item set that belongs to the filler. None and CompactMode leave the
// combo as it is, so the items build() put there survive a Read.
void runFiller(QComboBox* combo, Filler filler) {
    switch (filler) {
        case Filler::AlignStyle:
            TfrSettingsFrame::FillAlignStyle(combo);
            break;
        case Filler::CaseOption:
            TfrSettingsFrame::FillCaseOption(combo);
            break;
        case Filler::CommaOption:
            TfrSettingsFrame::FillCommaOption(combo);
            break;
        case Filler::AlignOption:
            TfrSettingsFrame::FillAlignOption(combo);
            break;
        case Filler::EmptyLines:
            TfrSettingsFrame::FillEmptyLines(combo);
            break;
        case Filler::AndOrOption:
            TfrSettingsFrame::FillAndOrOption(combo);
            break;
        case Filler::CompactMode:  // fixed items, made with the combo
        case Filler::None:
            break;
    }
}

/// A value without an item (an ordinal the filler does not offer) leaves the combo unselected.
void selectOrdinal(QComboBox* combo, qint64 ordinal) {
    // The range is tested on the 64-bit value before it is narrowed to int. With the three comma
    // items, ordinal 2 selects BeforeCommaWithSpace and ordinal 3 gives index -1.
    combo->setCurrentIndex(ordinal >= 0 && ordinal < combo->count() ? static_cast<int>(ordinal)
                                                                    : -1);
}

}  // namespace

TfrSettingsFrame::TfrSettingsFrame(Tfrmmain* host, QWidget* parent)
    : QWidget(parent), host_(host) {}

void TfrSettingsFrame::DoChange() {
    if (OnChange) OnChange(this);
}

// Returns a reference to one function object shared by all pages, created at the first call.
// Assigning to the result replaces the help system for the whole process.
std::function<bool(int)>& TfrSettingsFrame::HelpSystem() {
    static std::function<bool(int)> system = [](int) {
        // One help page serves every topic.
        const QString help = QString::fromStdString(DataFileName("vorlan.html").string());
        // The existence test comes first, so a missing help file answers false without asking the
        // desktop to open anything.
        return QFileInfo::exists(help) && QDesktopServices::openUrl(QUrl::fromLocalFile(help));
    };
    return system;
}

bool TfrSettingsFrame::ShowHelp() { return HelpSystem()(HelpTopic > 0 ? HelpTopic : 10); }

void TfrSettingsFrame::FillAlignStyle(QComboBox* combo) { fill(combo, {"Stacked", "Wrapped"}); }

void TfrSettingsFrame::FillCaseOption(QComboBox* combo) {
    fill(combo, {"Uppercase", "Lowercase", "InitCap", "NoChange", "InitCapEachWord"});
}

void TfrSettingsFrame::FillCommaOption(QComboBox* combo) {
    fill(combo, {"AfterComma", "BeforeComma", "BeforeCommaWithSpace"});
}

void TfrSettingsFrame::FillAlignOption(QComboBox* combo) { fill(combo, {"Left", "Right"}); }

void TfrSettingsFrame::FillEmptyLines(QComboBox* combo) {
    fill(combo, {"Remove", "MergeIntoOne", "Preserve"});
}

void TfrSettingsFrame::FillAndOrOption(QComboBox* combo) {
    fill(combo, {"In newline", "In end of line", "In same line"});
}

// Parses by hand in the order blanks, sign, digits, and leaves with the fallback at the first
// character that does not fit. "  -12" gives -12; "12 " gives 12 when trimmed and the fallback
// when not.
int TfrSettingsFrame::ReadNumber(const QString& text, int fallback, bool trimmed) {
    const QString s = trimmed ? text.trimmed() : text;
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    bool negative = false;
    // At most one sign is consumed here. In "+-5" the minus reaches the digit loop and leads to
    // the fallback.
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
    // Catches the empty text, a text of blanks and a lone sign, none of which would enter the
    // digit loop and which would otherwise read as 0.
    if (i == s.size()) return fallback;
    long long value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < u'0' || s[i] > u'9') return fallback;
        value = value * 10 + (s[i].unicode() - u'0');
        // Checking after each digit keeps the 64-bit value from overflowing, however long the text
        // is. One more than INT_MAX has to pass, because "-2147483648" reaches INT_MIN through it;
        // the same digits without the minus are turned down by the last range check.
        if (value > static_cast<long long>(INT_MAX) + 1) return fallback;
    }
    if (negative) value = -value;
    return value < INT_MIN || value > INT_MAX ? fallback : static_cast<int>(value);
}

// ---------------------------------------------------------------------------------------------

TfrOptionPage::TfrOptionPage(Tfrmmain* host, std::span<const OptionControl> controls,
                             QWidget* parent)
    : TfrSettingsFrame(host, parent), specs_(controls) {
    // specs_ is a view and bound_ will hold pointers into it, so the table passed in must outlive
    // the page.
    build();
}

void TfrOptionPage::build() {
    auto* outer = new QVBoxLayout(this);
    bool hasTabs = false;
    // A single control with a tab turns the whole page into a tabbed one. Controls without a tab
    // then share a tab with an empty caption.
    for (const OptionControl& c : specs_) hasTabs = hasTabs || c.tab != nullptr;
    if (hasTabs) {
        tabs_ = new QTabWidget;
        outer->addWidget(tabs_);
    }

    // Containers: a widget per tab holding a row of columns; group boxes inside the columns.
    QMap<QString, QHBoxLayout*> rows;
    // The keys nest: a row is found by tab, a column by tab and column number, a group by tab,
    // column number and title. The same group title in two columns therefore gives two boxes.
    QMap<QString, QVBoxLayout*> columns;
    QMap<QString, QVBoxLayout*> groups;
    // Makes the row at the first control that asks for it, so tabs appear in the order in which
    // their first controls are laid out.
    auto rowOf = [&](const char* tab) {
        const QString key = QString::fromLatin1(tab ? tab : "");
        if (QHBoxLayout* row = rows.value(key)) return row;
        auto* row = new QHBoxLayout;
        if (tabs_ != nullptr) {
            auto* page = new QWidget;
            page->setLayout(row);
            tabs_->addTab(page, key);
        } else {
            outer->addLayout(row);
        }
        rows.insert(key, row);
        return row;
    };
    // The column number serves to tell columns apart; it does not position them. Columns are added
    // left to right as they are first needed, so a column 1 control laid out before any column 0
    // control puts column 1 on the left.
    auto columnOf = [&](const OptionControl& c) {
        QHBoxLayout* row = rowOf(c.tab);
        const QString key =
            QString::fromLatin1(c.tab ? c.tab : "") + u'|' + QString::number(c.column);
        if (QVBoxLayout* column = columns.value(key)) return column;
        auto* column = new QVBoxLayout;
        row->addLayout(column, 1);
        columns.insert(key, column);
        return column;
    };
    // A group box takes its position in the column from its first control; later controls of that
    // group go into the same box, even when others were laid out in between.
    auto layoutOf = [&](const OptionControl& c) {
        QVBoxLayout* column = columnOf(c);
        if (c.group == nullptr) return column;
        const QString key = QString::fromLatin1(c.tab ? c.tab : "") + u'|' +
                            QString::number(c.column) + u'|' + QString::fromLatin1(c.group);
        if (QVBoxLayout* group = groups.value(key)) return group;
        auto* box = new QGroupBox(QString::fromLatin1(c.group));
        auto* inner = new QVBoxLayout(box);
        column->addWidget(box);
        groups.insert(key, inner);
        return inner;
    };

    // Holds table indexes in layout order. Sorting these instead of the table keeps the table
    // order intact for Read and Write.
    std::vector<std::size_t> order(specs_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The sort must be stable so that controls with equal places keep their table order. Places 0,
    // 0, 1, 0 give the index order 0, 1, 3, 2.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return specs_[a].place < specs_[b].place;
    });

    // Sized in advance and filled by table index, because the loop below visits the controls in
    // layout order.
    bound_.resize(specs_.size());
    for (std::size_t index : order) {
        const OptionControl& c = specs_[index];
        const QString caption = QString::fromUtf8(c.caption ? c.caption : "");
        QWidget* widget = nullptr;
        QButtonGroup* radio = nullptr;
        QWidget* row = nullptr;  // what goes into the layout, when it is not the widget alone
        switch (c.kind) {
            case ControlKind::Check:
            case ControlKind::InfoCheck: {
                auto* box = new QCheckBox(caption);
                if (c.kind == ControlKind::InfoCheck) {
                    box->setChecked(true);
                    box->setEnabled(false);
                } else if (c.notify == Notify::Click || c.notify == Notify::Change) {
                    // toggled is also emitted when code sets the box, which is why the handler
                    // tests loading_.
                    connect(box, &QCheckBox::toggled, this, [this] {
                        if (!loading_) DoChange();
                    });
                }
                widget = box;
                break;
            }
            case ControlKind::Combo: {
                auto* combo = new QComboBox;
                // These items are added once, before the signal is connected, so filling them
                // reports no change.
                if (c.filler == Filler::CompactMode) fill(combo, {"None", "Ugly"});
                if (!c.written) combo->setEnabled(false);
                if (c.notify == Notify::Change || c.notify == Notify::Click)
                    connect(combo, &QComboBox::currentIndexChanged, this, [this] {
                        if (!loading_) DoChange();
                    });
                widget = combo;
                // With a caption, label and combo share a container. That container is what gets
                // hidden or indented below, while bound_ keeps the combo itself.
                if (c.caption != nullptr) {
                    row = new QWidget;
                    auto* l = new QVBoxLayout(row);
                    l->setContentsMargins(0, 0, 0, 0);
                    l->addWidget(new QLabel(caption));
                    l->addWidget(combo);
                }
                break;
            }
            case ControlKind::Radio: {
                auto* box = new QGroupBox(caption);
                auto* grid = new QGridLayout(box);
                radio = new QButtonGroup(box);
                const QStringList items = QString::fromUtf8(c.items ? c.items : "").split(u'|');
                // Up to six items stand in one column; more are split over two, the first taking
                // the odd one. Seven items give perColumn 4, so item 5 lands in row 1 of the
                // second column. split yields at least one item, so the divisor is not 0.
                const int perColumn = items.size() > 6 ? (static_cast<int>(items.size()) + 1) / 2
                                                       : static_cast<int>(items.size());
                for (int i = 0; i < items.size(); ++i) {
                    auto* button = new QRadioButton(items[i]);
                    // The button's id is its item position, and that id is the value Read looks up
                    // and Write stores.
                    radio->addButton(button, i);
                    grid->addWidget(button, i % perColumn, i / perColumn);
                }
                if (c.notify == Notify::Click || c.notify == Notify::Change)
                    connect(radio, &QButtonGroup::idClicked, this, [this] {
                        if (!loading_) DoChange();
                    });
                widget = box;
                break;
            }
            case ControlKind::Edit:
            case ControlKind::CharEdit:
            case ControlKind::TextEdit: {
                auto* edit = new QLineEdit;
                // Numbers and single characters get a narrow edit.
                if (c.kind != ControlKind::TextEdit)
                    edit->setMaximumWidth(c.maxLength > 0 ? 48 : 80);
                if (c.maxLength > 0) edit->setMaxLength(c.maxLength);
                if (c.notify == Notify::Change)
                    connect(edit, &QLineEdit::textChanged, this, [this] {
                        if (!loading_) DoChange();
                    });
                // No loading_ test is needed here: setText does not emit editingFinished.
                if (c.notify == Notify::Leave)
                    connect(edit, &QLineEdit::editingFinished, this, [this] { DoChange(); });
                // QLineEdit has no click signal, so the mouse release is caught in eventFilter.
                if (c.notify == Notify::MouseClick) edit->installEventFilter(this);
                widget = edit;
                row = new QWidget;
                auto* l = new QHBoxLayout(row);
                l->setContentsMargins(0, 0, 0, 0);
                if (!c.labelRight) l->addWidget(new QLabel(caption));
                l->addWidget(edit, c.kind == ControlKind::TextEdit ? 1 : 0);
                if (c.labelRight) l->addWidget(new QLabel(caption));
                if (c.kind != ControlKind::TextEdit) l->addStretch();
                break;
            }
            case ControlKind::Label:
                widget = new QLabel(caption);
                break;
        }
        widget->setObjectName(QString::fromLatin1(c.name));
        QWidget* item = row != nullptr ? row : widget;
        if (!c.visible) item->hide();
        if (c.indented) item->setContentsMargins(kIndent, 0, 0, 0);
        layoutOf(c)->addWidget(item);
        // Keeps the control itself, not its container, since Read and Write cast it by kind.
        bound_[index] = Bound{&c, widget, radio};
    }
    // The stretch goes in after the last control, so the controls gather at the top of the column.
    for (QVBoxLayout* column : columns) column->addStretch();
}

// Searches linearly and returns the first match, so a repeated name hides the later controls.
QWidget* TfrOptionPage::control(const char* name) const {
    for (const Bound& b : bound_)
        if (qstrcmp(b.spec->name, name) == 0) return b.widget;
    return nullptr;
}

// Reports a change on a mouse release and then passes the event on, so the edit still handles the
// click. The watched object is not tested: a release on anything this filter is installed on
// counts.
bool TfrOptionPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) DoChange();
    return TfrSettingsFrame::eventFilter(watched, event);
}

void TfrOptionPage::Read() {
    loading_ = true;
    for (const Bound& b : bound_) {
        const OptionControl& c = *b.spec;
        // An unbound control keeps the state build() gave it.
        if (c.option == nullptr) continue;
        const qint64 value = Engine::OptionValue(c.option);
        switch (c.kind) {
            case ControlKind::Check:
                static_cast<QCheckBox*>(b.widget)->setChecked(value != 0);
                break;
            case ControlKind::Combo: {
                auto* combo = static_cast<QComboBox*>(b.widget);
                runFiller(combo, c.filler);
                selectOrdinal(combo, value);
                break;
            }
            case ControlKind::Radio:
                // Item positions are button ids, so a value without an item finds no button and
                // the group must end up with nothing checked.
                if (QAbstractButton* button = b.radio->button(static_cast<int>(value))) {
                    button->setChecked(true);
                } else if (QAbstractButton* checked = b.radio->checkedButton()) {
                    // An exclusive group refuses to uncheck its checked button, so exclusivity is
                    // lifted for that one step.
                    b.radio->setExclusive(false);
                    checked->setChecked(false);
                    b.radio->setExclusive(true);
                }
                break;
            case ControlKind::Edit:
                static_cast<QLineEdit*>(b.widget)->setText(QString::number(value));
                break;
            case ControlKind::CharEdit:
                static_cast<QLineEdit*>(b.widget)->setText(
                    QString(QChar(static_cast<char16_t>(value))));
                break;
            case ControlKind::TextEdit:
                static_cast<QLineEdit*>(b.widget)->setText(Engine::OptionText(c.option));
                break;
            case ControlKind::Label:
            case ControlKind::InfoCheck:
                break;
        }
    }
    // Each Read brings a tabbed page back to its first tab.
    if (tabs_ != nullptr) tabs_->setCurrentIndex(0);
    loading_ = false;
}

void TfrOptionPage::Write() {
    for (const Bound& b : bound_) {
        const OptionControl& c = *b.spec;
        if (c.option == nullptr || !c.written) continue;
        switch (c.kind) {
            case ControlKind::Check:
                Engine::SetOptionValue(c.option, static_cast<QCheckBox*>(b.widget)->isChecked());
                break;
            case ControlKind::Combo: {
                const int index = static_cast<QComboBox*>(b.widget)->currentIndex();
                // With nothing selected the option keeps its value, so an ordinal the filler does
                // not offer survives a Read followed by a Write.
                if (index >= 0) Engine::SetOptionValue(c.option, index);
                break;
            }
            case ControlKind::Radio:
                if (b.radio->checkedId() >= 0)
                    Engine::SetOptionValue(c.option, b.radio->checkedId());
                break;
            case ControlKind::Edit:
                // A text that is no number stores the table's fallback, not the option's former
                // value. With fallback 2, "abc" stores 2, and "4 " stores 4 or 2 depending on
                // trimmed.
                Engine::SetOptionValue(
                    c.option,
                    ReadNumber(static_cast<QLineEdit*>(b.widget)->text(), c.fallback, c.trimmed));
                break;
            case ControlKind::CharEdit: {
                const QString text = static_cast<QLineEdit*>(b.widget)->text();
                // Stores the UTF-16 code of the first character, the form Read turns back into
                // text; "," stores 44. Emptying the edit leaves the option unchanged.
                if (!text.isEmpty()) Engine::SetOptionValue(c.option, text[0].unicode());
                break;
            }
            case ControlKind::TextEdit: {
                const QString text = static_cast<QLineEdit*>(b.widget)->text();
                // Unlike a character edit, an empty text is stored, which lets the user clear the
                // option.
                Engine::SetOptionText(c.option, c.trimmed ? text.trimmed() : text);
                break;
            }
            case ControlKind::Label:
            case ControlKind::InfoCheck:
                break;
        }
    }
}

}  // namespace zant
