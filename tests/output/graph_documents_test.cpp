// The graph as SVG and PDF: rendered back, it agrees with the picture the window shows.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <new>

#include "graph/redraw_graph.h"
#include "io/codec.h"
#include "model/error.h"
#include "output/graph_documents.h"
#include "output/graph_drawing.h"
#include "output/graph_file.h"
#include "output/graph_pages.h"
#include "output/paper_labels.h"
#include "output/rendered_back.h"
#include "render/colour.h"
#include "render/fonts.h"
#include "render/qimage_canvas.h"
#include "support/error_message.h"
#include "support/file_bytes.h"
#include "support/timetable_builder.h"

namespace lumo {
namespace {

using test::Category;
using test::Direction;
using test::Train;

constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;
constexpr TColor Green = 0x008000;
const std::string Lodz =
    "\xA3\xF3"
    "d\x9F";  // "Łódź" in Windows-1250

// Three bands, trains of three categories through the whole day: solid, dotted and siding legs.
// The bands are `wider` times as long as a small station's.
Timetable DayOfTrains(int wider = 1) {
  Timetable timetable;
  timetable.Categories = {Category("Os", Red), Category("TLK", Blue), Category("Tow", Green)};
  timetable.Directions = {Direction(Lodz, true, 10 * wider, "10,20,15", "4,20,6"),
                          Direction("B", false, 8 * wider, "12,6,20"),
                          Direction("C", true, 6 * wider, "8,8,8", "3,3,3")};
  const std::string names[] = {Lodz, "B", "C"};
  const std::string categories[] = {"Os", "TLK", "Tow"};
  for (int i = 0; i < 28; ++i) {
    const int minutes = 20 + 50 * i;
    const auto clock = [](int m) {
      return std::to_string(m / 60) + ":" + (m % 60 < 10 ? "0" : "") + std::to_string(m % 60);
    };
    const std::string arrival = clock(minutes);
    const std::string departure = clock(minutes + 7);
    timetable.Trains.push_back(Train({.number = std::to_string(1000 + i),
                                      .category = categories[i % 3],
                                      .from = names[i % 3],
                                      .to = names[(i + 1) % 3],
                                      .arrival = arrival.c_str(),
                                      .departure = departure.c_str(),
                                      .fromSiding = i % 5 == 0,
                                      .toSiding = i % 7 == 3}));
  }
  return timetable;
}

QImage Picture(const Timetable& timetable) {
  QImageCanvas canvas;
  RedrawGraph(timetable, canvas);
  return canvas.Image().copy();
}

GraphDrawing Drawing(const Timetable& timetable) {
  GraphDrawing drawing(BlankPictureSize);
  RedrawGraph(timetable, drawing);
  return drawing;
}

// The drawing as it goes on paper: labels off the time scale, the direction names left out when
// the pages show them apart.
GraphDrawing PaperDrawing(const Timetable& timetable, bool namesApart) {
  GraphDrawing drawing(BlankPictureSize);
  PaperLabels onPaper(drawing, namesApart);
  RedrawGraph(timetable, onPaper);
  return drawing;
}

// Where paper may differ from the picture besides: the texts the picture has and paper has
// elsewhere, and what paper adds at the end of the day ("24:00", the last hour line).
QImage PaperShadedPlaces(const Timetable& timetable, bool namesApart) {
  const GraphDrawing drawing = Drawing(timetable);
  QImage mask = test::ShadedPlaces(drawing);
  QPainter painter(&mask);
  painter.setCompositionMode(QPainter::CompositionMode_Lighten);
  painter.drawImage(0, 0, test::ShadedPlaces(PaperDrawing(timetable, namesApart)));
  if (drawing.PictureSize().height() == GraphHeight) {
    painter.fillRect(QRect(0, GraphHeight - 12, drawing.PictureSize().width(), 12), Qt::white);
  }
  return mask;
}

// The room an SVG gives above its picture: the view starts that far above it.
int RoomAbove(const std::string& svg) {
  const QRegularExpressionMatch match =
      QRegularExpression("viewBox=\"0 -(\\d+) ").match(QString::fromStdString(svg));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

std::string Document(GraphFormat format, const Timetable& timetable) {
  std::string bytes;
  WriteGraphDocument(format, timetable, BlankPictureSize,
                     [&bytes](std::string_view piece) { bytes += piece; });
  return bytes;
}

int Difference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// Whether the pixel lies on the way from white towards the colour, well on from white.
bool LeansTowards(QRgb pixel, QRgb colour) {
  const double c[3] = {qRed(colour) - 255.0, qGreen(colour) - 255.0, qBlue(colour) - 255.0};
  const double p[3] = {qRed(pixel) - 255.0, qGreen(pixel) - 255.0, qBlue(pixel) - 255.0};
  const double t =
      (c[0] * p[0] + c[1] * p[1] + c[2] * p[2]) / (c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
  double off = 0;
  for (int i = 0; i < 3; ++i) off += (p[i] - t * c[i]) * (p[i] - t * c[i]);
  return t > 0.2 && std::sqrt(off) < 60;
}

// Whether a pixel of the picture touches a black one: a leg there crosses a line of the grid, and
// a vector rendering shades the two together.
bool TouchesBlack(const QImage& picture, int x, int y) {
  for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
    const QPoint p(x + d.x(), y + d.y());
    if (picture.rect().contains(p) && (picture.pixel(p) & 0xFFFFFF) == 0) return true;
  }
  return false;
}

// Compares a rendering of part of the picture, placed at `at` in `rendered`, with the picture:
// outside the shaded places every pixel alike (fills, grid and station lines), and every pixel of
// a leg matched by a pixel of its colour at most one pixel away, except where it crosses a line.
void ExpectAgrees(const QImage& picture, const QImage& mask, const QRect& part,
                  const QImage& rendered, QPoint at) {
  const QRgb legColours[] = {ToQRgb(Red), ToQRgb(Blue), ToQRgb(Green)};
  int differing = 0, legPixels = 0, legsMissed = 0;
  std::string firstDifference;
  for (int y = part.top(); y <= part.bottom(); ++y) {
    for (int x = part.left(); x <= part.right(); ++x) {
      const QRgb expected = picture.pixel(x, y) | 0xFF000000;
      const QPoint r = at + QPoint(x - part.left(), y - part.top());
      if (qGray(mask.pixel(x, y)) == 0 && Difference(rendered.pixel(r), expected) > 24) {
        if (differing++ == 0) {
          firstDifference = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
      }
      for (const QRgb colour : legColours) {
        if ((expected & 0xFFFFFF) != (colour & 0xFFFFFF) || TouchesBlack(picture, x, y)) continue;
        ++legPixels;
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy) {
          for (int dx = -1; dx <= 1 && !found; ++dx) {
            const QPoint near = r + QPoint(dx, dy);
            found = rendered.rect().contains(near) && LeansTowards(rendered.pixel(near), colour);
          }
        }
        if (!found && legsMissed++ < 10) {
          ADD_FAILURE() << "leg pixel (" << x << "," << y << ") not matched";
        }
      }
    }
  }
  EXPECT_EQ(differing, 0) << "first at " << firstDifference;
  EXPECT_EQ(legsMissed, 0) << "of " << legPixels << " leg pixels";
}

TEST(GraphFormat, FollowsTheExtensionOfTheNameWithoutRegardToCase) {
  const std::pair<const char*, GraphFormat> cases[] = {
      {"wykres.png", GraphFormat::Png},           {"wykres.PNG", GraphFormat::Png},
      {"wykres.bmp.png", GraphFormat::Png},       {"wykres.pdf", GraphFormat::Pdf},
      {"/tmp/Wykres.Svg", GraphFormat::Svg},      {"wykres", GraphFormat::Bitmap},
      {"wykres.txt", GraphFormat::Bitmap},        {"wykres.png.bmp", GraphFormat::Bitmap},
      {"folder.pdf/wykres", GraphFormat::Bitmap}, {"wykres.png ", GraphFormat::Bitmap},
  };
  for (const auto& [name, format] : cases) {
    EXPECT_EQ(GraphFormatForName(name), format) << name;
  }
}

TEST(GraphFormat, PngHoldsEveryPixelOfThePicture) {
  const auto decoded = [](const std::string& png) {
    return QImage::fromData(QByteArray::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
  };
  const QImage picture = Picture(DayOfTrains());
  const std::string png = EncodeGraphPicture(GraphFormat::Png, picture);
  EXPECT_EQ(png.substr(0, 4), "\x89PNG");
  EXPECT_TRUE(decoded(png) == picture.convertToFormat(QImage::Format_RGB32));
  EXPECT_LT(png.size(), EncodeGraphPicture(GraphFormat::Bitmap, picture).size() / 20);

  // More colours than a palette holds: every one of them kept all the same.
  QImage colourful(300, 2, QImage::Format_RGB32);
  for (int x = 0; x < 300; ++x) {
    colourful.setPixel(x, 0, qRgb(x % 256, x / 256, 7));
    colourful.setPixel(x, 1, qRgb(0, 0, 0));
  }
  EXPECT_TRUE(decoded(EncodeGraphPicture(GraphFormat::Png, colourful)) == colourful);
}

TEST(GraphSvg, RenderedBackAgreesWithThePicture) {
  const Timetable timetable = DayOfTrains();
  const QImage picture = Picture(timetable);
  const GraphDrawing drawing = Drawing(timetable);
  ASSERT_EQ(drawing.PictureSize(), picture.size());

  // The picture below the title and the legend, at least as wide as they need.
  const std::string svg = Document(GraphFormat::Svg, timetable);
  const QImage rendered = test::RenderSvg(svg);
  const int above = RoomAbove(svg);
  ASSERT_GT(above, 20);
  ASSERT_EQ(rendered.width(), std::max(picture.width(), 720));
  ASSERT_GT(rendered.height(), above + picture.height());
  ExpectAgrees(picture, PaperShadedPlaces(timetable, false), picture.rect(), rendered,
               QPoint(0, above));

  // Texts stay texts, in the graph's font, decoded from Windows-1250.
  const QString text = QString::fromStdString(svg);
  EXPECT_TRUE(text.contains(">Łódź</text>"));
  EXPECT_TRUE(text.contains(">1027</text>"));
  EXPECT_TRUE(text.contains(QStringLiteral("font-family=\"'%1', ").arg(GraphFont().family())));
  // Runs of one pen or brush share a group: fewer groups than half the things drawn.
  EXPECT_LT(text.count("<g "), qsizetype(drawing.Items().size() / 2));
}

TEST(GraphSvg, WithoutDirectionsIsABlankPictureOfTheControlSize) {
  const std::string svg = Document(GraphFormat::Svg, Timetable{});
  const int above = RoomAbove(svg);
  ASSERT_GT(above, 0);
  EXPECT_NE(svg.find(QStringLiteral("width=\"720\" height=\"%1\" viewBox=\"0 -%2 720 %1\"")
                         .arg(above + 129)
                         .arg(above)
                         .toStdString()),
            std::string::npos);
  EXPECT_NE(svg.find(">WYKRES RUCHU</text>"), std::string::npos);
  QImage white(137, 129, QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_TRUE(test::RenderSvg(svg).copy(0, above, 137, 129) == white);
}

TEST(GraphPages, CoverTheWholePictureOnA4Across) {
  for (const int width : {580, 1050, 1051, 2680}) {
    SCOPED_TRACE(width);
    const std::vector<GraphPage> pages = GraphPages(QSize(width, GraphHeight));
    const int columns = pages.front().columns;
    EXPECT_EQ(columns, width <= 1050 ? 1 : width == 1051 ? 2 : 3);
    ASSERT_EQ(pages.size(), std::size_t(12 * columns));
    const QTransform toPoints = BandsToPage(pages.front());
    for (const GraphPage& page : pages) {
      EXPECT_EQ(page.count, int(pages.size()));
      EXPECT_EQ(page.timeScale, QRect(0, page.bands.top(), 40, page.bands.height()));
      const int stretch = (page.number - 1) / columns;
      EXPECT_EQ(page.firstRow, 600 * stretch);
      EXPECT_EQ(page.bands.top(), std::max(0, 600 * stretch - 10));
      EXPECT_EQ(page.bands.bottom(), std::min(7199, 600 * stretch + 609));
      // Columns side by side, from the margin's end to the picture's.
      if (page.column == 1) {
        EXPECT_EQ(page.bands.left(), 40);
      }
      if (page.column == columns) {
        EXPECT_EQ(page.bands.right(), width - 1);
      }
      if (page.column > 1) {
        EXPECT_EQ(page.bands.left(), pages[std::size_t(page.number - 2)].bands.right() + 1);
      }
      // Within the paper's margins; a station narrower than a page widened to its width, never
      // narrowed.
      const QRectF onPaper = BandsToPage(page).mapRect(QRectF(page.bands));
      EXPECT_LE(onPaper.right(), 842 - graph_paper::MarginPoints + 1e-9);
      EXPECT_GE(page.stretch, 1);
      if (columns == 1) {
        EXPECT_NEAR(onPaper.right(), 841.89 - graph_paper::MarginPoints, 0.5);
      } else {
        EXPECT_EQ(page.stretch, 1);
      }
      EXPECT_LE(onPaper.bottom(), 595 - graph_paper::MarginPoints + 1e-9);
      EXPECT_EQ(onPaper.topLeft(), toPoints.mapRect(QRectF(pages.front().bands)).topLeft());
    }
  }
  EXPECT_EQ(PageTitle(GraphPages(QSize(580, 7200))[4]), "WYKRES RUCHU   08:00–10:00");
  EXPECT_EQ(PageTitle(GraphPages(QSize(2680, 7200))[35]),
            "WYKRES RUCHU   22:00–24:00   część 3 z 3");
  EXPECT_EQ(PageNumberText(GraphPages(QSize(2680, 7200))[35]), "strona 36 z 36");
}

// Every byte from 1 to 255 in the abbreviation of a direction ("D", the byte, its value in
// decimal) and in the number of a train that comes from it ("T", the byte, its value).
Timetable EveryByteInNames() {
  Timetable timetable;
  timetable.Categories = {Category("Os", Red)};
  for (int b = 1; b < 256; ++b) {
    const std::string byte = std::string(1, static_cast<char>(b)) + std::to_string(b);
    timetable.Directions.push_back(Direction("D" + byte, true, 2, "4"));
    const int minutes = 5 * b;
    const std::string arrival = std::to_string(minutes / 60) + ":" + std::to_string(minutes % 60);
    timetable.Trains.push_back(Train({.number = "T" + byte,
                                      .category = "Os",
                                      .from = "D" + byte,
                                      .to = "-",
                                      .arrival = arrival.c_str()}));
  }
  return timetable;
}

QChar CharacterOf(int byte) {
  const char one = static_cast<char>(byte);
  return FromWin1250(std::string_view(&one, 1))[0];
}

TEST(GraphFiles, AnyByteInANameOrNumberGivesAWellFormedSvgThatShowsIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath("bytes.svg");
  test::Spit(path, Document(GraphFormat::Svg, EveryByteInNames()));
  test::RunProgram("xmllint", {"--noout", path});

  // The texts as an XML reader reads them back.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader reader(&file);
  QSet<QString> texts;
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text") {
      texts.insert(reader.readElementText());
    }
  }
  ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  for (int b = 1; b < 256; ++b) {
    SCOPED_TRACE(b);
    // A control character (no glyph; XML forbids most) as the replacement character.
    const QChar c = CharacterOf(b);
    const QString seen = c.category() == QChar::Other_Control ? QString(QChar(0xFFFD)) : c;
    EXPECT_TRUE(texts.contains("D" + seen + QString::number(b)));
    EXPECT_TRUE(texts.contains("T" + seen + QString::number(b)));
  }
}

TEST(GraphFiles, AnyByteInANameOrNumberGivesAPdfWhoseTextShowsIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath("bytes.pdf");
  test::Spit(path, Document(GraphFormat::Pdf, EveryByteInNames()));
  // pdftotext joins texts that stand side by side with a blank. In the order they are drawn: a
  // label above the first row stands by the direction names over the bands.
  const QString text = QString::fromUtf8(test::RunProgram("pdftotext", {"-raw", path, "-"}));
  const QStringList words = text.split(QRegularExpression("\\s+"));
  const QSet<QString> texts(words.begin(), words.end());
  for (int b = 1; b < 256; ++b) {
    SCOPED_TRACE(b);
    // Drawn as the window draws it: a character with a glyph as itself; a control character, a
    // blank or an invisible one as at most a gap.
    const QChar c = CharacterOf(b);
    const bool glyph =
        !c.isSpace() && c.category() != QChar::Other_Control && c.category() != QChar::Other_Format;
    for (const QString& first : {QStringLiteral("D"), QStringLiteral("T")}) {
      const QString number = QString::number(b);
      if (glyph) {
        EXPECT_TRUE(texts.contains(first + c + number)) << first.toStdString();
      } else {
        // Nothing or a blank between the parts; the wide gap of a tab may set them apart.
        bool apart = c == '\t' && texts.contains(first) && texts.contains(number);
        for (qsizetype i = 0; i + 1 < words.size() && !apart; ++i) {
          apart = words[i] == first && words[i + 1] == number;
        }
        EXPECT_TRUE(texts.contains(first + number) || apart) << first.toStdString();
      }
    }
  }
}

// A sink that fails half-way, as a full disk or a lack of memory makes it fail: the error comes
// out of the writer as it was thrown (none is lost inside Qt's PDF writer), and the sink is not
// called again.
TEST(GraphFiles, ASinkThatFailsStopsTheFileWithItsError) {
  const Timetable timetable = DayOfTrains();
  for (const GraphFormat format : {GraphFormat::Svg, GraphFormat::Pdf}) {
    const std::size_t size = Document(format, timetable).size();
    for (const bool memory : {false, true}) {
      SCOPED_TRACE(std::string(format == GraphFormat::Svg ? "svg" : "pdf") +
                   (memory ? " out of memory" : " disk full"));
      std::size_t taken = 0;
      int callsAfterFailing = 0;
      bool failed = false;
      const auto sink = [&](std::string_view piece) {
        if (failed) ++callsAfterFailing;
        if (taken + piece.size() > size / 2) {
          failed = true;
          if (memory) throw std::bad_alloc();
          throw LumoError({.Kind = FailureKind::StreamWrite});
        }
        taken += piece.size();
      };
      try {
        WriteGraphDocument(format, timetable, BlankPictureSize, sink);
        ADD_FAILURE() << "no error";
      } catch (const std::bad_alloc&) {
        EXPECT_TRUE(memory);
      } catch (const LumoError& error) {
        EXPECT_FALSE(memory);
        EXPECT_STREQ(error.what(), "Stream write error");
      }
      EXPECT_TRUE(failed);
      EXPECT_EQ(callsAfterFailing, 0);
    }
  }
}

// Standard output cannot drop what it took, so lumo-cli asks first whether the graph can be drawn.
TEST(GraphFiles, TheCheckBeforeWritingFailsWhereTheDrawingWould) {
  Timetable timetable = DayOfTrains();
  EXPECT_EQ(test::MessageOf([&] { CheckGraphCanBeDrawn(timetable); }), "(no error)");
  timetable.Directions[1].TotalRunTimes = "12,x,20";
  const std::string message = test::MessageOf([&] { CheckGraphCanBeDrawn(timetable); });
  EXPECT_EQ(message, "'x' is not a valid integer value");
  EXPECT_EQ(test::MessageOf([&] { Document(GraphFormat::Svg, timetable); }), message);
}

class GraphPdf : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Write(const Timetable& timetable) {
    const QString path = dir_.filePath("graph.pdf");
    test::Spit(path, Document(GraphFormat::Pdf, timetable));
    return path;
  }

  static QString Text(const QString& program, const QStringList& args) {
    return QString::fromUtf8(test::RunProgram(program, args));
  }

  // One page at 96 dots an inch, where a pixel of the picture is a pixel of the rendering.
  QImage RenderPage(const QString& pdf, int number) {
    const QString prefix = dir_.filePath("page");
    test::RunProgram("pdftoppm", {"-r", "96", "-f", QString::number(number), "-l",
                                  QString::number(number), "-singlefile", "-png", pdf, prefix});
    return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
  }

  QTemporaryDir dir_;
};

// A station wider than a page, which prints at the picture's size: pixel for pixel.
TEST_F(GraphPdf, PagesRenderedBackAgreeWithThePicture) {
  const Timetable timetable = DayOfTrains(3);
  const QImage picture = Picture(timetable);
  const QImage mask = PaperShadedPlaces(timetable, true);
  const QString pdf = Write(timetable);
  const std::vector<GraphPage> pages = GraphPages(picture.size());
  ASSERT_EQ(pages.size(), 24u);
  ASSERT_EQ(pages.front().stretch, 1);
  const QTransform toDots = QTransform::fromScale(96.0 / 72, 96.0 / 72);
  for (const int number : {1, 2, 9, 24}) {
    SCOPED_TRACE(number);
    const GraphPage& page = pages[std::size_t(number - 1)];
    const QImage rendered = RenderPage(pdf, number);
    ASSERT_EQ(rendered.size(), QSize(1123, 794));
    for (const auto& [part, toPage] : {std::pair{page.timeScale, TimeScaleToPage(page)},
                                       std::pair{page.bands, BandsToPage(page)}}) {
      const QPointF at = (toPage * toDots).map(QPointF(part.topLeft()));
      ASSERT_EQ(at, at.toPoint()) << "a picture's pixel falls on whole pixels";
      ExpectAgrees(picture, mask, part, rendered, at.toPoint());
    }
  }
}

TEST_F(GraphPdf, EveryLabelIsTextOnThePageOfItsHour) {
  const Timetable timetable = DayOfTrains();
  const GraphDrawing drawing = Drawing(timetable);
  const QString pdf = Write(timetable);
  const QString info = Text("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages: +12\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains("Page size:       842 x 595 pts (A4)")) << info.toStdString();
  EXPECT_TRUE(Text("pdffonts", {pdf})
                  .contains(QRegularExpression("DejaVuSans +CID TrueType +"
                                               "Identity-H +yes")));

  int labels = 0;
  for (const GraphPage& page : GraphPages(drawing.PictureSize())) {
    SCOPED_TRACE(page.number);
    const QString text = Text("pdftotext", {"-f", QString::number(page.number), "-l",
                                            QString::number(page.number), pdf, "-"});
    EXPECT_TRUE(text.contains(PageNumberText(page)));
    for (const DrawnItem& item : drawing.Items()) {
      if (item.kind != DrawnItem::Kind::Text || item.y1 < page.firstRow ||
          item.y1 >= page.lastRow || item.x1 < 0) {
        continue;
      }
      ++labels;
      EXPECT_TRUE(text.contains(drawing.Text(item))) << drawing.Text(item).toStdString();
    }
  }
  EXPECT_EQ(labels, 144 + 3 + 2 * 28) << "every time label, abbreviation and train label";
}

TEST_F(GraphPdf, AWideStationTakesPagesAcross) {
  Timetable timetable;
  for (int i = 0; i < 12; ++i) timetable.Directions.push_back(Direction("K", i % 2 == 0, 10));
  const QString info = Text("pdfinfo", {Write(timetable)});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages: +36\n"))) << info.toStdString();
}

}  // namespace
}  // namespace lumo
