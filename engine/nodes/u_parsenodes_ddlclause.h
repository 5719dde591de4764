// Clause nodes of the SQL Server table, index and view definitions: the clause group after the
// column list of CREATE INDEX (INCLUDE, WHERE, WITH, ON) with its four parts, the WITH attributes
// of a view, and the storage clause of a table or a key constraint (ON filegroup, ON DEFAULT,
// ON scheme (column), LOCK mode), each with its text, pretty text and walk; and the holders of
// ALTER INDEX and TRUNCATE TABLE. The grammar fills the fields, the statements only read them.
#pragma once

#include "core/kxnode.h"

namespace zant {

class TKx_Attr;

/// TKx_CreateIndexOption_Include – INCLUDE ( columns ); tag T_CreateIndexOption_Include.
class TKx_CreateIndexOption_Include : public TKx_Node {
public:
    explicit TKx_CreateIndexOption_Include(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_CreateIndexOption_Include"; }

    TSourceToken* IncludeKeyword = nullptr;
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    /// The included columns (qualified names), each later one with its comma as separator.
    TKx_List* Columns = nullptr;

    /// INCLUDE, a blank, "(" columns ")" with the columns joined by their separators.
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKx_CreateIndexOption_Where – WHERE condition of a filtered index; tag
/// T_CreateIndexOption_Where. Its pretty text and XML are the base ones.
class TKx_CreateIndexOption_Where : public TKx_Node {
public:
    explicit TKx_CreateIndexOption_Where(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_CreateIndexOption_Where"; }

    TSourceToken* WhereKeyword = nullptr;
    /// The filter expression.
    TKx_Node* Condition = nullptr;

    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKx_CreateIndexOption_With – WITH ( options ) or the old WITH option, ...; tag
/// T_CreateIndexOption_With.
class TKx_CreateIndexOption_With : public TKx_Node {
public:
    explicit TKx_CreateIndexOption_With(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_CreateIndexOption_With"; }

    TSourceToken* WithKeyword = nullptr;
    /// nullptr for the old form without parentheses.
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    /// One TKx_DummyNode per option: Token1 the name, Token2 "=" or nullptr, Token3 the value or
    /// nullptr; each later option has its comma as separator.
    TKx_List* Options = nullptr;

    /// WITH, a blank, "(" and the options written name=value, a line break after each comma.
    WideString GetAsText() override;
    /// As the text with blanks around "=", the options indented under the first one.
    WideString GetAsPrettyText() override;
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKx_CreateIndexOption_On – ON filegroup, ON DEFAULT or ON scheme ( columns ) of an index; tag
/// T_CreateIndexOption_On. Exactly one of FileGroupName, StorageToken, or SchemeName with the
/// parentheses and columns is set.
class TKx_CreateIndexOption_On : public TKx_Node {
public:
    explicit TKx_CreateIndexOption_On(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_CreateIndexOption_On"; }

    TSourceToken* OnKeyword = nullptr;
    TSourceToken* FileGroupName = nullptr;
    TSourceToken* SchemeName = nullptr;
    /// The single word of ON DEFAULT.
    TSourceToken* StorageToken = nullptr;
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    /// The partition columns (qualified names).
    TKx_List* Columns = nullptr;

    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    WideString text(bool pretty);
};

/// TKx_CreateIndexOption – the clauses after the column list of CREATE INDEX; tag
/// T_CreateIndexOption. Each part is nullptr until setOption files one; written and walked in the
/// order INCLUDE, WHERE, WITH, ON whatever the source order.
class TKx_CreateIndexOption : public TKx_Node {
public:
    explicit TKx_CreateIndexOption(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_CreateIndexOption"; }

    TKx_CreateIndexOption_Include* IncludePart = nullptr;
    TKx_CreateIndexOption_With* WithPart = nullptr;
    TKx_CreateIndexOption_Where* WherePart = nullptr;
    TKx_CreateIndexOption_On* OnPart = nullptr;

    /// Files `node` into the part its tag names; a second part of a kind replaces the first; a
    /// node of any other tag (or nullptr) is ignored.
    void setOption(TKx_Node* node);

    /// The parts that are set, each after the first on a new line.
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKx_CreateViewAttribute – WITH SCHEMABINDING, ENCRYPTION ... of a view; tag
/// T_CreateViewAttribute.
class TKx_CreateViewAttribute : public TKx_Node {
public:
    explicit TKx_CreateViewAttribute(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_CreateViewAttribute"; }

    TSourceToken* WithKeyword = nullptr;
    /// The attribute name tokens, each later one with its comma as separator.
    TKx_List* Attributes = nullptr;

    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKx_MssqlOnFileGroupClause – the storage clause of a table or a key constraint; tag
/// T_MssqlOnFileGroupClause. Form: 1 ON name, 2 ON DEFAULT, 3 ON scheme ( column ), 4 LOCK mode;
/// 0 (no form) writes nothing.
class TKx_MssqlOnFileGroupClause : public TKx_Node {
public:
    explicit TKx_MssqlOnFileGroupClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_MssqlOnFileGroupClause"; }

    /// ON (forms 1 to 3).
    TSourceToken* OnKeyword = nullptr;
    int32_t Form = 0;
    /// Form 3: the partition scheme and column with their parentheses.
    TKx_Attr* SchemeName = nullptr;
    TKx_Attr* PartitionColumn = nullptr;
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    /// Form 1: the filegroup name.
    TKx_Attr* FileGroupName = nullptr;
    /// Form 2: the filegroup as one word (DEFAULT).
    TSourceToken* FileGroupToken = nullptr;
    /// Form 4: LOCK and the mode after it.
    TSourceToken* StorageKeyword = nullptr;
    TSourceToken* StorageName = nullptr;

    /// AssignedText when set; else the template of the form.
    WideString GetAsText() override;
    /// The template of the form (AssignedText is not consulted).
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    WideString text(bool pretty);
};

/// TKx_AlterIndex – the table and index of ALTER INDEX; tag T_AlterIndex. A holder the grammars
/// fill and the DDL statements read.
class TKx_AlterIndex : public TKx_Node {
public:
    explicit TKx_AlterIndex(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_AlterIndex"; }

    TKx_Node* TableName = nullptr;
    TKx_Node* IndexName = nullptr;
};

/// TKx_TruncateTable – TRUNCATE TABLE name; tag T_TruncateTable. A holder the grammars fill and
/// the DDL statements read.
class TKx_TruncateTable : public TKx_Node {
public:
    explicit TKx_TruncateTable(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_TruncateTable"; }

    TSourceToken* TruncateKeyword = nullptr;
    TSourceToken* TableKeyword = nullptr;
    /// DB2 only: the last word of its form; nullptr otherwise.
    TSourceToken* TrailingKeyword = nullptr;
    TKx_Node* TableName = nullptr;
};

}  // namespace zant
