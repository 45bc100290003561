/*
 * Checks the values the export derives from a single clock or train, each test walking a table of
 * cases with a trace that names the inputs. EntryTime and ExitTime shift a clock back or forward
 * by a signed run time and are expected to wrap into one day. DwellMinutes counts from arrival to
 * departure across midnight. ChangesNumber and HasTimedDeparture decide from the train's numbers
 * and flags and its category's kind.
 */
#include "export/derived_values.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/timetable_builder.h"

namespace lumo {
namespace {

using test::Clock;
using test::Train;

// One shift of a clock by a run time; negative minutes swap the direction, so 08:00 with -30
// enters at 08:30 and leaves at 07:30.
struct ShiftCase {
  const char* time;
  std::int32_t minutes;
  const char* entry;  // the time less the minutes
  const char* exit;   // the time plus the minutes
};

TEST(EntryAndExitTime, StayWithinOneDay) {
  const ShiftCase cases[] = {
      {"08:10", 12, "07:58", "08:22"},
      {"00:05", 12, "23:53", "00:17"},
      {"23:55", 20, "23:35", "00:15"},
      {"00:00", 0, "00:00", "00:00"},
      {"07:00", 1440, "07:00", "07:00"},
      {"08:00", 3 * 1440 + 12, "07:48", "08:12"},
      {"08:00", -30, "08:30", "07:30"},
      {"23:50", -20, "00:10", "23:30"},
      {"00:10", -2 * 1440 - 20, "00:30", "23:50"},
      {"12:00", 1000 * 1440 + 1, "11:59", "12:01"},
      // Just after midnight: the whole day before is dropped by floor, not by truncation.
      {"00:00:31", 12, "23:48", "00:13"},
  };
  // Whole days are expected to vanish in either direction: 3 * 1440 + 12 from 08:00 gives 07:48
  // and 08:12, and 00:05 less 12 lands on 23:53 of the day before.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.time) + " " + std::to_string(c.minutes));
    EXPECT_EQ(EntryTime(Clock(c.time), c.minutes), c.entry);
    EXPECT_EQ(ExitTime(Clock(c.time), c.minutes), c.exit);
  }
}

TEST(EntryAndExitTime, ExtremeRunTimesStillGiveAClock) {
  // For these run times only the shape of the text is checked, not its value: five characters, a
  // colon in the middle, and fields in range. Two-digit fields compare as text in the same order
  // as numbers, so string bounds serve as numeric ones.
  for (const std::int32_t minutes : {INT_MAX, INT_MIN, INT_MAX / 7, -1440 * 365 * 50}) {
    for (const std::string& clock :
         {EntryTime(Clock("13:37"), minutes), ExitTime(Clock("13:37"), minutes)}) {
      SCOPED_TRACE(std::to_string(minutes) + " " + clock);
      ASSERT_EQ(clock.size(), 5u);
      EXPECT_EQ(clock[2], ':');
      EXPECT_LE(clock.substr(0, 2), "23");
      EXPECT_GE(clock.substr(0, 2), "00");
      EXPECT_LE(clock.substr(3, 2), "59");
    }
  }
}

TEST(DwellMinutes, CountsOverMidnight) {
  const struct {
    const char* arrival;
    const char* departure;
    std::int64_t dwell;
  } cases[] = {
      {"08:10", "08:12", 2},       {"23:55", "00:03", 8},    {"10:00", "09:59", 1439},
      {"07:55", "07:55", 0},       {"00:00", "23:59", 1439}, {"06:00:00", "06:00:29", 0},
      {"06:00:00", "06:00:31", 1},
  };
  // A departure earlier than the arrival counts into the next day, so 10:00 to 09:59 is 1439.
  // Seconds are expected to round to the nearest minute, with 29 s giving 0 and 31 s giving 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.arrival) + "-" + c.departure);
    EXPECT_EQ(DwellMinutes(Train({.number = "1",
                                  .category = "os",
                                  .from = "N",
                                  .to = "P",
                                  .arrival = c.arrival,
                                  .departure = c.departure})),
              c.dwell);
  }
}

TEST(ChangesNumberAndTimedDeparture, FollowTheTrainAndItsCategory) {
  const struct {
    const char* number;
    const char* depNumber;
    bool endsRun;
    std::int32_t kind;
    const char* departure;  // arrival is 08:10
    bool changes;
    bool timed;
  } cases[] = {
      {"3101", "none", false, 4, "08:12", false, true},
      {"3101", "3101", false, 6, "08:12", false, true},
      {"3101", "none", false, 4, "08:10", false, false},  // passes without stopping
      {"3101", "none", false, 3, "08:12", false, false},  // freight kind
      {"3101", "none", false, -1, "08:12", false, false},
      {"3101", "none", true, 4, "08:12", false, false},  // ends its run
      {"3130", "3131", false, 4, "08:12", true, false},
      {"3120", "3121", true, 5, "08:12", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.number) + "/" + c.depNumber + " kind " + std::to_string(c.kind));
    TTrain train = Train({.number = c.number,
                          .category = "os",
                          .from = "N",
                          .to = "P",
                          .arrival = "08:10",
                          .departure = c.departure,
                          .endsRun = c.endsRun,
                          .depNumber = c.depNumber});
    // The category is built here rather than looked up, so only its Kind matters. The cases expect
    // a timed departure for kinds 4 and 6 but not for 3 or -1, and only when the train stops, does
    // not end its run and keeps its number.
    const TCategory category{.Abbrev = "os", .Kind = c.kind};
    EXPECT_EQ(ChangesNumber(train), c.changes);
    EXPECT_EQ(HasTimedDeparture(train, category), c.timed);
  }
}

}  // namespace
}  // namespace lumo
