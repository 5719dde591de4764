// Constant tables of the shared vocabulary and the error-array rule.
#include "core/kxbasetype.h"

#include <vector>

namespace zant {

// Holds the shared constant tables, the colour lookups over one of them, the rule for filling a
// bounded error array and the operator names as wide text. Nothing here keeps changing state:
// OperatorStr builds its list once from the enumeration traits, and AddSyntaxError writes only to
// the array and count its caller passes in. Row order is part of the data. In the function table
// "@@PACKET_ERRORS" precedes "@@PACK_RECEIVED" because "E" (0x45) is below "_" (0x5F); sorting by
// lower-case text would swap them and break a binary search.
const std::array<std::u16string_view, 181> MssqlBuiltInFunctionTable = {
    u"@@CONNECTIONS", u"@@CPU_BUSY", u"@@CURSOR_ROWS", u"@@DATEFIRST", u"@@DBTS", u"@@ERROR",
    u"@@FETCH_STATUS", u"@@IDENTITY", u"@@IDLE", u"@@IO_BUSY", u"@@LANGID", u"@@LANGUAGE",
    u"@@LOCK_TIMEOUT", u"@@MAX_CONNECTIONS", u"@@MAX_PRECISION", u"@@NESTLEVEL", u"@@OPTIONS",
    u"@@PACKET_ERRORS", u"@@PACK_RECEIVED", u"@@PACK_SENT", u"@@PROCID", u"@@REMSERVER",
    u"@@ROWCOUNT", u"@@SERVERNAME", u"@@SERVICENAME", u"@@SPID", u"@@TEXTSIZE", u"@@TIMETICKS",
    u"@@TOTAL_ERRORS", u"@@TOTAL_READ", u"@@TOTAL_WRITE", u"@@TRANCOUNT", u"@@VERSION", u"ABS",
    u"ACOS", u"APP_NAME", u"ASCII", u"ASIN", u"ATAN", u"ATN2", u"AVG", u"BINARY_CHECKSUM",
    u"CASE", u"CAST", u"CEILING", u"CHAR", u"CHARINDEX", u"CHECKSUM", u"CHECKSUM_AGG",
    u"COALESCE", u"COLLATIONPROPERTY", u"COLUMNPROPERTY", u"COL_LENGTH", u"COL_NAME",
    u"CONTAINSTABLE", u"CONVERT", u"COS", u"COT", u"COUNT", u"COUNT_BIG", u"CURRENT_TIMESTAMP",
    u"CURRENT_USER", u"CURSOR_STATUS", u"DATABASEPROPERTY", u"DATABASEPROPERTYEX", u"DATALENGTH",
    u"DATEADD", u"DATEDIFF", u"DATENAME", u"DATEPART", u"DAY", u"DB_ID", u"DB_NAME", u"DEGREES",
    u"DIFFERENCE", u"EXP", u"FILEGROUPPROPERTY", u"FILEGROUP_ID", u"FILEGROUP_NAME",
    u"FILEPROPERTY", u"FILE_ID", u"FILE_NAME", u"FLOOR", u"fn_helpcollations",
    u"fn_listextendedproperty", u"fn_servershareddrives", u"fn_trace_geteventinfo",
    u"fn_trace_getfilterinfo", u"fn_trace_getinfo", u"fn_trace_gettable", u"fn_virtualfilestats",
    u"FORMATMESSAGE", u"FREETEXTTABLE", u"FULLTEXTCATALOGPROPERTY", u"FULLTEXTSERVICEPROPERTY",
    u"GETANSINULL", u"GETDATE", u"GETUTCDATE", u"GROUPING", u"HAS_DBACCESS", u"HOST_ID",
    u"HOST_NAME", u"IDENTITY", u"IDENT_CURRENT", u"IDENT_INCR", u"IDENT_SEED",
    u"INDEXKEY_PROPERTY", u"INDEXPROPERTY", u"INDEX_COL", u"ISDATE", u"ISNULL", u"ISNUMERIC",
    u"IS_MEMBER", u"IS_SRVROLEMEMBER", u"LEFT", u"LEN", u"LOG", u"LOG10", u"LOWER", u"LTRIM",
    u"MAX", u"MIN", u"MONTH", u"NCHAR", u"NEWID", u"NULLIF", u"OBJECTPROPERTY", u"OBJECT_ID",
    u"OBJECT_NAME", u"OPENDATASOURCE", u"OPENQUERY", u"OPENROWSET", u"OPENXML", u"PARSENAME",
    u"PATINDEX", u"PERMISSIONS", u"PI", u"POWER", u"QUOTENAME", u"RADIANS", u"RAND", u"REPLACE",
    u"REPLICATE", u"REVERSE", u"RIGHT", u"ROUND", u"ROWCOUNT_BIG", u"RTRIM", u"SCOPE_IDENTITY",
    u"SERVERPROPERTY", u"SESSIONPROPERTY", u"SESSION_USER", u"SIGN", u"SIN", u"SOUNDEX", u"SPACE",
    u"SQL_VARIANT_PROPERTY", u"SQRT", u"SQUARE", u"STATS_DATE", u"STDEV", u"STDEVP", u"STR",
    u"STUFF", u"SUBSTRING", u"SUM", u"SUSER_SID", u"SUSER_SNAME", u"SYSTEM_USER", u"TAN",
    u"TEXTPTR", u"TEXTVALID", u"TYPEPROPERTY", u"UNICODE", u"UPPER", u"USER", u"USER_ID",
    u"USER_NAME", u"VAR", u"VARP", u"YEAR",
};

// Two values occur twice: 0x00FFFF as aqua and cyan, 0xFF00FF as fuchsia and magenta.
// ColorTableName returns the first match, so moving these rows changes which name comes back. The
// array size is fixed here and in the header: a surplus row stops the build, while a missing one
// leaves a last row with a null name, which ColorTableValue would then compare against.
const std::array<RColor, 140> ColorTable = {{
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
}};
// The caller owns both array and count, and the count must start at 0 and must not be negative,
// because it is used as an index. Errors are kept in the order of arrival.
void AddSyntaxError(TSyntaxErrorArray& errors, int& count, const TSyntaxError& err) {
    // With count 99 the error goes to entry 99 and the count becomes 100; the next one goes to
    // entry 99 again. A full array therefore holds the first 99 errors and the latest one.
    const int slot = count < kMaxSyntaxErrors ? count : kMaxSyntaxErrors - 1;
    errors[static_cast<std::size_t>(slot)] = err;
    // The clamp works on the stored copy because err is const. Only the column is corrected;
    // errorxpos is stored as it came.
    if (errors[static_cast<std::size_t>(slot)].errorypos < 0)
        errors[static_cast<std::size_t>(slot)].errorypos = 0;
    // Stops at the capacity, so the count can be used directly as the upper bound of a loop over
    // the array.
    if (count < kMaxSyntaxErrors) ++count;
}

// Returns a reference to a string that lives until the program ends, so callers may keep it. The
// list is built during the first call, and the language guarantees that concurrent first calls
// build it once.
const WideString& OperatorStr(TKxOpType op) {
    static const std::vector<WideString> names = [] {
        std::vector<WideString> v;
        // Names are added in ordinal order, so that the position in the list equals the operator's
        // ordinal.
        for (int i = 0; i < EnumTraits<TKxOpType>::count; ++i)
            v.push_back(FromUtf8(EnumTraits<TKxOpType>::names[i]));
        return v;
    }();
    // A lasting empty string is needed because the function returns a reference; a temporary would
    // be gone when the caller reads it.
    static const WideString empty;
    // Conversion to an unsigned type turns a negative ordinal into a very large number, so the
    // single comparison below rejects values on both sides of the range.
    const auto i = static_cast<std::size_t>(op);
    return i < names.size() ? names[i] : empty;
}

// Scans the rows in order and compares the name exactly, so "Red" is not found while "red" gives
// 0xFF0000. The wider signed result leaves room for a "not found" value beside every 32-bit
// colour.
int64_t ColorTableValue(std::string_view name) {
    for (const RColor& row : ColorTable)
        if (name == row.name) return row.value;
    // Zero could not serve here, since it is the value of black.
    return -1;
}

// The whole 32-bit value is compared, so anything set above the lowest 24 bits prevents a match.
// Red must be in the high colour byte: a value from myColorToRGB holds it in the lowest byte,
// where pure red, 0x0000FF, would be named blue. The returned text is a literal and must not be
// freed.
const char* ColorTableName(uint32_t rgb) {
    for (const RColor& row : ColorTable)
        if (row.value == rgb) return row.name;
    return nullptr;
}

}  // namespace zant
