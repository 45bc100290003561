// The timetable check of 100,000 trains (and of 25,000 for its growth), each run in turns with
// its floor: one sort of the trains' minute keys and one pass over them (floors.h).
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "case_names.h"
#include "check/timetable_check.h"
#include "fixtures.h"
#include "floors.h"
#include "samples.h"

namespace lumo::bench {

namespace {

// The generated station made clean: each train stands on a track of its own, and the nearest
// sections are free again at once (block run times of 0). Its trains fill a day far more densely
// than a station could take, so that on shared tracks and lines they would clash by the million,
// and the case would time the writing of messages rather than the check.
Timetable CleanStation(const StationShape& shape) {
  Timetable station = GenerateStation(shape);
  for (TTrain& train : station.Trains) {
    train.Track = "T" + train.Number;
    if (train.EndsRun) train.DepTrack = train.Track;
  }
  const std::string zeros = [&] {
    std::string list = "0";
    for (int k = 1; k < shape.categories; ++k) list += ",0";
    return list;
  }();
  for (TDirection& direction : station.Directions) direction.BlockRunTimes = zeros;
  return station;
}

// Each train's minute of arrival in the day.
std::vector<std::uint32_t> MinuteKeys(const Timetable& station) {
  std::vector<std::uint32_t> keys;
  keys.reserve(station.Trains.size());
  for (const TTrain& train : station.Trains) {
    keys.push_back(static_cast<std::uint32_t>(std::lround(train.Arrival * 1440.0f)));
  }
  return keys;
}

void Check(benchmark::State& state, const char* name, const char* floor, StationShape shape) {
  const Timetable station = CleanStation(shape);
  if (!CheckTimetable(station).empty()) {
    state.SkipWithError("the clean station has findings");
    return;
  }
  const std::vector<std::uint32_t> keys = MinuteKeys(station);
  floors::KeySorter sorter;
  TimeEachRun(
      state, name,
      [&] {
        const std::vector<Finding> findings = CheckTimetable(station);
        benchmark::DoNotOptimize(findings.data());
      },
      [&] { TimeOnce(floor, [&] { benchmark::DoNotOptimize(sorter.SortAndPass(keys)); }); });
}

}  // namespace

void RegisterCheckCases() {
  constexpr StationShape Quarter{HugeTimetable.directions, HugeTimetable.categories,
                                 HugeTimetable.trains / 4};
  for (const auto& [name, floor, shape] :
       {std::tuple{names::Check, names::SortMinuteKeys, HugeTimetable},
        std::tuple{names::Check25k, names::SortMinuteKeys25k, Quarter}}) {
    benchmark::RegisterBenchmark(name, Check, name, floor, shape)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace lumo::bench
