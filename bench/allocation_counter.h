// Counts the heap allocations of a benchmark program: include it in exactly one source
// file of the program, which then replaces the global operator new and delete. Read the
// count before and after the work measured.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace AllocationCounter {
inline std::atomic<long long> count{0};
inline long long now() { return count.load(std::memory_order_relaxed); }
}  // namespace AllocationCounter

// The replacements pair malloc with free by design; gcc cannot see that they replace the
// global operators and warns at every inlined delete.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  AllocationCounter::count.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
