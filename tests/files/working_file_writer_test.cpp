/*
 * Checks the text the working-file writer produces. The example timetable must come out line for
 * line and byte for byte. An empty timetable must give nothing. Lines must be grouped as
 * categories, then directions, then trains, whatever order the lists were filled in. Integers are
 * written in full decimal, flags as 1, and FormatTimeText drops milliseconds and whole days.
 */
#include <gtest/gtest.h>

#include <climits>

#include "files/working_file.h"
#include "model/text_lines.h"
#include "support/example_timetables.h"

namespace lumo {
namespace {

using test::Clock;

TEST(WorkingFileWriter, WritesTheExampleByteForByte) {
  const Timetable timetable = test::ExampleTimetable();
  EXPECT_EQ(FormatWorkingFile(timetable), test::ExampleLines());
  EXPECT_EQ(WorkingFileBytes(timetable), JoinLines(test::ExampleLines()));
}

TEST(WorkingFileWriter, EmptyTimetableGivesNoBytes) {
  EXPECT_TRUE(FormatWorkingFile({}).empty());
  EXPECT_EQ(WorkingFileBytes({}), "");
}

TEST(WorkingFileWriter, GroupsLinesByKindInListOrder) {
  Timetable t;
  t.Trains.push_back(test::ExampleTimetable().Trains[0]);
  t.Trains[0].From = "X";  // no such direction: written all the same
  // Directions are pushed before and after the category, yet both are written after it, keeping
  // their list order.
  t.Directions.push_back({"d2", "1", "1", "none", "s", false, 0});
  t.Categories.push_back({"c1", "a", "b", "c", "d", 0, 0});
  t.Directions.push_back({"d1", "1", "1", "none", "s", false, 0});
  const auto lines = FormatWorkingFile(t);
  // One line per record: one category, two directions and one train.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[0].starts_with("cat c1 "));
  EXPECT_TRUE(lines[1].starts_with("dir d2 "));
  EXPECT_TRUE(lines[2].starts_with("dir d1 "));
  EXPECT_TRUE(lines[3].starts_with("train X B "));
}

TEST(WorkingFileWriter, WritesIntegersFlagsAndPolishLetters) {
  Timetable t;
  // The literal is split because "\xF3d" would be read as a single hex escape that swallows the
  // 'd'.
  t.Categories.push_back(
      {"\xB3\xF3"
       "d\x9F",
       "'q\"", "none", "none", "none", -1, INT_MIN});
  t.Categories.push_back({"x", "x", "x", "x", "x", INT_MAX, 0});
  // The field order differs from the record order. {"A","1","1","none","S",true,-40} is written as
  // "dir A 1 1 none 1 -40 S": the flag becomes 1 and the fifth text moves to the end.
  t.Directions.push_back({"A", "1", "1", "none", "S", true, -40});
  EXPECT_EQ(FormatWorkingFile(t), (std::vector<std::string>{
                                      "cat \xB3\xF3"
                                      "d\x9F 'q\" none none none -1 -2147483648",
                                      "cat x x x x x 2147483647 0",
                                      "dir A 1 1 none 1 -40 S",
                                  }));
}

TEST(TimeText, DropsTheMillisecondsOfTheStoredTime) {
  // 7:00 and 7:06 come out a second early because the stored float lies just under the whole
  // minute. Values of 1 or more, and negative values, wrap into a single day, so 1.25 and -0.25
  // give 06:00 and 18:00.
  const std::pair<float, const char*> cases[] = {
      {Clock("6:30"), "06:30:00"},
      {Clock("7:00"), "06:59:59"},
      {Clock("7:06"), "07:05:59"},
      {Clock("0:00"), "00:00:00"},
      {Clock("12:00"), "12:00:00"},
      {Clock("23:59:59"), "23:59:59"},
      {Clock("0:00:01,900"), "00:00:01"},
      {0.99999994f, "23:59:59"},  // the largest value below a whole day
      {1.25f, "06:00:00"},        // whole days drop out
      {-0.25f, "18:00:00"},
  };
  for (const auto& [time, text] : cases) EXPECT_EQ(FormatTimeText(time), text) << time;
}

}  // namespace
}  // namespace lumo
