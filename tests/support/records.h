#pragma once

#include <string>
#include <utility>

#include "model/conversions.h"
#include "model/records.h"

namespace lumo::test {

// A clock time as the panels read it ("08:10").
inline float Clock(const char* text) {
  return static_cast<float>(ParseTime(text));
}

// The fields a test names when it makes a train: Train({.number = "3101", .category = "os",
// .from = "N", .to = "P", .arrival = "08:10", .departure = "08:12"}).
struct TrainFields {
  std::string number;
  std::string category;
  std::string from;
  std::string to;
  const char* arrival = "00:00";
  const char* departure = "00:00";
};

// A train that runs every day, with every other field held as "none" (the previous number and
// the interval as "0"); set what else a test needs on the result.
inline TTrain Train(TrainFields fields) {
  TTrain train;
  train.From = std::move(fields.from);
  train.To = std::move(fields.to);
  train.Days = "1-7";
  train.Arrival = Clock(fields.arrival);
  train.Departure = Clock(fields.departure);
  train.CatAbbrev = std::move(fields.category);
  train.Number = std::move(fields.number);
  train.PrevNumber = "0";
  train.Interval = "0";
  for (std::string* field :
       {&train.TrainKind, &train.Relation, &train.Track, &train.Composition, &train.DepCatAbbrev,
        &train.DepKind, &train.DepNumber, &train.DepRelation, &train.DepTrack}) {
    *field = "none";
  }
  return train;
}

inline TDirection Direction(std::string abbrev, bool fromLeft, int distance,
                            std::string totals = "10", std::string blocks = "none") {
  return {.Abbrev = std::move(abbrev),
          .Tracks = "1",
          .TotalRunTimes = std::move(totals),
          .BlockRunTimes = std::move(blocks),
          .ExitSignal = "none",
          .FromLeft = fromLeft,
          .Distance = distance};
}

inline TCategory Category(std::string abbrev, TColor colour) {
  return {.Abbrev = std::move(abbrev), .Colour = colour};
}

}  // namespace lumo::test
