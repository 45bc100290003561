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

// The place of the lowest set bit of bits, which must not be 0: one instruction from the
// compiler's built-in, where std::countr_zero must also give 64 for 0.
unsigned FirstBit(std::uint64_t bits) {
#if defined(__GNUC__)
  return static_cast<unsigned>(__builtin_ctzll(bits));
#else
  return static_cast<unsigned>(std::countr_zero(bits));
#endif
}

// Bits for 64 bytes: which are the separator; and whether any is a quote.
struct WindowBits {
  std::uint64_t separators = 0;
  bool quoted = false;
};

WindowBits ScanBytes(const char* p, char separator) {
  const __m128i wanted = _mm_set1_epi8(separator);
  const __m128i apostrophe = _mm_set1_epi8('\'');
  const __m128i quotation = _mm_set1_epi8('"');
  WindowBits bits;
  __m128i quotes = _mm_setzero_si128();
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
    const auto matches =
        static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)));
    bits.separators |= std::uint64_t{matches} << (16 * part);
    quotes = _mm_or_si128(
        quotes, _mm_or_si128(_mm_cmpeq_epi8(bytes, apostrophe), _mm_cmpeq_epi8(bytes, quotation)));
  }
  bits.quoted = _mm_movemask_epi8(quotes) != 0;
  return bits;
}

// The bits of the 64 bytes of the text from base on, where bytes beyond its end are separators.
// Only bytes of the text are read: the last window of a text at least a window long is read as
// the 64 bytes that end it, shifted into place (a quote among the bytes before base is a quote of
// the text all the same); a shorter text is read from a padded copy.
WindowBits ScanWindow(std::string_view text, std::size_t base, char separator) {
  const std::size_t n = text.size();
  if (base + Window <= n) return ScanBytes(text.data() + base, separator);
  if (n >= Window) {
    const auto shift = static_cast<unsigned>(base + Window - n);  // 1 to 63
    WindowBits bits = ScanBytes(text.data() + n - Window, separator);
    bits.separators = (bits.separators >> shift) | (~std::uint64_t{0} << (Window - shift));
    return bits;
  }
  char copy[Window];
  std::memset(copy, separator, Window);
  std::memcpy(copy, text.data(), n);
  return ScanBytes(copy, separator);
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
  const auto piece = [&](std::size_t end) {
    pieces.emplace_back(text.data() + start, end - start);
  };
  for (std::size_t base = 0; base < n; base += Window) {
    const WindowBits bits = ScanWindow(text, base, separator);
    if (bits.quoted) return false;
    // A piece starts at a byte that follows a separator and ends at a separator that follows
    // a byte of a piece; starts and ends alternate, so they pair up without a test per byte.
    const std::uint64_t separators = bits.separators;
    const std::uint64_t before = (separators << 1) | (afterSeparator ? 1 : 0);
    std::uint64_t starts = ~separators & before;
    std::uint64_t ends = separators & ~before;
    afterSeparator = (separators >> (Window - 1)) != 0;
    if (inPiece && ends != 0) {
      piece(base + FirstBit(ends));
      ends &= ends - 1;
      inPiece = false;
    }
    // A piece still open has no end here, and then no start follows it here either: every end
    // left has its start before it in this window, and one start may be left over.
    while (ends != 0) {
      const unsigned first = FirstBit(starts);
      pieces.emplace_back(text.data() + base + first, FirstBit(ends) - first);
      starts &= starts - 1;
      ends &= ends - 1;
    }
    if (starts != 0) {
      start = base + FirstBit(starts);
      inPiece = true;
    }
  }
  if (inPiece) piece(n);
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
