#pragma once

#include <cstdint>

#include "model/records.h"

namespace lumo::bench {

struct StationShape {
  int directions = 0;
  int categories = 0;
  int trains = 0;
};

// 8 directions, 6 categories, 600 trains.
inline constexpr StationShape TypicalStation{8, 6, 600};
// 12 directions, 8 categories, 3,000 trains: a picture of 2,680 x 7,200 pixels.
inline constexpr StationShape LargeStation{12, 8, 3000};
// The working file of the load, save, export and memory cases.
inline constexpr StationShape HugeTimetable{12, 8, 100000};

// A station made the same way on every run: directions of length 10 on both sides, run times
// with and without nearest-section times, trains at whole minutes with stops of up to 15
// minutes, and among them trains that end their run here, change number, or come from or go to
// a siding. Every reference resolves, so the simulator export succeeds.
Timetable GenerateStation(const StationShape& shape);

// A train like the generated ones, new to the station (its number is not in the lists).
TTrain GeneratedTrain(const StationShape& shape, std::uint32_t seed);

}  // namespace lumo::bench
