/*
 * Provides the integer geometry used before coordinates reach a canvas: rounding doubles to
 * bounded 64-bit integers and cutting segments to a ClipBox. ClipSegment returns a segment that
 * lies wholly inside unchanged and otherwise recomputes only the ends it cuts.
 */
#include "graph/clipping.h"

#include <cmath>

namespace lumo {

namespace {
constexpr double RoundLimit = 1152921504606846976.0;  // 2^60
}  // namespace

std::int64_t RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  // Values beyond ±2^60 are clamped before the cast, so the conversion stays in range; NaN was
  // already mapped to 0.
  if (value >= RoundLimit) return static_cast<std::int64_t>(RoundLimit);
  if (value <= -RoundLimit) return -static_cast<std::int64_t>(RoundLimit);
  // In the default rounding mode, nearbyint sends a half to the even neighbour: 2.5 becomes 2 and
  // 3.5 becomes 4.
  return static_cast<std::int64_t>(std::nearbyint(value));
}

std::optional<Segment64> ClipSegment(const Segment64& segment, const ClipBox& box) {
  if (box.Contains(segment.from) && box.Contains(segment.to)) return segment;

  // Liang-Barsky in extended precision, which holds every 64-bit coordinate exactly.
  using Real = long double;
  const Real x0 = static_cast<Real>(segment.from.x);
  const Real y0 = static_cast<Real>(segment.from.y);
  const Real dx = static_cast<Real>(segment.to.x) - x0;
  const Real dy = static_cast<Real>(segment.to.y) - y0;
  // enter and leave bound the parameter t, which runs from 0 at from to 1 at to; each box edge can
  // only narrow them.
  Real enter = 0;
  Real leave = 1;
  const auto limit = [&](Real p, Real q) {
    // The segment is inside where p * t <= q.
    if (p == 0) return q >= 0;
    const Real t = q / p;
    if (p < 0) {
      if (t > enter) enter = t;
    } else if (t < leave) {
      leave = t;
    }
    return enter <= leave;
  };
  if (!limit(-dx, x0 - static_cast<Real>(box.left)) ||
      !limit(dx, static_cast<Real>(box.right) - x0) ||
      !limit(-dy, y0 - static_cast<Real>(box.top)) ||
      !limit(dy, static_cast<Real>(box.bottom) - y0)) {
    return std::nullopt;
  }
  const auto at = [&](Real t) {
    // An end that was not cut comes back exactly, with no rounding.
    if (t == 0) return segment.from;
    if (t == 1) return segment.to;
    const Point64 p{static_cast<std::int64_t>(std::nearbyint(x0 + t * dx)),
                    static_cast<std::int64_t>(std::nearbyint(y0 + t * dy))};
    // Rounding can step just past an edge, so the point is clamped back into the box.
    return Point64{box.ClampX(p.x), box.ClampY(p.y)};
  };
  return Segment64{at(enter), at(leave)};
}

}  // namespace lumo
