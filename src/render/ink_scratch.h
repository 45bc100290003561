#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QString>
#include <memory>
#include <optional>

#include "raster/compose_ink.h"
#include "raster/text_ink_cache.h"

namespace lumo {

// A white scratch picture on which texts and glyphs are drawn once, in black and in the graph's
// font, to take their ink. Inks are relative to the pen's top-left corner: the baseline is the
// font's ascent below it.
class InkScratch {
 public:
  // Room around a text's box for glyphs that reach beyond it; ink further out is cut off.
  static constexpr int Padding = 16;

  InkScratch(const QFont& font, int ascent, int height);
  ~InkScratch();
  InkScratch(const InkScratch&) = delete;
  InkScratch& operator=(const InkScratch&) = delete;

  // Where the ink of a text of this advance is kept: its box and the padding around it.
  InkWindow WindowFor(int width) const {
    return {-Padding, -Padding, width + Padding, height_ + Padding};
  }
  // The text's ink as QPainter::drawText draws it; width is its advance.
  TextInk DrawText(const QString& text, int width);
  // The ink of a run of one glyph at (0, 0), its pen a fraction of a pixel to the right, in
  // 64ths; nothing when the ink is not plain or may reach beyond the padding.
  std::optional<TextInk> DrawGlyph(const QGlyphRun& glyph, int sixtyFourths, int advance);
  // Lets go of the painter between redraws.
  void Finish() { painter_.reset(); }

 private:
  QPainter& PainterFor(int columns, int rows);
  // The ink within the box at the scratch's corner, which is white again afterwards.
  TextInk Take(int columns, int rows);

  QFont font_;
  int ascent_;
  int height_;
  QImage scratch_;
  // One painter for all the texts of a redraw: starting one costs more than drawing a label.
  std::unique_ptr<QPainter> painter_;
};

}  // namespace lumo
