#pragma once

#include <string>
#include <vector>

#include "export/export_lookups.h"
#include "model/records.h"

namespace lumo {

// Appends "label tabela" and the board: a through line per train, or an arriving and a departing
// line for a train that ends its run here, sorted by time; equal times keep the order made.
void AppendTimetableBoard(const Timetable& timetable, const ExportLookups& lookups,
                          std::vector<std::string>& lines);

}  // namespace lumo
