// Named values, value lists and inspected objects (see the header).
#include "nodes/u_nodes_value.h"

#include <charconv>
#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"

namespace zant {

// Builds value nodes over a token, reads numbers and text back from that token, and keeps ordered
// lists of such nodes. The makers set the tag, and the number readers check it before they look at
// the token, so a wrong tag reads as 0. A list frees its values only through its ownership flag or
// an explicit ClearAndFree, and otherwise just drops the pointers.
TKxValue::TKxValue(TKxComponent* AOwner) : TKx_Node(AOwner) {}

namespace {

TKxValue* makeValue(TNodeTag tag, TSourceToken* token) {
    auto* value = makenode<TKxValue>();
    value->NodeTag = tag;
    value->SetSourceToken(token);
    return value;
}

/// The value's token read whole as a number of type T; 0 when its tag is not among `tags`, it has
/// no token, or its text is no such number.
template <typename T>
T numberOf(const TKxValue* value, std::initializer_list<TNodeTag> tags) {
    if (value == nullptr || value->SourceToken == nullptr ||
        std::find(tags.begin(), tags.end(), value->NodeTag) == tags.end())
        return 0;
    std::string text;
    for (const char16_t c : value->SourceToken->AsText) {
        // Cutting a wider character down to char could turn it into another one: U+FF11 would
        // become 0x11. Such text therefore counts as no number.
        if (c > 127) return 0;
        text += static_cast<char>(c);
    }
    T number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed: "12" gives 12, but "12a" stops after the 2 and gives 0.
    // "1.5" gives 0 as int64_t, which stops at the point, and 1.5 as double. A leading "+" or
    // blank, or a number out of range, also gives 0.
    return error == std::errc() && !text.empty() && end == text.data() + text.size() ? number : 0;
}

}  // namespace

TKxValue* makeInteger(TSourceToken* token) { return makeValue(T_Integer, token); }
TKxValue* makeFloat(TSourceToken* token) { return makeValue(T_Float, token); }
TKxValue* makeString(TSourceToken* token) { return makeValue(T_String, token); }

int64_t intVal(const TKxValue* value) { return numberOf<int64_t>(value, {T_Integer, T_String}); }

double floatVal(const TKxValue* value) {
    return numberOf<double>(value, {T_Float, T_Integer, T_String});
}

WideString strVal(const TKxValue* value) {
    return value != nullptr && value->SourceToken != nullptr ? value->SourceToken->AsText
                                                             : WideString();
}

TKxValueList::TKxValueList(bool OwnsObjects) : TKx_Node(nullptr), OwnsObjects_(OwnsObjects) {}

TKxValueList::~TKxValueList() { Clear(); }

int TKxValueList::Add(TKxValue* value) {
    Items_.push_back(value);
    return Count() - 1;
}

void TKxValueList::Insert(int index, TKxValue* value) {
    // A negative index appends too, so no index is rejected.
    if (index < 0 || index >= Count())
        Items_.push_back(value);
    else
        Items_.insert(Items_.begin() + index, value);
}

void TKxValueList::Remove(int index) {
    // A bad index yields nullptr, and deleting that does nothing.
    TKxValue* value = Extract(index);
    if (OwnsObjects_) delete value;
}

TKxValue* TKxValueList::Extract(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    TKxValue* value = Items_[static_cast<std::size_t>(index)];
    // The values behind the gap move down by one, so indexes the caller kept beyond this one are
    // stale.
    Items_.erase(Items_.begin() + index);
    return value;
}

TKxValue* TKxValueList::GetValue(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Items_[static_cast<std::size_t>(index)];
}

int TKxValueList::IndexOf(const TKxValue* value) const {
    for (int i = 0; i < Count(); ++i)
        if (Items_[static_cast<std::size_t>(i)] == value) return i;
    return -1;
}

void TKxValueList::Clear() {
    if (OwnsObjects_) {
        ClearAndFree();
        return;
    }
    Items_.clear();
}

void TKxValueList::ClearAndFree() {
    // Taken out first: a value freed here may not be reached again through the list.
    std::vector<TKxValue*> items;
    items.swap(Items_);
    // Runs whatever the ownership flag says, so each value must be in the list once and have no
    // other owner that frees it.
    for (TKxValue* value : items) delete value;
}

std::unique_ptr<TKxValueEnumerator> TKxValueList::GetEnumerator() const {
    // The enumerator keeps a plain pointer to this list, so the list must outlive it.
    return std::make_unique<TKxValueEnumerator>(this);
}

bool TKxValueEnumerator::MoveNext() {
    // With three values the index runs 0, 1, 2 and the fourth call returns false, leaving
    // GetCurrent on the last value. Count is read again on each call, so values appended during
    // the walk are reached.
    if (List_ == nullptr || Index_ >= List_->Count() - 1) return false;
    ++Index_;
    return true;
}

TKxInspectDBObj::TKxInspectDBObj() : ObjTokens(std::make_unique<TSourceTokenList>(false)) {}

// Defined here because the header only forward-declares TSourceTokenList, and unique_ptr needs the
// complete type to delete it.
TKxInspectDBObj::~TKxInspectDBObj() = default;

}  // namespace zant
