#include "io/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

#include "model/error.h"
#include "support/error_message.h"
#include "support/fifo_and_socket.h"
#include "support/fifo_writer.h"
#include "support/file_bytes.h"
#include "support/watchdog.h"

namespace lumo {
namespace {

using test::FifoWriter;
using test::MessageOf;
using test::Slurp;
using test::Spit;

constexpr qint64 ReadLimit = qint64(128) << 20;
constexpr FileKinds BothKinds[] = {FileKinds::RegularOnly, FileKinds::Any};

std::string CannotOpen(const QString& path, const char* reason) {
  return "Cannot open file \"" + path.toStdString() + "\". " + reason;
}

class FileIo : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString Path(const QString& name) const { return dir.filePath(name); }
  QStringList Entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
};

TEST_F(FileIo, WritesAndReplacesWholeFiles) {
  const std::string bytes("cat Os\r\n\0\xB3\r\n", 11);
  WriteFileAtomically(Path("a.rpr"), bytes);
  EXPECT_EQ(Slurp(Path("a.rpr")), bytes);
  EXPECT_EQ(ReadWholeFile(Path("a.rpr"), FileKinds::RegularOnly).View(), bytes);
  EXPECT_EQ(ReadWholeFile(Path("a.rpr"), FileKinds::Any).View(), bytes);
  WriteFileAtomically(Path("a.rpr"), "x");
  EXPECT_EQ(ReadWholeFile(Path("a.rpr"), FileKinds::RegularOnly).View(), "x");
  WriteFileAtomically(Path("a.rpr"), "");
  EXPECT_EQ(ReadWholeFile(Path("a.rpr"), FileKinds::RegularOnly).View(), "");
  EXPECT_EQ(Entries(), QStringList{"a.rpr"});
  // Larger than a huge page and than one read.
  std::string large(5 << 20, '\0');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i % 251);
  WriteFileAtomically(Path("a.rpr"), large);
  EXPECT_EQ(ReadWholeFile(Path("a.rpr"), FileKinds::RegularOnly).View(), large);
}

TEST_F(FileIo, ReadFailuresNameTheFullPathAndTheReason) {
  for (const FileKinds kinds : BothKinds) {
    SCOPED_TRACE(kinds == FileKinds::Any ? "any file" : "regular files only");
    const QString missing = Path("missing.rpr");
    EXPECT_EQ(MessageOf([&] { ReadWholeFile(missing, kinds); }),
              CannotOpen(missing, "No such file or directory"));
    EXPECT_EQ(MessageOf([&] { ReadWholeFile(dir.path(), kinds); }),
              CannotOpen(dir.path(), "Is a directory"));
    // A relative name is reported with its full path.
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    EXPECT_EQ(MessageOf([&] { ReadWholeFile("nope", kinds); }),
              CannotOpen(Path("nope"), "No such file or directory"));
    QDir::setCurrent(before);
  }
}

// What a dialog may hand the window by mistake: a FIFO no one writes to, a device without end
// and a socket. A read of regular files only refuses each at once, without waiting for data.
TEST_F(FileIo, ARegularFilesOnlyReadRefusesTheRestAtOnce) {
  const QString fifo = Path("fifo");
  const QString socketPath = Path("socket");
  const test::FifoAndSocket special(fifo, socketPath);

  for (const QString& path : {fifo, QStringLiteral("/dev/zero"), socketPath}) {
    SCOPED_TRACE(path.toStdString());
    const test::Watchdog watchdog(std::chrono::seconds(10), "a read of " + path.toStdString());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(MessageOf([&] { ReadWholeFile(path, FileKinds::RegularOnly); }),
              CannotOpen(path, "Not a regular file"));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1);
  }
}

// A write never replaces a device or a FIFO with a regular file: as root, a rename over /dev/null
// would do just that.
TEST_F(FileIo, AWriteRefusesATargetThatIsNoRegularFile) {
  const QString fifo = Path("fifo");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  std::vector<QString> targets = {fifo};
  const QString device = Path("null");
  if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    targets.push_back(device);  // only root may make a device node
  }
  for (const QString& path : targets) {
    SCOPED_TRACE(path.toStdString());
    const test::Watchdog watchdog(std::chrono::seconds(10), "a write to " + path.toStdString());
    EXPECT_EQ(MessageOf([&] { WriteFileAtomically(path, "bytes"); }),
              "Cannot create file \"" + path.toStdString() + "\". Not a regular file");
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_FALSE(S_ISREG(status.st_mode));
  }
  EXPECT_TRUE(Entries().isEmpty()) << Entries().join(u' ').toStdString();  // no temporary file
}

// lumo-cli reads what it is given: a FIFO waits for its writer and is read to its end.
TEST_F(FileIo, AReadOfAnyFileReadsAFifoToItsEnd) {
  const std::string bytes = "cat Os none 100 10 60 4 0\r\n";
  const test::Watchdog watchdog(std::chrono::seconds(30), "a read of a FIFO");
  const FifoWriter writer(Path("fifo"), bytes);
  EXPECT_EQ(ReadWholeFile(Path("fifo"), FileKinds::Any).View(), bytes);
}

// The read limit, 128 MiB, is read whole; one byte more is refused, whether the file tells its
// size (a sparse file: no disk taken) or tells none (a FIFO).
TEST_F(FileIo, AFileOfTheReadLimitIsReadAndOneByteMoreIsRefused) {
  for (const qint64 size : {ReadLimit, ReadLimit + 1}) {
    SCOPED_TRACE(size);
    const QString sparse = Path("sparse");
    {
      QFile file(sparse);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_TRUE(file.resize(size));
    }
    const QString fifo = Path("fifo");
    const test::Watchdog watchdog(std::chrono::seconds(120), "a read of the limit");
    const FifoWriter writer(fifo, "", size);
    for (const QString& path : {sparse, fifo}) {
      if (size == ReadLimit) {
        const LargeBuffer bytes = ReadWholeFile(path, FileKinds::Any);
        EXPECT_EQ(qint64(bytes.Size()), ReadLimit) << path.toStdString();
        EXPECT_EQ(bytes.View().find_first_not_of('\0'), std::string_view::npos);
      } else {
        EXPECT_EQ(MessageOf([&] { ReadWholeFile(path, FileKinds::Any); }),
                  CannotOpen(path, "File too large"));
      }
    }
    ASSERT_TRUE(QFile::remove(sparse) && QFile::remove(fifo));
  }
}

// A /proc file tells a size of 0 and a /sys file a whole page, and both hold something else: each
// is read to its end, once.
TEST_F(FileIo, AFileThatTellsAnotherSizeIsReadToItsEnd) {
  for (const char* path : {"/proc/version", "/sys/kernel/mm/transparent_hugepage/enabled"}) {
    SCOPED_TRACE(path);
    std::ifstream reference(path, std::ios::binary);
    if (!reference) {
      std::printf("%s is not there, not tried\n", path);
      continue;
    }
    const std::string expected{std::istreambuf_iterator<char>(reference),
                               std::istreambuf_iterator<char>()};
    ASSERT_FALSE(expected.empty());
    ASSERT_NE(QFileInfo(QString::fromLatin1(path)).size(), qint64(expected.size()));
    const test::Watchdog watchdog(std::chrono::seconds(10), std::string("a read of ") + path);
    for (const FileKinds kinds : BothKinds) {
      EXPECT_EQ(ReadWholeFile(QString::fromLatin1(path), kinds).View(), expected);
    }
  }
}

// Standard input as a file redirected to it (which tells its size) and as a pipe (which tells
// none), with the same limit.
TEST_F(FileIo, StandardInputIsReadToItsEndUpToTheLimit) {
  const int savedInput = dup(STDIN_FILENO);
  ASSERT_GE(savedInput, 0);
  const auto readFrom = [&](int handle) {
    EXPECT_EQ(dup2(handle, STDIN_FILENO), STDIN_FILENO);
    ::close(handle);
    std::string result;
    try {
      result = std::string(ReadStandardInput().View());
    } catch (const LumoError& error) {
      result = error.what();
    }
    dup2(savedInput, STDIN_FILENO);
    return result;
  };
  const std::string bytes = "dir A 1 5 none 1 10 S\r\n";
  Spit(Path("input.rpr"), bytes);
  EXPECT_EQ(readFrom(::open(QFile::encodeName(Path("input.rpr")).constData(), O_RDONLY)), bytes);
  {
    const test::Watchdog watchdog(std::chrono::seconds(30), "a read of standard input");
    const FifoWriter writer(Path("fifo"), bytes);
    EXPECT_EQ(readFrom(::open(QFile::encodeName(Path("fifo")).constData(), O_RDONLY)), bytes);
  }
  {
    QFile file(Path("sparse"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(ReadLimit + 1));
  }
  EXPECT_EQ(readFrom(::open(QFile::encodeName(Path("sparse")).constData(), O_RDONLY)),
            "Cannot read standard input. File too large");
  ::close(savedInput);
}

TEST_F(FileIo, FailedWritesLeaveTheOldFileAndNoTemporaryFile) {
  Spit(Path("keep.rpr"), "old content\r\n");
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));

  const QString noFolder = Path("no/such/folder/x.rpr");
  EXPECT_EQ(MessageOf([&] {
              WriteFileAtomically(noFolder, "x");
            }).rfind("Cannot create file \"" + noFolder.toStdString() + "\". ", 0),
            0u);
  EXPECT_NE(MessageOf([&] { WriteFileAtomically(Path("folder"), "x"); }).find("Cannot create file"),
            std::string::npos);
  EXPECT_TRUE(QFileInfo(Path("folder")).isDir());

  // A file-size limit cuts the write short half-way.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 64 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string big(8 << 20, 'x');
  const std::string message = MessageOf([&] { WriteFileAtomically(Path("keep.rpr"), big); });
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
  EXPECT_EQ(message, "Stream write error");

  EXPECT_EQ(Slurp(Path("keep.rpr")), "old content\r\n");
  EXPECT_EQ(Entries(), (QStringList{"folder", "keep.rpr"}));
}

}  // namespace
}  // namespace lumo
