#include "output/pixel_line.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lumo {

// The picture's line rule in the middles of pixels: a line sets the pixels from its start up to
// its end, leaving out the end; a pen of width w covers w / 2 pixels before the line and
// (w - 1) / 2 after it across its longer axis.
PixelLine LineThroughPixels(int x1, int y1, int x2, int y2, int width, bool dotted) {
  const int dx = x2 - x1;
  const int dy = y2 - y1;
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const double across = width % 2 == 1 ? 0.5 : 0.0;
  // Going backwards, the start pixel's far edge is where the line begins.
  const double along = (alongX ? dx : dy) < 0 ? 1.0 : 0.0;
  const double shiftX = alongX ? along : across;
  const double shiftY = alongX ? across : along;
  PixelLine line{x1 + shiftX, y1 + shiftY, x2 + shiftX, y2 + shiftY};
  if (dotted) {
    // The picture counts dots in steps along the longer axis (one on, two off); a step of a
    // slanted line is longer than a pixel.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps > 0) line.dot = std::hypot(double(dx), double(dy)) / steps;
  }
  return line;
}

}  // namespace lumo
