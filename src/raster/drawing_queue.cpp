#include "raster/drawing_queue.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <tuple>

namespace lumo {

namespace {

// A band of rows of at most this size stays in the processor's third-level cache, within the
// share of one core of eight. A band of the size of a second-level cache would hold so few
// operations of each queue of a crowded graph that the band is read from memory anew for every
// queue: a redraw of 100,000 trains takes a fifth longer in bands of 384 KB.
constexpr std::int64_t BandBytes = 3 * 1024 * 1024;

}  // namespace

void DrawingQueue::Start(const PixelRows& picture) {
  picture_ = picture;
  rowsTop_ = 0;
  rowsBottom_ = picture.height;
  operations_.clear();
  penWidths_.clear();
  // All at once: grown step by step, the queue would at its last step take half as much again.
  // Pages of it that a small picture's few operations never reach are never touched.
  operations_.reserve(MostOperations);
}

void DrawingQueue::LimitRows(int top, int bottom) {
  Draw();
  std::tie(rowsTop_, rowsBottom_) = WholeBands(picture_, top, bottom);
}

std::pair<int, int> DrawingQueue::WholeBands(const PixelRows& picture, int top, int bottom) {
  const int bandRows = BandRows(picture);
  top = std::clamp(top, 0, picture.height);
  bottom = std::clamp(bottom, top, picture.height);
  const int first = top / bandRows * bandRows;
  if (top == bottom) return {first, first};
  return {first, static_cast<int>(std::min<std::int64_t>(
                     (std::int64_t{bottom} + bandRows - 1) / bandRows * bandRows, picture.height))};
}

DrawingQueue::Rows DrawingQueue::RowsOf(const Operation& operation) const {
  switch (operation.kind) {
    case Kind::Fill:
      return {operation.y, operation.far.y};
    case Kind::Line: {
      // Rows a thick pen can reach, on either side of the line's own.
      const std::int64_t reach = std::max(penWidths_[operation.pen], 1);
      const std::int64_t top = std::int64_t{std::min(operation.y, operation.far.y)} - reach;
      const std::int64_t bottom = std::int64_t{std::max(operation.y, operation.far.y)} + reach + 1;
      return {static_cast<int>(std::max<std::int64_t>(top, 0)),
              static_cast<int>(std::min<std::int64_t>(bottom, picture_.height))};
    }
    case Kind::Ink: {
      // Clamped at both ends: far beyond the picture, the rows would not fit an int.
      const std::int64_t top = std::int64_t{operation.y} + operation.ink->top;
      return {static_cast<int>(std::clamp<std::int64_t>(top, 0, picture_.height)),
              static_cast<int>(
                  std::clamp<std::int64_t>(top + operation.ink->rows, 0, picture_.height))};
    }
  }
  return {};
}

std::uint8_t DrawingQueue::PenFor(int width) {
  const auto found = std::find(penWidths_.begin(), penWidths_.end(), width);
  if (found != penWidths_.end()) return static_cast<std::uint8_t>(found - penWidths_.begin());
  if (penWidths_.size() > UINT8_MAX) {
    Draw();
    penWidths_.clear();
  }
  penWidths_.push_back(width);
  return static_cast<std::uint8_t>(penWidths_.size() - 1);
}

void DrawingQueue::Add(const Operation& operation) {
  const Rows rows = RowsOf(operation);
  if (rows.top >= rows.bottom || !DrawsRows(rows.top, rows.bottom)) return;
  if (operations_.size() >= MostOperations) Draw();
  operations_.push_back(operation);
}

void DrawingQueue::Fill(int left, int top, int right, int bottom, std::uint32_t color) {
  FillClipped(left, top, right, bottom, color);
}

void DrawingQueue::FillClipped(std::int64_t left, std::int64_t top, std::int64_t right,
                               std::int64_t bottom, std::uint32_t color) {
  left = std::max<std::int64_t>(left, 0);
  right = std::min<std::int64_t>(right, picture_.width);
  top = std::max<std::int64_t>(top, 0);
  bottom = std::min<std::int64_t>(bottom, picture_.height);
  if (left >= right) return;
  Add({.kind = Kind::Fill,
       .color = color,
       .x = static_cast<int>(left),
       .y = static_cast<int>(top),
       .far = {static_cast<int>(right), static_cast<int>(bottom)}});
}

void DrawingQueue::Line(int x0, int y0, int x1, int y1, const LinePen& pen) {
  if (x0 == x1 && y0 == y1) return;
  if (!pen.dotted && (x0 == x1 || y0 == y1)) {
    // The pixels DrawLinePixels gives a solid line along an axis: from its first point up to,
    // not including, its last, and the pen's width across.
    const bool horizontal = y0 == y1;
    const std::int64_t start = horizontal ? x0 : y0;
    const std::int64_t end = horizontal ? x1 : y1;
    const std::int64_t low = end > start ? start : end + 1;
    const std::int64_t high = end > start ? end : start + 1;
    const int width = std::max(pen.width, 1);
    const std::int64_t across = horizontal ? y0 : x0;
    const std::int64_t acrossLow = across - width / 2;
    const std::int64_t acrossHigh = across + (width - 1) / 2 + 1;
    if (horizontal) {
      FillClipped(low, acrossLow, high, acrossHigh, pen.color);
    } else {
      FillClipped(acrossLow, low, acrossHigh, high, pen.color);
    }
    return;
  }
  Add({.kind = Kind::Line,
       .dotted = pen.dotted,
       .pen = PenFor(pen.width),
       .color = pen.color,
       .x = x0,
       .y = y0,
       .far = {x1, y1}});
}

void DrawingQueue::Ink(int x, int y, const TextInk& ink, std::uint32_t color) {
  if (ink.rows == 0) return;
  Add({.kind = Kind::Ink, .color = color, .x = x, .y = y, .ink = &ink});
}

namespace {

void FillSpan(std::uint32_t* row, int left, int right, std::uint32_t color) {
  // A colour of four equal bytes, such as white, goes through memset, the fastest fill there is.
  if (color == (color & 0xFFu) * 0x01010101u) {
    std::memset(row + left, static_cast<int>(color & 0xFFu),
                static_cast<std::size_t>(right - left) * sizeof(std::uint32_t));
  } else {
    std::fill(row + left, row + right, color);
  }
}

}  // namespace

// Walks the band's operations from the last: what a fill of all the band's rows covers, no
// earlier fill needs to write, as nothing it fills there can show.
void DrawingQueue::FindVisibleSpans(int bandTop, int bandBottom, std::uint32_t first,
                                    std::uint32_t end) {
  covered_.clear();
  visible_.clear();
  for (std::uint32_t k = end; k-- > first;) {
    const Operation& operation = operations_[byBand_[k]];
    if (operation.kind != Kind::Fill) continue;
    int left = operation.x;
    // covered_ is sorted, its spans apart from each other.
    const auto from = std::upper_bound(covered_.begin(), covered_.end(), left,
                                       [](int x, const Span& span) { return x < span.right; });
    for (auto span = from; span != covered_.end(); ++span) {
      if (span->left >= operation.far.x) break;
      if (span->left > left) visible_.push_back({k, {left, span->left}});
      left = std::max(left, span->right);
    }
    if (left < operation.far.x) visible_.push_back({k, {left, operation.far.x}});

    if (operation.y > bandTop || operation.far.y < bandBottom) continue;
    Span added{operation.x, operation.far.x};
    auto place = std::lower_bound(covered_.begin(), covered_.end(), added.left,
                                  [](const Span& span, int x) { return span.right < x; });
    auto last = place;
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
  auto piece = visible_.rbegin();
  for (std::uint32_t k = first; k < end;) {
    const Operation& operation = operations_[byBand_[k]];
    if (operation.kind != Kind::Fill) {
      DrawInBand(operation, bandTop, bandBottom);
      ++k;
      continue;
    }
    // Fills one after another are made row by row, each row from left to right in their order,
    // so that memory is written in sequence.
    fillRun_.clear();
    int runTop = bandBottom;
    int runBottom = bandTop;
    for (; k < end && operations_[byBand_[k]].kind == Kind::Fill; ++k) {
      const Operation& fill = operations_[byBand_[k]];
      for (; piece != visible_.rend() && piece->first == k; ++piece) {
        fillRun_.push_back({piece->second, std::max(fill.y, bandTop),
                            std::min(fill.far.y, bandBottom), fill.color});
        runTop = std::min(runTop, fillRun_.back().top);
        runBottom = std::max(runBottom, fillRun_.back().bottom);
      }
    }
    for (std::int64_t y = runTop; y < runBottom; ++y) {
      std::uint32_t* const row = picture_.pixels + y * picture_.stride;
      for (const FillPiece& fill : fillRun_) {
        if (y >= fill.top && y < fill.bottom) {
          FillSpan(row, fill.span.left, fill.span.right, fill.color);
        }
      }
    }
  }
}

void DrawingQueue::DrawInBand(const Operation& operation, int bandTop, int bandBottom) const {
  const PixelRows band{picture_.pixels + bandTop * picture_.stride, picture_.stride, picture_.width,
                       bandBottom - bandTop};
  switch (operation.kind) {
    case Kind::Fill:
      for (std::int64_t y = std::max(operation.y, bandTop);
           y < std::min(operation.far.y, bandBottom); ++y) {
        FillSpan(picture_.pixels + y * picture_.stride, operation.x, operation.far.x,
                 operation.color);
      }
      break;
    case Kind::Line: {
      // The rule of a line does not change when the line and the picture move together.
      const std::int64_t y0 = std::int64_t{operation.y} - bandTop;
      const std::int64_t y1 = std::int64_t{operation.far.y} - bandTop;
      DrawLinePixels(band, operation.x, y0, operation.far.x, y1,
                     {.color = operation.color,
                      .width = penWidths_[operation.pen],
                      .dotted = operation.dotted});
      break;
    }
    case Kind::Ink:
      DrawInk(band, operation.x, std::int64_t{operation.y} - bandTop, *operation.ink,
              operation.color);
      break;
  }
}

int DrawingQueue::BandRows(const PixelRows& picture) {
  const std::int64_t rowBytes = std::max<std::int64_t>(picture.stride, 1) * 4;
  return static_cast<int>(
      std::bit_floor(static_cast<std::uint64_t>(std::max<std::int64_t>(1, BandBytes / rowBytes))));
}

void DrawingQueue::Draw() {
  if (operations_.empty()) return;
  // A power of two, so that finding an operation's bands is a shift.
  const int bandRows = BandRows(picture_);
  const int bandShift = std::countr_zero(static_cast<unsigned>(bandRows));
  const int bands = (picture_.height + bandRows - 1) / bandRows;

  // Each operation listed under every band it touches, in the order queued.
  bandStarts_.assign(static_cast<std::size_t>(bands) + 1, 0);
  // Bands outside the rows drawn are left empty.
  const auto bandsOf = [&](const Operation& operation) {
    const Rows rows = RowsOf(operation);
    return std::pair{std::max(rows.top, rowsTop_) >> bandShift,
                     (std::min(rows.bottom, rowsBottom_) - 1) >> bandShift};
  };
  for (const Operation& operation : operations_) {
    const auto [first, last] = bandsOf(operation);
    for (int band = first; band <= last; ++band) {
      ++bandStarts_[static_cast<std::size_t>(band) + 1];
    }
  }
  for (int band = 0; band < bands; ++band) {
    bandStarts_[static_cast<std::size_t>(band) + 1] += bandStarts_[static_cast<std::size_t>(band)];
  }
  byBand_.resize(bandStarts_.back());
  std::vector<std::uint32_t> next(bandStarts_.begin(), bandStarts_.end() - 1);
  for (std::uint32_t i = 0; i < operations_.size(); ++i) {
    const auto [first, last] = bandsOf(operations_[i]);
    for (int band = first; band <= last; ++band) {
      byBand_[next[static_cast<std::size_t>(band)]++] = i;
    }
  }

  for (int band = rowsTop_ >> bandShift; band < bands && band * bandRows < rowsBottom_; ++band) {
    const int top = band * bandRows;
    const int bottom = std::min(top + bandRows, picture_.height);
    DrawBand(top, bottom, bandStarts_[static_cast<std::size_t>(band)],
             bandStarts_[static_cast<std::size_t>(band) + 1]);
  }
  operations_.clear();
}

}  // namespace lumo
