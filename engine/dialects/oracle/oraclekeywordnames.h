// Keywords the database does not reserve but that also start or continue a form of their own
// (COMMIT, RAISE, MEMBER, BULK, PLS_INTEGER, CAST…): names wherever a name may stand. A
// grammar that took them among its names would meet that form at every turn, so the token feeds
// of both Oracle grammars decide it as each such word is read, from the parse so far and the
// token after it:
//   DECLARE commit NUMBER; ...           -- a variable: no declaration starts with COMMIT
//   raise := raise + 1;                  -- RAISE cannot go on with ":=", a name can
//   RAISE no_data;                       -- the statement
//   SELECT cast FROM t                   -- CAST cannot go on with FROM
#pragma once

#include <span>

#include "core/kxlrdriver.h"
#include "core/sourcetoken.h"

namespace zant::oracle {

/// How a grammar reads the keyword in the forms it starts.
enum class KeywordForm {
    /// The grammar reads the form token by token.
    Parsed,
    /// The keyword starts a statement whose rest the grammar takes as raw tokens (COMMIT,
    /// MERGE…): only the next token tells a name (":=", ".", "(", "%", "@" follow a name).
    Captured,
};

/// The code under which the grammar should read the keyword `token` of code `code` in the
/// parse configuration `states` (bottom first, current state last): `nameCode` when the parse
/// cannot go on with the keyword over the next solid token but can with a name there, else
/// `code`. `reduceOnSemicolon` as LrTakesCodes. Changes nothing.
int keywordOrName(const TKxLrTables& tables, std::span<const int> states, int code,
                  const TSourceToken* token, int nameCode, KeywordForm form,
                  bool reduceOnSemicolon);

/// A TYPE that reaches a grammar as a name (the facade's token pass gives it the name code
/// wherever it does not open TYPE t IS, CREATE TYPE, DROP TYPE, %TYPE or IS OF TYPE) names a
/// column or variable, and takes the identifier case:  UPDATE t SET type = 1
void typeReadAsName(TSourceToken* token, int code, int nameCode);

}  // namespace zant::oracle
