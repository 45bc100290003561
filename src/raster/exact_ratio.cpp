#include "raster/exact_ratio.h"

namespace lumo {

ProductQuotient DivideProduct(std::uint64_t a, std::uint64_t b, std::uint64_t addend,
                              std::uint64_t divisor) {
  constexpr std::uint64_t Half = 0xFFFFFFFFu;
  const std::uint64_t aLow = a & Half, aHigh = a >> 32;
  const std::uint64_t bLow = b & Half, bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & Half) + (highLow & Half);
  std::uint64_t high = aHigh * bHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
  std::uint64_t low = (lowLow & Half) | (middle << 32);
  low += addend;
  if (low < addend) ++high;  // (2^64 - 1)^2 + 2^64 - 1 < 2^128: the carry always fits

  // A high word at or above the divisor leaves a quotient of 64 bits or more.
  if (high >= divisor) return {.fits = false};
  // Long division one bit at a time; the remainder stays below the divisor.
  ProductQuotient result{.remainder = high};
  for (int bit = 63; bit >= 0; --bit) {
    const bool carry = (result.remainder >> 63) != 0;
    result.remainder = (result.remainder << 1) | ((low >> bit) & 1u);
    result.quotient <<= 1;
    if (carry || result.remainder >= divisor) {
      result.remainder -= divisor;
      result.quotient |= 1u;
    }
  }
  return result;
}

}  // namespace lumo
