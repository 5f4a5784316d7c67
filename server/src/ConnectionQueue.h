#pragma once
// The server's workers: many threads, since a connection holds one while it waits for the client,
// and a bounded backlog. When every worker is busy and the backlog is full, the listening thread
// waits before it accepts more, so further clients wait in the system's accept queue instead of
// in memory; with short read timeouts a slow or silent client frees its worker within seconds.

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ostrak::devserver {

class ConnectionQueue final : public httplib::TaskQueue {
 public:
  static constexpr std::size_t WORKERS = 128;
  static constexpr std::size_t MAX_WAITING = 256;

  ConnectionQueue(std::size_t workers = WORKERS, std::size_t maxWaiting = MAX_WAITING);
  ~ConnectionQueue() override;

  void enqueue(std::function<void()> connection) override;
  void shutdown() override;

 private:
  void Work();

  const std::size_t maxWaiting_;
  std::mutex mutex_;
  std::condition_variable hasWork_;
  std::condition_variable hasRoom_;
  std::deque<std::function<void()>> waiting_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace ostrak::devserver
