// The statement objects of DROP TABLE, DROP VIEW, DROP INDEX and TRUNCATE TABLE of the Oracle,
// MySQL and DB2 scripts: the grammar's raw nodes bound into names, flags and the dropped tables,
// their rebuilt texts and walks. They have no layout steps: their tokens take the default layout.
// A tree that leaves a word of the statement outside the walk is not bound, so the statement
// goes to the fallback formatter with every word kept.
#pragma once

#include "statements/sqlstatement.h"

namespace zant {

class TKx_Attr;
class TKx_DropTableStmt;
class TKx_DropViewSqlStatement;
class TKx_DropIndexSqlStatement;
class TKx_TruncateTable;

/// TDropViewSqlStatement – DROP VIEW; statement type sstDropView, node tag T_DropViewStmt.
class TDropViewSqlStatement : public TCustomSqlStatement {
public:
    explicit TDropViewSqlStatement(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TDropViewSqlStatement"; }
    /// Makes the printer TDropViewSqlStatementPP (engine/printers) once.
    void CreatePP() override;

    /// The view name's text; empty before binding.
    WideString ViewName;
    /// The view name node; nullptr before binding.
    TKx_Node* ViewNameNode = nullptr;
    /// CASCADE CONSTRAINTS was written; false before binding.
    bool IsCascade = false;
    void SetViewName(const WideString& value) { ViewName = value; }
    void SetIsCascade(bool value) { IsCascade = value; }

    /// The text of the name node; empty without one.
    WideString GetName() const override;
    TKx_DropViewSqlStatement* rawDropView() const;

    /// Binds the root: 0, or -1 without a DROP VIEW root or when binding raised; 1 (not
    /// parsed, no error) when the tree leaves a word out.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    /// DROP, VIEW, the name and CASCADE CONSTRAINTS when written.
    void Iterate(TKxVisitorAbs* visitor) override;
    /// "drop view " name, then " cascade constraints" when IsCascade.
    void BuildSql() override;
};

/// TDropIndexSqlStatement – DROP INDEX; statement type sstDropIndex, node tag T_DropIndexStmt.
class TDropIndexSqlStatement : public TCustomSqlStatement {
public:
    explicit TDropIndexSqlStatement(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TDropIndexSqlStatement"; }
    /// Makes the printer TDropIndexSqlStatementPP (engine/printers) once.
    void CreatePP() override;

    /// The index name's text; empty before binding.
    WideString IndexName;
    /// The index name node; nullptr before binding.
    TKx_Node* IndexNameNode = nullptr;
    /// FORCE was written; false before binding.
    bool WithForce = false;
    void SetIndexName(const WideString& value) { IndexName = value; }
    void SetWithForce(bool value) { WithForce = value; }

    /// The text of the name node; empty without one.
    WideString GetName() const override;
    TKx_DropIndexSqlStatement* rawDropIndex() const;

    /// As DROP VIEW.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    /// DROP, INDEX, the name and FORCE when written.
    void Iterate(TKxVisitorAbs* visitor) override;
    /// "drop index " name, then " force" when WithForce.
    void BuildSql() override;
};

/// TDropTableSqlStatement – DROP TABLE; statement type sstDropTable, node tag T_DropTableStmt.
/// Each dropped table is a table of the statement (Tables) with the effect tetDrop.
class TDropTableSqlStatement : public TCustomSqlStatement {
public:
    explicit TDropTableSqlStatement(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TDropTableSqlStatement"; }
    /// Makes the printer TDropTableSqlStatementPP (engine/printers) once.
    void CreatePP() override;

    /// The temporary-table words; tttnone for a plain table.
    TkxTempTableType TempTableType = tttnone;
    /// A table name text a caller sets; the binding leaves it alone.
    WideString Tablename;
    /// A name node a caller may set; the binding leaves it alone (GetName answers the first
    /// dropped table's name without one).
    TKx_Node* TableNameNode = nullptr;
    /// MySQL IF EXISTS, RESTRICT and CASCADE; bound from the tree so that the rebuilt text
    /// keeps them.
    bool MySQL_if_exists = false;
    bool IsRestrict = false;
    bool IsCascade = false;
    void SetTempTableType(TkxTempTableType value) { TempTableType = value; }
    void SetTablename(const WideString& value) { Tablename = value; }
    void SetMySQL_if_exists(bool value) { MySQL_if_exists = value; }
    void SetIsRestrict(bool value) { IsRestrict = value; }
    void SetIsCascade(bool value) { IsCascade = value; }

    /// The text of TableNameNode, else the first dropped table's name; empty without either.
    WideString GetName() const override;
    /// The text SetAsText stored when not empty; else, when bound, the script's text from the
    /// first to the last token the walk visits; else the base text.
    WideString GetAsText() override;
    TKx_DropTableStmt* rawDropTable() const;

    /// The temporary words, the IF EXISTS words and the trailing tokens as the tree holds them
    /// (CASCADE and CONSTRAINTS of the DB2 form are its raw tokens 2 and 3); nullptr when absent.
    TSourceToken* temporaryToken(int i) const;
    TSourceToken* ifExistsToken(int i) const;
    TSourceToken* behaviourToken() const;
    TSourceToken* cascadeToken() const;
    TSourceToken* constraintsToken() const;
    TSourceToken* purgeToken() const;

    /// Binds the root: the dropped tables (one per name of the MySQL name list, else the one
    /// name), the temporary kind and the MySQL flags. 0; -1 without a DROP TABLE root or when
    /// binding raised; 1 (not parsed, no error) when the tree leaves a word out.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    /// DROP, the temporary words, TABLE, IF EXISTS, the tables with their commas, RESTRICT or
    /// CASCADE, CASCADE CONSTRAINTS, PURGE and the terminator.
    void Iterate(TKxVisitorAbs* visitor) override;
    /// "drop [temporary ]table [if exists ]" the tables joined by "," and the trailing words.
    void BuildSql() override;
};

/// TTruncateTable – TRUNCATE TABLE; statement type sstTruncateTable (node tag T_TruncateTable).
class TTruncateTable : public TCustomSqlStatement {
public:
    explicit TTruncateTable(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TTruncateTable"; }

    /// Copied from the tree by the binding; nullptr before.
    TSourceToken* TruncateToken = nullptr;
    TSourceToken* TableToken = nullptr;
    /// The word after the name (DB2 IMMEDIATE); nullptr when none.
    TSourceToken* TrailingToken = nullptr;
    TKx_Attr* TableName = nullptr;

    /// The base binding, then the tree's tokens and the resolved table name: 0; -1 without a
    /// TRUNCATE root (the base binding has marked the statement parsed) or when binding raised;
    /// 1 (not parsed, no error) when the tree leaves a word out.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    /// TRUNCATE, TABLE, the name and the trailing word, each when set.
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The words as written, one blank apart.
    void BuildSql() override;
};

/// Whether a walk of the statement visits every word of it (its solid tokens but the
/// terminator): a bound statement must write all of them.
bool WalkCoversStatement(TCustomSqlStatement* statement);

}  // namespace zant
