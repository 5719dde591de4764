// TTessel's keyword and bracket rules of the per-token layout pass: the statement rules, the
// procedural rules of Generic, Oracle, Sybase and Informix scripts, and the bracket, short
// statement, join and CASE rules that adjust the breaks the keyword rules proposed. Every rule
// only sets the layout state of the current token (breaks, indentation steps, marks).
#include "fallback/tessel.h"

namespace zant {

namespace {
bool isConnective(const TTessel& t, std::string_view text) {
    return sameWord(text, t.kw111) || sameWord(text, t.kw212);
}
}  // namespace

bool TTessel::procedureBeforeBracket(int32_t p) {
    if (vendor != DbVMssql) return false;
    const int32_t q = prevToken_nonComment_noEmpty_returnPos(p);
    return q >= 1 && !inStatement[q] && !protectedToken[q] && tokenText[q] != ";" &&
           tokenText[q] != "(";
}

void TTessel::commaBreak() {
    if (commaAfterItem) lineBreaksAfter = 1;
    if (commaBeforeItem) lineBreaksBefore = 1;
}

void TTessel::concatBreaks() {
    if (linebreakAfterConcat) lineBreaksAfter = 1;
    if (linebreakBeforeConcat) lineBreaksBefore = 1;
}

bool TTessel::isNumberComma() {
    int32_t number = 0;
    return tryParseCount(unknownMethod1(curPos), number) &&
           tryParseCount(unknownMethod2(curPos), number);
}

void TTessel::listCommaRule() {
    const int32_t b = blockId[curPos];
    // 1.
    ++blockCommaCount[b];
    ++listItemCount;
    // 2. Oracle DECODE(...): items go in pairs, so only every other comma breaks.
    if (vendor == DbVOracle && sameWord(blockLeadWord[b], kw139)) {
        if (blockCommaCount[b] % 2 == 1) {
            if (isNumberComma()) {
                numericListItem = true;
            } else {
                numericListItem = false;
                commaBreak();
            }
        }
        return;
    }
    // 3. VALUES (...) lists keep valueItemsPerLine items on a line.
    if (sameWord(blockLeadWord[b], kw168)) {
        if (listItemCount >= valueItemsPerLine) {
            if (isNumberComma()) {
                numericListItem = true;
            } else {
                numericListItem = false;
                commaBreak();
            }
        }
        return;
    }
    // 4. Any other list; a decimal comma (1,5 written without blanks) breaks nothing.
    if (listItemCount >= listItemsPerLine) {
        commaBreak();
        numericListItem = false;
        if (!inClauseScopeB[curPos] && !inClauseScopeC[curPos] && isNumberComma()) {
            numericListItem = true;
            lineBreaksBefore = 0;
            lineBreaksAfter = 0;
        }
    }
}

void TTessel::processStatementLinebreak() {
    const int32_t p = curPos;
    const int32_t b = blockId[p];
    const std::string text = tokenText[p];
    const std::string prev = prevToken_nonComment_noEmpty(p);
    const std::string next = strOfNextToken_nonComment_nonEmtpy(p);
    const bool updateBlock = isUpdateToken(blockMasterKeyword[b]);

    // 1.
    if (text == "(" && (blockHasStatement[b] || blockBreaksAround[b] || blockInInsert[b]))
        blockCommaBreaks[b] = true;
    // A query in brackets after procedural code stays on that line and its clauses stand under
    // the bracket:  IF EXISTS (SELECT 1        RETURN (SELECT COUNT(*)
    //                          FROM   t)              FROM   t)
    if (text == "(" && blockHasStatement[b] && procedureBeforeBracket(p))
        blockIndentAtBracket[b] = true;
    // Each branch of a MERGE begins a line:  ON t.a = s.a
    //                                         WHEN MATCHED THEN
    if (sameWord(text, kw260) || startsWithText(text, kw261)) {
        setKeyword1();
        lineBreaksBefore = 1;
        indentDecreaseBefore = 1;
        indentIncreaseAfter = 1;
    }
    // 2. Master keywords; the separator words (UNION ...) never keep an item on their line.
    if (masterKeyword[p]) {
        lineBreaksBefore = 1;
        lineBreaksAfter = 1;
        setKeyword1();
        const bool separator = sameWord(text, kw253) || sameWord(text, kw254) ||
                               sameWord(text, kw154) || sameWord(text, kw201) ||
                               sameWord(text, kw175);
        if (separator) {
            if (blankLinesAroundSeparatorWords) {
                lineBreaksBefore = 2;
                lineBreaksAfter = 2;
            }
        } else {
            setTrueCanGetLineBreakAfter();
        }
    }
    // 3. Clause keywords of a statement's own block.
    if ((isClauseKeywordAt(p) || (sameWord(text, kw245) && updateBlock)) &&
        blockHasStatement[b]) {
        setKeyword1();
        setTrueCanGetLineBreakAfter();
        indentDecreaseBefore = 1;
        indentIncreaseAfter = 1;
        lineBreaksBefore = 1;
        lineBreaksAfter = 1;
    }
    // 4. ON of a join.
    if (sameWord(text, kw206) && inJoinScope[p]) {
        setKeyword1();
        setTrueCanGetLineBreakAfter();
        indentDecreaseBefore = indentJoinOn ? 0 : 1;
        indentIncreaseAfter = 1;
        lineBreaksBefore = 1;
        lineBreaksAfter = 1;
    }
    // 5.
    if (sameWord(text, kw245) && updateBlock) {
        setKeyword1();
        lineBreaksBefore = 1;
    }
    // 6. DELETE FROM stays on one line.
    if (sameWord(text, kw181) && sameWord(lastNonBracketToken, kw187)) {
        setKeyword1();
        setTrueCanGetLineBreakAfter();
        lineBreaksBefore = 0;
        lineBreaksAfter = 1;
    }
    // 7.
    if (sameWord(text, kw118) || sameWord(text, kw257) || sameWord(text, kw168)) setKeyword1();
    // 8.
    if (sameWord(text, kw112) && sameWord(next, kw264)) lineBreaksAfter = 1;
    // 9.
    if (joinScopeStart[p]) {
        indentIncreaseAfter = 1;
        lineBreaksBefore = 1;
        lineBreaksAfter = 1;
        setKeyword1();
        setTrueCanGetLineBreakAfter();
    }
    // 10-14. CASE segments.
    if (sameWord(text, kw120)) {
        setKeyword1();
        indentIncreaseAfter = 2;
        if (prevToken_nonEmpty(p) != "(" &&
            ((commaAfterItem && !commaBeforeItem) || breakCaseExpression))
            lineBreaksBefore = 1;
        caseSegmentKeyword[p] = true;
    }
    if (inCaseSegment[p]) {
        if (sameWord(text, kw259)) {
            caseSegmentKeyword[p] = true;
            setKeyword1();
            lineBreaksBefore = 1;
            indentDecreaseBefore = 1;
            indentIncreaseAfter = 1;
        }
        const bool then = sameWord(text, kw250);
        if (then || sameWord(text, kw144)) {
            caseSegmentKeyword[p] = true;
            setKeyword1();
            lineBreaksBefore = 1;
            if (!(then ? caseThenKeepsIndent : caseKw144KeepsIndent)) {
                indentDecreaseBefore = 1;
                indentIncreaseAfter = 1;
            }
        }
    }
    if (sameWord(text, kw147)) {
        setKeyword1();
        if (inCaseSegment[p]) caseSegmentKeyword[p] = true;
        lineBreaksBefore = 1;
        indentDecreaseBefore = 2;
    }
    // 15.
    if (text == "||") {
        setKeyword1();
        concatBreaks();
    }
    // 16-17. Connectives; the AND of BETWEEN ... AND breaks nothing.
    if (sameWord(text, kw212) || sameWord(text, kw111)) {
        setKeyword1();
        if (sameWord(text, kw212) || !sameWord(previousKeyword1, kw118)) {
            if (linebreakAfterAndOr) lineBreaksAfter = 1;
            if (linebreakBeforeAndOr) lineBreaksBefore = 1;
        }
    }
    // 18.
    if (text == "," && blockCommaBreaks[b] && !sameWord(lastKeyword1, kw198) &&
        !sameWord(lastKeyword1, kw205))
        listCommaRule();
    // 19. An empty line follows a statement of the script; inside a body (the statement stands
    // indented) the next statement follows on the next line, as in procedural code:
    //   BEGIN
    //     DELETE FROM t;
    //     INSERT INTO t ...
    if (text == ";") {
        lineBreaksBefore = 0;
        const int32_t s = statementId[p];
        lineBreaksAfter = s > 0 && statementIndent[s] > 0 ? 1 : 2;
    }
    // 20-23. Oracle.
    if (vendor == DbVOracle) {
        if ((sameWord(text, kw237) || sameWord(text, kw134)) &&
            (sameWord(prev, kw264) || sameWord(prev, kw119)))
            setKeyword1();
        if ((sameWord(text, kw105) || sameWord(text, kw158)) && sameWord(prev, kw172)) {
            setKeyword1();
            lineBreaksBefore = 0;
            lineBreaksAfter = 1;
        }
        if (sameWord(text, kw248) || sameWord(text, kw126)) {
            setKeyword1();
            lineBreaksBefore = 1;
        }
        // A substitution variable that begins a line of the script stays at a line start;
        // one inside a line (FROM &owner..t, a = &v) follows the word before it.
        if (startsWithText(text, "&") && precedingLineBreaks[p] > 0) lineBreaksBefore = 1;
    }
    // 24. DB2.
    if (vendor == DbVDB2 && sameWord(text, kw125)) {
        setKeyword1();
        concatBreaks();
    }
    // 25-26. Access crosstab.
    if (vendor == DbVAccess) {
        if (sameWord(text, kw166)) {
            setKeyword1();
            lineBreaksBefore = 1;
        }
        if (text == "(" && sameWord(lastNonBracketToken, kw166)) {
            blockAfterKeyword[b] = true;
            blockCommaBreaks[b] = false;
            lineBreaksBefore = 1;
            lineBreaksAfter = 0;
            indentIncreaseAfter = 1;
        }
    }
    // 27. SQL Server: SELECT TOP n stays on one line.
    if (vendor == DbVMssql && sameWord(text, kw241) &&
        matchByPattern2(kw294, true, joinModeOneBlank, 8, p)) {
        lineBreaksAfter = 1;
        setFalseCanGetLineBreakAfter();
    }
}

void TTessel::headingCheck(std::string_view prev) {
    if (!sameWord(lastSolidToken, kw202) && !sameWord(prev, kw147)) lineBreaksBefore = 1;
    if (blockKeywordPending) {
        indentDecreaseBefore = 1;
        blockKeywordPending = false;
    }
}

void TTessel::routineBodyRule(std::string_view text, std::string_view prev) {
    if (sameWord(text, kw162)) {
        setSPKeyword(kw192);
        if (kw162Seen) {
            indentDecreaseBefore = 1;
            blockKeywordPending = false;
        }
        kw162Seen = true;
        indentIncreaseAfter = 1;
        headingCheck(prev);
    }
}

void TTessel::routineHeadingRules(std::string_view text, std::string_view prev, int32_t b) {
    if (text == "," && blockCommaBreaks[b]) commaBreak();
    // In MySQL and DB2 routine code an expression stays on its line, as the statements around
    // it do:  SET v = DATE(CHAR(y) || '-' || m);  a line the script broke there anyway
    // continues one step in.
    if (text == "||" && vendor != DbVMysql && vendor != DbVDB2) concatBreaks();
    if (sameWord(text, kw220)) {
        setSPKeyword(kw221);
        indentIncreaseAfter = 1;
        indentDecreaseBefore = 1;
        headingCheck(prev);
    }
    if (sameWord(text, kw215) || startsWithText(text, kw215 + ".")) {
        setSPKeyword(kw216);
        indentIncreaseAfter = 1;
        indentDecreaseBefore = 1;
        headingCheck(prev);
    }
}

void TTessel::processProceduralLinebreak() {
    const int32_t p = curPos;
    const int32_t b = blockId[p];
    const std::string text = tokenText[p];
    const std::string prev = prevToken_nonComment_noEmpty(p);
    const bool inputBreak = precedingLineBreaks[p] > 0;
    const auto isHeadingKeyword = [&](std::string_view sp) {
        return sameWord(sp, kw221) || sameWord(sp, kw192) || sameWord(sp, kw216);
    };

    // P1. RECORD ( ... ) and OBJECT ( ... ): one field a line.
    if (text == "(" &&
        (sameWord(lastNonBracketToken, kw204) || sameWord(lastNonBracketToken, kw226))) {
        blockCommaBreaks[b] = true;
        lineBreaksBefore = 1;
        lineBreaksAfter = 1;
        indentIncreaseAfter = 1;
    }
    // P2. The parameter bracket of a routine heading.
    if (text == "(" && !userKeywordList.contains(prevToken_nonEmpty(p))) {
        const int32_t q = getLastNoBracketnoCommentPos(p);
        if (isHeadingKeyword(spKeyword[q])) {
            blockIsParameterList[b] = true;
            blockCommaBreaks[b] = true;
            blockIndentAtBracket[b] = true;
        }
    }
    // P3.
    if (text == "-") {
        const int32_t next = skipToNextNonEmptyToken(p);
        if (next <= tokenCount && precedingLineBreaks[next] > 0) lineBreaksAfter = 1;
    }
    // P4. Script commands and "@file" at the start of a line.
    if ((lineStartSpWords.contains(text) || startsWithText(text, "@")) && !protectedToken[p] &&
        !sameWord(prevToken_nonEmpty(p), kw245) && inputBreak) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
    }
    // P5. "/" alone on its line ends a block.
    if ((text == "/" || sameWord(text, kw238)) && !protectedToken[p] && inputBreak) {
        const int32_t next = skipToNextNonEmptyToken(p);
        if (next > tokenCount || precedingLineBreaks[next] > 0) {
            setSPKeyword(text);
            lineBreaksBefore = 1;
            lineBreaksAfter = 1;
            indentDecreaseBefore = 1;
        }
    }
    // P6. CREATE ... PROCEDURE / TYPE / FUNCTION / TRIGGER headings.
    if (sameWord(text, kw127)) {
        setSPKeyword(text);
        if (matchByPattern2(kw274, true, joinModeOneBlank, 4, p)) {
            setSPKeyword(kw221);
            lineBreaksAfter = 1;
            indentIncreaseAfter = 1;
            lineBreaksBefore = 1;
        }
        if (matchByPattern2(kw277, true, joinModeOneBlank, 4, p)) {
            setSPKeyword(kw131);
            lineBreaksBefore = 1;
        }
        if (matchByPattern2(kw272, true, joinModeOneBlank, 4, p)) {
            setSPKeyword(kw216);
            lineBreaksAfter = 1;
            indentIncreaseAfter = 1;
            lineBreaksBefore = 1;
        }
        if (matchByPattern2(kw270, true, joinModeOneBlank, 4, p)) {
            setSPKeyword(kw192);
            lineBreaksAfter = 1;
            indentIncreaseAfter = 1;
            lineBreaksBefore = 1;
        }
    }
    // P7.
    routineBodyRule(text, prev);
    // P8-P11.
    routineHeadingRules(text, prev, b);
    // P12-P16.
    if (sameWord(text, kw167)) {
        setSPKeyword(text);
        if (!sameWord(prev, kw147)) {
            indentIncreaseAfter = 1;
            lineBreaksBefore = 1;
        }
    }
    if (sameWord(text, kw252)) {
        setSPKeyword(text);
        indentDecreaseBefore = 1;
    }
    if (sameWord(text, kw200)) {
        setSPKeyword(text);
        if (!sameWord(prev, kw147)) {
            indentIncreaseAfter = 1;
            lineBreaksBefore = 1;
            lineBreaksAfter = 1;
        }
    }
    if (sameWord(text, kw137)) {
        setSPKeyword(text);
        kw137Pending = true;
        lineBreaksBefore = 1;
        indentIncreaseAfter = 1;
        lineBreaksAfter = 1;
    }
    if (sameWord(text, kw230)) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
    }
    // P17. BEGIN closes the declaration section that DECLARE, IS or AS opened.
    if (sameWord(text, kw113)) {
        setSPKeyword(text);
        indentIncreaseAfter = 1;
        if (blockKeywordPending || kw137Pending) {
            blockKeywordPending = false;
            kw137Pending = false;
            indentDecreaseBefore = 1;
        }
        lineBreaksBefore = 1;
        lineBreaksAfter = 1;
    }
    // P18. IS / AS of a routine heading.
    if (sameWord(text, kw177) ||
        (sameWord(text, kw112) && !sameWord(blockLeadWord[b], kw121) &&
         !userKeywordList.contains(nextSolidToken(p)) && isHeadingKeyword(spKeyword[p]))) {
        setSPKeyword(text);
        blockKeywordPending = true;
        indentIncreaseAfter = 1;
        indentDecreaseBefore = 1;
        lineBreaksBefore = 1;
        lineBreaksAfter = 1;
    }
    // P19.
    if (sameWord(text, kw135)) {
        setSPKeyword(text);
        if (matchByPattern2(kw284, true, joinModeOneBlank, 2, p)) lineBreaksAfter = 1;
        kw135Pending = true;
        indentIncreaseAfter = 1;
        lineBreaksBefore = 1;
    }
    // P20. EXCEPTION as a section, not as a declared name ("e EXCEPTION;").
    if (sameWord(text, kw155) && nextSolidToken(p) != ";") {
        setSPKeyword(text);
        indentIncreaseAfter = 1;
        indentDecreaseBefore = 1;
        lineBreaksBefore = 1;
        lineBreaksAfter = 1;
    }
    // P21-P27.
    if (sameWord(text, kw147)) {
        setSPKeyword(text);
        indentDecreaseBefore = 1;
        lineBreaksBefore = 1;
    }
    if (sameWord(text, kw120)) {
        setSPKeyword(text);
        if (!sameWord(prev, kw147)) {
            indentIncreaseAfter = 1;
            lineBreaksBefore = 1;
        }
    }
    if (sameWord(text, kw259)) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
        indentIncreaseAfter = 1;
        indentDecreaseBefore = 1;
    }
    if (sameWord(text, kw188) || sameWord(text, kw168)) setSPKeyword(text);
    if (sameWord(text, kw250)) {
        setSPKeyword(text);
        lineBreaksAfter = 1;
    }
    if (sameWord(text, kw144)) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
        lineBreaksAfter = 1;
        indentIncreaseAfter = 1;
        indentDecreaseBefore = 1;
    }
    if (sameWord(text, kw146) || sameWord(text, kw145)) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
        lineBreaksAfter = 0;
        indentIncreaseAfter = 1;
        indentDecreaseBefore = 1;
    }
    // P28.
    if (isConnective(*this, text)) {
        if (linebreakAfterProceduralAndOr) lineBreaksAfter = 1;
        if (linebreakBeforeProceduralAndOr) lineBreaksBefore = 1;
    }
    // P29.
    if (text == ";") {
        setSPKeyword(text);
        spKeyword.clear(p);
        lineBreaksAfter = 1;
    }
}

void TTessel::processLinebreak() {
    const int32_t p = curPos;
    const int32_t b = blockId[p];
    const std::string& text = tokenText[p];
    const int32_t prevPos = posOfPrevToken_nonEmpty(p);
    const std::string& prev = tokenText[prevPos];
    const bool lead = clauseKeywords.contains(prev) && !prev.empty();
    const bool inside = inStatement[p];
    const bool comment = inComment[p];

    // 1. The first token begins line 1.
    if (p == skipToNonEmptyToken(1)) lineBreaksBefore = 1;
    // 2. A short statement stays on one line; a comment inside still ends its line.
    bool keptOnLine = false;
    if (shortStatement[p] && !shortStatementStart[p] && !(prevPos > 0 && commentEnd[prevPos]) &&
        !(lineCommentStart[p] && precedingLineBreaks[p] > 0)) {
        lineBreaksBefore = 0;
        keptOnLine = true;
    }
    // A line comment that followed code on its line stays there (step 6 of the pass).
    if (lineCommentStart[p] && precedingLineBreaks[p] == 0 && !lineCommentOnNewLine)
        keptOnLine = true;
    // 3. "(SELECT" keeps the statement's keyword on the bracket's line.
    if (masterKeyword[p] && !protectedToken[p] && statementInBrackets[statementId[p]] &&
        !subqueryFirstKeywordInNewline)
        lineBreaksBefore = 0;
    // 4. "a;" asks for two breaks after itself: an empty line follows whatever the next token
    // proposes. The raise does not undo rule 2 or a line comment kept after code: the break
    // the previous token asked for then comes after the comment (step 13 of the pass).
    if (lineBreaksBefore < pendingLineBreaks && !keptOnLine) lineBreaksBefore = pendingLineBreaks;
    // 5.
    if (canGetLineBreakAfter[p] && !itemInNewLine) lineBreaksAfter = 0;
    // 6. Without ON on its own line, a whole join stays on the join keyword's line.
    if (inJoinScope[p] && !joinScopeStart[p] && !comment && !joinOnInNewline) {
        lineBreaksAfter = 0;
        if (!(prevPos > 0 && joinScopeStart[prevPos])) lineBreaksBefore = 0;
    }
    // 7. Opening brackets, by kind; a later kind overrides an earlier one.
    if (text == "(" && !comment) {
        const bool afterComma = prevNonCommentToken(p) == ",";
        if (blockHasStatement[b]) {
            lineBreaksAfter = subqueryFirstKeywordInNewline ? 1 : 0;
            if (!lead && !procedureBeforeBracket(p))
                lineBreaksBefore = subqueryLeftParenInNewline ? 1 : 0;
            if (!commaAfterItem && afterComma) lineBreaksBefore = 0;
        }
        if (blockBreaksAround[b]) {
            if (!lead) lineBreaksBefore = 1;
            lineBreaksAfter = 1;
        }
        if (blockInInsert[b]) {
            if (columnListLeftParenInNewline && !lead) lineBreaksBefore = 1;
            if (columnListFirstItemInNewline) lineBreaksAfter = 1;
        }
        if (blockIsParameterList[b]) {
            lineBreaksAfter = linebreakAfterParameterLeftParen ? 1 : 0;
            lineBreaksBefore = parameterLeftParenInNewline ? 1 : 0;
        }
        if (blockStartsWithCase[b]) {
            if (!commaAfterItem && afterComma) lineBreaksBefore = 0;
            if (!breakCaseExpression) {
                lineBreaksAfter = 0;
                if (!lead) lineBreaksBefore = 0;
            } else {
                lineBreaksAfter = linebreakAfterCaseLeftParen ? 1 : 0;
                if (!lead) lineBreaksBefore = caseLeftParenInNewline ? 1 : 0;
            }
        }
        if (blockAfterKeyword[b]) {
            lineBreaksAfter =
                (inside ? sqlLinebreakAfterConditionLeftParen : linebreakAfterConditionLeftParen)
                    ? 1
                    : 0;
            if (!inCaseSegment[p] && !lead) {
                if (inside ? sqlConditionLeftParenInNewline : conditionLeftParenInNewline)
                    lineBreaksBefore = 1;
                else if (!isConnective(*this, prev))
                    lineBreaksBefore = 0;
            }
            if (inCaseSegment[p] && (!breakCaseExpression || !caseKw259InNewline)) {
                lineBreaksBefore = 0;
                lineBreaksAfter = 0;
            }
        }
    }
    // 8. Closing brackets, by kind.
    if (text == ")" && !comment) {
        if (blockHasStatement[b]) {
            lineBreaksBefore = subqueryRightParenInNewline ? 1 : 0;
            lineBreaksAfter = linebreakAfterSubqueryRightParen ? 1 : 0;
        }
        if (blockBreaksAround[b]) {
            lineBreaksBefore = 1;
            lineBreaksAfter = 1;
        }
        if (blockInInsert[b]) {
            if (columnListRightParenInNewline) lineBreaksBefore = 1;
            if (linebreakAfterColumnListRightParen) lineBreaksAfter = 1;
        }
        if (blockAfterKeyword[b]) {
            lineBreaksBefore =
                (inside ? sqlConditionRightParenInNewline : conditionRightParenInNewline) ? 1 : 0;
            lineBreaksAfter =
                (inside ? sqlLinebreakAfterConditionRightParen : linebreakAfterConditionRightParen)
                    ? 1
                    : 0;
        }
        if (blockIsParameterList[b]) lineBreaksBefore = parameterRightParenInNewline ? 1 : 0;
        if (blockStartsWithCase[b] && breakCaseExpression) {
            lineBreaksBefore = caseRightParenInNewline ? 1 : 0;
            lineBreaksAfter = linebreakAfterCaseRightParen ? 1 : 0;
        }
    }
    // 9. CASE segments.
    if (inCaseSegment[p]) {
        const bool connective = isConnective(*this, text);
        if (!breakCaseExpression) {
            if (caseSegmentKeyword[p]) {
                lineBreaksAfter = 0;
                const bool caseAfterComma =
                    sameWord(text, kw120) && prevNonCommentToken(p) == "," && commaAfterItem;
                if (!caseAfterComma) lineBreaksBefore = 0;
            }
            if (connective) lineBreaksBefore = 0;
        } else {
            if (caseSegmentKeyword[p]) {
                if (sameWord(text, kw259) && !caseKw259InNewline) lineBreaksBefore = 0;
                if (sameWord(text, kw250) && !caseThenInNewline) lineBreaksBefore = 0;
                if (sameWord(text, kw144) && !caseKw144InNewline) lineBreaksBefore = 0;
            }
            if (connective && !caseAndOrInNewline) lineBreaksBefore = 0;
        }
        // ", CASE" with a leading comma stays on the comma's line.
        if (sameWord(text, kw120) && prevNonCommentToken(p) == "," && commaBeforeItem)
            lineBreaksBefore = 0;
    }
}

}  // namespace zant
