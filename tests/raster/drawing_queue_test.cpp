/*
 * Checks DrawingQueue against the direct drawing functions. The queue is given a picture by Start,
 * collects fills, lines and text ink, and carries them out in Draw. LimitRows narrows the drawing
 * to whole bands of BandRows rows covering a row range, and RowsDrawn reports the band-rounded
 * range. The tests compare queued and direct results word for word and check that rows or ink
 * outside the picture are never written. The calls go in order: Start, then LimitRows if any, then
 * the operations, then Draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "raster/drawing_queue.h"

namespace lumo {
namespace {

// Where the ink is placed (y) and its box's top. Their sum is below INT_MIN for Above and above
// INT_MAX for Below.
struct FarInk {
  const char* name;
  int y;
  int inkTop;
};

// Text ink far beyond the picture, where the rows it covers lie beyond the ends of int, leaves
// every word as it was.
class QueuedInkFarOutside : public ::testing::TestWithParam<FarInk> {};

TEST_P(QueuedInkFarOutside, LeavesThePictureAlone) {
  constexpr int Width = 8, Height = 6;
  // Any write into the picture would change this pattern.
  constexpr std::uint32_t Blank = 0x5A5A5A5Au;
  std::vector<std::uint32_t> words(Width * Height, Blank);
  const TextInk ink{.left = 0,
                    .top = GetParam().inkTop,
                    .columns = 3,
                    .rows = 4,
                    .bits = std::vector<std::uint64_t>(4, 0b111)};
  DrawingQueue queue;
  queue.Start({words.data(), Width, Width, Height});
  queue.Ink(0, GetParam().y, ink, 1);
  queue.Draw();
  EXPECT_EQ(words, std::vector<std::uint32_t>(Width * Height, Blank));
}

INSTANTIATE_TEST_SUITE_P(Cases, QueuedInkFarOutside,
                         ::testing::Values(FarInk{"Above", INT_MIN, -8},
                                           FarInk{"Below", INT_MAX, 8}),
                         [](const ::testing::TestParamInfo<FarInk>& test) {
                           return std::string(test.param.name);
                         });

// A dotted line on the last row of a band also lies, for the next band, wholly above it.
TEST(DrawingQueue, DottedLineOnTheLastRowOfABandIsDrawnAsItself) {
  constexpr int Width = 2240;
  // The picture is two bands tall, so row band - 1 is the first band's last row.
  const int band = DrawingQueue::BandRows({nullptr, Width, Width, 1});
  const int height = 2 * band;
  std::vector<std::uint32_t> queued(std::size_t{Width} * static_cast<std::size_t>(height), 0),
      direct(queued);
  const LinePen dotted{.color = 1, .width = 1, .dotted = true};
  DrawingQueue queue;
  queue.Start({queued.data(), Width, Width, height});
  queue.Line(10, band - 1, 400, band - 1, dotted);
  queue.Draw();
  DrawLinePixels({direct.data(), Width, Width, height}, 10, band - 1, 400, band - 1, dotted);
  EXPECT_EQ(queued, direct);
  // From x 10 to 400 is 390 steps, and dotted draws steps 0, 3, ..., 387: 130 pixels.
  EXPECT_EQ(std::count(direct.begin(), direct.end(), 1u), 130);
}

// Lines of more widths than the queue tells apart at once are drawn each with its own width.
TEST(DrawingQueue, LinesOfManyWidthsKeepTheirWidths) {
  constexpr int Width = 64, Height = 600;
  std::vector<std::uint32_t> queued(std::size_t{Width} * Height, 0), direct(queued);
  DrawingQueue queue;
  queue.Start({queued.data(), Width, Width, Height});
  // Widths run 1 to 290 and then 1 to 10 again, each line with its own colour i + 1. Lines start
  // two rows apart and each ends one row lower, so neighbours overlap.
  for (int i = 0; i < 300; ++i) {
    const LinePen pen{.color = static_cast<std::uint32_t>(i + 1), .width = 1 + i % 290};
    const int y = 2 * i;
    queue.Line(0, y, Width - 1, y + 1, pen);
    // Drawn directly in the same order, so later lines cover earlier ones as they do in the queue.
    DrawLinePixels({direct.data(), Width, Width, Height}, 0, y, Width - 1, y + 1, pen);
  }
  queue.Draw();
  EXPECT_EQ(queued, direct);
}

// Drawing limited to some rows gives those rows, rounded out to whole bands, the pixels of drawing
// every row, and leaves the others alone.
TEST(DrawingQueue, RowsLimitedToAWindowAreThoseOfTheWholeDrawing) {
  constexpr int Width = 2240;
  const int band = DrawingQueue::BandRows({nullptr, Width, Width, 1});
  // Four and a half bands, so the last band is only partly inside the picture.
  const int height = 4 * band + band / 2;
  // Set bits 0b10110 are columns 1, 2 and 4 on each of 9 rows, starting 3 rows above the ink's
  // origin.
  const TextInk ink{.left = 0,
                    .top = -3,
                    .columns = 5,
                    .rows = 9,
                    .bits = std::vector<std::uint64_t>(9, 0b10110)};
  // The same operations each time: std::rand after std::srand(7).
  const auto draw = [&](DrawingQueue& queue) {
    // Cycles through a fill, a sloped line of width 1 to 3 (dotted when i % 8 == 1), a vertical
    // line of width 2, and the ink. Start points reach up to 20 pixels beyond each edge.
    for (int i = 0; i < 3000; ++i) {
      const int x = std::rand() % (Width + 40) - 20;
      const int y = std::rand() % (height + 40) - 20;
      const auto color = static_cast<std::uint32_t>(std::rand());
      switch (i % 4) {
        case 0:
          queue.Fill(x, y, x + std::rand() % 300, y + std::rand() % (2 * band), color);
          break;
        case 1:
          queue.Line(x, y, x + std::rand() % 200 - 100, y + std::rand() % (3 * band) - band,
                     {.color = color, .width = 1 + i % 3, .dotted = i % 8 == 1});
          break;
        case 2:
          queue.Line(x, y, x, y + std::rand() % 100, {.color = color, .width = 2});
          break;
        default:
          queue.Ink(x, y, ink, color);
      }
    }
  };
  constexpr std::uint32_t Untouched = 0xA5A5A5A5u;
  std::vector<std::uint32_t> whole(std::size_t{Width} * static_cast<std::size_t>(height),
                                   Untouched);
  DrawingQueue queue;
  // The same seed before each run makes every run queue the identical operations.
  std::srand(7);
  queue.Start({whole.data(), Width, Width, height});
  draw(queue);
  queue.Draw();

  // Rows asked for (top..bottom) and the band-rounded rows expected to be drawn.
  struct Window {
    int top, bottom, drawnTop, drawnBottom;
  };
  // One row in the first band; a range straddling a band edge; exactly one band; a range running
  // past the end, clamped to height; a range beyond both ends; and an empty range, which draws no
  // rows.
  for (const Window& window :
       {Window{0, 1, 0, band}, Window{band - 1, band + 1, 0, 2 * band},
        Window{band, 2 * band, band, 2 * band}, Window{3 * band + 5, height + 50, 3 * band, height},
        Window{-100, height + 100, 0, height}, Window{2 * band, 2 * band, 2 * band, 2 * band}}) {
    // A fresh buffer each time, so any row outside the drawn bands must still hold Untouched.
    std::vector<std::uint32_t> part(whole.size(), Untouched);
    std::srand(7);
    // The queue used for the whole drawing is started again on the new buffer.
    queue.Start({part.data(), Width, Width, height});
    queue.LimitRows(window.top, window.bottom);
    EXPECT_EQ(queue.RowsDrawn(), std::pair(window.drawnTop, window.drawnBottom));
    draw(queue);
    queue.Draw();
    for (int y = 0; y < height; ++y) {
      const auto row = part.begin() + static_cast<std::ptrdiff_t>(y) * Width;
      const bool drawn = y >= window.drawnTop && y < window.drawnBottom;
      // Drawn rows must equal the same rows of the whole drawing, and every other row must be left
      // untouched.
      const bool right = drawn ? std::equal(row, row + Width, whole.begin() + (row - part.begin()))
                               : std::all_of(row, row + Width,
                                             [](std::uint32_t word) { return word == Untouched; });
      ASSERT_TRUE(right) << "window " << window.top << ".." << window.bottom << ", row " << y;
    }
  }
}

}  // namespace
}  // namespace lumo
