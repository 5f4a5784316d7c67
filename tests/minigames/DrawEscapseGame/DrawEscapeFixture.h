#pragma once
// A shipped draw escape level played headless, with the strokes, extra pieces of level geometry
// and lookups the rule tests need.
#include <string>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "minigames/DrawEscapseGame/Character.h"
#include "minigames/DrawEscapseGame/Game.h"
#include "support/LevelHarness.h"

namespace drawescape_test {

using Game = DrawEscapseGame::Game;
using Character = DrawEscapseGame::Character;
using STATE = Character::STATE;

// One level at a time: a test's cases each play a level of their own, one after the other.
class DrawEscapeLevel {
 public:
  // Loads and begins the level; game() is none (and the test failed) when it holds no draw escape
  // game.
  explicit DrawEscapeLevel(const std::string& levelName);

  Game* game() const { return game_; }
  // Lets the one-second prepare run out.
  void SkipPrepare() { RunFrames(62); }
  // A finger drawing through the world points, one a frame, from the next frame on.
  void Draw(const std::vector<glm::vec2>& points, int finger = 0);
  // Builds object nodes (a JSON array) into the level's scene, as if the level had them.
  void AddToLevel(const std::string& nodes);
  // A box of level geometry ("Obstacle") with its centre and size.
  void AddObstacle(const std::string& name, glm::vec2 centre, glm::vec2 size);

  void RunFrames(int count) { level_.RunFrames(count); }
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) { return level_.RunUntil(done, maxFrames); }
  Character& Guy() const { return *game_->guy; }
  engine::World& world() { return level_.world(); }

 private:
  testing_support::LevelHarness level_;
  Game* game_ = nullptr;
};

// The points of a straight stroke from a to b, about 8 cm apart.
std::vector<glm::vec2> StrokeBetween(glm::vec2 a, glm::vec2 b);

}  // namespace drawescape_test
