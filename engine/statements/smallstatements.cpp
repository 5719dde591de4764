// The short statements that are their tokens (see the header).
#include "statements/smallstatements.h"

#include "core/kxerror.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"

namespace zant {

namespace {

// The tokens' texts up to the first token with code 0; comments are left out, blanks and line
// breaks stay.
WideString tokensWithoutComments(const TSourceTokenList* tokens) {
    WideString text;
    for (int i = 0; i < tokens->Count(); ++i) {
        const TSourceToken* t = tokens->GetItem(i);
        // Stops rather than skips, so nothing after the first such token reaches the text.
        if (t->TokenCode == 0) break;
        if (t->IsComment()) continue;
        text += t->AsText;
    }
    return text;
}

}  // namespace

TCommitSqlStatement::TCommitSqlStatement(TDbVendor vendor) : TCustomSqlStatement(vendor) {
    NodeTag = T_CommitStmt;
    SqlStatementType = sstCommit;
}

void TCommitSqlStatement::BuildSql() { SqlText = tokensWithoutComments(SourceTokenList.get()); }

int TCommitSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomSqlStatement::DoParseStatement(owner);
    // Set whatever the base returned, so Parsed does not tell success from failure; the returned
    // result does.
    Parsed = true;
    return result;
}

// Unlike the base walk this one does not stop at the terminator.
void TCommitSqlStatement::Iterate(TKxVisitorAbs* visitor) {
    if (visitor == nullptr || !visitor->Enabled) return;
    // Depth is raised once here and lowered once on each way out below, so nested walks see the
    // right level.
    ++visitor->Depth;
    visitor->PreExecute(this);
    for (int i = 0; i < SourceTokenList->Count(); ++i) {
        TSourceToken* t = SourceTokenList->GetItem(i);
        if (t->TokenCode == 0) break;
        if (t->TokenType == ttReturn || t->TokenType == ttWhiteSpace || t->IsComment()) continue;
        try {
            t->Iterate(visitor);
        } catch (const std::exception&) {
            // Depth is restored before the new error leaves, since the code after the loop is not
            // reached; PostExecute is not called in this case. The new message names the class and
            // drops the text of the caught error.
            --visitor->Depth;
            throw EKxError(std::string(ClassName()) + " Iterate");
        }
    }
    visitor->PostExecute(this);
    --visitor->Depth;
}

TRollbackSqlStatement::TRollbackSqlStatement(TDbVendor vendor) : TCustomSqlStatement(vendor) {
    NodeTag = T_Rollback;
    SqlStatementType = sstRollback;
}

void TRollbackSqlStatement::BuildSql() { SqlText = tokensWithoutComments(SourceTokenList.get()); }

int TRollbackSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomSqlStatement::DoParseStatement(owner);
    // As with COMMIT, marked parsed even when the base result reports a failure.
    Parsed = true;
    return result;
}

TSavepointSqlStatement::TSavepointSqlStatement(TDbVendor vendor) : TCustomSqlStatement(vendor) {
    NodeTag = T_Savepoint;
    SqlStatementType = sstSavepoint;
}

// SET TRANSACTION and LOCK TABLE inherit this text; CALL replaces it with its raw text.
void TSavepointSqlStatement::BuildSql() { SqlText = tokensWithoutComments(SourceTokenList.get()); }

TSetTranscationSqlStatement::TSetTranscationSqlStatement(TDbVendor vendor)
    : TSavepointSqlStatement(vendor) {
    // The base constructor has already stored the SAVEPOINT tag and type, so both must be
    // overwritten here, or the statement would pass for a SAVEPOINT.
    NodeTag = T_Settransaction;
    SqlStatementType = sstSettransaction;
}

TLockTableSqlStatement::TLockTableSqlStatement(TDbVendor vendor) : TSavepointSqlStatement(vendor) {
    // Replaces the SAVEPOINT tag and type in the same way.
    NodeTag = T_LockTable;
    SqlStatementType = sstLockTable;
}

TOracleCallSqlStatement::TOracleCallSqlStatement(TDbVendor vendor)
    : TSavepointSqlStatement(vendor) {
    NodeTag = T_OracleCall;
    SqlStatementType = sstOracleCall;
}

// The caller owns the returned object. A further class needs its own case here, as its type would
// otherwise give nullptr.
TCustomSqlStatement* MakeSmallStatement(TSqlStatementType type, TDbVendor vendor) {
    switch (type) {
        case sstCommit:
            return new TCommitSqlStatement(vendor);
        case sstRollback:
            return new TRollbackSqlStatement(vendor);
        case sstSavepoint:
            return new TSavepointSqlStatement(vendor);
        case sstSettransaction:
            return new TSetTranscationSqlStatement(vendor);
        case sstLockTable:
            return new TLockTableSqlStatement(vendor);
        case sstOracleCall:
            return new TOracleCallSqlStatement(vendor);
        default:
            return nullptr;
    }
}

}  // namespace zant
