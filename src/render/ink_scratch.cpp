/*
 * Draws a text, or a run of one glyph, in black on a white RGB32 scratch image using one kept
 * painter. Take then reads the non-white pixels back as a bit mask relative to the pen's top-left
 * corner and whitens them again, so the next drawing starts on white. The image only grows, and
 * its painter is rebuilt whenever the image is replaced. Glyph inks are refused when they hold
 * pixels that are neither black nor white, or when they reach the outermost pixel of the padding.
 */
#include "render/ink_scratch.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/error.h"
#include "render/colour.h"

namespace lumo {

InkScratch::InkScratch(const QFont& font, int ascent, int height)
    : font_(font), ascent_(ascent), height_(height) {}

InkScratch::~InkScratch() = default;

QPainter& InkScratch::PainterFor(int columns, int rows) {
  if (scratch_.width() < columns || scratch_.height() < rows) {
    // The painter has to end before the image it paints on is replaced.
    painter_.reset();  // it paints on the old buffer
    // Each side grows to the larger of the old size and the new need; the image never shrinks.
    scratch_ = QImage(std::max(columns, scratch_.width()), std::max(rows, scratch_.height()),
                      QImage::Format_RGB32);
    if (scratch_.isNull())
      throw LumoError({.Kind = FailureKind::NotEnoughMemory, .Value = "obraz napis\xF3w wykresu"});
    // White from here on: each ink is whitened again once it is taken.
    scratch_.fill(WhitePixel);
  }
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&scratch_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setFont(font_);
    painter_->setPen(QColor(BlackPixel));
  }
  // Only what is looked at afterwards is drawn, so that nothing outside it is left to whiten.
  painter_->setClipRect(0, 0, columns, rows);
  return *painter_;
}

TextInk InkScratch::DrawText(const QString& text, int width) {
  // The box is the advance plus the padding on both sides, by the font height plus the padding
  // above and below.
  const int columns = width + 2 * Padding;
  const int rows = height_ + 2 * Padding;
  PainterFor(columns, rows).drawText(Padding, Padding + ascent_, text);
  TextInk ink = Take(columns, rows);
  ink.width = width;
  return ink;
}

std::optional<TextInk> InkScratch::DrawGlyph(const QGlyphRun& glyph, int sixtyFourths,
                                             int advance) {
  // The extra column gives room for a start of up to 63/64 of a pixel to the right.
  const int columns = advance + 2 * Padding + 1;
  const int rows = height_ + 2 * Padding;
  PainterFor(columns, rows)
      .drawGlyphRun(QPointF(Padding + sixtyFourths / 64.0, Padding + ascent_), glyph);
  TextInk ink = Take(columns, rows);
  // The ink must stay clear of the padding's outer pixel, because ink touching it may have been
  // cut off. An empty ink always passes.
  const bool withinPadding = ink.columns == 0 || (ink.left > -Padding && ink.top > -Padding &&
                                                  ink.left + ink.columns < columns - Padding &&
                                                  ink.top + ink.rows < rows - Padding);
  if (!ink.plain || !withinPadding) return std::nullopt;
  return ink;
}

// Keeps the pixels that are not white as a mask.
TextInk InkScratch::Take(int columns, int rows) {
  TextInk ink;
  // The bounds start inverted, so the first ink pixel sets them; right stays -1 when nothing is
  // inked.
  int left = columns, right = -1, top = rows, bottom = -1;
  const std::vector<QRgb> whiteRow(static_cast<std::size_t>(columns), WhitePixel);
  for (int y = 0; y < rows; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y));
    // Most rows of the padding hold no ink: one fast comparison passes them over.
    if (std::memcmp(row, whiteRow.data(), whiteRow.size() * sizeof(QRgb)) == 0) continue;
    for (int x = 0; x < columns; ++x) {
      if (row[x] == WhitePixel) continue;
      // The bounds are still widened for such a pixel, so the whitening below covers it.
      if (row[x] != BlackPixel) ink.plain = false;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // Only a plain, non-empty ink gets bits. Otherwise the ink keeps zero columns and zero rows.
  if (ink.plain && right >= 0) {
    // The offsets are made relative to the pen's corner by removing the padding.
    ink.left = left - Padding;
    ink.top = top - Padding;
    ink.columns = right - left + 1;
    ink.rows = bottom - top + 1;
    const auto wordsARow = static_cast<std::size_t>(ink.WordsARow());
    ink.bits.assign(wordsARow * static_cast<std::size_t>(ink.rows), 0);
    for (int y = 0; y < ink.rows; ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(scratch_.constScanLine(top + y)) + left;
      std::uint64_t* bits = ink.bits.data() + static_cast<std::size_t>(y) * wordsARow;
      for (int x = 0; x < ink.columns; ++x) {
        if (row[x] == BlackPixel) bits[x / 64] |= std::uint64_t{1} << (x % 64);
      }
    }
  }
  // This whitens the box around every non-white pixel, whether or not the ink was plain. With no
  // ink, top is greater than bottom and nothing is done.
  for (int y = top; y <= bottom; ++y) {
    std::fill_n(reinterpret_cast<QRgb*>(scratch_.scanLine(y)) + left, right - left + 1, WhitePixel);
  }
  return ink;
}

}  // namespace lumo
