/*
 * Draws the laid-out pages onto a Sheet. DrawPage writes the title and page number, hands each
 * block to DrawBlock, and draws the legend last. DrawBlock draws the rows, the hour grid and the
 * stays. Each vertical step repeats the constructor's sums, a block's height plus one laneHeight
 * gap, so everything lands where the layout measured it.
 */
#include <algorithm>

#include "output/graph_pages.h"
#include "output/occupancy_chart.h"
#include "output/occupancy_legend.h"

// The track occupancy's pages drawn as OccupancyPaper laid them out.
namespace lumo {

namespace {

using occupancy_legend::LegendItem;
using occupancy_legend::LegendItems;
using occupancy_legend::Sample;

// Clashes use the red fill, edge and text in place of the blue fill, blue edge and black text.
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

// Zero-padded hours and minutes. A window that ends at midnight gives 1440, which prints as
// "24:00".
QString Clock(std::int32_t minute) {
  return QStringLiteral("%1:%2")
      .arg(minute / 60, 2, 10, QLatin1Char('0'))
      .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

void OccupancyPaper::DrawPage(Sheet& sheet, int index, const QString& name, int number,
                              int count) const {
  const Page& page = pages_[static_cast<std::size_t>(index)];
  const QSizeF size = PageSize();
  const qreal left = style_.margin;
  const qreal right = size.width() - style_.margin;

  // Spans from the first block's window start to the last block's window end; every page holds at
  // least one block.
  QString title = QStringLiteral("ZAJĘTOŚĆ TORÓW   %1–%2")
                      .arg(Clock(windows_[page.blocks.front().window].from),
                           Clock(windows_[page.blocks.back().window].to));
  if (!name.isEmpty()) title = name + QStringLiteral("   ") + title;
  sheet.Text({left, style_.margin}, title, style_.title, Ink);
  // A count of zero, as for the picture, leaves the page number out. Otherwise the number is
  // right-aligned to the margin.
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
  // On paper, the legend sits at the foot of the page. In a picture, it follows the last block,
  // where PageSize left room for it.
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
  // Drawn after the rows, so the shading does not cover the grid.
  DrawAxis(sheet, window, top, rowsHeight);
  if (window.tracks.empty()) {
    sheet.Text({left, rowsTop + style_.rowPadding},
               QStringLiteral("Żaden pociąg nie ma wpisanego toru."), style_.trackName, Ink);
  }
  // Labels at the window's ends may reach beyond it.
  const qreal barsLeft = left + style_.trackColumn;
  const qreal barsRight = barsLeft + (window.to - window.from) * style_.unitsPerMinute;
  // Bars and labels cut at the window's edges would otherwise spill onto the track column or the
  // margin.
  sheet.Clip(QRectF(barsLeft, rowsTop, barsRight - barsLeft, rowsHeight));
  for (const Layer layer : {Layer::Bars, Layer::Edges, Layer::Labels}) {
    // Within each layer, ordinary stays come first and clashes after them. Red lies over blue, and
    // every label still lies over every bar.
    for (const bool clash : {false, true}) {
      qreal rowTop = rowsTop;
      for (const RowPiece& row : block.rows) {
        for (const PlacedStay& placed : window.tracks[row.track].stays) {
          if (placed.stay->clash != clash || placed.lane < row.firstLane ||
              placed.lane >= row.lastLane) {
            continue;
          }
          // A row piece draws only its own lanes, starting below the row's padding.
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
    // Each hour label is centred on its line but kept inside the bar area, so the first and last
    // hours do not stick out.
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
    // Shading follows the track's index, so a track split over blocks keeps its shade.
    if (row.track % 2 == 1) sheet.Rect(QRectF(left, y, right - left, RowHeight(row)), RowShade);
    y += RowHeight(row);
  }
  y = top;
  for (const RowPiece& row : block.rows) {
    QString name = window.tracks[row.track].name;
    // A piece starting past lane 0 continues a track that was cut. The name is elided to fit the
    // column.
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
  // Clashes are drawn with a stroke 1.6 times as wide.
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
      // A zero-length Stay is only this mark, with no tail.
      sheet.Rect(QRectF(x0, top, x1 - x0, style_.barHeight), edge);
      if (stay.how != Standing::Stay) {
        // A tail on the side the train is at the station: before it leaves, after it arrives.
        const qreal tail = 1.5 * style_.markWidth;
        // ArrivalOnly puts the tail left of the mark, and other kinds put it right. The tail is
        // the middle third of the bar's height.
        sheet.Rect(QRectF(stay.how == Standing::ArrivalOnly ? x0 - tail : x1,
                          top + style_.barHeight / 3, tail, style_.barHeight / 3),
                   edge);
      }
      return;
    case Layer::Edges:
      // Only open bars reach here. Both long sides are drawn, and a side line only at an end that
      // is closed.
      if (placed.point || (!placed.openLeft && !placed.openRight)) return;
      sheet.Line({x0, top}, {x1, top}, edge, stroke);
      sheet.Line({x0, bottom}, {x1, bottom}, edge, stroke);
      if (!placed.openLeft) sheet.Line({x0, top}, {x0, bottom}, edge, stroke);
      if (!placed.openRight) sheet.Line({x1, top}, {x1, bottom}, edge, stroke);
      return;
    case Layer::Labels:
      // Placed where LayOut put it and centred vertically in the bar.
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
  // Centres the 0.8-size sample on the text line.
  const qreal barTop = (textHeight - 0.8 * font.size) / 2;
  qreal x = 0;
  qreal y = top;
  for (const LegendItem& item : LegendItems()) {
    // Wraps just as the constructor counted lines for LegendHeight: the 2-size sample, a 1-size
    // gap, then the text.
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
        // No right-hand side line, like a bar that goes on.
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
        // A grey "1/2" text stands in place of a bar.
        sheet.Text({left, y}, QStringLiteral("1/2"), font, Grey);
        break;
    }
    sheet.Text({left + sample + font.size, y}, item.text, font, Ink);
    x += itemWidth + 1.5 * font.size;
  }
}

}  // namespace lumo
