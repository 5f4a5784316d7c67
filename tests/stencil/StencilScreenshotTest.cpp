// The first stencil level in a real window, half painted: the fish's body fixed on the paper and
// the stencil of its markings being rubbed. Saved beside the build for people to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/render/ImageCodec.h"
#include "minigames/StencilGame/Game.h"
#include "support/LevelHarness.h"

namespace {

TEST(StencilScreenshot, FirstLevelMidPaintingReadsAsALevel) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
  testing_support::LevelHarness level({.seed = 1, .windowed = true});
  auto* game = dynamic_cast<StencilGame::Game*>(level.Load("Stencil_1"));
  ASSERT_NE(game, nullptr);
  level.Begin();
  level.PlayScript(testing_support::SolutionScriptPath("Stencil_1"));
  // Into the second layer's strokes: the first layer stands on the picture, the second is half done.
  ASSERT_TRUE(level.RunUntil([&] { return game->paintStep == 1 && game->state == StencilGame::Game::State::DRAW && game->BrushModel && game->isDrawing; }, 600));
  level.RunFrames(40);
  const auto file = std::filesystem::path(OSTRAK_BINARY_DIR) / "screenshots" / "Stencil_1.png";
  level.SaveScreenshot(file);

  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::DecodedImage image;
  std::string error;
  ASSERT_TRUE(engine::ImageCodec::Decode(bytes, image, error)) << error;
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 5)
    colours.insert((image.rgba[i] >> 3) << 10 | (image.rgba[i + 1] >> 3) << 5 | (image.rgba[i + 2] >> 3));
  EXPECT_GT(colours.size(), 60u) << "a blank or nearly blank frame";
}

}  // namespace
