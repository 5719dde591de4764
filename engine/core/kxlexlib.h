// TKxCustomLexer: the run time under every dialect's table-driven lexer. It reads UTF-16 input
// line by line into a push-back buffer, grows the match text `yytext`, keeps the start state, and
// picks the longest match (then the lowest rule number) through rule marks and a match stack, over
// the tables that tools/lexgen generates from a dialect's rule file. It also holds the lexer's
// customised keyword and non-keyword lists. No token codes and no rule actions here: those belong
// to the dialects.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "core/kxbasetype.h"
#include "core/kxcomponent.h"
#include "core/kxerror.h"
#include "platform/widestring.h"

namespace zant {

class TKxStream;
class TKxMemoryStream;
class TKxLinesStream;
class TWideStringList;

/// TCharArray – the growing character arrays of the lexer (`yytext`, the push-back buffer),
/// used from index 1.
using TCharArray = std::vector<WideChar>;

/// TRWord – one row of a dialect lexer's sorted keyword table.
struct TRWord {
    WideString text;              ///< the keyword, upper case
    int16_t code = 0;             ///< its grammar token code
    TTokenType kind = ttUnknown;  ///< its token type (`ttIdentifier`, `ttKeyWord`, …)
};

class TFoldedWordIndex;

/// TRWordTable – a dialect lexer's word table, strictly ascending under
/// MyCompareTextLocaleIndependant but for rows added afterwards. The rows a dialect is built with
/// are made once per process, with their index by folded text, and shared by all its lexers (a
/// script with SQL in its literals makes a lexer for each); a lexer that adds a row first takes a
/// copy of its own, which is searched by comparison.
class TRWordTable {
public:
    /// The generated rows and their index, shared by the lexers of a dialect.
    struct Shared;

    /// The shared table of generated rows ({text, code, kind} each, strictly ascending), after
    /// `leading` empty rows.
    template <class Rows>
    static std::shared_ptr<const Shared> make(const Rows& rows, int leading = 0) {
        std::vector<TRWord> table(static_cast<std::size_t>(leading));
        table.reserve(table.size() + std::size(rows));
        for (const auto& row : rows)
            table.push_back(TRWord{WideString(row.text), row.code, row.kind});
        return makeShared(std::move(table), leading);
    }

    TRWordTable() = default;
    TRWordTable(const TRWordTable&) = delete;
    TRWordTable& operator=(const TRWordTable&) = delete;

    /// Uses `shared` from now on, in place of whatever the table held.
    void share(std::shared_ptr<const Shared> shared);
    /// Appends one row (no sorting, no duplicate check).
    void add(TRWord row);
    /// The row whose text equals `text` under MyCompareTextLocaleIndependant; -1 when none (or
    /// when the comparison fails). The shared rows answer by their index; a table with rows
    /// added is searched by halves, the leading empty rows included.
    int find(std::u16string_view text) const {
        if (index_ != nullptr) return findIndexed(text);
        return findSorted(text);
    }

    const std::vector<TRWord>& rows() const { return *rows_; }
    std::size_t size() const { return rows_->size(); }
    const TRWord& operator[](std::size_t i) const { return (*rows_)[i]; }

private:
    static std::shared_ptr<const Shared> makeShared(std::vector<TRWord> rows, int leading);
    /// The rows of a table that was never given any.
    static const std::vector<TRWord>& noRows();
    int findIndexed(std::u16string_view text) const;
    int findSorted(std::u16string_view text) const;

    std::shared_ptr<const Shared> shared_;
    std::unique_ptr<std::vector<TRWord>> own_;  ///< the rows once a row was added
    const std::vector<TRWord>* rows_ = &noRows();
    /// The shared rows' index while no row was added, else nullptr; it numbers the rows after
    /// the leading ones.
    const TFoldedWordIndex* index_ = nullptr;
    int leading_ = 0;
};

/// TYYTRec – one transition of a lexer automaton: the set of table characters that take it
/// (character c is bit c mod 32 of word c div 32) and the target state. 36 bytes.
struct TYYTRec {
    uint32_t cc[8];
    int32_t s;
};
static_assert(sizeof(TYYTRec) == 36);

/// TKxLexTables – the generated tables of one dialect lexer (written by tools/lexgen).
/// `yyk`, `yym` and `yyt` are used from index 1; the per-state ranges from state 0, and a state
/// whose first index is greater than its last has no entries of that kind. States 0 to
/// startStateCount - 1 are the start states: start condition s begins in state s, or s + 1 at the
/// start of a line.
struct TKxLexTables {
    const int32_t* yyk;   ///< rule numbers to mark
    const int32_t* yym;   ///< rule numbers that match
    const TYYTRec* yyt;   ///< transitions
    const int32_t* yykl;  ///< per state: first index into yyk
    const int32_t* yykh;  ///< per state: last index into yyk
    const int32_t* yyml;  ///< per state: first index into yym
    const int32_t* yymh;  ///< per state: last index into yym
    const int32_t* yytl;  ///< per state: first index into yyt
    const int32_t* yyth;  ///< per state: last index into yyt
    int32_t stateCount;
    int32_t startStateCount;
    int32_t markCount;        ///< entries of yyk (and of yym)
    int32_t transitionCount;  ///< entries of yyt
};

/// EKxLexerFatal – raised by `fatal`: the scan of the current text ends with this message
/// ("too many rules", "invalid start state": tables that do not fit the run time). The facade
/// turns it into a tokenizer error entry.
class EKxLexerFatal : public EKxError {
public:
    using EKxError::EKxError;
};

/// TKxCustomLexer – base of every dialect lexer. A dialect overrides `yylex` (usually
/// `return scanWith(itsTables);`), `yyaction` (one case per rule number) and `yylexwrap`.
/// Used by one thread at a time.
class TKxCustomLexer : public TKxComponent {
public:
    /// Highest rule number that `yymark` accepts.
    static constexpr int kMaxRules = 5120;
    /// Code the base `yyunmatched` returns for a character no rule takes (not 0, which would end
    /// the input; the highest plain token code, so no keyword split applies to it).
    static constexpr int kUnmatchedCharCode = 10000;

    explicit TKxCustomLexer(TKxComponent* AOwner = nullptr);
    ~TKxCustomLexer() override;
    const char* ClassName() const override { return "TKxCustomLexer"; }

    // Dialect entry points.

    /// Whether `word` is in the customised keyword list (false while the list is empty).
    virtual bool IsCustomizedKeyword(const WideString& word);
    /// Whether `word` is in the customised non-keyword list (false while the list is empty).
    virtual bool IsCustomizedNonKeyword(const WideString& word);
    /// Whether `text` is a keyword of the dialect; then `value` = code × 1000 + kind. Lets the
    /// facade's splitters look a word up without naming a dialect lexer. The base knows none.
    virtual bool IsKeyword(std::u16string_view text, int& value) const {
        (void)text;
        (void)value;
        return false;
    }
    /// Scans one token: a grammar token code (at most 10,000), token code × 1000 + token type for
    /// a keyword, or 0 at the end of the input. The base returns 0 and touches nothing.
    virtual int yylex();
    /// Runs `yylex` once and fills the caller's token; returns the token code, 0 at the end.
    /// The base returns 0 and touches nothing.
    virtual int yylexwrap(TSourceToken*& token);

    // Input and output.

    /// Sets the input (UTF-16 little-endian text beginning with the mark U+FEFF; not owned) and
    /// records its size.
    void setYyinput(TKxStream* stream);
    /// Reads one line of `stream`, its line end included (CR LF, LF or a lone CR); the last line
    /// of the input ends with whatever the input ends with. A leading mark U+FEFF is dropped.
    void readln(TKxStream* stream, WideString& line);
    /// True when the stream is at or past the recorded input size.
    bool eof(TKxStream* stream) const;
    /// The next input character; 0 at the end of the input (and for a NUL character).
    WideChar get_char();
    /// Gives one character back to the input. The push-back buffer grows as needed: a match may
    /// give back any number of characters (a "!" before a million blanks gives them all back).
    void unget_char(WideChar c);
    /// Writes `c` to `yyoutput` (a line end for a line feed; nothing for 0).
    void put_char(WideChar c);
    /// Puts every character of `yytext` through `put_char`.
    void echo();
    /// Appends `text` to the stream in UTF-16.
    void write(TKxStream* stream, const WideString& text);
    /// Appends `text` and CR LF to the stream in UTF-16.
    void writeln(TKxStream* stream, const WideString& text);
    /// Ends the current scan: raises EKxLexerFatal with the message.
    [[noreturn]] void fatal(const char* message);

    // Matching primitives of the driver and the dialect actions.

    /// Starts a new match: the line-start state follows the last character (a line feed gives
    /// 1), yystate := yysstate + line-start state, empty yytext and match stack, done cleared.
    void yynew();
    /// Reads the next character (currentChar) and appends it to yytext.
    void yyscan();
    /// Records the current yytext length as the mark of rule n; "too many rules" above kMaxRules.
    void yymark(int n);
    /// Pushes rule n onto the match stack.
    void yymatch(int n);
    /// Pops rules without a mark; the rule left on top is n: yytext is cut back to its mark, the
    /// mark cleared (a further yyfind passes over it) and true returned. False when none is left
    /// (yytext is then given back whole).
    bool yyfind(int& n);
    /// Takes one character that no rule matched; false only at the end of the input.
    bool yydefault();
    /// Gives the characters of `yytext` after position n back to the input and keeps n.
    void yyless(int n);
    /// Ends the scan of yylex with the value n.
    void returni(int n);
    /// Ends the scan of yylex with the character's code.
    void returnc(WideChar c);
    /// Sets the start condition of the next matches.
    void start(int state) { yysstate = state; }
    int Getyysstate() const { return yysstate; }
    /// Always true: there is never more input after the end.
    bool yywrap() const { return true; }
    /// Resets the lexer for a new input (see the field comments for the values).
    void yyclear();
    /// The current match text.
    void GetyyText(WideString& text) const;
    WideString GetyyText() const;
    /// tableChar := currentChar below 256, else 255.
    void ToTableChar() { tableChar = currentChar < 256 ? static_cast<uint8_t>(currentChar) : 255; }
    /// Grows yytext (capacity doubled, at least 1024) until index n lies inside.
    void CheckyyTextBuf(int n);
    /// Grows the push-back buffer the same way.
    void CheckBuffer1(int n);
    /// Push-back slot i (grown to hold it); 0 for a negative index.
    WideChar GetBuf(int i);
    /// Writes push-back slot i (grown to hold it); a negative index is ignored.
    void SetBuf(int i, WideChar c);

    // Customised words.

    /// Fills the keyword list (`keywords` true) or the non-keyword list with the comma-separated
    /// pieces of `text`, empty pieces skipped, pieces not trimmed, sorted for the lookups.
    void customizeKeyword(const WideString& text, bool keywords);
    /// Binary search of `word` in entries low..high of the chosen list; any error answers false.
    bool erfenSearch_Customizedkeyword(int low, int high, bool keywords, int& index,
                                       const WideString& word);
    /// The customised keyword list, created empty on first use; owned by the lexer.
    TWideStringList* getCustomizedKeywords();
    /// The customised non-keyword list, created empty on first use; owned by the lexer.
    TWideStringList* getcustomizedNonKeywords();

    // Fields. Streams are not owned.

    /// The input; set by setYyinput.
    TKxStream* yyinput = nullptr;
    /// Size of yyinput in bytes, taken by setYyinput.
    int64_t inputSize = 0;
    /// Set by the facade while it tokenizes an SQL*Plus command line; dialect rules end an open
    /// quoted literal at a line end while it is set.
    bool inSqlPlusLine = false;
    /// Set by the facade; dialect code reports tokenizer errors through it (kind spTokenlize).
    TParseErrorMessageProc OnParseErrorMessage;
    /// Text of the token being assembled by the dialect's rule actions.
    WideString literalbuf;
    /// Current start condition; 0 after construction and after yyclear.
    int yysstate = 0;
    /// 1 when the next match begins at the start of a line, else 0; 1 after yyclear.
    int lineStartState = 0;
    /// Entries on the match stack (used from index 1).
    int matchCount = 0;
    /// Rule numbers, from index 1; small at construction, doubled when full, so a lexer costs
    /// little to create and the stack grows only as long as the longest match needs.
    std::vector<int> matchStack;
    /// For each rule number 1..kMaxRules the `yytext` length at which it last matched; 0: none.
    std::vector<int> ruleMarks;
    /// Copied from the facade's IsQMarkToIdent: a lone "?" goes to the grammar as an identifier.
    bool IsQMarkToIdent = true;
    /// Echo output (put_char, echo).
    TKxStream* yyoutput = nullptr;
    /// Diagnostic output of the dialect rules.
    TKxStream* errorOutput = nullptr;
    /// The last line read, line end included; its characters from `linePos` on are still to be
    /// read, after those given back (pushBackBuffer).
    WideString currentLine;
    std::size_t linePos = 0;
    /// Lines read so far; column: 1 + characters taken from the current line; offset: zero-based
    /// input offset of the last character taken (-1 before the first).
    int lineNo = 0;
    int column = 0;
    int offset = -1;
    /// The column after the line end of each line before the current one, so that a match cut
    /// back over a line end (a literal that a SQL*Plus line ends) puts lineNo and column back.
    std::vector<int> lineEndColumns_;
    /// Where the next token starts; each dialect's yylexwrap copies these into the token it
    /// returns and then sets them from lineNo, column and offset + 1.
    int nextTokenLine = 1;
    int nextTokenColumn = 1;
    int nextTokenOffset = 0;
    /// Characters of the current match, used from index 1; yyleng of them are in use.
    TCharArray yytext;
    int yyleng = 0;
    /// Size of yytext; 2046 after construction (CheckyyTextBuf).
    int yytextCapacity = 0;
    /// The facade's delimiter character.
    WideChar delimiterChar = u';';
    /// The current DELIMITER text of the MySQL dialect.
    WideString delimiterText;
    /// Current automaton state.
    int yystate = 0;
    /// Last character of the previous match (0 when none).
    WideChar lastChar = 0;
    /// Rule found by the last yyfind.
    int yyrule = 0;
    /// Set by an action to take the next match instead; cleared by yyfind and yydefault.
    bool yyreject = false;
    /// Set by returni/returnc: yylex returns yyretval.
    bool yydone = false;
    /// What yylex returns once yydone is set.
    int yyretval = 0;
    /// Characters given back that are not where the current line holds them, in reverse order:
    /// the next character is at index pushBackCount. They are read before the rest of the line.
    int pushBackCount = 0;
    /// Size of the push-back buffer; 2046 after construction (CheckBuffer1).
    int pushBackCapacity = 0;
    TCharArray pushBackBuffer;
    /// Character last read by yyscan or yydefault, and its column in the tables.
    WideChar currentChar = 0;
    uint8_t tableChar = 0;

protected:
    /// The driver over a dialect's tables: returns what `yylex` returns. Runs `yyaction` for each
    /// rule taken, `yyunmatched` for a character no rule takes, and `yyendofinput` at the end,
    /// those of `Lexer` (this lexer's class, a final one) directly, or else through the virtual
    /// functions. Defined in kxlexlib_scan.h.
    template <class Lexer = TKxCustomLexer>
    int scanWith(const TKxLexTables& tables);
    /// The action of rule n; the match text is in yytext. The base does nothing.
    virtual void yyaction(int n);
    /// A character that no rule matches was taken from the input and is the whole of yytext.
    /// lexgen refuses rule files that leave a character from 1 to 255 unmatched, so only a NUL
    /// character gets here. The base keeps it as a token of its own with the code
    /// kUnmatchedCharCode; a dialect may return its own code or keep the character as text.
    virtual void yyunmatched(WideChar c);
    /// The input is exhausted and nothing matched: the base resets (`yyclear`) and returns 0.
    /// A dialect may first report an unterminated token and return its pending literal.
    virtual void yyendofinput();
    /// True once get_char found no input left (as opposed to reading a NUL character).
    bool inputEnded() const { return inputExhausted_; }

    // What the table-driven dialect lexers share.

    /// One scan over a dialect's tables, the flags of the last token cleared first.
    template <class Lexer>
    int scanToken(const TKxLexTables& tables) {
        textIsLiteral_ = false;
        resetAtEnd_ = false;
        return scanWith<Lexer>(tables);
    }
    /// The current match, as a view into yytext (valid until the next scan).
    std::u16string_view matchText() const {
        return std::u16string_view(yytext.data() + 1, static_cast<std::size_t>(yyleng));
    }
    /// Returns `code` with the literal buffer as the token's text.
    void returnLiteral(int code) {
        textIsLiteral_ = true;
        returni(code);
    }
    /// The end of the input in a dialect's yyendofinput: resets the scan and returns 0, or, for
    /// a literal or comment still open (`openCode` > 0, the code of its kind), reports it and
    /// returns its text as the last token: nothing of the input is dropped.
    void finishInput(int openCode);
    /// The first steps of a dialect's yylexwrap: scans the next token, sets code (the real token
    /// code) and kind (the kind the tables give, or -1) and moves the next token's position on;
    /// fills the token's code and position, and its text unless the code is 0. False when there
    /// is no token to convert (`token` null or code 0): yylexwrap then returns code. Scans with
    /// the `yylex` of `Lexer`, this lexer's class. Defined in kxlexlib_scan.h.
    template <class Lexer>
    bool scanIntoToken(TSourceToken*& token, int& code, int& kind);

    /// What one cut step of a dialect keeps of a run of operator characters: its first `keep`
    /// characters; once they stand as they are, `code` is the token's (a character's own code
    /// below 256), otherwise they are cut again and `code` means nothing.
    struct OperatorCut {
        std::size_t keep = 0;
        int code = 0;
    };
    /// The operator that begins the match `run`, of which the dialect's action kept the first n
    /// characters: `cut` (one cut step of the dialect) goes over the kept text until it stands
    /// as it is, so that written alone, with a blank after it, it scans back as the same token
    /// (b>=@x is b, ">=", @x); the rest of the match is given back. Returns the last step.
    template <class Cut>
    OperatorCut keepOperator(std::u16string_view run, std::size_t n, Cut&& cut) {
        OperatorCut kept = cut(run.substr(0, n));
        while (kept.keep != n) {
            n = kept.keep;
            kept = cut(run.substr(0, n));
        }
        if (n < run.size()) yyless(static_cast<int>(n));
        return kept;
    }
    /// Returns the token of an operator that stands as it is: the character's own code below
    /// 256, else the code itself.
    void returnOperator(const OperatorCut& kept) {
        if (kept.code < 256)
            returnc(static_cast<WideChar>(kept.code));
        else
            returni(kept.code);
    }
    /// Whether a comparison matched with blanks inside (a < > b, a ! = b) must give back all but
    /// its first character, because its last one begins a two-character operator with the next
    /// input character ("<>", "<=", ">=", "<<", ">>", "=>"): d < >= x is d, "<", ">=", x, never
    /// "< >" and "=". Peeks at the next character.
    bool spacedComparisonSplits(std::u16string_view text);

    /// Set by an action whose token text is the literal buffer rather than the match.
    bool textIsLiteral_ = false;
    /// Set when the end of the input reset the scanner during the last yylex.
    bool resetAtEnd_ = false;

private:
    std::unique_ptr<TWideStringList> customizedKeywords_;
    std::unique_ptr<TWideStringList> customizedNonKeywords_;
    /// True once get_char found no input left (as opposed to reading a NUL character).
    bool inputExhausted_ = false;

    /// Reads the next character into yytext, as yyscan, and sets tableChar.
    void takeChar();
    /// Fills the match stack and the marks from the states the last scan passed, walked again.
    void fillMatchStack();

    /// The tables of the last scan while its match stack is not filled: the scan noted only the
    /// deepest state that matches, of length pendingLength_ (-1: none) and first rule
    /// pendingRule_; pendingFirst_ until yyfind answered with that rule.
    const TKxLexTables* pendingTables_ = nullptr;
    int pendingLength_ = -1;
    int pendingRule_ = 0;
    bool pendingFirst_ = false;
    /// At index 0, the state the last quick scan began in.
    std::vector<int32_t> statePath_;

    /// yyinput as the streams readln reads in place, or nullptr.
    TKxMemoryStream* inputMemory_ = nullptr;
    TKxLinesStream* inputLines_ = nullptr;

    /// The next states of the tables in use (shared by every lexer of those tables); see
    /// kxlexlib.cpp.
    const TKxLexTables* nextStatesOf_ = nullptr;
    struct TKxNextStates* nextStates_ = nullptr;
};

extern template int TKxCustomLexer::scanWith<TKxCustomLexer>(const TKxLexTables& tables);

// The two steps the driver runs for every state it passes, defined here so they are inlined.

inline void TKxCustomLexer::yymark(int n) {
    if (n > kMaxRules || n < 1) fatal("too many rules");
    ruleMarks[static_cast<std::size_t>(n)] = yyleng;
}

inline void TKxCustomLexer::yymatch(int n) {
    // The match stack's rules index the marks: keep them inside.
    if (n > kMaxRules || n < 1) fatal("too many rules");
    ++matchCount;
    if (matchCount >= static_cast<int>(matchStack.size())) matchStack.resize(matchStack.size() * 2);
    matchStack[static_cast<std::size_t>(matchCount)] = n;
}

/// Token type of a single-character token under the common mapping of the dialect lexers.
TTokenType defaultSingleCharTokenType(WideChar c);

/// Whether c is one of chars (scanner actions of the dialect lexers).
inline bool isOneOf(WideChar c, std::u16string_view chars) {
    return chars.find(c) != std::u16string_view::npos;
}

/// The text under simple case folding, code point by code point, into out: two words are equal
/// under MyCompareTextLocaleIndependant exactly when their folded texts are equal (the keyword
/// indexes of the dialect lexers).
void foldInto(std::u16string_view text, std::u16string& out);

}  // namespace zant
