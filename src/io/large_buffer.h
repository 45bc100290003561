#pragma once

#include <cstddef>
#include <string_view>

namespace lumo {

// Memory for one of the program's large buffers (a file read whole, the picture). On Linux a
// large one is a mapping of its own, handed back to the system as soon as it is freed, so that it
// leaves no hole of touched memory in the heap; where huge pages are offered (see
// HugePagesOffered) it is 2 MB aligned and marked for them. Small buffers, and every buffer on
// other systems, come from the heap. Its bytes start out unset.
class LargeBuffer {
 public:
  LargeBuffer() = default;
  // Throws std::bad_alloc.
  explicit LargeBuffer(std::size_t capacity);
  ~LargeBuffer();
  LargeBuffer(LargeBuffer&& other) noexcept;
  LargeBuffer& operator=(LargeBuffer&& other) noexcept;
  LargeBuffer(const LargeBuffer&) = delete;
  LargeBuffer& operator=(const LargeBuffer&) = delete;

  char* Data() { return data_; }
  const char* Data() const { return data_; }
  std::size_t Capacity() const { return capacity_; }
  // How many of the bytes are in use, as the owner sets it (at most the capacity).
  std::size_t Size() const { return size_; }
  void SetSize(std::size_t size);
  std::string_view View() const { return {data_, size_}; }
  // Moves the bytes in use to a buffer of the larger capacity. Throws std::bad_alloc.
  void Grow(std::size_t capacity);

 private:
  void Release() noexcept;

  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::size_t mappedBytes_ = 0;  // the length of its own mapping; 0 when from the heap
};

}  // namespace lumo
