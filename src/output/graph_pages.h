#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>
#include <vector>

#include "graph/redraw_graph.h"

namespace lumo {

// How the graph is laid out on printed pages: A4 across (landscape), the picture at the size it
// has on a 96-dpi screen (three quarters of a point a pixel, so the 11-pixel labels print at about
// 8 points), two hours of the day a page, each page with the time scale on its left. A station
// wider than a page gets several pages across for each stretch of the day.
namespace graph_paper {
inline constexpr QPageSize::PageSizeId Paper = QPageSize::A4;
inline constexpr QPageLayout::Orientation Orientation = QPageLayout::Landscape;
inline constexpr qreal PointsPerPixel = 0.75;
// Whole pixels of a 96-dpi rendering: 36 and 28 pixels.
inline constexpr qreal MarginPoints = 27;  // 9.5 mm
inline constexpr qreal HeaderPoints = 21;
inline constexpr int RowsPerPage = 2 * GraphRowsPerHour;  // two hours
// Labels of the hours at a page's edge stand a few pixels across it: each page shows this many
// rows of its neighbours too.
inline constexpr int RowsShownBeyond = 10;
// The picture's time labels, repeated on the left of every page.
inline constexpr int TimeScaleWidth = GraphMarginWidth;
}  // namespace graph_paper

struct GraphPage {
  int number = 1;  // from 1, stretch by stretch, across first
  int count = 1;
  int column = 1;  // from 1, of columns
  int columns = 1;
  int firstRow = 0;  // the stretch of the day the page is for: rows firstRow .. lastRow - 1
  int lastRow = 0;
  QRect timeScale;  // the part of the picture shown on the left: the time labels
  QRect bands;      // the part of the picture shown right of it
};

// The pages of a picture of this size, in print order.
std::vector<GraphPage> GraphPages(QSize picture);

// Where the page shows the picture's pixels, in points from the page's top-left corner.
QTransform TimeScaleToPage(const GraphPage& page);
QTransform BandsToPage(const GraphPage& page);

// "WYKRES RUCHU  08:00–10:00" with "część 2 z 3" when the stretch takes several pages across.
QString PageTitle(const GraphPage& page);
// "strona 5 z 36".
QString PageNumberText(const GraphPage& page);

}  // namespace lumo
