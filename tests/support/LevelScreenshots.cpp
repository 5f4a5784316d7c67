/*
 * Plays a level by its solution script in a window and checks that one early frame and, on
 * request, one after the win hold enough colours to be a real picture. Screen drawing is off
 * except for the captured frames, while the game itself runs every frame.
 */
#include "support/LevelScreenshots.h"

#include <gtest/gtest.h>

#include "engine/app/GraphicsRuntime.h"
#include "support/LevelHarness.h"
#include "support/Screenshots.h"

namespace testing_support {

namespace {

// Only the captured frames reach the window: software GL spends tens of milliseconds on each.
void SetScreenDrawing(bool on) {
  if (engine::GraphicsRuntime* graphics = engine::GraphicsRuntime::current()) graphics->SetScreenDrawing(on);
}

// Drawing must be on before the frame runs, since the capture saves the frame drawn last.
engine::DecodedImage CaptureNextFrame(LevelHarness& level, const std::string& file) {
  SetScreenDrawing(true);
  level.RunFrames(1);
  engine::DecodedImage image = CaptureScreenshot(file);
  SetScreenDrawing(false);
  return image;
}

}  // namespace

void ExpectLevelDrawn(const std::string& levelName, int startFrames, bool toTheWin) {
  LevelHarness level({.seed = 1, .windowed = true});
  BaseGame::BaseGame* game = level.Load(levelName);
  ASSERT_TRUE(game);
  SetScreenDrawing(false);
  level.Begin();
  // Solutions are timed from the level's beginning.
  level.PlayScript(SolutionScriptPath(levelName));
  // One frame fewer, because the capture runs its own: with startFrames 30, 29 go undrawn and the
  // 30th is saved.
  level.RunFrames(startFrames - 1);
  EXPECT_GT(DistinctColours(CaptureNextFrame(level, levelName + "_start.png")), 60u) << levelName << " looks blank";
  if (!toTheWin) return;
  ASSERT_TRUE(level.RunUntilEnd()) << levelName;
  EXPECT_TRUE(game->HasWon()) << levelName;
  EXPECT_GT(DistinctColours(CaptureNextFrame(level, levelName + "_won.png")), 60u)
      << levelName << " looks blank at its end";
}

}  // namespace testing_support
