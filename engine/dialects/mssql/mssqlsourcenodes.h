// Raw T-SQL nodes of the FROM list and of the query's trailing clauses: the rowset sources
// OPENROWSET and OPENXML (with the OPENXML schema item), CHANGETABLE, and the COMPUTE clauses.
#pragma once

#include <memory>

#include "core/kxnode.h"
#include "dialects/mssql/mssqlrawnodes.h"

namespace zant {

class TCustomSqlStatement;
class TKx_TypeName;
class TQuorinParser;

/// TMssqlOpenRowSet – OPENROWSET (provider, connection or provider string, object or query), or
/// OPENROWSET (BULK file, FORMATFILE = f [options] | SINGLE_BLOB ...); tag T_MssqlOpenRowSet.
/// The grammar fills the fields of the form it recognised; the rest stay nullptr.
class TMssqlOpenRowSet : public TKx_Node {
public:
    explicit TMssqlOpenRowSet(TKxComponent* AOwner = nullptr);
    ~TMssqlOpenRowSet() override;
    const char* ClassName() const override { return "TMssqlOpenRowSet"; }

    TSourceToken* OpenRowSetToken = nullptr;
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    TSourceToken* ProviderName = nullptr;
    TSourceToken* ProviderComma = nullptr;
    TSourceToken* DataSource = nullptr;
    /// Re-typed ttSemicolon2 by the grammar, so it does not end the statement.
    TSourceToken* FirstSemicolon = nullptr;
    TSourceToken* UserId = nullptr;
    TSourceToken* SecondSemicolon = nullptr;
    TSourceToken* Password = nullptr;
    TSourceToken* ConnectionComma = nullptr;
    TSourceToken* ProviderString = nullptr;
    TSourceToken* ProviderStringComma = nullptr;
    /// The qualified name of the object to read.
    TKx_Node* ObjectName = nullptr;
    /// The pass-through query string.
    TSourceToken* Query = nullptr;
    TSourceToken* BulkToken = nullptr;
    TSourceToken* DataFile = nullptr;
    TSourceToken* BulkComma = nullptr;
    TSourceToken* FormatFileToken = nullptr;
    TSourceToken* EqualsToken = nullptr;
    TSourceToken* FormatFile = nullptr;
    /// BULK options (TKx_DummyNode: SeparatorToken the ',' before it, Token1 to Token3 the
    /// name, '=' and the value); nullptr when none.
    TKx_List* BulkOptions = nullptr;
    /// SINGLE_BLOB, SINGLE_CLOB or SINGLE_NCLOB.
    TSourceToken* SingleKind = nullptr;
    /// The first statement of the query string after a parse without errors; it belongs to
    /// the nested parser; nullptr otherwise.
    TCustomSqlStatement* NestedStatement = nullptr;

    /// The nested SQL Server facade, made on first use; owned.
    TQuorinParser* getParser();
    /// Parses the query string (quotes and an N prefix removed, doubled quotes made single, as
    /// the server reads it) with the nested facade; the first statement becomes NestedStatement
    /// when the parse reports no error. `statement` is not used.
    void doParse(TKxComponent* statement);
    /// The tokens joined without separators (a blank after BULK and after the format file).
    WideString GetAsText() override;
    /// The plain text, so a table source written through pretty texts keeps its OPENROWSET.
    WideString GetAsPrettyText() override { return GetAsText(); }
    /// "<openrowset>", the text (escaped) in "<text>", the nested statement's XML,
    /// "</openrowset>"; runs doParse first when it has not run yet.
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The arguments after the provider one per line under it; FORMATFILE under BULK.
    void p3_linebreak() override;
    /// Formats the query string in place with a fresh SQL Server facade.
    void p3_subnode() override;

private:
    std::unique_ptr<TQuorinParser> parser_;
    /// Whether doParse ran.
    bool queryParsed_ = false;
};

/// _TMssqlSchemaDeclarationItem – one column of OPENXML ... WITH (...); tag
/// T_MssqlSchemaDeclarationItem.
class _TMssqlSchemaDeclarationItem : public _TMssqlElement {
public:
    explicit _TMssqlSchemaDeclarationItem(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlSchemaDeclarationItem"; }

    TSourceToken* ColumnName = nullptr;
    /// The column pattern (a string literal); nullptr when not written.
    TSourceToken* ColumnPattern = nullptr;
    TKx_TypeName* DataType = nullptr;
    /// Widths the name and the type are padded to; set by the OPENXML node before its text.
    int32_t NameWidth = 0;
    int32_t TypeWidth = 0;

    WideString GetAsText() override { return text(false); }
    WideString GetAsPrettyText() override { return text(true); }
    void Iterate(TKxVisitorAbs* visitor) override;
    /// With stacked column lists, offers the type's first token to the OPENXML node, which
    /// lines the types up.
    void p3_collectaligntoken() override;

private:
    WideString text(bool pretty);
};

/// TMssqlOpenXml – OPENXML (handle, pattern [, flags]) [WITH (schema | table)]; tag
/// T_MssqlOpenXml.
class TMssqlOpenXml : public TKx_Node {
public:
    explicit TMssqlOpenXml(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TMssqlOpenXml"; }

    TSourceToken* OpenXmlToken = nullptr;
    TSourceToken* LeftParen = nullptr;
    TSourceToken* DocumentHandle = nullptr;
    TSourceToken* FirstComma = nullptr;
    TSourceToken* RowPattern = nullptr;
    TSourceToken* SecondComma = nullptr;
    TSourceToken* Flags = nullptr;
    TSourceToken* RightParen = nullptr;
    TSourceToken* WithToken = nullptr;
    TSourceToken* WithLeftParen = nullptr;
    /// The schema declaration (_TMssqlSchemaDeclarationItem); nullptr with a table name.
    TKx_List* SchemaDeclaration = nullptr;
    /// WITH (table name).
    TKx_Node* TableName = nullptr;
    TSourceToken* WithRightParen = nullptr;

    /// Equal to the pretty text.
    WideString GetAsText() override { return GetAsPrettyText(); }
    /// The head; with WITH, on a next line three blanks, WITH ( and the padded items.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// WITH on a new line after three blanks; the schema commas by the column-list options.
    void p3_linebreak() override;
    /// The schema items (or the table name) laid out and kept under the first item.
    void p3_subnode() override;
    /// Lines the types up; right-aligned names end in one column.
    void p3_alignsubnode() override;
};

/// TMssqlChangeTable – CHANGETABLE (CHANGES table, version); tag T_MssqlChangeTable.
class TMssqlChangeTable : public TKx_Node {
public:
    explicit TMssqlChangeTable(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TMssqlChangeTable"; }

    TSourceToken* ChangeTableToken = nullptr;
    TSourceToken* OpenParenToken = nullptr;
    TSourceToken* CloseParenToken = nullptr;
    /// CHANGES (or VERSION).
    TSourceToken* ChangesToken = nullptr;
    TSourceToken* CommaToken = nullptr;
    TKx_Node* ChangeTableName = nullptr;
    /// The version after the comma of CHANGES; nullptr in the VERSION form.
    TKx_Node* VersionValue = nullptr;
    /// The VERSION form, CHANGETABLE (VERSION t, (key columns), (key values)): the parentheses
    /// and the comma between the two lists, the column name tokens and the value expressions,
    /// each later item with its comma as separator; all nullptr in the CHANGES form.
    TSourceToken* KeysOpenParen = nullptr;
    TKx_List* KeyColumns = nullptr;
    TSourceToken* KeysCloseParen = nullptr;
    TSourceToken* SecondCommaToken = nullptr;
    TSourceToken* ValuesOpenParen = nullptr;
    TKx_List* KeyValues = nullptr;
    TSourceToken* ValuesCloseParen = nullptr;

    /// CHANGETABLE(CHANGES t,v), CHANGETABLE(VERSION t,(a,b),(1,2)): one blank after CHANGES or
    /// VERSION only.
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKx_MssqlCompute – one COMPUTE clause; tag T_MssqlCompute. Raw token 0 COMPUTE, 1 BY when
/// ByItems is set. An aggregate is a TKx_DummyNode: Token1 the function name (nullptr for a bare
/// parenthesised expression), Node1 the argument, raw tokens '(' and ')'.
class TKx_MssqlCompute : public TKx_Node {
public:
    explicit TKx_MssqlCompute(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_MssqlCompute"; }

    /// The aggregates; nullptr for COMPUTE BY alone.
    TKx_List* Aggregates = nullptr;
    /// The expressions after BY; nullptr without BY.
    TKx_List* ByItems = nullptr;

    /// Binds every aggregate argument, then every BY expression, as expressions of `owner`.
    void DoParse(TKxComponent* owner);
    /// "compute " and the aggregates and BY list joined by "," with no blank.
    WideString GetAsText() override;
    /// From the written tokens.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
};

/// TKx_MssqlComputeClause – every COMPUTE clause of a query; tag T_MssqlElement.
class TKx_MssqlComputeClause : public _TMssqlElement {
public:
    explicit TKx_MssqlComputeClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_MssqlComputeClause"; }

    /// The clauses (TKx_MssqlCompute) in source order.
    TKx_List* Computes = nullptr;

    /// Binds each clause into `statement`; 0.
    int DoParse(TKxComponent* statement) override;
    /// The clauses' texts, each on a line of its own.
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Every clause after the first starts a new line.
    void p3_linebreak() override;
    void p3_subnode() override;
};

}  // namespace zant
