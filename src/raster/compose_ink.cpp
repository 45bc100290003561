/*
 * Builds one text's ink from its glyphs' bitmaps in two passes over the same pixels. The first
 * pass finds the smallest box holding every set pixel inside the window. The second pass sets
 * those pixels in a zeroed bitmap of that box, so glyphs that overlap simply OR their pixels
 * together.
 */
#include "raster/compose_ink.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>

namespace lumo {

namespace {

// Calls visit(x, y) for every set pixel of the placed glyphs that lies within the window.
template <typename Visit>
void ForEachPixel(std::span<const PlacedInk> glyphs, InkWindow window, Visit visit) {
  for (const PlacedInk& glyph : glyphs) {
    const TextInk& ink = *glyph.ink;
    const int wordsARow = ink.WordsARow();
    for (int row = 0; row < ink.rows; ++row) {
      const int y = ink.top + row;
      if (y < window.top || y >= window.bottom) continue;
      const std::uint64_t* bits =
          ink.bits.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(wordsARow);
      for (int w = 0; w < wordsARow; ++w) {
        // Clearing the lowest set bit each time visits only set pixels; word 0b1010 gives bit 1,
        // then bit 3.
        for (std::uint64_t word = bits[w]; word != 0; word &= word - 1) {
          const int x = glyph.x + ink.left + 64 * w + std::countr_zero(word);
          if (x >= window.left && x < window.right) visit(x, y);
        }
      }
    }
  }
}

}  // namespace

TextInk ComposeInk(std::span<const PlacedInk> glyphs, int width, InkWindow window) {
  TextInk ink;
  ink.width = width;
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
  ForEachPixel(glyphs, window, [&](int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  });
  // With no pixel in the window, right stays below left: the ink keeps its width but has zero rows
  // and no bits.
  if (right < left) return ink;
  ink.left = left;
  ink.top = top;
  ink.columns = right - left + 1;
  ink.rows = bottom - top + 1;
  const auto wordsARow = static_cast<std::size_t>(ink.WordsARow());
  ink.bits.assign(wordsARow * static_cast<std::size_t>(ink.rows), 0);
  ForEachPixel(glyphs, window, [&](int x, int y) {
    const auto column = static_cast<std::size_t>(x - left);
    // Column 70 of a row lands in word 1, bit 6.
    ink.bits[static_cast<std::size_t>(y - top) * wordsARow + column / 64] |= std::uint64_t{1}
                                                                             << (column % 64);
  });
  return ink;
}

}  // namespace lumo
