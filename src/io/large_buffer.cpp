/*
 * Gives LargeBuffer its memory. On Linux, a capacity of 2 MB or more gets an anonymous private
 * mapping, rounded up to whole 2 MB units and aligned to 2 MB. Smaller capacities, and every
 * capacity on other systems, come from malloc. mappedBytes_ tells Release whether to call munmap
 * or free. Moves hand over all four fields and zero the source, so a moved-from buffer frees
 * nothing. Grow builds a new buffer, copies the bytes in use into it and move-assigns it over this
 * one.
 */
#include "io/large_buffer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "io/memory_policy.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace lumo {

namespace {

constexpr std::size_t HugePageSize = std::size_t{2} << 20;

#if defined(__linux__)
std::size_t RoundUpToHugePage(std::size_t bytes) {
  // For example, 3 MB (3,145,728) rounds up to 4 MB (4,194,304), and an exact multiple stays as it
  // is.
  return (bytes + HugePageSize - 1) / HugePageSize * HugePageSize;
}

// A mapping of `length` bytes (a multiple of 2 MB) starting on a 2 MB boundary, marked for huge
// pages where they are offered, or nullptr. Mapped with one huge page to spare, the spare ends cut
// off.
char* MapOnHugePages(std::size_t length) {
  const std::size_t spare = length + HugePageSize;
  void* mapped = mmap(nullptr, spare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  // Clears the low 21 bits after adding 2 MB minus one, so 0x7f0000100000 becomes 0x7f0000200000.
  const std::uintptr_t aligned = (start + HugePageSize - 1) & ~std::uintptr_t{HugePageSize - 1};
  if (aligned > start) munmap(mapped, aligned - start);
  const std::uintptr_t end = aligned + length;
  // The extra huge page means aligned plus length always ends inside the mapping, so these two
  // cuts leave exactly length bytes.
  if (start + spare > end) munmap(reinterpret_cast<void*>(end), start + spare - end);
  if (HugePagesOffered()) madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
  return reinterpret_cast<char*>(aligned);
}
#endif

}  // namespace

LargeBuffer::LargeBuffer(std::size_t capacity) : capacity_(capacity) {
  if (capacity == 0) return;
#if defined(__linux__)
  // Below a huge page, a mapping of its own would cost more than it saves.
  if (capacity >= HugePageSize) {
    mappedBytes_ = RoundUpToHugePage(capacity);
    data_ = MapOnHugePages(mappedBytes_);
    if (data_ == nullptr) throw std::bad_alloc();
    return;
  }
#endif
  data_ = static_cast<char*>(std::malloc(capacity));
  if (data_ == nullptr) throw std::bad_alloc();
}

LargeBuffer::~LargeBuffer() {
  Release();
}

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      mappedBytes_(std::exchange(other.mappedBytes_, 0)) {}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    mappedBytes_ = std::exchange(other.mappedBytes_, 0);
  }
  return *this;
}

void LargeBuffer::SetSize(std::size_t size) {
  // A size past the capacity is clamped to it.
  size_ = size <= capacity_ ? size : capacity_;
}

void LargeBuffer::Grow(std::size_t capacity) {
  if (capacity <= capacity_) return;
  LargeBuffer larger(capacity);
  // The copy is skipped when nothing is in use, because data_ may be null, and memcpy with a null
  // pointer is undefined even for zero bytes.
  if (size_ > 0) std::memcpy(larger.data_, data_, size_);
  larger.size_ = size_;
  *this = std::move(larger);
}

void LargeBuffer::Release() noexcept {
#if defined(__linux__)
  if (mappedBytes_ != 0) {
    // This uses the rounded-up mapping length, not capacity_, so the whole mapping is returned.
    munmap(data_, mappedBytes_);
    data_ = nullptr;
    return;
  }
#endif
  std::free(data_);
  data_ = nullptr;
}

}  // namespace lumo
