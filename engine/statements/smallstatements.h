// The short statements without a model of their own: COMMIT, ROLLBACK, SAVEPOINT, SET
// TRANSACTION, LOCK TABLE and CALL. Their text is the text of their tokens; they keep no parse
// tree and are laid out by the statement base over their tokens.
#pragma once

#include "statements/sqlstatement.h"

namespace zant {

/// TCommitSqlStatement – COMMIT; tag T_CommitStmt, type sstCommit.
class TCommitSqlStatement : public TCustomSqlStatement {
public:
    explicit TCommitSqlStatement(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TCommitSqlStatement"; }
    /// The tokens' texts up to the first token with code 0, comments left out.
    void BuildSql() override;
    WideString GetAsPrettyText() override { return GetPreparedSqlText(); }
    /// The base binding, then marked parsed.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    /// Every token but blanks, line breaks and comments, up to the first with code 0; a token
    /// whose walk raises ends the walk with an error naming the class.
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TRollbackSqlStatement – ROLLBACK; tag T_Rollback, type sstRollback.
class TRollbackSqlStatement : public TCustomSqlStatement {
public:
    explicit TRollbackSqlStatement(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TRollbackSqlStatement"; }
    void BuildSql() override;
    WideString GetAsPrettyText() override { return GetPreparedSqlText(); }
    int DoParseStatement(TCustomSqlStatement* owner) override;
};

/// TSavepointSqlStatement – SAVEPOINT; tag T_Savepoint, type sstSavepoint. Base of SET
/// TRANSACTION, LOCK TABLE and CALL.
class TSavepointSqlStatement : public TCustomSqlStatement {
public:
    explicit TSavepointSqlStatement(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TSavepointSqlStatement"; }
    void BuildSql() override;
    WideString GetAsPrettyText() override { return GetPreparedSqlText(); }
};

/// TSetTranscationSqlStatement – SET TRANSACTION; tag T_Settransaction, type sstSettransaction.
class TSetTranscationSqlStatement : public TSavepointSqlStatement {
public:
    explicit TSetTranscationSqlStatement(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TSetTranscationSqlStatement"; }
};

/// TLockTableSqlStatement – LOCK TABLE; tag T_LockTable, type sstLockTable.
class TLockTableSqlStatement : public TSavepointSqlStatement {
public:
    explicit TLockTableSqlStatement(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TLockTableSqlStatement"; }
};

/// TOracleCallSqlStatement – CALL; tag T_OracleCall, type sstOracleCall. Its text is its raw
/// text, comments included.
class TOracleCallSqlStatement : public TSavepointSqlStatement {
public:
    explicit TOracleCallSqlStatement(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TOracleCallSqlStatement"; }
    void BuildSql() override { SqlText = GetRawSqlText(); }
    WideString GetAsPrettyText() override { return GetRawSqlText(); }
};

/// A new statement of the six classes above for its type; nullptr for any other type.
TCustomSqlStatement* MakeSmallStatement(TSqlStatementType type, TDbVendor vendor);

}  // namespace zant
