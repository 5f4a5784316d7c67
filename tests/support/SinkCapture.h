#pragma once
// Collects what reaches the engine's log sink while it lives, for the engine's own tests; the
// game's tests use LogCapture, which also resets the service library's logger.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

class SinkCapture {
 public:
  SinkCapture() {
    engine::LogSink::SetListener([this](const engine::LogEntry& entry) { entries.push_back(entry); });
  }
  ~SinkCapture() { engine::LogSink::SetListener({}); }
  SinkCapture(const SinkCapture&) = delete;
  SinkCapture& operator=(const SinkCapture&) = delete;

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& entry : entries) lines.push_back(entry.text);
    return lines;
  }

  std::vector<engine::LogEntry> entries;
};

}  // namespace testing_support
