#include "app/heap.h"

#include <malloc.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace vimmari {
namespace {

TEST(Heap, APictureSizedBlockComesFromTheHeapAndStaysForTheNext) {
    prepareHeap();
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    void* volatile picture = std::malloc(1920 * 1080 * 4);
    ASSERT_NE(picture, nullptr);
    std::memset(picture, 1, 1920 * 1080 * 4);
    // Not a mapping of its own: the allocator's mapped bytes are what they were.
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
    const std::size_t heapWithIt = mallinfo2().arena;
    std::free(picture);
    // Freed, the memory stays in the heap for the next picture.
    EXPECT_EQ(mallinfo2().arena, heapWithIt);
}

}  // namespace
}  // namespace vimmari
