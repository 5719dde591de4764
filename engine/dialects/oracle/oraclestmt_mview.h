// CREATE MATERIALIZED VIEW and CREATE MATERIALIZED VIEW LOG bound from the raw nodes of the
// Oracle SQL grammar: the defining query as a nested SELECT statement, rebuilt and pretty
// texts, walks in source order and a layout with one clause a line.
#pragma once

#include "dialects/oracle/oraclestmt_small.h"

namespace zant {

class TSelectSqlStatement;
class _TOracleCreateMaterializedViewStmt;
class _TOracleCreateMaterializedViewLogStmt;

/// TOracleCreateMaterializedViewStmt – CREATE MATERIALIZED VIEW name [clauses] AS query; type
/// sstOracleCreateMaterializedView.
class TOracleCreateMaterializedViewStmt : public TCustomOracleSqlStmt {
public:
    explicit TOracleCreateMaterializedViewStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TOracleCreateMaterializedViewStmt"; }
    /// Binds the query as a nested SELECT statement (kept in yaccobj); -1 without the root, when
    /// the query's binding fails or when the walk misses one of the statement's tokens.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The head on one line, each present clause on a line of its own, then AS and the query
    /// with its later lines under its first character.
    void BuildSql() override;
    WideString GetAsPrettyText() override;
    /// A line break before OF, ON PREBUILT, CACHE, BUILD, FOR UPDATE, QUERY REWRITE and AS.
    void p3_linebreak() override;
    void p3_subnode() override;

    /// The defining query; nullptr before binding.
    TSelectSqlStatement* QueryStatement = nullptr;

private:
    _TOracleCreateMaterializedViewStmt* raw() const;
    WideString text(bool pretty);
};

/// TOracleCreateMaterializedViewLogStmt – CREATE MATERIALIZED VIEW LOG ON table [options]
/// [parallel] [WITH items] [INCLUDING|EXCLUDING NEW VALUES]; type
/// sstOracleCreateMaterializedViewLog.
class TOracleCreateMaterializedViewLogStmt : public TCustomOracleSqlStmt {
public:
    explicit TOracleCreateMaterializedViewLogStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TOracleCreateMaterializedViewLogStmt"; }
    /// Binds nothing beyond the keyword case of its words; -1 without the root or when the walk
    /// misses one of the statement's tokens.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The pretty text, the terminator after it.
    void BuildSql() override;
    /// The head, then each option, the parallel clause, the WITH list and NEW VALUES on lines
    /// of their own.
    WideString GetAsPrettyText() override;
    /// A line break before WITH and before INCLUDING or EXCLUDING.
    void p3_linebreak() override;
    void p3_subnode() override;

private:
    _TOracleCreateMaterializedViewLogStmt* raw() const;
};

/// A new statement of the two classes above for its type; nullptr for any other type.
TCustomSqlStatement* MakeOracleMaterializedViewStatement(TSqlStatementType type,
                                                         TDbVendor vendor);

}  // namespace zant
