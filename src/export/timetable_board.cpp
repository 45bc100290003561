#include "export/timetable_board.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "export/derived_values.h"
#include "export/line_text.h"
#include "export/missing_reference.h"
#include "model/conversions.h"
#include "model/error.h"

namespace lumo {

namespace {

constexpr std::string_view Empty = "_";

// An unsigned key that orders like the float: equal floats (0 and -0 too) give equal keys, and a
// value that is not a number still gets a fixed place instead of breaking the sort.
std::uint32_t SortKey(float time) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(time + 0.0f);
  return (bits & 0x8000'0000u) ? ~bits : bits | 0x8000'0000u;
}

struct BoardLine {
  std::uint32_t key;
  std::uint32_t made;  // position in the order the lines were made
};

class BoardBuilder {
 public:
  BoardBuilder(const Timetable& timetable, const ExportLookups& lookups)
      : timetable_(timetable), lookups_(lookups) {}

  void AddTrain(std::size_t i) {
    const TTrain& train = timetable_.Trains[i];
    const TrainLinks& links = lookups_.Links(i);
    // A missing category fails at the train's first run-time lookup; one that needs none fails
    // here, at the colour.
    if (links.Category < 0 && train.FromSiding && train.ToSiding) {
      ThrowMissingCategory(train, train.CatAbbrev);
    }
    const std::string entry =
        train.FromSiding ? std::string(Empty)
                         : EntryTime(train.Arrival, RunTime(train, links.From, train.From, links));
    if (train.EndsRun) {
      const int departing = lookups_.FindCategory(train.DepCatAbbrev);
      if (departing < 0) ThrowMissingCategory(train, train.DepCatAbbrev);
      const std::string exit = ExitOf(train, links);
      AddArriving(train, links, entry);
      AddDeparting(train, timetable_.Categories[static_cast<std::size_t>(departing)], exit);
    } else {
      const std::string exit = ExitOf(train, links);
      AddThrough(train, links, entry, exit);
    }
  }

  void AppendSorted(std::vector<std::string>& lines) {
    std::stable_sort(order_.begin(), order_.end(),
                     [](const BoardLine& a, const BoardLine& b) { return a.key < b.key; });
    for (const BoardLine& board : order_) lines.push_back(std::move(texts_[board.made]));
  }

  void Reserve(std::size_t count) {
    order_.reserve(count);
    texts_.reserve(count);
  }

 private:
  std::int32_t RunTime(const TTrain& train, int direction, std::string_view abbrev,
                       const TrainLinks& links) const {
    if (links.Category < 0) throw LumoError(ListIndexMessage(links.Category));
    if (direction < 0) ThrowMissingDirection(train, abbrev);
    return lookups_.RunTimeMinutes(direction, links.Category);
  }

  std::string ExitOf(const TTrain& train, const TrainLinks& links) const {
    if (train.ToSiding) return std::string(Empty);
    return ExitTime(train.Departure, RunTime(train, links.To, train.To, links));
  }

  const TCategory& CategoryOf(const TrainLinks& links) const {
    return timetable_.Categories[static_cast<std::size_t>(links.Category)];
  }

  void AddThrough(const TTrain& train, const TrainLinks& links, const std::string& entry,
                  const std::string& exit) {
    const bool changes = ChangesNumber(train);
    const std::int64_t dwell = DwellMinutes(train);
    line_.Start().Field(CategoryOf(links).Colour).Field(train.TrainKind).Field(train.Number);
    if (changes && !train.DepNumber.empty()) line_.Append('/').Append(train.DepNumber.back());
    line_.Field(train.Track);
    if (dwell < 1) {
      line_.Field(Empty);
    } else {
      line_.Field(dwell);
    }
    line_.Field(entry)
        .Field(FormatClock(train.Arrival))
        .Field(FormatClock(train.Departure))
        .Field(exit)
        .FieldWithoutBlanks(train.Relation);
    if (changes) line_.Append("_(zmiana_numeru_na_").Append(train.DepNumber).Append(')');
    Add(train.Arrival);
  }

  void AddArriving(const TTrain& train, const TrainLinks& links, const std::string& entry) {
    line_.Start()
        .Field(CategoryOf(links).Colour)
        .Field(train.TrainKind)
        .Field(train.Number)
        .Field(train.Track)
        .Field(Empty)
        .Field(entry)
        .Field(FormatClock(train.Arrival))
        .Field(Empty)
        .Field(Empty)
        .FieldWithoutBlanks(train.Relation)
        .Append("_(przechodzi_na_")
        .Append(train.DepNumber)
        .Append(')');
    Add(train.Arrival);
  }

  void AddDeparting(const TTrain& train, const TCategory& departing, const std::string& exit) {
    line_.Start()
        .Field(departing.Colour)
        .Field(train.DepKind)
        .Field(train.DepNumber)
        .Field(train.DepTrack)
        .Field(Empty)
        .Field(Empty)
        .Field(Empty)
        .Field(FormatClock(train.Departure))
        .Field(exit)
        .FieldWithoutBlanks(train.DepRelation);
    Add(train.Departure);
  }

  void Add(float time) {
    order_.push_back({SortKey(time), static_cast<std::uint32_t>(texts_.size())});
    texts_.push_back(line_.Text());
  }

  const Timetable& timetable_;
  const ExportLookups& lookups_;
  LineText line_;
  std::vector<BoardLine> order_;
  std::vector<std::string> texts_;
};

}  // namespace

void AppendTimetableBoard(const Timetable& timetable, const ExportLookups& lookups,
                          std::vector<std::string>& lines) {
  lines.emplace_back("label tabela");
  BoardBuilder board(timetable, lookups);
  std::size_t count = timetable.Trains.size();
  for (const TTrain& train : timetable.Trains) count += train.EndsRun ? 1 : 0;
  board.Reserve(count);
  for (std::size_t i = 0; i < timetable.Trains.size(); ++i) board.AddTrain(i);
  board.AppendSorted(lines);
}

}  // namespace lumo
