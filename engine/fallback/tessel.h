// The fallback formatter: lays out one SQL statement from its text alone, without a grammar.
// This header holds the whole model: the two text tokenizers, the string builder, the string
// comparisons every pass uses, and TTessel with its token, block and statement arrays, its
// keyword texts, its options and the passes that analyse a statement before layout.
// TTessel reads nothing of the engine but TDbVendor and the values its caller hands it.
#pragma once

#include <cstdint>
#include <deque>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/kxbasetype.h"
#include "core/kxerror.h"
#include "platform/widestring.h"

namespace zant {

/// TTokens – the token texts of a tokenizer or of TTessel (8-bit, UTF-8).
using TTokens = std::vector<std::string>;

/// A short text for each token, most of them alike or empty (the whitespace before a token, the
/// keyword a token was recorded with): each distinct text is kept once and a token holds its
/// number. A long literal or comment is a token for each of its words, and a string for each
/// of them weighed more than the text.
class TTextColumn {
public:
    /// `n` empty texts.
    void assign(std::size_t n);
    const std::string& operator[](std::size_t i) const { return texts_[ids_[i]]; }
    void set(std::size_t i, std::string_view text);
    void clear(std::size_t i) { ids_[i] = 0; }

private:
    std::vector<uint32_t> ids_;
    std::deque<std::string> texts_{std::string()};  ///< a text once each, the empty one first
    std::unordered_map<std::string_view, uint32_t> numbers_;  ///< of texts_ but the empty one
};

// ---------------------------------------------------------------------------------------------
// String operations shared by every pass. Texts are UTF-8; "lower-casing" is of A-Z only unless
// said otherwise.

/// Equal ignoring letter case (simple per-code-point case folding): the whole comparison.
bool sameFolded(std::string_view a, std::string_view b);
/// Same length and equal ignoring letter case (simple per-code-point case folding). Most calls
/// compare a token with a keyword whose first letter differs, two ASCII letters apart in more
/// than case: that is decided here, without a call.
inline bool sameWord(std::string_view a, std::string_view b) {
    if (!a.empty() && !b.empty()) {
        const auto x = static_cast<unsigned char>(a[0]), y = static_cast<unsigned char>(b[0]);
        if (((x | y) & 0x80) == 0 && (x | 0x20) != (y | 0x20)) return false;
    }
    return sameFolded(a, b);
}
/// Equal ignoring letter case (simple per-code-point case folding).
inline bool sameText(std::string_view a, std::string_view b) { return sameWord(a, b); }
/// The needle occurs in the haystack, both with A-Z lower-cased.
bool containsText(std::string_view needle, std::string_view haystack);
/// The prefix occurs at the start of the text, both with A-Z lower-cased.
bool startsWithText(std::string_view text, std::string_view prefix);
/// The suffix is not empty and ends the text, both with A-Z lower-cased.
bool endsWithText(std::string_view text, std::string_view suffix);
/// The text is exactly the one character `c`.
bool isSingleChar(std::string_view text, char c);
/// The text with A-Z replaced by a-z.
std::string asciiLowerCase(std::string_view text);
/// Replaces every occurrence of `oldPart` by `newPart` (case-sensitive) in `text`; the result is
/// stored in `text` and in `result`.
void replaceAllText(std::string& text, std::string_view oldPart, std::string_view newPart,
                    std::string& result);
/// False for an empty text or one that begins with "x"; otherwise whether the text converts to
/// a 32-bit integer (stored in `count`).
bool tryParseCount(std::string_view text, int32_t& count);

// ---------------------------------------------------------------------------------------------

/// Columns of a UTF-8 text: one per code point, so a name in letters beyond ASCII counts as wide
/// as it looks.
int32_t textColumns(std::string_view text);

/// TTextTokenizer – cuts a text at single delimiter characters; every delimiter is a token of
/// its own, blanks included (three spaces are three tokens).
class TTextTokenizer {
public:
    TTextTokenizer() = default;
    virtual ~TTextTokenizer() = default;

    /// `delimiters` := a copy of the given one-character strings.
    void AddDelimiters(const std::vector<std::string>& delims);
    /// Fills `tokens` from `text`. Words are kept as they stand between delimiters; no
    /// character of the text is dropped. The tokens are views of `text`, which must outlive
    /// them.
    void Tokenize(std::string_view text);

    /// The tokens of the last Tokenize: on a long literal nearly every other one is a blank, so
    /// they are not copied out of the text.
    std::vector<std::string_view> tokens;
    std::vector<std::string> delimiters;  ///< one character each
    /// Access: the text from a "#" to the next "#" of its line (outside literals, quoted and
    /// bracketed names and comments) is one token, a date literal whatever it holds; a "#" that
    /// no "#" closes on its line begins a word (#a), and a word ends before any "#" (L#1/2#).
    bool hashDates = false;
};

/// TStringTokenizer – a tokenizer over one text, handing its tokens out in order.
class TStringTokenizer : public TTextTokenizer {
public:
    /// Keeps `text`, adds `delims` and tokenizes at once (with `dates`, as hashDates says);
    /// the cursor starts at 0.
    TStringTokenizer(std::string text, const std::vector<std::string>& delims,
                     bool dates = false);
    // The tokens are views of `text`.
    TStringTokenizer(const TStringTokenizer&) = delete;
    TStringTokenizer& operator=(const TStringTokenizer&) = delete;

    int32_t countTokens() const { return static_cast<int32_t>(tokens.size()); }
    bool hasMoreTokens() const { return cursor < countTokens(); }
    /// The token at the cursor; the cursor moves on. Callers ask hasMoreTokens first.
    std::string_view nextToken() { return tokens[cursor++]; }

    std::string text;    ///< the text it was created with
    int32_t cursor = 0;  ///< index of the next token to hand out
};

/// TStringBuilder – a growable 8-bit text.
class TStringBuilder {
public:
    void append(std::string_view s) { text_.append(s); }
    void clear() { text_.clear(); }
    std::size_t size() const { return text_.size(); }
    const std::string& toString() const { return text_; }

private:
    std::string text_;
};

/// The 26 delimiter characters of the fallback tokenizer, in table order.
const std::vector<std::string>& tokenSeparatorArray();

/// TTesselSettings – the values that synchronizeFormatOptions copies from the engine's
/// formatting options (gFmtOpt, or values a caller fills in). The defaults are those of gFmtOpt.
struct TTesselSettings {
    int IdentLen = 2;                  ///< columns per indentation level (0 to 30)
    bool UseTab = false;               ///< indent with tab characters
    bool SelectItemInNewLine = false;  ///< list items start on their own line after a keyword
    TLinefeedsCommaOption Select_Columnlist_Comma = lfAfterComma;
    TLinefeedsAndOrOption LinefeedsAndOr_options = lfbeforeAndOr;
    bool Select_FromclauseJoinOnInNewline = true;  ///< ON of a join on its own line
    bool WSPadding_OperatorArithmetic = true;      ///< one blank around operators
    /// The letter case of keywords: coUppercase upper-cases them, coLowercase lower-cases
    /// them, any other case leaves them as written for the writer's own case rule.
    TCaseOption case_keywords = coUppercase;
};

/// An "@"-list ("@word@word@") with a fast membership test. Membership is what containsText of
/// "@" + word + "@" in the list's text gives, letter case of A-Z ignored.
class TAtList {
public:
    /// Replaces the list's text.
    void assign(std::string text);
    /// Appends `text` to the list's text as it stands.
    void append(std::string_view text);
    /// "@" + word + "@" occurs in the text (A-Z case ignored).
    bool contains(std::string_view word) const;
    const std::string& text() const { return text_; }

private:
    /// The text lower-cased and its words; shared by every list with the same text.
    struct Index {
        std::string lowered;
        std::unordered_set<std::string> words;  ///< lower-cased words between the "@"s
    };
    void rebuild();
    std::string text_;
    std::shared_ptr<const Index> index_;  ///< null while the text is empty
};

/// TTesselKeywordTexts – the fallback formatter's keyword texts kw001..kw299 and the two
/// function-name texts joined from their pieces; one constant set per process.
struct TTesselKeywordTexts {
    TTesselKeywordTexts();
#define ZANT_TESSEL_KW(n, text, role) std::string kw##n = text;
#include "fallback/tessel_keywords.def"
#undef ZANT_TESSEL_KW
    std::string generalFunctionText;   ///< kw001..kw030 joined
    std::string teradataFunctionText;  ///< kw031..kw076 joined
};
const TTesselKeywordTexts& tesselKeywordTexts();

/// TTesselOptionError – a JSON option tree that is no JSON document, lacks a member or holds
/// one of the wrong type.
class TTesselOptionError : public EKxError {
public:
    using EKxError::EKxError;
};

/// TTessel – lays out one statement text. One object formats exactly one text: create it, set
/// `vendor`, run synchronizeFormatOptions, formatsqltext and (later) getFormattedSQL, free it.
/// Token arrays are indexed 1..tokenCount with empty sentinels at 0 and tokenCount + 1; merged
/// tokens leave empty positions that every pass skips.
class TTessel {
public:
    TTessel();
    ~TTessel();
    TTessel(const TTessel&) = delete;
    TTessel& operator=(const TTessel&) = delete;

    // --- Interface ---------------------------------------------------------------------------

    /// Options: every option to its built-in default.
    void initFormatOptions();
    /// Options: the fixed values of a formatting run plus the values read from gFmtOpt.
    void synchronizeFormatOptions();
    /// The same with the values given by the caller.
    void synchronizeFormatOptions(const TTesselSettings& settings);
    /// The values as gFmtOpt holds them now.
    static TTesselSettings settingsFromOptions();
    /// Runs every pass over `text` (UTF-8). Call once per object.
    void formatsqltext(std::string_view text) { formatsqltext(std::string(text)); }
    /// The same, keeping the text given rather than a copy of it.
    void formatsqltext(std::string&& text);
    /// Splits `text` at `separator` into `list` (cleared first); empty parts are kept only when
    /// `keepEmpty`.
    static void myStrToStrings(std::string text, std::string_view separator, bool keepEmpty,
                               std::vector<std::string>& list);

    // --- Navigation ----------------------------------------------------------------------------
    // Forward operations look at p + 1, p + 2, ... and stop at tokenCount + 1 (the empty
    // sentinel) when nothing is found; backward ones look at p - 1, p - 2, ... and give an empty
    // text, position 0 and scanPos 1 then. Every operation leaves scanPos where it stopped.

    /// The first non-empty position from p itself on; scanPos one past it.
    int32_t skipToNonEmptyToken(int32_t p);
    /// The first non-empty position after p; scanPos one past it.
    int32_t skipToNextNonEmptyToken(int32_t p);
    /// Text of the first non-empty token after p (comments included).
    std::string nextSolidToken(int32_t p);
    /// Position of the second non-empty token after p.
    int32_t next2SolidToken(int32_t p);
    /// Text of the first token after p that is neither empty nor a comment.
    std::string strOfNextToken_nonComment_nonEmtpy(int32_t p);
    /// Position of the first token after p that is neither empty nor a comment.
    int32_t posOfNextToken_nonComment_nonEmpty(int32_t p);
    /// Text of the first token after p that is not empty, no comment and no "(".
    std::string nextToken_nocomment_noempty_noleftbracket(int32_t p);
    /// Position of the first token after p that is not empty, no comment and no "(".
    int32_t posOfNextToken_nocomment_noempty_noleftbracket(int32_t p);
    /// Text of the next non-empty token when it has no blank before it, else empty.
    std::string unknownMethod1(int32_t p);
    /// Text of the nearest non-empty token before p.
    std::string prevToken_nonEmpty(int32_t p);
    /// p - 1 when it holds text (0 for p = 1), else the nearest non-empty position before it.
    int32_t posOfPrevToken_nonEmpty(int32_t p);
    /// Text of the nearest token before p that is neither empty nor a comment.
    std::string prevToken_nonComment_noEmpty(int32_t p);
    /// Position of the nearest token before p that is neither empty nor a comment.
    int32_t prevToken_nonComment_noEmpty_returnPos(int32_t p);
    /// Text of the nearest token before p that is not empty, no comment and no "(".
    std::string prevToken_nonComment_nonEmpty_nonLeftBracket(int32_t p);
    /// Position of the nearest token before p that is not empty, no comment and no "(".
    int32_t getLastNoBracketnoCommentPos(int32_t p);
    /// Empty when p has a blank before it, else the text of the nearest non-empty token before p.
    std::string unknownMethod2(int32_t p);

    // --- Editing, joining and patterns ---------------------------------------------------------

    /// Empties up to `count` positions from `start` (none beyond tokenCount): empty text,
    /// 0 blanks, 0 line breaks. Marks stay.
    void setToEmptyTokenInThisRange(int32_t start, int32_t count);
    /// The next `count` non-empty tokens after `start`, each preceded by the separator of
    /// `mode` ("1", "n", kw077, anything else: none). scanPos is left on the last one taken.
    std::string concatTokens(int32_t start, int32_t count, std::string_view mode);
    // Pattern tests: the subject is the text at `start` followed by concatTokens(start, count,
    // mode); the pattern is searched once (PCRE2, limits as in RegExpr).
    /// Whether the pattern matches the subject.
    bool matchByPattern(std::string_view pattern, bool caseInsensitive, std::string_view mode,
                        int32_t count, int32_t start);
    /// The same; matchedText := the whole match (empty without one).
    bool matchByPatternYieldString(std::string_view pattern, bool caseInsensitive,
                                   std::string_view mode, int32_t count, int32_t start);
    /// The same; also matchedTokenCount := the blank-separated words of the match.
    bool matchByPatternYieldStringAndTokenNum(std::string_view pattern, bool caseInsensitive,
                                              std::string_view mode, int32_t count, int32_t start);
    /// The same for the line-break pass: a match keeps its words on one line (deferredBreakCount
    /// := its word count, deferredBreakHold set).
    bool matchByPattern2(std::string_view pattern, bool caseInsensitive, std::string_view mode,
                         int32_t count, int32_t start);
    /// The text is a valid identifier (pattern kw299).
    bool isValidIdentifier(std::string_view text, bool caseInsensitive);
    /// Appends the names to the list, in order.
    static void addFunctions(std::vector<std::string>& list, const std::vector<std::string>& names);

    // --- Marks set by the line-break pass on curPos --------------------------------------------

    /// keyword1Mark on curPos; lastKeyword1 moves to previousKeyword1 and takes its text.
    void setKeyword1();
    void setTrueCanGetLineBreakAfter();
    void setFalseCanGetLineBreakAfter();
    /// Records `text` as curPos's procedural keyword; an indented declaration list is closed by
    /// one step (indentDecreaseBefore := 1) and the list state cleared.
    void setSPKeyword(std::string_view text);

    // --- Keyword tests ------------------------------------------------------------------------

    bool isSelectToken(std::string_view text) const;
    bool isInsertToken(std::string_view text) const;
    bool isUpdateToken(std::string_view text) const;
    /// The text is one of the vendor's function names (letter case ignored).
    bool isFunction(std::string_view text, const std::vector<std::string>& list) const;

    // --- Passes of formatsqltext, in their order ----------------------------------------------
    // Each walks the non-empty positions once and reads what the earlier ones left; see the
    // driver in tessel.cpp for their order and what each leaves.

    void initTokenArray();
    void mergeSignOfComment();
    void setNonFormatZone();
    void changePrecedingBlankFrom0to1();
    void concateSpecialChar();
    /// Whether `text` is a piece of a DB2 name: letters and digits only (a letter is A-Z, a-z,
    /// "_", "#", "$" or a byte from 0x80 up); with `endsWithLetter`, ending with a letter.
    static bool isDb2NamePiece(std::string_view text, bool endsWithLetter);
    void combineSomeKeywordIntoOne();
    void findMasterSQL();
    void mergeLiteralIntoOneToken();
    void mergeSquareBracketIntoOneToken();
    void mergeDoubleQuoteIntoOneToken();
    void mergeQualifiedIdentifier();
    void setSQLBlock();
    void removeUnnecessaryBracket();
    void setPrecedingTokenOfLeftBracket_masterkey();
    void setBlockRelatedArray();
    void initBlockRelatedArray(int32_t blockIdToReset);
    int32_t resetBlockIDToSameBracketsLevelNotStartWithMasterKey(int32_t b);
    void initStatementRelatedArray();
    void SQLLevelAndScope();
    void synchronizeTokenBlockID();
    void resetSomeBracketArrayIfNotInASQL();
    void setJoinScope();
    void selectStatementClauseScope();
    void detectAlias();
    void detectColumn();
    void calculateSQLLen();
    void processCaseRelated2();
    void setCaseSegment();

    // --- Per-token layout (tessel_layout.cpp, tessel_rules.cpp) -------------------------------

    /// The last pass of formatsqltext: decides line breaks, indentation and blanks of every token
    /// and fills the output line table.
    void doFormat_linebreak();
    /// Ends the current token: line length, indentation after it, remembered texts.
    void prepareForNextToken();
    /// Begins one output line for every line break of the current token.
    void checkOutputSQLBuffer();
    /// Text of the nearest non-empty token before p; empty when that is a comment or there is
    /// none. scanPos is left where it stopped.
    std::string prevNonCommentToken(int32_t p);
    /// Keyword rules of a token inside a statement.
    void processStatementLinebreak();
    /// Procedural keyword rules of Generic, Oracle, Sybase and Informix.
    void processProceduralLinebreak();
    /// Bracket, short-statement, join and CASE rules applied to the breaks the keyword rules
    /// proposed.
    void processLinebreak();
    /// Blanks of a token that begins a line; one blank after a leading comma when asked.
    void doCalculatePrecedingSpace1();
    /// Procedural rules of SQL Server (batches, declaration lists, blocks, routine headings).
    void processSQLServerLinebreak();
    /// Procedural rules of MySQL routines (one family with DB2).
    void processMySQLLinebreak();
    /// Procedural rules of DB2 compound statements and routines.
    void processDB2Linebreak();
    /// Blank runs and the bracket, comma and operator spacing modes; a pass of formatsqltext.
    void doFormat_space();
    /// indentAdjust of a line that begins at curPos: right-aligned keywords, hanging leading
    /// commas, continued concatenations.
    void doIndentRelated();
    /// Pads the first item after a keyword, on the keyword's line, to the item column.
    void doCalculateNbrOfPrecedingBlanks1();
    /// The line-width wrap of curPos.
    void unknownMethod3();
    /// Picks the alignment type of curPos, if any, and aligns it (AlignToken).
    void doAlign();
    /// Records token p as an entry of alignment type `type` and pads the group it continues.
    /// `scope` is kw103 (any bracket level) or kw104 (one level); `edge` kw101 (first
    /// characters) or kw102 (last characters).
    void AlignToken(int32_t p, int32_t type, std::string_view scope, std::string_view edge);
    /// Empties entry `index` of alignment type `type`.
    void initNextTokenOfThisAlignType(int32_t type, int32_t index);
    /// Quote escapes, host variables and letter case of curPos's text.
    void doModifyCase();
    /// Whether the word at p is part of a SET option statement (SET NOCOUNT ON, SET TRANSACTION
    /// ISOLATION LEVEL READ COMMITTED): the option's name or one of its value words.
    bool isSetOptionWord(int32_t p);

    // --- Nested statements (tessel_nested.cpp) ------------------------------------------------

    /// The literal at p holds a T-SQL statement: the whole argument of EXEC(...) or
    /// EXECUTE(...), or the last argument of OPENROWSET(...).
    bool holdsNestedStatement(int32_t p);
    /// Lays out the statement of every such literal with a formatter of its own (quotes
    /// un-doubled before, doubled again after) and writes it back into the literal when the
    /// result reads back as the same tokens; otherwise the literal stays as it stood. Runs after
    /// the layout pass, down to a nesting depth of 8.
    void formatNestedStatements();

    // --- Output (tessel_output.cpp) ------------------------------------------------------------

    /// The formatted statement: runs outputFormattedSQL and returns the output builder's text.
    /// The builder is emptied only by formatsqltext, so a second call repeats the text.
    std::string getFormattedSQL();
    /// Writes every token into the output builder with its line breaks, indentation and blanks.
    void outputFormattedSQL();
    /// Appends a non-empty text to the output builder.
    void addToFormattedSQL(std::string_view text);

    // --- Option setters and the JSON option tree (tessel_options.cpp) --------------------------
    // A text is compared ignoring letter case and in full; a text that matches none of the
    // listed ones gives the setter's fallback.

    /// List style ("stacked" or anything else) and comma position of stacked lists.
    void fmt001_fmt003(std::string_view style, std::string_view comma);
    void fmt002(bool value);     ///< itemInNewLine
    void fmt013(int32_t value);  ///< indentJoin := value > 0; indentJoinOn := false
    void fmt016(bool value);     ///< joinOnInNewline
    /// Where a connective breaks the line ("at_the_begin_of_line"...); else after it.
    void fmt019(std::string_view style);
    void fmt033(bool value);     ///< subqueryLeftParenInNewline
    void fmt035(bool value);     ///< subqueryRightParenInNewline
    void fmt037(bool value);     ///< subqueryFirstKeywordInNewline
    void fmt038(int32_t value);  ///< indentSubquery := value <> 0
    void fmt044(bool value);     ///< columnListLeftParenInNewline
    void fmt046(bool value);     ///< columnListRightParenInNewline
    void fmt048(bool value);     ///< columnListFirstItemInNewline
    void fmt081(bool value);     ///< caseThenInNewline
    /// "right" sets doubleIndentStatementBody and rightAlignMainKeyword; any other text clears
    /// both.
    void fmt088(std::string_view style);
    void fmt089(bool value);     ///< alignColumnAlias
    void fmt090(int32_t value);  ///< indentJoinOn := value > 0
    void fmt091(bool value);     ///< alignSimilarOperators
    void fmt094(bool value);     ///< operatorSpacing: one blank around operators or none
    void fmt095(bool value);     ///< bracketSpacing: one blank around brackets or none
    void fmt096(bool value);     ///< the same as fmt095
    void fmt097(bool value);     ///< the same as fmt095
    void fmt098(bool value);     ///< the same as fmt095
    void fmt099(bool value);     ///< the same as fmt095
    void fmt124(int32_t value);  ///< indentSize, low 16 bits kept
    // Setters that take their argument and change nothing.
    void fmt005(bool) {}
    void fmt009(bool) {}
    void fmt014(bool) {}
    void fmt017(bool) {}
    void fmt021(bool) {}
    void fmt025(bool) {}
    void fmt028(bool) {}
    void fmt050(bool) {}
    void fmt052(bool) {}
    void fmt054(bool) {}
    void fmt034(int32_t) {}
    void fmt036(int32_t) {}
    void fmt080(int32_t) {}
    void fmt007_fmt011(std::string_view, std::string_view) {}
    void fmt020_fmt023(std::string_view, std::string_view) {}
    void fmt027_fmt030(std::string_view, std::string_view) {}
    void fmt040_fmt042(std::string_view, std::string_view) {}
    void fmt041_fmt161(std::string_view, std::string_view) {}
    /// Reads the eighteen options of the JSON option tree from `in` (UTF-8) and hands each to
    /// its setter. Throws TTesselOptionError when the text is no JSON document, a member is
    /// missing or has the wrong type; the options set before the failing member keep their
    /// values.
    void setFormatOptionFromJson(std::istream& in);

    // --- State ---------------------------------------------------------------------------------

    TDbVendor vendor = DbVMssql;            ///< dialect; set by the caller before formatsqltext
    /// How many literals this text lies inside (0 for a script's statement); set by the
    /// formatter that lays out a nested statement.
    int32_t nestingDepth = 0;
    /// The values of the last synchronizeFormatOptions, handed on to nested formatters.
    TTesselSettings settings_;
    std::string sourceText;                 ///< the text given, until the tokenizer takes it
    int32_t tokenCount = 0;                 ///< token positions 1..tokenCount
    int32_t curPos = 0;                     ///< the position the running pass is at
    int32_t scanPos = 0;                    ///< where the last navigation operation stopped
    int32_t blockCapacity = 0;              ///< length of the block arrays
    int32_t statementCapacity = 0;          ///< length of the statement arrays
    int32_t maxBlanks = 200;                ///< the largest run of blanks held in one string
    /// blankStrings[k] holds k spaces, k = 0..200; one constant table per process.
    const std::vector<std::string>& blankStrings;
    std::string lineBreakText = "\r\n";     ///< carriage return and line feed

    // Tokens: every array has tokenCount + 2 entries.
    TTokens tokenText;                             ///< the token's text
    std::vector<int32_t> precedingBlanks;          ///< blanks before the token; later passes adjust
    std::vector<int32_t> originalPrecedingBlanks;  ///< the same count as tokenized, never changed
    std::vector<int16_t> precedingLineBreaks;      ///< line feeds before the token
    /// The exact blank and line-end characters that stood before the token in the input (tabs
    /// added when a tab token is dissolved). Literal, name and no-format zones are rebuilt from
    /// it byte for byte.
    TTextColumn precedingWhitespace;
    std::vector<int32_t> blockId;      ///< block of the token; 0 = outside every block
    std::vector<int32_t> statementId;  ///< statement of the token; 0 = none
    std::vector<bool> protectedToken;  ///< in a comment, literal, name or no-format zone
    std::vector<bool> inComment, commentStart, commentEnd;
    std::vector<bool> inLineComment, lineCommentStart, lineCommentEnd;
    std::vector<bool> inBlockComment, blockCommentStart, blockCommentEnd;
    std::vector<bool> inLiteral, literalStart, literalEnd;
    std::vector<bool> inBracketName, bracketNameStart, bracketNameEnd;  ///< SQL Server, Access
    std::vector<bool> inQuotedName, quotedNameStart, quotedNameEnd;
    std::vector<bool> inNoFormatZone, noFormatZoneStart, noFormatZoneEnd;
    std::vector<bool> masterKeyword;  ///< the token opens a statement
    std::vector<bool> inStatement, statementStart, statementEnd, outerStatementEnd;
    std::vector<bool> shortStatement, shortStatementStart, shortStatementEnd;
    std::vector<bool> inSelectList, selectListStart, selectListEnd, inAnySelectList;
    std::vector<bool> inFromScope, fromScopeStart, fromScopeEnd;
    std::vector<bool> inClauseScopeA, clauseScopeAStart, clauseScopeAEnd;
    std::vector<bool> inClauseScopeB, clauseScopeBStart, clauseScopeBEnd;
    std::vector<bool> inClauseScopeC, clauseScopeCStart, clauseScopeCEnd;
    std::vector<bool> inJoinScope, joinScopeStart, joinScopeEnd;
    std::vector<bool> inJoinCondition, joinConditionStart, joinConditionEnd;
    std::vector<bool> inCaseSegment, caseSegmentStart, caseSegmentEnd;
    std::vector<bool> isAlias, isColumn;
    std::vector<bool> keyword1Mark, canGetLineBreakAfter, spKeywordMark;  ///< set by layout
    TTextColumn spKeyword;  ///< the procedural keyword recorded with spKeywordMark
    // Token arrays of the layout and output passes, allocated and reset here.
    std::vector<int16_t> outputLineBreaks;  ///< line breaks written before the token
    std::vector<uint8_t> tokenColor;        ///< colour class; 4 until set
    std::vector<bool> writeToken;           ///< the token is written at all
    std::vector<bool> caseSegmentKeyword;   ///< a clause word of a CASE segment
    /// The case pass took the token for a keyword (a keyword, or the name of a called built-in
    /// function) and gave it the keyword case.
    std::vector<bool> keywordCased;
    /// Output pass: the byte ranges of the keywordCased tokens in the output text, in order.
    std::vector<std::pair<std::size_t, std::size_t>> keywordSpans;

    // Blocks: blockCapacity entries, indexed by block id (0 = the outermost level).
    std::vector<int32_t> blockBracketLevel;  ///< bracket depth at which the block opened
    std::vector<int32_t> blockStartPos;      ///< the "(" or master keyword that opened it
    std::vector<bool> blockOpenedByKeyword;  ///< opened by a master keyword, not by "("
    std::vector<bool> blockHasStatement;     ///< holds a master keyword
    std::vector<bool> blockIndentAtBracket;  ///< lines inside indent to the bracket's column
    std::vector<bool> blockCommaBreaks;      ///< its commas are line-break points
    std::vector<bool> blockAfterKeyword;     ///< a condition bracket after a listed word
    std::vector<bool> blockStartsWithCase;   ///< first solid token inside is CASE
    std::vector<bool> blockBreaksAround;     ///< lines break at both of its brackets
    std::vector<bool> blockInInsert;         ///< a column-list bracket
    std::vector<bool> blockStartsStatement;  ///< a statement starts inside while it was outside
    std::vector<std::string> blockLeadWord;  ///< last solid word before its "("
    std::vector<std::string> blockMasterKeyword;  ///< the master keyword of the block
    // Block arrays of the layout pass, allocated and reset here.
    std::vector<int16_t> blockCommaCount, blockIndent, indentBeforeBlock;
    std::vector<bool> blockIsParameterList;

    // Statements: statementCapacity entries, indexed by statement id.
    std::vector<int32_t> statementLength;        ///< characters incl. blanks and nested ones
    std::vector<int32_t> statementLevel;         ///< nesting level
    std::vector<int16_t> statementKeywordWidth;  ///< width of its widest clause keyword
    /// statementKeywordWidth without the "(" before the master keyword: the width when the
    /// statement's bracket indents at itself and its clauses stand under the master keyword.
    std::vector<int16_t> statementWidthAtBracket;
    std::vector<int32_t> statementStartPos;
    std::vector<int32_t> statementEndPos;  ///< tokenCount until set
    std::vector<bool> statementInBrackets, statementAfterComment, statementByKeyword,
        statementNested;
    std::vector<int16_t> statementIndent;  ///< layout pass: indentation of its master keyword

    // Owned objects and other scalars.
    /// The vendor's function names, sorted; shared by every object of the vendor.
    std::shared_ptr<const std::vector<std::string>> functionNames;
    TStringBuilder outputBuilder;                 ///< output pass
    std::unique_ptr<TStringTokenizer> tokenizer;  ///< exists only during formatsqltext
    std::string matchedText;                      ///< whole match of the last pattern test
    int16_t matchedTokenCount = 0;                ///< tokens the last match covered
    std::string literalBuffer, bracketNameBuffer, quotedNameBuffer;  ///< merge buffers
    int32_t literalBlanks = 0, bracketNameBlanks = 0, quotedNameBlanks = 0;
    std::string literalWhitespace, bracketNameWhitespace, quotedNameWhitespace;
    bool hasComment = false;                     ///< any comment was found
    bool bracketsRemoved = false;                ///< removeUnnecessaryBracket removed a pair
    std::string lastKeyword1, previousKeyword1;  ///< recorded by setKeyword1
    int32_t openBracketCount = 0;                ///< "(" tokens counted by initTokenArray

    // Layout state of the line-break pass, reset there; declared with the model because the
    // marking and pattern operations above write some of it.
    int16_t lineBreaksBefore = 0, lineBreaksAfter = 0, pendingLineBreaks = 0;
    int16_t currentIndent = 0, indentUnit = 0;
    int16_t indentIncreaseBefore = 0, indentDecreaseBefore = 0;
    int16_t indentIncreaseAfter = 0, indentDecreaseAfter = 0, indentAdjust = 0;
    int16_t lineLength = 0, listItemCount = 0;
    int32_t outputLineCount = 0;
    std::string lastSolidToken, prevSolidToken, prevPrevSolidToken, lastNonBracketToken;
    int32_t prevSolidPos = 0;
    int32_t deferredBreakCount = 0;  ///< later words of a phrase kept on one line
    bool deferredBreakHold = false;
    bool numericListItem = false;
    bool declareListOpen = false;
    int32_t declareListLevel = 0;
    bool declareListIndented = false;
    /// Last token of the query of a MySQL or DB2 cursor declaration, which stands one step in
    /// from its DECLARE; 0 when none is open.
    int32_t cursorQueryEnd_ = 0;
    /// Columns from a DECLARE to its first item: the list's later lines stand under that item.
    int32_t declareItemColumn_ = 0;
    bool blockKeywordPending = false, kw137Pending = false, kw135Pending = false, kw162Seen = false;
    // Output lines and alignment groups.
    std::vector<int16_t> lineBaseIndent, lineIndent;  ///< per output line, 200 to start
    std::vector<int32_t> lineLengthAt;
    static constexpr int alignTypeCount = 16;
    std::vector<int32_t> alignCount;  ///< 17 entries, one per type (1..16)
    /// Per type, entries 0..alignCount: grown a type at a time as entries are recorded (most
    /// statements align nothing, or few tokens of few types).
    std::vector<std::vector<int32_t>> alignTokenPos, alignLine, alignColumn;
    std::vector<std::vector<int16_t>> alignGroupSize, alignLevel;
    std::string outputStartText, linePrefixText, lineSeparatorText, outputEndText;

    // The keyword texts (kw001..kw299) and the lists built from them. The texts are constant
    // and made once per process (TTesselKeywordTexts); each object refers to them.
#define ZANT_TESSEL_KW(n, text, role) const std::string& kw##n = tesselKeywordTexts().kw##n;
#include "fallback/tessel_keywords.def"
#undef ZANT_TESSEL_KW
    const std::string& generalFunctionText = tesselKeywordTexts().generalFunctionText;
    const std::string& teradataFunctionText = tesselKeywordTexts().teradataFunctionText;
    std::string joinModeOneBlank = "1";   ///< concatTokens: one space
    std::string joinModeOwnBlanks = "n";  ///< concatTokens: the token's own blanks
    TAtList subqueryLeadWords, lineStartSpWords, userKeywordList, joinKeywords, clauseKeywords,
        statementStartWords;

    // Options. Defaults are set by initFormatOptions; a formatting run sets them again with
    // synchronizeFormatOptions. Mode texts are keyword texts of the table above.
    /// Upper-case keywords, function names and words of the user word lists.
    bool keywordUpperCase;
    /// Lower-case every other word and upper-case those words.
    bool identifierLowerCase;
    /// Lower-case keywords, function names and listed words.
    bool keywordLowerCase;
    /// Upper-case every token.
    bool allUpperCase;
    /// Lower-case every token.
    bool allLowerCase;
    /// Mark every indentation level with a vertical bar instead of a blank.
    bool markIndentLevels;
    /// No blank before the first token; more than one blank becomes one.
    bool compressBlanks;
    /// Two line breaks before and after the five separator master words.
    bool blankLinesAroundSeparatorWords;
    /// Stacked lists with the comma at the start of the item's line.
    bool commaBeforeItem;
    /// Stacked lists with the comma at the end of the line.
    bool commaAfterItem;
    /// Line break after the connectives kw111 and kw212.
    bool linebreakAfterAndOr;
    /// Line break before the connectives.
    bool linebreakBeforeAndOr;
    /// A connective that begins a line is indented, not aligned under the main keyword.
    bool andOrUnaligned;
    /// Line break before the concatenation operator and kw125.
    bool linebreakBeforeConcat;
    /// Line break after the concatenation operator and kw125; also lets that operator be aligned.
    bool linebreakAfterConcat;
    /// Number the output lines.
    bool showLineNumbers;
    /// Keep the line break after a keyword marked canGetLineBreakAfter; when off, the item
    /// continues on the keyword's line at the item column.
    bool itemInNewLine;
    /// Indent with tab characters.
    bool useTab;
    /// Statements on one line: no line breaks inside a statement, no alignment, no width wrap.
    bool compactSQL;
    /// The quote of string literals.
    std::string literalQuote;
    /// Blanks per indentation level.
    int16_t indentSize;
    /// Only the text between two hostQuoteChar tokens is taken as SQL.
    bool hostStringMode;
    /// The quote of hostStringMode.
    std::string hostQuoteChar;
    /// Language of the output text, used to escape double quotes.
    std::string outputLanguage;
    /// Line width beyond which a line is broken.
    int32_t lineWidth;
    /// Commas of a list block after which the line is broken.
    int32_t listItemsPerLine;
    /// The same for a list that follows kw168.
    int32_t valueItemsPerLine;
    /// "@"-list of words that take keyword case and are never taken as column names.
    std::string userWordsA;
    /// The same; also appended to userKeywordList by formatsqltext.
    std::string userWordsB;
    /// Indent the body of a subquery bracket.
    bool indentSubquery;
    /// Line break before the "(" of a subquery.
    bool subqueryLeftParenInNewline;
    /// Line break after the "(" of a subquery; also lets a master keyword count its own width like
    /// a clause keyword.
    bool subqueryFirstKeywordInNewline;
    /// Line break before the ")" of a subquery.
    bool subqueryRightParenInNewline;
    /// Line break after the ")" of a subquery.
    bool linebreakAfterSubqueryRightParen;
    /// Line break before the "(" of a condition bracket inside a statement.
    bool sqlConditionLeftParenInNewline;
    /// Line break after that "(".
    bool sqlLinebreakAfterConditionLeftParen;
    /// Line break before its ")".
    bool sqlConditionRightParenInNewline;
    /// Line break after its ")".
    bool sqlLinebreakAfterConditionRightParen;
    /// Indent its contents.
    bool sqlIndentConditionBracket;
    /// The same four breaks and the indent for a condition bracket outside statements: before "(".
    bool conditionLeftParenInNewline;
    /// After "(" (outside statements).
    bool linebreakAfterConditionLeftParen;
    /// Before ")" (outside statements).
    bool conditionRightParenInNewline;
    /// After ")" (outside statements).
    bool linebreakAfterConditionRightParen;
    /// Indent its contents (outside statements).
    bool indentConditionBracket;
    /// The body of a statement is indented two levels, not one.
    bool doubleIndentStatementBody;
    /// Main keywords are right-aligned in the indentation column.
    bool rightAlignMainKeyword;
    /// Kw250 in a CASE segment keeps the current indentation.
    bool caseThenKeepsIndent;
    /// Kw144 in a CASE segment keeps the current indentation.
    bool caseKw144KeepsIndent;
    /// Lay CASE segments out on several lines.
    bool breakCaseExpression;
    /// Line break before kw250 in a CASE segment.
    bool caseThenInNewline;
    /// Line break before kw259 in a CASE segment.
    bool caseKw259InNewline;
    /// Line break before a connective in a CASE segment.
    bool caseAndOrInNewline;
    /// Line break before kw144 in a CASE segment.
    bool caseKw144InNewline;
    /// Line break before the "(" of a CASE bracket.
    bool caseLeftParenInNewline;
    /// After that "(".
    bool linebreakAfterCaseLeftParen;
    /// Before its ")".
    bool caseRightParenInNewline;
    /// After its ")".
    bool linebreakAfterCaseRightParen;
    /// Indent its contents.
    bool indentCaseBracket;
    /// Line break before kw206 in a join scope.
    bool joinOnInNewline;
    /// Join lines keep the indentation of the clause instead of being outdented.
    bool indentJoin;
    /// Kw206 lines are indented one more level.
    bool indentJoinOn;
    /// Align comparison and assignment operators.
    bool alignSimilarOperators;
    /// Align arithmetic operators.
    bool alignArithmeticOperators;
    /// Align column aliases.
    bool alignColumnAlias;
    /// Align the items of lists that hold several items a line.
    bool alignListColumns;
    /// Align line comments that end a line.
    bool alignTrailingComments;
    /// Align a concatenation operator that ends a line.
    bool alignConcatOperator;
    /// Align words of userKeywordList.
    bool alignListedWords;
    /// Leave comments out of the output.
    bool removeComments;
    /// Run removeUnnecessaryBracket.
    bool removeRedundantBrackets;
    /// One of the modes kw088..kw091.
    std::string bracketSpacing;
    /// One of the modes kw092..kw095.
    std::string commaSpacing;
    /// One of the modes kw096 (no blanks) and kw097 (one blank).
    std::string operatorSpacing;
    /// A statement shorter than this many characters is a short statement and stays on one line.
    int32_t shortStatementLength;
    /// Blanks written before every output line; set from the first token by keepInitialIndent.
    int32_t initialIndent;
    /// Line break before every line comment.
    bool lineCommentOnNewLine;
    /// Line break before a block comment and after its end.
    bool blockCommentOnNewLine;
    /// Keep the input's number of line breaks where a break is made.
    bool keepEmptyLines;
    /// Pad an aligned alias to aliasColumn.
    bool alignAliasToColumn;
    /// The column for alignAliasToColumn.
    int32_t aliasColumn;
    /// Replace host variables by "?".
    bool replaceHostVariables;
    /// Keep the replaced variable in a comment after the "?".
    bool keepHostVariableAsComment;
    /// Write line breaks and indentation but no token text.
    bool omitTokenText;
    /// Inside a statement the indentation unit is the statement's longest main keyword plus one.
    bool indentByLongestKeyword;
    /// Take initialIndent from the blanks before the first token.
    bool keepInitialIndent;
    /// Procedural code: line break before a connective.
    bool linebreakBeforeProceduralAndOr;
    /// Procedural code: line break after a connective.
    bool linebreakAfterProceduralAndOr;
    /// Line break before the "(" of a parameter bracket.
    bool parameterLeftParenInNewline;
    /// After that "(".
    bool linebreakAfterParameterLeftParen;
    /// Indent its contents.
    bool indentParameterList;
    /// Before its ")".
    bool parameterRightParenInNewline;
    /// Honour no-format zones marked by comments.
    bool noFormatZones;
    /// Comment text that opens a no-format zone.
    std::string noFormatBeginMarker;
    /// Comment text that closes it.
    std::string noFormatEndMarker;
    /// Inside a string literal or a double-quoted name a backslash joins the next character to
    /// itself, so that an escaped quote neither ends nor doubles anything.
    bool backslashEscapes;
    /// Line break before the "(" of a column-list bracket.
    bool columnListLeftParenInNewline;
    /// After that "(".
    bool columnListFirstItemInNewline;
    /// Before its ")".
    bool columnListRightParenInNewline;
    /// After its ")".
    bool linebreakAfterColumnListRightParen;
    /// Indent its contents.
    bool indentColumnList;
    /// A block-comment token that begins a line loses its blanks.
    bool resetBlanksInBlockComment;
    /// When false, block comments are no-format zones.
    bool blockCommentsFormatted;
    /// A leading comma hangs to the left of the item column.
    bool outdentLeadingComma;
    /// At least one blank after a leading comma.
    bool blankAfterLeadingComma;

private:
    // Helpers shared by the passes (kept out of the design's interface).
    /// Last safety step of a token's line breaks: nothing follows a line comment on its line,
    /// the words of a line comment stay on it, and a token never joins the one before it.
    void keepTokensApart();
    /// Comma break: after the comma with commaAfterItem, before it with commaBeforeItem.
    void commaBreak();
    /// Concat breaks: after with linebreakAfterConcat, before with linebreakBeforeConcat.
    void concatBreaks();
    /// Both neighbours of the comma at curPos are integers written against it.
    bool isNumberComma();
    /// The list-comma rule of a statement's comma.
    void listCommaRule();
    /// The heading test of the procedural rules: a break before, and a pending block closed.
    void headingCheck(std::string_view prev);
    /// The routine-body word of the procedural rules: it opens the body, closing an earlier one.
    void routineBodyRule(std::string_view text, std::string_view prev);
    /// The procedural rules for commas and concatenation in block b and for the PROCEDURE and
    /// FUNCTION headings.
    void routineHeadingRules(std::string_view text, std::string_view prev, int32_t b);
    /// The one-statement bodies of IF, ELSE and WHILE (SQL Server): their step in and back.
    void oneStatementBodies();
    enum class BodyState { awaited, block, finished };
    struct Body {
        int16_t column = 0;       ///< indentation of the IF, ELSE or WHILE line
        BodyState state = BodyState::awaited;
        int32_t beginDepth = 0;   ///< BEGIN nesting of its block (state block)
    };
    std::vector<Body> bodies_;         ///< open bodies, innermost last
    int32_t beginDepth_ = 0;           ///< BEGIN blocks open at curPos
    bool bodyColumnPending_ = false;   ///< curPos opens a body; its column is taken at step 14
    int32_t procCaseDepth_ = 0;        ///< CASE expressions open in SQL Server procedural code
    int32_t caseEndAt_ = 0;            ///< position of the last END that closed such a CASE
    /// A SQL Server statement right after another starts at that one's column (SQL Server).
    void statementAfterStatement();
    int32_t lastStatementColumn_ = -1;       ///< column of the last top-level statement, or -1
    bool statementColumnPending_ = false;    ///< curPos starts one; its column is taken at step 14
    bool proceduralSinceStatement_ = true;   ///< a procedural word came after that statement
    /// FETCH ... INTO @a, @b stays on one line (SQL Server).
    void fetchIntoRule();
    bool fetchIntoOpen_ = false;  ///< between the INTO of a FETCH and the next statement
    /// DL of the SQL Server rules: curPos opens a declaration list and begins a line.
    void openDeclareList();
    /// The MySQL and DB2 rule family.
    void processMySQLOrDB2Linebreak(bool db2);
    /// Whether the BEGIN at p opens a block inside a body (after ";" or a handler's conditions).
    bool blockInsideBody(int32_t p);
    /// Token p is the T-SQL batch separator: GO, unprotected, first on its input line.
    bool isBatchSeparator(int32_t p) const;
    /// The count written after the batch separator at p on its line ("GO 5"), or 0.
    int32_t batchCountAfter(int32_t p);
    /// GO stands alone on its line (with its count and a trailing comment) in every mode, at
    /// column 0, and what follows starts a new line.
    void batchSeparatorRule();
    /// Writing token p right after the token before it would join the two into another token
    /// ("-" "-", "/" "*", "<" ">"...).
    bool wouldJoin(int32_t p);
    /// precedingBlanks[p] := count, but one blank where none would join p to its neighbour.
    void setBlanks(int32_t p, int32_t count);
    /// The "-" or "+" at p is the sign of an exponent written against its number ("1e-5").
    bool isExponentSign(int32_t p, int32_t next);
    /// The "-" or "+" at p is a sign written against its operand (after an operator, "(", ","
    /// or a word such as RETURN), not the binary operator.
    bool isUnarySign(int32_t p, int32_t next);
    /// Token p lies in a T-SQL hint bracket, OPTION (...) or WITH (...): "LOOP JOIN" or
    /// "MERGE UNION" there name hints, not a join or a statement.
    bool inHintBracket(int32_t p) const;
    /// Token p is a clause keyword of its statement: a word of clauseKeywords, but not T-SQL's
    /// OUTPUT after a "@" parameter ("EXEC p @x OUTPUT" marks the parameter).
    /// FROM of IS [NOT] DISTINCT FROM.
    bool isDistinctFrom(int32_t p);
    bool isClauseKeywordAt(int32_t p);
    /// Token p is a join keyword that opens a join (not one inside a hint bracket).
    bool isJoinKeywordAt(int32_t p) const;
    /// The "(" at p follows a word of T-SQL procedural code on its line ("IF EXISTS (",
    /// "RETURN (", "SET @a = (").
    bool procedureBeforeBracket(int32_t p);
    /// The comma at p stands between two integers written against it ("1,5").
    bool isNumberCommaAt(int32_t p, int32_t next);
    /// Index of the entry of alignment type `type` on output line `line`, -1 when none.
    int32_t alignEntryOnLine(int32_t type, int32_t line) const;
    /// Texts of the vertical-bar and tab indentations of an output line.
    std::string indentationText(int32_t line) const;
    bool isEmpty(int32_t p) const { return tokenText[p].empty(); }
    /// Empties position p: text, blanks, line breaks and the whitespace text.
    void emptyToken(int32_t p);
    /// Empties the next `count` non-empty positions after p: the tokens a join just took.
    void emptyNextTokens(int32_t p, int32_t count);
    /// Appends the token at q (its whitespace and text) to the token at p.
    void absorbToken(int32_t p, int32_t q, bool keepWhitespace);
    /// Subject of a pattern test and the byte offset where each of its tokens ends.
    std::string patternSubject(int32_t start, int32_t count, std::string_view mode,
                               std::vector<std::size_t>* tokenEnds);
    /// Runs a pattern test; on a match `wholeTokens` tells how many tokens of the subject the
    /// match covers exactly from its start (-1 when it starts or ends inside a token).
    bool runPattern(std::string_view pattern, bool caseInsensitive, std::string_view mode,
                    int32_t count, int32_t start, int32_t* wholeTokens);
    bool isComment(int32_t p) const { return inComment[p]; }
    bool isSolid(int32_t p) const { return !isEmpty(p) && !inComment[p]; }
    /// The zone steps of one position (used by both zone passes).
    struct ZoneScan;
    void scanZones(int32_t i, ZoneScan& z);
    /// With backslash escapes, a lone backslash at i inside a literal or a double-quoted name
    /// takes the token written right after it; `next` and `atEnd` follow.
    void joinEscapedChar(int32_t i, int32_t& next, bool& atEnd);
    /// Every per-token flag array, so that sizing and clearing cannot miss one.
    std::vector<std::vector<bool>*> tokenFlagArrays();
    void allocateTokenArrays(int32_t size);
    void allocateBlockArrays();
    void allocateBlockArraysKeeping();  ///< grows the block arrays to blockCapacity
    /// Navigation jump pointers, one set per kind of skipped position (0: empty; 1: empty or
    /// comment; 2: empty, comment or "("). A pointer leads over positions that were skipped
    /// when it was set; skipped positions only grow between resets, so the pointers stay true.
    void resetNavigation();
    int32_t scanForward(int32_t p, int kind);
    int32_t scanBackward(int32_t p, int kind);
    bool skipsFor(int32_t q, int kind) const;
    std::vector<int32_t> jumpForward_[3], jumpBackward_[3];
    /// Columns a statement end takes back for the loop (kw135) whose one-statement body it
    /// ends, in the unit of procedural code; applied with the token's other steps after it.
    int32_t loopStepAfter_ = 0;
    /// A bracket that breaks the lines around itself, moved from its statement's item column to
    /// one step in from the statement: from the bracket to its statement's end the indentation
    /// counts from the moved column, and the statement's end takes back `restore` columns more.
    struct MovedBracket {
        int32_t block = 0;
        bool closed = false;  ///< its ")" is written; the region ends with its statement
        int32_t restore = 0;  ///< item column minus the moved column
    };
    std::vector<MovedBracket> movedBrackets_;  ///< innermost last
    int32_t lastMatchWholeTokens_ = -1;  ///< tokens the last match covered exactly, or -1
    int16_t literalLineBreaks_ = 0, bracketNameLineBreaks_ = 0, quotedNameLineBreaks_ = 0;
    int32_t lastMergedPos_ = 0;  ///< last position mergeLiteralIntoOneToken reached
    int32_t literalOriginalBlanks_ = 0, bracketNameOriginalBlanks_ = 0,
            quotedNameOriginalBlanks_ = 0;
    /// Block ids per bracket level, in opening order: all blocks, and those not opened by a
    /// master keyword (block 0 included). Built by setSQLBlock.
    std::vector<std::vector<int32_t>> blocksAtLevel_, plainBlocksAtLevel_;
    void noteBlock(int32_t id);
    TAtList userWordsAList_, userWordsBList_;
    bool vendorListsAdded_ = false;
};

/// The fallback road of the formatted-SQL writer: lays out the text of one statement that did not
/// parse with a fresh TTessel of `vendor` (the dialect of the facade whose statement it is),
/// synchronised with gFmtOpt, and returns the laid-out text. Every token of `text` is kept.
/// With `keywordSpans`, it also receives the ranges of the returned text (UTF-16 offset and
/// length) that the formatter took for keywords, in order: the writer's case rule must not
/// take them for names when the dialect's lexer reads them as names (END, COUNT).
WideString layoutUnparsedStatement(
    WideString text, TDbVendor vendor, int32_t nestingDepth = 0,
    std::vector<std::pair<std::size_t, std::size_t>>* keywordSpans = nullptr);

}  // namespace zant
