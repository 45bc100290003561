#include "model/split.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumo {

namespace {

template <bool Quoting>
void Split(std::string_view text, char separator, std::vector<std::string_view>& pieces) {
  pieces.clear();
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    while (i < n && text[i] == separator) ++i;
    if (i == n) break;
    const std::size_t start = i;
    while (i < n && text[i] != separator) {
      const char c = text[i++];
      if (Quoting && (c == '\'' || c == '"')) {
        while (i < n && text[i] != c) ++i;
        if (i < n) ++i;  // the closing quote
      }
    }
    pieces.push_back(text.substr(start, i - start));
  }
}

#if defined(__SSE2__)
constexpr std::size_t Window = 64;

// Bits for the 64 bytes at p: which are the separator, and whether any is a quote.
struct WindowBits {
  std::uint64_t separators = 0;
  bool quote = false;
};

WindowBits ScanWindow(const char* p, char separator) {
  const __m128i wanted = _mm_set1_epi8(separator);
  const __m128i apostrophe = _mm_set1_epi8('\'');
  const __m128i quotation = _mm_set1_epi8('"');
  WindowBits bits;
  __m128i quotes = _mm_setzero_si128();
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
    const auto mask = static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)));
    bits.separators |= std::uint64_t{mask} << (16 * part);
    quotes = _mm_or_si128(
        quotes, _mm_or_si128(_mm_cmpeq_epi8(bytes, apostrophe), _mm_cmpeq_epi8(bytes, quotation)));
  }
  bits.quote = _mm_movemask_epi8(quotes) != 0;
  return bits;
}

// Split<false> sixty-four bytes at a time, the pieces being the runs of clear bits. Gives up,
// returning false, at the first quote, where the quoting would change the pieces.
bool SplitUnquotedWide(std::string_view text, char separator,
                       std::vector<std::string_view>& pieces) {
  pieces.clear();
  const std::size_t n = text.size();
  bool inPiece = false;
  bool afterSeparator = true;  // the start of the text cuts as a separator would
  std::size_t start = 0;
  char tail[Window];
  for (std::size_t base = 0; base < n; base += Window) {
    const char* p = text.data() + base;
    if (n - base < Window) {  // the last bytes, followed by separators
      std::memset(tail, separator, Window);
      std::memcpy(tail, p, n - base);
      p = tail;
    }
    const WindowBits bits = ScanWindow(p, separator);
    if (bits.quote) return false;
    // A piece starts at a byte that follows a separator and ends at a separator that follows
    // a byte of a piece; starts and ends alternate, so they pair up without a test per byte.
    const std::uint64_t separators = bits.separators;
    const std::uint64_t before = (separators << 1) | (afterSeparator ? 1 : 0);
    std::uint64_t starts = ~separators & before;
    std::uint64_t ends = separators & ~before;
    afterSeparator = (separators >> (Window - 1)) != 0;
    if (inPiece && ends != 0) {
      pieces.push_back(
          text.substr(start, base + static_cast<unsigned>(std::countr_zero(ends)) - start));
      ends &= ends - 1;
      inPiece = false;
    }
    while (starts != 0) {
      start = base + static_cast<unsigned>(std::countr_zero(starts));
      starts &= starts - 1;
      if (ends == 0) {
        inPiece = true;
        break;
      }
      pieces.push_back(
          text.substr(start, base + static_cast<unsigned>(std::countr_zero(ends)) - start));
      ends &= ends - 1;
    }
  }
  if (inPiece) pieces.push_back(text.substr(start));
  return true;
}
#endif

}  // namespace

void SplitText(std::string_view text, char separator, std::vector<std::string_view>& pieces) {
#if defined(__SSE2__)
  // Most texts hold no quote, and then the quoting changes nothing.
  if (separator != '\'' && separator != '"' && SplitUnquotedWide(text, separator, pieces)) return;
#endif
  Split<true>(text, separator, pieces);
}

void SplitPlain(std::string_view text, char separator, std::vector<std::string_view>& pieces) {
  Split<false>(text, separator, pieces);
}

}  // namespace lumo
