/*
 * Implements the floors: each does the least POSIX, C library or zlib work its case needs and
 * keeps the result alive. FileReader, RowDeflater and KeySorter keep their buffers between calls,
 * so after the first call they work in memory already touched. ReadFileAndTouchPicture instead
 * takes fresh memory on every call. Each failing system call becomes a std::runtime_error through
 * Fail, carrying the path and strerror of errno.
 */
#include "floors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

namespace lumo::bench::floors {

namespace {

// Keeps the compiler from dropping the writes to memory behind the pointer.
void KeepMemory(const void* pointer) {
  // The asm is empty, takes the pointer and clobbers memory, so the compiler must assume the bytes
  // behind the pointer are read and cannot drop the memset or read before it.
  asm volatile("" : : "r"(pointer) : "memory");
}

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

class Descriptor {
 public:
  explicit Descriptor(int handle) : handle_(handle) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (handle_ >= 0) ::close(handle_);
  }
  int Get() const { return handle_; }
  // Hands the descriptor over so the destructor does not close it again; WriteFileSafely uses this
  // to check the result of close() itself.
  int Release() { return std::exchange(handle_, -1); }

 private:
  int handle_;
};

// Reads the whole file into the buffer, which keeps its size; gives the bytes read.
std::size_t ReadInto(const std::string& path, char* buffer, std::size_t size) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) Fail("cannot open", path);
  std::size_t used = 0;
  // read() may return fewer bytes than asked for, so the loop repeats. A return of 0 means the
  // file ended before size bytes, and the count read so far is returned.
  while (used < size) {
    const ssize_t got = ::read(file.Get(), buffer + used, size - used);
    if (got < 0) Fail("cannot read", path);
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  return used;
}

std::size_t FileSize(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) Fail("cannot stat", path);
  return static_cast<std::size_t>(status.st_size);
}

}  // namespace

void FillPicture(std::vector<unsigned char>& picture) {
  static int value = 0;
  std::memset(picture.data(), ++value & 0xFF, picture.size());
  KeepMemory(picture.data());
}

std::size_t FileReader::ReadAndCut(const std::string& path) {
  const std::size_t size = FileSize(path);
  // The buffer only grows, so a smaller file reuses it without a new allocation.
  if (bytes_.size() < size) bytes_.resize(size);
  const std::size_t used = ReadInto(path, bytes_.data(), size);
  lines_.clear();
  const char* start = bytes_.data();
  const char* const end = start + used;
  while (start < end) {
    const auto* newline =
        static_cast<const char*>(std::memchr(start, '\n', static_cast<std::size_t>(end - start)));
    const char* const lineEnd = newline != nullptr ? newline : end;
    lines_.emplace_back(start, static_cast<std::size_t>(lineEnd - start));
    // Steps past the newline. For a file that ends in a newline, start then equals end and no
    // empty last line is added. An empty file gives zero lines, and "a", newline, "b" gives two
    // lines with or without a final newline.
    start = lineEnd + 1;
  }
  KeepMemory(lines_.data());
  return lines_.size();
}

void WriteFileSafely(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".floor-new";
  Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (file.Get() < 0) Fail("cannot create", temporary);
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t written = ::write(file.Get(), bytes.data() + done, bytes.size() - done);
    if (written <= 0) Fail("cannot write", temporary);
    done += static_cast<std::size_t>(written);
  }
  // The data reaches the disk before rename makes the target name point at it, so the target holds
  // either all of the old bytes or all of the new ones.
  if (::fdatasync(file.Get()) != 0) Fail("cannot sync", temporary);
  if (::close(file.Release()) != 0) Fail("cannot close", temporary);
  if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot rename", temporary);
}

std::size_t RowDeflater::DeflateAndWrite(const unsigned char* rows, std::size_t rowBytes,
                                         std::size_t stride, std::size_t height,
                                         const std::string& path) {
  z_stream stream{};
  if (deflateInit(&stream, 1) != Z_OK) throw std::runtime_error("deflateInit failed");
  // deflateEnd runs on every exit, including the throws below.
  const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, deflateEnd);
  // Room for the whole result, so that one pass over the rows makes it.
  out_.resize(deflateBound(&stream, static_cast<uLong>((rowBytes + 1) * height)) + 1024);
  stream.next_out = out_.data();
  stream.avail_out = static_cast<uInt>(out_.size());
  unsigned char filter = 0;  // "None": the row as it is
  for (std::size_t y = 0; y < height; ++y) {
    const bool last = y + 1 == height;
    // Each row goes in as one filter byte of 0 followed by rowBytes bytes from rows + y * stride,
    // so any padding past rowBytes in the stride is skipped.
    stream.next_in = &filter;
    stream.avail_in = 1;
    if (deflate(&stream, Z_NO_FLUSH) != Z_OK) throw std::runtime_error("deflate failed");
    stream.next_in = rows + y * stride;
    stream.avail_in = static_cast<uInt>(rowBytes);
    // Only the last row finishes the stream. Because the buffer has room for the whole result, the
    // earlier calls return Z_OK and the last one returns Z_STREAM_END; any other result throws.
    const int result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
    if (result != (last ? Z_STREAM_END : Z_OK)) throw std::runtime_error("deflate failed");
  }
  const std::size_t size = out_.size() - stream.avail_out;
  WriteFileSafely(path, std::string_view(reinterpret_cast<const char*>(out_.data()), size));
  return size;
}

std::size_t KeySorter::SortAndPass(const std::vector<std::uint32_t>& keys) {
  sorted_.assign(keys.begin(), keys.end());
  std::sort(sorted_.begin(), sorted_.end());
  std::size_t sameMinute = 0;
  // Counts neighbouring equal keys: the keys 5, 5, 5, 9 give 2.
  for (std::size_t i = 1; i < sorted_.size(); ++i) sameMinute += sorted_[i] == sorted_[i - 1];
  return sameMinute;
}

double ReadFileAndTouchPicture(const std::string& path, std::size_t pictureBytes) {
  const auto start = std::chrono::steady_clock::now();
  const std::size_t size = FileSize(path);
  const std::unique_ptr<char, void (*)(void*)> bytes(static_cast<char*>(std::malloc(size)),
                                                     std::free);
  const std::unique_ptr<unsigned char, void (*)(void*)> picture(
      static_cast<unsigned char*>(std::malloc(pictureBytes)), std::free);
  if (!bytes || !picture) throw std::bad_alloc();
  ReadInto(path, bytes.get(), size);
  // Touching every byte makes each fresh page fault in, which is the cost a first load pays for
  // its picture.
  std::memset(picture.get(), 0xFF, pictureBytes);
  KeepMemory(bytes.get());
  KeepMemory(picture.get());
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace lumo::bench::floors
