#include "output/graph_documents.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "model/error.h"
#include "output/graph_pages.h"
#include "render/fonts.h"

namespace lumo {

namespace {

// The documents are made in memory: only the safe writer ever touches the target file.
std::string Bytes(const QBuffer& buffer) {
  return std::string(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
}

void PaintHeader(QPainter& painter, const GraphPage& page, qreal pageWidth) {
  using namespace graph_paper;
  QFont font = GraphFont();
  font.setPixelSize(12);  // points on the PDF page
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QRectF line(MarginPoints, MarginPoints, pageWidth - 2 * MarginPoints, HeaderPoints);
  painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, PageTitle(page));
  painter.drawText(line, Qt::AlignRight | Qt::AlignTop, PageNumberText(page));
}

void PaintPart(QPainter& painter, const GraphDrawing& drawing, const QRect& part,
               const QTransform& toPage) {
  if (part.isEmpty()) return;
  painter.save();
  painter.setTransform(toPage);
  painter.setClipRect(part);
  drawing.Paint(painter, part);
  painter.restore();
}

}  // namespace

std::string GraphSvg(const GraphDrawing& drawing) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(drawing.PictureSize());
  svg.setViewBox(QRect({}, drawing.PictureSize()));
  svg.setResolution(96);  // opens at the picture's size on the screen
  svg.setTitle(QStringLiteral("Wykres ruchu"));
  QPainter painter;
  if (!painter.begin(&svg))
    throw LumoError({.Kind = FailureKind::Platform, .Value = "Cannot draw the graph as SVG"});
  drawing.Paint(painter, QRect({}, drawing.PictureSize()));
  painter.end();
  return Bytes(buffer);
}

std::string GraphPdf(const GraphDrawing& drawing) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setPageLayout(QPageLayout(QPageSize(graph_paper::Paper), graph_paper::Orientation,
                                QMarginsF(0, 0, 0, 0), QPageLayout::Point));
  pdf.setResolution(72);  // one unit a point
  pdf.setTitle(QStringLiteral("Wykres ruchu"));
  pdf.setCreator(QStringLiteral("Lumo"));
  const qreal pageWidth = pdf.pageLayout().fullRectPoints().width();

  QPainter painter;
  if (!painter.begin(&pdf))
    throw LumoError({.Kind = FailureKind::Platform, .Value = "Cannot draw the graph as PDF"});
  const std::vector<GraphPage> pages = GraphPages(drawing.PictureSize());
  for (const GraphPage& page : pages) {
    if (page.number > 1) pdf.newPage();
    PaintHeader(painter, page, pageWidth);
    PaintPart(painter, drawing, page.timeScale, TimeScaleToPage(page));
    PaintPart(painter, drawing, page.bands, BandsToPage(page));
  }
  painter.end();
  return Bytes(buffer);
}

}  // namespace lumo
