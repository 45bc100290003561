#pragma once

#include <QIODevice>
#include <exception>
#include <string>

#include "output/byte_sink.h"

namespace lumo {

// A write-only device that hands what Qt writes into it on to a sink, in pieces of a useful size.
// An exception must not pass through Qt's code, so a failure of the sink (a failed write, or no
// memory) is kept instead, every later write is refused, and Finish() throws it.
class SinkDevice final : public QIODevice {
  Q_OBJECT

 public:
  explicit SinkDevice(ByteSink sink);

  bool isSequential() const override { return true; }

  // Whether the sink has failed; Qt's writer goes on regardless, so long work checks this.
  bool Failed() const { return failure_ != nullptr; }
  // Throws the sink's failure, if there was one.
  void ThrowFailure() const;
  // Hands the rest to the sink, then throws the sink's failure, if there was one.
  void Finish();

 protected:
  qint64 readData(char* data, qint64 size) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  void Flush();

  ByteSink sink_;
  std::string buffer_;
  std::exception_ptr failure_;
};

}  // namespace lumo
