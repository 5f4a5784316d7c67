#pragma once
// The controller of a candy pull level: boxes fill with candies, the player pulls the sticks that
// hold them, and the candies fall under a strong gravity into the cup. Enough coloured candies in
// the cup win; a grey (or, in a colour-mixing level, an unmixed) candy in the cup, any candy in a
// dead zone, or a bomb touching a candy loses.
#include <cstdint>

#include <glm/glm.hpp>

#include "core/Game.h"
#include "engine/core/Object.h"
#include "minigames/PullGame/GameItem.h"

namespace PullGame {

class Game final : public ::BaseGame::Game<Game, GameItem> {
  OSTRAK_OBJECT(Game)

 public:
  enum class GAMETYPE : std::int32_t { NORMAL = 0, COLOR = 1 };

  // Scene: candies needed in the cup, the kind of level, and in colour-mixing levels the colour
  // index a candy must reach before it may score.
  int CompleteScore = 1;
  GAMETYPE GameType = GAMETYPE::NORMAL;
  int colorCombine = 1;

  int _score = 0;
  glm::vec3 saveGravity{0};
  glm::vec3 gameGravity{0, -15, 0};

  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;

  void OnScore(int amount);
  // True once every box of the level has produced its candies: a box that is done reports
  // ready, and the level is ready when no box is still filling.
  bool HasReady() const { return _hasReady; }
  void HasReady(bool ready);

 protected:
  // A level unloaded without being ended must not leave its gravity to the next one.
  void OnDestroy() override;

 private:
  void RestoreGravity();

  bool _hasReady = false;
  bool gravityChanged_ = false;
};

}  // namespace PullGame
