// TTessel's blanks: the spacing pass doFormat_space (blank runs and the bracket, comma and
// operator modes), and the steps of the per-token layout pass that decide the extra columns of
// a line (doIndentRelated), the padding of the first item after a keyword
// (doCalculateNbrOfPrecedingBlanks1) and the line-width wrap (unknownMethod3). Only blank
// counts, line breaks and indentAdjust change here.
#include <algorithm>

#include "fallback/tessel.h"

namespace zant {

namespace {

bool isOperatorChar(char c) {
    return c == '-' || c == '+' || c == '*' || c == '/' || c == '<' || c == '>' || c == '=' ||
           c == '!' || c == '|' || c == '&' || c == '%' || c == '^' || c == '~' || c == ':';
}

bool isSpacedOperator(std::string_view text) {
    static constexpr std::string_view kOperators[] = {
        "=", ">", "<", "<=", ">=", ":=", "!=", "<>", "=*", "=:", "*=", "+", "-", "*", "/"};
    for (std::string_view op : kOperators)
        if (text == op) return true;
    return false;
}

// Words after which "-" or "+" can only be a sign: "RETURN -1", "THEN -x", "SELECT -$5".
bool isWordBeforeSign(std::string_view text) {
    static constexpr std::string_view kWords[] = {
        "RETURN", "SELECT", "THEN",  "ELSE",  "WHEN", "AND",   "OR",      "NOT",     "PRINT",
        "WHERE",  "ON",     "HAVING", "LIKE", "BETWEEN", "CASE", "DEFAULT", "VALUES", "IN",
        "IS",     "TOP",    "BY",    "RETURNS", "EXEC", "EXECUTE", "SET", "DISTINCT", "ALL"};
    for (std::string_view w : kWords)
        if (sameWord(text, w)) return true;
    return false;
}

}  // namespace

bool TTessel::isUnarySign(int32_t p, int32_t next) {
    const std::string& text = tokenText[p];
    if ((text != "-" && text != "+") || next > tokenCount || !precedingWhitespace[next].empty() ||
        protectedToken[next])
        return false;
    const int32_t prev = prevToken_nonComment_noEmpty_returnPos(p);
    if (prev < 1) return true;
    const std::string& before = tokenText[prev];
    if (protectedToken[prev]) return false;
    const char last = before.back();
    return isOperatorChar(last) || last == '(' || last == ',' || isWordBeforeSign(before);
}

int32_t textColumns(std::string_view text) {
    int32_t columns = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++columns;
    return columns;
}

bool TTessel::isExponentSign(int32_t p, int32_t next) {
    const int32_t prev = posOfPrevToken_nonEmpty(p);
    if (prev < 1 || next > tokenCount || precedingBlanks[p] != 0 || precedingBlanks[next] != 0)
        return false;
    const std::string& mantissa = tokenText[prev];
    const std::string& exponent = tokenText[next];
    if (mantissa.size() < 2 || exponent.empty() || exponent[0] < '0' || exponent[0] > '9')
        return false;
    const char e = mantissa.back();
    if (e != 'e' && e != 'E') return false;
    bool digit = false;
    for (std::size_t k = 0; k + 1 < mantissa.size(); ++k) {
        if (mantissa[k] >= '0' && mantissa[k] <= '9')
            digit = true;
        else if (mantissa[k] != '.')
            return false;
    }
    return digit;
}

bool TTessel::isNumberCommaAt(int32_t p, int32_t next) {
    const int32_t prev = posOfPrevToken_nonEmpty(p);
    if (prev < 1 || next > tokenCount || precedingBlanks[p] != 0 || precedingBlanks[next] != 0)
        return false;
    int32_t number = 0;
    return tryParseCount(tokenText[prev], number) && tryParseCount(tokenText[next], number);
}

bool TTessel::wouldJoin(int32_t p) {
    const int32_t prev = posOfPrevToken_nonEmpty(p);
    if (prev <= 0 || p > tokenCount) return false;
    const std::string& left = tokenText[prev];
    const std::string& right = tokenText[p];
    if (left.empty() || right.empty()) return false;
    // "-" "-" written together would open a comment, "/" "*" a block comment, "<" ">" and
    // "!" "=" other operators: two operator characters never touch across a token boundary.
    // A backslash escapes whatever is written against it, a colon makes a host variable of it,
    // "(" ")" reads as one token and so does "t." "*".
    const char l = left.back(), r = right.front();
    return (isOperatorChar(l) && isOperatorChar(r)) || l == '\\' || l == ':' ||
           (l == '(' && r == ')') || (l == '.' && r == '*');
}

void TTessel::setBlanks(int32_t p, int32_t count) {
    if (p < 1 || p > tokenCount) return;
    if (count == 0 && wouldJoin(p)) count = 1;
    precedingBlanks[p] = count;
}

void TTessel::doFormat_space() {
    const int32_t first = skipToNonEmptyToken(1);
    // 1.
    if (compressBlanks && first <= tokenCount) precedingBlanks[first] = 0;
    // 2.
    for (int32_t p = first; p <= tokenCount; p = skipToNextNonEmptyToken(p)) {
        curPos = p;
        if (protectedToken[p] && !bracketNameStart[p] && !literalStart[p] && !commentStart[p] &&
            !quotedNameStart[p])
            continue;
        if (compressBlanks && precedingBlanks[p] > 1) precedingBlanks[p] = 1;
        // Modes act on a token laid out as SQL; a literal or comment start only gets its run
        // of blanks compressed.
        if (protectedToken[p] && !bracketNameStart[p] && !quotedNameStart[p]) continue;
        const std::string& text = tokenText[p];
        const int32_t next = skipToNextNonEmptyToken(p);
        // The sign of an exponent ("1e-5") is part of its number and stays where it is.
        if ((text == "-" || text == "+") && isExponentSign(p, next)) continue;
        // A ";" is written against the statement it ends.
        if (text == ";") {
            if (p != first) setBlanks(p, 0);
            continue;
        }
        const auto around = [&](int32_t before, int32_t after) {
            if (before >= 0 && p != first) setBlanks(p, before);
            if (after >= 0 && next <= tokenCount) setBlanks(next, after);
        };
        if (text == "(") {
            if (sameWord(bracketSpacing, kw088)) around(0, 0);
            if (sameWord(bracketSpacing, kw089)) around(0, 1);
            if (sameWord(bracketSpacing, kw090)) around(1, 0);
            if (sameWord(bracketSpacing, kw091)) around(1, 1);
        } else if (text == ")") {
            if (sameWord(bracketSpacing, kw088)) around(0, 1);
            if (sameWord(bracketSpacing, kw089)) around(1, -1);
            if (sameWord(bracketSpacing, kw090)) around(0, 1);
            if (sameWord(bracketSpacing, kw091)) around(1, 1);
        } else if (text == ",") {
            // "1,5" written without blanks is one number with a decimal comma (the list rules
            // keep it together), so the comma mode leaves it as written.
            if (isNumberCommaAt(p, next)) continue;
            if (sameWord(commaSpacing, kw092)) around(0, 0);
            if (sameWord(commaSpacing, kw093)) around(0, 1);
            if (sameWord(commaSpacing, kw094)) around(1, 0);
            if (sameWord(commaSpacing, kw095)) around(1, 1);
        } else if (isUnarySign(p, next)) {
            // A sign stays on its operand ("RETURN -1", not "RETURN - 1"); only the blank
            // before it follows the operator mode.
            if (sameWord(operatorSpacing, kw096)) around(0, -1);
            if (sameWord(operatorSpacing, kw097)) around(prevToken_nonEmpty(p) == "(" ? 0 : 1, -1);
        } else if (isSpacedOperator(text)) {
            if (sameWord(operatorSpacing, kw096)) around(0, 0);
            if (sameWord(operatorSpacing, kw097)) around(1, 1);
        }
    }
}

void TTessel::doIndentRelated() {
    const int32_t p = curPos;
    const int32_t b = blockId[p];
    const std::string& text = tokenText[p];
    // 1.
    indentAdjust = 0;
    // A routine's expression continued on the next line stands one step in, a literal too.
    if ((vendor == DbVMysql || vendor == DbVDB2) && !inStatement[p] && !inNoFormatZone[p] &&
        !inComment[p] && lineBreaksBefore > 0 &&
        (text == "||" || prevToken_nonComment_noEmpty(p) == "||")) {
        indentAdjust = static_cast<int16_t>(indentUnit);
        return;
    }
    if (lineBreaksBefore <= 0 || protectedToken[p]) return;
    const int32_t length = textColumns(text);
    // A later line of a DECLARE list stands under the list's first item, not one step in; a
    // leading comma hangs left of it as in a select list:  DECLARE @a int
    //                                                             , @b int
    if (!inStatement[p] && declareListIndented && declareItemColumn_ > 0) {
        indentAdjust = static_cast<int16_t>(declareItemColumn_ - indentUnit);
        if (text == "," && commaBeforeItem && outdentLeadingComma)
            indentAdjust = static_cast<int16_t>(indentAdjust - 2);
    }
    if (inStatement[p]) {
        // 2.
        const int32_t w = length >= indentUnit ? indentUnit - 1 : length;
        // a. A leading comma hangs left of the item column:   SELECT a
        //                                                          , b
        if (text == "," && blockCommaBreaks[b] && commaBeforeItem && outdentLeadingComma)
            indentAdjust = static_cast<int16_t>(indentAdjust - (w + 1));
        // b. Right-aligned main keywords end one column before the item column.
        if (rightAlignMainKeyword && keyword1Mark[p]) {
            const int32_t rightAligned = indentUnit - length - 1;
            const bool connective = sameWord(text, kw111) || sameWord(text, kw212);
            const bool afterBracket = prevToken_nonEmpty(p) == "(";
            if (connective && linebreakBeforeAndOr && !andOrUnaligned) {
                indentAdjust = static_cast<int16_t>(indentAdjust + rightAligned);
            } else if ((masterKeyword[p] && !(afterBracket && !subqueryFirstKeywordInNewline)) ||
                       isJoinKeywordAt(p) || isClauseKeywordAt(p) ||
                       (sameWord(text, kw245) && isUpdateToken(blockMasterKeyword[b]))) {
                indentAdjust = static_cast<int16_t>(indentAdjust + rightAligned);
            } else if ((text == "(" || text == ")") && blockHasStatement[b]) {
                indentAdjust = static_cast<int16_t>(indentAdjust + 1);
            }
        }
        // c. A continued concatenation is indented one step.
        // The word CONCAT is DB2's operator; followed by "(" it is the function of every
        // dialect and begins a list item like any other.
        const std::string prev = prevToken_nonEmpty(p);
        const auto concatWord = [&](int32_t q, const std::string& word) {
            return vendor == DbVDB2 && sameWord(word, kw125) &&
                   !startsWithText(strOfNextToken_nonComment_nonEmtpy(q), "(");
        };
        if (linebreakAfterConcat && (prev == "||" || concatWord(posOfPrevToken_nonEmpty(p), prev)))
            indentAdjust = static_cast<int16_t>(indentAdjust + indentUnit);
        else if (linebreakBeforeConcat && (text == "||" || concatWord(p, text)))
            indentAdjust = static_cast<int16_t>(indentAdjust + indentUnit);
    } else if (text == "," && blockIsParameterList[b] && commaBeforeItem) {
        // 3. A leading comma of a parameter bracket hangs left of the parameters.
        indentAdjust = static_cast<int16_t>(indentAdjust - 2);
    }
}

void TTessel::doCalculateNbrOfPrecedingBlanks1() {
    const int32_t p = curPos;
    const std::string& text = tokenText[p];
    // A ";" ends its statement right after the last word: "WHERE;" is never padded.
    if (!inStatement[p] || shortStatement[p] || inComment[p] || lineBreaksBefore != 0 ||
        compactSQL || text == ";")
        return;
    const int32_t prevLength = textColumns(prevSolidToken);
    const auto pad = [&](int32_t k) {
        return rightAlignMainKeyword ? 0 : indentUnit - prevLength - k;
    };
    int32_t a = 0;
    // 1. "(SELECT" with the keyword on the bracket's line.
    // Without right-aligned keywords the select word is closed up to its bracket, where the
    // items after it and the clauses under it are placed, and so is the bracket that ends the
    // query ("RETURN ( SELECT a FROM t )" gives "RETURN (SELECT a ... FROM t)"), unless the
    // bracket mode asks for blanks inside brackets.
    const bool blanksInside = sameWord(bracketSpacing, kw089) || sameWord(bracketSpacing, kw091);
    if (isSelectToken(text) && prevSolidToken == "(" && !subqueryFirstKeywordInNewline) {
        a = rightAlignMainKeyword ? indentUnit - textColumns(text) - 2 : -precedingBlanks[p];
        if (!rightAlignMainKeyword && !blanksInside) precedingBlanks[p] = 0;
    }
    if (text == ")" && statementEnd[p] && blockHasStatement[blockId[p]] && !blanksInside &&
        !rightAlignMainKeyword && !protectedToken[p])
        precedingBlanks[p] = 0;
    // 2. After a connective aligned under the clause keyword.
    if ((sameWord(prevSolidToken, kw111) || sameWord(prevSolidToken, kw212)) && !andOrUnaligned &&
        linebreakBeforeAndOr)
        a = pad(1);
    // 3. The first item stays on its keyword's line, at the item column:
    //      SELECT a,          (indentUnit 7: the items of every clause start in column 7)
    //             b
    //      FROM   t
    const int32_t q = prevSolidPos;
    if (q > 0 && canGetLineBreakAfter[q] && !itemInNewLine) {
        const int32_t qb = blockId[q];
        // FROM after DELETE on its line keeps one blank: "DELETE FROM t".
        const bool deleteFrom =
            sameWord(prevSolidToken, kw181) && sameWord(prevPrevSolidToken, kw187);
        const bool solid = !prevSolidToken.empty();
        if ((solid && isClauseKeywordAt(q) && !sameWord(prevSolidToken, kw206) && !deleteFrom) ||
            (sameWord(prevSolidToken, kw206) && inJoinScope[q] && joinOnInNewline) ||
            sameWord(prevSolidToken, kw187) ||
            (!indentJoin && solid && isJoinKeywordAt(q)) ||
            (sameWord(prevSolidToken, kw245) && isUpdateToken(blockMasterKeyword[qb])) ||
            sameWord(prevSolidToken, kw176)) {
            if (text == "(" && blockHasStatement[blockId[p]] && indentByLongestKeyword)
                a = rightAlignMainKeyword ? 0 : statementKeywordWidth[statementId[q]] - prevLength;
            else
                a = pad(1);
        }
        if (breakCaseExpression && (sameWord(prevSolidToken, kw120) ||
                                    (sameWord(prevSolidToken, kw259) && caseKw259InNewline) ||
                                    (sameWord(prevSolidToken, kw250) && caseThenInNewline) ||
                                    (sameWord(prevSolidToken, kw144) && caseKw144InNewline)))
            a = indentUnit - prevLength - 1;
        if (isSelectToken(prevSolidToken)) {
            // A bracket that indents at itself puts the clauses under the select word, so the
            // bracket takes no column from the item's padding; nor does one that breaks the line
            // after itself, which leaves the select word at the start of its own line.
            const bool bracketCounts = prevPrevSolidToken == "(" &&
                                       !subqueryFirstKeywordInNewline &&
                                       !blockIndentAtBracket[blockId[p]] &&
                                       !blockBreaksAround[blockId[p]];
            a = bracketCounts ? pad(2) : pad(1);
            if (doubleIndentStatementBody) a = a < 0 ? indentUnit : a + indentUnit;
        }
    }
    // The padding counts from one blank after the keyword, whether the input had one or not,
    // so that a second run over the output pads to the same column.
    if (a > 0) precedingBlanks[p] = std::max<int32_t>(precedingBlanks[p], 1) + a;
}

void TTessel::unknownMethod3() {
    const int32_t p = curPos;
    const std::string& text = tokenText[p];
    // 1.
    int32_t total = textColumns(text) + lineLength + precedingBlanks[p] +
                    static_cast<int32_t>(lineSeparatorText.size());
    if (text == "(") {
        total += textColumns(nextSolidToken(p));
        const int32_t next = skipToNextNonEmptyToken(p);
        if (next <= tokenCount) total += precedingBlanks[next];
    }
    // 2. A no-format zone is written as read, whatever its width.
    if (total <= lineWidth || compactSQL || inNoFormatZone[p]) return;
    // 3. The token begins a new line; a word of a line comment carries the comment on with it.
    if (lineBreaksBefore == 0) lineBreaksBefore = 1;
    precedingBlanks[p] = 0;
    if (inLineComment[p] && !startsWithText(text, "--")) tokenText[p] = "-- " + text;
}

}  // namespace zant
