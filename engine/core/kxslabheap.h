// One heap of slabs: the process's (behind the functions of kxslab.h) or a test's own.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>

#include "core/kxslab.h"

namespace zant::slab {

/// One heap of slabs. Thread-safe. The process has one (the functions below); tests make their
/// own.
class THeap {
public:
    THeap() = default;
    /// Unmaps the chunks; a heap is expected to be empty when it goes (a full chunk still
    /// holding objects is listed nowhere and stays mapped).
    ~THeap();
    THeap(const THeap&) = delete;
    THeap& operator=(const THeap&) = delete;

    /// A block of at least `size` bytes, aligned to 16. Throws std::bad_alloc.
    void* allocate(std::size_t size);
    /// Gives back a block that allocate(size) returned; `size` must be the same.
    void release(void* block, std::size_t size) noexcept;
    /// Unmaps the empty chunks beyond `keep`.
    void trim(std::size_t keep) noexcept;
    /// Chunks mapped now, and how many of them are empty.
    std::size_t chunkCount() noexcept;
    std::size_t spareCount() noexcept;

private:
    struct Chunk;
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kClassCount = kMaxObjectSize / kGranule + 1;

    Chunk* takeChunk(std::size_t blockSize);
    void link(std::size_t index, Chunk* c);
    void unlink(std::size_t index, Chunk* c);
    void unmap(Chunk* c) noexcept;

    std::mutex lock_;
    std::array<Chunk*, kClassCount> open_{};  // per class, the chunks with room
    Chunk* spare_ = nullptr;                  // empty chunks, for any class
    std::size_t spareCount_ = 0;
    std::size_t chunkTotal_ = 0;
    std::array<std::size_t, kClassCount> mapped_{};  // per class, chunks mapped since the last trim
};

}  // namespace zant::slab
