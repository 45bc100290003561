#pragma once

#include <cstdint>

namespace lumo {

struct ProductQuotient {
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;
  bool fits = true;  // false: the quotient needs more than 64 bits, and the fields mean nothing
};

// (a * b + addend) / divisor with its remainder, exact for every 64-bit operand: the sum is formed
// in 128 bits from 32-bit halves, so no compiler's wide integer type is needed. The divisor must
// not be 0.
ProductQuotient DivideProduct(std::uint64_t a, std::uint64_t b, std::uint64_t addend,
                              std::uint64_t divisor);

}  // namespace lumo
