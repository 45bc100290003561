#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "raster/pixel_lines.h"

namespace lumo {

// One-colour ink of a drawn text: the pixels of a box relative to the text's top-left corner,
// one bit each, rows of (columns + 63) / 64 words, the lowest bit of a word first.
struct TextInk {
  int width = 0;      // the text's advance
  bool plain = true;  // false: the ink is not one colour and has to be drawn some other way
  int left = 0;
  int top = 0;
  int columns = 0;
  int rows = 0;
  std::vector<std::uint64_t> bits;

  int WordsARow() const { return (columns + 63) / 64; }
};

// Texts measured and inked once, kept within a number of bytes: when one more does not fit, all
// are forgotten and the cache starts again.
class TextInkCache {
 public:
  explicit TextInkCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

  // Valid until the next Add.
  const TextInk* Find(std::string_view text) const;
  // Whether adding the text would forget the others first.
  bool AddForgets(std::string_view text, const TextInk& ink) const;
  const TextInk& Add(std::string_view text, TextInk ink);
  std::size_t BytesUsed() const { return used_; }
  std::size_t Size() const { return entries_.size(); }

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };

  std::size_t budget_;
  std::size_t used_ = 0;
  std::unordered_map<std::string, TextInk, TextHash, std::equal_to<>> entries_;
};

// Paints the set bits of the ink in the colour, the text's top-left corner at (x, y).
void DrawInk(const PixelRows& picture, std::int64_t x, std::int64_t y, const TextInk& ink,
             std::uint32_t color);

}  // namespace lumo
