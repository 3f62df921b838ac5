#pragma once
#include <bit>
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SD_BLOCK_POOL_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SD_BLOCK_POOL_SANITIZED 1
#endif

namespace engine {

// Recycles heap blocks by size, so objects and components that come and go
// every frame (bullets, impacts, splats) and the lists they own reuse the
// memory of the ones destroyed before them instead of going to the heap
// each time. Sizes up to kLargestSmall round up to 16 bytes, larger ones
// up to kLargestPooled to a power of two (an effect's particle store). A
// freed block waits on its class's free list for the next request of that
// class; an empty class takes a run of blocks from the heap at once, so
// growing to a new peak in play seldom asks the heap. Memory is never
// handed back: the pool holds about the peak of what was alive at once. Main thread only, like the object table. The
// sanitizer build hands every block to the heap instead, so a use after
// free of an object or component is still reported.
class BlockPool {
public:
#if defined(SD_BLOCK_POOL_SANITIZED)
    static constexpr bool kRecycles = false;
#else
    static constexpr bool kRecycles = true;
#endif
    static constexpr size_t kLargestSmall = 4096;
    // Requests above this go straight to the heap.
    static constexpr size_t kLargestPooled = 64 * 1024;

    static void* allocate(size_t size);
    // size must be the size the block was allocated with.
    static void release(void* block, size_t size) noexcept;
    // Blocks waiting for reuse (tests and benchmarks).
    static size_t freeBlocks();

private:
    static constexpr size_t kGranule = 16;
    static constexpr size_t kSmallClasses = kLargestSmall / kGranule;
    // 8 KiB, 16 KiB, ... kLargestPooled.
    static constexpr size_t kLargeClasses = std::bit_width(kLargestPooled / kLargestSmall) - 1;
    static constexpr size_t kClasses = kSmallClasses + kLargeClasses;
    struct FreeBlock {
        FreeBlock* next;
    };
    // Bytes an empty class takes from the heap at once (one block at least).
    static constexpr size_t kRefillBytes = 8 * 1024;
    static size_t classOf(size_t size);
    static void refill(size_t sizeClass);
    static size_t blockSize(size_t sizeClass);
    // Constant initialised: valid before and after every static object.
    inline static FreeBlock* freeLists_[kClasses] = {};
    inline static size_t freeCount_ = 0;
};

// A base that makes a class's `new` and `delete` go through the pool, for
// small records made one at a time in play (listener entries, routine
// frames).
struct PooledNew {
    static void* operator new(size_t size) { return BlockPool::allocate(size); }
    static void operator delete(void* block, size_t size) noexcept { BlockPool::release(block, size); }
};

}  // namespace engine
