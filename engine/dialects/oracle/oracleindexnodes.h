// Oracle clause nodes of indexes: the index properties that end a CREATE INDEX (attributes,
// LOCAL and GLOBAL partitioning, INDEXTYPE IS ...), the USING INDEX clause of a constraint state,
// the partitions of a range-partitioned GLOBAL index, and the domain and XMLIndex clauses after
// INDEXTYPE IS with their LOCAL partition lists.
#pragma once

#include <memory>

#include "dialects/oracle/oracleclausenodes.h"

namespace zant {

class TKx_Attr;
class TCreateIndexSqlStatement;

/// _TOracleIndexAttributes – index attributes one per line; tag T_OracleIndexAttributes.
class _TOracleIndexAttributes : public _TOracleElement {
public:
    explicit _TOracleIndexAttributes(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleIndexAttributes"; }

    /// The attributes (_TOracleIndexAttribute); nullptr when none.
    TKx_List* Items = nullptr;

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleIndexAttribute – exactly one of: a one-word attribute (SORT, REVERSE, ...), physical
/// attributes, a logging clause, TABLESPACE name|DEFAULT, key compression, a parallel clause;
/// tag T_OracleIndexAttribute.
class _TOracleIndexAttribute : public _TOracleElement {
public:
    explicit _TOracleIndexAttribute(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleIndexAttribute"; }

    TSourceToken* First = nullptr;           ///< TABLESPACE of the two-word attribute
    TSourceToken* Second = nullptr;          ///< its name or DEFAULT
    TSourceToken* OneWord = nullptr;         ///< the one-word attribute
    TKx_Node* PhysicalAttributes = nullptr;  ///< _TOraclePhysical_attributes_clause
    TKx_Node* Logging = nullptr;             ///< _TOracleLoggingClause
    TKx_Node* KeyCompression = nullptr;      ///< _TOracleKey_table_compression
    TKx_Node* Parallel = nullptr;            ///< _TOracleParallel_clause

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleIndexProperties – INDEXTYPE IS domain|XMLIndex clause, or a list of partitioned-index
/// and index-attribute nodes; tag T_OracleIndexProperties. The CREATE INDEX statement holds it as
/// its trailing clause.
class _TOracleIndexProperties : public _TOracleElement {
public:
    explicit _TOracleIndexProperties(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleIndexProperties"; }

    TSourceToken* Indextype = nullptr;  ///< INDEXTYPE
    TSourceToken* Is = nullptr;         ///< IS
    TKx_Node* DomainIndex = nullptr;    ///< _TOracleDomain_index_clause
    TKx_Node* XmlIndex = nullptr;       ///< _TOracleXMLIndex_clause
    /// Partitioned-index and index-attribute nodes; nullptr in the INDEXTYPE forms.
    TKx_List* Items = nullptr;

    /// The base only: 0.
    int DoParse(TCustomSqlStatement* statement) override;
    /// The list's items one per line, the first starting the text.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleUsingIndexClause – USING INDEX [name | ( CREATE INDEX ... ) | index properties], or
/// USING NO INDEX; tag T_OracleUsingIndexClause.
class _TOracleUsingIndexClause : public _TOracleElement {
public:
    explicit _TOracleUsingIndexClause(TKxComponent* AOwner = nullptr);
    ~_TOracleUsingIndexClause() override;
    const char* ClassName() const override { return "_TOracleUsingIndexClause"; }

    TSourceToken* Using = nullptr;        ///< USING
    TSourceToken* Middle = nullptr;       ///< the word between USING and INDEX (NO)
    TSourceToken* Index = nullptr;        ///< INDEX
    TSourceToken* LeftParen = nullptr;    ///< "(" before the CREATE INDEX
    TSourceToken* RightParen = nullptr;   ///< ")" after it
    TKx_Attr* IndexName = nullptr;        ///< the index name
    TKx_Node* IndexProperties = nullptr;  ///< _TOracleIndexProperties
    TKx_Node* RawCreateIndex = nullptr;   ///< the raw CREATE INDEX node in parentheses
    // Set by DoParse:
    /// The CREATE INDEX statement made from RawCreateIndex; owned; nullptr before DoParse.
    std::unique_ptr<TCreateIndexSqlStatement> NestedStatement;

    /// The base; then, with a raw CREATE INDEX node, a new CREATE INDEX statement over it bound
    /// with `statement` as its owner (the enclosing parse read its tokens): that binding's
    /// result.
    int DoParse(TCustomSqlStatement* statement) override;
    /// "( ... )" holds the nested statement's text, empty before DoParse.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The nested statement laid out by its own rules, its later lines under its first word:
    ///   USING INDEX (CREATE INDEX i
    ///                  ON t (a))
    void p3_subnode() override;
};

/// _TOracleLocal_partitioned_index – LOCAL [range form | hash form]; tag
/// T_OracleLocal_partitioned_index.
class _TOracleLocal_partitioned_index : public _TOracleElement {
public:
    explicit _TOracleLocal_partitioned_index(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleLocal_partitioned_index"; }

    TSourceToken* Local = nullptr;  ///< LOCAL
    TKx_Node* RangeForm = nullptr;  ///< _TOracleOn_range_partitioned_table
    TKx_Node* HashForm = nullptr;   ///< _TOracleOn_hash_partitioned_table

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleGlobal_partitioned_index – GLOBAL PARTITION BY RANGE ( columns ) ( partitions ), or
/// GLOBAL PARTITION BY HASH ( columns ) with individual partitions or a partition count; tag
/// T_OracleGlobal_partitioned_index.
class _TOracleGlobal_partitioned_index : public _TOracleElement {
public:
    explicit _TOracleGlobal_partitioned_index(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleGlobal_partitioned_index"; }

    TSourceToken* Global = nullptr;                ///< GLOBAL
    TSourceToken* Partition = nullptr;             ///< PARTITION
    TSourceToken* By = nullptr;                    ///< BY
    TSourceToken* Range = nullptr;                 ///< RANGE
    TSourceToken* Hash = nullptr;                  ///< HASH
    TSourceToken* ColumnsLeftParen = nullptr;      ///< "(" before the columns
    TSourceToken* ColumnsRightParen = nullptr;     ///< ")" after them
    TSourceToken* PartitionsLeftParen = nullptr;   ///< "(" before the range partitions
    TSourceToken* PartitionsRightParen = nullptr;  ///< ")" after them
    /// The partitioning columns (qualified names, each later one with its separator).
    TKx_List* Columns = nullptr;
    /// The range partitions (_TOracleIndex_partitioning_clause, each later one with its comma).
    TKx_List* RangePartitions = nullptr;
    TKx_Node* IndividualHash = nullptr;   ///< _TOracleIndividual_hash_partitions
    TKx_Node* HashByQuantity = nullptr;   ///< _TOracleHash_partitions_by_quantity

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleIndex_partitioning_clause – PARTITION [name] VALUES LESS THAN ( values ) [segment
/// attributes]; tag T_OracleIndex_partitioning_clause. A value is an expression or MAXVALUE.
class _TOracleIndex_partitioning_clause : public _TOracleElement {
public:
    explicit _TOracleIndex_partitioning_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleIndex_partitioning_clause"; }

    TSourceToken* Partition = nullptr;  ///< PARTITION
    TSourceToken* Name = nullptr;       ///< the partition name
    TSourceToken* Values = nullptr;     ///< VALUES
    TSourceToken* Less = nullptr;       ///< LESS
    TSourceToken* Than = nullptr;       ///< THAN
    /// The bound values (each later one with its separator).
    TKx_List* BoundValues = nullptr;
    TSourceToken* BoundLeftParen = nullptr;   ///< "(" before the bound values
    TSourceToken* BoundRightParen = nullptr;  ///< ")" after them
    TKx_Node* SegmentAttributes = nullptr;  ///< _TOracleSegment_attributes_clause

    /// The bound values on one line with their separators.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleDomain_index_clause – index type [LOCAL ...] [parallel] [PARAMETERS ('...')]; tag
/// T_OracleDomain_index_clause.
class _TOracleDomain_index_clause : public _TOracleElement {
public:
    explicit _TOracleDomain_index_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleDomain_index_clause"; }

    TSourceToken* IndexType = nullptr;        ///< the index type
    TSourceToken* Schema = nullptr;           ///< the schema of ctxsys.context; nullptr when none
    TSourceToken* Dot = nullptr;              ///< "." after the schema
    TSourceToken* Parameters = nullptr;       ///< PARAMETERS
    TSourceToken* LeftParen = nullptr;        ///< "("
    TSourceToken* RightParen = nullptr;       ///< ")"
    TSourceToken* ParameterString = nullptr;  ///< the parameter string
    TKx_Node* Local = nullptr;                ///< _TOracleLocal_domain_index_clause
    TKx_Node* Parallel = nullptr;             ///< _TOracleParallel_clause

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleLocal_domain_index_clause – LOCAL [( partitions )] of a domain index; tag
/// T_OracleLocal_domain_index_clause.
class _TOracleLocal_domain_index_clause : public _TOracleElement {
public:
    explicit _TOracleLocal_domain_index_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleLocal_domain_index_clause"; }

    TSourceToken* Local = nullptr;       ///< LOCAL
    TSourceToken* LeftParen = nullptr;   ///< "("
    TSourceToken* RightParen = nullptr;  ///< ")"
    /// The partitions (_TOraclePartition_parameters_item), each later one with its comma.
    TKx_List* Items = nullptr;

    /// "LOCAL(" and the partitions one per line in the column after "(".
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOraclelocal_XMLIndex_clause – LOCAL [( partitions )] of an XMLIndex; tag
/// T_Oraclelocal_XMLIndex_clause. Written and walked as the domain index's LOCAL clause.
class _TOraclelocal_XMLIndex_clause : public _TOracleElement {
public:
    explicit _TOraclelocal_XMLIndex_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOraclelocal_XMLIndex_clause"; }

    TSourceToken* Local = nullptr;       ///< LOCAL
    TSourceToken* LeftParen = nullptr;   ///< "("
    TSourceToken* RightParen = nullptr;  ///< ")"
    /// The partitions (_TOraclePartition_parameters_item), each later one with its comma.
    TKx_List* Items = nullptr;

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleXMLIndex_clause – [schema.]index type [LOCAL ...] [parallel] [PARAMETERS ('...')];
/// tag T_OracleXMLIndex_clause.
class _TOracleXMLIndex_clause : public _TOracleElement {
public:
    explicit _TOracleXMLIndex_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleXMLIndex_clause"; }

    TSourceToken* IndexTypeName = nullptr;    ///< the index type name
    TSourceToken* Parameters = nullptr;       ///< PARAMETERS
    TSourceToken* LeftParen = nullptr;        ///< "("
    TSourceToken* RightParen = nullptr;       ///< ")"
    TSourceToken* ParameterString = nullptr;  ///< the parameter string
    TSourceToken* Schema = nullptr;           ///< the schema qualifier
    TSourceToken* Dot = nullptr;              ///< "." after it
    TKx_Node* Local = nullptr;                ///< _TOraclelocal_XMLIndex_clause
    TKx_Node* Parallel = nullptr;             ///< _TOracleParallel_clause

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOraclePartition_parameters_item – PARTITION name [PARAMETERS [(] string [)]]; tag
/// T_OraclePartition_parameters_item.
class _TOraclePartition_parameters_item : public _TOracleElement {
public:
    explicit _TOraclePartition_parameters_item(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOraclePartition_parameters_item"; }

    TSourceToken* Partition = nullptr;        ///< PARTITION
    TSourceToken* Name = nullptr;             ///< the partition name
    TSourceToken* Parameters = nullptr;       ///< PARAMETERS
    TSourceToken* LeftParen = nullptr;        ///< "("
    TSourceToken* RightParen = nullptr;       ///< ")"
    TSourceToken* ParameterString = nullptr;  ///< the parameter string

    /// The parameter string is written as it stands, also when it spans several lines.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

}  // namespace zant
