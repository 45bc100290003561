#pragma once

#include <string>
#include <vector>

#include "export/export_lookups.h"
#include "model/records.h"

namespace lumo {

// Appends "label roz" and, per train in list order, its own stop line (timed, or untimed when its
// category has stop numbers) and the follow-on line of the number it leaves under.
void AppendStopList(const Timetable& timetable, const ExportLookups& lookups,
                    std::vector<std::string>& lines);

}  // namespace lumo
