#pragma once
// GameApplication in a world of its own: a fresh persistent data folder and preference store, a
// build list of level scenes, the view stack (for the rating request) and a stand-in game whose
// win the debug commands can be seen to cause.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/BaseGame.h"
#include "core/GameApplication.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/UIManager.h"

namespace progression_test {

// A game that is simply running; the debug commands end it.
class RunningGame : public BaseGame::BaseGame {
  OSTRAK_OBJECT(RunningGame)
};

// A record as the save file holds it: the MD5 digest of the level string.
std::vector<std::uint8_t> Record(const std::string& levelString);
std::vector<std::uint8_t> Header(std::uint16_t version, std::uint16_t count);

class ProgressionFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The application as the boot creates it, with the save file loaded.
  GameApplication& App();
  // Drops the instance (its object goes), as a new run would start without it.
  void Restart();
  // Configures the list and begins at its first unplayed level.
  GameApplication& StartWith(const std::vector<std::string>& levels);
  // The names met from the current level on, advancing count - 1 times.
  std::vector<std::string> PlayOrder(int count);
  RunningGame& CurrentGame();

  std::filesystem::path SaveFile() const;
  std::vector<std::uint8_t> SaveFileBytes() const;
  void WriteSaveFile(const std::vector<std::uint8_t>& bytes) const;

  std::vector<std::string> ViewsOn(UILayer layer) const;
  void RunFrames(int count);

  testing_support::TempFolder data;
  testing_support::LogCapture log;
  engine::World world;
  UIManager* views = nullptr;
};

}  // namespace progression_test
