#pragma once

#include <vector>

#include "check/check_context.h"
#include "check/references.h"
#include "check/run_time_findings.h"

namespace lumo::check {

// Runs, for each train, each part of the simulator export that reads other records on its own:
// its direction-table lines, the board's category, entry time, departing category and exit time,
// and its stop lines. Where one stops, the finding that says why is marked as stopping the
// export; where none says why, a finding of its own carries the export's message.
void FindExportStops(CheckContext& context, std::vector<TrainReferences>& references,
                     const RunTimeFindings& runTimes);

// Appended to the message of each finding that stops the export.
inline constexpr std::string_view StopsExportNote = " (zatrzymuje eksport)";

}  // namespace lumo::check
