// The Oracle statement classes as shells (see the header).
#include "dialects/oracle/oraclestatements.h"

#include "dialects/oracle/oraclestmt_ddl.h"
#include "dialects/oracle/oraclestmt_mview.h"
#include "dialects/oracle/oraclestmt_small.h"
#include "dialects/oracle/plsqlunitstmt.h"

#include "statements/createdatabasestatement.h"
#include "statements/deletestatement.h"
#include "statements/insertstatement.h"
#include "statements/mergestatement.h"
#include "statements/sqlstatement.h"
#include "statements/dropstatements.h"
#include "statements/statementshells.h"
#include "statements/updatestatement.h"

namespace zant {

namespace {

struct ClassOfType {
    TSqlStatementType type;
    const char* className;
};

// FIXME(Oracle SQL and PL/SQL grammars, not filed yet): each class, once built, replaces its
// shell and binds its tree.
constexpr ClassOfType kClasses[] = {
    {sstplsql_block, "TPlsqlStatement"},
    {sstplsql_createprocedure, "TPlsqlStatement"},
    {sstplsql_createfunction, "TPlsqlStatement"},
    {sstplsql_createpackage, "TPlsqlStatement"},
    {sstplsql_createtrigger, "TPlsqlStatement"},
    {sstplsql_createtype, "TPlsqlStatement"},
    {sstOracleExecuteImmediate, "TPlsqlStatement"},
    {sstOracleComment, "TOracleCommentOnSqlStmt"},
    {sstOracleCreateSequence, "TOracleCreateSequenceStmt"},
    {sstOracleCreateSynonym, "TOracleCreateSynonymStmt"},
    {sstOracleCreateMaterializedView, "TOracleCreateMaterializedViewStmt"},
    {sstOracleCreateMaterializedViewLog, "TOracleCreateMaterializedViewLogStmt"},
    {sstSelect, "TSelectSqlStatement"},
    {sstDelete, "TDeleteSqlStatement"},
    {sstUpdate, "TUpdateSqlStatement"},
    {sstInsert, "TInsertSqlStatement"},
    {sstMerge, "TMergeSqlStatement"},
    {sstCreateTable, "TCreateTableSqlStatement"},
    {sstAlterTable, "TAlterTableStatement"},
    {sstOracleCreateDatabase, "TCreateDatabaseSqlStatement"},
    {sstOracleCreateView, "TCreateViewSqlStatement"},
    {sstOracleCreateIndex, "TCreateIndexSqlStatement"},
    {sstOracleDropTable, "TDropTableSqlStatement"},
    {sstOracleDropView, "TDropViewSqlStatement"},
    {sstOracleDropIndex, "TDropIndexSqlStatement"},
    {sstOracleTruncate, "TTruncateTable"},
};

}  // namespace

TCustomSqlStatement* MakeOracleStatement(TSqlStatementType type, TDbVendor vendor) {
    // A query has its class already, parsed by the Oracle SQL grammar.
    if (type == sstSelect) return new TSelectSqlStatement(vendor);
    // An anonymous block is parsed, bound and laid out by its PL/SQL tree.
    if (type == sstplsql_block) return new TPlsqlStatement(vendor);
    // So are EXECUTE IMMEDIATE and CREATE TYPE written as script statements.
    if (type == sstOracleExecuteImmediate || type == sstplsql_createtype)
        return new TPlsqlStatement(vendor);
    // Package headings and bodies as well.
    if (type == sstplsql_createpackage) return new TPlsqlStatement(vendor);
    // And the CREATE PROCEDURE, FUNCTION and TRIGGER units.
    if (type == sstplsql_createprocedure || type == sstplsql_createfunction ||
        type == sstplsql_createtrigger)
        return new TPlsqlStatement(vendor);
    // DROP TABLE, VIEW and INDEX, TRUNCATE TABLE and CREATE DATABASE are bound from their grammar
    // trees.
    if (type == sstOracleCreateDatabase) return new TCreateDatabaseSqlStatement(vendor);
    if (type == sstOracleDropTable) return new TDropTableSqlStatement(vendor);
    if (type == sstOracleDropView) return new TDropViewSqlStatement(vendor);
    if (type == sstOracleDropIndex) return new TDropIndexSqlStatement(vendor);
    if (type == sstOracleTruncate) return new TTruncateTable(vendor);
    // COMMENT ON, CREATE SEQUENCE and CREATE SYNONYM are bound from their grammar trees.
    if (TCustomSqlStatement* small = MakeOracleSmallStatement(type, vendor)) return small;
    // The table, view and index statements bind with the generic classes.
    if (TCustomSqlStatement* ddl = MakeOracleDdlStatement(type, vendor)) return ddl;
    // Materialized views and their logs have Oracle classes of their own.
    if (TCustomSqlStatement* mview = MakeOracleMaterializedViewStatement(type, vendor)) return mview;
    // INSERT, UPDATE, DELETE and MERGE are bound by the shared statement classes; one whose tree
    // does not offer every token goes to the fallback formatter.
    if (type == sstInsert) return new TInsertSqlStatement(vendor);
    if (type == sstUpdate) return new TUpdateSqlStatement(vendor);
    if (type == sstDelete) return new TDeleteSqlStatement(vendor);
    if (type == sstMerge) return new TMergeSqlStatement(vendor);
        for (const ClassOfType& c : kClasses)
        if (c.type == type) return new TKxStatementShell(c.className, vendor, type);
    return nullptr;  // TUnknownSqlStatement with the type set
}

}  // namespace zant
