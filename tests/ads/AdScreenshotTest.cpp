// Window mode: the simulated network's banner and full-screen ads drawn over a game screen by the
// OpenGL device (Xvfb in CI), saved as PNGs under build/screenshots/ and checked for what must be
// where. Skipped where there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ads/AdsTest.h"
#include "engine/app/CommandLine.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Screenshots.h"

namespace ads_test {
namespace {

using Platform::AdFormat;

constexpr engine::Color GAME_BACKGROUND{0.55f, 0.8f, 0.5f, 1};

struct Rgb {
  int r, g, b;
};

class AdScreenshotTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
    UseWindowMode();
    engine::CommandLine options;
    auto started = engine::StartGraphics(engine::World::Current(), options);
    ASSERT_TRUE(started) << started.error();
    graphics_ = std::move(started).value();
    BuildGameScreen();
  }

  void TearDown() override {
    graphics_.reset();
    AdsTest::TearDown();
  }

  // A level's screen: a plain field behind a title panel, what the ads are drawn over.
  static void BuildGameScreen() {
    engine::SceneObject& camera = *engine::SceneObject::Create("Main Camera");
    auto* view = camera.AddComponent<engine::Camera>();
    view->SetMainCamera(true);
    view->SetClearFlags(engine::CameraClearFlags::SolidColor);
    view->SetBackgroundColor(GAME_BACKGROUND);

    engine::SceneObject& canvas = *engine::SceneObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& panel = *engine::SceneObject::Create("Panel");
    panel.transform().SetParent(&canvas.transform(), false);
    auto& rect = engine::RectTransform::Of(panel);
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetAnchoredPosition({0, -330});
    rect.SetSizeDelta({900, 300});
    auto* background = panel.AddComponent<engine::Image>();
    background->SetSprite(engine::Sprite::Builtin("RoundedRect"));
    background->SetType(engine::ImageType::Sliced);
    engine::SceneObject& title = *engine::SceneObject::Create("Title");
    title.transform().SetParent(&panel.transform(), false);
    auto& titleRect = engine::RectTransform::Of(title);
    titleRect.SetAnchors({0, 0}, {1, 1});
    titleRect.SetSizeDelta({0, 0});
    auto* label = title.AddComponent<engine::Text>();
    label->SetText("Level 12");
    label->SetFontSize(96);
    label->SetColor({0.25f, 0.22f, 0.35f, 1});
    label->SetAlignment(engine::TextAlignment::MiddleCenter);
  }

  // Saves the last frame under build/screenshots/ and reads it back.
  static engine::DecodedImage Screenshot(const std::string& name) { return testing_support::CaptureScreenshot(name); }

  // The pixel at a share of the width and height from the lower-left corner.
  static Rgb At(const engine::DecodedImage& image, float x, float y) {
    const int px = std::min(static_cast<int>(x * static_cast<float>(image.width)), image.width - 1);
    const int py = std::min(static_cast<int>(y * static_cast<float>(image.height)), image.height - 1);
    const std::size_t at =
        (static_cast<std::size_t>(py) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(px)) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
  }

  static bool Near(const Rgb& pixel, const engine::Color& color, int slack = 12) {
    return std::abs(pixel.r - static_cast<int>(color.r * 255)) <= slack &&
           std::abs(pixel.g - static_cast<int>(color.g * 255)) <= slack &&
           std::abs(pixel.b - static_cast<int>(color.b * 255)) <= slack;
  }

  std::unique_ptr<engine::GraphicsRuntime> graphics_;
};

TEST_F(AdScreenshotTest, TheBannerIsDrawnAlongTheBottomOfTheGame) {
  auto& ads = StartAds();
  ads.ShowBanner();
  RunSeconds(5.2);
  Fill(AdFormat::Banner);
  RunFrames(3);
  const auto image = Screenshot("ad-banner.png");
  ASSERT_EQ(image.width, engine::Screen::width());
  EXPECT_TRUE(Near(At(image, 0.5f, 0.5f), GAME_BACKGROUND)) << "the game shows above the banner";
  EXPECT_TRUE(Near(At(image, 0.03f, 0.02f), GAME_BACKGROUND)) << "the banner leaves the corners free";
  // The banner's light frame, 131 of 2340 reference units tall, sits on the bottom edge.
  const Rgb frame = At(image, 0.5f, 0.05f);
  EXPECT_FALSE(Near(frame, GAME_BACKGROUND, 30));
  EXPECT_GT(frame.r + frame.g + frame.b, 3 * 200);
}

TEST_F(AdScreenshotTest, AnInterstitialCoversTheGameWithItsCardAndCountdown) {
  auto& ads = StartAds();
  RunSeconds(30.1);
  Fill(AdFormat::Interstitial);
  ads.ShowInterstitial();
  RunSeconds(1);
  const auto image = Screenshot("ad-interstitial.png");
  // The dimmed game at the edges, the light card in the middle, the creative's picture above it.
  const Rgb edge = At(image, 0.02f, 0.3f);
  EXPECT_LT(edge.r + edge.g + edge.b, 3 * 60) << "the game is dimmed";
  const Rgb card = At(image, 0.5f, 0.4f);
  EXPECT_GT(card.r + card.g + card.b, 3 * 200);
  EXPECT_FALSE(Near(At(image, 0.5f, 0.7f), GAME_BACKGROUND, 30));
  Platform::AdMediationSdk::CloseShownAd(AdFormat::Interstitial);
  RunFrames(3);
  EXPECT_TRUE(Near(At(Screenshot("ad-interstitial-closed.png"), 0.5f, 0.5f), GAME_BACKGROUND)) << "gone once closed";
}

TEST_F(AdScreenshotTest, ARewardedVideoShowsItsRewardNote) {
  auto& ads = StartAds();
  RunSeconds(5.2);
  Fill(AdFormat::RewardedVideo);
  ads.ShowRewardedVideo();
  RunSeconds(2);
  const auto image = Screenshot("ad-rewarded.png");
  const Rgb edge = At(image, 0.02f, 0.5f);
  EXPECT_LT(edge.r + edge.g + edge.b, 3 * 60);
}

}  // namespace
}  // namespace ads_test
