// "Problemy w rozkładzie" lists what `lumo-cli check` prints for the same timetable, finding for
// finding, in the same order.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>

#include "app/commands.h"
#include "files/working_file.h"
#include "problems_fixture.h"
#include "support/file_bytes.h"
#include "support/random_picks.h"

namespace lumo {
namespace {

// Small timetables, most of which break many rules at once: few abbreviations, one of them
// mistyped ("Jasien" for "Jasie\xF1", which is "Jasień" in Windows-1250), run-time lists too short
// or holding a bad item or a zero, lines of length 0, numbers used twice, and trains crowded into
// one hour on few tracks.
class RandomTimetables : private test::RandomPicks {
 public:
  using RandomPicks::RandomPicks;

  // One in three is tidy: every reference resolves, and the trains keep apart.
  Timetable Next() {
    const bool tidy = Below(3) == 0;
    Timetable t;
    for (const char* abbrev :
         tidy ? std::vector<const char*>{"Os", "Pw"} : Several({"Os", "Pw", "Os"}, 1 + Below(3))) {
      t.Categories.push_back({.Abbrev = abbrev,
                              .StopNumbers = "none",
                              .ArrivalProbability = "100",
                              .DelayProbability = "10",
                              .MaxDelay = "60",
                              .Kind = Below(7)});
    }
    for (const char* abbrev :
         tidy ? std::vector<const char*>{"Kalin\xF3w", "Jasie\xF1", "Brzeziny"}
              : Several({"Kalin\xF3w", "Jasie\xF1", "Brzeziny", "Jasie\xF1"}, 1 + Below(3))) {
      t.Directions.push_back(
          {.Abbrev = abbrev,
           .Tracks = "1",
           .TotalRunTimes =
               tidy ? "12,5" : Pick({"8,9,10", "12,5,7", "12,5,7", "9", "0,3,4", "x,4,6"}),
           .BlockRunTimes = tidy ? "none" : Pick({"none", "none", "3,4,5", "2", "y"}),
           .ExitSignal = "S",
           .FromLeft = Below(2) == 0,
           .Distance = tidy ? 10 : Pick({10, 10, 6, 0})});
    }
    const std::initializer_list<const char*> directions = {"Kalin\xF3w", "Jasie\xF1", "Brzeziny"};
    for (int i = 0, count = Below(10); i < count; ++i) {
      TTrain train;
      train.From =
          tidy ? Pick(directions) : Pick({"Kalin\xF3w", "Jasie\xF1", "Brzeziny", "Jasien"});
      train.To = tidy ? Pick(directions) : Pick({"Kalin\xF3w", "Jasie\xF1", "Brzeziny", "Jasien"});
      train.Days = "1-7";
      const int arrival = 8 * 60 + (tidy ? 20 * i : Below(60));
      train.Arrival = static_cast<float>(arrival) / 1440.0f;
      train.Departure = static_cast<float>(arrival + Below(16)) / 1440.0f;
      train.CatAbbrev = tidy ? "Os" : Pick({"Os", "Os", "Pw", "Tw"});
      train.TrainKind = "os";
      train.Number = tidy ? std::to_string(101 + i) : Pick({"101", "102", "103", "104", "105"});
      train.Relation = "none";
      train.Track = tidy ? "1" : Pick({"1", "2", "3", "none"});
      train.PrevNumber = "0";
      train.Interval = "0";
      train.Composition = "none";
      train.EndsRun = !tidy && Below(4) == 0;
      train.FromSiding = Below(6) == 0;
      train.ToSiding = Below(6) == 0;
      train.DepCatAbbrev = tidy ? "none" : Pick({"none", "none", "Pw", "Xx"});
      train.DepKind = "none";
      train.DepNumber = tidy ? "none" : Pick({"none", "none", "201"});
      train.DepRelation = "none";
      train.DepTrack = tidy ? "none" : Pick({"none", "3"});
      t.Trains.push_back(std::move(train));
    }
    return t;
  }
};

// The record a line of the working file holds: categories, then directions, then trains.
struct LineRecord {
  RecordKind kind;
  std::size_t position;
};

LineRecord RecordOfLine(const Timetable& t, std::size_t line) {
  std::size_t index = line - 1;
  if (index < t.Categories.size()) return {RecordKind::Category, index};
  index -= t.Categories.size();
  if (index < t.Directions.size()) return {RecordKind::Direction, index};
  return {RecordKind::Train, index - t.Directions.size()};
}

// What the window says a finding is about, for the record of a line.
std::string AboutRecord(const Timetable& t, const LineRecord& record) {
  switch (record.kind) {
    case RecordKind::Category:
      return "Kategoria " + FromWin1250(t.Categories[record.position].Abbrev).toStdString();
    case RecordKind::Direction:
      return "Kierunek " + FromWin1250(t.Directions[record.position].Abbrev).toStdString();
    case RecordKind::Train:
      break;
  }
  return "Pociąg " + FromWin1250(t.Trains[record.position].Number).toStdString();
}

// lumo-cli check's lines as the window's rows, without the stops-the-export column: "about |
// message". A finding that names another train by its file line names it as the window does, by
// its place in the list.
std::vector<std::string> CliRows(const Timetable& t, const QString& path) {
  QProcess cli;
  cli.start(LUMO_BINARY_DIR "/src/cli/lumo-cli", {"check", path});
  EXPECT_TRUE(cli.waitForFinished(60'000));
  const QString out = QString::fromUtf8(cli.readAllStandardOutput());
  EXPECT_EQ(cli.exitCode(), out.isEmpty() ? 0 : 1) << cli.readAllStandardError().toStdString();
  static const QRegularExpression lineOfAnother(QStringLiteral("w wierszu (\\d+)"));
  std::vector<std::string> rows;
  for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
    const QString rest = line.mid(path.size() + 1);
    const qsizetype colon = rest.indexOf(QStringLiteral(": "));
    const LineRecord record = RecordOfLine(t, rest.left(colon).toULongLong());
    QString message = rest.mid(colon + 2);
    for (QRegularExpressionMatch m = lineOfAnother.match(message); m.hasMatch();
         m = lineOfAnother.match(message)) {
      const LineRecord other = RecordOfLine(t, m.captured(1).toULongLong());
      message.replace(m.capturedStart(), m.capturedLength(),
                      QStringLiteral("na pozycji %1 listy").arg(other.position + 1));
    }
    rows.push_back(AboutRecord(t, record) + " | " + message.toStdString());
  }
  return rows;
}

using ProblemsAgreementTest = ProblemsTest;

TEST_F(ProblemsAgreementTest, TheWindowListsWhatLumoCliCheckPrintsForRandomTimetables) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  OpenProblems();
  RandomTimetables timetables(2024);
  std::set<FindingKind> kindsSeen;
  int withFindings = 0;
  for (int run = 0; run < 40; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const Timetable t = timetables.Next();
    const std::string bytes = WorkingFileBytes(t);
    const QString path = dir.filePath(QStringLiteral("los%1.rpr").arg(run));
    test::Spit(path, bytes);
    dialogs_->fileAnswers = {path};
    Click("Button13");
    // Read back as written (times come back through their clock text).
    const Timetable& loaded = form_->Lists();
    ASSERT_EQ(loaded.Trains.size(), t.Trains.size());
    ASSERT_EQ(FormatWorkingFile(loaded), FormatWorkingFile(t));

    std::vector<std::string> shown;
    for (std::string row : ShownRows()) {
      shown.push_back(row.substr(0, row.rfind(" | ")));
    }
    ASSERT_EQ(shown, CliRows(loaded, path)) << bytes;

    // The stops-the-export column and the kinds, from the file check of the same bytes.
    const CheckedFile checked = CheckWorkingFile(bytes);
    ASSERT_EQ(checked.findings.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const Finding& fromFile = checked.findings[i];
      const Finding& inWindow = form_->Problems->Findings()[i];
      EXPECT_EQ(inWindow.Kind, fromFile.Kind) << shown[i];
      EXPECT_EQ(inWindow.Record, fromFile.Record) << shown[i];
      EXPECT_EQ(inWindow.Position, fromFile.Position) << shown[i];
      EXPECT_EQ(Cell(static_cast<int>(i), ProblemsModel::StopsExport),
                fromFile.StopsExport ? "tak" : "nie")
          << shown[i];
      kindsSeen.insert(fromFile.Kind);
    }
    withFindings += shown.empty() ? 0 : 1;
  }
  // The timetables broke rules of every kind but the export's own (which speaks only where no
  // other finding explains why the export stops), and not every time.
  EXPECT_EQ(kindsSeen, (std::set<FindingKind>{FindingKind::Reference, FindingKind::SharedAbbrev,
                                              FindingKind::RunTimes, FindingKind::TrackClash,
                                              FindingKind::Headway, FindingKind::SharedNumber,
                                              FindingKind::Graph}));
  EXPECT_GT(withFindings, 10);
  EXPECT_LT(withFindings, 40);
}

}  // namespace
}  // namespace lumo
