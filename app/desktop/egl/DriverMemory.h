#pragma once
// A software GL driver allocates its binning memory for each frame and frees it when the
// frame is done. Left to its defaults, the C library hands such large blocks back to the
// kernel and faults them in, page by page, the next frame: a third of a busy frame's time
// on llvmpipe. Keeping them costs no more than the busiest frame's memory, held.
namespace desktop {

// Once, at start, before the GL driver is loaded. False where the C library takes no such
// setting (or a sanitizer's allocator stands in for it).
bool KeepDriverMemory();

}  // namespace desktop
