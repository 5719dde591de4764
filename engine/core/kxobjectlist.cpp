// Object list bookkeeping (see the header).
#include "core/kxobjectlist.h"

#include <algorithm>

namespace zant {

int TKxObjectList::Add(TKxComponent* item) {
    if (OwnsObjects && item != nullptr && item->Owner() != nullptr)
        item->Owner()->RemoveComponent(item);
    Items_.push_back(item);
    return Count() - 1;
}

TKxComponent* TKxObjectList::GetItem(int i) const {
    return i >= 0 && i < Count() ? Items_[static_cast<std::size_t>(i)] : nullptr;
}

bool TKxObjectList::Contains(const TKxComponent* item) const {
    return std::find(Items_.begin(), Items_.end(), item) != Items_.end();
}

bool TKxObjectList::Extract(const TKxComponent* item) {
    auto it = std::find(Items_.begin(), Items_.end(), item);
    if (it == Items_.end()) return false;
    Items_.erase(it);
    return true;
}

void TKxObjectList::Clear() {
    // Take the items out first: freeing one may run code that looks at this list.
    std::vector<TKxComponent*> items;
    items.swap(Items_);
    if (!OwnsObjects) return;
    for (auto it = items.rbegin(); it != items.rend(); ++it) delete *it;
}

}  // namespace zant
