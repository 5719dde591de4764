// TKxComponent: the light owner tree under every engine object. An object created with an owner
// is freed by that owner (children last first); a child freed directly leaves its owner's list.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/kxslab.h"
#include "platform/widestring.h"

namespace zant {

/// TKxComponent – root of the engine's object tree. Not copyable: ownership is by identity.
/// Its objects, made by the hundred thousand, come from the slabs.
class TKxComponent : public TSlabAllocated {
public:
    /// Creates the object; with an owner, the owner's InsertComponent takes it.
    explicit TKxComponent(TKxComponent* AOwner = nullptr);
    /// Frees every child, the last remaining one first, then leaves the owner's list.
    virtual ~TKxComponent();
    TKxComponent(const TKxComponent&) = delete;
    TKxComponent& operator=(const TKxComponent&) = delete;

    /// The class name as the system writes it (XML element names, messages).
    virtual const char* ClassName() const { return "TKxComponent"; }

    /// The owning object, or nullptr.
    TKxComponent* Owner() const { return Owner_; }
    /// The owned objects in insertion order; nullptr while no child is owned.
    const std::vector<TKxComponent*>* Children() const {
        return Side_ && !Side_->children.empty() ? &Side_->children : nullptr;
    }
    int ChildCount() const { return Side_ ? static_cast<int>(Side_->children.size()) : 0; }

    /// Appends `child` to Children (creating the list) and makes this object its owner.
    void InsertComponent(TKxComponent* child);
    void Insert(TKxComponent* child) { InsertComponent(child); }
    /// Clears the child's owner and drops it from Children (the list goes when empty);
    /// the child is not freed. An object owned by another owner is left alone.
    void RemoveComponent(TKxComponent* child);
    void Remove(TKxComponent* child) { RemoveComponent(child); }

    virtual WideString GetName() const { return Side_ ? Side_->name : WideString(); }
    virtual void SetName(const WideString& value);

private:
    // Every token and node is a component: the fields are ordered to leave no padding inside, and
    // the children and the name, which few objects have, are kept out of line together (the
    // block goes when both are empty).
    struct Side {
        std::vector<TKxComponent*> children;
        WideString name;
    };
    Side& side();
    void dropSideIfEmpty();
    TKxComponent* Owner_ = nullptr;
    std::unique_ptr<Side> Side_;

public:
    /// Free for the user of the object; 0 at creation.
    int32_t Tag = 0;
};

}  // namespace zant
