// Slabs: per size class (multiples of 16 bytes), a list of 256 KiB-aligned chunks that still have
// room; a block's chunk is found by masking its address. A chunk whose last object goes is kept
// for reuse by any class until trim(): the statements of a script are made and freed one after
// another, and mapping fresh memory for each would have the kernel clear it every time. Only the
// classes that fill many chunks (tokens, nodes) get huge pages, eight chunks mapped at once: for
// them the faults of small pages cost far more than the kernel's clearing of huge ones. Chunks are
// smaller than a huge page because every class in use holds a partly filled one: at 2 MiB, those
// of the twenty-odd classes of a run came to three times the run's objects. A chunk belongs to
// the heap that mapped it, and a block goes back there whichever thread frees it.
#include "core/kxslabheap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>

// GCC and clang name the address sanitizer differently.
#if defined(__SANITIZE_ADDRESS__)
#define ZANT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZANT_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef ZANT_ADDRESS_SANITIZER
#define ZANT_ADDRESS_SANITIZER 0
#endif

namespace zant::slab {

namespace {

constexpr std::size_t kChunkSize = kChunkBytes;
constexpr std::size_t kHugePageSize = std::size_t{2} << 20;
constexpr std::size_t kChunksPerHugePage = kHugePageSize / kChunkSize;

struct FreeBlock {
    FreeBlock* next;
};

}  // namespace

struct THeap::Chunk {
    Chunk* prev = nullptr;  // neighbours in a class's list of chunks with room, or the spare list
    Chunk* next = nullptr;
    FreeBlock* freed = nullptr;  // blocks given back
    char* fresh = nullptr;       // first block never handed out
    char* end = nullptr;
    std::size_t live = 0;
    std::size_t blockSize = 0;
    THeap* owner = nullptr;
    bool listed = false;

    bool hasRoom() const { return freed != nullptr || fresh + blockSize <= end; }
};

namespace {

constexpr std::size_t kHeaderSize = 128;

/// Chunks a size class maps with small pages, one at a time; then it maps a huge page's worth at
/// once, on a huge page, and the chunks it does not need yet go spare. The first touch of every
/// small page costs a fault (under some hypervisors a very dear one), and the classes of tokens
/// and nodes touch hundreds of thousands of pages on a large script. A class that needs few
/// chunks keeps small pages, so its last, partly filled chunk stays small in memory.
constexpr std::size_t kSmallPagedChunks = 16;

/// Fresh memory of `size` bytes aligned to its size: twice the size is mapped and the ends cut
/// off.
void* mapAligned(std::size_t size, bool hugePage) {
    void* raw = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + size - 1) & ~(size - 1);
    if (aligned > start) munmap(raw, aligned - start);
    const std::uintptr_t tail = aligned + size;
    if (start + 2 * size > tail) munmap(reinterpret_cast<void*>(tail), start + 2 * size - tail);
    if (hugePage) madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

}  // namespace

THeap::~THeap() {
    trim(0);
    for (Chunk*& head : open_) {
        while (head != nullptr) {
            Chunk* c = head;
            head = c->next;
            unmap(c);
        }
    }
}

void THeap::link(std::size_t index, Chunk* c) {
    c->prev = nullptr;
    c->next = open_[index];
    if (c->next != nullptr) c->next->prev = c;
    open_[index] = c;
    c->listed = true;
}

void THeap::unlink(std::size_t index, Chunk* c) {
    if (c->prev != nullptr)
        c->prev->next = c->next;
    else
        open_[index] = c->next;
    if (c->next != nullptr) c->next->prev = c->prev;
    c->prev = c->next = nullptr;
    c->listed = false;
}

THeap::Chunk* THeap::takeChunk(std::size_t blockSize) {
    static_assert(sizeof(Chunk) <= kHeaderSize);
    Chunk* c = spare_;
    if (c != nullptr) {
        spare_ = c->next;
        --spareCount_;
    } else if (std::size_t& mapped = mapped_[blockSize / kGranule]; mapped < kSmallPagedChunks) {
        c = new (mapAligned(kChunkSize, false)) Chunk;
        ++mapped;
        ++chunkTotal_;
    } else {
        // The chunks after the first go spare, for this class's next ones or any other's.
        auto* page = static_cast<char*>(mapAligned(kHugePageSize, true));
        for (std::size_t k = kChunksPerHugePage - 1; k > 0; --k) {
            auto* spare = new (page + k * kChunkSize) Chunk;
            spare->next = spare_;
            spare_ = spare;
            ++spareCount_;
        }
        c = new (page) Chunk;
        mapped += kChunksPerHugePage;
        chunkTotal_ += kChunksPerHugePage;
    }
    *c = Chunk{};
    c->owner = this;
    c->blockSize = blockSize;
    c->fresh = reinterpret_cast<char*>(c) + kHeaderSize;
    c->end = reinterpret_cast<char*>(c) + kChunkSize;
    return c;
}

void THeap::unmap(Chunk* c) noexcept {
    c->~Chunk();
    munmap(c, kChunkSize);
    --chunkTotal_;
}

THeap::Chunk* THeap::openChunk(std::size_t index) {
    Chunk* c = takeChunk(index * kGranule);
    link(index, c);
    return c;
}

void THeap::chunkFull(Chunk* c) noexcept { unlink(c->blockSize / kGranule, c); }

void THeap::chunkListed(Chunk* c) noexcept { link(c->blockSize / kGranule, c); }

void THeap::chunkEmpty(Chunk* c) noexcept {
    unlink(c->blockSize / kGranule, c);
    c->next = spare_;
    spare_ = c;
    ++spareCount_;
}

// Inlined into the callers: they run for every token and node. What is rare (a chunk to open,
// a chunk that fills, comes back into its list or empties) is out of line, so that the common
// case needs no saved registers.
[[gnu::always_inline]] inline void* THeap::takeBlock(std::size_t index) {
    Chunk* c = open_[index];
    if (c == nullptr) [[unlikely]]
        c = openChunk(index);
    void* block;
    if (c->freed != nullptr) {
        block = c->freed;
        c->freed = c->freed->next;
    } else {
        block = c->fresh;
        c->fresh += c->blockSize;
    }
    ++c->live;
    if (!c->hasRoom()) [[unlikely]]
        chunkFull(c);
    return block;
}

// The lock of the chunk's owner held.
[[gnu::always_inline]] inline void THeap::giveBlock(Chunk* c, void* block) noexcept {
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = c->freed;
    c->freed = freed;
    if (!c->listed) [[unlikely]]
        c->owner->chunkListed(c);
    if (--c->live == 0) [[unlikely]]
        c->owner->chunkEmpty(c);
}

namespace {
template <typename Chunk>
Chunk* chunkOf(void* block) {
    return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(kChunkSize - 1));
}
}  // namespace

void* THeap::allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > kMaxObjectSize) return ::operator new(size);
    std::lock_guard<TSpinLock> guard(lock_);
    return takeBlock((size + kGranule - 1) / kGranule);
}

void THeap::release(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size == 0) size = 1;
    if (size > kMaxObjectSize) {
        ::operator delete(block);
        return;
    }
    Chunk* c = chunkOf<Chunk>(block);
    std::lock_guard<TSpinLock> guard(c->owner->lock_);
    giveBlock(c, block);
}

void THeap::allocateMany(std::size_t size, void** blocks, std::size_t count) {
    if (size == 0) size = 1;
    if (size > kMaxObjectSize) {
        for (std::size_t i = 0; i < count; ++i) blocks[i] = ::operator new(size);
        return;
    }
    const std::size_t index = (size + kGranule - 1) / kGranule;
    std::lock_guard<TSpinLock> guard(lock_);
    std::size_t i = 0;
    try {
        for (; i < count; ++i) blocks[i] = takeBlock(index);
    } catch (...) {
        while (i > 0) {
            --i;
            giveBlock(chunkOf<Chunk>(blocks[i]), blocks[i]);
        }
        throw;
    }
}

void THeap::releaseMany(void* const* blocks, std::size_t count, std::size_t size) noexcept {
    if (size > kMaxObjectSize) {
        for (std::size_t i = 0; i < count; ++i) ::operator delete(blocks[i]);
        return;
    }
    // Blocks made one after another come from one heap: its lock is kept while they do.
    THeap* held = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        if (blocks[i] == nullptr) continue;
        Chunk* c = chunkOf<Chunk>(blocks[i]);
        if (c->owner != held) [[unlikely]] {
            if (held != nullptr) held->lock_.unlock();
            held = c->owner;
            held->lock_.lock();
        }
        giveBlock(c, blocks[i]);
    }
    if (held != nullptr) held->lock_.unlock();
}

void THeap::trim(std::size_t keep) noexcept {
    std::lock_guard<TSpinLock> guard(lock_);
    mapped_.fill(0);  // the next script starts with small pages again
    while (spareCount_ > keep) {
        Chunk* c = spare_;
        spare_ = c->next;
        --spareCount_;
        unmap(c);
    }
}

std::size_t THeap::chunkCount() noexcept {
    std::lock_guard<TSpinLock> guard(lock_);
    return chunkTotal_;
}

std::size_t THeap::spareCount() noexcept {
    std::lock_guard<TSpinLock> guard(lock_);
    return spareCount_;
}

namespace {

std::atomic<int> gOpenRuns{0};

#if !ZANT_ADDRESS_SANITIZER
/// Never destroyed: objects may be freed by other static destructors at exit. Made before any
/// code runs, so that an allocation or release does not first ask whether it exists.
union TProcessHeap {
    THeap heap;
    constexpr TProcessHeap() : heap() {}
    ~TProcessHeap() {}
};
constinit TProcessHeap gProcessHeap;

// The heaps of the other threads: made when a thread first allocates, idle again when it ends and
// taken by the next thread that starts; never destroyed, as blocks of a thread that ended may
// still be freed by another.
constinit std::mutex gHeapsLock;
constinit THeap* gHeapsMade = nullptr;
constinit THeap* gHeapsIdle = nullptr;

// Initial exec: read in the library as one load from the thread's block, no call.
[[gnu::tls_model("initial-exec")]] constinit thread_local THeap* tHeap = nullptr;

THeap* takeIdleHeap() {
    const std::lock_guard<std::mutex> lock(gHeapsLock);
    THeap* heap = gHeapsIdle;
    if (heap != nullptr) {
        gHeapsIdle = heap->nextIdle;
    } else {
        heap = new THeap;
        heap->nextMade = gHeapsMade;
        gHeapsMade = heap;
    }
    return heap;
}

/// Hands the thread's heap back when the thread ends. Objects destroyed after it that still
/// allocate get the process heap.
struct THeapLease {
    THeap* heap = nullptr;
    ~THeapLease() {
        if (heap == nullptr) return;
        tHeap = &gProcessHeap.heap;
        const std::lock_guard<std::mutex> lock(gHeapsLock);
        heap->nextIdle = gHeapsIdle;
        gHeapsIdle = heap;
    }
};

/// The first allocation of a thread: the main thread keeps the process heap, another takes one
/// of its own.
[[gnu::noinline]] THeap& firstHeap() {
    if (::gettid() == ::getpid()) {
        tHeap = &gProcessHeap.heap;
    } else {
        thread_local THeapLease lease;
        lease.heap = takeIdleHeap();
        tHeap = lease.heap;
    }
    return *tHeap;
}

[[gnu::always_inline]] inline THeap& threadHeap() {
    THeap* heap = tHeap;
    if (heap == nullptr) [[unlikely]]
        return firstHeap();
    return *heap;
}
#endif

}  // namespace

#if ZANT_ADDRESS_SANITIZER
void* allocate(std::size_t size) { return ::operator new(size); }
void release(void* block, std::size_t) noexcept { ::operator delete(block); }
void allocateMany(std::size_t size, void** blocks, std::size_t count) {
    std::size_t i = 0;
    try {
        for (; i < count; ++i) blocks[i] = ::operator new(size);
    } catch (...) {
        while (i > 0) ::operator delete(blocks[--i]);
        throw;
    }
}
void releaseMany(void* const* blocks, std::size_t count, std::size_t) noexcept {
    for (std::size_t i = 0; i < count; ++i) ::operator delete(blocks[i]);
}
void trim(std::size_t) noexcept {}
void trimThisThread(std::size_t) noexcept {}
#else
void* allocate(std::size_t size) { return threadHeap().allocate(size); }
void release(void* block, std::size_t size) noexcept { THeap::release(block, size); }
void allocateMany(std::size_t size, void** blocks, std::size_t count) {
    threadHeap().allocateMany(size, blocks, count);
}
void releaseMany(void* const* blocks, std::size_t count, std::size_t size) noexcept {
    THeap::releaseMany(blocks, count, size);
}
void trimThisThread(std::size_t keep) noexcept {
    if (tHeap != nullptr) tHeap->trim(keep);
}
void trim(std::size_t keep) noexcept {
    gProcessHeap.heap.trim(keep);
    const std::lock_guard<std::mutex> lock(gHeapsLock);
    for (THeap* heap = gHeapsMade; heap != nullptr; heap = heap->nextMade) heap->trim(keep);
}
#endif

TRun::TRun() noexcept { ++gOpenRuns; }

TRun::~TRun() {
    if (--gOpenRuns == 0) trim();
}

void trimIfIdle() noexcept {
    if (gOpenRuns.load() == 0) trim();
}

}  // namespace zant::slab
