#include "model/text_lines.h"

#include <algorithm>
#include <cstring>

namespace lumo {

namespace {

// The first c in [from, to), or to.
const char* Find(const char* from, const char* to, char c) {
  const void* found = std::memchr(from, c, static_cast<std::size_t>(to - from));
  return found ? static_cast<const char*>(found) : to;
}

}  // namespace

std::vector<std::string_view> CutLines(std::string_view bytes) {
  if (const auto nul = bytes.find('\0'); nul != std::string_view::npos)
    bytes = bytes.substr(0, nul);
  std::vector<std::string_view> lines;
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  // The next LF and the next CR at or after p (or end), each found by the library's search, which
  // goes many bytes at a time, and kept until p passes it: every byte is searched once for each.
  const char* nextLf = p;
  const char* nextCr = p;
  while (p < end) {
    if (nextLf <= p) nextLf = Find(p, end, '\n');
    if (nextCr <= p) nextCr = Find(p, end, '\r');
    const char* q = std::min(nextLf, nextCr);
    lines.emplace_back(p, static_cast<std::size_t>(q - p));
    if (q < end && *q == '\r' && q + 1 < end && q[1] == '\n') ++q;
    p = q + 1;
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
