// Owner-tree bookkeeping. Freeing a very deep tree must not exhaust the stack: past a fixed
// nesting depth, children are detached and freed by the outermost destructor in a loop.
#include "core/kxcomponent.h"

#include <algorithm>

namespace zant {

namespace {
constexpr int kMaxNestedDestroy = 256;
thread_local int destroyDepth = 0;
thread_local bool drainingDeferred = false;
thread_local std::vector<TKxComponent*> deferredChildren;
}  // namespace

TKxComponent::TKxComponent(TKxComponent* AOwner) {
    if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TKxComponent::~TKxComponent() {
    ++destroyDepth;
    while (Children_ && !Children_->empty()) {
        TKxComponent* child = Children_->back();
        RemoveComponent(child);
        if (destroyDepth > kMaxNestedDestroy)
            deferredChildren.push_back(child);
        else
            delete child;
    }
    if (Owner_ != nullptr) Owner_->RemoveComponent(this);
    --destroyDepth;
    if (destroyDepth == 0 && !drainingDeferred) {
        drainingDeferred = true;
        while (!deferredChildren.empty()) {
            TKxComponent* child = deferredChildren.back();
            deferredChildren.pop_back();
            delete child;
        }
        drainingDeferred = false;
    }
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
