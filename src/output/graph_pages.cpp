/*
 * Splits the graph's picture into printed pages and maps picture pixels onto them. GraphPages cuts
 * the day into stretches of RowsPerPage rows and the bands, right of the time scale, into equal
 * columns no wider than a page holds. Each page also keeps RowsShownBeyond rows of its neighbours.
 * TimeScaleToPage and BandsToPage place both parts under the title and names, PageAreas derives
 * every area from those transforms, and the text helpers build the title and page number.
 */
#include "output/graph_pages.h"

#include <algorithm>
#include <cmath>

namespace lumo {

namespace {

using namespace graph_paper;

// Rounds up for positive values; e.g. CeilDiv(250, 100) = 3.
int CeilDiv(int value, int by) {
  return (value + by - 1) / by;
}

QString HourText(int row) {
  return QStringLiteral("%1:00").arg(row / GraphRowsPerHour, 2, 10, QLatin1Char('0'));
}

// The top of the picture on the page.
qreal PictureTop() {
  return MarginPoints + HeaderPoints + NamesPoints;
}

// The bands' pixels across a page at the picture's own size.
int BandsAPage() {
  // Rounded down, so a page never claims a part of a pixel.
  const int pixelsAcross =
      static_cast<int>(std::floor((PagePoints().width() - 2 * MarginPoints) / PointsPerPixel));
  return pixelsAcross - TimeScaleWidth;
}

// The end-of-day label stands below the last row as the others stand above their rows: its box
// reaches this far below the picture.
constexpr int EndLabelBelow = 9;

}  // namespace

QSizeF PagePoints() {
  const QSizeF portrait = QPageSize(Paper).sizePoints();
  return Orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

std::vector<GraphPage> GraphPages(QSize picture, int pagesAfter) {
  const int width = std::max(picture.width(), 0);
  const int height = std::max(picture.height(), 0);
  const int bandsAPage = BandsAPage();
  const int bandsWidth = std::max(0, width - TimeScaleWidth);
  // Always at least one column, even with no bands. Example: 2500 band pixels at 1000 a page give
  // 3 columns of 834.
  const int columns = std::max(1, CeilDiv(bandsWidth, bandsAPage));
  // Equal columns; the right edge is clamped below, so the last one may be narrower.
  const int columnWidth = CeilDiv(bandsWidth, columns);
  const int stretches = std::max(1, CeilDiv(height, RowsPerPage));
  const qreal stretch =
      columns == 1 && bandsWidth > 0 ? std::max<qreal>(1, qreal(bandsAPage) / bandsWidth) : 1;

  std::vector<GraphPage> pages;
  pages.reserve(static_cast<std::size_t>(stretches * columns));
  for (int part = 0; part < stretches; ++part) {
    const int firstRow = part * RowsPerPage;
    const int lastRow = std::min(height, firstRow + RowsPerPage);
    // The shown rows reach RowsShownBeyond into the neighbouring stretches, clamped to the
    // picture.
    const int top = std::max(0, firstRow - RowsShownBeyond);
    const int bottom = std::min(height, lastRow + RowsShownBeyond);
    for (int column = 0; column < columns; ++column) {
      const int left = TimeScaleWidth + column * columnWidth;
      const int right = std::min(width, left + columnWidth);
      GraphPage page;
      page.number = static_cast<int>(pages.size()) + 1;
      // Includes the pagesAfter pages that follow in the document.
      page.count = stretches * columns + pagesAfter;
      page.column = column + 1;
      page.columns = columns;
      page.firstRow = firstRow;
      page.lastRow = lastRow;
      // Clamped in case the picture is narrower than the time scale.
      page.timeScale = QRect(0, top, std::min(width, TimeScaleWidth), bottom - top);
      page.bands = QRect(left, top, std::max(0, right - left), bottom - top);
      page.stretch = stretch;
      pages.push_back(page);
    }
  }
  return pages;
}

QTransform TimeScaleToPage(const GraphPage& page) {
  // QTransform applies the last call first: a pixel is shifted up by the page's top shown row,
  // scaled to points, then moved under the title and names.
  return QTransform()
      .translate(MarginPoints, PictureTop())
      .scale(PointsPerPixel, PointsPerPixel)
      .translate(0, -page.timeScale.top());
}

QTransform BandsToPage(const GraphPage& page) {
  // As for the time scale, but starting right of it and widened across by the page's stretch only.
  return QTransform()
      .translate(MarginPoints + TimeScaleWidth * PointsPerPixel, PictureTop())
      .scale(PointsPerPixel * page.stretch, PointsPerPixel)
      .translate(-page.bands.left(), -page.bands.top());
}

bool EndsTheDay(const GraphPage& page) {
  // QRect's bottom() is top + height − 1, so this holds when the page's shown rows reach the
  // picture's last row in the day's last stretch.
  return page.lastRow == GraphHeight && page.bands.bottom() == GraphHeight - 1;
}

GraphPageAreas PageAreas(const GraphPage& page) {
  const QSizeF paper = PagePoints();
  const qreal contentWidth = paper.width() - 2 * MarginPoints;
  GraphPageAreas areas;
  areas.title = QRectF(MarginPoints, MarginPoints, contentWidth, HeaderPoints);
  areas.timeScale = TimeScaleToPage(page).mapRect(QRectF(page.timeScale));
  if (EndsTheDay(page)) {
    // Room for the "24:00" label, which stands below the last row.
    areas.timeScale.setBottom(areas.timeScale.bottom() + EndLabelBelow * PointsPerPixel);
  }
  areas.bands = BandsToPage(page).mapRect(QRectF(page.bands));
  areas.names =
      QRectF(areas.bands.left(), MarginPoints + HeaderPoints, areas.bands.width(), NamesPoints);
  areas.legend = QRectF(MarginPoints, paper.height() - MarginPoints - LegendPoints, contentWidth,
                        LegendPoints);
  return areas;
}

QString PageTitle(const GraphPage& page, const QString& name) {
  QString title = QStringLiteral("WYKRES RUCHU   %1–%2")
                      .arg(HourText(page.firstRow), HourText(page.firstRow + RowsPerPage));
  if (!name.isEmpty()) title = name + QStringLiteral("   ") + title;
  if (page.columns > 1) {
    title += QStringLiteral("   część %1 z %2").arg(page.column).arg(page.columns);
  }
  return title;
}

QString PageNumberText(int number, int count) {
  return QStringLiteral("strona %1 z %2").arg(number).arg(count);
}

QString PageNumberText(const GraphPage& page) {
  return PageNumberText(page.number, page.count);
}

}  // namespace lumo
