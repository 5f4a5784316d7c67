#pragma once

#include <functional>
#include <thread>

namespace ostrak::devserver {

// Turns SIGINT and SIGTERM into a call of stop on an ordinary thread, where stopping the HTTP
// server is safe (it is not from inside a signal handler). Construct it before any other thread
// starts, so every thread inherits the blocked signals.
class SignalStopper {
 public:
  explicit SignalStopper(std::function<void()> stop);
  ~SignalStopper();
  SignalStopper(const SignalStopper&) = delete;
  SignalStopper& operator=(const SignalStopper&) = delete;

 private:
  std::thread waiter_;
};

}  // namespace ostrak::devserver
