#include "io/memory_policy.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <string>
#endif

namespace lumo {

namespace {

#if defined(__GLIBC__)
// Without huge pages, blocks up to this size come from the heap, so that freeing them keeps their
// pages (glibc's largest setting); larger ones are kept by their owners. The largest buffers of
// all (a file read whole, the picture) are LargeBuffers, outside the heap either way.
constexpr int LargestHeapBlock = 32 << 20;
// Free memory at the top of the heap is given back only beyond this much.
constexpr int KeptFreeMemory = 256 << 20;
#endif

#if defined(__linux__)
std::string FirstLineOf(const char* path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}
#endif

#if defined(__GLIBC__) && defined(__linux__)
// Address space the heap is grown by at start, for huge pages to back as it is used. It costs
// no memory until touched; a timetable needing more grows the heap on in ordinary pages.
constexpr std::size_t HugePageSpan = std::size_t{1} << 30;
constexpr std::uintptr_t HugePageSize = std::uintptr_t{2} << 20;
// glibc's own default for the largest number of blocks it maps apart from the heap.
constexpr int DefaultMappedBlocks = 65536;

// Grows the heap by the span and marks it for huge pages. The span is a block taken and freed at
// once: freed next to the heap's end, it stays in the heap as free memory for later blocks, and
// no trim gives it back, since the trim threshold lies above it.
bool GrowHeapOnHugePages() {
  mallopt(M_MMAP_MAX, 0);
  if (mallopt(M_TRIM_THRESHOLD, static_cast<int>(HugePageSpan) + KeptFreeMemory) == 0) {
    return false;
  }
  void* span = std::malloc(HugePageSpan);
  if (span == nullptr) return false;
  // From the 2 MB boundary below the span, so that its first blocks get huge pages too. When the
  // heap begins above that boundary, madvise reports the gap (ENOMEM) and marks the rest.
  const auto start = reinterpret_cast<std::uintptr_t>(span);
  const std::uintptr_t first = start & ~(HugePageSize - 1);
  const std::uintptr_t last = (start + HugePageSpan) & ~(HugePageSize - 1);
  const bool marked =
      madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) == 0 || errno == ENOMEM;
  std::free(span);
  return marked;
}
#endif

}  // namespace

bool HugePagesOffered() {
#if defined(__linux__)
  static const bool offered = [] {
    // "always" or "madvise": a range marked with MADV_HUGEPAGE gets huge pages on first touch.
    const std::string mode = FirstLineOf("/sys/kernel/mm/transparent_hugepage/enabled");
    // Under strict accounting ("2") address space the heap holds counts against every program's
    // memory, touched or not: the span would take memory from others for nothing.
    return (mode.find("[always]") != std::string::npos ||
            mode.find("[madvise]") != std::string::npos) &&
           FirstLineOf("/proc/sys/vm/overcommit_memory") != "2";
  }();
  return offered;
#else
  return false;
#endif
}

void SetUpProgramMemory() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, KeptFreeMemory);
#if defined(__linux__)
  if (HugePagesOffered() && !GrowHeapOnHugePages()) {
    // As without huge pages.
    mallopt(M_MMAP_MAX, DefaultMappedBlocks);
    mallopt(M_TRIM_THRESHOLD, KeptFreeMemory);
  }
#endif
#endif
}

}  // namespace lumo
