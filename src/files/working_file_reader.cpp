#include "files/working_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "model/conversions.h"
#include "model/error.h"
#include "model/split.h"

namespace lumo {

namespace {

// The fields of one line, fetched by position in the forms of the file.
class LineFields {
 public:
  explicit LineFields(std::span<const std::string_view> fields) : fields_(fields) {}

  std::string_view At(std::size_t position) const {
    if (position >= fields_.size()) {
      throw LumoError(ListIndexMessage(static_cast<std::int64_t>(position)));
    }
    return fields_[position];
  }
  // Records start empty; appending to an empty text is cheaper than assigning to it.
  void Text(std::size_t position, std::string& into) const {
    const std::string_view field = At(position);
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

// Reads a line straight into a new record at the end of its list; a line that fails leaves the
// list as it was.
template <typename Record>
void AppendRead(std::vector<Record>& list, const LineFields& f,
                void (*read)(const LineFields&, Record&)) {
  Record& record = list.emplace_back();
  try {
    read(f, record);
  } catch (...) {
    list.pop_back();
    throw;
  }
}

// The keyword of a line without splitting all of it: its first blank-separated piece. A keyword
// holds no quote, so this agrees with the split wherever it names a kind.
std::string_view FirstPiece(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return line.substr(start, line.find(' ', start) - start);
}

template <typename Record>
void ReserveMore(std::vector<Record>& list, std::size_t more) {
  const std::size_t needed = list.size() + more;
  if (needed > list.capacity()) list.reserve(std::max(needed, 2 * list.capacity()));
}

// Room for every record the lines may hold, so that a large file does not move its records
// again and again while the lists grow.
void ReserveRecords(std::span<const std::string_view> lines, Timetable& timetable) {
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
  ReserveMore(timetable.Categories, categories);
  ReserveMore(timetable.Directions, directions);
  ReserveMore(timetable.Trains, trains);
}

}  // namespace

void ParseWorkingFile(std::span<const std::string_view> lines, Timetable& timetable,
                      RecordLines* recordLines) {
  std::vector<std::string_view> quoted, plain;
  quoted.reserve(32);
  plain.reserve(32);
  ReserveRecords(lines, timetable);
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::string_view line = lines[at];
    SplitText(line, ' ', quoted);
    if (quoted.empty()) throw LumoError(ListIndexMessage(0));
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
    std::vector<std::size_t>* lineList = nullptr;
    switch (kind) {
      case LineKind::Category:
        AppendRead(timetable.Categories, f, ReadCategory);
        if (recordLines) lineList = &recordLines->Categories;
        break;
      case LineKind::Direction:
        AppendRead(timetable.Directions, f, ReadDirection);
        if (recordLines) lineList = &recordLines->Directions;
        break;
      case LineKind::Train:
        AppendRead(timetable.Trains, f, ReadTrain);
        if (recordLines) lineList = &recordLines->Trains;
        break;
      case LineKind::Other:
        break;
    }
    if (lineList) lineList->push_back(at + 1);
  }
}

}  // namespace lumo
