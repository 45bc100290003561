#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/records.h"
#include "model/timetable_lookups.h"

namespace lumo {

// Everything the export looks up, built once per export over a timetable that must outlive it and
// stay unchanged: the timetable's lookups, the trains' clock texts, and the trains grouped by the
// direction they come from.
class ExportLookups {
 public:
  explicit ExportLookups(const Timetable& timetable);

  const TimetableLookups& Reads() const { return reads_; }
  int FindCategory(std::string_view abbrev) const { return reads_.FindCategory(abbrev); }
  int FindDirection(std::string_view abbrev) const { return reads_.FindDirection(abbrev); }

  // The whole minutes that trains of the category at a position need over a direction's line:
  // its TotalRunTimes item. Throws as TimetableLookups::TotalMinutes.
  std::int32_t RunTimeMinutes(int direction, std::int64_t categoryPosition) const {
    return reads_.TotalMinutes(direction, categoryPosition);
  }

  const TrainLinks& Links(std::size_t train) const { return reads_.Links(train); }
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

  TimetableLookups reads_;
  std::vector<std::array<std::array<char, ClockLength>, 2>> clocks_;
  std::vector<int> groupOf_;
  Grouping directionGroups_;
  Grouping trainGroups_;
};

}  // namespace lumo
