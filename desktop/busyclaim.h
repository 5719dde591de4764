// The busy flag that keeps engine runs and option changes apart: the hot-key worker, the main
// window's commands, the batch run and the options dialog each claim it for what they do, and a
// command that finds it claimed does nothing.
#pragma once

#include <atomic>

namespace zant {

/// BusyClaim – the busy flag held for a scope. Without a flag (nullptr) the claim always holds.
class BusyClaim {
public:
    explicit BusyClaim(std::atomic<bool>* flag)
        : flag_(flag), held_(flag == nullptr || !flag->exchange(true)) {}
    ~BusyClaim() {
        if (flag_ != nullptr && held_) flag_->store(false);
    }
    BusyClaim(const BusyClaim&) = delete;
    BusyClaim& operator=(const BusyClaim&) = delete;
    /// Whether this scope holds the flag (false: another holder had it).
    explicit operator bool() const { return held_; }

private:
    std::atomic<bool>* flag_;
    bool held_;
};

}  // namespace zant
