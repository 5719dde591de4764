// TTessel's letter case: doModifyCase rewrites the current token's text for the output: the
// double quotes of a quoted name for the output language, host variables as placeholders when
// asked, and the letter case of words by the five case options. Blanks and line breaks are
// decided before and do not change here.
#include "fallback/tessel.h"

namespace zant {

namespace {

std::string upperAz(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// A host variable is ":" followed by a name or a number: ":id", ":1". Operators that begin with
// a colon (":=", "::") are no variables.
bool isHostVariable(std::string_view text) {
    if (text.size() < 2 || text[0] != ':') return false;
    const auto c = static_cast<unsigned char>(text[1]);
    return c == '_' || c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
           (c >= 'A' && c <= 'Z');
}

// Session options that SET takes (SQL Server, Sybase). A word of this list that follows SET and
// is not assigned to ("UPDATE t SET rowcount = 1") names an option.
bool isSetOptionName(std::string_view word) {
    static constexpr std::string_view kNames[] = {
        "ANSI_DEFAULTS", "ANSI_NULL_DFLT_OFF", "ANSI_NULL_DFLT_ON", "ANSI_NULLS", "ANSI_PADDING",
        "ANSI_WARNINGS", "ARITHABORT", "ARITHIGNORE", "CONCAT_NULL_YIELDS_NULL", "CONTEXT_INFO",
        "CURSOR_CLOSE_ON_COMMIT", "DATEFIRST", "DATEFORMAT", "DEADLOCK_PRIORITY", "FMTONLY",
        "FORCEPLAN", "IDENTITY_INSERT", "IMPLICIT_TRANSACTIONS", "LANGUAGE", "LOCK_TIMEOUT",
        "NOCOUNT", "NOEXEC", "NUMERIC_ROUNDABORT", "PARSEONLY", "QUERY_GOVERNOR_COST_LIMIT",
        "QUOTED_IDENTIFIER", "ROWCOUNT", "SHOWPLAN_ALL", "SHOWPLAN_TEXT", "SHOWPLAN_XML",
        "STATISTICS", "TEXTSIZE", "TRANSACTION", "XACT_ABORT"};
    for (std::string_view name : kNames)
        if (sameWord(word, name)) return true;
    return false;
}

// The fixed words that follow an option's name: its switch and the words of an isolation level
// or statistics kind. Names and numbers keep their own case.
bool isSetOptionValue(std::string_view word) {
    static constexpr std::string_view kWords[] = {
        "COMMITTED", "HIGH", "IO", "ISOLATION", "LEVEL", "LOW", "NORMAL", "OFF", "ON", "PROFILE",
        "READ", "REPEATABLE", "SERIALIZABLE", "SNAPSHOT", "TIME", "UNCOMMITTED", "XML"};
    for (std::string_view value : kWords)
        if (sameWord(word, value)) return true;
    return false;
}

}  // namespace

bool TTessel::isSetOptionWord(int32_t p) {
    const std::string& text = tokenText[p];
    const bool name = isSetOptionName(text);
    if (!name && !isSetOptionValue(text)) return false;
    // Back to the statement's SET over at most a few tokens (SET IDENTITY_INSERT dbo.t ON,
    // SET ANSI_NULLS, QUOTED_IDENTIFIER ON), never past a semicolon.
    int32_t q = p;
    for (int step = 0; step < 8; ++step) {
        q = prevToken_nonComment_noEmpty_returnPos(q);
        if (q <= 0 || tokenText[q] == ";") return false;
        if (!sameWord(tokenText[q], "SET")) continue;
        const int32_t first = posOfNextToken_nonComment_nonEmpty(q);
        if (first <= 0 || first > tokenCount || !isSetOptionName(tokenText[first])) return false;
        const int32_t after = posOfNextToken_nonComment_nonEmpty(first);
        return after > tokenCount || after <= 0 || tokenText[after] != "=";
    }
    return false;
}

void TTessel::doModifyCase() {
    const int32_t p = curPos;
    std::string& text = tokenText[p];
    // 1. Quoted names: "a""b" for VB, \"a\" for other host languages, as written for SQL.
    if (inQuotedName[p] && quotedNameEnd[p] && !sameWord(outputLanguage, kw247)) {
        std::string escaped;
        const bool doubled = sameWord(outputLanguage, kw258);
        for (char c : text) {
            if (c == '"') escaped += doubled ? '"' : '\\';
            escaped += c;
        }
        text = std::move(escaped);
    }
    // 2. Host variables.
    if (replaceHostVariables && !inComment[p] && !protectedToken[p] && isHostVariable(text))
        text = keepHostVariableAsComment ? "? /* " + text + " */" : std::string("?");
    // 3.
    if (protectedToken[p]) return;
    // 4. Letter case; each option acts on the result of the ones before. A function name counts
    // only where it is called: "SELECT user FROM t" keeps its column and table names as
    // written (some servers tell table names apart by their case), "USER()" is a call.
    const bool called = startsWithText(strOfNextToken_nonComment_nonEmtpy(p), "(");
    // Procedural words (BEGIN TRY, END CATCH, GO...) take keyword case like any keyword.
    // A word of several (CREATE OR ALTER PROCEDURE, BEGIN TRY) was joined from the keyword
    // lists and is a keyword too.
    const bool proceduralWord = (spKeywordMark[p] && sameWord(spKeyword[p], text) &&
                                 ((text[0] >= 'A' && text[0] <= 'Z') ||
                                  (text[0] >= 'a' && text[0] <= 'z'))) ||
                                (text.find(' ') != std::string::npos &&
                                 text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                        "abcdefghijklmnopqrstuvwxyz ") ==
                                     std::string::npos);
    // A variable (@name) is a name wherever it stands, "SELECT TOP (@n)" too: it takes the
    // case of names, never keyword case.
    const bool variable = text.size() > 1 && text[0] == '@' && text[1] != '@';
    const bool keyword = !variable && (keyword1Mark[p] || proceduralWord ||
                                       (called && isFunction(text, *functionNames)) ||
                                       isSetOptionWord(p) || userWordsAList_.contains(text) ||
                                       userWordsBList_.contains(text));
    // DECLARE name CURSOR / TABLE was joined into one keyword: the name keeps its own case
    // (a variable or cursor name under a case-sensitive collation is another name otherwise).
    std::string name;
    std::size_t nameAt = std::string::npos;
    if (keyword && text.find(' ') != std::string::npos && sameWord(text.substr(0, 8), "DECLARE ")) {
        nameAt = 8;
        const std::size_t end = text.find(' ', nameAt);
        name = text.substr(nameAt, end == std::string::npos ? std::string::npos : end - nameAt);
    }
    if (keywordUpperCase && keyword) text = upperAz(text);
    if (keywordLowerCase && keyword) text = asciiLowerCase(text);
    if (identifierLowerCase) text = keyword ? upperAz(text) : asciiLowerCase(text);
    if (allUpperCase) text = upperAz(text);
    if (allLowerCase) text = asciiLowerCase(text);
    if (nameAt != std::string::npos && !allUpperCase && !allLowerCase)
        text.replace(nameAt, name.size(), name);
    keywordCased[p] = keyword && nameAt == std::string::npos;
}

}  // namespace zant
