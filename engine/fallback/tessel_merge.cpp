// TTessel's merge passes: comment markers, escapes, operators, host variables, multiword
// keywords, literals and names that the tokenizer cut into pieces become single tokens. A merge
// appends the later texts to the first token and empties the positions it took; the text of a
// literal or name is rebuilt from its pieces and the exact whitespace between them.
#include <algorithm>
#include <array>
#include <span>

#include "fallback/tessel.h"

namespace zant {

namespace {
/// Bytes a merge buffer keeps for the next literal; a longer one's room goes back.
constexpr std::size_t kBufferRoomKept = 4096;

bool isOneOf(std::string_view text, std::initializer_list<const char*> chars) {
    for (const char* c : chars)
        if (text == c) return true;
    return false;
}
}  // namespace

// "a--b": the two hyphens become "--"; "---" is one token, "/*", "*/" and "//" are joined. In
// MySQL "--" opens a comment only before a blank or a control character: 5--1 keeps its two
// minus signs apart (5 - -1), and x--- y is x, "-" and a comment.
void TTessel::mergeSignOfComment() {
    const auto opensMysqlComment = [this](int32_t second) {
        const int32_t after = skipToNextNonEmptyToken(second);
        if (after > tokenCount || !precedingWhitespace[after].empty()) return true;
        const unsigned char c = static_cast<unsigned char>(tokenText[after][0]);
        return c <= 0x20 || c == 0x7F;
    };
    for (int32_t i = skipToNonEmptyToken(1); i < tokenCount; i = skipToNextNonEmptyToken(i)) {
        for (;;) {
            const int32_t next = skipToNextNonEmptyToken(i);
            if (next > tokenCount || !precedingWhitespace[next].empty()) break;
            const std::string& t = tokenText[i];
            const std::string& u = tokenText[next];
            const bool dashes = vendor == DbVMysql
                                    ? t == "-" && sameWord(u, "-") && opensMysqlComment(next)
                                    : endsWithText(t, "-") && sameWord(u, "-");
            const bool joins = dashes || (sameWord(t, "/") && sameWord(u, "/")) ||
                               (sameWord(t, "/") && sameWord(u, "*")) ||
                               (sameWord(t, "*") && sameWord(u, "/"));
            if (!joins) break;
            absorbToken(i, next, false);
        }
    }
}

// A token that begins a line gets at least one blank, so that no later adjacency test joins it
// to the last token of the line before.
void TTessel::changePrecedingBlankFrom0to1() {
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        if (precedingLineBreaks[i] < 1 || precedingBlanks[i] != 0) continue;
        if (!protectedToken[i] || commentStart[i] || quotedNameStart[i] || bracketNameStart[i] ||
            literalStart[i])
            precedingBlanks[i] = 1;
    }
}

void TTessel::concateSpecialChar() {
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        const int32_t next = skipToNextNonEmptyToken(i);
        // 1. A tab becomes one more blank of the next token; a tab that ends the text is
        // trailing whitespace like the blanks after the last token.
        if (tokenText[i] == "\t" && !inLiteral[i]) {
            if (next <= tokenCount) {
                precedingBlanks[next] += precedingBlanks[i] + 1;
                precedingLineBreaks[next] = static_cast<int16_t>(std::min<int32_t>(
                    precedingLineBreaks[next] + precedingLineBreaks[i], INT16_MAX));
                precedingWhitespace.set(
                    next, precedingWhitespace[i] + "\t" + precedingWhitespace[next]);
            }
            // A tab that ended a comment, a name or a no-format zone ("-- x<tab><line end>")
            // hands the end to the token before it, or the zone would run on past it.
            const int32_t before = posOfPrevToken_nonEmpty(i);
            if (before > 0) {
                for (std::vector<bool>* end : {&commentEnd, &lineCommentEnd, &noFormatZoneEnd,
                                               &quotedNameEnd, &bracketNameEnd})
                    if ((*end)[i]) (*end)[before] = true;
            }
            emptyToken(i);
            continue;
        }
        if (i >= tokenCount) break;
        // 2. Operators written without blanks become one token.
        // Operators are joined outside protected tokens and no-format zones only.
        // A literal, name or comment that follows is never part of an operator: "'x':'a'"
        // keeps its second literal whole.
        if (protectedToken[i] || inNoFormatZone[i] || next > tokenCount ||
            !precedingWhitespace[next].empty() || protectedToken[next])
            continue;
        const std::string t = tokenText[i];
        const std::string u = tokenText[next];
        const int32_t third = skipToNextNonEmptyToken(next);
        const bool hasThird = i < tokenCount - 1 && third <= tokenCount;
        bool joinNext = false;
        // Every operator of the dialects' lexers stays one token: "%=", "&=", "^=", "~=" of DB2
        // and Access, the three-character "<=>" and "->>", and those of kw267.
        if (hasThird && precedingWhitespace[third].empty() && !protectedToken[third] &&
            ((t == "<" && u == "=" && tokenText[third] == ">") ||
             (t == "-" && u == ">" && tokenText[third] == ">"))) {
            absorbToken(i, next, false);
            absorbToken(i, third, false);
        } else if (!t.empty() &&
                   (t.back() == '%' || t.back() == '&' || t.back() == '^' ||
                    ((vendor == DbVDB2 || vendor == DbVAccess) && t.back() == '~')) &&
                   u == "=") {
            // "%", "&", "^" and "~" are no delimiters: "@a%=2" comes as "@a%" "=" "2".
            joinNext = true;
        } else if ((t == "-" && u == "-" && vendor != DbVMysql) || t == ":" ||
                   (t == "*" && isOneOf(u, {"=", "*"})) || (t == "!" && u == "=") ||
                   (t == "<" && isOneOf(u, {">", "=", "<"})) || (t == "(" && u == ")") ||
                   (t == "=" && isOneOf(u, {"*", ">"})) || (t == "|" && u == "|") ||
                   (t == ">" && isOneOf(u, {"=", ">"})) || (t == "\xC3\xBE" && u == "=") ||
                   (t == "-" && u == ">") || (endsWithText(t, ".") && u == "*")) {
            joinNext = true;
        } else if (matchByPattern(kw267, false, joinModeOwnBlanks, 1, i)) {
            joinNext = true;
        } else if (t == "(" && isOneOf(u, {"+", "*"}) && hasThird && tokenText[third] == ")" &&
                   precedingWhitespace[third].empty()) {
            // "(+)", the outer-join mark; written with blanks inside it stays three tokens.
            absorbToken(i, next, false);
            absorbToken(i, third, false);
        } else if (t == "=" && u == ":" && hasThird && precedingBlanks[third] > 0) {
            // "=:" followed by a blank is the operator "=:"; the word after it stays apart.
            joinNext = true;
        }
        if (joinNext) absorbToken(i, next, false);

        // 3. Host variables with hyphens: ":a-b-c".
        if (i < tokenCount - 1 && startsWithText(tokenText[i], ":")) {
            for (;;) {
                const int32_t dash = skipToNextNonEmptyToken(i);
                if (dash >= tokenCount || tokenText[dash] != "-" ||
                    !precedingWhitespace[dash].empty())
                    break;
                const int32_t word = skipToNextNonEmptyToken(dash);
                if (word > tokenCount || !precedingWhitespace[word].empty()) break;
                absorbToken(i, dash, false);
                absorbToken(i, word, false);
            }
        }

        // 4. DB2 names joined by hyphens: "a-b" and "a-1-b" are one name (the DB2 lexer reads
        // them so) when the text after the first hyphen ends with a letter; "col-1" stays three.
        if (vendor == DbVDB2 && !protectedToken[i] && isDb2NamePiece(tokenText[i], false) &&
            !(tokenText[i][0] >= '0' && tokenText[i][0] <= '9')) {
            int32_t last = i;  // the last piece that ends with a letter
            for (int32_t piece = i;;) {
                const int32_t dash = skipToNextNonEmptyToken(piece);
                if (dash >= tokenCount || tokenText[dash] != "-" ||
                    !precedingWhitespace[dash].empty() || protectedToken[dash])
                    break;
                const int32_t word = skipToNextNonEmptyToken(dash);
                if (word > tokenCount || !precedingWhitespace[word].empty() ||
                    protectedToken[word] || !isDb2NamePiece(tokenText[word], false))
                    break;
                piece = word;
                if (isDb2NamePiece(tokenText[word], true)) last = word;
            }
            while (i < last) {
                const int32_t next = skipToNextNonEmptyToken(i);
                const bool done = next == last;
                absorbToken(i, next, false);
                if (done) break;
            }
        }
    }
    resetNavigation();
}

bool TTessel::isDb2NamePiece(std::string_view text, bool endsWithLetter) {
    // A piece of letters and digits; with `endsWithLetter`, its last character is a letter.
    // Letters are A-Z, a-z, "_", "#", "$" and every byte of a character from U+0080 up.
    const auto isLetter = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '#' ||
               c == '$' || c >= 0x80;
    };
    if (text.empty()) return false;
    for (const char c : text)
        if (!isLetter(static_cast<unsigned char>(c)) && !(c >= '0' && c <= '9')) return false;
    return !endsWithLetter || isLetter(static_cast<unsigned char>(text.back()));
}

void TTessel::combineSomeKeywordIntoOne() {
    const auto joined = [this](int32_t i, int32_t k) {
        return tokenText[i] + concatTokens(i, k, joinModeOneBlank);
    };
    const auto merge = [this, &joined](int32_t i, int32_t k) {
        tokenText[i] = joined(i, k);
        emptyNextTokens(i, k);
    };
    using TWords = std::span<const std::string* const>;
    const auto equalsAny = [](const std::string& text, TWords words) {
        for (const std::string* w : words)
            if (sameWord(text, *w)) return true;
        return false;
    };
    // Steps 4 and 5: the words a token joined with the next ones may make, by vendor.
    static const std::string* const threeWords[] = {&kw185, &kw189, &kw191, &kw197, &kw235};
    static const std::string* const threeDb2[] = {&kw195, &kw233};
    static const std::string* const threeOracle[] = {&kw214};
    static const std::string* const twoWords[] = {
        &kw109, &kw110, &kw114, &kw115, &kw116, &kw117, &kw133, &kw142, &kw148, &kw151,
        &kw159, &kw160, &kw161, &kw164, &kw169, &kw173, &kw183, &kw186, &kw190, &kw196,
        &kw211, &kw213, &kw234, &kw236, &kw243, &kw244, &kw246, &kw251, &kw254, &kw265};
    static const std::string* const twoMssql[] = {&kw106, &kw107, &kw108, &kw128, &kw129,
                                                  &kw130, &kw132, &kw163, &kw210};
    static const std::string* const twoDb2[] = {&kw156};
    static const std::string* const twoTeradata[] = {&kw174, &kw239, &kw240};
    static const std::string* const twoOracle[] = {&kw126, &kw248};
    static const std::string* const twoNotMysql[] = {&kw143};
    static const TWords joinedGroups[] = {threeWords, threeDb2,    threeOracle, twoWords,
                                          twoMssql,   twoDb2,      twoTeradata, twoOracle,
                                          twoNotMysql};
    // An ASCII token that begins none of those words (of any vendor) makes none, and its joined
    // texts need not be built.
    const auto lower = [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c | 0x20) : c;
    };
    // Their first letters, lower-cased: most tokens are told apart by the first alone.
    std::array<bool, 128> firstLetters{};
    for (TWords group : joinedGroups)
        for (const std::string* word : group)
            if (!word->empty() && static_cast<unsigned char>((*word)[0]) < 0x80)
                firstLetters[lower(static_cast<unsigned char>((*word)[0]))] = true;
    const auto beginsJoinedWord = [&firstLetters, &lower](const std::string& text) {
        for (unsigned char c : text)
            if (c >= 0x80) return true;  // folded by code point: left to the comparisons
        if (!text.empty() && !firstLetters[lower(static_cast<unsigned char>(text[0]))])
            return false;
        for (TWords group : joinedGroups) {
            for (const std::string* word : group) {
                if (word->size() < text.size()) continue;
                std::size_t k = 0;
                while (k < text.size() && lower(static_cast<unsigned char>(text[k])) ==
                                              lower(static_cast<unsigned char>((*word)[k])))
                    ++k;
                if (k == text.size()) return true;
            }
        }
        return false;
    };
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        if (protectedToken[i] || inNoFormatZone[i]) continue;
        curPos = i;
        // 1. WITH (NOLOCK) and, in T-SQL, WITH GRANT OPTION become one token.
        if (sameWord(tokenText[i], kw264)) {
            if (matchByPatternYieldString(kw295, true, kw077, 3, i) && lastMatchWholeTokens_ == 4) {
                tokenText[i] = matchedText;
                emptyNextTokens(i, 3);
            }
            if (vendor == DbVMssql &&
                matchByPatternYieldString(kw296, true, joinModeOwnBlanks, 2, i) &&
                lastMatchWholeTokens_ == 3) {
                tokenText[i] = matchedText;
                emptyNextTokens(i, 2);
            }
        }
        // CREATE OR ALTER PROCEDURE (PROC, FUNCTION, TRIGGER) is one T-SQL routine heading,
        // like CREATE PROCEDURE.
        if (vendor == DbVMssql && sameWord(tokenText[i], kw127) &&
            sameWord(joined(i, 2), "CREATE OR ALTER")) {
            const std::string last = joined(i, 3).substr(joined(i, 2).size() + 1);
            static const std::string* const routines[] = {&kw142, &kw107, &kw128, &kw130};
            if (equalsAny("CREATE " + last, routines)) merge(i, 3);
        }
        // 2.
        if (vendor == DbVDB2 && sameWord(tokenText[i], kw177)) {
            if (sameWord(joined(i, 2), kw178)) merge(i, 2);
            if (sameWord(joined(i, 3), kw179)) merge(i, 3);
        }
        // 3.
        if (sameWord(tokenText[i], kw259)) {
            if (sameWord(joined(i, 1), kw260)) merge(i, 1);
            if (sameWord(joined(i, 2), kw261)) merge(i, 2);
        }
        if (!beginsJoinedWord(tokenText[i])) continue;
        // 4. Three-word keywords.
        {
            const std::string three = joined(i, 2);
            if (equalsAny(three, threeWords) || (vendor == DbVDB2 && equalsAny(three, threeDb2)) ||
                (vendor == DbVOracle && equalsAny(three, threeOracle)))
                merge(i, 2);
        }
        // 5. Two-word keywords.
        const std::string two = joined(i, 1);
        if (equalsAny(two, twoWords) || (vendor == DbVMssql && equalsAny(two, twoMssql)) ||
            (vendor == DbVDB2 && equalsAny(two, twoDb2)) ||
            (vendor == dbvTeradata && equalsAny(two, twoTeradata)) ||
            (vendor == DbVOracle && equalsAny(two, twoOracle)) ||
            (vendor != DbVMysql && equalsAny(two, twoNotMysql)))
            merge(i, 1);
    }
}

void TTessel::mergeLiteralIntoOneToken() {
    lastMergedPos_ = 0;
    literalBuffer.clear();
    bracketNameBuffer.clear();
    quotedNameBuffer.clear();
    literalBlanks = bracketNameBlanks = quotedNameBlanks = 0;
    literalWhitespace.clear();
    bracketNameWhitespace.clear();
    quotedNameWhitespace.clear();
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        curPos = i;
        if (inLiteral[i]) {
            if (literalStart[i]) {
                literalBuffer.clear();
                literalBlanks = precedingBlanks[i];
                literalOriginalBlanks_ = originalPrecedingBlanks[i];
                literalWhitespace = precedingWhitespace[i];
                literalLineBreaks_ = precedingLineBreaks[i];
            } else {
                literalBuffer += precedingWhitespace[i];
            }
            literalBuffer += tokenText[i];
            if (literalEnd[i]) {
                tokenText[i] = literalBuffer;
                // The room a long literal took does not stay for the rest of the run.
                if (literalBuffer.capacity() > kBufferRoomKept) std::string().swap(literalBuffer);
                precedingBlanks[i] = literalBlanks;
                originalPrecedingBlanks[i] = literalOriginalBlanks_;
                precedingWhitespace.set(i, literalWhitespace);
                precedingLineBreaks[i] = literalLineBreaks_;
                literalStart[i] = true;
                literalBuffer.clear();
            } else {
                emptyToken(i);
                inLiteral[i] = false;
                literalStart[i] = false;
                literalEnd[i] = false;
            }
        }
        if (!isEmpty(i)) mergeSquareBracketIntoOneToken();
        if (!isEmpty(i)) mergeDoubleQuoteIntoOneToken();
        lastMergedPos_ = i;
    }
    // A zone whose end mark is missing keeps its text: the pieces gathered so far go back into
    // the last position the walk reached.
    // When that position was itself emptied into the zone, it takes the zone's opening blanks.
    struct Pending {
        std::string* buffer;
        int32_t blanks, originalBlanks;
        const std::string* whitespace;
        int16_t lineBreaks;
    } pending[] = {
        {&literalBuffer, literalBlanks, literalOriginalBlanks_, &literalWhitespace,
         literalLineBreaks_},
        {&bracketNameBuffer, bracketNameBlanks, bracketNameOriginalBlanks_, &bracketNameWhitespace,
         bracketNameLineBreaks_},
        {&quotedNameBuffer, quotedNameBlanks, quotedNameOriginalBlanks_, &quotedNameWhitespace,
         quotedNameLineBreaks_},
    };
    for (Pending& z : pending) {
        if (z.buffer->empty() || lastMergedPos_ < 1) continue;
        const int32_t p = lastMergedPos_;
        if (tokenText[p].empty()) {
            precedingBlanks[p] = z.blanks;
            originalPrecedingBlanks[p] = z.originalBlanks;
            precedingWhitespace.set(p, *z.whitespace);
            precedingLineBreaks[p] = z.lineBreaks;
        }
        tokenText[p] = *z.buffer + tokenText[p];
        z.buffer->clear();
    }
}

void TTessel::mergeSquareBracketIntoOneToken() {
    const int32_t i = curPos;
    if (!inBracketName[i]) return;
    if (bracketNameStart[i]) {
        bracketNameBuffer.clear();
        bracketNameBlanks = precedingBlanks[i];
        bracketNameOriginalBlanks_ = originalPrecedingBlanks[i];
        bracketNameWhitespace = precedingWhitespace[i];
        bracketNameLineBreaks_ = precedingLineBreaks[i];
    } else {
        bracketNameBuffer += precedingWhitespace[i];
    }
    bracketNameBuffer += tokenText[i];
    if (bracketNameEnd[i]) {
        tokenText[i] = bracketNameBuffer;
        precedingBlanks[i] = bracketNameBlanks;
        originalPrecedingBlanks[i] = bracketNameOriginalBlanks_;
        precedingWhitespace.set(i, bracketNameWhitespace);
        precedingLineBreaks[i] = bracketNameLineBreaks_;
        bracketNameStart[i] = true;
        bracketNameBuffer.clear();
    } else {
        emptyToken(i);
        inBracketName[i] = false;
        bracketNameStart[i] = false;
        bracketNameEnd[i] = false;
    }
}

void TTessel::mergeDoubleQuoteIntoOneToken() {
    const int32_t i = curPos;
    if (!inQuotedName[i]) return;
    if (quotedNameStart[i]) {
        quotedNameBuffer.clear();
        quotedNameBlanks = precedingBlanks[i];
        quotedNameOriginalBlanks_ = originalPrecedingBlanks[i];
        quotedNameWhitespace = precedingWhitespace[i];
        quotedNameLineBreaks_ = precedingLineBreaks[i];
    } else {
        quotedNameBuffer += precedingWhitespace[i];
    }
    quotedNameBuffer += tokenText[i];
    if (quotedNameEnd[i]) {
        tokenText[i] = quotedNameBuffer;
        precedingBlanks[i] = quotedNameBlanks;
        originalPrecedingBlanks[i] = quotedNameOriginalBlanks_;
        precedingWhitespace.set(i, quotedNameWhitespace);
        precedingLineBreaks[i] = quotedNameLineBreaks_;
        quotedNameStart[i] = true;
        quotedNameBuffer.clear();
    } else {
        emptyToken(i);
        inQuotedName[i] = false;
        quotedNameStart[i] = false;
        quotedNameEnd[i] = false;
    }
}

// [dbo].[t], dbo.[t] and "s"."t" written without blanks become one protected name.
void TTessel::mergeQualifiedIdentifier() {
    const auto isName = [this](int32_t p) {
        return p <= tokenCount && (inBracketName[p] || inQuotedName[p]);
    };
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        const int32_t first = skipToNextNonEmptyToken(i);
        if (inNoFormatZone[i]) continue;
        if (!isName(i) && !(endsWithText(tokenText[i], ".") && isName(first))) continue;
        inQuotedName[i] = quotedNameStart[i] = quotedNameEnd[i] = protectedToken[i] = true;
        for (;;) {
            int32_t next = skipToNextNonEmptyToken(i);
            if (next > tokenCount || !precedingWhitespace[next].empty()) break;
            if (!endsWithText(tokenText[i], ".") && !startsWithText(tokenText[next], ".")) break;
            if (sameText(tokenText[next], ".")) {
                absorbToken(i, next, false);
                next = skipToNextNonEmptyToken(i);
                if (next > tokenCount || !precedingWhitespace[next].empty()) break;
            }
            absorbToken(i, next, false);
        }
    }
}

}  // namespace zant
