#include "output/paper_sheet.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPen>

#include "render/fonts.h"

namespace lumo {

namespace {

// Texts are measured and drawn at this size, scaled to the size wanted.
constexpr int MeasuredPixels = 64;

struct MeasuredFace {
  QFont font;
  QFontMetricsF metrics;
};

MeasuredFace MakeFace() {
  QFont font(GraphFontFamily());
  font.setPixelSize(MeasuredPixels);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  return {font, QFontMetricsF(font)};
}

const MeasuredFace& Face() {
  static const MeasuredFace face = MakeFace();
  return face;
}

qreal Scale(PaperText font) {
  return font.size / MeasuredPixels;
}

// Numbers, track names and the legend's texts come again and again; widths are remembered up to
// a number of texts, then forgotten all at once.
qreal MeasuredWidth(const QString& text) {
  constexpr qsizetype Remembered = 8192;
  static QHash<QString, qreal> known;
  const auto found = known.constFind(text);
  if (found != known.constEnd()) return *found;
  if (known.size() == Remembered) known.clear();
  return *known.insert(text, Face().metrics.horizontalAdvance(text));
}

}  // namespace

QString Printable(const QString& text) {
  QString printable;
  printable.reserve(text.size());
  for (const QChar c : text) {
    if (c.category() != QChar::Other_Control) printable += c;
  }
  return printable;
}

namespace paper_fonts {

qreal Width(const QString& text, PaperText font) {
  return MeasuredWidth(text) * Scale(font);
}

qreal Ascent(PaperText font) {
  return Face().metrics.ascent() * Scale(font);
}

qreal Height(PaperText font) {
  return Face().metrics.height() * Scale(font);
}

QString Fitted(const QString& text, PaperText font, qreal width) {
  if (Width(text, font) <= width) return text;
  return Face().metrics.elidedText(text, Qt::ElideRight, width / Scale(font));
}

}  // namespace paper_fonts

PainterSheet::PainterSheet(QPainter& painter) : painter_(painter) {}

void PainterSheet::Rect(const QRectF& rect, QColor fill, QColor stroke, qreal strokeWidth) {
  const bool outlined = stroke.isValid() && strokeWidth > 0;
  if (!fill.isValid() && !outlined) return;
  UseBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
  UsePen(outlined ? QPen(stroke, strokeWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                  : QPen(Qt::NoPen));
  painter_.drawRect(rect);
}

void PainterSheet::Line(QPointF from, QPointF to, QColor colour, qreal width, bool dotted) {
  QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  if (dotted) pen.setDashPattern({1, 2});
  UsePen(pen);
  painter_.drawLine(from, to);
}

void PainterSheet::Text(QPointF at, const QString& text, PaperText font, QColor colour) {
  if (text.isEmpty()) return;
  // Each change of the painter's state is written into a PDF: set only what changes.
  if (!fontSet_ || font.size != font_.size) {
    QFont sized = Face().font;
    // In the device's points, so that its pixels are the sheet's units.
    sized.setPointSizeF(font.size * 72 / painter_.device()->logicalDpiY());
    painter_.setFont(sized);
    font_ = font;
    fontSet_ = true;
  }
  UsePen(QPen(colour));
  painter_.drawText(QPointF(at.x(), at.y() + Face().metrics.ascent() * Scale(font)), text);
}

void PainterSheet::UseBrush(const QBrush& brush) {
  if (brushSet_ && brush == brush_) return;
  painter_.setBrush(brush);
  brush_ = brush;
  brushSet_ = true;
}

void PainterSheet::UsePen(const QPen& pen) {
  if (penSet_ && pen == pen_) return;
  painter_.setPen(pen);
  pen_ = pen;
  penSet_ = true;
}

void PainterSheet::Clip(const QRectF& rect) {
  Unclip();
  painter_.save();
  painter_.setClipRect(rect);
  clipped_ = true;
}

void PainterSheet::Unclip() {
  if (!clipped_) return;
  painter_.restore();
  clipped_ = false;
  // The painter's pen, brush and font are those before the clip again.
  Forget();
}

}  // namespace lumo
