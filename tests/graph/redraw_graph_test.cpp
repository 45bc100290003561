/*
 * Checks RedrawGraph by drawing timetables onto a RecordingCanvas and comparing the recorded
 * calls, lines and texts with exact pixel values. The expectations fix the geometry: a 40-pixel
 * time column, 20 pixels per unit of direction length with a 20-pixel gap after each band, and 5
 * pixels per minute over a 7200-pixel day. Left bands are laid out before right bands. Each
 * train's arrival and departure legs use run and block times picked by its category's position in
 * the timetable. The TrainLegs fixture keeps one timetable and canvas and clears the recorded
 * calls before each draw.
 */
#include "graph/redraw_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "support/recorded_printing.h"
#include "support/recording_canvas.h"
#include "support/timetable_builder.h"

namespace lumo {
namespace {

using test::Category;
using test::Direction;
using test::Train;

// The colour packs red in the low byte, so 0xFF0000 is pure blue and TrainLegs' 0x0000FF is pure
// red.
constexpr TColor Blue = 0xFF0000;  // red + 256 * green + 65536 * blue

// Keeps the canvas's drawing order, so the legs of one train can be compared as an ordered list.
std::vector<RecordedLine> LinesOfColor(const RecordingCanvas& canvas, TColor color) {
  std::vector<RecordedLine> result;
  for (const RecordedLine& line : canvas.Lines()) {
    if (line.color == color) result.push_back(line);
  }
  return result;
}

RecordedLine Solid(int x0, int y0, int x1, int y1, TColor color = BlackColor, int width = 1) {
  return {x0, y0, x1, y1, color, width, PenStyle::Solid};
}

RecordedLine Dotted(int x0, int y0, int x1, int y1, TColor color) {
  return {x0, y0, x1, y1, color, 1, PenStyle::Dot};
}

// Vertical full-height lines: the station lines, in the order drawn.
std::vector<int> StationLines(const RecordingCanvas& canvas) {
  std::vector<int> xs;
  for (const RecordedLine& line : canvas.Lines()) {
    // Only the station lines span the whole height; the time grid lines and train legs never start
    // at y 0 and end at GraphHeight.
    if (line.x0 == line.x1 && line.y0 == 0 && line.y1 == GraphHeight) xs.push_back(line.x0);
  }
  return xs;
}

// A blue train arriving at 10:00 from the one band and leaving at 10:05 to no band.
Timetable ArrivalAtTen(TDirection band, std::string number) {
  // The destination "nowhere" names no direction, so only the arrival leg is drawn, as
  // MissingDirectionOrCategory shows for unknown abbreviations.
  TTrain train = Train({.number = std::move(number),
                        .category = "Os",
                        .from = band.Abbrev.Str(),
                        .to = "nowhere",
                        .arrival = "10:00",
                        .departure = "10:05"});
  return {.Categories = {Category("Os", Blue)},
          .Directions = {std::move(band)},
          .Trains = {std::move(train)}};
}

TEST(RedrawGraph, OneLeftBandOfLengthTen) {
  Timetable timetable;
  timetable.Directions = {Direction("A", true, 10)};
  RecordingCanvas canvas;
  RedrawGraph(timetable, canvas);

  const std::vector<std::string> log = canvas.Log();
  ASSERT_GE(log.size(), 10u);
  // Width 260 is 40 for the time column, 10 * 20 for the band and a 20-pixel gap; height 7200 is
  // 24 hours at 300 pixels each.
  EXPECT_EQ(log[0], "SetSize 260 7200");
  const std::vector<std::string> frame(log.begin() + 1, log.begin() + 6);
  EXPECT_EQ(frame,
            (std::vector<std::string>{"SetPenColor 0x000000", "SetPenWidth 1", "SetPenStyle Solid",
                                      "SetBrushColor 0xF0F0F0", "FillRect 0 0 260 7200"}));
  EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
            (std::vector<std::string>{"SetPenColor 0x000000", "EnsurePicture"}));

  const std::vector<RecordedText> texts = canvas.Texts();
  // One time label every ten minutes gives 144 labels, plus the one band abbreviation.
  ASSERT_EQ(texts.size(), 145u);
  EXPECT_EQ(texts[0], (RecordedText{5, 2, "00:00", ButtonFaceColor}));
  // A label sits 5 pixels above its grid line (10 minutes = 50 pixels, so 45), except the first,
  // which is drawn at y 2 and not at -5.
  EXPECT_EQ(texts[1], (RecordedText{5, 45, "00:10", ButtonFaceColor}));
  // Label 67 is 670 minutes, 11:10, at 67 * 50 - 5 = 3345.
  EXPECT_EQ(texts[67], (RecordedText{5, 3345, "11:10", ButtonFaceColor}));
  EXPECT_EQ(texts[143], (RecordedText{5, 7145, "23:50", ButtonFaceColor}));
  EXPECT_EQ(texts[144], (RecordedText{45, 2, "A", WhiteColor}));

  const auto band = std::find(log.begin(), log.end(), "FillRect 40 0 240 7200");
  ASSERT_NE(band, log.end());
  EXPECT_EQ(*(band - 1), "SetBrushColor 0xFFFFFF");

  const std::vector<RecordedLine> lines = canvas.Lines();
  // 143 grid lines, one every ten minutes after midnight, then the station line. Each sixth line,
  // the full hour, is 2 pixels wide.
  ASSERT_EQ(lines.size(), 144u);
  for (int j = 1; j <= 143; ++j) {
    EXPECT_EQ(lines[static_cast<std::size_t>(j - 1)],
              Solid(40, 50 * j, 240, 50 * j, BlackColor, j % 6 == 0 ? 2 : 1))
        << j;
  }
  // A left band's station line is on its right edge, at 40 + 200.
  EXPECT_EQ(lines[143], Solid(240, 0, 240, 7200));
}

TEST(RedrawGraph, OneRightBandHasItsStationLineFirst) {
  Timetable timetable;
  timetable.Directions = {Direction("AB", false, 10)};
  RecordingCanvas canvas;
  RedrawGraph(timetable, canvas);

  EXPECT_EQ(canvas.Width(), 260);
  const RecordedText abbrev = canvas.Texts().back();
  EXPECT_EQ(abbrev.text, "AB");
  EXPECT_EQ(abbrev.y, 2);
  // A right band's abbreviation ends 5 pixels before the band's right edge, 240, while a left
  // band's starts 5 pixels after its left edge.
  EXPECT_EQ(abbrev.x + canvas.TextWidth("AB"), 235);
  // A right band's station line is on its left edge.
  EXPECT_EQ(StationLines(canvas), std::vector<int>{40});
  EXPECT_EQ(canvas.Lines().front(), Solid(40, 50, 240, 50));
}

TEST(RedrawGraph, LeftBandsComeFirstInListOrderThenRightBands) {
  Timetable timetable;
  timetable.Directions = {Direction("R", false, 1), Direction("L1", true, 2),
                          Direction("L2", true, 3)};
  RecordingCanvas canvas;
  RedrawGraph(timetable, canvas);

  // Time column, then L1 (2 units, 40 pixels), L2 (60) and R (20), each followed by a 20-pixel
  // gap.
  EXPECT_EQ(canvas.Width(), 40 + 40 + 60 + 80);
  std::vector<std::string> fills;
  for (const std::string& entry : canvas.Log()) {
    if (entry.starts_with("FillRect")) fills.push_back(entry);
  }
  // The first fill is the whole picture's background; the others are the bands, in layout order.
  EXPECT_EQ(fills,
            (std::vector<std::string>{"FillRect 0 0 220 7200", "FillRect 40 0 80 7200",
                                      "FillRect 100 0 160 7200", "FillRect 180 0 200 7200"}));
  // Station lines follow the list, not the band order.
  EXPECT_EQ(StationLines(canvas), (std::vector<int>{180, 80, 160}));
  const std::vector<RecordedText> texts = canvas.Texts();
  EXPECT_EQ(texts[144], (RecordedText{45, 2, "L1", WhiteColor}));
  EXPECT_EQ(texts[145], (RecordedText{105, 2, "L2", WhiteColor}));
  // "R" is 6 pixels wide here, so it starts at the band's right edge, 200, minus its width, minus
  // 5.
  EXPECT_EQ(texts[146], (RecordedText{200 - 6 - 5, 2, "R", WhiteColor}));
}

TEST(RedrawGraph, DirectionOfLengthZeroKeepsItsGapStationLineAndAbbreviation) {
  Timetable timetable;
  timetable.Directions = {Direction("Z", true, 0)};
  RecordingCanvas canvas;
  RedrawGraph(timetable, canvas);

  // A zero-length band takes no width, but its 20-pixel gap remains: 40 + 0 + 20.
  EXPECT_EQ(canvas.Width(), 60);
  EXPECT_EQ(StationLines(canvas), std::vector<int>{40});
  EXPECT_EQ(canvas.Texts().back(), (RecordedText{45, 2, "Z", WhiteColor}));
  for (const RecordedLine& line : canvas.Lines()) {
    if (line.y0 != 0) {
      EXPECT_EQ(line.x0, line.x1) << "a grid line with a length";
    }
  }
}

TEST(RedrawGraph, WithoutDirectionsThePictureBecomesBlankAtTheControlSize) {
  for (const std::vector<TDirection>& directions :
       {std::vector<TDirection>{}, std::vector<TDirection>{Direction("N", true, -1)},
        std::vector<TDirection>{Direction("P", true, 5), Direction("N", false, -7)}}) {
    Timetable timetable;
    timetable.Directions = {Direction("A", true, 10)};
    RecordingCanvas canvas;
    RedrawGraph(timetable, canvas);  // an earlier graph that must not stay
    ASSERT_EQ(canvas.Width(), 260);
    canvas.ClearCalls();

    timetable.Directions = directions;
    timetable.Categories = {Category("Os", Blue)};
    timetable.Trains = {Train({.number = "1",
                               .category = "Os",
                               .from = "N",
                               .to = "N",
                               .arrival = "10:00",
                               .departure = "10:05"})};
    RedrawGraph(timetable, canvas);
    // A negative length anywhere blanks the picture, as do no directions at all; the train is not
    // drawn either.
    EXPECT_EQ(canvas.Log(),
              (std::vector<std::string>{"ClearPicture", "SetPenColor 0x000000", "EnsurePicture"}));
    // The blank picture takes the canvas's control size, not the earlier 260 by 7200 graph.
    EXPECT_EQ(canvas.Width(), 137);
    EXPECT_EQ(canvas.Height(), 129);
  }
}

// Arrival 10:00 from a left band of length 10 (station x 240), total 10, block 4.
TEST(RedrawGraph, ArrivalWithBlockPointAndDottedFarStretch) {
  const Timetable timetable = ArrivalAtTen(Direction("L", true, 10, "10", "4"), "3101");
  RecordingCanvas canvas;
  RedrawGraph(timetable, canvas);

  // 10:00 is y 3000. The block point is 4 of 10 minutes back: 200 * 4 / 10 = 80 pixels across and
  // 4 * 5 = 20 up. The rest of the run, to the far end at y 3000 - 50, is dotted.
  EXPECT_EQ(LinesOfColor(canvas, Blue), (std::vector<RecordedLine>{
                                            Solid(240, 3000, 160, 2980, Blue),
                                            Dotted(160, 2980, 40, 2950, Blue),
                                        }));
  // The number sits 14 pixels above the far end, shifted 12 pixels left of its x.
  EXPECT_EQ(canvas.Texts().back(), (RecordedText{40 - 12, 2936, "3101", WhiteColor}));
  const std::vector<std::string> log = canvas.Log();
  const auto dotted = std::find(log.begin(), log.end(), "SetPenStyle Dot");
  ASSERT_NE(dotted, log.end());
  // Dot style, colour, the line itself, then solid again, so the next line is not dotted.
  EXPECT_EQ(*(dotted + 3), "SetPenStyle Solid");
}

// Block points that fall between pixels are rounded, halves to even: an arrival at 10:00 from a
// left band, whose station line is at x 40 + 20 * distance.
TEST(RedrawGraph, BlockPointsBetweenPixelsAreRounded) {
  const struct {
    int distance, total, block;
    // Across is the band width times block / total; up is the block time at 5 pixels per minute.
    int across, up;  // from the station point to the block point
  } cases[] = {
      {1, 8, 1, 2, 5},      // 2.5 pixels across: to the even 2
      {10, 3, 1, 67, 5},    // 66.7 pixels across
      {10, 13, 3, 46, 15},  // 15.000000000000002 rows up
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.distance) + " " + std::to_string(c.total) + " " +
                 std::to_string(c.block));
    const Timetable timetable = ArrivalAtTen(
        Direction("L", true, c.distance, std::to_string(c.total), std::to_string(c.block)), "1");
    RecordingCanvas canvas;
    RedrawGraph(timetable, canvas);
    // The station line lies at the left band's right edge.
    const int station = 40 + 20 * c.distance;
    EXPECT_EQ(LinesOfColor(canvas, Blue),
              (std::vector<RecordedLine>{
                  Solid(station, 3000, station - c.across, 3000 - c.up, Blue),
                  Dotted(station - c.across, 3000 - c.up, 40, 3000 - 5 * c.total, Blue)}));
  }
}

TEST(RedrawGraph, SidingArrivalGoesHalfWayOutAndHalfTheRunTimeBack) {
  Timetable timetable = ArrivalAtTen(Direction("R", false, 10, "5", "2"), "7");
  timetable.Trains[0].FromSiding = true;
  RecordingCanvas canvas;
  RedrawGraph(timetable, canvas);

  // From a siding, the leg runs half the band out (100 pixels) and half the run time back: 5 / 2
  // minutes is 12.5 pixels, rounded to 12. No block point or dotted part is drawn.
  EXPECT_EQ(LinesOfColor(canvas, Blue),
            (std::vector<RecordedLine>{Solid(40, 3000, 140, 2988, Blue)}));
  // As for an arrival, the number is 14 above the leg's end; "7" is shifted 3 to the left.
  EXPECT_EQ(canvas.Texts().back(), (RecordedText{140 - 3, 2974, "7", WhiteColor}));
}

// Two categories (positions 0 and 1) and a left and a right band of length 10: left station
// x 240, right station x 260.
class TrainLegs : public ::testing::Test {
 protected:
  static constexpr TColor Red = 0x0000FF;
  TrainLegs() {
    timetable_.Categories = {Category("Os", Blue), Category("TK", Red)};
    // The comma-separated totals and blocks are indexed by category position: on L, Os runs 10
    // with block 4 and TK runs 20 with block 20.
    timetable_.Directions = {Direction("L", true, 10, "10,20", "4,20"),
                             Direction("R", false, 10, "8,12", "none")};
  }
  // Train 1, arriving at 10:00 and leaving at 10:30.
  static TTrain HalfHourStop(const char* category, const char* from, const char* to) {
    return Train({.number = "1",
                  .category = category,
                  .from = from,
                  .to = to,
                  .arrival = "10:00",
                  .departure = "10:30"});
  }
  std::vector<RecordedLine> Draw(const TTrain& train) {
    timetable_.Trains = {train};
    canvas_.ClearCalls();
    RedrawGraph(timetable_, canvas_);
    std::vector<RecordedLine> lines = LinesOfColor(canvas_, Blue);
    // Blue lines come before red ones, whatever the drawing order between them.
    for (const RecordedLine& line : LinesOfColor(canvas_, Red)) lines.push_back(line);
    return lines;
  }
  Timetable timetable_;
  RecordingCanvas canvas_;
};

TEST_F(TrainLegs, DepartureRunsForwardInTimeAndCarriesItsLabel) {
  TTrain train = Train({.number = "3101",
                        .category = "Os",
                        .from = "L",
                        .to = "R",
                        .arrival = "10:00",
                        .departure = "10:30"});
  // 10:30 is y 3150. The departure to R runs Os's 8 minutes, 40 pixels down, across the whole
  // right band.
  EXPECT_EQ(Draw(train), (std::vector<RecordedLine>{
                             Solid(240, 3000, 160, 2980, Blue), Dotted(160, 2980, 40, 2950, Blue),
                             Solid(260, 3150, 460, 3190, Blue),  // block "none": all solid
                         }));
  // A departure's number sits 2 pixels below the leg's end, not 14 above it as for an arrival.
  EXPECT_EQ(canvas_.Texts().back(), (RecordedText{460 - 12, 3192, "3101", WhiteColor}));

  train.DepNumber = "3102";
  Draw(train);
  // DepNumber replaces the train number on the departure label.
  EXPECT_EQ(canvas_.Texts().back(), (RecordedText{460 - 12, 3192, "3102", WhiteColor}));

  train.ToSiding = true;  // run time 8: Round(20) down, half the band out
  EXPECT_EQ(Draw(train).back(), Solid(260, 3150, 360, 3170, Blue));
}

TEST_F(TrainLegs, DepartureCategoryChoosesRunTimesButNeverTheColour) {
  TTrain train = HalfHourStop("Os", "R", "L");
  train.DepCatAbbrev = "TK";  // position 1: total 20, block 20 on L
  // A block equal to the run time leaves no dotted stretch. The departure keeps the arrival
  // category's blue although TK is red.
  EXPECT_EQ(Draw(train), (std::vector<RecordedLine>{
                             Solid(260, 3000, 460, 2960, Blue),
                             Solid(240, 3150, 40, 3250, Blue),
                         }));
  train.DepCatAbbrev = "unknown";  // falls back to the arrival category's position 0
  EXPECT_EQ(Draw(train), (std::vector<RecordedLine>{
                             Solid(260, 3000, 460, 2960, Blue),
                             Solid(240, 3150, 160, 3170, Blue),
                             Dotted(160, 3170, 40, 3200, Blue),
                         }));
}

TEST_F(TrainLegs, MissingDirectionOrCategory) {
  // An unknown source direction suppresses both legs, even though R is known.
  EXPECT_TRUE(Draw(HalfHourStop("Os", "X", "R")).empty());
  // Category abbreviations match case-sensitively, so "os" finds nothing and nothing is drawn.
  EXPECT_TRUE(Draw(HalfHourStop("os", "L", "R")).empty());
  // TK on R runs 12 minutes, 60 pixels; the departure to the unknown X is left out.
  EXPECT_EQ(Draw(HalfHourStop("TK", "R", "X")),
            (std::vector<RecordedLine>{Solid(260, 3000, 460, 2940, Red)}));
  EXPECT_EQ(canvas_.Texts().back().text, "1");
}

TEST_F(TrainLegs, LastDirectionAndCategoryOfAnAbbreviationWin) {
  timetable_.Directions.push_back(Direction("L", false, 5, "6,7,9", "none"));  // station x 480
  timetable_.Categories.push_back(Category("Os", Red));                        // position 2
  // The added right band L follows R at 480, and the added Os at position 2 picks its third total,
  // 9, which is 45 pixels, drawn red.
  EXPECT_EQ(Draw(HalfHourStop("Os", "L", "X")),
            (std::vector<RecordedLine>{Solid(480, 3000, 580, 2955, Red)}));
}

TEST_F(TrainLegs, LegsNearMidnightRunOffThePictureWithoutWrapping) {
  const std::vector<RecordedLine> lines = Draw(Train({.number = "1",
                                                      .category = "TK",
                                                      .from = "R",
                                                      .to = "R",
                                                      .arrival = "00:05",
                                                      .departure = "23:55"}));
  // 00:05 is y 25 and 23:55 is y 7175; the 60-pixel legs go to -35 and 7235 rather than continuing
  // on the other side of midnight.
  EXPECT_EQ(lines, (std::vector<RecordedLine>{Solid(260, 25, 460, -35, Red),
                                              Solid(260, 7175, 460, 7235, Red)}));
}

}  // namespace
}  // namespace lumo
