#pragma once

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSystem.h"

#include <chrono>
#include <functional>
#include <thread>

namespace engine::test {

// Pumps the request system as the frame loop would until the condition holds or the time is up.
inline bool PumpUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    WebRequestSystem::Instance().Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

inline bool PumpUntilDone(const WebRequest& request, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  return PumpUntil([&] { return request.isDone(); }, limit);
}

}  // namespace engine::test
