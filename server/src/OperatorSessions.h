#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace ostrak::devserver {

// A signed-in browser of the operator's dashboard: the id its cookie carries, and the token its
// state-changing requests must echo in a header, which a page of another site cannot read.
struct OperatorSession {
  std::string id;
  std::string requestToken;
};

// The dashboard's sign-ins, in memory: a restart of the server signs everyone out, which for a
// development backend is the safe side. Ids are 256 random bits from the system.
class OperatorSessions {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr std::size_t MAX_SESSIONS = 64;
  static constexpr Clock::duration LIFETIME = std::chrono::hours(12);

  OperatorSessions() = default;

  // A new session; the oldest one is dropped when MAX_SESSIONS are open.
  OperatorSession Open(Clock::time_point now = Clock::now());

  // The session of that id while it has not expired.
  std::optional<OperatorSession> Find(const std::string& id, Clock::time_point now = Clock::now());

  void Close(const std::string& id);

 private:
  struct Entry {
    std::string requestToken;
    Clock::time_point openedAt;
  };

  std::mutex mutex_;
  std::unordered_map<std::string, Entry> sessions_;
};

// 32 random bytes from the system's generator, as 64 hex digits. Throws std::runtime_error when
// the system has none to give.
std::string RandomHexToken();

}  // namespace ostrak::devserver
