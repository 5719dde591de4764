// TCustomSqlStatement, the base of every statement object: its tokens, its own grammar parser and
// the parse road (ParseStatement -> DoCheckSyntax -> DoParseStatement), its error table, the
// token events that classify and link names, and its texts (raw, prepared, rebuilt). Also the
// column and table records TKxField and TKxTable in their least form, the statement list
// TKxStatementList, and the small statements that need no grammar (unknown text, SQL*Plus
// command lines, ALTER SESSION). Layout of parsed statements lives with the node layout.
#pragma once

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "core/kxbasetype.h"
#include "core/kxnode.h"
#include "core/kxobjectlist.h"
#include "core/kxyacclib.h"

namespace zant {

class TSourceToken;
class TSourceTokenList;
class TKx_Attr;
class TKx_AliasClause;
class TKxValueList;
class TKxTable;
class TCustomSqlStatement;
class TKxCustomParser;
class TKxParserFactory;
class TKxVisitorAbs;
class TKxInspectDBObj;
class TWideStringList;

/// Column, table and database token events: sender, the token, the statement that handled it.
using TOnFieldTokenEvent = std::function<void(TKxComponent* sender, TSourceToken* pToken,
                                              TCustomSqlStatement* psqlstatement)>;
using TOnTableTokenEvent = std::function<void(TKxComponent* sender, TSourceToken* pToken,
                                              TCustomSqlStatement* psqlstatement)>;
using TOnDatabaseTokenEvent = std::function<void(TKxComponent* sender, TSourceToken* pToken,
                                                 TCustomSqlStatement* psqlstatement)>;
/// A statement's column or table record: sender, the statement, the record.
class TKxField;
using TOnStatementFieldEvent = std::function<void(
    TKxComponent* sender, TCustomSqlStatement* asqlstatement, TKxField* pField)>;
using TOnStatementTableEvent = std::function<void(
    TKxComponent* sender, TCustomSqlStatement* asqlstatement, TKxTable* pTable)>;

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
    void Clear() { Items_.clear(); }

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
    void SetOnStatementField(TOnStatementFieldEvent handler) {
        OnStatementField = std::move(handler);
    }
    void SetOnStatementTable(TOnStatementTableEvent handler) {
        OnStatementTable = std::move(handler);
    }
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
    /// spSyntaxError5 (errors; warnings, hints and layout kinds do not count).
    bool isnotParsedOrParseError() const;

    // Parse road.
    /// Parses the statement: 0 on success (Parsed set). On failure the entries are copied into
    /// the owner's outermost statement when an owner is given. Nothing is raised.
    int ParseStatement(TCustomSqlStatement* owner, bool skipSyntaxCheck);
    /// ParseStatement(nullptr, false).
    int Parse() { return ParseStatement(nullptr, false); }
    /// DoCheckSyntax.
    int CheckSyntax() { return DoCheckSyntax(); }
    /// Runs the grammar parser over the statement's tokens (or over RawSqlText tokenized) and
    /// sets Root; -1 without tokens; exceptions become an spError entry "fatal error 100090".
    virtual int DoCheckSyntax();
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
    void setOnMetaDatabaseTableColumn(TOnMetaDatabaseTableColumn handler) {
        OnMetaDatabaseTableColumn = std::move(handler);
    }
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
    /// Token events; unset at creation. Fired from the outermost statement.
    TOnFieldTokenEvent OnFieldToken;
    TOnTableTokenEvent OnTableToken;
    TOnDatabaseTokenEvent OnDatabaseToken;
    /// Parser events; copied into Parser when set.
    TOnParserTokenEvent OnParserTokenEvent;
    TOnParserTokenErrorEvent OnParserTokenError;
    TOnBindVarEvent OnBindVar;
    TOnSqlVarEvent OnSqlVar;
    /// Asked whether a physical table has a column; unset at creation.
    TOnMetaDatabaseTableColumn OnMetaDatabaseTableColumn;
    /// Stored for the statement classes, which fire them for their columns and tables.
    TOnStatementFieldEvent OnStatementField;
    TOnStatementTableEvent OnStatementTable;
    /// The table a DDL or DML statement creates or changes; not owned; nullptr when none.
    TKxTable* TargetTable = nullptr;
    /// Results of InspectDBObject; owned.
    std::vector<std::unique_ptr<TKxInspectDBObj>> InspectedDBObjs;

    /// The factory of the statement's dialect; nullptr for a dialect without front end.
    std::unique_ptr<TKxParserFactory> ParserFactory;
    /// The statement's own grammar parser; nullptr while the dialect has no grammar (a parse
    /// then records an error and the statement stays unparsed).
    std::unique_ptr<TKxCustomParser> Parser;
    /// Oracle's PL/SQL parser; nullptr for the other dialects.
    std::unique_ptr<TKxCustomParser> PlsqlParser;
    /// Whether SQL*Plus substitution variables are processed; true for Oracle.
    bool IsProcessSubstitutionVar = false;
    /// The facade that made the statement; not owned.
    TKxComponent* OwnerZANT = nullptr;
    /// Text standing for the statement (when it has no tokens); empty when none.
    WideString RawSqlText;
    /// What BuildSql produced.
    WideString SqlText;
    /// Stored WHERE text replacing the text of WhereClause when not empty.
    WideString WhereText;
    /// The WHERE condition; not owned.
    TKxCustomExpression* WhereClause = nullptr;
    /// The optimizer-hint comment text.
    WideString OracleHint;
    /// Root of the parse tree; not owned (it belongs to the parser's node tree).
    TKx_Node* Root = nullptr;
    /// The delimiter the splitter found at the statement's end; nullptr when none.
    TSourceToken* TerminatorToken = nullptr;
    /// CURRENT and OF of WHERE CURRENT OF; nullptr when none.
    TSourceToken* CurrentToken = nullptr;
    TSourceToken* OfToken = nullptr;
    /// 1 while the statement still expects the keyword that continues it (IF/WHILE body, the
    /// SET of UPDATE, the VALUES or SELECT of INSERT); set by the recogniser and splitter.
    int ContinuationMark = 0;
    /// True when the statement begins with a WITH clause.
    bool StartsWithCTE = false;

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
    /// Asks the outermost statement's OnMetaDatabaseTableColumn whether the named table has the
    /// field's column; false without a handler.
    bool fireOnMetaDatabaseTableColumn(TKxTable* table, TKxField* field);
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
    std::unique_ptr<TSourceTokenList> TempSourceTokenList_;
    std::unique_ptr<TSourceTokenList> mysourcetokenlist_;
    /// Owns the tokens made from RawSqlText when the dialect has no parser to own them.
    std::unique_ptr<TKxComponent> RawTokenOwner_;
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
    int DoCheckSyntax() override;
    /// SqlText := the prepared text.
    void BuildSql() override;
};

}  // namespace zant
