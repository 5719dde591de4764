// TfrSettingsFrame: the base of every option page (the contract between a page and its host:
// Read, Write, Activate, OnChange), the combo fillers the pages share, the number rule of the
// pages' edits, and TfrOptionPage, a page built from a table of controls bound to options by
// their catalogue name. A page never stores into the options by itself: it reports changes and
// the host decides when Write runs.
#pragma once

#include <QWidget>
#include <functional>
#include <span>
#include <vector>

class QButtonGroup;
class QComboBox;
class QTabWidget;

namespace zant {

class Tfrmmain;

/// TfrSettingsFrame – one option page. The host constructs it, calls Read once, sets OnChange,
/// then calls Activate each time it shows the page and Write whenever the controls' values are
/// to go into the options.
class TfrSettingsFrame : public QWidget {
public:
    /// `host` is the main window (its services: customized keywords, editor font); may be null
    /// for a page that needs none.
    explicit TfrSettingsFrame(Tfrmmain* host, QWidget* parent = nullptr);

    /// Copies the options into the controls.
    virtual void Read() = 0;
    /// Stores the controls' values into the options through their setters.
    virtual void Write() = 0;
    /// Runs each time the host shows the page; empty here.
    virtual void Activate() {}

    /// Calls OnChange with this page when it is set.
    void DoChange();
    /// Opens help topic HelpTopic when it is above 0, else topic 10; the help system's answer.
    bool ShowHelp();

    /// Called by DoChange; set by the host (the options dialog: its PageChanged).
    std::function<void(TfrSettingsFrame*)> OnChange;
    /// The page's help topic; 0 at creation, no page sets another.
    int HelpTopic = 0;
    /// The help system: opens a topic and answers whether it could. Replaced by tests; the
    /// default opens the program's help page.
    static std::function<bool(int topic)>& HelpSystem();

    // The shared combo fillers: each clears the combo and adds its items in the ordinal order of
    // the enumeration, so that item index and ordinal agree.
    static void FillAlignStyle(QComboBox* combo);
    static void FillCaseOption(QComboBox* combo);
    static void FillCommaOption(QComboBox* combo);
    static void FillAlignOption(QComboBox* combo);
    static void FillEmptyLines(QComboBox* combo);
    static void FillAndOrOption(QComboBox* combo);

    /// The number rule of the pages' edits: the text (blanks at both ends removed first when
    /// `trimmed`) read as a signed decimal integer with optional leading blanks; anything else,
    /// trailing blanks and out-of-range numbers included, gives `fallback`.
    static int ReadNumber(const QString& text, int fallback, bool trimmed);

protected:
    Tfrmmain* host() const { return host_; }

private:
    Tfrmmain* host_;
};

/// How a table-described control reports a change to DoChange.
enum class Notify { None, Change, Click, Leave, MouseClick };

/// The kinds of control a table-described page holds.
enum class ControlKind {
    Check,      ///< Boolean option
    Combo,      ///< enumeration option; items from `filler`
    Radio,      ///< Integer option, the item position; items in `items`, separated by '|'
    Edit,       ///< Integer option in decimal, read by the number rule
    CharEdit,   ///< one-character option: the first character is stored, nothing when empty
    TextEdit,   ///< text option, stored as typed (blanks at both ends removed when `trimmed`)
    Label,      ///< text only
    InfoCheck,  ///< ticked, disabled, bound to nothing
};

/// The item sets of a table-described combo box.
enum class Filler {
    None,
    AlignStyle,
    CaseOption,
    CommaOption,
    AlignOption,
    EmptyLines,
    AndOrOption,
    CompactMode
};

/// One control of a table-described page. The table order is the order of Read and Write.
struct OptionControl {
    ControlKind kind;                ///< what the control is
    const char* name;                ///< object name of the control
    const char* caption = nullptr;   ///< caption, label or radio group title
    const char* option = nullptr;    ///< the option's catalogue name; nullptr: bound to nothing
    Filler filler = Filler::None;    ///< combos: their items
    const char* items = nullptr;     ///< radio items, '|' between them
    int fallback = 0;                ///< edits: value of a text that is no number
    bool trimmed = false;            ///< edits: blanks at both ends removed before reading
    int maxLength = 0;               ///< edits: most characters accepted; 0 for no limit
    Notify notify = Notify::Change;  ///< the event that reports a change
    const char* tab = nullptr;       ///< the tab the control stands on; nullptr: no tabs
    const char* group = nullptr;     ///< the group box it stands in; nullptr: none
    int column = 0;                  ///< the column of the page (or tab) it stands in
    int place = 0;                   ///< its place in its column, when that differs from the order
    bool written = true;             ///< false: shown and read, never written, disabled
    bool visible = true;             ///< false: hidden, still read and written
    bool labelRight = false;         ///< edits: the label stands right of the edit
    bool indented = false;           ///< stands indented under the control above it
};

/// TfrOptionPage – a page whose controls are given by a table. Read sets every bound control
/// from its option (a combo is filled first; a value without an item leaves it unselected);
/// Write stores them in table order (an unselected combo or radio group stores nothing).
class TfrOptionPage : public TfrSettingsFrame {
public:
    TfrOptionPage(Tfrmmain* host, std::span<const OptionControl> controls,
                  QWidget* parent = nullptr);

    void Read() override;
    void Write() override;

    /// The widget made for the control named `name`; nullptr when there is none.
    QWidget* control(const char* name) const;
    /// The table the page was built from.
    std::span<const OptionControl> controls() const { return specs_; }
    /// The tab control of a page with tabs; nullptr otherwise.
    QTabWidget* tabs() const { return tabs_; }

protected:
    /// True while Read or Activate sets controls; their change signals then do not notify.
    bool loading_ = false;

private:
    struct Bound {
        const OptionControl* spec;
        QWidget* widget;
        QButtonGroup* radio = nullptr;
    };
    void build();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::span<const OptionControl> specs_;
    std::vector<Bound> bound_;
    QTabWidget* tabs_ = nullptr;
};

}  // namespace zant
