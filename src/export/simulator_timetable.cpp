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

// Room for a table's lines in one go.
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
// for each direction, the board and the stop list are each kept apart, as the file's sections.
std::vector<FileText> SectionsTrainByTrain(const Timetable& timetable, const ExportLookups& lookups,
                                           bool keepLineEnds) {
  std::vector<FileText> sections;
  sections.reserve(timetable.Directions.size() + 2);
  LineText line;
  for (std::size_t d = 0; d < timetable.Directions.size(); ++d) {
    const std::size_t trains = lookups.GroupTrains(lookups.GroupOf(d)).size();
    sections.emplace_back(keepLineEnds, (trains + 1) * ExpectedTableLineBytes);
    sections.back().AddLine(DirectionTableLabel(timetable.Directions[d], line));
  }
  TimetableBoard board(timetable, lookups);
  FileText stops(keepLineEnds, (timetable.Trains.size() + 1) * ExpectedTableLineBytes / 2);
  stops.AddLine("label roz");

  for (std::size_t i = 0; i < timetable.Trains.size(); ++i) {
    const TrainView view = ViewTrain(timetable, lookups, i);
    for (const int d : lookups.GroupDirections(view.Links.From)) {
      sections[static_cast<std::size_t>(d)].AddLine(
          DirectionTableLine(timetable, lookups, static_cast<std::size_t>(d), view, line));
    }
    board.AddTrain(view);
    AppendStopLines(timetable, lookups, view, line, stops);
  }

  constexpr std::string_view BoardLabel = "label tabela";
  FileText& sorted = sections.emplace_back(keepLineEnds, BoardLabel.size() + 2 + board.FileBytes());
  sorted.AddLine(BoardLabel);
  board.AppendSorted(sorted);
  sections.push_back(std::move(stops));
  return sections;
}

std::vector<FileText> MakeSections(const Timetable& timetable, bool keepLineEnds) {
  const ExportLookups lookups(timetable);
  try {
    return SectionsTrainByTrain(timetable, lookups, keepLineEnds);
  } catch (const LumoError&) {
    // Train by train, a later section's failure can come first; the file's order decides.
    FileText ignored(false);
    WriteInFileOrder(timetable, lookups, ignored);
    CheckContract(false, "the export's passes disagree");
    throw;
  }
}

FileText Joined(const std::vector<FileText>& sections, bool keepLineEnds) {
  std::size_t bytes = 0;
  for (const FileText& section : sections) bytes += section.Size();
  FileText out(keepLineEnds, bytes);
  for (const FileText& section : sections) out.AddLines(section);
  return out;
}

}  // namespace

std::vector<std::string> BuildSimulatorTimetable(const Timetable& timetable) {
  return Joined(MakeSections(timetable, true), true).Lines();
}

std::string SimulatorTimetableBytes(const Timetable& timetable) {
  return Joined(MakeSections(timetable, false), false).TakeBytes();
}

std::vector<std::string> SimulatorTimetablePieces(const Timetable& timetable) {
  std::vector<FileText> sections = MakeSections(timetable, false);
  std::vector<std::string> pieces;
  pieces.reserve(sections.size());
  for (FileText& section : sections) pieces.push_back(section.TakeBytes());
  return pieces;
}

}  // namespace lumo
