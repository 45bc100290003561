#include "platform/memory_policy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumo {

namespace {

// Blocks up to this size come from the heap, so that freeing them keeps their pages (glibc's
// largest setting); larger ones, such as the picture, are kept by their owners.
constexpr int LargestHeapBlock = 32 << 20;
// Free memory at the top of the heap is given back only beyond this much.
constexpr int KeptFreeMemory = 256 << 20;

}  // namespace

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, KeptFreeMemory);
#endif
}

}  // namespace lumo
