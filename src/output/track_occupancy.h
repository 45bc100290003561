#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "check/track_stays.h"
#include "model/records.h"

namespace lumo {

// A train on a station track as the track occupancy shows it: one of the stays the check judges
// (StaysOnTracks), red where the check finds a clash (StaysThatClash), so that the two cannot
// disagree.
struct OccupancyStay {
  std::int32_t start = 0;  // minutes of the day, 0 to 1440
  std::int32_t end = 0;
  Standing how = Standing::Stay;
  bool clash = false;
  // A stay over midnight is two pieces: the one that ends the day goes on after it, the one that
  // starts the day began before it.
  bool beforeMidnight = false;
  bool afterMidnight = false;
  // The train's number, with the one it leaves under after a "/" where that differs; the number
  // it leaves under for a departure alone. In the stored form, as the graph writes it.
  QString label;
  std::uint32_t train = 0;  // position in the list
};

struct OccupancyTrack {
  QString name;                      // as written
  std::vector<OccupancyStay> stays;  // by start, then end
};

// Every track the trains stand on, in the natural order of their names ("2" before "10"), each
// with its stays.
std::vector<OccupancyTrack> TrackOccupancy(const Timetable& timetable);

}  // namespace lumo
