#include "output/graph_drawing.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "io/codec.h"
#include "render/colour.h"
#include "render/fonts.h"
#include "render/qimage_canvas.h"

namespace lumo {

namespace {

// Glyphs and pens may reach this far beyond an item's box.
constexpr int ReachBeyondBox = 4;

// The picture's line rule in the middles of pixels: a line sets the pixels from its start up to
// its end, leaving out the end; a pen of width w covers w / 2 pixels before the line and
// (w - 1) / 2 after it across its longer axis.
QLineF LineThroughPixels(QPoint from, QPoint to, int width) {
  const int dx = to.x() - from.x();
  const int dy = to.y() - from.y();
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const qreal across = width % 2 == 1 ? 0.5 : 0.0;
  // Going backwards, the start pixel's far edge is where the line begins.
  const qreal along = (alongX ? dx : dy) < 0 ? 1.0 : 0.0;
  const QPointF shift = alongX ? QPointF(along, across) : QPointF(across, along);
  return QLineF(QPointF(from) + shift, QPointF(to) + shift);
}

}  // namespace

GraphDrawing::GraphDrawing(QSize controlSize)
    : controlSize_(controlSize),
      font_(GraphFont()),
      metrics_(font_),
      brush_(WhitePixel),
      pen_(BlackPixel) {}

void GraphDrawing::SetSize(int width, int height) {
  size_ = QSize(width, height);
  items_.clear();
}

void GraphDrawing::EnsurePicture() {
  if (size_.isEmpty()) ClearPicture();
}

void GraphDrawing::ClearPicture() {
  size_ = controlSize_;
  items_.clear();
  items_.push_back({.kind = DrawnItem::Kind::Fill, .color = WhitePixel, .box = QRect({}, size_)});
}

void GraphDrawing::SetBrushColor(TColor color) {
  brush_ = ToQRgb(color);
}

void GraphDrawing::SetPenColor(TColor color) {
  pen_ = ToQRgb(color);
}

void GraphDrawing::SetPenWidth(int width) {
  penWidth_ = std::max(width, 1);
}

void GraphDrawing::SetPenStyle(PenStyle style) {
  penStyle_ = style;
}

void GraphDrawing::FillRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  items_.push_back({.kind = DrawnItem::Kind::Fill,
                    .color = brush_,
                    .box = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))});
}

void GraphDrawing::MoveTo(int x, int y) {
  current_ = QPoint(x, y);
}

void GraphDrawing::LineTo(int x, int y) {
  const QPoint from = current_;
  current_ = QPoint(x, y);
  if (from == current_) return;
  DrawnItem item{.kind = DrawnItem::Kind::Line,
                 .color = pen_,
                 .box = QRect(from, current_).normalized(),
                 .line = LineThroughPixels(from, current_, penWidth_),
                 .penWidth = penWidth_};
  if (penStyle_ == PenStyle::Dot) {
    // The picture counts dots in steps along the longer axis; a step of a slanted line is
    // longer than a pixel.
    const qreal steps = std::max(std::abs(x - from.x()), std::abs(y - from.y()));
    item.dotLength = item.line.length() / steps / penWidth_;
  }
  items_.push_back(std::move(item));
}

void GraphDrawing::TextOut(int x, int y, std::string_view text) {
  items_.push_back({.kind = DrawnItem::Kind::Text,
                    .color = brush_,
                    .box = QRect(x, y, TextWidth(text), metrics_.height()),
                    .text = FromWin1250(text)});
}

int GraphDrawing::TextWidth(std::string_view text) {
  // The same measure as the picture's, so that labels stand where they stand in the picture.
  const auto known = widths_.find(std::string(text));
  if (known != widths_.end()) return known->second;
  const int width = metrics_.horizontalAdvance(FromWin1250(text));
  widths_.emplace(text, width);
  return width;
}

void GraphDrawing::Paint(QPainter& painter, const QRect& visible) const {
  painter.setFont(font_);
  const QRect reach =
      visible.adjusted(-ReachBeyondBox, -ReachBeyondBox, ReachBeyondBox, ReachBeyondBox);
  QPen linePen;
  bool penSet = false;
  for (const DrawnItem& item : items_) {
    if (!item.box.intersects(reach)) continue;
    switch (item.kind) {
      case DrawnItem::Kind::Fill:
        painter.fillRect(item.box, QColor(item.color));
        break;
      case DrawnItem::Kind::Line: {
        QPen pen(QColor(item.color), item.penWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        if (item.dotLength > 0) pen.setDashPattern({item.dotLength, 2 * item.dotLength});
        if (!penSet || pen != linePen) {
          painter.setPen(pen);
          linePen = pen;
          penSet = true;
        }
        painter.drawLine(item.line);
        break;
      }
      case DrawnItem::Kind::Text:
        painter.fillRect(item.box, QColor(item.color));
        if (!penSet || linePen != QPen(QColor(BlackPixel))) {
          linePen = QPen(QColor(BlackPixel));
          painter.setPen(linePen);
          penSet = true;
        }
        painter.drawText(QPointF(item.box.left(), item.box.top() + metrics_.ascent()), item.text);
        break;
    }
  }
}

}  // namespace lumo
