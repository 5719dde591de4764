// Words the Oracle lexer gives as names that the grammars read as keywords in one phrase only:
// the GENERATED of an identity column, the A of IS [NOT] A SET, the INCLUDE or EXCLUDE
// before NULLS after UNPIVOT, HASH of a GLOBAL partitioned index, SIZE of INDENT SIZE = n and the
// XMLINDEX index type with its schema. The parsers' token feeds hand such a word to the grammar under a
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
    /// HASH after GLOBAL PARTITION BY.
    GlobalHash,
    /// SIZE between INDENT and "=" (XMLSERIALIZE).
    IndentSize,
    /// XMLINDEX after INDEXTYPE IS, alone or after its schema and ".".
    XmlIndexName,
    /// The schema word between INDEXTYPE IS and ". XMLINDEX".
    XmlIndexSchema,
};

/// The phrase of `token` read with its neighbours in its token list (blanks, line breaks and
/// comments passed over); None for a token that is no name or has no list.
OracleContextWord oracleContextWord(const TSourceToken* token);

}  // namespace zant::oracle
