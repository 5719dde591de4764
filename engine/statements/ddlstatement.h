// The statement objects of CREATE VIEW (also ALTER VIEW and CREATE OR ALTER VIEW), CREATE
// INDEX and ALTER INDEX: the grammar's raw nodes bound into the view name, columns and query, or the index's
// table, key columns and joins; their rebuilt texts, walks and layouts (ddlstatement.cpp). Their
// XML is the tree XML of their walks.
#pragma once

#include <memory>

#include "statements/sqlstatement.h"

namespace zant {

class TKx_CreateViewSqlStatement;
class TKx_CreateIndexSqlStatement;
class TKx_Attr;
class TKx_List;

/// TCreateViewSqlStatement – CREATE VIEW; statement type sstCreateView (sstMssqlAlterView for
/// ALTER VIEW), node tag T_CreateViewStmt.
class TCreateViewSqlStatement : public TCustomSqlStatement {
public:
    explicit TCreateViewSqlStatement(TDbVendor vendor = DbVMssql,
                                     TSqlStatementType type = sstCreateView);
    const char* ClassName() const override { return "TCreateViewSqlStatement"; }
    /// Makes the printer TCreateViewSqlStatementPP (engine/printers) once.
    void CreatePP() override;

    TForceOptionType ForceOption = fotNone;
    TReplaceOptionType ReplaceOption = rotNone;
    /// The view's column names (qualified names); nullptr when none.
    TKx_List* column_list = nullptr;
    /// The query; owned through yaccobj; nullptr when none.
    TSelectSqlStatement* SubQuery = nullptr;
    TViewRestrictionType ViewRestriction = vrtNone;
    /// The constraint name of the restriction; empty when none.
    WideString RestrinctionCntName;
    /// The Oracle view alias clause; nullptr when none.
    TKx_Node* AliasClause = nullptr;
    /// The view name; nullptr before binding.
    TKx_Attr* ViewNameAttr = nullptr;

    /// The text of the view name; empty when none.
    WideString GetViewName() const;
    WideString GetName() const override { return GetViewName(); }
    TKx_CreateViewSqlStatement* rawView() const;

    /// Binds the root: 0, or -1 without a CREATE VIEW root or when binding raised.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void BuildSql() override;
    void p3_linebreak() override;
    void p3_subnode() override;

    /// The words before VIEW as written (CREATE, ALTER, CREATE OR ALTER, CREATE OR REPLACE).
    std::vector<TSourceToken*> leadingTokens() const;
    /// The VIEW and AS keywords; nullptr when absent.
    TSourceToken* viewToken() const;
    TSourceToken* asToken() const;

private:
    /// The Oracle alias, object or XMLType view clause that is present; nullptr for none.
    TKx_Node* oracleViewClause() const;
};

/// TCreateIndexSqlStatement – CREATE INDEX; statement type sstCreateIndex, node tag
/// T_CreateIndexStmt. The key columns are the statement's Fields; the join of CREATE JOIN INDEX
/// is in the join list.
class TCreateIndexSqlStatement : public TCustomSqlStatement {
public:
    explicit TCreateIndexSqlStatement(TDbVendor vendor = DbVMssql);
    ~TCreateIndexSqlStatement() override;
    const char* ClassName() const override { return "TCreateIndexSqlStatement"; }
    /// Makes the printer TCreateIndexSqlStatementPP (engine/printers) once.
    void CreatePP() override;

    /// The index kinds (UNIQUE, CLUSTERED, XML …); empty before binding.
    TCreateIndexOptionSet CreateIndexOptions;
    /// The indexed table (its name is not resolved); owned by the statement.
    TKxTable* Table = nullptr;
    /// The joins of CREATE JOIN INDEX ... FOR; owned.
    std::unique_ptr<TKxJoinList> JoinList;
    /// The index name node; nullptr when none.
    TKx_Node* IndexNameNode = nullptr;

    /// The text of the index name node; empty when none.
    WideString GetIndexName() const;
    WideString GetName() const override { return GetIndexName(); }
    TKx_CreateIndexSqlStatement* rawIndex() const;

    /// Binds the root: 0, or -1 without a CREATE INDEX root or when binding raised.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void BuildSql() override;
    void p3_linebreak() override;
    void p3_subnode() override;

private:
    /// Each key column becomes a field of the statement (ExpressionToField).
    void analyzeElementList(TKx_List* list);
};

/// TAlterIndexSqlStatement – ALTER INDEX; statement type sstAlterIndex, node tag
/// T_AlterIndexStmt. Binds the index and table names; its text is its source text and its
/// tokens take the default layout.
class TAlterIndexSqlStatement : public TCustomSqlStatement {
public:
    explicit TAlterIndexSqlStatement(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TAlterIndexSqlStatement"; }

    /// The index name (nullptr for ALL) and the table name, as the grammar built them.
    TKx_Node* indexName = nullptr;
    TKx_Node* tablename = nullptr;

    /// Binds the root: 0, or -1 without an ALTER INDEX root.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    /// The texts of the statement's tokens as they stand, blanks and line breaks included.
    void BuildSql() override;
};

}  // namespace zant
