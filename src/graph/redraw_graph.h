#pragma once

#include "graph/canvas.h"
#include "model/records.h"

namespace lumo {

// Rebuilds the whole traffic graph of the timetable on the canvas. Throws LumoError at the first
// train that cannot be drawn; what was drawn before it stays.
void RedrawGraph(const Timetable& timetable, Canvas& canvas);

}  // namespace lumo
