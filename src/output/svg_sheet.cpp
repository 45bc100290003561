/*
 * Writes a sheet's shapes as SVG elements into a buffer that goes to the sink each time it reaches
 * 64 KiB, so memory stays bounded however much is drawn. A clip opens a group that the next Clip,
 * Unclip or Finish closes, so clips never nest. Finish must come last, to close that group and
 * pass on the buffer's tail.
 */
#include "output/svg_sheet.h"

#include <charconv>
#include <cmath>

#include "output/svg_canvas.h"

namespace lumo {

namespace {

// The buffer goes to the sink when it holds this much.
constexpr std::size_t FlushAt = 64 * 1024;

}  // namespace

std::string SvgText(const QString& text) {
  std::string escaped;
  escaped.reserve(static_cast<std::size_t>(text.size()));
  // toUcs4 joins surrogate pairs, so each code point reaches XmlCharacter whole.
  for (const char32_t c : text.toUcs4()) escaped += XmlCharacter(c);
  return escaped;
}

SvgSheet::SvgSheet(ByteSink sink) : sink_(std::move(sink)) {}

void SvgSheet::Finish() {
  Unclip();
  if (!buffer_.empty()) sink_(buffer_);
  buffer_.clear();
}

void SvgSheet::Rect(const QRectF& rect, QColor fill, QColor stroke, qreal strokeWidth) {
  Put("<rect");
  PutRect(rect);
  Put(" fill=\"");
  PutColour(fill);
  Put("\"");
  // An invalid stroke colour, or a width of zero or less, leaves the outline off.
  if (stroke.isValid() && strokeWidth > 0) {
    Put(" stroke=\"");
    PutColour(stroke);
    Put("\" stroke-width=\"");
    PutNumber(strokeWidth);
    Put("\"");
  }
  Put("/>\n");
}

void SvgSheet::Line(QPointF from, QPointF to, QColor colour, qreal width, bool dotted) {
  Put("<path d=\"M");
  PutNumber(from.x());
  Put(" ");
  PutNumber(from.y());
  Put("L");
  PutNumber(to.x());
  Put(" ");
  PutNumber(to.y());
  Put("\" stroke=\"");
  PutColour(colour);
  Put("\" stroke-width=\"");
  PutNumber(width);
  // Dots are as long as the line is wide, with gaps twice that: width 1.5 gives "1.5 3".
  if (dotted) {
    Put("\" stroke-dasharray=\"");
    PutNumber(width);
    Put(" ");
    PutNumber(2 * width);
  }
  Put("\"/>\n");
}

void SvgSheet::Text(QPointF at, const QString& text, PaperText font, QColor colour) {
  if (text.isEmpty()) return;
  Put("<text x=\"");
  PutNumber(at.x());
  Put("\" y=\"");
  // SVG places a text by its baseline, so the top of its box moves down by the font's ascent.
  PutNumber(at.y() + paper_fonts::Ascent(font));
  Put("\" font-size=\"");
  PutNumber(font.size);
  Put("\" fill=\"");
  PutColour(colour);
  Put("\">");
  Put(SvgText(text));
  Put("</text>\n");
}

void SvgSheet::Clip(const QRectF& rect) {
  Unclip();
  // Ids count up from clip1, so each clip path in the document has its own.
  const std::string id = "clip" + std::to_string(++clips_);
  Put("<clipPath id=\"" + id + "\"><rect");
  PutRect(rect);
  Put("/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n");
  clipped_ = true;
}

void SvgSheet::Unclip() {
  if (!clipped_) return;
  Put("</g>\n");
  clipped_ = false;
}

void SvgSheet::Put(std::string_view bytes) {
  buffer_.append(bytes);
  if (buffer_.size() >= FlushAt) {
    sink_(buffer_);
    buffer_.clear();
  }
}

void SvgSheet::PutNumber(qreal value) {
  // Hundredths of a pixel are finer than any renderer shows.
  const double rounded = std::round(value * 100) / 100;
  char digits[32];
  // Rounding can give -0, as -0.004 does, and that is written as 0 rather than -0; 1.234 becomes
  // 1.23.
  const auto end = std::to_chars(digits, digits + sizeof digits, rounded == 0 ? 0.0 : rounded).ptr;
  Put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void SvgSheet::PutColour(QColor colour) {
  if (!colour.isValid()) {
    Put("none");
    return;
  }
  Put(colour.name().toStdString());
}

void SvgSheet::PutRect(const QRectF& rect) {
  Put(" x=\"");
  PutNumber(rect.x());
  Put("\" y=\"");
  PutNumber(rect.y());
  Put("\" width=\"");
  PutNumber(rect.width());
  Put("\" height=\"");
  PutNumber(rect.height());
  Put("\"");
}

}  // namespace lumo
