#include "output/occupancy_chart.h"

#include <algorithm>
#include <cmath>

#include "output/graph_pages.h"

namespace lumo {

namespace {

const QColor Ink(0, 0, 0);
const QColor Grey(0x60, 0x60, 0x60);
const QColor HourLine(0xA8, 0xA8, 0xA8);
const QColor HalfHourLine(0xD4, 0xD4, 0xD4);
const QColor TenMinuteLine(0xEC, 0xEC, 0xEC);
const QColor RowLine(0xB0, 0xB0, 0xB0);
const QColor RowShade(0xF6, 0xF6, 0xF6);
const QColor StayFill(0xD2, 0xE2, 0xF4);
const QColor StayEdge(0x2F, 0x5F, 0x96);
const QColor ClashFill(0xFF, 0xBE, 0xBE);
const QColor ClashEdge(0xC0, 0x00, 0x00);
const QColor ClashText(0xA8, 0x00, 0x00);

QString Clock(std::int32_t minute) {
  return QStringLiteral("%1:%2")
      .arg(minute / 60, 2, 10, QLatin1Char('0'))
      .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

// The legend's samples.
enum class Sample { Stay, Pass, ArrivesOnly, LeavesOnly, GoesOn, Clash, Number };

struct LegendItem {
  Sample sample;
  QString text;
};

const std::vector<LegendItem>& LegendItems() {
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

}  // namespace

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

  for (std::int32_t from = 0; from < MinutesPerDay; from += style_.windowMinutes) {
    Window window{from, std::min(MinutesPerDay, from + style_.windowMinutes), {}};
    for (const OccupancyTrack& track : tracks) {
      window.tracks.push_back(LayOut(track, window.from, window.to));
    }
    windows_.push_back(std::move(window));
  }

  // Each window's tracks in blocks that fit a page; a window with few tracks is one block.
  const bool picture = style_.paper.isEmpty();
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
          const int fits = static_cast<int>(
              std::floor((rowsRoom - used - 2 * style_.rowPadding) / style_.laneHeight));
          const bool fitsAPage = remaining * style_.laneHeight + 2 * style_.rowPadding <= rowsRoom;
          // A track that fits on a page is not cut; a longer one fills the rest of a page first.
          if (remaining > fits && !block.rows.empty() && (fits < 1 || (lane == 0 && fitsAPage))) {
            blocks.push_back(std::move(block));
            block = Block{w, {}};
            used = 0;
            continue;
          }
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
    if (pages_.empty() || (!picture && used + height > room)) {
      pages_.push_back({});
      used = 0;
    }
    used += height + style_.laneHeight;
    pages_.back().blocks.push_back(std::move(block));
  }
}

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
      p.openLeft = stay.start < from || stay.afterMidnight;
      p.openRight = stay.end > to || stay.beforeMidnight;
    }
    const qreal labelWidth = paper_fonts::Width(stay.label, style_.label);
    Extent extent{p.left, p.right};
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
  return style_.axisHeight + std::max(RowsHeight(block), style_.laneHeight);
}

qreal OccupancyPaper::LegendHeight() const {
  return legendHeight_;
}

QSizeF OccupancyPaper::PageSize() const {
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

void OccupancyPaper::DrawPage(Sheet& sheet, int index, const QString& name, int number,
                              int count) const {
  const Page& page = pages_[static_cast<std::size_t>(index)];
  const QSizeF size = PageSize();
  const qreal left = style_.margin;
  const qreal right = size.width() - style_.margin;

  QString title = QStringLiteral("ZAJĘTOŚĆ TORÓW   %1–%2")
                      .arg(Clock(windows_[page.blocks.front().window].from),
                           Clock(windows_[page.blocks.back().window].to));
  if (!name.isEmpty()) title = name + QStringLiteral("   ") + title;
  sheet.Text({left, style_.margin}, title, style_.title, Ink);
  if (count > 0) {
    const QString numberText = PageNumberText(number, count);
    sheet.Text({right - paper_fonts::Width(numberText, style_.title), style_.margin}, numberText,
               style_.title, Ink);
  }
  qreal top = style_.margin + style_.titleHeight;
  for (const Block& block : page.blocks) {
    DrawBlock(sheet, block, top);
    top += BlockHeight(block) + style_.laneHeight;
  }
  DrawLegend(sheet, style_.paper.isEmpty() ? top : size.height() - style_.margin - LegendHeight());
}

void OccupancyPaper::DrawBlock(Sheet& sheet, const Block& block, qreal top) const {
  const Window& window = windows_[block.window];
  const qreal left = style_.margin;
  const qreal rowsTop = top + style_.axisHeight;
  const qreal rowsHeight = RowsHeight(block);
  // Layer by layer, each in one colour at a time: a PDF writes every change of pen, brush or
  // font, and a page holds thousands of things.
  DrawRows(sheet, window, block, rowsTop);
  DrawAxis(sheet, window, top, rowsHeight);
  if (window.tracks.empty()) {
    sheet.Text({left, rowsTop + style_.rowPadding},
               QStringLiteral("Żaden pociąg nie ma wpisanego toru."), style_.trackName, Ink);
  }
  // Labels at the window's ends may reach beyond it.
  const qreal barsLeft = left + style_.trackColumn;
  const qreal barsRight = barsLeft + (window.to - window.from) * style_.unitsPerMinute;
  sheet.Clip(QRectF(barsLeft, rowsTop, barsRight - barsLeft, rowsHeight));
  for (const Layer layer : {Layer::Bars, Layer::Edges, Layer::Labels}) {
    for (const bool clash : {false, true}) {
      qreal rowTop = rowsTop;
      for (const RowPiece& row : block.rows) {
        for (const PlacedStay& placed : window.tracks[row.track].stays) {
          if (placed.stay->clash != clash || placed.lane < row.firstLane ||
              placed.lane >= row.lastLane) {
            continue;
          }
          DrawStay(sheet, placed, barsLeft,
                   rowTop + style_.rowPadding + (placed.lane - row.firstLane) * style_.laneHeight,
                   layer);
        }
        rowTop += RowHeight(row);
      }
    }
  }
  sheet.Unclip();
}

void OccupancyPaper::DrawAxis(Sheet& sheet, const Window& window, qreal top,
                              qreal rowsHeight) const {
  const qreal left = style_.margin + style_.trackColumn;
  const qreal rowsTop = top + style_.axisHeight;
  const qreal u = style_.unitsPerMinute;
  const qreal right = left + (window.to - window.from) * u;
  const qreal thin = style_.strokeWidth / 2;
  // Every ten minutes a line, darker on the half hour and the hour.
  for (const int every : {10, 30, 60}) {
    const QColor colour = every == 60 ? HourLine : every == 30 ? HalfHourLine : TenMinuteLine;
    for (std::int32_t minute = window.from; minute <= window.to && rowsHeight > 0; minute += 10) {
      const int kind = minute % 60 == 0 ? 60 : minute % 30 == 0 ? 30 : 10;
      if (kind != every) continue;
      const qreal x = left + (minute - window.from) * u;
      sheet.Line({x, rowsTop}, {x, rowsTop + rowsHeight}, colour, thin);
    }
  }
  sheet.Line({style_.margin, rowsTop}, {right, rowsTop}, RowLine, thin);
  sheet.Text({style_.margin, top}, QStringLiteral("Tor"), style_.axis, Ink);
  for (std::int32_t minute = window.from; minute <= window.to; minute += 60) {
    const qreal x = left + (minute - window.from) * u;
    const QString label = Clock(minute);
    const qreal width = paper_fonts::Width(label, style_.axis);
    const qreal labelLeft = std::clamp(x - width / 2, left, right - width);
    sheet.Text({labelLeft, top + (style_.axisHeight - paper_fonts::Height(style_.axis)) / 2}, label,
               style_.axis, Ink);
  }
}

void OccupancyPaper::DrawRows(Sheet& sheet, const Window& window, const Block& block,
                              qreal top) const {
  const qreal left = style_.margin;
  const qreal right = left + style_.trackColumn + (window.to - window.from) * style_.unitsPerMinute;
  qreal y = top;
  for (const RowPiece& row : block.rows) {
    if (row.track % 2 == 1) sheet.Rect(QRectF(left, y, right - left, RowHeight(row)), RowShade);
    y += RowHeight(row);
  }
  y = top;
  for (const RowPiece& row : block.rows) {
    QString name = window.tracks[row.track].name;
    if (row.firstLane > 0) name += QStringLiteral(" (cd.)");
    sheet.Text(
        {left + style_.rowPadding, y + style_.rowPadding},
        paper_fonts::Fitted(name, style_.trackName, style_.trackColumn - 2 * style_.rowPadding),
        style_.trackName, Ink);
    y += RowHeight(row);
  }
  y = top;
  for (const RowPiece& row : block.rows) {
    y += RowHeight(row);
    sheet.Line({left, y}, {right, y}, RowLine, style_.strokeWidth / 2);
  }
}

void OccupancyPaper::DrawStay(Sheet& sheet, const PlacedStay& placed, qreal left, qreal top,
                              Layer layer) const {
  const OccupancyStay& stay = *placed.stay;
  const QColor edge = stay.clash ? ClashEdge : StayEdge;
  const qreal x0 = left + placed.left;
  const qreal x1 = left + placed.right;
  const qreal bottom = top + style_.barHeight;
  const qreal stroke = stay.clash ? 1.6 * style_.strokeWidth : style_.strokeWidth;
  switch (layer) {
    case Layer::Bars:
      if (!placed.point) {
        // Outlined all round in one go, unless it goes on beyond an end.
        const bool closed = !placed.openLeft && !placed.openRight;
        sheet.Rect(QRectF(x0, top, x1 - x0, style_.barHeight), stay.clash ? ClashFill : StayFill,
                   closed ? edge : QColor(), stroke);
        return;
      }
      sheet.Rect(QRectF(x0, top, x1 - x0, style_.barHeight), edge);
      if (stay.how != Standing::Stay) {
        // A tail on the side the train is at the station: before it leaves, after it arrives.
        const qreal tail = 1.5 * style_.markWidth;
        sheet.Rect(QRectF(stay.how == Standing::ArrivalOnly ? x0 - tail : x1,
                          top + style_.barHeight / 3, tail, style_.barHeight / 3),
                   edge);
      }
      return;
    case Layer::Edges:
      if (placed.point || (!placed.openLeft && !placed.openRight)) return;
      sheet.Line({x0, top}, {x1, top}, edge, stroke);
      sheet.Line({x0, bottom}, {x1, bottom}, edge, stroke);
      if (!placed.openLeft) sheet.Line({x0, top}, {x0, bottom}, edge, stroke);
      if (!placed.openRight) sheet.Line({x1, top}, {x1, bottom}, edge, stroke);
      return;
    case Layer::Labels:
      sheet.Text({left + placed.labelLeft,
                  top + (style_.barHeight - paper_fonts::Height(style_.label)) / 2},
                 stay.label, style_.label, stay.clash ? ClashText : Ink);
      return;
  }
}

void OccupancyPaper::DrawLegend(Sheet& sheet, qreal top) const {
  const PaperText font = style_.legend;
  const qreal width = PageSize().width() - 2 * style_.margin;
  const qreal sample = 2 * font.size;
  const qreal textHeight = paper_fonts::Height(font);
  const qreal barTop = (textHeight - 0.8 * font.size) / 2;
  qreal x = 0;
  qreal y = top;
  for (const LegendItem& item : LegendItems()) {
    const qreal itemWidth = 3 * font.size + paper_fonts::Width(item.text, font);
    if (x > 0 && x + itemWidth > width) {
      x = 0;
      y += 1.4 * font.size;
    }
    const qreal left = style_.margin + x;
    const QRectF bar(left, y + barTop, sample, 0.8 * font.size);
    switch (item.sample) {
      case Sample::Stay:
      case Sample::Clash: {
        const bool clash = item.sample == Sample::Clash;
        sheet.Rect(bar, clash ? ClashFill : StayFill, clash ? ClashEdge : StayEdge,
                   style_.strokeWidth);
        break;
      }
      case Sample::GoesOn:
        sheet.Rect(bar, StayFill);
        sheet.Line(bar.topLeft(), bar.topRight(), StayEdge, style_.strokeWidth);
        sheet.Line(bar.bottomLeft(), bar.bottomRight(), StayEdge, style_.strokeWidth);
        sheet.Line(bar.topLeft(), bar.bottomLeft(), StayEdge, style_.strokeWidth);
        break;
      case Sample::Pass:
      case Sample::ArrivesOnly:
      case Sample::LeavesOnly: {
        const qreal middle = bar.center().x();
        const qreal mark = style_.markWidth;
        sheet.Rect(QRectF(middle - mark / 2, bar.top(), mark, bar.height()), StayEdge);
        const qreal tail = 1.5 * mark;
        if (item.sample != Sample::Pass) {
          const qreal tailLeft =
              item.sample == Sample::ArrivesOnly ? middle - mark / 2 - tail : middle + mark / 2;
          sheet.Rect(QRectF(tailLeft, bar.top() + bar.height() / 3, tail, bar.height() / 3),
                     StayEdge);
        }
        break;
      }
      case Sample::Number:
        sheet.Text({left, y}, QStringLiteral("1/2"), font, Grey);
        break;
    }
    sheet.Text({left + sample + font.size, y}, item.text, font, Ink);
    x += itemWidth + 1.5 * font.size;
  }
}

}  // namespace lumo
