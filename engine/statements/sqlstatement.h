// TCustomSqlStatement, the base of every statement object: its tokens, its own grammar parser and
// the parse road (ParseStatement -> DoCheckSyntax -> DoParseStatement), its error table, the
// token events that classify and link names, and its texts (raw, prepared, rebuilt). Also the
// column and table records TKxField and TKxTable in their least form, the statement list
// TKxStatementList, and the small statements that need no grammar (unknown text, SQL*Plus
// command lines, ALTER SESSION). Layout of parsed statements lives with the node layout.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/kxbasetype.h"
#include "core/kxmadeonuse.h"
#include "core/kxnode.h"
#include "core/kxsidetext.h"
#include "core/kxobjectlist.h"
#include "core/kxyacclib.h"
#include "nodes/u_parsenodes_groupby.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_topclause.h"
#include "statements/statementevents.h"

namespace zant {

class TSourceToken;
class TSourceTokenList;
class TKx_Attr;
class TKx_AliasClause;
class TKxValueList;
class TKxTable;
class TKxFieldList;
class TKxTableList;
class TCustomSqlStatement;
class TKxCustomParser;
class TKxParserFactory;
class TKxVisitorAbs;
class TKxInspectDBObj;
class TWideStringList;

class TKxField;

class TKxJoin;
class TKxJoinItem;
class TKxCTE;
class TSelectSqlStatement;
class TKxCustomExpression;
class TKx_TypeName;
class TKx_FuncCall;
class TKxConstraintList;

/// TKxFieldSide – the parts of a field that few fields have: stored texts, the column-definition
/// parts, assignment tokens and the lists of linked fields and tables. A field makes it on the
/// first write of a value other than the empty one; until then every part reads as empty.
struct TKxFieldSide {
    WideString FieldName;
    WideString FieldText2;
    WideString FieldPrefix;
    WideString FieldAlias;
    TSourceToken* FieldToken = nullptr;
    TKxField* SourceColumn = nullptr;
    TSelectSqlStatement* FieldSubquery = nullptr;
    TKx_TypeName* DataType = nullptr;
    TSourceToken* AssignAliasToken = nullptr;
    TSourceToken* AssignToken = nullptr;
    TKxCustomExpression* ColumnExpr = nullptr;
    TSourceToken* ColumnExprKeyword = nullptr;
    TSourceToken* ColumnExprSuffix1 = nullptr;
    TSourceToken* ColumnExprSuffix2 = nullptr;
    TSourceToken* ColumnExprSuffix3 = nullptr;
    TSourceToken* ColumnTailToken = nullptr;
    TMadeOnUse<class TKxFieldList, false> LinkedFields;
    TMadeOnUse<TKxConstraintList, false> Constraints;
    TMadeOnUse<class TKxTableList, false> CandidateTables;
    int32_t sortOrder = 0;
    int32_t groupby = 0;
    int32_t Reserved1 = 0;
    int32_t Reserved2 = 0;
};

/// TKxField – one column a statement touches: a column reference, a select-list item, a value or
/// a column definition. Owned by the component owner given at creation (a statement, a table or a
/// common table expression); lists never free it.
class TKxField : public TKx_Node {
public:
    explicit TKxField(TKxComponent* AOwner = nullptr);
    ~TKxField() override;
    const char* ClassName() const override { return "TKxField"; }

    // A statement makes several fields for every column and value: what most fields set is kept
    // here, the rest in the side block (TKxFieldSide), read through the accessors below.
    /// The kind; lftUnknown at creation.
    TKxFieldType FieldType = lftUnknown;
    /// The column's table was chosen with certainty.
    bool isDeterminedTable = false;
    /// Set by isPrefixedThisTable: the qualifier matched the table's alias (else its name).
    bool PrefixIsAlias = false;
    /// lftColumn: width the name is padded to in pretty text.
    int32_t NameWidth = 0;
    /// Width the text before the alias is padded to when aliases are aligned.
    int32_t AliasWidth = 0;
    /// The table the column belongs to; not owned; nullptr until linked.
    TKxTable* SourceTable = nullptr;
    /// The alias clause node; not owned; nullptr when none.
    TKx_AliasClause* AliasClause = nullptr;
    /// lftAttr: the qualified column name node; not owned.
    TKx_Attr* FieldAttr = nullptr;
    /// lftExpression: the expression node; not owned.
    TKxCustomExpression* FieldExpr = nullptr;
    /// lftColumn: the column name token; not owned.
    TSourceToken* ColumnNameToken = nullptr;
    /// The parse node the field was made from; nullptr when none.
    TKx_Node* SourceNode = nullptr;

    /// Stored name; when not empty it replaces the name the kind gives.
    const WideString& FieldName() const { return side_ ? side_->FieldName : emptyText(); }
    void SetFieldName(const WideString& text) { setSideText(&TKxFieldSide::FieldName, text); }
    /// A second stored text, emptied with FieldName.
    const WideString& FieldText2() const { return side_ ? side_->FieldText2 : emptyText(); }
    void SetFieldText2(const WideString& text) { setSideText(&TKxFieldSide::FieldText2, text); }
    /// Stored qualifier; when not empty it replaces the name's qualifier.
    const WideString& FieldPrefix() const { return side_ ? side_->FieldPrefix : emptyText(); }
    void SetFieldPrefix(const WideString& text) { setSideText(&TKxFieldSide::FieldPrefix, text); }
    /// Stored alias; empty when none; " " means the field has no alias.
    const WideString& FieldAlias() const { return side_ ? side_->FieldAlias : emptyText(); }
    void SetFieldAlias(const WideString& text) { setSideText(&TKxFieldSide::FieldAlias, text); }
    /// The token reported for this column in field-token events; nullptr when none.
    TSourceToken* FieldToken() const { return sideValue(&TKxFieldSide::FieldToken); }
    void SetFieldToken(TSourceToken* token) { setSideValue(&TKxFieldSide::FieldToken, token); }
    /// The result column or CTE column this column resolved to; not owned.
    TKxField* SourceColumn() const { return sideValue(&TKxFieldSide::SourceColumn); }
    void SetSourceColumn(TKxField* column) { setSideValue(&TKxFieldSide::SourceColumn, column); }
    /// lftSubquery: the scalar sub-query; owned by the statement's yaccobj list.
    TSelectSqlStatement* FieldSubquery() const { return sideValue(&TKxFieldSide::FieldSubquery); }
    void SetFieldSubquery(TSelectSqlStatement* query) {
        setSideValue(&TKxFieldSide::FieldSubquery, query);
    }
    /// lftColumn: the data type node, or nullptr.
    TKx_TypeName* DataType() const { return sideValue(&TKxFieldSide::DataType); }
    void SetDataType(TKx_TypeName* type) { setSideValue(&TKxFieldSide::DataType, type); }
    /// SQL Server "alias = expression" items: the alias token and the "=" token.
    TSourceToken* AssignAliasToken() const { return sideValue(&TKxFieldSide::AssignAliasToken); }
    void SetAssignAliasToken(TSourceToken* token) {
        setSideValue(&TKxFieldSide::AssignAliasToken, token);
    }
    TSourceToken* AssignToken() const { return sideValue(&TKxFieldSide::AssignToken); }
    void SetAssignToken(TSourceToken* token) { setSideValue(&TKxFieldSide::AssignToken, token); }
    /// lftColumn: a computed column's expression, the keyword before it and up to three after.
    TKxCustomExpression* ColumnExpr() const { return sideValue(&TKxFieldSide::ColumnExpr); }
    void SetColumnExpr(TKxCustomExpression* expr) { setSideValue(&TKxFieldSide::ColumnExpr, expr); }
    TSourceToken* ColumnExprKeyword() const { return sideValue(&TKxFieldSide::ColumnExprKeyword); }
    void SetColumnExprKeyword(TSourceToken* token) {
        setSideValue(&TKxFieldSide::ColumnExprKeyword, token);
    }
    TSourceToken* ColumnExprSuffix1() const { return sideValue(&TKxFieldSide::ColumnExprSuffix1); }
    void SetColumnExprSuffix1(TSourceToken* token) {
        setSideValue(&TKxFieldSide::ColumnExprSuffix1, token);
    }
    TSourceToken* ColumnExprSuffix2() const { return sideValue(&TKxFieldSide::ColumnExprSuffix2); }
    void SetColumnExprSuffix2(TSourceToken* token) {
        setSideValue(&TKxFieldSide::ColumnExprSuffix2, token);
    }
    TSourceToken* ColumnExprSuffix3() const { return sideValue(&TKxFieldSide::ColumnExprSuffix3); }
    void SetColumnExprSuffix3(TSourceToken* token) {
        setSideValue(&TKxFieldSide::ColumnExprSuffix3, token);
    }
    /// lftColumn: a further token written after the data type.
    TSourceToken* ColumnTailToken() const { return sideValue(&TKxFieldSide::ColumnTailToken); }
    void SetColumnTailToken(TSourceToken* token) {
        setSideValue(&TKxFieldSide::ColumnTailToken, token);
    }
    /// Columns that resolved to this one as their SourceColumn; not owning; made on first use.
    TKxFieldList* LinkedFields();
    /// lftColumn: the column's constraints, in order; not owning; made on first use.
    TKxConstraintList* Constraints();
    /// The constraints when made, else nullptr (nothing is made).
    TKxConstraintList* MadeConstraints() const {
        return side_ ? side_->Constraints.get() : nullptr;
    }
    /// Tables the column may belong to; not owning; made on first use.
    TKxTableList* CandidateTables();
    int32_t sortOrder() const { return sideValue(&TKxFieldSide::sortOrder); }
    void SetsortOrder(int32_t v) { setSideValue(&TKxFieldSide::sortOrder, v); }
    int32_t groupby() const { return sideValue(&TKxFieldSide::groupby); }
    void Setgroupby(int32_t v) { setSideValue(&TKxFieldSide::groupby, v); }
    int32_t Reserved1() const { return sideValue(&TKxFieldSide::Reserved1); }
    int32_t Reserved2() const { return sideValue(&TKxFieldSide::Reserved2); }

    void SetisDeterminedTable(bool v) { isDeterminedTable = v; }
    void SetSourceTable(TKxTable* table) { SourceTable = table; }
    /// Empties the stored texts, drops expression and sub-query, kind lftUnknown, AS off.
    void clear();

    /// Empty for " "; FieldAlias when set; else the alias clause's alias text; else empty.
    WideString GetFieldAlias();
    /// As GetFieldAlias, but the alias clause's trimmed text (with AS when written).
    WideString GetFieldAliasWithAs();
    /// The AS flag of the alias clause; false without one.
    bool GetIsHasAs() const;
    /// Sets the AS flag of the alias clause; nothing without one.
    void SetIshasAs(bool value);
    /// FieldName when set; else by kind: column token, expression or sub-query text, column
    /// name token; empty for lftUnknown.
    WideString GetFieldNameAsText();
    /// FieldPrefix when set; else the name's qualifier; else empty.
    WideString GetFieldPrefix();
    /// prefix "." name, or the name.
    WideString GetFieldFullname();
    WideString GetName() const override { return const_cast<TKxField*>(this)->GetFieldFullname(); }
    /// The alias when set, else GetFieldNameAsText.
    WideString GetDisplayName();
    WideString GetFieldStr() { return GetAsText(); }
    /// Text of getColumnToken; empty when none.
    WideString GetfieldAttrName() const;
    /// lftAttr: the name's column token (its last name token when unset); lftColumn:
    /// ColumnNameToken; else nullptr.
    TSourceToken* getColumnToken() const;
    /// lftAttr only: the written table, schema, database and server parts; nullptr otherwise.
    TSourceToken* getTableToken() const;
    TSourceToken* getSchemaToken() const;
    TSourceToken* getDatabaseToken() const;
    TSourceToken* getServerToken() const;
    WideString getPrefixTable() const;
    WideString getPrefixSchema() const;
    WideString getPrefixDatabase() const;
    WideString getPrefixServer() const;
    /// Length of the last line of the name's or expression's text; 0 for sub-queries.
    int GetFieldNameLen();
    bool isPrefixed() const { return !getPrefixTable().empty(); }
    /// Whether the qualifier names this table (its alias, or the name of a physical table);
    /// records PrefixIsAlias.
    bool isPrefixedThisTable(TKxTable* table);
    /// The column name equals the other field's alias or column name (ignoring case).
    bool isMatchedWithResultColumn(TKxField* column);
    /// Whether the column token can stand for a real column in the dialect.
    bool isValidColumnName(TDbVendor vendor) const;

    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// SourceNode, or the field itself when there is none.
    TKx_Node* GetRawNode() override { return SourceNode != nullptr ? SourceNode : this; }
    void p3_subnode() override;
    void p3_collectaligntoken() override;
    TAlignStyle getalignoption() override;

private:
    static const WideString& emptyText();
    /// The side block, made on first use.
    TKxFieldSide& side();
    template <typename V>
    V sideValue(V TKxFieldSide::*member) const {
        return side_ ? (*side_).*member : V{};
    }
    /// Writes a part; the empty value is not worth a side block.
    template <typename V>
    void setSideValue(V TKxFieldSide::*member, V value) {
        if (side_ || value != V{}) side().*member = value;
    }
    void setSideText(WideString TKxFieldSide::*member, const WideString& text) {
        if (side_ || !text.empty()) side().*member = text;
    }

    std::unique_ptr<TKxFieldSide> side_;
};

class TKxFieldList;

/// TKxFieldEnumerator – walks a field list from the first item.
class TKxFieldEnumerator {
public:
    explicit TKxFieldEnumerator(const TKxFieldList* list) : List_(list) {}
    /// Advances; false (without moving) at the end.
    bool MoveNext();
    TKxField* GetCurrent() const;

private:
    const TKxFieldList* List_;
    int Index_ = -1;
};

/// TKxFieldList – an ordered list of fields; does not own them unless made owning (their
/// component owner frees them).
class TKxFieldList : public TKx_Node {
public:
    explicit TKxFieldList(bool ownsItems = false) : TKx_Node(nullptr), OwnsItems_(ownsItems) {}
    ~TKxFieldList() override;
    const char* ClassName() const override { return "TKxFieldList"; }

    /// A token written after the last item (a trailing comma); nullptr when none.
    TSourceToken* TrailingToken = nullptr;
    /// Parentheses of a row of a table value constructor.
    TSourceToken* OpenParen = nullptr;
    TSourceToken* CloseParen = nullptr;

    int Add(TKxField* field);
    void Insert(int index, TKxField* field);
    int Count() const { return static_cast<int>(Items_.size()); }
    /// The field at index; nullptr for a bad index.
    TKxField* GetField(int index) const;
    void SetField(int index, TKxField* field);
    TKxField* First() const { return GetField(0); }
    int IndexOf(const TKxField* field) const;
    /// Whether the field is in the list (a scan of a short list, a hash look-up of a long one).
    bool Contains(const TKxField* field) const;
    /// Takes the item out without freeing it; nullptr for a bad index.
    TKxField* Extract(int index);
    TKxField* ExtractFirst() { return Extract(0); }
    /// Takes the item out; frees it when the list owns its items.
    void Remove(int index);
    /// Empties the list; frees the items when the list owns them.
    void Clear();
    /// Frees every item and empties the list; the list owns nothing afterwards.
    void ClearAndFree();
    /// Index of the first item whose name (GetFieldNameAsText) / alias equals `name` ignoring
    /// case; -1 when none.
    int GetFieldIndexByName(const WideString& name) const;
    int GetFieldIndexByAlias(const WideString& name) const;
    TKxFieldEnumerator GetEnumerator() const { return TKxFieldEnumerator(this); }
    bool OwnsItems() const { return OwnsItems_; }

    WideString GetAsText() override;
    /// Column definitions and value rows: the items' pretty texts, names padded in stacked
    /// style, separators placed by the list's style and comma option.
    WideString GetAsPrettyText() override;
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_align() override;
    void p3_subnode() override;
    TAlignStyle getalignoption() override;
    TLinefeedsCommaOption getcommaoption() override;

private:
    /// Lists up to this long answer Contains by a scan; longer ones build Members_.
    static constexpr std::size_t kScannedMembers = 16;
    /// Takes one entry of the field out of Members_ when that is built.
    void forgetMember(const TKxField* field);

    std::vector<TKxField*> Items_;
    /// The items as a multiset, built by the first Contains on a long list and kept from then
    /// on; most lists are short or never asked, and go without it.
    mutable std::unique_ptr<std::unordered_multiset<const TKxField*>> Members_;
    bool OwnsItems_ = false;
};

/// TKxTableSide – the parts of a table that few tables have: stored texts, hints, the clauses
/// of the rarer FROM-item kinds and the CREATE TABLE lists. A table makes it on the first write
/// of a value other than the empty one; until then every part reads as empty.
struct TKxTableSide {
    WideString TableName;
    WideString DbLink;
    WideString TablePrefix;
    WideString TableAlias;
    TKx_List* TableHints = nullptr;
    TKx_FuncCall* TableFunc = nullptr;
    TKx_Node* TableExpr = nullptr;
    TKx_Node* OtherSourceNode = nullptr;
    TKx_Node* PivotTable = nullptr;
    TKx_Node* SampleClause = nullptr;
    TKx_Node* PartitionClause = nullptr;
    TKx_Node* FlashbackClause = nullptr;
    TSourceToken* OnlyToken = nullptr;
    TKx_Node* TrailingClause = nullptr;
    TKx_List* IndexHints = nullptr;
    TKxTable* linkedTable = nullptr;
    TMadeOnUse<TKxFieldList> ResolvedColumns;
    TMadeOnUse<TKxConstraintList, false> Constraints;
    bool IsTableCollection = false;
    bool AliasAfterHints = false;
    bool HintsWithKeyword = false;
    bool isLinkTable = false;
};

/// TKxTable – one table source of a statement: a named table, a function, a sub-query, an
/// expression or another FROM-item kind, with its alias, hints and the columns linked to it.
/// Owned by the component owner given at creation (the statement).
class TKxTable : public TKx_Node {
public:
    explicit TKxTable(TKxComponent* AOwner = nullptr);
    ~TKxTable() override;
    const char* ClassName() const override { return "TKxTable"; }
    TKxTable* AsTable() override { return this; }

    // What most tables set is kept here, the rest in the side block (TKxTableSide), read through
    // the accessors below.
    /// How the statement uses the table; tetUnknown at creation.
    TTableEffectType effectType = tetUnknown;
    /// The kind; lttAttr at creation, lttUnknown after clear.
    TKxTableType TableType = lttAttr;
    /// The table names a common table expression.
    bool isCTE = false;
    /// The join whose left-most table this is / the join item whose table this is.
    TKxJoin* OwnerJoin = nullptr;
    TKxJoinItem* OwnerJoinItem = nullptr;
    /// Columns linked to this table; made by the constructor, not owning. For a table that
    /// CREATE TABLE defines: its column definitions, in order.
    std::unique_ptr<TKxFieldList> Fields;
    /// The alias name token; nullptr when the table has none.
    TSourceToken* TableAliasToken = nullptr;
    /// The alias clause node; not owned; nullptr when none.
    TKx_AliasClause* AliasClause = nullptr;
    /// Parentheses written around the whole table reference, or nullptr.
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    /// lttAttr: the qualified table name node; not owned.
    TKx_Attr* TableAttr = nullptr;
    /// lttSubquery: the nested query; owned by the statement's yaccobj list.
    TSelectSqlStatement* Subquery = nullptr;
    /// The statement that made the table, or nullptr.
    TCustomSqlStatement* OwnerStmtOfTable = nullptr;
    /// The parse node the table was made from; nullptr when none.
    TKx_Node* SourceNode = nullptr;

    /// Stored name; when not empty it replaces the name the kind gives.
    const WideString& TableName() const { return side_ ? side_->TableName : emptyText(); }
    void SetTableName(const WideString& text) { setSideText(&TKxTableSide::TableName, text); }
    /// Stored database link.
    const WideString& DbLink() const { return side_ ? side_->DbLink : emptyText(); }
    void SetDbLink(const WideString& text) { setSideText(&TKxTableSide::DbLink, text); }
    /// Stored qualifier.
    const WideString& TablePrefix() const { return side_ ? side_->TablePrefix : emptyText(); }
    void SetTablePrefix(const WideString& text) { setSideText(&TKxTableSide::TablePrefix, text); }
    /// Stored alias; " " means no alias.
    const WideString& TableAlias() const { return side_ ? side_->TableAlias : emptyText(); }
    void SetTableAlias(const WideString& text) { setSideText(&TKxTableSide::TableAlias, text); }
    /// A TABLE ( … ) collection expression.
    bool IsTableCollection() const { return sideValue(&TKxTableSide::IsTableCollection); }
    void SetIsTableCollection(bool value) { setSideValue(&TKxTableSide::IsTableCollection, value); }
    /// SQL Server table hints (items of the source node); nullptr when none.
    TKx_List* TableHints() const { return sideValue(&TKxTableSide::TableHints); }
    void SetTableHints(TKx_List* hints) { setSideValue(&TKxTableSide::TableHints, hints); }
    /// The alias is written after the hints / the hints are preceded by WITH.
    bool AliasAfterHints() const { return sideValue(&TKxTableSide::AliasAfterHints); }
    void SetAliasAfterHints(bool value) { setSideValue(&TKxTableSide::AliasAfterHints, value); }
    bool HintsWithKeyword() const { return sideValue(&TKxTableSide::HintsWithKeyword); }
    void SetHintsWithKeyword(bool value) { setSideValue(&TKxTableSide::HintsWithKeyword, value); }
    /// lttfunc: the function call.
    TKx_FuncCall* TableFunc() const { return sideValue(&TKxTableSide::TableFunc); }
    void SetTableFunc(TKx_FuncCall* call) { setSideValue(&TKxTableSide::TableFunc, call); }
    /// lttExpr: the expression node.
    TKx_Node* TableExpr() const { return sideValue(&TKxTableSide::TableExpr); }
    void SetTableExpr(TKx_Node* expr) { setSideValue(&TKxTableSide::TableExpr, expr); }
    /// Node of the other FROM-item kinds (table value constructor, OPENROWSET, OPENXML,
    /// CONTAINSTABLE, CHANGETABLE); nullptr otherwise.
    TKx_Node* OtherSourceNode() const { return sideValue(&TKxTableSide::OtherSourceNode); }
    void SetOtherSourceNode(TKx_Node* node) { setSideValue(&TKxTableSide::OtherSourceNode, node); }
    /// A pivoted table, or nullptr.
    TKx_Node* PivotTable() const { return sideValue(&TKxTableSide::PivotTable); }
    void SetPivotTable(TKx_Node* node) { setSideValue(&TKxTableSide::PivotTable, node); }
    /// Clauses whose place depends on the dialect (see GetAsText), or nullptr.
    TKx_Node* SampleClause() const { return sideValue(&TKxTableSide::SampleClause); }
    void SetSampleClause(TKx_Node* node) { setSideValue(&TKxTableSide::SampleClause, node); }
    TKx_Node* PartitionClause() const { return sideValue(&TKxTableSide::PartitionClause); }
    void SetPartitionClause(TKx_Node* node) { setSideValue(&TKxTableSide::PartitionClause, node); }
    TKx_Node* FlashbackClause() const { return sideValue(&TKxTableSide::FlashbackClause); }
    void SetFlashbackClause(TKx_Node* node) { setSideValue(&TKxTableSide::FlashbackClause, node); }
    /// ONLY or OUTER before the parenthesised name.
    TSourceToken* OnlyToken() const { return sideValue(&TKxTableSide::OnlyToken); }
    void SetOnlyToken(TSourceToken* token) { setSideValue(&TKxTableSide::OnlyToken, token); }
    /// Clause written on its own line after everything else.
    TKx_Node* TrailingClause() const { return sideValue(&TKxTableSide::TrailingClause); }
    void SetTrailingClause(TKx_Node* node) { setSideValue(&TKxTableSide::TrailingClause, node); }
    /// Further clause nodes written after the alias.
    TKx_List* IndexHints() const { return sideValue(&TKxTableSide::IndexHints); }
    void SetIndexHints(TKx_List* hints) { setSideValue(&TKxTableSide::IndexHints, hints); }
    /// The table stands for another table of the statement (the table an UPDATE names by the
    /// alias of a FROM table); set with linkedTable by the UPDATE binding.
    bool isLinkTable() const { return sideValue(&TKxTableSide::isLinkTable); }
    void SetisLinkTable(bool value) { setSideValue(&TKxTableSide::isLinkTable, value); }
    /// The table this link table stands for; not owned; nullptr when none.
    TKxTable* linkedTable() const { return sideValue(&TKxTableSide::linkedTable); }
    void SetlinkedTable(TKxTable* table) { setSideValue(&TKxTableSide::linkedTable, table); }
    /// Columns resolved to this table (CREATE TABLE: its column definitions); not owning; made
    /// on first use.
    TKxFieldList* ResolvedColumns();
    /// Table-level constraints of CREATE TABLE, in order; not owning; made on first use.
    TKxConstraintList* Constraints();
    /// The constraints when made, else nullptr (nothing is made).
    TKxConstraintList* MadeConstraints() const {
        return side_ ? side_->Constraints.get() : nullptr;
    }
    /// The tokens around the table that its walk does not offer and the layout places with it:
    /// the keyword and the parentheses of Oracle TABLE ( … ) and ONLY ( … ). A check that every
    /// token of a statement is kept counts them with the walked ones.
    std::vector<TSourceToken*> FrameTokens() const;

    void SeteffectType(TTableEffectType value) { effectType = value; }
    void SetTableAliasToken(TSourceToken* token) { TableAliasToken = token; }
    void SetOwnerJoin(TKxJoin* join) { OwnerJoin = join; }
    void SetOwnerJoinItem(TKxJoinItem* item) { OwnerJoinItem = item; }
    /// AS off, names and alias emptied, kind lttUnknown, hints dropped (HintsWithKeyword on),
    /// columns emptied.
    void clear();

    /// The last name token of TableAttr; nullptr when none.
    TSourceToken* TableNameToken() const;
    /// TableAliasToken, else the alias clause's alias token; nullptr when none.
    TSourceToken* AliasToken() const;
    /// TableName when set; else by kind (see the source file).
    WideString GetTablename();
    /// Empty for " "; TableAlias when set; else the alias clause's alias text; else empty.
    WideString GetTableAlias();
    /// As GetTableAlias, with AS when written.
    WideString GetTableAliasWithAs();
    WideString getAliasName();
    bool GetIshasAs() const;
    void SetIshasAs(bool value);
    WideString GetTablePrefix();
    WideString GetTableFullname();
    WideString GetName() const override { return const_cast<TKxTable*>(this)->GetTableFullname(); }
    WideString GetDisplayname();
    WideString GetTablenameFromAttr();
    WideString GetDbLink();
    WideString GetTableOnwer();
    WideString getPrefixSchema();
    WideString getPrefixDatabase();
    WideString getPrefixServer();
    TSourceToken* getSchemaToken() const;
    TSourceToken* getDatabaseToken() const;
    TSourceToken* getServerToken() const;
    TSourceToken* GetTablesourceToken() const;
    /// A named table that is not a common table expression.
    bool GetIsPhysicalTable() const { return TableType == lttAttr && !isCTE; }
    /// With an alias: the alias equals `name`; without: the name's text equals it (lttAttr).
    bool equalByName(const WideString& name);
    /// "(subquery, alias:" alias ")" for a sub-query; else GetTableFullname.
    WideString getFullAttrName();
    bool searchColumnInAlias(TKxField* field);
    bool getIncludeColumnAlias() const;
    WideString GetTableStr() { return GetAsText(); }

    WideString GetAsText() override;
    /// The parts' pretty texts in the order the plain text writes them.
    WideString GetAsPrettyText() override;
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    TKx_Node* GetRawNode() override { return SourceNode != nullptr ? SourceNode : this; }
    void p3_subnode() override;

private:
    /// The name node: TableAttr, else the function's name; nullptr when neither.
    TKx_Attr* nameAttr() const;
    /// The text of the hints ("" without hints); pretty: the tokens' pretty texts.
    WideString hintsText(bool pretty = false);

    static const WideString& emptyText();
    /// The side block, made on first use.
    TKxTableSide& side();
    template <typename V>
    V sideValue(V TKxTableSide::*member) const {
        return side_ ? (*side_).*member : V{};
    }
    /// Writes a part; the empty value is not worth a side block.
    template <typename V>
    void setSideValue(V TKxTableSide::*member, V value) {
        if (side_ || value != V{}) side().*member = value;
    }
    void setSideText(WideString TKxTableSide::*member, const WideString& text) {
        if (side_ || !text.empty()) side().*member = text;
    }

    std::unique_ptr<TKxTableSide> side_;
};

class TKxTableList;

/// TKxTableEnumerator – walks a table list from the first item.
class TKxTableEnumerator {
public:
    explicit TKxTableEnumerator(const TKxTableList* list) : List_(list) {}
    bool MoveNext();
    TKxTable* GetCurrent() const;

private:
    const TKxTableList* List_;
    int Index_ = -1;
};

/// TKxTableList – an ordered list of tables; does not own them unless made owning.
class TKxTableList : public TKx_Node {
public:
    explicit TKxTableList(bool ownsItems = false) : TKx_Node(nullptr), OwnsItems_(ownsItems) {}
    ~TKxTableList() override;
    const char* ClassName() const override { return "TKxTableList"; }

    int Add(TKxTable* table);
    void Insert(int index, TKxTable* table);
    int Count() const { return static_cast<int>(Items_.size()); }
    /// The table at index; nullptr for a bad index.
    TKxTable* GetTable(int index) const;
    void SetTable(int index, TKxTable* table);
    TKxTable* First() const { return GetTable(0); }
    int IndexOf(const TKxTable* table) const;
    TKxTable* Extract(int index);
    TKxTable* ExtractFirst() { return Extract(0); }
    /// Detaches the table from its join or join item, then takes it out (freed when owning).
    void Remove(int index);
    void Clear();
    void ClearAndFree();
    int GetTableIndexByName(const WideString& name) const;
    int GetTableIndexByAlias(const WideString& name) const;
    TKxTableEnumerator GetEnumerator() const { return TKxTableEnumerator(this); }
    bool OwnsItems() const { return OwnsItems_; }

private:
    std::vector<TKxTable*> Items_;
    bool OwnsItems_ = false;
};

/// Text of the entry (kind spWarning) of a statement that parsed but goes to the fallback
/// formatter because its tree does not reach one of its tokens (the entry names that token).
inline constexpr const char16_t* kNotLaidOutMessage =
    u"laid out by the fallback formatter: no part of the statement's tree holds this token";
/// Text of the entry (kind spWarning, at the statement's first word) of a statement that parsed
/// but goes to the fallback formatter because a part of it has no class that binds it.
inline constexpr const char16_t* kNotBoundMessage =
    u"laid out by the fallback formatter: a part of the statement has no class that binds it";

/// TCustomSqlStatement – base of every statement, a node of the syntax tree. Never owns tokens:
/// they belong to the facade's token list. The owner statement is the node base's OwnerStmt.
class TCustomSqlStatement : public TKx_Node {
public:
    explicit TCustomSqlStatement(TDbVendor vendor = DbVMssql, TKxComponent* AOwner = nullptr);
    ~TCustomSqlStatement() override;
    const char* ClassName() const override { return "TCustomSqlStatement"; }
    TCustomSqlStatement* AsStatement() override { return this; }
    /// The statement as a query; nullptr for any other (a virtual call, where a dynamic_cast
    /// across the library compares class names).
    virtual TSelectSqlStatement* AsSelect() { return nullptr; }
    /// GetAsXmlText's text handed to `sink` in pieces as it is made, so that a long
    /// statement's XML is never held whole (raises as GetAsXmlText does).
    virtual void WriteXmlText(const std::function<void(std::u16string_view)>& sink);

    /// Records the statement in the token and appends the token to SourceTokenList; the index.
    int AddTokenToList(TSourceToken* token);
    /// FirstToken when set, else the first token of SourceTokenList; nullptr when that is empty.
    TSourceToken* GetFirstToken() const;
    /// LastToken when set, else the last token of SourceTokenList; nullptr when that is empty.
    TSourceToken* GetLastToken() const;
    void SetFirstToken(TSourceToken* token) { FirstToken = token; }
    void SetLastToken(TSourceToken* token) { LastToken = token; }

    /// The outermost statement: follows the owner-statement links; this one when it has none.
    TCustomSqlStatement* GetAncestorStmt();
    /// The enclosing statement of a nested one; nullptr for a top-level statement.
    TCustomSqlStatement* GetOwnerStmt() const { return OwnerStmt; }
    /// The end token a walk of this statement found (kept by GetEndToken), and how deep that
    /// walk went: an enclosing walk takes it instead of walking the statement again, so asking
    /// every statement of a deep nesting for its end costs no repeated walks. nullptr before.
    TSourceToken* WalkedEndToken = nullptr;
    int32_t WalkedEndDepth = 0;
    /// The statements that named this one as their owner statement, in that order; made empty
    /// on first use, not owning its items. A listed statement that is freed leaves a nullptr in
    /// its place (indexes of the others stay), and a statement freed before the statements it
    /// lists forgets them: the list never holds a freed object.
    const TKx_List* getChildNodes();
    /// The same statements, without making a list node.
    const std::vector<TCustomSqlStatement*>& ChildStatements() const { return Children_; }
    /// Lists `child` among the child nodes, once (nothing for itself or nullptr).
    void AddChildNode(TCustomSqlStatement* child);
    /// Empties the child-node list; the statements it held are not freed.
    void ClearChildNodes();
    /// The nearest enclosing statement (not this one) that is a PL/SQL subprogram or block;
    /// nullptr when there is none.
    TCustomSqlStatement* GetAncestorSubProgram();
    /// Dialect hook: for a trigger whose :new and :old rows name columns of its table, true with
    /// that table's name token (which may be nullptr); false for every other statement.
    virtual bool GetTriggeredTableToken(TSourceToken*& token) const {
        (void)token;
        return false;
    }
    /// Dialect hook: for a trigger, whether `name` (without its colon) is a correlation name its
    /// REFERENCING clause gives the new or the old row; false for every other statement.
    virtual bool IsRowCorrelationName(const WideString& name) const {
        (void)name;
        return false;
    }
    /// Dialect hook: the name that qualifies a unit's own parameters and variables (proc.param,
    /// label.variable): a subprogram's last name token or a block's label; nullptr when none.
    virtual TSourceToken* GetUnitQualifierToken() const { return nullptr; }
    /// Dialect hook: whether the statement declares a variable or parameter of this name for
    /// the statements inside it (a routine's parameters, a block's variables); such a name
    /// written alone there is no column.
    virtual bool DeclaresVariable(const TSourceToken* name) {
        (void)name;
        return false;
    }

    // Lists, made empty on first use.
    /// The statement's select-list columns.
    TKxFieldList* getFields();
    /// The statement's tables.
    TKxTableList* getTables();
    /// Columns that could not be given to one table.
    TKxFieldList* getUnlinkedFields();
    /// Bind variables and SQL variables; not owning (the values belong to the statement).
    TKxValueList* getParams();
    TKxValueList* getSqlVars();
    /// Name tokens of each database-object kind found in this statement and the statements
    /// nested in it (filled on the outermost statement); not owning.
    TSourceTokenList* getTableTokens();
    TSourceTokenList* getIndexTokens();
    TSourceTokenList* getFunctionTokens();
    TSourceTokenList* getDatabaseTokens();
    TSourceTokenList* getSchemaTokens();
    TSourceTokenList* getServerTokens();
    TSourceTokenList* getViewTokens();
    TSourceTokenList* getTriggerTokens();
    TSourceTokenList* getSequenceTokens();
    TSourceTokenList* getPackageTokens();
    /// Whether any of the name-token lists above was made (read or filled); reading them all
    /// through the getters makes every one.
    bool HasObjectNameTokens() const { return TableTokens_.list != nullptr || Rare_; }

    // Tables.
    /// A new table record owned by the statement, holding the name, with the statement as its
    /// owner statement.
    TKxTable* createTable(TKx_Attr* name);
    /// Appends the table to the statement's tables.
    void addToTables(TKxTable* table);

    // Name classification and linking (called by the name nodes while they resolve).
    /// Whether the token names one of the statement's tables (it becomes ttObjTable) or table
    /// aliases (ttObjTableAlias), comparing texts ignoring case and enclosing quotes or brackets;
    /// the token is then linked to the table's name or alias token. Otherwise the enclosing
    /// statement is asked.
    virtual bool TableOrTableAlias(TSourceToken* token, TKxOwnerLocation location,
                                   TKxComponent* sender);
    /// Gives the field to the table it belongs to: by its qualifier; "*" to every table; else
    /// the enclosing statements are asked; else a lone table of this statement takes it, or it
    /// goes to the unlinked columns. A field is never added to one table twice. True when
    /// linked.
    virtual bool linkColumnToTable(TKxComponent* sender, TKxField* field);
    /// Links one column token to its table token and reports it to the outermost statement's
    /// OnFieldToken, once per token however often it is resolved.
    virtual void DoOnFieldTokenEvent(TKxComponent* sender, TSourceToken* columnToken,
                                     TSourceToken* tableToken, bool flag);
    /// The alias of a select-list field marked as a column alias and reported with the field:
    /// the alias name, or the alias clause's last token linked to the field's column.
    void markFieldAlias(TKxField* field);
    /// Collects one table-like token in the table tokens and reports it to OnTableToken.
    virtual void DoOnTableTokenEvent(TKxComponent* sender, TSourceToken* token, bool flag);
    /// Whether the token names an entry of the nearest WITH clause (this statement's or an
    /// enclosing one's), ignoring case; the token is then linked to the entry's name token.
    bool isTableACTE(TSourceToken* token);
    /// Whether the table's full name is an entry of the nearest WITH clause; the table is then
    /// marked a CTE table.
    bool isTableACTE(TKxTable* table);
    /// Looks the column up among the statement's tables (then the enclosing statements' when
    /// `askEnclosing`, then, in ORDER BY after a set operation, its two queries): true when a
    /// table claims it, with `tableToken` the token it links to (nullptr when none). Named
    /// tables that do not claim it are added to the column's related tokens as candidates.
    bool isfieldintable(TSourceToken*& tableToken, TSourceToken* column, bool askEnclosing,
                        TKxOwnerLocation location);
    /// The first table of the statement with that effect; nullptr when none.
    TKxTable* findTable(TTableEffectType effect);
    /// The first named table that is not a common table expression; nullptr when none.
    TKxTable* getFirstPhysicalTable();
    /// Collect the token in the matching list of the outermost statement; the database event
    /// also reports it to OnDatabaseToken. The location is not used.
    void DoOnDatabaseTokenEvent(TKxComponent* sender, TSourceToken* token, TKxOwnerLocation loc);
    void DoOnSchemaTokenEvent(TKxComponent* sender, TSourceToken* token, TKxOwnerLocation loc);
    void DoOnServerTokenEvent(TKxComponent* sender, TSourceToken* token, TKxOwnerLocation loc);
    void DoOnFunctionTokenEvent(TKxComponent* sender, TSourceToken* token, TKxOwnerLocation loc);
    void DoOnTriggerTokenEvent(TKxComponent* sender, TSourceToken* token, TKxOwnerLocation loc);
    void DoOnIndexTokenEvent(TKxComponent* sender, TSourceToken* token, TKxOwnerLocation loc);
    void DoOnViewTokenEvent(TKxComponent* sender, TSourceToken* token);
    void DoOnSequenceTokenEvent(TKxComponent* sender, TSourceToken* token);
    void DoOnPackageTokenEvent(TKxComponent* sender, TSourceToken* token);

    // Handlers, unset at creation. A statement keeps them in a set it may share with others
    // (see SetEvents); setting one gives it a set of its own first.
    void SetOnFieldToken(TOnFieldTokenEvent handler);
    void SetOnTableToken(TOnTableTokenEvent handler);
    void SetOnDatabaseToken(TOnDatabaseTokenEvent handler);
    void SetOnStatementField(TOnStatementFieldEvent handler);
    void SetOnStatementTable(TOnStatementTableEvent handler);
    /// Token events; fired from the outermost statement.
    const TOnFieldTokenEvent& OnFieldToken() const { return events().OnFieldToken; }
    const TOnTableTokenEvent& OnTableToken() const { return events().OnTableToken; }
    const TOnDatabaseTokenEvent& OnDatabaseToken() const { return events().OnDatabaseToken; }
    /// Parser events; handed to Parser when it is made.
    const TOnParserTokenEvent& OnParserTokenEvent() const { return events().OnParserTokenEvent; }
    const TOnParserTokenErrorEvent& OnParserTokenError() const {
        return events().OnParserTokenError;
    }
    const TOnBindVarEvent& OnBindVar() const { return events().OnBindVar; }
    const TOnSqlVarEvent& OnSqlVar() const { return events().OnSqlVar; }
    /// Asked whether a physical table has a column.
    const TOnMetaDatabaseTableColumn& OnMetaDatabaseTableColumn() const {
        return events().OnMetaDatabaseTableColumn;
    }
    /// Stored for the statement classes, which fire them for their columns and tables.
    const TOnStatementFieldEvent& OnStatementField() const { return events().OnStatementField; }
    const TOnStatementTableEvent& OnStatementTable() const { return events().OnStatementTable; }
    /// All ten handlers at once: the statement takes `events` (nullptr: none), shared with
    /// whoever else holds it, and hands the parser events to its parser when it has one.
    void SetEvents(std::shared_ptr<TStatementEvents> events);
    /// The statement's handler set; nullptr while no handler was set.
    const std::shared_ptr<TStatementEvents>& GetEvents() const { return Events_; }
    /// Gives `inner` this statement's table and column token handlers and the outermost
    /// statement's parser-error handler, as its three setters would. Inner statements without
    /// handlers of their own share one such set (kept by the outermost statement) instead of a
    /// copy each.
    void HandTokenHandlersTo(TCustomSqlStatement* inner);
    /// Reports a column token to the outermost statement's OnFieldToken, once per token however
    /// often it is met; `stmt` is the statement that handled it.
    void ReportFieldToken(TKxComponent* sender, TSourceToken* token, TCustomSqlStatement* stmt);
    /// Runs the field-in-expression visitor in its name-collecting mode: `names` is emptied,
    /// then given the column names of the expression (function names left out).
    void GetFieldsFromExpr(TKx_Node* expression, TWideStringList& names);
    /// Fills InspectedDBObjs anew: one entry per distinct table, column, alias and function
    /// name met by a walk of the statement, with the tokens that name it (an alias joins its
    /// table's entry), sorted by kind.
    void InspectDBObject();
    /// The objects made while the statement is parsed (the parser's node factory registers its
    /// nodes here); made empty on first use, owning its items, freed with the statement.
    TKxObjectList* getyaccobj();

    // Error table.
    /// Records one error entry in the outermost statement's error table (at most 100 entries;
    /// further ones overwrite the last); answers aopContinue so the parser recovers.
    virtual TActionOnParseError ParseErrorMessageHandle(TSyntaxParseError kind,
                                                        const WideString& message,
                                                        const WideString& tokenText, int line,
                                                        int column);
    /// The same entry, without an answer.
    void SetErrorMessage(TSyntaxParseError kind, const WideString& message,
                         const WideString& tokenText, int line, int column);
    /// Entries in this statement's error table, 0 to 100.
    int GetErrorCount() const { return ErrorCount; }
    /// Takes the next entry of this statement's own table: the count grows up to 100 and stays.
    int IncErrorCount();
    /// Appends the other statement's entries, in order, to this statement's own table.
    void CopyErrorMsg(const TCustomSqlStatement* other);
    /// Copies all 100 entries over the table; the count stays.
    void SetSyntaxErrors(const TSyntaxErrorArray& errors) { SyntaxErrors.get() = errors; }
    /// One line per entry joined with CR LF: token text "(" line "," column ")" then
    /// " pretty print error(" message ")" for spPpError, else " expected token:" message.
    WideString GetErrorMessages() const;
    /// True when not parsed, of type sstInvalid, or holding an entry of a kind before
    /// spSyntaxError5 (errors; warnings, hints and layout kinds do not count). A dialect whose
    /// statements lay a refused statement of their body out in place answers for itself.
    virtual bool isnotParsedOrParseError() const;

    // Parse road.
    /// Parses the statement: 0 on success (Parsed set). On failure the entries are copied into
    /// the owner's outermost statement when an owner is given. Nothing is raised.
    int ParseStatement(TCustomSqlStatement* owner, bool skipSyntaxCheck);
    /// ParseStatement(nullptr, false).
    int Parse() { return ParseStatement(nullptr, false); }
    /// Offers the walk the options after a CREATE TABLE or INDEX's column list that the parse
    /// passed over (storage options the grammar does not know), so that the statement's XML and
    /// every other walk keep them; the statement's terminator is not among them.
    void VisitPassedOverTokens(TKxVisitorAbs* visitor);
    /// Whether the parse may pass over the tail of a CREATE TABLE or INDEX that begins at the
    /// token the grammar refused after the column list; when not, the refusal is reported. Every
    /// tail in the base; a dialect keeps only the clauses its grammar knows it leaves out.
    virtual bool PassesOverRefusedTail(const TSourceToken* refused) const {
        (void)refused;
        return true;
    }
    /// DoCheckSyntax.
    int CheckSyntax() { return DoCheckSyntax(); }
    /// Runs the grammar parser over the statement's tokens (or over RawSqlText tokenized) and
    /// sets Root; -1 without tokens; exceptions become an spError entry "fatal error 100090".
    /// After errors that the grammar's recovery got past, Root is set only when
    /// KeepsRecoveredTree (the result is then the error count).
    virtual int DoCheckSyntax();
    /// Whether the tree of a parse that recovered from errors is kept (DoCheckSyntax).
    virtual bool KeepsRecoveredTree() const { return false; }
    /// Binds the parse tree into the model; the base sets the owner statement, clears and
    /// marks the statement parsed. 0 on success.
    virtual int DoParseStatement(TCustomSqlStatement* owner);
    /// Resets the model: the error count and the column, table and table-token lists.
    virtual void clear();
    /// Empty in the base class.
    virtual void MarkFieldsInExpr(TKx_Node*) {}
    /// Root of the parse tree (belongs to the parser's node tree); nullptr when none.
    TKx_Node* GetRoot() const { return Root; }
    TKx_Node* GetRawNode() override { return Root != nullptr ? Root : this; }
    /// TerminatorToken when set, else the node's end token.
    TSourceToken* GetEndToken() override;
    /// Offers the statement's solid tokens to the visitor, up to its terminator or a token
    /// with code 0.
    void Iterate(TKxVisitorAbs* visitor) override;

    // Texts.
    /// Rebuilds the statement's SQL into SqlText; the base keeps the raw text.
    virtual void BuildSql();
    /// RawSqlText when not empty, else DoGetRawSqlText.
    WideString GetRawSqlText();
    /// The statement's source text; the first statement of a script keeps the comments and
    /// blank lines before it.
    virtual WideString DoGetRawSqlText();
    /// The text without the final semicolon and the line breaks and comments after it.
    virtual WideString GetPreparedSqlText();
    /// The prepared text without any comment.
    WideString PreparedSqlTextWithNoCmt();
    /// The pretty texts of every token but comments.
    WideString GetRawSqlTextWithoutCmt();
    /// The texts of the tokens before the first semicolon.
    WideString GetRawSqlTextBeforeSemiColon();
    /// The trailing run of line breaks, blanks and comments when it holds a comment.
    WideString GetCommentAfterStmt();
    /// BuildSql's SqlText when RawSqlText is empty or the statement is parsed; else RawSqlText.
    WideString GetSqlDesc();
    WideString GetAsText() override { return GetSqlDesc(); }
    /// SetRawSqlText.
    void SetAsText(const WideString& text) override { SetRawSqlText(text); }
    /// Back to the unparsed state with a text: the next parse tokenizes it.
    void SetRawSqlText(const WideString& text);
    /// Stores RawSqlText only.
    void setrawtextonly(const WideString& text) { RawSqlText = text; }
    /// GetAsText of WhereClause ("current of " before it with WHERE CURRENT OF), or WhereText.
    WideString GetWhereClauseText();
    /// WhereText when not empty; else the pretty text of WhereClause, after CURRENT OF when
    /// set; else empty.
    WideString GetWhereClauseAsPrettyText();
    /// The statement's printed form (GetAsPrettyText).
    WideString GetPrettySql() { return GetAsPrettyText(); }
    /// When parsed, the text rebuilt from the tokens its walk visits, with their comments;
    /// else empty.
    virtual WideString GetTextFromParseTree();
    /// With rfClearRemovedVars and a WHERE clause: blanks out the WHERE operands that use a SQL
    /// variable marked removed.
    void ReBuildSql(TRebuildFlags flags);
    /// Self-check: whether GetAsText tokenizes to the same solid tokens as the statement's own
    /// (case and blanks ignored); otherwise `message` says where they part.
    bool CheckAsTextAfterRebuild(WideString& message);
    bool GetIsWhereClauseTextReadyForPP() const { return WhereClause != nullptr; }

    // Layout entry.
    /// Adds a missing semicolon (SQL Server, when the option asks), then lays the statement out
    /// unless it did not parse.
    void ppv3(TKx_Node* parent, bool forceBreak, int32_t indent, int32_t shift,
              TSourceToken* token, TKxOwnerLocation location) override;
    /// Keeps empty lines after the end token and the blank line between statements.
    void p3_preprocess() override;

    // Statement-level writer (sqlstatement_output.cpp). No run of the system calls it but the
    // facade's writer over live statements.
    /// Writes the statement into p3_text in `format`: nothing without tokens. The comments
    /// before it that no statement holds (unless comment removal is on), then its tokens up to
    /// the first with code 0 — as laid out, or as they stand for a keep-layout format or a
    /// statement that did not parse (comment removal applies to both) — then the host-language
    /// wrapping with `number`; RTF gets its head before the first statement and its closing
    /// brace after the last.
    void p3_outputsql(TOutputFmt format, bool isFirst = false, bool isLast = false,
                      int32_t number = 0) override;
    /// Escapes the statement's tokens in place for a literal of the host language of `format`
    /// (every token but blanks and line breaks); nothing for other formats.
    void p3_PreProcessSourceTokenList(TOutputFmt format);
    /// Wraps p3_text line by line in the host-language template of `format` (variable name
    /// from the options, followed by `number` when above 0); nothing for other formats.
    void p3_tolang(TOutputFmt format, int32_t number);
    /// The RTF head (font and colour tables of the highlighting options), written with compact
    /// mode off; the tail is the closing brace.
    void p3_writertfhead();
    void p3_writertftail();

    // Setters that store.
    void SetOwnerZANT(TKxComponent* owner) { OwnerZANT = owner; }
    void SetIsProcessSubstitutionVar(bool value) { IsProcessSubstitutionVar = value; }
    void SetWhereClause(TKxCustomExpression* clause) { WhereClause = clause; }
    void SetOracleHint(const WideString& hint) { OracleHint = hint; }
    /// Store the handler and pass it on to the grammar parser.
    void SetOnParserTokenEvent(TOnParserTokenEvent handler);
    void SetOnParserTokenError(TOnParserTokenErrorEvent handler);
    void SetOnBindVar(TOnBindVarEvent handler);
    void SetOnSqlVar(TOnSqlVarEvent handler);
    void setOnMetaDatabaseTableColumn(TOnMetaDatabaseTableColumn handler);
    /// Scratch list handed to the parser, and the list of tokens made from RawSqlText; both
    /// made on first use, not owning.
    TSourceTokenList* getTempSourceTokenList();
    TSourceTokenList* getmysourcetokenlist();
    /// The error table; the first GetErrorCount entries are used. Its 100 entries are made on
    /// the first write, so that a script of many statements does not carry 100 empty entries
    /// for each.
    struct TErrorTable {
        std::unique_ptr<TSyntaxErrorArray> entries;
        TSyntaxErrorArray& get() {
            if (!entries) entries = std::make_unique<TSyntaxErrorArray>();
            return *entries;
        }
        TSyntaxError& operator[](std::size_t i) { return get()[i]; }
        const TSyntaxError& operator[](std::size_t i) const {
            static const TSyntaxError empty{};
            return entries ? (*entries)[i] : empty;
        }
    };
    TErrorTable SyntaxErrors;
    int ErrorCount = 0;

    TSqlStatementType SqlStatementType = sstUnknown;
    /// Explicitly set first and last token; not owned.
    TSourceToken* FirstToken = nullptr;
    TSourceToken* LastToken = nullptr;
    /// True once the statement was parsed into its model.
    bool Parsed = false;
    /// The statement's tokens in order; created empty, not owning.
    std::unique_ptr<TSourceTokenList> SourceTokenList;
    /// The table a DDL or DML statement creates or changes; not owned; nullptr when none.
    TKxTable* TargetTable = nullptr;
    /// Results of InspectDBObject; owned.
    std::vector<std::unique_ptr<TKxInspectDBObj>> InspectedDBObjs;

    /// Makes Parser on the first call and hands it the handlers set so far. A parse calls it;
    /// a statement that is never parsed (the statements the output check splits, say) never
    /// makes its parser. ParseStatement frees it again when it is done (a script nested in one
    /// unit would otherwise keep a parser per statement), keeping what it made.
    void makeParsers();
    /// Makes PlsqlParser on the first call (Oracle only; a PL/SQL unit's parse calls it, so the
    /// statements nested in a unit carry none); the parser, nullptr for the other dialects.
    TKxCustomParser* makePlsqlParser();
    /// The statement's own grammar parser; nullptr while the dialect has no grammar (a parse
    /// then records an error and the statement stays unparsed).
    std::unique_ptr<TKxCustomParser> Parser;
    /// Oracle's PL/SQL parser, made by makePlsqlParser; nullptr until then and for the other
    /// dialects.
    std::unique_ptr<TKxCustomParser> PlsqlParser;
    /// Whether makeParsers ran.
    bool ParsersMade_ = false;
    /// Whether SQL*Plus substitution variables are processed; true for Oracle.
    bool IsProcessSubstitutionVar = false;
    /// The facade that made the statement; not owned.
    TKxComponent* OwnerZANT = nullptr;
    /// Text standing for the statement (when it has no tokens); empty when none. Kept out of
    /// line, as the stored texts below: few statements have one.
    TSideText RawSqlText;
    /// What BuildSql produced.
    WideString SqlText;
    /// Stored WHERE text replacing the text of WhereClause when not empty.
    TSideText WhereText;
    /// The WHERE condition; not owned.
    TKxCustomExpression* WhereClause = nullptr;
    /// The optimizer-hint comment text.
    TSideText OracleHint;
    /// Root of the parse tree; not owned (it belongs to the parser's node tree).
    TKx_Node* Root = nullptr;
    /// The delimiter the splitter found at the statement's end; nullptr when none.
    TSourceToken* TerminatorToken = nullptr;
    /// CURRENT and OF of WHERE CURRENT OF; nullptr when none.
    TSourceToken* CurrentToken = nullptr;
    TSourceToken* OfToken = nullptr;
    /// 1 while the statement still expects the keyword that continues it (IF/WHILE body, the
    /// SET of UPDATE, the VALUES or SELECT of INSERT); 2 for an IF or WHILE whose body is a
    /// MERGE still open; set by the recogniser and splitter.
    int ContinuationMark = 0;
    /// True when the statement begins with a WITH clause.
    bool StartsWithCTE = false;

    // Query model shared by the statements that hold queries.
    /// The WITH clause, made by DoParseCTE and owned by the statement; nullptr when none.
    TKxCTE* CTE = nullptr;
    /// True when the statement's own tree carried a WITH clause.
    bool isHasCTE = false;
    /// Builds CTE from the grammar's list of common table expressions: one entry per node with
    /// its name, declared columns and query (a nested TSelectSqlStatement kept in yaccobj).
    void DoParseCTE(TKx_List* list, TSourceToken* withToken, TSourceToken* semicolonToken);
    /// Gives the field to the first table of the statement when a column could not be proven to
    /// belong to any of `failures` tables; false without tables.
    bool linkToFirstTable(TKxField* field, int failures);
    /// Public form of the metadata question: whether the physical table has the field's column.
    bool askTableHasColumn(TKxTable* table, TKxField* field) {
        return fireOnMetaDatabaseTableColumn(table, field);
    }

private:
    /// ParseStatement's work: the syntax check with its retry, then the binding.
    int parseAndBind(TCustomSqlStatement* owner, bool skipSyntaxCheck);
    /// Frees Parser; the objects it owns (the end token of the parse) pass to the statement.
    void releaseParser();
    /// The handlers; nullptr while none was set.
    std::shared_ptr<TStatementEvents> Events_;
    const TStatementEvents& events() const;
    /// The handler set to change: made, or copied when shared, and no longer the facade's.
    TStatementEvents& ownEvents();
    /// Sets one handler of the statement's own set.
    template <typename Handler>
    void setHandler(Handler TStatementEvents::*slot, Handler&& handler);

    /// A token list that takes each token once. Both parts are made on first use: a statement
    /// has ten bags and most stay empty.
    struct TokenBag {
        std::unique_ptr<TSourceTokenList> list;
        std::unique_ptr<std::unordered_set<const TSourceToken*>> seen;
    };
    static TSourceTokenList* bagList(TokenBag& bag);
    static void addOnce(TokenBag& bag, TSourceToken* token);
    /// Adds the field to the table's columns unless it is there already; makes it its source.
    static void giveFieldToTable(TKxTable* table, TKxField* field, bool setSource);
    /// Asks the outermost statement's OnMetaDatabaseTableColumn whether the named table has the
    /// field's column; false without a handler.
    bool fireOnMetaDatabaseTableColumn(TKxTable* table, TKxField* field);
    /// The same question for a column name. The outermost statement keeps each answer, so the
    /// handler is asked once per table and column however often the name is resolved.
    bool tableHasColumn(TKxTable* table, const WideString& column);
    /// linkColumnToTable; `nested` when an inner statement asks, which leaves the lone-table
    /// fallback to the statement where the search started.
    bool linkColumn(TKxComponent* sender, TKxField* field, bool nested);

    /// One table whose name (isAlias false) or alias is a given word.
    struct TableNameEntry {
        TKxTable* table;
        bool isAlias;
    };
    /// The tables whose name or alias is the token's word (ignoring case and quotes), in the
    /// order of the table list, each name before its alias; a superset that the caller checks
    /// with the exact comparison. Tables are indexed by word once they are followed by another
    /// (the last one may still be getting its alias), so a search costs no walk over the list.
    std::vector<TableNameEntry> tablesNamed(const TSourceToken* token);
    struct TTableNameIndex {
        std::unordered_map<WideString, std::vector<TableNameEntry>> names;
        /// Tables [0, count) are in names; the last of them is last.
        int count = 0;
        const TKxTable* last = nullptr;
    };
    /// Made by the first search: a statement that is never bound never searches.
    TMadeOnUse<TTableNameIndex> TableNames_;

    /// The child-node statements (see getChildNodes), nullptr where one was freed.
    std::vector<TCustomSqlStatement*> Children_;
    /// The first statement whose child-node list holds this one, and where; a nested statement
    /// is listed by one statement, so the others go among the rarely used members.
    TCustomSqlStatement* ListedBy_ = nullptr;
    int32_t ListedAt_ = 0;
    /// Takes this statement out of every child-node list that holds it.
    void unlistFromParents();
    std::unique_ptr<TKxFieldList> Fields_;
    std::unique_ptr<TKxTableList> Tables_;
    std::unique_ptr<TKxFieldList> UnlinkedFields_;
    std::unique_ptr<TKxValueList> Params_;
    std::unique_ptr<TKxValueList> SqlVars_;
    /// The table tokens; the other kinds are among the rarely used members.
    TokenBag TableTokens_;
    /// Column tokens already reported to OnFieldToken (on the outermost statement); made with
    /// the first report.
    std::unique_ptr<std::unordered_set<const TSourceToken*>> ReportedFieldTokens_;
    std::unique_ptr<TKxObjectList> YaccObjs_;
    std::unique_ptr<TSourceTokenList> TempSourceTokenList_;

    /// Members that most statements never use, made on first use: every statement of a script
    /// is made before the first is parsed.
    struct TRarelyUsed {
        TokenBag IndexTokens, FunctionTokens, DatabaseTokens, SchemaTokens, ServerTokens,
            ViewTokens, TriggerTokens, SequenceTokens, PackageTokens;
        /// The metadata answers (see tableHasColumn), on the outermost statement.
        std::map<std::pair<const TKxTable*, WideString>, bool> MetaAnswers;
        /// Where this statement stands in the child-node lists of statements after ListedBy_:
        /// (statement, index).
        std::vector<std::pair<TCustomSqlStatement*, int>> ListedIn;
        /// The list node getChildNodes gives, refreshed by each call.
        std::unique_ptr<TKx_List> ChildList;
        /// On the outermost statement: the set HandTokenHandlersTo last made, and the sets it
        /// took its handlers from (held, so that no other set takes their place).
        std::shared_ptr<TStatementEvents> HandedSet, HandedTokensFrom, HandedErrorFrom;
        /// The solid tokens the parse passed over after a CREATE TABLE or INDEX's column list,
        /// in script order.
        std::vector<TSourceToken*> PassedOverTokens;
        /// The tokens made from RawSqlText (see getmysourcetokenlist).
        std::unique_ptr<TSourceTokenList> mysourcetokenlist;
        /// Owns the tokens made from RawSqlText when the dialect has no parser to own them.
        std::unique_ptr<TKxComponent> RawTokenOwner;
    };
    TMadeOnUse<TRarelyUsed> Rare_;
};

class TKxStatementList;

/// TKxStatementEnumerator – walks the slots of a statement list in order.
class TKxStatementEnumerator {
public:
    explicit TKxStatementEnumerator(const TKxStatementList* list) : List_(list) {}
    /// The statement at the current slot (nullptr for a nilled slot).
    TCustomSqlStatement* GetCurrent() const;
    /// Advances; whether the index is still inside the list.
    bool MoveNext();

private:
    const TKxStatementList* List_;
    int Index_ = -1;
};

/// TKxStatementList – the ordered statements of a script or a body; owns them when made so.
class TKxStatementList : public TKx_Node {
public:
    explicit TKxStatementList(bool ownsStatements);
    ~TKxStatementList() override;
    const char* ClassName() const override { return "TKxStatementList"; }

    int Add(TCustomSqlStatement* statement);
    /// Inserts at a zero-based index.
    void Insert(int index, TCustomSqlStatement* statement);
    /// Number of slots (nilled slots included).
    int Count() const { return static_cast<int>(Items_.size()); }
    /// The statement in the slot; nullptr for a nilled slot or a bad index.
    TCustomSqlStatement* GetStatement(int index) const;
    TCustomSqlStatement* First() const { return GetStatement(0); }
    int IndexOf(const TCustomSqlStatement* statement) const;
    /// Takes the statement out without freeing it; nullptr for a bad index.
    TCustomSqlStatement* Extract(int index);
    TCustomSqlStatement* ExtractFirst() { return Extract(0); }
    /// Removes the slot, freeing the statement when the list owns it.
    void Remove(int index);
    /// Empties the list, freeing the statements when it owns them.
    void Clear();
    /// Puts nullptr into the slot; the argument is not stored and nothing is freed (the
    /// caller has freed the statement of that slot).
    void SetStatement(int index, TCustomSqlStatement* statement);
    /// The first statement's start token / the last statement's end token; nullptr when empty.
    TSourceToken* GetStartToken() override;
    TSourceToken* GetEndToken() override;
    TKxStatementEnumerator GetEnumerator() const { return TKxStatementEnumerator(this); }
    bool OwnsStatements() const { return OwnsStatements_; }

private:
    std::vector<TCustomSqlStatement*> Items_;
    bool OwnsStatements_;
};

/// TUnknownSqlStatement – text the splitter does not recognise as a statement (type sstUnknown,
/// or sstInvalid when no statement could start at its first token). Needs no grammar.
class TUnknownSqlStatement : public TCustomSqlStatement {
public:
    explicit TUnknownSqlStatement(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TUnknownSqlStatement"; }
    /// Parsed := true; 0.
    int DoCheckSyntax() override;
    int DoParseStatement(TCustomSqlStatement*) override { return 0; }
    /// SqlText := the prepared text.
    void BuildSql() override;
    /// The tokens up to the first semicolon, comments dropped, empty lines not repeated.
    WideString GetAsPrettyText() override;
};

/// TSqlplusCmdStatement – one SQL*Plus command line of an Oracle script (sstSqlplusCmd).
class TSqlplusCmdStatement : public TCustomSqlStatement {
public:
    explicit TSqlplusCmdStatement(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TSqlplusCmdStatement"; }
    /// Makes the printer TSqlplusCmdStatementPP (engine/printers) once.
    void CreatePP() override;
    int DoCheckSyntax() override;
    /// A lone "/" becomes the statement delimiter; 0.
    int DoParseStatement(TCustomSqlStatement*) override;
    /// SqlText := the texts of the tokens with a code, alternative texts where they stand.
    void BuildSql() override;
    /// "/" for a lone "/"; else the texts without line breaks, comments and continuation
    /// characters, and without a last ";", "/" or comment.
    WideString GetPreparedSqlText() override;
    /// "<TSqlplusCmdStatement><![CDATA[" text "]]></TSqlplusCmdStatement>".
    WideString GetAsXmlText() override;
};

/// TAlterSessionStatement – an Oracle ALTER SESSION statement, kept as its tokens.
class TAlterSessionStatement : public TCustomSqlStatement {
public:
    explicit TAlterSessionStatement(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TAlterSessionStatement"; }
    /// Makes the printer TAlterSessionStatementPP (engine/printers) once.
    void CreatePP() override;
    int DoCheckSyntax() override;
    /// SqlText := the prepared text.
    void BuildSql() override;
};


// ---------------------------------------------------------------------------------------------
// Query model: joins, query clauses, analysis helpers and the SELECT statement.

class TKxJoinItemList;

/// Kinds of the locking clause, its wait part, sort direction and NULLS order.
enum TKxForUpdateType : int { futUpdate, futReadOnly, futUpdateonly, futLockInShareMode };
enum TKxForUpdateWaitType : int { fwtNone, fwtNowait, fwtWait };
enum TKxSortType : int { srtNone, srtAsc, srtDesc };
enum TKxSortNulls : int { srnNone, srnNullsFirst, srnNullsLast };

/// TKxJoin – one comma-separated FROM entry: its left-most source (a table or a nested
/// parenthesised join) and the join items that follow; tag T_Join. Owned by the statement (or the
/// enclosing join). Its raw tokens are the NestLevel opening parentheses, then the closing ones.
class TKxJoin : public TKx_Node {
public:
    explicit TKxJoin(TKxComponent* AOwner = nullptr);
    ~TKxJoin() override;
    const char* ClassName() const override { return "TKxJoin"; }
    /// Makes the printer TkxJoinPP (engine/printers) once.
    void CreatePP() override;

    TJoinTableType JoinTableType = jttNone;
    /// Nested parenthesised join (jttJoin); not owned.
    TKxJoin* JoinJoin = nullptr;
    /// The items; not owning.
    std::unique_ptr<TKxJoinItemList> JoinItems;
    /// Left-most table (jttTable); not owned.
    TKxTable* JoinTable = nullptr;
    /// Parentheses written around this join.
    int32_t NestLevel = 0;
    /// Alias clause after a parenthesised join, or nullptr.
    TKx_Node* JoinAlias = nullptr;
    /// "(" and ")" used when the join has no raw tokens; owned.
    TSourceToken* OpenParenToken = nullptr;
    TSourceToken* CloseParenToken = nullptr;

    void SetJoinTableType(TJoinTableType t) { JoinTableType = t; }
    void SetJoinJoin(TKxJoin* j) { JoinJoin = j; }
    void SetJoinTable(TKxTable* t) { JoinTable = t; }

    /// JoinTable, else the left-most table of JoinJoin; nullptr when none.
    TKxTable* GetLeftMostTable();
    void AddLeftMostTableToList(TKxTableList* list);
    /// Clears the reference to `table` where this join or one of its items holds it.
    bool TableToNil(TKxTable* table);
    /// Always nullptr.
    TKxTable* TableofName(const WideString&) { return nullptr; }
    WideString GetJoinItemsText();
    /// Resolves the ON/USING conditions of the items (nested joins first).
    void DoParse(TCustomSqlStatement* statement);
    /// Join-order marks of the items; 0.
    int RefreshOrderOfJoinItem();
    /// Whether the qualifier `node` names t1 (by name or alias), telling it apart from t2.
    static bool TableInQual(TKxTable* t1, TKxTable* t2, TKx_Node* node);

    WideString GetAsText() override;
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
    void p3_collectaligntoken() override;

private:
    /// Raw token i, or the join's own parenthesis token when it has no raw tokens.
    TSourceToken* parenToken(int i, bool opening);
};

/// TKxJoinItem – one joined source with its join kind and its ON or USING condition;
/// tag T_JoinItem. Its raw tokens are its join keywords as written (LEFT, OUTER, JOIN…).
class TKxJoinItem : public TKx_Node {
public:
    explicit TKxJoinItem(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxJoinItem"; }
    /// Makes the printer TKxJoinItemPP (engine/printers) once.
    void CreatePP() override;

    TJoinTableType JoinItemTableType = jttNone;
    /// ON condition, or USING names as an equality chain; not owned.
    TKxCustomExpression* JoinQual = nullptr;
    TKxJoin* JoinItemJoin = nullptr;
    TKxTable* JoinItemTable = nullptr;
    TSelectJoinQual JoinQualType = sjqNone;
    TSelectJoinType JoinType = sjtNone;
    /// Join-order mark; -1 at creation.
    int32_t ParentId = -1;
    /// "using", "on", "(" and ")", used when the qualifier has no source node; owned.
    TSourceToken* UsingToken = nullptr;
    TSourceToken* OnToken = nullptr;
    TSourceToken* OpenParenToken = nullptr;
    TSourceToken* CloseParenToken = nullptr;
    /// INNER as written, or nullptr.
    TSourceToken* InnerToken = nullptr;
    /// A join hint before JOIN (LOOP, HASH, MERGE, REMOTE), or nullptr.
    TSourceToken* JoinHintToken = nullptr;
    bool HasInner = false;
    /// The grammar's qualifier node (ON/USING keyword tokens as raw tokens), or nullptr.
    TKx_Node* QualNode = nullptr;

    void SetJoinQual(TKxCustomExpression* q) { JoinQual = q; }
    void SetJoinQualType(TSelectJoinQual t) { JoinQualType = t; }
    void SetJoinType(TSelectJoinType t) { JoinType = t; }
    void SetParentId(int32_t id) { ParentId = id; }

    TKxTable* GetLeftMostTable();
    bool TableToNil(TKxTable* table);
    void DoParse(TCustomSqlStatement* statement);
    /// The join keyword text in lower case ("left outer join", "inner loop join"…).
    WideString joinKeywordText() const;
    /// The written length of the join keyword used to line joins up.
    int lengthOfJoinKeyword() const;
    /// The ON keyword token: the qualifier node's first raw token; nullptr without one.
    TSourceToken* onKeywordToken() const;

    WideString GetAsText() override;
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_space() override;
    void p3_linebreak() override;
    void p3_subnode() override;

private:
    bool hasTarget() const;
};

/// TKxJoinItemList – the items of a join; not owning unless made so; tag T_JoinItemList.
class TKxJoinItemList : public TKx_Node {
public:
    explicit TKxJoinItemList(bool ownsItems = false);
    ~TKxJoinItemList() override;
    const char* ClassName() const override { return "TKxJoinItemList"; }
    int Add(TKxJoinItem* item);
    void Clear();
    int Count() const { return static_cast<int>(Items_.size()); }
    TKxJoinItem* GetItem(int index) const;
    void Remove(int index);
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;

private:
    std::vector<TKxJoinItem*> Items_;
    bool OwnsItems_ = false;
};

/// TKxJoinList – the FROM clause: one join per comma-separated entry; tag T_JoinList.
class TKxJoinList : public TKx_Node {
public:
    explicit TKxJoinList(bool ownsItems = false);
    ~TKxJoinList() override;
    const char* ClassName() const override { return "TKxJoinList"; }
    int Add(TKxJoin* join);
    void Clear();
    int Count() const { return static_cast<int>(Items_.size()); }
    TKxJoin* GetItem(int index) const;
    void Remove(int index);
    /// Appends the left-most table of every join that has one.
    void AddTableToList(TKxTableList* list);
    bool TableToNilInJoinList(TKxTable* table);
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_align() override;
    void p3_subnode() override;
    TAlignStyle getalignoption() override;
    TLinefeedsCommaOption getcommaoption() override;

private:
    std::vector<TKxJoin*> Items_;
    bool OwnsItems_ = false;
};

/// TKxForUpdate – FOR UPDATE [OF …] [NOWAIT | WAIT n], FOR READ ONLY, LOCK IN SHARE MODE. Its
/// source node's raw tokens are the clause's keywords.
class TKxForUpdate : public TKx_Node {
public:
    explicit TKxForUpdate(TKxComponent* AOwner = nullptr) : TKx_Node(AOwner) {}
    const char* ClassName() const override { return "TKxForUpdate"; }
    int32_t WaitTime = 0;
    TKxCustomExpression* UpdateList = nullptr;
    TKxForUpdateType ForUpdateType = futUpdate;
    TKxForUpdateWaitType WaitType = fwtNone;
    /// The grammar's clause node; nullptr when none.
    TKx_Node* SourceNode = nullptr;
    void SetWaitTime(int32_t v) { WaitTime = v; }
    void SetUpdateList(TKxCustomExpression* e) { UpdateList = e; }
    void SetForUpdateType(TKxForUpdateType t) { ForUpdateType = t; }
    void SetWaitType(TKxForUpdateWaitType t) { WaitType = t; }
    void DoParse(TCustomSqlStatement* statement);
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    TKx_Node* GetRawNode() override { return SourceNode != nullptr ? SourceNode : this; }

private:
    /// The clause's tokens in written order (the update list stands for nullptr).
    std::vector<TSourceToken*> parts(bool& hasList);
};

/// TKxOrderBy – one ORDER BY item: an expression or sub-query with its direction and NULLS
/// order, or the ORDER OF / INPUT SEQUENCE forms.
class TKxOrderBy : public TKx_Node {
public:
    explicit TKxOrderBy(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxOrderBy"; }
    TKxCustomExpression* SortExpr = nullptr;
    TKxSortType SortType = srtNone;
    TKxSortItemType SortItemType = sitNone;
    TCustomSqlStatement* sortSubquery = nullptr;
    TKxSortNulls SortNulls = srnNone;
    /// "asc" and "desc", used without a source node; owned.
    TSourceToken* AscToken = nullptr;
    TSourceToken* DescToken = nullptr;
    /// Its raw tokens are written after the sort order when there is no source node.
    TKx_DummyNode* SuffixNode = nullptr;
    /// 1 ordinary item, 2 ORDER OF a designator, 3 INPUT SEQUENCE.
    int32_t OrderItemKind = 1;
    TSourceToken* OrderToken = nullptr;
    TSourceToken* OfToken = nullptr;
    TSourceToken* InputToken = nullptr;
    TSourceToken* SequenceToken = nullptr;
    TKx_Node* DesignatorNode = nullptr;
    /// The grammar's sort item (TKx_SortGroupBy); nullptr when none.
    TKx_Node* SourceNode = nullptr;
    void SetSortType(TKxSortType t) { SortType = t; }
    void SetSortExpr(TKxCustomExpression* e) { SortExpr = e; }
    void SetSortItemType(TKxSortItemType t) { SortItemType = t; }
    void SetsortSubquery(TCustomSqlStatement* s) { sortSubquery = s; }
    void SetSortNulls(TKxSortNulls n) { SortNulls = n; }
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    TKx_Node* GetRawNode() override { return SourceNode != nullptr ? SourceNode : this; }
    void p3_subnode() override;

private:
    WideString text(bool pretty);
};

/// TKxOrderByList – ORDER BY items; not owning unless made so.
class TKxOrderByList : public TKx_Node {
public:
    explicit TKxOrderByList(bool ownsItems = false);
    ~TKxOrderByList() override;
    const char* ClassName() const override { return "TKxOrderByList"; }
    int Add(TKxOrderBy* item);
    void Clear();
    int Count() const { return static_cast<int>(Items_.size()); }
    TKxOrderBy* GetValue(int index) const;
    TKxOrderBy* First() const { return GetValue(0); }
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

private:
    std::vector<TKxOrderBy*> Items_;
    bool OwnsItems_ = false;
};

/// TKxGroupBy – GROUP BY [modifier] items [WITH option]. Items is the grammar's list (its items
/// are TKxGroupByItem nodes or bare expressions).
class TKxGroupBy : public TKx_Node {
public:
    explicit TKxGroupBy(TKxComponent* AOwner = nullptr) : TKx_Node(AOwner) {}
    const char* ClassName() const override { return "TKxGroupBy"; }
    TSourceToken* GroupToken = nullptr;
    TSourceToken* ByToken = nullptr;
    TSourceToken* GroupModifierToken = nullptr;
    TSourceToken* WithToken = nullptr;
    TSourceToken* WithOptionToken = nullptr;
    TKx_List* Items = nullptr;
    TKx_Node* SourceNode = nullptr;
    void DoParse(TCustomSqlStatement* statement);
    WideString TextWithoutKeyword();
    WideString PrettyTextWithoutKeyword();
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    TKx_Node* GetRawNode() override { return SourceNode != nullptr ? SourceNode : this; }
    void p3_linebreak() override;
    void p3_subnode() override;

private:
    WideString itemsText(bool pretty);
};

/// TCommonTableExpression – one named query of a WITH clause.
class TCommonTableExpression : public TKx_Node {
public:
    explicit TCommonTableExpression(TKxComponent* AOwner = nullptr);
    ~TCommonTableExpression() override;
    const char* ClassName() const override { return "TCommonTableExpression"; }
    /// One lftColumn field per declared column name (owned by this entry); not owning.
    std::unique_ptr<TKxFieldList> CteColumns;
    TKx_Attr* CteName = nullptr;
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    TSourceToken* AsToken = nullptr;
    TKx_List* CteNameList = nullptr;
    /// The query; owned by the statement's yaccobj list.
    TSelectSqlStatement* CteQuery = nullptr;
    /// Links the field to a declared column, to the table (inside the defining query) or to the
    /// query's result columns.
    bool searchColumnInResultSet(TCustomSqlStatement* statement, TKxTable* table, TKxField* field,
                                 bool flag);
    WideString GetAsText() override;
    /// Name, column names, a line break, AS and the query lined up after it.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;
};

/// TKxCTE – a WITH clause; tag T_CTE. CteItems does not own the entries (the statement does).
class TKxCTE : public TKx_Node {
public:
    explicit TKxCTE(TKxComponent* AOwner = nullptr);
    ~TKxCTE() override;
    const char* ClassName() const override { return "TKxCTE"; }
    TSourceToken* WithToken = nullptr;
    TSourceToken* SemicolonToken = nullptr;
    std::unique_ptr<TKx_List> CteItems;
    /// Every entry in order until one finds the column.
    bool searchColumnInResultSet(TCustomSqlStatement* statement, TKxTable* table, TKxField* field,
                                 bool flag);
    WideString GetAsText() override;
    /// The entries' pretty texts, one per line after their separators, after [;]WITH.
    WideString GetAsPrettyText() override;
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
};

// Analysis helpers shared by the statement classes.

/// Fills `field` from a select-list node (an expression or a raw query node).
void ExpressionToField(TCustomSqlStatement* statement, TKx_Node* node, TKxField* field);
/// A table from a table-reference node (T_TableRef); nullptr for anything else.
TKxTable* AnalyzeTableElement(TCustomSqlStatement* statement, TKx_Node* node);
/// One TKxJoin from a FROM join tree.
TKxJoin* AnalyzeJoin(TCustomSqlStatement* statement, TKx_Node* joinNode, TKxJoin* join,
                     bool nested);
/// Texts of a name list (tokens or nodes) with their separators ("," when none).
WideString NamelistAsText(TKx_List* list, bool onePerLine);
WideString NamelistAsPrettyText(TKx_List* list, bool onePerLine);
WideString NamelistAsXmlText(TKx_List* list);
void VisitNamelist(TKx_List* list, TKxVisitorAbs* visitor);
WideString ExprlistAsText(TKx_List* list);
WideString ExprlistAsPrettyText(TKx_List* list, TKxOwnerLocation location);
WideString ExprlistAsXmlText(TKx_List* list);
void VisitExprlist(TKx_List* list, TKxVisitorAbs* visitor);
void ParseExprlist(TKx_List* list, TCustomSqlStatement* statement, TKxOwnerLocation location);

/// TSelectSqlStatement – the statement object of every query, top-level or nested: a plain query
/// block or a set operation over two queries (LeftStmt, RightStmt). Binds the grammar's
/// TKx_SelectStmt into its clause objects; set-operation chains are bound, walked and laid out
/// with loops, so a chain of any length does not deepen the stack.
class TSelectSqlStatement : public TCustomSqlStatement {
public:
    explicit TSelectSqlStatement(TDbVendor vendor = DbVMssql);
    ~TSelectSqlStatement() override;
    const char* ClassName() const override { return "TSelectSqlStatement"; }
    TSelectSqlStatement* AsSelect() override { return this; }
    /// Makes the printer TSelectSqlStatementPP (engine/printers) once.
    void CreatePP() override;

    TKxCustomExpression* IntoClause = nullptr;
    TKxCustomExpression* StartwithClause = nullptr;
    TKxCustomExpression* ConnectByClause = nullptr;
    TKxGroupBy* GroupbyClause = nullptr;
    TKxCustomExpression* HavingClause = nullptr;
    TSelectSqlStatement* RightStmt = nullptr;
    TSelectSqlStatement* LeftStmt = nullptr;
    TKxOrderByList* SortClause = nullptr;
    TKxForUpdate* ForUpdateClause = nullptr;
    TKx_Node* SelectDistinct = nullptr;
    TKxTopClause* topclause = nullptr;
    /// The FROM clause; owned.
    std::unique_ptr<TKxJoinList> JoinTables;
    TKx_Node* ComputeClause = nullptr;
    TKx_Node* LimitClause = nullptr;
    TKx_Node* MssqlOptionClause = nullptr;
    WideString MssqlOptionClauseText;
    TKx_DummyNode* FetchFirstClause = nullptr;
    TKx_DummyNode* OptimizeForClause = nullptr;
    TKx_DummyNode* IsolationClause = nullptr;
    TKx_Node* ValueClause = nullptr;
    TKx_DummyNode* SubqueryRestrictionClause = nullptr;
    TKx_Node* MssqlForClause = nullptr;
    TKx_Node* MySQLSelectHints = nullptr;
    bool isQueryOfCTE = false;
    TSelectSetType SetOperator = sltNone;
    int32_t OuterParenCount = 0;
    int32_t InnerParenCount = 0;
    bool BulkCollectInto = false;
    bool IntoAtEnd = false;
    bool GroupByBeforeHaving = true;

    void SetisQueryOfCTE(bool v) { isQueryOfCTE = v; }
    void SetLeftStmt(TSelectSqlStatement* s) { LeftStmt = s; }
    void SetRightStmt(TSelectSqlStatement* s) { RightStmt = s; }

    /// The raw query node; nullptr when the root is missing or of another kind.
    TKx_SelectStmt* rawQuery() const;
    /// Binds the root: 0, or -1 without a query root or when binding raised.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    /// Binds one plain query block.
    int DoParseStatementNonSet(TCustomSqlStatement* owner);
    void clear() override;

    /// Links an outer column to a result column of this query (left operand first for a set
    /// operation).
    bool searchColumnInResultSet(TKxField* field, bool flag);
    /// The select-list name or alias token matching `token`; nullptr when none.
    TSourceToken* isFieldInFields(TSourceToken* token, bool aliasFlag);

    void Iterate(TKxVisitorAbs* visitor) override;
    void IterateNonSet(TKxVisitorAbs* visitor);
    void IteratePostOrderTraverse(TKxVisitorAbs* visitor);

    // Texts.
    void BuildSql() override;
    WideString GetAsXmlText() override;
    WideString GetSelectClauseText();
    WideString GetFromClausetext();
    WideString GetIntoClauseAsText();
    WideString GetGroupbyClauseText();
    WideString GetHavingClauseText();
    WideString GetSortClauseText();
    WideString GetForUpdateClauseText();
    WideString GetSelectDistinctText();
    WideString GettopclauseText();
    WideString Getlimitclausetext();
    WideString GetComputeClauseText();
    WideString GetMssqlForClauseText();
    WideString GetMssqlOptionClauseText();
    WideString GetFetchFirstClauseText();
    WideString GetConnectByClauseText();
    WideString GetStartwithClauseText();
    /// The pretty forms: the select list, FROM, INTO, ORDER BY and COMPUTE from the pretty texts
    /// of their items, separators placed by the list's style option.
    WideString SelectClausePPText();
    WideString GetFromClauseAsPrettyText();
    WideString GetIntoClauseAsPrettyText();
    WideString GetSortClauseAsPrettyText();
    WideString GetComputeClauseAsPrettyText();
    /// DB2 OPTIMIZE FOR (its four words), the isolation clause (WITH UR, or WITH RS USE AND KEEP
    /// … LOCKS) and Oracle's WITH READ ONLY / CHECK OPTION: their words one blank apart.
    WideString GetOptimizeForClauseText();
    WideString GetIsolationClauseText();
    WideString GetSubqueryRestrictionClauseText();

    // Layout.
    void p3_linebreak() override;
    void p3_align() override;
    void p3_subnode() override;
    void p3_preprocess() override;

    // Raw token layout of the root: opening parentheses, inner closing, outer closing, SELECT.
    TSourceToken* openParen(int i) const;
    TSourceToken* innerCloseParen(int i) const;
    TSourceToken* outerCloseParen(int i) const;
    TSourceToken* selectKeyword() const;

private:
    /// Records why binding failed; the statement stays unparsed.
    void bindFailed(const char* why);
    /// One set node's own clauses (WITH, operands, ORDER BY…) for the binding loop.
    void bindSetNode(TSelectSqlStatement* node, TCustomSqlStatement* nestedOwner);
    TKxOrderByList* bindOrderBy(TKx_SelectStmt* raw, TCustomSqlStatement* nestedOwner,
                                bool copyNulls);
    TKxForUpdate* bindForUpdate(TKx_SelectStmt* raw, TCustomSqlStatement* nestedOwner);
    /// A nested query made from a raw node, owned by this statement's yaccobj list.
    TSelectSqlStatement* makeNested(TKx_Node* rawNode, TCustomSqlStatement* owner);
    WideString plainText();
    WideString setText();
    WideString plainXml();
    int queryColumn(bool outer);
    void linebreakPlain();
    void subnodePlain();
    void subnodeSet();
    /// A set node's layout of everything but its left operand.
    void subnodeSetOwn();
};

/// The tokens of a SQL Server FOR BROWSE / FOR XML clause in written order; empty for another node.
std::vector<TSourceToken*> forClauseTokens(TKx_Node* node);

/// Makes a nested query statement from a raw query node and binds it with `owner`; the result
/// is kept in the owner's yaccobj list.
TSelectSqlStatement* makeSubqueryStatement(TKx_Node* rawQuery, TCustomSqlStatement* owner);

/// The sort items of an ORDER BY (TKx_SortGroupBy nodes of `items`) as a new TKxOrderByList kept
/// in the statement's yaccobj list: a sub-query item becomes a nested query of `nestedOwner`, an
/// expression is resolved there at elorderby, ASC/DESC set the sort type, and NULLS FIRST/LAST
/// only with `copyNulls`. nullptr without items.
TKxOrderByList* BindOrderByItems(TCustomSqlStatement* statement, TKx_List* items,
                                 TCustomSqlStatement* nestedOwner, bool copyNulls);

/// Binds a sub-query statement (made by the parser over a raw query node, or by
/// makeSubqueryStatement) with `owner`: it takes the owner's table and column token handlers and
/// parses its tree, or its own tokens when it has no tree. A query bound before is left as it is.
void bindSubquery(TSelectSqlStatement* query, TCustomSqlStatement* owner);

}  // namespace zant
