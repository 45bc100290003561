#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "check/timetable_check.h"
#include "export/export_lookups.h"
#include "model/lookup.h"
#include "model/records.h"

namespace lumo::check {

// What the parts of the check share: the lookups of the export, the run-time lists of the graph,
// and the findings so far.
struct CheckContext {
  explicit CheckContext(const Timetable& checked)
      : timetable(checked), lookups(checked), runTimes(checked.Directions) {}

  // Adds a finding and gives its index in findings.
  int Add(RecordKind record, std::size_t position, FindingKind kind, std::string message);
  // A finding about a train, its message led by "Pociąg <Number>: ".
  int AddForTrain(std::size_t train, FindingKind kind, std::string_view message);

  const Timetable& timetable;
  ExportLookups lookups;
  DirectionRunTimes runTimes;
  std::vector<Finding> findings;
};

// "Pociąg <Number>: " in Windows-1250.
std::string TrainLead(const TTrain& train);
// 'text'
std::string Quoted(std::string_view text);

}  // namespace lumo::check
