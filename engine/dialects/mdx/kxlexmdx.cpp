// The MDX lexer: the keyword table and its lookup, the actions of the scanner rules in
// kxlexmdx.lexrules, and the conversion of each match into a TSourceToken.
#include "dialects/mdx/kxlexmdx.h"

#include "core/kxbasetype_text.h"
#include "core/kxlexlib_scan.h"
#include "core/sourcetoken.h"
#include "dialects/mdx/kxlexmdxtables.h"
#include "dialects/mdx/mdx_keywords.h"

namespace zant {

namespace kw = mdx_keywords;

namespace {

constexpr WideChar kLF = u'\n';
/// Longest run of operator characters the scanner takes at once (rule 26 of the rule file).
constexpr std::size_t kMaxOperatorRun = 64;

/// Token type of a single-character token.
TTokenType singleCharTokenType(WideChar c) {
    switch (c) {
        case u'$': return ttDolorSign;
        case u'(': return ttOpenBracket;
        case u')': return ttCloseBracket;
        case u'*': return ttMulti;
        case u'+': return ttPlus;
        case u',': return ttComma;
        case u'-': return ttMinus;
        case u'.': return ttDot;
        case u'/': return ttDiv;
        case u':': return ttColon;
        case u';': return ttSemicolon;
        case u'<': return ttLessThan;
        case u'=': return ttEquals;
        case u'>': return ttGreaterThan;
        case u'@': return ttAtSign;
        case u'[': return ttOpenSquareBracket;
        case u']': return ttCloseSquareBracket;
        case u'^': return ttHat;
        default: return ttSingleCharOperator;
    }
}

}  // namespace

TKxLexerMdx::TKxLexerMdx(TKxComponent* AOwner) : TKxCustomLexer(AOwner) { initdbkeywords(); }

TKxLexerMdx::~TKxLexerMdx() = default;

// ---- Keyword table -------------------------------------------------------------------------

void TKxLexerMdx::initdbkeywords() {
    // Row 0 is empty; it sorts before every word, so the binary search may include it.
    static const auto builtIn = TRWordTable::make(kw::keywords, 1);
    keywords_.share(builtIn);
}

void TKxLexerMdx::addkeyword(const WideString& text, int16_t code, TTokenType kind) {
    keywords_.add(TRWord{text, code, kind});
}

bool TKxLexerMdx::IsKeyword(std::u16string_view text, int& value) const {
    // The empty row before the data would answer for an empty text.
    if (text.empty()) return false;
    const int index = keywords_.find(text);
    if (index < 0) return false;
    value = keywords_[index].code * 1000 + static_cast<int>(keywords_[index].kind);
    return true;
}

// ---- Scanner -------------------------------------------------------------------------------

int TKxLexerMdx::yylex() {
    return scanToken<TKxLexerMdx>(kxlexmdxTables);
}

WideChar TKxLexerMdx::peekChar() {
    const WideChar c = get_char();
    unget_char(c);
    return c;
}

void TKxLexerMdx::appendBodyPiece(std::u16string_view text) {
    addlit(text);
    const WideChar c = get_char();
    if (c == kLF)
        addlitchar(c);
    else
        unget_char(c);
}

void TKxLexerMdx::appendStringPiece(std::u16string_view text) {
    addlit(text);
    const WideChar c = get_char();
    if (c == kLF) {
        addlitchar(c);
    } else if (c == u'\\') {
        addlitchar(c);
        const WideChar escaped = get_char();
        if (escaped == 0 && inputEnded())
            unget_char(escaped);
        else
            addlitchar(escaped);
    } else {
        unget_char(c);
    }
}

void TKxLexerMdx::closeBracket() {
    const WideChar c = get_char();
    if (c == u']') {
        addlit(u"]]");
        return;
    }
    unget_char(c);
    // Names are kept whole, however long: a cut would lose text.
    start(kNormal);
    addlitchar(u']');
    returnLiteral(kw::BRACKETED_NAME);
}

void TKxLexerMdx::operatorAction(std::u16string_view whole) {
    // The rule takes at most kMaxOperatorRun characters; when it took that many the run may go
    // on, and its last character may begin a "*/", "/*", "--" or "//" with the next one: that
    // character is given back, so that the next scan sees the pair.
    const bool mayGoOn = whole.size() >= kMaxOperatorRun;
    if (yysstate == kComment) {
        const std::size_t close = whole.find(u"*/");
        if (close == WideString::npos) {
            std::size_t taken = whole.find(u"/*", 1);
            if (taken == WideString::npos) taken = mayGoOn ? whole.size() - 1 : whole.size();
            addlit(whole.substr(0, taken));
            yyless(static_cast<int>(taken));
            return;
        }
        addlit(whole.substr(0, close + 2));
        yyless(static_cast<int>(close) + 2);
        if (commentDepth_ > 0) {
            --commentDepth_;
            return;
        }
        start(kNormal);
        returnLiteral(kw::SLASH_STAR_COMMENT);
        return;
    }

    // A comment opener inside the run ends the operator before it: x=/*c*/1, x=//c.
    std::size_t n = whole.size();
    for (std::u16string_view opener : {u"/*", u"--", u"//"}) {
        const std::size_t at = whole.find(opener);
        if (at != WideString::npos && at < n) n = at;
    }
    if (n == whole.size() && mayGoOn) --n;
    if (n == 0) n = 1;
    // Trailing signs belong to what follows (x>=-1), unless the run holds a character that makes
    // it an operator of its own.
    std::size_t firstMarker = n;
    for (std::size_t i = 0; i < n && firstMarker == n; ++i)
        if (isOneOf(whole[i], u"~!@#^&|`?$%")) firstMarker = i;
    while (n > 1 && (whole[n - 1] == u'+' || whole[n - 1] == u'-') && firstMarker >= n - 1) --n;
    if (n < whole.size()) yyless(static_cast<int>(n));
    const std::u16string_view t = whole.substr(0, n);
    // The kept text has the code it has written alone: a character of rule 24 its own, a
    // comparison rule 25's (x<=-1 is x, "<=", "-", 1).
    if (n == 1 && isOneOf(t[0], u",()[].;$:+-*/%^<>=@|")) {
        returnc(t[0]);
    } else if (t == u"<=" || t == u"<>" || t == u">=") {
        returni(kw::SPACED_COMPARE_OP);
    } else if (n > 2 && t[0] == u'|' && t[1] == u'|') {
        yyless(2);
        returni(kw::OPERATOR);
    } else {
        returni(kw::OPERATOR);
    }
}

void TKxLexerMdx::yyaction(int n) {
    // A view of the match: actions only shorten it (yyless), so its characters stay in place.
    const std::u16string_view text = matchText();
    switch (n) {
        case 1:  // "*/" in a comment
            addlit(text);
            if (commentDepth_ > 0) {
                --commentDepth_;
            } else {
                start(kNormal);
                returnLiteral(kw::SLASH_STAR_COMMENT);
            }
            return;
        case 2:  // "/*" nested in a comment
            ++commentDepth_;
            yyless(2);
            addlit(text.substr(0, 2));
            return;
        case 3:  // "/*" opens a comment; inside another literal it is text
            if (inLiteral()) {
                addlit(text);
                return;
            }
            commentDepth_ = 0;
            start(kComment);
            startlit();
            yyless(2);
            addlit(text.substr(0, 2));
            return;
        case 4:  // comment text
        case 5:
        case 7:   // line breaks in a string
        case 10:  // doubled quote in a string
        case 12:  // a backslash and what follows it, up to the next quote
        case 14:  // doubled double quote
        case 18:  // line breaks in a bracketed name
            addlit(text);
            return;
        case 6:  // closing quote
            start(kNormal);
            addlit(text);
            returnLiteral(kw::STRING_LITERAL);
            return;
        case 8:  // N'
            if (yysstate == kString) {
                // The N is text of the string; the quote closes it.
                addlitchar(text[0]);
                yyless(1);
            } else if (inLiteral()) {
                addlit(text);
            } else {
                start(kString);
                startlit();
                addlit(text);
            }
            return;
        case 9: {  // opening quote
            if (inLiteral()) {
                addlit(text);
                return;
            }
            start(kString);
            startlit();
            addlit(text);
            // Quote, backslash, quote is one complete string. Each character read is given back
            // at once when it does not fit: after the end of the input the run time drops a NUL
            // given back, and the NUL read before it would go with it.
            const WideChar c1 = get_char();
            if (c1 != u'\\') {
                unget_char(c1);
                return;
            }
            const WideChar c2 = get_char();
            if (c2 == u'\'') {
                start(kNormal);
                addlitchar(c1);
                addlitchar(c2);
                returnLiteral(kw::STRING_LITERAL);
                return;
            }
            unget_char(c2);
            unget_char(c1);
            return;
        }
        case 11:  // string text
            appendStringPiece(text);
            return;
        case 13:  // closing double quote; names are kept whole
            start(kNormal);
            addlit(text);
            returnLiteral(kw::IDENT);
            return;
        case 15:  // opening double quote
        case 19:  // opening bracket, [ or &[
            if (inLiteral()) {
                addlit(text);
                return;
            }
            start(n == 15 ? kDoubleQuotedName : kBracketedName);
            startlit();
            addlit(text);
            return;
        case 16:  // text of a double-quoted name
        case 20:  // text of a bracketed name
            appendBodyPiece(text);
            return;
        case 17:
            closeBracket();
            return;
        case 21:  // line breaks
            if (inLiteral()) {
                addlit(text);
                return;
            }
            returni(kw::LINE_BREAK);
            return;
        case 22:
            if (inLiteral()) {
                addlit(text);
                return;
            }
            returni(kw::WHITESPACE);
            return;
        case 23:
            // A NUL character matches no rule, so the match stops before one; it is text of the
            // comment, which runs on to the line end.
            for (;;) {
                yyscan();
                if (currentChar == u'\r' || currentChar == u'\n' ||
                    (currentChar == 0 && inputEnded())) {
                    yyless(yyleng - 1);
                    break;
                }
            }
            returni(kw::DOUBLE_DASH_COMMENT);
            return;
        case 26:
            if (yysstate == kComment || !inLiteral()) {
                operatorAction(text);
                return;
            }
            addlit(text);
            return;
        default:
            break;
    }
    // The remaining rules make tokens outside literals; inside one their text stays in it.
    if (inLiteral()) {
        addlit(text);
        return;
    }
    switch (n) {
        case 24:
            // ":=" and "::" are no operators here, but written together they stay as written:
            // read apart, they would be written ": =" and ": :".
            if (text[0] == u':' && (peekChar() == u'=' || peekChar() == u':')) {
                yyscan();
                returni(kw::OPERATOR);
                return;
            }
            returnc(text[0]);
            return;
        case 25:
            // Written apart, the comparison is its first character alone when its last one begins
            // an operator with the next input character: d < >= x is d, "<", ">=", x.
            if (spacedComparisonSplits(text)) {
                yyless(1);
                returnc(text[0]);
                return;
            }
            returni(kw::SPACED_COMPARE_OP);
            return;
        case 27:
            returni(kw::INTEGER_LITERAL);
            return;
        case 28:  // "1." before "." is the integer of a range: 1..5
            if (text.back() == u'.' && peekChar() == u'.') {
                yyless(yyleng - 1);
                returni(kw::INTEGER_LITERAL);
                return;
            }
            returni(kw::REAL_LITERAL);
            return;
        case 29: {
            // 0x1F is a number, but before another name character the "0" stands alone and the
            // name begins at the "x": 0xIF is 0 and xIF, never 0x and IF.
            const WideChar next = peekChar();
            if ((text[1] == u'x' || text[1] == u'X') &&
                ((next >= u'A' && next <= u'Z') || (next >= u'a' && next <= u'z') ||
                 next == u'_' || next == u'#' || next == u'$' || next == u'@' || next >= 0x80)) {
                yyless(1);
                returni(kw::INTEGER_LITERAL);
                return;
            }
            returni(kw::REAL_LITERAL);
            return;
        }
        case 30:
            returni(kw::IDENT);
            return;
        case 31: {
            int value = 0;
            returni(IsKeyword(text, value) ? value : kw::IDENT);
            return;
        }
        case 32:
            // "~" is no operator character, but "~=" written together stays as written: read
            // apart, it would be written "~ =".
            if (text[0] == u'~' && peekChar() == u'=') {
                yyscan();
                returni(kw::OPERATOR);
                return;
            }
            returni(kw::INVALID_CHAR);
            return;
        default:
            return;
    }
}

void TKxLexerMdx::yyunmatched(WideChar c) {
    // Only a NUL character gets here. Inside a literal it is text; elsewhere a token of its own,
    // and scanning goes on after it.
    if (inLiteral()) {
        addlitchar(c);
        return;
    }
    returni(kw::INVALID_CHAR);
}

void TKxLexerMdx::yyendofinput() {
    // An open literal or comment keeps its kind.
    int open = 0;
    if (inLiteral()) {
        switch (yysstate) {
            case kComment:
                open = kw::SLASH_STAR_COMMENT;
                break;
            case kDoubleQuotedName:
                open = kw::IDENT;
                break;
            case kBracketedName:
                open = kw::BRACKETED_NAME;
                break;
            default:
                open = kw::STRING_LITERAL;
                break;
        }
    }
    finishInput(open);
}

// ---- Token conversion ----------------------------------------------------------------------

int TKxLexerMdx::yylexwrap(TSourceToken*& token) {
    int code = 0;
    int kind = -1;
    if (!scanIntoToken<TKxLexerMdx>(token, code, kind)) return code;
    const WideString& text = token->AsText;
    TTokenType type = token->TokenType;
    TWordType wordType = wtReservedWord;
    switch (code) {
        case kw::DOUBLE_DASH_COMMENT:
            type = ttDoublehyphenComment;
            wordType = wtBuiltInConstant;
            token->CommentStyle = eDoublehyphen;
            break;
        case kw::SLASH_STAR_COMMENT:
            type = ttSlashStarComment;
            wordType = wtBuiltInConstant;
            token->CommentStyle = eSlashStar;
            break;
        case kw::WHITESPACE:
            type = ttWhiteSpace;
            wordType = wtReservedWordDirective;
            break;
        case kw::LINE_BREAK:
            type = ttReturn;
            wordType = wtReservedWordDirective;
            break;
        case kw::SPACED_COMPARE_OP:
            type = ttMultiCharOperator;
            wordType = wtOperator;
            if (text.front() == u'<' && text.back() == u'>')
                code = kw::NOT_EQUAL;
            else if (text.front() == u'>' && text.back() == u'=')
                code = kw::GREATER_EQUAL;
            else
                code = kw::LESS_EQUAL;
            break;
        case kw::OPERATOR:
            type = ttMultiCharOperator;
            wordType = wtOperator;
            if (text == u"?" && IsQMarkToIdent) code = kw::IDENT;
            break;
        case kw::INTEGER_LITERAL:
        case kw::REAL_LITERAL:
            type = ttNumber;
            wordType = wtBuiltInConstant;
            break;
        case kw::STRING_LITERAL:
            type = ttSQString;
            wordType = wtBuiltInConstant;
            break;
        case kw::IDENT:
        case kw::BRACKETED_NAME:
            wordType = wtIdentifier;
            if (!text.empty() && text[0] == u'&') {
                // A member key keeps the type its token had; a fresh token's is ttUnknown.
                code = kw::KEY_REF;
            } else if (!text.empty() && text[0] == u'"') {
                type = ttDQString;
            } else if (!text.empty() && text[0] == u'[') {
                type = ttDBString;
            } else {
                type = ttIdentifier;
            }
            break;
        default:
            if (code >= 1 && code <= 254) {
                type = singleCharTokenType(static_cast<WideChar>(code));
                wordType = wtOperator;
                break;
            }
            type = kind >= 0 ? static_cast<TTokenType>(kind) : ttKeyWord;
            break;
    }
    token->TokenCode = code;
    token->TokenType = type;
    token->WordType = wordType;
    return code;
}

}  // namespace zant
