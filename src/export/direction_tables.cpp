/*
 * Builds the lines of a direction's table in the simulator export: a label line from the
 * direction's abbreviation with "_rj" added, and one line per train. Both write into the caller's
 * LineText and return a view of it.
 */
#include "export/direction_tables.h"

#include "export/derived_values.h"
#include "export/missing_reference.h"

namespace lumo {

std::string_view DirectionTableLabel(const TDirection& direction, LineText& line) {
  return line.Start().Field("label").Field(direction.Abbrev).Append("_rj").View();
}

std::string_view DirectionTableLine(const Timetable& timetable, const ExportLookups& lookups,
                                    std::size_t direction, const TrainView& view, LineText& line) {
  const TTrain& train = view.Train;
  const int categoryPosition = view.Links.Category;
  // The entry time is the arrival less this direction's run time for the train's category.
  const std::int32_t minutes =
      lookups.RunTimeMinutes(static_cast<int>(direction), categoryPosition);
  const TCategory& category = timetable.Categories[static_cast<std::size_t>(categoryPosition)];
  const bool timed = HasTimedDeparture(train, category);
  // A timed departure needs the To direction's exit signal, so an unresolved To throws before the
  // line is built.
  if (timed && view.Links.To < 0) ThrowMissingDirection(view, TrainField::To, train.To);

  line.Start()
      .Field(timetable.Directions[direction].Tracks)
      .Field(train.Days)
      .Field(EntryTime(train.Arrival, minutes))
      .Field(category.ArrivalProbability)
      .Field(category.DelayProbability)
      .Field(category.MaxDelay)
      .Field(train.Number)
      .Field(category.Kind)
      .Field(train.PrevNumber)
      .Field(train.Interval)
      .Field(train.Composition)
      .Field(category.StopNumbers);
  if (timed) {
    line.Field(timetable.Directions[static_cast<std::size_t>(view.Links.To)].ExitSignal)
        .Field(view.DepartureClock);
  } else {
    line.Field("none").Field("00:00");
  }
  return line.View();
}

}  // namespace lumo
