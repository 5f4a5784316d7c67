/*
 * Holds the dashboard's sign-ins in a table keyed by session id, guarded by one mutex. Open makes
 * room and stores a new entry, Find looks one up and drops it when it is too old, and Close
 * removes it. Age counts from the sign-in, so using a session does not extend it.
 */
#include "server/src/OperatorSessions.h"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>
#include <string_view>

namespace ostrak::devserver {

std::string RandomHexToken() {
  std::array<unsigned char, 32> bytes{};
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    // getrandom may be interrupted or give fewer bytes than asked, so the loop goes on from
    // filled.
    const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw std::runtime_error("the system gave no random bytes for a session id");
    }
    filled += static_cast<std::size_t>(got);
  }
  constexpr std::string_view HEX = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) {
    text += HEX[byte >> 4];
    text += HEX[byte & 0x0F];
  }
  return text;
}

OperatorSession OperatorSessions::Open(Clock::time_point now) {
  // Drawn before the lock, so waiting for random bytes does not hold up Find.
  OperatorSession session{RandomHexToken(), RandomHexToken()};
  const std::lock_guard<std::mutex> hold(mutex_);
  std::erase_if(sessions_, [&](const auto& entry) { return now - entry.second.openedAt >= LIFETIME; });
  // Expired entries are gone by now, so a live session is dropped only when 64 are still open.
  if (sessions_.size() >= MAX_SESSIONS) {
    const auto oldest = std::min_element(sessions_.begin(), sessions_.end(), [](const auto& a, const auto& b) {
      return a.second.openedAt < b.second.openedAt;
    });
    sessions_.erase(oldest);
  }
  sessions_[session.id] = Entry{session.requestToken, now};
  return session;
}

std::optional<OperatorSession> OperatorSessions::Find(const std::string& id, Clock::time_point now) {
  const std::lock_guard<std::mutex> hold(mutex_);
  const auto found = sessions_.find(id);
  if (found == sessions_.end()) {
    return std::nullopt;
  }
  if (now - found->second.openedAt >= LIFETIME) {
    sessions_.erase(found);
    return std::nullopt;
  }
  return OperatorSession{found->first, found->second.requestToken};
}

void OperatorSessions::Close(const std::string& id) {
  const std::lock_guard<std::mutex> hold(mutex_);
  sessions_.erase(id);
}

}  // namespace ostrak::devserver
