#include "export/stop_list.h"

#include "export/derived_values.h"
#include "export/missing_reference.h"

namespace lumo {

namespace {

const Text& ExitSignalOf(const Timetable& timetable, const TrainView& view) {
  if (view.Links.To < 0) ThrowMissingDirection(view, TrainField::To, view.Train.To);
  return timetable.Directions[static_cast<std::size_t>(view.Links.To)].ExitSignal;
}

}  // namespace

void AppendStopLines(const Timetable& timetable, const TrainView& view, LineText& line,
                     FileText& out) {
  const TTrain& train = view.Train;
  // The board has stopped the export already for a train without a category.
  if (view.Links.Category < 0) ThrowMissingCategory(view, TrainField::CatAbbrev, train.CatAbbrev);
  const TCategory& category = timetable.Categories[static_cast<std::size_t>(view.Links.Category)];

  // A line of the stops of a train that leaves through its exit signal at its departure time.
  const auto addTimed = [&](std::string_view number, std::string_view stopNumbers) {
    const Text& signal = ExitSignalOf(timetable, view);
    out.AddLine(line.Start()
                    .Field(number)
                    .Field(stopNumbers)
                    .Field(signal)
                    .Field(view.DepartureClock)
                    .View());
  };

  if (HasTimedDeparture(train, category)) {
    addTimed(train.Number, category.StopNumbers);
  } else if (!IsNone(category.StopNumbers)) {
    out.AddLine(
        line.Start().Field(train.Number).Field(category.StopNumbers).Append(" none 00:00").View());
  }

  if (!ChangesNumber(train) || train.Arrival == train.Departure) return;
  const int departing = view.Links.DepCategory;
  if (departing < 0) return;
  const TCategory& next = timetable.Categories[static_cast<std::size_t>(departing)];
  if (next.Kind <= LastFreightKind) return;
  addTimed(train.DepNumber, next.StopNumbers);
}

}  // namespace lumo
