// One heap of slabs: a thread's (behind the functions of kxslab.h) or a test's own.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <thread>

#include "core/kxslab.h"

namespace zant::slab {

/// The heap's lock. It guards a few instructions on every allocation and release, taken by the
/// heap's thread nearly always (another thread's only to free a block it was handed): a mutex's two calls cost more than the work inside.
class TSpinLock {
public:
    void lock() noexcept {
        if (taken_.exchange(true, std::memory_order_acquire)) [[unlikely]]
            wait();
    }
    void unlock() noexcept { taken_.store(false, std::memory_order_release); }

private:
    /// Taken by another thread: yields until it is free, then takes it.
    [[gnu::noinline]] void wait() noexcept {
        do {
            while (taken_.load(std::memory_order_relaxed)) std::this_thread::yield();
        } while (taken_.exchange(true, std::memory_order_acquire));
    }
    std::atomic<bool> taken_{false};
};

/// One heap of slabs. Thread-safe. The functions of kxslab.h give each thread one; tests make
/// their own.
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
    /// Gives back a block that allocate(size) of any heap returned, to that heap; `size` must be
    /// the same.
    static void release(void* block, std::size_t size) noexcept;
    /// allocate(size) `count` times under one taking of the lock, into `blocks`.
    void allocateMany(std::size_t size, void** blocks, std::size_t count);
    /// release(block, size) for each of `count` blocks (null ones skipped), taking the lock of
    /// a heap once for a run of blocks from it.
    static void releaseMany(void* const* blocks, std::size_t count, std::size_t size) noexcept;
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
    /// A block of class `index` / a block back; the lock held.
    void* takeBlock(std::size_t index);
    static void giveBlock(Chunk* c, void* block) noexcept;
    /// The rare ends of takeBlock and giveBlock: a class without a chunk with room gets one; a
    /// chunk that fills leaves its class's list, one that has room again rejoins it, an empty
    /// one becomes spare.
    [[gnu::noinline]] Chunk* openChunk(std::size_t index);
    [[gnu::noinline]] void chunkFull(Chunk* c) noexcept;
    [[gnu::noinline]] void chunkListed(Chunk* c) noexcept;
    [[gnu::noinline]] void chunkEmpty(Chunk* c) noexcept;
    void link(std::size_t index, Chunk* c);
    void unlink(std::size_t index, Chunk* c);
    void unmap(Chunk* c) noexcept;

    TSpinLock lock_;
    std::array<Chunk*, kClassCount> open_{};  // per class, the chunks with room
    Chunk* spare_ = nullptr;                  // empty chunks, for any class
    std::size_t spareCount_ = 0;
    std::size_t chunkTotal_ = 0;
    std::array<std::size_t, kClassCount> mapped_{};  // per class, chunks mapped since the last trim

public:
    /// Links of the heaps kxslab.cpp hands to threads: every one made, and the idle ones.
    THeap* nextMade = nullptr;
    THeap* nextIdle = nullptr;
};

/// This thread's heap's allocate, `count` times, into `blocks`: objects made one after another
/// (a script's tokens) take the heap's lock once for many.
void allocateMany(std::size_t size, void** blocks, std::size_t count);
/// release() of each of `count` blocks of `size` bytes (null ones skipped).
void releaseMany(void* const* blocks, std::size_t count, std::size_t size) noexcept;

}  // namespace zant::slab
