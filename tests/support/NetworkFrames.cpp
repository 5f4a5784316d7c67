/*
 * Steps the world until a condition holds or real time runs out; the condition is tested before
 * each frame, so one already met runs none.
 */
#include "support/NetworkFrames.h"

#include <thread>

#include "engine/net/WebRequestSystem.h"

namespace testing_support {

bool RunFramesUntil(engine::World& world, const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // With no request in flight, frames run back to back without waiting.
    if (engine::WebRequestSystem::Instance().activeRequestCount() > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    world.RunFrame(1.0 / 60);
  }
  return true;
}

}  // namespace testing_support
