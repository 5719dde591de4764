// The T-SQL lexer: word tables and their lookups, the actions of the scanner rules in
// kxlexmssql.lexrules, and the conversion of each match into a TSourceToken.
#include "dialects/mssql/kxlexmssql.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "core/kxbasetype_text.h"
#include "core/kxlexlib_scan.h"
#include "core/sourcetoken.h"
#include "dialects/mssql/kxlexmssqltables.h"
#include "dialects/mssql/mssql_keywords.h"

namespace zant {

namespace kw = mssql_keywords;

namespace {

constexpr WideChar kLF = u'\n';
/// Longest run of operator characters the scanner takes at once (rule 28 of the rule file).
constexpr std::size_t kMaxOperatorRun = 64;


}  // namespace

TKxLexerMssql::TKxLexerMssql(TKxComponent* AOwner) : TKxCustomLexer(AOwner) {
    initdbkeywords();
    initsystemvariables();
}

TKxLexerMssql::~TKxLexerMssql() = default;

// ---- Word tables ---------------------------------------------------------------------------

void TKxLexerMssql::initdbkeywords() {
    static const auto builtIn = TRWordTable::make(kw::keywords);
    keywords_.share(builtIn);
}

void TKxLexerMssql::initsystemvariables() {
    static const auto builtIn = TRWordTable::make(kw::systemVariables);
    systemVariables_.share(builtIn);
}

void TKxLexerMssql::addkeyword(const WideString& text, int16_t code, TTokenType kind) {
    keywords_.add(TRWord{text, code, kind});
}

void TKxLexerMssql::addsystemvariables(const WideString& text, int16_t code, TTokenType kind) {
    systemVariables_.add(TRWord{text, code, kind});
}

bool TKxLexerMssql::IsKeyword(std::u16string_view text, int& value) const {
    const int index = keywords_.find(text);
    if (index < 0) return false;
    value = keywords_[index].code * 1000 + static_cast<int>(keywords_[index].kind);
    return true;
}

bool TKxLexerMssql::Issystemvariables(std::u16string_view text, int& code) const {
    if (text.size() <= 2 || text[0] != u'@' || text[1] != u'@') return false;
    const int index = systemVariables_.find(text.substr(2));
    if (index < 0) return false;
    code = systemVariables_[index].code;
    return true;
}

// ---- Scanner -------------------------------------------------------------------------------

int TKxLexerMssql::yylex() {
    return scanToken<TKxLexerMssql>(kxlexmssqlTables);
}

WideString TKxLexerMssql::tokenText() const { return textIsLiteral_ ? literalbuf : GetyyText(); }

WideChar TKxLexerMssql::peekChar() {
    const WideChar c = get_char();
    unget_char(c);
    return c;
}

bool TKxLexerMssql::inQuotedName() const {
    return yysstate == kDoubleQuotedName || yysstate == kBracketedName || yysstate == kBraceLiteral;
}

void TKxLexerMssql::appendBodyPiece(std::u16string_view text) {
    addlit(text);
    const WideChar c = get_char();
    if (c == kLF)
        addlitchar(c);
    else
        unget_char(c);
}

void TKxLexerMssql::closeOrDouble(WideChar closing) {
    const WideChar c = get_char();
    if (c == closing) {
        addlitchar(closing);
        addlitchar(closing);
        return;
    }
    unget_char(c);
    // Names are kept whole, however long: a cut would lose text.
    start(kNormal);
    addlitchar(closing);
    returnLiteral(kw::IDENT);
}

void TKxLexerMssql::nameAction(std::u16string_view text) {
    int value = 0;
    if (IsKeyword(text, value))
        returni(value);
    else
        returni(kw::IDENT);
}

void TKxLexerMssql::operatorAction(std::u16string_view whole) {
    // The rule takes at most kMaxOperatorRun characters. When it took that many the run may go
    // on, and its last character may begin a "*/", "/*" or "--" with the next one: unless a
    // marker comes earlier, that character is given back, so that the next scan sees the pair.
    const bool mayGoOn = whole.size() >= kMaxOperatorRun;
    if (yysstate == kComment) {
        const std::size_t close = whole.find(u"*/");
        if (close == WideString::npos) {
            // Without a "*/" only a nested "/*" changes anything: the text before it is comment
            // text. Taking it at once, rather than one character a scan, keeps long runs such as
            // a line of dashes linear.
            std::size_t taken = whole.find(u"/*", 1);
            if (taken == WideString::npos) taken = mayGoOn ? whole.size() - 1 : whole.size();
            addlit(std::u16string_view(whole).substr(0, taken));
            yyless(static_cast<int>(taken));
            return;
        }
        addlit(std::u16string_view(whole).substr(0, close + 2));
        yyless(static_cast<int>(close) + 2);
        if (commentDepth_ > 0) {
            --commentDepth_;
            return;
        }
        start(kNormal);
        returnLiteral(kw::SLASH_STAR_COMMENT);
        return;
    }

    // A comment opener inside the run ends the operator before it.
    std::size_t n = whole.size();
    for (std::u16string_view opener : {u"/*", u"--"}) {
        const std::size_t at = whole.find(opener);
        if (at != WideString::npos && at < n) n = at;
    }
    if (n == whole.size() && mayGoOn) --n;
    // A "$" that ends the run before a number ("$" or "$." before a digit) begins a money
    // literal: a <$20000, SELECT -$5, a >=$.5. A "#" that ends it before a name character
    // begins a temporary table's name: x!#log is x, "!", #log.
    if (n == whole.size() && n >= 2) {
        const WideChar next = peekChar();
        const bool digitNext = next >= u'0' && next <= u'9';
        const std::size_t dollar = whole.size() - (whole.back() == u'.' ? 2 : 1);
        if (dollar > 0 && whole[dollar] == u'$' && digitNext) {
            n = dollar;
        } else if (whole.back() == u'.' && digitNext) {
            // A "." that ends the run before a digit begins a number: a >@.5 is a, ">@", .5.
            n = whole.size() - 1;
        } else if (whole.back() == u'#' && (digitNext || next == u'_' || next >= 0x80 ||
                                            ((next | 0x20) >= u'a' && (next | 0x20) <= u'z'))) {
            n = whole.size() - 1;
        }
    }
    if (n == 0) n = 1;
    // x.-.5 is x, ".", "-", .5: the cut of ".-." to ".-" leaves a trailing sign, which belongs
    // to the number.
    operatorToken(keepOperator(whole, n, cutOperator), whole);
}

void TKxLexerMssql::operatorToken(const OperatorCut& kept, std::u16string_view text) {
    if (kept.code == kw::IDENT)
        nameAction(text.substr(0, kept.keep));
    else
        returnOperator(kept);
}

TKxLexerMssql::OperatorCut TKxLexerMssql::cutOperator(std::u16string_view t) {
    const std::size_t n = t.size();
    // Trailing "@"s begin a variable (@x, @@x): the operator ends before all of them.
    if (t[n - 1] == u'@') {
        std::size_t op = n;
        while (op > 0 && t[op - 1] == u'@') --op;
        if (op > 0) return {op, 0};
    }
    // "$" and "#" begin names and go on in them: a run of them that ends the operator run
    // begins what follows, a money amount ($5) or a name ($GO, ##t); a run of them alone ($$,
    // ##) is one name, as the name rule reads it.
    if (n > 1 && isOneOf(t[n - 1], u"$#")) {
        std::size_t op = n;
        while (op > 0 && isOneOf(t[op - 1], u"$#")) --op;
        if (op == 0) return {n, kw::IDENT};
        // After "@"s they go on in a variable, as in @$a: @$$ is one variable, >@# is ">", @#.
        std::size_t at = op;
        while (at > 0 && t[at - 1] == u'@') --at;
        if (at == 0) return {n, kw::VARIABLE};
        if (at < op) return {at, 0};
        return {op, 0};
    }
    // Trailing signs belong to what follows (x=-1), unless the run holds a character that makes
    // it an operator of its own.
    std::size_t firstMarker = n;
    for (std::size_t i = 0; i < n && firstMarker == n; ++i)
        if (isOneOf(t[i], u"~!@#^&|`?$%")) firstMarker = i;
    if (n > 1 && (t[n - 1] == u'+' || t[n - 1] == u'-') && firstMarker >= n - 1) return {n - 1, 0};
    const WideChar first = t[0];
    const WideChar last = t[n - 1];
    const WideChar beforeLast = n >= 2 ? t[n - 2] : 0;

    // The code the character has alone (rule 26), so that it scans back the same.
    if (n == 1 && isOneOf(first, u",()[].;$:+-*/%^<>=@&|")) return {1, first};
    // A lone "#" is a name, as a "#" that begins one.
    if (n == 1 && first == u'#') return {1, kw::IDENT};
    if (n >= 2 && beforeLast == u'.') return {1, 0};
    if (n >= 2 && isOneOf(beforeLast, u"*+-/<=>") && (last == u':' || last == u'.'))
        return {n - 1, 0};
    // A run of "@" only is one variable, as "@@" is.
    if (n >= 2 && last == u'@') return {n, kw::VARIABLE};
    if (n > 2 && first == u'|' && t[1] == u'|') return {2, 0};
    if (n >= 2 && first == u'.' && (t[1] == u'*' || t[1] == u'#')) return {1, 0};
    // "=" before another operator character is an operator of its own (a=<b), but "=*" is the
    // old outer join and "=>" is kept as written: read apart, it would be written "= >".
    if (n == 2 && first == u'=' && t[1] != u'*' && t[1] != u'>') return {1, 0};
    // Written alone, a two-character comparison is rule 27's and "::" rule 25's.
    if (t == u"<>" || t == u"<=" || t == u">=" || t == u"!=" || t == u"!<" || t == u"!>")
        return {n, kw::COMPARE_OP};
    if (t == u"::") return {n, kw::DOUBLE_COLON};
    return {n, kw::OPERATOR};
}

void TKxLexerMssql::yyaction(int n) {
    // A view of the match: actions only shorten the match (yyless) and never read further (but
    // for the "--" comment, which does not use the view), so the characters stay where they are
    // while the action runs.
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
        case 3:  // "/*" opens a comment
            if (yysstate == kString) {
                addlit(text.substr(0, text.size() - 1));
                yyless(yyleng - 1);
            } else if (inQuotedName()) {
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
            returnLiteral(kw::STRING_LITERAL);
            return;
        case 7:  // line breaks in a string
            addlit(text);
            return;
        case 8:  // N'
            if (yysstate == kString) {
                addlitchar(text[0]);
                yyless(1);
            } else if (inQuotedName()) {
                addlit(text);
            } else {
                start(kString);
                startlit();
                addlit(text);
            }
            return;
        case 9:  // opening quote
            if (!inQuotedName()) {
                start(kString);
                startlit();
            }
            addlit(text);
            return;
        case 10:  // doubled quote in a string
            addlit(text);
            return;
        case 11:  // string text
            appendBodyPiece(text);
            return;
        case 12:  // closing double quote; names are kept whole
            start(kNormal);
            addlit(text);
            returnLiteral(kw::IDENT);
            return;
        case 13:  // doubled double quote
            addlit(text);
            return;
        case 14:  // opening double quote
            if (inQuotedName()) {
                addlit(text);
                return;
            }
            start(kDoubleQuotedName);
            startlit();
            addlit(text);
            return;
        case 15:  // text of a double-quoted name
            appendBodyPiece(text);
            return;
        case 16:
            closeOrDouble(u']');
            return;
        case 17:  // opening bracket
            if (inQuotedName()) {
                addlit(text);
                return;
            }
            start(kBracketedName);
            startlit();
            addlit(text);
            return;
        case 18:
            appendBodyPiece(text);
            return;
        case 19:
            closeOrDouble(u'}');
            return;
        case 20:  // opening brace
            if (inQuotedName()) {
                addlit(text);
                return;
            }
            start(kBraceLiteral);
            startlit();
            addlit(text);
            return;
        case 21:
            appendBodyPiece(text);
            return;
        case 22:  // line breaks; inside a quoted name they are part of it
            if (inLiteral()) {
                addlit(text);
                return;
            }
            returni(kw::LINE_BREAK);
            return;
        case 23:
            if (inLiteral()) {
                addlit(text);
                return;
            }
            returni(kw::WHITESPACE);
            return;
        case 24:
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
        case 28:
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
        case 25:
            returni(kw::DOUBLE_COLON);
            return;
        case 26:
            // "~" is no operator character, but "~=" written together stays as written: read
            // apart, it would be written "~ =".
            if (text[0] == u'~' && peekChar() == u'=') {
                yyscan();
                returni(kw::OPERATOR);
                return;
            }
            returnc(text[0]);
            return;
        case 27:
            if (spacedComparisonSplits(text)) {
                operatorToken(keepOperator(text, 1, cutOperator), text);
                return;
            }
            returni(kw::COMPARE_OP);
            return;
        case 29:
            returni(kw::INTEGER_LITERAL);
            return;
        case 30:  // "1." before "." is the integer of a range: 1..5
            if (text.back() == u'.' && peekChar() == u'.') {
                yyless(yyleng - 1);
                returni(kw::INTEGER_LITERAL);
                return;
            }
            returni(kw::REAL_LITERAL);
            return;
        case 31:
            returni(kw::REAL_LITERAL);
            return;
        case 32:
            nameAction(text);
            return;
        case 33: {
            int code = 0;
            if (Issystemvariables(text, code))
                returni(code);
            else
                returni(text[0] == u'$' ? kw::IDENT : kw::VARIABLE);
            return;
        }
        case 36:
            returni(kw::BIND_VARIABLE);
            return;
        case 37:  // a label, unless the colon begins a "::"
            if (peekChar() == u':') {
                yyless(yyleng - 1);
                // The name as it scans alone: $1 is a money literal (rule 29), $x a name.
                const std::u16string_view name = text.substr(0, text.size() - 1);
                if (name.size() > 1 && name[0] == u'$' &&
                    name.find_first_not_of(u"0123456789", 1) == std::u16string_view::npos)
                    returni(kw::INTEGER_LITERAL);
                else
                    nameAction(name);
                return;
            }
            returni(kw::LABEL);
            return;
        case 38:
            returni(kw::IDENT);
            return;
        case 39:
            returni(kw::INVALID_CHAR);
            return;
        default:
            return;
    }
}

void TKxLexerMssql::yyunmatched(WideChar c) {
    // Only a NUL character gets here. Inside a literal it is text; elsewhere a token of its own,
    // and scanning goes on after it.
    if (inLiteral()) {
        addlitchar(c);
        return;
    }
    returni(kw::INVALID_CHAR);
}

void TKxLexerMssql::yyendofinput() {
    // An open literal or comment keeps the text of a literal.
    finishInput(inLiteral() ? kw::STRING_LITERAL : 0);
}

// ---- Token conversion ----------------------------------------------------------------------

int TKxLexerMssql::yylexwrap(TSourceToken*& token) {
    int code = 0;
    int kind = -1;
    if (!scanIntoToken<TKxLexerMssql>(token, code, kind)) return code;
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
            type = ttBindVar;
            wordType = wtReservedWordDirective;
            break;
        case kw::VARIABLE:
            type = ttSqlVar;
            wordType = wtReservedWordDirective;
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
            } else if (text == u":=") {
                code = kw::ASSIGN_OP;
            } else if (text == u"*=") {
                code = kw::STAR_EQUALS;
            } else if (text == u"=*") {
                code = kw::EQUALS_STAR;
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
            if (text.empty()) {
                type = ttIdentifier;
            } else if (text[0] == u'"') {
                type = ttDQString;
            } else if (text[0] == u'[') {
                type = ttDBString;
                if (text.size() >= 2 &&
                    MySameText(std::u16string_view(text).substr(1, text.size() - 2), u"xml"))
                    code = kw::XML;
            } else if (text[0] == u'{') {
                type = ttBRString;
            } else {
                type = IsCustomizedKeyword(text) ? ttKeyWord : ttIdentifier;
            }
            break;
        default:
            if (code >= 1 && code <= 254) {
                type = defaultSingleCharTokenType(static_cast<WideChar>(code));
                wordType = wtOperator;
                break;
            }
            type = kind >= 0 ? static_cast<TTokenType>(kind) : ttKeyWord;
            if (type == ttKeyWord_NotUsed) {
                type = ttKeyWord;
                code = kw::IDENT;
            }
            // NAME is a name everywhere except in AS EXTERNAL NAME.
            if (code == kw::NAME && lastWordCode_ == kw::EXTERNAL) type = ttKeyWord;
            if (type == ttKeyWord && IsCustomizedNonKeyword(text))
                type = ttIdentifier;
            else if (IsCustomizedKeyword(text))
                type = ttKeyWord;
            break;
    }
    if (type != ttWhiteSpace && type != ttReturn && type != ttDoublehyphenComment &&
        type != ttSlashStarComment)
        lastWordCode_ = code;
    if (resetAtEnd_) lastWordCode_ = 0;
    token->TokenCode = code;
    token->TokenType = type;
    token->WordType = wordType;
    return code;
}

}  // namespace zant
