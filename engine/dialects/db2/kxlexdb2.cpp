// The DB2 lexer: the keyword table and its lookup, the actions of the scanner rules in
// kxlexdb2.lexrules, and the conversion of each match into a TSourceToken.
#include "dialects/db2/kxlexdb2.h"

#include "core/kxbasetype_text.h"
#include "core/kxlexlib_scan.h"
#include "core/sourcetoken.h"
#include "dialects/db2/db2_keywords.h"
#include "dialects/db2/kxlexdb2tables.h"

namespace zant {

namespace kw = db2_keywords;

namespace {

constexpr WideChar kLF = u'\n';
/// Longest run of operator characters the scanner takes at once (rule 23 of the rule file).
constexpr std::size_t kMaxOperatorRun = 64;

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
        case u'[':
            return ttOpenSquareBracket;
        case u']':
            return ttCloseSquareBracket;
        case u'^':
            return ttHat;
        default:
            return ttSingleCharOperator;
    }
}

}  // namespace

TKxLexerdb2::TKxLexerdb2(TKxComponent* AOwner) : TKxCustomLexer(AOwner) { initdbkeywords(); }

TKxLexerdb2::~TKxLexerdb2() = default;

// ---- Keyword table -------------------------------------------------------------------------

void TKxLexerdb2::initdbkeywords() {
    static const auto builtIn = TRWordTable::make(kw::keywords);
    keywords_.share(builtIn);
}

void TKxLexerdb2::addkeyword(const WideString& text, int16_t code, TTokenType kind) {
    keywords_.add(TRWord{text, code, kind});
}

bool TKxLexerdb2::IsKeyword(std::u16string_view text, int& value) const {
    const int index = keywords_.find(text);
    if (index < 0) return false;
    value = keywords_[index].code * 1000 + static_cast<int>(keywords_[index].kind);
    return true;
}

bool TKxLexerdb2::isopchar(WideChar c) { return isOneOf(c, u"~!@#^&|?$%`"); }

bool TKxLexerdb2::isselfchar(WideChar c) { return isOneOf(c, u",()[].;$:+-*/%^<>="); }

// ---- Scanner -------------------------------------------------------------------------------

int TKxLexerdb2::yylex() {
    return scanToken<TKxLexerdb2>(kxlexdb2Tables);
}

WideChar TKxLexerdb2::peekChar() {
    const WideChar c = get_char();
    unget_char(c);
    return c;
}

void TKxLexerdb2::nameAction(std::u16string_view text) {
    int value = 0;
    if (IsKeyword(text, value))
        returni(value);
    else
        returni(kw::TOK_IDENT);
}

void TKxLexerdb2::operatorAction(std::u16string_view whole) {
    // The rule takes at most kMaxOperatorRun characters. When it took that many the run may go
    // on, and its last character may begin a "*/", "/*" or "--" with the next one: unless a
    // marker comes earlier, that character is given back, so that the next scan sees the pair.
    const bool mayGoOn = whole.size() >= kMaxOperatorRun;
    if (yysstate == kComment) {
        const std::size_t close = whole.find(u"*/");
        if (close == WideString::npos) {
            // Without a "*/" only a nested "/*" changes anything: the text before it is comment
            // text, taken at once so that long runs (a line of dashes) stay linear.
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
        returnLiteral(kw::TOK_SLASH_STAR_COMMENT);
        return;
    }

    // A comment opener inside the run ends the operator before it.
    std::size_t n = whole.size();
    for (std::u16string_view opener : {u"/*", u"--"}) {
        const std::size_t at = whole.find(opener);
        if (at != WideString::npos && at < n) n = at;
    }
    if (n == whole.size() && mayGoOn) --n;
    // While "@" ends statements it ends the operator before it too: A =@ is A, "=", the end.
    if (delimiterChar == u'@') {
        const std::size_t at = whole.find(u'@', 1);
        if (at != WideString::npos && at < n) n = at;
    }
    if (n == 0) n = 1;
    // A "." that ends the run before a digit begins a number: x>=.5 is x, ">=", .5 (but 1..5
    // keeps its "..").
    if (n == whole.size() && n >= 2 && whole[n - 1] == u'.' && whole[n - 2] != u'.') {
        const WideChar next = peekChar();
        if (next >= u'0' && next <= u'9') --n;
    }
    returnOperator(keepOperator(whole, n, cutOperator));
}

TKxLexerdb2::OperatorCut TKxLexerdb2::cutOperator(std::u16string_view t) {
    const std::size_t n = t.size();
    // Trailing signs belong to what follows (x=-1), unless the run holds a character that makes
    // it an operator of its own.
    if (n > 1 && (t[n - 1] == u'+' || t[n - 1] == u'-')) {
        bool keeps = false;
        for (std::size_t i = 0; i + 1 < n && !keeps; ++i) keeps = isopchar(t[i]);
        if (!keeps) return {n - 1, 0};
    }
    if (n == 1) return {1, isselfchar(t[0]) || t[0] == u'@' ? static_cast<int>(t[0]) : kw::TOK_OPERATOR};
    // "#" and "$" are letters: one that ends a run of operator characters begins the name after
    // it (s.#x); a run of them alone ($$) stays as it is.
    if (isOneOf(t[n - 1], u"#$") && !isOneOf(t[n - 2], u"#$")) return {n - 1, 0};
    // =:h, <&x: the last character begins what follows.
    if (isOneOf(t[n - 1], u"&:?") && isOneOf(t[n - 2], u"*+-/<=>")) return {n - 1, 0};
    if (t == u".*") return {1, 0};  // t.*
    if (t[0] == u'@') return {1, 0};
    if (n > 2 && t[0] == u'|' && t[1] == u'|') return {2, 0};
    // A comparison cut from a longer run (<>@ while "@" ends statements, <=:h) is the comparison
    // that rule 22 reads.
    for (std::u16string_view comparison : {u">=", u"^=", u"<=", u"<>", u"!<", u"!=", u"!>"})
        if (t == comparison) return {n, kw::TOK_COMPARE_OP};
    return {n, kw::TOK_OPERATOR};
}

void TKxLexerdb2::yyaction(int n) {
    // A view of the match: actions only shorten the match (yyless) and never read further (but
    // for the "--" comment, which does not use the view).
    const std::u16string_view text = matchText();
    switch (n) {
        case 1:  // "*/" in a comment
            addlit(text);
            if (commentDepth_ > 0) {
                --commentDepth_;
            } else {
                start(kNormal);
                returnLiteral(kw::TOK_SLASH_STAR_COMMENT);
            }
            return;
        case 2:  // "/*" nested in a comment
            ++commentDepth_;
            yyless(2);
            addlit(text.substr(0, 2));
            return;
        case 3:  // "/*" opens a comment
            if (yysstate == kString) {
                addlit(text.substr(0, text.size() - 1));
                yyless(yyleng - 1);
            } else if (inLiteral()) {
                addlit(text);
            } else {
                commentDepth_ = 0;
                start(kComment);
                startlit();
                yyless(2);
                addlit(text.substr(0, 2));
            }
            return;
        case 4:  // comment text
        case 5:
            addlit(text);
            return;
        case 6:  // closing quote
            start(kNormal);
            addlit(text);
            returnLiteral(kw::TOK_STRING);
            return;
        case 8:  // X'  G'  N'  (blanks before the quote allowed)
            if (yysstate == kString) {
                addlit(text.substr(0, text.size() - 1));
                yyless(yyleng - 1);
            } else if (inLiteral()) {
                addlit(text);
            } else {
                start(kString);
                startlit();
                addlit(text);
            }
            return;
        case 9:  // opening quote
            if (inLiteral()) {
                addlit(text);
                return;
            }
            start(kString);
            startlit();
            addlit(text);
            return;
        case 7:   // line ends in a string
        case 10:  // doubled quote
        case 11:  // string text
        case 12:  // a backslash in a string: an ordinary character
            addlit(text);
            return;
        case 13:  // closing double quote; names are kept whole
            start(kNormal);
            addlit(text);
            returnLiteral(kw::TOK_IDENT);
            return;
        case 14:  // line ends in a quoted name
        case 15:  // doubled double quote
        case 17:  // text of a quoted name
            addlit(text);
            return;
        case 16:  // opening double quote
            if (inLiteral()) {
                addlit(text);
                return;
            }
            start(kDoubleQuotedName);
            startlit();
            addlit(text);
            return;
        case 20:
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
            returni(kw::TOK_DOUBLE_HYPHEN_COMMENT);
            return;
        case 23:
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
        case 18:
            returni(kw::TOK_LINE_BREAK);
            return;
        case 19:
            returni(kw::TOK_WHITE_SPACE);
            return;
        case 21:
            returnc(text[0]);
            return;
        case 22:
            if (spacedComparisonSplits(text)) {
                returnOperator(keepOperator(text, 1, cutOperator));
                return;
            }
            returni(kw::TOK_COMPARE_OP);
            return;
        case 24:
            returni(kw::TOK_INTEGER);
            return;
        case 25:  // "1." before "." is the integer of a range: 1..5
            if (text.back() == u'.' && peekChar() == u'.') {
                yyless(yyleng - 1);
                returni(kw::TOK_INTEGER);
                return;
            }
            returni(kw::TOK_NUMBER);
            return;
        case 26:
            returni(kw::TOK_NUMBER);
            return;
        case 27: {
            // A hyphenated name that stops where the name goes on (x-db2 read as x-db, then 2)
            // is no name: it is cut at its first hyphen, and the rest is read again (x, -, db2).
            const std::size_t hyphen = text.find(u'-');
            const char16_t next = peekChar();
            if (hyphen != std::u16string_view::npos &&
                ((next >= u'0' && next <= u'9') || (next >= u'A' && next <= u'Z') ||
                 (next >= u'a' && next <= u'z') || next == u'_' || next == u'#' || next == u'$' ||
                 next >= 0x80)) {
                yyless(static_cast<int>(hyphen));
                nameAction(text.substr(0, hyphen));
                return;
            }
            nameAction(text);
            return;
        }
        case 28:
            returni(kw::TOK_OUTER_JOIN);
            return;
        case 31:
            returni(kw::TOK_HOST_VARIABLE);
            return;
        case 32:
            // A name before "::" is no label: the colons stay together (OBJECT::x), or the
            // label's colon and the next would be written apart.
            if (peekChar() == u':') {
                yyless(yyleng - 1);
                nameAction(text.substr(0, text.size() - 1));
                return;
            }
            returni(kw::TOK_LABEL);
            return;
        case 33:
            returni(kw::TOK_IDENT);
            return;
        case 34:
            returni(kw::TOK_OTHER_CHAR);
            return;
        default:
            return;
    }
}

void TKxLexerdb2::yyunmatched(WideChar c) {
    // Only a NUL character gets here. Inside a literal it is text; elsewhere a token of its own,
    // and scanning goes on after it.
    if (inLiteral()) {
        addlitchar(c);
        return;
    }
    returni(kw::TOK_OTHER_CHAR);
}

void TKxLexerdb2::yyendofinput() {
    // An open literal or comment keeps its kind.
    int open = 0;
    if (inLiteral()) {
        switch (yysstate) {
            case kComment:
                open = kw::TOK_SLASH_STAR_COMMENT;
                break;
            case kDoubleQuotedName:
                open = kw::TOK_IDENT;
                break;
            default:
                open = kw::TOK_STRING;
                break;
        }
    }
    finishInput(open);
}

// ---- Token conversion ----------------------------------------------------------------------

int TKxLexerdb2::yylexwrap(TSourceToken*& token) {
    int code = 0;
    int kind = -1;
    if (!scanIntoToken<TKxLexerdb2>(token, code, kind)) return code;
    const WideString& text = token->AsText;
    TTokenType type = ttUnknown;
    TWordType wordType = wtReservedWord;
    switch (code) {
        case kw::TOK_DOUBLE_HYPHEN_COMMENT:
            type = ttDoublehyphenComment;
            wordType = wtBuiltInConstant;
            token->CommentStyle = eDoublehyphen;
            break;
        case kw::TOK_SLASH_STAR_COMMENT:
            type = ttSlashStarComment;
            wordType = wtBuiltInConstant;
            token->CommentStyle = eSlashStar;
            break;
        case kw::TOK_WHITE_SPACE:
            type = ttWhiteSpace;
            wordType = wtReservedWordDirective;
            break;
        case kw::TOK_LINE_BREAK:
            type = ttReturn;
            wordType = wtReservedWordDirective;
            break;
        case kw::TOK_HOST_VARIABLE:
            type = ttBindVar;
            wordType = wtReservedWordDirective;
            token->DBObjType = ttobjLocalVariable;
            break;
        case kw::TOK_COMPARE_OP:
            type = ttMultiCharOperator;
            wordType = wtOperator;
            break;
        case kw::TOK_OPERATOR:
            type = ttMultiCharOperator;
            wordType = wtOperator;
            if (text == u"?" && IsQMarkToIdent) {
                code = kw::TOK_IDENT;
                type = ttQuestionSign;
            } else if (text == u"->") {
                code = kw::TOK_ARROW;
                type = ttRefArrow;
            } else if (text == u":=") {
                code = kw::TOK_ASSIGN;
            } else if (text == u"..") {
                code = kw::TOK_DOUBLE_DOT;
            }
            break;
        case kw::TOK_INTEGER:
        case kw::TOK_NUMBER:
            type = ttNumber;
            wordType = wtBuiltInConstant;
            break;
        case kw::TOK_STRING:
            type = ttSQString;
            wordType = wtBuiltInConstant;
            break;
        case kw::TOK_IDENT:
            wordType = wtIdentifier;
            if (!text.empty() && text[0] == u'"')
                type = ttDQString;
            else
                type = IsCustomizedKeyword(text) ? ttKeyWord : ttIdentifier;
            break;
        default:
            if (code >= 1 && code <= 254) {
                const auto c = static_cast<WideChar>(code);
                wordType = wtOperator;
                if (c == u'@') {
                    // The at sign ends a statement while it is the script's delimiter.
                    if (delimiterChar == u'@') {
                        code = u';';
                        type = ttSemicolon;
                    } else {
                        type = ttAtSign;
                    }
                } else if (c == u'\\') {
                    // A lone backslash breaks the line (a continued command line). The token
                    // keeps its own text: the script is written back as it was typed.
                    code = kw::TOK_LINE_BREAK;
                    type = ttBackSlash;
                } else {
                    type = singleCharTokenType(c);
                }
                break;
            }
            type = kind >= 0 ? static_cast<TTokenType>(kind) : ttKeyWord;
            if (type == ttKeyWord_NotUsed) {
                type = ttKeyWord;
                code = kw::TOK_IDENT;
            }
            if (type == ttKeyWord && IsCustomizedNonKeyword(text))
                type = ttIdentifier;
            else if (type == ttIdentifier && IsCustomizedKeyword(text))
                type = ttKeyWord;
            break;
    }
    token->TokenCode = code;
    token->TokenType = type;
    token->WordType = wordType;
    return code;
}

}  // namespace zant
