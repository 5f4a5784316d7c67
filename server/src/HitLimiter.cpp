/*
 * Keeps the times of the accepted hits per address, oldest first, and drops those that have left
 * the window before it compares their number with the limit, all under one mutex.
 */
#include "server/src/HitLimiter.h"

namespace ostrak::devserver {

HitLimiter::HitLimiter(std::size_t maxHits, Clock::duration window) : maxHits_(maxHits), window_(window) {}

bool HitLimiter::Allow(const std::string& address, Clock::time_point now) {
  const std::lock_guard<std::mutex> hold(mutex_);
  ForgetQuietAddresses(now);
  std::deque<Clock::time_point>& times = hits_[address];
  while (!times.empty() && now - times.front() >= window_) {
    times.pop_front();
  }
  if (times.size() >= maxHits_) {
    // A refused hit is not stored, so retrying does not prolong the block.
    return false;
  }
  times.push_back(now);
  return true;
}

// Once a window, so the table holds only addresses heard from lately.
void HitLimiter::ForgetQuietAddresses(Clock::time_point now) {
  if (now - lastSweep_ < window_) {
    return;
  }
  lastSweep_ = now;
  std::erase_if(hits_, [&](const auto& entry) { return entry.second.empty() || now - entry.second.back() >= window_; });
}

}  // namespace ostrak::devserver
