// TKxLexerMssql: the lexer of the SQL Server dialect, which also serves the generic dialect. It
// classifies words by two sorted tables (keywords, and the @@ system variables), cuts text into
// tokens with the scanner rules of kxlexmssql.lexrules, and fills each TSourceToken with the
// codes and kinds the T-SQL grammar reads.
#pragma once

#include <string_view>
#include <vector>

#include "core/kxlexlib.h"

namespace zant {

/// TKxLexerMssql – the T-SQL lexer. Its word tables are filled in the constructor and never
/// change afterwards. Used by one thread at a time.
class TKxLexerMssql final : public TKxCustomLexer {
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
        kBracketedName = 10,
        kBraceLiteral = 12,
    };

    explicit TKxLexerMssql(TKxComponent* AOwner = nullptr);
    ~TKxLexerMssql() override;
    const char* ClassName() const override { return "TKxLexerMssql"; }

    /// Scans one token: its code, or code × 1000 + kind for a keyword; 0 at the end of the input.
    int yylex() override;
    /// Runs yylex once and fills the caller's token (text, position, code, token type, word
    /// type, comment style); returns the token's grammar code, 0 at the end of the input.
    int yylexwrap(TSourceToken*& token) override;

    // Word tables.

    /// Empties the keyword table and fills it from the keyword data, in table order.
    void initdbkeywords();
    /// Empties the system-variable table and fills it from the keyword data, in table order.
    void initsystemvariables();
    /// Appends one row to the keyword table (no sorting, no duplicate check).
    void addkeyword(const WideString& text, int16_t code, TTokenType kind);
    /// Appends one row to the system-variable table (no sorting, no duplicate check).
    void addsystemvariables(const WideString& text, int16_t code, TTokenType kind);
    /// True when `text` is a keyword; then `value` = code × 1000 + kind (untouched otherwise).
    bool IsKeyword(std::u16string_view text, int& value) const override;
    /// True when `text` is "@@" followed by a system variable's name; then `code` is its code.
    bool Issystemvariables(std::u16string_view text, int& code) const;

    /// The token text of the last yylex: the match, or the literal buffer for literals.
    WideString tokenText() const;

    const std::vector<TRWord>& keywordTable() const { return keywords_.rows(); }
    const std::vector<TRWord>& systemVariableTable() const { return systemVariables_.rows(); }

protected:
    void yyaction(int n) override;
    void yyunmatched(WideChar c) override;
    void yyendofinput() override;

private:
    // The literal buffer (the run time's literalbuf): the whole token being collected.
    void startlit() { literalbuf.clear(); }
    void addlit(std::u16string_view text) { literalbuf.append(text); }
    void addlitchar(WideChar c) { literalbuf.push_back(c); }
    /// Reads the next input character and gives it back.
    WideChar peekChar();
    /// Whether the scanner is inside a quoted name or a brace literal.
    bool inQuotedName() const;
    /// Whether the scanner is inside a literal or a comment (any condition but the first two).
    bool inLiteral() const { return yysstate != kInitial && yysstate != kNormal; }
    /// Rule 11 and the body rules of quoted names: appends the text, and the line feed that
    /// follows it when one does.
    void appendBodyPiece(std::u16string_view text);
    /// Rule 16 (closing bracket) and rule 19 (closing brace): a doubled closing character is
    /// text; a single one ends the name.
    void closeOrDouble(WideChar closing);
    /// Rule 28, the run of operator characters (outside and inside a comment).
    void operatorAction(std::u16string_view text);
    /// One cut step of rule 28 over a run that ends where `t` ends (IDENT for a lone "#", which
    /// is a name).
    static OperatorCut cutOperator(std::u16string_view t);
    /// Returns the token of an operator that stands as it is (a name for a lone "#").
    void operatorToken(const OperatorCut& kept, std::u16string_view text);
    /// Rule 32: a keyword's code × 1000 + kind, or IDENT.
    void nameAction(std::u16string_view text);

    TRWordTable keywords_;
    TRWordTable systemVariables_;
    /// Number of "/*" opened inside the current comment.
    int commentDepth_ = 0;
    /// Code of the last token that was not a blank, line break or comment; 0 at the start.
    int lastWordCode_ = 0;
};

}  // namespace zant
