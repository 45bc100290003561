#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "raster/pixel_lines.h"
#include "raster/text_ink_cache.h"

namespace lumo {

// Drawing operations held back and then carried out in bands of rows small enough to stay in
// the processor's cache: a large picture is then written about once, however many fills, lines
// and texts cover it. The pixels are those of carrying out the operations one after another.
class DrawingQueue {
 public:
  // Operations beyond this many are carried out at once, which keeps the queue within 3 MB. Each
  // time the queue is carried out the whole picture passes through the cache again: a redraw of
  // 100,000 trains takes a tenth longer with a queue of a quarter of this.
  static constexpr std::size_t MostOperations = 131072;

  // The picture the operations will be drawn on; forgets what was queued. Every row of it is
  // drawn until LimitRows.
  void Start(const PixelRows& picture);
  bool Empty() const { return operations_.empty(); }

  // Only rows top..bottom-1 are drawn from now on, rounded out to whole bands: the pixels there
  // are those of drawing every row, and the other rows are left as they are.
  void LimitRows(int top, int bottom);
  // The rows drawn, as LimitRows rounded them.
  std::pair<int, int> RowsDrawn() const { return {rowsTop_, rowsBottom_}; }
  // Whether drawing in rows top..bottom-1 can change a pixel.
  bool DrawsRows(std::int64_t top, std::int64_t bottom) const {
    return top < rowsBottom_ && bottom > rowsTop_;
  }

  void Fill(int left, int top, int right, int bottom, std::uint32_t color);
  void Line(int x0, int y0, int x1, int y1, const LinePen& pen);
  // The ink must stay as it is until the queue is drawn.
  void Ink(int x, int y, const TextInk& ink, std::uint32_t color);

  // Carries out everything queued, in order.
  void Draw();

  // The rows of the bands a picture is drawn in: a power of two.
  static int BandRows(const PixelRows& picture);
  // Rows top..bottom-1 of the picture rounded out to whole bands, as LimitRows draws them.
  static std::pair<int, int> WholeBands(const PixelRows& picture, int top, int bottom);

 private:
  enum class Kind : std::uint8_t { Fill, Line, Ink };
  // Small, so that many fit the queue: the rows an operation touches are worked out when needed.
  struct Operation {
    Kind kind = Kind::Fill;
    bool dotted = false;
    std::uint8_t pen = 0;  // a line's width, in penWidths_
    std::uint32_t color = 0;
    int x = 0, y = 0;  // fill: left, top; line: its first end; ink: where it goes
    struct Point {
      int x = 0, y = 0;
    };
    union {
      Point far{};  // fill: right, bottom; line: its last end
      const TextInk* ink;
    };
  };
  static_assert(sizeof(Operation) <= 24);

  // The rows an operation touches, bottom excluded.
  struct Rows {
    int top = 0;
    int bottom = 0;
  };

  // Columns left..right-1 of a fill, in the rows of a band.
  struct Span {
    int left = 0;
    int right = 0;
  };

  void Add(const Operation& operation);
  Rows RowsOf(const Operation& operation) const;
  std::uint8_t PenFor(int width);
  void FillClipped(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                   std::uint32_t color);
  void DrawBand(int bandTop, int bandBottom, std::uint32_t first, std::uint32_t end);
  void FindVisibleSpans(int bandTop, int bandBottom, std::uint32_t first, std::uint32_t end);
  void DrawInBand(const Operation& operation, int bandTop, int bandBottom) const;

  PixelRows picture_;
  int rowsTop_ = 0;  // the rows drawn, whole bands
  int rowsBottom_ = 0;
  std::vector<Operation> operations_;
  std::vector<int> penWidths_;             // the widths of the queued lines, each once
  std::vector<std::uint32_t> bandStarts_;  // per band of rows, where its operations begin
  std::vector<std::uint32_t> byBand_;      // operation numbers, band after band
  // While a band is drawn: the columns that later fills of all its rows cover, and the parts of
  // its fills that no later fill covers, the last fill's first.
  std::vector<Span> covered_;
  std::vector<std::pair<std::uint32_t, Span>> visible_;
  struct FillPiece {
    Span span;
    int top = 0;
    int bottom = 0;
    std::uint32_t color = 0;
  };
  std::vector<FillPiece> fillRun_;
};

}  // namespace lumo
