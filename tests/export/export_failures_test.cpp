/*
 * Checks that a bad record stops the whole simulator export with one exception. Each case copies
 * the example station, changes one thing through a lambda, and expects both
 * BuildSimulatorTimetable and the construction of SimulatorTimetableText to fail with
 * byte-for-byte the same message, read back by MessageOf. Building runs in stages, first the
 * direction tables, then the board, then the stop list, and the first failure in that order is
 * reported whatever the order of the trains. A second test catches LumoError from
 * SimulatorTimetableBytes and checks the structured Failure it carries.
 */
#include <gtest/gtest.h>

#include <functional>

#include "export/missing_reference.h"
#include "export/simulator_timetable.h"
#include "support/error_message.h"
#include "support/example_timetables.h"

namespace lumo {
namespace {

using test::ExampleStation;
using test::MessageOf;
using test::Train;

// Train 77 at noon, passing without a stop.
TTrain PassingTrain(const char* category, const char* from, const char* to) {
  return Train({.number = "77",
                .category = category,
                .from = from,
                .to = to,
                .arrival = "12:00",
                .departure = "12:00"});
}

// A train of the example's passenger category with both siding flags set, so that it needs no
// run time on the board.
TTrain SidingTrain(const char* number, const char* from, const char* to) {
  return Train({.number = number,
                .category = "os",
                .from = from,
                .to = to,
                .arrival = "12:00",
                .departure = "12:05",
                .fromSiding = true,
                .toSiding = true});
}

// change mutates a fresh copy of the example station; message is compared whole, including its
// non-ASCII bytes.
struct FailureCase {
  const char* name;
  std::function<void(Timetable&)> change;
  std::string message;
};

TEST(SimulatorTimetableFailures, StopTheWholeExportWithTheirMessage) {
  const FailureCase cases[] = {
      // Direction tables.
      {"table: missing category", [](Timetable& s) { s.Trains[1].CatAbbrev = "TW"; },
       "List index out of bounds (-1)"},
      {"table: list too short", [](Timetable& s) { s.Directions[1].TotalRunTimes = "9"; },
       "List index out of bounds (1)"},
      {"table: item no integer", [](Timetable& s) { s.Directions[0].TotalRunTimes = "none,20"; },
       "'none' is not a valid integer value"},
      {"table: exit signal of a missing To", [](Timetable& s) { s.Trains[0].To = "Q"; },
       "Poci\xB9g 3101: nie ma kierunku 'Q'"},
      {"table: Polish bytes pass unchanged",
       [](Timetable& s) {
         // The literal is split because a hex escape swallows every hex digit after it, so "\xF3d"
         // would take the d into the escape.
         s.Trains[0].Number =
             "\xA3\xF3"
             "d\x9F";
         s.Trains[0].To =
             "\x9C"
             "l";
       },
       "Poci\xB9g \xA3\xF3"
       "d\x9F: nie ma kierunku '\x9C"
       "l'"},
      // Board.
      {"board: From names no direction",
       [](Timetable& s) { s.Trains.push_back(PassingTrain("os", "Q", "P")); },
       "Poci\xB9g 77: nie ma kierunku 'Q'"},
      {"board: To names no direction",
       [](Timetable& s) { s.Trains.push_back(PassingTrain("os", "N", "Q")); },
       "Poci\xB9g 77: nie ma kierunku 'Q'"},
      {"board: missing category at the entry time",
       [](Timetable& s) { s.Trains.push_back(PassingTrain("xx", "Q", "P")); },
       "List index out of bounds (-1)"},
      {"board: missing category at the exit time",
       [](Timetable& s) {
         // Leaving a siding needs no entry run time, so clearing ToSiding makes the exit time the
         // first lookup of the missing category, which again gives -1.
         TTrain train = SidingTrain("77", "Q", "P");
         train.CatAbbrev = "xx";
         train.ToSiding = false;
         s.Trains.push_back(train);
       },
       "List index out of bounds (-1)"},
      {"board: to a line without an item",
       [](Timetable& s) {
         // Direction K has one item, and train 6402 of category tw asks for item 1 on its way to
         // K.
         s.Directions.push_back({.Abbrev = "K", .TotalRunTimes = "5"});
         s.Trains[1].To = "K";
       },
       "List index out of bounds (1)"},
      {"board: missing category needing no run time",
       [](Timetable& s) {
         // With both siding flags set no run time is read, so the missing category is found by
         // name and reported with the train's number instead of a list index.
         TTrain train = SidingTrain("77", "Q", "Q");
         train.CatAbbrev = "xx";
         s.Trains.push_back(train);
       },
       "Poci\xB9g 77: nie ma kategorii 'xx'"},
      {"board: departing category of an ending train",
       [](Timetable& s) { s.Trains[2].DepCatAbbrev = "none"; },
       "Poci\xB9g 3120: nie ma kategorii 'none'"},
      // Stop list.
      {"stops: exit signal of a timed line",
       [](Timetable& s) { s.Trains.push_back(SidingTrain("77", "Q", "Q")); },
       "Poci\xB9g 77: nie ma kierunku 'Q'"},
      {"stops: the exit signal is the To's",
       [](Timetable& s) { s.Trains.push_back(SidingTrain("77", "X", "Q")); },
       "Poci\xB9g 77: nie ma kierunku 'Q'"},
      {"stops: exit signal of a follow-on line",
       [](Timetable& s) {
         // A different DepNumber makes a follow-on line, whose exit signal is again looked up
         // under To.
         TTrain train = SidingTrain("77", "Q", "Q");
         train.DepNumber = "78";
         train.DepCatAbbrev = "os";
         s.Trains.push_back(train);
       },
       "Poci\xB9g 77: nie ma kierunku 'Q'"},
      // The first failure in the order of building wins, whatever the train order.
      {"tables before board",
       [](Timetable& s) {
         // The bad passing train comes first, but the last train's missing category fails in the
         // tables stage, which runs before the board.
         s.Trains.insert(s.Trains.begin(), PassingTrain("os", "N", "Q"));
         s.Trains.back().CatAbbrev = "xx";
       },
       "List index out of bounds (-1)"},
      {"board before stops",
       [](Timetable& s) {
         // The inserted train would fail only in the stop list, while 3130, last in the list,
         // fails earlier on the board with its departing category.
         s.Trains.insert(s.Trains.begin(), SidingTrain("77", "Q", "Q"));
         s.Trains.back().DepCatAbbrev = "xx";
         s.Trains.back().EndsRun = true;
       },
       "Poci\xB9g 3130: nie ma kategorii 'xx'"},
      {"colour of the departing line before its exit time",
       [](Timetable& s) {
         // Within one train, the departing line's colour, which needs the category, is taken
         // before its exit time, which needs the direction.
         s.Trains[2].DepCatAbbrev = "xx";
         s.Trains[2].To = "Q";
       },
       "Poci\xB9g 3120: nie ma kategorii 'xx'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Timetable station = ExampleStation();
    c.change(station);
    EXPECT_EQ(MessageOf([&] { BuildSimulatorTimetable(station); }), c.message);
    // A temporary SimulatorTimetableText is enough to run the build, and it must stop on the same
    // first failure.
    EXPECT_EQ(MessageOf([&] { SimulatorTimetableText{station}; }), c.message);
  }
}

// A failure tells what it is about: the train, its field or the direction's list and its item.
TEST(SimulatorTimetableFailures, TellWhatTheyAreAbout) {
  // Record is the position, in Trains or Directions, of the record named by Field; Index is the
  // list item asked for; Train is the position of the train being built.
  struct AboutCase {
    const char* name;
    std::function<void(Timetable&)> change;
    FailureKind kind;
    FieldId field;
    std::size_t record;
    std::int64_t index;
    std::size_t train;
  };
  const AboutCase cases[] = {
      {"missing To", [](Timetable& s) { s.Trains[0].To = "Q"; }, FailureKind::MissingDirection,
       TrainField::To, 0, 0, 0},
      {"missing category", [](Timetable& s) { s.Trains[1].CatAbbrev = "TW"; },
       FailureKind::ListIndex, DirectionField::TotalRunTimes, 1, -1, 1},
      {"list too short", [](Timetable& s) { s.Directions[1].TotalRunTimes = "9"; },
       FailureKind::ListIndex, DirectionField::TotalRunTimes, 1, 1, 1},
      {"item no integer", [](Timetable& s) { s.Directions[0].TotalRunTimes = "none,20"; },
       FailureKind::InvalidInteger, DirectionField::TotalRunTimes, 0, 0, 0},
  };
  for (const AboutCase& c : cases) {
    SCOPED_TRACE(c.name);
    Timetable station = ExampleStation();
    c.change(station);
    try {
      SimulatorTimetableBytes(station);
      // Reached only if nothing was thrown; an exception of another type leaves the test body and
      // fails it as well.
      ADD_FAILURE() << "no failure";
    } catch (const LumoError& e) {
      const Failure& f = e.failure();
      EXPECT_EQ(f.Kind, c.kind);
      EXPECT_EQ(f.Field, c.field);
      EXPECT_EQ(f.Record, c.record);
      // Index is compared only for list failures, the one kind whose cases here give it.
      if (c.kind == FailureKind::ListIndex) {
        EXPECT_EQ(f.Index, c.index);
      }
      EXPECT_EQ(f.Train, c.train);
    }
  }
}

}  // namespace
}  // namespace lumo
