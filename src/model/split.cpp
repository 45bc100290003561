#include "model/split.h"

#include <algorithm>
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
constexpr std::size_t Block = 16;

// Bits for bytes of the text: which are the separator, and whether any is a quote.
struct WindowBits {
  std::uint64_t separators = 0;
  bool quote = false;
};

// The 16 bytes of the text from offset on, which must lie inside it; bytes beyond its end count
// as separators. Only bytes of the text are read: the last block of a text is read as the 16
// bytes that end it, shifted into place, and a text shorter than a block from a copy.
WindowBits ScanBlock(std::string_view text, std::size_t offset, char separator) {
  const std::size_t inside = std::min(text.size() - offset, Block);
  __m128i bytes;
  unsigned shift = 0;
  if (inside == Block) {
    bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + offset));
  } else if (text.size() >= Block) {
    bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + text.size() - Block));
    shift = static_cast<unsigned>(Block - inside);
  } else {
    char copy[Block] = {};
    std::memcpy(copy, text.data() + offset, inside);
    bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(copy));
  }
  const auto mask = [&](char c) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
  };
  const unsigned beyond = 0xFFFFu << inside;
  WindowBits bits;
  bits.separators = ((mask(separator) >> shift) | beyond) & 0xFFFFu;
  bits.quote = (((mask('\'') | mask('"')) >> shift) & ~beyond) != 0;
  return bits;
}

// The 64 bytes of the text from base on, as ScanBlock gives them.
WindowBits ScanWindow(std::string_view text, std::size_t base, char separator) {
  WindowBits bits;
  for (std::size_t part = 0; part < Window / Block; ++part) {
    const std::size_t offset = base + Block * part;
    if (offset >= text.size()) {
      bits.separators |= ~std::uint64_t{0} << (Block * part);
      break;
    }
    const WindowBits block = ScanBlock(text, offset, separator);
    bits.separators |= block.separators << (Block * part);
    bits.quote = bits.quote || block.quote;
  }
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
  const auto piece = [&](std::size_t end) {
    pieces.emplace_back(text.data() + start, end - start);
  };
  for (std::size_t base = 0; base < n; base += Window) {
    const WindowBits bits = ScanWindow(text, base, separator);
    if (bits.quote) return false;
    // A piece starts at a byte that follows a separator and ends at a separator that follows
    // a byte of a piece; starts and ends alternate, so they pair up without a test per byte.
    const std::uint64_t separators = bits.separators;
    const std::uint64_t before = (separators << 1) | (afterSeparator ? 1 : 0);
    std::uint64_t starts = ~separators & before;
    std::uint64_t ends = separators & ~before;
    afterSeparator = (separators >> (Window - 1)) != 0;
    if (inPiece && ends != 0) {
      piece(base + static_cast<unsigned>(std::countr_zero(ends)));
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
      piece(base + static_cast<unsigned>(std::countr_zero(ends)));
      ends &= ends - 1;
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
