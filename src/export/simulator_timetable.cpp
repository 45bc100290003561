#include "export/simulator_timetable.h"

#include <memory>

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
// The board's label line, CR LF included.
constexpr std::string_view BoardLabelLine = "label tabela\r\n";
constexpr std::string_view BoardLabel = BoardLabelLine.substr(0, BoardLabelLine.size() - 2);

// Makes a train's lines; a failure tells which train it was met at.
template <typename Make>
void ForTrain(const TrainView& view, Make make) {
  try {
    make();
  } catch (LumoError& error) {
    error.failure().Train = view.Position;
    throw;
  }
}

// Makes the sections in file order, which is also the order in which failures count: the first
// failure met is the one reported.
void WriteInFileOrder(const Timetable& timetable, const ExportLookups& lookups, FileText& out) {
  LineText line;
  for (std::size_t d = 0; d < timetable.Directions.size(); ++d) {
    out.AddLine(DirectionTableLabel(timetable.Directions[d], line));
    for (const int train : lookups.GroupTrains(lookups.GroupOf(d))) {
      const TrainView view = ViewTrain(timetable, lookups, static_cast<std::size_t>(train));
      ForTrain(view, [&] { out.AddLine(DirectionTableLine(timetable, lookups, d, view, line)); });
    }
  }

  out.AddLine(BoardLabel);
  TimetableBoard board(timetable, lookups);
  for (std::size_t i = 0; i < timetable.Trains.size(); ++i) {
    const TrainView view = ViewTrain(timetable, lookups, i);
    ForTrain(view, [&] { board.AddTrain(view); });
  }
  board.Sort();
  board.AppendTo(out);

  out.AddLine("label roz");
  for (std::size_t i = 0; i < timetable.Trains.size(); ++i) {
    const TrainView view = ViewTrain(timetable, lookups, i);
    ForTrain(view, [&] { AppendStopLines(timetable, view, line, out); });
  }
}

}  // namespace

// The file's sections as made train by train, before the board is sorted.
struct SimulatorTimetableSections {
  SimulatorTimetableSections(const Timetable& timetable, bool keepLineEnds)
      : lookups(timetable),
        board(timetable, lookups),
        stops(keepLineEnds, (timetable.Trains.size() + 1) * ExpectedTableLineBytes / 2) {}

  ExportLookups lookups;
  std::vector<FileText> tables;  // one for each direction, each from its label line
  TimetableBoard board;          // without its label line
  FileText stops;                // from its label line
};

namespace {

// Makes every line in one pass over the trains, each train's record read while at hand: a table
// for each direction, the board and the stop list are each kept apart.
void MakeTrainByTrain(const Timetable& timetable, bool keepLineEnds,
                      SimulatorTimetableSections& sections) {
  const ExportLookups& lookups = sections.lookups;
  sections.tables.reserve(timetable.Directions.size());
  LineText line;
  for (std::size_t d = 0; d < timetable.Directions.size(); ++d) {
    const std::size_t trains = lookups.GroupTrains(lookups.GroupOf(d)).size();
    FileText& table =
        sections.tables.emplace_back(keepLineEnds, (trains + 1) * ExpectedTableLineBytes);
    table.AddLine(DirectionTableLabel(timetable.Directions[d], line));
  }
  sections.stops.AddLine("label roz");

  for (std::size_t i = 0; i < timetable.Trains.size(); ++i) {
    const TrainView view = ViewTrain(timetable, lookups, i);
    for (const int d : lookups.GroupDirections(view.Links.From)) {
      sections.tables[static_cast<std::size_t>(d)].AddLine(
          DirectionTableLine(timetable, lookups, static_cast<std::size_t>(d), view, line));
    }
    sections.board.AddTrain(view);
    AppendStopLines(timetable, view, line, sections.stops);
  }
  sections.board.Sort();
}

std::unique_ptr<SimulatorTimetableSections> MakeSections(const Timetable& timetable,
                                                         bool keepLineEnds) {
  auto sections = std::make_unique<SimulatorTimetableSections>(timetable, keepLineEnds);
  try {
    MakeTrainByTrain(timetable, keepLineEnds, *sections);
  } catch (const LumoError&) {
    // Train by train, a later section's failure can come first; the file's order decides.
    FileText ignored(false);
    WriteInFileOrder(timetable, sections->lookups, ignored);
    CheckContract(false, "the export's passes disagree");
    throw;
  }
  return sections;
}

FileText Joined(const SimulatorTimetableSections& sections, bool keepLineEnds) {
  std::size_t bytes = BoardLabelLine.size() + sections.board.FileBytes() + sections.stops.Size();
  for (const FileText& table : sections.tables) bytes += table.Size();
  FileText out(keepLineEnds, bytes);
  for (const FileText& table : sections.tables) out.AddLines(table);
  out.AddLine(BoardLabel);
  sections.board.AppendTo(out);
  out.AddLines(sections.stops);
  return out;
}

}  // namespace

std::vector<std::string> BuildSimulatorTimetable(const Timetable& timetable) {
  return Joined(*MakeSections(timetable, true), true).Lines();
}

std::string SimulatorTimetableBytes(const Timetable& timetable) {
  return Joined(*MakeSections(timetable, false), false).TakeBytes();
}

SimulatorTimetableText::SimulatorTimetableText(const Timetable& timetable)
    : sections_(MakeSections(timetable, false)) {}

SimulatorTimetableText::~SimulatorTimetableText() = default;

void SimulatorTimetableText::WriteTo(const std::function<void(std::string_view)>& write) const {
  for (const FileText& table : sections_->tables) write(table.View());
  write(BoardLabelLine);
  sections_->board.WriteTo(write);
  write(sections_->stops.View());
}

}  // namespace lumo
