#pragma once

#include <QImage>
#include <QPainter>

#include "graph/canvas.h"

namespace lumo {

// The traffic graph's picture: a QImage drawn without antialiasing in an 8-point sans font. The
// picture is kept between redraws of the same size, so that a redraw does not fault in fresh
// memory.
class QImageCanvas final : public Canvas {
 public:
  // controlSize: the size of the picture control, used when a blank picture is made.
  explicit QImageCanvas(QSize controlSize = QSize(137, 129));

  bool HasPicture() const { return !image_.isNull(); }
  const QImage& Image() const { return image_; }

  void SetSize(int width, int height) override;
  void EnsurePicture() override;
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
  QImage image_;
  // ... implementation state (pen, brush, current point, font metrics)
};

// Writes the picture as an uncompressed 24-bit BMP, safely (see WriteFileAtomically).
void SaveBitmap(const QImage& picture, const QString& path);

}  // namespace lumo
