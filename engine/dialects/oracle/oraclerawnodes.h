// Raw nodes of the Oracle-only statements as the Oracle SQL grammar builds them: COMMENT ON,
// CREATE SEQUENCE, CREATE SYNONYM, CREATE MATERIALIZED VIEW and CREATE MATERIALIZED VIEW LOG
// (plain holders of tokens and child nodes, which their statement classes read, walk and write),
// and the clause nodes of those statements: the refresh clause with its options and the log's
// options and WITH items. Nothing here owns a token or a child node.
#pragma once

#include "core/kxnode.h"
#include "dialects/oracle/oracleclausenodes.h"

namespace zant {

class TKx_Attr;

/// _TOracleCommentOnSqlStmt – COMMENT ON TABLE|COLUMN|OPERATOR|INDEXTYPE|MATERIALIZED VIEW|MINING
/// MODEL name IS 'text'; tag T_OracleCommentOnSqlStmt. Exactly one object form is filled.
class _TOracleCommentOnSqlStmt : public TKx_Node {
public:
    explicit _TOracleCommentOnSqlStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleCommentOnSqlStmt"; }

    /// The object's kind, set by the grammar rule: ttObjTable, ttObjField, ttobjOperator,
    /// ttobjIndexType, ttobjMaterializedView or ttobjMiningModel; ttObjUnknown at creation.
    TDBObjType ObjectKind = ttObjUnknown;
    TSourceToken* Comment = nullptr;        ///< COMMENT
    TSourceToken* On = nullptr;             ///< ON
    TSourceToken* Table = nullptr;          ///< TABLE
    TKx_Attr* TableName = nullptr;          ///< the table name
    TSourceToken* Column = nullptr;         ///< COLUMN
    TKx_Attr* ColumnName = nullptr;         ///< the column name
    TSourceToken* Operator = nullptr;       ///< OPERATOR
    TKx_Attr* OperatorName = nullptr;       ///< the operator name
    TSourceToken* Indextype = nullptr;      ///< INDEXTYPE
    TKx_Attr* IndextypeName = nullptr;      ///< the index type name
    TSourceToken* Materialized = nullptr;   ///< MATERIALIZED
    TSourceToken* View = nullptr;           ///< VIEW
    TKx_Attr* ViewName = nullptr;           ///< the materialized view name
    TSourceToken* Mining = nullptr;         ///< MINING
    TSourceToken* Model = nullptr;          ///< MODEL
    TKx_Attr* ModelName = nullptr;          ///< the mining model name
    TSourceToken* Is = nullptr;             ///< IS
    TSourceToken* CommentString = nullptr;  ///< the comment string
};

/// _TOracleCreateSequenceStmt – CREATE SEQUENCE name [options]; tag T_OracleCreateSequenceStmt.
class _TOracleCreateSequenceStmt : public TKx_Node {
public:
    explicit _TOracleCreateSequenceStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleCreateSequenceStmt"; }

    TSourceToken* Create = nullptr;    ///< CREATE
    TSourceToken* Sequence = nullptr;  ///< SEQUENCE
    TKx_Attr* SequenceName = nullptr;  ///< the sequence name
    /// The options (INCREMENT BY n, START WITH n, NOCACHE, ...), each a node holding its keyword,
    /// an optional second keyword and an optional value; nullptr when none.
    TKx_List* Options = nullptr;
};

/// _TOracleCreateSynonymStmt – CREATE [OR REPLACE] [PUBLIC] SYNONYM name FOR target; tag
/// T_OracleCreateSynonymStmt.
class _TOracleCreateSynonymStmt : public TKx_Node {
public:
    explicit _TOracleCreateSynonymStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleCreateSynonymStmt"; }

    TSourceToken* Create = nullptr;   ///< CREATE
    TSourceToken* Or = nullptr;       ///< OR; set together with Replace
    TSourceToken* Replace = nullptr;  ///< REPLACE
    TSourceToken* Public = nullptr;   ///< PUBLIC; nullptr when not written
    TSourceToken* Synonym = nullptr;  ///< SYNONYM
    TKx_Attr* SynonymName = nullptr;  ///< the synonym name
    TSourceToken* For = nullptr;      ///< FOR
    TKx_Attr* Target = nullptr;       ///< the object the synonym stands for
};

/// _TOracleCreateMaterializedViewStmt – CREATE MATERIALIZED VIEW name with its clauses and AS
/// query; tag T_OracleCreateMaterializedViewStmt. Filled once by setElements.
class _TOracleCreateMaterializedViewStmt : public TKx_Node {
public:
    explicit _TOracleCreateMaterializedViewStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleCreateMaterializedViewStmt"; }

    TSourceToken* Create = nullptr;            ///< CREATE
    TSourceToken* Materialized = nullptr;      ///< MATERIALIZED
    TSourceToken* View = nullptr;              ///< VIEW
    TKx_Attr* ViewName = nullptr;              ///< the view name
    TKx_Node* ColumnAliases = nullptr;         ///< _TOracleViewAliasClause
    TSourceToken* Of = nullptr;                ///< OF; set together with TypeName
    TKx_Attr* TypeName = nullptr;              ///< the object type name
    TSourceToken* PrebuiltOn = nullptr;        ///< ON of ON PREBUILT TABLE
    TSourceToken* Prebuilt = nullptr;          ///< PREBUILT
    TSourceToken* PrebuiltTable = nullptr;     ///< TABLE
    TSourceToken* ReducedWith = nullptr;       ///< WITH or WITHOUT
    TSourceToken* Reduced = nullptr;           ///< REDUCED
    TSourceToken* ReducedPrecision = nullptr;  ///< PRECISION
    TKx_Node* PhysicalProperties = nullptr;    ///< _TOraclePhysical_properties
    TSourceToken* Cache = nullptr;             ///< CACHE or NOCACHE
    TKx_Node* Parallel = nullptr;              ///< _TOracleParallel_clause
    TSourceToken* Build = nullptr;             ///< BUILD; set together with BuildWhen
    TSourceToken* BuildWhen = nullptr;         ///< IMMEDIATE or DEFERRED
    TKx_Node* UsingIndex = nullptr;            ///< _TOracleUsingIndexClause
    TKx_Node* Refresh = nullptr;               ///< _TOracleCreate_mv_refresh
    TSourceToken* For = nullptr;               ///< FOR of FOR UPDATE
    TSourceToken* Update = nullptr;            ///< UPDATE
    TSourceToken* EnableDisable = nullptr;     ///< ENABLE or DISABLE of QUERY REWRITE
    TSourceToken* Query = nullptr;             ///< QUERY
    TSourceToken* Rewrite = nullptr;           ///< REWRITE
    TSourceToken* As = nullptr;                ///< AS
    TKx_Node* QueryNode = nullptr;             ///< the query's raw SELECT node

    /// Fills the node from the grammar's pieces. The clauses c1 to c9 are the grammar's holders
    /// (TKx_DummyNode, stored tokens Token1, Token2, ...; child nodes Node1, Node2): c1 the
    /// column alias clause itself; c2 Token1 OF and Node1 the type name; c3 Token1..Token6 the
    /// prebuilt clause; c4 the physical properties itself; c5 Token1 CACHE or NOCACHE, Node1 the
    /// parallel clause and Node2 a holder with BUILD and IMMEDIATE|DEFERRED; c6 the USING INDEX
    /// clause itself; c7 the refresh clause itself; c8 Token1, Token2 FOR UPDATE; c9 Token1 to
    /// Token3 ENABLE|DISABLE QUERY REWRITE. Any of them may be nullptr.
    void setElements(TSourceToken* create, TSourceToken* materialized, TSourceToken* view,
                     TKx_Attr* name, TKx_Node* c1, TKx_Node* c2, TKx_Node* c3, TKx_Node* c4,
                     TKx_Node* c5, TKx_Node* c6, TKx_Node* c7, TKx_Node* c8, TKx_Node* c9,
                     TSourceToken* as, TKx_Node* query);
};

/// _TOracleCreateMaterializedViewLogStmt – CREATE MATERIALIZED VIEW LOG ON table [options]
/// [parallel] [WITH items] [INCLUDING|EXCLUDING NEW VALUES]; tag
/// T_OracleCreateMaterializedViewLogStmt. Filled once by setElements.
class _TOracleCreateMaterializedViewLogStmt : public TKx_Node {
public:
    explicit _TOracleCreateMaterializedViewLogStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleCreateMaterializedViewLogStmt"; }

    TSourceToken* Create = nullptr;        ///< CREATE
    TSourceToken* Materialized = nullptr;  ///< MATERIALIZED
    TSourceToken* View = nullptr;          ///< VIEW
    TSourceToken* Log = nullptr;           ///< LOG
    TSourceToken* On = nullptr;            ///< ON
    TKx_Attr* TableName = nullptr;         ///< the master table
    /// The log options (_TOracleCreatematerializedviewlog_option); nullptr when none.
    TKx_List* Options = nullptr;
    TKx_Node* Parallel = nullptr;  ///< _TOracleParallel_clause
    TSourceToken* With = nullptr;  ///< WITH; set together with WithItems
    /// The WITH items (_TOracleCreatematerializedviewlog_withoption).
    TKx_List* WithItems = nullptr;
    TSourceToken* NewValuesKind = nullptr;  ///< INCLUDING or EXCLUDING
    TSourceToken* New = nullptr;            ///< NEW
    TSourceToken* Values = nullptr;         ///< VALUES

    /// Fills the node from the grammar's pieces: c1 the parallel clause itself; c2 a holder
    /// (TKx_DummyNode) whose Token1 is WITH and whose Node1 is the list of WITH items; c3 a
    /// holder whose Token1..Token3 are INCLUDING|EXCLUDING NEW VALUES. Any may be nullptr.
    void setElements(TSourceToken* create, TSourceToken* materialized, TSourceToken* view,
                     TSourceToken* log, TSourceToken* on, TKx_Attr* table, TKx_List* options,
                     TKx_Node* c1, TKx_Node* c2, TKx_Node* c3);
};

/// _TOracleCreate_mv_refresh – [NEVER] REFRESH [options]; tag T_OracleCreate_mv_refresh.
class _TOracleCreate_mv_refresh : public _TOracleElement {
public:
    explicit _TOracleCreate_mv_refresh(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleCreate_mv_refresh"; }

    TSourceToken* Never = nullptr;    ///< NEVER; nullptr when not written
    TSourceToken* Refresh = nullptr;  ///< REFRESH
    /// The options (_TOracleCreate_mv_refresh_option); nullptr for NEVER REFRESH.
    TKx_List* Options = nullptr;

    /// "REFRESH" and the options one blank apart on one line, later lines of an option under
    /// the first option's first character.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleCreate_mv_refresh_option – one refresh option: FAST, COMPLETE or FORCE; ON DEMAND or
/// ON COMMIT; START WITH date; NEXT date; WITH PRIMARY KEY; WITH ROWID; USING items; tag
/// T_OracleCreate_mv_refresh_option.
class _TOracleCreate_mv_refresh_option : public _TOracleElement {
public:
    explicit _TOracleCreate_mv_refresh_option(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleCreate_mv_refresh_option"; }

    TSourceToken* Fast = nullptr;       ///< FAST
    TSourceToken* Complete = nullptr;   ///< COMPLETE
    TSourceToken* Force = nullptr;      ///< FORCE
    TSourceToken* On = nullptr;         ///< ON of ON DEMAND / ON COMMIT
    TSourceToken* Demand = nullptr;     ///< DEMAND
    TSourceToken* Commit = nullptr;     ///< COMMIT
    TSourceToken* Start = nullptr;      ///< START
    TSourceToken* StartWith = nullptr;  ///< WITH of START WITH
    TKx_Node* StartDate = nullptr;      ///< the date after START WITH
    TSourceToken* Next = nullptr;       ///< NEXT
    TKx_Node* NextDate = nullptr;       ///< the date after NEXT
    TSourceToken* With = nullptr;       ///< WITH of WITH PRIMARY KEY / WITH ROWID
    TSourceToken* Primary = nullptr;    ///< PRIMARY
    TSourceToken* Key = nullptr;        ///< KEY
    TSourceToken* Rowid = nullptr;      ///< ROWID
    TSourceToken* Using = nullptr;      ///< USING
    /// The USING items, each a TKx_DummyNode holding the words of one item as Token1, ...
    TKx_List* UsingItems = nullptr;

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleCreatematerializedviewlog_option – one log option: physical attributes, a logging
/// clause, TABLESPACE name, or CACHE|NOCACHE; tag T_OracleCreatematerializedviewlog_option.
class _TOracleCreatematerializedviewlog_option : public _TOracleElement {
public:
    explicit _TOracleCreatematerializedviewlog_option(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleCreatematerializedviewlog_option"; }

    TKx_Node* PhysicalAttributes = nullptr;  ///< _TOraclePhysical_attributes_clause
    TKx_Node* Logging = nullptr;             ///< _TOracleLoggingClause
    TSourceToken* Tablespace = nullptr;      ///< TABLESPACE
    TSourceToken* TablespaceName = nullptr;  ///< the tablespace name
    TSourceToken* Cache = nullptr;           ///< CACHE or NOCACHE

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Lays out the physical attributes, or else the logging clause, under the option.
    void p3_subnode() override;
};

/// _TOracleCreatematerializedviewlog_withoption – one WITH item: OBJECT ID, PRIMARY KEY, ROWID,
/// SEQUENCE or ( columns ); an item after the first carries its comma as SeparatorToken; tag
/// T_OracleCreatematerializedviewlog_withoption.
class _TOracleCreatematerializedviewlog_withoption : public _TOracleElement {
public:
    explicit _TOracleCreatematerializedviewlog_withoption(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override {
        return "_TOracleCreatematerializedviewlog_withoption";
    }

    TSourceToken* Word1 = nullptr;       ///< OBJECT, PRIMARY, ROWID or SEQUENCE
    TSourceToken* Word2 = nullptr;       ///< ID or KEY of a two-word item
    TSourceToken* LeftParen = nullptr;   ///< "(" of the column form
    TKx_List* Columns = nullptr;         ///< the column names of the column form
    TSourceToken* RightParen = nullptr;  ///< ")"

    /// The item's words, after its separator and one blank when it has one (", ROWID").
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

}  // namespace zant
