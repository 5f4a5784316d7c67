#pragma once
// The level host as the boot runs it: the whole engine runtime, the stand-in boot scene (view
// stack, sounds, texts, event hub), GameApplication, and "UI/Views/GameView" pushed on the
// foreground layer. The levels are small fixture scenes written by the test, each holding one
// ScriptedGame that wins, loses or runs on as told; "PinPull_1" is one of them, so the host's
// fallback level is there too.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseGame.h"
#include "core/GameApplication.h"
#include "core/GameView.h"
#include "engine/core/EngineSystem.h"
#include "support/LevelHarness.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

class ResultView;

namespace levelhost_test {

// What every fixture game did, in order: "Win_1:Awake:sim-off", "Win_1:Begin:fresh",
// "Win_1:End:refresh", ...
std::vector<std::string>& Journal();

class ScriptedGame : public BaseGame::BaseGame {
  OSTRAK_OBJECT(ScriptedGame)

 public:
  enum Outcome { RUNS_ON = 0, WINS = 1, LOSES = 2 };
  int outcome = RUNS_ON;
  int endAfterFrames = 10;

  void Awake() override;
  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

 private:
  std::string Level() const;
  int frames = 0;
};

class LevelHostFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Fixture levels in the build list: name and outcome (-1: a scene without a game). A level named
  // in sprites also shows that sprite asset on an object named "Picture".
  void UseLevels(const std::vector<std::pair<std::string, int>>& levels,
                 const std::map<std::string, std::string>& sprites = {});
  // Configures the sequence, pushes the host, begins and readies it, and runs until the first
  // level runs.
  GameView& StartHost(const std::vector<std::string>& sequence);

  bool RunUntil(const std::function<bool()>& done, int maxFrames = 900);
  void RunFrames(int count) { harness->RunFrames(count); }
  bool RunUntilRunning(const std::string& level);

  GameApplication& App() { return *GameApplication::Instance(); }
  ResultView* TopResultView() const;
  std::vector<std::string> ViewsOn(UILayer layer) const;
  // Names of the level scenes loaded beside the boot scene.
  std::vector<std::string> LevelScenes() const;
  static std::vector<std::string> TakeJournal();

  testing_support::LogCapture log;
  std::unique_ptr<testing_support::LevelHarness> harness;
  testing_support::TempFolder levels;
  std::unique_ptr<engine::EngineSystem> platformQueue;
  GameView* host = nullptr;
};

}  // namespace levelhost_test
