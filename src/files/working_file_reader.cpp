#include "files/working_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/conversions.h"
#include "model/error.h"
#include "model/field_table.h"
#include "model/split.h"

namespace lumo {

namespace {

// The field of a record kind at a position of its line, if any.
std::optional<FieldId> FieldAt(RecordKind kind, std::size_t position) {
  const std::size_t count = kind == RecordKind::Category    ? CategoryFields().size()
                            : kind == RecordKind::Direction ? DirectionFields().size()
                                                            : TrainFields().size();
  if (position == 0 || position > count) return std::nullopt;
  FieldId id;
  id.record = kind;
  id.field = static_cast<std::uint8_t>(position - 1);
  return id;
}

// The fields of one line of a record kind, fetched by position in the forms of the file. A field
// that is missing or cannot be read fails about itself.
class LineFields {
 public:
  // kept: whether the lines' bytes outlive the records, which then view them.
  LineFields(std::span<const std::string_view> fields, RecordKind kind, bool kept)
      : fields_(fields), kind_(kind), kept_(kept) {}

  std::string_view At(std::size_t position) const {
    if (position >= fields_.size()) {
      throw LumoError({.Kind = FailureKind::ListIndex,
                       .Index = static_cast<std::int64_t>(position),
                       .Field = FieldAt(kind_, position)});
    }
    return fields_[position];
  }
  void Text(std::size_t position, lumo::Text& into) const {
    const std::string_view field = At(position);
    into = kept_ ? lumo::Text::ViewOf(field) : lumo::Text(field);
  }
  std::int32_t Integer(std::size_t position) const {
    const std::string_view text = At(position);
    try {
      return ParseInteger(text);
    } catch (LumoError& error) {
      error.failure().Field = FieldAt(kind_, position);
      throw;
    }
  }
  bool Flag(std::size_t position) const { return At(position) == "1"; }
  float Time(std::size_t position) const {
    const std::string_view text = At(position);
    try {
      return static_cast<float>(ParseTime(text));
    } catch (LumoError& error) {
      error.failure().Field = FieldAt(kind_, position);
      throw;
    }
  }

 private:
  std::span<const std::string_view> fields_;
  RecordKind kind_;
  bool kept_;
};

enum class LineKind { Other, Category, Direction, Train };

LineKind KindOf(std::string_view keyword) {
  if (keyword == "cat") return LineKind::Category;
  if (keyword == "dir") return LineKind::Direction;
  if (keyword == "train") return LineKind::Train;
  return LineKind::Other;
}

// The keyword and every field of a line of the kind.
std::size_t FieldsNeeded(LineKind kind) {
  switch (kind) {
    case LineKind::Category:
      return 1 + CategoryFields().size();
    case LineKind::Direction:
      return 1 + DirectionFields().size();
    case LineKind::Train:
      return 1 + TrainFields().size();
    case LineKind::Other:
      break;
  }
  return 0;
}

// Reads a record's fields from its line in file order, in the form its field table gives.
template <typename Record>
void ReadRecord(const LineFields f, Record& record) {
  ForEachFieldRow<Record>([&](auto at) {
    constexpr const FieldRow<Record>& row = decltype(at)::row;
    constexpr auto position = static_cast<std::size_t>(row.FilePosition());
    if constexpr (row.Form() == FieldForm::Text) {
      f.Text(position, record.*row.member.text);
    } else if constexpr (row.Form() == FieldForm::Integer) {
      record.*row.member.integer = f.Integer(position);
    } else if constexpr (row.Form() == FieldForm::Flag) {
      record.*row.member.flag = f.Flag(position);
    } else {
      static_assert(row.Form() == FieldForm::Time);
      record.*row.member.time = f.Time(position);
    }
  });
}

void ReadTrain(const LineFields f, TTrain& t) {
  // The list label is formed from these two first, so they are the first fields looked for.
  f.At(static_cast<std::size_t>(FieldRowFor(TrainField::Number).FilePosition()));
  f.At(static_cast<std::size_t>(FieldRowFor(TrainField::DepNumber).FilePosition()));
  ReadRecord(f, t);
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
  void Read(const LineFields& f, void (*read)(LineFields, Record&)) {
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
  bool kept = false;  // whether the lines' bytes outlive the records, which then view them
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

// The kind of record a line of the kind holds.
RecordKind RecordOf(LineKind kind) {
  return kind == LineKind::Category    ? RecordKind::Category
         : kind == LineKind::Direction ? RecordKind::Direction
                                       : RecordKind::Train;
}

// Reads line at of the lines into its list, if it holds a record.
void ReadLine(std::span<const std::string_view> lines, std::size_t at, TimetableSlots& slots,
              RecordLines* recordLines, std::vector<std::string_view>& quoted,
              std::vector<std::string_view>& plain) {
  const std::string_view line = lines[at];
  SplitText(line, ' ', quoted);
  if (quoted.empty()) throw LumoError({.Kind = FailureKind::ListIndex, .Index = 0});
  const LineKind kind = KindOf(quoted.front());
  if (kind == LineKind::Other) return;

  // The writer never puts a blank inside a field, but a field may hold ' or ", whose quoted
  // stretch then swallows the fields after it. Such a line is read again with blanks alone.
  std::span<const std::string_view> fields = quoted;
  if (quoted.size() < FieldsNeeded(kind)) {
    SplitPlain(line, ' ', plain);
    fields = plain;
  }

  const LineFields f(fields, RecordOf(kind), slots.kept);
  // Room for the records of all the lines left is made once a list is full, instead of
  // counting every file's lines first: a reload over as many old records counts none.
  const auto read = [&](auto& list, auto reader) {
    if (list.Full()) ReserveRecords(lines.subspan(at), slots);
    list.Read(f, reader);
  };
  std::vector<std::size_t>* lineList = nullptr;
  switch (kind) {
    case LineKind::Category:
      read(slots.categories, ReadRecord<TCategory>);
      if (recordLines) lineList = &recordLines->Categories;
      break;
    case LineKind::Direction:
      read(slots.directions, ReadRecord<TDirection>);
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

void ReadLines(std::span<const std::string_view> lines, TimetableSlots& slots,
               RecordLines* recordLines) {
  std::vector<std::string_view> quoted, plain;
  quoted.reserve(32);
  plain.reserve(32);
  for (std::size_t at = 0; at < lines.size(); ++at) {
    try {
      ReadLine(lines, at, slots, recordLines, quoted, plain);
    } catch (LumoError& error) {
      error.failure().Line = at + 1;
      throw;
    }
  }
}

// Gives the timetable the bytes its new records view, once the reading ends, however it ends.
class KeepBytes {
 public:
  KeepBytes(Timetable& timetable, std::shared_ptr<const void> bytes, bool replacing)
      : timetable_(timetable), bytes_(std::move(bytes)), replacing_(replacing) {}
  KeepBytes(const KeepBytes&) = delete;
  KeepBytes& operator=(const KeepBytes&) = delete;
  ~KeepBytes() {
    // Every record read over the old ones owns its texts or views the new bytes.
    if (replacing_) timetable_.KeptBytes.clear();
    if (bytes_) timetable_.KeptBytes.push_back(std::move(bytes_));
  }

 private:
  Timetable& timetable_;
  std::shared_ptr<const void> bytes_;
  bool replacing_;
};

}  // namespace

void ParseWorkingFile(std::span<const std::string_view> lines, Timetable& timetable,
                      RecordLines* recordLines, std::shared_ptr<const void> keptBytes) {
  const bool kept = keptBytes != nullptr;
  const KeepBytes keep(timetable, std::move(keptBytes), false);
  TimetableSlots slots{{timetable.Categories, timetable.Categories.size()},
                       {timetable.Directions, timetable.Directions.size()},
                       {timetable.Trains, timetable.Trains.size()},
                       kept};
  ReadLines(lines, slots, recordLines);
}

void ParseWorkingFileOver(std::span<const std::string_view> lines, Timetable& timetable,
                          RecordLines* recordLines, std::shared_ptr<const void> keptBytes) {
  const bool kept = keptBytes != nullptr;
  const KeepBytes keep(timetable, std::move(keptBytes), true);
  TimetableSlots slots{
      {timetable.Categories, 0}, {timetable.Directions, 0}, {timetable.Trains, 0}, kept};
  ReadLines(lines, slots, recordLines);
}

}  // namespace lumo
