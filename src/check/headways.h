#pragma once

#include "check/check_context.h"
#include "check/run_time_findings.h"

namespace lumo::check {

// Each pair of trains that would be in the nearest section of one line at once: two departures
// towards one direction closer than the earlier train's block run time (it holds the section that
// long after leaving), or two arrivals from one direction closer than the later train's (it
// enters the section that long before arriving). Trains from or to a siding do not use the line
// so. The block run time is the category's on that line (the departing category for a departure,
// as the graph draws it). Exactly the block run time apart is no finding. The finding is the
// later train's in time.
void FindHeadways(CheckContext& context, const RunTimeFindings& runTimes);

}  // namespace lumo::check
