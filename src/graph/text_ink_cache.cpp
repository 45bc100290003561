/*
 * Keeps each text's rendered ink under a byte budget and copies ink into a picture. When adding an
 * entry would pass the budget, Add forgets every entry first. DrawInk sets one pixel for each set
 * bit, skipping any that fall outside the picture.
 */
#include "graph/text_ink_cache.h"

#include <bit>

namespace lumo {

namespace {

// What one entry costs besides its bits and text: the map's node, the allocator's headers.
constexpr std::size_t EntryOverhead = 96;

std::size_t Cost(std::string_view text, const TextInk& ink) {
  // A text longer than 15 bytes is also counted with its length plus one. Shorter texts add
  // nothing beyond the overhead.
  return EntryOverhead + (text.size() > 15 ? text.size() + 1 : 0) + ink.bits.size();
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
  // The bits are shrunk first so that the cost measured matches the buffer actually kept.
  ink.bits.shrink_to_fit();
  const std::size_t cost = Cost(text, ink);
  if (AddForgets(text, ink)) {
    // The whole cache is emptied, so used_ then counts only the new entry.
    entries_.clear();
    used_ = 0;
  }
  used_ += cost;
  return entries_.insert_or_assign(std::string(text), std::move(ink)).first->second;
}

void DrawInk(const PixelRows& picture, std::int64_t x, std::int64_t y, const TextInk& ink,
             std::uint32_t color) {
  const int bytesARow = ink.BytesARow();
  const std::int64_t left = x + ink.left;
  for (int row = 0; row < ink.rows; ++row) {
    const std::int64_t py = y + ink.top + row;
    if (py < 0 || py >= picture.height) continue;
    std::uint32_t* const line = picture.pixels + py * picture.stride;
    const std::uint8_t* const bits = ink.bits.data() + static_cast<std::size_t>(row) * bytesARow;
    for (int b = 0; b < bytesARow; ++b) {
      // Each step clears the lowest set bit, and countr_zero gives its column within the byte. For
      // example, byte 0x05 sets pixels 0 and 2.
      for (unsigned byte = bits[b]; byte != 0; byte &= byte - 1) {
        const std::int64_t px = left + 8 * b + std::countr_zero(byte);
        if (px >= 0 && px < picture.width) line[px] = color;
      }
    }
  }
}

}  // namespace lumo
