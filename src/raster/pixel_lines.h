#pragma once

#include <cstdint>

namespace lumo {

// A picture's pixels as rows of 32-bit words.
struct PixelRows {
  std::uint32_t* pixels = nullptr;
  std::int64_t stride = 0;  // words from one row to the next
  int width = 0;
  int height = 0;
};

struct LinePen {
  std::uint32_t color = 0;
  int width = 1;  // below 1 counts as 1
  bool dotted = false;
};

// Draws the line from (x0, y0) towards (x1, y1), leaving out the end pixel; only the pixels
// inside the picture are written, whatever the coordinates.
//
// The line takes n = max(|dx|, |dy|) steps along its longer axis. Step i (0 <= i < n) moves
// i pixels along that axis and floor((2 * i * minor + n) / (2 * n)) pixels across it, where
// minor is the line's extent across; a tie between |dx| and |dy| counts as along x. A dotted
// line paints only the steps i = 0, 3, 6, ... (1 on, 2 off from its start). A pen of width w
// paints at each step w pixels across the line, from w / 2 before the step's pixel to
// (w - 1) / 2 after it: a horizontal line of width 2 at y covers the rows y - 1 and y.
// Coordinates are kept within +-2^40.
void DrawLinePixels(const PixelRows& picture, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                    std::int64_t y1, const LinePen& pen);

}  // namespace lumo
