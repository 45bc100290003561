#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "graph/clipping.h"
#include "model/records.h"
#include "model/timetable_lookups.h"

namespace lumo {

// Where things stand in the graph's picture. The drawing follows it, and so does everything that
// points at a train in the picture (the window's outline of a train, the marks on paper).

inline constexpr int BandPixelsPerDistance = 20;
inline constexpr int BandGapWidth = 20;

// Where a direction's band stands: its columns left..right-1, its station line, and the side its
// far edge lies on. Bands of directions on the left come first, in list order, then those on the
// right; each is followed by a gap.
struct BandPlace {
  std::int64_t left = 0;
  std::int64_t right = 0;
  std::int64_t stationX = 0;
  int side = 0;  // -1: the band lies left of its station line, +1: right of it
};

// The bands of the directions, position for position.
std::vector<BandPlace> BandPlaces(const std::vector<TDirection>& directions);

// The row of a time of day: 5 a minute.
std::int64_t StationY(float time);

// A leg's line from the station: solid to the block point, dotted beyond it to the far point
// (where the label goes) when the block run time differs from the total. A leg to or from a
// siding is one solid line at half slope.
struct LegLine {
  Point64 station;
  Point64 block;
  Point64 far;
  bool dotted = false;
};

// The line of a leg in a band. timeSign is -1 for an arrival (the leg reaches back in time) and
// +1 for a departure. Nothing for a leg that is not to or from a siding and whose total is 0,
// which the graph cannot draw (it divides by the total).
std::optional<LegLine> LegLineOf(const BandPlace& place, std::int64_t distance,
                                 std::int64_t stationY, int timeSign, std::int32_t totalMinutes,
                                 std::int32_t blockMinutes, bool siding);

// The lines the graph draws for a train, arrival leg first; legs whose run times cannot be read
// are left out. For pointing at a train drawn already: never throws for a bad list.
std::vector<LegLine> TrainLegLines(const Timetable& timetable, const TimetableLookups& lookups,
                                   const std::vector<BandPlace>& places, std::size_t train);

}  // namespace lumo
