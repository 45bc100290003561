#pragma once

#include <string>
#include <string_view>

#include "output/byte_sink.h"
#include "output/paper_sheet.h"

namespace lumo {

// A sheet written as SVG elements into a sink as it is drawn, a pixel a unit. Texts take the
// document's font family, which SvgDocumentStart sets.
class SvgSheet final : public Sheet {
 public:
  explicit SvgSheet(ByteSink sink);
  SvgSheet(const SvgSheet&) = delete;
  SvgSheet& operator=(const SvgSheet&) = delete;

  // Hands the rest of what was drawn to the sink. Call once, at the end.
  void Finish();

  void Rect(const QRectF& rect, QColor fill, QColor stroke, qreal strokeWidth) override;
  void Line(QPointF from, QPointF to, QColor colour, qreal width, bool dotted) override;
  void Text(QPointF at, const QString& text, PaperText font, QColor colour) override;
  void Clip(const QRectF& rect) override;
  void Unclip() override;

 private:
  void Put(std::string_view bytes);
  void PutNumber(qreal value);
  void PutColour(QColor colour);
  void PutRect(const QRectF& rect);

  ByteSink sink_;
  std::string buffer_;
  int clips_ = 0;
  bool clipped_ = false;
};

// A text escaped for an SVG.
std::string SvgText(const QString& text);

}  // namespace lumo
