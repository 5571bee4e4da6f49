#include "app/desktop/egl/DriverMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace desktop {

void KeepDriverMemory() {
#if defined(__GLIBC__)
    // Blocks up to the largest threshold the library takes come from the heap, and freeing
    // them never shrinks it.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
#endif
}

}  // namespace desktop
