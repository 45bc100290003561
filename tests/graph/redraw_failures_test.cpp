/*
 * Tests that a redraw stopped by bad run-time data keeps what it drew before the failure. A
 * parameterized test draws three trains, with the middle one in a second category whose run-time
 * texts are broken. It checks the error message, that train 1 alone is drawn in green, how many
 * blue lines the failing train leaves, which train labels appear, and the last two canvas calls.
 * Further tests check that "none" totals fail, that siding legs accept zero run times, and that a
 * redraw after a failure matches one on a fresh canvas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "graph/redraw_graph.h"
#include "model/error.h"
#include "support/recorded_printing.h"
#include "support/recording_canvas.h"
#include "support/timetable_builder.h"

namespace lumo {
namespace {

using test::Category;
using test::Direction;
using test::Train;

constexpr TColor Green = 0x00FF00;
constexpr TColor Blue = 0xFF0000;

// The four texts are the run-time lists for direction A (arrivals) and direction D (departures).
// linesOfFailingTrain is the number of blue lines train 2 leaves before the error.
struct FailureCase {
  const char* name;
  const char* arrivalTotals;
  const char* arrivalBlocks;
  const char* departureTotals;
  const char* departureBlocks;
  const char* message;
  std::size_t linesOfFailingTrain;
};

// Only the case name is printed when a parameter has to be shown.
void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.name;
}

// One green train from A back to A at 08:00 and 08:10, A a left band of length 10.
Timetable OneTrainOnA(std::string totals, std::string blocks = "none") {
  // 08:00 and 08:10 sit at y 2400 and 2450, which is 5 rows per minute.
  return {.Categories = {Category("G", Green)},
          .Directions = {Direction("A", true, 10, std::move(totals), std::move(blocks))},
          .Trains = {Train({.number = "1",
                            .category = "G",
                            .from = "A",
                            .to = "A",
                            .arrival = "08:00",
                            .departure = "08:10"})}};
}

// Trains 1 and 3 (category position 0) are fine; train 2 (position 1) fails, between them.
class FailingTrain : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailingTrain, StopsTheRedrawThereKeepingWhatWasDrawn) {
  const FailureCase& c = GetParam();
  Timetable timetable;
  // G holds category position 0 and Os position 1. For example, in "10,x" trains in G read 10,
  // while train 2 reads x.
  timetable.Categories = {Category("G", Green), Category("Os", Blue)};
  timetable.Directions = {Direction("A", true, 10, c.arrivalTotals, c.arrivalBlocks),
                          Direction("D", false, 10, c.departureTotals, c.departureBlocks)};
  timetable.Trains = {Train({.number = "1",
                             .category = "G",
                             .from = "A",
                             .to = "D",
                             .arrival = "08:00",
                             .departure = "08:10"}),
                      Train({.number = "2",
                             .category = "Os",
                             .from = "A",
                             .to = "D",
                             .arrival = "09:00",
                             .departure = "09:10"}),
                      Train({.number = "3",
                             .category = "G",
                             .from = "A",
                             .to = "D",
                             .arrival = "10:00",
                             .departure = "10:10"})};
  RecordingCanvas canvas;
  try {
    RedrawGraph(timetable, canvas);
    FAIL() << "no error";
  } catch (const LumoError& e) {
    EXPECT_STREQ(e.what(), c.message);
  }

  // Two green lines are train 1's arrival and departure legs; with none from train 3, the redraw
  // stopped at train 2.
  std::size_t green = 0;
  std::size_t blue = 0;
  for (const RecordedLine& line : canvas.Lines()) {
    green += line.color == Green;
    blue += line.color == Blue;
  }
  EXPECT_EQ(green, 2u) << "train 1 alone";
  EXPECT_EQ(blue, c.linesOfFailingTrain);
  std::vector<std::string> labels;
  for (const RecordedText& text : canvas.Texts()) {
    // Single-character texts other than the abbreviations A and D are train numbers. Train 1
    // leaves two labels, and "2" appears only when its arrival leg was drawn.
    if (text.text.size() == 1 && text.text != "A" && text.text != "D") labels.push_back(text.text);
  }
  std::vector<std::string> expected = {"1", "1"};
  if (c.linesOfFailingTrain > 0) expected.push_back("2");
  EXPECT_EQ(labels, expected) << "labels drawn";
  const std::vector<std::string> log = canvas.Log();
  // Even after the error, the log ends with the pen reset to black followed by EnsurePicture.
  EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
            (std::vector<std::string>{"SetPenColor 0x000000", "EnsurePicture"}));
}

// "10" has no element at position 1, hence index 1 out of bounds. "7 " fails because of its
// trailing space. A zero total with block 4 divides by zero, while a zero total with no blocks
// gives an invalid operation. Only the last case fails after the arrival leg is drawn, so it
// leaves one blue line.
INSTANTIATE_TEST_SUITE_P(
    Causes, FailingTrain,
    ::testing::Values(FailureCase{"ArrivalTotalNotANumber", "10,x", "none", "10,10", "none",
                                  "'x' is not a valid integer value", 0},
                      FailureCase{"ArrivalTotalsTooShort", "10", "none", "10,10", "none",
                                  "List index out of bounds (1)", 0},
                      FailureCase{"ArrivalBlockNotANumber", "10,5", "10,abc", "10,10", "none",
                                  "'abc' is not a valid integer value", 0},
                      FailureCase{"DepartureTotalNotANumber", "10,5", "none", "10,7 ", "none",
                                  "'7 ' is not a valid integer value", 0},
                      FailureCase{"DepartureBlocksTooShort", "10,5", "none", "10,10", "10",
                                  "List index out of bounds (1)", 0},
                      FailureCase{"ArrivalTotalZero", "10,0", "10,4", "10,10", "none",
                                  "Floating point division by zero", 0},
                      FailureCase{"ArrivalTotalAndBlockZero", "10,0", "none", "10,10", "none",
                                  "Invalid floating point operation", 0},
                      FailureCase{"DepartureTotalZeroAfterTheArrivalLeg", "10,5", "none", "10,0",
                                  "10,3", "Floating point division by zero", 1}),
    [](const ::testing::TestParamInfo<FailureCase>& test) { return std::string(test.param.name); });

// The rethrow lets EXPECT_THROW check the exception type while the catch checks its message.
TEST(RedrawGraph, EmptyTotalRunTimesFailAtPositionZero) {
  const Timetable timetable = OneTrainOnA("none");
  RecordingCanvas canvas;
  EXPECT_THROW(
      {
        try {
          RedrawGraph(timetable, canvas);
        } catch (const LumoError& e) {
          EXPECT_STREQ(e.what(), "'none' is not a valid integer value");
          throw;
        }
      },
      LumoError);
}

// Both ends are sidings, so the zero total causes no error and both legs are drawn flat, from x
// 240 to 140.
TEST(RedrawGraph, SidingLegsNeedNoNonZeroRunTime) {
  Timetable timetable = OneTrainOnA("0", "7");
  timetable.Trains[0].FromSiding = true;
  timetable.Trains[0].ToSiding = true;
  RecordingCanvas canvas;
  EXPECT_NO_THROW(RedrawGraph(timetable, canvas));
  std::vector<RecordedLine> legs;
  for (const RecordedLine& line : canvas.Lines()) {
    if (line.color == Green) legs.push_back(line);
  }
  EXPECT_EQ(legs, (std::vector<RecordedLine>{{240, 2400, 140, 2400, Green},
                                             {240, 2450, 140, 2450, Green}}));
}

// The failed canvas is cleared and redrawn, and its log must equal the fresh canvas's log, so the
// failure leaves no state behind that changes the next redraw.
TEST(RedrawGraph, NextRedrawAfterAFailureIsComplete) {
  Timetable timetable = OneTrainOnA("x");
  RecordingCanvas failed;
  EXPECT_THROW(RedrawGraph(timetable, failed), LumoError);

  timetable.Directions[0].TotalRunTimes = "10";
  RecordingCanvas fresh;
  RedrawGraph(timetable, fresh);
  failed.ClearCalls();
  RedrawGraph(timetable, failed);
  EXPECT_EQ(failed.Log(), fresh.Log());
}

}  // namespace
}  // namespace lumo
