// The options file of TKxFmtOpt: section "main" (the options that kxfmtopt.def gives a key, in the
// reader's and the writer's orders of that list), "highlighter" (font and the 34 attributes),
// "codetemplate" (36 host-language code texts) and "shortcut" (23 shortcut texts). The value words
// of "main" live here. Reading goes into a copy of the options and is applied only when complete.
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/kxcaserule.h"
#include "core/kxfmtopt.h"
#include "core/kxhighlighterattributes.h"
#include "platform/files.h"
#include "platform/inifile.h"
#include "platform/widecase.h"

namespace zant {

namespace {

constexpr std::u16string_view kMainSection = u"main";
constexpr std::u16string_view kTemplateSection = u"codetemplate";
constexpr std::u16string_view kShortcutSection = u"shortcut";

// Value words, indexed by ordinal.
constexpr std::u16string_view kCaseWordsRead[] = {u"uppercase", u"lowercase", u"InitCap",
                                                  u"NoChange", u"initcapeachword"};
constexpr std::u16string_view kCaseWordsWritten[] = {u"uppercase", u"lowercase", u"initcap",
                                                     u"NoChange", u"initcapeachword"};
constexpr std::u16string_view kCommaWords[] = {u"aftercomma", u"beforecomma",
                                               u"beforeCommaWithSpace", u"NolinebreakComma"};
constexpr std::u16string_view kBlankLineWords[] = {u"eloremove", u"elomergeintoone",
                                                   u"elopreserve"};
constexpr std::u16string_view kCompactionWords[] = {u"cpmnone", u"cpmugly", u"cpmpp"};
constexpr std::u16string_view kOutputWords[] = {u"sql",
                                                u"csharp",
                                                u"csharpsbd",
                                                u"vb",
                                                u"vbsbd",
                                                u"java",
                                                u"javasbf",
                                                u"vc",
                                                u"pascal",
                                                u"php",
                                                u"proc",
                                                u"procobol",
                                                u"html",
                                                u"html2",
                                                u"htmlkeeplayout",
                                                u"htmlkeeplayout2",
                                                u"htmlkeeplayoutmodifycase",
                                                u"htmlkeeplayout2modifycase",
                                                u"txtmodifycase",
                                                u"xml",
                                                u"dbobject",
                                                u"rtf",
                                                u"rtfkeeplayout",
                                                u"rtfkeeplayoutmodifycase"};
static_assert(std::size(kOutputWords) == ofFromCSharp);
/// The dialects a dialect word can name; every other word reads as DbVGeneric.
constexpr TDbVendor kReadableDialects[] = {DbVMssql,    DbVOracle, DbVMysql,    DbVAccess,
                                           DbVDB2,      DbVSybase, DbVInformix, DbVPostgresql,
                                           DbVfirebird, DbVMdx};

/// The ordinal of `word` in `words` (compared ignoring case); -1 when it is none of them.
template <std::size_t N>
int wordIndex(std::u16string_view word, const std::u16string_view (&words)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (WideSameText(word, words[i])) return static_cast<int>(i);
    return -1;
}

/// The word of ordinal `value`, or `words[fallback]` when the value has none.
template <std::size_t N>
std::u16string_view wordOf(int64_t value, const std::u16string_view (&words)[N], int fallback) {
    return value >= 0 && value < static_cast<int64_t>(N) ? words[value] : words[fallback];
}

/// Blanks and control characters at both ends removed.
std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
    while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
    return text;
}

/// The key's word without blanks around it ("keywordcs = lowercase"), or `missing` when the
/// file lacks the key.
WideString readWord(const TKxIniFile& file, std::u16string_view section, std::u16string_view key,
                    std::u16string_view missing) {
    return WideString(trimmed(file.ReadString(section, key, missing)));
}

std::filesystem::path pathOf(const WideString& fileName) {
    return std::filesystem::path(ToUtf8(fileName));
}

/// "[text]", the form of the code-template and shortcut values.
WideString bracketed(const WideString& text) { return u"[" + text + u"]"; }

/// The value without its first and last character, whatever they are; empty when shorter than
/// three characters.
WideString unbracketed(const WideString& value) {
    return value.size() < 3 ? WideString() : value.substr(1, value.size() - 2);
}

/// The options that have a key in section "main", in the order given by `order`.
std::vector<const TKxFmtOptInfo*> mainKeys(int TKxFmtOptInfo::*order) {
    std::vector<const TKxFmtOptInfo*> keys;
    for (const TKxFmtOptInfo& info : FmtOptCatalogue())
        if (info.key != nullptr) keys.push_back(&info);
    std::sort(keys.begin(), keys.end(),
              [order](const auto* a, const auto* b) { return a->*order < b->*order; });
    return keys;
}

const std::vector<const TKxFmtOptInfo*>& keysInReadOrder() {
    static const auto keys = mainKeys(&TKxFmtOptInfo::readOrder);
    return keys;
}

const std::vector<const TKxFmtOptInfo*>& keysInWriteOrder() {
    static const auto keys = mainKeys(&TKxFmtOptInfo::writeOrder);
    return keys;
}

/// Reads one key of section "main" into `options` through the option's setter. Every value but
/// a text is read without the blanks around it, as numbers always were. A present key whose
/// value is none of its form's words or numbers adds a line to `problems`; the option then takes
/// the value the form gives such a value (its fallback, or it stays as it was).
void readMainKey(TKxFmtOpt& options, const TKxIniFile& file, const TKxFmtOptInfo& info,
                 std::vector<WideString>& problems) {
    const WideString key = FromUtf8(info.key);
    const bool present = file.ValueExists(kMainSection, key);
    const WideString value = file.ReadString(kMainSection, key, u"");
    const std::u16string_view word = trimmed(value);
    const int64_t missing = info.missingInt;
    bool readable = true;
    int32_t number = 0;
    switch (info.form) {
        case TKxValueForm::None:
            return;
        case TKxValueForm::Boolean:
        case TKxValueForm::Integer:
            readable = TKxIniFile::ParseInteger(word, number);
            if (info.form == TKxValueForm::Boolean) number = number != 0 ? 1 : 0;
            info.setInt(options, present && readable ? number : missing);
            break;
        case TKxValueForm::TrueFalse:
            // Any other word leaves the option as it is.
            if (!present)
                info.setInt(options, missing);
            else if (WideSameText(word, u"true"))
                info.setInt(options, 1);
            else if (WideSameText(word, u"false"))
                info.setInt(options, 0);
            else
                readable = false;
            break;
        case TKxValueForm::Ordinal:
            // An ordinal the enumeration does not have is refused like a value that is no
            // number: the key's fallback.
            readable = TKxIniFile::ParseInteger(word, number) && number >= 0 &&
                       number < info.enumCount;
            info.setInt(options, present && readable ? number : missing);
            break;
        case TKxValueForm::Text:
            info.setText(options, present ? value : WideString(info.missingText));
            break;
        case TKxValueForm::Character:
            // A value of blanks only is the blank itself.
            if (!present)
                info.setInt(options, missing);
            else if (value.empty())
                info.setInt(options, u'"');
            else
                info.setInt(options, word.empty() ? value[0] : word[0]);
            break;
        case TKxValueForm::LeftRight: {
            readable = WideSameText(word, u"left") || WideSameText(word, u"right");
            const std::u16string_view side =
                present ? word : (missing == aloLeft ? u"left" : u"right");
            info.setInt(options, WideSameText(side, u"left") ? aloLeft : aloRight);
            break;
        }
        case TKxValueForm::CaseWord:
            readable = wordIndex(word, kCaseWordsRead) >= 0;
            info.setInt(options, TKxFmtOpt::ReadCaseOption(file, kMainSection, key,
                                                           wordOf(missing, kCaseWordsRead, 3)));
            break;
        case TKxValueForm::StyleWord:
            readable = WideSameText(word, u"stacked") || WideSameText(word, u"wrapped");
            info.setInt(options,
                        TKxFmtOpt::ReadAlignStyle(file, kMainSection, key,
                                                  missing == asStacked ? u"stacked" : u"wrapped"));
            break;
        case TKxValueForm::CommaWord:
            readable = wordIndex(word, kCommaWords) >= 0;
            info.setInt(options, TKxFmtOpt::ReadCommaOption(file, kMainSection, key,
                                                            wordOf(missing, kCommaWords, 0)));
            break;
        case TKxValueForm::BlankLineWord:
        case TKxValueForm::CompactionWord: {
            // Any other word leaves the option as it is.
            const int index = info.form == TKxValueForm::BlankLineWord
                                  ? wordIndex(word, kBlankLineWords)
                                  : wordIndex(word, kCompactionWords);
            readable = index >= 0;
            if (!present)
                info.setInt(options, missing);
            else if (index >= 0)
                info.setInt(options, index);
            break;
        }
        case TKxValueForm::DialectWord: {
            // Every dialect word is known; those without a front end of their own read as
            // DbVGeneric.
            TDbVendor dialect = DbVGeneric;
            for (TDbVendor candidate : kReadableDialects)
                if (WideSameText(word, DbVendorStr[candidate])) dialect = candidate;
            readable = wordIndex(word, DbVendorStr) >= 0;
            info.setInt(options, present ? static_cast<int64_t>(dialect) : missing);
            break;
        }
        case TKxValueForm::OutputWord: {
            const int index = wordIndex(word, kOutputWords);
            readable = index >= 0;
            info.setInt(options, !present ? missing : index >= 0 ? index : ofSql);
            break;
        }
    }
    if (present && !readable) {
        problems.push_back(u"the value \"" + value + u"\" of key \"" + key +
                           u"\" cannot be read");
    }
}

/// Writes one key of section "main"; false when the file refuses the value.
bool writeMainKey(const TKxFmtOpt& options, TKxIniFile& file, const TKxFmtOptInfo& info) {
    const WideString key = FromUtf8(info.writtenKey);
    const int64_t value = info.getInt != nullptr ? info.getInt(options) : 0;
    switch (info.form) {
        case TKxValueForm::None:
            return true;
        case TKxValueForm::Boolean:
            return file.WriteBool(kMainSection, key, value != 0);
        case TKxValueForm::TrueFalse:
            return file.WriteString(kMainSection, key, value != 0 ? u"true" : u"false");
        case TKxValueForm::Integer:
        case TKxValueForm::Ordinal:
            return file.WriteInteger(kMainSection, key, static_cast<int32_t>(value));
        case TKxValueForm::Text:
            return file.WriteString(kMainSection, key, info.getText(options));
        case TKxValueForm::Character:
            return file.WriteString(kMainSection, key, WideString(1, static_cast<WideChar>(value)));
        case TKxValueForm::LeftRight:
            return file.WriteString(kMainSection, key, value == aloLeft ? u"left" : u"right");
        case TKxValueForm::CaseWord:
            return TKxFmtOpt::WriteCaseOption(file, kMainSection, key,
                                              static_cast<TCaseOption>(value));
        case TKxValueForm::StyleWord:
            return TKxFmtOpt::WriteAlignStyle(file, kMainSection, key,
                                              static_cast<TAlignStyle>(value));
        case TKxValueForm::CommaWord:
            return TKxFmtOpt::WriteCommaOption(file, kMainSection, key,
                                               static_cast<TLinefeedsCommaOption>(value));
        case TKxValueForm::BlankLineWord:
            return file.WriteString(kMainSection, key, wordOf(value, kBlankLineWords, 0));
        case TKxValueForm::CompactionWord:
            return file.WriteString(kMainSection, key, wordOf(value, kCompactionWords, 0));
        case TKxValueForm::DialectWord:
            return file.WriteString(kMainSection, key, wordOf(value, DbVendorStr, DbVGeneric));
        case TKxValueForm::OutputWord:
            // The reverse conversions have no word; they are stored as "sql".
            return file.WriteString(kMainSection, key, wordOf(value, kOutputWords, ofSql));
    }
    return false;
}

/// Sets ConfigFile for the lifetime of the object and restores it afterwards, errors included.
class ConfigFileScope {
public:
    ConfigFileScope(TKxFmtOpt& options, const WideString& path)
        : options_(options), saved_(options.ConfigFile) {
        options_.SetConfigFile(path);
    }
    ~ConfigFileScope() { options_.SetConfigFile(saved_); }
    ConfigFileScope(const ConfigFileScope&) = delete;
    ConfigFileScope& operator=(const ConfigFileScope&) = delete;

private:
    TKxFmtOpt& options_;
    WideString saved_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The whole file.

namespace {

/// Adds a line to `problems` for each number of section "highlighter" (the font size, each
/// attribute's colour and style) that is present but no integer; those keep their value.
void unreadableHighlighterValues(const TKxFmtOpt& options, const TKxIniFile& file,
                                 std::vector<WideString>& problems) {
    std::vector<WideString> keys = {u"fontsize"};
    for (const auto& attribute : options.HighlighterAttributes) {
        keys.push_back(FromUtf8(attribute->Name) + u"_Foreground");
        keys.push_back(FromUtf8(attribute->Name) + u"_Style");
    }
    for (const WideString& key : keys) {
        if (!file.ValueExists(kHighlighterSection, key)) continue;
        const WideString value = file.ReadString(kHighlighterSection, key, u"");
        int32_t number = 0;
        if (!TKxIniFile::ParseInteger(value, number))
            problems.push_back(u"the value \"" + value + u"\" of key \"" + key +
                               u"\" cannot be read");
    }
}

}  // namespace

int TKxFmtOpt::ReadConfig() {
    ConfigProblems.clear();
    const std::filesystem::path path = pathOf(ConfigFile);
    if (ConfigFile.empty() || !FileExists(path)) {
        InitDefaultConfig();
        return -1;
    }
    const TKxIniFile file(path);  // a load error goes to the caller

    // Read into a copy, so that an error part-way leaves this object as it was.
    std::vector<WideString> problems;
    TKxFmtOpt copy;
    copy.assignAllOptions(*this);
    try {
        for (const TKxFmtOptInfo* info : keysInReadOrder())
            readMainKey(copy, file, *info, problems);
        copy.ReadHighlighterConfig(file);
        unreadableHighlighterValues(copy, file, problems);
        copy.ReadLangTplConfig(file);
        copy.ReadShortCutConfig(file);
    } catch (const std::exception&) {
        return -1;
    }

    std::array<bool, EnumTraits<TKxHighlightingElement>::count> attributeChanged{};
    for (std::size_t i = 0; i < attributeChanged.size(); ++i) {
        const TKxHighlighterAttributes& now = *HighlighterAttributes[i];
        const TKxHighlighterAttributes& next = *copy.HighlighterAttributes[i];
        attributeChanged[i] =
            now.Foreground != next.Foreground || now.GetStyleFromInt() != next.GetStyleFromInt();
    }
    assignAllOptions(copy);
    ConfigProblems = std::move(problems);
    // What the setters did on the copy beyond storing: the word builder learns the dictionary
    // name (the case-mapping table came with the copy), and changed attributes notify.
    if (WordBuilder != nullptr) WordBuilder->DictionaryFile = DictionaryFile;
    for (std::size_t i = 0; i < attributeChanged.size(); ++i)
        if (attributeChanged[i]) HighlighterAttributes[i]->Changed();
    Dirty = false;
    return 0;
}

int TKxFmtOpt::SaveConfig() {
    TKxIniFile file;
    file.LoadFromFile(pathOf(ConfigFile));  // a missing file gives an empty one; errors go up
    try {
        bool written = true;
        for (const TKxFmtOptInfo* info : keysInWriteOrder())
            written = written && writeMainKey(*this, file, *info);
        written = written && SaveHighlighterConfig(file) && SaveLangTplConfig(file) &&
                  SaveShortCutConfig(file);
        // A value the file cannot hold would come back different: save nothing then.
        if (!written || !file.UpdateFile()) return -1;
    } catch (const std::exception&) {
        return -1;
    }
    Dirty = false;
    return 0;
}

int TKxFmtOpt::ReadConfigFromFile(const WideString& path) {
    if (!FileExists(pathOf(path))) return -1;
    ConfigFileScope scope(*this, path);
    return ReadConfig();
}

int TKxFmtOpt::SaveConfigToFile(const WideString& path) {
    ConfigFileScope scope(*this, path);
    return SaveConfig();
}

// ---------------------------------------------------------------------------------------------
// Value words.

TCaseOption TKxFmtOpt::ReadCaseOption(const TKxIniFile& file, std::u16string_view section,
                                      std::u16string_view key, std::u16string_view defaultWord) {
    int index = wordIndex(readWord(file, section, key, defaultWord), kCaseWordsRead);
    if (index < 0) index = wordIndex(defaultWord, kCaseWordsRead);
    return index < 0 ? coNoChange : static_cast<TCaseOption>(index);
}

TAlignStyle TKxFmtOpt::ReadAlignStyle(const TKxIniFile& file, std::u16string_view section,
                                      std::u16string_view key, std::u16string_view defaultWord) {
    return WideSameText(readWord(file, section, key, defaultWord), u"stacked") ? asStacked
                                                                               : asWrapped;
}

TLinefeedsCommaOption TKxFmtOpt::ReadCommaOption(const TKxIniFile& file,
                                                 std::u16string_view section,
                                                 std::u16string_view key,
                                                 std::u16string_view defaultWord) {
    int index = wordIndex(readWord(file, section, key, defaultWord), kCommaWords);
    if (index < 0) index = wordIndex(defaultWord, kCommaWords);
    return index < 0 ? lfAfterComma : static_cast<TLinefeedsCommaOption>(index);
}

bool TKxFmtOpt::WriteCaseOption(TKxIniFile& file, std::u16string_view section,
                                std::u16string_view key, TCaseOption value) {
    return file.WriteString(section, key, wordOf(value, kCaseWordsWritten, coNoChange));
}

bool TKxFmtOpt::WriteAlignStyle(TKxIniFile& file, std::u16string_view section,
                                std::u16string_view key, TAlignStyle value) {
    return file.WriteString(section, key, value == asStacked ? u"stacked" : u"wrapped");
}

bool TKxFmtOpt::WriteCommaOption(TKxIniFile& file, std::u16string_view section,
                                 std::u16string_view key, TLinefeedsCommaOption value) {
    return file.WriteString(section, key, wordOf(value, kCommaWords, lfAfterComma));
}

// ---------------------------------------------------------------------------------------------
// Sections "highlighter", "codetemplate" and "shortcut".

void TKxFmtOpt::ReadHighlighterConfig(const TKxIniFile& file) {
    SetHighlightingFontname(
        ToUtf8(file.ReadString(kHighlighterSection, u"fontname", u"Courier New")));
    SetHighlightingFontsize(file.ReadInteger(kHighlighterSection, u"fontsize", 10));
    for (auto& attribute : HighlighterAttributes) attribute->LoadFromFile(file);
}

bool TKxFmtOpt::SaveHighlighterConfig(TKxIniFile& file) const {
    bool written =
        file.WriteString(kHighlighterSection, u"fontname", FromUtf8(HighlightingFontname)) &&
        file.WriteInteger(kHighlighterSection, u"fontsize", HighlightingFontsize);
    for (const auto& attribute : HighlighterAttributes)
        written = written && attribute->SaveToFile(file);
    return written;
}

// The template and shortcut keys are the option names; the .def lists them once.
void TKxFmtOpt::ReadLangTplConfig(const TKxIniFile& file) {
    const auto read = [&file](std::u16string_view key, const char16_t* builtIn) {
        return unbracketed(file.ReadString(kTemplateSection, key, bracketed(builtIn)));
    };
#define ZANT_FMTOPT(family, name, type, def, key, dirty, clamp, setter)
#define ZANT_FMTOPT_DERIVED(family, name, type, def)
#define ZANT_FMTOPT_TEMPLATE(prefix, restorer, firstLine, firstChar, lastChar, lastCharOfLast) \
    Set##prefix##FirstLineStr(read(u"" #prefix "FirstLineStr", firstLine));                    \
    Set##prefix##FirstCharOfEachLine(read(u"" #prefix "FirstCharOfEachLine", firstChar));      \
    Set##prefix##LastCharOfEachLine(read(u"" #prefix "LastCharOfEachLine", lastChar));         \
    Set##prefix##LastCharOfLastLine(read(u"" #prefix "LastCharOfLastLine", lastCharOfLast));
#define ZANT_FMTOPT_SHORTCUT(name)
#include "core/kxfmtopt.def"
#undef ZANT_FMTOPT
#undef ZANT_FMTOPT_DERIVED
#undef ZANT_FMTOPT_TEMPLATE
#undef ZANT_FMTOPT_SHORTCUT
}

bool TKxFmtOpt::SaveLangTplConfig(TKxIniFile& file) const {
    bool written = true;
    const auto write = [&file, &written](std::u16string_view key, const WideString& text) {
        written = written && file.WriteString(kTemplateSection, key, bracketed(text));
    };
#define ZANT_FMTOPT(family, name, type, def, key, dirty, clamp, setter)
#define ZANT_FMTOPT_DERIVED(family, name, type, def)
#define ZANT_FMTOPT_TEMPLATE(prefix, restorer, firstLine, firstChar, lastChar, lastCharOfLast) \
    write(u"" #prefix "FirstLineStr", prefix##FirstLineStr);                                   \
    write(u"" #prefix "FirstCharOfEachLine", prefix##FirstCharOfEachLine);                     \
    write(u"" #prefix "LastCharOfEachLine", prefix##LastCharOfEachLine);                       \
    write(u"" #prefix "LastCharOfLastLine", prefix##LastCharOfLastLine);
#define ZANT_FMTOPT_SHORTCUT(name)
#include "core/kxfmtopt.def"
#undef ZANT_FMTOPT
#undef ZANT_FMTOPT_DERIVED
#undef ZANT_FMTOPT_TEMPLATE
#undef ZANT_FMTOPT_SHORTCUT
    return written;
}

void TKxFmtOpt::ReadShortCutConfig(const TKxIniFile& file) {
#define ZANT_FMTOPT(family, name, type, def, key, dirty, clamp, setter)
#define ZANT_FMTOPT_DERIVED(family, name, type, def)
#define ZANT_FMTOPT_TEMPLATE(prefix, restorer, firstLine, firstChar, lastChar, lastCharOfLast)
#define ZANT_FMTOPT_SHORTCUT(name) \
    Set##name(unbracketed(file.ReadString(kShortcutSection, u"" #name, u"[]")));
#include "core/kxfmtopt.def"
#undef ZANT_FMTOPT
#undef ZANT_FMTOPT_DERIVED
#undef ZANT_FMTOPT_TEMPLATE
#undef ZANT_FMTOPT_SHORTCUT
}

bool TKxFmtOpt::SaveShortCutConfig(TKxIniFile& file) const {
    bool written = true;
    // An empty shortcut (once trimmed) is not stored: its key is removed from the file.
    const auto write = [&file, &written](std::u16string_view key, const WideString& text) {
        if (trimmed(text).empty())
            file.DeleteKey(kShortcutSection, key);
        else
            written = written && file.WriteString(kShortcutSection, key, bracketed(text));
    };
#define ZANT_FMTOPT(family, name, type, def, key, dirty, clamp, setter)
#define ZANT_FMTOPT_DERIVED(family, name, type, def)
#define ZANT_FMTOPT_TEMPLATE(prefix, restorer, firstLine, firstChar, lastChar, lastCharOfLast)
#define ZANT_FMTOPT_SHORTCUT(name) write(u"" #name, name);
#include "core/kxfmtopt.def"
#undef ZANT_FMTOPT
#undef ZANT_FMTOPT_DERIVED
#undef ZANT_FMTOPT_TEMPLATE
#undef ZANT_FMTOPT_SHORTCUT
    return written;
}

// ---------------------------------------------------------------------------------------------
// Tab texts of the HTML and RTF writers.

namespace {
WideString repeated(std::u16string_view piece, int32_t count) {
    WideString text;
    for (int32_t i = 0; i < count; ++i) text += piece;
    return text;
}
}  // namespace

WideString TKxFmtOpt::GetTabHtmlStr() const { return repeated(u"&nbsp;", TabSize); }
WideString TKxFmtOpt::GetInputTabHtmlStr() const { return repeated(u"&nbsp;", InputTabSize); }
WideString TKxFmtOpt::GetTabRTFStr() const { return repeated(u" ", TabSize); }
WideString TKxFmtOpt::GetInputTabRTFStr() const { return repeated(u" ", InputTabSize); }

}  // namespace zant
