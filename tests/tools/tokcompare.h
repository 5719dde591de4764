// The tests' own token comparison: reads a script and a text the engine wrote from it by each
// dialect's lexical rules, written here from the languages' rules alone, and says whether the
// output holds the same tokens. Test-only; it includes nothing of the engine, so the engine's
// tokenizer cannot hide its own splitting faults from it.
//
// Texts are UTF-8. Words and numbers compare by kind and case-folded text, operators exactly,
// literals, quoted names and comments byte for byte. The differences a layout may make on
// purpose are listed at `Options` and nowhere else; each is as narrow as the layout that makes it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tokcompare {

/// The lexical rules a text is read by. `Generic` reads as `Mssql`.
enum class Dialect { Mssql, Generic, Oracle, Mysql, Db2, Access, Mdx };

/// The dialect of a folder or option name: "mssql", "generic", "oracle", "mysql", "db2",
/// "access", "mdx"; none for any other name.
std::optional<Dialect> dialectFromName(std::string_view name);

/// What a token is. Kinds must match for two tokens to be equal.
enum class Kind {
    Word,        ///< name or keyword (compared case-folded)
    Number,      ///< 12, 1.2e-7, .5, 0x1F, Oracle 1.5f (compared case-folded)
    Operator,    ///< one of the dialect's operators, longest match (`>=`, `||`, `:=`, `..`)
    String,      ///< a literal: '..', N'..', X'..', Oracle q'[..]', MySQL "..", Access #..#
    QuotedName,  ///< "..", [..], `..` where the dialect reads them as names
    Comment,     ///< -- .., /* .. */, MySQL # .., MDX // ..
    LineCommand, ///< a line of a client, compared as written but for its command word's
                 ///< letter case and the blanks at its end: an SQL*Plus command line (REM,
                 ///< PROMPT, SET, @script, ...; each line that a final "-" joins, one token
                 ///< each), a MySQL DELIMITER line, a DB2 command-processor command (EXPORT,
                 ///< LOAD, RUNSTATS, ...) up to its terminator
    Continuation,///< an SQL*Plus "-" that ends a command line: it must stay at its line end
    Delimiter,   ///< a MySQL statement delimiter set by DELIMITER (`$$`, `//`), and its own text
                 ///< on the DELIMITER line
    Other,       ///< a control character or anything else, one character each
};

/// Printable name of a kind ("word", "operator", ...).
const char* kindName(Kind kind);

/// One token of a text.
struct Token {
    Kind kind = Kind::Other;
    std::string text;         ///< exactly as written
    std::size_t prefix = 0;   ///< leading bytes compared case-folded in a String (N, X, q, nq)
                              ///< or LineCommand (the command word); 0 otherwise
    std::size_t offset = 0;   ///< byte offset of the first character in the text given
    bool cutAtLineEnd = false;  ///< a literal of an SQL*Plus command line that its line end
                                ///< ended before any closing quote
};

/// The tokens of a text by the dialect's rules. Never fails: what no rule reads is an Other
/// token, an unterminated literal or comment runs to the end of the text.
std::vector<Token> tokenize(std::string_view text, Dialect dialect);

/// The differences a comparison accepts on purpose.
///
/// Always accepted, because every layout makes them by design:
/// - A block comment over several lines may have its continuation lines moved by one shift
///   (the same number of blanks added to or taken from each; a line of blanks only may lose
///   them; a line indented with tabs compares without its indentation) and a different line end
///   between them: the layout moves a comment's continuation lines with the column of its first
///   line. Its first line and every other character stay byte for byte.
/// - A line comment (`--`, MySQL `#`, MDX `//`) and an SQL*Plus REM or PROMPT line may differ
///   in the blanks and tabs at its end: the printers trim the blanks at the end of the texts they
///   build (a statement's text, a body), and a line comment often ends one.
/// - In SQL Server and generic scripts, the literal that EXEC('...') / EXECUTE('...') runs, and
///   the query literal that ends an OPENROWSET(...) call, may differ inside when its unquoted
///   text compares equal by these same rules (nested literals down to 8 levels): the layout
///   lays out the statement such a literal holds. In Oracle scripts the same holds for the
///   literal that EXECUTE IMMEDIATE '...' runs.
struct Options {
    /// Semicolons are left out on both sides: add-missing-semicolon writes ones the input lacks.
    bool ignoreSemicolons = false;
    /// A line comment may come out wrapped as "/* " + the comment + " */" (`/* -- x */`,
    /// `/* # x */`, `/* // x */`): compact mode writes a script as one line, where a line comment
    /// would swallow the rest.
    bool wrappedLineComments = false;
    /// The lines of a block comment, and a literal of an SQL*Plus command line that its line end
    /// ends before any closing quote, may end in more or fewer blanks and tabs: host-language
    /// code writes each line of the script into a string of its own, ended by a blank, so that
    /// lines the program joins stay apart.
    bool blanksEndingCommentLines = false;
    /// A name may come out between brackets (`[name]`, a "]" in it doubled) in the dialects
    /// that read brackets as quotes (SQL Server, generic, Access): encloseIdentifierWithBrackets
    /// puts them around names. In the other dialects nothing changes.
    bool bracketedNames = false;
};

/// The verdict of a comparison.
struct Result {
    bool equal = true;
    /// Empty when equal; else the first difference: the token index, both tokens with their
    /// line and column, and a few tokens of context on each side.
    std::string report;
    /// The first two tokens that differ, the input's and the output's (offsets in the texts
    /// given; a token of kind Other and no text where a text ended first). Empty when equal.
    Token inputToken, outputToken;
};

/// Compares the tokens of `input` with those of `output`, both read by `dialect`'s rules.
Result compare(std::string_view input, std::string_view output, Dialect dialect,
               const Options& options = {});

}  // namespace tokcompare
