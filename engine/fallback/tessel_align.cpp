// TTessel's vertical alignment: doAlign picks the alignment type of the current token and
// AlignToken records it in that type's column list and pads the tokens of a group of
// consecutive lines into one column. The output is written only at the end, so blanks can still
// be added to tokens of earlier lines; nothing else changes here.
#include <algorithm>

#include "fallback/tessel.h"

namespace zant {

namespace {

bool isComparisonOperator(std::string_view text) {
    static constexpr std::string_view kOperators[] = {
        "=", ">", "<", "<=", ">=", ":=", "!=", "<>", "=*", "=:", "*="};
    return std::find(std::begin(kOperators), std::end(kOperators), text) != std::end(kOperators);
}

bool isArithmeticOperator(std::string_view text) {
    return text == "+" || text == "-" || text == "*" || text == "**" || text == "/";
}

}  // namespace

void TTessel::initNextTokenOfThisAlignType(int32_t type, int32_t index) {
    const auto size = static_cast<std::size_t>(index) + 1;
    if (alignLine[type].size() < size) {
        // A type's lists grow with its entries, in steps: most statements record few.
        const std::size_t room = std::max<std::size_t>(size, 2 * alignLine[type].size() + 8);
        alignTokenPos[type].resize(room);
        alignLine[type].resize(room);
        alignColumn[type].resize(room);
        alignGroupSize[type].resize(room);
        alignLevel[type].resize(room);
    }
    alignLevel[type][index] = 0;
    alignTokenPos[type][index] = 0;
    alignLine[type][index] = 0;
    alignColumn[type][index] = 0;
    alignGroupSize[type][index] = 0;
}

int32_t TTessel::alignEntryOnLine(int32_t type, int32_t line) const {
    // Entries of one type are recorded in line order, at most one a line.
    const auto& lines = alignLine[type];
    const auto end = lines.begin() + alignCount[type];
    const auto it = std::lower_bound(lines.begin(), end, line);
    return it != end && *it == line ? static_cast<int32_t>(it - lines.begin()) : -1;
}

void TTessel::AlignToken(int32_t p, int32_t type, std::string_view scope, std::string_view edge) {
    const int32_t n = alignCount[type];
    // 1. One entry per type and line.
    if (n > 0 && alignLine[type][n - 1] == outputLineCount) return;
    // 2.
    if (n == 0) initNextTokenOfThisAlignType(type, 0);
    alignLevel[type][n] = static_cast<int16_t>(blockBracketLevel[blockId[p]]);
    alignTokenPos[type][n] = p;
    alignLine[type][n] = outputLineCount;
    alignColumn[type][n] = lineLength + precedingBlanks[p];
    if (edge == kw102) alignColumn[type][n] += textColumns(tokenText[p]) - 1;
    // 3.
    alignGroupSize[type][n] = 0;
    if (n > 0) {
        const bool lineAbove = alignLine[type][n - 1] == outputLineCount - 1;
        const bool sameLevel = scope != kw104 || alignLevel[type][n - 1] == alignLevel[type][n];
        if (lineAbove && sameLevel) {
            alignGroupSize[type][n] = static_cast<int16_t>(alignGroupSize[type][n - 1] + 1);
            const int32_t column = alignColumn[type][n];
            const int32_t groupColumn = alignColumn[type][n - 1];
            if (column < groupColumn) {
                // This entry stands left of the group: it moves right.
                precedingBlanks[p] += groupColumn - column;
                alignColumn[type][n] = groupColumn;
            } else if (column > groupColumn) {
                // It stands right of the group: the earlier entries move right, each as far as
                // its line leaves room.
                for (int32_t i = 1; i <= alignGroupSize[type][n]; ++i) {
                    const int32_t e = n - i;
                    const int32_t line = alignLine[type][e];
                    const int32_t room = lineWidth - lineLengthAt[line];
                    if (room <= 0) continue;
                    const int32_t shift =
                        std::max(0, std::min(column - alignColumn[type][e], room));
                    if (shift == 0) continue;
                    const int32_t pos = alignTokenPos[type][e];
                    const int32_t from = alignColumn[type][e];
                    precedingBlanks[pos] += shift;
                    lineLengthAt[line] += shift;
                    // Whatever stands right of the moved token on its line moves with it.
                    for (int32_t t = 1; t <= alignTypeCount; ++t) {
                        const int32_t k = alignEntryOnLine(t, line);
                        if (k >= 0 && alignTokenPos[t][k] >= pos && alignColumn[t][k] >= from)
                            alignColumn[t][k] += shift;
                    }
                }
            }
        }
    }
    // 4.
    ++alignCount[type];
    initNextTokenOfThisAlignType(type, alignCount[type]);
}

void TTessel::doAlign() {
    const int32_t p = curPos;
    const int32_t b = blockId[p];
    const std::string& text = tokenText[p];
    const bool isProtected = protectedToken[p];
    const bool inside = inStatement[p];
    const bool laidOut = !inside || (!shortStatement[p] && !compactSQL);
    const bool stacked = commaAfterItem || commaBeforeItem;
    const bool aliasAligned = stacked && !shortStatement[p] && !compactSQL;
    const std::string prev = prevToken_nonComment_noEmpty(p);

    // 1. Comparison and assignment operators, by their last character.
    if ((isComparisonOperator(text) || sameWord(text, kw186) || sameWord(text, kw185) ||
         sameWord(text, kw180) || sameWord(text, kw183)) &&
        alignSimilarOperators && !isProtected && laidOut) {
        AlignToken(p, 1, kw104, kw102);
        return;
    }
    // 2. AS of a column alias, or an alias written without it.
    if (((sameWord(text, kw112) && !sameWord(blockLeadWord[b], kw121)) ||
         (isAlias[p] && !sameWord(prev, kw112))) &&
        alignColumnAlias && inside && !isProtected && aliasAligned) {
        if (alignAliasToColumn) {
            const int32_t start = lineLength + precedingBlanks[p];
            if (start < aliasColumn) precedingBlanks[p] += aliasColumn - start;
        }
        AlignToken(p, 2, kw104, kw101);
        return;
    }
    // 3. Listed words (data types of a declaration list), by their first character.
    const bool oracleLoopWord =
        vendor == DbVOracle && (sameWord(lastSolidToken, kw168) ||
                                sameWord(lastSolidToken, kw209) || sameWord(lastSolidToken, kw170));
    // A listed word that begins its line is no declared type (an Oracle "CURSOR c IS ..."):
    // aligned, it was pushed into the type column of the declarations above it.
    // Nor is one that an assignment gives its value (SET d = DATE(...)): it is a function call.
    const std::string before = inside ? std::string() : prevToken_nonComment_noEmpty(p);
    const bool assigned = before == "=" || before == ":=";
    if ((userKeywordList.contains(text) || (sameWord(text, kw155) && nextSolidToken(p) == ";")) &&
        alignListedWords && !isProtected && !assigned && outputLineBreaks[p] == 0 &&
        ((!inside && !oracleLoopWord) || (inside && !shortStatement[p] && !compactSQL))) {
        AlignToken(p, 3, kw104, kw101);
        return;
    }
    // 4. Line comments that end a line of code.
    if (lineCommentStart[p] && precedingLineBreaks[p] == 0 && outputLineBreaks[p] == 0 &&
        alignTrailingComments && !inBlockComment[p]) {
        AlignToken(p, 4, kw103, kw102);
        return;
    }
    // 5. Arithmetic operators; a sign belongs to its operand and is no operator here.
    if ((isArithmeticOperator(text) || sameWord(text, kw168)) && alignArithmeticOperators &&
        !isProtected && laidOut && !isUnarySign(p, skipToNextNonEmptyToken(p))) {
        AlignToken(p, 5, kw104, kw102);
        return;
    }
    // 10. A concatenation operator that ends its line.
    if (text == "||" && alignConcatOperator && linebreakAfterConcat && !isProtected) {
        AlignToken(p, 10, kw103, kw102);
        return;
    }
    // 11. ON of a join kept on the join's line.
    if (sameWord(text, kw206) && inJoinScope[p] && !isProtected && !joinOnInNewline) {
        AlignToken(p, 11, kw103, kw102);
        return;
    }
    // 12-15. The commas of lists that hold several items a line.
    if (text == "," && alignListColumns && !isProtected && blockCommaBreaks[b] &&
        !numericListItem && listItemCount >= 1 && listItemCount <= 4 &&
        (listItemCount == 1 || listItemsPerLine > 1) &&
        !(vendor == DbVOracle && sameWord(blockLeadWord[b], kw139))) {
        AlignToken(p, 11 + listItemCount, kw103, kw102);
        return;
    }
    // 16. Aliases.
    if (isAlias[p] && alignColumnAlias && !isProtected && aliasAligned)
        AlignToken(p, 16, kw103, kw101);
}

}  // namespace zant
