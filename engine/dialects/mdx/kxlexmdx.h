// TKxLexerMdx: the lexer of the MDX dialect. It cuts text into tokens with the scanner rules of
// kxlexmdx.lexrules (bracketed names, member keys, strings, comments, MDX operators), looks words
// up in one sorted keyword table, and fills each TSourceToken with the codes and kinds the MDX
// grammar reads. It does not consult the customized keyword lists.
#pragma once

#include <string_view>
#include <vector>

#include "core/kxlexlib.h"

namespace zant {

/// TKxLexerMdx – the MDX lexer. Its keyword table is filled in the constructor and never changes
/// afterwards; it is sorted by MyCompareTextLocaleIndependant (the lookup's comparison), after
/// one empty row. Used by one thread at a time.
class TKxLexerMdx final : public TKxCustomLexer {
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
    };

    explicit TKxLexerMdx(TKxComponent* AOwner = nullptr);
    ~TKxLexerMdx() override;
    const char* ClassName() const override { return "TKxLexerMdx"; }

    /// Scans one token: its code, or code × 1000 + kind for a keyword; 0 at the end of the input.
    int yylex() override;
    /// Runs yylex once and fills the caller's token (text, position, code, token type, word
    /// type, comment style); returns the token's grammar code, 0 at the end of the input.
    int yylexwrap(TSourceToken*& token) override;

    /// Fills the keyword table: one empty row first, then the keyword data in table order.
    void initdbkeywords();
    /// Appends one row to the keyword table (no sorting, no duplicate check).
    void addkeyword(const WideString& text, int16_t code, TTokenType kind);
    /// True when `text` is a keyword; then `value` = code × 1000 + kind (untouched otherwise).
    bool IsKeyword(std::u16string_view text, int& value) const;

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
    /// Whether the scanner is inside a literal or a comment (any condition but the first two).
    bool inLiteral() const { return yysstate != kInitial && yysstate != kNormal; }
    /// The body rules of quoted and bracketed names: appends the text, and the line feed that
    /// follows it when one does.
    void appendBodyPiece(std::u16string_view text);
    /// Rule 11, the text of a string: a backslash after it takes the next character along.
    void appendStringPiece(std::u16string_view text);
    /// Rule 17: a doubled "]" is text; a single one ends the name.
    void closeBracket();
    /// Rule 26, the run of operator characters (outside and inside a comment).
    void operatorAction(std::u16string_view text);

    TRWordTable keywords_;
    /// Number of "/*" opened inside the current comment.
    int commentDepth_ = 0;
};

}  // namespace zant
