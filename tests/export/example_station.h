/*
 * Builds the small timetable of the worked example as a fresh value on each call, so a test can
 * change one field of its copy without touching others. Trains and directions keep a fixed order,
 * which matters to code that picks them by position.
 */
#pragma once

#include <string>
#include <vector>

#include "model/conversions.h"
#include "model/error.h"
#include "model/records.h"
#include "support/error_message.h"
#include "support/records.h"

namespace lumo::test {

// The station of the worked example: categories os (passenger) and tw (freight), directions N and
// P, and the trains 3101, 6402, 3120 (ends its run, leaves as 3121) and 3130 (leaves as 3131).
inline Timetable ExampleStation() {
  Timetable station;
  // Kind 4 for os is among the kinds for which the derived-values tests expect a timed departure.
  // Probabilities and maximum delay are kept as text, like the lists.
  station.Categories = {
      {.Abbrev = "os",
       .StopNumbers = "3,5,8",
       .ArrivalProbability = "90",
       .DelayProbability = "10",
       .MaxDelay = "30",
       .Kind = 4,
       .Colour = 255},
      {.Abbrev = "tw",
       .StopNumbers = "none",
       .ArrivalProbability = "100",
       .DelayProbability = "20",
       .MaxDelay = "60",
       .Kind = 2,
       .Colour = 32768},
  };
  // TotalRunTimes has one item per category, in the order of Categories: a train of os takes the
  // first item and one of tw the second, so N gives 12 and 20 minutes.
  station.Directions = {
      {.Abbrev = "N",
       .Tracks = "1,2",
       .TotalRunTimes = "12,20",
       .BlockRunTimes = "none",
       .ExitSignal = "S1",
       .Distance = 10},
      {.Abbrev = "P",
       .Tracks = "3",
       .TotalRunTimes = "9,15",
       .BlockRunTimes = "none",
       .ExitSignal = "S2",
       .Distance = 10},
  };

  TTrain t3101 = Train({.number = "3101",
                        .category = "os",
                        .from = "N",
                        .to = "P",
                        .arrival = "08:10",
                        .departure = "08:12"});
  t3101.TrainKind = "Os";
  t3101.Track = "2";
  t3101.Relation = "Hill_Lake";
  t3101.Composition = "four_coaches";

  // Equal arrival and departure mean 6402 passes without a stop.
  TTrain t6402 = Train({.number = "6402",
                        .category = "tw",
                        .from = "P",
                        .to = "N",
                        .arrival = "07:55",
                        .departure = "07:55"});
  t6402.TrainKind = "TK";
  t6402.Track = "4";
  t6402.Relation = "Mill_Port";

  // Enters and leaves by the same direction; after ending its run it departs as 3121, described by
  // its own Dep fields.
  TTrain t3120 = Train({.number = "3120",
                        .category = "os",
                        .from = "P",
                        .to = "P",
                        .arrival = "09:00",
                        .departure = "09:40"});
  t3120.TrainKind = "Os";
  t3120.Track = "1";
  t3120.Relation = "Lake_Hill";
  t3120.EndsRun = true;
  t3120.DepNumber = "3121";
  t3120.DepCatAbbrev = "os";
  t3120.DepKind = "Os";
  t3120.DepTrack = "1";
  t3120.DepRelation = "Hill_Lake";

  // Arrives before midnight and leaves after it, a dwell of 8 minutes. Its new number without
  // EndsRun still counts as a change of number.
  TTrain t3130 = Train({.number = "3130",
                        .category = "os",
                        .from = "N",
                        .to = "P",
                        .arrival = "23:55",
                        .departure = "00:03"});
  t3130.TrainKind = "Os";
  t3130.Track = "2";
  t3130.Relation = "Hill_Lake";
  t3130.DepNumber = "3131";
  t3130.DepCatAbbrev = "os";

  station.Trains = {t3101, t6402, t3120, t3130};
  return station;
}

}  // namespace lumo::test
