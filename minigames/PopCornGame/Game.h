#pragma once
// The controller of a popcorn level: while the player holds the pour button, pieces of popcorn pop
// out of the spout and tumble into the container. When every marker line holds popcorn the level's
// display plays its check, and a level whose lines stay full for the whole check is won; a line
// that empties meanwhile cancels it, and a piece that falls out of the play area loses the level.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Game.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "minigames/PopCornGame/GameItem.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace PopCornGame {

class HUD;
class LineItem;

class Game final : public ::BaseGame::Game<Game, GameItem> {
  OSTRAK_OBJECT(Game)

 public:
  // How long every line must stay full before the level is won.
  static constexpr float CHECK_TIME = 3.3f;
  // The completion operation wins this long after its first call.
  static constexpr float COMPLETE_DELAY = 0.1f;

  // Scene. Pieces are created at the spout's place, copies of the template.
  engine::Ref<engine::Transform> tfPopcornPos;
  std::shared_ptr<engine::Template> popcornTemplate;
  engine::Ref<HUD> hud;
  // The lines are the LineItems below it.
  engine::Ref<engine::Transform> tfLines;
  std::vector<engine::Ref<LineItem>> listLine;
  engine::RoutineHandle StartCheck;
  bool isWin = false;
  bool isHold = false;
  float delayTime = 0.08f;
  float waitingTime = 0;
  float power = 0;
  std::int32_t numberPop = 2;
  std::int32_t pos = 0;
  bool isComplete = false;

  void Awake() override;
  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  // Bound to the press and the release of the pour button.
  void OnClickMe();
  void OnClickDone();

  void OnAddPopcorn();
  void OnCheckCorrect();
  void SetCancel();
  void OnSetLose();
  // For the scene's animations: wins shortly after its first call.
  void OnComplete();

 private:
  void PourOne();
  engine::Routine WinCheck();
  engine::Routine CompleteSoon();
};

}  // namespace PopCornGame
