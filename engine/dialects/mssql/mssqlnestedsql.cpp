// SQL inside T-SQL string literals: laid out by a nested facade, and the read-back check that
// the laid-out text keeps every token (see the header).
#include "dialects/mssql/mssqlnestedsql.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"

namespace zant {

WideString ReplaceEvery(const WideString& text, const WideString& from, const WideString& to) {
    WideString out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(from, start)) != WideString::npos;
         start = at + from.size()) {
        out.append(text, start, at - start);
        out += to;
    }
    out.append(text, start);
    return out;
}

namespace {

WideString trimmed(const WideString& text) {
    const auto first = text.find_first_not_of(u" \t\r\n");
    if (first == WideString::npos) return {};
    const auto last = text.find_last_not_of(u" \t\r\n");
    return text.substr(first, last - first + 1);
}


using TokenTexts = std::vector<std::pair<TTokenType, WideString>>;

/// The facade that reads the texts compared below: one per thread, given each text anew. Its
/// lexer costs more to make than most literals cost to read, and every text read is copied out
/// (tokensOf) before the next is given, so the comparison may recurse on it.
TQuorinParser& tokenReader() {
    thread_local TQuorinParser reader(DbVMssql);
    return reader;
}

/// The solid tokens and comments of a T-SQL text; false when it cannot be tokenized.
bool tokensOf(const WideString& text, TQuorinParser& parser, TokenTexts& out) {
    parser.SqlText.SetText(text);
    if (parser.SQLTextToTokenList() != 0 || parser.GetErrorCount() != 0 ||
        parser.GetSourceTokenList() == nullptr)
        return false;
    TSourceTokenList& list = *parser.GetSourceTokenList();
    for (int i = 0; i < list.Count(); ++i) {
        const TSourceToken* t = list.GetItem(i);
        if (t->TokenType == ttReturn || t->TokenType == ttWhiteSpace) continue;
        out.emplace_back(t->TokenType, t->AsText);
    }
    return true;
}

/// A comment with its runs of white space made one blank.
WideString collapsedSpace(const WideString& text) {
    WideString out;
    bool space = false;
    for (char16_t c : text) {
        const bool isSpace = c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
        if (isSpace && !space) out += u' ';
        if (!isSpace) out += c;
        space = isSpace;
    }
    return out;
}

WideString literalContent(const WideString& literal) {
    WideString text = literal;
    if (!text.empty() && (text[0] == u'N' || text[0] == u'n')) text.erase(0, 1);
    if (text.size() < 2 || text.back() != text[0] || (text[0] != u'\'' && text[0] != u'"'))
        return {};
    const WideString quote(1, text[0]);
    return ReplaceEvery(text.substr(1, text.size() - 2), quote + quote, quote);
}

/// Whether literal k holds a statement the formatter lays out: the argument of EXEC(...) or
/// EXECUTE(...), or the last argument of OPENROWSET(...).
bool holdsStatement(const TokenTexts& tokens, std::size_t k) {
    auto isComment = [&](std::size_t i) {
        return tokens[i].first == ttSlashStarComment || tokens[i].first == ttDoublehyphenComment;
    };
    std::size_t next = k + 1;
    while (next < tokens.size() && isComment(next)) ++next;
    if (next >= tokens.size() || tokens[next].second != u")") return false;
    // The word before the opening parenthesis of the call, nested calls skipped.
    int depth = 0;
    bool firstArgument = true;
    for (std::size_t i = k; i-- > 0;) {
        if (isComment(i)) continue;
        const WideString& text = tokens[i].second;
        if (text == u")") {
            ++depth;
        } else if (text == u"(" && depth > 0) {
            --depth;
        } else if (text == u"(") {
            std::size_t word = i;
            while (word-- > 0 && isComment(word)) {
            }
            if (word >= tokens.size()) return false;
            const WideString& call = tokens[word].second;
            if (firstArgument) return MySameText(call, u"EXEC") || MySameText(call, u"EXECUTE");
            return MySameText(call, u"OPENROWSET");
        } else if (text == u"," && depth == 0) {
            firstArgument = false;
        } else if (text == u";" && depth == 0) {
            return false;
        }
    }
    return false;
}

/// Whether `after` reads back as the tokens of `before`: words equal but for letter case,
/// literals and quoted names character for character, comments but for white space; a literal
/// may differ in layout only where the statement inside it does (down to the nesting limit).
bool sameTokensApartFromLayout(const WideString& before, const WideString& after, int depth) {
    TokenTexts a;
    TokenTexts b;
    if (!tokensOf(before, tokenReader(), a) || !tokensOf(after, tokenReader(), b)) return false;
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const auto& [type, text] = a[k];
        if (type != b[k].first) return false;
        const WideString& other = b[k].second;
        if (text == other) continue;
        switch (type) {
            case ttSlashStarComment:
            case ttDoublehyphenComment:
                if (collapsedSpace(text) != collapsedSpace(other)) return false;
                break;
            case ttSQString: {
                if (depth >= kMaxNestedSqlDepth || text.empty() || other.empty() ||
                    text[0] != other[0] || !holdsStatement(a, k))
                    return false;
                const WideString inner = literalContent(text);
                const WideString innerAfter = literalContent(other);
                if (inner.empty() || innerAfter.empty() ||
                    !sameTokensApartFromLayout(inner, innerAfter, depth + 1))
                    return false;
                break;
            }
            case ttDQString:
            case ttDBString:
                return false;
            default:
                if (!MySameText(text, other)) return false;
        }
    }
    return true;
}

}  // namespace

WideString NestedSqlOfLiteral(const WideString& literal) { return literalContent(literal); }

bool LayOutSqlInLiteral(TSourceToken* literal) {
    if (literal == nullptr || literal->TokenType != ttSQString || literal->AsText.size() <= 4 ||
        NestedSqlDepth() >= kMaxNestedSqlDepth)
        return false;
    WideString text = literal->AsText;
    const bool national = text[0] == u'N' || text[0] == u'n';
    if (national) text.erase(0, 1);
    const WideString quote(1, text[0]);
    if (text.size() < 2 || text.back() != text[0]) return false;
    // The statement as the server runs it: a doubled quote inside the literal is one quote.
    text = ReplaceEvery(text.substr(1, text.size() - 2), quote + quote, quote);

    const TKxFmtOpt& options = *gFmtOpt;
    // No line numbers, and no empty line between the statements of a literal: the writer indents
    // every line of it, and an empty one would become a line of blanks inside the string.
    const TKxRunInLiteral inLiteral;
    ++NestedSqlDepth();
    // The depth comes back however the nested formatting ends.
    struct Restore {
        ~Restore() { --NestedSqlDepth(); }
    } restore;
    // The statement's first line starts where it stood in the script, after the quote: its
    // later lines then keep their columns, and a comment among them moves by as much as it
    // moved, as the writer's indentation of the literal's lines expects (a second run moves
    // nothing again).
    const int firstColumn = std::max(0, literal->ColumnNo - 1) + (national ? 2 : 1);
    TQuorinParser fresh(DbVMssql);
    fresh.SqlText.SetText(WideString(static_cast<std::size_t>(firstColumn), u' ') + text);
    if (fresh.PrettyPrint() != 0) return false;
    // Continuation lines start one column in, under the first character after the quote.
    // Compact mode indents no line: the later lines of a long comment stay as they were.
    const bool compact = options.CompactMode == cpmugly;
    const WideString laidOut = compact ? trimmed(fresh.GetFormattedSqlText().Text())
                                       : AdjustPos(trimmed(fresh.GetFormattedSqlText().Text()), 1);
    // The laid-out statement replaces the literal only when it reads back as the same tokens.
    if (!sameTokensApartFromLayout(text, laidOut, NestedSqlDepth())) return false;
    WideString formatted = quote + ReplaceEvery(laidOut, quote, quote + quote) + quote;
    if (national) formatted = u"N" + (compact ? formatted : AdjustPos(formatted, 1));
    literal->AsText = formatted;
    literal->TokenFlags |= 2;
    return true;
}

}  // namespace zant
