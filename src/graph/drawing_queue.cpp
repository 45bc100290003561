/*
 * Queues fills, lines and text ink for a picture of 32-bit pixels and draws them in horizontal
 * bands sized to stay in cache. Start sets the picture and empties the queue. Fill, Line and Ink
 * limit each operation to the picture's rows, and Fill also to its columns, then queue it. Draw
 * runs when called and whenever the queue reaches MostOperations; it lists each operation under
 * every band it touches and draws the bands top to bottom, in queue order within each band. Inside
 * a band, the parts of fills hidden beneath a later fill of all the band's rows are skipped.
 */
#include "graph/drawing_queue.h"

#include <algorithm>
#include <cstring>

namespace lumo {

namespace {

// A band of rows of about this size stays in a second-level cache.
constexpr std::int64_t BandBytes = 256 * 1024;

}  // namespace

void DrawingQueue::Start(const PixelRows& picture) {
  picture_ = picture;
  operations_.clear();
}

void DrawingQueue::Add(const Operation& operation) {
  // Operations with no rows inside the picture are dropped, so every queued operation touches at
  // least one band.
  if (operation.top >= operation.bottom) return;
  // Drawing before pushing keeps the order: earlier operations reach the pixels before later ones.
  if (operations_.size() >= MostOperations) Draw();
  operations_.push_back(operation);
}

void DrawingQueue::Fill(int left, int top, int right, int bottom, std::uint32_t color) {
  left = std::max(left, 0);
  right = std::min(right, picture_.width);
  if (left >= right) return;
  // a to d keep the rectangle with its columns clipped; top and bottom, set next, are the picture
  // rows it covers.
  Operation fill{.kind = Kind::Fill, .color = color, .a = left, .b = top, .c = right, .d = bottom};
  fill.top = std::max(top, 0);
  fill.bottom = std::min(bottom, picture_.height);
  Add(fill);
}

void DrawingQueue::Line(int x0, int y0, int x1, int y1, const LinePen& pen) {
  // A line from a point to itself is dropped, as a line that leaves out its end pixel draws
  // nothing.
  if (x0 == x1 && y0 == y1) return;
  // Rows a thick pen can reach, on either side of the line's own.
  const std::int64_t reach = std::max(pen.width, 1);
  Operation line{.kind = Kind::Line,
                 .dotted = pen.dotted,
                 .penWidth = pen.width,
                 .color = pen.color,
                 .a = x0,
                 .b = y0,
                 .c = x1,
                 .d = y1};
  // For example, a line from y 10 to y 20 with pen width 3 covers rows 7 up to 24, with the bottom
  // row excluded.
  line.top = static_cast<int>(std::max<std::int64_t>(std::int64_t{std::min(y0, y1)} - reach, 0));
  line.bottom = static_cast<int>(
      std::min<std::int64_t>(std::int64_t{std::max(y0, y1)} + reach + 1, picture_.height));
  Add(line);
}

void DrawingQueue::Ink(int x, int y, const TextInk& ink, std::uint32_t color) {
  if (ink.rows == 0) return;
  Operation text{.kind = Kind::Ink, .color = color, .a = x, .b = y, .ink = &ink};
  // The sums are widened to 64 bits, so y plus ink.top cannot overflow before it is clamped to the
  // picture.
  text.top = static_cast<int>(std::max<std::int64_t>(std::int64_t{y} + ink.top, 0));
  text.bottom = static_cast<int>(
      std::min<std::int64_t>(std::int64_t{y} + ink.top + ink.rows, picture_.height));
  Add(text);
}

void DrawingQueue::FillInBand(const Operation& operation, Span span, int bandTop,
                              int bandBottom) const {
  const int top = std::max(operation.top, bandTop);
  const int bottom = std::min(operation.bottom, bandBottom);
  const std::uint32_t color = operation.color;
  // A colour of four equal bytes, such as white, goes through memset, the fastest fill there is.
  const bool sameBytes = color == (color & 0xFFu) * 0x01010101u;
  for (std::int64_t y = top; y < bottom; ++y) {
    std::uint32_t* const row = picture_.pixels + y * picture_.stride;
    if (sameBytes) {
      std::memset(row + span.left, static_cast<int>(color & 0xFFu),
                  static_cast<std::size_t>(span.right - span.left) * sizeof(std::uint32_t));
    } else {
      std::fill(row + span.left, row + span.right, color);
    }
  }
}

// Walks the band's operations from the last: what a fill of all the band's rows covers, no
// earlier fill needs to write, as nothing it fills there can show.
void DrawingQueue::FindVisibleSpans(int bandTop, int bandBottom, std::uint32_t first,
                                    std::uint32_t end) {
  covered_.clear();
  visible_.clear();
  // Counting down from end visits the band's operations from the last one.
  for (std::uint32_t k = end; k-- > first;) {
    const Operation& operation = operations_[byBand_[k]];
    if (operation.kind != Kind::Fill) continue;
    int left = operation.a;
    // covered_ holds disjoint spans sorted by x, each covered over the whole band by some later
    // fill.
    for (const Span& span : covered_) {  // sorted, apart from each other
      if (span.right <= left) continue;
      if (span.left >= operation.c) break;
      // Each gap between covered spans inside this fill's columns is visible; for example, a fill
      // of 0..100 with 20..30 and 50..60 covered gives 0..20, 30..50 and 60..100.
      if (span.left > left) visible_.push_back({k, {left, span.left}});
      left = std::max(left, span.right);
    }
    if (left < operation.c) visible_.push_back({k, {left, operation.c}});

    // Only a fill over every row of the band hides what lies beneath it; a shorter fill is still
    // drawn but covers nothing.
    if (operation.top > bandTop || operation.bottom < bandBottom) continue;
    Span added{operation.a, operation.c};
    auto place = std::lower_bound(covered_.begin(), covered_.end(), added.left,
                                  [](const Span& span, int x) { return span.right < x; });
    auto last = place;
    // Merges every span that overlaps or touches added, which keeps covered_ sorted and disjoint.
    while (last != covered_.end() && last->left <= added.right) {
      added.left = std::min(added.left, last->left);
      added.right = std::max(added.right, last->right);
      ++last;
    }
    place = covered_.erase(place, last);
    covered_.insert(place, added);
  }
}

void DrawingQueue::DrawBand(int bandTop, int bandBottom, std::uint32_t first, std::uint32_t end) {
  FindVisibleSpans(bandTop, bandBottom, first, end);
  // visible_ was filled from the last operation first, so reading it backwards gives the pieces in
  // ascending k.
  auto piece = visible_.rbegin();
  for (std::uint32_t k = first; k < end; ++k) {
    const Operation& operation = operations_[byBand_[k]];
    if (operation.kind != Kind::Fill) {
      DrawInBand(operation, bandTop, bandBottom);
      continue;
    }
    // A fill may have several visible pieces, or none, in which case it writes nothing.
    for (; piece != visible_.rend() && piece->first == k; ++piece) {
      FillInBand(operation, piece->second, bandTop, bandBottom);
    }
  }
}

void DrawingQueue::DrawInBand(const Operation& operation, int bandTop, int bandBottom) const {
  // A view of only the band's rows, so line and ink drawing cannot write outside the band.
  const PixelRows band{picture_.pixels + bandTop * picture_.stride, picture_.stride, picture_.width,
                       bandBottom - bandTop};
  switch (operation.kind) {
    case Kind::Fill:
      FillInBand(operation, {operation.a, operation.c}, bandTop, bandBottom);
      break;
    case Kind::Line: {
      // The rule of a line does not change when the line and the picture move together.
      const std::int64_t y0 = std::int64_t{operation.b} - bandTop;
      const std::int64_t y1 = std::int64_t{operation.d} - bandTop;
      DrawLinePixels(
          band, operation.a, y0, operation.c, y1,
          {.color = operation.color, .width = operation.penWidth, .dotted = operation.dotted});
      break;
    }
    case Kind::Ink:
      DrawInk(band, operation.a, std::int64_t{operation.b} - bandTop, *operation.ink,
              operation.color);
      break;
  }
}

void DrawingQueue::Draw() {
  if (operations_.empty()) return;
  // Four bytes per pixel of stride, and max guards against a zero stride; with a stride of 1000, a
  // row takes 4000 bytes and a band holds 65 rows (262144 / 4000).
  const std::int64_t rowBytes = std::max<std::int64_t>(picture_.stride, 1) * 4;
  const int bandRows = static_cast<int>(std::max<std::int64_t>(1, BandBytes / rowBytes));
  // Ceiling division: 130 rows in bands of 65 rows give 2 bands.
  const int bands = (picture_.height + bandRows - 1) / bandRows;

  // Each operation listed under every band it touches, in the order queued.
  bandStarts_.assign(static_cast<std::size_t>(bands) + 1, 0);
  for (const Operation& operation : operations_) {
    // bottom - 1 is the last row, and an operation whose rows cross band edges is listed under
    // each band it touches.
    for (int band = operation.top / bandRows; band <= (operation.bottom - 1) / bandRows; ++band) {
      ++bandStarts_[static_cast<std::size_t>(band) + 1];
    }
  }
  for (int band = 0; band < bands; ++band) {
    bandStarts_[static_cast<std::size_t>(band) + 1] += bandStarts_[static_cast<std::size_t>(band)];
  }
  byBand_.resize(bandStarts_.back());
  // next is each band's write position, starting at that band's start.
  std::vector<std::uint32_t> next(bandStarts_.begin(), bandStarts_.end() - 1);
  for (std::uint32_t i = 0; i < operations_.size(); ++i) {
    const Operation& operation = operations_[i];
    for (int band = operation.top / bandRows; band <= (operation.bottom - 1) / bandRows; ++band) {
      byBand_[next[static_cast<std::size_t>(band)]++] = i;
    }
  }

  for (int band = 0; band < bands; ++band) {
    const int top = band * bandRows;
    const int bottom = std::min(top + bandRows, picture_.height);
    DrawBand(top, bottom, bandStarts_[static_cast<std::size_t>(band)],
             bandStarts_[static_cast<std::size_t>(band) + 1]);
  }
  // Only the operations are cleared, so later Adds still draw on the same picture until Start is
  // called again.
  operations_.clear();
}

}  // namespace lumo
