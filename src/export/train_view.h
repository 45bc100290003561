#pragma once

#include <cstddef>
#include <string>

#include "export/export_lookups.h"
#include "model/conversions.h"
#include "model/records.h"

namespace lumo {

// A train with what every section reads of it: its links and its two clock texts.
struct TrainView {
  const TTrain& Train;
  const TrainLinks& Links;
  std::string ArrivalClock;
  std::string DepartureClock;
};

inline TrainView ViewTrain(const Timetable& timetable, const ExportLookups& lookups,
                           std::size_t train) {
  const TTrain& record = timetable.Trains[train];
  return {record, lookups.Links(train), FormatClock(record.Arrival), FormatClock(record.Departure)};
}

}  // namespace lumo
