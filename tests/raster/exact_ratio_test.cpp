// The 128-bit arithmetic of the line stepping, worked without a wide integer type.

#include "raster/exact_ratio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace lumo {
namespace {

constexpr std::uint64_t Bit(int n) {
  return std::uint64_t{1} << n;
}
constexpr std::uint64_t All = ~std::uint64_t{0};

TEST(DivideProduct, GivesQuotientAndRemainderOrSaysTheQuotientDoesNotFit) {
  struct Case {
    std::uint64_t a, b, addend, divisor;
    bool fits;
    std::uint64_t quotient, remainder;
  };
  const Case cases[] = {
      {7, 3, 1, 2, true, 11, 0},
      {0, All, 4, 5, true, 0, 4},
      {Bit(62), 4, 0, 8, true, Bit(61), 0},          // a product of 65 bits
      {Bit(62) + 1, 4, 7, 8, true, Bit(61) + 1, 3},  // the low word's bits carried into the high
      {All, 1, All, 2, true, All, 0},                // the addend carries into the high word
      {Bit(41) + 3, Bit(42) - 1, Bit(30) + 6, Bit(30) + 7, true, 9007199196030977, 410970108},
      {All, All, All - 1, All, true, All, All - 1},
      {All, All, All, All, false, 0, 0},
      {Bit(63), 2, 0, 1, false, 0, 0},
      {All, All, 0, Bit(63), false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.a << " * " << c.b << " + " << c.addend << " / " << c.divisor);
    const ProductQuotient result = DivideProduct(c.a, c.b, c.addend, c.divisor);
    ASSERT_EQ(result.fits, c.fits);
    if (!c.fits) continue;
    EXPECT_EQ(result.quotient, c.quotient);
    EXPECT_EQ(result.remainder, c.remainder);
  }
}

#if defined(__SIZEOF_INT128__)
// Where the compiler has a 128-bit type, it settles random cases of every size.
TEST(DivideProduct, AgreesWithTheCompilersWideIntegers) {
  __extension__ using Wide = unsigned __int128;
  std::mt19937_64 random(14);
  const auto number = [&] { return random() >> (random() % 64); };
  for (int i = 0; i < 200'000; ++i) {
    const std::uint64_t a = number(), b = number(), addend = number(), divisor = number() | 1u;
    const Wide sum = Wide{a} * b + addend;
    const ProductQuotient result = DivideProduct(a, b, addend, divisor);
    const bool fits = sum / divisor <= All;
    ASSERT_EQ(result.fits, fits) << a << " * " << b << " + " << addend << " / " << divisor;
    if (!fits) continue;
    ASSERT_EQ(result.quotient, static_cast<std::uint64_t>(sum / divisor));
    ASSERT_EQ(result.remainder, static_cast<std::uint64_t>(sum % divisor));
  }
}
#endif

}  // namespace
}  // namespace lumo
