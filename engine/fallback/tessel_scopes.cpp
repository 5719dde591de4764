// TTessel's scope passes: join scopes and join conditions, the select list, the table list and
// three keyword-opened clauses, select-list aliases and column names, and CASE segments. Every
// scope is tracked per block, so a bracket inside a clause has scopes of its own.
#include "fallback/tessel.h"

namespace zant {

// In SQL Server text, a bracket led by OPTION or WITH holds hints, so a join word inside it, as in
// OPTION (HASH JOIN), must not open a join scope; isJoinKeywordAt relies on this test.
bool TTessel::inHintBracket(int32_t p) const {
    const std::string& lead = blockLeadWord[blockId[p]];
    return vendor == DbVMssql && (sameWord(lead, "OPTION") || sameWord(lead, "WITH"));
}

bool TTessel::isDistinctFrom(int32_t p) {
    // IS [NOT] DISTINCT FROM compares: its FROM opens no table list.
    return sameWord(tokenText[p], "FROM") && sameWord(prevToken_nonComment_noEmpty(p), "DISTINCT");
}

bool TTessel::isClauseKeywordAt(int32_t p) {
    const std::string& t = tokenText[p];
    if (!clauseKeywords.contains(t)) return false;
    if (isDistinctFrom(p)) return false;
    // In "EXEC p @x OUTPUT" the word marks the parameter before it and begins no clause.
    return !(vendor == DbVMssql && sameWord(t, "OUTPUT") &&
             startsWithText(prevToken_nonComment_noEmpty(p), "@"));
}

bool TTessel::isJoinKeywordAt(int32_t p) const {
    return joinKeywords.contains(tokenText[p]) && !inHintBracket(p);
}

// A token first takes the flags left by the tokens before it, then may open or close a scope.
// Scopes also close by looking one token ahead, which puts the end mark on the last token inside,
// not on the keyword that follows. selectStatementClauseScope reads inJoinScope, so it has to run
// after this method.
void TTessel::setJoinScope() {
    std::vector<bool> joinOpen(blockBracketLevel.size(), false);
    std::vector<bool> conditionOpen(blockBracketLevel.size(), false);
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        const int32_t b = blockId[i];
        const std::string& t = tokenText[i];
        // Comments and tokens outside a statement inherit the scope they stand in but cannot open
        // or close one.
        const bool outside = !inStatement[i] || inComment[i];
        // 1.
        inJoinScope[i] = joinOpen[b];
        inJoinCondition[i] = joinOpen[b] && conditionOpen[b];
        // 2-3.
        if (!outside && !joinOpen[b] && isJoinKeywordAt(i)) {
            joinScopeStart[i] = inJoinScope[i] = true;
            joinOpen[b] = true;
        }
        if (!outside && joinOpen[b] && sameWord(t, kw206)) {
            joinConditionStart[i] = inJoinCondition[i] = true;
            conditionOpen[b] = true;
        }
        // 4.
        if (outside) continue;
        // 5. The statement's end closes its joins.
        if (statementEnd[i]) {
            // Both flags must be cleared here, or the next statement in the same block would begin
            // inside a join.
            if (joinOpen[b]) joinScopeEnd[i] = inJoinScope[i] = true;
            if (conditionOpen[b]) joinConditionEnd[i] = inJoinCondition[i] = true;
            joinOpen[b] = conditionOpen[b] = false;
        }
        // 6. The end of a subquery that stands in a join closes that join.
        if (sameText(t, ")") && outerStatementEnd[i]) {
            // Whether the subquery stands in a join shows in the token before its block, which
            // this pass has already flagged.
            const int32_t p = blockStartPos[b];
            if (p > 0 && inJoinScope[posOfPrevToken_nonEmpty(p)]) {
                joinScopeEnd[i] = joinConditionEnd[i] = true;
                if (b >= 1) joinOpen[b - 1] = conditionOpen[b - 1] = false;
            }
        }
        // 7. A join ends before the next clause keyword or join keyword.
        const int32_t next = posOfNextToken_nonComment_nonEmpty(i);
        if (next > tokenCount) continue;
        // The next token's block is tested, not this one's: after a ")" the next word is back in
        // the outer block, and the outer join is the one it ends.
        const int32_t nb = blockId[next];
        const std::string& u = tokenText[next];
        // In "a JOIN b JOIN c", b gets the end mark because JOIN follows; the second JOIN then
        // finds joinOpen false and opens its own scope, which step 2 would otherwise skip. kw206
        // is exempt because it opens the condition inside the join.
        if (joinOpen[nb] &&
            ((clauseKeywords.contains(u) && !sameWord(u, kw206)) || joinKeywords.contains(u))) {
            joinScopeEnd[i] = inJoinScope[i] = true;
            if (conditionOpen[nb]) joinConditionEnd[i] = inJoinCondition[i] = true;
            joinOpen[nb] = conditionOpen[nb] = false;
        }
    }
}

// Walks the tokens once per kind of scope with fresh open flags, so the five kinds can overlap
// without disturbing one another. The select-list flags set here are what detectAlias and
// detectColumn read.
void TTessel::selectStatementClauseScope() {
    enum Scan { SelectList, TableList, ClauseA, ClauseB, ClauseC };
    struct Marks {
        std::vector<bool>* in;
        std::vector<bool>* start;
        std::vector<bool>* end;
        const std::string* opener;  // the keyword that opens clauses A, B and C
    };
    // The rows must keep the order of Scan, which indexes them. The select list starts at a master
    // keyword, so its null opener is not dereferenced.
    const Marks marks[] = {
        {&inSelectList, &selectListStart, &selectListEnd, nullptr},
        {&inFromScope, &fromScopeStart, &fromScopeEnd, &kw193},
        {&inClauseScopeA, &clauseScopeAStart, &clauseScopeAEnd, &kw262},
        {&inClauseScopeB, &clauseScopeBStart, &clauseScopeBEnd, &kw164},
        {&inClauseScopeC, &clauseScopeCStart, &clauseScopeCEnd, &kw213},
    };
    for (int scan = SelectList; scan <= ClauseC; ++scan) {
        std::vector<bool>& in = *marks[scan].in;
        std::vector<bool>& start = *marks[scan].start;
        std::vector<bool>& end = *marks[scan].end;
        std::vector<bool> open(blockBracketLevel.size(), false);
        // One flag for all blocks: in "SELECT f(a), b" the a lies in the bracket's block, where
        // inSelectList stays false, yet inAnySelectList is set and lets detectColumn find it.
        bool anySelectOpen = false;
        const auto enclosingOpen = [&](int32_t block) { return block >= 1 && open[block - 1]; };
        for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
            const int32_t b = blockId[i];
            const std::string& t = tokenText[i];
            in[i] = open[b];
            if (scan == SelectList && anySelectOpen) inAnySelectList[i] = true;
            if (!inStatement[i] || inComment[i]) continue;

            // Starts.
            if (scan == SelectList) {
                if (masterKeyword[i] && !in[i] && startsWithText(t, kw241)) {
                    start[i] = in[i] = true;
                    open[b] = true;
                    anySelectOpen = true;
                    inAnySelectList[i] = true;
                }
            } else if (!in[i] && blockHasStatement[b] &&
                       ((sameWord(t, *marks[scan].opener) && !isDistinctFrom(i)) ||
                        (scan == TableList && joinKeywords.contains(t)))) {
                // The block must hold a statement, so the FROM of EXTRACT(YEAR FROM d) opens no
                // table list. A join keyword does open one: "FROM a JOIN b" gives two table
                // scopes, the first ending at a.
                start[i] = in[i] = true;
                open[b] = true;
            }
            // A bracket expression inside clause A, B or C stays in the clause.
            if (scan >= ClauseA && !protectedToken[i] && sameText(t, "(") &&
                !blockHasStatement[b]) {
                const int32_t before = prevToken_nonComment_noEmpty_returnPos(i);
                if (before >= 1 && in[before]) {
                    in[i] = true;
                    open[b] = true;
                }
            }
            // Ends: the statement's end, or before the word that ends the scope.
            if (statementEnd[i] && open[b]) {
                end[i] = true;
                open[b] = false;
                if (scan == SelectList) anySelectOpen = false;
            }
            const int32_t next = posOfNextToken_nonComment_nonEmpty(i);
            if (next > tokenCount) continue;
            const int32_t nb = blockId[next];
            // The scope that closes belongs to the next token's block. In "SELECT f(a) FROM t" the
            // ")" gets selectListEnd although its own inSelectList is false, so an end mark does
            // not imply the in flag.
            if (!open[nb]) continue;
            const std::string& u = tokenText[next];
            const bool isClose = !protectedToken[next] && sameText(u, ")");
            bool ends = (clauseKeywords.contains(u) && !isDistinctFrom(next)) ||
                        joinKeywords.contains(u);
            switch (scan) {
                case SelectList:
                    // A ")" gets this far when the list was opened in its own block, as in
                    // "(SELECT 1)"; the bracket of f(a) opened none and was passed over above.
                    ends = ends || isClose;
                    break;
                case TableList:
                    ends = ends || isClose || sameWord(u, kw264);
                    break;
                case ClauseA:
                    // A ")" does not end the clause when enclosingOpen finds it open around the
                    // bracket, which then merely continues it.
                    ends = ends || (isClose && !enclosingOpen(nb)) ||
                           (sameWord(u, kw206) && inJoinScope[i]);
                    break;
                default:
                    ends = ends || (isClose && !enclosingOpen(nb));
                    break;
            }
            if (ends) {
                end[i] = true;
                open[nb] = false;
                if (scan == SelectList) anySelectOpen = false;
            }
        }
    }
}

// An identifier after an expression and before a comma (or the list's end), or after AS.
void TTessel::detectAlias() {
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        if (protectedToken[i] || !inSelectList[i] || selectListStart[i]) continue;
        if (!isValidIdentifier(tokenText[i], true)) continue;
        const int32_t prev = prevToken_nonComment_noEmpty_returnPos(i);
        const int32_t next = posOfNextToken_nonComment_nonEmpty(i);
        // In "SELECT x + 1 total, y", total follows 1 and precedes a comma, so it is an alias; x
        // follows the list's start and y a comma, so neither is.
        const bool afterExpression = !selectListStart[prev] && !sameText(tokenText[prev], ",") &&
                                     (sameText(tokenText[next], ",") || selectListEnd[i]);
        if (afterExpression || sameWord(tokenText[prev], kw112)) isAlias[i] = true;
    }
}

// Must run after detectAlias, or aliases would be marked as columns too.
void TTessel::detectColumn() {
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        const std::string& t = tokenText[i];
        if (!inAnySelectList[i] || isAlias[i] || !isValidIdentifier(t, true)) continue;
        if (isFunction(t, *functionNames) || userWordsAList_.contains(t) ||
            userWordsBList_.contains(t))
            continue;
        isColumn[i] = true;
    }
}

// A segment runs from the outermost CASE to its matching END, counting nested CASE and BEGIN;
// "END CASE;" and "BEGIN;" open nothing.
void TTessel::processCaseRelated2() {
    int32_t depth = 0;
    int32_t last = 0;
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        last = i;
        const int32_t prev = posOfPrevToken_nonEmpty(i);
        const std::string& t = tokenText[i];
        // The state is read back from the previous token's flags, so these must be clear before
        // the pass. After an end mark the next token may start a new segment.
        if (inCaseSegment[prev] && !caseSegmentEnd[prev]) {
            inCaseSegment[i] = true;
            if (!protectedToken[i]) {
                // BEGIN counts because its END looks the same: in "CASE ... BEGIN ... END ... END"
                // depth goes 1, 2, 1, 0 and the segment ends at the second END.
                if ((sameWord(t, kw120) || sameWord(t, kw113)) && !sameText(nextSolidToken(i), ";"))
                    ++depth;
                if (sameWord(t, kw147)) {
                    --depth;
                    if (depth <= 0) {
                        depth = 0;
                        caseSegmentEnd[i] = true;
                    }
                }
            }
        } else if (!protectedToken[i] && sameWord(t, kw120) && !sameText(nextSolidToken(i), ";")) {
            caseSegmentStart[i] = inCaseSegment[i] = true;
            depth = 1;
        }
    }
    // A CASE without its END is closed at the last non-empty token, so no start mark lacks an end.
    if (last > 0 && inCaseSegment[last]) caseSegmentEnd[last] = true;
}

// Sets the same flags as processCaseRelated2 but does not count BEGIN, so an END belonging to a
// BEGIN lowers the depth here.
void TTessel::setCaseSegment() {
    int32_t depth = 0;
    int32_t last = 0;
    for (int32_t i = skipToNonEmptyToken(1); i <= tokenCount; i = skipToNextNonEmptyToken(i)) {
        last = i;
        const int32_t prev = posOfPrevToken_nonEmpty(i);
        const std::string& t = tokenText[i];
        if (inCaseSegment[prev] && !caseSegmentEnd[prev]) {
            inCaseSegment[i] = true;
            if (!protectedToken[i]) {
                if (sameWord(t, kw120)) ++depth;
                if (sameWord(t, kw147)) {
                    // The depth is tested before it drops: in "CASE CASE END END" the first END
                    // sees 2 and closes nothing, the second sees 1 and ends the segment.
                    if (depth <= 1) caseSegmentEnd[i] = true;
                    depth = depth > 0 ? depth - 1 : 0;
                }
            }
        } else if (!protectedToken[i] && sameWord(t, kw120) && !sameText(nextSolidToken(i), ";")) {
            caseSegmentStart[i] = inCaseSegment[i] = true;
            depth = 1;
        }
    }
    if (last > 0 && inCaseSegment[last]) caseSegmentEnd[last] = true;
}

}  // namespace zant
