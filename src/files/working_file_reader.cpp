#include "files/working_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "model/conversions.h"
#include "model/error.h"
#include "model/split.h"

namespace lumo {

namespace {

// How much larger than its new text an old text's memory may be and still be kept.
constexpr std::size_t LargeTextSlack = 1024;

// Out of line, so that the copy of every field stays inlined in the reading of its record.
[[gnu::noinline]] void LetGo(std::string& text) {
  std::string().swap(text);
}

// The fields of one line, fetched by position in the forms of the file.
class LineFields {
 public:
  explicit LineFields(std::span<const std::string_view> fields) : fields_(fields) {}

  std::string_view At(std::size_t position) const {
    if (position >= fields_.size()) {
      throw LumoError(
          {.Kind = FailureKind::ListIndex, .Index = static_cast<std::int64_t>(position)});
    }
    return fields_[position];
  }
  // Appending to a cleared text is cheaper than assigning to it, and a record read over an old
  // one keeps its texts' memory: a reload takes no memory per text. A large block left by a far
  // longer text is let go, though, instead of being kept for a short one.
  void Text(std::size_t position, std::string& into) const {
    const std::string_view field = At(position);
    if (into.capacity() > LargeTextSlack + 2 * field.size()) [[unlikely]]
      LetGo(into);
    into.clear();
    into.append(field.data(), field.size());
  }
  std::int32_t Integer(std::size_t position) const { return ParseInteger(At(position)); }
  bool Flag(std::size_t position) const { return At(position) == "1"; }
  float Time(std::size_t position) const { return static_cast<float>(ParseTime(At(position))); }

 private:
  std::span<const std::string_view> fields_;
};

enum class LineKind { Other, Category, Direction, Train };

LineKind KindOf(std::string_view keyword) {
  if (keyword == "cat") return LineKind::Category;
  if (keyword == "dir") return LineKind::Direction;
  if (keyword == "train") return LineKind::Train;
  return LineKind::Other;
}

std::size_t FieldsNeeded(LineKind kind) {
  return kind == LineKind::Train ? 22 : 8;
}

void ReadCategory(const LineFields& f, TCategory& c) {
  f.Text(1, c.Abbrev);
  f.Text(2, c.StopNumbers);
  f.Text(3, c.ArrivalProbability);
  f.Text(4, c.DelayProbability);
  f.Text(5, c.MaxDelay);
  c.Kind = f.Integer(6);
  c.Colour = f.Integer(7);
}

void ReadDirection(const LineFields& f, TDirection& d) {
  f.Text(1, d.Abbrev);
  f.Text(2, d.Tracks);
  f.Text(3, d.TotalRunTimes);
  f.Text(4, d.BlockRunTimes);
  d.FromLeft = f.Flag(5);
  d.Distance = f.Integer(6);
  f.Text(7, d.ExitSignal);
}

void ReadTrain(const LineFields& f, TTrain& t) {
  // The list label is formed from these two first, so they are the first fields looked for.
  f.At(8);
  f.At(19);
  f.Text(1, t.From);
  f.Text(2, t.To);
  f.Text(3, t.Days);
  t.Arrival = f.Time(4);
  t.Departure = f.Time(5);
  f.Text(6, t.CatAbbrev);
  f.Text(7, t.TrainKind);
  f.Text(8, t.Number);
  f.Text(9, t.Relation);
  f.Text(10, t.Track);
  f.Text(11, t.PrevNumber);
  f.Text(12, t.Interval);
  f.Text(13, t.Composition);
  t.EndsRun = f.Flag(14);
  t.FromSiding = f.Flag(15);
  t.ToSiding = f.Flag(16);
  f.Text(17, t.DepCatAbbrev);
  f.Text(18, t.DepKind);
  f.Text(19, t.DepNumber);
  f.Text(20, t.DepRelation);
  f.Text(21, t.DepTrack);
}

// Where the records of one list are read to: over the records the list holds from the first slot
// on, then onto its end. Once destroyed, the list ends with the records kept: neither an old
// record left over nor the record of a line that failed stays in it.
template <typename Record>
class RecordSlots {
 public:
  RecordSlots(std::vector<Record>& list, std::size_t first) : list_(list), next_(first) {}
  RecordSlots(const RecordSlots&) = delete;
  RecordSlots& operator=(const RecordSlots&) = delete;
  ~RecordSlots() { list_.resize(next_); }

  // Reads a line into the next slot, which counts only once the whole line has been read.
  void Read(const LineFields& f, void (*read)(const LineFields&, Record&)) {
    read(f, next_ < list_.size() ? list_[next_] : list_.emplace_back());
    ++next_;
  }
  // Whether the next record needs more room than the list has.
  bool Full() const { return next_ == list_.capacity(); }
  // Room for this many more records, so that a large file does not move its records again and
  // again while the list grows.
  void Reserve(std::size_t more) {
    const std::size_t needed = next_ + more;
    if (needed > list_.capacity()) list_.reserve(std::max(needed, 2 * list_.capacity()));
  }

 private:
  std::vector<Record>& list_;
  std::size_t next_;
};

// The keyword of a line without splitting all of it: its first blank-separated piece. A keyword
// holds no quote, so this agrees with the split wherever it names a kind.
std::string_view FirstPiece(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return line.substr(start, line.find(' ', start) - start);
}

struct TimetableSlots {
  RecordSlots<TCategory> categories;
  RecordSlots<TDirection> directions;
  RecordSlots<TTrain> trains;
};

// Room for every record the lines may hold, in every list.
void ReserveRecords(std::span<const std::string_view> lines, TimetableSlots& slots) {
  std::size_t categories = 0, directions = 0, trains = 0;
  for (const std::string_view line : lines) {
    switch (KindOf(FirstPiece(line))) {
      case LineKind::Category:
        ++categories;
        break;
      case LineKind::Direction:
        ++directions;
        break;
      case LineKind::Train:
        ++trains;
        break;
      case LineKind::Other:
        break;
    }
  }
  slots.categories.Reserve(categories);
  slots.directions.Reserve(directions);
  slots.trains.Reserve(trains);
}

void ReadLines(std::span<const std::string_view> lines, TimetableSlots& slots,
               RecordLines* recordLines) {
  std::vector<std::string_view> quoted, plain;
  quoted.reserve(32);
  plain.reserve(32);
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::string_view line = lines[at];
    SplitText(line, ' ', quoted);
    if (quoted.empty()) throw LumoError({.Kind = FailureKind::ListIndex, .Index = 0});
    const LineKind kind = KindOf(quoted.front());
    if (kind == LineKind::Other) continue;

    // The writer never puts a blank inside a field, but a field may hold ' or ", whose quoted
    // stretch then swallows the fields after it. Such a line is read again with blanks alone.
    std::span<const std::string_view> fields = quoted;
    if (quoted.size() < FieldsNeeded(kind)) {
      SplitPlain(line, ' ', plain);
      fields = plain;
    }

    const LineFields f(fields);
    // Room for the records of all the lines left is made once a list is full, instead of
    // counting every file's lines first: a reload over as many old records counts none.
    const auto read = [&](auto& list, auto reader) {
      if (list.Full()) ReserveRecords(lines.subspan(at), slots);
      list.Read(f, reader);
    };
    std::vector<std::size_t>* lineList = nullptr;
    switch (kind) {
      case LineKind::Category:
        read(slots.categories, ReadCategory);
        if (recordLines) lineList = &recordLines->Categories;
        break;
      case LineKind::Direction:
        read(slots.directions, ReadDirection);
        if (recordLines) lineList = &recordLines->Directions;
        break;
      case LineKind::Train:
        read(slots.trains, ReadTrain);
        if (recordLines) lineList = &recordLines->Trains;
        break;
      case LineKind::Other:
        break;
    }
    if (lineList) lineList->push_back(at + 1);
  }
}

}  // namespace

void ParseWorkingFile(std::span<const std::string_view> lines, Timetable& timetable,
                      RecordLines* recordLines) {
  TimetableSlots slots{{timetable.Categories, timetable.Categories.size()},
                       {timetable.Directions, timetable.Directions.size()},
                       {timetable.Trains, timetable.Trains.size()}};
  ReadLines(lines, slots, recordLines);
}

void ParseWorkingFileOver(std::span<const std::string_view> lines, Timetable& timetable,
                          RecordLines* recordLines) {
  TimetableSlots slots{{timetable.Categories, 0}, {timetable.Directions, 0}, {timetable.Trains, 0}};
  ReadLines(lines, slots, recordLines);
}

}  // namespace lumo
