#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/working_file.h"
#include "model/error.h"
#include "model/record_fields.h"
#include "model/records.h"

namespace lumo {

enum class FindingKind {
  Reference,     // a From, To, CatAbbrev or DepCatAbbrev that names nothing
  SharedAbbrev,  // an abbreviation that an earlier category or direction has too
  RunTimes,      // a run-time list without the item a train needs, or with a bad one
  TrackClash,    // two trains on one station track at once
  Headway,       // two trains in the nearest section of a line at once
  Export,        // where the simulator export stops, when nothing above says why
  SharedNumber,  // a train Number that an earlier train has too
  Graph,         // what keeps the graph from being drawn: too wide a picture, a direction
                 // without a band
  File,          // what the load of a file would read only in part, or the line it stops at
};

// One problem of a timetable, told about the record it concerns, or about a file's line.
struct Finding {
  RecordKind Record = RecordKind::Train;
  std::size_t Position = 0;  // in the record's list; NoPosition for a finding about a file
  std::string Number;        // the train's Number; empty for a category or a direction
  std::string Message;       // Polish, in Windows-1250, naming the field and its value
  FindingKind Kind = FindingKind::Export;
  // The simulator export stops here, with ExportStop (whose message the window shows). Shared:
  // a crowded timetable has tens of thousands of findings, which are sorted.
  bool StopsExport = false;
  std::shared_ptr<const Failure> ExportStop;
  // The other train the finding names (the one it clashes with, follows too closely or shares its
  // number with), or NoPosition.
  std::size_t Other = NoPosition;
  // The minute of the day the problem is at, where it has one: a clash's, a headway's, or the
  // train's arrival.
  std::optional<std::int32_t> Minute;
  // For a finding about a file: the line it is about (from 1).
  std::size_t Line = 0;
};

// Every problem of the timetable at once, ordered by record (categories, directions, trains,
// each in list order). The simulator export succeeds exactly when no finding StopsExport. Given
// the file lines of the records, a finding that names another record names its line ("w wierszu
// 12"); otherwise its place in its list ("na pozycji 3 listy").
std::vector<Finding> CheckTimetable(const Timetable& timetable, const RecordLines* lines = nullptr);

// Only the pairs of trains in conflict: the track clashes and the headways, exactly as
// CheckTimetable finds and words them (no file lines), in its order, but at most mostPairs pairs
// of each kind (then the finding that more were left out), which keeps the work small when the
// first few are all a caller shows.
std::vector<Finding> CheckTrainConflicts(const Timetable& timetable, std::size_t mostPairs);

// The file line a finding's record was read from.
std::size_t FindingLine(const Finding& finding, const RecordLines& lines);

// The findings in the order of their lines; findings of one line keep their order.
void SortByLine(std::vector<Finding>& findings, const RecordLines& lines);

}  // namespace lumo
