// TCustomSqlStatement, the base of every statement object: for now what tokens, token lists and
// the name nodes read of it (its own token list, first and last token, parsed flag, owner
// statement; its tables, columns, parameters and variables; the token events that classify and
// link names and report them). Also the column and table records TKxField and TKxTable in their
// least form. The statement model fills in the rest; nothing here parses or lays out.
#pragma once

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "core/kxbasetype.h"
#include "core/kxnode.h"
#include "core/kxobjectlist.h"

namespace zant {

class TSourceToken;
class TSourceTokenList;
class TKx_Attr;
class TKx_AliasClause;
class TKxValueList;
class TKxTable;
class TCustomSqlStatement;

/// Column, table and database token events: sender, the token, the statement that handled it.
using TOnFieldTokenEvent = std::function<void(TKxComponent* sender, TSourceToken* pToken,
                                              TCustomSqlStatement* psqlstatement)>;
using TOnTableTokenEvent = std::function<void(TKxComponent* sender, TSourceToken* pToken,
                                              TCustomSqlStatement* psqlstatement)>;
using TOnDatabaseTokenEvent = std::function<void(TKxComponent* sender, TSourceToken* pToken,
                                                 TCustomSqlStatement* psqlstatement)>;

/// TKxField – one column a statement touches (least form: what name resolution makes and reads).
/// Owned by the component owner given at creation (a statement or a node).
class TKxField : public TKx_Node {
public:
    explicit TKxField(TKxComponent* AOwner = nullptr) : TKx_Node(AOwner) {}
    const char* ClassName() const override { return "TKxField"; }

    /// Stored alias; empty when none.
    WideString FieldAlias;
    /// The table the column belongs to; not owned; nullptr until linked.
    TKxTable* SourceTable = nullptr;
    /// The alias clause node; not owned; nullptr when none.
    TKx_AliasClause* AliasClause = nullptr;
    /// The kind; lftUnknown at creation.
    TKxFieldType FieldType = lftUnknown;
    /// lftAttr: the qualified column name node; not owned.
    TKx_Attr* FieldAttr = nullptr;
    /// lftColumn: the column name token; not owned.
    TSourceToken* ColumnNameToken = nullptr;
    /// The parse node the field was made from; nullptr when none.
    TKx_Node* SourceNode = nullptr;

    void SetFieldAlias(const WideString& text) { FieldAlias = text; }
    /// Sets the AS flag of the alias clause; nothing without one.
    void SetIshasAs(bool value);
    void SetSourceTable(TKxTable* table) { SourceTable = table; }
    /// For lftAttr the text of the name's ColumnNameToken (else of its last name token); for
    /// other kinds the text of ColumnNameToken; empty when none.
    WideString GetfieldAttrName() const;
    /// AssignedText when set; else the name's text (lftAttr) or the column token's text.
    WideString GetAsText() override;
    /// SourceNode, or the field itself when there is none.
    TKx_Node* GetRawNode() override { return SourceNode != nullptr ? SourceNode : this; }
};

/// TKxFieldList – an ordered list of fields; never owns them (their component owner does).
class TKxFieldList : public TKx_Node {
public:
    TKxFieldList() : TKx_Node(nullptr) {}
    const char* ClassName() const override { return "TKxFieldList"; }

    int Add(TKxField* field);
    int Count() const { return static_cast<int>(Items_.size()); }
    /// The field at index; nullptr for a bad index.
    TKxField* GetField(int index) const;
    int IndexOf(const TKxField* field) const;
    /// Whether the field is in the list (constant time).
    bool Contains(const TKxField* field) const { return Members_.count(field) > 0; }
    void Clear() {
        Items_.clear();
        Members_.clear();
    }

private:
    std::vector<TKxField*> Items_;
    std::unordered_multiset<const TKxField*> Members_;
};

/// TKxTable – one table source of a statement (least form: a named table, its alias and the
/// columns linked to it). Owned by the component owner given at creation.
class TKxTable : public TKx_Node {
public:
    explicit TKxTable(TKxComponent* AOwner = nullptr);
    ~TKxTable() override;
    const char* ClassName() const override { return "TKxTable"; }

    /// Columns linked to this table; made by the constructor, not owning.
    std::unique_ptr<TKxFieldList> Fields;
    /// The alias name token; nullptr when the table has none.
    TSourceToken* TableAliasToken = nullptr;
    /// How the statement uses the table; tetUnknown at creation.
    TTableEffectType effectType = tetUnknown;
    /// The alias clause node; not owned; nullptr when none.
    TKx_AliasClause* AliasClause = nullptr;
    /// The kind; lttAttr at creation.
    TKxTableType TableType = lttAttr;
    /// lttAttr: the qualified table name node; not owned.
    TKx_Attr* TableAttr = nullptr;

    void SeteffectType(TTableEffectType value) { effectType = value; }
    void SetTableAliasToken(TSourceToken* token) { TableAliasToken = token; }
    /// The last name token of TableAttr; nullptr when none.
    TSourceToken* TableNameToken() const;
    /// TableAliasToken, else the alias clause's alias token; nullptr when none.
    TSourceToken* AliasToken() const;
    /// AssignedText when set; else the name's text.
    WideString GetAsText() override;
};

/// TKxTableList – an ordered list of tables; never owns them.
class TKxTableList : public TKx_Node {
public:
    TKxTableList() : TKx_Node(nullptr) {}
    const char* ClassName() const override { return "TKxTableList"; }

    int Add(TKxTable* table);
    int Count() const { return static_cast<int>(Items_.size()); }
    /// The table at index; nullptr for a bad index.
    TKxTable* GetTable(int index) const;
    int IndexOf(const TKxTable* table) const;

private:
    std::vector<TKxTable*> Items_;
};

/// TCustomSqlStatement – base of every statement, a node of the syntax tree. Never owns tokens:
/// they belong to the facade's token list. The owner statement is the node base's OwnerStmt.
class TCustomSqlStatement : public TKx_Node {
public:
    explicit TCustomSqlStatement(TDbVendor vendor = DbVMssql, TKxComponent* AOwner = nullptr);
    ~TCustomSqlStatement() override;
    const char* ClassName() const override { return "TCustomSqlStatement"; }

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
    /// The nodes that named this statement as their OwnerStmt, in that order; made empty on
    /// first use, not owning its items.
    TKx_List* getChildNodes();
    /// The nearest enclosing statement (not this one) that is a PL/SQL subprogram or block;
    /// nullptr when there is none.
    TCustomSqlStatement* GetAncestorSubProgram();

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
    /// Collects one table-like token in the table tokens and reports it to OnTableToken.
    virtual void DoOnTableTokenEvent(TKxComponent* sender, TSourceToken* token, bool flag);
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

    void SetOnFieldToken(TOnFieldTokenEvent handler) { OnFieldToken = std::move(handler); }
    void SetOnTableToken(TOnTableTokenEvent handler) { OnTableToken = std::move(handler); }
    void SetOnDatabaseToken(TOnDatabaseTokenEvent handler) { OnDatabaseToken = std::move(handler); }
    /// The objects made while the statement is parsed (the parser's node factory registers its
    /// nodes here); made empty on first use, owning its items, freed with the statement.
    TKxObjectList* getyaccobj();

    /// Records one error entry in the outermost statement's error table (at most 100 entries;
    /// further ones overwrite the last); returns true.
    // FIXME(#16): the statement base owns this table; kept here until it lands.
    virtual bool ParseErrorMessageHandle(TSyntaxParseError kind, const WideString& message,
                                         const WideString& tokenText, int line, int column);
    /// Entries in this statement's error table, 0 to 100.
    int GetErrorCount() const { return ErrorCount; }
    /// The error table; the first GetErrorCount entries are used.
    TSyntaxErrorArray SyntaxErrors;
    int ErrorCount = 0;

    TSqlStatementType SqlStatementType = sstUnknown;
    /// Explicitly set first and last token; not owned.
    TSourceToken* FirstToken = nullptr;
    TSourceToken* LastToken = nullptr;
    /// True once the statement was parsed into its model.
    bool Parsed = false;
    /// The statement's tokens in order; created empty, not owning.
    std::unique_ptr<TSourceTokenList> SourceTokenList;
    /// Token events; unset at creation. Fired from the outermost statement.
    TOnFieldTokenEvent OnFieldToken;
    TOnTableTokenEvent OnTableToken;
    TOnDatabaseTokenEvent OnDatabaseToken;

private:
    /// A token list that takes each token once.
    struct TokenBag {
        std::unique_ptr<TSourceTokenList> list;
        std::unordered_set<const TSourceToken*> seen;
    };
    static TSourceTokenList* bagList(TokenBag& bag);
    static void addOnce(TokenBag& bag, TSourceToken* token);
    /// Adds the field to the table's columns unless it is there already; makes it its source.
    static void giveFieldToTable(TKxTable* table, TKxField* field, bool setSource);
    /// linkColumnToTable; `nested` when an inner statement asks, which leaves the lone-table
    /// fallback to the statement where the search started.
    bool linkColumn(TKxComponent* sender, TKxField* field, bool nested);

    std::unique_ptr<TKx_List> ChildNodes_;
    std::unique_ptr<TKxFieldList> Fields_;
    std::unique_ptr<TKxTableList> Tables_;
    std::unique_ptr<TKxFieldList> UnlinkedFields_;
    std::unique_ptr<TKxValueList> Params_;
    std::unique_ptr<TKxValueList> SqlVars_;
    TokenBag TableTokens_, IndexTokens_, FunctionTokens_, DatabaseTokens_, SchemaTokens_,
        ServerTokens_, ViewTokens_, TriggerTokens_, SequenceTokens_, PackageTokens_;
    /// Column tokens already reported to OnFieldToken (on the outermost statement).
    std::unordered_set<const TSourceToken*> ReportedFieldTokens_;
    std::unique_ptr<TKxObjectList> YaccObjs_;
};

}  // namespace zant
