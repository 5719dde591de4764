// Oracle clause nodes of storage: physical attributes (PCTFREE, INITRANS, STORAGE (...)), segment
// attributes, the logging, STORAGE, parallel and key-compression clauses, the physical properties
// of a table (segment attributes, ORGANIZATION HEAP / INDEX / EXTERNAL, CLUSTER), and the
// clauses of an index-organized table (PCTTHRESHOLD, MAPPING TABLE, [INCLUDING col] OVERFLOW).
#pragma once

#include "dialects/oracle/oracleclausenodes.h"

namespace zant {

/// _TOraclePhysical_attributes_clause – physical attributes one per line; tag
/// T_OraclePhysical_attributes_clause.
class _TOraclePhysical_attributes_clause : public _TOracleElement {
public:
    explicit _TOraclePhysical_attributes_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOraclePhysical_attributes_clause"; }

    /// The attributes (_TOraclePhysical_attributes_clause_item); nullptr when none.
    TKx_List* Items = nullptr;

    /// One attribute a line, no separators.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Each attribute laid out on a line of its own.
    void p3_subnode() override;
};

/// _TOraclePhysical_attributes_clause_item – PCTFREE, PCTUSED, INITRANS or MAXTRANS with its
/// value, or a STORAGE clause alone; tag T_OraclePhysical_attributes_clause_item.
class _TOraclePhysical_attributes_clause_item : public _TOracleElement {
public:
    explicit _TOraclePhysical_attributes_clause_item(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOraclePhysical_attributes_clause_item"; }

    /// PCTFREE, PCTUSED, INITRANS or MAXTRANS; nullptr in the STORAGE form.
    TSourceToken* Keyword = nullptr;
    /// The attribute's value; nullptr in the STORAGE form.
    TSourceToken* Value = nullptr;
    /// The STORAGE clause (_TOracleStorageClause); when set it is the whole text.
    TKx_Node* Storage = nullptr;

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Lays out the STORAGE clause under this item.
    void p3_subnode() override;
};

/// _TOracleSegment_attributes_clause – segment attributes one per line; tag
/// T_OracleSegment_attributes_clause.
class _TOracleSegment_attributes_clause : public _TOracleElement {
public:
    explicit _TOracleSegment_attributes_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleSegment_attributes_clause"; }

    /// The items (_TOracleSegment_attributes_clause_item); nullptr when none.
    TKx_List* Items = nullptr;

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
};

/// _TOracleSegment_attributes_clause_item – exactly one of: physical attributes, TABLESPACE name,
/// a logging clause, or a further child the grammar keeps (walked, never written); tag
/// T_OracleSegment_attributes_clause_item.
class _TOracleSegment_attributes_clause_item : public _TOracleElement {
public:
    explicit _TOracleSegment_attributes_clause_item(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleSegment_attributes_clause_item"; }

    TSourceToken* Tablespace = nullptr;      ///< TABLESPACE; nullptr in the other forms
    TSourceToken* TablespaceName = nullptr;  ///< the tablespace name, with TABLESPACE
    TKx_Node* Logging = nullptr;             ///< _TOracleLoggingClause; nullptr when absent
    TKx_Node* PhysicalAttributes = nullptr;  ///< _TOraclePhysical_attributes_clause
    /// The fourth alternative: visited by the walk, written by no text (it has no text form).
    TKx_Node* Other = nullptr;

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Lays out the physical attributes, then the logging clause, under this item.
    void p3_subnode() override;
};

/// _TOracleLoggingClause – LOGGING, NOLOGGING or FILESYSTEM_LIKE_LOGGING; tag
/// T_OracleLoggingClause.
class _TOracleLoggingClause : public _TOracleElement {
public:
    explicit _TOracleLoggingClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleLoggingClause"; }

    TSourceToken* Keyword = nullptr;  ///< the keyword; always set by the grammar

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleStorageClause – STORAGE ( parameters ); tag T_OracleStorageClause. Each parameter is a
/// TKx_DummyNode: Token1 the keyword (INITIAL, NEXT, MINEXTENTS, ...), Token2 its value, Token3
/// an optional size unit (Int1 holds the keyword's token code, not read here).
class _TOracleStorageClause : public _TOracleElement {
public:
    explicit _TOracleStorageClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleStorageClause"; }

    TSourceToken* Storage = nullptr;     ///< STORAGE
    TSourceToken* LeftParen = nullptr;   ///< "("
    TSourceToken* RightParen = nullptr;  ///< ")"
    /// The parameters (TKx_DummyNode); nullptr when none.
    TKx_List* Params = nullptr;

    /// STORAGE(first parameter, the later ones each on a line of its own in the column of the
    /// first keyword); a unit K or M is glued to its value, another unit follows a blank.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Every parameter but the first starts a line.
    void p3_linebreak() override;
    /// The parameters' lines start in the column of the first parameter's keyword.
    void p3_subnode() override;
};

/// _TOracleParallel_clause – PARALLEL, NOPARALLEL or PARALLEL n; tag T_OracleParallel_clause.
class _TOracleParallel_clause : public _TOracleElement {
public:
    explicit _TOracleParallel_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleParallel_clause"; }

    TSourceToken* Keyword = nullptr;  ///< PARALLEL or NOPARALLEL
    TSourceToken* Degree = nullptr;   ///< the degree; nullptr when not written

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleKey_table_compression – COMPRESS [n], NOCOMPRESS, COMPRESS FOR QUERY|ARCHIVE level;
/// tag T_OracleKey_table_compression.
class _TOracleKey_table_compression : public _TOracleElement {
public:
    explicit _TOracleKey_table_compression(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleKey_table_compression"; }

    TSourceToken* Keyword = nullptr;       ///< COMPRESS or NOCOMPRESS
    TSourceToken* PrefixLength = nullptr;  ///< the prefix length; nullptr when not written
    TSourceToken* For = nullptr;           ///< FOR; nullptr when not written
    TSourceToken* Query = nullptr;         ///< QUERY, with FOR
    TSourceToken* Level = nullptr;         ///< the word after QUERY or ARCHIVE
    TSourceToken* Archive = nullptr;       ///< ARCHIVE, with FOR

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOraclePhysical_properties – the physical properties of a table: segment attributes,
/// ORGANIZATION HEAP|INDEX|EXTERNAL with their clauses, or CLUSTER name (columns); tag
/// T_OraclePhysical_properties.
class _TOraclePhysical_properties : public _TOracleElement {
public:
    explicit _TOraclePhysical_properties(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOraclePhysical_properties"; }

    TSourceToken* Organization = nullptr;  ///< ORGANIZATION
    TSourceToken* Heap = nullptr;          ///< HEAP
    TSourceToken* Index = nullptr;         ///< INDEX
    TSourceToken* External = nullptr;      ///< EXTERNAL
    TSourceToken* Cluster = nullptr;       ///< CLUSTER; when set it is the whole text
    TSourceToken* ClusterName = nullptr;   ///< the cluster name
    TSourceToken* LeftParen = nullptr;     ///< "(" before the cluster columns
    TSourceToken* RightParen = nullptr;    ///< ")" after them
    /// The cluster column names (tokens, each later one with its separator).
    TKx_List* ClusterColumns = nullptr;
    TKx_Node* SegmentAttributes = nullptr;  ///< _TOracleSegment_attributes_clause
    TKx_Node* ExternalTable = nullptr;      ///< _TOracleExternal_table_clause
    TKx_Node* IndexOrgTable = nullptr;      ///< _TOracleIndex_org_table_clause

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Lays out the segment attributes, the index-organized and (with EXTERNAL) the external
    /// table clause relative to the node's first token.
    void p3_subnode() override;
};

/// _TOracleIndex_org_table_clause – the options of an index-organized table one per line; tag
/// T_OracleIndex_org_table_clause.
class _TOracleIndex_org_table_clause : public _TOracleElement {
public:
    explicit _TOracleIndex_org_table_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleIndex_org_table_clause"; }

    /// The options (_TOracleIndex_org_table_clause_item); nullptr when none.
    TKx_List* Items = nullptr;

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
};

/// _TOracleIndex_org_table_clause_item – PCTTHRESHOLD n, a mapping table clause or an overflow
/// clause; tag T_OracleIndex_org_table_clause_item.
class _TOracleIndex_org_table_clause_item : public _TOracleElement {
public:
    explicit _TOracleIndex_org_table_clause_item(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleIndex_org_table_clause_item"; }

    TSourceToken* Pctthreshold = nullptr;  ///< PCTTHRESHOLD
    TSourceToken* Value = nullptr;         ///< its value
    TKx_Node* MappingTable = nullptr;      ///< _TOracleMapping_table_clause
    TKx_Node* Overflow = nullptr;          ///< _TOracleIndex_org_overflow_clause

    /// "PCTTHRESHOLD n " (with one trailing blank), then the clauses glued.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleMapping_table_clause – MAPPING TABLE or NOMAPPING; tag T_OracleMapping_table_clause.
class _TOracleMapping_table_clause : public _TOracleElement {
public:
    explicit _TOracleMapping_table_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleMapping_table_clause"; }

    TSourceToken* Keyword = nullptr;  ///< MAPPING or NOMAPPING
    TSourceToken* Table = nullptr;    ///< TABLE; nullptr when not written

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleIndex_org_overflow_clause – [INCLUDING column] OVERFLOW [segment attributes]; tag
/// T_OracleIndex_org_overflow_clause.
class _TOracleIndex_org_overflow_clause : public _TOracleElement {
public:
    explicit _TOracleIndex_org_overflow_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleIndex_org_overflow_clause"; }

    TSourceToken* Overflow = nullptr;       ///< OVERFLOW
    TSourceToken* Including = nullptr;      ///< INCLUDING; nullptr when not written
    TSourceToken* ColumnName = nullptr;     ///< the column after INCLUDING
    TKx_Node* SegmentAttributes = nullptr;  ///< _TOracleSegment_attributes_clause

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

}  // namespace zant
