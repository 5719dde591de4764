// The Oracle word tables (each ascending under MyCompareTextLocaleIndependant, which a test
// checks) and their binary search.
#include "core/kxdbconsts.h"

#include <algorithm>
#include <exception>

#include "core/kxbasetype_text.h"

namespace zant {

// Answers whether a word belongs to one of three fixed word lists: one for Oracle SQL and two for
// PL/SQL, reserved words and other keywords. Each membership test passes its own table and that
// table's full index range to erfenSearch and turns the returned position into a yes or no. The
// tables are constant and a search keeps no state between calls, so calls may come in any order.
// Sorting and matching both rest on MyCompareTextLocaleIndependant, so a change to that comparison
// can require the tables to be re-sorted.
const std::array<std::u16string_view, 109> oraclekeywords = {
    u"ACCESS", u"ADD", u"ALL", u"ALTER", u"AND", u"ANY", u"AS", u"ASC", u"AUDIT", u"BETWEEN",
    u"BY", u"CHAR", u"CHECK", u"CLUSTER", u"COLUMN", u"COMMENT", u"COMPRESS", u"CONNECT",
    u"CREATE", u"CURRENT", u"DATE", u"DECIMAL", u"DEFAULT", u"DELETE", u"DESC", u"DISTINCT",
    u"DROP", u"ELSE", u"EXCLUSIVE", u"EXISTS", u"FILE", u"FLOAT", u"FOR", u"FROM", u"GRANT",
    u"GROUP", u"HAVING", u"IDENTIFIED", u"IMMEDIATE", u"IN", u"INCREMENT", u"INDEX", u"INITIAL",
    u"INSERT", u"INTEGER", u"INTERSECT", u"INTO", u"IS", u"LEVEL", u"LIKE", u"LOCK", u"LONG",
    u"MAXEXTENTS", u"MINUS", u"MLSLABEL", u"MODE", u"MODIFY", u"NOAUDIT", u"NOCOMPRESS", u"NOT",
    u"NOWAIT", u"NULL", u"NUMBER", u"OF", u"OFFLINE", u"ON", u"ONLINE", u"OPTION", u"OR", u"ORDER",
    u"PCTFREE", u"PRIOR", u"PRIVILEGES", u"PUBLIC", u"RAW", u"RENAME", u"RESOURCE", u"REVOKE",
    u"ROW", u"ROWID", u"ROWNUM", u"ROWS", u"SELECT", u"SESSION", u"SET", u"SHARE", u"SIZE",
    u"SMALLINT", u"START", u"SUCCESSFUL", u"SYNONYM", u"SYSDATE", u"TABLE", u"THEN", u"TO",
    u"TRIGGER", u"UID", u"UNION", u"UNIQUE", u"UPDATE", u"USER", u"VALIDATE", u"VALUES",
    u"VARCHAR", u"VARCHAR2", u"VIEW", u"WHENEVER", u"WHERE", u"WITH",
};

// The declared size must follow each edit. Too many words fail to compile, but too few leave empty
// views at the end, which break the ascending order and can turn the search away from words that
// are present.
const std::array<std::u16string_view, 94> plsqlreservedwords = {
    u"ALL", u"ALTER", u"AND", u"ANY", u"ARRAY", u"ARROW", u"AS", u"ASC", u"AT", u"BEGIN",
    u"BETWEEN", u"BY", u"CASE", u"CHECK", u"CLUSTER", u"CLUSTERS", u"COLAUTH", u"COLUMNS",
    u"COMPRESS", u"CONNECT", u"CRASH", u"CREATE", u"CURRENT", u"DECIMAL", u"DECLARE", u"DEFAULT",
    u"DELETE", u"DESC", u"DISTINCT", u"DROP", u"ELSE", u"END", u"EXCEPTION", u"EXCLUSIVE",
    u"EXISTS", u"FETCH", u"FOR", u"FORM", u"FROM", u"GOTO", u"GRANT", u"GROUP", u"HAVING",
    u"IDENTIFIED", u"IF", u"IN", u"INDEX", u"INDEXES", u"INSERT", u"INTERSECT", u"INTO", u"IS",
    u"LIKE", u"LOCK", u"MINUS", u"MODE", u"NOCOMPRESS", u"NOT", u"NOWAIT", u"NULL", u"OF", u"ON",
    u"OPTION", u"OR", u"ORDER", u"OVERLAPS", u"PRIOR", u"PROCEDURE", u"PUBLIC", u"RANGE",
    u"RECORD", u"RESOURCE", u"REVOKE", u"SELECT", u"SHARE", u"SIZE", u"SQL", u"START", u"SUBTYPE",
    u"TABAUTH", u"TABLE", u"THEN", u"TO", u"TYPE", u"UNION", u"UNIQUE", u"UPDATE", u"USE",
    u"VALUES", u"VIEW", u"VIEWS", u"WHEN", u"WHERE", u"WITH",
};

// The order is not that of plain upper-case character codes: CHAR_BASE stands before CHARACTER, so
// the underscore has to sort ahead of letters. ARRAY, RANGE, RECORD, SUBTYPE, TYPE and USE are
// also in plsqlreservedwords, so a hit here does not rule out a reserved word.
const std::array<std::u16string_view, 236> plsqlkeywords = {
    u"A", u"ADD", u"AGENT", u"AGGREGATE", u"ARRAY", u"ATTRIBUTE", u"AUTHID", u"AVG", u"BFILE_BASE",
    u"BINARY", u"BLOB_BASE", u"BLOCK", u"BODY", u"BOTH", u"BOUND", u"BULK", u"BYTE", u"C", u"CALL",
    u"CALLING", u"CASCADE", u"CHAR", u"CHAR_BASE", u"CHARACTER", u"CHARSET", u"CHARSETFORM",
    u"CHARSETID", u"CLOB_BASE", u"CLOSE", u"COLLECT", u"COMMENT", u"COMMIT", u"COMMITTED",
    u"COMPILED", u"CONSTANT", u"CONSTRUCTOR", u"CONTEXT", u"CONVERT", u"COUNT", u"CURSOR",
    u"CUSTOMDATUM", u"DANGLING", u"DATA", u"DATE", u"DATE_BASE", u"DAY", u"DEFINE",
    u"DETERMINISTIC", u"DOUBLE", u"DURATION", u"ELEMENT", u"ELSIF", u"EMPTY", u"ESCAPE", u"EXCEPT",
    u"EXCEPTIONS", u"EXECUTE", u"EXIT", u"EXTERNAL", u"FINAL", u"FIXED", u"FLOAT", u"FORALL",
    u"FORCE", u"FUNCTION", u"GENERAL", u"HASH", u"HEAP", u"HIDDEN", u"HOUR", u"IMMEDIATE",
    u"INCLUDING", u"INDICATOR", u"INDICES", u"INFINITE", u"INSTANTIABLE", u"INT", u"INTERFACE",
    u"INTERVAL", u"INVALIDATE", u"ISOLATION", u"JAVA", u"LANGUAGE", u"LARGE", u"LEADING",
    u"LENGTH", u"LEVEL", u"LIBRARY", u"LIKE2", u"LIKE4", u"LIKEC", u"LIMIT", u"LIMITED", u"LOCAL",
    u"LONG", u"LOOP", u"MAP", u"MAX", u"MAXLEN", u"MEMBER", u"MERGE", u"MIN", u"MINUTE", u"MOD",
    u"MODIFY", u"MONTH", u"MULTISET", u"NAME", u"NAN", u"NATIONAL", u"NATIVE", u"NCHAR", u"NEW",
    u"NOCOPY", u"NUMBER_BASE", u"OBJECT", u"OCICOLL", u"OCIDATE", u"OCIDATETIME", u"OCIDURATION",
    u"OCIINTERVAL", u"OCILOBLOCATOR", u"OCINUMBER", u"OCIRAW", u"OCIREF", u"OCIREFCURSOR",
    u"OCIROWID", u"OCISTRING", u"OCITYPE", u"ONLY", u"OPAQUE", u"OPEN", u"OPERATOR", u"ORACLE",
    u"ORADATA", u"ORGANIZATION", u"ORLANY", u"ORLVARY", u"OTHERS", u"OUT", u"OVERRIDING",
    u"PACKAGE", u"PARALLEL_ENABLE", u"PARAMETER", u"PARAMETERS", u"PARTITION", u"PASCAL", u"PIPE",
    u"PIPELINED", u"PRAGMA", u"PRECISION", u"PRIVATE", u"RAISE", u"RANGE", u"RAW", u"READ",
    u"RECORD", u"REF", u"REFERENCE", u"REM", u"REMAINDER", u"RENAME", u"RESULT", u"RETURN",
    u"RETURNING", u"REVERSE", u"ROLLBACK", u"ROW", u"SAMPLE", u"SAVE", u"SAVEPOINT", u"SB1",
    u"SB2", u"SB4", u"SECOND", u"SEGMENT", u"SELF", u"SEPARATE", u"SEQUENCE", u"SERIALIZABLE",
    u"SET", u"SHORT", u"SIZE_T", u"SOME", u"SPARSE", u"SQLCODE", u"SQLDATA", u"SQLNAME",
    u"SQLSTATE", u"STANDARD", u"STATIC", u"STDDEV", u"STORED", u"STRING", u"STRUCT", u"STYLE",
    u"SUBMULTISET", u"SUBPARTITION", u"SUBSTITUTABLE", u"SUBTYPE", u"SUM", u"SYNONYM", u"TDO",
    u"THE", u"TIME", u"TIMESTAMP", u"TIMEZONE_ABBR", u"TIMEZONE_HOUR", u"TIMEZONE_MINUTE",
    u"TIMEZONE_REGION", u"TRAILING", u"TRANSAC", u"TRANSACTIONAL", u"TRUSTED", u"TYPE", u"UB1",
    u"UB2", u"UB4", u"UNDER", u"UNSIGNED", u"UNTRUSTED", u"USE", u"USING", u"VALIST", u"VALUE",
    u"VARIABLE", u"VARIANCE", u"VARRAY", u"VARYING", u"VOID", u"WHILE", u"WORK", u"WRAPPED",
    u"WRITE", u"YEAR", u"ZONE",
};

// Halves the inclusive range low..high until an entry compares equal, and returns its index in the
// table, or -1. For example, DROP in oraclekeywords starts with 0..108, probes 54 (MLSLABEL),
// narrows to 0..53 and finds it at 26.
int TKxDbConsts::erfenSearch(int low, int high, std::u16string_view text,
                             std::span<const std::u16string_view> table) const {
    low = std::max(low, 0);
    // The size becomes an int before 1 is subtracted, so an empty table gives -1 and the loop
    // never runs. Together with the lower clamp this keeps mid inside the table whatever range the
    // caller passes.
    high = std::min(high, static_cast<int>(table.size()) - 1);
    try {
        while (low <= high) {
            const int mid = low + (high - low) / 2;
            const int order = MyCompareTextLocaleIndependant(text, table[mid]);
            if (order == 0) return mid;
            if (order < 0)
                high = mid - 1;
            else
                low = mid + 1;
        }
    } catch (const std::exception&) {
        // A standard exception thrown by the comparison counts as "not found", so the caller
        // cannot tell it from a real miss.
        return -1;
    }
    // Reached once low has passed high, which includes a range that was empty from the start.
    return -1;
}

bool TKxDbConsts::isoraclekeyword(std::u16string_view word) const {
    // Compared with >= 0 because index 0 is a valid hit: ACCESS is the first entry.
    return erfenSearch(0, static_cast<int>(oraclekeywords.size()) - 1, word, oraclekeywords) >= 0;
}

// True for BEGIN, false for LOOP, which is listed only in plsqlkeywords.
bool TKxDbConsts::isplsqlreservedwords(std::u16string_view word) const {
    return erfenSearch(0, static_cast<int>(plsqlreservedwords.size()) - 1, word,
                       plsqlreservedwords) >= 0;
}

bool TKxDbConsts::isplsqlkeywords(std::u16string_view word) const {
    // With 236 entries a miss takes at most eight comparisons.
    return erfenSearch(0, static_cast<int>(plsqlkeywords.size()) - 1, word, plsqlkeywords) >= 0;
}

bool TKxDbConsts::isplsqlreserved_or_keywords(std::u16string_view word) const {
    // The second table is searched only when the first has no match, so the words found in both
    // are settled by the reserved list.
    return isplsqlreservedwords(word) || isplsqlkeywords(word);
}

}  // namespace zant
