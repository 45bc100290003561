#include "check/export_stops.h"

#include <optional>
#include <utility>

#include "export/direction_tables.h"
#include "export/file_text.h"
#include "export/line_text.h"
#include "export/missing_reference.h"
#include "export/stop_list.h"
#include "export/timetable_board.h"
#include "export/train_view.h"
#include "model/conversions.h"
#include "model/error.h"

namespace lumo::check {

namespace {

// The message with which a part of the export stops, or nothing when it runs through.
template <typename Part>
std::optional<std::string> FailureOf(Part part) {
  try {
    part();
  } catch (const LumoError& error) {
    return std::string(error.what());
  }
  return std::nullopt;
}

// A finding that may explain a failure, with the message the export gives for it.
struct Cause {
  int finding;
  std::string message;
};

// Attributes the failures of one train's export parts to the findings that explain them.
class TrainStops {
 public:
  TrainStops(CheckContext& context, std::size_t train, TrainReferences& references,
             const RunTimeFindings& runTimes)
      : context_(context),
        train_(train),
        record_(context.timetable.Trains[train]),
        references_(references),
        runTimes_(runTimes) {}

  // Marks the first cause whose message is the failure's. Should none match, a finding of its
  // own keeps the promise that every stop of the export is reported.
  void Attribute(const std::string& failure, std::initializer_list<Cause> causes) {
    for (const Cause& cause : causes) {
      if (cause.finding >= 0 && cause.message == failure) {
        Mark(cause.finding, failure);
        return;
      }
    }
    for (const int own : own_) {
      if (context_.findings[static_cast<std::size_t>(own)].ExportMessage == failure) return;
    }
    const int own = context_.AddForTrain(train_, FindingKind::Export,
                                         "eksport do symulatora zatrzyma si\xEA: " + failure);
    Mark(own, failure);
    own_.push_back(own);
  }

  // Where a run time is read, a missing category fails as the list index -1.
  Cause CategoryByIndex() const { return {references_.Category, ListIndexMessage(-1)}; }
  // Where the category itself is read.
  Cause CategoryByName() const {
    return {references_.Category, MissingCategoryMessage(record_, record_.CatAbbrev)};
  }
  Cause From() const { return {references_.From, MissingDirectionMessage(record_, record_.From)}; }
  Cause To() const { return {references_.To, MissingDirectionMessage(record_, record_.To)}; }
  Cause DepartingCategory() const {
    return {references_.DepCategory, MissingCategoryMessage(record_, record_.DepCatAbbrev)};
  }
  // A bad item of a direction's totals fails with the message the list gives for it.
  Cause RunTime(int direction, const std::string& failure) const {
    const int category = context_.lookups.Links(train_).Category;
    if (direction < 0 || category < 0) return {-1, {}};
    return {runTimes_.FindingOf(direction, RunTimeProblem::Total, category), failure};
  }
  // The table line and the stop lines read the To's exit signal, also of a train to a siding,
  // whose To is otherwise not looked at.
  Cause ExitSignal(const std::string& failure) {
    const Cause to = To();
    if (references_.To < 0 && failure == to.message) {
      references_.To =
          context_.AddForTrain(train_, FindingKind::Reference,
                               "To " + Quoted(record_.To) +
                                   " nie wskazuje \xBF"
                                   "adnego kierunku, a eksport potrzebuje jego semafora "
                                   "wyjazdowego");
      return {references_.To, to.message};
    }
    return to;
  }

 private:
  void Mark(int index, const std::string& failure) {
    Finding& finding = context_.findings[static_cast<std::size_t>(index)];
    finding.StopsExport = true;
    if (finding.ExportMessage.empty()) finding.ExportMessage = failure;
  }

  CheckContext& context_;
  std::size_t train_;
  const TTrain& record_;
  TrainReferences& references_;
  const RunTimeFindings& runTimes_;
  std::vector<int> own_;
};

}  // namespace

void FindExportStops(CheckContext& context, std::vector<TrainReferences>& references,
                     const RunTimeFindings& runTimes) {
  const Timetable& timetable = context.timetable;
  const ExportLookups& lookups = context.lookups;
  TimetableBoard board(timetable, lookups);
  LineText line;
  FileText stopLines(false);
  for (std::size_t i = 0; i < timetable.Trains.size(); ++i) {
    const TrainView view = ViewTrain(timetable, lookups, i);
    TrainStops stops(context, i, references[i], runTimes);

    for (const int d : lookups.GroupDirections(view.Links.From)) {
      if (const auto f = FailureOf([&] {
            DirectionTableLine(timetable, lookups, static_cast<std::size_t>(d), view, line);
          })) {
        stops.Attribute(*f, {stops.CategoryByIndex(), stops.RunTime(d, *f), stops.ExitSignal(*f)});
      }
    }
    if (const auto f = FailureOf([&] { board.RequireCategoryWithoutRunTimes(view); })) {
      stops.Attribute(*f, {stops.CategoryByName()});
    }
    if (const auto f = FailureOf([&] { board.EntryOf(view); })) {
      stops.Attribute(*f,
                      {stops.CategoryByIndex(), stops.From(), stops.RunTime(view.Links.From, *f)});
    }
    if (view.Train.EndsRun) {
      if (const auto f = FailureOf([&] { board.DepartingCategory(view); })) {
        stops.Attribute(*f, {stops.DepartingCategory()});
      }
    }
    if (const auto f = FailureOf([&] { board.ExitOf(view); })) {
      stops.Attribute(*f, {stops.CategoryByIndex(), stops.To(), stops.RunTime(view.Links.To, *f)});
    }
    if (const auto f = FailureOf([&] {
          stopLines.Clear();
          AppendStopLines(timetable, lookups, view, line, stopLines);
        })) {
      stops.Attribute(*f, {stops.CategoryByName(), stops.ExitSignal(*f)});
    }
  }
}

}  // namespace lumo::check
