#include "engine/core/BlockPool.h"

#include <new>

namespace engine {

void* BlockPool::allocate(size_t size) {
    if (size == 0) size = 1;
    if (!kRecycles || size > kLargestPooled) return ::operator new(size);
    const size_t c = classOf(size);
    if (FreeBlock* block = freeLists_[c]) {
        freeLists_[c] = block->next;
        --freeCount_;
        return block;
    }
    return ::operator new((c + 1) * kGranule);
}

void BlockPool::release(void* block, size_t size) noexcept {
    if (!block) return;
    if (size == 0) size = 1;
    if (!kRecycles || size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    const size_t c = classOf(size);
    freeLists_[c] = new (block) FreeBlock{freeLists_[c]};
    ++freeCount_;
}

size_t BlockPool::freeBlocks() { return freeCount_; }

}  // namespace engine
