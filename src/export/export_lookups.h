#pragma once

#include <cstdint>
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
// once, and the links of every train.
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

 private:
  AbbrevIndex categories_;
  AbbrevIndex directions_;
  std::vector<RunTimeList> runTimes_;
  std::vector<TrainLinks> links_;
};

}  // namespace lumo
