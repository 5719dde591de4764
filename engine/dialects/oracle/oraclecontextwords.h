// Words the Oracle lexer gives as names that the grammars read as keywords in one phrase only:
// the GENERATED of an identity column, the A of IS [NOT] A SET and the INCLUDE or EXCLUDE
// before NULLS after UNPIVOT. The parsers' token feeds hand such a word to the grammar under a
// token of its own; everywhere else it stays a name. Nothing here changes a token.
#pragma once

#include "core/sourcetoken.h"

namespace zant::oracle {

/// The phrase a name starts or stands in, as the token feed tells it apart.
enum class OracleContextWord {
    /// An ordinary name.
    None,
    /// GENERATED followed by ALWAYS AS IDENTITY or BY DEFAULT [ON NULL] AS IDENTITY.
    GeneratedIdentity,
    /// A between IS [NOT] and SET.
    ASet,
    /// INCLUDE or EXCLUDE between UNPIVOT and NULLS.
    UnpivotNulls,
};

/// The phrase of `token` read with its neighbours in its token list (blanks, line breaks and
/// comments passed over); None for a token that is no name or has no list.
OracleContextWord oracleContextWord(const TSourceToken* token);

}  // namespace zant::oracle
