#pragma once

// The floors each case is set against: the least work of the kind the case does, written as plain
// code that shares nothing with the program. It includes no header of src/ and its library links
// none of the program's, only the C and C++ libraries, POSIX and zlib, so that a change to the
// program can never make its own floor faster or slower.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumo::bench::floors {

// Redraw and edit: one memset of the picture's bytes, into memory touched before.
void FillPicture(std::vector<unsigned char>& picture);

// Load, save and export: read() of the whole file into a buffer kept from the last time, and a
// cut of it into lines with memchr. Throws std::runtime_error when the file cannot be read.
class FileReader {
 public:
  // Gives the number of lines.
  std::size_t ReadAndCut(const std::string& path);

 private:
  std::vector<char> bytes_;
  std::vector<std::string_view> lines_;
};

// Writing a file as any safe save must: a temporary file beside the target, open(), write() of
// all the bytes, fdatasync(), close() and rename() over the target. Throws std::runtime_error.
void WriteFileSafely(const std::string& path, std::string_view bytes);

// A PNG: zlib's deflate at level 1 of the picture's rows, each behind the filter byte a PNG row
// starts with, into a buffer kept from the last time, written as above. Gives the compressed size.
class RowDeflater {
 public:
  std::size_t DeflateAndWrite(const unsigned char* rows, std::size_t rowBytes, std::size_t stride,
                              std::size_t height, const std::string& path);

 private:
  std::vector<unsigned char> out_;
};

// The check: one sort of the trains' minute keys, copied into a buffer kept from the last time,
// and one pass over them. Gives a figure of the pass, so that none of it can be left out.
class KeySorter {
 public:
  std::size_t SortAndPass(const std::vector<std::uint32_t>& keys);

 private:
  std::vector<std::uint32_t> sorted_;
};

// The cold first load, inside a process of its own: read() of the file into fresh memory, and
// fresh memory of the picture's size touched with a memset. Gives its milliseconds.
double ReadFileAndTouchPicture(const std::string& path, std::size_t pictureBytes);

}  // namespace lumo::bench::floors
