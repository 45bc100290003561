#pragma once

#include <cstddef>
#include <string_view>

#include "export/export_lookups.h"
#include "model/records.h"

namespace lumo {

// A train with what every section reads of it: its position, its links and its two clock texts.
struct TrainView {
  std::size_t Position;
  const TTrain& Train;
  const TrainLinks& Links;
  std::string_view ArrivalClock;
  std::string_view DepartureClock;
};

inline TrainView ViewTrain(const Timetable& timetable, const ExportLookups& lookups,
                           std::size_t train) {
  const TTrain& record = timetable.Trains[train];
  return {train, record, lookups.Links(train), lookups.ArrivalClock(train),
          lookups.DepartureClock(train)};
}

}  // namespace lumo
