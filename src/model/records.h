#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/text.h"

namespace lumo {

// Texts are Windows-1250 bytes in field text form (see fields.h): never empty, never a blank.

// red + 256 * green + 65536 * blue.
using TColor = std::int32_t;

struct TCategory {
  Text Abbrev;
  Text StopNumbers;
  Text ArrivalProbability;
  Text DelayProbability;
  Text MaxDelay;
  std::int32_t Kind = 0;  // position in KindNames, -1 when none is selected
  TColor Colour = 0;

  bool operator==(const TCategory&) const = default;
};

struct TDirection {
  Text Abbrev;
  Text Tracks;
  Text TotalRunTimes;  // whole minutes per category position, comma-separated
  Text BlockRunTimes;  // same form, or "none": equal to the totals
  Text ExitSignal;
  bool FromLeft = false;
  std::int32_t Distance = 0;

  bool operator==(const TDirection&) const = default;
};

// Times are fractions of a day since midnight.
struct TTrain {
  Text From;
  Text To;
  Text Days;
  float Arrival = 0;
  float Departure = 0;
  Text CatAbbrev;
  Text TrainKind;
  Text Number;
  Text Relation;
  Text Track;
  Text PrevNumber;
  Text Interval;
  Text Composition;
  bool EndsRun = false;
  bool FromSiding = false;
  bool ToSiding = false;
  Text DepCatAbbrev;
  Text DepKind;
  Text DepNumber;
  Text DepRelation;
  Text DepTrack;

  bool operator==(const TTrain&) const = default;
};

// The whole timetable of the station, in list order.
struct Timetable {
  std::vector<TCategory> Categories;
  std::vector<TDirection> Directions;
  std::vector<TTrain> Trains;
  // The bytes of the files the records' texts view (see Text), kept as long as the lists are.
  std::vector<std::shared_ptr<const void>> KeptBytes;

  // Equal lists, whatever bytes they view.
  bool operator==(const Timetable& other) const {
    return Categories == other.Categories && Directions == other.Directions &&
           Trains == other.Trains;
  }
};

inline constexpr std::array<std::string_view, 7> KindNames = {
    "roboczy", "zdawczy", "towarowy", "towar. eksp.", "osobowy", "pospieszny", "kwalifikow."};

// Kinds above this one carry passengers.
inline constexpr std::int32_t LastFreightKind = 3;

}  // namespace lumo
