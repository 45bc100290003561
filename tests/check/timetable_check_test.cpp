/*
 * Checks the timetable check against planted problems, each followed by a near miss that must
 * yield nothing. Every case's lines are appended to a fixed five-line station and compared with
 * CheckReport's "LINE: message" output. Each case is then loaded and exported, and a finding
 * marked StopsExport must exist exactly when SimulatorTimetableBytes throws LumoError. Further
 * tests cover run times of the first direction, files whose records come in any order, clashes
 * among many tracks, and the cap of 100,000 reported pairs of each kind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "check/timetable_check.h"
#include "check_fixture.h"
#include "export/simulator_timetable.h"
#include "model/error.h"

namespace lumo {
namespace {

using test::CheckReport;
using test::LoadLines;

// Lines 1 to 5 of every case; a case's own lines follow from line 6.
const std::vector<std::string> Station = {
    "# stacja",
    "cat Os 1 100 10 30 4 255",       // position 0, passenger
    "cat Tw none 100 20 60 2 32768",  // position 1, freight
    "dir A 1 10,20 4,8 1 10 S1",
    "dir B 2 8,12 none 0 10 S2",
};

// A train line; tail holds EndsRun, FromSiding, ToSiding and the five departure fields.
std::string Train(const std::string& from, const std::string& to, const std::string& arrival,
                  const std::string& departure, const std::string& category,
                  const std::string& number, const std::string& track,
                  const std::string& tail = "0 0 0 none none none none none") {
  // Fixed fields fill the gaps between the arguments. For example, Train("A", "B", "08:00",
  // "08:05", "Os", "101", "1") gives "train A B 1-7 08:00 08:05 Os K 101 r 1 0 0 none 0 0 0 none
  // none none none none".
  return "train " + from + " " + to + " 1-7 " + arrival + " " + departure + " " + category + " K " +
         number + " r " + track + " 0 0 none " + tail;
}

// Both are the default tail with one flag set: FromSiding sets the second of EndsRun, FromSiding,
// ToSiding, and ToSiding sets the third.
const std::string FromSiding = "0 1 0 none none none none none";
const std::string ToSiding = "0 0 1 none none none none none";

struct Case {
  const char* name;
  std::vector<std::string> lines;  // after the station's
  std::vector<std::string> expected;
};

// In every expected message the train's category picks the item of a direction's list by its
// position: Os is 0 and Tw is 1. For example, "5,x" gives Tw the 'x'. Direction A's BlockRunTimes
// "4,8" gives Os 4 minutes, so arrivals at 08:00 and 08:03 clash (3 < 4) and arrivals at 08:04 do
// not. A stay over midnight such as 23:50-00:10 meets 00:05-00:08 on its part after midnight, but
// not 12:00-12:30. Distance 976 is the first value past the 20000-pixel limit; 975 still draws.
const Case Cases[] = {
    // References.
    {"From names nothing",
     {Train("Q", "B", "08:00", "08:05", "Os", "101", "1")},
     {"6: Pociąg 101: skąd (From) 'Q' nie wskazuje żadnego kierunku (zatrzymuje eksport)"}},
    {"From of a train from a siding, in whose band the graph draws it, though the export does not "
     "read it",
     {Train("Q", "B", "08:00", "08:05", "Os", "101", "1", FromSiding)},
     {"6: Pociąg 101: skąd (From) 'Q' nie wskazuje żadnego kierunku"}},
    {"To names nothing",
     {Train("A", "Q", "08:00", "08:05", "Os", "101", "1")},
     {"6: Pociąg 101: do* (To) 'Q' nie wskazuje żadnego kierunku (zatrzymuje eksport)"}},
    {"To of a freight train to a siding: drawn in its band, not read by the export",
     {Train("A", "Q", "08:00", "08:05", "Tw", "101", "1", ToSiding)},
     {"6: Pociąg 101: do* (To) 'Q' nie wskazuje żadnego kierunku"}},
    {"To of a timed passenger train to a siding, whose exit signal the export reads",
     {Train("A", "Q", "08:00", "08:05", "Os", "101", "1", ToSiding)},
     {"6: Pociąg 101: do* (To) 'Q' nie wskazuje żadnego kierunku (zatrzymuje eksport)"}},
    {"CatAbbrev names nothing",
     {Train("A", "B", "08:00", "08:05", "Xx", "101", "1")},
     {"6: Pociąg 101: skrót kat. (CatAbbrev) 'Xx' nie wskazuje żadnej kategorii (zatrzymuje "
      "eksport)"}},
    {"every reference of a train, not only the first",
     {Train("Q", "R", "08:00", "08:05", "Xx", "101", "1")},
     {"6: Pociąg 101: skąd (From) 'Q' nie wskazuje żadnego kierunku",
      "6: Pociąg 101: do* (To) 'R' nie wskazuje żadnego kierunku",
      "6: Pociąg 101: skrót kat. (CatAbbrev) 'Xx' nie wskazuje żadnej kategorii (zatrzymuje "
      "eksport)"}},
    {"DepCatAbbrev of a train that ends its run",
     {Train("A", "B", "08:00", "08:05", "Os", "101", "1", "1 0 0 Yy K 102 r 1")},
     {"6: Pociąg 101: skrót kat*. (DepCatAbbrev) 'Yy' nie wskazuje żadnej kategorii (zatrzymuje "
      "eksport)"}},
    {"near miss: DepCatAbbrev of a train that runs on",
     {Train("A", "B", "08:00", "08:05", "Os", "101", "1", "0 0 0 Yy none none none none")},
     {}},
    {"a second category of one abbreviation",
     {"cat Os 2 100 10 30 4 255"},
     {"6: Kategoria 'Os': wcześniejsza kategoria ma ten sam skrót (Abbrev); pociągi biorą tę "
      "późniejszą"}},
    {"a second direction of one abbreviation",
     {"dir B 3 5,5 none 0 10 S3"},
     {"6: Kierunek 'B': wcześniejszy kierunek ma ten sam skrót (Abbrev); pociągi biorą ten "
      "późniejszy"}},
    {"a train number used twice",
     {Train("A", "B", "08:00", "08:05", "Os", "101", "1"),
      Train("B", "A", "10:00", "10:05", "Os", "101", "2")},
     {"7: Pociąg 101: ten sam numer ma pociąg w wierszu 6"}},
    {"near miss: trains without a number",
     {Train("A", "B", "08:00", "08:05", "Os", "none", "1"),
      Train("B", "A", "10:00", "10:05", "Os", "none", "2")},
     {}},

    // What keeps the graph from being drawn.
    {"a direction whose length gives it no band",
     {"dir C 1 5,5 none 1 0 S3"},
     {"6: Kierunek 'C': odl. (Distance) 0 nie daje pasa na wykresie"}},
    {"near miss: the shortest band", {"dir C 1 5,5 none 1 1 S3"}, {}},
    {"a direction whose negative length leaves no picture at all",
     {"dir C 1 5,5 none 1 -23 S3"},
     {"6: Kierunek 'C': odl. (Distance) -23 nie daje pasa na wykresie, a wykres zostanie pusty"}},
    {"a graph too wide to draw",
     {"dir C 1 5,5 none 1 976 S3"},
     {"6: Kierunek 'C': wykres miałby 20020 pikseli szerokości (najwyżej 20000) i nie zostanie "
      "narysowany; sprawdź odl. (Distance) kierunków"}},
    {"near miss: the widest graph drawn", {"dir C 1 5,5 none 1 975 S3"}, {}},

    // Run-time lists.
    {"TotalRunTimes without the category's item",
     {"dir C 1 5 none 1 10 S3", Train("C", "B", "08:00", "08:05", "Tw", "101", "1")},
     {"6: Kierunek 'C': całkow. (TotalRunTimes) '5' nie ma pozycji 1 (kategoria 'Tw', pociąg 101) "
      "(zatrzymuje eksport)"}},
    {"near miss: a category whose item is there",
     {"dir C 1 5 none 1 10 S3", Train("C", "B", "08:00", "08:05", "Os", "101", "1")},
     {}},
    {"BlockRunTimes without the category's item, which only the graph reads",
     {"dir C 1 5,6 4 1 10 S3", Train("C", "B", "08:00", "08:05", "Tw", "101", "1")},
     {"6: Kierunek 'C': najbliższ. odstępu (BlockRunTimes) '4' nie ma pozycji 1 (kategoria 'Tw', "
      "pociąg 101)"}},
    {"an item that is no integer",
     {"dir C 1 5,x none 1 10 S3", Train("C", "B", "08:00", "08:05", "Tw", "101", "1")},
     {"6: Kierunek 'C': całkow. (TotalRunTimes) '5,x' na pozycji 1 ma 'x', a to nie liczba "
      "całkowita "
      "(kategoria 'Tw', pociąg 101) (zatrzymuje eksport)"}},
    {"a total of 0 on a leg the graph divides by",
     {"dir C 1 5,0 none 1 10 S3", Train("C", "B", "08:00", "08:05", "Tw", "101", "1")},
     {"6: Kierunek 'C': całkow. (TotalRunTimes) '5,0' na pozycji 1 ma 0 minut, a wykres przez nie "
      "dzieli "
      "(kategoria 'Tw', pociąg 101)"}},
    {"a train that ends its run leaves in its departing category, as the graph draws it",
     {"dir C 1 5 none 0 10 S3",
      Train("A", "C", "08:00", "08:05", "Os", "101", "1", "1 0 0 Tw K 102 r 1")},
     {"6: Kierunek 'C': całkow. (TotalRunTimes) '5' nie ma pozycji 1 (kategoria 'Tw', pociąg "
      "101)"}},
    {"near miss: the export does not read a siding leg in the train's own category",
     {"dir C 1 5 none 0 10 S3",
      Train("A", "C", "08:00", "08:05", "Tw", "101", "1", "1 0 1 Os K 102 r 1")},
     {}},
    {"near miss: a total of 0 on a siding leg",
     {"dir C 1 5,0 none 1 10 S3", Train("C", "B", "08:00", "08:05", "Tw", "101", "1", FromSiding)},
     {}},

    // Station tracks.
    {"two stays on one track that overlap",
     {Train("A", "B", "08:00", "08:10", "Os", "101", "1"),
      Train("B", "A", "08:05", "08:15", "Os", "102", "1")},
     {"7: Pociąg 102: tor* (Track) '1' 08:05-08:15 zajęty też przez pociąg 101 (08:00-08:10)"}},
    {"near miss: stays that touch",
     {Train("A", "B", "08:00", "08:10", "Os", "101", "1"),
      Train("B", "A", "08:10", "08:20", "Os", "102", "1")},
     {}},
    {"near miss: no track given",
     {Train("A", "B", "08:00", "08:10", "Os", "101", "none"),
      Train("B", "A", "08:05", "08:15", "Os", "102", "none")},
     {}},
    {"a stay over midnight and one after it",
     {Train("A", "B", "23:50", "00:10", "Os", "101", "1"),
      Train("B", "A", "00:05", "00:08", "Os", "102", "1")},
     {"7: Pociąg 102: tor* (Track) '1' 00:05-00:08 zajęty też przez pociąg 101 (23:50-00:10)"}},
    {"near miss: a stay over midnight and one at noon",
     {Train("A", "B", "23:50", "00:10", "Os", "101", "1"),
      Train("B", "A", "12:00", "12:30", "Os", "102", "1")},
     {}},
    {"a train that ends its run stands on DepTrack when it leaves",
     {Train("A", "B", "08:00", "09:00", "Os", "101", "1", "1 0 0 Os K 102 r 3"),
      Train("B", "A", "08:50", "09:10", "Os", "103", "3")},
     {"7: Pociąg 103: tor* (Track) '3' 08:50-09:10 zajęty też przez pociąg 101 (odjazd 09:00)"}},
    {"near miss: and not on Track after it arrived",
     {Train("A", "B", "08:00", "09:00", "Os", "101", "1", "1 0 0 Os K 102 r 3"),
      Train("B", "A", "08:30", "08:40", "Os", "103", "1")},
     {}},
    {"a train that ends its run on the track it leaves from stands there all the time",
     {Train("A", "B", "08:00", "09:00", "Os", "101", "1", "1 0 0 Os K 102 r 1"),
      Train("B", "A", "08:30", "08:40", "Os", "103", "1")},
     {"7: Pociąg 103: tor* (Track) '1' 08:30-08:40 zajęty też przez pociąg 101 (08:00-09:00)"}},
    {"near miss: it leaves from DepTrack in the minute another arrives there",
     {Train("A", "B", "08:00", "09:00", "Os", "101", "1", "1 0 0 Os K 102 r 3"),
      Train("B", "A", "09:00", "09:10", "Os", "103", "3")},
     {}},
    {"it leaves from DepTrack in the minute another leaves it",
     {Train("A", "B", "08:00", "09:00", "Os", "101", "1", "1 0 0 Os K 102 r 3"),
      Train("B", "A", "08:50", "09:00", "Os", "103", "3")},
     {"7: Pociąg 103: tor* (Track) '3' 08:50-09:00 zajęty też przez pociąg 101 (odjazd 09:00)"}},
    {"two trains that end their run leave one track in one minute",
     {Train("A", "B", "08:00", "09:00", "Os", "101", "1", "1 0 0 Os K 102 r 3"),
      Train("B", "A", "08:30", "09:00", "Os", "103", "2", "1 0 0 Os K 104 r 3")},
     {"7: Pociąg 103: tor* (DepTrack) '3' odjazd 09:00 zajęty też przez pociąg 101 (odjazd "
      "09:00)"}},
    {"a pass and a stay that starts in its minute",
     {Train("A", "B", "08:00", "08:00", "Os", "101", "1"),
      Train("B", "A", "08:00", "08:10", "Os", "102", "1")},
     {"7: Pociąg 102: tor* (Track) '1' 08:00-08:10 zajęty też przez pociąg 101 (08:00-08:00)"}},
    {"near miss: a stay ending at 00:00 and one starting at 00:00",
     {Train("A", "B", "23:00", "00:00", "Os", "101", "1"),
      Train("B", "A", "00:00", "01:00", "Os", "102", "1")},
     {}},
    {"near miss: _ is no track",
     {Train("A", "B", "08:00", "08:10", "Os", "101", "_"),
      Train("B", "A", "08:05", "08:15", "Os", "102", "_")},
     {}},

    // Headways.
    {"departures closer than the earlier train's block time",
     {Train("A", "B", "07:50", "08:00", "Os", "101", "1"),
      Train("A", "B", "07:56", "08:05", "Os", "102", "2")},
     {"7: Pociąg 102: odjazd w kierunku do* (To) 'B' o 08:05, 5 min po pociągu 101 (08:00), który "
      "zajmuje "
      "najbliższy odstęp 8 min"}},
    {"near miss: departures exactly the block time apart",
     {Train("A", "B", "07:50", "08:00", "Os", "101", "1"),
      Train("A", "B", "07:56", "08:08", "Os", "102", "2")},
     {}},
    {"arrivals closer than the later train's block time",
     {Train("A", "B", "08:00", "08:02", "Os", "101", "1"),
      Train("A", "B", "08:03", "08:30", "Os", "102", "2")},
     {"7: Pociąg 102: przyjazd z kierunku skąd (From) 'A' o 08:03, 3 min po pociągu 101 (08:00), a "
      "sam wjeżdża "
      "na najbliższy odstęp 4 min przed przyjazdem"}},
    {"near miss: arrivals exactly the block time apart",
     {Train("A", "B", "08:00", "08:02", "Os", "101", "1"),
      Train("A", "B", "08:04", "08:30", "Os", "102", "2")},
     {}},
    {"departures either side of midnight",
     {Train("A", "B", "23:50", "23:58", "Os", "101", "1"),
      Train("A", "B", "23:55", "00:03", "Os", "102", "2")},
     {"7: Pociąg 102: odjazd w kierunku do* (To) 'B' o 00:03, 5 min po pociągu 101 (23:58), który "
      "zajmuje "
      "najbliższy odstęp 8 min"}},
    {"departures to one line with a departure to another line between them",
     {Train("A", "B", "07:50", "08:00", "Os", "101", "1"),
      Train("B", "A", "07:52", "08:02", "Os", "102", "2"),
      Train("A", "B", "07:55", "08:04", "Os", "103", "3")},
     {"8: Pociąg 103: odjazd w kierunku do* (To) 'B' o 08:04, 4 min po pociągu 101 (08:00), który "
      "zajmuje "
      "najbliższy odstęp 8 min"}},
    {"departures in one minute: the finding is the later train's in the list",
     {Train("A", "B", "07:50", "08:00", "Os", "101", "1"),
      Train("A", "B", "07:40", "08:00", "Os", "102", "2")},
     {"7: Pociąg 102: odjazd w kierunku do* (To) 'B' o 08:00, 0 min po pociągu 101 (08:00), który "
      "zajmuje "
      "najbliższy odstęp 8 min"}},
    {"near miss: the departing category counts, the first one too",
     {Train("A", "B", "07:50", "08:00", "Tw", "101", "1", "0 0 0 Os none none none none"),
      Train("A", "B", "07:59", "08:09", "Os", "102", "2")},
     {}},
    {"near miss: a departure to a siding does not run over the line",
     {Train("A", "B", "07:50", "08:00", "Os", "101", "1"),
      Train("A", "B", "07:30", "08:03", "Tw", "102", "2", ToSiding)},
     {}},
};

// Runs every case twice: as text through CheckReport, and as a loaded timetable through
// CheckTimetable and the export.
TEST(TimetableCheck, FindsEachPlantedProblemAndNotItsNearMiss) {
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy of the station each time, so one case's lines never carry into the next.
    std::vector<std::string> lines = Station;
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(CheckReport(lines), c.expected);

    // The export stops exactly where a finding says so.
    const test::LoadedFile loaded = LoadLines(lines);
    bool stops = false;
    // Only the flag counts here, not the message, so a case with several findings stops the export
    // if any one of them says so.
    for (const Finding& f : CheckTimetable(loaded.timetable)) stops = stops || f.StopsExport;
    bool failed = false;
    // Any LumoError counts as the export stopping; other exceptions escape and fail the test.
    try {
      SimulatorTimetableBytes(loaded.timetable);
    } catch (const LumoError&) {
      failed = true;
    }
    // Near misses and findings without the flag must export, and every flagged finding must make
    // the export fail.
    EXPECT_EQ(stops, failed);
  }
}

// The first direction's legs are looked at like any other's.
TEST(TimetableCheck, LooksAtTheFirstDirectionsRunTimes) {
  const std::vector<std::string> lines = {
      "cat Os 1 100 10 30 4 255", "cat Tw none 100 20 60 2 32768", "dir C 1 5,0 none 1 10 S3",
      "dir B 2 8,12 none 0 10 S2", Train("C", "B", "08:00", "08:05", "Tw", "101", "1")};
  EXPECT_EQ(CheckReport(lines),
            (std::vector<std::string>{
                "3: Kierunek 'C': całkow. (TotalRunTimes) '5,0' na pozycji 1 ma 0 minut, a wykres "
                "przez nie dzieli (kategoria 'Tw', pociąg 101)"}));
}

TEST(TimetableCheck, PointsAtTheLinesOfAFileInAnyOrder) {
  // Trains before the records they name, and lines the reader skips.
  const std::vector<std::string> lines = {
      Train("A", "B", "08:00", "08:10", "Os", "101", "1"),
      "# uwaga",
      Train("B", "A", "08:05", "08:15", "Os", "102", "1"),
      "cat Os 1 100 10 30 4 255",
      "dir A 1 10 none 1 10 S1",
      "dir B 2 8,x none 0 10 S2",
  };
  EXPECT_EQ(
      CheckReport(lines),
      (std::vector<std::string>{
          "3: Pociąg 102: tor* (Track) '1' 08:05-08:15 zajęty też przez pociąg 101 (08:00-08:10)",
      }));
}

// Two hundred tracks, each with two trains whose stays overlap, all at the same times: only the
// trains of one track clash, however the tracks' texts fall together in the check's table of
// tracks.
TEST(TimetableCheck, TellsTracksApartAmongMany) {
  // Each track t gets trains 1000 + 2t and 1001 + 2t, so track 1 has 1002 and 1003, and track 200
  // has 1400 and 1401. The FromSiding tail keeps these trains off any run from direction A.
  std::vector<std::string> lines = Station;
  std::vector<std::string> expected;
  for (int track = 1; track <= 200; ++track) {
    const std::string first = std::to_string(1000 + 2 * track),
                      second = std::to_string(1001 + 2 * track);
    lines.push_back(
        Train("A", "B", "08:00", "08:10", "Os", first, std::to_string(track), FromSiding));
    lines.push_back(
        Train("A", "B", "08:05", "08:15", "Os", second, std::to_string(track), FromSiding));
    expected.push_back("Pociąg " + second + ": tor* (Track) '" + std::to_string(track) +
                       "' 08:05-08:15 zajęty też przez pociąg " + first + " (08:00-08:10)");
  }
  // Only track clashes are kept, so headways among the same trains do not disturb the comparison.
  // Messages carry no line prefix here because they come straight from the Finding.
  std::vector<std::string> clashes;
  for (const Finding& f : CheckTimetable(LoadLines(lines).timetable)) {
    if (f.Kind == FindingKind::TrackClash) clashes.push_back(test::Utf8(f.Message));
  }
  // The expected list runs by track in file order, one clash per track, so the check must report
  // them in that order and must not pair trains of different tracks.
  EXPECT_EQ(clashes, expected);
}

// Six hundred trains on one track all day, all leaving one way within a block run time of a day:
// 179,700 pairs of each kind. The first 100,000 of each are told, then that more were left out.
TEST(TimetableCheck, TellsAtMostAHundredThousandPairsOfAKind) {
  // Direction A has a TotalRunTimes of 1440 and no BlockRunTimes. Every train stands on track 1
  // from 00:00 to 23:59 and comes from a siding.
  std::vector<std::string> lines = {"cat Os 1 100 10 30 4 255", "dir A 1 1440 none 1 10 S1"};
  for (int i = 0; i < 600; ++i) {
    lines.push_back(Train("A", "A", "00:00", "23:59", "Os", std::to_string(1000 + i), "1",
                          "0 1 0 none none none none none"));
  }
  // 600 trains make 600 · 599 / 2 = 179,700 pairs, well over the cap for both kinds.
  const std::vector<Finding> findings = CheckTimetable(LoadLines(lines).timetable);
  for (const FindingKind kind : {FindingKind::TrackClash, FindingKind::Headway}) {
    std::vector<const Finding*> ofKind;
    for (const Finding& f : findings) {
      if (f.Kind == kind) ofKind.push_back(&f);
    }
    // 100,001 is 100,000 pairs plus one note that more were left out. ASSERT stops the kind at
    // once if the count is off, before the pair comparison runs.
    ASSERT_EQ(ofKind.size(), 100'001u);
    // Exactly the first pairs are told: for clashes in the order of the later train, then the
    // earlier one; for headways in the order of the earlier train, then the later one.
    std::vector<std::pair<std::size_t, std::size_t>> told, expected;
    for (const Finding* f : ofKind) {
      // The left-out note has no second train (Other is NoPosition), so it is not a pair.
      if (f->Other != NoPosition) told.emplace_back(f->Position, f->Other);
    }
    // These loops build the first 100,000 pairs in the order the comment above gives. Clashes run
    // by later train a, then earlier b < a: rows 0 to 446 give 99,681 pairs, and row 447 adds its
    // first 319. Headways run by earlier train a, then later b > a, stored as (b, a) to match
    // (Position, Other).
    for (std::size_t a = 0; a < 600 && expected.size() < 100'000; ++a) {
      for (std::size_t b = 0; b < 600 && expected.size() < 100'000; ++b) {
        if (kind == FindingKind::TrackClash && b < a) expected.emplace_back(a, b);
        if (kind == FindingKind::Headway && b > a) expected.emplace_back(b, a);
      }
    }
    // Both lists are sorted, so only which pairs were told is compared, not the order in which the
    // findings come.
    std::sort(told.begin(), told.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(told, expected);
    // The note is found by its text, since its place among the findings is not fixed by this test.
    const auto leftOut = std::find_if(ofKind.begin(), ofKind.end(), [](const Finding* f) {
      return f->Message.find("dalsze pary") != std::string::npos;
    });
    ASSERT_NE(leftOut, ofKind.end());
    // The note must end with the cap itself, 100000, so a change to the limit shows here.
    EXPECT_TRUE(test::Utf8((*leftOut)->Message)
                    .ends_with(": dalsze pary pociągów pominięte: pokazano pierwsze 100000"))
        << test::Utf8((*leftOut)->Message);
  }
}

}  // namespace
}  // namespace lumo
