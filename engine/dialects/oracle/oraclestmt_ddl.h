// The Oracle table, view and index statements: the generic classes (CREATE TABLE, ALTER TABLE,
// CREATE VIEW, CREATE INDEX) bound from the Oracle SQL grammar's trees, with two Oracle steps
// after binding: the words of the Oracle clauses that the lexer typed as names take the keyword
// case, and a statement whose walk does not offer every one of its tokens goes to the fallback
// formatter, so that a part no class lays out yet never loses a token.
#pragma once

#include "statements/sqlstatement.h"

namespace zant {

/// Binds the CREATE INDEX statement nested in every USING INDEX ( CREATE INDEX ... ) clause a
/// walk of the statement meets, with the statement as its owner.
void BindOracleUsingIndexClauses(TCustomSqlStatement* statement);

/// Whether a walk of the statement offers every solid token of its source, its terminator
/// included.
bool OracleWalkOffersEveryToken(TCustomSqlStatement* statement);

/// Gives the keyword case to the words typed as names (non-reserved keywords) that a walk of
/// the statement meets directly inside an Oracle clause node: ORGANIZATION, NOLOGGING,
/// PRESERVE. A resolved name, an identifier and the word after a name-introducing keyword
/// (TABLESPACE name, STORE AS segment) stay names.
void MarkOracleClauseKeywords(TCustomSqlStatement* statement);

/// The column aliases of a view alias clause (_TOracleViewAliasClause) are names even when the
/// word is a keyword elsewhere (ID, DAY); nothing for another node or nullptr.
void MarkOracleViewAliases(TKx_Node* clause);

/// A new generic DDL statement for the Oracle type (sstCreateTable, sstAlterTable,
/// sstOracleCreateView, sstOracleCreateIndex); nullptr for any other type.
TCustomSqlStatement* MakeOracleDdlStatement(TSqlStatementType type, TDbVendor vendor);

}  // namespace zant
