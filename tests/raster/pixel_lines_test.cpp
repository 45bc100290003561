/*
 * Checks that DrawLinePixels writes nothing, not even into guard words before and after an 8 x 6
 * picture, for solid and dotted lines lying wholly outside it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "raster/pixel_lines.h"

namespace lumo {
namespace {

struct OutsideCase {
  const char* name;
  std::int64_t x0, y0, x1, y1;
  bool dotted;
};

// Lines that never reach the picture leave it, and the words around it, as they were.
class LineOutsideThePicture : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(LineOutsideThePicture, WritesNothing) {
  const OutsideCase& line = GetParam();
  // 64 words on each side of the picture catch writes just past either end.
  constexpr int Width = 8, Height = 6, Guard = 64;
  std::vector<std::uint32_t> words(Guard + Width * Height + Guard, 0x5A5A5A5Au);
  const PixelRows picture{words.data() + Guard, Width, Width, Height};
  DrawLinePixels(picture, line.x0, line.y0, line.x1, line.y1,
                 {.color = 1, .width = 1, .dotted = line.dotted});
  for (std::size_t i = 0; i < words.size(); ++i) ASSERT_EQ(words[i], 0x5A5A5A5Au) << i;
}

// The lines lie above, below, right and left of the picture, one of them at row 2^30 with ends a
// million pixels out. Only SolidBelow is solid.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineOutsideThePicture,
    ::testing::Values(OutsideCase{"DottedBelow", 0, 9, 7, 9, true},
                      OutsideCase{"DottedAbove", 7, -3, 0, -3, true},
                      OutsideCase{"DottedRightOfIt", 12, 0, 12, 5, true},
                      OutsideCase{"SolidBelow", 0, 9, 7, 9, false},
                      OutsideCase{"SteepDottedLeftOfIt", -2, 0, -1, 5, true},
                      OutsideCase{"FarDottedBelow", -1000000, 1 << 30, 1000000, 1 << 30, true}),
    [](const ::testing::TestParamInfo<OutsideCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace lumo
