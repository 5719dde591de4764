// The tests' own token comparison (see the header). The scanner reads a text once, left to
// right, by the rules of one dialect; the few client rules that depend on lines (SQL*Plus command
// lines, the MySQL DELIMITER command, the DB2 command line's "\" continuation) are followed as
// the clients follow them.
#include "tools/tokcompare.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace tokcompare {

namespace {

// ---------------------------------------------------------------------------------------------
// Characters

bool isAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(unsigned char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }
bool isLineEnd(unsigned char c) { return c == '\n' || c == '\r'; }
bool isSpace(unsigned char c) { return isBlank(c) || isLineEnd(c); }
char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }

std::string upperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = upperAscii(c);
    return out;
}

/// Equal but for letter case, by simple (per code point) case folding; bytes that are not UTF-8
/// compare as they are.
bool foldEqual(std::string_view a, std::string_view b) {
    if (a == b) return true;
    int32_t i = 0, j = 0;
    const int32_t na = int32_t(a.size()), nb = int32_t(b.size());
    while (i < na && j < nb) {
        UChar32 ca = 0, cb = 0;
        const int32_t si = i, sj = j;
        U8_NEXT(a.data(), i, na, ca);
        U8_NEXT(b.data(), j, nb, cb);
        if (ca < 0 || cb < 0) {
            if (a.substr(si, i - si) != b.substr(sj, j - sj)) return false;
            continue;
        }
        if (u_foldCase(ca, U_FOLD_CASE_DEFAULT) != u_foldCase(cb, U_FOLD_CASE_DEFAULT)) return false;
    }
    return i == na && j == nb;
}

std::string_view trimRightBlanks(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Dialect rules

struct Rules {
    std::string_view wordStartChars;  ///< besides letters, "_" and non-ASCII
    std::string_view wordChars;       ///< besides letters, digits, "_" and non-ASCII
    bool nestedBlockComments = false;
    bool bracketNames = false;        ///< [name]
    bool bracketDoubledClose = true;  ///< "]]" inside [..] stands for "]" (not in Access)
    bool backquoteNames = false;      ///< `name`
    bool doubleQuoteIsString = false; ///< ".." is a literal, not a name
    bool backslashEscapes = false;    ///< '\'' and "\"" inside literals
    /// In '..', a backslash right after other text of the literal takes the next character
    /// ('a\'b' is one literal); one that follows the opening quote, a line feed, a doubled quote
    /// or such a pair is text up to the next quote ('\' is a whole literal).
    bool backslashEscapesAfterText = false;
    bool hashComments = false;        ///< # to the line end
    bool slashSlashComments = false;  ///< // to the line end
    bool dashDashNeedsBlank = false;  ///< "--" starts a comment only before a blank or control
    bool hexNumbers = false;          ///< 0x1F
    bool binaryNumbers = false;       ///< 0b101
    bool digitLeadNames = false;      ///< 1abc is one name
    bool floatSuffix = false;         ///< 1.5f, 2d
    bool hashDates = false;           ///< #2024-01-31#
    bool sqlplus = false;             ///< SQL*Plus command lines, PL/SQL blocks ended by "/"
    bool delimiterCommand = false;    ///< DELIMITER $$
    bool backslashJoinsLines = false; ///< "\" at a line end joins it with the next
    bool clpCommands = false;         ///< DB2 command-processor commands (EXPORT, LOAD, ...)
    std::vector<std::string_view> literalPrefixes;  ///< upper case, longest first
};

const Rules& rulesOf(Dialect d) {
    static const Rules mssql = [] {
        Rules r;
        // @var, #temp, $action; a$b
        r.wordStartChars = "@#$";
        r.wordChars = "@#$";
        r.nestedBlockComments = true;
        r.bracketNames = true;
        r.hexNumbers = true;
        r.literalPrefixes = {"N"};
        return r;
    }();
    static const Rules oracle = [] {
        Rules r;
        // A name begins with a letter ("#log" is "#" and a name); @script, emp@link.
        r.wordStartChars = "@";
        r.wordChars = "$#@";
        r.floatSuffix = true;
        r.sqlplus = true;
        r.literalPrefixes = {"NQ", "N", "Q"};
        return r;
    }();
    static const Rules mysql = [] {
        Rules r;
        r.wordStartChars = "$@";
        r.wordChars = "$@";
        r.backquoteNames = true;
        r.doubleQuoteIsString = true;
        r.backslashEscapes = true;
        r.hashComments = true;
        r.dashDashNeedsBlank = true;
        r.hexNumbers = true;
        r.binaryNumbers = true;
        r.digitLeadNames = true;
        r.delimiterCommand = true;
        r.literalPrefixes = {"N", "X", "B"};
        return r;
    }();
    static const Rules db2 = [] {
        Rules r;
        r.wordStartChars = "$#";
        r.wordChars = "$#";
        r.hexNumbers = true;  // 0x1F; 0x alone is a number too (0xin is 0x, in)
        r.backslashJoinsLines = true;
        r.clpCommands = true;
        r.literalPrefixes = {"GX", "UX", "BX", "X", "N", "G"};
        return r;
    }();
    static const Rules access = [] {
        Rules r;
        r.wordChars = "$";  // Left$
        r.bracketNames = true;
        r.bracketDoubledClose = false;
        r.doubleQuoteIsString = true;
        r.hashDates = true;
        return r;
    }();
    static const Rules mdx = [] {
        Rules r;
        r.wordStartChars = "$@";
        r.wordChars = "$@";
        r.bracketNames = true;
        r.doubleQuoteIsString = true;
        r.slashSlashComments = true;
        r.backslashEscapesAfterText = true;
        return r;
    }();
    switch (d) {
        case Dialect::Mssql:
        case Dialect::Generic: return mssql;
        case Dialect::Oracle: return oracle;
        case Dialect::Mysql: return mysql;
        case Dialect::Db2: return db2;
        case Dialect::Access: return access;
        case Dialect::Mdx: return mdx;
    }
    return mssql;
}

/// Operators of more than one character, longest first. A longer one wins where it starts.
constexpr std::string_view kOperators[] = {
    "<=>", "->>", "<=", ">=", "<>", "!=", "!<", "!>", "^=", "~=", "||", "&&", "::", ":=",
    "=>",  "**",  "<<", ">>", "->", "..", "+=", "-=", "*=", "/=", "%=", "&=", "|="};

/// SQL*Plus command words (and their short forms) that start a command line.
bool isSqlplusCommand(const std::string& upper) {
    static const std::string_view words[] = {
        "ACC",   "ACCEPT", "A",       "APPEND",  "ATTRIBUTE", "BRE",      "BREAK",     "BTI",
        "BTITLE","C",      "CHANGE",  "CL",      "CLEAR",     "COL",      "COLUMN",    "COMP",
        "COMPUTE","CONN",  "CONNECT", "COPY",    "DEF",       "DEFINE",   "DEL",       "DESC",
        "DESCRIBE","DISC", "DISCONNECT","ED",    "EDIT",      "EXEC",     "EXECUTE",   "EXIT",
        "QUIT",  "GET",    "HELP",    "HO",      "HOST",      "I",        "INPUT",     "L",
        "LIST",  "PASSW",  "PASSWORD","PAU",     "PAUSE",     "PRI",      "PRINT",     "REPF",
        "REPFOOTER","REPH","REPHEADER","R",      "RUN",       "SAV",      "SAVE",      "SET",
        "SHO",   "SHOW",   "SPO",     "SPOOL",   "STA",       "START",    "STORE",     "TIMI",
        "TIMING","TTI",    "TTITLE",  "UNDEF",   "UNDEFINE",  "VAR",      "VARIABLE",  "WHENEVER"};
    return std::find(std::begin(words), std::end(words), upper) != std::end(words);
}

/// Words that begin a SQL statement or a PL/SQL block for SQL*Plus. A line that begins with any
/// other word where a statement may begin is an unknown command: SQL*Plus reports it and ignores
/// the rest of the line, so a quote in it opens nothing beyond the line.
bool isSqlStatementWord(const std::string& upper) {
    static const std::string_view words[] = {
        "ADMINISTER", "ALTER",    "ANALYZE",  "ASSOCIATE", "AUDIT",    "BEGIN",    "CALL",
        "COMMENT",    "COMMIT",   "CREATE",   "DECLARE",   "DELETE",   "DISASSOCIATE", "DROP",
        "EXPLAIN",    "FLASHBACK", "GRANT",   "INSERT",    "LOCK",     "MERGE",    "NOAUDIT",
        "PURGE",      "RENAME",   "REVOKE",   "ROLLBACK",  "SAVEPOINT", "SELECT",  "TRUNCATE",
        "UPDATE",     "VALUES",   "WITH"};
    return std::find(std::begin(words), std::end(words), upper) != std::end(words);
}

/// Words with which a piece of a package begins: the layout reads it as a PL/SQL unit.
bool isUnitPieceWord(const std::string& upper) {
    return upper == "PROCEDURE" || upper == "FUNCTION" || upper == "PACKAGE";
}

/// The words after SET that make a SQL statement, not the SQL*Plus command SET:
/// SET TRANSACTION READ ONLY;  SET ROLE ALL;  SET CONSTRAINTS ALL DEFERRED;
bool isSqlWordAfterSet(const std::string& upper) {
    return upper == "TRANSACTION" || upper == "ROLE" || upper == "CONSTRAINT" ||
           upper == "CONSTRAINTS";
}

/// Words that begin a command of the DB2 command-line processor wherever a statement may
/// begin, and never a SQL statement: the processor reads its paths, options and letter case as
/// they stand. (GET, UPDATE, START and the like begin SQL statements too: they are left out.)
bool isClpCommand(const std::string& upper) {
    static const std::string_view words[] = {
        "EXPORT",  "IMPORT",   "LOAD",    "INGEST",     "BACKUP",   "RESTORE",  "ROLLFORWARD",
        "RUNSTATS", "REORG",   "REORGCHK", "REBIND",    "QUIESCE",  "UNQUIESCE", "ACTIVATE",
        "DEACTIVATE", "CATALOG", "UNCATALOG", "ATTACH", "DETACH",   "PRUNE",    "REDISTRIBUTE",
        "AUTOCONFIGURE"};
    return std::find(std::begin(words), std::end(words), upper) != std::end(words);
}

/// REM, REMA, REMAR, REMARK; PRO, PROM, PROMP, PROMPT: lines of free text.
bool isSqlplusTextLine(const std::string& upper) {
    static const std::string_view words[] = {"REM", "REMA", "REMAR", "REMARK",
                                             "PRO", "PROM", "PROMP", "PROMPT"};
    return std::find(std::begin(words), std::end(words), upper) != std::end(words);
}

// ---------------------------------------------------------------------------------------------
// Scanner

class Scanner {
public:
    Scanner(std::string_view text, const Rules& rules) : s_(text), r_(rules) {}

    std::vector<Token> run() {
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") i_ = 3;  // a byte-order mark is no token
        while (i_ < s_.size()) step();
        return std::move(out_);
    }

private:
    // -- character classes of the dialect
    bool isWordStart(unsigned char c) const {
        return isAsciiLetter(c) || c == '_' || c >= 0x80 ||
               (c != 0 && r_.wordStartChars.find(char(c)) != std::string_view::npos);
    }
    bool isWordChar(unsigned char c) const {
        return isAsciiLetter(c) || c == '_' || c >= 0x80 || isDigit(c) ||
               (c != 0 && r_.wordChars.find(char(c)) != std::string_view::npos);
    }
    unsigned char at(std::size_t k) const { return k < s_.size() ? s_[k] : 0; }
    bool startsWith(std::size_t k, std::string_view w) const { return s_.substr(k, w.size()) == w; }
    bool delimiterAt(std::size_t k) const {
        return delimiter_ != ";" && !delimiter_.empty() && startsWith(k, delimiter_);
    }
    /// End of the line that holds k (the first CR or LF, or the end of the text).
    std::size_t lineEnd(std::size_t k) const {
        while (k < s_.size() && !isLineEnd(s_[k])) ++k;
        return k;
    }
    /// Whether only blanks follow k up to the line end.
    bool restOfLineBlank(std::size_t k) const {
        while (k < s_.size() && isBlank(s_[k])) ++k;
        return k >= s_.size() || isLineEnd(s_[k]);
    }

    void emit(Kind kind, std::size_t from, std::size_t to, std::size_t prefix = 0) {
        out_.push_back({kind, std::string(s_.substr(from, to - from)), prefix, from, cutAtLineEnd_});
        cutAtLineEnd_ = false;
        i_ = to;
        if (kind != Kind::Comment) afterSolid(out_.back());
        lineStart_ = false;
    }

    /// Statement and block state after a token that is not a comment.
    void afterSolid(const Token& t) {
        if (t.kind == Kind::Delimiter || t.kind == Kind::LineCommand) {
            statementStart_ = true;
            return;
        }
        // DB2: the terminator that --#SET TERMINATOR set ends a statement as ";" does.
        if (r_.clpCommands && t.kind == Kind::Operator && terminator_ != ";" && t.text == terminator_) {
            statementStart_ = true;
            return;
        }
        if (t.kind == Kind::Operator && t.text == ";") {
            if (!plsqlBlock_ && !commandLine_ && (!r_.delimiterCommand || delimiter_ == ";"))
                statementStart_ = true;
            return;
        }
        // CREATE [OR REPLACE] [EDITIONABLE | NONEDITIONABLE] PROCEDURE|FUNCTION|...: any
        // other token ends the search for the kind of object ("CREATE OR= REPLACE PROCEDURE"
        // is no PL/SQL unit).
        if (r_.sqlplus && createWords_ > 0 && t.kind != Kind::Word) createWords_ = 0;
        if (r_.sqlplus && t.kind == Kind::Word) {
            const std::string w = upperAscii(t.text);
            if (createWords_ > 0) {
                // CREATE [OR REPLACE] [EDITIONABLE | NONEDITIONABLE] PROCEDURE|FUNCTION|...
                if (w == "OR" || w == "REPLACE" || w == "EDITIONABLE" || w == "NONEDITIONABLE" ||
                    w == "EDITIONING") {
                    --createWords_;
                } else {
                    if (w == "PROCEDURE" || w == "FUNCTION" || w == "PACKAGE" || w == "TRIGGER" ||
                        w == "TYPE" || w == "LIBRARY")
                        plsqlBlock_ = true;
                    createWords_ = 0;
                }
            }
            if (statementStart_ && !commandLine_) {
                if (w == "DECLARE" || w == "BEGIN") plsqlBlock_ = true;
                if (isUnitPieceWord(w)) pieceOfUnit_ = true;
                if (w == "CREATE") createWords_ = 4;
            }
        }
        statementStart_ = false;
    }

    void lineBreak() {
        // An SQL*Plus command line ends here unless its last token was the continuation "-".
        if (commandLine_ && (out_.empty() || out_.back().kind != Kind::Continuation)) {
            commandLine_ = false;
            statementStart_ = true;
        }
        lineStart_ = true;
    }

    void step() {
        const unsigned char c = s_[i_];
        if (isLineEnd(c)) {
            i_ += (c == '\r' && at(i_ + 1) == '\n') ? 2 : 1;
            lineBreak();
            return;
        }
        if (isBlank(c)) {
            ++i_;
            return;
        }
        if (delimiterAt(i_)) {
            emit(Kind::Delimiter, i_, i_ + delimiter_.size());
            return;
        }
        if (lineStart_ && lineRule()) return;
        if (comment()) return;
        if (literal()) return;
        if (isDigit(c) || (c == '.' && isDigit(at(i_ + 1)))) {
            number();
            return;
        }
        if (isWordStart(c)) {
            if (r_.clpCommands && statementStart_ && clpCommand()) return;
            word(i_);
            return;
        }
        if (c < 0x20 || c == 0x7F) {
            emit(Kind::Other, i_, i_ + 1);
            return;
        }
        op();
    }

    /// Rules that hold only for the first token of a line; true when one took the token.
    bool lineRule() {
        if (r_.sqlplus) {
            const unsigned char c = s_[i_];
            // "/" alone on its line runs the buffer, "." alone on its line ends its entry
            // without running it: a SQL statement ends there as a PL/SQL block does.
            if ((c == '/' || c == '.') && restOfLineBlank(i_ + 1)) {
                emit(Kind::Operator, i_, i_ + 1);
                plsqlBlock_ = false;
                pieceOfUnit_ = false;
                commandLine_ = false;
                statementStart_ = true;
                return true;
            }
            if (!statementStart_ || plsqlBlock_) return false;
            if (c == '@') {  // @script, @@script
                if (pieceOfUnit_) return commandInPiece();
                commandLines(at(i_ + 1) == '@' ? 2 : 1);
                return true;
            }
            // The line's first word, whole (v_total and log_it are words as LOAD is).
            if (!isWordStart(c)) return false;
            std::size_t j = i_;
            while (j < s_.size() && isWordChar(s_[j])) ++j;
            const std::string w = upperAscii(s_.substr(i_, j - i_));
            // q'[..]' and N'..' are literals, no words.
            if (at(j) == '\'' && std::find(r_.literalPrefixes.begin(), r_.literalPrefixes.end(), w) !=
                                      r_.literalPrefixes.end())
                return false;
            if (isSqlplusTextLine(w) && (j >= s_.size() || isSpace(s_[j]))) {
                const std::size_t end = lineEnd(j);
                out_.push_back({Kind::LineCommand, std::string(s_.substr(i_, end - i_)), j - i_, i_});
                i_ = end;
                lineStart_ = false;
                return true;
            }
            // A command the script runner knows, as it stands; SET TRANSACTION and its like
            // are SQL. A word it does not know is a command line too, but one the layout may
            // take for SQL: only its line end is kept.
            // Left to the token comparison, as words that begin PL/SQL statements or name
            // variables too (where a script's blocks are not what they seem, one of them may
            // stand first in a line of a block): EXECUTE, EXIT, the one-letter commands, and a
            // word that an assignment, a call or a qualifier follows.
            const bool plsqlToo = w == "EXECUTE" || w == "EXIT" || w.size() == 1;
            std::size_t k = j;
            while (k < s_.size() && isBlank(s_[k])) ++k;
            const bool followedAsName = k < s_.size() && std::string_view(":=(.%,[").find(char(s_[k])) !=
                                                             std::string_view::npos;
            if (isSqlplusCommand(w) && !plsqlToo && !followedAsName &&
                (j >= s_.size() || isSpace(s_[j]))) {
                std::size_t e = k;
                while (e < s_.size() && isWordChar(s_[e])) ++e;
                if (w != "SET" || !isSqlWordAfterSet(upperAscii(s_.substr(k, e - k)))) {
                    if (pieceOfUnit_) return commandInPiece();
                    commandLines(j - i_);
                    return true;
                }
            }
            if (isSqlplusCommand(w) || !isSqlStatementWord(w)) commandLine_ = true;
            // A piece of a package (PROCEDURE p IS ... without CREATE) is a command SQL*Plus
            // does not know, but the layout reads it as a unit up to its "/" line.
            if (isUnitPieceWord(w)) pieceOfUnit_ = true;
            return false;
        }
        if (r_.delimiterCommand && statementStart_) {
            // DELIMITER $$ : the client ends statements at "$$" from here on.
            // The line as it stands, its command word in any case.
            if (!foldEqual(s_.substr(i_, 9), "DELIMITER") || !isBlank(at(i_ + 9))) return false;
            std::size_t j = i_ + 9;
            while (j < s_.size() && isBlank(s_[j])) ++j;
            std::size_t k = j;
            while (k < s_.size() && !isSpace(s_[k])) ++k;
            if (k > j) delimiter_ = std::string(s_.substr(j, k - j));
            const std::size_t end = lineEnd(i_);
            out_.push_back({Kind::LineCommand, std::string(s_.substr(i_, end - i_)), 9, i_});
            i_ = end;
            lineStart_ = false;
            statementStart_ = true;
            return true;
        }
        return false;
    }

    /// A command line inside a piece of a package: the layout reads it as part of the unit,
    /// so its words are compared as tokens, but its quotes and comments still end at the line
    /// end as SQL*Plus reads them. (Its REM and PROMPT lines stay text lines.)
    bool commandInPiece() {
        commandLine_ = true;
        return false;
    }

    /// An SQL*Plus command line, from its first character to its line end, and the lines that
    /// its line-final "-" joins to it: each line one token, compared as it stands but for the
    /// command word's letter case (`word` characters) and the blanks that begin a joined line.
    void commandLines(std::size_t word) {
        for (;;) {
            const std::size_t end = lineEnd(i_);
            const std::string_view line = trimRightBlanks(s_.substr(i_, end - i_));
            out_.push_back({Kind::LineCommand, std::string(s_.substr(i_, end - i_)), word, i_});
            word = 0;
            i_ = end;
            // A "-" that ends a comment ("@@x.sql --- notes ---") joins nothing.
            if (line.empty() || line.back() != '-' || end >= s_.size() ||
                line.find("--") != std::string_view::npos)
                break;
            // The next line goes on with the command, from its first character that is no blank.
            i_ += (s_[i_] == '\r' && at(i_ + 1) == '\n') ? 2 : 1;
            while (i_ < s_.size() && isBlank(s_[i_])) ++i_;
            if (i_ >= s_.size() || isLineEnd(s_[i_])) break;
        }
        lineStart_ = false;
        commandLine_ = false;
        statementStart_ = true;
    }

    /// A DB2 command-processor command, from its word up to the statement terminator outside
    /// quotes, an "@" or its line end (the lines after the first are compared as tokens), as
    /// one token compared as it stands but for the command word's letter case. False when the
    /// word begins no such command.
    bool clpCommand() {
        const std::size_t b = i_;
        std::size_t j = b;
        while (j < s_.size() && isWordChar(s_[j])) ++j;
        const std::size_t word = j - b;
        if (!isClpCommand(upperAscii(s_.substr(b, word)))) return false;
        char quote = 0;
        for (; j < s_.size(); ++j) {
            const char ch = s_[j];
            if (quote != 0) {
                if (ch == quote) quote = 0;
            } else if (ch == '\'' || ch == '"') {
                quote = ch;
            } else if (ch == ';' || ch == '@' || isLineEnd(ch) || startsWith(j, terminator_)) {
                break;
            }
        }
        std::size_t end = j;
        while (end > b && isSpace(s_[end - 1])) --end;
        out_.push_back({Kind::LineCommand, std::string(s_.substr(b, end - b)), word, b});
        i_ = end;
        lineStart_ = false;
        statementStart_ = false;
        return true;
    }

    bool comment() {
        const std::size_t b = i_;
        const unsigned char c = s_[b];
        const bool dashes = c == '-' && at(b + 1) == '-' &&
                            (!r_.dashDashNeedsBlank || b + 2 >= s_.size() || at(b + 2) <= 0x20);
        if (dashes || (c == '#' && r_.hashComments) ||
            (c == '/' && at(b + 1) == '/' && r_.slashSlashComments)) {
            const std::size_t end = lineEnd(b);
            // --#SET TERMINATOR @ : the DB2 command processor ends statements at "@" from here.
            if (r_.clpCommands && foldEqual(s_.substr(b, 17), "--#SET TERMINATOR")) {
                const std::string_view rest = trimRightBlanks(s_.substr(b + 17, end - b - 17));
                std::size_t k = 0;
                while (k < rest.size() && isBlank(rest[k])) ++k;
                if (k < rest.size()) terminator_ = std::string(rest.substr(k));
            }
            emit(Kind::Comment, b, end);
            return true;
        }
        if (c != '/' || at(b + 1) != '*') return false;
        int depth = 0;
        std::size_t j = b;
        // An SQL*Plus command line ends at its line end, a "/*" in it too.
        const std::size_t limit = commandLine_ ? lineEnd(b) : s_.size();
        while (j < limit) {
            if (startsWith(j, "/*") && (depth == 0 || r_.nestedBlockComments)) {
                ++depth;
                j += 2;
            } else if (startsWith(j, "*/")) {
                j += 2;
                if (--depth == 0) break;
            } else {
                ++j;
            }
        }
        emit(Kind::Comment, b, std::min(j, limit));
        return true;
    }

    /// End of a literal whose opening quote is at `open` (the index after its closing quote).
    std::size_t quotedEnd(std::size_t open, unsigned char close, bool escapes,
                          bool escapesAfterText = false, bool doubledClose = true) {
        std::size_t j = open + 1;
        // In an SQL*Plus command line a literal ends at the line end.
        const std::size_t limit = commandLine_ ? lineEnd(open) : s_.size();
        bool afterText = false;
        while (j < limit) {
            const unsigned char c = s_[j];
            if (escapes && c == '\\') {
                j += 2;
                continue;
            }
            if (escapesAfterText && c == '\\') {
                if (afterText) {
                    j += 2;
                    afterText = false;
                    continue;
                }
                while (j < limit && s_[j] != close) ++j;
                continue;
            }
            afterText = c != close && c != '\n';
            if (c == close) {
                if (doubledClose && at(j + 1) == close && j + 1 < limit) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        if (commandLine_ && limit < s_.size()) cutAtLineEnd_ = true;
        return std::min(j, limit);
    }

    bool literal() {
        const std::size_t b = i_;
        const unsigned char c = s_[b];
        if (c == '\'') {
            emit(Kind::String, b,
                 quotedEnd(b, '\'', r_.backslashEscapes, r_.backslashEscapesAfterText));
            return true;
        }
        if (c == '"') {
            emit(r_.doubleQuoteIsString ? Kind::String : Kind::QuotedName, b,
                 quotedEnd(b, '"', r_.backslashEscapes && r_.doubleQuoteIsString));
            return true;
        }
        if (c == '[' && r_.bracketNames) {
            emit(Kind::QuotedName, b, quotedEnd(b, ']', false, false, r_.bracketDoubledClose));
            return true;
        }
        if (c == '`' && r_.backquoteNames) {
            emit(Kind::QuotedName, b, quotedEnd(b, '`', false));
            return true;
        }
        if (c == '#' && r_.hashDates) {
            const std::size_t close = s_.find('#', b + 1);
            if (close != std::string_view::npos && close < lineEnd(b)) {
                emit(Kind::String, b, close + 1);
                return true;
            }
            return false;
        }
        if (!isAsciiLetter(c)) return false;
        for (std::string_view p : r_.literalPrefixes) {
            if (at(b + p.size()) != '\'' || upperAscii(s_.substr(b, p.size())) != p) continue;
            const std::size_t open = b + p.size();
            if (p.back() == 'Q') {
                // q'[...]' : the character after the quote opens, its partner closes.
                const unsigned char d = at(open + 1);
                if (open + 1 >= s_.size() || isSpace(d)) continue;
                const unsigned char close = d == '[' ? ']' : d == '{' ? '}' : d == '<' ? '>' : d == '(' ? ')' : d;
                // In an SQL*Plus command line it ends at the line end too.
                const std::size_t limit = commandLine_ ? lineEnd(b) : s_.size();
                std::size_t j = open + 2;
                while (j < limit && !(s_[j] == close && at(j + 1) == '\'')) ++j;
                if (j >= limit && commandLine_ && limit < s_.size()) cutAtLineEnd_ = true;
                emit(Kind::String, b, j >= limit ? limit : std::min(j + 2, s_.size()), p.size());
                return true;
            }
            emit(Kind::String, b, quotedEnd(open, '\'', r_.backslashEscapes), p.size());
            return true;
        }
        return false;
    }

    void number() {
        const std::size_t b = i_;
        std::size_t j = b;
        if (s_[b] == '0' && (at(b + 1) == 'x' || at(b + 1) == 'X') && r_.hexNumbers) {
            j += 2;
            while (j < s_.size() && isHexDigit(s_[j])) ++j;
        } else if (s_[b] == '0' && (at(b + 1) == 'b' || at(b + 1) == 'B') && r_.binaryNumbers &&
                   (at(b + 2) == '0' || at(b + 2) == '1')) {
            j += 2;
            while (j < s_.size() && (s_[j] == '0' || s_[j] == '1')) ++j;
        } else {
            while (j < s_.size() && isDigit(s_[j])) ++j;
            if (at(j) == '.' && at(j + 1) != '.') {
                ++j;
                while (j < s_.size() && isDigit(s_[j])) ++j;
            }
            // 1.2e-7: the exponent needs a digit after its sign.
            if (at(j) == 'e' || at(j) == 'E') {
                std::size_t k = j + 1;
                if (at(k) == '+' || at(k) == '-') ++k;
                if (isDigit(at(k))) {
                    j = k;
                    while (j < s_.size() && isDigit(s_[j])) ++j;
                }
            }
            if (r_.floatSuffix && (at(j) == 'f' || at(j) == 'F' || at(j) == 'd' || at(j) == 'D') &&
                !isWordChar(at(j + 1)))
                ++j;
        }
        // MySQL: 1abc and 2e are names (a name may begin with digits); "@" goes on no name
        // that digits begin, so 50@0 is the number 50 and the variable @0.
        if (r_.digitLeadNames && isWordChar(at(j)) && at(j) != '@' && !delimiterAt(j) &&
            std::all_of(s_.begin() + b, s_.begin() + j, [](char ch) { return isDigit(ch); })) {
            word(b);
            return;
        }
        emit(Kind::Number, b, j);
    }

    void word(std::size_t b) {
        std::size_t j = b;
        while (j < s_.size() && isWordChar(s_[j]) && !(j > b && delimiterAt(j))) ++j;
        emit(Kind::Word, b, j);
    }

    void op() {
        const std::size_t b = i_;
        std::size_t len = 1;
        for (std::string_view o : kOperators)
            if (startsWith(b, o)) {
                len = o.size();
                break;
            }
        // An SQL*Plus command line that ends in "-" goes on on the next line.
        if (commandLine_ && len == 1 && s_[b] == '-' && restOfLineBlank(b + 1)) {
            emit(Kind::Continuation, b, b + 1);
            return;
        }
        // A character of several UTF-8 bytes is one token (only bytes below 0x80 come here).
        emit(Kind::Operator, b, b + len);
    }

    std::string_view s_;
    const Rules& r_;
    std::size_t i_ = 0;
    std::vector<Token> out_;
    bool lineStart_ = true;
    bool statementStart_ = true;  ///< a statement (or a client command) may start here
    bool commandLine_ = false;    ///< inside an SQL*Plus command line
    bool plsqlBlock_ = false;     ///< inside a PL/SQL unit, which only "/" or "." ends
    bool pieceOfUnit_ = false;    ///< after PROCEDURE, FUNCTION or PACKAGE without CREATE
    int createWords_ = 0;         ///< after CREATE: words left to find the kind of object
    std::string delimiter_ = ";";
    std::string terminator_ = ";";  ///< DB2: the statement terminator --#SET TERMINATOR set
    bool cutAtLineEnd_ = false;   ///< the literal being read ends at its command line's end
};

/// The DB2 command line joins a line that ends in "\" with the next: the backslash and the line
/// break go, outside comments. `origin` maps each byte of the result to its offset in `text`.
std::string joinContinuedLines(std::string_view text, std::vector<std::size_t>& origin) {
    std::string out;
    out.reserve(text.size());
    origin.clear();
    origin.reserve(text.size());
    enum { Code, Quoted, LineComment, BlockComment } state = Code;
    char quote = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        const char next = k + 1 < text.size() ? text[k + 1] : '\0';
        if (state == Code || state == Quoted) {
            if (c == '\\' && (next == '\n' || next == '\r')) {
                k += (next == '\r' && k + 2 < text.size() && text[k + 2] == '\n') ? 2 : 1;
                continue;
            }
            if (state == Quoted) {
                if (c == quote) state = Code;  // a doubled quote closes and opens again
            } else if (c == '\'' || c == '"') {
                state = Quoted;
                quote = c;
            } else if (c == '-' && next == '-') {
                state = LineComment;
            } else if (c == '/' && next == '*') {
                state = BlockComment;
                out += c;
                origin.push_back(k++);
            }
        } else if (state == LineComment && (c == '\n' || c == '\r')) {
            state = Code;
        } else if (state == BlockComment && c == '*' && next == '/') {
            out += c;
            origin.push_back(k++);
            state = Code;
        }
        out += text[k];
        origin.push_back(k);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Comparison

bool isLineComment(std::string_view t) {
    return t.substr(0, 2) == "--" || t.substr(0, 1) == "#" || t.substr(0, 2) == "//";
}

std::vector<std::string_view> splitLines(std::string_view t) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (t[k] != '\r' && t[k] != '\n') continue;
        lines.push_back(t.substr(start, k - start));
        if (t[k] == '\r' && k + 1 < t.size() && t[k + 1] == '\n') ++k;
        start = k + 1;
    }
    lines.push_back(t.substr(start));
    return lines;
}

/// A block comment with its continuation lines moved: equal but for the line ends between its
/// lines and one shift of all its later lines (as many blanks added to each, or taken from
/// each), so that they keep their indentation relative to each other; a line of blanks only
/// may lose them. A line indented with tabs compares without its indentation. When
/// `endingBlanks`, the blanks that end its lines do not count either.
bool sameBlockCommentMoved(std::string_view a, std::string_view b, bool endingBlanks) {
    if (a.substr(0, 2) != "/*" || b.substr(0, 2) != "/*") return false;
    const auto la = splitLines(a), lb = splitLines(b);
    if (la.size() != lb.size() || la.size() < 2) return false;
    bool shiftKnown = false;
    long shift = 0;
    for (std::size_t k = 0; k < la.size(); ++k) {
        std::string_view x = la[k], y = lb[k];
        if (endingBlanks) {
            x = trimRightBlanks(x);
            y = trimRightBlanks(y);
        }
        if (k > 0) {
            std::size_t ix = 0, iy = 0;
            bool tabs = false;
            while (ix < x.size() && (x[ix] == ' ' || x[ix] == '\t')) tabs |= x[ix++] == '\t';
            while (iy < y.size() && (y[iy] == ' ' || y[iy] == '\t')) tabs |= y[iy++] == '\t';
            x.remove_prefix(ix);
            y.remove_prefix(iy);
            if (!tabs && !x.empty()) {
                const long moved = long(iy) - long(ix);
                if (shiftKnown && moved != shift) return false;
                shiftKnown = true;
                shift = moved;
            }
        }
        if (x != y) return false;
    }
    return true;
}

bool sameComment(std::string_view a, std::string_view b, const Options& options) {
    if (a == b) return true;
    if (isLineComment(a)) {
        const std::string_view ta = trimRightBlanks(a);
        if (isLineComment(b)) return ta == trimRightBlanks(b);
        if (!options.wrappedLineComments) return false;
        return b == "/* " + std::string(ta) + " */" || b == "/* " + std::string(a) + " */";
    }
    return sameBlockCommentMoved(a, b, options.blanksEndingCommentLines);
}

/// Whether tokens[k], a literal, is the SQL that EXEC('...') runs or the query that ends an
/// OPENROWSET(...) call.
bool holdsStatement(const std::vector<Token>& tokens, std::size_t k) {
    auto solid = [&](std::size_t i) { return tokens[i].kind != Kind::Comment; };
    std::size_t next = k + 1;
    while (next < tokens.size() && !solid(next)) ++next;
    if (next >= tokens.size() || tokens[next].text != ")") return false;
    int depth = 0;
    bool onlyArgument = true;
    for (std::size_t i = k; i-- > 0;) {
        if (!solid(i)) continue;
        const std::string& t = tokens[i].text;
        if (t == ")") {
            ++depth;
        } else if (t == "(" && depth > 0) {
            --depth;
        } else if (t == "(") {
            std::size_t w = i;
            while (w-- > 0 && !solid(w)) {
            }
            if (w >= tokens.size() || tokens[w].kind != Kind::Word) return false;
            const std::string call = upperAscii(tokens[w].text);
            if (call == "OPENROWSET") return true;
            return onlyArgument && (call == "EXEC" || call == "EXECUTE");
        } else if ((t == "," || t == ";") && depth == 0) {
            // OPENROWSET('provider', 'source'; 'user'; 'password', 'query')
            onlyArgument = false;
        }
    }
    return false;
}

/// Whether tokens[k], a literal, is the statement that PL/SQL's EXECUTE IMMEDIATE '...' runs.
bool runByExecuteImmediate(const std::vector<Token>& tokens, std::size_t k) {
    auto previousSolid = [&](std::size_t i) {
        while (i-- > 0)
            if (tokens[i].kind != Kind::Comment) return i;
        return tokens.size();
    };
    const std::size_t immediate = previousSolid(k);
    if (immediate >= tokens.size() || upperAscii(tokens[immediate].text) != "IMMEDIATE")
        return false;
    const std::size_t execute = previousSolid(immediate);
    return execute < tokens.size() && upperAscii(tokens[execute].text) == "EXECUTE";
}

/// The text a quoted literal holds: prefix and quotes taken off, doubled quotes made single.
std::string unquoted(const Token& t) {
    std::string_view s = std::string_view(t.text).substr(t.prefix);
    if (s.size() < 2 || s.front() != s.back()) return {};
    const char q = s.front();
    std::string out;
    for (std::size_t k = 1; k + 1 < s.size(); ++k) {
        out += s[k];
        if (s[k] == q && k + 2 < s.size() && s[k + 1] == q) ++k;
    }
    return out;
}

constexpr int kNestedLiteralDepth = 8;

Result compareAt(std::string_view input, std::string_view output, Dialect dialect,
                 const Options& options, int depth);

bool sameToken(const std::vector<Token>& in, std::size_t k, const Token& b, Dialect dialect,
               const Options& options, int depth, std::string& nestedReport) {
    const Token& a = in[k];
    if (options.bracketedNames && a.kind == Kind::Word && b.kind == Kind::QuotedName &&
        rulesOf(dialect).bracketNames && b.text.size() > 2 && b.text.front() == '[' &&
        b.text.back() == ']') {
        std::string inside;
        for (std::size_t i = 1; i + 1 < b.text.size(); ++i) {
            inside += b.text[i];
            if (b.text[i] == ']' && b.text[i + 1] == ']') ++i;
        }
        return foldEqual(a.text, inside);
    }
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case Kind::Word:
        case Kind::Number: return foldEqual(a.text, b.text);
        case Kind::Comment: return sameComment(a.text, b.text, options);
        case Kind::LineCommand:
            return a.prefix == b.prefix && foldEqual(a.text.substr(0, a.prefix), b.text.substr(0, b.prefix)) &&
                   trimRightBlanks(std::string_view(a.text).substr(a.prefix)) ==
                       trimRightBlanks(std::string_view(b.text).substr(b.prefix));
        case Kind::String: {
            if (a.prefix != b.prefix || !foldEqual(a.text.substr(0, a.prefix), b.text.substr(0, b.prefix)))
                return false;
            if (a.text.substr(a.prefix) == b.text.substr(b.prefix)) return true;
            if (options.blanksEndingCommentLines && a.cutAtLineEnd && b.cutAtLineEnd &&
                trimRightBlanks(a.text) == trimRightBlanks(b.text))
                return true;
            const bool runsStatement =
                dialect == Dialect::Oracle ? runByExecuteImmediate(in, k)
                : dialect == Dialect::Mssql || dialect == Dialect::Generic ? holdsStatement(in, k)
                                                                           : false;
            if (depth >= kNestedLiteralDepth || a.text[a.prefix] != '\'' ||
                b.text[b.prefix] != '\'' || !runsStatement)
                return false;
            const std::string inner = unquoted(a), innerOut = unquoted(b);
            if (inner.empty() || innerOut.empty()) return false;
            const Result r = compareAt(inner, innerOut, dialect, options, depth + 1);
            if (!r.equal) nestedReport = r.report;
            return r.equal;
        }
        default: return a.text == b.text;
    }
}

/// Line and column (1-based, columns in characters) of a byte offset.
std::string position(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t k = 0; k < offset && k < text.size(); ++k) {
        const unsigned char c = text[k];
        if (c == '\n' || (c == '\r' && (k + 1 >= text.size() || text[k + 1] != '\n'))) {
            ++line;
            column = 1;
        } else if (c != '\r' && (c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

std::string shown(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (out.size() > 60) return out + "…";
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else out += char(c);
    }
    return out;
}

std::string describe(const std::vector<Token>& tokens, std::size_t k, std::string_view text,
                     const std::vector<std::size_t>& origin) {
    if (k >= tokens.size()) return "(end of text)";
    const std::size_t offset = origin.empty() ? tokens[k].offset : origin[tokens[k].offset];
    return std::string(kindName(tokens[k].kind)) + " \"" + shown(tokens[k].text) + "\" at " +
           position(text, offset);
}

std::string context(const std::vector<Token>& tokens, std::size_t k) {
    std::string out;
    const std::size_t from = k > 4 ? k - 4 : 0;
    for (std::size_t i = from; i < tokens.size() && i < k + 4; ++i) {
        if (!out.empty()) out += ' ';
        if (i == k) out += "»";
        out += shown(tokens[i].text);
        if (i == k) out += "«";
    }
    if (k >= tokens.size()) out += " »(end)«";
    return out;
}

struct Tokens {
    std::vector<Token> list;
    std::vector<std::size_t> origin;  ///< DB2: offsets in the text given; empty: the same
};

Tokens tokensOf(std::string_view text, Dialect dialect, const Options& options) {
    Tokens t;
    const Rules& rules = rulesOf(dialect);
    if (rules.backslashJoinsLines) {
        const std::string joined = joinContinuedLines(text, t.origin);
        t.list = Scanner(joined, rules).run();
    } else {
        t.list = Scanner(text, rules).run();
    }
    if (options.ignoreSemicolons)
        std::erase_if(t.list, [](const Token& x) { return x.kind == Kind::Operator && x.text == ";"; });
    return t;
}

Result compareAt(std::string_view input, std::string_view output, Dialect dialect,
                 const Options& options, int depth) {
    const Tokens a = tokensOf(input, dialect, options);
    const Tokens b = tokensOf(output, dialect, options);
    const std::size_t n = std::min(a.list.size(), b.list.size());
    std::size_t k = 0;
    std::string nested;
    while (k < n && sameToken(a.list, k, b.list[k], dialect, options, depth, nested)) ++k;
    if (k == n && a.list.size() == b.list.size()) return {};
    Result r;
    r.equal = false;
    if (k == n)
        r.report = "the input has " + std::to_string(a.list.size()) + " tokens, the output " +
                   std::to_string(b.list.size()) + "; ";
    r.report += "token " + std::to_string(k) + " differs: input " + describe(a.list, k, input, a.origin) +
                ", output " + describe(b.list, k, output, b.origin) + "\n  input  … " + context(a.list, k) +
                " …\n  output … " + context(b.list, k) + " …";
    if (!nested.empty()) r.report += "\n  inside the literal: " + nested;
    auto placed = [](const Tokens& t, std::size_t i) {
        if (i >= t.list.size()) return Token{};
        Token x = t.list[i];
        if (!t.origin.empty()) x.offset = t.origin[x.offset];
        return x;
    };
    r.inputToken = placed(a, k);
    r.outputToken = placed(b, k);
    return r;
}

}  // namespace

std::optional<Dialect> dialectFromName(std::string_view name) {
    static const std::pair<std::string_view, Dialect> names[] = {
        {"mssql", Dialect::Mssql}, {"generic", Dialect::Generic}, {"oracle", Dialect::Oracle},
        {"mysql", Dialect::Mysql}, {"db2", Dialect::Db2},         {"access", Dialect::Access},
        {"mdx", Dialect::Mdx}};
    for (const auto& [n, d] : names)
        if (n == name) return d;
    return std::nullopt;
}

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Word: return "word";
        case Kind::Number: return "number";
        case Kind::Operator: return "operator";
        case Kind::String: return "literal";
        case Kind::QuotedName: return "quoted name";
        case Kind::Comment: return "comment";
        case Kind::LineCommand: return "command line";
        case Kind::Continuation: return "SQL*Plus continuation";
        case Kind::Delimiter: return "delimiter";
        case Kind::Other: return "character";
    }
    return "?";
}

std::vector<Token> tokenize(std::string_view text, Dialect dialect) {
    Tokens t = tokensOf(text, dialect, {});
    for (Token& x : t.list)
        if (!t.origin.empty()) x.offset = t.origin[x.offset];
    return std::move(t.list);
}

Result compare(std::string_view input, std::string_view output, Dialect dialect,
               const Options& options) {
    return compareAt(input, output, dialect, options, 0);
}

}  // namespace tokcompare
