/*
 * Records the graph's drawing calls as fills, lines and texts in picture pixels, then paints
 * chosen ones onto a painter for vector output. The canvas calls append DrawnItem records, keeping
 * brush, pen, pen width, style and current point as state between calls. Each text's bytes go into
 * one shared string, found through the item's start and length. ItemsReaching picks item positions
 * near an area once, and Paint draws those positions, skipping any that miss the visible rectangle
 * and stretching horizontally when asked.
 */
#include "output/graph_drawing.h"

#include <QPainter>
#include <algorithm>
#include <limits>
#include <utility>

#include "io/codec.h"
#include "model/error.h"
#include "render/colour.h"

namespace lumo {

namespace {

// Glyphs and pens may reach this far beyond an item's box.
constexpr int ReachBeyondBox = 4;
// How far a glyph may stand out of its text's box.
constexpr qreal TextReach = 1;
// No pen of the graph is wider; what is wider is drawn this wide.
constexpr int WidestPen = 255;

// lengthened: how many times longer the line is painted than in the picture.
QPen LinePen(const DrawnItem& item, const PixelLine& line, qreal lengthened) {
  // The dash lengths scale with `lengthened`, so a stretched dotted line keeps its proportions:
  // dot 3, lengthened 2, pen width 1 gives the pattern {6, 12}.
  QPen pen(QColor(item.color), item.penWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  // Qt counts dashes in pen widths.
  const qreal dot = line.dot * lengthened / item.penWidth;
  // A dot of 0 leaves the pen solid.
  if (line.dot > 0) pen.setDashPattern({dot, 2 * dot});
  return pen;
}

}  // namespace

// size_ starts empty, so EnsurePicture makes a blank picture of controlSize until SetSize or
// ClearPicture sets one.
GraphDrawing::GraphDrawing(QSize controlSize)
    : controlSize_(controlSize), brush_(WhitePixel), pen_(BlackPixel) {}

QRect GraphDrawing::Box(const DrawnItem& item) {
  // A line's box takes both ends as inclusive pixels, whatever their order.
  if (item.kind == DrawnItem::Kind::Line) {
    return QRect(QPoint(std::min(item.x1, item.x2), std::min(item.y1, item.y2)),
                 QPoint(std::max(item.x1, item.x2), std::max(item.y1, item.y2)));
  }
  // Fills and texts keep right and bottom out, hence the minus one: x1 0, x2 10 gives left 0,
  // right 9, width 10.
  return QRect(QPoint(item.x1, item.y1), QPoint(item.x2 - 1, item.y2 - 1));
}

bool GraphDrawing::Reaches(const DrawnItem& item, const QRect& area) {
  // QRect::intersects is not inline, and this is asked for every item on every page.
  const QRect box = Box(item);
  // An empty box never reaches; otherwise each side is widened by ReachBeyondBox, so a box whose
  // right edge is 96 reaches an area starting at 100.
  return !box.isEmpty() && box.right() + ReachBeyondBox >= area.left() &&
         box.left() - ReachBeyondBox <= area.right() &&
         box.bottom() + ReachBeyondBox >= area.top() && box.top() - ReachBeyondBox <= area.bottom();
}

PixelLine GraphDrawing::Line(const DrawnItem& item) {
  return LineThroughPixels(item.x1, item.y1, item.x2, item.y2, item.penWidth, item.dotted);
}

std::string_view GraphDrawing::TextBytes(const DrawnItem& item) const {
  // Valid only while texts_ holds what TextOut appended; Clear empties items and texts together.
  return std::string_view(texts_).substr(item.textStart, item.textLength);
}

QString GraphDrawing::Text(const DrawnItem& item) const {
  return FromWin1250(TextBytes(item));
}

void GraphDrawing::Clear() {
  items_.clear();
  texts_.clear();
}

void GraphDrawing::SetSize(int width, int height) {
  size_ = QSize(width, height);
  // A new size drops everything drawn before.
  Clear();
}

void GraphDrawing::EnsurePicture() {
  if (size_.isEmpty()) ClearPicture();
}

void GraphDrawing::ClearPicture() {
  size_ = controlSize_;
  Clear();
  // The blank picture's first item is a white fill of the whole control size.
  items_.push_back({.kind = DrawnItem::Kind::Fill,
                    .color = WhitePixel,
                    .x2 = size_.width(),
                    .y2 = size_.height()});
}

void GraphDrawing::SetBrushColor(TColor color) {
  brush_ = ToQRgb(color);
}

void GraphDrawing::SetPenColor(TColor color) {
  pen_ = ToQRgb(color);
}

void GraphDrawing::SetPenWidth(int width) {
  // Clamped to fit DrawnItem's one-byte penWidth: 0 or less becomes 1, 300 becomes 255.
  penWidth_ = std::clamp(width, 1, WidestPen);
}

void GraphDrawing::SetPenStyle(PenStyle style) {
  penStyle_ = style;
}

void GraphDrawing::FillRect(int left, int top, int right, int bottom) {
  // Empty or inverted rectangles are not recorded.
  if (right <= left || bottom <= top) return;
  items_.push_back({.kind = DrawnItem::Kind::Fill,
                    .color = brush_,
                    .x1 = left,
                    .y1 = top,
                    .x2 = right,
                    .y2 = bottom});
}

void GraphDrawing::MoveTo(int x, int y) {
  currentX_ = x;
  currentY_ = y;
}

void GraphDrawing::LineTo(int x, int y) {
  // The current point moves even when a zero-length line records nothing.
  const int fromX = std::exchange(currentX_, x);
  const int fromY = std::exchange(currentY_, y);
  if (fromX == x && fromY == y) return;
  items_.push_back({.kind = DrawnItem::Kind::Line,
                    .penWidth = static_cast<std::uint8_t>(penWidth_),
                    .dotted = penStyle_ == PenStyle::Dot,
                    .color = pen_,
                    .x1 = fromX,
                    .y1 = fromY,
                    .x2 = x,
                    .y2 = y});
}

void GraphDrawing::TextOut(int x, int y, std::string_view text) {
  // texts_.size() plus the new length must fit in uint32, or textStart and textLength would wrap.
  CheckContract(text.size() <= std::numeric_limits<std::uint32_t>::max() - texts_.size(),
                "the texts of a drawing fit its index");
  // The box is filled in the brush colour when painted; its width and height come from the
  // picture's font measures.
  items_.push_back({.kind = DrawnItem::Kind::Text,
                    .color = brush_,
                    .x1 = x,
                    .y1 = y,
                    .x2 = x + widths_.Width(text),
                    .y2 = y + widths_.Height(),
                    .textStart = static_cast<std::uint32_t>(texts_.size()),
                    .textLength = static_cast<std::uint32_t>(text.size())});
  texts_.append(text);
}

int GraphDrawing::TextWidth(std::string_view text) {
  return widths_.Width(text);
}

std::vector<std::uint32_t> GraphDrawing::ItemsReaching(const QRect& area) const {
  std::vector<std::uint32_t> reaching;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (Reaches(items_[i], area)) reaching.push_back(static_cast<std::uint32_t>(i));
  }
  return reaching;
}

void GraphDrawing::Paint(QPainter& painter, const QRect& visible,
                         std::span<const std::uint32_t> among, qreal stretch,
                         const std::function<void(std::size_t)>& passed) const {
  painter.setFont(widths_.Font());
  const int ascent = widths_.Ascent();
  QPen currentPen;
  bool penSet = false;
  const auto usePen = [&](const QPen& pen) {
    if (penSet && pen == currentPen) return;
    painter.setPen(pen);
    currentPen = pen;
    penSet = true;
  };
  const bool stretched = stretch != 1;
  const auto fillBox = [&](const QRect& box) {
    return QRectF(box.left() * stretch, box.top(), box.width() * stretch, box.height());
  };
  // A text is painted only where its box shows: text outside the clip would still be text of the
  // page, found by a search and copied with the rest.
  const QRectF shown = fillBox(visible).adjusted(-TextReach, -TextReach, TextReach, TextReach);
  std::size_t gone = 0;
  for (const std::uint32_t index : among) {
    // Told at 4096, 8192 and so on, before that item; skipped items count as gone too.
    if (gone != 0 && gone % PaintStep == 0 && passed) passed(gone);
    ++gone;
    const DrawnItem& item = items_[index];
    // The positions may have been chosen for a larger area than this visible part.
    if (!Reaches(item, visible)) continue;
    switch (item.kind) {
      case DrawnItem::Kind::Fill:
        if (stretched) {
          painter.fillRect(fillBox(Box(item)), QColor(item.color));
        } else {
          painter.fillRect(Box(item), QColor(item.color));
        }
        break;
      case DrawnItem::Kind::Line: {
        const PixelLine line = Line(item);
        QLineF drawn(line.x1 * stretch, line.y1, line.x2 * stretch, line.y2);
        const qreal length = QLineF(line.x1, line.y1, line.x2, line.y2).length();
        // The dash scale is drawn length over picture length: a line from x 0 to 10 at stretch 3
        // gives 30 / 10 = 3, a vertical line stays 1. usePen sets the pen only when it changes.
        usePen(LinePen(item, line, stretched && length > 0 ? drawn.length() / length : 1));
        painter.drawLine(drawn);
        break;
      }
      case DrawnItem::Kind::Text: {
        const QRect box = Box(item);
        // Where the text's middle goes.
        const qreal left =
            stretched ? (box.left() + box.width() / 2.0) * stretch - box.width() / 2.0 : box.left();
        if (!shown.intersects(QRectF(left, box.top(), box.width(), box.height()))) break;
        // The text's box is filled in the item's colour, then the glyphs go on it in black.
        painter.fillRect(QRectF(left, box.top(), box.width(), box.height()), QColor(item.color));
        usePen(QPen(QColor(BlackPixel)));
        painter.drawText(QPointF(left, item.y1 + ascent), Text(item));
        break;
      }
    }
  }
}

}  // namespace lumo
