/*
 * Checks that DrawInk, given 64-bit positions, paints only the part of a 3 x 2 ink block that
 * falls inside a 4 x 3 picture. It writes no guard word, even for positions beyond the range of
 * int.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "raster/text_ink_cache.h"

namespace lumo {
namespace {

struct InkCase {
  const char* name;
  std::int64_t x, y;
  std::vector<std::string> expected;  // the picture's rows: '#' inked, '.' untouched
};

// A 3 x 2 block of ink on a 4 x 3 picture with guard words before and after it.
class InkPlacement : public ::testing::TestWithParam<InkCase> {};

TEST_P(InkPlacement, PaintsOnlyTheVisiblePart) {
  const InkCase& c = GetParam();
  constexpr int Width = 4, Height = 3, Guard = 16;
  constexpr std::uint32_t Blank = 0x5A5A5A5Au, Ink = 7;
  std::vector<std::uint32_t> words(Guard + Width * Height + Guard, Blank);
  const PixelRows picture{words.data() + Guard, Width, Width, Height};
  // Each row word 0b111 sets columns 0 to 2.
  const TextInk ink{.left = 0, .top = 0, .columns = 3, .rows = 2, .bits = {0b111, 0b111}};
  DrawInk(picture, c.x, c.y, ink, Ink);

  std::vector<std::string> rows;
  for (int y = 0; y < Height; ++y) {
    std::string& row = rows.emplace_back();
    // Reads the picture back as text, '#' wherever a pixel holds the ink colour.
    for (int x = 0; x < Width; ++x) row += picture.pixels[y * Width + x] == Ink ? '#' : '.';
  }
  EXPECT_EQ(rows, c.expected);
  for (int i = 0; i < Guard; ++i) {
    EXPECT_EQ(words[static_cast<std::size_t>(i)], Blank);
    EXPECT_EQ(words[words.size() - 1 - static_cast<std::size_t>(i)], Blank);
  }
}

// At (-1, -1) the block covers columns -1 to 1 and rows -1 to 0, so only columns 0 and 1 of row 0
// show. At (2, 0) columns 2 and 3 of rows 0 and 1 show. FarAbove puts y 8 below INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    Cases, InkPlacement,
    ::testing::Values(InkCase{"Inside", 1, 1, {"....", ".###", ".###"}},
                      InkCase{"OverTheTopLeftCorner", -1, -1, {"##..", "....", "...."}},
                      InkCase{"OverTheRightEdge", 2, 0, {"..##", "..##", "...."}},
                      InkCase{"BelowTheBottom", 0, 2, {"....", "....", "###."}},
                      InkCase{
                          "FarAbove", 0, -(std::int64_t{1} << 31) - 8, {"....", "....", "...."}},
                      InkCase{"FarLeft", -(std::int64_t{1} << 40), 0, {"....", "....", "...."}}),
    [](const ::testing::TestParamInfo<InkCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace lumo
