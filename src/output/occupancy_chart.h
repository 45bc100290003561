#pragma once

#include <QSizeF>
#include <QString>
#include <cstdint>
#include <vector>

#include "output/paper_sheet.h"
#include "output/track_occupancy.h"

namespace lumo {

// How the track occupancy is drawn, in a sheet's units: one row a track, the day across, each
// stay a bar from its arrival to its departure with the train's number, stays that meet on one
// track in lanes of their own.
struct OccupancyStyle {
  QSizeF paper;  // a page's size; empty for one picture as large as the chart
  qreal margin = 0;
  qreal titleHeight = 0;
  PaperText title;
  qreal trackColumn = 0;
  PaperText trackName;
  qreal axisHeight = 0;
  PaperText axis;
  qreal unitsPerMinute = 0;
  std::int32_t windowMinutes = 0;  // the day is shown in windows this long, one under another
  qreal laneHeight = 0;
  qreal barHeight = 0;
  qreal rowPadding = 0;
  PaperText label;
  qreal markWidth = 0;  // of a pass, and of a train that only arrives or only leaves
  PaperText legend;
  qreal strokeWidth = 0;
};

// A4 across, four hours across a page, in points.
OccupancyStyle OccupancyPageStyle();
// The whole day in one picture, in pixels.
OccupancyStyle OccupancyPictureStyle();

// The track occupancy laid out on pages (or on the one picture) of a style: the day in windows of
// the style's hours, a page holding as many of them, one under the other, as fit.
class OccupancyPaper {
 public:
  OccupancyPaper(std::vector<OccupancyTrack> tracks, const OccupancyStyle& style);
  OccupancyPaper(const OccupancyPaper&) = delete;
  OccupancyPaper& operator=(const OccupancyPaper&) = delete;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  // The size of every page.
  QSizeF PageSize() const;
  // A page: the title line with the name (when there is one), the page's hours and the page
  // number of the document ("strona N z M"; none for a picture), the hours across, the tracks
  // with their stays, and a legend at the foot.
  void DrawPage(Sheet& sheet, int index, const QString& name, int number, int count) const;

 private:
  struct PlacedStay {
    const OccupancyStay* stay = nullptr;
    int lane = 0;
    qreal left = 0;  // of the bar, from the window's start
    qreal right = 0;
    qreal labelLeft = 0;
    bool point = false;     // a pass, or a train that only arrives or only leaves
    bool openLeft = false;  // the stay goes on before the window
    bool openRight = false;
  };
  struct PlacedTrack {
    QString name;
    int lanes = 1;
    std::vector<PlacedStay> stays;
  };
  struct Window {
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::vector<PlacedTrack> tracks;
  };
  // The lanes first .. last-1 of a track, as one row of a page.
  struct RowPiece {
    std::size_t track = 0;
    int firstLane = 0;
    int lastLane = 0;
  };
  // A window's tracks, or some of them, under the window's hours.
  struct Block {
    std::size_t window = 0;
    std::vector<RowPiece> rows;
  };
  // As many blocks as the page holds, one under the other.
  struct Page {
    std::vector<Block> blocks;
  };

  // What of a stay is drawn in one go over the page.
  enum class Layer { Bars, Edges, Labels };

  PlacedTrack LayOut(const OccupancyTrack& track, std::int32_t from, std::int32_t to) const;
  qreal RowHeight(const RowPiece& row) const;
  qreal RowsHeight(const Block& block) const;
  qreal BlockHeight(const Block& block) const;
  void DrawBlock(Sheet& sheet, const Block& block, qreal top) const;
  qreal LegendHeight() const;
  void DrawAxis(Sheet& sheet, const Window& window, qreal top, qreal rowsHeight) const;
  void DrawRows(Sheet& sheet, const Window& window, const Block& block, qreal top) const;
  void DrawStay(Sheet& sheet, const PlacedStay& placed, qreal left, qreal top, Layer layer) const;
  void DrawLegend(Sheet& sheet, qreal top) const;

  OccupancyStyle style_;
  std::vector<OccupancyTrack> tracks_;  // the windows point into them
  std::vector<Window> windows_;
  std::vector<Page> pages_;
  qreal legendHeight_ = 0;
};

}  // namespace lumo
