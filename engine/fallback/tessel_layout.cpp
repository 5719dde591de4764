// TTessel's per-token layout pass: one forward walk that decides, for every token, the line
// breaks before it, the indentation of the line it begins and its blanks, and fills the table
// of output lines. The keyword and bracket rules it applies live in tessel_rules.cpp; no text is
// written here (see tessel_output.cpp).
#include <algorithm>

#include "fallback/tessel.h"

namespace zant {

namespace {

int16_t clampIndent(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, 0, INT16_MAX));
}

}  // namespace

std::string TTessel::prevNonCommentToken(int32_t p) {
    const int32_t q = posOfPrevToken_nonEmpty(p);
    if (q <= 0 || inComment[q]) return std::string();
    return tokenText[q];
}

void TTessel::doFormat_linebreak() {
    // 1. Alignment column lists.
    std::fill(alignCount.begin(), alignCount.end(), 0);
    // 2. Layout state.
    currentIndent = 0;
    indentAdjust = 0;
    pendingLineBreaks = 0;
    lineLength = 0;
    listItemCount = 0;
    outputLineCount = 0;
    deferredBreakCount = 0;
    deferredBreakHold = false;
    lastKeyword1.clear();
    previousKeyword1.clear();
    lastSolidToken.clear();
    prevSolidToken.clear();
    prevPrevSolidToken.clear();
    lastNonBracketToken.clear();
    prevSolidPos = 0;
    declareListOpen = false;
    declareListLevel = 0;
    declareListIndented = false;
    declareItemColumn_ = 0;
    blockKeywordPending = kw137Pending = kw135Pending = kw162Seen = false;
    loopStepAfter_ = 0;
    movedBrackets_.clear();
    bodies_.clear();
    beginDepth_ = 0;
    bodyColumnPending_ = false;
    fetchIntoOpen_ = false;
    procCaseDepth_ = caseEndAt_ = 0;
    lastStatementColumn_ = -1;
    statementColumnPending_ = false;
    proceduralSinceStatement_ = true;
    std::fill(lineBaseIndent.begin(), lineBaseIndent.end(), 0);
    std::fill(lineIndent.begin(), lineIndent.end(), 0);
    std::fill(lineLengthAt.begin(), lineLengthAt.end(), 0);
    curPos = 1;

    int32_t phraseStart = 0;  // the first word of the phrase kept on one line
    while (curPos <= tokenCount) {
        // 1.
        if (isEmpty(curPos)) {
            curPos = skipToNonEmptyToken(curPos);
            if (curPos > tokenCount) break;
        }
        const int32_t p = curPos;
        const int32_t b = blockId[p];
        const std::string& text = tokenText[p];
        const bool inputBreak = precedingLineBreaks[p] > 0;
        const int32_t prev = posOfPrevToken_nonEmpty(p);
        // 2-4.
        lineBreaksAfter = 0;
        lineBreaksBefore = pendingLineBreaks;
        indentIncreaseBefore = indentDecreaseBefore = 0;
        indentIncreaseAfter = indentDecreaseAfter = 0;
        indentAdjust = 0;
        spKeyword.set(p, spKeyword[prev]);
        numericListItem = false;
        // 5.
        // A query whose bracket indents at itself has its clauses under its master keyword,
        // one column after the bracket:  IF EXISTS (SELECT 1
        //                                           FROM   t)
        // so the bracket does not count in the width of its keywords. Nor does a bracket that
        // breaks the lines around itself: its query begins a line of its own.
        if (indentByLongestKeyword && inStatement[p]) {
            const int32_t s = statementId[p];
            const int32_t start = statementStartPos[s];
            const bool atBracket =
                statementInBrackets[s] && start >= 1 &&
                (blockIndentAtBracket[blockId[start]] || blockBreaksAround[blockId[start]]);
            indentUnit = static_cast<int16_t>(
                (atBracket ? statementWidthAtBracket[s] : statementKeywordWidth[s]) + 1);
        } else {
            indentUnit = indentSize;
        }

        // 6. Comments and kept line breaks.
        if (blockCommentStart[p] && blockCommentOnNewLine) lineBreaksBefore = 1;
        // A line comment that followed code on its line stays there.
        if (lineCommentStart[p] && lineBreaksBefore > 0 && !inputBreak) lineBreaksBefore = 0;
        if (lineCommentStart[p] && lineCommentOnNewLine) lineBreaksBefore = 1;
        if (inputBreak) {
            if (lineCommentStart[p] || inBlockComment[p]) lineBreaksBefore = 1;
            if (!inStatement[p] && (vendor == DbVMysql || vendor == DbVSybase ||
                                    vendor == DbVInformix || vendor == DbVPostgresql))
                lineBreaksBefore = 1;
        }

        // A phrase never runs on past the end of a line comment.
        if (deferredBreakCount > 0 && prev > 0 && lineCommentEnd[prev]) {
            deferredBreakCount = 0;
            deferredBreakHold = false;
        }

        // 7. Keyword rules.
        if (!protectedToken[p] && deferredBreakCount <= 0) {
            if (inStatement[p]) {
                processStatementLinebreak();
            } else {
                switch (vendor) {
                    case DbVGeneric:
                    case DbVOracle:
                    case DbVSybase:
                    case DbVInformix:
                        processProceduralLinebreak();
                        break;
                    case DbVDB2:
                        processDB2Linebreak();
                        break;
                    case DbVMysql:
                        processMySQLLinebreak();
                        break;
                    case DbVMssql: {
                        processSQLServerLinebreak();
                        const int32_t next = skipToNextNonEmptyToken(p);
                        if (next <= tokenCount && statementStart[next] && declareListIndented) {
                            declareListIndented = false;
                            indentDecreaseAfter = 1;
                        }
                        break;
                    }
                    default:
                        break;
                }
            }
        }

        // 8. Later words of a phrase kept on one line carry the break the first word asked for
        // after themselves:  "SELECT TOP 10" + break  ->  SELECT TOP 10 / <next line>.
        bool laterWord = false;
        if (deferredBreakCount > 0) {
            --deferredBreakCount;
            if (!deferredBreakHold) {
                laterWord = true;
                lineBreaksAfter = lineBreaksBefore;
                lineBreaksBefore = 0;
                if (prev > 0) {
                    // The words share the mark of the phrase's first word, but what stands in
                    // its parentheses ("TOP (n)") is no keyword.
                    keyword1Mark[p] = tokenText[prev] != "(" && keyword1Mark[phraseStart];
                    spKeywordMark[p] = spKeywordMark[prev];
                }
            } else {
                phraseStart = p;
            }
            deferredBreakHold = false;
        }

        // 9.
        writeToken[p] = !(inComment[p] && removeComments);
        if (writeToken[p]) {
            if (!laterWord) {
                // 10. Indentation steps at brackets and keywords.
                if (!protectedToken[p]) {
                    if (text == "(") {
                        const bool noSelectNext =
                            !isSelectToken(nextToken_nocomment_noempty_noleftbracket(p));
                        if ((vendor == DbVOracle && sameWord(blockLeadWord[b], kw139)) ||
                            (blockBreaksAround[b] && noSelectNext) ||
                            (blockInInsert[b] && noSelectNext && indentColumnList) ||
                            (blockHasStatement[b] && indentSubquery) ||
                            (blockAfterKeyword[b] && (inStatement[p] ? sqlIndentConditionBracket
                                                                     : indentConditionBracket)) ||
                            (blockIsParameterList[b] && !inStatement[p] && indentParameterList))
                            indentIncreaseAfter = 1;
                        if (blockIndentAtBracket[b] && !blockIsParameterList[b])
                            indentIncreaseAfter = 0;
                        if (blockStartsWithCase[b] && indentCaseBracket) indentIncreaseAfter = 1;
                    }
                    // The connective stands at the clause keyword's column.
                    if ((sameWord(text, kw111) || sameWord(text, kw212)) && inStatement[p] &&
                        linebreakBeforeAndOr && !andOrUnaligned) {
                        indentDecreaseBefore = 1;
                        indentIncreaseAfter = 1;
                    }
                    if (masterKeyword[p]) indentIncreaseAfter = doubleIndentStatementBody ? 2 : 1;
                }
                // 11. Join and statement ends.
                if (joinScopeStart[p] && !indentJoin) indentDecreaseBefore = 1;
                if (joinScopeEnd[p]) {
                    if (indentJoin && !(text == ")" && blockHasStatement[b]))
                        indentDecreaseAfter = 1;
                    if (indentJoinOn && joinConditionEnd[p]) ++indentDecreaseAfter;
                }
                if (statementEnd[p]) {
                    if (text == ")" && blockHasStatement[b]) {
                        indentDecreaseAfter = 1;
                        if (outerStatementEnd[p]) {
                            if (blockStartsStatement[b]) indentDecreaseAfter = 0;
                        } else {
                            const int32_t next = posOfNextToken_nonComment_nonEmpty(p);
                            if (next > tokenCount || !masterKeyword[next]) indentDecreaseAfter = 0;
                        }
                    } else {
                        indentDecreaseAfter = 1;
                        if (doubleIndentStatementBody) ++indentDecreaseAfter;
                        if (joinScopeEnd[p] && indentJoin) ++indentDecreaseAfter;
                    }
                    if (kw135Pending) {
                        const int32_t next = skipToNextNonEmptyToken(p);
                        if (next > tokenCount || !statementStart[next]) {
                            // The loop's step was taken in the unit of procedural code; the
                            // statement's own unit (its widest keyword plus one) would take
                            // back more than the loop gave:  BEGIN
                            //                                  WHILE @n < 3 UPDATE t ...
                            //                                  PRINT 1     (not at column 0)
                            loopStepAfter_ = indentSize;
                            kw135Pending = false;
                        }
                    }
                }
                if (cursorQueryEnd_ == p) {
                    // Back to the DECLARE's column: the step was taken in the unit of
                    // procedural code, not in the statement's.
                    loopStepAfter_ += indentSize;
                    cursorQueryEnd_ = 0;
                }
                // 12.
                processLinebreak();
                statementAfterStatement();
                oneStatementBodies();
                fetchIntoRule();
                // 13.
                if (compactSQL && inStatement[p]) {
                    lineBreaksBefore = 0;
                    lineBreaksAfter = 0;
                } else if (prev > 0) {
                    if (lineCommentEnd[prev] && lineBreaksBefore == 0) lineBreaksBefore = 1;
                    if (blockCommentEnd[prev] && inputBreak)
                        lineBreaksBefore = keepEmptyLines ? precedingLineBreaks[p] : 1;
                    if (blockCommentEnd[prev] && blockCommentOnNewLine && lineBreaksBefore == 0)
                        lineBreaksBefore = 1;
                }
                keepTokensApart();
                batchSeparatorRule();

                // 14. Indentation.
                if (text == "(" && !protectedToken[p]) indentBeforeBlock[b] = currentIndent;
                currentIndent = clampIndent(currentIndent + indentIncreaseBefore * indentUnit -
                                            indentDecreaseBefore * indentUnit);
                if (statementColumnPending_) {
                    lastStatementColumn_ = currentIndent;
                    statementColumnPending_ = false;
                }
                if (bodyColumnPending_) {
                    bodies_.push_back({static_cast<int16_t>(currentIndent)});
                    bodyColumnPending_ = false;
                }
                // A bracket that breaks the lines around itself stands one step in from its
                // statement's keyword, and its list one step further:  CREATE TABLE t
                //                                                         (
                //                                                           id int,
                // The statement's own step (its widest keyword plus one) is the column of the
                // items beside a keyword; nothing stands beside this bracket.
                if (text == "(" && !protectedToken[p] && inStatement[p] && blockBreaksAround[b] &&
                    !blockIndentAtBracket[b] && lineBreaksBefore > 0) {
                    const int32_t lead = getLastNoBracketnoCommentPos(p);
                    const int32_t owner =
                        lead >= 1 && statementId[lead] > 0 ? statementId[lead] : statementId[p];
                    const int16_t moved = clampIndent(statementIndent[owner] + indentSize);
                    movedBrackets_.push_back({b, false, currentIndent - moved});
                    currentIndent = moved;
                    indentUnit = indentSize;
                }
                if (text == ")" && !protectedToken[p]) {
                    for (auto it = movedBrackets_.rbegin(); it != movedBrackets_.rend(); ++it) {
                        if (it->block != b) continue;
                        movedBrackets_.erase(it.base(), movedBrackets_.end());
                        movedBrackets_.back().closed = true;
                        break;
                    }
                }
                const int32_t s = statementId[p];
                if (text == ")" && !statementEnd[p] && currentIndent < statementIndent[s])
                    currentIndent = statementIndent[s];
                int32_t indentAfterBracket = -1;
                if (!protectedToken[p]) {
                    if (masterKeyword[p] && statementIndent[s] == 0)
                        statementIndent[s] = currentIndent;
                    if (text == "(") {
                        if (blockIndentAtBracket[b]) {
                            // A list continues under its first item:  IN (1,
                            //                                              2)
                            // A bracket that begins a line stands at the line's indentation
                            // and its list one column in.
                            if (lineBreaksBefore > 0)
                                indentAfterBracket = currentIndent + 1;
                            else
                                currentIndent = clampIndent(lineLength + precedingBlanks[p] + 1);
                        }
                        blockIndent[b] = indentAfterBracket >= 0 ? clampIndent(indentAfterBracket)
                                                                 : currentIndent;
                    }
                    if (masterKeyword[p] && statementByKeyword[s]) blockIndent[b] = currentIndent;
                    if (text == ")") currentIndent = blockIndent[b];
                }
                // A line inside a block comment keeps its own blanks and empty lines:
                //   /* totals
                //        per region */
                const bool commentLine = inBlockComment[p] && !blockCommentStart[p] &&
                                         inputBreak && lineBreaksBefore > 0;
                const int32_t commentBlanks = precedingBlanks[p];
                const int32_t blanksBeforePadding = precedingBlanks[p];
                doIndentRelated();
                doCalculatePrecedingSpace1();
                doCalculateNbrOfPrecedingBlanks1();
                unknownMethod3();
                // A list under a bracket on its keyword's line counts from where the padding put
                // the bracket:  FROM   (SELECT a,
                //                              b
                if (text == "(" && !protectedToken[p] && blockIndentAtBracket[b] &&
                    indentAfterBracket < 0 && lineBreaksBefore == 0) {
                    const int32_t padding = precedingBlanks[p] - blanksBeforePadding;
                    currentIndent = clampIndent(currentIndent + padding);
                    blockIndent[b] = clampIndent(blockIndent[b] + padding);
                }
                if (commentLine) {
                    lineBreaksBefore = std::max<int32_t>(lineBreaksBefore, precedingLineBreaks[p]);
                    precedingBlanks[p] = commentBlanks;
                    indentAdjust = static_cast<int16_t>(-currentIndent);
                }

                // 15.
                int32_t breaks = lineBreaksBefore;
                if (keepEmptyLines && breaks > 0 && precedingLineBreaks[p] > 1)
                    breaks = std::max<int32_t>(breaks, precedingLineBreaks[p]);
                outputLineBreaks[p] = static_cast<int16_t>(breaks);
                if (outputLineBreaks[p] > 0) checkOutputSQLBuffer();
                if (indentAfterBracket >= 0) currentIndent = clampIndent(indentAfterBracket);
                doAlign();
            }
            // 16. (17, a copy of every written token's text that nothing reads, is left out.)
            if (!inNoFormatZone[p]) doModifyCase();
        }
        // 18.
        prepareForNextToken();
        ++curPos;
    }
    // The texts of the last tokens are this pass's own: a long literal among them goes now.
    for (std::string* text : {&lastSolidToken, &prevSolidToken, &prevPrevSolidToken,
                              &lastNonBracketToken})
        std::string().swap(*text);
}

void TTessel::keepTokensApart() {
    const int32_t p = curPos;
    const int32_t prev = posOfPrevToken_nonEmpty(p);
    // A semicolon ends the line of its statement; it never stands alone on a line. Nor does a
    // trailing comma after a bracket:  VALUES (1, 'a'),
    //                                         (2, 'b')
    if (tokenText[p] == ";" && !protectedToken[p]) lineBreaksBefore = 0;
    if (tokenText[p] == "," && !protectedToken[p] && commaAfterItem && lineBreaksBefore > 0 &&
        prev > 0 && tokenText[prev] == ")" && !protectedToken[prev]) {
        lineBreaksBefore = 0;
        lineBreaksAfter = std::max<int32_t>(lineBreaksAfter, 1);
    }
    // Nothing may follow a line comment on its line, whatever the options say.
    const bool continuesComment = inLineComment[p] && !lineCommentStart[p];
    if (prev > 0 && (lineCommentEnd[prev] || inLineComment[prev]) && writeToken[prev] &&
        !continuesComment && lineBreaksBefore == 0)
        lineBreaksBefore = 1;
    // The words of a line comment stay on its line.
    if (continuesComment) lineBreaksBefore = 0;
    // A DB2 backslash or an Oracle "-" that ended its line continues the line there (the
    // command processor reads the next line on): the line break after it stays, or the mark
    // would stand inside the line.
    if (prev > 0 && !protectedToken[prev] && precedingLineBreaks[p] >= 1 && lineBreaksBefore == 0 &&
        ((vendor == DbVDB2 && tokenText[prev] == "\\") ||
         (vendor == DbVOracle && tokenText[prev] == "-")))
        lineBreaksBefore = 1;
    // The backslash joins the next line without a blank, so one stands before it:
    //   FROM t \      not   FROM t\       (read as FROM tWHERE)
    //   WHERE ...           WHERE ...
    if (vendor == DbVDB2 && tokenText[p] == "\\" && !protectedToken[p] && lineBreaksBefore == 0 &&
        precedingBlanks[p] == 0 && prev > 0) {
        const int32_t next = skipToNextNonEmptyToken(p);
        if (next <= tokenCount && precedingLineBreaks[next] >= 1) precedingBlanks[p] = 1;
    }
    // A token that began a line with no blank before it must not join the token before it; a
    // comma, semicolon or closing bracket joins nothing, and a blank before it would come out
    // as "a ," from a leading-comma list and then as "a," in the next run.
    const std::string& text = tokenText[p];
    if (lineBreaksBefore == 0 && precedingLineBreaks[p] > 0 && precedingBlanks[p] == 0 &&
        text != "," && text != ";" && text != ")")
        precedingBlanks[p] = 1;
}

void TTessel::statementAfterStatement() {
    const int32_t p = curPos;
    if (vendor != DbVMssql || protectedToken[p]) return;
    if (!inStatement[p]) {
        proceduralSinceStatement_ = true;
        return;
    }
    const int32_t s = statementId[p];
    if (!statementStart[p] || !masterKeyword[p] || s <= 0 || statementLevel[s] != 0 ||
        statementInBrackets[s] || prevToken_nonComment_noEmpty(p) == "(")
        return;
    // A statement that follows another with no procedural word between them starts at its
    // column, whatever the one before left open (a CASE without END):
    //   SELECT CASE WHEN a = 1 THEN 2
    //   SELECT 4
    if (!proceduralSinceStatement_ && lastStatementColumn_ >= 0) {
        currentIndent = lastStatementColumn_;
        indentIncreaseBefore = indentDecreaseBefore = 0;
    }
    statementColumnPending_ = true;
    proceduralSinceStatement_ = false;
}

bool TTessel::isBatchSeparator(int32_t p) const {
    if (vendor != DbVMssql || p < 1 || p > tokenCount || protectedToken[p] || inNoFormatZone[p] ||
        !sameWord(tokenText[p], kw194))
        return false;
    for (int32_t q = p - 1; q >= 1; --q)
        if (!tokenText[q].empty()) return precedingLineBreaks[p] > 0;
    return true;
}

int32_t TTessel::batchCountAfter(int32_t p) {
    const int32_t next = skipToNextNonEmptyToken(p);
    int32_t count = 0;
    if (next <= tokenCount && precedingLineBreaks[next] == 0 && !protectedToken[next] &&
        tryParseCount(tokenText[next], count))
        return next;
    return 0;
}

void TTessel::batchSeparatorRule() {
    const int32_t p = curPos;
    //   SELECT 1        (never "SELECT 1 GO" nor "GO" "5" on two lines)
    //   GO 5
    //   SELECT 2
    if (isBatchSeparator(p)) {
        if (posOfPrevToken_nonEmpty(p) > 0) lineBreaksBefore = std::max<int32_t>(lineBreaksBefore, 1);
        currentIndent = 0;
        indentIncreaseBefore = indentDecreaseBefore = 0;
        indentIncreaseAfter = indentDecreaseAfter = 0;
        indentAdjust = 0;
        lineBreaksAfter = batchCountAfter(p) > 0 ? 0 : 1;
        return;
    }
    const int32_t prev = posOfPrevToken_nonEmpty(p);
    if (prev < 1) return;
    const int32_t before = posOfPrevToken_nonEmpty(prev);
    const bool afterSeparator = isBatchSeparator(prev);
    const bool afterCount = before > 0 && isBatchSeparator(before) && batchCountAfter(before) == prev;
    if (!afterSeparator && !afterCount) return;
    // GO GO: the second GO is a word of the first one's line, not a batch end; on a line of its
    // own it would be one.
    if (afterSeparator && (batchCountAfter(prev) == p ||
                           (precedingLineBreaks[p] == 0 && sameWord(tokenText[p], kw194)))) {
        lineBreaksBefore = 0;
        precedingBlanks[p] = 1;
        lineBreaksAfter = 1;
        return;
    }
    // A comment written on GO's line stays there; anything else starts a line.
    if (commentStart[p] && precedingLineBreaks[p] == 0) {
        lineBreaksBefore = 0;
        precedingBlanks[p] = std::max(precedingBlanks[p], 1);
    } else {
        lineBreaksBefore = std::max<int32_t>(lineBreaksBefore, 1);
    }
}

void TTessel::prepareForNextToken() {
    const int32_t p = curPos;
    const int32_t b = blockId[p];
    const std::string& text = tokenText[p];
    // 1.
    lineLength = static_cast<int16_t>(
        std::clamp<int32_t>(lineLength + precedingBlanks[p] + textColumns(text), 0, INT16_MAX));
    lineLengthAt[outputLineCount] = lineLength;
    // 2.
    if (text == ")" && !protectedToken[p] && blockIndentAtBracket[b])
        currentIndent = indentBeforeBlock[b];
    // The statement around a moved bracket ends: its steps back count from the item column
    // again (a statement's end takes back the step its keyword gave).
    if (statementEnd[p] || outerStatementEnd[p]) {
        while (!movedBrackets_.empty() &&
               (movedBrackets_.back().closed || outerStatementEnd[p])) {
            currentIndent = clampIndent(currentIndent + movedBrackets_.back().restore);
            movedBrackets_.pop_back();
        }
    }
    // 3.
    currentIndent = clampIndent(currentIndent + indentIncreaseAfter * indentUnit -
                                indentDecreaseAfter * indentUnit - loopStepAfter_);
    loopStepAfter_ = 0;
    // A bracket that ends the statement around it as well hands on that statement's column, not
    // its inner statement's:  BEGIN
    //                           WITH c AS (SELECT 1 a)
    //                           SELECT * FROM c          (not at column 0)
    if (text == ")" && !protectedToken[p] && outerStatementEnd[p] && blockHasStatement[b] &&
        b > 0 && b < static_cast<int32_t>(blockStartPos.size())) {
        const int32_t before = posOfPrevToken_nonEmpty(blockStartPos[b]);
        const int32_t outer = before > 0 ? statementId[before] : 0;
        if (outer > 0 && outer != statementId[p] && statementLevel[outer] == 0)
            currentIndent = clampIndent(statementIndent[outer]);
    }
    // 4.
    if (protectedToken[p]) {
        prevSolidToken.clear();
        prevPrevSolidToken.clear();
    } else if (!text.empty()) {
        prevPrevSolidToken = prevSolidToken;
        lastSolidToken = text;
        prevSolidToken = text;
        prevSolidPos = p;
        if (text != "(") lastNonBracketToken = text;
    }
    // 5.
    pendingLineBreaks = lineBreaksAfter;
}

void TTessel::checkOutputSQLBuffer() {
    for (int k = 0; k < outputLineBreaks[curPos]; ++k) {
        listItemCount = 0;
        ++outputLineCount;
        if (outputLineCount >= static_cast<int32_t>(lineBaseIndent.size())) {
            const std::size_t size = lineBaseIndent.size() + 1000;
            lineBaseIndent.resize(size, 0);
            lineIndent.resize(size, 0);
            lineLengthAt.resize(size, 0);
        }
        lineBaseIndent[outputLineCount] = clampIndent(currentIndent);
        lineIndent[outputLineCount] = clampIndent(lineBaseIndent[outputLineCount] + indentAdjust);
        lineLength = lineIndent[outputLineCount];
    }
}

void TTessel::doCalculatePrecedingSpace1() {
    const int32_t p = curPos;
    // 1. Compact statements: one more blank after kw193.
    if (compactSQL && inStatement[p] && sameWord(tokenText[p], kw193)) {
        const int32_t next = skipToNextNonEmptyToken(p);
        if (next <= tokenCount) ++precedingBlanks[next];
    }
    // 2. A token that begins a line stands at the line's indentation.
    if (lineBreaksBefore > 0 && (!inBlockComment[p] || resetBlanksInBlockComment))
        precedingBlanks[p] = 0;
    // 3. ", item" with a leading comma keeps one blank after the comma when asked.
    if (inStatement[p] && !protectedToken[p] && commaBeforeItem && blankAfterLeadingComma) {
        const int32_t prev = posOfPrevToken_nonEmpty(p);
        if (prev > 0 && tokenText[prev] == "," && blockCommaBreaks[blockId[prev]])
            precedingBlanks[p] = std::max(precedingBlanks[p], 1);
    }
}

}  // namespace zant
