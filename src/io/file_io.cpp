#include "io/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <csignal>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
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

}  // namespace

LargeBuffer ReadWholeFile(const QString& path) {
  QFile file(path);
  if (QFileInfo(path).isDir())
    throw LumoError(
        FileFailure(FailureKind::CannotOpenFile, path, QStringLiteral("Is a directory")));
  if (!file.open(QIODevice::ReadOnly)) {
    throw LumoError(FileFailure(FailureKind::CannotOpenFile, path, file.errorString()));
  }
  const qint64 size = file.size();
  if (size > MaxReadBytes) {
    throw LumoError(
        FileFailure(FailureKind::CannotOpenFile, path, QStringLiteral("File too large")));
  }
  // The size the file has now; a file that grows meanwhile, or a device that tells no size, is
  // read on into a larger buffer.
  LargeBuffer bytes(static_cast<std::size_t>(size));
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.Capacity()) {
      char next = 0;
      const qint64 got = file.read(&next, 1);
      if (got < 0)
        throw LumoError(FileFailure(FailureKind::CannotOpenFile, path, file.errorString()));
      if (got == 0) break;
      if (static_cast<qint64>(used) >= MaxReadBytes) {
        throw LumoError(
            FileFailure(FailureKind::CannotOpenFile, path, QStringLiteral("File too large")));
      }
      bytes.SetSize(used);
      bytes.Grow(std::max(2 * used, used + static_cast<std::size_t>(ReadChunk)));
      bytes.Data()[used++] = next;
      continue;
    }
    const qint64 room = static_cast<qint64>(bytes.Capacity() - used);
    const qint64 got = file.read(bytes.Data() + used, std::min(ReadChunk, room));
    if (got < 0)
      throw LumoError(FileFailure(FailureKind::CannotOpenFile, path, file.errorString()));
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  bytes.SetSize(used);
  return bytes;
}

AtomicFileWriter::AtomicFileWriter(const QString& path) : path_(path), file_(path) {
  IgnoreFileSizeSignal();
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
