#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
// the image after EnsurePicture, which ends every redraw, or when the image is asked for. A redraw
// in part (DrawInPart) leaves the bands out of view to be drawn when they are asked for.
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
  QSize PictureSize() const { return image_.size(); }
  // The picture, whole. Copy it only between redraws: a redraw writes into the image's own buffer.
  const QImage& Image() const {
    CompletePicture();
    return image_;
  }
  // The picture, with at least rows top..bottom-1 drawn.
  const QImage& ImageOfRows(int top, int bottom) const;

  // A redraw in part: redraw draws the picture, and is run at once to draw only rows top..bottom-1
  // (in whole bands of rows); the other rows are drawn by running it again for them when they are
  // asked for (Image, ImageOfRows, DrawPendingRows). It must draw the same picture every time, so
  // what it draws from must not change until the picture is complete or redrawn. Its failures
  // come from the first run; the later runs draw what they can.
  void DrawInPart(int top, int bottom, std::function<void()> redraw);
  // Whether rows of a redraw in part are still to be drawn.
  bool Pending() const;
  // Draws the next few pending rows, a step small enough to keep the window answering.
  void DrawPendingRows() const;
  void CompletePicture() const;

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
  bool DrawsRows(std::int64_t top, std::int64_t bottom) const override;

 private:
  bool BeginDrawing();
  void EndDrawing();
  // Runs the redraw in part for rows top..bottom-1 that are still to be drawn.
  void DrawPendingBetween(int top, int bottom) const;
  // The picture's shape, without its pixels.
  PixelRows PictureRows() const;
  int PendingBandRows() const;
  void DropPending() const;
  // A full cache is emptied when a redraw ends, so that it holds the texts of the next one.
  void ForgetInksIfFull();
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

  // Drawing only some rows: those of the first run of a redraw in part, or of a later one.
  struct RowLimit {
    int top = 0;
    int bottom = 0;
  };
  mutable std::optional<RowLimit> limit_;
  // The redraw in part and, per band of PendingBandRows rows, whether it is still to be drawn.
  // Drawing them when the picture is read is part of reading it, hence mutable.
  mutable std::function<void()> redraw_;
  mutable std::vector<bool> pendingBands_;
  mutable std::size_t pendingCount_ = 0;
  bool cleared_ = false;  // set when ClearPicture put a blank picture in place

  QFont font_;
  QFontMetrics metrics_;
  int fontAscent_ = 0;
  int fontHeight_ = 0;
  TextInkCache inks_;
  // Set when a text did not fit in inks_.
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
