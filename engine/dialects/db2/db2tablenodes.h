// The DB2 clause nodes of data-change and table statements: INCLUDE columns, and the clauses
// that follow the element list of CREATE TABLE (partitioning, ORGANIZE BY, table spaces,
// OPTIONS, materialized query table options). Each node keeps its tokens and writes them back
// in written order; none lays itself out.
#pragma once

#include <cstdint>

#include "core/kxnode.h"

namespace zant {

class TKx_DummyNode;
class TKx_ValueClause;

/// Text and walk shared by the DB2 clause nodes: both come from one list of written pieces.
class TKxDb2ClauseNode : public TKx_Node {
public:
    using TKx_Node::TKx_Node;
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

protected:
    /// Visits (with `visitor`) or writes (into `text`, pretty or plain) the node's pieces.
    virtual void walk(TKxVisitorAbs* visitor, WideString* text, bool pretty) = 0;
};

/// TKx_IncludeColumns – INCLUDE (column data-type, ...) of INSERT, UPDATE and DELETE; tag
/// T_IncludeColumns. Plain text INCLUDE(a INTEGER,b CHAR(5)).
class TKx_IncludeColumns : public TKxDb2ClauseNode {
public:
    explicit TKx_IncludeColumns(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_IncludeColumns"; }

    TSourceToken* IncludeKeyword = nullptr;
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    /// One TKx_DummyNode per column: Token1 the name, Node1 its TKx_TypeName; each later one
    /// with its comma as separator.
    TKx_List* Columns = nullptr;

protected:
    void walk(TKxVisitorAbs* visitor, WideString* text, bool pretty) override;
};

/// TKx_Db2SequenceKeySpec – column [STARTING [FROM] n] ENDING [AT] m of ORGANIZE BY KEY
/// SEQUENCE; tag T_Db2SequenceKeySpec. ColumnName, EndingKeyword and EndValue are always set.
class TKx_Db2SequenceKeySpec : public TKxDb2ClauseNode {
public:
    explicit TKx_Db2SequenceKeySpec(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_Db2SequenceKeySpec"; }

    TSourceToken* ColumnName = nullptr;
    TSourceToken* StartingKeyword = nullptr;
    TSourceToken* FromKeyword = nullptr;
    TSourceToken* EndingKeyword = nullptr;
    TSourceToken* AtKeyword = nullptr;
    TSourceToken* StartValue = nullptr;
    TSourceToken* EndValue = nullptr;

protected:
    void walk(TKxVisitorAbs* visitor, WideString* text, bool pretty) override;
};

/// TKx_Db2OrganizeBy – ORGANIZE BY [DIMENSIONS] (columns), or ORGANIZE BY KEY SEQUENCE (specs)
/// [ALLOW|DISALLOW OVERFLOW]; tag T_Db2OrganizeBy. DimensionColumns is nullptr in the key
/// sequence form.
class TKx_Db2OrganizeBy : public TKxDb2ClauseNode {
public:
    explicit TKx_Db2OrganizeBy(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_Db2OrganizeBy"; }

    TSourceToken* OrganizeKeyword = nullptr;
    TSourceToken* ByKeyword = nullptr;
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    TSourceToken* DimensionsKeyword = nullptr;
    TSourceToken* KeyKeyword = nullptr;
    TSourceToken* SequenceKeyword = nullptr;
    /// ALLOW or DISALLOW, and OVERFLOW; nullptr when not written.
    TSourceToken* OverflowAction = nullptr;
    TSourceToken* OverflowKeyword = nullptr;
    /// The key sequence columns (TKx_Db2SequenceKeySpec).
    TKx_List* KeySpecs = nullptr;
    /// The dimension columns in a value clause without VALUES.
    TKx_ValueClause* DimensionColumns = nullptr;

protected:
    void walk(TKxVisitorAbs* visitor, WideString* text, bool pretty) override;
};

/// TKx_Db2InTablespace – IN ts [INDEX IN ts] [LONG IN ts]; tag T_Db2InTablespace.
class TKx_Db2InTablespace : public TKxDb2ClauseNode {
public:
    explicit TKx_Db2InTablespace(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_Db2InTablespace"; }

    TSourceToken* InKeyword = nullptr;
    TSourceToken* IndexInKeyword = nullptr;
    TSourceToken* LongInKeyword = nullptr;
    TSourceToken* TablespaceName = nullptr;
    TSourceToken* IndexKeyword = nullptr;
    TSourceToken* LongKeyword = nullptr;
    TSourceToken* IndexTablespace = nullptr;
    TSourceToken* LongTablespace = nullptr;

protected:
    void walk(TKxVisitorAbs* visitor, WideString* text, bool pretty) override;
};

/// TKx_Db2CreateTablePartition – PARTITIONING KEY (columns) [USING HASHING], or one word
/// (REPLICATED); tag T_Db2CreateTablePartition.
class TKx_Db2CreateTablePartition : public TKxDb2ClauseNode {
public:
    explicit TKx_Db2CreateTablePartition(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_Db2CreateTablePartition"; }

    TSourceToken* PartitioningKeyword = nullptr;
    TSourceToken* KeyKeyword = nullptr;
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    TSourceToken* UsingKeyword = nullptr;
    TSourceToken* HashingKeyword = nullptr;
    /// The one-word form; nullptr when PartitioningKeyword is set.
    TSourceToken* SingleWord = nullptr;
    /// The key column names (tokens), each later one with its comma as separator.
    TKx_List* Columns = nullptr;

protected:
    void walk(TKxVisitorAbs* visitor, WideString* text, bool pretty) override;
};

/// TKx_Db2CreateTableOptions – OPTIONS ([ADD] name 'value', ...); tag T_Db2CreateTableOptions.
class TKx_Db2CreateTableOptions : public TKxDb2ClauseNode {
public:
    explicit TKx_Db2CreateTableOptions(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_Db2CreateTableOptions"; }

    TSourceToken* OptionsKeyword = nullptr;
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    /// One TKx_DummyNode per option: Token1 ADD or nullptr, Token2 the name, Token3 the value.
    TKx_List* Options = nullptr;

protected:
    void walk(TKxVisitorAbs* visitor, WideString* text, bool pretty) override;
};

/// TKx_Db2MaterializedQueryTableOptions – the words after the query of a materialized query
/// table: WITH NO DATA (Form 1, Word1 … Word3) or DATA INITIALLY DEFERRED REFRESH DEFERRED|
/// IMMEDIATE [ENABLE QUERY OPTIMIZATION] [MAINTAINED BY ...] (Form 2, Word3 … Word7 and the two
/// groups); tag T_Db2MaterializedQueryTableOptions.
class TKx_Db2MaterializedQueryTableOptions : public TKxDb2ClauseNode {
public:
    explicit TKx_Db2MaterializedQueryTableOptions(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_Db2MaterializedQueryTableOptions"; }

    TSourceToken* Word1 = nullptr;
    TSourceToken* Word2 = nullptr;
    TSourceToken* Word3 = nullptr;
    TSourceToken* Word4 = nullptr;
    TSourceToken* Word5 = nullptr;
    TSourceToken* Word6 = nullptr;
    TSourceToken* Word7 = nullptr;
    /// 1 or 2; 0 at creation (then the text is empty).
    int32_t Form = 0;
    /// Three words each (Token1 … Token3); nullptr when not written.
    TKx_DummyNode* OptionGroup1 = nullptr;
    TKx_DummyNode* OptionGroup2 = nullptr;

protected:
    void walk(TKxVisitorAbs* visitor, WideString* text, bool pretty) override;
};

}  // namespace zant
