// TTessel's structure passes: master keywords, blocks (bracket pairs and keyword-opened
// statement blocks), statements with their levels, starts, ends, keyword widths and lengths, and
// the kinds of brackets the layout treats apart. Nothing is laid out here.
#include <unicode/utf8.h>

#include <algorithm>

#include "fallback/tessel.h"

namespace zant {

namespace {

// Columns a text takes: its code points.
int32_t textWidth(const std::string& text) {
    int32_t width = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++width;
    return width;
}

}  // namespace

void TTessel::findMasterSQL() {
    int32_t count = 0;
    const auto matchAt = [this](int32_t i, const std::string& pattern, int32_t following) {
        // The match must cover whole tokens from i on: they become one token.
        if (!matchByPatternYieldStringAndTokenNum(pattern, true, joinModeOneBlank, following, i) ||
            lastMatchWholeTokens_ < 1)
            return false;
        tokenText[i] = matchedText;
        emptyNextTokens(i, lastMatchWholeTokens_ - 1);
        masterKeyword[i] = true;
        return true;
    };
    // Depth of the T-SQL hint bracket OPTION (...) the scan is in: its words name hints
    // ("MERGE JOIN", "HASH UNION"), they start no statement.
    int32_t hintDepth = 0;
    bool hintOpening = false;
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        if (protectedToken[i]) continue;
        const std::string& t = tokenText[i];
        if (hintOpening && t == "(") {
            hintOpening = false;
            hintDepth = 1;
            continue;
        }
        hintOpening = vendor == DbVMssql && sameWord(t, "OPTION") &&
                      strOfNextToken_nonComment_nonEmtpy(i) == "(";
        if (hintDepth > 0) {
            if (t == "(") ++hintDepth;
            if (t == ")") --hintDepth;
            continue;
        }
        // 1. A common table expression.
        if (sameWord(t, kw264) && matchByPattern(kw297, true, joinModeOneBlank, 24, i))
            masterKeyword[i] = true;
        // 2. Single master keywords. In T-SQL a privilege (GRANT SELECT, INSERT ON), a trigger
        // event (AFTER UPDATE) and the UPDATE() test of a trigger are no statements.
        const std::string before = prevToken_nonComment_noEmpty(i);
        const bool dmlWordOnly =
            vendor == DbVMssql &&
            (sameWord(before, "GRANT") || sameWord(before, "DENY") || sameWord(before, "REVOKE") ||
             sameWord(before, "AFTER") || sameWord(before, "OF") || before == "," ||
             (isUpdateToken(t) && strOfNextToken_nonComment_nonEmtpy(i) == "("));
        // In every dialect, ON DELETE and ON UPDATE of a foreign key (and MySQL's ON UPDATE
        // CURRENT_TIMESTAMP) are a column's options, no statements; so is the FOR UPDATE of a
        // query or cursor (and of a T-SQL trigger).
        // The event of a trigger heading (BEFORE INSERT, AFTER UPDATE) is no statement either.
        const bool referentialAction =
            (sameWord(before, "ON") && (isUpdateToken(t) || sameWord(t, kw187))) ||
            (sameWord(before, "FOR") && isUpdateToken(t)) ||
            ((sameWord(before, "BEFORE") || sameWord(before, "AFTER")) &&
             (isInsertToken(t) || isUpdateToken(t) || sameWord(t, kw187)));
        if ((isSelectToken(t) || isInsertToken(t) || isUpdateToken(t)) && !dmlWordOnly &&
            !referentialAction)
            masterKeyword[i] = true;
        for (const std::string* w :
             {&kw109, &kw110, &kw141, &kw143, &kw154, &kw173, &kw174, &kw175, &kw187, &kw201,
              &kw203, &kw243, &kw244, &kw251, &kw253, &kw254})
            if (sameWord(t, *w) && !((dmlWordOnly || referentialAction) && sameWord(t, kw187)))
                masterKeyword[i] = true;
        if (vendor == dbvTeradata && sameWord(t, kw140)) masterKeyword[i] = true;
        if (vendor == DbVMssql && sameWord(t, kw208)) masterKeyword[i] = true;
        // T-SQL's MERGE needs no INTO:  WITH s AS (...) MERGE t USING s ON ...
        if (vendor == DbVMssql && sameWord(t, "MERGE")) masterKeyword[i] = true;
        // 3. Master keywords of several words, recognised by their patterns.
        // Tokens of a no-format zone are never merged.
        const auto test = [&](bool condition, const std::string& pattern, int32_t following) {
            if (!masterKeyword[i] && !inNoFormatZone[i] && condition)
                matchAt(i, pattern, following);
        };
        test(sameWord(tokenText[i], kw137), kw287, 3);
        // The patterns of EXECUTE and BULK INSERT (T-SQL) and of LOAD (MySQL) below begin with
        // those words: a token that starts with another letter cannot match them.
        const char lead = tokenText[i].empty() ? '\0' : static_cast<char>(tokenText[i][0] | 0x20);
        test(vendor == DbVMssql && (lead == 'e' || lead == 'b'), kw288, 2);
        test(vendor == dbvTeradata && sameWord(tokenText[i], kw123), kw269, 2);
        test(vendor == dbvTeradata && sameWord(tokenText[i], kw199), kw291, 1);
        test(vendor == DbVMssql && sameWord(tokenText[i], kw232), kw293, 2);
        test(sameWord(tokenText[i], kw127), kw276, 3);
        test(sameWord(tokenText[i], kw127), kw278, 3);
        test(sameWord(tokenText[i], kw127), kw279, 3);
        if (!masterKeyword[i] && !inNoFormatZone[i] && vendor == dbvTeradata &&
            sameWord(tokenText[i], kw127)) {
            if (!matchAt(i, kw280, 3)) matchAt(i, kw281, 4);
        }
        test(sameWord(tokenText[i], kw127), kw282, 2);
        test(vendor == DbVMysql && sameWord(tokenText[i], kw127), kw283, 5);
        test(vendor == DbVMysql && lead == 'l', kw289, 4);
        // 4.
        if (masterKeyword[i]) ++count;
    }
    statementCapacity = count + 10;
}

void TTessel::noteBlock(int32_t id) {
    const auto level = static_cast<std::size_t>(std::max(blockBracketLevel[id], 0));
    if (blocksAtLevel_.size() <= level) {
        blocksAtLevel_.resize(level + 1);
        plainBlocksAtLevel_.resize(level + 1);
    }
    blocksAtLevel_[level].push_back(id);
    if (!blockOpenedByKeyword[id]) plainBlocksAtLevel_[level].push_back(id);
}

int32_t TTessel::resetBlockIDToSameBracketsLevelNotStartWithMasterKey(int32_t b) {
    if (b < 0 || b >= static_cast<int32_t>(blockBracketLevel.size())) return -1;
    const auto level = static_cast<std::size_t>(std::max(blockBracketLevel[b], 0));
    if (level >= plainBlocksAtLevel_.size()) return level == 0 ? 0 : -1;
    const std::vector<int32_t>& ids = plainBlocksAtLevel_[level];
    auto it = std::upper_bound(ids.begin(), ids.end(), b);
    if (it == ids.begin()) return level == 0 ? 0 : -1;
    return *(it - 1);
}

void TTessel::setSQLBlock() {
    int32_t a = 0;
    int32_t count = 0;
    int32_t level = 0;
    bool bracketBeforeMaster = false;
    bool commentHeadsStatement = false;
    blocksAtLevel_.clear();
    plainBlocksAtLevel_.clear();
    initBlockRelatedArray(0);
    blockId[0] = 0;
    noteBlock(0);
    const int32_t firstPos = skipToNonEmptyToken(1);
    const auto openBlock = [&](int32_t i, bool byKeyword) {
        a = count + 1;
        if (a >= static_cast<int32_t>(blockBracketLevel.size())) {
            blockCapacity = a + 10;  // never reached: the capacity counts every opener
            allocateBlockArraysKeeping();
        }
        blockId[i] = a;
        initBlockRelatedArray(a);
        blockOpenedByKeyword[a] = byKeyword;
        blockBracketLevel[a] = level;
        blockStartPos[a] = i;
        count = a;
        noteBlock(a);
    };
    for (int32_t i = firstPos; i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        // 1.
        blockId[i] = a;
        const bool isOpen = !protectedToken[i] && sameText(tokenText[i], "(");
        const bool isClose = !protectedToken[i] && sameText(tokenText[i], ")");
        // 2. A bracket opens a block one level deeper.
        if (isOpen) {
            ++level;
            openBlock(i, false);
            if (masterKeyword[posOfNextToken_nocomment_noempty_noleftbracket(i)])
                bracketBeforeMaster = true;
        }
        // 3. A master keyword not right after "(" opens a keyword block at the same level.
        if (masterKeyword[i] && !sameText(prevToken_nonComment_noEmpty(i), "(")) openBlock(i, true);
        // 4. A comment that heads a statement takes the id its statement will open.
        if (commentStart[i] && (precedingLineBreaks[i] >= 1 || i == firstPos) &&
            !commentHeadsStatement && !bracketBeforeMaster &&
            masterKeyword[posOfNextToken_nocomment_noempty_noleftbracket(i)]) {
            a = count + 1;
            if (a < static_cast<int32_t>(blockBracketLevel.size())) {
                blockId[i] = a;
            } else {
                a = count;
            }
            commentHeadsStatement = true;
        }
        // 5.
        if (masterKeyword[i]) {
            bracketBeforeMaster = false;
            commentHeadsStatement = false;
        }
        // 6. A closing bracket belongs to the block it closes; what follows to the enclosing one.
        if (isClose) {
            if (level > 0) --level;
            if (a >= 0 && a < static_cast<int32_t>(blockOpenedByKeyword.size()) &&
                blockOpenedByKeyword[a]) {
                a = resetBlockIDToSameBracketsLevelNotStartWithMasterKey(a);
                blockId[i] = std::max(a, 0);
            }
            if (a < 1) {
                a = 0;
            } else {
                const int32_t target = blockBracketLevel[a] - 1;
                int32_t found = 0;
                if (target >= 0 && target < static_cast<int32_t>(blocksAtLevel_.size())) {
                    const std::vector<int32_t>& ids = blocksAtLevel_[target];
                    auto it = std::lower_bound(ids.begin(), ids.end(), a);
                    if (it != ids.begin()) found = *(it - 1);
                }
                a = found;
            }
        }
    }
}

void TTessel::allocateBlockArraysKeeping() {
    const auto n = static_cast<std::size_t>(blockCapacity);
    blockBracketLevel.resize(n, 0);
    blockStartPos.resize(n, 0);
    for (std::vector<bool>* flags :
         {&blockOpenedByKeyword, &blockHasStatement, &blockIndentAtBracket, &blockCommaBreaks,
          &blockAfterKeyword, &blockStartsWithCase, &blockBreaksAround, &blockInInsert,
          &blockStartsStatement, &blockIsParameterList})
        flags->resize(n, false);
    blockLeadWord.resize(n);
    blockMasterKeyword.resize(n);
    blockCommaCount.resize(n, 0);
    blockIndent.resize(n, 0);
    indentBeforeBlock.resize(n, 0);
}

// "((a))" keeps one pair of brackets.
void TTessel::removeUnnecessaryBracket() {
    bracketsRemoved = false;
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        if (protectedToken[i] || !sameText(tokenText[i], ")")) continue;
        const int32_t next = posOfNextToken_nonComment_nonEmpty(i);
        if (next > tokenCount || !sameText(tokenText[next], ")")) continue;
        const int32_t ownStart = blockStartPos[blockId[i]];
        if (ownStart < 1 || !sameText(prevToken_nonComment_noEmpty(ownStart), "(")) continue;
        const int32_t outerStart = blockStartPos[blockId[next]];
        if (outerStart < 1 || !sameText(tokenText[outerStart], "(")) continue;
        emptyToken(outerStart);
        emptyToken(next);
        bracketsRemoved = true;
    }
}

void TTessel::setPrecedingTokenOfLeftBracket_masterkey() {
    std::string remembered;
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        if (protectedToken[i]) continue;
        const int32_t b = blockId[i];
        const bool isOpen = sameText(tokenText[i], "(");
        if (isOpen) blockLeadWord[b] = remembered;
        if (masterKeyword[i]) blockMasterKeyword[b] = tokenText[i];
        if (!isOpen && !sameText(tokenText[i], ")")) remembered = tokenText[i];
    }
}

void TTessel::setBlockRelatedArray() {
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        if (protectedToken[i]) continue;
        const int32_t b = blockId[i];
        // 1.
        if (masterKeyword[i]) {
            blockHasStatement[b] = true;
            blockCommaBreaks[b] = true;
        }
        // 2.
        if (vendor == DbVOracle && sameText(tokenText[i], "=>")) {
            blockCommaBreaks[b] = true;
            blockIndentAtBracket[b] = true;
        }
        // 3. The kinds of a bracket, from the words around it.
        if (!sameText(tokenText[i], "(")) continue;
        std::string w = prevToken_nonComment_nonEmpty_nonLeftBracket(i);
        // Every row of a VALUES list is laid out like the first:  VALUES (1, 'a'),
        //                                                                (2, 'b')
        if (w == ",") {
            const int32_t comma = getLastNoBracketnoCommentPos(i);
            const int32_t close = prevToken_nonComment_noEmpty_returnPos(comma);
            if (close > 0 && tokenText[close] == ")" && !protectedToken[close] &&
                sameWord(blockLeadWord[blockId[close]], kw168)) {
                blockLeadWord[b] = kw168;
                w = kw168;
            }
        }
        const int32_t n = posOfNextToken_nocomment_noempty_noleftbracket(i);
        const std::string& nText = tokenText[n];
        if (!sameWord(w, kw168)) {
            // So is a query in brackets after a comma or an operator (a select item, a = (...)):
            // its clauses stand under its first word, as after FROM or IN.
            const bool afterListOrOperator =
                w == "," || (!w.empty() && std::string_view("=<>+-*/|").find(w.back()) !=
                                               std::string_view::npos);
            if (masterKeyword[n] && (subqueryLeadWords.contains(w) ||
                                     (afterListOrOperator && isSelectToken(nText))))
                blockIndentAtBracket[b] = true;
        } else if (!isSelectToken(nText)) {
            blockCommaBreaks[b] = true;
            blockIndentAtBracket[b] = true;
        }
        if (vendor == DbVOracle && sameWord(w, kw139)) {
            blockCommaBreaks[b] = true;
            blockIndentAtBracket[b] = true;
        }
        const std::string m = blockMasterKeyword[blockId[getLastNoBracketnoCommentPos(i)]];
        // A bracket that opens a query of its own is no column list, whatever statement its
        // block held last ("INSERT INTO t ... END RETURN (SELECT ...)").
        if (sameWord(w, kw257) ||
            (!masterKeyword[n] &&
             (isInsertToken(m) || sameWord(m, kw173) || sameWord(m, kw174))))
            blockInInsert[b] = true;
        // The column list of an INSERT stands under its bracket, not two steps in:
        //   INSERT INTO t
        //               (a,
        //                b)
        if (blockInInsert[b] && !sameWord(w, kw168) && !isSelectToken(nText) && !masterKeyword[n])
            blockIndentAtBracket[b] = true;
        // The brackets of an index (its key list, INCLUDE list and WITH options) stay on their
        // line like a call's:  CREATE INDEX ix
        //                      ON t (a, b) WITH (FILLFACTOR = 80)
        const bool indexBracket = startsWithText(m, kw127) && endsWithText(m, " INDEX");
        // Of a WITH only the brackets of the queries break around: a CTE's column list stays on
        // its name's line like a call's (WITH t (a, b) AS (...)).
        if ((!m.empty() && startsWithText(m, kw127) && !indexBracket) || sameWord(m, kw138) ||
            (sameWord(m, kw264) && masterKeyword[n]) ||
            (isUpdateToken(m) && sameWord(w, kw245)) ||
            // EXEC('...') is written as a call: its literal is laid out inside itself.
            (sameWord(m, kw208) && !sameWord(w, kw208)))
            blockBreaksAround[b] = true;
        if (vendor == DbVMssql && (startsWithText(m, kw137) || startsWithText(m, kw232)) &&
            endsWithText(m, kw249))
            blockBreaksAround[b] = true;
        for (const std::string* word : {&kw111, &kw165, &kw182, &kw206, &kw212, &kw259, &kw262})
            if (sameWord(w, *word)) blockAfterKeyword[b] = true;
        if (sameWord(nText, kw120)) blockStartsWithCase[b] = true;
    }
}

void TTessel::SQLLevelAndScope() {
    int32_t a = 0;
    int32_t count = 0;
    bool statementOpened = false;
    int32_t e = 0;
    int32_t caseDepth = 0;
    std::vector<int32_t> openStatements;  // statements whose end is not yet met, in id order
    const int32_t firstPos = skipToNonEmptyToken(1);

    const auto newStatement = [&](int32_t i) {
        a = count + 1;
        if (a >= static_cast<int32_t>(statementLength.size())) {
            // Never reached: every statement opens at a master keyword that was counted.
            statementCapacity = a + 10;
            const auto n = static_cast<std::size_t>(statementCapacity);
            statementLength.resize(n, 0);
            statementLevel.resize(n, 0);
            statementKeywordWidth.resize(n, 0);
            statementWidthAtBracket.resize(n, 0);
            statementStartPos.resize(n, 0);
            statementEndPos.resize(n, tokenCount);
            for (std::vector<bool>* flags : {&statementInBrackets, &statementAfterComment,
                                             &statementByKeyword, &statementNested})
                flags->resize(n, false);
            statementIndent.resize(n, 0);
        }
        statementId[i] = a;
        statementLevel[a] = blockBracketLevel[blockId[i]];
        count = a;
        openStatements.push_back(a);
    };
    const auto recordStart = [&](int32_t i) {
        statementStart[i] = true;
        statementStartPos[a] = i;
        if (inStatement[i]) {
            statementNested[a] = true;
        } else {
            e = blockId[i];
            blockStartsStatement[e] = true;
            inStatement[i] = true;
        }
    };

    for (int32_t i = firstPos; i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        const int32_t prev = posOfPrevToken_nonEmpty(i);
        const std::string& t = tokenText[i];
        const bool unprotected = !protectedToken[i];
        // 1.
        inStatement[i] = inStatement[prev] && !outerStatementEnd[prev];
        if (inStatement[i]) statementId[i] = a;
        // 2. A statement opens at "(" or at a heading comment before its master keyword.
        const bool headingComment =
            commentStart[i] && (precedingLineBreaks[i] >= 1 || i == firstPos);
        if (!statementOpened && ((unprotected && sameText(t, "(")) || headingComment) &&
            masterKeyword[posOfNextToken_nonComment_nonEmpty(i)]) {
            newStatement(i);
            if (sameText(t, "(")) statementInBrackets[a] = true;
            if (headingComment) statementAfterComment[a] = true;
            recordStart(i);
            statementOpened = true;
        }
        // 3. ... or at its master keyword.
        if (unprotected && masterKeyword[i]) {
            if (!statementOpened) {
                newStatement(i);
                statementByKeyword[a] = true;
                recordStart(i);
            }
            statementOpened = false;
        }
        // 4. Statement ends.
        if ((unprotected || literalEnd[i] || bracketNameEnd[i] || quotedNameEnd[i]) &&
            inStatement[i]) {
            const auto endHere = [&]() {
                statementEnd[i] = true;
                if (a > 0) statementEndPos[a] = i;
            };
            const auto endAll = [&]() {
                endHere();
                outerStatementEnd[i] = true;
            };
            const int32_t next = posOfNextToken_nonComment_nonEmpty(i);
            const std::string& nextText = tokenText[next];
            const bool isClose = unprotected && sameText(t, ")");
            if (skipToNextNonEmptyToken(i) > tokenCount || (unprotected && sameText(t, ";")))
                endAll();
            if (isClose) {
                if (masterKeyword[next]) {
                    endHere();
                    if (blockBracketLevel[e] >= blockBracketLevel[blockId[next]]) endAll();
                }
                if (blockHasStatement[blockId[i]]) endHere();
                if (blockId[next] < e) outerStatementEnd[i] = true;
            }
            if (!(unprotected &&
                  (sameText(t, "(") || sameWord(t, kw260) || sameWord(t, kw261) || isClose)) &&
                !statementOpened && masterKeyword[next]) {
                endHere();
                if (blockId[i] == e) outerStatementEnd[i] = true;
            }
            if (vendor == DbVOracle && next <= tokenCount && blockId[next] == e &&
                precedingLineBreaks[next] >= 1 &&
                (sameWord(nextText, kw238) || sameText(nextText, "/")))
                endAll();
            // A literal or name ends a statement like a word: "FROM [t] PRINT 'x'".
            const bool wholeToken =
                unprotected || literalEnd[i] || bracketNameEnd[i] || quotedNameEnd[i];
            // DO ends the query of a loop heading:  FOR r AS SELECT ... DO
            if ((vendor == DbVDB2 || vendor == DbVMysql) && wholeToken &&
                sameWord(nextText, kw209))
                endAll();
            // GO on its own line ends every open statement, whatever was left unclosed (a CASE
            // without END must not run into the next batch).
            if (vendor == DbVMssql && isBatchSeparator(next)) {
                caseDepth = 0;
                endAll();
            }
            if (vendor == DbVMssql && wholeToken) {
                if (unprotected && sameWord(t, kw120)) ++caseDepth;
                if (unprotected && sameWord(t, kw147) && caseDepth > 0) --caseDepth;
                const int32_t where = isClose ? next : i;
                if (caseDepth == 0 && next <= tokenCount && blockId[where] <= e) {
                    if (!sameWord(nextText, kw245) && statementStartWords.contains(nextText))
                        endAll();
                    if (sameWord(nextText, kw245) &&
                        !sameWord(blockMasterKeyword[blockId[next]], kw256))
                        endAll();
                }
            }
            // A CASE left open counts no more once its statement has ended.
            if (outerStatementEnd[i]) caseDepth = 0;
            // Back to the statement that encloses the ended one.
            if (outerStatementEnd[i]) {
                if (statementEnd[i]) {
                    auto it = std::find(openStatements.rbegin(), openStatements.rend(), a);
                    if (it != openStatements.rend()) openStatements.erase(std::next(it).base());
                }
                a = 0;
            } else if (statementEnd[i] && a > 0) {
                const int32_t ended = a;
                auto it = std::find(openStatements.rbegin(), openStatements.rend(), ended);
                if (it != openStatements.rend()) openStatements.erase(std::next(it).base());
                a = 0;
                for (auto back = openStatements.rbegin(); back != openStatements.rend(); ++back) {
                    if (*back < ended && statementLevel[*back] < statementLevel[ended] &&
                        statementEndPos[*back] > i) {
                        a = *back;
                        break;
                    }
                }
            }
        }
        // 5. Keyword width of the statement.
        if (unprotected) {
            const int32_t s = statementId[i];
            const int16_t width = static_cast<int16_t>(std::min(textWidth(t), 1000));
            if (isClauseKeywordAt(i) || isJoinKeywordAt(i)) {
                statementKeywordWidth[s] = std::max(statementKeywordWidth[s], width);
                statementWidthAtBracket[s] = std::max(statementWidthAtBracket[s], width);
            }
            if (masterKeyword[i]) {
                const int16_t masterWidth =
                    (blockOpenedByKeyword[blockId[i]] || subqueryFirstKeywordInNewline)
                        ? width
                        : static_cast<int16_t>(width + 1);
                statementKeywordWidth[s] = std::max(statementKeywordWidth[s], masterWidth);
                statementWidthAtBracket[s] = std::max(statementWidthAtBracket[s], width);
            }
        }
    }
}

void TTessel::synchronizeTokenBlockID() {
    bool running = false;
    int32_t endedId = 0;
    int32_t replacement = 0;
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        if (statementStart[i]) running = false;
        if (running && blockId[i] == endedId) blockId[i] = replacement;
        if (outerStatementEnd[i]) {
            const int32_t next = skipToNextNonEmptyToken(i);
            endedId = blockId[next];
            const int32_t from =
                (!protectedToken[i] && sameText(tokenText[i], ")")) ? blockId[next] : blockId[i];
            replacement = std::max(resetBlockIDToSameBracketsLevelNotStartWithMasterKey(from), 0);
            running = true;
        }
    }
}

void TTessel::resetSomeBracketArrayIfNotInASQL() {
    for (int32_t p = 1; p <= tokenCount; ++p) {
        if (inStatement[p]) continue;
        const int32_t b = blockId[p];
        blockMasterKeyword[b].clear();
        blockBreaksAround[b] = false;
        blockInInsert[b] = false;
    }
}

void TTessel::calculateSQLLen() {
    // The nearest earlier statement of a lower level, for every statement.
    std::vector<int32_t> enclosing(statementLength.size(), 0);
    {
        std::vector<int32_t> stack;
        for (int32_t s = 1; s < static_cast<int32_t>(statementLength.size()); ++s) {
            while (!stack.empty() && statementLevel[stack.back()] >= statementLevel[s])
                stack.pop_back();
            enclosing[s] = stack.empty() ? 0 : stack.back();
            stack.push_back(s);
        }
    }
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        const int32_t s = statementId[i];
        if (statementStart[i]) statementLength[s] = 0;
        if (inStatement[i]) statementLength[s] += textWidth(tokenText[i]) + precedingBlanks[i];
        if (statementEnd[i] && s > 0 && enclosing[s] > 0)
            statementLength[enclosing[s]] += statementLength[s];
    }
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        shortStatement[i] =
            inStatement[i] && statementLength[statementId[i]] < shortStatementLength;
        if (shortStatement[i]) {
            shortStatementStart[i] = statementStart[i];
            shortStatementEnd[i] = statementEnd[i];
        }
    }
}

}  // namespace zant
