#include "output/graph_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QList>
#include <unordered_map>

#include "graph/redraw_graph.h"
#include "model/error.h"
#include "output/bitmap.h"
#include "output/counting_canvas.h"
#include "output/graph_documents.h"
#include "output/graph_drawing.h"
#include "output/paper_labels.h"

namespace lumo {

namespace {

// zlib's fastest level: a graph is mostly long runs of one colour, which even this squeezes to a
// few per cent of the bitmap.
constexpr int PngQuality = 85;

// The progress of a PNG counts the rows turned into a palette image, then the squeezing as as many
// again, told once it is done.
constexpr int PaletteRowsAStep = 256;

// A graph has a handful of colours: with at most 256 it goes as a palette image, a quarter of the
// bytes to squeeze, with every pixel kept. Null when there are more colours.
QImage AsPaletteImage(const QImage& source, SaveProgress* progress) {
  const QImage picture = source.format() == QImage::Format_RGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
  QImage indexed(picture.size(), QImage::Format_Indexed8);
  if (indexed.isNull()) return {};
  QList<QRgb> colours;
  std::unordered_map<QRgb, uchar> indexOf;
  QRgb last = 0;
  uchar lastIndex = 0;
  bool any = false;
  const auto steps = 2 * static_cast<std::size_t>(picture.height());
  for (int y = 0; y < picture.height(); ++y) {
    if (y % PaletteRowsAStep == 0) ReportProgress(progress, static_cast<std::size_t>(y), steps);
    const auto* pixel = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb colour = pixel[x] | 0xFF000000;
      if (!any || colour != last) {
        auto known = indexOf.find(colour);
        if (known == indexOf.end()) {
          if (colours.size() == 256) return {};
          known = indexOf.emplace(colour, static_cast<uchar>(colours.size())).first;
          colours.push_back(colour);
        }
        last = colour;
        lastIndex = known->second;
        any = true;
      }
      out[x] = lastIndex;
    }
  }
  indexed.setColorTable(colours);
  indexed.setDotsPerMeterX(picture.dotsPerMeterX());
  indexed.setDotsPerMeterY(picture.dotsPerMeterY());
  return indexed;
}

std::string EncodePng(const QImage& picture, SaveProgress* progress) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.setQuality(PngQuality);
  const QImage palette = AsPaletteImage(picture, progress);
  const auto rows = static_cast<std::size_t>(picture.height());
  ReportProgress(progress, rows, 2 * rows);
  if (!writer.write(palette.isNull() ? picture : palette)) {
    throw LumoError(
        {.Kind = FailureKind::Platform,
         .Value = "Cannot encode the picture as PNG: " + writer.errorString().toStdString()});
  }
  ReportProgress(progress, 2 * rows, 2 * rows);
  return std::string(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
}

}  // namespace

GraphFormat GraphFormatForName(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QStringLiteral("png")) return GraphFormat::Png;
  if (suffix == QStringLiteral("svg")) return GraphFormat::Svg;
  if (suffix == QStringLiteral("pdf")) return GraphFormat::Pdf;
  return GraphFormat::Bitmap;
}

bool HoldsPixels(GraphFormat format) {
  return format == GraphFormat::Bitmap || format == GraphFormat::Png;
}

std::string EncodeGraphPicture(GraphFormat format, const QImage& picture, SaveProgress* progress) {
  return format == GraphFormat::Png ? EncodePng(picture, progress) : EncodeBitmap(picture);
}

void WriteGraphDocument(GraphFormat format, const Timetable& timetable, QSize controlSize,
                        const ByteSink& sink, const QString& name, SaveProgress* progress) {
  if (format == GraphFormat::Svg) {
    WriteGraphSvg(timetable, controlSize, name, sink, progress);
    return;
  }
  GraphDrawing drawing(controlSize);
  PaperLabels onPaper(drawing, /*namesApart=*/true);
  RedrawGraph(timetable, onPaper);
  WriteGraphPdf(drawing, timetable, name, sink, progress);
}

GraphFormat OccupancyFormatForName(const QString& path) {
  const GraphFormat format = GraphFormatForName(path);
  return format == GraphFormat::Bitmap ? GraphFormat::Pdf : format;
}

void WriteOccupancyDocument(GraphFormat format, const Timetable& timetable, const ByteSink& sink,
                            const QString& name, SaveProgress* progress) {
  switch (format) {
    case GraphFormat::Pdf:
      WriteOccupancyPdf(timetable, name, sink, progress);
      return;
    case GraphFormat::Svg:
      WriteOccupancySvg(timetable, name, sink);
      return;
    case GraphFormat::Png:
    case GraphFormat::Bitmap:
      sink(EncodeGraphPicture(format, OccupancyImage(timetable, name)));
      return;
  }
}

void CheckGraphCanBeDrawn(const Timetable& timetable) {
  // Every text measured as empty: the redraw fails where it would on any canvas.
  BlankCanvas nothing;
  RedrawGraph(timetable, nothing);
}

}  // namespace lumo
