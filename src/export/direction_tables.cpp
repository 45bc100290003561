#include "export/direction_tables.h"

#include "export/derived_values.h"
#include "export/line_text.h"
#include "export/missing_reference.h"
#include "model/conversions.h"

namespace lumo {

namespace {

// Trains grouped by the direction their From finds (the last one with that abbreviation), each
// group in train order: the trains of direction d are those of group FindDirection(Abbrev of d),
// which serves every direction of a shared abbreviation.
class TrainsByFrom {
 public:
  TrainsByFrom(const Timetable& timetable, const ExportLookups& lookups)
      : starts_(timetable.Directions.size() + 1, 0), trains_(timetable.Trains.size()) {
    const std::size_t count = timetable.Trains.size();
    for (std::size_t i = 0; i < count; ++i) {
      const int from = lookups.Links(i).From;
      if (from >= 0) ++starts_[static_cast<std::size_t>(from) + 1];
    }
    for (std::size_t d = 1; d < starts_.size(); ++d) starts_[d] += starts_[d - 1];
    std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
    for (std::size_t i = 0; i < count; ++i) {
      const int from = lookups.Links(i).From;
      if (from >= 0) trains_[next[static_cast<std::size_t>(from)]++] = i;
    }
  }

  std::size_t Begin(int group) const { return starts_[static_cast<std::size_t>(group)]; }
  std::size_t End(int group) const { return starts_[static_cast<std::size_t>(group) + 1]; }
  std::size_t Train(std::size_t at) const { return trains_[at]; }

 private:
  std::vector<std::size_t> starts_;
  std::vector<std::size_t> trains_;
};

}  // namespace

void AppendDirectionTables(const Timetable& timetable, const ExportLookups& lookups,
                           std::vector<std::string>& lines) {
  const TrainsByFrom groups(timetable, lookups);
  LineText line;
  for (std::size_t d = 0; d < timetable.Directions.size(); ++d) {
    const TDirection& direction = timetable.Directions[d];
    lines.push_back(line.Start().Field("label").Field(direction.Abbrev).Append("_rj").Text());

    const int group = lookups.FindDirection(direction.Abbrev);
    for (std::size_t at = groups.Begin(group); at < groups.End(group); ++at) {
      const std::size_t i = groups.Train(at);
      const TTrain& train = timetable.Trains[i];
      const TrainLinks& links = lookups.Links(i);
      const std::int32_t minutes = lookups.RunTimeMinutes(static_cast<int>(d), links.Category);
      const TCategory& category = timetable.Categories[static_cast<std::size_t>(links.Category)];
      const bool timed = HasTimedDeparture(train, category);
      if (timed && links.To < 0) ThrowMissingDirection(train, train.To);

      line.Start()
          .Field(direction.Tracks)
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
        line.Field(timetable.Directions[static_cast<std::size_t>(links.To)].ExitSignal)
            .Field(FormatClock(train.Departure));
      } else {
        line.Field("none").Field("00:00");
      }
      lines.push_back(line.Text());
    }
  }
}

}  // namespace lumo
