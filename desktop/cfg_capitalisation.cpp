// The capitalisation page: the letter case of each kind of word, the identifier prefixes, the
// dictionary and case-mapping files, the word separator, and the current dialect's customized
// keyword and non-keyword lists (kept per dialect by the main window).
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "converter/fileutils.h"
#include "desktop/cfgpages.h"
#include "desktop/enginebridge.h"
#include "desktop/frmmain.h"

namespace zant {

// One control per line keeps the tables readable.
// clang-format off
namespace {

using K = ControlKind;
using N = Notify;
using F = Filler;

constexpr const char* kIdentifiers = "";  // the untitled group of the identifier kinds

const OptionControl kCapitalisation[] = {
    {.kind = K::Combo, .name = "cmbcasekeyword", .caption = "Keywords", .option = "case_keywords", .filler = F::CaseOption},
    {.kind = K::Combo, .name = "cmbcaseidentifier", .caption = "Identifier", .option = "case_identifier", .filler = F::CaseOption, .group = kIdentifiers, .place = 1},
    {.kind = K::Combo, .name = "cmbquoted_Identifier", .caption = "Quoted_Ident", .option = "case_quoted_identifier", .filler = F::CaseOption, .group = kIdentifiers, .place = 1},
    {.kind = K::Combo, .name = "cmbcasefunction", .caption = "Function", .option = "case_funcname", .filler = F::CaseOption},
    {.kind = K::Combo, .name = "cmbcase_builtinfunc", .caption = "BulitIn Function", .option = "case_builtinfunc", .filler = F::CaseOption},
    {.kind = K::Combo, .name = "cmbcasedatatype", .caption = "Datatype", .option = "case_datatype", .filler = F::CaseOption},
    {.kind = K::Combo, .name = "cmbcase_table_name", .caption = "Table", .option = "case_table_name", .filler = F::CaseOption, .group = kIdentifiers, .place = 1},
    {.kind = K::Combo, .name = "cmbcase_column_name", .caption = "Column", .option = "case_column_name", .filler = F::CaseOption, .group = kIdentifiers, .place = 1},
    {.kind = K::Combo, .name = "cmbcase_alias_name", .caption = "Alias", .option = "case_alias_name", .filler = F::CaseOption, .group = kIdentifiers, .place = 1},
    {.kind = K::Combo, .name = "cmbcase_column_alias", .caption = "Column Alias", .option = "case_column_alias", .filler = F::CaseOption, .group = kIdentifiers, .place = 1},
    {.kind = K::Combo, .name = "cmbcase_variable_name", .caption = "Variable", .option = "case_variable_name", .filler = F::CaseOption, .group = kIdentifiers, .place = 1},
    {.kind = K::Combo, .name = "cmbcase_prefix_identitfer", .caption = "Prefix_Ident", .option = "case_prefix_identitfer", .filler = F::CaseOption, .group = kIdentifiers, .place = 1},
    {.kind = K::TextEdit, .name = "edidentifier_prefix_list", .caption = "Identifier prefix list, multi prefix such as sp_, fn_ can be separated by comma", .option = "identifier_prefix_list", .trimmed = true, .group = kIdentifiers, .place = 1},
    {.kind = K::TextEdit, .name = "lbeddictionaryfile", .caption = "Dictionary file", .option = "DictionaryFile", .trimmed = true, .notify = N::Leave, .place = 2},
    {.kind = K::TextEdit, .name = "edTableAndColumnMappingFile", .caption = "Table and Column mapping file:", .option = "tableOrColumnCaseMappingFile", .trimmed = true, .notify = N::Leave, .place = 2},
    {.kind = K::TextEdit, .name = "edkeywords", .caption = "", .place = 3},
    {.kind = K::TextEdit, .name = "ednonkeywords", .caption = "", .place = 3},
    {.kind = K::TextEdit, .name = "edtWordSeparator", .caption = "Word separator", .option = "wordSeparator", .trimmed = true, .place = 4},
};
// clang-format on

/// TfrCapitalisation – the table page plus the customized lists of the current dialect, their
/// labels (set each time the page is shown) and the two "Choose" buttons.
class TfrCapitalisation : public TfrOptionPage {
public:
    TfrCapitalisation(Tfrmmain* host, QWidget* parent)
        : TfrOptionPage(host, kCapitalisation, parent) {
        setObjectName(QStringLiteral("TfrCapitalisation"));
        keywords_ = static_cast<QLineEdit*>(control("edkeywords"));
        nonkeywords_ = static_cast<QLineEdit*>(control("ednonkeywords"));
        // The labels of the two lists sit in the rows the table made; Activate sets their text.
        keywordsLabel_ = labelBeside(keywords_, "lbkeywords");
        nonkeywordsLabel_ = labelBeside(nonkeywords_, "lbnonkeywords");
        addChooseButton("btndictionaryfile", "lbeddictionaryfile", true);
        addChooseButton("btnTableAndColumnMappingFile", "edTableAndColumnMappingFile", false);
    }

    void Write() override {
        // The word separator goes last after the two lists; the order changes no value.
        TfrOptionPage::Write();
        // The lists go back to the dialect they were read for: the dialect may have changed on
        // the database page since, and its own lists were never shown here.
        if (host() != nullptr && listsShown_) {
            host()->engine().SetCustomizedKeywords(keywords_->text(), listsVendor_, true);
            host()->engine().SetCustomizedKeywords(nonkeywords_->text(), listsVendor_, false);
        }
    }

    void Activate() override {
        const TDbVendor vendor = Engine::DbVendor();
        listsVendor_ = vendor;
        listsShown_ = true;
        const QString word = Engine::DbVendorWord(vendor);
        keywordsLabel_->setText(QStringLiteral("Customized keywords for ") + word +
                                QStringLiteral(", delimited by comma."));
        nonkeywordsLabel_->setText(QStringLiteral("Customized non-keywords for ") + word +
                                   QStringLiteral(", delimited by comma."));
        loading_ = true;  // filling the lists is no change
        keywords_->setText(Engine::GetCustomizedKeywords(vendor, true));
        nonkeywords_->setText(Engine::GetCustomizedKeywords(vendor, false));
        loading_ = false;
    }

    /// Asks for a file; replaced by tests. The default runs the file dialog in the program's
    /// folder.
    static std::function<QString(QWidget*)>& ChooseFile() {
        static std::function<QString(QWidget*)> choose = [](QWidget* parent) {
            return QFileDialog::getOpenFileName(
                parent, QString(), QString::fromStdString(ProgramFolder().string()),
                QStringLiteral("Dictionary file(*.dic);;All files (*.*)"));
        };
        return choose;
    }

private:
    QLabel* labelBeside(QLineEdit* edit, const char* name) {
        auto* label = edit->parentWidget()->findChild<QLabel*>();
        label->setObjectName(QString::fromLatin1(name));
        return label;
    }

    // Choosing a file stores it at once, without a change report; a dictionary that exists is
    // loaded again.
    void addChooseButton(const char* name, const char* editName, bool dictionary) {
        auto* edit = static_cast<QLineEdit*>(control(editName));
        auto* button = new QPushButton(QStringLiteral("Choose"));
        button->setObjectName(QString::fromLatin1(name));
        static_cast<QHBoxLayout*>(edit->parentWidget()->layout())->insertWidget(2, button);
        connect(button, &QPushButton::clicked, this, [this, edit, dictionary] {
            const QString path = ChooseFile()(this);
            if (path.isEmpty()) return;
            edit->setText(path);
            if (dictionary) {
                Engine::SetDictionaryFile(path.trimmed());
                Engine::RefreshDict();
            } else {
                Engine::SetOptionText("tableOrColumnCaseMappingFile", path.trimmed());
            }
        });
    }

    QLineEdit* keywords_;
    QLineEdit* nonkeywords_;
    /// The dialect whose lists the two edits hold; set each time the page is shown.
    TDbVendor listsVendor_ = DbVMssql;
    bool listsShown_ = false;
    QLabel* keywordsLabel_;
    QLabel* nonkeywordsLabel_;
};

}  // namespace

TfrSettingsFrame* NewTfrCapitalisation(Tfrmmain* host, QWidget* parent) {
    return new TfrCapitalisation(host, parent);
}

/// For tests: the file chooser of the capitalisation page's "Choose" buttons.
std::function<QString(QWidget*)>& CapitalisationChooseFile() {
    return TfrCapitalisation::ChooseFile();
}

}  // namespace zant
