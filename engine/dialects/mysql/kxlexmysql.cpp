// The MySQL lexer: keyword table and lookup, the actions of the scanner rules in
// kxlexmysql.lexrules, and the conversion of each match into a TSourceToken.
#include "dialects/mysql/kxlexmysql.h"

#include "core/kxbasetype_text.h"
#include "core/kxlexlib_scan.h"
#include "core/sourcetoken.h"
#include "dialects/mysql/kxlexmysqltables.h"
#include "dialects/mysql/mysql_keywords.h"

namespace zant {

namespace kw = mysql_keywords;

namespace {

constexpr WideChar kLF = u'\n';
/// Longest run of operator characters the scanner takes at once (rule 12 of the rule file).
constexpr std::size_t kMaxOperatorRun = 64;

bool isNameChar(WideChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'$' || c == u'@' || c >= 0x80;
}

/// Token type of a single-character token.
TTokenType singleCharTokenType(WideChar c) {
    switch (c) {
        case u'$':
            return ttDolorSign;
        case u'(':
            return ttOpenBracket;
        case u')':
            return ttCloseBracket;
        case u'*':
            return ttMulti;
        case u'+':
            return ttPlus;
        case u',':
            return ttComma;
        case u'-':
            return ttMinus;
        case u'.':
            return ttDot;
        case u'/':
            return ttDiv;
        case u':':
            return ttColon;
        case u';':
            return ttSemicolon;
        case u'<':
            return ttLessThan;
        case u'=':
            return ttEquals;
        case u'>':
            return ttGreaterThan;
        case u'@':
            return ttAtSign;
        case u']':
            return ttCloseSquareBracket;
        case u'^':
            return ttHat;
        default:
            return ttSingleCharOperator;
    }
}

}  // namespace

TKxLexerMySQL::TKxLexerMySQL(TKxComponent* AOwner) : TKxCustomLexer(AOwner) { initdbkeywords(); }

TKxLexerMySQL::~TKxLexerMySQL() = default;

bool TKxLexerMySQL::isopchar(WideChar c) { return isOneOf(c, u"~!@#^&|`?$%"); }

bool TKxLexerMySQL::isselfchar(WideChar c) { return isOneOf(c, u",()[].;$:+-*/%^<>="); }

// ---- Keyword table -------------------------------------------------------------------------

void TKxLexerMySQL::initdbkeywords() {
    static const auto builtIn = TRWordTable::make(kw::keywords);
    keywords_.share(builtIn);
}

void TKxLexerMySQL::addkeyword(const WideString& text, int16_t code, TTokenType kind) {
    keywords_.add(TRWord{text, code, kind});
}

bool TKxLexerMySQL::IsKeyword(std::u16string_view text, int& value) const {
    const int index = keywords_.find(text);
    if (index < 0) return false;
    value = keywords_[index].code * 1000 + static_cast<int>(keywords_[index].kind);
    return true;
}

// ---- Scanner -------------------------------------------------------------------------------

int TKxLexerMySQL::yylex() {
    return scanToken<TKxLexerMySQL>(kxlexmysqlTables);
}

void TKxLexerMySQL::openLiteral(int condition, std::u16string_view text) {
    start(condition);
    startlit();
    addlit(text);
}

WideChar TKxLexerMySQL::peekChar() {
    const WideChar c = get_char();
    unget_char(c);
    return c;
}

void TKxLexerMySQL::literalLineBreak(std::u16string_view text, int code) {
    if (!inSqlPlusLine) {
        addlit(text);
        return;
    }
    // The literal ends at the line end; the line break is scanned again as a token of its own.
    yyless(0);
    start(kNormal);
    returnLiteral(code);
}

void TKxLexerMySQL::nameAction(std::u16string_view text) {
    const std::size_t d = delimiterText.size();
    if (d > 0 && text.size() > d && MySameText(text.substr(text.size() - d), delimiterText)) {
        text = text.substr(0, text.size() - d);
        yyless(static_cast<int>(text.size()));
    }
    int value = 0;
    if (IsKeyword(text, value))
        returni(value);
    else
        returni(kw::IDENT);
}

void TKxLexerMySQL::operatorAction(std::u16string_view whole) {
    // The rule takes at most kMaxOperatorRun characters; when it took that many, the last one
    // may begin a "/*" or "--" with the next: it is given back unless a marker comes earlier.
    const bool mayGoOn = whole.size() >= kMaxOperatorRun;
    const WideChar next = mayGoOn ? 0 : peekChar();
    std::size_t n = whole.size();
    const std::size_t opener = whole.find(u"/*");
    if (opener != WideString::npos) n = opener;
    // "--" opens a comment only before a blank or a control character, which ends the run:
    // =-- x is "=" and a comment, =--x is "=", "-", "-" and x.
    const bool dashesOpen = !mayGoOn && whole.size() >= 2 &&
                            whole.substr(whole.size() - 2) == u"--" &&
                            (next <= 0x20 || next == 0x7F);
    if (dashesOpen && whole.size() - 2 < n) n = whole.size() - 2;
    if (n == 0 && dashesOpen) {
        // "--" at the end of the input or before a NUL character.
        lineCommentAction();
        return;
    }
    if (n == whole.size() && mayGoOn) --n;
    if (n == 0) n = 1;
    if (n == whole.size()) {
        // Trailing "@"s before a name begin a variable (=@@x is "=" and @@x), trailing "$"s a
        // name (=$x is "=" and $x, <$GO is "<" and $GO).
        if (const WideChar tail = whole[n - 1]; (tail == u'@' || tail == u'$') && isNameChar(next)) {
            std::size_t op = n;
            while (op > 0 && whole[op - 1] == tail) --op;
            if (op > 0) n = op;
        }
        // A "." that ends the run before a digit begins a number: -.5 is "-" and .5 (but 1..5
        // keeps its "..").
        if (n >= 2 && whole[n - 1] == u'.' && whole[n - 2] != u'.' && next >= u'0' &&
            next <= u'9')
            --n;
    }
    returnOperator(keepOperator(whole, n, cutOperator));
}

TKxLexerMySQL::OperatorCut TKxLexerMySQL::cutOperator(std::u16string_view t) {
    const std::size_t n = t.size();
    // Trailing signs belong to what follows (=-5), unless the run holds a character that makes
    // it an operator of its own (?-).
    if (n > 1 && (t[n - 1] == u'+' || t[n - 1] == u'-')) {
        bool keeps = false;
        for (std::size_t i = 0; i + 1 < n && !keeps; ++i) keeps = isopchar(t[i]);
        if (!keeps) return {n - 1, 0};
    }
    // Written alone, with a blank after it, a final "--" opens a comment: ?-- stays "?" and the
    // two signs (?--x, where "--" is no comment, is "?", "-", "-", x).
    if (n > 2 && t.substr(n - 2) == u"--") return {n - 2, 0};
    const WideChar first = t[0];
    const WideChar last = t[n - 1];
    const WideChar beforeLast = n >= 2 ? t[n - 2] : 0;
    if (n == 1 && (isselfchar(first) || first == u'@')) return {1, first};
    if (n >= 2 && isOneOf(beforeLast, u"*+-/<=>") && (last == u':' || last == u'@'))
        return {n - 1, 0};
    if (t == u".*") return {1, 0};
    if (n >= 2 && first == u'@') return {1, 0};
    if (n > 2 && first == u'|' && t[1] == u'|') return {2, 0};
    // Written alone, a two-character comparison is rule 11's.
    if (t == u">=" || t == u"^=" || t == u"<=" || t == u"<>" || t == u"!<" || t == u"!=" ||
        t == u"!>")
        return {n, kw::COMPARE_OP};
    return {n, kw::OPERATOR};
}

void TKxLexerMySQL::lineCommentAction() {
    // A line break matched right after "--" is given back. Otherwise the match stops before a
    // NUL character, which matches no rule; it is text of the comment, which runs on to the
    // line end.
    const std::u16string_view text = matchText();
    if (text.size() == 3 && (text[2] == u'\r' || text[2] == u'\n')) {
        yyless(2);
    } else {
        for (;;) {
            yyscan();
            if (currentChar == u'\r' || currentChar == u'\n' ||
                (currentChar == 0 && inputEnded())) {
                yyless(yyleng - 1);
                break;
            }
        }
    }
    returni(kw::DOUBLE_DASH_COMMENT);
}

void TKxLexerMySQL::yyaction(int n) {
    // Actions only shorten the match (yyless) and read at most one character ahead (given back),
    // except the line comment, which does not use the view.
    const std::u16string_view text = matchText();
    switch (n) {
        case 1:  // "/*" opens a comment; the operator characters after it are scanned again
            commentDepth_ = 0;
            yyless(2);
            openLiteral(kComment, text.substr(0, 2));
            return;
        case 2:  // B'  N'  X'
            openLiteral(kQuotedString, text);
            return;
        case 3:
            openLiteral(kBackQuoted, text);
            return;
        case 4:
            openLiteral(kQuotedString, text);
            return;
        case 5:
            openLiteral(kDoubleQuoted, text);
            return;
        case 6:
            openLiteral(kBracketed, text);
            return;
        case 7:
            returni(kw::LINE_BREAK);
            return;
        case 8:
            returni(kw::WHITESPACE);
            return;
        case 9:
            lineCommentAction();
            return;
        case 10:
            returnc(text[0]);
            return;
        case 11:
            if (spacedComparisonSplits(text)) {
                returnOperator(keepOperator(text, 1, cutOperator));
                return;
            }
            returni(kw::COMPARE_OP);
            return;
        case 12:
            operatorAction(text);
            return;
        case 13:
            returni(kw::INTEGER_LITERAL);
            return;
        case 14:  // "1." before "." is the integer of a range: 1..5
            if (text.back() == u'.' && peekChar() == u'.') {
                yyless(yyleng - 1);
                returni(kw::INTEGER_LITERAL);
                return;
            }
            returni(kw::REAL_LITERAL);
            return;
        case 15:
            returni(kw::REAL_LITERAL);
            return;
        case 41:
            // 10$$ under DELIMITER $$ is the number 10 and the delimiter.
            if (const std::size_t d = delimiterText.size();
                d > 0 && text.size() > d &&
                MySameText(WideString(text.substr(text.size() - d)), delimiterText) &&
                text.substr(0, text.size() - d).find_first_not_of(u"0123456789") ==
                    std::u16string_view::npos) {
                yyless(static_cast<int>(text.size() - d));
                returni(kw::INTEGER_LITERAL);
                return;
            }
            nameAction(text);
            return;
        case 16:
            nameAction(text);
            return;
        case 17:
            returni(kw::VARIABLE);
            return;
        case 18:
            // a:=1 is an assignment, not the label a: followed by "="; nor is the account
            // user2@::1 a label: a second colon follows.
            if (const WideChar next = peekChar(); next == u'=' || next == u':') {
                yyless(yyleng - 1);
                nameAction(text.substr(0, text.size() - 1));
                return;
            }
            returni(kw::LABEL);
            return;
        case 19:
            returni(kw::BIND_VARIABLE);
            return;
        case 20:
            returni(kw::INVALID_CHAR);
            return;
        case 21:  // "*/"
            addlit(text);
            if (commentDepth_ > 0) {
                --commentDepth_;
                return;
            }
            start(kNormal);
            returnLiteral(kw::SLASH_STAR_COMMENT);
            return;
        case 22:  // a nested "/*"
            ++commentDepth_;
            addlit(text);
            return;
        case 23:
        case 24:
            addlit(text);
            return;
        case 25:  // '' in a string
        case 26:  // a backslash and the character after it
        case 28:
            addlit(text);
            return;
        case 27:
            addlit(text);
            start(kNormal);
            returnLiteral(kw::STRING_LITERAL);
            return;
        case 29:
            literalLineBreak(text, kw::STRING_LITERAL);
            return;
        case 30:  // "" in a double-quoted name
        case 32:
        case 40:  // a backslash and the character after it
            addlit(text);
            return;
        case 31:
            addlit(text);
            start(kNormal);
            returnLiteral(kw::IDENT);
            return;
        case 33:
        case 36:
            literalLineBreak(text, kw::STRING_LITERAL);
            return;
        case 34:
            addlit(text);
            start(kNormal);
            returnLiteral(kw::IDENT);
            return;
        case 35:
            addlit(text);
            return;
        case 37:  // `` in a back-quoted name
        case 39:
            addlit(text);
            return;
        case 38:
            addlit(text);
            start(kNormal);
            returnLiteral(kw::IDENT);
            return;
        default:
            return;
    }
}

void TKxLexerMySQL::yyunmatched(WideChar c) {
    // Only a NUL character gets here. Inside a literal it is text; elsewhere a token of its own,
    // and scanning goes on after it.
    if (yysstate != kInitial && yysstate != kNormal) {
        addlitchar(c);
        return;
    }
    returni(kw::INVALID_CHAR);
}

void TKxLexerMySQL::yyendofinput() {
    // An open literal or comment keeps its kind.
    int open = 0;
    switch (yysstate) {
        case kInitial:
        case kNormal:
            break;
        case kComment:
            open = kw::SLASH_STAR_COMMENT;
            break;
        case kQuotedString:
            open = kw::STRING_LITERAL;
            break;
        default:
            open = kw::IDENT;
            break;
    }
    finishInput(open);
}

// ---- Token conversion ----------------------------------------------------------------------

int TKxLexerMySQL::yylexwrap(TSourceToken*& token) {
    int code = 0;
    int kind = -1;
    if (!scanIntoToken<TKxLexerMySQL>(token, code, kind)) return code;
    const WideString& text = token->AsText;
    TTokenType type = ttUnknown;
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
            wordType = wtIdentifier;
            if (!text.empty() && text[0] == u'"')
                type = ttDQString;
            else if (!text.empty() && text[0] == u'[')
                type = ttDBString;
            else
                type = IsCustomizedKeyword(text) ? ttKeyWord : ttIdentifier;
            break;
        case kw::OPERATOR:
            type = ttMultiCharOperator;
            wordType = wtOperator;
            if (text == u"?" && IsQMarkToIdent)
                code = kw::IDENT;
            else if (text == u":=")
                code = kw::ASSIGN_OP;
            else if (text == u"..")
                code = kw::DOUBLE_DOT;
            break;
        case kw::COMPARE_OP:
            type = ttMultiCharOperator;
            wordType = wtOperator;
            break;
        case kw::BIND_VARIABLE:
            type = ttBindVar;
            wordType = wtReservedWordDirective;
            break;
        case kw::VARIABLE:
            type = ttSqlVar;
            wordType = wtReservedWordDirective;
            break;
        case kw::INVALID_CHAR:
        case kw::LABEL:
            type = IsCustomizedNonKeyword(text) ? ttIdentifier : ttKeyWord;
            break;
        default:
            if (code >= 1 && code <= 255) {
                type = singleCharTokenType(static_cast<WideChar>(code));
                wordType = wtOperator;
                break;
            }
            type = kind >= 0 ? static_cast<TTokenType>(kind) : ttKeyWord;
            if (type == ttKeyWord_NotUsed) {
                type = ttKeyWord;
                code = kw::IDENT;
            }
            if (type == ttKeyWord && IsCustomizedNonKeyword(text))
                type = ttIdentifier;
            else if (IsCustomizedKeyword(text))
                type = ttKeyWord;
            break;
    }
    token->TokenCode = code;
    token->TokenType = type;
    token->WordType = wordType;
    return code;
}

}  // namespace zant
