// The slab heap: blocks are distinct and reused, chunks go spare when emptied, serve any size
// class again, and go back to the system on trim; several threads share one heap, and a block
// goes back to its own heap.
#include "core/kxslabheap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace zant::slab {
namespace {

// More blocks of 240 bytes than the chunks a class maps one at a time hold: the later ones are
// mapped a huge page's worth at once, the rest of it spare.
constexpr std::size_t kTokenSize = 240;
constexpr int kManyBlocks = 20000;

TEST(SlabHeap, BlocksAreDistinctAlignedAndReused) {
    THeap heap;
    std::set<void*> seen;
    std::vector<void*> blocks;
    for (int i = 0; i < kManyBlocks; ++i) {
        void* b = heap.allocate(kTokenSize);
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b) % 16, 0u);
        std::memset(b, 0xAB, kTokenSize);  // the whole block is writable
        ASSERT_TRUE(seen.insert(b).second) << "block handed out twice";
        blocks.push_back(b);
    }
    EXPECT_GE(heap.chunkCount(), 2u);
    // A freed block is the next one handed out in its class.
    heap.release(blocks[123], kTokenSize);
    EXPECT_EQ(heap.allocate(kTokenSize), blocks[123]);
    for (void* b : blocks) heap.release(b, kTokenSize);
    EXPECT_EQ(heap.spareCount(), heap.chunkCount());
}

TEST(SlabHeap, EmptiedChunksServeOtherSizesAndTrimUnmapsThem) {
    THeap heap;
    std::vector<void*> blocks;
    for (int i = 0; i < kManyBlocks; ++i) blocks.push_back(heap.allocate(kTokenSize));
    const std::size_t chunks = heap.chunkCount();
    for (void* b : blocks) heap.release(b, kTokenSize);

    // Another class takes the spare chunks instead of mapping new ones.
    blocks.clear();
    for (int i = 0; i < kManyBlocks; ++i) blocks.push_back(heap.allocate(96));
    EXPECT_LE(heap.chunkCount(), chunks);
    for (void* b : blocks) heap.release(b, 96);

    heap.trim(1);
    EXPECT_EQ(heap.chunkCount(), 1u);
    heap.trim(0);
    EXPECT_EQ(heap.chunkCount(), 0u);
    // The heap still works after a trim.
    void* b = heap.allocate(16);
    EXPECT_EQ(heap.chunkCount(), 1u);
    heap.release(b, 16);
}

TEST(SlabHeap, EdgeSizes) {
    THeap heap;
    // Above the largest class: the general allocator, no chunk.
    void* big = heap.allocate(kMaxObjectSize + 1);
    EXPECT_EQ(heap.chunkCount(), 0u);
    heap.release(big, kMaxObjectSize + 1);
    // Zero bytes still give a block of their own.
    void* a = heap.allocate(0);
    void* b = heap.allocate(0);
    EXPECT_NE(a, b);
    void* largest = heap.allocate(kMaxObjectSize);
    std::memset(largest, 0, kMaxObjectSize);
    heap.release(a, 0);
    heap.release(b, 0);
    heap.release(largest, kMaxObjectSize);
    EXPECT_EQ(heap.spareCount(), heap.chunkCount());
    heap.release(nullptr, 16);  // nothing
}

// Blocks taken and given back many at a time are the blocks one at a time would be: distinct,
// aligned, writable, from the same chunks, and the chunks go spare once all are back.
TEST(SlabHeap, ManyBlocksAtOnce) {
    THeap heap;
    std::set<void*> seen;
    std::vector<void*> blocks;
    constexpr std::size_t kBatch = 64;
    for (int round = 0; round * kBatch < kManyBlocks; ++round) {
        void* batch[kBatch];
        heap.allocateMany(kTokenSize, batch, kBatch);
        blocks.insert(blocks.end(), batch, batch + kBatch);
        blocks.push_back(heap.allocate(kTokenSize));  // single blocks in between
    }
    for (void* b : blocks) {
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b) % 16, 0u);
        std::memset(b, 0xCD, kTokenSize);
        ASSERT_TRUE(seen.insert(b).second) << "block handed out twice";
    }
    EXPECT_GE(heap.chunkCount(), 2u);
    // Given back in uneven runs, a null among them.
    blocks.insert(blocks.begin() + 5, nullptr);
    for (std::size_t at = 0; at < blocks.size(); at += 100)
        heap.releaseMany(blocks.data() + at, std::min<std::size_t>(100, blocks.size() - at),
                         kTokenSize);
    EXPECT_EQ(heap.spareCount(), heap.chunkCount());
    // Above the largest class they come from the general allocator.
    void* big[3];
    heap.allocateMany(kMaxObjectSize + 1, big, 3);
    heap.releaseMany(big, 3, kMaxObjectSize + 1);
    EXPECT_EQ(heap.spareCount(), heap.chunkCount());
}

TEST(SlabHeap, ThreadsShareOneHeap) {
    THeap heap;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&heap, t] {
            const std::size_t size = 32 + 48 * static_cast<std::size_t>(t);
            std::vector<unsigned char*> mine;
            for (int round = 0; round < 4; ++round) {
                for (int i = 0; i < 5000; ++i) {
                    auto* b = static_cast<unsigned char*>(heap.allocate(size));
                    std::memset(b, t, size);
                    mine.push_back(b);
                }
                // Every block still holds what its own thread wrote.
                for (unsigned char* b : mine) ASSERT_EQ(b[size - 1], t);
                for (unsigned char* b : mine) heap.release(b, size);
                mine.clear();
            }
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(heap.spareCount(), heap.chunkCount());
}

// A block goes back to the heap whose chunk holds it, whichever heap it is given to: the blocks
// of a thread's heap may be freed by another thread, and a run of them mixed with blocks of
// another heap.
TEST(SlabHeap, BlocksGoBackToTheHeapOfTheirChunk) {
    THeap a;
    THeap b;
    std::vector<void*> mixed;
    for (int i = 0; i < kManyBlocks; ++i) {
        mixed.push_back(a.allocate(kTokenSize));
        if (i % 3 == 0) mixed.push_back(b.allocate(kTokenSize));
    }
    EXPECT_GE(a.chunkCount(), 2u);
    EXPECT_EQ(b.spareCount(), 0u);
    // Half through the other heap one at a time, the rest in runs that switch heaps.
    const std::size_t half = mixed.size() / 2;
    for (std::size_t i = 0; i < half; ++i) b.release(mixed[i], kTokenSize);
    for (std::size_t at = half; at < mixed.size(); at += 50)
        a.releaseMany(mixed.data() + at, std::min<std::size_t>(50, mixed.size() - at), kTokenSize);
    EXPECT_EQ(a.spareCount(), a.chunkCount());
    EXPECT_EQ(b.spareCount(), b.chunkCount());
}

}  // namespace
}  // namespace zant::slab
