// The commands that write a file (save, export, the graph in each format), small and large, made to
// fail half-way or at the rename over the target: the message is the system's, the old file is
// intact to the byte and no temporary file is left behind.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <functional>

#include "app/commands.h"
#include "model/error.h"
#include "output/bitmap.h"
#include "output/graph_file.h"
#include "render/qimage_canvas.h"
#include "support/error_message.h"
#include "support/file_bytes.h"
#include "support/timetable_builder.h"
#include "support/write_faults.h"

namespace lumo {
namespace {

using test::Slurp;
using test::Spit;

// A timetable of a number of trains: a few make files under the 16 KB that a file buffer holds,
// thousands make files far beyond it.
Timetable TimetableOf(int trains) {
  Timetable t;
  t.Categories.push_back({"Os", "1,2", "100", "10", "60", 4, 255});
  t.Directions.push_back({"A", "1", "6", "none", "S1", true, 4});
  t.Directions.push_back({"B", "2", "8", "none", "S2", false, 6});
  for (int i = 0; i < trains; ++i) {
    // i % 1400 keeps the arrival below minute 1400, so arrival plus one minute stays within the
    // day; for example, train 1401 arrives at minute 1.
    const float time = static_cast<float>(i % 1400) / 1440;
    TTrain train = test::Train({.number = std::to_string(1000 + i),
                                .category = "Os",
                                .from = "A",
                                .to = "B",
                                .kind = "Os",
                                .relation = "A_-_B",
                                .track = "1",
                                .composition = "EN57"});
    train.Arrival = time;
    train.Departure = time + 1.0f / 1440;
    t.Trains.push_back(train);
  }
  return t;
}

QImage WhitePicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// A picture no PNG can squeeze into a file buffer: pixels of random colours.
QImage NoisyPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // A fixed seed makes the same picture on each run. Each step of this linear congruential
  // generator gives a pixel whose colour comes from the upper 24 bits of the state.
  std::uint32_t state = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      state = state * 1664525u + 1013904223u;
      image.setPixel(x, y, state >> 8);
    }
  }
  return image;
}

// The size that each command's small flag is checked against.
constexpr qint64 FileBuffer = 16 * 1024;

using WriteCommand = std::function<void(const QString& path)>;

// "Zapisz wykres" of the picture and the timetable it shows, in a format.
WriteCommand GraphFile(GraphFormat format, const QImage& picture, const Timetable& timetable) {
  // Captures the picture and timetable by reference, so they must outlive the command; Commands
  // passes function statics.
  return [format, &picture, &timetable](const QString& path) {
    SaveGraphFile(path, format, picture, timetable, BlankPictureSize);
  };
}

struct Command {
  const char* name;
  bool small;  // its output fits in a file buffer
  WriteCommand write;
};

// The statics are built on the first call, which INSTANTIATE_TEST_SUITE_P makes at registration.
// Every parameterised case then shares them.
const std::vector<Command>& Commands() {
  static const Timetable few = TimetableOf(12);
  static const Timetable many = TimetableOf(3000);
  static const QImage smallPicture = WhitePicture(40, 30);
  static const QImage largePicture = WhitePicture(300, 200);
  static const QImage noisyPicture = NoisyPicture(300, 200);
  // An empty timetable, given to the small SVG and PDF commands.
  static const Timetable noDirection;
  static const std::vector<Command> commands = {
      {"save_small", true, [](const QString& path) { SaveTimetableFile(path, few); }},
      {"save_large", false, [](const QString& path) { SaveTimetableFile(path, many); }},
      {"export_small", true, [](const QString& path) { ExportSimulatorFile(path, few); }},
      {"export_large", false, [](const QString& path) { ExportSimulatorFile(path, many); }},
      {"bitmap_small", true, [](const QString& path) { SaveBitmap(smallPicture, path); }},
      {"bitmap_large", false, [](const QString& path) { SaveBitmap(largePicture, path); }},
      {"png_small", true, GraphFile(GraphFormat::Png, smallPicture, few)},
      {"png_large", false, GraphFile(GraphFormat::Png, noisyPicture, few)},
      {"svg_small", true, GraphFile(GraphFormat::Svg, smallPicture, noDirection)},
      {"svg_large", false, GraphFile(GraphFormat::Svg, smallPicture, many)},
      {"pdf_small", true, GraphFile(GraphFormat::Pdf, smallPicture, noDirection)},
      {"pdf_large", false, GraphFile(GraphFormat::Pdf, smallPicture, many)},
  };
  return commands;
}

enum class Fault { FileSizeLimit, FullDisk, MissingFolder, TargetIsFolder, TargetAppendOnly };

struct FaultCase {
  const char* name;
  Fault fault;
};

class WriteFaults : public ::testing::TestWithParam<std::tuple<Command, FaultCase>> {
 protected:
  QTemporaryDir dir;
  QString Path(const QString& name) const { return dir.filePath(name); }
  static QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
};

std::string CannotCreate(const QString& path, const char* reason) {
  return "Cannot create file \"" + QFileInfo(path).absoluteFilePath().toStdString() + "\". " +
         reason;
}

TEST_P(WriteFaults, FailWithTheSystemsMessageAndKeepTheOldFile) {
  const auto& [command, fault] = GetParam();
  const std::string old = "old content \xB3\r\nsecond line\r\n";

  // Without a fault the command writes a file of the size its row promises.
  command.write(Path("fresh.file"));
  const qint64 size = QFileInfo(Path("fresh.file")).size();
  EXPECT_EQ(size < FileBuffer, command.small) << size << " bytes";
  ASSERT_GT(size, qint64(old.size()));
  // The fresh file is removed so that the Entries check at the end sees only what the fault case
  // leaves.
  ASSERT_TRUE(QFile::remove(Path("fresh.file")));

  // The folder whose entries are listed at the end, and what it must then hold.
  QString folder = dir.path();
  QStringList left{"old.file"};
  switch (fault.fault) {
    case Fault::FileSizeLimit: {
      Spit(Path("old.file"), old);
      // A limit of half the measured size makes the command fail part-way through writing.
      const test::FileSizeLimit limit(static_cast<rlim_t>(size / 2));
      ASSERT_TRUE(limit.ok());
      EXPECT_EQ(test::MessageOf([&] { command.write(Path("old.file")); }), "Stream write error");
      break;
    }
    case Fault::FullDisk: {
      folder = Path("disk");
      // A separate small file system that is filled before writing; the case is skipped where it
      // cannot be mounted.
      const test::SmallFileSystem disk(folder);
      if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
      Spit(folder + "/old.file", old);
      disk.Fill();
      EXPECT_EQ(test::MessageOf([&] { command.write(folder + "/old.file"); }),
                "Stream write error");
      EXPECT_EQ(Slurp(folder + "/old.file"), old);
      EXPECT_EQ(Entries(folder), (QStringList{test::SmallFileSystem::FillName, "old.file"}))
          << "a temporary file was left behind";
      // old.file lives in the small file system here, not in dir, so the checks are made above and
      // the common ones below are skipped.
      return;
    }
    case Fault::MissingFolder: {
      Spit(Path("old.file"), old);
      // Three levels of missing folders; none of them may be created.
      const QString target = Path("no/such/folder/out.file");
      EXPECT_EQ(test::MessageOf([&] { command.write(target); }),
                CannotCreate(target, "No such file or directory"));
      EXPECT_FALSE(QFileInfo::exists(Path("no")));
      break;
    }
    case Fault::TargetIsFolder: {
      Spit(Path("old.file"), old);
      ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
      Spit(Path("folder/inside.file"), old);
      const QString target = Path("folder");
      EXPECT_EQ(test::MessageOf([&] { command.write(target); }),
                CannotCreate(target, "Filename refers to a directory"));
      EXPECT_EQ(Entries(target), QStringList{"inside.file"});
      EXPECT_EQ(Slurp(Path("folder/inside.file")), old);
      // "folder" sorts before "old.file", matching the name order of the listing.
      left.prepend("folder");
      break;
    }
    case Fault::TargetAppendOnly: {
      // Written whole, then not allowed to replace the target.
      Spit(Path("old.file"), old);
      // The target is made append-only; the case is skipped where the attribute cannot be set.
      const test::AppendOnlyFile appendOnly(Path("old.file"));
      if (!appendOnly.Set()) GTEST_SKIP() << appendOnly.Why();
      EXPECT_EQ(test::MessageOf([&] { command.write(Path("old.file")); }),
                CannotCreate(Path("old.file"), "Operation not permitted"));
      break;
    }
  }
  // Checks common to every case that breaks out of the switch.
  EXPECT_EQ(Slurp(Path("old.file")), old);
  EXPECT_EQ(Entries(folder), left) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Commands, WriteFaults,
    ::testing::Combine(::testing::ValuesIn(Commands()),
                       ::testing::Values(FaultCase{"FileSizeLimit", Fault::FileSizeLimit},
                                         FaultCase{"FullDisk", Fault::FullDisk},
                                         FaultCase{"MissingFolder", Fault::MissingFolder},
                                         FaultCase{"TargetIsFolder", Fault::TargetIsFolder},
                                         FaultCase{"TargetAppendOnly", Fault::TargetAppendOnly})),
    [](const auto& test) {
      // Names each case as command then fault, for example save_small_FullDisk.
      return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name;
    });

}  // namespace
}  // namespace lumo
