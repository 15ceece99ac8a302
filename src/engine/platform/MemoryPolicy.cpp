#include "engine/platform/MemoryPolicy.h"

#include <cstdlib> // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void MemoryPolicy::ReturnLargeBlocks() {
#if defined(__GLIBC__)
    // A fixed threshold also turns off glibc's moving one; the trim threshold lets the heap's
    // top go back as soon as that much is free there.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kOwnMappingBytes);
#endif
}

} // namespace engine
