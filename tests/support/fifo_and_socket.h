#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <algorithm>

namespace lumo::test {

// A FIFO and a listening socket at the paths, for files that are no regular file. The socket is
// closed with the object; both stay in the file system until their folder goes.
class FifoAndSocket {
 public:
  FifoAndSocket(const QString& fifo, const QString& socketPath) {
    EXPECT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socketPath);
    EXPECT_LT(std::size_t(name.size()), sizeof address.sun_path);
    std::copy(name.begin(), name.end(), address.sun_path);
    EXPECT_EQ(bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  FifoAndSocket(const FifoAndSocket&) = delete;
  FifoAndSocket& operator=(const FifoAndSocket&) = delete;
  ~FifoAndSocket() { ::close(listener_); }

 private:
  int listener_ = -1;
};

}  // namespace lumo::test
