#pragma once
// A shipped road-crossing level loaded headless, with helpers to reach its guy, girl, lanes and
// cars, to silence the traffic and to play touches made up in the test.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "minigames/RoadCrossGame/Game.h"
#include "support/LevelHarness.h"
#include "support/TempFolder.h"

namespace RoadCrossGame {
class Girl;
class Guy;
class TrafficHandler;
class Vehicle;
}  // namespace RoadCrossGame

namespace roadcross_testing {

// A touch in reference pixels: a tap when from == to.
struct Stroke {
  glm::vec2 from;
  glm::vec2 to;
};

class RoadCrossFixture {
 public:
  explicit RoadCrossFixture(const std::string& level);

  RoadCrossGame::Game& game() const { return *game_; }
  RoadCrossGame::Guy& guy() const;
  RoadCrossGame::Girl& girl() const;
  std::vector<RoadCrossGame::TrafficHandler*> lanes() const;
  // Cars handed out by the pools and still driving or flying.
  std::vector<RoadCrossGame::Vehicle*> activeVehicles() const;

  // Keeps every lane from sending cars (call before Begin).
  void StopTraffic();
  // Begins the game and runs until swipes count.
  void BeginAndPrepare();
  // Plays the strokes one after another, a few frames apart, from the next frame on.
  void Play(const std::vector<Stroke>& strokes);
  // Runs until the guy stands still with nothing queued (at most maxFrames).
  bool RunUntilSettled(int maxFrames = 600);
  glm::vec3 guyPosition() const;

  testing_support::LevelHarness harness;

 private:
  testing_support::TempFolder scripts_;
  RoadCrossGame::Game* game_ = nullptr;
  int scriptCount_ = 0;
};

}  // namespace roadcross_testing
