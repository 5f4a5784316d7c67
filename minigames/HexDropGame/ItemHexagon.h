#pragma once
// The hexagon the player drops. It reports what it lands on: the dead zone loses at once, the first
// object named with "win" starts the game's check for rest.
#include <cstdint>

#include "engine/physics/CollisionListener.h"
#include "minigames/HexDropGame/GameItem.h"

namespace HexDropGame {

class ItemHexagon final : public GameItem, public engine::physics::CollisionListener {
  OSTRAK_OBJECT(ItemHexagon)

 public:
  static constexpr const char* DEAD_LAYER_NAME = "DeadZone";
  // Target objects are recognised by this, in their lower-case name.
  static constexpr const char* TARGET_NAME = "win";

  bool startCount = false;
  std::int32_t deadLayer = -1;

  void BeginGame() override;
  void OnCollisionEnter(const engine::physics::Collision& collision) override;
};

}  // namespace HexDropGame
