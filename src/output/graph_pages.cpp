#include "output/graph_pages.h"

#include <algorithm>
#include <cmath>

namespace lumo {

namespace {

using namespace graph_paper;

QSizeF PagePoints() {
  const QSizeF portrait = QPageSize(Paper).sizePoints();
  return Orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

int CeilDiv(int value, int by) {
  return (value + by - 1) / by;
}

QString HourText(int row) {
  return QStringLiteral("%1:00").arg(row / GraphRowsPerHour, 2, 10, QLatin1Char('0'));
}

}  // namespace

std::vector<GraphPage> GraphPages(QSize picture) {
  const int width = std::max(picture.width(), 0);
  const int height = std::max(picture.height(), 0);
  const int pixelsAcross =
      static_cast<int>(std::floor((PagePoints().width() - 2 * MarginPoints) / PointsPerPixel));
  const int bandsAPage = pixelsAcross - TimeScaleWidth;
  const int bandsWidth = std::max(0, width - TimeScaleWidth);
  const int columns = std::max(1, CeilDiv(bandsWidth, bandsAPage));
  const int columnWidth = CeilDiv(bandsWidth, columns);
  const int stretches = std::max(1, CeilDiv(height, RowsPerPage));

  std::vector<GraphPage> pages;
  pages.reserve(static_cast<std::size_t>(stretches * columns));
  for (int stretch = 0; stretch < stretches; ++stretch) {
    const int firstRow = stretch * RowsPerPage;
    const int lastRow = std::min(height, firstRow + RowsPerPage);
    const int top = std::max(0, firstRow - RowsShownBeyond);
    const int bottom = std::min(height, lastRow + RowsShownBeyond);
    for (int column = 0; column < columns; ++column) {
      const int left = TimeScaleWidth + column * columnWidth;
      const int right = std::min(width, left + columnWidth);
      GraphPage page;
      page.number = static_cast<int>(pages.size()) + 1;
      page.count = stretches * columns;
      page.column = column + 1;
      page.columns = columns;
      page.firstRow = firstRow;
      page.lastRow = lastRow;
      page.timeScale = QRect(0, top, std::min(width, TimeScaleWidth), bottom - top);
      page.bands = QRect(left, top, std::max(0, right - left), bottom - top);
      pages.push_back(page);
    }
  }
  return pages;
}

QTransform TimeScaleToPage(const GraphPage& page) {
  return QTransform()
      .translate(MarginPoints, MarginPoints + HeaderPoints)
      .scale(PointsPerPixel, PointsPerPixel)
      .translate(0, -page.timeScale.top());
}

QTransform BandsToPage(const GraphPage& page) {
  return QTransform()
      .translate(MarginPoints + TimeScaleWidth * PointsPerPixel, MarginPoints + HeaderPoints)
      .scale(PointsPerPixel, PointsPerPixel)
      .translate(-page.bands.left(), -page.bands.top());
}

QString PageTitle(const GraphPage& page) {
  QString title = QStringLiteral("WYKRES RUCHU   %1–%2")
                      .arg(HourText(page.firstRow), HourText(page.firstRow + RowsPerPage));
  if (page.columns > 1) {
    title += QStringLiteral("   część %1 z %2").arg(page.column).arg(page.columns);
  }
  return title;
}

QString PageNumberText(const GraphPage& page) {
  return QStringLiteral("strona %1 z %2").arg(page.number).arg(page.count);
}

}  // namespace lumo
