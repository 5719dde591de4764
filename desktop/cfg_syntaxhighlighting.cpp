// The syntax highlighting page: the font of the highlighted output and the editors, and the
// colour and styles of each highlighting element. Colour and style changes go into the options'
// attributes at once and mark the options changed; Write stores only the font.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/cfgpages.h"
#include "desktop/enginebridge.h"
#include "desktop/frmmain.h"

namespace zant {

namespace {

/// The elements offered: from Identifer up to bindvar.
constexpr int kElementCount = 22;

// rgb is written as 0xRRGGBB without alpha; QColor's QRgb constructor ignores the alpha part and
// makes the colour opaque.
struct NamedColour {
    const char* name;
    QRgb rgb;
};
// Item 0 of the colour box is the custom colour; these follow it.
constexpr NamedColour kColours[] = {
    {"Black", 0x000000}, {"Maroon", 0x800000},      {"Green", 0x008000},
    {"Olive", 0x808000}, {"Navy", 0x000080},        {"Purple", 0x800080},
    {"Teal", 0x008080},  {"Gray", 0x808080},        {"Silver", 0xC0C0C0},
    {"Red", 0xFF0000},   {"Lime", 0x00FF00},        {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},  {"Fuchsia", 0xFF00FF},     {"Aqua", 0x00FFFF},
    {"White", 0xFFFFFF}, {"Money Green", 0xC0DCC0}, {"Sky Blue", 0xA6CAF0},
    {"Cream", 0xFFFBF0}, {"Medium Gray", 0xA0A0A4},
};

// Draws the small colour sample shown beside an entry of the colour box.
QIcon swatch(const QColor& colour) {
    QPixmap pixmap(16, 12);
    pixmap.fill(colour);
    // With the default one-pixel pen drawRect covers one pixel more than the given width and
    // height, so 15 by 11 frames the whole 16 by 12 pixmap. The temporary painter ends with this
    // statement, before the icon takes the pixmap.
    QPainter(&pixmap).drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

/// Tfrsyntaxhighlighting – see the file comment.
class Tfrsyntaxhighlighting : public TfrSettingsFrame {
public:
    Tfrsyntaxhighlighting(Tfrmmain* host, QWidget* parent) : TfrSettingsFrame(host, parent) {
        setObjectName(QStringLiteral("Tfrsyntaxhighlighting"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("HighlightingFontname")));
        fontName_ = named(new QLineEdit, "edHighlightingFontname");
        layout->addWidget(fontName_);
        layout->addWidget(new QLabel(QStringLiteral("HighlightingFontsize")));
        fontSize_ = named(new QLineEdit, "edHighlightingFontsize");
        layout->addWidget(fontSize_);
        auto* font = named(new QPushButton(QStringLiteral("&Font")), "btnfont");
        layout->addWidget(font, 0, Qt::AlignLeft);
        layout->addWidget(new QLabel(QStringLiteral("HighlightingElements")));
        elements_ = named(new QComboBox, "cmbHighlightingElements");
        layout->addWidget(elements_);

        auto* group = named(new QGroupBox(QStringLiteral("Highlighting Attributes:")), "GroupBox1");
        auto* groupLayout = new QVBoxLayout(group);
        colours_ = named(new QComboBox, "colorbForegroundInRGB");
        // The custom entry has no colour data until elementChanged or the colour dialog sets it.
        // It must stay item 0, because the handlers and the colour search test for that index.
        colours_->addItem(QStringLiteral("Custom..."));
        for (const NamedColour& c : kColours) {
            colours_->addItem(swatch(QColor(c.rgb)), QString::fromLatin1(c.name), QColor(c.rgb));
        }
        groupLayout->addWidget(colours_);
        // The order here fixes the indexes of styleBoxes_, and elementChanged relies on it: 0
        // italic, 1 bold, 2 strikeout, 3 underline.
        const std::pair<const char*, Engine::ElementStyle> styles[] = {
            {"StyleItalic", Engine::ElementStyle::Italic},
            {"StyleBold", Engine::ElementStyle::Bold},
            {"StyleStrikeout", Engine::ElementStyle::Strikeout},
            {"StyleUnderline", Engine::ElementStyle::Underline}};
        for (std::size_t i = 0; i < std::size(styles); ++i) {
            auto* box = new QCheckBox(QString::fromLatin1(styles[i].first));
            box->setObjectName(QStringLiteral("ckb") + QString::fromLatin1(styles[i].first));
            styleBoxes_[i] = box;
            groupLayout->addWidget(box);
            const Engine::ElementStyle style = styles[i].second;
            // clicked is sent for the user's clicks but not for setChecked, so elementChanged can
            // set the boxes without writing the styles back or marking the options changed.
            connect(box, &QCheckBox::clicked, this, [this, style](bool on) {
                const int element = elements_->currentIndex();
                if (element < 0) return;
                Engine::SetElementStyle(element, style, on);
                Engine::SetDirty(true);
                DoChange();
            });
        }
        layout->addWidget(group);

        auto* note = named(new QPlainTextEdit, "Memo1");
        note->setPlainText(QStringLiteral(
            "When outout to html and rtf, color of all \nhighlighting elements are \napplied,\n"
            "and only those highlighting elements are \napplied to built-in editor of \nVorlan\n"
            "\"identifier,keyword, \nnumber,string,comment,datatype,function,\nmssql "
            "variable,symbol\""));
        note->setReadOnly(true);
        note->setEnabled(false);
        layout->addWidget(note);

        // Also runs with index -1 when Read clears the list, which elementChanged ignores.
        connect(elements_, &QComboBox::currentIndexChanged, this, [this] { elementChanged(); });
        connect(colours_, &QComboBox::currentIndexChanged, this, [this] {
            if (!loading_) colourChanged();
        });
        // Picking the custom entry asks for its colour.
        connect(colours_, &QComboBox::activated, this, [this](int index) {
            if (index != 0) return;
            const QColor colour =
                QColorDialog::getColor(colours_->itemData(0).value<QColor>(), this);
            // A cancelled dialog returns an invalid colour, and the custom entry then keeps the
            // one it had.
            if (!colour.isValid()) return;
            colours_->setItemData(0, colour);
            colours_->setItemIcon(0, swatch(colour));
            // Changing the data of the current item sends no currentIndexChanged, so the new
            // colour has to be stored by this call.
            colourChanged();
        });
        connect(font, &QPushButton::clicked, this, [this] { chooseFont(); });
    }

    // Can run repeatedly: the element list is cleared and filled again, and the selection returns
    // to the first element.
    void Read() override {
        fontName_->setText(Engine::FontName());
        fontSize_->setText(QString::number(Engine::FontSize()));
        // The two edits only display the font; it is changed through the font button.
        fontName_->setEnabled(false);
        fontSize_->setEnabled(false);
        elements_->clear();
        for (int i = 0; i < kElementCount; ++i)
            elements_->addItem(Engine::HighlightingElementName(i));
        elements_->setCurrentIndex(0);
        elementChanged();
    }

    // Takes the font from the edits, so Read must have filled them first; until then they are
    // empty.
    void Write() override {
        Engine::SetFontName(fontName_->text().trimmed());
        Engine::SetFontSize(ReadNumber(fontSize_->text(), 10, false));
    }

    /// The font dialog; replaced by tests. Answers whether the user confirmed.
    static std::function<bool(QFont&, QWidget*)>& FontDialog() {
        // The function-local static is one object shared by all pages, and it is returned by
        // reference so that assigning to it replaces the dialog for later calls. The font argument
        // carries the initial choice in and the chosen font out.
        static std::function<bool(QFont&, QWidget*)> dialog = [](QFont& font, QWidget* parent) {
            bool ok = false;
            font = QFontDialog::getFont(&ok, font, parent);
            return ok;
        };
        return dialog;
    }

private:
    // Returns the widget with its own type, so that a control can be created, named and assigned
    // in one expression.
    template <typename W>
    static W* named(W* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }

    // Shows the attributes of the selected element in the style boxes and the colour box, without
    // storing anything.
    void elementChanged() {
        const int element = elements_->currentIndex();
        if (element < 0) return;
        const Engine::ElementAttributes a = Engine::Element(element);
        styleBoxes_[0]->setChecked(a.italic);
        styleBoxes_[1]->setChecked(a.bold);
        styleBoxes_[2]->setChecked(a.strikeout);
        styleBoxes_[3]->setChecked(a.underline);
        // Mutes the colour box's handler, which would otherwise write the colours passed through
        // here into the element and mark the options changed.
        loading_ = true;
        colours_->setCurrentIndex(0);
        int found = -1;
        // The search starts at 1 because item 0 may still hold the custom colour of another
        // element. For example, 0x808000 matches Olive at item 4, while 0x123456 matches nothing
        // and becomes the custom colour.
        for (int i = 1; i < colours_->count() && found < 0; ++i)
            if (colours_->itemData(i).value<QColor>() == a.foreground) found = i;
        if (found > 0) {
            colours_->setCurrentIndex(found);
        } else {
            // A colour not in the list shows as the custom colour.
            colours_->setItemData(0, a.foreground);
            colours_->setItemIcon(0, swatch(a.foreground));
        }
        loading_ = false;
    }

    void colourChanged() {
        const int element = elements_->currentIndex();
        const QColor colour = colours_->currentData().value<QColor>();
        // The custom entry gives an invalid colour as long as none has been set for it, and the
        // element then keeps its foreground.
        if (element >= 0 && colour.isValid()) Engine::SetElementForeground(element, colour);
        Engine::SetDirty(true);
        DoChange();
    }

    // Stores the chosen font in the options at once, without waiting for Write, and updates the
    // edits too, so that a later Write stores the same font.
    void chooseFont() {
        QFont font(fontName_->text());
        // Qt accepts only point sizes above zero, so smaller numbers are raised to 1.
        font.setPointSize(std::max(1, ReadNumber(fontSize_->text(), 10, false)));
        if (!FontDialog()(font, this)) return;
        fontName_->setText(font.family());
        fontSize_->setText(QString::number(font.pointSize()));
        Engine::SetFontName(font.family());
        Engine::SetFontSize(font.pointSize());
        // Comes after the font name and size are set, so the new values are in the options when
        // the editors are updated. A page made without a main window skips this step.
        if (host() != nullptr) host()->ApplyEditorFont();
        Engine::SetDirty(true);
        DoChange();
    }

    QLineEdit* fontName_;
    QLineEdit* fontSize_;
    QComboBox* elements_;
    QComboBox* colours_;
    QCheckBox* styleBoxes_[4];
    // True only while elementChanged sets the colour box; the style boxes need no such guard.
    bool loading_ = false;
};

}  // namespace

// The page class is local to this file, so other files create the page through this function and
// see it as a TfrSettingsFrame.
TfrSettingsFrame* NewTfrsyntaxhighlighting(Tfrmmain* host, QWidget* parent) {
    return new Tfrsyntaxhighlighting(host, parent);
}

// Gives tests access to the replaceable font dialog, which the file-local class would otherwise
// hide.
std::function<bool(QFont&, QWidget*)>& SyntaxHighlightingFontDialog() {
    return Tfrsyntaxhighlighting::FontDialog();
}

}  // namespace zant
