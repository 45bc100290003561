#pragma once

// The faults a user meets when saving: a file-size limit, a full disk, a file that cannot be
// replaced.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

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

// Makes a file append-only for its lifetime: it can still grow at its end but not be replaced, so
// a save writes all of its temporary file and then fails at the rename over the target. Setting
// the flag needs root and a file system that keeps it (ext4 and tmpfs do); elsewhere Set() is
// false and Why() says why, for the test's skip message.
class AppendOnlyFile {
 public:
  explicit AppendOnlyFile(const QString& path) : path_(QFile::encodeName(path)) {
    set_ = Change(true);
  }
  AppendOnlyFile(const AppendOnlyFile&) = delete;
  AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;
  ~AppendOnlyFile() {
    if (set_) Change(false);
  }

  bool Set() const { return set_; }
  const std::string& Why() const { return why_; }

 private:
  bool Change(bool appendOnly) {
    const int handle = ::open(path_.constData(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool done = handle >= 0 && ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = appendOnly ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
      done = ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (!done) why_ = std::string("cannot make a file append-only: ") + std::strerror(errno);
    if (handle >= 0) ::close(handle);
    return done;
  }

  QByteArray path_;
  bool set_ = false;
  std::string why_;
};

}  // namespace lumo::test
