#include "check/run_time_findings.h"

#include "graph/train_legs.h"
#include "model/error.h"
#include "model/field_table.h"

namespace lumo::check {

void RunTimeFindings::FindAll() {
  const Timetable& timetable = context_.timetable;
  const ExportLookups& lookups = context_.lookups;
  for (std::size_t i = 0; i < timetable.Trains.size(); ++i) {
    const TTrain& train = timetable.Trains[i];
    const TrainLinks& links = lookups.Links(i);
    const int category = links.Category;
    if (category < 0) continue;  // no position to look up; the reference finding says why
    for (const GraphLeg& leg : LegsOf(train, links)) {
      LookAtLeg(leg.Direction, leg.Category, leg.Siding, i);
    }
    // The export: every direction of the From's abbreviation has the train in its table, and
    // the board's exit time takes the train's own category on its To.
    for (const int d : lookups.GroupDirections(links.From)) {
      Look(d, RunTimeProblem::Total, category, i);
    }
    if (links.To >= 0 && !train.ToSiding) Look(links.To, RunTimeProblem::Total, category, i);
  }
}

int RunTimeFindings::FindingOf(int direction, RunTimeProblem problem, int category) const {
  const auto found = findings_.find({direction, problem, category});
  return found == findings_.end() ? -1 : found->second;
}

std::optional<std::int32_t> RunTimeFindings::BlockMinutes(int direction, int category) const {
  const DirectionRunTimes& runTimes = context_.lookups.Reads().RunTimes();
  if (const RunTimeList* blocks = runTimes.Blocks(direction)) return blocks->TryMinutes(category);
  return runTimes.Totals(direction).TryMinutes(category);
}

// A leg as the graph draws it (see GraphLeg): both lists read, and the total divided by unless the
// leg is to or from a siding.
void RunTimeFindings::LookAtLeg(int direction, int category, bool siding, std::size_t train) {
  Look(direction, RunTimeProblem::Total, category, train);
  Look(direction, RunTimeProblem::Block, category, train);
  if (!siding) Look(direction, RunTimeProblem::ZeroTotal, category, train);
}

void RunTimeFindings::Look(int direction, RunTimeProblem problem, int category, std::size_t train) {
  const DirectionRunTimes& runTimes = context_.lookups.Reads().RunTimes();
  const RunTimeList* list =
      problem == RunTimeProblem::Block ? runTimes.Blocks(direction) : &runTimes.Totals(direction);
  if (list == nullptr) return;
  const std::optional<std::int32_t> minutes = list->TryMinutes(category);
  // Every train passes here: the message is made only for a problem.
  if (problem == RunTimeProblem::ZeroTotal ? minutes != 0 : minutes.has_value()) return;
  const std::string at = " na pozycji " + std::to_string(category);
  if (problem == RunTimeProblem::ZeroTotal) {
    Add(direction, problem, category, train, at + " ma 0 minut, a wykres przez nie dzieli");
    return;
  }
  if (static_cast<std::size_t>(category) >= list->size()) {
    Add(direction, problem, category, train, " nie ma pozycji " + std::to_string(category));
  } else {
    Add(direction, problem, category, train,
        at + " ma " + Quoted(list->Piece(static_cast<std::size_t>(category))) +
            ", a to nie liczba ca\xB3kowita");
  }
}

// "Kierunek 'A': całkow. (TotalRunTimes) '6,4'<what> (kategoria 'TLK', pociąg 3101)"
void RunTimeFindings::Add(int direction, RunTimeProblem problem, int category, std::size_t train,
                          std::string_view what) {
  if (FindingOf(direction, problem, category) >= 0) return;
  const TDirection& record = context_.timetable.Directions[static_cast<std::size_t>(direction)];
  const bool block = problem == RunTimeProblem::Block;
  std::string message = "Kierunek " + Quoted(record.Abbrev) + ": ";
  message += FieldCaption(block ? DirectionField::BlockRunTimes : DirectionField::TotalRunTimes);
  message += ' ';
  message += Quoted(block ? record.BlockRunTimes : record.TotalRunTimes);
  message += what;
  message += " (kategoria " +
             Quoted(context_.timetable.Categories[static_cast<std::size_t>(category)].Abbrev) +
             ", poci\xB9g " + context_.timetable.Trains[train].Number + ")";
  const int index = context_.Add(RecordKind::Direction, static_cast<std::size_t>(direction),
                                 FindingKind::RunTimes, std::move(message));
  findings_[{direction, problem, category}] = index;
}

}  // namespace lumo::check
