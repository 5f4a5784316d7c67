// Window mode: promotion buttons drawn by the OpenGL device (Xvfb in CI) over a view's backdrop,
// one with the packaged promotion, one with a native ad, and one with a promotion of the
// development backend, saved as PNGs under build/screenshots/. Skipped where there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "sdk/crosspromo/CrossPromoTest.h"
#include "sdk/crosspromo/DevServer.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "platform/nativeads/NativeAdNetwork.h"
#include "support/Screenshots.h"
#include "support/Succeeded.h"

namespace crosspromo_test {
namespace {

constexpr engine::Color BACKDROP{0.36f, 0.3f, 0.62f, 1};
constexpr float REFERENCE_WIDTH = 1080, REFERENCE_HEIGHT = 2340;

class CrossPromoScreenshotTest : public CrossPromoTest {
 protected:
  void SetUp() override {
    CrossPromoTest::SetUp();
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
    engine::CommandLine commandLine;
    commandLine.dataDir = data_.path().string();
    commandLine.assetsDir = OSTRAK_ASSETS_DIR;
    ASSERT_TRUE(testing_support::Succeeded(engine::Application::Configure(commandLine, OSTRAK_ASSETS_DIR)));
    auto started = engine::StartGraphics(engine::World::Current(), commandLine);
    ASSERT_TRUE(started) << started.error();
    graphics_ = std::move(started).value();
    engine::SceneObject& camera = *engine::SceneObject::Create("Main Camera");
    auto* view = camera.AddComponent<engine::Camera>();
    view->SetMainCamera(true);
    view->SetClearFlags(engine::CameraClearFlags::SolidColor);
    view->SetBackgroundColor(BACKDROP);
  }

  void TearDown() override {
    graphics_.reset();
    CrossPromoTest::TearDown();
  }

  Ostrak::CrossPromoButton& PlacedButton(glm::vec2 position) {
    Ostrak::CrossPromoButton& button = MakeButton();
    engine::RectTransform::Of(button.sceneObject()).SetAnchoredPosition(position);
    return button;
  }

  static engine::DecodedImage Screenshot(const std::string& name) { return testing_support::CaptureScreenshot(name); }

  // Whether the pixel at a canvas position (reference units from the centre) is the backdrop.
  static bool IsBackdrop(const engine::DecodedImage& image, glm::vec2 position) {
    const int x = static_cast<int>((0.5f + position.x / REFERENCE_WIDTH) * static_cast<float>(image.width));
    const float scale = static_cast<float>(image.width) / REFERENCE_WIDTH;
    const int y = static_cast<int>(static_cast<float>(image.height) / 2 + position.y * scale);
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
    const auto near = [](int value, float wanted) { return std::abs(value - static_cast<int>(wanted * 255)) <= 10; };
    return near(image.rgba[at], BACKDROP.r) && near(image.rgba[at + 1], BACKDROP.g) &&
           near(image.rgba[at + 2], BACKDROP.b);
  }

  std::unique_ptr<engine::GraphicsRuntime> graphics_;
};

TEST_F(CrossPromoScreenshotTest, ThePackagedPromotionAndANativeAdOnTwoButtons) {
  LoadDefault();
  promo().OnAdNetworksSetUp();
  // A window frame under the sanitizers on a busy machine can take tens of milliseconds.
  ASSERT_TRUE(RunUntil([] { return Platform::NativeAdNetwork::PendingLoads() > 0; }, std::chrono::seconds(60)));
  Platform::NativeAdNetwork::AnswerLoad();
  RunFrames(3);
  const glm::vec2 left{-220, 0}, right{220, 0};
  auto& promotion = PlacedButton(left);
  auto& nativeAd = PlacedButton(right);
  promo().UpdateButton(&promotion, false);
  promo().UpdateButton(&nativeAd);
  ASSERT_EQ(promotion.Index(), Ostrak::CrossPromo::DEFAULT_INDEX);
  ASSERT_EQ(nativeAd.Index(), Ostrak::CrossPromo::NATIVE_AD_INDEX);
  RunFrames(7);  // the sheet has moved on by two frames
  const auto image = Screenshot("crosspromo-buttons.png");
  EXPECT_TRUE(IsBackdrop(image, {0, 500}));
  EXPECT_FALSE(IsBackdrop(image, left + glm::vec2(0, 60))) << "the promotion's picture";
  EXPECT_FALSE(IsBackdrop(image, right + glm::vec2(0, 115))) << "the native ad's media";
  EXPECT_FALSE(IsBackdrop(image, right + glm::vec2(0, -190))) << "the native ad's button";
}

TEST_F(CrossPromoScreenshotTest, APromotionOfTheDevelopmentBackend) {
  DevServer server;
  Fetch(server.BaseAddress());
  auto& button = PlacedButton({0, 0});
  promo().UpdateButton(&button);
  ASSERT_EQ(button.Index(), 0);
  RunFrames(10);
  const auto image = Screenshot("crosspromo-backend.png");
  EXPECT_FALSE(IsBackdrop(image, {0, 60}));
  EXPECT_TRUE(IsBackdrop(image, {0, 500}));
}

}  // namespace
}  // namespace crosspromo_test
