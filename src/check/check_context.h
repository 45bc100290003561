#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check/timetable_check.h"
#include "export/export_lookups.h"
#include "model/lookup.h"
#include "model/records.h"

namespace lumo::check {

// The most pairs of trains told of for one kind of conflict. A file with every train on one track
// all day, or with a block run time of days, has billions of pairs; past this many the planner
// learns nothing new, and the check would run out of time and memory.
inline constexpr std::size_t MostPairsTold = 100'000;
// A pair of trains may be found twice (a stay over midnight is two pieces, a block of more than
// half a day reaches round the clock), so twice the pairs told are gathered before stopping.
inline constexpr std::size_t PairsGathered(std::size_t told) {
  return 2 * told;
}

// What the parts of the check share: the lookups of the export (and within them the timetable's,
// which the graph follows too), and the findings so far.
struct CheckContext {
  CheckContext(const Timetable& checked, const RecordLines* recordLines)
      : timetable(checked), lines(recordLines), lookups(checked), mostPairs(MostPairsTold) {}

  // Adds a finding and gives its index in findings.
  int Add(RecordKind record, std::size_t position, FindingKind kind, std::string message);
  // A finding about a train, its message led by "Pociąg <Number>: ", at the train's arrival.
  int AddForTrain(std::size_t train, FindingKind kind, std::string_view message);
  Finding& At(int finding) { return findings[static_cast<std::size_t>(finding)]; }

  // Where another train stands: "w wierszu 12" of the file, or "na pozycji 3 listy".
  std::string PlaceOfTrain(std::size_t train) const;

  const Timetable& timetable;
  const RecordLines* lines;  // null when the timetable was not read from a file
  ExportLookups lookups;
  std::vector<Finding> findings;
  // The most pairs of trains told of for one kind of conflict: MostPairsTold, unless a caller
  // wants fewer.
  std::size_t mostPairs;
};

// Tells, after the last pair told, that more pairs of the kind were left out.
void AddPairsLeftOut(CheckContext& context, std::size_t lastTrain, FindingKind kind);

// A message written piece by piece into one text, for the findings a crowded timetable has tens
// of thousands of.
class Message {
 public:
  Message() { text_.reserve(160); }
  Message& operator<<(std::string_view piece) {
    text_ += piece;
    return *this;
  }
  Message& operator<<(std::int64_t number);
  // "hh:mm" of a stored time.
  Message& Clock(float time);
  // 'text'
  Message& Quoted(std::string_view text) { return *this << "'" << text << "'"; }
  std::string_view View() const { return text_; }

 private:
  std::string text_;
};
// 'text'
std::string Quoted(std::string_view text);

}  // namespace lumo::check
