#include "export/export_lookups.h"

namespace lumo {

ExportLookups::ExportLookups(const Timetable& timetable)
    : categories_(timetable.Categories), directions_(timetable.Directions) {
  runTimes_.reserve(timetable.Directions.size());
  for (const TDirection& direction : timetable.Directions) {
    runTimes_.emplace_back(direction.TotalRunTimes);
  }
  links_.reserve(timetable.Trains.size());
  for (const TTrain& train : timetable.Trains) {
    links_.push_back(
        {FindCategory(train.CatAbbrev), FindDirection(train.From), FindDirection(train.To)});
  }
}

std::int32_t ExportLookups::RunTimeMinutes(int direction, std::int64_t categoryPosition) const {
  return runTimes_[static_cast<std::size_t>(direction)].Minutes(categoryPosition);
}

}  // namespace lumo
