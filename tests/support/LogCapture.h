#pragma once
// Collects what reaches the engine's log sink while it lives, and resets the logger's switches
// (user id, debug override) on both ends so tests do not leak into each other.
#include <optional>

#include "sdk/Logger.h"
#include "support/SinkCapture.h"

namespace testing_support {

class LogCapture : public SinkCapture {
 public:
  LogCapture() { Reset(); }
  ~LogCapture() { Reset(); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  static void Reset() {
    Ostrak::Logger::SetUserIdProvider({});
    Ostrak::Logger::OverrideDebugForTests(std::nullopt);
  }
};

}  // namespace testing_support
