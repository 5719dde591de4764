// TKxLexerMsaccess: the lexer of the Access dialect. It cuts text into tokens with the scanner
// rules of kxlexmsaccess.lexrules, classifies words by its sorted keyword table, and fills each
// TSourceToken with the codes and kinds the Access grammar, the splitter and the writers read.
#pragma once

#include <string_view>
#include <vector>

#include "core/kxlexlib.h"

namespace zant {

/// TKxLexerMsaccess – the Access lexer. Its keyword table is filled in the constructor. #date#
/// literals come back as strings, [names] and "names" as names, "@" and a name as a variable.
/// Used by one thread at a time.
class TKxLexerMsaccess final : public TKxCustomLexer {
    // The driver calls the actions directly.
    friend class TKxCustomLexer;

public:
    /// Start conditions of the scanner.
    enum : int {
        kInitial = 0,
        kNormal = 2,
        kComment = 4,
        kDoubleQuoted = 6,
        kQuotedString = 8,
        kBracketed = 10,
    };

    explicit TKxLexerMsaccess(TKxComponent* AOwner = nullptr);
    ~TKxLexerMsaccess() override;
    const char* ClassName() const override { return "TKxLexerMsaccess"; }

    /// Scans one token: its code, or code × 1000 + kind for a keyword; 0 at the end of the input.
    int yylex() override;
    /// Runs yylex once and fills the caller's token; returns the code handed on to the grammar
    /// (":=" 268, ".." 269, "<<" 270, ">>" 271, a lone "?" 264 while the question-mark flag is
    /// set, a keyword that is parsed as a name 264), 0 at the end of the input.
    int yylexwrap(TSourceToken*& token) override;

    /// Empties the keyword table and fills it from the keyword data, in table order.
    void initdbkeywords();
    /// Appends one row to the keyword table (no sorting, no duplicate check).
    void addkeyword(const WideString& text, int16_t code, TTokenType kind);
    /// True when `text` is a keyword; then `value` = code × 1000 + kind (untouched otherwise).
    bool IsKeyword(std::u16string_view text, int& value) const override;

    /// Characters that keep a trailing sign in an operator run (?- stays one operator).
    static bool isopchar(WideChar c);
    /// Characters that make a one-character operator come back as their own code.
    static bool isselfchar(WideChar c);

    const std::vector<TRWord>& keywordTable() const { return keywords_.rows(); }

protected:
    void yyaction(int n) override;
    void yyunmatched(WideChar c) override;
    void yyendofinput() override;

private:
    void startlit() { literalbuf.clear(); }
    void addlit(std::u16string_view text) { literalbuf.append(text); }
    void addlitchar(WideChar c) { literalbuf.push_back(c); }
    /// Enters a literal condition with `text` as the start of its literal.
    void openLiteral(int condition, std::u16string_view text);
    /// Reads the next input character and gives it back.
    WideChar peekChar();
    /// A line break inside a string or a quoted name: text, or the end of the literal while the
    /// run time's line-end flag is set.
    void literalLineBreak(std::u16string_view text, int code);
    /// Rule 11, a run of operator characters.
    void operatorAction(std::u16string_view text);
    /// For a match that begins with a "#" rule 15 did not take: reads on to the next "#" of the
    /// line, past the NUL characters that no rule matches; true when one closes the date (the
    /// match is then the whole literal), else the match is left as it was.
    bool takeDateAcrossNul();
    /// One cut step of rule 11 over a run that ends where `t` ends.
    static OperatorCut cutOperator(std::u16string_view t);

    TRWordTable keywords_;
    /// Number of "/*" opened inside the current comment.
    int commentDepth_ = 0;
};

}  // namespace zant
