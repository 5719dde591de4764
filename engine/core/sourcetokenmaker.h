// TSourceTokenMaker: the lexer's tokens, made one after another from slab blocks taken many at a
// time.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/sourcetoken.h"

namespace zant {

/// TSourceTokenMaker – makes the tokens of a scan one after another, without an owner. Their
/// blocks come from the slabs a batch at a time, so the heap's lock is taken once for many; a
/// token it made is freed as any other, and the blocks it did not use go back with it.
class TSourceTokenMaker {
public:
    TSourceTokenMaker() = default;
    ~TSourceTokenMaker();
    TSourceTokenMaker(const TSourceTokenMaker&) = delete;
    TSourceTokenMaker& operator=(const TSourceTokenMaker&) = delete;

    std::unique_ptr<TSourceToken> make();

private:
    static constexpr std::size_t kBatch = 64;
    void* blocks_[kBatch];
    std::size_t next_ = 0;  ///< blocks_[next_] is the next to use, while below count_
    std::size_t count_ = 0;
};

/// Frees the tokens of an owning list, the last first, each taken out of `items` before it goes
/// (so no token's destructor sees itself in a list); null items are dropped. The blocks go back
/// to the slabs a batch at a time.
void FreeOwnedTokens(std::vector<TSourceToken*>& items) noexcept;

}  // namespace zant
