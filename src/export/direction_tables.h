#pragma once

#include <string>
#include <vector>

#include "export/export_lookups.h"
#include "model/records.h"

namespace lumo {

// Appends one table per direction, in list order: "label <Abbrev>_rj" and a line for every train
// that comes from it, in train order.
void AppendDirectionTables(const Timetable& timetable, const ExportLookups& lookups,
                           std::vector<std::string>& lines);

}  // namespace lumo
