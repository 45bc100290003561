/*
 * Works out where the graph's bands, station lines and train legs stand in pixels. BandPlaces lays
 * the directions' bands side by side, and StationY turns a time of day into a row. LegLineOf
 * builds one leg's points from its band place, distance and run times. TrainLegLines feeds a
 * train's legs and their looked-up run times through these to give the lines already drawn for
 * that train.
 */
#include "graph/graph_geometry.h"

#include "graph/redraw_graph.h"
#include "graph/train_legs.h"

namespace lumo {

std::vector<BandPlace> BandPlaces(const std::vector<TDirection>& directions) {
  std::vector<BandPlace> places(directions.size());
  std::int64_t x = GraphMarginWidth;
  // Two passes, with x running on across both: all bands on the left first, then those on the
  // right. For example, distances 3 (left) and 2 (right) give bands 40..100 with the station line
  // at 100, then 120..160 with the station line at 120.
  for (const bool leftPass : {true, false}) {
    for (std::size_t i = 0; i < directions.size(); ++i) {
      if (directions[i].FromLeft != leftPass) continue;
      const std::int64_t bandWidth = std::int64_t{BandPixelsPerDistance} * directions[i].Distance;
      places[i] = {.left = x,
                   .right = x + bandWidth,
                   .stationX = leftPass ? x + bandWidth : x,
                   .side = leftPass ? -1 : +1};
      x += bandWidth + BandGapWidth;
    }
  }
  return places;
}

std::int64_t StationY(float time) {
  // The time is a fraction of the day, so 0.5 gives row 3600.
  return RoundHalfEven(static_cast<double>(time) * GraphHeight);
}

std::optional<LegLine> LegLineOf(const BandPlace& place, std::int64_t distance,
                                 std::int64_t stationY, int timeSign, std::int32_t totalMinutes,
                                 std::int32_t blockMinutes, bool siding) {
  const Point64 station{place.stationX, stationY};
  const std::int64_t s = place.side;
  const std::int64_t t = timeSign;
  if (siding) {
    // A siding leg goes 10 pixels per distance across and 2.5 rows a minute down, half the slope
    // of a plain leg. Its block point and far point coincide, so it is never dotted.
    const Point64 far{station.x + s * 10 * distance,
                      station.y + t * RoundHalfEven(totalMinutes * 2.5)};
    return LegLine{station, far, far, false};
  }
  // Every other leg divides by the total, so a total of 0 gives no line.
  if (totalMinutes == 0) return std::nullopt;
  const double ratio = static_cast<double>(blockMinutes) / totalMinutes;
  // Block 6 of total 12 at distance 3 gives a ratio of 0.5. For a departure, the block point is 30
  // pixels across and 30 rows down, and the far point is 60 across and 60 down.
  const Point64 block{station.x + s * RoundHalfEven(ratio * 20 * static_cast<double>(distance)),
                      station.y + t * RoundHalfEven(ratio * 5 * totalMinutes)};
  const Point64 far{station.x + s * BandPixelsPerDistance * distance,
                    station.y + t * 5 * std::int64_t{totalMinutes}};
  return LegLine{station, block, far, blockMinutes != totalMinutes};
}

std::vector<LegLine> TrainLegLines(const Timetable& timetable, const TimetableLookups& lookups,
                                   const std::vector<BandPlace>& places, std::size_t train) {
  std::vector<LegLine> lines;
  const TTrain& record = timetable.Trains[train];
  const DirectionRunTimes& runTimes = lookups.RunTimes();
  for (const GraphLeg& leg : LegsOf(record, lookups.Links(train))) {
    const std::optional<std::int32_t> total =
        runTimes.Totals(leg.Direction).TryMinutes(leg.Category);
    const RunTimeList* blocks = runTimes.Blocks(leg.Direction);
    // Without a block list the total serves as the block time, so the line stays solid.
    const std::optional<std::int32_t> block =
        blocks != nullptr ? blocks->TryMinutes(leg.Category) : total;
    // A leg whose run times cannot be read is skipped, not thrown.
    if (!total || !block) continue;
    const auto direction = static_cast<std::size_t>(leg.Direction);
    const auto line = LegLineOf(places[direction], timetable.Directions[direction].Distance,
                                StationY(leg.Arrival ? record.Arrival : record.Departure),
                                leg.Arrival ? -1 : +1, *total, *block, leg.Siding);
    if (line) lines.push_back(*line);
  }
  return lines;
}

}  // namespace lumo
