// Owner-tree bookkeeping. Freeing a very deep tree must not exhaust the stack: an object nested
// deeper than a fixed limit hands its children, detached, to the destructor at the limit, which
// frees them right after that object, last first, each with its own children before the next.
// The order is the one of an unlimited recursion; only the stack stays bounded.
#include "core/kxcomponent.h"

#include <algorithm>

namespace zant {

namespace {
constexpr int kMaxNestedDestroy = 256;
/// The nesting depth of the destructors running on this thread, and the children waiting in the
/// destructor at the nesting limit, freed from the back. The list lives in that destructor's
/// frame: a per-thread object with a destructor of its own would already be gone when static
/// objects are freed at exit. One per-thread block: each is reached through a call in a shared
/// library.
struct TDestroyState {
    int depth = 0;
    std::vector<TKxComponent*>* deferred = nullptr;
};
thread_local TDestroyState destroyState;
}  // namespace

TKxComponent::TKxComponent(TKxComponent* AOwner) {
    if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TKxComponent::~TKxComponent() {
    // Most objects (every token) own nothing: they only leave their owner's list. The work of an
    // owner stays out of line, so that theirs is a few instructions.
    // An extension block was detached by the class that attached it.
    if (!hasSide()) {
        if (link_ != 0) Owner()->RemoveComponent(this);
        return;
    }
    [this]() __attribute__((noinline)) {
        TDestroyState& state = destroyState;
        ++state.depth;
        if (state.depth > kMaxNestedDestroy) {
            // Handed over in creation order, so the last child is freed first.
            for (TKxComponent* child : sideBlock()->children) {
                child->setOwner(nullptr);
                state.deferred->push_back(child);
            }
            sideBlock()->children.clear();
        } else {
            std::vector<TKxComponent*> waiting;
            std::vector<TKxComponent*>* outerWaiting = state.deferred;
            const bool atLimit = state.depth == kMaxNestedDestroy;
            if (atLimit) state.deferred = &waiting;
            // Each child leaves the list before it is freed, as RemoveComponent would take it
            // out; the block stays to the end (a child's destructor may drop a sibling from it).
            while (hasSide() && !sideBlock()->children.empty()) {
                std::vector<TKxComponent*>& children = sideBlock()->children;
                TKxComponent* child = children.back();
                children.pop_back();
                child->setOwner(nullptr);
                delete child;
                // What the child handed over is freed before its next sibling.
                while (!waiting.empty()) {
                    TKxComponent* next = waiting.back();
                    waiting.pop_back();
                    delete next;
                }
            }
            if (atLimit) state.deferred = outerWaiting;
        }
        if (TKxComponent* owner = Owner()) owner->RemoveComponent(this);
        if (hasSide()) delete sideBlock();
        --state.depth;
    }();
}

void TKxComponent::setOwner(TKxComponent* owner) {
    if (hasSide())
        sideBlock()->owner = owner;
    else
        linkWordRef() = reinterpret_cast<std::uintptr_t>(owner);
}

TKxComponent::Side& TKxComponent::side() {
    if (!hasSide()) {
        auto* block = new Side;
        block->owner = Owner();
        linkWordRef() = reinterpret_cast<std::uintptr_t>(block) | 1;
    }
    return *sideBlock();
}

void TKxComponent::dropSideIfEmpty() {
    if (!hasSide()) return;
    Side* block = sideBlock();
    if (!block->children.empty() || !block->name.empty() || block->tag != 0) return;
    linkWordRef() = reinterpret_cast<std::uintptr_t>(block->owner);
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
