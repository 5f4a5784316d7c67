#pragma once
// A shipped pin-pulling level played headless, with the lookups and touches the rule tests need.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "minigames/PinPullGame/Character.h"
#include "minigames/PinPullGame/Game.h"
#include "minigames/PinPullGame/Pin.h"
#include "support/LevelHarness.h"
#include "support/TempFolder.h"

namespace pinpull_test {

class PinPullScene : public testing::Test {
 protected:
  using Game = PinPullGame::V2::Game;
  using Character = PinPullGame::V2::Character;
  using Pin = PinPullGame::V2::Pin;
  using STATE = Character::STATE;

  // Loads and begins the level; fails the test when it has no pin-pulling game.
  Game* Begin(const std::string& levelName);
  Pin* PinNamed(const std::string& name) const;
  // The first character of that type, in the level's order.
  template <class T>
  T* First() const {
    for (const auto& character : game_->characters)
      if (auto* typed = dynamic_cast<T*>(character.get())) return typed;
    return nullptr;
  }
  std::vector<Character*> CharactersNamed(const std::string& name) const;

  // Touches the screen where the world point is, from the next frame: down, and up two frames later.
  void Tap(const glm::vec3& world);
  void TapKnot(const Pin& pin);
  // Presses at from, moves to `to` over `frames` frames and holds there (no release).
  void Press(const glm::vec3& from, const glm::vec3& to, int frames);
  // Runs frames until done or maxFrames; returns done().
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) { return level_.RunUntil(done, maxFrames); }
  void RunFrames(int count) { level_.RunFrames(count); }

  testing_support::LevelHarness level_;
  Game* game_ = nullptr;

 private:
  void Play(const std::string& entries);

  testing_support::TempFolder scripts_;
  int scriptCount_ = 0;
};

}  // namespace pinpull_test
