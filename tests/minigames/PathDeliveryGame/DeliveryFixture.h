#pragma once
// Shared by the rose delivery tests: a shipped level begun headless, its couriers, people and
// guards found by name, and drag scripts over points of the ground, spelled out as a finger draws.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "minigames/PathDeliveryGame/V1/Character.h"
#include "minigames/PathDeliveryGame/V1/Game.h"
#include "minigames/PathDeliveryGame/V1/Gunner.h"
#include "minigames/PathDeliveryGame/V1/Human.h"
#include "support/LevelHarness.h"

namespace delivery_testing {

// A drag along the ground (y = 0) through the corners, sampled every 0.3 units, as one touch
// from frame on; the frame after the touch ends is written to afterFrame when given.
std::string GroundDrag(int frame, const std::vector<glm::vec2>& corners, int* afterFrame = nullptr);
// A script of the drags, one after another.
std::string Script(const std::vector<std::string>& drags);

class DeliveryLevel {
 public:
  // Loads and begins the level; false (the test says why) when it does not load.
  bool Begin(const std::string& level);

  testing_support::LevelHarness harness;
  PathDeliveryGame::V1::Game* game = nullptr;

  PathDeliveryGame::V1::Character& Courier(size_t index);
  PathDeliveryGame::V1::Human* Person(const std::string& name);
  PathDeliveryGame::V1::Gunner* Guard(const std::string& name);
};

}  // namespace delivery_testing
