#pragma once

// Vector files of the graph rendered back by programs apart from Qt, to compare with the picture.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "output/graph_drawing.h"
#include "support/file_bytes.h"

namespace lumo::test {

// Runs a program that must succeed; its standard output.
inline QByteArray RunProgram(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  EXPECT_TRUE(process.waitForFinished(60'000)) << program.toStdString();
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

// The SVG as rsvg-convert draws it on white, a pixel a unit.
inline QImage RenderSvg(const std::string& svg) {
  QTemporaryDir dir;
  Spit(dir.filePath("drawing.svg"), svg);
  RunProgram("rsvg-convert",
             {"-b", "white", "-o", dir.filePath("drawing.png"), dir.filePath("drawing.svg")});
  return QImage(dir.filePath("drawing.png")).convertToFormat(QImage::Format_RGB32);
}

// Where a vector rendering may differ from the picture by more than a pixel's shading: around
// texts (the glyphs are not hinted alike) and along slanted lines (shaded at their edges). White
// marks them.
inline QImage ShadedPlaces(const GraphDrawing& drawing) {
  QImage mask(drawing.PictureSize(), QImage::Format_Grayscale8);
  mask.fill(0);
  QPainter painter(&mask);
  for (const DrawnItem& item : drawing.Items()) {
    const PixelLine line = GraphDrawing::Line(item);
    if (item.kind == DrawnItem::Kind::Text) {
      painter.fillRect(GraphDrawing::Box(item).adjusted(-3, -3, 3, 3), Qt::white);
    } else if (item.kind == DrawnItem::Kind::Line && line.x1 != line.x2 && line.y1 != line.y2) {
      painter.setPen(QPen(Qt::white, 5));
      painter.drawLine(QLineF(line.x1, line.y1, line.x2, line.y2));
    }
  }
  return mask;
}

}  // namespace lumo::test
