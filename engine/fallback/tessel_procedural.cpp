// TTessel's procedural line-break rules of SQL Server, MySQL and DB2: the keyword rules of a
// token that lies outside every statement (batches, declarations, control flow, routine
// headings). Like the rules of tessel_rules.cpp they only set the layout state of the current
// token (breaks, indentation steps, marks) and the declaration-list state.
#include <algorithm>

#include "fallback/tessel.h"

namespace zant {

namespace {

bool isAnyOf(std::string_view text, std::initializer_list<const std::string*> words) {
    for (const std::string* w : words)
        if (sameWord(text, *w)) return true;
    return false;
}

}  // namespace

void TTessel::openDeclareList() {
    setSPKeyword(tokenText[curPos]);
    declareListOpen = true;
    declareListLevel = blockBracketLevel[blockId[curPos]];
    declareListIndented = false;
    lineBreaksBefore = 1;
}

void TTessel::processSQLServerLinebreak() {
    const int32_t p = curPos;
    const int32_t b = blockId[p];
    const std::string text = tokenText[p];
    const std::string prev = prevToken_nonComment_noEmpty(p);
    const bool afterEnd = sameWord(prev, kw147);
    const auto isHeadingKeyword = [&](std::string_view sp) {
        return isAnyOf(sp, {&kw221, &kw192, &kw216});
    };

    // S1. The parameter bracket of a routine heading: "CREATE FUNCTION f (@a int, @b int)";
    // its parameters stand under the first one:  CREATE FUNCTION f (@a int,
    //                                                                @b int)
    if (text == "(" && !userKeywordList.contains(prevToken_nonEmpty(p)) &&
        isHeadingKeyword(spKeyword[getLastNoBracketnoCommentPos(p)])) {
        blockIsParameterList[b] = true;
        blockCommaBreaks[b] = true;
        blockIndentAtBracket[b] = true;
    }
    // S2. LOOP, BREAK.
    if (isAnyOf(text, {&kw200, &kw263})) {
        setSPKeyword(text);
        if (!afterEnd) lineBreaksBefore = 1;
    }
    // S3. END and its T-SQL forms close a block, and an indented declaration list with it.
    if (isAnyOf(text, {&kw147, &kw148, &kw149, &kw150, &kw151})) {
        // The END of a CASE closes the CASE, not a block.
        if (sameWord(text, kw147) && procCaseDepth_ > 0) {
            --procCaseDepth_;
            caseEndAt_ = p;
        }
        const bool listIndented = declareListIndented;
        setSPKeyword(text);
        indentDecreaseBefore = listIndented ? 2 : 1;
        // The END of a CASE takes back the two steps its CASE gave.
        if (caseEndAt_ == p) ++indentDecreaseBefore;
        lineBreaksBefore = 1;
        lineBreaksAfter = 1;
    }
    // S4.
    if (sameWord(text, kw188)) setSPKeyword(text);
    // S5. CASE, unless it ends "END CASE". Two steps, so that each WHEN (which takes one back)
    // stands one step in from its CASE:  CASE
    //                                      WHEN @a = 1 THEN
    //                                        'a'
    //                                    END
    if (sameWord(text, kw120)) {
        setSPKeyword(text);
        if (!afterEnd) {
            ++procCaseDepth_;
            indentIncreaseAfter = 2;
            lineBreaksBefore = 1;
        }
    }
    // S6. WHEN.
    if (sameWord(text, kw259)) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
        indentIncreaseAfter = 1;
        indentDecreaseBefore = 1;
    }
    // S7. BEGIN, BEGIN TRY, BEGIN CATCH open a block. A BEGIN that is the body of a WHILE
    // stands at the WHILE's column and takes over its step; otherwise the first statement end
    // inside the block would close the loop's step and the block's lines would lose theirs:
    //   WHILE @n < 10
    //   BEGIN
    //     SET @n = @n + 1
    //   END
    if (isAnyOf(text, {&kw113, &kw114, &kw117})) {
        setSPKeyword(text);
        indentIncreaseAfter = 1;
        lineBreaksBefore = 1;
        lineBreaksAfter = 1;
    }
    // S8. BEGIN TRAN.
    if (isAnyOf(text, {&kw115, &kw116})) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
    }
    // S9. IF keeps its condition on its line.
    if (sameWord(text, kw167)) {
        setSPKeyword(text);
        indentIncreaseAfter = 0;
        lineBreaksBefore = 1;
    }
    // S10.
    if (sameWord(text, kw250)) {
        setSPKeyword(text);
        lineBreaksAfter = 1;
    }
    // S11. ELSE stands at the column of its IF; the ELSE of a CASE at the column of its WHEN.
    if (sameWord(text, kw144)) {
        setSPKeyword(text);
        const bool ofCase = procCaseDepth_ > 0;
        indentIncreaseAfter = ofCase ? 1 : 0;
        indentDecreaseBefore = ofCase ? 1 : 0;
        lineBreaksBefore = 1;
    }
    // S12.
    if (isAnyOf(text, {&kw146, &kw145})) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
        lineBreaksAfter = 0;
        indentIncreaseAfter = 1;
        indentDecreaseBefore = 1;
    }
    // S13.
    if (sameWord(text, kw252)) {
        setSPKeyword(text);
        indentDecreaseBefore = 1;
    }
    // S14. AS (or IS) of a routine heading begins its body:  CREATE PROC p @a int
    //                                                         AS
    //                                                           SELECT ...
    if (isAnyOf(text, {&kw177, &kw112}) && !startsWithText(prev, "@") &&
        !sameWord(blockLeadWord[b], kw121) && isHeadingKeyword(spKeyword[p])) {
        setSPKeyword(text);
        blockKeywordPending = true;
        indentIncreaseAfter = 1;
        lineBreaksAfter = 1;
        lineBreaksBefore = 1;
    }
    // S15. Parameters of a heading written without brackets, one a line, one step in.
    if (startsWithText(text, "@") && !blockIsParameterList[b] && sameWord(spKeyword[p], kw221)) {
        lineBreaksBefore = 1;
        if (!declareListIndented) {
            declareListIndented = true;
            indentIncreaseBefore = 1;
        }
    }
    // S16. FETCH NEXT FROM c stays on one line.
    if (sameWord(text, kw207) && matchByPattern2(kw292, true, joinModeOneBlank, 3, p)) {
        lineBreaksAfter = 1;
        setFalseCanGetLineBreakAfter();
    }
    // S17. DECLARE c CURSOR ... FOR stays on one line.
    if (sameWord(text, kw137)) {
        if (matchByPattern2(kw285, true, joinModeOneBlank, 5, p)) {
            lineBreaksAfter = 1;
            setFalseCanGetLineBreakAfter();
        }
        if (matchByPattern2(kw286, true, joinModeOneBlank, 9, p)) {
            lineBreaksAfter = 1;
            setFalseCanGetLineBreakAfter();
        }
    }
    // S18. WHILE: its body ends with the next statement (oneStatementBodies).
    if (sameWord(text, kw135)) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
    }
    // S19.
    if (sameWord(text, kw155) && nextSolidToken(p) != ";") {
        setSPKeyword(text);
        lineBreaksAfter = 1;
        lineBreaksBefore = 1;
    }
    // S20-S21.
    if (sameWord(text, kw168)) setSPKeyword(text);
    if (sameWord(text, kw236)) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
        lineBreaksAfter = 1;
    }
    // S22. FETCH, OPEN and CLOSE keep the next word on their line:  OPEN c
    // A longer phrase that S16 kept ("FETCH NEXT FROM c") stays whole.
    if (isAnyOf(text, {&kw207, &kw122, &kw136})) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
        deferredBreakCount = std::max<int32_t>(deferredBreakCount, 2);
        deferredBreakHold = true;
    }
    // S23-S29. Declaration lists and headings.
    if (isAnyOf(text, {&kw218, &kw225})) openDeclareList();
    if (isAnyOf(text, {&kw152, &kw153})) {
        openDeclareList();
        if (matchByPattern2(kw290, true, joinModeOneBlank, 1, p)) {
            lineBreaksAfter = 1;
            indentIncreaseAfter = 1;
            setFalseCanGetLineBreakAfter();
            declareListIndented = true;
        }
    }
    if (sameWord(text, kw266)) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
    }
    if (sameWord(text, kw163)) openDeclareList();
    // S27. A routine heading starts at column 0 whatever came before it.
    const bool createOrAlter = startsWithText(text, "CREATE OR ALTER ");
    if (isAnyOf(text, {&kw130, &kw129, &kw142, &kw128, &kw106, &kw108, &kw107}) || createOrAlter) {
        setSPKeyword(kw221);
        currentIndent = 0;
        declareListOpen = true;
        declareListLevel = blockBracketLevel[b];
        declareListIndented = false;
        lineBreaksBefore = 1;
        indentIncreaseAfter = 0;
    }
    // A DECLARE keeps its first item on its line and the later ones under it:
    //   DECLARE @rows int = 1,
    //           @msg  nvarchar(200)
    if (sameWord(text, kw137)) {
        openDeclareList();
        lineBreaksAfter = 0;
        declareItemColumn_ = static_cast<int32_t>(text.size()) + 1;
    }
    if (sameWord(text, kw245)) openDeclareList();
    // S30-S33.
    if (isAnyOf(text, {&kw230, &kw232})) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
    }
    if (sameWord(text, kw194)) {
        setSPKeyword(text);
        currentIndent = 0;
        lineBreaksBefore = 1;
        lineBreaksAfter = 1;
    }
    if (sameWord(text, kw230)) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
        lineBreaksAfter = 0;
    }
    if (sameWord(text, kw124)) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
        lineBreaksAfter = 0;
    }
    // S34. The AND of "NOT BETWEEN 1 AND 12" is no connective and breaks nothing.
    bool rangeAnd = false;
    if (sameWord(text, kw111)) {
        int32_t q = p;
        for (int k = 0; k < 8 && !rangeAnd; ++k) {
            q = prevToken_nonComment_noEmpty_returnPos(q);
            if (q < 1 || isAnyOf(tokenText[q], {&kw111, &kw212}) || tokenText[q] == ";") break;
            rangeAnd = sameWord(tokenText[q], kw118);
        }
    }
    if (isAnyOf(text, {&kw212, &kw111}) && !rangeAnd) {
        if (linebreakAfterProceduralAndOr) lineBreaksAfter = 1;
        if (linebreakBeforeProceduralAndOr) lineBreaksBefore = 1;
    }
    // S35. A comma of an open declaration list, at the list's own bracket level (the comma of
    // "decimal(10,2)" breaks nothing):  DECLARE @a int,
    //                                       @b decimal(10,2)
    if (text == "," && declareListOpen && blockBracketLevel[b] == declareListLevel) {
        if (commaAfterItem) {
            lineBreaksAfter = 1;
            if (!declareListIndented) {
                indentIncreaseAfter = 1;
                declareListIndented = true;
            }
        }
        if (commaBeforeItem) {
            lineBreaksBefore = 1;
            if (!declareListIndented) {
                indentIncreaseBefore = 1;
                declareListIndented = true;
            }
        }
    }
    // S36.
    if (text == "," && blockCommaBreaks[b]) lineBreaksAfter = 1;
    // S37.
    if (text == ";") {
        setSPKeyword(text);
        lineBreaksBefore = 0;
        lineBreaksAfter = 1;
    }
    // A label that began its line in the input begins one here:  again:
    //                                                              WAITFOR DELAY '00:00:05'
    if (precedingLineBreaks[p] > 0 && !spKeywordMark[p]) {
        const int32_t colon = skipToNextNonEmptyToken(p);
        if (colon <= tokenCount && tokenText[colon] == ":" && precedingWhitespace[colon].empty() &&
            !protectedToken[colon])
            lineBreaksBefore = 1;
    }
    // Every word that starts a statement starts a line, also where no semicolon ended the one
    // before:  UPDATE t SET a = 1 WHERE b = 2
    //          COMMIT TRANSACTION
    if (statementStartWords.contains(text) && !spKeywordMark[p]) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
    }
}

void TTessel::processMySQLLinebreak() { processMySQLOrDB2Linebreak(false); }

void TTessel::processDB2Linebreak() { processMySQLOrDB2Linebreak(true); }

// A BEGIN that opens a block inside a body has no heading step to take back: after a ";" (a
// block among the statements, labelled or not) or as a handler's statement:
//   DECLARE EXIT HANDLER FOR SQLEXCEPTION
//   BEGIN
//     ROLLBACK;
//   END;
bool TTessel::blockInsideBody(int32_t p) {
    const int32_t saved = scanPos;
    const auto before = [this](int32_t at) { return prevToken_nonComment_noEmpty_returnPos(at); };
    int32_t q = before(p);
    if (q > 0 && tokenText[q] == ":")
        q = before(before(q));  // lbl : BEGIN
    else if (q > 0 && tokenText[q].size() > 1 && tokenText[q].back() == ':')
        q = before(q);  // lbl: BEGIN
    bool inside = q > 0 && tokenText[q] == ";";
    // HANDLER stands a few words back: DECLARE CONTINUE HANDLER FOR SQLSTATE '23000', NOT FOUND.
    for (int32_t n = 0; !inside && q > 0 && n < 32; ++n, q = before(q)) {
        if (tokenText[q] == ";" || sameWord(tokenText[q], kw113)) break;
        if (sameWord(tokenText[q], "HANDLER")) inside = true;
    }
    scanPos = saved;
    return inside;
}

void TTessel::processMySQLOrDB2Linebreak(bool db2) {
    const int32_t p = curPos;
    const int32_t b = blockId[p];
    const std::string text = tokenText[p];
    const std::string prev = prevToken_nonComment_noEmpty(p);
    const bool afterEnd = sameWord(prev, kw147);
    const auto blockCheck = [&] {
        if (!afterEnd) {
            indentIncreaseAfter = 1;
            lineBreaksBefore = 1;
        }
    };

    // M1. RECORD ( ... ) and OBJECT ( ... ): one field a line.
    if (text == "(" &&
        (sameWord(lastNonBracketToken, kw204) || sameWord(lastNonBracketToken, kw226))) {
        blockCommaBreaks[b] = true;
        lineBreaksAfter = 1;
        lineBreaksBefore = 1;
        indentIncreaseAfter = 1;
    }
    // M2. The parameter bracket of a routine heading continues under its first item.
    if (text == "(" && !userKeywordList.contains(prevToken_nonEmpty(p)) &&
        isAnyOf(spKeyword[getLastNoBracketnoCommentPos(p)], {&kw221, &kw192, &kw216})) {
        blockCommaBreaks[b] = true;
        blockIndentAtBracket[b] = true;
    }
    // M3. CREATE ... PROCEDURE / FUNCTION / TRIGGER / TYPE: the last matching heading counts.
    if (sameWord(text, kw127)) {
        setSPKeyword(text);
        indentIncreaseAfter = 1;
        lineBreaksBefore = 1;
        const auto heading = [&](const std::string& pattern, const std::string& keyword,
                                 int32_t count, bool breakAfter) {
            if (!matchByPattern2(pattern, true, joinModeOneBlank, count, p)) return;
            setSPKeyword(keyword);
            if (breakAfter) lineBreaksAfter = 1;
        };
        if (db2) {
            heading(kw274, kw221, 4, true);
            heading(kw272, kw216, 4, true);
            heading(kw270, kw192, 4, true);
            heading(kw274, kw221, 4, true);
            heading(kw277, kw131, 4, false);
            heading(kw272, kw216, 4, true);
            heading(kw270, kw192, 4, true);
        } else {
            heading(kw275, kw221, 3, true);
            heading(kw273, kw216, 3, true);
            heading(kw271, kw192, 3, true);
        }
    }
    // M4.
    if (db2 && sameWord(text, kw142)) setSPKeyword(kw221);
    // M5. The routine body word; a later one closes the earlier body first.
    routineBodyRule(text, prev);
    // M6.
    if (sameWord(text, kw204) || sameWord(text, kw226)) {
        setSPKeyword(text);
        indentIncreaseAfter = 1;
        lineBreaksBefore = 1;
    }
    // M7-M10. Commas, concatenation, PROCEDURE and FUNCTION headings.
    routineHeadingRules(text, prev, b);
    // M11-M12. IF, and REPEAT in MySQL, open a block unless they end one ("END IF").
    if (sameWord(text, kw167)) {
        setSPKeyword(text);
        blockCheck();
    }
    if (!db2 && sameWord(text, kw229)) {
        setSPKeyword(text);
        blockCheck();
    }
    // WHILE ... DO opens a block like IF ... THEN; its "END WHILE" closes it again:
    //   WHILE v_n < 10 DO
    //     SET v_n = v_n + 1;
    //   END WHILE;
    if (sameWord(text, kw135)) {
        setSPKeyword(text);
        blockCheck();
    }
    // The same for the cursor loop "FOR r AS SELECT ... DO ... END FOR".
    const bool forLoop = sameWord(text, kw188) && sameWord(tokenText[next2SolidToken(p)], kw112);
    if (forLoop) {
        setSPKeyword(text);
        blockCheck();
    }
    // M13. EXIT outdents, but not in "DECLARE EXIT HANDLER".
    if (sameWord(text, kw252)) {
        setSPKeyword(text);
        if (!sameWord(prev, kw137)) indentDecreaseBefore = 1;
    }
    // M14.
    if (sameWord(text, kw200)) {
        setSPKeyword(text);
        if (!afterEnd) {
            indentIncreaseAfter = 1;
            lineBreaksAfter = 1;
            lineBreaksBefore = 1;
        }
    }
    // M15-M16.
    if (sameWord(text, kw137)) setSPKeyword(text);
    if (sameWord(text, kw230)) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
    }
    // M17. BEGIN: the heading's indentation step becomes the block's, unless a branch keyword
    // already took it back.
    if (sameWord(text, kw113)) {
        setSPKeyword(text);
        indentIncreaseAfter = 1;
        blockKeywordPending = false;
        if (!isAnyOf(lastSolidToken, {&kw250, &kw144, &kw145, &kw146}) && !blockInsideBody(p))
            indentDecreaseBefore = 1;
        lineBreaksAfter = 1;
        lineBreaksBefore = 1;
        // BEGIN ATOMIC and BEGIN NOT ATOMIC open the block together: the line ends after
        // ATOMIC, not between its words (which read "ATOMIC DECLARE ..." on the next line).
        if (db2) {
            const std::string next = nextSolidToken(p);
            if (sameWord(next, "ATOMIC") || sameWord(next, "NOT")) lineBreaksAfter = 0;
        }
    }
    if (db2 && sameWord(text, "ATOMIC") &&
        (sameWord(prev, kw113) ||
         (sameWord(prev, "NOT") &&
          sameWord(tokenText[prevToken_nonComment_noEmpty_returnPos(
                       prevToken_nonComment_noEmpty_returnPos(p))],
                   kw113))))
        lineBreaksAfter = 1;
    // M18. IS / AS of a routine heading ("IS NULL" and "IS NOT" are comparisons).
    if (isAnyOf(text, {&kw177, &kw112})) {
        const std::string next = nextSolidToken(p);
        const int32_t name = prevToken_nonComment_noEmpty_returnPos(p);
        const bool ofForLoop = sameWord(prevToken_nonComment_noEmpty(name), kw188);
        if (!sameWord(next, kw184) && !sameWord(next, kw182) && !ofForLoop &&
            !sameWord(blockLeadWord[b], kw121)) {
            setSPKeyword(text);
            blockKeywordPending = true;
            indentIncreaseAfter = 1;
            indentDecreaseBefore = 1;
            lineBreaksAfter = 1;
            lineBreaksBefore = 1;
        }
    }
    // M19.
    if (sameWord(text, kw155)) {
        setSPKeyword(text);
        indentIncreaseAfter = 1;
        indentDecreaseBefore = 1;
        lineBreaksAfter = 1;
        lineBreaksBefore = 1;
    }
    // M20-M22.
    if (sameWord(text, kw147)) {
        setSPKeyword(text);
        indentDecreaseBefore = 1;
        lineBreaksBefore = 1;
    }
    if (sameWord(text, kw120)) {
        setSPKeyword(text);
        blockCheck();
    }
    if (sameWord(text, kw259)) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
        indentIncreaseAfter = 1;
        indentDecreaseBefore = 1;
    }
    // M23-M25.
    if (sameWord(text, kw188)) setSPKeyword(text);
    // The query of a cursor declaration stands one step in from its DECLARE, as that of a
    // cursor loop does:  DECLARE c1 CURSOR WITH HOLD FOR
    //                      SELECT ...
    if (sameWord(text, kw188)) {
        const int32_t next = posOfNextToken_nonComment_nonEmpty(p);
        int32_t q = prevToken_nonComment_noEmpty_returnPos(p);
        for (int32_t n = 0; q > 0 && n < 8 && !sameWord(tokenText[q], "CURSOR"); ++n)
            q = tokenText[q] == ";" ? 0 : prevToken_nonComment_noEmpty_returnPos(q);
        const int32_t name = q > 0 ? prevToken_nonComment_noEmpty_returnPos(q) : 0;
        const int32_t declare = name > 0 ? prevToken_nonComment_noEmpty_returnPos(name) : 0;
        if (declare > 0 && sameWord(tokenText[declare], kw137) && next <= tokenCount &&
            statementStart[next] && statementId[next] > 0) {
            indentIncreaseAfter = 1;
            cursorQueryEnd_ = statementEndPos[statementId[next]];
        }
    }
    if (sameWord(text, kw250)) {
        setSPKeyword(text);
        lineBreaksAfter = 1;
    }
    if (isAnyOf(text, {&kw168, &kw209, &kw170})) setSPKeyword(text);
    // DO of a WHILE ends its heading line, as THEN does.
    if (sameWord(text, kw209) &&
        isAnyOf(spKeyword[prevToken_nonComment_noEmpty_returnPos(p)], {&kw135, &kw188}))
        lineBreaksAfter = 1;
    // M26-M27. ELSE, ELSEIF, ELSIF. The condition of ELSEIF stays on its line up to its THEN,
    // as that of IF does.
    if (isAnyOf(text, {&kw144, &kw146, &kw145})) {
        setSPKeyword(text);
        lineBreaksBefore = 1;
        if (sameWord(text, kw144)) lineBreaksAfter = 1;
        indentIncreaseAfter = 1;
        indentDecreaseBefore = 1;
    }
    // M28.
    if (text == ";") {
        setSPKeyword(text);
        lineBreaksAfter = 1;
    }
}

// The body of IF, ELSE and WHILE is one statement or a BEGIN ... END block; a body of one
// statement stands one step in and the statement after it back at the column of its IF:
//   IF @a = 1             IF @a = 1           WHILE @n < 3
//     PRINT 'one'         BEGIN                 SET @n = @n + 1
//   ELSE                    PRINT 'one'       PRINT @n
//     PRINT 'other'       END
// Each IF, ELSE and WHILE keeps an entry with the column of its line until its body is over.
void TTessel::oneStatementBodies() {
    const int32_t p = curPos;
    const std::string& text = tokenText[p];
    if (vendor != DbVMssql || protectedToken[p]) return;
    if (isBatchSeparator(p)) {
        bodies_.clear();
        beginDepth_ = 0;
        procCaseDepth_ = 0;
        return;
    }
    const bool outside = !inStatement[p];
    // The ELSE and END of a CASE belong to the CASE.
    if (caseEndAt_ == p || (procCaseDepth_ > 0 && sameWord(text, kw144))) return;
    const bool isElse = outside && sameWord(text, kw144);
    const bool opensBody = outside && (sameWord(text, kw167) || sameWord(text, kw135) || isElse);
    const bool isBegin = outside && isAnyOf(text, {&kw113, &kw114, &kw117});
    const bool isEnd = outside && isAnyOf(text, {&kw147, &kw148, &kw151});
    const int32_t s = statementId[p];
    const bool startsStatement =
        (statementStart[p] && masterKeyword[p] && s > 0 && statementLevel[s] == 0 &&
         !statementInBrackets[s] && prevToken_nonComment_noEmpty(p) != "(") ||
        (outside && (statementStartWords.contains(text) || opensBody ||
                     (spKeywordMark[p] && lineBreaksBefore > 0)) &&
         !isBegin && !isEnd);
    if (isEnd) {
        // Bodies finished inside the block end with it: the END's own step back counts from
        // the column of the outermost of them.
        int16_t column = -1;
        while (!bodies_.empty() && bodies_.back().state == BodyState::finished) {
            column = bodies_.back().column;
            bodies_.pop_back();
        }
        if (column >= 0) currentIndent = column;
        // The END of a body's block finishes that body.
        if (!bodies_.empty() && bodies_.back().state == BodyState::block &&
            bodies_.back().beginDepth == beginDepth_)
            bodies_.back().state = BodyState::finished;
        if (beginDepth_ > 0) --beginDepth_;
        return;
    }
    if (isBegin) {
        ++beginDepth_;
        // BEGIN CATCH after the END TRY of a body belongs to that body:  IF @a = 1
        //                                                                  BEGIN TRY ... END TRY
        //                                                                  BEGIN CATCH ... END CATCH
        if (sameWord(text, kw117) && sameWord(prevToken_nonComment_noEmpty(p), kw148) &&
            !bodies_.empty() && bodies_.back().state == BodyState::finished) {
            bodies_.back().state = BodyState::block;
            bodies_.back().beginDepth = beginDepth_;
            return;
        }
        // BEGIN as the body stands at the column of its IF and indents its own block.
        if (!bodies_.empty() && bodies_.back().state == BodyState::awaited) {
            bodies_.back().state = BodyState::block;
            bodies_.back().beginDepth = beginDepth_;
            indentDecreaseBefore = static_cast<int16_t>(indentDecreaseBefore + 1);
        }
        return;
    }
    if (!startsStatement) return;
    // ELSE IF is one branch word: the IF stays on the ELSE's line and its body stands one step
    // in from there, however long the chain:  IF @a = 1
    //                                           PRINT 1
    //                                         ELSE IF @a = 2
    //                                           PRINT 2
    const bool ifAfterElse = sameWord(text, kw167) && sameWord(prevToken_nonComment_noEmpty(p), kw144);
    if (ifAfterElse) {
        lineBreaksBefore = 0;
        precedingBlanks[p] = std::max(precedingBlanks[p], 1);
        bodyColumnPending_ = true;
        indentIncreaseAfter = 1;
        return;
    }
    const bool elseIf = isElse && sameWord(strOfNextToken_nonComment_nonEmtpy(p), kw167);
    // A new statement after finished bodies: back to the column of the outermost of them. ELSE
    // goes back only to its own IF.
    if (!bodies_.empty() && bodies_.back().state == BodyState::finished) {
        int16_t column = bodies_.back().column;
        bodies_.pop_back();
        while (!isElse && !bodies_.empty() && bodies_.back().state == BodyState::finished) {
            column = bodies_.back().column;
            bodies_.pop_back();
        }
        currentIndent = column;
        indentIncreaseBefore = indentDecreaseBefore = 0;
    }
    // The statement that begins an awaited body finishes it (for the next statement).
    if (!isElse && !bodies_.empty() && bodies_.back().state == BodyState::awaited)
        bodies_.back().state = BodyState::finished;
    if (opensBody && !elseIf) {
        bodyColumnPending_ = true;
        indentIncreaseAfter = 1;
    }
}

// FETCH ... INTO keeps its variables on its line:  FETCH NEXT FROM c INTO @a, @b
void TTessel::fetchIntoRule() {
    const int32_t p = curPos;
    const std::string& text = tokenText[p];
    if (vendor != DbVMssql || protectedToken[p] || inStatement[p]) return;
    if (fetchIntoOpen_) {
        // Up to the next word that begins a line of its own (a statement, a block word).
        if (lineBreaksBefore > 0 && text != "," && (spKeywordMark[p] ||
                                                    statementStartWords.contains(text))) {
            fetchIntoOpen_ = false;
            return;
        }
        lineBreaksBefore = 0;
        if (text == ",") lineBreaksAfter = 0;
        return;
    }
    if (!sameWord(text, kw218)) return;
    int32_t q = p;
    for (int k = 0; k < 6; ++k) {
        q = prevToken_nonComment_noEmpty_returnPos(q);
        if (q < 1 || inStatement[q] || tokenText[q] == ";") return;
        if (sameWord(tokenText[q], kw207)) {
            fetchIntoOpen_ = true;
            lineBreaksBefore = 0;
            lineBreaksAfter = 0;
            return;
        }
    }
}

}  // namespace zant
