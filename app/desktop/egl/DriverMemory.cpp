#include "app/desktop/egl/DriverMemory.h"

// Any C library header defines which C library this is; the test below needs one first.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace desktop {

bool KeepDriverMemory() {
#if defined(__GLIBC__)
    // Blocks up to the largest threshold the library takes come from the heap, and freeing
    // them never shrinks it.
    return mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024) == 1 &&
           mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024) == 1;
#else
    return false;
#endif
}

}  // namespace desktop
