// The boot drawn for real (an OpenGL window; Xvfb with Mesa's software renderer in CI): the splash
// once its logo has faded in, and the first-run notice over the first level. The pictures land in
// build/screenshots/. Skipped where there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "core/boot/BootRun.h"
#include "core/Boot.h"
#include "core/SplashScreen.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/ui/Image.h"
#include "support/Screenshots.h"
#include "support/TempFolder.h"
#include "ui/UIView.h"

namespace boot_test {
namespace {

// The device's language for the run: English, whatever the machine's locale.
struct EnglishDevice {
  EnglishDevice() { ::setenv("LC_ALL", "en_US.UTF-8", 1); }
  ~EnglishDevice() { ::unsetenv("LC_ALL"); }
};

// Colours in a band of rows (shares of the height from the bottom, as decoded rows run), reduced
// to 5 bits a channel.
size_t ColoursIn(const engine::DecodedImage& image, float fromBottom, float toBottom) {
  std::set<uint32_t> colours;
  const int first = static_cast<int>(fromBottom * static_cast<float>(image.height));
  const int last = static_cast<int>(toBottom * static_cast<float>(image.height));
  for (int y = first; y < last; y += 3)
    for (int x = 0; x < image.width; x += 3) {
      const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
      colours.insert((image.rgba[at] >> 3) << 10 | (image.rgba[at + 1] >> 3) << 5 | (image.rgba[at + 2] >> 3));
    }
  return colours.size();
}

bool NoticeSettled(engine::World& world) {
  for (const UIView* view : world.FindObjectsOfType<UIView>())
    if (view->sceneObject().name() == "PlayApartView" && !view->IsInAnimation()) return true;
  return false;
}

TEST(BootScreenshot, TheSplashShowsTheLogoAndStudioBadgeOverItsBackdrop) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
  const EnglishDevice english;
  testing_support::TempFolder data;
  BootRun run(data.path(), {.windowed = true});
  SplashScreen* splash = nullptr;
  ASSERT_TRUE(run.RunUntil(
      [&] {
        splash = run.world().FindObjectOfType<SplashScreen>();
        return splash && !splash->IsInAnimation();
      },
      60 * 5));
  run.RunFrame();
  EXPECT_FLOAT_EQ(splash->logo->alpha(), 1.0f);
  const engine::DecodedImage image = testing_support::CaptureScreenshot("boot-splash.png");
  EXPECT_GT(ColoursIn(image, 0.45f, 0.65f), 60u) << "the coloured letters of the wordmark";
  EXPECT_LT(ColoursIn(image, 0.75f, 0.85f), 20u) << "plain sky above it";
  EXPECT_GT(ColoursIn(image, 0.08f, 0.15f), 20u) << "the studio badge near the bottom";
}

TEST(BootScreenshot, TheFirstRunNoticeStandsOverTheFirstLevel) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
  const EnglishDevice english;
  testing_support::TempFolder data;
  BootRun run(data.path(), {.windowed = true});
  ASSERT_TRUE(run.RunUntilBootFinished());
  ASSERT_TRUE(run.RunUntil([&] { return NoticeSettled(run.world()); }, 60 * 2));
  run.RunFrame();
  const engine::DecodedImage image = testing_support::CaptureScreenshot("boot-play-apart.png");
  EXPECT_GT(ColoursIn(image, 0.4f, 0.7f), 20u) << "the panel, its ribbon and texts";
}

}  // namespace
}  // namespace boot_test
