/*
 * Checks that the timetable check and the simulator export agree. For 5000 random timetables from
 * a fixed seed, the check must report a finding that stops export exactly when the export throws,
 * and one such finding must carry the same message. A second test requires the sample station file
 * to give no findings at all.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "check/timetable_check.h"
#include "check_fixture.h"
#include "export/simulator_timetable.h"
#include "files/working_file.h"
#include "model/error.h"
#include "model/text_lines.h"
#include "support/random_picks.h"

namespace lumo {
namespace {

// Small timetables whose references and run-time lists are often broken: few abbreviations,
// some of them missing, lists too short or holding a bad item or a zero.
class RandomTimetables : private test::RandomPicks {
 public:
  using RandomPicks::RandomPicks;

  Timetable Next() {
    Timetable t;
    // One to three categories with abbreviations that may repeat. The trains also use "d", which
    // no category defines.
    for (int i = 1 + Below(3); i > 0; --i) {
      t.Categories.push_back({.Abbrev = Pick({"a", "b", "c"}),
                              .StopNumbers = Pick({"none", "1,2"}),
                              .Kind = Below(7)});
    }
    for (int i = 1 + Below(3); i > 0; --i) {
      // The run-time lists include lists that are too short, lists with a zero and lists with an
      // item that is not a number.
      t.Directions.push_back(
          {.Abbrev = Pick({"A", "B", "C"}),
           .TotalRunTimes = Pick({"5,7,9", "5,7,9", "5,7", "0,3,4", "x,4,6", "none"}),
           .BlockRunTimes = Pick({"none", "none", "2,3,4", "2", "y"}),
           .ExitSignal = "S"});
    }
    // Zero to five trains.
    for (int i = Below(6); i > 0; --i) {
      TTrain train;
      train.From = Pick({"A", "B", "C", "D"});
      train.To = Pick({"A", "B", "C", "D"});
      train.CatAbbrev = Pick({"a", "a", "b", "d"});
      train.Number = std::to_string(100 + i);
      train.Arrival = static_cast<float>(Below(1440)) / 1440.0f;
      // One time in three, departure equals arrival.
      train.Departure = Below(3) == 0 ? train.Arrival : static_cast<float>(Below(1440)) / 1440.0f;
      train.Track = Pick({"1", "2", "none"});
      train.EndsRun = Below(3) == 0;
      train.FromSiding = Below(3) == 0;
      train.ToSiding = Below(3) == 0;
      train.DepCatAbbrev = Pick({"a", "d", "none"});
      train.DepNumber = Below(3) == 0 ? train.Number : Pick({"none", "999"});
      train.DepTrack = Pick({"1", "3", "none"});
      t.Trains.push_back(train);
    }
    return t;
  }
};

TEST(CheckAndExport, AgreeOnRandomTimetables) {
  // Seed 13 gives the same 5000 timetables on each run.
  RandomTimetables timetables(13);
  int failures = 0;
  for (int run = 0; run < 5000; ++run) {
    const Timetable t = timetables.Next();
    const std::vector<Finding> findings = CheckTimetable(t);
    std::string failure;
    try {
      SimulatorTimetableBytes(t);
    } catch (const LumoError& e) {
      failure = e.what();
    }
    // stops: some finding stops export. explained: a stopping finding whose export-stop message
    // equals the thrown text.
    bool stops = false, explained = false;
    for (const Finding& f : findings) {
      stops = stops || f.StopsExport;
      explained =
          explained || (f.StopsExport && f.ExportStop && FailureMessage(*f.ExportStop) == failure);
    }
    // The first disagreement ends the test and names its run.
    ASSERT_EQ(stops, !failure.empty()) << "run " << run << ": " << failure;
    if (!failure.empty()) {
      ++failures;
      ASSERT_TRUE(explained) << "run " << run << ": " << failure;
    }
  }
  // Both ways were tried many times.
  EXPECT_GT(failures, 500);
  EXPECT_LT(failures, 4500);
}

TEST(CheckAndExport, TheSampleStationIsClean) {
  // The sample path is the source directory joined to the file name by string literal
  // concatenation.
  std::ifstream file(LUMO_SOURCE_DIR "/examples/wierzbno.rpr", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  ASSERT_FALSE(bytes.empty());
  Timetable sample;
  ParseWorkingFile(CutLines(bytes), sample);
  ASSERT_GT(sample.Trains.size(), 20u);
  std::vector<std::string> messages;
  for (const Finding& f : CheckTimetable(sample)) messages.push_back(test::Utf8(f.Message));
  // Comparing with an empty vector prints any messages found.
  EXPECT_EQ(messages, std::vector<std::string>{});
}

}  // namespace
}  // namespace lumo
