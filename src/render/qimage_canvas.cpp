#include "render/qimage_canvas.h"

#include <QPainter>
#include <algorithm>
#include <limits>
#include <new>
#include <vector>

#include "io/codec.h"
#include "io/large_buffer.h"
#include "model/error.h"
#include "render/colour.h"
#include "render/fonts.h"

namespace lumo {

namespace {

// A step of drawing pending rows writes about this much of the picture: a few tens of
// milliseconds for the most crowded graph.
constexpr std::int64_t PendingStepBytes = 8 * 1024 * 1024;
// Texts longer than this are drawn straight through QPainter instead of from the cache.
constexpr std::size_t LongestCachedText = 256;
// Enough for the labels of several thousand trains: a label's ink takes about a hundred bytes.
constexpr std::size_t InkCacheBytes = 2 * 1024 * 1024;

// A picture on a buffer of its own (see LargeBuffer), freed with the last image that shares it.
// Null when there is not enough memory.
QImage NewPicture(int width, int height) {
  const auto stride = static_cast<std::size_t>(width) * sizeof(QRgb);
  LargeBuffer* buffer = nullptr;
  try {
    buffer = new LargeBuffer(stride * static_cast<std::size_t>(height));
  } catch (const std::bad_alloc&) {
    return QImage();
  }
  QImage picture(
      reinterpret_cast<uchar*>(buffer->Data()), width, height, static_cast<qsizetype>(stride),
      QImage::Format_RGB32, [](void* owned) { delete static_cast<LargeBuffer*>(owned); }, buffer);
  // Qt does not take a buffer for a picture it refuses.
  if (picture.isNull()) delete buffer;
  return picture;
}

}  // namespace

QImageCanvas::QImageCanvas(QSize controlSize)
    : controlSize_(controlSize),
      font_(GraphFont()),
      metrics_(font_),
      inks_(InkCacheBytes),
      scratch_(font_, metrics_.ascent(), metrics_.height()),
      glyphInks_(font_),
      brush_(WhitePixel),
      pen_(BlackPixel) {
  fontAscent_ = metrics_.ascent();
  fontHeight_ = metrics_.height();
}

QImageCanvas::~QImageCanvas() = default;

bool QImageCanvas::BeginDrawing() {
  if (pixels_) return true;
  if (image_.isNull()) return false;
  // Drawn over as it is: it must be whole first.
  if (!limit_) CompletePicture();
  pixels_ = reinterpret_cast<QRgb*>(image_.bits());  // unshares the buffer once
  stride_ = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  queue_.Start(Pixels());
  if (limit_) queue_.LimitRows(limit_->top, limit_->bottom);
  return true;
}

const QImage& QImageCanvas::ImageOfRows(int top, int bottom) const {
  DrawPendingBetween(top, bottom);
  queue_.Draw();
  return image_;
}

PixelRows QImageCanvas::PictureRows() const {
  return {nullptr, image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)), image_.width(),
          image_.height()};
}

int QImageCanvas::PendingBandRows() const {
  return DrawingQueue::BandRows(PictureRows());
}

void QImageCanvas::DropPending() const {
  redraw_ = nullptr;
  pendingBands_.clear();
  pendingCount_ = 0;
}

void QImageCanvas::DrawInPart(int top, int bottom, std::function<void()> redraw) {
  EndDrawing();
  DropPending();
  ForgetInksIfFull();
  cleared_ = false;
  limit_ = RowLimit{top, bottom};
  // The rows of the first run are drawn, whether it ends or fails; the others wait, unless the
  // run put a blank picture in place.
  const auto afterFirstRun = [&] {
    EndDrawing();
    limit_.reset();
    if (cleared_ || image_.isNull()) return;
    const int bandRows = PendingBandRows();
    const int bands = (image_.height() + bandRows - 1) / bandRows;
    pendingBands_.assign(static_cast<std::size_t>(bands), true);
    pendingCount_ = pendingBands_.size();
    const auto [drawnTop, drawnBottom] = DrawingQueue::WholeBands(PictureRows(), top, bottom);
    for (int band = drawnTop / bandRows; band < (drawnBottom + bandRows - 1) / bandRows; ++band) {
      pendingBands_[static_cast<std::size_t>(band)] = false;
      --pendingCount_;
    }
    redraw_ = std::move(redraw);
  };
  try {
    redraw();
  } catch (...) {
    afterFirstRun();
    throw;
  }
  afterFirstRun();
}

bool QImageCanvas::Pending() const {
  return redraw_ && pendingCount_ > 0;
}

void QImageCanvas::DrawPendingBetween(int top, int bottom) const {
  // Not within a run, which has its rows limited already.
  if (!Pending() || limit_ || top >= bottom || bottom <= 0) return;
  const int bandRows = PendingBandRows();
  const auto bands = static_cast<int>(pendingBands_.size());
  int first = std::max(top, 0) / bandRows;
  int last = std::min((bottom - 1) / bandRows, bands - 1);
  while (first <= last && !pendingBands_[static_cast<std::size_t>(first)]) ++first;
  while (last >= first && !pendingBands_[static_cast<std::size_t>(last)]) --last;
  if (first > last) return;

  const QSize size = image_.size();
  limit_ = RowLimit{first * bandRows, (last + 1) * bandRows};
  try {
    redraw_();
  } catch (...) {
    // The first run told what failed; this one drew what it could, as that one did.
  }
  limit_.reset();
  if (cleared_ || image_.size() != size) {
    // The redraw no longer draws the picture it began.
    DropPending();
    return;
  }
  for (int band = first; band <= last; ++band) {
    if (pendingBands_[static_cast<std::size_t>(band)]) {
      pendingBands_[static_cast<std::size_t>(band)] = false;
      --pendingCount_;
    }
  }
  if (pendingCount_ == 0) DropPending();
}

void QImageCanvas::DrawPendingRows() const {
  if (!Pending()) return;
  const int bandRows = PendingBandRows();
  const auto bands = pendingBands_.size();
  std::size_t first = 0;
  while (!pendingBands_[first]) ++first;
  const std::int64_t bandBytes = std::int64_t{bandRows} * image_.bytesPerLine();
  std::size_t end = first + 1;
  while (end < bands && pendingBands_[end] &&
         static_cast<std::int64_t>(end + 1 - first) * bandBytes <= PendingStepBytes) {
    ++end;
  }
  DrawPendingBetween(static_cast<int>(first) * bandRows, static_cast<int>(end) * bandRows);
}

void QImageCanvas::CompletePicture() const {
  if (Pending()) DrawPendingBetween(0, image_.height());
  queue_.Draw();
}

bool QImageCanvas::DrawsRows(std::int64_t top, std::int64_t bottom) const {
  return !limit_ || pixels_ == nullptr || queue_.DrawsRows(top, bottom);
}

void QImageCanvas::EndDrawing() {
  queue_.Draw();
  pixels_ = nullptr;
  scratch_.Finish();
  // The runs of a redraw in part share the inks, each drawing other texts.
  if (!limit_ && !Pending()) ForgetInksIfFull();
}

void QImageCanvas::ForgetInksIfFull() {
  if (inksFull_) {
    inks_ = TextInkCache(InkCacheBytes);
    inksFull_ = false;
    lastKnown_ = false;
  }
}

PixelRows QImageCanvas::Pixels() const {
  return {pixels_, stride_, image_.width(), image_.height()};
}

void QImageCanvas::SetSize(int width, int height) {
  EndDrawing();
  // Drawn whole from now on.
  if (!limit_) DropPending();
  if (image_.width() == width && image_.height() == height) return;
  QImage fresh;
  if (width > 0 && height > 0) fresh = NewPicture(width, height);
  if (fresh.isNull()) {
    throw LumoError({.Kind = FailureKind::NotEnoughMemory,
                     .Value = "obraz wykresu " + std::to_string(width) + " x " +
                              std::to_string(height) + " pikseli"});
  }
  image_ = std::move(fresh);
}

void QImageCanvas::EnsurePicture() {
  EndDrawing();
  if (image_.isNull()) ClearPicture();
}

void QImageCanvas::ClearPicture() {
  EndDrawing();
  if (!limit_) DropPending();
  cleared_ = true;
  QImage blank(controlSize_, QImage::Format_RGB32);
  if (blank.isNull()) {
    throw LumoError({.Kind = FailureKind::NotEnoughMemory, .Value = "pusty obraz wykresu"});
  }
  blank.fill(WhitePixel);
  image_ = std::move(blank);
}

void QImageCanvas::SetBrushColor(TColor color) {
  brush_ = ToQRgb(color);
}

void QImageCanvas::SetPenColor(TColor color) {
  pen_ = ToQRgb(color);
}

void QImageCanvas::SetPenWidth(int width) {
  penWidth_ = width;
}

void QImageCanvas::SetPenStyle(PenStyle style) {
  penStyle_ = style;
}

void QImageCanvas::FillRect(int left, int top, int right, int bottom) {
  if (!BeginDrawing()) return;
  queue_.Fill(left, top, right, bottom, brush_);
}

void QImageCanvas::MoveTo(int x, int y) {
  current_ = QPoint(x, y);
}

void QImageCanvas::LineTo(int x, int y) {
  const QPoint from = current_;
  current_ = QPoint(x, y);
  if (!BeginDrawing()) return;
  queue_.Line(from.x(), from.y(), x, y,
              {.color = pen_, .width = penWidth_, .dotted = penStyle_ == PenStyle::Dot});
}

const QImageCanvas::Lettering& QImageCanvas::LetteringFor(std::string_view text) {
  // A label is measured, then drawn: the second time it is the last text asked for.
  if (lastKnown_ && text == lastText_) return last_;
  // Glyph by glyph, texts beyond what the cache holds cost no more than the ones in it; a cache
  // that forgot all to take them would make each ink again on every redraw. Looking them up
  // first would cost about as much as drawing them.
  if (inksFull_) {
    if (const auto placed = glyphInks_.Place(text, scratch_)) {
      return Remember(text, {placed->width, nullptr, placed->glyphs});
    }
  }
  if (const TextInk* ink = inks_.Find(text)) return Remember(text, {ink->width, ink, {}});
  std::optional<TextInk> made = glyphInks_.Compose(text, scratch_);
  if (!made) {
    const QString decoded = FromWin1250(text);
    made = scratch_.DrawText(decoded, metrics_.horizontalAdvance(decoded));
  }
  if (inks_.AddForgets(text, *made)) {
    if (!inksFull_) {
      inksFull_ = true;
      if (const auto placed = glyphInks_.Place(text, scratch_)) {
        return Remember(text, {placed->width, nullptr, placed->glyphs});
      }
    }
    // Queued texts point into the cache.
    queue_.Draw();
  }
  const TextInk& ink = inks_.Add(text, std::move(*made));
  return Remember(text, {ink.width, &ink, {}});
}

const QImageCanvas::Lettering& QImageCanvas::Remember(std::string_view text,
                                                      const Lettering& lettering) {
  lastText_.assign(text);
  last_ = lettering;
  lastKnown_ = true;
  return last_;
}

void QImageCanvas::DrawTextWithPainter(int x, int y, const QString& text) {
  queue_.Draw();
  QPainter painter(&image_);
  if (limit_) {
    const auto [top, bottom] = queue_.RowsDrawn();
    painter.setClipRect(0, top, image_.width(), bottom - top);
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(font_);
  painter.setPen(QColor(BlackPixel));
  painter.drawText(x, y + fontAscent_, text);
}

void QImageCanvas::FillTextBox(int x, int y, int width) {
  const auto clamp = [](std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
  };
  queue_.Fill(x, y, clamp(std::int64_t{x} + width), clamp(std::int64_t{y} + fontHeight_), brush_);
}

void QImageCanvas::TextOut(int x, int y, std::string_view text) {
  if (!BeginDrawing()) return;
  if (text.size() > LongestCachedText) {
    const QString decoded = FromWin1250(text);
    FillTextBox(x, y, metrics_.horizontalAdvance(decoded));
    DrawTextWithPainter(x, y, decoded);
    return;
  }
  const Lettering& lettering = LetteringFor(text);
  FillTextBox(x, y, lettering.width);
  if (lettering.whole == nullptr) {
    for (const PlacedInk& glyph : lettering.glyphs) {
      const std::int64_t glyphX = std::int64_t{x} + glyph.x;
      if (glyphX > std::numeric_limits<int>::max()) break;
      queue_.Ink(static_cast<int>(glyphX), y, *glyph.ink, BlackPixel);
    }
  } else if (lettering.whole->plain) {
    queue_.Ink(x, y, *lettering.whole, BlackPixel);
  } else {
    DrawTextWithPainter(x, y, FromWin1250(text));
  }
}

int QImageCanvas::TextWidth(std::string_view text) {
  if (text.size() > LongestCachedText) return metrics_.horizontalAdvance(FromWin1250(text));
  return LetteringFor(text).width;
}

}  // namespace lumo
