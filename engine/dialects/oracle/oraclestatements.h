// The statement classes the Oracle registry creates. Until the Oracle grammars exist they are
// shells: each answers its class's name and statement type, keeps its tokens and stays unparsed,
// so the fallback formatter lays it out.
#pragma once

#include "core/kxbasetype.h"

namespace zant {

class TCustomSqlStatement;

/// A new Oracle statement of a registry type: TPlsqlStatement for the PL/SQL units, the Oracle
/// classes of COMMENT ON, CREATE SEQUENCE, CREATE SYNONYM, CREATE MATERIALIZED VIEW (LOG), and the
/// shared classes (SELECT, DML, CREATE TABLE, views, indexes, DROP, TRUNCATE) as shells.
/// nullptr for the other types: the generic classes serve them (a SQL*Plus command line, ALTER
/// SESSION, and TUnknownSqlStatement with the type set), none of which needs a grammar.
TCustomSqlStatement* MakeOracleStatement(TSqlStatementType type, TDbVendor vendor);

}  // namespace zant
