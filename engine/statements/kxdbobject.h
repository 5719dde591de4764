// The database objects a script names (a server, database, schema, table, column, view, index,
// function, trigger, sequence or package) and the list they are collected in, with the searches
// that tell whether an object is already there.
#pragma once

#include <memory>
#include <vector>

#include "core/kxbasetype.h"
#include "core/kxnode.h"
#include "core/sourcetokenlist.h"

namespace zant {

class TSourceToken;
class TKxDBObjectList;

/// TKxDBObject – one database object: its kind, its name (from its first token, else stored), its
/// prefix and alias. Owned through the owner tree (the list or report that made it).
class TKxDBObject : public TKx_Node {
public:
    explicit TKxDBObject(TKxComponent* AOwner = nullptr);
    TKxDBObject(TKxComponent* AOwner, TSourceToken* token, TDBObjType kind);
    /// With `reportOnly`, an object the object report alone reads: it has neither
    /// LinkedObjects nor TokensInScript, and a column no ChildDBObjects (all nullptr), as a
    /// script can name many thousands of objects.
    TKxDBObject(TKxComponent* AOwner, TSourceToken* token, TDBObjType kind, bool reportOnly);
    ~TKxDBObject() override;
    const char* ClassName() const override { return "TKxDBObject"; }

    TDBObjType ObjectType = ttObjUnknown;
    /// Set by the report's sort for a second object of the same prefix and name. Beside the kind,
    /// where it takes the padding.
    bool Duplicate = false;
    /// Stored prefix, alias and name; the prefix and name are used when there is no token.
    WideString ObjectPrefix;
    WideString ObjectAlias;
    WideString ObjectName;
    /// The first token that named the object; not owned.
    TSourceToken* ObjectToken = nullptr;
    /// A node that stands for the object; not owned.
    TKx_Node* ObjectNode = nullptr;
    /// Owned; empty at creation.
    std::unique_ptr<TKx_List> LinkedObjects;
    /// Every token of the script that names the object; owned list, tokens not owned.
    std::unique_ptr<TSourceTokenList> TokensInScript;
    /// The objects one level down; owned list, objects not owned.
    std::unique_ptr<TKxDBObjectList> ChildDBObjects;

    void SetObjectType(TDBObjType kind) { ObjectType = kind; }
    void SetObjectName(const WideString& text) { ObjectName = text; }
    void SetObjectPrefix(const WideString& text) { ObjectPrefix = text; }
    void SetObjectAlias(const WideString& text) { ObjectAlias = text; }
    void SetObjectToken(TSourceToken* token) { ObjectToken = token; }
    void SetObjectNode(TKx_Node* node) { ObjectNode = node; }
    /// The lists are owned: each setter takes the new list and frees the one it replaces.
    void SetLinkedObjects(std::unique_ptr<TKx_List> list) { LinkedObjects = std::move(list); }
    void SetTokensInScript(std::unique_ptr<TSourceTokenList> list) {
        TokensInScript = std::move(list);
    }
    void SetChildDBObjects(std::unique_ptr<TKxDBObjectList> list);

    /// The token's text when there is a token, else ObjectName.
    const WideString& GetObjectName() const;
    /// With a token: the names of its ParentObjectToken chain, outermost first, joined by ".";
    /// else ObjectPrefix.
    WideString GetObjectPrefix() const;
    /// prefix "." name, or the name when the prefix is empty.
    WideString GetObjectFullName() const;
    /// Stores the token's name and prefix as ObjectName and ObjectPrefix and lets the token go:
    /// the names are all that the report reads, and cost less than a token kept with its chain.
    void KeepNamesOnly();
};

/// TKxDBObjectEnumerator – walks a list from the first object.
class TKxDBObjectEnumerator {
public:
    explicit TKxDBObjectEnumerator(const TKxDBObjectList* list) : List_(list) {}
    /// Advances while the index is below Count-1; false (without moving) at the end.
    bool MoveNext();
    TKxDBObject* GetCurrent() const;

private:
    const TKxDBObjectList* List_;
    int Index_ = -1;
};

/// TKxDBObjectList – database objects in order; frees them only when made owning.
class TKxDBObjectList : public TKx_Node {
public:
    explicit TKxDBObjectList(bool ownsItems = false) : TKx_Node(nullptr), OwnsItems_(ownsItems) {}
    ~TKxDBObjectList() override;
    const char* ClassName() const override { return "TKxDBObjectList"; }

    int Add(TKxDBObject* item);
    void Insert(int index, TKxDBObject* item);
    /// Takes the object out; frees it when the list owns its items. Nothing for a bad index.
    void Remove(int index);
    void Clear();
    int Count() const { return static_cast<int>(Items_.size()); }
    /// The object at index; nullptr for a bad index.
    TKxDBObject* GetDBObject(int index) const;
    /// Stores the object at index; nothing for a bad index.
    void SetDBObject(int index, TKxDBObject* item);
    TKxDBObjectEnumerator GetEnumerator() const { return TKxDBObjectEnumerator(this); }
    /// A new object with that token and kind, owned by this list (owner tree), appended.
    TKxDBObject* AddDBObject(TSourceToken* token, TDBObjType kind);

    /// The first object whose token's text equals `name`, quotes removed from both, case ignored.
    TKxDBObject* FindDBObjectByName(const WideString& name) const;
    /// The first object of `kind` whose token's text equals `name` ignoring case: with quotes
    /// removed from both when `removeQuotes`, else both trimmed.
    TKxDBObject* FindDBObjectByNameAndType(const WideString& name, TDBObjType kind,
                                           bool removeQuotes) const;
    /// The first object of `kind` named like the token (quotes removed, case ignored); except for
    /// columns the qualifier chains (ParentObjectToken) of both tokens must match name by name.
    TKxDBObject* DBObjectInList(TSourceToken* token, TDBObjType kind) const;
    bool OwnsItems() const { return OwnsItems_; }

private:
    std::vector<TKxDBObject*> Items_;
    bool OwnsItems_ = false;
};

class TKxTable;

/// Appends a table object with that name, prefix, alias and token (owned by the list).
void AddTableToDBObjectList(const WideString& name, const WideString& alias,
                            const WideString& prefix, TKxDBObjectList* list, TSourceToken* token);
/// Appends a physical table's name, alias and prefix (no token); nothing for other tables.
void AddTableToDBObjectList(TKxTable* table, TKxDBObjectList* list);
/// Appends a table object for a qualified name node (its last name, prefix and last token).
void AddTableToDBObjectList(TKx_Node* nameNode, TKxDBObjectList* list);
/// Appends a column object for a qualified name node; other nodes are ignored.
void AddFieldToDBObjectList(TKx_Node* nameNode, TKxDBObjectList* list);

}  // namespace zant
