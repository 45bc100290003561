#pragma once

#include <cstddef>
#include <string_view>

#include "export/export_lookups.h"
#include "export/line_text.h"
#include "export/train_view.h"
#include "model/records.h"

namespace lumo {

// The label line of a direction's table: "label <Abbrev>_rj". Lines are made in line and stay
// valid until its next use.
std::string_view DirectionTableLabel(const TDirection& direction, LineText& line);

// The line of a train in the table of a direction its From names: where it enters that line,
// its category's figures and, for a timed departure, the exit signal of its To and the time.
// Throws for a missing category or a bad run-time list, and for a missing To where it is read.
std::string_view DirectionTableLine(const Timetable& timetable, const ExportLookups& lookups,
                                    std::size_t direction, const TrainView& train, LineText& line);

}  // namespace lumo
