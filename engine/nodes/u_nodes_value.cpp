// Named values, value lists and inspected objects (see the header).
#include "nodes/u_nodes_value.h"

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"

namespace zant {

TKxValue::TKxValue(TKxComponent* AOwner) : TKx_Node(AOwner) {}

TKxValueList::TKxValueList(bool OwnsObjects) : TKx_Node(nullptr), OwnsObjects_(OwnsObjects) {}

TKxValueList::~TKxValueList() { Clear(); }

int TKxValueList::Add(TKxValue* value) {
    Items_.push_back(value);
    return Count() - 1;
}

void TKxValueList::Insert(int index, TKxValue* value) {
    if (index < 0 || index >= Count())
        Items_.push_back(value);
    else
        Items_.insert(Items_.begin() + index, value);
}

void TKxValueList::Remove(int index) {
    TKxValue* value = Extract(index);
    if (OwnsObjects_) delete value;
}

TKxValue* TKxValueList::Extract(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    TKxValue* value = Items_[static_cast<std::size_t>(index)];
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
    for (TKxValue* value : items) delete value;
}

std::unique_ptr<TKxValueEnumerator> TKxValueList::GetEnumerator() const {
    return std::make_unique<TKxValueEnumerator>(this);
}

bool TKxValueEnumerator::MoveNext() {
    if (List_ == nullptr || Index_ >= List_->Count() - 1) return false;
    ++Index_;
    return true;
}

TKxInspectDBObj::TKxInspectDBObj() : ObjTokens(std::make_unique<TSourceTokenList>(false)) {}

TKxInspectDBObj::~TKxInspectDBObj() = default;

}  // namespace zant
