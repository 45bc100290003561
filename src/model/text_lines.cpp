#include "model/text_lines.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumo {

namespace {

// Cuts bytes into lines at each CR, LF and NUL of them, given in order.
class LineCutter {
 public:
  LineCutter(std::string_view bytes, std::vector<std::string_view>& lines)
      : bytes_(bytes), lines_(lines) {}

  // Cuts at the CR, LF or NUL that stands at at; false at a NUL, which ends the text.
  bool CutAt(std::size_t at) {
    const char c = bytes_[at];
    if (c == '\0') {
      Finish(at);
      return false;
    }
    // An LF after a CR is the rest of the line end the CR began.
    if (c == '\r' || at == 0 || bytes_[at - 1] != '\r') {
      lines_.emplace_back(bytes_.data() + start_, at - start_);
    }
    start_ = at + 1;
    return true;
  }
  // The last line, if it has no line end before end.
  void Finish(std::size_t end) {
    if (start_ < end) lines_.emplace_back(bytes_.data() + start_, end - start_);
  }

 private:
  std::string_view bytes_;
  std::vector<std::string_view>& lines_;
  std::size_t start_ = 0;
};

bool IsCut(char c) {
  return c == '\r' || c == '\n' || c == '\0';
}

#if defined(__SSE2__)
constexpr std::size_t Window = 64;

// Bits for 64 bytes: which are CR, LF or NUL.
std::uint64_t CutBits(const char* p) {
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i nul = _mm_setzero_si128();
  std::uint64_t bits = 0;
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
    const __m128i cuts =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)),
                     _mm_cmpeq_epi8(bytes, nul));
    bits |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(cuts))} << (16 * part);
  }
  return bits;
}
#endif

}  // namespace

std::vector<std::string_view> CutLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  LineCutter cutter(bytes, lines);
  const std::size_t n = bytes.size();
  std::size_t at = 0;
#if defined(__SSE2__)
  // Sixty-four bytes at a time, where a line of a working file holds one or two line ends.
  for (; at + Window <= n; at += Window) {
    for (std::uint64_t bits = CutBits(bytes.data() + at); bits != 0; bits &= bits - 1) {
      if (!cutter.CutAt(at + static_cast<unsigned>(std::countr_zero(bits)))) return lines;
    }
  }
#endif
  for (; at < n; ++at) {
    if (IsCut(bytes[at]) && !cutter.CutAt(at)) return lines;
  }
  cutter.Finish(n);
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
