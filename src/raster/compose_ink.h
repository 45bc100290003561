#pragma once

#include <span>

#include "raster/text_ink_cache.h"

namespace lumo {

// A glyph's ink with its pen position, in whole pixels from the text's top-left corner.
struct PlacedInk {
  const TextInk* ink = nullptr;
  int x = 0;
};

// The box, relative to the text's top-left corner, outside which a text's ink is cut off;
// right and bottom are outside it.
struct InkWindow {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The ink of a text whose glyphs set their pixels one over another: every pixel any glyph sets,
// within the window, in the smallest box that holds them. Each glyph's ink must be plain.
TextInk ComposeInk(std::span<const PlacedInk> glyphs, int width, InkWindow window);

}  // namespace lumo
