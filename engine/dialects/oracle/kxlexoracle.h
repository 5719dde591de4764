// TKxLexerOracle: the lexer of the Oracle dialect. One lexer serves Oracle SQL, PL/SQL and
// SQL*Plus command lines: it classifies words by the sorted keyword table of oracle_keywords.txt,
// cuts text into tokens with the scanner rules of kxlexoracle.lexrules (comments with optimizer
// hints, strings with N'...' and q'[...]', quoted names, numbers, bind and substitution
// variables, operators and labels), and fills each TSourceToken with the codes and kinds the
// facade and the Oracle grammars read.
#pragma once

#include <string_view>
#include <vector>

#include "core/kxlexlib.h"

namespace zant {

/// TKxLexerOracle – the Oracle lexer. Its keyword table is filled in the constructor and never
/// changes afterwards. Used by one thread at a time.
class TKxLexerOracle final : public TKxCustomLexer {
    // The driver calls the actions directly.
    friend class TKxCustomLexer;

public:
    /// Start conditions of the scanner.
    enum : int {
        kInitial = 0,
        kNormal = 2,
        kComment = 4,
        kDoubleQuotedName = 6,
        kString = 8,
        kQuoteDelimitedString = 10,
    };

    explicit TKxLexerOracle(TKxComponent* AOwner = nullptr);
    ~TKxLexerOracle() override;
    const char* ClassName() const override { return "TKxLexerOracle"; }

    /// Scans one token: its code, or code × 1000 + kind for a keyword; 0 at the end of the input.
    int yylex() override;
    /// Runs yylex once and fills the caller's token (text, position, code, token type, word
    /// type, comment style); returns the token's grammar code, 0 at the end of the input.
    int yylexwrap(TSourceToken*& token) override;

    /// Empties the keyword table and fills it from the keyword data, in table order.
    void initdbkeywords();
    /// Appends one row to the keyword table (no sorting, no duplicate check).
    void addkeyword(const WideString& text, int16_t code, TTokenType kind);
    /// True when `text` is a keyword; then `value` = code × 1000 + kind (untouched otherwise).
    bool IsKeyword(std::u16string_view text, int& value) const;

    /// Whether `close` is the partner of the q-quote delimiter `open`: ")" for "(", ">" for "<",
    /// "]" for "[", "}" for "{", the same character for any other.
    static bool matchOracleQuoteDelimiter(WideChar open, WideChar close);

    /// The token text of the last yylex: the match, or the literal buffer for literals.
    WideString tokenText() const;
    const std::vector<TRWord>& keywordTable() const { return keywords_.rows(); }

protected:
    void yyaction(int n) override;
    void yyunmatched(WideChar c) override;
    void yyendofinput() override;

private:
    void startlit() { literalbuf.clear(); }
    void addlit(std::u16string_view text) { literalbuf.append(text); }
    void addlitchar(WideChar c) { literalbuf.push_back(c); }
    /// Reads the next input character and gives it back.
    WideChar peekChar();
    /// Whether the scanner is inside a literal or a comment.
    bool inLiteral() const { return yysstate != kInitial && yysstate != kNormal; }
    /// Rules 14 and 20: a body run of a string or a quoted name. Before a line feed the
    /// literal ends there in a SQL*Plus command line; elsewhere the line feed joins it.
    void bodyRun(std::u16string_view text, int code);
    /// Rules 7 and 17: a line feed inside a string or a quoted name.
    void lineFeedInLiteral(std::u16string_view text, int code);
    /// Rules 4 and 10: a run of comment or q-quoted text. In a SQL*Plus command line the token
    /// ends before the line end, as a string does there; elsewhere the run is text.
    void endAtSqlplusLineEnd(std::u16string_view text, int code);
    /// Rule 26, a run of operator characters.
    void operatorAction(std::u16string_view text);
    /// Rule 30: a keyword's code × 1000 + kind, or IDENT.
    void nameAction(std::u16string_view text);

    TRWordTable keywords_;
    /// Number of "/*+" opened inside the current comment; 0 at each comment start.
    int commentDepth_ = 0;
};

}  // namespace zant
