// The formatting options that the token, token-list and text helpers read, and the letter-case
// rule they apply. Until the options object exists these live in one small record here.
// FIXME(#3): once gFmtOpt lands, each reader below becomes a read of the gFmtOpt field of the same
// name (and casemodify a call of the letter-case rule), and TKxTextOptions goes away.
#pragma once

#include <functional>
#include <vector>

#include "core/kxbasetype.h"

namespace zant {

class TSourceToken;

/// TKxTextOptions – the options read by the helpers of this folder, with the options object's
/// defaults. One record per process, made on first use; tests set fields and restore them.
struct TKxTextOptions {
    bool UseTab = false;                       ///< tabs instead of leading blanks (AdjustPos)
    int32_t TabSize = 2;                       ///< blanks per tab (ConvertSpaceToTab)
    TEmptyLinesOption EmptyLines = eloRemove;  ///< blank-line policy (TokensToString)
    TCompactMode CompactMode = cpmNone;        ///< compaction of the output (TokensToString)
    int32_t EmptyLinesBetweenCmtAndSql = 0;    ///< extra line breaks after a leading comment
    int32_t MaxLengthPerLine = 0;              ///< line length of CompactStrings
    bool addMissingSemicolon = false;          ///< bracketing keeps a ";" outside
    int32_t CommentDhFontSize = 10;            ///< size of the sfkComment_dh highlighting attribute
    bool sqlChanged = false;                   ///< set when a helper rewrote SQL text
    std::vector<WideString> logs;              ///< change log, one "%s|[%d,%d]" line a rewrite
    /// The letter-case rule applied to a token in place; nothing happens while unset.
    std::function<void(TSourceToken*)> casemodify;
};

/// The one options record of the helpers.
TKxTextOptions& textOptions();

/// Applies the letter-case rule to `token` when one is installed.
void applyCaseRule(TSourceToken* token);

}  // namespace zant
