#include "export/stop_list.h"

#include "export/derived_values.h"
#include "export/line_text.h"
#include "export/missing_reference.h"
#include "model/conversions.h"

namespace lumo {

namespace {

const std::string& ExitSignalOf(const Timetable& timetable, const TTrain& train, int to) {
  if (to < 0) ThrowMissingDirection(train, train.To);
  return timetable.Directions[static_cast<std::size_t>(to)].ExitSignal;
}

}  // namespace

void AppendStopList(const Timetable& timetable, const ExportLookups& lookups,
                    std::vector<std::string>& lines) {
  lines.emplace_back("label roz");
  LineText line;
  for (std::size_t i = 0; i < timetable.Trains.size(); ++i) {
    const TTrain& train = timetable.Trains[i];
    const TrainLinks& links = lookups.Links(i);
    if (links.Category < 0) ThrowMissingCategory(train, train.CatAbbrev);
    const TCategory& category = timetable.Categories[static_cast<std::size_t>(links.Category)];

    if (HasTimedDeparture(train, category)) {
      const std::string& signal = ExitSignalOf(timetable, train, links.To);
      lines.push_back(line.Start()
                          .Field(train.Number)
                          .Field(category.StopNumbers)
                          .Field(signal)
                          .Field(FormatClock(train.Departure))
                          .Text());
    } else if (category.StopNumbers != "none") {
      lines.push_back(line.Start()
                          .Field(train.Number)
                          .Field(category.StopNumbers)
                          .Append(" none 00:00")
                          .Text());
    }

    if (ChangesNumber(train) && train.Arrival != train.Departure) {
      const int departing = train.DepCatAbbrev == train.CatAbbrev
                                ? links.Category
                                : lookups.FindCategory(train.DepCatAbbrev);
      if (departing < 0) continue;
      const TCategory& next = timetable.Categories[static_cast<std::size_t>(departing)];
      if (next.Kind <= LastFreightKind) continue;
      const std::string& signal = ExitSignalOf(timetable, train, links.To);
      lines.push_back(line.Start()
                          .Field(train.DepNumber)
                          .Field(next.StopNumbers)
                          .Field(signal)
                          .Field(FormatClock(train.Departure))
                          .Text());
    }
  }
}

}  // namespace lumo
