/*
 * Serves small allocations from free lists, one per size class, and passes larger ones to operator
 * new. An empty list is refilled by cutting one heap run into equal blocks; released blocks return
 * to their list, not to the heap. No size is stored, so release must get the size given to
 * allocate, or the block joins the wrong list.
 */
#include "engine/core/BlockPool.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace engine {

void* BlockPool::allocate(size_t size) {
    if (size == 0) size = 1;
    if (!kRecycles || size > kLargestPooled) return ::operator new(size);
    const size_t c = classOf(size);
    if (!freeLists_[c]) refill(c);
    FreeBlock* block = freeLists_[c];
    freeLists_[c] = block->next;
    --freeCount_;
    return block;
}

void BlockPool::refill(size_t sizeClass) {
    const size_t block = blockSize(sizeClass);
    const size_t count = std::max<size_t>(1, kRefillBytes / block);
    auto* run = static_cast<std::byte*>(::operator new(block * count));
    // The run's first block ends up first in the list.
    for (size_t i = count; i-- > 0;) freeLists_[sizeClass] = new (run + i * block) FreeBlock{freeLists_[sizeClass]};
    freeCount_ += count;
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

// Above kLargestSmall the classes double: up to twice that size the quotient is 1, giving class
// kSmallClasses, whose blockSize is kLargestSmall << 1.
size_t BlockPool::classOf(size_t size) {
    if (size <= kLargestSmall) return (size + kGranule - 1) / kGranule - 1;
    return kSmallClasses + std::bit_width((size - 1) / kLargestSmall) - 1;
}

size_t BlockPool::blockSize(size_t sizeClass) {
    if (sizeClass < kSmallClasses) return (sizeClass + 1) * kGranule;
    return kLargestSmall << (sizeClass - kSmallClasses + 1);
}

}  // namespace engine
