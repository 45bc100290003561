#pragma once

// The faults a user meets when saving: a file-size limit and a full disk.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <string>

namespace lumo::test {

// Lowers the file-size limit of the process, and of the programs it starts, for its lifetime.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lowered = old_;
    lowered.rlim_cur = bytes;
    ok_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
  bool ok() const { return ok_; }

 private:
  rlimit old_{};
  bool ok_ = false;
};

// A small file system of its own mounted on a folder for the test's lifetime. Mounting needs root
// (as CI runs); elsewhere Mounted() is false and Why() says why, for the test's skip message.
class SmallFileSystem {
 public:
  static constexpr const char* FillName = "fill";

  explicit SmallFileSystem(const QString& folder) : folder_(folder) {
    QDir().mkpath(folder_);
    const QByteArray where = QFile::encodeName(folder_);
    mounted_ = mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") == 0;
    if (!mounted_) why_ = std::string("cannot mount a small file system: ") + std::strerror(errno);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  ~SmallFileSystem() {
    if (mounted_) umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
  }

  bool Mounted() const { return mounted_; }
  const std::string& Why() const { return why_; }

  // Takes the last free byte with a file named FillName, so that any later write fails with
  // "No space left on device".
  void Fill() const {
    QFile fill(folder_ + "/" + FillName);
    ASSERT_TRUE(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (fill.write(block) == block.size()) {
    }
    while (fill.write("f", 1) == 1) {
    }
  }

 private:
  QString folder_;
  bool mounted_ = false;
  std::string why_;
};

}  // namespace lumo::test
