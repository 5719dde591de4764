// TKxObjectList, an ordered list of engine objects that either owns its items (frees them when it
// is emptied or freed) or only points at them. The parser keeps the nodes and tokens it makes in
// such lists; statements keep the objects made while they are parsed.
#pragma once

#include <vector>

#include "core/kxcomponent.h"

namespace zant {

/// TKxObjectList – objects in the order they were added. An owning list frees its items, the last
/// one first, when it is cleared or freed; an item added to an owning list must have no owner in
/// the owner tree (it would otherwise be freed twice), so Add takes it out of its owner's list.
class TKxObjectList {
public:
    explicit TKxObjectList(bool ownsObjects) : OwnsObjects(ownsObjects) {}
    ~TKxObjectList() { Clear(); }
    TKxObjectList(const TKxObjectList&) = delete;
    TKxObjectList& operator=(const TKxObjectList&) = delete;

    /// Appends; the new index. nullptr is kept as an item like any other.
    int Add(TKxComponent* item);
    int Count() const { return static_cast<int>(Items_.size()); }
    /// The item at i; nullptr for a bad index.
    TKxComponent* GetItem(int i) const;
    /// Whether the list holds `item`.
    bool Contains(const TKxComponent* item) const;
    /// Empties the list, freeing the items (last first) when it owns them.
    void Clear();
    /// Takes `item` out without freeing it (the caller owns it then); false when not held.
    bool Extract(const TKxComponent* item);

    /// Gives back the room beyond the items: for a list that is done growing, such as the
    /// objects of a parsed statement, kept as long as the statement.
    void ShrinkToFit() { Items_.shrink_to_fit(); }

    /// Fixed at creation.
    const bool OwnsObjects;

private:
    std::vector<TKxComponent*> Items_;
};

}  // namespace zant
