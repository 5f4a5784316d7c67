// Every shipped stencil level, as the game plays it: won by its solution script, and built so that
// the picture and the paint count can agree (stencils of the canvas's size, exactly open or
// closed, brushes the coverage windows are cut for).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "minigames/StencilGame/DrawCanvas.h"
#include "minigames/StencilGame/Game.h"
#include "support/LevelHarness.h"

namespace {

using StencilGame::Game;

class StencilLevel : public ::testing::TestWithParam<std::string> {};

TEST_P(StencilLevel, IsWonByItsSolutionScript) {
  testing_support::LevelHarness level;
  auto* game = dynamic_cast<Game*>(level.Load(GetParam()));
  ASSERT_NE(game, nullptr);
  level.Begin();
  level.PlayScript(testing_support::SolutionScriptPath(GetParam()));
  ASSERT_TRUE(level.RunUntilEnd());
  EXPECT_TRUE(game->HasWon());
  EXPECT_EQ(game->paintStep, game->numPaintSteps);
  EXPECT_EQ(game->drawCanvas->backgroundLayerRoot->childCount(), game->numPaintSteps);
}

TEST_P(StencilLevel, IsWonByItsSolutionScriptWhenTheCameraHasMovedAndZoomed) {
  // The strokes are world points, placed through the camera as they are played.
  testing_support::LevelHarness level;
  auto* game = dynamic_cast<Game*>(level.Load(GetParam()));
  ASSERT_NE(game, nullptr);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  camera->transform().SetPosition(camera->transform().position() + glm::vec3(0.8f, -1.2f, 0));
  camera->SetOrthographicSize(camera->orthographicSize() * 1.15f);
  level.Begin();
  level.PlayScript(testing_support::SolutionScriptPath(GetParam()));
  ASSERT_TRUE(level.RunUntilEnd());
  EXPECT_TRUE(game->HasWon());
}

TEST_P(StencilLevel, StencilsAreExactAndOfTheCanvasSize) {
  testing_support::LevelHarness level;
  auto* game = dynamic_cast<Game*>(level.Load(GetParam()));
  ASSERT_NE(game, nullptr);
  const StencilGame::DrawCanvas& canvas = *game->drawCanvas;
  ASSERT_GE(game->numPaintSteps, 2);
  ASSERT_EQ(game->numPaintSteps, static_cast<int>(game->paintLayers.size()));
  const engine::RenderTexture& target = *canvas.canvasCamera->targetTexture();
  EXPECT_EQ(target.width() % 8, 0);
  EXPECT_EQ(target.height() % 8, 0);
  for (const Game::PaintLayer& layer : game->paintLayers) {
    const engine::Texture2D& mask = *layer.mask;
    ASSERT_EQ(mask.width(), target.width()) << mask.AssetPath();
    ASSERT_EQ(mask.height(), target.height()) << mask.AssetPath();
    long open = 0, partial = 0, openEdge = 0;
    for (int y = 0; y < mask.height(); ++y) {
      for (int x = 0; x < mask.width(); ++x) {
        const engine::Color32 pixel = mask.GetPixel32(x, y);
        const bool isOpen = pixel.r == 255 && pixel.a == 0;
        open += isOpen;
        partial += !isOpen && pixel.a != 255;
        const bool edge = x == 0 || y == 0 || x == mask.width() - 1 || y == mask.height() - 1;
        openEdge += edge && isOpen;
      }
    }
    EXPECT_GT(open, 1000) << mask.AssetPath();
    EXPECT_EQ(partial, 0) << mask.AssetPath() << ": pixels neither open nor closed";
    EXPECT_EQ(openEdge, 0) << mask.AssetPath() << ": the stencil must keep the canvas edge closed";
  }
  // The brush the coverage windows are cut for, and a canvas of whole brushes.
  EXPECT_EQ(canvas.brushCanvas.brushCol % 2, 0);
  EXPECT_EQ(canvas.brushCanvas.brushRow % 2, 0);
  EXPECT_GT(canvas.brushCanvas.brushCol, 8);
  EXPECT_GT(canvas.brushCanvas.brushRow, 8);
  EXPECT_FLOAT_EQ(canvas.canvasCamera->orthographicSize(), canvas.brushCanvas.canvasSize * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Shipped, StencilLevel, ::testing::ValuesIn(testing_support::ShippedLevelsOfKind("Stencil")),
                         [](const ::testing::TestParamInfo<std::string>& level) { return level.param; });

TEST(StencilLevels, GrowHarderLevelByLevel) {
  // Each level paints more layers than the one before, with a brush no larger.
  int previousLayers = 0;
  int previousBrush = 1 << 20;
  for (const std::string& name : testing_support::ShippedLevelsOfKind("Stencil")) {
    testing_support::LevelHarness level;
    auto* game = dynamic_cast<Game*>(level.Load(name));
    ASSERT_NE(game, nullptr);
    EXPECT_GT(game->numPaintSteps, previousLayers) << name;
    EXPECT_LE(game->drawCanvas->brushCanvas.brushRow, previousBrush) << name;
    previousLayers = game->numPaintSteps;
    previousBrush = game->drawCanvas->brushCanvas.brushRow;
  }
}

}  // namespace
