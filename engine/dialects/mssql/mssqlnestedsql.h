// SQL held in a T-SQL string literal (EXEC('...'), the query of OPENROWSET): laid out in place
// by a fresh facade of its own, and written back only when it reads as the same tokens.
#pragma once

#include "core/kxbasetype.h"

namespace zant {

class TSourceToken;

/// Every `from` in `text` replaced by `to`.
WideString ReplaceEvery(const WideString& text, const WideString& from, const WideString& to);

/// The statement text a string literal holds, its doubled quotes made single (the text the
/// server runs); empty when the token is no quoted literal.
WideString NestedSqlOfLiteral(const WideString& literal);

/// Lays out the SQL that the string literal `literal` holds and replaces the literal's text by
/// the laid-out statement, its quotes doubled again and continuation lines one column in, with
/// the formatted-string flag. Nothing changes for a literal of 4 characters or fewer, past the
/// nesting limit, when the nested run reports an error, or when the laid-out text does not read
/// back as the same tokens. The nested run writes no line numbers and no blank lines between
/// statements (TKxRunInLiteral). True when the literal was replaced.
bool LayOutSqlInLiteral(TSourceToken* literal);

}  // namespace zant
