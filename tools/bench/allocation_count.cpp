/*
 * Replaces the global new and delete operators so that the benchmarks can count allocations. Each
 * new goes through Allocate and each delete through Release, which keep two counts: the calls made
 * by the current thread, and the blocks still held by the whole process. Memory that a C library
 * takes straight from malloc is in neither.
 */
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "tools/bench/measure.h"

namespace {

thread_local int64_t allocations = 0;      // the driver's threads are not the game's concern
std::atomic<int64_t> liveAllocations = 0;  // but what they keep is memory all the same

void* Allocate(size_t size, size_t alignment = 0) noexcept {
    // Counts attempts, so a failed one is included here but not among the live blocks.
    ++allocations;
    // Even a request for zero bytes must give a pointer that isn't null, which malloc(0) doesn't
    // promise.
    size = std::max<size_t>(size, 1);
    // An alignment of 0 stands for the plain forms. Otherwise the size is rounded up to a multiple
    // of the alignment: 20 bytes at 16 become (20 + 15) / 16 * 16 = 32.
    void* memory = alignment == 0
                       ? std::malloc(size)
                       : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    // Relaxed order is enough, as no other data is published through this count.
    if (memory) liveAllocations.fetch_add(1, std::memory_order_relaxed);
    return memory;
}

void Release(void* memory) noexcept {
    // Deleting null is legal and must not lower the count.
    if (memory) liveAllocations.fetch_sub(1, std::memory_order_relaxed);
    std::free(memory);
}

void* AllocateOrThrow(size_t size, size_t alignment = 0) {
    if (void* memory = Allocate(size, alignment)) return memory;
    throw std::bad_alloc();
}

}  // namespace

int64_t Bench::AllocationCount() {
    // Per thread: two readings can be compared only if the same thread took both.
    return allocations;
}

int64_t Bench::LiveAllocations() {
    return liveAllocations.load(std::memory_order_relaxed);
}

// Every form is replaced, and all of them meet in malloc and free: a form left out would come from the
// library or the address sanitizer, and its memory would reach the wrong release.

void* operator new(size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<size_t>(alignment));
}
void* operator new[](size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<size_t>(alignment));
}
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<size_t>(alignment));
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<size_t>(alignment));
}

void operator delete(void* memory) noexcept {
    Release(memory);
}
void operator delete[](void* memory) noexcept {
    Release(memory);
}
// The size and alignment passed to delete can be ignored, since free takes blocks from malloc and
// aligned_alloc alike.
void operator delete(void* memory, size_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, size_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    Release(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, size_t, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, size_t, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(memory);
}
