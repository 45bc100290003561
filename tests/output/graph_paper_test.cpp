// The graph on paper read back as a planner reads it: every page on its own, the problems the
// check finds marked where they are and listed at the end.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

#include "check/timetable_check.h"
#include "graph/graph_geometry.h"
#include "io/codec.h"
#include "output/graph_file.h"
#include "output/graph_pages.h"
#include "output/rendered_back.h"
#include "render/qimage_canvas.h"
#include "support/file_bytes.h"
#include "support/timetable_builder.h"

namespace lumo {
namespace {

using test::Category;
using test::Direction;
using test::PdfWord;
using test::Train;

// Colours with no red in them, so that red on a page is a mark of a problem.
constexpr TColor Blue = 0xFF0000;
constexpr TColor Green = 0x008000;
constexpr TColor Grey = 0x808080;

const std::string North = "P\xF3\xB3noc";  // "Północ" in Windows-1250

// Three directions, a passenger train every hour from the north to the east, a freight train
// every hour from the west to the north, and a category no train has.
Timetable Station() {
  Timetable t;
  t.Categories = {Category("Os", Blue), Category("Tw", Green), Category("Sp", Grey)};
  t.Categories[0].Kind = 4;
  t.Categories[1].Kind = 2;
  t.Categories[2].Kind = 0;
  t.Directions = {Direction(North, true, 8, "10,12,9", "4,5,4"),
                  Direction("Wschod", false, 6, "8,9,9"), Direction("Zachod", false, 5, "6,7,7")};
  for (int h = 0; h < 24; ++h) {
    const auto at = [h](int minute) {
      static thread_local std::string text;
      text = std::to_string(h) + ":" + std::to_string(minute);
      return text;
    };
    const std::string osArrival = at(10), osDeparture = at(12);
    t.Trains.push_back(Train({.number = std::to_string(3000 + h),
                              .category = "Os",
                              .from = North,
                              .to = "Wschod",
                              .arrival = osArrival.c_str(),
                              .departure = osDeparture.c_str(),
                              .track = "1"}));
    const std::string twArrival = at(40), twDeparture = at(45);
    t.Trains.push_back(Train({.number = std::to_string(6000 + h),
                              .category = "Tw",
                              .from = "Zachod",
                              .to = North,
                              .arrival = twArrival.c_str(),
                              .departure = twDeparture.c_str(),
                              .track = "2"}));
  }
  return t;
}

// The station with two mistakes: train 7001 on track 1 from 10:11, while 3010 stands there
// 10:10-10:12; train 7002 leaving for the east at 10:15, 3 minutes after 3010, whose nearest
// section takes 8.
Timetable StationWithProblems() {
  Timetable t = Station();
  t.Trains.push_back(Train({.number = "7001",
                            .category = "Tw",
                            .from = "Wschod",
                            .to = "Zachod",
                            .arrival = "10:11",
                            .departure = "10:20",
                            .track = "1"}));
  t.Trains.push_back(Train({.number = "7002",
                            .category = "Os",
                            .from = North,
                            .to = "Wschod",
                            .arrival = "10:05",
                            .departure = "10:15",
                            .track = "3"}));
  return t;
}

constexpr int Dpi = 96;

class GraphPaperTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Write(GraphFormat format, const Timetable& timetable, const QString& name,
                const QString& file) {
    const QString path = dir_.filePath(file);
    std::string bytes;
    WriteGraphDocument(
        format, timetable, BlankPictureSize, [&bytes](std::string_view piece) { bytes += piece; },
        name);
    test::Spit(path, bytes);
    return path;
  }

  QString WritePdf(const Timetable& timetable, const QString& name = QStringLiteral("stacja.rpr")) {
    return Write(GraphFormat::Pdf, timetable, name, QStringLiteral("graph.pdf"));
  }

  static int PageCount(const std::vector<PdfWord>& words) {
    return words.empty() ? 0 : words.back().page;
  }

  QTemporaryDir dir_;
};

std::vector<GraphPage> PagesOf(const Timetable& timetable) {
  return GraphPages(QSize(int(GraphWidth(timetable.Directions)), GraphHeight));
}

// Where a point of the picture stands on a page, in points.
QPointF OnPage(const GraphPage& page, std::int64_t x, std::int64_t y) {
  return BandsToPage(page).map(QPointF(qreal(x) + 0.5, qreal(y)));
}

TEST_F(GraphPaperTest, EveryPageStandsAlone) {
  const Timetable timetable = Station();
  const std::vector<PdfWord> words = test::PdfWords(WritePdf(timetable));
  const std::vector<GraphPage> pages = PagesOf(timetable);
  ASSERT_EQ(pages.size(), 12u);
  for (const GraphPage& page : pages) {
    SCOPED_TRACE(page.number);
    const QString text = test::PageText(words, page.number);
    const QString hours = QStringLiteral("%1:00–%2:00")
                              .arg(page.firstRow / 300, 2, 10, QLatin1Char('0'))
                              .arg(page.firstRow / 300 + 2, 2, 10, QLatin1Char('0'));
    EXPECT_TRUE(text.startsWith("stacja.rpr WYKRES RUCHU " + hours)) << text.left(60).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("strona %1 z ").arg(page.number)));
    // The names over the bands, from the left: the north's band, then those on the right.
    std::vector<qreal> names;
    for (const QString& name :
         {QStringLiteral("Północ"), QStringLiteral("Wschod"), QStringLiteral("Zachod")}) {
      const auto found = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
        return w.page == page.number && w.text == name;
      });
      ASSERT_NE(found, words.end()) << name.toStdString();
      EXPECT_LT(found->box.bottom(), PageAreas(page).bands.top()) << name.toStdString();
      names.push_back(found->box.center().x());
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // The legend: the lines, and the categories drawn with their kinds; not the one no train has.
    EXPECT_TRUE(
        text.contains("najbliższy odstęp dalej do końca linii Kategorie: Os osobowy Tw "
                      "towarowy"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("Sp"));
  }
}

// More categories than three lines of the legend hold: as many as fit, then how many more.
TEST_F(GraphPaperTest, ALegendOfManyCategoriesSaysHowManyMore) {
  Timetable timetable = Station();
  for (int k = 0; k < 40; ++k) {
    const std::string abbrev = "K" + std::to_string(k);
    timetable.Categories.push_back(Category(abbrev, Grey));
    timetable.Categories.back().Kind = k % 7;
    timetable.Trains.push_back(Train({.number = std::to_string(9000 + k),
                                      .category = abbrev,
                                      .from = "Zachod",
                                      .to = "Zachod",
                                      .arrival = "05:00",
                                      .departure = "05:00"}));
  }
  std::string runTimes = "6,7,7";
  for (int k = 0; k < 40; ++k) runTimes += ",6";
  timetable.Directions[2].TotalRunTimes = runTimes;
  const std::vector<PdfWord> words = test::PdfWords(WritePdf(timetable));
  const GraphPage page = PagesOf(timetable)[2];
  const QRectF legend = PageAreas(page).legend;
  int shown = 0;
  qreal lastLine = 0;
  for (const PdfWord& word : words) {
    if (word.page != 3 || !QRegularExpression("^K\\d+$").match(word.text).hasMatch()) continue;
    ++shown;
    // pdftotext's boxes take the face's full height.
    EXPECT_TRUE(legend.adjusted(0, -1, 0, 1).contains(word.box)) << word.text.toStdString();
    lastLine = std::max(lastLine, word.box.top());
  }
  EXPECT_GT(shown, 10);
  EXPECT_LT(shown, 40);
  EXPECT_TRUE(test::PageText(words, 3).contains(QStringLiteral("i jeszcze %1").arg(40 - shown)));
  EXPECT_LT(lastLine, legend.bottom());
}

// Three directions take some 40 % of a page at the picture's size: the bands are widened to
// fill its width; the time scale keeps its size, and so does the day down the page.
TEST_F(GraphPaperTest, ANarrowStationFillsThePagesWidth) {
  const Timetable timetable = Station();
  const QString pdf = WritePdf(timetable);
  const GraphPage page = PagesOf(timetable)[4];
  const QRectF bands = PageAreas(page).bands;
  EXPECT_GT(page.stretch, 2);
  EXPECT_NEAR(bands.right(), PagePoints().width() - graph_paper::MarginPoints, 1);

  // Along the row of 09:00 the grid and the gaps' grey reach the page's right margin, and the
  // station lines stand where the widened picture puts them.
  const QImage rendered = test::RenderPdfPage(pdf, 5, Dpi);
  const int y = int(std::round(OnPage(page, 0, 9 * 300 + 25).y() * Dpi / 72));
  const int right = int(bands.right() * Dpi / 72);
  EXPECT_EQ(rendered.pixel(right - 2, y) & 0xFFFFFF, 0xF0F0F0u) << "the last gap's grey";
  EXPECT_EQ(rendered.pixel(right + 3, y) & 0xFFFFFF, 0xFFFFFFu) << "the paper beyond";
  for (const BandPlace& place : BandPlaces(timetable.Directions)) {
    const int x = int(OnPage(page, place.stationX, 0).x() * Dpi / 72);
    bool line = false;
    for (int dx = -1; dx <= 1; ++dx) line = line || qGray(rendered.pixel(x + dx, y)) < 80;
    EXPECT_TRUE(line) << "station line at " << place.stationX;
  }
}

TEST_F(GraphPaperTest, TheLastPageEndsAtMidnightWithItsLabel) {
  const std::vector<PdfWord> words = test::PdfWords(WritePdf(Station()));
  const auto find = [&](const QString& text) {
    return std::find_if(words.begin(), words.end(),
                        [&](const PdfWord& w) { return w.page == 12 && w.text == text; });
  };
  EXPECT_TRUE(test::PageText(words, 12).contains("WYKRES RUCHU 22:00–24:00"));
  const auto lastLabel = find("23:50");
  const auto midnight = find("24:00");
  ASSERT_NE(lastLabel, words.end());
  ASSERT_NE(midnight, words.end());
  // In the time scale, an hour's sixth below 23:50, at the picture's foot.
  EXPECT_NEAR(midnight->box.left(), lastLabel->box.left(), 0.5);
  EXPECT_NEAR(midnight->box.top() - lastLabel->box.top(), 50 * graph_paper::PointsPerPixel, 0.5);
}

// A train's numbers never cover the time scale on paper: a label that would start over it
// stands right of it.
TEST_F(GraphPaperTest, NoTrainNumberStandsOverTheTimeScale) {
  const Timetable timetable = Station();
  const std::vector<PdfWord> words = test::PdfWords(WritePdf(timetable));
  int numbers = 0;
  for (const PdfWord& word : words) {
    if (word.page > 12 || !QRegularExpression("^[367]\\d{3}$").match(word.text).hasMatch()) {
      continue;
    }
    ++numbers;
    const GraphPage page = PagesOf(timetable)[std::size_t(word.page - 1)];
    EXPECT_GE(word.box.left(), PageAreas(page).timeScale.right()) << word.text.toStdString();
  }
  // Both legs of each train are labelled, some on two pages.
  EXPECT_GE(numbers, 4 * 24);
}

// Nothing stands outside the title line, the names, the time scale, the bands and the legend:
// the picture's parts beyond a page are clipped off it.
TEST_F(GraphPaperTest, NothingIsDrawnOutsideThePagesParts) {
  Timetable wide = StationWithProblems();
  for (TDirection& direction : wide.Directions) direction.Distance *= 5;
  for (const Timetable& timetable : {StationWithProblems(), wide}) {
    const QString pdf = WritePdf(timetable);
    const std::vector<GraphPage> pages = PagesOf(timetable);
    for (const std::size_t index : {std::size_t(0), pages.size() / 2 - 1, pages.size() - 1}) {
      const GraphPage& page = pages[index];
      SCOPED_TRACE(page.number);
      const QImage rendered = test::RenderPdfPage(pdf, page.number, Dpi);
      const GraphPageAreas areas = PageAreas(page);
      int outside = 0;
      for (int y = 0; y < rendered.height(); ++y) {
        for (int x = 0; x < rendered.width(); ++x) {
          const QRectF pixel(x * 72.0 / Dpi, y * 72.0 / Dpi, 72.0 / Dpi, 72.0 / Dpi);
          bool within = false;
          for (const QRectF& area :
               {areas.title, areas.names, areas.timeScale, areas.bands, areas.legend}) {
            within = within || area.adjusted(-1, -1, 1, 1).intersects(pixel);
          }
          if (!within && (rendered.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++outside;
        }
      }
      EXPECT_EQ(outside, 0);
    }
  }
}

TEST(GraphPaperHeader, ATimetableWithoutDirectionsIsOnePageOfTheDaysFirstHours) {
  const std::vector<GraphPage> pages = GraphPages(BlankPictureSize);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(PageTitle(pages.front(), "pusty.rpr"), "pusty.rpr   WYKRES RUCHU   00:00–02:00");
  EXPECT_FALSE(EndsTheDay(pages.front()));
}

TEST_F(GraphPaperTest, ATimetableWithoutDirectionsPrintsTheDaysFirstHours) {
  const std::vector<PdfWord> words = test::PdfWords(WritePdf(Timetable{}, {}));
  EXPECT_EQ(PageCount(words), 1);
  const QString text = test::PageText(words, 1);
  EXPECT_TRUE(text.startsWith("WYKRES RUCHU 00:00–02:00 ")) << text.toStdString();
  EXPECT_TRUE(text.endsWith(" strona 1 z 1")) << text.toStdString();
}

// The messages of the check's clashes and headways, in UTF-8.
std::vector<QString> ConflictMessages(const Timetable& timetable) {
  std::vector<QString> messages;
  for (const Finding& f : CheckTimetable(timetable)) {
    if (f.Kind == FindingKind::TrackClash || f.Kind == FindingKind::Headway) {
      messages.push_back(FromWin1250(f.Message));
    }
  }
  return messages;
}

// Whether any pixel of the page is red.
bool AnyRed(const QImage& page) {
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QRgb p = page.pixel(x, y);
      if (qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80) return true;
    }
  }
  return false;
}

TEST_F(GraphPaperTest, AClashAndAHeadwayAreMarkedOnTheirHoursPageAndListedAtTheEnd) {
  const Timetable timetable = StationWithProblems();
  const std::vector<QString> messages = ConflictMessages(timetable);
  ASSERT_EQ(messages.size(), 2u);
  const QString pdf = WritePdf(timetable);
  const std::vector<PdfWord> words = test::PdfWords(pdf);
  const std::vector<GraphPage> pages = PagesOf(timetable);
  const GraphPage& tenOClock = pages[5];

  // Each number by (within a centimetre of) the station end of a leg of each train concerned:
  // 1, the clash at 10:11, by 7001 and 3010; 2, the headway at 10:15, by 7002 and 3010, both
  // leaving for the east.
  const std::vector<BandPlace> places = BandPlaces(timetable.Directions);
  const auto legEnds = [&](const std::string& number) {
    std::vector<QPointF> ends;
    for (const TTrain& train : timetable.Trains) {
      if (train.Number != number) continue;
      for (const auto& [direction, time] :
           {std::pair{train.From, train.Arrival}, std::pair{train.To, train.Departure}}) {
        for (std::size_t d = 0; d < places.size(); ++d) {
          if (timetable.Directions[d].Abbrev == direction) {
            ends.push_back(OnPage(tenOClock, places[d].stationX, StationY(time)));
          }
        }
      }
    }
    return ends;
  };
  const QImage rendered = test::RenderPdfPage(pdf, tenOClock.number, Dpi);
  for (const auto& [mark, trains] :
       {std::pair{QStringLiteral("1"), std::vector<std::string>{"7001", "3010"}},
        std::pair{QStringLiteral("2"), std::vector<std::string>{"7002", "3010"}}}) {
    std::vector<const PdfWord*> shown;
    for (const PdfWord& word : words) {
      if (word.page == tenOClock.number && word.text == mark) shown.push_back(&word);
    }
    ASSERT_EQ(shown.size(), 2u) << mark.toStdString();
    for (const std::string& train : trains) {
      bool near = false;
      for (const PdfWord* word : shown) {
        for (const QPointF end : legEnds(train)) {
          near = near || QLineF(word->box.center(), end).length() < 28;
        }
        EXPECT_TRUE(test::InkIsRed(rendered, word->box, Dpi)) << mark.toStdString();
      }
      EXPECT_TRUE(near) << "mark " << mark.toStdString() << " by " << train;
    }
  }
  // Only there.
  for (const int number : {5, 7}) {
    EXPECT_FALSE(AnyRed(test::RenderPdfPage(pdf, number, Dpi))) << "page " << number;
  }

  // The last page lists them by number with the page of the mark, as the check words them.
  const int last = PageCount(words);
  const QString list = test::PageText(words, last);
  EXPECT_TRUE(list.startsWith(QStringLiteral("stacja.rpr PROBLEMY strona %1 z %1").arg(last)))
      << list.toStdString();
  const auto words1 = [](const QString& s) { return s.split(' ', Qt::SkipEmptyParts).join(' '); };
  EXPECT_TRUE(list.contains("1. str. 6 10:11 " + words1(messages[0]))) << list.toStdString();
  EXPECT_TRUE(list.contains("2. str. 6 10:15 " + words1(messages[1]))) << list.toStdString();
}

TEST_F(GraphPaperTest, ACleanTimetableHasNoMarksAndNoList) {
  const QString pdf = WritePdf(Station());
  const std::vector<PdfWord> words = test::PdfWords(pdf);
  for (int page = 1; page <= PageCount(words); ++page) {
    EXPECT_FALSE(test::PageText(words, page).contains("PROBLEMY")) << page;
  }
  for (const int page : {1, 6, 12}) EXPECT_FALSE(AnyRed(test::RenderPdfPage(pdf, page, Dpi)));
}

// The SVG, one picture of the day, has the same parts: title, legend, "24:00", the marks and the
// list below.
TEST_F(GraphPaperTest, TheSvgHasTheSameParts) {
  const QString path =
      Write(GraphFormat::Svg, StationWithProblems(), "stacja.rpr", QStringLiteral("graph.svg"));
  test::RunProgram("xmllint", {"--noout", path});
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader reader(&file);
  QStringList texts;
  QStringList red;
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"text") continue;
    const bool isRed = reader.attributes().value("fill") == u"#c00000";
    texts << reader.readElementText();
    if (isRed) red << texts.back();
  }
  ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  // A long message goes on over two lines.
  const QString all = texts.join(' ');
  for (const QString& part :
       {QStringLiteral("stacja.rpr   WYKRES RUCHU"), QStringLiteral("Kategorie:"),
        QStringLiteral("osobowy"), QStringLiteral("24:00"), QStringLiteral("PROBLEMY")}) {
    EXPECT_TRUE(all.contains(part)) << part.toStdString();
  }
  for (const QString& message : ConflictMessages(StationWithProblems())) {
    EXPECT_TRUE(all.contains(message)) << message.toStdString();
  }
  // Each mark twice, and each number in the list.
  EXPECT_EQ(red.count("1"), 2);
  EXPECT_EQ(red.count("2"), 2);
  EXPECT_TRUE(red.contains("1.") && red.contains("2."));
}

}  // namespace
}  // namespace lumo
