// Alias clause, attribute list and EXTRACT argument (see the header).
#include "nodes/u_nodes_alias.h"

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_parsenodes_helpers.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

using parsenodes::tokenText;
using parsenodes::visit;

// Returns a heap token whose ownership passes to the caller. The node constructors in this file
// put it straight into a unique_ptr member, so a new call site must take it over the same way or
// the token leaks.
TSourceToken* makeKeyword(const char16_t* text) {
    auto* token = new TSourceToken();
    token->AsText = text;
    token->TokenType = ttKeyWord;
    return token;
}

/// Visits the items, each later one after its separator when it has one.
void visitNames(TKx_List* list, TKxVisitorAbs* visitor) {
    // A missing list is treated as an empty one. The separator is kept by the item that follows
    // it, so it is visited just before that item, and one recorded on the first item is skipped.
    // Tokens and nodes keep it in different places, hence the two casts.
    if (list == nullptr) return;
    for (int i = 0; i < list->Count(); ++i) {
        TKxVisitedAbs* item = list->GetItems(i);
        if (item == nullptr) continue;
        if (i > 0) {
            if (TSourceToken* token = asToken(item))
                visit(token->GetSeparatorToken(), visitor);
            else if (TKx_Node* node = asNode(item))
                visit(node->SeparatorToken, visitor);
        }
        item->Iterate(visitor);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TKx_AliasClause

TKx_AliasClause::TKx_AliasClause(TKxComponent* AOwner)
    : TKx_Node(AOwner), OwnAsToken_(makeKeyword(u"as")) {
    // AsToken is the pointer other code reads and may redirect, while OwnAsToken_ keeps the made
    // token alive. Replacing AsToken therefore frees nothing, and a replacement token is not owned
    // by this node.
    NodeTag = T_AliasClause;
    AsToken = OwnAsToken_.get();
}

// Defined here rather than in the header because destroying OwnAsToken_ needs the full
// TSourceToken type, which core/sourcetoken.h provides in this file.
TKx_AliasClause::~TKx_AliasClause() = default;

// A one-word alias wins over the dotted form. The dot depends on text already collected, not on
// the index, so a skipped item leaves no stray dot: parts a and b give "a.b", and a leading item
// that is no token followed by b gives just "b".
WideString TKx_AliasClause::getAliasName() {
    if (AliasNameToken != nullptr) return AliasNameToken->AsText;
    WideString text;
    if (AliasNameParts == nullptr) return text;
    for (int i = 0; i < AliasNameParts->Count(); ++i) {
        TSourceToken* p = asToken(AliasNameParts->GetItems(i));
        if (p == nullptr) continue;
        if (!text.empty()) text += u".";
        text += p->AsText;
    }
    return text;
}

// Works from getAliasName, so the name is raw token text, while the column names go through
// NamelistAsPrettyText. In the keyword list the parentheses and ListKeyword are raw again and only
// the names after it are pretty. Both lists use the same pair of parenthesis tokens.
WideString TKx_AliasClause::GetAliastext() {
    WideString text = getAliasName();
    if (ColumnAliases != nullptr)
        text += u" " + tokenText(AliasLeftParen, true) +
                NamelistAsPrettyText(ColumnAliases, false) +
                tokenText(AliasRightParen, true);
    if (ListKeyword != nullptr)
        text += u" " + tokenText(AliasLeftParen, false) + ListKeyword->AsText + u" " +
                NamelistAsPrettyText(KeywordNames, false) + tokenText(AliasRightParen, false);
    return text;
}

// For a dotted alias the last word stands for the whole: parts a and b return b. The Count check
// keeps an empty list from being asked for index -1. The result is null too when the last item is
// not a token.
TSourceToken* TKx_AliasClause::GetAliasToken() {
    if (AliasNameToken != nullptr) return AliasNameToken;
    if (AliasNameParts == nullptr || AliasNameParts->Count() == 0) return nullptr;
    return asToken(AliasNameParts->GetItems(AliasNameParts->Count() - 1));
}

// The field's column name is fetched once and compared with each alias until one matches. A clause
// without column aliases, or a null field, counts as no match, and list items that are not tokens
// are passed over.
bool TKx_AliasClause::searchColumn(TKxField* field) {
    if (ColumnAliases == nullptr || field == nullptr) return false;
    const WideString name = field->GetfieldAttrName();
    for (int i = 0; i < ColumnAliases->Count(); ++i) {
        TSourceToken* alias = asToken(ColumnAliases->GetItems(i));
        if (alias != nullptr && MySameText(name, alias->AsText)) return true;
    }
    return false;
}

// The name is gathered in its own string so that the space after AS is added only when both sides
// exist: "as" and "t" give "as t", "t" alone stays "t", and AS without a name gets no trailing
// space. Unlike GetAliastext, no space is put before the opening parenthesis.
WideString TKx_AliasClause::GetAsPrettyText() {
    WideString text;
    if (WithAs) text = tokenText(AsToken, true);
    WideString name;
    if (AliasNameToken != nullptr) {
        name = AliasNameToken->GetAsPrettyText();
    } else if (AliasNameParts != nullptr) {
        for (int i = 0; i < AliasNameParts->Count(); ++i) {
            TSourceToken* p = asToken(AliasNameParts->GetItems(i));
            if (p == nullptr) continue;
            if (i > 0)
                // A part without its dot still gets one, so the two words stay apart.
                name += p->GetSeparatorToken() != nullptr ? p->GetSeparatorToken()->GetAsPrettyText()
                                                     : WideString(u".");
            name += p->GetAsPrettyText();
        }
    }
    if (!name.empty()) text += text.empty() ? name : u" " + name;
    if (ColumnAliases != nullptr)
        text += tokenText(AliasLeftParen, true) + NamelistAsPrettyText(ColumnAliases, false) +
                tokenText(AliasRightParen, true);
    if (ListKeyword != nullptr)
        text += tokenText(AliasLeftParen, true) + ListKeyword->GetAsPrettyText() + u" " +
                NamelistAsPrettyText(KeywordNames, false) + tokenText(AliasRightParen, true);
    return text;
}

// Writes the parts of a dotted alias one after another, without elements for the dots between
// them. The parentheses appear only together with column aliases, and either one may be missing.
WideString TKx_AliasClause::GetAsXmlText() {
    WideString text = u"<aliasclause withas=\"";
    text += WithAs ? u"true" : u"false";
    text += u"\">";
    if (AliasNameToken != nullptr) {
        text += AliasNameToken->GetAsXmlText();
    } else if (AliasNameParts != nullptr) {
        for (int i = 0; i < AliasNameParts->Count(); ++i)
            if (TSourceToken* p = asToken(AliasNameParts->GetItems(i))) text += p->GetAsXmlText();
    }
    if (ColumnAliases != nullptr) {
        if (AliasLeftParen != nullptr) text += AliasLeftParen->GetAsXmlText();
        text += NamelistAsXmlText(ColumnAliases);
        if (AliasRightParen != nullptr) text += AliasRightParen->GetAsXmlText();
    }
    text += u"</aliasclause>";
    return text;
}

// Visits the children in the order they are written in the statement, between the Execute and
// PostExecute calls for the node itself. AsToken is visited only when WithAs is set, because the
// node holds a made "as" token even for an alias written without the keyword.
void TKx_AliasClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        if (WithAs) visit(AsToken, visitor);
        if (AliasNameToken != nullptr) {
            visit(AliasNameToken, visitor);
        } else if (AliasNameParts != nullptr) {
            const int n = AliasNameParts->Count();
            for (int i = 0; i < n; ++i) {
                visit(asToken(AliasNameParts->GetItems(i)), visitor);
                // The dot belongs to the part after it, so the loop looks one part ahead and
                // visits that part's separator now. For a.b the order is a, the dot, b, and
                // nothing follows the last part.
                if (i + 1 < n) {
                    if (TSourceToken* next = asToken(AliasNameParts->GetItems(i + 1)))
                        visit(next->GetSeparatorToken(), visitor);
                }
            }
        }
        if (ColumnAliases != nullptr) {
            visit(AliasLeftParen, visitor);
            visitNames(ColumnAliases, visitor);
            visit(AliasRightParen, visitor);
        }
        if (ListKeyword != nullptr) {
            visit(AliasLeftParen, visitor);
            visit(ListKeyword, visitor);
            visitNames(KeywordNames, visitor);
            visit(AliasRightParen, visitor);
        }
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// TKx_AttrList

TKx_AttrList::TKx_AttrList(bool OwnsObjects) : TKx_Node(nullptr), OwnsObjects_(OwnsObjects) {}

// Frees the items only in an owning list, since Clear checks the flag. A non-owning list just
// drops its pointers, and the nodes must be freed by whoever holds them.
TKx_AttrList::~TKx_AttrList() { Clear(); }

// Items that are null or not a TKx_Attr fail the cast and are left out, so the new indexes can
// differ from those in the source list. The nodes are shared, not copied. If the target list owns
// its items, it will free nodes the source list still points to.
void TKx_listToTKx_AttrList(const TKx_List* list, TKx_AttrList* names) {
    if (list == nullptr || names == nullptr) return;
    for (int i = 0; i < list->Count(); ++i)
        if (auto* name = dynamic_cast<TKx_Attr*>(list->GetItems(i))) names->Add(name);
}

// Stores the pointer without checking for null or duplicates. The other methods tolerate null
// entries, but an owning list must hold a given node only once, because clearing deletes entry by
// entry.
int TKx_AttrList::Add(TKx_Attr* item) {
    Items_.push_back(item);
    return Count() - 1;
}

// A negative index appends as well. With three items, index 2 inserts before the last one, while 3
// and -1 both add at the end.
void TKx_AttrList::Insert(int index, TKx_Attr* item) {
    if (index < 0 || index >= Count())
        Items_.push_back(item);
    else
        Items_.insert(Items_.begin() + index, item);
}

// Extract does the range check and returns null for a bad index, and deleting null does nothing,
// so no second check is needed here.
void TKx_AttrList::Remove(int index) {
    TKx_Attr* item = Extract(index);
    if (OwnsObjects_) delete item;
}

// Later items move down by one, so indexes held by the caller beyond this one change. Even for an
// owning list the returned node now belongs to the caller.
TKx_Attr* TKx_AttrList::Extract(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    TKx_Attr* item = Items_[static_cast<std::size_t>(index)];
    Items_.erase(Items_.begin() + index);
    return item;
}

void TKx_AttrList::Clear() {
    if (OwnsObjects_) {
        ClearAndFree();
        return;
    }
    Items_.clear();
}

// Deletes the items whatever OwnsObjects_ says, so a non-owning list may be cleared this way only
// when nobody else will free the nodes. The swap empties the list before the first delete, so it
// never exposes pointers to nodes that are already gone.
void TKx_AttrList::ClearAndFree() {
    std::vector<TKx_Attr*> items;
    items.swap(Items_);
    for (TKx_Attr* item : items) delete item;
}

TKx_Attr* TKx_AttrList::GetAttr(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Items_[static_cast<std::size_t>(index)];
}

// Compares pointers, not names: another node with the same text is not found. A null argument
// finds the first null entry.
int TKx_AttrList::IndexOf(const TKx_Attr* item) const {
    for (int i = 0; i < Count(); ++i)
        if (Items_[static_cast<std::size_t>(i)] == item) return i;
    return -1;
}

// The enumerator keeps a plain pointer to this list, so the list must outlive it.
std::unique_ptr<TKx_AttrEnumerator> TKx_AttrList::GetEnumerator() const {
    return std::make_unique<TKx_AttrEnumerator>(this);
}

// Only the last word of a qualified name gets the kind: for a.b that is b. getlasttoken also links
// that token back to its item as a side effect.
void TKx_AttrList::setDBObjectType(TDBObjType kind) {
    for (TKx_Attr* item : Items_) {
        if (item == nullptr) continue;
        if (TSourceToken* last = item->getlasttoken()) last->DBObjType = kind;
    }
}

// The separator comes from the item itself and is skipped for the first entry. The list adds no
// comma of its own, so items without a SeparatorToken are joined directly.
WideString TKx_AttrList::GetAsText() {
    if (!AssignedText().empty()) return AssignedText();
    WideString text;
    for (int i = 0; i < Count(); ++i) {
        TKx_Attr* item = Items_[static_cast<std::size_t>(i)];
        if (item == nullptr) continue;
        if (i > 0 && item->SeparatorToken != nullptr) text += item->SeparatorToken->AsText;
        text += item->GetAsText();
    }
    return text;
}

// Always built from the items; unlike GetAsText, it does not look at AssignedText.
WideString TKx_AttrList::GetAsPrettyText() {
    WideString text;
    for (int i = 0; i < Count(); ++i) {
        TKx_Attr* item = Items_[static_cast<std::size_t>(i)];
        if (item == nullptr) continue;
        if (i > 0 && item->SeparatorToken != nullptr)
            text += item->SeparatorToken->GetAsPrettyText();
        text += item->GetAsPrettyText();
    }
    return text;
}

void TKx_AttrList::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        for (int i = 0; i < Count(); ++i) {
            TKx_Attr* item = Items_[static_cast<std::size_t>(i)];
            if (item == nullptr) continue;
            if (i > 0) visit(item->SeparatorToken, visitor);
            item->Iterate(visitor);
        }
        visitor->PostExecute(this);
    });
}

// Comparing with Count() - 1 covers the empty list: the index starts at -1 and -1 >= -1 ends the
// walk at once. With two items the index goes to 0, then 1, then the call returns false. Count is
// read again on each call, so items appended during the walk are reached.
bool TKx_AttrEnumerator::MoveNext() {
    if (List_ == nullptr || Index_ >= List_->Count() - 1) return false;
    ++Index_;
    return true;
}

// Before the first MoveNext the index is -1, which GetAttr answers with null. After the walk has
// ended it keeps returning the last item.
TKx_Attr* TKx_AttrEnumerator::GetCurrent() const {
    return List_ != nullptr ? List_->GetAttr(Index_) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// TKx_ExtractList

TKx_ExtractList::TKx_ExtractList(TKxComponent* AOwner)
    : TKx_Node(AOwner), OwnFromToken_(makeKeyword(u"from")) {
    // Same arrangement as in TKx_AliasClause: FromToken can be redirected, while OwnFromToken_
    // keeps the made token alive and frees it with the node.
    NodeTag = T_ExtractList;
    FromToken = OwnFromToken_.get();
}

TKx_ExtractList::~TKx_ExtractList() = default;

// Follows the written order, field before source, although the members are declared the other way
// round. FromToken is visited even when it is the made token, and an absent field or source is
// passed over.
void TKx_ExtractList::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        if (ExtractField != nullptr) ExtractField->Iterate(visitor);
        visit(FromToken, visitor);
        if (ExtractSource != nullptr) ExtractSource->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
