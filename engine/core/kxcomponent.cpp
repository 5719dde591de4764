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
    ++destroyDepth;
    if (destroyDepth > kMaxNestedDestroy) {
        // Handed over in creation order, so the last child is freed first.
        if (Children_) {
            for (TKxComponent* child : *Children_) {
                child->Owner_ = nullptr;
                deferredChildren->push_back(child);
            }
            Children_.reset();
        }
    } else {
        std::vector<TKxComponent*> waiting;
        std::vector<TKxComponent*>* outerWaiting = deferredChildren;
        const bool atLimit = destroyDepth == kMaxNestedDestroy;
        if (atLimit) deferredChildren = &waiting;
        while (Children_ && !Children_->empty()) {
            TKxComponent* child = Children_->back();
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
    if (Owner_ != nullptr) Owner_->RemoveComponent(this);
    --destroyDepth;
}

void TKxComponent::SetName(const WideString& value) {
    if (value.empty())
        Name_.reset();
    else if (Name_)
        *Name_ = value;
    else
        Name_ = std::make_unique<WideString>(value);
}

void TKxComponent::InsertComponent(TKxComponent* child) {
    if (child == nullptr) return;
    if (child->Owner_ != nullptr) child->Owner_->RemoveComponent(child);
    if (!Children_) Children_ = std::make_unique<std::vector<TKxComponent*>>();
    Children_->push_back(child);
    child->Owner_ = this;
}

void TKxComponent::RemoveComponent(TKxComponent* child) {
    if (child == nullptr) return;
    // Only this object's own child is touched: clearing the owner of another object's child would
    // let that child be freed twice.
    if (child->Owner_ != this) return;
    child->Owner_ = nullptr;
    if (!Children_) return;
    // Children are removed last first far more often than not: search from the back.
    auto it = std::find(Children_->rbegin(), Children_->rend(), child);
    if (it != Children_->rend()) Children_->erase(std::next(it).base());
    if (Children_->empty()) Children_.reset();
}

}  // namespace zant
