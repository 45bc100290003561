#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/lookup.h"
#include "model/records.h"

namespace lumo {

// The records a train names, as positions in their lists, -1 where none matches.
struct TrainLinks {
  int Category = -1;  // CatAbbrev
  int From = -1;
  int To = -1;
};

// Everything the export looks up, built once per export over a timetable that must outlive it and
// stay unchanged: abbreviation lookups (the last match wins), each direction's run-time list split
// once, the links of every train, and the trains grouped by the direction they come from.
class ExportLookups {
 public:
  explicit ExportLookups(const Timetable& timetable);

  int FindCategory(std::string_view abbrev) const { return categories_.Find(abbrev); }
  int FindDirection(std::string_view abbrev) const { return directions_.Find(abbrev); }

  // The whole minutes that trains of the category at a position need over a direction's line.
  // Throws LumoError "List index out of bounds (%d)" for a position outside the list (-1 included)
  // or the integer error for an item that is no whole number.
  std::int32_t RunTimeMinutes(int direction, std::int64_t categoryPosition) const;

  const TrainLinks& Links(std::size_t train) const { return links_[train]; }
  // The train's arrival and departure by FormatClock, made once.
  std::string_view ArrivalClock(std::size_t train) const { return Clock(train, 0); }
  std::string_view DepartureClock(std::size_t train) const { return Clock(train, 1); }

  // Directions that share an abbreviation form a group, known by the position FindDirection gives
  // for it (its last direction). A train's From names a group; each of its directions lists the
  // train in its table.
  int GroupOf(std::size_t direction) const { return groupOf_[direction]; }
  // The directions of a group in list order.
  std::span<const int> GroupDirections(int group) const { return Slice(directionGroups_, group); }
  // The trains whose From names a group, in list order.
  std::span<const int> GroupTrains(int group) const { return Slice(trainGroups_, group); }

 private:
  // Positions sorted by group, with the start of each group's run.
  struct Grouping {
    std::vector<int> starts;
    std::vector<int> members;
  };
  static Grouping GroupBy(const std::vector<int>& groupOfEach, std::size_t groups);
  static std::span<const int> Slice(const Grouping& grouping, int group);
  std::string_view Clock(std::size_t train, std::size_t which) const {
    return std::string_view(clocks_[train][which].data(), ClockLength);
  }

  static constexpr std::size_t ClockLength = 5;  // hh:mm

  AbbrevIndex categories_;
  AbbrevIndex directions_;
  std::vector<RunTimeList> runTimes_;
  std::vector<TrainLinks> links_;
  std::vector<std::array<std::array<char, ClockLength>, 2>> clocks_;
  std::vector<int> groupOf_;
  Grouping directionGroups_;
  Grouping trainGroups_;
};

}  // namespace lumo
