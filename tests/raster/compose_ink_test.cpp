/*
 * Checks ComposeInk, which merges glyph inks placed at horizontal offsets into one ink. The merged
 * box is the smallest one holding every set pixel that lies inside a window. InkOf builds inks
 * from rows of '#' and '.', and RowsOf reads them back, so every expectation is written as a small
 * picture. The cases cover overlapping glyphs, cutting by the window, rows wider than one 64-bit
 * word, and results with no ink.
 */
#include "raster/compose_ink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumo {
namespace {

// Ink from rows of '#' (set) and '.', its box's top-left corner at (left, top).
TextInk InkOf(int left, int top, const std::vector<std::string>& rows) {
  // Bits are row-major, with WordsARow() 64-bit words per row. Pixel x of row y is bit x % 64 of
  // word y * words + x / 64.
  TextInk ink{.left = left,
              .top = top,
              .columns = static_cast<int>(rows[0].size()),
              .rows = static_cast<int>(rows.size())};
  const auto words = static_cast<std::size_t>(ink.WordsARow());
  ink.bits.assign(words * rows.size(), 0);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      if (rows[y][x] == '#') ink.bits[y * words + x / 64] |= std::uint64_t{1} << (x % 64);
    }
  }
  return ink;
}

// The ink's rows, each as wide as its box.
std::vector<std::string> RowsOf(const TextInk& ink) {
  std::vector<std::string> rows;
  const auto words = static_cast<std::size_t>(ink.WordsARow());
  for (std::size_t y = 0; y < static_cast<std::size_t>(ink.rows); ++y) {
    std::string& row = rows.emplace_back();
    for (std::size_t x = 0; x < static_cast<std::size_t>(ink.columns); ++x) {
      row += (ink.bits[y * words + x / 64] >> (x % 64)) & 1 ? '#' : '.';
    }
  }
  return rows;
}

// Large enough that nothing of these small glyphs is cut off.
constexpr InkWindow Wide{-16, -16, 200, 40};

TEST(ComposeInk, SetsEveryPixelOfOverlappingGlyphsInTheSmallestBox) {
  const TextInk bar = InkOf(0, 1, {"#", "#", "#"});
  const TextInk hook = InkOf(-1, 0, {"##.", "..#"});
  const std::vector<PlacedInk> glyphs{{&bar, 2}, {&hook, 3}, {&bar, 5}};

  // Bar at offset 2 sets column 2 on rows 1 to 3. Hook at 3 with left -1 sets columns 2 and 3 on
  // row 0 and column 4 on row 1. Bar at 5 sets column 5 on rows 1 to 3. The box is columns 2 to 5
  // and rows 0 to 3, and the width is the 7 passed in.
  const TextInk whole = ComposeInk(glyphs, 7, Wide);
  EXPECT_EQ(whole.width, 7);
  EXPECT_TRUE(whole.plain);
  EXPECT_EQ(whole.left, 2);
  EXPECT_EQ(whole.top, 0);
  EXPECT_EQ(RowsOf(whole), (std::vector<std::string>{"##..", "#.##", "#..#", "#..#"}));

  // What the window cuts off does not count for the box either.
  const TextInk cut = ComposeInk(glyphs, 7, {3, 1, 200, 3});
  EXPECT_EQ(cut.left, 4);
  EXPECT_EQ(cut.top, 1);
  EXPECT_EQ(RowsOf(cut), (std::vector<std::string>{"##", ".#"}));
}

TEST(ComposeInk, RowsLongerThanAWord) {
  const TextInk dot = InkOf(0, 0, {"#"});
  // Offsets 0, 64 and 70 are given out of order. Columns 0 to 70 make 71 columns, which need a
  // second word per row, and offset 64 is that word's first bit.
  const std::vector<PlacedInk> glyphs{{&dot, 70}, {&dot, 0}, {&dot, 64}};
  const TextInk ink = ComposeInk(glyphs, 71, Wide);
  EXPECT_EQ(ink.columns, 71);
  EXPECT_EQ(RowsOf(ink), std::vector<std::string>{"#" + std::string(63, '.') + "#....." + "#"});
}

TEST(ComposeInk, NoInkLeavesAnEmptyBox) {
  // A default ink has no bits, and a dot at offset 20 falls outside this window. All three inputs
  // give an empty 0 x 0 box with no bits that still keeps the advance of 9.
  const TextInk blank;
  const TextInk dot = InkOf(0, 0, {"#"});
  for (const std::vector<PlacedInk>& glyphs :
       {std::vector<PlacedInk>{}, std::vector<PlacedInk>{{&blank, 3}},
        std::vector<PlacedInk>{{&dot, 20}}}) {
    const TextInk ink = ComposeInk(glyphs, 9, {-2, -2, 11, 13});
    EXPECT_EQ(ink.width, 9);
    EXPECT_TRUE(ink.plain);
    EXPECT_EQ(ink.columns, 0);
    EXPECT_EQ(ink.rows, 0);
    EXPECT_EQ(ink.left, 0);
    EXPECT_TRUE(ink.bits.empty());
  }
}

}  // namespace
}  // namespace lumo
