// The Oracle lexer: the keyword table and its lookup, the actions of the scanner rules in
// kxlexoracle.lexrules, and the conversion of each match into a TSourceToken.
#include "dialects/oracle/kxlexoracle.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "core/kxbasetype_text.h"
#include "core/kxlexlib_scan.h"
#include "core/sourcetoken.h"
#include "dialects/oracle/kxlexoracletables.h"
#include "dialects/oracle/oracle_keywords.h"

namespace zant {

namespace kw = oracle_keywords;

namespace {

constexpr WideChar kLF = u'\n';
/// Longest run of operator characters the scanner takes at once (rule 26 of the rule file).
constexpr std::size_t kMaxOperatorRun = 64;

/// Characters that make a run of operator characters an operator of its own (?- stays whole).
bool isopchar(WideChar c) { return isOneOf(c, u"~!@#^&|?$%`"); }
/// Characters that a one-character operator run returns as their own code.
bool isselfchar(WideChar c) { return isOneOf(c, u",()[].;$:+-*/%^<>=!"); }

}  // namespace

TKxLexerOracle::TKxLexerOracle(TKxComponent* AOwner) : TKxCustomLexer(AOwner) { initdbkeywords(); }

TKxLexerOracle::~TKxLexerOracle() = default;

// ---- Keyword table -------------------------------------------------------------------------

void TKxLexerOracle::initdbkeywords() {
    static const auto builtIn = TRWordTable::make(kw::keywords);
    keywords_.share(builtIn);
}

void TKxLexerOracle::addkeyword(const WideString& text, int16_t code, TTokenType kind) {
    keywords_.add(TRWord{text, code, kind});
}

bool TKxLexerOracle::IsKeyword(std::u16string_view text, int& value) const {
    const int index = keywords_.find(text);
    if (index < 0) return false;
    value = keywords_[index].code * 1000 + static_cast<int>(keywords_[index].kind);
    return true;
}

bool TKxLexerOracle::matchOracleQuoteDelimiter(WideChar open, WideChar close) {
    switch (open) {
        case u'(':
            return close == u')';
        case u'<':
            return close == u'>';
        case u'[':
            return close == u']';
        case u'{':
            return close == u'}';
        default:
            return close == open;
    }
}

// ---- Scanner -------------------------------------------------------------------------------

int TKxLexerOracle::yylex() {
    return scanToken<TKxLexerOracle>(kxlexoracleTables);
}

WideString TKxLexerOracle::tokenText() const { return textIsLiteral_ ? literalbuf : GetyyText(); }

WideChar TKxLexerOracle::peekChar() {
    const WideChar c = get_char();
    unget_char(c);
    return c;
}

void TKxLexerOracle::bodyRun(std::u16string_view text, int code) {
    const WideChar next = peekChar();
    if (next != kLF) {
        addlit(text);
        return;
    }
    if (inSqlPlusLine) {
        // A SQL*Plus line ends the literal at the line end; the line break stays a token.
        std::size_t kept = text.size();
        if (kept > 0 && text[kept - 1] == u'\r') {
            --kept;
            yyless(static_cast<int>(kept));
        }
        addlit(text.substr(0, kept));
        start(kNormal);
        returnLiteral(code);
        return;
    }
    addlit(text);
    addlitchar(get_char());
}

void TKxLexerOracle::lineFeedInLiteral(std::u16string_view text, int code) {
    if (inSqlPlusLine) {
        yyless(0);
        start(kNormal);
        returnLiteral(code);
        return;
    }
    addlit(text);
}

void TKxLexerOracle::endAtSqlplusLineEnd(std::u16string_view text, int code) {
    const std::size_t lineEnd = inSqlPlusLine ? text.find_first_of(u"\r\n") : WideString::npos;
    if (lineEnd == WideString::npos) {
        addlit(text);
        return;
    }
    // REM output goes to /tmp/*.log: the "/*" opens nothing beyond its line.
    yyless(static_cast<int>(lineEnd));
    addlit(text.substr(0, lineEnd));
    start(kNormal);
    returnLiteral(code);
}

void TKxLexerOracle::nameAction(std::u16string_view text) {
    int value = 0;
    if (IsKeyword(text, value))
        returni(value);
    else
        returni(kw::IDENT);
}

// The operator rule. A run of operator characters is one operator, cut where a comment begins
// and before signs that belong to what follows:
//   x=-1      x, "=", "-", 1          (but "?-" stays one operator)
//   x=/*c*/1  x, "=", /*c*/, 1
//   x=:b      x, "=", :b              a=&v  a, "=", &v
void TKxLexerOracle::operatorAction(std::u16string_view whole) {
    std::size_t kept = whole.size();
    for (std::u16string_view opener : {u"/*", u"--"}) {
        const std::size_t at = whole.find(opener);
        if (at != WideString::npos && at < kept) kept = at;
    }
    // An "@" begins the "@" of a database link or a script name of its own: the run is cut
    // before it (:@x is ":", "@" and x, never ":@" and x).
    const std::size_t at = whole.substr(0, kept).find(u'@', 1);
    if (at != WideString::npos) kept = at;
    // A run of the longest length may go on; its last character may begin a "/*" or "--" with
    // the next one, so it is given back.
    if (kept == whole.size() && kept >= kMaxOperatorRun) --kept;
    if (kept == 0) kept = 1;
    while (kept > 1 && (whole[kept - 1] == u'+' || whole[kept - 1] == u'-')) {
        bool hasOpChar = false;
        for (std::size_t i = 0; i + 1 < kept; ++i)
            if (isopchar(whole[i])) hasOpChar = true;
        if (hasOpChar) break;
        --kept;
    }
    if (kept < whole.size()) yyless(static_cast<int>(kept));
    const std::u16string_view t = whole.substr(0, kept);
    const WideChar first = t[0];
    const WideChar last = t[kept - 1];

    if (kept == 1 && (isselfchar(first) || first == u'@')) {
        returnc(first);
        return;
    }
    if (kept >= 2 && ((isOneOf(t[kept - 2], u"*+-/<=>") && (last == u'.' || last == u':')) ||
                      last == u'&')) {
        yyless(static_cast<int>(kept) - 1);
        if (kept == 2)
            returnc(first);
        else
            returni(kw::OPERATOR);
        return;
    }
    if (t == u".*") {
        yyless(1);
        returnc(u'.');
        return;
    }
    if (first == u'@') {  // @@x, @: the "@" of a database link or a script
        yyless(1);
        returnc(u'@');
        return;
    }
    if (t.substr(0, 2) == u"||") {
        yyless(2);
        returni(kw::CONCAT_OP);
        return;
    }
    if (t.substr(0, 2) == u":=") {
        yyless(2);
        returni(kw::ASSIGN_OP);
        return;
    }
    returni(kw::OPERATOR);
}

void TKxLexerOracle::yyaction(int n) {
    // A view of the match: actions only shorten the match (yyless) and never read further (but
    // for the "--" comment, which does not use the view after reading on).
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
        case 2:  // "/*" inside a comment: only a hint opener "/*+" nests
            if (text == u"/*+") {
                ++commentDepth_;
                yyless(2);
                addlit(text.substr(0, 2));
            } else {
                yyless(1);
                addlitchar(text[0]);
            }
            return;
        case 3:  // "/*" opens a comment
            commentDepth_ = 0;
            start(kComment);
            startlit();
            yyless(2);
            addlit(text.substr(0, 2));
            return;
        case 4:
            endAtSqlplusLineEnd(text, kw::SLASH_STAR_COMMENT);
            return;
        case 5:
            addlit(text);
            return;
        case 6:  // closing quote
            start(kNormal);
            addlit(text);
            returnLiteral(kw::STRING_LITERAL);
            return;
        case 7:
            lineFeedInLiteral(text, kw::STRING_LITERAL);
            return;
        case 8:  // N'
            start(kString);
            startlit();
            addlit(text);
            return;
        case 9:  // q' or nq'
            start(kQuoteDelimitedString);
            startlit();
            addlit(text);
            return;
        case 10:
            endAtSqlplusLineEnd(text, kw::STRING_LITERAL);
            return;
        case 11: {  // a quote ends q'<d>...<partner>' only after the delimiter's partner
            const std::size_t delimiter = literalbuf[1] == u'\'' ? 2 : 3;  // q'<d> or nq'<d>
            if (literalbuf.size() > delimiter + 1 &&
                matchOracleQuoteDelimiter(literalbuf[delimiter], literalbuf.back())) {
                start(kNormal);
                addlit(text);
                returnLiteral(kw::STRING_LITERAL);
                return;
            }
            addlit(text);
            return;
        }
        case 12:  // opening quote
            start(kString);
            startlit();
            addlit(text);
            return;
        case 13:  // doubled quote
        case 15:  // backslash run
        case 18:  // doubled double quote
            addlit(text);
            return;
        case 14:
            bodyRun(text, kw::STRING_LITERAL);
            return;
        case 16:  // closing double quote; names are kept whole, however long
            start(kNormal);
            addlit(text);
            returnLiteral(kw::IDENT);
            return;
        case 17:
            lineFeedInLiteral(text, kw::IDENT);
            return;
        case 19:  // opening double quote
            start(kDoubleQuotedName);
            startlit();
            addlit(text);
            return;
        case 20:
            bodyRun(text, kw::IDENT);
            return;
        case 21:
            returni(kw::LINE_BREAK);
            return;
        case 22:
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
        case 24:
            returnc(text[0]);
            return;
        case 25:
            returni(kw::COMPARE_OP);
            return;
        case 26:
            operatorAction(text);
            return;
        case 27:
            returni(kw::INTEGER_LITERAL);
            return;
        case 28:  // "1." before "." is the integer of a range: 1..10
            if (text.back() == u'.' && peekChar() == u'.') {
                yyless(yyleng - 1);
                returni(kw::INTEGER_LITERAL);
                return;
            }
            returni(kw::REAL_LITERAL);
            return;
        case 29: {
            // 0x1 is a number, but before a name character the "0" stands alone and the name
            // begins at the "x", as the database reads it: 0xe is 0 and xe, never 0x and e.
            const WideChar next = peekChar();
            if ((text[1] == u'x' || text[1] == u'X') &&
                ((next >= u'A' && next <= u'Z') || (next >= u'a' && next <= u'z') ||
                 next == u'_' || next == u'#' || next == u'$' || next >= 0x80)) {
                yyless(1);
                returni(kw::INTEGER_LITERAL);
                return;
            }
            returni(kw::REAL_LITERAL);
            return;
        }
        case 30:
            nameAction(text);
            return;
        case 31:
            returni(kw::OUTER_JOIN);
            return;
        case 32:
            returni(kw::BIND_VARIABLE);
            return;
        case 33:
            returni(kw::IDENT);
            return;
        case 34:
            returni(kw::INVALID_CHAR);
            return;
        default:
            return;
    }
}

void TKxLexerOracle::yyunmatched(WideChar c) {
    // Only a NUL character gets here. Inside a literal it is text; elsewhere a token of its own,
    // and scanning goes on after it.
    if (inLiteral()) {
        addlitchar(c);
        return;
    }
    returni(kw::INVALID_CHAR);
}

void TKxLexerOracle::yyendofinput() {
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
            default:
                open = kw::STRING_LITERAL;
                break;
        }
    }
    finishInput(open);
}

// ---- Token conversion ----------------------------------------------------------------------

int TKxLexerOracle::yylexwrap(TSourceToken*& token) {
    int code = 0;
    int kind = -1;
    if (!scanIntoToken<TKxLexerOracle>(token, code, kind)) return code;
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
        case kw::BIND_VARIABLE:
            // The text stays as read, line breaks of :"a<CR LF>b" included: the writers write
            // it back unchanged.
            type = ttBindVar;
            wordType = wtReservedWordDirective;
            break;
        case kw::CONCAT_OP:
            type = ttConcatenationOP;
            wordType = wtOperator;
            break;
        case kw::COMPARE_OP:
            type = ttMultiCharOperator;
            wordType = wtOperator;
            break;
        case kw::OPERATOR:
            type = ttMultiCharOperator;
            wordType = wtOperator;
            if (text == u"?" && IsQMarkToIdent) {
                code = kw::IDENT;
            } else if (text == u"<<") {
                code = kw::LABEL_BEGIN;
                type = ttLabelBegin;
            } else if (text == u">>") {
                code = kw::LABEL_END;
                type = ttLabelEnd;
            } else if (text == u"..") {
                code = kw::DOUBLE_DOT;
            }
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
            else
                type = IsCustomizedKeyword(text) ? ttKeyWord : ttIdentifier;
            break;
        default:
            if (code >= 1 && code <= 254) {
                token->AsText.resize(1);
                type = defaultSingleCharTokenType(static_cast<WideChar>(code));
                wordType = wtOperator;
                break;
            }
            // Keywords, and ":=", "(+)" and the characters of no token class.
            type = kind >= 0 ? static_cast<TTokenType>(kind) : ttKeyWord;
            if (type == ttKeyWord_NotUsed) {
                type = ttKeyWord;
                code = kw::IDENT;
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
