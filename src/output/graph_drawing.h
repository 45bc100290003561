#pragma once

#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graph/canvas.h"
#include "output/graph_text_widths.h"
#include "output/pixel_line.h"

class QPainter;

namespace lumo {

// One thing the graph drew, in the picture's pixels. Kept small: a large timetable draws
// hundreds of thousands of them, all kept until the pages are made.
struct DrawnItem {
  enum class Kind : std::uint8_t { Fill, Line, Text };
  Kind kind = Kind::Fill;
  std::uint8_t penWidth = 1;  // lines
  bool dotted = false;        // lines
  QRgb color = 0;             // of the fill, the line or the text's box
  // Fills and texts: the box, left and top in, right and bottom out. Lines: from (x1, y1) to
  // (x2, y2), leaving out the end pixel.
  std::int32_t x1 = 0;
  std::int32_t y1 = 0;
  std::int32_t x2 = 0;
  std::int32_t y2 = 0;
  std::uint32_t textStart = 0;  // texts: their Windows-1250 bytes in the drawing's texts
  std::uint32_t textLength = 0;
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

  // What an item may touch, before its glyphs or pen reach beyond: the box of a fill or text,
  // the pixels between a line's ends.
  static QRect Box(const DrawnItem& item);
  // Whether the item may reach into the area, its glyphs and pen included.
  static bool Reaches(const DrawnItem& item, const QRect& area);
  static PixelLine Line(const DrawnItem& item);
  std::string_view TextBytes(const DrawnItem& item) const;
  QString Text(const DrawnItem& item) const;

  // The positions in Items() of the items that may reach into the area, in drawing order.
  std::vector<std::uint32_t> ItemsReaching(const QRect& area) const;
  // Paints those of the items at the positions that reach into the visible part of the picture;
  // the painter's transform maps the picture's pixels where they belong. With a stretch above 1
  // the picture is painted that many times wider: lines and fills stretch, a text keeps its size
  // and stands centred where its middle goes, pens keep their width. Given `passed`, it is told
  // after every PaintStep positions how many of them it has gone through (for a long page's
  // progress); what it throws ends the painting.
  static constexpr std::size_t PaintStep = 4096;
  void Paint(QPainter& painter, const QRect& visible, std::span<const std::uint32_t> among,
             qreal stretch = 1, const std::function<void(std::size_t)>& passed = {}) const;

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
  void Clear();

  QSize controlSize_;
  QSize size_;
  std::vector<DrawnItem> items_;
  std::string texts_;
  GraphTextWidths widths_;
  QRgb brush_;
  QRgb pen_;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  int currentX_ = 0;
  int currentY_ = 0;
};

}  // namespace lumo
