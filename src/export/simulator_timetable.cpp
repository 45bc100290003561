#include "export/simulator_timetable.h"

#include "export/direction_tables.h"
#include "export/export_lookups.h"
#include "export/line_text.h"
#include "export/stop_list.h"
#include "export/timetable_board.h"
#include "export/train_view.h"
#include "model/error.h"

namespace lumo {

namespace {

// Makes every line in one pass over the trains, each train's fields read while at hand, and then
// puts the direction tables together from the lines kept per train.
std::vector<std::string> BuildTrainByTrain(const Timetable& timetable,
                                           const ExportLookups& lookups) {
  const std::size_t trainCount = timetable.Trains.size();
  LineText line;
  std::vector<std::string> tableLines;
  tableLines.reserve(trainCount);
  std::vector<std::size_t> firstTableLine(trainCount);
  TimetableBoard board(timetable, lookups);
  std::vector<std::string> stopLines;
  stopLines.reserve(trainCount);

  for (std::size_t i = 0; i < trainCount; ++i) {
    const TrainView view = ViewTrain(timetable, lookups, i);
    firstTableLine[i] = tableLines.size();
    for (const int direction : lookups.GroupDirections(view.Links.From)) {
      tableLines.push_back(
          DirectionTableLine(timetable, lookups, static_cast<std::size_t>(direction), view, line));
    }
    board.AddTrain(view);
    AppendStopLines(timetable, lookups, view, line, stopLines);
  }

  std::vector<std::string> lines;
  lines.reserve(timetable.Directions.size() + tableLines.size() + board.size() + stopLines.size() +
                2);
  for (std::size_t d = 0; d < timetable.Directions.size(); ++d) {
    lines.push_back(DirectionTableLabel(timetable.Directions[d], line));
    // A train keeps one table line for each direction of its group, in list order.
    const int group = lookups.GroupOf(d);
    std::size_t rank = 0;
    while (static_cast<std::size_t>(lookups.GroupDirections(group)[rank]) != d) ++rank;
    for (const int train : lookups.GroupTrains(group)) {
      lines.push_back(
          std::move(tableLines[firstTableLine[static_cast<std::size_t>(train)] + rank]));
    }
  }
  lines.emplace_back("label tabela");
  board.AppendSorted(lines);
  lines.emplace_back("label roz");
  for (std::string& stop : stopLines) lines.push_back(std::move(stop));
  return lines;
}

// Makes the lines in the order the file gives them, which is the order in which failures count:
// throws the first failure there is.
void ThrowFirstFailure(const Timetable& timetable, const ExportLookups& lookups) {
  LineText line;
  for (std::size_t d = 0; d < timetable.Directions.size(); ++d) {
    for (const int train : lookups.GroupTrains(lookups.GroupOf(d))) {
      DirectionTableLine(timetable, lookups, d,
                         ViewTrain(timetable, lookups, static_cast<std::size_t>(train)), line);
    }
  }
  TimetableBoard board(timetable, lookups);
  for (std::size_t i = 0; i < timetable.Trains.size(); ++i) {
    board.AddTrain(ViewTrain(timetable, lookups, i));
  }
  std::vector<std::string> stopLines;
  for (std::size_t i = 0; i < timetable.Trains.size(); ++i) {
    AppendStopLines(timetable, lookups, ViewTrain(timetable, lookups, i), line, stopLines);
  }
}

}  // namespace

std::vector<std::string> BuildSimulatorTimetable(const Timetable& timetable) {
  const ExportLookups lookups(timetable);
  try {
    return BuildTrainByTrain(timetable, lookups);
  } catch (const LumoError&) {
    // Train by train, a later section's failure can come first; the file's order decides.
    ThrowFirstFailure(timetable, lookups);
    throw;
  }
}

}  // namespace lumo
