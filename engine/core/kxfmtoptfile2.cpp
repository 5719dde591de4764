// The second, flatter options file of TKxFmtOpt: one section "main" of 117 keys in a fixed
// order, with its own value words for the format type, the dialect, the output format and the
// SELECT keyword alignment. The options themselves (fields, setters, value forms) come from the
// catalogue of kxfmtopt.def; this file holds only the key order and what a missing key gives.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/kxerror.h"
#include "core/kxfmtopt.h"
#include "platform/files.h"
#include "platform/inifile.h"
#include "platform/widecase.h"

namespace zant {

namespace {

// Loads and saves the formatting options through one ini section, driven row by row by the table
// kKeys. Reading goes from ReadConfig2 to readKey, which finds the row's catalogue entry with
// optionOf, picks a spelling with formOf and hands the converted value to the entry's setter.
// Saving takes the same row, entry and form through writeKey in the other direction, so the two
// switches have to agree on their words. The work is done on the file named in ConfigFile; the two
// methods that take a path put it there for the length of the call. Results are 0 for success and
// -1 for failure.
constexpr std::u16string_view kSection = u"main";

/// One key of the format, in file order.
struct TKey2 {
    const char* key;     ///< as the reader spells it
    const char* option;  ///< the option, where its name differs from the key by more than case
    int64_t missing;     ///< what a missing key gives (options with an integer value)
    const char16_t* missingText = nullptr;  ///< what a missing key gives (text options)
    const char* writtenKey = nullptr;       ///< the writer's spelling where it differs
    bool isRead = true;                     ///< false: written, never read back
};

// Fills the integer column in rows where that number is not used: text options, which fall back to
// missingText, and keys that are written but not read back.
constexpr int64_t kNoValue = 0;

// clang-format off
const TKey2 kKeys[] = {
    {"fmttype", "FmtType", tftGeneral},
    {"database", "DbVendor", DbVMssql},
    {"outputfmt", "OutputFmt", ofSql},
    {"outputvarname", "OutputVarname", kNoValue, u"varname1"},
    {"keywordcs", "case_keywords", coUppercase},
    {"identifiercs", "case_identifier", coLowercase},
    {"quoted_identifiercs", "case_quoted_identifier", coLowercase},
    {"functionnamecs", "case_funcname", coInitCap},
    {"datatypecs", "case_datatype", coUppercase},
    {"Case_Variable_KeepSameAsDeclare", nullptr, false},
    {"DictionaryFile", nullptr, kNoValue, u""},
    {"removelinebreakbeforeparse", nullptr, false, nullptr, "removeLinebreakbeforeparse"},
    {"trimquotedcharofeachLine", nullptr, false},
    {"quotedcharofeachLine", nullptr, u'"'},
    {"indentlen", "IdentLen", 2},
    {"usetab", nullptr, false},
    {"tabsize", nullptr, 2},
    {"inputtabsize", nullptr, 2},
    {"BEStyle_BlockIndentSize", nullptr, 4},
    {"BEStyle_Function_BodyIndent", nullptr, 2},
    {"BEStyle_IfElseSingleStmtIndentSize", nullptr, 2},
    {"Indent_CaseFromSwitch", nullptr, 2},
    {"emptylines", nullptr, eloRemove},
    {"BL_BlanklinesBetweenSeparateSql", nullptr, kNoValue, nullptr, nullptr, false},
    {"BL_BlanklinesBetweenSqlInBlock", nullptr, kNoValue, nullptr, nullptr, false},
    {"BL_NoBlanklinesBeforeFirstSqlInBlock", nullptr, true},
    {"AL_EqualInSetStmt", nullptr, true},
    {"AlignSetVariableInSelectList", nullptr, true},
    {"AlignAliasInSelectList", nullptr, true},
    {"Select_keywords_alignOption", "Select_keywords_align", aloLeft},
    {"LineWidth", nullptr, 999},
    {"LW_WrapTokenIndentSize", nullptr, 2},
    {"DefaultListFitIntoOne", nullptr, 0},
    {"Select_ListitemFitInOneLine", nullptr, 1},
    {"Select_ListitemInNewLine", nullptr, false},
    {"Select_ListitemCommaInNewLine", nullptr, false},
    {"Select_ListitemAlignByName", nullptr, true},
    {"Select_ListitemSpaceBeforeComma", nullptr, 0},
    {"Select_ListitemSpaceAfterComma", nullptr, 0},
    {"Select_FromclauseInNewLine", nullptr, false},
    {"Select_FromclauseCommaInNewline", nullptr, false},
    {"Select_FromclauseSpaceAfterComma", nullptr, 0},
    {"Select_FromclauseSpaceBeforeComma", nullptr, 0},
    {"Select_FromclauseAlignByTablename", nullptr, true},
    {"Select_FromclauseJoinOnInNewline", nullptr, true},
    {"Select_FromclauseJoinOnIndentSize", nullptr, 2},
    {"AlignJoinWithFromKeyword", nullptr, false},
    {"AlignAndOrWithOnInJoinClause", nullptr, false},
    {"Subquery_NewlineBeforeLeftParentheses", nullptr, true},
    {"Subquery_NewlineBeforeRightParentheses", nullptr, true},
    {"Subquery_IndentRightParentheses", nullptr, 0},
    {"Subquery_NewlineBeforeSelect", nullptr, true},
    {"Subquery_IndentSelect", nullptr, 2},
    {"Subquery_AlignWithExpr", nullptr, false},
    {"Insert_FieldInOneLine", nullptr, 1},
    {"Insert_FieldLeftparenInNewline", nullptr, false},
    {"Insert_FieldSpaceBeforeLeftParen", nullptr, 0},
    {"Insert_FieldParenthesisPadding", nullptr, false},
    {"Insert_FieldRightParenInNewline", nullptr, false},
    {"Insert_FieldSpaceBeforeRightparen", nullptr, 0},
    {"Insert_FieldFirstItemInNewline", nullptr, false},
    {"Insert_ValueInOneLine", nullptr, 0},
    {"Insert_ValueLeftparenInNewline", nullptr, false},
    {"Insert_ValueSpaceBeforeLeftParen", nullptr, 0},
    {"Insert_ValueParenthesisPadding", nullptr, false},
    {"Insert_ValueRightParenInNewline", nullptr, false},
    {"Insert_ValueSpaceBeforeRightparen", nullptr, 0},
    {"Insert_ValueFirstItemInNewline", nullptr, false},
    {"Update_ValueInOneLine", nullptr, 1},
    {"Update_ValueFirstItemInNewline", nullptr, false},
    {"BEStyle_createtable_leftBEOnNewline", nullptr, true},
    {"BEStyle_createtable_rightBEOnNewline", nullptr, true},
    {"createtable_ListitemInNewLine", nullptr, true},
    {"createtable_ListitemCommaInNewLine", nullptr, false},
    {"createtable_ListitemSpaceAfterComma", nullptr, 0},
    {"createtable_ListitemAlignByName", nullptr, true},
    {"DeclareVar_FirstVarInNewline", nullptr, false},
    {"BEStyle_Function_leftBEOnNewline", nullptr, false},
    {"BEStyle_Function_leftBEIndentSize", nullptr, 1},
    {"BEStyle_Function_rightBEOnNewline", nullptr, false},
    {"BEStyle_Function_rightBEIndentSize", nullptr, 0},
    {"BEStyle_Function_FirstParamInNewline", nullptr, false},
    {"BEStyle_Function_ParamFitInOneLine", nullptr, false},
    {"BEStyle_Block_leftBEOnNewline", nullptr, true},
    {"BEStyle_Block_leftBEIndentSize", nullptr, 2},
    {"BEStyle_Block_rightBEIndentSize", nullptr, 2},
    {"Expr_AndOrWithNewline", nullptr, 0},
    {"AndOrAlignWhereClause", nullptr, false},
    {"Expr_AndOrAlignWithTopLevelExpr", nullptr, true},
    {"LW_WrapBeforeLeftParenthesesOfFuncCall", nullptr, false},
    {"LW_WrapBeforeLeftParenthesesOfFuncCallIndentSize", nullptr, 4},
    {"CTE_NewlineBeforeAs", nullptr, true},
    {"CTE_QueryIndentSize", nullptr, 0},
    {"FetchCursor_FirstVariableInNewline", nullptr, false},
    {"FetchCursor_VariablesFitIntoOneline", nullptr, 0},
    {"WSPadding_ParenthesesInFunction", nullptr, true},
    {"WSPadding_ParenthesesInFunctionCall", nullptr, true},
    {"WSPadding_ParenthesesInExpression", nullptr, true},
    {"WSPadding_CombineParenthesesToPreventWS", nullptr, true},
    {"WSPadding_OperatorAssignment", nullptr, true},
    {"WSPadding_OperatorComparison", nullptr, true},
    {"WSPadding_OperatorArithmetic", nullptr, true},
    {"WSPadding_OperatorConcatenationOP", nullptr, true},
    {"WSPadding_OperatorBitWise", nullptr, true},
    {"WSPadding_ParenthesesOfTypename", nullptr, true},
    {"WSAB_BeforeLeftParenthesesOfFucntionCall", nullptr, true},
    {"WSAB_BeforeCommaInExpr", nullptr, false},
    {"WSAB_AfterCommaInExpr", nullptr, true},
    {"WSAS_BeforeCommaGeneral", nullptr, false},
    {"WSAS_afterCommaGeneral", nullptr, true, nullptr, "WSAS_AfterCommaGeneral"},
    {"WS_SpaceBeofeStmtTerminator", nullptr, 0},
    {"typename_spaceafter", nullptr, true},
    {"MDF_KeepStmtTerminator", nullptr, 0},
    {"MDF_WrapParenthesisIfCondition", nullptr, false},
    {"MDF_WrapBeginEndIf", nullptr, false},
    {"WSGap_EndLineComment", nullptr, 2},
    {"CMT_AlignContinuouslyEndOfLineComment", nullptr, true},
};
// clang-format on
static_assert(std::size(kKeys) == 117);

/// Case words by TCaseOption ordinal: as read, and as written.
constexpr std::u16string_view kCaseWordsRead[] = {u"uppercase", u"lowercase", u"InitCap",
                                                  u"NoChange", u"initcapeachword"};
// Differs from the words for reading only in the case of "initcap". Words are matched ignoring
// case, so a saved "initcap" still finds index 2. Both arrays must keep the same order, because
// the index is the stored ordinal.
constexpr std::u16string_view kCaseWordsWritten[] = {u"uppercase", u"lowercase", u"initcap",
                                                     u"NoChange", u"initcapeachword"};
/// The dialects of the format, by TDbVendor ordinal; later dialects are written as "generic".
constexpr std::u16string_view kDialectWords[] = {u"mssql",   u"oracle",  u"mysql",
                                                 u"msaccess", u"generic", u"db2"};
/// The output formats that have a word, by TOutputFmt ordinal (ofSql to ofdbobject).
constexpr std::u16string_view kOutputWords[] = {
    u"sql",  u"csharp", u"csharpsbd", u"vb",   u"vbsbd",          u"java",
    u"javasbf", u"vc",  u"pascal",    u"php",  u"proc",           u"procobol",
    u"html", u"html2",  u"htmlkeeplayout",     u"htmlkeeplayout2", u"htmlkeeplayoutmodifycase",
    u"htmlkeeplayout2modifycase",     u"txtmodifycase",           u"xml",
    u"dbobject"};
// The array holds 21 words, so ofdbobject must be 20. Adding a word or moving the enumerator
// without the other breaks the build here, instead of shifting the meaning of saved files.
static_assert(std::size(kOutputWords) == ofdbobject + 1);
// Reading stores the index found here as the option's value, while writeKey compares with the
// enumerators by name. The order must therefore stay that of eloRemove, eloMergeIntoOne,
// eloPreserve.
constexpr std::u16string_view kBlankLineWords[] = {u"eloremove", u"elomergeintoone",
                                                   u"elopreserve"};
// Indexed by the alignment value when writing, so "left", "right" and "none" must stand in the
// order of their ordinals.
constexpr std::u16string_view kAlignWords[] = {u"left", u"right", u"none"};

// Returns the position of the first matching word, ignoring case, or -1 when none matches. Callers
// use the position directly as an enum ordinal: "DB2" in kDialectWords gives 5. The array is taken
// by reference so that its length comes from its type.
template <std::size_t N>
int wordIndex(std::u16string_view word, const std::u16string_view (&words)[N]) {
    // An empty word matches none of the tables, since they hold no empty entry, and ends in -1
    // like an unknown one.
    for (std::size_t i = 0; i < N; ++i)
        if (WideSameText(word, words[i])) return static_cast<int>(i);
    return -1;
}

// Drops spaces, tabs and other code units up to U+0020 from both ends, so a tab followed by "left
// " becomes "left". The result is a view into the caller's string and must not outlive it. The
// empty test comes first in each loop because front and back need at least one character; text
// made only of blanks ends up empty.
std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
    while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
    return text;
}

/// How a key's value is spelled in this format.
enum class TForm2 { Boolean, Integer, TrueFalse, Text, Character, CaseWord, BlankLineWord,
                    // These four are chosen by the key's spelling in formOf, the ones above by the
                    // catalogue's form or kind. A new form needs a branch in both readKey and
                    // writeKey.
                    FmtTypeWord, DialectWord, OutputWord, AlignWord };

/// The option of a key: its own name, or the key ignoring case.
const TKxFmtOptInfo& findOption(const TKey2& k) {
    // An explicit option name is looked up as it stands. If it is not found, there is no second
    // try with the key's own name: control falls through to the exception.
    if (k.option != nullptr) {
        if (const TKxFmtOptInfo* info = FindFmtOpt(k.option)) return *info;
    } else {
        const WideString key = FromUtf8(k.key);
        for (const TKxFmtOptInfo& info : FmtOptCatalogue())
            if (WideSameText(FromUtf8(info.name), key)) return info;
    }
    throw EKxError(std::string("No option for the key ") + k.key);
}

/// The options of the keys, found once.
const TKxFmtOptInfo& optionOf(const TKey2& k) {
    // Built on the first call and in table order, so position i here belongs to kKeys[i]. One row
    // without an option makes the whole construction throw, whichever key was asked for, and the
    // next call then tries again.
    static const std::vector<const TKxFmtOptInfo*> options = [] {
        std::vector<const TKxFmtOptInfo*> found;
        for (const TKey2& key : kKeys) found.push_back(&findOption(key));
        return found;
    }();
    // The index is the distance of k from the start of the table, so k must be a reference to an
    // element of kKeys itself. A copied row would give a meaningless index; loops over the table
    // must bind by reference.
    return *options[static_cast<std::size_t>(&k - kKeys)];
}

// Decides the spelling for both directions, which keeps readKey and writeKey in step. The four
// special keys are tested first, so their words win over whatever form the catalogue gives the
// option.
TForm2 formOf(const TKey2& k, const TKxFmtOptInfo& info) {
    const std::string_view key = k.key;
    if (key == "fmttype") return TForm2::FmtTypeWord;
    if (key == "database") return TForm2::DialectWord;
    if (key == "outputfmt") return TForm2::OutputWord;
    if (key == "Select_keywords_alignOption") return TForm2::AlignWord;
    switch (info.form) {
        case TKxValueForm::TrueFalse:
            return TForm2::TrueFalse;
        case TKxValueForm::Text:
            return TForm2::Text;
        case TKxValueForm::Character:
            return TForm2::Character;
        case TKxValueForm::CaseWord:
            return TForm2::CaseWord;
        case TKxValueForm::BlankLineWord:
            return TForm2::BlankLineWord;
        default:
            break;
    }
    // Without one of the forms above, the kind decides: both text kinds are text, Boolean is
    // written as a boolean, and whatever is left is treated as an integer.
    if (info.kind == TKxOptionKind::WideText || info.kind == TKxOptionKind::AnsiText)
        return TForm2::Text;
    return info.kind == TKxOptionKind::Boolean ? TForm2::Boolean : TForm2::Integer;
}

/// Reads one key through the option's setter.
void readKey(TKxFmtOpt& options, const TKxIniFile& file, const TKey2& k) {
    // Leaves the option at its current value; not even a missing-key value is applied.
    if (!k.isRead) return;
    const TKxFmtOptInfo& info = optionOf(k);
    const WideString key = FromUtf8(k.key);
    // ReadString gives an empty string for an absent key and for a key with nothing after it, so
    // presence is asked separately. Several forms treat the two differently: an empty dialect is
    // an unknown word and gives DbVGeneric, an absent one gives DbVMssql.
    const bool present = file.ValueExists(kSection, key);
    const WideString value = file.ReadString(kSection, key, u"");
    // Points into value, which therefore has to stay alive and unchanged until the switch is done.
    const std::u16string_view word = trimmed(value);
    switch (formOf(k, info)) {
        case TForm2::Boolean:
        case TForm2::Integer: {
            int32_t number = 0;
            // Text that cannot be parsed counts as a missing key: if "abc" is refused for
            // indentlen, the option becomes 2.
            const bool readable = present && TKxIniFile::ParseInteger(word, number);
            // Any nonzero number means true, so 7 is stored as 1. A missing-key value does not
            // pass through here.
            if (formOf(k, info) == TForm2::Boolean) number = number != 0 ? 1 : 0;
            info.setInt(options, readable ? number : k.missing);
            break;
        }
        case TForm2::TrueFalse:
            // Any other word leaves the option as it is.
            if (!present)
                info.setInt(options, k.missing);
            else if (WideSameText(word, u"true"))
                info.setInt(options, 1);
            else if (WideSameText(word, u"false"))
                info.setInt(options, 0);
            break;
        case TForm2::Text:
            // Takes the untrimmed value, and a present but empty key sets empty text. A row for a
            // text option must supply missingText, because the pointer goes straight into the
            // string constructor.
            info.setText(options, present ? value : WideString(k.missingText));
            break;
        case TForm2::Character:
            // Uses the untrimmed value, since a blank may be the wanted character. Only the first
            // code unit counts; an empty value falls back to the missing-key value.
            info.setInt(options, present && !value.empty() ? value[0] : k.missing);
            break;
        case TForm2::CaseWord:
        case TForm2::BlankLineWord: {
            // Any other word leaves the option as it is.
            const int index = formOf(k, info) == TForm2::CaseWord
                                  ? wordIndex(word, kCaseWordsRead)
                                  : wordIndex(word, kBlankLineWords);
            if (!present)
                info.setInt(options, k.missing);
            else if (index >= 0)
                info.setInt(options, index);
            break;
        }
        case TForm2::FmtTypeWord:
            info.setInt(options, present && WideSameText(word, u"tftCaseOnly") ? tftCaseOnly
                                                                                : tftGeneral);
            break;
        case TForm2::DialectWord: {
            // "generic" and every unknown word give DbVGeneric.
            const int index = present ? wordIndex(word, kDialectWords) : k.missing;
            // Index 1 for "oracle" is stored as it is, and -1 for an unknown word becomes
            // DbVGeneric.
            info.setInt(options, index >= 0 ? index : DbVGeneric);
            break;
        }
        case TForm2::OutputWord: {
            const int index = present ? wordIndex(word, kOutputWords) : k.missing;
            // Unlike a dialect, an unknown output word falls back to the same value as an absent
            // key, ofSql.
            info.setInt(options, index >= 0 ? index : ofSql);
            break;
        }
        case TForm2::AlignWord: {
            if (!present) {
                info.setInt(options, k.missing);
                break;
            }
            const int index = wordIndex(word, kAlignWords);
            // Both "none" and an unknown word (-1) end as aloNone, whereas an absent key was given
            // aloLeft above.
            info.setInt(options, index == aloLeft || index == aloRight ? index : aloNone);
            break;
        }
    }
}

/// Writes one key; false when the file refuses the value.
bool writeKey(const TKxFmtOpt& options, TKxIniFile& file, const TKey2& k) {
    const TKxFmtOptInfo& info = optionOf(k);
    const WideString key = FromUtf8(k.writtenKey != nullptr ? k.writtenKey : k.key);
    const TForm2 form = formOf(k, info);
    // A text option is read through getText further down, so getInt is not called for it.
    const int64_t value = form == TForm2::Text ? 0 : info.getInt(options);
    auto word = [&](std::u16string_view text) { return file.WriteString(kSection, key, text); };
    switch (form) {
        case TForm2::Boolean:
            return file.WriteBool(kSection, key, value != 0);
        case TForm2::Integer:
            return file.WriteInteger(kSection, key, static_cast<int32_t>(value));
        case TForm2::TrueFalse:
            return word(value != 0 ? u"true" : u"false");
        case TForm2::Text:
            return word(info.getText(options));
        case TForm2::Character:
            return word(WideString(1, static_cast<WideChar>(value)));
        case TForm2::CaseWord:
            // The range test guards the array index: 2 gives "initcap", while 5 or a negative
            // value gives "NoChange".
            return word(value >= 0 && value < 5 ? kCaseWordsWritten[value] : u"NoChange");
        case TForm2::BlankLineWord:
            return word(value == eloMergeIntoOne ? u"elomergeintoone"
                        : value == eloPreserve   ? u"elopreserve"
                                                 : u"eloremove");
        case TForm2::FmtTypeWord:
            return word(value == tftCaseOnly ? u"tftCaseOnly" : u"tftGeneral");
        case TForm2::DialectWord:
            // The limit 6 is the length of kDialectWords; a longer list needs a larger limit here.
            return word(value >= 0 && value < 6 ? kDialectWords[value] : u"generic");
        case TForm2::OutputWord:
            // The RTF formats and everything after them have no word: "sql".
            return word(value >= 0 && value <= ofdbobject ? kOutputWords[value] : u"sql");
        case TForm2::AlignWord:
            return word(value >= 0 && value < 3 ? kAlignWords[value] : u"none");
    }
    return false;
}

std::filesystem::path pathOf(const WideString& name) { return std::filesystem::path(ToUtf8(name)); }

}  // namespace

// Sets the options row by row on this object, so those handled before an exception keep their new
// values when -1 is returned.
int TKxFmtOpt::ReadConfig2() {
    try {
        // A missing file is no error: every key takes its missing-key value.
        TKxIniFile file;
        if (!ConfigFile.empty() && FileExists(pathOf(ConfigFile)))
            file.LoadFromFile(pathOf(ConfigFile));
        for (const TKey2& k : kKeys) readKey(*this, file, k);
    } catch (const std::exception&) {
        return -1;
    }
    return 0;
}

int TKxFmtOpt::SaveConfig2() {
    try {
        TKxIniFile file;
        // Loading first puts the existing contents in memory before the keys are set, and it names
        // the file: UpdateFile is given no path of its own.
        file.LoadFromFile(pathOf(ConfigFile));  // a missing file gives an empty one
        bool written = true;
        // After the first refused value the short circuit skips the remaining keys, and the test
        // below then skips UpdateFile.
        for (const TKey2& k : kKeys) written = written && writeKey(*this, file, k);
        // A value the file cannot hold would come back different: nothing is saved then.
        if (!written || !file.UpdateFile()) return -1;
    } catch (const std::exception&) {
        return -1;
    }
    // Reached only after UpdateFile has succeeded, so a failed save leaves the options marked as
    // changed.
    Dirty = false;
    return 0;
}

// Checks for the file first, because ReadConfig2 would accept a missing one and reset the options
// to their missing-key values. Here that case returns -1 with the options untouched. ConfigFile is
// swapped for the call and put back whether the read succeeds or returns -1.
int TKxFmtOpt::ReadConfigFromFile2(const WideString& path) {
    if (!FileExists(pathOf(path))) return -1;
    const WideString saved = ConfigFile;
    ConfigFile = path;
    const int result = ReadConfig2();
    ConfigFile = saved;
    return result;
}

// Needs no existence test, since SaveConfig2 starts from an empty file when there is none.
// ConfigFile gets its old name back after success or failure, and a successful save clears Dirty
// here too.
int TKxFmtOpt::SaveConfigToFile2(const WideString& path) {
    const WideString saved = ConfigFile;
    ConfigFile = path;
    const int result = SaveConfig2();
    ConfigFile = saved;
    return result;
}

}  // namespace zant
