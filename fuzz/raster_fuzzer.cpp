// Random fills, lines and text inks drawn three ways on pictures that start alike: through the
// drawing queue, straight with DrawLinePixels and DrawInk, and pixel by pixel from the rules
// pixel_lines.h and text_ink_cache.h state. All three must end with the same words, including a few
// beyond each row's columns.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "raster/drawing_queue.h"
#include "raster/pixel_lines.h"
#include "raster/text_ink_cache.h"

namespace lumo::fuzz {
namespace {

__extension__ using Wide = __int128;

// The words checked: each row's columns and a few beyond them.
constexpr std::int64_t GuardWords = 16;

struct Picture {
  // Left unset beyond the checked words: setting a whole wide picture would cost most of a run.
  std::unique_ptr<std::uint32_t[]> words;
  PixelRows rows;

  Picture(int width, int height, std::int64_t stride)
      : words(std::make_unique_for_overwrite<std::uint32_t[]>(
            static_cast<std::size_t>(stride * height))) {
    rows = {words.get(), stride, width, height};
    // Every word differs from its neighbours, so that a fill or line in the wrong place shows.
    ForEachChecked([](std::uint32_t& word, std::size_t i) {
      word = static_cast<std::uint32_t>(i * 2654435761u);
    });
  }

  template <typename Visit>
  void ForEachChecked(Visit visit) {
    const std::int64_t checked = std::min(rows.stride, rows.width + GuardWords);
    for (std::int64_t y = 0; y < rows.height; ++y) {
      for (std::int64_t x = 0; x < checked; ++x) {
        const auto i = static_cast<std::size_t>(y * rows.stride + x);
        visit(words[i], i);
      }
    }
  }

  void Set(std::int64_t x, std::int64_t y, std::uint32_t color) {
    if (x >= 0 && x < rows.width && y >= 0 && y < rows.height) {
      words[static_cast<std::size_t>(y * rows.stride + x)] = color;
    }
  }
};

struct Fill {
  int left, top, right, bottom;
  std::uint32_t color;
};
struct Line {
  int x0, y0, x1, y1;
  LinePen pen;
};
struct Ink {
  int x, y;
  const TextInk* ink;
  std::uint32_t color;
};

void ReferenceFill(Picture& picture, const Fill& fill) {
  for (std::int64_t y = std::max(fill.top, 0); y < std::min(fill.bottom, picture.rows.height);
       ++y) {
    for (std::int64_t x = std::max(fill.left, 0); x < std::min(fill.right, picture.rows.width);
         ++x) {
      picture.Set(x, y, fill.color);
    }
  }
}

// Each column (or row, for a steep line) of the picture the line crosses, from the step that
// lands there; nothing carried from one step to the next.
void ReferenceLine(Picture& picture, const Line& line) {
  const Wide dx = Wide{line.x1} - line.x0;
  const Wide dy = Wide{line.y1} - line.y0;
  const Wide absX = dx < 0 ? -dx : dx;
  const Wide absY = dy < 0 ? -dy : dy;
  const bool alongX = absX >= absY;
  const Wide major = alongX ? absX : absY;
  const Wide minor = alongX ? absY : absX;
  if (major == 0) return;
  const Wide u0 = alongX ? line.x0 : line.y0;
  const Wide v0 = alongX ? line.y0 : line.x0;
  const Wide uStep = (alongX ? dx : dy) > 0 ? 1 : -1;
  const Wide vStep = (alongX ? dy : dx) >= 0 ? 1 : -1;
  const int width = std::max(line.pen.width, 1);
  const int uSize = alongX ? picture.rows.width : picture.rows.height;
  for (int u = 0; u < uSize; ++u) {
    const Wide i = (u - u0) * uStep;
    if (i < 0 || i >= major || (line.pen.dotted && i % 3 != 0)) continue;
    const Wide v = v0 + vStep * ((2 * i * minor + major) / (2 * major));
    for (Wide w = v - width / 2; w <= v + (width - 1) / 2; ++w) {
      if (w < 0 || w >= Wide{1} << 20) continue;  // outside; keeps the conversion exact
      const auto across = static_cast<std::int64_t>(w);
      if (alongX) {
        picture.Set(u, across, line.pen.color);
      } else {
        picture.Set(across, u, line.pen.color);
      }
    }
  }
}

void ReferenceInk(Picture& picture, const Ink& ink) {
  const TextInk& text = *ink.ink;
  for (int row = 0; row < text.rows; ++row) {
    for (int column = 0; column < text.columns; ++column) {
      const std::uint64_t word =
          text.bits[static_cast<std::size_t>(row * text.WordsARow() + column / 64)];
      if ((word >> (column % 64) & 1) != 0) {
        picture.Set(std::int64_t{ink.x} + text.left + column, std::int64_t{ink.y} + text.top + row,
                    ink.color);
      }
    }
  }
}

// Mostly near the picture, sometimes anywhere an int reaches.
int Coordinate(FuzzedDataProvider& in, int size) {
  switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0:
      return in.ConsumeIntegral<int>();
    case 1:
      return in.ConsumeIntegralInRange(-70000, 70000);
    default:
      return in.ConsumeIntegralInRange(-10, size + 10);
  }
}

std::unique_ptr<TextInk> MakeInk(FuzzedDataProvider& in) {
  auto ink = std::make_unique<TextInk>();
  ink->left = in.ConsumeIntegralInRange(-8, 8);
  ink->top = in.ConsumeIntegralInRange(-8, 8);
  ink->columns = in.ConsumeIntegralInRange(0, 140);
  ink->rows = in.ConsumeIntegralInRange(0, 20);
  ink->width = ink->columns;
  ink->bits.resize(static_cast<std::size_t>(ink->rows * ink->WordsARow()));
  // Bits from a seed, so that a large ink costs the input a few bytes; none beyond the columns.
  std::uint64_t state = in.ConsumeIntegral<std::uint64_t>();
  const int density = in.ConsumeIntegralInRange(0, 3);
  for (int row = 0; row < ink->rows; ++row) {
    for (int w = 0; w < ink->WordsARow(); ++w) {
      state = state * 6364136223846793005u + 1442695040888963407u;
      std::uint64_t word = state ^ (state >> 29);
      for (int d = 0; d < density; ++d) word &= (word >> 7) | (word << 11);
      const int columnsHere = std::min(64, ink->columns - 64 * w);
      if (columnsHere < 64) word &= (std::uint64_t{1} << columnsHere) - 1;
      ink->bits[static_cast<std::size_t>(row * ink->WordsARow() + w)] = word;
    }
  }
  return ink;
}

std::string Describe(const Picture& picture, std::size_t at, std::uint32_t got,
                     std::uint32_t expected) {
  const auto stride = static_cast<std::size_t>(picture.rows.stride);
  return "picture " + std::to_string(picture.rows.width) + "x" +
         std::to_string(picture.rows.height) + " stride " + std::to_string(stride) + ": (" +
         std::to_string(at % stride) + ", " + std::to_string(at / stride) + ") is " +
         std::to_string(got) + ", expected " + std::to_string(expected);
}

void Compare(Picture& picture, const Picture& reference, const char* how) {
  picture.ForEachChecked([&](const std::uint32_t& word, std::size_t i) {
    if (word != reference.words[i]) {
      Fail(how, Describe(picture, i, word, reference.words[i]), __FILE__, __LINE__);
    }
  });
}

}  // namespace
}  // namespace lumo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumo;
  using namespace lumo::fuzz;
  FuzzedDataProvider in(data, size);
  const int width = in.ConsumeIntegralInRange(1, 150);
  // Wide rows make the queue's bands a few rows high, so that operations cross bands.
  const bool wideRows = in.ConsumeBool();
  const int height = in.ConsumeIntegralInRange(1, wideRows ? 40 : 150);
  // Rows of 32 KB make bands of 8 rows, rows of 256 KB bands of one row.
  const std::int64_t stride =
      wideRows ? (in.ConsumeBool() ? 8192 : 65536) : width + in.ConsumeIntegralInRange(0, 3);

  Picture queued(width, height, stride);
  Picture direct(width, height, stride);
  Picture reference(width, height, stride);
  DrawingQueue queue;
  queue.Start(queued.rows);
  std::vector<std::unique_ptr<TextInk>> inks;

  for (int n = 0; n < 48 && in.remaining_bytes() > 0; ++n) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
      case 0:
      case 1: {
        const Fill fill{Coordinate(in, width), Coordinate(in, height), Coordinate(in, width),
                        Coordinate(in, height), in.ConsumeIntegral<std::uint32_t>()};
        queue.Fill(fill.left, fill.top, fill.right, fill.bottom, fill.color);
        ReferenceFill(direct, fill);
        ReferenceFill(reference, fill);
        break;
      }
      case 2:
      case 3:
      case 4: {
        Line line{Coordinate(in, width), Coordinate(in, height), Coordinate(in, width),
                  Coordinate(in, height)};
        line.pen = {.color = in.ConsumeIntegral<std::uint32_t>(),
                    .width = in.ConsumeIntegralInRange(-1, 5),
                    .dotted = in.ConsumeBool()};
        queue.Line(line.x0, line.y0, line.x1, line.y1, line.pen);
        DrawLinePixels(direct.rows, line.x0, line.y0, line.x1, line.y1, line.pen);
        ReferenceLine(reference, line);
        break;
      }
      case 5:
      case 6: {
        inks.push_back(MakeInk(in));
        const Ink ink{Coordinate(in, width), Coordinate(in, height), inks.back().get(),
                      in.ConsumeIntegral<std::uint32_t>()};
        queue.Ink(ink.x, ink.y, *ink.ink, ink.color);
        DrawInk(direct.rows, ink.x, ink.y, *ink.ink, ink.color);
        ReferenceInk(reference, ink);
        break;
      }
      default:
        queue.Draw();  // what was queued so far, then go on queueing
        break;
    }
  }
  queue.Draw();
  FUZZ_CHECK(queue.Empty(), "operations left after Draw");
  Compare(direct, reference, "DrawLinePixels or DrawInk against the rules");
  Compare(queued, reference, "the drawing queue against the rules");
  return 0;
}
