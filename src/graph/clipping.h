#pragma once

#include <cstdint>
#include <optional>

namespace lumo {

// Rounds to the nearest whole number, a half to the even neighbour. Results are kept within
// +-2^60 so that sums of a few of them cannot overflow; values that are not numbers give 0.
std::int64_t RoundHalfEven(double value);

struct Point64 {
  std::int64_t x = 0;
  std::int64_t y = 0;
  bool operator==(const Point64&) const = default;
};

struct Segment64 {
  Point64 from;
  Point64 to;
  bool operator==(const Segment64&) const = default;
};

// A rectangle, edges included, that every coordinate handed to a canvas is kept within: the
// picture with a margin wide enough that nothing drawn outside it can reach into the picture.
struct ClipBox {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;

  bool Contains(Point64 p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
  std::int64_t ClampX(std::int64_t x) const { return x < left ? left : (x > right ? right : x); }
  std::int64_t ClampY(std::int64_t y) const { return y < top ? top : (y > bottom ? bottom : y); }
};

// The part of the segment inside the box, or nothing when it misses the box. A segment that
// lies wholly inside comes back unchanged; a cut end is rounded to the nearest pixel.
std::optional<Segment64> ClipSegment(const Segment64& segment, const ClipBox& box);

}  // namespace lumo
