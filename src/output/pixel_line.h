#pragma once

namespace lumo {

// A line of the picture as a vector line: from and to in the picture's units, one a pixel.
struct PixelLine {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  // Dotted lines: the length of one dot along the line, in pixels (a gap is two dots); 0 for a
  // solid line.
  double dot = 0;
};

// The vector line that, stroked width pixels wide with flat ends, covers the pixels the picture
// sets for the line from (x1, y1) to (x2, y2). Nothing for a line of no length.
PixelLine LineThroughPixels(int x1, int y1, int x2, int y2, int width, bool dotted);

}  // namespace lumo
