#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLineF>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <string>
#include <unordered_map>
#include <vector>

#include "graph/canvas.h"

class QPainter;

namespace lumo {

// One thing the graph drew, in the picture's pixels, ready to be painted by any QPainter.
struct DrawnItem {
  enum class Kind { Fill, Line, Text };
  Kind kind = Kind::Fill;
  QRgb color = 0;  // fill, line or the text's box
  QRect box;       // what the item may touch, for leaving out the items a page does not show
  QLineF line;     // a line through the middles of its pixels
  int penWidth = 1;
  qreal dotLength = 0;  // dotted lines: the length of a dot in pen widths; 0 for solid lines
  QString text;
};

// A canvas that keeps what the graph draws instead of setting pixels, so that vector files show
// the same drawing as the picture: one unit is one pixel of the picture. Fills cover the same
// pixels, lines pass through the middles of the pixels the picture's lines set, texts stand in
// the picture's font with its measures.
class GraphDrawing final : public Canvas {
 public:
  // controlSize: the size of the picture control, used when a blank picture is made.
  explicit GraphDrawing(QSize controlSize);

  QSize PictureSize() const { return size_; }
  const std::vector<DrawnItem>& Items() const { return items_; }

  // Paints the items that reach into the visible part of the picture; the painter's transform
  // maps the picture's pixels where they belong.
  void Paint(QPainter& painter, const QRect& visible) const;

  void SetSize(int width, int height) override;
  void EnsurePicture() override;
  void ClearPicture() override;
  void SetBrushColor(TColor color) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void SetPenColor(TColor color) override;
  void SetPenWidth(int width) override;
  void SetPenStyle(PenStyle style) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;

 private:
  QSize controlSize_;
  QSize size_;
  std::vector<DrawnItem> items_;
  QFont font_;
  QFontMetrics metrics_;
  std::unordered_map<std::string, int> widths_;
  QRgb brush_;
  QRgb pen_;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  QPoint current_;
};

}  // namespace lumo
