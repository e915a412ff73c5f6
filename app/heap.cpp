#include "app/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace vimmari {

namespace {

constexpr int kLargestHeapBlock = 32 << 20;  // the allocator's upper limit for this setting
constexpr int kHeapStep = 64 << 20;          // address space only: pages are used when touched
constexpr int kKeptFreeTop = 128 << 20;
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
constexpr std::size_t kKeptOnRelease = std::size_t{16} << 20;

}  // namespace

void prepareHeap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeTop);
    mallopt(M_TOP_PAD, kHeapStep);
    // One allocation makes the heap take its first large step; the step is then advised.
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void* volatile block = std::malloc(1 << 20);
    std::free(block);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t start = (before + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = after & ~(kHugePage - 1);
    if (end > start) {
        // Without transparent huge pages in the kernel this is refused, and nothing is lost.
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    }
}

void releaseFreeMemory() {
    malloc_trim(kKeptOnRelease);
}

}  // namespace vimmari
