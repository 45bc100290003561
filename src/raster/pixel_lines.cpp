#include "raster/pixel_lines.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "raster/exact_ratio.h"

namespace lumo {

namespace {

constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

// The first step i >= 0 whose move across, floor((2 * i * minor + major) / (2 * major)), is at
// least k.
std::int64_t FirstStepAcross(std::int64_t k, std::int64_t minor, std::int64_t major) {
  if (k <= 0) return 0;
  if (minor == 0) return Never;
  constexpr std::int64_t Narrow = std::int64_t{1} << 30;  // products of these fit 64 bits
  if (k < Narrow && major < Narrow) {
    const std::int64_t per = 2 * minor;
    return (major * (2 * k - 1) + per - 1) / per;
  }
  const std::uint64_t per = 2 * static_cast<std::uint64_t>(minor);
  const ProductQuotient step = DivideProduct(static_cast<std::uint64_t>(major),
                                             2 * static_cast<std::uint64_t>(k) - 1, per - 1, per);
  return !step.fits || step.quotient > static_cast<std::uint64_t>(Never)
             ? Never
             : static_cast<std::int64_t>(step.quotient);
}

}  // namespace

void DrawLinePixels(const PixelRows& picture, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                    std::int64_t y1, const LinePen& pen) {
  const std::int64_t dx = x1 - x0;
  const std::int64_t dy = y1 - y0;
  if ((dx == 0 && dy == 0) || picture.width <= 0 || picture.height <= 0) return;

  // u runs along the line's longer axis, v across it.
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const std::int64_t u0 = alongX ? x0 : y0;
  const std::int64_t v0 = alongX ? y0 : x0;
  const std::int64_t du = alongX ? dx : dy;
  const std::int64_t dv = alongX ? dy : dx;
  const std::int64_t uStep = du > 0 ? 1 : -1;
  const std::int64_t vStep = dv >= 0 ? 1 : -1;
  const std::int64_t major = std::abs(du);
  const std::int64_t minor = std::abs(dv);
  const std::int64_t uSize = alongX ? picture.width : picture.height;
  const std::int64_t vSize = alongX ? picture.height : picture.width;
  const int width = std::max(pen.width, 1);
  const std::int64_t before = width / 2;
  const std::int64_t after = (width - 1) / 2;

  // The steps whose pixels can fall inside the picture.
  std::int64_t first = 0;
  std::int64_t last = major - 1;
  if (uStep > 0) {
    first = std::max(first, -u0);
    last = std::min(last, uSize - 1 - u0);
  } else {
    first = std::max(first, u0 - (uSize - 1));
    last = std::min(last, u0);
  }
  const std::int64_t vLow = -after;  // the step's own pixel, where the pen still reaches inside
  const std::int64_t vHigh = vSize - 1 + before;
  const std::int64_t acrossLow = vStep > 0 ? vLow - v0 : v0 - vHigh;
  const std::int64_t acrossHigh = vStep > 0 ? vHigh - v0 : v0 - vLow;
  if (acrossHigh < 0) return;
  first = std::max(first, FirstStepAcross(acrossLow, minor, major));
  const std::int64_t beyond = FirstStepAcross(acrossHigh + 1, minor, major);
  if (beyond != Never) last = std::min(last, beyond - 1);
  // Before rounding up to a dot: first may be Never, a line that stays beyond the picture.
  if (first > last) return;
  if (pen.dotted) first = (first + 2) / 3 * 3;
  if (first > last) return;

  std::uint32_t* const pixels = picture.pixels;
  const std::int64_t stride = picture.stride;
  const std::uint32_t color = pen.color;

  if (minor == 0 && !pen.dotted && alongX) {
    const std::int64_t left = uStep > 0 ? u0 + first : u0 - last;
    for (std::int64_t v = std::max<std::int64_t>(v0 - before, 0);
         v <= std::min<std::int64_t>(v0 + after, vSize - 1); ++v) {
      std::fill_n(pixels + v * stride + left, last - first + 1, color);
    }
    return;
  }

  // Step i moves across by q, with 2 * i * minor + major = 2 * major * q + rest.
  std::int64_t q = 0;
  std::int64_t rest = 0;
  if (first < (std::int64_t{1} << 30) && major < (std::int64_t{1} << 30)) {
    const std::int64_t start = 2 * first * minor + major;
    q = start / (2 * major);
    rest = start % (2 * major);
  } else {
    // Far from the picture's origin: 2 * first * minor needs more than 64 bits.
    const ProductQuotient step =
        DivideProduct(2 * static_cast<std::uint64_t>(first), static_cast<std::uint64_t>(minor),
                      static_cast<std::uint64_t>(major), 2 * static_cast<std::uint64_t>(major));
    q = static_cast<std::int64_t>(step.quotient);
    rest = static_cast<std::int64_t>(step.remainder);
  }
  const std::int64_t stepsEach = pen.dotted ? 3 : 1;
  const std::int64_t restEach = 2 * minor * stepsEach;
  const std::int64_t restFull = 2 * major;
  const std::int64_t uStride = alongX ? 1 : stride;
  const std::int64_t vStride = alongX ? stride : 1;
  if (before == 0 && after == 0) {
    // Every step's pixel lies inside the picture: walk its offset.
    std::int64_t pixel = (u0 + uStep * first) * uStride + (v0 + vStep * q) * vStride;
    const std::int64_t along = uStep * uStride * stepsEach;
    const std::int64_t across = vStep * vStride;
    const std::int64_t count = (last - first) / stepsEach + 1;
    if (stepsEach == 1) {
      // At most one move across a step; without a branch, which would guess wrong often.
      for (std::int64_t n = 0; n < count; ++n) {
        pixels[pixel] = color;
        rest += restEach;
        const std::int64_t over = rest >= restFull ? 1 : 0;
        rest -= over * restFull;
        pixel += along + over * across;
      }
      return;
    }
    for (std::int64_t n = 0; n < count; ++n) {
      pixels[pixel] = color;
      pixel += along;
      rest += restEach;
      while (rest >= restFull) {
        rest -= restFull;
        pixel += across;
      }
    }
    return;
  }
  for (std::int64_t i = first; i <= last; i += stepsEach) {
    const std::int64_t u = u0 + uStep * i;
    const std::int64_t v = v0 + vStep * q;
    const std::int64_t low = std::max<std::int64_t>(v - before, 0);
    const std::int64_t high = std::min<std::int64_t>(v + after, vSize - 1);
    for (std::int64_t w = low; w <= high; ++w) pixels[u * uStride + w * vStride] = color;
    rest += restEach;
    while (rest >= restFull) {
      rest -= restFull;
      ++q;
    }
  }
}

}  // namespace lumo
