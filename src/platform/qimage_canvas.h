#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "graph/canvas.h"

namespace lumo {

// The traffic graph's picture: a QImage drawn without antialiasing in an 8-point sans font. The
// picture is kept between redraws of the same size, so that a redraw does not fault in fresh
// memory.
//
// Pixels, as a straightforward QPainter would draw them:
// - FillRect fills columns left..right-1 and rows top..bottom-1.
// - A line of width 1 is QPainter's aliased line with square caps, less its end pixel.
// - A line of width 2 is QPainter's flat-capped line, its ends moved one pixel forward when it
//   runs right to left (or bottom to top), so that it too starts on its first point and stops
//   before its last; a horizontal one covers rows y-1 and y.
// - TextOut fills the box of the text's advance and the font's height with the brush colour and
//   draws the text on it in black.
// Straight lines and texts are written into the image directly, which gives those same pixels.
class QImageCanvas final : public Canvas {
 public:
  // controlSize: the size of the picture control, used when a blank picture is made.
  explicit QImageCanvas(QSize controlSize = QSize(137, 129));
  ~QImageCanvas() override;
  QImageCanvas(const QImageCanvas&) = delete;
  QImageCanvas& operator=(const QImageCanvas&) = delete;

  bool HasPicture() const { return !image_.isNull(); }
  // The picture. Copy it only between redraws: a redraw writes into the image's own buffer.
  const QImage& Image() const { return image_; }

  // DejaVu Sans at 11 pixels, without antialiasing: the same picture on every screen.
  static QFont GraphFont();
  static QRgb ToRgb(TColor color);

  // Throws LumoError when the picture cannot be made; the old one then stays.
  void SetSize(int width, int height) override;
  // Also ends the drawing of a redraw.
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
  // A stretch of text pixels, relative to the text's top-left corner.
  struct InkRun {
    int dx = 0;
    int dy = 0;
    int length = 0;
    QRgb color = 0;
  };
  struct Label {
    QString text;
    int width = 0;
    bool rendered = false;
    std::vector<InkRun> ink;
  };
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };

  bool BeginDrawing();
  void EndDrawing();
  Label& LabelFor(std::string_view text);
  void RenderInk(Label& label) const;
  void Fill(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
            QRgb color);
  void SetPixel(std::int64_t x, std::int64_t y, QRgb color);
  bool DrawStraightLine(QPoint from, QPoint to);
  void DrawLineWithPainter(QPoint from, QPoint to);

  QSize controlSize_;
  QImage image_;
  QPainter painter_;
  QRgb* pixels_ = nullptr;   // the image's buffer while drawing
  std::int64_t stride_ = 0;  // pixels a row

  QFont font_;
  int fontAscent_ = 0;
  int fontHeight_ = 0;
  std::unordered_map<std::string, Label, TextHash, std::equal_to<>> labels_;

  QRgb brush_;
  QRgb pen_;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  bool painterPenStale_ = true;
  QPoint current_;
};

}  // namespace lumo
