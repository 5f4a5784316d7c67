// The first stencil level in a real window, half painted: the fish's body fixed on the paper and
// the stencil of its markings being rubbed. Saved beside the build for people to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "minigames/StencilGame/DrawCanvas.h"
#include "minigames/StencilGame/Game.h"
#include "minigames/StencilGame/StencilTestSupport.h"
#include "support/LevelHarness.h"
#include "support/LevelScreenshots.h"
#include "support/Screenshots.h"

namespace {

TEST(StencilScreenshot, FirstLevelMidPaintingReadsAsALevel) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
  testing_support::LevelHarness level({.seed = 1, .windowed = true});
  auto* game = dynamic_cast<StencilGame::Game*>(level.Load("Stencil_1"));
  ASSERT_NE(game, nullptr);
  level.Begin();
  level.PlayScript(testing_support::SolutionScriptPath("Stencil_1"));
  // Into the second layer's strokes: the first layer stands on the picture, the second is half done.
  ASSERT_TRUE(level.RunUntil(
      [&] {
        return game->paintStep == 1 && game->state == StencilGame::Game::State::DRAW && game->BrushModel &&
               game->isDrawing;
      },
      600));
  level.RunFrames(40);
  EXPECT_GT(testing_support::DistinctColours(testing_support::CaptureScreenshot("Stencil_1.png")), 60u)
      << "a blank or nearly blank frame";
}

// Half way through the cottage's walls, what the canvas camera drew and what the game counted must
// be the same pixels, and the screen must show the paint where the count has it (not mirrored).
TEST(StencilScreenshot, ThePaintedPictureAgreesWithThePaintCount) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
  testing_support::LevelHarness level({.seed = 1, .windowed = true});
  auto* game = dynamic_cast<StencilGame::Game*>(level.Load("Stencil_2"));
  ASSERT_NE(game, nullptr);
  level.Begin();
  level.PlayScript(testing_support::SolutionScriptPath("Stencil_2"));
  const StencilGame::DrawCanvas& canvas = *game->drawCanvas;
  ASSERT_TRUE(level.RunUntil(
      [&] { return game->state == StencilGame::Game::State::DRAW && stencil_test::PaintedShare(canvas) > 0.5; }, 600));

  std::vector<uint8_t> drawn;
  ASSERT_TRUE(engine::Graphics::ReadPixels(*canvas.canvasCamera->targetTexture(), drawn));
  const engine::Texture2D& stencil = *game->paintLayers[0].mask;
  const auto counted = [&](int x, int y) {
    return (canvas.brushCanvas.canvasMap[static_cast<size_t>(x / 8 + canvas.brushCanvas.canvasGroupCol * (y / 8))] >>
            ((x % 8) + 8 * (y % 8))) &
           1u;
  };
  const auto open = [&](int x, int y) { return stencil.GetPixel32(x, y).r == 255; };
  const auto shown = [&](int x, int y) {
    return drawn[(static_cast<size_t>(y) * static_cast<size_t>(canvas.brushCanvas.canvasCol) + static_cast<size_t>(x)) *
                     4 +
                 3] > 0;
  };
  long disagreeing = 0, paintedOpen = 0;
  for (int y = 0; y < canvas.brushCanvas.canvasRow; ++y)
    for (int x = 0; x < canvas.brushCanvas.canvasCol; ++x) {
      if (!open(x, y)) continue;
      disagreeing += shown(x, y) != static_cast<bool>(counted(x, y));
      paintedOpen += counted(x, y) != 0;
    }
  EXPECT_EQ(disagreeing, 0) << "open pixels painted in the picture but not counted, or the other way round";
  EXPECT_GT(paintedOpen, 10000);

  // On screen: a painted spot shows the paint, and the spot mirrored top to bottom within the walls
  // (open, unpainted: the strokes go upwards) shows the paper through the stencil.
  int width = 0, height = 0;
  std::vector<uint8_t> screen;
  ASSERT_TRUE(engine::GraphicsDevice::Current().ReadScreen(width, height, screen));
  const engine::Camera& eye = *engine::Camera::main();
  const auto blueOnScreen = [&](int x, int y) {
    const glm::vec3 at =
        eye.WorldToScreenPoint(stencil_test::CanvasPixelToWorld(canvas, static_cast<float>(x), static_cast<float>(y)));
    const int sx = static_cast<int>(at.x), sy = static_cast<int>(at.y);
    return screen[(static_cast<size_t>(sy) * static_cast<size_t>(width) + static_cast<size_t>(sx)) * 4 + 2];
  };
  const auto around = [&](int x, int y, auto test) {
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -6; dx <= 6; ++dx)
        if (!test(x + dx, y + dy)) return false;
    return true;
  };
  int lowest = canvas.brushCanvas.canvasRow, highest = 0;
  for (int y = 0; y < canvas.brushCanvas.canvasRow; ++y)
    for (int x = 0; x < canvas.brushCanvas.canvasCol; ++x)
      if (open(x, y)) {
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
      }
  int pairs = 0;
  for (int y = lowest + 8; y < (lowest + highest) / 2 && pairs < 12; y += 5)
    for (int x = 8; x < canvas.brushCanvas.canvasCol - 8 && pairs < 12; x += 5) {
      const int mirrored = lowest + highest - y;
      if (!around(x, y, [&](int px, int py) { return open(px, py) && counted(px, py); })) continue;
      if (!around(x, mirrored, [&](int px, int py) { return open(px, py) && !counted(px, py); })) continue;
      ++pairs;
      EXPECT_LT(blueOnScreen(x, y), 150) << "no yellow paint on screen at " << x << "," << y;
      EXPECT_GT(blueOnScreen(x, mirrored), 170) << "paint on screen at " << x << "," << mirrored;
    }
  EXPECT_GT(pairs, 0) << "no painted spot with an unpainted mirror image to compare";
}

// Every shipped stencil level as it begins and once its solution has painted it whole.
class StencilLevelScreenshot : public testing::TestWithParam<std::string> {};

TEST_P(StencilLevelScreenshot, TheLevelIsDrawnFromStartToWin) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
  testing_support::ExpectLevelDrawn(GetParam(), 30, true);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, StencilLevelScreenshot,
                         testing::ValuesIn(testing_support::ShippedLevelsOfKind("Stencil")),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

}  // namespace
