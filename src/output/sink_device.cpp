/*
 * Gathers what Qt writes and hands it to the sink in pieces of at least FlushAt bytes, Finish
 * sending the rest. The sink's first exception is kept; from then on writes return -1 and nothing
 * is flushed.
 */
#include "output/sink_device.h"

#include <utility>

namespace lumo {

namespace {
constexpr std::size_t FlushAt = 64 * 1024;
}  // namespace

SinkDevice::SinkDevice(ByteSink sink) : sink_(std::move(sink)) {
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void SinkDevice::ThrowFailure() const {
  if (failure_) std::rethrow_exception(failure_);
}

void SinkDevice::Finish() {
  Flush();
  ThrowFailure();
}

qint64 SinkDevice::readData(char*, qint64) {
  return -1;
}

// Returning -1 tells Qt the write failed; even the append can throw, for want of memory.
qint64 SinkDevice::writeData(const char* data, qint64 size) {
  if (failure_) return -1;
  try {
    buffer_.append(data, static_cast<std::size_t>(size));
    if (buffer_.size() >= FlushAt) Flush();
  } catch (...) {
    failure_ = std::current_exception();
    return -1;
  }
  return size;
}

void SinkDevice::Flush() {
  if (failure_ || buffer_.empty()) return;
  try {
    sink_(buffer_);
    buffer_.clear();
  } catch (...) {
    failure_ = std::current_exception();
  }
}

}  // namespace lumo
