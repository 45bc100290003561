/*
 * Builds one small timetable in memory together with the working-file lines that stand for it, so
 * reader tests can load the lines and compare the result with the records. Fields appear on each
 * line in the order the records hold them, flags are written as 1 or 0 and times as hh:mm:ss.
 */
#pragma once

#include <string>
#include <vector>

#include "model/conversions.h"
#include "model/records.h"

namespace lumo::test {

// Two categories, two directions and two trains, as the user would type them.
inline Timetable ExampleTimetable() {
  // Times are typed the short way, "6:30", parsed, and stored as float; the lines show them as
  // "06:30:00".
  const auto typed = [](const char* clock) { return static_cast<float>(ParseTime(clock)); };
  Timetable t;
  // The fields are positional: abbreviation, stop numbers, arrival and delay probabilities,
  // maximum delay, kind and colour, the same order as each "cat" line.
  t.Categories = {
      {"Os", "none", "100", "10", "60", 4, 255},
      {"Pw", "none", "100", "10", "60", 5, 0},
  };
  // FromLeft true and false appear as 1 and 0 in the "dir" lines, just before the distance; the
  // exit signal comes last.
  t.Directions = {
      {.Abbrev = "A",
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
       .Distance = 6},
  };
  // The second train ends its run and continues as 456 in category Os, so its departing fields are
  // filled where the first train's read none.
  t.Trains = {
      {.From = "A",
       .To = "B",
       .Days = "1-7",
       .Arrival = typed("6:30"),
       .Departure = typed("6:32"),
       .CatAbbrev = "Os",
       .TrainKind = "zw",
       .Number = "123",
       .Relation = "Stare_Pole_-_Nowe_Pole",
       .Track = "_",
       .PrevNumber = "0",
       .Interval = "0",
       .Composition = "none",
       .DepCatAbbrev = "none",
       .DepKind = "none",
       .DepNumber = "none",
       .DepRelation = "none",
       .DepTrack = "none"},
      {.From = "B",
       .To = "A",
       .Days = "1-5",
       .Arrival = typed("8:15"),
       .Departure = typed("8:45"),
       .CatAbbrev = "Pw",
       .TrainKind = "ps",
       .Number = "321",
       .Relation = "Nowe_Pole_-_Stare_Pole",
       .Track = "1",
       .PrevNumber = "0",
       .Interval = "0",
       .Composition = "none",
       .EndsRun = true,
       .DepCatAbbrev = "Os",
       .DepKind = "zw",
       .DepNumber = "456",
       .DepRelation = "Stare_Pole_-_Nowe_Pole",
       .DepTrack = "2"},
  };
  return t;
}

inline std::vector<std::string> ExampleLines() {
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
