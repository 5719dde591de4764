// Oracle clause nodes of the partition lists of partitioned indexes: the partitions of a LOCAL
// index on a range- or hash-partitioned table with their subpartitions, the hash partitions of a
// GLOBAL index (one by one or by count), the partition storage clauses with their LOB storage,
// and the STORE IN and OVERFLOW STORE IN tablespace lists.
#pragma once

#include "dialects/oracle/oracleclausenodes.h"

namespace zant {

/// _TOracleOn_range_partitioned_table – ( PARTITION ..., PARTITION ... ) of a LOCAL index on a
/// range-partitioned table; tag T_OracleOn_range_partitioned_table.
class _TOracleOn_range_partitioned_table : public _TOracleElement {
public:
    explicit _TOracleOn_range_partitioned_table(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleOn_range_partitioned_table"; }

    TSourceToken* LeftParen = nullptr;   ///< "("
    TSourceToken* RightParen = nullptr;  ///< ")"
    /// The partitions (_TOracleOn_range_partitioned_table_item), each later one with its comma.
    TKx_List* Items = nullptr;

    /// "(" and the partitions one per line in the column after it, commas glued, ")" glued.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleOn_range_partitioned_table_item – PARTITION [name] [attributes] [subpartitions]; tag
/// T_OracleOn_range_partitioned_table_item.
class _TOracleOn_range_partitioned_table_item : public _TOracleElement {
public:
    explicit _TOracleOn_range_partitioned_table_item(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleOn_range_partitioned_table_item"; }

    TSourceToken* Partition = nullptr;  ///< PARTITION
    TSourceToken* Name = nullptr;       ///< the partition name; nullptr when not written
    /// The partition's attribute nodes (segment attributes, compression); nullptr when none.
    TKx_List* Attributes = nullptr;
    TKx_Node* Subpartition = nullptr;  ///< _TOracleIndex_subpartition_clause

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleOn_hash_partitioned_table – [STORE IN (...)] [( subpartition items )] of a LOCAL index
/// on a hash-partitioned table; tag T_OracleOn_hash_partitioned_table.
class _TOracleOn_hash_partitioned_table : public _TOracleElement {
public:
    explicit _TOracleOn_hash_partitioned_table(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleOn_hash_partitioned_table"; }

    TKx_Node* StoreIn = nullptr;         ///< _TOracleStoreintablespace
    TSourceToken* LeftParen = nullptr;   ///< "("
    TSourceToken* RightParen = nullptr;  ///< ")"
    /// The items (_TOracleOn_index_subpartition_clause_item), each later one with its comma.
    TKx_List* Items = nullptr;

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleIndex_subpartition_clause – STORE IN (...) or ( subpartition items ); tag
/// T_OracleIndex_subpartition_clause.
class _TOracleIndex_subpartition_clause : public _TOracleElement {
public:
    explicit _TOracleIndex_subpartition_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleIndex_subpartition_clause"; }

    TSourceToken* LeftParen = nullptr;   ///< "("
    TSourceToken* RightParen = nullptr;  ///< ")"
    TKx_Node* StoreIn = nullptr;         ///< _TOracleStoreintablespace; when set the whole text
    /// The items (_TOracleOn_index_subpartition_clause_item), each later one with its comma.
    TKx_List* Items = nullptr;

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleOn_index_subpartition_clause_item – PARTITION|SUBPARTITION [name] [TABLESPACE name]
/// [compression]; tag T_OracleOn_index_subpartition_clause_item.
class _TOracleOn_index_subpartition_clause_item : public _TOracleElement {
public:
    explicit _TOracleOn_index_subpartition_clause_item(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleOn_index_subpartition_clause_item"; }

    TSourceToken* Keyword = nullptr;         ///< PARTITION or SUBPARTITION
    TSourceToken* Name = nullptr;            ///< its name
    TSourceToken* Tablespace = nullptr;      ///< TABLESPACE
    TSourceToken* TablespaceName = nullptr;  ///< the tablespace name
    TKx_Node* Compression = nullptr;         ///< _TOracleKey_table_compression

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleHash_partitions_by_quantity – PARTITIONS n [STORE IN ...] [compression] [OVERFLOW STORE
/// IN ...]; tag T_OracleHash_partitions_by_quantity.
class _TOracleHash_partitions_by_quantity : public _TOracleElement {
public:
    explicit _TOracleHash_partitions_by_quantity(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleHash_partitions_by_quantity"; }

    TSourceToken* Partitions = nullptr;  ///< PARTITIONS
    TSourceToken* Count = nullptr;       ///< the partition count
    /// The clauses after the count (STORE IN, compression, OVERFLOW STORE IN); nullptr when none.
    TKx_List* Items = nullptr;

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleIndividual_hash_partitions – ( PARTITION ..., ... ) of a GLOBAL hash index; tag
/// T_OracleIndividual_hash_partitions.
class _TOracleIndividual_hash_partitions : public _TOracleElement {
public:
    explicit _TOracleIndividual_hash_partitions(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleIndividual_hash_partitions"; }

    TSourceToken* LeftParen = nullptr;   ///< "("
    TSourceToken* RightParen = nullptr;  ///< ")"
    /// The partitions (_TOracleIndividual_hash_partition_item), each later one with its comma.
    TKx_List* Items = nullptr;

    /// "(", the partitions one per line, the later lines indented by exactly one column.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleIndividual_hash_partition_item – PARTITION [name] [storage]; tag
/// T_OracleIndividual_hash_partition_item.
class _TOracleIndividual_hash_partition_item : public _TOracleElement {
public:
    explicit _TOracleIndividual_hash_partition_item(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleIndividual_hash_partition_item"; }

    TSourceToken* Partition = nullptr;  ///< PARTITION
    TSourceToken* Name = nullptr;       ///< the partition name
    TKx_Node* Storage = nullptr;        ///< _TOraclePartitioning_storage_clause

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOraclePartitioning_storage_clause – partition storage items one per line; tag
/// T_OraclePartitioning_storage_clause.
class _TOraclePartitioning_storage_clause : public _TOracleElement {
public:
    explicit _TOraclePartitioning_storage_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOraclePartitioning_storage_clause"; }

    /// The items (_TOraclePartitioning_storage_clause_item); nullptr when none.
    TKx_List* Items = nullptr;

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOraclePartitioning_storage_clause_item – TABLESPACE name, OVERFLOW [TABLESPACE name], a
/// compression clause, a LOB storage, or VARRAY item STORE AS [SECUREFILE|BASICFILE] LOB segment;
/// tag T_OraclePartitioning_storage_clause_item.
class _TOraclePartitioning_storage_clause_item : public _TOracleElement {
public:
    explicit _TOraclePartitioning_storage_clause_item(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOraclePartitioning_storage_clause_item"; }

    TSourceToken* Tablespace = nullptr;      ///< TABLESPACE
    TSourceToken* TablespaceName = nullptr;  ///< the tablespace name
    TSourceToken* Overflow = nullptr;        ///< OVERFLOW
    TSourceToken* Varray = nullptr;          ///< VARRAY; when set it is the whole text
    TSourceToken* VarrayItem = nullptr;      ///< the VARRAY item name
    TSourceToken* Store = nullptr;           ///< STORE
    TSourceToken* As = nullptr;              ///< AS
    TSourceToken* Lob = nullptr;             ///< LOB
    TSourceToken* LobSegment = nullptr;      ///< the LOB segment name
    TSourceToken* FileKind = nullptr;        ///< SECUREFILE or BASICFILE
    TKx_Node* Compression = nullptr;         ///< _TOracleKey_table_compression
    TKx_Node* LobStorage = nullptr;          ///< _TOracleLOB_partitioning_storage

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleLOB_partitioning_storage – LOB (item) STORE AS [SECUREFILE|BASICFILE] [segment]
/// [(TABLESPACE name)]; tag T_OracleLOB_partitioning_storage.
class _TOracleLOB_partitioning_storage : public _TOracleElement {
public:
    explicit _TOracleLOB_partitioning_storage(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleLOB_partitioning_storage"; }

    TSourceToken* Lob = nullptr;                   ///< LOB
    TSourceToken* LeftParen = nullptr;             ///< "(" before the LOB item
    TSourceToken* LobItem = nullptr;               ///< the LOB item name
    TSourceToken* RightParen = nullptr;            ///< ")" after it
    TSourceToken* Store = nullptr;                 ///< STORE
    TSourceToken* As = nullptr;                    ///< AS
    TSourceToken* TablespaceLeftParen = nullptr;   ///< "(" before TABLESPACE
    TSourceToken* TablespaceRightParen = nullptr;  ///< ")" after the tablespace name
    TSourceToken* Tablespace = nullptr;            ///< TABLESPACE
    TSourceToken* TablespaceName = nullptr;        ///< the tablespace name
    TSourceToken* SegmentName = nullptr;           ///< the LOB segment name
    TSourceToken* FileKind = nullptr;              ///< SECUREFILE or BASICFILE

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleStoreintablespace – STORE IN ( tablespaces ); tag T_OracleStoreintablespace.
class _TOracleStoreintablespace : public _TOracleElement {
public:
    explicit _TOracleStoreintablespace(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleStoreintablespace"; }

    TSourceToken* Store = nullptr;       ///< STORE
    TSourceToken* In = nullptr;          ///< IN
    TSourceToken* LeftParen = nullptr;   ///< "("
    TSourceToken* RightParen = nullptr;  ///< ")"
    /// The tablespace names (tokens, each later one with its separator).
    TKx_List* Names = nullptr;

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleOverflowstoreintablespace – OVERFLOW STORE IN ( tablespaces ); tag
/// T_OracleOverflowstoreintablespace.
class _TOracleOverflowstoreintablespace : public _TOracleElement {
public:
    explicit _TOracleOverflowstoreintablespace(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleOverflowstoreintablespace"; }

    TSourceToken* Overflow = nullptr;  ///< OVERFLOW
    TKx_Node* StoreIn = nullptr;       ///< _TOracleStoreintablespace

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

}  // namespace zant
