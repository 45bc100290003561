#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

// Texts are Windows-1250 bytes in field text form (see fields.h): never empty, never a blank.

// red + 256 * green + 65536 * blue.
using TColor = std::int32_t;

struct TCategory {
  std::string Abbrev;
  std::string StopNumbers;
  std::string ArrivalProbability;
  std::string DelayProbability;
  std::string MaxDelay;
  std::int32_t Kind = 0;  // position in KindNames, -1 when none is selected
  TColor Colour = 0;

  bool operator==(const TCategory&) const = default;
};

struct TDirection {
  std::string Abbrev;
  std::string Tracks;
  std::string TotalRunTimes;  // whole minutes per category position, comma-separated
  std::string BlockRunTimes;  // same form, or "none": equal to the totals
  std::string ExitSignal;
  bool FromLeft = false;
  std::int32_t Distance = 0;

  bool operator==(const TDirection&) const = default;
};

// Times are fractions of a day since midnight.
struct TTrain {
  std::string From;
  std::string To;
  std::string Days;
  float Arrival = 0;
  float Departure = 0;
  std::string CatAbbrev;
  std::string TrainKind;
  std::string Number;
  std::string Relation;
  std::string Track;
  std::string PrevNumber;
  std::string Interval;
  std::string Composition;
  bool EndsRun = false;
  bool FromSiding = false;
  bool ToSiding = false;
  std::string DepCatAbbrev;
  std::string DepKind;
  std::string DepNumber;
  std::string DepRelation;
  std::string DepTrack;

  bool operator==(const TTrain&) const = default;
};

// The whole timetable of the station, in list order.
struct Timetable {
  std::vector<TCategory> Categories;
  std::vector<TDirection> Directions;
  std::vector<TTrain> Trains;

  bool operator==(const Timetable&) const = default;
};

inline constexpr std::array<std::string_view, 7> KindNames = {
    "roboczy", "zdawczy", "towarowy", "towar. eksp.", "osobowy", "pospieszny", "kwalifikow."};

// Kinds above this one carry passengers.
inline constexpr std::int32_t LastFreightKind = 3;

}  // namespace lumo
