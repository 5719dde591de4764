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
    TKxComponent* Owner() const {
        return hasSide() ? sideBlock()->owner : reinterpret_cast<TKxComponent*>(linkWord());
    }
    /// The owned objects in insertion order; nullptr while no child is owned.
    const std::vector<TKxComponent*>* Children() const {
        return hasSide() && !sideBlock()->children.empty() ? &sideBlock()->children : nullptr;
    }
    int ChildCount() const {
        return hasSide() ? static_cast<int>(sideBlock()->children.size()) : 0;
    }

    /// Appends `child` to Children (creating the list) and makes this object its owner.
    void InsertComponent(TKxComponent* child);
    void Insert(TKxComponent* child) { InsertComponent(child); }
    /// Clears the child's owner and drops it from Children (the list goes when empty);
    /// the child is not freed. An object owned by another owner is left alone.
    void RemoveComponent(TKxComponent* child);
    void Remove(TKxComponent* child) { RemoveComponent(child); }

    virtual WideString GetName() const { return hasSide() ? sideBlock()->name : WideString(); }
    virtual void SetName(const WideString& value);

    /// Free for the user of the object; 0 at creation.
    int32_t GetTag() const { return hasSide() ? sideBlock()->tag : 0; }
    void SetTag(int32_t value);

protected:
    /// The first part of a block in which a class made from this one keeps its rarely set
    /// fields. While the block is attached the object's link word lives in it, so that such a
    /// class needs no pointer of its own to the block; it detaches the block before it goes.
    struct TExtension {
        std::uintptr_t link = 0;
    };
    TExtension* extension() const {
        return (link_ & 2) != 0 ? reinterpret_cast<TExtension*>(link_ & ~std::uintptr_t{3})
                                : nullptr;
    }
    void attachExtension(TExtension* block) {
        block->link = link_;
        link_ = reinterpret_cast<std::uintptr_t>(block) | 2;
    }
    /// Puts the link word back in the object; the block stays the caller's to free.
    void detachExtension() {
        if (TExtension* block = extension()) link_ = block->link;
    }

private:
    // Every token and node is a component, and most own nothing, have no name and no tag: those
    // live out of line in one block, made on first use and gone when all are empty. While there
    // is a block it holds the owner too, so a component carries one word besides its vtable.
    struct Side {
        TKxComponent* owner = nullptr;
        std::vector<TKxComponent*> children;
        WideString name;
        int32_t tag = 0;
    };
    /// The owner word: in the object, or in its extension block.
    std::uintptr_t linkWord() const {
        const TExtension* block = extension();
        return block != nullptr ? block->link : link_;
    }
    std::uintptr_t& linkWordRef() {
        TExtension* block = extension();
        return block != nullptr ? block->link : link_;
    }
    bool hasSide() const { return (linkWord() & 1) != 0; }
    Side* sideBlock() const { return reinterpret_cast<Side*>(linkWord() & ~std::uintptr_t{1}); }
    void setOwner(TKxComponent* owner);
    Side& side();
    void dropSideIfEmpty();
    /// The owner word: the owner, or the Side block with the low bit set (both are aligned to at
    /// least 8). An attached extension block, with the second bit set, holds it instead.
    std::uintptr_t link_ = 0;
};

}  // namespace zant
