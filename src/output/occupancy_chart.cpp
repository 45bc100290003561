/*
 * Lays out the track occupancy before anything is drawn. The constructor cuts the day into windows
 * and places every track's stays in each window with LayOut. It then splits each window's tracks
 * into blocks that fit a page's height and stacks the blocks into pages. The windows keep pointers
 * to the stays in tracks_, so tracks_ must not change after construction. A picture's PageSize
 * height sums the pages, so it is right only once the constructor has finished.
 */
#include "output/occupancy_chart.h"

#include <algorithm>
#include <cmath>

#include "output/graph_pages.h"
#include "output/occupancy_legend.h"

namespace lumo {

namespace occupancy_legend {

const std::vector<LegendItem>& LegendItems() {
  // Built once, on the first call. The constructor's legend measure and DrawLegend both read it,
  // so both wrap the same items in the same order.
  static const std::vector<LegendItem> items = {
      {Sample::Stay, QStringLiteral("postój od przyjazdu do odjazdu")},
      {Sample::Pass, QStringLiteral("przejazd bez postoju")},
      {Sample::ArrivesOnly, QStringLiteral("przyjazd pociągu, który kończy bieg")},
      {Sample::LeavesOnly, QStringLiteral("odjazd pociągu, w który się zmienia")},
      {Sample::GoesOn, QStringLiteral("ciąg dalszy na sąsiedniej stronie albo za północą")},
      {Sample::Clash, QStringLiteral("dwa pociągi na jednym torze naraz")},
      {Sample::Number, QStringLiteral("odjeżdża pod innym numerem")},
  };
  return items;
}

}  // namespace occupancy_legend

using occupancy_legend::LegendItem;
using occupancy_legend::LegendItems;

OccupancyStyle OccupancyPageStyle() {
  OccupancyStyle style;
  style.paper = PagePoints();
  style.margin = graph_paper::MarginPoints;
  style.titleHeight = graph_paper::HeaderPoints;
  style.title = {12};
  style.trackColumn = 44;
  style.trackName = {9.5};
  style.axisHeight = 13;
  style.axis = {7.5};
  style.windowMinutes = 4 * 60;
  // The four-hour window fills the page's width less both margins and the track column.
  style.unitsPerMinute =
      (style.paper.width() - 2 * style.margin - style.trackColumn) / style.windowMinutes;
  style.laneHeight = 11;
  style.barHeight = 8.5;
  style.rowPadding = 1.5;
  style.label = {7};
  style.markWidth = 2.2;
  style.legend = {7};
  style.strokeWidth = 0.6;
  return style;
}

// Paper stays an empty QSizeF, which means a picture: one window for the whole day, no page
// breaks, and a size that PageSize computes.
OccupancyStyle OccupancyPictureStyle() {
  OccupancyStyle style;
  style.margin = 16;
  style.titleHeight = 26;
  style.title = {15};
  style.trackColumn = 60;
  style.trackName = {13};
  style.axisHeight = 17;
  style.axis = {10};
  style.windowMinutes = MinutesPerDay;
  style.unitsPerMinute = 3;
  style.laneHeight = 14;
  style.barHeight = 11;
  style.rowPadding = 2;
  style.label = {9};
  style.markWidth = 3;
  style.legend = {10};
  style.strokeWidth = 1;
  return style;
}

OccupancyPaper::OccupancyPaper(std::vector<OccupancyTrack> occupied, const OccupancyStyle& style)
    : style_(style), tracks_(std::move(occupied)) {
  const std::vector<OccupancyTrack>& tracks = tracks_;
  // The legend's lines, across the page.
  {
    // Same wrapping rule as DrawLegend. An item takes 3 sizes plus its text, and items stand 1.5
    // sizes apart. An item that overflows starts a new line unless it is first on its line, and
    // each line is 1.4 sizes high.
    const qreal width = PageSize().width() - 2 * style_.margin;
    qreal x = 0;
    int lines = 1;
    for (const LegendItem& item : LegendItems()) {
      const qreal itemWidth = 3 * style_.legend.size + paper_fonts::Width(item.text, style_.legend);
      if (x > 0 && x + itemWidth > width) {
        ++lines;
        x = 0;
      }
      x += itemWidth + 1.5 * style_.legend.size;
    }
    legendHeight_ = lines * 1.4 * style_.legend.size;
  }

  // Windows start at each multiple of windowMinutes, and the last one is cut at midnight. Four
  // hours give six windows, 0–240 up to 1200–1440.
  for (std::int32_t from = 0; from < MinutesPerDay; from += style_.windowMinutes) {
    Window window{from, std::min(MinutesPerDay, from + style_.windowMinutes), {}};
    for (const OccupancyTrack& track : tracks) {
      window.tracks.push_back(LayOut(track, window.from, window.to));
    }
    windows_.push_back(std::move(window));
  }

  // Each window's tracks in blocks that fit a page; a window with few tracks is one block.
  const bool picture = style_.paper.isEmpty();
  // The height left for blocks on a page, less the laneHeight gap that each block leaves below it.
  // rowsRoom also takes off the block's hour axis.
  const qreal room = style_.paper.height() - 2 * style_.margin - style_.titleHeight -
                     LegendHeight() - style_.laneHeight;
  const qreal rowsRoom = room - style_.axisHeight;
  std::vector<Block> blocks;
  for (std::size_t w = 0; w < windows_.size(); ++w) {
    Block block{w, {}};
    qreal used = 0;
    const std::vector<PlacedTrack>& placed = windows_[w].tracks;
    for (std::size_t t = 0; t < placed.size(); ++t) {
      for (int lane = 0; lane < placed[t].lanes;) {
        const int remaining = placed[t].lanes - lane;
        int take = remaining;
        if (!picture) {
          // Lanes that still fit in this block. Example with rowsRoom 100, laneHeight 11 and
          // padding 1.5: a 12-lane track on an empty block takes floor(97 / 11) = 8 lanes and used
          // becomes 91. Next, fits is 0, so the block closes and the last 4 lanes start a new one.
          const int fits = static_cast<int>(
              std::floor((rowsRoom - used - 2 * style_.rowPadding) / style_.laneHeight));
          const bool fitsAPage = remaining * style_.laneHeight + 2 * style_.rowPadding <= rowsRoom;
          // A track that fits on a page is not cut; a longer one fills the rest of a page first.
          if (remaining > fits && !block.rows.empty() && (fits < 1 || (lane == 0 && fitsAPage))) {
            blocks.push_back(std::move(block));
            block = Block{w, {}};
            used = 0;
            // Retries the same lane in the new block.
            continue;
          }
          // At least one lane is always taken, so the loop moves on even when nothing fits.
          take = std::max(1, std::min(remaining, fits));
        }
        block.rows.push_back({t, lane, lane + take});
        used += RowHeight(block.rows.back());
        lane += take;
      }
    }
    blocks.push_back(std::move(block));
    // Without tracks one block says so.
    if (tracks.empty()) break;
  }
  // Blocks one under the other while they fit.
  qreal used = 0;
  for (Block& block : blocks) {
    const qreal height = BlockHeight(block);
    // A page is opened only to take a block, so no page is empty; DrawPage relies on this. A
    // picture keeps every block on its one page.
    if (pages_.empty() || (!picture && used + height > room)) {
      pages_.push_back({});
      used = 0;
    }
    used += height + style_.laneHeight;
    pages_.back().blocks.push_back(std::move(block));
  }
}

// Places a track's stays in [from, to), measured from the window's left edge, then stacks them in
// lanes. Each extent covers a stay's bar together with its label.
OccupancyPaper::PlacedTrack OccupancyPaper::LayOut(const OccupancyTrack& track, std::int32_t from,
                                                   std::int32_t to) const {
  const qreal u = style_.unitsPerMinute;
  const qreal width = (to - from) * u;
  const qreal pad = 0.3 * style_.label.size;
  struct Extent {
    qreal left;
    qreal right;
  };
  PlacedTrack placed{track.name, 1, {}};
  std::vector<Extent> extents;
  for (const OccupancyStay& stay : track.stays) {
    // Any kind but Standing::Stay, and a stay of no length, is a mark at its start. A mark shows
    // only if its start is in the window; a bar shows if it overlaps the window.
    const bool point = stay.how != Standing::Stay || stay.start == stay.end;
    const bool shown =
        point ? stay.start >= from && stay.start < to : stay.end > from && stay.start < to;
    if (!shown) continue;
    PlacedStay p;
    p.stay = &stay;
    p.point = point;
    if (point) {
      const qreal x = (stay.start - from) * u;
      p.left = x - style_.markWidth / 2;
      p.right = x + style_.markWidth / 2;
    } else {
      p.left = (std::max(stay.start, from) - from) * u;
      p.right = (std::min(stay.end, to) - from) * u;
      // An end cut by the window, or by midnight per the stay's flags, is left open.
      p.openLeft = stay.start < from || stay.afterMidnight;
      p.openRight = stay.end > to || stay.beforeMidnight;
    }
    const qreal labelWidth = paper_fonts::Width(stay.label, style_.label);
    Extent extent{p.left, p.right};
    // The label goes inside the bar if it fits with a pad on each side. Otherwise it goes right of
    // the bar when that stays within the window or the left side would fall below zero, and left
    // of the bar in all other cases. A 7-point label's pad is 2.1.
    if (!point && labelWidth + 2 * pad <= p.right - p.left) {
      p.labelLeft = p.left + pad;
    } else if (p.right + pad + labelWidth <= width || p.left - pad - labelWidth < 0) {
      p.labelLeft = p.right + pad;
      extent.right = p.labelLeft + labelWidth + pad;
    } else {
      // At the window's end: before the bar.
      p.labelLeft = p.left - pad - labelWidth;
      extent.left = p.labelLeft - pad;
    }
    placed.stays.push_back(p);
    extents.push_back(extent);
  }
  // Each in the first lane free from its start on.
  std::vector<std::size_t> order(placed.stays.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Each stay takes the lowest lane whose last extent ends at or before its left edge. The 1e-9
  // lets extents that just touch share a lane.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return extents[a].left < extents[b].left; });
  std::vector<qreal> laneEnds;
  for (const std::size_t i : order) {
    std::size_t lane = 0;
    while (lane < laneEnds.size() && laneEnds[lane] > extents[i].left + 1e-9) ++lane;
    if (lane == laneEnds.size()) laneEnds.push_back(0);
    laneEnds[lane] = extents[i].right;
    placed.stays[i].lane = static_cast<int>(lane);
  }
  placed.lanes = std::max<int>(1, static_cast<int>(laneEnds.size()));
  return placed;
}

qreal OccupancyPaper::RowHeight(const RowPiece& row) const {
  return 2 * style_.rowPadding + (row.lastLane - row.firstLane) * style_.laneHeight;
}

qreal OccupancyPaper::RowsHeight(const Block& block) const {
  qreal height = 0;
  for (const RowPiece& row : block.rows) height += RowHeight(row);
  return height;
}

qreal OccupancyPaper::BlockHeight(const Block& block) const {
  // A block without rows still takes one lane's height, for DrawBlock's message.
  return style_.axisHeight + std::max(RowsHeight(block), style_.laneHeight);
}

qreal OccupancyPaper::LegendHeight() const {
  return legendHeight_;
}

QSizeF OccupancyPaper::PageSize() const {
  // A picture is the whole day wide: 1440 minutes at 3 units a minute is 4320, plus the margins
  // and the track column.
  if (!style_.paper.isEmpty()) return style_.paper;
  const qreal width =
      2 * style_.margin + style_.trackColumn + MinutesPerDay * style_.unitsPerMinute;
  // One page: the picture.
  qreal blocks = 0;
  for (const Page& page : pages_) {
    for (const Block& block : page.blocks) blocks += BlockHeight(block) + style_.laneHeight;
  }
  return {width, 2 * style_.margin + style_.titleHeight + blocks + LegendHeight()};
}

}  // namespace lumo
