// The driver's per-frame memory stays with the process: a block as large as a frame's binning
// memory comes from the heap, not a fresh mapping, and freeing it keeps the heap's size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "app/desktop/egl/DriverMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;  // the sanitizer's allocator takes no such settings
#else
constexpr bool kOwnAllocator = false;
#endif

TEST(DriverMemory, LargeBlocksComeFromTheHeapAndStayThere) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "not the GNU C library";
#else
    if (kOwnAllocator) GTEST_SKIP() << "a sanitizer's allocator";
    ASSERT_TRUE(desktop::KeepDriverMemory()) << "the setting compiled out or refused";
    const std::size_t kBlock = 8 * 1024 * 1024;  // a busy frame's binning memory
    std::size_t mappedBefore = mallinfo2().hblks;
    void* block = std::malloc(kBlock);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, kBlock);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore) << "mapped on its own, unmapped when freed";
    std::size_t heap = mallinfo2().arena;
    std::free(block);
    EXPECT_EQ(mallinfo2().arena, heap) << "the heap was trimmed back";
#endif
}

}  // namespace
