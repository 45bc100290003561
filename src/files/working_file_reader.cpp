#include "files/working_file.h"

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
  void Text(std::size_t position, std::string& into) const { into.assign(At(position)); }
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

TCategory ReadCategory(const LineFields& f) {
  TCategory c;
  f.Text(1, c.Abbrev);
  f.Text(2, c.StopNumbers);
  f.Text(3, c.ArrivalProbability);
  f.Text(4, c.DelayProbability);
  f.Text(5, c.MaxDelay);
  c.Kind = f.Integer(6);
  c.Colour = f.Integer(7);
  return c;
}

TDirection ReadDirection(const LineFields& f) {
  TDirection d;
  f.Text(1, d.Abbrev);
  f.Text(2, d.Tracks);
  f.Text(3, d.TotalRunTimes);
  f.Text(4, d.BlockRunTimes);
  d.FromLeft = f.Flag(5);
  d.Distance = f.Integer(6);
  f.Text(7, d.ExitSignal);
  return d;
}

TTrain ReadTrain(const LineFields& f) {
  // The list label is formed from these two first, so they are the first fields looked for.
  f.At(8);
  f.At(19);
  TTrain t;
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
  return t;
}

}  // namespace

void ParseWorkingFile(std::span<const std::string_view> lines, Timetable& timetable) {
  std::vector<std::string_view> quoted, plain;
  quoted.reserve(32);
  plain.reserve(32);
  for (const std::string_view line : lines) {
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
    switch (kind) {
      case LineKind::Category:
        timetable.Categories.push_back(ReadCategory(f));
        break;
      case LineKind::Direction:
        timetable.Directions.push_back(ReadDirection(f));
        break;
      case LineKind::Train:
        timetable.Trains.push_back(ReadTrain(f));
        break;
      case LineKind::Other:
        break;
    }
  }
}

}  // namespace lumo
