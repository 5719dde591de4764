// The short Oracle-only statements bound from the raw nodes of the Oracle SQL grammar: COMMENT ON,
// CREATE SEQUENCE and CREATE SYNONYM. Each reads its root, rebuilds its text from the root's
// tokens and names, walks them in source order and, for CREATE SEQUENCE, puts each option on a
// line of its own.
#pragma once

#include "statements/sqlstatement.h"

namespace zant {

class TKx_Attr;
class TKx_List;
class _TOracleCommentOnSqlStmt;
class _TOracleCreateSequenceStmt;
class _TOracleCreateSynonymStmt;

/// TCustomOracleSqlStmt – base of the Oracle statement classes; no members of its own.
class TCustomOracleSqlStmt : public TCustomSqlStatement {
public:
    explicit TCustomOracleSqlStmt(TDbVendor vendor) : TCustomSqlStatement(vendor) {}
    const char* ClassName() const override { return "TCustomOracleSqlStmt"; }
};

/// TOracleCommentOnSqlStmt – COMMENT ON <object> name IS 'text'; type sstOracleComment.
class TOracleCommentOnSqlStmt : public TCustomOracleSqlStmt {
public:
    explicit TOracleCommentOnSqlStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TOracleCommentOnSqlStmt"; }
    /// Reads the comment string and object kind; resolves a table, column or materialized-view
    /// name (operator, index type and mining-model names are left as written).
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void BuildSql() override;
    WideString GetAsPrettyText() override;
    /// The table of the commented name (emp of TABLE emp, of COLUMN hr.emp.sal) is a table of
    /// the statement: its token is kept with the statement's table tokens.
    void DoOnTableTokenEvent(TKxComponent* sender, TSourceToken* token, bool flag) override;
    /// The commented column (sal of COLUMN hr.emp.sal) is a column the statement gives to its
    /// table.
    void DoOnFieldTokenEvent(TKxComponent* sender, TSourceToken* columnToken,
                             TSourceToken* tableToken, bool flag) override;

    TKx_Attr* CommentObject = nullptr;  ///< the resolved name; nullptr for the others
    WideString CommentText;             ///< the comment string as written, quotes kept
    TDBObjType CommentObjectType = ttObjUnknown;

private:
    _TOracleCommentOnSqlStmt* raw() const;
    WideString words(bool pretty) const;
};

/// TOracleCreateSequenceStmt – CREATE SEQUENCE name [options]; type sstOracleCreateSequence.
class TOracleCreateSequenceStmt : public TCustomOracleSqlStmt {
public:
    explicit TOracleCreateSequenceStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TOracleCreateSequenceStmt"; }
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The head on one line, then each option on a line of its own indented by IdentLen.
    void BuildSql() override;
    /// Each option starts a line indented by IdentLen.
    void p3_linebreak() override;

    TKx_Attr* SequenceName = nullptr;
    TKx_List* SequenceOptions = nullptr;  ///< of TKx_SequenceOption; nullptr without options

private:
    _TOracleCreateSequenceStmt* raw() const;
};

/// TOracleCreateSynonymStmt – CREATE [OR REPLACE] [PUBLIC] SYNONYM name FOR target; type
/// sstOracleCreateSynonym.
class TOracleCreateSynonymStmt : public TCustomOracleSqlStmt {
public:
    explicit TOracleCreateSynonymStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TOracleCreateSynonymStmt"; }
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void BuildSql() override;

    TKx_Attr* SynonymName = nullptr;
    TKx_Attr* SynonymTarget = nullptr;  ///< left unclassified
    bool IsPublic = false;

private:
    _TOracleCreateSynonymStmt* raw() const;
};

/// A new statement of the three classes above for its type; nullptr for any other type.
TCustomSqlStatement* MakeOracleSmallStatement(TSqlStatementType type, TDbVendor vendor);

}  // namespace zant
