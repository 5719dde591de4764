// TKxLexerdb2: the lexer of the DB2 dialect. It classifies words by one sorted keyword table,
// cuts text into tokens with the scanner rules of kxlexdb2.lexrules, and fills each
// TSourceToken with the codes and kinds the DB2 grammar and the facade's DB2 passes read.
#pragma once

#include <string_view>
#include <vector>

#include "core/kxlexlib.h"

namespace zant {

/// TKxLexerdb2 – the DB2 lexer. Its keyword table is filled in the constructor and never
/// changes afterwards. Used by one thread at a time.
class TKxLexerdb2 final : public TKxCustomLexer {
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
    };

    explicit TKxLexerdb2(TKxComponent* AOwner = nullptr);
    ~TKxLexerdb2() override;
    const char* ClassName() const override { return "TKxLexerdb2"; }

    /// Scans one token: its code, or code × 1000 + kind for a keyword; 0 at the end of the input.
    int yylex() override;
    /// Runs yylex once and fills the caller's token (text, position, code, token type, word
    /// type, comment style); returns the token's code, 0 at the end of the input.
    int yylexwrap(TSourceToken*& token) override;

    /// Empties the keyword table and fills it from the keyword data, in table order.
    void initdbkeywords();
    /// Appends one row to the keyword table (no sorting, no duplicate check).
    void addkeyword(const WideString& text, int16_t code, TTokenType kind);
    /// True when `text` is a keyword; then `value` = code × 1000 + kind (untouched otherwise).
    bool IsKeyword(std::u16string_view text, int& value) const override;

    /// Whether the character is one of ~ ! @ # ^ & | ? $ % and the backquote.
    static bool isopchar(WideChar c);
    /// Whether the character is one of , ( ) [ ] . ; $ : + - * / % ^ < > =.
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
    WideChar peekChar();
    /// Whether the scanner is inside a literal or a comment (any condition but the first two).
    bool inLiteral() const { return yysstate != kInitial && yysstate != kNormal; }
    /// Rule 23, the run of operator characters (outside and inside a comment).
    void operatorAction(std::u16string_view text);
    /// One cut step of rule 23 over a run that ends where `t` ends.
    static OperatorCut cutOperator(std::u16string_view t);
    /// Rule 27: a keyword's code × 1000 + kind, or TOK_IDENT.
    void nameAction(std::u16string_view text);

    TRWordTable keywords_;
    /// Number of "/*" opened inside the current comment.
    int commentDepth_ = 0;
    /// The code an unterminated literal is handed on with at the end of the input.
    int openLiteralCode_ = 0;
};

}  // namespace zant
