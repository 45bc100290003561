/*
 * Keeps the inks of texts keyed by the text and charges each an estimated byte cost against a
 * fixed budget. When one more entry would go over the budget, the whole map is cleared before that
 * entry is inserted, so one pointer from Find or one reference from Add can go stale at once.
 * DrawInk walks an ink's set bits row by row. It clips rows up front and clips columns bit by bit,
 * except when the whole ink fits across the picture.
 */
#include "raster/text_ink_cache.h"

#include <algorithm>
#include <bit>

namespace lumo {

namespace {

// What one entry costs besides its bits and text: the map's node, the allocator's headers.
constexpr std::size_t EntryOverhead = 96;

std::size_t Cost(std::string_view text, const TextInk& ink) {
  // A text counts its bytes plus one only when it is longer than 15 characters. A shorter text
  // adds nothing beyond the fixed overhead.
  return EntryOverhead + (text.size() > 15 ? text.size() + 1 : 0) +
         ink.bits.size() * sizeof(std::uint64_t);
}

}  // namespace

const TextInk* TextInkCache::Find(std::string_view text) const {
  const auto found = entries_.find(text);
  return found == entries_.end() ? nullptr : &found->second;
}

bool TextInkCache::AddForgets(std::string_view text, const TextInk& ink) const {
  return used_ + Cost(text, ink) > budget_;
}

const TextInk& TextInkCache::Add(std::string_view text, TextInk ink) {
  // Cost counts bits.size(), so the capacity is shrunk first to match it.
  ink.bits.shrink_to_fit();
  const std::size_t cost = Cost(text, ink);
  if (AddForgets(text, ink)) {
    // This ends every pointer that Find handed out and every reference that an earlier Add
    // returned.
    entries_.clear();
    used_ = 0;
  }
  used_ += cost;
  return entries_.insert_or_assign(std::string(text), std::move(ink)).first->second;
}

void DrawInk(const PixelRows& picture, std::int64_t x, std::int64_t y, const TextInk& ink,
             std::uint32_t color) {
  const int wordsARow = ink.WordsARow();
  const std::int64_t left = x + ink.left;
  const bool allColumns = left >= 0 && left + ink.columns <= picture.width;
  // Ink rows above the picture are skipped. For example, y + top = -3 starts at ink row 3. For the
  // bottom, with a picture height of 100, y + top = 95 and 10 ink rows, endRow is 5.
  const int firstRow = static_cast<int>(std::clamp<std::int64_t>(-(y + ink.top), 0, ink.rows));
  const int endRow =
      static_cast<int>(std::clamp<std::int64_t>(picture.height - (y + ink.top), 0, ink.rows));
  for (int row = firstRow; row < endRow; ++row) {
    // An index, not a pointer: left may lie before the row's first pixel.
    const std::int64_t rowStart = (y + ink.top + row) * picture.stride + left;
    const std::uint64_t* const bits =
        ink.bits.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(wordsARow);
    for (int w = 0; w < wordsARow; ++w) {
      // Each pass clears the lowest set bit. For example, the word 0b1010 visits column 1, then
      // column 3.
      for (std::uint64_t word = bits[w]; word != 0; word &= word - 1) {
        const std::int64_t column = 64 * w + std::countr_zero(word);
        // When the ink fits across the picture, the per-bit bounds test is skipped.
        if (allColumns || (left + column >= 0 && left + column < picture.width)) {
          picture.pixels[rowStart + column] = color;
        }
      }
    }
  }
}

}  // namespace lumo
