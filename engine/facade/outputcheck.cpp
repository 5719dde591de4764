// How an output token's text stands for an input token's (see outputcheck.h).
#include "facade/outputcheck.h"

#include <cstring>
#include <vector>

namespace zant::check {

namespace {

/// Literals and quoted names: their text is the user's data and is compared byte for byte.
bool isLiteralOrQuotedName(TTokenType type, std::u16string_view text) {
    return type == ttSQString || type == ttDQString || type == ttDBString || type == ttBRString ||
           (!text.empty() && text.front() == u'`');
}

/// The lines of a text, without the blanks that end each line.
std::vector<std::u16string_view> linesWithoutTrailingBlanks(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find_first_of(u"\r\n", start);
        std::u16string_view line = text.substr(
            start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start);
        while (!line.empty() && (line.back() == u' ' || line.back() == u'\t'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::u16string_view::npos) break;
        start =
            end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }
    return lines;
}

/// A token's text without the blanks and line breaks that end it: a token that runs to the end
/// of its line (the continuation "\" of DB2) takes the line break and the blanks after it.
std::u16string_view withoutLineEnd(std::u16string_view text) {
    while (!text.empty() && (text.back() == u' ' || text.back() == u'\t' || text.back() == u'\r' ||
                             text.back() == u'\n'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

bool sameMovedText(std::u16string_view in, std::u16string_view out) {
    const auto a = linesWithoutTrailingBlanks(in);
    const auto b = linesWithoutTrailingBlanks(out);
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        std::u16string_view x = a[k];
        std::u16string_view y = b[k];
        if (k > 0) {
            while (!x.empty() && (x.front() == u' ' || x.front() == u'\t')) x.remove_prefix(1);
            while (!y.empty() && (y.front() == u' ' || y.front() == u'\t')) y.remove_prefix(1);
        }
        if (x != y) return false;
    }
    return true;
}

bool sameTokenText(TTokenType inType, bool laidOut, std::u16string_view in, TTokenType outType,
                   std::u16string_view out) {
    // Most tokens are written as they were read: every rule below holds for a text against
    // itself but the kind of a comment.
    if (in.size() == out.size() &&
        (in.empty() || std::memcmp(in.data(), out.data(), in.size() * sizeof(WideChar)) == 0))
        return !isCommentType(inType) || outType == inType;
    if (isCommentType(inType)) {
        if (inType == ttDoublehyphenComment && outType == ttSlashStarComment)
            return out.size() == in.size() + 6 && out.substr(0, 3) == u"/* " &&
                   out.substr(out.size() - 3) == u" */" && out.substr(3, in.size()) == in;
        return outType == inType && sameMovedText(in, out);
    }
    if (laidOut) return sameMovedText(in, out);
    if (isLiteralOrQuotedName(inType, in)) return out == in;
    return MySameText(withoutLineEnd(in), withoutLineEnd(out));
}

namespace {

/// Whether a character continues an unquoted name (the source text after a bracketed name must
/// not: "[ab]" stands for the name ab, not for the start of abc).
bool isNameCharacter(WideChar c, bool hash) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || (c == u'#' && hash) || c == u'$' || c == u'@' || c >= 0x80;
}

}  // namespace

Rewrite rewriteOf(TTokenType type, std::u16string_view text, std::u16string_view at,
                  const RewriteOptions& options) {
    if (text.empty())
        return options.parentheses && !at.empty() && (at.front() == u'(' || at.front() == u')')
                   ? Rewrite::Removed
                   : Rewrite::Refused;
    if (at.substr(0, text.size()) == text) return Rewrite::None;
    const bool quoted = isLiteralOrQuotedName(type, text) || isCommentType(type);
    // A word in another letter case; a literal, quoted name or comment keeps its spelling.
    const auto sameWord = [&](std::u16string_view word) {
        const std::u16string_view source = at.substr(0, word.size());
        if (source.size() != word.size()) return false;
        return source == word || (!quoted && MySameText(source, word));
    };
    if (sameWord(text)) return Rewrite::Cased;
    // "[name]" for the name, a "]" in it doubled; then the ";" addMissingSemicolon wrote.
    if (options.brackets && !quoted && text.front() == u'[') {
        std::u16string_view body = text;
        const bool semicolon = options.semicolons && body.size() > 2 && body.back() == u';';
        if (semicolon) body.remove_suffix(1);
        if (body.size() > 2 && body.back() == u']') {
            WideString name;
            bool wellFormed = true;
            for (std::size_t k = 1; k + 1 < body.size() && wellFormed; ++k) {
                name += body[k];
                if (body[k] == u']') wellFormed = body[++k] == u']' && k + 1 < body.size();
            }
            if (wellFormed && sameWord(name) &&
                (name.size() >= at.size() || !isNameCharacter(at[name.size()], options.hashInNames)))
                return semicolon ? Rewrite::BracketedSemicolon : Rewrite::Bracketed;
        }
    }
    if (options.semicolons && text.size() > 1 && text.back() == u';' &&
        sameWord(text.substr(0, text.size() - 1)))
        return Rewrite::Semicolon;
    return Rewrite::Refused;
}

std::size_t movedCommentAt(std::u16string_view text) {
    WideChar close = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const WideChar c = text[k];
        if (close != 0) {
            if (c == close) close = 0;  // a doubled quote closes and opens again
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`') {
            close = c;
        } else if (c == u'[') {
            close = u']';
        } else if (c == u' ' && k + 2 < text.size() &&
                   ((text[k + 1] == u'-' && text[k + 2] == u'-') ||
                    (text[k + 1] == u'/' && text[k + 2] == u'*'))) {
            return k;
        }
    }
    return std::u16string_view::npos;
}

}  // namespace zant::check
