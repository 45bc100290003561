/*
 * Generates random timetables, saves each one, and checks that it loads back unchanged. Each
 * timetable is turned into bytes with WorkingFileBytes, checked against the joined
 * FormatWorkingFile lines, read back through CutLines and ParseWorkingFile, and compared with the
 * saved copy once its times are cut to whole seconds. A second test types every second of the day
 * as text. It then cycles each one through FormatTimeText and ParseTime until the value stops
 * changing, and bounds how many seconds are lost on the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "files/working_file.h"
#include "model/conversions.h"
#include "model/text_lines.h"

namespace lumo {
namespace {

// Random timetables whose texts hold any byte a field can hold: Polish letters, quotes, tabs,
// keywords, digits, "none".
class RandomTimetables {
 public:
  // A fixed seed makes every run draw the same sequence, so a failing round can be reproduced.
  explicit RandomTimetables(std::uint32_t seed) : random_(seed) {}

  // List sizes fall in 0..5, 0..5 and 0..29, so empty lists occur too. Each brace list fills the
  // record's fields in declaration order: five texts and two integers per category, and 21 values
  // per train including two times and three flags.
  Timetable Next() {
    Timetable t;
    t.Categories.resize(Below(6));
    t.Directions.resize(Below(6));
    t.Trains.resize(Below(30));
    for (auto& c : t.Categories) {
      c = {Text(), Text(), Text(), Text(), Text(), Integer(), Integer()};
    }
    for (auto& d : t.Directions) {
      d = {Text(), Text(), Text(), Text(), Text(), Flag(), Integer()};
    }
    for (auto& r : t.Trains) {
      r = {Text(), Text(), Text(), Time(), Time(), Text(), Text(), Text(), Text(), Text(), Text(),
           Text(), Text(), Flag(), Flag(), Flag(), Text(), Text(), Text(), Text(), Text()};
    }
    return t;
  }

 private:
  // Gives a value in [0, n), so n must not be zero.
  std::size_t Below(std::size_t n) { return random_() % n; }

  std::string Text() {
    static const char* const whole[] = {"none", "cat", "train", "_", "'", "\"", "''", "-1", "$FF"};
    // One text in five is a whole token from this table rather than a random one.
    if (Below(5) == 0) return whole[Below(std::size(whole))];
    static const std::string letters =
        "\xA5\xB9\xC6\xE6\xCA\xEA\xA3\xB3\xD1\xF1\xD3\xF3\x8C\x9C\x8F\x9F\xAF\xBF"
        "'\"'\"_\t,-";
    // Texts are 1 to 10 bytes long, so none is empty.
    std::string text(1 + Below(10), ' ');
    for (char& c : text) {
      // A third of the bytes come from the letters table. The rest are any byte from 1 to 255, so
      // a zero byte never appears. Space, CR and LF are drawn again, while every other byte, tab
      // included, has to survive the round trip.
      do {
        c = Below(3) == 0 ? letters[Below(letters.size())] : static_cast<char>(1 + Below(255));
      } while (c == ' ' || c == '\r' || c == '\n');
    }
    return text;
  }

  std::int32_t Integer() {
    // A third of the integers are range extremes. The rest are raw 32-bit draws, so negative
    // values are as common as positive ones.
    static const std::int32_t extremes[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX};
    if (Below(3) == 0) return extremes[Below(std::size(extremes))];
    return static_cast<std::int32_t>(random_());
  }

  bool Flag() { return Below(2) == 1; }

  float Time() {
    // Cases 2 and 3 both fall to the uniform draw, so half of all times carry arbitrary fractions
    // of a second.
    switch (Below(4)) {
      case 0:  // typed to the minute
        return static_cast<float>(static_cast<double>(Below(1440)) / 1440.0);
      case 1: {
        static const float edges[] = {0.0f, 0.99999994f, 0.5f, 1.0f / 86400};
        return edges[Below(std::size(edges))];
      }
      default:
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
    }
  }

  std::mt19937 random_;
};

// The time as it reads back: the whole second that its text shows.
float WholeSecond(float time) {
  // Dividing the millisecond count by 1000 keeps only the whole seconds before the result is
  // turned back into a fraction of a day. For example, 0.5 gives 43200000 ms, then 43200 s, then
  // 0.5 again.
  return static_cast<float>(static_cast<double>(TimeOfDayMilliseconds(time) / 1000) / 86400);
}

TEST(WorkingFileRoundTrip, SavedTimetablesLoadBackEqual) {
  RandomTimetables timetables(20240501);
  for (int round = 0; round < 300; ++round) {
    const Timetable saved = timetables.Next();
    const std::string bytes = WorkingFileBytes(saved);
    // Both writer entry points must give the same bytes.
    ASSERT_EQ(bytes, JoinLines(FormatWorkingFile(saved)));

    Timetable loaded;
    ASSERT_NO_THROW(ParseWorkingFile(CutLines(bytes), loaded)) << bytes;

    // Saved text holds times only to the second, so the expected arrivals and departures are cut
    // the same way.
    Timetable expected = saved;
    for (auto& train : expected.Trains) {
      train.Arrival = WholeSecond(train.Arrival);
      train.Departure = WholeSecond(train.Departure);
    }
    ASSERT_EQ(loaded, expected) << bytes;
  }
}

// Over repeated saves and loads a time typed to the second never gains, loses at most 3 seconds
// in all, then stays put; one typed to the minute still shows that minute.
TEST(WorkingFileRoundTrip, TimesDriftAtMostThreeSeconds) {
  int worstLoss = 0;
  for (int second = 0; second < 86400; ++second) {
    char typed[9];
    // The buffer holds "HH:MM:SS" (8 characters) plus the terminator.
    std::snprintf(typed, sizeof typed, "%02d:%02d:%02d", second / 3600, second / 60 % 60,
                  second % 60);
    float time = static_cast<float>(ParseTime(typed));
    int cycles = 0;
    // Keeps reloading until a reload returns the same float; a time still changing after five
    // reloads fails the test.
    for (;; ++cycles) {
      const float reloaded = static_cast<float>(ParseTime(FormatTimeText(time)));
      if (reloaded == time) break;
      ASSERT_LT(cycles, 5) << typed;
      time = reloaded;
    }
    // The loss is counted in whole seconds between the typed second and the second the settled
    // time shows.
    const int loss = second - static_cast<int>(TimeOfDayMilliseconds(time) / 1000);
    ASSERT_GE(loss, 0) << typed;
    ASSERT_LE(loss, 3) << typed;
    worstLoss = std::max(worstLoss, loss);
    // On each minute boundary, the clock text must still show the typed hours and minutes, which
    // are the first five characters of the typed text.
    if (second % 60 == 0) {
      ASSERT_EQ(FormatClock(time), std::string(typed, 5)) << typed;
    }
  }
  EXPECT_GE(worstLoss, 1);  // 07:00 itself is written a second early
}

}  // namespace
}  // namespace lumo
