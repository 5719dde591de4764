// Slab allocation for the engine's small objects. A script makes a token for every word, blank and
// line break and a node for every phrase, each a heap object of its own, and the general allocator
// spent more time on them than the lexer did. The slabs hand out blocks of one size class from
// 256 KiB chunks; emptied chunks are reused until trim() gives them back to the system. Each thread
// allocates from a heap of its own, so that threads formatting at once do not share a lock.
#pragma once

#include <cstddef>

namespace zant::slab {

/// Objects above this size come from the general allocator.
inline constexpr std::size_t kMaxObjectSize = 512;
/// A chunk's size: the unit the keeps of the trims count in.
inline constexpr std::size_t kChunkBytes = std::size_t{256} << 10;
/// The chunks `bytes` bytes make.
constexpr std::size_t chunksOf(std::size_t bytes) { return bytes / kChunkBytes; }

/// This thread's heap's allocate; under the address sanitizer every object stays a heap block of
/// its own, so that a use after free is still caught.
void* allocate(std::size_t size);
/// Gives the block back to the heap it came from, whichever thread's it is.
void release(void* block, std::size_t size) noexcept;
/// Every heap's trim: memory a large script needed does not stay with a long-running program.
void trim(std::size_t keep = chunksOf(std::size_t{8} << 20)) noexcept;
/// Unmaps the empty chunks beyond `keep` of this thread's heap only.
void trimThisThread(std::size_t keep) noexcept;
/// trim() when no TRun is open (a facade that goes away outside a run).
void trimIfIdle() noexcept;

/// A formatting run: while any is open, in any thread, emptied chunks are kept for reuse; when
/// the last one closes, trim().
class TRun {
public:
    TRun() noexcept;
    ~TRun();
    TRun(const TRun&) = delete;
    TRun& operator=(const TRun&) = delete;
};

}  // namespace zant::slab

namespace zant {

/// Base that makes a class and its subclasses allocate from the slabs. The sized delete receives
/// the size of the dynamic type, so a subclass with a virtual destructor lands in its own class.
struct TSlabAllocated {
    static void* operator new(std::size_t size) { return slab::allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        slab::release(block, size);
    }
};

}  // namespace zant
