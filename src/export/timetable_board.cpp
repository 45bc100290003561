#include "export/timetable_board.h"

#include <algorithm>
#include <array>
#include <bit>

#include "export/board_order.h"
#include "export/derived_values.h"
#include "export/missing_reference.h"
#include "model/conversions.h"
#include "model/error.h"

namespace lumo {

namespace {

constexpr std::string_view Empty = "_";

// Room for a board line of the usual length.
constexpr std::size_t ExpectedLineBytes = 96;

// The lines handed out at a time: a buffer used again and again stays in the cache, where a copy
// of the whole board would take fresh memory.
constexpr std::size_t ChunkBytes = std::size_t{256} << 10;

// How many lines ahead of the one copied the next is asked for.
constexpr std::size_t PrefetchDistance = 16;

}  // namespace

TimetableBoard::TimetableBoard(const Timetable& timetable, const ExportLookups& lookups)
    : timetable_(timetable), lookups_(lookups) {
  std::size_t count = timetable.Trains.size();
  for (const TTrain& train : timetable.Trains) count += train.EndsRun ? 1 : 0;
  order_.reserve(count);
  text_.reserve(count * ExpectedLineBytes);
}

void TimetableBoard::AddTrain(const TrainView& view) {
  const TTrain& train = view.Train;
  RequireCategoryWithoutRunTimes(view);
  const std::string entry = EntryOf(view);
  if (train.EndsRun) {
    const TCategory& departing = DepartingCategory(view);
    const std::string exit = ExitOf(view);
    AddArriving(view, entry);
    AddDeparting(view, departing, exit);
  } else {
    const std::string exit = ExitOf(view);
    AddThrough(view, entry, exit);
  }
}

void TimetableBoard::Sort() {
  SortByKey(order_);
}

template <typename Visit>
void TimetableBoard::ForEachLine(Visit visit) const {
  for (std::size_t i = 0; i < order_.size(); ++i) {
    if (i + PrefetchDistance < order_.size()) Prefetch(order_[i + PrefetchDistance]);
    visit(std::string_view(text_).substr(order_[i].offset, order_[i].length));
  }
}

void TimetableBoard::AppendTo(FileText& out) const {
  ForEachLine([&](std::string_view line) { out.AddLine(line); });
}

// Sorted by time, the lines are read from all over the text: asking for a line some lines ahead
// has it in the cache by the time it is copied.
void TimetableBoard::Prefetch(const Entry& entry) const {
#if defined(__GNUC__) || defined(__clang__)
  const char* line = text_.data() + entry.offset;
  __builtin_prefetch(line);
  __builtin_prefetch(line + entry.length);
#else
  (void)entry;  // a hint only: other compilers go without it
#endif
}

void TimetableBoard::WriteTo(const std::function<void(std::string_view)>& write) const {
  FileText chunk(false, ChunkBytes);
  ForEachLine([&](std::string_view line) {
    if (chunk.Size() + line.size() + 2 > ChunkBytes && chunk.Size() > 0) {
      write(chunk.View());
      chunk.Clear();
    }
    chunk.AddLine(line);
  });
  if (chunk.Size() > 0) write(chunk.View());
}

// A missing category fails at the train's first run-time lookup; with no lookup, at its colour.
void TimetableBoard::RequireCategoryWithoutRunTimes(const TrainView& view) const {
  const TTrain& train = view.Train;
  if (view.Links.Category < 0 && train.FromSiding && train.ToSiding) {
    ThrowMissingCategory(view, TrainField::CatAbbrev, train.CatAbbrev);
  }
}

const TCategory& TimetableBoard::DepartingCategory(const TrainView& view) const {
  const int departing = view.Links.DepCategory;
  if (departing < 0) ThrowMissingCategory(view, TrainField::DepCatAbbrev, view.Train.DepCatAbbrev);
  return timetable_.Categories[static_cast<std::size_t>(departing)];
}

// The category is checked before the direction: a missing one fails with the list index error.
std::int32_t TimetableBoard::RunTime(const TrainView& view, int direction, TrainField field,
                                     std::string_view abbrev) const {
  if (view.Links.Category < 0) {
    throw LumoError({.Kind = FailureKind::ListIndex,
                     .Index = view.Links.Category,
                     .Field = TrainField::CatAbbrev,
                     .Record = view.Position,
                     .Train = view.Position});
  }
  if (direction < 0) ThrowMissingDirection(view, field, abbrev);
  return lookups_.RunTimeMinutes(direction, view.Links.Category);
}

std::string TimetableBoard::EntryOf(const TrainView& view) const {
  const TTrain& train = view.Train;
  if (train.FromSiding) return std::string(Empty);
  return EntryTime(train.Arrival, RunTime(view, view.Links.From, TrainField::From, train.From));
}

std::string TimetableBoard::ExitOf(const TrainView& view) const {
  const TTrain& train = view.Train;
  if (train.ToSiding) return std::string(Empty);
  return ExitTime(train.Departure, RunTime(view, view.Links.To, TrainField::To, train.To));
}

void TimetableBoard::AddThrough(const TrainView& view, const std::string& entry,
                                const std::string& exit) {
  const TTrain& train = view.Train;
  const TCategory& category = timetable_.Categories[static_cast<std::size_t>(view.Links.Category)];
  const bool changes = ChangesNumber(train);
  const std::int64_t dwell = DwellMinutes(train);
  line_.Start().Field(category.Colour).Field(train.TrainKind).Field(train.Number);
  if (changes && !train.DepNumber.empty()) line_.Append('/').Append(train.DepNumber.back());
  line_.Field(train.Track);
  if (dwell < 1) {
    line_.Field(Empty);
  } else {
    line_.Field(dwell);
  }
  line_.Field(entry)
      .Field(view.ArrivalClock)
      .Field(view.DepartureClock)
      .Field(exit)
      .FieldWithoutBlanks(train.Relation);
  if (changes) line_.Append("_(zmiana_numeru_na_").Append(train.DepNumber).Append(')');
  Add(train.Arrival);
}

void TimetableBoard::AddArriving(const TrainView& view, const std::string& entry) {
  const TTrain& train = view.Train;
  const TCategory& category = timetable_.Categories[static_cast<std::size_t>(view.Links.Category)];
  line_.Start()
      .Field(category.Colour)
      .Field(train.TrainKind)
      .Field(train.Number)
      .Field(train.Track)
      .Field(Empty)
      .Field(entry)
      .Field(view.ArrivalClock)
      .Field(Empty)
      .Field(Empty)
      .FieldWithoutBlanks(train.Relation)
      .Append("_(przechodzi_na_")
      .Append(train.DepNumber)
      .Append(')');
  Add(train.Arrival);
}

void TimetableBoard::AddDeparting(const TrainView& view, const TCategory& departing,
                                  const std::string& exit) {
  const TTrain& train = view.Train;
  line_.Start()
      .Field(departing.Colour)
      .Field(train.DepKind)
      .Field(train.DepNumber)
      .Field(train.DepTrack)
      .Field(Empty)
      .Field(Empty)
      .Field(Empty)
      .Field(view.DepartureClock)
      .Field(exit)
      .FieldWithoutBlanks(train.DepRelation);
  Add(train.Departure);
}

void TimetableBoard::Add(float time) {
  const std::string_view line = line_.View();
  order_.push_back({SortKey(time), static_cast<std::uint32_t>(line.size()), text_.size()});
  text_.append(line);
}

}  // namespace lumo
