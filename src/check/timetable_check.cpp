#include "check/timetable_check.h"

#include <algorithm>

#include "check/check_context.h"
#include "check/export_stops.h"
#include "check/graph_stops.h"
#include "check/headways.h"
#include "check/references.h"
#include "check/run_time_findings.h"
#include "check/track_clashes.h"

namespace lumo {

namespace {

// Categories, directions, trains, each in list order; findings of one record keep their order.
void SortByRecord(std::vector<Finding>& findings) {
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    return std::make_pair(a.Record, a.Position) < std::make_pair(b.Record, b.Position);
  });
}

}  // namespace

std::vector<Finding> CheckTimetable(const Timetable& timetable, const RecordLines* lines) {
  check::CheckContext context(timetable, lines);
  check::FindSharedAbbrevs(context);
  check::FindSharedNumbers(context);
  check::FindGraphStops(context);
  std::vector<check::TrainReferences> references = check::FindMissingReferences(context);
  check::RunTimeFindings runTimes(context);
  runTimes.FindAll();
  check::FindTrackClashes(context);
  check::FindHeadways(context, runTimes);
  check::FindExportStops(context, references, runTimes);

  std::vector<Finding> findings = std::move(context.findings);
  for (Finding& finding : findings) {
    if (finding.StopsExport && finding.Kind != FindingKind::Export) {
      finding.Message += check::StopsExportNote;
    }
  }
  SortByRecord(findings);
  return findings;
}

std::vector<Finding> CheckTrainConflicts(const Timetable& timetable, std::size_t mostPairs) {
  check::CheckContext context(timetable, nullptr);
  context.mostPairs = mostPairs;
  // The headways need the nearest sections' run times; what is wrong with the lists is left out.
  check::RunTimeFindings runTimes(context);
  runTimes.FindAll();
  check::FindTrackClashes(context);
  check::FindHeadways(context, runTimes);
  std::vector<Finding> findings = std::move(context.findings);
  std::erase_if(findings, [](const Finding& f) {
    return f.Kind != FindingKind::TrackClash && f.Kind != FindingKind::Headway;
  });
  SortByRecord(findings);
  return findings;
}

std::size_t FindingLine(const Finding& finding, const RecordLines& lines) {
  if (finding.Line > 0) return finding.Line;
  const std::vector<std::size_t>& list = finding.Record == RecordKind::Category ? lines.Categories
                                         : finding.Record == RecordKind::Direction
                                             ? lines.Directions
                                             : lines.Trains;
  return finding.Position < list.size() ? list[finding.Position] : 0;
}

void SortByLine(std::vector<Finding>& findings, const RecordLines& lines) {
  std::stable_sort(findings.begin(), findings.end(), [&](const Finding& a, const Finding& b) {
    return FindingLine(a, lines) < FindingLine(b, lines);
  });
}

}  // namespace lumo
