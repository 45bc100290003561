#pragma once

// Vector files of the graph rendered back by programs apart from Qt, to compare with the picture.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>
#include <vector>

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

// A word of a PDF's text as pdftotext reads it: its page (from 1) and its box in points.
struct PdfWord {
  int page = 0;
  QRectF box;
  QString text;
};

// Every word of every page of the PDF, page by page in pdftotext's reading order.
inline std::vector<PdfWord> PdfWords(const QString& pdf) {
  const QString html = QString::fromUtf8(RunProgram("pdftotext", {"-bbox", pdf, "-"}));
  static const QRegularExpression item(
      "<page |<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" "
      "yMax=\"([-\\d.]+)\">([^<]*)</word>");
  std::vector<PdfWord> words;
  int page = 0;
  for (auto match = item.globalMatch(html); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    if (m.captured(0) == QLatin1String("<page ")) {
      ++page;
      continue;
    }
    QString text = m.captured(5);
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
    text.replace("&amp;", "&");
    words.push_back({page,
                     QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                     text});
  }
  return words;
}

// The words of one page, joined by blanks: what a reader of the page finds.
inline QString PageText(const std::vector<PdfWord>& words, int page) {
  QStringList texts;
  for (const PdfWord& word : words) {
    if (word.page == page) texts << word.text;
  }
  return texts.join(' ');
}

// A page of the PDF rendered at the resolution.
inline QImage RenderPdfPage(const QString& pdf, int page, int dpi) {
  QTemporaryDir dir;
  const QString prefix = dir.filePath("page");
  RunProgram("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l",
                          QString::number(page), "-singlefile", "-png", pdf, prefix});
  return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
}

// Whether the ink within a box (in points) of a page rendered at dpi is mostly red.
inline bool InkIsRed(const QImage& rendered, const QRectF& points, int dpi) {
  const QRect box = QRectF(points.topLeft() * dpi / 72, points.bottomRight() * dpi / 72)
                        .toRect()
                        .adjusted(1, 1, -1, -1);
  int red = 0, dark = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (!rendered.rect().contains(x, y)) continue;
      const QRgb p = rendered.pixel(x, y);
      if (qRed(p) > 140 && qGreen(p) < 90 && qBlue(p) < 90) ++red;
      if (qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100) ++dark;
    }
  }
  return red > dark;
}

}  // namespace lumo::test
