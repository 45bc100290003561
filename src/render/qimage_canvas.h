#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "graph/canvas.h"
#include "raster/drawing_queue.h"
#include "raster/pixel_lines.h"
#include "raster/text_ink_cache.h"
#include "render/glyph_inks.h"
#include "render/ink_scratch.h"

namespace lumo {

// The picture control's laid-out size, which a blank picture takes.
inline constexpr QSize BlankPictureSize(PictureControlWidth, PictureControlHeight);

// The traffic graph's picture: a QImage drawn without antialiasing in an 8-point sans font. The
// picture is kept between redraws of the same size, so that a redraw does not fault in fresh
// memory.
//
// Pixels:
// - FillRect fills columns left..right-1 and rows top..bottom-1.
// - Lines are drawn by DrawLinePixels (raster/pixel_lines.h), straight into the image.
// Drawing is queued and carried out band by band of rows (raster/drawing_queue.h); it is all in
// the image after EnsurePicture, which ends every redraw, or when the image is asked for.
// - TextOut fills the box of the text's advance and the font's height with the brush colour and
//   draws the text on it in black, as QPainter::drawText does. The ink of short texts is kept
//   as a bit mask, so that a redraw only copies it; where shaping allows, it is put together
//   from the inks of the text's glyphs (glyph_inks.h). When more texts are drawn than their
//   inks fit in, the others that shaping allows are drawn glyph by glyph.
class QImageCanvas final : public Canvas {
 public:
  // controlSize: the size of the picture control, used when a blank picture is made.
  explicit QImageCanvas(QSize controlSize = BlankPictureSize);
  ~QImageCanvas() override;
  QImageCanvas(const QImageCanvas&) = delete;
  QImageCanvas& operator=(const QImageCanvas&) = delete;

  bool HasPicture() const { return !image_.isNull(); }
  QSize ControlSize() const { return controlSize_; }
  // The picture. Copy it only between redraws: a redraw writes into the image's own buffer.
  const QImage& Image() const {
    queue_.Draw();
    return image_;
  }

  // Throws LumoError when the picture cannot be made; the old one then stays.
  void SetSize(int width, int height) override;
  // Also ends the drawing of a redraw.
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
  bool BeginDrawing();
  void EndDrawing();
  PixelRows Pixels() const;
  // How a short text is drawn: its whole ink, kept once measured and inked, or the inks of its
  // glyphs one after another.
  struct Lettering {
    int width = 0;
    const TextInk* whole = nullptr;  // null: drawn glyph by glyph
    std::span<const PlacedInk> glyphs;
  };
  const Lettering& LetteringFor(std::string_view text);
  const Lettering& Remember(std::string_view text, const Lettering& lettering);
  void DrawTextWithPainter(int x, int y, const QString& text);
  void FillTextBox(int x, int y, int width);
  QSize controlSize_;
  QImage image_;
  QRgb* pixels_ = nullptr;   // the image's buffer while drawing
  std::int64_t stride_ = 0;  // pixels a row

  // Fills, lines and texts wait here until the end of drawing, or until something else is drawn.
  mutable DrawingQueue queue_;

  QFont font_;
  QFontMetrics metrics_;
  int fontAscent_ = 0;
  int fontHeight_ = 0;
  TextInkCache inks_;
  // Set when a text did not fit in inks_; a full cache is emptied when the drawing ends, so that
  // it holds the texts of the next redraw.
  bool inksFull_ = false;
  std::string lastText_;
  Lettering last_;  // of lastText_
  bool lastKnown_ = false;
  InkScratch scratch_;
  GlyphInks glyphInks_;

  QRgb brush_;
  QRgb pen_;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  QPoint current_;
};

}  // namespace lumo
