#include "export/simulator_timetable.h"

#include "export/direction_tables.h"
#include "export/export_lookups.h"
#include "export/stop_list.h"
#include "export/timetable_board.h"

namespace lumo {

std::vector<std::string> BuildSimulatorTimetable(const Timetable& timetable) {
  const ExportLookups lookups(timetable);
  std::vector<std::string> lines;
  // Every train can give a table line, two board lines and two stop lines.
  lines.reserve(timetable.Directions.size() + 5 * timetable.Trains.size() + 2);
  AppendDirectionTables(timetable, lookups, lines);
  AppendTimetableBoard(timetable, lookups, lines);
  AppendStopList(timetable, lookups, lines);
  return lines;
}

}  // namespace lumo
