#pragma once
// The controller of a hexagon drop level: a hexagon rests on a stack of coloured blocks, and the
// player taps blocks away until it falls onto the target. The level is won once the hexagon has
// touched an object whose name holds "win" and come to rest there, and lost the moment it touches
// the dead zone.
#include <vector>

#include "core/Game.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "minigames/HexDropGame/GameItem.h"

namespace engine {
class SceneObject;
namespace physics {
class Rigidbody;
}
}  // namespace engine

namespace HexDropGame {

class Partner;

class Game final : public ::BaseGame::Game<Game, GameItem> {
  OSTRAK_OBJECT(Game)

 public:
  // Below this speed the hexagon counts as resting on the target.
  static constexpr float REST_SPEED = 0.1f;
  // The stack settles under its new bodies this long before the hexagon joins the simulation.
  static constexpr float HEXAGON_DELAY = 0.1f;
  static constexpr float WIN_CHECK_DELAY = 0.1f;
  // The partner celebrates this long before the level is called won.
  static constexpr float WIN_DELAY = 1;

  // The hexagon's body, added when the game starts.
  engine::Ref<engine::physics::Rigidbody> _rid;
  engine::Ref<engine::SceneObject> _objHex;
  // The blocks and other loose pieces of the stack, in stack order.
  std::vector<engine::Ref<engine::SceneObject>> _listObj;
  engine::Ref<Partner> partner;
  bool isStarted = false;
  bool isStartCountTime = false;

  void BeginGame(bool isRefresh) override;

  void OnTapItem();
  void OnStartCount();
  void TriggerLose();

 private:
  engine::Routine SetUpStack();
  engine::Routine WinCheck();
};

}  // namespace HexDropGame
