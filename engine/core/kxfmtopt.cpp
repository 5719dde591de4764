// The options object: construction, default initialisation, the setters generated from
// kxfmtopt.def and the few written by hand, the option descriptors, the change log, and the
// table/column case-mapping table. The letter-case rule that reads these options is kxcaserule.
#include "core/kxfmtopt.h"

#include <algorithm>
#include <cstdio>

#include "core/kxcaserule.h"
#include "core/kxerror.h"
#include "core/kxhighlighterattributes.h"
#include "platform/files.h"
#include "platform/widecase.h"

namespace zant {

namespace {

// Column values of kxfmtopt.def.
struct NoDefaultTag {};
// Passed as the def column of an option that has no default value. The overloads below pick it out
// by its type, so a default of false, 0 or u"" still counts as a real default.
constexpr NoDefaultTag NoDefault{};

/// The key column: where and how an option is stored in section "main" of the options file.
template <typename M>
struct KeyColumn {
    // Stays nullptr for NoKey, whose option is not stored; makeInfo then leaves the form at None.
    const char* key = nullptr;
    int readOrder = 0;
    int writeOrder = 0;
    M missing{};
    bool isTrueFalse = false;
    // The key used for writing, which may differ from the key used for reading. Both Key overloads
    // fill it, so it equals `key` unless another name was given.
    const char* writtenKey = nullptr;
};
struct TrueFalseTag {};
constexpr TrueFalseTag TrueFalse{};
struct NoKeyTag {};
// makeInfo tests for the tag type, not for a null key, so the check is made at compile time and no
// missing value is looked at.
constexpr KeyColumn<NoKeyTag> NoKey{};

template <typename M>
constexpr KeyColumn<M> Key(const char* key, int readOrder, int writeOrder, M missing) {
    return {key, readOrder, writeOrder, missing, false, key};
}
// The TrueFalseTag argument only selects this overload. It sets isTrueFalse, which makes makeInfo
// take the TrueFalse form instead of the one formOf gives for the type.
template <typename M>
constexpr KeyColumn<M> Key(const char* key, int readOrder, int writeOrder, M missing, TrueFalseTag,
                           const char* writtenKey = nullptr) {
    return {key, readOrder, writeOrder, missing, true, writtenKey != nullptr ? writtenKey : key};
}
// Readable values for the clamp column. The flag acts only on int32_t options, because storeOption
// ignores it for other types.
constexpr bool Clamp30 = true;
constexpr bool NoClamp = false;

template <typename T, typename D>
void assignDefault(T& field, const D& value) {
    field = value;
}
// Overload resolution prefers this more specialised version for NoDefault, so InitDefaultConfig
// leaves such a field at whatever value it holds.
template <typename T>
void assignDefault(T&, NoDefaultTag) {}

template <typename T, typename D>
bool holdsDefault(const T& field, const D& value) {
    return field == value;
}
// With no default to compare against, the value-initialised T stands in: an int32_t holding 0 or
// an empty text reports true, although the descriptor's hasDefault is false.
template <typename T>
bool holdsDefault(const T& field, NoDefaultTag) {
    return field == T{};
}

template <typename D>
constexpr bool givesDefault(const D&) {
    return !std::is_same_v<D, NoDefaultTag>;
}

// What generic code needs to know of each field type.
template <typename T>
struct OptionType {
    // The primary template is reached by each type without a specialisation below, so a new
    // non-enumeration option type needs its own specialisation. A new enumeration needs EnumTraits
    // with typeName, count and names.
    static_assert(std::is_enum_v<T>, "options are bool, int32_t, texts, WideChar or enumerations");
    static constexpr TKxOptionKind kind = TKxOptionKind::Enumeration;
    static constexpr const char* name = EnumTraits<T>::typeName;
    static constexpr int enumCount = EnumTraits<T>::count;
    static constexpr const char* const* enumNames = EnumTraits<T>::names;
};
template <>
struct OptionType<bool> {
    static constexpr TKxOptionKind kind = TKxOptionKind::Boolean;
    static constexpr const char* name = "bool";
    static constexpr int enumCount = 0;
    static constexpr const char* const* enumNames = nullptr;
};
template <>
struct OptionType<int32_t> {
    static constexpr TKxOptionKind kind = TKxOptionKind::Integer;
    static constexpr const char* name = "int32_t";
    static constexpr int enumCount = 0;
    static constexpr const char* const* enumNames = nullptr;
};
template <>
struct OptionType<WideChar> {
    static constexpr TKxOptionKind kind = TKxOptionKind::WideCharacter;
    static constexpr const char* name = "WideChar";
    static constexpr int enumCount = 0;
    static constexpr const char* const* enumNames = nullptr;
};
template <>
struct OptionType<WideString> {
    static constexpr TKxOptionKind kind = TKxOptionKind::WideText;
    static constexpr const char* name = "WideString";
    static constexpr int enumCount = 0;
    static constexpr const char* const* enumNames = nullptr;
};
template <>
struct OptionType<std::string> {
    static constexpr TKxOptionKind kind = TKxOptionKind::AnsiText;
    static constexpr const char* name = "std::string";
    static constexpr int enumCount = 0;
    static constexpr const char* const* enumNames = nullptr;
};

/// The value form of an option of type T in the options file.
template <typename T>
constexpr TKxValueForm formOf() {
    // Maps by exact type, so an enumeration not listed here, and std::string too, ends at None.
    // makeInfo refuses to compile a key for such an option; to store a new enumeration in the
    // file, add a branch here first.
    if constexpr (std::is_same_v<T, bool>)
        return TKxValueForm::Boolean;
    else if constexpr (std::is_same_v<T, int32_t>)
        return TKxValueForm::Integer;
    else if constexpr (std::is_same_v<T, WideString>)
        return TKxValueForm::Text;
    else if constexpr (std::is_same_v<T, WideChar>)
        return TKxValueForm::Character;
    else if constexpr (std::is_same_v<T, TAlignOption>)
        return TKxValueForm::LeftRight;
    else if constexpr (std::is_same_v<T, TCaseOption>)
        return TKxValueForm::CaseWord;
    else if constexpr (std::is_same_v<T, TAlignStyle>)
        return TKxValueForm::StyleWord;
    else if constexpr (std::is_same_v<T, TLinefeedsCommaOption>)
        return TKxValueForm::CommaWord;
    else if constexpr (std::is_same_v<T, TEmptyLinesOption>)
        return TKxValueForm::BlankLineWord;
    else if constexpr (std::is_same_v<T, TCompactMode>)
        return TKxValueForm::CompactionWord;
    else if constexpr (std::is_same_v<T, TLinefeedsAndOrOption>)
        return TKxValueForm::Ordinal;
    else if constexpr (std::is_same_v<T, TDbVendor>)
        return TKxValueForm::DialectWord;
    else if constexpr (std::is_same_v<T, TOutputFmt>)
        return TKxValueForm::OutputWord;
    else
        return TKxValueForm::None;
}

template <typename T>
constexpr bool isText = std::is_same_v<T, WideString> || std::is_same_v<T, std::string>;

// Accessors of one option, instantiated per field and setter.
template <auto Field>
struct FieldOf;
// Deduces the field's type from the member pointer, so the accessors need only the pointer as
// template argument.
template <typename T, T TKxFmtOpt::*Field>
struct FieldOf<Field> {
    using Type = T;
};

// Widens bool, character, integer and enumeration fields to one common type: true becomes 1 and
// the character u',' becomes 44.
template <auto Field>
int64_t getIntOf(const TKxFmtOpt& o) {
    return static_cast<int64_t>(o.*Field);
}
template <auto Field>
WideString getTextOf(const TKxFmtOpt& o) {
    if constexpr (std::is_same_v<typename FieldOf<Field>::Type, std::string>)
        return FromUtf8(o.*Field);
    else
        return o.*Field;
}
// Goes through the option's setter, so the dirty rule, clamping and side effects apply as for a
// direct call. The cast itself checks no range: for an enumeration the caller must pass a valid
// ordinal.
template <auto Field, auto Setter>
void setIntOf(TKxFmtOpt& o, int64_t value) {
    (o.*Setter)(static_cast<typename FieldOf<Field>::Type>(value));
}
template <auto Field, auto Setter>
void setTextOf(TKxFmtOpt& o, const WideString& value) {
    if constexpr (std::is_same_v<typename FieldOf<Field>::Type, std::string>)
        (o.*Setter)(ToUtf8(value));
    else
        (o.*Setter)(value);
}
// Copies the bare field without the setter, so nothing is clamped or marked dirty by it. This also
// makes it usable for derived options, which have no setter.
template <auto Field>
void copyOf(TKxFmtOpt& to, const TKxFmtOpt& from) {
    to.*Field = from.*Field;
}

// Builds one catalogue row at compile time. The field's type decides which accessor pair is
// filled: texts get getText/setText, the rest getInt/setInt, and the other pair stays nullptr.
// Code walking the catalogue must therefore look at the kind or test the pointer before calling.
template <auto Field, auto Setter, typename M>
constexpr TKxFmtOptInfo makeInfo(const char* name, TKxFmtOptFamily family, const KeyColumn<M>& key,
                                 TKxDirtyRule dirty, bool clamped, bool hasDefault,
                                 bool (*isDefault)(const TKxFmtOpt&)) {
    using T = typename FieldOf<Field>::Type;
    using Traits = OptionType<T>;
    // Derived options pass nullptr as Setter; their setInt and setText both stay nullptr, which
    // marks them as read-only through the catalogue.
    constexpr bool hasSetter = !std::is_same_v<decltype(Setter), std::nullptr_t>;
    TKxFmtOptInfo info{.name = name,
                       .family = family,
                       .kind = Traits::kind,
                       .typeName = Traits::name,
                       .enumCount = Traits::enumCount,
                       .enumNames = Traits::enumNames,
                       .key = key.key,
                       .writtenKey = key.writtenKey,
                       .readOrder = key.readOrder,
                       .writeOrder = key.writeOrder,
                       .form = TKxValueForm::None,
                       .missingInt = 0,
                       .missingText = nullptr,
                       .dirty = dirty,
                       .clamped = clamped,
                       .hasDefault = hasDefault,
                       .isDefault = isDefault,
                       .getInt = nullptr,
                       .setInt = nullptr,
                       .getText = nullptr,
                       .setText = nullptr,
                       .copy = &copyOf<Field>};
    if constexpr (isText<T>) {
        info.getText = &getTextOf<Field>;
        if constexpr (hasSetter) info.setText = &setTextOf<Field, Setter>;
    } else {
        info.getInt = &getIntOf<Field>;
        if constexpr (hasSetter) info.setInt = &setIntOf<Field, Setter>;
    }
    // Only an option with a real key gets a form and a missing value. The static_asserts turn a
    // mismatched row of kxfmtopt.def into a compile error instead of a wrong value at run time.
    if constexpr (!std::is_same_v<M, NoKeyTag>) {
        static_assert(formOf<T>() != TKxValueForm::None,
                      "an option of this type cannot be stored in the options file");
        info.form = key.isTrueFalse ? TKxValueForm::TrueFalse : formOf<T>();
        // The missing value has the option's type; a text option's is a literal.
        if constexpr (isText<T>) {
            static_assert(std::is_same_v<M, const char16_t*>, "a text's missing value is u\"...\"");
            // Keeps just the pointer; the literal it points to lives as long as the program.
            info.missingText = key.missing;
        } else {
            // An integer literal may stand for a bool, character or int32_t option, but an
            // enumeration must be given one of its own values, so a bare 0 is rejected there.
            static_assert(std::is_same_v<M, T> || (std::is_integral_v<M> && !std::is_enum_v<T>),
                          "the missing value has the option's type");
            info.missingInt = static_cast<int64_t>(key.missing);
        }
    }
    return info;
}

// Derives everything from the field name: the text shown in the catalogue, the member pointer and
// the setter Set##name. Field and setter must therefore keep matching names. The lambda captures
// nothing, which lets it convert to the plain function pointer isDefault.
#define ZANT_INFO(family, name, key, dirty, clamped, def)                                     \
    makeInfo<&TKxFmtOpt::name, &TKxFmtOpt::Set##name>(                                        \
        #name, TKxFmtOptFamily::family, key, TKxDirtyRule::dirty, clamped, givesDefault(def), \
        [](const TKxFmtOpt& o) { return holdsDefault(o.name, def); })

// The type and setter columns are unused here, since the type comes from the field itself. The
// trailing comma separates the array elements.
#define ZANT_FMTOPT(family, name, type, def, key, dirty, clamp, setter) \
    ZANT_INFO(family, name, key, dirty, clamp, def),
#define ZANT_FMTOPT_DERIVED(family, name, type, def)                                \
    makeInfo<&TKxFmtOpt::name, nullptr>(                                            \
        #name, TKxFmtOptFamily::family, NoKey, TKxDirtyRule::NoSetter, false, true, \
        [](const TKxFmtOpt& o) { return holdsDefault(o.name, def); }),
// One template row yields four catalogue rows, one per text, each with its own default taken from
// the row.
#define ZANT_FMTOPT_TEMPLATE(prefix, restorer, firstLine, firstChar, lastChar, lastCharOfLast) \
    ZANT_INFO(General, prefix##FirstLineStr, NoKey, Marks, false, firstLine),                  \
        ZANT_INFO(General, prefix##FirstCharOfEachLine, NoKey, Marks, false, firstChar),       \
        ZANT_INFO(General, prefix##LastCharOfEachLine, NoKey, Marks, false, lastChar),         \
        ZANT_INFO(General, prefix##LastCharOfLastLine, NoKey, Marks, false, lastCharOfLast),
#define ZANT_FMTOPT_SHORTCUT(name) ZANT_INFO(General, name, NoKey, Marks, false, u""),

// The same .def list is expanded several times in this file, each time with other macro
// definitions. Each expansion needs all four ZANT_FMTOPT macros defined beforehand and undefined
// afterwards. The order of rows in the .def file is the order of the catalogue.
constexpr TKxFmtOptInfo kCatalogue[] = {
#include "core/kxfmtopt.def"
};

#undef ZANT_FMTOPT
#undef ZANT_FMTOPT_DERIVED
#undef ZANT_FMTOPT_TEMPLATE
#undef ZANT_FMTOPT_SHORTCUT
#undef ZANT_INFO

/// Default colour (written 0xRRGGBB) and style bits of each highlighting element, by ordinal.
struct AttributeDefault {
    uint32_t rrggbb;
    int32_t style;
};
// Indexed by the ordinal of TKxHighlightingElement, so the rows must stay in the enumeration's
// order. The static_assert below catches a missing or extra row, but not two swapped ones.
constexpr AttributeDefault kAttributeDefaults[] = {
    {0x800000, 0},             // sfkIdentifer
    {0x000000, 0},             // sfkNumber
    {0xC0C0C0, 0},             // sfkSymbol
    {0xFF0080, kStyleBold},    // sfkFunction
    {0xFF00FF, kStyleItalic},  // sfkBuiltInFunction
    {0x000000, kStyleItalic},  // sfkDatatype
    {0x800000, 0},             // sfkParameter
    {0x8000FF, 0},             // sfksqlvar
    {0x0000FF, 0},             // sfkStandardkeyword
    {0xFF0000, 0},             // sfkSQString
    {0xFF0000, 0},             // sfkDQString
    {0x008000, kStyleItalic},  // sfkComment_dh
    {0x008000, kStyleItalic},  // sfkComment_ss
    {0x800000, 0},             // sfkopenbracket
    {0x800000, 0},             // sfkclosebracket
    {0xFF00FF, kStyleItalic},  // sfkMssqlsystemvar
    {0x800000, 0},             // sfkOraclerem
    {0x800000, 0},             // sfkOraclesqlplus
    {0x800000, kStyleItalic},  // sfkOracleexception
    {0x800000, kStyleBold},    // sfkOraclepackage
    {0x800000, 0},             // sfkOraclecommand
    {0x800000, 0},             // sfkbindvar
    {0x0000FF, 0},             // sfkVendordbkeyword
    {0x800000, 0},             // sfkOracleplsqlkeyword
    {0x800000, 0},             // sfkOracleplsqlmethod
    {0x800000, 0},             // sfkDelimitedIdentifier
    {0x008000, kStyleItalic},  // sfkComment_sign
    {0x8000FF, 0},             // sfkMssqlst1
    {0x8000FF, 0},             // sfkMssqlst2
    {0x8000FF, 0},             // sfkMssqlst3
    {0x800000, 0},             // sfkSybasesystemobj
    {0x800000, 0},             // sfkSybasest
    {0x800000, 0},             // sfkSybaseglobalvar
    {0x800000, 0},             // sfkUserCustomized
};
static_assert(std::size(kAttributeDefaults) == EnumTraits<TKxHighlightingElement>::count);

}  // namespace

// The span points at constant static data and stays valid for the whole run.
std::span<const TKxFmtOptInfo> FmtOptCatalogue() { return kCatalogue; }

// A linear, case-sensitive search by field name, not by the key used in the options file. Returns
// nullptr for an unknown name.
const TKxFmtOptInfo* FindFmtOpt(std::string_view name) {
    for (const auto& info : kCatalogue)
        if (name == info.name) return &info;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Construction and default initialisation.

TKxFmtOpt::TKxFmtOpt(TKxComponent* AOwner) : TKxComponent(AOwner) {
    // The attributes must exist before InitDefaultConfig runs, because initHighlighterAttributes
    // and the font setters dereference every slot without a null test.
    for (int i = 0; i < EnumTraits<TKxHighlightingElement>::count; ++i)
        HighlighterAttributes[i] =
            std::make_unique<TKxHighlighterAttributes>(static_cast<TKxHighlightingElement>(i));
    InitDefaultConfig();
    sqlChanged = false;
    // recordRewrite adds to this list without testing it when no run scope is open, so it must
    // exist before the first rewrite is recorded.
    Setlogs(std::make_unique<TWideStringList>());
    // Created last: the default initialisation above does not reach the word builder. It is
    // told the default dictionary here, or coInitCapEachWord would never find a word until
    // someone set the option again.
    WordBuilder = new TKxWordBuilder(this);
    WordBuilder->DictionaryFile = DictionaryFile;
}

TKxFmtOpt::~TKxFmtOpt() {
    for (auto& attribute : HighlighterAttributes) attribute.reset();
    logs.reset();
}

// Works in two passes over the option list. The first assigns plain defaults straight to the
// fields; the second restores the values that go through setters: highlighting, the template texts
// and the shortcuts. Since those setters can mark the object dirty, the flag is cleared at the
// very end. Always returns 0.
int TKxFmtOpt::InitDefaultConfig() {
#define ZANT_DEFAULT_Gen(name, def) assignDefault(name, def);
#define ZANT_DEFAULT_Own(name, def) assignDefault(name, def);
// Expands to nothing, so a row marked Font gets no default from this pass. The font name and size
// are set by initHighlighterAttributes through their setters, which also hand them to the
// attributes.
#define ZANT_DEFAULT_Font(name, def)
#define ZANT_FMTOPT(family, name, type, def, key, dirty, clamp, setter) \
    ZANT_DEFAULT_##setter(name, def)
// Empty for derived options, template texts and shortcuts: this pass does not assign them.
#define ZANT_FMTOPT_DERIVED(family, name, type, def)
#define ZANT_FMTOPT_TEMPLATE(prefix, restorer, firstLine, firstChar, lastChar, lastCharOfLast)
#define ZANT_FMTOPT_SHORTCUT(name)
#include "core/kxfmtopt.def"
#undef ZANT_FMTOPT
#undef ZANT_FMTOPT_DERIVED
#undef ZANT_FMTOPT_TEMPLATE
#undef ZANT_FMTOPT_SHORTCUT
#undef ZANT_DEFAULT_Gen
#undef ZANT_DEFAULT_Own
#undef ZANT_DEFAULT_Font
    tableOrColumnCaseMappings.clear();
    Dirty = false;

    initHighlighterAttributes();
#define ZANT_FMTOPT(family, name, type, def, key, dirty, clamp, setter)
#define ZANT_FMTOPT_DERIVED(family, name, type, def)
// In the second pass only the template rows produce code, one call of the row's restorer, which
// sets its four texts through their setters.
#define ZANT_FMTOPT_TEMPLATE(prefix, restorer, firstLine, firstChar, lastChar, lastCharOfLast) \
    restorer();
#define ZANT_FMTOPT_SHORTCUT(name)
#include "core/kxfmtopt.def"
#undef ZANT_FMTOPT
#undef ZANT_FMTOPT_DERIVED
#undef ZANT_FMTOPT_TEMPLATE
#undef ZANT_FMTOPT_SHORTCUT
    InitShortCut();

    // Needed even when no value changed: SetHighlightingFontsize follows the Always rule and marks
    // the object dirty on every call, so freshly restored defaults would otherwise look like
    // unsaved changes.
    Dirty = false;
    return 0;
}

void TKxFmtOpt::initHighlighterAttributes() {
    SetHighlightingFontname("Courier New");
    SetHighlightingFontsize(10);
    for (int i = 0; i < EnumTraits<TKxHighlightingElement>::count; ++i) {
        // Table row and attribute share the index i. The style bits are unpacked into separate
        // flags: a row with kStyleBold passes true for bold and false for italic, underline and
        // strikeout.
        const AttributeDefault& d = kAttributeDefaults[i];
        HighlighterAttributes[i]->setAttributes(
            ColorFromRRGGBB(d.rrggbb), (d.style & kStyleBold) != 0, (d.style & kStyleItalic) != 0,
            (d.style & kStyleUnderline) != 0, (d.style & kStyleStrikeout) != 0);
    }
}

void TKxFmtOpt::InitShortCut() {
#define ZANT_FMTOPT(family, name, type, def, key, dirty, clamp, setter)
#define ZANT_FMTOPT_DERIVED(family, name, type, def)
#define ZANT_FMTOPT_TEMPLATE(prefix, restorer, firstLine, firstChar, lastChar, lastCharOfLast)
// Goes through the generated setter, so a shortcut that already is empty does not mark the object
// dirty.
#define ZANT_FMTOPT_SHORTCUT(name) Set##name(u"");
#include "core/kxfmtopt.def"
#undef ZANT_FMTOPT
#undef ZANT_FMTOPT_DERIVED
#undef ZANT_FMTOPT_TEMPLATE
#undef ZANT_FMTOPT_SHORTCUT
}

// ---------------------------------------------------------------------------------------------
// Setters.

template <typename T>
void TKxFmtOpt::storeOption(T& field, const T& value, TKxDirtyRule rule, bool clamped) {
    // The comparison must come before the store, since afterwards field and value would be equal.
    // Always marks on each call, Marks only on a difference, and any other rule leaves Dirty as it
    // is. Dirty is never cleared here.
    if (rule == TKxDirtyRule::Always || (rule == TKxDirtyRule::Marks && !(field == value)))
        Dirty = true;
    // Decided at compile time, so ValueInRange is instantiated for int32_t alone and the clamp
    // flag has no effect on other types.
    if constexpr (std::is_same_v<T, int32_t>) {
        if (clamped) {
            field = ValueInRange(value);
            return;
        }
    }
    field = value;
}

// Writes the standard setter, which only stores. A setter with side effects is marked Own or Font
// in the .def file, expands to nothing here and is written by hand below; without a hand-written
// body it would fail to link.
#define ZANT_SETTER_Gen(name, type, dirty, clamp)                   \
    void TKxFmtOpt::Set##name(FmtOptParam<type> value) {            \
        storeOption<type>(name, value, TKxDirtyRule::dirty, clamp); \
    }
#define ZANT_SETTER_Own(name, type, dirty, clamp)
#define ZANT_SETTER_Font(name, type, dirty, clamp)
#define ZANT_FMTOPT(family, name, type, def, key, dirty, clamp, setter) \
    ZANT_SETTER_##setter(name, type, dirty, clamp)
#define ZANT_FMTOPT_DERIVED(family, name, type, def)
// clang-format off
#define ZANT_FMTOPT_TEMPLATE(prefix, restorer, firstLine, firstChar, lastChar, lastCharOfLast) \
    ZANT_SETTER_Gen(prefix##FirstLineStr, WideString, Marks, false)                            \
    ZANT_SETTER_Gen(prefix##FirstCharOfEachLine, WideString, Marks, false)                     \
    ZANT_SETTER_Gen(prefix##LastCharOfEachLine, WideString, Marks, false)                      \
    ZANT_SETTER_Gen(prefix##LastCharOfLastLine, WideString, Marks, false)                      \
    void TKxFmtOpt::restorer() {                                                               \
        Set##prefix##FirstLineStr(firstLine);                                                  \
        Set##prefix##FirstCharOfEachLine(firstChar);                                           \
        Set##prefix##LastCharOfEachLine(lastChar);                                             \
        Set##prefix##LastCharOfLastLine(lastCharOfLast);                                       \
    }
// clang-format on
#define ZANT_FMTOPT_SHORTCUT(name) ZANT_SETTER_Gen(name, WideString, Marks, false)
#include "core/kxfmtopt.def"
#undef ZANT_FMTOPT
#undef ZANT_FMTOPT_DERIVED
#undef ZANT_FMTOPT_TEMPLATE
#undef ZANT_FMTOPT_SHORTCUT
#undef ZANT_SETTER_Gen
#undef ZANT_SETTER_Own
#undef ZANT_SETTER_Font

// Also drives two other options: true puts the first parameter on a new line and selects
// asStacked, false does the reverse with asWrapped. Both are overwritten on every call, so a
// caller who wants another combination must set them after this one.
void TKxFmtOpt::SetLinebreakBeforeParamInExec(bool value) {
    storeOption(LinebreakBeforeParamInExec, value, TKxDirtyRule::Marks, false);
    Setexec_first_paramater_in_newline(value);
    Setexec_parameters_style(value ? asStacked : asWrapped);
}

void TKxFmtOpt::SetDictionaryFile(const WideString& value) {
    storeOption(DictionaryFile, value, TKxDirtyRule::Marks, false);
    // The dictionary itself is loaded again only by RefreshDict.
    if (WordBuilder != nullptr) WordBuilder->DictionaryFile = value;
}

// Reads the file at once, even when the path is unchanged. The message and the result are dropped;
// when the read fails the mapping table is left empty. Call readTableOrColumnCaseMappingFile
// directly to learn the reason.
void TKxFmtOpt::SettableOrColumnCaseMappingFile(const WideString& value) {
    storeOption(tableOrColumnCaseMappingFile, value, TKxDirtyRule::Marks, false);
    WideString message;
    readTableOrColumnCaseMappingFile(message);
}

// Each highlighting element holds its own copy of the font name, so the setter has to pass the new
// one on to all of them.
void TKxFmtOpt::SetHighlightingFontname(const std::string& value) {
    storeOption(HighlightingFontname, value, TKxDirtyRule::Marks, false);
    for (auto& attribute : HighlighterAttributes) attribute->Setfontname(value);
}

// Also derives the HTML size, testing the larger limit first: 15 gives 4, while 12 and 14 fail the
// first test and give 3. With the tests swapped, 15 would give 3 as well.
void TKxFmtOpt::SetHighlightingFontsize(int32_t value) {
    storeOption(HighlightingFontsize, value, TKxDirtyRule::Always, false);
    for (auto& attribute : HighlighterAttributes) attribute->Size = value;
    // 9 and 11 keep the previous HTML size.
    if (value == 10)
        HighlightingHtmlFontsize = 2;
    else if (value > 14)
        HighlightingHtmlFontsize = 4;
    else if (value > 11)
        HighlightingHtmlFontsize = 3;
    else if (value < 9)
        HighlightingHtmlFontsize = 1;
}

// ---------------------------------------------------------------------------------------------
// Copies and composite setters.

void TKxFmtOpt::Assign(const TKxComponent* source) {
    // A null source also gives nullptr here, so it raises the same EKxError as an object of
    // another class, with "nil" in the message.
    const auto* other = dynamic_cast<const TKxFmtOpt*>(source);
    if (other == nullptr) {
        throw EKxError(std::string("Cannot assign a ") +
                       (source != nullptr ? source->ClassName() : "nil") + " to a TKxFmtOpt");
    }
    // Takes over just these five options, through their setters, so a difference marks this object
    // dirty. For a full copy use assignAllOptions.
    SetIdentLen(other->IdentLen);
    SetLinefeedsComma_options(other->LinefeedsComma_options);
    SetLinefeedsAndOr_options(other->LinefeedsAndOr_options);
    SetAssignment_option(other->Assignment_option);
    SetSelect_keywords_align(other->Select_keywords_align);
}

// Copies each catalogue field directly, then the two things the catalogue does not hold: the
// contents of the highlighting attributes and the case-mapping table.
void TKxFmtOpt::assignAllOptions(const TKxFmtOpt& source) {
    if (&source == this) return;
    for (const auto& info : kCatalogue) info.copy(*this, source);
    for (size_t i = 0; i < HighlighterAttributes.size(); ++i) {
        // Values are copied into the existing attribute objects rather than sharing pointers, so
        // each options object keeps owning its own set.
        TKxHighlighterAttributes& to = *HighlighterAttributes[i];
        const TKxHighlighterAttributes& from = *source.HighlighterAttributes[i];
        to.Background = from.Background;
        to.Foreground = from.Foreground;
        to.fontname = from.fontname;
        to.Size = from.Size;
        to.SetStyleFromInt(from.GetStyleFromInt());
    }
    // Taken from memory; the mapping file is not read again.
    tableOrColumnCaseMappings = source.tableOrColumnCaseMappings;
}

// Spreads the alignment and comma choices made for the select list to the related options,
// overwriting what they held. The source options must be set before this call.
void TKxFmtOpt::QuickSetAllAlignOption() {
    SetParameters_align_option(Select_keywords_align);
    SetVarAlign_option(Select_keywords_align);
    SetCreatetable_Fieldlist_Comma_option(LinefeedsComma_options);
    SetSelect_ColumnAlias_IsAlign(true);
}

void TKxFmtOpt::QuickSetAllAlignStyle() {
    SetSelect_Having_Style(Select_Columnlist_Style);
    SetUpdate_Columnlist_Style(Select_Columnlist_Style);
    SetDelete_Columnlist_Style(Select_Columnlist_Style);
    SetCreatetable_Fieldlist_Style(Select_Columnlist_Style);
    SetExpression_Align_Style(Select_Columnlist_Style);
    // The one style here that does not follow the select list: it becomes asWrapped whatever
    // Select_Columnlist_Style is.
    Setfunctionparamsalignstyle(asWrapped);
}

void TKxFmtOpt::RefreshDict() {
    if (WordBuilder != nullptr) WordBuilder->LoadDictionary();
}

void TKxFmtOpt::recordRewrite(std::string_view optionName, int line, int column) {
    char position[32];
    std::snprintf(position, sizeof position, "|[%d,%d]", line, column);
    WideString entry = FromUtf8(optionName) + FromUtf8(position);
    // While a scope is open on this thread, the rewrite is recorded there and the options object
    // stays untouched, so runs on several threads can use one options object without mixing their
    // logs.
    if (TKxRunRewrites* scope = TKxRunRewrites::current()) {
        scope->sqlChanged = true;
        scope->logs.Add(std::move(entry));
        return;
    }
    sqlChanged = true;
    logs->Add(std::move(entry));
}

// Picks its target as recordRewrite does: with a scope open, only that scope is emptied and the
// flag and log of the options object keep their contents.
void TKxFmtOpt::clearRewrites() {
    if (TKxRunRewrites* scope = TKxRunRewrites::current()) {
        scope->sqlChanged = false;
        scope->logs.Clear();
        return;
    }
    SetsqlChanged(false);
    if (logs) logs->Clear();
}

// Must choose between scope and object in the same way as recordRewrite, or a run would be
// answered with another run's flag.
bool TKxFmtOpt::runRewrote() const {
    const TKxRunRewrites* scope = TKxRunRewrites::current();
    return scope != nullptr ? scope->sqlChanged : sqlChanged;
}

// ---------------------------------------------------------------------------------------------
// The rewrites of one thread's runs.

namespace {
// The innermost open scope of this thread, nullptr when there is none. Together with outer_ it
// forms a stack of nested scopes.
thread_local TKxRunRewrites* tRunRewrites = nullptr;
}  // namespace

// outer_ is initialised before the body replaces the pointer, so it keeps the enclosing scope.
TKxRunRewrites::TKxRunRewrites() noexcept : outer_(tRunRewrites) { tRunRewrites = this; }

// Restores the enclosing scope. Scopes must end in reverse order of creation and on the thread
// that opened them, as local variables do; otherwise the pointer would name the wrong scope.
TKxRunRewrites::~TKxRunRewrites() { tRunRewrites = outer_; }

TKxRunRewrites* TKxRunRewrites::current() noexcept { return tRunRewrites; }

// ---------------------------------------------------------------------------------------------
// The table/column case-mapping file.

int TKxFmtOpt::readTableOrColumnCaseMappingFile(WideString& message) {
    // Both outputs are reset first, so after a failure no mapping of an earlier file remains in
    // use. Returns -1 with the reason in message, otherwise the number of lines read, which counts
    // lines without a comma too.
    message.clear();
    tableOrColumnCaseMappings.clear();
    const std::filesystem::path path(ToUtf8(tableOrColumnCaseMappingFile));
    TWideStringList lines;
    // Errors from checking or loading the file end as a message and -1 rather than leaving this
    // method.
    try {
        if (!FileExists(path)) {
            message = u"File not exists: " + tableOrColumnCaseMappingFile;
            return -1;
        }
        lines.LoadFromFile(path);
    } catch (const std::exception& e) {
        message = FromUtf8(e.what());
        return -1;
    }
    for (int i = 0; i < lines.Count(); ++i) {
        const WideString& line = lines[i];
        // Only the first comma splits: "emp,Emp,x" gives the name "emp" and the mapped text
        // "Emp,x". Spaces around the comma are kept as part of the two texts.
        const size_t comma = line.find(u',');
        if (comma == WideString::npos)
            tableOrColumnCaseMappings.push_back({WideString(), line});
        else
            tableOrColumnCaseMappings.push_back({line.substr(0, comma), line.substr(comma + 1)});
    }
    // Sorted by name, the key of the binary search, rather than by whole line: a line without a
    // comma (empty name) or a name followed by a character below "," would otherwise stand out
    // of order and hide other names from the search.
    std::stable_sort(tableOrColumnCaseMappings.begin(), tableOrColumnCaseMappings.end(),
                     [](const TKxCaseMapping& a, const TKxCaseMapping& b) {
                         // The search must compare with this same function; another ordering would
                         // make it miss names.
                         return WideCompareText(a.name, b.name) < 0;
                     });
    return lines.Count();
}

// Binary search over the half-open range low..high, which relies on the order set up when the file
// was read. On false, mapped keeps its old content. Of equal names, the first one probed wins:
// with three equal entries, middle is 0 + 3 / 2 = 1, the second.
bool TKxFmtOpt::searchTableOrColumnCaseMapping(const WideString& name, WideString& mapped) const {
    size_t low = 0;
    size_t high = tableOrColumnCaseMappings.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        const int order = WideCompareText(name, tableOrColumnCaseMappings[middle].name);
        if (order == 0) {
            mapped = tableOrColumnCaseMappings[middle].mapped;
            return true;
        }
        if (order < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------

TKxFmtOpt& TKxFmtOptHandle::instance() {
    // Built on the first call; the language guarantees that this happens once even if several
    // threads arrive together.
    static TKxFmtOpt options(nullptr);
    // Release order publishes the finished object: a thread that loads the pointer with acquire
    // order sees it fully constructed. Later calls store the same address again.
    made_.store(&options, std::memory_order_release);
    return options;
}

}  // namespace zant
