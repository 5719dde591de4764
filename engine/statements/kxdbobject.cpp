// Database objects and their list (see the header).
#include "statements/kxdbobject.h"

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "nodes/u_nodes_attr.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

/// A token's text with enclosing quotes or brackets removed.
WideString unquoted(const TSourceToken* token) {
    return token != nullptr ? removequotefromstring(token->AsText) : WideString();
}

/// Characters below 33 stripped from both ends.
WideString trimmedText(const WideString& text) { return MyTrimQuotedChar(text, u' '); }

/// Whether two qualifier chains (ParentObjectToken links) name the same objects, level by level.
bool sameQualifiers(const TSourceToken* a, const TSourceToken* b) {
    // The walk starts one level up, because the callers compare the names themselves. Neither
    // token may be null.
    a = a->GetParentObjectToken();
    b = b->GetParentObjectToken();
    // A chain that loops back must not hang the search; no real qualifier is this deep.
    for (int depth = 0; a != nullptr && b != nullptr && depth < 64; ++depth) {
        if (!MySameText(unquoted(a), unquoted(b))) return false;
        a = a->GetParentObjectToken();
        b = b->GetParentObjectToken();
    }
    // Both chains must end at the same level, so dbo.t and db.dbo.t differ although dbo matches.
    // Chains still running after 64 levels count as different.
    return a == nullptr && b == nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TKxDBObject

TKxDBObject::TKxDBObject(TKxComponent* AOwner)
    : TKx_Node(AOwner),
      LinkedObjects(std::make_unique<TKx_List>()),
      TokensInScript(std::make_unique<TSourceTokenList>(false)),
      ChildDBObjects(std::make_unique<TKxDBObjectList>(false)) {}

TKxDBObject::TKxDBObject(TKxComponent* AOwner, TSourceToken* token, TDBObjType kind)
    : TKxDBObject(AOwner) {
    ObjectToken = token;
    ObjectType = kind;
}

// Does not delegate to the other constructors, as these allocate all three lists, which a
// report-only object does without.
TKxDBObject::TKxDBObject(TKxComponent* AOwner, TSourceToken* token, TDBObjType kind,
                         bool reportOnly)
    : TKx_Node(AOwner), ObjectType(kind), ObjectToken(token) {
    if (!reportOnly) {
        LinkedObjects = std::make_unique<TKx_List>();
        TokensInScript = std::make_unique<TSourceTokenList>(false);
    }
    // Objects above column level need the child list even for the report, since the walk from
    // server down to column goes through it.
    if (!reportOnly || kind != ttObjField)
        ChildDBObjects = std::make_unique<TKxDBObjectList>(false);
}

// Defined here because the header only forward-declares TKxDBObjectList ahead of this class, and
// unique_ptr needs the complete type to delete it.
TKxDBObject::~TKxDBObject() = default;

void TKxDBObject::SetChildDBObjects(std::unique_ptr<TKxDBObjectList> list) {
    ChildDBObjects = std::move(list);
}

// Returns a reference into the token or this object, so it must not be used after either is gone
// or the name has changed.
const WideString& TKxDBObject::GetObjectName() const {
    return ObjectToken != nullptr ? ObjectToken->AsText : ObjectName;
}

WideString TKxDBObject::GetObjectPrefix() const {
    if (ObjectToken == nullptr) return ObjectPrefix;
    WideString prefix;
    const TSourceToken* t = ObjectToken->GetParentObjectToken();
    // Walks from the nearest qualifier outwards and puts each one in front. For srv.db.dbo.t the
    // prefix grows from dbo to db.dbo to srv.db.dbo. The limit of 64 levels ends the walk even if
    // the chain loops.
    for (int depth = 0; t != nullptr && depth < 64; ++depth, t = t->GetParentObjectToken())
        prefix = prefix.empty() ? t->AsText : t->AsText + u"." + prefix;
    return prefix;
}

WideString TKxDBObject::GetObjectFullName() const {
    const WideString prefix = GetObjectPrefix();
    return prefix.empty() ? GetObjectName() : prefix + u"." + GetObjectName();
}

void TKxDBObject::KeepNamesOnly() {
    if (ObjectToken == nullptr) return;
    ObjectName = ObjectToken->AsText;
    // Must come before the token is let go, since without a token GetObjectPrefix returns the old
    // stored prefix. Afterwards the searches of TKxDBObjectList pass the object over, as they look
    // at tokens only.
    ObjectPrefix = GetObjectPrefix();
    ObjectToken = nullptr;
}

// ---------------------------------------------------------------------------------------------
// TKxDBObjectList

bool TKxDBObjectEnumerator::MoveNext() {
    // The index starts at -1, so the first call moves to object 0, and an empty list ends at once.
    if (List_ == nullptr || Index_ >= List_->Count() - 1) return false;
    ++Index_;
    return true;
}

TKxDBObject* TKxDBObjectEnumerator::GetCurrent() const {
    return List_ != nullptr ? List_->GetDBObject(Index_) : nullptr;
}

TKxDBObjectList::~TKxDBObjectList() { Clear(); }

int TKxDBObjectList::Add(TKxDBObject* item) {
    Items_.push_back(item);
    return Count() - 1;
}

void TKxDBObjectList::Insert(int index, TKxDBObject* item) {
    // An index out of range is moved to the nearer end: in a list of 3, index 9 appends and -2
    // puts the object first.
    if (index < 0) index = 0;
    if (index > Count()) index = Count();
    Items_.insert(Items_.begin() + index, item);
}

void TKxDBObjectList::Remove(int index) {
    if (index < 0 || index >= Count()) return;
    TKxDBObject* item = Items_[static_cast<std::size_t>(index)];
    // Taken out of the vector before it is freed, so the list holds no pointer to a deleted
    // object.
    Items_.erase(Items_.begin() + index);
    if (OwnsItems_) delete item;
}

void TKxDBObjectList::Clear() {
    std::vector<TKxDBObject*> items;
    // The items move to a local vector first, so the list is already empty while the destructors
    // run.
    items.swap(Items_);
    if (OwnsItems_)
        for (TKxDBObject* item : items) delete item;
}

TKxDBObject* TKxDBObjectList::GetDBObject(int index) const {
    return index >= 0 && index < Count() ? Items_[static_cast<std::size_t>(index)] : nullptr;
}

void TKxDBObjectList::SetDBObject(int index, TKxDBObject* item) {
    if (index >= 0 && index < Count()) Items_[static_cast<std::size_t>(index)] = item;
}

TKxDBObject* TKxDBObjectList::AddDBObject(TSourceToken* token, TDBObjType kind) {
    auto* item = new TKxDBObject(this, token, kind);
    Add(item);
    return item;
}

TKxDBObject* TKxDBObjectList::FindDBObjectByName(const WideString& name) const {
    const WideString wanted = removequotefromstring(name);
    // Objects that hold only stored names are passed over, so one added from a TKxTable, which has
    // no token, is not found here.
    for (TKxDBObject* item : Items_)
        if (item != nullptr && item->ObjectToken != nullptr &&
            MySameText(unquoted(item->ObjectToken), wanted))
            return item;
    return nullptr;
}

TKxDBObject* TKxDBObjectList::FindDBObjectByNameAndType(const WideString& name, TDBObjType kind,
                                                        bool removeQuotes) const {
    const WideString wanted = removeQuotes ? removequotefromstring(name) : trimmedText(name);
    for (TKxDBObject* item : Items_) {
        if (item == nullptr || item->ObjectType != kind || item->ObjectToken == nullptr) continue;
        // With removeQuotes, [Orders] and orders match; without it the brackets count as part of
        // the name and the two differ.
        const WideString have = removeQuotes ? unquoted(item->ObjectToken)
                                             : trimmedText(item->ObjectToken->AsText);
        if (MySameText(have, wanted)) return item;
    }
    return nullptr;
}

TKxDBObject* TKxDBObjectList::DBObjectInList(TSourceToken* token, TDBObjType kind) const {
    if (token == nullptr) return nullptr;
    const WideString wanted = unquoted(token);
    for (TKxDBObject* item : Items_) {
        if (item == nullptr || item->ObjectType != kind || item->ObjectToken == nullptr) continue;
        if (!MySameText(unquoted(item->ObjectToken), wanted)) continue;
        // An equal name is not enough: with dbo.t in the list, sales.t is another table and the
        // search goes on.
        if (kind == ttObjField || sameQualifiers(item->ObjectToken, token)) return item;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Helpers of the statement model

namespace {

// Appends without looking for an object of the same name. The list becomes the owner. The stored
// name and prefix serve when token is null; with a token the getters read that instead.
void addNamedObject(TKxDBObjectList* list, TDBObjType kind, const WideString& name,
                    const WideString& alias, const WideString& prefix, TSourceToken* token) {
    if (list == nullptr) return;
    auto* item = new TKxDBObject(list, token, kind);
    item->SetObjectName(name);
    item->SetObjectPrefix(prefix);
    item->SetObjectAlias(alias);
    list->Add(item);
}

void addNameNode(TKx_Node* nameNode, TKxDBObjectList* list, TDBObjType kind) {
    auto* attr = dynamic_cast<TKx_Attr*>(nameNode);
    if (attr == nullptr) return;
    addNamedObject(list, kind, attr->Getlastname(), WideString(), attr->GetPrefix(),
                   attr->getlasttoken());
}

}  // namespace

void AddTableToDBObjectList(const WideString& name, const WideString& alias,
                            const WideString& prefix, TKxDBObjectList* list, TSourceToken* token) {
    addNamedObject(list, ttObjTable, name, alias, prefix, token);
}

void AddTableToDBObjectList(TKxTable* table, TKxDBObjectList* list) {
    if (table == nullptr || !table->GetIsPhysicalTable()) return;
    AddTableToDBObjectList(table->GetTablename(), table->GetTableAlias(), table->GetTablePrefix(),
                           list, nullptr);
}

void AddTableToDBObjectList(TKx_Node* nameNode, TKxDBObjectList* list) {
    addNameNode(nameNode, list, ttObjTable);
}

void AddFieldToDBObjectList(TKx_Node* nameNode, TKxDBObjectList* list) {
    addNameNode(nameNode, list, ttObjField);
}

}  // namespace zant
