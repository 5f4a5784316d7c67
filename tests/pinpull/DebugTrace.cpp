/*
 * Gives two manual probes into a pin-pulling level, steered by environment variables and skipped
 * unless PP_LEVEL or PP_SHOT names a level. The first plays a script and prints the state of
 * characters and pins until the game ends; the second opens a window, plays the solution if asked,
 * and saves a picture. Both load, then begin, then play, then step frames.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include "support/LevelHarness.h"
#include "minigames/PinPullGame/Game.h"
#include "minigames/PinPullGame/Character.h"
#include "minigames/PinPullGame/Pin.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/animation/Animator.h"
TEST(DebugTrace, Level) {
  const char* name = std::getenv("PP_LEVEL");
  if (!name) GTEST_SKIP();
  const char* kind = std::getenv("PP_KIND");
  testing_support::LevelHarness level;
  auto* game = dynamic_cast<PinPullGame::V2::Game*>(level.Load(name));
  ASSERT_TRUE(game);
  level.Begin();
  // Only the exact value "losing" picks the losing script; an unset or different PP_KIND plays the
  // solution.
  level.PlayScript(kind && std::string(kind) == "losing" ? testing_support::LosingScriptPath(name) : testing_support::SolutionScriptPath(name));
  // The cap of 1200 frames stops a level that does not end; printing on every tenth frame gives at
  // most 120 lines of state.
  for (int f = 0; f < 1200 && !game->HasEnd(); ++f) {
    level.RunFrames(1);
    if (f % 10 == 0) {
      std::printf("f%4d", f);
      for (auto& c : game->characters) if (c) { auto p = c->transform().position(); std::printf(" | %s s%d (%.3f,%.4f) act%d", c->sceneObject().name().c_str(), (int)c->state, p.x, p.y, (int)c->sceneObject().activeInHierarchy()); if (c->animator) { auto i = c->animator->GetCurrentAnimatorStateInfo(0); std::printf(" [%s %.2f]", i.name.c_str(), i.normalizedTime);} }
      for (auto& p : game->pins) if (p) std::printf(" | %s %d", p->sceneObject().name().c_str(), (int)p->state);
      std::printf("\n");
    }
  }
  std::printf("end won=%d lost=%d\n", game->HasWon(), game->HasLost());
}
TEST(DebugTrace, Shot) {
  const char* name = std::getenv("PP_SHOT");
  if (!name || !std::getenv("DISPLAY")) GTEST_SKIP();
  const char* frames = std::getenv("PP_FRAMES");
  testing_support::LevelHarness level({.seed = 1, .windowed = true});
  ASSERT_TRUE(level.Load(name));
  level.Begin();
  if (std::getenv("PP_PLAY")) level.PlayScript(testing_support::SolutionScriptPath(name));
  level.RunFrames(frames ? std::atoi(frames) : 60);
  level.SaveScreenshot(std::string("/tmp/ppshot_") + name + ".png");
}
