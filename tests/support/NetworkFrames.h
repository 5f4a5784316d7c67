#pragma once
// Running frames while the code under test talks to a server on loopback: a request in flight is
// answered by another process or thread, so frames give it a moment of real time.
#include <chrono>
#include <functional>

#include "engine/core/World.h"

namespace testing_support {

// Runs 1/60 s frames until done says so; false when limit of real time passes first.
bool RunFramesUntil(engine::World& world, const std::function<bool()>& done, std::chrono::milliseconds limit);

}  // namespace testing_support
