#include "io/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/error.h"
#include "support/error_message.h"
#include "support/file_bytes.h"

namespace lumo {
namespace {

using test::MessageOf;
using test::Slurp;
using test::Spit;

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
  EXPECT_EQ(ReadWholeFile(Path("a.rpr")).View(), bytes);
  WriteFileAtomically(Path("a.rpr"), "x");
  EXPECT_EQ(ReadWholeFile(Path("a.rpr")).View(), "x");
  WriteFileAtomically(Path("a.rpr"), "");
  EXPECT_EQ(ReadWholeFile(Path("a.rpr")).View(), "");
  EXPECT_EQ(Entries(), QStringList{"a.rpr"});
  // Larger than a huge page and than one read.
  std::string large(5 << 20, '\0');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i % 251);
  WriteFileAtomically(Path("a.rpr"), large);
  EXPECT_EQ(ReadWholeFile(Path("a.rpr")).View(), large);
}

TEST_F(FileIo, ReadFailuresNameTheFullPathAndTheReason) {
  const QString missing = Path("missing.rpr");
  EXPECT_EQ(MessageOf([&] { ReadWholeFile(missing); }),
            "Cannot open file \"" + missing.toStdString() + "\". No such file or directory");
  EXPECT_EQ(MessageOf([&] { ReadWholeFile(dir.path()); }),
            "Cannot open file \"" + dir.path().toStdString() + "\". Is a directory");
  // A relative name is reported with its full path.
  const QString before = QDir::currentPath();
  QDir::setCurrent(dir.path());
  EXPECT_EQ(MessageOf([&] { ReadWholeFile("nope"); }),
            "Cannot open file \"" + Path("nope").toStdString() + "\". No such file or directory");
  QDir::setCurrent(before);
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
