#include "graph/redraw_graph.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "graph/clipping.h"
#include "graph/graph_geometry.h"
#include "graph/train_legs.h"
#include "model/error.h"
#include "model/fields.h"

namespace lumo {

namespace {

constexpr int TimeLabelCount = 144;  // one every 10 minutes
constexpr int RowsPerTimeLabel = 50;
constexpr int GridLinesPerHour = 6;
// Nothing the graph draws reaches this far into the picture from outside it: texts are one line
// of a small font.
constexpr std::int64_t ClipMargin = 2048;
// More of a text than this never fits in the widest picture (a glyph is at least 2 pixels wide),
// and laying out a text of megabytes from a file would take the canvas many seconds.
constexpr std::size_t LongestDrawnText = 16384;

std::string_view DrawnPart(std::string_view text) {
  return text.substr(0, LongestDrawnText);
}

const std::array<std::string, TimeLabelCount>& TimeLabels() {
  static const auto labels = [] {
    std::array<std::string, TimeLabelCount> result;
    for (int i = 0; i < TimeLabelCount; ++i) {
      const int minutes = i * 10;
      const char text[] = {
          static_cast<char>('0' + minutes / 600), static_cast<char>('0' + minutes / 60 % 10), ':',
          static_cast<char>('0' + minutes % 60 / 10), static_cast<char>('0' + minutes % 10)};
      result[static_cast<std::size_t>(i)].assign(text, sizeof text);
    }
    return result;
  }();
  return labels;
}

int ToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// Draws through the canvas, keeping every coordinate near the picture.
class ClippedDrawing {
 public:
  ClippedDrawing(Canvas& canvas, std::int64_t width)
      : canvas_(canvas),
        box_{-ClipMargin, -ClipMargin, width + ClipMargin, GraphHeight + ClipMargin} {}

  Canvas& canvas() { return canvas_; }

  void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    canvas_.FillRect(ToInt(box_.ClampX(left)), ToInt(box_.ClampY(top)), ToInt(box_.ClampX(right)),
                     ToInt(box_.ClampY(bottom)));
  }

  void Line(Point64 from, Point64 to) {
    const std::optional<Segment64> visible = ClipSegment({from, to}, box_);
    if (!visible) return;
    canvas_.MoveTo(ToInt(visible->from.x), ToInt(visible->from.y));
    canvas_.LineTo(ToInt(visible->to.x), ToInt(visible->to.y));
  }

  bool SpanMissesBox(std::int64_t x0, std::int64_t x1) const {
    return (x0 < box_.left && x1 < box_.left) || (x0 > box_.right && x1 > box_.right);
  }

  void TextOut(std::int64_t x, std::int64_t y, std::string_view text, int textWidth) {
    if (x > box_.right || x + textWidth < box_.left || y > box_.bottom || y < box_.top) return;
    canvas_.TextOut(ToInt(x), ToInt(y), text);
  }

 private:
  Canvas& canvas_;
  ClipBox box_;
};

void DrawGrid(ClippedDrawing& drawing, std::int64_t x, std::int64_t distance) {
  const std::int64_t end = x + BandPixelsPerDistance * distance;
  if (drawing.SpanMissesBox(x, end)) return;
  Canvas& canvas = drawing.canvas();
  int penWidth = 1;
  for (int j = 1; j < TimeLabelCount; ++j) {
    const int width = j % GridLinesPerHour == 0 ? 2 : 1;
    if (width != penWidth) canvas.SetPenWidth(penWidth = width);
    const std::int64_t y = std::int64_t{RowsPerTimeLabel} * j;
    drawing.Line({x, y}, {end, y});
  }
  if (penWidth != 1) canvas.SetPenWidth(1);
}

std::vector<BandPlace> DrawBands(ClippedDrawing& drawing,
                                 const std::vector<TDirection>& directions) {
  Canvas& canvas = drawing.canvas();
  std::vector<BandPlace> places = BandPlaces(directions);
  for (const bool leftPass : {true, false}) {
    for (std::size_t i = 0; i < directions.size(); ++i) {
      const TDirection& direction = directions[i];
      if (direction.FromLeft != leftPass) continue;
      const BandPlace& place = places[i];
      drawing.FillRect(place.left, 0, place.right, GraphHeight);
      const std::string_view abbrev = DrawnPart(direction.Abbrev);
      const int abbrevWidth = canvas.TextWidth(abbrev);
      drawing.TextOut(leftPass ? place.left + 5 : place.right - abbrevWidth - 5, 2, abbrev,
                      abbrevWidth);
      DrawGrid(drawing, place.left, direction.Distance);
    }
  }
  return places;
}

// One leg of a train in one band. timeSign is -1 for an arrival (the leg reaches back in time)
// and +1 for a departure.
struct Leg {
  BandPlace place;
  std::int64_t distance = 0;
  std::int64_t stationY = 0;
  int timeSign = 0;
  std::int32_t totalMinutes = 0;
  std::int32_t blockMinutes = 0;
  bool siding = false;
  int direction = -1;  // for telling what a failure is about
  int category = -1;
};

[[noreturn]] void ThrowUndrawable(const Leg& leg) {
  throw LumoError({.Kind = leg.blockMinutes == 0 ? FailureKind::InvalidFloatOperation
                                                 : FailureKind::DivisionByZero,
                   .Index = leg.category,
                   .Field = DirectionField::TotalRunTimes,
                   .Record = static_cast<std::size_t>(leg.direction)});
}

// Draws the leg's line and gives the far point, where its label goes.
Point64 DrawLeg(ClippedDrawing& drawing, const LegLine& line) {
  drawing.Line(line.station, line.block);
  if (line.dotted) {
    drawing.canvas().SetPenStyle(PenStyle::Dot);
    drawing.Line(line.block, line.far);
    drawing.canvas().SetPenStyle(PenStyle::Solid);
  }
  return line.far;
}

void DrawLabel(ClippedDrawing& drawing, Point64 far, std::int64_t dy, std::string_view label) {
  label = DrawnPart(label);
  const int width = drawing.canvas().TextWidth(label);
  drawing.TextOut(far.x - width / 2, far.y + dy, label, width);
}

// The rows a train's lines and labels can reach. A label stands a line of text above or below
// the end of its leg.
TrainRows RowsOf(const std::array<std::optional<LegLine>, 2>& lines) {
  constexpr std::int64_t LabelReach = 64;
  std::int64_t top = std::numeric_limits<std::int64_t>::max();
  std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
  for (const std::optional<LegLine>& line : lines) {
    if (!line) continue;
    for (const Point64& point : {line->station, line->block, line->far}) {
      top = std::min(top, point.y);
      bottom = std::max(bottom, point.y);
    }
  }
  if (top > bottom) return {};
  return {top - LabelReach, bottom + LabelReach + 1};
}

// Draws one train's legs and labels, and gives the rows they reach. Every run time is looked up
// before anything of the train is drawn; a leg that divides by a total of 0 fails when it is
// drawn.
TrainRows DrawTrain(ClippedDrawing& drawing, const Timetable& timetable,
                    const TimetableLookups& lookups, const std::vector<BandPlace>& places,
                    std::size_t position) {
  const TTrain& train = timetable.Trains[position];
  const GraphLegs legs = LegsOf(train, lookups.Links(position));
  if (legs.Count == 0) return {};

  std::array<Leg, 2> drawn;
  std::array<std::optional<LegLine>, 2> lines;
  for (std::size_t k = 0; k < legs.Count; ++k) {
    const GraphLeg& leg = legs.Legs[k];
    const auto direction = static_cast<std::size_t>(leg.Direction);
    const std::int32_t total = lookups.TotalMinutes(leg.Direction, leg.Category);
    const Leg& made =
        drawn[k] = {.place = places[direction],
                    .distance = timetable.Directions[direction].Distance,
                    .stationY = StationY(leg.Arrival ? train.Arrival : train.Departure),
                    .timeSign = leg.Arrival ? -1 : +1,
                    .totalMinutes = total,
                    .blockMinutes = lookups.BlockMinutes(leg.Direction, leg.Category, total),
                    .siding = leg.Siding,
                    .direction = leg.Direction,
                    .category = leg.Category};
    lines[k] = LegLineOf(made.place, made.distance, made.stationY, made.timeSign, made.totalMinutes,
                         made.blockMinutes, made.siding);
  }
  // A train wholly outside the rows a canvas draws is left out, though not its failures.
  const TrainRows rows = RowsOf(lines);
  const bool shown = rows.top < rows.bottom && drawing.canvas().DrawsRows(rows.top, rows.bottom);

  if (!lines[0]) ThrowUndrawable(drawn[0]);
  if (shown) {
    drawing.canvas().SetPenColor(
        timetable.Categories[static_cast<std::size_t>(legs.Legs[0].Category)].Colour);
    DrawLabel(drawing, DrawLeg(drawing, *lines[0]), -14, train.Number);
  }
  if (legs.Count == 2) {
    if (!lines[1]) ThrowUndrawable(drawn[1]);
    const Text& departureLabel = !IsNone(train.DepNumber) ? train.DepNumber : train.Number;
    if (shown) DrawLabel(drawing, DrawLeg(drawing, *lines[1]), 2, departureLabel);
  }
  return rows;
}

// known: the rows of the first trains, from an earlier run; learns those of the trains drawn
// after them.
void DrawTrains(ClippedDrawing& drawing, const Timetable& timetable,
                const TimetableLookups& lookups, const std::vector<BandPlace>& places,
                std::vector<TrainRows>* known) {
  const Canvas& canvas = drawing.canvas();
  for (std::size_t i = 0; i < timetable.Trains.size(); ++i) {
    if (known != nullptr && i < known->size()) {
      const TrainRows& rows = (*known)[i];
      if (rows.top >= rows.bottom || !canvas.DrawsRows(rows.top, rows.bottom)) continue;
    }
    try {
      const TrainRows rows = DrawTrain(drawing, timetable, lookups, places, i);
      if (known != nullptr && i == known->size()) known->push_back(rows);
    } catch (LumoError& error) {
      error.failure().Train = i;
      throw;
    }
  }
}

void DrawGraph(const Timetable& timetable, const TimetableLookups& lookups, Canvas& canvas,
               std::vector<TrainRows>* trainRows) {
  const std::int64_t width = GraphWidth(timetable.Directions);
  if (width == 0) {
    // Nothing to draw: the graph of trains that no longer exist must not stay in view.
    canvas.ClearPicture();
    return;
  }
  if (width > MaxGraphWidth) {
    throw LumoError({.Kind = FailureKind::GraphTooWide,
                     .Value = std::to_string(MaxGraphWidth),
                     .Index = width});
  }

  canvas.SetSize(static_cast<int>(width), GraphHeight);
  canvas.SetPenColor(BlackColor);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetBrushColor(ButtonFaceColor);
  canvas.FillRect(0, 0, static_cast<int>(width), GraphHeight);
  for (int i = 0; i < TimeLabelCount; ++i) {
    canvas.TextOut(5, std::max(2, RowsPerTimeLabel * i - 5),
                   TimeLabels()[static_cast<std::size_t>(i)]);
  }

  canvas.SetBrushColor(WhiteColor);
  ClippedDrawing drawing(canvas, width);
  const std::vector<BandPlace> places = DrawBands(drawing, timetable.Directions);
  for (const BandPlace& place : places) {
    drawing.Line({place.stationX, 0}, {place.stationX, GraphHeight});
  }
  DrawTrains(drawing, timetable, lookups, places, trainRows);
}

void FinishRedraw(Canvas& canvas) {
  canvas.SetPenColor(BlackColor);
  canvas.EnsurePicture();
}

}  // namespace

std::int64_t GraphWidth(const std::vector<TDirection>& directions) {
  std::int64_t bands = 0;
  for (const TDirection& direction : directions) {
    bands += std::int64_t{BandPixelsPerDistance} * direction.Distance + BandGapWidth;
  }
  return bands > 0 ? GraphMarginWidth + bands : 0;
}

void RedrawGraph(const Timetable& timetable, Canvas& canvas) {
  RedrawGraph(timetable, TimetableLookups(timetable), canvas);
}

namespace {

void Redraw(const Timetable& timetable, const TimetableLookups& lookups, Canvas& canvas,
            std::vector<TrainRows>* trainRows) {
  try {
    DrawGraph(timetable, lookups, canvas, trainRows);
  } catch (...) {
    FinishRedraw(canvas);
    throw;
  }
  FinishRedraw(canvas);
}

}  // namespace

void RedrawGraph(const Timetable& timetable, const TimetableLookups& lookups, Canvas& canvas) {
  Redraw(timetable, lookups, canvas, nullptr);
}

RepeatedRedraw::RepeatedRedraw(const Timetable& timetable)
    : timetable_(timetable), lookups_(timetable) {}

void RepeatedRedraw::Run(Canvas& canvas) {
  Redraw(timetable_, lookups_, canvas, &trainRows_);
}

}  // namespace lumo
