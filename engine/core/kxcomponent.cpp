// Owner-tree bookkeeping. Freeing a very deep tree must not exhaust the stack: an object nested
// deeper than a fixed limit hands its children, detached, to the destructor at the limit, which
// frees them right after that object, last first, each with its own children before the next.
// The order is the one of an unlimited recursion; only the stack stays bounded.
#include "core/kxcomponent.h"

#include <algorithm>

namespace zant {

namespace {
constexpr int kMaxNestedDestroy = 256;
/// The nesting depth of the destructors running on this thread.
thread_local int destroyDepth = 0;
/// The children waiting in the destructor at the nesting limit, freed from the back. It lives
/// in that destructor's frame: a per-thread object with a destructor of its own would already
/// be gone when static objects are freed at exit.
thread_local std::vector<TKxComponent*>* deferredChildren = nullptr;
}  // namespace

TKxComponent::TKxComponent(TKxComponent* AOwner) {
    if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TKxComponent::~TKxComponent() {
    // Most objects (every token) own nothing: no nesting to count, and the per-thread count,
    // reached through a call in a shared library, is not touched.
    if (!hasSide()) {
        if (link_ != 0) Owner()->RemoveComponent(this);
        return;
    }
    ++destroyDepth;
    if (destroyDepth > kMaxNestedDestroy) {
        // Handed over in creation order, so the last child is freed first.
        for (TKxComponent* child : sideBlock()->children) {
            child->setOwner(nullptr);
            deferredChildren->push_back(child);
        }
        sideBlock()->children.clear();
    } else {
        std::vector<TKxComponent*> waiting;
        std::vector<TKxComponent*>* outerWaiting = deferredChildren;
        const bool atLimit = destroyDepth == kMaxNestedDestroy;
        if (atLimit) deferredChildren = &waiting;
        while (hasSide() && !sideBlock()->children.empty()) {
            TKxComponent* child = sideBlock()->children.back();
            RemoveComponent(child);
            delete child;
            // What the child handed over is freed before its next sibling.
            while (!waiting.empty()) {
                TKxComponent* next = waiting.back();
                waiting.pop_back();
                delete next;
            }
        }
        if (atLimit) deferredChildren = outerWaiting;
    }
    if (TKxComponent* owner = Owner()) owner->RemoveComponent(this);
    if (hasSide()) delete sideBlock();
    --destroyDepth;
}

void TKxComponent::setOwner(TKxComponent* owner) {
    if (hasSide())
        sideBlock()->owner = owner;
    else
        link_ = reinterpret_cast<std::uintptr_t>(owner);
}

TKxComponent::Side& TKxComponent::side() {
    if (!hasSide()) {
        auto* block = new Side;
        block->owner = Owner();
        link_ = reinterpret_cast<std::uintptr_t>(block) | 1;
    }
    return *sideBlock();
}

void TKxComponent::dropSideIfEmpty() {
    if (!hasSide()) return;
    Side* block = sideBlock();
    if (!block->children.empty() || !block->name.empty() || block->tag != 0) return;
    link_ = reinterpret_cast<std::uintptr_t>(block->owner);
    delete block;
}

void TKxComponent::SetName(const WideString& value) {
    if (value.empty()) {
        if (hasSide()) sideBlock()->name.clear();
        dropSideIfEmpty();
    } else {
        side().name = value;
    }
}

void TKxComponent::SetTag(int32_t value) {
    if (value == 0) {
        if (hasSide()) sideBlock()->tag = 0;
        dropSideIfEmpty();
    } else {
        side().tag = value;
    }
}

void TKxComponent::InsertComponent(TKxComponent* child) {
    if (child == nullptr) return;
    if (TKxComponent* owner = child->Owner()) owner->RemoveComponent(child);
    side().children.push_back(child);
    child->setOwner(this);
}

void TKxComponent::RemoveComponent(TKxComponent* child) {
    if (child == nullptr) return;
    // Only this object's own child is touched: clearing the owner of another object's child would
    // let that child be freed twice.
    if (child->Owner() != this) return;
    child->setOwner(nullptr);
    if (!hasSide()) return;
    std::vector<TKxComponent*>& children = sideBlock()->children;
    // Children are removed last first far more often than not: search from the back.
    auto it = std::find(children.rbegin(), children.rend(), child);
    if (it != children.rend()) children.erase(std::next(it).base());
    dropSideIfEmpty();
}

}  // namespace zant
