// A finished level's pictures leave the asset cache once the level is unloaded, a level played
// again loads them anew and shows them as before, a retried level keeps the very pictures it
// had, and the pictures of the host's views stay loaded through every swap.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/levelhost/LevelHostFixture.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "ui/ResultView.h"

namespace levelhost_test {
namespace {

constexpr const char* kSkySprite = "Resources/PinPull/Sprites/Sky.json";
constexpr const char* kGemSprite = "Resources/PinPull/Sprites/Gem.json";
// Shown by the host's own view (the retry button), which lives in the boot scene.
constexpr const char* kHostPicture = "Textures/UI/icon_retry.png";

class LevelAssetsTest : public LevelHostFixture {
 protected:
  // The picture the level's "Picture" object shows; none when the level is not loaded.
  std::shared_ptr<engine::Texture2D> LevelPicture(const std::string& level) const {
    const engine::Scene* scene = harness->world().sceneManager().GetSceneByName(level);
    if (!scene) return nullptr;
    for (engine::SceneObject* root : scene->GetRootGameObjects())
      if (root->name() == "Picture")
        if (auto* renderer = root->GetComponent<engine::SpriteRenderer>(); renderer && renderer->sprite())
          return renderer->sprite()->texture();
    return nullptr;
  }
  void PressNextUntilRunning(const std::string& level) {
    ASSERT_TRUE(RunUntil([&] { return TopResultView() && TopResultView()->nextButton->IsInteractable(); }));
    TopResultView()->nextButton->onClick().Invoke();
    // The old level and then its assets are gone by the time the new one runs.
    ASSERT_TRUE(RunUntilRunning(level));
  }
};

TEST_F(LevelAssetsTest, AFinishedLevelsPicturesAreReleasedAndComeBackWhenItIsPlayedAgain) {
  UseLevels({{"Win_1", ScriptedGame::WINS}, {"Win_2", ScriptedGame::WINS}},
            {{"Win_1", kSkySprite}, {"Win_2", kGemSprite}});
  GameView& view = StartHost({"Win_1", "Win_2", "Win_1"});
  const std::weak_ptr<engine::Asset> hostPicture = engine::Assets::Load(kHostPicture);
  ASSERT_GT(hostPicture.use_count(), 1) << kHostPicture << " is not held by the host's view any more";
  std::weak_ptr<engine::Texture2D> firstSky;
  engine::Color32 skyPixel;
  {
    const auto sky = LevelPicture("Win_1");
    ASSERT_TRUE(sky);
    skyPixel = sky->GetPixel32(sky->width() / 2, sky->height() / 2);
    firstSky = sky;
  }

  PressNextUntilRunning("Win_2");
  EXPECT_TRUE(firstSky.expired()) << "the finished level's picture, and the sprite that held it, are released";
  EXPECT_TRUE(LevelPicture("Win_2"));

  PressNextUntilRunning("Win_1");
  std::weak_ptr<engine::Texture2D> secondSky;
  {
    const auto sky = LevelPicture("Win_1");
    ASSERT_TRUE(sky) << "the level played again has its picture";
    EXPECT_EQ(sky->AssetPath(), "Textures/PinPull/sky_backdrop.png");
    EXPECT_EQ(sky->GetPixel32(sky->width() / 2, sky->height() / 2), skyPixel);
    secondSky = sky;
  }

  // A retry builds the level again beside itself: its pictures are still held and stay the same.
  view.RefreshLevel();
  ASSERT_TRUE(RunUntil([&] { return view.IsLoadingLevel(); }, 5));
  ASSERT_TRUE(RunUntilRunning("Win_1"));
  EXPECT_EQ(LevelScenes(), (std::vector<std::string>{"Win_1"}));
  EXPECT_EQ(LevelPicture("Win_1"), secondSky.lock());
  EXPECT_FALSE(secondSky.expired());

  EXPECT_FALSE(hostPicture.expired()) << "the views' pictures stay through every swap";
  EXPECT_EQ(engine::Assets::Load(kHostPicture), hostPicture.lock());
}

}  // namespace
}  // namespace levelhost_test
