#include "export/simulator_timetable.h"

#include "export/direction_tables.h"
#include "export/export_lookups.h"
#include "export/file_text.h"
#include "export/line_text.h"
#include "export/stop_list.h"
#include "export/timetable_board.h"
#include "export/train_view.h"
#include "model/error.h"

namespace lumo {

namespace {

// Room for the file in one go: about three lines of this length for every train.
constexpr std::size_t ExpectedBytesPerTrain = 224;
constexpr std::size_t ExpectedTableLineBytes = 96;

// Makes the sections in file order, which is also the order in which failures count: the first
// failure met is the one reported.
void WriteInFileOrder(const Timetable& timetable, const ExportLookups& lookups, FileText& out) {
  LineText line;
  for (std::size_t d = 0; d < timetable.Directions.size(); ++d) {
    out.AddLine(DirectionTableLabel(timetable.Directions[d], line));
    for (const int train : lookups.GroupTrains(lookups.GroupOf(d))) {
      const TrainView view = ViewTrain(timetable, lookups, static_cast<std::size_t>(train));
      out.AddLine(DirectionTableLine(timetable, lookups, d, view, line));
    }
  }

  out.AddLine("label tabela");
  TimetableBoard board(timetable, lookups);
  for (std::size_t i = 0; i < timetable.Trains.size(); ++i) {
    board.AddTrain(ViewTrain(timetable, lookups, i));
  }
  board.AppendSorted(out);

  out.AddLine("label roz");
  for (std::size_t i = 0; i < timetable.Trains.size(); ++i) {
    AppendStopLines(timetable, lookups, ViewTrain(timetable, lookups, i), line, out);
  }
}

// Makes every line in one pass over the trains, each train's record read while at hand: a table
// for each direction, the board and the stop list are each kept apart and put together at the end.
void WriteTrainByTrain(const Timetable& timetable, const ExportLookups& lookups, FileText& out) {
  const bool keep = out.KeepsLineEnds();
  std::vector<FileText> tables;
  tables.reserve(timetable.Directions.size());
  for (std::size_t d = 0; d < timetable.Directions.size(); ++d) {
    const std::size_t trains = lookups.GroupTrains(lookups.GroupOf(d)).size();
    tables.emplace_back(keep, trains * ExpectedTableLineBytes);
  }
  TimetableBoard board(timetable, lookups);
  FileText stops(keep, timetable.Trains.size() * ExpectedTableLineBytes / 2);

  LineText line;
  for (std::size_t i = 0; i < timetable.Trains.size(); ++i) {
    const TrainView view = ViewTrain(timetable, lookups, i);
    for (const int d : lookups.GroupDirections(view.Links.From)) {
      tables[static_cast<std::size_t>(d)].AddLine(
          DirectionTableLine(timetable, lookups, static_cast<std::size_t>(d), view, line));
    }
    board.AddTrain(view);
    AppendStopLines(timetable, lookups, view, line, stops);
  }

  for (std::size_t d = 0; d < timetable.Directions.size(); ++d) {
    out.AddLine(DirectionTableLabel(timetable.Directions[d], line));
    out.AddLines(tables[d]);
  }
  out.AddLine("label tabela");
  board.AppendSorted(out);
  out.AddLine("label roz");
  out.AddLines(stops);
}

void WriteSimulatorTimetable(const Timetable& timetable, FileText& out) {
  const ExportLookups lookups(timetable);
  try {
    WriteTrainByTrain(timetable, lookups, out);
  } catch (const LumoError&) {
    // Train by train, a later section's failure can come first; the file's order decides.
    FileText ignored(false);
    WriteInFileOrder(timetable, lookups, ignored);
    CheckContract(false, "the export's passes disagree");
  }
}

std::size_t ExpectedBytes(const Timetable& timetable) {
  return ExpectedBytesPerTrain * timetable.Trains.size() + 64 * timetable.Directions.size() + 32;
}

}  // namespace

std::vector<std::string> BuildSimulatorTimetable(const Timetable& timetable) {
  FileText out(true, ExpectedBytes(timetable));
  WriteSimulatorTimetable(timetable, out);
  return out.Lines();
}

std::string SimulatorTimetableBytes(const Timetable& timetable) {
  FileText out(false, ExpectedBytes(timetable));
  WriteSimulatorTimetable(timetable, out);
  return out.TakeBytes();
}

}  // namespace lumo
