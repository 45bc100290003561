#include "output/graph_documents.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "graph/redraw_graph.h"
#include "io/codec.h"
#include "model/error.h"
#include "output/graph_pages.h"
#include "output/graph_text_widths.h"
#include "output/sink_device.h"
#include "output/svg_canvas.h"
#include "render/fonts.h"

namespace lumo {

namespace {

// How the texts' bytes are written in an SVG, from the code page's characters.
const SvgTextCharacters& SvgCharacters() {
  static const SvgTextCharacters characters = [] {
    std::array<char32_t, 256> codePage{};
    for (std::size_t byte = 0; byte < codePage.size(); ++byte) {
      const char one = static_cast<char>(byte);
      const QString decoded = FromWin1250(std::string_view(&one, 1));
      codePage[byte] = decoded.size() == 1 ? decoded[0].unicode() : 0xFFFD;
    }
    return SvgTextCharacters(codePage);
  }();
  return characters;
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
               const QTransform& toPage, std::span<const std::uint32_t> items) {
  if (part.isEmpty()) return;
  painter.save();
  painter.setTransform(toPage);
  painter.setClipRect(part);
  drawing.Paint(painter, part, items);
  painter.restore();
}

}  // namespace

void WriteSvgDrawing(QSize controlSize, const ByteSink& sink,
                     const std::function<void(Canvas&)>& draw) {
  GraphTextWidths widths;
  SvgCanvas canvas(
      sink,
      {.family = widths.Font().family().toStdString(),
       .pixelSize = widths.Font().pixelSize(),
       .ascent = widths.Ascent(),
       .height = widths.Height()},
      SvgCharacters(), [&widths](std::string_view text) { return widths.Width(text); },
      controlSize.width(), controlSize.height());
  draw(canvas);
  canvas.Finish();
}

void WriteGraphSvg(const Timetable& timetable, QSize controlSize, const ByteSink& sink) {
  WriteSvgDrawing(controlSize, sink,
                  [&timetable](Canvas& canvas) { RedrawGraph(timetable, canvas); });
}

void WriteGraphPdf(const GraphDrawing& drawing, const ByteSink& sink) {
  SinkDevice device(sink);
  QPdfWriter pdf(&device);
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
  // The items of the stretch of the day the pages are for: the pages across it look only at
  // those.
  std::vector<std::uint32_t> stretchItems;
  int stretchRow = -1;
  for (const GraphPage& page : pages) {
    // Each finished page has gone to the sink: stop at the first that could not.
    device.ThrowFailure();
    if (page.firstRow != stretchRow) {
      stretchRow = page.firstRow;
      stretchItems = drawing.ItemsReaching(
          QRect(0, page.bands.top(), drawing.PictureSize().width(), page.bands.height()));
    }
    if (page.number > 1) pdf.newPage();
    PaintHeader(painter, page, pageWidth);
    PaintPart(painter, drawing, page.timeScale, TimeScaleToPage(page), stretchItems);
    PaintPart(painter, drawing, page.bands, BandsToPage(page), stretchItems);
  }
  painter.end();
  device.Finish();
}

}  // namespace lumo
