// TCreateTableSqlStatement, the statement object of CREATE TABLE: the grammar's raw node bound
// into the created table with one column per column definition and its table constraints, or
// the nested query of CREATE TABLE ... AS; its rebuilt text, walk and layout
// (createtablestatement.cpp). Its XML is the tree XML of its walk.
#pragma once

#include <vector>

#include "statements/sqlstatement.h"

namespace zant {

class TKx_CreateTableStmt;
class TKx_DummyNode;
class TKx_List;

/// TCreateTableSqlStatement – CREATE TABLE; statement type sstCreateTable, node tag
/// T_CreateTableStmt. TargetTable (owned by the statement) is the created table: its Fields and
/// ResolvedColumns hold the column definitions, its Constraints the table constraints.
class TCreateTableSqlStatement : public TCustomSqlStatement {
public:
    explicit TCreateTableSqlStatement(TDbVendor vendor = DbVMssql);
    ~TCreateTableSqlStatement() override;
    const char* ClassName() const override { return "TCreateTableSqlStatement"; }
    /// Makes the printer TCreateTableSqlStatementPP (engine/printers) once.
    void CreatePP() override;

    /// The temporary-table words; tttnone for a plain table. Set by binding.
    TkxTempTableType TempTableType = tttnone;
    /// The AS query; owned through yaccobj; nullptr when none.
    TSelectSqlStatement* SelectStmt = nullptr;
    /// The file-group name after TEXTIMAGE_ON; nullptr when none.
    TSourceToken* TextImageOnName = nullptr;
    /// AS before the query: the source token after binding, else a token of the statement with
    /// the text "as".
    TSourceToken* AsToken = nullptr;
    /// The word before AS (MySQL IGNORE or REPLACE); a token of the statement with empty text.
    TSourceToken* IgnoreReplaceToken = nullptr;
    /// Oracle ON COMMIT DELETE|PRESERVE ROWS (its four words); nullptr when none.
    TKx_DummyNode* OnCommitClause = nullptr;
    /// Oracle physical properties (segment attributes, ORGANIZATION ..., CLUSTER); nullptr when
    /// none.
    TKx_Node* PhysicalProperties = nullptr;
    /// Oracle table properties (CACHE, parallel clause, LOB storage); nullptr when none.
    TKx_Node* TableProperties = nullptr;
    /// The table properties were written before the physical properties.
    bool TablePropertiesFirst = false;

    /// The raw node; nullptr when the root is missing or of another kind.
    TKx_CreateTableStmt* rawCreateTable() const;

    /// Binds the root: 0, or -1 without a CREATE TABLE root or when binding raised.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void BuildSql() override;

    void p3_linebreak() override;
    void p3_subnode() override;
    void p3_alignsubnode() override;

private:
    /// Column definitions become columns of TargetTable, table constraints its constraints.
    void analyzeElementList(TKx_List* list);
    /// The names of CREATE TABLE t (a, b) AS query become columns without a data type.
    void analyzeNameList(TKx_List* list);
    /// Reports a column whose data type is written as NULL or DEFAULT.
    void checkDataType(TKxField* field);
    /// The Oracle properties in the order they were written.
    std::vector<TKx_Node*> oracleProperties() const;
    /// The statement's own "as" token (owned through the component tree).
    TSourceToken* DefaultAs_ = nullptr;
};

class TKxConstraint;

/// Gives the key and referenced column names of a constraint the column-name case: a word that is
/// a keyword elsewhere (LineNo) is a name there. The tokens are also marked ttObjField.
void markConstraintColumnNames(TKxConstraint* constraint);

class TKxColumnDef;
class TKxField;

/// Binds a computed column's expression (AS expr [PERSISTED [NOT NULL]]) to its field and
/// parses the expression.
void bindComputedColumn(TKxField* field, TKxColumnDef* def, TCustomSqlStatement* statement);

/// Lays out a created table's columns (when withColumns) after their "(" under the column-list
/// options, then its table constraints: CREATE TABLE and the table form of CREATE TYPE.
void layoutTableElements(TCustomSqlStatement* statement, TKxTable* table, TSourceToken* open,
                         bool withColumns);

}  // namespace zant
