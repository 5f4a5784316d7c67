#include "server/src/SignalStopper.h"

#include <pthread.h>
#include <signal.h>

namespace ostrak::devserver {
namespace {

sigset_t StopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

}  // namespace

SignalStopper::SignalStopper(std::function<void()> stop) {
  const sigset_t signals = StopSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  waiter_ = std::thread([signals, stop = std::move(stop)] {
    int received = 0;
    sigwait(&signals, &received);
    stop();
  });
}

SignalStopper::~SignalStopper() {
  // The server may have stopped for another reason; wake the waiter so it can be joined. A
  // second stop() is harmless.
  pthread_kill(waiter_.native_handle(), SIGTERM);
  waiter_.join();
}

}  // namespace ostrak::devserver
