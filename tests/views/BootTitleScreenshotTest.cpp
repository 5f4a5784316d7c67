// The boot scene drawn for real (an OpenGL window; Xvfb with Mesa's software renderer in CI): the
// title view stands over the lit 3D stand-in with its shadow, its texts in the current language.
// Skipped where there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/app/CommandLine.h"
#include "engine/app/CoreSystems.h"
#include "engine/app/GameLoop.h"
#include "engine/core/Assets.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/GraphicsRuntime.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Text.h"
#include "sdk/PreferenceStore.h"
#include "support/TempFolder.h"
#include "ui/UIManager.h"

namespace {

// The device's language for the run: English, whatever the machine's locale.
struct EnglishDevice {
  EnglishDevice() { ::setenv("LC_ALL", "en_US.UTF-8", 1); }
  ~EnglishDevice() { ::unsetenv("LC_ALL"); }
};

TEST(BootTitleScreenshot, TheTitleViewStandsOverTheLitStandInWithEnglishTexts) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
  testing_support::TempFolder data;
  Ostrak::PreferenceStore::UseFolder(data.path());
  const EnglishDevice english;
  engine::Assets::SetRoot(OSTRAK_ASSETS_DIR);
  engine::World world;
  const auto core = engine::StartCoreSystems(world);
  ASSERT_EQ(engine::LoadProjectSettings(world), "");
  std::string error;
  auto graphics = engine::StartGraphics(world, engine::CommandLine{}, error);
  ASSERT_TRUE(graphics) << error;
  ASSERT_TRUE(world.sceneManager().LoadScene("Scenes/Boot.json", engine::LoadSceneMode::Single, &error)) << error;
  for (int frame = 0; frame < 90; ++frame) world.RunFrame(1.0 / 60);

  UIManager* manager = UIManager::Instance();
  ASSERT_NE(manager, nullptr);
  UIView* title = nullptr;
  manager->GetTopView(UILayer::FOREGROUND, [&](UIView* view) { title = view; });
  ASSERT_NE(title, nullptr) << "the title view was pushed";
  EXPECT_EQ(title->sceneObject().name(), "Title");
  engine::Transform* heading = title->transform().Find("Panel/Ribbon/Heading");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->sceneObject().GetComponent<engine::Text>()->text(), "Stay safe!");

  const auto file = data.path() / "title.png";
  ASSERT_TRUE(graphics->SaveScreenshot(file, error)) << error;
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::DecodedImage image;
  ASSERT_TRUE(engine::ImageCodec::Decode(bytes, image, error)) << error;
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 7)
    colours.insert((image.rgba[i] >> 3) << 10 | (image.rgba[i + 1] >> 3) << 5 | (image.rgba[i + 2] >> 3));
  EXPECT_GT(colours.size(), 40u) << "sky, ground, lit and shaded sides, the shadow, the panel and its text";

  // The main camera draws the stand-in and its shadows; the UI camera draws the view on top.
  const engine::FrameRecord& frame = graphics->pipeline().lastFrame();
  ASSERT_EQ(frame.cameras.size(), 2u);
  EXPECT_GE(frame.cameras[0].commands.size(), 3u);
  EXPECT_FALSE(frame.cameras[1].commands.empty());
  EXPECT_TRUE(frame.shadowMap);
  Ostrak::PreferenceStore::UseFolder({});
}

}  // namespace
