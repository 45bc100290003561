#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graph/clipping.h"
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

constexpr int Max32 = std::numeric_limits<std::int32_t>::max();
constexpr int Min32 = std::numeric_limits<std::int32_t>::min();
constexpr TColor Blue = 0xFF0000;

// Every coordinate handed to the canvas stays within a few thousand pixels of the picture.
void ExpectCoordinatesNearThePicture(const RecordingCanvas& canvas) {
  const int near = 4096;
  const auto inX = [&](int x) { return x >= -near && x <= canvas.Width() + near; };
  const auto inY = [&](int y) { return y >= -near && y <= canvas.Height() + near; };
  for (const CanvasCall& call : canvas.Calls()) {
    using Kind = CanvasCall::Kind;
    if (call.kind == Kind::FillRect) {
      EXPECT_TRUE(inX(call.a) && inY(call.b) && inX(call.c) && inY(call.d)) << call.ToString();
    } else if (call.kind == Kind::MoveTo || call.kind == Kind::LineTo ||
               call.kind == Kind::TextOut) {
      EXPECT_TRUE(inX(call.a) && inY(call.b)) << call.ToString();
    }
  }
}

// Distance in pixels of a point from the infinite line through a and b.
double DistanceFromLine(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  return std::fabs((px - ax) * dy - (py - ay) * dx) / std::hypot(dx, dy);
}

TEST(RedrawGraph, TooWideAGraphFailsBeforeThePictureIsTouched) {
  for (const int distance : {Max32, 998}) {
    Timetable timetable;
    timetable.Directions = {Direction("A", true, distance)};
    RecordingCanvas canvas;
    try {
      RedrawGraph(timetable, canvas);
      FAIL() << "no error for " << distance;
    } catch (const LumoError& e) {
      EXPECT_EQ(e.failure().Kind, FailureKind::GraphTooWide);
      EXPECT_EQ(e.failure().Index, 40 + 20 * std::int64_t{distance} + 20);
    }
    EXPECT_EQ(canvas.Log(), (std::vector<std::string>{"SetPenColor 0x000000", "EnsurePicture"}));
  }

  Timetable widest;
  widest.Directions = {Direction("A", true, 997)};
  RecordingCanvas canvas;
  RedrawGraph(widest, canvas);
  EXPECT_EQ(canvas.Width(), MaxGraphWidth);
}

// Lengths whose sum overflows 32 bits on the way but ends small: the bands lie far outside, the
// picture is 60 pixels of margin and one visible band of length 10 starting at x 60.
TEST(RedrawGraph, HugeLengthsAreWorkedOutIn64BitsAndClipped) {
  Timetable timetable;
  timetable.Categories = {Category("Os", Blue)};
  timetable.Directions = {Direction("Far", true, Max32, "10"), Direction("Back", true, Min32, "10"),
                          Direction("Near", false, 10, "10")};
  timetable.Trains = {Train({.number = "1",
                             .category = "Os",
                             .from = "Far",
                             .to = "Back",
                             .arrival = "10:00",
                             .departure = "10:30"}),
                      Train({.number = "2",
                             .category = "Os",
                             .from = "Near",
                             .to = "Near",
                             .arrival = "10:00",
                             .departure = "10:30"})};
  RecordingCanvas canvas;
  RedrawGraph(timetable, canvas);

  EXPECT_EQ(canvas.Width(), 280);
  const std::vector<std::string> log = canvas.Log();
  EXPECT_NE(std::find(log.begin(), log.end(), "FillRect 60 0 260 7200"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "TextOut 231 2 Near"), log.end());
  ExpectCoordinatesNearThePicture(canvas);
  std::vector<RecordedLine> legs;
  for (const RecordedLine& line : canvas.Lines()) {
    if (line.color == Blue) legs.push_back(line);
  }
  // Far's station line lies 4e10 pixels out and its far edge at x 40; Back's station line is at
  // x 40 and its far edge 4e10 pixels out. Both legs of train 1 are cut at the clip margin.
  EXPECT_EQ(legs, (std::vector<RecordedLine>{{2328, 2950, 40, 2950, Blue},
                                             {40, 3150, 2328, 3150, Blue},
                                             {60, 3000, 260, 2950, Blue},
                                             {60, 3150, 260, 3200, Blue}}));
}

TEST(RedrawGraph, HugeRunTimesAreClippedAlongTheTrueLine) {
  Timetable timetable;
  timetable.Categories = {Category("Os", Blue)};
  // Station x 240; ratio block/total of 2^31-1 puts the block point 4e11 pixels out.
  timetable.Directions = {Direction("A", true, 10, "1", std::to_string(Max32)),
                          Direction("B", false, 10, std::to_string(Max32), "none")};
  timetable.Trains = {Train({.number = "1",
                             .category = "Os",
                             .from = "A",
                             .to = "B",
                             .arrival = "10:00",
                             .departure = "10:30"})};
  RecordingCanvas canvas;
  RedrawGraph(timetable, canvas);
  ExpectCoordinatesNearThePicture(canvas);

  std::vector<RecordedLine> legs;
  for (const RecordedLine& line : canvas.Lines()) {
    if (line.color == Blue) legs.push_back(line);
  }
  ASSERT_EQ(legs.size(), 3u);
  // Arrival: from (240, 3000) towards (240 - 20 * 10 * 2^31, 3000 - 5 * 2^31).
  EXPECT_EQ(legs[0].x0, 240);
  EXPECT_EQ(legs[0].y0, 3000);
  EXPECT_LE(
      DistanceFromLine(legs[0].x1, legs[0].y1, 240, 3000, 240 - 200.0 * Max32, 3000 - 5.0 * Max32),
      1.0);
  // Dotted on from the block point back to the far point (40, 2995).
  EXPECT_EQ(legs[1].style, PenStyle::Dot);
  EXPECT_EQ(legs[1].x1, 40);
  EXPECT_EQ(legs[1].y1, 2995);
  EXPECT_LE(
      DistanceFromLine(legs[1].x0, legs[1].y0, 240 - 200.0 * Max32, 3000 - 5.0 * Max32, 40, 2995),
      1.0);
  // Departure: from (260, 3150) straight to the far edge 5 * (2^31 - 1) rows below.
  EXPECT_EQ(legs[2].x0, 260);
  EXPECT_EQ(legs[2].y0, 3150);
  EXPECT_LE(DistanceFromLine(legs[2].x1, legs[2].y1, 260, 3150, 460, 3150 + 5.0 * Max32), 1.0);
  EXPECT_GT(legs[2].y1, GraphHeight);
}

TEST(RedrawGraph, NegativeLengthsAndRunTimesDoNotCrash) {
  Timetable timetable;
  timetable.Categories = {Category("Os", Blue)};
  timetable.Directions = {Direction("A", true, 30, std::to_string(Min32), "-3"),
                          Direction("N", false, -10, "-7", "none")};
  timetable.Trains = {Train({.number = "1",
                             .category = "Os",
                             .from = "A",
                             .to = "N",
                             .arrival = "10:00",
                             .departure = "10:30"})};
  timetable.Trains[0].Arrival = std::numeric_limits<float>::infinity();
  timetable.Trains[0].Departure = std::numeric_limits<float>::quiet_NaN();
  RecordingCanvas canvas;
  RedrawGraph(timetable, canvas);
  ExpectCoordinatesNearThePicture(canvas);
  EXPECT_EQ(canvas.Width(), 40 + 620 - 180);
}

TEST(ClipSegment, KeepsInsideSegmentsAndCutsOthersOnTheirLine) {
  const ClipBox box{0, 0, 100, 100};
  const Segment64 inside{{10, 10}, {90, 40}};
  EXPECT_EQ(ClipSegment(inside, box), inside);
  EXPECT_EQ(ClipSegment({{-50, 50}, {150, 50}}, box), (Segment64{{0, 50}, {100, 50}}));
  EXPECT_EQ(ClipSegment({{50, 50}, {50, -1'000'000'000'000}}, box), (Segment64{{50, 50}, {50, 0}}));
  EXPECT_EQ(ClipSegment({{-10, -10}, {-5, 200}}, box), std::nullopt);
  EXPECT_EQ(ClipSegment({{200, 0}, {0, 200}}, box), (Segment64{{100, 100}, {100, 100}}));
  // The cut end lies at y 66.7 and is rounded, not truncated, in either direction.
  EXPECT_EQ(ClipSegment({{0, 0}, {150, 100}}, box), (Segment64{{0, 0}, {100, 67}}));
  EXPECT_EQ(ClipSegment({{150, 100}, {0, 0}}, box), (Segment64{{100, 67}, {0, 0}}));
}

TEST(RoundHalfEven, RoundsHalvesToEvenAndStaysFinite) {
  EXPECT_EQ(RoundHalfEven(12.5), 12);
  EXPECT_EQ(RoundHalfEven(13.5), 14);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.4999), 2);
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
  EXPECT_EQ(RoundHalfEven(1e300), std::int64_t{1} << 60);
  EXPECT_EQ(RoundHalfEven(-std::numeric_limits<double>::infinity()), -(std::int64_t{1} << 60));
}

}  // namespace
}  // namespace lumo
