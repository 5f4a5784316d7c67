#pragma once
// Counts requests per client address over a sliding window. The promotion links are opened
// without the token by design (a store page follows them), so this is what keeps a loop or a
// script from filling the database with rows.

#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace ostrak::devserver {

class HitLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  HitLimiter(std::size_t maxHits, Clock::duration window);

  // True, and the hit counted, while address has had fewer than maxHits within the window.
  bool Allow(const std::string& address, Clock::time_point now = Clock::now());

 private:
  void ForgetQuietAddresses(Clock::time_point now);

  const std::size_t maxHits_;
  const Clock::duration window_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::deque<Clock::time_point>> hits_;
  Clock::time_point lastSweep_{};
};

}  // namespace ostrak::devserver
