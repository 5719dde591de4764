// The engine's shared vocabulary: every enumeration with its ordinals, the set types and set
// constants, the error record, the event types and the constant tables. Declared once here;
// nothing in this unit changes after start-up.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/kxenumset.h"
#include "platform/charset.h"
#include "platform/widestring.h"

namespace zant {

// Enumerations, from the one list in kxbasetype.def.
#define ZANT_ENUM_BEGIN(name, storage) enum name : storage {
#define ZANT_ENUM_VALUE(value) value,
#define ZANT_ENUM_END(name) };
#include "core/kxbasetype.def"
#undef ZANT_ENUM_BEGIN
#undef ZANT_ENUM_VALUE
#undef ZANT_ENUM_END

// Value names, in ordinal order, one array per enumeration.
namespace enum_names {
#define ZANT_ENUM_BEGIN(name, storage) inline constexpr const char* name[] = {
#define ZANT_ENUM_VALUE(value) #value,
#define ZANT_ENUM_END(name) };
#include "core/kxbasetype.def"
#undef ZANT_ENUM_BEGIN
#undef ZANT_ENUM_VALUE
#undef ZANT_ENUM_END
}  // namespace enum_names

#define ZANT_ENUM_BEGIN(name, storage)
#define ZANT_ENUM_VALUE(value)
#define ZANT_ENUM_END(name)                                                                  \
    template <>                                                                              \
    struct EnumTraits<name> {                                                                \
        static constexpr int count = static_cast<int>(std::size(enum_names::name));          \
        static constexpr const char* const* names = enum_names::name;                        \
        static constexpr const char* typeName = #name;                                       \
    };
#include "core/kxbasetype.def"
#undef ZANT_ENUM_BEGIN
#undef ZANT_ENUM_VALUE
#undef ZANT_ENUM_END

// The character sets are declared by the platform layer, which knows no engine type.
namespace enum_names {
inline constexpr const char* TKxStreamCharSet[] = {"kxcsAnsi", "kxcsUtf16BE", "kxcsUtf16LE",
                                                   "kxcsUtf8"};
}  // namespace enum_names
template <>
struct EnumTraits<TKxStreamCharSet> {
    static constexpr int count = static_cast<int>(std::size(enum_names::TKxStreamCharSet));
    static constexpr const char* const* names = enum_names::TKxStreamCharSet;
    static constexpr const char* typeName = "TKxStreamCharSet";
};

/// The value name of `v` ("ofhtml", "sstSelect"); "" for an ordinal outside the enumeration.
template <typename E>
constexpr const char* EnumName(E v) {
    const auto i = static_cast<int>(v);
    return i >= 0 && i < EnumTraits<E>::count ? EnumTraits<E>::names[i] : "";
}

/// The value whose name equals `name` exactly; false when there is none.
template <typename E>
bool EnumFromName(std::string_view name, E& out) {
    for (int i = 0; i < EnumTraits<E>::count; ++i) {
        if (name == EnumTraits<E>::names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

// Set types.
using TDbVendorSet = EnumSet<TDbVendor>;
using TTolangSet = EnumSet<TOutputFmt>;
using TTokenTypeSet = EnumSet<TTokenType>;
using TWordTypeSet = EnumSet<TWordType>;
using TCommentStyleSet = EnumSet<TCommentStyle>;
using TPPGetTokenOptionSet = EnumSet<TPPGetTokenOption>;
using TKxTokenLocations = EnumSet<TKxTokenLocation>;
using TRebuildFlags = EnumSet<TRebuildFlag>;
using TKxConstraintTypes = EnumSet<TKxConstraintType>;
using TCreateIndexOptionSet = EnumSet<TCreateIndexOption>;
using TKxOwnerLocations = EnumSet<TKxOwnerLocation>;
using TKxOpTypeSet = EnumSet<TKxOpType>;

// Records and array types.

/// TSyntaxError – one error entry of a facade or statement.
struct TSyntaxError {
    WideString errorstr;   ///< text of the token at the error, or "end of input"
    int32_t errorxpos = 0; ///< the token's line
    int32_t errorypos = 0; ///< the token's column; never negative (a negative column is stored as 0)
    WideString psMessage;  ///< the message; for syntax errors the list of expected tokens
    TSyntaxParseError ErrorType = spError;
};

/// Capacity of every error array.
inline constexpr int kMaxSyntaxErrors = 100;
/// TSyntaxErrorArray – exactly 100 entries; the owner counts the used ones separately.
using TSyntaxErrorArray = std::array<TSyntaxError, kMaxSyntaxErrors>;

/// Stores `err` as entry `count` and counts it; once the array is full the new entry
/// replaces the last one and the count stays at 100. A negative column is stored as 0.
void AddSyntaxError(TSyntaxErrorArray& errors, int& count, const TSyntaxError& err);

/// RColor – one named colour; `value` is $RRGGBB (red in bits 16 to 23, blue in bits 0 to 7).
struct RColor {
    const char* name;
    uint32_t value;
};

using TKxStringArray = std::vector<WideString>;
using TSqlStatementTypeArray = std::vector<TSqlStatementType>;
/// SetOfChar – a set of 8-bit characters.
class SetOfChar {
public:
    constexpr SetOfChar() = default;
    constexpr SetOfChar(std::initializer_list<unsigned char> chars) {
        for (unsigned char c : chars) bits_[c / 64] |= std::uint64_t{1} << (c % 64);
    }
    constexpr bool contains(unsigned char c) const { return ((bits_[c / 64] >> (c % 64)) & 1u) != 0; }

private:
    std::uint64_t bits_[4] = {};
};

// Event types. The sender of an event is the engine object that raises it.
class TKxComponent;
class TSourceToken;
class TSourceTokenList;
class TKx_Node;

using TSourceTokenProcedure = std::function<void(TSourceToken* pt)>;
using TParseErrorMessageProc =
    std::function<TActionOnParseError(TSyntaxParseError ErrorType, const WideString& psMessage,
                                      const WideString& errorstr, int errorxpos, int errorypos)>;
using TOnTokenlizerTokenEvent = std::function<void(TKxComponent* sender, TSourceToken* st)>;
using TOnTokenlizerTokenErrorEvent = std::function<void(TKxComponent* sender, TSourceToken* st)>;
using TAfterTokenlizerEvent = std::function<void(TKxComponent* sender, TSourceTokenList* stl)>;
using TOnParserTokenEvent =
    std::function<void(TKxComponent* sender, TSourceToken*& pToken, int pDbVendor)>;
using TOnParserTokenErrorEvent = std::function<void(
    TKxComponent* sender, TSourceToken*& pToken, int pDbVendor, const WideString& pExpectedTokens,
    TActionOnParseError& pAction, int& pRollbackTokens, bool& pRollbackState)>;
using TOnBindVarEvent =
    std::function<void(TKxComponent* sender, const WideString& bindvarname, WideString& replacestr)>;
using TOnSqlVarEvent =
    std::function<void(TKxComponent* sender, const WideString& sqlvarname, WideString& replacestr)>;
using TAfterParseSql = std::function<void(TKxComponent* sender, TKx_Node* sql)>;
using TBeforeNodePrettyPrint = std::function<void(TKxComponent* sender)>;
using TAfterNodePrettyPrint = std::function<void(TKxComponent* sender)>;
using TBeforeGenerateFormattedSQL = std::function<void(TKxComponent* sender)>;
using TOnMetaDatabaseTableColumn = std::function<bool(
    TKxComponent* sender, const WideString& pserver, const WideString& pdatabase,
    const WideString& pschema, const WideString& ptable, const WideString& pcolumn)>;
using TOnGetRawSqlStatementEvent =
    std::function<void(TKxComponent* sender, TSqlStatementType sqltype, int StartPos, int EndPos)>;

// Constant strings and characters.
inline constexpr std::u16string_view return_code = u"\r\n";
inline constexpr std::u16string_view kxCRLF = u"\r\n";
inline constexpr WideChar TabChar = u'\t';
inline constexpr WideChar DmChars = u' ';

// Constant tables, indexed by ordinal.
inline constexpr std::u16string_view DbVendorStr[] = {
    u"mssql", u"oracle", u"mysql",    u"msaccess", u"generic", u"db2",     u"sybase", u"informix",
    u"postgres", u"firebird", u"mdx", u"teradata", u"Netezza", u"GreenPlum", u"Hive"};
static_assert(std::size(DbVendorStr) == EnumTraits<TDbVendor>::count);

inline constexpr std::u16string_view dbobjtypestr[] = {
    u"unknown",       u"table",          u"tablecte",           u"tabletemp",
    u"tablepivot",    u"tablevar",       u"field",              u"table alias",
    u"field alias",   u"alias",          u"datatype",           u"function",
    u"procedure",     u"trigger",        u"view",               u"index",
    u"Oracle ExceptionName", u"Oracle hint", u"Schema",         u"Database",
    u"Server",        u"sequence",       u"sequence value",     u"synonym",
    u"procedure parameter", u"localVariable", u"package",       u"Object Property",
    u"Object Method", u"MaterializedView", u"Mining Model",     u"index type",
    u"operator",      u"constant",       u"Named Parameter",    u"trigger Update",
    u"Triggered Table"};
static_assert(std::size(dbobjtypestr) == EnumTraits<TDBObjType>::count);

/// The name of an expression operator as text ("Expr_Unknown" … "Expr_NotSupported").
const WideString& OperatorStr(TKxOpType op);

/// The SQL Server system functions and global variables, ascending by their upper-case text
/// compared code unit by code unit, so a binary search over upper-cased names finds them.
extern const std::array<std::u16string_view, 181> MssqlBuiltInFunctionTable;

/// The named colours an options file may use instead of #RRGGBB, in table order.
extern const std::array<RColor, 140> ColorTable;

// Set constants.
inline constexpr TTokenTypeSet NonSolidToken{ttReturn, ttWhiteSpace, ttSlashStarComment,
                                             ttDoublehyphenComment};

/// Operators of expression nodes without operand children.
inline constexpr TKxOpTypeSet KxLeafExprTypes{
    Expr_Unknown,  Expr_subquery,        Expr_FuncCall,     Expr_Case,
    Expr_Attr,     Expr_Const,           Expr_Cursor,       Expr_AtTimeZone,
    Expr_DatetimeAtLocal, Expr_DayToSecond, Expr_YearToMonth, Expr_func_exprs,
    Expr_Plsql_sql_condition, Expr_Mssql_timestamp_literal, Expr_LabelDuration,
    Expr_isoftype, Expr_Other,           Expr_NotSupported};

/// Operators of expression nodes with operand children.
inline constexpr TKxOpTypeSet KxNonLeafExprTypes{
    Expr_Arithmetic, Expr_ConcatenationOP, Expr_Comparison, Expr_Between,   Expr_NotBetween,
    Expr_In,         Expr_NotIn,           Expr_Like,       Expr_NotLike,   Expr_Escape,
    Expr_Exists,     Expr_Multiset,        Expr_IsNull,     Expr_IsNotNull, Expr_AND,
    Expr_OR,         Expr_NOT,             Expr_Unary,      Expr_Assign,    Expr_BitWise,
    Expr_Parenthesis, Expr_Rollup,         Expr_Cube,       Expr_GroupingSets, Expr_Comma,
    Expr_Leftjoin,   Expr_Rightjoin,       Expr_OuterJoin,  Expr_DoubleStar, Expr_DeterminedBy,
    Expr_OP,         Expr_XOR,             Expr_memberOf,   Expr_NotMemberOf, Expr_submultiset,
    Expr_MultisetExcept, Expr_MultisetIntersect, Expr_MultisetUnion};

/// Host-language code outputs.
inline constexpr TTolangSet OutputLangSet{ofCsharp, ofCsharpsbd, ofvb,     ofvbsbd,
                                          ofjava,   ofjavasbf,   ofvc,     ofpascal,
                                          ofphp,    ofproc,      ofprocobol};
inline constexpr TTolangSet OutputHtmlSet{ofhtml, ofhtmlkeeplayout, ofhtmlkeeplayoutmodifycase};
inline constexpr TTolangSet OutputHtml2Set{ofhtml2, ofhtmlkeeplayout2,
                                           ofhtmlkeeplayout2modifycase};
inline constexpr TTolangSet OutputRTFSet{ofrtf, ofrtfkeeplayout, ofrtfkeeplayoutmodifycase};
/// Formats that keep the input layout and only convert or colour it.
inline constexpr TTolangSet OutputKeepLayout =
    OutputLangSet + TTolangSet{ofhtmlkeeplayout, ofhtmlkeeplayout2, ofhtmlkeeplayoutmodifycase,
                               ofhtmlkeeplayout2modifycase, oftxtmodifycase, ofrtfkeeplayout,
                               ofrtfkeeplayoutmodifycase};
/// Formats that leave letter case as it is.
inline constexpr TTolangSet OutputNotModifyCase =
    OutputLangSet + TTolangSet{ofhtmlkeeplayout, ofhtmlkeeplayout2, ofrtfkeeplayout};

/// Colour value of a named colour of ColorTable (exact, lower-case name); -1 when unknown.
int64_t ColorTableValue(std::string_view name);
/// Name of the first ColorTable row with value `rgb` ($RRGGBB); nullptr when none.
const char* ColorTableName(uint32_t rgb);

}  // namespace zant
