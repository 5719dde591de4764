// The Access lexer: keyword table and lookup, the actions of the scanner rules in
// kxlexmsaccess.lexrules, and the conversion of each match into a TSourceToken.
#include "dialects/access/kxlexmsaccess.h"

#include "core/kxbasetype_text.h"
#include "core/kxlexlib_scan.h"
#include "core/sourcetoken.h"
#include "dialects/access/access_keywords.h"
#include "dialects/access/kxlexmsaccesstables.h"

namespace zant {

namespace kw = access_keywords;

namespace {

/// Longest run of operator characters the scanner takes at once (rule 11 of the rule file).
constexpr std::size_t kMaxOperatorRun = 64;

bool isNameChar(WideChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'$' || c == u'@' || c >= 0x80;
}

bool isTwoCharComparison(std::u16string_view t) {
    return t == u">=" || t == u"<=" || t == u"<>" || t == u"!=" || t == u"!<" || t == u"!>" ||
           t == u"^=";
}

}  // namespace

TKxLexerMsaccess::TKxLexerMsaccess(TKxComponent* AOwner) : TKxCustomLexer(AOwner) {
    initdbkeywords();
}

TKxLexerMsaccess::~TKxLexerMsaccess() = default;

bool TKxLexerMsaccess::isopchar(WideChar c) { return isOneOf(c, u"~!@#^&|`?$%"); }

bool TKxLexerMsaccess::isselfchar(WideChar c) { return isOneOf(c, u",()[].;$:+-*/%^<>="); }

// ---- Keyword table -------------------------------------------------------------------------

void TKxLexerMsaccess::initdbkeywords() {
    static const auto builtIn = TRWordTable::make(kw::keywords);
    keywords_.share(builtIn);
}

void TKxLexerMsaccess::addkeyword(const WideString& text, int16_t code, TTokenType kind) {
    keywords_.add(TRWord{text, code, kind});
}

bool TKxLexerMsaccess::IsKeyword(std::u16string_view text, int& value) const {
    const int index = keywords_.find(text);
    if (index < 0) return false;
    value = keywords_[index].code * 1000 + static_cast<int>(keywords_[index].kind);
    return true;
}

// ---- Scanner -------------------------------------------------------------------------------

int TKxLexerMsaccess::yylex() { return scanToken<TKxLexerMsaccess>(kxlexmsaccessTables); }

void TKxLexerMsaccess::openLiteral(int condition, std::u16string_view text) {
    start(condition);
    startlit();
    addlit(text);
}

WideChar TKxLexerMsaccess::peekChar() {
    const WideChar c = get_char();
    unget_char(c);
    return c;
}

void TKxLexerMsaccess::literalLineBreak(std::u16string_view text, int code) {
    if (!inSqlPlusLine) {
        addlit(text);
        return;
    }
    // The literal ends at the line end; the line break is scanned again as a token of its own.
    yyless(0);
    start(kNormal);
    returnLiteral(code);
}

void TKxLexerMsaccess::operatorAction(std::u16string_view whole) {
    // The rule takes at most kMaxOperatorRun characters; when it took that many, the last one
    // may begin a "/*" or "--" with the next: it is given back unless a marker comes earlier.
    const bool mayGoOn = whole.size() >= kMaxOperatorRun;
    const WideChar next = mayGoOn ? 0 : peekChar();
    // A "#" begins a date literal that runs to the next "#" of its line whatever it holds, so
    // an operator ends before it (=#1/2/2003#). Rule 15 takes the date when it is longer than
    // the run; a date made of operator characters only (#=#, #--#) is taken here.
    const std::size_t hash = whole.find(u'#');
    std::size_t n = hash == WideString::npos ? whole.size() : hash;
    if (hash == 0) {
        const std::size_t close = whole.find(u'#', 1);
        if (close != WideString::npos) {
            yyless(static_cast<int>(close) + 1);
            returni(kw::STRING_LITERAL);
            return;
        }
        n = whole.size();
    }
    for (std::u16string_view opener : {u"/*", u"--"}) {
        const std::size_t at = whole.find(opener);
        if (at != WideString::npos && at < n) n = at;
    }
    if (n == whole.size() && mayGoOn) --n;
    if (n == 0) n = 1;
    if (n == whole.size()) {
        // Trailing "@"s before a name begin a variable (=@x is "=" and @x).
        if (whole[n - 1] == u'@' && isNameChar(next)) {
            std::size_t op = n;
            while (op > 0 && whole[op - 1] == u'@') --op;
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

bool TKxLexerMsaccess::takeDateAcrossNul() {
    // Without a NUL character before the line end this finds no "#" either (rule 15 would have
    // taken the date): only the last "#" of a line gets here, so each line is read once more
    // at most.
    const int taken = yyleng;
    for (;;) {
        yyscan();
        if (currentChar == u'#') return true;
        if (currentChar == u'\r' || currentChar == u'\n' || (currentChar == 0 && inputEnded()))
            break;
    }
    yyless(taken);
    return false;
}

TKxLexerMsaccess::OperatorCut TKxLexerMsaccess::cutOperator(std::u16string_view t) {
    const std::size_t n = t.size();
    // Trailing signs belong to what follows (=-5), unless the run holds a character that makes
    // it an operator of its own (?-).
    if (n > 1 && (t[n - 1] == u'+' || t[n - 1] == u'-')) {
        bool keeps = false;
        for (std::size_t i = 0; i + 1 < n && !keeps; ++i) keeps = isopchar(t[i]);
        if (!keeps) return {n - 1, 0};
    }
    const WideChar first = t[0];
    const WideChar last = t[n - 1];
    const WideChar beforeLast = n >= 2 ? t[n - 2] : 0;
    if (n == 1 && (isselfchar(first) || first == u'@')) return {1, first};
    if (isTwoCharComparison(t)) return {n, kw::COMPARE_OP};
    if (n >= 2 && isOneOf(beforeLast, u"*+-/<=>") && (last == u':' || last == u'@'))
        return {n - 1, 0};
    if (t == u".*") return {1, 0};
    if (n >= 2 && first == u'@') return {1, 0};
    if (n > 2 && first == u'|' && t[1] == u'|') return {2, 0};
    return {n, kw::OPERATOR};
}

void TKxLexerMsaccess::yyaction(int n) {
    // Actions only shorten the match (yyless) and read at most one character ahead (given
    // back), except the line comment, which does not use the view.
    const std::u16string_view text = matchText();
    switch (n) {
        case 1:  // "/*" opens a comment; the operator characters after it are scanned again
            commentDepth_ = 0;
            yyless(2);
            openLiteral(kComment, text.substr(0, 2));
            return;
        case 2:  // N'
            openLiteral(kQuotedString, text);
            return;
        case 3:
            openLiteral(kQuotedString, text);
            return;
        case 4:
            openLiteral(kDoubleQuoted, text);
            return;
        case 5:
            openLiteral(kBracketed, text);
            return;
        case 6:
            returni(kw::LINE_BREAK);
            return;
        case 7:
            returni(kw::WHITESPACE);
            return;
        case 8:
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
        case 9:
            returnc(text[0]);
            return;
        case 10:
            if (spacedComparisonSplits(text)) {
                returnOperator(keepOperator(text, 1, cutOperator));
                return;
            }
            returni(kw::COMPARE_OP);
            return;
        case 11:
            // A run that holds its closing "#" already is a whole date (##, #=#).
            if (text[0] == u'#' && text.find(u'#', 1) == std::u16string_view::npos &&
                takeDateAcrossNul()) {
                returni(kw::STRING_LITERAL);
                return;
            }
            operatorAction(matchText());
            return;
        case 12:
            returni(kw::INTEGER_LITERAL);
            return;
        case 13:  // "1." before "." is the integer of a range: 1..5
            if (text.back() == u'.' && peekChar() == u'.') {
                yyless(yyleng - 1);
                returni(kw::INTEGER_LITERAL);
                return;
            }
            returni(kw::REAL_LITERAL);
            return;
        case 14:
            returni(kw::REAL_LITERAL);
            return;
        case 15:
            returni(kw::STRING_LITERAL);
            return;
        case 16: {
            if (text[0] == u'#' && takeDateAcrossNul()) {
                returni(kw::STRING_LITERAL);
                return;
            }
            int value = 0;
            if (IsKeyword(matchText(), value))
                returni(value);
            else
                returni(kw::IDENT);
            return;
        }
        case 17:
            returni(kw::VARIABLE);
            return;
        case 18:
            returni(kw::BIND_VARIABLE);
            return;
        case 19:
            returni(kw::INVALID_CHAR);
            return;
        case 20:  // "*/"
            addlit(text);
            if (commentDepth_ > 0) {
                --commentDepth_;
                return;
            }
            start(kNormal);
            returnLiteral(kw::SLASH_STAR_COMMENT);
            return;
        case 21:  // a nested "/*"
            ++commentDepth_;
            addlit(text);
            return;
        case 22:
        case 23:
        case 24:  // '' in a string
        case 25:
            addlit(text);
            return;
        case 27:
            addlit(text);
            start(kNormal);
            returnLiteral(kw::STRING_LITERAL);
            return;
        case 28:
            literalLineBreak(text, kw::STRING_LITERAL);
            return;
        case 29:  // "" in a double-quoted name
        case 31:
            addlit(text);
            return;
        case 30:
        case 33:
            addlit(text);
            start(kNormal);
            returnLiteral(kw::IDENT);
            return;
        case 32:
        case 35:
            literalLineBreak(text, kw::STRING_LITERAL);
            return;
        case 34:
            addlit(text);
            return;
        default:
            return;
    }
}

void TKxLexerMsaccess::yyunmatched(WideChar c) {
    // Only a NUL character gets here. Inside a literal it is text; elsewhere a token of its own,
    // and scanning goes on after it.
    if (yysstate != kInitial && yysstate != kNormal) {
        addlitchar(c);
        return;
    }
    returni(kw::INVALID_CHAR);
}

void TKxLexerMsaccess::yyendofinput() {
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

int TKxLexerMsaccess::yylexwrap(TSourceToken*& token) {
    int code = 0;
    int kind = -1;
    if (!scanIntoToken<TKxLexerMsaccess>(token, code, kind)) return code;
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
            else if (text == u"<<")
                code = kw::SHIFT_LEFT;
            else if (text == u">>")
                code = kw::SHIFT_RIGHT;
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
            type = IsCustomizedNonKeyword(text) ? ttIdentifier : ttKeyWord;
            break;
        default:
            if (code >= 1 && code <= 255) {
                type = defaultSingleCharTokenType(static_cast<WideChar>(code));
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
