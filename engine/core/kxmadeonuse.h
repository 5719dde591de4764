// TMadeOnUse: an owned object that most owners never need, made on first use. A statement makes
// a field for every column and value; three empty lists on each cost more than the field itself.
#pragma once

#include <memory>

namespace zant {

/// Owns a T made with the arguments `Args` the first time it is reached through -> or *; reads
/// as absent (false, get() nullptr) until then.
template <typename T, auto... Args>
class TMadeOnUse {
public:
    T* operator->() { return &made(); }
    T& operator*() { return made(); }
    /// The object when made, else nullptr (nothing is made).
    T* get() const { return p_.get(); }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T& made() {
        if (!p_) p_ = std::make_unique<T>(Args...);
        return *p_;
    }
    std::unique_ptr<T> p_;
};

}  // namespace zant
