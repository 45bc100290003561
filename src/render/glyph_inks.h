#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "raster/compose_ink.h"
#include "raster/text_ink_cache.h"
#include "render/ink_scratch.h"

namespace lumo {

// Inks of texts put together from the inks of their glyphs, so that a redraw of thousands of
// labels asks Qt to shape and draw only a few dozen glyphs.
//
// Without antialiasing QPainter draws a text glyph by glyph, each at its pen position, and a
// glyph sets the same pixels wherever it lands on the same fraction of a pixel: each glyph is
// drawn once for every fraction it starts on. A text is put together only when shaping puts
// its glyphs one after another at their own advances, which is asked of Qt once for each
// character and each pair of neighbours; any other text is left to be drawn whole.
class GlyphInks {
 public:
  explicit GlyphInks(const QFont& font);

  // The ink and advance of a Windows-1250 text as QPainter::drawText draws it, or nothing.
  std::optional<TextInk> Compose(std::string_view text, InkScratch& scratch);

  // A text's glyphs, each ink at its pen position, whose inks drawn one after another set the
  // pixels of Compose's ink; valid until the next call. Nothing when the text is not put
  // together, or when a glyph reaches beyond where Compose keeps ink.
  struct Placed {
    std::span<const PlacedInk> glyphs;
    int width = 0;  // the text's advance
  };
  std::optional<Placed> Place(std::string_view text, InkScratch& scratch);

 private:
  enum class Known : std::uint8_t { NotYet, Yes, No };
  struct Character {
    Known usable = Known::NotYet;
    std::uint32_t glyph = 0;
    int advance = 0;  // in 64ths of a pixel
  };

  const Character& CharacterFor(unsigned char byte);
  bool ShapedApart(unsigned char first, unsigned char second);
  // Whether Qt shapes the text into these characters' glyphs, one after another.
  bool ShapedAsGlyphs(const QString& text, std::span<const Character* const> characters) const;
  const TextInk* GlyphInk(unsigned char byte, int sixtyFourths, InkScratch& scratch);
  // Fills placed_ with the text's glyphs; gives the text's advance, or nothing.
  std::optional<int> PlaceGlyphs(std::string_view text, InkScratch& scratch);

  QFont font_;
  QRawFont rawFont_;
  std::array<Character, 256> characters_{};
  std::vector<Known> pairs_;        // [first * 256 + second]
  std::vector<int> glyphInkIndex_;  // [byte * 64 + sixtyFourths]: into glyphInks_, or below 0
  std::deque<TextInk> glyphInks_;   // never moved, so that queued drawing may point into it
  std::vector<PlacedInk> placed_;
};

}  // namespace lumo
