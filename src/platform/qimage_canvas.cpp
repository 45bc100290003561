/*
 * Draws the graph into an RGB32 QImage, mostly by writing pixels itself. Fills, thin solid
 * straight lines and cached texts go straight into the image's buffer, while other lines go
 * through a QPainter that shares it. BeginDrawing opens the painter and takes the buffer's address
 * on the first draw. SetSize, EnsurePicture and the destructor end drawing first, since the image
 * may be replaced. Each text is rendered once and kept as runs of ink pixels, keyed by its
 * Windows-1250 bytes.
 */
#include "platform/qimage_canvas.h"

#include <QFontMetrics>
#include <QPen>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "model/error.h"
#include "platform/codec.h"

namespace lumo {

namespace {

constexpr QRgb WhitePixel = 0xFFFFFFFF;
constexpr QRgb BlackPixel = 0xFF000000;
// Texts longer than this are drawn straight through QPainter instead of from the cache.
constexpr std::size_t LongestCachedText = 256;
constexpr std::size_t MostCachedTexts = 16384;
// Room around a text's box for glyphs that reach beyond it.
constexpr int InkPadding = 16;

}  // namespace

QImageCanvas::QImageCanvas(QSize controlSize)
    : controlSize_(controlSize), font_(GraphFont()), brush_(WhitePixel), pen_(BlackPixel) {
  // The metrics are taken once: every text box is fontHeight_ tall, with its baseline fontAscent_
  // below its top.
  const QFontMetrics metrics(font_);
  fontAscent_ = metrics.ascent();
  fontHeight_ = metrics.height();
}

QImageCanvas::~QImageCanvas() {
  EndDrawing();
}

QFont QImageCanvas::GraphFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

QRgb QImageCanvas::ToRgb(TColor color) {
  // TColor keeps red in its lowest byte: 0xFF8000 becomes red 0x00, green 0x80, blue 0xFF.
  return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

bool QImageCanvas::BeginDrawing() {
  if (pixels_) return true;
  // With no picture yet, FillRect, LineTo and TextOut draw nothing.
  if (image_.isNull()) return false;
  // Unshare the buffer before the painter takes it, so that both write the same memory.
  pixels_ = reinterpret_cast<QRgb*>(image_.bits());
  // The stride is counted in pixels, so pixels_[y * stride_ + x] is pixel (x, y).
  stride_ = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  painter_.begin(&image_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setFont(font_);
  painterPenStale_ = true;
  return true;
}

void QImageCanvas::EndDrawing() {
  if (painter_.isActive()) painter_.end();
  pixels_ = nullptr;
}

void QImageCanvas::SetSize(int width, int height) {
  EndDrawing();
  // A picture of the same size keeps its pixels. A width or height of zero or less throws as well.
  if (image_.width() == width && image_.height() == height) return;
  QImage fresh;
  if (width > 0 && height > 0) fresh = QImage(width, height, QImage::Format_RGB32);
  if (fresh.isNull()) {
    throw LumoError("Not enough memory for a picture of " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels");
  }
  image_ = std::move(fresh);
}

void QImageCanvas::EnsurePicture() {
  EndDrawing();
  // Only a missing picture is replaced, by a white one at the control's size.
  if (!image_.isNull()) return;
  QImage blank(controlSize_, QImage::Format_RGB32);
  if (blank.isNull()) throw LumoError("Not enough memory for a picture");
  blank.fill(WhitePixel);
  image_ = std::move(blank);
}

void QImageCanvas::SetBrushColor(TColor color) {
  brush_ = ToRgb(color);
}

void QImageCanvas::SetPenColor(TColor color) {
  pen_ = ToRgb(color);
  painterPenStale_ = true;
}

void QImageCanvas::SetPenWidth(int width) {
  penWidth_ = width;
  painterPenStale_ = true;
}

void QImageCanvas::SetPenStyle(PenStyle style) {
  penStyle_ = style;
  painterPenStale_ = true;
}

void QImageCanvas::Fill(std::int64_t left, std::int64_t top, std::int64_t right,
                        std::int64_t bottom, QRgb color) {
  // Right and bottom are exclusive, and all four edges are clamped to the picture in 64 bits:
  // Fill(-5, 0, 3, 2) sets columns 0 to 2 of rows 0 and 1.
  left = std::max<std::int64_t>(left, 0);
  top = std::max<std::int64_t>(top, 0);
  right = std::min<std::int64_t>(right, image_.width());
  bottom = std::min<std::int64_t>(bottom, image_.height());
  if (left >= right || top >= bottom) return;
  QRgb* const first = pixels_ + top * stride_ + left;
  const std::int64_t width = right - left;
  std::fill_n(first, width, color);
  // Copying the first row is faster than filling each one.
  for (std::int64_t y = 1; y < bottom - top; ++y) {
    std::memcpy(first + y * stride_, first, static_cast<std::size_t>(width) * sizeof(QRgb));
  }
}

void QImageCanvas::SetPixel(std::int64_t x, std::int64_t y, QRgb color) {
  if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) {
    pixels_[y * stride_ + x] = color;
  }
}

void QImageCanvas::FillRect(int left, int top, int right, int bottom) {
  if (!BeginDrawing()) return;
  Fill(left, top, right, bottom, brush_);
}

void QImageCanvas::MoveTo(int x, int y) {
  current_ = QPoint(x, y);
}

void QImageCanvas::LineTo(int x, int y) {
  const QPoint from = current_;
  current_ = QPoint(x, y);
  // The current point moves even when nothing is drawn, and a line of no length draws nothing.
  if (from == current_ || !BeginDrawing()) return;
  if (!DrawStraightLine(from, current_)) DrawLineWithPainter(from, current_);
}

bool QImageCanvas::DrawStraightLine(QPoint from, QPoint to) {
  const bool horizontal = from.y() == to.y();
  if (!horizontal && from.x() != to.x()) return false;
  // QPainter restarts a dotted line's pattern where it clips the line: leave dots to it.
  if (penStyle_ != PenStyle::Solid || penWidth_ > 2) return false;

  // Along the line: from its first point up to, not including, its last.
  const std::int64_t start = horizontal ? from.x() : from.y();
  const std::int64_t end = horizontal ? to.x() : to.y();
  const std::int64_t across = horizontal ? from.y() : from.x();
  // (2,5) to (6,5) sets x 2 to 5, and (6,5) to (2,5) sets x 3 to 6, so the last point is left out
  // in either direction.
  const std::int64_t low = end > start ? start : end + 1;
  const std::int64_t high = end > start ? end : start + 1;  // one past the last pixel
  // A 2-pixel pen adds the row above, or the column to the left.
  const std::int64_t acrossLow = across - (penWidth_ == 2 ? 1 : 0);
  if (horizontal) {
    Fill(low, acrossLow, high, across + 1, pen_);
  } else {
    Fill(acrossLow, low, across + 1, high, pen_);
  }
  return true;
}

void QImageCanvas::DrawLineWithPainter(QPoint from, QPoint to) {
  // The QPen is rebuilt only after a pen setting has changed.
  if (painterPenStale_) {
    QPen pen{QColor(pen_)};
    pen.setWidth(penWidth_);
    pen.setStyle(penStyle_ == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(penWidth_ <= 1 ? Qt::SquareCap : Qt::FlatCap);
    painter_.setPen(pen);
    painterPenStale_ = false;
  }
  // A thin line's end pixel is saved and put back, so the last point stays undrawn here too, as on
  // the straight path.
  if (penWidth_ <= 1) {
    const bool endInside = image_.rect().contains(to);
    const QRgb endPixel = endInside ? pixels_[to.y() * stride_ + to.x()] : 0;
    painter_.drawLine(from, to);
    if (endInside) pixels_[to.y() * stride_ + to.x()] = endPixel;
    return;
  }
  const QPoint delta = to - from;
  QPoint shift;
  // A wide line that runs left or up along its longer axis is moved by one pixel: (10,0) to (0,3)
  // is drawn from (11,0) to (1,3).
  if (std::abs(delta.x()) >= std::abs(delta.y())) {
    if (delta.x() < 0) shift = QPoint(1, 0);
  } else if (delta.y() < 0) {
    shift = QPoint(0, 1);
  }
  painter_.drawLine(from + shift, to + shift);
}

QImageCanvas::Label& QImageCanvas::LabelFor(std::string_view text) {
  const auto found = labels_.find(text);
  if (found != labels_.end()) return found->second;
  // A full cache is emptied whole rather than trimmed.
  if (labels_.size() >= MostCachedTexts) labels_.clear();
  Label label;
  label.text = FromWin1250(text);
  label.width = QFontMetrics(font_).horizontalAdvance(label.text);
  return labels_.emplace(std::string(text), std::move(label)).first->second;
}

// Draws the text once in black on white and keeps the pixels that are not white.
void QImageCanvas::RenderInk(Label& label) const {
  QImage scratch(label.width + 2 * InkPadding, fontHeight_ + 2 * InkPadding, QImage::Format_RGB32);
  scratch.fill(WhitePixel);
  {
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font_);
    painter.setPen(QColor(BlackPixel));
    painter.drawText(InkPadding, InkPadding + fontAscent_, label.text);
  }
  for (int y = 0; y < scratch.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width();) {
      if (row[x] == WhitePixel) {
        ++x;
        continue;
      }
      // Offsets are measured from the text box's top-left corner, so ink that falls in the padding
      // gets negative or out-of-box offsets.
      InkRun run{x - InkPadding, y - InkPadding, 0, row[x]};
      // A run is a stretch of one colour along a row, so a pixel of another non-white colour
      // starts a new run.
      while (x < scratch.width() && row[x] == run.color) {
        ++run.length;
        ++x;
      }
      label.ink.push_back(run);
    }
  }
  label.rendered = true;
}

void QImageCanvas::TextOut(int x, int y, std::string_view text) {
  if (!BeginDrawing()) return;
  // Long texts skip the cache and are measured and drawn again on every call, in black, after
  // their box is filled with the brush.
  if (text.size() > LongestCachedText) {
    const QString decoded = FromWin1250(text);
    const int width = QFontMetrics(font_).horizontalAdvance(decoded);
    Fill(x, y, std::int64_t{x} + width, std::int64_t{y} + fontHeight_, brush_);
    // save and restore leave the painter's line pen as it was.
    painter_.save();
    painter_.setPen(QColor(BlackPixel));
    painter_.drawText(x, y + fontAscent_, decoded);
    painter_.restore();
    return;
  }
  Label& label = LabelFor(text);
  if (!label.rendered) RenderInk(label);
  // The box is filled with the brush first, then the ink is laid over it, clipped to the picture
  // row by row. The ink keeps the colours it was rendered in, whatever the pen.
  Fill(x, y, std::int64_t{x} + label.width, std::int64_t{y} + fontHeight_, brush_);
  for (const InkRun& run : label.ink) {
    const std::int64_t row = std::int64_t{y} + run.dy;
    if (row < 0 || row >= image_.height()) continue;
    const std::int64_t left = std::max<std::int64_t>(std::int64_t{x} + run.dx, 0);
    const std::int64_t right =
        std::min<std::int64_t>(std::int64_t{x} + run.dx + run.length, image_.width());
    if (left < right) std::fill_n(pixels_ + row * stride_ + left, right - left, run.color);
  }
}

int QImageCanvas::TextWidth(std::string_view text) {
  if (text.size() > LongestCachedText) {
    return QFontMetrics(font_).horizontalAdvance(FromWin1250(text));
  }
  // Measuring caches the text without rendering its ink; TextOut renders the ink the first time it
  // draws the text.
  return LabelFor(text).width;
}

}  // namespace lumo
