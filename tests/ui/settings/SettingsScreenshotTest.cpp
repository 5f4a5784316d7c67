// Window mode (Xvfb with Mesa's software renderer in CI): the settings view, the language list in
// two languages and the debug console in both forms, drawn for real and saved as PNGs under
// build/screenshots/. Skipped where there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/GameApplication.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/debug/DebugConsole.h"
#include "engine/render/Camera.h"
#include "sdk/CrossPromo.h"
#include "ui/settings/SettingsFixture.h"
#include "support/Screenshots.h"
#include "text/Localization.h"
#include "ui/CustomizeButton.h"
#include "ui/LanguagesView.h"
#include "ui/SettingView.h"

namespace settings_test {
namespace {

// The level behind the views, in the game's sky blue.
constexpr engine::Color SKY{0.45f, 0.72f, 0.93f, 1};

class SettingsScreenshotTest : public SettingsFixture {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
    Start(true);
    if (HasFatalFailure()) return;
    auto* camera = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->SetMainCamera(true);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(SKY);
    // The promotion packaged with the game fills the settings' promotion button.
    auto* promo = engine::SceneObject::Create("CrossPromo")->AddComponent<Ostrak::CrossPromo>();
    promo->isEnableCP = true;
    const auto loading = promo->StartRoutine(promo->LoadDefaultData());
    ASSERT_TRUE(RunUntil([&] { return loading->finished(); }));
  }

  // Saves the frame drawn last and reads it back.
  static engine::DecodedImage Screenshot(const std::string& name) { return testing_support::CaptureScreenshot(name); }

  // The colour at a point given in fractions of the picture from its top left, in 0..255 (decoded
  // rows run from the bottom up, as the screen's do).
  static glm::ivec3 At(const engine::DecodedImage& image, float x, float y) {
    const auto column = static_cast<size_t>(x * static_cast<float>(image.width - 1));
    const auto row = static_cast<size_t>((1 - y) * static_cast<float>(image.height - 1));
    const size_t at = (row * static_cast<size_t>(image.width) + column) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
  }

  static ::testing::AssertionResult IsLight(glm::ivec3 colour) {
    if (colour.r > 200 && colour.g > 200 && colour.b > 200) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not light: " << colour.r << "," << colour.g << "," << colour.b;
  }
  static ::testing::AssertionResult IsDarkBlue(glm::ivec3 colour) {
    if (colour.b > colour.r && colour.r < 70 && colour.b < 120) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not dark blue: " << colour.r << "," << colour.g << "," << colour.b;
  }

  LanguagesView& OpenLanguages(SettingView& settings) {
    Press(settings, "Panel/Language");
    LanguagesView* list = nullptr;
    EXPECT_TRUE(RunUntil([&] { return (list = dynamic_cast<LanguagesView*>(TopView())) != nullptr; }));
    if (!list) throw std::runtime_error("the language list did not open");
    RunFrames(5);
    return *list;
  }
};

TEST_F(SettingsScreenshotTest, TheSettingsViewOverTheLevel) {
  PushSettings();
  RunFrames(10);
  const auto image = Screenshot("settings-view.png");
  EXPECT_GT(testing_support::DistinctColours(image), 40u)
      << "panel, ribbon, rows, switches, icons, texts and the promotion";
  EXPECT_TRUE(IsLight(At(image, 0.5f, 0.45f))) << "the panel stands in the middle";
  EXPECT_FALSE(IsLight(At(image, 0.5f, 0.02f))) << "the level above it is dimmed";
}

TEST_F(SettingsScreenshotTest, TheLanguageListInEnglishAndInGerman) {
  SettingView& settings = PushSettings();
  OpenLanguages(settings);
  const auto english = Screenshot("languages-en.png");
  EXPECT_GT(testing_support::DistinctColours(english), 40u);

  LanguagesView& list = dynamic_cast<LanguagesView&>(*TopView());
  for (engine::Transform* entry : list.Content->children())
    if (entry->sceneObject().name() == "DE") entry->sceneObject().GetComponent<CustomizeButton>()->OnButtonPressed();
  ASSERT_TRUE(RunUntil([&] { return TopView() == &settings; }));
  ASSERT_EQ(Localization::Instance()->CurrentLanguage(), "DE");
  OpenLanguages(settings);
  const auto german = Screenshot("languages-de.png");
  EXPECT_NE(english.rgba, german.rgba) << "the heading and the marked language changed";
}

TEST_F(SettingsScreenshotTest, TheDebugConsoleSmallAndFull) {
  PushSettings();
  GameApplication& game = *GameApplication::Instance();
  game.EnableDebugMode();
  engine::DebugConsole& console = *game.Terminal();
  console.Execute("help");
  console.Execute("whoami");
  console.Execute("goto");
  game.ShowTerminal();
  RunFrames(4);
  const auto small = Screenshot("console-small.png");
  EXPECT_TRUE(IsDarkBlue(At(small, 0.3f, 0.06f))) << "the small form at the top";
  EXPECT_TRUE(IsLight(At(small, 0.15f, 0.75f))) << "the settings stay in view beneath it";

  console.Open(engine::DebugConsole::Form::FULL);
  RunFrames(4);
  const auto full = Screenshot("console-full.png");
  EXPECT_TRUE(IsDarkBlue(At(full, 0.3f, 0.6f))) << "the full form covers the screen";
}

}  // namespace
}  // namespace settings_test
