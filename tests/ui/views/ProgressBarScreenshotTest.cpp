// The shipped progress bar templates as the OpenGL device draws them, read back from the frame
// under Xvfb: the ring, the straight bar and the UI bar each show their progress through real masks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/MaskScreenshotFixture.h"
#include "ui/ProgressBar.h"
#include "ui/ProgressBarCircular.h"
#include "ui/ProgressBarHorizontal.h"

namespace engine {
namespace {

using ProgressBarScreenshot = mask_screenshot::MaskScreenshot;
using mask_screenshot::PixelAt;
using mask_screenshot::Rgb;

TEST_F(ProgressBarScreenshot, TheShippedProgressBarsShowTheirProgressThroughRealMasks) {
  WorldCamera(4, {1.5f, 0});
  auto& ring = FromTemplate<ProgressBarCircular>("UI/ProgressBars/ProgressBarCircular");
  ring.transform().SetPosition({1.5f, 1.5f, 0});
  auto& bar = FromTemplate<ProgressBarHorizontal>("UI/ProgressBars/ProgressBarHorizontal");
  bar.transform().SetPosition({0, -1.5f, 0});
  Canvas& canvas = *SceneObject::Create("Canvas")->AddComponent<Canvas>();
  auto& uiBar = FromTemplate<ProgressBar>("UI/ProgressBars/ProgressBar", &canvas.transform());
  RectTransform::Of(uiBar.sceneObject()).SetAnchoredPosition({0, -1000});

  // The ring fills clockwise from the top; the ring's middle is 1 unit from its centre.
  const auto ringPoint = [&](float clockwiseDegrees) {
    const float a = glm::radians(90.f - clockwiseDegrees);
    return glm::vec2(1.5f, 1.5f) + glm::vec2(std::cos(a), std::sin(a));
  };
  const auto lit = [](Rgb p) { return p.b > 180 && p.g > 140; };
  float barShows = 0;
  struct RingCase {
    float progress;
    bool quarters[4];  // filled from twelve o'clock clockwise
  };
  for (const RingCase& c : {RingCase{0.25f, {true, false, false, false}}, RingCase{0.5f, {true, true, false, false}},
                            RingCase{0.75f, {true, true, true, false}}, RingCase{0.f, {false, false, false, false}}}) {
    ring.SetProgress(c.progress);
    bar.SetProgress(c.progress);
    uiBar.SetPercentage(c.progress, true);
    const DecodedImage image = Capture("progress-bars-" + std::to_string(static_cast<int>(c.progress * 100)) + ".png");
    ASSERT_GT(image.width, 0);
    for (int q = 0; q < 4; ++q) {
      for (float within : {15.f, 45.f, 75.f})
        EXPECT_EQ(lit(WorldPixel(image, ringPoint(90.f * static_cast<float>(q) + within))), c.quarters[q])
            << "ring at " << c.progress << ", quarter " << q << " +" << within;
    }
    // The straight bar (from world x 0 to 3) is green up to its progress, a dark track beyond; it
    // never goes back.
    barShows = std::max(barShows, c.progress);
    for (float x : {0.3f, 0.6f, 0.9f, 1.2f, 1.8f, 2.1f, 2.4f, 2.7f}) {
      if (std::abs(x - 3 * barShows) < 0.1f) continue;
      const Rgb p = WorldPixel(image, {x, -1.5f});
      EXPECT_EQ(p.g > 150 && p.g > p.b, x < 3 * barShows) << "bar at " << c.progress << ", x " << x;
    }
    // The UI bar likewise, through its filled mask.
    const auto [low, high] = ScreenBox(canvas, RectTransform::Of(uiBar.sceneObject()));
    for (float share : {0.1f, 0.3f, 0.45f, 0.6f, 0.9f}) {
      const Rgb p =
          PixelAt(image, low.x + static_cast<int>(share * static_cast<float>(high.x - low.x)), (low.y + high.y) / 2);
      if (std::abs(share - c.progress) < 0.03f) continue;
      EXPECT_EQ(p.g > 150 && p.g > p.b, share < c.progress) << "UI bar at " << c.progress << ", share " << share;
    }
  }
  for (const LogEntry& entry : log.entries) EXPECT_NE(entry.severity, LogSeverity::Error) << entry.text;
}

}  // namespace
}  // namespace engine
