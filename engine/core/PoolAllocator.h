#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/BlockPool.h"

namespace engine {

// A standard allocator drawing from BlockPool, for the small lists that
// objects own and the runtime's per-call scratch lists: growing them again
// for the next object reuses blocks instead of the heap.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(BlockPool::allocate(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { BlockPool::release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

template <class T>
using PoolVector = std::vector<T, PoolAllocator<T>>;

}  // namespace engine
