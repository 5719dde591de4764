// TKxScriptExplorer: the database objects that a parsed script names, gathered from the name
// tokens its statements collected (servers, databases, schemas, tables with their columns,
// views, indexes, functions, triggers, sequences, packages) into a tree, flattened into one
// sorted list per kind, and rendered as the plain-text object report or as XML of the tree.
// It reads the statements and their tokens; it never parses, lays out or writes SQL.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/kxcomponent.h"
#include "statements/kxdbobject.h"

namespace zant {

class TKxStatementList;
class TCustomSqlStatement;
class TSourceToken;
class TSourceTokenList;

/// TKxScriptExplorer – builds the object tree of one script and its report. The caller's
/// sequence: set SqlStatements, AnalyzeScript, FlattenDBList, getObjectInfoInList. The statements
/// (and the facade's tokens) must outlive the explorer's use. Every object and every made-up
/// token belongs to the explorer (owner tree) and is freed with it.
class TKxScriptExplorer : public TKxComponent {
public:
    explicit TKxScriptExplorer(TKxComponent* AOwner = nullptr);
    ~TKxScriptExplorer() override;
    const char* ClassName() const override { return "TKxScriptExplorer"; }

    /// The database named by the last USE statement seen; nullptr at first.
    TSourceToken* CurrentDatabaseToken = nullptr;
    /// The servers, root of the tree; the flat lists that FlattenDBList fills. None owns its
    /// objects.
    std::unique_ptr<TKxDBObjectList> TopLevelDBObjectList;
    std::unique_ptr<TKxDBObjectList> ServerList, DatabaseList, SchemaList, TableList, IndexList,
        FunctionList, TriggerList, ViewList, SequenceList, PackageList;
    /// The input; set by the caller, not owned.
    TKxStatementList* SqlStatements = nullptr;
    /// When false AnalyzeScript builds no XML.
    bool GenerateXml = true;
    /// When true the objects keep copies of the tokens they name (and of their qualifiers),
    /// owned by the explorer: the caller may free each statement once AnalyzeStmt has read it.
    /// With GenerateXml false as well, the objects are made for the report alone (see
    /// TKxDBObject): no TokensInScript, no LinkedObjects, no ChildDBObjects of a column, and
    /// the names of a script token (KeepNamesOnly) instead of a copy of it.
    bool CopyTokens = false;
    /// The XML of the tree that AnalyzeScript built.
    WideString DbObjectXml;

    void SetSqlStatements(TKxStatementList* list) { SqlStatements = list; }

    /// Adds every statement of SqlStatements (and the ones nested in them) to the tree, then
    /// builds DbObjectXml when GenerateXml. Always 0. The tree is added to, never cleared.
    int AnalyzeScript();
    /// Adds one statement and its nested statements, depth first.
    void AnalyzeStmt(TCustomSqlStatement* statement);
    /// The object of `kind` named like the token in `list`, made and appended when there is none;
    /// a script token is recorded once in its object's TokensInScript.
    TKxDBObject* AddTokenToDBObjectList(TSourceToken* token, TKxDBObjectList* list,
                                        TDBObjType kind);
    /// The database object of the token, under its server (its qualifier or the made-up one).
    TKxDBObject* AddDatabaseTokenToServer(TSourceToken* token);
    /// The schema object of the token, under its database (its qualifier or the made-up one).
    TKxDBObject* AddSchemaTokenToDatabase(TSourceToken* token);
    /// Each token of the list as an object of `kind` under its schema; tables also get their
    /// other naming tokens and their columns.
    void AddDBObjectTokenToSchema(TSourceTokenList* tokens, TDBObjType kind);
    /// The columns that the script links to the table token, as children of the table object.
    void AddFieldTokenToTable(TSourceToken* tableToken, TKxDBObject* table);

    /// Fills the ten flat lists from the tree (made-up objects left out) and sorts them.
    void FlattenDBList();
    /// DoSortDBObjectList on each flat list.
    void SortDBObjectList();
    /// Sorts by prefix, then by name within each prefix, ignoring case; a second object of the
    /// same prefix and name is marked Duplicate and taken out of the list (it stays in the
    /// tree). A list of tables has its tables' columns sorted the same way.
    void DoSortDBObjectList(TKxDBObjectList* list);

    /// The report: "Tables:", the tables' full names, "Fields:", table.column lines, then the
    /// non-empty lists of the other kinds under their headings; every line ends with CR LF.
    WideString getObjectInfoInList();
    /// `<tokens num="n">` with one `<token text x y/>` per token of the object, then `</tokens>`.
    WideString tokensofdbobject_xml(TKxDBObject* object);

private:
    /// A new token that stands for a name the script leaves out (status tsAddbyHand).
    TSourceToken* makeDefaultToken(const char16_t* text, TSourceToken* parent);
    /// Records a script token in the object once (status tsAddedInTokensInScript).
    void recordToken(TKxDBObject* object, TSourceToken* token);
    WideString buildXml();
    /// The token to keep: itself, or with CopyTokens a copy owned by the explorer, whose
    /// qualifier chain is copied too (one copy per token while its statement is read).
    TSourceToken* kept(TSourceToken* token);
    std::unordered_map<const TSourceToken*, TSourceToken*> Copies_;
    /// The made-up tokens, by text and parent.
    std::map<std::pair<const char16_t*, const TSourceToken*>, TSourceToken*> MadeUp_;
    /// Name index of the objects of every list, so that a script naming many objects costs no
    /// walk per name: an open table of (list, object) slots, found by the list, the kind and the
    /// name as AddTokenToDBObjectList matches names. The name is read back from the object, so
    /// a slot costs two pointers.
    struct TIndexSlot {
        const TKxDBObjectList* list = nullptr;
        TKxDBObject* object = nullptr;
    };
    std::vector<TIndexSlot> Index_;
    std::size_t Indexed_ = 0;
    TKxDBObject* findIndexed(const TKxDBObjectList* list, TDBObjType kind,
                             std::u16string_view name, std::size_t hash) const;
    void addIndexed(const TKxDBObjectList* list, TKxDBObject* object, std::size_t hash);
};

}  // namespace zant
