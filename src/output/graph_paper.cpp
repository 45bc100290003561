/*
 * Draws what paper adds around the graph's picture, both on printed pages and in an SVG. The
 * constructor gathers the legend entries, band places and problems once. When the picture's height
 * is not GraphHeight, or the directions give no width, the picture counts as blank: names, "24:00"
 * and marks are skipped, and problems lose their anchors. DrawPageParts works in page points
 * through the graph_pages transforms. SvgFrameOf measures the room above and below the picture,
 * and DrawSvgParts fills it in pixels with the same legend and list sizes.
 */
#include "output/graph_paper.h"

#include <algorithm>
#include <cmath>

#include "io/codec.h"
#include "output/problem_list.h"
#include "output/svg_sheet.h"
#include "render/colour.h"

namespace lumo {

namespace {

const QColor Ink(0, 0, 0);
const QColor Paper(0xFF, 0xFF, 0xFF);

// The picture's measures of its texts: 11 pixels, the time labels 5 pixels in from the left and
// 5 above their rows.
constexpr qreal GraphTextPixels = 11;
constexpr int TimeLabelX = 5;
constexpr int TimeLabelAbove = 5;

// On a printed page, in points.
constexpr PaperText PageTitleFont{12};
// 11 pixels at 0.75 points a pixel: 8.25 points, the size the picture's labels print at.
constexpr PaperText PageNamesFont{GraphTextPixels * graph_paper::PointsPerPixel};
constexpr PaperText PageLegendFont{7.5};
constexpr PaperText PageMarkFont{7.5};
constexpr int PageLegendLines = 3;

// In an SVG, in pixels.
constexpr int SvgLeastWidth = 720;
constexpr qreal SvgMargin = 8;
constexpr PaperText SvgTitleFont{16};
constexpr qreal SvgTitleHeight = 26;
constexpr PaperText SvgLegendFont{11};
constexpr PaperText SvgMarkFont{10};
constexpr PaperText SvgListFont{11};
// Room below the picture for the "24:00" label.
constexpr int SvgEndLabelRoom = 12;

// Minutes as hh:mm, without wrapping the day: 605 gives "10:05", 1500 gives "25:00".
QString Clock(std::int32_t minute) {
  return QStringLiteral("%1:%2")
      .arg(minute / 60, 2, 10, QLatin1Char('0'))
      .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

QString ProblemsTitle() {
  return QStringLiteral("PROBLEMY");
}

}  // namespace

// Members start in their order of declaration, so lookups_ is built before legend_ and problems_
// use it, and places_ before problems_; reordering the members would break this.
GraphPaper::GraphPaper(const Timetable& timetable, QSize picture, QString name)
    : timetable_(timetable),
      lookups_(timetable),
      picture_(picture),
      bands_(GraphWidth(timetable.Directions) > 0 && picture.height() == GraphHeight),
      places_(BandPlaces(timetable.Directions)),
      name_(std::move(name)),
      legend_(LegendEntries(timetable, lookups_)),
      pageLegend_(legend_, PagePoints().width() - 2 * graph_paper::MarginPoints, PageLegendLines,
                  PageLegendFont),
      problems_(FindPaperProblems(timetable, lookups_, places_)) {
  if (!bands_) {
    // A blank picture has nothing to point at.
    for (PaperProblem& problem : problems_.problems) problem.anchors.clear();
  }
}

int GraphPaper::PageOfProblem(const PaperProblem& problem,
                              const std::vector<GraphPage>& pages) const {
  // Problems without anchors, which means every problem on a blank picture, belong to no page.
  if (problem.anchors.empty()) return 0;
  const Point64 at = problem.anchors.front().station;
  // The row is clamped into the picture. Across, the right edge is inclusive, so a point on a
  // column boundary matches the earlier page, because pages are searched in print order.
  const std::int64_t y = std::clamp<std::int64_t>(at.y, 0, picture_.height() - 1);
  for (const GraphPage& page : pages) {
    if (y >= page.firstRow && y < page.lastRow && at.x >= page.bands.left() &&
        at.x <= page.bands.right() + 1) {
      return page.number;
    }
  }
  return 0;
}

void GraphPaper::DrawPageParts(Sheet& sheet, const GraphPage& page) const {
  const GraphPageAreas areas = PageAreas(page);
  sheet.Text(areas.title.topLeft(), PageTitle(page, name_), PageTitleFont, Ink);
  const QString number = PageNumberText(page);
  // The page number is right-aligned on the title line.
  sheet.Text({areas.title.right() - paper_fonts::Width(number, PageTitleFont), areas.title.top()},
             number, PageTitleFont, Ink);
  if (bands_) DrawNames(sheet, page);
  pageLegend_.Draw(sheet, areas.legend.topLeft());
  if (bands_ && EndsTheDay(page)) {
    DrawEndOfDay(sheet, TimeScaleToPage(page), BandsToPage(page),
                 {GraphTextPixels * graph_paper::PointsPerPixel}, page.bands.left(),
                 page.bands.right() + 1);
  }
  if (!bands_ || problems_.problems.empty()) return;
  const QTransform toPage = BandsToPage(page);
  // Marks stand a few pixels from their points, and stack across.
  constexpr int Reach = 60;
  std::vector<PlacedMark> marks = PlaceMarks(
      problems_.problems,
      [&](Point64 p) { return toPage.map(QPointF(qreal(p.x) + 0.5, qreal(p.y))); }, PageMarkFont,
      QRect(0, page.bands.top() - Reach, picture_.width(), page.bands.height() + 2 * Reach));
  // Marks wholly outside the bands area are dropped; those partly inside are cut by the clip.
  std::erase_if(marks, [&](const PlacedMark& mark) { return !mark.box.intersects(areas.bands); });
  sheet.Clip(areas.bands);
  DrawMarks(sheet, marks, PageMarkFont);
  sheet.Unclip();
}

void GraphPaper::DrawNames(Sheet& sheet, const GraphPage& page) const {
  const GraphPageAreas areas = PageAreas(page);
  const QTransform toPage = BandsToPage(page);
  // The gap between bands in page points, stretch included, is added to the room a name may fill.
  const qreal gap = toPage.map(QPointF(BandGapWidth, 0)).x() - toPage.map(QPointF(0, 0)).x();
  const std::int64_t shownLeft = page.bands.left();
  const std::int64_t shownRight = page.bands.right() + 1;
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const BandPlace& place = places_[i];
    // Orders the band's edges and clips them to the shown columns.
    const std::int64_t left = std::max(std::min(place.left, place.right), shownLeft);
    const std::int64_t right = std::min(std::max(place.left, place.right), shownRight);
    // Skips bands outside the shown columns, and bands with width that only meet their edge.
    if (right < left || (right == left && place.right > place.left)) continue;
    const qreal x0 = toPage.map(QPointF(qreal(left), 0)).x();
    const qreal x1 = toPage.map(QPointF(qreal(right), 0)).x();
    const QString name = paper_fonts::Fitted(
        Printable(FromWin1250(timetable_.Directions[i].Abbrev)), PageNamesFont, x1 - x0 + gap);
    const qreal width = paper_fonts::Width(name, PageNamesFont);
    // Centred over its band, but kept inside the names area; a name wider than the area starts at
    // its left.
    const qreal x = std::clamp((x0 + x1 - width) / 2, areas.names.left(),
                               std::max(areas.names.left(), areas.names.right() - width));
    sheet.Text(
        {x, areas.names.top() + (areas.names.height() - paper_fonts::Height(PageNamesFont)) / 2},
        name, PageNamesFont, Ink);
  }
}

void GraphPaper::DrawEndOfDay(Sheet& sheet, const QTransform& timeScale, const QTransform& bands,
                              PaperText font, int left, int right) const {
  // As the picture's time labels stand, on the margin's grey.
  const QString label = QStringLiteral("24:00");
  // Placed the way the picture's labels stand above their rows, but measured from the day's end.
  const QPointF at = timeScale.map(QPointF(TimeLabelX, GraphHeight - TimeLabelAbove));
  sheet.Rect(QRectF(at, QSizeF(paper_fonts::Width(label, font), paper_fonts::Height(font))),
             ToQColor(ButtonFaceColor));
  sheet.Text(at, label, font, Ink);
  // The day's last hour line, as the others, at the foot of each band.
  for (const BandPlace& place : places_) {
    const std::int64_t from = std::max<std::int64_t>(place.left, left);
    const std::int64_t to = std::min<std::int64_t>(place.right, right);
    if (to <= from) continue;
    // A line two pixels high on the last two rows of each band, within the shown columns.
    sheet.Rect(bands.mapRect(QRectF(qreal(from), GraphHeight - 2, qreal(to - from), 2)), Ink);
  }
}

int GraphPaper::SvgWidth() const {
  return std::max(picture_.width(), SvgLeastWidth);
}

SvgFrame GraphPaper::SvgFrameOf() const {
  const qreal width = SvgWidth() - 2 * SvgMargin;
  // With 1000 lines allowed, the SVG's legend is never cut short; width and font match
  // DrawSvgParts, so the height measured here is the height drawn.
  const GraphLegend legend(legend_, width, 1000, SvgLegendFont);
  SvgFrame frame;
  frame.above = static_cast<int>(std::ceil(2 * SvgMargin + SvgTitleHeight + legend.Height()));
  frame.below = bands_ ? SvgEndLabelRoom : 0;
  if (!problems_.problems.empty()) {
    const ProblemList list(problems_, width, SvgListFont,
                           [](const PaperProblem& p) { return Clock(p.minute); });
    // The same sum DrawSvgParts uses to place the list below the picture and the end label.
    frame.below += static_cast<int>(
        std::ceil(2 * SvgMargin + SvgTitleHeight + qreal(list.LineCount()) * list.LineHeight()));
  }
  frame.leastWidth = SvgWidth();
  QString title = QStringLiteral("Wykres ruchu");
  if (!name_.isEmpty()) title += QStringLiteral(" – ") + name_;
  frame.title = SvgText(title);
  return frame;
}

void GraphPaper::DrawSvgParts(Sheet& sheet) const {
  const SvgFrame frame = SvgFrameOf();
  const qreal width = SvgWidth();
  const qreal height = picture_.height();
  // The frame on white; the picture has its own background.
  sheet.Rect(QRectF(0, -frame.above, width, frame.above), Paper);
  if (frame.below > 0) sheet.Rect(QRectF(0, height, width, frame.below), Paper);
  if (width > picture_.width()) {
    sheet.Rect(QRectF(picture_.width(), 0, width - picture_.width(), height), Paper);
  }

  qreal top = -frame.above + SvgMargin;
  QString title = QStringLiteral("WYKRES RUCHU");
  if (!name_.isEmpty()) title = name_ + QStringLiteral("   ") + title;
  sheet.Text({SvgMargin, top}, title, SvgTitleFont, Ink);
  GraphLegend(legend_, width - 2 * SvgMargin, 1000, SvgLegendFont)
      .Draw(sheet, {SvgMargin, top + SvgTitleHeight});

  if (bands_) {
    // Identity transforms: the SVG's units are the picture's pixels.
    DrawEndOfDay(sheet, QTransform(), QTransform(), {GraphTextPixels}, 0, picture_.width());
    DrawMarks(sheet,
              PlaceMarks(
                  problems_.problems,
                  [](Point64 p) { return QPointF(qreal(p.x) + 0.5, qreal(p.y)); }, SvgMarkFont),
              SvgMarkFont);
  }

  if (problems_.problems.empty()) return;
  top = height + (bands_ ? SvgEndLabelRoom : 0) + SvgMargin;
  sheet.Text({SvgMargin, top}, ProblemsTitle(), SvgTitleFont, Ink);
  const ProblemList list(problems_, width - 2 * SvgMargin, SvgListFont,
                         [](const PaperProblem& p) { return Clock(p.minute); });
  // Every line of the list, from 0 to LineCount.
  list.Draw(sheet, {SvgMargin, top + SvgTitleHeight}, 0, list.LineCount());
}

}  // namespace lumo
