// Oracle clause nodes of the table properties of CREATE TABLE (CACHE / NOCACHE, a parallel
// clause, or column properties with their LOB storage clauses) and the partition extension of a
// table reference (PARTITION (name), SUBPARTITION BY (values)). These write their plain text
// (the tokens as they stand) both ways.
#pragma once

#include <cstdint>
#include <vector>

#include "dialects/oracle/oracleclausenodes.h"

namespace zant {

class TKx_DummyNode;

/// _TOracleCreate_table_properties – CACHE or NOCACHE, a parallel clause, or a list of column
/// properties; tag T_OracleCreate_table_properties.
class _TOracleCreate_table_properties : public _TOracleElement {
public:
    explicit _TOracleCreate_table_properties(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleCreate_table_properties"; }

    TSourceToken* CacheToken = nullptr;  ///< CACHE or NOCACHE
    TKx_Node* Parallel = nullptr;        ///< _TOracleParallel_clause
    /// The column properties (_TOraclecolumn_properties); nullptr when none.
    TKx_List* ColumnProperties = nullptr;

    /// The column properties are separated by one blank.
    WideString GetAsText() override;
    WideString GetAsPrettyText() override { return GetAsText(); }
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOraclecolumn_properties – a column property; kind 1 holds a LOB storage clause; tag
/// T_Oraclecolumn_properties.
class _TOraclecolumn_properties : public _TOracleElement {
public:
    explicit _TOraclecolumn_properties(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOraclecolumn_properties"; }

    /// 1: LobStorage is set; 0 at creation (no text, nothing walked).
    int32_t Kind = 0;
    TKx_Node* LobStorage = nullptr;  ///< _TOracleLob_storage_clause

    WideString GetAsText() override;
    WideString GetAsPrettyText() override { return GetAsText(); }
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleLob_storage_clause – LOB ( columns ) STORE AS [segment] [( parameters )]; tag
/// T_OracleLob_storage_clause.
class _TOracleLob_storage_clause : public _TOracleElement {
public:
    explicit _TOracleLob_storage_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleLob_storage_clause"; }

    TSourceToken* Lob = nullptr;        ///< LOB
    TSourceToken* LeftParen = nullptr;  ///< "(" before the columns
    /// The LOB column names (tokens, each later one with its separator).
    TKx_List* Columns = nullptr;
    TSourceToken* RightParen = nullptr;        ///< ")" after the columns
    TSourceToken* Store = nullptr;             ///< STORE
    TSourceToken* As = nullptr;                ///< AS
    TSourceToken* SegmentName = nullptr;       ///< the LOB segment name
    TSourceToken* ParamsLeftParen = nullptr;   ///< "(" before the parameters
    TKx_Node* Parameters = nullptr;            ///< _TOracleLob_Storage_parameters_item
    TSourceToken* ParamsRightParen = nullptr;  ///< ")" after them

    /// "LOB(a,b) STORE AS seg(...)": the columns joined by "," and the parentheses glued.
    WideString GetAsText() override;
    WideString GetAsPrettyText() override { return GetAsText(); }
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleLob_Storage_parameters_item – [TABLESPACE name] [LOB parameters] [STORAGE clause]; tag
/// T_OracleLob_Storage_parameters_item.
class _TOracleLob_Storage_parameters_item : public _TOracleElement {
public:
    explicit _TOracleLob_Storage_parameters_item(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleLob_Storage_parameters_item"; }

    /// The grammar's form, 1 to 6 (which of the three parts it filled); 0 at creation.
    int32_t Kind = 0;
    TSourceToken* Tablespace = nullptr;      ///< TABLESPACE
    TSourceToken* TablespaceName = nullptr;  ///< the tablespace name
    /// The LOB parameters (_TOracleLob_parameters_item); nullptr when none.
    TKx_List* Params = nullptr;
    TKx_Node* Storage = nullptr;  ///< _TOracleStorageClause

    /// Every parameter and the STORAGE clause start with one blank, also when nothing precedes.
    WideString GetAsText() override;
    WideString GetAsPrettyText() override { return GetAsText(); }
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleLob_parameters_item – one LOB parameter, by kind: 1 ENABLE STORAGE IN ROW, 2 DISABLE
/// STORAGE IN ROW, 3 CHUNK n, 4 PCTVERSION n, 5 FREEPOOLS n, 6 NOCACHE, 7 CACHE; tag
/// T_OracleLob_parameters_item.
class _TOracleLob_parameters_item : public _TOracleElement {
public:
    explicit _TOracleLob_parameters_item(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleLob_parameters_item"; }

    /// The parameter's kind, 1 to 7; 0 at creation (no text, nothing walked).
    int32_t Kind = 0;
    TSourceToken* Enable = nullptr;           ///< ENABLE (kind 1)
    TSourceToken* Disable = nullptr;          ///< DISABLE (kind 2)
    TSourceToken* Storage = nullptr;          ///< STORAGE (kinds 1 and 2)
    TSourceToken* In = nullptr;               ///< IN (kinds 1 and 2)
    TSourceToken* Row = nullptr;              ///< ROW (kinds 1 and 2)
    TSourceToken* Chunk = nullptr;            ///< CHUNK (kind 3)
    TSourceToken* ChunkValue = nullptr;       ///< its value
    TSourceToken* Pctversion = nullptr;       ///< PCTVERSION (kind 4)
    TSourceToken* PctversionValue = nullptr;  ///< its value
    TSourceToken* Freepools = nullptr;        ///< FREEPOOLS (kind 5)
    TSourceToken* FreepoolsValue = nullptr;   ///< its value
    TSourceToken* Nocache = nullptr;          ///< NOCACHE (kind 6)
    TSourceToken* Cache = nullptr;            ///< CACHE (kind 7)

    WideString GetAsText() override;
    WideString GetAsPrettyText() override { return GetAsText(); }
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    /// The tokens of the kind's form in source order (nullptr entries for absent ones).
    std::vector<TSourceToken*> formTokens() const;
};

/// _TOraclePartition_extension_clause – PARTITION|SUBPARTITION ( name ) or PARTITION|SUBPARTITION
/// BY ( key values ) after a table reference; tag T_OraclePartition_extension_clause.
class _TOraclePartition_extension_clause : public _TOracleElement {
public:
    explicit _TOraclePartition_extension_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOraclePartition_extension_clause"; }

    TSourceToken* Keyword = nullptr;     ///< PARTITION or SUBPARTITION
    TSourceToken* By = nullptr;          ///< BY; nullptr in the name form
    TSourceToken* LeftParen = nullptr;   ///< "("
    TKx_Node* Name = nullptr;            ///< the partition name (TKx_Attr); name form only
    TKx_List* KeyValues = nullptr;       ///< the key values; BY form only
    TSourceToken* RightParen = nullptr;  ///< ")"

    /// "PARTITION(p1)", "SUBPARTITION BY(10,20)": separators as written, no blanks inside.
    WideString GetAsText() override;
    WideString GetAsPrettyText() override { return GetAsText(); }
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleIdentityClause – GENERATED {ALWAYS | BY DEFAULT [ON NULL]} AS IDENTITY [(options)]
/// of an identity column. It is the generated-column clause of a column constraint of kind
/// ctDb2GeneratedColumnSpec and carries that clause's tag, T_Db2GeneratedColumnSpec. Built by
/// the identity_clause rule.
class _TOracleIdentityClause : public _TOracleElement {
public:
    explicit _TOracleIdentityClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleIdentityClause"; }

    TSourceToken* GeneratedKeyword = nullptr;  ///< GENERATED
    /// ALWAYS, or BY DEFAULT [ON NULL], as raw tokens of a holder; never nullptr once built.
    TKx_DummyNode* Generation = nullptr;
    TSourceToken* AsKeyword = nullptr;        ///< AS
    TSourceToken* IdentityKeyword = nullptr;  ///< IDENTITY
    TSourceToken* LeftParen = nullptr;        ///< "(" of the options; nullptr without options
    /// The sequence options (TKx_SequenceOption) in written order; nullptr without options.
    TKx_List* Options = nullptr;
    TSourceToken* RightParen = nullptr;  ///< ")" of the options

    /// The words joined by blanks, the options inside their parentheses:
    /// "GENERATED BY DEFAULT AS IDENTITY (START WITH 100 CACHE 50)".
    WideString GetAsText() override;
    WideString GetAsPrettyText() override { return GetAsText(); }
    void Iterate(TKxVisitorAbs* visitor) override;
};

}  // namespace zant
