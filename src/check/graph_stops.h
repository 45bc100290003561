#pragma once

#include "check/check_context.h"

namespace lumo::check {

// What keeps the graph from being drawn as the timetable stands, apart from the run-time lists:
// a picture wider than the graph draws (it draws nothing then), and each direction whose Distance
// gives it no band (0 or less), whose trains' legs then stand outside any band; where the
// directions together have no width at all, the picture stays blank.
void FindGraphStops(CheckContext& context);

}  // namespace lumo::check
