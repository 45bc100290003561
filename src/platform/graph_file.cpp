/*
 * Saves the graph in the format picked by its file name's suffix. BMP and PNG encode the picture
 * already drawn, while SVG and PDF redraw the timetable through RedrawGraph into a document at the
 * control's size. Every format reaches the disk through WriteFileAtomically, BMP by way of
 * SaveBitmap.
 */
#include "platform/graph_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

#include "graph/redraw_graph.h"
#include "model/error.h"
#include "platform/bitmap.h"
#include "platform/file_io.h"
#include "platform/graph_documents.h"
#include "platform/graph_drawing.h"

namespace lumo {

namespace {

// zlib's fastest level: a graph is mostly long runs of one colour, which even this squeezes to a
// few per cent of the bitmap.
constexpr int PngQuality = 85;

std::string EncodePng(const QImage& picture) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.setQuality(PngQuality);
  // The message carries Qt's own reason for the failure.
  if (!writer.write(picture)) {
    throw LumoError("Cannot encode the picture as PNG: " + writer.errorString().toStdString());
  }
  return std::string(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
}

}  // namespace

GraphFormat GraphFormatForName(const QString& path) {
  // The suffix is compared lower-cased, so "Graph.PNG" is PNG. Any other suffix, or none, gives a
  // bitmap: "graph.jpg" is written as BMP.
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
  // Any format but PNG, SVG and PDF included, goes to the bitmap encoder.
  return format == GraphFormat::Png ? EncodePng(picture) : EncodeBitmap(picture);
}

std::string DrawGraphDocument(GraphFormat format, const Timetable& timetable, QSize controlSize) {
  GraphDrawing drawing(controlSize);
  RedrawGraph(timetable, drawing);
  // Any format but SVG comes out as PDF.
  return format == GraphFormat::Svg ? GraphSvg(drawing) : GraphPdf(drawing);
}

void SaveGraphFile(const QString& path, const QImage& picture, const Timetable& timetable,
                   QSize controlSize) {
  const GraphFormat format = GraphFormatForName(path);
  switch (format) {
    case GraphFormat::Bitmap:
      SaveBitmap(picture, path);
      return;
    case GraphFormat::Png:
      WriteFileAtomically(path, EncodeGraphPicture(format, picture));
      return;
    case GraphFormat::Svg:
    case GraphFormat::Pdf:
      WriteFileAtomically(path, DrawGraphDocument(format, timetable, controlSize));
      return;
  }
}

}  // namespace lumo
