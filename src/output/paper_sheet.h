#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace lumo {

// A text on paper: the graph's face at a size in the sheet's units. Only the face the program
// carries is used: a bold one made up from it would come out of a PDF's text twice.
struct PaperText {
  qreal size = 8;
};

// A name from the timetable as paper shows it: without control characters, which have no glyph
// and which a PDF's text would break at.
QString Printable(const QString& text);

// The measures of texts on paper, in the sheet's units. The face is measured unhinted at one
// large size and scaled, so that a text takes the same room on a PDF page, in a PNG and in an
// SVG, and what is laid out before drawing fits when drawn.
namespace paper_fonts {
qreal Width(const QString& text, PaperText font);
qreal Ascent(PaperText font);
// Of a line of text.
qreal Height(PaperText font);
// The text cut short with "…" to fit the width, or the whole text when it fits.
QString Fitted(const QString& text, PaperText font, qreal width);
}  // namespace paper_fonts

// What the printed pages' own parts are drawn on, apart from the graph's picture: titles,
// direction names, legends, marks of problems, lists, the track occupancy. Units are the sheet's
// own: points on a PDF page, pixels in a PNG or an SVG. An invalid colour stands for none.
class Sheet {
 public:
  virtual ~Sheet() = default;

  // The rectangle filled with `fill` and outlined by a line of the width in `stroke`.
  virtual void Rect(const QRectF& rect, QColor fill, QColor stroke = QColor(),
                    qreal strokeWidth = 0) = 0;
  // A line with flat ends; dotted: one width on, two off.
  virtual void Line(QPointF from, QPointF to, QColor colour, qreal width, bool dotted = false) = 0;
  // The text with the top-left corner of its line at `at`.
  virtual void Text(QPointF at, const QString& text, PaperText font, QColor colour) = 0;
  // What is drawn until Unclip shows only within the rectangle. Clips do not nest.
  virtual void Clip(const QRectF& rect) = 0;
  virtual void Unclip() = 0;
};

// A sheet over a painter, whose transform maps the sheet's units to the device. It keeps the
// painter's pen and font between texts: whoever draws on the painter in between calls Forget.
class PainterSheet final : public Sheet {
 public:
  explicit PainterSheet(QPainter& painter);

  void Rect(const QRectF& rect, QColor fill, QColor stroke, qreal strokeWidth) override;
  void Line(QPointF from, QPointF to, QColor colour, qreal width, bool dotted) override;
  void Text(QPointF at, const QString& text, PaperText font, QColor colour) override;
  void Clip(const QRectF& rect) override;
  void Unclip() override;

  // The painter's pen and font may have changed.
  void Forget() {
    penSet_ = false;
    brushSet_ = false;
    fontSet_ = false;
  }

 private:
  void UsePen(const QPen& pen);
  void UseBrush(const QBrush& brush);

  QPainter& painter_;
  bool clipped_ = false;
  QPen pen_;
  bool penSet_ = false;
  QBrush brush_;
  bool brushSet_ = false;
  PaperText font_;
  bool fontSet_ = false;
};

}  // namespace lumo
