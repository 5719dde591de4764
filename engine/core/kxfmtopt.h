// TKxFmtOpt: every formatting option of the engine in one object, with a setter per option, the
// dirty flag, the change log of the current formatting run, the 34 highlighting attributes, the
// dictionary word builder and the loaded table/column case-mapping table; and gFmtOpt, the one
// instance every formatter reads. The options themselves are listed once, in kxfmtopt.def.
// Reading and saving the options file is implemented in kxfmtoptfile.cpp.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/kxbasetype.h"
#include "core/kxcomponent.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"

namespace zant {

class TKxFmtOpt;
class TKxHighlighterAttributes;
class TKxIniFile;
class TKxWordBuilder;

/// How a setter takes a value of type T: class types by const reference, the rest by value.
template <typename T>
using FmtOptParam = std::conditional_t<std::is_class_v<T>, const T&, T>;

/// One entry of the loaded table/column case-mapping file: a name and the text it maps to.
struct TKxCaseMapping {
    WideString name;
    WideString mapped;
};

/// The group an option belongs to (the column `family` of kxfmtopt.def).
enum class TKxFmtOptFamily : uint8_t {
    General,  ///< dialect, output, widths, input reading, blank lines, font, code texts, shortcuts
    Case,     ///< letter case, customised keyword lists, text rewriting
    Lists,    ///< lists in general, SELECT clauses, FROM clause and joins
    Dml,      ///< INSERT, UPDATE, DELETE, CREATE TABLE, parameters, DECLARE/EXEC/FETCH
    Blocks,   ///< routine headers, blocks, CASE, subqueries, CTEs, expressions, blank lines
    Spacing,  ///< white space, line wrapping, alignment, comments
};

/// The value type of an option, as far as generic code (the options file, tests) needs it.
enum class TKxOptionKind : uint8_t {
    Boolean,
    Integer,
    Enumeration,  ///< held by ordinal; `enumNames` of the descriptor gives the value names
    WideText,
    WideCharacter,
    AnsiText,  ///< 8-bit text (UTF-8); only HighlightingFontname
};

/// How an option's value is written under its key in section "main" of the options file.
enum class TKxValueForm : uint8_t {
    None,            ///< the option has no key there
    Boolean,         ///< "1" or "0"; read as an integer, any value but 0 being true
    TrueFalse,       ///< the word "true" or "false"; another word leaves the option unchanged
    Integer,         ///< decimal
    Ordinal,         ///< an enumeration's ordinal in decimal
    Text,            ///< the text unchanged
    Character,       ///< one character; an empty value reads as the double quote
    LeftRight,       ///< TAlignOption: "left" or "right"
    CaseWord,        ///< TCaseOption: "uppercase", "lowercase", "InitCap", "NoChange", ...
    StyleWord,       ///< TAlignStyle: "stacked" or "wrapped"
    CommaWord,       ///< TLinefeedsCommaOption: "aftercomma", "beforecomma", ...
    BlankLineWord,   ///< TEmptyLinesOption: "eloremove", "elomergeintoone", "elopreserve"
    CompactionWord,  ///< TCompactMode: "cpmnone", "cpmugly", "cpmpp"
    DialectWord,     ///< TDbVendor: the entry of DbVendorStr
    OutputWord,      ///< TOutputFmt: "sql", "csharp", ... "rtfkeeplayoutmodifycase"
};

/// When a setter raises `Dirty`.
enum class TKxDirtyRule : uint8_t {
    Marks,     ///< when the new value differs from the stored one
    Never,     ///< never
    Always,    ///< on every call
    NoSetter,  ///< the value has no setter (it is derived by another setter)
};

/// TKxFmtOptInfo – the descriptor of one option, generated from kxfmtopt.def. The accessors are
/// null where they do not fit the kind: getInt/setInt serve Boolean, Integer, Enumeration and
/// WideCharacter; getText/setText serve WideText and AnsiText (8-bit text converted from UTF-8).
struct TKxFmtOptInfo {
    const char* name;  ///< the option's name; its setter is "Set" + name
    TKxFmtOptFamily family;
    TKxOptionKind kind;
    const char* typeName;          ///< "bool", "int32_t", "WideString", or the enumeration's name
    int enumCount;                 ///< number of values of an enumeration; 0 otherwise
    const char* const* enumNames;  ///< value names of an enumeration; nullptr otherwise
    const char* key;  ///< key in section "main" of the options file, as read; nullptr if none
    /// The key as the writer spells it (differs from `key` only in letter case); nullptr if none.
    const char* writtenKey;
    int readOrder;       ///< 1-based place of the key in the reader's order; 0 without a key
    int writeOrder;      ///< 1-based place of the key in the writer's order; 0 without a key
    TKxValueForm form;   ///< how the value is written under the key
    int64_t missingInt;  ///< value a missing key gives (options with getInt)
    const char16_t* missingText;  ///< value a missing key gives (text options); else nullptr
    TKxDirtyRule dirty;
    bool clamped;     ///< the setter limits the value to 0..30
    bool hasDefault;  ///< the default initialisation gives the option a value
    /// True when the option holds its default (for an option without default: its zero value).
    bool (*isDefault)(const TKxFmtOpt&);
    int64_t (*getInt)(const TKxFmtOpt&);
    void (*setInt)(TKxFmtOpt&, int64_t);  ///< through the option's setter; null without setter
    WideString (*getText)(const TKxFmtOpt&);
    void (*setText)(TKxFmtOpt&, const WideString&);  ///< through the option's setter
    /// Copies the value field to field, no setter and no Dirty.
    void (*copy)(TKxFmtOpt& to, const TKxFmtOpt& from);
};

/// Every option in declaration order (403 of them).
std::span<const TKxFmtOptInfo> FmtOptCatalogue();
/// The descriptor of the option named exactly `name`; nullptr when there is none.
const TKxFmtOptInfo* FindFmtOpt(std::string_view name);

/// TKxFmtOpt – the formatting options object. Layout code reads the fields directly; programs
/// change options through the setters, which keep `Dirty`. Not copyable (owner tree).
class TKxFmtOpt : public TKxComponent {
public:
    /// Creates the 34 highlighting attributes, runs InitDefaultConfig, clears sqlChanged, installs
    /// an empty change log and creates the word builder (owned through the owner tree). `Dirty`
    /// is false afterwards.
    explicit TKxFmtOpt(TKxComponent* AOwner = nullptr);
    /// Frees the attributes in index order, then the change log; the base frees the word builder.
    ~TKxFmtOpt() override;

    const char* ClassName() const override { return "TKxFmtOpt"; }

    // The options: one field and one setter per row of kxfmtopt.def (see there for the rules).
#define ZANT_FMTOPT(family, name, type, def, key, dirty, clamp, setter) \
    type name{};                                                        \
    void Set##name(FmtOptParam<type> value);
#define ZANT_FMTOPT_DERIVED(family, name, type, def) type name{};
#define ZANT_FMTOPT_TEMPLATE(prefix, restorer, firstLine, firstChar, lastChar, lastCharOfLast) \
    WideString prefix##FirstLineStr;                                                           \
    WideString prefix##FirstCharOfEachLine;                                                    \
    WideString prefix##LastCharOfEachLine;                                                     \
    WideString prefix##LastCharOfLastLine;                                                     \
    void Set##prefix##FirstLineStr(const WideString& value);                                   \
    void Set##prefix##FirstCharOfEachLine(const WideString& value);                            \
    void Set##prefix##LastCharOfEachLine(const WideString& value);                             \
    void Set##prefix##LastCharOfLastLine(const WideString& value);                             \
    /** Restores the family's four built-in texts through their setters. */                    \
    void restorer();
#define ZANT_FMTOPT_SHORTCUT(name) \
    WideString name;               \
    void Set##name(const WideString& value);
#include "core/kxfmtopt.def"
#undef ZANT_FMTOPT
#undef ZANT_FMTOPT_DERIVED
#undef ZANT_FMTOPT_TEMPLATE
#undef ZANT_FMTOPT_SHORTCUT

    // Members that are not formatting options.

    /// Path of the options file that reading and saving use; empty at creation.
    WideString ConfigFile;
    /// One line per key of section "main" whose value the last ReadConfig could not read
    /// ("the value "shout" of key "keywordcs" cannot be read"); the option then took what its
    /// form gives such a value. Emptied at the start of every ReadConfig; not an option.
    std::vector<WideString> ConfigProblems;
    /// True when an option changed through a setter since the last construction, default
    /// initialisation, complete load or save.
    bool Dirty = false;
    /// True when the current formatting run rewrote the SQL text (see recordRewrite).
    bool sqlChanged = false;
    /// The change log of the current formatting run: one line "option|[line,column]" per
    /// rewrite. Installed by the constructor; the formatting driver clears it per run.
    std::unique_ptr<TWideStringList> logs;
    /// The dictionary word splitter of coInitCapEachWord; owned through the owner tree.
    TKxWordBuilder* WordBuilder = nullptr;
    /// One attribute per TKxHighlightingElement, indexed by its ordinal; owned.
    std::array<std::unique_ptr<TKxHighlighterAttributes>, EnumTraits<TKxHighlightingElement>::count>
        HighlighterAttributes;
    /// The loaded table/column case-mapping file, sorted by name ignoring case; empty after the
    /// default initialisation. Filled by readTableOrColumnCaseMappingFile.
    std::vector<TKxCaseMapping> tableOrColumnCaseMappings;

    /// Assigns the built-in default of every option that has one (fields written directly, no
    /// setter), empties the case-mapping table, then restores the highlighting attributes, the
    /// code templates and the shortcuts, and clears `Dirty`. Options without a default keep their
    /// values. Returns 0.
    int InitDefaultConfig();

    void SetDirty(bool value) { Dirty = value; }
    /// Stores sqlChanged; does not touch Dirty.
    void SetsqlChanged(bool value) { sqlChanged = value; }
    /// Installs the change log (called once, by the constructor); does not touch Dirty.
    void Setlogs(std::unique_ptr<TWideStringList> value) { logs = std::move(value); }
    /// Stores ConfigFile; does not touch Dirty.
    void SetConfigFile(const WideString& value) { ConfigFile = value; }

    /// Copies exactly five options from `source` when it is a TKxFmtOpt, each through its own
    /// setter and in this order: IdentLen, LinefeedsComma_options, LinefeedsAndOr_options,
    /// Assignment_option, Select_keywords_align. Nothing else is copied (callers rely on that; use
    /// assignAllOptions for a full copy). Any other source raises an EKxError.
    void Assign(const TKxComponent* source);
    /// Copies the value of every option of the catalogue, the highlighting attributes' colours and
    /// styles and the case-mapping table from `source`, fields directly (no setter, Dirty
    /// unchanged). ConfigFile, the change log and the word builder are not copied.
    void assignAllOptions(const TKxFmtOpt& source);

    // The options file (kxfmtoptfile.cpp): an INI file with the sections "main", "highlighter",
    // "codetemplate" and "shortcut", UTF-8 on disk.

    /// Reads the file named by ConfigFile: with no such file, InitDefaultConfig and -1. Otherwise
    /// the file is loaded (a load error is thrown to the caller) and its four sections are read
    /// into a copy of this object through the setters; only when all of them were read is the
    /// copy applied here and Dirty cleared, giving 0. Any error while reading gives -1 and
    /// changes nothing. A missing key gives the value of its `missingInt`/`missingText`. Words
    /// and numbers are read without the blanks around them; texts as they stand. A value that
    /// is no word or number of its key is listed in ConfigProblems.
    int ReadConfig();
    /// Loads ConfigFile whole if it exists (a load error is thrown to the caller), writes the
    /// four sections into it, keeping every other section and key, and replaces the file
    /// atomically; then clears Dirty and gives 0. A value that cannot be stored (a text holding
    /// a line break) or a file that cannot be written gives -1, the file and Dirty unchanged.
    int SaveConfig();
    /// -1 and no change when no file of that path exists; otherwise ReadConfig on that path
    /// (ConfigFile is restored afterwards).
    int ReadConfigFromFile(const WideString& path);
    /// SaveConfig on that path (ConfigFile is restored afterwards).
    int SaveConfigToFile(const WideString& path);

    // The second options file (kxfmtoptfile2.cpp): one section "main" of 117 keys in a fixed
    // order, with its own words for the format type, dialect, output format and SELECT keyword
    // alignment. No program reads or writes it; it is part of the exported interface.

    /// Reads ConfigFile's second-format keys straight into this object through the setters (no
    /// default initialisation first, Dirty as the setters leave it). A missing file or key is no
    /// error: the key's missing value applies. 0 when every key was read; -1 when reading
    /// failed part-way, keeping what was read before.
    int ReadConfig2();
    /// Writes the 117 keys into ConfigFile (made when missing; other sections and keys kept),
    /// replaced atomically; clears Dirty and gives 0. -1 with the file and Dirty unchanged when a
    /// value cannot be stored or the file cannot be written.
    int SaveConfig2();
    /// -1 without reading when no file of that path exists; otherwise ReadConfig2 on that path
    /// (ConfigFile is restored afterwards).
    int ReadConfigFromFile2(const WideString& path);
    /// SaveConfig2 on that path (ConfigFile is restored afterwards).
    int SaveConfigToFile2(const WideString& path);

    /// The value of a case word under the key ("uppercase", "lowercase", "InitCap", "NoChange",
    /// "initcapeachword", ignoring case), the default word's when the key is missing; a word
    /// that is none of them gives the default word's value, or coNoChange.
    static TCaseOption ReadCaseOption(const TKxIniFile& file, std::u16string_view section,
                                      std::u16string_view key, std::u16string_view defaultWord);
    /// asStacked for "stacked" (ignoring case), asWrapped for anything else.
    static TAlignStyle ReadAlignStyle(const TKxIniFile& file, std::u16string_view section,
                                      std::u16string_view key, std::u16string_view defaultWord);
    /// The value of a comma word ("aftercomma", "beforecomma", "beforeCommaWithSpace",
    /// "NolinebreakComma", ignoring case); an unknown word gives the default word's value, or
    /// lfAfterComma.
    static TLinefeedsCommaOption ReadCommaOption(const TKxIniFile& file,
                                                 std::u16string_view section,
                                                 std::u16string_view key,
                                                 std::u16string_view defaultWord);
    /// Write the value's word under the key; false when the file refuses the key.
    static bool WriteCaseOption(TKxIniFile& file, std::u16string_view section,
                                std::u16string_view key, TCaseOption value);
    static bool WriteAlignStyle(TKxIniFile& file, std::u16string_view section,
                                std::u16string_view key, TAlignStyle value);
    static bool WriteCommaOption(TKxIniFile& file, std::u16string_view section,
                                 std::u16string_view key, TLinefeedsCommaOption value);

    /// Section "highlighter": "fontname" and "fontsize" through their setters, then the two keys
    /// of each attribute in ordinal order (the attribute's current values for missing keys).
    void ReadHighlighterConfig(const TKxIniFile& file);
    /// Returns false when a value could not be written.
    bool SaveHighlighterConfig(TKxIniFile& file) const;
    /// Section "codetemplate": the 36 template texts, each written between "[" and "]". Reading
    /// drops the first and the last character of the value, whatever they are; a missing key
    /// gives the built-in text.
    void ReadLangTplConfig(const TKxIniFile& file);
    bool SaveLangTplConfig(TKxIniFile& file) const;
    /// Section "shortcut": the 23 shortcut texts between "[" and "]"; a missing key gives the
    /// empty text. Saving deletes the key of a shortcut that is empty once trimmed.
    void ReadShortCutConfig(const TKxIniFile& file);
    bool SaveShortCutConfig(TKxIniFile& file) const;

    /// "&nbsp;" TabSize times; GetInputTabHtmlStr the same InputTabSize times. Empty for a
    /// count of 0 or less.
    WideString GetTabHtmlStr() const;
    WideString GetInputTabHtmlStr() const;
    /// One blank TabSize times; GetInputTabRTFStr the same InputTabSize times.
    WideString GetTabRTFStr() const;
    WideString GetInputTabRTFStr() const;

    /// Makes the word builder load its dictionary file again.
    void RefreshDict();
    /// CR LF.
    WideString GetNewLine() const { return WideString(kxCRLF); }
    /// 30 for a value above 30, 0 for a value below 0, otherwise the value.
    static int32_t ValueInRange(int32_t value) { return value > 30 ? 30 : value < 0 ? 0 : value; }

    /// Parameters_align_option and VarAlign_option := Select_keywords_align,
    /// Createtable_Fieldlist_Comma_option := LinefeedsComma_options,
    /// Select_ColumnAlias_IsAlign := true; each through its setter, in that order.
    void QuickSetAllAlignOption();
    /// Select_Having_Style, Update_Columnlist_Style, Delete_Columnlist_Style,
    /// Createtable_Fieldlist_Style and Expression_Align_Style := Select_Columnlist_Style, then
    /// functionparamsalignstyle := asWrapped; each through its setter, in that order.
    void QuickSetAllAlignStyle();

    /// Sets the highlighting font "Courier New", size 10 through their setters, then gives each of
    /// the 34 attributes its default colour and style.
    void initHighlighterAttributes();
    /// Sets the 23 shortcut texts to empty through their setters.
    void InitShortCut();

    /// Loads tableOrColumnCaseMappings from the file named by tableOrColumnCaseMappingFile: the
    /// lines sorted ignoring case, each cut at its first comma into name and mapped text (a line
    /// without a comma has an empty name). Returns the number of lines; -1 with a message
    /// ("File not exists: " + name, or the read error) when the file is missing or unreadable.
    int readTableOrColumnCaseMappingFile(WideString& message);
    /// Binary search of the mapping table for `name`, ignoring case: true with the mapped text;
    /// false leaves `mapped` as it was.
    bool searchTableOrColumnCaseMapping(const WideString& name, WideString& mapped) const;

    /// Records one rewrite of the SQL text by the current formatting run: sets sqlChanged and adds
    /// the line "<optionName>|[<line>,<column>]" to the change log (those of the thread's
    /// TKxRunRewrites when one is open).
    void recordRewrite(std::string_view optionName, int line, int column);
    /// The start of a formatting run: clears sqlChanged and the change log (or the thread's
    /// TKxRunRewrites').
    void clearRewrites();
    /// Whether the current run rewrote the SQL text: sqlChanged (or the thread's
    /// TKxRunRewrites').
    bool runRewrote() const;

private:
    template <typename T>
    void storeOption(T& field, const T& value, TKxDirtyRule rule, bool clamped);
};

/// The rewrites of the formatting runs of one thread, while it lives: its runs set and read this
/// flag and log instead of gFmtOpt's sqlChanged and logs, which runs on other threads would
/// clear or set. Runs on several threads at once each open one; a thread without one uses
/// gFmtOpt's. Scopes nest: the one opened before comes back when the inner one closes.
class TKxRunRewrites {
public:
    TKxRunRewrites() noexcept;
    ~TKxRunRewrites();
    TKxRunRewrites(const TKxRunRewrites&) = delete;
    TKxRunRewrites& operator=(const TKxRunRewrites&) = delete;

    /// The open scope of this thread, or null.
    static TKxRunRewrites* current() noexcept;

    bool sqlChanged = false;
    TWideStringList logs;

private:
    TKxRunRewrites* outer_;
};

/// Access to the one options object of the engine: `gFmtOpt->TabSize`. The object is created
/// with no owner on first use (never by a static constructor) and lives until the program ends.
struct TKxFmtOptHandle {
    TKxFmtOpt* operator->() const { return get(); }
    TKxFmtOpt& operator*() const { return *get(); }
    TKxFmtOpt* get() const {
        TKxFmtOpt* made = made_.load(std::memory_order_acquire);
        return made != nullptr ? made : &instance();
    }

private:
    static TKxFmtOpt& instance();
    /// The object once made: the layout reads options in its inner loops, where the guard of
    /// the function-local object and the call cost more than the option read itself.
    static inline std::atomic<TKxFmtOpt*> made_{nullptr};
};
inline constexpr TKxFmtOptHandle gFmtOpt{};

}  // namespace zant
