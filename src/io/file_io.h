#pragma once

#include <QSaveFile>
#include <QString>
#include <string>
#include <string_view>

#include "io/large_buffer.h"

namespace lumo {

// Which files a read takes.
enum class FileKinds {
  // Only a regular file: a FIFO, a device or a socket is refused at once, without waiting for a
  // writer or for data, so that a name picked in the window's dialog can never block the window.
  RegularOnly,
  // Whatever the name leads to: a FIFO waits for its writer and a device is read to its end (or
  // to the read limit), as lumo-cli is asked to.
  Any,
};

// The whole content of a file, up to the read limit of 128 MiB. Throws LumoError
// "Cannot open file "<full path>". <reason>", the reason "Not a regular file" for a kind the read
// does not take and "File too large" past the limit.
LargeBuffer ReadWholeFile(const QString& path, FileKinds kinds);

// The whole of standard input, up to the same limit. Throws LumoError
// "Cannot read standard input. <reason>".
LargeBuffer ReadStandardInput();

// Replaces the file's content with the bytes, or leaves the old file intact: the bytes go to a
// temporary file that replaces the target only once all of it is written and on the disk. A target
// that is there and is no regular file (a device, a FIFO, a socket) is refused, never replaced.
// Throws LumoError "Cannot create file "<full path>". <reason>", or "Stream write error" on a
// short write.
void WriteFileAtomically(const QString& path, std::string_view bytes);

// The same, for a file written piece by piece: the target is replaced only by Commit(), and a
// writer destroyed before that leaves the old file intact and no temporary file.
class AtomicFileWriter {
 public:
  // Throws LumoError "Cannot create file ...".
  explicit AtomicFileWriter(const QString& path);
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Throws LumoError "Stream write error" when fewer bytes are written than given.
  void Write(std::string_view bytes);
  // Puts the data on the disk, then replaces the target. Throws LumoError "Stream write error"
  // when the data cannot be put on the disk, or "Cannot create file ..." when the target cannot
  // be replaced; either way the old file stays as it was.
  void Commit();

 private:
  [[noreturn]] void FailWriting();

  QString path_;
  QSaveFile file_;
  qint64 written_ = 0;      // bytes written so far
  qint64 writtenBack_ = 0;  // of which the system was asked to start putting on the disk
};

}  // namespace lumo
