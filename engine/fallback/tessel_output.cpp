// TTessel's output: writes the tokens with the line breaks, indentation and blanks the layout
// pass decided, and the fallback road that lays out one statement text for the writer. Nothing
// is decided here.
#include <algorithm>

#include "fallback/tessel.h"

namespace zant {

std::string TTessel::getFormattedSQL() {
    outputFormattedSQL();
    return outputBuilder.toString();
}

void TTessel::addToFormattedSQL(std::string_view text) {
    if (!text.empty()) outputBuilder.append(text);
}

std::string TTessel::indentationText(int32_t line) const {
    const int32_t columns = lineIndent[line];
    const int32_t base = lineBaseIndent[line];
    std::string out;
    // Without a positive level width the tab and bar forms are undefined; blanks are written.
    if (indentSize > 0 && markIndentLevels) {
        //  |   |   SELECT   (a bar at the start of every level within the line's base indent)
        for (int32_t i = 0; i < columns; ++i) out += (i % indentSize == 0 && i < base) ? '|' : ' ';
        return out;
    }
    if (indentSize > 0 && useTab) {
        // One tab per full level, blanks for the rest: 10 columns of width 4 -> "\t\t  ".
        out.append(static_cast<std::size_t>(columns / indentSize), '\t');
        out.append(static_cast<std::size_t>(columns % indentSize), ' ');
        return out;
    }
    return blankStrings[std::clamp(columns, 0, maxBlanks)];
}

void TTessel::outputFormattedSQL() {
    keywordSpans.clear();
    // 1.
    addToFormattedSQL(outputStartText);
    const std::string basePrefix(static_cast<std::size_t>(std::max(initialIndent, 0)), ' ');
    int32_t line = 0;
    bool wroteText = false;
    // 2.
    for (int32_t p = 1; p <= tokenCount; ++p) {
        if (isEmpty(p)) continue;
        if (inNoFormatZone[p]) {
            // a. As read: the input's own blanks, tabs and line ends (written as CR LF).
            line += outputLineBreaks[p];
            std::string whitespace;
            const std::string& input = precedingWhitespace[p];
            for (std::size_t k = 0; k < input.size(); ++k) {
                if (input[k] == '\r' && k + 1 < input.size() && input[k + 1] == '\n') continue;
                if (input[k] == '\n')
                    whitespace += lineBreakText;
                else
                    whitespace += input[k];
            }
            addToFormattedSQL(whitespace);
            addToFormattedSQL(tokenText[p]);
            wroteText = true;
            continue;
        }
        // c. A removed comment writes nothing, its line breaks included.
        if (!writeToken[p]) continue;
        // Inside a comment the blanks and tabs that end its lines, fill its blank lines and
        // begin the token's line are text of the comment: they stay where its line breaks stay.
        std::vector<std::string_view> lineEnds;
        std::string_view lineStart;
        if (inComment[p] && !commentStart[p]) {
            std::string_view input = precedingWhitespace[p];
            for (std::size_t at = input.find('\n'); at != std::string_view::npos;
                 at = input.find('\n')) {
                std::string_view blanks = input.substr(0, at);
                if (!blanks.empty() && blanks.back() == '\r') blanks.remove_suffix(1);
                lineEnds.push_back(blanks);
                input.remove_prefix(at + 1);
            }
            lineStart = input;
            if (static_cast<int32_t>(lineEnds.size()) != outputLineBreaks[p]) lineEnds.clear();
        }
        // b. As laid out.
        for (int k = 0; k < outputLineBreaks[p]; ++k) {
            ++line;
            if (!lineEnds.empty()) addToFormattedSQL(lineEnds[static_cast<std::size_t>(k)]);
            // The first line has no separator before it, unless text was already written (a
            // statement whose first token was a removed comment): a line break is never lost.
            if (line > 1 || wroteText) addToFormattedSQL(lineSeparatorText);
            addToFormattedSQL(linePrefixText);
            if (showLineNumbers) addToFormattedSQL(std::to_string(line) + " ");
            // An empty line is empty: only the line that holds the token is indented.
            if (k + 1 < outputLineBreaks[p]) continue;
            addToFormattedSQL(basePrefix);
            if (line < static_cast<int32_t>(lineIndent.size()))
                addToFormattedSQL(indentationText(line));
        }
        if (!omitTokenText) {
            // Inside a comment, on the line it was written on, the input's own blanks, tabs and
            // form feeds stay: a comment's text is never changed.
            const std::string& input = precedingWhitespace[p];
            if (inComment[p] && !commentStart[p] && outputLineBreaks[p] == 0 && !input.empty() &&
                input.find_first_of("\r\n") == std::string::npos) {
                addToFormattedSQL(input);
                addToFormattedSQL(tokenText[p]);
                wroteText = true;
                continue;
            }
            if (!lineEnds.empty())
                addToFormattedSQL(lineStart);
            else
                addToFormattedSQL(blankStrings[std::clamp(precedingBlanks[p], 0, maxBlanks)]);
            if (keywordCased[p] && !tokenText[p].empty())
                keywordSpans.emplace_back(outputBuilder.size(),
                                          outputBuilder.size() + tokenText[p].size());
            addToFormattedSQL(tokenText[p]);
            wroteText = true;
        }
    }
    // 3.
    addToFormattedSQL(outputEndText);
}

namespace {

/// The byte ranges of a UTF-8 text as UTF-16 offset and length, for ranges in ascending order.
std::vector<std::pair<std::size_t, std::size_t>> utf16Spans(
    const std::string& text, const std::vector<std::pair<std::size_t, std::size_t>>& byteRanges) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    spans.reserve(byteRanges.size());
    std::size_t byte = 0;
    std::size_t unit = 0;
    // Advances to a byte offset, counting the UTF-16 units of the characters passed.
    const auto advance = [&](std::size_t to) {
        for (; byte < to && byte < text.size(); ++byte) {
            const auto c = static_cast<unsigned char>(text[byte]);
            if ((c & 0xC0) == 0x80) continue;  // continuation byte
            unit += c >= 0xF0 ? 2 : 1;
        }
    };
    for (const auto& [from, to] : byteRanges) {
        if (from < byte) continue;
        advance(from);
        const std::size_t start = unit;
        advance(to);
        spans.emplace_back(start, unit - start);
    }
    return spans;
}

}  // namespace

WideString layoutUnparsedStatement(WideString text, TDbVendor vendor,
                                   int32_t nestingDepth,
                                   std::vector<std::pair<std::size_t, std::size_t>>* keywordSpans) {
    // The formatted-SQL writer calls this on its fallback road for a statement that did not
    // parse, reads the result back with a facade of the same dialect and writes those tokens in
    // the statement's place (the statement as it stood when they cannot be read). Inside a
    // string literal that is being laid out, nested statements count on from its depth.
    std::string laidOut;
    {
        // The formatter and its arrays go before the text is made wide.
        TTessel tessel;
        tessel.vendor = vendor;
        tessel.nestingDepth = nestingDepth;
        tessel.synchronizeFormatOptions();
        // The formatter reads the narrow text only: the wide one, as long as the statement,
        // goes first.
        std::string narrow = ToUtf8(text);
        WideString().swap(text);
        tessel.formatsqltext(std::move(narrow));
        laidOut = tessel.getFormattedSQL();
        if (keywordSpans != nullptr) *keywordSpans = utf16Spans(laidOut, tessel.keywordSpans);
    }
    return FromUtf8(laidOut);
}

}  // namespace zant
