#pragma once

// Records for tests, each made by one function with the values most tests want and named fields
// for the rest: Train({.number = "3101", .category = "os", .from = "N", .to = "P",
// .arrival = "08:10", .departure = "08:12", .track = "2"}).

#include <string>
#include <utility>

#include "model/conversions.h"
#include "model/records.h"

namespace lumo::test {

// A clock time as the panels read it ("08:10").
inline float Clock(const char* text) {
  return static_cast<float>(ParseTime(text));
}

// The fields of a train a test names; the first six are named by nearly every test, the others
// hold what a train that runs every day with nothing else to say holds.
struct TrainFields {
  std::string number;
  std::string category;
  std::string from;
  std::string to;
  const char* arrival = "00:00";
  const char* departure = "00:00";
  std::string days = "1-7";
  std::string kind = "none";
  std::string relation = "none";
  std::string track = "none";
  std::string prevNumber = "0";
  std::string interval = "0";
  std::string composition = "none";
  bool endsRun = false;
  bool fromSiding = false;
  bool toSiding = false;
  std::string depCategory = "none";
  std::string depKind = "none";
  std::string depNumber = "none";
  std::string depRelation = "none";
  std::string depTrack = "none";
};

inline TTrain Train(TrainFields fields) {
  return {.From = std::move(fields.from),
          .To = std::move(fields.to),
          .Days = std::move(fields.days),
          .Arrival = Clock(fields.arrival),
          .Departure = Clock(fields.departure),
          .CatAbbrev = std::move(fields.category),
          .TrainKind = std::move(fields.kind),
          .Number = std::move(fields.number),
          .Relation = std::move(fields.relation),
          .Track = std::move(fields.track),
          .PrevNumber = std::move(fields.prevNumber),
          .Interval = std::move(fields.interval),
          .Composition = std::move(fields.composition),
          .EndsRun = fields.endsRun,
          .FromSiding = fields.fromSiding,
          .ToSiding = fields.toSiding,
          .DepCatAbbrev = std::move(fields.depCategory),
          .DepKind = std::move(fields.depKind),
          .DepNumber = std::move(fields.depNumber),
          .DepRelation = std::move(fields.depRelation),
          .DepTrack = std::move(fields.depTrack)};
}

// A direction as the graph sees it: its side, its length and its run-time lists; one track and
// no exit signal.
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

// A category as the graph sees it: its abbreviation and its colour.
inline TCategory Category(std::string abbrev, TColor colour) {
  return {.Abbrev = std::move(abbrev), .Colour = colour};
}

}  // namespace lumo::test
