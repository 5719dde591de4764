// The DB2 statements that the generic data-change and definition classes bind and lay out. A
// tree holding a clause the generic class does not write (INCLUDE columns and an isolation
// clause after INSERT, CREATE TABLE ... LIKE, the WHEN items of MERGE, the DB2 actions
// of ALTER TABLE ...) stays unparsed, so the fallback formatter lays the statement out and keeps
// every word of it.
#pragma once

#include "statements/sqlstatement.h"

namespace zant {

/// A new statement of a generic class for a DB2 statement type, or nullptr when the type has no
/// generic class here.
TCustomSqlStatement* MakeDb2GenericStatement(TSqlStatementType type);

/// Whether the grammar's tree of a DB2 statement holds a clause its generic class does not
/// write; such a statement goes to the fallback formatter.
bool Db2TreeHasOwnClauses(TKx_Node* root);

}  // namespace zant
