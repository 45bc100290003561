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

// The findings put in the order of their keys, findings of one key keeping theirs: a counting sort
// of their places, then one move of each. A crowded timetable has tens of thousands of findings,
// which a comparison sort moved many times over.
template <typename Key>
void SortStablyBy(std::vector<Finding>& findings, std::size_t keys, Key key) {
  std::vector<std::size_t> next(keys + 1, 0);
  for (const Finding& finding : findings) ++next[key(finding) + 1];
  for (std::size_t k = 1; k <= keys; ++k) next[k] += next[k - 1];
  std::vector<Finding> sorted(findings.size());
  for (Finding& finding : findings) sorted[next[key(finding)]++] = std::move(finding);
  findings = std::move(sorted);
}

// By record: categories, directions, trains, each in list order.
void SortByRecord(std::vector<Finding>& findings, const Timetable& timetable) {
  const std::size_t directionsFrom = timetable.Categories.size();
  const std::size_t trainsFrom = directionsFrom + timetable.Directions.size();
  SortStablyBy(findings, trainsFrom + timetable.Trains.size(), [&](const Finding& f) {
    return f.Position + (f.Record == RecordKind::Category    ? 0
                         : f.Record == RecordKind::Direction ? directionsFrom
                                                             : trainsFrom);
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
  SortByRecord(findings, timetable);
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
  SortByRecord(findings, timetable);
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
  std::size_t lastLine = 0;
  for (const Finding& finding : findings)
    lastLine = std::max(lastLine, FindingLine(finding, lines));
  SortStablyBy(findings, lastLine + 1,
               [&](const Finding& finding) { return FindingLine(finding, lines); });
}

}  // namespace lumo
