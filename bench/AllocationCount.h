// Counts every operator new of the benchmark program. Include it in one
// source file of a benchmark; read allocationCount() around the work.
#pragma once
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<uint64_t> gAllocations{0};

inline uint64_t allocationCount() { return gAllocations.load(std::memory_order_relaxed); }

}  // namespace bench

// Counting replacements of the global allocation functions; GCC cannot
// tell that these free() calls pair with the malloc() below.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
