#pragma once
// Collects what reaches the engine's log sink while it lives, and resets the logger's switches
// (user id, debug override) on both ends so tests do not leak into each other.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "sdk/Logger.h"

namespace testing_support {

class LogCapture {
 public:
  LogCapture() {
    Reset();
    engine::LogSink::SetListener([this](const engine::LogEntry& entry) { entries.push_back(entry); });
  }
  ~LogCapture() {
    engine::LogSink::SetListener({});
    Reset();
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& entry : entries) lines.push_back(entry.text);
    return lines;
  }

  std::vector<engine::LogEntry> entries;

 private:
  static void Reset() {
    Ostrak::Logger::SetUserIdProvider({});
    Ostrak::Logger::OverrideDebugForTests(std::nullopt);
  }
};

}  // namespace testing_support
