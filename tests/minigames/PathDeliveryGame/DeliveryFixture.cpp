/*
 * Ground points become JSON touch drags, which are joined into one script for the harness to play.
 * The level part loads a scene, finds its game object and looks up couriers by index and people
 * and guards by name; Begin has to succeed before those lookups.
 */
#include "DeliveryFixture.h"

#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"

namespace delivery_testing {

using PathDeliveryGame::V1::Character;
using PathDeliveryGame::V1::Game;
using PathDeliveryGame::V1::Gunner;
using PathDeliveryGame::V1::Human;

std::string GroundDrag(int frame, const std::vector<glm::vec2>& corners, int* afterFrame) {
  nlohmann::json points = nlohmann::json::array();
  if (!corners.empty()) points.push_back({corners[0].x, 0, corners[0].y});
  for (size_t i = 1; i < corners.size(); ++i) {
    const glm::vec2 a = corners[i - 1];
    const glm::vec2 b = corners[i];
    // Rounding up keeps each step within 0.3: corners 1.0 apart give 4 steps of 0.25. Two equal
    // corners still give one step, which repeats the point and avoids a division by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(a, b) / 0.3f)));
    for (int s = 1; s <= steps; ++s) {
      const glm::vec2 p = a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps));
      points.push_back({p.x, 0, p.y});
    }
  }
  // One point is sent a frame, so 5 points from frame 1 give 7.
  if (afterFrame) *afterFrame = frame + static_cast<int>(points.size()) + 1;
  return nlohmann::json{{"frame", frame}, {"id", 0}, {"drag", points}, {"every", 1}}.dump();
}

std::string Script(const std::vector<std::string>& drags) {
  std::string script = "[";
  for (size_t i = 0; i < drags.size(); ++i) script += (i ? "," : "") + drags[i];
  return script + "]";
}

bool DeliveryLevel::Begin(const std::string& level) {
  if (!harness.Load(level)) return false;
  harness.Begin();
  game = harness.world().FindObjectOfType<Game>();
  EXPECT_NE(game, nullptr) << level << " holds no rose delivery game";
  return game != nullptr;
}

Character& DeliveryLevel::Courier(size_t index) { return *game->chars.at(index).get(); }

// An unknown name fails the test without stopping it and returns null.
Human* DeliveryLevel::Person(const std::string& name) {
  for (Human* person : harness.world().FindObjectsOfType<Human>())
    if (person->sceneObject().name() == name) return person;
  ADD_FAILURE() << "no person " << name;
  return nullptr;
}

Gunner* DeliveryLevel::Guard(const std::string& name) {
  for (Gunner* guard : harness.world().FindObjectsOfType<Gunner>())
    if (guard->sceneObject().name() == name) return guard;
  ADD_FAILURE() << "no guard " << name;
  return nullptr;
}

}  // namespace delivery_testing
