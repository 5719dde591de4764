// TTessel's nested statements: SQL held in a T-SQL string literal (EXEC('...'), the query of
// OPENROWSET) is laid out by a fresh formatter and written back into the literal,
// only when the laid-out text reads back as exactly the tokens that formatter laid out. Anything
// else keeps the literal as it stood.
#include "fallback/tessel.h"

namespace zant {

namespace {

/// Nested statements are laid out down to this depth; deeper literals stay as they stood.
constexpr int32_t kMaxNestingDepth = 8;

std::string replaceEvery(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(from, start)) != std::string_view::npos;
         start = at + from.size()) {
        out.append(text.substr(start, at - start));
        out.append(to);
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace

bool TTessel::holdsNestedStatement(int32_t p) {
    const std::string& text = tokenText[p];
    if (vendor != DbVMssql || !literalStart[p] || !literalEnd[p] || text.size() < 2 ||
        text.front() != '\'' || text.back() != '\'')
        return false;
    const int32_t before = prevToken_nonComment_noEmpty_returnPos(p);
    const int32_t after = posOfNextToken_nonComment_nonEmpty(p);
    if (before < 1 || after > tokenCount || tokenText[after] != ")") return false;
    //   EXEC('SELECT ...')           the whole argument is a statement
    if (tokenText[before] == "(") {
        const std::string call = prevToken_nonComment_noEmpty(before);
        return sameWord(call, kw208) || sameWord(call, "EXECUTE");
    }
    //   OPENROWSET('p', 'c', 'SELECT ...'): the last argument
    if (tokenText[before] != ",") return false;
    int32_t depth = 0;
    for (int32_t q = before; q >= 1; q = posOfPrevToken_nonEmpty(q)) {
        if (protectedToken[q]) continue;
        if (tokenText[q] == ")") ++depth;
        if (tokenText[q] != "(") continue;
        if (depth-- > 0) continue;
        const std::string call = prevToken_nonComment_noEmpty(q);
        return sameWord(call, "OPENROWSET");
    }
    return false;
}

void TTessel::formatNestedStatements() {
    if (nestingDepth >= kMaxNestingDepth) return;
    for (int32_t p = skipToNonEmptyToken(1); p <= tokenCount; p = skipToNextNonEmptyToken(p)) {
        if (inNoFormatZone[p] || !holdsNestedStatement(p)) continue;
        const std::string& literal = tokenText[p];
        const std::string inner =
            replaceEvery(std::string_view(literal).substr(1, literal.size() - 2), "''", "'");
        // The statement inside, laid out by a formatter of its own with the same options.
        TTessel nested;
        nested.vendor = vendor;
        nested.nestingDepth = nestingDepth + 1;
        nested.synchronizeFormatOptions(settings_);
        nested.formatsqltext(inner);
        const int32_t first = nested.skipToNonEmptyToken(1);
        if (first > nested.tokenCount || nested.protectedToken[first] ||
            !(nested.masterKeyword[first] || nested.statementStartWords.contains(
                                                 nested.tokenText[first])))
            continue;  // no statement: a message, a name list, a piece of a statement
        const std::string laidOut = nested.getFormattedSQL();
        // Read back, the laid-out text must give the tokens the nested formatter wrote: nothing
        // joined, split or pulled into a comment.
        TTessel check;
        check.vendor = vendor;
        check.nestingDepth = kMaxNestingDepth;  // reads literals as they stand
        check.synchronizeFormatOptions(settings_);
        check.formatsqltext(laidOut);
        bool same = true;
        int32_t a = first, b = check.skipToNonEmptyToken(1);
        for (; same && a <= nested.tokenCount && b <= check.tokenCount;
             a = nested.skipToNextNonEmptyToken(a), b = check.skipToNextNonEmptyToken(b)) {
            const bool wasProtected = nested.protectedToken[a];
            same = wasProtected == check.protectedToken[b] &&
                   (wasProtected ? nested.tokenText[a] == check.tokenText[b]
                                 : sameText(nested.tokenText[a], check.tokenText[b]));
        }
        if (!same || a <= nested.tokenCount || b <= check.tokenCount) continue;
        tokenText[p] = "'" + replaceEvery(laidOut, "'", "''") + "'";
    }
}

}  // namespace zant
