/*
 * Builds fixed timetables for tests to compare against: a station example whose trains include one
 * staying past midnight and two that leave under a new number, and a small timetable paired with
 * the text lines that should hold it. Each function returns a fresh value, so a test may change
 * its copy freely.
 */
#pragma once

// The two worked examples the tests share, each described here once.

#include <string>
#include <vector>

#include "model/records.h"
#include "support/timetable_builder.h"

namespace lumo::test {

// The station of the worked export example (its file is export/example_station.roz): categories
// os (passenger) and tw (freight), directions N and P, and the trains 3101, 6402, 3120 (ends its
// run, leaves as 3121) and 3130 (leaves as 3131).
inline Timetable ExampleStation() {
  // Train 6402 arrives and departs in the same minute, and 3130 arrives at 23:55 and departs at
  // 00:03, so its stay runs past midnight. 3130 gets a departure number without endsRun, while
  // 3120 has both. The stop lists differ too: a number list for os and none for tw.
  return {
      .Categories = {{.Abbrev = "os",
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
                      .Colour = 32768}},
      .Directions = {{.Abbrev = "N",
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
                      .Distance = 10}},
      .Trains = {Train({.number = "3101",
                        .category = "os",
                        .from = "N",
                        .to = "P",
                        .arrival = "08:10",
                        .departure = "08:12",
                        .kind = "Os",
                        .relation = "Hill_Lake",
                        .track = "2",
                        .composition = "four_coaches"}),
                 Train({.number = "6402",
                        .category = "tw",
                        .from = "P",
                        .to = "N",
                        .arrival = "07:55",
                        .departure = "07:55",
                        .kind = "TK",
                        .relation = "Mill_Port",
                        .track = "4"}),
                 Train({.number = "3120",
                        .category = "os",
                        .from = "P",
                        .to = "P",
                        .arrival = "09:00",
                        .departure = "09:40",
                        .kind = "Os",
                        .relation = "Lake_Hill",
                        .track = "1",
                        .endsRun = true,
                        .depCategory = "os",
                        .depKind = "Os",
                        .depNumber = "3121",
                        .depRelation = "Hill_Lake",
                        .depTrack = "1"}),
                 Train({.number = "3130",
                        .category = "os",
                        .from = "N",
                        .to = "P",
                        .arrival = "23:55",
                        .departure = "00:03",
                        .kind = "Os",
                        .relation = "Hill_Lake",
                        .track = "2",
                        .depCategory = "os",
                        .depNumber = "3131"})},
  };
}

// Two categories, two directions and two trains, as the user would type them; ExampleLines are
// the working file that holds them.
inline Timetable ExampleTimetable() {
  // The categories are written positionally, in the field order the station example names:
  // abbreviation, stop numbers, the three probability and delay texts, kind and colour. Times stay
  // in the short form the user types, such as 6:30, and train 123 gives no days.
  return {
      .Categories = {{"Os", "none", "100", "10", "60", 4, 255},
                     {"Pw", "none", "100", "10", "60", 5, 0}},
      .Directions = {{.Abbrev = "A",
                      .Tracks = "1",
                      .TotalRunTimes = "6,4",
                      .BlockRunTimes = "3,2",
                      .ExitSignal = "S1",
                      .FromLeft = true,
                      .Distance = 4},
                     {.Abbrev = "B",
                      .Tracks = "2",
                      .TotalRunTimes = "8,5",
                      .BlockRunTimes = "none",
                      .ExitSignal = "S2",
                      .FromLeft = false,
                      .Distance = 6}},
      .Trains = {Train({.number = "123",
                        .category = "Os",
                        .from = "A",
                        .to = "B",
                        .arrival = "6:30",
                        .departure = "6:32",
                        .kind = "zw",
                        .relation = "Stare_Pole_-_Nowe_Pole",
                        .track = "_"}),
                 Train({.number = "321",
                        .category = "Pw",
                        .from = "B",
                        .to = "A",
                        .arrival = "8:15",
                        .departure = "8:45",
                        .days = "1-5",
                        .kind = "ps",
                        .relation = "Nowe_Pole_-_Stare_Pole",
                        .track = "1",
                        .endsRun = true,
                        .depCategory = "Os",
                        .depKind = "zw",
                        .depNumber = "456",
                        .depRelation = "Stare_Pole_-_Nowe_Pole",
                        .depTrack = "2"})},
  };
}

// Each line starts with its record keyword. A dir line puts its fields in a different order from
// the record: tracks, total and block run times, FromLeft as 1 or 0, distance, then the exit
// signal last, so A with FromLeft true and distance 4 reads 1 4 S1.
inline std::vector<std::string> ExampleLines() {
  // Train lines put from and to first, then days, and write times in full as 06:30:00; 123, given
  // no days, reads 1-7. The last five fields are the departure category, kind, number, relation
  // and track, each none when empty; for 321, which ends its run, they read Os zw 456
  // Stare_Pole_-_Nowe_Pole 2.
  return {
      "cat Os none 100 10 60 4 255",
      "cat Pw none 100 10 60 5 0",
      "dir A 1 6,4 3,2 1 4 S1",
      "dir B 2 8,5 none 0 6 S2",
      "train A B 1-7 06:30:00 06:32:00 Os zw 123 Stare_Pole_-_Nowe_Pole _ 0 0 none 0 0 0 none "
      "none none none none",
      "train B A 1-5 08:15:00 08:45:00 Pw ps 321 Nowe_Pole_-_Stare_Pole 1 0 0 none 1 0 0 Os zw "
      "456 Stare_Pole_-_Nowe_Pole 2",
  };
}

}  // namespace lumo::test
