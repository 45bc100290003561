// Big and hostile working files through the file commands, the real picture and the export: each
// loads, fails with a message or is refused, quickly.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <string>

#include "app/commands.h"
#include "export/simulator_timetable.h"
#include "graph/redraw_graph.h"
#include "io/file_io.h"
#include "model/error.h"
#include "render/qimage_canvas.h"
#include "support/time_bound.h"

namespace lumo {
namespace {

using test::MaxSeconds;

// Runs the action; gives its seconds and its message, empty when it succeeded.
template <typename Action>
std::pair<double, std::string> Timed(const char* what, Action action) {
  const auto start = std::chrono::steady_clock::now();
  std::string message;
  try {
    action();
  } catch (const LumoError& e) {
    message = e.what();
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s: %.3f s%s%s\n", what, seconds, message.empty() ? "" : ", ",
              message.substr(0, 80).c_str());
  return {seconds, message};
}

std::string Joined(int count, auto item) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += item(i);
  }
  return text;
}

class HostileFiles : public ::testing::Test {
 protected:
  QTemporaryDir dir;

  QString Write(const QString& name, const std::string& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(f.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    return path;
  }
};

TEST_F(HostileFiles, FiftyMegabyteFileLoadsDrawsAndExports) {
  const std::string train =
      "train A B 1-7 06:30:00 06:32:00 Os Os 3101 A_-_B 2 0 0 EN57 0 0 0 none none none none none";
  std::string bytes = "cat Os 1,2 100 10 60 4 255\r\ndir A 1 6 3 1 4 S\r\ndir B 1 8 none 0 6 T\r\n";
  while (bytes.size() < (50u << 20)) bytes += train + "\r\n";
  const QString path = Write("big.rpr", bytes);

  Timetable timetable;
  const auto [load, loadError] = Timed("load 50 MB", [&] { LoadTimetableFile(path, timetable); });
  EXPECT_EQ(loadError, "");
  EXPECT_GT(timetable.Trains.size(), 500'000u);
  EXPECT_LT(load, MaxSeconds);

  QImageCanvas canvas;
  const auto [draw, drawError] = Timed("graph of 50 MB", [&] { RedrawGraph(timetable, canvas); });
  EXPECT_EQ(drawError, "");
  EXPECT_EQ(canvas.Image().width(), 40 + 20 * 4 + 20 + 20 * 6 + 20);
  EXPECT_LT(draw, MaxSeconds);

  std::vector<std::string> lines;
  const auto [build, buildError] =
      Timed("export of 50 MB", [&] { lines = BuildSimulatorTimetable(timetable); });
  EXPECT_EQ(buildError, "");
  // Per train a table line, a board line and a timed stop line; four label lines.
  EXPECT_EQ(lines.size(), 4 + timetable.Trains.size() * 3);
  EXPECT_LT(build, MaxSeconds);
}

TEST_F(HostileFiles, FilesBeyondAnyTimetableAreRefused) {
  const QString sparse = dir.filePath("sparse.rpr");
  {
    QFile f(sparse);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(qint64(300) << 20));  // a hole: takes no disk
  }
  Timetable timetable;
  timetable.Categories.push_back({"kept", "none", "1", "1", "1", 4, 0});
  const Timetable before = timetable;
  const auto windowLoad = [&](const QString& path) { LoadTimetableFile(path, timetable); };
  const auto readAnyFile = [](const QString& path) { ReadWholeFile(path, FileKinds::Any); };
  // A file too large is refused by its size. A device without end is no regular file, which the
  // window refuses at once; lumo-cli, which reads whatever it is given, refuses it only once the
  // reader's limit (128 MB) has been read, which takes a second or two of fresh memory.
  const struct {
    QString path;
    std::function<void(const QString&)> load;
    const char* reason;
    double limit;
  } cases[] = {{sparse, windowLoad, "File too large", MaxSeconds},
               {"/dev/zero", windowLoad, "Not a regular file", 1},
               {"/dev/zero", readAnyFile, "File too large", 4 * MaxSeconds}};
  for (const auto& c : cases) {
    const auto [seconds, message] = Timed(c.path.toUtf8().constData(), [&] { c.load(c.path); });
    EXPECT_EQ(message, "Cannot open file \"" + c.path.toStdString() + "\". " + c.reason);
    EXPECT_EQ(timetable, before);
    EXPECT_LT(seconds, c.limit);
  }
}

TEST_F(HostileFiles, RunTimeListOfAHundredThousandItemsServesTheGraphAndTheExport) {
  constexpr int Items = 100'000;
  const std::string minutes = Joined(Items, [](int i) { return std::to_string(1 + i % 50); });
  // The train's category is the last one, so the lookup reads the last item.
  std::string bytes;
  for (int i = 0; i < Items; ++i) bytes += "cat C" + std::to_string(i) + " 1 1 1 1 4 255\r\n";
  bytes += "dir A 1 " + minutes + " " + minutes + " 1 4 S\r\n";
  bytes += "dir B 1 " + minutes + " none 0 6 T\r\n";
  for (int i = 0; i < 1000; ++i) {
    bytes += "train A B 1 06:30:00 06:40:00 C" + std::to_string(Items - 1) +
             " Os 1 r 1 0 0 none 0 0 0 none none none none none\r\n";
  }
  // A list one item short fails at the last category's position.
  std::string shortList = bytes;
  shortList.replace(shortList.find(" none 0 6 T"), 0, ",0")
      .replace(shortList.find("dir B 1 "), 8, "dir B 1 1,");
  const QString path = Write("long.rpr", bytes);

  Timetable timetable;
  const auto [load, loadError] =
      Timed("load 100,000 categories", [&] { LoadTimetableFile(path, timetable); });
  ASSERT_EQ(loadError, "");
  EXPECT_LT(load, MaxSeconds);

  QImageCanvas canvas;
  const auto [draw, drawError] =
      Timed("graph, 100,000-item lists", [&] { RedrawGraph(timetable, canvas); });
  EXPECT_EQ(drawError, "");
  EXPECT_LT(draw, MaxSeconds);

  std::vector<std::string> lines;
  const auto [build, buildError] =
      Timed("export, 100,000-item lists", [&] { lines = BuildSimulatorTimetable(timetable); });
  EXPECT_EQ(buildError, "");
  // The last item is 1 + 99999 % 50 = 50 minutes: 06:30 less 50 minutes enters at 05:40.
  ASSERT_GT(lines.size(), 1u);
  EXPECT_NE(lines[1].find(" 05:40 "), std::string::npos) << lines[1];
  EXPECT_LT(build, MaxSeconds);

  // One item too few: the message names the position, in the graph and in the export.
  timetable.Directions[1].TotalRunTimes = Joined(Items - 1, [](int) { return "5"; });
  const std::string outOfBounds = "List index out of bounds (" + std::to_string(Items - 1) + ")";
  EXPECT_EQ(Timed("graph, short list", [&] { RedrawGraph(timetable, canvas); }).second,
            outOfBounds);
  EXPECT_EQ(Timed("export, short list", [&] { BuildSimulatorTimetable(timetable); }).second,
            outOfBounds);
}

TEST_F(HostileFiles, TenMegabyteTextsAreDrawnAndExportedInTime) {
  const std::string huge(10u << 20, '7');
  const std::string bytes = "cat Os 1 100 10 60 4 255\r\ndir A 1 6 none 1 4 " + huge +
                            "\r\ndir B 1 8 none 0 6 T\r\ntrain A B 1 06:30:00 06:40:00 Os Os " +
                            huge + " r 1 0 0 none 0 0 0 none none none none none\r\n";
  Timetable timetable;
  const auto [load, loadError] =
      Timed("load 10 MB texts", [&] { LoadTimetableFile(Write("huge.rpr", bytes), timetable); });
  ASSERT_EQ(loadError, "");
  EXPECT_LT(load, MaxSeconds);

  QImageCanvas canvas;
  const auto [draw, drawError] =
      Timed("graph, 10 MB train number", [&] { RedrawGraph(timetable, canvas); });
  EXPECT_EQ(drawError, "");
  EXPECT_LT(draw, MaxSeconds);

  std::string file;
  const auto [build, buildError] =
      Timed("export, 10 MB texts", [&] { file = SimulatorTimetableBytes(timetable); });
  EXPECT_EQ(buildError, "");
  EXPECT_GT(file.size(), 3 * huge.size());
  EXPECT_LT(build, MaxSeconds);
}

}  // namespace
}  // namespace lumo
