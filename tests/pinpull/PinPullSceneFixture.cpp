/*
 * Drives a pin-pulling level for tests: loads it, looks up pins and characters by object name, and
 * taps by playing small generated touch scripts. Begin must succeed first, because the lookups
 * read the game pointer it stores. A knot tap turns the knot's world position into screen
 * coordinates through the main camera.
 */
#include <gtest/gtest.h>

#include "pinpull/PinPullSceneFixture.h"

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

// An unknown name records a failure without stopping the test and gives null, so check the result
// before using it.
PinPullScene::Pin* PinPullScene::PinNamed(const std::string& name) const {
  for (const auto& pin : game_->pins)
    if (pin && pin->sceneObject().name() == name) return pin.get();
  ADD_FAILURE() << "no pin " << name;
  return nullptr;
}

std::vector<PinPullScene::Character*> PinPullScene::CharactersNamed(const std::string& name) const {
  std::vector<Character*> found;
  for (const auto& character : game_->characters)
    if (character && character->sceneObject().name() == name) found.push_back(character.get());
  return found;
}

void PinPullScene::Tap(const glm::vec3& world) {
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_TRUE(camera);
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  const std::string x = std::to_string(screen.x), y = std::to_string(screen.y);
  const std::string script = "[{\"frame\": 1, \"id\": 0, \"phase\": \"began\", \"x\": " + x + ", \"y\": " + y +
                             "}, {\"frame\": 3, \"id\": 0, \"phase\": \"ended\", \"x\": " + x + ", \"y\": " + y + "}]";
  // The counter gives each tap its own script file, so a later tap never overwrites an earlier
  // one.
  level_.PlayScript(scripts_.Write("tap" + std::to_string(scriptCount_++) + ".json", script));
}

void PinPullScene::TapKnot(const Pin& pin) {
  ASSERT_TRUE(pin.knot);
  Tap(pin.knot->transform().position());
}

}  // namespace pinpull_test
