/*
 * Checks the simulator timetable export against the example station. One test compares the whole
 * joined text with a stored file; the others change the station and look at single sections. The
 * output is a list of lines in which each section opens with a "label" line: one "<abbrev>_rj"
 * table per direction, then "tabela" for the board and "roz" for the stop list. Section cuts one
 * section out and FieldOf picks a blank-separated field from a line. PiecesMakeTheSameBytes checks
 * that the text handed out piece by piece joins to the same bytes as the whole.
 */
#include "export/simulator_timetable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "model/text_lines.h"
#include "support/example_timetables.h"

namespace lumo {
namespace {

using test::ExampleStation;
using test::Train;
using Lines = std::vector<std::string>;

// Binary mode keeps the stored line ends byte for byte. A missing file reads as an empty string,
// which the whole-file test refuses before it compares anything.
std::string ReadFixture(const char* name) {
  std::ifstream in(std::string(LUMO_TEST_DATA) + "/export/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines between a label line and the next label line (or the end).
Lines Section(const Lines& lines, const std::string& label) {
  Lines section;
  // The label is matched against whole lines and only its first occurrence is used, so a repeated
  // label, as in the shared-abbreviation test, has to be checked on the line list directly.
  auto it = std::find(lines.begin(), lines.end(), label);
  if (it == lines.end()) {
    ADD_FAILURE() << "no " << label;
    return section;
  }
  // Any line starting with "label " ends the section, so an empty section gives an empty list
  // rather than the next section's lines.
  for (++it; it != lines.end() && !it->starts_with("label "); ++it) section.push_back(*it);
  return section;
}

// Field n (from 0) of a line of single-space-separated fields.
std::string FieldOf(const std::string& line, int n) {
  std::size_t start = 0;
  // Each step moves past the next blank, so n counts blanks: FieldOf("7 Os 3101 2 ...", 2) starts
  // after the second blank and gives "3101".
  for (int i = 0; i < n; ++i) start = line.find(' ', start) + 1;
  return line.substr(start, line.find(' ', start) - start);
}

// A train of the example's freight category from P to N.
TTrain FreightFromP(std::string number, const char* arrival, const char* departure) {
  // Only the number and the times vary, and every train shares category "tw" and the P to N route,
  // so the ordering tests depend on times and train order alone.
  return Train({.number = std::move(number),
                .category = "tw",
                .from = "P",
                .to = "N",
                .arrival = arrival,
                .departure = departure});
}

TEST(SimulatorTimetable, WorkedExampleGivesTheExactFile) {
  const std::string expected = ReadFixture("example_station.roz");
  ASSERT_FALSE(expected.empty());
  // The joined lines must equal the stored file byte for byte, line ends included.
  EXPECT_EQ(JoinLines(BuildSimulatorTimetable(ExampleStation())), expected);
}

TEST(SimulatorTimetable, LabelsAloneWithoutTrainsOrDirections) {
  Timetable station = ExampleStation();
  // With no trains every label still appears: one table label per direction in direction order,
  // then the board and the stop list; with no directions only the last two are left.
  station.Trains.clear();
  EXPECT_EQ(BuildSimulatorTimetable(station),
            (Lines{"label N_rj", "label P_rj", "label tabela", "label roz"}));
  station.Directions.clear();
  EXPECT_EQ(BuildSimulatorTimetable(station), (Lines{"label tabela", "label roz"}));
}

// Handed out piece by piece, the file is the very same, whatever sections are empty and however
// many pieces the board takes.
TEST(SimulatorTimetable, PiecesMakeTheSameBytes) {
  Timetable noTrains = ExampleStation();
  noTrains.Trains.clear();
  Timetable largeBoard = ExampleStation();
  const std::vector<TTrain> trains = largeBoard.Trains;
  // Appending the whole original list each round repeats the example's order until there are at
  // least 20,000 trains.
  while (largeBoard.Trains.size() < 20'000) {
    largeBoard.Trains.insert(largeBoard.Trains.end(), trains.begin(), trains.end());
  }
  for (const Timetable& station : {ExampleStation(), noTrains, Timetable{}, largeBoard}) {
    std::string joined;
    std::size_t pieces = 0;
    SimulatorTimetableText(station).WriteTo([&](std::string_view piece) {
      joined += piece;
      ++pieces;
    });
    EXPECT_EQ(joined, SimulatorTimetableBytes(station));
    // Expecting more pieces than the direction count plus four checks, as the message says, that
    // the large board is handed out in pieces of its own.
    if (station.Trains.size() >= 20'000) {
      EXPECT_GT(pieces, station.Directions.size() + 4) << "the board in pieces of its own";
    }
  }
}

TEST(DirectionTables, SharedAbbrevGivesBothTablesAndUnknownFromGivesNone) {
  Timetable station = ExampleStation();
  // A second direction with the same abbreviation "N" gets its own "label N_rj" table after the
  // others. The train from N appears in both tables, each timed from its own direction's run
  // times: the 08:10 arrival minus 30 from "30,40" gives 07:40.
  station.Directions.push_back(
      {.Abbrev = "N", .Tracks = "7", .TotalRunTimes = "30,40", .ExitSignal = "S9"});
  // Coming from "Q", which no direction has, the stray train gets no table line, so the first six
  // lines hold only train 3101.
  TTrain stray = Train({.number = "999",
                        .category = "os",
                        .from = "Q",
                        .to = "P",
                        .arrival = "12:00",
                        .departure = "12:00",
                        .fromSiding = true});
  station.Trains = {station.Trains[0], stray};
  const Lines lines = BuildSimulatorTimetable(station);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6),
            (Lines{"label N_rj", "1,2 1-7 07:58 90 10 30 3101 4 0 0 four_coaches 3,5,8 S2 08:12",
                   "label P_rj", "label N_rj",
                   "7 1-7 07:40 90 10 30 3101 4 0 0 four_coaches 3,5,8 S2 08:12", "label tabela"}));
}

TEST(DirectionTables, LastMatchingCategoryAndRunTimeListWithEmptyItems) {
  Timetable station = ExampleStation();
  // A second "os" at position 2 is the train's category: its fields, and the third item of each
  // run-time list, empty items taking no place.
  station.Categories.push_back({.Abbrev = "os",
                                .StopNumbers = "1",
                                .ArrivalProbability = "50",
                                .DelayProbability = "5",
                                .MaxDelay = "9",
                                .Kind = 5,
                                .Colour = 7});
  // The non-empty items of "12,,30,,20" are 12, 30 and 20. The third, 20, puts the 08:10 arrival
  // at 07:50 on both the table and the board.
  station.Directions[0].TotalRunTimes = "12,,30,,20";
  // The third item of "9,15,6" is 6, so the 08:12 departure gives 08:18 on the board.
  station.Directions[1].TotalRunTimes = "9,15,6";
  station.Trains = {station.Trains[0]};
  const Lines lines = BuildSimulatorTimetable(station);
  // The later "os" category supplies 50 5 9, kind 5 and stop numbers "1" in place of the earlier
  // 90 10 30, 4 and 3,5,8.
  EXPECT_EQ(Section(lines, "label N_rj"),
            Lines{"1,2 1-7 07:50 50 5 9 3101 5 0 0 four_coaches 1 S2 08:12"});
  EXPECT_EQ(Section(lines, "label tabela"),
            Lines{"7 Os 3101 2 2 07:50 08:10 08:12 08:18 Hill_Lake"});
  EXPECT_EQ(Section(lines, "label roz"), Lines{"3101 1 S2 08:12"});
}

TEST(DirectionTables, EmptyRunTimeItemsTakeNoPosition) {
  Timetable station = ExampleStation();
  // With the empty item dropped the list is 12, 20, and the tw train takes 20: 07:55 minus 20
  // gives 07:35.
  station.Directions[0].TotalRunTimes = "12,,20";
  station.Trains = {Train({.number = "6402",
                           .category = "tw",
                           .from = "N",
                           .to = "P",
                           .arrival = "07:55",
                           .departure = "07:55"})};
  EXPECT_EQ(Section(BuildSimulatorTimetable(station), "label N_rj"),
            Lines{"1,2 1-7 07:35 100 20 60 6402 2 0 0 none none none 00:00"});
}

TEST(DirectionTables, EndingOfTheTrainLine) {
  // The table line ends with the exit signal and the departure time only when the train stands
  // (08:12 after an 08:10 arrival), does not end its run, and leaves with no new number or its own
  // number; otherwise it ends "none 00:00".
  const struct {
    const char* departure;
    const char* depNumber;
    bool endsRun;
    const char* ending;
  } cases[] = {
      {"08:10", "none", false, "none 00:00"},  // same minute: passes
      {"08:12", "none", false, "S2 08:12"},   {"08:12", "3101", false, "S2 08:12"},
      {"08:12", "3102", false, "none 00:00"}, {"08:12", "none", true, "none 00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.departure) + " " + c.depNumber);
    Timetable station = ExampleStation();
    TTrain train = Train({.number = "3101",
                          .category = "os",
                          .from = "N",
                          .to = "P",
                          .arrival = "08:10",
                          .departure = c.departure,
                          .endsRun = c.endsRun,
                          .depCategory = "os",
                          .depNumber = c.depNumber});
    station.Trains = {train};
    const Lines table = Section(BuildSimulatorTimetable(station), "label N_rj");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_TRUE(table[0].ends_with(std::string(" 3,5,8 ") + c.ending)) << table[0];
  }
}

TEST(TimetableBoard, NumberAndRelationOfThroughLines) {
  // The board number gets "/" plus the new number's last character (3131 gives 3130/1, 31310 gives
  // 3130/0), and the new number is appended to the relation. Both "none" and an unchanged number
  // leave the number and the relation plain.
  const struct {
    const char* depNumber;
    const char* number;
    const char* relation;
  } cases[] = {
      {"3131", "3130/1", "Hill_Lake_(zmiana_numeru_na_3131)"},
      {"31310", "3130/0", "Hill_Lake_(zmiana_numeru_na_31310)"},
      {"none", "3130", "Hill_Lake"},
      {"3130", "3130", "Hill_Lake"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depNumber);
    Timetable station = ExampleStation();
    station.Trains = {station.Trains[3]};
    station.Trains[0].DepNumber = c.depNumber;
    const Lines board = Section(BuildSimulatorTimetable(station), "label tabela");
    // The fifth field, 8, is the stand from 23:55 to 00:03 across midnight, just as 3101's 2 is
    // its stand from 08:10 to 08:12.
    EXPECT_EQ(board, Lines{std::string("255 Os ") + c.number + " 2 8 23:43 23:55 00:03 00:12 " +
                           c.relation});
  }
}

TEST(TimetableBoard, SidingsAndEndingWithoutNewNumber) {
  Timetable station = ExampleStation();
  // Both ends are sidings and neither end names a direction. The board line shows "_" for each
  // time it lacks and 30 for the 10:00 to 10:30 stand.
  TTrain siding = Train({.number = "5000",
                         .category = "tw",
                         .from = "nowhere",
                         .to = "nowhere",
                         .arrival = "10:00",
                         .departure = "10:30",
                         .relation = "a b",  // a blank is written as "_"
                         .fromSiding = true,
                         .toSiding = true});
  // A turn whose departing number is none splits on the board into two lines: the arrival line,
  // whose relation notes the change to none, and a departing line numbered none. Its stop line
  // ends "none 00:00".
  TTrain turn = station.Trains[2];
  turn.DepNumber = "none";
  turn.DepCatAbbrev = "tw";
  turn.ToSiding = true;
  station.Trains = {siding, turn};
  const Lines lines = BuildSimulatorTimetable(station);
  EXPECT_EQ(Section(lines, "label tabela"),
            (Lines{"255 Os 3120 1 _ 08:51 09:00 _ _ Lake_Hill_(przechodzi_na_none)",
                   "32768 Os none 1 _ _ _ 09:40 _ Hill_Lake",
                   "32768 none 5000 none 30 _ 10:00 10:30 _ a_b"}));
  EXPECT_EQ(Section(lines, "label roz"), Lines{"3120 3,5,8 none 00:00"});
}

TEST(TimetableBoard, SortsByTimeKeepingTheOrderMadeForEqualTimes) {
  Timetable station = ExampleStation();
  // An arriving line at 23:00 whose departing line at 00:10 belongs ahead of everything later.
  TTrain late = station.Trains[2];
  late.Number = "1";
  late.Arrival = test::Clock("23:00");
  late.Departure = test::Clock("00:10");
  station.Trains = {FreightFromP("2", "08:00", "08:00"), late, FreightFromP("3", "00:10", "00:10"),
                    FreightFromP("4", "08:00", "08:05"), FreightFromP("5", "00:05", "00:20")};
  Lines numbers;
  for (const std::string& line : Section(BuildSimulatorTimetable(station), "label tabela")) {
    numbers.push_back(FieldOf(line, 2));
  }
  EXPECT_EQ(numbers, (Lines{"5", "3121", "3", "2", "4", "1"}));
}

TEST(TimetableBoard, ManyEqualTimesKeepTrainOrder) {
  Timetable station = ExampleStation();
  station.Trains.clear();
  Lines early, late;
  for (int i = 0; i < 60; ++i) {
    const std::string number = std::to_string(100 + i);
    // (i * 7) % 3 is 0 exactly when i is a multiple of 3, so 20 of the 60 trains arrive at 14:00
    // and 40 at 06:00, interleaved. A stable sort puts the 40 first in train order, then the 20.
    const bool isLate = (i * 7) % 3 == 0;
    station.Trains.push_back(FreightFromP(number, isLate ? "14:00" : "06:00", "14:00"));
    (isLate ? late : early).push_back(number);
  }
  early.insert(early.end(), late.begin(), late.end());
  Lines numbers;
  for (const std::string& line : Section(BuildSimulatorTimetable(station), "label tabela")) {
    numbers.push_back(FieldOf(line, 2));
  }
  EXPECT_EQ(numbers, early);
}

TEST(StopList, OwnAndFollowOnLines) {
  // Traced from the cases: a tw train gives no stop line, and an fr train gives a line without
  // exit or time. A new number adds a second line with the departing category's stop numbers only
  // when the departing category is os or k4 and the train stands.
  const struct {
    const char* name;
    const char* category;
    const char* departure;  // arrival 08:10
    const char* depNumber;
    const char* depCategory;
    Lines stops;
  } cases[] = {
      {"timed", "os", "08:12", "none", "none", {"7 3,5,8 S2 08:12"}},
      {"passes", "os", "08:10", "none", "none", {"7 3,5,8 none 00:00"}},
      {"freight with stops", "fr", "08:12", "none", "none", {"7 2 none 00:00"}},
      {"freight without stops", "tw", "08:12", "none", "none", {}},
      {"new number", "os", "08:12", "8", "os", {"7 3,5,8 none 00:00", "8 3,5,8 S2 08:12"}},
      {"new number, other category", "tw", "08:12", "8", "os", {"8 3,5,8 S2 08:12"}},
      {"new number, freight", "os", "08:12", "8", "tw", {"7 3,5,8 none 00:00"}},
      {"new number, express freight", "os", "08:12", "8", "k3", {"7 3,5,8 none 00:00"}},
      {"new number, kind 4", "os", "08:12", "8", "k4", {"7 3,5,8 none 00:00", "8 6 S2 08:12"}},
      {"new number, no category", "os", "08:12", "8", "none", {"7 3,5,8 none 00:00"}},
      {"new number, passes", "os", "08:10", "8", "os", {"7 3,5,8 none 00:00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Timetable station = ExampleStation();
    station.Categories.push_back({.Abbrev = "fr", .StopNumbers = "2", .Kind = 2});
    station.Categories.push_back({.Abbrev = "k3", .StopNumbers = "4", .Kind = 3});
    station.Categories.push_back({.Abbrev = "k4", .StopNumbers = "6", .Kind = 4});
    station.Directions[0].TotalRunTimes = "12,20,5,5,5";
    station.Directions[1].TotalRunTimes = "9,15,5,5,5";
    TTrain train = Train({.number = "7",
                          .category = c.category,
                          .from = "N",
                          .to = "P",
                          .arrival = "08:10",
                          .departure = c.departure,
                          .depCategory = c.depCategory,
                          .depNumber = c.depNumber});
    station.Trains = {train};
    EXPECT_EQ(Section(BuildSimulatorTimetable(station), "label roz"), c.stops);
  }
}

}  // namespace
}  // namespace lumo
