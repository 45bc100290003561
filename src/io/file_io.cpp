#include "io/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <csignal>

#if defined(Q_OS_WIN)
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "io/codec.h"
#include "model/error.h"

namespace lumo {

namespace {

// No timetable file comes near this (a hundred thousand trains take 13 MB); it keeps a device
// such as /dev/zero from eating memory.
constexpr qint64 MaxReadBytes = qint64(128) << 20;
constexpr qint64 ReadChunk = qint64(1) << 20;
constexpr qint64 WriteChunk = qint64(4) << 20;
// Written data is sent on to the disk in batches of at least this much.
constexpr qint64 WriteBackBatch = qint64(1) << 20;

Failure FileFailure(FailureKind kind, const QString& path, const QString& reason) {
  return {.Kind = kind,
          .Value = ToWin1250(QFileInfo(path).absoluteFilePath()),
          .Detail = ToWin1250(reason)};
}

// Past a file-size limit the kernel sends SIGXFSZ, which would end the program; ignored, the write
// fails with EFBIG instead and is reported like any other failed write.
void IgnoreFileSizeSignal() {
#if defined(SIGXFSZ)
  static const bool once = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    return true;
  }();
  (void)once;
#endif
}

// Asks the system to put the file's data on the disk, so that the file that replaces the old one
// is never found empty after a power cut. A full disk may only show itself here.
bool SyncToDisk(int handle) {
#if defined(Q_OS_WIN)
  return _commit(handle) == 0;
#elif defined(Q_OS_LINUX)
  return fdatasync(handle) == 0;
#else
  return fsync(handle) == 0;
#endif
}

// Asks the system to start putting a written range on the disk now, while the rest of the file is
// still being written, so that the sync at the end has less left to wait for. Only a hint: the
// sync still decides, and reports any failure.
void StartWriteBack(int handle, qint64 offset, qint64 length) {
#if defined(Q_OS_LINUX)
  sync_file_range(handle, offset, length, SYNC_FILE_RANGE_WRITE);
#else
  (void)handle, (void)offset, (void)length;
#endif
}

QString NotRegularFile() {
  return QStringLiteral("Not a regular file");
}

// Reads a file to its end into one buffer. sizeHint is the size the file tells. A file that grows
// meanwhile, or one that tells no size (a pipe, a device, a /proc file), is read on into a larger
// buffer; one that holds less than it tells (a /sys file tells a whole page) ends where its data
// does. readSome(into, most) reads at most most bytes and gives how many, 0 at the end;
// fail(reason) makes the error to throw.
template <typename ReadSome, typename Fail>
LargeBuffer ReadUntilEnd(qint64 sizeHint, ReadSome readSome, const Fail& fail) {
  const QString tooLarge = QStringLiteral("File too large");
  if (sizeHint > MaxReadBytes) throw fail(tooLarge);
  LargeBuffer bytes(static_cast<std::size_t>(std::max<qint64>(sizeHint, 0)));
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.Capacity()) {
      char next = 0;
      if (readSome(&next, 1) == 0) break;
      if (static_cast<qint64>(used) >= MaxReadBytes) throw fail(tooLarge);
      bytes.SetSize(used);
      bytes.Grow(std::max(2 * used, used + static_cast<std::size_t>(ReadChunk)));
      bytes.Data()[used++] = next;
      continue;
    }
    const qint64 room = static_cast<qint64>(bytes.Capacity() - used);
    const qint64 got = readSome(bytes.Data() + used, std::min(ReadChunk, room));
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  bytes.SetSize(used);
  return bytes;
}

#if defined(Q_OS_WIN)

template <typename Fail>
LargeBuffer ReadToEnd(QFile& file, qint64 sizeHint, const Fail& fail) {
  return ReadUntilEnd(
      sizeHint,
      [&](char* into, qint64 most) {
        const qint64 got = file.read(into, most);
        if (got < 0) throw fail(file.errorString());
        return got;
      },
      fail);
}

#else

template <typename Fail>
LargeBuffer ReadToEnd(int handle, qint64 sizeHint, const Fail& fail) {
  return ReadUntilEnd(
      sizeHint,
      [&](char* into, qint64 most) {
        for (;;) {
          const ssize_t got = ::read(handle, into, static_cast<std::size_t>(most));
          if (got >= 0) return static_cast<qint64>(got);
          if (errno != EINTR) throw fail(qt_error_string(errno));
        }
      },
      fail);
}

// An open file descriptor, closed with it.
struct Descriptor {
  explicit Descriptor(int opened) : handle(opened) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { ::close(handle); }
  const int handle;
};

// Opens the file for reading. For a read of regular files only, with O_NONBLOCK: the open of a
// FIFO then returns at once rather than wait for a writer, and the kind is checked on the file
// opened, not on a name that may lead elsewhere by then. A regular file reads the same either way.
template <typename Fail>
Descriptor OpenForReading(const QString& path, FileKinds kinds, const Fail& fail) {
  const QByteArray name = QFile::encodeName(path);
  const int flags = O_RDONLY | O_CLOEXEC | (kinds == FileKinds::RegularOnly ? O_NONBLOCK : 0);
  int handle = -1;
  do {
    handle = ::open(name.constData(), flags);
  } while (handle < 0 && errno == EINTR);
  if (handle < 0) {
    const int error = errno;
    // A socket cannot be opened at all; what the name leads to says why.
    struct stat status {};
    if (kinds == FileKinds::RegularOnly && ::stat(name.constData(), &status) == 0 &&
        !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
      throw fail(NotRegularFile());
    }
    throw fail(qt_error_string(error));
  }
  return Descriptor(handle);
}

#endif

}  // namespace

LargeBuffer ReadWholeFile(const QString& path, FileKinds kinds) {
  const auto fail = [&](const QString& reason) {
    return LumoError(FileFailure(FailureKind::CannotOpenFile, path, reason));
  };
#if defined(Q_OS_WIN)
  if (QFileInfo(path).isDir()) throw fail(QStringLiteral("Is a directory"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw fail(file.errorString());
  if (kinds == FileKinds::RegularOnly && file.isSequential()) throw fail(NotRegularFile());
  return ReadToEnd(file, file.size(), fail);
#else
  const Descriptor file(OpenForReading(path, kinds, fail));
  struct stat status {};
  if (fstat(file.handle, &status) != 0) throw fail(qt_error_string(errno));
  if (S_ISDIR(status.st_mode)) throw fail(QStringLiteral("Is a directory"));
  if (kinds == FileKinds::RegularOnly && !S_ISREG(status.st_mode)) throw fail(NotRegularFile());
  return ReadToEnd(file.handle, S_ISREG(status.st_mode) ? status.st_size : 0, fail);
#endif
}

LargeBuffer ReadStandardInput() {
  const auto fail = [](const QString& reason) {
    return LumoError({.Kind = FailureKind::CannotReadInput, .Detail = ToWin1250(reason)});
  };
#if defined(Q_OS_WIN)
  // Text mode would read each CR LF as LF.
  _setmode(_fileno(stdin), _O_BINARY);
  QFile file;
  if (!file.open(_fileno(stdin), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
    throw fail(file.errorString());
  }
  return ReadToEnd(file, 0, fail);
#else
  struct stat status {};
  if (fstat(STDIN_FILENO, &status) != 0) throw fail(qt_error_string(errno));
  return ReadToEnd(STDIN_FILENO, S_ISREG(status.st_mode) ? status.st_size : 0, fail);
#endif
}

AtomicFileWriter::AtomicFileWriter(const QString& path) : path_(path), file_(path) {
  IgnoreFileSizeSignal();
  // The temporary file would be renamed over a device or a FIFO, replacing it with a regular file
  // (as root, /dev/null itself).
  const QFileInfo target(path);
  if (target.exists() && !target.isFile() && !target.isDir()) {
    throw LumoError(FileFailure(FailureKind::CannotCreateFile, path_, NotRegularFile()));
  }
  // Unbuffered, so that each write's count is what reached the file: a buffered tail would only
  // be written inside commit(), whose failure to write it Qt does not report.
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    throw LumoError(FileFailure(FailureKind::CannotCreateFile, path_, file_.errorString()));
  }
}

void AtomicFileWriter::Write(std::string_view bytes) {
  // QSaveFile::commit() succeeds after a write that was cut short, so every count is checked.
  for (std::size_t done = 0; done < bytes.size();) {
    const qint64 chunk = std::min<qint64>(WriteChunk, static_cast<qint64>(bytes.size() - done));
    const qint64 written = file_.write(bytes.data() + done, chunk);
    if (written != chunk) FailWriting();
    done += static_cast<std::size_t>(written);
    written_ += written;
    if (written_ - writtenBack_ >= WriteBackBatch) {
      StartWriteBack(file_.handle(), writtenBack_, written_ - writtenBack_);
      writtenBack_ = written_;
    }
  }
}

void AtomicFileWriter::FailWriting() {
  file_.cancelWriting();
  throw LumoError({.Kind = FailureKind::StreamWrite});
}

void AtomicFileWriter::Commit() {
  if (!file_.flush() || file_.error() != QFileDevice::NoError || !SyncToDisk(file_.handle())) {
    FailWriting();
  }
  if (!file_.commit()) {
    throw LumoError(FileFailure(FailureKind::CannotCreateFile, path_, file_.errorString()));
  }
}

void WriteFileAtomically(const QString& path, std::string_view bytes) {
  AtomicFileWriter file(path);
  file.Write(bytes);
  file.Commit();
}

}  // namespace lumo
