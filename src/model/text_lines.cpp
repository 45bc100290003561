#include "model/text_lines.h"

#include <cstring>

namespace lumo {

namespace {

// The first c in [from, to), or null.
const char* Find(const char* from, const char* to, char c) {
  return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(to - from)));
}

}  // namespace

std::vector<std::string_view> CutLines(std::string_view bytes) {
  if (const void* nul = std::memchr(bytes.data(), '\0', bytes.size())) {
    bytes = bytes.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data()));
  }
  std::vector<std::string_view> lines;
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  // From LF to LF, each found by the library's search many bytes at a time; a CR before an LF is
  // part of its line end, and a CR anywhere else ends a line of its own (searched for only up to
  // the next LF, so every byte is searched at most twice).
  while (p < end) {
    const char* const lf = Find(p, end, '\n');
    const char* const lineEnd = lf ? lf : end;
    const char* stop = lineEnd > p && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
    for (const char* cr; (cr = Find(p, stop, '\r')) != nullptr; p = cr + 1) {
      lines.emplace_back(p, static_cast<std::size_t>(cr - p));
    }
    lines.emplace_back(p, static_cast<std::size_t>(stop - p));
    if (!lf) break;
    p = lf + 1;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace lumo
