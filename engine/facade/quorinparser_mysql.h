// What the MySQL token builder and the MySQL splitter share: the delimiter a DELIMITER line sets.
#pragma once

#include "platform/widestring.h"

namespace zant {

class TSourceTokenList;

/// Token code of a DELIMITER keyword, and of the tokens that make up a delimiter.
inline constexpr int32_t kCodeMySQLDelimiter = 531;
inline constexpr int32_t kCodeMySQLDelimiterText = 532;

/// The delimiter a DELIMITER line sets: the tokens after the DELIMITER token at `delimiterIndex`
/// that touch one another, from the first solid one up to the next blank, comment or line break
/// (DELIMITER ;; gives ";;", made of two tokens). With `mark` those tokens get the code
/// kCodeMySQLDelimiterText. Empty when the line holds nothing after the word.
WideString MySQLDelimiterOfLine(TSourceTokenList& list, int delimiterIndex, bool mark);

/// How many tokens from `index` on spell `delimiter` exactly (letter case ignored), touching one
/// another; 0 when they do not.
int MySQLDelimiterTokensAt(const TSourceTokenList& list, int index, const WideString& delimiter);

}  // namespace zant
