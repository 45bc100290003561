#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <vector>

#include "graph/redraw_graph.h"

namespace lumo {

// How the graph is laid out on printed pages: A4 across (landscape), two hours of the day a page.
// Down the page the picture keeps the size it has on a 96-dpi screen (three quarters of a point a
// pixel, so the 11-pixel labels print at about 8 points); across, a station narrower than the
// page is widened to fill it, and a wider one gets several pages across for each stretch of the
// day. Every page stands alone: a title line with the file's name and the page's hours, the
// direction names over their bands, the time scale on the left, a legend at the foot.
namespace graph_paper {
inline constexpr QPageSize::PageSizeId Paper = QPageSize::A4;
inline constexpr QPageLayout::Orientation Orientation = QPageLayout::Landscape;
inline constexpr qreal PointsPerPixel = 0.75;
// Whole pixels of a 96-dpi rendering: 36, 28, 16 and 48 pixels.
inline constexpr qreal MarginPoints = 27;  // 9.5 mm
inline constexpr qreal HeaderPoints = 21;
inline constexpr qreal NamesPoints = 12;
inline constexpr qreal LegendPoints = 36;                 // three lines
inline constexpr int RowsPerPage = 2 * GraphRowsPerHour;  // two hours
// Labels of the hours at a page's edge stand a few pixels across it: each page shows this many
// rows of its neighbours too.
inline constexpr int RowsShownBeyond = 10;
// The picture's time labels, repeated on the left of every page.
inline constexpr int TimeScaleWidth = GraphMarginWidth;
}  // namespace graph_paper

// The size of the paper, in points.
QSizeF PagePoints();

struct GraphPage {
  int number = 1;  // from 1, stretch by stretch, across first
  int count = 1;   // of the document's pages
  int column = 1;  // from 1, of columns
  int columns = 1;
  int firstRow = 0;  // the stretch of the day the page is for: rows firstRow .. lastRow - 1
  int lastRow = 0;
  QRect timeScale;  // the part of the picture shown on the left: the time labels
  QRect bands;      // the part of the picture shown right of it
  // How many times wider than in the picture the bands print: at least 1, more when the station
  // is narrower than the page, so that it fills the page's width.
  qreal stretch = 1;
};

// The pages of a picture of this size, in print order; pagesAfter more pages follow them in the
// document.
std::vector<GraphPage> GraphPages(QSize picture, int pagesAfter = 0);

// Where the page shows the picture's pixels, in points from the page's top-left corner.
QTransform TimeScaleToPage(const GraphPage& page);
QTransform BandsToPage(const GraphPage& page);

// Where the parts of a page stand, in points. Nothing is drawn outside them.
struct GraphPageAreas {
  QRectF title;
  QRectF names;      // over the bands
  QRectF timeScale;  // down to "24:00" below the last row on the pages that end the day
  QRectF bands;
  QRectF legend;
};
GraphPageAreas PageAreas(const GraphPage& page);

// Whether the page shows the end of the day (and "24:00" below its last row).
bool EndsTheDay(const GraphPage& page);

// "wierzbno.rpr   WYKRES RUCHU   08:00–10:00", with "część 2 z 3" when the stretch takes several
// pages across; without a name when name is empty.
QString PageTitle(const GraphPage& page, const QString& name = {});
// "strona 5 z 36".
QString PageNumberText(int number, int count);
QString PageNumberText(const GraphPage& page);

}  // namespace lumo
