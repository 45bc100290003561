#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/lookup.h"
#include "model/records.h"

namespace lumo {

// The records a train names, as positions in their lists, -1 where none matches.
struct TrainLinks {
  int Category = -1;     // CatAbbrev
  int DepCategory = -1;  // DepCatAbbrev
  int From = -1;
  int To = -1;

  // The category the train leaves in: the one its DepCatAbbrev names, else its own.
  int DepartureCategory() const { return DepCategory >= 0 ? DepCategory : Category; }
};

// What the trains of a timetable read of the other records: the abbreviation lookups (the last
// match wins), each direction's run-time lists split once, and the links of every train. Built
// once over a timetable that must outlive it and stay unchanged, and shared by the graph, the
// export and the check, so that each follows a reference the same way.
class TimetableLookups {
 public:
  explicit TimetableLookups(const Timetable& timetable);

  int FindCategory(std::string_view abbrev) const { return categories_.Find(abbrev); }
  int FindDirection(std::string_view abbrev) const { return directions_.Find(abbrev); }
  const TrainLinks& Links(std::size_t train) const { return links_[train]; }
  const DirectionRunTimes& RunTimes() const { return runTimes_; }

  // The whole minutes of a direction's TotalRunTimes, or of its BlockRunTimes (the total where
  // that is "none"), at a category position. Throws LumoError ListIndex for a position outside
  // the list (-1 included) or InvalidInteger for an item that is no whole number, about the
  // direction's field and the item.
  std::int32_t TotalMinutes(int direction, std::int64_t category) const;
  std::int32_t BlockMinutes(int direction, std::int64_t category, std::int32_t total) const;

 private:
  AbbrevIndex categories_;
  AbbrevIndex directions_;
  DirectionRunTimes runTimes_;
  std::vector<TrainLinks> links_;
};

}  // namespace lumo
