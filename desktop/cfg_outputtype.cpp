// The output type page: the output format of the format command, the variable name of
// host-language code, and the four text pieces with which each host language wraps SQL lines.
// The pieces go into the options as soon as their edit is left, not through Write.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "desktop/cfgpages.h"
#include "desktop/enginebridge.h"

namespace zant {

namespace {

// Moves the output options between the engine and the page's controls, with the selected format
// deciding which language's pieces the four edits hold. language() turns the combo index into an
// option-name prefix, formatChanged loads the pieces stored under that prefix, and pieceLeft
// stores an edited one back under it. The format and the variable name wait for Write. An entry's
// position in this list is the stored OutputFmt value, so reordering entries would change the
// meaning of saved options, and items 1 to 9 must stay in step with kLanguages.
constexpr const char* kFormats[] = {"Formatted Sql",
                                    "C#",
                                    "C# String Builder",
                                    "VB",
                                    "VB String Builder",
                                    "JAVA",
                                    "JAVA String Buffer",
                                    "VC",
                                    "Pascal",
                                    "PHP",
                                    "PROC",
                                    "Procobol",
                                    "HTML(span)",
                                    "HTML(font)",
                                    "HTML keeplayout(span)",
                                    "HTML keeplayout(font)",
                                    "HTML keeplayout modifycase(span)",
                                    "HTML keeplayout modifycase(font)",
                                    "SQL keeplayout modifycase",
                                    "XML",
                                    "DB Object",
                                    "RTF",
                                    "RTF keeplayout",
                                    "RTF keeplayout Modifycase"};

/// The option-name prefix of the languages at items 1 to 9.
constexpr const char* kLanguages[] = {"CSharp", "CSharpsb", "vb",     "vbsb", "java",
                                      "javasb", "vc",       "Pascal", "php"};

/// The four pieces: edit name, label, option-name suffix.
struct Piece {
    const char* edit;
    const char* label;
    const char* suffix;
};
// The index in this table is also the index in pieces_, so the table and that array must keep the
// same length.
constexpr Piece kPieces[] = {
    {"edfirstlinestr", "FirstLineStr", "FirstLineStr"},
    {"edfirstcharofeachline", "FirstCharOfEachLine", "FirstCharOfEachLine"},
    {"edlastcharofeachline", "LastCharOfEachLine", "LastCharOfEachLine"},
    {"edlastcharoflastline", "LastCharOfLastLine", "LastCharOfLastLine"},
};

/// Tfroutputtype – see the file comment.
class Tfroutputtype : public TfrSettingsFrame {
public:
    Tfroutputtype(Tfrmmain* host, QWidget* parent) : TfrSettingsFrame(host, parent) {
        setObjectName(QStringLiteral("Tfroutputtype"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Output Type")));
        format_ = new QComboBox;
        format_->setObjectName(QStringLiteral("cmbOutputFmt"));
        for (const char* item : kFormats) format_->addItem(QString::fromLatin1(item));
        layout->addWidget(format_);
        layout->addWidget(new QLabel(QStringLiteral("Var name")));
        varName_ = new QLineEdit(QStringLiteral("Var1"));
        varName_->setObjectName(QStringLiteral("lbedoutputvarname"));
        layout->addWidget(varName_);
        auto* group = new QGroupBox;
        group->setObjectName(QStringLiteral("GroupBox1"));
        auto* groupLayout = new QVBoxLayout(group);
        for (std::size_t i = 0; i < std::size(kPieces); ++i) {
            groupLayout->addWidget(new QLabel(QString::fromLatin1(kPieces[i].label)));
            pieces_[i] = new QLineEdit;
            pieces_[i]->setObjectName(QString::fromLatin1(kPieces[i].edit));
            groupLayout->addWidget(pieces_[i]);
            // The index is captured by value because the loop variable is gone by the time the
            // signal arrives. editingFinished comes from Return or loss of focus, not from
            // setText, so filling the edits in formatChanged stores nothing back.
            connect(pieces_[i], &QLineEdit::editingFinished, this, [this, i] { pieceLeft(i); });
        }
        layout->addWidget(group);
        layout->addStretch();
        // Connected after the items are added, since the first addItem already moves the current
        // index from -1 to 0 and would run formatChanged during construction.
        connect(format_, &QComboBox::currentIndexChanged, this, [this] {
            if (!loading_) formatChanged();
        });
        connect(varName_, &QLineEdit::editingFinished, this, [this] { DoChange(); });
    }

    void Read() override {
        loading_ = true;
        const qint64 fmt = Engine::OptionValue("OutputFmt");
        // A stored value outside the list selects nothing (-1). Write then leaves OutputFmt alone,
        // so an unknown format survives a visit to this page.
        format_->setCurrentIndex(fmt >= 0 && fmt < format_->count() ? static_cast<int>(fmt) : -1);
        varName_->setText(Engine::OptionText("OutputVarname"));
        loading_ = false;
        // Called directly because the handler is muted while loading, and because an unchanged
        // index sends no signal although the stored pieces may differ.
        formatChanged();
    }

    // Before the first Read the controls hold the first format and "Var1", and Write would store
    // those.
    void Write() override {
        if (format_->currentIndex() >= 0)
            Engine::SetOptionValue("OutputFmt", format_->currentIndex());
        Engine::SetOptionText("OutputVarname", varName_->text().trimmed());
    }

private:
    /// The option-name prefix of the selected language; nullptr for an item without pieces.
    const char* language() const {
        const int index = format_->currentIndex();
        // Item 0 is plain SQL, so languages are shifted by one: item 4, "VB String Builder", gives
        // kLanguages[3], "vbsb". Item 10, "PROC", lies past the nine prefixes and gives nullptr,
        // as does -1.
        return index >= 1 && index <= static_cast<int>(std::size(kLanguages))
                   ? kLanguages[index - 1]
                   : nullptr;
    }

    void formatChanged() {
        const char* prefix = language();
        for (std::size_t i = 0; i < std::size(kPieces); ++i) {
            // Prefix and suffix together name the option, for example "vbsb" and "FirstLineStr"
            // give "vbsbFirstLineStr". Without a prefix the name is not used and the edit is
            // cleared.
            const QByteArray name = QByteArray(prefix ? prefix : "") + kPieces[i].suffix;
            pieces_[i]->setText(prefix ? Engine::OptionText(name.constData()) : QString());
        }
        DoChange();
    }

    // The text goes to the language selected when the edit is left. It is stored untrimmed, unlike
    // the variable name, so leading and trailing spaces in a piece are kept.
    void pieceLeft(std::size_t i) {
        if (const char* prefix = language()) {
            const QByteArray name = QByteArray(prefix) + kPieces[i].suffix;
            Engine::SetOptionText(name.constData(), pieces_[i]->text());
        }
        DoChange();
    }

    QComboBox* format_;
    QLineEdit* varName_;
    QLineEdit* pieces_[4];
    bool loading_ = false;
};

}  // namespace

TfrSettingsFrame* NewTfroutputtype(Tfrmmain* host, QWidget* parent) {
    return new Tfroutputtype(host, parent);
}

}  // namespace zant
