#include <gtest/gtest.h>

#include "graph/redraw_graph.h"
#include "support/recording_canvas.h"
#include "support/timetable_builder.h"

namespace lumo {
namespace {

using test::Category;
using test::Direction;
using test::Train;

// A file may hold texts of megabytes; the graph hands the canvas no more of one than the widest
// picture can show, so that laying it out stays quick.
TEST(LongLabels, OnlyTheStartOfAHugeTextIsDrawn) {
  const std::string huge = "3101" + std::string(1u << 20, '7');
  const Timetable t{.Categories = {Category("Os", 255)},
                    .Directions = {Direction(huge, true, 4, "6"), Direction("B", false, 6, "8")},
                    .Trains = {Train({.number = huge, .category = "Os", .from = huge, .to = "B"})}};

  RecordingCanvas canvas;
  RedrawGraph(t, canvas);
  std::vector<RecordedText> labels;
  for (const RecordedText& text : canvas.Texts()) {
    if (text.text.starts_with("3101")) labels.push_back(text);
  }
  ASSERT_EQ(labels.size(), 3u);  // the band's abbreviation, the arrival and departure labels
  for (const RecordedText& label : labels) {
    EXPECT_EQ(label.text, huge.substr(0, 16384));
  }
  // The band's abbreviation starts 5 pixels into the band; the train's labels stay centred on
  // the far ends of their legs, (40, -30) and (260, 40).
  EXPECT_EQ(labels[0].x, 45);
  const int half = 16384 * RecordingCanvas::PixelsPerByte / 2;
  EXPECT_EQ(labels[1].x, 40 - half);
  EXPECT_EQ(labels[2].x, 260 - half);
}

}  // namespace
}  // namespace lumo
