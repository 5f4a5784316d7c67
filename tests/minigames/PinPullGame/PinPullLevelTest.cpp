// Every shipped pin-pulling level is won by its solution script and lost by its losing script,
// and the scripts touch the pins themselves, not screen pixels, so they hold when the camera moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "minigames/PinPullGame/Human.h"
#include "engine/render/Camera.h"
#include "support/LevelHarness.h"

namespace {

struct ScriptedLevel {
  std::string level;
  bool solution;  // false: the losing script
};

std::vector<ScriptedLevel> ScriptedPinPullLevels() {
  std::vector<ScriptedLevel> scripted;
  for (const std::string& level : testing_support::ShippedLevelsOfKind("PinPull")) {
    scripted.push_back({level, true});
    if (std::filesystem::exists(testing_support::LosingScriptPath(level))) scripted.push_back({level, false});
  }
  return scripted;
}

std::string NameOf(const testing::TestParamInfo<ScriptedLevel>& info) {
  return info.param.level + (info.param.solution ? "_Solution" : "_Losing");
}

class PinPullLevel : public testing::TestWithParam<ScriptedLevel> {
 protected:
  // Plays the script from the level's start; `before` may change the level first.
  void ExpectScriptedEnd(const std::function<void()>& before = {}) {
    const ScriptedLevel& scripted = GetParam();
    testing_support::LevelHarness level;
    BaseGame::BaseGame* game = level.Load(scripted.level);
    ASSERT_TRUE(game);
    if (before) before();
    ASSERT_TRUE(level.PlayThrough(scripted.solution ? testing_support::SolutionScriptPath(scripted.level)
                                                    : testing_support::LosingScriptPath(scripted.level)))
        << "still running after " << level.framesSinceBegin() << " frames";
    EXPECT_EQ(game->HasWon(), scripted.solution) << "ended after " << level.framesSinceBegin() << " frames";
  }
};

TEST_P(PinPullLevel, EndsAsItsScriptIntends) { ExpectScriptedEnd(); }

TEST_P(PinPullLevel, EndsAsItsScriptIntendsWhenTheCameraHasMovedAndZoomed) {
  ExpectScriptedEnd([] {
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    camera->transform().SetPosition(camera->transform().position() + glm::vec3(1.5f, -2.f, 0));
    camera->SetOrthographicSize(camera->orthographicSize() * 1.2f);
  });
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, PinPullLevel, testing::ValuesIn(ScriptedPinPullLevels()), NameOf);

// Where a level holds several girls, each one looks like herself, whatever the seed: the hint
// speaks of one of them.
TEST(PinPullGirls, EachGirlOfALevelWearsALookOfHerOwn) {
  for (const std::string& name : testing_support::ShippedLevelsOfKind("PinPull")) {
    testing_support::LevelHarness level;
    ASSERT_TRUE(level.Load(name));
    const std::vector<PinPullGame::V2::Human*> girls =
        engine::World::Current().FindObjectsOfType<PinPullGame::V2::Human>();
    if (girls.size() < 2) continue;
    std::set<const engine::Template*> looks;
    for (const PinPullGame::V2::Human* girl : girls) {
      ASSERT_EQ(girl->models.size(), 1u) << name << ": one look, not a random one";
      looks.insert(girl->models.front().get());
    }
    EXPECT_EQ(looks.size(), girls.size()) << name;
  }
}

}  // namespace
