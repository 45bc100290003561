// The three commands that write a file (save, export, bitmap), made to fail half-way: the message
// is the system's, the old file is intact to the byte and no temporary file is left behind.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <functional>

#include "model/error.h"
#include "platform/bitmap.h"
#include "platform/commands.h"
#include "support/file_bytes.h"

namespace lumo {
namespace {

using test::Slurp;
using test::Spit;

// A timetable whose files are far larger than the size limit below.
Timetable LargeTimetable() {
  // Builds one category, two directions and 3000 trains. The trains are numbered 1000 to 3999, run
  // from A to B, and leave one minute after they arrive.
  Timetable t;
  t.Categories.push_back({"Os", "1,2", "100", "10", "60", 4, 255});
  t.Directions.push_back({"A", "1", "6", "none", "S1", true, 4});
  t.Directions.push_back({"B", "2", "8", "none", "S2", false, 6});
  for (int i = 0; i < 3000; ++i) {
    // The minute of the day is i % 1400, so the latest arrival is 1399/1440 and its departure is
    // 1400/1440, still below 1. For example, i = 1500 gives 100/1440 and departure 101/1440.
    const float time = static_cast<float>(i % 1400) / 1440;
    t.Trains.push_back({.From = "A",
                        .To = "B",
                        .Days = "1-7",
                        .Arrival = time,
                        .Departure = time + 1.0f / 1440,
                        .CatAbbrev = "Os",
                        .TrainKind = "Os",
                        .Number = std::to_string(1000 + i),
                        .Relation = "A_-_B",
                        .Track = "1",
                        .PrevNumber = "0",
                        .Interval = "0",
                        .Composition = "EN57",
                        .DepCatAbbrev = "none",
                        .DepKind = "none",
                        .DepNumber = "none",
                        .DepRelation = "none",
                        .DepTrack = "none"});
  }
  return t;
}

using WriteCommand = std::function<void(const QString& path)>;

// One case of the first test parameter: name goes into the generated test name, and write runs the
// command on a target path.
struct Command {
  const char* name;
  WriteCommand write;
};

// Function-local statics build the timetable and the picture once. The capture-less lambdas can
// refer to them because statics need no capture, and the vector is returned by reference to
// ValuesIn.
const std::vector<Command>& Commands() {
  static const Timetable timetable = LargeTimetable();
  // A 300 x 200 white RGB32 picture for the bitmap command.
  static const QImage picture = [] {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
  }();
  static const std::vector<Command> commands = {
      {"save", [](const QString& path) { SaveTimetableFile(path, timetable); }},
      {"export", [](const QString& path) { ExportSimulatorFile(path, timetable); }},
      {"bitmap", [](const QString& path) { SaveBitmap(picture, path); }},
  };
  return commands;
}

// Lowers the file-size limit of the process for its lifetime.
class FileSizeLimit {
 public:
  // Lowers only the soft limit (rlim_cur) and keeps the hard limit of old_. ok_ is true only when
  // setrlimit accepts the new value.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit small = old_;
    small.rlim_cur = bytes;
    ok_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  // Puts back the limits read in the constructor, so the limit holds only for the block the object
  // lives in.
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
  bool ok() const { return ok_; }

 private:
  rlimit old_{};
  bool ok_ = false;
};

// The three ways the test makes a write fail: a size limit mid-write, a missing parent folder, and
// a target path that is a directory.
enum class Fault { FileSizeLimit, MissingFolder, TargetIsFolder };

struct FaultCase {
  const char* name;
  Fault fault;
};

// Each test gets a fresh temporary directory. Entries includes hidden names and leaves out . and
// .., so a leftover temporary file shows up even if its name starts with a dot.
class WriteFaults : public ::testing::TestWithParam<std::tuple<Command, FaultCase>> {
 protected:
  QTemporaryDir dir;
  QString Path(const QString& name) const { return dir.filePath(name); }
  QStringList Entries(const QString& folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
};

// Returns the LumoError's what() text, or "(no error)" when the command returns normally, so a
// missing failure shows as a readable mismatch. Other exception types pass through.
std::string MessageOf(const WriteCommand& write, const QString& path) {
  try {
    write(path);
  } catch (const LumoError& e) {
    return e.what();
  }
  return "(no error)";
}

// Expected message from the target's absolute path and the system's reason, e.g. Cannot create
// file "<dir>/no/such/folder/out.file". No such file or directory.
std::string CannotCreate(const QString& path, const char* reason) {
  return "Cannot create file \"" + QFileInfo(path).absoluteFilePath().toStdString() + "\". " +
         reason;
}

TEST_P(WriteFaults, FailWithTheSystemsMessageAndKeepTheOldFile) {
  const auto& [command, fault] = GetParam();
  // With a byte above 0x7F and CR LF line ends, the byte comparisons below would also fail if the
  // old file were rewritten with any change of encoding or line ends.
  const std::string old = "old content \xB3\r\nsecond line\r\n";
  Spit(Path("old.file"), old);

  switch (fault.fault) {
    case Fault::FileSizeLimit: {
      const QString target = Path("old.file");
      std::string message;
      {
        // Kept in an inner block so the limit is lifted before the checks and before the final
        // unfaulted write.
        const FileSizeLimit limit(4096);
        // If the limit could not be lowered, the write might succeed and nothing here would be
        // tested.
        ASSERT_TRUE(limit.ok());
        message = MessageOf(command.write, target);
      }
      // The buffered part goes out when the file is committed, so the kernel's refusal of the
      // write beyond the limit comes back from there.
      EXPECT_TRUE(message == "Stream write error" ||
                  message == CannotCreate(target, "File too large"))
          << message;
      // The refused write must leave the file it would have replaced exactly as it was.
      EXPECT_EQ(Slurp(target), old);
      break;
    }
    case Fault::MissingFolder: {
      // Three folder levels are missing below the temporary directory.
      const QString target = Path("no/such/folder/out.file");
      EXPECT_EQ(MessageOf(command.write, target),
                CannotCreate(target, "No such file or directory"));
      // The command must not create the missing folders.
      EXPECT_FALSE(QFileInfo::exists(Path("no")));
      break;
    }
    case Fault::TargetIsFolder: {
      // The target is an existing directory holding one file, which must survive the attempt.
      ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
      Spit(Path("folder/inside.file"), old);
      const QString target = Path("folder");
      EXPECT_EQ(MessageOf(command.write, target),
                CannotCreate(target, "Filename refers to a directory"));
      EXPECT_TRUE(QFileInfo(target).isDir());
      // The directory still holds exactly its one file, byte for byte.
      EXPECT_EQ(Entries(target), QStringList{"inside.file"});
      EXPECT_EQ(Slurp(Path("folder/inside.file")), old);
      break;
    }
  }
  // Checked for every fault, including those aimed at other paths.
  EXPECT_EQ(Slurp(Path("old.file")), old);
  // The listing is in name order, so folder comes before old.file when it exists. Any other name
  // is a leftover temporary file.
  QStringList expected{"old.file"};
  if (fault.fault == Fault::TargetIsFolder) expected.prepend("folder");
  EXPECT_EQ(Entries(dir.path()), expected) << "a temporary file was left behind";

  // Without the fault the same command replaces the file.
  command.write(Path("old.file"));
  // For all three commands the new output differs from the old bytes, so this shows the command
  // itself works once the fault is gone.
  EXPECT_NE(Slurp(Path("old.file")), old);
}

// Three commands times three faults gives nine tests, named like save_FileSizeLimit.
INSTANTIATE_TEST_SUITE_P(
    Commands, WriteFaults,
    ::testing::Combine(::testing::ValuesIn(Commands()),
                       ::testing::Values(FaultCase{"FileSizeLimit", Fault::FileSizeLimit},
                                         FaultCase{"MissingFolder", Fault::MissingFolder},
                                         FaultCase{"TargetIsFolder", Fault::TargetIsFolder})),
    [](const auto& test) {
      return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name;
    });

}  // namespace
}  // namespace lumo
