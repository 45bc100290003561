// The timetable check and the simulator export agree: the export stops exactly when a finding
// says it stops, and then one such finding carries the export's own message. Every finding
// names a record that exists.

#include <cstdint>
#include <string>

#include "check/timetable_check.h"
#include "export/simulator_timetable.h"
#include "fuzz/loaded_timetable_harness.h"

namespace lumo::fuzz {
namespace {

std::size_t ListSize(const Timetable& t, RecordKind kind) {
  switch (kind) {
    case RecordKind::Category:
      return t.Categories.size();
    case RecordKind::Direction:
      return t.Directions.size();
    case RecordKind::Train:
      break;
  }
  return t.Trains.size();
}

void CheckFindings(const Timetable& t, const std::vector<Finding>& findings) {
  for (const Finding& f : findings) {
    FUZZ_CHECK(f.Position < ListSize(t, f.Record), f.Message);
    FUZZ_CHECK(!f.Message.empty(), "empty message");
    if (f.Record == RecordKind::Train)
      FUZZ_CHECK(f.Number == t.Trains[f.Position].Number, f.Message);
    FUZZ_CHECK(f.StopsExport == (f.ExportStop != nullptr), f.Message);
  }
}

}  // namespace

void FuzzLoaded(const Loaded& loaded) {
  const std::vector<Finding> findings = CheckTimetable(loaded.timetable);
  CheckFindings(loaded.timetable, findings);
  std::string failure;
  try {
    SimulatorTimetableBytes(loaded.timetable);
  } catch (const LumoError& e) {
    failure = e.what();
  }
  if (failure.empty()) {
    for (const Finding& f : findings) {
      FUZZ_CHECK(!f.StopsExport, "the export succeeds, yet: " + f.Message);
    }
  } else {
    bool found = false;
    for (const Finding& f : findings)
      found = found || (f.StopsExport && FailureMessage(*f.ExportStop) == failure);
    FUZZ_CHECK(found, "no finding for the export's failure: " + failure);
  }
}

}  // namespace lumo::fuzz
