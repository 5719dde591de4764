// The script explorer (see the header): tree building from the statements' name tokens, the
// flat sorted lists, the plain-text report and the XML of the tree.
#include "statements/kxscriptexplorer.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "platform/widecase.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

// Names for the levels a script leaves out, so that the tree has the same levels everywhere: a
// plain t with no USE before it hangs under defaultServer, defaultDatabase and defaultSchema.
// isMadeUp knows them by the token's status, not by their text.
constexpr const char16_t* kDefaultServer = u"defaultServer";
constexpr const char16_t* kDefaultDatabase = u"defaultDatabase";
constexpr const char16_t* kDefaultSchema = u"defaultSchema";

/// Whether the object stands for a name the script left out.
bool isMadeUp(const TKxDBObject* object) {
    // An object whose token was dropped by KeepNamesOnly counts as named by the script. That holds
    // because AddTokenToDBObjectList keeps the token of a made-up name.
    return object->ObjectToken != nullptr && object->ObjectToken->TokenStatus == tsAddbyHand;
}

WideString number(std::size_t n) { return FromUtf8(std::to_string(n)); }

/// A name as the name index matches it: without the characters below 33 at either end.
std::u16string_view trimmedName(std::u16string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && text[b] < 33) ++b;
    while (e > b && text[e - 1] < 33) --e;
    // When the text has nothing but such characters, b meets e and the result is empty. Two
    // spaces, t and a tab give b = 2 and e = 3, so t is left.
    return text.substr(b, e - b);
}

/// The slot of a name in the index: of its list, its kind and its case-folded text.
std::size_t nameHash(const TKxDBObjectList* list, TDBObjType kind, std::u16string_view name) {
    // Case is folded first because findIndexed compares names without regard to case. Names it
    // treats as equal must start from the same slot, or a search would miss them.
    std::uint64_t h = std::hash<std::u16string_view>{}(WideFoldCase(name));
    // The list's address sets equal names under different parents apart. Its lowest bits are
    // dropped, as aligned allocations make them alike.
    h ^= (reinterpret_cast<std::uintptr_t>(list) >> 4) * 0x9E3779B97F4A7C15ULL +
         static_cast<std::uint64_t>(kind);
    h *= 0x9E3779B97F4A7C15ULL;
    // Brings higher bits down, because the callers keep only the low bits of the result as the
    // slot number.
    return static_cast<std::size_t>(h ^ (h >> 29));
}

/// Names go into attribute values escaped, so that the XML stays well-formed whatever the
/// script's quoted names hold.
WideString attr(const WideString& text) { return escapeXmlText(text); }

/// The word of an object kind in the XML.
const char16_t* kindWord(TDBObjType kind) {
    switch (kind) {
        case ttObjTable:
            return u"table";
        case ttObjFunction:
            return u"function";
        case ttObjTrigger:
            return u"trigger";
        case ttObjView:
            return u"view";
        case ttObjIndex:
            return u"index";
        case ttobjSequence:
            return u"sequence";
        case ttobjPackage:
            return u"package";
        default:
            return u"";
    }
}

/// The sort key of a text: lower-cased, compared by MyCompareText.
bool lessText(const WideString& a, const WideString& b) { return MyCompareText(a, b) < 0; }

/// Sorts the objects by name (stable, so the first of equal names stays first) and takes the
/// second and later objects of one name out, marking them Duplicate.
void sortGroupByName(std::vector<TKxDBObject*>& group) {
    std::vector<std::pair<WideString, TKxDBObject*>> keyed;
    keyed.reserve(group.size());
    for (TKxDBObject* object : group)
        keyed.emplace_back(WideLowerCase(object->GetObjectName()), object);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return lessText(a.first, b.first); });
    group.clear();
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        // Equal names are neighbours after the sort, so a look at the previous key is enough, even
        // if that object was itself dropped. Names T, t, u give the keys t, t, u: the second is
        // marked, and T and u stay. The test on group keeps i - 1 in range.
        if (!group.empty() && MyCompareText(keyed[i].first, keyed[i - 1].first) == 0) {
            keyed[i].second->Duplicate = true;
            continue;
        }
        group.push_back(keyed[i].second);
    }
}

/// The list's objects, and the list refilled from a vector.
std::vector<TKxDBObject*> itemsOf(const TKxDBObjectList* list) {
    std::vector<TKxDBObject*> items;
    for (int i = 0; i < list->Count(); ++i) items.push_back(list->GetDBObject(i));
    return items;
}

void refill(TKxDBObjectList* list, const std::vector<TKxDBObject*>& items) {
    // Needs a list that does not own its objects: an owning one would free them in Clear, before
    // they are added again.
    list->Clear();
    for (TKxDBObject* object : items) list->Add(object);
}

/// A table's columns sorted by name, duplicates taken out of its own child list.
void sortColumns(TKxDBObject* table) {
    std::vector<TKxDBObject*> columns = itemsOf(table->ChildDBObjects.get());
    if (columns.size() < 2) return;
    sortGroupByName(columns);
    refill(table->ChildDBObjects.get(), columns);
}

}  // namespace

// None of these lists owns its objects. They belong to the explorer through the owner tree, so one
// object can stand in the tree and in a flat list at once.
TKxScriptExplorer::TKxScriptExplorer(TKxComponent* AOwner)
    : TKxComponent(AOwner),
      TopLevelDBObjectList(std::make_unique<TKxDBObjectList>(false)),
      ServerList(std::make_unique<TKxDBObjectList>(false)),
      DatabaseList(std::make_unique<TKxDBObjectList>(false)),
      SchemaList(std::make_unique<TKxDBObjectList>(false)),
      TableList(std::make_unique<TKxDBObjectList>(false)),
      IndexList(std::make_unique<TKxDBObjectList>(false)),
      FunctionList(std::make_unique<TKxDBObjectList>(false)),
      TriggerList(std::make_unique<TKxDBObjectList>(false)),
      ViewList(std::make_unique<TKxDBObjectList>(false)),
      SequenceList(std::make_unique<TKxDBObjectList>(false)),
      PackageList(std::make_unique<TKxDBObjectList>(false)) {}

TKxScriptExplorer::~TKxScriptExplorer() = default;

TSourceToken* TKxScriptExplorer::makeDefaultToken(const char16_t* text, TSourceToken* parent) {
    // One token for each name and parent: a second one would name the same object, and one
    // made for every name of the script would stay with the explorer to its end.
    parent = kept(parent);
    TSourceToken*& token = MadeUp_[{text, parent}];
    if (token == nullptr) {
        token = new TSourceToken(this);
        token->AsText = text;
        token->TokenStatus = tsAddbyHand;
        token->SetParentObjectToken(parent);
    }
    return token;
}

TSourceToken* TKxScriptExplorer::kept(TSourceToken* token) {
    // The token itself comes back when no copies are wanted, when it is null or when the explorer
    // already owns it, so passing a result in again returns it unchanged.
    if (!CopyTokens || token == nullptr || token->Owner() == this) return token;
    if (const auto found = Copies_.find(token); found != Copies_.end()) return found->second;
    auto* copy = new TSourceToken(this);
    copy->Assign(token);
    // Entered before the qualifiers are followed, so a chain that leads back to this token meets
    // the copy in the map and stops.
    Copies_.emplace(token, copy);
    // The qualifiers, as GetObjectPrefix reads them; a chain has no cycle but is cut like it.
    TSourceToken* last = copy;
    TSourceToken* parent = token->GetParentObjectToken();
    for (int depth = 0; parent != nullptr && depth < 64; ++depth) {
        if (const auto found = Copies_.find(parent); found != Copies_.end()) {
            // A qualifier copied earlier already has its own chain, so linking to it completes
            // this one. Names that share a parent token thereby share its copy.
            last->SetParentObjectToken(found->second);
            break;
        }
        // A qualifier the explorer already owns is linked as it is. Its own chain needs no
        // copying, so the walk ends there.
        TSourceToken* next = parent->Owner() == this ? parent : new TSourceToken(this);
        if (next != parent) {
            next->Assign(parent);
            Copies_.emplace(parent, next);
        }
        last->SetParentObjectToken(next);
        if (next == parent) break;
        last = next;
        parent = parent->GetParentObjectToken();
    }
    return copy;
}

// Lists the token for the object, at most once: the status set on the source token makes a second
// visit, say through a related-token list, return at once. Made-up tokens have no place in the
// script and are passed over.
void TKxScriptExplorer::recordToken(TKxDBObject* object, TSourceToken* token) {
    if (token == nullptr || token->TokenStatus == tsAddbyHand ||
        token->TokenStatus == tsAddedInTokensInScript)
        return;
    // Only the XML reads the tokens; copies of them for the report alone would grow with the
    // script.
    if (CopyTokens && !GenerateXml) return;
    TSourceToken* copy = kept(token);
    token->TokenStatus = tsAddedInTokensInScript;
    copy->TokenStatus = tsAddedInTokensInScript;
    // The list exists here because report-only objects, which have none, were turned away above by
    // the same condition that makes them report-only in AddTokenToDBObjectList. The two conditions
    // must stay alike.
    object->TokensInScript->Add(copy);
}

// ---------------------------------------------------------------------------------------------
// The tree.

int TKxScriptExplorer::AnalyzeScript() {
    if (SqlStatements == nullptr) return 0;
    for (int i = 0; i < SqlStatements->Count(); ++i)
        if (TCustomSqlStatement* s = SqlStatements->GetStatement(i)) AnalyzeStmt(s);
    // Built once after the last statement, since a later statement can still add tokens to an
    // object named earlier. The flat lists are not filled here; FlattenDBList does that, and the
    // text report reads those lists.
    if (GenerateXml) DbObjectXml = buildXml();
    return 0;
}

void TKxScriptExplorer::AnalyzeStmt(TCustomSqlStatement* statement) {
    // Depth first, in order, without recursion: nesting has no limit here.
    std::vector<TCustomSqlStatement*> pending{statement};
    // Holds the statements already handled, so that one reachable by two ways, or from its own
    // descendants, is analysed once and the loop ends.
    std::unordered_set<const TCustomSqlStatement*> seen;
    while (!pending.empty()) {
        TCustomSqlStatement* s = pending.back();
        pending.pop_back();
        if (s == nullptr || !seen.insert(s).second) continue;
        if (s->SqlStatementType == sstMssqlUse) {
            TSourceTokenList* databases = s->getDatabaseTokens();
            // Stays in force for the statements that follow, until the next USE. It goes through
            // kept because the tokens of the USE statement may be gone by then. A USE without a
            // database token resets it to null.
            CurrentDatabaseToken = databases->Count() > 0 ? kept(databases->GetItem(0)) : nullptr;
        }
        // A statement that names no object (most statements of a PL/SQL body) gets no lists.
        const auto& children = s->ChildStatements();
        // The stack hands back the last entry first, so children are pushed in reverse: for A and
        // B, B goes in before A, and A with its descendants is done before B. This comes before
        // the name test below, since a statement without names can contain one that has them.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (*it != nullptr && *it != s) pending.push_back(*it);
        if (!s->HasObjectNameTokens()) continue;
        TSourceTokenList* servers = s->getServerTokens();
        for (int i = 0; i < servers->Count(); ++i)
            AddTokenToDBObjectList(servers->GetItem(i), TopLevelDBObjectList.get(), ttobjServer);
        TSourceTokenList* databases = s->getDatabaseTokens();
        for (int i = 0; i < databases->Count(); ++i) AddDatabaseTokenToServer(databases->GetItem(i));
        TSourceTokenList* schemas = s->getSchemaTokens();
        for (int i = 0; i < schemas->Count(); ++i) AddSchemaTokenToDatabase(schemas->GetItem(i));
        // Missing upper levels are added on the way, so a statement need not list its schemas for
        // its tables to find a place.
        AddDBObjectTokenToSchema(s->getTableTokens(), ttObjTable);
        AddDBObjectTokenToSchema(s->getViewTokens(), ttObjView);
        AddDBObjectTokenToSchema(s->getIndexTokens(), ttObjIndex);
        AddDBObjectTokenToSchema(s->getFunctionTokens(), ttObjFunction);
        AddDBObjectTokenToSchema(s->getTriggerTokens(), ttObjTrigger);
        AddDBObjectTokenToSchema(s->getSequenceTokens(), ttobjSequence);
        AddDBObjectTokenToSchema(s->getPackageTokens(), ttobjPackage);
    }
    // The statement's tokens may go with it: no copy is looked up by their addresses again.
    Copies_.clear();
}

TKxDBObject* TKxScriptExplorer::AddTokenToDBObjectList(TSourceToken* token, TKxDBObjectList* list,
                                                       TDBObjType kind) {
    if (token == nullptr || list == nullptr) return nullptr;
    // Names are matched as FindDBObjectByNameAndType matches them without quote removal:
    // trimmed, ignoring case.
    const std::u16string_view name = trimmedName(token->AsText);
    // Worked out once for both the search and the insertion below. It covers list and kind too,
    // and findIndexed compares both, so a table and a view named t in one schema are two objects.
    const std::size_t hash = nameHash(list, kind, name);
    TKxDBObject* found = findIndexed(list, kind, name, hash);
    if (found == nullptr) {
        // The report alone reads no tokens of the objects and no linked objects, and of a name
        // from the script only its text and its qualifiers' (a made-up name keeps its token,
        // which tells the flat lists to leave it out).
        const bool reportOnly = CopyTokens && !GenerateXml;
        // A report-only object can take the script's own token uncopied, because the next line
        // replaces it by its text. A made-up token stays, but the explorer owns that one. In the
        // other mode the object keeps its token and needs one that lasts.
        auto* object = new TKxDBObject(this, reportOnly ? token : kept(token), kind, reportOnly);
        if (reportOnly && token->TokenStatus != tsAddbyHand) object->KeepNamesOnly();
        list->Add(object);
        addIndexed(list, object, hash);
        recordToken(object, token);
        return object;
    }
    recordToken(found, token);
    return found;
}

TKxDBObject* TKxScriptExplorer::findIndexed(const TKxDBObjectList* list, TDBObjType kind,
                                            std::u16string_view name, std::size_t hash) const {
    if (Index_.empty()) return nullptr;
    const std::size_t mask = Index_.size() - 1;
    // Starts at the hashed slot and goes on to the first empty one, wrapping at the end. As the
    // table is at most half full, there is such a slot. An equal hash alone proves nothing, so
    // list, kind and name are compared at each slot met.
    for (std::size_t i = hash & mask; Index_[i].object != nullptr; i = (i + 1) & mask) {
        const TIndexSlot& slot = Index_[i];
        if (slot.list == list && slot.object->ObjectType == kind &&
            WideSameText(trimmedName(slot.object->GetObjectName()), name))
            return slot.object;
    }
    return nullptr;
}

void TKxScriptExplorer::addIndexed(const TKxDBObjectList* list, TKxDBObject* object,
                                   std::size_t hash) {
    // At most half full, so that a search meets an empty slot soon.
    if (2 * (Indexed_ + 1) > Index_.size()) {
        // The empty table gets 64 slots with the first object. With 64 slots the 32nd object still
        // fits, as 64 is not above 64, while the 33rd asks for 66 and doubles the table to 128.
        // Sizes thus stay powers of two, which the mask relies on.
        std::vector<TIndexSlot> old(std::max<std::size_t>(64, 2 * Index_.size()));
        old.swap(Index_);
        const std::size_t mask = Index_.size() - 1;
        for (const TIndexSlot& slot : old) {
            if (slot.object == nullptr) continue;
            // A slot does not store its hash, so it is worked out again from the object. This
            // needs the object's name and kind to be the same as when it was indexed.
            std::size_t i = nameHash(slot.list, slot.object->ObjectType,
                                     trimmedName(slot.object->GetObjectName())) & mask;
            while (Index_[i].object != nullptr) i = (i + 1) & mask;
            Index_[i] = slot;
        }
    }
    // Read again here, as the table may just have grown. No check for an equal entry is made: the
    // caller has to search first.
    const std::size_t mask = Index_.size() - 1;
    std::size_t i = hash & mask;
    while (Index_[i].object != nullptr) i = (i + 1) & mask;
    Index_[i] = {list, object};
    ++Indexed_;
}

TKxDBObject* TKxScriptExplorer::AddDatabaseTokenToServer(TSourceToken* token) {
    if (token == nullptr) return nullptr;
    TSourceToken* serverToken = token->GetParentObjectToken() != nullptr
                                    ? token->GetParentObjectToken()
                                    : makeDefaultToken(kDefaultServer, nullptr);
    TKxDBObject* server =
        AddTokenToDBObjectList(serverToken, TopLevelDBObjectList.get(), ttobjServer);
    return AddTokenToDBObjectList(token, server->ChildDBObjects.get(), ttobjDatabase);
}

TKxDBObject* TKxScriptExplorer::AddSchemaTokenToDatabase(TSourceToken* token) {
    if (token == nullptr) return nullptr;
    TSourceToken* databaseToken = token->GetParentObjectToken() != nullptr
                                      ? token->GetParentObjectToken()
                                      : makeDefaultToken(kDefaultDatabase, nullptr);
    // Going through the server level places the schema by its full chain: for srv.db.dbo, db is
    // read as the parent of dbo, and srv as the parent of db.
    TKxDBObject* database = AddDatabaseTokenToServer(databaseToken);
    return AddTokenToDBObjectList(token, database->ChildDBObjects.get(), ttobjSchema);
}

void TKxScriptExplorer::AddDBObjectTokenToSchema(TSourceTokenList* tokens, TDBObjType kind) {
    if (tokens == nullptr) return;
    for (int i = 0; i < tokens->Count(); ++i) {
        TSourceToken* token = tokens->GetItem(i);
        if (token == nullptr) continue;
        // A WITH entry's name lives only in its statement: no object of the database.
        if (kind == ttObjTable && token->DBObjType == ttobjTableCTE) continue;
        // An unqualified name gets the made-up schema with the current database as its parent.
        // After use sales, t therefore lands under defaultServer, sales and defaultSchema. Before
        // any USE that parent is null, and the database is made up as well.
        TSourceToken* schemaToken = token->GetParentObjectToken() != nullptr
                                        ? token->GetParentObjectToken()
                                        : makeDefaultToken(kDefaultSchema, CurrentDatabaseToken);
        TKxDBObject* schema = AddSchemaTokenToDatabase(schemaToken);
        TKxDBObject* object = AddTokenToDBObjectList(token, schema->ChildDBObjects.get(), kind);
        if (kind != ttObjTable) continue;
        // The other tokens that name this table (t of t.c, a later use of a CTE name).
        if (token->RelatedTokensIfAny()) {
            TSourceTokenList* related = token->RelatedTokensIfAny();
            for (int j = 0; j < related->Count(); ++j) {
                TSourceToken* other = related->GetItem(j);
                if (other != nullptr &&
                    (other->DBObjType == ttObjTable || other->DBObjType == ttobjTableCTE))
                    recordToken(object, other);
            }
        }
        AddFieldTokenToTable(token, object);
    }
}

void TKxScriptExplorer::AddFieldTokenToTable(TSourceToken* tableToken, TKxDBObject* table) {
    if (tableToken == nullptr || table == nullptr) return;
    TKxDBObjectList* columns = table->ChildDBObjects.get();
    // A column found on several paths, or written in another case, ends in one object, because
    // AddTokenToDBObjectList looks the name up first. Null is accepted, so a use without a child
    // token can be passed in directly.
    auto addColumn = [&](TSourceToken* column) {
        if (column != nullptr) AddTokenToDBObjectList(column, columns, ttObjField);
    };
    TSourceTokenList* related = tableToken->RelatedTokensIfAny();
    // Columns qualified by the table's name (t.c), and the columns a CTE name gives.
    for (int i = 0; related != nullptr && i < related->Count(); ++i) {
        TSourceToken* other = related->GetItem(i);
        if (other == nullptr) continue;
        // The child of a qualifying table token is the column: for t.c, other is t and its child
        // is c. A t standing alone has no child and adds nothing.
        if (other->DBObjType == ttObjTable && other->GetChildObjectToken() != nullptr) {
            addColumn(other->GetChildObjectToken());
        } else if (other->DBObjType == ttobjTableCTE && other->RelatedTokensIfAny()) {
            TSourceTokenList* inner = other->RelatedTokensIfAny();
            for (int j = 0; j < inner->Count(); ++j)
                if (TSourceToken* c = inner->GetItem(j); c != nullptr && c->DBObjType == ttObjField)
                    addColumn(c);
        }
    }
    // Columns qualified by the table's alias (a.c).
    if (TSourceToken* alias = tableToken->GetAliasOfToken(); alias != nullptr && alias->RelatedTokensIfAny()) {
        // For from t a with a.c, the alias token lists its later uses, and the child of each use
        // is the column, here c.
        TSourceTokenList* uses = alias->RelatedTokensIfAny();
        for (int i = 0; i < uses->Count(); ++i) {
            TSourceToken* use = uses->GetItem(i);
            if (use != nullptr && use->DBObjType == ttObjTableAlias)
                addColumn(use->GetChildObjectToken());
        }
    }
    // Columns without qualifier that the statement gave to the table.
    for (int i = 0; related != nullptr && i < related->Count(); ++i)
        if (TSourceToken* c = related->GetItem(i); c != nullptr && c->DBObjType == ttObjField)
            addColumn(c);
}

// ---------------------------------------------------------------------------------------------
// Flat lists.

void TKxScriptExplorer::FlattenDBList() {
    // Emptied first, so that a second call rebuilds the lists instead of appending the same
    // objects again. The objects themselves remain, as the lists do not own them.
    for (TKxDBObjectList* list :
         {ServerList.get(), DatabaseList.get(), SchemaList.get(), TableList.get(),
          IndexList.get(), FunctionList.get(), TriggerList.get(), ViewList.get(),
          SequenceList.get(), PackageList.get()})
        list->Clear();
    for (int s = 0; s < TopLevelDBObjectList->Count(); ++s) {
        TKxDBObject* server = TopLevelDBObjectList->GetDBObject(s);
        // A made-up level is left out of its list but still walked through, or the tables of
        // unqualified names would be lost.
        if (!isMadeUp(server)) ServerList->Add(server);
        TKxDBObjectList* databases = server->ChildDBObjects.get();
        for (int d = 0; d < databases->Count(); ++d) {
            TKxDBObject* database = databases->GetDBObject(d);
            if (database->ObjectType != ttobjDatabase) continue;
            if (!isMadeUp(database)) DatabaseList->Add(database);
            TKxDBObjectList* schemas = database->ChildDBObjects.get();
            for (int c = 0; c < schemas->Count(); ++c) {
                TKxDBObject* schema = schemas->GetDBObject(c);
                if (schema->ObjectType != ttobjSchema) continue;
                if (!isMadeUp(schema)) SchemaList->Add(schema);
                TKxDBObjectList* objects = schema->ChildDBObjects.get();
                for (int o = 0; o < objects->Count(); ++o) {
                    TKxDBObject* object = objects->GetDBObject(o);
                    switch (object->ObjectType) {
                        case ttObjTable:
                            TableList->Add(object);
                            break;
                        case ttObjFunction:
                            FunctionList->Add(object);
                            break;
                        case ttObjTrigger:
                            TriggerList->Add(object);
                            break;
                        case ttObjView:
                            ViewList->Add(object);
                            break;
                        case ttObjIndex:
                            IndexList->Add(object);
                            break;
                        case ttobjSequence:
                            SequenceList->Add(object);
                            break;
                        case ttobjPackage:
                            PackageList->Add(object);
                            break;
                        default:
                            break;
                    }
                }
            }
        }
    }
    // Sorting also removes repeats. An unqualified t used before and after a USE stands twice in
    // the tree, under different databases, yet both have an empty prefix and the name t, so the
    // list keeps one.
    SortDBObjectList();
}

void TKxScriptExplorer::SortDBObjectList() {
    for (TKxDBObjectList* list :
         {ServerList.get(), DatabaseList.get(), SchemaList.get(), TableList.get(),
          FunctionList.get(), TriggerList.get(), ViewList.get(), IndexList.get(),
          SequenceList.get(), PackageList.get()})
        DoSortDBObjectList(list);
}

void TKxScriptExplorer::DoSortDBObjectList(TKxDBObjectList* list) {
    if (list == nullptr) return;
    if (list->Count() < 2) {
        // A single table needs no ordering, but its columns do.
        if (list->Count() == 1 && list->GetDBObject(0)->ObjectType == ttObjTable)
            sortColumns(list->GetDBObject(0));
        return;
    }
    std::vector<TKxDBObject*> items = itemsOf(list);
    std::vector<TKxDBObject*> sorted;
    if (items.front()->ObjectType == ttObjField) {
        sortGroupByName(items);
        sorted = std::move(items);
    } else {
        // By prefix, then by name within each run of one prefix.
        std::vector<std::pair<WideString, TKxDBObject*>> keyed;
        for (TKxDBObject* object : items)
            keyed.emplace_back(WideLowerCase(object->GetObjectPrefix()), object);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return lessText(a.first, b.first); });
        for (std::size_t start = 0; start < keyed.size();) {
            std::size_t end = start + 1;
            // Finds the end of the run that shares one prefix: the keys dbo, dbo, sales give a run
            // of two and a run of one. Repeats are looked for within a run only, so dbo.t and
            // sales.t both stay.
            while (end < keyed.size() && MyCompareText(keyed[end].first, keyed[start].first) == 0)
                ++end;
            std::vector<TKxDBObject*> group;
            for (std::size_t i = start; i < end; ++i) group.push_back(keyed[i].second);
            sortGroupByName(group);
            sorted.insert(sorted.end(), group.begin(), group.end());
            start = end;
        }
    }
    refill(list, sorted);
    if (list->GetDBObject(0)->ObjectType == ttObjTable)
        for (TKxDBObject* table : sorted) sortColumns(table);
}

// ---------------------------------------------------------------------------------------------
// Report and XML.

WideString TKxScriptExplorer::getObjectInfoInList() {
    // Reads the flat lists, so FlattenDBList has to run first; with the lists empty the report has
    // only its Tables and Fields headings.
    const std::u16string_view crlf = u"\r\n";
    const std::pair<const char16_t*, TKxDBObjectList*> parts[] = {
        {u"server:", ServerList.get()},     {u"database:", DatabaseList.get()},
        {u"schema:", SchemaList.get()},     {u"Functions:", FunctionList.get()},
        {u"index:", IndexList.get()},       {u"view:", ViewList.get()},
        {u"Triggers:", TriggerList.get()},  {u"Sequences:", SequenceList.get()},
        {u"Packages:", PackageList.get()},
    };
    // Measured first, then written: the report of a script naming many objects is one long
    // text, which would otherwise grow by doubling while the objects are still held.
    WideString text;
    std::size_t size = 0;
    for (const bool write : {false, true}) {
        // Both passes go through this one function, so the size counted and the text written
        // agree, as long as no part is added to text directly.
        auto put = [&](std::u16string_view part) {
            if (write)
                text += part;
            else
                size += part.size();
        };
        put(u"Tables:");
        put(crlf);
        for (int i = 0; i < TableList->Count(); ++i) {
            if (i > 0) put(crlf);
            put(TableList->GetDBObject(i)->GetObjectFullName());
        }
        put(crlf);
        put(u"Fields:");
        put(crlf);
        for (int i = 0; i < TableList->Count(); ++i) {
            TKxDBObject* table = TableList->GetDBObject(i);
            // Made once for each table and reused for its columns, each of which becomes a line
            // such as dbo.t.c.
            const WideString tableName = table->GetObjectFullName();
            TKxDBObjectList* columns = table->ChildDBObjects.get();
            for (int c = 0; c < columns->Count(); ++c) {
                put(tableName);
                put(u".");
                put(columns->GetDBObject(c)->GetObjectName());
                put(crlf);
            }
        }
        for (const auto& [heading, list] : parts) {
            // Tables and Fields get their headings even when empty; these sections appear only
            // when they have something to list.
            if (list->Count() == 0) continue;
            put(heading);
            put(crlf);
            for (int i = 0; i < list->Count(); ++i) {
                put(list->GetDBObject(i)->GetObjectFullName());
                put(crlf);
            }
        }
        if (!write) text.reserve(size);
    }
    return text;
}

WideString TKxScriptExplorer::tokensofdbobject_xml(TKxDBObject* object) {
    TSourceTokenList* tokens = object->TokensInScript.get();
    // An object without a token list is written as having 0 tokens.
    const int count = tokens != nullptr ? tokens->Count() : 0;
    WideString text = u"<tokens num=\"" + number(static_cast<std::size_t>(count)) + u"\">";
    for (int i = 0; i < count; ++i) {
        const TSourceToken* t = tokens->GetItem(i);
        text += u"\r\n<token text=\"" + attr(t->AsText) + u"\" x=\"" +
                FromUtf8(std::to_string(t->LineNo)) + u"\" y=\"" +
                FromUtf8(std::to_string(t->ColumnNo)) + u"\"/>";
    }
    return text + u"\r\n</tokens>";
}

WideString TKxScriptExplorer::buildXml() {
    const WideString crlf = u"\r\n";
    // Writes only the start of an element and its tokens; the loops below add the closing tag
    // after the children. A made-up level gets its name but no tokens element, as it occurs
    // nowhere in the script.
    auto open = [&](const char16_t* element, TKxDBObject* object) {
        WideString text = crlf + u"<" + element + u" name=\"" + attr(object->GetObjectName()) +
                          u"\">";
        if (!isMadeUp(object)) text += crlf + tokensofdbobject_xml(object);
        return text;
    };
    WideString text = u"<dbobjectlist><servers num=\"" +
                      number(static_cast<std::size_t>(TopLevelDBObjectList->Count())) + u"\">";
    // Walks the tree, not the flat lists, so made-up levels are included and objects come in the
    // order of their child lists. Those lists are read unchecked, which works because objects made
    // with GenerateXml set have all of them.
    for (int s = 0; s < TopLevelDBObjectList->Count(); ++s) {
        TKxDBObject* server = TopLevelDBObjectList->GetDBObject(s);
        text += open(u"server", server);
        for (int d = 0; d < server->ChildDBObjects->Count(); ++d) {
            TKxDBObject* database = server->ChildDBObjects->GetDBObject(d);
            text += open(u"database", database);
            for (int c = 0; c < database->ChildDBObjects->Count(); ++c) {
                TKxDBObject* schema = database->ChildDBObjects->GetDBObject(c);
                text += open(u"schema", schema);
                for (int o = 0; o < schema->ChildDBObjects->Count(); ++o) {
                    TKxDBObject* object = schema->ChildDBObjects->GetDBObject(o);
                    text += crlf + u"<dbobject name=\"" + attr(object->GetObjectName()) +
                            u"\" type=\"" + kindWord(object->ObjectType) + u"\">";
                    // No check for made-up names is needed at this level: defaults are created
                    // only for server, database and schema.
                    text += crlf + tokensofdbobject_xml(object);
                    if (object->ObjectType == ttObjTable) {
                        WideString columns;
                        for (int f = 0; f < object->ChildDBObjects->Count(); ++f) {
                            TKxDBObject* column = object->ChildDBObjects->GetDBObject(f);
                            columns += crlf + u"<field name=\"" + attr(column->GetObjectName()) +
                                       u"\">" + crlf + tokensofdbobject_xml(column) + crlf +
                                       u"</field>";
                        }
                        text += crlf + columns;
                    }
                    text += crlf + u"</dbobject>";
                }
                text += crlf + u"</schema>";
            }
            text += crlf + u"</database>";
        }
        text += crlf + u"</server>";
    }
    return text + crlf + u"</servers></dbobjectlist>";
}

}  // namespace zant
