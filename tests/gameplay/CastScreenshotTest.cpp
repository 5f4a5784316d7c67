// The shared cast side by side in a real window (Xvfb in CI), in their idle poses: guy, girl,
// bystander, zombie, soldier, thief and knight, each told apart by clothes and skin. The picture
// stays in build/screenshots/Cast.png for a look. Skipped where there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "support/LevelHarness.h"
#include "support/Screenshots.h"

namespace {

TEST(CastScreenshot, TheCastStandsSideBySide) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
  testing_support::LevelHarness harness({.seed = 1, .windowed = true});
  engine::SceneObject& eye = *engine::SceneObject::Create("Cast Camera");
  auto* camera = eye.AddComponent<engine::Camera>();
  camera->SetMainCamera(true);
  camera->SetFieldOfView(30);
  eye.transform().SetPosition({0, 1.6f, -12});
  engine::SceneObject& sun = *engine::SceneObject::Create("Sun");
  sun.AddComponent<engine::Light>();
  sun.transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(40, -30, 0))));
  const char* cast[] = {"Guy", "Girl", "Bystander", "Zombie", "Soldier", "Thief", "Knight"};
  // Two rows, for a portrait screen.
  int index = 0;
  for (const char* name : cast) {
    const int row = index / 4, column = index % 4;
    ++index;
    auto model = engine::Assets::Load<engine::Template>(std::string("Resources/Characters/") + name + ".json");
    ASSERT_TRUE(model) << name;
    engine::SceneObject* character = engine::Instantiate(*model);
    // Models face +z, away from a camera behind them; turn them round.
    character->transform().SetPosition({(column - (row ? 1.f : 1.5f)) * 0.8f, row ? 0.f : 1.9f, 0});
    character->transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 180, 0))));
  }
  harness.RunFrames(20);
  EXPECT_GT(testing_support::DistinctColours(testing_support::CaptureScreenshot("Cast.png")), 60u);
}

}  // namespace
