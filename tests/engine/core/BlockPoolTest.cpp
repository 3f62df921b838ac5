#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/BlockPool.h"

namespace {

using engine::BlockPool;

struct SizeCase {
    size_t freed;
    size_t asked;
    bool reused;
};

// A freed block serves the next request of its size class only (16-byte
// steps, then powers of two); blocks above the pooled sizes go back to the
// heap.
TEST(BlockPoolTest, FreedBlockServesTheNextRequestOfItsSizeClass) {
    if (!BlockPool::kRecycles) GTEST_SKIP() << "the sanitizer build pools nothing";
    const SizeCase cases[] = {
        {40, 40, true},
        {33, 48, true},
        {48, 64, false},
        {1, 16, true},
        {BlockPool::kLargestSmall, BlockPool::kLargestSmall, true},
        {BlockPool::kLargestSmall, BlockPool::kLargestSmall + 1, false},
        {BlockPool::kLargestSmall + 1, 2 * BlockPool::kLargestSmall, true},
        {20000, 28000, true},
        {2 * BlockPool::kLargestSmall, 2 * BlockPool::kLargestSmall + 1, false},
        {BlockPool::kLargestPooled, BlockPool::kLargestPooled, true},
        {BlockPool::kLargestPooled + 1, BlockPool::kLargestPooled + 1, false},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "freed " << c.freed << ", asked " << c.asked);
        void* first = BlockPool::allocate(c.freed);
        const size_t waiting = BlockPool::freeBlocks();
        BlockPool::release(first, c.freed);
        EXPECT_EQ(BlockPool::freeBlocks(), waiting + (c.freed <= BlockPool::kLargestPooled ? 1 : 0));
        void* second = BlockPool::allocate(c.asked);
        // The heap may hand a large block back too; only pooled reuse is ours.
        if (c.freed <= BlockPool::kLargestPooled) {
            EXPECT_EQ(second == first, c.reused);
        }
        BlockPool::release(second, c.asked);
    }
}

// Blocks carved from one run of heap memory never overlap: each keeps the
// bytes written to it, from its first to its last.
TEST(BlockPoolTest, BlocksOfOneRunKeepTheirOwnBytes) {
    for (size_t size : {size_t(16), size_t(48), BlockPool::kLargestSmall, size_t(20000)}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 40; ++i) {
            auto* block = static_cast<unsigned char*>(BlockPool::allocate(size));
            std::memset(block, i + 1, size);
            blocks.push_back(block);
        }
        for (size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(blocks[i][0], i + 1);
            EXPECT_EQ(blocks[i][size - 1], i + 1);
        }
        for (unsigned char* block : blocks) BlockPool::release(block, size);
    }
}

struct Record : engine::PooledNew {
    int values[10] = {1, 2, 3};
};

// A record made with new after one was deleted takes its block, and its
// members start as its initialisers say, not as the old record left them.
TEST(BlockPoolTest, PooledRecordsReuseTheBlockOfTheOneDeletedBefore) {
    Record* first = new Record;
    first->values[0] = 99;
    first->values[9] = 42;
    const auto block = reinterpret_cast<uintptr_t>(first);
    delete first;
    Record* second = new Record;
    if (BlockPool::kRecycles) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(second), block);
    }
    EXPECT_EQ(second->values[0], 1);
    EXPECT_EQ(second->values[9], 0);
    delete second;
}

}  // namespace
