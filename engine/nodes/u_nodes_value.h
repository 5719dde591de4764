// Named values and their lists: TKxValue (a bind or SQL variable the parser met, or a literal made
// by the node helpers), the typed list TKxValueList a statement keeps its parameters and variables
// in, its enumerator, and TKxInspectDBObj, one database object found by the inspection visitor.
// Plain records: no layout, no text beyond the value's own.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/kxnode.h"

namespace zant {

class TSourceToken;
class TSourceTokenList;

/// TKxValue – one named value. Made by the parser's token reader (owned by its statement through
/// the owner tree) or by makeInteger, makeFloat and makeString; the maker sets NodeTag.
class TKxValue : public TKx_Node {
public:
    explicit TKxValue(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxValue"; }

    /// The variable's name as written; empty at creation.
    WideString ValueName;
    /// The value text: for a variable, the replacement the parser's variable event supplied
    /// (empty when none); empty at creation.
    WideString ValueStr;
    /// The token the value comes from; not owned; nullptr at creation.
    TSourceToken* SourceToken = nullptr;

    void SetValueName(const WideString& value) { ValueName = value; }
    void SetValueStr(const WideString& value) { ValueStr = value; }
    void SetSourceToken(TSourceToken* token) { SourceToken = token; }

    /// ValueStr.
    WideString GetAsText() override { return ValueStr; }
};

/// A new value node tagged T_Integer, T_Float or T_String over `token` (nullptr allowed: an
/// array bound written "[]"); made without owner, registered nowhere.
TKxValue* makeInteger(TSourceToken* token);
TKxValue* makeFloat(TSourceToken* token);
TKxValue* makeString(TSourceToken* token);
/// A T_Integer or T_String value's token read as a whole decimal integer; 0 when it is none,
/// for the other tags, without a token or for nullptr.
int64_t intVal(const TKxValue* value);
/// A T_Float, T_Integer or T_String value's token read as a number; 0 when it is none, for the
/// other tags, without a token or for nullptr.
double floatVal(const TKxValue* value);
/// The value's token text; empty without a token or for nullptr.
WideString strVal(const TKxValue* value);

class TKxValueEnumerator;

/// TKxValueList – an ordered list of TKxValue. Owns (frees) its values only when constructed
/// owning; the statements make theirs not owning, as the values already belong to the statement.
class TKxValueList : public TKx_Node {
public:
    explicit TKxValueList(bool OwnsObjects = false);
    ~TKxValueList() override;
    const char* ClassName() const override { return "TKxValueList"; }

    /// Appends; the new index.
    int Add(TKxValue* value);
    /// Inserts before index (appends when index is past the end).
    void Insert(int index, TKxValue* value);
    /// Takes the value out; frees it when the list owns its values. Nothing for a bad index.
    void Remove(int index);
    /// Takes the value out without freeing it and returns it; nullptr for a bad index.
    TKxValue* Extract(int index);
    TKxValue* ExtractFirst() { return Extract(0); }
    /// The value at index 0; nullptr when the list is empty.
    TKxValue* First() const { return GetValue(0); }
    /// The value at index; nullptr for a bad index.
    TKxValue* GetValue(int index) const;
    /// -1 when absent.
    int IndexOf(const TKxValue* value) const;
    int Count() const { return static_cast<int>(Items_.size()); }
    /// Empties the list, freeing the values when the list owns them.
    void Clear();
    /// Frees every value and empties the list; the ownership stays as it was.
    void ClearAndFree();
    /// A new enumerator over this list; the caller frees it.
    std::unique_ptr<TKxValueEnumerator> GetEnumerator() const;
    bool OwnsObjects() const { return OwnsObjects_; }

private:
    std::vector<TKxValue*> Items_;
    bool OwnsObjects_;
};

/// TKxValueEnumerator – walks a value list: the index starts at -1; MoveNext advances while it
/// is below Count - 1.
class TKxValueEnumerator {
public:
    explicit TKxValueEnumerator(const TKxValueList* list) : List_(list) {}
    bool MoveNext();
    TKxValue* GetCurrent() const { return List_ != nullptr ? List_->GetValue(Index_) : nullptr; }

private:
    const TKxValueList* List_;
    int Index_ = -1;
};

/// TKxInspectDBObj – one database object found by the statement's inspection visitor: its kind,
/// its name and the tokens that name it (a list that does not own them).
class TKxInspectDBObj {
public:
    TKxInspectDBObj();
    ~TKxInspectDBObj();

    /// ttObjUnknown at creation.
    TDBObjType ObjKind = ttObjUnknown;
    WideString ObjName;
    /// Made by the constructor, not owning its tokens.
    std::unique_ptr<TSourceTokenList> ObjTokens;
};

}  // namespace zant
