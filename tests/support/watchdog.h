#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace lumo::test {

// Ends the test program with a message when its scope is not left in time. It guards a call that
// could block for good, which no assertion after the call would ever catch.
class Watchdog {
 public:
  Watchdog(std::chrono::seconds limit, std::string what)
      : what_(std::move(what)), thread_([this, limit] { Watch(limit); }) {}
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      left_ = true;
    }
    woken_.notify_one();
    thread_.join();
  }

 private:
  void Watch(std::chrono::seconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (woken_.wait_for(lock, limit, [this] { return left_; })) return;
    std::fprintf(stderr, "Watchdog: %s did not return within %lld s\n", what_.c_str(),
                 static_cast<long long>(limit.count()));
    std::fflush(stderr);
    std::_Exit(1);
  }

  const std::string what_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool left_ = false;
  std::thread thread_;  // last: it starts watching once the rest is made
};

}  // namespace lumo::test
