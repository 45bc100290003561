#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "check/timetable_check.h"
#include "check/track_stays.h"
#include "check_fixture.h"
#include "support/win1250_to_utf8.h"

namespace lumo {
namespace {

using test::LoadLines;

// A train line on a track; tail holds EndsRun, FromSiding, ToSiding and the departure fields.
std::string Train(const std::string& number, const std::string& arrival,
                  const std::string& departure, const std::string& track,
                  const std::string& tail = "0 1 1 none none none none none") {
  return "train A A 1-7 " + arrival + " " + departure + " Os K " + number + " r " + track +
         " 0 0 none " + tail;
}

struct Case {
  const char* name;
  std::vector<std::string> trains;
  std::vector<bool> clash;  // each stay of StaysOnTracks, in its order
};

const Case Cases[] = {
    {"one leaves in the minute the other arrives",
     {Train("1", "08:00", "08:05", "1"), Train("2", "08:05", "08:10", "1")},
     {false, false}},
    {"one arrives while the other stands",
     {Train("1", "08:00", "08:05", "1"), Train("2", "08:04", "08:10", "1")},
     {true, true}},
    {"two arrive in one minute, on two tracks and then on one",
     {Train("1", "08:00", "08:00", "1"), Train("2", "08:00", "08:00", "2"),
      Train("3", "08:00", "08:03", "1")},
     {true, false, true}},
    {"over midnight: the piece after it meets a train of the morning, the one before it does not",
     {Train("1", "23:50", "00:10", "1"), Train("2", "00:05", "00:20", "1"),
      Train("3", "23:30", "23:40", "1")},
     {false, true, true, false}},
    {"two trains that end their run leave one track in one minute",
     {Train("1", "07:00", "08:00", "1", "1 1 1 Os K 11 r 3"),
      Train("2", "07:10", "08:00", "2", "1 1 1 Os K 12 r 3")},
     {false, true, false, true}},
    {"no track", {Train("1", "08:00", "09:00", "none"), Train("2", "08:00", "09:00", "_")}, {}},
};

// The occupancy draws its stays red from here; the check's clashes come from the same pairs.
TEST(StaysThatClash, AreThoseThatMeetAnotherTrainsStay) {
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = {"cat Os 1 100 10 30 4 255", "dir A 1 10 none 1 10 S"};
    lines.insert(lines.end(), c.trains.begin(), c.trains.end());
    const Timetable t = LoadLines(lines).timetable;
    EXPECT_EQ(StaysThatClash(StaysOnTracks(t.Trains)), c.clash);
  }
}

// Forty trains on one track all day, leaving one way within a day's block: 780 pairs of each
// kind. Asked for the conflicts alone, the check tells them as it tells them among the rest;
// asked for fewer, it tells that many of each kind and then that there are more.
TEST(TrainConflicts, AreTheChecksClashesAndHeadwaysUpToTheMostAskedFor) {
  std::vector<std::string> lines = {"cat Os 1 100 10 30 4 255", "dir A 1 1440 none 1 10 S1",
                                    "train Q Q 1-7 08:00 08:05 Os K 1 r 2 0 0 none 0 0 0 none "
                                    "none none none none"};
  for (int i = 0; i < 40; ++i) {
    lines.push_back(
        Train(std::to_string(1000 + i), "00:00", "23:59", "1", "0 1 0 none none none none none"));
  }
  const Timetable t = LoadLines(lines).timetable;
  std::vector<std::string> all, conflicts;
  for (const Finding& f : CheckTimetable(t)) {
    if (f.Kind == FindingKind::TrackClash || f.Kind == FindingKind::Headway) {
      all.push_back(test::Utf8(f.Message));
    }
  }
  for (const Finding& f : CheckTrainConflicts(t, 100'000)) {
    conflicts.push_back(test::Utf8(f.Message));
  }
  EXPECT_EQ(all.size(), 2u * 780u);
  EXPECT_EQ(conflicts, all);

  int clashes = 0, headways = 0;
  std::vector<std::string> leftOut;
  for (const Finding& f : CheckTrainConflicts(t, 25)) {
    if (f.Other == NoPosition) {
      leftOut.push_back(test::Utf8(f.Message).substr(test::Utf8(f.Message).find(": ")));
      continue;
    }
    (f.Kind == FindingKind::TrackClash ? clashes : headways) += 1;
  }
  EXPECT_EQ(clashes, 25);
  EXPECT_EQ(headways, 25);
  EXPECT_EQ(leftOut,
            std::vector<std::string>(2, ": dalsze pary pociągów pominięte: pokazano pierwsze 25"));

  // Gathering that stops exactly at the limit leaves nothing out; one pair fewer allowed does.
  for (const auto& [most, toldLeftOut] : {std::pair{780u, 0}, std::pair{779u, 2}}) {
    const std::vector<Finding> found = CheckTrainConflicts(t, most);
    EXPECT_EQ(std::count_if(found.begin(), found.end(),
                            [](const Finding& f) { return f.Other == NoPosition; }),
              toldLeftOut)
        << most;
    EXPECT_EQ(found.size(), 2 * most + static_cast<std::size_t>(toldLeftOut)) << most;
  }
}

}  // namespace
}  // namespace lumo
