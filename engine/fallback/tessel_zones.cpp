// TTessel's first passes: the token arrays filled from the tokenizer, and the lexical zones
// (comments, string literals, bracketed and quoted names, no-format zones) that later passes
// leave alone. No layout decision is made here.
#include <unicode/utf8.h>

#include <limits>

#include "fallback/tessel.h"

namespace zant {

void TTessel::initTokenArray() {
    // Blanks and line breaks take no position of their own: on a long literal or comment,
    // every other token of the tokenizer is one.
    int32_t n = 0;
    if (tokenizer)
        for (const std::string_view t : tokenizer->tokens)
            if (t != " " && t != "\f" && t != "\r" && t != "\n") ++n;
    allocateTokenArrays(n + 2);
    curPos = 1;
    int32_t blanks = 0;
    int32_t lineBreaks = 0;
    int32_t openBrackets = 0;
    bool collecting = !hostStringMode;
    std::string whitespace;
    std::string previous;  // the tokenizer token before the current one (carriage returns aside)
    while (tokenizer && tokenizer->hasMoreTokens()) {
        const std::string_view t = tokenizer->nextToken();
        if (collecting) {
            if (t == " " || t == "\f") {
                ++blanks;
                whitespace += t;
            } else if (t == "\r") {
                // Not counted and not the previous token, but kept in the whitespace text so
                // that a literal spread over lines keeps its line ends as written.
                whitespace += t;
                continue;
            } else if (t == "\n") {
                if (lineBreaks < std::numeric_limits<int16_t>::max()) ++lineBreaks;
                blanks = 0;
                whitespace += t;
            } else if (hostStringMode && sameWord(t, hostQuoteChar) && previous != "\\") {
                collecting = false;
                if (lineBreaks < std::numeric_limits<int16_t>::max()) ++lineBreaks;
                blanks = 0;
            } else {
                tokenText[curPos] = t;
                precedingBlanks[curPos] = blanks;
                originalPrecedingBlanks[curPos] = blanks;
                precedingLineBreaks[curPos] = static_cast<int16_t>(lineBreaks);
                precedingWhitespace.set(curPos, whitespace);
                whitespace.clear();
                if (t == "(") ++openBrackets;
                blanks = 0;
                lineBreaks = 0;
                ++curPos;
            }
        } else if (sameWord(t, hostQuoteChar)) {
            collecting = true;
        }
        previous = t;
    }
    tokenCount = curPos - 1;
    if (keepInitialIndent && tokenCount >= 1) initialIndent = precedingBlanks[1];
    tokenText[tokenCount + 1].clear();
    precedingBlanks[tokenCount + 1] = 0;
    precedingLineBreaks[tokenCount + 1] = 0;
    openBracketCount = openBrackets;
    blockCapacity = openBrackets;
    resetNavigation();
}

// State of one walk over the zones: the Oracle quoted-literal characters, the depth of bracketed
// names and the quote of a quoted name.
struct TTessel::ZoneScan {
    std::string quotedOpen = " ";
    std::string quotedClose = " ";
    int bracketDepth = 0;
    /// The quote that opened the current quoted name.
    std::string nameQuote;
    /// Inside a brace literal of SQL Server.
    bool inBrace = false;
};

void TTessel::joinEscapedChar(int32_t i, int32_t& next, bool& atEnd) {
    if (!backslashEscapes || tokenText[i] != "\\" || next > tokenCount ||
        !precedingWhitespace[next].empty())
        return;
    tokenText[i] += tokenText[next];
    emptyToken(next);
    next = skipToNextNonEmptyToken(i);
    atEnd = atEnd || next > tokenCount;
}

// The zone steps for position i.
void TTessel::scanZones(int32_t i, ZoneScan& z) {
    const int32_t prev = posOfPrevToken_nonEmpty(i);
    int32_t next = skipToNextNonEmptyToken(i);
    bool atEnd = i >= tokenCount || next > tokenCount;
    const bool oracle = vendor == DbVOracle;
    const std::string& quote = literalQuote;
    std::string& text = tokenText[i];

    // 1. Protection runs on until a zone ends.
    if (protectedToken[prev] && !bracketNameEnd[prev] && !commentEnd[prev] && !literalEnd[prev] &&
        !quotedNameEnd[prev])
        protectedToken[i] = true;

    // 2. No-format zones between "-- begin_no_format" and "-- end_no_format".
    if (noFormatZones) {
        if (inNoFormatZone[prev] && !noFormatZoneEnd[prev]) {
            inNoFormatZone[i] = true;
            if (sameText(text, noFormatEndMarker) && sameWord(tokenText[prev], "--"))
                noFormatZoneEnd[i] = true;
        }
        if (!protectedToken[i] && sameWord(text, "--") && next <= tokenCount &&
            sameWord(tokenText[next], noFormatBeginMarker)) {
            inNoFormatZone[i] = true;
            noFormatZoneStart[i] = true;
        }
        if (atEnd && inNoFormatZone[i]) noFormatZoneEnd[i] = true;
    }

    // 3. A comment continues up to its end.
    const bool nextStartsLine = next <= tokenCount && precedingLineBreaks[next] >= 1;
    if (inComment[prev] && !commentEnd[prev]) {
        inComment[i] = true;
        protectedToken[i] = true;
        inLineComment[i] = inLineComment[prev];
        inBlockComment[i] = inBlockComment[prev];
        if (inLineComment[i] && nextStartsLine) {
            lineCommentEnd[i] = true;
            commentEnd[i] = true;
        }
        if (inBlockComment[i] && sameText(text, "*/")) {
            commentEnd[i] = true;
            blockCommentEnd[i] = true;
        }
    }

    // 4. Comment starts.
    if (!protectedToken[i]) {
        const bool scriptComment =
            oracle && precedingLineBreaks[i] >= 1 &&
            (sameWord(text, kw217) || sameWord(text, kw219) || sameWord(text, kw222) ||
             sameWord(text, kw227) || sameWord(text, kw228));
        // In MySQL "#" begins a line comment too (the tokenizer cuts it off every word).
        const bool hashComment = vendor == DbVMysql && text == "#";
        if (startsWithText(text, "--") || sameWord(text, "//") || scriptComment || hashComment) {
            inComment[i] = true;
            inLineComment[i] = true;
            commentStart[i] = true;
            lineCommentStart[i] = true;
        }
        if (sameText(text, "/*")) {
            inComment[i] = true;
            inBlockComment[i] = true;
            commentStart[i] = true;
            blockCommentStart[i] = true;
        }
        if (inLineComment[i] && nextStartsLine) {
            lineCommentEnd[i] = true;
            commentEnd[i] = true;
        }
    }

    // 5-6. An unterminated comment ends at the last token.
    if (atEnd && inComment[i]) {
        commentEnd[i] = true;
        if (inLineComment[i]) lineCommentEnd[i] = true;
        if (inBlockComment[i]) blockCommentEnd[i] = true;
    }
    if (inComment[i]) {
        protectedToken[i] = true;
        hasComment = true;
    }

    // 7. Unformatted block comments are no-format zones.
    if (!blockCommentsFormatted && inBlockComment[i]) {
        if (inNoFormatZone[prev] && !noFormatZoneEnd[prev]) inNoFormatZone[i] = true;
        if (blockCommentStart[i]) {
            inNoFormatZone[i] = true;
            noFormatZoneStart[i] = true;
        }
        if (inNoFormatZone[i] && (blockCommentEnd[i] || atEnd)) noFormatZoneEnd[i] = true;
    }

    // 8. A literal continues up to its closing quote; a doubled quote stays inside.
    if (inLiteral[prev] && !literalEnd[prev]) {
        inLiteral[i] = true;
        protectedToken[i] = true;
        joinEscapedChar(i, next, atEnd);
        if (sameText(text, quote)) {
            const bool quotedForm = oracle && z.quotedClose != " ";
            if (!quotedForm) {
                // The doubled quote joins only when written directly after: a quote after a
                // blank or a line end starts or ends another literal.
                if (next <= tokenCount && sameWord(tokenText[next], quote) &&
                    precedingWhitespace[next].empty()) {
                    text += tokenText[next];
                    emptyToken(next);
                    // The joined quote may have been the last token: the literal ends here then.
                    next = skipToNextNonEmptyToken(i);
                    atEnd = atEnd || next > tokenCount;
                } else {
                    literalEnd[i] = true;
                }
            } else if (endsWithText(tokenText[prev], z.quotedClose) && !literalStart[prev]) {
                literalEnd[i] = true;
                z.quotedOpen.assign(1, ' ');
                z.quotedClose.assign(1, ' ');
            }
        }
    }

    // 9. Literal start, with the Oracle q'<c> ... <c>' form.
    if (!protectedToken[i] && sameText(text, quote)) {
        literalStart[i] = true;
        inLiteral[i] = true;
        const int32_t after = skipToNextNonEmptyToken(i);
        // The national form nq'<c> ... <c>' too.
        if (oracle && (sameWord(tokenText[prev], "q") || sameWord(tokenText[prev], "nq")) &&
            after <= tokenCount) {
            std::string& following = tokenText[after];
            int32_t length = 0;
            U8_FWD_1(following.data(), length, static_cast<int32_t>(following.size()));
            const std::string c = following.substr(0, length);
            z.quotedOpen = c;
            z.quotedClose = c == "{" ? "}" : c == "(" ? ")" : c == "[" ? "]" : c == "<" ? ">" : c;
            text += precedingWhitespace[after];
            text += c;
            precedingWhitespace.clear(after);
            precedingBlanks[after] = 0;
            precedingLineBreaks[after] = 0;
            following.erase(0, length);
            if (following.empty()) emptyToken(after);
        }
    }

    // An Access date literal, one token from the tokenizer (#1/2/2003#, even # AND #): a
    // literal of its own, never laid out inside.
    if (vendor == DbVAccess && !protectedToken[i] && text.size() > 1 && text.front() == '#' &&
        text.back() == '#') {
        literalStart[i] = literalEnd[i] = true;
        inLiteral[i] = true;
    }

    // 10.
    if (atEnd && inLiteral[i]) literalEnd[i] = true;
    if (inLiteral[i]) protectedToken[i] = true;

    // 11. Bracketed names (SQL Server, Access, and the generic and MDX dialects). A SQL Server
    // brace literal ({fn f(a, b)}, {d '2024-01-01'}) is one name of the lexer's too: from a word
    // that begins with "{" to the first "}" that is not doubled, kept as it stands.
    const bool bracketNames =
        vendor == DbVMssql || vendor == DbVAccess || vendor == DbVGeneric || vendor == DbVMdx;
    const bool braceLiterals = vendor == DbVMssql || vendor == DbVGeneric;
    const auto closesBrace = [](std::string_view t) {
        for (std::size_t k = 0; k < t.size(); ++k) {
            if (t[k] != '}') continue;
            if (k + 1 < t.size() && t[k + 1] == '}') {
                ++k;
                continue;
            }
            return true;
        }
        return false;
    };
    if (braceLiterals && !inLiteral[i] && !inComment[i] &&
        (z.inBrace || (!protectedToken[i] && !text.empty() && text[0] == '{'))) {
        inBracketName[i] = true;
        protectedToken[i] = true;
        if (!z.inBrace) bracketNameStart[i] = true;
        const std::string_view rest = std::string_view(text).substr(z.inBrace ? 0 : 1);
        z.inBrace = !closesBrace(rest);
        if (!z.inBrace || atEnd) {
            bracketNameEnd[i] = true;
            z.inBrace = false;
        }
    } else if (bracketNames && !inLiteral[i] && !inComment[i]) {
        if (inBracketName[prev] && !bracketNameEnd[prev]) {
            inBracketName[i] = true;
            protectedToken[i] = true;
            // "]]" written together is a "]" inside the name:  [a]]b]
            if (text == "]" && z.bracketDepth == 1 && next <= tokenCount &&
                tokenText[next] == "]" && precedingWhitespace[next].empty()) {
                text += tokenText[next];
                emptyToken(next);
                next = skipToNextNonEmptyToken(i);
                atEnd = atEnd || next > tokenCount;
            } else if (text == "]") {
                if (z.bracketDepth == 1) bracketNameEnd[i] = true;
                --z.bracketDepth;
            }
            // A "[" inside the name is text of it: the name ends at its first "]", as the lexers
            // read it. Counted, it would keep the name open over what follows, a "--" comment
            // included, up to the next "]", and the rest of that comment would be laid out:
            //   SET a = f([x.[y], c;        the name is [x.[y]
            //   --l], "d")                  a comment, written as it stands
        }
        if (!protectedToken[i] && text == "[") {
            if (z.bracketDepth <= 0) {
                z.bracketDepth = 0;
                bracketNameStart[i] = true;
            }
            inBracketName[i] = true;
            ++z.bracketDepth;
        }
        if (atEnd && inBracketName[i]) bracketNameEnd[i] = true;
        if (inBracketName[i]) protectedToken[i] = true;
        if (bracketNameEnd[i]) z.bracketDepth = 0;
    }

    // 12. Quoted names, between double quotes or back quotes: the quote that opened the name
    // closes it.
    if (inQuotedName[prev] && !quotedNameEnd[prev]) {
        inQuotedName[i] = true;
        protectedToken[i] = true;
        if (z.nameQuote == "\"") joinEscapedChar(i, next, atEnd);
        if (text == z.nameQuote) quotedNameEnd[i] = true;
    } else if (!protectedToken[i] && (text == "\"" || text == "`")) {
        quotedNameStart[i] = true;
        inQuotedName[i] = true;
        z.nameQuote = text;
    }
    if (atEnd && inQuotedName[i]) quotedNameEnd[i] = true;
    if (inQuotedName[i]) protectedToken[i] = true;
}

void TTessel::setNonFormatZone() {
    resetNavigation();
    ZoneScan z;
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i))
        scanZones(i, z);
    resetNavigation();
}

}  // namespace zant
