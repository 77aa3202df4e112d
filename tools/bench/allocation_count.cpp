#include <cstdlib>
#include <new>

#include "tools/bench/measure.h"

namespace {

thread_local int64_t allocations = 0;  // the driver's threads are not the game's concern

}  // namespace

int64_t Bench::AllocationCount() {
    return allocations;
}

// The array and no-throw forms lead to these.

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
