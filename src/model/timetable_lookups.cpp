/*
 * Resolves every train's category and direction abbreviations once into links, and wraps the
 * run-time lookups so that a failure they throw names the direction, its field and the category
 * position.
 */
#include "model/timetable_lookups.h"

#include "model/error.h"

namespace lumo {

namespace {

// Tells a failure of a run-time list which direction's field and item it is about.
[[noreturn]] void RethrowAbout(LumoError& error, int direction, DirectionField field,
                               std::int64_t category) {
  // Called only inside a catch handler: the caught error is changed in place, and the bare throw
  // rethrows that same object, carrying these fields.
  Failure& failure = error.failure();
  failure.Field = field;
  failure.Record = static_cast<std::size_t>(direction);
  failure.Index = category;
  throw;
}

}  // namespace

TimetableLookups::TimetableLookups(const Timetable& timetable)
    : categories_(timetable.Categories),
      directions_(timetable.Directions),
      runTimes_(timetable.Directions) {
  links_.reserve(timetable.Trains.size());
  // Links are pushed in train order, so Links(i) belongs to the train at position i.
  for (const TTrain& train : timetable.Trains) {
    links_.push_back({.Category = FindCategory(train.CatAbbrev),
                      .DepCategory = FindCategory(train.DepCatAbbrev),
                      .From = FindDirection(train.From),
                      .To = FindDirection(train.To)});
  }
}

std::int32_t TimetableLookups::TotalMinutes(int direction, std::int64_t category) const {
  try {
    return runTimes_.Total(direction, category);
  } catch (LumoError& error) {
    RethrowAbout(error, direction, DirectionField::TotalRunTimes, category);
  }
}

std::int32_t TimetableLookups::BlockMinutes(int direction, std::int64_t category,
                                            std::int32_t total) const {
  try {
    return runTimes_.Block(direction, category, total);
  } catch (LumoError& error) {
    RethrowAbout(error, direction, DirectionField::BlockRunTimes, category);
  }
}

}  // namespace lumo
