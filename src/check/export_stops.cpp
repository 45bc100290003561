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
#include "model/error.h"

namespace lumo::check {

namespace {

// The failure with which a part of the export stops for a train, or nothing when it runs through.
template <typename Part>
std::optional<Failure> FailureOf(std::size_t train, Part part) {
  try {
    part();
  } catch (LumoError& error) {
    error.failure().Train = train;
    return std::move(error.failure());
  }
  return std::nullopt;
}

bool IsAbout(const Failure& failure, FailureKind kind, FieldId field) {
  return failure.Kind == kind && failure.Field == field;
}

// A finding that may explain a failure, and whether it does.
struct Cause {
  int finding = -1;
  bool explains = false;
};

// Attributes the failures of one train's export parts to the findings that explain them, by what
// each failure is about.
class TrainStops {
 public:
  TrainStops(CheckContext& context, std::size_t train, TrainReferences& references,
             const RunTimeFindings& runTimes)
      : context_(context), train_(train), references_(references), runTimes_(runTimes) {}

  // Marks the first cause that explains the failure. Should none, a finding of its own keeps the
  // promise that every stop of the export is reported.
  void Attribute(const Failure& failure, std::initializer_list<Cause> causes) {
    for (const Cause& cause : causes) {
      if (cause.finding >= 0 && cause.explains) {
        Mark(cause.finding, failure);
        return;
      }
    }
    for (const int own : own_) {
      const auto& stop = context_.findings[static_cast<std::size_t>(own)].ExportStop;
      if (stop && *stop == failure) return;
    }
    const int own =
        context_.AddForTrain(train_, FindingKind::Export,
                             "eksport do symulatora zatrzyma si\xEA: " + FailureMessage(failure));
    Mark(own, failure);
    own_.push_back(own);
  }

  // Where a run time is read, a missing category fails as the list position -1.
  Cause CategoryByIndex(const Failure& f) const {
    return {references_.Category, f.Kind == FailureKind::ListIndex && f.Index == -1};
  }
  // Where the category itself is read.
  Cause CategoryByName(const Failure& f) const {
    return {references_.Category, IsAbout(f, FailureKind::MissingCategory, TrainField::CatAbbrev)};
  }
  Cause From(const Failure& f) const {
    return {references_.From, IsAbout(f, FailureKind::MissingDirection, TrainField::From)};
  }
  Cause To(const Failure& f) const {
    return {references_.To, IsAbout(f, FailureKind::MissingDirection, TrainField::To)};
  }
  Cause DepartingCategory(const Failure& f) const {
    return {references_.DepCategory,
            IsAbout(f, FailureKind::MissingCategory, TrainField::DepCatAbbrev)};
  }
  // A bad item of a direction's totals, at the train's category.
  Cause RunTime(int direction, const Failure& f) const {
    const int category = context_.lookups.Links(train_).Category;
    if (direction < 0 || category < 0) return {};
    return {runTimes_.FindingOf(direction, RunTimeProblem::Total, category),
            f.Field == FieldId(DirectionField::TotalRunTimes) &&
                f.Record == static_cast<std::size_t>(direction)};
  }

 private:
  void Mark(int index, const Failure& failure) {
    Finding& finding = context_.findings[static_cast<std::size_t>(index)];
    finding.StopsExport = true;
    if (!finding.ExportStop) finding.ExportStop = std::make_shared<const Failure>(failure);
  }

  CheckContext& context_;
  std::size_t train_;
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
      if (const auto f = FailureOf(i, [&] {
            DirectionTableLine(timetable, lookups, static_cast<std::size_t>(d), view, line);
          })) {
        stops.Attribute(*f, {stops.CategoryByIndex(*f), stops.RunTime(d, *f), stops.To(*f)});
      }
    }
    if (const auto f = FailureOf(i, [&] { board.RequireCategoryWithoutRunTimes(view); })) {
      stops.Attribute(*f, {stops.CategoryByName(*f)});
    }
    if (const auto f = FailureOf(i, [&] { board.EntryOf(view); })) {
      stops.Attribute(
          *f, {stops.CategoryByIndex(*f), stops.From(*f), stops.RunTime(view.Links.From, *f)});
    }
    if (view.Train.EndsRun) {
      if (const auto f = FailureOf(i, [&] { board.DepartingCategory(view); })) {
        stops.Attribute(*f, {stops.DepartingCategory(*f)});
      }
    }
    if (const auto f = FailureOf(i, [&] { board.ExitOf(view); })) {
      stops.Attribute(*f,
                      {stops.CategoryByIndex(*f), stops.To(*f), stops.RunTime(view.Links.To, *f)});
    }
    if (const auto f = FailureOf(i, [&] {
          stopLines.Clear();
          AppendStopLines(timetable, view, line, stopLines);
        })) {
      stops.Attribute(*f, {stops.CategoryByName(*f), stops.To(*f)});
    }
  }
}

}  // namespace lumo::check
