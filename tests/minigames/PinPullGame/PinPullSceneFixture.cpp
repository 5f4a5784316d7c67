/*
 * Drives a shipped pin-pulling level for the rule tests by finding its pins and characters by name
 * and turning touches at world points into touch scripts. Begin has to succeed first, since the
 * lookups read the game it stores. Each touch is projected to screen pixels by the main camera
 * when its script is written, then saved as JSON in a temporary folder and handed to the level
 * harness, which plays it as frames run.
 */
#include <gtest/gtest.h>

#include "minigames/PinPullGame/PinPullSceneFixture.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace pinpull_test {

PinPullScene::Game* PinPullScene::Begin(const std::string& levelName) {
  game_ = dynamic_cast<Game*>(level_.Load(levelName));
  EXPECT_TRUE(game_) << levelName << " holds no pin-pulling game";
  if (game_) level_.Begin();
  return game_;
}

PinPullScene::Pin* PinPullScene::PinNamed(const std::string& name) const {
  for (const auto& pin : game_->pins)
    if (pin && pin->sceneObject().name() == name) return pin.get();
  // This records a failure without stopping the test, so the caller still receives null.
  ADD_FAILURE() << "no pin " << name;
  return nullptr;
}

std::vector<PinPullScene::Character*> PinPullScene::CharactersNamed(const std::string& name) const {
  std::vector<Character*> found;
  for (const auto& character : game_->characters)
    if (character && character->sceneObject().name() == name) found.push_back(character.get());
  return found;
}

namespace {

std::string Entry(int frame, const char* phase, const glm::vec3& world) {
  const engine::Camera* camera = engine::Camera::main();
  // Entries are built before Play checks for a camera, so a missing one must not crash here.
  const glm::vec3 screen = camera ? camera->WorldToScreenPoint(world) : glm::vec3(0);
  return "{\"frame\": " + std::to_string(frame) + ", \"id\": 0, \"phase\": \"" + phase +
         "\", \"x\": " + std::to_string(screen.x) + ", \"y\": " + std::to_string(screen.y) + "}";
}

}  // namespace

void PinPullScene::Play(const std::string& entries) {
  ASSERT_TRUE(engine::Camera::main()) << "the level has no main camera";
  level_.PlayScript(scripts_.Write("touch" + std::to_string(scriptCount_++) + ".json", "[" + entries + "]"));
}

void PinPullScene::Tap(const glm::vec3& world) { Play(Entry(1, "began", world) + ", " + Entry(3, "ended", world)); }

void PinPullScene::Press(const glm::vec3& from, const glm::vec3& to, int frames) {
  std::string entries = Entry(1, "began", from);
  // With 8 frames the moves fall in frames 2 to 9, from an eighth of the way to the full distance.
  for (int frame = 1; frame <= frames; ++frame)
    entries += ", " + Entry(1 + frame, "moved", from + (to - from) * (static_cast<float>(frame) / frames));
  Play(entries);
}

void PinPullScene::TapKnot(const Pin& pin) {
  ASSERT_TRUE(pin.knot);
  Tap(pin.knot->transform().position());
}

}  // namespace pinpull_test
