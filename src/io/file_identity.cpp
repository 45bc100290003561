#include "io/file_identity.h"

#include <QFile>
#include <QFileInfo>

#if !defined(Q_OS_WIN)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lumo {

#if defined(Q_OS_WIN)

// Windows tells no inode through the C runtime: the paths with their links resolved are compared,
// which misses a hard link.
bool SameFile(const QString& a, const QString& b) {
  const QString first = QFileInfo(a).canonicalFilePath();
  return !first.isEmpty() &&
         first.compare(QFileInfo(b).canonicalFilePath(), Qt::CaseInsensitive) == 0;
}

bool StandardInputIsFile(const QString&) {
  return false;
}

#else

namespace {

bool SameNode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool StatusOf(const QString& path, struct stat& status) {
  return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

}  // namespace

bool SameFile(const QString& a, const QString& b) {
  struct stat first {
  }, second{};
  return StatusOf(a, first) && StatusOf(b, second) && SameNode(first, second);
}

bool StandardInputIsFile(const QString& path) {
  struct stat input {
  }, file{};
  return fstat(STDIN_FILENO, &input) == 0 && StatusOf(path, file) && SameNode(input, file);
}

#endif

}  // namespace lumo
