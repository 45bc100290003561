#pragma once

#include "check/check_context.h"

namespace lumo::check {

// Each pair of trains standing on one station track at once. A train stands on Track from its
// arrival to its departure, over midnight when it departs at an earlier minute than it arrives;
// a train that ends its run and leaves from another DepTrack stands on Track at its arrival and
// on DepTrack at its departure, and at no other time that the timetable knows. Tracks count as
// written; "none" and "_" are no track. Times are the minutes the clock texts show. Stays that
// only touch (one leaves the minute another arrives) do not clash. The finding is the later
// train's in list order and names the other.
void FindTrackClashes(CheckContext& context);

}  // namespace lumo::check
