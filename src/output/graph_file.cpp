#include "output/graph_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QList>
#include <unordered_map>

#include "graph/redraw_graph.h"
#include "model/error.h"
#include "output/bitmap.h"
#include "output/graph_documents.h"
#include "output/graph_drawing.h"

namespace lumo {

namespace {

// zlib's fastest level: a graph is mostly long runs of one colour, which even this squeezes to a
// few per cent of the bitmap.
constexpr int PngQuality = 85;

// A graph has a handful of colours: with at most 256 it goes as a palette image, a quarter of the
// bytes to squeeze, with every pixel kept. Null when there are more colours.
QImage AsPaletteImage(const QImage& source) {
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
  for (int y = 0; y < picture.height(); ++y) {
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

std::string EncodePng(const QImage& picture) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.setQuality(PngQuality);
  const QImage palette = AsPaletteImage(picture);
  if (!writer.write(palette.isNull() ? picture : palette)) {
    throw LumoError(
        {.Kind = FailureKind::Platform,
         .Value = "Cannot encode the picture as PNG: " + writer.errorString().toStdString()});
  }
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

std::string EncodeGraphPicture(GraphFormat format, const QImage& picture) {
  return format == GraphFormat::Png ? EncodePng(picture) : EncodeBitmap(picture);
}

std::string DrawGraphDocument(GraphFormat format, const Timetable& timetable, QSize controlSize) {
  GraphDrawing drawing(controlSize);
  RedrawGraph(timetable, drawing);
  return format == GraphFormat::Svg ? GraphSvg(drawing) : GraphPdf(drawing);
}

}  // namespace lumo
