// Small nodes around qualified names: TKx_AliasClause (the alias of a table source or select
// item, with AS and column aliases), TKx_AttrList (an ordered list of qualified names) with its
// enumerator, and TKx_ExtractList (the argument of EXTRACT). They point at the parser's tokens
// and own only the keyword tokens their constructors make.
#pragma once

#include <memory>
#include <vector>

#include "core/kxnode.h"

namespace zant {

class TKx_Attr;
class TKxField;

/// TKx_AliasClause – AS alias, or alias (a, b); tag T_AliasClause. Built by grammar actions,
/// which give the alias name token the type ttObjAlias.
class TKx_AliasClause : public TKx_Node {
public:
    explicit TKx_AliasClause(TKxComponent* AOwner = nullptr);
    ~TKx_AliasClause() override;
    const char* ClassName() const override { return "TKx_AliasClause"; }

    /// The alias when it is one word; nullptr at creation.
    TSourceToken* AliasNameToken = nullptr;
    /// The AS keyword: the node's own "as" token unless the grammar stored the written one.
    TSourceToken* AsToken = nullptr;
    /// The alias as a dotted name (tokens; each after the first carries its dot as its
    /// SeparatorToken); nullptr at creation.
    TKx_List* AliasNameParts = nullptr;
    /// Written with AS; false at creation.
    bool WithAs = false;
    /// The parentheses around the column aliases (and the keyword list).
    TSourceToken* AliasLeftParen = nullptr;
    TSourceToken* AliasRightParen = nullptr;
    /// The column alias names (tokens; each after the first carries its comma); nullptr when
    /// there are none.
    TKx_List* ColumnAliases = nullptr;
    /// SQL Server: a keyword written first inside the parentheses before a second name list.
    TSourceToken* ListKeyword = nullptr;
    /// The name list after ListKeyword.
    TKx_List* KeywordNames = nullptr;

    /// The text of AliasNameToken, else the parts' texts joined with "."; empty when neither.
    WideString getAliasName();
    /// The alias as the statement model reports it: the name, then " (" column aliases ")"
    /// and the keyword list; no AS.
    WideString GetAliastext();
    /// AliasNameToken, else the last of AliasNameParts; nullptr when neither.
    TSourceToken* GetAliasToken();
    /// Whether ColumnAliases is set.
    bool getIncludeColumnAlias() const { return ColumnAliases != nullptr; }
    /// Whether the field's column name is one of the column aliases, ignoring case.
    bool searchColumn(TKxField* field);

    /// AS when WithAs, the name, the column aliases and the keyword list, from pretty texts.
    WideString GetAsPrettyText() override;
    /// <aliasclause withas="…">, the name's and column aliases' token elements, </aliasclause>.
    WideString GetAsXmlText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    std::unique_ptr<TSourceToken> OwnAsToken_;
};

class TKx_AttrEnumerator;

/// TKx_AttrList – an ordered list of qualified names. Owns (frees) its items only when
/// constructed owning. NodeTag stays T_Invalid.
class TKx_AttrList : public TKx_Node {
public:
    explicit TKx_AttrList(bool OwnsObjects = false);
    ~TKx_AttrList() override;
    const char* ClassName() const override { return "TKx_AttrList"; }

    /// Appends; the new index.
    int Add(TKx_Attr* item);
    /// Inserts before index (appends when index is past the end).
    void Insert(int index, TKx_Attr* item);
    /// Takes the item out; frees it when the list owns its items. Nothing for a bad index.
    void Remove(int index);
    /// Takes the item out without freeing it and returns it; nullptr for a bad index.
    TKx_Attr* Extract(int index);
    /// Empties the list, freeing the items when the list owns them.
    void Clear();
    /// Frees every item and empties the list; the ownership stays as it was.
    void ClearAndFree();
    int Count() const { return static_cast<int>(Items_.size()); }
    /// The item at index; nullptr for a bad index.
    TKx_Attr* GetAttr(int index) const;
    /// -1 when absent.
    int IndexOf(const TKx_Attr* item) const;
    /// A new enumerator over this list; the caller frees it.
    std::unique_ptr<TKx_AttrEnumerator> GetEnumerator() const;
    /// Whether removing or clearing frees the items.
    bool OwnsObjects() const { return OwnsObjects_; }
    /// Gives the last name token of every item the kind; the items' own DBObjType stays.
    void setDBObjectType(TDBObjType kind);

    /// AssignedText when set; else the items' texts, each later one after its separator.
    WideString GetAsText() override;
    /// The items' pretty texts, each later one after its separator's.
    WideString GetAsPrettyText() override;
    /// Each item, each later one after its separator.
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    std::vector<TKx_Attr*> Items_;
    bool OwnsObjects_;
};

/// Appends every item of `list` that is a qualified name to `names`, in order; nothing for an
/// empty or missing list.
void TKx_listToTKx_AttrList(const TKx_List* list, TKx_AttrList* names);

/// TKx_AttrEnumerator – walks an attribute list: the index starts at -1; MoveNext advances
/// while it is below Count - 1.
class TKx_AttrEnumerator {
public:
    explicit TKx_AttrEnumerator(const TKx_AttrList* list) : List_(list) {}
    bool MoveNext();
    TKx_Attr* GetCurrent() const;

private:
    const TKx_AttrList* List_;
    int Index_ = -1;
};

/// TKx_ExtractList – EXTRACT(field FROM source); tag T_ExtractList. No grammar builds it yet.
class TKx_ExtractList : public TKx_Node {
public:
    explicit TKx_ExtractList(TKxComponent* AOwner = nullptr);
    ~TKx_ExtractList() override;
    const char* ClassName() const override { return "TKx_ExtractList"; }

    /// The value and the date-time field; nullptr when absent.
    TKx_Node* ExtractSource = nullptr;
    TKx_Node* ExtractField = nullptr;
    /// FROM: the node's own "from" token unless replaced.
    TSourceToken* FromToken = nullptr;

    /// ExtractField, FromToken, ExtractSource.
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    std::unique_ptr<TSourceToken> OwnFromToken_;
};

}  // namespace zant
