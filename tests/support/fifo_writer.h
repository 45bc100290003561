#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>

namespace lumo::test {

// A FIFO made at the path, with a writer on its other end that sends the bytes and then so many
// zero bytes, and stops early when the reader goes away (SIGPIPE is ignored meanwhile, so that
// the write fails with EPIPE instead of ending the program). Destroyed, it waits for the writer
// to end, opening and closing the FIFO for reading meanwhile, so that a writer still waiting for
// a reader (the test failed before reading) goes on, finds none and ends.
class FifoWriter {
 public:
  FifoWriter(const QString& path, std::string bytes, qint64 zeros = 0)
      : path_(QFile::encodeName(path)), oldPipeSignal_(std::signal(SIGPIPE, SIG_IGN)) {
    EXPECT_EQ(mkfifo(path_.constData(), 0600), 0) << std::strerror(errno);
    writer_ = std::thread([this, bytes = std::move(bytes), zeros] {
      const int handle = ::open(path_.constData(), O_WRONLY | O_CLOEXEC);
      if (handle < 0) {
        ended_ = true;
        return;
      }
      bool reading = Send(handle, bytes.data(), bytes.size());
      const std::string block(std::size_t(1) << 16, '\0');
      for (qint64 left = zeros; reading && left > 0; left -= qint64(block.size())) {
        reading =
            Send(handle, block.data(), std::size_t(std::min<qint64>(left, qint64(block.size()))));
      }
      ::close(handle);
      ended_ = true;
    });
  }
  FifoWriter(const FifoWriter&) = delete;
  FifoWriter& operator=(const FifoWriter&) = delete;
  ~FifoWriter() {
    while (!ended_) {
      const int reader = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      if (reader >= 0) ::close(reader);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    writer_.join();
    std::signal(SIGPIPE, oldPipeSignal_);
  }

 private:
  static bool Send(int handle, const char* data, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
      const ssize_t sent = ::write(handle, data + done, size - done);
      if (sent <= 0) return false;
      done += std::size_t(sent);
    }
    return true;
  }

  QByteArray path_;
  void (*oldPipeSignal_)(int);
  std::atomic<bool> ended_ = false;
  std::thread writer_;
};

}  // namespace lumo::test
