/*
 * Runs connections on a fixed set of threads fed from one bounded first-in, first-out queue.
 * mutex_ guards waiting_ and stopping_; enqueue blocks while the queue is full, and Work takes one
 * connection at a time and runs it outside the lock. shutdown lets the workers drain the queue,
 * then joins them.
 */
#include "server/src/ConnectionQueue.h"

namespace ostrak::devserver {

ConnectionQueue::ConnectionQueue(std::size_t workers, std::size_t maxWaiting) : maxWaiting_(maxWaiting) {
  for (std::size_t i = 0; i < workers; ++i) {
    workers_.emplace_back([this] { Work(); });
  }
}

ConnectionQueue::~ConnectionQueue() { shutdown(); }

void ConnectionQueue::enqueue(std::function<void()> connection) {
  std::unique_lock<std::mutex> lock(mutex_);
  hasRoom_.wait(lock, [this] { return stopping_ || waiting_.size() < maxWaiting_; });
  // Connections still waiting at shutdown are served by the workers before they stop, so
  // every accepted socket is closed.
  waiting_.push_back(std::move(connection));
  hasWork_.notify_one();
}

void ConnectionQueue::shutdown() {
  {
    const std::lock_guard<std::mutex> hold(mutex_);
    // The destructor calls shutdown again after an explicit call, when no thread is left to join.
    if (stopping_ && workers_.empty()) {
      return;
    }
    stopping_ = true;
  }
  hasWork_.notify_all();
  hasRoom_.notify_all();
  for (std::thread& worker : workers_) {
    worker.join();
  }
  workers_.clear();
}

void ConnectionQueue::Work() {
  for (;;) {
    std::function<void()> connection;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      hasWork_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      // Empty after the wait means stopping_ is set, so a worker leaves only once the backlog is
      // drained.
      if (waiting_.empty()) {
        return;
      }
      connection = std::move(waiting_.front());
      waiting_.pop_front();
    }
    hasRoom_.notify_one();
    connection();
  }
}

}  // namespace ostrak::devserver
