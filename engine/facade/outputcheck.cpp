// How an output token's text stands for an input token's (see outputcheck.h).
#include "facade/outputcheck.h"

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

}  // namespace zant::check
