#pragma once

#include <cstdint>

namespace lumo {

// The three kinds of record, in the order their lines stand in a working file.
enum class RecordKind : std::uint8_t { Category, Direction, Train };

// The fields of each record kind, in the order they stand on the record's line of a working file
// (after the keyword): a field's position in the file is its value + 1.
enum class CategoryField : std::uint8_t {
  Abbrev,
  StopNumbers,
  ArrivalProbability,
  DelayProbability,
  MaxDelay,
  Kind,
  Colour,
};

enum class DirectionField : std::uint8_t {
  Abbrev,
  Tracks,
  TotalRunTimes,
  BlockRunTimes,
  FromLeft,
  Distance,
  ExitSignal,
};

enum class TrainField : std::uint8_t {
  From,
  To,
  Days,
  Arrival,
  Departure,
  CatAbbrev,
  TrainKind,
  Number,
  Relation,
  Track,
  PrevNumber,
  Interval,
  Composition,
  EndsRun,
  FromSiding,
  ToSiding,
  DepCatAbbrev,
  DepKind,
  DepNumber,
  DepRelation,
  DepTrack,
};

inline constexpr int CategoryFieldCount = 7;
inline constexpr int DirectionFieldCount = 7;
inline constexpr int TrainFieldCount = 21;

// One field of one record kind.
struct FieldId {
  RecordKind record = RecordKind::Train;
  std::uint8_t field = 0;  // the value of the record kind's field enum

  constexpr FieldId() = default;
  constexpr FieldId(CategoryField f)  // NOLINT: a field of a kind is a field
      : record(RecordKind::Category), field(static_cast<std::uint8_t>(f)) {}
  constexpr FieldId(DirectionField f)  // NOLINT
      : record(RecordKind::Direction), field(static_cast<std::uint8_t>(f)) {}
  constexpr FieldId(TrainField f)  // NOLINT
      : record(RecordKind::Train), field(static_cast<std::uint8_t>(f)) {}

  constexpr bool operator==(const FieldId&) const = default;
  // Its position on the record's line of a working file, counted from the keyword at 0.
  constexpr int FilePosition() const { return field + 1; }
};

}  // namespace lumo
