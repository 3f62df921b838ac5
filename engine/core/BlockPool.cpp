#include "engine/core/BlockPool.h"

#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SD_POOL_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(SD_POOL_ASAN)
#include <sanitizer/asan_interface.h>
// A block waiting on a free list is poisoned, so the sanitizer build still
// reports a use after free of a pooled object or component.
#define SD_POOL_POISON(block, bytes) ASAN_POISON_MEMORY_REGION(block, bytes)
#define SD_POOL_UNPOISON(block, bytes) ASAN_UNPOISON_MEMORY_REGION(block, bytes)
#else
#define SD_POOL_POISON(block, bytes) ((void)(block), (void)(bytes))
#define SD_POOL_UNPOISON(block, bytes) ((void)(block), (void)(bytes))
#endif

namespace engine {

void* BlockPool::allocate(size_t size) {
    if (size == 0) size = 1;
    if (size > kLargestPooled) return ::operator new(size);
    const size_t c = classOf(size);
    if (FreeBlock* block = freeLists_[c]) {
        SD_POOL_UNPOISON(block, (c + 1) * kGranule);
        freeLists_[c] = block->next;
        --freeCount_;
        return block;
    }
    return ::operator new((c + 1) * kGranule);
}

void BlockPool::release(void* block, size_t size) noexcept {
    if (!block) return;
    if (size == 0) size = 1;
    if (size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    const size_t c = classOf(size);
    freeLists_[c] = new (block) FreeBlock{freeLists_[c]};
    SD_POOL_POISON(block, (c + 1) * kGranule);
    ++freeCount_;
}

size_t BlockPool::freeBlocks() { return freeCount_; }

}  // namespace engine
